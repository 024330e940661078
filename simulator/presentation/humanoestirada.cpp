// The goalkeeper's save searches: the dive (kind 16) and the parry (kind 19) whose hands, followed
// frame by frame with the record's own displacement, meet the ball where its predicted flight
// passes him, and the save request that tries the dive first, then the parry, then his foot.
#include <algorithm>
#include <cmath>

#include "simulator/animacionessim.h"
#include "simulator/balon.h"
#include "simulator/presentation/catalogoanimaciones.h"
#include "simulator/presentation/humanosim.h"

namespace {

constexpr float kPiEstirada = 3.14159265358979f;
constexpr int kTipoEstiradaHum = 16;
constexpr int kTipoParadaHum = 19;
constexpr int kTipoEntradaHum = 20;
// The hands go the ball's way within 85 degrees.
constexpr float kDireccionEstirada = 85.0f * kPiEstirada / 180.0f;
// A ball coming faster than this (metres a tick, 30 km/h) may be parried.
constexpr float kRapidezParada = 0.2777778f;

// Whether the hands' step `u` goes the way of the ball's course `balon` (a ball with no course
// over the ground goes the hands' way).
bool MismaDireccionEstirada(const C3DPoint& u, const C3DPoint& balon)
{
    const C3DPoint v = balon.ModuloXY() < 1e-6f ? u : balon;
    const float a = std::atan2(u.y, u.x), b = std::atan2(v.y, v.x);
    return std::fabs(std::remainder(a - b, 2.0f * kPiEstirada)) <= kDireccionEstirada;
}

bool HayPuntoEstirada(const C3DPoint& p)
{
    return p.x != 0.0f || p.y != 0.0f || p.z != 0.0f;
}

// Whether a save may start: no dive, parry or tackle playing, nor an uninterruptible record queued.
bool LibreParaEstirada(CHumanoSim& h)
{
    const int tipo = h.TipoActual();
    if (tipo == kTipoEstiradaHum || tipo == kTipoParadaHum || tipo == kTipoEntradaHum)
        return false;
    const ColaInfo* cola = h.m_Esq.EditLast();
    return !cola || cola->bInterrumpible;
}

// Whether the record's hands lie in his own area and out of the goal at every window frame.
bool VentanaEnAreaPropia(CHumanoSim& h, int registro, int primero, int ultimo)
{
    for (int f = primero; f <= ultimo; ++f) {
        const C3DPoint p = h.PuntoDeGolpeo(registro, f);
        if (!h.EnAreaPropiaHumano(p) || h.DentroDePorteriaHumano(p))
            return false;
    }
    return true;
}

}  // namespace

bool CHumanoSim::EmpezarEstiradaElegida(int registro, int frame)
{
    if (registro < 0)
        return false;
    const bool puesto = PonerHastaActual(registro, kTipoEstiradaHum);
    if (puesto)
        PrimerPasoDeUnFotograma(kTipoEstiradaHum);
    m_vGolpeo = C3DPoint();
    m_nFrameParada = frame;
    return puesto;
}

void CHumanoSim::PrimerPasoDeUnFotograma(int tipo)
{
    const CAnimacionSim* a = Actual();
    if (!a || TipoActual() != tipo)
        return;
    m_Esq.SetFramesAvanzados(1);
    FrameDeAnimacion(*a, m_Esq.GetFrameCnt());
}

bool CHumanoSim::ElegirEstirada()
{
    if (!PuedeIntervenir() || !m_pBalon || !m_pAnimaciones)
        return false;
    CBalon& b = *m_pBalon;
    const float h = b.AlturaMaxima();
    const RangoTipo& rango = g_RangosAnimacion[kTipoEstiradaHum];
    const int m = UltimoPrimerContacto(kTipoEstiradaHum, rango.primero, rango.ultimo + 1, true);
    C3DPoint cerca;
    const int n = b.TickMasCercano(m_Malla.Posicion(), cerca);
    if (m < 0 || m < n - kHolguraEstirada)
        return false;
    const bool sujeto = b.m_pPoseedor != nullptr;
    float alcance = AlcanceGolpeo(n, true);
    float alto = 0.35f;
    if ((b.Parado() || b.Raso()) && !sujeto) {
        alcance = alto = 0.5f;
    } else {
        if (sujeto)
            alcance = 0.5f;
        if (h >= 0.8f && b.m_vVel.z >= 0.0f)
            alto = std::max(0.3f, alcance / 3.0f);
    }
    const bool conObjetivo = HayPuntoEstirada(m_vGolpeo);
    // Every record's window frames around the ball's closest approach (a fast ball covers most of
    // a metre a tick, and his own motion shifts that tick): the hands at frame k against the ball
    // k ticks ahead. The meeting taken is the one that leaves least to make up once the body has
    // glided along the ground (m_fDeslizParada a tick until then): the height apart, and the ground
    // distance beyond the glide.
    // First the record whose first contact frame comes exactly as the ball passes nearest (the
    // first such in the kind's order); only when none does, the window frames around it.
    int mejor = -1, frameMejor = 0;
    float restoMejor = 1e9f;
    for (int pasada = 0; pasada < 2 && mejor < 0; ++pasada)
    for (int r = rango.ultimo; r >= rango.primero; --r) {
        if (pasada == 0 && mejor >= 0)
            break;
        CAnimacionSim* a = AnimacionDeTipo(r, kTipoEstiradaHum, true);
        if (!a)
            continue;
        const int o = a->GetPrimerContacto(), u = a->GetUltimoContacto();
        const int holgura = pasada == 0 ? 0 : kHolguraEstirada;
        if (pasada == 0 && n != 0 && n != o + 1)
            continue;
        const int k0 = n == 0 || pasada == 0 ? o + 1 : std::max(o + 1, n - holgura);
        const int k1 = n == 0 || pasada == 0 ? o + 1 : std::min(u, n + holgura);
        int frame = -1;
        float resto = restoMejor;
        for (int k = k0; k <= k1; ++k) {
            const C3DPoint p = PuntoDeGolpeo(r, k);
            const C3DPoint meta = conObjetivo ? m_vGolpeo : b.PosicionPrevista(k);
            const float dz = std::fabs(p.z - meta.z);
            if (meta.Distancia(p) >= alcance || dz >= alto)
                continue;
            const float dxy = C3DPoint(meta.x - p.x, meta.y - p.y, 0.0f).ModuloXY();
            const float queda = dz + std::max(0.0f, dxy - m_fDeslizParada * static_cast<float>(k));
            if (queda >= resto)
                continue;
            const C3DPoint desde = conObjetivo ? m_vGolpeo : b.PosicionPrevista(k - 1);
            const C3DPoint mano = p - PuntoDeGolpeo(r, k - 1);
            if (!MismaDireccionEstirada(mano, meta - desde))
                continue;
            frame = k;
            resto = queda;
        }
        if (frame < 0 || !VentanaEnAreaPropia(*this, r, o, u))
            continue;
        mejor = r;
        frameMejor = frame;
        restoMejor = resto;
    }
    return EmpezarEstiradaElegida(mejor, frameMejor);
}

bool CHumanoSim::ElegirParada()
{
    if (!PuedeIntervenir() || !m_pBalon || !m_pAnimaciones)
        return false;
    CBalon& b = *m_pBalon;
    const float h = b.AlturaMaxima();
    const C3DPoint yo = m_Malla.Posicion();
    const bool deFrente = ((b.m_vVel.x >= 0.0f) == (yo.x >= 0.0f)) && !b.m_pReceptorDesignado;
    C3DPoint cerca;
    const int n = b.TickMasCercano(yo, cerca);
    const C3DPoint q = b.PosicionPrevista(n);
    const C3DPoint d = b.PosicionPrevista(n + 1);
    // Where the ball's line crosses the upright plane through him across his motion heading.
    const C3DPoint normal(std::cos(m_fRumbo), std::sin(m_fRumbo), 0.0f);
    const C3DPoint dir = d - q;
    C3DPoint cruce = q;
    const float den = dir.x * normal.x + dir.y * normal.y;
    if (std::fabs(den) > 1e-6f) {
        const float t = ((yo.x - q.x) * normal.x + (yo.y - q.y) * normal.y) / den;
        cruce = q + dir * t;
    }
    const RangoTipo& rango = g_RangosAnimacion[kTipoParadaHum];
    int m1 = 1 << 30, m2 = -1, mu = -1;
    for (int r = rango.primero; r <= rango.ultimo; ++r) {
        CAnimacionSim* a = AnimacionDeTipo(r, kTipoParadaHum, true);
        if (!a)
            continue;
        m1 = std::min(m1, a->GetPrimerContacto() + 1);
        m2 = std::max(m2, a->GetPrimerContacto() + 1);
        mu = std::max(mu, a->GetUltimoContacto());
    }
    if (std::max(m2, mu) + kHolguraParada < n || n == 0)
        return false;
    float alcance = AlcanceGolpeo(n, true);
    float alto = 0.5f;
    if ((b.Parado() || b.Raso()) && !b.m_pPoseedor) {
        alcance = 0.6f;
    } else {
        if (b.m_pPoseedor)
            alcance = 0.5f;
        if (h >= 0.6f && b.m_vVel.z >= 0.0f)
            alto = std::max(0.4f, alcance / 3.0f);
    }
    const bool conObjetivo = HayPuntoEstirada(m_vGolpeo);
    const bool intercepta = deFrente && ((n > 0 && n < m1) || conObjetivo);
    if (intercepta) {
        alto = 1.0f;
        alcance = 5.0f;
    }
    for (int r = rango.ultimo; r >= rango.primero; --r) {
        CAnimacionSim* a = AnimacionDeTipo(r, kTipoParadaHum, true);
        if (!a)
            continue;
        // Intercepting, the frame after the first contact; else every window frame around the
        // ball's closest approach, the hands there against the ball then.
        const int o = a->GetPrimerContacto() + 1;
        const int k0 = intercepta ? o : std::max(o, n - kHolguraParada);
        const int k1 = intercepta ? o : std::min(a->GetUltimoContacto(), n + kHolguraParada);
        for (int frame = k0; frame <= k1; ++frame) {
            const C3DPoint punto = b.PosicionPrevista(frame);
            const C3DPoint k = PuntoDeGolpeo(r, frame);
            const C3DPoint meta = conObjetivo ? m_vGolpeo : punto;
            if (meta.Distancia(k) >= alcance)
                continue;
            if (!intercepta) {
                const C3DPoint desde = conObjetivo ? m_vGolpeo : b.PosicionPrevista(frame - 1);
                const C3DPoint u = k - PuntoDeGolpeo(r, frame - 1);
                if (!MismaDireccionEstirada(u, meta - desde))
                    continue;
            }
            if (std::fabs(k.z - meta.z) >= alto)
                continue;
            const int u = a->GetUltimoContacto();
            C3DPoint w = PuntoDeGolpeo(r, u) - PuntoDeGolpeo(r, u - 1);
            const float lw = w.Modulo();
            w = lw > 1e-6f ? w * (1.0f / lw) : C3DPoint();
            w.z *= 0.5f;
            m_vGolpeo = PuntoDeGolpeo(r, u - 1) + w * (intercepta ? 5.0f : 7.0f);
            if ((cruce.x - yo.x) * (k.x - yo.x) + (cruce.y - yo.y) * (k.y - yo.y) <= 0.0f)
                continue;
            if (TipoActual() != kTipoParadaHum) {
                if (!PonerAnimacion(r, true, false))
                    return false;
                for (int paso = 0; paso < kPasosHastaActual && TipoActual() != kTipoParadaHum; ++paso) {
                    m_bSinDesplazamiento = 0;
                    AvanzarAnimacion(false, true);
                }
                PrimerPasoDeUnFotograma(kTipoParadaHum);
            }
            m_nFrameParada = frame;
            return true;
        }
    }
    return false;
}

bool CHumanoSim::IntentarParada()
{
    if (!LibreParaEstirada(*this))
        return false;
    if (ElegirEstirada())
        return true;
    if (!m_pBalon || m_pBalon->m_vVel.ModuloXY() <= kRapidezParada || m_pBalon->Raso())
        return false;
    if (ElegirParada())
        return true;
    // Neither hands meet it: a kind-20 record whose foot meets it sends it away, as a clearance
    // without target (never towards the end of the pitch the ball is at).
    m_vObjetivoBalon = C3DPoint();
    return ElegirGolpeoRecepcion(C3DPoint(), kTipoEntradaHum, false);
}

bool CHumanoSim::IntentarParadaSinObjetivo()
{
    m_vGolpeo = C3DPoint();
    return IntentarParada();
}

bool CHumanoSim::ElegirAtrape(int frames)
{
    if (!PuedeIntervenir() || !m_pBalon || !m_pAnimaciones || !LibreParaEstirada(*this))
        return false;
    CBalon& b = *m_pBalon;
    if (b.m_pPoseedor)
        return false;
    const RangoTipo& rango = g_RangosAnimacion[kTipoEstiradaHum];
    int mejor = -1, frameMejor = 0;
    float restoMejor = 1e9f;
    for (int r = rango.ultimo; r >= rango.primero; --r) {
        CAnimacionSim* a = AnimacionDeTipo(r, kTipoEstiradaHum, true);
        if (!a)
            continue;
        const int o = a->GetPrimerContacto(), u = a->GetUltimoContacto();
        // Only a meeting earlier than the best so far (or as early and nearer) can replace it.
        int frame = -1;
        float resto = 0.0f;
        // Started, the record stands at its frame 1 (stepped in once): frame k comes k - 1 ticks on.
        for (int k = std::max(2, o); k <= std::min(u, frames) && (mejor < 0 || k <= frameMejor); ++k) {
            const int ticks = k - 1;
            const C3DPoint p = PuntoDeGolpeo(r, k);
            const C3DPoint q = b.PosicionPrevista(ticks);
            const float dz = std::fabs(p.z - q.z);
            if (dz >= kAtrapeAltura || !EnAreaPropiaHumano(q) || DentroDePorteriaHumano(q))
                continue;
            const float dxy = C3DPoint(q.x - p.x, q.y - p.y, 0.0f).ModuloXY();
            // What is left between hands and ball once the body has glided: within the catch.
            const float lejos = std::max(0.0f, dxy - m_fDeslizParada * static_cast<float>(ticks));
            const float queda = std::sqrt(lejos * lejos + dz * dz);
            if (queda >= kAtrapeAlcance)
                continue;
            if (mejor >= 0 && k == frameMejor && queda >= restoMejor)
                continue;
            frame = k;
            resto = queda;
            break;
        }
        if (frame < 0 || !VentanaEnAreaPropia(*this, r, o, u))
            continue;
        mejor = r;
        frameMejor = frame;
        restoMejor = resto;
    }
    return EmpezarEstiradaElegida(mejor, frameMejor);
}
