// CJugadaEquipo: a team's scripted move, a list of timed steps. In each step every player who takes
// part has one action (run to a point, pass to the player of another action, play the ball to a
// point, shoot, wait for a pass, or play as usual); the player carries his action out through
// CJugadorSim::PasoJugadaEquipo and marks it done. The team advances the move once a tick.
#pragma once
#include <cstdint>
#include <vector>

struct CAccionJugada {
    // Action codes.
    static constexpr int kComoSiempre = 0;          // play as usual (the holder: as 17)
    static constexpr int kAndar = 1;                // go to the point walking, 2 jogging,
    static constexpr int kTrotar = 2;               // 3 running, 4 sprinting
    static constexpr int kCorrer = 3;
    static constexpr int kEsprintar = 4;
    static constexpr int kBalonAPunto = 5;          // 5, 6: the ball played to the point
    static constexpr int kPase = 7;                 // 7 to 11: a pass to another action's player
    static constexpr int kUltimoPase = 11;
    static constexpr int kTiro = 12;
    static constexpr int kNada = 13;                // 13, 14: done at once
    static constexpr int kEsperarPase = 15;         // 15, 16, 18: wait for the ball
    static constexpr int kPoseedorComoSiempre = 17;

    int m_nJugador = -1;        // the player's index in his team's array: how he finds his action
    int m_nOrden = 0;           // how other actions name this one
    int m_nCodigo = 0;
    float m_fX = 0.0f;          // target point, metres, in the frame of a side attacking +x
    float m_fY = 0.0f;
    int m_nOrdenReceptor = 0;   // pass codes: the receiving action's order key
    uint8_t m_bHecha = 0;       // performed in the current step
};

struct CPasoJugada {
    int m_nLimite = 0;          // the tick after which an unfinished step ends the move
    float m_fDuracion = 0.0f;   // milliseconds
    std::vector<CAccionJugada> m_aAcciones;
};

class CJugadaEquipo {
public:
    int m_nPaso = 0;            // the current step
    uint8_t m_bActiva = 0;
    int m_nParticipantes = 0;   // players taking part: the actions a step's start clears
    int m_nLado = 0;            // the side it belongs to
    std::vector<CPasoJugada> m_aPasos;

    int NumPasos() const { return static_cast<int>(m_aPasos.size()); }
    // The n-th step; none out of range.
    CPasoJugada* Paso(int n);
    // The first action of the step whose player index, or order key, is the key; none without.
    static CAccionJugada* BuscarPorJugador(CPasoJugada& paso, int jugador);
    static CAccionJugada* BuscarPorOrden(CPasoJugada& paso, int orden);
    // Every action done (the walk stops at the first that is not); a step without actions is.
    static bool PasoCompletado(const CPasoJugada& paso);
    // Step n starts at `tick`: its limit is tick + 90 + its duration in ticks (truncated), the done
    // marks of its first N actions cleared (N the players taking part); the move is active on it.
    // Returns N.
    int IniciarPaso(int n, uint32_t tick);
    // Once a tick while active: a complete step gives way to the next (after the last the move
    // ends); an incomplete one past its limit ends the whole move. Returns whether it is active.
    bool Avanzar(uint32_t tick);
    void Cancelar() { m_bActiva = 0; }
};
