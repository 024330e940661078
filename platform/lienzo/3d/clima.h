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
    uint32_t Siguiente();

private:
    float Uniforme(float a, float b);

    int m_nTipo = 0;
    C3DBox m_Caja;     // relative to the centre
    C3DPoint m_vCentro;
    uint32_t m_nEstado = 1;
    std::vector<SParticula> m_aParticulas;
};
