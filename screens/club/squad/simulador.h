// What the highlights screen reads of a running match: the simulator object with its two teams,
// players, ball and speed word (CSimulador, CEquipoSim, CJugadorSim), and the summary simulator that
// plays a watched match period by period on the quick simulation and reveals it at the summary pace.
#pragma once
#include <cstdint>
#include <vector>

class CControlPartido;
class CEquipo;
class KLBWinHighlights;

// A player's match entry: shirt number (0 none) and name.
struct CEntradaJugadorSim {
    uint8_t m_nCamiseta = 0;
    uint32_t m_nId = 0;  // player id in the player table, 0 none
    char m_szNombre[32] = {};
};

class CJugadorSim {
public:
    float m_fX = 0.0f;   // metres along the pitch, 0 the centre spot
    float m_fY = 0.0f;   // metres across
    float m_fXSitio = 0.0f;  // his spot at a restart
    float m_fYSitio = 0.0f;
    uint8_t m_bEnCampo = 0;
    CEntradaJugadorSim m_Entrada;

    // Back on his spot.
    void Reiniciar();
};

class CEquipoSim {
public:
    static constexpr int kMaxJugadores = 11;

    int m_nNumJugadores = 0;  // at most 11
    CJugadorSim m_aJugadores[kMaxJugadores];
    int m_nTactica = 0;       // current tactic 0..3

    // Stores the tactic index (kept within 0..3).
    void SeleccionarTactica(int n);
    // Back to the kick-off state: every player in his spot, nobody on the ball.
    void ReiniciarJugadores();
};

// The replay header the screen checks: a recording count.
struct CRepeticionGol {
    uint32_t m_nGrabaciones = 0;
};

// The simulator of a match as the highlights screen sees it. One step runs a
// slice of the match and reports the minute, the possession and the
// incidents to the screen.
class CSimulador {
public:
    virtual ~CSimulador() = default;

    CEquipoSim m_aEquipos[2];        // home, away
    float m_fBalonX = 0.0f;          // metres
    float m_fBalonY = 0.0f;
    float m_fBalonAltura = 0.0f;
    uint32_t m_nVelocidad = 20;      // 4 x the screen's speed, 0 while paused
    uint8_t m_bParado = 0;           // play is stopped (a stoppage the manager may use)
    CRepeticionGol* m_pRepeticion = nullptr;
    CJugadorSim* m_pJugadorActual = nullptr;
    float m_fReferenciaX = 0.0f;     // the point the Ctrl+A label follows
    float m_fReferenciaY = 0.0f;

    // One step of the match; true while the match goes on, false when play
    // stopped for the manager (or the match is over).
    virtual bool Paso(KLBWinHighlights& pantalla) = 0;
    // True when the periods drawn so far are all shown and play waits for
    // the next period to be drawn.
    virtual bool TramoAgotado() const { return false; }
};

// The holder the match control keeps; the screen reads the simulator through it.
struct CSimuladorRef {
    CSimulador* m_pSimulador = nullptr;
};

// One incident of the summary's timeline.
struct CSucesoResumen {
    int32_t m_nMinuto = 0;   // match minute
    int32_t m_nTipo = 0;     // incident kind 0..33
    int32_t m_nLado = 0;     // 0 home, 1 away
    uint32_t m_nJugador = 0; // player id, 0 none
};

// The summary presentation on the quick simulation: the match control draws
// each period with its own steps; the incidents of what was drawn are handed
// in as a stretch that the steps reveal minute by minute.
class CSimuladorResumen : public CSimulador {
public:
    // Ticks of the summary clock in one match minute.
    static constexpr int kTicksMinuto = 64;
    // Ticks counted at most in one step.
    static constexpr int kMaxTicksPaso = 16;
    // Milliseconds of one tick.
    static constexpr uint32_t kTick_ms = 33;

    explicit CSimuladorResumen(CControlPartido& control);

    // The players of both sides from the clubs' line-ups as they stand now,
    // on the spots of their current tactics.
    void CargarEquipos();
    // A stretch of the match: its incidents (any order), the minute it ends
    // at and whether play stops there for the manager.
    void AnadirTramo(std::vector<CSucesoResumen> sucesos, int minutoFin, bool parada);

    bool Paso(KLBWinHighlights& pantalla) override;
    bool TramoAgotado() const override;

    int GetMinuto() const { return m_nMinuto; }
    int GetTicks() const { return m_nTicks; }
    // The ticks a step counts for a clock that moved `transcurrido_ms`: at
    // least one, at most 16.
    static int TicksPaso(uint32_t transcurrido_ms);
    // The home side's possession in percent shown for two average ratings.
    static int Posesion(int mediaLocal, int mediaVisitante);

private:
    // The possession report of the current minute (minute, minute of the
    // half, score, possession).
    void InformarPosesion(KLBWinHighlights& pantalla);
    void ColocarEquipo(int lado, const CEquipo* club);

    CControlPartido& m_Control;
    std::vector<CSucesoResumen> m_aPendientes;  // sorted by minute
    size_t m_nSiguiente = 0;
    int m_nMinuto = 0;       // minute shown
    int m_nMinutoFin = 0;    // end of the stretch
    bool m_bParadaFin = false;
    bool m_bFinMostrado = true;  // the stretch's end has been reached
    int m_nTicks = 0;
    int m_anGoles[2] = {0, 0};  // goals revealed so far
    uint32_t m_nUltimo_ms = 0;
    bool m_bReloj = false;
};
