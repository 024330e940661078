// What the screens and popups of an online game see of the session: the session interface that
// the online game installs, the online steps of building a screen, the time texts and the data
// each screen asks the server for.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lienzo/cerrojo.h"
#include "platform/lienzo/gfx/tipos.h"

class CEquipo;
class CKlbGFXDialog;

// The oldest queued server event as the screens read it.
struct CEventoPantallaOnline {
    static constexpr int kFechaLista = 13;  // a new date is ready
    int m_nTipo = 0;
    uint32_t m_anFechas[2] = {0, 0};  // the date-ready member's first two dates
    int m_nPantalla = -1;             // screen fields written by the screen being built
    int m_nValor = -1;
};

// The next match of the online game.
struct CProximoPartidoOnline {
    uint16_t m_nLocal = 0;
    uint16_t m_nVisitante = 0;
    int32_t m_nSegundos = -1;  // seconds allowed, -1 none
    uint32_t m_nInicio = 0;    // start time, system milliseconds
};

// One replicated object asked of the server: its class, key and whether the
// screen may change it (the server then locks it for this client).
struct CPeticionDatoOnline {
    std::string m_sClase;
    uint32_t m_nClave = 0;
    bool m_bEscritura = false;
    bool operator==(const CPeticionDatoOnline&) const = default;
};

// One user row of the chat strip.
struct CFilaTiraChat {
    char m_szNombre[256] = {};
    uint16_t m_nEquipo = 0;
    uint8_t m_bActivo = 0;       // shown at full strength, with its text and countdown
    uint32_t m_nBase = 0;        // clock (ms) at which the seconds were taken
    uint32_t m_nSegundos = 0;    // seconds left at the base; 0xFFFFFFFF (-1): no countdown
    char m_szTexto[256] = {};    // the user's state text
};

// A chat line as a client keeps it: the text and the speaker's team.
struct CMensajeChat {
    char m_szTexto[256] = {};
    uint16_t m_nEquipo = 0;
};

// A session of the online game as the screens use it. The online game
// derives its session from this and registers it; tests register fakes.
class CSesionPantallasOnline {
public:
    static constexpr int kUsuarioNulo = -1;  // no user, no time allowance
    // The kinds of request: the read-only request sent first, and the data group.
    static constexpr int kPeticionLectura = 6;
    static constexpr int kGrupoDatos = 0;

    virtual ~CSesionPantallasOnline() = default;

    // ---- session --------------------------------------------------------------
    CNXMutex& Mutex() { return m_Mutex; }
    // One processing step (network, database pump, events).
    virtual void Procesar() = 0;
    // Moves the received server objects into the event queue; true when the
    // first queued event changed.
    virtual bool ActualizarColaEventos() = 0;
    virtual int GetNumEventos() const = 0;
    // The oldest queued event (an empty queue gives a fresh record).
    virtual CEventoPantallaOnline CopiarPrimerEvento() const = 0;
    // Writes the screen fields of the oldest queued event.
    virtual void PonerPantallaPrimerEvento(int idPantalla, int valor) = 0;
    // The network provider's own player id and the user table.
    virtual int IdJugadorLocal() const = 0;
    virtual std::string NombreUsuario(int id) const = 0;
    // The time allowance (seconds) of a user by name, -1 when none.
    virtual int IdPorNombre(const std::string& nombre) const = 0;
    // True when the user exists, with his start time (system milliseconds).
    virtual bool ExisteNombre(const std::string& nombre, uint32_t& inicio) const = 0;
    virtual CProximoPartidoOnline ProximoPartido() const = 0;
    // The network objects and the database exist.
    virtual bool Completa() const = 0;

    // ---- replicated database ---------------------------------------------------
    virtual bool DatosCambiados() const = 0;
    virtual bool ConexionViva() const = 0;
    // The waits throw CGFXException 5002 or 5003.
    virtual void EsperarDatos() = 0;
    virtual void EsperarEstadoBD() = 0;
    virtual bool LiberarGruposDatos() = 0;
    virtual void PedirGrupoDatos(int tipo, const std::vector<CPeticionDatoOnline>& items) = 0;
    // No request or answer is pending and the database is ready (a session that cannot tell: true).
    virtual bool DatosListos() const { return true; }

    // ---- chat (a session without chat has no rows and no lines) ------------------------
    // Read and clear the flags of changed user rows and changed chat lines.
    virtual bool TomarCambioUsuariosChat() { return false; }
    virtual bool TomarCambioMensajesChat() { return false; }
    virtual void CopiarUsuariosChat(std::vector<CFilaTiraChat>& filas) { filas.clear(); }
    virtual void CopiarMensajesChat(std::vector<CMensajeChat>& lineas) { lineas.clear(); }
    // Sends a line to the server on behalf of a team; false when it could not be sent.
    virtual bool EnviarChat(const char* /*texto*/, uint16_t /*equipo*/) { return false; }
    // Appends a line to the session's own lines.
    virtual void AnadirMensajeChat(const char* /*texto*/, uint16_t /*equipo*/) {}

private:
    CNXMutex m_Mutex;
};

// The registry of sessions and the current one (null outside an online game).
void RegistrarSesionOnline(CSesionPantallasOnline* sesion);
void QuitarSesionOnline(CSesionPantallasOnline* sesion);
void PonerSesionOnlineActual(CSesionPantallasOnline* sesion);
CSesionPantallasOnline* SesionOnlineActual();
int GetNumSesionesOnline();
CSesionPantallasOnline* GetSesionOnline(int i);

// The system milliseconds the online timers read; tests may replace them.
extern uint32_t (*g_pfnRelojOnline)();

// The longest wait of a screen for the server's data of a competition.
constexpr uint32_t kEsperaDatosCompeticion_ms = 30000;
// Asks the server for one replicated object of a competition (its class and key, read-only) and waits
// for it, stepping every online game (each under its own mutex) until the current session's data are
// ready. Past the longest wait the staff message tells the user that the server cannot be reached
// and the answer is false. True at once outside an online game.
bool EsperarDatosCompeticionOnline(const char* clase, uint32_t clave);
// The same for any replicated objects (read-only), in one data group.
bool EsperarDatosOnline(const std::vector<CPeticionDatoOnline>& items);

// "%02u:%02u:%02u" of a number of seconds, with its hours, minutes and seconds.
const char* FormatearTiempo(uint32_t segundos, char* buffer, int tam, uint32_t* horas = nullptr,
                            uint32_t* minutos = nullptr, uint32_t* segs = nullptr);
// The colour of a time text: the warning colour under 30 seconds, else white.
CColor ColorTiempo(uint32_t segundos);

// The remaining seconds of the local user for the oldest queued event: false
// when the event is exempt or the user has no allowance; `existe` says
// whether the user exists.
bool TiempoRestanteOnline(const CSesionPantallasOnline& sesion, int& restante, bool& existe);

// The online steps of CKlbGFXDialog::CrearDialogo.
void OnlineAntesDelDiseno(CKlbGFXDialog& pantalla, int idPantalla, int valor);
void OnlineDespuesDelDiseno(CKlbGFXDialog& pantalla);
void OnlineAlFinal(CKlbGFXDialog& pantalla, int idPantalla);

// The two requests a screen sends before it shows its data.
std::vector<CPeticionDatoOnline> PrimeraPeticionOnline(int idPantalla, CEquipo* equipo);
std::vector<CPeticionDatoOnline> SegundaPeticionOnline(int idPantalla, CEquipo* equipo, int valor);
