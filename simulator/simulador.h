// CSimulador: the match simulator window: everything a watched match needs (state, teams, ball,
// goals, officials, camera, sound record) and its runs; CSimuladorRef: the holder of the running one.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/mando.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/render3d.h"
#include "simulator/animacionessim.h"
#include "simulator/balon.h"
#include "simulator/estadiosim.h"
#include "simulator/estelatiro.h"
#include "simulator/mensajesred.h"
#include "simulator/cargador.h"
#include "simulator/behaviour/arbitrosim.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/porteria.h"
#include "simulator/repeticiongol.h"
#include "platform/lienzo/3d/esqueleto.h"
#include "simulator/presentation/camarapartido.h"
#include "simulator/presentation/figuras.h"
#include "simulator/presentation/lineascampo.h"
#include "simulator/presentation/marcador.h"
#include "simulator/sound/sonidopartido.h"

class CControlPartido;
class CMenuVCR;
class COpcionesPartido;

// What a display mode sets on the device.
struct SModoVideoSim {
    bool bTramado = false;  // dithering of the back screen
    int nFiltro = 0;        // the device's texture filter
    SColor3D ambiente;
    bool bNiebla = false;
    SColor3D colorNiebla;
};
class CGFX3DDevice;
class CGFX3DCamera;
class CGFXDrawContext;
class KLBWinHighlights;

// What the goal-save dialog asks for.
struct SGuardarGol {
    int nEleccion = 0;   // 1 a video; any other a goal file
    int nCompresor = 0;  // index in the video compressor list
    int nTamano = 0;     // frame size: 0 160x120, 1 176x144, 2 320x200, 3 352x288, 4 640x480, 5 720x576, else 320x240
    const char* pszNombre = "";     // the video's file name, without folder or extension
    const char* pszTitulo = "";     // the goal file's title
    const char* pszSubtitulo = "";  // and its second text
};

// One sample of the match clock's replay track: the time in quarter minutes and the score word
// (home goals in bits 0-7, away goals in bits 8-15).
struct SRegistroReloj {
    int32_t nTiempo = 0;
    int32_t nMarcador = 0;
};
// One sample of the ball's replay track.
struct SMuestraBalon {
    C3DPoint vPos;
    C3DPoint vVel;
    int32_t nOculto = 0;
};

// The restart taker's planned kick.
struct CGolpePlaneado {
    C3DPoint objetivo;
    float elevacion = 0.0f;  // radians from the vertical
    float curva = 0.0f;
    uint8_t valido = 0;
};

// Tick length, milliseconds (the state setter writes it back).
extern int g_nMsTick;

class CSimulador : public CGFXDialog {
public:
    // Match states.
    enum : uint32_t {
        kJuego = 0, kSecFalta = 1, kSecInicio = 2, kSecBanda = 3, kFinPeriodo = 4, kSecCorner = 5,
        kSecPuerta = 6, kSecGol = 7, kSecFueraJuego = 8, kSecPenalti = 9,
        kSaqueCentro = 11, kSaqueBanda = 12, kSaqueCorner = 13, kTiroLibre = 14, kSaquePuerta = 15, kPenalti = 16,
    };
    // Incident codes of the notice.
    enum : int {
        kIncTiempo = 1, kIncBanda = 2, kIncPuerta = 3, kIncCorner = 4, kIncFalta = 5, kIncGol = 6,
        kIncPenalti = 7, kIncFueraJuego = 8, kIncFin = 9, kIncTrasGol = 10, kIncExpulsion = 13,
    };
    // Reported kinds of a shot gone out over the goal line: from distance, wide, over the bar.
    enum : int { kSucTiroLejano = 23, kSucTiroFuera = 24, kSucTiroAlto = 25 };
    // Result codes of a run.
    static constexpr int kCodigoSalir = 9;
    static constexpr int kCodigoRepeticion = 11;
    static constexpr int kCodigoRepeticionGol = 12;
    // The platform's answer that ends the innermost modal run when the display is closed or the
    // program is told to terminate: the program quits.
    static constexpr int kRespuestaSalir = 20027;
    // How long the authoritative machine waits for a silent follower before leaving the match.
    static constexpr uint32_t kEsperaRedMs = 10000;
    // Most ticks simulated in one frame.
    static constexpr int kMaxTicksFrame = 16;

    // The simulator of a live match (none: an empty one for tests of its parts).
    explicit CSimulador(CControlPartido* control = nullptr);
    ~CSimulador() override;
    CSimulador(const CSimulador&) = delete;
    CSimulador& operator=(const CSimulador&) = delete;

    // ---- lifecycle ----
    // Sets the match up from the live match object; true when it is ready. `repeticion` names a
    // goal replay file (none on the program's path), `red` the networked match's session.
    bool Cargar(const char* repeticion = nullptr, CSesionRedSim* red = nullptr, uint8_t flags = 0);
    void Descargar();
    // The engine draws in 8-bit palette mode.
    static bool ModoPaleta8Bits();

    // ---- scene set-up ----
    // The starting values of the match: pitch, period length, kick-off side, players.
    bool PrepararPartido();
    // The stadium folder of the venue (256 characters); the own-stadium flag follows it.
    const char* CarpetaEstadio(char* carpeta);
    void ColocarBanquillos();
    // Prepares one figure: its look index (side 0 or 1; 2 an official) and heading from the match's
    // generator, the shared mesh and the kit.
    void PrepararFigura(CFiguraSim& f, int lado, int puesto = -1);
    // Dresses a figure for its line-up slot (`giro`: an official's heading draw) without drawing.
    void VestirFigura(CFiguraSim& f, int lado, int puesto, int giro);
    // After a substitution the new player's figure wears his own look.
    void VestirSustitutos();
    // Shows a loading caption (`texto` fills step 14's) and moves the progress on.
    void MostrarPasoCarga(int paso, const char* texto = nullptr);
    // The caption of a loading step in a language (0 Spanish .. 6 German); "" above 15.
    static const char* TextoPasoCarga(int idioma, int paso);
    // The match asks only for a penalty shoot-out (extra time already played).
    bool SoloTanda() const;
    // What the next run of the match plays: its 90 minutes, its extra time or its shoot-out (a
    // period that has just ended hands over to the next one when play goes on).
    enum class EParteSim { kNoventa, kProrroga, kTanda };
    EParteSim ParteSiguiente() const;
    uint8_t Jugar();
    uint8_t JugarEnVivo();
    uint8_t JugarFondo();
    // The replay of a saved goal (presentation mode 5): the recording played through from its
    // start to its end in the window (Escape ends it); the steps shown.
    int JugarRepeticion();
    uint8_t m_bAvanceContinuo = 0;  // the replay steps forward by itself
    int m_nPasosReproducidos = 0;
    // One tick of that replay.
    void PasoReproduccion();
    void EjecutarModal();
    void ComprobarCambios();
    void AplicarCambiosAlineacion();
    bool EnSecuencia() const { return m_nEstado >= 1 && m_nEstado <= 10; }
    bool EnContinuacion() const { return m_nEstado >= 11 && m_nEstado <= 16; }
    uint8_t PrepararSonido();

    // ---- match sound states ----
    // The per-tick refresh of the match sound's running values, then its update (the end of the
    // local step, the follower's step, leaving the 3D mode).
    void ActualizarDatosComentario();
    void AlimentarSonido() { ActualizarDatosComentario(); }
    // The match configuration's sound settings, after they were changed during the match.
    void AplicarOpciones();
    // The settings record of the match configuration.
    AjustesSonidoPartido AjustesSonido() const;
    // The setters: each stores its event in the match sound and, on the authoritative side of a
    // networked match (role 1), sends it to the followers. Sides are side + 1 (0 none).
    void PitarSilbato();
    void SonidoArbitro90();
    void SonidoGolpeEstadio();
    void SonidoRed();
    void EnviarSonidoEstado();                       // the teams walk out
    void PedirMarcadorSonido();                      // the score asked for from the keys
    void VentajaSonido();                            // advantage played
    void PonerJugadorAviso(int jugador);
    void PonerJugadorAccion(int equipo, int jugador);
    void PonerJugadorAccionB(int equipo, int jugador);
    uint8_t ReproducirSonido(int clave, int tipo, int pais);
    void PonerDatosJugada(int equipo, int jugador, int tipo);    // a pass
    // The pass report of a player playing the ball to a point in open play, its kind from the pass's
    // geometry (TipoPase).
    void InformarPase(const CJugadorSim& j, const C3DPoint& punto);
    // 2 a short backward pass (5 to 25 m), 3 a crossfield ball (over 25 m across, under 10 m along),
    // 4 a long ball (over 30 m), else 1; backward means towards the side's own goal line.
    static int TipoPase(float porteriaPropiaX, const C3DPoint& desde, const C3DPoint& hacia);
    void PonerDatosJugada2(int equipo, int jugador, int tipo);   // a restart kick
    // The restart kind the commentary names for the restart state a kick left (0: none).
    static int TipoSaqueSonido(uint32_t estado);
    // The ground distance from a player to the nearest rival on the pitch.
    float RivalMasCercano(const CJugadorSim& j) const;
    // A shoot-out kick judged: the kicking side and its shoot-out goals, for the commentary.
    void PonerTandaSonido(int lado, int valor);
    // Message 35: stores nothing here; the followers turn it into the restart values (at a goal
    // kick or a corner `cerca` says the ball went out close to the goal, `marca` 1 a corner).
    void EstadoJugada(int equipo, int tipo, int cerca, int marca);
    void PonerIncidente(int equipo, int valor);
    // The incident of a ball put out (3 a throw-in, 4 a goal kick) by whoever last touched it loose.
    void IncidenteBalonFuera(int valor);
    void DescribirFalta(int a1, int a2, int a3, int a4, int a5, int a6, int a7);
    void AnunciarToque(int equipo, int jugador, int tipo);
    void PonerDatosSaque(int equipo, int valor);
    // One of the players' three commentary points (slot 9, 10 or 11) with its three values.
    void PonerPuntoComentario(int ranura, int a, int b, int c);
    // A point of the play kept for the commentary: slot 9 where a tackle reached the ball, 10 a
    // goalkeeper's block, 11 where a player was knocked down. Recorded here and sent (message 28,
    // the position in 1/256 m) on the authoritative side.
    struct SPuntoJugada {
        uint8_t bPuesto = 0;
        C3DPoint punto;
    };
    SPuntoJugada m_aPuntosJugada[3];
    void RegistrarPuntoJugada(int ranura, const C3DPoint& p);
    // The latest challenge, for the replay and the foul's description: side + 1, the tackler's id,
    // style (1 standing, 2 sliding, 4 with contact), result (1 no foul, 2 free kick, 3 free kick in
    // front of the area, 4 penalty), ball won, a second flag, the victim's id (0 none) and the card.
    struct SRangoRepeticion {
        uint8_t bPuesto = 0;
        int nEquipo = 0, nJugador = 0, nEstilo = 0, nResultado = 0;
        uint8_t bGanada = 0, bB = 0;
        int nVictima = 0;
        uint8_t bTarjeta = 0;
    };
    SRangoRepeticion m_RangoRepeticion;
    void PonerRangoRepeticion(int equipo, int jugador, int estilo, int resultado, uint8_t ganada, uint8_t b,
                              int victima, uint8_t tarjeta);
    void PonerPuntoSaque(int fuerza, const C3DPoint& punto);
    void PonerDatosEntrada(int equipo, int jugador, int tipo, int valor);
    void AnunciarDisparo(int equipo, int jugador, int tipo);
    void AnunciarParada(int equipo, int estilo, int contacto);
    void AnunciarReanudacion(int equipo, int b, int valor);
    void AnunciarGolSonido(int equipo, int jugador, bool propia, bool empate, int valorA, int valorB);
    void AnunciarCambioSonido(int lado);
    // The sound events of a foul given against a player (offside included), and of a goal (its
    // record and the scorer's shout).
    static constexpr int kGritoGoleador = 20;
    void SonidoFalta(const CJugadorSim& infractor, int codigo);
    void SonidoGol(const CJugadorSim* goleador, int marca, bool propia, int lugar);
    // Writes a received match-sound message into the match sound (a follower; the local setters
    // store through it too).
    void AplicarMensajeSonido(const SMensajeSonidoRed& m);
    // The holder action code of a player's action (1 to 10).
    static int CodigoAccionPoseedor(int accion);
    // The minute in quarter minutes' precision of a period's ticks.
    static int MinutoSonido(int periodo, int ticksPeriodo, int ticksMitad);
    // What the refresh watches to report kicks, shots, saves and won balls.
    const CJugadorSim* m_pPoseedorSonido = nullptr;
    const CJugadorSim* m_pTiradorSonido = nullptr;
    C3DPoint m_vChuteSonido;
    // A kick of a strike's class raised its own sound (or none) as it left: the refresh leaves it.
    uint8_t m_bGolpeSonado = 0;
    // And a kick of a class reported itself (or was no kick to report): the refresh reports none.
    uint8_t m_bGolpeInformado = 0;
    uint8_t m_bTiroEnCurso = 0;
    uint32_t m_nSaqueSonido = 0;  // the restart state that play has just left, until its kick is seen
    uint8_t m_bSaqueManosSonido = 0;  // the goal-kick state is a goalkeeper's kick out of his hands
    int m_nEquipoToqueSonido = -1;  // the side of the last touch at the previous refresh
    // The 3D interface is hardware (renderers 2 and 3).
    bool ModoHardware() const;
    // Interpolated animations on hardware.
    bool ModoHardwareYOpcion() const;
    // Builds the animation set from the catalogue (an earlier set goes) and loads the gestures.
    void CargarAnimaciones();
    // Releases the animation set and the gestures.
    void LiberarAnimaciones();
    CControlPartido* Control() const { return m_pControl; }
    // The highlights screen's step: the background run (mode 2). True while the match goes on.
    virtual bool Paso(KLBWinHighlights& pantalla);

    // ---- the fixed-step loop ----
    bool ModalIdle() override;
    // One idle call at clock value `ahora` (the loop's body).
    void PasoFrame(uint32_t ahora);
    // The run without a window was ended (its modal loop returns after this frame).
    bool EjecucionSinVentanaTerminada() const { return m_bFinSinVentana != 0; }
    void PasoCamara(int ticks);
    // The clock the loop reads (the platform's by default; tests give their own).
    uint32_t (*m_pReloj)() = nullptr;
    // Runs without a window: idle calls on a clock of its own, 16 ticks a call, until the run ends.
    uint8_t m_bSinVentana = 0;

    // ---- keyboard ----
    void GFXEvKeyDown(int tecla, int repeticion, uint32_t flags) override;
    void GFXEvKeyUp(int tecla, uint32_t flags) override;
    bool GFXEvChar(unsigned char c, int repeticion) override;
    // The mouse on the in-match menus: the pointer over an option takes the cursor there, a left
    // click chooses it; nothing while no menu is open.
    void GFXEvMouseMove(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    // The pointer shows while an in-match menu is open, and hides again with the last one closed.
    void CursorMenus();
    uint8_t m_bCursorMenus = 0;
    // The four input devices' sides from the match configuration.
    void ConfigurarMandos();
    // One tick of the human's choice of set-piece takers.
    void ElegirEjecutorHumano();
    // The tick's control keys of the devices that take part in a local match (m_abTeclas).
    void LeerTeclasTick();
    // Places the radar in a corner of the screen (0 top left .. 3 bottom right; others: no change).
    void PonerEsquinaRadar(int esquina);

    // ---- state ----
    void PonerEstado(uint32_t estado);
    // For the tools' walks only: with KLB_PASEO_SUCESOS naming a file, a match watched (in 3D or on the
    // highlights screen) appends each thing that starts on the pitch (a stoppage or restart, a card, a
    // flag), a word a line, for a walk to take its picture when it comes; and "ventana_3d" as the
    // match's window opens or comes back, "ventana_2d" as it closes or steps aside for a screen, so
    // that a walk tells the window from the screens whatever its size. Nothing without the variable.
    void AnotarPaseo(const char* suceso) const;
    static const char* NombreEstadoPaseo(uint32_t estado, bool tarjeta);
    // The sound events of a change of state: the walk-out, the whistles, the end of a period and
    // a restart taken.
    void SonidoCambioEstado(uint32_t antes);
    void SaltarSecuencia();
    void ComprobarSalto();
    bool EstadoEs(uint32_t a, uint32_t b) const { return m_nEstado == a || m_nEstado == b; }
    bool EstadoEsUnoDe(uint32_t a, uint32_t b, uint32_t c, uint32_t d) const
    {
        return m_nEstado == a || m_nEstado == b || m_nEstado == c || m_nEstado == d;
    }
    // The incident-to-state tables.
    static uint32_t EstadoDeIncidente(int codigo, bool sinSecuencias);

    // ---- flow ----
    void PasoFlujo();
    void PasoTanda();
    // After a judged shoot-out kick, each tick: the taker's gesture for a goal or a miss.
    void GestoTiradorTanda();

    // ---- local step ----
    uint8_t PasoLocal();
    bool DetectarGol();
    bool FueraPorLineaPropia();
    bool FueraPorLineaDeMeta();
    bool FueraPorBanda();
    // A shot that went out over the goal line, for the commentary and the match's incidents: over
    // the bar, wide, or from distance; the save announced unless it simply rolled out.
    void DescribirTiroFuera(CJugadorSim& tirador);
    // Whether the ball crossed the line within `lado` m of the goal's centre line and below 5 m.
    bool LineaCruzadaCerca(float lado) const;
    // The commentary's cue as a restart is set up: the goalkeepers' and the sides' shouts, the
    // penalty's and the free kick's state cue.
    void ComentarReanudacion();
    // The restart's state cue for the commentary (the restart side, the state, two values), kept
    // here and sent to the followers.
    void PonerSenalEstado(int estado, int valorA, int valorB);
    void SaqueDeEsquina();
    void SaqueDePuerta();
    void SaqueDeBanda();
    void SaqueDePortero();
    void FaltaCometida();
    // An injured man leaves the match: his injured and left-the-pitch counters, the live match
    // object told of the injury at this minute, out of the match.
    void RetirarLesionado(CJugadorSim& j);
    void GolMarcado(int codigo);
    void ComprobarFinPeriodo();
    void ActualizarRadar() {}
    // The goal-location code of a ball in the goal mouth (before the keeper's touch).
    static int CodigoLugarGol(float y, float z);
    // The scorer's celebration point for draws r1, r2 in 0..1.
    C3DPoint PuntoCelebracion(const C3DPoint& goleador, float r1, float r2) const;

    // ---- networked match ----
    // The authoritative side's tick: the followers' messages, the wait for the slowest, the menu
    // messages, then the match tick.
    void PasoAutoritativo();
    // The follower's tick: skip key and keys out, every received message handled, one tick replayed.
    void ProcesarMensajesRed();
    // The follower at the tick of the authority's end-of-period state: its run ends with the code
    // the authority's ends with (the period's notice, or the match's end with the last period).
    void TerminarPeriodoSeguidor();
    // What the authoritative side sends after each match tick (ball samples, officials, clock,
    // holder, score, stamina) and the batch flushed every n ticks; once per tick.
    void EnviarTickRed();
    // Sends a message to the followers in the next batch (authoritative side only).
    void EnviarRed(const void* datos, int longitud);
    // The clock message (ticks of the period and the period) in the next batch.
    void EnviarRelojRed();
    // A follower's record of a goal the score message reports for side `marca`: the scorer of the
    // goal record received with it, the minute by the clock sent with it, the other side's keeper.
    void AnotarGolSeguidor(int marca);
    // Handles one received message; false when it was dropped (unknown, malformed or out of range).
    bool TratarMensajeRed(const uint8_t* datos, size_t longitud, uint32_t lote, int maquina);
    // The follower's queues.
    bool AdmitirEnCola(int32_t tick, bool colaLlena);
    bool EncolarHumano(int32_t tick, const red::SEstadoHumanoRed& e);
    bool EncolarBalon(const red::SLoteBalon& l);
    bool EncolarToma(int32_t tick, const red::STomaRed& t);
    void RecuperarRetraso(int32_t retraso);
    // Applies (or discards) the oldest queued entry.
    void AplicarEntrada(bool aplicar);
    void PasoSeguidor();
    // The ball's samples on a follower.
    void RecibirMuestrasBalon(const red::SLoteBalon& l);
    void AvanzarInterpolacionBalon();
    void TerminarInterpolacionBalon(int ticks);
    // Blended moves of the players and officials towards received states.
    void IniciarTransicionRed(const red::SEstadoHumanoRed& e);
    void PasoTransicionesRed();
    void TerminarTransicionesRed(int ticks);
    // The packed keys of this machine's own devices (message 9's key word).
    uint32_t PalabraTeclasPropias() const;
    // The card report of a foul whistled with a card pending (side of the offender + 1, kind 1
    // booking or 3 sending-off, the match's count of bookings or injuries, the offender's side's
    // players, a player on the ground); the authoritative side sends it (message 43), a follower
    // takes it from there.
    struct SInformeTarjeta {
        int32_t nLado = 0;
        int32_t nTipo = 0;
        int32_t nCuenta = 0;
        int32_t nJugadores = 0;
        uint8_t bEnSuelo = 0;
    } m_InformeTarjeta;
    void InformarTarjeta(const CJugadorSim& infractor, bool enSuelo);
    // A mark on the pitch (a slide tackle); the authoritative side sends it to the followers
    // (message 25), which add the same mark.
    void AnadirMarcaSuelo(const C3DPoint& punto, float rumbo);
    // Opens the pause menu "d" / closes the open menu (the keyboard's and message 8's way).
    void AbrirMenuPausa();
    void CerrarMenuAbierto();

    // ---- notices and reports ----
    int MostrarMenu(int codigo);
    // Whether the period now ending ends the match (with a winner or not), by the competition's
    // rules: a period end after the second half or extra time without a tie to settle, a golden
    // goal's winner in extra time, or the shoot-out's.
    bool PeriodoFinal(bool hayGanador) const;
    void InformarSuceso(int tipo, CJugadorSim* jugador, int pausa);
    void InformarPosesion();
    // The players' statistics so far into the live match object's line-ups (before it settles).
    void VolcarEstadisticas();
    void PrepararDecisiones();
    bool TandaDecidida() const;
    void JuzgarPenaltiTanda();
    void PedirCambio(int lado);
    void MostrarMenuCambio(bool pedido);
    // The stop for a substitution: the run ends with code 9 for the control screen, both sides'
    // decisions made and the stoppage settled in the live match object.
    void PararParaCambio();
    // A substitution asked for while play stands at the restart of a throw-in, corner, free kick or
    // goal kick, or at the kick-off after a goal (its stoppage's notice came before the request),
    // stops the run there, before the restart is taken: that stoppage is the next one. Not at the
    // goalkeeper's restart from his hands (play goes on while he holds the ball), nor at a penalty
    // or a period's kick-off.
    bool CambioEnReanudacion() const;
    // The minute of a tick count within the period.
    int MinutoPeriodo() const;
    // The match minute as the record counts it: the period's start (0, 45, 90, 105) and its whole
    // minutes on the clock, standing at the period's end (45, 90, 105, 120) while time is added, so
    // that the time added to a period never pushes the next one on and the minutes never go back;
    // in the shoot-out the minute play ended (90, 120). The control screen's clock, and the
    // bookings and injuries, take this one.
    int MinutoReloj() const;
    // The minute on the scorer's line after a goal: the goal's own, as the live match recorded it
    // when it went in (the notice comes a little later, when the clock may have moved on).
    int MinutoGolAviso() const;
    // The language of the texts (0 Spanish .. 6 German).
    static int Idioma();

    // ---- drawing ----
    void PaintWindow(CGFXDrawContext& dc) override;
    // One frame on a device: the loading screen while loading, else the scene from the camera.
    bool DibujarFrame(CGFX3DDevice& d);
    void PintarCarga(CGFX3DDevice& d);
    // The loading screen straight onto the display while the 3D mode is on and the window is not
    // open yet.
    void MostrarCargaEnPantalla();
    // Renderer slots: the static scene, then the moving scene and the head-up texts.
    // Before the scene: the board after a goal put up for the frame, and the 3D drawing kept off
    // the rows it covers.
    void RecortarEscena(CGFX3DDevice& d);
    void DibujarEscena(CGFX3DContexto& ctx);
    void DibujarCapa(CGFX3DContexto& ctx);
    // The cards and flags in the officials' hands (after the figures are posed for the camera).
    void DibujarEnManoOficiales(CGFX3DDevice& d);
    // Puts a prop an official holds (a card or the flag, `que` as CArbitroSim::EnMano) at his hand,
    // turned with him, at the scale of his figure (`figura`, its mesh's). A card is held up past his
    // hand, 13 cm (of the figure) along his forearm (`antebrazo`, the way it points from the elbow,
    // a unit vector), its height along it, so that his fist does not hide it; the flag's staff
    // stands in his hand.
    static void ColocarEnMano(CGFX3DModelo& m, int que, const C3DPoint& mano, float rumbo, const C3DPoint& figura,
                              const C3DPoint& antebrazo = C3DPoint(0.0f, 0.0f, 1.0f));
    // The prop at the raised hand of a posed official's figure facing `rumbo`; false when the
    // figure has no animated mesh (nothing to hold it).
    static bool ColocarEnManoDeFigura(CGFX3DModelo& m, int que, const CFiguraSim& f, float rumbo);
    // Where a point of the pitch falls on the screen through the drawing camera, in screen units
    // (0 to 1 from the top left, the width and height of the last frame drawn); false behind the eye.
    bool PuntoEnPantalla(const C3DPoint& p, float& u, float& v) const;
    // The marker of the opponents' goal per side: its middle in screen units and whether it shows.
    struct SMarcaPorteria {
        float x = 0.0f, y = 0.0f;
        uint8_t bVisible = 0;
    };
    static constexpr float kLadoMarcaPorteria = 0.05f;  // screen units
    SMarcaPorteria m_aMarcaPorteria[2];
    float m_fAspectoPantalla = 4.0f / 3.0f;
    void DibujarHUD(CGFX3DContexto& ctx);
    // The control cursors under the players the input devices control.
    void DibujarCursores(CGFX3DDevice& d);
    // The view drawn: the match camera's engine camera, its eye kept out of the stands (valid until the next call).
    const CGFX3DCamera& CamaraDibujo() const;
    // The clock "m:ss" of a period's ticks (quarter minutes), the scoreboard line, and the pieces
    // of the loading bar for a progress (a full bar covers half the width).
    static void TextoReloj(char* texto, std::size_t tam, int ticksPeriodo, int ticksMitad, int periodo);
    // The same clock of a time in quarter minutes.
    static void TextoRelojCuartos(char* texto, std::size_t tam, int cuartos);
    // The clock through a shoot-out: the time play ended, after extra time or after the 90 minutes.
    static void TextoRelojTanda(char* texto, std::size_t tam, bool prorrogaJugada);
    // The shoot-out's line: its title and the kicks each side has scored ("PENALTIES 4 - 3").
    static void TextoTanda(char* texto, std::size_t tam, const char* titulo, int local, int visitante);
    static void TextoMarcador(char* texto, std::size_t tam, const char* local, int golesLocal, int golesVisitante,
                              const char* visitante);
    static int PiezasBarraCarga(int ancho, int progreso);
    // A player's line in the head-up panels: his number, two spaces, his name and a space.
    void LineaJugadorHUD(const CJugadorSim* j, char* linea, std::size_t tam) const;
    // The number the panels and banners give a player: the one on his figure's shirt (his squad
    // number), else, for a slot without one, his line-up slot's (1 to 11 ...).
    int CamisetaJugador(const CJugadorSim* j) const;
    // The energy bar's filled width for a stamina of 0..100.
    static int AnchoBarraEnergia(int estamina, int ancho);
    // The taker choice's title in a language (0 Spanish .. 6 German).
    static const char* TituloEleccion(int idioma);
    // The shoot-out board's rows: "O" a scored kick, "X" a missed one; the home side takes the
    // even kicks, the away side the odd ones.
    static void FilasTanda(const uint8_t* tanda, int tiros, char* local, char* visitante, std::size_t tam);
    // What the cinema bars do after a frame: put on, taken off, taken off at once, or left.
    enum { kCineIgual, kCinePoner, kCineQuitar, kCineQuitarYa };
    static int CambioModoCine(uint32_t estado, bool menuAbierto, bool repeticion, bool jugadorAviso);
    void AplicarModoCine(CGFX3DDevice& d);
    uint8_t m_bModoCine = 0;
    // The weather effect a load creates: 0 none, else the effect's kind (rain before snow), only
    // in hardware rendering with the fog option on.
    static int TipoClimaCarga(bool hardware, bool niebla, bool lluvia, bool nieve);
    void CargarClima();
    // The puddles of a rainy match, stepped by the frame's time and laid on the ground.
    void DibujarCharcos(CGFX3DDevice& dispositivo, int ms);
    // Steps the weather by a frame's milliseconds and draws its particles.
    void DibujarClima(CGFX3DContexto& ctx, int ms);
    std::vector<SVertice3D> m_aVerticesClima;
    std::unique_ptr<CGFX3DRenderer> m_pRender;
    // Without a window, each frame is drawn on this device when one is given (tests, benchmarks).
    CGFX3DDevice* m_pDispositivoSinVentana = nullptr;
    int m_nFramesDibujados = 0;
    uint8_t m_bContadorFrames = 0;
    int m_nPosicionRepeticion = 0;
    char m_szTextoMarcador[256] = {};
    char m_szTextoReloj[16] = {};
    char m_szTextoTanda[96] = {};
    // The score box at the top left as the last frame drew it (left, top, right, bottom, pixels;
    // all 0 when none was drawn), and whether that frame drew the radar in its frame.
    int m_anCajaMarcador[4] = {};
    uint8_t m_bRadarDibujado = 0;

    // ---- display ----
    // The engine's colour depth code for a 3D interface (0 8 bits, 1 code 34, 2 and 3 32 bits when
    // the configuration asks for 32, else code 34; others keep `actual`).
    static int ProfundidadInterfaz(int interfaz, int profundidad, int actual);
    static SModoVideoSim AjustesModoVideo(const COpcionesPartido& o, bool noche, bool lluvia, bool nieve,
                                          bool hardware, bool nieblaDispositivo);
    // The display part of entering the 3D mode: depth, then the configuration's mode when valid.
    void PrepararModo3D();
    // Called as the display has taken the match's mode and the main window is drawn again, before
    // the window opens (or comes back) over it: what stands uncovered meanwhile is the caller's.
    static inline void (*s_pAntesDeAbrir)(const CSimulador& sim) = nullptr;
    // Applies a display mode: the configuration, the device's size, filter, depth range,
    // ambient colour, scene light and fog.
    void CambiarModoVideo(int ancho, int alto);
    // The scene light along the light box, in hardware rendering.
    void PonerLuz();
    // Enters the 3D mode and opens the window over its parent (the main window): the display part,
    // the hidden pointer, the window with the keyboard, the substitution request kept while it was
    // closed. False when there is no main window to open it over (the run then goes on without).
    bool EntrarModo3D();
    // Leaves the window: the scene light off, the substitution request kept, the window's modal
    // run ended, the window closed, the 2D mode back, and the transition picture for a second.
    void SalirModo3D();
    // The 2D part of leaving, only while the display is in the simulator's 3D mode: the in-match
    // menus gone, the main window at 800 x 600, the 2D screens' picture again.
    void RestaurarModo2D();
    // Hides the open window and gives the display back to the 2D screens for a while (a screen
    // shown during a run, such as the stop at half time), and brings it back.
    void SuspenderModo3D();
    void ReanudarModo3D();
    // The pause menu's way out: the run ends for the match control, the match waiting where it
    // stopped (the ball let go, a goalkeeper's hold dropped in open play).
    void SalirDesdePausa();
    // The pause menu's replays: the run ends for the replay mode.
    void RepeticionesDesdePausa() { TerminarEjecucion(kCodigoRepeticion); }
    // The game's window closed by the user while the match shows in the window: the match is held
    // and the question "q" asked over it (CMenuCierre); false when it cannot be asked here (no
    // window, the summary mode), and the caller quits as before. A question already up stays.
    bool PreguntarCierreVentana();
    // The question answered yes: the run ends with kRespuestaSalir and the program quits.
    void SalirPorCierreVentana();
    // Applies a display mode asked for from the keyboard, once (the next frame).
    void AplicarModoPedido();
    bool EnModo3D() const { return m_bModo3D != 0; }
    // The device the window's frames are drawn on (made on entering the 3D mode).
    std::unique_ptr<CGFX3DDevice> m_pDispositivoVentana;
    CRORIridow* m_pPadre = nullptr;
    uint8_t m_bModo3D = 0;
    uint8_t m_bCambioPedidoGuardado = 0;
    // The transition picture shown on leaving, and how the second it stays is waited (the
    // platform's sleep by default; tests look at the screen instead).
    static constexpr const char* kImagenTransicion = "trivanto_demo.jpg";
    static constexpr const char* kImagenTransicionDia = "trivanto_demo_dia.jpg";
    // The transition picture of a match by day or under floodlights: the ground by day for a day
    // match where the game folder has it (one made before it had the night picture alone).
    static const char* ImagenTransicion(bool noche, bool (*existe)(const char* ruta));
    static constexpr uint32_t kMsTransicion = 1000;
    void (*m_pEsperaTransicion)(uint32_t ms) = nullptr;
    int m_nAnchoPantalla = 640;
    int m_nAltoPantalla = 480;
    uint8_t m_bTramado = 0;

    // ---- loaded scene ----
    SEscenaSim m_Escena;
    CArchivosSim* m_pArchivos = nullptr;  // none: the engine's
    CSesionRedSim* m_pSesionRed = nullptr;
    uint8_t m_bCargando = 0;        // the loading screen is up
    int m_nPasoCarga = 0;
    char m_szPasoCarga[256] = {};
    uint8_t m_nProgresoCarga = 0;   // 0..100
    uint32_t m_nPasosMostrados = 0;  // bit n: caption n was shown in this load
    uint8_t m_bDibujoOculto = 0;    // the secret team draws the figures differently
    uint8_t m_bOpcionesAplicadas = 0;
    C3DPoint m_avBanquillos[2];
    CFigurasSim m_Figuras;
    CFiguraSim m_aFiguras[2][CEquipoSim::kMaxJugadores];
    CFiguraSim m_aFigurasOficiales[3];
    CDibujoHumanos m_DibujoHumanos;  // the figures drawn this frame
    int m_nIdRed = 0;
    // The light of the scene (the device's handle; -1 none).
    static int s_nLuzEscena;

    // ---- holder accessors' data ----
    int m_nIdioma = 0;

    // 1. incident players
    CJugadorSim* m_pJugadorAviso = nullptr;
    CJugadorSim* m_pEjecutor = nullptr;
    CJugadorSim* m_pUltimoEjecutor = nullptr;  // the taker who last played a restart
    uint8_t m_bHabilidadesCompletas = 0;       // players take their skills without the cap
    // Called after every simulated tick of the match (statistics tools); none by default.
    void (*m_pTrasTick)(const CSimulador& s, void* datos) = nullptr;
    void* m_pDatosTrasTick = nullptr;
    // Called with a foul's offender and its restart spot before the foul is applied, where a build
    // of the game for the screenshot walks may give it another outcome (the penalty flag, the
    // booking flag); none in the game.
    static void (*s_pAntesDeFalta)(CSimulador& s, const CJugadorSim& infractor, const C3DPoint& lugar);
    CJugadorSim* m_pImplicado = nullptr;        // offender of the stoppage
    CJugadorSim* m_pJugadorIncidencia = nullptr; // victim
    CJugadorSim* m_pGoleador = nullptr;
    CJugadorSim* m_pTiradorTanda = nullptr;
    // 2. flow
    uint32_t m_nEstado = kSecInicio;
    int m_nTicksPeriodo = 0;
    int m_nLadoSaque = 0;
    uint8_t m_nRetrasoFueraJuego = 0;
    uint8_t m_bAmonestacion = 0;
    uint8_t m_bExpulsion = 0;
    // The stoppage's man leaves the match injured: he is off it as a man sent off is (m_bExpulsion
    // is set, so that the stoppage waits for him and his side replaces him), but no card is shown,
    // none is reported and he is named for no foul.
    uint8_t m_bLesionParada = 0;
    // A card is shown in this stoppage: a booking, or a sending-off that is no injured man's.
    bool TarjetaEnParada() const { return m_bAmonestacion || (m_bExpulsion && !m_bLesionParada); }
    uint8_t m_nBitsIncidente = 0;
    // 3, 5. sound, goals
    CSonidoPartido m_Sonido;
    CPorteriaSim m_aPorterias[2];   // at -x, at +x
    // 8. network
    int m_nRolRed = 0;
    uint8_t m_nJugadoresRed = 0;
    // The follower: last applied tick, newest queued tick, ticks left of the running interpolation,
    // ticks starved, the queues, the last key word sent and the skip key sent for this press.
    int32_t m_nTickAplicado = 0;
    int32_t m_nTickEncolado = 0;
    int32_t m_nTicksInterpolar = 0;
    int32_t m_nTicksSinDatos = 0;
    // The follower's end of a period: the tick of the batch that brought the authority's
    // end-of-period state (-1 none), and the run ended there (no more ticks in that frame).
    int32_t m_nTickFinPeriodoRed = -1;
    uint8_t m_bFinTramoRed = 0;
    red::CColaIndiceRed m_ColaIndice;
    red::CColaMuestrasBalon m_ColaBalon;
    red::CColaEstadosHumano m_ColaHumanos;
    red::CColaTomas m_ColaTomas;
    uint32_t m_nTeclasEnviadas = 0;
    uint8_t m_bTeclasEnviadas = 0;
    uint8_t m_bSaltoEnviado = 0;
    // The follower's ball interpolation: the batch, the next sample, the step and the end.
    red::SLoteBalon m_LoteBalonRed;
    int m_nMuestraBalonRed = 0;
    int m_nTicksBalonRed = 0;
    C3DPoint m_vPasoBalonRed;
    red::STransicionRed m_aTransicionRed[2][CEquipoSim::kMaxJugadores];
    red::STransicionRed m_aTransicionOficialRed[3];
    // Messages dropped as malformed or out of range (both sides).
    int m_nMensajesRechazados = 0;
    // What the follower keeps of the authority's messages 14 (the value sent with the camera's
    // place), 20 (the goal replay's mode and pass), 21 (the kick flag) and 22 (the players' pair).
    int32_t m_nValorCamaraRed = 0;
    uint8_t m_bRepeticionGolRed = 0;
    int m_nValorRepeticionRed = 0;
    uint8_t m_bChuteRed = 0;
    red::SParejaRed m_ParejaRed;
    // The pair as the user's pass selection: the player of the first place selects the team-mate of
    // the second with the kind as its quality (a pair across the sides selects nobody); without a
    // pair nobody is selected.
    void AplicarSeleccionRed(const red::SParejaRed& r);
    // Messages of the authority that have no place in a local match: the goal replay's state
    // (message 20), an aimed restart kick (21) and a judged shoot-out kick (48).
    void EnviarRepeticionRed(int modo, int valor);
    void EnviarChuteRed(const C3DPoint& objetivo, float curva, float elevacion, int potencia, const C3DPoint& paso);
    void EnviarTandaRed();
    // A new entry of the match record (a card with its event code, an injury, a shoot-out goal:
    // red::SSucesoRed's kinds), on the authoritative machine, for the followers' records.
    void EnviarSucesoRed(int tipo, const CJugadorSim& j, int minuto, int codigo = 0);
    // A follower writes the entry into its own match record as the authority wrote it.
    void AplicarSucesoRed(const red::SSucesoRed& r);
    // The authoritative side: each machine's heartbeat tick, whether the match is waiting for a
    // follower and the clock reading when it began (the 10 s limit is on the match's clock, so a
    // match without a window, whose ticks run on a clock of their own, waits as long as one on
    // screen), the last pause-menu and menu flags sent, the receiver, the stamina message's team
    // and tick, the ball batch being gathered, what was last sent of the holder and the score, and
    // the last tick whose messages went.
    int32_t m_anLatidoRed[256] = {};
    uint8_t m_bEsperandoRed = 0;
    uint32_t m_nInicioEsperaRed = 0;
    uint8_t m_bPausaEnviada = 0;
    uint8_t m_bMenuEnviado = 0;
    int m_nReceptorEnviado = -1;
    int m_nEquipoEnergiaRed = 0;
    uint32_t m_nTickEnergiaRed = 0;
    red::SLoteBalon m_LoteEnvio;
    int m_nPoseedorEnviado = -2;
    int m_anGolesEnviados[2] = {-1, -1};
    // A golden goal ended the match: the period's end goes to the followers after the score.
    uint8_t m_bFinOroRed = 0;
    uint32_t m_nTickEnviado = 0xFFFFFFFFu;
    // The keys each remote device last sent (message 9).
    uint8_t m_abTeclasRed[4][8] = {};
    // A flow step ran in this tick: every player's state goes at once.
    uint8_t m_bFlujoRed = 0;
    // The follower's last heartbeat, in 8 s periods of ticks.
    int32_t m_nLatidoEnviado = -1;
    // 10. officials
    CArbitroSim m_Arbitro{0};
    CLinierSim m_aLinieres[2]{CLinierSim(1), CLinierSim(2)};
    CArbitroSim* m_pArbitro = &m_Arbitro;
    // 12. line-up snapshot
    uint16_t m_anAlineacion[2][11] = {};
    uint16_t m_nUltimoCambio = 0;
    // 13, 14, 15
    CControlPartido* m_pControl = nullptr;
    CEquipoSim m_aEquipos[2];
    CBalon m_Balon{this};
    // 16. notices and display
    uint8_t m_bAvisoActivo = 0;
    uint8_t m_bJuegoEnVivo = 0;
    float m_fMitadLargo = 52.5f;
    float m_fMitadAncho = 34.0f;
    char m_szAviso[256] = {};
    // 17. timing and flow counters
    int m_nCuentaInicio = 0;
    int m_nCuentaFin = 0;
    int m_nTiempoMenu = 0;
    int m_nMsFrame = 0;
    int m_nPeriodo = 0;
    int m_nTicksPrevios = 0;   // ticks of the finished periods
    // A half's ticks at the default length (8 minutes) and at the longest (20).
    static constexpr int kTicksMitadCorto = 3600;
    static constexpr int kTicksMitadDefecto = 7200;
    static constexpr int kTicksMitadLargo = 18000;
    int m_nTicksMitad = kTicksMitadDefecto;
    int m_anMarcadorVisto[2] = {};
    int m_nTandaTiros = 0;
    int m_nTandaRanura = 0;
    uint8_t m_abTanda[10] = {};
    int m_nLadoPrimerSaque = 0;
    int m_nAmonestaciones = 0;
    // The match's sendings-off by a foul (a second booking or a straight red), and of them the
    // straight reds.
    int m_nExpulsiones = 0;
    int m_nRojasDirectas = 0;
    // 18. run control
    uint8_t m_bMenuAbierto = 0;
    uint8_t m_bPausa = 0;
    uint8_t m_bVolverAPantalla = 0;
    uint8_t m_bCambioPedido = 0;
    uint8_t m_bEsperaEleccion = 0;
    int m_nPausaPendiente = 0;
    uint32_t m_nTiempoTick = 0;
    int m_nCodigoFin = 0;
    int m_nCodigoModal = 0;
    // A run of the window ended with the platform's quit answer: the match goes no further and
    // whoever runs the simulator passes the quit on.
    uint8_t m_bSalidaPrograma = 0;
    int m_nUltimoAviso = 0;
    uint8_t m_bSinSecuencias = 0;
    // The animation set of the match (also published as CAnimacionesSim::s_pActual) and the
    // head piece's face gestures.
    std::unique_ptr<CAnimacionesSim> m_pAnimaciones;
    CGFX3DAnimacionPieza m_PiezaGestos;
    // The stadium scenery with its crowd, and the shot trail.
    CEstadioSim m_Estadio;
    CEstelaTiro m_Estela;
    // 20. camera
    CCamaraPartido m_Camara;
    float m_fRumboCamara = 0.0f;      // the camera's heading, stored every step
    // The stadium's camera frame: base height 25, half length + 35, half width + 35 (set by the loader).
    float m_vMarcoCamaras[3] = {25.0f, 87.5f, 69.0f};
    C3DPoint m_vPuntoSalida;          // the tunnel point
    int m_nJugadoresRetirados = 0;    // players who have walked off at the end of the period
    uint8_t m_bRepeticionVistas = 0;  // the replay playing is a goal replay with replay views
    int m_nVistaRepeticion = 0;       // replay view 0..8
    int m_nPorteriaRepeticion = 0;    // end of the replayed goal: 0 at -x, 1 at +x
    // The controlled replay's view: 0..8 one of the replay camera's nine (keys 1 to 9), -1 the
    // player's own camera type again (key 0); the camera cuts to it and its name shows a moment.
    void ElegirVistaRepeticion(int vista);
    // The same on this machine alone (a follower takes the authority's choice by it).
    void PonerVistaRepeticion(int vista);
    // The end of the goal the recording holds: the last ball inside a goal's box (0 the goal at
    // -x, 1 at +x); without one, the end the newest ball stands nearer.
    int PorteriaDeLaGrabacion();
    // The pitch markings, loaded with the stadium.
    CLineasCampo m_LineasCampo;
    // A straight marking and an arc marking on the device, at the markings' opacity.
    static void DibujarLinea3D(CGFX3DDevice& d, const C3DPoint& inicio, float largo, float ancho, float angulo);
    static void DibujarArco3D(CGFX3DDevice& d, const C3DPoint& centro, float radio, float ancho, float desde,
                              float hasta);
    // ---- replay tracks and goal save ----
    // Records one replay step of the clock, the ball and the nets (every tick of the local step).
    void GrabarPaso();
    // The texts a goal file takes when the goal-save dialog's boxes were left as they opened: the
    // name from the match's last goal (its scorer and minute, in the chosen language; empty before
    // a goal), the description from the two teams ("Home - Away").
    void NombreGolPartido(std::string* nombre, std::string* descripcion) const;
    // The score word of the clock's track for the live score (home goals in bits 0-7).
    int32_t PalabraMarcador() const;
    // Empties every replay track.
    void BorrarGrabacion();
    // The replay's start (then one step forward), one step forward, and its end.
    void IrAlInicio();
    void PasoAdelante();
    void IrAlFinal();
    // The goal save asked for in the goal-save dialog: a video of the recorded stretch, or a goal
    // file. The program path written, or "" when nothing could be written (the request is
    // cleared either way).
    std::string GrabarVideoGol(const SGuardarGol& g);
    // The frame size of a size choice.
    static void TamanoVideoGol(int eleccion, int& ancho, int& alto);
    // The video's path for a typed name: "goles\name.avi", or "goles\name_2.avi" and on when
    // that is taken; "" for a name that is empty or names another folder.
    static std::string RutaVideoGol(const char* nombre);
    // The goal file's tracks, in the file's order.
    std::vector<SPistaRepeticion> PistasRepeticion() const;
    // Reads a goal file's tracks into the clock, ball and net rings (the rings first sized to the
    // file's capacity); the figure tracks are read and checked. False, every ring as it was, for a
    // file that does not match the loaded teams or is damaged.
    bool CargarPistasGol(const CRepeticionGol& gol, const char* ruta, int capacidad);
    CAnillo<SRegistroReloj> m_PistaReloj;
    CAnillo<SMuestraBalon> m_PistaBalon;
    // The pose tracks of the players (by side and line-up index) and of the referee and the two
    // linesmen: position, heading, and the record and frame of each recorded step (a player's
    // also the kind and frame of the play his drawn figure shows: PoseJugadorGol).
    CAnillo<SEstadoEsqueleto> m_aPistasJugador[2][CEquipoSim::kMaxJugadores];
    CAnillo<SEstadoEsqueleto> m_aPistasOficial[3];
    // While a replay runs, the step a track stands on (the figure is drawn in it); null otherwise
    // or for an empty track.
    const SEstadoEsqueleto* PoseRepeticion(const CAnillo<SEstadoEsqueleto>& pista) const;
    // Where the ball is drawn: where it is, or between the hands of the goalkeeper who holds it as
    // his drawn figure is posed (the figures posed for the frame first), else where the match
    // holds it but never behind his body.
    C3DPoint PuntoBalonDibujado() const;
    // How far in front of the holder's centre a held ball is drawn at the least (metres): his
    // chest and a ball's radius.
    static constexpr float kDelanteBalonEnManos = 0.3f;
    // Every track's current index on `pasos` steps from its start (the start for 0 or less).
    void Buscar(int pasos);
    // The instant replay after a goal: the last min(n, 120) recorded steps shown four times, each
    // pass from the same start; then the match as it was. One replay tick, and the whole run.
    void PasoRepeticionGol();
    void RepeticionInmediata();
    static constexpr int kTicksRepeticionGol = 120;  // the instant replay's pass: the last 4 s
    // The controlled replay (after a run that ended with code 11): the recording from its start,
    // driven by the keys and shown with the control strip "e"; then the match as it was.
    void RepeticionControlada();
    // The controlled replay's steps, with the strip's button marked and its bar moved: one step
    // forward or back (the bare step: PasoAtras), continuous play either way or stopped, the
    // strip's selected button (the record button: the goal-saving dialog), the keys of one step,
    // and the end of the replay run.
    void PasoAtras();
    void AvanzarPaso();
    void RetrocederPaso();
    void ReproducirAdelante();
    void ReproducirAtras();
    void PararReproduccion();
    void PulsarBotonReplay();
    void ControlesReplay();
    // The replay's keys as it starts: no press before it counts, and the key a menu took to ask for
    // it (Enter on REPLAYS), while still down, stays the menu's until it is let go.
    void EmpezarTeclasReplay();
    void TerminarReplay();
    // The step of the recording the tracks stand on, counted from its oldest (0 when empty).
    int PasoGrabacionActual() const;
    // The clock sample a replay shows: the clock ring's entry the replay stands on, as the ball's
    // (the newest when it stands outside the recording); null when nothing is recorded.
    const SRegistroReloj* RelojRepeticion();
    uint8_t m_bRepeticionControlada = 0;  // the controlled replay runs
    uint8_t m_bRetrocesoContinuo = 0;     // it steps back by itself (m_bAvanceContinuo: forward)
    uint8_t m_bPasoPendiente = 0;         // one step forward asked for
    // Keys pressed since the controlled replay's last tick, by scan code: the replay reads its keys
    // once a tick, and a press and release both inside one frame would leave the key map unchanged.
    uint8_t m_abPulsadasReplay[512] = {};
    // A key an in-match menu took (the goal-saving dialog's Enter, its arrows), by scan code + 1, 0
    // none: the replay does not read it until it is let go, so the Enter that saves the goal does
    // not open the dialog again when the dialog has closed.
    int m_nTeclaMenuReplay = 0;
    // The replay control strip "e" when the menus have it.
    CMenuVCR* MenuVCR() const;
    // Every track one step forward (+1) or back (-1), the figures and the ball set from it.
    void PasoGrabacion(int paso);
    // The ball, the players and the officials set from the step their tracks stand on.
    void AplicarPasoGrabado();
    // One modal run of the window (or, without one, frames on a clock of its own until the run
    // is ended); its result.
    int CorrerModal();
    uint8_t m_bRepeticionGolPedida = 0;  // a goal asked for the instant replay after this run
    uint8_t m_bRepeticionCorriendo = 0;  // the instant replay steps instead of the match
    uint8_t m_bPausaTrasRepeticion = 0;  // Escape was pressed during it: the pause menu opens as it ends
    int m_nPasadaRepeticion = 0;          // its pass, 0 to 5
    int m_nTicksPasada = 0;               // ticks of the pass shown
    int m_nRepeticionesVistas = 0;        // instant replays shown in this match
    int m_nParpadeoRepeticion = 0;        // the blink of its "R", 0 to 20, shared by all replays
    uint8_t m_bGuardarGolPedido = 0;
    // The device the goal save draws on (the window's when none).
    CGFX3DDevice* DispositivoDibujo() const;
    // 22, 23
    CRepeticionGol* m_pRepeticionGol = nullptr;
    uint8_t m_bRepeticion = 0;
    uint8_t m_abTeclas[4][8] = {};
    uint32_t m_nTickPartido = 0;
    uint8_t m_bInterrumpido = 0;
    uint8_t m_bIndicadores = 0;
    int m_nFramesSegundo = 99;
    int m_nFramesContados = 0;
    int m_nUmbralMenu = 1500;
    int m_nContadorTanda = 0;
    int m_bAvanceRapido = 0;
    uint32_t m_nVelocidadFondo = 20;  // 4 x the screen's speed, 0 while paused
    uint8_t m_bTrasRepeticion = 0;
    // Loop's clock windows (frame counting, background run, pacing).
    uint32_t m_nVentanaFrames = 0;
    uint8_t m_bVentanaFrames = 0;
    uint32_t m_nVentanaFondo = 0;
    uint8_t m_bVentanaFondo = 0;
    uint32_t m_nFinFramePrevio = 0;

    // ---- match state and skip ----
    uint8_t m_bSaltoVisto = 0;
    uint8_t m_bSaltoRed = 0;
    uint8_t m_bParadaTerminada = 0;
    uint32_t m_nTicksParada = 0;
    uint8_t m_bReiniciarCamara = 0;
    // Bytes the camera's shots and the figures on the pitch raise for each other: a locked shot
    // on an official is up, the line-up pan runs, and the walk-out's two cues the opening waits on.
    uint8_t m_bSenalOficial = 0;
    uint8_t m_bPresentacion = 0;
    uint8_t m_bJugadorLejos = 0;
    uint8_t m_bJugadorEnLinea = 0;
    // The walk-out: the opening flight's camera point reached, x of the line-up pan's point and the
    // player it last passed (presented); reset as the teams come out.
    int m_nPasoCamaraInicio = 0;
    float m_fPresentacionX = -1000.0f;
    CJugadorSim* m_pJugadorPresentado = nullptr;
    // The camera points of the opening flight (0 without a stadium model).
    int PuntosVueloInicio() const;
    // A way for tests to hold the skip key (the keyboard map otherwise).
    bool (*m_pTeclaSalto)() = nullptr;

    // ---- flow and local step ----
    int m_nEventoFuera = 0;     // 0 none, 3 throw-in, 5 corner, 6 goal kick, 7 goal
    int m_nTicksFuera = 0;
    int m_nRetrasoFalta = 0;
    int m_nPorteriaGol = 0;     // 0 the goal at -x, 1 at +x
    int m_nTamanoBarrera = 0;
    uint8_t m_bSaquePortero = 0;
    // The player lying hurt in open play (none when nobody), the player-down flag, and the flag that
    // the ball was put out for him.
    CJugadorSim* m_pJugadorEnSuelo = nullptr;
    uint8_t m_bJugadorEnSuelo = 0;
    uint8_t m_bBalonFueraLesion = 0;
    uint8_t m_bRecolocarCorner = 0;   // the corner restart places both sides again
    int m_nTicksPenalti = 0;
    uint8_t m_bPenaltiEnCurso = 0;
    int m_nTicksTrasReanudar = 0;
    int m_nCodigoGol = 0;
    uint8_t m_bTiradorTanda = 0;
    uint8_t m_bPartidoTerminado = 0;  // the end of the match was reported
    // Figures for the statistics: notices by incident code, and the ticks of open play.
    int m_anAvisos[16] = {};
    // How many times the match has entered each state (0 open play .. 16 penalty kick).
    int m_anEstadosEntrados[17] = {};
    uint32_t m_nTicksEnJuego = 0;
    // Foul inputs of the players' and referee's code.
    int m_nPeticionFueraJuego = 0;
    uint8_t m_bPoseedorComete = 0;
    uint8_t m_bFaltaPenalti = 0;
    uint8_t m_bFaltaLesion = 0;
    // The latest tackle touched the man (the foul's contact bit; kept while no foul is pending).
    uint8_t m_bFaltaContacto = 0;
    uint8_t m_bFaltaAmonestacion = 0;
    uint8_t m_bFaltaExpulsion = 0;
    // The foul's restart spot was written by the offender's tackle into the ball's restart spot.
    uint8_t m_bPuntoFaltaEscrito = 0;
    // A foul or an offside is waiting for its whistle.
    bool IncidentePendiente() const
    {
        return m_pImplicado || m_nRetrasoFueraJuego || m_nPeticionFueraJuego || m_bPoseedorComete;
    }
    // The ball has gone out (or in) and its restart is being announced: the ball is dead, so no
    // foul or offside is called meanwhile and the restart's spot stays where the ball went out.
    bool BalonFuera() const { return m_nEventoFuera != 0; }
    CGolpePlaneado m_vGolpePlaneado;
    uint8_t m_bApuntando = 0;
    // A penalty has been struck and its goalkeeper has not answered it yet; whether he guessed.
    uint8_t m_bPenaltiVivo = 0;
    uint8_t m_bAdivinaPenalti = 0;

    // What the highlights screen reads.
    float m_fBalonX = 0.0f;
    float m_fBalonY = 0.0f;
    float m_fBalonAltura = 0.0f;
    uint8_t m_bParado = 0;
    CJugadorSim* m_pJugadorActual = nullptr;
    float m_fReferenciaX = 0.0f;
    float m_fReferenciaY = 0.0f;

    // The banner and the replay strip, as text.
    CListaJugadoresHUD m_Banner;
    uint8_t m_bBanner = 0;
    CTiraRepeticion m_TiraRepeticion;

    // Keyboard control.
    CInputDevice m_aMandos[4];       // the four input devices
    uint8_t m_abEquipoMando[4] = {255, 255, 255, 255};  // team of each input device, 255 none
    uint8_t m_bTeclaMenuUsada = 0;   // the key pressed now was used by a menu
    int m_nPosicionRadar = 3;        // 0..3 a corner, 4 hidden
    uint8_t m_bRadarVisible = 1;
    float m_afEsquinaRadar[4] = {0.78f, 0.78f, 0.98f, 0.98f};  // left, top, right, bottom of the display
    // The radar's frames on the display from its corner: outer and inner (left, top, right,
    // bottom, pixels) and the marks' scale.
    void CalcularMarcoRadar();
    int m_anMarcoRadar[4] = {};
    int m_anMarcoInteriorRadar[4] = {};
    float m_afEscalaRadar[2] = {};
    uint8_t m_bMostrarFps = 0;
    uint16_t m_anTeclasTactica[8] = {};
    // A display mode asked for from the keyboard (0 none), applied by the 3D mode change.
    int m_nAnchoModoPedido = 0;
    int m_nAltoModoPedido = 0;
    // Whether the display offers a mode (the 3D device's list by default; tests give their own).
    bool (*m_pModoValido)(int ancho, int alto) = nullptr;
    // The choice of takers: the cursor over the restart team's players, the choices made, the
    // last choice key with the milliseconds it has been held, and the choice's own clock.
    int m_nCandidato = 0;
    int m_nElecciones = 0;
    int m_nTeclaEleccion = 0;
    uint32_t m_nMsTeclaEleccion = 0;
    uint32_t m_nRelojEleccion = 0;

    // The match's own random state, and the game's while a step runs.
    uint32_t m_nSemillaPartido = 1;

    // At a restart nobody is sent to stand on another: once both sides have their places, each
    // player placed (or walking to a place) within kApartadosReanudacion of another's steps clear
    // of him, keeping the laws' distance from the ball and the pitch. The taker, the keepers, the
    // wall, the kick-off partner and men in a running team move keep theirs; a marker stands a
    // metre from his man, any other rival kApartadosRivales from him: close enough to contest the
    // first ball, as the men waiting for a goal kick or a throw-in do.
    void ApartarJugadoresReanudacion();
    static constexpr float kApartadosReanudacion = 2.5f;
    static constexpr float kApartadosRivales = 1.6f;
protected:
    // Lends the match's generator to the thread while a step runs.
    class CAzarPartido {
    public:
        explicit CAzarPartido(CSimulador& sim);
        ~CAzarPartido();
        CAzarPartido(const CAzarPartido&) = delete;
        CAzarPartido& operator=(const CAzarPartido&) = delete;

    private:
        CSimulador& m_Sim;
        bool m_bActivo;
        uint32_t m_nJuego = 0;
    };
    int m_nAzarActivo = 0;

private:
    void TicksDebidos(uint32_t ahora, int& ticks);
    // Ends the run with a code (the window's modal loop, or the run without a window).
    void TerminarEjecucion(int codigo);
    uint8_t m_bFinSinVentana = 0;
    int m_nResultadoSinVentana = 0;
    void ReanudacionOrdenador();
    // In a match the user plays, the restart's taker of his side (and his goalkeeper facing a
    // penalty) handed to one of its devices.
    void EntregarMandosReanudacion();
    // In a match the user plays, his side's penalty or free kick with a wall waits for him to
    // choose its taker: the cursor on his last player who has not kicked, who takes it meanwhile
    // (not while his earlier choices still hand out the shoot-out's kickers: `yaElegido`).
    void EmpezarEleccionHumana(bool yaElegido);
    // The user's chosen taker `j` of side `e` takes the restart with device `mando`; both sides
    // are placed again for him.
    void TomarEjecutorElegido(CEquipoSim& e, CJugadorSim* j, int mando);
    // Ball, teams and officials move one tick.
    void PasoPartido();
    void CopiarVistaBalon();
    bool m_bCargado = false;
};

// The holder of the running simulator.
class CSimuladorRef {
public:
    // Starts a match: an earlier simulator goes, a new one is made and set up.
    // `semilla` seeds the match's generator (0: one draw of the game's generator).
    static uint8_t IniciarPartido(CControlPartido* control, const char* repeticion = nullptr, void* red = nullptr,
                                  uint8_t flags = 0, uint32_t semilla = 0);
    static uint8_t JugarPartido();
    static void TerminarPartido();
    // Plays a saved goal file: its match set up again from the header, the same stadium and teams
    // loaded, its tracks read back and shown. The steps shown, or below 0 why the file could not be
    // played: kGolIlegible (missing, header damaged), kGolSin3D (no 3D on this machine),
    // kGolSinPartido (the match could not be loaded), kGolSinPistas (no tracks, or tracks damaged or
    // not matching its own teams). The display closed during the replay throws the platform's quit
    // answer on (CGFXException with CSimulador::kRespuestaSalir): the program quits.
    enum : int { kGolIlegible = -1, kGolSin3D = -2, kGolSinPartido = -3, kGolSinPistas = -4 };
    static int ReproducirGol(const char* ruta);
    // Tests set the replay's simulator up before it loads (a clock, no window).
    static inline void (*s_pPrepararRepeticion)(CSimulador& sim) = nullptr;

    // The accessors answer none (or zero) without a running simulator.
    static CSimulador* Simulador() { return s_pSimulador; }
    static CControlPartido* ObtenerPartido();
    struct SMedidas {
        int32_t nMitadLargo16 = 0;
        int32_t nMitadAncho16 = 0;
        float fMitadLargo = 0.0f;
        float fMitadAncho = 0.0f;
    };
    static SMedidas MedidasCampo();
    static const C3DPoint* PosicionBalon();
    static const C3DPoint* GetVectorEstado();
    static int Periodo();
    static CBalon* Balon();
    static CJugadorSim* JugadorMasRetrasado(int equipo);

    static void Poner(CSimulador* sim) { s_pSimulador = sim; }

private:
    static CSimulador* s_pSimulador;
};
