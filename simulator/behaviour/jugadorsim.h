// CJugadorSim: one player of a watched match: where he stands, his values and, for now, the least
// behaviour: back to his spot, or to a loose ball that he kicks towards the rival goal.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/lienzo/3d/geometria.h"

class CAnimacionSim;
class CAnimacionesSim;
class CBalon;
class CEquipoSim;
class CFiguraJugador;
class CJugadorControl;
class CSimulador;

// The match entry's fourteen skill values s0..s13 by meaning: condition, speed, stamina, aggression,
// quality, condition rating (the cap), the constant 99, average, goalkeeping, tackling, passing,
// dribbling, finishing and shooting. Outside 0..13: 0.
int HabilidadFicha(const CJugadorControl& e, int n);

// What the player's values depend on besides his entry.
struct SContextoValores {
    bool completas = false;  // full skills: no cap
    int ajusteEquipo = 1;    // the team's ninth setting (0 and 2 move aggression)
    int periodo = 0;         // 0, 1 halves; 2, 3 extra time; 4 shoot-out
    int ticksMitad = 18000;  // ticks per half
    int ticksPeriodo = 0;    // elapsed ticks of the period
};

// Position codes run 1..18 (1 the goalkeeper).
constexpr int kNumPuestosJugador = 18;

// Energy scale: a condition of 100 is 288,000 units.
constexpr float kEnergiaPlena = 288000.0f;
// The running threshold of the gait choice (metres per tick).
constexpr float kUmbralCarrera = 0.203588f;
// Gestures of the goal sequence (their animation kinds).
constexpr int kGestoCelebracion = 37;
constexpr int kGestoProtesta = 38;
constexpr int kGestoLamento = 39;
constexpr int kGestoPorteroBatido = 71;
// The booked man's two reactions to the card shown him.
constexpr int kGestoTarjetaA = 36;
constexpr int kGestoTarjetaB = 34;
// Step length per frame of the running cycle of a player without a figure of his own.
constexpr float kPasoCarreraSim = 0.05f;

// The distance between two points over the ground (x, y).
inline float DistanciaSuelo(const C3DPoint& a, const C3DPoint& b)
{
    return C3DPoint(a.x - b.x, a.y - b.y, 0.0f).ModuloXY();
}

// A player's match entry: shirt number (0 none) and name.
struct CEntradaJugadorSim {
    uint8_t m_nCamiseta = 0;
    uint32_t m_nId = 0;  // player id in the player table, 0 none
    char m_szNombre[32] = {};
};

// Statistics counters of a player in a match (the match record's counters).
enum : int {
    kEstMinutosBalon = 2,      // whole minutes as the ball's last player
    kEstGoles = 4,
    kEstTirosPuerta = 5,
    kEstTirosFuera = 6,
    kEstPasesRecibidos = 7,    // balls he touched last that a team-mate then took
    kEstBalonesPerdidos = 8,   // balls he touched last that an opponent then took
    kEstEntradasGanadas = 9,   // tackles that reached the ball
    kEstEntradasFalladas = 10, // tackles that did not
    kEstParadas = 11,          // the goalkeeper's saves of a rival's shot
    kEstLesionado = 13,
    kEstRetirado = 14,
    kNumEstadisticasSim = 16,
};

// The figure a player owns. A copied player has none (a copy keeps his values only); a moved one
// takes it along.
class CFiguraPropia {
public:
    CFiguraPropia();
    ~CFiguraPropia();
    CFiguraPropia(CFiguraPropia&& o) noexcept;
    CFiguraPropia& operator=(CFiguraPropia&& o) noexcept;
    CFiguraPropia(const CFiguraPropia& o);
    CFiguraPropia& operator=(const CFiguraPropia& o);
    std::unique_ptr<CFiguraJugador> m_p;
};

class CJugadorSim {
public:
    // ---- what the highlights screen reads ----
    float m_fX = 0.0f;       // metres along the pitch, 0 the centre spot
    float m_fY = 0.0f;       // metres across
    float m_fXSitio = 0.0f;  // his spot at a restart
    float m_fYSitio = 0.0f;
    uint8_t m_bEnCampo = 0;
    CEntradaJugadorSim m_Entrada;

    // ---- the match ----
    CEquipoSim* m_pEquipo = nullptr;
    int m_nEquipo = 0;               // team index 0 home, 1 away
    int m_nIndice = 0;               // index in the line-up, 0 the goalkeeper
    int m_nDemarcacion = 0;          // position code 1..18 (1 the goalkeeper), 0 unknown
    float m_fZ = 0.0f;
    float m_fRumbo = 0.0f;           // heading, radians
    // His body's heading: his figure's at the start of his tick (his heading without a figure),
    // then the way his run of the tick heads (AvanzarHacia).
    float m_fRumboCuerpo = 0.0f;
    float m_fVelocidadMax = 0.2f;    // metres per tick at full pace
    float m_fAlcance = 1.0f;         // reach
    int m_nPotencia = 70;            // power 0..100
    int m_nCentro = 70;              // crossing 0..100
    int m_nCalidad = 70;             // overall rating 0..100
    int m_nEstaminaInicial = 100;
    int m_nEstamina = 100;
    uint8_t m_bFueraPartido = 0;     // sent off, injured or substituted
    CJugadorSim* m_pPoseedorPrevio = nullptr;
    int m_nOrdenTanda = 0;           // non-zero once he has taken a shoot-out kick
    uint8_t m_bHaLanzado = 0;        // took a kick in the current pass through the shoot-out order
    int m_nAnimacion = 459;          // current catalogue record, 459 none
    int m_nTipoAnimacion = 0;        // its kind (55: the ball held in the hands)
    int m_nFramesGesto = 0;          // ticks left of a stoppage gesture (a celebration, a protest)
    int m_nEspera = 0;               // ticks before he may play the ball again
    C3DPoint m_vObjetivo;            // where he is running: his last run's or turn's steering point
    uint8_t m_bObjetivo = 0;         // a target of his own (the celebration, the restart taker's step)
    C3DPoint m_vPuntoCelebracion;    // where the scorer runs to celebrate (m_bObjetivo set)
    uint32_t m_anEstadisticas[kNumEstadisticasSim] = {};
    float m_fRecorrido = 0.0f;       // metres run in the match

    // ---- his figure: the human he moves as ----
    // Bound to the match's animation set when it has a skeleton and the standing record (headless
    // too: the set makes them in memory where the game folder lacks them); without one he moves as
    // a point. His ground motion is its records' displacement: a run asks for a gait towards a
    // point (CorrerHacia, GirarHaciaAngulo), and at the end of his tick the figure steers (turn
    // records, sideways and backwards cycles), steps once and he stands where it stands. Placing
    // him directly (a restart, a slide, a dive, the crowding) places the figure too.
    CFiguraPropia m_Figura;
    CFiguraJugador* Figura() const { return m_Figura.m_p.get(); }
    // The catalogue record he plays now: his figure's, else the one his motion last chose.
    int RegistroAnimacion() const;
    // The pace class of that record (0 without one).
    int RitmoRegistroActual() const;
    // Whether his runs go through his figure's records: every outfield player's with a figure, and
    // the goalkeeper's when he is set to move and save as his figure (m_bPorteroPorFigura). Such a
    // goalkeeper locked on his guard point stands straight on it in his shuffle; off it, near his
    // point he steps facing the ball (side steps and backward steps) and runs only when he must
    // cover ground; a ball struck at his goal sets him facing it. On by default; cleared (the
    // statistics program's comparison) the goalkeeper moves as a point and saves by his reach
    // (the reach tests of AtajarAlAlcance).
    bool MarchaPorFigura() const { return Figura() != nullptr && (!EsPortero() || m_bPorteroPorFigura); }
    static bool s_bPorteroPorFigura;        // the default of new players
    uint8_t m_bPorteroPorFigura = s_bPorteroPorFigura ? 1 : 0;
    // A goalkeeper facing the ball steps sideways or backwards to a point within this distance;
    // farther he turns and runs.
    static constexpr float kLateralPortero = 9.0f;
    static constexpr float kCercaPortero = 2.0f;
    static constexpr float kBalonCercaPortero = 30.0f;
    // The goalkeeper's body turns to the ball at once within this angle, else a third a tick.
    static constexpr float kGiroLateralPortero = 0.5f;
    static constexpr float kGiroPorteroCarrera = 0.5f;
    // A loose ball a rival played last coming at his goal faster than this along the pitch (metres a
    // tick): the goalkeeper faces it and stops any run.
    static constexpr float kBalonHaciaPorteria = 0.3f;
    static constexpr float kAlcanceFrentePortero = 4.0f;
    bool BalonHaciaPorteria() const;
    // The goalkeeper going for the ball as his figure (actions 5, 7, 10, 11): he runs at his top
    // speed (near his goal held to the running threshold, AvanzarHacia), and makes for the first
    // point of the ball's way that his figure would reach in time at its sprint: kRapidezFiguraPortero
    // of his top speed (the sprint record's frames carry him farther than the speed asked) over the
    // ticks after kArranquePortero to get going. Where he aims also decides whether he comes out at
    // all (the point in his area): aimed by the pace he has near his goal, he came late or not at
    // all for balls the rivals then took to his goal.
    bool PorteroAlBalonFigura() const;
    float RapidezPorteroAlBalon() const;
    C3DPoint PuntoDeEncuentroPortero() const;
    // The goalkeeper's run for a ball in flight that no rival is striking, low or high: to where he
    // can meet it soonest (PuntoDeEncuentroPortero) at his best pace.
    void IrAlBalonPortero();
    static constexpr float kRapidezFiguraPortero = 1.2f;
    static constexpr int kArranquePortero = 2;
    // His step facing the ball: the body turned to it, a side step, a backward step or a run to
    // his point by where it lies from the ball, standing once there.
    void PasoFrenteAlBalon(CFiguraJugador& f, int ritmo);
    // Set straight on his point this tick (the position lock): his figure stands there in the
    // keeper's shuffle (the side step of the slow pace with the ball more than
    // kShuffleLejosPortero from his goal, else the fast one), which does not move him, unless a
    // dive, parry, tackle or side step plays already.
    uint8_t m_bFijadoFigura = 0;
    static constexpr float kShuffleLejosPortero = 20.0f;
    static constexpr int kRegistroShuffleLento = 7;
    static constexpr int kRegistroShuffleRapido = 9;

    // ---- the goalkeeper's saves through his figure ----
    // A goalkeeper with a figure saves only by its records: the dive search picks a dive or parry
    // whose hands meet the predicted ball at its contact frame, the figure plays it (its hands
    // gliding the rest of the way towards where the ball will be, at most DeslizPortero a tick),
    // and at each window frame the ball within reach of the hands is caught, pushed away or goes
    // on; a dive that ends with the ball held goes on with record 79. Without a figure the reach
    // tests of AtajarAlAlcance stay.
    bool SalvaPorFigura() const { return EsPortero() && Figura() != nullptr && m_bPorteroPorFigura; }
    bool EstiradaEnCurso() const { return m_nRegistroEstirada >= 0; }
    // His figure, pointed at him, while a save or claim may start: none playing, the ball loose,
    // not in anybody's hands, and not kept from him after his own touch.
    CFiguraJugador* FiguraParaEstirada();
    // The save of a ball coming at his goal (or slow near him): the figure's save request. A dive
    // or parry plays as EmpezarEstiradaFigura starts it; when neither meets the ball, the kind-20
    // record the request falls back to plays as a first-time clearance (kPrimeraDespeje), his foot
    // meeting the ball in its window (DespejeParadaFigura).
    void IntentarEstiradaFigura();
    // The clearance of that record at its meeting: the ball struck at the figure's strike target
    // (28 m on from the contact point, never towards the end of the pitch the ball is at), no
    // receiver, kept from the others for the kick's block; he waits as after a push.
    void DespejeParadaFigura(const CFiguraJugador& f);
    // Whether the ball's predicted way crosses his goal line between the posts and under the bar
    // within kTicksBocaPorteria ticks, or passes within the reach of his figure's dives (the strike
    // searches' reach at the tick it passes nearest him).
    bool BalonAmenazaPorteria(CFiguraJugador& f);
    // Whether the ball's predicted way crosses his goal line inside the mouth (under the bar,
    // between the posts) within kTicksBocaPorteria ticks.
    bool BalonVaAPorteria();
    static constexpr int kTicksBocaPorteria = 90;
    // His figure's control of a ball that does not threaten his goal: the kind-12 reception (or the
    // kind-20 record) meeting it as an outfield player's reception does; met in his area the ball is
    // then in his hands, outside it kicked long upfield. True when one plays.
    bool ControlarBalonPortero();
    // No save for it: a ball whose way passes within kReclamoPortero of him in his area within
    // kTicksReclamo ticks (a cross dropping, a pass or a loose ball at any pace; of a shot, only a
    // slow one), whichever way it goes, is claimed by the figure's catch search (a dive record whose
    // hands meet it at one of its window frames).
    void ReclamarBalonFigura();
    static constexpr float kReclamoPortero = 2.8f;
    static constexpr int kTicksReclamo = 24;
    // He goes down for it only when the hands are to meet it within this many frames (earlier a
    // rival may play it first), and until that frame his hands take it only to catch it.
    static constexpr int kFramesReclamo = 8;
    static constexpr float kAlturaReclamo = 1.0f;
    static constexpr float kLentoReclamo = 0.3f;
    uint8_t m_bReclamoEstirada = 0;
    // The dive or parry the figure's search started: its contact frame and the hands' glide.
    void EmpezarEstiradaFigura();
    // One tick of the dive or parry playing: the hands against the ball at the window frames, and
    // the dive's end.
    void PasoEstiradaFigura();
    void TerminarEstiradaFigura();
    // What the hands do with a ball `distancia` from them at a window frame: nothing yet beyond
    // kToqueEstirada, a push within it (always for a parry), a catch within kAtrapeEstirada when the
    // draw 0..99 falls under the catch chance.
    enum { kEstiradaNada = 0, kEstiradaAtrapa = 1, kEstiradaDesvia = 2 };
    static int ResultadoEstirada(float distancia, bool parada, int sorteo, int probabilidad);
    static constexpr float kAtrapeEstirada = 0.4f;
    static constexpr float kToqueEstirada = 0.55f;
    // How far a tick his body glides to put a dive's hands at the ball (the dive search counts it
    // alike): the figures' full glide from a goalkeeping value of kPorteriaDeslizPleno on, less
    // below it, down to kDeslizPorteroMinimo from kPorteriaDeslizMinimo down.
    static float DeslizPortero(int porteria);
    // The goalkeeping value his glide and his reading of a shot are taken from, by the match's ticks
    // a half: his own at the default length; beyond it moved towards kPorteriaDeslizPleno, all the
    // way at 20 minutes (the long matches' many more shots would otherwise pile the goals up against
    // a weak keeper); below it moved towards kPorteriaDeslizMinimo, seven tenths of the way at 4
    // minutes (the short match's few shots would otherwise leave it under a goal and a half).
    static int PorteriaDeslizPorDuracion(int porteria, int ticksMitad);
    static constexpr int kPorteriaDeslizPleno = 75;
    static constexpr int kPorteriaDeslizMinimo = 55;
    static constexpr float kDeslizPorteroMinimo = 0.03f;
    // No dive found, a ball within his arms' reach (kManosPortero) coming at him is caught or
    // pushed away as a standing keeper's (his figure then holds it, record 79).
    void AtajarConLasManos();
    static constexpr float kManosPortero = 1.0f;
    // How many ticks after the ball was last struck or turned a keeper of this goalkeeping value
    // (the one his glide is taken from) first looks for a dive: none from kPorteriaDeslizPleno on,
    // kReaccionEstiradaDecimas tenths of a tick a point below it (8 ticks at 55).
    static int ReaccionEstirada(int porteria);
    static constexpr int kReaccionEstiradaDecimas = 4;
    int m_nLanzamientosVistos = -1;    // the ball's kick count as he last saw it
    int m_nTicksDesdeLanzamiento = 0;  // ticks since it changed
    int m_nRegistroEstirada = -1;      // the dive or parry record his figure plays, -1 none
    int m_nFrameContactoEstirada = 0;  // the frame its hands are to meet the ball
    uint8_t m_bToqueEstirada = 0;      // the hands met the ball already
    // The hands' touch waits for the record's own frame to be told (and, a rival's shot on its way
    // in turned away, counted as his save): the dive's from the frame after its first contact
    // frame (PasoEstirada), the parry's at its last frame (PasoSaqueManos); a record cut short
    // before it tells it as it ends.
    uint8_t m_bAvisoEstirada = 0;
    uint8_t m_bParadaEstirada = 0;
    // The figure's hooks of the goalkeeper's and the fallen man's records, after the figure's step
    // of the tick (the dive's own step is PasoEstiradaFigura, in his decision step): the ball in
    // his hands while a kind-55 record holds it in its window; the touch of a dive (kind 16: a
    // touch at a frame above kFrameToqueLejano told as kind 4, else 3) and of a parry (kind 19:
    // kind 1); lying on the ground (kinds 27, 28) from the record's first frame (EnSuelo).
    void PasoBalonEnManos(CFiguraJugador& f);
    void PasoEstirada(const CFiguraJugador& f);
    void PasoSaqueManos(const CFiguraJugador& f);
    void EnSueloFigura(const CFiguraJugador& f);
    int m_nRegistroSueloFigura = -1;  // the kind-27/28 record his figure lies in, -1 none
    void AnotarToqueEstirada(int tipo);
    static constexpr int kFrameToqueLejano = 20;
    enum { kToqueParada = 1, kToqueEstiradaCerca = 3, kToqueEstiradaLejos = 4 };
    C3DPoint m_vDeslizEstirada;        // the ground glide a tick until that frame
    // The push of a ball he cannot hold: a shot round the post, anything else back into play.
    void EmpujarBalonParada(bool tiro, int alPoste = kEmpujeAlPoste);
    // In how many of 100 pushes of a standing keeper a shot goes round the post (the rest back
    // into play).
    static constexpr int kEmpujeAlPoste = 45;
    // The push of a dive or parry that does not hold the ball, as the parry record's own kick: the
    // way its hands go at the end of its window (from `manoAntes` to `mano`; their rise or fall
    // halved), turned out from his goal line when they go towards it, straight out from his goal
    // centre `porteria` past the ball when they only rise or fall. A rival's shot on target
    // (`tiro`) keeps a way towards the line that takes it round the post (RodeaElPoste). The
    // answer is the offset from the ball to the point the push aims at, kDesvioEstirada metres on;
    // it is struck flat (kElevacionDesvio from the vertical), so it leaves hard, the hands' way.
    static C3DPoint DesvioEstirada(const C3DPoint& manoAntes, const C3DPoint& mano, const C3DPoint& balon,
                                   const C3DPoint& porteria, bool tiro = false);
    static constexpr float kDesvioEstirada = 7.0f;
    // Whether a push from `balon` along `w` towards his goal line, met within kFondoRodeo of it,
    // crosses it wide of the goal, more than kPosteRodeado and at most kAnchoRodeo from the middle:
    // a shot tipped round the post, out for a corner. Any other push towards the line could go in,
    // or would be no save's way (sent back from far out, or across to the corner flag), and is
    // turned out instead.
    static bool RodeaElPoste(const C3DPoint& balon, const C3DPoint& w, const C3DPoint& porteria);
    static constexpr float kPosteRodeado = 4.7f;  // the post (3.66) and a metre
    static constexpr float kFondoRodeo = 4.0f;
    static constexpr float kAnchoRodeo = 7.32f;
    static constexpr float kElevacionDesvio = 1.4660766f;  // 84 degrees
    void DesviarBalonEstirada(bool tiro);
    bool CrearFigura(CAnimacionesSim* set, int velocidadFicha);
    C3DPoint m_vMetaFigura;          // the point his run of this tick heads for
    int m_nRitmoFigura = -1;         // its pace (0 stand and face the point), -1 no run asked
    uint8_t m_bMirarFigura = 0;      // moving facing the ball
    uint8_t m_bAreaFigura = 0;       // a goalkeeper's run in his area in open play (this tick)
    uint8_t m_bFrenteFigura = 0;     // set under a high ball, his body turns to it (this tick)
    // A turn asked of his figure this tick (GirarHaciaAngulo): the heading it turns to, and whether
    // it keeps the run it has.
    uint8_t m_bGiroFigura = 0;
    uint8_t m_bMantenerGiroFigura = 0;
    float m_fRumboGiroFigura = 0.0f;
    // Asked to stand with his figure's queue dropped (this tick): its standing record follows the
    // record it plays, whatever was queued behind it; 2 blends into it.
    uint8_t m_nPlantarFigura = 0;
    float m_fXFigura = 0.0f, m_fYFigura = 0.0f, m_fRumboFigura = 0.0f;  // as the figure left him
    C3DPoint m_vPasoFigura;  // the ground his figure carried him over in its last step
    void PedirMarchaFigura(const C3DPoint& meta, bool mirar);
    // Step 8 of his tick: the figure's steering and animation step, and his point from it.
    void MoverFigura();
    // ---- his strike played by his figure (outfield players) ----
    // A pass or shot from his feet: his figure plays the strike record (kind 11 or 13) of his pace
    // at once, turned so that its foot goes towards the target, and runs its kind's step each tick
    // (PasoPorTipo); he moves by the record's displacement, is not steered until it has played
    // out, and the ball leaves when the kick step strikes (GolpearAhora), from the record's hook
    // point. False without a figure of his own (and for a goalkeeper): the frame counters play it.
    bool IniciarGolpeoFigura(int tipo, const C3DPoint& objetivo);
    // His figure takes him as its player and goes where he stands, facing his way, where a
    // restart or the crowding placed him since it last moved him.
    void FiguraAlJugador(CFiguraJugador& f);
    // The kick of the strike his figure plays: the ball put at the hook point and played as the
    // pass or shot under way; nothing when that has ended (the ball lost, play stopped).
    void GolpeoDeFigura();
    // His figure readies a strike at `objetivo`, before its record is chosen or its kick made. A
    // target 4 m or more (along the pitch) short of their goal centre: with a strike already
    // pending, not a restart kick's (kinds 10, 41, 42), the strike is told to the match sound (2
    // from a goalkeeper's block record 164..180, else 1). A target nearer their goal, for an
    // outfield man not in a block record, not at a penalty and not the user's player within his
    // contact window: moved out from him along its line, by EstiramientoObjetivo of his figure's
    // speed.
    void PrepararGolpeo(CFiguraJugador& f, C3DPoint& objetivo);
    static constexpr float kCercaMetaGolpeo = 4.0f;
    // How far a target near their goal is moved out along its line, by the figure's ground speed
    // (metres a tick; the walk, jog and run limits included in the slower band).
    static constexpr float EstiramientoObjetivo(float velocidad)
    {
        return velocidad <= 0.06f ? 2.5f : velocidad <= 0.14f ? 3.5f : velocidad <= 0.203588f ? 3.0f : 3.5f;
    }
    // A strike his figure plays whose kick is still to come.
    bool GolpePendienteFigura() const;
    // His figure's step while it plays the strike record: the kind's step, and a kick whose frame
    // went by (or whose record was cut short) struck now.
    void PasoGolpeoFigura(CFiguraJugador& f);
    // The hooks of the kinds 16, 19, 27, 28 and 55 his figure plays, at its frame of the tick.
    void PasoGanchosFigura(CFiguraJugador& f);
    // ---- the ball he holds, kept through his figure's contact frames ----
    // Each tick, once his figure has stepped and before its kind's step, for the holder of a ball
    // at his feet whose figure moves him (not in a tackle, not a ball in the hands or over his
    // head): the frames of the record playing within which he keeps the ball, a to b (a strike
    // still to be kicked only at its last contact frame but one; a looping record all its contact
    // frames; any other from its first contact frame + 1, or 0, to its last but one, or its last
    // where that is the frame but one before the record ends), and in open play the contact of
    // those frames (ContactoEnFotogramas); a record without contact frames then lets the ball go on
    // its own way (a strike still to be kicked is off). With play stopped the ball is only kept
    // (MantenerBalon to b) while the frame lies within max(a - 1, 0) to b.
    void PasoBalonSujetoFigura(CFiguraJugador& f);
    // In open play, the ball at his feet (not in his hands, not over his head, not in a tackle, not
    // a restart taker's) while the frame his figure's record is posed at lies outside its contact
    // frames (before them, a looping record's stride between its touches included, or after them),
    // or while a ball his reception took is not yet kept: the ball runs on its own way, still his
    // (the ball's step reads it each tick).
    bool BalonSueltoTrasVentana() const;
    // The take of a reception record (kinds 12, 65 and 68) while he does not hold the ball, up to
    // its first contact frame + 1 (the figure's step asks for it with a = first + 1, b = last - 1):
    // the contact of those frames (ContactoEnFotogramas). A ball so taken is his at once (nobody else
    // may take it) but runs on its own way until a record of his keeps it (MantenerBalon); it
    // escapes him where it is not within his hold radius at the first frame the keep test reads.
    // The take closes the pass under way as his meeting a ball does (JugarBalon's bookkeeping); he
    // is told he has the ball (TomarPosesion) only as he plays it, once it has come into his hold
    // (ContactoRemateFigura), and makes no holder's decision before. The goalkeeper's control keeps
    // its own contact, at the record's hook.
    bool ContactoRecepcion(CFiguraJugador& f, int a, int b);
    // Taken by a reception and not kept yet: the ball runs on its own way, still his.
    uint8_t m_bRecepcionSinSujetar = 0;
    // The reception's take under way: he is told he has the ball (TomarPosesion) only when he plays
    // it, as a ball he meets (ContactoRemateFigura).
    uint8_t m_bTomaEnRecepcion = 0;
    // The bookkeeping of a ball he meets or takes (`anterior` touched it before him): a ball won
    // from a rival, the pass under way completed by a team-mate or ended by a rival.
    void CerrarPaseAlJugar(const CJugadorSim* anterior);
    // The contact of frames a to b: the ball taken (TomarBalon) when the record loops, the frame is
    // at most a or he is the restart taker; then, while he holds it and the frame lies within
    // max(a - 1, 0) to b, it stays with him (MantenerBalon to b) when play is not open play or a
    // penalty, he is the restart taker, or it lies less than his hold radius (RadioSujecionTipo of
    // the record's kind) from the place on his body where the record has it and less than 0.4 m
    // above that place; else it escapes him: released on its own way, credited to the one he had
    // it from (m_pPoseedorPrevio), its prediction a tick on. The frame is the record's frame as
    // posed (a looping record counts round its frames). True when the frame is b and he holds it.
    bool ContactoEnFotogramas(CFiguraJugador& f, int a, int b);
    // Before his record's window (its frame below a and not in its contact frames), a ball he holds
    // that comes on its own way, unblocked, not at rest and not already on a forced course, is bent
    // onto the place his record meets it at frame a (the first contact frame + 1 for kinds 15 and
    // 19): over the n = a - frame ticks to come its course becomes its foreseen one plus (i / n)^2 of
    // the gap (CBalon::GuiarHacia), when that gap is under the strike's reach for n ticks
    // (AlcanceGolpeo). A ball carried at his feet is not bent: it is where his record will meet it.
    void CorregirAntesDeVentana(CFiguraJugador& f, int a);
    static int FotogramaPuesto(const CFiguraJugador& f);
    // His figure while the ball he holds can be where its record has it (open play, at his feet,
    // not in a tackle, the frame posed within the record's contact frames), with that record and
    // the frame posed; none otherwise.
    CFiguraJugador* FiguraConBalonEnVentana(const CAnimacionSim*& a, int& k);
    static constexpr float kSobreBalonSujeto = 0.4f;
    // ---- balls in flight met by his figure (outfield players) ----
    // A ball in flight coming his way (where it passes nearest him, a few ticks on, within a stride
    // or two): met first time as GolpeoDePrimera chooses, else brought under control by a reception
    // record (IntentarControlBalon), the contact step's order. True when a record plays; until its
    // window has gone by the ball is his only through it (his reach as a point waits).
    bool IntentarRemateFigura();
    // The first-time strike of the contact step: any ball he is free to meet (LibreParaRemate; his
    // wait to play it again does not hold him back, only not being free to act) met by a record of
    // his figure, the records' own search the only reach (none meets a ball at rest or one passing
    // nearest him now). With P where he will be 30
    // ticks on and d how far the ball's way passes from P: a shot when their goal lies under 15 m
    // from P and d < 6 (or the ball is played to him); a clearance when his own goal lies within
    // 25 m of him, d < 6 and the ball is not played to him; the first-time pass to the team-mate
    // his chase chose (m_bMarcaHecha), three times in ten when he has a shot on. The user's player
    // follows his buttons (4 the pass, 5 the shot or clearance). The record is aimed at the pass
    // point (in his chase, action 28), at the shot's point, or nowhere for a clearance; the pass
    // names its receiver and passer at once, any other first-time ball clears the receiver of his
    // side. What it was chosen for is played when the record meets the ball.
    bool GolpeoDePrimera();
    enum {
        kPrimeraTiro = 1,
        kPrimeraDespeje = 2,
        kPrimeraPase = 4,
        kPrimeraAlCentro = 8,
        kPrimeraCabeceo = 16,
        kPrimeraGuarda = 32,  // the goalkeeper's kind-11 record of his movement mode 15
    };
    // A low ball chased by a goal line (|x| over 50 m) or beyond a touchline (|y| over 34 m): a
    // record of his meets it, and it is played towards the centre spot.
    bool RecepcionAlCentro();
    static constexpr float kXRecepcionAlCentro = 50.0f;
    static constexpr float kYRecepcionAlCentro = 34.0f;
    // The choice's bits before the pass's draw and the user's buttons: aRival from P to their goal,
    // aPropia from him to his own, apartado = d, receptor (the ball is played to him), marca (a
    // first-time receiver is chosen and he does not hold the ball).
    static int EleccionPrimera(float aRival, float aPropia, float apartado, bool receptor, bool marca);
    static constexpr float kTiroPrimera = 15.0f;
    static constexpr float kDespejePrimera = 25.0f;
    static constexpr float kApartadoPrimera = 6.0f;
    static constexpr int kPasePrimeraConTiro = 300;  // per mille
    uint8_t m_nPrimera = 0;  // what the first-time strike his figure plays was chosen for (0: his own choice at contact)
    // Free to meet the ball with a record of his figure (open play, his figure steering him, no
    // strike, wait, tackle or fall under way; the ball not in hands nor blocked, and nobody's or
    // another's who did not play it last, as a first-time striker holds the ball his record met:
    // a record reaches for it through its window and meets it once it is free), with that figure.
    // `primera`: for the first-time strike, whose only refusals of him are the contact step's (not
    // free to act) and its own: his wait, tackle or fall do not hold it back, nor the user's control
    // of him (his control strikes first time with its buttons; the contact step leaves him out).
    bool LibreParaRemate(CFiguraJugador*& f, bool primera = false);
    bool BalonAlAlcanceFigura(CFiguraJugador*& f, C3DPoint& q);
    // The control attempt of the contact step: none where the ball's way passes more than 6 m from
    // where he will be 30 ticks on (unless it is played to him), for the user's player holding the
    // pass, shot or lob button, for a player 30 m or more from the halfway line, on a ball its
    // holder played last, in the block after his penalty kick, on a ball that was outside the
    // pitch, for the goalkeeper or when he is not free to act, nor on a ball in a keeper's hands
    // (his catch leaves the shot's touch last, and no reception takes a ball from his hands); else
    // true when his figure plays a reception record (kind 12), starts one that reaches the ball (the
    // record's own search is the reach) or has one queued last.
    bool IntentarControlBalon();
    static constexpr float kLejosControl = 6.0f;
    static constexpr float kMitadControl = 30.0f;
    // At the record's kick frame: the ball is met (placed at the record's hook point and played as
    // any ball he meets) when it lies within kAlcanceRemate of that point; else it goes by. An
    // outfield player's reception instead waits for its own take (ContactoRecepcion): the ball that
    // has come into his hold is played from the hook as any ball he meets (JugarBalon); one that
    // escaped him, that another holds or that was not taken by the first contact frame + 1 goes on.
    void ContactoRemateFigura(CFiguraJugador& f);
    // The frame at which the kind of the record his figure plays kicks, as the figure's kick step
    // of that kind kicks (CHumanoSim::GolpeDeTipo: last contact frame - 3 for kinds 10, 41 and 42;
    // for kinds 11 and 13 last - 1 with a strike pending, else last - 4; last - 1 for any other).
    static int FotogramaDeGolpe(const CFiguraJugador& f, const CAnimacionSim& a);
    // A ball in flight an outfield player's record met before its kick frame is his (he is not
    // told: no holder's decision runs) and held where the record has it (MantenerBalon to the kick
    // frame; the ball's step carries it at the record's hook). The touch's bookkeeping is made now.
    // His kind's kick step plays it as it was chosen for (GolpeoDeFigura); a record cut short or
    // a kick frame gone by unstruck plays it at once; play stopped, or the ball gone from him, ends
    // it. Meanwhile he counts as striking the ball (a rival beside him may time a header to it).
    void SujetarRemate(CFiguraJugador& f, uint8_t primera);
    void SeguirRemateSujeto(CFiguraJugador& f, const CAnimacionSim* a);
    void JugarRemateSujeto();
    void JugarRemate(uint8_t primera);
    // Played at once, at or past the kick frame: blocked as his kind's kick step blocks the ball
    // (CHumanoSim::GolpeDeTipo: 15 ticks, 5 for kinds 11 and 13 with no strike pending, none for
    // 10, 41 and 42).
    void JugarRemateYBloquear(CFiguraJugador& f, uint8_t primera);
    uint8_t m_bRemateSujeto = 0;
    static constexpr int kGolpeRemate = 15;      // m_nGolpeFigura of a ball in flight to be met
    // A ball coming on or near the ground (at most kAlturaContacto up where it passes nearest
    // him): the kind-12 reception search chooses a record whose first contact frame meets it; his
    // figure plays it and the record's step takes the ball (ContactoRecepcion) as it comes. The
    // goalkeeper's record meets it at its hook as the strikes above do.
    // `control`: the figure's kind-12 control (a goalkeeper's), which also meets a ball at rest and
    // falls back to a kind-20 record.
    bool IntentarRecepcionFigura(CFiguraJugador& f, bool control = false);
    // Whether the figure plays a record with a contact window (the strike or reception a search
    // has just queued, once it is current).
    static bool RegistroConVentanaEnCurso(const CFiguraJugador& f);
    // The record a search queued, started as his strike of a ball met first time (`primera`: how
    // it was chosen); he faces as the figure does.
    void EmpezarRemateFigura(CFiguraJugador& f, uint8_t primera);
    // A search for the record to meet the ball with (`buscar`), run with the figure put where he
    // is and its records not carrying it; the record it queued started as his strike met first
    // time (`primera`) once it plays with a contact window. Defined beside the figure.
    template <class Busqueda>
    bool RematarConRegistro(CFiguraJugador& f, uint8_t primera, Busqueda buscar);
    static constexpr int kGolpeRecepcion = 12;   // m_nGolpeFigura of a ball to be received
    static constexpr float kAlcanceRemate = 0.6f;
    static constexpr float kAlturaCabezazo = 1.4f;  // met this high it is a header, lower a volley
    int m_nGolpeFigura = 0;           // the kind of the strike whose kick is to come, 0 none
    int m_nRegistroGolpeFigura = -1;  // the strike record his figure plays, -1 none
    // A record chosen this tick to meet a ball coming in stands at its frame 0 until the next
    // tick's step: k ticks on it plays frame k, as its search timed it against the ball's flight.
    uint8_t m_bFiguraEnPrimerFotograma = 0;
    // The record his figure was just given starts from its first frame, stepping one frame of
    // its displacement at a time (`quieto`: this tick's step is skipped, frame 0 stands).
    void EmpezarRegistroFigura(CFiguraJugador& f, bool quieto);
    // The steering pace of a gait: standing 0, walking 1, jogging 2, running 3, sprinting 5.
    static int RitmoDeMarcha(int marcha);
    // Nearer his point than this a run stands instead (a record's step would carry him past it).
    static constexpr float kLlegadaFigura = 0.2f;

    // ---- values from the match entry ----
    int m_nIdFicha = 0;
    float m_fCondicion = 0.0f;
    float m_fResistencia = 0.0f;
    int m_nCualidad3 = 0, m_nCualidad4 = 0, m_nCualidad7 = 0, m_nCualidad8 = 0, m_nCualidad9 = 0,
        m_nCualidad10 = 0, m_nCualidad11 = 0, m_nCualidad12 = 0, m_nCualidad13 = 0;
    int m_nVelocidad = 0;
    int m_nTope = 0;                 // the entry's cap
    int m_nGrupo = 2;                // 0 goalkeeper, 1 defender, 2 midfielder, 3 forward
    float m_fRecuperacion = 0.0f;    // energy regained per tick at rest, before the gait factor
    float m_fGasto = 0.0f;           // energy spent per tick at a run
    float m_fEnergiaMax = 0.0f;
    float m_fEnergia = 0.0f;
    uint8_t m_bEnergiaHecha = 0;     // the energy step ran in this tick

    // ---- time counters (carried over when the team re-creates its players) ----
    int m_nTicksUltimoJugador = 0;   // open-play ticks as the ball's last player
    int m_nTicksJugados = 0;         // open-play ticks played
    int m_nTicksBalon = 0;           // as m_nTicksUltimoJugador, cleared with the action
    // His first decision with a ball just taken at his feet is under way (TomarBalonSuelto): a
    // pass it plays leaves his foot at once.
    uint8_t m_bPrimerToque = 0;
    int m_nMinutosBalon = 0;         // whole minutes handed over as the ball's last player
    int m_nMinutosJugados = 0;       // whole minutes of open play handed over

    // ---- gait ----
    int m_nMarcha = 0;               // 0 standing .. 5 sprinting, 6 sprinting on request
    int m_nBloqueoMarcha = 0;        // ticks the gait may not change
    uint8_t m_bSprint = 0;
    float m_fVelocidad = 0.0f;       // ground speed, metres per tick
    float m_fVelocidadDeseada = 0.0f;
    float m_fPasoCarrera = kPasoCarreraSim;

    // ---- kept by the team ----
    static constexpr int kNumOtros = 22;  // side x 11 + index
    float m_aDistancias[kNumOtros] = {};
    // The heading to each other player (by the 22-entry index) and to the ball and the two goals as
    // of the team's last reckoning. The reckoning keeps the vector there (and whether the heading is
    // the other way round, the one worked out for the other player of the pair turned by a half
    // turn); the angle is worked out when asked, as the reckoning would have: few are ever asked.
    // 0 until a reckoning.
    struct SRumboGuardado {
        float dx = 0.0f, dy = 0.0f;
        uint8_t nModo = 0;  // 0 not reckoned, 1 the vector's heading, 2 the reverse of the other's
        float Angulo() const;
    };
    SRumboGuardado m_aRumbos[kNumOtros] = {};
    float RumboA(int otro) const
    {
        return otro >= 0 && otro < kNumOtros ? m_aRumbos[otro].Angulo() : 0.0f;
    }
    float m_fDistBalon = 0.0f, m_fDistPorteriaPropia = 0.0f, m_fDistPorteriaRival = 0.0f;
    CJugadorSim* m_pCercanoRival = nullptr;
    CJugadorSim* m_pCercanoPropio = nullptr;
    float m_fDistCercanoRival = 1000.0f;
    float m_fDistCercanoPropio = 1000.0f;
    SRumboGuardado m_RumboBalon, m_RumboPorteriaPropia, m_RumboPorteriaRival;
    float RumboBalon() const { return m_RumboBalon.Angulo(); }
    float RumboPorteriaPropia() const { return m_RumboPorteriaPropia.Angulo(); }
    float RumboPorteriaRival() const { return m_RumboPorteriaRival.Angulo(); }
    int m_nZonaJugador = 4;
    // Marking, written by the team without the ball.
    float m_fPeligro = 0.0f;
    int m_nMarcadores = 0;
    int m_nOrdenMarca = 0;
    CJugadorSim* m_pMarcado = nullptr;
    CJugadorSim* m_pMarcador = nullptr;
    CJugadorSim* m_pMarcaFija = nullptr;  // man-marking target from the line-up
    void BorrarMarca()
    {
        m_nMarcadores = m_nOrdenMarca = 0;
        m_pMarcado = m_pMarcador = nullptr;
    }
    // Marks `o`: the four marking words of both.
    void Marcar(CJugadorSim* o, bool fija);

    // ---- formation points: per tactic (4) and zone of the ball (20), two sets ----
    static constexpr int kPuntosZona = 80;
    C3DPoint m_vPuntosZonaA[kPuntosZona];
    C3DPoint m_vPuntosZonaB[kPuntosZona];
    // Fills both sets from the entry's tables (16.16 metres), each point within the pitch box
    // shrunk by 0.5 m; an entry without tables leaves them at the centre spot.
    void CargarPuntosZona(const CJugadorControl& e);
    // The formation point for where the ball is: the points of the ball's zone and its neighbours
    // weighted by how near the ball lies to each zone's centre, in the team's current tactic.
    C3DPoint PuntoFormacionA() const { return PuntoFormacion(m_vPuntosZonaA); }
    C3DPoint PuntoFormacionB() const { return PuntoFormacion(m_vPuntosZonaB); }
    C3DPoint PuntoFormacion(const C3DPoint* puntos) const;
    uint8_t m_bPuntosZona = 0;  // his entry brought the tables
    // His two places in the shape for each tactic, in the attacking frame, whole metres: the base
    // is the entry's start position of the tactic (the tactic board's defending point); the second
    // is the mean of his attacking table for it (the board's attacking point, which the entry
    // carries only through that table). An entry without a start position takes the mean of his
    // defending table. Set once the entry brought the tables.
    C3DPoint m_vPuntosBase[4];
    C3DPoint m_vPuntosBase2[4];
    uint8_t m_bPuntosBase = 0;
    void CargarPuntosBase(const CJugadorControl& e);
    // The formation point of a set piece: set A attacking, B defending; without tables of his
    // own, his place in the shape moved with the ball (a goalkeeper 1 m off his goal line).
    C3DPoint PuntoFormacionParado(bool atacando) const;

    // ---- penalties ----
    // The nine places a penalty is aimed at, from the centre of the goal line: rows of three from
    // 1.0 m high down to 0.2 m, none in the middle; the last two are the same point.
    static const C3DPoint PuntosPenalti[9];
    // The place a human chooses with the direction buttons held with the shot button: left and
    // right (0 and 2, mirrored by the attack sign, and mirrored again for a goalkeeper) move a
    // column, up and down (3 and 1) a row; no direction is place 4.
    static int IndicePenalti(bool b0, bool b1, bool b2, bool b3, int sentido, bool portero);
    // The goalkeeper at the penalty's end, in the penalty state: he faces the taker on his line
    // and answers the kick once it is struck. The user's goalkeeper dives to the place his buttons
    // choose (IndicePenalti) when he presses button 5; the computer's guesses with AdivinaPenalti
    // per mille and dives to one of the nine places drawn, met 0.75 m in front of his line, or
    // stays for the ordinary save. The keeper at the other end waits as anybody else.
    void PorteroPenalti();
    // The restart step (states 11 to 16): a penalty's taker kicks and its goalkeepers answer, the
    // others stand; at the other restarts the taker takes his kick and the others wait.
    void PasoContinuacion();
    // The restart taker's kick (states 11 to 15): the goalkeeper's from his hands, a human's aim,
    // the pause, the throw or the kick.
    void EjecutarSaque();
    // The penalty taker's kick: at once for a human who presses button 5 (the place his directions
    // choose), else once his wait has run out (one of the nine drawn); his record strikes it.
    void LanzarPenalti();
    // Placed over the ball for his restart; one who is not runs to it (true).
    bool AcercarseAlBalonSaque();
    // After his penalty kick he brings no ball under control for this many ticks, 14 to 18 by the
    // draw (0..32000): 14 + 4 x draw / 32000. It counts down a tick at a time.
    static float BloqueoContactoPenalti(int sorteo);
    float m_fBloqueoContacto = 0.0f;
    // The kick kinds a restart taker plays (41, 42, 17, 18, 31, 32, 45, 10).
    static bool TipoDePatada(int tipo);
    // His figure plays a kick kind and its frame is at least its frame count less 3 (without a
    // figure: his kick has been struck). The computer's goalkeeper waits for it at a penalty.
    bool PatadaAlFinal() const;
    static bool FrameAlFinalDePatada(int frame, int frames) { return frame >= frames - 3; }
    // The goalkeeper's restart from his hands, a step a tick (m_nPasoSaqueManos, 0 when the
    // restart is given): 0 he turns to face the pitch (heading 0 when the ball lies at x <= 0, else
    // pi), 1 once within 35 degrees (else he is set on it), near his line (within kFondoSaqueManos)
    // he walks out 4 m from within kLineaSaqueManos of it, else 2 m (2, to within 0.8 m on each
    // axis); then 3 the user's choice by his buttons (0 and 2 turn him by pi/256 a tick within 85
    // degrees of straight out; 5 the long kick, 4 and 6 the throw or kick to 25 and 15 m), 4 the
    // computer's once his wait is over: with 800 per mille and no opponent within 5 m the throw or
    // short kick (either reach half the time), else 5 the ball dropped and 6 the long kick.
    void SaqueDePuertaPortero();
    float RumboSaqueManos() const;
    int m_nPasoSaqueManos = 0;
    static constexpr float kGiroSaqueManos = 0.6108652f;     // 35 degrees
    static constexpr float kAbiertoSaqueManos = 1.4835299f;  // 85 degrees
    static constexpr float kGiroManosHumano = 0.012271847f;  // pi / 256
    static constexpr float kFondoSaqueManos = 8.0f;
    static constexpr float kLineaSaqueManos = 3.0f;
    static constexpr float kLlegadaSaqueManos = 0.8f;
    static constexpr float kAndarSaqueManos = 0.06f;
    static constexpr int kTipoSueltaManos = 57;
    static constexpr int kTipoRecogerBalon = 58;  // the goalkeeper bends to pick up the ball at his feet
    // In 100, that he holds a ball coming at `rapidez` metres a tick: 45 above 0.9, 60 above 0.6,
    // else 85, and half of his goalkeeping above 50 on top, at most 95.
    static int ProbabilidadAtajar(float rapidez, int porteria);
    static constexpr int kPorteriaSinBonus = 50;
    static constexpr int kAtajarMaximo = 95;
    // Per mille: 1000 less three times his goalkeeping and quality together, not below 0.
    static int AdivinaPenalti(int porteria, int calidad);
    // Place i of the nine at his own goal, in front of the line when it is a guess.
    C3DPoint PuntoPenaltiPortero(int i, bool adivinado) const;
    static constexpr float kAdelantoEstiradaPenalti = 0.75f;
    // The dive: along the ground to its point at up to kPasoEstiradaPenalti a tick for
    // kFramesEstiradaPenalti ticks, taking (or pushing away) a ball that comes within
    // kAlcanceEstiradaPenalti of him on the way; it goes on if play restarts meanwhile.
    static constexpr int kTipoEstiradaPenalti = 16;
    static constexpr float kPasoEstiradaPenalti = 0.65f;
    static constexpr float kAlcanceEstiradaPenalti = 1.0f;
    static constexpr int kFramesEstiradaPenalti = 24;
    void IniciarEstiradaPenalti(const C3DPoint& punto, bool adivinado);
    void PasoEstiradaPenalti();
    void TerminarEstiradaPenalti();
    uint8_t m_bEstiradaPenalti = 0;
    int m_nFrameEstirada = 0;
    uint8_t m_bSeLanzo = 0;  // his dive went to a guessed place

    // A human taker aims the planned kick of a restart with his buttons (k = 100 / shooting):
    // normally 1 and 3 lower and raise the elevation by k degrees (40 to 85, a goalkeeper from 60)
    // and 0 and 2 move the target k x 0.3 m sideways; with button 7 held, 1 and 3 move it k x 0.3 m
    // further or nearer (not at a throw-in) and 0 and 2 add or take k x 0.01 of curl (within 0.3).
    // A throw-in's elevation stays within 70 degrees and has no curl; throw-ins and goal kicks aim
    // inside the pitch. The kick is worked out again for the new aim.
    void ApuntarSaque(uint32_t estado);

    // ---- the action ----
    int m_nAccion = 0;
    int m_nAccionEfectiva = 0;       // takes over when the action runs out
    int m_nDuracionAccion = 0;
    int m_nTicksAccion = 0;
    int m_nLanzamientoPerseguido = -1;  // the ball's kick count when he was sent after it (action 28)
    uint8_t m_nEstadoAccion = 0;     // 1 once a goalkeeper's handler has set the movement mode
    uint8_t m_bReceptorBalon = 0;
    uint8_t m_bMarcaHecha = 0;       // this action already looked for a player to mark
    // Raised by his run for a low ball, cleared by every request of a chase (action 28): while
    // both hold, his figure turns straight onto its way (CFiguraJugador::GiroDirectoEnPersecucion).
    uint8_t m_bPersecucionRasa = 0;
    uint8_t m_bAtaqueComentado = 0;  // his side's dangerous attack was reported with the ball he holds
    uint8_t m_bEsperaSaque = 0;      // the goalkeeper waits for a restart
    uint8_t m_bSinDesplazamiento = 0;  // the goalkeeper's position lock: he is set straight on his point
    int m_nModoMovimiento = 5;       // open-play movement: 5 free, 12 receiving, 15 guarding, 16 for the
                                     // ball, 19 distributing, 20 coming out
    C3DPoint m_vDestino;
    C3DPoint m_vPuntoFormacion;          // where his open-play decision sends him
    uint8_t m_bVolverPorteria = 0;
    CJugadorSim* m_pPresionado = nullptr;  // the opponent he presses or evades
    // ---- the holder ----
    int m_nJugadaPrevista = 0;             // his dribbling plan (0 to 8), from 0 with each ball won
    CJugadorSim* m_pReceptor = nullptr;    // the team-mate of the pass he has prepared (action 34)
    CJugadorSim* m_pRivalAnterior = nullptr;
    CJugadorSim* m_pRivalActual = nullptr;  // the nearest opponent at his last look, and the one before
    uint8_t m_bBalonLargo = 0;             // the deep clearance's long ball chosen (action 40)
    // He takes the kick-off pass: the kick-off was tapped to him (marked by his team, cleared when
    // he plays it, when anyone else takes the ball and at every placement).
    uint8_t m_bSaqueInicial = 0;
    C3DPoint m_vPuntoPase;                 // the point worked out for the last receiver he weighed
    // The dribble of the tick (m_vDestino and its two speeds), run once the holder has decided.
    uint8_t m_bConduccion = 0;
    float m_fCercaConduccion = 0.0f, m_fLejosConduccion = 0.0f;
    // Sets the action and how many ticks it runs; the effective action follows from who has the
    // ball. Returns the action.
    int PonerAccion(int accion, int duracion);
    // One tick of the action (open play and states 6 and 15 only); when its ticks are spent the
    // effective action takes over for 15 ticks.
    void EjecutarAccion();
    // The next executor tick replaces the action.
    void ExpirarAccion() { m_nTicksAccion = m_nDuracionAccion; }
    // The action after placement: 1 for the goalkeeper, 24 or 43 for the others.
    void AccionInicial();
    // The action's working state cleared (the action number kept).
    void ReiniciarAccion();
    // Runs towards a point at the near speed when it equals the far one, else at the approach
    // speed below; in open play the point is kept on the pitch. A locked goalkeeper is set on the
    // point facing the line from his goal to the ball.
    void IrAPunto(const C3DPoint& p, int modo, float cerca, float lejos, float rampa);
    // The approach speed at `distancia` (ground) from the point: the lower of the two speeds within
    // the inner stretch (0.5 m when that speed is 0, else rampa / 7), the higher beyond rampa, a
    // straight ramp between, at least 0.06 outside the inner stretch, and kept between the two.
    static float VelocidadAproximacion(float distancia, float minima, float maxima, float rampa);
    // Keeping his shape (actions 24 and 43) he runs on to the point he set out for while the
    // shape's point stays within `umbral` of it, and takes the new one once it has moved farther:
    // the shape's point shifts with the ball and the rivals every tick, and chasing each shift ran
    // him end to end behind it (got to his point he stands on it until then). Keeping his point he
    // goes no faster than a lively run. SigueSuPunto says when he keeps it: not in either penalty
    // area or with the shape's point there, not with the ball within kBalonCercaPuntoSeguido of
    // him, not once his point lies beyond the rivals' offside line.
    void IrAPuntoSeguido(const C3DPoint& p, int modo, float cerca, float lejos, float rampa, float umbral);
    bool SigueSuPunto(const C3DPoint& p) const;
    static C3DPoint PuntoSeguido(bool siguiendo, const C3DPoint& seguido, const C3DPoint& nuevo, float umbral);
    // How far the shape's point moves before he takes it: 20 m for the side without the ball
    // (action 24; 14 m ran the metres a minute over their band once the men went to their places
    // while the goalkeeper holds the ball), 8 m for a man supporting the side on it (action 43),
    // whose point goes with the rivals' offside line (5 m, with the men placed at that restart,
    // left the metres between equals at 136); held longer there his runs fall behind the line as
    // it moves and the side's attacks end in fewer shots (docs/measuring.md).
    static constexpr float kUmbralNuevoPunto = 20.0f;
    static constexpr float kUmbralNuevoPuntoApoyo = 8.0f;
    static constexpr float kBalonCercaPuntoSeguido = 10.0f;  // the ball nearer: he follows every shift
    C3DPoint m_vPuntoSeguido;       // the point IrAPuntoSeguido runs him to
    uint8_t m_bPuntoSeguido = 0;    // m_vPuntoSeguido holds; cleared by any other run and by placement
    // One tick's steering towards a point at the wanted speed. The first of AvanzarHacia and
    // GirarHaciaAngulo to run in a tick moves him; later calls in that tick do nothing. A goalkeeper
    // within kCercaPorteriaPortero of his goal line's centre goes no faster than the running
    // threshold, whatever he runs for. In open play he, inside his area,
    // and anyone asked to (`mirarBalon`) keeps facing the ball, not holding it and no faster than
    // that threshold; a goalkeeper's figure in his area is set for a ball struck at his goal at
    // any speed (m_bAreaFigura).
    void AvanzarHacia(const C3DPoint& t, bool mirarBalon);
    // One tick's turn towards a heading, on the spot or at the wanted speed; the steering point 2 m
    // ahead along it. His figure's body turns from its own heading (CHumanoSim::GirarYAvanzar at the
    // end of his tick), keeping the run it has while the new steering point lies within a quarter
    // turn of the last one (MantieneCarreraAlGirar); without a figure a sixth of the turn left,
    // straight onto the heading within 15 degrees.
    // Neither steps when he may not act, when the last record queued on his figure may not be broken
    // off or when it plays a kind-14 record (MarchaRetenida); the turn not either in a kind-12 record
    // unless he holds the ball in its contact window at most kAlturaGiroRecepcion up (GiroRetenido).
    void GirarHaciaAngulo(float a);
    // Whether a turn towards the steering point `g` keeps his run: `g` lies within kGiroMantenido
    // of the way to his last steering point, or he is a computer player with the ball in his
    // figure's contact frames.
    bool MantieneCarreraAlGirar(const C3DPoint& g) const;
    static constexpr float kGiroMantenido = 1.5707964f;  // a quarter turn
    bool MarchaRetenida() const;
    // A goalkeeper's run in his area within kCercaGolpeoPortero of his goal line's centre, while the
    // ball's last player is a rival whose record strikes it (kinds 10, 11, 13, 15): he faces that
    // rival and stands (not in a turn or a record that may not be broken off); true when that
    // rival also touched the ball last, and he does not move this tick.
    bool FrenteAlGolpeoRival();
    static constexpr float kCercaGolpeoPortero = 12.0f;
    // Nearer than this to his goal line's centre a goalkeeper goes no faster than the running
    // threshold (AvanzarHacia).
    static constexpr float kCercaPorteriaPortero = 15.0f;
    bool GiroRetenido() const;
    static constexpr float kAlturaGiroRecepcion = 0.12f;
    static constexpr float kGiroExacto = 0.2617994f;  // 15 degrees
    uint8_t m_bMovido = 0;           // AvanzarHacia or GirarHaciaAngulo ran in this tick
    // Where the goalkeeper guards his goal: a fifth of the way from his goal line's centre to the
    // ball, at least 4 m out unless a restart was just taken.
    C3DPoint PuntoGuardiaPortero(bool trasReanudar) const;
    // Where the goalkeeper comes out to meet a holder at `balon`: min(8, half the distance) + 1.5 m
    // out along the line to it, within the pitch less half a metre.
    C3DPoint PuntoSalidaPortero(const C3DPoint& balon) const;
    // The goalkeeper's push round the post of a ball met at `balon` that he cannot hold: the velocity
    // that carries it over his goal line outside the nearer post; `azar` 0..0.3 adds pace.
    C3DPoint EmpujeJuntoAlPoste(const C3DPoint& balon, float azar) const;
    // Where he presses a holder `d` metres away: from the holder's position 15 ticks ahead (within
    // 5 m) to a tenth of the way from the goal the holder attacks (beyond 30 m).
    static C3DPoint PuntoPresion(const C3DPoint& extrapolada, const C3DPoint& porteriaQueAtaca, float d);
    // Beyond the opponents' offside line along his attack.
    bool EnFueraDeJuego() const;
    // Offside marked as the ball is kicked: when he is the ball's designated receiver and stands
    // beyond the opponents' offside line, he is the player concerned, the free kick is taken where
    // he stands and the whistle comes 30 ticks later (unless the other side has the ball by then).
    // True when it marked.
    bool MarcarFueraDeJuego();
    // An opponent holding the ball who threatens the goal: within 5 m of its centre, or in the
    // penalty area with fewer than two of the defenders in his shooting cone.
    bool AmenazaRival() const;
    // In his own penalty area, not the designated receiver, the last touch not a team-mate's, and
    // the ball moving or in his area.
    bool AmenazaEnArea() const;
    // Ball contact of the player. The point lies strictly inside a goal's net box (the line itself
    // and the bar's height are outside): beyond the line by less than 1.9 m, between the posts' outer
    // faces (-3.7 to 3.8 m at the +x end, -3.85 to 3.7 at the -x end), below 2.28 m.
    bool DentroDePorteria(const C3DPoint& p) const;
    // How far the ball may stray from the place on his body where he carries it before it escapes
    // him: 2 m for a user-controlled player, else 1.3; a goalkeeper's dives and saves (kinds 16, 19,
    // 20) of a human-managed side by his handling (0.3 m below 40, 1.2 above 100, on the line
    // between), of a computer side 1.3 m.
    float RadioSujecion() const;
    // The same for a record of kind `tipo` (RadioSujecion reads his own kind).
    float RadioSujecionTipo(int tipo) const;
    // Takes a loose ball: none that was just struck (block ticks) unless he is a goalkeeper or the
    // restart taker, none held by another or on a forced course, and only while his figure's record
    // has a contact window. A rival's pass so cut out is reported to the commentary four times in
    // ten when he takes it at his record's last frame. The mark of a first-time pass he is shaping
    // survives (and with it the ball's receiver); else both go. He becomes the holder: the plan 0
    // after a team-mate's touch, else 2; his ball ticks from 0; in the user's 3D match the team's
    // roles dealt again; no lofted ball planned. The one who touched it last is credited with a
    // pass received or a ball lost. True when he holds it afterwards.
    bool TomarBalon();
    // The same, with `ultimo` as the ball's last toucher (the one before his own meeting of it).
    bool TomarBalonDe(CJugadorSim* ultimo);
    // Keeps the ball he holds attached to him until frame `hasta` of what he plays (his tackle's
    // frames, else his figure's record), and makes his the last touch.
    void MantenerBalon(int hasta);
    // The ball he holds stopped where it is (nothing when it is not his).
    void BloquearBalon();
    // The ball sent off with the velocity and curl; with `soltar` he then lets it go.
    void LanzarBalon(const C3DPoint& velocidad, float curva, bool soltar);
    // The ball he holds put at the point (nothing when it is not his).
    void ColocarBalon(const C3DPoint& punto);
    // Lets the ball go when it is his; a goalkeeper first takes it out of his hands (only his own:
    // a ball in the other goalkeeper's hands stays there).
    void SoltarBalon();
    // The take of a ball met at his feet: a standing figure (kinds 5, 64) is given its stand with
    // the ball at once and steered 2 m ahead, another record than a gait is turned into one at its
    // pace; a figure whose record had no window takes it in the record so put.
    void TomarBalonAlPie(CJugadorSim* ultimo);
    // Ticks he needs to meet a point moving by `v` a tick from `p` (t = 0..99, while it stays on the
    // pitch and comes nearer after his own next step): the first tick he reaches it in time, at a
    // sprint when it lies within 45 degrees of his body's heading (m_fRumboCuerpo), else at a run;
    // a standing player takes the nearest point. The meeting point is written back into `p` when
    // found; else the ticks the last point looked at would need.
    int TiempoInterceptacion(C3DPoint& p, const C3DPoint& v) const;

    // Fills the values, the energy and its rates from the match entry.
    void CargarValores(const CJugadorControl& e, const SContextoValores& c);
    // The energy of a player who comes on `ticksPeriodo` into the period.
    static float EnergiaInicial(float energiaMax, const SContextoValores& c);
    // Gait for a wanted speed (metres per tick), stored and returned.
    int ElegirMarcha(float v);
    // One tick of gait speed and energy; the ground speed goes to m_fVelocidad.
    void GastarEnergia();
    // The per-tick counters (open play only).
    void ContarTiempos();
    // The match's ticks per half (at least 1), or a whole half's 18000 without a match.
    static int TicksMitad(const CSimulador* s);
    // How near the rival goal a player meeting the ball strikes it first time, by the match's ticks
    // a half: 24 m at the default length, times (ticks / 7,200) to the power 0.15 (21.6 m at 4
    // minutes, 25.5 m at 12, 27.5 m at 20).
    static float AlcanceTiroPrimera(int ticksMitad);
    // His touch of a rival's shot: a save (the side's count and his own) when the ball's way, as it
    // came to him, went into his goal; a shot going wide that he gathers is no save.
    void ContarParada(bool entraba);
    // He takes a ball another player touched last: that player's pass reached a team-mate, or he
    // lost the ball to an opponent (counted for outfield takers only).
    void ContarToqueRecibido(CJugadorSim* anterior);
    // Takes back what ContarToqueRecibido counted, for a take the ball escaped from at once.
    void DescontarToqueRecibido(CJugadorSim* anterior);
    // Hands the counters and the energy to the entry; `arrastre` gets {id, last-player ticks, ticks
    // played} and the counters keep their remainders.
    void GuardarEnFicha(CJugadorControl& e, int32_t arrastre[3]);
    // Keeps him and his nearest team-mate and opponent from standing inside each other (not while
    // his figure plays a wall's jump, kind 43). Pushed off a rival goalkeeper, who is not moved,
    // he lets go of the ball he holds in his record's contact frames (without a figure, of any ball
    // he holds).
    void SepararJugadores();
    // Keeps an outfield player beyond a goal line from running through the goal at that end: when
    // his step of this tick (his velocity along his body heading, from 1 m up) crosses its nets he
    // is put back by a step and a half and stands, his target where he stands within the pitch.
    void RespetarPorterias();

    // ---- pitch geometry, from his side and the period ----
    bool AtacaHaciaMasX() const;
    float EnSentidoAtaque(float v) const { return AtacaHaciaMasX() ? v : -v; }
    C3DPoint GirarSegunAtaque(const C3DPoint& p) const;
    float AnguloSegunAtaque(float a) const;
    bool EnAreaPequena(const C3DPoint& p) const;
    bool JuntoAlAreaPenalti(const C3DPoint& p) const;
    bool EnAreaPropia(const C3DPoint& p) const;
    // The point lies in the band 14 to 24.5 m out from his own goal line, |y| < 26.16 (and he is
    // not in his own penalty area himself): a free kick from there is one in front of his area.
    bool EnZonaFrontalPropia(const C3DPoint& p) const;
    // The point lies in a penalty area (a goal area) on the far side from his own goal line.
    bool EnAreaRival(const C3DPoint& p) const;
    // EnAreaPropia(p) || EnAreaRival(p): the penalty-area test made once for both.
    bool EnAreaPropiaORival(const C3DPoint& p) const;
    bool EnAreaPequenaRival(const C3DPoint& p) const;
    // The zone of a point brought into the pitch box first.
    int ZonaDePunto(const C3DPoint& p) const;
    // His position, seen as if his side attacked towards +x (the zone tables' frame), lies in the
    // zone with its margin; never in no zone.
    bool EnZona(int zona) const;
    // A cheap ground distance to a point: with a = |dx| and b = |dy|, a + b - min(a, b) / 2.
    float DistanciaAproximada(const C3DPoint& p) const;
    bool FueraDelCampoInterior(const C3DPoint& p) const;
    bool JuntoALaBanda() const { return FueraDelCampoInterior(Posicion()); }
    bool EsUltimoPoseedor() const;
    bool UltimoToqueRival() const;
    // He may strike the ball now: in open play with it in his contact frames (at his feet without
    // a figure); a goalkeeper only under the user and outside a goal area.
    bool PuedeGolpearAhora() const;
    // He is his team's designated player, the one it sends for the ball.
    bool EsJugadorDesignado() const;
    // Team moves: he takes part in his team's running move (`m_bEnJugada` and the move active).
    uint8_t m_bEnJugada = 0;
    bool EnJugadaEquipo() const;
    // One tick of his part in it: his action of the current step, carried out once. False when the
    // tick is left to his usual play (his action says so, or the move gives him no action or names
    // a receiver it does not have).
    bool PasoJugadaEquipo();
    // Opponents nearer their own goal line than he is to it (fewer than 2: an offside position).
    int RivalesMasAdelantados() const;
    bool EquipoGestionadoPorHumano() const;
    bool EquipoControlable() const;
    // Button n (0..7) of the input that controls him; false when nobody does.
    bool BotonControl(int n) const;

    // ---- the user's control in open play ----
    // Under the user's control: his team is the user's in a match played in 3D, he is one of its
    // controlled players and its inputs were not idle for the last 300 ticks.
    bool BajoControlUsuario() const;
    CJugadorSim* m_pSeleccionado = nullptr;  // the team-mate his facing picks for a pass
    int m_nCalidadSeleccion = 0;             // 0 free, 1 over 15 m away, 2 an opponent within 4 m of him
    float m_fAnguloSeleccion = 0.0f;         // heading from him to the selected team-mate
    uint8_t m_bDireccionPulsada = 0;         // a direction button is down
    uint8_t m_bCambioPendiente = 0;          // the pass button is held without the ball
    uint8_t m_bApuntandoDisparo = 0;         // the shot button is held: the shot is being aimed
    uint8_t m_bApuntandoAlto = 0;            // the lob button is held: the lofted pass is being aimed
    uint8_t m_bVaselina = 0;                 // the shot aim asks for a chip over the goalkeeper
    C3DPoint m_vObjetivoBalon;               // his strike target (zero: none)
    C3DPoint m_vObjetivoBalon2;              // where a ball he meets is played on to (zero: none)
    // The selection last sent to the peer of a networked match.
    CJugadorSim* m_pSeleccionEnviada = nullptr;
    int m_nCalidadEnviada = -1;
    // One open-play tick of a user-controlled player: his buttons make him run, pass, lob, shoot,
    // tackle or hand the control to a team-mate (the pass button held and released without the
    // ball); the shot and lob buttons aim the planned kick while held and kick when released.
    void ControlHumano();
    // The heading the direction buttons ask for, turned by the camera snapped to an eighth of a
    // turn (button 1 alone runs along the camera heading); -1 for none or opposite buttons.
    float DireccionMando();
    // The direction buttons' heading before the camera turn, -1 for none or opposite buttons.
    static float AnguloBotones(bool b0, bool b1, bool b2, bool b3);
    // A tick of the lofted pass's aim: 60 degrees without curl, 10.5 m along the aimed direction,
    // 0.5625 m further each tick a direction is held.
    void ApuntarBalonAlto();
    // A tick of the shot's aim: the held direction (from his run) moves curl, elevation and power;
    // the planned kick goes to the shot point scaled by the power, within 40 to 84 degrees.
    void ApuntarDisparo();
    // The on-screen marker of the opponents' goal for his side, while the ball has a holder: on the
    // screen line from the holder towards the goal, nine tenths of the way to where it leaves the
    // screen.
    void MarcadorPorteria();
    // The parameter at which the screen line from (x, y) along (dx, dy) leaves the unit screen
    // square (screen units, 0 to 1 from the top left); 10000 when it never does.
    static float SalidaCuadroPantalla(float x, float y, float dx, float dy);
    // The team-mate within 30 m whose direction lies nearest the heading (a nearer one takes over
    // within 9 degrees of the best); none.
    CJugadorSim* ReceptorEnDireccion(float rumbo) const;
    // The outfield team-mate among the five farthest whose direction lies nearest the heading;
    // himself when none.
    CJugadorSim* BuscarReceptoresLejanos(float rumbo) const;

    // ---- tackles ----
    uint8_t m_bDatoFichaB = 0;  // his entry was already booked when he came on: no card
    // Whether a point lies in his own half.
    bool EnCampoPropio(const C3DPoint& p) const;
    // How near the ball a tackle on `victima` must come at its contact frame: 1.3 m; a standing
    // tackle by a human-controlled player 1.2 m in his own half, 0.6 m in the other; on a
    // human-controlled carrier 1.6 m.
    float AlcanceEntrada(bool dePie, const CJugadorSim& victima) const;
    // Within reach, it wins the ball when his tackling beats the carrier's dribbling, else on an
    // even draw.
    bool EntradaGanada(float distancia, float alcance, const CJugadorSim& victima) const;
    // Whether a won tackle meets the carrier (a slide six times in ten, a goalkeeper always) and
    // whether he goes down (15 in 100; always at a goalkeeper's feet), else he stumbles.
    bool ContactoEntrada(bool dePie, bool& derribo) const;
    // Foul and card by the angle between his heading and the line from the carrier to him (the
    // limit widens with aggression) and by the contact; never a foul without contact.
    bool DecidirFalta(float angulo, bool contacto, bool& tarjeta) const;
    // A slide that took the man with the ball gone from its reach: always a foul, booked 300 times
    // in 1000 (where a card may be shown).
    bool DecidirFaltaTardia(bool& tarjeta) const;
    // Of the cards a foul is given, how many in 1000 stand in a match of this half's length: all
    // of them from the default length on, fewer in a shorter match (900 at 4 minutes).
    static int PorMilTarjetaPorDuracion(int ticksMitad);
    // Whether a card may be shown to him: not in a networked match, nor when he came on booked.
    bool PuedeSerAmonestado() const;
    // A foul of his on `victima`, the carrier, denied a clear chance: the man had got past him
    // within 25 m of this side's goal, going at it, and no outfield team-mate of his stood nearer
    // that goal.
    bool OcasionManifiesta(const CJugadorSim& victima) const;
    // His slide went in from behind the man's back without reaching the ball.
    bool EntradaPorDetras(const CJugadorSim& victima) const;
    // Whether his foul (`penalti`: given as a penalty) is a straight red: a clear chance denied
    // (half the time when his tackle reached the ball first, and then never inside the area), or a
    // slide through the man from behind one time in ten; never where no card may be shown.
    bool DecidirRoja(const CJugadorSim& victima, bool penalti) const;
    // How many times in 1000 a slide of his that did not win the ball takes `victima`'s legs: the
    // share of the man's ball-keeping his tackling falls short of, at least `minimo`.
    int PorMilAlHombre(const CJugadorSim& victima, int minimo) const;
    // The free-kick spot (the contact point inside the pitch), or his own penalty spot when it lies
    // in his own area or the carrier stood in a penalty area in his half.
    C3DPoint PuntoDeFalta(const C3DPoint& contacto, const CJugadorSim& victima, bool& penalti) const;

    // The tackle under way, played a frame a tick: its kind (12, 16 or 46 standing, 20 the slide;
    // 0 none), the frame now playing, the carrier it went in on and what it came to.
    int m_nTipoEntrada = 0;
    int m_nFrameEntrada = 0;
    CJugadorSim* m_pVictima = nullptr;
    uint8_t m_bEntrada = 0;        // a tackle is running
    uint8_t m_bContacto = 0;       // it knocked the carrier down or made him stumble
    uint8_t m_bFalta = 0;          // it was a foul
    uint8_t m_bEntradaGanada = 0;  // it reached the ball
    uint8_t m_bBalonRobado = 0;    // he came away with the ball
    float m_fRumboEntrada = 0.0f;  // a slide keeps the line it started on
    float m_fPasoEntrada = 0.0f;   // and its pace up to the contact frame, metres a tick
    // The frames of a tackle kind: its contact window (first and last contact frame) and its length.
    struct STiemposEntrada {
        int primerContacto = 0, ultimoContacto = 0, fotogramas = 0;
    };
    static STiemposEntrada TiemposEntrada(int tipo);
    // The match incidents of a clean tackle that came away with the ball: a steal, a tackle.
    static constexpr int kSucesoRobo = 19;
    static constexpr int kSucesoEntrada = 20;
    // Standing tackles can win the ball outright; the slide only knocks it on.
    static bool EntradaDePie(int tipo) { return tipo == 12 || tipo == 16 || tipo == 46; }
    // The kind-20 records from this one on are slides (they leave a mark); those before, standing.
    static constexpr int kPrimerDeslizamiento = 312;
    // Tackle attempts on an opponent carrier with the ball at his feet who may play it now: a
    // standing tackle (a goalkeeper dives at his feet) or a slide, started when the ball lies where
    // the tackle's contact window can meet it. `EntradaDirecta` reports whether it started,
    // `EntradaLateral` never does.
    bool EntradaDirecta();
    bool EntradaLateral();
    // Whether, against this carrier, he stays on his feet (a standing tackle, no slide): an outfield
    // player the computer plays, with the carrier nearer his goal than he is where the slide would
    // meet him (as he runs on, at the slide's first contact frame), and neither he, the carrier nor
    // the ball in his own penalty area or within 3 m of it.
    // The side's aggression setting moves that away from his area (see VaAlSuelo).
    bool SeQuedaDePie(const CJugadorSim& poseedor) const;
    // Whether an outfield player the computer plays goes to ground when a slide would reach the
    // holder, by his side's aggression setting (0 soft, 1 the default, 2 hard), whether the holder
    // has got past him (is nearer his goal than he is), whether he, the holder or the ball is in or
    // within 3 m of his own area, and whether he stands in the holder's path (EnCaminoDe).
    static bool VaAlSuelo(int ajuste, bool batido, bool juntoArea, bool enCamino);
    // Whether he stands ahead of the holder, within 70 degrees of the way the holder is going.
    bool EnCaminoDe(const CJugadorSim& poseedor) const;
    // The foul decision's angle limit in degrees: 25 + 0.15 a point of his aggression, 12 more for a
    // side set to play hard (`ajuste` 2).
    static float LimiteFalta(int agresividad, int ajuste);
    // His side's aggression setting as his values were read (SContextoValores): 0, 2, else 1.
    int AjusteAgresividad() const;
    int m_nAjusteEquipo = 1;
    // The computer player's open-play decision without the ball: the side's designated player (or
    // the ball's receiver) sent after a loose ball (action 28, 150 ticks) while fewer of the side
    // chase it than three near its own goal line, else one (none but the receiver, a team-mate),
    // then his action's tick.
    void DecisionComputadora();
    // Going for the ball in flight, each tick of the decisions that chase it (a loose ball's chase,
    // the goalkeeper's runs for it, a team move's wait for a pass, the user's man it is played to).
    // Nothing unless it is in flight (BalonEnVuelo). A low ball (its flight's highest point at most
    // kAlturaBalonAlto) by a goal line or beyond a touchline he first tries to meet with a record
    // that plays it towards the centre spot (RecepcionAlCentro); a ball its holder shapes to pass is
    // taken to go where the pass is aimed; then the ball's receiver receives it high or low, any
    // other player intercepts it high or receives it low (RamaBuscarBalon).
    virtual void BuscarBalon();
    // A low ball: along the ground to where its path passes nearest him, at the pace that has him
    // there as it is (a run at least, slower when it reaches the point after him), facing it when it
    // is slow and at his feet.
    void RecibirRaso();
    // A high ball: towards where it was played (near the point, high balls at a quick run), facing
    // it near the halfway line; a rival striking it he shadows 2 m off towards the goal of the side
    // that did not touch it last.
    void RecibirAlto();
    // A high ball not his to receive: a rival striking it he goes straight at; else as RecibirAlto.
    void InterceptarAlto();
    // What BuscarBalon does with a ball: nothing (no flight), the try for the centre spot, then one
    // of the three runs.
    enum { kBuscarNada = 0, kBuscarAlCentro = 1, kBuscarRaso = 2, kBuscarAlto = 4, kBuscarInterceptar = 8 };
    static int RamaBuscarBalon(bool enVuelo, const C3DPoint& balon, float altura, bool receptor);
    static constexpr float kAlturaBalonAlto = 1.0f;
    // In flight for BuscarBalon: the ball's own flag (CBalon::m_bBalonEnVuelo), never in a
    // goalkeeper's hands.
    static bool BalonEnVuelo(const CBalon& b);
    // The strike kinds of the catalogue: a pass or kick (11), a volley (13), a header (15).
    static bool EsTipoGolpeo(int tipo) { return tipo == 11 || tipo == 13 || tipo == 15; }
    bool GolpeandoBalon() const { return EsTipoGolpeo(m_nTipoAnimacion) || m_nFramePase > 0 || m_bRemateSujeto; }
    // Where the strike he readies on the ball he holds is aimed: his pass from the feet under way,
    // or a first-time pass or shot his record holds it for, aimed at a point; false for any other
    // (a clearance, a header timed to a kick) and when he does not hold it.
    bool ObjetivoGolpeEnPreparacion(C3DPoint& objetivo) const;
    // A strike target left unset.
    static bool EsPuntoCero(const C3DPoint& p) { return p.x == 0.0f && p.y == 0.0f && p.z == 0.0f; }
    // The run of RecibirRaso, and of RecibirAlto for a ball that stays low enough to meet on its path:
    // to the point of the ball's path nearest him (CBalon::TickMasCercano, the ball itself once it
    // is past that point) at its distance over the ticks to it plus one, a run at least
    // (RapidezPasoBalon); RecibirRaso's run slows to 0.7 of it when the ball reaches the point after him.
    void IrAlPasoBalon(float rampa, int marcha, bool frenar);
    static float RapidezPasoBalon(float distancia, int tick, bool balonMasLejos, bool frenar);
    static constexpr float kFrenoPasoBalon = 0.7f;
    // The rival who holds the ball in a strike record (kinds 11, 13, 15: his figure's, else his own
    // record's), none otherwise.
    const CJugadorSim* RivalGolpeando() const;
    // Beside a rival striking the ball: his figure's header timed to that kick (a kind-15 record
    // whose first contact frame comes with the rival's, its contact point nearest where the rival's
    // record has the ball the frame after), else he stands facing the rival. The header meets the
    // ball as it leaves the rival's foot and clears it (kPrimeraCabeceo). A header already playing
    // is left to its record.
    void CabecearGolpeoRival(const CJugadorSim& rival);
    bool CabeceoFigura(const CJugadorSim& rival);
    void FrenteARival(const CJugadorSim& rival);
    static constexpr float kAlturaBalonMuyAlto = 2.0f;  // above it a high ball is met where it was played
    static constexpr float kMirarAltoMitad = 15.0f;     // facing a high ball within this of the halfway line
    static constexpr int kTipoGiroBalon = 5;           // standing: a high ball turns him to face it
    static constexpr float kCercaGolpeoRival = 1.0f;    // at the feet of a rival striking the ball
    static constexpr float kSombraGolpeoRival = 2.0f;   // how far off such a rival he shadows him
    // A high ball played to him where he goes facing it (his gait flag 1): his run to T, and from
    // within kFrenteEnT of it his steps facing the ball at T's pace, held while within
    // kSueltaFrenteEnT of this kick's T.
    void IrATFrenteAlBalon(const C3DPoint& t);
    // Whether he faces the ball at T this tick, `distancia` from it, for the kick `lanzamiento`
    // (the ball's count of kicks sent): from kFrenteEnT in, until he is beyond kSueltaFrenteEnT or
    // the ball is sent again.
    bool FrenteEnT(float distancia, int lanzamiento);
    static constexpr float kFrenteEnT = 1.0f;
    static constexpr float kSueltaFrenteEnT = 3.0f;
    int m_nFrenteEnT = -1;  // the kick whose T he faces the ball at, -1 none
    // The side's outfield players chasing the loose ball (in action 28).
    int PerseguidoresEnviados() const;
    // Pressing a rival who holds the ball: within 3.5 m of the ball the slide is tried first; then he
    // runs to meet the point 2 m ahead of the holder towards the goal the holder attacks (the sideways
    // offset 0.5 m shorter), moving on with the holder's pace.
    void EncimarPoseedor();
    // Runs to meet a point moving at a velocity (`PuntoAlPaso`), at a quick run.
    void SalirAlPaso(const C3DPoint& meta, const C3DPoint& velocidad);
    // Where he can first be with a point moving at a velocity (metres a tick), else the point itself.
    C3DPoint PuntoAlPaso(const C3DPoint& meta, const C3DPoint& velocidad) const;
    // The point pressing aims at: 2 m on from the holder towards the goal he attacks, the sideways
    // offset 0.5 m shorter, at his height.
    static C3DPoint PuntoDelantePoseedor(const CJugadorSim& poseedor);
    // A player's velocity taken as his speed along the way to his target (along his heading there).
    static C3DPoint VelocidadHaciaSuDestino(const CJugadorSim& jugador);
    // Whether a man of the side without the ball keeping his shape turns his back on the ball to run
    // to his place: only for a ball high in the air (its arc over 2 m), 20 m off or more, that comes
    // down nearer his own goal than he stands (over his head). Any other ball he watches as he goes,
    // a high one dropping in front of him above all: it is the one he may have to meet.
    bool DeEspaldasAlBalon();
    // Whether he is one of those of his side who press the rival holding the ball: the two outfield
    // players of his side nearest the ball, ones the computer plays.
    bool PresionaAlPoseedor() const;
    // A presser's run at the rival holding the ball: from afar he meets him (`EncimarPoseedor`);
    // within 6 m of him he goes straight for the ball at a sprint, sliding in once it is within
    // 3.5 m of him.
    void PresionarPoseedor();
    // Starts a tackle of that kind (the first frame plays at the next step).
    bool IniciarEntrada(int tipo);
    // An outfield player who moves as his figure goes in through the search of the kind (20: the
    // kind-20 search; 12, a standing tackle: the kind-12 search on the carried ball): facing the
    // ball, or turned up to 100 degrees either way, the first record whose contact point meets the
    // ball's predicted place at its first contact frame + 1. His figure plays it and carries him;
    // the tackle's frames are the record's (PasoEntrada). False when no record meets the ball.
    bool IniciarEntradaFigura(int tipo);
    int m_nRegistroEntradaFigura = -1;  // the tackle record his figure plays, -1 none
    // Whether the record his figure plays may be broken off at its frame now (true without a
    // figure or a record): the record and the last one queued behind it may be interrupted and,
    // by its kind, a standing tackle or reception (12) inside its contact window from its first
    // contact frame + 2 with its ball point at most 0.12 m up; a slide (20) or a save that sends
    // the ball away (19) after its last contact frame; a dive (16) outside its window, past its
    // first contact frame + 13, with the top of the figure 0.7 m up or more; kinds 11, 41 and 42
    // from their last contact frame + 4; never kind 14.
    bool RegistroInterrumpible() const;
    // The same for the tackle record his figure plays: false once his figure plays another (or
    // one that does not load).
    bool RegistroEntradaInterrumpible() const;
    // One frame of the tackle: the carrier at the first frame, the reach, the ball, the contact and
    // the foul one frame after the first contact frame, the ball let go or knocked on one frame
    // before the last, and the end of the record.
    void PasoEntrada();
    // The shot's record: he sets himself and strikes at its contact frame; until then a tackle can
    // still reach the ball at his feet. The frame now playing, 0 none.
    static constexpr int kTipoTiro = 13;
    static constexpr int kFrameContactoTiro = 9;
    int m_nFrameTiro = 0;
    // The frame his shot meets the ball at, set as he shapes to shoot: with a figure, that of the
    // kind-13 record of his pace (its last contact frame less 4, as the kick step strikes); else
    // kFrameContactoTiro.
    int m_nContactoTiro = kFrameContactoTiro;
    int FrameContactoTiro() const;
    // The frame a kick of kind `tipo` meets the ball at: with a figure, that of the record of his
    // pace (or the nearest slower, else the fastest) of that kind, its last contact frame less 4 as
    // the kick step strikes; without one, or without such a record, `sinFigura`.
    int FrameContactoRegistro(int tipo, int sinFigura) const;
    void PasoTiro();
    // He falls and stays down a while: the ball he had goes loose where it is, and he does nothing
    // until he is up.
    static constexpr int kTipoCaida = 21;
    // Restart kinds: the free-kick taker's strike under way (his run-up, the last ticks of his wait
    // at the ball), the wall's jump, the goalkeeper's stance behind a wall.
    static constexpr int kTipoGolpeoSaque = 41;
    static constexpr int kTipoSaltoBarrera = 43;
    static constexpr int kTipoGuardiaPortero = 35;
    static constexpr int kTicksCarreraSaque = 20;  // the run-up
    static constexpr int kTicksSaltoBarrera = 6;   // the wall jumps this long before the ball leaves
    static constexpr int kTicksEnElSuelo = 45;
    // Knocked down to stay down (hurt): once his fall is over he lies on the ground (kind 27) until
    // play stops, and the simulator knows him as its player on the ground (EnSuelo).
    static constexpr int kTipoEnSuelo = 27;
    uint8_t m_bQuedarseEnSuelo = 0;
    uint8_t m_bMarcaEnSuelo = 0;  // his match entry's player-down mark
    void Derribar(bool quedarse = false);
    // He lies on the ground: the simulator notes him as its player on the ground, his entry is
    // marked and the player-down flag raised (once, at the first tick he lies there).
    void EnSuelo();
    // Up again when play stops: the simulator's player on the ground forgotten if it is he.
    void Levantarse();
    // Knocked down hurt: falling to stay down, or lying on the ground.
    bool HeridoEnElSuelo() const
    {
        return (m_nTipoAnimacion == kTipoCaida && m_bQuedarseEnSuelo) || m_nTipoAnimacion == kTipoEnSuelo;
    }
    // The contact frame's step (reach, ball won, contact, foul and its report to the stoppages).
    void ContactoDeEntrada();
    // A tackle's contact with the man: down (derribo) or a stumble.
    void TomarAlHombre(CJugadorSim& victima, bool derribo);
    // One frame before the last contact frame: the standing tackler puts the ball he won down and
    // goes after it; a slide knocks a loose ball at its foot on.
    void SoltarTrasEntrada(CFiguraJugador* figura);
    void TerminarEntrada();

    // ---- strikes ----
    // The catalogue's record groups the goalkeeper's saves and kicks are told by: the block
    // records, the two groups of them the commentary names apart, the catches, and the dives from
    // the feet; then the slides that may meet a ball lying on the grass.
    static constexpr bool AnimacionEnBloque164(int n) { return n >= 164 && n <= 180; }
    static constexpr bool AnimacionEnGrupo172(int n) { return (n >= 172 && n <= 174) || (n >= 178 && n <= 180); }
    static constexpr bool AnimacionEnGrupo185(int n) { return n >= 185 && n <= 188; }
    static constexpr bool AnimacionEnGrupo164(int n) { return n == 164 || (n >= 181 && n <= 184); }
    static constexpr bool AnimacionEnGrupo312(int n) { return n >= 312 && n <= 325; }
    // The fastest a computer player's kick leaves (metres a tick): 150 km/h below 30 m from the
    // target, 140 from 30, 120 from 40, 100 from 50 m and for the goalkeeper's block records.
    static float TopeVelocidadGolpe(float distancia, int registro);
    static C3DPoint LimitarGolpe(const C3DPoint& v, float distancia, int registro);
    // His kick's velocity `v` towards `objetivo`, capped as above by his own distance to it (3D,
    // from where he stands) and the record he plays (his figure's), in open play or at a penalty
    // and only when the user does not steer him; else as it is.
    C3DPoint TopeGolpe(const C3DPoint& v, const C3DPoint& objetivo) const;
    // The kick the ball's aim was worked out for (`CBalon::ChutarA`) leaves his foot: launched with
    // `curva` at that velocity capped as above, the strike's bookkeeping done (`TrasGolpeo`), and
    // he waits a moment before he may play the ball again. Struck from a goalkeeper's block record
    // (164 to 180), the block is recorded where he stands (the commentary's point of slot 10).
    // `sonido` is the strength of the sound his kick's class makes as it leaves (0 none, 1 soft, 2
    // hard); -1 leaves it to the sound's refresh, which judges a kick by its speed.
    void LanzarGolpe(float curva, int sonido = -1);
    // The sound of a kick of his class, raised at his feet as it leaves (none for -1 or 0); the
    // refresh then leaves that kick alone.
    void SonarGolpe(int sonido);
    // The elevation (radians from the vertical) of a pass from the feet to a point `distancia`
    // away: lofted (60 degrees) only when asked to be high, else low and skimming (80 degrees)
    // from 3 m on, along the ground (85) nearer, however far. A ball of 30 m or more is lofted by
    // its long-ball plan instead.
    static float ElevacionPase(float distancia, bool alto);
    // A kick to a team-mate struck between 80 and 89 degrees (both included) leaves at 0.8 of the
    // speed that would bring it down on the point; every other kick at its full speed.
    static float FactorVelocidadPase(bool conReceptor, float elevacion);
    // The error of a kick planned at a distance: 0.1 m up to 7 m, rising to 4 m at 50 m.
    static float ErrorGolpe(float distancia);
    // An outfield player's planned kick moved by his accuracy: at 100 it only rises by a fifth of
    // the error; at 0 the target drifts up to twice the error either way (the same along and
    // across), rises up to 0.4 of it, and the elevation moves up to a degree.
    void FallarGolpe(C3DPoint& objetivo, float& elevacion, float distancia) const;
    // The power shot's aim: the middle of the rivals' goal 1.5 m high, -3 to 3 m across.
    C3DPoint ObjetivoDisparoFuerte() const;
    // Whether his shot is a power shot, marked as he shoots: within 20 m of their goal with an
    // accuracy of 80 or more, one time in ten; a mark already made holds.
    bool MarcarDisparoFuerte();

    // The strike's class: what a kick is, by the match state and the striker's situation, for a
    // ball with a team-mate to take it (classes 11 to 16) or without one (1 to 7); 17 is any other
    // kick, which keeps the elevation it had.
    struct SSituacionGolpe {
        uint32_t estado = 0;         // the match state
        int registro = -1;           // the record his figure plays
        int tipoRegistro = -1;       // and its kind
        bool paraEl = false;         // he is the ball's receiver himself
        bool juntoArea = false;      // he stands beside a penalty area
        bool balonAlto = false;      // the kick is to go in the air
        bool tipoDisparo = false;    // the shot-style mark of his decision
        bool balonEnSuelo = false;   // the ball lies exactly on the ground
    };
    static int ClaseGolpeoConReceptor(const SSituacionGolpe& s);
    static int ClaseGolpeoSinReceptor(const SSituacionGolpe& s);
    // His class for a kick without a receiver in situation `s`: class 7, the shot style his
    // decision marked, spends the mark.
    int ClaseSinReceptor(const SSituacionGolpe& s);
    // His situation now (the state, his figure's record, where he stands, the ball).
    SSituacionGolpe SituacionGolpe(bool balonAlto, bool paraEl) const;
    // The class of the restart kick he takes now, with a team-mate to meet it or without: asked as
    // it is aimed and again as it leaves.
    int ClaseSaque() const;
    // What a class means: its elevation in degrees (0 keeps the kick's own), a random part added to
    // it (Random() % azar), another elevation for a target nearer than 3 m (0: the same), its curl
    // and the strength of the kick's sound (0 none, 1 soft, 2 hard).
    enum ECurvaGolpe { kSinCurva, kCurvaCorner, kCurvaLado, kCurvaLejana10, kCurvaLejana15 };
    struct SClaseGolpeo {
        int grados;
        int azar;
        int gradosCerca;
        ECurvaGolpe curva;
        int sonido;
    };
    static constexpr int kNumClasesGolpeo = 18;
    static const SClaseGolpeo& ClaseGolpeo(int clase);
    // The elevation (radians) and curl a class gives a kick from `desde` (the striker) to
    // `objetivo`; `elevacion` is the kick's own, kept by class 17. Draws on Random() as the class asks.
    struct SGolpeDeClase {
        float elevacion = 0.0f;
        float curva = 0.0f;
        int sonido = 0;
    };
    static SGolpeDeClase GolpeDeClase(int clase, const C3DPoint& desde, const C3DPoint& objetivo, float elevacion);
    // The curl of a kick not planned beforehand stays only on the records that strike the ball
    // round: kinds 10, 11, 13 and 41.
    static constexpr bool CurvaEnTipo(int tipo) { return tipo == 10 || tipo == 11 || tipo == 13 || tipo == 41; }
    int TipoRegistroFigura() const;
    // The kick report's style by the record he strikes with: 5 for the block records 172..174 and
    // 178..180, 2 for the other block records (164..180), 3 for the catches (185..188), 6 for
    // 181..184, else 1.
    static int EstiloInformeGolpe(int registro);
    // A kick of classes 3 to 7 (no receiver) aimed on or beyond a goal line: struck from one of the
    // goalkeeper's records of those groups it leaves at 84 degrees, from a block record into the
    // ground (its target 10 m down).
    static bool ClaseConInforme(int clase) { return clase >= 3 && clase <= 7; }
    bool GolpeAMeta(int clase, const C3DPoint& objetivo) const;
    void AjustarGolpeAMeta(int clase, C3DPoint& objetivo, float& elevacion) const;
    // The kick report of such a kick, raised as it leaves ((side + 1, player id, style)); any
    // classed kick is then left alone by the sound's refresh, which reports only the others.
    void InformarGolpe(int clase, const C3DPoint& objetivo);

    // How far from him a search for a strike looks for the ball `ticks` ahead: 0.5 m up to 5 ticks,
    // 7 m from 60, straight between.
    static float AlcanceBusqueda(int ticks);
    // The distance over which a player helping the side in possession (action 43) slows to his
    // point, by his position code: 25 m for codes 2 and 3, 30 m for 4 to 6, 15 m for 7 and 8, else 6 m.
    static float RampaApoyo(int demarcacion);

    // Back on his spot.
    void Reiniciar();
    C3DPoint Posicion() const { return C3DPoint(m_fX, m_fY, m_fZ); }
    void PonerPosicion(const C3DPoint& p);
    // Where the ball lies at his feet (over his head in his hands while he waits to take a throw-in).
    C3DPoint PuntoContacto() const;
    // Where the ball he holds goes this tick, `balon` being where it lies now. In open play, the
    // ball at his feet (not in a tackle, not in the hands or over his head) and the frame his figure
    // poses within its record's contact frames: where the record has it at its next frame (the
    // frame he is about to step to); for a dribbling run (kinds 1 to 3) that place moved aside by
    // 1.2 x s x w x r to the right of his heading, with v his speed a tick (0.01 when still),
    // s = 1.3 + sin(0.3926991 v), w = e^(-5 / v) and r his reach (a few millimetres at a sprint); for
    // a strike of kind 11 halfway from where it lies to that place; for kinds 19 and 20 and for the
    // restart taker where the record has it at the frame posed now. Anywhere else PuntoContacto.
    C3DPoint PuntoBalonLlevado(const C3DPoint& balon);
    // Where the ball he holds will be n ticks on (n > 0) as his record carries it: in open play, the
    // ball at his feet and his last touch, the frame his figure poses within its record's contact
    // frames, the record's ball point at the frame his figure reaches in n ticks at its pace now,
    // at the ball's height now. False (p untouched) anywhere else, and when the record ends before
    // that frame: the ball is then foreseen at his feet, moved by his figure's step (CBalon).
    bool BalonPrevistoSegunRegistro(int n, C3DPoint& p);
    // The throw-in taker holds the ball over his head from his placement until he throws it: the
    // ball goes with his hands (his figure plays the hold record; without one, the ball stands
    // kAlturaBalonEnAlto up, kDelanteBalonEnAlto ahead of him).
    uint8_t m_bBalonEnAlto = 0;
    // The throw-in taker holds the ball in his hands during the stoppage (carried, picked up):
    // it goes with his figure's hands while a record holding it plays, else at his hip, carried.
    uint8_t m_bBalonEnManos = 0;
    static constexpr float kAlturaBalonLlevado = 1.0f;
    void TomarBalonEnManos();
    // The throw's own record (kind 45) under way: the ball leaves his hands at its release frame.
    static constexpr int kGolpeSaqueBanda = 45;  // m_nGolpeFigura of a throw-in to come
    static constexpr int kGolpeSaque = 42;       // of a kick-off, corner, free kick or goal kick to come
    // A kick-off, corner, free kick or goal kick taker with a figure takes his kick through his
    // record: at a kick-off the standing pass record for the kick's target, at a corner record 223
    // or 224 (223 when the spot's x and y agree in sign), 201 or 202 for a free kick and for an
    // outfield goal-kick taker, 233 or 234 for the goalkeeper (his other foot's side); the ball
    // leaves from where it lies at the record's kick step, as planned. False without a figure or that record (his
    // figure untouched): then it is kicked at once.
    bool IniciarSaqueFigura(uint32_t estado, bool humano);
    uint8_t m_bSaqueHumano = 0;  // the kick to come is a human taker's
    uint8_t m_bAlineadoSaque = 0;  // the free kick's taker stands where his record meets the ball
    // Where the restart's kick is aimed: the planned kick's target, else 10 m along the kick
    // worked out.
    C3DPoint ObjetivoSaque() const;
    // The free kick's taker with a figure, each tick before his kick: when the kick's way from the
    // spot is more than kAlineacionTiroLibre off his heading, he is turned to it and placed so that
    // his free-kick record (201 or 202, by his other foot) meets the ball on the spot at its first
    // contact frame. True when he was placed.
    bool AlinearTiroLibre();
    static constexpr float kAlineacionTiroLibre = 0.001f;
    // Ticks until the restart's ball leaves his foot: through his kick record, the frames to its
    // kick step; else his wait.
    int TicksParaGolpeSaque() const;
    // The penalty kick struck by his record (the quick strike of kind 41) at its kick frame, at
    // m_vObjetivoBalon from 83 degrees off the vertical; false without a figure to play it.
    static constexpr int kGolpePenalti = 41;     // m_nGolpeFigura of a penalty kick to come
    static constexpr float kElevacionPenalti = 83.0f;
    bool IniciarPenaltiFigura();
    void GolpearPenalti();
    // His stronger foot is his left (from his club's record; right when there is none).
    bool PieIzquierdo() const;
    bool IniciarSaqueBandaFigura();
    // The throw-in released: from where the ball is (his hands), the planned kick.
    void LanzarSaqueBanda();
    // The restart's planned kick played from where the ball is: the pass, its offside judgement
    // and open play; a human taker of a corner, free kick or goal kick hands the input back.
    void LanzarSaque(bool humano);
    static constexpr int kRegistroBalonEnAlto = 221;  // holding the ball over the head (looping)
    static constexpr float kAlturaBalonEnAlto = 2.25f;
    static constexpr float kDelanteBalonEnAlto = 0.15f;
    C3DPoint PuntoBalonEnAlto() const;
    // Takes the ball in his hands over his head at the throw-in's spot `p` (facing `rumbo`).
    void TomarBalonEnAlto(const C3DPoint& p, float rumbo);
    // Lets the held ball go for the throw (it leaves from his hands); nothing when he holds none.
    void SoltarBalonEnAlto();

    CSimulador* Simulador() const;
    bool EsPortero() const { return m_nIndice == 0; }
    // Whether he stands on the pitch as a body others (and the action camera) must reckon with.
    // He counts as active for the match camera, which frames the active objects: in open play the
    // holder, the user's player and the designated receiver of a loose ball; at a kick-off whoever
    // moved this tick; at any restart its taker; in any state the stoppage's offender and the
    // scorer; otherwise a man held by a dive, a fall or a save he plays (kinds 16 to 19 and 42).
    bool EsObstaculoActivo() const;
    // The centre of the goal line his team attacks / defends this period: made where it is asked
    // (many times a tick), since a point a call returns is put together in memory and read back.
    [[gnu::always_inline]] C3DPoint PorteriaRival() const { return C3DPoint(XPorteriaRival(), 0.0f, 0.0f); }
    [[gnu::always_inline]] C3DPoint PropiaPorteria() const { return C3DPoint(-XPorteriaRival(), 0.0f, 0.0f); }
    // The x of the goal line he attacks: EnSentidoAtaque(MitadLargoCampo()), asked in one call.
    float XPorteriaRival() const;
    // Half the pitch's length: the simulator's, 52.5 m without one.
    float MitadLargoCampo() const;
    C3DPoint PuntoPenaltiRival() const;
    C3DPoint PropioPuntoPenalti() const;
    CJugadorSim* CompaneroMasCercano(const C3DPoint& p) const;
    // The outfield team-mate nearest `p` who is onside and faces within 90 degrees of their goal.
    CJugadorSim* CompaneroDeCara(const C3DPoint& p) const;
    // A cross: its target, elevation (radians), curl and whether it is lofted over the defence.
    struct SCentro {
        C3DPoint objetivo;
        float elevacion = 0.0f;
        float curva = 0.0f;
        bool elevado = false;
    };
    // The cross from out wide: to the team-mate facing their goal nearest the middle of their penalty
    // spot and goal line, when he is within 20 m of that line; aimed by his crossing skill between the
    // line and him, half a metre up. Over 16 m away lofted with curl (straighter and half as far from
    // inside the area); nearer, along the ground ahead of the receiver's run. None without a receiver.
    CJugadorSim* PlanCentro(SCentro& c) const;
    // The holder out wide near their goal line crosses when a team-mate is there to meet it.
    bool Centrar();
    // The holder in a shooting position (the aim, the rival goal line's centre, in m_vDestino): from
    // anywhere within 55 m and more than 10 m out when their goalkeeper is over 15 m off his goal;
    // always within 7 m; never from 25 m; between, pressed (a rival within 4 m) more than 10 m out,
    // or within 15 m and more than 5 m out.
    bool PosicionDeTiro();
    // The holder's tick: his action run (a holder's action when he has none), then the dribble he chose.
    void PasoPoseedor();
    // Action 29: shoot from a shooting position, else the dribbling plan.
    void DecidirPoseedor();
    // The dribbling plan: the deep clearance or a run on goal, the crossing zone, a pass, then the
    // plan's step by its value (the next value kept in m_nJugadaPrevista).
    void PlanPoseedor();
    // The plan's step for a plan value, against the nearest opponent `o` at `d` metres in direction
    // class `a`; returns the next plan value.
    int PasoPlan(int plan, CJugadorSim& o, float d, int a);
    // The pass of the dribbling plan: a receiver chosen and checked, action 34. True when prepared.
    bool ElegirPase();
    // Whether a pass to `r` may be played: onside, within 140 degrees of his heading, a free lane by
    // r's zone and nobody on the line to the pass point (worked out into m_vPuntoPase).
    bool PaseAceptable(CJugadorSim& r);
    // Near his own goal: the long ball towards their goal through the team-mate nearest it (true,
    // action 40), or a dribble (false).
    bool DespejeProfundo();
    // Through on goal: a run at it (action 35) unless he is close to their line but wide of the goal.
    bool DecidirDisparo();
    // Round the nearest opponent `o`: off at 70 degrees to his heading (action 33), or to the
    // touchline when `o` is behind him or their goalkeeper.
    void Esquivar(const CJugadorSim& o);
    // Out wide near their line, beating the opponent `o` who blocks his way along it: a goalkeeper
    // going down (kind 20) is run past towards the goal centre; one standing his ground (record 3)
    // within 1.5 m, nearer the middle and deeper than him, is waited out with the ball held where
    // he stands (the planned kick dropped, action 28). False when it does not take over: plan 5,
    // himself in a kind-14 record or without the ball.
    bool RegatearPortero(const CJugadorSim& o);
    // The lead point of a ball to `r` by his own zone (the right-hand zones read as the left-hand
    // ones, `m_bZonaEspejo` set): a human passer leads r by 7 m towards their goal centre; zone 3 a
    // third of the way in x towards their goal line (0.3 of it); zones 6 and 7 with the ball high
    // (its flight above 1 m) 0.3 of the way from him to their goal centre; zone 8 halfway to r's
    // point 20 m ahead; zone 9 towards their goal centre by 0.7 of r's distance to it at 5 m, down
    // to 0.3 at 20 m; elsewhere r's position. On the ground.
    C3DPoint PuntoAdelantado(const CJugadorSim& r) const;
    mutable uint8_t m_bZonaEspejo = 0;  // his zone was read as its left-hand mirror
    // A dribble towards a point, at a run and at a faster run.
    void Conducir(const C3DPoint& p);
    void ConducirRapido(const C3DPoint& p);
    // The point 20 m ahead along his attack, and that point moved out to his touchline.
    C3DPoint PuntoAdelante() const;
    C3DPoint PuntoBanda() const;
    // The outfield team-mate in their half, onside, with the largest |x| x |y|.
    CJugadorSim* CompaneroMasAbierto() const;
    // The team-mate nearest `p` (3D) other than the goalkeeper and anyone offside; none beyond 1000 m.
    CJugadorSim* CompaneroLibreMasCercano(const C3DPoint& p) const;
    // The team-mate a ball met first time goes to, by his zone (the right-hand zones read as the
    // left-hand ones): out wide in their quarter the nearest; in his own half's middle, a high ball
    // of theirs, the one nearest 0.3 of the way to their goal; towards their end, the one nearest his
    // touchline point when level with him (within 5 m); at their end, off the middle and more than
    // 5 m from their line, the one nearest their penalty spot. None elsewhere.
    CJugadorSim* BuscarCompaneroPrimera() const;
    // The flight of a ball played to a point: how far a long ball reaches by his passing skill
    // (0.3623 x skill + 9.13 m, 20 to 45), and the plan of a ball to `v`.
    static float AlcanceBalonLargo(int cualidad10);
    struct SBalonLargo {
        C3DPoint objetivo;
        float elevacion = 0.0f;  // radians; 0 with no planned kick
        float curva = 0.0f;
        bool planeado = false;   // a planned kick (target, elevation, curl)
        CJugadorSim* receptor = nullptr;  // a cross's team-mate (the ball's designated receiver)
    };
    enum { kBalonVuelta = 0, kBalonAdelantado = 1, kBalonElevado = 2, kBalonCentro = 3 };
    // Away from their goal line (20 m or more) or near the middle (|y| <= 7): a point 140 degrees or
    // more off his run becomes a touch 5 m along it (82 degrees); under 30 m the point is led by
    // the designated receiver's pace times the reach along his heading, no planned kick; from 30 m
    // lofted at 70 degrees with a curl of up to 0.15 signed by his side of the pitch and of the
    // centre line. Else a cross towards the middle of their penalty spot and goal line: to the
    // team-mate facing their goal nearest it, halfway from him to the line at 0.5 m (else to their
    // penalty spot), from inside their area at 84 degrees and 0.7 of the way, else at 65 degrees
    // with a curl of 0.06 to 0.15 signed by his sides of the pitch and whether he faces the point.
    int PlanearBalonLargo(const C3DPoint& v, const CJugadorSim* designado, SBalonLargo& plan) const;
    // A pass to `r` (lofted six times in ten to a receiver within 20 m of their goal).
    void PasarA(CJugadorSim& r, bool elevado);
    // ---- playing the ball ----
    CJugadorSim* m_pDestinatario = nullptr;  // the team-mate he passes to next
    uint8_t m_bBalonAlto = 0;                // the next ball to a goalkeeper goes in the air
    uint8_t m_bDisparoFuerte = 0;            // his shot is a power shot (spent with his next kick)
    uint8_t m_bTipoDisparo = 0;              // his shot's style: his next kick to nobody in play is class 7
    // A pass to `r` by a holder: to a goalkeeper in the air when `alto`; then the receiver
    // confirmed and the ball played. False when he does not hold the ball or nothing was played.
    bool PasarAJugador(CJugadorSim& r, bool alto);
    // With the ball at his feet and free to act (or as the restart taker), in open play or a
    // restart other than a penalty: his chosen team-mate, or one found afresh (the nearest to a
    // corner's or free kick's planned target; a cross from wide of their area in their half; the
    // ordinary search), else himself (a goalkeeper the team-mate nearest the centre spot); the ball's
    // team-mate receiver takes over; the pass point worked out and the ball played to it.
    bool ElegirReceptorYPasar();
    // Plays the ball to a point by the match state; in open play led, lofted or crossed by the
    // long-ball plan: from his feet he shapes to play it and the ball leaves at the pass record's
    // contact frame (`PasoPase`), a loose ball met first time leaves at once. At a kick-off,
    // throw-in, corner, free kick or goal kick the taker aims his planned kick (`JugarSaqueAPunto`);
    // never at a penalty. True when a strike was started.
    bool JugarBalonAPunto(const C3DPoint& p);
    // The kick-off pass back, played from his feet or first time as the tap reaches him; false (the
    // pass spent) with no team-mate to play it to.
    bool PaseSaqueInicial();
    // The restart taker's kick aimed at a point by the restart's technique: with a team-mate named
    // to meet it, a kick-off at 80 degrees from the vertical (85 within 3 m), a throw-in at 60, a
    // corner at 70 curling in, a free kick or goal kick at 60 with a little curl; with nobody, a
    // corner or free kick at 65 to 70 degrees, a throw-in at 82 (85 within 3 m), a goal kick at 50,
    // a kick-off as planned. A throw-in keeps its planned target; the goal kick lets the ball go
    // from the hands. The power is his kicking skill. Only the taker; true when aimed.
    bool JugarSaqueAPunto(const C3DPoint& p);
    // The pass from his feet under way: the frame now playing (0 none) and the kick it ends in.
    // Until the contact frame the ball stays at his feet, where a tackle can still take it; the
    // pass is counted, its offside judged and both sides react when the ball leaves.
    static constexpr int kTipoPase = 11;
    struct SPaseEnCurso {
        C3DPoint objetivo;
        float elevacion = 0.0f;
        float curva = 0.0f;
        CJugadorSim* receptor = nullptr;
        bool centro = false;
        bool planeado = false;  // a lofted ball or cross planned beforehand, its curl its own
        int sonido = -1;        // the strength of its class's sound
    };
    int m_nFramePase = 0;
    int m_nContactoPase = 0;
    SPaseEnCurso m_PaseEnCurso;
    // The pass record's contact frame by his pace: the seventh frame standing or walking, the eighth
    // jogging or running, the ninth at a sprint. A player with a figure plays the pass record of his
    // pace instead and the ball leaves at its contact frame (FrameContactoRegistro).
    static int FrameContactoPase(float velocidad);
    // One frame of the pass under way; at the contact frame the ball leaves.
    void PasoPase();
    void GolpearPase(const SPaseEnCurso& pase);
    // Whether the ball is where he can play it now: at his feet, or loose within reach below head
    // height (not in anyone's hands); and he is free to: not down, not tackling, not waiting.
    bool PuedeJugarBalon() const;
    // The crossing receiver: team-mates within 35 degrees of his heading (across the pitch for a
    // human-controlled player), kept per cone of 7, 14, 21, 28 and 35 degrees by how near each
    // stands to the point 10 m along it; the widest cone whose kept man is within 11, 22, 33 or 44 m
    // of that point in turn, else the narrowest non-empty cone, else himself.
    CJugadorSim* ReceptorCentro() const;
    // The ordinary receiver search: at a kick-off the nearest team-mate, otherwise the search along
    // his heading; himself when none.
    CJugadorSim* ReceptorReanudacion() const;
    // Where his nearest opponent stands, as seen along his attack: 0 ahead (within 30 degrees), 1
    // and 2 ahead to the right and left, 3 behind (150 degrees or more), 4 and 5 to the side.
    int ClaseDireccionRival() const;
    // In the rivals' half with at most one of their outfield players deeper than he is.
    bool SoloAnteRival() const;
    // His room towards the goal, 0 to 5 (0 outside open play).
    int Peligro() const;
    // Reports to the commentary: a voice shout of `tipo` (the match sound's kinds) about him, in his
    // own voice, or about his side, in its team's (keys -1 and -2). Only a voice the commentary
    // speaks is reported, and the callers draw only for one: whose voice it is is a fact of the
    // match (his nationality, his club's country), so that the match plays the same with the sound
    // on or off. The shout goes through CSimulador::ReproducirSonido, which refuses a voice of his
    // already queued or playing.
    bool VozEnComentario() const;
    bool VozEquipoEnComentario() const;
    void InformarComentario(int tipo) const;
    void InformarComentarioEquipo(int tipo) const;
    // The commentary of a man supporting or defending without the ball (action 24), about the
    // holder (none: nothing but the draws): a holder more than 50 m from the goal he attacks with a
    // rival within 5 m while this man is within 30 m of the ball (kind 22, AleatorioEntre(0, 999)
    // <= 7), else one with no rival within 10 m while this man is over 40 m from it (kind 21,
    // Random() % 1000 <= 7, drawn when kind 22 is not given).
    void ComentarioApoyo(const CJugadorSim* poseedor);
    // The commentary of the holder's decision about his side (kinds 4, 5 and 6), after the danger
    // report (kind 3), which leaves it out on the decision that gives it.
    void ComentarioPoseedor();
    // The spread of a computer holder's shot either side of its base direction (radians) by the
    // difficulty level (0 to 3, else none) and his finishing.
    static float DispersionTiro(int nivel, int remate);
    // A computer holder's aim: beyond 35 m of his own goal, towards the goal two thirds of the way to
    // the post further from their goalkeeper, spread by `nivel`, 1.5 m high give or take the ball's
    // highest point (1 to 2 m without a spread, the played 3D match's; on the goal's centre line at
    // height 0 within 5 m); nearer his own goal a clearance 30 m away from it.
    C3DPoint PuntoDeTiro(int nivel) const;
    // His shot's point at this match's level (the played 3D match has no spread).
    C3DPoint PuntoDeTiroPartido() const;
    // How many times further a shot's point at their goal line is carried, by his pace (metres a
    // tick): 2.5 up to a walk, 3.5 up to a jog, 3 up to a run, 3.5 beyond.
    static float FactorAlargueTiro(float velocidad);
    // The goalkeeper's short kick or throw: the team-mate 10 to 30 m away within 90 degrees of his
    // heading whom the opponents leave the widest angle and most room (5 x degrees + 2 x metres).
    CJugadorSim* ReceptorSaquePortero() const;
    // The goalkeeper's long kick: six tenths of the way from his goal to theirs.
    C3DPoint PuntoPatadaPortero() const;
    // The goalkeeper's long kick out of his hands towards that point at 60 degrees, the team-mate
    // nearest it the ball's receiver; both sides react to the ball in the air.
    void PatadaPortero();
    // The goalkeeper's throw or short kick out of his hands. A computer goalkeeper plays it to the
    // team-mate `ReceptorSaquePortero` chooses when he is at most 20 m away, else kicks long. A
    // user's goalkeeper aims 25 m (`largo`) or 15 m along his heading, 3 degrees either way at
    // random, to the team-mate within 30 degrees of his heading nearest that point (the short one
    // only within 20 m of it), else at the point; lofted (60 degrees) beyond 20 m, else along the
    // ground (85). Both sides react.
    void SaquePortero(bool largo);
    // The goalkeeper's open-play tick (unless the user controls him with the ball at his feet): a
    // slot of the user's control he occupies goes to the outfield player nearest the ball; free to
    // act, his action runs; then, with the ball strictly inside his own half's box, nearer than
    // kAlcanceReaccionPortero, not held by his side and, when another holds it, the situation
    // urgent, he reacts by his movement mode: 5 to the kick's target just after a restart; 12 (a
    // ball played to him) nothing (the receiver's control attempt is never the goalkeeper's: his
    // take plays the ball); 15 (not his to handle) his strike target cleared and, where the ball's
    // way passes within kGolpeoPortero of him (or anywhere when it is played to him), a kind-11
    // record of his figure aimed at that point (GolpeoGuardaPortero; none meeting it, the ball
    // comes on to his feet for his take); 20 the dive at the carrier's feet; any other the save of
    // a ball within reach. Returns the mode whose reaction ran, or kSinReaccion.
    int DecisionEnJuegoPortero();
    // Mode 15's strike: a kind-11 record of his figure (its search for a ball in flight, aimed at
    // `t`, the point where the ball's way passes nearest him) meets the ball; false when none
    // reaches it, he plays a record already or the ball is not his to meet (FiguraParaEstirada).
    bool GolpeoGuardaPortero(const C3DPoint& t);
    // Its kick at the record's contact frame, as any strike without a class of its own: towards
    // the record's target (so that the ball comes to rest where it was met, at his feet for his
    // action with it), at 80 degrees with 0.8 of the speed when the ball was played to him, else
    // at 65 to 70 degrees with a curl of 0.0015 a metre; kept from everybody for 15 ticks.
    void GolpearGuardaPortero(const CFiguraJugador& f);
    static constexpr int kTipoGolpeoGuarda = 11;
    static constexpr int kBloqueoGolpeoGuarda = 15;
    // One tick of open play (match state 0): he looks at the ball (PuntoMirada), then the
    // goalkeeper's step (the user's goalkeeper's buttons instead while the ball is in his contact
    // frames at his feet), the user's player's buttons, or the computer's outfield decision (his
    // holder's play with the ball, his action without it); where neither of the last two moved
    // him, his gait and energy go by his figure's record's pace.
    void DecisionEnJuego();
    // Where he looks in open play: at the ball; with it in his contact frames at the man it is
    // meant for, 2 m over him. False with it there and meant for nobody (he looks at nothing new).
    bool PuntoMirada(C3DPoint& punto);
    static constexpr float kAlturaMiradaReceptor = 2.0f;
    static constexpr int kSinReaccion = -1;
    static constexpr float kAlcanceReaccionPortero = 40.0f;
    static constexpr float kUrgenciaPortero = 25.0f;
    static constexpr float kGolpeoPortero = 6.0f;
    // Free to act now: no pass, shot or penalty dive under way, not down on the ground, and the
    // record his figure plays may be broken off at its frame (RegistroInterrumpible; the
    // goalkeeper's dives, parries and low saves too, which the catalogue never lets be broken off:
    // they hold him to their end); in a tackle, only where his figure plays its record
    // (RegistroEntradaInterrumpible): a tackle on the frame counters holds him to its end.
    // Inline: asked several times a tick for every player; the record's test is out of line.
    bool PuedeActuar() const
    {
        if (m_nFramePase != 0 || m_nFrameTiro != 0 || m_bEstiradaPenalti || m_nTipoAnimacion == kTipoCaida ||
            m_nTipoAnimacion == kTipoEnSuelo)
            return false;
        if (m_nTipoEntrada != 0)
            return m_nRegistroEntradaFigura >= 0 && RegistroEntradaInterrumpible();
        return !m_Figura.m_p || RegistroInterrumpible();
    }
    // Strictly inside the box of his own half: x between his goal line and the halfway line, y
    // within the touchlines, z from -1 to 1000.
    bool EnCajaCampoPropio(const C3DPoint& p) const;
    // Urgent for the goalkeeper: the ball within kUrgenciaPortero, or its holder about to strike
    // (GolpeoALaVista).
    bool SituacionUrgente(float distancia) const;
    // His strike is coming, as his figure's record shows it: a record of kind 13 or 15, of kind 11
    // with its strike target not yet set, or a strike pending; without a figure, a shot or a pass
    // under way.
    bool GolpeoALaVista() const;
    // His position the given ticks ahead at his current speed and heading.
    C3DPoint PosicionExtrapolada(int ticks) const;
    // The lane to a team-mate: false when the team-mate lies more than 15 m further from the rival
    // goal line than he does, an opponent stands within the free space of him, or an opponent nearer
    // than him stands within the half-angle of the lane (0.5 rad near the rival goal).
    bool PaseSeguro(const CJugadorSim& receptor, float mitadAngulo, float espacio) const;
    // Where a pass to `r` goes, with its lead class: 20 into the space beyond the opponents' offside
    // line (10 m on and 5 m across) when he plays near it in the middle; 10 on 7 m towards their goal
    // line for a receiver out wide near it (zones 2 and 18); else 0 and the point ahead of the
    // receiver. Kept 5 m inside the lines.
    int CalcularPuntoPase(const CJugadorSim& r, C3DPoint& punto) const;
    // The space ahead of a receiver that he reaches before any opponent: the point, how far ahead of
    // him it lies (0: at his feet) and the distance from it to the opponent nearest it.
    struct SHuecoPase {
        C3DPoint punto;
        float adelanto = 0.0f;
        float libre = 0.0f;
        bool hallado = false;
    };
    // Ahead of `r` along the attack by twice his ground speed in metres a tick x 10, at least 6 m;
    // `largo`: the point lies over 35 m from the passer; `hueco`: walking back from that point
    // towards him a metre a step, the first point whose nearest opponent is at least as far from it
    // as it is from him.
    C3DPoint PuntoAlHueco(const CJugadorSim& r, bool* largo, SHuecoPase* hueco = nullptr) const;
    // Where the holder plays a pass to `r`: into the space ahead that `r` reaches first (at least
    // 3 m on) when `r` is running on towards their goal, beyond their line or on towards their goal
    // line when he is nearer it than every opponent, else 2 m ahead of him; never where an opponent
    // can cut the line (`limite`).
    C3DPoint PuntoDePase(const CJugadorSim& r, float limite) const;
    // `r` runs (0.1 m a tick or more) with at least half of his speed towards their goal.
    bool CorreHaciaPorteriaRival(const CJugadorSim& r) const;
    static constexpr float kAdelantoMinimoPase = 3.0f;
    static constexpr float kCarreraMinimaPase = 0.1f;
    // The lane's half-angle (radians) and the free space (metres) by the receiver's zone.
    static float MitadAnguloPase(int zona);
    static float EspacioPase(int zona);
    // Whether an opponent (a team-mate) 15 ticks ahead stands nearer than the limit to where he will
    // be and within 0.5 m of the line towards the target.
    bool LineaCortadaRival(float limite, const C3DPoint& objetivo) const;
    bool LineaCortadaPropia(float limite, const C3DPoint& objetivo) const;
    // Where he can meet the loose ball soonest running at the given speed (metres a tick): the first
    // predicted point below head height he can reach by then, else the last before it leaves the
    // pitch, kept within the lines.
    C3DPoint PuntoDeEncuentro(float rapidez, int arranque = 0) const;
    CJugadorSim* BuscarReceptores(float angulo) const;
    bool EsEjecutor() const;
    bool ControladoPorHumano() const { return IndiceControlHumano() >= 0; }
    // The k-th input whose side is his, k his place in the team's controlled list; -1 none.
    int IndiceMando() const;
    int m_nMando = -1;               // the input device that controls him, -1 none
    // His place in the team's list of human-controlled players (the last when listed twice), -1.
    int IndiceControlHumano() const;
    int JugadoresEnBarrera(float x, float y, float z) const;
    // The ball at his feet: every player's action runs out and his becomes 29 (a goalkeeper's 14
    // with the ball in his hands, else 13).
    void TomarPosesion();
    // The ball lost: 1 for the goalkeeper, none for the others.
    void PerderPosesion();
    // The goalkeeper with the ball at his feet (action 13; none there, `contacto` false: action 5):
    // the user's keeper picks it up on button 6 when threatened in his area, runs it out on 5,
    // passes it out on 4, else keeps his action; the computer's picks it up in his area with a
    // rival within 10 m unless his side is the user's or the ball was played to him, else passes it
    // out from his area or runs it out (150 ticks) beyond it.
    void BalonAlPiePortero(bool contacto);
    static constexpr int kBotonRecoger = 1, kBotonSacarCorriendo = 2, kBotonPasarFuera = 4;
    static constexpr float kRivalRecogerPortero = 10.0f;
    // That choice as an action (13 for none), from the buttons held (the k-bits above).
    static int AccionBalonAlPiePortero(bool humano, int botones, bool amenaza, bool gestionHumana, bool receptor,
                                       bool enArea, float rival);
    // With the way to `p` `angulo` or more off his heading he runs round to it (at a run, facing
    // the ball by `modo`) and answers true; else false, nothing done.
    bool GirarConElBalon(const C3DPoint& p, float angulo, int modo);
    // On his run out with the ball (action 22), the goalkeeper is at the touchline: within 3 m of it.
    bool CercaDeBandaSalidaPortero() const;
    // The goalkeeper takes the ball into his hands (his restart from the hands follows): his own
    // record for it, the ball his, held.
    void BalonEnManosPortero();
    // He picks up the ball at his feet (action 21): his figure bends for it (a kind-58 record).
    void RecogerBalonPortero();
    // His figure plays his pick-up of the ball at his feet (action 21).
    bool RecogidaEnCurso() const;
    // ---- placement for the restarts ----
    float m_fPorteriaPropiaX = 0.0f;      // x of his own goal line this period
    C3DPoint m_vPosicionBase;             // his place in the shape, and the one while his side attacks
    C3DPoint m_vPosicionBase2;
    C3DPoint m_vPuntoColocacion;          // where he stands for the restart
    C3DPoint m_vPuntoDesmarque;           // where he runs when the set piece is taken
    C3DPoint m_vObjetivoBalonParado;      // a defender's place at a set piece
    uint8_t m_bEnBarrera = 0;             // stands in the wall or closes a short corner
    CJugadorSim* m_pMarcaReanudacion = nullptr;  // the attacker he marks at a set piece
    C3DPoint m_vPuntoParada;              // where he walks during a stoppage
    C3DPoint m_vApartadoSaque;            // his step clear of another at a goal kick, from his place
    C3DPoint m_vPuntoSaqueCentro;         // his place at a kick-off
    uint8_t m_bDesmarqueFalta = 0;        // one of the forwards sent into the box
    uint8_t m_bSacaJunto = 0;             // stands beside the kick-off taker
    int m_nPasoParada = 0;                // step of his stoppage sequence
    uint8_t m_bParadaA = 0;               // takes part in the stoppage sequence
    uint8_t m_bParadaB = 0;               // and his part is done
    // The two places in the shape for the current period: the spot turned by the attack direction,
    // the second one further up (a goalkeeper's both on his goal line's centre).
    void CalcularPosicionesBase();
    // Whether he is one who goes forward at a free kick or a corner (no goalkeeper nor defender).
    bool SubeABalonParado() const { return m_nGrupo >= 2; }
    // His place for the match state (the restart taker over the ball, the others by their points).
    void ColocarSegunEstado(uint32_t estado);
    // Put so that the ball at his feet lies on `p`, facing `rumbo`.
    void PonerAlBalon(const C3DPoint& p, float rumbo);
    // Placement for a match state, then the action that starts play.
    void ResetPosition(uint32_t estado);
    // The placement itself: the centre spot for some states, the working state cleared, his
    // place for the state.
    void ColocarParaEstado(uint32_t estado);
    // His tick during a stoppage (states 1 to 9) and, not taking it, during a restart.
    void MaquinaParadas();
    void EsperarReanudacion();
    // Not taking a kick-off or a corner: he stands as he is until the ball is played, his motion
    // target where he stands and his figure's queue dropped for its standing record.
    void EsperarSaqueInicial();
    // Standing still: no speed, no gait.
    void QuedarseQuieto();
    // An outfield player at a goal kick, in its stoppage and while it is taken: to his place in the
    // shape for his side's current tactic, the side taking it halfway between its two places
    // (m_vPuntoParada), at up to a runner's pace slowing over kRampaSaquePuerta; there, within
    // kLlegadaSaquePuerta, he stands facing the ball. At the goalkeeper's restart from his hands
    // he stands facing the ball where he is, a team-mate of the keeper beyond the rivals' line
    // first jogging back onside.
    void ColocarParaSaquePuerta();
    static constexpr float kLlegadaSaquePuerta = 1.0f;
    static constexpr float kRampaSaquePuerta = 6.0f;
    // Standing, he faces the ball: turning on the spot when it lies over 45 degrees off his
    // heading, else his body put straight at it; nothing while a record with a pace plays.
    void EncararBalon();
    // The others at a free kick: the defending goalkeeper sets himself behind a wall, the wall jumps
    // as the ball is struck, the taker's runners set off with his run-up, everybody else stands.
    void EsperarFalta();
    // The end of a period: he lets the ball go, walks off to the tunnel (a winner of a decided tie
    // or a player far off at a jog, a loser now and then too, the others at a walk) and, there,
    // leaves the pitch: put on the centre spot and hidden until the next period's placement.
    void ParadaFinPeriodo();
    // The opening of the match: hidden in the tunnel until the opening flight has shown most of
    // the stadium (not in the fast mode), out to the centre spot, into the line-up on the halfway
    // line (side 0 at -x, 1 m apart by his index) facing +y, presented as the pan passes him, at
    // his kick-off place once it is over; the kick-off taker ends the sequence 150 ticks later.
    void ParadaInicio();
    // His point in the line-up of the walk-out.
    C3DPoint PuntoFilaInicio() const;
    // His kick-off place (not the taker's): his base point in his own half, kept 9.5 m from the
    // restart spot and at least a metre off the halfway line.
    C3DPoint PuntoSaqueCentroPropio() const;
    int m_nTicksInicio = 0;
    // The walk-out's records: how many frames his walk starts on (so that the walkers are out of
    // step), the record he plays by number in the line-up (a standing wait, kind 64) and at his
    // kick-off place (kind 63, one time in two) with its frame (-1: none, his gait shows).
    int m_nFaseSalida = 0;
    int m_nRegistroSalida = -1;
    int m_nFrameSalida = 0;
    int RegistroSalida(int& frame) const
    {
        frame = m_nFrameSalida;
        return m_nRegistroSalida;
    }
    // A record of a kind by the random rule (one of the kind's records, drawn), -1 without one.
    static int RegistroAlAzarDeTipo(int tipo);
    // The pace of his walk off: after the first half or while the tie is undecided a jog when he
    // is 25 m or more from the tunnel on either axis, else a walk; after a later period a jog for
    // the side that goes through, a jog or a walk by a draw for the other.
    float RitmoSalida() const;
    float m_fRitmoSalida = 0.0f;
    // A foul or penalty: without an offender the sequence ends at once; the offender stands
    // facing the referee; the others within 4 m of him on both axes step away to 6 m, then stand
    // facing the referee.
    void ParadaFalta();
    // An offside: each player walks back to his place, the offside player's side to its
    // attacking place.
    void ParadaFueraJuego();
    // A goal: the scorer celebrates (away from the goal first) and then ends the stoppage 90 ticks
    // after his celebration; team-mates near him join him, others celebrate where they are or
    // stand; the conceding side protests, despairs or stands, its goalkeeper reacts. An own goal's
    // scorer despairs. A goal by a side three or more behind the tie's winner is not celebrated.
    void ParadaGol();
    // Plays a stoppage gesture of a kind (37 celebrating, 38 protesting, 39 despairing, 71 the
    // beaten goalkeeper) from its start; its length in ticks.
    void IniciarGesto(int tipo);
    static int FramesGesto(int tipo);
    // One tick of the stoppage gesture playing: at its last he stands again. False when none was
    // playing.
    bool AvanzarGesto();
    // The offender's part in a foul's stoppage: he faces the referee; shown a card he reacts to it,
    // and sent off he walks towards the tunnel.
    void ParadaFaltaInfractor(float haciaArbitro);
    // Sent off at the foul whose stoppage this is: he is off the match but still walking off.
    bool SaleExpulsado() const;
    // The throw-in or corner taker's sequence: from some way off he walks to the ball, turns to
    // the pitch and ends the stoppage.
    void IrABuscarBalon(bool corner);
    // The throw-in taker's start: 10 to 15 m in from the line of the spot, up to 15 m along it
    // either way (three draws: how far along, which way, how far in).
    void SalirHaciaSaqueBanda(const C3DPoint& spot);
    // The throw-in taker's stoppage: from 10 to 15 m off he goes to where the ball went out, half
    // the time carrying it (out of sight, his), else to pick it up where it lies; facing the pitch
    // he takes it in his hands (the carried ball with a kind-68 record, the one on the ground
    // with the pick-up record 212, his hands taking it at the record's first contact frame), gets
    // it ready with a kind-67 record and ends the stoppage.
    void ParadaSaqueBanda();
    static constexpr int kPasoLlevarBalon = 6;   // his step while he carries it
    static constexpr int kPasoRecogerBalon = 5;  // his step while he walks to it on the ground
    static constexpr int kRegistroRecoger = 212;
    // The corner taker at the ball: he picks it up (212), puts it down in the corner (218 or 219,
    // 220 for a left-footed taker) and steps back from it (kind 70); then the sequence is over.
    static constexpr int kPasoRecogerCorner = 20, kPasoColocarCorner = 21, kPasoApartarseCorner = 22,
                         kPasoListoCorner = 23;
    void PasoCornerEjecutor();
    void SoltarBalonEnCorner();
    // Without a figure the records' lengths in ticks.
    static constexpr int kFramesRecoger = 19;
    static constexpr int kFramesPreparar = 24;
    // The record the stoppage has him play (the number asked, -1 none), played by his figure
    // (m_nRegistroParadaFigura until the figure has gone past it) or counted down without one.
    int m_nRegistroParada = -1;
    int m_nRegistroParadaFigura = -1;
    int m_nFramesParada = 0;
    int m_nFramesParadaTotal = 0;
    void JugarRegistroParada(int registro, int tipo, int frames);
    bool RegistroParadaTerminado() const;
    // The record's frame he has reached (ticks gone by without a figure), and its first contact frame.
    int FrameRegistroParada() const;
    int PrimerContactoParada() const;
    // His hands take the ball at the record's first contact frame, and at its end at the latest;
    // whether the record has ended.
    bool ManosAlBalonParada();
    // One tick of the least behaviour.
    void Mover();
    // The ball contact step after his decision, for every outfield player a computer plays, not
    // only his side's chaser: in open play a loose ball (nobody's, not in the hands, not blocked,
    // inside the pitch) that comes within 0.7 m of him at most 0.5 m high he takes at his feet
    // (TomarBalonSuelto), a pass cut out by whoever stands in its way. Not while he is down, tackling, shaping a pass or
    // waiting after his own kick. True when he played it.
    bool ContactoBalon();
    // After it, when he did not play the ball: the ball against his body. The box of his figure's
    // pose (its bones' bounding box, the two corners through his mesh; a box thinner than
    // kGrosorCuerpo across y is widened by that much along y, away from the first corner, towards
    // +y when it has no extent at all) turns a loose ball that crosses it above kAlturaCuerpo (any
    // height for a sliding tackle, records 312 to 325, or a kind-43 record) back off it slowly.
    // Not for the ball's last player, its designated receiver, while his figure plays a record to
    // meet it, or within 4 m of the ball only. The goalkeeper meets it once more with his own box
    // (never widened, whoever played it last), unless he is kicking or throwing or a dive of his
    // plays; a goalkeeper threatened in his area meets it only so. A rival's shot so turned by the
    // goalkeeper is a save. On a hit he is its last player, every action runs out, it has no
    // designated receiver and both sides work out their relations again. True on a hit.
    bool ChoqueCuerpo(bool contacto);
    static constexpr float kGrosorCuerpo = 0.4f;
    static constexpr float kAlturaCuerpo = 0.8f;
    // The box widened as above, from the corners `a` (the second) and `b`.
    static void EnsancharCajaCuerpo(C3DPoint& a, const C3DPoint& b);
    static constexpr float kRadioContacto = 0.7f;
    static constexpr float kPiesContacto = 0.2f;  // a ball lying still this near his feet is his
    static constexpr float kAlturaContacto = 0.5f;
    // The bookkeeping once he has kicked the ball (every kick, in open play and at a restart): a
    // designated receiver counts a pass and is judged for offside (not straight from a throw-in, a
    // corner, a goal kick or a penalty, nor while an incident waits); a ball from wide of their area in their half that
    // comes down in or beside it more than 10 m away is a cross (incident 16, none from a corner;
    // the commentary told of it with its kind, ClaseCentro, a corner's too);
    // else a kick with no receiver by anyone but the restart taker is a long ball (incident 14)
    // from over 60 m off their goal, nearer it counted by his team as a kick without a receiver.
    // The restart taker of a free kick follows his kick (action 28 for 15 ticks); a restart ends
    // in open play (a penalty waits for its outcome) and the planned kick is spent. Returns the
    // ball's far-kick flag: he stood over 30 m from the goal line he attacks.
    bool TrasGolpeo();
    // What his figure shows besides his gait: the catalogue kind he plays (0 none) and its frame
    // (-1 when he keeps none): a shot (13) or a pass (11) from the feet at their frames, a tackle at
    // its frame, a stoppage gesture at its frame, a fall, lying hurt, the ball in the hands.
    void JugadaVisible(int& tipo, int& frame) const;
    // The cross's kind by where it comes down (y of the bounce) and where he kicked it from: 2 to
    // the middle (under 2 m off the centre line), 1 to his own side, 3 to the far side, 4 beyond it
    // (26 m or more out).
    static int ClaseCentro(float yBote, float yJugador);
    static constexpr int kSucesoBalonLargo = 14;
    static constexpr int kSucesoCentro = 16;
    // A computer player plays a ball his record brought to him: the pass's bookkeeping, then he
    // plays it on (met by a first-time strike's record, as that strike was chosen for:
    // kPrimeraTiro, ...; else as JugarAlLlegar says) or keeps it, taken as TomarBalonDe does.
    void JugarBalon(int eleccion = 0);
    // The pass's bookkeeping as a ball comes to him to be played: whom he would play it to first
    // time looked for (into `primera`), the pass it ends closed, he its last player; returns whoever
    // touched it last before him.
    CJugadorSim* LlegadaBalon(CJugadorSim*& primera);
    // A ball that has just come to him, played on where that is the play: the shot where he would be
    // within reach of their goal a second on, the clearance by his own goal with a rival close, the
    // cross from out wide, the first-time pass to `primera` (the team-mate looked for as it came),
    // the ball played on with a rival near; false when he is to keep it (room ahead, or nothing to
    // do with it). `suyo`: he already holds it (taken at his feet), the touch counted then.
    bool JugarAlLlegar(CJugadorSim* primera, CJugadorSim* anterior, bool suyo);
    // A loose ball met at his feet by his contact step: the pass's bookkeeping, then he takes it as
    // TomarBalonAlPie does. The goalkeeper is told it is his at once (TomarPosesion); an outfield
    // man makes his first decision with it in his next decision step (DecidirToma), and until then
    // the others' actions run on as they were.
    void TomarBalonSuelto();
    // His first decision with the ball he took at his feet in his last tick: played on where
    // JugarAlLlegar says (the kick-off tapped to him straight back), struck from his foot at once,
    // with the ball's receiver and his first-time mark as they were when it came; else he keeps
    // it, is told it is his (TomarPosesion) and plays on with it (PasoPoseedor).
    void DecidirToma();
    // What the take left for that decision: set by TomarBalonSuelto, read by the next Decidir alone
    // (m_bTomaAhora for its step), of no use once he has lost the ball. Were he not to reach the
    // decision (a team move that takes his tick, the user's input handed to him by the take) the
    // ball is told to him as his at the end of that step.
    uint8_t m_bTomaPorDecidir = 0;
    uint8_t m_bTomaAhora = 0;
    uint8_t m_bTomaMarca = 0;
    CJugadorSim* m_pTomaPrimera = nullptr;
    CJugadorSim* m_pTomaAnterior = nullptr;
    CJugadorSim* m_pTomaReceptor = nullptr;
    // A long ball into space at a point, played to nobody.
    void BalonLargo(const C3DPoint& objetivo, float elevacion);

private:
    // The user's player meets a loose ball: the pass's bookkeeping and the ball at his feet (an
    // offside receiver is whistled instead).
    void RecibirBalonMando();
    // The user's kick at the planned kick (the released lob or shot); `tiro` counts it as a shot.
    // `apuntado` is his strike target before the planned kick takes its place: his kick's class
    // reports it there, on or beyond a goal line.
    void GolpearPlaneado(bool tiro, CJugadorSim* receptor, const C3DPoint& apuntado);
    // The message 22 of a changed selection on the authoritative side of a networked match.
    void EnviarSeleccion();
    // The decision of the tick by match state and its run (PasoDecision); a take at his feet left
    // from his last tick is decided there (DecidirToma) or told to him at its end.
    void Decidir();
    void PasoDecision();
    // One tick's run towards a point at a wanted speed through his gait; `sinPrisa`: he eases off
    // near it. Faster than a jog an outfield player turns as the steering does, by a sixth of the
    // turn left a tick (straight onto it within 15 degrees), running on along his heading meanwhile.
    void CorrerHacia(const C3DPoint& p, float rapidez, bool sinPrisa = false);
    // A shot, a pass or a long ball from where the ball lies.
    void Golpear(bool tiro);
    // The ball from where it lies: a shot at their goal, a pass to a team-mate (lofted or not), a
    // long ball to a point.
    void Tirar();
    // A hurried clearance near his own goal: upfield, over the touchline or behind his goal line (a
    // ball at his feet leaves him with it).
    void Despejar();
    CJugadorSim* RivalCerca(float radio) const;
    bool LineaCortada(const CEquipoSim& equipo, float limite, const C3DPoint& objetivo) const;
    // The catch or the push of a ball within his reach as it comes at his goal: the reach given,
    // or (below 0) the one the time from the strike gives him.
    void AtajarAlAlcance(float alcanceFijo);
    // How far from him he reaches a struck ball, by the time it gives him since the strike.
    float AlcanceParada() const;
};

// Whether a point lies inside the pitch box of those half sizes and in either penalty area.
bool EnAreaPenalti(const C3DPoint& p, float mitadLargo, float mitadAncho);
// The angle of a ground vector.
float AnguloDesdeVector(float dx, float dy);
// An angle brought into [-pi, pi] (beyond 2 pi first reduced modulo 2 pi).
float NormalizarAnguloJugador(float a);
// A heading snapped to the nearest multiple of pi/4 (boundaries at the odd multiples of pi/8).
float RedondearAOctante(float a);
// The unsigned gap between two headings, within [0, pi].
float DiferenciaAngular(float a, float b);
// A heading drawn from the match generator, uniform in [centre - spread, centre + spread] in steps of
// 1/32000 of the span, brought into (-pi, pi].
float AnguloAleatorio(float centro, float amplitud);
// An integer from a to b inclusive from the match generator.
int AleatorioEntre(int a, int b);
