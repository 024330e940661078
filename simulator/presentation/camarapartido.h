// CCamaraPartido: the match camera, one view that follows the ball; and two small helpers the
// presentation shares.
#pragma once
#include <cstdint>

#include "platform/lienzo/3d/geometria.h"

class CSimulador;

class CCamaraPartido {
public:
    void Enlazar(CSimulador* sim) { m_pSim = sim; }
    // Back to the view of the whole pitch of those half extents.
    void Reiniciar(float mitadLargo, float mitadAncho);
    void LeerControles() {}
    // One update of `ms` milliseconds: the view eases towards the ball.
    void Actualizar(int ms);
    int TipoActual() const { return m_nTipo; }
    // A set-piece shot is playing (never with this one view).
    bool PlanoActivo() const { return false; }
    void GuardarAjustes() {}
    void RestaurarAjustes() {}

    C3DPoint m_vObjetivo;   // the point looked at
    C3DPoint m_vOjo;        // the eye
    int m_nTipo = 0;
    uint8_t m_bCorte = 0;   // camera-cut flag
    int m_nMsTotal = 0;     // milliseconds stepped

private:
    CSimulador* m_pSim = nullptr;
};

// A draw in a..b from the match's generator.
int AleatorioEntre(int a, int b);
