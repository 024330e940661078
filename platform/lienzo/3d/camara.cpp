// CGFX3DCamera: the 3D camera: eye, target and zoom placed at once or glided at a set rate, limit boxes, stadium flight.
#include "platform/lienzo/3d/camara.h"

#include <cmath>

#include "platform/lienzo/3d/mapa.h"

namespace {
C3DPoint LimitaCamara(const C3DPoint& p, const C3DBox& c)
{
    // An empty box means no limit on any axis. Otherwise each axis is clamped on its own, so a
    // point outside a corner lands on that corner.
    if (c.IsEmpty())
        return p;
    return {std::fmin(std::fmax(p.x, c.vMin.x), c.vMax.x), std::fmin(std::fmax(p.y, c.vMin.y), c.vMax.y),
            std::fmin(std::fmax(p.z, c.vMin.z), c.vMax.z)};
}
}  // namespace

CGFX3DCamera::CGFX3DCamera() : m_vObjetivo(1, 0, 0), m_vObjetivoDestino(1, 0, 0) {}

// It goes through the virtual SetEye, so an override there sees this call too.
void CGFX3DCamera::SetPosition(float x, float y, float z) { SetEye(C3DPoint(x, y, z)); }

void CGFX3DCamera::SetDirection(float rumbo, float cabeceo, float /*alabeo*/)
{
    // The vector has length 1: a heading and pitch of 0 give (1, 0, 0).
    const C3DPoint d(std::cos(rumbo) * std::cos(cabeceo), std::sin(rumbo) * std::cos(cabeceo), std::sin(cabeceo));
    // The target is taken from the current eye, so place the eye first. A later SetEye leaves the
    // target where it is and so turns the view.
    SetTarget(m_vOjo + d);
}

void CGFX3DCamera::SetEye(const C3DPoint& p)
{
    // Writing the destination as well cancels any glide under way; otherwise the next Tick would
    // pull the eye back towards the old one.
    m_vOjo = m_vOjoDestino = LimitaCamara(p, m_CajaOjo);
    m_fRumbo = (m_vObjetivo - m_vOjo).AngleXY();
}

void CGFX3DCamera::SetTarget(const C3DPoint& p)
{
    m_vObjetivo = m_vObjetivoDestino = LimitaCamara(p, m_CajaObjetivo);
    m_fRumbo = (m_vObjetivo - m_vOjo).AngleXY();
}

void CGFX3DCamera::SetZoom(float zoom) { m_fZoom = m_fZoomDestino = zoom; }
void CGFX3DCamera::SetEyeTo(const C3DPoint& p) { m_vOjoDestino = LimitaCamara(p, m_CajaOjo); }
void CGFX3DCamera::SetTargetTo(const C3DPoint& p) { m_vObjetivoDestino = LimitaCamara(p, m_CajaObjetivo); }
void CGFX3DCamera::SetZoomTo(float zoom) { m_fZoomDestino = zoom; }

// The members and boxes are public and can change without a setter, so positions and destinations
// are both clamped again on each Tick.
void CGFX3DCamera::Limita()
{
    m_vOjo = LimitaCamara(m_vOjo, m_CajaOjo);
    m_vOjoDestino = LimitaCamara(m_vOjoDestino, m_CajaOjo);
    m_vObjetivo = LimitaCamara(m_vObjetivo, m_CajaObjetivo);
    m_vObjetivoDestino = LimitaCamara(m_vObjetivoDestino, m_CajaObjetivo);
}

void CGFX3DCamera::Tick(int ms)
{
    // While a flight is pending or running, the eye, target and zoom glides all stand still.
    if (m_pVuelo || m_nVuelo) {
        PasoVuelo(ms);
    } else if (ms > 0) {
        // The share depends only on total time. At rate 1, 1000 ms covers about 0.632 of the way,
        // and two ticks of 500 ms end at the same place.
        const float f = ParteDeslizamiento(ms);
        if (f > 0.0f) {
            const float k = f > 1.0f ? 1.0f : f;
            m_vOjo += (m_vOjoDestino - m_vOjo) * k;
            m_vObjetivo += (m_vObjetivoDestino - m_vObjetivo) * k;
            m_fZoom += (m_fZoomDestino - m_fZoom) * k;
        }
    }
    Limita();
    const C3DPoint d = m_vObjetivo - m_vOjo;
    // With the eye straight above or below the target there is no heading, so the last one stays.
    if (d.x != 0.0f || d.y != 0.0f)
        m_fRumbo = d.AngleXY();
}

void CGFX3DCamera::VolarPor(const Bsp_Map* mapa)
{
    // Only the pointer is kept, so the map must outlive the flight. A null map drops a flight
    // under way, and a new call starts over from point 1.
    m_pVuelo = mapa;
    m_nPuntoVuelo = 0;
    m_nVuelo = 0;
}

void CGFX3DCamera::PasoVuelo(int ms)
{
    const Bsp_Map* mapa = m_pVuelo;
    const int puntos = mapa ? mapa->NumPtRef(kTipoCaminoCamara) : 0;
    C3DPoint siguiente;
    if (!mapa || puntos == 0) {
        m_pVuelo = nullptr;
        m_nPuntoVuelo = m_nVuelo = 0;
        return;
    }
    C3DPoint objetivo;
    mapa->PtRef(kTipoObjetivoCamara, 1, objetivo);  // the pitch centre when missing
    if (m_nVuelo == 0) {
        // The flight starts over the path's first point.
        C3DPoint inicio;
        mapa->PtRef(kTipoCaminoCamara, 1, inicio);
        m_vOjo = m_vOjoDestino = inicio;
        m_vObjetivo = m_vObjetivoDestino = objetivo;
        m_nVuelo = 1;
        m_nPuntoVuelo = 2;
        return;
    }
    // 500 ms gives 6 metres to spend.
    float recorrido = kVelocidadVuelo * static_cast<float>(ms > 0 ? ms : 0) / 1000.0f;
    // Distance left over at a point goes into the next leg: with 6 metres and a point 2 metres
    // away, 4 remain for the leg after it.
    while (recorrido > 0.0f && m_nPuntoVuelo <= puntos) {
        if (!mapa->PtRef(kTipoCaminoCamara, m_nPuntoVuelo, siguiente)) {
            ++m_nPuntoVuelo;  // a gap in the numbering
            continue;
        }
        const C3DPoint d = siguiente - m_vOjo;
        const float l = d.Modulo();
        if (l <= recorrido) {
            m_vOjo = siguiente;
            recorrido -= l;
            ++m_nPuntoVuelo;
        } else {
            m_vOjo += d * (recorrido / l);
            recorrido = 0.0f;
        }
    }
    // Destinations follow the flight, so the glides that resume afterwards do not drag the camera
    // back to where it was before.
    m_vOjoDestino = m_vOjo;
    m_vObjetivo = m_vObjetivoDestino = objetivo;
    if (m_nPuntoVuelo > puntos) {
        m_pVuelo = nullptr;
        m_nPuntoVuelo = m_nVuelo = 0;
    }
}

float CGFX3DCamera::CampoVision() const
{
    // Written as a negated test so that a NaN zoom also falls back to the lens.
    if (m_bLente || !(m_fZoom > 0.0f))
        return kCampoLente;
    // The floor on the distance avoids a division by zero when eye and target coincide. A zoom of
    // 10 at 10 metres gives 2 atan(0.5), about 53 degrees.
    const float d = std::fmax((m_vObjetivo - m_vOjo).Modulo(), 0.01f);
    // Between a hundredth of a degree and 170 degrees, however far or wide.
    return std::fmin(std::fmax(2.0f * std::atan(m_fZoom / (2.0f * d)), 0.0001745f), 2.9670597f);
}

CPiramideVision CGFX3DCamera::GetPiramide(float aspecto, float cerca, float lejos) const
{
    CPiramideVision p;
    p.Create(m_vOjo, m_vObjetivo, CampoVision(), aspecto, cerca, lejos);
    return p;
}
