// The network session of play between machines (local network, modem, serial cable): the
// connection over the engine's CNet, the session's players, and the match messages packed into
// numbered, compressed batches.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/lienzo/net.h"

// A player of the session.
struct CEntradaJugadorRed {
    uint32_t m_nId = 0;
    char m_szNombre[256] = {};
};

// A connection provider the network object offers.
struct SProveedorSesionRed {
    uint32_t m_nId = 0;
    char m_szNombre[256] = {};
};

// One batch of messages: a 28-byte header (count, bytes used by the entries, read position,
// capacity, sequence low and high words, the sender's tick), then the entries, each
// {length + 8, offset of its data from byte 28} and the message's bytes. Little-endian words.
class CLoteRed {
public:
    static constexpr uint32_t kCabecera = 28;
    static constexpr uint32_t kReserva = 32;        // a buffer's size less its capacity
    static constexpr uint32_t kPrimerBuffer = 4096;
    static constexpr uint32_t kEntrada = 8;
    static constexpr uint32_t kRelleno = 3;         // filler bytes after the entries on the wire

    CLoteRed() = default;
    ~CLoteRed() { Liberar(); }
    CLoteRed(const CLoteRed&) = delete;
    CLoteRed& operator=(const CLoteRed&) = delete;

    // Appends one message, making or growing the buffer as needed.
    void Anadir(const void* datos, uint32_t bytes);
    // Count, bytes used and read position back to 0; the buffer stays.
    void Vaciar();
    // Lets the buffer go (freed when the batch owns it).
    void Liberar();
    // Writes the sequence number and the tick into the header and clears the filler.
    void Sellar(uint64_t secuencia, uint32_t tick);

    uint32_t Cuenta() const { return m_pBuffer ? Palabra(0) : 0; }
    uint32_t Usados() const { return m_pBuffer ? Palabra(4) : 0; }
    uint32_t Posicion() const { return m_pBuffer ? Palabra(8) : 0; }
    uint32_t Capacidad() const { return m_pBuffer ? Palabra(12) : 0; }
    uint64_t Secuencia() const { return m_pBuffer ? (uint64_t(Palabra(20)) << 32) | Palabra(16) : 0; }
    uint32_t TickCabecera() const { return m_pBuffer ? Palabra(24) : 0; }
    uint32_t TamanoBuffer() const { return m_nTamano; }
    // The bytes that travel uncompressed: header, entries and filler.
    const uint8_t* Datos() const { return m_pBuffer; }
    uint32_t BytesEnvio() const { return Usados() + kCabecera + kRelleno; }

    // Reading a received batch held in `datos` (not owned): false, with nothing taken, when the
    // bytes are not a whole batch (a count, a length or an offset that does not fit).
    bool Tomar(uint8_t* datos, uint32_t bytes);
    // The next message of a taken batch, or null when none is left (the batch is then let go).
    const uint8_t* Siguiente();

    // The message last taken, its length, and the tick of the batch being read.
    const uint8_t* m_pActual = nullptr;
    uint32_t m_nBytesActual = 0;
    int32_t m_nTick = -1;

    // Checks a batch's shape: the count of entries fits the bytes used, each entry is at least 8
    // bytes and points just past itself, and the entries end where the bytes used do.
    static bool Valido(const uint8_t* datos, uint32_t bytes);

private:
    uint32_t Palabra(uint32_t pos) const;
    void PonerPalabra(uint32_t pos, uint32_t valor);
    void Crecer(uint32_t bytes);

    uint8_t* m_pBuffer = nullptr;
    uint32_t m_nTamano = 0;
    bool m_bPropio = false;
};

// The play steps' clock in milliseconds and their pause of a millisecond, or a test's own
// (`reloj`, `pausa`) where it gives them.
uint32_t MilisegundosRed(uint32_t (*reloj)() = nullptr);
void PausaRed(void (*pausa)() = nullptr);

// The session. Three kinds: the client and the server of a networked match, and the one
// multiplayer session of the set-up screens.
class CSesionRed {
public:
    // Largest message the session takes from the network object, and largest batch expanded:
    // a larger one is dropped (and its sender expelled by the server).
    static constexpr uint32_t kMaxMensaje = 8u << 20;
    static constexpr uint32_t kMaxLote = 8u << 20;
    // The connection's waits (for the named session, for the players, for the start message).
    static constexpr uint32_t kEsperaMaxMs = 30000;
    // Results of Recibir.
    enum { kNada = 0, kMensaje = 1, kEntra = 2, kSale = 3, kFin = 5 };

    CSesionRed(CNet* red, bool proveedorElegido, bool compartido);
    virtual ~CSesionRed();
    CSesionRed(const CSesionRed&) = delete;
    CSesionRed& operator=(const CSesionRed&) = delete;

    virtual void Cerrar();
    virtual bool Conectar(void* ventana, uint32_t proveedor, const char* jugador, const char* sesion,
                          int jugadores, const char* direccion) = 0;
    virtual int Arrancar() = 0;

    bool Abrir(void* ventana);
    bool ElegirConexion(uint32_t proveedor, const char* direccion, int parametro);
    bool CrearSesion(const char* jugador, const char* sesion, bool marca);
    bool UnirseSesion(const char* jugador, const char* sesion);
    void CerrarSesion();
    bool ListarJugadores();

    bool Enviar(const void* datos, uint32_t bytes);
    bool EnviarSinSecuencia(const void* datos, uint32_t bytes);
    bool EnviarA(uint32_t jugador, const void* datos, uint32_t bytes);
    bool EnviarASinSecuencia(uint32_t jugador, const void* datos, uint32_t bytes);
    bool VaciarLote();
    int Recibir();
    const uint8_t* SiguienteMensaje();
    // Length of the message SiguienteMensaje gave last.
    uint32_t BytesMensaje() const;

    const CEntradaJugadorRed* BuscarJugador(uint32_t id) const;
    int IndiceJugador(uint32_t id) const;
    void PonerRitmo(int n);
    const char* GetNombreSesion() const { return m_szNombreSesion; }

    CNet* GetRed() const { return m_pRed; }
    const std::vector<SProveedorSesionRed>& Proveedores() const { return m_aProveedores; }
    // The players: the session's copy in batch mode, else the network object's.
    std::vector<CEntradaJugadorRed> Jugadores() const;
    uint32_t IdServidor() const;
    uint32_t IdPropio() const { return m_nIdPropio; }
    uint32_t UltimoRemitente() const { return m_nUltimoRemitente; }
    bool ProveedorElegido() const { return m_bProveedorElegido; }
    // The provider in use (1 TCP/IP, 4 serial cable, 7 modem), 0 when none is chosen.
    uint32_t ProveedorEnUso() const;
    // Leaves the provider in use, if any, and clears the provider-chosen flag.
    void SoltarProveedor();
    // The current message and the tick of the batch being read (the simulator reads them).
    const uint8_t* MensajeActual() const { return m_Recibido.m_pActual; }
    int32_t TickLote() const { return m_Recibido.m_nTick; }
    // The simulator's tick that the next flush stamps on its batches.
    void PonerTick(uint32_t tick) { m_nTickSimulador = tick; }
    // The clock of the waits (milliseconds) and the pause between two polls of a wait.
    void PonerReloj(uint32_t (*reloj)(), void (*pausa)()) { m_pReloj = reloj; m_pPausa = pausa; }

    // Batch mode, server id and pace values, which the simulator reads directly.
    bool m_bModoLote = false;
    uint32_t m_nIdServidor = 0;
    int32_t m_nLimiteRetraso = 4;
    int32_t m_nPeriodoEstado = 2;
    int32_t m_nPeriodoObjetos = 2;
    int32_t m_nPeriodoEntrada = 2;
    int32_t m_nMuestrasEntrada = 1;
    bool m_bCompresion = true;

protected:
    void Reiniciar();
    void Liberar();
    // The player list with its batches and numbers, the common batch and the receive buffer.
    void SoltarListas();
    void CopiarNombres(const char* jugador, const char* sesion);
    // The names copied; on a shared link the session is the link's own: its id is taken, and true.
    bool NombresEnEnlaceCompartido(const char* jugador, const char* sesion);
    // Polls the network object until it lists `jugadores` players; false when the wait ends
    // (time limit, or the object is no longer ready).
    bool EsperarJugadores(int jugadores);
    // Refreshes the session list until one named exactly as the target is listed; false when
    // the wait ends.
    const SSesionRed* EsperarSesion();
    // The session of the network object's last listing named exactly as the one sought.
    const SSesionRed* SesionListada() const;
    bool Unirse(const SSesionRed& s);
    uint32_t Ahora() const;
    void Pausa() const;

    CNet* m_pRed = nullptr;
    bool m_bProveedorElegido = false;
    bool m_bCompartido = false;
    char m_szJugador[256] = {};
    char m_szNombreSesion[64] = {};
    char m_szSesionDestino[64] = {};
    uint32_t m_nIdPropio = 0;

private:
    bool EnviarLote(CLoteRed& lote, uint32_t destino, uint32_t modo);
    // One raw message from the network object into the receive buffer: its kind (0 none).
    int TomarDeRed(uint32_t& remitente, uint32_t& bytes);
    // Expands (or copies) a data message into the spare batch buffer and checks it.
    bool Decodificar(uint32_t bytes);
    void Expulsar(uint32_t id);
    void GuardarLote(uint32_t remitente);

    std::vector<uint8_t> m_aRecepcion;
    uint32_t m_nBytesRecepcion = 0;
    std::vector<SProveedorSesionRed> m_aProveedores;
    uint32_t m_nUltimoRemitente = 0;
    std::vector<CEntradaJugadorRed> m_aJugadores;
    std::vector<CLoteRed*> m_aLotes;
    CLoteRed m_Comun;
    CLoteRed m_Recibido;
    // The batch being read lives in m_aLote[m_nLote]; the other buffer takes the next one, so a
    // batch kept by a poll is never overwritten by one dropped after it.
    std::vector<uint8_t> m_aLote[2];
    int m_nLote = 0;
    uint32_t m_nBytesLote[2] = {};
    // A decoded batch, or a session notice, held back for the next poll because a batch from
    // another sender was already kept by this one.
    bool m_bLotePendiente = false;
    uint32_t m_nRemitentePendiente = 0;
    int m_nAvisoPendiente = 0;
    uint64_t m_nSecuencia = 1;
    std::vector<uint64_t> m_aUltimaSecuencia;
    bool m_bSinSecuencia = false;
    std::vector<uint8_t> m_aComprimido;
    uint32_t m_nTickSimulador = 0;
    uint32_t (*m_pReloj)() = nullptr;
    void (*m_pPausa)() = nullptr;
};

class CSesionRedCliente : public CSesionRed {
public:
    // Given a network object the caller already connected, the session shares it and neither
    // creates nor joins; given none it opens its own and connects it.
    explicit CSesionRedCliente(CNet* red) : CSesionRed(red, red != nullptr, red != nullptr) {}
    bool Conectar(void* ventana, uint32_t proveedor, const char* jugador, const char* sesion, int jugadores,
                  const char* direccion) override;
    // The number the server's start message gives this machine; 0 when none came in time.
    int Arrancar() override;
};

class CSesionRedServidor : public CSesionRed {
public:
    explicit CSesionRedServidor(CNet* red) : CSesionRed(red, red != nullptr, red != nullptr) {}
    bool Conectar(void* ventana, uint32_t proveedor, const char* jugador, const char* sesion, int jugadores,
                  const char* direccion) override;
    int Arrancar() override;
};

class CSesionRedMulti : public CSesionRed {
public:
    CSesionRedMulti() : CSesionRed(nullptr, false, false) {}
    bool Conectar(void* ventana, uint32_t proveedor, const char* jugador, const char* sesion, int jugadores,
                  const char* direccion) override;
    int Arrancar() override { return 0; }
};

// The one multiplayer session of the set-up screens.
CSesionRedMulti& SesionRedMulti();

// The start message's first word has this in its low 7 bits.
inline constexpr uint32_t kMensajeArranqueRed = 10;
