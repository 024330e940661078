// CListaEquipos: the team table of the game context, every team record sorted
// by id, with the season-under-way flag, the manager turn and the
// per-competition matchday cache.
#pragma once
#include <cstdint>

#include "core/equipo.h"
#include "core/fecha.h"
#include "platform/lienzo/lista.h"

// How far a competition had got on a given day.
struct CCacheCompeticion {
    int32_t m_nCompeticion = 0;  // competition id; the cache is sorted by it
    int32_t m_nJornadas = 0;     // matchdays reached
    CNXDate m_Fecha;             // the day the value was computed
};

class CListaEquipos {
public:
    static constexpr uint32_t kSinTurno = 0xFFFF;  // no manager's turn is running

    CLista<CEquipo> m_aEquipos;            // sorted by team id, ascending
    uint8_t m_bTemporadaEnCurso = 0;       // 1 while a competition has dates left
    uint32_t m_nTurnoManager = kSinTurno;  // index of the manager whose out-of-season turn runs
    CLista<CCacheCompeticion> m_aCache;    // per-competition matchday cache

    // Releases the game's team data: the latest transfers, the transfer and
    // loan lists of the context, the flag, the cache and every team record.
    void Liberar();
};
