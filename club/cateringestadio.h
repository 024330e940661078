// CCateringEstadio: the 22 catering outlet slots of a club's modular stadium
// (slots 0..9 serve the weekly trade, 10..21 the trade bounded by the
// capacity; slots from 12 on need a minimum capacity).
//
// Stream form (little-endian), per slot: u8 operational flag, u32 weeks
// left, u32 kind, u32 reserved word, u32 capacity, f32 factor, f32 cost.
#pragma once
#include <cstdint>

class CNXInputStream;
class CNXOutputStream;

struct CPuestoCatering {
    uint8_t m_bOperativo = 1;     // 0 while under construction
    uint32_t m_nSemanas = 0;      // weeks of construction left
    uint32_t m_nTipo = 0;         // 0 none, 1..3 outlet kinds
    uint32_t m_nReservado = 0;
    uint32_t m_nCapacidad = 0;    // customers served: 1,000, 1,300 or 120
    float m_fFactor = 0.0f;       // 0.33, 0.5 or 1.0
    float m_fCoste = 0.0f;        // pesetas: 1,000,000, 2,500,000 or 5,000,000
};

class CCateringEstadio {
public:
    static constexpr int kNumPuestos = 22;

    CPuestoCatering m_aPuestos[kNumPuestos];

    // Every slot operational, kind 0, reserved word 0.
    void Iniciar();
    // 0 free for the kind, the kind already there, -1 nothing to remove, -2
    // bad index, or the negative capacity the slot needs.
    int ComprobarPuesto(int tipo, int indice, int aforo) const;
    // Places (or removes, kind 0) an outlet; returns its cost or the negative check code.
    float PonerPuesto(int tipo, int indice, int aforo, int semana, int enConstruccion);
    int ContarPuestos(uint32_t horizonte, int tipo) const;
    int GetTipoPuesto(int indice) const;
    // What an outlet of a kind 1..3 costs in pesetas and the weeks it takes to build (0 for others).
    static float CostePuesto(int tipo);
    static uint32_t SemanasPuesto(int tipo);

    // False on a short read or a stream already in error (the slots read so far stay; every kind
    // is left in 0..3 either way).
    bool Leer(CNXInputStream& f);
    void Escribir(CNXOutputStream& f) const;
};
