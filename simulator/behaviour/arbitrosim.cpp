// The standing officials: where they stand for each state, and the referee's readiness after a
// stoppage sequence.
#include "simulator/behaviour/arbitrosim.h"

#include <cmath>

#include "simulator/simulador.h"

void CArbitroSim::ResetPosition(uint32_t)
{
    m_nTicksSecuencia = 0;
    if (!m_pSim)
        return;
    const C3DPoint b = m_pSim->m_Balon.m_vPuntoSaque;
    m_vPos = C3DPoint(b.x - 6.0f, b.y - 6.0f, 0.0f);
}

void CArbitroSim::ContarSenal()
{
    if (!m_pSim || !m_pSim->EnSecuencia()) {
        m_nTicksSenal = 0;
        m_bSenal = 0;  // a cue no shot took does not carry over into the next stoppage
        return;
    }
    if (++m_nTicksSenal == kTicksSecuencia)
        m_bSenal = 1;
}

void CArbitroSim::Move()
{
    if (!m_pSim)
        return;
    ContarSenal();
    const C3DPoint b = m_pSim->m_Balon.m_vPos;
    const C3DPoint sitio(b.x - 8.0f, b.y - 8.0f, 0.0f);
    const C3DPoint d = sitio - m_vPos;
    const float dist = d.ModuloXY();
    const float paso = 0.2f;
    if (dist > paso)
        m_vPos += d * (paso / dist);
    // Ready for the restart once a stoppage sequence has run a while.
    if (m_pSim->EnSecuencia() && m_pSim->m_nEstado != CSimulador::kFinPeriodo) {
        // A throw-in or corner ends when its taker is at the ball (in the end by the referee).
        const bool porEjecutor = (m_pSim->m_nEstado == CSimulador::kSecBanda || m_pSim->m_nEstado == CSimulador::kSecCorner) &&
                                 m_pSim->m_pEjecutor;
        if (++m_nTicksSecuencia >= (porEjecutor ? kTicksSecuenciaEjecutor : kTicksSecuencia))
            m_pSim->m_bParadaTerminada = 1;
    } else {
        m_nTicksSecuencia = 0;
    }
}

void CLinierSim::ResetPosition(uint32_t)
{
    Move();
}

void CLinierSim::Move()
{
    if (!m_pSim)
        return;
    ContarSenal();
    // Each linesman follows the last defender of one side along his touchline.
    const int equipo = m_nNumero == 1 ? 0 : 1;
    const float lado = m_nNumero == 1 ? -1.0f : 1.0f;
    float x = 0.0f;
    if (CJugadorSim* j = CSimuladorRef::Simulador() == m_pSim ? CSimuladorRef::JugadorMasRetrasado(equipo) : nullptr)
        x = j->m_fX;
    m_vPos = C3DPoint(x, lado * (m_pSim->m_fMitadAncho + 1.0f), 0.0f);
}
