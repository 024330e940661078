// The officials of a match: the referee keeps his diagonal some 10 m from the ball, whistles, walks
// to an offender, points to the penalty spot, shows the cards and walks off at the end of a period;
// the linesmen run their touchlines level with the deepest defender and signal throw-ins,
// corners, goal kicks and offsides with the flag. The match decides by their sequences when some
// stoppages end.
//
// Their gestures are kept here as the match sees them: the kind and record playing, its frame and
// its length. The lengths are the generated catalogue's, fixed, so that a drawn match and a
// headless one step alike; the figures draw the record and frame they are given.
#pragma once
#include <cstdint>
#include <limits>

#include "platform/lienzo/3d/geometria.h"

class CSimulador;
class CJugadorSim;

class CArbitroSim {
public:
    static constexpr int kAltura = 180;
    static constexpr int kVelocidad = 70;
    // Ticks after which the referee ends a stoppage no sequence of the match ends (the walk-out,
    // a goal without a scorer), and the guard after which he ends any other stoppage still waiting.
    static constexpr int kTicksSecuencia = 60;
    static constexpr int kTicksSecuenciaEjecutor = 450;
    static constexpr int kTicksSalidaMaxima = 5400;  // the walk-out's guard: three minutes

    // Gesture kinds: 5 standing, 0 on the move (the gait of his pace), the others the signals.
    static constexpr int kTipoMarcha = 0;
    static constexpr int kTipoReposo = 5;
    static constexpr int kTipoFinal = 47;      // the long whistle, both arms up (440, 441)
    static constexpr int kTipoSilbato = 48;    // the whistle (442)
    static constexpr int kTipoRoja = 50;       // the red card (448, 449)
    static constexpr int kTipoAmarilla = 53;   // the yellow card (446, 447)
    static constexpr int kTipoPenalti = 54;    // pointing to the spot (443 to 445)
    static constexpr int kTipoCornerBandera = 59;  // the linesman's corner signal (435)
    static constexpr int kTipoBanderaAlta = 60;    // the raised flag (436)
    static constexpr int kTipoBandaUno = 61;       // throw-in one way (437)
    static constexpr int kTipoBandaOtro = 62;      // throw-in the other way (438)
    // Paces of the walk: 1 walk, 2 jog, 3 run (metres per tick at 33 ms, the generated gaits).
    static float VelocidadRitmo(int ritmo);
    // The frames of an official's record (the generated catalogue's lengths); 0 for another record.
    static int FotogramasRegistro(int registro);
    // The card drawn in the hand at a record's frame: 1 yellow, 2 red, 0 none.
    static int TarjetaEnMano(int registro, int fotograma);

    // What an official holds in his hand as drawn.
    static constexpr int kEnManoNada = 0;
    static constexpr int kEnManoAmarilla = 1;
    static constexpr int kEnManoRoja = 2;
    static constexpr int kEnManoBandera = 3;

    explicit CArbitroSim(int numero = 0) : m_nNumero(numero) {}

    // What he holds now: a linesman his flag; the referee a card while a card record shows it.
    int EnMano() const
    {
        if (m_bOculto)
            return kEnManoNada;
        return m_nNumero != 0 ? kEnManoBandera : TarjetaEnMano(m_nRegistro, m_nFrame);
    }
    // The record his figure is posed in at m_nFrame while a signal plays; -1 while he walks or
    // stands (the figure then takes the gait of his pace).
    int RegistroPose() const
    {
        return m_nTipo != kTipoMarcha && m_nTipo != kTipoReposo && FotogramasRegistro(m_nRegistro) > 0 ? m_nRegistro
                                                                                                         : -1;
    }
    virtual ~CArbitroSim() = default;

    void Enlazar(CSimulador* sim) { m_pSim = sim; }
    virtual void ResetPosition(uint32_t estado);
    virtual void Move();
    // One animation step of the gesture playing; a finished signal leaves him standing.
    void AvanzarAnimacion();
    int Altura() const { return kAltura; }
    int Velocidad() const { return kVelocidad; }

    // ---- gestures and walking -------------------------------------------------------------
    int TipoActual() const { return m_nTipo; }
    // Starts the record of a kind (the variant drawn where there are several).
    void Animar(int tipo);
    // "Play kind k until it plays": true once it does; a signal playing is not cut (the request
    // waits for its end).
    bool PedirHastaActual(int tipo);
    // Standing: at once (`reemplazar`), or only when on the move.
    void PonerReposo(bool reemplazar);
    // Stops where he is (a gesture playing goes on).
    void Detenerse() { PonerReposo(false); }
    // Keeps between `min` and `max` metres of the point (the ball's place when `balon`), walking at
    // the pace the distance asks; facing the ball when `mirar`.
    void Seguir(const C3DPoint& punto, float min, float max, bool mirar);
    // Walks towards a point at a pace.
    void IrA(const C3DPoint& punto, int ritmo);
    void PonerRumbo(float r);

    C3DPoint m_vPos;
    float m_fRumbo = 0.0f;
    int m_nNumero = 0;  // 0 referee, 1 and 2 the linesmen
    int m_nFrame = 0;   // the gesture's frame
    int m_nTipo = kTipoReposo;
    int m_nRegistro = 0;
    int m_nFotogramas = 0;
    int m_nRitmo = 0;   // pace of the last step
    int m_nPasoParada = 0;
    uint8_t m_bParadaB = 0;   // his part of the stoppage is done
    uint8_t m_bOculto = 0;    // hidden (not drawn)
    uint8_t m_bHaSalido = 0;  // walking off at the end of a period
    C3DPoint m_vPuntoEspera;
    // Raised when his part of a stoppage sequence has run a while (the camera's shots wait for it
    // and clear it); nothing in the match reads it.
    uint8_t m_bSenal = 0;
    // In open play: the place he is making for (his diagonal, 4 to 16 m from the middle of play, off
    // the ball's way to goal and out of the players' paths) and whether he has one; a change of state
    // clears it.
    C3DPoint m_vSitioJuego;
    uint8_t m_bSitioJuego = 0;
    int m_nTicksEleccion = 0;  // ticks since he last weighed his place

    // The play as he reads it for his open-play place: the ball on the ground, where its last step
    // takes it in a few ticks and a while later (its way), the middle of play he keeps his distance
    // from (the ball's place ahead itself), the x of the goal its side attacks (the
    // holder's or the last touch's; 0 for nobody's ball), the end of the stretch of its way to that
    // goal that play goes through next; the paths of the players on the pitch that may pass near a
    // place he weighs (from where each is to where his pace takes him in a while, with the circle
    // about it a place must lie in to be near it: its middle and its radius squared), and where the
    // players stand that his way to such a place may pass.
    struct SJuegoVisto {
        static constexpr int kMaxCaminos = 22;
        C3DPoint balon, prevista, camino, haciaPorteria, juego;
        float porteria = 0.0f;
        int nJugadores = 0;
        C3DPoint desde[kMaxCaminos], hasta[kMaxCaminos], centro[kMaxCaminos];
        float radio2[kMaxCaminos] = {};
        int nEnCamino = 0;
        C3DPoint enCamino[kMaxCaminos];
    };
    SJuegoVisto LeerJuego(bool jugadores = true) const;
    // What standing at `p` costs him (lower is better): off his diagonal, off the distance he keeps
    // from the ball, on its ways, near the lines, in a player's path.
    // Weighed against a limit, it may stop as soon as the cost with `cola` after it (a cost of 0 or
    // more the caller adds to it) is past the limit and tell that (above the limit, as the whole
    // is): only a cost within the limit is told whole.
    float CosteSitio(const C3DPoint& p, const SJuegoVisto& v, float limite = std::numeric_limits<float>::infinity(),
                     float cola = 0.0f) const;

protected:
    // Counts the ticks of a stoppage sequence and raises the cue after kTicksSecuencia of them.
    void ContarSenal();
    float MitadLargo() const;
    float MitadAncho() const;
    int EstadoSim() const;

    CSimulador* m_pSim = nullptr;
    int m_nTicksSecuencia = 0;
    int m_nTicksSenal = 0;

private:
    // One open-play tick: walks, jogs or runs to his place by how far off it is, facing the ball once
    // there; weighs his place again every few ticks, and every tick while the ball is on him.
    void SeguirJuego();
    void ElegirSitioJuego();
    void ColocarBanda();
    void ParadaFalta();
    void ParadaPenalti();
    void ParadaBanda();
    void ReanudarBanda();
    void ParadaFinPeriodo();
};

class CLinierSim : public CArbitroSim {
public:
    explicit CLinierSim(int numero = 1) : CArbitroSim(numero) {}
    void ResetPosition(uint32_t estado) override;
    void Move() override;

    uint8_t m_bSenalHecha = 0;  // his throw-in signal has reached its last frame
    uint8_t m_bEnPosicion = 0;  // he has stepped away from the throw-in spot
    // At a restart he walks along his line to the place it gives him (out of the taker's way, back
    // from the corner, to the goal line's end at a penalty) rather than appearing there: the
    // camera that framed him at the stoppage may still be on him.
    uint8_t m_bYendo = 0;
    C3DPoint m_vDestino;

    // The y of his line, 1 m outside his touchline, and the x range of his half.
    float LineaY() const;
    float MinX() const { return m_nNumero == 1 ? 0.0f : -MitadLargo(); }
    float MaxX() const { return m_nNumero == 1 ? MitadLargo() : 0.0f; }
    C3DPoint Acotar(const C3DPoint& p) const;
    // The restart spot lies in his half / on his touchline.
    bool EnSuMitad() const;
    bool EnSuBanda() const;
    // The side that defends his end at these restarts.
    int LadoDefensor() const;

private:
    void SeguirDefensa();
    void ParadaBanda();
    void ParadaFueraJuego();
    void ParadaFinPeriodo();
    void SeguirMasRetrasado();
    void IrAlDestino(const C3DPoint& p);
    // One tick of the walk to his restart place: false once he is there (or has none).
    bool PasoHaciaDestino();
    float RumboCampo() const;
    bool m_bSinCaja = false;  // the end-of-period walk leaves his line
};
