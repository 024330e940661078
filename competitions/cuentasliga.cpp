// What a league reads from its list of played matches, shared by the league bases.
#include "competitions/cuentasliga.h"

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"

// Works out a league's monthly and scoring figures afresh from its match list on each call,
// keeping nothing between calls. The team and player choices scan the matches through
// JuegaPartidoLiga, which rejects id 0. The two goal counts share CuentasLigaSumar and come out in
// the order players are first met; OrdenarCuentasLiga then sorts such a list in place by the
// caller's rule.
uint16_t PorteroDorsalLiga(uint32_t equipo)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    CEquipo* e = equipos ? equipos->GetEquipo(equipo) : nullptr;
    CJugador* j = e ? e->BuscarJugadorPorDorsal(1) : nullptr;
    return j ? static_cast<uint16_t>(j->m_nId) : 0;
}

bool JuegaPartidoLiga(const CPartido& p, uint32_t equipo)
{
    return equipo != 0 && (p.m_nLocal == equipo || p.m_nVisitante == equipo);
}

uint16_t MejorEquipoDelMesLiga(const CLista<CPartido>& partidos, const CLista<CNXDate>& fechas,
                               const CLista<uint16_t>& equipos, int mes, int ano,
                               const std::function<int(uint16_t)>& posicion)
{
    uint16_t mejor = 0;
    int mejorPuntos = 0;
    for (int i = 0; i < equipos.GetNum(); ++i) {
        const uint16_t t = equipos[i];
        int puntos = 0;
        // Match k is played on date k, so the scan stops at the end of the shorter list.
        for (int k = 0; k < partidos.GetNum() && k < fechas.GetNum(); ++k) {
            const CPartido& p = partidos[k];
            if (!p.m_bJugado || !JuegaPartidoLiga(p, t) || fechas[k].GetMonth() != mes || fechas[k].GetYear() != ano)
                continue;
            const int g = p.Ganador();
            // A win counts 3 when "home side won" and "t is the home side" agree: an away win (g
            // not 1) with t as visitor compares false with false and gives 3, while the home side
            // gets 0.
            puntos += g == 0 ? 1 : ((g == 1) == (p.m_nLocal == t) ? 3 : 0);
        }
        // Skipping pointless teams also means the tie test below can't be reached while mejor is
        // still 0, so posicion is not asked about a team that doesn't exist.
        if (puntos < 1)
            continue;
        if (puntos > mejorPuntos || (puntos == mejorPuntos && posicion(t) < posicion(mejor))) {
            mejor = t;
            mejorPuntos = puntos;
        }
    }
    return mejor;
}

uint16_t MejorJugadorPartidosLiga(const CLista<CPartido>& partidos, uint32_t equipo,
                                  const std::function<bool(int)>& elegido)
{
    CLista<uint16_t> ids;
    CLista<int> cuentas;
    for (int k = 0; k < partidos.GetNum(); ++k) {
        const CPartido& p = partidos[k];
        if (!p.m_bJugado || !p.m_nMejorJugador || !JuegaPartidoLiga(p, equipo) || !elegido(k))
            continue;
        // The match's overall best player only has to exist; the one counted is the best of this
        // team's own side, which may be missing.
        const uint16_t j = p.m_nLocal == equipo ? p.m_nMejorLocal : p.m_nMejorVisitante;
        if (!j)
            continue;
        const int i = ids.Buscar(j);
        if (i >= 0) {
            ++cuentas[i];
        } else {
            ids.Anadir(j);
            cuentas.Anadir(1);
        }
    }
    uint16_t mejor = 0;
    int cuenta = 0;
    for (int i = 0; i < ids.GetNum(); ++i)
        if (cuentas[i] > cuenta) {
            mejor = ids[i];
            cuenta = cuentas[i];
        }
    return mejor;
}

namespace {
// Counts one goal for a player of the list, adding him (with his match count) when new.
template <class FnPartidos>
void CuentasLigaSumar(CLista<CCuentaJugadorLiga>& l, uint16_t id, FnPartidos partidos)
{
    int i = 0;
    while (i < l.GetNum() && l[i].id != id)
        ++i;
    // The match count is asked for only when the player is new, so partidos runs once per listed
    // id. The new entry lands at index i, which the increment below relies on.
    if (i == l.GetNum())
        l.Anadir({id, 0, partidos()});
    ++l[i].goles;
}
}  // namespace

CLista<CCuentaJugadorLiga> ContarGoleadoresLiga(const CLista<CPartido>& partidos)
{
    CLista<CCuentaJugadorLiga> l;
    for (const CPartido& p : partidos)
        for (const CEventoPartido& e : p.m_aEventos)
            if (e.m_nTipo != CEventoPartido::kPenalti && !e.m_bPropia)
                CuentasLigaSumar(l, e.m_nGoleador, [] { return 0; });
    return l;
}

CLista<CCuentaJugadorLiga> ContarPorterosLiga(const CLista<CPartido>& partidos,
                                              const std::function<int(uint16_t)>& partidosDe)
{
    CLista<CCuentaJugadorLiga> l;
    for (const CPartido& p : partidos)
        for (const CEventoPartido& e : p.m_aEventos)
            if (e.m_nTipo != CEventoPartido::kPenalti && !e.m_bPropia && e.m_nPortero)
                CuentasLigaSumar(l, e.m_nPortero, [&] { return partidosDe(e.m_nPortero); });
    return l;
}

void OrdenarCuentasLiga(CLista<CCuentaJugadorLiga>& l,
                        const std::function<bool(const CCuentaJugadorLiga&, const CCuentaJugadorLiga&)>& antes)
{
    for (int j = 1; j < l.GetNum(); ++j) {
        const CCuentaJugadorLiga e = l[j];
        // Entries above j are already in order, so one not ahead of its neighbour stays put.
        if (!antes(e, l[j - 1]))
            continue;
        int lo = 0, hi = j - 1, m = j / 2;
        while (hi >= lo) {
            if (l[m].goles == e.goles)
                break;
            if (antes(l[m], e))
                lo = m + 1;
            else
                hi = m - 1;
            // Rounds up so that m equals lo once the range is empty. With j = 4 the first probe is
            // 2; if l[2] goes before e, lo becomes 3 and m is 3; if l[3] does not, hi drops to 2
            // and m stays 3, the insertion place.
            m = (lo + hi + 1) / 2;
        }
        l.RemoveAt(j);
        InsertarEnListaLiga(l, m, e);
    }
}
