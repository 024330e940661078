// The pose vocabulary: body parameters turned into bone rotations, legs by two-bone inverse kinematics.
#include "tools/simgen/poses.h"

#include <algorithm>
#include <cmath>

namespace {

// Keyed body parameters become bone rotations in two stages. CClavesPose::En finds the keys around
// a frame and blends them through MezclaParam; PoseDesdeParam then writes one rotation per bone,
// solving each leg from its ankle target. Blending parameters instead of rotations makes the
// ankles travel in straight lines within the body's frame. EspejoParam and HuesoEspejo mirror the
// two ends of that path, the parameters and the bone indices.
constexpr float kMusloPoses = 44.0f;  // hip to knee and knee to ankle of the reference figure

Quat QxPoses(float a) { return Quat::DesdeEje(C3DPoint(1, 0, 0), a); }
Quat QyPoses(float a) { return Quat::DesdeEje(C3DPoint(0, 1, 0), a); }
Quat QzPoses(float a) { return Quat::DesdeEje(C3DPoint(0, 0, 1), a); }

// The shortest rotation taking the unit vector a to the unit vector b.
Quat AlineaPoses(const C3DPoint& a, const C3DPoint& b)
{
    const C3DPoint eje(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    const float s = eje.Modulo();
    const float c = a.x * b.x + a.y * b.y + a.z * b.z;
    // Parallel vectors give no usable axis. Opposite ones get a half turn about x, which is valid
    // because the caller's a is straight down, perpendicular to x.
    if (s < 1e-6f)
        return c > 0 ? Quat() : QxPoses(3.14159265f);
    return Quat::DesdeEje(eje, std::atan2(s, c));
}

// Hip and knee rotations putting the ankle at `objetivo` (relative to the hip, in the pelvis frame).
void PiernaPoses(const C3DPoint& objetivo, Quat& cadera, Quat& rodilla)
{
    C3DPoint t = objetivo;
    float d = t.Modulo();
    if (d < 1e-3f) {
        t = C3DPoint(0, 0, -1);
        d = 1e-3f;
    }
    const C3DPoint dir = t / d;
    // The direction is already taken, so clamping changes only the reach. The default foot lies 88
    // below its hip and is cut to 87.5, which keeps the knee slightly bent, about 12 degrees.
    d = std::clamp(d, 12.0f, 2.0f * kMusloPoses - 0.5f);
    // Thigh and shin are equal, so hip, knee and ankle form an isosceles triangle: d = 44 gives
    // acos(0.5) = 60 degrees, the hip turns back by 60 and the knee bends by 120.
    const float alfa = std::acos(std::clamp(d / (2.0f * kMusloPoses), -1.0f, 1.0f));
    cadera = AlineaPoses(C3DPoint(0, 0, -1), dir) * QxPoses(-alfa);
    rodilla = QxPoses(2.0f * alfa);
}

float MezclaEscalarPoses(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

// Fills kNumHuesos entries of rot, so the caller must supply that many. vPelvis is not read here;
// only rotations come out.
void PoseDesdeParam(const SParamPose& p, Quat* rot)
{
    for (int i = 0; i < CEsqHum::kNumHuesos; ++i)
        rot[i] = Quat();
    const Quat inclina = QxPoses(p.fInclina) * QyPoses(p.fLado);
    rot[0] = QzPoses(p.fRumbo) * inclina;
    rot[1] = QxPoses(p.fEspalda * 0.5f);
    rot[2] = QxPoses(p.fEspalda * 0.5f);
    // Arms: upper arm then forearm.
    rot[7] = QyPoses(p.fAbre1) * QxPoses(-p.fBrazo1);
    rot[8] = QxPoses(-p.fCodo1);
    rot[11] = QyPoses(-p.fAbre2) * QxPoses(-p.fBrazo2);
    rot[12] = QxPoses(-p.fCodo2);
    // Legs: targets brought from the ground frame into the tilted pelvis frame.
    const Quat desinclina = inclina.Conjugado();
    const C3DPoint caderaA(-10, 0, -6), caderaB(10, 0, -6);
    Quat c, r;
    PiernaPoses(desinclina.Rota(p.vPieA) - caderaA, c, r);
    rot[14] = c;
    rot[15] = r;
    // Undoes hip, knee and body tilt, so the foot's pitch is measured against the ground however
    // the leg is bent.
    rot[17] = (c * r).Conjugado() * desinclina * QxPoses(p.fPuntaA);
    PiernaPoses(desinclina.Rota(p.vPieB) - caderaB, c, r);
    rot[18] = c;
    rot[19] = r;
    rot[21] = (c * r).Conjugado() * desinclina * QxPoses(p.fPuntaB);
    for (int i = 0; i < CEsqHum::kNumHuesos; ++i)
        rot[i].Normaliza();
}

SParamPose EspejoParam(const SParamPose& p)
{
    // Lean forward and spine bend survive the copy unchanged. The swaps below read from p, since m
    // is being overwritten. The fAbre angles keep their sign because PoseDesdeParam already
    // negates arm 2's.
    SParamPose m = p;
    m.vPelvis.x = -p.vPelvis.x;
    m.fRumbo = -p.fRumbo;
    m.fLado = -p.fLado;
    m.vPieA = C3DPoint(-p.vPieB.x, p.vPieB.y, p.vPieB.z);
    m.vPieB = C3DPoint(-p.vPieA.x, p.vPieA.y, p.vPieA.z);
    m.fPuntaA = p.fPuntaB;
    m.fPuntaB = p.fPuntaA;
    m.fBrazo1 = p.fBrazo2;
    m.fAbre1 = p.fAbre2;
    m.fCodo1 = p.fCodo2;
    m.fBrazo2 = p.fBrazo1;
    m.fAbre2 = p.fAbre1;
    m.fCodo2 = p.fCodo1;
    return m;
}

int HuesoEspejo(int hueso)
{
    if (hueso >= 6 && hueso <= 9)
        return hueso + 4;
    if (hueso >= 10 && hueso <= 13)
        return hueso - 4;
    if (hueso >= 14 && hueso <= 17)
        return hueso + 4;
    if (hueso >= 18 && hueso <= 21)
        return hueso - 4;
    return hueso;
}

SParamPose MezclaParam(const SParamPose& a, const SParamPose& b, float t)
{
    // Angles blend as plain numbers without wrapping: halfway between yaw 3.0 and -3.0 is 0, not a
    // half turn.
    SParamPose m;
    m.vPelvis = a.vPelvis + (b.vPelvis - a.vPelvis) * t;
    m.fRumbo = MezclaEscalarPoses(a.fRumbo, b.fRumbo, t);
    m.fInclina = MezclaEscalarPoses(a.fInclina, b.fInclina, t);
    m.fLado = MezclaEscalarPoses(a.fLado, b.fLado, t);
    m.fEspalda = MezclaEscalarPoses(a.fEspalda, b.fEspalda, t);
    m.vPieA = a.vPieA + (b.vPieA - a.vPieA) * t;
    m.vPieB = a.vPieB + (b.vPieB - a.vPieB) * t;
    m.fPuntaA = MezclaEscalarPoses(a.fPuntaA, b.fPuntaA, t);
    m.fPuntaB = MezclaEscalarPoses(a.fPuntaB, b.fPuntaB, t);
    m.fBrazo1 = MezclaEscalarPoses(a.fBrazo1, b.fBrazo1, t);
    m.fAbre1 = MezclaEscalarPoses(a.fAbre1, b.fAbre1, t);
    m.fCodo1 = MezclaEscalarPoses(a.fCodo1, b.fCodo1, t);
    m.fBrazo2 = MezclaEscalarPoses(a.fBrazo2, b.fBrazo2, t);
    m.fAbre2 = MezclaEscalarPoses(a.fAbre2, b.fAbre2, t);
    m.fCodo2 = MezclaEscalarPoses(a.fCodo2, b.fCodo2, t);
    return m;
}

SParamPose CClavesPose::En(float frame) const
{
    if (m_aClaves.empty())
        return SParamPose();
    if (frame <= m_aClaves.front().fFrame)
        return m_aClaves.front().p;
    for (std::size_t i = 1; i < m_aClaves.size(); ++i) {
        const SClave& a = m_aClaves[i - 1];
        const SClave& b = m_aClaves[i];
        // Keys must have been added in frame order. If two share a frame, that frame yields the
        // earlier key and anything later starts from the second, which makes a jump.
        if (frame <= b.fFrame) {
            const float t = b.fFrame > a.fFrame ? (frame - a.fFrame) / (b.fFrame - a.fFrame) : 1.0f;
            // Smoothstep has zero slope at both keys, so motion eases in and out: t = 0.25 becomes
            // 0.0625 * 2.5 = 0.156.
            return MezclaParam(a.p, b.p, t * t * (3.0f - 2.0f * t));
        }
    }
    return m_aClaves.back().p;
}
