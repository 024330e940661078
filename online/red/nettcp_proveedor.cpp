// The TCP provider as the engine's network interface: the address, hosting, enumerating, joining, sending and receiving.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "online/red/nettcp.h"
#include "platform/win/guid.h"

namespace {

// Runs one game session over TCP in either of two roles: role 1 hosts and keeps one connection per
// player, role 2 is a single link to a host. An address must be chosen first; hosting then opens
// it as the local end, while enumerating and joining use it as the remote end. Outgoing messages
// are framed and queued, incoming ones wait in m_aRecibidos, and most calls that look at players
// or messages first run Procesar. m_nEstadoSesion is 0 while a session stands and -1 after it
// ends, and CerrarSesion acts only on 0, so half-made links are dropped with CerrarConexion
// instead.
void CopiarTextoProveedorTCP(char* destino, size_t capacidad, const char* origen)
{
    // The whole field is written: the text, cut to leave room for its end, then zeros.
    const char* texto = origen ? origen : "";
    // The capacity must be at least 1, since 0 would wrap to a huge limit. With 256, at most 255
    // bytes are taken and the last one stays zero.
    const size_t n = strnlen(texto, capacidad - 1);
    std::memcpy(destino, texto, n);
    std::memset(destino + n, 0, capacidad - n);
}

}  // namespace

CNetTCPSockets::CNetTCPSockets()
{
    SProveedorRed p;
    p.m_nId = 1;
    CopiarTextoProveedorTCP(p.m_szNombre, sizeof p.m_szNombre, "TCP/IP Sockets");
    m_aProveedores.push_back(p);
    PonerCadenaControl(kCadenaControlTCP);
}

CNetTCPSockets::~CNetTCPSockets()
{
    // This closes the link only if a session stands; the CerrarConexion after it also drops a link
    // that never became a session.
    SoltarProveedor();
    CerrarConexion();
}

bool CNetTCPSockets::Inicializar(void*)
{
    return SocketsIniciar();
}

bool CNetTCPSockets::ElegirProveedor(const SProveedorRed* proveedor, const char* direccion, void*)
{
    SoltarProveedor();
    if (!proveedor || proveedor->m_nId != 1 || !direccion)
        return false;
    const size_t largo = std::strlen(direccion);
    const char* dos = std::strchr(direccion, ':');
    // Both sides of the colon must have text. The 255 limit keeps the host to 253 characters, as
    // the colon and one port digit take the rest.
    if (largo == 0 || largo > 255 || !dos || dos == direccion || dos[1] == 0)
        return false;
    char* fin = nullptr;
    const unsigned long puerto = std::strtoul(dos + 1, &fin, 10);
    // The port must be 1 to 65535 with nothing after it, so a second colon, as in "a:1:2", is
    // refused too.
    if (puerto == 0 || puerto > 0xFFFF || *fin != 0) {
        m_szHostDireccion[0] = 0;
        m_nPuertoDireccion = 0;
        return false;
    }
    const size_t largoHost = static_cast<size_t>(dos - direccion);
    std::memcpy(m_szHostDireccion, direccion, largoHost);
    m_szHostDireccion[largoHost] = 0;
    m_nPuertoDireccion = static_cast<uint32_t>(puerto);
    // This is the index in m_aProveedores, not the provider's id, which is 1.
    m_nProveedor = 0;
    return true;
}

bool CNetTCPSockets::ElegirProveedorPorIndice(int indice, const char* direccion, void* reservado)
{
    if (indice != 0)
        return false;
    return ElegirProveedor(&m_aProveedores[0], direccion, reservado);
}

void CNetTCPSockets::SoltarProveedor()
{
    CerrarSesion();
    m_nProveedor = -1;
}

// Sets the host's state without touching a socket. The session already counts as open when the
// GUID is made, so a caller that gets false must put m_nEstadoSesion back to -1, as CrearSesion
// does.
bool CNetTCPSockets::CrearSesionSinEnlace(const char* nombre)
{
    m_nRol = 1;
    CopiarTextoProveedorTCP(m_szNombreSesion, sizeof m_szNombreSesion, nombre);
    CopiarTextoProveedorTCP(m_szNombreRespondido, sizeof m_szNombreRespondido, nombre);
    m_nUltimoId = 1;
    m_nEstadoSesion = 0;
    m_nUltimoCicloVivo = m_Reloj.Ahora();
    return CrearGuid(m_aGuid);
}

bool CNetTCPSockets::CrearSesion(const char* nombre, void*, void*)
{
    CerrarSesion();
    if (!HayProveedor())
        return false;
    CopiarTextoProveedorTCP(m_szHostLocal, sizeof m_szHostLocal, m_szHostDireccion);
    m_szHostRemoto[0] = 0;
    m_nPuertoLocal = m_nPuertoDireccion;
    // The session's state is set only once the link has opened; a failure in either step undoes
    // both.
    if (!Abrir(1) || !CrearSesionSinEnlace(nombre)) {
        CerrarConexion();
        m_nEstadoSesion = -1;
        return false;
    }
    return true;
}

// Works only on a standing hosted session, so it must follow CrearSesion, which would otherwise
// overwrite the GUID with a new one.
bool CNetTCPSockets::PonerGuidSesion(const uint8_t guid[16])
{
    if (m_nEstadoSesion != 0 || m_nRol != 1)
        return false;
    std::memcpy(m_aGuid, guid, 16);
    return true;
}

bool CNetTCPSockets::GetGuidSesion(uint8_t guid[16])
{
    if (m_nEstadoSesion != 0)
        return false;
    std::memcpy(guid, m_aGuid, 16);
    return true;
}

// The blocking wait shared by enumerating (tipo 1) and joining (tipo 0): open the link, pump until
// connected, queue one request, pump until answered. It ends any standing session first. On false
// the link may still be open, and the callers close it.
bool CNetTCPSockets::EsperarUnion(int32_t tipo, const char* jugador)
{
    CerrarSesion();
    m_bRechazada = false;
    m_bAbandonada = false;
    CopiarTextoProveedorTCP(m_szHostRemoto, sizeof m_szHostRemoto, m_szHostDireccion);
    m_nPuertoRemoto = m_nPuertoDireccion;
    m_szHostLocal[0] = 0;
    m_nPuertoLocal = 0;
    if (!Abrir(2))
        return false;
    const uint32_t t0 = m_Reloj.Ahora();
    // Both loops share this one deadline. The unsigned subtraction holds when the clock wraps:
    // from 0xFFFFFF00 to 0x00000100 is 512 ms.
    auto enPlazo = [&] { return m_Reloj.Ahora() - t0 <= kEsperaUnion - 1; };
    // The user watching the wait may give it up at any pass, the host silent or not.
    auto abandonada = [&] { return m_bFinSiRechazada && (m_bAbandonada = CAbandonoEsperaRed::Pedido()); };
    while (!Conectado() && enPlazo()) {
        Procesar();
        if (Conectado())
            break;
        // Refused (nobody listens there) or reset: no answer will come, the wait ends now.
        if (m_bFinSiRechazada && (m_Enlace.EnCierre() || m_Enlace.Colgado())) {
            m_bRechazada = true;
            return false;
        }
        if (abandonada())
            return false;
        m_Reloj.Dormir(100);
    }
    if (!Conectado())
        return false;
    SSalida e;
    e.m_aTrama.assign(kTamTramaPeticion, 0);
    // The request is the frame type, the tipo byte, 32 bytes of control string at offset 2 and the
    // player's name at 34 (1 + 1 + 32). The frame starts as zeros, so what is not filled stays
    // zero.
    e.m_aTrama[0] = kTramaPeticion;
    e.m_aTrama[1] = static_cast<uint8_t>(tipo);
    std::memcpy(&e.m_aTrama[2], m_szCadenaControl, 32);
    if (jugador)
        std::strncpy(reinterpret_cast<char*>(&e.m_aTrama[34]), jugador, 255);
    m_aSalidaCliente.push_back(std::move(e));
    while (enPlazo()) {
        Procesar();
        // An enumeration is content with any answer; a join also needs the id the host gave, 0
        // meaning none yet. This is tested before the closing check, so an answer followed at once
        // by a hang-up still counts.
        if (m_bRespuesta && (tipo != 0 || m_nIdPropio != 0))
            return true;
        if (m_Enlace.EnCierre() || abandonada())
            return false;
        m_Reloj.Dormir(100);
    }
    return false;
}

// Asks the one chosen address, so the list ends with one session or none. The link serves only for
// the question and is closed afterwards.
bool CNetTCPSockets::EnumerarSesiones()
{
    const bool ok = EsperarUnion(1, "");
    m_aSesiones.clear();
    if (ok && m_bRespuesta) {
        SSesionRed s;
        std::memcpy(s.m_aGuid, m_aGuid, 16);
        CopiarTextoProveedorTCP(s.m_szNombre, sizeof s.m_szNombre, m_szNombreRespondido);
        m_aSesiones.push_back(s);
    }
    CerrarConexion();
    return !m_aSesiones.empty();
}

bool CNetTCPSockets::UnirseSesion(const SSesionRed* sesion, const char* jugador)
{
    if (!sesion)
        return false;
    CopiarTextoProveedorTCP(m_szNombrePropio, sizeof m_szNombrePropio, jugador);
    const bool ok = EsperarUnion(0, m_szNombrePropio);
    m_aSesiones.clear();
    // The host's answer is listed even when the join itself failed, for instance because no id
    // came.
    if (m_bRespuesta) {
        SSesionRed s;
        std::memcpy(s.m_aGuid, m_aGuid, 16);
        CopiarTextoProveedorTCP(s.m_szNombre, sizeof s.m_szNombre, m_szNombreRespondido);
        m_aSesiones.push_back(s);
    }
    // The session is matched by name, not by GUID. Only here does a client's state become 0.
    if (ok && std::strcmp(m_szNombreRespondido, sesion->m_szNombre) == 0) {
        CopiarTextoProveedorTCP(m_szNombreSesion, sizeof m_szNombreSesion, m_szNombreRespondido);
        m_nEstadoSesion = 0;
        return true;
    }
    CerrarConexion();
    return false;
}

// The index refers to the enumeration made here, not to an earlier list, and the join then opens a
// second link.
bool CNetTCPSockets::UnirseSesionPorIndice(int indice, const char* jugador)
{
    CerrarSesion();
    EnumerarSesiones();
    if (indice < 0 || static_cast<size_t>(indice) >= m_aSesiones.size())
        return false;
    // A copy is needed: UnirseSesion empties m_aSesiones and afterwards still reads the name of
    // the session it was given.
    const SSesionRed s = m_aSesiones[static_cast<size_t>(indice)];
    return UnirseSesion(&s, jugador);
}

// Returns false whether or not it closed something, so the result says nothing. Repeated calls do
// nothing more.
bool CNetTCPSockets::CerrarSesion()
{
    if (m_nEstadoSesion == 0) {
        CerrarConexion();
        m_nEstadoSesion = -1;
    }
    return false;
}

// The list is rebuilt on each call, so the returned reference changes under a caller that keeps
// it. It is empty unless hosting, and leaves out players whose socket is closing.
const std::vector<SJugadorRed>& CNetTCPSockets::GetJugadores()
{
    Procesar();
    m_aJugadores.clear();
    if (m_nRol == 1)
        for (const auto& c : m_aConexiones)
            if (c->m_nEstado == 2 && !c->m_pSocket->EnCierre()) {
                SJugadorRed j;
                j.m_nId = c->m_nId;
                CopiarTextoProveedorTCP(j.m_szNombre, sizeof j.m_szNombre, c->m_szNombre);
                m_aJugadores.push_back(j);
            }
    return m_aJugadores;
}

// The buffer must hold 256 bytes, as the whole field is written. An unknown id, or any id on a
// client, gives an empty text.
char* CNetTCPSockets::GetNombreJugador(char* salida, uint32_t id)
{
    salida[0] = 0;
    for (const SJugadorRed& j : GetJugadores())
        if (j.m_nId == id) {
            CopiarTextoProveedorTCP(salida, 256, j.m_szNombre);
            break;
        }
    return salida;
}

// Does not run Procesar and, unlike GetJugadores, still finds a player whose socket is closing.
// The output is untouched on false.
bool CNetTCPSockets::DireccionJugador(uint32_t id, uint32_t& direccion) const
{
    for (const auto& c : m_aConexiones)
        if (c->m_nId == id && c->m_nEstado == 2) {
            direccion = c->m_nDireccion;
            return true;
        }
    return false;
}

bool CNetTCPSockets::TextoDireccionJugador(uint32_t id, char* texto, size_t tam)
{
    if (!texto || tam == 0 || id == 0)
        return false;
    for (const auto& c : m_aConexiones)
        if (c->m_nId == id && c->m_nDireccion != 0) {
            TextoDireccionPuerto(c->m_nDireccion, c->m_nPuerto, texto, static_cast<int>(tam));
            return true;
        }
    // Players no longer among the connections can still be named from the recent departures.
    for (const SIdaReciente& r : m_aIdasRecientes)
        if (r.m_nId == id) {
            TextoDireccionPuerto(r.m_nDireccion, r.m_nPuerto, texto, static_cast<int>(tam));
            return true;
        }
    return false;
}

// Counts what arrived but has not been consumed: 300 bytes held with the start at 120 leave 180.
size_t CNetTCPSockets::BytesEntradaJugador(uint32_t id) const
{
    for (const auto& c : m_aConexiones)
        if (c->m_nId == id && c->m_nEstado == 2)
            return c->m_aEntrada.size() - c->m_nInicioEntrada;
    return 0;
}

size_t CNetTCPSockets::PorEnviar(uint32_t id) const
{
    // A client has one link, so the id is ignored and the unsent part of each queued frame is
    // added up: frames of 109 and 50 bytes with 40 sent of the first give 119.
    if (m_nRol != 1) {
        size_t n = 0;
        for (const SSalida& e : m_aSalidaCliente)
            n += e.m_aTrama.size() - e.m_nEnviados;
        return n;
    }
    for (const auto& c : m_aConexiones)
        if (c->m_nId == id && c->m_nEstado == 2)
            return c->m_nPorEnviar;
    return 0;
}

bool CNetTCPSockets::Expulsar(uint32_t id)
{
    Procesar();
    if (m_nRol != 1)
        return false;
    // Looked up after the pass above, so the search sees the connections as that pass left them;
    // the pointer is not used after the next one.
    SConexion* c = BuscarConexion(id);
    if (!c)
        return false;
    c->m_pSocket->Apagar();
    Procesar();
    return true;
}

bool CNetTCPSockets::HayMensajes()
{
    Procesar();
    return !m_aRecibidos.empty();
}

// Builds a frame of type, length, destination and payload, and queues it; true means queued, not
// delivered. Null data is accepted only with 0 bytes.
bool CNetTCPSockets::Enviar(uint32_t destino, const void* datos, uint32_t bytes, uint32_t)
{
    if (bytes > kMaxCargaTramaTCP || (bytes && !datos))
        return false;
    SSalida e;
    e.m_aTrama.resize(kCabeceraTramaDatos + static_cast<size_t>(bytes));
    e.m_aTrama[0] = kTramaDatos;
    for (int i = 0; i < 4; ++i) {
        // Both numbers go low byte first: a length of 300 (0x12C) is written 2C 01 00 00.
        e.m_aTrama[1 + i] = static_cast<uint8_t>(bytes >> (8 * i));
        e.m_aTrama[5 + i] = static_cast<uint8_t>(destino >> (8 * i));
    }
    if (bytes)
        std::memcpy(&e.m_aTrama[kCabeceraTramaDatos], datos, bytes);
    if (m_nRol == 1) {
        SConexion* c = BuscarConexion(destino);
        if (!c)
            return false;
        EncolarConexion(*c, std::move(e.m_aTrama));
        return !c->m_pSocket->EnCierre();
    }
    if (m_nRol != 2)
        return false;
    m_aSalidaCliente.push_back(std::move(e));
    return true;
}

// A 0 can mean an empty queue or a message without data; HayMensajes tells them apart.
uint32_t CNetTCPSockets::TamanoSiguiente()
{
    Procesar();
    return m_aRecibidos.empty() ? 0 : static_cast<uint32_t>(m_aRecibidos.front().m_aDatos.size());
}

bool CNetTCPSockets::VerSiguiente(int32_t& tipo, uint32_t& remitente)
{
    if (!CNetTCPSockets::HayMensajes())  // this provider's own queue, whatever a subclass adds
        return false;
    tipo = m_aRecibidos.front().m_nTipo;
    remitente = m_aRecibidos.front().m_nRemitente;
    return true;
}

int32_t CNetTCPSockets::Recibir(uint32_t& remitente, void* buffer, uint32_t& bytes)
{
    if (!CNetTCPSockets::HayMensajes())
        return kMensajeNinguno;
    SMensajeRecibidoRed& r = m_aRecibidos.front();
    const uint32_t s = static_cast<uint32_t>(r.m_aDatos.size());
    // A buffer too small leaves the message queued and reports the size needed: offered 100 for a
    // message of 260, bytes becomes 260 and the caller can retry. With an empty queue bytes is
    // unchanged.
    if (bytes < s) {
        bytes = s;
        return kMensajeNinguno;
    }
    // The message is taken out whole before GetNombreJugador below, which runs Procesar and so may
    // change the queue.
    SMensajeRecibidoRed tomado = std::move(r);
    m_aRecibidos.pop_front();
    if (m_nRol == 1 && tomado.m_nTipo == kMensajeDatos)
        for (auto& c : m_aConexiones)
            if (c->m_nId == tomado.m_nRemitente && c->m_nEstado == 2 && c->m_nPorRecibir > 0) {
                --c->m_nPorRecibir;
                // The host's count of unread data goes down as messages are taken; the min keeps
                // it from wrapping below zero.
                c->m_nBytesPorRecibir -= std::min<size_t>(c->m_nBytesPorRecibir, s);
            }
    remitente = tomado.m_nRemitente;
    if (s)
        std::memcpy(buffer, tomado.m_aDatos.data(), s);
    bytes = s;
    m_UltimoRemitente = SJugadorRed{};
    m_UltimoRemitente.m_nId = tomado.m_nRemitente;
    // A sender who has left since is no longer listed, so the name comes out empty while the id is
    // kept.
    if (m_nRol == 1) {
        char nombre[256];
        GetNombreJugador(nombre, tomado.m_nRemitente);
        CopiarTextoProveedorTCP(m_UltimoRemitente.m_szNombre, sizeof m_UltimoRemitente.m_szNombre, nombre);
    }
    return tomado.m_nTipo;
}
