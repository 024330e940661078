// The engine's 3D scene objects: the plain object and the moving object with its per-tick step.
#pragma once
#include <cstdint>

#include "platform/lienzo/3d/geometria.h"

class CGFX3DObject {
public:
    CGFX3DObject() = default;
    virtual ~CGFX3DObject() = default;

    // Slot 1. Drawing belongs to the renderer, which reads the object's state;
    // the object itself draws nothing.
    virtual void Draw() {}

    const C3DPoint& GetPosition() const { return m_vPos; }
    void SetPosition(const C3DPoint& p) { m_vPos = p; }
    bool GetHidden() const { return m_bOculto != 0; }
    void SetHidden(bool oculto) { m_bOculto = oculto ? 1 : 0; }

    C3DPoint m_vPos;        // position (metres)
    uint8_t m_bOculto = 0;  // hidden flag: a hidden object is not drawn
};

class CGFX3DMovingObject : public CGFX3DObject {
public:
    CGFX3DMovingObject() = default;

    // Slot 2: stops the object where it stands (velocity zero).
    virtual void ResetPosition();
    // Slot 3: checks the object's state record: a position or velocity part
    // that is not a finite number becomes 0. True when something was mended.
    virtual bool CheckRec();
    // Slot 4: the per-tick step: the position advances by the velocity.
    virtual void Move();

    const C3DPoint& GetVelocity() const { return m_vVel; }
    void SetVelocity(const C3DPoint& v) { m_vVel = v; }
    float GetAngle() const { return m_Angulo; }
    void SetAngle(float a) { m_Angulo = ANGLE::Normalizar(a); }

    C3DPoint m_vVel;  // velocity per tick (metres)
    ANGLE m_Angulo;   // heading
};
