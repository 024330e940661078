// The animation catalogue as the generator needs it: each record's file, kind, pace, feet, turn and flags.
#pragma once
#include <cstdint>

constexpr int kNumRegistrosCatalogo = 459;
constexpr int kNumTiposAnimacion = 72;

struct SRegistroCatalogoSim {
    int32_t nIndice;
    int32_t nSiguiente;
    const char* szNombre;  // the file's name between "simuldat\esquelanim\" and ".asq"
    int32_t nTipo;
    int32_t nRitmo;
    int32_t nPies;  // 1 chain B, 16 chain A, 17 both, 0 none
    int32_t bGiro;
    float fGiroGrados;
    uint8_t aFlags[6];  // cross-fade, interruptible, blend, preload, strike marks 4 and 5
};

extern const SRegistroCatalogoSim g_aCatalogoSimgen[kNumRegistrosCatalogo];
