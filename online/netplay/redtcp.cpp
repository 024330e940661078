/*
 * Keeps the list of a session's machines the same at the host and at every client over the TCP
 * provider. The host sends the whole list, in data frames with sender 0, when it differs from the
 * one last sent; a client takes those frames out of its queue and turns the differences into join
 * and leave notices. None of this has a timer: it happens inside GetJugadores, HayMensajes,
 * Recibir and, for the host, Sondear, so those must be called regularly. Recibir hands out the
 * notices first, then ordinary messages, and last a single lost-session notice.
 */
#include "online/netplay/redtcp.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/lienzo/netmotor.h"

namespace {

// Low byte first whatever the machine's own order: 0x01020304 goes out as 04 03 02 01.
void PonerU32(std::vector<uint8_t>& d, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        d.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Reads byte by byte, so the pointer needs no alignment; the caller must have checked that four
// bytes are there.
uint32_t LeerU32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool MismaLista(const std::vector<SJugadorRed>& a, const std::vector<SJugadorRed>& b)
{
    // The sizes are compared first because std::equal reads as many entries of b as a has. The
    // same machines in another order count as a change.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const SJugadorRed& x, const SJugadorRed& y) {
               return x.m_nId == y.m_nId && std::strncmp(x.m_szNombre, y.m_szNombre, kBytesNombreListaRed - 1) == 0;
           });
}

bool EnLista(const std::vector<SJugadorRed>& l, uint32_t id)
{
    return std::any_of(l.begin(), l.end(), [id](const SJugadorRed& j) { return j.m_nId == id; });
}

SJugadorRed Jugador(uint32_t id, const char* nombre)
{
    SJugadorRed j;
    j.m_nId = id;
    if (nombre)
        std::snprintf(j.m_szNombre, sizeof j.m_szNombre, "%s", nombre);
    return j;
}

}  // namespace

std::vector<uint8_t> CodificarListaRed(const std::vector<SJugadorRed>& jugadores)
{
    std::vector<uint8_t> d;
    PonerU32(d, static_cast<uint32_t>(jugadores.size()));
    for (const SJugadorRed& j : jugadores) {
        PonerU32(d, j.m_nId);
        // The zeroed field takes at most 63 characters, so a terminator remains. An entry is 68
        // bytes: a list of two machines takes 4 + 2 * 68 = 140.
        uint8_t nombre[kBytesNombreListaRed] = {};
        std::memcpy(nombre, j.m_szNombre, std::min(std::strlen(j.m_szNombre), kBytesNombreListaRed - 1));
        d.insert(d.end(), nombre, nombre + kBytesNombreListaRed);
    }
    return d;
}

bool DecodificarListaRed(const uint8_t* datos, size_t bytes, std::vector<SJugadorRed>& jugadores)
{
    constexpr size_t kEntrada = 4 + kBytesNombreListaRed;
    if (!datos || bytes < 4)
        return false;
    const uint32_t n = LeerU32(datos);
    // One more than the connections, for the host itself. A count of 0 in 4 bytes passes here;
    // TomarListas refuses it because the host is not in it.
    if (n > CNetTCPSockets::kMaxConexiones + 1 || bytes != 4 + size_t(n) * kEntrada)
        return false;
    std::vector<SJugadorRed> l;
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t* e = datos + 4 + size_t(i) * kEntrada;
        const uint32_t id = LeerU32(e);
        const char* nombre = reinterpret_cast<const char*>(e + 4);
        // The terminator must be found before Jugador reads the field as a string.
        if (id == 0 || EnLista(l, id) || !std::memchr(nombre, 0, kBytesNombreListaRed))
            return false;
        l.push_back(Jugador(id, nombre));
    }
    // Swapped in only once every entry has passed, so a false return leaves the caller's list
    // untouched.
    jugadores.swap(l);
    return true;
}

bool CNetTCPJuegoRed::CrearSesion(const char* nombre, void* jugador, void* reservado)
{
    m_szNombreHost[0] = 0;
    if (jugador)
        std::strncpy(m_szNombreHost, static_cast<const char*>(jugador), sizeof m_szNombreHost - 1);
    // A list to send holds at least the host, so it never equals an empty one: the new session's
    // first call of DifundirLista records it afresh.
    m_aListaDifundida.clear();
    return CNetTCPSockets::CrearSesion(nombre, jugador, reservado);
}

bool CNetTCPJuegoRed::UnirseSesion(const SSesionRed* sesion, const char* jugador)
{
    // What was kept from an earlier session goes before joining; an old host list would turn the
    // new session's first list into false join and leave notices.
    m_bPerdidaAvisada = false;
    m_aListaHost.clear();
    m_aAvisos.clear();
    m_bUnido = CNetTCPSockets::UnirseSesion(sesion, jugador);
    return m_bUnido;
}

bool CNetTCPJuegoRed::CerrarSesion()
{
    // With this off, HostPerdido stays false, so a session closed on purpose is not reported as
    // lost.
    m_bUnido = false;
    m_bPerdidaAvisada = false;
    m_aListaHost.clear();
    m_aListaDifundida.clear();
    m_aAvisos.clear();
    return CNetTCPSockets::CerrarSesion();
}

const std::vector<SJugadorRed>& CNetTCPJuegoRed::GetJugadores()
{
    const std::vector<SJugadorRed>& otros = CNetTCPSockets::GetJugadores();
    // The returned list is this member, rebuilt at every call: copy it to keep it past the next
    // one. It stays empty when there is no session.
    m_aTodos.clear();
    if (EsHost(nullptr)) {
        m_aTodos.push_back(Jugador(kIdServidor, m_szNombreHost));
        m_aTodos.insert(m_aTodos.end(), otros.begin(), otros.end());
        DifundirLista();
    } else if (m_bUnido && GetIdPropio() != 0 && Conectado()) {
        TomarListas();
        if (EnLista(m_aListaHost, GetIdPropio())) {
            m_aTodos = m_aListaHost;
        } else {
            m_aTodos.push_back(Jugador(kIdServidor, nullptr));
            m_aTodos.push_back(Jugador(GetIdPropio(), GetNombrePropio()));
        }
    }
    return m_aTodos;
}

void CNetTCPJuegoRed::DifundirLista()
{
    if (!EsHost(nullptr))
        return;
    std::vector<SJugadorRed> lista{Jugador(kIdServidor, m_szNombreHost)};
    const std::vector<SJugadorRed>& otros = CNetTCPSockets::GetJugadores();
    lista.insert(lista.end(), otros.begin(), otros.end());
    // This runs at every poll, so an unchanged list has to cost no traffic.
    if (MismaLista(lista, m_aListaDifundida))
        return;
    m_aListaDifundida = lista;
    const std::vector<uint8_t> d = CodificarListaRed(lista);
    for (const SJugadorRed& j : otros)
        EnviarComoRemitente(j.m_nId, kRemitenteListaRed, d.data(), static_cast<uint32_t>(d.size()));
}

void CNetTCPJuegoRed::TomarListas()
{
    if (EsHost(nullptr))
        return;
    int32_t tipo = 0;
    uint32_t remitente = 0;
    std::vector<uint8_t> d;
    // Only lists at the head of the queue are taken. One that lies behind game data waits until
    // that data has been received, which keeps the notices in their place among the messages.
    while (CNetTCPSockets::VerSiguiente(tipo, remitente) && tipo == kMensajeDatos && remitente == kRemitenteListaRed) {
        uint32_t bytes = CNetTCPSockets::TamanoSiguiente();
        d.resize(bytes);
        if (CNetTCPSockets::Recibir(remitente, d.data(), bytes) != kMensajeDatos)
            break;
        std::vector<SJugadorRed> nueva;
        if (!DecodificarListaRed(d.data(), bytes, nueva) || !EnLista(nueva, kIdServidor))
            continue;  // not a list the host could have made: ignored
        // The other clients that came and went since the last list (the first list is the
        // session as it was found: nobody came).
        const bool primera = m_aListaHost.empty();
        for (const SJugadorRed& j : nueva)
            if (!primera && j.m_nId != kIdServidor && j.m_nId != GetIdPropio() && !EnLista(m_aListaHost, j.m_nId))
                m_aAvisos.emplace_back(kMensajeJugadorEntra, j.m_nId);
        // If machine 2 held 1, 2, 3 and now gets 1, 2, 4, it notes that 4 came in and then that 3
        // left.
        for (const SJugadorRed& j : m_aListaHost)
            if (j.m_nId != kIdServidor && j.m_nId != GetIdPropio() && !EnLista(nueva, j.m_nId))
                m_aAvisos.emplace_back(kMensajeJugadorSale, j.m_nId);
        m_aListaHost.swap(nueva);
    }
}

bool CNetTCPJuegoRed::Enviar(uint32_t destino, const void* datos, uint32_t bytes, uint32_t flags)
{
    if (destino != 0)
        return CNetTCPSockets::Enviar(destino, datos, bytes, flags);
    if (!EsHost(nullptr)) {
        // A client's message to all goes to the host and then to each other client of the host's
        // last list; before a first list has come, the host alone gets it.
        bool enviado = CNetTCPSockets::Enviar(kIdServidor, datos, bytes, flags);
        TomarListas();
        for (const SJugadorRed& j : m_aListaHost)
            if (j.m_nId != kIdServidor && j.m_nId != GetIdPropio())
                enviado = CNetTCPSockets::Enviar(j.m_nId, datos, bytes, flags) && enviado;
        return enviado;
    }
    bool enviado = true;
    // The send stands before the && so that one failure does not skip the machines after it; the
    // result is true only if all of them succeeded.
    for (const SJugadorRed& j : CNetTCPSockets::GetJugadores())
        enviado = CNetTCPSockets::Enviar(j.m_nId, datos, bytes, flags) && enviado;
    return enviado;
}

bool CNetTCPJuegoRed::HostPerdido()
{
    return m_bUnido && !m_bPerdidaAvisada && !EsHost(nullptr) && !Conectado();
}

bool CNetTCPJuegoRed::HayMensajes()
{
    DifundirLista();
    TomarListas();
    return !m_aAvisos.empty() || CNetTCPSockets::HayMensajes() || HostPerdido();  // the lost-session notice carries no bytes
}

int32_t CNetTCPJuegoRed::Recibir(uint32_t& remitente, void* buffer, uint32_t& bytes)
{
    DifundirLista();
    TomarListas();
    if (!m_aAvisos.empty()) {
        const auto [tipo, id] = m_aAvisos.front();
        m_aAvisos.pop_front();
        remitente = id;
        bytes = 0;
        return tipo;
    }
    if (CNetTCPSockets::HayMensajes())
        return CNetTCPSockets::Recibir(remitente, buffer, bytes);
    // Reached only with the queue empty, so whatever arrived before the link fell is still
    // delivered first.
    if (HostPerdido()) {
        m_bPerdidaAvisada = true;
        remitente = kIdServidor;
        bytes = 0;
        return kMensajeSesionPerdida;
    }
    return kMensajeNinguno;
}

bool CNetTCPJuegoRed::Sondear(int32_t)
{
    Procesar();
    DifundirLista();
    // For a client that has joined, false means the link to the host is not up, which lets a
    // caller poll this until the connection is made.
    return HayProveedor() && (EsHost(nullptr) || !m_bUnido || Conectado());
}

void InstalarProveedoresRed()
{
    // A maker is installed, not an object: each call of it creates a provider whose constructor
    // turns relaying on.
    PonerFabricaProveedorRed(kProveedorRedTCP, []() -> CNet* { return new CNetTCPJuegoRed; });
}
