// CClienteServidorIPs: the client of the game-server directory: best server, login, registration, password, game list (user link) and presence, unregistration and text queries (game-server link).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "online/red/relojred.h"
#include "online/red/sockettcp.h"

class CContextoTLS;

// Message types and sizes of the directory protocol (the first byte is the type).
enum ETipoDirectorio : uint8_t {
    kDirRegistrado = 1,
    kDirBaja = 2,
    kDirBajaHecha = 3,
    kDirMejorServidor = 7,
    kDirLogin = 8,
    kDirLoginRespuesta = 9,
    kDirPresencia = 10,
    kDirPedirLista = 11,
    kDirEntradaLista = 12,
    kDirRegistro = 13,
    kDirRegistroRespuesta = 14,
    kDirContrasena = 15,
    kDirContrasenaRespuesta = 16,
    kDirTexto17 = 17,
    kDirTexto18 = 18,
    kDirTexto17Respuesta = 19,
    kDirTexto18Respuesta = 20,
    // Admission by ticket, beside the messages above (the game server never vouches for a user by
    // address): the directory hands a logged-in client a ticket, the client gives it to the game
    // server with its user connection, the server has the directory check it.
    kDirBillete = 21,             // to a client: the ticket (16 bytes), after every accepted login and on request
    kDirPedirBillete = 22,        // from a logged-in client: a fresh ticket (2 bytes)
    kDirComprobarBillete = 23,    // from a game server: account (40), ticket (16)
    kDirBilleteComprobado = 24,   // to the game server: the outcome (1, kBillete...Directorio), account (40)
    kDirAnfitrion = 25,           // from a game server: the GUID text of the game it hosts (40)
    // A password change of the account logged in on the link: its current login key (129), then
    // the new one (129); answered with kDirContrasenaRespuesta. The older kDirContrasena, which
    // carries only the new key, is refused.
    kDirCambioContrasena = 26,
    // To a game server whose link showed a certificate: its announcement's outcome (1 byte,
    // kAnfitrion...Directorio). A link that showed none (a server of the older form) is answered
    // nothing, as before, and is no game's server.
    kDirAnfitrionRespuesta = 27,
    // From a logged-in client: a fresh ticket for one game, its GUID text (40), answered kDirBillete.
    // Only that game's server may check it: one listed game's server that is handed the ticket
    // cannot enter another game with it under its user's account. A ticket asked for with
    // kDirPedirBillete, or given at login, is good for any listed game (a client of the older form).
    kDirPedirBilletePartida = 28,
};
// The outcome of a game server's announcement. The directory takes a link as the server of a game it
// lists only when the link comes from that game's listed address and its TLS handshake was proven by
// the key the directory knows for the game (given in its settings, or the first one it met, kept).
inline constexpr uint8_t kAnfitrionAdmitidoDirectorio = 0;
inline constexpr uint8_t kAnfitrionNoListadoDirectorio = 1;   // no such game listed from the link's address
inline constexpr uint8_t kAnfitrionOtraClaveDirectorio = 2;   // the link's certificate is not the one known for the game
inline constexpr uint8_t kAnfitrionSinGuardarDirectorio = 3;  // the first key met could not be kept: none is taken
// Whether a game server's announcement was answered and how (kAnfitrion...Directorio).
enum class EEstadoAnfitrion : uint8_t { kSinAnunciar, kSinRespuesta, kRespondido };
// The registration answer's code (kDirRegistroRespuesta, its second byte): 0 registered; 3 refused
// (the name taken or a field not valid); 4 refused for now, too many registrations from the address.
inline constexpr uint8_t kRegistroAceptadoDirectorio = 0;
inline constexpr uint8_t kRegistroRechazadoDirectorio = 3;
inline constexpr uint8_t kRegistroOcupadoDirectorio = 4;

// The outcome of a ticket's check (kDirBilleteComprobado, its second byte). A server of the older
// form takes every code but 1 as a refusal.
inline constexpr uint8_t kBilleteRechazadoDirectorio = 0;  // unknown, spent, old, another account's or game's
inline constexpr uint8_t kBilleteAceptadoDirectorio = 1;
inline constexpr uint8_t kBilleteAnuladoDirectorio = 2;    // its user's login ended (left, link closed)
// The log's words for a refused ticket's code.
const char* MotivoBilleteDirectorio(uint8_t codigo);

inline constexpr int kBytesBillete = 16;
// The longest account name a login, a user connection and a ticket's check carry (their fields
// are 40 bytes with the terminator).
inline constexpr size_t kMaxCuentaDirectorio = 39;
// An account name every screen and log shows as it was written: no space at either end, never two
// in a row, no no-break space, and no byte the game's code page leaves without a character nor a
// soft hyphen, which show nothing. The directory registers no other (two accounts would read
// alike); the registration form says so before asking.
bool CuentaLegibleDirectorio(const std::string& cuenta);
// A byte of the game's code page that no screen shows as a character: the five it leaves without
// one, and the soft hyphen, which shows only where a line breaks.
bool ByteInvisibleTexto(unsigned char c);

// 16 bytes (a ticket, a GUID) as 32 lowercase hexadecimal digits, and back; false for a text of
// another form. A user connection carries its ticket so.
std::string TextoHex16(const uint8_t* billete);
bool LeerHex16(const std::string& texto, uint8_t (&billete)[kBytesBillete]);
// Size of an answer (directory to client) of a type; 0 for a type that is none.
int TamanoRespuestaDirectorio(uint8_t tipo);
// Size of a request (client to directory) of a type; 0 for a type that is none.
int TamanoPeticionDirectorio(uint8_t tipo);

inline constexpr int kTamEntradaLista = 640;
inline constexpr int kTamPartidaLista = 126;
inline constexpr int kMaxPartidasEntrada = 5;
// The most entries a game list keeps (entries numbered beyond are refused).
inline constexpr int kMaxEntradasLista = 200;

// A game of the caller's list.
struct SServidorPartida {
    char m_szHost[32] = {};
    uint32_t m_nPuerto = 0;
    uint8_t m_aGuid[16] = {};
    char m_szNombre[256] = {};
};

// An address a directory may give for a listed game or its best server, which the client then
// connects to: a dotted IPv4 address in its plain form that a host can have (not 0.x.x.x, nor
// multicast or above), or a host name of letters, digits, hyphens and dots. An empty one (the
// machine's own name), one with spaces or control characters, and a numeric form the resolver reads
// otherwise than it shows ("0x7f.1", "1.2.3") are none.
bool DireccionPartidaValida(const char* host);
bool DireccionIPv4DeHost(uint32_t direccionRed);

// The 16 bytes a GUID text gives: 32 hexadecimal digits, two per byte, high
// digit first, hyphens and spaces between them allowed. False (bytes zeroed)
// when fewer than 32 digits are found in the field.
bool LeerGuidTexto(const char* texto, size_t campo, uint8_t guid[16]);

class CClienteServidorIPs {
public:
    static constexpr uint32_t kPlazoPresencia = 240000;

    CClienteServidorIPs() = default;
    ~CClienteServidorIPs();
    CClienteServidorIPs(const CClienteServidorIPs&) = delete;
    CClienteServidorIPs& operator=(const CClienteServidorIPs&) = delete;

    void PonerReloj(const CRelojRed& reloj) { m_Reloj = reloj; }

    bool Abrir(int32_t rol);
    bool Cerrar();
    bool Vivo();
    // Linked and its TLS handshake done (the directory's certificate passed its pin).
    bool Listo() { return Vivo() && m_Enlace.TLSListo(); }
    // The link is down or going (closed, failed, or its certificate refused).
    bool Caido() const { return !m_bConectado || m_Enlace.EnCierre(); }
    void Procesar();
    bool Baja();
    bool PedirMejorServidor();
    bool GetMejorServidorEncontrado() const { return m_bMejorEncontrado; }
    const char* GetMejorServidor() const { return m_szMejorServidor; }
    uint32_t GetPuertoMejorServidor() const { return m_nPuertoMejor; }
    bool Login(const char* cuenta, const char* contrasena);
    bool LoginRespondido() const { return !m_bLoginPendiente; }
    bool LoginAceptado() const { return m_bLoginAceptado; }
    bool PedirListaServidores();
    bool ListaCompleta() const;
    bool ListaParcial() const;
    // The games of the list received; a game whose address (DireccionPartidaValida) or port (0) no
    // one can be sent to is left out, said on the links' log, and control characters in a game's
    // name show as '?'.
    bool CopiarListaServidores(std::vector<SServidorPartida>& lista) const;
    bool RegistrarUsuario(const char* cuenta, const char* nombre, const char* apellidos, const char* dni,
                          const char* email, const char* contrasena, uint16_t dia, uint16_t mes, uint16_t anio);
    bool RegistroRespondido() const { return !m_bRegistroPendiente; }
    bool RegistroAceptado() const { return m_bRegistroAceptado; }
    // The code of the last registration answer (kRegistro...Directorio).
    uint8_t CodigoRegistro() const { return m_nCodigoRegistro; }
    // Changes the password of the account logged in on this link: `actual` is its current login
    // key, which the directory checks first.
    bool CambiarContrasena(const char* actual, const char* nueva);
    bool ContrasenaRespondida() const { return m_bContrasenaRespondida; }
    bool ContrasenaCambiada() const { return m_bContrasenaCambiada; }
    bool EnviarTexto17(const char* texto);
    bool Texto17Libre() const { return !m_bTexto17Pendiente; }
    bool Texto17Resultado() const { return m_bTexto17Resultado; }
    const char* GetTexto17() const { return m_szTexto17; }
    // Gives up waiting for the type-17 answer (a late one is still taken as the last answer).
    void OlvidarTexto17() { m_bTexto17Pendiente = false; }
    bool EnviarTexto18(const char* texto);
    bool Texto18Libre() const { return !m_bTexto18Pendiente; }
    bool Texto18Resultado() const { return m_bTexto18Resultado; }
    // Tickets. A user's link keeps the last ticket the directory gave it (see kDirBillete); a
    // logged-in link may ask for a fresh one. A game server's link asks the directory about one
    // ticket at a time and announces the game it hosts.
    bool TieneBillete() const { return m_bTieneBillete; }
    const uint8_t* Billete() const { return m_aBillete; }
    void OlvidarBillete();
    bool PedirBillete();
    // A fresh ticket for the game of that GUID only (kDirPedirBilletePartida); a directory of the
    // older form takes it as a request of no known type and closes the link.
    bool PedirBilletePartida(const uint8_t (&guid)[16]);
    bool ComprobarBillete(const char* cuenta, const uint8_t (&billete)[kBytesBillete]);
    bool BilleteLibre() const { return !m_bBilletePendiente; }
    bool BilleteAceptado() const { return m_bBilleteAceptado; }
    // The last check's code (kBillete...Directorio).
    uint8_t CodigoBillete() const { return m_nCodigoBillete; }
    const char* CuentaBillete() const { return m_szCuentaBillete; }
    // Gives up waiting for the check's answer. The directory answers a link's checks in their order:
    // the answer of a check given up, coming late, is dropped, never taken as the next check's (it
    // could accept an account's ticket for whoever claimed that account next).
    void OlvidarComprobacion()
    {
        if (m_bBilletePendiente)
            ++m_nComprobacionesOlvidadas;
        m_bBilletePendiente = false;
    }
    bool AnunciarAnfitrion(const char* guid);
    // The outcome of the last announcement on this link: kSinRespuesta until the directory answers
    // (a directory of the older form never does), then the answer's code.
    EEstadoAnfitrion EstadoAnfitrion() const { return m_eAnfitrion; }
    uint8_t RespuestaAnfitrion() const { return m_nRespuestaAnfitrion; }
    // The identity a game server's link shows the directory (its own key and certificate, see
    // CContextoTLS::ClienteConIdentidad); none: the links show none. Taken by the next Abrir.
    void PonerIdentidad(std::shared_ptr<CContextoTLS> identidad) { m_pIdentidad = std::move(identidad); }
    bool Registrado() const { return m_bRegistrado; }
    bool DadoDeBaja() const { return m_bBaja; }
    // The game's end was taken (the directory of the older form takes any; this one only its
    // server's).
    bool BajaAceptada() const { return m_bBajaAceptada; }
    bool Conectado() const { return m_bConectado; }
    size_t NumEntradasLista() const { return m_aLista.size(); }
    // The buffer the requests that carry a password (login, registration, password change) are
    // built in; wiped as each of them returns, sent or not.
    const uint8_t* BufferSecreto() const { return m_aSecreto; }
    static constexpr size_t kBytesBufferSecreto = 601;

    // Takes the whole answers waiting at the start of `entrada` (what has
    // arrived from the link); answers false when the link had to be dropped.
    // Procesar calls it; readers of outside input are tried through it.
    bool ConsumirRespuestas(std::vector<uint8_t>& entrada);
    // Without a link: the role set and every request outstanding, as if each had been sent.
    void PrepararSinEnlace(int32_t rol)
    {
        m_nRol = rol;
        m_bListaPendiente = m_bLoginPendiente = m_bRegistroPendiente = m_bMejorPendiente = true;
        m_bTexto17Pendiente = m_bTexto18Pendiente = m_bBilletePendiente = true;
        m_bContrasenaRespondida = false;
        m_nBilletesPedidos = 1;
    }

    // Set by the caller before Abrir.
    char m_szHostLocal[1024] = {};
    char m_szHostRemoto[1024] = {};
    uint32_t m_nPuertoLocal = 0;
    uint32_t m_nSegundoValor = 0;
    uint32_t m_nPuertoRemoto = 0;

private:
    struct SEntrada {
        uint8_t m_aBytes[kTamEntradaLista];
        uint32_t Numero() const;
        uint32_t Total() const;
    };
    bool Mandar(const uint8_t* datos, int bytes);
    // A request of one text that waits for its answer: refused while `pendiente` or for a text over
    // 128; sent, `pendiente` until the answer.
    bool EnviarTextoEsperado(uint8_t tipo, const char* texto, bool& pendiente);
    void TomarEntrada(const uint8_t* entrada);
    // Says on the links' log, naming the directory, an answer that no request of this link waits for
    // (which is then left untaken).
    void Inesperada(const char* que) const;

    bool m_bConectado = false;
    int32_t m_nRol = 0;
    char m_szDirLocal[16] = {};
    char m_szDirRemota[16] = {};
    uint32_t m_nDirLocal = 0;
    uint32_t m_nDirRemota = 0;
    CSocketTCP m_Enlace;
    std::vector<uint8_t> m_aEntrada;
    uint32_t m_nUltimoVivo = 0;
    bool m_bRegistrado = false;
    bool m_bBaja = false;
    bool m_bBajaAceptada = false;
    bool m_bTexto17Pendiente = false;
    bool m_bTexto17Resultado = false;
    char m_szTexto17[130] = {};
    bool m_bTexto18Pendiente = false;
    bool m_bTexto18Resultado = false;
    bool m_bLoginPendiente = false;
    bool m_bLoginAceptado = false;
    bool m_bListaPendiente = false;
    std::vector<SEntrada> m_aLista;
    bool m_bRegistroPendiente = false;
    bool m_bRegistroSegundoPaso = false;
    bool m_bRegistroAceptado = false;
    uint8_t m_nCodigoRegistro = kRegistroRechazadoDirectorio;
    bool m_bContrasenaRespondida = false;
    bool m_bContrasenaCambiada = false;
    char m_szAnfitrion[41] = {};  // the game announced, sent once the link takes it
    bool m_bAnfitrionPendiente = false;
    EEstadoAnfitrion m_eAnfitrion = EEstadoAnfitrion::kSinAnunciar;
    uint8_t m_nRespuestaAnfitrion = kAnfitrionNoListadoDirectorio;
    std::shared_ptr<CContextoTLS> m_pIdentidad;
    bool m_bTieneBillete = false;
    uint32_t m_nBilletesPedidos = 0;  // tickets to come: a login sent, or a ticket asked for
    uint8_t m_aBillete[kBytesBillete] = {};
    bool m_bBilletePendiente = false;
    bool m_bBilleteAceptado = false;
    uint8_t m_nCodigoBillete = kBilleteRechazadoDirectorio;
    char m_szCuentaBillete[41] = {};
    uint32_t m_nComprobacionesOlvidadas = 0;  // checks given up whose answers are still to come
    bool m_bMejorPendiente = false;
    bool m_bMejorEncontrado = false;
    char m_szMejorServidor[16] = {};
    uint32_t m_nPuertoMejor = 0;
    CRelojRed m_Reloj;
    uint8_t m_aSecreto[kBytesBufferSecreto] = {};
};
