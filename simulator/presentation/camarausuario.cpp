// CCamaraPartido: the user's camera types: fixed points, pitch-side, free and overhead cameras, the
// automatic zoom and the lead target.
#include <algorithm>
#include <cmath>

#include "simulator/presentation/camarapartido.h"
#include "simulator/simulador.h"

namespace {

// The eight fixed points around the pitch, in units of the camera frame's X and Y.
constexpr float kPuntosFijosCamara[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
constexpr float kVelocidadUsuario = 1.2f;
// Zoom from the ball's speed (metres per step): 22 + v x 85.714287, v at least 0.23333333 (42 at rest).
constexpr float kZoomBase = 22.0f;
constexpr float kZoomPorVelocidad = 85.714287f;
constexpr float kVelocidadMinimaZoom = 0.23333333f;
// The side cameras' least zoom at the kick-off: from 69 m out and 30 m up the far touchline stands
// a third of the way down from the top of the picture, the near-side men above its foot.
constexpr float kZoomSaqueCentro = 30.0f;

}  // namespace

void CCamaraPartido::CamaraUsuario(int ms)
{
    CGFX3DCamera& c = *m_pMotor;
    // A stadium flight gives way to the user's camera.
    if (c.m_pVuelo || c.m_nVuelo) {
        c.m_pVuelo = nullptr;
        c.m_nPuntoVuelo = 0;
    }
    if (CamaraAccion(ms) || CamaraTerceraPersona(ms))
        return;

    const float H = m_pSim ? m_pSim->m_vMarcoCamaras[0] : 25.0f;
    const float X = m_pSim ? m_pSim->m_vMarcoCamaras[1] : 87.5f;
    const float Y = m_pSim ? m_pSim->m_vMarcoCamaras[2] : 69.0f;
    const C3DPoint bola = m_pSim ? m_pSim->m_Balon.m_vPos : C3DPoint();
    const C3DPoint& destino = c.m_vObjetivoDestino;
    const C3DPoint& actual = c.m_vObjetivo;
    // The eye runs ahead of where the target is going, and climbs as the play goes away from it.
    const float s = std::clamp(4.0f * ((destino.y - actual.y) + (destino.x - actual.x)), -X / 2.0f, X / 2.0f);
    const float h = std::max(0.0f, std::cos(c.m_fRumbo) * actual.x + std::sin(c.m_fRumbo) * actual.y);
    float velocidad = kVelocidadUsuario;

    if (m_nTipo >= kFija1 && m_nTipo <= kFija8) {
        const float px = kPuntosFijosCamara[m_nTipo][0] * X, py = kPuntosFijosCamara[m_nTipo][1] * Y;
        if (m_bCorte)
            c.SetEye(C3DPoint(px, py, H + 15.0f));
        else
            c.SetEyeTo(C3DPoint(px + s, py, H + 15.0f));
    } else if (m_nTipo == kLateral1 || m_nTipo == kLateral2) {
        const float py = m_nTipo == kLateral1 ? -Y : Y;
        if (m_bCorte)
            c.SetEye(C3DPoint(destino.x, py, H + 5.0f));
        else
            c.SetEyeTo(C3DPoint(destino.x + s, py, H + 6.0f + h));
    } else if (m_nTipo == kLibre || m_nTipo == kCenital || m_nTipo == kCenitalVertical) {
        C3DPoint ojo = destino + m_vOjoLibre;
        if (m_nTipo == kCenital)
            ojo = C3DPoint(bola.x, bola.y - 1.0f, 60.0f);
        else if (m_nTipo == kCenitalVertical)
            ojo = C3DPoint(bola.x - 1.0f, bola.y, 60.0f);
        if (m_bCorte)
            c.SetEye(ojo);
        else
            c.SetEyeTo(ojo);
        m_bZoomAutomatico = 0;
        if (m_nTipo == kLibre && m_pSim && m_pSim->m_bRepeticion)
            velocidad = m_fVelocidadLibre;
    }
    c.SetAngular(velocidad);
    c.m_bLente = 0;

    float zoom = m_fZoom;
    if (m_bZoomAutomatico) {
        const C3DPoint v = m_pSim ? m_pSim->m_Balon.m_vVel : C3DPoint();
        zoom = kZoomBase + std::max(v.Modulo(), kVelocidadMinimaZoom) * kZoomPorVelocidad;
    }
    // The kick-off from a side camera frames the whole line-up: a close zoom put the far touchline,
    // and the linesman on it level with the last defender, under the score box at the top left.
    const bool saqueLateral =
        m_pSim && m_pSim->m_nEstado == CSimulador::kSaqueCentro && (m_nTipo == kLateral1 || m_nTipo == kLateral2);
    if (saqueLateral)
        zoom = std::max(zoom, kZoomSaqueCentro);
    if (m_bCorte && (!m_bZoomAutomatico || saqueLateral))
        c.SetZoom(zoom);
    else
        c.SetZoomTo(zoom);

    if (m_bObjetivoAdelantado) {
        ObjetivoAdelantado();
    } else {
        C3DPoint objetivo = bola;
        if (objetivo.z < 1.0f)
            objetivo.z = 0.12f;
        if (m_nTipo == kLibre)
            objetivo += m_vObjetivoLibre;
        if (m_bCorte) {
            c.SetTarget(objetivo);
            m_bCorte = 0;
        } else {
            c.SetTargetTo(objetivo);
        }
    }
    c.Tick(ms);
}

void CCamaraPartido::ObjetivoAdelantado()
{
    CGFX3DCamera& c = *m_pMotor;
    const C3DPoint bola = m_pSim ? m_pSim->m_Balon.m_vPos : C3DPoint();
    const float X = m_pSim ? m_pSim->m_vMarcoCamaras[1] : 87.5f;
    const int equipo = m_pSim ? m_pSim->m_Balon.m_nUltimoEquipo : -1;
    const int periodo = m_pSim ? m_pSim->m_nPeriodo : 0;
    // The target leads the ball towards the end its team attacks, further the narrower the view.
    float d = std::fabs((m_fZoom - 2.0f) * 0.007246377f * bola.x * 1.4285715f);
    const bool haciaMas = ((periodo & 1) ^ equipo) == 0;
    bool quieto;
    C3DPoint adelantado = bola;
    if (haciaMas) {
        if (bola.x < 0.0f && d >= 10.0f)
            d = 10.0f;
        quieto = X - 38.0f - bola.x <= d;
        adelantado.x = bola.x + d;
    } else {
        if (bola.x > 0.0f && d >= 10.0f)
            d = 10.0f;
        quieto = d >= std::fabs(38.0f - X - bola.x);
        adelantado.x = bola.x - d;
    }
    if (quieto) {
        // Near the attacked goal the target keeps its x.
        c.SetTargetTo(C3DPoint(c.m_vObjetivoDestino.x, bola.y, bola.z));
    } else if (equipo != m_nEquipoRetenido) {
        // The ball changed team: the target holds while the play turns.
        m_nEquipoRetenido = equipo;
        m_nRetencion = kPasosRetencion - 1;
    } else if (m_nRetencion > 0) {
        --m_nRetencion;
    } else {
        c.SetTargetTo(adelantado);
    }
    const C3DPoint& destino = c.m_vObjetivoDestino;
    if (m_nTipo == kLateral1 || m_nTipo == kCenital)
        c.SetEyeTo(C3DPoint(destino.x, destino.y - 1.0f, c.m_vOjoDestino.z));
    else if (m_nTipo == kCenitalVertical)
        c.SetEyeTo(C3DPoint(destino.x - 1.0f, destino.y, c.m_vOjoDestino.z));
    m_bCorte = 0;
}
