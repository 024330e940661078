// CEquipoSim: one side of a watched match: its players from the live match object's side block,
// their spots, its restart takers and its counters.
#pragma once
#include <cstdint>
#include <vector>

#include "simulator/behaviour/jugadorsim.h"

class CEquipoControl;
class CSimulador;

class CEquipoSim {
public:
    static constexpr int kMaxJugadores = 11;

    int m_nNumJugadores = 0;  // at most 11
    CJugadorSim m_aJugadores[kMaxJugadores];
    int m_nTactica = 0;       // current tactic 0..3

    CSimulador* m_pSim = nullptr;
    int m_nLado = 0;                    // 0 home, 1 away
    CEquipoControl* m_pBloque = nullptr;  // the side block of the live match object
    uint8_t m_bHumano = 0;
    uint8_t m_bEligeEjecutor = 0;       // a human chooses this team's set-piece takers
    int m_nGoles = 0;
    int m_nGolesTanda = 0;
    int m_nCorners = 0;
    int m_nPosesion = 0;                // ticks with the ball
    int m_nTicksSinMando = 0;
    std::vector<CJugadorSim*> m_aTiradores;  // takers of the shoot-out and penalties
    CJugadorSim* m_pPerseguidor = nullptr;   // the outfield player who goes for a loose ball

    // Figures of the match for the statistics (counted by the players' code).
    int m_nTiros = 0;
    int m_nTirosPuerta = 0;
    int m_nPases = 0;
    int m_nPasesCompletos = 0;
    int m_nParadas = 0;
    int m_nEntradas = 0;
    int m_nFaltas = 0;
    int m_nMinutoEstadisticas = 0;  // match minute of the last statistics write
    uint8_t m_bPaseEnCurso = 0;
    CJugadorSim* m_pAdelantado = nullptr;  // the pass in flight went to him beyond the rivals' last line

    // Stores the tactic index (kept within 0..3).
    void SeleccionarTactica(int n);
    // Back to the kick-off state: every player in his spot, nobody on the ball.
    void ReiniciarJugadores();

    // One player per present slot of the side block (none without a block).
    void CrearJugadores();
    // Writes the players' match statistics back into the side block's entries at match minute
    // `minuto`: the simulator's counters, the minutes on the pitch since the last write, cards,
    // injury and leaving from the entry's flags.
    void DevolverEstadisticas(int minuto);
    // Every player in place for the match state.
    void ColocarJugadores();
    void RecalcularTactica();
    void ActualizarZonas() {}
    void ReiniciarObjetivos();
    void PrepararDecisiones() {}
    // The taker of the current restart; never none while the team has players.
    CJugadorSim* ElegirEjecutor();
    // Makes a player the one an input device controls (none: the device controls nobody here).
    void PonerEncargado(int mando, CJugadorSim* jugador);
    void PrepararReanudacion() {}
    // The team's tick: every player moves.
    void Actualizar();
    void RepartirFunciones(int) {}
    void EnviarEstadoJugadores(bool) {}
    // The player nearest a point (present players only; none without any).
    CJugadorSim* MasCercano(const C3DPoint& p, bool conPortero) const;
};
