// The live-match loop of a watched match: the highlights screen from before the kick-off to the
// end, the team screens it opens, and either the match simulator (where the machine runs it) or the
// summary simulator fed period by period by the quick simulation; installed into the match day in
// place of the 3D match.
#pragma once
#include <utility>
#include <vector>

class CControlPartido;
class CSimulador;
class KLBWinHighlights;
struct CSucesoResumen;

// Plays the current match of `control` under the highlights screen (screen
// 954): through the match simulator when it can play the match's presentation
// mode, else through the quick simulation. 20027 and 20030 are thrown on as
// flow codes.
void JugarConPantalla(CControlPartido& control);
// The match simulator's run of a watched match under the highlights screen:
// the set-up from the record, the control screen loop, the settlement.
void EjecutarSimulador(CControlPartido& control);

// The loop of the screen over one match (kept between the periods).
class CBuclePartidoVivo {
public:
    // With `simulador` the match simulator plays the match (held by
    // CSimuladorRef), else the summary simulator shows what the quick
    // simulation drew.
    CBuclePartidoVivo(CControlPartido& control, int modo, bool simulador = false);
    ~CBuclePartidoVivo();
    CBuclePartidoVivo(const CBuclePartidoVivo&) = delete;
    CBuclePartidoVivo& operator=(const CBuclePartidoVivo&) = delete;

    // Runs the screen and the simulation steps until the simulation needs
    // the next period drawn (0), or the loop ends: 915, 20027 or 20030.
    int Ejecutar();
    // Hands the incidents drawn since the last call to the summary simulator
    // as a stretch ending at `minutoFin`, with the end-of-period incidents.
    void AnadirTramo(bool final);

    // Whether the match simulator plays a watched match of that presentation
    // mode on this machine (the capability answer; modes 0, 2 and 3).
    static bool SimuladorPuedeJugar(int modo);
    // A period of the simulator's match ended: play waits for the manager
    // once the current step is over.
    void PararTrasPaso() { m_bParadaPeriodo = true; }
    bool ConSimulador() const { return m_bSimulador; }

    KLBWinHighlights* Pantalla() const { return m_pPantalla; }
    CSimulador* Simulador() const { return m_pSimulador; }
    bool Terminado() const { return m_bTerminado; }
    bool MediaParteVista() const { return m_bMediaParte; }
    void MarcarMediaParte() { m_bMediaParte = true; }

    // A period end inside the match simulator's play run: the screen waits for
    // the manager (team screens, then play or continue) without stepping the
    // match. 20027 and 20030 are thrown on.
    void EsperarEnParada();
    // The match simulator's run left before its end (continue before or
    // during the match): the rest is played at once, with no screen.
    void JugarHastaElFinal();

    // Makes the simulator of a match (the summary simulator when null);
    // tests install a scripted one.
    static CSimulador* (*s_pCrearSimulador)(CControlPartido& control);
    // Called on the match simulator once it is set up (tests give it a clock
    // of their own).
    static void (*s_pPrepararSimulador)(CSimulador& simulador);

private:
    void CrearSimulador();
    // Opens the team screen of a result for the selected side.
    void AbrirPantallaEquipo(int id);
    std::vector<CSucesoResumen> SucesosNuevos();
    // One step of the simulation; true while the match goes on without waiting.
    bool PasoSimulacion();

    CControlPartido& m_Control;
    int m_nModo;
    bool m_bSimulador;            // the match simulator plays (else the summary simulator)
    bool m_bParadaPeriodo = false;  // a period ended during the current step
    KLBWinHighlights* m_pPantalla = nullptr;
    CSimulador* m_pSimulador = nullptr;
    bool m_bSigue = false;       // the last step ended with the match going on
    bool m_bReanudar = false;    // the manager already pressed play for the stretch just handed in
    bool m_bTerminado = false;   // the loop ended (915, a flow code)
    bool m_bMediaParte = false;  // the half-time stretch was handed in
    int m_nEventosVistos = 0;
    std::vector<std::pair<unsigned, int>> m_aVistos;  // (player id, incident kind) already handed in
};

// Installs the loop as the match day's watched-match player.
void InstalarPartidoVivo();
