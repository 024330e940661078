// The operation bodies shared by the league bases, the national cups and other competitions.
#include "competitions/miembroscomunes.h"

#include "competitions/entorno.h"
#include "core/partido.h"

namespace MiembrosComunes {

char* NombreGrupo(CCompeticion& competicion, int grupo, char* buffer, int tam)
{
    if (grupo != 0 || !buffer)
        return nullptr;
    return competicion.GetNombre(buffer, tam);
}

bool PaisNoComunitario(uint32_t pais)
{
    return !Entorno::EsPaisComunitario(static_cast<int>(pais));
}

bool PaisNoArgentino(uint32_t pais)
{
    return (pais & 0xFFFF) != 3;
}

namespace {
int AcotarMiembros(int jornada, int numJornadas)
{
    return jornada < 0 ? 0 : (jornada >= numJornadas ? numJornadas - 1 : jornada);
}
}  // namespace

void PartidosJornada(CListaPunterosPartido& lista, CPartido* const* jornadas, int numJornadas, int porJornada,
                     int jornada)
{
    lista.RemoveAll();
    if (!jornadas || numJornadas <= 0)
        return;
    CPartido* partidos = jornadas[AcotarMiembros(jornada, numJornadas)];
    if (!partidos)
        return;
    for (int j = 0; j < porJornada; ++j)
        lista.Anadir(&partidos[j]);
}

CNXDate& FechaJornada(CNXDate& fecha, const CNXDate* fechas, int numJornadas, int jornada)
{
    if (!fechas || numJornadas <= 0)
        fecha.Clear();
    else
        fecha = fechas[AcotarMiembros(jornada, numJornadas)];
    return fecha;
}

void EstadoJornada(char* texto, int jornada, int numJornadas)
{
    CCompeticion::AnadirValorTexto(texto, jornada < numJornadas ? "JORNADA" : "JORFIN", jornada);
}

int EstadisticaPartidos(const CArrayPartidos& partidos, uint32_t equipo, int tipo)
{
    int n = 0;
    for (const CPartido& p : partidos) {
        if (!p.m_bJugado || !equipo || (p.m_nLocal != equipo && p.m_nVisitante != equipo))
            continue;
        const bool local = p.m_nLocal == equipo;
        const int g = p.Ganador();
        switch (tipo) {
        case 0: ++n; break;
        case 1: n += (g == 1 && local) || (g == 2 && !local) ? 1 : 0; break;
        case 2: n += g == 0 ? 1 : 0; break;
        case 3: n += (g == 2 && local) || (g == 1 && !local) ? 1 : 0; break;
        case 4: n += local ? p.m_nGolesLocal : p.m_nGolesVisitante; break;
        default: n += local ? p.m_nGolesVisitante : p.m_nGolesLocal; break;
        }
    }
    return n;
}

uint16_t CambiarNumeroFichero(uint16_t& numero, uint16_t nuevo)
{
    const uint16_t anterior = numero;
    numero = nuevo;
    return anterior;
}

}  // namespace MiembrosComunes
