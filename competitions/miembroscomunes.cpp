// The operation bodies shared by the league bases, the national cups and other competitions.
#include "competitions/miembroscomunes.h"

#include <cstddef>
#include <cstring>

#include "competitions/entorno.h"
#include "core/jugador.h"
#include "core/partido.h"
#include "texts/tx_comp.h"

namespace MiembrosComunes {

// The state call is made straight on the player, so the null test here is what lets a match hook
// pass a record that has no player behind it.
void AnotarAmonestacion(CJugador* j, uint32_t id)
{
    if (j)
        j->PonerEstadoCompeticion(kEstadoAmonestado, 1, id);
}

// Works from the count stored on the player and changes it at most once per match. With a cycle of
// 4, bookings one to four raise the count from 0 to 4; the fifth finds 4, sets the ban and puts
// the count back to 0.
void AmonestacionEnCiclo(CJugador* j, int amonestaciones, uint32_t id, int ciclo, int sancion)
{
    // Two or more bookings in the same match leave the count as it is, and so does none.
    if (!j || amonestaciones != 1)
        return;
    const int cuenta = j->GetAmonestaciones(id);
    if (cuenta == ciclo) {
        j->PonerEstadoCompeticion(kEstadoSancion, sancion, id);
        j->SetAmonestaciones(0, id);
    } else {
        j->SetAmonestaciones(cuenta + 1, id);
    }
}

void AnotarExpulsion(CJugador* j, uint32_t id)
{
    if (j)
        j->PonerEstadoCompeticion(kEstadoExpulsado, 2, id);
}

// The competition of the match gets value 2 and the others only value 1, so the two cases stay
// distinguishable on the player. A null `otras` ends the loop before its first step, whatever `n`
// says.
void AnotarLesion(CJugador* j, uint32_t id, const int32_t* otras, int n)
{
    if (!j)
        return;
    j->PonerEstadoCompeticion(kEstadoLesion, 2, id);
    for (int i = 0; otras && i < n; ++i)
        j->PonerEstadoCompeticion(kEstadoLesion, 1, static_cast<uint32_t>(otras[i]));
}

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
    // The high half is dropped before the comparison: 0x20003 becomes 3 and counts as the home
    // country.
    return (pais & 0xFFFF) != 3;
}

namespace {
// Needs at least one matchday: with numJornadas 0 a matchday of 0 would give -1. Both callers test
// that first. With 38 matchdays, -3 gives 0 and 40 gives 37.
int AcotarMiembros(int jornada, int numJornadas)
{
    return jornada < 0 ? 0 : (jornada >= numJornadas ? numJornadas - 1 : jornada);
}
}  // namespace

void PartidosJornada(CListaPunterosPartido& lista, CPartido* const* jornadas, int numJornadas, int porJornada,
                     int jornada)
{
    // Emptied before the checks, so an early return never leaves pointers of an earlier matchday
    // in the list.
    lista.RemoveAll();
    if (!jornadas || numJornadas <= 0)
        return;
    CPartido* partidos = jornadas[AcotarMiembros(jornada, numJornadas)];
    if (!partidos)
        return;
    // The list receives addresses inside the caller's match storage; they hold only as long as
    // that storage is neither released nor resized.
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

int EstadisticaPartidos(const CPartido* partidos, int n, uint32_t equipo, int tipo)
{
    int total = 0;
    // A club id of 0 stops the loop before the first record; otherwise a match whose places are
    // still 0 could be taken for that club's.
    for (int i = 0; equipo && i < n; ++i) {
        const CPartido& p = partidos[i];
        if (p.m_bJugado && (p.m_nLocal == equipo || p.m_nVisitante == equipo))
            total += FiguraPartido(p, p.m_nLocal == equipo, tipo);
    }
    return total;
}

int EstadisticaPartidos(const CArrayPartidos& partidos, uint32_t equipo, int tipo)
{
    return EstadisticaPartidos(partidos.GetDatos(), partidos.GetNum(), equipo, tipo);
}

int FiguraPartido(const CPartido& p, bool local, int tipo)
{
    // Ganador answers 0 for a draw and 1 for the home side; any other value is read here as an
    // away win.
    const int g = p.Ganador();
    switch (tipo) {
    case 0: return 1;
    // Comparing two booleans covers both sides at once: for an away win seen from the away side,
    // (g == 1) is false and `local` is false, so they agree and the answer is 1.
    case 1: return g != 0 && (g == 1) == local ? 1 : 0;
    case 2: return g == 0 ? 1 : 0;
    case 3: return g != 0 && (g == 1) != local ? 1 : 0;
    case 4: return local ? p.m_nGolesLocal : p.m_nGolesVisitante;
    default: return local ? p.m_nGolesVisitante : p.m_nGolesLocal;
    }
}

int FiguraPorGoles(const CPartido& p, bool local, int tipo)
{
    // The goals are first turned to the club's point of view: a 2-1 seen from the away side gives
    // 1 own and 2 against, a defeat.
    const int propios = local ? p.m_nGolesLocal : p.m_nGolesVisitante;
    const int ajenos = local ? p.m_nGolesVisitante : p.m_nGolesLocal;
    switch (tipo) {
    case 0: return 1;
    case 1: return propios > ajenos ? 1 : 0;
    case 2: return propios == ajenos ? 1 : 0;
    case 3: return propios < ajenos ? 1 : 0;
    case 4: return propios;
    default: return ajenos;
    }
}

void SortearDesempates(uint16_t* valores, int n)
{
    for (int i = 0; i < n; ++i) {
        uint16_t v = 0;
        for (bool repetido = true; repetido;) {
            // Scales a draw of 0..32767 to 0..10000: 32767 * 10001 / 32768 gives 10000, and the
            // product still fits in 32 bits. Only 10001 different numbers exist, so n must not be
            // greater or the search for a free one could not end.
            v = static_cast<uint16_t>(Entorno::Rand() * 10001 / 32768);
            repetido = false;
            for (int k = 0; k < i && !repetido; ++k)
                repetido = valores[k] == v;
        }
        valores[i] = v;
    }
}

uint16_t CambiarNumeroFichero(uint16_t& numero, uint16_t nuevo)
{
    const uint16_t anterior = numero;
    numero = nuevo;
    return anterior;
}

char* CopiarTexto(const char* texto, char* buffer, int tam)
{
    if (!texto || !buffer || tam <= 0)
        return nullptr;
    const std::size_t largo = std::strlen(texto);
    // The terminator needs a place too: a text of 5 letters fits in 6 bytes, while one of 6
    // letters is refused whole and not cut.
    if (largo >= static_cast<std::size_t>(tam))
        return nullptr;
    std::memcpy(buffer, texto, largo + 1);
    return buffer;
}

char* TextoFinalDelDia(bool hay, const CNXDate& dia, int32_t indice, const CNXDate& fecha, char* buffer, int tam)
{
    if (!hay || indice != 0 || !(fecha == dia))
        return nullptr;
    const char* final = tx_comp::TX_FINAL;
    return CopiarTexto(final ? final : "", buffer, tam);
}

bool BuscarPartidoDelDia(CCompeticion& competicion, CPartido& partido, CPartido*& pPartido, const CNXDate& fecha,
                         uint32_t equipo, char* texto, int tam)
{
    if (!competicion.TienePartido(fecha, equipo))
        return false;
    // The answer of DescribirFecha is not looked at: the match counts as found even when the date
    // yields no text.
    if (texto && tam > 0)
        competicion.DescribirFecha(0, fecha, texto, tam);
    pPartido = &partido;
    return true;
}

}  // namespace MiembrosComunes
