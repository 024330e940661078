/*
 * Runs a session of two machines over one serial port, directly or through a modem. Outgoing
 * frames gather in m_aSalida and are written as the port takes them; Bombear reads arriving bytes
 * into m_aEntrada, cuts them into frames, and each frame either changes the session or queues a
 * message for Recibir. Nothing runs by itself: bytes move only inside calls, so the owner has to
 * keep polling. A provider must be chosen before a session, since that opens the port. The role,
 * the paired flag and the modem state decide which frames count.
 */
#include "platform/lienzo/netserie.h"

#include "platform/win/reloj.h"

#include <algorithm>
#include <cstring>

#include <zlib.h>

// The inner call with Z_NULL gives zlib's starting value for a CRC.
uint32_t CrcSerie(const uint8_t* datos, size_t bytes)
{
    return static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), datos, static_cast<uInt>(bytes)));
}

// Reads exactly four bytes, the length in the order it travels.
uint16_t ComprobacionLargoSerie(const uint8_t* largo)
{
    return static_cast<uint16_t>(CrcSerie(largo, 4));
}

// A message of 3 bytes has largo 4, type included, and travels as 6 + 4 + 4 = 14 bytes. The first
// check covers the length alone, the closing CRC the type and payload.
std::vector<uint8_t> TramaSerie(uint8_t tipo, const void* datos, uint32_t bytes)
{
    const uint32_t largo = bytes + 1;
    std::vector<uint8_t> t(kCabeceraSerie + largo + kColaSerie);
    for (int i = 0; i < 4; ++i)
        t[i] = static_cast<uint8_t>(largo >> (8 * i));
    // The length bytes must already be in place, as the check is computed from them.
    const uint16_t comprobacion = ComprobacionLargoSerie(t.data());
    t[4] = static_cast<uint8_t>(comprobacion);
    t[5] = static_cast<uint8_t>(comprobacion >> 8);
    t[kCabeceraSerie] = tipo;
    // Frames without payload come with a null pointer, which memcpy must not be given.
    if (bytes)
        std::memcpy(&t[kCabeceraSerie + 1], datos, bytes);
    const uint32_t crc = CrcSerie(&t[kCabeceraSerie], largo);
    for (int i = 0; i < 4; ++i)
        t[kCabeceraSerie + largo + i] = static_cast<uint8_t>(crc >> (8 * i));
    return t;
}

namespace {

// Text from the line may lack its zero or be very long: it is cut at the first zero and at 255
// characters.
std::string Texto(const uint8_t* d, uint32_t n)
{
    std::string s(reinterpret_cast<const char*>(d), n > 255 ? 255 : n);
    const size_t cero = s.find('\0');
    return cero == std::string::npos ? s : s.substr(0, cero);
}

}  // namespace

CNetSerie::CNetSerie(bool modem) : m_bModem(modem)
{
    SProveedorRed p;
    p.m_nId = modem ? 7 : 4;
    std::strncpy(p.m_szNombre, modem ? "Modem" : "Serial cable", sizeof p.m_szNombre - 1);
    m_aProveedores.push_back(p);
}

CNetSerie::~CNetSerie()
{
    SoltarProveedor();
}

// Waits subtract two readings as unsigned numbers, which stays right when the counter wraps: from
// 0xFFFFFFF0 to 0x10 is 32 ms.
uint32_t CNetSerie::Ahora() const
{
    return m_pReloj ? m_pReloj() : timeGetTime();
}

void CNetSerie::Pausa(uint32_t ms) const
{
    if (m_pPausa)
        m_pPausa(ms);
    else
        Sleep(ms);
}

void CNetSerie::Finalizar()
{
    SoltarProveedor();
}

bool CNetSerie::ElegirProveedor(const SProveedorRed* proveedor, const char* direccion, void* parametro)
{
    if (!proveedor || proveedor->m_nId != m_aProveedores[0].m_nId)
        return false;
    return ElegirProveedorPorIndice(0, direccion, parametro);
}

// Ends the session and closes the port before anything else, even when the index is then refused.
// Here parametro is not an address but a position in the list of ports, so null means the first
// port.
bool CNetSerie::ElegirProveedorPorIndice(int indice, const char* direccion, void* parametro)
{
    SoltarProveedor();
    if (indice != 0)
        return false;
    m_sTelefono.clear();
    // "555-1234" becomes "5551234"; other characters are skipped and at most 40 are kept.
    if (direccion) {
        // A telephone number: digits and the dialling marks, nothing a command could be made of.
        for (const char* c = direccion; *c && m_sTelefono.size() < 40; ++c)
            if ((*c >= '0' && *c <= '9') || *c == '*' || *c == '#' || *c == ',' || *c == 'W' || *c == 'P')
                m_sTelefono += *c;
    }
    // A given descriptor serves one choice only; the next one looks for real ports again.
    if (m_nDescriptorPrueba >= 0) {
        const bool ok = m_Puerto.Adoptar(m_nDescriptorPrueba);
        m_nDescriptorPrueba = -1;
        return ok;
    }
    const std::vector<std::string> puertos = PuertosSerie();
    const size_t i = static_cast<size_t>(reinterpret_cast<uintptr_t>(parametro));
    return i < puertos.size() && m_Puerto.Abrir(puertos[i].c_str());
}

// The session closes first because its farewell frame needs the port still open.
void CNetSerie::SoltarProveedor()
{
    CerrarSesion();
    m_Puerto.Cerrar();
}

// ---- the line ----

void CNetSerie::LineaPerdida()
{
    // Several paths can report the same loss; the flag lets only the first one queue a message,
    // until CerrarSesion clears it.
    if (m_bPerdida)
        return;
    m_bPerdida = true;
    // Only a paired machine is told. The host sees player 2 leave, the guest sees the session
    // lost; the message stays in the queue after the port closes, so Recibir can still deliver it.
    if (m_bPar)
        Encolar(m_nRol == 1 ? kMensajeJugadorSale : kMensajeSesionPerdida, m_nRol == 1 ? kIdInvitado : kIdHost);
    m_bPar = false;
    m_Puerto.Cerrar();
}

void CNetSerie::Encolar(int32_t tipo, uint32_t remitente, const uint8_t* datos, uint32_t bytes)
{
    m_aRecibidos.emplace_back(tipo, remitente, datos, bytes);
}

void CNetSerie::EnviarTrama(uint8_t tipo, const void* datos, uint32_t bytes)
{
    const std::vector<uint8_t> t = TramaSerie(tipo, datos, bytes);
    if (m_aSalida.size() + t.size() > kMaxPorEnviar) {
        LineaPerdida();  // the other end takes nothing: the line is as good as gone
        return;
    }
    m_aSalida.insert(m_aSalida.end(), t.begin(), t.end());
    EscribirPendiente();  // only writes: a frame handler sending an answer must not read under itself
}

// The port may take part of the bytes: those are removed and the rest is tried again. Zero means
// it takes no more for now, and the remainder waits for the next call.
void CNetSerie::EscribirPendiente()
{
    while (m_Puerto.Abierto() && !m_aSalida.empty()) {
        const long n = m_Puerto.Escribir(m_aSalida.data(), m_aSalida.size());
        if (n < 0) {
            LineaPerdida();
            return;
        }
        if (n == 0)
            break;
        m_aSalida.erase(m_aSalida.begin(), m_aSalida.begin() + n);
    }
}

// Frames that do not suit the role or state are ignored, as are unknown types. The payload points
// into m_aEntrada while ConsumirTramasSerie is walking it, so nothing done here may change that
// buffer.
void CNetSerie::TomarTrama(uint8_t tipo, const uint8_t* datos, uint32_t bytes)
{
    switch (tipo) {
    case kTramaSeriePregunta:
        if (m_nRol == 1)
            ResponderSesion();
        break;
    case kTramaSerieUnion:
        // A repeated join while paired is dropped, so the game hears of the guest once.
        if (m_nRol == 1 && !m_bPar) {
            m_bPar = true;
            m_sOtro = Texto(datos, bytes);
            ResponderSesion();
            SJugadorRed j;
            std::strncpy(j.m_szNombre, m_sOtro.c_str(), sizeof j.m_szNombre - 1);
            // The name travels as the message's data; Recibir later moves it to m_Ultimo.
            Encolar(kMensajeJugadorEntra, kIdInvitado, reinterpret_cast<const uint8_t*>(j.m_szNombre),
                    static_cast<uint32_t>(std::strlen(j.m_szNombre)));
        }
        break;
    case kTramaSerieSesion: {
        // The session's name, then after a zero the host player's.
        SSesionRed s;
        const std::string nombre = Texto(datos, bytes);
        std::strncpy(s.m_szNombre, nombre.c_str(), sizeof s.m_szNombre - 1);
        // One line has one host, so the list holds one entry. Its no longer being empty is what
        // ends the waits in EnumerarSesiones and UnirseSesion.
        m_aSesiones.assign(1, s);
        // For "Sala", a zero and "Ana", bytes is 8 and tras is 5, leaving 3 bytes for the player.
        // Without the zero tras goes past the end and the name stays empty.
        const uint32_t tras = static_cast<uint32_t>(nombre.size()) + 1;
        m_sOtro = bytes > tras ? Texto(datos + tras, bytes - tras) : std::string();
        break;
    }
    case kTramaSerieDatos:
        // The sender is worked out from the role, since the frame does not carry it.
        if (m_bPar)
            Encolar(kMensajeDatos, m_nRol == 1 ? kIdInvitado : kIdHost, datos, bytes);
        break;
    case kTramaSerieSalida:
        if (m_bPar) {
            Encolar(m_nRol == 1 ? kMensajeJugadorSale : kMensajeSesionPerdida, m_nRol == 1 ? kIdInvitado : kIdHost);
            // Role and port stay as they are, so a host can take another guest.
            m_bPar = false;
        }
        break;
    default: break;
    }
}

void CNetSerie::ResponderSesion()
{
    std::string respuesta = m_sSesion;
    respuesta += '\0';
    respuesta += m_sPropio;
    EnviarTrama(kTramaSerieSesion, respuesta.data(), static_cast<uint32_t>(respuesta.size()));
}

void CNetSerie::ConsumirEntrada()
{
    ConsumirTramasSerie(m_aEntrada, [this](uint8_t tipo, const uint8_t* d, uint32_t n) { TomarTrama(tipo, d, n); });
}

// Gives one complete, non-empty line and removes it. "OK\r\n" gives "OK"; the leftover "\n" then
// reads as an empty line and is skipped. A line without its end stays for the next bytes.
bool CNetSerie::LineaModem(std::string& linea)
{
    // Lines the modem sends end in CR or LF; a line longer than the room is cut there.
    for (;;) {
        const size_t fin = m_sLineaModem.find_first_of("\r\n");
        if (fin == std::string::npos) {
            if (m_sLineaModem.size() >= kMaxLineaModem) {
                linea = m_sLineaModem.substr(0, kMaxLineaModem);
                m_sLineaModem.clear();
                return true;
            }
            return false;
        }
        linea = m_sLineaModem.substr(0, fin);
        m_sLineaModem.erase(0, fin + 1);
        if (!linea.empty())
            return true;
    }
}

// The pump behind every poll: writes what is pending, reads what has come, then cuts it into
// frames.
void CNetSerie::Bombear()
{
    if (!m_Puerto.Abierto())
        return;
    EscribirPendiente();
    // Writing may have found the line lost and closed the port.
    if (!m_Puerto.Abierto())
        return;
    uint8_t buf[4096];
    // At most 256 reads of 4096 bytes, 1 MiB, so a busy line cannot hold the caller here.
    for (int vuelta = 0; vuelta < 256; ++vuelta) {
        const long n = m_Puerto.Leer(buf, sizeof buf);
        if (n < 0) {
            LineaPerdida();
            return;
        }
        if (n == 0)
            break;
        if (m_bModem && m_nModem != 2) {
            // Before the call is up the modem speaks lines; after CONNECT every byte is a frame's.
            m_sLineaModem.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
            std::string linea;
            // Stops as soon as CONNECT sets state 2, because the rest of the text already belongs
            // to frames.
            while (m_nModem == 1 && LineaModem(linea)) {
                if (linea.rfind("CONNECT", 0) == 0) {
                    m_nModem = 2;
                    m_aEntrada.insert(m_aEntrada.end(), m_sLineaModem.begin(), m_sLineaModem.end());
                    m_sLineaModem.clear();
                }
            }
            // With no call awaited nobody takes lines out, so the text is dropped once it passes
            // 4096 characters.
            if (m_sLineaModem.size() > kMaxLineaModem * 16)
                m_sLineaModem.clear();
            continue;
        }
        if (m_aEntrada.size() + static_cast<size_t>(n) > kMaxCargaSerie * 2 + 64) {
            LineaPerdida();  // more than a frame can hold without a frame in it
            return;
        }
        m_aEntrada.insert(m_aEntrada.end(), buf, buf + n);
    }
    // Has to come before ConsumirEntrada, which would drop the text as noise: read as a length,
    // "NO C" is 0x43204F4E, far above the limit.
    if (m_bModem && m_nModem == 2 && m_bPar) {
        // NO CARRIER comes as plain text once the call drops; a frame never begins with it.
        static const char kSinPortadora[] = "NO CARRIER";
        const auto it = std::search(m_aEntrada.begin(), m_aEntrada.end(), kSinPortadora,
                                    kSinPortadora + sizeof kSinPortadora - 1);
        if (it != m_aEntrada.end() && m_aEntrada.size() < 64) {
            LineaPerdida();
            return;
        }
    }
    ConsumirEntrada();
}

// False means the port is closed, yet messages queued earlier may still be waiting.
bool CNetSerie::Sondear(int32_t)
{
    Bombear();
    return m_Puerto.Abierto();
}

// ---- the modem's commands ----

int CNetSerie::OrdenModem(const char* orden, std::initializer_list<const char*> respuestas, uint32_t plazo)
{
    if (orden) {
        const std::string o = std::string(orden) + "\r";
        m_aSalida.insert(m_aSalida.end(), o.begin(), o.end());
    }
    const uint32_t inicio = Ahora();
    for (;;) {
        if (!m_Puerto.Abierto())
            return -1;
        // Written and read here, outside the frames.
        while (!m_aSalida.empty()) {
            // Writes to the port directly, so a failure here returns -1 without going through
            // LineaPerdida.
            const long n = m_Puerto.Escribir(m_aSalida.data(), m_aSalida.size());
            if (n < 0)
                return -1;
            if (n == 0)
                break;
            m_aSalida.erase(m_aSalida.begin(), m_aSalida.begin() + n);
        }
        uint8_t buf[512];
        const long n = m_Puerto.Leer(buf, sizeof buf);
        if (n < 0)
            return -1;
        if (n > 0)
            m_sLineaModem.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
        std::string linea;
        while (LineaModem(linea)) {
            int i = 0;
            for (const char* r : respuestas) {
                // Only the start has to match, so "CONNECT 9600" counts as CONNECT. Lines that
                // match nothing, such as the modem's echo of the command, are passed over.
                if (linea.rfind(r, 0) == 0) {
                    if (std::strcmp(r, "CONNECT") == 0) {
                        // What follows the CONNECT line is the other machine's first frames.
                        m_aEntrada.insert(m_aEntrada.end(), m_sLineaModem.begin(), m_sLineaModem.end());
                        m_sLineaModem.clear();
                    }
                    return i;
                }
                ++i;
            }
        }
        // Checked after reading, so even a limit of zero gets one look at the line.
        if (Ahora() - inicio >= plazo)
            return -1;
        if (n == 0)
            Pausa(5);
    }
}

// For a host, true means ready to answer, not yet connected; for a guest it means the call is up.
bool CNetSerie::ConectarModem()
{
    // Lets a guest list sessions and then join over the same call, without dialling twice.
    if (m_nModem == 2)
        return true;
    // An old answer left here could pass for the reply to ATZ.
    m_sLineaModem.clear();
    if (OrdenModem("ATZ", {"OK"}, m_nPlazoOrden) != 0)
        return false;
    if (m_nRol == 1) {
        if (OrdenModem("ATS0=1", {"OK"}, m_nPlazoOrden) != 0)
            return false;
        m_nModem = 1;  // answers the next call; CONNECT comes while the session is polled
        return true;
    }
    if (m_sTelefono.empty())
        return false;
    // Only index 0, CONNECT, is success. The others are listed so that a refused call ends at once
    // instead of using up m_nPlazoLlamada.
    const int r = OrdenModem(("ATDT" + m_sTelefono).c_str(),
                             {"CONNECT", "NO CARRIER", "BUSY", "NO DIALTONE", "NO ANSWER", "ERROR"}, m_nPlazoLlamada);
    if (r != 0)
        return false;
    m_nModem = 2;
    return true;
}

// ---- the session ----

bool CNetSerie::CrearSesion(const char* nombre, void* jugador, void*)
{
    // Must precede the new role, because closing resets role, queues and the lost flag.
    CerrarSesion();
    if (!m_Puerto.Abierto())
        return false;
    // Set before ConectarModem, which answers or dials according to the role; undone if the modem
    // fails.
    m_nRol = 1;
    const char* propio = static_cast<const char*>(jugador);
    m_sPropio = propio ? std::string(propio, strnlen(propio, 255)) : std::string();
    m_sSesion = Texto(reinterpret_cast<const uint8_t*>(nombre ? nombre : ""), nombre ? static_cast<uint32_t>(std::strlen(nombre)) : 0);
    if (m_bModem && !ConectarModem()) {
        m_nRol = 0;
        return false;
    }
    return true;
}

// A serial session has no identifier, so the bytes are zero and the result only tells whether a
// session exists.
bool CNetSerie::GetGuidSesion(uint8_t guid[16])
{
    std::memset(guid, 0, 16);
    return m_nRol != 0;
}

// Blocks until a host answers, the port closes or m_nPlazoUnion passes. A host gets false, having
// no one to ask.
bool CNetSerie::EnumerarSesiones()
{
    m_aSesiones.clear();
    if (!m_Puerto.Abierto() || m_nRol == 1)
        return false;
    if (m_bModem && !ConectarModem())
        return false;
    EnviarTrama(kTramaSeriePregunta, nullptr, 0);
    const uint32_t inicio = Ahora();
    while (m_aSesiones.empty() && m_Puerto.Abierto() && Ahora() - inicio < m_nPlazoUnion) {
        Bombear();
        if (m_aSesiones.empty())
            Pausa(5);
    }
    return !m_aSesiones.empty();
}

bool CNetSerie::UnirseSesion(const SSesionRed* sesion, const char* jugador)
{
    if (!sesion || !m_Puerto.Abierto() || m_nRol == 1)
        return false;
    if (m_bModem && !ConectarModem())
        return false;
    m_sPropio = Texto(reinterpret_cast<const uint8_t*>(jugador ? jugador : ""), jugador ? static_cast<uint32_t>(std::strlen(jugador)) : 0);
    // Emptied so that only a fresh session frame, the host's answer to the join, ends the wait
    // below.
    m_aSesiones.clear();
    EnviarTrama(kTramaSerieUnion, m_sPropio.data(), static_cast<uint32_t>(m_sPropio.size()));
    const uint32_t inicio = Ahora();
    while (m_aSesiones.empty() && m_Puerto.Abierto() && Ahora() - inicio < m_nPlazoUnion) {
        Bombear();
        if (m_aSesiones.empty())
            Pausa(5);
    }
    if (m_aSesiones.empty() || std::strncmp(m_aSesiones[0].m_szNombre, sesion->m_szNombre, 256) != 0)
        return false;
    // Role and pairing are set only after the answer; until then data frames are ignored.
    m_nRol = 2;
    m_bPar = true;
    m_sSesion = m_aSesiones[0].m_szNombre;
    return true;
}

bool CNetSerie::UnirseSesionPorIndice(int indice, const char* jugador)
{
    if (indice != 0 || !EnumerarSesiones())
        return false;
    // A copy, because UnirseSesion clears m_aSesiones while it still needs the name.
    const SSesionRed s = m_aSesiones[0];
    return UnirseSesion(&s, jugador);
}

// Leaves the port open, so another session can start on the same line. The result tells whether
// there was one to close.
bool CNetSerie::CerrarSesion()
{
    const bool habia = m_nRol != 0;
    // The farewell is sent before the state is reset, since the reset empties the output buffer.
    if (m_bPar && m_Puerto.Abierto()) {
        EnviarTrama(kTramaSerieSalida, nullptr, 0);
        Bombear();
    }
    m_nRol = 0;
    m_bPar = false;
    m_bPerdida = false;
    m_nModem = 0;
    m_aRecibidos.clear();
    m_aEntrada.clear();
    m_aSalida.clear();
    m_sLineaModem.clear();
    return habia;
}

// Rebuilt on each call, so entries held from an earlier call do not last. A host alone gives one
// entry, a pair gives two with the host first, and a guest whose pairing ended gives none.
const std::vector<SJugadorRed>& CNetSerie::GetJugadores()
{
    m_aJugadores.clear();
    if (m_nRol == 0)
        return m_aJugadores;
    SJugadorRed host, otro;
    host.m_nId = kIdHost;
    otro.m_nId = kIdInvitado;
    std::strncpy((m_nRol == 1 ? host : otro).m_szNombre, m_sPropio.c_str(), 255);
    std::strncpy((m_nRol == 1 ? otro : host).m_szNombre, m_sOtro.c_str(), 255);
    if (m_nRol == 1 || m_bPar)
        m_aJugadores.push_back(host);
    if (m_bPar)
        m_aJugadores.push_back(otro);
    return m_aJugadores;
}

// The buffer needs at least 256 bytes, as the last one is always written. An unknown id gives an
// empty string.
char* CNetSerie::GetNombreJugador(char* salida, uint32_t id)
{
    salida[0] = 0;
    for (const SJugadorRed& j : GetJugadores())
        if (j.m_nId == id)
            std::strncpy(salida, j.m_szNombre, 255);
    salida[255] = 0;
    return salida;
}

bool CNetSerie::Expulsar(uint32_t id)
{
    if (m_nRol != 1 || !m_bPar || id != kIdInvitado)
        return false;
    EnviarTrama(kTramaSerieSalida, nullptr, 0);
    m_bPar = false;
    // Queued locally too, so the host's game handles it like a guest leaving by itself.
    Encolar(kMensajeJugadorSale, kIdInvitado);
    return true;
}

bool CNetSerie::HayMensajes()
{
    Bombear();
    return !m_aRecibidos.empty();
}

bool CNetSerie::Enviar(uint32_t destino, const void* datos, uint32_t bytes, uint32_t)
{
    const uint32_t otro = m_nRol == 1 ? kIdInvitado : kIdHost;
    // Destination 0 or the other machine's id is accepted, one's own id is not. The size limit
    // matches the reader, which takes a longer length for noise.
    if (!m_bPar || (destino != 0 && destino != otro) || bytes > kMaxCargaSerie || (bytes && !datos))
        return false;
    EnviarTrama(kTramaSerieDatos, datos, bytes);
    // True means the frame was accepted for sending, not that it arrived.
    return m_Puerto.Abierto();
}

uint32_t CNetSerie::TamanoSiguiente()
{
    Bombear();
    return m_aRecibidos.empty() ? 0 : static_cast<uint32_t>(m_aRecibidos.front().m_aDatos.size());
}

int32_t CNetSerie::Recibir(uint32_t& remitente, void* buffer, uint32_t& bytes)
{
    // Reads the line only when the queue is empty, so waiting messages come out first.
    if (m_aRecibidos.empty())
        Bombear();
    if (m_aRecibidos.empty())
        return kMensajeNinguno;
    SMensajeRecibidoRed& r = m_aRecibidos.front();
    const uint32_t n = static_cast<uint32_t>(r.m_aDatos.size());
    // A short buffer loses nothing: for 50 bytes with room for 10, bytes becomes 50, the message
    // stays queued and the caller can ask again.
    if (r.m_nTipo == kMensajeDatos && bytes < n) {
        bytes = n;
        return kMensajeNinguno;
    }
    remitente = r.m_nRemitente;
    m_Ultimo = SJugadorRed{};
    m_Ultimo.m_nId = r.m_nRemitente;
    if (r.m_nTipo == kMensajeDatos) {
        if (n)
            std::memcpy(buffer, r.m_aDatos.data(), n);
        bytes = n;
    } else {
        // Session messages put their text in m_Ultimo and report 0 bytes, leaving the buffer
        // alone.
        const size_t c = r.m_aDatos.size() < 255 ? r.m_aDatos.size() : 255;
        if (c)
            std::memcpy(m_Ultimo.m_szNombre, r.m_aDatos.data(), c);
        bytes = 0;
    }
    // The type is copied first because r refers to the entry about to be removed.
    const int32_t tipo = r.m_nTipo;
    m_aRecibidos.pop_front();
    return tipo;
}
