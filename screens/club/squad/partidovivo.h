// The live-match loop of a watched match: the highlights screen from before the kick-off to the
// end, the team screens it opens, and the match simulator playing the match (its background run in
// the summary, its play run in 3D); installed into the match day in place of the 3D match.
#pragma once

class CControlPartido;
class CSimulador;
class KLBWinHighlights;

// Plays the current match of `control` under the highlights screen (screen
// 954) through the match simulator: in the match's presentation mode where
// the machine can show it, else in the summary (mode 2, the background run).
// 20027 and 20030 are thrown on as flow codes. The match is in play
// (CPartidoEnJuego) throughout, for the screens it opens.
void JugarConPantalla(CControlPartido& control);
// The match simulator's run of a watched match under the highlights screen:
// the set-up from the record, the control screen loop, the settlement.
void EjecutarSimulador(CControlPartido& control);

// The loop of the screen over one match (kept between the periods).
class CBuclePartidoVivo {
public:
    // The match simulator (held by CSimuladorRef) plays the match in the
    // presentation mode `modo`.
    CBuclePartidoVivo(CControlPartido& control, int modo);
    ~CBuclePartidoVivo();
    CBuclePartidoVivo(const CBuclePartidoVivo&) = delete;
    CBuclePartidoVivo& operator=(const CBuclePartidoVivo&) = delete;

    // Runs the screen and the simulation steps until the loop ends: 915,
    // 20027 or 20030.
    int Ejecutar();
    // What an incident report of kind `tipo` does to the run of a match in presentation mode `modo`:
    // nothing (kSigue: no period's end, or the end of an extra time never played, which a match that
    // goes from its 90 minutes straight to the shoot-out reports just after the stop at 90), wait at
    // the whistle (kEspera: the play run of the 3D modes goes on through a period's end), or stop
    // once its step is over (kPara: the background run, and the final whistle).
    enum { kSigue, kEspera, kPara };
    static int ParadaSuceso(int tipo, int modo, bool prorrogaJugada);

    // Whether the match simulator plays a watched match of that presentation
    // mode on this machine: the summary (mode 2) everywhere, the 3D modes 0
    // and 3 where the machine answers for the simulator in matches.
    static bool SimuladorPuedeJugar(int modo);
    // The mode a watched match of mode `modo` is played in: itself when the
    // simulator can play it, else the summary.
    static int ModoJugado(int modo);
    // A period of the simulator's match ended: play waits for the manager
    // once the current step is over.
    void PararTrasPaso() { m_bParadaPeriodo = true; }

    KLBWinHighlights* Pantalla() const { return m_pPantalla; }
    CSimulador* Simulador() const { return m_pSimulador; }
    bool Terminado() const { return m_bTerminado; }

    // A period end inside the match simulator's play run: the screen waits for
    // the manager (team screens, then play or continue) without stepping the
    // match. 20027 and 20030 are thrown on.
    void EsperarEnParada();
    // The match simulator's run left before its end (continue before or
    // during the match): the rest is played at once, with no screen.
    void JugarHastaElFinal();

    // Called on the match simulator once it is set up (tests give it a clock
    // of their own).
    static void (*s_pPrepararSimulador)(CSimulador& simulador);

private:
    void CrearSimulador();
    // Opens the team screen of a result for the selected side, and the player cards it asks for.
    void AbrirPantallaEquipo(int id);
    // One step of the simulation; true while the match goes on without waiting.
    bool PasoSimulacion();

    CControlPartido& m_Control;
    int m_nModo;
    bool m_bParadaPeriodo = false;  // a period ended during the current step
    KLBWinHighlights* m_pPantalla = nullptr;
    CSimulador* m_pSimulador = nullptr;
    bool m_bSigue = false;       // the last step ended with the match going on
    bool m_bTerminado = false;   // the loop ended (915, a flow code)
};

// Installs the loop as the match day's watched-match player.
void InstalarPartidoVivo();
