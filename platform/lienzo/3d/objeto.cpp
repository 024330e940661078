// The engine's 3D scene objects: the plain object and the moving object with its per-tick step.
#include "platform/lienzo/3d/objeto.h"

#include <cmath>

void CGFX3DMovingObject::ResetPosition() { m_vVel = C3DPoint(); }

bool CGFX3DMovingObject::CheckRec()
{
    bool arreglado = false;
    float* partes[6] = {&m_vPos.x, &m_vPos.y, &m_vPos.z, &m_vVel.x, &m_vVel.y, &m_vVel.z};
    for (float* p : partes)
        if (!std::isfinite(*p)) {
            *p = 0.0f;
            arreglado = true;
        }
    return arreglado;
}

void CGFX3DMovingObject::Move() { m_vPos += m_vVel; }
