// CNet, the engine's network interface that the network providers implement, and CNXNetFileWrite, one message over it.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/lienzo/flujo.h"

// A connection provider offered by a network provider.
struct SProveedorRed {
    int32_t m_nId = 0;
    char m_szNombre[264] = {};
};

// A session found by enumeration.
struct SSesionRed {
    uint8_t m_aGuid[16] = {};
    char m_szNombre[256] = {};
};

// A player of the session; also the record of the last sender.
struct SJugadorRed {
    uint32_t m_nId = 0;
    char m_szNombre[256] = {};
};

// Kinds of received messages.
enum ETipoMensajeRed : int32_t {
    kMensajeNinguno = 0,
    kMensajeDatos = 1,
    kMensajeJugadorEntra = 2,
    kMensajeJugadorSale = 3,
    kMensajeSesionPerdida = 5,  // the host or the link is gone
};

// A message a provider has received and keeps until Recibir takes it: its kind (ETipoMensajeRed),
// its sender's id and its bytes (a data message's payload, an arriving player's name).
struct SMensajeRecibidoRed {
    SMensajeRecibidoRed(int32_t tipo, uint32_t remitente, const uint8_t* datos, uint32_t bytes)
        : m_nTipo(tipo), m_nRemitente(remitente), m_aDatos(datos, datos + bytes)
    {
    }
    int32_t m_nTipo = 0;
    uint32_t m_nRemitente = 0;
    std::vector<uint8_t> m_aDatos;
};

class CNet {
public:
    virtual ~CNet() = default;
    virtual bool Inicializar(void* ventana) = 0;
    virtual void Finalizar() = 0;
    virtual const std::vector<SProveedorRed>& GetProveedores() = 0;
    virtual const char* GetNombreProveedor() = 0;
    virtual bool ElegirProveedor(const SProveedorRed* proveedor, const char* direccion, void* reservado) = 0;
    virtual bool ElegirProveedorPorIndice(int indice, const char* direccion, void* reservado) = 0;
    virtual void SoltarProveedor() = 0;
    virtual bool HayProveedor() = 0;
    virtual bool ConsultaProveedor() = 0;
    virtual const std::vector<SJugadorRed>& GetListaAuxiliar() = 0;
    virtual const std::vector<SSesionRed>& GetSesiones() = 0;
    virtual const char* GetNombreSesion() = 0;
    virtual bool CrearSesion(const char* nombre, void* reservado1, void* reservado2) = 0;
    virtual bool GetGuidSesion(uint8_t guid[16]) = 0;
    virtual bool UnirseSesion(const SSesionRed* sesion, const char* jugador) = 0;
    virtual bool UnirseSesionPorIndice(int indice, const char* jugador) = 0;
    virtual bool CerrarSesion() = 0;
    virtual bool EnumerarSesiones() = 0;
    // The queries a provider may answer about a session, a player, a message or a send: none by
    // default.
    virtual bool ConsultaSesion(void*) { return false; }
    virtual const std::vector<SJugadorRed>& GetJugadores() = 0;
    virtual const char* GetNombrePropio() = 0;
    virtual char* GetNombreJugador(char* salida, uint32_t id) = 0;
    virtual uint32_t GetIdPropio() = 0;
    virtual bool ConsultaJugador(void*) { return false; }
    // The player's address and port as the provider's own log lines name it ("a.b.c.d:port"),
    // written into `texto`; false (nothing written) when the provider knows none for it.
    virtual bool TextoDireccionJugador(uint32_t, char*, size_t) { return false; }
    virtual bool Expulsar(uint32_t id) = 0;
    // Expulsar, Enviar and Recibir given their player by address (none: nothing done).
    virtual bool ExpulsarPorRef(const uint32_t* id) { return id && Expulsar(*id); }
    virtual bool EsHost(void* argumento) = 0;
    virtual const SJugadorRed& GetUltimoRemitente() = 0;
    virtual uint32_t GetIdServidor() = 0;
    virtual bool ConsultaMensaje(void*, void*) { return false; }
    virtual bool ConsultaEnvio(void*) { return false; }
    virtual bool HayMensajes() = 0;
    virtual bool Enviar(uint32_t destino, const void* datos, uint32_t bytes, uint32_t flags) = 0;
    virtual bool EnviarPorRef(const uint32_t* destino, const void* datos, uint32_t bytes, uint32_t flags)
    {
        return destino && Enviar(*destino, datos, bytes, flags);
    }
    virtual uint32_t TamanoSiguiente() = 0;
    // Takes the oldest message: its kind, or 0 when there is none or when
    // `bytes` (in: the buffer's size) is too small, which then holds the size needed.
    virtual int32_t Recibir(uint32_t& remitente, void* buffer, uint32_t& bytes) = 0;
    // The same.
    virtual int32_t RecibirMensaje(uint32_t& remitente, void* buffer, uint32_t& bytes)
    {
        return Recibir(remitente, buffer, bytes);
    }
    // Lets the object move pending traffic; true while it is ready.
    virtual bool Sondear(int32_t) { return HayProveedor(); }
    // The id of the provider in use (1 TCP/IP, 4 serial cable, 7 modem), 0 when none.
    virtual uint32_t GetProveedorActivo() { return 0; }
};

// One message over a CNet. Opened for writing, it collects the bytes written
// and hands them to the provider as one data message at each Flush. Opened for
// reading, it takes the provider's oldest message whole and reads its bytes;
// it knows the message's kind, its sender and the bytes left.
class CNXNetFileWrite : public CNXInputStream, public CNXOutputStream {
public:
    // Largest message taken for reading; a larger one is left with the provider.
    static constexpr uint32_t kMaxMensaje = 64u << 20;

    CNXNetFileWrite() = default;
    ~CNXNetFileWrite() override = default;

    // Opens on a provider. For writing, `id` is the destination. For reading,
    // the oldest message is taken now; MessageReadyRead tells whether one was.
    bool Open(CNet* red, uint32_t id, bool lectura);
    void Close();
    // Forgets the bytes written so far (writing).
    void Clear();
    // Sends the bytes written since the last flush as one message; false when
    // the provider refused it. Nothing written sends nothing.
    bool Flush();

    bool MessageReadyRead() const { return m_bMensaje; }
    int32_t GetTipo() const { return m_nTipo; }
    uint32_t GetRemitente() const { return m_nRemitente; }
    int32_t BytesRestantes() const { return static_cast<int32_t>(m_aBytes.size()) - m_nPos; }
    // Count of bytes sent (writing) or taken (reading) since opening.
    uint32_t GetContador() const { return m_nContador; }

    bool IsOpen() const override { return m_pRed != nullptr; }
    int32_t GetPosition() const override { return m_nPos; }
    int32_t GetSize() const override { return static_cast<int32_t>(m_aBytes.size()); }
    bool Seek(int32_t posicion) override;

protected:
    int LeerBytes(void* destino, int bytes) override;
    int EscribirBytes(const void* origen, int bytes) override;

private:
    CNet* m_pRed = nullptr;
    bool m_bLectura = false;
    uint32_t m_nDestino = 0;
    std::vector<uint8_t> m_aBytes;
    int32_t m_nPos = 0;
    bool m_bMensaje = false;
    int32_t m_nTipo = 0;
    uint32_t m_nRemitente = 0;
    uint32_t m_nContador = 0;
};
