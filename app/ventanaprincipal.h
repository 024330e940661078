// CGFXKlbMainWnd: the game's main window: its initialization, the main routine with the start-up,
// the start-menu dispatch and the shut-down, the settings files, the screen loops and the season
// loop of a game.
//
// The main window runs everything on the user-interface thread: the main
// routine (Run) calls the start-menu loop and whatever the user picks there,
// and the loops run their screens modally through the screen factory. Flow
// codes travel as CGFXException codes: 20030 ends a game and goes back to the
// start menu, 20027 quits the program.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/ficherosconfig.h"
#include "app/ventanamensaje.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"

class CEquipo;
class CGestorSonido;
class CListaCompeticiones;
class CListaEquipos;
class CNXDate;
class COpcionesPartido;

class CGFXKlbMainWnd : public CGFXMainWindow {
public:
    // The picture shown while the program starts.
    static constexpr const char* kImagenPresentacion = "Graficos\\presentacion.jpg";

    CGFXKlbMainWnd();
    ~CGFXKlbMainWnd() override;

    // ---- the engine's operations ----------------------------------------------------
    // Creates the game context, reads manager.ini and ruv.ini, names the
    // window, runs the engine's initialization (its result is the result) and
    // sets the palette "MANAGER", the pointer "Wait" and the window's font.
    int Initialize() override;
    // The main routine: launcher events, splash picture, start-up, the
    // start-menu dispatch until the user leaves, exit code, shut-down and the
    // game context's end. Answers 1. A flow code other than 20027 that reaches
    // it sets the exit code 0, shuts down and goes on to the engine.
    int Run() override;

    // ---- start-up and shut-down ---------------------------------------------------------
    void Arrancar();
    void Finalizar();
    // The team editor: the game data prepared, the display switched to the
    // depth code 34 while screen 1001 runs, and back.
    void EditorEquipos();

    // ---- settings files -------------------------------------------------------------------
    void LeerIni();         // manager.ini, then ruv.ini
    void LeerSonidoIni();   // sound.ini into the sound manager
    void GrabarIni();       // manager.ini, ruv.ini, then "save\partido.dat" (the configuration is deleted)
    void GrabarSonidoIni(); // sound.ini
    // What was said of the settings at start-up (a settings file that could not be read, a folder
    // that cannot be written to), one text a line; empty when all was well. The main routine shows
    // it once, in a message window, before the start menu.
    const std::string& AvisosAjustes() const { return m_sAvisosAjustes; }
    // Shows AvisosAjustes in a message window with an OK button, when there is anything to say.
    void MostrarAvisosAjustes();

    // ---- screen loops -------------------------------------------------------------------------
    // Runs one screen (no team, value 0) and answers its result, 0 when the
    // factory makes nothing; 20030 and 20027 are thrown as flow codes.
    int EjecutarPantalla(int id, int valor = 0);
    // The start-menu loop: a result for the main routine (20022 to 20025,
    // 20050, 1001 or any other the menu gave); throws 20030 and 20027.
    int MenuInicio();
    // Runs the goal gallery and plays the goal chosen there, when a replay player is installed.
    void GaleriaGoles();
    // The navigation loop of a human manager from a first screen: answers
    // 915, 5002 or 5003; throws 20030 and 20027.
    int NavegarPantallas(CEquipo* equipo, int primera, int valor);

    // ---- a game ---------------------------------------------------------------------------------
    void BucleTemporada();   // league, career and coach-mode games
    // The season loop of a new game (false) or of a game just loaded (true), which goes on from
    // its date inside the season under way.
    void JugarTemporadas(bool cargada);
    // The load window from the start menu, then the chosen game from the day it was saved at. A
    // game that does not load is torn down, a message says why, and the start menu comes back.
    void CargarPartidaMenu();
    // Loads a slot into a freshly prepared game and plays on; false (the game torn down, the
    // message shown) when it does not load.
    bool JugarPartidaGuardada(int ranura);
    // Between two days: writes the save asked for during the day that ended and, with option 21,
    // the automatic save (slot 0) before each Monday; a save that fails says so.
    void GrabarEntreDias();
    // Leaving the game with a save pending, played out: the rest of the day goes on with no screen
    // of the navigation loop and every match by the quick simulation; the save written, the game
    // leaves for the start menu and the match presentation is as it was.
    void AcabarDiaYSalir();
    void BucleAmistoso();    // friendly matches and virtual competitions (option 6)
    void PrepararJuego();
    bool CargarBaseDatos();
    void NuevaPartida();
    void TerminarPartida();
    // The main routine's dispatch of a play result with option 6: the options
    // of a friendly game set around BucleAmistoso and put back after it.
    void JugarAmistoso();
    // The season change once every competition has finished: the season-change
    // driver over the competitions, then the team table and the coach table.
    void CambioTemporada();

    // ---- members ----------------------------------------------------------------------------------

    CGestorSonido* ObtenerSonido() const { return m_pSonido; }
    // Puts another sound manager (made with new) in place of the one held,
    // which is deleted.
    void CambiarSonido(CGestorSonido* sonido);
    COpcionesPartido* GetOpcionesPartido() const { return m_pOpcionesPartido; }
    CVentanaAnalisis& GetVentanaAnalisis() { return m_VentanaAnalisis; }
    // The main window's sound manager, null without a main window of the game.
    static CGestorSonido* ObtenerSonidoJuego();
    // The game's main window, null when the main window is not one.
    static CGFXKlbMainWnd* Principal();

    // Program-wide flags: a navigation loop is running (the base screen class
    // reads it); the match options were accepted (the match options read it).
    static bool s_bBucleNavegacion;
    static bool s_bConfigPartidoCambiada;
    // The seed of a new game's draws (the database's preparation): 0 takes the clock; a test that
    // needs the same game every run sets another.
    static uint32_t s_nSemillaFija;
    // The game program itself: a start-up that opens no window says why and ends with
    // kSalidaSinPantalla, as nothing could be seen or played (tests and tools leave it off and run
    // without one).
    static bool s_bVentanaExigida;

    bool m_bSalirTrasGrabar = false;      // the day is being played out to save and leave
    int32_t m_nModoAntesDeSalir = 0;      // the match presentation mode before it
    uint8_t m_bMostrarAntesDeSalir = 0;   // and the presentation flag
    uint32_t m_nPosX = 0;                 // window position from manager.ini, each below 2000
    uint32_t m_nPosY = 0;
    uint32_t m_nRedManager = 0;           // provider of the online connection: 0 "DPLAY", 1 "SOCKETS"
    uint32_t m_nRedSimulador = 0;         // provider of networked matches: 0 "DPLAY", 1 "SOCKETS"
    char m_szServidor[64] = {};           // online game server address
    uint16_t m_nPuertoServidor = 0;       // online game server port

protected:
    // Shows the splash picture over the main window and takes it away again.
    virtual void MostrarPresentacion();

public:
    // With option 22: a progress text (null: the standard one) in the
    // analysis window / a result row of the competition being processed.
    void TextoProgreso(const char* texto);
    // What is being made ready as a watched match's window opens again (the analysis window is
    // uncovered meanwhile): with option 22 the text; without it, no text left from before shows.
    void TextoPreparacion(const char* texto);
    void ProgresoAnalisis(uint32_t local, uint32_t visitante, uint32_t golesLocal, uint32_t golesVisitante);

private:

    COpcionesPartido* m_pOpcionesPartido = nullptr;  // owned match configuration
    CVentanaAnalisis m_VentanaAnalisis;              // progress and analysis window
    CGestorSonido* m_pSonido = nullptr;              // owned sound device manager
    bool m_bArrancado = false;                       // the start-up ran (the shut-down undoes it once)
    std::string m_sAvisosAjustes;                    // see AvisosAjustes
    bool m_bSinEscritura = false;                    // a folder was said to be read-only at start-up

    // How a settings file stood at start-up: missing (a first run), read whole, damaged and moved
    // aside (the defaults in force), damaged and left where it is (never written over), or a file
    // the game may not read, left where it is (the defaults in force; written only when a setting
    // changes, the file then kept aside first).
    enum EEstadoIni { kIniNuevo, kIniLeido, kIniApartado, kIniIntocable, kIniSinPermiso };
    EEstadoIni m_eManagerIni = kIniNuevo;
    EEstadoIni m_eRuvIni = kIniNuevo;
    EEstadoIni m_eSonidoIni = kIniNuevo;
    // The settings in force after reading: a file moved aside is written anew only when the user
    // changed one of them.
    CAjustesManager m_ManagerInicial;
    CAjustesRuv m_RuvInicial;
    CAjustesSonido m_SonidoInicial;

    // Says one thing about the settings: a line on standard error, and a line of AvisosAjustes.
    void AvisarAjustes(const char* formato, const char* nombre, const char* otro = "");
    // Says what a file that is there and was not read whole becomes (moved aside when it can be),
    // and answers its state.
    EEstadoIni ComprobarLecturaIni(bool leido, bool entero, const char* ruta);
    // Whether shut-down writes a file of this state whose settings are (not) those read.
    static bool GrabarIniEnEstado(EEstadoIni estado, bool cambiado);
    // The same at shut-down for the file `ruta`: a file that could not be read is moved aside
    // (kSufijoIlegible) before the new one takes its place, and is not written over when it
    // cannot be moved. True when the file may be written.
    bool PrepararGrabacionIni(EEstadoIni estado, bool cambiado, const char* ruta);
    // Takes the settings in force once start-up is done as those read.
    void RecordarAjustes();
public:
    // Shows the damaged data files said since start-up or the last call, in one message.
    void MostrarAvisosFicheros();
private:
    void ComprobarGrabacionIni(bool grabado, const char* ruta);
};

// The texts of the damaged data files said since they were last taken (the hook of
// InstalarAvisoFicheroDanado keeps them for the window to show at a safe point).
void GuardarAvisoFichero(const char* ruta, const std::string& texto);
std::vector<std::string> TomarAvisosFicheros();
// Those texts as one message, a line each: the first kAvisosFicherosEnVentana, then how many more
// there are (each is on standard error), so that a world copied in part does not overflow the window.
constexpr size_t kAvisosFicherosEnVentana = 3;
std::string UnirAvisosFicheros(const std::vector<std::string>& textos);

// The part of a day that the season and the friendly game share: the season is under way from
// its first match date, Monday's pass, the call-ups, the day's matches and the training.
void JugarDia(CListaEquipos& equipos, CListaCompeticiones& competiciones, const CNXDate& fecha,
              const CNXDate& primera);

// Tear-down of the kit textures: the edited kits deleted, then the backups
// copied back over them.
void BorrarCamisetasEditadas();
void RestaurarCamisetas();
