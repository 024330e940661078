/*
 * Carries the program's messages between the machines of a game over a CNet object. Connecting
 * opens the link, waits for the players and freezes their list; from then on the session is in
 * batch mode, with one queue for everybody and one per player, tied to the list by index. Sends
 * then only queue, and VaciarLote stamps, optionally compresses and transmits. Recibir validates
 * what arrives, keeps one batch and reports it, and SiguienteMensaje walks its messages until none
 * is left. Before the list is taken, messages travel raw, one at a time.
 */
#include "online/netplay/sesionred.h"

#include <cstring>
#include <new>

#include "platform/lienzo/compresion.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/reloj.h"

namespace {

uint32_t LeerPalabra(const uint8_t* p)
{
    // Built byte by byte, lowest first, so the result depends neither on the processor's byte
    // order nor on alignment: 01 02 00 00 reads as 513.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void EscribirPalabra(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

// A text copied into a field, cut to the field less its terminator.
void CopiarCampo(char* destino, size_t tamano, const char* origen)
{
    if (!origen)
        origen = "";
    // Room for the terminator is set aside first, so `tamano` must be at least 1. A 4-byte field
    // given "abcdef" ends up holding "abc".
    const size_t n = strnlen(origen, tamano - 1);
    std::memcpy(destino, origen, n);
    // Clearing the whole tail both terminates the text and leaves no bytes of a longer, earlier
    // name in the field.
    std::memset(destino + n, 0, tamano - n);
}

// Only ever grows the vector, so its size is a high-water mark and not the length of the message
// inside; that length is kept apart, as in m_nBytesLote. Growing may move the storage, which
// invalidates pointers into it.
template <class T>
void Crecer(std::vector<T>& v, size_t n)
{
    if (v.size() >= n)
        return;
    try {
        v.resize(n);
    } catch (const std::bad_alloc&) {
        CGFXException::SinMemoria();
    }
}

}  // namespace

// ---- CLoteRed --------------------------------------------------------------

uint32_t CLoteRed::Palabra(uint32_t pos) const
{
    return LeerPalabra(m_pBuffer + pos);
}

void CLoteRed::PonerPalabra(uint32_t pos, uint32_t valor)
{
    EscribirPalabra(m_pBuffer + pos, valor);
}

// Moves the batch to a larger block of its own with room for one more entry of `bytes`. A buffer
// borrowed through Tomar is copied as well, since it cannot be extended in place. Pointers to
// earlier messages do not survive the move.
void CLoteRed::Crecer(uint32_t bytes)
{
    const uint32_t cuenta = Cuenta(), usados = Usados();
    // Grows by at least kPrimerBuffer, so that small messages do not reallocate one by one. The
    // sums are made in 64 bits so that a large `bytes` cannot wrap round to a small size.
    uint64_t tamano = m_pBuffer ? uint64_t(Capacidad()) + (bytes > kPrimerBuffer ? bytes : kPrimerBuffer) : kPrimerBuffer;
    const uint64_t necesario = uint64_t(kReserva) + usados + bytes + kEntrada;
    if (tamano < necesario)
        tamano = necesario;
    uint8_t* nuevo = new (std::nothrow) uint8_t[tamano]();
    if (!nuevo)
        CGFXException::SinMemoria();
    if (m_pBuffer)
        std::memcpy(nuevo, m_pBuffer, kCabecera + usados);
    // The old block goes only after its contents are copied. Liberar clears the size and ownership
    // fields, so they are set again below.
    Liberar();
    m_pBuffer = nuevo;
    m_nTamano = static_cast<uint32_t>(tamano);
    m_bPropio = true;
    PonerPalabra(0, cuenta);
    PonerPalabra(4, usados);
    PonerPalabra(8, 0);
    // The capacity leaves out the reserved bytes, so Anadir can compare it directly with the bytes
    // used by entries.
    PonerPalabra(12, m_nTamano - kReserva);
}

// Appends one entry: its total length, the offset of its payload counted from the end of the batch
// header, then the payload. With no entries yet, 5 bytes of data give a length of kEntrada + 5 and
// an offset of kEntrada, and the next entry starts at kEntrada + 5. `datos` may be null only when
// `bytes` is 0.
void CLoteRed::Anadir(const void* datos, uint32_t bytes)
{
    // A borrowed buffer is not written past its entries even if it has room: Crecer first makes an
    // own copy.
    if (!m_pBuffer || !m_bPropio || Capacidad() < uint64_t(Usados()) + bytes + kEntrada)
        Crecer(bytes);
    const uint32_t usados = Usados();
    uint8_t* e = m_pBuffer + kCabecera + usados;
    EscribirPalabra(e, bytes + kEntrada);
    EscribirPalabra(e + 4, usados + kEntrada);
    if (bytes)
        std::memcpy(e + kEntrada, datos, bytes);
    PonerPalabra(0, Cuenta() + 1);
    PonerPalabra(4, usados + bytes + kEntrada);
}

// Forgets the entries but keeps the block, so the next batch is filled without allocating again.
void CLoteRed::Vaciar()
{
    if (!m_pBuffer)
        return;
    PonerPalabra(0, 0);
    PonerPalabra(4, 0);
    PonerPalabra(8, 0);
}

void CLoteRed::Liberar()
{
    // A block taken through Tomar belongs to its caller and is only forgotten here.
    if (m_bPropio)
        delete[] m_pBuffer;
    m_pBuffer = nullptr;
    m_nTamano = 0;
    m_bPropio = false;
    m_pActual = nullptr;
    m_nBytesActual = 0;
}

// Completes the header just before sending; the batch must already have a buffer. A sequence of 0
// marks a batch that the receiver delivers without comparing it with earlier ones.
void CLoteRed::Sellar(uint64_t secuencia, uint32_t tick)
{
    PonerPalabra(8, 0);
    PonerPalabra(16, static_cast<uint32_t>(secuencia));
    PonerPalabra(20, static_cast<uint32_t>(secuencia >> 32));
    PonerPalabra(24, tick);
    // These bytes count in the length sent, and Valido demands room for them after the entries.
    std::memset(m_pBuffer + kCabecera + Usados(), 0, kRelleno);
}

// Checks the structure of a received batch so that Siguiente can follow its lengths and offsets
// with no checks of its own. Entries must be contiguous and fill the used bytes exactly. Payloads
// of 5 and 3 bytes need lengths kEntrada + 5 and kEntrada + 3, the second offset at 2 * kEntrada +
// 5, and 2 * kEntrada + 8 bytes used.
bool CLoteRed::Valido(const uint8_t* datos, uint32_t bytes)
{
    if (!datos || bytes < kCabecera + kRelleno)
        return false;
    const uint32_t cuenta = LeerPalabra(datos), usados = LeerPalabra(datos + 4);
    // The check above keeps this subtraction from wrapping. Bounding the count by the smallest
    // possible entry also bounds the loop below.
    if (usados > bytes - kCabecera - kRelleno || cuenta > usados / kEntrada)
        return false;
    uint32_t pos = 0;
    for (uint32_t i = 0; i < cuenta; ++i) {
        if (usados - pos < kEntrada)
            return false;
        const uint32_t largo = LeerPalabra(datos + kCabecera + pos);
        const uint32_t desplazamiento = LeerPalabra(datos + kCabecera + pos + 4);
        // `largo` is compared with what remains rather than added to `pos`, so a huge value cannot
        // overflow. A length of at least kEntrada makes each step advance.
        if (largo < kEntrada || largo > usados - pos || desplazamiento != pos + kEntrada)
            return false;
        pos += largo;
    }
    return pos == usados;
}

// Reads the batch in place, without copying: `datos` must stay alive and unmoved while it is read,
// and its header is modified on the way. When the bytes are not valid it returns false and the
// batch held before stays.
bool CLoteRed::Tomar(uint8_t* datos, uint32_t bytes)
{
    if (!Valido(datos, bytes))
        return false;
    Liberar();
    m_pBuffer = datos;
    m_nTamano = bytes;
    PonerPalabra(8, 0);  // the read position starts at the first entry, whatever was sent
    return true;
}

// Hands out the next payload as a pointer into the buffer and consumes its entry by lowering the
// count and advancing the read position in the header. The call after the last message releases
// the buffer and returns null, so a payload has to be used or copied before asking again.
const uint8_t* CLoteRed::Siguiente()
{
    if (!m_pBuffer || Cuenta() == 0) {
        Liberar();
        return nullptr;
    }
    m_nTick = static_cast<int32_t>(TickCabecera());
    const uint32_t pos = Posicion();
    const uint8_t* e = m_pBuffer + kCabecera + pos;
    const uint32_t largo = LeerPalabra(e);
    m_pActual = m_pBuffer + kCabecera + LeerPalabra(e + 4);
    m_nBytesActual = largo - kEntrada;
    PonerPalabra(0, Cuenta() - 1);
    PonerPalabra(8, pos + largo);
    return m_pActual;
}

// ---- CSesionRed ------------------------------------------------------------

CSesionRed::CSesionRed(CNet* red, bool proveedorElegido, bool compartido)
    : m_pRed(red), m_bProveedorElegido(proveedorElegido), m_bCompartido(compartido)
{
    Reiniciar();
}

CSesionRed::~CSesionRed()
{
    // An object the session opened itself goes with it, even when its owner never closed it.
    if (!m_bCompartido && m_pRed) {
        // Only an object that is not shared is torn down: provider first, then the object's own
        // shutdown, then its destruction. A shared one is left running for its other users.
        if (m_bProveedorElegido)
            m_pRed->SoltarProveedor();
        m_pRed->Finalizar();
        CGFXMainWindow::DestruirNet(m_pRed);
        m_pRed = nullptr;
    }
    Liberar();
}

void CSesionRed::Reiniciar()
{
    // EnviarLote increments before use, so the first numbered batch carries 2; 0 stays reserved
    // for batches without a sequence.
    m_nSecuencia = 1;
    m_nUltimoRemitente = 0;
    m_nBytesRecepcion = 0;
    m_bModoLote = false;
    m_bSinSecuencia = false;
    CopiarCampo(m_szNombreSesion, sizeof m_szNombreSesion, "Simulador2");
    m_bLotePendiente = false;
    m_nAvisoPendiente = 0;
}

void CSesionRed::SoltarListas()
{
    for (CLoteRed* l : m_aLotes)
        delete l;
    m_aLotes.clear();
    m_aJugadores.clear();
    m_aUltimaSecuencia.clear();
    m_Comun.Liberar();
    // Swapping with an empty vector gives the memory back, which clear() would not do.
    std::vector<uint8_t>().swap(m_aRecepcion);
}

void CSesionRed::Liberar()
{
    SoltarListas();
    // The received batch points into m_aLote, so it lets go before those buffers are freed.
    m_Recibido.Liberar();
    std::vector<uint8_t>().swap(m_aLote[0]);
    std::vector<uint8_t>().swap(m_aLote[1]);
    std::vector<uint8_t>().swap(m_aComprimido);
}

uint32_t MilisegundosRed(uint32_t (*reloj)())
{
    // A clock given by the caller replaces the system's; null selects GetTickCount. PausaRed
    // follows the same rule for the wait between polls.
    return reloj ? reloj() : GetTickCount();
}

void PausaRed(void (*pausa)())
{
    if (pausa)
        pausa();
    else
        Sleep(1);
}

uint32_t CSesionRed::Ahora() const
{
    return MilisegundosRed(m_pReloj);
}

void CSesionRed::Pausa() const
{
    PausaRed(m_pPausa);
}

void CSesionRed::CopiarNombres(const char* jugador, const char* sesion)
{
    CopiarCampo(m_szJugador, sizeof m_szJugador, jugador);
    CopiarCampo(m_szSesionDestino, sizeof m_szSesionDestino, sesion);
    CopiarCampo(m_szNombreSesion, sizeof m_szNombreSesion, sesion);
}

// On a shared link the session already exists, so there is nothing to create or join: the names
// and this machine's id are recorded and true tells the caller to stop there. False means the
// caller still has to do the network step.
bool CSesionRed::NombresEnEnlaceCompartido(const char* jugador, const char* sesion)
{
    CopiarNombres(jugador, sesion);
    if (!m_bCompartido)
        return false;
    m_nIdPropio = m_pRed->GetIdPropio();
    return true;
}

bool CSesionRed::Abrir(void* ventana)
{
    // A session built over an existing object is open already; its provider list is not filled
    // here.
    if (m_pRed)
        return true;
    Reiniciar();
    CNet* red = CGFXMainWindow::CrearNet();
    if (!red)
        return false;
    if (!red->Inicializar(ventana)) {
        CGFXMainWindow::DestruirNet(red);
        return false;
    }
    m_pRed = red;
    // The copy keeps the object's order, because ElegirConexion passes a position in this list as
    // the provider's index.
    m_aProveedores.clear();
    for (const SProveedorRed& p : red->GetProveedores()) {
        SProveedorSesionRed e;
        e.m_nId = static_cast<uint32_t>(p.m_nId);
        CopiarCampo(e.m_szNombre, sizeof e.m_szNombre, p.m_szNombre);
        m_aProveedores.push_back(e);
    }
    return true;
}

bool CSesionRed::ElegirConexion(uint32_t proveedor, const char* direccion, int parametro)
{
    // Without an object the answer is just the recorded choice. A provider already chosen is kept,
    // whatever `proveedor` asks for.
    if (!m_pRed)
        return m_bProveedorElegido;
    if (m_bProveedorElegido)
        return true;
    SoltarListas();
    Reiniciar();
    for (size_t i = 0; i < m_aProveedores.size(); ++i) {
        if (m_aProveedores[i].m_nId != proveedor)
            continue;
        // The provider gets a writable copy of the address, cut to 255 characters; a null address
        // is passed on as null and not as an empty text.
        char copia[256];
        CopiarCampo(copia, sizeof copia, direccion);
        // The parameter is the modem or port index of a serial provider.
        m_bProveedorElegido = m_pRed->ElegirProveedorPorIndice(static_cast<int>(i), direccion ? copia : nullptr,
                                                               reinterpret_cast<void*>(intptr_t(parametro)));
        break;
    }
    return m_bProveedorElegido;
}

uint32_t CSesionRed::ProveedorEnUso() const
{
    return m_pRed && m_bProveedorElegido ? m_pRed->GetProveedorActivo() : 0;
}

void CSesionRed::SoltarProveedor()
{
    if (m_pRed && m_bProveedorElegido && !m_bCompartido) {
        // The session is closed before the provider that carries it is released. On a shared link
        // only the flag below changes.
        if (m_bModoLote)
            CerrarSesion();
        m_pRed->SoltarProveedor();
    }
    m_bProveedorElegido = false;
}

bool CSesionRed::CrearSesion(const char* jugador, const char* sesion, bool marca)
{
    if (!m_pRed)
        return false;
    if (NombresEnEnlaceCompartido(jugador, sesion))
        return true;
    if (!m_pRed->CrearSesion(m_szSesionDestino, m_szJugador, reinterpret_cast<void*>(intptr_t(marca ? 1 : 0))))
        return false;
    m_nIdPropio = m_pRed->GetIdPropio();
    return true;
}

bool CSesionRed::Unirse(const SSesionRed& s)
{
    // The object works on a copy, so the listed entry cannot be altered through the call.
    SSesionRed copia = s;
    const bool unido = m_pRed->UnirseSesion(&copia, m_szJugador);
    if (unido)
        m_nIdPropio = m_pRed->GetIdPropio();
    return unido;
}

bool CSesionRed::UnirseSesion(const char* jugador, const char* sesion)
{
    if (!m_pRed)
        return false;
    if (NombresEnEnlaceCompartido(jugador, sesion))
        return true;
    // Looks once and fails if the session is not listed yet; EsperarSesion is the variant that
    // keeps looking.
    m_pRed->EnumerarSesiones();
    const SSesionRed* s = SesionListada();
    return s && Unirse(*s);
}

const SSesionRed* CSesionRed::SesionListada() const
{
    for (const SSesionRed& s : m_pRed->GetSesiones())
        if (std::strncmp(s.m_szNombre, m_szSesionDestino, sizeof s.m_szNombre) == 0)
            return &s;
    return nullptr;
}

void CSesionRed::CerrarSesion()
{
    if (m_pRed && !m_bCompartido)
        m_pRed->CerrarSesion();
    m_aJugadores.clear();
    m_bModoLote = false;
}

// Freezes the player list and enters batch mode. m_aJugadores, m_aLotes and m_aUltimaSecuencia
// share one index from here on, so an entry cannot be added to or removed from one of them alone.
bool CSesionRed::ListarJugadores()
{
    if (!m_pRed)
        return false;
    for (const SJugadorRed& j : m_pRed->GetJugadores()) {
        CEntradaJugadorRed e;
        e.m_nId = j.m_nId;
        CopiarCampo(e.m_szNombre, sizeof e.m_szNombre, j.m_szNombre);
        m_aJugadores.push_back(e);
    }
    m_bModoLote = true;
    m_nIdServidor = m_pRed->GetIdServidor();
    for (CLoteRed* l : m_aLotes)
        delete l;
    m_aLotes.clear();
    for (size_t i = 0; i < m_aJugadores.size(); ++i)
        m_aLotes.push_back(new CLoteRed);
    // Zero is below every sequence number sent, so each player's first numbered batch is accepted.
    m_aUltimaSecuencia.assign(m_aJugadores.size(), 0);
    return true;
}

std::vector<CEntradaJugadorRed> CSesionRed::Jugadores() const
{
    // In batch mode the answer is the frozen list, the one the queues are indexed by; before that
    // it is read afresh from the object on each call.
    if (m_bModoLote || !m_pRed)
        return m_aJugadores;
    std::vector<CEntradaJugadorRed> v;
    for (const SJugadorRed& j : m_pRed->GetJugadores()) {
        CEntradaJugadorRed e;
        e.m_nId = j.m_nId;
        CopiarCampo(e.m_szNombre, sizeof e.m_szNombre, j.m_szNombre);
        v.push_back(e);
    }
    return v;
}

uint32_t CSesionRed::IdServidor() const
{
    if (m_bModoLote || !m_pRed)
        return m_nIdServidor;
    return m_pRed->GetIdServidor();
}

const CEntradaJugadorRed* CSesionRed::BuscarJugador(uint32_t id) const
{
    const int i = IndiceJugador(id);
    return i < 0 ? nullptr : &m_aJugadores[static_cast<size_t>(i)];
}

int CSesionRed::IndiceJugador(uint32_t id) const
{
    for (size_t i = 0; i < m_aJugadores.size(); ++i)
        if (m_aJugadores[i].m_nId == id)
            return static_cast<int>(i);
    return -1;
}

// Derives the pacing from one number: n = 5 gives a delay limit of 10, state and object periods of
// 5, and 2 input samples because the division drops the half. The input period stays at 2.
void CSesionRed::PonerRitmo(int n)
{
    m_nLimiteRetraso = 2 * n;
    m_nPeriodoEstado = n;
    m_nPeriodoObjetos = n;
    m_nPeriodoEntrada = 2;
    m_nMuestrasEntrada = n / 2;
}

// ---- sending ---------------------------------------------------------------

bool CSesionRed::Enviar(const void* datos, uint32_t bytes)
{
    // A null pointer is accepted for an empty message only.
    if (!m_pRed || (bytes && !datos))
        return false;
    // Outside batch mode the message leaves at once. In batch mode true means only that it was
    // queued: nothing travels until VaciarLote.
    if (!m_bModoLote)
        return m_pRed->Enviar(0, datos, bytes, 2);
    if (uint64_t(m_Comun.Usados()) + bytes + CLoteRed::kEntrada > kMaxLote - CLoteRed::kCabecera - CLoteRed::kRelleno)
        return false;  // a batch no receiver would take
    m_Comun.Anadir(datos, bytes);
    return true;
}

bool CSesionRed::EnviarSinSecuencia(const void* datos, uint32_t bytes)
{
    // The mark covers the whole next flush and not just this message: every batch sent by that
    // VaciarLote carries sequence 0.
    m_bSinSecuencia = true;
    return Enviar(datos, bytes);
}

bool CSesionRed::EnviarA(uint32_t jugador, const void* datos, uint32_t bytes)
{
    if (!m_pRed || (bytes && !datos))
        return false;
    if (!m_bModoLote)
        return m_pRed->Enviar(jugador, datos, bytes, 0);
    // Private queues exist only for the players of the frozen list, so any other id is refused.
    const int i = IndiceJugador(jugador);
    if (i < 0)
        return false;
    CLoteRed& l = *m_aLotes[static_cast<size_t>(i)];
    if (uint64_t(l.Usados()) + bytes + CLoteRed::kEntrada > kMaxLote - CLoteRed::kCabecera - CLoteRed::kRelleno)
        return false;
    l.Anadir(datos, bytes);
    return true;
}

bool CSesionRed::EnviarASinSecuencia(uint32_t jugador, const void* datos, uint32_t bytes)
{
    m_bSinSecuencia = true;
    return EnviarA(jugador, datos, bytes);
}

// Stamps one batch and sends it, and empties it whatever the outcome: messages that fail to go out
// are not tried again with the next batch.
bool CSesionRed::EnviarLote(CLoteRed& lote, uint32_t destino, uint32_t modo)
{
    uint64_t secuencia = 0;
    // The counter is shared by the common and the private batches, so one receiver sees gaps in
    // the numbers. That does no harm, since it only asks for a number higher than the last.
    if (!m_bSinSecuencia)
        secuencia = ++m_nSecuencia;
    lote.Sellar(secuencia, m_nTickSimulador);
    const uint32_t bytes = lote.BytesEnvio();
    bool enviado;
    if (m_bCompresion) {
        // The bound the receiving side allows for, or the compressor's own when larger.
        uint32_t cota = bytes + bytes / 1000 + 12;
        if (GFXCompressBound(bytes) > cota)
            cota = GFXCompressBound(bytes);
        Crecer(m_aComprimido, size_t(cota) + 4);
        uint32_t salida = cota;
        if (GFXCompress2(m_aComprimido.data() + 4, salida, lote.Datos(), bytes, 9) != kGFXComprimidoOk) {
            lote.Vaciar();
            return false;
        }
        // The plain length goes ahead of the compressed data; Decodificar needs it to size its
        // buffer and to check the result.
        EscribirPalabra(m_aComprimido.data(), bytes);
        enviado = m_pRed->Enviar(destino, m_aComprimido.data(), salida + 4, modo);
    } else {
        enviado = m_pRed->Enviar(destino, lote.Datos(), bytes, modo);
    }
    lote.Vaciar();
    return enviado;
}

bool CSesionRed::VaciarLote()
{
    bool enviado = true, algo = false;
    if (m_pRed && m_bModoLote) {
        // The common batch leaves before the private ones, whatever order their messages were
        // queued in.
        if (m_Comun.Cuenta() > 0) {
            enviado = EnviarLote(m_Comun, 0, 2);
            algo = true;
        }
        for (size_t i = 0; i < m_aJugadores.size() && i < m_aLotes.size(); ++i)
            if (m_aLotes[i]->Cuenta() > 0) {
                enviado = EnviarLote(*m_aLotes[i], m_aJugadores[i].m_nId, 0);
                algo = true;
            }
    }
    if (algo)
        m_pRed->Sondear(0);  // the object moves what was queued now, not at the next poll
    // Cleared only after the last batch, since EnviarLote reads it for each of them.
    m_bSinSecuencia = false;
    return enviado;
}

// ---- receiving -------------------------------------------------------------

int CSesionRed::TomarDeRed(uint32_t& remitente, uint32_t& bytes)
{
    // Session notices carry no bytes: what waits is asked of the object, then its length.
    if (!m_pRed->HayMensajes())
        return 0;
    // Returns 0 when nothing waits, -1 when the message could not be taken, -2 for data over the
    // cap, and otherwise the message type with its sender and length.
    const uint32_t siguiente = m_pRed->TamanoSiguiente();
    // At least one byte is kept so that there is a real buffer to pass even for an empty notice.
    if (siguiente <= kMaxMensaje)
        Crecer(m_aRecepcion, siguiente ? siguiente : 1);
    std::vector<uint8_t> grande;
    std::vector<uint8_t>& destino = siguiente <= kMaxMensaje ? m_aRecepcion : grande;
    if (siguiente > kMaxMensaje)
        Crecer(grande, siguiente);  // the provider already holds it; taken only to be thrown away
    bytes = static_cast<uint32_t>(destino.size());
    const int tipo = m_pRed->Recibir(remitente, destino.data(), bytes);
    if (tipo == 0)
        return -1;  // the provider kept it: the poll ends
    // Changes even when the message is later rejected, which is why Recibir puts back the sender
    // of a kept batch.
    m_nUltimoRemitente = remitente;
    if (siguiente > kMaxMensaje || bytes > kMaxMensaje) {
        bytes = 0;
        return tipo == kMensajeDatos ? -2 : tipo;
    }
    m_nBytesRecepcion = bytes;
    return tipo;
}

// Unpacks into the buffer not being read, so a bad batch never damages the current one. With
// m_nLote at 0 the work happens in buffer 1, and GuardarLote then makes 1 the current one.
bool CSesionRed::Decodificar(uint32_t bytes)
{
    const int otro = 1 - m_nLote;
    std::vector<uint8_t>& destino = m_aLote[otro];
    const uint8_t* origen = m_aRecepcion.data();
    uint32_t largo;
    if (m_bCompresion) {
        if (bytes < 4)
            return false;
        largo = LeerPalabra(origen);
        // The announced length comes from the network, so it is bounded before any memory is
        // reserved for it.
        if (largo < CLoteRed::kCabecera + CLoteRed::kRelleno || largo > kMaxLote)
            return false;
        Crecer(destino, largo);
        uint32_t salida = largo;
        if (GFXUncompress(destino.data(), salida, origen + 4, bytes - 4) != kGFXComprimidoOk || salida != largo)
            return false;
    } else {
        largo = bytes;
        if (largo < CLoteRed::kCabecera + CLoteRed::kRelleno || largo > kMaxLote)
            return false;
        Crecer(destino, largo);
        std::memcpy(destino.data(), origen, largo);
    }
    if (!CLoteRed::Valido(destino.data(), largo))
        return false;
    m_nBytesLote[otro] = largo;
    return true;
}

void CSesionRed::Expulsar(uint32_t id)
{
    // Only the server puts players out, and never itself; on any other machine the call does
    // nothing and the message is merely dropped.
    if (m_pRed && m_nIdServidor == m_nIdPropio && id != m_nIdPropio)
        m_pRed->Expulsar(id);
}

void CSesionRed::GuardarLote(uint32_t remitente)
{
    m_nLote = 1 - m_nLote;
    m_Recibido.Tomar(m_aLote[m_nLote].data(), m_nBytesLote[m_nLote]);
    m_nUltimoRemitente = remitente;
}

// Polls until there is something to report. Among numbered batches of one sender only the newest
// is kept: if 5, 6 and 7 wait together, the caller reads just 7. Batches without a sequence are
// delivered one by one, and raw messages likewise.
int CSesionRed::Recibir()
{
    if (!m_pRed)
        return kNada;
    // Messages still unread are offered again before the network is touched, so a new batch cannot
    // replace them.
    if (m_bModoLote && m_Recibido.Cuenta() > 0)
        return kMensaje;
    int resultado = kNada;
    bool guardado = false;  // a batch was kept by this poll
    uint32_t remitenteGuardado = 0;
    // The limit on rounds makes the poll end even if messages arrive as fast as they are taken.
    for (int vuelta = 0; vuelta < 4096; ++vuelta) {
        uint32_t remitente = 0, bytes = 0;
        int tipo;
        bool decodificado = false;
        // What the previous poll put aside comes first. A batch put aside sits decoded in the
        // spare buffer, which the next network read could overwrite.
        if (m_bLotePendiente) {
            m_bLotePendiente = false;
            tipo = kMensajeDatos;
            remitente = m_nRemitentePendiente;
            decodificado = true;
        } else if (m_nAvisoPendiente) {
            tipo = m_nAvisoPendiente;
            remitente = m_nRemitentePendiente;
            m_nAvisoPendiente = 0;
        } else {
            tipo = TomarDeRed(remitente, bytes);
            if (tipo == 0 || tipo == -1)
                break;
        }
        if (tipo == -2) {  // a message over the cap
            if (m_bModoLote)
                Expulsar(remitente);
            continue;
        }
        if (tipo == kMensajeDatos && !m_bModoLote)
            return kMensaje;  // a raw message is delivered at once: the next one waits for the next poll
        if (tipo == kMensajeDatos) {
            if (IndiceJugador(remitente) < 0) {
                Expulsar(remitente);
                if (!guardado)
                    resultado = kNada;
                continue;
            }
            if (!decodificado && !Decodificar(bytes)) {
                Expulsar(remitente);
                if (!guardado)
                    resultado = kNada;
                continue;
            }
            const std::vector<uint8_t>& lote = m_aLote[1 - m_nLote];
            // The same two words Sellar writes, the low half at 16 and the high half at 20.
            const uint64_t secuencia = uint64_t(LeerPalabra(lote.data() + 20)) << 32 | LeerPalabra(lote.data() + 16);
            if (guardado && (secuencia == 0 || remitente != remitenteGuardado)) {
                // Another sender's batch, or an event batch, never replaces the one kept: it waits.
                m_bLotePendiente = true;
                m_nRemitentePendiente = remitente;
                // The messages about to be read belong to the kept batch, so its sender has to be
                // the one UltimoRemitente gives.
                m_nUltimoRemitente = remitenteGuardado;
                return kMensaje;
            }
            if (secuencia == 0) {
                GuardarLote(remitente);
                return kMensaje;
            }
            uint64_t& ultima = m_aUltimaSecuencia[static_cast<size_t>(IndiceJugador(remitente))];
            // Strictly greater, so repeated and late batches are dropped: after 7, another 7 or a
            // 6 is ignored, while 9 is accepted despite the gap.
            if (secuencia > ultima) {
                ultima = secuencia;
                GuardarLote(remitente);
                guardado = true;
                remitenteGuardado = remitente;
                resultado = kMensaje;
            } else if (!guardado) {
                resultado = kNada;
            }
            continue;
        }
        // A session notice.
        if (m_bModoLote) {
            // A player who enters after the list was frozen has no queue and no sequence entry, so
            // the server puts him out.
            if (tipo == kMensajeJugadorEntra && IndiceJugador(remitente) < 0) {
                Expulsar(remitente);
                if (!guardado)
                    resultado = kNada;
                continue;
            }
            // The server leaving ends the session for the others just as losing it does.
            const bool fin = tipo == kMensajeSesionPerdida || (tipo == kMensajeJugadorSale && remitente == m_nIdServidor);
            if (guardado) {
                if (fin) {
                    // The end is held back so that the kept batch can still be read; the poll
                    // after that reports it.
                    m_nAvisoPendiente = tipo;
                    m_nRemitentePendiente = remitente;
                    m_nUltimoRemitente = remitenteGuardado;
                    return kMensaje;
                }
                continue;
            }
            if (fin) {
                m_Recibido.Liberar();
                // From here the player list and the server's id are asked of the object again.
                m_bModoLote = false;
                return kFin;
            }
        } else if (tipo == kMensajeSesionPerdida) {
            return kFin;
        }
        resultado = tipo;
    }
    return resultado;
}

const uint8_t* CSesionRed::SiguienteMensaje()
{
    // A raw message is not consumed: each call returns the same one until the next Recibir, so a
    // loop over this method must stop by itself.
    if (!m_bModoLote)
        return m_nBytesRecepcion ? m_aRecepcion.data() : nullptr;
    return m_Recibido.Siguiente();
}

uint32_t CSesionRed::BytesMensaje() const
{
    return m_bModoLote ? m_Recibido.m_nBytesActual : m_nBytesRecepcion;
}

// ---- connecting ------------------------------------------------------------

bool CSesionRed::EsperarJugadores(int jugadores)
{
    const uint32_t inicio = Ahora();
    for (;;) {
        if (!m_pRed->Sondear(0))
            return false;
        if (static_cast<int>(m_pRed->GetJugadores().size()) >= jugadores)
            return true;
        // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 is 32
        // ms.
        if (Ahora() - inicio >= kEsperaMaxMs)
            return false;
        Pausa();
    }
}

const SSesionRed* CSesionRed::EsperarSesion()
{
    const uint32_t inicio = Ahora();
    for (;;) {
        // Listed again on each round, so a host that starts later than this machine is still
        // found.
        m_pRed->EnumerarSesiones();
        if (const SSesionRed* s = SesionListada())
            return s;
        if (Ahora() - inicio >= kEsperaMaxMs)
            return nullptr;
        Pausa();
    }
}

// Leaves the session as before Abrir. An object of its own is shut down from the session inwards
// to the provider and the object; a shared one is only forgotten.
void CSesionRed::Cerrar()
{
    if (!m_bCompartido && m_pRed) {
        if (m_bModoLote)
            CerrarSesion();
        if (m_bProveedorElegido) {
            m_pRed->SoltarProveedor();
            m_bProveedorElegido = false;
        }
        m_pRed->Finalizar();
        CGFXMainWindow::DestruirNet(m_pRed);
    }
    m_pRed = nullptr;
    Liberar();
    m_aProveedores.clear();
    Reiniciar();
}

bool CSesionRedCliente::Conectar(void* ventana, uint32_t proveedor, const char* jugador, const char* sesion,
                                 int jugadores, const char* direccion)
{
    // A failed step returns without undoing the earlier ones; what was opened stays until Cerrar
    // or the destructor.
    if (!Abrir(ventana) || !ElegirConexion(proveedor, direccion, 0))
        return false;
    if (!NombresEnEnlaceCompartido(jugador, sesion)) {
        const SSesionRed* s = EsperarSesion();
        if (!s)
            return false;
        Unirse(*s);  // its outcome does not stop the connection: the player wait tells
    }
    if (!EsperarJugadores(jugadores))
        return false;
    return ListarJugadores();
}

// Waits for the number the server gives this machine, from 2 to 255, and returns 0 if the session
// ends or the time runs out. Other messages met on the way are consumed and lost, but those behind
// the start message in its batch stay for the next Recibir.
int CSesionRedCliente::Arrancar()
{
    const uint32_t inicio = Ahora();
    for (;;) {
        const int r = Recibir();
        if (r == kFin)
            return 0;
        if (r == kMensaje) {
            // Only the server numbers the machines: a start message relayed from another player
            // of the session, or one giving a number no machine has, is not this machine's.
            const bool delServidor = UltimoRemitente() == IdServidor();
            while (const uint8_t* m = SiguienteMensaje()) {
                // Eight bytes hold the type and the number; only the low seven bits of the type
                // are compared.
                if (delServidor && BytesMensaje() >= 8 && (LeerPalabra(m) & 0x7F) == kMensajeArranqueRed) {
                    const uint32_t numero = LeerPalabra(m + 4);
                    if (numero >= 2 && numero <= 255)
                        return static_cast<int>(numero);
                }
                if (!m_bModoLote)
                    break;
            }
        }
        if (Ahora() - inicio >= kEsperaMaxMs)
            return 0;
        Pausa();
    }
}

bool CSesionRedServidor::Conectar(void* ventana, uint32_t proveedor, const char* jugador, const char* sesion,
                                  int jugadores, const char* direccion)
{
    if (!Abrir(ventana) || !ElegirConexion(proveedor, direccion, 0))
        return false;
    m_bProveedorElegido = true;
    CopiarNombres(jugador, sesion);
    if (!m_bCompartido && !m_pRed->CrearSesion(m_szSesionDestino, m_szJugador, nullptr))
        return false;
    m_nIdPropio = m_pRed->GetIdPropio();
    if (!m_bCompartido && !EsperarJugadores(jugadores))
        return false;
    return ListarJugadores();
}

int CSesionRedServidor::Arrancar()
{
    // Numbers follow the list's order with the server skipped: for a list of server, A, B, A gets
    // 2 and B gets 3. CSesionRedPartido counts the same way, so the two must change together.
    uint32_t numero = 2;
    for (const CEntradaJugadorRed& j : Jugadores()) {
        if (j.m_nId == IdServidor())
            continue;
        uint8_t m[8];
        EscribirPalabra(m, kMensajeArranqueRed);
        EscribirPalabra(m + 4, numero++);
        // Each player needs a different number, hence the private queues. Without a sequence the
        // start message cannot be replaced by a newer batch before it is read.
        EnviarASinSecuencia(j.m_nId, m, sizeof m);
    }
    VaciarLote();
    // The server is machine 1 and does not wait for any answer.
    return 1;
}

// This machine always creates the session itself, then waits until `jugadores` players are in
// before freezing the list.
bool CSesionRedMulti::Conectar(void* ventana, uint32_t proveedor, const char* jugador, const char* sesion,
                               int jugadores, const char* direccion)
{
    if (!Abrir(ventana) || !ElegirConexion(proveedor, direccion, 0))
        return false;
    CopiarNombres(jugador, sesion);
    if (!m_pRed->CrearSesion(m_szSesionDestino, m_szJugador, nullptr))
        return false;
    m_nIdPropio = m_pRed->GetIdPropio();
    if (!EsperarJugadores(jugadores))
        return false;
    return ListarJugadores();
}

CSesionRedMulti& SesionRedMulti()
{
    // Built on the first call and shared by all callers; its destructor runs at program exit and
    // closes a link still open.
    static CSesionRedMulti sesion;
    return sesion;
}
