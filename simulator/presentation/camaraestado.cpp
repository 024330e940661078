// The state camera: the shot sequences of the stoppages, the framing of restarts and penalties,
// a following machine's restart framing and the shots it receives.
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "simulator/behaviour/arbitrosim.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/presentation/camarapartido.h"
#include "simulator/simulador.h"

namespace {

// Turns each step of a stoppage into either the next advance of the TV director's queued shots or
// a restart framing computed from the ball and its taker. CamaraEstado decides: in states 1 to 9
// it fills the director once through ConstruirSecuencia and advances it, otherwise it asks
// EncuadrarSaque for a placement and ticks the camera. A following machine takes another path:
// AplicarPlanoRed loads one received shot or notes the taker, and CamaraSaqueRed frames the
// restart. The shots hold pointers to flags inside the simulator, and the file-level
// g_bCortePenalti is shared by the sequence start and the penalty framing.
constexpr float kPi = 3.14159265358979f;
constexpr float kGrado = kPi / 180.0f;
// The state camera's director runs at the match's tick, whatever the frame rate of the window.
constexpr int kMsPasoDirector = 33;

// A penalty framed from the spot is placed at once the first time after any other placement.
bool g_bCortePenalti = true;

// Zero counts as positive, so the result is 1 or -1 and an offset multiplied by it does not vanish
// for a ball exactly on an axis.
float Signo(float v)
{
    return v >= 0.0f ? 1.0f : -1.0f;
}

// The signal is stored as a pointer, not read here, so the byte must live as long as the shot
// stays queued. In the sequences below, a shot with a signal is queued with duration -1.
SParametrosPlano Sigue(const CSujetoPlano& s, float angulo, float distancia, float altura, uint8_t* senal = nullptr)
{
    SParametrosPlano p;
    p.sujeto = s;
    p.fAngulo = angulo;
    p.fDistancia = distancia;
    p.fAltura = altura;
    p.pSenal = senal;
    return p;
}

SParametrosPlano DeLado(int lado, float angulo, float distancia, float altura)
{
    SParametrosPlano p;
    p.nLado = lado;
    p.fAngulo = angulo;
    p.fDistancia = distancia;
    p.fAltura = altura;
    return p;
}

SParametrosPlano Fijo(const C3DPoint& ojo, const C3DPoint& objetivo, uint8_t* senal = nullptr)
{
    SParametrosPlano p;
    p.vOjo = ojo;
    p.vObjetivo = objetivo;
    p.pSenal = senal;
    return p;
}

SParametrosPlano Senal(uint8_t* senal)
{
    SParametrosPlano p;
    p.pSenal = senal;
    return p;
}

}  // namespace

// Picks a side first, then a size: 22 to 112 degrees on an even first draw, -112 to -22 on an odd
// one, so the angle keeps at least 22 degrees from zero. A second draw leaving 40 gives 62 or -72.
// Each call takes two draws from the director's seeded sequence, so adding or dropping one changes
// the later shots of the match.
void CCamaraPartido::AnguloTarjeta(float& angulo)
{
    const bool par = Director.Azar() % 2 == 0;
    const int grados = par ? Director.Azar() % 91 + 22 : Director.Azar() % 91 - 112;
    angulo = ANGLE::Normalizar(static_cast<float>(grados) * kGrado);
}

// Queues the shots of one stoppage in the order they are shown. It expects m_pSim to be set and
// the director already linked and started, as CamaraEstado does just before. A state without a
// case queues nothing.
void CCamaraPartido::ConstruirSecuencia(uint32_t estado)
{
    CSimulador& s = *m_pSim;
    CDirectorTV& d = Director;
    // The referee pointer can be null; the simulator's own referee then stands in, so the shots
    // and the addresses of his flags below need no further checks.
    CArbitroSim* arbitro = s.m_pArbitro ? s.m_pArbitro : &s.m_Arbitro;
    const CSujetoPlano ref = CSujetoPlano::De(arbitro);
    const C3DPoint balon = s.m_Balon.m_vPos;
    // The two linesmen are picked on different axes: by the ball's half for goal kicks, corners
    // and offsides, by its side of the pitch for throw-ins. With the ball at (40, 30), linierX is
    // number 0 and linierY number 1.
    CArbitroSim* linierX = &s.m_aLinieres[balon.x > 0.0f ? 0 : 1];
    CArbitroSim* linierY = &s.m_aLinieres[balon.y >= 0.0f ? 1 : 0];
    // From -45 to 135 degrees in whole degrees, one draw per call.
    auto azarAngulo = [&d]() { return ANGLE::Normalizar(static_cast<float>(d.Azar() % 181 - 45) * kGrado); };
    // A share from 0 to 1, both ends included: 32000 * 0.00003125 = 1, and a remainder of 16000
    // gives 0.5.
    auto azarR = [&d]() { return static_cast<float>(d.Azar() % 32001) * 0.00003125f; };
    CJugadorSim* implicado = s.m_pImplicado;
    // The card shots: the referee and the offender together until the referee's part is done (the
    // card shown and put away), then the offender sent off; a man who leaves injured is shown no
    // card, only followed off.
    auto tarjetas = [&](float& angulo) {
        if (s.TarjetaEnParada() && implicado) {
            SParametrosPlano p = Senal(&arbitro->m_bParadaB);
            p.sujeto = ref;
            p.sujeto2 = CSujetoPlano::De(implicado);
            d.AnadirPlano(-1, CPlanoTV::kDosSujetos, p);
        }
        if (s.m_bExpulsion && implicado) {
            // This overwrites the caller's angle. The penalty sequence goes on with it, so its
            // closing referee shots are taken from the same angle as the sending-off.
            AnguloTarjeta(angulo);
            const CSujetoPlano o = CSujetoPlano::De(implicado);
            // A zero-length shot and the timed one after it carry the same subject, angle,
            // distance and height, a pairing used all through these sequences. Change both
            // together, or the two will ask for different framings.
            d.AnadirPlano(0, CPlanoTV::kSeguirFijo, Sigue(o, angulo, 6.0f, 1.0f));
            d.AnadirPlano(4000, CPlanoTV::kSeguir, Sigue(o, angulo, 6.0f, 1.0f));
        }
    };
    switch (estado) {
    case CSimulador::kSecFalta: {
        d.AnadirPlano(0, CPlanoTV::kSeguirFijo, Sigue(ref, -20.0f * kGrado, 4.0f, 1.7f));
        d.AnadirPlano(2000, CPlanoTV::kSeguirBajo, Sigue(ref, -20.0f * kGrado, 4.0f, 1.7f));
        // tarjetas needs a variable to write to; unlike in the penalty case, no later shot here
        // uses the result.
        float angulo = 0.0f;
        tarjetas(angulo);
        break;
    }
    case CSimulador::kSecInicio: {
        d.AnadirPlano(1000, CPlanoTV::kVuelo);
        d.AnadirPlano(-1, CPlanoTV::kMantener, Senal(&s.m_bJugadorLejos));
        m_vObjetivoPresentacion = s.m_vPuntoSalida;
        // The eye stands on the halfway line, 7 m up and 5 m past the centre on the side away from
        // the tunnel. A tunnel at y = -40 gives an eye at (0, 5, 7).
        m_vOjoPresentacion = C3DPoint(0.0f, -5.0f * Signo(s.m_vPuntoSalida.y), 7.0f);
        d.AnadirPlano(-1, CPlanoTV::kFijo, Fijo(m_vOjoPresentacion, m_vObjetivoPresentacion, &s.m_bJugadorEnLinea));
        SParametrosPlano pan;
        pan.fVelocidad = 2.0f;
        d.AnadirPlano(-1, CPlanoTV::kPanoramica, pan);
        const int d1 = d.Azar() % 31 - 15, d2 = d.Azar() % 31 - 15;
        // Pushes the eye 10 m further out on the side d2 already chose, so its y lies 10 to 25 m
        // from the centre it looks at and the view is not straight down: d2 = -1 gives -11, d2 = 0
        // gives 10.
        const float t = d2 >= 0 ? 1.0f : -1.0f;
        d.AnadirPlano(10000, CPlanoTV::kFijo,
                      Fijo(C3DPoint(static_cast<float>(d1), static_cast<float>(d2) + 10.0f * t, 5.0f), C3DPoint()));
        break;
    }
    case CSimulador::kSecBanda:
    case CSimulador::kSecPuerta: {
        CArbitroSim* l = estado == CSimulador::kSecBanda ? linierY : linierX;
        const CSujetoPlano ls = CSujetoPlano::De(l);
        d.AnadirPlano(0, CPlanoTV::kSeguirFijo, Sigue(ls, 0.0f, 6.0f, 1.0f));
        d.AnadirPlano(-1, CPlanoTV::kSeguir, Sigue(ls, 0.0f, 6.0f, 1.0f, &l->m_bSenal));
        // Drawn in its own statement because C++ leaves the order of evaluating call arguments
        // open; the angle must come before the distance draw for a seed to give the same shots.
        // The distance then falls between 4 and 8 m.
        const float R = azarAngulo();
        d.AnadirPlano(-1, CPlanoTV::kJugadorAzar, DeLado(s.m_nLadoSaque, R, 4.0f * (1.0f + azarR()), 3.0f));
        break;
    }
    case CSimulador::kFinPeriodo: {
        d.AnadirPlano(0, CPlanoTV::kSeguirFijo, Sigue(ref, 0.0f, 6.0f, 1.0f));
        d.AnadirPlano(-1, CPlanoTV::kSeguir, Sigue(ref, 0.0f, 6.0f, 1.0f, &arbitro->m_bSenal));
        // Two random-player shots for side 1, then two for side 0, each from 4 to 9 m away with
        // its own angle.
        for (int lado : {1, 1, 0, 0}) {
            const float R = azarAngulo();
            d.AnadirPlano(2500, CPlanoTV::kJugadorAzar, DeLado(lado, R, 4.0f + 5.0f * azarR(), 3.0f));
        }
        const float R = azarAngulo();
        const float dist = 4.0f * (1.0f + azarR());
        // Without a match control the mode counts as the 3D view, so the extra 7-second referee
        // shot of the summary and fast modes is left out.
        const int modo = s.m_pControl ? s.m_pControl->m_Opciones.m_nModo : COpcionesPartido::kModoVer3D;
        if (modo == COpcionesPartido::kModoResumen || modo == COpcionesPartido::kModoRapido)
            d.AnadirPlano(7000, CPlanoTV::kSeguir, Sigue(ref, R, dist, 1.0f));
        d.AnadirPlano(0, CPlanoTV::kSeguirFijo, Sigue(ref, R, dist, 1.0f));
        d.AnadirPlano(6000, CPlanoTV::kSeguir, Sigue(ref, R, dist, 1.0f));
        break;
    }
    case CSimulador::kSecCorner: {
        const CSujetoPlano ls = CSujetoPlano::De(linierX);
        d.AnadirPlano(0, CPlanoTV::kSeguirFijo, Sigue(ls, 0.0f, 6.0f, 1.0f));
        d.AnadirPlano(3000, CPlanoTV::kSeguir, Sigue(ls, 0.0f, 6.0f, 1.0f));
        const C3DPoint p = s.m_Balon.m_vPuntoSaque;
        const float sg = Signo(p.x);
        // The eye is 20 m in from the corner along the pitch and at the opposite y, looking across
        // the area. A corner at (52.5, 34) gives an eye at (32.5, -34, 10) and a target at (52.5,
        // 34, 1.5).
        d.AnadirPlano(0, CPlanoTV::kFijo,
                      Fijo(C3DPoint(p.x - 20.0f * sg, -p.y, 10.0f), C3DPoint(p.x, p.y, 1.5f)));
        SParametrosPlano z;
        // The bounds come from the zoom at the moment the sequence is built, not when this shot
        // starts, since the linesman's shots are still queued ahead of it.
        z.fCotaInferior = m_pMotor->m_fZoom;
        z.fCotaSuperior = m_pMotor->m_fZoom + 45.0f;
        d.AnadirPlano(100000, CPlanoTV::kZoomLento, z);
        break;
    }
    case CSimulador::kSecGol: {
        CJugadorSim* g = s.m_pGoleador;
        if (g)
            d.AnadirPlano(-1, CPlanoTV::kSeguirBajo, Sigue(CSujetoPlano::De(g), 0.0f, 4.0f, 0.5f, &g->m_bParadaB));
        // An own goal: the ball lies on the side of the goal the scorer defends. A scorer
        // defending x = -52.5 with the ball at x = -53 qualifies, and the next shot goes to the
        // other team. A goal without a known scorer takes the other branch.
        if (g && Signo(g->PropiaPorteria().x) == Signo(balon.x)) {
            d.AnadirPlano(2500, CPlanoTV::kJugadorAzar, DeLado(1 - g->m_nEquipo, 0.0f, 6.0f, 1.0f));
        } else {
            // The conceding side is taken from the side due to restart. Any value other than 1
            // maps to 0, which keeps the team index within the two sides.
            const int encaja = s.m_nLadoSaque == 1 ? 1 : 0;
            CEquipoSim& e = s.m_aEquipos[encaja];
            if (e.m_nNumJugadores > 0) {
                const CSujetoPlano p = CSujetoPlano::De(&e.m_aJugadores[0]);
                d.AnadirPlano(0, CPlanoTV::kSeguirFijo, Sigue(p, 0.0f, 6.0f, 1.0f));
                d.AnadirPlano(2000, CPlanoTV::kSeguir, Sigue(p, 0.0f, 6.0f, 1.0f));
            }
            d.AnadirPlano(2000, CPlanoTV::kJugadorAzar, DeLado(encaja, 0.0f, 6.0f, 1.0f));
        }
        break;
    }
    case CSimulador::kSecFueraJuego: {
        const CSujetoPlano ls = CSujetoPlano::De(linierX);
        d.AnadirPlano(0, CPlanoTV::kSeguirFijo, Sigue(ls, 0.0f, 6.0f, 1.0f));
        d.AnadirPlano(4000, CPlanoTV::kSeguir, Sigue(ls, 0.0f, 6.0f, 1.0f));
        break;
    }
    case CSimulador::kSecPenalti: {
        d.AnadirPlano(0, CPlanoTV::kSeguirFijo, Sigue(ref, 45.0f * kGrado, 6.0f, 1.0f));
        d.AnadirPlano(2000, CPlanoTV::kSeguir, Sigue(ref, 45.0f * kGrado, 6.0f, 1.0f));
        // Stays at 45 degrees unless a sending-off makes tarjetas replace it.
        float angulo = 45.0f * kGrado;
        tarjetas(angulo);
        // Then the referee to the end of his part: the walk to the spot and the pointing.
        d.AnadirPlano(0, CPlanoTV::kSeguirFijo, Sigue(ref, angulo, 6.0f, 1.0f));
        d.AnadirPlano(-1, CPlanoTV::kSeguir, Sigue(ref, angulo, 6.0f, 1.0f, &arbitro->m_bParadaB));
        break;
    }
    default: break;
    }
}

// Returns false when the camera must hold still, in which case CamaraEstado skips its tick. True
// means a framing was set, or that there was nothing to place and the camera may go on with its
// previous destination.
bool CCamaraPartido::EncuadrarSaque()
{
    CSimulador& s = *m_pSim;
    CGFX3DCamera& c = *m_pMotor;
    const uint32_t estado = s.m_nEstado;
    const C3DPoint spot = s.m_Balon.m_vPuntoSaque;
    CJugadorSim* ultimo = s.m_Balon.m_pUltimoTomado;
    // Serves as the zoom of throw-ins, free kicks and penalties, and also as the distance behind
    // the penalty spot.
    float z = 10.0f;
    C3DPoint objetivo = s.m_Balon.m_vPos, ojo = c.m_vOjoDestino;
    bool colocar = false;
    // A framing worked out for the restart, taken with the narrow lens.
    const auto encuadrar = [&](const SEncuadreSaque& e) {
        ojo = e.ojo;
        objetivo = e.objetivo;
        c.m_bLente = 0;
        c.SetZoom(e.zoom);
    };
    switch (estado) {
    case CSimulador::kSaqueCentro: {
        const bool propiaPositiva = !s.m_pEjecutor || s.m_pEjecutor->PropiaPorteria().x >= 0.0f;
        // -135 or 45 degrees, which puts the eye in the half opposite the taker's own goal. Own
        // goal at positive x gives about (-14.1, -14.1, 3). With no taker the positive side is
        // assumed.
        const float a = propiaPositiva ? -2.3561945f : 0.7853982f;
        ojo = C3DPoint(20.0f * std::cos(a), 20.0f * std::sin(a), 3.0f);
        objetivo = C3DPoint();
        c.m_bLente = 1;
        c.SetZoomTo(7.0f);
        colocar = true;
        break;
    }
    case CSimulador::kSaqueBanda:
    case CSimulador::kTiroLibre: {
        // A free kick after an offside starts with nobody holding the ball: its taker stands for
        // him, else the camera stayed on the linesman's place, often on the stand alone.
        if (estado == CSimulador::kTiroLibre && !ultimo && !s.m_pEjecutor)
            return false;
        objetivo = spot;
        // The eye goes 10 m behind the ball on the line from the planned target, and 4.5 m up. A
        // spot at (20, 0) aimed at (50, 0) gives (10, 0, 4.5); near the limits the helper swings
        // the eye sideways to keep it inside.
        ojo = OjoDetrasDelSaque(spot, s.m_vGolpePlaneado.objetivo, 10.0f, 4.5f, s.m_fMitadLargo + kMargenOjoEstadio,
                                s.m_fMitadAncho + kMargenOjoEstadio);
        c.m_bLente = 0;
        c.SetZoom(z);
        colocar = true;
        break;
    }
    case CSimulador::kSaqueCorner: {
        const CJugadorSim* t = s.m_pEjecutor;
        if (!t)
            break;
        encuadrar(EncuadreCorner(spot, t->PuntoPenaltiRival(), s.m_fMitadLargo + kMargenOjoEstadio,
                                 s.m_fMitadAncho + kMargenOjoEstadio));
        colocar = true;
        break;
    }
    case CSimulador::kSaquePuerta: {
        // After the stoppage's shots the ball often has no last holder yet: the restart's taker
        // stands for him (else the camera stayed on the linesman's shot, on the hoardings and
        // the stand behind him). Framed from the ball where it is: the keeper carries it out of
        // his hands to where he kicks it, and the frame goes with him.
        const CJugadorSim* tomador = ultimo ? ultimo : s.m_pEjecutor;
        if (!tomador)
            break;
        encuadrar(EncuadreSaquePuerta(s.m_Balon.m_vPos, ApuntadoSaquePuerta(s), s.m_fMitadLargo,
                                      s.m_fMitadAncho + kMargenOjoEstadio));
        colocar = true;
        break;
    }
    default: break;
    }
    // Runs after the switch and overrides its framing, because a penalty in progress can also be
    // seen in other states. Outside kPenalti the planned taker is not used as a substitute for the
    // last holder.
    if (estado == CSimulador::kPenalti || s.m_bPenaltiEnCurso) {
        // The kick's restart starts with nobody holding the ball after the stoppage: the
        // restart's taker stands for him, so that the kick is framed from its first tick, not left
        // on the stoppage's last shot until somebody touches the ball.
        const CJugadorSim* tirador = ultimo ? ultimo : estado == CSimulador::kPenalti ? s.m_pEjecutor : nullptr;
        bool enPunto = false;
        if (tirador) {
            const C3DPoint rival = tirador->PuntoPenaltiRival(), propio = tirador->PropioPuntoPenalti();
            // An exact comparison of floats: the restart point must hold the very coordinates
            // these functions return, and a tiny offset counts as off the spot.
            enPunto = (spot.x == rival.x && spot.y == rival.y && spot.z == rival.z) ||
                      (spot.x == propio.x && spot.y == propio.y && spot.z == propio.z);
        }
        // Framed from behind the spot only when the ball stands on one of the two spots; a ball
        // somebody holds elsewhere holds the camera still.
        if (ultimo && !enPunto)
            return false;
        if (enPunto) {
            // Adding half a turn to the spot's bearing from the centre points back to the centre.
            // A spot at (41.5, 0) gives an eye at (31.5, 0, 3), looking over the ball at the goal.
            const float a = ANGLE::Normalizar(std::atan2(spot.y, spot.x) + kPi);
            ojo = spot + C3DPoint(z * std::cos(a), z * std::sin(a), 3.0f);
            objetivo = spot;
            c.m_bLente = 0;
            c.SetZoom(z);
            colocar = true;
        }
    }
    if (!colocar)
        return true;
    const C3DPoint b = s.m_Balon.m_vPos;
    // A range test that depends on the order of the state values: whatever lies between
    // kSaqueBanda and kSaquePuerta is placed at once, the rest glides. Reordering or inserting
    // states there changes which restarts cut.
    const bool corte = estado >= CSimulador::kSaqueBanda && estado <= CSimulador::kSaquePuerta;
    // Holds while the ball rests exactly on the spot. Once it moves, the placement falls through
    // to the code below, which also arms the cut for the next penalty.
    const bool penaltiEnPunto = estado == CSimulador::kPenalti && b.x == spot.x && b.y == spot.y && b.z == spot.z;
    if (penaltiEnPunto) {
        // The first penalty placement after any other is a cut; the rest of the wait glides.
        if (g_bCortePenalti) {
            c.SetEye(ojo);
            c.SetTarget(objetivo);
            g_bCortePenalti = false;
        } else {
            c.SetEyeTo(ojo);
            c.SetTargetTo(objetivo);
        }
        return true;
    }
    if (corte) {
        c.SetEye(ojo);
        c.SetTarget(objetivo);
    } else {
        c.SetEyeTo(ojo);
        c.SetTargetTo(objetivo);
    }
    g_bCortePenalti = true;
    return true;
}

void CCamaraPartido::CamaraEstado(int ms)
{
    // An empty box makes the action camera take its next frame whole instead of sliding to it from
    // the one before the stoppage.
    m_CajaEncuadre = C3DBox();
    if (!m_pSim) {
        m_nPlanoActivo = 0;
        CamaraUsuario(ms);
        return;
    }
    CSimulador& s = *m_pSim;
    CGFX3DCamera& c = *m_pMotor;
    if (s.m_bReiniciarCamara) {
        // A skipped stoppage: back to the user's camera.
        m_nPlanoActivo = 0;
        // The request is consumed here, and this step ends without a tick. m_nEstadoAnterior keeps
        // its value, so the skipped stoppage does not build its sequence again while its state
        // lasts.
        s.m_bReiniciarCamara = 0;
        c.m_pVuelo = nullptr;
        c.m_nPuntoVuelo = 0;
        c.SetAngular(1.0f);
        return;
    }
    const uint32_t estado = s.m_nEstado;
    if (s.m_nCodigoFin != CSimulador::kCodigoSalir && !s.m_bPenaltiEnCurso) {
        if (estado != CSimulador::kSecInicio)
            c.SetAngular(1.0f);
        // The action camera passes this flag on when it frames the play again after the stoppage.
        m_bCorte = 1;
        if (estado >= 1 && estado <= 9) {
            // Both tests are needed: a running sequence is not restarted, and one that has
            // finished is not rebuilt while the same state goes on.
            if (m_nPlanoActivo == 0 && static_cast<int>(estado) != m_nEstadoAnterior) {
                m_nEstadoAnterior = static_cast<int>(estado);
                // Linking and starting come before the shots are queued; AplicarPlanoRed keeps the
                // same order.
                Director.Enlazar(m_pSim);
                Director.Empezar(m_pMotor);
                ConstruirSecuencia(estado);
                // The shots are placements of their own: the next penalty framing cuts to the spot.
                g_bCortePenalti = true;
                ++m_anSecuencias[estado];
            }
            m_nPlanoActivo = 1;
            if (Director.Avanzar(kMsPasoDirector) == 0)
                m_nPlanoActivo = 0;
            // The director handles the camera in these states, so the restart framing and the tick
            // below are skipped even on the step its shots run out.
            return;
        }
        // States outside 1 to 9 are recorded too, so that a later stoppage of the same kind counts
        // as new: foul, free kick, foul builds two sequences.
        m_nEstadoAnterior = static_cast<int>(estado);
    }
    m_nPlanoActivo = 0;
    if (!EncuadrarSaque())
        return;
    c.Tick(ms);
}

// Restart framing on a following machine. It works from the ball's position rather than the
// restart point, and sets eye, target and zoom outright on each step instead of gliding.
void CCamaraPartido::CamaraSaqueRed(int ms)
{
    CGFX3DCamera& c = *m_pMotor;
    c.SetAngular(1.0f);
    m_CajaEncuadre = C3DBox();
    if (!m_pSim) {
        c.Tick(ms);
        return;
    }
    CSimulador& s = *m_pSim;
    const C3DPoint b = s.m_Balon.m_vPos;
    auto colocar = [&c](const C3DPoint& ojo, const C3DPoint& objetivo, float zoom) {
        c.m_bLente = 0;
        c.SetEye(ojo);
        c.SetTarget(objetivo);
        c.SetZoom(zoom);
    };
    switch (s.m_nEstado) {
    case CSimulador::kSaqueCentro:
        // The kick-off uses the user's camera and leaves before the tick at the end, as the camera
        // modes tick for themselves.
        m_bCorte = 1;
        CamaraUsuario(ms);
        return;
    case CSimulador::kSaqueBanda:
    case CSimulador::kTiroLibre: {
        colocar(OjoDetrasDelSaque(b, s.m_vGolpePlaneado.objetivo, 10.0f, 4.5f, s.m_fMitadLargo + kMargenOjoEstadio,
                                  s.m_fMitadAncho + kMargenOjoEstadio),
                b, 10.0f);
        break;
    }
    case CSimulador::kSaqueCorner:
        // The taker arrives in a record handled by AplicarPlanoRed. Until one is known, the corner
        // and the goal kick place nothing and the camera just ticks.
        if (const CJugadorSim* t = m_pJugadorRecepcion) {
            const SEncuadreSaque e = EncuadreCorner(b, t->PuntoPenaltiRival(), s.m_fMitadLargo + kMargenOjoEstadio,
                                                    s.m_fMitadAncho + kMargenOjoEstadio);
            colocar(e.ojo, e.objetivo, e.zoom);
        }
        break;
    case CSimulador::kSaquePuerta:
        if (m_pJugadorRecepcion) {
            const SEncuadreSaque e =
                EncuadreSaquePuerta(b, ApuntadoSaquePuerta(s), s.m_fMitadLargo, s.m_fMitadAncho + kMargenOjoEstadio);
            colocar(e.ojo, e.objetivo, e.zoom);
        }
        break;
    case CSimulador::kPenalti: {
        // The spot is worked out from the side the ball is on, 11 m in from the goal line: half a
        // length of 52.5 gives x = 41.5 and an eye at x = 31.5.
        const C3DPoint punto((s.m_fMitadLargo - 11.0f) * Signo(b.x), 0.0f, 0.0f);
        colocar(C3DPoint(punto.x - 10.0f * Signo(b.x), 0.0f, 3.0f), punto, 10.0f);
        break;
    }
    default: break;
    }
    c.Tick(ms);
}

// Returns true when the record was used. Every rejection comes before the director is restarted,
// so a refused record leaves the current shots running.
bool CCamaraPartido::AplicarPlanoRed(const CMensajePlanoRed& r)
{
    if (!m_pSim)
        return false;
    CSimulador& s = *m_pSim;
    // The subject the record names: a player on the pitch, or an official; none when out of range.
    CSujetoPlano sujeto;
    if (r.nLado == 0 || r.nLado == 1) {
        CEquipoSim& e = s.m_aEquipos[r.nLado];
        if (r.nIndice < e.m_nNumJugadores && r.nIndice < CEquipoSim::kMaxJugadores)
            sujeto = CSujetoPlano::De(&e.m_aJugadores[r.nIndice]);
    } else if (r.nLado == 2) {
        // Among the officials, index 0 is the referee, 1 the first linesman, and any other value
        // the second.
        if (r.nIndice == 0)
            sujeto = CSujetoPlano::De(s.m_pArbitro ? s.m_pArbitro : &s.m_Arbitro);
        else
            sujeto = CSujetoPlano::De(&s.m_aLinieres[r.nIndice == 1 ? 0 : 1]);
    }
    const bool conSujeto = r.nTipo == 0 || r.nTipo == 1 || r.nTipo == 5 || r.nTipo == 8 || r.nTipo == 13 || r.nTipo == 15;
    if (conSujeto && !sujeto.Valido())
        return false;
    // This record carries no shot: it stores the taker for CamaraSaqueRed and the goalkeeper flag,
    // and leaves the director as it is.
    if (r.nTipo == CMensajePlanoRed::kTipoEjecutor) {
        if (!sujeto.pJugador)
            return false;
        m_pJugadorRecepcion = sujeto.pJugador;
        s.m_bSaquePortero = r.bSaquePortero ? 1 : 0;
        return true;
    }
    // Unknown types are turned away before the director is restarted. The list must match the
    // cases of the switch below; a type added there alone would be refused here.
    switch (r.nTipo) {
    case 0: case 1: case 2: case 4: case 5: case 8: case 12: case 13: case 14: case 16: break;
    default: return false;
    }
    Director.Enlazar(m_pSim);
    Director.Empezar(m_pMotor);
    const SParametrosPlano sigue = Sigue(sujeto, r.fAngulo, r.fDistancia, r.fAltura);
    switch (r.nTipo) {
    case 0: Director.AnadirPlano(25000, CPlanoTV::kSeguir, sigue); break;
    case 1: Director.AnadirPlano(0, CPlanoTV::kSeguirFijo, sigue); break;
    case 2: Director.AnadirPlano(1000, CPlanoTV::kVuelo); break;
    case 4:
    case 14: Director.AnadirPlano(0, CPlanoTV::kFijo, Fijo(r.vPunto1, r.vPunto2)); break;
    case 5: Director.AnadirPlano(25000, CPlanoTV::kSeguirFijo, sigue); break;
    case 8: {
        SParametrosPlano p;
        // The first subject is this machine's own referee; the record names just the second.
        p.sujeto = CSujetoPlano::De(s.m_pArbitro ? s.m_pArbitro : &s.m_Arbitro);
        p.sujeto2 = sujeto;
        Director.AnadirPlano(25000, CPlanoTV::kDosSujetos, p);
        break;
    }
    case 12: {
        SParametrosPlano p;
        p.fVelocidad = 2.0f;
        Director.AnadirPlano(-1, CPlanoTV::kPanoramica, p);
        break;
    }
    case 13: Director.AnadirPlano(25000, CPlanoTV::kSeguirBajo, sigue); break;
    case 16: {
        SParametrosPlano p;
        // For the slow zoom the record's height and distance fields carry the lower and upper zoom
        // bounds.
        p.fCotaInferior = r.fAltura;
        p.fCotaSuperior = r.fDistancia;
        Director.AnadirPlano(100000, CPlanoTV::kZoomLento, p);
        break;
    }
    default: break;
    }
    // Runs one camera step at once, so the new shot need not wait for the next regular update;
    // that step is counted like any other.
    Actualizar(1);
    return true;
}
