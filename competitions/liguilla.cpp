// The group stage's groups and their release.
#include "competitions/liguilla.h"

CLiguilla::~CLiguilla()
{
    delete[] m_pMatriz;
    m_pMatriz = nullptr;
    for (int g = m_aGrupos.GetNum() - 1; g >= 0; --g)
        m_aGrupos[g].RemoveAll();
    m_aGrupos.RemoveAll();
}

int CLiguilla::GrupoDeEquipo(uint16_t equipo) const
{
    for (int g = 0; g < m_aGrupos.GetNum(); ++g)
        for (const CEntradaLiguilla& e : m_aGrupos[g])
            if (e.m_nEquipo == equipo)
                return g;
    return -1;
}
