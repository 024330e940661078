// CCamaraPartido: the action camera (framing the ball, the officials and the players) and the
// third-person camera behind the ball holder.
#include <algorithm>
#include <cmath>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "simulator/presentation/camarapartido.h"
#include "simulator/simulador.h"

namespace {

constexpr float kPiAccion = 3.14159265358979f;
// Steps ahead the ball and the officials are framed for.
constexpr int kPasosPrevisionAccion = 60;
// The narrowest framing on the ground, metres.
constexpr float kAnchoMinimoEncuadre = 7.5f;
// Body boxes: half width and height of a player and of an official, metres.
constexpr float kMedioAnchoCuerpo = 0.4f;
constexpr float kAltoJugadorAccion = 1.9f;
constexpr float kAltoArbitroAccion = 1.8f;
// The play the action camera frames: the officials and players this close to the ball (metres); a
// linesman on the far line or the keeper at the other end is no part of it.
constexpr float kRadioAccion = 22.0f;
// The eye never further from the play than this.
constexpr float kDistanciaMaximaAccion = 45.0f;
// The zoom spans at most this share of the eye's distance (a wider view bends the picture).
constexpr float kZoomPorDistancia = 1.2f;
// Third-person camera: distance behind and height, metres; share of the turn taken each step.
constexpr float kDistanciaTercera = 10.0f;
constexpr float kAlturaTercera = 2.0f;
constexpr float kGiroTercera = 0.02f;
// Glide rate (per second) of the third-person view after a loose ball.
constexpr float kAngularTerceraSuelto = 3.0f;
constexpr float kAntesDeGrada = 5.5f;  // the stands start 6 m past the lines: the eye stays short of them

// The box an object sweeps from where it is to `pasos` steps ahead at velocity `v`.
C3DBox CajaBarrida(const C3DPoint& p, const C3DPoint& v, float pasos, float medioAncho, float alto)
{
    C3DBox caja;
    for (const C3DPoint& q : {p, p + v * pasos}) {
        caja.Union(C3DPoint(q.x - medioAncho, q.y - medioAncho, q.z));
        caja.Union(C3DPoint(q.x + medioAncho, q.y + medioAncho, q.z + alto));
    }
    return caja;
}

// A bound moved towards its new value by at most `d`.
float AcercarLimite(float antes, float ahora, float d)
{
    return std::clamp(ahora, antes - d, antes + d);
}

// The framing side on one axis: the goal or touch line the box reaches, else the side its centre is on
// when it is past half the line, else as it was.
float LadoEncuadre(float minimo, float maximo, float centro, float linea, float antes)
{
    if (minimo <= -linea || maximo <= -linea)
        return -1.0f;
    if (minimo >= linea || maximo >= linea)
        return 1.0f;
    if (std::fabs(centro) > linea / 2.0f)
        return centro > 0.0f ? 1.0f : -1.0f;
    return antes;
}

// Whether a point is part of the play around the ball.
bool CercaDeLaJugada(const C3DPoint& p, const C3DPoint& balon)
{
    return p.DistanciaXY(balon) <= kRadioAccion;
}

}  // namespace

int CCamaraPartido::CamaraAccion(int ms)
{
    if (m_nTipo != kAccion || !m_pSim)
        return 0;
    CSimulador& s = *m_pSim;
    CGFX3DCamera& c = *m_pMotor;
    const float L = s.m_fMitadLargo, W = s.m_fMitadAncho;
    const C3DBox antes = m_CajaEncuadre;
    C3DBox caja;
    const CBalon& bola = s.m_Balon;
    if (s.m_nEstado == CSimulador::kJuego)
        caja.Union(CajaBarrida(bola.m_vPos - C3DPoint(0, 0, kRadioBalon), bola.m_vVel, kPasosPrevisionAccion,
                               kRadioBalon, 2.0f * kRadioBalon));
    // The officials count while the match shows them; they and the players only near the ball.
    const COpcionesPartido* o = Opciones();
    const C3DPoint centro = bola.m_vPos;
    if (!o || o->m_bArbitros) {
        if (CercaDeLaJugada(s.m_Arbitro.m_vPos, centro))
            caja.Union(CajaBarrida(s.m_Arbitro.m_vPos, C3DPoint(), kPasosPrevisionAccion, kMedioAnchoCuerpo,
                                   kAltoArbitroAccion));
        for (const CLinierSim& l : s.m_aLinieres)
            if (CercaDeLaJugada(l.m_vPos, centro))
                caja.Union(
                    CajaBarrida(l.m_vPos, C3DPoint(), kPasosPrevisionAccion, kMedioAnchoCuerpo, kAltoArbitroAccion));
    }
    for (const CEquipoSim& e : s.m_aEquipos)
        for (const CJugadorSim& j : e.m_aJugadores)
            if (j.EsObstaculoActivo() && CercaDeLaJugada(j.Posicion(), centro))
                caja.Union(CajaBarrida(j.Posicion(), C3DPoint(), static_cast<float>(ms), kMedioAnchoCuerpo,
                                       kAltoJugadorAccion));
    // Inside a penalty area in open play the goal mouth is framed too.
    const C3DPoint& b = bola.m_vPos;
    if (s.m_nEstado == CSimulador::kJuego && std::fabs(b.x) > L - 16.5f && std::fabs(b.y) < 20.16f) {
        const float lado = b.x > 0.0f ? 1.0f : -1.0f;
        caja.Union(C3DBox(C3DPoint(lado * (L - 2.5f), -4.0f, 0.0f), C3DPoint(lado * (L + 2.5f), 4.0f, 2.5f)));
    }
    m_CajaEncuadre = caja;
    if (caja.IsEmpty()) {
        c.Tick(ms);
        return 1;
    }
    // The frame slides: no bound moves further than this a step.
    if (!antes.IsEmpty()) {
        const float d = 0.3f * static_cast<float>(ms + 1), dz = 0.15f * static_cast<float>(ms + 1);
        caja.vMin.x = AcercarLimite(antes.vMin.x, caja.vMin.x, d);
        caja.vMin.y = AcercarLimite(antes.vMin.y, caja.vMin.y, d);
        caja.vMin.z = AcercarLimite(antes.vMin.z, caja.vMin.z, dz);
        caja.vMax.x = AcercarLimite(antes.vMax.x, caja.vMax.x, d);
        caja.vMax.y = AcercarLimite(antes.vMax.y, caja.vMax.y, d);
        caja.vMax.z = AcercarLimite(antes.vMax.z, caja.vMax.z, dz);
    }
    caja.vMin.z = 0.0f;
    caja.vMax.z = std::max(caja.vMax.z, 2.0f);
    C3DPoint m = caja.Centro();
    if (caja.vMax.x - caja.vMin.x < kAnchoMinimoEncuadre) {
        caja.vMin.x = m.x - kAnchoMinimoEncuadre / 2.0f;
        caja.vMax.x = m.x + kAnchoMinimoEncuadre / 2.0f;
    }
    if (caja.vMax.y - caja.vMin.y < kAnchoMinimoEncuadre) {
        caja.vMin.y = m.y - kAnchoMinimoEncuadre / 2.0f;
        caja.vMax.y = m.y + kAnchoMinimoEncuadre / 2.0f;
    }
    m_CajaEncuadre = caja;
    const float r = (caja.vMax - caja.vMin).Modulo();
    m_vDireccionEncuadre.x = LadoEncuadre(caja.vMin.x, caja.vMax.x, m.x, L, m_vDireccionEncuadre.x);
    m_vDireccionEncuadre.y = LadoEncuadre(caja.vMin.y, caja.vMax.y, m.y, W, m_vDireccionEncuadre.y);
    // Seen from the side away from the line the play goes to, turned an eighth of a half turn.
    const float theta = ANGLE::Normalizar(std::atan2(m_vDireccionEncuadre.y, m_vDireccionEncuadre.x));
    C3DPoint atras(-r * std::cos(theta), -r * std::sin(theta), 0.0f);
    atras.DoRotateXY(kPiAccion / 8.0f);
    // No further than the play asks nor out of the ground: the eye comes in along its line, and
    // the zoom narrows with it.
    const float lejos = std::min(r, kDistanciaMaximaAccion);
    C3DPoint ojo = m + atras * (lejos / std::max(r, 1e-3f));
    ojo.z = std::clamp(m.z, 2.0f, 3.0f);
    ojo = OjoDentroDelEstadio(m, ojo, L + kMargenOjoEstadio, W + kMargenOjoEstadio);
    const float distancia = std::max(ojo.DistanciaXY(m), 1.0f);
    c.m_bLente = 0;
    Encuadrar(ojo, m, std::min(r, kZoomPorDistancia * distancia), m_bCorte);
    c.Tick(ms);
    return 1;
}

int CCamaraPartido::CamaraTerceraPersona(int ms)
{
    if (m_nTipo != kTerceraPersona || !m_pSim)
        return 0;
    CGFX3DCamera& c = *m_pMotor;
    const CBalon& bola = m_pSim->m_Balon;
    // Behind a man or a ball by a line, the eye would stand in the crowd: it stops short of it.
    const float xMax = m_pSim->m_fMitadLargo + kAntesDeGrada, yMax = m_pSim->m_fMitadAncho + kAntesDeGrada;
    const auto enCampo = [xMax, yMax](float x, float y) {
        return C3DPoint(std::clamp(x, -xMax, xMax), std::clamp(y, -yMax, yMax), kAlturaTercera);
    };
    if (const CJugadorSim* j = bola.m_pPoseedor) {
        // The view swings slowly round to the holder's heading.
        const C3DPoint vista = c.m_vObjetivo - c.m_vOjo;
        const float acimut = std::atan2(vista.y, vista.x);
        const float giro = kGiroTercera * ANGLE::Normalizar(j->m_fRumbo - acimut);
        C3DPoint atras = c.m_vOjo - c.m_vObjetivo;
        atras.Normaliza();
        atras.DoRotateXY(giro);
        const float az = std::atan2(atras.y, atras.x);
        c.SetEye(enCampo(j->m_fX + kDistanciaTercera * std::cos(az), j->m_fY + kDistanciaTercera * std::sin(az)));
        c.SetTarget(C3DPoint(j->m_fX, j->m_fY, kAlturaTercera));
    } else {
        // A loose ball runs faster than a man and turns at a touch: the view follows it at a quicker
        // pace than the other cameras, and the eye goes round the view's target, at its distance,
        // to behind the ball's heading. A straight glide there would cut through the ball when it
        // turns back, and lose it off the side of the picture.
        c.SetAngular(kAngularTerceraSuelto);
        const C3DPoint& b = bola.m_vPos;
        c.SetTargetTo(C3DPoint(b.x, b.y, kAlturaTercera));
        const C3DPoint atras = c.m_vOjo - c.m_vObjetivo;
        const float desde = std::atan2(atras.y, atras.x);
        const float parte = c.ParteDeslizamiento(ms);
        const float az = desde + parte * ANGLE::Normalizar(bola.GetAngle() + kPiAccion - desde);
        c.SetEye(enCampo(c.m_vObjetivo.x + kDistanciaTercera * std::cos(az),
                         c.m_vObjetivo.y + kDistanciaTercera * std::sin(az)));
    }
    c.m_bLente = 1;
    c.SetZoom(0.0f);
    c.Tick(ms);
    return 1;
}
