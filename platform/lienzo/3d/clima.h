// CGFX3DEfectoAtmosferico: the falling rain or snow of a match, as particles stepped by time.
//
// The particles fill a box that follows the camera; one that falls below the
// box comes back at its top at a new place, and one that drifts out at a side
// comes in at the other. The effect draws its places from its own generator,
// never from the game's, so the weather never changes the football.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/lienzo/3d/geometria.h"

// The weather's own small generator (xorshift): the rain's particles and the puddles draw their
// places from it, so the weather never takes a number from the game's generator.
class CAzarClima {
public:
    // A seed of 0 (which xorshift would never leave) starts from a fixed odd word instead.
    void Siembra(uint32_t semilla) { m_nEstado = semilla ? semilla : 0x9E3779B9u; }
    uint32_t Siguiente()
    {
        uint32_t x = m_nEstado;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        m_nEstado = x;
        return x;
    }
    // A number in [a, b), from the generator's top 24 bits.
    float Uniforme(float a, float b) { return a + (b - a) * static_cast<float>(Siguiente() >> 8) / 16777216.0f; }

private:
    uint32_t m_nEstado = 1;
};

class CGFX3DEfectoAtmosferico {
public:
    enum { kLluvia = 1, kNieve = 2 };
    static constexpr int kParticulas = 5000;
    static constexpr float kCaidaLluvia = 8.0f;  // metres per second
    static constexpr float kCaidaNieve = 1.0f;
    static constexpr float kVaivenNieve = 0.5f;  // metres per second of sideways sway

    struct SParticula {
        C3DPoint vPos;
        float fFase = 0.0f;  // sway phase of a flake (radians)
    };

    // Fills the box around (0, 0, 0) with particles of a kind; false for an
    // unknown kind, a count outside 1..kParticulas or an empty box.
    bool Create(int tipo, const C3DBox& volumen, uint32_t semilla, int particulas = kParticulas);
    void Destroy();
    bool Creado() const { return !m_aParticulas.empty(); }
    // Moves the box's centre (the particles keep their place inside it).
    void PonCentro(const C3DPoint& c);
    // Advances the particles by `ms` milliseconds.
    void Paso(int ms);
    // The same, on a 3D device that the renderer passes and that is not used here.
    void Paso(void* dispositivo, int ms) { (void)dispositivo; Paso(ms); }

    int Tipo() const { return m_nTipo; }
    // The particles, placed relative to the box's centre.
    const std::vector<SParticula>& Particulas() const { return m_aParticulas; }
    C3DBox Volumen() const;
    // The next number of the effect's own generator (xorshift), for its places.
    uint32_t Siguiente() { return m_Azar.Siguiente(); }

private:
    float Uniforme(float a, float b) { return m_Azar.Uniforme(a, b); }

    int m_nTipo = 0;
    C3DBox m_Caja;     // relative to the centre
    C3DPoint m_vCentro;
    CAzarClima m_Azar;
    std::vector<SParticula> m_aParticulas;
};

// CGFX3DCharco: the puddles of a rainy match: flat patches of water lying on the ground of a
// rectangle, each spreading from nothing to its full size once the rain has fallen a while. Their
// places, sizes and headings come from the puddles' own generator, never from the game's.
class CGFX3DCharco {
public:
    static constexpr int kCharcos = 24;
    static constexpr int kMaxCharcos = 64;

    struct SCharco {
        float x = 0.0f, y = 0.0f;  // centre on the ground (metres)
        float fDiametro = 0.0f;    // full size (metres)
        float fRumbo = 0.0f;       // heading of the patch (radians)
        int nRetraso = 0;          // ms of rain before it starts to spread
    };

    // `tiempoMs`: the ms a puddle takes to spread to its full size (each starts within that time
    // of the rain's start); `diametroCm`: the largest puddle's size (the smallest is a quarter of
    // it); the rectangle (x0, y0)-(x1, y1) on the ground. False, and no puddles, for a time or size
    // of 0 or less, an empty rectangle or a count outside 1..kMaxCharcos.
    bool Create(int tiempoMs, int diametroCm, float x0, float y0, float x1, float y1, uint32_t semilla,
                int charcos = kCharcos);
    void Destroy();
    bool Creado() const { return !m_aCharcos.empty(); }
    // Advances the rain's time by `ms` milliseconds.
    void Paso(int ms);
    // The same, on a 3D device that the renderer passes and that is not used here.
    void Paso(void* dispositivo, int ms) { (void)dispositivo; Paso(ms); }

    const std::vector<SCharco>& Charcos() const { return m_aCharcos; }
    // Puddle i's size now (metres): 0 before it starts, its full size once spread.
    float Diametro(int i) const;
    int Tiempo() const { return m_nTiempo; }

private:
    int m_nTiempo = 0;          // ms to spread
    int64_t m_nTranscurrido = 0;  // ms of rain so far
    CAzarClima m_Azar;
    std::vector<SCharco> m_aCharcos;
};
