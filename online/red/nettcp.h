// CNetTCPSockets: the program's TCP network provider ("TCP/IP Sockets"): a host and its clients in a star, their frames and the pump.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "online/red/relojred.h"
#include "online/red/sockettcp.h"
#include "platform/lienzo/net.h"

// Wire frames: the first byte is the type; numbers are little-endian.
enum ETramaTCP : uint8_t {
    kTramaPeticion = 0,   // 290 bytes: kind (0 join, 1 enumerate), check (32), player name (256)
    kTramaSalida = 1,     // 2 bytes
    kTramaRespuesta = 2,  // 273 bytes: session name (256), session GUID (16)
    kTramaVivo = 3,       // 5 bytes: keep-alive value
    kTramaDatos = 4,      // 9 + n bytes: n, player id, n payload bytes
};
inline constexpr int kTamTramaPeticion = 290;
inline constexpr int kTamTramaSalida = 2;
inline constexpr int kTamTramaRespuesta = 273;
inline constexpr int kTamTramaVivo = 5;
inline constexpr int kCabeceraTramaDatos = 9;
// Largest payload of a data frame; a larger one ends the link. Well above the
// body of the whole game database of a full world.
inline constexpr uint32_t kMaxCargaTramaTCP = 48u << 20;

// The program check string's default; the setting may replace it (the first
// 32 characters are compared).
inline constexpr const char* kCadenaControlTCP = "KLB-ONLINE-TCP-PROVIDER-2.00-LINUX-0001";

// One complete frame found at the start of a buffer.
struct STramaTCP {
    uint8_t m_nTipo = 0;
    uint32_t m_nTamano = 0;   // bytes of the whole frame
    uint32_t m_nCarga = 0;    // data frame: payload bytes
    uint32_t m_nId = 0;       // data frame: player id; keep-alive: value
};
// Looks at the start of a buffer: > 0 a whole frame of that many bytes
// (described in `t`), 0 not complete yet, -1 a type not known or a payload
// over the maximum.
int AnalizarTramaTCP(const uint8_t* datos, size_t bytes, STramaTCP& t);

class CNetTCPSockets : public CNet {
public:
    static constexpr uint32_t kIdServidor = 1;
    static constexpr uint32_t kIntervaloVivo = 60000;      // keep-alive cycle (each carries a value drawn for its link)
    static constexpr uint32_t kMaxSinVivoCliente = 120000; // a client's link counts as alive this long
    static constexpr uint32_t kEsperaUnion = 30000;        // join and enumeration waits
    static constexpr uint32_t kPlazoPeticion = 10000;      // a new connection must ask within this
    static constexpr size_t kMaxConexiones = 64;           // joined players
    static constexpr size_t kMaxSinUnirPorDireccion = 8;   // connections not yet joined, per address
    static constexpr size_t kMaxSinUnir = 64;              // and from all addresses together
    static constexpr size_t kMaxLecturaBombeo = 1u << 20;  // read from one connection in one pump
    static constexpr size_t kMaxPorEnviar = 64u << 20;     // queued for one connection; beyond, it is dropped
    static constexpr uint32_t kPlazoCierre = 2000;         // a closing connection is gone after this
    static constexpr size_t kMaxPorRecibir = 256;          // a player's messages waiting to be taken; beyond, it is not read
    static constexpr size_t kMaxBytesPorRecibir = 8u << 20; // and their bytes: a player with this many waiting is not read
    static constexpr size_t kMaxPorEnviarLeyendo = 1u << 20; // a player with more unsent than this is not read until it takes it
    static constexpr size_t kMaxDrenajeBombeo = 64u << 10; // thrown away from a closing connection in one pump
    // With admission (the online game's server): a joined player holds a slot only once the session
    // admits it. Until then its link buffers at most kMaxEntradaSinAdmitir bytes and is closed once
    // kPlazoPeticion passes without a whole request from it (its join request, then its user's
    // connection), unless the session is deciding on the request it made (PonerEnAdmision: the
    // directory is being asked); in all it is closed kPlazoAdmision after it was accepted. It counts
    // with the links not yet joined against the caps above. A new connection from an address that
    // has its share drops that address's such link idle longest, never one under decision (none
    // left: the newcomer is refused); the last kReservaNuevas places are kept for addresses that
    // have none.
    static constexpr size_t kMaxEntradaSinAdmitir = 64u << 10;
    static constexpr uint32_t kPlazoAdmision = 45000;
    static constexpr size_t kReservaNuevas = 16;
    // A step of the host's own longer than this keeps its links waiting (see DescontarAusencia).
    static constexpr uint32_t kAusenciaHost = 1000;
    // With admission, an admitted player's frames carry at most kMaxCargaCliente bytes, and its link
    // buffers no more than one such frame: a larger one ends the link. The largest message a client
    // of the online game sends is its write-back of every record it holds for writing, its clubs
    // whole with their squads' players: about 5 KiB a club on the sample world, so some 300 KiB for
    // the 60 clubs a client may run (its requests, chat lines and answers are a few hundred bytes).
    // The bound leaves room for larger squads and records.
    static constexpr uint32_t kMaxCargaCliente = 4u << 20;

    // Transport records.
    struct SSalida {
        std::vector<uint8_t> m_aTrama;
        uint32_t m_nEnviados = 0;
    };
    struct SConexion {
        uint32_t m_nId = 0;
        char m_szNombre[256] = {};
        int32_t m_nEstado = 0;  // 0 accepted, 2 joined
        std::unique_ptr<CSocketTCP> m_pSocket;
        uint32_t m_nDireccion = 0;
        uint16_t m_nPuerto = 0;
        bool m_bTieneVivo = false;
        uint32_t m_nVivo = 0;
        bool m_bVivoRespondido = false;
        uint32_t m_nAceptada = 0;
        std::deque<SSalida> m_aSalida;
        size_t m_nPorEnviar = 0;  // bytes of m_aSalida not yet taken by the socket
        size_t m_nPorRecibir = 0; // its messages in the received queue
        size_t m_nBytesPorRecibir = 0; // and their payloads' bytes
        std::vector<uint8_t> m_aEntrada;
        size_t m_nInicioEntrada = 0;  // bytes at the start of m_aEntrada already taken
        bool m_bSoltar = false;   // drop flag of the pump
        bool m_bCierreVisto = false;
        uint32_t m_nInicioCierre = 0;
        bool m_bAdmitido = false;       // with admission: the session let it in
        bool m_bEnAdmision = false;     // the session is deciding on its request
        uint32_t m_nUltimaPeticion = 0; // when its last whole frame came (or it was accepted)
    };

    CNetTCPSockets();
    ~CNetTCPSockets() override;

    // Settings: the check string, relaying of data between clients (off for
    // the online game, whose clients take only what the host sends; on for
    // play over the network), the clock.
    void PonerCadenaControl(const char* cadena);
    // The host was away from its links for `ms` (a long step of its own, a day of the season): the
    // deadlines of the links not yet admitted do not run for that time, so a request that came
    // meanwhile is answered before its sender is found late.
    void DescontarAusencia(uint32_t ms);
    void PonerRelevo(bool relevo) { m_bRelevo = relevo; }
    void PonerReloj(const CRelojRed& reloj) { m_Reloj = reloj; }
    // A host whose joined players hold slots only once admitted (see kMaxEntradaSinAdmitir); off, a
    // joined player is admitted.
    void PonerAdmision(bool admision) { m_bAdmision = admision; }
    // A client whose join or enumeration ends at once when its connection is refused or reset (the
    // online game's, whose user waits on the screen), instead of waiting the whole kEsperaUnion.
    void PonerFinSiRechazada(bool fin) { m_bFinSiRechazada = fin; }
    // The last join or enumeration ended that way (refused or reset, with the setting above on).
    bool Rechazada() const { return m_bRechazada; }
    // With the same setting on, the user gave the last join or enumeration up (CAbandonoEsperaRed)
    // while it waited for the host.
    bool Abandonada() const { return m_bAbandonada; }
    // While on, the client's lines about the host's link (a failed handshake, a close, a frame no
    // host sends) are counted and the last kept instead of written: a join asked again every
    // second says its tries in one line of its own. Setting it either way starts the count again.
    void CallarLineasHost(bool callar)
    {
        m_bCallarLineasHost = callar;
        m_nLineasHostCalladas = 0;
        m_sUltimaLineaHost.clear();
    }
    size_t LineasHostCalladas() const { return m_nLineasHostCalladas; }
    const std::string& UltimaLineaHostCallada() const { return m_sUltimaLineaHost; }
    // Links over TLS 1.3 with this context: a host's server context (its key and certificate), a
    // client's the clients' (CContextoTLS::Cliente: the pins check the host's certificate). None,
    // plain TCP (play between machines).
    void PonerTLS(std::shared_ptr<CContextoTLS> contexto) { m_pTLS = std::move(contexto); }
    bool ConTLS() const { return m_pTLS != nullptr; }
    // The session admits a joined player; false for no such player.
    // With every player's place held (kMaxConexiones admitted), the place of the oldest admitted link
    // of the address that holds the most, the newcomer's own address counted with it (its own oldest
    // when that address holds the most or ties): one host cannot keep other addresses out of a game
    // with many accounts. False, the newcomer not admitted, when every address holds one, its own none.
    bool AdmitirJugador(uint32_t id);
    // The session is deciding on a joined player's request (its deadline without requests stops, and
    // a newcomer from its address never takes its place).
    bool PonerEnAdmision(uint32_t id);
    // The session refused that request: the link is one more idle one, its deadline running from now.
    bool AdmisionRechazada(uint32_t id);

    // Transport.
    bool Abrir(int32_t rol);
    bool CerrarConexion();
    bool Conectado();
    void Procesar();
    bool IdEnUso(uint32_t id) const;
    // The address a host's joined connection came from, as the socket saw it; false for no such player.
    bool DireccionJugador(uint32_t id, uint32_t& direccion) const;
    bool TextoDireccionJugador(uint32_t id, char* texto, size_t tam) override;
    size_t NumConexiones() const { return m_aConexiones.size(); }
    // The kind and sender of the oldest message waiting to be taken; false when none waits.
    bool VerSiguiente(int32_t& tipo, uint32_t& remitente);
    // A host's data frame to one joined player naming `remitente` as its sender, as relaying does
    // (play between machines uses sender 0, which no player has, for the host's own notices).
    bool EnviarComoRemitente(uint32_t destino, uint32_t remitente, const void* datos, uint32_t bytes);

    // The frame handling of a host's connection and of a client's link over
    // the bytes already received (the pumps call them; readers of outside
    // input are tried through them directly).
    void ConsumirEntradaHost(SConexion& c);
    void ConsumirEntradaCliente();
    SConexion& AnadirConexionSinSocket();  // a host connection with no socket, for such trials
    // Bytes received from a host's player and not yet taken as frames (0 for no such player).
    size_t BytesEntradaJugador(uint32_t id) const;
    // Bytes queued and not yet taken by the socket: a host's for its player `id` (0 for no such
    // player), a client's for its host.
    size_t PorEnviar(uint32_t id) const;
    std::vector<uint8_t>& EntradaCliente() { return m_aEntradaCliente; }
    size_t NumRecibidos() const { return m_aRecibidos.size(); }
    bool CrearSesionSinEnlace(const char* nombre);  // the host's session state without a socket

    // CNet.
    bool Inicializar(void* ventana) override;
    void Finalizar() override {}
    const std::vector<SProveedorRed>& GetProveedores() override { return m_aProveedores; }
    const char* GetNombreProveedor() override { return m_aProveedores[0].m_szNombre; }
    bool ElegirProveedor(const SProveedorRed* proveedor, const char* direccion, void* reservado) override;
    bool ElegirProveedorPorIndice(int indice, const char* direccion, void* reservado) override;
    void SoltarProveedor() override;
    bool HayProveedor() override { return m_nProveedor == 0; }
    bool ConsultaProveedor() override { return false; }
    const std::vector<SJugadorRed>& GetListaAuxiliar() override { return m_aAuxiliar; }
    const std::vector<SSesionRed>& GetSesiones() override { return m_aSesiones; }
    const char* GetNombreSesion() override { return m_nEstadoSesion == 0 ? m_szNombreSesion : ""; }
    bool CrearSesion(const char* nombre, void* reservado1, void* reservado2) override;
    bool GetGuidSesion(uint8_t guid[16]) override;
    // A host's session takes a given identifier (the one its directory lists) in place of a new one.
    bool PonerGuidSesion(const uint8_t guid[16]);
    bool UnirseSesion(const SSesionRed* sesion, const char* jugador) override;
    bool UnirseSesionPorIndice(int indice, const char* jugador) override;
    bool CerrarSesion() override;
    bool EnumerarSesiones() override;
    const std::vector<SJugadorRed>& GetJugadores() override;
    const char* GetNombrePropio() override { return m_szNombrePropio; }
    char* GetNombreJugador(char* salida, uint32_t id) override;
    uint32_t GetIdPropio() override { return m_nRol == 1 ? kIdServidor : m_nIdPropio; }
    bool Expulsar(uint32_t id) override;
    bool EsHost(void*) override { return m_nRol == 1; }
    const SJugadorRed& GetUltimoRemitente() override { return m_UltimoRemitente; }
    uint32_t GetIdServidor() override { return kIdServidor; }
    bool HayMensajes() override;
    bool Enviar(uint32_t destino, const void* datos, uint32_t bytes, uint32_t flags) override;
    uint32_t TamanoSiguiente() override;
    int32_t Recibir(uint32_t& remitente, void* buffer, uint32_t& bytes) override;

    // Where the link is (tests read the port the host was given).
    char m_szHostLocal[1024] = {};
    char m_szHostRemoto[1024] = {};
    uint32_t m_nPuertoLocal = 0;
    uint32_t m_nPuertoRemoto = 0;
    const char* GetHostDireccion() const { return m_szHostDireccion; }
    uint32_t GetPuertoDireccion() const { return m_nPuertoDireccion; }

private:
    void ProcesarHost();
    void ProcesarCliente();
    // A line about the host's link: written, or held while CallarLineasHost is on.
    void LineaHost(const std::string& linea);
    void CicloVivo(uint32_t ahora);
    bool LeerDelSocket(CSocketTCP& s, std::vector<uint8_t>& entrada, bool& eof, size_t maximo = kMaxLecturaBombeo);
    static bool VaciarCola(CSocketTCP& s, std::deque<SSalida>& cola, size_t* porEnviar = nullptr);
    static bool DrenarCierre(CSocketTCP& s);
    size_t SinUnir(uint32_t direccion, bool todas) const;
    bool Admitido(const SConexion& c) const { return c.m_nEstado == 2 && (!m_bAdmision || c.m_bAdmitido); }
    bool HacerSitio(uint32_t direccion);
    static bool CabezaAMedias(const std::deque<SSalida>& cola);
    static bool SeDebeLeer(const SConexion& c);
    // A joined player's messages wait to be taken, or its answers to be sent, beyond their bounds:
    // it is read no further for now.
    static bool LecturaRetenida(const SConexion& c);
    void ResponderPeticion(SConexion& c, const uint8_t* trama);
    void EncolarConexion(SConexion& c, std::vector<uint8_t> trama);
    bool EsperarUnion(int32_t tipo, const char* jugador);
    SConexion* BuscarConexion(uint32_t id);
    void EncolarRecibido(int32_t tipo, uint32_t remitente, const uint8_t* carga, uint32_t bytes);

    // Transport state.
    bool m_bAbierto = false;
    int32_t m_nRol = 0;
    uint32_t m_nDirLocal = 0;
    uint32_t m_nDirRemota = 0;
    char m_szDirLocal[16] = {};
    char m_szDirRemota[16] = {};
    CSocketTCP m_Enlace;
    std::vector<std::unique_ptr<SConexion>> m_aConexiones;
    // The addresses of the players whose links went most recently: their messages still queued are
    // taken after the link is gone, and the lines about them name the peer all the same.
    struct SIdaReciente {
        uint32_t m_nId = 0;
        uint32_t m_nDireccion = 0;
        uint16_t m_nPuerto = 0;
    };
    static constexpr size_t kMaxIdasRecientes = 256;
    std::deque<SIdaReciente> m_aIdasRecientes;
    uint32_t m_nUltimoCicloVivo = 0;
    uint32_t m_nUltimoVivo = 0;
    std::deque<SMensajeRecibidoRed> m_aRecibidos;
    std::deque<SSalida> m_aSalidaCliente;
    std::vector<uint8_t> m_aEntradaCliente;
    uint32_t m_nUltimoId = 0;
    uint8_t m_aGuid[16] = {};
    bool m_bRespuesta = false;
    char m_szNombreRespondido[256] = {};
    uint32_t m_nIdPropio = 0;
    char m_szCadenaControl[33] = {};
    bool m_bRelevo = false;
    bool m_bAdmision = false;
    bool m_bFinSiRechazada = false;
    bool m_bRechazada = false;
    bool m_bAbandonada = false;
    bool m_bCallarLineasHost = false;
    size_t m_nLineasHostCalladas = 0;
    std::string m_sUltimaLineaHost;
    std::shared_ptr<CContextoTLS> m_pTLS;
    CRelojRed m_Reloj;

    // Provider state.
    std::vector<SJugadorRed> m_aAuxiliar;
    std::vector<SProveedorRed> m_aProveedores;
    int32_t m_nProveedor = -1;
    std::vector<SSesionRed> m_aSesiones;
    char m_szNombreSesion[256] = {};
    int32_t m_nEstadoSesion = -1;
    char m_szHostDireccion[1024] = {};
    uint32_t m_nPuertoDireccion = 0;
    SJugadorRed m_UltimoRemitente;
    char m_szNombrePropio[256] = {};
    std::vector<SJugadorRed> m_aJugadores;
};
