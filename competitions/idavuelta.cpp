// Two-legged ties.
#include "competitions/idavuelta.h"

#include "competitions/entorno.h"

namespace IdaVuelta {

bool SinClub(uint16_t id)
{
    return id == 0 || !Entorno::ExisteEquipo(id);
}

uint16_t Ganador(const CPartido& p)
{
    const bool local = !SinClub(p.m_nLocal), visitante = !SinClub(p.m_nVisitante);
    // One side has a club: 0 against an existing 57 gives 57, without asking the match.
    if (local != visitante)
        return local ? p.m_nLocal : p.m_nVisitante;
    if (!local)
        return 0;
    // Any answer but 1, a draw's included, sends the away side through, so the match must already
    // be decided.
    return p.Ganador() == 1 ? p.m_nLocal : p.m_nVisitante;
}

void ReflejarVueltas(CLista<CPartido>& partidos)
{
    // An odd count leaves the last match untouched: 5 gives 2 pairs, 0 with 2 and 1 with 3.
    const int mitad = partidos.GetNum() / 2;
    for (int i = 0; i < mitad; ++i) {
        CPartido& ida = partidos[i];
        CPartido& vuelta = partidos[i + mitad];
        ida.m_nEstadio = Entorno::EstadioDeEquipo(ida.m_nLocal);
        vuelta.m_nLocal = ida.m_nVisitante;
        vuelta.m_nVisitante = ida.m_nLocal;
        vuelta.m_nEstadio = Entorno::EstadioDeEquipo(vuelta.m_nLocal);
    }
}

}  // namespace IdaVuelta
