// The goal rankings: collecting the played matchdays, counting goals per player and ordering.
#include "screens/competitions/info/rankinggoles.h"

#include "competitions/competicion.h"
#include "core/partido.h"

namespace RankingGoles {

// Builds goal rankings from a group's played matchdays. JornadasJugadas gathers the fixtures;
// Rankings counts their events, asking JugadorQueCuenta whom a goal goes to, and has Ordenar sort
// each result. No state is shared, but the gathered fixture pointers must stay valid until
// Rankings has read them.
std::vector<CJornadaRanking> JornadasJugadas(CCompeticion& competicion, int grupo)
{
    std::vector<CJornadaRanking> jornadas;
    for (int i = 0; i < competicion.GetNumJornadas(grupo); ++i) {
        CListaPunterosPartido lista;
        competicion.GetPartidosJornada(grupo, lista, i);
        bool soloPrueba = false;
        if (lista.GetNum() == 0 && i != competicion.GetNumJornadas(grupo) - 1) {
            // An empty matchday: the run goes on past it only when the one before is there.
            if (i == 0)
                break;
            // The matchday before serves only for the test below. If it has fixtures it already
            // passed as played, so the empty one is skipped without an entry, and positions in the
            // result can then differ from matchday numbers.
            competicion.GetPartidosJornada(grupo, lista, i - 1);
            soloPrueba = true;
            if (lista.GetNum() == 0)
                break;
        }
        bool jugada = true;
        for (int k = 0; k < lista.GetNum(); ++k)
            if (!lista[k] || !lista[k]->m_bJugado)
                jugada = false;
        if (!jugada)
            break;
        if (soloPrueba)
            continue;
        CJornadaRanking j;
        for (int k = 0; k < lista.GetNum(); ++k)
            j.push_back(lista[k]);
        jornadas.push_back(std::move(j));
    }
    return jornadas;
}

// Zero stands for nobody, and Rankings skips it. An own goal credits no scorer but still counts
// for the goalkeeper; a kPenalti event counts in neither ranking.
uint32_t JugadorQueCuenta(ETipo tipo, uint16_t goleador, uint16_t portero, int32_t periodo, uint8_t propia)
{
    if (periodo == CEventoPartido::kPenalti)
        return 0;
    if (tipo == ETipo::kGoleadores)
        return propia ? 0 : goleador;
    return portero;
}

// Insertion sort with a binary search: scorers from the highest count down, otherwise from the
// lowest up. For scorers 3, 1, 2 the last entry is compared with 1, then 3, and goes in at index
// 1, giving 3, 2, 1.
void Ordenar(CRanking& r, ETipo tipo)
{
    const bool goleadores = tipo == ETipo::kGoleadores;
    const int n = static_cast<int>(r.size());
    for (int i = 1; i < n; ++i) {
        const int32_t v = r[static_cast<size_t>(i)].m_nCuenta;
        const int32_t antes = r[static_cast<size_t>(i - 1)].m_nCuenta;
        // On equal counts a scorer stays put, while a goalkeeper moves in front of an equal one.
        if (goleadores ? !(v > antes) : v > antes)
            continue;
        int lo = 0, hi = i - 1, m = i / 2;
        do {
            const int32_t c = r[static_cast<size_t>(m)].m_nCuenta;
            if (c == v)
                break;
            if (goleadores == (c > v))
                lo = m + 1;
            else
                hi = m - 1;
            // Once lo is hi + 1 this yields lo, the insertion point.
            m = (lo + hi + 1) / 2;
        } while (lo <= hi);
        if (m != i) {
            // A copy, not a reference, since erase shifts later entries into this slot.
            const CEntradaRanking e = r[static_cast<size_t>(i)];
            r.erase(r.begin() + i);
            r.insert(r.begin() + m, e);
        }
    }
}

std::vector<CRanking> Rankings(const std::vector<CJornadaRanking>& jornadas, ETipo tipo)
{
    std::vector<CRanking> rankings;
    // Each ranking is counted afresh over the first m matchdays: goals of 1, 0 and 2 show as 1, 1
    // and 3.
    for (size_t m = 1; m <= jornadas.size(); ++m) {
        CRanking r;
        for (size_t j = 0; j < m; ++j)
            for (const CPartido* p : jornadas[j]) {
                if (!p)
                    continue;
                for (int k = 0; k < p->GetNumEventos(); ++k) {
                    const CEventoPartido e = p->GetEvento(k);
                    const uint32_t jugador = JugadorQueCuenta(tipo, e.m_nGoleador, e.m_nPortero, e.m_nTipo, e.m_bPropia);
                    if (!jugador)
                        continue;
                    auto it = r.begin();
                    while (it != r.end() && it->m_nJugador != jugador)
                        ++it;
                    if (it != r.end())
                        ++it->m_nCuenta;
                    else
                        r.push_back({jugador, 1});
                }
            }
        Ordenar(r, tipo);
        rankings.push_back(std::move(r));
    }
    return rankings;
}

}  // namespace RankingGoles
