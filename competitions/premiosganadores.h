// Who wins the season awards and when they can be given: the winners asked of the leagues at the
// moment a page or list is built, the checks that open the end-of-season screens, and the lists
// that the thread serving an online game sends to the clients in place of the award screens.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/fecha.h"
#include "core/partido.h"

class CCompeticion;
class CListaCompeticiones;

// ---- Award lists: country -> league -> sub-competition -> team entries ----

struct CEntradaPremio {
    uint32_t m_nEquipo = 0;  // the team of the sub-competition
    uint32_t m_nJugador = 0; // scorers and goalkeepers: the sub-competition's winner; else the team's player
    uint32_t m_nValor = 0;   // scorers and goalkeepers: goals or value; unused otherwise
};
struct CSubPremio {
    uint32_t m_nMejorEquipo = 0;  // the best team of the sub-competition (the managers' rule)
    std::vector<CEntradaPremio> m_aEquipos;
};
struct CLigaPremio {
    uint32_t m_nId = 0;
    std::vector<CSubPremio> m_aSubs;
};
struct CPaisPremio {
    uint32_t m_nPais = 0;
    std::vector<CLigaPremio> m_aLigas;
};
using CListaPremios = std::vector<CPaisPremio>;

// ---- The lists of the information screens ----

struct CEquiposEnCompeticion {
    uint32_t m_nPais = 0;
    uint32_t m_nCompeticion = 0;
    std::vector<uint32_t> m_aEquipos;
};
using CListaEquiposEnCompeticiones = std::vector<CEquiposEnCompeticion>;

struct CComienzoLiga {
    uint32_t m_nPais = 0;
    uint32_t m_nCompeticion = 0;
    uint32_t m_nSub = 0;
    std::vector<uint32_t> m_aEquipos;
};
using CListaComienzoLiga = std::vector<CComienzoLiga>;

// A cup's final as the finals screen shows it: its match records by value (a fresh record in the
// second place of a one-match final).
struct CFinalCopa {
    uint32_t m_nPais = 0;        // 0 for an international competition
    uint32_t m_nCompeticion = 0;
    uint32_t m_nCampeon = 0;
    uint32_t m_nPartidos = 1;    // 1 or 2
    CPartido m_Partido1;
    CPartido m_Partido2;
};
using CListaFinalesCopas = std::vector<CFinalCopa>;

namespace PremiosTemporada {

// ---- Readiness of the end-of-season steps ----

// Every league has finished by the game's current date (true without leagues).
bool LigasTerminadas();
// The cups have finished and their summary can be shown: only on a Monday (the current date).
bool CopasNacionalesListas();
// Every league part's season-end table is settled.
bool MostrarFinalesLiga();
// Calls `f` for each league part of the list, in the list's order, that does not hand out its
// end-of-season window yet; stops at the first call that returns false and then returns false.
bool RecorrerPartesSinVentana(CListaCompeticiones& lista, const std::function<bool(CCompeticion*, int)>& f);
// The top leagues have finished (at once with option 8 off).
bool LigasPrincipalesListas();

// ---- Winners ----

// The ids of every league (country 0xFFFF) or of one country's leagues, in the query's order.
std::vector<int32_t> IdsLigas(uint16_t pais = 0xFFFF);
// The distinct countries of the leagues (0 and 0xFFFF left out), in first-seen order.
std::vector<uint16_t> PaisesLigas();
// The manager rule: the team with the most points after the last matchday plus twice the rounds
// it reached in every competition it takes part in; 0 when the competition is not in the list.
uint16_t MejorEquipoSubcompeticion(int32_t competicion, int sub);
// The managers page of a local game: the highest manager evaluation, a human-managed club
// winning a tie.
uint16_t MejorManagerSubcompeticion(int32_t competicion, int sub);
// A team's player of the year: the league's player of the season, else the squad's most skilled.
uint16_t JugadorAnioEquipo(int32_t competicion, int sub, uint16_t equipo);

bool PaisConPremioManagers(uint16_t pais, int mes, int ano);
bool PaisConGoleadores(uint16_t pais);
bool PaisConPorteros(uint16_t pais);
bool SubcompeticionConJugadoresMes(int32_t competicion, int sub, int mes, int ano);
bool PaisConJugadoresMes(uint16_t pais, int mes, int ano);

// ---- Lists ----

CListaPremios ListaPremiosGoleadores();
CListaPremios ListaPremiosPorteros();
// For the month of the day before the date (31 December of year -1 for the empty date).
CListaPremios ListaPremiosManagers(const CNXDate& fecha);
// The players of the month of the day before the date; for the empty date, which stands for the
// year on the way to the clients, each team's player of the year (`JugadorAnioEquipo`).
CListaPremios ListaPremiosJugadores(const CNXDate& fecha);
CListaEquiposEnCompeticiones ListaEquiposEnCompeticiones();
CListaComienzoLiga ListaComienzoLiga();
CListaFinalesCopas ListaFinalesCopas(const CNXDate& fecha);

}  // namespace PremiosTemporada
