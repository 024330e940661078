// The animation records of the catalogue, family by family: templates of keyframed poses with their contact windows and hooks.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "platform/lienzo/3d/contenedor.h"
#include "platform/lienzo/3d/esqueleto.h"
#include "platform/lienzo/3d/malla.h"
#include "platform/win/rutas.h"
#include "tools/simgen/catalogo.h"
#include "tools/simgen/poses.h"
#include "tools/simgen/simgen.h"

namespace {

constexpr float kPiAnim = 3.14159265f;
constexpr float kRadioBalonAnim = 11.0f;  // cm

// Run speed of a pace, cm per frame.
float VelocidadRitmoAnim(int ritmo)
{
    switch (ritmo) {
    case 1: return 2.2f;
    case 2: return 3.2f;
    case 3: return 4.5f;
    case 5: return 5.2f;
    default: return 0.0f;
    }
}

// A gait record's step cycle (kinds 0 and 1), by pace. One frame is a tick for the walk and the
// jog; the running records (pace 3 and 5) advance as many frames a tick as the player's speed asks
// (four at a run, five and six by turns at a sprint), so their frames are short and their cycles long.
// Ground speeds, with the displacement scale: walk 1.7 m/s, jog 3.55 m/s, run 5.5 m/s at four frames
// a tick and 8.3 m/s at six (a sprint: once the frame counter is odd it stays on six). The sprint's
// record keeps the run's frame length, which sets how many frames a tick the player's speed asks.
struct SMarchaAnim {
    float fVelocidad;  // cm per frame
    int nFrames;       // one cycle, two steps
    float fApoyo;      // part of the cycle each foot is down
    float fPelvis, fAlzado, fBrazos, fInclina;
};

SMarchaAnim MarchaAnim(int ritmo)
{
    switch (ritmo) {
    case 1: return {5.2f, 33, 0.6f, 95.0f, 9.0f, 0.3f, 0.02f};     // walk: 1.7 m a cycle
    case 2: return {11.0f, 21, 0.4f, 93.0f, 16.0f, 0.5f, 0.06f};   // jog: 2.3 m a cycle of 0.7 s
    case 3: return {4.3f, 84, 0.36f, 91.0f, 22.0f, 0.65f, 0.12f};  // run: 3.9 m a cycle
    default: return {4.3f, 96, 0.34f, 90.0f, 25.0f, 0.7f, 0.15f};  // sprint: 4.4 m a cycle
    }
}

// A small seeded generator (the same seed, the same data).
class CAzarAnim {
public:
    explicit CAzarAnim(uint32_t s) : m_n(s * 2654435761u + 0x9E3779B9u) {}
    float Uniforme()
    {
        m_n ^= m_n << 13;
        m_n ^= m_n >> 17;
        m_n ^= m_n << 5;
        return static_cast<float>(m_n & 0xFFFFFF) / 16777216.0f;
    }
    float Entre(float a, float b) { return a + (b - a) * Uniforme(); }

private:
    uint32_t m_n;
};

// A clip being built: its frames' parameters (pelvis x, y set from the travel), travel, window and ball vector.
struct SClipAnim {
    std::vector<SParamPose> aFrames;
    C3DPoint vVel;  // cm per frame on the ground
    int nPrimero = -1, nUltimo = -1, nHueso = 0;
    C3DPoint vDesp;   // ball centre from the contact bone
    C3DPoint vBalon;  // metres per tick
    // When set, the travel (and for hands and head the height) is fitted so that the hook of frame
    // nFrameObjetivo lands on vObjetivo (cm, from the clip's start).
    int nFrameObjetivo = -1;
    C3DPoint vObjetivo;
    bool bAjustaAltura = false;
};

// The position in a group: records of one kind and pace, in catalogue order.
struct SGrupoAnim {
    int nIndice = 0;  // this record's place in its group
    int nNum = 1;     // records in the group
};

SGrupoAnim GrupoAnim(int registro, bool porRitmo)
{
    const CAnimacionCatalogo& r = g_aCatalogoAnimaciones[registro];
    SGrupoAnim g;
    g.nNum = 0;
    for (const CAnimacionCatalogo& o : g_aCatalogoAnimaciones) {
        if (o.nTipo != r.nTipo || (porRitmo && o.nRitmo != r.nRitmo))
            continue;
        if (o.nIndice < registro)
            ++g.nIndice;
        ++g.nNum;
    }
    return g;
}

// Ankle of a foot standing on the ground, relative to a pelvis at height z.
C3DPoint PieSueloAnim(float x, float y, float zPelvis, float alto = 0.0f) { return C3DPoint(x, y, 6.0f + alto - zPelvis); }

// ---- locomotion ---------------------------------------------------------------------------

// Every player moves as a 190 cm figure: the game scales each animation's displacement by 204 / 190.
// A planted foot must go back under the body at that scaled speed, or it slides over the ground.
constexpr float kEscalaDesplazamientoAnim = 204.0f / 190.0f;

// A looping step cycle of n frames travelling at v cm per frame in direction `dir`; each foot stays
// on the ground for the fraction `apoyo` of the cycle (0: by the speed).
void CicloAnim(SClipAnim& c, int n, float v, float dir, float zPelvis, float alzado, float brazos, float inclina,
               float fase = 0.0f, float apoyo = 0.0f)
{
    const C3DPoint d = DireccionSim(dir);
    c.vVel = d * v;
    if (apoyo <= 0.0f)
        apoyo = v > 3.5f ? 0.36f : 0.5f;
    const float paso = v * kEscalaDesplazamientoAnim * static_cast<float>(n) * apoyo;
    for (int f = 0; f < n; ++f) {
        SParamPose p;
        const float fi = static_cast<float>(f) / static_cast<float>(n) + fase;
        // The pelvis is highest at each foot's mid-stance, where the foot presses flat: each foot's lowest
        // frame (relative to the pelvis) falls there, half a cycle from the other's.
        p.vPelvis.z = zPelvis + 1.5f * std::cos(4.0f * kPiAnim * (fi - apoyo * 0.5f));
        p.fInclina = inclina;
        for (int pie = 0; pie < 2; ++pie) {
            float ph = fi + 0.5f * pie;
            ph -= std::floor(ph);
            float a, z = 0.0f;
            if (ph < apoyo) {
                a = paso * 0.5f - paso * (ph / apoyo);
                z = -0.8f * std::sin(kPiAnim * ph / apoyo);
            } else {
                const float u = (ph - apoyo) / (1.0f - apoyo);
                a = -paso * 0.5f + paso * (0.5f - 0.5f * std::cos(kPiAnim * u));
                z = alzado * std::sin(kPiAnim * u);
            }
            const float x = pie == 0 ? -10.0f : 10.0f;
            const C3DPoint t = PieSueloAnim(x + d.x * a, d.y * a, p.vPelvis.z, z);
            (pie == 0 ? p.vPieA : p.vPieB) = t;
        }
        const float s = std::sin(2.0f * kPiAnim * fi);
        p.fBrazo1 = brazos * s;
        p.fBrazo2 = -brazos * s;
        p.fCodo1 = p.fCodo2 = 0.3f + brazos;
        c.aFrames.push_back(p);
    }
}

// Standing, breathing; arms and body from `base`.
void ParadoAnim(SClipAnim& c, int n, const SParamPose& base, float oscila)
{
    c.vVel = C3DPoint();
    for (int f = 0; f < n; ++f) {
        SParamPose p = base;
        const float s = std::sin(2.0f * kPiAnim * static_cast<float>(f) / static_cast<float>(n));
        p.vPelvis.z = base.vPelvis.z + 0.8f * s;
        p.vPieA = PieSueloAnim(base.vPieA.x, base.vPieA.y, p.vPelvis.z);
        p.vPieB = PieSueloAnim(base.vPieB.x, base.vPieB.y, p.vPelvis.z);
        p.fBrazo1 += oscila * s;
        p.fBrazo2 -= oscila * s;
        c.aFrames.push_back(p);
    }
}

SParamPose DePieAnim(float zPelvis = 97.0f)
{
    SParamPose p;
    p.vPelvis.z = zPelvis;
    p.vPieA = PieSueloAnim(-12.0f, 0.0f, zPelvis);
    p.vPieB = PieSueloAnim(12.0f, 0.0f, zPelvis);
    return p;
}

// A turn: the yaw reaches `angulo` by frame 9 while the feet step.
void GiroAnim(SClipAnim& c, float angulo, float v, bool pieB)
{
    SClipAnim ciclo;
    CicloAnim(ciclo, 16, std::max(v * 0.3f, 1.2f), 0.0f, 94.0f, 8.0f, 0.3f, 0.1f, pieB ? 0.5f : 0.0f);
    c.vVel = DireccionSim(angulo * 0.5f) * (v * 0.3f);
    for (int f = 0; f < 16; ++f) {
        SParamPose p = ciclo.aFrames[static_cast<std::size_t>(f)];
        const float t = std::min(1.0f, static_cast<float>(f) / 9.0f);
        p.fRumbo = angulo * t * t * (3.0f - 2.0f * t);
        c.aFrames.push_back(p);
    }
}

// ---- ball work ----------------------------------------------------------------------------

// Parameters of a foot contact: the ankle of foot A at a frame, world target of the ball's centre given.
// The toe is 14 cm ahead of the ankle and 6 cm lower; the ball's centre is `desp` from the toe.
C3DPoint AnkleParaBalonAnim(const C3DPoint& balonMundo, const C3DPoint& pelvisMundo, const C3DPoint& desp)
{
    const C3DPoint punta = balonMundo - desp;
    const C3DPoint tobillo = punta + C3DPoint(0.0f, 14.0f, 6.0f);
    return tobillo - pelvisMundo;
}

// A strike with foot A in direction `dir` (from the facing), travelling at v; the window ends 3 frames after contact.
void GolpeoAnim(SClipAnim& c, float dir, float v, int carrera, float potencia, float elevacion)
{
    const float zp = 87.0f;
    const int contacto = carrera + 4;
    const int n = contacto + 4;
    c.vVel = C3DPoint(0.0f, -v, 0.0f);
    const C3DPoint d = DireccionSim(dir);
    c.vDesp = d * kRadioBalonAnim + C3DPoint(0.0f, 0.0f, kRadioBalonAnim);
    CClavesPose k;
    SParamPose base = DePieAnim(zp);
    base.fInclina = 0.08f;
    k.Pon(0, base);
    SParamPose atras = base;
    atras.vPieA = C3DPoint(-14.0f, 30.0f, -62.0f);
    atras.vPieB = PieSueloAnim(14.0f, -6.0f, zp);
    atras.fBrazo1 = 0.6f;
    atras.fBrazo2 = -0.5f;
    atras.fAbre2 = 0.7f;
    k.Pon(static_cast<float>(contacto - 3), atras);
    // From the contact on, the ball's centre moves 7 cm a frame along the kick in the world.
    // Kicks behind the body meet the ball closer, within the leg's reach.
    const C3DPoint bola0 = d * (6.0f + 8.0f * std::cos(dir)) + C3DPoint(-10.0f, -4.0f, kRadioBalonAnim);
    for (int j = 0; j <= 3; ++j) {
        const float f = static_cast<float>(contacto + j);
        const C3DPoint pelvis(0.0f, -v * f, zp);
        const C3DPoint bola = C3DPoint(0.0f, -v * f, 0.0f) + bola0 + d * (7.0f * static_cast<float>(j)) + C3DPoint(0, 0, 0.6f * j);
        SParamPose p = atras;
        p.vPieA = AnkleParaBalonAnim(bola, pelvis, c.vDesp);
        p.fBrazo1 = -0.3f;
        p.fBrazo2 = 0.4f;
        k.Pon(f, p);
    }
    c.nPrimero = contacto - 2;
    c.nUltimo = contacto + 3;
    c.nHueso = 16;
    c.vBalon = d * potencia + C3DPoint(0.0f, 0.0f, elevacion);
    for (int f = 0; f < n; ++f) {
        SParamPose p = k.En(static_cast<float>(f));
        if (f < contacto - 3) {
            // The run-up's stance foot stays on the ground.
            p.vPieB = PieSueloAnim(12.0f, 0.0f, p.vPelvis.z);
        }
        c.aFrames.push_back(p);
    }
}

// A contact with a ball in flight: the ball's centre reaches `objetivo` (world cm, from the clip's start) at
// frame `contacto`, the contact bone moving `recoge` cm with the ball over the frame before, then `salida`
// over the frames after (a kick). Foot contacts (hueso 16) use the leg; head contacts (5) a jump; hands (9) a reach.
void ContactoAnim(SClipAnim& c, int hueso, int contacto, int ultimo, int n, const C3DPoint& objetivo, float v,
                  const C3DPoint& recoge, const C3DPoint& salida)
{
    c.vVel = C3DPoint(0.0f, -v, 0.0f);
    c.nHueso = hueso;
    CClavesPose k;
    const float zBase = 92.0f;
    SParamPose base = DePieAnim(zBase);
    k.Pon(0, base);
    auto pelvisEn = [&](int f, float z) { return C3DPoint(0.0f, -v * static_cast<float>(f), z); };
    for (int f = std::max(0, contacto - 1); f <= ultimo; ++f) {
        const int j = f - contacto;
        C3DPoint bola = objetivo + (j < 0 ? recoge * static_cast<float>(j) : salida * static_cast<float>(j));
        SParamPose p = base;
        if (hueso == 16) {
            c.vDesp = C3DPoint(0.0f, -4.0f, kRadioBalonAnim);
            const float z = std::clamp(bola.z + 80.0f, 70.0f, 96.0f);
            p.vPelvis.z = z;
            p.fLado = std::clamp((bola.x + 10.0f) / 150.0f, -0.5f, 0.5f);
            p.vPieA = AnkleParaBalonAnim(bola, pelvisEn(f, z), c.vDesp);
            p.vPieB = PieSueloAnim(14.0f, 0.0f, z);
            p.fBrazo1 = 0.2f;
            p.fAbre1 = 0.6f;
            p.fAbre2 = 0.6f;
        } else if (hueso == 5) {
            // Head: the neck top (bone 5) sits 67 cm above the pelvis; the ball is 20 cm ahead and 8 up.
            c.vDesp = C3DPoint(0.0f, -20.0f, 8.0f);
            const C3DPoint cabeza = bola - c.vDesp;
            const float z = std::max(zBase, cabeza.z - 64.0f);
            p.vPelvis.z = z;
            p.fInclina = std::clamp((cabeza.y - (-v * f)) / -150.0f, -0.3f, 0.3f);
            p.fLado = std::clamp(cabeza.x / 60.0f, -0.6f, 0.6f);
            p.vPieA = PieSueloAnim(-12.0f, 4.0f, z, std::max(0.0f, z - 96.0f));
            p.vPieB = PieSueloAnim(12.0f, 4.0f, z, std::max(0.0f, z - 96.0f));
            p.fBrazo1 = p.fBrazo2 = 0.5f;
            p.fAbre1 = p.fAbre2 = 0.8f;
        } else {
            // Hands: a reach or a dive towards the ball; arms raised towards it.
            c.vDesp = C3DPoint(0.0f, -6.0f, 0.0f);
            const float lateral = bola.x;
            const float alto = bola.z;
            p.vPelvis.z = std::clamp(alto * 0.6f + 40.0f, 40.0f, 130.0f);
            p.fLado = std::clamp(lateral / 120.0f, -1.2f, 1.2f);
            const float brazo = std::clamp(kPiAnim * 0.5f + (alto - p.vPelvis.z - 40.0f) / 60.0f, 0.4f, 2.9f);
            p.fBrazo1 = p.fBrazo2 = brazo;
            p.fAbre1 = std::clamp(-lateral / 80.0f, -1.2f, 1.2f) + 0.1f;
            p.fAbre2 = std::clamp(lateral / 80.0f, -1.2f, 1.2f) + 0.1f;
            p.fCodo1 = p.fCodo2 = 0.1f;
            p.vPieA = PieSueloAnim(-14.0f, 0.0f, p.vPelvis.z, std::max(0.0f, p.vPelvis.z - 96.0f));
            p.vPieB = PieSueloAnim(14.0f, 0.0f, p.vPelvis.z, std::max(0.0f, p.vPelvis.z - 96.0f));
        }
        k.Pon(static_cast<float>(f), p);
    }
    k.Pon(static_cast<float>(n - 1), base);
    c.nPrimero = std::max(0, contacto - 1);
    c.nUltimo = ultimo;
    c.nFrameObjetivo = contacto;
    c.vObjetivo = objetivo;
    c.bAjustaAltura = hueso != 16;
    for (int f = 0; f < n; ++f)
        c.aFrames.push_back(k.En(static_cast<float>(f)));
}

// Hands holding the ball before the chest (the keeper, a throw-in), over the whole clip.
void ManosConBalonAnim(SClipAnim& c, float alzado)
{
    for (SParamPose& p : c.aFrames) {
        p.fBrazo1 = p.fBrazo2 = 1.2f + alzado;
        p.fAbre1 = p.fAbre2 = -0.25f;
        p.fCodo1 = p.fCodo2 = 0.9f;
    }
    c.nPrimero = 0;
    c.nUltimo = static_cast<int>(c.aFrames.size()) - 1;
    c.nHueso = 13;
    c.vDesp = C3DPoint(-9.0f, -8.0f, 2.0f);
}

// The hook of bone `hueso` moved by `desp` for one pose, from the ground point under its pelvis (cm).
C3DPoint GanchoPoseAnim(const SParamPose& p, int hueso, const C3DPoint& desp)
{
    static CEsqHum s_Esq;
    if (!s_Esq.Creado())
        EsqueletoSimgen(s_Esq);
    Quat rot[CEsqHum::kNumHuesos];
    PoseDesdeParam(p, rot);
    CAnimacion una;
    const C3DPoint cero;
    una.CreateDesdeDatos(1, CEsqHum::kNumHuesos, &cero, rot, -1, -1, nullptr);
    return s_Esq.PuntoRelativoPelvis(una, 0, hueso) + desp + C3DPoint(0.0f, 0.0f, p.vPelvis.z);
}

// The keeper's pick-up: where his hands meet the ball, its centre on the ground just before his
// feet (cm, from the ground point under his pelvis), where a ball he has stopped lies; the frames
// they reach it, hold it there and have it up before his chest; the clip's length.
const C3DPoint kBalonRecogidaAnim(0.0f, -32.0f, kRadioBalonAnim);
constexpr int kFrameRecogidaAnim = 7, kFrameAlzaRecogidaAnim = 9, kFrameSujetaRecogidaAnim = 21;
constexpr int kFramesRecogidaAnim = 30;

// The pose near `base` (its pelvis height, lean and arm raise moved by up to `pasos` steps each)
// whose hook lies nearest `objetivo`; the feet stay where they stand.
SParamPose PoseConGanchoAnim(const SParamPose& base, const C3DPoint& objetivo, int hueso, const C3DPoint& desp,
                             int pasos, float pasoZ, float pasoAngulo)
{
    SParamPose mejor = base;
    float dMejor = GanchoPoseAnim(base, hueso, desp).Distancia(objetivo);
    for (int iz = -pasos; iz <= pasos; ++iz) {
        for (int ii = -pasos; ii <= pasos; ++ii) {
            for (int ib = -pasos; ib <= pasos; ++ib) {
                SParamPose p = base;
                p.vPelvis.z = base.vPelvis.z + pasoZ * static_cast<float>(iz);
                p.vPieA.z = base.vPieA.z - pasoZ * static_cast<float>(iz);
                p.vPieB.z = base.vPieB.z - pasoZ * static_cast<float>(iz);
                p.fInclina = base.fInclina + pasoAngulo * static_cast<float>(ii);
                p.fBrazo1 = p.fBrazo2 = base.fBrazo1 + pasoAngulo * static_cast<float>(ib);
                const float d = GanchoPoseAnim(p, hueso, desp).Distancia(objetivo);
                if (d < dMejor) {
                    dMejor = d;
                    mejor = p;
                }
            }
        }
    }
    return mejor;
}

// The keeper bends, knees and back, his hands going down either side of a ball at his feet, then
// straightens with it before his chest. The window runs from the frame before the hands meet it to
// the end, the hook the holding hand's, as in the standing holds: the ball goes on where the record
// that follows has it. From the frame before they meet it the hands go only forward and up, a
// straight way from the ball to the hold, each frame's pose found near the one before.
void RecogidaPorteroAnim(SClipAnim& c)
{
    const C3DPoint desp(-9.0f, -8.0f, 2.0f);
    constexpr int kHueso = 13;
    static std::vector<SParamPose> s_Frames;
    if (s_Frames.empty()) {
        const SParamPose de = DePieAnim(96.0f);
        SParamPose sujeta = de;
        sujeta.fBrazo1 = sujeta.fBrazo2 = 1.2f;
        sujeta.fAbre1 = sujeta.fAbre2 = -0.25f;
        sujeta.fCodo1 = sujeta.fCodo2 = 0.9f;
        SParamPose agachado = de;
        agachado.vPelvis.z = 70.0f;
        agachado.vPieA = PieSueloAnim(-15.0f, 6.0f, 70.0f);
        agachado.vPieB = PieSueloAnim(15.0f, 6.0f, 70.0f);
        agachado.fInclina = 0.8f;
        agachado.fEspalda = 0.3f;
        agachado.fBrazo1 = agachado.fBrazo2 = 0.8f;
        agachado.fAbre1 = agachado.fAbre2 = -0.2f;
        agachado.fCodo1 = agachado.fCodo2 = 0.25f;
        agachado = PoseConGanchoAnim(agachado, kBalonRecogidaAnim, kHueso, desp, 14, 1.0f, 0.04f);
        const C3DPoint alto = GanchoPoseAnim(sujeta, kHueso, desp);
        // The hook's way: down onto the ball, a little forward with it, then straight up to the hold.
        const C3DPoint llega = kBalonRecogidaAnim + C3DPoint(0.0f, 2.0f, 4.0f);
        const C3DPoint alza = kBalonRecogidaAnim + C3DPoint(0.0f, -2.0f, 0.0f);
        std::vector<SParamPose> f(static_cast<std::size_t>(kFramesRecogidaAnim), sujeta);
        SParamPose previa = agachado;
        for (int k = kFrameRecogidaAnim - 1; k < kFrameSujetaRecogidaAnim; ++k) {
            C3DPoint objetivo;
            SParamPose base = previa;
            if (k <= kFrameAlzaRecogidaAnim) {
                const float t = static_cast<float>(k - kFrameRecogidaAnim + 1) /
                                static_cast<float>(kFrameAlzaRecogidaAnim - kFrameRecogidaAnim + 1);
                objetivo = llega + (alza - llega) * t;
            } else {
                const float t = static_cast<float>(k - kFrameAlzaRecogidaAnim) /
                                static_cast<float>(kFrameSujetaRecogidaAnim - kFrameAlzaRecogidaAnim);
                const float e = t;
                objetivo = alza + (alto - alza) * e;
                // Knees, back and elbows straighten as the hands come up; the search keeps the hook
                // on its way.
                const SParamPose m = MezclaParam(agachado, sujeta, e);
                base.fEspalda = m.fEspalda;
                base.fAbre1 = m.fAbre1;
                base.fAbre2 = m.fAbre2;
                base.fCodo1 = m.fCodo1;
                base.fCodo2 = m.fCodo2;
                base.vPieA.x = m.vPieA.x;
                base.vPieA.y = m.vPieA.y;
                base.vPieB.x = m.vPieB.x;
                base.vPieB.y = m.vPieB.y;
            }
            previa = PoseConGanchoAnim(base, objetivo, kHueso, desp, 10, 1.0f, 0.03f);
            f[static_cast<std::size_t>(k)] = previa;
        }
        // Into the bend from standing.
        const SParamPose& primera = f[static_cast<std::size_t>(kFrameRecogidaAnim - 1)];
        for (int k = 0; k < kFrameRecogidaAnim - 1; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(kFrameRecogidaAnim - 1);
            f[static_cast<std::size_t>(k)] = MezclaParam(de, primera, t * t * (3.0f - 2.0f * t));
        }
        s_Frames = f;
    }
    c.vVel = C3DPoint();
    c.aFrames = s_Frames;
    c.nPrimero = kFrameRecogidaAnim - 1;
    c.nUltimo = kFramesRecogidaAnim - 1;
    c.nHueso = kHueso;
    c.vDesp = desp;
}

// A sequence of poses, one key each `paso` frames.
void SecuenciaAnim(SClipAnim& c, const std::vector<SParamPose>& poses, int paso)
{
    CClavesPose k;
    for (std::size_t i = 0; i < poses.size(); ++i)
        k.Pon(static_cast<float>(i * paso), poses[i]);
    const int n = static_cast<int>((poses.size() - 1) * paso) + 1;
    for (int f = 0; f < n; ++f)
        c.aFrames.push_back(k.En(static_cast<float>(f)));
}

SParamPose TumbadoAnim(bool bocaArriba)
{
    SParamPose p;
    p.vPelvis.z = 14.0f;
    p.fInclina = bocaArriba ? -kPiAnim * 0.5f : kPiAnim * 0.5f;
    p.vPieA = C3DPoint(-14.0f, bocaArriba ? -88.0f : 88.0f, -6.0f);
    p.vPieB = C3DPoint(14.0f, bocaArriba ? -88.0f : 88.0f, -6.0f);
    p.fBrazo1 = p.fBrazo2 = 0.4f;
    p.fAbre1 = p.fAbre2 = 0.9f;
    return p;
}

SParamPose RodillasAnim()
{
    SParamPose p;
    p.vPelvis.z = 52.0f;
    p.vPieA = C3DPoint(-12.0f, 44.0f, -46.0f);
    p.vPieB = C3DPoint(12.0f, 44.0f, -46.0f);
    return p;
}

// ---- the families ----------------------------------------------------------------------------

// Whether a kind's records carry a contact window.
bool TipoConVentanaAnim(int tipo)
{
    switch (tipo) {
    case 1: case 6: case 8: case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18:
    case 19: case 20: case 21: case 22: case 32: case 41: case 42: case 45: case 52: case 55: case 56: case 57:
    case 58: case 65: case 66: case 67: case 68: case 69:
        return true;
    default:
        return false;
    }
}

// The side steps' speed (cm a frame).
constexpr float kLateralAnim = 7.0f;

// Builds the clip of a record for foot A; `espejo` is set when the record's foot is B.
void FamiliaAnim(const CAnimacionCatalogo& r, uint32_t semilla, SClipAnim& c, bool& espejo)
{
    CAzarAnim azar(semilla * 977u + static_cast<uint32_t>(r.nIndice));
    const float v = VelocidadRitmoAnim(r.nRitmo);
    const float giro = r.fGiroGrados * kPiAnim / 180.0f;
    espejo = r.nPies == 1;
    const SGrupoAnim g = GrupoAnim(r.nIndice, true);
    const SGrupoAnim gt = GrupoAnim(r.nIndice, false);
    switch (r.nTipo) {
    case 0:
    case 1: {  // the gaits, with the ball or not
        espejo = false;
        const SMarchaAnim m = MarchaAnim(r.nRitmo);
        CicloAnim(c, m.nFrames, m.fVelocidad, 0.0f, m.fPelvis, m.fAlzado, m.fBrazos, m.fInclina, 0.0f, m.fApoyo);
        c.nPrimero = 0;
        c.nUltimo = m.nFrames - 1;
        c.nHueso = 16;
        c.vDesp = C3DPoint(0.0f, -12.0f, 12.0f);
        break;
    }
    case 2: case 3: case 4: {  // side steps to the left (2) and right (3), backward steps (4)
        // The steering faces the ball while these carry the body: a goalkeeper shuffles across his
        // goal at the fastest side step, about 2.3 m/s, and backs off at up to 2 m/s.
        espejo = false;
        const float vel = r.nTipo == 4 ? v * 1.2f : kLateralAnim;
        const float dir = r.nTipo == 4 ? kPiAnim : (r.nTipo == 2 ? kPiAnim * 0.5f : -kPiAnim * 0.5f);
        const int n = std::max(16, static_cast<int>(std::lround(60.0f / std::max(vel, 1.0f))));
        CicloAnim(c, n, vel, dir, 94.0f, 8.0f, 0.2f, -0.02f);
        break;
    }
    case 5: case 64: case 6: case 35: case 63: case 40: {  // standing, waiting, keeper's stance
        espejo = false;
        SParamPose b = DePieAnim(r.nTipo == 35 ? 82.0f : 97.0f);
        if (r.nTipo == 35) {
            b.vPieA = PieSueloAnim(-24.0f, 0.0f, 82.0f);
            b.vPieB = PieSueloAnim(24.0f, 0.0f, 82.0f);
            b.fInclina = 0.25f;
            b.fBrazo1 = b.fBrazo2 = 0.7f;
            b.fAbre1 = b.fAbre2 = 0.5f;
        } else {
            b.fBrazo1 = azar.Entre(-0.1f, 0.2f);
            b.fBrazo2 = azar.Entre(-0.1f, 0.2f);
            if (r.nTipo == 40 || r.nTipo == 63) {
                b.fBrazo1 = azar.Entre(0.5f, 2.6f);
                b.fAbre1 = azar.Entre(0.1f, 1.4f);
                b.fEspalda = azar.Entre(-0.1f, 0.4f);
            }
        }
        ParadoAnim(c, 24 + 6 * (gt.nIndice % 3), b, r.nTipo == 40 ? 0.6f : 0.05f);
        if (r.nTipo == 6) {
            c.nPrimero = 0;
            c.nUltimo = static_cast<int>(c.aFrames.size()) - 1;
            c.nHueso = 16;
            c.vDesp = C3DPoint(0.0f, -12.0f, 12.0f);
        }
        break;
    }
    case 7: case 8: case 9: case 52: {  // turns, with the ball, into a movement, with the ball in the hands
        espejo = false;
        GiroAnim(c, giro, std::max(v, 1.0f), r.nPies == 1);
        if (r.nTipo == 8) {
            c.nPrimero = 0;
            c.nUltimo = 15;
            c.nHueso = 16;
            c.vDesp = C3DPoint(0.0f, -12.0f, 12.0f);
        }
        if (r.nTipo == 52)
            ManosConBalonAnim(c, 0.0f);
        break;
    }
    case 55: case 57: {  // the keeper holding the ball
        espejo = false;
        ParadoAnim(c, 24, DePieAnim(96.0f), 0.0f);
        ManosConBalonAnim(c, 0.0f);
        break;
    }
    case 58: {  // the keeper picking up the ball at his feet
        espejo = false;
        RecogidaPorteroAnim(c);
        break;
    }
    case 67: {  // a throw-in taker getting the ball ready, looking for a team-mate: 2 to 4 s
        espejo = false;
        ParadoAnim(c, 60 + 30 * (gt.nIndice % 3), DePieAnim(96.0f), 0.0f);
        ManosConBalonAnim(c, 0.0f);
        break;
    }
    case 56: {
        espejo = false;
        CicloAnim(c, std::max(16, static_cast<int>(std::lround(70.0f / v))), v, 0.0f, 95.0f, 8.0f, 0.0f, 0.02f);
        ManosConBalonAnim(c, 0.0f);
        break;
    }
    case 66: case 69: {  // a throw-in taker holding the ball over the head
        espejo = false;
        ParadoAnim(c, 20, DePieAnim(97.0f), 0.0f);
        ManosConBalonAnim(c, 1.6f);
        break;
    }
    case 65: case 68: {  // picking the ball up from the ground
        espejo = false;
        SParamPose de = DePieAnim(97.0f), agachado = RodillasAnim();
        agachado.vPelvis.z = 70.0f;
        agachado.vPieA = PieSueloAnim(-14.0f, 10.0f, 70.0f);
        agachado.vPieB = PieSueloAnim(14.0f, 10.0f, 70.0f);
        agachado.fInclina = 0.7f;
        agachado.fBrazo1 = agachado.fBrazo2 = 0.9f;
        agachado.fAbre1 = agachado.fAbre2 = -0.25f;
        SecuenciaAnim(c, {de, agachado, agachado, de}, 6);
        ManosConBalonAnim(c, 0.0f);
        for (std::size_t f = 0; f < c.aFrames.size(); ++f)
            c.aFrames[f].fBrazo1 = c.aFrames[f].fBrazo2 = f < 10 ? 0.9f : 1.2f;
        c.nPrimero = 6;
        break;
    }
    case 11: case 13: case 32: case 41: case 42: case 10: case 17: {  // strikes
        // Directions spread over the whole turn within a pace (kinds 11 and 13), ahead for the set pieces.
        float dir = 0.0f;
        if (r.nTipo == 11 || r.nTipo == 13)
            dir = -kPiAnim + static_cast<float>(g.nIndice) * 2.0f * kPiAnim / static_cast<float>(g.nNum);
        else
            dir = (static_cast<float>(g.nIndice) - 0.5f * (g.nNum - 1)) * 0.3f;
        if (espejo)
            dir = -dir;
        const bool largo = r.nTipo == 41 || r.nTipo == 42 || r.nTipo == 10 || r.nTipo == 17;
        const float potencia = (largo ? 0.9f : 0.45f) + 0.05f * r.nRitmo;
        // A shot (kind 13) has a run-up a frame shorter than a pass of its pace: struck a frame
        // sooner, the shooter carries the ball less far towards the goal before he kicks it.
        const int carrera = 3 + r.nRitmo / 2 - (r.nTipo == 13 ? 1 : 0);
        GolpeoAnim(c, dir, v * 0.5f, carrera, potencia, largo ? 0.35f : 0.05f);
        // A kind-11 strike at a sprint has its window from the frame of its kick from the feet
        // (the others from the frame before it). The search for a ball in flight looks only within
        // the kind's latest first contact frame + 1 ticks of the ball and wants a record whose last
        // contact frame is a tick beyond it: so that first contact frame comes as late as the
        // standing records' meeting of a ball in flight.
        if (r.nTipo == 11 && r.nRitmo >= 5)
            ++c.nPrimero;
        break;
    }
    case 18: case 45: {  // the keeper's throw and the throw-in: the hands release the ball overhead
        espejo = false;
        SParamPose atras = DePieAnim(96.0f), delante = DePieAnim(96.0f);
        atras.fBrazo1 = atras.fBrazo2 = 2.9f;
        atras.fAbre1 = atras.fAbre2 = -0.2f;
        atras.fCodo1 = atras.fCodo2 = 1.0f;
        atras.fInclina = -0.15f;
        delante.fBrazo1 = delante.fBrazo2 = 1.6f;
        delante.fAbre1 = delante.fAbre2 = -0.2f;
        delante.fCodo1 = delante.fCodo2 = 0.1f;
        delante.fInclina = 0.2f;
        SecuenciaAnim(c, {DePieAnim(97.0f), atras, delante, DePieAnim(97.0f)}, 5);
        c.nPrimero = 3;
        c.nUltimo = 11;
        c.nHueso = 13;
        c.vDesp = C3DPoint(-9.0f, -8.0f, 4.0f);
        c.vBalon = C3DPoint(0.0f, r.nTipo == 18 ? -0.7f : -0.5f, 0.25f);
        break;
    }
    case 12: {  // receptions: the foot meets the ball and goes its way
        // One record a first-contact timing within a pace (pace 0 from 1 to 10 frames, pace 3 from 2
        // to 9), so that a ball coming in is met at some timing whatever its pace. The records take
        // balls from the front (the foot gives back towards the body), from the foot's own side
        // (the foot goes across with the ball) and from behind (the foot goes on ahead with it),
        // rolling (the ball's centre at its radius) or bouncing up to half a metre (the centre at
        // 0.4 m). Foot A's side is -x; foot B's records are the mirror image.
        struct SRecepcionAnim {
            int primero;          // first contact frame
            float x, y, z;        // the ball's centre at the frame after it, cm from the start
            float gx, gy, gz;     // the foot's travel over that frame, cm (the ball's way)
        };
        static const SRecepcionAnim kRitmo0[] = {
            {1, -30.0f, -40.0f, kRadioBalonAnim, -5.7f, 5.7f, 0.0f},  // across from the other side, ahead
            {2, -30.0f, -40.0f, kRadioBalonAnim, -5.7f, 5.7f, 0.0f},
            {3, -25.0f, -10.0f, kRadioBalonAnim, 0.0f, 8.0f, 0.0f},   // from the front, rolling
            {4, -25.0f, -10.0f, kRadioBalonAnim, 0.0f, 8.0f, 0.0f},
            {5, -25.0f, -15.0f, 40.0f, 0.0f, 8.0f, -1.0f},            // from the front, bouncing
            {6, -25.0f, -15.0f, 40.0f, 0.0f, 8.0f, -1.0f},
            {7, -20.0f, -15.0f, kRadioBalonAnim, 8.0f, 0.0f, 0.0f},   // from the foot's side, rolling
            {8, -20.0f, -15.0f, kRadioBalonAnim, 8.0f, 0.0f, 0.0f},
            {9, -20.0f, -20.0f, kRadioBalonAnim, 0.0f, -8.0f, 0.0f},  // from behind, on ahead
            {10, -20.0f, -15.0f, 40.0f, 8.0f, 0.0f, -1.0f},           // from the foot's side, bouncing
        };
        static const SRecepcionAnim kRitmo3[] = {
            {2, -50.0f, -15.0f, 8.0f, 0.0f, 8.0f, 0.0f},  // from the front, wide (the stretched leg meets it higher)
            {3, -50.0f, -15.0f, 8.0f, 0.0f, 8.0f, 0.0f},
            {4, -30.0f, -15.0f, kRadioBalonAnim, 0.0f, -8.0f, 0.0f},  // from behind, into his stride
            {5, -30.0f, -15.0f, kRadioBalonAnim, 0.0f, -8.0f, 0.0f},
            {6, -20.0f, -130.0f, kRadioBalonAnim, 8.0f, 0.0f, 0.0f},  // from the foot's side, stepping in
            {7, -20.0f, -130.0f, kRadioBalonAnim, 8.0f, 0.0f, 0.0f},
            {8, -30.0f, -40.0f, 40.0f, -5.7f, 5.7f, -1.0f},           // across, bouncing
            {9, -30.0f, -40.0f, 40.0f, -5.7f, 5.7f, -1.0f},
        };
        const bool lento = r.nRitmo < 3;
        const SRecepcionAnim& e =
            lento ? kRitmo0[g.nIndice % 10] : kRitmo3[g.nIndice % 8];
        const int contacto = e.primero + 1;
        // The body goes on with the record at 0.6 of the pace's speed, and steps in on a ball met
        // farther ahead (the stepping-in ones: the hip about 0.45 m short of the ball when it is met).
        const float vel = std::max(v * 0.6f, (-e.y - 45.0f) / static_cast<float>(contacto));
        const C3DPoint objetivo(e.x, e.y, e.z);
        const C3DPoint recoge(e.gx, e.gy, e.gz);
        // After the contact the ball stays at the foot: it goes on with the body, a little its own way.
        // The record ends two frames after its window: outside the window it holds the receiver
        // (he may break it off only within), so a longer tail keeps him from his next play.
        ContactoAnim(c, 16, contacto, contacto + 3, contacto + 6, objetivo, vel, recoge,
                     recoge * 0.3f + C3DPoint(0.0f, -vel, 0.0f));
        break;
    }
    case 15: {  // headers and volleys: the ball met at the last frame but one, then struck on
        // Each record meets a ball in the air `n` frames on (its last contact frame n + 1, its
        // window from n - 1), at one of four heights (0.55 m with the foot, 1.15 m with a stooping
        // head, 1.75 and 2.2 m with the head). Over the frame before the contact its point goes the
        // ball's way for a ball from ahead and to one side, and over the frame after it kicks ahead
        // and out to one side (the foot at about 25 degrees from either way, the head, which
        // follows less of the way along, at about 45 to 55): with the searches' 55 and 75 degrees,
        // balls from the front, from 45 degrees and from that side, and targets from straight
        // ahead to 90 degrees that side. The ordinary records (not marked special) take the later
        // timings, 7 to 12 frames, and between them every height but the highest with each of the
        // four pairings of sides; the special ones, for strikers of 70 and more, the shorter
        // timings. Timings within a pace run contiguously (pace 0 2 to 12, pace 3 5 to 12).
        struct SRemateAnim {
            int registro, n;
            float alto;
            float lado, patada;  // the sides of the ball's approach and of the kick: 1 or -1
        };
        static const SRemateAnim kRemates[] = {
            {164, 8, 67, 1, 1},    {165, 9, 67, 1, -1},   {166, 10, 67, -1, 1},  {167, 11, 67, -1, -1},
            {168, 12, 127, 1, 1},  {169, 7, 127, 1, -1},  {170, 8, 127, -1, 1},  {171, 9, 127, -1, -1},
            {175, 10, 187, 1, 1},  {176, 11, 187, 1, -1}, {177, 12, 187, -1, 1}, {178, 12, 187, -1, -1},
            {179, 11, 232, 1, -1}, {180, 10, 232, -1, 1},
            {172, 2, 187, 1, 1},   {173, 3, 127, -1, -1}, {174, 4, 67, 1, -1},   {181, 5, 232, -1, 1},
            {182, 6, 187, -1, -1}, {185, 7, 127, 1, 1},   {186, 3, 232, 1, -1},  {187, 5, 67, -1, 1},
            {188, 7, 187, 1, 1},   {183, 5, 187, 1, -1},  {184, 6, 127, -1, 1}};
        SRemateAnim e = kRemates[0];
        for (const SRemateAnim& x : kRemates)
            if (x.registro == r.nIndice)
                e = x;
        // A foot-B record is the mirror image of its clip: the sides are given the other way.
        const float s = espejo ? -e.lado : e.lado, k = espejo ? -e.patada : e.patada;
        const int ultimo = e.n + 1;
        const bool cabeza = e.alto > 100.0f;
        // The contact point's travel over the frame before the contact and a frame after it, cm (the
        // head follows the ball's way and the kick's less than the foot, so both lean towards y).
        constexpr float kRecogeX = 4.0f, kRecogeY = 9.0f, kSalidaX = 5.0f, kSalidaY = 10.0f;
        const float vel = v * 0.5f;
        const C3DPoint objetivo(cabeza ? 0.0f : -12.0f, -0.5f * vel * static_cast<float>(e.n) - 12.0f, e.alto);
        const C3DPoint recoge = C3DPoint(-s * kRecogeX, kRecogeY, 0.0f);
        const C3DPoint salida = C3DPoint(k * kSalidaX, -kSalidaY, 0.5f);
        ContactoAnim(c, cabeza ? 5 : 16, e.n, ultimo, ultimo + 8, objetivo, vel, recoge, salida);
        c.nPrimero = std::max(0, ultimo - 2);
        c.vBalon = C3DPoint(k * 0.52f, -0.3f, cabeza ? 0.05f : 0.15f);
        break;
    }
    case 20: {  // tackles: standing ones close, sliding ones reaching far
        // First contact frames from 2 to 15, one record each among the standing ones (the first
        // half) and one among the slides (the second half, the shortest last, so that the search,
        // walking from the kind's last record, tries them first), the side alternating. The hook
        // meets the ball at the ground ahead and aside, the farther the later (standing 0.7 to 2 m,
        // sliding 1.4 to 5.3 m, the body carried by the record). The foot's way at the
        // contact frame goes by pairs of timings: against the ball's (back towards the body, for
        // a ball coming at him: standing) or with it (forward, for a carrier he chases: sliding),
        // then sweeping across towards his middle (a ball crossing).
        espejo = (g.nIndice % 2) == 1;
        const bool deslizando = r.nIndice >= 312;
        const int k = g.nIndice % 14;
        const int primero = deslizando ? 15 - k : 2 + k;
        const int contacto = primero + 1;
        const float adelante = deslizando ? 80.0f + 30.0f * static_cast<float>(primero) : 50.0f + 10.0f * static_cast<float>(primero);
        const float lateral = deslizando ? -30.0f : -28.0f;
        const C3DPoint objetivo(lateral, -adelante, kRadioBalonAnim);
        // A standing tackler's body goes on until his hip is about half a metre short of the ball;
        // a slide carries his hip just past it (through the carrier's feet).
        const float vel = std::max(0.0f, adelante - (deslizando ? -20.0f : 50.0f)) / static_cast<float>(contacto);
        C3DPoint recoge(0.0f, deslizando ? -8.0f : 8.0f, 0.0f);
        if ((k / 2) % 2 == 1)
            recoge = C3DPoint(deslizando ? 20.0f : 8.0f, 0.0f, 0.0f);  // across, from his right towards his middle
        // A standing record's window closes the frame after the contact, so that a ball met first
        // time with it is met at its last frame but one, coming the foot's way, and played on the
        // way the foot goes after it (back the way it came); a slide's carries the ball on further.
        ContactoAnim(c, 16, contacto, contacto + (deslizando ? 3 : 1), contacto + 12, objetivo, vel, recoge,
                     C3DPoint(0.0f, -8.0f, 0.0f));
        if (deslizando)
            for (std::size_t f = static_cast<std::size_t>(primero); f < c.aFrames.size(); ++f)
                c.aFrames[f].vPelvis.z = std::min(c.aFrames[f].vPelvis.z, 70.0f);
        c.vBalon = DireccionSim(0.4f) * 0.3f;
        break;
    }
    case 16: case 19: {  // dives and parries: by side (alternating), timing, reach and height
        if (AtrapeDePieSimgen(r.nIndice)) {
            // The kind's first record is the catch standing: the ball held before his chest over
            // the whole clip, as in the holds.
            espejo = false;
            ParadoAnim(c, 24, DePieAnim(96.0f), 0.0f);
            ManosConBalonAnim(c, 0.0f);
            break;
        }
        // Each pair (one a side) meets the ball at its own timing: the first contact frames run
        // contiguously from 2, the farther reaches taking longer. Four heights (0.2, 0.85, 1.55 and
        // 2.2 m: a search takes a ball within 0.35 m of the hands' height) each reach out in steps of
        // 0.9 m (a rolling ball within 0.5 m of the hands); a dive reaches 3.6 m aside, a parry 3.5 m.
        struct SEstiradaAnim {
            int primero;
            float lateral, alto;
        };
        static const SEstiradaAnim kEstiradas[] = {
            {2, 40, 20},   {3, 60, 85},   {4, 50, 155},  {5, 60, 220},  {5, 130, 20},  {6, 150, 85},
            {7, 140, 155}, {8, 150, 220}, {9, 220, 20},  {10, 240, 85}, {11, 230, 155}, {12, 240, 220},
            {13, 310, 20}, {14, 330, 85}, {15, 320, 155}, {16, 320, 220}, {17, 360, 110}};
        static const SEstiradaAnim kParadas[] = {{2, 50, 150},  {3, 90, 60},   {4, 120, 210}, {5, 150, 120},
                                                 {6, 180, 40},  {7, 210, 200}, {8, 240, 110}, {9, 270, 30},
                                                 {10, 300, 190}, {11, 330, 100}, {12, 350, 220}};
        espejo = (g.nIndice % 2) == 1;
        const int k = g.nIndice / 2;
        const SEstiradaAnim& e = r.nTipo == 19 ? kParadas[k % 11] : kEstiradas[k % 17];
        const float lateral = -e.lateral;
        const int primero = e.primero;
        // The body goes across and a little back (towards the goal line), so that the hands go
        // the way of a ball coming at the goal: 0.3 m back for each metre across.
        const C3DPoint objetivo(lateral, 0.3f * e.lateral - 15.0f, e.alto);
        const float lat = lateral / static_cast<float>(primero + 1);
        // At the contact the hands give with the ball (towards the goal) as they reach across, so
        // that they go the ball's way.
        const C3DPoint recoge(lat * 0.3f, std::max(6.0f, 1.4f * std::fabs(lat)), 0.0f);
        ContactoAnim(c, 9, primero + 1, primero + 4, primero + 12, objetivo, 0.0f, recoge,
                     r.nTipo == 19 ? C3DPoint(-6.0f, -8.0f, 3.0f) : C3DPoint(0.0f, 3.0f, 0.0f));
        c.vVel = C3DPoint(lat * 0.4f, 0.0f, 0.0f);
        if (r.nTipo == 19)
            c.vBalon = C3DPoint(-0.3f, -0.4f, 0.15f);
        break;
    }
    case 14: {  // the dribble past a tackle: a side step with the ball at the foot
        espejo = r.nPies == 1;
        CicloAnim(c, 24, v * 0.8f, 0.5f + 0.1f * static_cast<float>(g.nIndice % 3), 93.0f, 12.0f, 0.4f, 0.05f);
        c.nPrimero = 0;
        c.nUltimo = 23;
        c.nHueso = 16;
        c.vDesp = C3DPoint(0.0f, -12.0f, 12.0f);
        break;
    }
    case 21: case 22: {  // knocked down and stumbling: the ball goes on along the heading
        espejo = false;
        SParamPose tropieza = DePieAnim(90.0f);
        tropieza.fInclina = 0.6f;
        tropieza.vPieA = C3DPoint(-12.0f, 30.0f, -70.0f);
        tropieza.fBrazo1 = tropieza.fBrazo2 = 1.2f;
        std::vector<SParamPose> p = {DePieAnim(94.0f), tropieza};
        if (r.nTipo == 21)
            p.push_back(TumbadoAnim(false));
        else
            p.push_back(DePieAnim(95.0f));
        SecuenciaAnim(c, p, 8);
        c.vVel = C3DPoint(0.0f, -v * 0.5f, 0.0f);
        c.nPrimero = 0;
        c.nUltimo = 3;
        c.nHueso = 16;
        c.vDesp = C3DPoint(0.0f, -12.0f, 12.0f);
        c.vBalon = C3DPoint(0.0f, -(0.15f + 0.04f * r.nRitmo), 0.02f);
        break;
    }
    case 23: case 24: {  // getting up
        espejo = false;
        SecuenciaAnim(c, {TumbadoAnim(r.nTipo == 24), RodillasAnim(), DePieAnim(97.0f)}, 10 + g.nIndice % 3);
        break;
    }
    case 27: case 28: {  // lying on the ground (loops)
        espejo = false;
        SParamPose t = TumbadoAnim(r.nTipo == 28);
        SParamPose t2 = t;
        t2.fBrazo1 += 0.4f;
        t2.vPieA.z += 10.0f;
        SecuenciaAnim(c, {t, t2, t}, 10 + g.nIndice);
        c.aFrames.pop_back();
        break;
    }
    case 33: case 34: case 71: case 38: {  // pain, kneeling, holding a leg
        espejo = false;
        SParamPose dolor = RodillasAnim();
        dolor.fEspalda = 0.5f;
        dolor.fBrazo1 = dolor.fBrazo2 = 0.8f;
        SecuenciaAnim(c, {DePieAnim(96.0f), dolor, dolor, DePieAnim(96.0f)}, 8 + g.nIndice % 4);
        break;
    }
    case 36: case 39: case 37: {  // anger and joy
        espejo = false;
        SParamPose a = DePieAnim(97.0f), b = DePieAnim(r.nTipo == 37 ? 110.0f : 94.0f);
        b.fBrazo1 = azar.Entre(1.5f, 3.0f);
        b.fBrazo2 = r.nTipo == 37 ? b.fBrazo1 : azar.Entre(0.0f, 1.5f);
        b.fAbre1 = b.fAbre2 = azar.Entre(0.2f, 1.2f);
        if (r.nTipo == 37) {
            b.vPieA.z += 4.0f;
            b.vPieB.z += 4.0f;
        }
        SecuenciaAnim(c, {a, b, a, b, a}, 6 + g.nIndice % 4);
        break;
    }
    case 43: case 44: {  // the wall: hands in front, jumping at the kick
        espejo = false;
        SParamPose m = DePieAnim(97.0f);
        m.fBrazo1 = m.fBrazo2 = 0.5f;
        m.fAbre1 = m.fAbre2 = -0.3f;
        m.fCodo1 = m.fCodo2 = 0.8f;
        if (r.nTipo == 44) {
            ParadoAnim(c, 20, m, 0.0f);
        } else {
            SParamPose salto = m;
            salto.vPelvis.z = 120.0f;
            salto.vPieA = C3DPoint(-12.0f, 0.0f, -100.0f);
            salto.vPieB = C3DPoint(12.0f, 0.0f, -100.0f);
            salto.fRumbo = giro * 0.5f;
            SParamPose fin = m;
            fin.fRumbo = giro;
            SecuenciaAnim(c, {m, salto, fin, fin, fin}, 4);
        }
        break;
    }
    default: {  // officials: the second arm (card and flag hand) shows the signal
        espejo = false;
        SParamPose de = DePieAnim(97.0f), senal = de;
        switch (r.nTipo) {
        case 50: case 53: case 60: case 47: senal.fBrazo2 = 2.9f; senal.fCodo2 = 0.0f; break;   // raised
        case 59: senal.fBrazo2 = 0.8f; senal.fAbre2 = 0.6f; senal.fCodo2 = 0.0f; break;         // corner
        case 61: senal.fBrazo2 = 0.0f; senal.fAbre2 = 1.57f; senal.fCodo2 = 0.0f; break;        // one end
        case 62: senal.fBrazo2 = 1.57f; senal.fAbre2 = -0.6f; senal.fCodo2 = 0.0f; break;       // the other end
        case 54: senal.fBrazo2 = 1.1f; senal.fCodo2 = 0.0f; break;                              // the spot
        case 48: senal.fBrazo2 = 1.6f; senal.fCodo2 = 2.2f; break;                              // the whistle
        default: senal.fBrazo2 = 2.0f; senal.fAbre2 = 0.8f; break;
        }
        if (r.nTipo == 47)
            senal.fBrazo1 = 2.9f;
        // The cards are held up long enough for the hand windows of their records (149 frames).
        const int paso = r.nTipo == 50 || r.nTipo == 53 ? 37 : 8;
        SecuenciaAnim(c, {de, senal, senal, senal, de}, paso);
        if (v > 0.0f)
            c.vVel = C3DPoint(0.0f, -v * 0.5f, 0.0f);
        break;
    }
    }
}

void EspejoClipAnim(SClipAnim& c)
{
    for (SParamPose& p : c.aFrames)
        p = EspejoParam(p);
    c.vVel.x = -c.vVel.x;
    c.nHueso = HuesoEspejo(c.nHueso);
    c.vDesp.x = -c.vDesp.x;
    c.vBalon.x = -c.vBalon.x;
    c.vObjetivo.x = -c.vObjetivo.x;
}

// The record whose family makes a file shared by several records: the first that needs a window, else the first.
int RegistroDeFicheroAnim(int registro)
{
    const char* fichero = g_aCatalogoAnimaciones[registro].szFichero;
    int primero = -1;
    for (const CAnimacionCatalogo& o : g_aCatalogoAnimaciones) {
        if (std::strcmp(o.szFichero, fichero) != 0)
            continue;
        if (primero < 0)
            primero = o.nIndice;
        if (TipoConVentanaAnim(o.nTipo))
            return o.nIndice;
    }
    return primero < 0 ? registro : primero;
}

}  // namespace

bool TipoConVentanaSimgen(int tipo) { return TipoConVentanaAnim(tipo); }
int RegistroDeFicheroSimgen(int registro) { return RegistroDeFicheroAnim(registro); }

bool AtrapeDePieSimgen(int registro)
{
    return registro >= 0 && registro < kNumRegistrosCatalogo && g_aCatalogoAnimaciones[registro].nTipo == 16 &&
           GrupoAnim(registro, false).nIndice == 0;
}

void EsqueletoSimgen(CEsqHum& esq)
{
    SHuesoDef huesos[CEsqHum::kNumHuesos];
    CEsqHum::HuesosReferencia(huesos);
    esq.CreateDesdeHuesos(huesos, CEsqHum::kNumHuesos, 30, 500, 6);
}

bool AnimacionSimgen(int registro, uint32_t semilla, CAnimacion& anim)
{
    if (registro < 0 || registro >= kNumRegistrosCatalogo)
        return false;
    const CAnimacionCatalogo& r = g_aCatalogoAnimaciones[RegistroDeFicheroAnim(registro)];
    SClipAnim c;
    bool espejo = false;
    FamiliaAnim(r, semilla, c, espejo);
    if (espejo)
        EspejoClipAnim(c);
    const int n = static_cast<int>(c.aFrames.size());
    if (n < 1)
        return false;
    static CEsqHum s_EsqAnim;
    if (!s_EsqAnim.Creado())
        EsqueletoSimgen(s_EsqAnim);
    if (c.nFrameObjetivo > 0 && c.nFrameObjetivo < n) {
        // Where the posed bone puts the ball at the contact frame, relative to the pelvis.
        Quat r0[CEsqHum::kNumHuesos];
        const SParamPose& p = c.aFrames[static_cast<std::size_t>(c.nFrameObjetivo)];
        PoseDesdeParam(p, r0);
        CAnimacion una;
        const C3DPoint cero;
        una.CreateDesdeDatos(1, CEsqHum::kNumHuesos, &cero, r0, -1, -1, nullptr);
        const C3DPoint rel = s_EsqAnim.PuntoRelativoPelvis(una, 0, c.nHueso) + c.vDesp;
        const float fc = static_cast<float>(c.nFrameObjetivo);
        c.vVel.x = (c.vObjetivo.x - rel.x) / fc;
        c.vVel.y = (c.vObjetivo.y - rel.y) / fc;
        if (c.bAjustaAltura) {
            const float dz = c.vObjetivo.z - (p.vPelvis.z + rel.z);
            for (int f = std::max(0, c.nPrimero); f <= std::min(c.nUltimo, n - 1); ++f) {
                SParamPose& q = c.aFrames[static_cast<std::size_t>(f)];
                q.vPelvis.z += dz;
                // The feet keep to the ground unless the body is lifted off it.
                q.vPieA.z = std::max(q.vPieA.z - dz, -92.0f);
                q.vPieB.z = std::max(q.vPieB.z - dz, -92.0f);
            }
        }
    }
    std::vector<C3DPoint> pelvis(static_cast<std::size_t>(n));
    std::vector<Quat> rot(static_cast<std::size_t>(n) * CEsqHum::kNumHuesos);
    for (int f = 0; f < n; ++f) {
        SParamPose p = c.aFrames[static_cast<std::size_t>(f)];
        p.vPelvis.x = c.vVel.x * static_cast<float>(f);
        p.vPelvis.y = c.vVel.y * static_cast<float>(f);
        pelvis[static_cast<std::size_t>(f)] = p.vPelvis;
        PoseDesdeParam(p, &rot[static_cast<std::size_t>(f) * CEsqHum::kNumHuesos]);
    }
    if (!anim.CreateDesdeDatos(n, CEsqHum::kNumHuesos, pelvis.data(), rot.data(), -1, -1, nullptr))
        return false;
    if (c.nPrimero >= 0) {
        if (!anim.PonVentana(c.nPrimero, std::min(c.nUltimo, n - 1), s_EsqAnim, c.nHueso, c.vDesp))
            return false;
    }
    anim.PonVectorBalon(c.vBalon);
    return true;
}

uint32_t CksumSimgen(const std::vector<uint8_t>& datos)
{
    uint32_t crc = 0;
    auto paso = [&crc](uint8_t b) {
        crc ^= static_cast<uint32_t>(b) << 24;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    };
    for (uint8_t b : datos)
        paso(b);
    for (uint64_t n = datos.size(); n != 0; n >>= 8)
        paso(static_cast<uint8_t>(n & 0xFF));
    return ~crc;
}

namespace {

// Writes a clip and adds its line to the list of the generator's clips.
bool EscribeClipSimgen(const std::string& ruta, const std::vector<uint8_t>& datos, std::string& lista,
                       CResumenSimgen& resumen)
{
    if (!EscribeFicheroSimgen(ruta.c_str(), datos, resumen))
        return false;
    std::string real;
    if (!ResolverRuta(ruta.c_str(), real))
        return false;
    const std::string relativa =
        std::filesystem::path(real).lexically_relative(std::filesystem::path(GetCarpetaJuego())).generic_string();
    if (relativa.empty() || relativa.compare(0, 2, "..") == 0)
        return false;
    lista += std::to_string(CksumSimgen(datos)) + " " + std::to_string(datos.size()) + " " + relativa + "\n";
    return true;
}

}  // namespace

bool GeneraAnimacionesSimgen(uint32_t semilla, CResumenSimgen& resumen)
{
    CEsqHum esq;
    EsqueletoSimgen(esq);
    std::string lista;
    {
        CEscritorL3D w(kL3DEsqueleto);
        esq.Guardar(w);
        if (!EscribeClipSimgen(std::string("simuldat\\") + kEsqueletoSimgen, w.Datos(), lista, resumen))
            return false;
    }
    std::map<std::string, bool> hechos;
    for (const CAnimacionCatalogo& r : g_aCatalogoAnimaciones) {
        if (hechos.count(r.szFichero))
            continue;
        hechos[r.szFichero] = true;
        CAnimacion a;
        if (!AnimacionSimgen(r.nIndice, semilla, a))
            return false;
        CEscritorL3D w(kL3DAnimacion);
        w.NombreEsqueleto(kEsqueletoSimgen);
        a.Guardar(w);
        if (!EscribeClipSimgen(r.szFichero, w.Datos(), lista, resumen))
            return false;
    }
    // The list last: a folder whose writing stopped half way has none, or the previous one.
    return EscribeFicheroSimgen(kListaAnimacionesSimgen, std::vector<uint8_t>(lista.begin(), lista.end()), resumen);
}
