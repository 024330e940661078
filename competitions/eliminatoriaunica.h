// One-match knock-out ties: the steps the cups whose rounds are single matches share.
#pragma once
#include <cstdint>

#include "core/contexto.h"
#include "core/partido.h"

namespace EliminatoriaUnica {

// A tie made ready on its date's prepare pass: its gate worked out (an early round's from an
// interest of 0; a late round's from 100, its fourth figure 100 too), the date's change bits, and
// extra time and penalties to settle it on the day.
inline void Preparar(CPartido& p, bool rondaTardia, uint32_t bits)
{
    if (rondaTardia)
        p.CalcularTaquilla(100, -1, -1, 100);
    else
        p.CalcularTaquilla(0, -1, -1, -1);
    CContextoJuego::m_nCambiosDia |= bits;
    p.m_bProrroga = 1;
    p.m_bPenaltis = 1;
}

// A tie one of whose sides has no club (no such entrant).
inline bool LadoVacio(const CPartido& p) { return p.m_nLocal == 0 || p.m_nVisitante == 0; }

// Whether the home side wins the tie once it is settled: the other side's being empty, or the
// match's winner.
inline bool GanaLocal(const CPartido& p) { return p.m_nVisitante == 0 || (p.m_nLocal != 0 && p.Ganador() == 1); }

// The tie's outcome on its play pass: a tie with an empty side is a walkover (the match counts as
// played) won by the other side; two empty sides leave both 0.
struct CDesenlace {
    uint16_t ganador;
    uint16_t perdedor;
};
inline CDesenlace Resolver(CPartido& p)
{
    if (LadoVacio(p))
        p.m_bJugado = 1;
    return GanaLocal(p) ? CDesenlace{p.m_nLocal, p.m_nVisitante} : CDesenlace{p.m_nVisitante, p.m_nLocal};
}

// The outcome of a one-match tie whose sides may lack a club record (`local`, `visitante`: whether
// each side has one): the side with a record beats one without it; otherwise the match's winner.
inline CDesenlace ResolverConRegistros(const CPartido& p, bool local, bool visitante)
{
    const bool ganaLocal = local != visitante ? local : p.Ganador() == 1;
    return ganaLocal ? CDesenlace{p.m_nLocal, p.m_nVisitante} : CDesenlace{p.m_nVisitante, p.m_nLocal};
}

}  // namespace EliminatoriaUnica
