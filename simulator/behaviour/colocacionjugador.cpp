// Where everyone stands when the match state changes: the restart points of each side, then each
// player's place for the state (the taker over the ball, the others by their points, nobody within
// the distance the laws ask), then the kick-off partner.
#include <algorithm>
#include <cmath>

#include "competitions/controlpartido.h"
#include "platform/lienzo/aleatorio.h"
#include "simulator/animacionessim.h"
#include "simulator/behaviour/arbitrosim.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/presentation/camarapartido.h"
#include "simulator/presentation/catalogoanimaciones.h"
#include "simulator/simulador.h"

namespace {

constexpr float kPiColocacion = 3.14159265358979f;
constexpr float kDistanciaReanudacion = 10.0f;   // the restart points from the spot
constexpr float kDistanciaBarrera = 9.15f;       // the free kick's first points
constexpr float kDistanciaSaqueCentro = 9.5f;
// The kick-off partner stands 1.5 m to the taker's left as he faces the attack: the side the kick-off
// is tapped to (his heading turned by +90 degrees), whichever way his side attacks.
constexpr float kYSacaJunto = 1.5f;
// The walk-out: the walking pace (metres a tick), 20 m from the tunnel before the camera leaves it,
// within 10 m of his line-up point to count as lined up, presented when the pan's point is within
// 0.7 m, and the wait after the line-up before the kick-off.
constexpr float kPasoSalida = 0.14f;
constexpr float kLejosTunel = 20.0f;
constexpr float kCercaFila = 10.0f;
constexpr float kPresentado = 0.7f;
constexpr int kTicksTrasFila = 150;
constexpr int kTipoEsperaFila = 64;          // standing while play waits: the line-up
constexpr int kTipoSaqueFila = 63;           // at the kick-off places, one time in two
constexpr int kFaseSalida = 30;              // the walkers' and the line's frames out of step
constexpr float kDistanciaSaqueRival = 9.0f;     // nobody put nearer a corner or free kick
constexpr float kMargenLineas = 2.0f;            // the restart points from the lines
constexpr float kAdelantoBase2 = 15.0f;          // the second place in the shape, further up
constexpr int kEsperaHumano = 450;               // a human taker's countdown (15 s)
constexpr int kEsperaOrdenador = 90;
constexpr float kTroteParada = 0.14f;                  // a jog, metres a tick
// Without a figure, the lengths in ticks of the throw-in taker's records that get the ball ready
// (213 to 215, as the figures' clips): 2 to 4 s while he looks for a team-mate.
constexpr int kFramesPrepararSaque = 60;
// Ticks of the corner taker's step back from the ball, played without a figure.
constexpr int kFramesApartarseCorner = 20;
// The scorer's and his team-mates' shout as they celebrate.
constexpr int kGritoGol = 20;
constexpr int kFramesMasPrepararSaque = 30;
constexpr float kAndarParada = 0.06f;                  // a walk
constexpr float kLejosSalida = 25.0f;                  // from the tunnel on an axis: off at a jog
constexpr float kLlegadaSalida = 0.5f;                 // at the tunnel on both axes: he leaves
constexpr float kCercaFalta = 4.0f;                    // from the offender on both axes: too near
constexpr float kApartarseFalta = 6.0f;                // ... and how far he steps away
constexpr float kGiroReferencia = 0.4363323f;          // 25 degrees
constexpr float kGiroInfractor = 0.7853982f;           // the offender turns to the referee past 45 degrees
constexpr float kCercaTunelExpulsado = 20.0f;          // a man sent off ends the stoppage this near the tunnel
constexpr float kLlegadaSaqueBanda = 0.5f;             // the throw-in's receiver is at its target
constexpr float kHuecoMarca = 1.0f;                    // a marker from his man at a set piece

float SignoColocacion(float v)
{
    return v < 0.0f ? -1.0f : 1.0f;
}

// Moves `p` along the line from `b` to at least `r` from it (straight along `defecto` when they
// coincide); the height is kept.
C3DPoint Alejar(C3DPoint p, const C3DPoint& b, float r, const C3DPoint& defecto)
{
    C3DPoint d(p.x - b.x, p.y - b.y, 0.0f);
    const float m = d.ModuloXY();
    if (m >= r)
        return p;
    if (m < 1e-4f) {
        d = C3DPoint(defecto.x, defecto.y, 0.0f);
        if (d.ModuloXY() < 1e-4f)
            d = C3DPoint(1.0f, 0.0f, 0.0f);
    }
    d.Normaliza();
    p.x = b.x + d.x * r;
    p.y = b.y + d.y * r;
    return p;
}

C3DPoint EnCaja(C3DPoint p, float mitadLargo, float mitadAncho)
{
    p.x = std::clamp(p.x, -mitadLargo, mitadLargo);
    p.y = std::clamp(p.y, -mitadAncho, mitadAncho);
    return p;
}

float Fraccion()
{
    return static_cast<float>(Random() % 32001) / 32000.0f;
}

float FraccionEntre()
{
    return static_cast<float>(AleatorioEntre(0, 32000)) / 32000.0f;
}

}  // namespace

void CJugadorSim::CalcularPosicionesBase()
{
    const float L2 = Simulador() ? Simulador()->m_fMitadLargo : 52.5f;
    m_fPorteriaPropiaX = PropiaPorteria().x;
    if (EsPortero()) {
        m_vPosicionBase = m_vPosicionBase2 = PropiaPorteria();
        return;
    }
    if (m_bPuntosBase) {
        const int t = m_pEquipo ? std::clamp(m_pEquipo->m_nTactica, 0, CJugadorControl::kNumTacticas - 1) : 0;
        m_vPosicionBase = GirarSegunAtaque(m_vPuntosBase[t]);
        m_vPosicionBase2 = GirarSegunAtaque(m_vPuntosBase2[t]);
        return;
    }
    const C3DPoint base(m_fXSitio, m_fYSitio, 0.0f);
    m_vPosicionBase = GirarSegunAtaque(base);
    m_vPosicionBase2 = GirarSegunAtaque(C3DPoint(std::min(base.x + kAdelantoBase2, L2 - 2.0f), base.y, 0.0f));
}

C3DPoint CJugadorSim::PuntoFormacionParado(bool atacando) const
{
    if (m_bPuntosZona)
        return atacando ? PuntoFormacionA() : PuntoFormacionB();
    if (EsPortero())
        return PropiaPorteria() + GirarSegunAtaque(C3DPoint(1.0f, 0.0f, 0.0f));
    const CSimulador* s = Simulador();
    if (!s)
        return m_vPosicionBase;
    // Without tables of his own: his place in the shape, moved with the ball.
    const C3DPoint b = s->m_Balon.m_vPuntoSaque;
    const C3DPoint base = atacando ? m_vPosicionBase2 : m_vPosicionBase;
    return C3DPoint(std::clamp(base.x + b.x * 0.5f, -s->m_fMitadLargo + 2.0f, s->m_fMitadLargo - 2.0f),
                    std::clamp(base.y * 0.9f + b.y * 0.2f, -s->m_fMitadAncho + 2.0f, s->m_fMitadAncho - 2.0f), 0.0f);
}

void CJugadorSim::PonerAlBalon(const C3DPoint& p, float rumbo)
{
    m_fRumbo = NormalizarAnguloJugador(rumbo);
    PonerPosicion(C3DPoint(p.x, p.y, 0.0f));
    const C3DPoint k = PuntoContacto();
    PonerPosicion(C3DPoint(p.x - (k.x - p.x), p.y - (k.y - p.y), 0.0f));
}

void CEquipoSim::PuntosReanudacion()
{
    CSimulador* s = m_pSim;
    if (!s || m_nNumJugadores <= 0)
        return;
    const uint32_t estado = s->m_nEstado;
    const C3DPoint b(s->m_Balon.m_vPuntoSaque.x, s->m_Balon.m_vPuntoSaque.y, 0.0f);
    const float L2 = s->m_fMitadLargo, W2 = s->m_fMitadAncho;
    const float cajaL = L2 - kMargenLineas, cajaW = W2 - kMargenLineas;
    const CJugadorSim& primero = m_aJugadores[0];
    const bool corner = estado == CSimulador::kSecCorner || (estado == CSimulador::kSaqueCorner && s->m_bRecolocarCorner);
    auto separar = [&](bool conFraccionEntre) {
        for (int i = 0; i < m_nNumJugadores; ++i)
            for (int k = std::max(i + 1, 1); k < m_nNumJugadores; ++k) {
                CJugadorSim& a = m_aJugadores[i];
                CJugadorSim& j = m_aJugadores[k];
                const float r1 = 1.0f + (conFraccionEntre ? FraccionEntre() : Fraccion());
                if (conFraccionEntre) {
                    j.m_vPuntoDesmarque = Alejar(j.m_vPuntoDesmarque, a.m_vPuntoDesmarque, r1, a.GirarSegunAtaque(C3DPoint(-1, 0, 0)));
                    const float r2 = 1.0f + FraccionEntre();
                    j.m_vPuntoColocacion = Alejar(j.m_vPuntoColocacion, a.m_vPuntoColocacion, r2, a.GirarSegunAtaque(C3DPoint(-1, 0, 0)));
                } else {
                    j.m_vObjetivoBalonParado = Alejar(j.m_vObjetivoBalonParado, a.m_vObjetivoBalonParado, r1,
                                                      a.GirarSegunAtaque(C3DPoint(-1, 0, 0)));
                }
            }
    };
    if ((s->m_nLadoSaque & 1) == m_nLado) {
        const C3DPoint g = primero.PorteriaRival();
        C3DPoint haciaG(g.x - b.x, g.y - b.y, 0.0f);
        if (haciaG.ModuloXY() > 1e-4f)
            haciaG.Normaliza();
        const C3DPoint t = b + haciaG * 10.0f;
        const C3DPoint fuera = primero.GirarSegunAtaque(C3DPoint(-1, 0, 0));  // back towards our goal
        int cuenta = 0;
        if (estado == CSimulador::kSecFalta || estado == CSimulador::kTiroLibre) {
            const bool cerca = s->m_nTamanoBarrera > 1 || std::fabs(g.x - b.x) < 30.0f;
            const int tope = Perdiendo() ? 5 : 3;
            for (int i = 0; i < m_nNumJugadores; ++i) {
                CJugadorSim& j = m_aJugadores[i];
                j.m_vPuntoColocacion = j.m_vPuntoDesmarque = Alejar(j.PuntoFormacionParado(true), b, kDistanciaBarrera, fuera);
                j.m_bDesmarqueFalta = 0;
                if (!cerca || !j.SubeABalonParado() || j.m_bFueraPartido || cuenta >= tope)
                    continue;
                ++cuenta;
                j.m_bDesmarqueFalta = 1;  // faces his run while he waits
                const float x0 = std::clamp(t.x, -40.0f, 40.0f);
                const float sy = SignoColocacion(b.y);
                const float dx = static_cast<float>(Random() % 11 - 5);
                const float dy = static_cast<float>(Random() % 16);
                j.m_vPuntoColocacion = C3DPoint(x0 + dx, -sy * dy, 0.0f);
                const float u = FraccionEntre();
                const float carrera = static_cast<float>(Random() % 10);
                j.m_vPuntoDesmarque = j.m_vPuntoColocacion + C3DPoint((u * 8.0f - 1.0f) * j.EnSentidoAtaque(1.0f), sy * carrera, 0.0f);
                j.m_vPuntoColocacion = Alejar(j.m_vPuntoColocacion, b, kDistanciaReanudacion, fuera);
                j.m_vPuntoDesmarque = Alejar(j.m_vPuntoDesmarque, b, kDistanciaReanudacion, fuera);
            }
            // Nobody waits nearer the goal than halfway between it and the ball.
            const float medio = (g.x + b.x) * 0.5f;
            for (int i = 0; i < m_nNumJugadores; ++i) {
                CJugadorSim& j = m_aJugadores[i];
                for (C3DPoint* p : {&j.m_vPuntoColocacion, &j.m_vPuntoDesmarque}) {
                    if (std::fabs(p->x - g.x) < std::fabs(medio - g.x))
                        p->x = medio;
                    *p = EnCaja(Alejar(*p, b, kDistanciaReanudacion, fuera), cajaL, cajaW);
                }
            }
        } else if (corner) {
            const int tope = Perdiendo() ? 6 : 4;
            for (int i = 0; i < m_nNumJugadores; ++i) {
                CJugadorSim& j = m_aJugadores[i];
                j.m_vPuntoColocacion = j.m_vPuntoDesmarque = j.PuntoFormacionParado(true);
                j.m_bDesmarqueFalta = 0;
                if (j.SubeABalonParado() && !j.m_bFueraPartido && cuenta < tope) {
                    ++cuenta;
                    j.m_bDesmarqueFalta = 1;
                    const float d = AleatorioEntre(0, 999) < 300 ? 7.0f : 10.0f;
                    const float cx = static_cast<float>(Random() % 13 - 6);
                    const float cy = static_cast<float>(Random() % 23 - 11);
                    j.m_vPuntoColocacion = C3DPoint(j.EnSentidoAtaque(L2 - d) + cx, cy, 0.0f);
                    const float rx = static_cast<float>(Random() % 11 - 5);
                    const float ry = static_cast<float>(Random() % 23 - 11);
                    j.m_vPuntoDesmarque = C3DPoint(j.EnSentidoAtaque(L2 - 6.0f) + rx, ry, 0.0f);
                }
                j.m_vPuntoColocacion = EnCaja(Alejar(j.m_vPuntoColocacion, b, kDistanciaReanudacion, fuera), cajaL, cajaW);
                j.m_vPuntoDesmarque = EnCaja(Alejar(j.m_vPuntoDesmarque, b, kDistanciaReanudacion, fuera), cajaL, cajaW);
            }
        } else if (estado == CSimulador::kSaqueCorner) {
            return;
        } else {
            for (int i = 0; i < m_nNumJugadores; ++i) {
                CJugadorSim& j = m_aJugadores[i];
                const C3DPoint f = EnCaja(j.PuntoFormacionParado(true), cajaL, cajaW);
                j.m_vPuntoColocacion = j.m_vPuntoDesmarque =
                    EnCaja(Alejar(f, b, kDistanciaReanudacion, fuera), cajaL, cajaW);
            }
        }
        separar(true);
        // The separation may have pushed a point back towards the ball or over a line.
        for (int i = 0; i < m_nNumJugadores; ++i) {
            CJugadorSim& j = m_aJugadores[i];
            j.m_vPuntoColocacion = EnCaja(Alejar(j.m_vPuntoColocacion, b, kDistanciaReanudacion, fuera), cajaL, cajaW);
            j.m_vPuntoDesmarque = EnCaja(Alejar(j.m_vPuntoDesmarque, b, kDistanciaReanudacion, fuera), cajaL, cajaW);
        }
        return;
    }
    if (estado == CSimulador::kSecBanda || estado == CSimulador::kSecCorner || estado == CSimulador::kTiroLibre ||
        corner) {
        const C3DPoint fuera = primero.GirarSegunAtaque(C3DPoint(-1, 0, 0));
        for (int i = 0; i < m_nNumJugadores; ++i) {
            CJugadorSim& j = m_aJugadores[i];
            j.m_vObjetivoBalonParado = EnCaja(Alejar(j.PuntoFormacionParado(false), b, kDistanciaReanudacion, fuera), cajaL, cajaW);
            j.BorrarMarca();
        }
        separar(false);
        for (int i = 0; i < m_nNumJugadores; ++i) {
            CJugadorSim& j = m_aJugadores[i];
            j.m_vObjetivoBalonParado = EnCaja(Alejar(j.m_vObjetivoBalonParado, b, kDistanciaReanudacion, fuera), cajaL, cajaW);
        }
    }
}

void CEquipoSim::ColocarJugadores()
{
    CSimulador* s = m_pSim;
    const uint32_t estado = s ? s->m_nEstado : 0;
    PuntosReanudacion();
    m_nTicksInactivo = 0;
    m_pMasAdelantado = m_pMasRetrasado = nullptr;
    for (int i = 0; i < m_nNumJugadores; ++i)
        m_aJugadores[i].ResetPosition(estado);
    if (!s)
        return;
    // The kick-off partner: the outfield player whose kick-off point is nearest the centre spot.
    if ((estado == CSimulador::kSecInicio || estado == CSimulador::kSaqueCentro) && (s->m_nLadoSaque & 1) == m_nLado) {
        CJugadorSim* junto = nullptr;
        float mejor = 10000.0f;
        for (int i = 1; i < m_nNumJugadores; ++i) {
            CJugadorSim& j = m_aJugadores[i];
            if (&j == s->m_pEjecutor || j.m_bFueraPartido)
                continue;
            const float d = j.m_vPuntoSaqueCentro.ModuloXY();
            if (d < mejor) {
                mejor = d;
                junto = &j;
            }
        }
        if (junto) {
            junto->m_bSacaJunto = 1;
            if (estado == CSimulador::kSaqueCentro) {
                // He waits for the tap as the others wait for the kick-off, facing the ball.
                junto->PonerPosicion(C3DPoint(junto->EnSentidoAtaque(-0.4f), junto->EnSentidoAtaque(kYSacaJunto), junto->m_fZ));
                const C3DPoint& b = s->m_Balon.m_vPos;
                junto->m_fRumbo = AnguloDesdeVector(b.x - junto->m_fX, b.y - junto->m_fY);
            }
        }
    }
    ElegirReferencias();
    ReiniciarJugada();
}

void CJugadorSim::ResetPosition(uint32_t estado)
{
    CSimulador* s = Simulador();
    m_bObjetivo = estado == CSimulador::kSecGol ? m_bObjetivo : 0;
    m_nEspera = 0;
    m_bBalonEnAlto = 0;
    // A ball he held through a stoppage is seen again; the stoppage's record is over.
    if (m_bBalonEnManos) {
        m_bBalonEnManos = 0;
        if (s) {
            s->m_Balon.m_bOculto = 0;
            s->m_Balon.SoltarSiPoseedor(this);
        }
    }
    m_nRegistroParada = m_nRegistroParadaFigura = -1;
    m_nFramesParada = m_nFramesParadaTotal = 0;
    if (m_nGolpeFigura == kGolpeSaqueBanda || m_nGolpeFigura == kGolpeSaque)
        m_nGolpeFigura = 0;
    m_bRemateSujeto = 0;
    m_bSaqueInicial = 0;
    m_bAlineadoSaque = 0;
    if (m_nTipoAnimacion == kTipoEnSuelo || m_bQuedarseEnSuelo)
        Levantarse();
    if (m_nTipoAnimacion == 55 || m_nTipoAnimacion == 44 || m_nTipoAnimacion == kTipoGolpeoSaque ||
        m_nTipoAnimacion == kTipoSaltoBarrera || m_nTipoAnimacion == kTipoGuardiaPortero || m_nFramesGesto > 0)
        m_nTipoAnimacion = 0;
    m_nFramesGesto = 0;
    m_bEnBarrera = 0;
    m_pMarcaReanudacion = nullptr;
    m_vApartadoSaque = C3DPoint();
    m_pPoseedorPrevio = this;
    m_nPasoParada = 0;
    m_bParadaA = m_bParadaB = 0;
    // An aim under way and the targets of a ball he was meeting lapse with the stoppage.
    m_bApuntandoAlto = m_bApuntandoDisparo = m_bVaselina = 0;
    m_vObjetivoBalon = m_vObjetivoBalon2 = C3DPoint();
    m_bPuntoSeguido = 0;
    CalcularPosicionesBase();
    // One taking part in his team's running move keeps to it (unless he takes the restart).
    if (EnJugadaEquipo() && s && s->m_pEjecutor != this)
        return;
    // His man to mark, as his manager paired them: the rival made from the entry his own names.
    m_pMarcaFija = nullptr;
    if (m_pEquipo && m_pEquipo->m_pBloque && m_nIndice >= 0 && m_nIndice < CEquipoControl::kNumJugadores) {
        const int marcado = m_pEquipo->m_pBloque->m_aJugadores[m_nIndice].m_nMarcaje;
        if (marcado >= 0 && marcado < CEquipoControl::kNumJugadores) {
            CJugadorSim* r = m_pEquipo->EquipoContrario().m_pPorEntrada[marcado];
            if (r && !r->m_bFueraPartido)
                m_pMarcaFija = r;
        }
    }
    if (s && !m_bFueraPartido)
        ColocarParaEstado(estado);
    AccionInicial();
}

void CJugadorSim::ColocarParaEstado(uint32_t estado)
{
    CSimulador* s = Simulador();
    const bool alCentro = estado == CSimulador::kJuego || estado == CSimulador::kSecInicio || estado == 10 ||
                          estado == CSimulador::kSaqueCentro || estado == CSimulador::kSaquePuerta ||
                          estado == CSimulador::kPenalti;
    const bool sujeto = estado == CSimulador::kSaquePuerta && s->m_bSaquePortero && s->m_pEjecutor == this;
    if (alCentro && !sujeto)
        PonerPosicion(C3DPoint());
    m_nRegistroSalida = -1;  // the walk-out's records end with it
    m_bEnCampo = 1;  // back on the pitch after walking off at the end of a period
    m_fRumbo = AnguloSegunAtaque(0.0f);
    QuedarseQuieto();
    if (estado != CSimulador::kSecInicio)
        m_bSacaJunto = 0;
    ColocarSegunEstado(estado);
    m_vObjetivo = C3DPoint(m_fX, m_fY, 0.0f);
}

void CJugadorSim::ColocarSegunEstado(uint32_t estado)
{
    CSimulador* s = Simulador();
    if (!s)
        return;
    const CBalon& balon = s->m_Balon;
    const C3DPoint b(balon.m_vPuntoSaque.x, balon.m_vPuntoSaque.y, 0.0f);
    const float L2 = s->m_fMitadLargo, W2 = s->m_fMitadAncho;
    CJugadorSim* ejecutor = s->m_pEjecutor;
    const bool soyEjecutor = ejecutor == this;
    const bool companero = ejecutor && ejecutor->m_nEquipo == m_nEquipo;
    const int espera = ControladoPorHumano() ? kEsperaHumano : kEsperaOrdenador;
    const float rumboMiGol = m_fPorteriaPropiaX < 0.0f ? 0.0f : kPiColocacion;  // facing away from his goal
    const C3DPoint hacia = GirarSegunAtaque(C3DPoint(-1, 0, 0));
    auto mirarBalon = [&] { m_fRumbo = AnguloDesdeVector(b.x - m_fX, b.y - m_fY); };
    auto guardarDistancia = [&](float r) {
        if (Posicion().DistanciaXY(b) < r)
            PonerPosicion(EnCaja(Alejar(Posicion(), b, r, hacia), L2, W2));
    };
    switch (estado) {
    case CSimulador::kJuego: {
        const bool campoRival = balon.m_vPos.x != 0.0f && SignoColocacion(balon.m_vPos.x) != SignoColocacion(m_fPorteriaPropiaX);
        PonerPosicion(campoRival ? m_vPosicionBase2 : m_vPosicionBase);
        break;
    }
    case CSimulador::kSecInicio: {
        m_nTicksInicio = 0;
        if (m_nEquipo == 0 && m_nIndice == 0) {
            s->m_nPasoCamaraInicio = 0;
            s->m_fPresentacionX = -1000.0f;
            s->m_pJugadorPresentado = nullptr;
        }
        const C3DPoint tunel = s->m_vPuntoSalida;
        const float u = Fraccion(), v = Fraccion();
        PonerPosicion(C3DPoint(tunel.x + u * 4.0f - 2.0f, tunel.y + v * 4.0f - 2.0f, 0.0f));
        m_fRumbo = AnguloDesdeVector(-m_fX, -m_fY);
        break;
    }
    case CSimulador::kSecBanda:
        if (soyEjecutor) {
            m_fRumbo = b.y <= 0.0f ? kPiColocacion / 2.0f : -kPiColocacion / 2.0f;
            m_vPuntoParada = b;
        } else if (ejecutor) {
            m_vPuntoParada = companero ? PuntoFormacionParado(true) : PuntoFormacionParado(false);
            mirarBalon();
        }
        break;
    case CSimulador::kFinPeriodo: m_bEnCampo = 1; break;
    case CSimulador::kSecCorner:
        if (soyEjecutor)
            m_vPuntoParada = b;
        else if (companero)
            m_vPuntoParada = m_vPuntoColocacion;
        else if (EsPortero())
            m_vPuntoParada = m_vPosicionBase + C3DPoint(EnSentidoAtaque(1.0f), -2.0f * SignoColocacion(b.y), 0.0f);
        else
            m_vPuntoParada = m_vObjetivoBalonParado;
        break;
    case CSimulador::kSecPuerta:
        if (ejecutor && !soyEjecutor) {
            m_vPuntoParada = companero ? (m_vPosicionBase + m_vPosicionBase2) * 0.5f : m_vPosicionBase;
            mirarBalon();
        }
        break;
    case CSimulador::kSaqueCentro:
        if (soyEjecutor) {
            m_nEspera = espera;
            PonerAlBalon(b, m_fPorteriaPropiaX < 0.0f ? kPiColocacion / 4.0f : -3.0f * kPiColocacion / 4.0f);
        } else {
            const C3DPoint p = PuntoSaqueCentroPropio();
            m_vPuntoSaqueCentro = p;
            PonerPosicion(p);
            m_vObjetivo = p;
            m_fRumbo = AnguloDesdeVector(0.1f - m_fX, 0.1f - m_fY);
            guardarDistancia(kDistanciaSaqueCentro);
        }
        break;
    case CSimulador::kSaqueBanda:
        if (soyEjecutor) {
            m_nEspera = ControladoPorHumano() ? kEsperaHumano : 0;
            // He waits with the ball in his hands over his head, facing the pitch.
            TomarBalonEnAlto(b, b.y <= 0.0f ? kPiColocacion / 2.0f : -kPiColocacion / 2.0f);
        } else if (ejecutor) {
            if (companero)
                PonerPosicion(Alejar(PuntoFormacionParado(true), PorteriaRival(), 20.0f, hacia));
            else
                PonerPosicion(PuntoFormacionParado(false));
            mirarBalon();
            if (std::fabs(m_fX - b.x) < 2.0f && std::fabs(m_fY - b.y) < 2.0f)
                PonerPosicion(Alejar(Posicion(), b, 2.5f, hacia));
        }
        break;
    case CSimulador::kSaqueCorner:
        if (soyEjecutor) {
            m_nEspera = ControladoPorHumano() ? kEsperaHumano : 30;
            PonerAlBalon(b, b.x <= 0.0f ? 0.0f : kPiColocacion);
            break;
        }
        if (companero) {
            PonerPosicion(m_vPuntoColocacion);
        } else if (EsPortero()) {
            m_vPuntoParada = m_vPosicionBase + C3DPoint(EnSentidoAtaque(1.0f), -2.0f * SignoColocacion(b.y), 0.0f);
            PonerPosicion(m_vPuntoParada);
        } else {
            PonerPosicion(m_vObjetivoBalonParado);
        }
        mirarBalon();
        guardarDistancia(kDistanciaSaqueRival);
        break;
    case CSimulador::kTiroLibre:
        if (soyEjecutor) {
            m_nEspera = espera;
            PonerAlBalon(b, rumboMiGol);
            break;
        }
        if (companero) {
            PonerPosicion(m_vPuntoColocacion);
            if (m_bDesmarqueFalta)
                m_fRumbo = AnguloDesdeVector(m_vPuntoDesmarque.x - m_fX, m_vPuntoDesmarque.y - m_fY);
            else
                mirarBalon();
        } else if (EsPortero()) {
            const C3DPoint p = PropiaPorteria() + C3DPoint(EnSentidoAtaque(1.0f), -2.0f * Fraccion() * SignoColocacion(b.y), 0.0f);
            PonerPosicion(EnCaja(p, L2, W2));
            mirarBalon();
        } else {
            PonerPosicion(m_vObjetivoBalonParado);
            mirarBalon();
        }
        guardarDistancia(kDistanciaSaqueRival);
        break;
    case CSimulador::kSaquePuerta:
        if (soyEjecutor) {
            m_nEspera = espera;
            if (!s->m_bSaquePortero)
                PonerAlBalon(b, rumboMiGol);
            else
                PonerPosicion(b);
        } else if (ejecutor) {
            PonerPosicion(companero ? (m_vPosicionBase + m_vPosicionBase2) * 0.5f : m_vPosicionBase);
            mirarBalon();
        }
        break;
    case CSimulador::kPenalti:
        if (soyEjecutor) {
            m_nEspera = espera;
            PonerAlBalon(b, rumboMiGol);
        } else if (EsPortero() && !companero) {
            PonerPosicion(C3DPoint(m_vPosicionBase.x - 0.5f * SignoColocacion(b.x), m_vPosicionBase.y, 0.0f));
            mirarBalon();
        } else {
            PonerPosicion(m_vPosicionBase);
        }
        break;
    default: break;
    }
    // The taker kicks once his countdown has run out.
    if (soyEjecutor && estado >= CSimulador::kSaqueCentro)
        m_bObjetivo = 2;
}

void CSimulador::ApartarJugadoresReanudacion()
{
    const uint32_t estado = m_nEstado;
    // At these stoppages each walks to his place; at these restarts' waits he stands on it.
    const bool hacia = estado == kSecBanda || estado == kSecCorner || estado == kSecPuerta;
    const bool quieto = estado == kSaqueBanda || estado == kSaqueCorner || estado == kTiroLibre || estado == kSaquePuerta;
    if (!hacia && !quieto)
        return;
    const bool puerta = estado == kSecPuerta || estado == kSaquePuerta;
    const C3DPoint b(m_Balon.m_vPuntoSaque.x, m_Balon.m_vPuntoSaque.y, 0.0f);
    const int saca = m_nLadoSaque & 1;
    // The rivals of the taking side keep the laws' distance from the ball (at a throw-in 2 m).
    const float ley = estado == kSecBanda || estado == kSaqueBanda ? 2.0f : (puerta ? 0.0f : kDistanciaBarrera);
    constexpr int kMax = 2 * CEquipoSim::kMaxJugadores;
    CJugadorSim* jug[kMax];
    C3DPoint sitio[kMax];
    bool fijo[kMax];
    int n = 0;
    for (CEquipoSim& e : m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores && i < CEquipoSim::kMaxJugadores; ++i) {
            CJugadorSim& j = e.m_aJugadores[i];
            if (j.m_bFueraPartido)
                continue;
            const bool ejecutor = &j == m_pEjecutor;
            jug[n] = &j;
            sitio[n] = hacia && !ejecutor ? j.m_vPuntoParada : j.Posicion();
            sitio[n].z = 0.0f;
            fijo[n] = ejecutor || j.EsPortero() || j.m_bEnBarrera || j.m_bSacaJunto || j.EnJugadaEquipo();
            ++n;
        }
    C3DPoint antes[kMax];
    std::copy(sitio, sitio + n, antes);
    const float L2 = m_fMitadLargo, W2 = m_fMitadAncho;
    // A few sweeps: a step clear of one man may take him near another.
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
        bool movido = false;
        for (int k = 0; k < n; ++k) {
            if (fijo[k])
                continue;
            CJugadorSim& j = *jug[k];
            for (int i = 0; i < n; ++i) {
                if (i == k || (!fijo[i] && i > k))
                    continue;  // of two who may move, the later steps aside
                const CJugadorSim& o = *jug[i];
                // A marker stands a metre goal-side of his man (MarcarBalonParado), no nearer; any
                // other rival may stand at a man's shoulder to contest the ball, a team-mate further off.
                const bool pareja = j.m_pMarcaReanudacion == &o || o.m_pMarcaReanudacion == &j;
                const bool rival = (j.m_nEquipo & 1) != (o.m_nEquipo & 1);
                const float hueco = pareja ? kHuecoMarca : (rival ? kApartadosRivales : kApartadosReanudacion);
                if (sitio[k].DistanciaXY(sitio[i]) >= hueco - 1e-3f)
                    continue;
                // Away from him, or to the side across the ball's line when they share a spot.
                C3DPoint lejos = sitio[k];
                const C3DPoint aLado(0.0f, sitio[k].y >= b.y ? 1.0f : -1.0f, 0.0f);
                lejos = Alejar(lejos, sitio[i], hueco, aLado);
                if ((j.m_nEquipo & 1) != saca && ley > 0.0f)
                    lejos = Alejar(lejos, b, ley, j.GirarSegunAtaque(C3DPoint(-1, 0, 0)));
                sitio[k] = EnCaja(lejos, L2, W2);
                movido = true;
            }
        }
        if (!movido)
            break;
    }
    for (int k = 0; k < n; ++k) {
        if (fijo[k] || sitio[k].DistanciaXY(antes[k]) < 1e-4f)
            continue;
        CJugadorSim& j = *jug[k];
        if (puerta)
            j.m_vApartadoSaque = C3DPoint(sitio[k].x - antes[k].x, sitio[k].y - antes[k].y, 0.0f);
        if (hacia) {
            j.m_vPuntoParada = C3DPoint(sitio[k].x, sitio[k].y, j.m_vPuntoParada.z);
        } else {
            j.PonerPosicion(C3DPoint(sitio[k].x, sitio[k].y, j.m_fZ));
            j.m_vObjetivo = C3DPoint(sitio[k].x, sitio[k].y, 0.0f);
        }
    }
}

void CJugadorSim::MaquinaParadas()
{
    CSimulador* s = Simulador();
    const CBalon& b = s->m_Balon;
    const uint32_t estado = s->m_nEstado;
    if (EsPortero() && b.m_pPoseedor == this)
        return;
    if (s->m_pEjecutor == this && estado == CSimulador::kSecBanda) {
        ParadaSaqueBanda();
        return;
    }
    if (s->m_pEjecutor == this && estado == CSimulador::kSecCorner) {
        IrABuscarBalon(true);
        return;
    }
    switch (estado) {
    case CSimulador::kSecInicio: ParadaInicio(); return;
    case CSimulador::kFinPeriodo: ParadaFinPeriodo(); return;
    case CSimulador::kSecFalta:
    case CSimulador::kSecPenalti: ParadaFalta(); return;
    case CSimulador::kSecFueraJuego: ParadaFueraJuego(); return;
    case CSimulador::kSecGol: ParadaGol(); return;
    default: break;
    }
    if (estado == CSimulador::kSecPuerta && !EsPortero()) {
        ColocarParaSaquePuerta();
        return;
    }
    const bool conPunto = estado == CSimulador::kSecBanda || estado == CSimulador::kSecCorner;
    if (conPunto) {
        const C3DPoint p(m_vPuntoParada.x, m_vPuntoParada.y, 0.0f);
        const float rapidez = s->m_pEjecutor == this ? kTroteParada : kUmbralCarrera;
        if (Posicion().DistanciaXY(p) > 1.0f) {
            CorrerHacia(p, rapidez);
        } else {
            m_vObjetivo = p;
            m_fRumbo = AnguloDesdeVector(b.m_vPos.x - m_fX, b.m_vPos.y - m_fY);
        }
        return;
    }
    // Back towards his place in the shape, the rivals of a set piece keeping their distance.
    C3DPoint sitio = m_vPosicionBase;
    if (estado != CSimulador::kSecInicio && estado != CSimulador::kSecGol && estado != CSimulador::kFinPeriodo &&
        !EsPortero()) {
        sitio.x = std::clamp(sitio.x + b.m_vPuntoSaque.x * 0.5f, -s->m_fMitadLargo + 2.0f, s->m_fMitadLargo - 2.0f);
        if (m_nEquipo != (s->m_nLadoSaque & 1))
            sitio = Alejar(sitio, b.m_vPuntoSaque, kDistanciaBarrera, GirarSegunAtaque(C3DPoint(-1, 0, 0)));
    }
    CorrerHacia(sitio, m_fVelocidadMax * 0.7f, true);
}

void CJugadorSim::IrABuscarBalon(bool corner)
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    const C3DPoint spot = b.m_vPuntoSaque;
    const float W2 = s->m_fMitadAncho;
    m_bParadaA = 1;
    switch (m_nPasoParada) {
    case 0:
        // He starts some way off and walks to the ball.
        if (corner) {
            const float u = FraccionEntre();
            const float v = FraccionEntre();
            PonerPosicion(C3DPoint(spot.x - SignoColocacion(spot.x) * (10.0f + 5.0f * u),
                                   spot.y - SignoColocacion(spot.y) * (10.0f + 5.0f * v), 0.0f));
            const float sy = SignoColocacion(b.m_vPos.y);
            b.ColocarEn(C3DPoint(b.m_vPos.x, sy * (W2 + 0.2f), b.m_vPos.z));
            m_vPuntoParada = C3DPoint(b.m_vPos.x, sy * (W2 + 1.1f), 0.0f);
        } else {
            SalirHaciaSaqueBanda(spot);
        }
        m_nPasoParada = 1;
        break;
    case 1:
        if (!corner)
            m_vPuntoParada.y += 0.3f * SignoColocacion(m_vPuntoParada.y);
        m_nPasoParada = 2;
        break;
    case 2:
        if (Posicion().DistanciaXY(C3DPoint(m_vPuntoParada.x, m_vPuntoParada.y, 0.0f)) > 0.3f) {
            CorrerHacia(C3DPoint(m_vPuntoParada.x, m_vPuntoParada.y, 0.0f), kTroteParada);
            break;
        }
        m_nPasoParada = 3;
        break;
    case 3:
        // Facing the pitch, the ball in his hands or at his feet: ready.
        m_fRumbo = spot.y <= 0.0f ? kPiColocacion / 2.0f : -kPiColocacion / 2.0f;
        if (corner) {
            m_nPasoParada = kPasoRecogerCorner;
            break;
        }
        m_bParadaB = 1;
        s->m_bParadaTerminada = 1;
        m_nPasoParada = 4;
        break;
    default:
        if (corner)
            PasoCornerEjecutor();
        break;
    }
}

void CJugadorSim::PasoCornerEjecutor()
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    const C3DPoint spot = b.m_vPuntoSaque;
    const float haciaCampo = spot.y <= 0.0f ? kPiColocacion / 2.0f : -kPiColocacion / 2.0f;
    // Without a figure the records are counted down.
    if (m_nRegistroParadaFigura < 0 && m_nFramesParada > 0)
        --m_nFramesParada;
    // The ball in his hands goes with them.
    if (m_bBalonEnManos && b.m_pPoseedor == this)
        b.ColocarEn(PuntoContacto());
    switch (m_nPasoParada) {
    case kPasoRecogerCorner: {
        // He picks the ball up where it lies, his hands' point of the record meeting it.
        QuedarseQuieto();
        b.PonerPoseedor(this);
        JugarRegistroParada(kRegistroRecoger, 65, kFramesRecoger);
        CFiguraJugador* f = m_nRegistroParadaFigura >= 0 ? Figura() : nullptr;
        if (f) {
            const C3DPoint k = f->PuntoDeGolpeoActual(PrimerContactoParada());
            PonerPosicion(C3DPoint(m_fX + b.m_vPos.x - k.x, m_fY + b.m_vPos.y - k.y, 0.0f));
        }
        m_nPasoParada = kPasoColocarCorner;
        break;
    }
    case kPasoColocarCorner:
        if (!ManosAlBalonParada())
            break;
        // He puts it down in the corner: a left-footed taker with his own record.
        m_fRumbo = haciaCampo;
        JugarRegistroParada(PieIzquierdo() ? 220 : (Random() % 1000 > 499 ? 219 : 218), 66, kFramesRecoger);
        m_nPasoParada = kPasoApartarseCorner;
        break;
    case kPasoApartarseCorner: {
        if (m_bBalonEnManos && FrameRegistroParada() >= PrimerContactoParada())
            SoltarBalonEnCorner();
        // The step back follows the placing record as it ends (after it his figure would stand
        // holding a ball over his head, a pose that does not give way at once).
        CFiguraJugador* f = m_nRegistroParadaFigura >= 0 ? Figura() : nullptr;
        CAnimacionSim* a = f && f->m_pAnimaciones ? f->m_pAnimaciones->ObtenerAnimacion(m_nRegistroParadaFigura) : nullptr;
        const bool alFinal = a && f->RegistroActual() == m_nRegistroParadaFigura &&
                             FrameRegistroParada() >= a->GetNumFrames() - 2;
        if (!RegistroParadaTerminado() && !alFinal)
            break;
        SoltarBalonEnCorner();
        // The step back from it for his run-up.
        JugarRegistroParada(RegistroAlAzarDeTipo(70), 70, kFramesApartarseCorner);
        m_nPasoParada = kPasoListoCorner;
        break;
    }
    case kPasoListoCorner:
        if (!RegistroParadaTerminado())
            break;
        m_bParadaB = 1;
        s->m_bParadaTerminada = 1;
        m_nPasoParada = kPasoListoCorner + 1;
        break;
    default: break;
    }
}

void CJugadorSim::SoltarBalonEnCorner()
{
    if (!m_bBalonEnManos)
        return;
    CBalon& b = Simulador()->m_Balon;
    m_bBalonEnManos = 0;
    b.SoltarSiPoseedor(this);
    b.m_vVel = C3DPoint();
    b.ColocarEn(C3DPoint(b.m_vPos.x, b.m_vPos.y, 0.0f));
}

void CJugadorSim::SalirHaciaSaqueBanda(const C3DPoint& spot)
{
    const float u = FraccionEntre();
    const float e = AleatorioEntre(0, 999) <= 499 ? 1.0f : -1.0f;
    const float v = FraccionEntre();
    const float y = spot.y <= 0.0f ? spot.y + 10.0f + 5.0f * v : spot.y - 10.0f - 5.0f * v;
    PonerPosicion(C3DPoint(spot.x + e * u * 15.0f, y, 0.0f));
}

void CJugadorSim::JugarRegistroParada(int registro, int tipo, int frames)
{
    m_nRegistroParada = registro;
    m_nRegistroParadaFigura = -1;
    m_nFramesParada = m_nFramesParadaTotal = frames;
    CFiguraJugador* f = Figura();
    CAnimacionSim* a = f && f->m_pAnimaciones ? f->m_pAnimaciones->ObtenerAnimacion(registro) : nullptr;
    if (!a || a->GetNumFrames() <= 0)
        return;
    // His figure plays it from its first frame, where he stands, facing the way he faces.
    f->m_pJugador = this;
    f->PonerPosicion(C3DPoint(m_fX, m_fY, 0.0f));
    f->PonerOrientacion(m_fRumbo);
    if (!f->JugarHastaActual(registro, tipo))
        return;
    m_fXFigura = m_fX;
    m_fYFigura = m_fY;
    m_fRumboFigura = m_fRumbo;
    m_nRegistroParadaFigura = registro;
    m_nFramesParada = m_nFramesParadaTotal = 0;
}

bool CJugadorSim::ManosAlBalonParada()
{
    if (!m_bBalonEnManos && FrameRegistroParada() >= PrimerContactoParada())
        TomarBalonEnManos();
    if (!RegistroParadaTerminado())
        return false;
    if (!m_bBalonEnManos)
        TomarBalonEnManos();
    return true;
}

bool CJugadorSim::RegistroParadaTerminado() const
{
    return m_nRegistroParadaFigura < 0 && m_nFramesParada <= 0;
}

int CJugadorSim::FrameRegistroParada() const
{
    if (m_nRegistroParadaFigura >= 0) {
        CFiguraJugador* f = Figura();
        return f && f->RegistroActual() == m_nRegistroParadaFigura ? f->m_Esq.GetFrameCnt() : 0;
    }
    return m_nFramesParadaTotal - m_nFramesParada;
}

int CJugadorSim::PrimerContactoParada() const
{
    if (m_nRegistroParadaFigura >= 0) {
        CFiguraJugador* f = Figura();
        CAnimacionSim* a = f && f->m_pAnimaciones ? f->m_pAnimaciones->ObtenerAnimacion(m_nRegistroParadaFigura) : nullptr;
        if (a && a->TieneVentana())
            return a->GetPrimerContacto();
        return 0;
    }
    return m_nFramesParadaTotal / 3;
}

void CJugadorSim::ParadaSaqueBanda()
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    const C3DPoint spot = b.m_vPuntoSaque;
    const float haciaCampo = spot.y <= 0.0f ? kPiColocacion / 2.0f : -kPiColocacion / 2.0f;
    m_bParadaA = 1;
    // Without a figure the records are counted down.
    if (m_nRegistroParadaFigura < 0 && m_nFramesParada > 0)
        --m_nFramesParada;
    // The ball in his hands goes with them.
    if (m_bBalonEnManos && b.m_pPoseedor == this)
        b.ColocarEn(PuntoContacto());
    switch (m_nPasoParada) {
    case 0:
        SalirHaciaSaqueBanda(spot);
        m_nPasoParada = 1;
        break;
    case 1:
        m_vPuntoParada.y += 0.3f * SignoColocacion(m_vPuntoParada.y);
        if (AleatorioEntre(0, 999) < 500) {
            // He has it already: he carries it there, out of sight.
            TomarBalonEnManos();
            b.m_bOculto = 1;
            m_nPasoParada = kPasoLlevarBalon;
        } else {
            // It lies at the spot, where it went out, for him to pick up from just beyond it.
            b.SoltarSiPoseedor(this);
            b.m_vVel = C3DPoint();
            b.ColocarEn(C3DPoint(spot.x, spot.y, 0.0f));
            m_nPasoParada = kPasoRecogerBalon;
        }
        break;
    case kPasoRecogerBalon:
    case kPasoLlevarBalon: {
        const C3DPoint p(m_vPuntoParada.x, m_vPuntoParada.y, 0.0f);
        if (Posicion().DistanciaXY(p) > 0.3f) {
            CorrerHacia(p, kTroteParada);
            break;
        }
        QuedarseQuieto();
        m_fRumbo = haciaCampo;
        if (m_nPasoParada == kPasoLlevarBalon) {
            // Facing the pitch, the ball he carried comes up into his hands.
            b.m_bOculto = 0;
            JugarRegistroParada(Random() % 1000 < 500 ? 217 : 216, 68, kFramesRecoger);
        } else {
            // Facing the pitch, he picks it up.
            JugarRegistroParada(kRegistroRecoger, 65, kFramesRecoger);
        }
        m_nPasoParada = 10;
        break;
    }
    case 10:
        if (!ManosAlBalonParada())
            break;
        b.m_bOculto = 0;
        {
            // Ready to throw: one of the three records that get the ball ready.
            const int a = static_cast<int>(Random() % 1000), c = static_cast<int>(Random() % 1000);
            const int r = a < 333 ? 215 : (c < 500 ? 214 : 213);
            JugarRegistroParada(r, 67, kFramesPrepararSaque + kFramesMasPrepararSaque * (r - 213));
        }
        m_nPasoParada = 11;
        break;
    case 11:
        if (!RegistroParadaTerminado())
            break;
        m_bParadaB = 1;
        s->m_bParadaTerminada = 1;
        m_nPasoParada = 15;
        break;
    default: break;
    }
}

void CJugadorSim::EsperarReanudacion()
{
    const CSimulador* s = Simulador();
    const CBalon& b = s->m_Balon;
    if (EsPortero() && b.m_pPoseedor == this)
        return;
    switch (s->m_nEstado) {
    case CSimulador::kSaqueCentro:
    case CSimulador::kSaqueCorner: EsperarSaqueInicial(); return;
    case CSimulador::kTiroLibre: EsperarFalta(); return;
    case CSimulador::kSaquePuerta: break;
    case CSimulador::kSaqueBanda: break;
    default: return;
    }
    const float haciaBalon = AnguloDesdeVector(b.m_vPos.x - m_fX, b.m_vPos.y - m_fY);
    if (s->m_nEstado == CSimulador::kSaquePuerta) {
        if (EsPortero())
            m_fRumbo = haciaBalon;
        else
            ColocarParaSaquePuerta();
        return;
    }
    // A throw-in: the outfield player it is meant for walks to where it will be thrown; the others,
    // and he once there, turn to the ball when it lies over 45 degrees off their heading, else stand.
    const CGolpePlaneado& g = s->m_vGolpePlaneado;
    if (!EsPortero() && b.m_pReceptorDesignado == this && g.valido &&
        Posicion().DistanciaXY(C3DPoint(g.objetivo.x, g.objetivo.y, 0.0f)) > kLlegadaSaqueBanda) {
        IrAPunto(g.objetivo, 0, 0.0f, kUmbralCarrera, 6.0f);
        return;
    }
    m_fVelocidadDeseada = 0.0f;
    if (std::fabs(NormalizarAnguloJugador(haciaBalon - m_fRumbo)) > kPiColocacion / 4.0f)
        GirarHaciaAngulo(haciaBalon);
}

void CJugadorSim::ColocarParaSaquePuerta()
{
    const CSimulador* s = Simulador();
    // His place in the shape for his side's current tactic; the side taking the kick halfway
    // between its two places.
    CalcularPosicionesBase();
    const bool saca = s && s->m_nLadoSaque == m_nEquipo;
    m_vPuntoParada = (saca ? (m_vPosicionBase + m_vPosicionBase2) * 0.5f : m_vPosicionBase) + m_vApartadoSaque;
    C3DPoint p(m_vPuntoParada.x, m_vPuntoParada.y, 0.0f);
    if (Posicion().DistanciaXY(p) > kLlegadaSaquePuerta) {
        IrAPunto(p, 0, 0.0f, kUmbralCarrera, kRampaSaquePuerta);
        return;
    }
    QuedarseQuieto();
    m_nPlantarFigura = 2;
    m_vObjetivo = p;
    EncararBalon();
}

void CJugadorSim::EncararBalon()
{
    const CSimulador* s = Simulador();
    if (!s)
        return;
    // Only from a standing record: one under way plays out first.
    const CFiguraJugador* f = Figura();
    const CAnimacionCatalogo* r = f ? f->RegistroEnCurso() : nullptr;
    if (r && r->nRitmo != 0)
        return;
    const C3DPoint& b = s->m_Balon.m_vPos;
    const float a = AnguloDesdeVector(b.x - m_fX, b.y - m_fY);
    if (std::fabs(NormalizarAnguloJugador(a - m_fRumbo)) > kPiColocacion / 4.0f)
        GirarHaciaAngulo(a);
    else
        m_fRumbo = a;
}

void CJugadorSim::EsperarSaqueInicial()
{
    QuedarseQuieto();
    m_vObjetivo = C3DPoint(m_fX, m_fY, 0.0f);
    m_nPlantarFigura = 1;
}

void CJugadorSim::QuedarseQuieto()
{
    m_fVelocidad = m_fVelocidadDeseada = 0.0f;
    m_nMarcha = 0;
}

void CJugadorSim::EsperarFalta()
{
    CSimulador* s = Simulador();
    const CBalon& b = s->m_Balon;
    const CJugadorSim* ejecutor = s->m_pEjecutor;
    const bool golpeando = ejecutor && ejecutor->m_nTipoAnimacion == kTipoGolpeoSaque;
    const bool rival = !ejecutor || ejecutor->m_nEquipo != m_nEquipo;
    if (EsPortero() && rival && s->m_nTamanoBarrera > 0) {
        // Set behind his wall, then standing once the kick is on its way.
        QuedarseQuieto();
        m_fRumbo = AnguloDesdeVector(b.m_vPos.x - m_fX, b.m_vPos.y - m_fY);
        if (m_nPasoParada == 0) {
            m_nTipoAnimacion = kTipoGuardiaPortero;
            m_nPasoParada = 1;
        } else if (m_nPasoParada == 1 && golpeando) {
            m_nTipoAnimacion = 0;
            m_nPasoParada = 2;
        }
        return;
    }
    if (m_bEnBarrera) {
        // The wall holds its place and jumps as the ball is struck.
        QuedarseQuieto();
        if (m_nPasoParada == 0 && golpeando && ejecutor->TicksParaGolpeSaque() <= kTicksSaltoBarrera)
            m_nPasoParada = 1;
        if (m_nPasoParada == 1) {
            m_nTipoAnimacion = kTipoSaltoBarrera;
            m_nPasoParada = 2;
        }
        return;
    }
    if (!rival && m_bDesmarqueFalta && golpeando) {
        // Off on his run as the taker runs up.
        IrAPunto(m_vPuntoDesmarque, 0, 0.0f, kUmbralCarrera, 6.0f);
        return;
    }
    QuedarseQuieto();
    m_fRumbo = AnguloDesdeVector(b.m_vPos.x - m_fX, b.m_vPos.y - m_fY);
}

float CJugadorSim::RitmoSalida() const
{
    const CSimulador* s = Simulador();
    const C3DPoint& p = s->m_vPuntoSalida;
    const int ganador = s->m_pControl ? s->m_pControl->Ganador() : 0;
    if (s->m_nPeriodo == 0 || ganador == 0)
        return std::fabs(m_fX - p.x) >= kLejosSalida || std::fabs(m_fY - p.y) >= kLejosSalida ? kTroteParada : kAndarParada;
    if (ganador == m_nEquipo + 1)
        return kTroteParada;
    return Random() % 1000 < 500 ? kTroteParada : kAndarParada;
}

void CJugadorSim::ParadaFinPeriodo()
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    if (b.m_pPoseedor == this)
        b.SoltarPoseedor();
    const C3DPoint p(s->m_vPuntoSalida.x, s->m_vPuntoSalida.y, 0.0f);
    if (m_bEnCampo) {
        if (m_nPasoParada == 0) {
            m_fRitmoSalida = RitmoSalida();
            m_nPasoParada = 1;
        }
        if (std::fabs(m_fX - p.x) <= kLlegadaSalida && std::fabs(m_fY - p.y) <= kLlegadaSalida) {
            // Through the tunnel: off the pitch until the next period's placement.
            PonerPosicion(C3DPoint());
            QuedarseQuieto();
            m_bEnCampo = 0;
            ++m_nPasoParada;
        } else {
            CorrerHacia(p, m_fRitmoSalida);
        }
    }
    m_bParadaA = m_bEnCampo && (std::fabs(m_fX - p.x) > 15.0f || std::fabs(m_fY - p.y) > 15.0f) ? 1 : 0;
    int fuera = 0;
    for (const CEquipoSim& e : s->m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores && i < CEquipoSim::kMaxJugadores; ++i)
            fuera += !e.m_aJugadores[i].m_bFueraPartido && !e.m_aJugadores[i].m_bEnCampo ? 1 : 0;
    s->m_nJugadoresRetirados = fuera;
}

C3DPoint CJugadorSim::PuntoSaqueCentroPropio() const
{
    const CSimulador* s = Simulador();
    const float L2 = s ? s->m_fMitadLargo : 52.5f, W2 = s ? s->m_fMitadAncho : 34.0f;
    const C3DPoint b = s ? C3DPoint(s->m_Balon.m_vPuntoSaque.x, s->m_Balon.m_vPuntoSaque.y, 0.0f) : C3DPoint();
    const float propio = SignoColocacion(m_fPorteriaPropiaX);
    C3DPoint p = m_vPosicionBase;
    p.x = propio < 0.0f ? std::clamp(p.x, -L2, 0.0f) : std::clamp(p.x, 0.0f, L2);
    p.y = std::clamp(p.y, -W2, W2);
    p = Alejar(p, b, kDistanciaSaqueCentro, GirarSegunAtaque(C3DPoint(-1, 0, 0)));
    if (p.x * propio < 0.0f)
        p.x = -p.x;
    if (std::fabs(p.x) < 1.0f)
        p.x = propio;
    p.z = 0.0f;
    return p;
}

int CJugadorSim::RegistroAlAzarDeTipo(int tipo)
{
    const SCatalogoAnimaciones c = CatalogoAnimaciones();
    const CAnimacionCatalogo* r = c.pRegistros ? c.pRegistros : g_aCatalogoAnimaciones;
    const int n = c.pRegistros ? c.nNum : kNumAnimacionesCatalogo;
    int primero = -1, ultimo = -1;
    for (int i = 0; i < n; ++i)
        if (r[i].nTipo == tipo) {
            if (primero < 0)
                primero = i;
            ultimo = i;
        }
    if (primero < 0)
        return -1;
    const int k = primero + AleatorioEntre(0, ultimo - primero);
    return r[k].nTipo == tipo ? k : primero;
}

C3DPoint CJugadorSim::PuntoFilaInicio() const
{
    const float lado = m_nEquipo == 0 ? -1.0f : 1.0f;
    return C3DPoint(lado * static_cast<float>(m_nIndice + 1), 0.0f, 0.0f);
}

void CJugadorSim::ParadaInicio()
{
    CSimulador* s = Simulador();
    const C3DPoint centro;
    const C3DPoint fila = PuntoFilaInicio();
    auto andar = [&](const C3DPoint& p) { CorrerHacia(p, kPasoSalida, true); };
    // The second side's goalkeeper tells the crowd the teams are walking out.
    if ((m_nPasoParada == 2 || m_nPasoParada == 3) && m_nEquipo == 1 && EsPortero())
        s->EnviarSonidoEstado();
    switch (m_nPasoParada) {
    case 0:
        m_bEnCampo = 0;
        QuedarseQuieto();
        m_nPasoParada = 1;
        break;
    case 1: {
        const int puntos = s->PuntosVueloInicio();
        const bool rapido = s->Control() && s->Control()->m_Opciones.m_nModo == COpcionesPartido::kModoRapido;
        if (!rapido && puntos > 0 && s->m_nPasoCamaraInicio <= 4 * puntos / 5) {
            QuedarseQuieto();
            break;
        }
        andar(centro);
        m_bEnCampo = 1;
        m_nPasoParada = 2;
        break;
    }
    case 2:
        andar(centro);
        // Out of step with the others as they walk: his figure's walk that many frames on.
        m_nFaseSalida = static_cast<int>(Random() % kFaseSalida);
        if (CFiguraJugador* f = Figura())
            for (int k = 0; k < m_nFaseSalida; ++k)
                f->AvanzarAnimacion(true, true);
        m_nPasoParada = 3;
        break;
    case 3: {
        andar(fila);
        const C3DPoint t = s->m_vPuntoSalida;
        if (std::fabs(m_fX - t.x) >= kLejosTunel || std::fabs(m_fY - t.y) >= kLejosTunel)
            s->m_bJugadorLejos = 1;
        if (std::fabs(m_fX - fila.x) <= kCercaFila && std::fabs(m_fY - fila.y) <= kCercaFila)
            s->m_bJugadorEnLinea = 1;
        if (s->m_bPresentacion)
            m_nPasoParada = 4;
        break;
    }
    case 4:
        // In the line: a standing wait of his own, out of step with the rest.
        m_nRegistroSalida = RegistroAlAzarDeTipo(kTipoEsperaFila);
        m_nFrameSalida = static_cast<int>(Random() % kFaseSalida);
        PonerPosicion(fila);
        QuedarseQuieto();
        m_fRumbo = kPiColocacion / 2.0f;
        m_nPasoParada = 5;
        break;
    case 5:
        QuedarseQuieto();
        ++m_nFrameSalida;
        if (std::fabs(s->m_fPresentacionX - m_fX) < kPresentado) {
            s->m_pJugadorPresentado = this;
            s->PonerJugadorAviso(static_cast<int>(m_Entrada.m_nId));
            m_nPasoParada = 6;
        } else if (!s->m_bPresentacion) {
            m_nPasoParada = 6;  // the pan ended without reaching him
        }
        break;
    case 6:
        QuedarseQuieto();
        ++m_nFrameSalida;
        if (s->m_bPresentacion)
            break;
        if (m_bSacaJunto)
            PonerPosicion(C3DPoint(EnSentidoAtaque(-0.4f), EnSentidoAtaque(kYSacaJunto), 0.0f));
        else if (EsEjecutor())
            PonerPosicion(centro);
        else
            PonerPosicion(PuntoSaqueCentroPropio());
        {
            const C3DPoint g = PorteriaRival();
            m_fRumbo = AnguloDesdeVector(g.x - m_fX, g.y - m_fY);
        }
        // At his place, one time in two a movement of his own while the kick-off waits.
        m_nRegistroSalida = Random() % 1000 < 500 ? RegistroAlAzarDeTipo(kTipoSaqueFila) : -1;
        m_nFrameSalida = 0;
        m_nPasoParada = 7;
        break;
    default:
        QuedarseQuieto();
        ++m_nFrameSalida;
        if (EsEjecutor() && ++m_nTicksInicio >= kTicksTrasFila)
            s->m_bParadaTerminada = 1;
        break;
    }
}

void CJugadorSim::ParadaFalta()
{
    CSimulador* s = Simulador();
    const CJugadorSim* infractor = s->m_pImplicado;
    if (!infractor) {
        s->m_bParadaTerminada = 1;
        return;
    }
    const C3DPoint arbitro = s->m_pArbitro ? s->m_pArbitro->m_vPos : s->m_Balon.m_vPos;
    const float haciaArbitro = AnguloDesdeVector(arbitro.x - m_fX, arbitro.y - m_fY);
    if (infractor == this) {
        ParadaFaltaInfractor(haciaArbitro);
        return;
    }
    if (m_nPasoParada == 0) {
        const float dx = m_fX - infractor->m_fX, dy = m_fY - infractor->m_fY;
        if (std::fabs(dx) <= kCercaFalta && std::fabs(dy) <= kCercaFalta) {
            // Out of the offender's way, along the line from him through this player.
            CorrerHacia(Alejar(Posicion(), infractor->Posicion(), kApartarseFalta, GirarSegunAtaque(C3DPoint(-1, 0, 0))),
                        kUmbralCarrera);
            return;
        }
        QuedarseQuieto();
        m_nPasoParada = 1;
    }
    QuedarseQuieto();
    if (std::fabs(NormalizarAnguloJugador(haciaArbitro - m_fRumbo)) > kGiroReferencia)
        m_fRumbo = haciaArbitro;
}

void CJugadorSim::ParadaFaltaInfractor(float haciaArbitro)
{
    CSimulador* s = Simulador();
    QuedarseQuieto();
    auto terminar = [&] {
        m_bParadaB = 1;
        s->m_bParadaTerminada = 1;
        m_nPasoParada = 6;
    };
    switch (m_nPasoParada) {
    case 0:
        // He faces the referee. Without a card the referee ends the sequence; with one he waits for it.
        // Injured, he walks off at once: there is no card to wait for.
        m_fRumbo = haciaArbitro;
        m_nPasoParada = s->m_bLesionParada ? 3 : (s->TarjetaEnParada() ? 1 : 4);
        break;
    case 1: {
        if (std::fabs(NormalizarAnguloJugador(haciaArbitro - m_fRumbo)) > kGiroInfractor)
            m_fRumbo = haciaArbitro;
        const int tipo = s->m_pArbitro ? s->m_pArbitro->m_nTipo : 0;
        if (tipo == CArbitroSim::kTipoAmarilla || tipo == CArbitroSim::kTipoRoja)
            m_nPasoParada = 2;
        break;
    }
    case 2:
        // The card is up: his reaction to it.
        IniciarGesto(AleatorioEntre(0, 999) < 500 ? kGestoTarjetaA : kGestoTarjetaB);
        m_nPasoParada = 5;
        break;
    case 5:
        if (AvanzarGesto())
            break;
        if (s->m_bExpulsion)
            m_nPasoParada = 3;
        else
            terminar();
        break;
    case 3: {
        // Sent off or injured: he walks towards the tunnel, and the stoppage ends once he is near it.
        const C3DPoint t(s->m_vPuntoSalida.x, s->m_vPuntoSalida.y, 0.0f);
        if (Posicion().DistanciaXY(t) > kCercaTunelExpulsado)
            CorrerHacia(t, kTroteParada);
        else
            terminar();
        break;
    }
    default: break;  // 4: the referee ends it; 6: done
    }
}

void CJugadorSim::ParadaFueraJuego()
{
    const CSimulador* s = Simulador();
    if (!s->m_pImplicado) {
        m_fVelocidad = m_fVelocidadDeseada = 0.0f;
        return;
    }
    const C3DPoint p = s->m_pImplicado->m_nEquipo == m_nEquipo ? m_vPosicionBase2 : m_vPosicionBase;
    CorrerHacia(C3DPoint(p.x, p.y, 0.0f), kTroteParada);
}

int CJugadorSim::FramesGesto(int tipo)
{
    switch (tipo) {
    case kGestoCelebracion: return 90;
    // The booked man's reaction lasts while the card is up (the yellow card's records hold it up
    // to their 90th and 100th frames): his end of the stoppage does not cut the card short.
    case kGestoTarjetaA:
    case kGestoTarjetaB: return 120;
    case kGestoProtesta:
    case kGestoLamento:
    case kGestoPorteroBatido: return 60;
    default: return 0;
    }
}

void CJugadorSim::IniciarGesto(int tipo)
{
    m_nTipoAnimacion = tipo;
    m_nFramesGesto = FramesGesto(tipo);
}

bool CJugadorSim::AvanzarGesto()
{
    if (m_nFramesGesto <= 0)
        return false;
    if (--m_nFramesGesto == 0)
        m_nTipoAnimacion = 0;
    return true;
}

void CJugadorSim::ParadaGol()
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    if (b.m_pPoseedor == this)
        b.SoltarPoseedor();
    // The gesture playing runs on; at its end he stands.
    AvanzarGesto();
    const int concede = s->m_nLadoSaque & 1;
    CJugadorSim* goleador = s->m_pGoleador;
    auto cercaDe = [&](const C3DPoint& p, float d) {
        return std::fabs(m_fX - p.x) <= d && std::fabs(m_fY - p.y) <= d;
    };
    // The celebration's gesture; in the goal's own sequence half the time with his shout.
    auto gritar = [&] {
        if (s->m_nEstado == CSimulador::kSecGol && Random() % 1000 < 500)
            InformarComentario(kGritoGol);
    };
    auto celebrar = [&] {
        if (m_nTipoAnimacion != kGestoCelebracion) {
            IniciarGesto(kGestoCelebracion);
            gritar();
        }
    };
    // No celebration for a side three or more behind the tie's winner in this match.
    if (m_nPasoParada == 0 && goleador) {
        const int lado = goleador->m_nEquipo & 1;
        const int ganador = s->m_pControl ? s->m_pControl->Ganador() : 0;
        const int otro = 1 - lado;
        if (ganador == otro + 1 && s->m_aEquipos[otro].m_nGoles - s->m_aEquipos[lado].m_nGoles > 2) {
            if (goleador == this) {
                m_bParadaB = 1;
                s->m_bParadaTerminada = 1;
                m_nPasoParada = 13;
            } else {
                m_nPasoParada = 12;
            }
        }
    }
    // The conceding side's choice between protest (8), despair (10) and standing (12).
    auto reaccion = [&](bool azarPartido) {
        const int a = azarPartido ? Random() % 1000 : AleatorioEntre(0, 999);
        if (a >= 500)
            return 12;
        const int c = azarPartido ? Random() % 1000 : AleatorioEntre(0, 999);
        return c >= 500 ? 10 : 8;
    };
    switch (m_nPasoParada) {
    case 0:
        if (!goleador) {
            m_nPasoParada = 12;
        } else if (m_nEquipo != concede) {
            if (goleador == this)
                m_nPasoParada = cercaDe(PorteriaRival(), 6.0f) ? 3 : 4;
            else if (goleador->m_nEquipo == m_nEquipo && std::fabs(goleador->m_fX - m_fX) <= 10.0f &&
                     std::fabs(goleador->m_fY - m_fY) <= 10.0f)
                m_nPasoParada = 2;
            else if (cercaDe(PorteriaRival(), 6.0f))
                m_nPasoParada = 6;
            else
                m_nPasoParada = AleatorioEntre(0, 999) <= 599 ? 1 : 12;
        } else if (goleador == this) {
            m_nPasoParada = 5;
        } else if (cercaDe(PropiaPorteria(), 6.0f)) {
            m_nPasoParada = 7;
        } else if (EsPortero()) {
            m_nPasoParada = 9;
        } else {
            m_nPasoParada = reaccion(false);
        }
        break;
    case 1:
        if (!EsPortero())
            m_bParadaA = 1;
        QuedarseQuieto();
        celebrar();
        break;
    case 2:
        if (std::fabs(goleador->m_fX - m_fX) > 3.0f || std::fabs(goleador->m_fY - m_fY) > 3.0f) {
            CorrerHacia(goleador->Posicion(), kUmbralCarrera);
        } else {
            QuedarseQuieto();
            if (goleador->m_nTipoAnimacion == kGestoCelebracion)
                celebrar();
        }
        break;
    case 3:
        if (cercaDe(PorteriaRival(), 6.0f))
            CorrerHacia(C3DPoint(), kUmbralCarrera);
        else
            m_nPasoParada = 4;
        break;
    case 4:
        QuedarseQuieto();
        IniciarGesto(kGestoCelebracion);
        gritar();
        m_nPasoParada = 11;
        break;
    case 5:
        QuedarseQuieto();
        IniciarGesto(kGestoLamento);
        m_nPasoParada = 11;
        break;
    case 6:
        if (cercaDe(PorteriaRival(), 6.0f))
            CorrerHacia(C3DPoint(), kUmbralCarrera);
        else
            m_nPasoParada = 1;
        break;
    case 7:
        if (cercaDe(PropiaPorteria(), 6.0f))
            CorrerHacia(C3DPoint(), kUmbralCarrera);
        else
            m_nPasoParada = EsPortero() ? 9 : reaccion(true);
        break;
    case 8:
    case 9:
    case 10: {
        // Each plays his reaction once, then stands.
        const int tipo = m_nPasoParada == 8 ? kGestoProtesta : (m_nPasoParada == 9 ? kGestoPorteroBatido : kGestoLamento);
        if (m_nPasoParada != 9)
            m_bParadaA = 1;
        QuedarseQuieto();
        IniciarGesto(tipo);
        m_nPasoParada = 14;
        break;
    }
    case 11:
        QuedarseQuieto();
        if (m_nTipoAnimacion != kGestoCelebracion && m_nTipoAnimacion != kGestoLamento) {
            m_bParadaB = 1;
            if (++s->m_nTicksParada > 89)
                s->m_bParadaTerminada = 1;
        }
        break;
    case 12:
    default: QuedarseQuieto(); break;
    }
}
