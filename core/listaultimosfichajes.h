// CListaUltimosFichajes: the latest transfers of the game, 56-byte entries.
#pragma once
#include <cstdint>

#include "core/fecha.h"
#include "platform/lienzo/lista.h"

struct CFichajeReciente {
    char m_szNombre[32] = {};          // the player's name as lists show it
    uint16_t m_nEquipoNuevo = 0;       // the team he joined
    uint16_t m_nEquipoAnterior = 0;    // the team he left
    CNXDate m_Fecha;                   // the date of the move
    float m_fImporte = 0.0f;           // fee, pesetas
    uint8_t m_nMedia = 0;              // four-skill mean
    uint8_t m_nPosicion = 0;           // first listed position
    uint8_t m_nDemarcacion = 0;        // line
    uint8_t m_nAnos = 0;               // years of the new contract
    uint32_t m_nCompeticionNueva = 0;  // competition id * 65536 + group of the new team
    uint32_t m_nCompeticionAnterior = 0;  // the same for the old team
};
static_assert(sizeof(CFichajeReciente) == 56, "a latest-transfer entry is 56 bytes");

class CListaUltimosFichajes : public CLista<CFichajeReciente> {
};
