// The serial cable and modem connections of play between machines: a session of two machines
// over one serial line, in frames {u32 length, u16 check of the length, type, payload, u32 CRC-32}. The modem first speaks
// its commands (ATZ, ATS0=1 to answer, ATDT to dial) and frames begin at CONNECT.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/lienzo/net.h"
#include "platform/win/puertoserie.h"

// Frame types.
enum : uint8_t {
    kTramaSerieUnion = 1,     // a machine joins: its name
    kTramaSerieSesion = 2,    // the host's answer: the session's name, a zero, the host player's name
    kTramaSerieDatos = 3,     // a message
    kTramaSerieSalida = 4,    // the machine leaves
    kTramaSeriePregunta = 5,  // which session is there?
};

// Largest message a frame carries (the largest batch of the network session); a longer length is
// taken for noise on the line.
inline constexpr uint32_t kMaxCargaSerie = 8u << 20;
inline constexpr size_t kCabeceraSerie = 6;
// The length's own check: the low half of the CRC-32 of its four bytes, so that noise taken for a
// length seldom makes the reader wait for bytes that never come.
uint16_t ComprobacionLargoSerie(const uint8_t* largo);
inline constexpr size_t kColaSerie = 4;

// A frame as it travels.
std::vector<uint8_t> TramaSerie(uint8_t tipo, const void* datos, uint32_t bytes);

// Takes whole frames from the start of `entrada`: each good frame goes to `tomar`; bytes that do not
// begin a good frame (a length out of range, a CRC that does not match) are dropped one at a time
// until one does. What is left is less than a whole frame.
template <class F>
void ConsumirTramasSerie(std::vector<uint8_t>& entrada, F&& tomar);

class CNetSerie : public CNet {
public:
    static constexpr uint32_t kIdHost = 1;
    static constexpr uint32_t kIdInvitado = 2;
    static constexpr size_t kMaxLineaModem = 256;
    static constexpr size_t kMaxPorEnviar = 64u << 20;

    // A serial cable (false) or a modem (true).
    explicit CNetSerie(bool modem);
    ~CNetSerie() override;

    // The line is this descriptor rather than a device found (tests: one end of a pseudo-terminal).
    void UsarDescriptor(int descriptor) { m_nDescriptorPrueba = descriptor; }
    // The waits' clock and pause (milliseconds), and their limits.
    void PonerReloj(uint32_t (*reloj)(), void (*pausa)(uint32_t)) { m_pReloj = reloj; m_pPausa = pausa; }
    void PonerPlazos(uint32_t orden, uint32_t llamada, uint32_t union_)
    {
        m_nPlazoOrden = orden;
        m_nPlazoLlamada = llamada;
        m_nPlazoUnion = union_;
    }
    // The bytes received and not yet taken as frames (read by fuzzing and tests).
    std::vector<uint8_t>& Entrada() { return m_aEntrada; }
    void ConsumirEntrada();
    size_t NumRecibidos() const { return m_aRecibidos.size(); }

    bool Inicializar(void*) override { return true; }
    void Finalizar() override;
    const std::vector<SProveedorRed>& GetProveedores() override { return m_aProveedores; }
    const char* GetNombreProveedor() override { return m_aProveedores[0].m_szNombre; }
    bool ElegirProveedor(const SProveedorRed* proveedor, const char* direccion, void* parametro) override;
    bool ElegirProveedorPorIndice(int indice, const char* direccion, void* parametro) override;
    void SoltarProveedor() override;
    bool HayProveedor() override { return m_Puerto.Abierto(); }
    bool ConsultaProveedor() override { return false; }
    const std::vector<SJugadorRed>& GetListaAuxiliar() override { return m_aJugadores; }
    const std::vector<SSesionRed>& GetSesiones() override { return m_aSesiones; }
    const char* GetNombreSesion() override { return m_sSesion.c_str(); }
    // The first extra argument, when given, is the host player's name.
    bool CrearSesion(const char* nombre, void* jugador, void*) override;
    bool GetGuidSesion(uint8_t guid[16]) override;
    bool UnirseSesion(const SSesionRed* sesion, const char* jugador) override;
    bool UnirseSesionPorIndice(int indice, const char* jugador) override;
    bool CerrarSesion() override;
    bool EnumerarSesiones() override;
    const std::vector<SJugadorRed>& GetJugadores() override;
    const char* GetNombrePropio() override { return m_sPropio.c_str(); }
    char* GetNombreJugador(char* salida, uint32_t id) override;
    uint32_t GetIdPropio() override { return m_nRol == 1 ? kIdHost : (m_nRol == 2 ? kIdInvitado : 0); }
    bool Expulsar(uint32_t id) override;
    bool EsHost(void*) override { return m_nRol == 1; }
    const SJugadorRed& GetUltimoRemitente() override { return m_Ultimo; }
    uint32_t GetIdServidor() override { return kIdHost; }
    bool HayMensajes() override;
    bool Enviar(uint32_t destino, const void* datos, uint32_t bytes, uint32_t flags) override;
    uint32_t TamanoSiguiente() override;
    int32_t Recibir(uint32_t& remitente, void* buffer, uint32_t& bytes) override;
    bool Sondear(int32_t) override;
    uint32_t GetProveedorActivo() override { return m_bModem ? 7 : 4; }

    // The modem's state: 0 commands, 1 waiting for a call to answer, 2 connected.
    int EstadoModem() const { return m_nModem; }

private:
    void Bombear();
    void EscribirPendiente();
    void ResponderSesion();
    void TomarTrama(uint8_t tipo, const uint8_t* datos, uint32_t bytes);
    void Encolar(int32_t tipo, uint32_t remitente, const uint8_t* datos = nullptr, uint32_t bytes = 0);
    void EnviarTrama(uint8_t tipo, const void* datos, uint32_t bytes);
    void LineaPerdida();
    // Modem: sends a command and waits for one of the answers; the answer's index, or -1 when
    // none came in time or the line went.
    int OrdenModem(const char* orden, std::initializer_list<const char*> respuestas, uint32_t plazo);
    bool LineaModem(std::string& linea);
    bool ConectarModem();
    uint32_t Ahora() const;
    void Pausa(uint32_t ms) const;

    bool m_bModem;
    std::vector<SProveedorRed> m_aProveedores;
    CPuertoSerie m_Puerto;
    int m_nDescriptorPrueba = -1;
    std::string m_sTelefono;
    int m_nRol = 0;        // 1 host, 2 guest
    bool m_bPar = false;   // the other machine has joined (host) or accepted (guest)
    bool m_bPerdida = false;
    int m_nModem = 0;
    std::string m_sSesion;
    std::string m_sPropio;
    std::string m_sOtro;
    std::vector<uint8_t> m_aEntrada;
    std::vector<uint8_t> m_aSalida;
    std::string m_sLineaModem;
    std::deque<SMensajeRecibidoRed> m_aRecibidos;
    std::vector<SJugadorRed> m_aJugadores;
    std::vector<SSesionRed> m_aSesiones;
    SJugadorRed m_Ultimo;
    uint32_t (*m_pReloj)() = nullptr;
    void (*m_pPausa)(uint32_t) = nullptr;
    uint32_t m_nPlazoOrden = 3000;
    uint32_t m_nPlazoLlamada = 60000;
    uint32_t m_nPlazoUnion = 10000;
};

// ---- template body ----

uint32_t CrcSerie(const uint8_t* datos, size_t bytes);

template <class F>
void ConsumirTramasSerie(std::vector<uint8_t>& entrada, F&& tomar)
{
    size_t pos = 0;
    for (;;) {
        const size_t quedan = entrada.size() - pos;
        if (quedan < kCabeceraSerie)
            break;
        const uint8_t* p = entrada.data() + pos;
        const uint32_t largo = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        const uint16_t comprobacion = static_cast<uint16_t>(p[4] | p[5] << 8);
        if (largo == 0 || largo > kMaxCargaSerie + 1 || comprobacion != ComprobacionLargoSerie(p)) {
            ++pos;  // not the start of a frame
            continue;
        }
        if (quedan < kCabeceraSerie + largo + kColaSerie)
            break;
        const uint8_t* c = p + kCabeceraSerie + largo;
        const uint32_t crc = uint32_t(c[0]) | uint32_t(c[1]) << 8 | uint32_t(c[2]) << 16 | uint32_t(c[3]) << 24;
        if (crc != CrcSerie(p + kCabeceraSerie, largo)) {
            ++pos;
            continue;
        }
        tomar(p[kCabeceraSerie], p + kCabeceraSerie + 1, largo - 1);
        pos += kCabeceraSerie + largo + kColaSerie;
    }
    entrada.erase(entrada.begin(), entrada.begin() + static_cast<std::ptrdiff_t>(pos));
}
