// CBalon: the ball of a watched match: carried, guided or free under the flight, bounce, roll and
// rest model of the pitch condition, with its 240-tick prediction and the record of its touches.
#pragma once
#include <cstdint>

#include "platform/lienzo/3d/objeto.h"

class CCajaPlanos;
class CJugadorSim;
class CSimulador;

// Ball radius, metres.
constexpr float kRadioBalon = 0.12f;
// Ticks of the prediction and of a guided path.
constexpr int kTicksPrediccion = 240;
// Catalogue record meaning "no animation".
constexpr int kSinAnimacionBalon = 459;

// Phases of the ball's motion.
enum : int { kFaseVuelo = 0, kFaseRodando = 1, kFaseParado = 2 };

// Contact kinds of the last collision (read by the commentary).
enum : int {
    kContactoNinguno = -1,
    kContactoSobreLarguero = 0,
    kContactoFueraLinea = 1,
    kContactoFueraRaso = 2,
    kContactoPosteFuera = 4,
    kContactoLargueroFuera = 5,
    kContactoPosteDentro = 6,
    kContactoLargueroDentro = 7,
};

// The ground physics of one pitch condition, per tick.
struct SFisicaCampo {
    float kh;  // horizontal speed kept per bounce
    float kv;  // vertical restitution (negative)
    float g;   // gravity, metres per tick squared
    float dr;  // rolling deceleration, metres per tick squared
};

// A predicted state.
struct SEstadoBalon {
    C3DPoint pos;
    C3DPoint vel;
    int fase = kFaseParado;
};

class CBalon : public CGFX3DMovingObject {
public:
    explicit CBalon(CSimulador* sim);
    ~CBalon() override;
    CBalon(const CBalon&) = delete;
    CBalon& operator=(const CBalon&) = delete;

    // The global ball of the running match (none between matches).
    static CBalon* Global() { return s_pGlobal; }

    // Sets the ground table by pitch condition (0 dry .. 4 snowy, 1 for any other value).
    void Crear(int modo, int condicion);
    static SFisicaCampo FisicaCampo(int condicion);
    const SFisicaCampo& Fisica() const { return m_Fisica; }

    // ---- motion ----
    void Move() override;
    // At a match state change: the ball put for the state.
    void ResetPosition() override;
    void Lanzar(const C3DPoint& vel, float curva);
    // Hands the shot trail the predicted positions at ticks 0, 3, 6, ... (one per trail bone and
    // one more); nothing while the simulator has no trail loaded.
    void MostrarEstela();
    // Aims a kick at a target and holds the ball for the strike (velocity kept as the last kick's).
    void ChutarA(const C3DPoint& objetivo, float curva, float elevacion, float potencia, const C3DPoint& paso);
    // The kick velocity from the ball to a target at an elevation from the vertical (radians).
    C3DPoint CalcularVelocidadPase(const C3DPoint& objetivo, float elevacion) const;
    void ColocarEn(const C3DPoint& p);
    void PonerPosicion(float x, float y, float z) { m_vPos = C3DPoint(x, y, z); }
    void CopiarPosicion(const C3DPoint& p) { m_vPos = p; }
    void PonerAltura(float z) { m_vPos.z = z; }
    void PonerBloqueo(int ticks);
    void PonerSujeto(int n);
    void GuiarHacia(int n, const C3DPoint& desfase);
    // A forced course set by GuiarHacia is still being played.
    bool CorreccionEnCurso() const { return m_nCaminoTick < m_nCamino; }
    // The ball against a box of planes (a player's body), s his speed, h the minimum height.
    bool ChocarConPlanos(CCajaPlanos* caja, float s, float h);

    // ---- holder and touches ----
    void PonerPoseedor(CJugadorSim* j);
    // `avisar`: the holder is told he lost it (left out where his own play takes it on at once).
    void SoltarPoseedor(bool avisar = true);
    CJugadorSim* SoltarSiPoseedor(CJugadorSim* j);
    void PonerUltimoToque(CJugadorSim* j);
    void PonerUltimoJugador(CJugadorSim* j);
    // The curl of the flight it was last launched on.
    float Curva() const { return m_fCurva; }
    // After a goalkeeper's save (he is the last player credited with the ball): his side, the save's
    // style by the record he played it with, and the contact kind, to the commentary.
    void AnunciarParada();
    // The commentary's save style of a goalkeeper's record: 4 the high saves (172-174, 178-180),
    // 2 the other records 164-180, 3 185-188, 5 181-184, 1 any other.
    static int EstiloParada(int registro);
    // The commentary's contact code of a contact kind: the kind + 1, a ball that touched nothing
    // given as one over the line.
    static int CodigoContactoParada(int contacto);
    // Forgets the touch records (a line-up change).
    void OlvidarToques();

    // ---- queries ----
    bool Parado() const { return m_nFase == kFaseParado; }
    // Low: rolling, or on an arc that tops out under 0.35 m.
    bool Raso() const;
    // The highest point of the arc the ball is in now (from its last kick, less each bounce already
    // made); its height while it is held or at rest. A question only: however far its path has been
    // looked ahead, the answer is the same.
    float AlturaMaxima() const;
    // Whether it has bounced since it was last kicked or knocked on.
    bool HaBotado() const { return m_nBotesPasados > 0; }
    bool DentroDelCampo() const;
    bool CercaDelBorde() const;
    bool EnCampoDe(int equipo) const;
    // Carried at its holder's feet: he has it and it is not running on its own way past his
    // record's contact frames (a ball free but still his is foreseen as any free ball).
    bool AlPie() const { return m_pPoseedor && !m_bSueltoSuyo; }
    // The ball's place n ticks on. A tick already predicted (no set path, no holder) is read straight
    // from the prediction, as the full answer would read it: a chaser asks tick after tick.
    C3DPoint PosicionPrevista(int n)
    {
        if (n >= 0 && n < m_nPrevistos && m_nCaminoTick >= m_nCamino && !AlPie())
            return Previsto(n).pos;
        return PosicionPrevistaCompleta(n);
    }
    C3DPoint PosicionPrevistaCompleta(int n);
    // Whether every tick after n is foreseen where tick n is, and asking for them changes
    // nothing: a free ball on no set path whose prediction already ends at its rest tick, n at
    // or past that tick (the answer for a later tick is then the rest tick's place, and the
    // prediction is never extended past a rest tick).
    bool QuietoDesde(int n)
    {
        return m_nCaminoTick >= m_nCamino && !AlPie() && m_nPrevistos > 0 && n >= m_nPrevistos - 1 &&
               Previsto(m_nPrevistos - 1).fase == kFaseParado;
    }
    SEstadoBalon EstadoPrevisto(int n);
    C3DPoint PuntoDeBote(int i);
    int TickMasCercano(const C3DPoint& p, C3DPoint& pos);
    int Fase() const { return m_nFase; }
    // Recomputes the prediction from the ball as it is now.
    void Recalcular();
    void AvanzarPrediccion();

    // ---- fields read by the match ----
    CJugadorSim* m_pPoseedor = nullptr;        // at his feet
    CJugadorSim* m_pUltimoTomado = nullptr;    // holder when last taken
    CJugadorSim* m_pUltimoJugador = nullptr;   // last credited (the keeper for a save)
    CJugadorSim* m_pUltimoToque = nullptr;     // last to touch
    int m_nEquipoJugador = -1;                 // team of the last credited
    int m_nEquipoB = -2;
    int m_nUltimoEquipo = -1;                  // team of the last touch
    int m_nUltimoEquipoPrevio = -2;
    C3DPoint m_vInicioChute;                   // start point of the current kick
    int m_nTicksBloqueo = 0;                   // ticks during which nothing may kick it
    CJugadorSim* m_pReceptorDesignado = nullptr;
    CJugadorSim* m_pPasador = nullptr;         // who played the last pass
    // The player readying a strike on it (his pass from the feet, a first-time strike his record
    // holds it for), from then until the strike leaves (CJugadorSim::TrasGolpeo); a new holder,
    // or the touches forgotten at a restart, end it.
    CJugadorSim* m_pGolpeador = nullptr;
    CJugadorSim* m_pTirador = nullptr;         // shooter of the last shot
    int m_nContacto = kContactoNinguno;
    int m_bEnCampo = 1;                        // inside the pitch box
    C3DPoint m_vPuntoSaque;                    // restart placement point
    uint8_t m_bCabezazo = 0;
    uint8_t m_bGolpeLejano = 0;                // the last kick came from over 30 m off the goal line attacked
    uint8_t m_bEnManos = 0;                    // held in a goalkeeper's hands
    // A kicked ball is in flight: from a kick (Lanzar) on, held or not, until it is placed for a
    // restart (ResetPosition) or a goalkeeper holds it in his hands. A loose ball come to rest in
    // open play is still the last kick's (nobody has it yet, and the chase goes on).
    uint8_t m_bBalonEnVuelo = 0;
    uint8_t m_bTiroA = 0, m_bTiroB = 0;        // the simulator's two shot flags
    uint8_t m_bOculto = 0;
    C3DPoint m_vPuntoGol;                      // where a goal was detected
    C3DPoint m_vUltimoChute;                   // velocity of the last kick
    C3DPoint m_vObjetivoGolpe;                 // target point of the last aimed kick
    C3DPoint m_vAntes;                         // position before the last Move
    int m_nAnimacion = kSinAnimacionBalon;
    float m_fGiro = 0.0f;                      // spin angle
    int m_nTicksSinPoseedor = 0;
    int m_nSujeto = 0;                         // held counter
    uint8_t m_bSueltoSuyo = 0;                 // free on its own way but still its holder's
    uint8_t m_bDentroDelCampo = 1;             // DentroDelCampo as its last step left it
    int m_nCambiosPosesion = 0;
    int m_nLanzamientos = 0;                   // kicks and rebounds sent, counted on each

private:
    struct SSegmento {
        C3DPoint p0, v0, u;
        int fase = kFaseParado;
        float t0 = 0.0f;       // start, in ticks after the prediction's origin
        float curva = 0.0f;    // curl amplitude factor, 0 straight
        C3DPoint lateral;      // curl's sideways unit vector
        float duracion = 0.0f; // curl's duration, ticks
    };
    // The state at tick n of the prediction, stepping the cursor segment on. Asked most often for
    // a tick already predicted, which is answered here.
    void Extender(int hasta)
    {
        if (hasta >= m_nPrevistos)
            ExtenderHasta(hasta);
    }
    void ExtenderHasta(int hasta);
    SEstadoBalon Evaluar(SSegmento& s, float t, bool& cambio);
    // The ring's start and the tick asked both lie below the ring's length, so one wrap is enough
    // (a remainder by the length is a multiplication and shifts, at every step of a search).
    SEstadoBalon& Previsto(int i)
    {
        const int k = m_nInicio + i;
        return m_aPrevision[k < kTicksPrediccion ? k : k - kTicksPrediccion];
    }
    SSegmento Segmento(const C3DPoint& p, const C3DPoint& v, float t0, float curva) const;
    // |kv| to the k-th power, the share of its upward speed the ball keeps after k bounces: the
    // heights of its arc ask it several times a tick for the same bounces, so the last pair asked
    // (kv's bits and k) is kept with its power.
    float RestitucionTrasBotes(int k) const;
    struct SRestitucion {
        uint32_t kv = 0;
        int k = 0;
        float potencia = 0.0f;
        bool hecha = false;
    };
    mutable SRestitucion m_Restitucion;
    void Libre();
    void Llevado();
    // A ball at a player's feet n ticks on: where his record carries it (his forecast,
    // CJugadorSim::BalonPrevistoSegunRegistro), else at his contact point moved by his run's step,
    // rolling with him; tick 0 is where it is now.
    SEstadoBalon EstadoLlevado(int n) const;
    // How far a ball at its holder's feet moves a tick.
    C3DPoint PasoLlevado() const;

    static CBalon* s_pGlobal;
    CSimulador* m_pSim;
    SFisicaCampo m_Fisica{};
    int m_nFase = kFaseParado;
    SEstadoBalon m_aPrevision[kTicksPrediccion];
    int m_nInicio = 0;      // ring start
    int m_nBase = 0;        // ticks since the prediction was last recomputed
    int m_nPrevistos = 0;   // ticks predicted (tick 0 = now)
    int m_anBotes[kTicksPrediccion] = {};
    int m_nBotes = 0;       // bounces predicted
    int m_nBotesPasados = 0;
    int m_nTickRodar = -1;
    int m_nTickParada = -1;
    SSegmento m_Seg;        // the segment the prediction's cursor is in
    C3DPoint m_aCamino[kTicksPrediccion];
    int m_nCamino = 0, m_nCaminoTick = 0;
    float m_fCurva = 0.0f;
};
