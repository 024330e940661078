// The local-network games' list (joining a listed game, creating one) and the game-created lobby
// in which the machines of a game agree on the match: the handlers of those dialogs over a network
// session, with the receiving half of the lobby's protocol. No screen of the program opens them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "online/netplay/multijugador.h"

class CSesionRed;

// The messages the dialogs show (the staff message window by default); a test puts its own.
struct CAvisosRed {
    void (*m_pMostrar)(const char* texto, uint32_t flags) = nullptr;
};
CAvisosRed& AvisosRed();
void MostrarAvisoRed(const char* texto, uint32_t flags);

// Results of the dialogs.
inline constexpr int kResultadoEnPartidaRed = 6017;   // this machine is in a game: the lobby follows
inline constexpr int kResultadoPartidaCreada = 915;

// The waits of joining: at most this many polls and this long, and they end when the session is
// lost. A joiner that hears nothing within them takes the game as joined.
inline constexpr int kMaxSondeosUnion = 10000;
inline constexpr uint32_t kEsperaUnionMs = 3000;
// Whether the answer `r` of a joining session's poll ends the join: the game full (this machine's
// own leaving) or the session lost. Then the session is closed and the message shown with `flags`.
bool UnionFallida(CSesionRed& sesion, int r, uint32_t flags);

// The local-network games' list (KLBWinPartidasRed) and its create-game window's accept
// (KLBWinCrearPartida).
class CPartidasRed {
public:
    explicit CPartidasRed(CSesionRed& sesion) : m_Sesion(sesion) {}

    // Refreshes the list of listed games.
    void Actualizar();
    const std::vector<std::string>& Partidas() const { return m_aPartidas; }
    // The game of a row button (ids 30102..30108) after the scroll offset.
    void ElegirPartida(uint32_t id);
    void Desplazar(int desplazamiento) { m_nDesplazamiento = desplazamiento; }
    int Seleccion() const { return m_nSeleccion; }

    // Joins the selected game as this machine with its local players: refused before any join when
    // its name does not end in the version tag ("VERSION DIFERENTE"); "Partida completa" when the
    // game will not take it or its host puts it out; "La partida se ha destruido" when the game
    // goes. 6017 once in the game (the roster the host sent, when one came, is kept), else 0.
    int UnirsePartida();
    // The host's roster heard while joining (empty when none came).
    const std::vector<uint8_t>& RosterRecibido() const { return m_aRoster; }

    // The create-game window's player buttons (ids 30401..30403: 2, 3, 4 players); a button for
    // fewer players than this machine has is refused.
    bool ElegirNumeroJugadores(uint32_t id);
    // Creates a game of the typed name (the tag is put after it): refused, with nothing created,
    // for an empty name or one already listed. 915 when created, else 0.
    int CrearPartida(const char* nombre);

private:
    CSesionRed& m_Sesion;
    std::vector<std::string> m_aPartidas;
    int m_nSeleccion = -1;
    int m_nDesplazamiento = 0;
    std::vector<uint8_t> m_aRoster;
};

// The game-created lobby (KLBWinPartidaCreada).
class CSalaRed {
public:
    enum EFin { kSigue, kEmpieza, kExpulsado, kPerdida };
    static constexpr int kLineasLog = 5;

    explicit CSalaRed(CSesionRed& sesion) : m_Sesion(sesion) {}

    // The host puts its own local players in as the first participants; a joiner starts from the
    // roster heard while joining (or empty, until the host's first one).
    void Iniciar(const std::vector<uint8_t>& roster = {});
    bool EsHost() const;

    // Handlers.
    void ElegirLocal(uint32_t equipo);
    void ElegirVisitante(uint32_t equipo);
    void DuracionSiguiente();
    void DuracionAnterior();
    void CambiarClima();
    void CambiarDiaNoche();
    void AsignarLocal(int fila);
    void AsignarVisitante(int fila);
    // Puts out the participant of the last pressed row (not the host's own).
    void Expulsar(const bool pulsados[4]);
    // The host tells the others the match starts (both teams chosen); true when it could. On every
    // machine the game's current match, when there is one, becomes the networked match of the two
    // teams at the home team's stadium.
    bool Empezar();
    void Volver();

    // Takes what came from the network, at most `maxMensajes` messages: the host answers join
    // requests (room for the machine's players: it joins the roster; no room: it is put out) and
    // the rows asked for; a joiner applies the host's messages. A message that is not exactly one
    // sound lobby message drops its sender (the host puts it out; a joiner leaves the game).
    EFin Procesar(int maxMensajes = 64);

    const SEstadoSala& Estado() const { return m_Estado; }
    EFin Fin() const { return m_eFin; }
    const std::vector<std::string>& Log() const { return m_aLog; }

private:
    void EnviarATodos(const std::vector<uint8_t>& mensaje);
    void EnviarAlHost(const std::vector<uint8_t>& mensaje);
    void EnviarRoster();
    void Aplicar(uint32_t remitente, const SMensajeSala& m);
    void SoltarMaquina(uint32_t id);
    void PrepararPartido() const;
    void Anotar(const std::string& linea);

    CSesionRed& m_Sesion;
    SEstadoSala m_Estado;
    EFin m_eFin = kSigue;
    std::vector<std::string> m_aLog;
};
