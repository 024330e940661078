// CCamaraPartido: construction, the set-up after the stadium loads, the step that picks the camera
// by the match's state, the settings kept over a replay; the angle and random helpers (a figure's
// heading among them); the view drawn.
#include "simulator/presentation/camarapartido.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/3d/colision.h"
#include "platform/lienzo/aleatorio.h"
#include "simulator/presentation/humanosim.h"
#include "simulator/presentation/vistacamara.h"
#include "simulator/simulador.h"

namespace {
constexpr float kPiCamara = 3.14159265358979f;
// The room the eye keeps from the stadium's faces: more than the view's near distance (0.5 m), so
// that no face in front of the eye is cut open.
constexpr float kHolguraGradas = 0.75f;
// How far beyond the lines a target may lie for the eye to be kept out of the stands: the restart
// spots, the players and the officials are within it; a ball flown into the crowd is not.
constexpr float kMargenObjetivoGradas = 3.0f;
// An eye this high looks over the stands (the fixed and pitch-side cameras are 31 m up and more):
// whatever part of the stadium stands between it and the target is seen as it stands.
constexpr float kAlturaSobreLasGradas = 20.0f;
// How far beyond the touchlines and goal lines the lower edge of a high camera's frame may meet the
// ground: the lines, a thrower or a corner taker and the boards beyond them, not the stand.
constexpr float kMargenEncuadreGradas = 2.5f;
// The lowest a high camera's view turns up puts the ball this far down the lower half of the frame.
constexpr float kBalonBajoEncuadre = 0.8f;
// A dugout about its bench point: half its width along the touchline, and its height (metres).
constexpr float kMedioAnchoBanquillo = 3.0f;
constexpr float kAltoBanquillo = 2.0f;

// The share (0..1] of the move from `desde` by `v` at which a ball of radius `radio` first meets a
// solid face of the map; 2 when it meets none. A face the ball already touches at the start does not
// count.
float PrimerChoqueGradas(const Bsp_Map& m, const C3DPoint& desde, const C3DPoint& v, float radio)
{
    float primero = 2.0f;
    if (!m.Creado())
        return primero;
    m.ParaCadaTrianguloSolido(desde, radio, v, [&](const C3DPoint& a, const C3DPoint& b, const C3DPoint& c3) {
        SContacto3D cara, borde;
        ChocaEsferaTriangulo(desde, v, radio, a, b, c3, cara, borde);
        const SContacto3D& c = ContactoAnterior3D(cara, borde);
        if (c.tipo != kChoqueNinguno && c.t > 0.0f && c.t < primero)
            primero = c.t;
    });
    return primero;
}

// The first contact over the stadium's main model and its pieces.
float PrimerChoqueEstadio(const CEstadioSim& e, const C3DPoint& desde, const C3DPoint& v, float radio)
{
    float t = PrimerChoqueGradas(e, desde, v, radio);
    for (int i = 0; i < e.NumPiezas(); ++i)
        t = std::fmin(t, PrimerChoqueGradas(e.Pieza(i), desde, v, radio));
    return t;
}

}  // namespace

CCamaraPartido::CCamaraPartido()
{
    m_pMotor->SetPosition(0.0f, 0.0f, 2.0f);
    m_pMotor->SetDirection(std::atan2(m_vDireccionEncuadre.y, m_vDireccionEncuadre.x), 0.0f, 0.0f);
}

CCamaraPartido::~CCamaraPartido() = default;

COpcionesPartido* CCamaraPartido::Opciones() const
{
    return m_pSim && m_pSim->m_pControl ? &m_pSim->m_pControl->m_Opciones : nullptr;
}

void CCamaraPartido::Preparar()
{
    CGFX3DCamera& c = *m_pMotor;
    const float L = m_pSim ? m_pSim->m_fMitadLargo : 52.5f, W = m_pSim ? m_pSim->m_fMitadAncho : 34.0f;
    const float Y = m_pSim ? m_pSim->m_vMarcoCamaras[2] : W + 35.0f;
    c.m_CajaObjetivo = C3DBox(C3DPoint(-(L + 8.0f), -(W + 8.0f), 0.5f), C3DPoint(L + 8.0f, W + 8.0f, 247.0f));
    c.m_CajaOjo = C3DBox(C3DPoint(-(L + 46.0f), -(W + 46.0f), 0.5f), C3DPoint(L + 46.0f, W + 46.0f, 2100.0f));
    m_vOjoLibre = C3DPoint(0.0f, -Y, 20.0f);
    m_nTipo = -1;
    m_nPlanoActivo = 0;
    m_nEstadoAnterior = 0;
    Director.Vaciar();
    Director.Enlazar(m_pSim);
    // The director's draws follow the match's seed, so a match shows the same shots every time.
    Director.Sembrar(m_pSim ? m_pSim->m_nSemillaPartido * 2654435761u + 1u : 1u);
    m_fZoom = 22.0f;
    m_fVelocidadLibre = 1.0f;
    m_bZoomAutomatico = 1;
    c.m_bLente = 1;
    c.SetZoom(0.0f);
    // The match opens looking at the tunnel: 5 m in from its mouth, seen from 6 m to its side.
    const C3DPoint p = m_pSim ? m_pSim->m_vPuntoSalida : C3DPoint();
    C3DPoint u(-p.x, -p.y, 0.0f);
    u.Normaliza();
    m_vObjetivoPresentacion = p + C3DPoint(u.x, u.y, 0.0f) * 5.0f;
    C3DPoint lado(u.x, u.y, 0.0f);
    lado.DoRotateXY(-kPiCamara / 2.0f);
    m_vOjoPresentacion = m_vObjetivoPresentacion + lado * 6.0f;
    c.SetEye(m_vOjoPresentacion);
    c.SetTarget(m_vObjetivoPresentacion);
    c.SetAngular(1.0f);
    c.Tick(1);
}

int CCamaraPartido::Actualizar(int ms)
{
    const int r = ActualizarPaso(ms);
    if (m_nPlanoActivo)
        ++m_nPasosPlano;
    else
        ++m_nPasosUsuario;
    return r;
}

int CCamaraPartido::ActualizarPaso(int ms)
{
    if (const COpcionesPartido* o = Opciones()) {
        m_bZoomAutomatico = o->m_bCamaraAuto;
        m_nTipo = o->m_nCamara;
    }
    if (!m_pSim) {
        CamaraUsuario(ms);
        return 0;
    }
    CSimulador& s = *m_pSim;
    const bool vistas = s.m_bRepeticion && s.m_bRepeticionVistas;
    if (s.m_nRolRed >= 2) {
        // A following side shows the shots the authoritative side announces.
        if (vistas) {
            CamaraRepeticion(ms);
        } else if (s.m_nEstado != CSimulador::kJuego && !s.m_bRepeticion) {
            if (s.EnContinuacion())
                CamaraSaqueRed(ms);
            else if (Director.Avanzar(33) == 0)
                m_pMotor->Tick(ms);
        } else {
            CamaraUsuario(ms);
        }
        return 0;
    }
    if (vistas) {
        CamaraRepeticion(ms);
        return 0;
    }
    if (s.m_bRepeticion) {
        CamaraUsuario(ms);
        return 0;
    }
    if (s.m_nPeriodo == 4 && s.m_nEstado != CSimulador::kPenalti && !s.m_bPenaltiEnCurso) {
        // Still between the shoot-out's kicks until it is decided.
        if (s.TandaDecidida())
            CamaraEstado(ms);
        return 0;
    }
    if ((s.m_nEstado != CSimulador::kJuego && s.m_nEstado != CSimulador::kSaqueCentro) || s.m_nPeriodo == 4 ||
        s.m_bPenaltiEnCurso) {
        CamaraEstado(ms);
        return 0;
    }
    m_nEstadoAnterior = static_cast<int>(s.m_nEstado);
    m_nPlanoActivo = 0;
    if (s.m_nEstado == CSimulador::kSaqueCentro)
        m_bCorte = 1;
    CamaraUsuario(ms);
    return 0;
}

void CCamaraPartido::GuardarAjustes()
{
    m_Guardado.nTipo = m_nTipo;
    m_Guardado.vOjoLibre = m_vOjoLibre;
    m_Guardado.bZoomAutomatico = m_bZoomAutomatico;
    m_Guardado.fZoom = m_fZoom;
    m_Guardado.bObjetivoAdelantado = m_bObjetivoAdelantado;
}

void CCamaraPartido::RestaurarAjustes()
{
    m_nTipo = m_Guardado.nTipo;
    m_vOjoLibre = m_Guardado.vOjoLibre;
    m_bZoomAutomatico = m_Guardado.bZoomAutomatico;
    m_fZoom = m_Guardado.fZoom;
    m_bObjetivoAdelantado = m_Guardado.bObjetivoAdelantado;
    if (COpcionesPartido* o = Opciones(); o && m_nTipo >= 0 && m_nTipo < kNumTipos) {
        o->m_nCamara = m_nTipo;
        o->m_bCamaraAuto = m_bZoomAutomatico ? 1 : 0;
    }
}

// ---- helpers ----

void OjoFueraDeLasGradas(const CSimulador& s, CGFX3DCamera& c)
{
    const CEstadioSim& e = s.m_Estadio;
    if (!e.Creado())
        return;
    const C3DPoint objetivo = c.m_vObjetivo;
    if (std::fabs(objetivo.x) > s.m_fMitadLargo + kMargenObjetivoGradas ||
        std::fabs(objetivo.y) > s.m_fMitadAncho + kMargenObjetivoGradas)
        return;
    const C3DPoint v = c.m_vOjo - objetivo;
    if (v.Modulo2() < 1e-6f || c.m_vOjo.z >= kAlturaSobreLasGradas)
        return;
    float t = PrimerChoqueEstadio(e, objetivo, v, kHolguraGradas);
    // The dugouts by the near touchline (the stadium's bench points, each a board 6 m wide and
    // 2 m high across the line of the touchline) are no solid faces of the map, yet they hid a
    // throw-in taken in front of them from an eye behind them: the eye comes in front of them too.
    const float largo = v.Modulo();
    if (!(s.m_pControl && s.m_pControl->m_Opciones.m_nDetalleEstadio == 2))
        for (const C3DPoint& b : s.m_avBanquillos) {
            if (std::fabs(b.y) <= s.m_fMitadAncho || std::fabs(v.y) < 1e-6f)
                continue;
            const float k = (b.y - objetivo.y) / v.y;
            if (k <= 0.0f || k > 1.0f)
                continue;
            const C3DPoint cruce = objetivo + v * k;
            if (std::fabs(cruce.x - b.x) <= kMedioAnchoBanquillo && cruce.z <= kAltoBanquillo)
                t = std::fmin(t, std::fmax(0.0f, k - kHolguraGradas / largo));
        }
    if (t <= 1.0f)
        c.m_vOjo = objetivo + v * t;
}

void EncuadreSobreLasGradas(const CSimulador& s, CGFX3DCamera& c)
{
    if (s.m_Camara.PlanoActivo() || c.m_vOjo.z < kAlturaSobreLasGradas)
        return;
    const C3DPoint ojo = c.m_vOjo, objetivo = c.m_vObjetivo;
    const float dx = objetivo.x - ojo.x, dy = objetivo.y - ojo.y;
    const float horizontal = std::hypot(dx, dy);
    if (horizontal < 1e-3f)
        return;
    const float ux = dx / horizontal, uy = dy / horizontal;
    // How far along the view's bearing the eye's ground point enters the room round the pitch.
    const float limites[2] = {s.m_fMitadLargo + kMargenEncuadreGradas, s.m_fMitadAncho + kMargenEncuadreGradas};
    const float origen[2] = {ojo.x, ojo.y}, rumbo[2] = {ux, uy};
    float entrada = 0.0f, salida = 1e9f;
    for (int k = 0; k < 2; ++k) {
        if (std::fabs(rumbo[k]) < 1e-6f) {
            if (std::fabs(origen[k]) > limites[k])
                return;
            continue;
        }
        const float t1 = (-limites[k] - origen[k]) / rumbo[k], t2 = (limites[k] - origen[k]) / rumbo[k];
        entrada = std::fmax(entrada, std::fmin(t1, t2));
        salida = std::fmin(salida, std::fmax(t1, t2));
    }
    if (entrada <= 0.0f || entrada >= salida)
        return;  // the eye stands over the room, or its bearing misses it
    const float medio = 0.5f * c.CampoVision();
    const float inclinacion = std::atan2(ojo.z - objetivo.z, horizontal);
    const float borde = std::atan2(ojo.z, entrada);
    if (inclinacion + medio <= borde)
        return;  // the frame's lower edge meets the ground inside the room
    float nueva = borde - medio;
    const C3DPoint b = s.m_Balon.m_vPos;
    const float haciaBalon = ux * (b.x - ojo.x) + uy * (b.y - ojo.y);
    if (haciaBalon > 0.0f)
        nueva = std::fmax(nueva, std::atan2(ojo.z - b.z, haciaBalon) - kBalonBajoEncuadre * medio);
    if (nueva >= inclinacion)
        return;
    const float distancia = (objetivo - ojo).Modulo();
    c.m_vObjetivo = ojo + C3DPoint(ux * std::cos(nueva) * distancia, uy * std::cos(nueva) * distancia,
                                   -std::sin(nueva) * distancia);
}

int AleatorioEntre(int a, int b)
{
    // The range's size in 64 bits: it passes 2^31 for the widest ranges, and so does the product.
    const int64_t n = static_cast<int64_t>(b) - a + 1;
    if (n <= 0)
        return a;
    if (n < 32768)
        return a + static_cast<int>(Random() % n);
    return static_cast<int>(a + static_cast<int64_t>(Random()) * (n / 256) / 128);
}

C3DPoint OjoDentroDelEstadio(const C3DPoint& objetivo, const C3DPoint& ojo, float limiteX, float limiteY)
{
    float t = 1.0f;
    const C3DPoint d = ojo - objetivo;
    if (std::fabs(ojo.x) > limiteX && std::fabs(d.x) > 1e-6f)
        t = std::min(t, std::max(0.0f, ((ojo.x > 0.0f ? limiteX : -limiteX) - objetivo.x) / d.x));
    if (std::fabs(ojo.y) > limiteY && std::fabs(d.y) > 1e-6f)
        t = std::min(t, std::max(0.0f, ((ojo.y > 0.0f ? limiteY : -limiteY) - objetivo.y) / d.y));
    // A target beyond the limits itself (a frame swept far past a line by a ball struck out) leaves
    // no point of that line inside: the eye stops at the limits.
    return C3DPoint(std::clamp(objetivo.x + d.x * t, -limiteX, limiteX),
                    std::clamp(objetivo.y + d.y * t, -limiteY, limiteY), ojo.z);
}

C3DPoint OjoDetrasDelSaque(const C3DPoint& spot, const C3DPoint& apuntado, float distancia, float altura,
                           float limiteX, float limiteY)
{
    const float a = AnguloDesdeVector(spot.x - apuntado.x, spot.y - apuntado.y);
    float vx = std::cos(a), vy = std::sin(a);
    // Turned towards the line of one edge: the share of the distance that reaches the edge across,
    // the rest along it (on the side the eye already leaned to, else towards the halfway line).
    auto girar = [distancia](float spotA, float limite, float& va, float& vb, float haciaMitad) {
        if (std::fabs(spotA + distancia * va) <= limite || distancia <= 0.0f)
            return;
        const float borde = va > 0.0f ? limite : -limite;
        va = std::clamp((borde - spotA) / distancia, -1.0f, 1.0f);
        const float lado = std::fabs(vb) > 1e-4f ? (vb > 0.0f ? 1.0f : -1.0f) : haciaMitad;
        vb = lado * std::sqrt(std::max(0.0f, 1.0f - va * va));
    };
    girar(spot.y, limiteY, vy, vx, spot.x > 0.0f ? -1.0f : 1.0f);
    girar(spot.x, limiteX, vx, vy, spot.y > 0.0f ? -1.0f : 1.0f);
    const float x = std::clamp(spot.x + distancia * vx, -limiteX, limiteX);
    const float y = std::clamp(spot.y + distancia * vy, -limiteY, limiteY);
    return C3DPoint(x, y, spot.z + altura);
}

SEncuadreSaque EncuadreCorner(const C3DPoint& spot, const C3DPoint& penalti, float limiteX, float limiteY)
{
    SEncuadreSaque e;
    e.ojo = OjoDetrasDelSaque(spot, penalti, 10.0f, 3.0f, limiteX, limiteY);
    C3DPoint hacia(penalti.x - spot.x, penalti.y - spot.y, 0.0f);
    const float largo = hacia.Modulo();
    if (largo > 1e-4f)
        hacia = hacia * (1.0f / largo);
    e.objetivo = C3DPoint(spot.x + 6.0f * hacia.x, spot.y + 6.0f * hacia.y, spot.z + 1.0f);
    e.zoom = 1.2f * e.ojo.Distancia(e.objetivo);
    return e;
}

SEncuadreSaque EncuadreSaquePuerta(const C3DPoint& balon, const C3DPoint& apuntado, float mitadLargo, float limiteY)
{
    SEncuadreSaque e;
    const C3DPoint suelo(balon.x, balon.y, 0.0f);
    C3DPoint hacia(apuntado.x - suelo.x, apuntado.y - suelo.y, 0.0f);
    const float largo = hacia.Modulo();
    hacia = largo > 1e-4f ? hacia * (1.0f / largo) : C3DPoint(suelo.x > 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f);
    // Across the kick, towards the pitch's long axis (the side with more room).
    C3DPoint lado(-hacia.y, hacia.x, 0.0f);
    if (lado.y * suelo.y > 0.0f)
        lado = lado * -1.0f;
    const C3DPoint medio = suelo + hacia * 8.0f;
    e.objetivo = medio;
    const C3DPoint ojo = medio - hacia * 6.0f + lado * 14.0f + C3DPoint(0.0f, 0.0f, 7.0f);
    // Half a metre in from the goal line: the goal's frame and net stay beside or behind the eye.
    e.ojo = OjoDentroDelEstadio(medio, ojo, std::max(0.0f, mitadLargo - 0.5f), limiteY);
    e.zoom = 1.25f * e.ojo.Distancia(e.objetivo);
    return e;
}

C3DPoint ApuntadoSaquePuerta(const CSimulador& s)
{
    if (s.m_vGolpePlaneado.valido)
        return s.m_vGolpePlaneado.objetivo;
    const C3DPoint& b = s.m_Balon.m_vPos;
    return C3DPoint(b.x + (b.x > 0.0f ? -30.0f : 30.0f), 0.5f * b.y, 0.0f);
}

float AnguloDesdeVector(float dx, float dy)
{
    return ANGLE::Normalizar(std::atan2(dy, dx));
}

// A figure's heading: its mesh's orientation less a quarter turn, normalised like a direction.
float CHumanoSim::AnguloOrientacion() const
{
    return ANGLE::Normalizar(m_Malla.OrientacionZ() - kPiCamara / 2.0f);
}
