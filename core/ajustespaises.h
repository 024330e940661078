// CAjustesPaises: the per-country settings of a game (a selection flag and
// one flag per league country: 22, 36, 24, 2, 30, 3, 47, 19, 27, 12), which
// decide whose competitions are played; and the players' insurance rates.
#pragma once
#include <cstdint>

class CJugador;
class CNXInputStream;
class CNXOutputStream;

class CAjustesPaises {
public:
    static constexpr int kNumBytes = 11;
    static constexpr int kNumPaises = 10;
    // The league countries in the order of bytes 1..10.
    static constexpr uint8_t kPaises[kNumPaises] = {22, 36, 24, 2, 30, 3, 47, 19, 27, 12};

    uint8_t m_aAjustes[kNumBytes] = {};  // byte 0 selection flag, 1..10 the countries

    // Whether a country's competitions are played: without option 8 only
    // Spain; with it, the ten league countries while nothing was selected or
    // the game has no human managers, else the country's own byte (a country
    // outside the ten is never active).
    bool PaisActivo(int pais) const;
    // True for the ten league countries.
    static bool PaisPorDefecto(int pais);
    // Byte index 1..10 of a league country, 0 for any other.
    static int IndicePais(int pais);
};

// Insurance premium of a level (1..3) for an amount (pesetas, truncated):
// 3, 5 or 8 percent with floors of 100,000, 200,000 and 300,000, rounded down
// to a multiple of 1,000; 0 for any other level.
uint32_t PrimaSeguro(int nivel, float importe);
// Percent of a medical bill covered: level 2 50, level 3 100, otherwise 0.
uint32_t CoberturaSeguro(int nivel);
// The payout of a player insured at level 3 (PrimaSeguro(3, 0) / 3 =
// 100,000), otherwise 0.
uint32_t ExtraSeguro(const CJugador& jugador);

// One-byte stream operations of the online data classes; each throws the
// stream's integer on a short transfer.
void EscribirByte(uint8_t valor, CNXOutputStream& f);
void LeerByte(uint8_t& destino, CNXInputStream& f);
