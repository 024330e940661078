// The award winners, the readiness checks of the end-of-season steps and the lists that the online
// server sends for the award and information screens.
#include "competitions/premiosganadores.h"

#include <algorithm>

#include "competitions/competicion.h"
#include "competitions/descriptor.h"
#include "competitions/entorno.h"
#include "competitions/espana/coparey.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "competitions/paginacompeticion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"

namespace {

// Works out award winners and end-of-season readiness by asking the running game's competitions at
// each call; nothing is cached here. IdsLigas and PaisesLigas find the leagues, and
// ConstruirListaPremios nests its result as country, league, group and team on top of them. The
// readiness checks pass over a competition that is not in the game, so that it cannot hold up the
// season. The lists are returned by value and belong to the caller.
constexpr int kOpcionTodosPaises = 8;

CListaCompeticiones* ListaPremiosGan()
{
    return Entorno::Competiciones();
}

// The competition with that id, null when it is not in the list (an id is never a position).
CCompeticion* CompeticionPremiosGan(int32_t id)
{
    CListaCompeticiones* lista = ListaPremiosGan();
    return lista && lista->Existe(id) ? lista->Buscar(id) : nullptr;
}

CNXDate FechaActualPremiosGan()
{
    // A copy is returned; without a current date it is the empty date, which the checks below then
    // work with.
    const CNXDate* f = Entorno::FechaActual();
    return f ? *f : CNXDate();
}

bool TerminadaHoyPremiosGan(CCompeticion* c)
{
    // The competition must not be null; callers look it up and test it first.
    return c->TerminadaEn(FechaActualPremiosGan());
}

CEquipo* EquipoPremiosGan(uint32_t id)
{
    return CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(id) : nullptr;
}

// The players of the year are each team's player of the season, asked of its league.
enum class ETipoListaPremios { kGoleadores, kPorteros, kPorMes, kJugadoresAnio };

CListaPremios ConstruirListaPremios(ETipoListaPremios tipo, int mes, int ano)
{
    // mes and ano matter only for kPorMes; the other kinds pass 0. A league id that cannot be
    // found is left out, while a league without groups still appears with an empty group list.
    CListaPremios lista;
    for (uint16_t pais : PremiosTemporada::PaisesLigas()) {
        CPaisPremio p;
        p.m_nPais = pais;
        for (int32_t id : PremiosTemporada::IdsLigas(pais)) {
            CCompeticion* c = CompeticionPremiosGan(id);
            if (!c)
                continue;
            CLigaPremio l;
            l.m_nId = static_cast<uint32_t>(id);
            for (int k = 0; k < c->GetNumGruposPropios(); ++k) {
                CSubPremio s;
                s.m_nMejorEquipo = PremiosTemporada::MejorEquipoSubcompeticion(id, k);
                // Filled by reference together with the winner, and left at 0 for the two kinds
                // that choose a player for each team.
                int cuenta = 0;
                uint16_t ganador = 0;
                if (tipo == ETipoListaPremios::kGoleadores)
                    ganador = c->GetMejorGoleador(k, cuenta);
                else if (tipo == ETipoListaPremios::kPorteros)
                    ganador = c->GetMejorPortero(k, cuenta);
                for (int m = 0; m < c->GetNumEquiposGrupo(k); ++m) {
                    CEntradaPremio e;
                    e.m_nEquipo = c->GetEquipoGrupo(k, m);
                    if (tipo == ETipoListaPremios::kPorMes) {
                        e.m_nJugador = c->GetJugadorDelMesEquipo(k, e.m_nEquipo, mes, ano);
                    } else if (tipo == ETipoListaPremios::kJugadoresAnio) {
                        e.m_nJugador = PremiosTemporada::JugadorAnioEquipo(id, k, static_cast<uint16_t>(e.m_nEquipo));
                    } else {
                        // Scorers and goalkeepers have one winner for the whole group, repeated in
                        // each team's row: a group of 20 teams gives 20 rows with the same player
                        // and count.
                        e.m_nJugador = ganador;
                        e.m_nValor = static_cast<uint32_t>(cuenta);
                    }
                    s.m_aEquipos.push_back(e);
                }
                l.m_aSubs.push_back(std::move(s));
            }
            p.m_aLigas.push_back(std::move(l));
        }
        lista.push_back(std::move(p));
    }
    return lista;
}

CListaPremios ListaPorMesPremiosGan(CNXDate fecha)
{
    // The date is a by-value copy, so the caller's stays as it was. From the 1st of September this
    // lands in August, but from the 15th it stays in September.
    fecha.DiaAnterior();
    return ConstruirListaPremios(ETipoListaPremios::kPorMes, fecha.GetMonth(), fecha.GetYear());
}

// The countries of the information screens: the ten league countries with option 8, else Spain.
std::vector<uint16_t> PaisesInformacionPremiosGan()
{
    if (Entorno::GetOpcion(kOpcionTodosPaises))
        return {22, 36, 30, 24, 2, 3, 47, 19, 27, 12};
    return {22};
}

}  // namespace

namespace PremiosTemporada {

// ---- Readiness ----

bool LigasTerminadas()
{
    // True also when there are no leagues at all; one league still running is enough for false.
    for (int32_t id : IdsLigas())
        if (CCompeticion* c = CompeticionPremiosGan(id); c && !TerminadaHoyPremiosGan(c))
            return false;
    return true;
}

bool CopasNacionalesListas()
{
    // The cups are ready only on the weekday that DiaSemana numbers 0. ProcesarFecha has by then
    // tested the same current date for Monday.
    if (FechaActualPremiosGan().DiaSemana() != 0)
        return false;
    static constexpr int32_t kTodas[] = {3005, 3009, 3007, 3008, 3010, 4004, 3003, 4002, 3000, 4000,
                                         3001, 3002, 4001, 3004, 5002, 6001, 5000, 5003, 5004};
    // All seven of these ids are also in kTodas, so option 8 only adds cups to wait for.
    static constexpr int32_t kEspana[] = {3000, 4000, 5004, 5002, 6001, 5000, 5003};
    const bool todas = Entorno::GetOpcion(kOpcionTodosPaises);
    const int32_t* ids = todas ? kTodas : kEspana;
    // The chosen pointer no longer knows its array's length, so n is taken with the same
    // condition: 19 or 7. The two choices have to stay in step, or the loop would read past
    // kEspana.
    const int n = todas ? static_cast<int>(std::size(kTodas)) : static_cast<int>(std::size(kEspana));
    for (int i = 0; i < n; ++i)
        if (CCompeticion* c = CompeticionPremiosGan(ids[i]); c && !TerminadaHoyPremiosGan(c))
            return false;
    return true;
}

bool RecorrerPartesSinVentana(CListaCompeticiones& lista, const std::function<bool(CCompeticion*, int)>& f)
{
    // Calls f for each league group that has no end-of-season window and stops at its first false.
    // If no such group is found the answer is true.
    for (int i = 0; i < lista.GetNum(); ++i) {
        CCompeticion* c = lista.m_aCompeticiones[i];
        const CDescriptorCompeticion& d = c->GetDescriptor();
        if (!d.m_bLiga || d.m_bEliminatoria)
            continue;
        for (int j = 0; j < c->GetNumGruposPropios(); ++j) {
            // A league competition can also have groups that are not leagues; they are passed
            // over.
            if (!c->EsLiga(j))
                continue;
            // The page is created only to learn whether there is one, and is never shown. It must
            // be released before going on, since this check is repeated on Mondays until its step
            // is done and would otherwise leave a page behind each time.
            CPaginaBase* ventana = c->CrearPaginaFinTemporada(j);
            if (ventana) {
                LiberarPagina(ventana);
                continue;
            }
            if (!f(c, j))
                return false;
        }
    }
    return true;
}

bool MostrarFinalesLiga()
{
    CListaCompeticiones* lista = ListaPremiosGan();
    // Without a competition list there is nothing to wait for, and a false would keep
    // m_bFinalesLiga at 0.
    if (!lista)
        return true;
    // A league hands out its end-of-season window only once its table is settled, and only
    // where the screens give it one: without such a window the league counts as settled
    // once it has finished, so that a game without these screens still ends its season.
    return RecorrerPartesSinVentana(*lista, [](CCompeticion* c, int) { return TerminadaHoyPremiosGan(c); });
}

bool LigasPrincipalesListas()
{
    // Matches ProcesarFecha, which without the option marks the step done and does not ask here.
    if (!Entorno::GetOpcion(kOpcionTodosPaises))
        return true;
    bool listas = true;
    for (int32_t id : {IdComp::kLiga1, IdComp::kLigaArgentina, IdComp::kPremierLeague, IdComp::kSerieA,
                       IdComp::kFrance1, IdComp::kBundes1})
        if (CCompeticion* c = CompeticionPremiosGan(id))
            listas = listas && TerminadaHoyPremiosGan(c);
    return listas;
}

// ---- Winners ----

std::vector<int32_t> IdsLigas(uint16_t pais)
{
    std::vector<int32_t> ids;
    CListaCompeticiones* lista = ListaPremiosGan();
    if (!lista)
        return ids;
    CFiltroCompeticion filtro;
    filtro.Set(0xFFFF, 0xFFFF, pais, 1, 0, 0);
    CLista<int32_t> encontrados;
    lista->GetIdsPorTipo(encontrados, filtro);
    // Copied out of the game's own list type, so callers can use the ids after that list is gone.
    for (int32_t id : encontrados)
        ids.push_back(id);
    return ids;
}

std::vector<uint16_t> PaisesLigas()
{
    std::vector<uint16_t> paises;
    // Countries come out in the order of their first league, each once: leagues of 22, 22, 36 and
    // 22 give {22, 36}. A league with country 0 or 0xFFFF adds none.
    for (int32_t id : IdsLigas()) {
        CCompeticion* c = CompeticionPremiosGan(id);
        const uint16_t pais = c ? c->GetDescriptor().m_nPais : 0;
        if (pais != 0 && pais != 0xFFFF && std::find(paises.begin(), paises.end(), pais) == paises.end())
            paises.push_back(pais);
    }
    return paises;
}

uint16_t MejorEquipoSubcompeticion(int32_t competicion, int sub)
{
    CCompeticion* c = CompeticionPremiosGan(competicion);
    if (!c)
        return 0;
    // Not tested for null, because c was found through this same list.
    CListaCompeticiones* lista = ListaPremiosGan();
    int mejor = -1;
    int mejorPuntos = 0;
    for (int i = 0; i < c->GetNumEquiposGrupoPropio(sub); ++i) {
        const uint16_t equipo = c->GetEquipoGrupo(sub, i);
        // The points after the last matchday, whose index is one less than the number of
        // matchdays, are the base of the team's score.
        int puntos = c->GetPuntosEnJornada(sub, equipo, c->GetNumJornadas(sub) - 1);
        for (int k = 0; k < lista->GetNum(); ++k) {
            CCompeticion* otra = lista->m_aCompeticiones[k];
            // Every competition the team takes part in adds two points for each round passed: 70
            // league points and 3 rounds make 76, which beats 75 points and no rounds.
            if (otra->EsParticipante(equipo))
                puntos += 2 * otra->GetRondasSuperadas(equipo);
        }
        // The first team is taken whatever its score, so a group with teams always has a best one
        // even at 0 points. On a tie the earlier team stays.
        if (mejor < 0 || puntos > mejorPuntos) {
            mejor = i;
            mejorPuntos = puntos;
        }
    }
    return mejor < 0 ? 0 : c->GetEquipoGrupo(sub, mejor);
}

uint16_t MejorManagerSubcompeticion(int32_t competicion, int sub)
{
    CCompeticion* c = CompeticionPremiosGan(competicion);
    if (!c)
        return 0;
    uint16_t mejor = 0;
    int mejorTotal = -1;
    for (int i = 0; i < c->GetNumEquiposGrupoPropio(sub); ++i) {
        const uint16_t id = c->GetEquipoGrupo(sub, i);
        CEquipo* e = EquipoPremiosGan(id);
        // A team that cannot be found counts as 0 and can still be chosen when nobody does better.
        const int total = e ? e->m_Evaluacion.Total() : 0;
        const bool humano = e && e->EsHumano();
        // On equal totals a human manager's team takes the place: with a computer team at 80 and
        // then a human one at 80, the human wins, and of two tied humans the later one. The result
        // is the team's id, not a manager's.
        if (mejorTotal < 0 || total > mejorTotal || (total == mejorTotal && humano)) {
            mejor = id;
            mejorTotal = total;
        }
    }
    return mejor;
}

uint16_t JugadorAnioEquipo(int32_t competicion, int sub, uint16_t equipo)
{
    CCompeticion* c = CompeticionPremiosGan(competicion);
    // The league's own player of the season comes first; a 0, or a league that is not in the game,
    // falls through to the squad.
    if (const uint16_t j = c ? c->GetJugadorTemporadaEquipo(sub, equipo) : 0)
        return j;
    CEquipo* e = EquipoPremiosGan(equipo);
    if (!e)
        return 0;
    const CJugador* mejor = nullptr;
    for (int i = 0; i < e->GetNumJugadores(); ++i) {
        const CJugador* j = e->GetJugador(i);
        // Picks the highest quarter of the basic attributes' sum, and a tie keeps the player met
        // first. With whole-number sums 280 and 283 both count as 70, so the order in the squad
        // decides.
        if (j && (!mejor || j->SumaBasicas() / 4 > mejor->SumaBasicas() / 4))
            mejor = j;
    }
    return mejor ? mejor->m_nId : 0;
}

bool PaisConPremioManagers(uint16_t pais, int mes, int)
{
    const std::vector<int32_t> ids = IdsLigas(pais);
    // Month 0 stands for the year and demands a best team in every group of the country. For a
    // real month it is enough that the country has a league; the year argument is not used.
    if (mes == 0)
        for (int32_t id : ids) {
            CCompeticion* c = CompeticionPremiosGan(id);
            for (int k = 0; c && k < c->GetNumGruposPropios(); ++k)
                if (MejorEquipoSubcompeticion(id, k) == 0)
                    return false;
        }
    return !ids.empty();
}

namespace {
bool PaisConGanadoresPremiosGan(uint16_t pais, bool goleadores)
{
    const std::vector<int32_t> ids = IdsLigas(pais);
    for (int32_t id : ids) {
        CCompeticion* c = CompeticionPremiosGan(id);
        for (int k = 0; c && k < c->GetNumGruposPropios(); ++k) {
            int cuenta = 0;
            // The count is needed only for the call. One group without a winner refuses the whole
            // country.
            if ((goleadores ? c->GetMejorGoleador(k, cuenta) : c->GetMejorPortero(k, cuenta)) == 0)
                return false;
        }
    }
    return !ids.empty();
}
}  // namespace

bool PaisConGoleadores(uint16_t pais)
{
    return PaisConGanadoresPremiosGan(pais, true);
}

bool PaisConPorteros(uint16_t pais)
{
    return PaisConGanadoresPremiosGan(pais, false);
}

bool SubcompeticionConJugadoresMes(int32_t competicion, int sub, int mes, int ano)
{
    CListaCompeticiones* lista = ListaPremiosGan();
    if (!lista || !lista->EsListable(competicion, sub))
        return false;
    CCompeticion* c = CompeticionPremiosGan(competicion);
    // One team without a player of the month is enough for false; a group without teams answers
    // true.
    for (int i = 0; i < c->GetNumEquiposGrupoPropio(sub); ++i)
        if (c->GetJugadorDelMesEquipo(sub, c->GetEquipoGrupo(sub, i), mes, ano) == 0)
            return false;
    return true;
}

bool PaisConJugadoresMes(uint16_t pais, int mes, int ano)
{
    const std::vector<int32_t> ids = IdsLigas(pais);
    if (ids.empty())
        return false;
    // The first human manager's club in the lower Italian groups: none in September.
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    if (managers && managers->GetNum() > 0) {
        // Reading the first manager relies on the GetNum test just above.
        const uint32_t equipo = (*managers)[0].m_nEquipo;
        CCompeticion* c1 = CompeticionPremiosGan(IdComp::kSerieC1);
        if (equipo != 0 && equipo < 0xFFFF && c1 && c1->EsParticipante(equipo) &&
            FechaActualPremiosGan().GetMonth() == 9)
            return false;
    }
    for (int32_t id : ids) {
        CCompeticion* c = CompeticionPremiosGan(id);
        // One complete group in any of the country's leagues is enough here, unlike the yearly
        // checks, where a single incomplete group refuses the country.
        for (int k = 0; c && k < c->GetNumGruposPropios(); ++k)
            if (SubcompeticionConJugadoresMes(id, k, mes, ano))
                return true;
    }
    return false;
}

// ---- Lists ----

CListaPremios ListaPremiosGoleadores()
{
    return ConstruirListaPremios(ETipoListaPremios::kGoleadores, 0, 0);
}

CListaPremios ListaPremiosPorteros()
{
    return ConstruirListaPremios(ETipoListaPremios::kPorteros, 0, 0);
}

CListaPremios ListaPremiosManagers(const CNXDate& fecha)
{
    // The month is the one that holds the day before fecha, the same as for the players' monthly
    // list.
    return ListaPorMesPremiosGan(fecha);
}

CListaPremios ListaPremiosJugadores(const CNXDate& fecha)
{
    // The empty date is the year's list, as the clients read it: its day before would be December of
    // year -1, a month in which nobody played, and every row would come out empty.
    if (fecha == CNXDate())
        return ConstruirListaPremios(ETipoListaPremios::kJugadoresAnio, 0, 0);
    return ListaPorMesPremiosGan(fecha);
}

CListaEquiposEnCompeticiones ListaEquiposEnCompeticiones()
{
    CListaEquiposEnCompeticiones lista;
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    std::vector<int32_t> ids = {IdComp::kCopaLibertadores, IdComp::kCopaEuropa, IdComp::kSupercopaEuropa,
                                IdComp::kCopaUEFA, IdComp::kIntercontinental, IdComp::kCopaIntertoto};
    if (CListaCompeticiones* l = ListaPremiosGan()) {
        CFiltroCompeticion filtro;
        filtro.Set(0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0);
        CLista<int32_t> otras;
        // Only the first id found by the filter joins the six cups; the count test keeps otras[0]
        // from being read on an empty list.
        if (l->GetIdsPorTipo(otras, filtro) > 0)
            ids.push_back(otras[0]);
    }
    // With countries on the outside, a country's entries stay together and follow the order of ids
    // within it.
    for (uint16_t pais : PaisesInformacionPremiosGan())
        for (int32_t id : ids) {
            CCompeticion* c = CompeticionPremiosGan(id);
            if (!c || !equipos)
                continue;
            CEquiposEnCompeticion e;
            e.m_nPais = pais;
            e.m_nCompeticion = static_cast<uint32_t>(id);
            for (int i = 0; i < equipos->GetEquiposPais(pais); ++i) {
                const uint32_t equipo = equipos->GetEquipoPais(pais, i);
                if (c->EsParticipante(equipo))
                    e.m_aEquipos.push_back(equipo);
            }
            // A competition in which the country has no team gets no entry, so receivers see no
            // empty ones.
            if (!e.m_aEquipos.empty())
                lista.push_back(std::move(e));
        }
    return lista;
}

CListaComienzoLiga ListaComienzoLiga()
{
    CListaComienzoLiga lista;
    for (uint16_t pais : PaisesLigas())
        for (int32_t id : IdsLigas(pais)) {
            CCompeticion* c = CompeticionPremiosGan(id);
            // Each of the league's own groups gets its own entry, so a league with two groups
            // sends two, with m_nSub 0 and 1.
            for (int k = 0; c && k < c->GetNumGruposPropios(); ++k) {
                CComienzoLiga e;
                e.m_nPais = pais;
                e.m_nCompeticion = static_cast<uint32_t>(id);
                e.m_nSub = static_cast<uint32_t>(k);
                for (int l = 0; l < c->GetNumEquiposGrupo(k); ++l)
                    e.m_aEquipos.push_back(c->GetEquipoGrupo(k, l));
                lista.push_back(std::move(e));
            }
        }
    return lista;
}

namespace {
// The match of the champion on a date of the competition, copied; false without one.
bool PartidoFinalPremiosGan(CCompeticion* c, int indiceFecha, CPartido& partido)
{
    // A negative index means there is no such date: a competition without dates gives -1 as its
    // last one, and the caller gets false.
    const CNXDate* fecha = indiceFecha >= 0 ? c->GetFecha(indiceFecha) : nullptr;
    CPartido* p = nullptr;
    char texto[256] = {};
    // The call needs a text buffer, but the text is dropped. Both its answer and the pointer are
    // tested before the match is copied.
    if (!fecha || !c->BuscarPartido(p, *fecha, c->GetCampeon(), texto, sizeof texto) || !p)
        return false;
    partido = *p;
    return true;
}
}  // namespace

CListaFinalesCopas ListaFinalesCopas(const CNXDate&)
{
    const bool todas = Entorno::GetOpcion(kOpcionTodosPaises);
    struct CFinal {
        int32_t id;
        uint32_t pais;
        uint32_t partidos;
    };
    // Option 8 puts the German cup and supercup, country 2, in place of the Spanish pair, country
    // 22; the four international cups carry country 0. Only the Spanish supercup has two matches.
    const CFinal finales[] = {
        {todas ? IdComp::kCopaAlemania : IdComp::kCopaRey, todas ? 2u : 22u, 1},
        {todas ? IdComp::kSupercopaAlemania : IdComp::kSupercopaEspana, todas ? 2u : 22u, todas ? 1u : 2u},
        {IdComp::kIntercontinental, 0, 1},
        {IdComp::kCopaEuropa, 0, 1},
        {IdComp::kCopaUEFA, 0, 1},
        {IdComp::kSupercopaEuropa, 0, 1},
    };
    CListaFinalesCopas lista;
    for (const CFinal& f : finales) {
        CCompeticion* c = CompeticionPremiosGan(f.id);
        if (!c)
            continue;
        CFinalCopa e;
        e.m_nPais = f.pais;
        e.m_nCompeticion = static_cast<uint32_t>(f.id);
        e.m_nCampeon = c->GetCampeon();
        e.m_nPartidos = f.partidos;
        // The last date holds the final. With 5 dates and two matches, indices 3 and 4 give the
        // first and the second one.
        const int ultima = c->GetNumFechas() - 1;
        if (f.partidos == 2) {
            // The answers are not used: a leg that is not found leaves its match as constructed,
            // while m_nPartidos stays 2.
            PartidoFinalPremiosGan(c, ultima - 1, e.m_Partido1);
            PartidoFinalPremiosGan(c, ultima, e.m_Partido2);
        } else if (!PartidoFinalPremiosGan(c, ultima, e.m_Partido1)) {
            // The Spanish cup answers no match once its final is decided: its final is the record it keeps.
            auto* rey = dynamic_cast<CCopaRey*>(c);
            if (rey && rey->GetFase() == CCopaRey::kFaseDecidida && rey->HayDatos())
                e.m_Partido1 = rey->Final();
        }
        // The entry goes in even when no match was found, so the champion id still reaches the
        // receiver.
        lista.push_back(std::move(e));
    }
    return lista;
}

}  // namespace PremiosTemporada
