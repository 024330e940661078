// A player's step: in open play his actions (the holder's own play apart), the goalkeeper's guard
// of his goal, catches and saves (some shots pushed round the post) and his kick from his hands;
// what a player does with a ball he meets (a shot near their goal, else a ball to a team-mate, one
// lofted into space when hurried or brought under control, a hurried clearance near his own goal of
// which some go behind or out); the restart taker's planned kick; the stoppages' sequences.
#include "simulator/behaviour/jugadorsim.h"

#include <algorithm>
#include <cmath>

#include "competitions/controlpartido.h"
#include "platform/lienzo/aleatorio.h"
#include "simulator/animacionessim.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/simulador.h"

namespace {

constexpr float kGradosJugador = 3.14159265358979f / 180.0f;
constexpr float kDistanciaJuego = 0.9f;      // metres from the ball at which he can play it
constexpr float kAlturaJuego = 2.0f;         // nor higher than this (a header)
constexpr int kTicksEncuentro = 120;         // how far ahead a chaser looks for where to meet the ball
// A first-time shot from nearer than this to the rival goal at the default length (32 kept the ball
// out of their area, 20 brought it in so often that penalties came at one and a half times real
// football's rate; once a ball taken at his feet was played in his next decision step, 25 and 28
// struck too many from afar, and the goals between equals fell to two a match and under), and how
// the reach follows the match's length (below).
constexpr float kDistanciaPrimera = 24.0f;
// The same power both ways: a shorter reach in the short match (0.45 below the default length,
// 17.5 m at four minutes) took its shots from 7.0 to 6.1 a match between equals and scored no
// more; its goals come from its keepers' later reading instead (PorteriaDeslizPorDuracion).
constexpr float kExponenteTiroPrimera = 0.15f;
constexpr int kTicksTiroPrimera = 30;        // where he will be this many ticks on
constexpr int kTicksEsperaSaque = 30;        // the taker's pause before a restart kick
constexpr int kTicksTrasJugar = 18;          // before he may play the ball again
constexpr int kPaseEnVezDeTiro = 300;        // per mille: the first-time pass of a chaser with a shot on
constexpr uint32_t kTicksSalidaManos = 240;  // the goalkeeper's walk out with the ball in his hands, at most
constexpr float kCarreraPase = 0.203588f;    // the most he runs on as he shapes to pass
constexpr float kZonaDespeje = 20.0f;        // a defender this near his goal line clears under pressure
// A rival this near a player meeting the ball hurries him; with nobody this near he brings it under
// control unless a team-mate is there to play it to first time.
constexpr float kRadioApuro = 10.0f;
constexpr float kAtrasApuro = -25.0f;        // hurried, he lays it off to a team-mate up to this far back
// A ball played long into space (12 to 25 m on) drops at least this far short of their goal line,
// in their area, for their goalkeeper or a defender to meet (flat drives aimed up to their line ran
// over it: two goal kicks in three; dropping 20 m short, one 20-minute match in twelve had none).
constexpr float kLargoAntesDeMeta = 14.0f;
// Its elevation in degrees from the vertical: 50 to 65, lofted so that it drops where it is aimed
// (flat drives bounced on over the lines).
constexpr int kElevacionLargo = 50;
constexpr int kElevacionLargoAzar = 16;
// In 100 of his hurried clearances: sliced behind his goal line wide of the posts (a corner), and
// over the near touchline (a quarter left throw-ins at the foot of their band, 35 left the weakest
// side's below it once a ball at a man's feet was taken before he played it on, and 45 left the
// equal sides' above it once a high ball's receiver ran for it away from the halfway line); the
// rest go upfield. The slices give some three corners in five; a fifth of the clearances gave a
// corner every six minutes of play between equal sides, one in eight gave one every eight or
// nine, and every 20-minute match still has corners. One in eight at every length left the corners
// a minute falling with the match's length (some 0.12 at 4 minutes, 0.10 at 8, 0.084 at 20: the
// longer match shoots from further out, and fewer of its attacks reach the goal line), those of the
// strongest club against the weakest at the band's floor and the short match's near its top; the
// short match slices 11 in 100 (10 left the strongest club's corners under the band there), the
// others 15.
constexpr int kDespejeDetras = 15;
constexpr int kDespejeDetrasCorto = 11;  // in the match shorter than the default
constexpr int kDespejeBanda = 35;
// The short match's added pace hurries more of its defenders near their goal: with 35 its hurried
// clearances over the touchline came a sixth more often a minute than at the default length (55 in
// 100 of its throw-ins against 50), which took its throw-ins a tenth above the default length's.
constexpr int kDespejeBandaCorto = 32;
constexpr int kParadaSinAtrapar = 35;       // in 100: a ball he cannot hold he still pushes away
// A ball pushed round the post crosses the goal line this far out from the middle at least (the post
// at 3.66 m), this much wider than where he met it, hard enough for the slowest ground (its rolling
// deceleration, metres a tick squared).
constexpr float kPosteFueraEmpuje = 5.0f;
constexpr float kMargenEmpuje = 1.5f;
constexpr float kFrenadoEmpuje = 12.5f / 900.0f;
constexpr float kAlcancePortero = 2.8f;      // the goalkeeper reaches a ball at most this near (diving)
// The shot's spread level where no difficulty is set: the widest (25 degrees before the shooter's
// accuracy narrows it). The narrower ones put four shots in five on target, twice real football's
// share, and keepers who saved four of every five.
constexpr int kNivelTiro = 2;
// A shot's elevation from the vertical, a draw of whole degrees from the first of this many: low
// and hard. Lifted to 65-70 degrees towards its carried-on point (the elevation of a ball struck
// without a receiver), two shots in a hundred came down under the bar.
constexpr int kElevacionTiro = 84;
constexpr int kElevacionTiroAzar = 6;
constexpr float kElevacionDisparoFuerte = 50.0f;  // degrees from the vertical
constexpr float kCercaLineaTiro = 4.0f;  // an aim point this near their goal line (in x) is carried on
constexpr float kElevacionRasoTiro = 1.4835299f;  // 85 degrees: from the ground, a kick along it
constexpr float kPasoGiroLibre = 0.14f;      // up to a jog he turns at once
constexpr float kCercaParado = 1.0f;         // he stands this near his point
constexpr float kCercaAndar = 5.0f;          // walks
constexpr float kCercaTrotar = 10.0f;        // jogs
constexpr float kRapidezPasoBalon = 0.203588f;   // the least pace of a player going for a loose ball
constexpr float kCarreraVivaJugador = 0.254485f;

// A draw in 0..n-1 from the match's generator.
int AzarJugador(int n)
{
    return n > 0 ? Random() % n : 0;
}

float SignoJugador(float v)
{
    return v < 0.0f ? -1.0f : 1.0f;
}

// The rivals' second-last man along the attack `sentido` (x times sentido): the offside line.
float PenultimoRival(const CEquipoSim& otro, float sentido)
{
    float ultimo = -1e9f, penultimo = -1e9f;
    for (int i = 0; i < otro.m_nNumJugadores; ++i) {
        if (otro.m_aJugadores[i].m_bFueraPartido)
            continue;
        const float v = otro.m_aJugadores[i].m_fX * sentido;
        if (v > ultimo) {
            penultimo = ultimo;
            ultimo = v;
        } else if (v > penultimo) {
            penultimo = v;
        }
    }
    return penultimo;
}

// How far beyond the rivals' second-last man a passer playing the ball on first time may take a
// team-mate to stand onside: drawn each time in tenths of a metre, 0 to 0.9 m (0 to 1.9 m, with the
// men placed at the goalkeeper's restart from his hands, had the man who takes his throw find a
// forward standing at his place just beyond the line: offsides 0.08 a minute).
constexpr int kOjoLinea = 10;

// The team-mate whom a player meeting the ball at `bp` would play it to first time: the one best
// placed up the pitch within 6 to 32 m and at most `atras` metres behind him (a negative number),
// not beyond the rivals' second-last man in their half (the passer's eye for the line, kOjoLinea),
// in a lane no opponent can cut; none when nobody fits.
CJugadorSim* CompaneroALaPrimera(const CJugadorSim& yo, const C3DPoint& bp, float atras = -5.0f)
{
    const CSimulador* s = yo.Simulador();
    const float sentido = SignoJugador(yo.PorteriaRival().x);
    CJugadorSim* receptor = nullptr;
    float mejor = 0.0f;
    for (int i = 1; i < yo.m_pEquipo->m_nNumJugadores; ++i) {
        CJugadorSim& j = yo.m_pEquipo->m_aJugadores[i];
        if (&j == &yo || j.m_bFueraPartido)
            continue;
        const float avance = (j.m_fX - yo.m_fX) * sentido;
        const float d = j.Posicion().DistanciaXY(bp);
        if (avance < atras || d < 6.0f || d > 32.0f)
            continue;
        const float xr = j.m_fX * sentido;
        const float ojo = static_cast<float>(AzarJugador(kOjoLinea)) * 0.1f;
        if (xr > 0.0f && xr > bp.x * sentido && xr > PenultimoRival(s->m_aEquipos[1 - yo.m_nEquipo], sentido) + ojo)
            continue;
        if (!yo.PaseSeguro(j, CJugadorSim::MitadAnguloPase(j.m_nZonaJugador), CJugadorSim::EspacioPase(j.m_nZonaJugador)) ||
            yo.LineaCortadaRival(yo.m_pEquipo->Perdiendo() ? 2.0f : 4.0f, j.Posicion()))
            continue;
        const float puntos = avance - d * 0.3f + static_cast<float>(AzarJugador(10));
        if (!receptor || puntos > mejor) {
            receptor = &j;
            mejor = puntos;
        }
    }
    return receptor;
}

// A kick that names nobody (a shot, a clearance, a ball into space), played first time on a ball
// meant for a team-mate: that man is no longer its receiver, so the kick is no pass to him and he
// does not go after it as his.
void SinReceptorPropio(CBalon& b, const CJugadorSim& yo)
{
    if (b.m_pReceptorDesignado && b.m_pReceptorDesignado->m_nEquipo == yo.m_nEquipo)
        b.m_pReceptorDesignado = nullptr;
}

// Ground distance from where the ball was last struck to a point.
float DistanciaDesdeGolpe(const CBalon& b, const C3DPoint& p)
{
    return C3DPoint(p.x - b.m_vInicioChute.x, p.y - b.m_vInicioChute.y, 0.0f).ModuloXY();
}

}  // namespace

void CJugadorSim::Reiniciar()
{
    m_fX = m_fXSitio;
    m_fY = m_fYSitio;
}

void CJugadorSim::ApuntarSaque(uint32_t estado)
{
    CSimulador* s = Simulador();
    if (!s)
        return;
    CBalon& b = s->m_Balon;
    CGolpePlaneado& g = s->m_vGolpePlaneado;
    g.valido = 1;
    s->m_bApuntando = 1;
    const bool banda = estado == CSimulador::kSaqueBanda;
    const float k = 100.0f / static_cast<float>(std::max(1, m_nCualidad13));
    const float grado = 0.017453292f;
    C3DPoint objetivo = g.objetivo;
    float elevacion = g.elevacion, curva = g.curva;
    C3DPoint d(objetivo.x - b.m_vPos.x, objetivo.y - b.m_vPos.y, 0.0f);
    if (d.ModuloXY() < 1e-4f)
        d = C3DPoint(EnSentidoAtaque(1.0f), 0.0f, 0.0f);
    d.Normaliza();
    if (BotonControl(7)) {
        if (BotonControl(1)) {
            if (!banda)
                objetivo += d * (k * 0.3f);
        } else if (BotonControl(3)) {
            if (!banda) {
                if (C3DPoint(objetivo.x, objetivo.y, 0.0f).ModuloXY() < 1.0f)
                    objetivo = d;
                objetivo -= d * (k * 0.3f);
            }
        } else if (BotonControl(0)) {
            curva = std::min(curva + k * 0.01f, 0.3f);
        } else if (BotonControl(2)) {
            curva = std::max(curva - k * 0.01f, -0.3f);
        }
    } else if (BotonControl(1)) {
        elevacion = std::max(elevacion - k * grado, (EsPortero() ? 60.0f : 40.0f) * grado);
    } else if (BotonControl(3)) {
        elevacion = std::min(elevacion + k * grado, 85.0f * grado);
    } else if (BotonControl(0)) {
        objetivo += C3DPoint(d.y, -d.x, 0.0f) * (k * 0.3f);
    } else if (BotonControl(2)) {
        objetivo += C3DPoint(-d.y, d.x, 0.0f) * (k * 0.3f);
    }
    if (banda) {
        elevacion = std::min(elevacion, 70.0f * grado);
        curva = 0.0f;
    }
    if (banda || estado == CSimulador::kSaquePuerta) {
        objetivo.x = std::clamp(objetivo.x, -s->m_fMitadLargo, s->m_fMitadLargo);
        objetivo.y = std::clamp(objetivo.y, -s->m_fMitadAncho, s->m_fMitadAncho);
    }
    // The kick for the new aim. The target is not drawn back when out of reach: the aim would
    // creep towards the ball tick by tick while he holds it.
    b.ChutarA(objetivo, curva, elevacion, static_cast<float>(std::max(1, m_nCualidad13)), C3DPoint());
}

const C3DPoint CJugadorSim::PuntosPenalti[9] = {
    C3DPoint(0.0f, -3.0f, 1.0f), C3DPoint(0.0f, -2.5f, 1.0f), C3DPoint(0.0f, 3.0f, 1.0f),
    C3DPoint(0.0f, -3.0f, 0.6f), C3DPoint(0.0f, 2.5f, 0.6f),  C3DPoint(0.0f, 3.0f, 0.6f),
    C3DPoint(0.0f, -3.0f, 0.2f), C3DPoint(0.0f, 3.0f, 0.2f),  C3DPoint(0.0f, 3.0f, 0.2f),
};

int CJugadorSim::IndicePenalti(bool b0, bool b1, bool b2, bool b3, int sentido, bool portero)
{
    const int lado = portero ? static_cast<int>(b0) - static_cast<int>(b2) : static_cast<int>(b2) - static_cast<int>(b0);
    const int i = 4 + lado * (sentido < 0 ? -1 : 1) + 3 * (static_cast<int>(b3) - static_cast<int>(b1));
    return std::clamp(i, 0, 8);
}

void CJugadorSim::PonerPosicion(const C3DPoint& p)
{
    m_fX = p.x;
    m_fY = p.y;
    m_fZ = p.z;
}

C3DPoint CJugadorSim::PuntoContacto() const
{
    if (m_bBalonEnAlto || m_bBalonEnManos)
        return PuntoBalonEnAlto();
    if (EsPortero() && m_nTipoAnimacion == 55)
        return C3DPoint(m_fX + std::cos(m_fRumbo) * 0.3f, m_fY + std::sin(m_fRumbo) * 0.3f, 0.8f);
    return C3DPoint(m_fX + std::cos(m_fRumbo) * 0.5f, m_fY + std::sin(m_fRumbo) * 0.5f, 0.0f);
}

CSimulador* CJugadorSim::Simulador() const
{
    return m_pEquipo ? m_pEquipo->m_pSim : nullptr;
}

CJugadorSim* CJugadorSim::CompaneroMasCercano(const C3DPoint& p) const
{
    if (!m_pEquipo)
        return nullptr;
    CJugadorSim* mejor = nullptr;
    float d = 0.0f;
    for (int i = 0; i < m_pEquipo->m_nNumJugadores; ++i) {
        CJugadorSim& j = m_pEquipo->m_aJugadores[i];
        if (&j == this || j.m_bFueraPartido)
            continue;
        const float dj = j.Posicion().Distancia(p);
        if (!mejor || dj < d) {
            mejor = &j;
            d = dj;
        }
    }
    return mejor;
}

CJugadorSim* CJugadorSim::BuscarReceptores(float angulo) const
{
    if (!m_pEquipo)
        return nullptr;
    CJugadorSim* mejor = nullptr;
    float puntos = 0.0f;
    for (int i = 1; i < m_pEquipo->m_nNumJugadores; ++i) {
        CJugadorSim& j = m_pEquipo->m_aJugadores[i];
        if (&j == this || j.m_bFueraPartido)
            continue;
        const C3DPoint d = j.Posicion() - Posicion();
        const float dist = d.ModuloXY();
        if (dist < 5.0f || dist > 40.0f)
            continue;
        const float desvio = std::fabs(ANGLE::Normalizar(AnguloDesdeVector(d.x, d.y) - angulo));
        const float p = 1.0f / (1.0f + desvio) - dist / 200.0f;
        if (!mejor || p > puntos) {
            mejor = &j;
            puntos = p;
        }
    }
    return mejor;
}

bool CJugadorSim::EsEjecutor() const
{
    const CSimulador* s = Simulador();
    return s && s->m_pEjecutor == this;
}

int CJugadorSim::JugadoresEnBarrera(float x, float y, float) const
{
    // Nearer and more central kicks get a bigger wall: 7 from 20 m straight out, 3 from 30 m out
    // and 20 m wide, none from the corner flag; never more than 8 nor the team's players less two.
    const C3DPoint g = PropiaPorteria();
    const float a = std::max(15.0f, std::fabs(g.x - x));
    const float b = std::max(10.0f, std::fabs(g.y - y));
    int n = static_cast<int>(std::max(0.0f, 80.0f - (a + 1.5f * b)) * 0.02f * 8.0f);
    int jugadores = 0;
    for (int i = 0; m_pEquipo && i < m_pEquipo->m_nNumJugadores; ++i)
        jugadores += m_pEquipo->m_aJugadores[i].m_bFueraPartido ? 0 : 1;
    n = std::min(n, 8);
    return std::max(0, std::min(n, jugadores - 2));
}

void CJugadorSim::CorrerHacia(const C3DPoint& p, float rapidez, bool sinPrisa)
{
    const C3DPoint d(p.x - m_fX, p.y - m_fY, 0.0f);
    const float dist = d.ModuloXY();
    // Close to a point he takes up without hurry he eases off: he stands within a metre, walks
    // within five, jogs within ten.
    float v = rapidez;
    if (dist < 0.05f)
        v = 0.0f;
    else if (!sinPrisa)
        v = rapidez;
    else if (dist < kCercaParado)
        v = 0.0f;
    else if (dist < kCercaAndar)
        v = std::min(v, 0.06f);
    else if (dist < kCercaTrotar)
        v = std::min(v, 0.14f);
    m_fVelocidadDeseada = v;
    ElegirMarcha(v);
    GastarEnergia();
    if (MarchaPorFigura()) {
        // His figure carries him at the end of the tick.
        PedirMarchaFigura(p, false);
        return;
    }
    if (dist < 0.01f)
        return;
    const float paso = std::min(dist, m_fVelocidad);
    const float deseado = AnguloDesdeVector(d.x, d.y);
    const float giro = NormalizarAnguloJugador(deseado - m_fRumbo);
    if (!EsPortero() && paso > kPasoGiroLibre && std::fabs(giro) > kGiroExacto) {
        // Faster than a jog an outfield player comes round by a sixth of the turn left a tick,
        // running on along his heading meanwhile.
        m_fRumbo = NormalizarAnguloJugador(m_fRumbo + giro / 6.0f);
        m_fRecorrido += paso;
        m_fX += std::cos(m_fRumbo) * paso;
        m_fY += std::sin(m_fRumbo) * paso;
        return;
    }
    m_fRecorrido += paso;
    m_fX += d.x / dist * paso;
    m_fY += d.y / dist * paso;
    m_fRumbo = deseado;
}


bool CJugadorSim::EnCajaCampoPropio(const C3DPoint& p) const
{
    const CSimulador* s = Simulador();
    if (!s)
        return false;
    const float gx = PropiaPorteria().x;
    const float x0 = std::min(gx, 0.0f), x1 = std::max(gx, 0.0f);
    return p.x > x0 && p.x < x1 && p.y > -s->m_fMitadAncho && p.y < s->m_fMitadAncho && p.z > -1.0f && p.z < 1000.0f;
}

bool CJugadorSim::SituacionUrgente(float distancia) const
{
    const CSimulador* s = Simulador();
    if (distancia < kUrgenciaPortero)
        return true;
    const CJugadorSim* h = s ? s->m_Balon.m_pPoseedor : nullptr;
    return h && h->GolpeoALaVista();
}

bool CJugadorSim::GolpeoALaVista() const
{
    const CFiguraJugador* f = Figura();
    if (!f)
        return m_nFrameTiro > 0 || m_nTipoAnimacion == kTipoTiro || m_nFramePase > 0;
    // His figure's record: a strike of kind 13 or 15, one of kind 11 whose target is still to be
    // set at its contact frame, or a strike pending.
    const int tipo = f->TipoActual();
    const C3DPoint& o = f->m_vObjetivoBalon;
    const bool sinObjetivo = o.x == 0.0f && o.y == 0.0f && o.z == 0.0f;
    return tipo == 13 || tipo == 15 || (tipo == 11 && sinObjetivo) || f->m_bGolpePendiente;
}

int CJugadorSim::DecisionEnJuegoPortero()
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    // His figure's dive or parry plays out first.
    if (EstiradaEnCurso()) {
        PasoEstiradaFigura();
        if (EstiradaEnCurso())
            return kSinReaccion;
    }
    // A goalkeeper leaves the user's control: his slot goes to the outfield player nearest the ball.
    const int ranura = IndiceControlHumano();
    if (ranura >= 0)
        m_pEquipo->RepartirFunciones(ranura);
    // Not free to act, his step ends here (a dive at a penalty goes on after the ball is in play
    // again); else his action runs.
    if (!PuedeActuar()) {
        if (m_bEstiradaPenalti)
            PasoEstiradaPenalti();
        return kSinReaccion;
    }
    EjecutarAccion();
    const C3DPoint bp = b.m_vPos;
    // He reacts to the ball only when it is in his own half, nearer than 40 m and not held by his
    // side, and when another holds it, only as that holder is about to strike it or is near.
    const float d = DistanciaSuelo(bp, Posicion());
    const CJugadorSim* h = b.m_pPoseedor;
    if ((h && h->m_nEquipo == m_nEquipo) || (h && !SituacionUrgente(d)) || d >= kAlcanceReaccionPortero ||
        !EnCajaCampoPropio(bp))
        return kSinReaccion;
    switch (m_nModoMovimiento) {
    case 5:
        // Just after a restart he makes for where the kick is going.
        if (s->m_nTicksTrasReanudar > 0)
            IrAPunto(b.m_vObjetivoGolpe, 0, 0.0f, kUmbralCarrera, 6.0f);
        break;
    case 12:
        // A ball played to him: the control attempt of a receiver, which is never the goalkeeper's
        // (IntentarControlBalon); the ball comes to his feet, where his take plays it.
        break;
    case 15: {
        // Not his to handle: where the ball's way passes nearest him (within kGolpeoPortero, or
        // anywhere when it is played to him) a kind-11 record of his figure meets it, aimed at that
        // point (GolpeoGuardaPortero). None meeting it, the ball comes on to his feet, where his
        // take plays it.
        m_vObjetivoBalon = C3DPoint();
        C3DPoint t;
        b.TickMasCercano(Posicion(), t);
        if (SalvaPorFigura() && (t.Distancia(Posicion()) <= kGolpeoPortero || b.m_pReceptorDesignado == this))
            GolpeoGuardaPortero(t);
        break;
    }
    case 20:
        // Come out to a carrier, he goes down at his feet once the ball is within his dive; the
        // carrier gone (the ball struck), the save as in any other mode.
        if (h) {
            if (m_nTipoEntrada == 0 && h->m_nEquipo != m_nEquipo)
                EntradaDirecta();
            break;
        }
        [[fallthrough]];
    default:
        // The catch (mode 16; no other mode is in use): with his figure, while the ball's way enters
        // his goal mouth or passes within his dives' reach, the save each tick by its dive or parry;
        // else its control of the ball (a kind-12 reception, or the kind-20 record meeting it). A
        // ball neither took, his hands catch or his claim takes; a reception or clearance started
        // plays out.
        // (His figure's dive is chosen as soon as the ball is struck: its far records take longer
        // than the kick keeps the ball from others.) Without a figure, the reach of the point.
        // The ticks since the ball was last struck or turned: a weak keeper reads it that long
        // before he looks for a dive (ReaccionEstirada).
        if (b.m_nLanzamientos != m_nLanzamientosVistos) {
            m_nLanzamientosVistos = b.m_nLanzamientos;
            m_nTicksDesdeLanzamiento = 0;
        } else {
            ++m_nTicksDesdeLanzamiento;
        }
        if (m_nEspera == 0 && !h && (b.m_nTicksBloqueo == 0 || SalvaPorFigura()) && m_nGolpeFigura != kGolpeRecepcion &&
            m_nGolpeFigura != kGolpeRemate) {
            if (SalvaPorFigura()) {
                const bool control = !BalonAmenazaPorteria(*Figura()) && ControlarBalonPortero();
                if (!control)
                    IntentarEstiradaFigura();
                if (!control && !EstiradaEnCurso() && b.m_nTicksBloqueo == 0)
                    AtajarConLasManos();
                if (!control && !EstiradaEnCurso() && m_nEspera == 0 && !b.m_pPoseedor)
                    ReclamarBalonFigura();
            } else {
                AtajarAlAlcance(-1.0f);
            }
        }
        break;
    }
    return m_nModoMovimiento;
}

void CJugadorSim::BalonEnManosPortero()
{
    CBalon& b = Simulador()->m_Balon;
    m_nTipoAnimacion = 55;
    b.PonerPoseedor(this);
    b.m_bEnManos = 1;
    b.PonerUltimoJugador(this);
}

int CJugadorSim::ProbabilidadAtajar(float rapidez, int porteria)
{
    const int base = rapidez > 0.9f ? 45 : (rapidez > 0.6f ? 60 : 85);
    return std::min(kAtajarMaximo, base + std::max(0, porteria - kPorteriaSinBonus) / 2);
}

float CJugadorSim::AlcanceParada() const
{
    const CBalon& b = Simulador()->m_Balon;
    // How far he gets to a struck ball depends on the time it gives him from the strike.
    const float rapidezBalon = std::max(0.05f, b.m_vVel.Modulo());
    const int ticksDesdeGolpe = static_cast<int>(DistanciaDesdeGolpe(b, C3DPoint(m_fX, m_fY, 1.0f)) / rapidezBalon);
    return std::min(kAlcancePortero, AlcanceBusqueda(ticksDesdeGolpe));
}

void CJugadorSim::AtajarAlAlcance(float alcanceFijo)
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    const C3DPoint propia = PropiaPorteria();
    const float sentido = -SignoJugador(propia.x);  // towards the pitch
    const C3DPoint bp = b.m_vPos;
    const bool enArea = std::fabs(bp.x - propia.x) < 16.0f && std::fabs(bp.y) < 20.0f;
    const C3DPoint centro = bp + C3DPoint(0, 0, kRadioBalon);
    const C3DPoint yo(m_fX, m_fY, 1.0f);
    const float dxy = C3DPoint(centro.x - yo.x, centro.y - yo.y, 0.0f).ModuloXY();
    const bool haciaMi = b.m_vVel.x * sentido < 0.0f || b.m_vVel.ModuloXY() < 0.15f;
    const float alcance = alcanceFijo >= 0.0f ? alcanceFijo : AlcanceParada();
    if (dxy > alcance || centro.z > 2.5f || !haciaMi || !enArea)
        return;
    // A catch: harder the faster the ball comes.
    const float rapidez = b.m_vVel.Modulo();
    const int probabilidad = ProbabilidadAtajar(rapidez, m_nCualidad8);
    const bool tiro = b.m_pTirador && b.m_pTirador->m_nEquipo != m_nEquipo;
    if (AzarJugador(100) < probabilidad) {
        if (tiro) {
            ContarParada(BalonVaAPorteria());
            b.m_pTirador = nullptr;
        }
        BalonEnManosPortero();
    } else {
        m_nEspera = 40;  // beaten: the ball goes past, or off his hands when he reaches it
        if (AzarJugador(100) < kParadaSinAtrapar) {
            if (tiro)
                ContarParada(BalonVaAPorteria());
            EmpujarBalonParada(tiro);
        }
    }
}

void CJugadorSim::EmpujarBalonParada(bool tiro, int alPoste)
{
    CBalon& b = Simulador()->m_Balon;
    const C3DPoint bp = b.m_vPos;
    // A shot is pushed round the post (wide of the goal, on over the line for a corner), a cross or
    // a pass punched back into play.
    if (AzarJugador(100) < alPoste && tiro) {
        LanzarBalon(EmpujeJuntoAlPoste(bp, static_cast<float>(AzarJugador(30)) / 100.0f), 0.0f, false);
    } else {
        const float lado = AzarJugador(2) ? 1.0f : -1.0f;
        LanzarBalon(C3DPoint(b.m_vVel.x * -0.2f, lado * (0.15f + static_cast<float>(AzarJugador(30)) / 100.0f), 0.12f),
                    0.0f, false);
    }
    b.PonerUltimoJugador(this);
    b.m_nTicksBloqueo = 8;
}

float CJugadorSim::RumboSaqueManos() const
{
    const CSimulador* s = Simulador();
    return s && s->m_Balon.m_vPos.x > 0.0f ? 180.0f * kGradosJugador : 0.0f;
}

void CJugadorSim::SaqueDePuertaPortero()
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    const float frente = RumboSaqueManos();
    const bool humano = ControladoPorHumano();
    const float L2 = s->m_fMitadLargo;
    switch (m_nPasoSaqueManos) {
    case 0:
        // He turns to face the pitch.
        m_fVelocidad = m_fVelocidadDeseada = 0.0f;
        if (DiferenciaAngular(m_fRumbo, frente) > kGiroSaqueManos)
            GirarHaciaAngulo(frente);
        m_nPasoSaqueManos = 1;
        break;
    case 1:
        if (DiferenciaAngular(m_fRumbo, frente) > kGiroSaqueManos) {
            m_fRumbo = frente;
            break;
        }
        m_nPasoSaqueManos = humano ? 3 : 4;
        // Near his line he first walks out with the ball: 4 m from within 3 m of it, else 2 m.
        if (std::fabs(m_fX) >= L2 - kFondoSaqueManos) {
            const float fuera = std::fabs(m_fX) >= L2 - kLineaSaqueManos ? 4.0f : 2.0f;
            m_vPuntoParada = C3DPoint(m_fX - SignoJugador(m_fX) * fuera, m_fY, 0.0f);
            m_nPasoSaqueManos = 2;
        }
        break;
    case 2:
        // The restart's tick count (the state change zeroes it) bounds the walk: a goalkeeper who
        // does not get there (his figure has no walk with the ball in his hands, or he is held)
        // takes the kick from where he stands, as the restart would otherwise never end.
        if ((std::fabs(m_fX - m_vPuntoParada.x) <= kLlegadaSaqueManos &&
             std::fabs(m_fY - m_vPuntoParada.y) <= kLlegadaSaqueManos) ||
            ++s->m_nTicksParada > kTicksSalidaManos) {
            m_fVelocidad = m_fVelocidadDeseada = 0.0f;
            m_fRumbo = frente;
            m_nPasoSaqueManos = humano ? 3 : 4;
            break;
        }
        CorrerHacia(m_vPuntoParada, kAndarSaqueManos);
        ColocarBalon(C3DPoint(m_fX, m_fY, b.m_vPos.z));
        break;
    case 3: {
        // The user turns him with buttons 0 and 2, within 85 degrees of straight out, and picks the
        // kick: 5 the long one, 4 the throw or kick to 25 m, 6 the one to 15 m; left alone he gets
        // one when his wait is over.
        if (BotonControl(0))
            m_fRumbo -= kGiroManosHumano;
        else if (BotonControl(2))
            m_fRumbo += kGiroManosHumano;
        const float desvio = std::clamp(NormalizarAnguloJugador(m_fRumbo - frente), -kAbiertoSaqueManos, kAbiertoSaqueManos);
        m_fRumbo = NormalizarAnguloJugador(frente + desvio);
        if (BotonControl(5) || (m_nEspera == 0 && Random() % 1000 < 300))
            m_nPasoSaqueManos = 6;
        else if (BotonControl(4) || (m_nEspera == 0 && Random() % 1000 < 300))
            m_nPasoSaqueManos = 7;
        else if (BotonControl(6) || m_nEspera == 0)
            m_nPasoSaqueManos = 8;
        break;
    }
    case 4:
        // The computer's goalkeeper, once his wait is over: mostly the throw or short kick (either
        // reach) when no opponent is within 5 m, else the long kick out of his hands.
        if (m_nEspera > 0)
            break;
        if (Random() % 1000 >= 200 && m_fDistCercanoRival >= 5.0f)
            m_nPasoSaqueManos = Random() % 1000 < 500 ? 7 : 8;
        else
            m_nPasoSaqueManos = 5;
        break;
    case 5:
        // He drops the ball for the long kick.
        m_nTipoAnimacion = kTipoSueltaManos;
        m_nPasoSaqueManos = 6;
        break;
    case 6:
    case 9:
    case 10: {
        if (m_nTipoAnimacion == kTipoSueltaManos)
            m_nTipoAnimacion = 0;
        const int paso = m_nPasoSaqueManos;
        ColocarBalon(C3DPoint(m_fX + std::cos(m_fRumbo) * 1.0f, m_fY + std::sin(m_fRumbo) * 1.0f, 0.0f));
        if (paso == 6)
            PatadaPortero();
        else
            SaquePortero(paso == 9);
        m_nPasoSaqueManos = 11;
        s->m_bSaquePortero = 0;
        m_nEspera = kTicksTrasJugar;
        break;
    }
    case 7:
    case 8: m_nPasoSaqueManos += 2; break;
    default: break;
    }
}

int CJugadorSim::AdivinaPenalti(int porteria, int calidad)
{
    return std::max(0, 1000 - 3 * (porteria + calidad));
}

C3DPoint CJugadorSim::PuntoPenaltiPortero(int i, bool adivinado) const
{
    C3DPoint p = PropiaPorteria() + PuntosPenalti[std::clamp(i, 0, 8)];
    // A guess is met in front of the line.
    if (adivinado)
        p.x -= SignoJugador(p.x) * kAdelantoEstiradaPenalti;
    return p;
}

void CJugadorSim::IniciarEstiradaPenalti(const C3DPoint& punto, bool adivinado)
{
    m_vPuntoParada = C3DPoint(punto.x, punto.y, 0.0f);
    m_bEstiradaPenalti = 1;
    m_nTipoAnimacion = kTipoEstiradaPenalti;
    m_nFrameEstirada = 0;
    m_bSeLanzo = adivinado ? 1 : 0;
    m_fVelocidad = m_fVelocidadDeseada = 0.0f;
    if (CSimulador* s = Simulador()) {
        s->m_bPenaltiVivo = 0;
        s->m_bAdivinaPenalti = 0;
    }
}

void CJugadorSim::PasoEstiradaPenalti()
{
    // Along the ground to his point, as fast as a dive carries him, and the ball taken or pushed
    // away when it comes within his hands.
    const C3DPoint d(m_vPuntoParada.x - m_fX, m_vPuntoParada.y - m_fY, 0.0f);
    const float dist = d.ModuloXY();
    if (dist > 0.001f) {
        const float paso = std::min(dist, kPasoEstiradaPenalti);
        m_fX += d.x / dist * paso;
        m_fY += d.y / dist * paso;
    }
    m_fVelocidad = m_fVelocidadDeseada = 0.0f;
    const CSimulador* s = Simulador();
    if (s && !s->m_Balon.m_pPoseedor && s->m_Balon.m_nTicksBloqueo == 0)
        AtajarAlAlcance(kAlcanceEstiradaPenalti);
    if (++m_nFrameEstirada >= kFramesEstiradaPenalti || (s && s->m_Balon.m_pPoseedor == this))
        TerminarEstiradaPenalti();
}

void CJugadorSim::TerminarEstiradaPenalti()
{
    if (m_bEstiradaPenalti && m_nTipoAnimacion == kTipoEstiradaPenalti)
        m_nTipoAnimacion = 0;
    m_bEstiradaPenalti = 0;
    m_nFrameEstirada = 0;
}

void CJugadorSim::PorteroPenalti()
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    // Only the goalkeeper of the end where the penalty is taken.
    if (SignoJugador(m_fPorteriaPropiaX) != SignoJugador(b.m_vPuntoSaque.x))
        return;
    // A dive from an earlier penalty is over by the time the ball lies on the spot again.
    if (m_bEstiradaPenalti && !s->m_bPenaltiVivo && !b.m_pPoseedor && b.m_vVel.ModuloXY() == 0.0f)
        TerminarEstiradaPenalti();
    if (m_bEstiradaPenalti) {
        PasoEstiradaPenalti();
        return;
    }
    // On his line, facing the taker, until the kick.
    m_fVelocidad = m_fVelocidadDeseada = 0.0f;
    m_fRumbo = AnguloDesdeVector(b.m_vPos.x - m_fX, b.m_vPos.y - m_fY);
    // The computer's goalkeeper waits until the taker's kick is three frames from its end, and for
    // the ball to move; the user's dives whenever he presses once the kick has begun.
    const bool humano = ControladoPorHumano();
    if (!humano) {
        const CJugadorSim* t = s->m_pEjecutor;
        if (t && !t->PatadaAlFinal())
            return;
        if (b.m_pPoseedor || b.Parado())
            return;
        m_bEsperaSaque = 1;
    }
    if (s->m_bPenaltiVivo) {
        if (humano) {
            // The user's goalkeeper dives where his buttons say when he presses.
            if (BotonControl(5)) {
                const int sentido = m_pEquipo ? m_pEquipo->m_nSentido : 1;
                const int i = IndicePenalti(BotonControl(0), BotonControl(1), BotonControl(2), BotonControl(3), sentido,
                                            true);
                IniciarEstiradaPenalti(PuntoPenaltiPortero(i, false), false);
                PasoEstiradaPenalti();
                return;
            }
        } else {
            // The computer's goalkeeper guesses, the less often the better he is, and dives to the
            // place he guessed; otherwise he waits for the ordinary save.
            s->m_bAdivinaPenalti = static_cast<int>(Random() % 1000) < AdivinaPenalti(m_nCualidad8, m_nCualidad4) ? 1 : 0;
            if (s->m_bAdivinaPenalti) {
                const int i = static_cast<int>(Random() % 9);
                IniciarEstiradaPenalti(PuntoPenaltiPortero(i, true), true);
                PasoEstiradaPenalti();
                return;
            }
            m_bSeLanzo = 0;
            s->m_bPenaltiVivo = 0;
        }
    }
    if (b.m_nTicksBloqueo == 0 && b.m_vVel.ModuloXY() > 0.0f)
        AtajarAlAlcance(-1.0f);
}

bool CJugadorSim::TipoDePatada(int tipo)
{
    return tipo == 41 || tipo == 42 || tipo == 17 || tipo == 18 || tipo == 31 || tipo == 32 || tipo == 45 ||
           tipo == 10;
}

bool CJugadorSim::PatadaAlFinal() const
{
    const CFiguraJugador* f = MarchaPorFigura() ? Figura() : nullptr;
    if (!f || !f->m_pAnimaciones) {
        // Without a figure his kick is struck at once: it is at its end once the ball has gone.
        return !(m_nGolpeFigura == kGolpePenalti && GolpePendienteFigura());
    }
    const int r = f->RegistroActual();
    if (r < 0 || !TipoDePatada(f->TipoActual()))
        return false;
    const CAnimacionSim* a = f->m_pAnimaciones->ObtenerAnimacion(r);
    return a && FrameAlFinalDePatada(f->m_Esq.GetFrameCnt(), a->GetNumFrames());
}

C3DPoint CJugadorSim::EmpujeJuntoAlPoste(const C3DPoint& balon, float azar) const
{
    const C3DPoint propia = PropiaPorteria();
    // Across his goal line outside the nearer post (further out than the ball when it is wider).
    const float lado = balon.y < 0.0f ? -1.0f : 1.0f;
    const C3DPoint meta(propia.x, lado * std::max(kPosteFueraEmpuje, std::fabs(balon.y) + kMargenEmpuje), 0.0f);
    C3DPoint u(meta.x - balon.x, meta.y - balon.y, 0.0f);
    const float d = u.ModuloXY();
    if (d > 1e-4f)
        u = u * (1.0f / d);
    // Hard enough to roll past the line on the slowest ground, at least 0.55 to 0.85 m a tick.
    const float rapidez = std::max(0.55f + azar, std::sqrt(2.0f * kFrenadoEmpuje * (d + kMargenEmpuje)));
    return C3DPoint(u.x * rapidez, u.y * rapidez, 0.08f);
}

float CJugadorSim::AlcanceTiroPrimera(int ticksMitad)
{
    // Every length plays its minutes at real pace, so with one reach for all the goals grew with the
    // minutes played. A long match strikes from further out, where more are missed or saved; a
    // short one keeps its strikes for the nearer chances.
    const float t = static_cast<float>(CSimulador::kTicksMitadDefecto) / static_cast<float>(std::max(1, ticksMitad));
    return kDistanciaPrimera * std::pow(t, -kExponenteTiroPrimera);
}

CJugadorSim* CJugadorSim::LlegadaBalon(CJugadorSim*& primera)
{
    CBalon& b = Simulador()->m_Balon;
    CJugadorSim* anterior = b.m_pUltimoToque;
    primera = BuscarCompaneroPrimera();
    // A ball a rival has just lost is played like any loose ball: meeting it is no challenge on
    // him (fouls come only from tackles).
    CerrarPaseAlJugar(anterior);
    b.PonerUltimoJugador(this);
    return anterior;
}

void CJugadorSim::JugarBalon(int eleccion)
{
    CBalon& b = Simulador()->m_Balon;
    CJugadorSim* primera = nullptr;
    CJugadorSim* anterior = LlegadaBalon(primera);
    // Played on at once, the ball counts for whoever touched it last as his take would.
    if (eleccion != 0)
        ContarToqueRecibido(anterior);
    // The kick-off tapped to him is played straight back as it reaches him: taken on, he would carry
    // it at the rivals, who run in from the centre circle as the kick is taken.
    if (m_bSaqueInicial && eleccion == 0 && !b.m_pPoseedor && PaseSaqueInicial()) {
        ContarToqueRecibido(anterior);
        return;
    }

    // Met by the record his first-time strike chose: played as it was chosen for.
    if (eleccion == kPrimeraTiro) {
        Golpear(true);
        return;
    }
    if (eleccion == kPrimeraDespeje) {
        Despejar();
        return;
    }
    if (eleccion == kPrimeraAlCentro) {
        m_pDestinatario = nullptr;
        JugarBalonAPunto(C3DPoint());
        return;
    }
    if (eleccion == kPrimeraPase) {
        if (m_pDestinatario && m_pDestinatario->m_pEquipo == m_pEquipo && !m_pDestinatario->m_bFueraPartido &&
            ElegirReceptorYPasar())
            return;
        Golpear(false);
        return;
    }
    if (!JugarAlLlegar(primera, anterior, false))
        TomarBalonDe(anterior);
}

bool CJugadorSim::JugarAlLlegar(CJugadorSim* primera, CJugadorSim* anterior, bool suyo)
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    const C3DPoint bp = b.m_vPos;
    // First time he shoots where he would be within 25 m of their goal a second on (a carrier waits
    // for a shooting position).
    const C3DPoint meta = PorteriaRival();
    const C3DPoint luego = PosicionExtrapolada(kTicksTiroPrimera);
    const float alcance = AlcanceTiroPrimera(s->m_nTicksMitad);
    const bool tiro = PosicionDeTiro() || C3DPoint(meta.x - luego.x, meta.y - luego.y, 0.0f).ModuloXY() < alcance;
    // Room ahead, or through on goal: he takes the ball on.
    if (!tiro && (suyo || !b.m_pPoseedor) && m_nEspera == 0 &&
        (SoloAnteRival() || (RivalCerca(6.0f) == nullptr && AzarJugador(100) < 70)))
        return false;
    // Played on, not taken: counted for whoever touched it last as a take would be (a ball he has
    // taken was counted then).
    const auto jugado = [&] {
        if (!suyo)
            ContarToqueRecibido(anterior);
    };
    const C3DPoint propia = PropiaPorteria();
    if (std::fabs(bp.x - propia.x) < kZonaDespeje && RivalCerca(4.0f)) {
        jugado();
        Despejar();
        return true;
    }
    // Met out wide near their goal line: crossed first time when a team-mate is there for it.
    if (!tiro && Centrar()) {
        jugado();
        return true;
    }
    // With a shot on, one chasing a loose ball (action 28) who has a team-mate to play it to first
    // time passes three times in ten.
    const bool paseEnVezDeTiro = tiro && m_nAccion == 28 && primera && AleatorioEntre(0, 999) < kPaseEnVezDeTiro;
    if ((!tiro || paseEnVezDeTiro) && primera && primera->m_nTipoAnimacion != 27 && primera->m_nTipoAnimacion != 28) {
        m_pDestinatario = primera;
        if (ElegirReceptorYPasar()) {
            jugado();
            return true;
        }
    }
    if (tiro || bp.z >= kAlturaCabezazo) {
        // The shot; or a ball met too high to bring down, headed on.
        jugado();
        Golpear(tiro);
        return true;
    }
    // Nothing planned for a ball he can bring down. With a rival near he plays it first time to a
    // free team-mate further on, else lays it off to one behind him, else lofts it into space well
    // short of their goal line; with nobody near he brings it under control and plays on with it.
    if (RivalCerca(kRadioApuro)) {
        jugado();
        CJugadorSim* r = CompaneroALaPrimera(*this, bp);
        if (!r)
            r = CompaneroALaPrimera(*this, bp, kAtrasApuro);
        if (r) {
            m_pDestinatario = r;
            if (ElegirReceptorYPasar())
                return true;
        }
        Golpear(false);
        return true;
    }
    return false;
}

void CJugadorSim::TomarBalonSuelto()
{
    CBalon& b = Simulador()->m_Balon;
    CJugadorSim* primera = nullptr;
    CJugadorSim* anterior = LlegadaBalon(primera);
    CJugadorSim* const receptor = b.m_pReceptorDesignado;
    const uint8_t marca = m_bMarcaHecha;
    // Only a ball he keeps is told to him (and to every man's action) as his.
    m_bTomaEnRecepcion = 1;
    TomarBalonAlPie(anterior);
    m_bTomaEnRecepcion = 0;
    if (b.m_pPoseedor != this)
        return;
    // The goalkeeper's first decision with it is his action's, as his with the ball at his feet.
    if (EsPortero()) {
        TomarPosesion();
        return;
    }
    // His first decision with it waits for his next decision step.
    m_bTomaPorDecidir = 1;
    m_pTomaPrimera = primera;
    m_pTomaAnterior = anterior;
    m_pTomaReceptor = receptor;
    m_bTomaMarca = marca;
}

void CJugadorSim::DecidirToma()
{
    CBalon& b = Simulador()->m_Balon;
    CJugadorSim* const receptorTomado = b.m_pReceptorDesignado;
    const uint8_t marcaTomada = m_bMarcaHecha;
    b.m_pReceptorDesignado = m_pTomaReceptor;
    m_bMarcaHecha = m_bTomaMarca;
    m_bPrimerToque = 1;
    const bool jugado = m_bSaqueInicial ? PaseSaqueInicial() : JugarAlLlegar(m_pTomaPrimera, m_pTomaAnterior, true);
    m_bPrimerToque = 0;
    if (jugado)
        return;
    b.m_pReceptorDesignado = receptorTomado;
    m_bMarcaHecha = marcaTomada;
    TomarPosesion();
    PasoPoseedor();
}

void CJugadorSim::CerrarPaseAlJugar(const CJugadorSim* anterior)
{
    CSimulador* s = Simulador();
    const bool deRival = anterior && anterior->m_nEquipo != m_nEquipo;
    if (deRival)
        ++m_pEquipo->m_nEntradas;
    if (m_pEquipo->m_bPaseEnCurso) {
        if (!deRival && anterior != this) {
            ++m_pEquipo->m_nPasesCompletos;
            s->AnotarPaseo("pase_completado");
        }
        m_pEquipo->m_bPaseEnCurso = 0;
    }
    if (deRival)
        s->m_aEquipos[1 - m_nEquipo].m_bPaseEnCurso = 0;
}

void CJugadorSim::Despejar()
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    if (b.m_pPoseedor == this)
        b.SoltarPoseedor();
    SinReceptorPropio(b, *this);
    const C3DPoint bp = b.m_vPos;
    const C3DPoint propia = PropiaPorteria();
    const float sentido = -SignoJugador(propia.x);  // towards the rival goal
    const float ladoY = bp.y < 0.0f ? -1.0f : 1.0f;
    const int r = AzarJugador(100);
    const bool corto = s->m_nTicksMitad < CSimulador::kTicksMitadDefecto;
    const int detras = corto ? kDespejeDetrasCorto : kDespejeDetras;
    const int banda = corto ? kDespejeBandaCorto : kDespejeBanda;
    C3DPoint objetivo(bp.x + sentido * static_cast<float>(30 + AzarJugador(20)), static_cast<float>(AzarJugador(41) - 20),
                      0.0f);
    if (r < detras) {
        // Sliced behind his own goal line, wide of the goal: where the ball crosses the line must
        // lie well outside the posts, else he clears upfield.
        const C3DPoint detras(propia.x - sentido * 4.0f, ladoY * (std::fabs(bp.y) + 6.0f + static_cast<float>(AzarJugador(10))),
                              0.0f);
        const float antes = std::fabs(bp.x - propia.x), despues = 4.0f;
        const float yLinea = bp.y + (detras.y - bp.y) * antes / (antes + despues);
        if (std::fabs(yLinea) > 5.0f && std::fabs(detras.y) < s->m_fMitadAncho - 1.0f)
            objetivo = detras;
    } else if (r < detras + banda) {
        // Out over the near touchline.
        objetivo = C3DPoint(bp.x + sentido * static_cast<float>(10 + AzarJugador(20)), ladoY * (s->m_fMitadAncho + 6.0f),
                            0.0f);
    }
    // Its class (no receiver) reports it on or beyond a goal line; from a goalkeeper's record it
    // leaves at 84 degrees.
    const int clase = ClaseSinReceptor(SituacionGolpe(m_bBalonAlto != 0, false));
    float elevacion = 70.0f * kGradosJugador;
    AjustarGolpeAMeta(clase, objetivo, elevacion);
    C3DPoint paso = objetivo - bp;
    paso.z = 0.0f;
    paso.Normaliza();
    b.ChutarA(objetivo, 0.0f, elevacion, static_cast<float>(std::max(m_nPotencia, 80)), paso);
    InformarGolpe(clase, objetivo);
    LanzarGolpe(0.0f);
}

C3DPoint CJugadorSim::PuntoDeEncuentro(float rapidez, int arranque) const
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    // The first tick at which the ball is low enough to play and he can be there by then; a ball
    // that leaves the pitch first is followed to the line, never into the goal.
    C3DPoint p = b.m_vPos;
    const auto alcanza = [&](int n, float d) {
        return d <= rapidez * static_cast<float>(std::max(0, n - arranque)) + kDistanciaJuego * 0.5f;
    };
    for (int n = 0; n < kTicksEncuentro; ++n) {
        const C3DPoint q = b.PosicionPrevista(n);
        if (std::fabs(q.x) > s->m_fMitadLargo || std::fabs(q.y) > s->m_fMitadAncho)
            break;
        p = q;
        const float d = C3DPoint(p.x - m_fX, p.y - m_fY, 0.0f).ModuloXY();
        if (p.z < kAlturaJuego && alcanza(n, d))
            break;
        if (b.QuietoDesde(n)) {
            // At rest from here on: every later tick is this place, within the pitch, as far from
            // him; only the reach grows.
            while (++n < kTicksEncuentro && !(p.z < kAlturaJuego && alcanza(n, d))) {
            }
            break;
        }
    }
    p.x = std::clamp(p.x, -s->m_fMitadLargo, s->m_fMitadLargo);
    p.y = std::clamp(p.y, -s->m_fMitadAncho, s->m_fMitadAncho);
    return p;
}

CJugadorSim* CJugadorSim::RivalCerca(float radio) const
{
    const CSimulador* s = Simulador();
    const CEquipoSim& otro = s->m_aEquipos[1 - m_nEquipo];
    for (int i = 0; i < otro.m_nNumJugadores; ++i) {
        const CJugadorSim& j = otro.m_aJugadores[i];
        if (!j.m_bFueraPartido && C3DPoint(j.m_fX - m_fX, j.m_fY - m_fY, 0.0f).ModuloXY() < radio)
            return const_cast<CJugadorSim*>(&j);
    }
    return nullptr;
}

void CJugadorSim::Golpear(bool tiro)
{
    if (tiro) {
        Tirar();
        return;
    }
    CSimulador* s = Simulador();
    const C3DPoint bp = s->m_Balon.m_vPos;
    const float sentido = SignoJugador(PorteriaRival().x);
    // A pass to a team-mate further forward, else a ball lofted into space up the pitch that drops
    // well short of their goal line (from nearer that line, back to where it would drop).
    CJugadorSim* receptor = CompaneroALaPrimera(*this, bp);
    if (receptor && AzarJugador(100) < 80) {
        m_pDestinatario = receptor;
        if (ElegirReceptorYPasar())
            return;
    }
    const float adelante = static_cast<float>(12 + AzarJugador(14));
    const float tope = s->m_fMitadLargo - kLargoAntesDeMeta - bp.x * sentido;
    const C3DPoint objetivo =
        bp + C3DPoint(sentido * std::min(adelante, tope), static_cast<float>(AzarJugador(21) - 10), 0.0f);
    BalonLargo(objetivo, static_cast<float>(kElevacionLargo + AzarJugador(kElevacionLargoAzar)));
}

C3DPoint CJugadorSim::PuntoDeTiroPartido() const
{
    const CSimulador* s = Simulador();
    const int modo = s && s->Control() ? s->Control()->m_Opciones.m_nModo : COpcionesPartido::kModoVer3D;
    return PuntoDeTiro(modo == COpcionesPartido::kModo3D ? -1 : kNivelTiro);
}

void CJugadorSim::Tirar()
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    // A shot at the goal mouth, aimed away from their goalkeeper (its height by the ball as he
    // has it), and struck through the goal rather than to its line: within 4 m of the line the point
    // is carried on 2.5 to 3.5 times as far from him by his pace, at the same height.
    const C3DPoint punto = PuntoDeTiroPartido();
    b.SoltarPoseedor();
    SinReceptorPropio(b, *this);
    const C3DPoint bp = b.m_vPos;
    const C3DPoint rival = PorteriaRival();
    C3DPoint objetivo = punto;
    if (std::fabs(punto.x - rival.x) < kCercaLineaTiro) {
        const float f = FactorAlargueTiro(m_fVelocidad);
        objetivo.x = m_fX + f * (punto.x - m_fX);
        objetivo.y = m_fY + f * (punto.y - m_fY);
    }
    float elevacion = static_cast<float>(kElevacionTiro + AzarJugador(kElevacionTiroAzar));
    float rad = elevacion * kGradosJugador;
    // Its class (no receiver) gives its sound and its report on or beyond their goal line; from a
    // goalkeeper's record it leaves at 84 degrees.
    const int clase = ClaseSinReceptor(SituacionGolpe(m_bBalonAlto != 0, false));
    AjustarGolpeAMeta(clase, objetivo, rad);
    const C3DPoint apuntado = objetivo;
    // A power shot goes at the middle of their goal, 1.5 m up on its line, at 50 degrees.
    if (MarcarDisparoFuerte()) {
        objetivo = ObjetivoDisparoFuerte();
        rad = kElevacionDisparoFuerte * kGradosJugador;
    }
    // His accuracy moves the aim by the distance.
    FallarGolpe(objetivo, rad, bp.DistanciaXY(objetivo));
    elevacion = rad / kGradosJugador;
    // Struck low from a ball on the ground, the kick goes along it (CBalon::CalcularVelocidadPase)
    // at a point on the ground: aimed at its point's height it left with a hop towards it, lost a
    // third of its pace at its first bounce, and from 24 m and more died before the goal line, the
    // goalkeeper gathering it with no save to count.
    if (bp.z == 0.0f && rad >= kElevacionRasoTiro && !m_bDisparoFuerte)
        objetivo.z = 0.0f;
    const float potencia = std::max(static_cast<float>(m_nPotencia), 85.0f);
    b.m_pTirador = this;
    ++m_pEquipo->m_nTiros;
    // Aimed between the posts: where its line crosses their goal line.
    const float dx = objetivo.x - bp.x;
    const float yLinea = std::fabs(dx) > 0.01f ? bp.y + (objetivo.y - bp.y) * (rival.x - bp.x) / dx : objetivo.y;
    if (std::fabs(yLinea) < 3.66f)
        ++m_pEquipo->m_nTirosPuerta;
    ++m_anEstadisticas[kEstTirosPuerta];
    C3DPoint paso = objetivo - bp;
    paso.z = 0.0f;
    paso.Normaliza();
    b.ChutarA(objetivo, 0.0f, elevacion * kGradosJugador, potencia, paso);
    InformarGolpe(clase, apuntado);
    LanzarGolpe(0.0f, ClaseGolpeo(clase).sonido);
}

float CJugadorSim::FactorAlargueTiro(float velocidad)
{
    if (velocidad <= 0.06f)
        return 2.5f;
    if (velocidad <= 0.14f)
        return 3.5f;
    return velocidad <= 0.203588f ? 3.0f : 3.5f;
}

bool CJugadorSim::PuedeJugarBalon() const
{
    const CSimulador* s = Simulador();
    if (!s || m_bFueraPartido || m_nTipoAnimacion == kTipoCaida || m_nTipoAnimacion == kTipoEnSuelo ||
        m_nTipoEntrada != 0)
        return false;
    const CBalon& b = s->m_Balon;
    if (b.m_pPoseedor == this)
        return true;
    if (b.m_pPoseedor || b.m_bEnManos || m_nEspera > 0 || b.m_nTicksBloqueo > 0)
        return false;
    // His figure plays a record to meet the ball in flight: that record's contact meets it.
    if (m_nGolpeFigura == kGolpeRemate || m_nGolpeFigura == kGolpeRecepcion)
        return false;
    const C3DPoint bp = b.m_vPos;
    return bp.z < kAlturaJuego && C3DPoint(bp.x - m_fX, bp.y - m_fY, 0.0f).ModuloXY() < kDistanciaJuego;
}

void CJugadorSim::LanzarSaque(bool humano)
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    const uint32_t estado = s->m_nEstado;
    // A throw-in leaves his hands (from over his head, or where his throw record has them).
    SoltarBalonEnAlto();
    // The restart kick's sound and report by its class (the state is still the restart's).
    const int clase = ClaseSaque();
    InformarGolpe(clase, b.m_vObjetivoGolpe);
    s->m_bApuntando = 0;
    // A corner, free kick or goal kick taken, the user's input goes back to the play.
    if (humano && estado >= CSimulador::kSaqueCorner && estado <= CSimulador::kSaquePuerta)
        m_pEquipo->QuitarControl(this);
    // Through the one launch of every strike: the pass, the offside judgement, the state back to
    // open play.
    LanzarGolpe(s->m_vGolpePlaneado.curva, ClaseGolpeo(clase).sonido);
    // The ball is struck: the run-up, the wall and the keeper's stance are over.
    for (CEquipoSim& e : s->m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores; ++i) {
            CJugadorSim& j = e.m_aJugadores[i];
            if (j.m_nTipoAnimacion == kTipoGolpeoSaque || j.m_nTipoAnimacion == kTipoSaltoBarrera ||
                j.m_nTipoAnimacion == kTipoGuardiaPortero || j.m_nTipoAnimacion == 44)
                j.m_nTipoAnimacion = 0;
        }
}

void CJugadorSim::GolpearPenalti()
{
    CSimulador* s = Simulador();
    if (!s)
        return;
    CBalon& b = s->m_Balon;
    m_nGolpeFigura = 0;
    // From the spot at the place he chose, at the pace that reaches it, capped as every kick of a
    // player the user does not steer.
    const C3DPoint objetivo = m_vObjetivoBalon;
    const int clase = ClaseGolpeoSinReceptor(SituacionGolpe(false, false));
    const C3DPoint v = TopeGolpe(b.CalcularVelocidadPase(
                                     objetivo, GolpeDeClase(clase, Posicion(), objetivo, kElevacionPenalti * kGradosJugador).elevacion),
                                 objetivo);
    b.m_vUltimoChute = v;
    b.m_vObjetivoGolpe = objetivo;
    s->m_vGolpePlaneado.curva = 0.0f;
    m_vObjetivoBalon = C3DPoint();
    b.m_pTirador = this;
    ++m_pEquipo->m_nTiros;
    ++m_pEquipo->m_nTirosPuerta;
    LanzarSaque(false);
}

void CJugadorSim::LanzarSaqueBanda()
{
    CSimulador* s = Simulador();
    if (!s)
        return;
    CBalon& b = s->m_Balon;
    // From his hands at the record's release frame, at the planned kick's target and elevation.
    ColocarBalon(PuntoContacto());
    if (s->m_vGolpePlaneado.valido)
        b.m_vUltimoChute = b.CalcularVelocidadPase(s->m_vGolpePlaneado.objetivo, s->m_vGolpePlaneado.elevacion);
    LanzarSaque(ControladoPorHumano());
}

bool CJugadorSim::PasarAJugador(CJugadorSim& r, bool alto)
{
    const CSimulador* s = Simulador();
    if (!s || s->m_Balon.m_pPoseedor != this)
        return false;
    if (r.EsPortero())
        m_bBalonAlto = alto ? 1 : 0;
    m_pDestinatario = &r;
    return ElegirReceptorYPasar();
}

bool CJugadorSim::ElegirReceptorYPasar()
{
    CSimulador* s = Simulador();
    if (!s || !m_pEquipo || (!PuedeJugarBalon() && !EsEjecutor()))
        return false;
    m_nEspera = 0;
    const uint32_t estado = s->m_nEstado;
    if (estado != CSimulador::kJuego && (estado < CSimulador::kSaqueCentro || estado > CSimulador::kSaquePuerta))
        return false;
    CBalon& b = s->m_Balon;
    CJugadorSim* r = m_pDestinatario;
    if (!r || r->m_bFueraPartido || r->m_pEquipo != m_pEquipo) {
        const C3DPoint p = Posicion();
        if (estado == CSimulador::kSaqueCorner || estado == CSimulador::kTiroLibre)
            r = CompaneroMasCercano(s->m_vGolpePlaneado.objetivo);
        else if (estado == CSimulador::kJuego && JuntoAlAreaPenalti(p) && !EnCampoPropio(p))
            r = ReceptorCentro();
        else
            r = ReceptorReanudacion();
        if (!r)
            r = EsPortero() ? CompaneroMasCercano(C3DPoint()) : this;
        if (!r)
            return false;
    }
    m_pDestinatario = r;
    // The ball's receiver of his own side (one named by the other side is not his to follow).
    CJugadorSim* designado = b.m_pReceptorDesignado;
    if (designado && (designado->m_pEquipo != m_pEquipo || designado->m_bFueraPartido))
        designado = nullptr;
    if (!designado)
        b.m_pReceptorDesignado = r;
    else if (designado != this)
        m_pDestinatario = designado;
    b.m_pPasador = this;
    m_vPuntoPase = m_pDestinatario == this ? PuntoDePase(*this, m_pEquipo->Perdiendo() ? 2.0f : 4.0f)
                                          : PuntoDePase(*m_pDestinatario, m_pEquipo->Perdiendo() ? 2.0f : 4.0f);
    return JugarBalonAPunto(m_vPuntoPase);
}

bool CJugadorSim::JugarBalonAPunto(const C3DPoint& punto)
{
    CSimulador* s = Simulador();
    CJugadorSim* receptor = m_pDestinatario;
    m_pDestinatario = nullptr;
    m_vPuntoPase = punto;
    m_vObjetivoBalon = C3DPoint();
    m_vObjetivoBalon2 = punto;
    if (!s || !m_pEquipo)
        return false;
    // A restart: the taker aims his kick at the point with the restart's technique; his own step
    // plays it when his wait is over.
    if (s->m_nEstado >= CSimulador::kSaqueCentro && s->m_nEstado <= CSimulador::kSaquePuerta)
        return JugarSaqueAPunto(punto);
    if (s->m_nEstado != CSimulador::kJuego)
        return false;
    CBalon& b = s->m_Balon;
    if (b.m_pPoseedor && b.m_pPoseedor != this)
        return false;
    const bool paraEl = receptor == this;
    if (receptor && (receptor == this || receptor->m_pEquipo != m_pEquipo))
        receptor = nullptr;
    // A ball he has just taken at his feet and plays on as it came is struck at once.
    const bool desdeLosPies = b.m_pPoseedor == this && !b.m_bEnManos && !m_bPrimerToque;
    C3DPoint objetivo(punto.x, punto.y, 0.0f);
    const bool alto = m_bBalonAlto != 0;
    m_bBalonAlto = 0;
    // Led by the receiver's pace under 30 m, lofted with curl beyond, a cross from out wide near
    // their goal line. A point behind his run stays where it is: without a figure to turn in the
    // touch, the plan's touch on along his run would only send the ball away from the play.
    SBalonLargo plan;
    const int tipoPlan = PlanearBalonLargo(objetivo, receptor, plan);
    if (tipoPlan != kBalonVuelta)
        objetivo = plan.objetivo;
    if (tipoPlan == kBalonCentro)
        receptor = plan.receptor;
    objetivo.x = std::clamp(objetivo.x, -s->m_fMitadLargo + 1.0f, s->m_fMitadLargo - 1.0f);
    objetivo.y = std::clamp(objetivo.y, -s->m_fMitadAncho + 1.0f, s->m_fMitadAncho - 1.0f);
    SPaseEnCurso pase;
    pase.objetivo = objetivo;
    pase.planeado = tipoPlan == kBalonElevado || tipoPlan == kBalonCentro;
    const SSituacionGolpe situacion = SituacionGolpe(alto, paraEl);
    const int clase = receptor || paraEl ? ClaseGolpeoConReceptor(situacion) : ClaseSinReceptor(situacion);
    pase.sonido = ClaseGolpeo(clase).sonido;
    if (pase.planeado) {
        pase.elevacion = plan.elevacion;
        pase.curva = plan.curva;
    } else {
        // Not planned: the elevation and curl of the strike's class.
        const SGolpeDeClase golpe = GolpeDeClase(clase, Posicion(), objetivo, ElevacionPase(b.m_vPos.DistanciaXY(objetivo), alto));
        pase.elevacion = golpe.elevacion;
        pase.curva = golpe.curva;
    }
    pase.receptor = receptor;
    pase.centro = tipoPlan == kBalonCentro;
    if (desdeLosPies) {
        // He shapes to play it; the ball leaves at the record's contact frame.
        m_PaseEnCurso = pase;
        m_nContactoPase = FrameContactoRegistro(kTipoPase, FrameContactoPase(m_fVelocidad));
        m_nFramePase = 1;
        m_nTipoAnimacion = kTipoPase;
        b.m_pGolpeador = this;
        if (receptor)
            b.m_pReceptorDesignado = receptor;
        // With a figure of his own he plays the pass record itself.
        IniciarGolpeoFigura(kTipoPase, objetivo);
        return true;
    }
    b.SoltarPoseedor();
    GolpearPase(pase);
    return true;
}

bool CJugadorSim::JugarSaqueAPunto(const C3DPoint& punto)
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    const uint32_t estado = s->m_nEstado;
    if (s->m_pEjecutor != this)
        return false;
    C3DPoint objetivo = punto;
    // A throw-in goes where its planned kick says, when there is one.
    if (estado == CSimulador::kSaqueBanda && s->m_vGolpePlaneado.valido)
        objetivo = s->m_vGolpePlaneado.objetivo;
    if (estado == CSimulador::kSaquePuerta)
        b.SoltarSiPoseedor(this);
    const C3DPoint bp = b.m_vPos;
    // The technique by the restart's class, with a team-mate to meet it or without; the kick-off
    // to nobody keeps the elevation it was planned with.
    const int clase = ClaseSaque();
    SGolpeDeClase golpe = GolpeDeClase(
        clase, Posicion(), objetivo, s->m_vGolpePlaneado.valido ? s->m_vGolpePlaneado.elevacion : 85.0f * kGradosJugador);
    AjustarGolpeAMeta(clase, objetivo, golpe.elevacion);
    C3DPoint paso = objetivo - bp;
    paso.z = 0.0f;
    paso.Normaliza();
    b.ChutarA(objetivo, golpe.curva, golpe.elevacion, static_cast<float>(m_nCualidad13), paso);
    b.m_pPasador = this;
    return true;
}

int CJugadorSim::FrameContactoPase(float velocidad)
{
    if (velocidad < 0.14f)
        return 7;
    return velocidad < 0.3f ? 8 : 9;
}

void CJugadorSim::PasoPase()
{
    CSimulador* s = Simulador();
    if (!s || s->m_nEstado != CSimulador::kJuego || s->m_Balon.m_pPoseedor != this) {
        m_nFramePase = 0;
        if (m_nTipoAnimacion == kTipoPase)
            m_nTipoAnimacion = 0;
        return;
    }
    // His figure plays the record: its kick step strikes the ball.
    if (GolpePendienteFigura()) {
        ++m_nFramePase;
        return;
    }
    // On with the ball towards where it goes, easing as he sets himself.
    if (++m_nFramePase < m_nContactoPase) {
        const C3DPoint o = m_PaseEnCurso.objetivo;
        IrAPunto(C3DPoint(o.x, o.y, 0.0f), 0, 0.06f, kCarreraPase, 6.0f);
        return;
    }
    const SPaseEnCurso pase = m_PaseEnCurso;
    m_nFramePase = 0;
    if (m_nTipoAnimacion == kTipoPase)
        m_nTipoAnimacion = 0;
    s->m_Balon.SoltarPoseedor();
    GolpearPase(pase);
}

void CJugadorSim::GolpearPase(const SPaseEnCurso& pase)
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    CJugadorSim* receptor = pase.receptor;
    if (receptor && (receptor->m_bFueraPartido || receptor->m_pEquipo != m_pEquipo))
        receptor = nullptr;
    if (pase.centro)
        ++m_pEquipo->m_nCentros;
    // Played on for himself it is no pass (the kick's bookkeeping counts it and judges offside).
    b.m_pReceptorDesignado = receptor;
    const C3DPoint bp = b.m_vPos;
    C3DPoint paso = pase.objetivo - bp;
    paso.z = 0.0f;
    paso.Normaliza();
    // The curl of his kick's class stays only on a record that strikes the ball round; a planned
    // lofted ball or cross keeps its own.
    const float curva = pase.planeado || CurvaEnTipo(TipoRegistroFigura()) ? pase.curva : 0.0f;
    b.ChutarA(pase.objetivo, curva, pase.elevacion, static_cast<float>(m_nPotencia), paso);
    b.m_vUltimoChute = b.m_vUltimoChute * FactorVelocidadPase(receptor != nullptr, pase.elevacion);
    b.m_pPasador = this;
    LanzarGolpe(curva, pase.sonido);
    for (CEquipoSim& e : s->m_aEquipos)
        e.ReaccionarBalonAlArea();
}

void CJugadorSim::BalonLargo(const C3DPoint& destino, float elevacion)
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    b.SoltarPoseedor();
    SinReceptorPropio(b, *this);
    const C3DPoint bp = b.m_vPos;
    C3DPoint objetivo(destino.x, destino.y, 0.0f);
    // Reported by its class on or beyond a goal line, as the clearance.
    const int clase = ClaseSinReceptor(SituacionGolpe(m_bBalonAlto != 0, false));
    float rad = elevacion * kGradosJugador;
    AjustarGolpeAMeta(clase, objetivo, rad);
    C3DPoint paso = objetivo - bp;
    paso.z = 0.0f;
    paso.Normaliza();
    b.ChutarA(objetivo, 0.0f, rad, static_cast<float>(m_nPotencia), paso);
    InformarGolpe(clase, objetivo);
    LanzarGolpe(0.0f);
}

void CJugadorSim::LanzarGolpe(float curva, int sonido)
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    const bool usuarioEnJuego = s->m_nEstado == CSimulador::kJuego && BajoControlUsuario();
    b.PonerUltimoJugador(this);
    LanzarBalon(TopeGolpe(b.m_vUltimoChute, b.m_vObjetivoGolpe), curva, true);
    SonarGolpe(sonido);
    // Struck from a goalkeeper's block record: where he blocked it, for the commentary.
    if (AnimacionEnBloque164(RegistroAnimacion()))
        s->RegistrarPuntoJugada(10, Posicion());
    // The pass counted and its offside judged, or the cross or long ball reported; a restart
    // handed back to open play.
    TrasGolpeo();
    // The kick spends its aim: his targets, the planned kick, the power shot's mark; under the
    // user in play, the team's aiming values too.
    m_vObjetivoBalon = m_vObjetivoBalon2 = C3DPoint();
    s->m_vGolpePlaneado = CGolpePlaneado{C3DPoint(), 70.0f * kGradosJugador, 0.0f, 0};
    m_bDisparoFuerte = 0;
    if (usuarioEnJuego && m_pEquipo)
        m_pEquipo->ReiniciarJugada();
    m_nEspera = kTicksTrasJugar;
}

bool CJugadorSim::CorreHaciaPorteriaRival(const CJugadorSim& r) const
{
    // Running, and at least half of his speed along the attack.
    return r.m_fVelocidad >= kCarreraMinimaPase &&
           EnSentidoAtaque(std::cos(r.m_fRumbo)) * r.m_fVelocidad >= 0.5f * r.m_fVelocidad;
}

bool CJugadorSim::Centrar()
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    // Out wide within 20 m of their goal line (15 m and wider when losing).
    const bool perdiendo = m_pEquipo->Perdiendo();
    if (std::fabs(PorteriaRival().x - m_fX) >= (perdiendo ? 15.0f : 20.0f) || std::fabs(m_fY) <= (perdiendo ? 10.0f : 7.0f))
        return false;
    SCentro c;
    CJugadorSim* r = PlanCentro(c);
    if (!r)
        return false;
    const C3DPoint bp = b.m_vPos;
    b.SoltarPoseedor();
    b.m_pReceptorDesignado = r;
    ++m_pEquipo->m_nCentros;
    C3DPoint paso = c.objetivo - bp;
    paso.z = 0.0f;
    paso.Normaliza();
    b.ChutarA(c.objetivo, c.curva, c.elevacion, static_cast<float>(m_nPotencia), paso);
    LanzarGolpe(c.curva);
    return true;
}

C3DPoint CJugadorSim::PuntoDePase(const CJugadorSim& r, float limite) const
{
    const CSimulador* s = Simulador();
    const C3DPoint pies = r.Posicion() + C3DPoint(EnSentidoAtaque(2.0f), 0.0f, 0.0f);
    if (!s)
        return pies;
    C3DPoint punto;
    const int clase = CalcularPuntoPase(r, punto);
    bool bueno = false;
    if (clase == 0) {
        // Into the space ahead of him that he gets to first, when he is running on towards it.
        SHuecoPase hueco;
        PuntoAlHueco(r, nullptr, &hueco);
        punto = hueco.punto;
        bueno = hueco.hallado && hueco.adelanto >= kAdelantoMinimoPase && CorreHaciaPorteriaRival(r);
    } else {
        // Beyond their line or on towards their goal line: only when he is nearer it than any of them.
        const float suyo = punto.DistanciaXY(r.Posicion());
        bueno = true;
        const CEquipoSim& otro = s->m_aEquipos[1 - (m_nEquipo & 1)];
        for (int i = 0; i < otro.m_nNumJugadores && bueno; ++i) {
            const CJugadorSim& o = otro.m_aJugadores[i];
            bueno = o.m_bFueraPartido || o.Posicion().DistanciaXY(punto) > suyo;
        }
    }
    if (!bueno || LineaCortadaRival(limite, punto))
        return pies;
    punto.x = std::clamp(punto.x, -s->m_fMitadLargo + 5.0f, s->m_fMitadLargo - 5.0f);
    punto.y = std::clamp(punto.y, -s->m_fMitadAncho + 5.0f, s->m_fMitadAncho - 5.0f);
    return punto;
}

void CJugadorSim::Mover()
{
    CSimulador* s = Simulador();
    if (!s)
        return;
    m_bEnergiaHecha = 0;
    m_bMovido = 0;
    const CFiguraJugador* f = Figura();
    m_fRumboCuerpo = NormalizarAnguloJugador(f ? f->AnguloOrientacion() : m_fRumbo);
    ContarTiempos();
    if (m_fBloqueoContacto > 0.0f)
        m_fBloqueoContacto = std::max(0.0f, m_fBloqueoContacto - 1.0f);
    Decidir();
    ChoqueCuerpo(ContactoBalon());
    // A tick without a run still sets his gait and rests him.
    if (!m_bEnergiaHecha && !m_bFueraPartido) {
        m_fVelocidadDeseada = 0.0f;
        ElegirMarcha(0.0f);
        GastarEnergia();
    }
    SepararJugadores();
    if (s->m_nEstado != CSimulador::kSecInicio && s->m_nEstado != CSimulador::kFinPeriodo)
        RespetarPorterias();
    MoverFigura();
}

bool CJugadorSim::ContactoBalon()
{
    CSimulador* s = Simulador();
    // Open play only. The goalkeeper threatened in his area meets the ball with his body and his
    // block alone (ChoqueCuerpo).
    if (!s || !m_pEquipo || s->m_nEstado != CSimulador::kJuego || m_bFueraPartido || (EsPortero() && AmenazaEnArea()))
        return false;
    // A man a device drives makes the control attempt on a ball passing him (refused while he
    // holds the pass, shot or lob button); the first-time strike and the take at his feet are his
    // control's (ControlHumano).
    const bool mando = ControladoPorHumano();
    // In the middle of a strike (a pass or shot from his feet, a record to meet the ball), or not
    // free to act: only his body meets the ball.
    if (m_nFramePase > 0 || m_nFrameTiro > 0 || m_nGolpeFigura != 0 || m_nRegistroGolpeFigura >= 0 || !PuedeActuar())
        return false;
    const CBalon& b = s->m_Balon;
    // First-time play of a ball in flight. (Neither it nor the control attempt is the
    // goalkeeper's: he only takes a ball at his feet.)
    const bool portero = EsPortero();
    if (!portero && !mando && (!b.m_pPoseedor || b.m_pUltimoToque != b.m_pUltimoJugador) && GolpeoDePrimera())
        return true;
    // Held, out of the pitch or blocked: a blocked ball only meets his body; else the control
    // attempt.
    if (b.m_pPoseedor || b.m_bEnManos || !b.DentroDelCampo() || b.m_nTicksBloqueo > 0) {
        if (b.m_nTicksBloqueo > 0 || portero)
            return false;
        return IntentarControlBalon();
    }
    // A loose ball: taken at his feet (lying still within 0.2 m, or within 0.7 m and at most 0.5 m
    // up where it is now), else the control attempt.
    const C3DPoint yo = Posicion();
    const C3DPoint bp = b.m_vPos;
    const bool quieto = b.m_vVel.x == 0.0f && b.m_vVel.y == 0.0f && b.m_vVel.z == 0.0f;
    const bool aLosPies = (quieto && DistanciaSuelo(bp, yo) < kPiesContacto) ||
                          (C3DPoint(bp.x - yo.x, bp.y - yo.y, bp.z).Modulo() < kRadioContacto && bp.z <= kAlturaContacto);
    if (!aLosPies)
        return !portero && IntentarControlBalon();
    if (mando || !PuedeJugarBalon())
        return false;
    TomarBalonSuelto();
    return true;
}

bool CJugadorSim::SaleExpulsado() const
{
    const CSimulador* s = Simulador();
    return m_bFueraPartido && s && s->m_pImplicado == this &&
           (s->m_nEstado == CSimulador::kSecFalta || s->m_nEstado == CSimulador::kSecPenalti);
}

void CJugadorSim::DecisionComputadora()
{
    CSimulador* s = Simulador();
    if (!s || !m_pEquipo)
        return;
    if (!PuedeActuar() && m_nTipoAnimacion != 14)
        return;
    const CBalon& b = s->m_Balon;
    // How many of the side go for a loose ball: three near its own goal line, else one (none when
    // the ball is played to one of the side, who is its man).
    const bool receptorPropio = b.m_pReceptorDesignado && b.m_pReceptorDesignado->m_nEquipo == m_nEquipo;
    const int limite = std::fabs(b.m_vPos.x - PropiaPorteria().x) < 20.0f ? 3 : (receptorPropio ? 0 : 1);
    const bool suelto = !b.m_pPoseedor;
    // The count is of the side's players after this loose ball: those still chasing it (action 28),
    // whoever sent them. Clearing it on every tick of a loose ball, as a count of the chases sent,
    // let each side send one more every tick.
    CEquipoSim& e = *m_pEquipo;
    e.m_nPersecuciones = suelto ? PerseguidoresEnviados() : 0;
    if (m_nAccion != 28 && (b.m_pReceptorDesignado == this || (!EsPortero() && suelto && EsJugadorDesignado() &&
                                                               e.m_nPersecuciones < limite))) {
        PonerAccion(28, 150);
        ++e.m_nPersecuciones;
    }
    EjecutarAccion();
}

int CJugadorSim::PerseguidoresEnviados() const
{
    int n = 0;
    for (int i = 0; m_pEquipo && i < m_pEquipo->m_nNumJugadores; ++i) {
        const CJugadorSim& j = m_pEquipo->m_aJugadores[i];
        if (j.m_nAccion == 28 && !j.m_bFueraPartido && !j.EsPortero())
            ++n;
    }
    return n;
}

bool CJugadorSim::BalonEnVuelo(const CBalon& b)
{
    // The hands that take it this tick end its flight before the ball's own step says so.
    return b.m_bBalonEnVuelo && !b.m_bEnManos;
}

int CJugadorSim::RamaBuscarBalon(bool enVuelo, const C3DPoint& balon, float altura, bool receptor)
{
    if (!enVuelo)
        return kBuscarNada;
    int r = 0;
    if ((std::fabs(balon.x) > kXRecepcionAlCentro || std::fabs(balon.y) > kYRecepcionAlCentro) &&
        altura <= kAlturaBalonAlto)
        r |= kBuscarAlCentro;
    if (altura <= kAlturaBalonAlto)
        return r | kBuscarRaso;
    return r | (receptor ? kBuscarAlto : kBuscarInterceptar);
}

void CJugadorSim::BuscarBalon()
{
    CSimulador* s = Simulador();
    if (!s)
        return;
    CBalon& b = s->m_Balon;
    const bool enVuelo = BalonEnVuelo(b);
    const int rama =
        RamaBuscarBalon(enVuelo, b.m_vPos, enVuelo ? b.AlturaMaxima() : 0.0f, b.m_pReceptorDesignado == this);
    if (rama == kBuscarNada)
        return;
    if (rama & kBuscarAlCentro)
        RecepcionAlCentro();
    // A ball a holder is readying a strike on goes where he aims it.
    C3DPoint apuntado;
    if (b.m_pGolpeador && b.m_pGolpeador != this && b.m_pPoseedor && b.m_pGolpeador->ObjetivoGolpeEnPreparacion(apuntado))
        b.m_vObjetivoGolpe = apuntado;
    if (rama & kBuscarRaso)
        RecibirRaso();
    else if (rama & kBuscarAlto)
        RecibirAlto();
    else
        InterceptarAlto();
}

float CJugadorSim::RapidezPasoBalon(float distancia, int tick, bool balonMasLejos, bool frenar)
{
    const float v = std::max(kRapidezPasoBalon, distancia / static_cast<float>(tick + 1));
    return frenar && balonMasLejos ? v * kFrenoPasoBalon : v;
}

bool CJugadorSim::ObjetivoGolpeEnPreparacion(C3DPoint& objetivo) const
{
    const CSimulador* s = Simulador();
    if (!s || s->m_Balon.m_pPoseedor != this)
        return false;
    if (m_nFramePase > 0) {
        objetivo = m_PaseEnCurso.objetivo;
        return true;
    }
    if (m_bRemateSujeto && (m_nPrimera == kPrimeraPase || m_nPrimera == kPrimeraTiro) && !EsPuntoCero(m_vObjetivoBalon)) {
        objetivo = m_vObjetivoBalon;
        return true;
    }
    return false;
}

void CJugadorSim::IrAlPasoBalon(float rampa, int marcha, bool frenar)
{
    if (EsPortero()) {
        IrAlBalonPortero();
        return;
    }
    CBalon& b = Simulador()->m_Balon;
    const C3DPoint yo = Posicion();
    // The ball's own path: where it passes nearest him and when, and his pace to be there as it is.
    C3DPoint m;
    const int t = std::max(0, b.TickMasCercano(yo, m));
    const float d = DistanciaSuelo(m, yo);
    const float v = RapidezPasoBalon(d, t, DistanciaSuelo(b.m_vPos, m) > d, frenar);
    IrAPunto(m, marcha, v, v, rampa);
}

void CJugadorSim::RecibirRaso()
{
    const CBalon& b = Simulador()->m_Balon;
    m_bPersecucionRasa = 1;
    // Facing it when it is slow and at his feet.
    IrAlPasoBalon(1.0f, DistanciaSuelo(b.m_vPos, Posicion()) < 2.0f && b.m_vVel.ModuloXY() < 0.05f ? 1 : 0, true);
}

const CJugadorSim* CJugadorSim::RivalGolpeando() const
{
    // The holder plays a strike record (kinds 11, 13 and 15: his figure's, else his own).
    const CJugadorSim* p = Simulador()->m_Balon.m_pPoseedor;
    if (!p || p == this || p->m_nEquipo == m_nEquipo)
        return nullptr;
    const CFiguraJugador* f = p->Figura();
    return EsTipoGolpeo(f ? f->TipoActual() : p->m_nTipoAnimacion) ? p : nullptr;
}

void CJugadorSim::FrenteARival(const CJugadorSim& rival)
{
    // Beside the man striking it he stands his ground, facing him, as the ball leaves.
    m_fVelocidadDeseada = 0.0f;
    m_fRumbo = AnguloDesdeVector(rival.m_fX - m_fX, rival.m_fY - m_fY);
}

void CJugadorSim::CabecearGolpeoRival(const CJugadorSim& rival)
{
    if (m_nGolpeFigura == kGolpeRemate && m_nPrimera == kPrimeraCabeceo)
        return;
    if (!CabeceoFigura(rival))
        FrenteARival(rival);
}

void CJugadorSim::RecibirAlto()
{
    CBalon& b = Simulador()->m_Balon;
    const C3DPoint bp = b.m_vPos;
    // Towards where it was played.
    const C3DPoint meta = b.m_vObjetivoGolpe;
    const C3DPoint t(0.1f * bp.x + 0.9f * meta.x, 0.1f * bp.y + 0.9f * meta.y, 0.0f);
    // Facing it near the halfway line; standing (his figure's record of that kind, his own without
    // a figure) he turns to face it as it comes, wherever he is. A goalkeeper's heading is his own
    // way's, as his run is.
    int mirar = std::fabs(m_fX) <= kMirarAltoMitad ? 1 : 0;
    const CFiguraJugador* f = MarchaPorFigura() ? Figura() : nullptr;
    if (!EsPortero() && (f ? f->TipoActual() : m_nTipoAnimacion) == kTipoGiroBalon) {
        m_fRumbo = AnguloDesdeVector(-b.m_vVel.x, -b.m_vVel.y);
        mirar = 1;
    }
    if (const CJugadorSim* r = RivalGolpeando()) {
        if (DistanciaSuelo(r->Posicion(), Posicion()) < kCercaGolpeoRival) {
            CabecearGolpeoRival(*r);
            return;
        }
        // 2 m off him towards the goal of the side that did not touch it last.
        C3DPoint u = UltimoToqueRival() ? PropiaPorteria() : PorteriaRival();
        u.z = 0.0f;
        u.Normaliza();
        IrAPunto(r->Posicion() + u * kSombraGolpeoRival, 0, 0.0f, kCarreraVivaJugador, 1.0f);
        return;
    }
    if (EsPortero()) {
        IrAlBalonPortero();
        return;
    }
    const float h = b.AlturaMaxima();
    if (h > kAlturaBalonMuyAlto && b.m_pReceptorDesignado == this && mirar != 0) {
        IrATFrenteAlBalon(t);
        return;
    }
    if (h > kAlturaBalonMuyAlto)
        IrAPunto(t, mirar, 0.0f, kCarreraVivaJugador, 2.0f);
    else
        IrAlPasoBalon(2.0f, mirar, false);
}

bool CJugadorSim::FrenteEnT(float distancia, int lanzamiento)
{
    if (m_nFrenteEnT == lanzamiento && distancia > kSueltaFrenteEnT)
        m_nFrenteEnT = -1;
    if (m_nFrenteEnT != lanzamiento && distancia <= kFrenteEnT)
        m_nFrenteEnT = lanzamiento;
    return m_nFrenteEnT == lanzamiento;
}

void CJugadorSim::IrATFrenteAlBalon(const C3DPoint& t)
{
    // T moves on with the ball, a tenth of its pace, and stops only as it lands, where it lands.
    // He runs to it; once there he faces the ball and keeps T's pace on his side and back steps
    // (his body turned to it at once: a turn record would stand him still while T moves on), and
    // he keeps facing it so while he is this kick's T within kSueltaFrenteEnT, for his steps drift
    // a little off it. Slowing into T to a stop, or turning round to run each time he drifted out
    // of the slow steps' reach, he stood metres short of where it came down and it passed him
    // above his reception records' reach.
    const CBalon& b = Simulador()->m_Balon;
    const float ritmoT = 0.1f * b.m_vVel.ModuloXY();
    const bool frente = FrenteEnT(DistanciaSuelo(t, Posicion()), b.m_nLanzamientos);
    IrAPunto(t, frente ? 1 : 0, ritmoT, std::max(kCarreraVivaJugador, ritmoT), 2.0f);
    if (frente && MarchaPorFigura())
        m_bFrenteFigura = 1;
}

void CJugadorSim::InterceptarAlto()
{
    if (const CJugadorSim* r = RivalGolpeando()) {
        if (DistanciaSuelo(r->Posicion(), Posicion()) < kCercaGolpeoRival)
            CabecearGolpeoRival(*r);
        else
            IrAPunto(r->Posicion(), 0, 0.0f, kCarreraVivaJugador, 1.0f);
        return;
    }
    RecibirAlto();
}

void CJugadorSim::Decidir()
{
    m_bTomaAhora = m_bTomaPorDecidir;
    m_bTomaPorDecidir = 0;
    PasoDecision();
    // A take left undecided (a team move took his tick, or the user's input has him): the ball is
    // his all the same.
    const CSimulador* s = Simulador();
    if (m_bTomaAhora && s && s->m_nEstado == CSimulador::kJuego && s->m_Balon.m_pPoseedor == this)
        TomarPosesion();
    m_bTomaAhora = 0;
}

void CJugadorSim::PasoDecision()
{
    CSimulador* s = Simulador();
    // His wait runs down a tick at a time: at a restart it is the taker's countdown, which the
    // restart step lowers; in play and at a stoppage his wait before he plays the ball again.
    if (m_nEspera > 0 && !s->EnContinuacion())
        --m_nEspera;
    // Off the match he stands beside the pitch; one sent off at this stoppage first walks off it.
    if (m_bFueraPartido && !SaleExpulsado()) {
        m_fX = 0.0f;
        m_fY = (s->m_fMitadAncho + 4.0f) * (m_nEquipo ? 1.0f : -1.0f);
        return;
    }
    // A penalty's dive ends when play stops.
    if (m_bEstiradaPenalti && s->m_nEstado != CSimulador::kJuego && s->m_nEstado != CSimulador::kPenalti)
        TerminarEstiradaPenalti();
    // So does his figure's dive or parry (the record itself plays out).
    if (EstiradaEnCurso() && s->m_nEstado != CSimulador::kJuego)
        TerminarEstiradaFigura();
    // Down on the ground he does nothing until he is up again.
    if (m_nTipoAnimacion == kTipoCaida) {
        if (m_nEspera > 0 && s->m_nEstado == CSimulador::kJuego)
            return;
        m_nTipoAnimacion = 0;
        // Hurt, he stays down once the fall is over, while play goes on.
        if (m_bQuedarseEnSuelo && s->m_nEstado == CSimulador::kJuego) {
            EnSuelo();
            return;
        }
        m_bQuedarseEnSuelo = 0;
    }
    // Lying hurt he waits for play to stop; then he is up.
    if (m_nTipoAnimacion == kTipoEnSuelo) {
        if (s->m_nEstado == CSimulador::kJuego)
            return;
        Levantarse();
    }
    // A tackle plays out frame by frame; a stoppage cuts it short. One his figure plays steps as
    // its record's stoppage step, after his ball contact and his separation (MoverFigura); one on
    // the frame counters steps here.
    if (m_nTipoEntrada != 0) {
        if (s->m_nEstado == CSimulador::kJuego) {
            if (m_nRegistroEntradaFigura < 0)
                PasoEntrada();
            // Where his record may be broken off he decides again (a record his decision asks
            // for ends the tackle).
            if (m_nRegistroEntradaFigura < 0 || !PuedeActuar())
                return;
        } else {
            TerminarEntrada();
        }
    }
    // A pass under way takes the tick until the ball leaves.
    if (m_nFramePase > 0) {
        const bool sigue = s->m_nEstado == CSimulador::kJuego && s->m_Balon.m_pPoseedor == this;
        PasoPase();
        if (sigue)
            return;
    }
    // His part in the team's running move takes the tick, unless it leaves it to his usual play.
    if (EnJugadaEquipo() && PasoJugadaEquipo())
        return;
    const uint32_t estado = s->m_nEstado;
    const float rapido = m_fVelocidadMax;
    if (m_bObjetivo && estado == CSimulador::kSecGol) {
        CorrerHacia(m_vPuntoCelebracion, rapido);
        return;
    }
    if (estado == CSimulador::kJuego) {
        DecisionEnJuego();
        return;
    }
    // Restarts: the taker's kick, the goalkeepers of a penalty, the others waiting.
    if (s->EnContinuacion()) {
        PasoContinuacion();
        return;
    }
    // Stoppages: each player's sequence.
    if (s->EnSecuencia())
        MaquinaParadas();
    else
        EsperarReanudacion();
}

bool CJugadorSim::PuntoMirada(C3DPoint& punto)
{
    const CSimulador* s = Simulador();
    if (!s)
        return false;
    const CBalon& b = s->m_Balon;
    CFiguraJugador* f = Figura();
    if (!f || !f->EnVentanaContacto()) {
        punto = b.m_vPos;
        return true;
    }
    if (!b.m_pReceptorDesignado)
        return false;
    const CJugadorSim& r = *b.m_pReceptorDesignado;
    punto = C3DPoint(r.m_fX, r.m_fY, kAlturaMiradaReceptor);
    return true;
}

void CJugadorSim::DecisionEnJuego()
{
    const CBalon& b = Simulador()->m_Balon;
    CFiguraJugador* f = Figura();
    if (f) {
        C3DPoint mirada;
        if (PuntoMirada(mirada))
            f->MirarA(mirada);
    }
    // The goalkeeper's own step (his action, then his reaction to the ball by his movement mode),
    // unless he is the user's with the ball in his contact frames, at his feet or in his hands: then
    // his buttons play it as any man's of the user's. His pick-up of a ball plays out in his own step.
    const bool usuario = BajoControlUsuario();
    if (EsPortero() &&
        (RecogidaEnCurso() || !(usuario && (f ? f->EnVentanaContacto() : b.m_pPoseedor == this)))) {
        DecisionEnJuegoPortero();
        return;
    }
    m_bEnergiaHecha = 0;
    // The user's player follows his buttons. The computer's outfield player: with the ball his
    // holder's play, else his action. A ball his reception has taken but not yet kept is still on
    // its way to him: he plays it once it is his at his feet.
    if (usuario) {
        ControlHumano();
    } else if (b.m_pPoseedor == this) {
        if (m_bTomaAhora) {
            m_bTomaAhora = 0;
            DecidirToma();
        } else if (!m_bRecepcionSinSujetar && !m_bRemateSujeto) {
            PasoPoseedor();
        }
    } else {
        DecisionComputadora();
    }
    // Nothing moved him: his gait by the pace of the record his figure plays, and his energy and
    // ground speed by it (what he wants to run at stays as his decisions left it).
    if (!m_bEnergiaHecha) {
        ElegirMarcha(static_cast<float>(RitmoRegistroActual()));
        GastarEnergia();
    }
}

void CJugadorSim::PasoContinuacion()
{
    const CSimulador* s = Simulador();
    if (m_nEspera > 0)
        --m_nEspera;
    // A penalty: the taker's kick and the goalkeepers; the others stand where they were placed.
    if (s->m_nEstado == CSimulador::kPenalti) {
        if (EsEjecutor())
            LanzarPenalti();
        else if (EsPortero())
            PorteroPenalti();
        return;
    }
    if (EsEjecutor())
        EjecutarSaque();
    else
        EsperarReanudacion();
}

bool CJugadorSim::AcercarseAlBalonSaque()
{
    const CBalon& b = Simulador()->m_Balon;
    // Placed over the ball; one who is not fetches it first.
    const C3DPoint bola = b.m_vPos;
    if (PuntoContacto().DistanciaXY(bola) > 0.3f && Posicion().DistanciaXY(bola) > 0.3f) {
        CorrerHacia(C3DPoint(bola.x, bola.y, 0.0f), m_fVelocidadMax);
        return true;
    }
    return false;
}

float CJugadorSim::BloqueoContactoPenalti(int sorteo)
{
    return 14.0f + 4.0f * static_cast<float>(sorteo) * 0.00003125f;
}

void CJugadorSim::LanzarPenalti()
{
    CSimulador* s = Simulador();
    // Nothing while his kick plays: his figure's step strikes it.
    if (m_nGolpeFigura == kGolpePenalti && GolpePendienteFigura())
        return;
    if (AcercarseAlBalonSaque())
        return;
    // A human taker shoots when he presses, at the place his directions choose; left alone he
    // shoots when his wait runs out, as the computer would.
    const bool humano = ControladoPorHumano() && BotonControl(5);
    if (humano)
        m_nEspera = 0;
    if (m_nEspera > 0)
        return;
    m_bObjetivo = 0;
    const int sentido = m_pEquipo ? m_pEquipo->m_nSentido : 1;
    const int i = humano ? IndicePenalti(BotonControl(0), BotonControl(1), BotonControl(2), BotonControl(3), sentido,
                                         false)
                         : static_cast<int>(Random() % 9);
    m_vObjetivoBalon = PorteriaRival() + PuntosPenalti[i];
    // Having struck it he does not bring a ball under control for a moment (a rebound comes off the
    // goalkeeper or the post onto him).
    m_fBloqueoContacto = BloqueoContactoPenalti(static_cast<int>(Random() % 32001));
    s->m_bPenaltiVivo = 1;
    m_nEspera = 0;
    // His record's kick step strikes it; without a figure it is struck at once.
    if (!IniciarPenaltiFigura())
        GolpearPenalti();
}

void CJugadorSim::EjecutarSaque()
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    const uint32_t estado = s->m_nEstado;
    // His throw or kick under way: his figure's step lets the ball go.
    if ((m_nGolpeFigura == kGolpeSaqueBanda || m_nGolpeFigura == kGolpeSaque) && GolpePendienteFigura()) {
        s->m_bApuntando = 0;
        return;
    }
    if (b.m_pPoseedor == this && b.m_bEnManos) {
        // The goalkeeper's restart from his hands.
        SaqueDePuertaPortero();
        return;
    }
    // A free kick's taker, once at the ball, faces the kick's way where his record meets it on the
    // spot; so placed he does not go to the ball again.
    if (!m_bAlineadoSaque && AcercarseAlBalonSaque())
        return;
    if (estado == CSimulador::kTiroLibre)
        AlinearTiroLibre();
    // A human taker aims while he waits (not at a kick-off) and kicks when he presses.
    const bool humano = ControladoPorHumano();
    // A free kick pressed for starts his run-up: the kick comes at its end (m_bObjetivo 3).
    if (humano && m_nEspera > 0 && m_bObjetivo != 3) {
        if (estado != CSimulador::kSaqueCentro)
            ApuntarSaque(estado);
        if (BotonControl(4) || BotonControl(5) || BotonControl(6)) {
            m_nEspera = estado == CSimulador::kTiroLibre ? kTicksCarreraSaque : 0;
            if (m_nEspera > 0)
                m_bObjetivo = 3;
        }
    }
    if (m_nEspera == 0 && m_bObjetivo == 0 && !humano) {
        m_nEspera = kTicksEsperaSaque;
        m_bObjetivo = 2;  // waiting at the ball
        return;
    }
    // A free kick's run-up: the last ticks of his wait at the ball (the runners and the wall go by it).
    if (estado == CSimulador::kTiroLibre && m_bObjetivo >= 2 && m_nEspera <= kTicksCarreraSaque)
        m_nTipoAnimacion = kTipoGolpeoSaque;
    if (m_nEspera > 0)
        return;
    m_bObjetivo = 0;
    // A throw-in taker with a figure plays his throw: the ball leaves his hands at its release
    // frame (his figure's step); without one it leaves from over his head now.
    if (estado == CSimulador::kSaqueBanda && IniciarSaqueBandaFigura())
        return;
    // A kick-off, corner, free kick or goal kick taker with a figure kicks through his record's
    // kick step.
    if ((estado == CSimulador::kSaqueCentro || estado == CSimulador::kSaqueCorner || estado == CSimulador::kTiroLibre ||
         estado == CSimulador::kSaquePuerta) &&
        IniciarSaqueFigura(estado, humano))
        return;
    LanzarSaque(humano);
}
