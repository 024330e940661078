// The live-match loop of a watched match: the highlights screen from before the kick-off to the
// end, the team screens it opens, and the summary simulator fed period by period by the quick
// simulation; installed into the match day in place of the 3D match.
#pragma once
#include <utility>
#include <vector>

class CControlPartido;
class CSimulador;
class KLBWinHighlights;
struct CSucesoResumen;

// Plays the current match of `control` under the highlights screen (screen
// 954). 20027 and 20030 are thrown on as flow codes.
void JugarConPantalla(CControlPartido& control);

// The loop of the screen over one match (kept between the periods).
class CBuclePartidoVivo {
public:
    CBuclePartidoVivo(CControlPartido& control, int modo);
    ~CBuclePartidoVivo();
    CBuclePartidoVivo(const CBuclePartidoVivo&) = delete;
    CBuclePartidoVivo& operator=(const CBuclePartidoVivo&) = delete;

    // Runs the screen and the simulation steps until the simulation needs
    // the next period drawn (0), or the loop ends: 915, 20027 or 20030.
    int Ejecutar();
    // Hands the incidents drawn since the last call to the summary simulator
    // as a stretch ending at `minutoFin`, with the end-of-period incidents.
    void AnadirTramo(bool final);

    KLBWinHighlights* Pantalla() const { return m_pPantalla; }
    CSimulador* Simulador() const { return m_pSimulador; }
    bool Terminado() const { return m_bTerminado; }
    bool MediaParteVista() const { return m_bMediaParte; }
    void MarcarMediaParte() { m_bMediaParte = true; }

    // Makes the simulator of a match (the summary simulator when null);
    // tests install a scripted one.
    static CSimulador* (*s_pCrearSimulador)(CControlPartido& control);

private:
    void CrearSimulador();
    // Opens the team screen of a result for the selected side.
    void AbrirPantallaEquipo(int id);
    std::vector<CSucesoResumen> SucesosNuevos();

    CControlPartido& m_Control;
    int m_nModo;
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
