/*
 * Runs a scripted move as a small state machine: IniciarPaso gives a step its deadline and clears
 * its marks, players set those marks between calls, and Avanzar reads them to go on, finish or
 * cancel.
 */
#include "simulator/behaviour/jugadaequipo.h"

#include <algorithm>
#include <cstddef>

CPasoJugada* CJugadaEquipo::Paso(int n)
{
    if (n < 0 || n >= NumPasos())
        return nullptr;
    return &m_aPasos[static_cast<std::size_t>(n)];
}

CAccionJugada* CJugadaEquipo::BuscarPorJugador(CPasoJugada& paso, int jugador)
{
    for (CAccionJugada& a : paso.m_aAcciones)
        if (a.m_nJugador == jugador)
            return &a;
    return nullptr;
}

CAccionJugada* CJugadaEquipo::BuscarPorOrden(CPasoJugada& paso, int orden)
{
    for (CAccionJugada& a : paso.m_aAcciones)
        if (a.m_nOrden == orden)
            return &a;
    return nullptr;
}

bool CJugadaEquipo::PasoCompletado(const CPasoJugada& paso)
{
    for (const CAccionJugada& a : paso.m_aAcciones)
        if (!a.m_bHecha)
            return false;
    return true;
}

int CJugadaEquipo::IniciarPaso(int n, uint32_t tick)
{
    CPasoJugada* p = Paso(n);
    if (!p)
        return 0;
    // At 30 ticks a second, a 2000 ms step started at tick 1000 gets 1000 + 90 + 60 = 1150; tick
    // 1150 is still in time, 1151 ends the move.
    p->m_nLimite = static_cast<int>(tick) + 90 + static_cast<int>(p->m_fDuracion * 0.001f * 30.0f);
    // Marks past N keep their old value, yet PasoCompletado still reads them.
    const int N = std::min(m_nParticipantes, static_cast<int>(p->m_aAcciones.size()));
    for (int i = 0; i < N; ++i)
        p->m_aAcciones[static_cast<std::size_t>(i)].m_bHecha = 0;
    m_bActiva = 1;
    m_nPaso = n;
    return m_nParticipantes;
}

bool CJugadaEquipo::Avanzar(uint32_t tick)
{
    if (!m_bActiva)
        return false;
    CPasoJugada* p = Paso(m_nPaso);
    if (!p) {
        Cancelar();
        return false;
    }
    // Tested before the limit, so a step finished late still leads on to the next.
    if (PasoCompletado(*p)) {
        ++m_nPaso;
        if (m_nPaso < NumPasos())
            IniciarPaso(m_nPaso, tick);
        else
            Cancelar();
    } else if (static_cast<int>(tick) > p->m_nLimite) {
        Cancelar();
    }
    return m_bActiva != 0;
}
