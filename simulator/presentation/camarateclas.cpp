// CCamaraPartido: the camera keys (type, zoom and lead target into the match configuration) and the
// held keys that move the free camera and the zoom.
#include <algorithm>
#include <cmath>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/gfx/ventana.h"
#include "simulator/presentation/camarapartido.h"
#include "simulator/simulador.h"

namespace {

constexpr float kDosGradosCamara = 0.034906585f;
constexpr float kElevacionMinimaLibre = -0.08726646f;  // -5 degrees
constexpr float kElevacionMaximaLibre = 1.4835298f;    // 85 degrees
constexpr float kPasoObjetivoLibre = 0.5f;
constexpr float kPasoAlturaLibre = 0.1f;
constexpr float kZoomMaximo = 140.0f;
constexpr float kZoomMinimo = 2.0f;

// Codes outside 0..511 count as not held, so the table is never indexed with them.
bool TeclaAbajo(int codigo)
{
    return codigo >= 0 && codigo < 512 && CRORIridow::keyboardMap[codigo] != 0;
}

// The free camera's eye offset tilted by up to `cambio` radians, its elevation kept in -5..85 degrees.
void InclinarOjoLibre(C3DPoint& v, float cambio)
{
    // Turning the heading out first lays the offset in the XZ plane, where its elevation is one
    // atan2 and the tilt one XZ turn; the heading is put back afterwards.
    const float a = AnguloDesdeVector(v.x, v.y);
    C3DPoint w = v;
    w.DoRotateXY(-a);
    const float e = std::atan2(w.z, w.x);
    float giro;
    // The turn is cut to what is left before the limit: at 84 degrees a +2 step turns by 1. The
    // outer min and max with zero stop an offset already past a limit from being pulled back by a
    // key that pushes further out.
    if (cambio < 0.0f)
        giro = std::min(0.0f, std::max(cambio, kElevacionMinimaLibre - e));
    else
        giro = std::max(0.0f, std::min(cambio, kElevacionMaximaLibre - e));
    w.DoRotateXZ(giro);
    w.DoRotateXY(a);
    v = w;
}

}  // namespace

int CCamaraPartido::Modificadores()
{
    // Callers compare the whole mask for equality, so Ctrl with Shift held matches neither the
    // plain keys nor the Ctrl ones.
    int m = 0;
    if (TeclaAbajo(0x38) || TeclaAbajo(0x138))
        m |= kAlt;
    if (TeclaAbajo(0x1D) || TeclaAbajo(0x11D))
        m |= kCtrl;
    if (TeclaAbajo(0x2A) || TeclaAbajo(0x36))
        m |= kMayus;
    return m;
}

void CCamaraPartido::Pulsacion(int tecla, int repeticiones)
{
    COpcionesPartido* o = Opciones();
    const int mods = Modificadores();
    // A count of zero still acts once. The type choices start from m_nTipo, which the loop leaves
    // alone, so repeats give the same type, while the two toggles flip on each pass.
    for (int i = 0; i < std::max(1, repeticiones); ++i) {
        if (mods == kCtrl) {
            if (tecla == kTeclaF11)
                m_bObjetivoAdelantado = !m_bObjetivoAdelantado;
            continue;
        }
        if (mods != 0 || !o)
            continue;
        switch (tecla) {
        case kTeclaF5:
            // The mask wraps within the eight fixed points: 0 goes back to 7, and from kAccion
            // (11) the result is 10 & 7 = 2.
            o->m_nCamara = (m_nTipo - 1) & 7;
            break;
        case kTeclaF6:
            o->m_nCamara = (m_nTipo + 1) & 7;
            break;
        case kTeclaF7:
            o->m_nCamara = m_nTipo == kLateral1 ? kLateral2 : kLateral1;
            // The two side cameras stand on opposite touchlines; without the cut the eye would
            // glide across the pitch.
            m_bCorte = 1;
            break;
        case kTeclaF8:
            o->m_nCamara = m_nTipo == kLibre ? kAccion : kLibre;
            break;
        case kTeclaF9:
            o->m_bCamaraAuto = o->m_bCamaraAuto ? 0 : 1;
            break;
        case kTeclaF11:
            o->m_nCamara = kTerceraPersona;
            break;
        case kTeclaF12:
            o->m_nCamara = m_nTipo == kCenitalVertical ? kCenital : kCenitalVertical;
            // The overhead types turn the automatic zoom off in CamaraUsuario, so this value is
            // the one they use.
            m_fZoom = 60.0f;
            break;
        default:
            break;
        }
    }
}

bool CCamaraPartido::TeclasTomadas() const
{
    const COpcionesPartido* o = Opciones();
    // Without a configuration, or outside the 3D mode, the camera keys count as free.
    if (!o || o->m_nModo != COpcionesPartido::kModo3D)
        return false;
    for (int k = 0; k < COpcionesPartido::kNumMandos; ++k) {
        if (o->m_anTipoMando[k] != 0)
            continue;
        for (int j = 0; j < COpcionesPartido::kNumTeclas; ++j) {
            const int t = o->m_anControles[j][k];
            if (t == kTeclaInicio || t == kTeclaRePag || t == kTeclaFin || t == kTeclaAvPag || t == kTeclaInsertar ||
                t == kTeclaSuprimir)
                return true;
        }
    }
    return false;
}

void CCamaraPartido::LeerControles()
{
    const int mods = Modificadores();
    // One clash disables every held camera key, O, L and the zoom pair included.
    if (TeclasTomadas())
        return;
    if (m_nTipo == kLibre && mods == 0) {
        // The offset is turned about the target destination, so the eye orbits it by two degrees a
        // call.
        if (TeclaAbajo(kTeclaAvPag))
            m_vOjoLibre.DoRotateXY(kDosGradosCamara);
        if (TeclaAbajo(kTeclaFin))
            m_vOjoLibre.DoRotateXY(-kDosGradosCamara);
        if (TeclaAbajo(kTeclaRePag))
            InclinarOjoLibre(m_vOjoLibre, -kDosGradosCamara);
        if (TeclaAbajo(kTeclaInicio))
            InclinarOjoLibre(m_vOjoLibre, kDosGradosCamara);
    } else if (m_nTipo == kLibre && mods == kCtrl) {
        const CGFX3DCamera& c = *m_pMotor;
        // The sight line is taken from the destinations, not from the gliding positions. It keeps
        // its vertical part, so moving forward while looking down also lowers the target; the
        // sideways step is level and shortens with the tilt, 0.25 at 60 degrees down.
        C3DPoint u = c.m_vObjetivoDestino - c.m_vOjoDestino;
        u.Normaliza();
        const C3DPoint lado(-kPasoObjetivoLibre * u.y, kPasoObjetivoLibre * u.x, 0.0f);
        if (TeclaAbajo(kTeclaInicio))
            m_vObjetivoLibre += u * kPasoObjetivoLibre;
        if (TeclaAbajo(kTeclaRePag))
            m_vObjetivoLibre -= u * kPasoObjetivoLibre;
        if (TeclaAbajo(kTeclaFin))
            m_vObjetivoLibre += lado;
        if (TeclaAbajo(kTeclaAvPag))
            m_vObjetivoLibre -= lado;
        if (TeclaAbajo(kTeclaO))
            m_vObjetivoLibre.z += kPasoAlturaLibre;
        if (TeclaAbajo(kTeclaL))
            m_vObjetivoLibre.z -= kPasoAlturaLibre;
    }
    // With the automatic zoom on, CamaraUsuario works the zoom out from the ball's speed and
    // m_fZoom would not show there.
    if (!m_bZoomAutomatico && mods == 0) {
        if (TeclaAbajo(kTeclaSuprimir))
            m_fZoom = std::min(kZoomMaximo, m_fZoom + 0.5f);
        if (TeclaAbajo(kTeclaInsertar))
            m_fZoom = std::max(kZoomMinimo, m_fZoom - 0.25f);
    }
}
