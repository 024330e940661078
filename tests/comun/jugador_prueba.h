// A player made by hand for the tests: the four basic skills at one level (kept as his original
// skills), a demarcation, one position and the home nationality (22).
#pragma once
#include <cstdint>

#include "core/jugador.h"

inline CJugador* NuevoJugadorMedia(int media, int demarcacion, int posicion)
{
    auto* j = new CJugador();
    j->m_nVelocidad = j->m_nResistencia = j->m_nAgresividad = j->m_nCalidad = static_cast<uint8_t>(media);
    for (int c = 0; c < NUM_CUALIDADES; ++c)
        j->m_aOriginales[c] = j->GetCualidad(c);
    j->m_nDemarcacion = static_cast<uint8_t>(demarcacion);
    for (uint8_t& p : j->m_aPosiciones)
        p = CJugador::kPosicionVacia;
    j->m_aPosiciones[0] = j->m_nPosicion = static_cast<uint8_t>(posicion);
    j->m_nNacionalidad = 22;
    return j;
}
