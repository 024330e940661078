// Result values and board confidence of the Spanish leagues, as tables by objective level.
#include "competitions/espana/valoresliga.h"

#include "competitions/entorno.h"
#include "competitions/miembroscomunes.h"
#include "core/fecha.h"
#include "core/jugador.h"
#include "core/partido.h"

namespace {

using ValoresLigaEsp::CValoresEsp;
using namespace ValoresLigaEsp::Tablas;

// Sorts a level into its band: 0 to 3 gives 0, 4 to 6 gives 1, 7 to 9 gives 2. A level outside 0
// to 9 gives -1, which callers test before indexing a table.
int BandaNivelEsp(int nivel)
{
    if (nivel < 0 || nivel > 9)
        return -1;
    return nivel <= 3 ? 0 : (nivel <= 6 ? 1 : 2);
}

CValoresEsp EntradaEsp(bool local, int h, int a)
{
    const int banda = BandaNivelEsp(h);
    // An invalid away level is caught here too, as its -1 cannot equal a valid band. Levels 3 and
    // 4 are neighbours but fall in different bands, so they take the default. Past this check the
    // table indexes stay in bounds.
    if (banda < 0 || banda != BandaNivelEsp(a))
        return local ? kDefectoLocal : kDefectoVisitante;
    switch (banda) {
    case 0:
        return local ? kLocalBanda1[h][a] : kVisitanteBanda1[h][a];
    case 1:
        // Subtracting 4 makes the band's first level index 0: home level 5 against away level 4
        // reads row 1, column 0, which is {9, 1, -5} for the home side.
        return local ? kLocalBanda2[h - 4][a - 4] : kVisitanteBanda2[h - 4][a - 4];
    default:
        // Each side is looked up by its opponent's level.
        return local ? kLocalBanda3[a - 7] : kVisitanteBanda3[h - 7];
    }
}

}  // namespace

namespace ValoresLigaEsp {

int ValorResultado(int nivelLocal, int nivelVisitante, uint32_t equipo, const CPartido* partido)
{
    if (!partido)
        return 0;
    const bool local = partido->m_nLocal == equipo;
    const int propio = local ? nivelLocal : nivelVisitante;
    // Only the team's own level is checked here; an invalid opponent level still gets the default
    // values, so a home win then gives 8.
    if (BandaNivelEsp(propio) < 0)
        return 0;
    const int golesPropios = local ? partido->m_nGolesLocal : partido->m_nGolesVisitante;
    const int golesAjenos = local ? partido->m_nGolesVisitante : partido->m_nGolesLocal;
    const CValoresEsp v = EntradaEsp(local, nivelLocal, nivelVisitante);
    if (golesPropios > golesAjenos)
        return v.victoria;
    if (golesPropios == golesAjenos)
        return v.empate;
    return v.derrota;
}

int ConfianzaEnFecha(int posicion, int nivel, const CNXDate& primera, bool sinFechaEsAntes)
{
    const CNXDate* hoy = Entorno::FechaActual();
    // The comparison is strict, so on the first matchday itself the position already counts.
    return ConfianzaObjetivo(posicion, nivel, hoy ? *hoy < primera : sinFechaEsAntes);
}

int ConfianzaObjetivo(int p, int nivel, bool antesDelInicio)
{
    if (antesDelInicio || nivel < 0 || nivel > 9)
        return 99;
    // The thresholds are 0-based: at level 0, position 6 (seventh place) passes 2 and 5 and gives
    // 50. Position -1 meets the first threshold of every level and gives 99.
    switch (nivel) {
    case 0:
        return p <= 2 ? 99 : (p <= 5 ? 70 : (p <= 10 ? 50 : (p <= 15 ? 30 : 10)));
    case 1:
        return p <= 5 ? 99 : (p <= 8 ? 70 : (p <= 13 ? 50 : 20));
    case 2:
    case 5:
    case 8:
        return p <= 10 ? 99 : (p <= 14 ? 70 : 30);
    case 3:
        return p <= 18 ? 99 : 50;
    case 4:
    case 7:
        return p <= 3 ? 99 : (p <= 6 ? 70 : (p <= 11 ? 50 : (p <= 15 ? 30 : 10)));
    default:  // 6 and 9
        return p <= 16 ? 99 : 50;
    }
}

}  // namespace ValoresLigaEsp

namespace {
constexpr int kValoresEspAmonestacionesCiclo = 4;  // the fifth booking ends a cycle
}  // namespace

namespace ValoresLigaEsp {

void AnotarTarjetas(CJugador* pJugador, int amarillas, uint32_t competicion)
{
    if (!pJugador || amarillas != 1)
        return;
    const int cuenta = pJugador->GetAmonestaciones(competicion);
    // The stored count excludes the present booking, so a stored 4 means this is the fifth.
    if (cuenta >= kValoresEspAmonestacionesCiclo) {
        pJugador->PonerEstadoCompeticion(MiembrosComunes::kEstadoSancion, 2, competicion);
        pJugador->SetAmonestaciones(0, competicion);
    } else {
        pJugador->SetAmonestaciones(cuenta + 1, competicion);
    }
}

}  // namespace ValoresLigaEsp
