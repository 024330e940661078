// The figure's strike searches from the feet: the catalogue records of a kind whose contact point,
// followed frame by frame with the record's own displacement, sends the ball the way it should go,
// with the pace falling back when none fits; a planned lofted ball draws among its own records.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/lienzo/aleatorio.h"
#include "simulator/animacionessim.h"
#include "simulator/balon.h"
#include "simulator/presentation/camarapartido.h"
#include "simulator/presentation/catalogoanimaciones.h"
#include "simulator/presentation/humanosim.h"

namespace {

constexpr float kPiGolpeo = 3.14159265358979f;
constexpr float kGradoGolpeo = kPiGolpeo / 180.0f;
constexpr int kTipoPase = 11;
constexpr int kTipoTiro = 13;
constexpr int kTipoRecepcion = 12;
constexpr int kTipoEntradaGolpeo = 20;
constexpr int kTipoCabeceo = 15;

float AnguloSuelo(const C3DPoint& v)
{
    return std::atan2(v.y, v.x);
}

// Whether two ground directions agree within `limite` radians.
bool DentroDe(float a, float b, float limite)
{
    return std::fabs(std::remainder(a - b, 2.0f * kPiGolpeo)) <= limite;
}

// Whether the foot's step `pie` goes within 55 degrees of the ball's course `balon` over the
// ground (a ball with no such course goes the foot's way).
bool PieConElBalon(const C3DPoint& pie, const C3DPoint& balon)
{
    const C3DPoint v = balon.ModuloXY() < 1e-6f ? pie : balon;
    return DentroDe(AnguloSuelo(pie), AnguloSuelo(v), 55.0f * kGradoGolpeo);
}

}  // namespace

float CHumanoSim::AlcanceGolpeo(int n, bool bloqueado)
{
    const bool otro = m_pBalon && m_pBalon->m_pPoseedor && !PoseeBalon();
    const float tope = (!bloqueado && m_pBalon && m_pBalon->m_nTicksBloqueo > 0) || otro ? 0.5f : 7.0f;
    const float d = std::max(0.5f, (tope - 0.5f) * static_cast<float>(n - 5) * 0.018181818f + 0.5f);
    return std::min(tope, d);
}

C3DPoint CPrevistasBalon::operator()(int n)
{
    if (n < 0 || n >= kTicks)
        return m_Balon.PosicionPrevista(n);
    const uint64_t bit = uint64_t{1} << n;
    if (!(m_nHechos & bit)) {
        m_aPos[n] = m_Balon.PosicionPrevista(n);
        m_nHechos |= bit;
    }
    return m_aPos[n];
}

namespace {

// The record's foot, from its last contact frame but one to the last, goes within `limite` of
// the way from that point to `t`.
bool PieHacia(CHumanoSim& h, CAnimacionesSim* set, int r, const C3DPoint& t, float limite)
{
    CAnimacionSim* a = set ? set->ObtenerAnimacion(r) : nullptr;
    if (!a || a->GetUltimoContacto() < 1)
        return false;
    const int u = a->GetUltimoContacto();
    const C3DPoint antes = h.PuntoDeGolpeo(r, u - 1);
    const C3DPoint pie = h.PuntoDeGolpeo(r, u) - antes;
    const C3DPoint hacia = t - antes;
    if (pie.ModuloXY() < 1e-6f)
        return false;
    return DentroDe(AnguloSuelo(pie), AnguloSuelo(hacia), limite);
}

// The pace fall-back of a search: down to 0; below it, unless the record playing is of pace 5,
// from 5 down to that pace. False when the search has run out.
bool SiguienteRitmo(int& p, bool& segunda, int actual)
{
    --p;
    if (p < 0 && !segunda) {
        if (actual == 5)
            return false;
        segunda = true;
        p = 5;
    }
    return !segunda || p >= actual;
}

}  // namespace

bool CHumanoSim::ElegirGolpeo(const C3DPoint& t)
{
    m_vGolpeo = t;
    if (!EnVentanaContacto())
        return false;
    const bool largo = m_Malla.Posicion().Distancia(t) > 35.0f;
    if (m_bPaseLargoPlaneado) {
        for (int intento = 0; intento < 11; ++intento) {
            const int r = kRegistrosElevados[largo ? Random() % 4 : Random() % 2];
            if (PieHacia(*this, m_pAnimaciones, r, t, 70.0f * kGradoGolpeo))
                return PonerHastaActual(r, kTipoPase);
        }
        m_bPaseLargoPlaneado = 0;
    }
    const RangoTipo& rango = g_RangosAnimacion[kTipoPase];
    const int actual = RitmoActual();
    // From his pace down to 0; then, unless he plays pace 5, from 5 down to the pace playing.
    bool segunda = false;
    for (int p = m_nMarcha;;) {
        for (int r = rango.ultimo; r >= rango.primero; --r) {
            const CAnimacionCatalogo* c = Registro(r);
            if (c && c->nTipo == kTipoPase && c->nRitmo == p && (c->bMarcaGolpeo5 != 0) == largo &&
                PieHacia(*this, m_pAnimaciones, r, t, 45.0f * kGradoGolpeo))
                return PonerHastaActual(r, kTipoPase);
        }
        if (!SiguienteRitmo(p, segunda, actual))
            return false;
    }
}

namespace {

// The height of the ball's flight up to its arrival `n` ticks on: the top of the last kick's flight
// by the bounces predicted, or, when the prediction was carried further by other look-ups this tick
// (each bounce predicted beyond the arrival lowers that top), the highest predicted point before it.
float AlturaVuelo(CBalon& b, int n)
{
    float h = b.AlturaMaxima();
    for (int i = 0; i <= n; ++i)
        h = std::max(h, b.PosicionPrevista(i).z);
    return h;
}

// Whether direction `a` lies within the shorter turn from `desde` to `hasta`.
bool EntreDirecciones(float a, float desde, float hasta)
{
    const float d = std::remainder(hasta - desde, 2.0f * kPiGolpeo);
    const float x = std::remainder(a - desde, 2.0f * kPiGolpeo);
    return d >= 0.0f ? x >= 0.0f && x <= d : x <= 0.0f && x >= d;
}

}  // namespace

bool CHumanoSim::ElegirGolpeoRecepcion(const C3DPoint& t, int tipo, bool marcado)
{
    m_bGolpePendiente = 0;
    if (!m_pBalon || !m_pAnimaciones || tipo < 0 || tipo >= kNumTiposAnimacion)
        return false;
    CBalon& b = *m_pBalon;
    C3DPoint cerca;
    const int n = b.TickMasCercano(m_Malla.Posicion(), cerca);
    const float h = AlturaVuelo(b, n);
    const RangoTipo& rango = g_RangosAnimacion[tipo];
    const int m = UltimoPrimerContacto(tipo, rango.primero, rango.ultimo, false);
    if (m < n || n == 0)
        return false;
    float alcance = AlcanceGolpeo(n, false);
    float alto = 0.35f;
    if (b.Parado() || b.Fase() == kFaseRodando || h < 0.35f || n < 4)
        alcance = 0.35f;
    else if (h >= 1.0f && b.m_vVel.z >= 0.0f)
        alto = std::max(0.3f, alcance / 3.0f);
    const C3DPoint q = b.PosicionPrevista(n);
    const C3DPoint q1 = b.PosicionPrevista(n - 1);
    const bool conObjetivo = t.x != 0.0f || t.y != 0.0f || t.z != 0.0f;
    const int actual = RitmoActual();
    bool segunda = false;
    for (int p = actual;;) {
        for (int r = rango.primero; r < rango.ultimo; ++r) {
            const CAnimacionCatalogo* c = Registro(r);
            if (!c || c->nTipo != tipo || c->nRitmo != p || (marcado && (c->bMarcaGolpeo4 || !c->bMarcaGolpeo5)))
                continue;
            CAnimacionSim* a = m_pAnimaciones->ObtenerAnimacion(r);
            const int u = a ? a->GetUltimoContacto() : -1;
            if (u != n + 1 || u < 2)
                continue;
            const C3DPoint k = PuntoDeGolpeo(r, u - 1);
            if (k.Distancia(q) >= alcance)
                continue;
            const C3DPoint pie = k - PuntoDeGolpeo(r, u - 2);
            if (!PieConElBalon(pie, q - q1))
                continue;
            const C3DPoint w = PuntoDeGolpeo(r, u) - k;
            if (conObjetivo) {
                if (!DentroDe(AnguloSuelo(t - k), AnguloSuelo(w), 75.0f * kGradoGolpeo))
                    continue;
            } else {
                // A clearance never goes towards the end of the pitch on the ball's side.
                const float sx = b.m_vPos.x >= 0.0f ? 52.0f : -52.0f;
                if (EntreDirecciones(AnguloSuelo(w), AnguloSuelo(C3DPoint(sx, -45.0f, 0.0f) - k),
                                     AnguloSuelo(C3DPoint(sx, 45.0f, 0.0f) - k)))
                    continue;
            }
            if (std::fabs(k.z - q.z) >= alto || k.z > h)
                continue;
            if (conObjetivo) {
                m_vGolpeo = t;
            } else {
                const float giro = static_cast<float>(AleatorioEntre(-30, 30)) * kGradoGolpeo + AnguloSuelo(w);
                m_vGolpeo = C3DPoint(k.x + std::cos(giro) * 28.0f, k.y + std::sin(giro) * 28.0f, k.z);
            }
            if (c->bMarcaGolpeo4 && (r < 178 || r > 180) && CualidadRemate() < 70)
                continue;
            m_bGolpePendiente = 1;
            return PonerHastaActual(r, tipo);
        }
        if (!SiguienteRitmo(p, segunda, actual))
            return false;
    }
}

namespace {

// Whether contact point `k`, turned about `centro` (its distance from him over the ground and its
// height stay as they are), could come within `alcance` of `q`. The margin lies far above the
// rounding of a turned point.
bool AlcanceAlGirar(const C3DPoint& k, const C3DPoint& q, const C3DPoint& centro, float alcance)
{
    constexpr float kHolgura = 1e-3f;
    const float rk = std::sqrt((k.x - centro.x) * (k.x - centro.x) + (k.y - centro.y) * (k.y - centro.y));
    const float rq = std::sqrt((q.x - centro.x) * (q.x - centro.x) + (q.y - centro.y) * (q.y - centro.y));
    const float suelo = std::max(0.0f, std::fabs(rk - rq) - kHolgura);
    const float dz = k.z - q.z;
    const float tope = alcance + kHolgura;
    return suelo * suelo + dz * dz < tope * tope;
}

}  // namespace

bool CHumanoSim::ElegirRecepcion(bool marcado, bool* otroRumbo, CPrevistasBalon* previstas)
{
    if (otroRumbo)
        *otroRumbo = true;
    if (!m_pBalon || !m_pAnimaciones)
        return false;
    CBalon& b = *m_pBalon;
    // Turning him about where he stands leaves the search as it is but for each record's contact
    // point, which turns about him, when the ball is carried by another (its way foreseen from the
    // carrier alone) and the body turns about the vertical alone, scaled alike across.
    const C3DPoint giro = m_Malla.Orientacion();
    const C3DPoint escala = m_Malla.Escala();
    if (otroRumbo && !(b.AlPie() && !PoseeBalon() && giro.x == 0.0f && giro.y == 0.0f && escala.x == escala.y))
        otroRumbo = nullptr;
    if (otroRumbo)
        *otroRumbo = false;
    C3DPoint cerca;
    const int n = b.TickMasCercano(m_Malla.Posicion(), cerca);
    const float h = AlturaVuelo(b, n);
    const RangoTipo& rango = g_RangosAnimacion[kTipoRecepcion];
    const int m = UltimoPrimerContacto(kTipoRecepcion, rango.primero, rango.ultimo + 1, false);
    if (m < n || (n == 0 && !marcado))
        return false;
    float alcance = AlcanceGolpeo(n, false);
    float alto = std::max(0.3f, alcance / 3.0f);
    if (b.Parado() || b.Fase() == kFaseRodando || b.m_pPoseedor || n < 5 || h < 0.8f) {
        alcance = 0.5f;
        alto = 0.35f;
    }
    const int actual = RitmoActual();
    bool segunda = false;
    CPrevistasBalon propias(b);
    CPrevistasBalon& prevista = previstas && &previstas->Balon() == &b && !PoseeBalon() ? *previstas : propias;
    for (int p = actual;;) {
        for (int r = rango.ultimo; r >= rango.primero; --r) {
            const CAnimacionCatalogo* c = Registro(r);
            if (!c || c->nTipo != kTipoRecepcion || c->nRitmo != p)
                continue;
            CAnimacionSim* a = m_pAnimaciones->ObtenerAnimacion(r);
            const int o = a ? a->GetPrimerContacto() : -1;
            if (o < 0 || (n != 0 && o != n - 1))
                continue;
            // A ball with no arrival of its own (at rest, or at a carrier's feet) is met where it
            // will be at the frame after the record's first contact frame: a carried ball goes on
            // with its carrier meanwhile.
            const C3DPoint q = prevista(n != 0 ? n : o + 1);
            const C3DPoint k = PuntoDeGolpeo(r, o + 1);
            const bool lejos = k.Distancia(q) >= alcance;
            if (otroRumbo && !*otroRumbo &&
                (!lejos || (std::fabs(k.z - q.z) < alto && k.z <= h && AlcanceAlGirar(k, q, m_Malla.Posicion(), alcance))))
                *otroRumbo = true;
            if (lejos)
                continue;
            const C3DPoint u = k - PuntoDeGolpeo(r, o);
            C3DPoint v = q - prevista(o);
            if (v.Modulo() < 1e-6f)
                v = u;
            const float mu = u.Modulo(), mv = v.Modulo();
            if (mu > 1e-6f && mv > 1e-6f) {
                const float coseno = std::clamp(u.Dot(v) / (mu * mv), -1.0f, 1.0f);
                if (std::acos(coseno) > 55.0f * kGradoGolpeo)
                    continue;
            }
            if (std::fabs(k.z - q.z) >= alto || k.z > h)
                continue;
            if (!PonerHastaActual(r, kTipoRecepcion))
                return false;
            m_bAvisoContacto = marcado ? 1 : 0;
            return true;
        }
        if (!SiguienteRitmo(p, segunda, actual))
            return false;
    }
}

bool CHumanoSim::ElegirTipo20(CPrevistasBalon* previstas)
{
    if (!m_pBalon || !m_pAnimaciones)
        return false;
    CBalon& b = *m_pBalon;
    C3DPoint cerca;
    const int n = b.TickMasCercano(m_Malla.Posicion(), cerca);
    const float h = AlturaVuelo(b, n);
    float alcance = AlcanceGolpeo(n, false) / 2.0f;
    float alto = 0.35f;
    if (n < 5 || b.Parado() || b.Raso())
        alcance = 0.5f;
    else if (h >= 0.8f && b.m_vVel.z >= 0.0f)
        alto = alcance / 3.0f;
    if (BajoControlUsuario())
        alcance = 20.0f;
    alto = std::max(alto, 0.3f);
    const RangoTipo& rango = g_RangosAnimacion[kTipoEntradaGolpeo];
    CPrevistasBalon propias(b);
    CPrevistasBalon& prevista = previstas && &previstas->Balon() == &b && !PoseeBalon() ? *previstas : propias;
    for (int r = rango.ultimo; r >= rango.primero; --r) {
        CAnimacionSim* a = AnimacionDeTipo(r, kTipoEntradaGolpeo, true);
        if (!a || a->GetUltimoContacto() < 1)
            continue;
        const int o = a->GetPrimerContacto();
        const C3DPoint q = prevista(o + 1);
        const C3DPoint k = PuntoDeGolpeo(r, o + 1);
        if (k.Distancia(q) >= alcance)
            continue;
        const C3DPoint pie = k - PuntoDeGolpeo(r, o);
        if (!PieConElBalon(pie, q - prevista(o)))
            continue;
        if (std::fabs(k.z - q.z) >= alto || k.z > h)
            continue;
        const int u = a->GetUltimoContacto();
        const C3DPoint contacto = PuntoDeGolpeo(r, u - 1);
        m_vGolpeo = contacto + (PuntoDeGolpeo(r, u) - contacto) * 10.0f;
        return PonerHastaActual(r, kTipoEntradaGolpeo);
    }
    return false;
}

bool CHumanoSim::ElegirCabeceo(const C3DPoint& x, int frames, int registroRival)
{
    if (!m_pAnimaciones)
        return false;
    constexpr float kLejosCabeceo = 1000.0f;
    const RangoTipo& rango = g_RangosAnimacion[kTipoCabeceo];
    int elegido = -1;
    float mejor = kLejosCabeceo;
    for (int r = rango.primero; r < rango.ultimo; ++r) {
        if (elegido >= 0 && elegido == registroRival + 1)
            break;
        CAnimacionSim* a = AnimacionDeTipo(r, kTipoCabeceo, true);
        if (!a || a->GetUltimoContacto() < 1 || std::abs(a->GetPrimerContacto() - frames + 1) >= 3)
            continue;
        const float d = PuntoDeGolpeo(r, a->GetUltimoContacto() - 1).Distancia(x);
        if (d < mejor) {
            mejor = d;
            elegido = r;
        }
    }
    return elegido >= 0 && PonerHastaActual(elegido, kTipoCabeceo);
}

void CHumanoSim::EmpezarEnPrimerFotograma()
{
    const CAnimacionSim* a = Actual();
    if (!a || a->GetNumFrames() <= 0)
        return;
    m_Esq.SetFrameCnt(0);
    m_Esq.SetFrameAnterior(0);
    m_Esq.SetFramesAvanzados(1);
    FrameDeAnimacion(*a, 0);
}

bool CHumanoSim::ElegirGolpeoTipo13(const C3DPoint& t)
{
    m_vGolpeo = t;
    if (!EnVentanaContacto())
        return false;
    const bool largo = m_Malla.Posicion().Distancia(t) > 25.0f;
    const RangoTipo& rango = g_RangosAnimacion[kTipoTiro];
    const int p = RitmoActual();
    for (int r = rango.ultimo; r >= rango.primero; --r) {
        const CAnimacionCatalogo* c = Registro(r);
        if (c && c->nTipo == kTipoTiro && c->nRitmo == p && (c->bMarcaGolpeo5 != 0) == largo &&
            PieHacia(*this, m_pAnimaciones, r, t, 45.0f * kGradoGolpeo))
            return PonerHastaActual(r, kTipoTiro);
    }
    return false;
}

namespace {

// A strike already under way or asked for: a kind-11 or 13 record playing or last queued, a
// computer figure's kind 8, a kind 14 with the ball at least 0.24 m up.
bool GolpeEnCurso(CHumanoSim& h, const CAnimacionCatalogo* ultimo)
{
    const int tipo = h.TipoActual();
    if (tipo == kTipoPase || tipo == kTipoTiro || (tipo == 8 && !h.BajoControlUsuario()))
        return true;
    if (ultimo && (ultimo->nTipo == kTipoPase || ultimo->nTipo == kTipoTiro))
        return true;
    return tipo == 14 && h.m_pBalon && h.m_pBalon->m_vPos.z >= 0.24f;
}

}  // namespace

bool CHumanoSim::PedirGolpeo(const C3DPoint& t)
{
    const ColaInfo* e = m_Esq.EditLast();
    if (GolpeEnCurso(*this, e ? Registro(e->nAnimacion) : nullptr))
        return true;
    if (!ElegirGolpeo(t) && TipoActual() != kTipoPase && TipoActual() != kTipoTiro)
        ElegirGolpeoTipo13(t);
    return true;
}

bool CHumanoSim::IntentarGolpeo(const C3DPoint& objetivo)
{
    C3DPoint t = objetivo;
    PrepararGolpeo(t);
    const ColaInfo* e = m_Esq.EditLast();
    if (GolpeEnCurso(*this, e ? Registro(e->nAnimacion) : nullptr))
        return false;
    return ElegirGolpeoTipo13(t) || ElegirGolpeo(t);
}

int CHumanoSim::RegistroGolpeo(int tipo, int ritmo, const C3DPoint& t) const
{
    if (!m_pAnimaciones || tipo < 0 || tipo >= kNumTiposAnimacion)
        return -1;
    const float lejos = tipo == kTipoTiro ? 25.0f : 35.0f;
    const bool largo = m_Malla.Posicion().DistanciaXY(t) > lejos;
    const RangoTipo& rango = g_RangosAnimacion[tipo];
    // The record of one pace: long or not as the kick, else any of the pace.
    auto deRitmo = [&](int p) {
        int otro = -1;
        for (int r = rango.ultimo; r >= rango.primero; --r) {
            const CAnimacionCatalogo* c = Registro(r);
            if (!c || c->nTipo != tipo || c->nRitmo != p)
                continue;
            CAnimacionSim* a = m_pAnimaciones->ObtenerAnimacion(r);
            if (!a || !a->TieneVentana() || a->GetUltimoContacto() < 1)
                continue;
            if ((c->bMarcaGolpeo5 != 0) == largo)
                return r;
            if (otro < 0)
                otro = r;
        }
        return otro;
    };
    for (int p = std::max(ritmo, 0); p >= 0; --p)
        if (const int r = deRitmo(p); r >= 0)
            return r;
    for (int p = 8; p > ritmo; --p)
        if (const int r = deRitmo(p); r >= 0)
            return r;
    return -1;
}

bool CHumanoSim::JugarGolpeo(int registro, const C3DPoint& t)
{
    CAnimacionSim* a = m_pAnimaciones ? m_pAnimaciones->ObtenerAnimacion(registro) : nullptr;
    const CAnimacionCatalogo* c = Registro(registro);
    if (!a || !c || !a->TieneVentana())
        return false;
    m_vGolpeo = t;
    m_bGolpePendiente = 0;
    if (!PonerHastaActual(registro, c->nTipo) || RegistroActual() != registro)
        return false;
    // Turned about where he stands so that the foot's swing at the last contact frame points at
    // the target (straight at it when the clip's foot does not move there).
    const int u = std::max(1, a->GetUltimoContacto());
    const C3DPoint antes = PuntoDeGolpeoActual(u - 1);
    const C3DPoint pie = PuntoDeGolpeoActual(u) - antes;
    const C3DPoint m = m_Malla.Posicion();
    const C3DPoint hacia(t.x - m.x, t.y - m.y, 0.0f);
    if (hacia.ModuloXY() < 1e-4f)
        return true;
    const float giro = pie.ModuloXY() > 1e-4f ? AnguloSuelo(hacia) - AnguloSuelo(pie)
                                             : AnguloSuelo(hacia) - AnguloOrientacion();
    PonerOrientacion(AnguloOrientacion() + std::remainder(giro, 2.0f * kPiGolpeo));
    return true;
}

bool CHumanoSim::IntentarRecepcion(const C3DPoint& objetivo, bool marcado)
{
    C3DPoint t = objetivo;
    PrepararGolpeo(t);
    const int tipo = TipoActual();
    if (tipo == kTipoPase || tipo == kTipoTiro || tipo == 15 || tipo == 20)
        return false;
    static constexpr int kConMarca[4] = {kTipoPase, 15, kTipoTiro, 20};
    static constexpr int kSinMarca[4] = {15, kTipoTiro, 20, kTipoPase};
    for (const int k : marcado ? kConMarca : kSinMarca)
        if (ElegirGolpeoRecepcion(t, k, marcado))
            return true;
    return false;
}

bool CHumanoSim::IntentarControlTipo12()
{
    const int tipo = TipoActual();
    if (tipo == kTipoRecepcion || tipo == kTipoEntradaGolpeo)
        return false;
    if (ElegirRecepcion(true))
        return true;
    return !BajoControlUsuario() && ElegirTipo20();
}
