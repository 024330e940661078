// CEstadioEquipo: the modular stadium of a human-managed club (stands built in
// pieces, works, prices). The team record owns it and the stadium record points
// to it; the stadium reads whether stand works are under way and the team's
// pre-match step reads the five facility levels that the competitions require.
// The club model gives it its pieces, works, prices and shops.
#pragma once
#include <cstdint>

class CNXInputStream;
class CNXOutputStream;

class CEstadioEquipo {
public:
    static constexpr int kNumRequisitos = 5;  // facilities checked before a match, in check order

    uint8_t m_bObrasGradas = 0;  // 1 while works on the stands are under way
    // Levels of the five facilities the competitions require; a new stadium
    // of category up to 3 starts with 2, 1, 1, 2, 1.
    uint8_t m_anNivelRequisito[kNumRequisitos] = {2, 1, 1, 2, 1};

    virtual ~CEstadioEquipo() = default;

    // Whether works are under way (they take seats out of use).
    bool ObrasEnCurso() const { return m_bObrasGradas != 0; }
    // Level of facility i (0..4, in the order of the pre-match checks).
    virtual int GetNivelRequisito(int i) const
    {
        return i >= 0 && i < kNumRequisitos ? m_anNivelRequisito[i] : 0;
    }
    // Number of shops.
    virtual uint32_t GetNumTiendas() const { return 0; }
    // The ticket price the supporters weigh after a home match: the stands' own prices where the
    // stadium keeps them, else the club's single price `precioUnico`.
    virtual uint32_t PrecioEntradaAficion(uint32_t precioUnico) const { return precioUnico; }

    // Stream of the saved game and the online team data: u8 works flag, then
    // the five facility levels. Leer answers false on a short read (the parts
    // read stay); Escribir throws the stream's integer when short.
    virtual bool Leer(CNXInputStream& f);
    virtual void Escribir(CNXOutputStream& f) const;
};
