// CPartidaOnline: one online game session: its provider, message channel, database engine and
// directory link; start, join, stop and release; the server's step over its users and teams.
#pragma once
#include <csignal>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/pantallasonline.h"
#include "core/fecha.h"
#include "core/partido.h"
#include "online/bd/vtdadb.h"
#include "online/canal.h"
#include "online/correo.h"
#include "online/data/eventoonline.h"
#include "online/opcionesservidor.h"
#include "online/red/directorio.h"
#include "online/red/nettcp.h"
#include "online/red/relojred.h"

class CCompeticion;
struct SEstadoBaseDatos;

// One team a user runs in the game (or that the server holds for him).
struct CUsuarioPartida {
    uint32_t m_nEquipo = 0;
    uint32_t m_nPropietario = 0;
    char m_szManager[256] = {};
    char m_szTextoDirectorio[1024] = {};
    uint32_t m_nMarca = 0;
    int32_t m_nValorMarca = -1;
    uint8_t m_bEnTemporada = 0;
    char m_szUsuario[40] = {};
};

// A user connection waiting for the directory, or admitted by it.
struct CAdmisionUsuario {
    char m_szUsuario[40] = {};
    char m_szTexto[1024] = {};
    uint8_t m_aBillete[kBytesBillete] = {};  // the directory's ticket the client showed
    bool m_bBillete = false;
    uint32_t m_nId = 0;
    uint32_t m_nPedido = 0;       // when the directory was asked
    bool m_bPreguntado = false;
};

// The session's mutex held for a scope.
class CCerrojoSesionOnline {
public:
    explicit CCerrojoSesionOnline(CNXMutex& m) : m_Mutex(m) { m_Mutex.Lock(); }
    ~CCerrojoSesionOnline() { m_Mutex.Unlock(); }
    CCerrojoSesionOnline(const CCerrojoSesionOnline&) = delete;
    CCerrojoSesionOnline& operator=(const CCerrojoSesionOnline&) = delete;

private:
    CNXMutex& m_Mutex;
};

// A team of the chat strip: name, id, human flag, seconds left, next match, arrival time.
using CLineaChat = CVTDAChatUsers::SLinea;

// The time left as the server last announced it with its timing.
struct STiempoRestante {
    uint16_t m_nPrimero = 0;
    uint16_t m_nSegundo = 0;
    uint32_t m_nValor = 0xFFFFFFFFu;    // the message's user value
    uint32_t m_nLlegada = 0xFFFFFFFFu;  // clock at arrival
    uint32_t m_nSecuencia = 0;
};

// A manager's name as the game server takes it (every user sees it): the spaces at either end
// dropped and each run of them inside made one (a no-break space counting as one), so that two
// names alike on a screen are alike here; null with that name, or the log's reason, `nombre` left
// empty, for a name with a control character or a byte no user sees as a character, or none left.
const char* NombreManagerServidor(const std::string& escrito, std::string& nombre);

class CPartidaOnline : public CSesionPantallasOnline, public CAnfitrionBD {
public:
    static constexpr int32_t kIdUsuarioNulo = -1;
    static constexpr size_t kMaxEquiposCliente = COpcionesServidor::kMaxEquiposCliente;
    // The clubs one client may run: the options' players per client (0: no limit of theirs), never
    // more than kMaxEquiposCliente. The options' players per game bound the users' clubs in all.
    size_t TopeEquiposCliente() const { return m_Opciones.EquiposPorCliente(); }
    static constexpr uint32_t kPlazoDirectorio = 30000;   // an admission question unanswered this long refuses
    // A server's link to the directory lost (the directory restarted, the link closed or silent) is
    // opened again this often, until it holds: without it nobody could be admitted till a restart.
    static constexpr uint32_t kReintentoDirectorio = 15000;
    // A game the directory does not take this server for is announced again this often: within the
    // directory's 10 s for a link that is neither logged in nor a game's server, so that the link holds.
    static constexpr uint32_t kReanuncioDirectorio = 5000;
    static constexpr uint32_t kPlazoBloqueoServidor = 15000;
    static constexpr int kMaxLineasChat = 5;              // per user within the window below
    static constexpr uint32_t kVentanaChat = 10000;
    static constexpr size_t kMaxLineasLog = 4096;
    static constexpr int kMaxPorRonda = 64;               // messages of one kind served in a round
    static constexpr uint32_t kPasoDetener = 100;
    static constexpr uint32_t kPlazoDetener = 5000;       // the wait for the step to take the stop request
    // A stopping server tells the directory its game goes and waits this long at most for the
    // answer, and not at all once the directory's link is down (a directory stopped with it, as
    // Ctrl-C stops both, has closed it): the stop never hangs on the directory.
    static constexpr uint32_t kPlazoBaja = 2000;
    static constexpr uint32_t kPasoBaja = 10;
    static constexpr int kMaxIntentosUnion = 31;
    static constexpr uint32_t kPlazoUnion = 60000;
    static constexpr uint32_t kPausaIntentoUnion = 1000;  // before each try
    static constexpr uint32_t kPasoPausaUnion = 50;
    static constexpr size_t kMaxMensajesChat = 100;       // chat lines a client keeps

    CPartidaOnline();
    ~CPartidaOnline() override;
    CPartidaOnline(const CPartidaOnline&) = delete;
    CPartidaOnline& operator=(const CPartidaOnline&) = delete;

    // The session's step: the server half, or the client half.
    virtual bool PasoSesion();

    void PonerReloj(const CRelojRed& reloj);
    bool CrearProveedor(void* ventana);
    bool CerrarProveedor();
    void LiberarSesion();
    bool Iniciar(bool cliente, bool servidor, int32_t proveedor, const char* host, uint32_t puerto);
    // The server's host and port the client half was started on (empty and 0 before).
    const std::string& HostServidor() const { return m_sHost; }
    uint32_t PuertoServidor() const { return m_nPuerto; }
    bool UnirsePartidaListada(const char* jugador);
    // Why the last UnirsePartidaListada failed: no server answered at the address (nobody listens
    // there, or every try went unanswered), one answered without the game or refused the join, or
    // the user gave the join up while it waited (CAbandonoEsperaRed).
    enum EFalloUnion { kUnionSinFallo, kUnionSinRespuesta, kUnionSinPartida, kUnionAbandonada };
    EFalloUnion FalloUnion() const { return m_eFalloUnion; }
    bool RegistrarClasesSesion();
    void PedirServerData();
    // The user connection as `texto`, showing the directory's ticket of that login (none: the
    // server refuses it). The ticket travels in the message's text field, as 32 hex digits.
    void EnviarUserConnect(const char* texto, const uint8_t* billete = nullptr);
    // With `bombear` the caller is the one that pumps the step, and runs it itself while it waits.
    void Detener(bool bombear = false);
    // A server: listens on the host and port (0: one the system picks), creates the session
    // under the options' name and starts the engine in the server role.
    bool IniciarServidor(const char* host, uint32_t puerto, const COpcionesServidor& opciones);
    // A server's directory link in the game-server role; false when it cannot be opened.
    bool AbrirDirectorio(const char* host, uint32_t puerto);

    // ---- State the steps and the callers read.
    // The server's TLS key and certificate (the server mode gives its folder's); none given, the
    // server makes them for this process only.
    void PonerTLSServidor(std::shared_ptr<CContextoTLS> contexto)
    {
        m_pTLSServidor = std::move(contexto);
        m_pIdentidadDirectorio.reset();
    }
    CNetTCPSockets* Red() const { return m_pRed.get(); }
    CCanalMensajes* Canal() const { return m_pCanal.get(); }
    CVTDADB* BD() const { return m_pBD.get(); }
    const CRelojRed& Reloj() const { return m_Reloj; }
    CClienteServidorIPs& Directorio() { return m_Directorio; }
    // The mail loader, made released; freed with the session.
    CCargadorCorreo& Correo() { return m_Correo; }
    const std::vector<CUsuarioPartida>& Usuarios() const { return m_aUsuarios; }
    const std::vector<CAdmisionUsuario>& Pendientes() const { return m_aPendientesAdmision; }
    const std::vector<CAdmisionUsuario>& Admitidos() const { return m_aAdmitidos; }
    // A user the directory admitted by other means (trials of the server's round start from one).
    void AnadirAdmitido(const CAdmisionUsuario& a) { m_aAdmitidos.push_back(a); }
    // The users' clubs of a hosted game's file, before the server listens: each held by the server
    // (its user away) until the account comes back and takes them again.
    void RestaurarUsuarios(std::vector<CUsuarioPartida> usuarios);
    // A server that cannot go on with the game it kept (saved on another world's database) and
    // will not write over it: every user who asks to connect is refused with that reason and the
    // file's name `fichero` (its name only: the server's folders are nobody else's business), until
    // it is cleared (an empty name) once the file has been moved away.
    void PonerPartidaRetenida(const std::string& fichero) { m_sPartidaRetenida = fichero; }
    const std::string& PartidaRetenida() const { return m_sPartidaRetenida; }
    std::vector<std::string> LineasLog();
    // The log lines, taken out of the log.
    std::vector<std::string> TomarLineasLog();
    void Log(const char* linea);
    void Log(const std::string& linea) { Log(linea.c_str()); }
    bool Corriendo() const { return m_bCorriendo != 0; }
    bool DetenerPedido() const { return m_bDetener != 0; }
    bool EnlaceDirectorioPerdido() const { return m_bEnlaceDirectorioPerdido != 0; }
    bool PartidaCambiada() const { return m_bPartidaCambiada != 0; }

    // The user operations the steps use.
    std::string NombreUsuarioJugador(uint32_t id) const;
    void MarcarUsuario(const char* usuario, int32_t valor);
    bool EsUsuarioServidor(uint32_t equipo) const;
    void Desconectar(uint32_t id);
    void ReasignarAlServidor(uint32_t equipo);
    size_t EquiposDe(uint32_t id) const;
    // Whether a human manager of the game runs the team.
    static bool EsEquipoHumano(uint32_t equipo);
    // The second directory list: users the directory is told about, one at a time, with no answer to them.
    void AnadirAviso(const CAdmisionUsuario& a) { m_aPendientesAviso.push_back(a); }
    const std::vector<CAdmisionUsuario>& PendientesAviso() const { return m_aPendientesAviso; }

    uint8_t m_aGuidPartida[16] = {};
    COpcionesServidor m_Opciones;
    bool m_bServerDataRecibido = false;
    bool m_bConexionRespondida = false;
    bool m_bConexionPedida = false;  // a connection request sent, its answer still to come
    bool m_bConexionAceptada = false;
    bool m_bConexionRechazada = false;
    std::string m_sTextoRechazo;
    uint16_t m_nValorRechazo = 0;  // the refusal's value, kept with its text
    uint8_t m_nMotivoRechazo = 0;  // and its reason (EMotivoConexion)
    // The classes a client says it takes in its connection request (ECapacidadCliente).
    uint8_t m_nCapacidadesPropias = kCapacidadesCliente;
    // Server side: the classes the link's client said it takes in its connection request (0 for a
    // client of the older form, or a link that sent none).
    uint8_t CapacidadesDe(uint32_t id) const;

    // ---- Client operations: team selection. The waits pump the session until the answer has
    // changed the user table, the link drops or the whole seconds given have passed.
    bool PedirInfoSeleccionEquipo();
    bool TieneInfoSeleccionEquipo() const { return m_pSeleccion != nullptr; }
    int NumEntradasSeleccion(uint32_t pais) const;
    // The competition of the i-th entry of that country; 0xFFFF when there is none.
    uint32_t EntradaSeleccion(int i, uint32_t pais) const;
    int NumValoresSeleccion(uint32_t competicion, int grupo) const;
    uint32_t ValorSeleccion(uint32_t competicion, int grupo, int i) const;
    // The taken flag of the team's first place in any group; 0 when absent.
    uint8_t EstadoEquipoSeleccion(uint32_t equipo) const;
    bool BuscarUsuario(uint32_t equipo) const;
    bool ElegirEquipo(uint32_t equipo, const char* manager, uint32_t segundos);
    bool BorrarJugador(uint32_t equipo, uint32_t segundos);
    bool CambiarNombreJugador(uint32_t equipo, const char* manager, uint32_t segundos);
    void PedirEntrarEnTemporada();
    // The server: sends the message once to every connected owner of a human-managed team;
    // true when every send succeeded.
    bool EnviarAClientes(CVTDABase& mensaje);

    // ---- Server events sent to the clients that run human-managed teams (nothing changes in the
    // game). The champion goes only when the game's options show champion screens.
    void EnviarCampeon(uint32_t competicion, uint16_t equipo, const SFechaVTDA& fecha);
    void EnviarPremiosManager(const SFechaVTDA& fecha, const SListaPremiosVTDA& premios);
    void EnviarPremiosManagerSinFecha(const SListaPremiosVTDA& premios) { EnviarPremiosManager({}, premios); }
    void EnviarPremiosGoleadores(const SFechaVTDA& fecha, const SListaPremiosVTDA& premios);
    void EnviarPremiosPorteros(const SFechaVTDA& fecha, const SListaPremiosVTDA& premios);
    void EnviarPremiosJugador(const SFechaVTDA& fecha, const SListaPremiosVTDA& premios);
    void EnviarPantFinalComp(const SFechaVTDA& fecha, const std::vector<CVTDAPantFinalComp::SFinal>& finales);
    void EnviarPantFinalLiga(const SFechaVTDA& fecha);
    void EnviarPantClasifGlobal(const SFechaVTDA& fecha);
    void EnviarPantInicioComp(const SFechaVTDA& fecha, const std::vector<CVTDAPantInicioComp::SEntrada>& entradas);
    void EnviarPantInicioLiga(const SFechaVTDA& fecha, const std::vector<CVTDAPantInicioLiga::SEntrada>& entradas);
    // A draw: given as matches (the first n / 2 records) when there are no team ids, else the n ids.
    struct SSorteo {
        SFechaVTDA m_Fecha;
        const char* m_szPrimero = "";
        const char* m_szSegundo = "";
        uint32_t m_nCompeticion = 0;
        uint32_t m_nEquipos = 0;
        const CPartido* m_pPartidos = nullptr;
        const uint16_t* m_pIdsEquipos = nullptr;
        uint8_t m_nBandera1 = 0;
        uint8_t m_nBandera2 = 0;
    };
    void EnviarSorteo(const SSorteo& sorteo);
    // A user's dismissal: the first user entry of the team leaves the table and its owner, when a
    // client holds it, is sent `CVTDADespedirJugador` with the text, the date and the team. False when
    // no user runs the team.
    bool DespedirUsuario(uint32_t equipo, const char* texto, const SFechaVTDA& fecha);
    // The chat strip's list of the team's group (name, id, human flag, the owner's seconds left, a
    // human-managed team's next match), sent once to each user who runs one of its human-managed
    // teams. On a client it only marks the chat as changed.
    void EnviarUsuariosChat(uint32_t equipo);
    // The chat list of every group that holds the club of a linked user in the season, once a group:
    // what the server sends with each date, its users' times then fresh.
    void EnviarUsuariosChatATodos();
    // "day/month, competition, home - away" of the team's first match from today on; empty for none.
    // `ids`, when given, takes the match by its ids (left as it was when there is none).
    std::string TextoProximoPartido(uint32_t equipo, CLineaChat* ids = nullptr) const;
    // A chat row's next match as a client shows it: written in the client's language from the ids
    // the row carries (the competition's name from its own list, else from the names' table), the
    // server's text where the row carries none or names a competition or a club it does not know.
    static std::string TextoPartidoChat(const CLineaChat& l);
    // The team's first match from the date on in any competition of the game (the earliest date, on one
    // date the first competition in the list); false when none is left.
    static bool ProximoPartidoEquipo(uint32_t equipo, const CNXDate& desde, CNXDate& fecha, CPartido*& partido,
                                     CCompeticion*& competicion);
    // A server write of the season: the items announced, their holders waited for (15 s, then
    // dropped), the change made, the versions raised and the write closed, also when the change throws.
    // A stop asked for (`parar` set) while the holders are waited for closes the write with nothing
    // changed: false.
    bool EscrituraClases(const std::vector<CClaveGrupo>& items, const std::function<void()>& cambio,
                         const volatile std::sig_atomic_t* parar = nullptr);
    // The server's stop flag, looked at by the writes inside the session's round (a deletion's manager
    // list, a season entry's): a stop asked for while they wait for the clients that hold their data
    // closes them with nothing changed. Null (the default): they always wait.
    void PonerParada(const volatile std::sig_atomic_t* parar) { m_pParar = parar; }
    // The game server this thread runs (the server mode's season sends through it); null for none.
    static CPartidaOnline* ServidorDelHilo();
    static void PonerServidorDelHilo(CPartidaOnline* servidor);
    // The competitions' and the awards' sends, through the server of the calling thread.
    static void InstalarEnviosServidor();

    // ---- The local game: the database loaded, the game's competitions made and every team's
    // season started (false when the database cannot be loaded); then, after loading, the
    // competitions' data, the staff market and the news store. `estado` (when given) names the
    // archive that failed its checks.
    bool PrepararBaseDatos(SEstadoBaseDatos* estado = nullptr);
    void CrearNoticias();
    // Releases what those made, on every way out of an online game: a client's staff pictures, the
    // managers, the four tables, the news store, the staff market, the call-up dates, the competitions.
    void DescargarBaseDatos();

    // ---- User table queries.
    int32_t IdUsuarioPorEquipo(uint32_t equipo) const;
    // On the server: whether the peer `id` (a team's owner) still has its link (the server itself
    // always has). The user table hands a departed owner's teams to the server only between writes;
    // what waits on an owner inside a write asks this.
    bool PropietarioEnlazado(uint32_t id);
    int32_t MarcaPorNombre(const char* usuario) const;
    // The mark value less the whole seconds since the mark; -1 when no entry has that user name.
    int32_t SegundosRestantes(const char* usuario) const;
    const char* GetNombreUsuarioPropio() const { return m_szUsuarioPropio; }

    // ---- Chat. The copies are taken under the session's mutex.
    void CopiarUsuariosChat(std::vector<CLineaChat>& lista);
    void CopiarMensajesChat(std::vector<CMensajeChat>& lista) override;
    bool EnviarChat(const char* texto, uint16_t equipo) override;
    void AnadirMensajeChat(const char* texto, uint16_t equipo) override;
    // What the chat strip reads: the rows as the strip shows them, and the change flags (read and cleared).
    void CopiarUsuariosChat(std::vector<CFilaTiraChat>& filas) override;
    bool TomarCambioUsuariosChat() override;
    bool TomarCambioMensajesChat() override;

    // The client's answers and flags, as its step last set them.
    bool m_bSeleccionEquipoUsado = false;
    bool m_bSeleccionNombreUsado = false;
    bool m_bSeleccionRechazada = false;
    uint8_t m_nSeleccionMotivo = 0;  // EMotivoSeleccion of the last refusal (0 from an older server)
    bool m_bBorradoRechazado = false;
    bool m_bRenombreNombreUsado = false;
    bool m_bRenombreRechazado = false;
    uint32_t m_nRenombreHecho = 0;  // the club whose rename the server last made
    // The clubs asked for, to delete and to rename, one entry a request until its answer: an answer
    // about a club no request of this client waits for is not taken (a late one still is, as the
    // server made the change all the same).
    std::vector<uint32_t> m_aEleccionesPedidas;
    std::vector<uint32_t> m_aBorradosPedidos;
    std::vector<uint32_t> m_aRenombresPedidos;
    bool m_bUsuariosChatCambiados = false;
    bool m_bMensajesChatCambiados = false;
    bool m_bTiempoCambiado = false;
    bool m_bTiempoRecibido = false;
    STiempoRestante m_Tiempo;
    uint32_t m_nValorUsuario = 0xFFFFFFFFu;  // the own user's seconds left, from untimed messages

    // The server events: received, one queue a class, and the queue the client handles.
    SColasEventosOnline& ColasEventos() { return m_ColasEventos; }
    CListaEventosOnline& Eventos() { return m_aEventos; }
    void QuitarPrimerEvento() { m_aEventos.Quitar(0); }

    // ---- CAnfitrionBD.
    bool PuedeAutenticar(uint32_t id) override;
    bool PuedeEscribir(uint32_t id, FabricaVTDA clase, uint32_t clave) override;
    int EventosServidorEnCola() override { return GetNumEventos(); }
    void BombearSesiones() override;
    bool EnlaceVivo() override;
    int32_t PropietarioDeEquipo(uint32_t equipo) const override { return IdUsuarioPorEquipo(equipo); }

    // ---- CSesionPantallasOnline.
    void Procesar() override;
    bool ActualizarColaEventos() override;
    int GetNumEventos() const override { return static_cast<int>(m_aEventos.GetNum()); }
    CEventoPantallaOnline CopiarPrimerEvento() const override;
    void PonerPantallaPrimerEvento(int idPantalla, int valor) override;
    int IdJugadorLocal() const override;
    std::string NombreUsuario(int id) const override { return NombreUsuarioJugador(static_cast<uint32_t>(id)); }
    int IdPorNombre(const std::string& nombre) const override;
    bool ExisteNombre(const std::string& nombre, uint32_t& inicio) const override;
    CProximoPartidoOnline ProximoPartido() const override { return {}; }
    bool Completa() const override { return m_pRed && m_pCanal && m_pBD; }
    bool DatosCambiados() const override { return m_pBD && m_pBD->m_bDatosCambiados; }
    bool ConexionViva() const override { return m_pBD && m_pBD->ConexionViva(); }
    void EsperarDatos() override;
    void EsperarEstadoBD() override;
    bool LiberarGruposDatos() override { return m_pBD && m_pBD->LiberarGruposDatos(); }
    void PedirGrupoDatos(int tipo, const std::vector<CPeticionDatoOnline>& items) override;
    bool DatosListos() const override;

private:
    // Server half.
    void PasoServidor();
    // The server's link to the directory: a lost one said once and opened again every kReintentoDirectorio.
    void MantenerDirectorio();
    // The server's own TLS context, made for this process when none was given; false when it cannot be.
    bool ContextoTLSServidor();
    // The directory takes this link as the game's server: tickets can be checked on it.
    bool DirectorioNosAdmite() const;
    void BarridoDesconexiones();
    void ServirServerData();
    void ServirUserConnect();
    void RespuestaAdmision();
    void ReanexarUsuario(uint32_t id, const char* usuario);
    void RelevarChat();
    void ServirSeleccionInfo();
    void ServirSelectEquipo();
    void RespuestaAviso();
    void ServirBorrarJugador();
    void ServirCambiarNombre();
    void ServirEntrarEnTemporada();
    // A server write: the items announced, the clients that hold them waited for (15 s, then
    // dropped), the change made, the versions raised (key 0: the whole class) and the write closed.
    // False, with nothing changed, when `parar` was set while the holders were waited for.
    template <class F>
    bool EscrituraServidor(const std::vector<CClaveGrupo>& items, F cambio,
                           const volatile std::sig_atomic_t* parar = nullptr);
    void ResponderConexion(uint32_t id, const char* usuario, bool aceptado, uint8_t motivo = kConexionSinMotivo);
    // Client half.
    void PasoCliente();
    // Takes the server's events into their queues; false when one overflows (a flooding server).
    bool RecibirEventosServidor();
    void RecibirChatYTiempo();
    void RecibirRespuestasSeleccion();
    // An answer of class T about a club that one of this client's requests (`pedidos`, from which it
    // takes that request) asked about, from the server only; any other is dropped and said
    // (DescartarRespuesta). Null when there is none to take.
    template <class T>
    PtrMensaje<T> RecibirRespuestaPedida(std::vector<uint32_t>& pedidos);
    // Pumps the session until `hecho`, a dropped link or the seconds given; whether `hecho` holds.
    template <class F>
    bool EsperarRespuesta(uint32_t segundos, F hecho);
    const CUsuarioPartida* UsuarioDeEquipo(uint32_t equipo) const;
    // The link to the server is gone (dropped, or closed for a malformed or flooding server): the
    // user table, the events and the selection are emptied and the local game released, once.
    void FinEnlaceCliente();
    // Says in the log an answer of that class from `de` that is not taken (another sender than the
    // server, or no request of this client waits for it).
    void DescartarRespuesta(const char* clase, uint32_t de);

    CRelojRed m_Reloj;
    uint8_t m_bDetener = 0;
    uint8_t m_bCorriendo = 0;
    uint8_t m_bEnlaceDirectorioPerdido = 0;
    bool m_bDirectorioPedido = false;  // AbrirDirectorio called: the link is to be kept
    bool m_bDirectorioCaido = false;   // the link found down, and said so
    uint32_t m_nReintentoDirectorio = 0;
    uint8_t m_bPartidaCambiada = 0;
    const volatile std::sig_atomic_t* m_pParar = nullptr;  // PonerParada's
    std::string m_sHost;
    EFalloUnion m_eFalloUnion = kUnionSinFallo;
    uint32_t m_nPuerto = 0;
    int32_t m_nProveedor = 0;
    CClienteServidorIPs m_Directorio;
    CCargadorCorreo m_Correo;
    std::unique_ptr<CNetTCPSockets> m_pRed;
    std::shared_ptr<CContextoTLS> m_pTLSServidor;
    // The server's key and certificate as its link to the directory shows them.
    std::shared_ptr<CContextoTLS> m_pIdentidadDirectorio;
    // The directory's last answer to the announcement said in the log (kAnfitrionSinDecir: none yet),
    // and when the game was last announced again after a refusal.
    static constexpr int kAnfitrionSinDecir = -1;
    int m_nAnfitrionDicho = kAnfitrionSinDecir;
    uint32_t m_nReanuncio = 0;
    std::unique_ptr<CCanalMensajes> m_pCanal;
    std::unique_ptr<CVTDADB> m_pBD;
    std::deque<std::string> m_aLog;
    std::vector<CUsuarioPartida> m_aUsuarios;
    std::vector<CAdmisionUsuario> m_aPendientesAdmision;
    std::string m_sPartidaRetenida;
    std::vector<CAdmisionUsuario> m_aAdmitidos;
    uint32_t m_nIdEnComprobacion = 0;
    SColasEventosOnline m_ColasEventos;
    CListaEventosOnline m_aEventos;
    std::vector<CAdmisionUsuario> m_aPendientesAviso;
    uint32_t m_nIdEnAviso = 0;
    std::vector<uint32_t> m_aConectados;        // peers that sent their user connection
    std::vector<std::pair<uint32_t, uint8_t>> m_aCapacidades;  // and the classes each takes
    std::vector<std::pair<uint32_t, std::deque<uint32_t>>> m_aChat;  // peer, times of its last lines
    // Client side.
    char m_szUsuarioPropio[40] = {};
    PtrMensaje<CVTDASeleccionEquipoInfo> m_pSeleccion;
    std::vector<CLineaChat> m_aUsuariosChat;
    std::deque<CMensajeChat> m_aMensajesChat;
    bool m_bTiempoGuardado = false;
    bool m_bEnlaceClienteVisto = false;
    bool m_bEnlaceClienteCerrado = false;
    bool m_bJuegoLocal = false;  // PrepararBaseDatos made the local game, DescargarBaseDatos not yet
};
