// Counts per id and the goal tallies of a match array.
#include "competitions/cuentaids.h"

#include "core/partido.h"

// Tallies goals per player by walking the events of each match and handing the ids to CCuentaIds,
// whose two lists share one index. The two fillers add to the tally they are given without
// clearing it. MaximoGoleador therefore starts from an empty one and takes its largest entry.
void CCuentaIds::Sumar(uint16_t id)
{
    const int i = ids.Buscar(id);
    if (i >= 0) {
        ++cuentas[i];
        return;
    }
    ids.Anadir(id);
    cuentas.Anadir(1);
}

uint16_t CCuentaIds::Mayor(int* cuenta) const
{
    int mejor = -1;
    // The strict comparison keeps the earlier id on a tie: counts 2, 3, 3 give index 1.
    for (int i = 0; i < ids.GetNum(); ++i)
        if (mejor < 0 || cuentas[i] > cuentas[mejor])
            mejor = i;
    if (cuenta)
        *cuenta = mejor < 0 ? 0 : cuentas[mejor];
    return mejor < 0 ? 0 : ids[mejor];
}

namespace CuentasPartidos {

void Goleadores(const CArrayPartidos& partidos, CCuentaIds& cuenta)
{
    for (const CPartido& p : partidos)
        for (int e = 0; e < p.GetNumEventos(); ++e) {
            const CEventoPartido ev = p.GetEvento(e);
            if (ev.m_nTipo == CEventoPartido::kPenalti || ev.m_bPropia || !ev.m_nGoleador)
                continue;
            cuenta.Sumar(ev.m_nGoleador);
        }
}

void GolesEncajados(const CArrayPartidos& partidos, CCuentaIds& cuenta)
{
    for (const CPartido& p : partidos)
        for (int e = 0; e < p.GetNumEventos(); ++e) {
            // Own goals do count here, unlike for scorers; shoot-out kicks and events without a
            // goalkeeper do not.
            const CEventoPartido ev = p.GetEvento(e);
            if (ev.m_nTipo != CEventoPartido::kPenalti && ev.m_nPortero)
                cuenta.Sumar(ev.m_nPortero);
        }
}

uint16_t MaximoGoleador(const CArrayPartidos& partidos, int& goles)
{
    CCuentaIds cuenta;
    Goleadores(partidos, cuenta);
    return cuenta.Mayor(&goles);
}

}  // namespace CuentasPartidos
