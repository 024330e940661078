// CIndiceEquipos: the participants index of a competition, a hash table from team id to one byte.
#pragma once
#include <cstdint>

#include "platform/lienzo/lista.h"

class CNXInputStream;
class CNXOutputStream;

class CIndiceEquipos {
public:
    static constexpr int kNumCubetas = 375;

    struct CEntrada {
        uint32_t m_nEquipo = 0;  // team id, widened
        uint8_t m_nValor = 0;    // 0 recorded but not taking part, other values take part
    };

    // Replaces the team's value, or appends an entry to bucket team mod 375.
    void SetValor(uint32_t equipo, uint8_t valor);
    // True when the team is in that bucket with a non-zero value. Callers pass the bucket of the
    // team id (16 bits) modulo 375; an out-of-range bucket holds nothing.
    bool TieneValor(int cubeta, uint32_t equipo) const;
    // The same with the bucket computed from the team.
    bool TieneValor(uint32_t equipo) const { return TieneValor(static_cast<int>(equipo % kNumCubetas), equipo); }
    void Vaciar();
    int GetNumEntradas(int cubeta) const;

    // Record: per bucket an i32 count and 5 bytes per entry (u32 team, u8 value). A short count
    // write or read answers false at once.
    bool Guardar(CNXOutputStream& fichero) const;
    bool Cargar(CNXInputStream& fichero);

private:
    CLista<CEntrada> m_aCubetas[kNumCubetas];
};
