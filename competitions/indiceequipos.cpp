// The participants index: 375 buckets of (team, value) entries.
#include "competitions/indiceequipos.h"

void CIndiceEquipos::SetValor(uint32_t equipo, uint8_t valor)
{
    CLista<CEntrada>& cubeta = m_aCubetas[equipo % kNumCubetas];
    for (CEntrada& e : cubeta)
        if (e.m_nEquipo == equipo) {
            e.m_nValor = valor;
            return;
        }
    CEntrada* nueva = cubeta.Add();
    nueva->m_nEquipo = equipo;
    nueva->m_nValor = valor;
}

bool CIndiceEquipos::TieneValor(int cubeta, uint32_t equipo) const
{
    if (cubeta < 0 || cubeta >= kNumCubetas)
        return false;
    for (const CEntrada& e : m_aCubetas[cubeta])
        if (e.m_nEquipo == equipo)
            return e.m_nValor != 0;
    return false;
}

void CIndiceEquipos::Vaciar()
{
    for (CLista<CEntrada>& c : m_aCubetas)
        c.RemoveAll();
}

int CIndiceEquipos::GetNumEntradas(int cubeta) const
{
    if (cubeta < 0 || cubeta >= kNumCubetas)
        return 0;
    return m_aCubetas[cubeta].GetNum();
}
