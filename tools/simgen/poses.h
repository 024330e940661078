// The pose vocabulary of the generated figures: body parameters, two-bone legs and arms, keyframes and mirroring.
#pragma once
#include <cmath>
#include <vector>

#include "platform/lienzo/3d/esqueleto.h"
#include "platform/lienzo/3d/geometria.h"

// One frame's body, in model space (cm, z up, facing -y before the yaw).
struct SParamPose {
    C3DPoint vPelvis{0.0f, 0.0f, CEsqHum::kAlturaPelvis};
    float fRumbo = 0.0f;     // yaw, radians, positive turns left (towards +x)
    float fInclina = 0.0f;   // whole-body lean forward (radians)
    float fLado = 0.0f;      // whole-body lean to the side (radians, positive towards +x)
    float fEspalda = 0.0f;   // spine bend forward
    // Ankles relative to the pelvis in the body's ground frame (yaw removed, tilt not).
    C3DPoint vPieA{-10.0f, 0.0f, -94.0f};
    C3DPoint vPieB{10.0f, 0.0f, -94.0f};
    float fPuntaA = 0.0f, fPuntaB = 0.0f;  // foot pitch (toes down positive)
    // Arms: forward raise, sideways raise, elbow bend (radians). Arm 1 is bones 6 to 9 (the -x side),
    // arm 2 bones 10 to 13 (the +x side, its hand holds the card and the flag).
    float fBrazo1 = 0.0f, fAbre1 = 0.15f, fCodo1 = 0.3f;
    float fBrazo2 = 0.0f, fAbre2 = 0.15f, fCodo2 = 0.3f;
};

// The rotations of the 22 bones for a parameter set (legs by two-bone inverse kinematics).
void PoseDesdeParam(const SParamPose& p, Quat* rot);
// Mirror image across the body's middle plane: sides, legs and arms swapped.
SParamPose EspejoParam(const SParamPose& p);
// The bone on the other side of the body (the same bone for the middle ones).
int HuesoEspejo(int hueso);
// Linear blend of two parameter sets (angles and points), t in 0..1.
SParamPose MezclaParam(const SParamPose& a, const SParamPose& b, float t);

// Keyframed parameters: keys at frames, eased in between.
class CClavesPose {
public:
    void Pon(float frame, const SParamPose& p) { m_aClaves.push_back({frame, p}); }
    SParamPose En(float frame) const;

private:
    struct SClave {
        float fFrame;
        SParamPose p;
    };
    std::vector<SClave> m_aClaves;  // in increasing frame order
};

// A direction on the ground at angle `a` from the facing (-y), positive towards +x.
inline C3DPoint DireccionSim(float a) { return C3DPoint(std::sin(a), -std::cos(a), 0.0f); }
