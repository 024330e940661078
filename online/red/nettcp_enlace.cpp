// The TCP provider's transport: opening the link, the frames and the host's and the client's pumps.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>

#include "online/red/enlacetls.h"
#include "online/red/nettcp.h"
#include "online/red/registrored.h"
#include "platform/lienzo/excepcion.h"
#include "platform/win/guid.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The peer's address and port (the port as the socket gives it), "a.b.c.d:port", or the address
// alone for port 0, for the log's lines about a link.
struct SParTCP {
    char t[32];
    SParTCP(uint32_t direccion, uint16_t puerto) { TextoDireccionPuerto(direccion, puerto, t, sizeof t); }
};

uint32_t LeerU32EnlaceTCP(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

void PonerU32EnlaceTCP(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

std::vector<uint8_t> TramaDatosEnlaceTCP(uint32_t id, const uint8_t* carga, uint32_t bytes)
{
    std::vector<uint8_t> t(kCabeceraTramaDatos + static_cast<size_t>(bytes));
    t[0] = kTramaDatos;
    PonerU32EnlaceTCP(&t[1], bytes);
    PonerU32EnlaceTCP(&t[5], id);
    if (bytes)
        std::memcpy(&t[kCabeceraTramaDatos], carga, bytes);
    return t;
}

// A keep-alive value no peer can foresee: the system's random source, or (should it fail) the
// clock's nanoseconds and a counter stirred together.
uint32_t ValorVivoAlAzar()
{
    uint8_t g[16];
    if (CrearGuid(g))  // its first four bytes are all random
        return uint32_t(g[0]) | uint32_t(g[1]) << 8 | uint32_t(g[2]) << 16 | uint32_t(g[3]) << 24;
    static uint64_t s_nMezcla = 0x9E3779B97F4A7C15ull;
    s_nMezcla += static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) | 1u;
    uint64_t x = s_nMezcla;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>(x ^ (x >> 31));
}

std::vector<uint8_t> TramaVivoEnlaceTCP(uint32_t valor)
{
    std::vector<uint8_t> t(kTamTramaVivo);
    t[0] = kTramaVivo;
    PonerU32EnlaceTCP(&t[1], valor);
    return t;
}

// Copies a fixed text field, always terminated.
void CopiarCampoEnlaceTCP(char* destino, const void* origen, size_t tamano)
{
    std::memcpy(destino, origen, tamano);
    destino[tamano - 1] = 0;
}

}  // namespace

int AnalizarTramaTCP(const uint8_t* datos, size_t bytes, STramaTCP& t)
{
    if (bytes == 0)
        return 0;
    t = STramaTCP{};
    t.m_nTipo = datos[0];
    switch (datos[0]) {
    case kTramaPeticion: t.m_nTamano = kTamTramaPeticion; break;
    case kTramaSalida: t.m_nTamano = kTamTramaSalida; break;
    case kTramaRespuesta: t.m_nTamano = kTamTramaRespuesta; break;
    case kTramaVivo: t.m_nTamano = kTamTramaVivo; break;
    case kTramaDatos:
        if (bytes < kCabeceraTramaDatos)
            return 0;
        t.m_nCarga = LeerU32EnlaceTCP(datos + 1);
        t.m_nId = LeerU32EnlaceTCP(datos + 5);
        if (t.m_nCarga > kMaxCargaTramaTCP)
            return -1;
        t.m_nTamano = kCabeceraTramaDatos + t.m_nCarga;
        break;
    default: return -1;
    }
    if (bytes < t.m_nTamano)
        return 0;
    if (t.m_nTipo == kTramaVivo)
        t.m_nId = LeerU32EnlaceTCP(datos + 1);
    return static_cast<int>(t.m_nTamano);
}

void CNetTCPSockets::PonerCadenaControl(const char* cadena)
{
    std::memset(m_szCadenaControl, 0, sizeof m_szCadenaControl);
    const char* texto = cadena ? cadena : "";
    std::memcpy(m_szCadenaControl, texto, strnlen(texto, sizeof m_szCadenaControl - 1));
}

bool CNetTCPSockets::Abrir(int32_t rol)
{
    if (rol != 1 && rol != 2)
        return false;
    CerrarConexion();
    uint32_t local = 0;
    uint32_t remota = 0;
    // An empty local host binds to any address; the host needs no remote one.
    if (m_szHostLocal[0] && !ResolverHost(m_szHostLocal, local))
        return false;
    if (!(rol == 1 && !m_szHostRemoto[0]) && !ResolverHost(m_szHostRemoto, remota))
        return false;
    if (m_nPuertoLocal > 0xFFFF || m_nPuertoRemoto > 0xFFFF)
        return false;
    m_nRol = rol;
    m_nDirLocal = local;
    m_nDirRemota = remota;
    TextoDireccion(local, m_szDirLocal, sizeof m_szDirLocal);
    TextoDireccion(remota, m_szDirRemota, sizeof m_szDirRemota);
    m_bRespuesta = false;
    m_bAbierto = false;
    m_nIdPropio = 0;
    m_aEntradaCliente.clear();
    m_aSalidaCliente.clear();
    m_nUltimoVivo = m_Reloj.Ahora();
    m_Enlace.Cerrar();
    if (!SocketsIniciar())
        return false;
    const SOCKETW s = SocketCrearTCP();
    if (s == kSocketInvalido)
        return false;
    m_Enlace.SetSocket(s);
    if (rol == 1)
        SocketReutilizarDireccion(s);
    bool ok = SocketEnlazar(s, local, static_cast<uint16_t>(m_nPuertoLocal)) && SocketNoBloqueante(s);
    if (ok) {
        if (rol == 2)
            ok = SocketConectar(s, remota, static_cast<uint16_t>(m_nPuertoRemoto)) != kConexionFallida;
        else
            ok = SocketEscuchar(s);
    }
    if (!ok) {
        m_Enlace.Cerrar();
        return false;
    }
    if (rol == 1 && m_nPuertoLocal == 0)
        m_nPuertoLocal = SocketPuertoLocal(s);
    // A client's TLS: the host's certificate pinned under the host and port asked for.
    if (rol == 2 && m_pTLS &&
        !m_Enlace.EmpezarTLS(m_pTLS, std::string(m_szHostRemoto) + ":" + std::to_string(m_nPuertoRemoto))) {
        m_Enlace.Cerrar();
        return false;
    }
    m_bAbierto = true;
    return true;
}

bool CNetTCPSockets::CerrarConexion()
{
    if (m_bAbierto) {
        m_bAbierto = false;
        m_Enlace.Apagar();
        m_Enlace.Cerrar();
    }
    // The peers of a closed host go with it.
    for (auto& c : m_aConexiones)
        c->m_pSocket->Cerrar();
    m_aConexiones.clear();
    m_aSalidaCliente.clear();
    m_aEntradaCliente.clear();
    return true;
}

bool CNetTCPSockets::Conectado()
{
    if (!m_bAbierto || !m_Enlace.Utilizable())
        return false;
    return m_nRol == 1 || m_Reloj.Ahora() - m_nUltimoVivo < kMaxSinVivoCliente + 1;
}

bool CNetTCPSockets::IdEnUso(uint32_t id) const
{
    if (m_nRol != 1)
        return false;
    for (const auto& c : m_aConexiones)
        if (c->m_nEstado == 2 && c->m_nId == id)
            return true;
    return false;
}

void CNetTCPSockets::Procesar()
{
    if (!m_bAbierto)
        return;
    if (m_nRol == 1)
        ProcesarHost();
    else if (m_nRol == 2)
        ProcesarCliente();
}

namespace {

// The heap's free room at its top goes back to the system (a large buffer freed would otherwise
// stay counted in the process's size).
void DevolverMemoriaLibre()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

bool CNetTCPSockets::CabezaAMedias(const std::deque<SSalida>& cola)
{
    return !cola.empty() && cola.front().m_nEnviados > 0;
}

bool CNetTCPSockets::VaciarCola(CSocketTCP& s, std::deque<SSalida>& cola, size_t* porEnviar)
{
    while (!cola.empty()) {
        SSalida& e = cola.front();
        const int quedan = static_cast<int>(e.m_aTrama.size() - e.m_nEnviados);
        const int n = s.EnviarDatos(e.m_aTrama.data() + e.m_nEnviados, quedan);
        if (n < 0)
            return false;
        if (n == 0)
            return true;  // the socket takes nothing now: the rest waits for a later pump
        e.m_nEnviados += static_cast<uint32_t>(n);
        if (porEnviar)
            *porEnviar -= std::min(*porEnviar, static_cast<size_t>(n));
        if (n < quedan)
            return true;
        cola.pop_front();
    }
    return true;
}

bool CNetTCPSockets::LeerDelSocket(CSocketTCP& s, std::vector<uint8_t>& entrada, bool& eof, size_t maximo)
{
    // Whatever has arrived is kept until whole frames can be taken from it; a
    // buffer never holds more than one largest frame and a little more, and
    // one pump reads at most `maximo` bytes so that one peer cannot hold up the others.
    const size_t kLimite = std::min<size_t>(kMaxCargaTramaTCP + kCabeceraTramaDatos + kTamTramaPeticion, entrada.size() + maximo);
    uint8_t bloque[65536];
    bool leido = false;
    while (entrada.size() < kLimite) {
        const size_t quiero = std::min(sizeof bloque, kLimite - entrada.size());
        const int n = s.RecibirDatos(bloque, static_cast<int>(quiero));
        // The peer closed, or the link failed (reset, or its TLS handshake): either way it is gone.
        // Only "nothing waiting" leaves it for a later pump.
        if (n == 0 || (n < 0 && !s.NadaEsperando())) {
            eof = true;
            break;
        }
        if (n < 0)
            break;
        entrada.insert(entrada.end(), bloque, bloque + n);
        leido = true;
    }
    return leido;
}

void CNetTCPSockets::EncolarConexion(SConexion& c, std::vector<uint8_t> trama)
{
    if (c.m_pSocket->EnCierre())
        return;
    // A peer that does not read what it is sent is dropped before its queue grows without end.
    if (c.m_nPorEnviar + trama.size() > kMaxPorEnviar) {
        RegistrarRed("red: el jugador %u (%s) no lee lo que se le envia: conexion cerrada", c.m_nId,
                     SParTCP(c.m_nDireccion, c.m_nPuerto).t);
        c.m_aSalida.clear();
        c.m_nPorEnviar = 0;
        c.m_pSocket->Apagar();
        return;
    }
    c.m_nPorEnviar += trama.size();
    SSalida e;
    e.m_aTrama = std::move(trama);
    c.m_aSalida.push_back(std::move(e));
}

size_t CNetTCPSockets::SinUnir(uint32_t direccion, bool todas) const
{
    size_t n = 0;
    for (const auto& c : m_aConexiones)
        if (!Admitido(*c) && !c->m_pSocket->EnCierre() && (todas || c->m_nDireccion == direccion))
            ++n;
    return n;
}

bool CNetTCPSockets::HacerSitio(uint32_t direccion)
{
    const size_t propias = SinUnir(direccion, false);
    const size_t todas = SinUnir(0, true);
    if (propias == 0)
        return todas < kMaxSinUnir;
    if (propias < kMaxSinUnirPorDireccion && todas < kMaxSinUnir - kReservaNuevas)
        return true;
    if (!m_bAdmision)
        return false;
    // The address has its share: one of its links not admitted makes room, never one whose user's
    // request the session is deciding on (its ticket may be with the directory this very moment):
    // of the others, one with no frame half come before one with, and of those the one idle longest.
    // With every one of them under decision, the newcomer waits for its turn outside.
    const uint32_t ahora = m_Reloj.Ahora();
    const auto aMedias = [](const SConexion& c) { return c.m_aEntrada.size() > c.m_nInicioEntrada; };
    SConexion* cede = nullptr;
    size_t enAdmision = 0;
    for (auto& c : m_aConexiones) {
        if (Admitido(*c) || c->m_pSocket->EnCierre() || c->m_nDireccion != direccion)
            continue;
        if (c->m_bEnAdmision) {
            ++enAdmision;
            continue;
        }
        if (!cede || (aMedias(*c) != aMedias(*cede) ? !aMedias(*c)
                                                     : ahora - c->m_nUltimaPeticion > ahora - cede->m_nUltimaPeticion))
            cede = c.get();
    }
    if (!cede) {
        RegistrarRed("red: demasiadas conexiones sin admitir desde %s, las %zu esperando su admision: no se acepta "
                     "la nueva",
                     SParTCP(direccion, 0).t, enAdmision);
        return false;
    }
    RegistrarRed("red: demasiadas conexiones sin admitir desde %s: cerrada la que mas lleva sin peticiones (%s)",
                 SParTCP(direccion, 0).t, SParTCP(cede->m_nDireccion, cede->m_nPuerto).t);
    cede->m_pSocket->Apagar();
    return true;
}

bool CNetTCPSockets::AdmitirJugador(uint32_t id)
{
    SConexion* c = BuscarConexion(id);
    if (!c)
        return false;
    if (m_bAdmision && !c->m_bAdmitido) {
        std::map<uint32_t, size_t> porDireccion;
        size_t admitidos = 0;
        for (const auto& o : m_aConexiones)
            if (Admitido(*o) && !o->m_pSocket->EnCierre()) {
                ++porDireccion[o->m_nDireccion];
                ++admitidos;
            }
        if (admitidos >= kMaxConexiones) {
            const size_t propias = porDireccion[c->m_nDireccion] + 1;
            uint32_t mayor = c->m_nDireccion;
            size_t cuantas = propias;
            for (const auto& [direccion, n] : porDireccion)
                if (n > cuantas) {
                    mayor = direccion;
                    cuantas = n;
                }
            if (mayor == c->m_nDireccion && propias == 1) {
                RegistrarRed("red: partida llena (%zu jugadores, de una direccion cada uno): el jugador %u (%s) no "
                             "es admitido",
                             admitidos, c->m_nId, SParTCP(c->m_nDireccion, c->m_nPuerto).t);
                return false;
            }
            SConexion* vieja = nullptr;
            for (const auto& o : m_aConexiones)
                if (Admitido(*o) && !o->m_pSocket->EnCierre() && o->m_nDireccion == mayor &&
                    (!vieja || m_Reloj.Ahora() - o->m_nAceptada > m_Reloj.Ahora() - vieja->m_nAceptada))
                    vieja = o.get();
            if (vieja) {
                RegistrarRed("red: partida llena (%zu jugadores): el jugador %u (%s), el mas antiguo de la direccion "
                             "que mas tiene, deja su plaza al jugador %u (%s): conexion cerrada",
                             admitidos, vieja->m_nId, SParTCP(vieja->m_nDireccion, vieja->m_nPuerto).t, c->m_nId,
                             SParTCP(c->m_nDireccion, c->m_nPuerto).t);
                vieja->m_pSocket->Apagar();
            }
        }
    }
    c->m_bAdmitido = true;
    c->m_bEnAdmision = false;
    return true;
}

bool CNetTCPSockets::PonerEnAdmision(uint32_t id)
{
    SConexion* c = BuscarConexion(id);
    if (!c)
        return false;
    c->m_bEnAdmision = true;
    return true;
}

bool CNetTCPSockets::AdmisionRechazada(uint32_t id)
{
    SConexion* c = BuscarConexion(id);
    if (!c || !c->m_bEnAdmision)
        return false;
    c->m_bEnAdmision = false;
    // Its deadline runs from the answer, which it has this long to read.
    c->m_nUltimaPeticion = m_Reloj.Ahora();
    return true;
}

bool CNetTCPSockets::DrenarCierre(CSocketTCP& s)
{
    // What the peer still sends is read in bulk and thrown away; true once it is done (closed,
    // failed or nothing waiting).
    uint8_t bloque[16384];
    for (size_t leidos = 0; leidos < kMaxDrenajeBombeo;) {
        const int n = SocketRecibir(s.GetSocket(), bloque, sizeof bloque);
        if (n <= 0)
            return true;
        leidos += static_cast<size_t>(n);
    }
    return false;
}

void CNetTCPSockets::EncolarRecibido(int32_t tipo, uint32_t remitente, const uint8_t* carga, uint32_t bytes)
{
    m_aRecibidos.emplace_back(tipo, remitente, carga, bytes);
}

bool CNetTCPSockets::EnviarComoRemitente(uint32_t destino, uint32_t remitente, const void* datos, uint32_t bytes)
{
    if (m_nRol != 1 || bytes > kMaxCargaTramaTCP || (bytes && !datos))
        return false;
    SConexion* c = BuscarConexion(destino);
    if (!c)
        return false;
    EncolarConexion(*c, TramaDatosEnlaceTCP(remitente, static_cast<const uint8_t*>(datos), bytes));
    return !c->m_pSocket->EnCierre();
}

CNetTCPSockets::SConexion* CNetTCPSockets::BuscarConexion(uint32_t id)
{
    for (auto& c : m_aConexiones)
        if (c->m_nEstado == 2 && c->m_nId == id && !c->m_pSocket->EnCierre())
            return c.get();
    return nullptr;
}

CNetTCPSockets::SConexion& CNetTCPSockets::AnadirConexionSinSocket()
{
    auto c = std::make_unique<SConexion>();
    c->m_pSocket = std::make_unique<CSocketTCP>();
    c->m_nAceptada = m_Reloj.Ahora();
    c->m_nUltimaPeticion = c->m_nAceptada;
    m_aConexiones.push_back(std::move(c));
    return *m_aConexiones.back();
}

void CNetTCPSockets::ResponderPeticion(SConexion& c, const uint8_t* trama)
{
    if (std::memcmp(trama + 2, m_szCadenaControl, 32) != 0) {
        // A stranger: no answer, dropped.
        RegistrarRed("red: peticion de %s con otra cadena de control: conexion cerrada",
                     SParTCP(c.m_nDireccion, c.m_nPuerto).t);
        return;
    }
    CopiarCampoEnlaceTCP(c.m_szNombre, trama + 34, 256);
    std::vector<uint8_t> respuesta(kTamTramaRespuesta, 0);
    respuesta[0] = kTramaRespuesta;
    std::memcpy(&respuesta[1], m_szNombreRespondido, 255);
    std::memcpy(&respuesta[257], m_aGuid, 16);
    if (trama[1] != 0) {
        EncolarConexion(c, std::move(respuesta));
        return;  // an enumeration
    }
    size_t unidos = 0;
    for (const auto& o : m_aConexiones)
        unidos += Admitido(*o) ? 1 : 0;
    // With admission a joined link holds no place until admitted, where the places are made (see
    // AdmitirJugador); the links not admitted have caps of their own.
    if (!m_bAdmision && unidos >= kMaxConexiones) {
        // Full: no answer, dropped.
        RegistrarRed("red: partida llena (%zu jugadores): peticion de %s sin respuesta, conexion cerrada", unidos,
                     SParTCP(c.m_nDireccion, c.m_nPuerto).t);
        return;
    }
    EncolarConexion(c, std::move(respuesta));
    // The next free id after the last one given; ids still held are skipped.
    uint32_t candidato = m_nUltimoId;
    for (size_t vueltas = 0; vueltas <= m_aConexiones.size() + 1; ++vueltas) {
        candidato = (candidato == 0xFFFFFFFFu || candidato == 0 || candidato == 1) ? 2 : candidato + 1;
        if (candidato == m_nUltimoId)
            return;
        if (!IdEnUso(candidato)) {
            m_nUltimoId = candidato;
            c.m_nId = candidato;
            c.m_nEstado = 2;
            c.m_bTieneVivo = true;
            c.m_nVivo = 0;
            c.m_bVivoRespondido = true;
            // The joiner learns its id from an empty data frame addressed to it.
            EncolarConexion(c, TramaDatosEnlaceTCP(candidato, nullptr, 0));
            EncolarRecibido(kMensajeJugadorEntra, candidato, nullptr, 0);
            return;
        }
    }
}

bool CNetTCPSockets::LecturaRetenida(const SConexion& c)
{
    // By count and by bytes: a count alone let a peer have hundreds of the largest frames it may
    // send wait here at once.
    return c.m_nEstado == 2 && (c.m_nPorRecibir >= kMaxPorRecibir || c.m_nBytesPorRecibir >= kMaxBytesPorRecibir ||
                                c.m_nPorEnviar > kMaxPorEnviarLeyendo);
}

bool CNetTCPSockets::SeDebeLeer(const SConexion& c)
{
    if (c.m_nEstado != 2)
        return true;
    // A player is read only while what it sent before is being taken: its messages wait to be taken,
    // a whole frame of it is still buffered, or it leaves its answers unread. Otherwise a peer that
    // floods requests and never reads would have the host buffer and serve without end.
    if (LecturaRetenida(c))
        return false;
    STramaTCP t;
    return AnalizarTramaTCP(c.m_aEntrada.data() + c.m_nInicioEntrada, c.m_aEntrada.size() - c.m_nInicioEntrada, t) == 0;
}

void CNetTCPSockets::ConsumirEntradaHost(SConexion& c)
{
    size_t pos = std::min(c.m_nInicioEntrada, c.m_aEntrada.size());
    // A player whose messages are not being taken, or who leaves its answers unread, is read no
    // further for now.
    while (!c.m_bSoltar && !LecturaRetenida(c)) {
        STramaTCP t;
        const int r = AnalizarTramaTCP(c.m_aEntrada.data() + pos, c.m_aEntrada.size() - pos, t);
        if (r == 0) {
            // Before admission a frame larger than the link may buffer can never come whole; after
            // it, one larger than a client's largest message is none of a client's.
            const size_t quedan = c.m_aEntrada.size() - pos;
            if (quedan >= kCabeceraTramaDatos && c.m_aEntrada[pos] == kTramaDatos) {
                const uint32_t anunciada = LeerU32EnlaceTCP(&c.m_aEntrada[pos + 1]);
                if (!Admitido(c) && anunciada > kMaxEntradaSinAdmitir - kCabeceraTramaDatos) {
                    RegistrarRed("red: trama demasiado larga antes de la admision desde %s: conexion cerrada",
                                 SParTCP(c.m_nDireccion, c.m_nPuerto).t);
                    c.m_bSoltar = true;
                } else if (m_bAdmision && Admitido(c) && anunciada > kMaxCargaCliente) {
                    RegistrarRed("red: el jugador %u (%s) anuncia una trama de %u bytes, mas que cualquier mensaje de "
                                 "un cliente: conexion cerrada",
                                 c.m_nId, SParTCP(c.m_nDireccion, c.m_nPuerto).t, anunciada);
                    c.m_bSoltar = true;
                }
            }
            break;
        }
        if (r < 0) {
            if (c.m_nEstado == 0)
                RegistrarRed("red: trama no valida de %s antes de unirse: conexion cerrada",
                             SParTCP(c.m_nDireccion, c.m_nPuerto).t);
            c.m_bSoltar = true;
            break;
        }
        const uint8_t* f = c.m_aEntrada.data() + pos;
        pos += static_cast<size_t>(r);
        c.m_nUltimaPeticion = m_Reloj.Ahora();
        if (c.m_nEstado == 0) {
            if (t.m_nTipo != kTramaPeticion) {
                RegistrarRed("red: %s envia otra trama que su peticion antes de unirse: conexion cerrada",
                             SParTCP(c.m_nDireccion, c.m_nPuerto).t);
                c.m_bSoltar = true;
                break;
            }
            ResponderPeticion(c, f);
            if (!c.m_bTieneVivo)
                c.m_bSoltar = true;
            continue;
        }
        switch (t.m_nTipo) {
        case kTramaVivo:
            if (t.m_nId == c.m_nVivo)
                c.m_bVivoRespondido = true;
            break;
        case kTramaDatos:
            if (t.m_nId == kIdServidor) {
                EncolarRecibido(kMensajeDatos, c.m_nId, f + kCabeceraTramaDatos, t.m_nCarga);
                ++c.m_nPorRecibir;
                c.m_nBytesPorRecibir += t.m_nCarga;
            } else if (m_bRelevo) {
                for (auto& otra : m_aConexiones)
                    if (otra->m_nEstado == 2 && otra->m_nId == t.m_nId)
                        EncolarConexion(*otra, TramaDatosEnlaceTCP(c.m_nId, f + kCabeceraTramaDatos, t.m_nCarga));
            }
            break;
        default:  // a leave, or a frame a joined peer may not send
            c.m_bSoltar = true;
            break;
        }
    }
    if (c.m_bSoltar) {
        if (!c.m_aEntrada.empty() && c.m_nEstado == 2)
            RegistrarRed("red: trama no valida o salida del jugador %u (%s): conexion cerrada", c.m_nId,
                         SParTCP(c.m_nDireccion, c.m_nPuerto).t);
        c.m_aEntrada.clear();
        c.m_nInicioEntrada = 0;
    } else if (pos == c.m_aEntrada.size() || pos > c.m_aEntrada.size() / 2) {
        // Moved down only when most of it is taken, so that a long buffer taken a frame at a time is
        // not moved once a frame.
        c.m_aEntrada.erase(c.m_aEntrada.begin(), c.m_aEntrada.begin() + static_cast<std::ptrdiff_t>(pos));
        c.m_nInicioEntrada = 0;
    } else {
        c.m_nInicioEntrada = pos;
    }
    // A long frame taken: its room goes back (an idle link keeps no large buffer).
    if (c.m_aEntrada.capacity() > kMaxEntradaSinAdmitir && c.m_aEntrada.size() < c.m_aEntrada.capacity() / 4) {
        c.m_aEntrada.erase(c.m_aEntrada.begin(), c.m_aEntrada.begin() + static_cast<std::ptrdiff_t>(c.m_nInicioEntrada));
        c.m_nInicioEntrada = 0;
        c.m_aEntrada.shrink_to_fit();
    }
}

void CNetTCPSockets::CicloVivo(uint32_t ahora)
{
    m_nUltimoCicloVivo = ahora;
    for (auto& c : m_aConexiones)
        if (c->m_nEstado == 2 && c->m_pSocket->GetSocket() != kSocketInvalido && c->m_bTieneVivo &&
            !c->m_bVivoRespondido && !c->m_pSocket->EnCierre()) {
            // Silent since the last cycle: gone without a word, or a slow sender holding its slot with
            // a frame it never finishes.
            const size_t sueltos = c->m_aEntrada.size() - c->m_nInicioEntrada;
            if (sueltos > 0)
                RegistrarRed("red: el jugador %u (%s) no respondio a la comprobacion de presencia, con una trama a "
                             "medias (%zu bytes): conexion cerrada",
                             c->m_nId, SParTCP(c->m_nDireccion, c->m_nPuerto).t, sueltos);
            else
                RegistrarRed("red: el jugador %u (%s) no respondio a la comprobacion de presencia: conexion cerrada",
                             c->m_nId, SParTCP(c->m_nDireccion, c->m_nPuerto).t);
            c->m_pSocket->Apagar();
        }
    for (auto& c : m_aConexiones) {
        CSocketTCP& s = *c->m_pSocket;
        if (c->m_nEstado != 2 || s.GetSocket() == kSocketInvalido || !c->m_bTieneVivo || s.EnCierre() ||
            !c->m_bVivoRespondido)
            continue;
        c->m_bVivoRespondido = false;
        // Drawn for each link and each cycle: only a peer that read up to the keep-alive can send it
        // back, so that one reading nothing cannot hold its link (and what waits for it) by sending
        // the values a count would give.
        c->m_nVivo = ValorVivoAlAzar();
        if (s.Utilizable())
            EncolarConexion(*c, TramaVivoEnlaceTCP(c->m_nVivo));
        else
            s.Apagar();
    }
}

void CNetTCPSockets::DescontarAusencia(uint32_t ms)
{
    const uint32_t ahora = m_Reloj.Ahora();
    for (auto& c : m_aConexiones)
        if (!c->m_bAdmitido) {
            c->m_nAceptada += std::min(ms, ahora - c->m_nAceptada);
            c->m_nUltimaPeticion += std::min(ms, ahora - c->m_nUltimaPeticion);
        }
}

void CNetTCPSockets::ProcesarHost()
{
    const uint32_t ahora = m_Reloj.Ahora();
    // 1. Accepting.
    for (int i = 0; i < 64 && m_Enlace.HayDatos(); ++i) {
        uint32_t direccion = 0;
        uint16_t puerto = 0;
        const SOCKETW s = SocketAceptar(m_Enlace.GetSocket(), direccion, puerto);
        if (s == kSocketInvalido)
            break;
        // Connections not yet joined (or admitted) are counted apart from the players, per address
        // and in all.
        if (!HacerSitio(direccion)) {
            SocketCerrarAbortivo(s);
            continue;
        }
        SConexion& c = AnadirConexionSinSocket();
        c.m_pSocket->SetSocket(s);
        if (m_pTLS && !c.m_pSocket->EmpezarTLS(m_pTLS))
            c.m_pSocket->Apagar();
        c.m_nDireccion = direccion;
        c.m_nPuerto = puerto;
    }
    // 2. Keep-alive cycle.
    if (ahora - m_nUltimoCicloVivo > kIntervaloVivo)
        CicloVivo(ahora);
    // 3 to 6, per connection.
    for (size_t i = 0; i < m_aConexiones.size();) {
        SConexion& c = *m_aConexiones[i];
        CSocketTCP& s = *c.m_pSocket;
        c.m_bSoltar = false;
        if (!s.EnCierre()) {
            // A full socket is a peer slow to read, kept while its queue keeps within its bound.
            if (!s.Utilizable()) {
                s.Apagar();
            } else {
                bool leido = false;
                if (!CabezaAMedias(c.m_aSalida)) {
                    bool eof = false;
                    // Before joining a peer may send its request and nothing more; before admission
                    // it buffers a little.
                    const size_t tenidos = c.m_aEntrada.size() - c.m_nInicioEntrada;
                    // After admission to the online game, at most one client's largest frame.
                    const size_t kTopeAdmitido = kMaxCargaCliente + kCabeceraTramaDatos;
                    const size_t maximo = c.m_nEstado != 2 ? kTamTramaPeticion - std::min<size_t>(kTamTramaPeticion, c.m_aEntrada.size())
                                          : !Admitido(c)   ? kMaxEntradaSinAdmitir - std::min(kMaxEntradaSinAdmitir, tenidos)
                                          : m_bAdmision    ? std::min(kMaxLecturaBombeo, kTopeAdmitido - std::min(kTopeAdmitido, tenidos))
                                                           : kMaxLecturaBombeo;
                    if (maximo > 0 && SeDebeLeer(c)) {
                        // Less than a frame is left: what was taken goes before more is read.
                        c.m_aEntrada.erase(c.m_aEntrada.begin(),
                                           c.m_aEntrada.begin() + static_cast<std::ptrdiff_t>(c.m_nInicioEntrada));
                        c.m_nInicioEntrada = 0;
                        LeerDelSocket(s, c.m_aEntrada, eof, maximo);
                        leido = true;
                    }
                    ConsumirEntradaHost(c);
                    if (eof && !c.m_bSoltar && c.m_nEstado == 0) {
                        // Gone before joining: said when it was not a plain farewell (a handshake
                        // that failed, such as a peer speaking no TLS, or a request cut short).
                        const size_t sueltos = c.m_aEntrada.size() - c.m_nInicioEntrada;
                        if (m_pTLS && !s.TLSListo())
                            RegistrarRed("red: %s: el saludo TLS fallo o quedo a medias: conexion cerrada",
                                         SParTCP(c.m_nDireccion, c.m_nPuerto).t);
                        else if (sueltos > 0)
                            RegistrarRed("red: %s cerro su enlace con una peticion a medias (%zu bytes): conexion "
                                         "cerrada",
                                         SParTCP(c.m_nDireccion, c.m_nPuerto).t, sueltos);
                    }
                    if (eof)
                        c.m_bSoltar = true;
                }
                // A peer that is not read now (its messages wait to be taken, its answers are unread
                // or half a frame of them is on its way) would only be found gone once it is read
                // again, or by the keep-alive a minute or two later: one that has closed its side is
                // dropped now. What it sent and is still unread can no longer be answered.
                if (!leido && !c.m_bSoltar && c.m_nEstado == 2 && s.Colgado()) {
                    RegistrarRed("red: el jugador %u (%s) cerro su enlace: conexion cerrada", c.m_nId,
                                 SParTCP(c.m_nDireccion, c.m_nPuerto).t);
                    c.m_bSoltar = true;
                }
                // The clock read again: a link accepted in this pump came after `ahora`.
                if (c.m_nEstado == 0 && !c.m_bSoltar && m_Reloj.Ahora() - c.m_nAceptada > kPlazoPeticion) {
                    // Connected without asking for anything whole.
                    RegistrarRed("red: %s no pidio unirse en %u s: conexion cerrada", SParTCP(c.m_nDireccion, c.m_nPuerto).t,
                                 kPlazoPeticion / 1000);
                    c.m_bSoltar = true;
                }
                if (m_bAdmision && c.m_nEstado == 2 && !c.m_bAdmitido && !c.m_bSoltar) {
                    const uint32_t t = m_Reloj.Ahora();
                    if (!c.m_bEnAdmision && t - c.m_nUltimaPeticion > kPlazoPeticion) {
                        RegistrarRed("red: el jugador %u (%s) no hizo una peticion entera en %u s sin admitir: conexion "
                                     "cerrada",
                                     c.m_nId, SParTCP(c.m_nDireccion, c.m_nPuerto).t, kPlazoPeticion / 1000);
                        c.m_bSoltar = true;
                    } else if (t - c.m_nAceptada > kPlazoAdmision) {
                        RegistrarRed("red: el jugador %u (%s) no fue admitido a tiempo: conexion cerrada", c.m_nId,
                                     SParTCP(c.m_nDireccion, c.m_nPuerto).t);
                        c.m_bSoltar = true;
                    }
                }
                if (!VaciarCola(s, c.m_aSalida, &c.m_nPorEnviar))
                    s.Apagar();
                if (c.m_bSoltar && !s.EnCierre())
                    s.Apagar();
            }
        }
        if (s.EnCierre() && !c.m_bCierreVisto) {
            c.m_bCierreVisto = true;
            c.m_nInicioCierre = ahora;
        }
        if (s.EnCierre() && (DrenarCierre(s) || m_Reloj.Ahora() - c.m_nInicioCierre >= kPlazoCierre)) {
            s.Cerrar();
            if (c.m_nEstado == 2)
                EncolarRecibido(kMensajeJugadorSale, c.m_nId, nullptr, 0);
            const bool grande = c.m_aEntrada.capacity() + c.m_nPorEnviar > kMaxEntradaSinAdmitir;
            if (c.m_nId != 0 && c.m_nDireccion != 0) {
                if (m_aIdasRecientes.size() >= kMaxIdasRecientes)
                    m_aIdasRecientes.pop_front();
                m_aIdasRecientes.push_back({c.m_nId, c.m_nDireccion, c.m_nPuerto});
            }
            m_aConexiones.erase(m_aConexiones.begin() + static_cast<std::ptrdiff_t>(i));
            if (grande)
                DevolverMemoriaLibre();
            continue;
        }
        ++i;
    }
}

void CNetTCPSockets::ConsumirEntradaCliente()
{
    size_t pos = 0;
    bool cortar = false;
    while (!cortar) {
        STramaTCP t;
        const int r = AnalizarTramaTCP(m_aEntradaCliente.data() + pos, m_aEntradaCliente.size() - pos, t);
        if (r == 0)
            break;
        if (r < 0) {
            cortar = true;
            break;
        }
        const uint8_t* f = m_aEntradaCliente.data() + pos;
        pos += static_cast<size_t>(r);
        switch (t.m_nTipo) {
        case kTramaDatos:
            if (m_nIdPropio == 0) {
                // Before its id a client takes only the host's frame that gives it.
                if (m_bRespuesta && t.m_nCarga == 0 && t.m_nId != 0 && t.m_nId != kIdServidor)
                    m_nIdPropio = t.m_nId;
            } else if (t.m_nId == m_nIdPropio) {
                EncolarRecibido(kMensajeDatos, kIdServidor, f + kCabeceraTramaDatos, t.m_nCarga);
            } else if (m_bRelevo) {
                EncolarRecibido(kMensajeDatos, t.m_nId, f + kCabeceraTramaDatos, t.m_nCarga);
            }
            break;
        case kTramaVivo: {
            SSalida e;
            e.m_aTrama = TramaVivoEnlaceTCP(t.m_nId);
            m_aSalidaCliente.push_back(std::move(e));
            m_nUltimoVivo = m_Reloj.Ahora();
            break;
        }
        case kTramaRespuesta:
            m_bRespuesta = true;
            CopiarCampoEnlaceTCP(m_szNombreRespondido, f + 1, 256);
            std::memcpy(m_aGuid, f + 257, 16);
            break;
        default:
            cortar = true;
            break;
        }
    }
    if (cortar) {
        LineaHost(LineaFormato("red: trama no valida del host %s:%u: enlace cerrado", m_szDirRemota,
                               static_cast<unsigned>(m_nPuertoRemoto)));
        m_aEntradaCliente.clear();
        m_Enlace.Apagar();
    } else {
        m_aEntradaCliente.erase(m_aEntradaCliente.begin(), m_aEntradaCliente.begin() + static_cast<std::ptrdiff_t>(pos));
    }
}

void CNetTCPSockets::LineaHost(const std::string& linea)
{
    if (!m_bCallarLineasHost) {
        RegistrarRed("%s", linea.c_str());
        return;
    }
    ++m_nLineasHostCalladas;
    m_sUltimaLineaHost = linea;
}

void CNetTCPSockets::ProcesarCliente()
{
    // What has arrived is read even when the link can no longer send: the
    // host's last frames come just before it closes.
    if (!m_Enlace.EnCierre() && !CabezaAMedias(m_aSalidaCliente)) {
        bool eof = false;
        LeerDelSocket(m_Enlace, m_aEntradaCliente, eof, kMaxCargaTramaTCP + kCabeceraTramaDatos);
        ConsumirEntradaCliente();
        if (eof && m_bAbierto && !m_Enlace.EnCierre()) {
            // The host went: said once, naming it, with what it left unsaid.
            if (m_Enlace.ConTLS() && !m_Enlace.TLSListo())
                LineaHost(LineaFormato("red: el host %s:%u: el enlace se cerro sin completar el saludo TLS (no habla "
                                       "TLS o su certificado no es el conocido)",
                                       m_szDirRemota, static_cast<unsigned>(m_nPuertoRemoto)));
            else if (!m_aEntradaCliente.empty())
                LineaHost(LineaFormato("red: el host %s:%u cerro el enlace con una trama a medias (%zu bytes)",
                                       m_szDirRemota, static_cast<unsigned>(m_nPuertoRemoto),
                                       m_aEntradaCliente.size()));
            else if (m_nIdPropio != 0)  // an enumeration's link the host closes once it has answered
                LineaHost(LineaFormato("red: el host %s:%u cerro el enlace", m_szDirRemota,
                                       static_cast<unsigned>(m_nPuertoRemoto)));
        }
        if (eof)
            m_Enlace.Apagar();
    }
    if (!m_Enlace.EnCierre())
        VaciarCola(m_Enlace, m_aSalidaCliente);
}
