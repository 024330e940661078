// The game-server directory client: opening the link, the fixed-size requests, the answers and the game list.
#include "online/red/directorio.h"

#include <arpa/inet.h>

#include <cctype>
#include <cstring>

#include <sodium.h>

#include "online/red/enlacetls.h"
#include "online/red/registrored.h"

namespace {

constexpr size_t kMaxEntradaDirectorio = 4096;  // bytes kept from the link between polls

// Copies a text into a fixed field; false when it is longer than `maximo`.
bool CampoDirectorio(uint8_t* campo, size_t tamCampo, const char* texto, size_t maximo)
{
    const char* t = texto ? texto : "";
    const size_t largo = std::strlen(t);
    if (largo > maximo || largo > tamCampo)
        return false;
    std::memset(campo, 0, tamCampo);
    std::memcpy(campo, t, largo);
    return true;
}

// A terminated copy of a fixed field (a text that fills its field has no terminator).
void CopiarCampoDirectorio(char* destino, size_t capacidad, const uint8_t* campo, size_t tamCampo)
{
    size_t n = 0;
    while (n < tamCampo && n + 1 < capacidad && campo[n])
        ++n;
    std::memcpy(destino, campo, n);
    destino[n] = 0;
}

// A request of one text: its type, then the text in a field of 129 bytes (130 in all); false when
// the text is longer than 128.
bool PeticionTextoDirectorio(uint8_t* p, uint8_t tipo, const char* texto)
{
    p[0] = tipo;
    return CampoDirectorio(p + 1, 129, texto, 128);
}

// Wipes a buffer when it goes out of scope, whichever way the function that holds it leaves.
class CBorradoAlSalir {
public:
    CBorradoAlSalir(void* datos, size_t bytes) : m_pDatos(datos), m_nBytes(bytes) {}
    ~CBorradoAlSalir() { sodium_memzero(m_pDatos, m_nBytes); }
    CBorradoAlSalir(const CBorradoAlSalir&) = delete;
    CBorradoAlSalir& operator=(const CBorradoAlSalir&) = delete;

private:
    void* m_pDatos;
    size_t m_nBytes;
};

uint32_t U32Directorio(const uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

int ValorHexDirectorio(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

const char* MotivoBilleteDirectorio(uint8_t codigo)
{
    switch (codigo) {
    case kBilleteAceptadoDirectorio: return "aceptado";
    case kBilleteAnuladoDirectorio: return "anulado: su usuario salio del directorio o cerro su sesion";
    default: return "desconocido, ya usado, caducado o de otra cuenta o partida";
    }
}

int TamanoRespuestaDirectorio(uint8_t tipo)
{
    switch (tipo) {
    case kDirRegistrado:
    case kDirBajaHecha:
    case kDirLoginRespuesta:
    case kDirRegistroRespuesta:
    case kDirContrasenaRespuesta:
    case kDirTexto18Respuesta:
    case kDirAnfitrionRespuesta: return 2;
    case kDirMejorServidor: return 7;
    case kDirPresencia: return 133;
    case kDirEntradaLista: return 1 + kTamEntradaLista;
    case kDirBillete: return 1 + kBytesBillete;
    case kDirBilleteComprobado: return 42;
    case kDirTexto17Respuesta: return 131;
    default: return 0;
    }
}

int TamanoPeticionDirectorio(uint8_t tipo)
{
    switch (tipo) {
    case kDirBaja:
    case kDirPedirLista:
    case kDirRegistroRespuesta:
    case kDirPedirBillete: return 2;
    case kDirMejorServidor: return 7;
    case kDirLogin: return 102;
    case kDirComprobarBillete: return 41 + kBytesBillete;
    case kDirAnfitrion:
    case kDirPedirBilletePartida: return 41;
    case kDirPresencia: return 133;
    case kDirRegistro: return 601;
    case kDirCambioContrasena: return 259;
    case kDirContrasena:
    case kDirTexto17:
    case kDirTexto18: return 130;
    default: return 0;
    }
}

bool CuentaLegibleDirectorio(const std::string& cuenta)
{
    if (!cuenta.empty() && (cuenta.front() == ' ' || cuenta.back() == ' '))
        return false;
    if (cuenta.find("  ") != std::string::npos)
        return false;
    for (const unsigned char c : cuenta)
        if (c == 0xA0 || ByteInvisibleTexto(c))
            return false;
    return true;
}

bool ByteInvisibleTexto(unsigned char c)
{
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D || c == 0xAD;
}

std::string TextoHex16(const uint8_t* billete)
{
    static const char kHex[] = "0123456789abcdef";
    std::string t(2 * kBytesBillete, '0');
    for (int i = 0; i < kBytesBillete; ++i) {
        t[2 * i] = kHex[billete[i] >> 4];
        t[2 * i + 1] = kHex[billete[i] & 15];
    }
    return t;
}

bool LeerHex16(const std::string& texto, uint8_t (&billete)[kBytesBillete])
{
    std::memset(billete, 0, sizeof billete);
    if (texto.size() != 2 * kBytesBillete)
        return false;
    for (int i = 0; i < 2 * kBytesBillete; ++i) {
        const int v = ValorHexDirectorio(texto[static_cast<size_t>(i)]);
        if (v < 0) {
            std::memset(billete, 0, sizeof billete);
            return false;
        }
        billete[i / 2] = static_cast<uint8_t>(billete[i / 2] | (i % 2 == 0 ? v << 4 : v));
    }
    return true;
}

bool LeerGuidTexto(const char* texto, size_t campo, uint8_t guid[16])
{
    std::memset(guid, 0, 16);
    int digitos = 0;
    for (size_t i = 0; i < campo && texto[i] && digitos < 32; ++i) {
        const int v = ValorHexDirectorio(texto[i]);
        if (v < 0) {
            if (texto[i] == '-' || texto[i] == ' ')
                continue;
            break;
        }
        guid[digitos / 2] = static_cast<uint8_t>(guid[digitos / 2] | (digitos % 2 == 0 ? v << 4 : v));
        ++digitos;
    }
    if (digitos == 32)
        return true;
    std::memset(guid, 0, 16);
    return false;
}

uint32_t CClienteServidorIPs::SEntrada::Numero() const
{
    return U32Directorio(m_aBytes);
}

uint32_t CClienteServidorIPs::SEntrada::Total() const
{
    return U32Directorio(m_aBytes + 4);
}

CClienteServidorIPs::~CClienteServidorIPs()
{
    Cerrar();
    m_Enlace.Cerrar();
}

bool CClienteServidorIPs::Abrir(int32_t rol)
{
    if (rol == 1 || rol == 2) {
        m_nRol = rol;
        SocketsIniciar();
    }
    m_bConectado = false;
    uint32_t local = 0;
    uint32_t remota = 0;
    if (m_szHostLocal[0] && !ResolverHost(m_szHostLocal, local))
        return false;
    if (!ResolverHost(m_szHostRemoto, remota))
        return false;
    if (m_nPuertoLocal > 0xFFFF || m_nPuertoRemoto > 0xFFFF)
        return false;
    m_nDirLocal = local;
    m_nDirRemota = remota;
    TextoDireccion(local, m_szDirLocal, sizeof m_szDirLocal);
    TextoDireccion(remota, m_szDirRemota, sizeof m_szDirRemota);
    if (m_nRol != 1 && m_nRol != 2)
        return false;
    m_nUltimoVivo = m_Reloj.Ahora();
    m_Enlace.Cerrar();
    m_aEntrada.clear();
    const SOCKETW s = SocketCrearTCP();
    if (s == kSocketInvalido)
        return false;
    m_Enlace.SetSocket(s);
    m_bConectado = SocketEnlazar(s, local, static_cast<uint16_t>(m_nPuertoLocal)) && SocketNoBloqueante(s) &&
                   SocketConectar(s, remota, static_cast<uint16_t>(m_nPuertoRemoto)) != kConexionFallida;
    // Over TLS, the directory's certificate pinned under the host and port asked for; a socket that
    // cannot have it is closed, so that nothing goes out in clear.
    if (!m_Enlace.EmpezarTLS(m_pIdentidad ? m_pIdentidad : CContextoTLS::Cliente(), std::string(m_szHostRemoto) + ":" + std::to_string(m_nPuertoRemoto))) {
        m_Enlace.Cerrar();
        m_bConectado = false;
    }
    m_bRegistrado = m_bBaja = m_bBajaAceptada = false;
    m_bListaPendiente = false;
    m_bTexto17Pendiente = m_bTexto17Resultado = false;
    m_bTexto18Pendiente = m_bTexto18Resultado = false;
    m_bRegistroPendiente = m_bRegistroSegundoPaso = m_bRegistroAceptado = false;
    m_bContrasenaRespondida = true;
    m_bContrasenaCambiada = false;
    m_bBilletePendiente = m_bBilleteAceptado = false;
    m_nComprobacionesOlvidadas = 0;
    m_bAnfitrionPendiente = false;
    m_eAnfitrion = EEstadoAnfitrion::kSinAnunciar;
    // Nothing is asked yet on the new link: an answer that comes on it to a login or a best server
    // asked on the old one is none of its own.
    m_bLoginPendiente = m_bMejorPendiente = false;
    m_nBilletesPedidos = 0;
    OlvidarBillete();
    return m_bConectado;
}

bool CClienteServidorIPs::Cerrar()
{
    if (m_bConectado && (m_nRol == 1 || m_nRol == 2)) {
        m_bConectado = false;
        m_Enlace.Apagar();
        m_Enlace.Cerrar();
    }
    return true;
}

bool CClienteServidorIPs::Vivo()
{
    if (!m_bConectado || !m_Enlace.Utilizable())
        return false;
    return m_nRol != 1 || m_Reloj.Ahora() - m_nUltimoVivo <= kPlazoPresencia;
}

bool CClienteServidorIPs::Mandar(const uint8_t* datos, int bytes)
{
    if (!m_Enlace.Utilizable()) {
        m_Enlace.Apagar();
        return false;
    }
    m_Enlace.Enviar(datos, bytes);
    return true;
}

bool CClienteServidorIPs::Baja()
{
    if (!m_bConectado)
        return false;
    const uint8_t p[2] = {kDirBaja, kDirBaja};
    return Mandar(p, 2);
}

bool CClienteServidorIPs::PedirMejorServidor()
{
    if (!m_bConectado || !Vivo() || (m_nRol != 1 && m_nRol != 2))
        return false;
    m_bMejorPendiente = false;
    m_bMejorEncontrado = false;
    const uint8_t p[7] = {kDirMejorServidor, 0, 0, 0, 0, 0, 0};
    if (!Mandar(p, 7))
        return false;
    m_bMejorPendiente = true;
    return true;
}

bool CClienteServidorIPs::Login(const char* cuenta, const char* contrasena)
{
    if (!m_Enlace.Utilizable())
        return false;
    m_bLoginAceptado = false;
    OlvidarBillete();
    // Every byte of the 102 is a field's (the buffer is all zero between requests).
    uint8_t* p = m_aSecreto;
    const CBorradoAlSalir borrado(m_aSecreto, sizeof m_aSecreto);
    p[0] = kDirLogin;
    if (!CampoDirectorio(p + 1, 40, cuenta, kMaxCuentaDirectorio) || !CampoDirectorio(p + 41, 61, contrasena, 60)) {
        m_bLoginPendiente = false;
        return true;
    }
    m_bLoginPendiente = Mandar(p, 102);
    // An accepted login brings its ticket.
    if (m_bLoginPendiente)
        ++m_nBilletesPedidos;
    return true;
}

bool CClienteServidorIPs::PedirListaServidores()
{
    if (!m_Enlace.Utilizable())
        return false;
    if (m_bListaPendiente)
        return true;
    m_aLista.clear();
    const uint8_t p[2] = {kDirPedirLista, kDirPedirLista};
    m_bListaPendiente = Mandar(p, 2);
    return true;
}

bool CClienteServidorIPs::ListaCompleta() const
{
    return !m_bListaPendiente && !m_aLista.empty() && m_aLista.size() == m_aLista.front().Total();
}

bool CClienteServidorIPs::ListaParcial() const
{
    return m_bListaPendiente && !m_aLista.empty() && m_aLista.size() < m_aLista.front().Total();
}

bool DireccionIPv4DeHost(uint32_t direccionRed)
{
    const uint32_t a = ntohl(direccionRed);
    const uint32_t primero = a >> 24;
    return primero != 0 && primero < 224;
}

bool DireccionPartidaValida(const char* host)
{
    if (!host || !*host || std::strlen(host) > 253)
        return false;
    in_addr a{};
    if (::inet_pton(AF_INET, host, &a) == 1)
        return DireccionIPv4DeHost(a.s_addr);
    if (::inet_aton(host, &a) != 0)
        return false;  // a number in another form: the resolver would connect elsewhere than shown
    size_t etiqueta = 0;
    char anterior = '.';
    for (const char* c = host; *c; ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        if (*c == '.') {
            if (etiqueta == 0 || anterior == '-')
                return false;
            etiqueta = 0;
        } else if (std::isalnum(u) || (*c == '-' && etiqueta > 0)) {
            if (u >= 0x80 || ++etiqueta > 63)
                return false;
        } else {
            return false;
        }
        anterior = *c;
    }
    return anterior != '-' && anterior != '.';
}

bool CClienteServidorIPs::CopiarListaServidores(std::vector<SServidorPartida>& lista) const
{
    if (!ListaCompleta() && !ListaParcial())
        return false;
    lista.clear();
    for (const SEntrada& e : m_aLista) {
        const int n = e.m_aBytes[8];
        for (int i = 0; i < n && i < kMaxPartidasEntrada; ++i) {
            const uint8_t* r = e.m_aBytes + 10 + i * kTamPartidaLista;
            SServidorPartida s;
            CopiarCampoDirectorio(s.m_szHost, sizeof s.m_szHost, r, 18);
            s.m_nPuerto = static_cast<uint32_t>(r[18] | (r[19] << 8));
            char guid[41];
            CopiarCampoDirectorio(guid, sizeof guid, r + 20, 40);
            LeerGuidTexto(guid, sizeof guid, s.m_aGuid);
            CopiarCampoDirectorio(s.m_szNombre, sizeof s.m_szNombre, r + 60, 66);
            for (char* c = s.m_szNombre; *c; ++c)
                if (CaracterControlRed(*c))
                    *c = '?';
            if (!DireccionPartidaValida(s.m_szHost) || s.m_nPuerto == 0) {
                RegistrarRed("directorio %s:%u: la partida \"%s\" esta en una direccion que no es de nadie (%s, puerto "
                             "%u): fuera de la lista",
                             m_szHostRemoto, static_cast<unsigned>(m_nPuertoRemoto), s.m_szNombre, s.m_szHost,
                             static_cast<unsigned>(s.m_nPuerto));
                continue;
            }
            lista.push_back(s);
        }
    }
    return true;
}

bool CClienteServidorIPs::RegistrarUsuario(const char* cuenta, const char* nombre, const char* apellidos,
                                           const char* dni, const char* email, const char* contrasena, uint16_t dia,
                                           uint16_t mes, uint16_t anio)
{
    if (m_bRegistroPendiente)
        return false;
    static_assert(sizeof m_aSecreto == 601, "the registration request fills the buffer");
    uint8_t* p = m_aSecreto;
    const CBorradoAlSalir borrado(m_aSecreto, sizeof m_aSecreto);
    p[0] = kDirRegistro;
    if (!CampoDirectorio(p + 1, 129, cuenta, 128) || !CampoDirectorio(p + 130, 65, nombre, 65) ||
        !CampoDirectorio(p + 195, 129, apellidos, 129) || !CampoDirectorio(p + 324, 13, dni, 13) ||
        !CampoDirectorio(p + 343, 129, email, 129) || !CampoDirectorio(p + 472, 129, contrasena, 129))
        return false;
    const uint16_t fecha[3] = {dia, mes, anio};
    for (int i = 0; i < 3; ++i) {
        p[337 + 2 * i] = static_cast<uint8_t>(fecha[i]);
        p[338 + 2 * i] = static_cast<uint8_t>(fecha[i] >> 8);
    }
    m_bRegistroSegundoPaso = true;
    m_bRegistroAceptado = false;
    m_nCodigoRegistro = kRegistroRechazadoDirectorio;
    // Not sent: answered at once, refused, so that a poller does not wait for nothing.
    m_bRegistroPendiente = m_bConectado && Mandar(p, sizeof m_aSecreto);
    return m_bRegistroPendiente;
}

bool CClienteServidorIPs::CambiarContrasena(const char* actual, const char* nueva)
{
    uint8_t* p = m_aSecreto;
    const CBorradoAlSalir borrado(m_aSecreto, sizeof m_aSecreto);
    p[0] = kDirCambioContrasena;
    if (!CampoDirectorio(p + 1, 129, actual, 128) || !CampoDirectorio(p + 130, 129, nueva, 128))
        return false;
    m_bContrasenaRespondida = false;
    m_bContrasenaCambiada = false;
    if (m_bConectado && Mandar(p, 259))
        return true;
    m_bContrasenaRespondida = true;  // nothing went out: nothing to wait for
    return false;
}

bool CClienteServidorIPs::EnviarTextoEsperado(uint8_t tipo, const char* texto, bool& pendiente)
{
    uint8_t p[130];
    if (pendiente || !PeticionTextoDirectorio(p, tipo, texto))
        return false;
    pendiente = Mandar(p, sizeof p);
    return pendiente;
}

bool CClienteServidorIPs::EnviarTexto17(const char* texto)
{
    return EnviarTextoEsperado(kDirTexto17, texto, m_bTexto17Pendiente);
}

bool CClienteServidorIPs::EnviarTexto18(const char* texto)
{
    return EnviarTextoEsperado(kDirTexto18, texto, m_bTexto18Pendiente);
}

void CClienteServidorIPs::OlvidarBillete()
{
    sodium_memzero(m_aBillete, sizeof m_aBillete);
    m_bTieneBillete = false;
}

bool CClienteServidorIPs::PedirBillete()
{
    if (!m_bConectado || m_nRol != 2)
        return false;
    OlvidarBillete();
    const uint8_t p[2] = {kDirPedirBillete, kDirPedirBillete};
    if (!Mandar(p, 2))
        return false;
    ++m_nBilletesPedidos;
    return true;
}

bool CClienteServidorIPs::PedirBilletePartida(const uint8_t (&guid)[16])
{
    if (!m_bConectado || m_nRol != 2)
        return false;
    OlvidarBillete();
    uint8_t p[41] = {kDirPedirBilletePartida};
    const std::string texto = TextoHex16(guid);
    std::memcpy(p + 1, texto.data(), texto.size());
    if (!Mandar(p, sizeof p))
        return false;
    ++m_nBilletesPedidos;
    return true;
}

bool CClienteServidorIPs::ComprobarBillete(const char* cuenta, const uint8_t (&billete)[kBytesBillete])
{
    uint8_t p[41 + kBytesBillete] = {kDirComprobarBillete};
    if (m_nRol != 1 || m_bBilletePendiente || !CampoDirectorio(p + 1, 40, cuenta, kMaxCuentaDirectorio))
        return false;
    std::memcpy(p + 41, billete, kBytesBillete);
    m_bBilleteAceptado = false;
    m_nCodigoBillete = kBilleteRechazadoDirectorio;
    m_szCuentaBillete[0] = 0;
    m_bBilletePendiente = m_bConectado && Mandar(p, sizeof p);
    sodium_memzero(p, sizeof p);
    return m_bBilletePendiente;
}

bool CClienteServidorIPs::AnunciarAnfitrion(const char* guid)
{
    uint8_t p[41] = {kDirAnfitrion};
    if (m_nRol != 1 || !m_bConectado || !CampoDirectorio(p + 1, 40, guid, 40))
        return false;
    std::memcpy(m_szAnfitrion, p + 1, 40);
    m_bAnfitrionPendiente = true;
    m_eAnfitrion = EEstadoAnfitrion::kSinRespuesta;
    // A link still connecting takes it on a later poll.
    if (m_Enlace.Utilizable()) {
        m_Enlace.Enviar(p, sizeof p);
        m_bAnfitrionPendiente = false;
    }
    return true;
}

void CClienteServidorIPs::TomarEntrada(const uint8_t* bytes)
{
    SEntrada e;
    std::memcpy(e.m_aBytes, bytes, kTamEntradaLista);
    size_t i = 0;
    while (i < m_aLista.size() && m_aLista[i].Numero() < e.Numero())
        ++i;
    if (i < m_aLista.size() && m_aLista[i].Numero() == e.Numero())
        m_aLista[i] = e;
    else
        m_aLista.insert(m_aLista.begin() + static_cast<std::ptrdiff_t>(i), e);
    if (!m_aLista.empty() && (m_aLista.front().Total() == m_aLista.size() || m_aLista.front().Total() == 0))
        m_bListaPendiente = false;
}

bool CClienteServidorIPs::ConsumirRespuestas(std::vector<uint8_t>& entrada)
{
    size_t pos = 0;
    bool ok = true;
    while (pos < entrada.size()) {
        const uint8_t* m = entrada.data() + pos;
        const uint8_t tipo = m[0];
        const int tam = TamanoRespuestaDirectorio(tipo);
        if (tam == 0) {
            RegistrarRed("Mensaje desconocido en SERVIDOR VTN procedente de IP Server (tipo %u, directorio %s:%u): enlace "
                         "cerrado",
                         tipo, m_szHostRemoto, static_cast<unsigned>(m_nPuertoRemoto));
            ok = false;
            break;
        }
        if (entrada.size() - pos < static_cast<size_t>(tam))
            break;
        pos += static_cast<size_t>(tam);
        const bool rol1 = m_nRol == 1;
        const bool rol2 = m_nRol == 2;
        switch (tipo) {
        case kDirRegistrado:
            if (rol1)
                m_bRegistrado = true;
            break;
        case kDirBajaHecha:
            if (rol1) {
                m_bBaja = true;
                m_bBajaAceptada = m[1] != 0;
            }
            break;
        case kDirPresencia:
            if (rol1) {
                uint8_t eco[133];
                std::memcpy(eco, m, sizeof eco);
                Mandar(eco, sizeof eco);
                m_nUltimoVivo = m_Reloj.Ahora();
            }
            break;
        case kDirTexto17Respuesta:
            if (rol1) {
                m_bTexto17Pendiente = false;
                m_bTexto17Resultado = m[1] != 0;
                CopiarCampoDirectorio(m_szTexto17, sizeof m_szTexto17, m + 2, 129);
            }
            break;
        case kDirTexto18Respuesta:
            if (rol1) {
                m_bTexto18Pendiente = false;
                m_bTexto18Resultado = m[1] != 0;
            }
            break;
        case kDirBillete:
            if (!rol2)
                break;
            // Only a ticket asked for (by a login or a request of its own) is kept: one sent unasked
            // would take the place of the one the user's game is to be entered with.
            if (m_nBilletesPedidos == 0) {
                Inesperada("un billete");
                break;
            }
            --m_nBilletesPedidos;
            std::memcpy(m_aBillete, m + 1, kBytesBillete);
            m_bTieneBillete = true;
            break;
        case kDirAnfitrionRespuesta:
            if (rol1 && m_eAnfitrion == EEstadoAnfitrion::kSinRespuesta) {
                m_eAnfitrion = EEstadoAnfitrion::kRespondido;
                m_nRespuestaAnfitrion = m[1];
            }
            break;
        case kDirBilleteComprobado:
            if (rol1 && m_nComprobacionesOlvidadas > 0) {
                --m_nComprobacionesOlvidadas;
                RegistrarRed("directorio %s:%u: respuesta tardia a una comprobacion de billete abandonada: descartada",
                             m_szHostRemoto, static_cast<unsigned>(m_nPuertoRemoto));
                break;
            }
            if (rol1 && m_bBilletePendiente) {
                m_bBilletePendiente = false;
                m_bBilleteAceptado = m[1] == kBilleteAceptadoDirectorio;
                m_nCodigoBillete = m[1];
                CopiarCampoDirectorio(m_szCuentaBillete, sizeof m_szCuentaBillete, m + 2, 40);
            }
            break;
        case kDirLoginRespuesta:
            if (!rol2)
                break;
            if (!m_bLoginPendiente) {
                Inesperada("la respuesta a un login");
                break;
            }
            m_bLoginPendiente = false;
            m_bLoginAceptado = m[1] != 0;
            // A refused login brings no ticket; an accepted one has brought it ahead of its answer.
            if (!m_bLoginAceptado && m_nBilletesPedidos > 0)
                --m_nBilletesPedidos;
            break;
        case kDirEntradaLista:
            if (!rol2)
                break;
            if (!m_bListaPendiente) {
                Inesperada("una entrada de la lista de partidas");
                break;
            }
            {
                const uint8_t* e = m + 1;
                const uint32_t numero = U32Directorio(e);
                const uint32_t total = U32Directorio(e + 4);
                if (e[8] > kMaxPartidasEntrada || numero >= kMaxEntradasLista || total > kMaxEntradasLista) {
                    RegistrarRed("Entrada de la lista de partidas fuera de sus limites (%u, %u, %u; directorio %s:%u): "
                                 "enlace cerrado",
                                 numero, total, e[8], m_szHostRemoto, static_cast<unsigned>(m_nPuertoRemoto));
                    ok = false;
                    break;
                }
                TomarEntrada(e);
            }
            break;
        case kDirMejorServidor: {
            if (!m_bMejorPendiente) {
                Inesperada("el mejor servidor");
                break;
            }
            m_bMejorPendiente = false;
            const uint32_t puerto = static_cast<uint32_t>(m[5] | (m[6] << 8));
            uint32_t dir;
            std::memcpy(&dir, m + 1, 4);
            // An address no host has (0.x.x.x connects to this machine) is no server.
            m_bMejorEncontrado = puerto != 0 && DireccionIPv4DeHost(dir);
            if (m_bMejorEncontrado) {
                TextoDireccion(dir, m_szMejorServidor, sizeof m_szMejorServidor);
                m_nPuertoMejor = puerto;
            } else if (puerto != 0) {
                char texto[16];
                TextoDireccion(dir, texto, sizeof texto);
                RegistrarRed("directorio %s:%u: el mejor servidor que da (%s) no es la direccion de nadie",
                             m_szHostRemoto, static_cast<unsigned>(m_nPuertoRemoto), texto);
            }
            break;
        }
        case kDirRegistroRespuesta:
            if (m_bRegistroPendiente) {
                m_bRegistroPendiente = false;
                m_nCodigoRegistro = m[1];
                m_bRegistroAceptado = m[1] == kRegistroAceptadoDirectorio;
                if (m_bRegistroAceptado) {
                    const uint8_t confirma[2] = {kDirRegistroRespuesta, 0};
                    Mandar(confirma, 2);
                } else {
                    m_bRegistroSegundoPaso = false;
                }
            } else {
                m_bRegistroSegundoPaso = false;
                Inesperada("la respuesta a un registro");
            }
            break;
        case kDirContrasenaRespuesta:
            if (m_bContrasenaRespondida) {
                Inesperada("la respuesta a un cambio de contrasena");
                break;
            }
            m_bContrasenaRespondida = true;
            m_bContrasenaCambiada = m[1] != 0;
            break;
        default: break;
        }
        if (!ok)
            break;
    }
    if (!ok) {
        entrada.clear();
        m_Enlace.Apagar();
        return false;
    }
    entrada.erase(entrada.begin(), entrada.begin() + static_cast<std::ptrdiff_t>(pos));
    return true;
}

void CClienteServidorIPs::Inesperada(const char* que) const
{
    RegistrarRed("directorio %s:%u: envia %s que no se le ha pedido: no se tiene en cuenta", m_szHostRemoto,
                 static_cast<unsigned>(m_nPuertoRemoto), que);
}

void CClienteServidorIPs::Procesar()
{
    if (m_bAnfitrionPendiente && m_bConectado && m_Enlace.Utilizable()) {
        uint8_t p[41] = {kDirAnfitrion};
        std::memcpy(p + 1, m_szAnfitrion, 40);
        m_Enlace.Enviar(p, sizeof p);
        m_bAnfitrionPendiente = false;
    }
    m_Enlace.Vaciar();
    if (m_Enlace.EnCierre())
        return;
    uint8_t bloque[2048];
    bool eof = false;
    while (m_aEntrada.size() < kMaxEntradaDirectorio) {
        const int n = m_Enlace.RecibirDatos(bloque, sizeof bloque);
        // Closed, failed, or its handshake refused: gone. Only "nothing waiting" leaves it.
        if (n == 0 || (n < 0 && !m_Enlace.NadaEsperando())) {
            eof = true;
            break;
        }
        if (n < 0)
            break;
        m_aEntrada.insert(m_aEntrada.end(), bloque, bloque + n);
    }
    ConsumirRespuestas(m_aEntrada);
    if (eof && m_bConectado && !m_Enlace.EnCierre()) {
        // Said once, with the directory named: a link gone before its handshake was done (nobody
        // listening, a peer speaking no TLS, a changed certificate, which the user is told as well),
        // an answer cut short, or a plain close. A link already closed is not read again.
        if (m_Enlace.ConTLS() && !m_Enlace.TLSListo())
            RegistrarRed("directorio %s:%u: el enlace se cerro sin completar el saludo TLS (nadie escucha, no habla "
                         "TLS o su certificado no es el conocido)",
                         m_szHostRemoto, static_cast<unsigned>(m_nPuertoRemoto));
        else if (!m_aEntrada.empty())
            RegistrarRed("directorio %s:%u: cerro el enlace con una respuesta a medias (%zu bytes)", m_szHostRemoto,
                         static_cast<unsigned>(m_nPuertoRemoto), m_aEntrada.size());
        else
            RegistrarRed("directorio %s:%u: cerro el enlace", m_szHostRemoto, static_cast<unsigned>(m_nPuertoRemoto));
    }
    if (eof || !m_Enlace.Utilizable())
        m_Enlace.Apagar();  // the directory went away
}
