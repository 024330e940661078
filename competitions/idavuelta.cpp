// Two-legged ties.
#include "competitions/idavuelta.h"

#include "competitions/entorno.h"

namespace IdaVuelta {

void ReflejarVueltas(CLista<CPartido>& partidos)
{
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
