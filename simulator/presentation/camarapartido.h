// CCamaraPartido: the camera of the 3D match: the user's fifteen camera types (fixed, pitch-side,
// free, action, third person, overhead), the replay views, the camera keys; and the angle and
// random helpers the behaviour code shares.
#pragma once
#include <cstdint>

#include "platform/lienzo/3d/camara.h"
#include "platform/lienzo/3d/geometria.h"
#include "simulator/presentation/directortv.h"

class CSimulador;
class CJugadorSim;
class COpcionesPartido;

class CCamaraPartido {
public:
    // Camera types (the match configuration's camera word).
    enum : int {
        kFija1 = 0, kFija8 = 7, kLateral1 = 8, kLateral2 = 9, kLibre = 10, kAccion = 11, kTerceraPersona = 12,
        kCenital = 13, kCenitalVertical = 14, kNumTipos = 15,
    };
    // Engine key codes of the camera keys.
    enum : int {
        kTeclaF5 = 0x3F, kTeclaF6 = 0x40, kTeclaF7 = 0x41, kTeclaF8 = 0x42, kTeclaF9 = 0x43, kTeclaF11 = 0x57,
        kTeclaF12 = 0x58, kTeclaO = 0x18, kTeclaL = 0x26, kTeclaInicio = 0x147, kTeclaRePag = 0x149,
        kTeclaFin = 0x14F, kTeclaAvPag = 0x151, kTeclaInsertar = 0x152, kTeclaSuprimir = 0x153,
    };
    // Modifier mask bits.
    enum : int { kAlt = 1, kCtrl = 2, kMayus = 4 };
    // Steps the lead target stays put after the ball changes team (the change's own included).
    static constexpr int kPasosRetencion = 50;

    CCamaraPartido();
    virtual ~CCamaraPartido();
    CCamaraPartido(const CCamaraPartido&) = delete;
    CCamaraPartido& operator=(const CCamaraPartido&) = delete;

    void Enlazar(CSimulador* sim)
    {
        m_pSim = sim;
        Director.Enlazar(sim);
    }
    // The engine camera the steps drive (the own one unless a test gives another).
    CGFX3DCamera& Motor() { return *m_pMotor; }
    const CGFX3DCamera& Motor() const { return *m_pMotor; }
    void PonerMotor(CGFX3DCamera* motor) { m_pMotor = motor ? motor : &m_Camara; }

    // Once the stadium and the tunnel point are known: limit boxes, user settings, tunnel shot.
    void Preparar();
    // The step of `ms` milliseconds: replay, state or user camera by the match's state. Returns 0.
    int Actualizar(int ms);
    // A key press (engine key code, repeat count): the camera keys change the configuration.
    void Pulsacion(int tecla, int repeticiones);
    // The held keys of a step: free camera and zoom.
    void LeerControles();
    void GuardarAjustes();
    void RestaurarAjustes();
    // The engine camera's heading.
    void Rumbo(float& angulo) const { angulo = m_pMotor->m_fRumbo; }
    int PlanoActivo() const { return m_nPlanoActivo; }
    int TipoActual() const { return m_nTipo; }

    // ---- the cameras (1: the step is done) ----
    void CamaraUsuario(int ms);
    int CamaraAccion(int ms);
    int CamaraTerceraPersona(int ms);
    void CamaraRepeticion(int ms);
    // Stoppages, restarts and the decided shoot-out: a stoppage plays its sequence of shots (the
    // director steps 33 ms a tick whatever the frame), a restart or a penalty is framed directly.
    void CamaraEstado(int ms);
    // A following machine's restart framing (placed at once, from the ball where it is).
    void CamaraSaqueRed(int ms);
    // A shot received from the authoritative machine (message 19): false, and nothing changed,
    // when its kind or subject is out of range.
    bool AplicarPlanoRed(const CMensajePlanoRed& r);
    // The random angle of the card shots, in [-pi, pi].
    void AnguloTarjeta(float& angulo);
    // The stoppage sequence of a state 1..9 (appended to the director).
    void ConstruirSecuencia(uint32_t estado);

    // The modifier mask of the keys held now.
    static int Modificadores();

    // Fields, in their record's order.
    CGFX3DCamera m_Camara;                  // the engine camera that renders the match
    C3DPoint m_vDireccionEncuadre;          // action camera: framing side, x and y each -1, 0, +1
    int m_bCorteRepeticion = 0;             // replay camera: the next placement is at once
    int m_nTipo = 0;                        // user camera type 0..14, -1 after Preparar
    int m_bCorte = 0;                       // the next user-camera placement is at once
    CJugadorSim* m_pJugadorRecepcion = nullptr;  // restart taker of a networked camera message
    C3DBox m_CajaEncuadre;                  // action camera: the previous step's framing box
    int m_nPlanoActivo = 0;                 // a set-piece sequence is running
    int m_nEstadoAnterior = 0;              // the match state whose sequence started last
    C3DPoint m_vOjoLibre;                   // free camera: eye offset from the target destination
    C3DPoint m_vObjetivoLibre;              // free camera: target offset from the ball
    float m_fZoom = 22.0f;                  // user zoom, 2..140
    float m_fVelocidadLibre = 1.0f;         // free camera's rate while a replay plays
    int m_bZoomAutomatico = 1;              // zoom from the ball's speed
    int m_bObjetivoAdelantado = 0;          // lead-target mode
    struct SGuardado {
        int nTipo = 0;
        C3DPoint vOjoLibre;
        int bZoomAutomatico = 1;
        float fZoom = 22.0f;
        int bObjetivoAdelantado = 0;
    } m_Guardado;                           // the user settings kept over a replay
    CDirectorTV Director;                   // the shots of the stoppage sequences
    // Counts for the statistics: sequences started by stoppage state, and the camera's steps
    // with a shot sequence running and without one.
    int m_anSecuencias[10] = {};
    uint32_t m_nPasosPlano = 0;
    uint32_t m_nPasosUsuario = 0;
    C3DPoint m_vOjoPresentacion;            // eye of the tunnel shot
    C3DPoint m_vObjetivoPresentacion;       // target of the tunnel shot

private:
    // The match configuration the camera reads and writes (none without a match set-up).
    COpcionesPartido* Opciones() const;
    // The lead-target step of the user camera.
    void ObjetivoAdelantado();
    // Eye, target and zoom: placed at once when `corte` is set (which it then clears), else glided to.
    void Encuadrar(const C3DPoint& ojo, const C3DPoint& objetivo, float zoom, int& corte);
    // The body of Actualizar (which counts the steps by camera).
    int ActualizarPaso(int ms);
    // Whether a keyboard player has one of the camera keys among his own.
    bool TeclasTomadas() const;
    // The restart framing of a local or authoritative machine (the state camera's fourth step);
    // false when the step ends with the camera left as it is.
    bool EncuadrarSaque();

    CSimulador* m_pSim = nullptr;
    CGFX3DCamera* m_pMotor = &m_Camara;
    // The lead target's hold-off: the team last seen with the ball, and the steps left.
    int m_nEquipoRetenido = -1;
    int m_nRetencion = 0;
};

// A draw in a..b from the generator in use (the match's while a step runs).
int AleatorioEntre(int a, int b);
// atan2(dy, dx) in [-pi, pi].
float AnguloDesdeVector(float dx, float dy);
// The eye brought in along its line from the target until it lies within `limiteX` of the
// centre line's axis and `limiteY` of the long axis (inside the ground, short of the stands);
// its height as it was. With the target itself beyond them, the eye is held at the limits.
C3DPoint OjoDentroDelEstadio(const C3DPoint& objetivo, const C3DPoint& ojo, float limiteX, float limiteY);
// How far beyond the goal and touch lines an eye placed at ground level may stand: the stands rise
// a few metres further out.
constexpr float kMargenOjoEstadio = 3.0f;
// The eye of a restart framed from behind its taker: `distancia` from the spot on the side away
// from the aimed point, `altura` over it. Where that falls beyond `limiteX` / `limiteY` (a throw-in's
// eye 10 m behind the thrower stood in the first rows of the stand), it turns about the spot towards
// the line, its distance kept, until it stands at that edge: it looks along the touchline at the
// taker and the play, as a pitch-side camera does, with the stand beside the frame instead of across
// it. Past both edges (by a corner) it is brought in to the corner of the two.
C3DPoint OjoDetrasDelSaque(const C3DPoint& spot, const C3DPoint& apuntado, float distancia, float altura,
                           float limiteX, float limiteY);
// A corner from behind its taker: the eye 10 m back from the flag away from the box and 3 m up,
// kept inside the ground (by the flag that is the corner of the ground's room), looking 6 m out
// from the spot towards `penalti` (the rival penalty spot) at 1 m; the zoom a frame 1.2 times as
// wide as that target is far, so that the ball and the taker at the spot stand in the frame's
// lower part and the box beyond it. (From the flag itself, 2 m up, the ball and the taker were
// behind the eye.)
struct SEncuadreSaque {
    C3DPoint ojo, objetivo;
    float zoom = 10.0f;
};
SEncuadreSaque EncuadreCorner(const C3DPoint& spot, const C3DPoint& penalti, float limiteX, float limiteY);
// A goal kick, off the ground or out of the keeper's hands, framed as the broadcast shows it: the
// ball at `balon` and the first 16 m of its way towards `apuntado` (where the kick goes) seen from
// behind and to the side, the target 8 m on from the ball on the ground, the eye 6 m back from that
// along the kick, 14 m across it towards the pitch's long axis and 7 m up, brought in along its line
// of sight to half a metre inside the goal line (`mitadLargo`) and `limiteY` of the long axis; the
// zoom a frame 1.25 times as wide as the eye is far. (From a metre up behind the goal line, looking
// at where the keeper had caught the ball, the picture was half sky and the keeper a small figure
// walking away; a post right in front of such an eye had filled a fifth of it.)
SEncuadreSaque EncuadreSaquePuerta(const C3DPoint& balon, const C3DPoint& apuntado, float mitadLargo, float limiteY);
// Where a goal kick goes as the framing takes it: the planned kick's point while one is aimed, else
// 30 m up the pitch from the ball and halfway in towards the long axis.
C3DPoint ApuntadoSaquePuerta(const CSimulador& s);
// The goal frame's posts stand this far either side of the long axis.
constexpr float kMitadBocaPorteria = 3.66f;
