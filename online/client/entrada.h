// The client's road through an online game: the start from the start menu (a session made, its
// provider, connection and join), entering the game (identification, the server's options, the
// local game, authentication, the teams taken back or chosen), the day loop over the server's
// events and the ending that always tears the session down.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "texts/tx_Online.h"

class CControlPartido;
class CEquipo;
class CJugador;
struct CPeticionDatoOnline;
class CGFXKlbMainWnd;
class CPartidaOnline;
class CVTDASorteoCompeticion;
struct CEventoOnline;

// What the client flow shows. The program installs the main window's screens; tests script them.
struct SOperacionesClienteOnline {
    // A staff message with the program's title: buttons 0 (none), 1 (one) or 6 (yes and no), a
    // closing time in ms (0: none); the button pressed, 1 when the time closed it.
    int (*m_pMensaje)(const char* texto, uint32_t botones, int espera_ms) = nullptr;
    // One screen of the main window (the new-game screens 971 and 975); flow codes pass through.
    int (*m_pEjecutarPantalla)(int id) = nullptr;
    // The manager's screens for a team from a first screen (the hub); its last result.
    int (*m_pNavegarPantallas)(CEquipo* equipo, int primera) = nullptr;
    // The match screens of the live match from a start code (1: the first part, 6: the rest).
    int (*m_pPantallasPartido)(CControlPartido& control, int codigo) = nullptr;
    // The main window's picture behind the lost-connection message: shown (true) or freed.
    void (*m_pImagenConexionPerdida)(bool poner) = nullptr;
    // The picture of the wait for the server, which stands under the client's screens while none is
    // up: shown with its text, or the text changed (a text), or taken away (null).
    void (*m_pImagenEspera)(const char* texto) = nullptr;
    // The screen of a competition, award or standings event (kinds 3 to 11), built and run: its
    // result; `construida` false (result ignored, 915 taken) when the screen is not part of the
    // program or its data make nothing to show.
    int (*m_pPantallaEvento)(const CEventoOnline& evento, bool& construida) = nullptr;
    // The champion's screen of a competition: its result.
    int (*m_pPantallaCampeon)(int32_t competicion, uint32_t equipo) = nullptr;
    // The draw screen of a received draw: its result; `construida` false when nothing was shown.
    int (*m_pPantallaSorteo)(const CVTDASorteoCompeticion& sorteo, bool& construida) = nullptr;
    // Each cycle of the day loop that finds no event: the window's own messages (closing it may
    // throw the quit code).
    void (*m_pCicloVacio)() = nullptr;
};
SOperacionesClienteOnline& OperacionesClienteOnline();
// The operations' staff message (0 when none is installed), and a progress line: a message that
// closes at once, its text left on the picture of the wait.
int MensajeClienteOnline(const char* texto, uint32_t botones, int espera_ms);
void ProgresoClienteOnline(const char* texto);

// The longest the client waits for an answer of the server before it takes the link as lost.
constexpr uint32_t kPlazoEsperaCliente_ms = 60000;
// The day loop's shortest cycle.
constexpr uint32_t kCicloBucleDia_ms = 10;

// The account the client connects as (the one the login accepted; never written to disk). Empty:
// the program identity text.
void PonerCuentaOnline(const char* cuenta);
const char* CuentaOnline();
// The directory's ticket of that login, shown once to the game server on entering (null clears
// it), and a way to have a fresh one at that moment (the directory's link still logged in; null:
// none), tried first since a ticket is good for a minute only.
void PonerBilleteOnline(const uint8_t* billete);
// The renewal is given the GUID of the game the user chose (null when none is known), so that the
// ticket is good for that game's server only.
void PonerRenovacionBilleteOnline(bool (*renovar)(const uint8_t* guid, uint8_t (&billete)[16]));
// How the login that gave them ends (its link to the directory closed, which voids the tickets it
// was handed), installed with the login; null: none.
void PonerCierreLoginOnline(void (*cerrar)());
// Logs the account out: the login's link closed through that hook (once), its ticket and its
// renewal forgotten (the account's name stays: without a login it enters nowhere). The start
// menu's online entry does it on every way back to the start menu, from the game selection or from
// the game, so that no login outlives the player's leaving.
void CerrarLoginOnline();
// Whether anything of a login is held: its end still to run, a renewal or a ticket.
bool LoginOnlineAbierto();

// The name of the game the start menu's choice leads to (its name in the directory's list), for the
// messages that name it; null clears it.
void PonerNombrePartidaOnline(const char* nombre);

// From the start menu: a session is made current, its provider created, connected to the host and
// port and joined to the game of that identifier, then the game is played. A start that fails
// removes the session again and says why in a message that waits for its button (then the start
// menu): the game's server does not answer (nobody listens at its address: at once), it answered
// without that game, or its certificate changed. Flow codes other than those the ending takes pass on.
void IniciarPartidaOnline(CGFXKlbMainWnd* ventana, const char* host, const uint8_t* idPartida, int puerto);
// The text of a start that found no game: the game named with its server's address.
void TextoSinPartidaOnline(char* buffer, size_t tam, bool sinRespuesta, const char* host, int puerto);
// The whole game on the current session (connected and joined, the online context flags set); on
// every return the session is gone and the three online context flags are 0.
void EntrarEnPartidaOnline();

// The texts of the client flow, in the player's language.
namespace TextosClienteOnline {
inline const char* const& kIniciando = tx_Online::TX_INICIANDO;
inline const char* const& kEntrando = tx_Online::TX_ENTRANDO_PARTIDA;
inline const char* const& kRecibiendoLista = tx_Online::TX_RECIBIENDO_LISTA_JUGADORES;
inline const char* const& kEsperandoRival = tx_Online::TX_ESPERANDO_RIVAL;
inline const char* const& kEsperandoResto = tx_Online::TX_ESPERANDO_RIVAL_RESTO;
inline const char* const& kRecibiendoDesarrollo = tx_Online::TX_RECIBIENDO_DESARROLLO;
inline const char* const& kTurnoActual = tx_Online::TX_TURNO_ACTUAL;
inline const char* const& kTurnoOtro = tx_Online::TX_TURNO_OTRO;
inline const char* const& kDatosProximo = tx_Online::TX_DATOS_PROXIMO;
inline const char* const& kCuentaRechazada = tx_Online::TX_CUENTA_RECHAZADA;
}  // namespace TextosClienteOnline
// "El servidor indica que ya estás jugando otra partida en\n<text>:<value>\n\n¿Deseas conectar con esa partida?"
void TextoOtraPartida(char* buffer, size_t tam, const char* partida, unsigned valor);
// The lost-connection message, naming the real time limit (`cerrada`: that the server closed the
// link instead, as when it stops: no minute of silence went by); with a session started on a server
// that has sent its data, a last line names its game and the server's address.
class CPartidaOnline;
void TextoConexionPerdida(char* buffer, size_t tam, const CPartidaOnline* partida = nullptr, bool cerrada = false);
// A join the server refused because it cannot go on with the game it kept (`fichero`, saved on another
// world's database) and lets nobody in until its operator moves that file away; with a session whose
// server has sent its data, a last line names its game and the server's address.
void TextoPartidaOtroMundo(char* buffer, size_t tam, const char* fichero, const CPartidaOnline* partida = nullptr);
// The refusal of an account that plays the game on another live client: where to leave it, and how
// long the server takes to count a client closed without leaving as gone; then the game and server.
void TextoCuentaEnOtroCliente(char* buffer, size_t tam, const CPartidaOnline* partida = nullptr);
// The refusal of a full game (every player's place held, each by another address); then the game and server.
void TextoPartidaLlena(char* buffer, size_t tam, const CPartidaOnline* partida = nullptr);

// The data-group items of a widget's online action (app/enlacewidgets.h): the action class held for
// writing with its key; none for an unknown action or a missing player or club. A loan offer sets the
// loan value and affiliate flag the offer sends.
std::vector<CPeticionDatoOnline> PeticionAccionOnline(int accion, CJugador* jugador, CEquipo* equipo, uint32_t valor);
// Sends a widget's online action through the current session: the group requested, its answer
// waited for (the wait throws the flow codes) and released, which carries the action to the server.
void EnviarAccionOnline(int accion, CJugador* jugador, CEquipo* equipo, uint32_t valor);

// Installs the client flow into the main window's hooks (the online game, the navigation loop's
// waits) and the main window's screens into the operations above.
void InstalarClienteOnline();
// With the development switch KLB_ONLINE_SERVIDOR and no selection window: the start menu's online
// button logs in at the directory and starts the game on that server directly.
void InstalarEntradaOnlineDirecta();

namespace ClienteOnline {
// Pumps every session of the list, each under its own mutex.
void BombearPartidas();
// One cycle of the day loop on the session (tests run cycles one by one); false when the loop ends
// (no users and no events). Throws the flow codes the ending takes.
bool CicloBucleDia(CPartidaOnline& partida);
// The ending: the local game released, the session stopped, its provider closed, the session
// removed, the screens' current session put back and the three context flags cleared.
void Terminar(CPartidaOnline* partida);
}  // namespace ClienteOnline
