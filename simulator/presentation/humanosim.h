// CHumanoSim: the 3D human figure every player and official is built on. It plays the animation
// catalogue's records on its own copy of the shared skeleton: it queues records, advances the
// current one frame by frame, links it to the next, moves by the animation's own displacement,
// keeps its heading in step with the animation's turns, glides to a received state, tells where
// the ball sits against its body, records its state tick by tick for replays, and steers itself
// towards a point with the right gait and turn records.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/lienzo/3d/esqueleto.h"
#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/3d/objeto.h"
#include "simulator/animacionessim.h"

class CBalon;
class CGFX3DAnimacionPieza;
class CNXOutputStream;

// A figure's state: sent to the network peer, one entry of its replay track (92 bytes).
using CEstadoHumano = SEstadoEsqueleto;

// The state ring of a figure, the figure's replay track.
class CPistaHumano : public CAnillo<CEstadoHumano> {
public:
    // The newest entry: the one before the write index; slot 0 of an empty ring.
    CEstadoHumano& Ultima();
    // The entry before position p: p - 1, wrapping to the last slot; slot 0 of an empty ring.
    CEstadoHumano& AntesDe(int p);
};

// The ball's foreseen places a run of record searches asks for, each worked out once. A ball at a
// carrier's feet is foreseen through the carrier's record, frame by frame, at every ask; a free
// ball's prediction, once it reaches a tick, reads it as it was. Kept only while nothing moves
// the ball, its carrier or the prediction (a search of one figure turned to several headings about
// where he stands, the ball not his): a tick asked again then finds what the first ask found.
class CPrevistasBalon {
public:
    explicit CPrevistasBalon(CBalon& b) : m_Balon(b) {}
    CBalon& Balon() const { return m_Balon; }
    C3DPoint operator()(int n);

private:
    static constexpr int kTicks = 64;
    CBalon& m_Balon;
    uint64_t m_nHechos = 0;
    C3DPoint m_aPos[kTicks];
};

// A figure moves by its records' displacements and its steering: the moving object's velocity is
// not kept for it (nothing reads a figure's), so it stays zero.
class CHumanoSim : public CGFX3DMovingObject {
public:
    static constexpr float kRadioBalon = 0.12f;
    // A gliding figure keeps this many (record, frame) pairs at most.
    static constexpr int kMaxParesTransicion = 512;

    CHumanoSim(int bando, int puesto);
    ~CHumanoSim() override;
    CHumanoSim(const CHumanoSim&) = delete;
    CHumanoSim& operator=(const CHumanoSim&) = delete;

    // Binds the figure to the match's animation set: a copy of the shared skeleton started on
    // `registro` (the standing record), the mesh bound to it, the running factor and the
    // displacement scale computed. False when the set has no skeleton or the record no clip.
    bool Iniciar(CAnimacionesSim* set, int registro = 0);

    // ---- virtual operations (players and officials override them) --------------------------
    // One tick of motion by what the figure plays: the ball kept against the body of its owner,
    // then the step of the current record's kind (kicks at their contact frames, takes, saves,
    // falls and faces).
    void Move() override;
    virtual void PonerPosicion(const C3DPoint& p);
    virtual void PonerOrientacion(float angulo);
    // Builds the queue entry of a record and pushes it. False when the record has no clip (the
    // figure keeps what it plays).
    virtual bool EncolarAnimacion(int registro, float giro, uint8_t fundido, uint8_t mezcla, bool reiniciar);
    virtual bool EnVentanaContacto();
    virtual bool PoseeBalon() const { return false; }
    virtual bool BajoControlUsuario() const { return false; }
    // The figure turns straight onto its way however wide the turn (a player chasing a low ball;
    // officials never).
    virtual bool GiroDirectoEnPersecucion() const { return false; }
    virtual bool EnModoHardware() const { return true; }
    virtual bool EnModoHardwareOpcion() const { return true; }
    virtual int Altura() const { return 180; }
    virtual int Velocidad() const { return 70; }

    // The per-kind step's virtual operations, with the base behaviour of the officials.
    // Kicks the ball towards m_vGolpeo, in the contact window only.
    virtual void GolpearAhora();
    // Readies a strike at a target before the record that plays it is chosen or the kick is made;
    // the player's version may move the target. The base figure leaves it as it is.
    virtual void PrepararGolpeo(C3DPoint& objetivo) { (void)objetivo; }
    virtual void TrasGolpeo() {}
    // The face of anger.
    virtual void PasoParada();
    // Holds the ball (when it owns it) from frame `desde` to `hasta`; true at `hasta` in the window.
    virtual bool ContactoEnFotogramas(int desde, int hasta);
    virtual void PasoBalonEnManos() {}
    virtual void PasoEstirada();
    virtual void PasoSaqueManos();
    virtual void EnSuelo() {}

    // ---- motion by animation kind ------------------------------------------------------------
    void PasoBalonSujeto();
    void PasoPorTipo();
    // The owner lets the ball go on with its own velocity and no curl.
    void SoltarBalon();
    // A gesture of the kind on the face, frame 0; false when the kind has none.
    bool ElegirGesto(int tipo);
    // The face's draws (the gesture picked, the return to the neutral face) come from the figure's
    // own generator once it is seeded, never from the match's: a figure that only shows leaves the
    // match as it is.
    void SembrarCaras(uint32_t semilla)
    {
        m_nSemillaCaras = semilla;
        m_bCarasPropias = true;
    }
    // The face step of a kind played (the kind's gesture when another plays; kind 64 back to the
    // neutral face now and then); kinds without a face of their own leave it.
    void PasoCaraDeTipo(int tipo);
    // The gesture kind a kind's face step shows (0 anger, 1 pain, 2 joy, 4 shout), -1 for none.
    static int GestoDeTipo(int tipo);
    // One frame of the face's gesture; at its end the gesture gives way to its follow-up.
    void AvanzarGesto();
    // Requests of records by kind, number, flag or side; true when a record was queued.
    bool PonerReposo(bool a, bool b);
    bool PonerParado(bool a, bool b);
    bool PonerParadoConBalon(bool a, bool b);
    bool AnimarTipo55(bool segundo, bool a, bool b);
    bool AnimarTipo57();
    bool AnimarTipo64();
    bool AnimarTipo63();
    bool AnimarTipo67(bool a, bool b);
    bool AnimarTipo68(bool a);
    bool AnimarTipo69(bool a);
    bool AnimarTipo65();
    bool AnimarTipo66(bool a);
    bool AnimarTipo44(bool a);
    bool AnimarTipo48();
    bool AnimarTipo10(float x, float y, float z, bool a);
    int RegistroTipo10(float x, float y, float z, bool a);
    static int RegistroTipo42(bool a) { return a ? 234 : 233; }
    bool AnimarTipo42(float x, float y, float z, bool a);
    bool AnimarTipo41Rapido(float x, float y, float z, bool a);
    static int RegistroTipo41Rapido(bool a) { return a ? 194 : 193; }
    bool AnimarTipo41Medio(float x, float y, float z, bool a);
    bool AnimarTipo41(float x, float y, float z);
    bool AnimarTipo45(float x, float y, float z);
    bool AnimarTipo32(float x, float y, float z);
    bool AnimarTipo35(int direccion, bool a);
    bool AnimarTipo21();
    bool AnimarTipo22();
    bool Derribar(bool quedarse);
    bool Tropezar() { return AnimarTipo22(); }
    // A carrier's start away from a challenge (kind 14), of his pace; aimed somewhere (x or y at
    // least 0.1) the records that turn him about (138, 139, 144, 145) are left out.
    bool ElegirTipo14(float x, float y);
    // The same unless a kind-14 record already plays or is the last queued.
    void PedirTipo14(float x, float y);
    bool AnimarTipo34() { return AnimarDeTipo(34, false); }
    bool AnimarTipo36() { return AnimarDeTipo(36, false); }
    bool AnimacionAleatoriaB() { return AnimarDeTipo(37, false); }
    bool AnimarTipo38() { return AnimarDeTipo(38, false); }
    bool AnimacionAleatoriaA() { return AnimarDeTipo(39, false); }
    bool AnimarTipo43() { return AnimarDeTipo(43, false); }
    bool AnimarTipo71() { return AnimarDeTipo(71, false); }
    bool AnimarTipo47() { return AnimarARitmo(47); }
    bool AnimarTipo50() { return AnimarARitmo(50); }
    bool AnimarTipo53() { return AnimarARitmo(53); }
    bool AnimarTipo54() { return AnimarARitmo(54); }
    bool AnimarTipo59() { return AnimarARitmo(59); }
    bool AnimarTipo60() { return AnimarARitmo(60); }
    bool AnimarTipo61() { return AnimarARitmo(61); }
    bool AnimarTipo62() { return AnimarARitmo(62); }
    bool AnimarTipo70() { return AnimarARitmo(70); }
    bool AnimarTipoAlAzar(int tipo) { return AnimarDeTipo(tipo, true); }
    bool AnimarSeguimientoSuelo(int tipo);
    // A record of the kind drawn evenly: over the whole kind, or among those of a pace (from
    // `ritmo` down to 0 until some exist); -1 when none.
    int ElegirDeTipo(int tipo) const;
    int ElegirARitmo(int tipo, int ritmo, bool (*excluido)(int registro) = nullptr) const;
    // The pace of the record playing (0 when none).
    int RitmoActual() const;
    // An "until current" request gives up after this many steps of the skeleton.
    static constexpr int kPasosHastaActual = 16;

    // ---- strike searches: the record whose contact point meets the ball the right way ----------
    // How far from the ball a search accepts a contact point for an arrival `n` ticks ahead: 0.5 m
    // up to 5 ticks, growing to 7 m at 60 (0.5 m whenever another human holds the ball, or the ball
    // is blocked and `bloqueado` is false).
    float AlcanceGolpeo(int n, bool bloqueado);
    // A kind-11 pass or shot from the feet towards `t` (kept in m_vGolpeo even on failure): a
    // planned lofted ball draws among its records first (up to 11 tries within 70 degrees, then the
    // plan is dropped); else the records of his pace, long or not by whether `t` lies over 35 m
    // away, whose foot goes within 45 degrees of the way to `t`, the pace falling back.
    bool ElegirGolpeo(const C3DPoint& t);
    // The same among kind 13 at the pace playing only (long beyond 25 m), no fall-back.
    bool ElegirGolpeoTipo13(const C3DPoint& t);
    // A strike request: nothing more when one plays or is queued; else one pass over kinds 11 and 13
    // (a request that cannot be met ends without a strike). Always true.
    bool PedirGolpeo(const C3DPoint& t);
    // One try from the feet: kind 13 first, then kind 11; false under the same guards as a request.
    // Both tries aim at the target as PrepararGolpeo leaves it.
    bool IntentarGolpeo(const C3DPoint& t);
    // The strike of a ball in flight by a record of kind `tipo` (never the kind's last record): the
    // record whose contact point, one frame before its last contact frame, meets the ball where it
    // passes nearest him, the foot going the ball's way (within 55 degrees) and the kick towards `t`
    // (within 75 degrees; without a target a clearance 28 m on, never towards the end on the ball's
    // side), at the ball's height; `marcado`: only records marked long and not marked special.
    // Special records (but 178 to 180) need a striker of 70 or more. A strike is then pending.
    bool ElegirGolpeoRecepcion(const C3DPoint& t, int tipo, bool marcado);
    // A kind-12 reception of the ball: a record of the pace playing (falling back as the strike
    // searches do) whose first contact frame is the tick before the ball passes nearest him and
    // whose contact point the frame after lies by the ball then, moving its way, at its height.
    // Without a ball coming (at rest or held) only with `marcado`, which also asks for the
    // contact notice. With `otroRumbo`, whether the body turned another way about where he stands
    // could still find a record (false only when no record of the search meets the ball at any
    // heading: each one's contact point, turned about him, stays as far from the ball's and at the
    // same height).
    // `previstas`, when given for this figure's ball, keeps the ball's places across the searches
    // of a run (it is not used while the ball is his own).
    bool ElegirRecepcion(bool marcado, bool* otroRumbo = nullptr, CPrevistasBalon* previstas = nullptr);
    // The strike record of a kind for a kick towards `t` at pace `ritmo` (a player's pass or shot
    // from his feet): among the kind's records with a contact window, those of the pace, falling to
    // the slower paces and then to the fastest above; within a pace one long or not by the distance
    // to `t` (over 35 m for a pass, 25 m for a shot) where the pace has such. -1 when none.
    int RegistroGolpeo(int tipo, int ritmo, const C3DPoint& t) const;
    // Puts the strike record on at once, the body turned so that its foot goes towards `t` at its
    // last contact frame; the kick comes at the kind's own frame (PasoPorTipo). False when the
    // record could not be made the one playing.
    bool JugarGolpeo(int registro, const C3DPoint& t);
    // A kind-20 record meeting the ball (a tackle): walked from the kind's last record down, with
    // no pace or timing condition, the first whose contact point the frame after its first contact
    // frame lies by the ball's predicted place then (0.5 m for a ball carried, rolling or arriving
    // within 5 ticks; half the strike reach otherwise; 20 m under the user's control), the foot
    // going the ball's way (within 55 degrees) at the ball's height. The strike target is set ten
    // swings of the foot beyond the contact point; the record is started at once. `previstas` as
    // for ElegirRecepcion.
    bool ElegirTipo20(CPrevistasBalon* previstas = nullptr);
    // A kind-15 record timed to another human's kick (never the kind's last record): among those
    // whose first contact frame lies within two frames of `frames` - 1 (`frames`: the frames the
    // kicker still needs to his first contact frame, plus one), the one whose contact point, one
    // frame before its last contact frame, lies nearest `x` (the kicker's ball point then); a
    // record found after record `registroRival` + 1 was taken as the best does not replace it. The
    // record is started at once; false when none.
    bool ElegirCabeceo(const C3DPoint& x, int frames, int registroRival);
    // The record playing from its first frame, its next step moving the figure by that frame's
    // displacement alone (a record made current at once counted the frames the gait before it
    // would have played a tick, as many as six for a sprint).
    void EmpezarEnPrimerFotograma();
    // One try at striking a ball in flight towards `t` ((0, 0, 0) a clearance): nothing while a
    // kind 11, 13, 15 or 20 record plays; else the search of kinds 11, 15, 13, 20 (`marcado`) or
    // 15, 13, 20, 11, stopping at the first that starts a record; aimed at `t` as PrepararGolpeo
    // leaves it.
    bool IntentarRecepcion(const C3DPoint& t, bool marcado);
    // Control of a ball in flight: nothing while a kind-12 or kind-20 record plays; else the kind-12
    // reception (flagged, so that a ball at rest is met too), and when none meets it, unless under
    // the user's control, the kind-20 record meeting it.
    bool IntentarControlTipo12();
    // The striking skill the special records ask for (players answer theirs).
    virtual int CualidadRemate() const { return 0; }
    // ---- the goalkeeper's saves: a dive (kind 16) or a parry (kind 19) whose hands meet the ball
    // A kind-16 dive whose contact point, the frame after its first contact frame, meets the ball
    // where it passes nearest him (or `m_vGolpeo`), the hands going the ball's way, every contact
    // frame inside his own area and out of the goal. Started at once; `m_vGolpeo` cleared.
    bool ElegirEstirada();
    // A kind-19 parry meeting the ball on his side of the line it comes along, the strike target
    // set where the parry sends it; far from the first timing (or with a target) any record within
    // 5 m does. Started at once unless a parry plays.
    bool ElegirParada();
    // A save: nothing while a dive, parry or tackle plays or an uninterruptible record is queued;
    // the dive, else for a ball coming fast and not rolling the parry, and when no parry meets it
    // either, a kind-20 record meeting it with the strike pending (a clearance without target).
    bool IntentarParada();
    bool IntentarParadaSinObjetivo();
    // The catch of a ball dropping or rolling near him (a cross, a loose ball), whichever way it
    // goes: the kind-16 record whose hands, at one of its window frames, come within kAtrapeAlcance
    // of the ball's predicted place then (in space), once the body has glided m_fDeslizParada a tick
    // towards it, at its height (within kAtrapeAltura), with the ball in his own area and every
    // window frame of the record in it and out of the goal. The earliest such meeting is taken
    // (the nearest at the same frame), no later than frame `frames`. Started at once, the frame of
    // the meeting in m_nFrameParada.
    bool ElegirAtrape(int frames);
    static constexpr float kAtrapeAlcance = 0.4f;
    static constexpr float kAtrapeAltura = 0.35f;
    // The searches try every window frame within kHolguraEstirada ticks of the ball's closest
    // approach; the frame at which the chosen save's hands are to meet the ball.
    static constexpr int kHolguraEstirada = 1;
    static constexpr int kHolguraParada = 0;
    // How far a tick the body glides along the ground to put the chosen dive's hands at the ball:
    // kDeslizParada unless the goalkeeper his figure plays was given less by his rating.
    static constexpr float kDeslizParada = 0.1f;
    float m_fDeslizParada = kDeslizParada;
    int m_nFrameParada = 0;
    // Whether he may go for the ball now, and whether a point lies in his own area / inside a goal
    // (players answer theirs; officials never).
    virtual bool PuedeIntervenir() const { return false; }
    virtual bool EnAreaPropiaHumano(const C3DPoint& p) const { return (void)p, true; }
    virtual bool DentroDePorteriaHumano(const C3DPoint& p) const { return (void)p, false; }
    uint8_t m_bPaseLargoPlaneado = 0;  // the next kick is a planned lofted ball
    // The records a lofted ball draws from (short, then the two long ones), and the kinds' records.
    static constexpr int kRegistrosElevados[4] = {121, 122, 127, 128};

    uint8_t m_bGolpePendiente = 0;   // a strike was chosen and its kick is still to come
    // A strike record's kick step: the frame it kicks at, counted back from its last contact frame,
    // and the ticks it blocks the ball for after.
    struct SGolpeDeTipo {
        int nAntesDelUltimo;
        int nBloqueo;
    };
    static constexpr SGolpeDeTipo kGolpeDirigido{3, 0};    // kinds 10, 41 and 42
    static constexpr SGolpeDeTipo kGolpeAdelantado{4, 5};  // kinds 11 and 13 (17, 18) with no strike pending
    static constexpr SGolpeDeTipo kGolpeUltimo{1, 15};     // a strike pending, and kind 15
    // The kick step of a strike kind, with a strike pending or not (kGolpeUltimo for any other kind).
    static constexpr SGolpeDeTipo GolpeDeTipo(int tipo, bool pendiente)
    {
        switch (tipo) {
        case 10: case 41: case 42: return kGolpeDirigido;
        case 11: case 13: return pendiente ? kGolpeUltimo : kGolpeAdelantado;
        default: return kGolpeUltimo;
        }
    }
    uint8_t m_bAvisoContacto = 0;    // the take step asks PasoParada every tick
    uint8_t m_bQuedarseEnSuelo = 0;  // after a fall he stays down

    // ---- placement -------------------------------------------------------------------------
    void GirarHacia(const C3DPoint& p);
    // The heading: mesh orientation - pi/2, normalised.
    float AnguloOrientacion() const;
    // atan2(dy, dx), kept for the last two pairs asked: a figure steered at a point asks its
    // bearing from where it stands two or three times a tick, and a pair of the same bits has the
    // same angle.
    float Atan2Figura(float dy, float dx) const;

    // ---- animation requests ----------------------------------------------------------------
    bool PonerAnimacion(int registro, bool reiniciar, bool mezcla);
    bool PonerAnimacionGiro(int registro, bool reiniciar, bool mezcla, float giro);
    // One step: the simulator calls it every tick with (true, false); behaviour code right after
    // queuing with (false, true) to start the queued record at once.
    void AvanzarAnimacion(bool normal, bool inmediato);
    // Frames the next step advances.
    int FramesPorPaso() const { return FramesPorPasoDesde(m_Esq.GetFrameCnt()); }
    // The frame counter `pasos` steps on, the record and the pace kept.
    int FotogramaTrasPasos(int pasos) const;
    // Frames a step advances from frame counter k.
    int FramesPorPasoDesde(int k) const;
    // The frames a step advances as the record and pace ask, before a fast run's steps are made
    // to alternate (1 for a record that does not run at its pace). A side or backward step (kinds
    // 2 to 4) plays as many as the pace asked over its own stride a frame, 1 to
    // kMaxFramesPasoLateral.
    int FramesPorPasoSinVuelta() const;
    static constexpr int kTipoPasoLateralIzq = 2;
    static constexpr int kTipoPasoAtras = 4;
    static constexpr int kMaxFramesPasoLateral = 3;
    // Frames a step advances from frame counter k, `n` being FramesPorPasoSinVuelta: more than
    // five alternate between five from an even counter and six from an odd one.
    static int FramesPorPasoDe(int n, int k);
    // Poses the skeleton at a record and frame (negative frames wrap); nothing for record -1.
    void PonerPose(int registro, int frame);
    int RegistroActual() const;
    int TipoActual() const;
    // The catalogue entry of what the figure plays (its kind and pace together); null for none.
    const CAnimacionCatalogo* RegistroEnCurso() const { return Registro(RegistroActual()); }
    // The link type of what the figure plays: 1 looping, 2 plain, 3 turning, 4 cross-fading.
    int TipoEnlace() const { return m_nTipoEnlace; }

    // ---- speed and scale -------------------------------------------------------------------
    void CalcularFactorCarrera();
    void CalcularEscala();
    float FactorCarrera() const { return m_fFactorCarrera; }
    float EscalaDesplazamiento() const { return m_fEscalaDesplazamiento; }

    // ---- blended moves towards a received state --------------------------------------------
    void IniciarTransicion(int llegada, int ahora, const CEstadoHumano& estado);
    void PasoTransicion();
    void TerminarTransicion(int k);

    // ---- ball points (world metres) -------------------------------------------------------
    C3DPoint PuntoBalonActual();
    C3DPoint PuntoDeGolpeoActual(int k);
    C3DPoint PuntoDeGolpeo(int registro, int k);
    C3DPoint DesplazamientoFotograma(int registro, int frame) const;
    // The record's clip when it has frames, else null.
    CAnimacionSim* ClipConFrames(int registro) const;
    // What scales a record's frame displacements besides the figure's own scale: the running
    // factor for a running record (kinds 0 and 1), else 1.
    float FactorDesplazamiento(int registro) const;
    // A frame's displacement of the clip at the figure's scale times `factor` (model space).
    C3DPoint DesplazamientoDe(const CAnimacionSim& a, float factor, int frame) const;
    C3DPoint DesplazamientoEnFotograma(int registro, int frame) const;
    bool AnimacionEsTipo(int a, int b) const;
    float AlturaMaxima();
    // The box of the body as the record playing poses it at its current frame: the two corners of
    // its bones' bounding box (model space), the second as `a` and the first as `b`, each through
    // the mesh into the world. False without a record playing.
    bool CajaCuerpo(C3DPoint& a, C3DPoint& b) const;
    // Puts the ball at the point and launches it, when the figure holds it in its contact window.
    void TomarYGolpear(const C3DPoint& punto, const C3DPoint& velocidad);

    // ---- state and replay -----------------------------------------------------------------
    void CapturarEstado(CEstadoHumano& estado) const;
    void GrabarPaso();
    void AplicarPasoGrabado();
    // Poses the skeleton from the entry before the read index (the recorded pose of a replay).
    void AplicarEstadoGrabado();
    void IrAlInicioGrabacion();
    void IrAlFinalGrabacion();
    void ReproducirGrabacion(bool activo);
    void PasoAtrasGrabacion();
    void PasoAdelanteGrabacion();
    // The track: count, oldest index, write index, then every entry in slot order.
    bool EscribirPista(CNXOutputStream& w);
    CPistaHumano& Pista() { return m_Pista; }

    // ---- steering -------------------------------------------------------------------------
    // Asked to look at a point: the figure keeps no point to look at, and its head follows none
    // (where it faces is its steering's).
    void MirarA(const C3DPoint& punto) { (void)punto; }
    void IrA(float x, float y, float z, int ritmo, bool mirar);
    void GirarYAvanzar(float giro, int ritmo, bool mantener);
    void ElegirGiro(float giro, bool mantener);
    void IrMirando(const C3DPoint& cara, const C3DPoint& destino, int ritmo, bool flag);
    void Seguir(bool mirar);
    void Detenerse(bool reiniciar, bool flag);
    void PedirCarrera(int ritmo, bool reiniciar, bool flag);
    void PedirGiro(int registro, float giro, bool flag, bool reiniciar);
    bool PedirLateral(int ritmo, int lado, bool reiniciar);
    bool PedirAtras(int ritmo, bool reiniciar);
    bool GiroHaciaAtras(float giro, bool flag);
    bool GiroHaciaAtras2(float giro, bool flag);
    bool GiroHaciaCarrera(float giro, bool flag);
    bool GiroHaciaLateral(float giro, bool flag);
    bool GiroEnCola();
    float VelocidadAproximacion(const C3DPoint& p, float vmin, float vmax, float distancia);
    // The last record of a kind at a pace, the pace falling towards 0 while none is found;
    // -1 when none.
    int BuscarPorRitmo(int tipo, int ritmo) const;
    bool GiroEnCurso() const;

    // ---- the hidden drawing mode -------------------------------------------------------------
    // The wire skeleton in world metres as pairs of points: in the side's colour a circle of 15
    // segments of radius 0.1 around the point 0.2 above the head bone and a line from each bone's
    // parent to the bone; each bone's x, y and z axes, 0.1 long, for red, green and blue.
    void LineasEsqueleto(std::vector<C3DPoint>& lado, std::vector<C3DPoint> ejes[3]) const;
    // Draws them on the current device.
    void DibujarEsqueleto(uint32_t colorLado) const;
    // A side's skeleton colour (0xRRGGBB): home cyan, away white, officials red.
    static uint32_t ColorEsqueleto(int bando);

    // ---- parts ----------------------------------------------------------------------------
    CGFX3DMallaElastica m_Malla;
    CEsqHum m_Esq;
    CPistaHumano m_Pista;  // the replay track

    // Follow band of the follow step.
    float m_fDistanciaMinima = 0.0f;
    float m_fDistanciaMaxima = 0.0f;
    const CGFX3DObject* m_pSeguido = nullptr;
    C3DPoint m_vSeguido;

    float m_fDistanciaCamara = 0.0f;
    uint8_t m_bEnSombra = 0;  // stands in the stadium's shade this frame
    C3DPoint m_vObjetivoBalon, m_vObjetivoBalon2;
    float m_fVelocidad = 0.0f;          // metres per tick
    float m_fVelocidadDeseada = 0.0f;
    float m_fPasoCarrera = 0.0f;        // metres per frame of the running cycle
    int m_nMarcha = 0;
    uint8_t m_bSprint = 0;
    uint8_t m_bSinDesplazamiento = 0;
    // It moves and links its records without posing its bones (a player's own figure, which the
    // drawn one shows by record and frame): only the root is posed.
    uint8_t m_bSinPose = 0;
    float m_fEscalaAncho = 1.0f, m_fEscalaAlto = 1.0f;
    float m_fOrientacion = 0.0f;
    float m_fRumboAnterior = 0.0f;
    int m_nMallaBase = 0, m_nFrameGesto = 0, m_nGesto = 0;
    uint32_t m_nSemillaCaras = 0;
    bool m_bCarasPropias = false;
    CGFX3DAnimacionPieza* m_pPiezaGestos = nullptr;
    CAnimacionesSim* m_pAnimaciones = nullptr;
    float m_fGiroAcumulado = 0.0f;
    float m_fRumbo = 0.0f;
    C3DPoint m_vObjetivo;
    int m_nMarchaPedida = 3;
    CBalon* m_pBalon = nullptr;
    C3DPoint m_vGolpeo;
    bool m_bReproduciendo = false;
    float m_fFactorCarrera = 1.0f;
    float m_fEscalaDesplazamiento = 1.0f;
    int m_nTicksTransicion = 0;
    C3DPoint m_vPasoTransicion, m_vDestinoTransicion;
    float m_fGiroTransicion = 0.0f, m_fOrientacionDestino = 0.0f;
    int m_nBando = 0;
    int m_nPuesto = 0;
    C3DPoint m_vAproximacion;  // the point of the last approach speed asked
    uint8_t m_bHaSalido = 1;

protected:
    const CAnimacionCatalogo* Registro(int registro) const;
    // The animation of a record of kind `tipo` (null when the record is of another kind or not
    // loaded; with `ventana`, also when it has no contact window). A record of another kind is
    // never loaded.
    CAnimacionSim* AnimacionDeTipo(int registro, int tipo, bool ventana) const;
    // The frame after the latest first contact among the records of kind `tipo` from `primero`
    // up to (not including) `fin`: -1 when none counts (with `ventana`, only those with a window).
    int UltimoPrimerContacto(int tipo, int primero, int fin, bool ventana) const;
    // Queues a whole-kind draw (flags 1 and `b`) / one at the current pace (flags 1, 0).
    bool AnimarDeTipo(int tipo, bool b);
    bool AnimarARitmo(int tipo);
    // Queues the record with (1, 0) and steps the skeleton until a record of the kind plays, at
    // most kPasosHastaActual steps.
    bool PonerHastaActual(int registro, int tipo);
    // The save record a search chose (none: -1) started at once (standing at its frame 1, its
    // first step one frame), the frame its hands are to meet the ball kept in m_nFrameParada,
    // `m_vGolpeo` cleared.
    bool EmpezarEstiradaElegida(int registro, int frame);
    // A record of the kind just made current steps on by one frame of its displacement: made
    // current from a run its first step would carry as many frames of it as the run's last step
    // played (up to six), and leave the figure short of where its search met the ball.
    void PrimerPasoDeUnFotograma(int tipo);
    // The kick steps.
    void PasoConduccion(int fallo);
    void PasoRecepcion();
    void PasoGolpeo();
    void GolpeoUltimoContacto();
    void PasoGolpeoDirigido();
    void PasoDerribo();
    void PasoTropiezo();
    void PasoGestoNeutro();
    void Cara(int tipo);
    // A draw 0..32767 for the face: the figure's own generator once seeded, else the match's.
    int AzarCara();
    // The strike's face, and the current record with its last contact frame and the frame.
    const CAnimacionSim* CaraDeGolpeo(int& ultimo, int& fotograma);
    // The ball kicked along the heading at the current record's ball speed, then let go.
    void GolpeAlFrente();
    int Fotograma() const;
    CAnimacionSim* Actual() const;
    // Poses of the clips set the root only (the set draws nothing, or the figure is not posed).
    bool SoloRaiz() const;

private:
    // The linking of one step (what the set's link table decides).
    void AplicarPaso();
    void PasoAnimacion(bool inmediato);
    void SumarFrames(int n);
    void Desplazar();
    void AvanzarFotograma();
    void CambiarAnimacion(CAnimacionSim* sig, const ColaInfo& info);
    void IniciarFundido(CAnimacionSim* sig, const ColaInfo& info);
    void PasoFundido();
    int FrameInicio(const CAnimacionSim& sig) const;
    void FrameDeAnimacion(const CAnimacionSim& a, int k);
    void ApuntarEstado(uint8_t fundido, int contador);
    C3DPoint ABalon(C3DPoint p, int registro) const;
    void PonerEstado(const CEstadoHumano& e);
    void PosarEntrada(const CEstadoHumano& e);

    // Atan2Figura's last two pairs (the bits of dy and dx) and their angles, the newer first.
    struct SAtan2Figura {
        uint32_t dy = 0, dx = 0;
        float angulo = 0.0f;
        bool hecho = false;
    };
    mutable SAtan2Figura m_aAtan2[2];
    // The pose's root heading, normalised, as PuntoDeGolpeo turns the body by it: kept with the
    // bits of the root's turn it came from (a contact search asks it for every record and frame it
    // tries, the pose unchanged).
    struct SRumboRaiz {
        uint32_t q[4] = {};
        float rumbo = 0.0f;
        bool hecho = false;
    };
    mutable SRumboRaiz m_RumboRaiz;
    float RumboRaiz() const;
    // The sums of a record's frame displacements from frame 1 (entry k: frames 1 .. k, added in
    // order as PuntoDeGolpeo adds them), kept by record while its clip and this figure's scale and
    // running factor hold (their bits): the contact searches ask for many frames of many records a
    // tick, each sum from frame 1.
    struct SDespRegistro {
        const CAnimacionSim* pClip = nullptr;
        uint32_t nEscala = 0, nFactor = 0;
        std::vector<C3DPoint> aSuma;
    };
    std::vector<SDespRegistro> m_aDespRegistro;
    C3DPoint DesplazamientoHasta(int registro, int k);

    // Kept per figure rather than in the shared clips: the link type (4 while a cross-fade
    // runs), the type the cross-fade ends in, the last start frame and leading foot.
    int m_nTipoEnlace = 0;
    int m_nTipoTrasFundido = 0;
    int m_nMarcaInicio = 0;
    int m_nPieGuia = 0;
    int m_nParTransicion = 0;  // next (record, frame) pair of a blended move
};

// The medium kind-41 kick by foot: 202 with `a`, else 201.
int AnimacionSegunPie(bool a);

// Whether an angle, normalised, exceeds a quarter turn either way.
bool EsGiroAmplio(float angulo);

// What the figure plays, asked several times a tick for every figure: inline where it is asked.
inline CAnimacionSim* CHumanoSim::Actual() const
{
    return ComoAnimacionSim(m_Esq.GetAnimation());
}

inline int CHumanoSim::RegistroActual() const
{
    const CAnimacionSim* a = Actual();
    return a ? a->m_nIndice : -1;
}

inline const CAnimacionCatalogo* CHumanoSim::Registro(int registro) const
{
    const SCatalogoAnimaciones c = m_pAnimaciones && m_pAnimaciones->m_Catalogo.pRegistros ? m_pAnimaciones->m_Catalogo
                                                                                          : CatalogoAnimaciones();
    if (registro < 0 || registro >= c.nNum)
        return nullptr;
    return &c.pRegistros[registro];
}

[[gnu::always_inline]] inline int CHumanoSim::TipoActual() const
{
    const CAnimacionCatalogo* r = Registro(RegistroActual());
    return r ? r->nTipo : -1;
}
