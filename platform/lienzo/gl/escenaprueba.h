// CEscenaPrueba3D: a hand-built match scene (stadium, figures, goals with nets, ball, overlays) for benchmarks and screenshots.
#pragma once
#include <vector>

#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/3d/mapa.h"
#include "platform/lienzo/3d/modelo.h"
#include "platform/lienzo/3d/texturas.h"

class CGFX3DDevice;

class CEscenaPrueba3D {
public:
    // Builds the scene: a stadium of about 8,000 triangles, 25 closed figures
    // of about 700 triangles, two goals with nets of 480 triangles and the ball.
    CEscenaPrueba3D();
    CEscenaPrueba3D(const CEscenaPrueba3D&) = delete;
    CEscenaPrueba3D& operator=(const CEscenaPrueba3D&) = delete;
    // Sets the device's light and texture filter mode (0..3) for the scene.
    void Prepara(CGFX3DDevice& d, int filtro = 3) const;
    // Draws one frame; `paso` sways the camera.
    void Dibuja(CGFX3DDevice& d, int paso);

private:
    CGFX3DTexture m_Cesped, m_Grada, m_Publico, m_Camiseta, m_Red, m_Balon;
    Bsp_Map m_Estadio;
    std::vector<CGFX3DMallaElastica> m_aFiguras;
    CGFX3DModelo m_Red1, m_Red2, m_Bola;
};
