// The generator's parts: the speaking voice, the seeded synthesiser and the text tables.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/tq4/tq4banco.h"

// A speaking voice: libespeak-ng's Spanish voice with a variant, a pitch
// (0..99), a pitch range (0..99) and a speed in words a minute.
struct SVozSfx {
    const char* variante = "m3";
    int nTono = 45;
    int nRango = 60;
    int nVelocidad = 175;
};

// Speaks a Windows-1252 text at the bank's rate, trimmed of its silent ends and
// brought to a common loudness. False when the speech engine is missing.
bool SfxHablar(const std::string& texto, const SVozSfx& voz, TQ4Pcm& salida);

// A small seeded generator (the same seed, the same sounds).
class CAzarSfx {
public:
    explicit CAzarSfx(uint32_t semilla) : m_n(semilla * 2654435761u + 0x9e3779b9u) {}
    uint32_t Siguiente()
    {
        m_n ^= m_n << 13;
        m_n ^= m_n >> 17;
        m_n ^= m_n << 5;
        return m_n;
    }
    double Uniforme() { return (Siguiente() >> 8) / 16777216.0; }              // [0, 1)
    double Entre(double a, double b) { return a + (b - a) * Uniforme(); }
    double Ruido() { return Uniforme() * 2.0 - 1.0; }                       // [-1, 1)

private:
    uint32_t m_n;
};

// Synthesised sounds by id (88..99, 430..450 but the chants, 532..563 and the
// chants' beds); false for another id.
bool SfxSintetizar(int32_t id, uint32_t semilla, TQ4Pcm& salida);
// The rhythmic bed under the chant `id` (431..435).
bool SfxLechoCanto(int32_t id, uint32_t semilla, TQ4Pcm& salida);

// Texts. Commentary and staff messages by id (nullptr when the id has none);
// shouts 0..87 by id with the voice that says them.
const char* SfxTextoComentario(int32_t id);
const char* SfxTextoMensaje(int32_t id);
const char* SfxTextoGrito(int32_t id, SVozSfx& voz);
// Numbers 0..99 in words.
std::string SfxNumero(int n);
// The ids of the texts above (commentary and messages), ascending.
std::vector<int32_t> SfxIdsTextos();
// Competition phrases followed by a round (from the rounds table) or by a matchday number.
std::vector<int32_t> SfxIdsRonda();
std::vector<int32_t> SfxIdsJornada();
