// Helpers of the online link tests: a clock the test moves, raw loopback sockets and frames written by hand.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "comun/bytes_le.h"
#include "online/red/enlacetls.h"
#include "online/red/nettcp.h"
#include "online/red/sockettcp.h"
#include "platform/win/sockets.h"

namespace pruebared {

// Every test starts with no pins of servers' certificates: the servers of earlier tests may have had
// the same port with their own certificates.
class COlvidarPinsPorPrueba : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { OlvidarCertificadosEnMemoria(); }
};
inline const bool g_bOlvidarPins = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new COlvidarPinsPorPrueba);
    return true;
}();

// A clock that only moves when the code under test sleeps or the test says so.
// Each sleep also runs `m_fnAlDormir` (the other end's pump) and lets the
// loopback deliver, and is counted, so that a wait shows how often it looped.
struct CRelojPrueba {
    uint32_t m_nAhora = 1000;
    uint32_t m_nDormidas = 0;
    std::function<void()> m_fnAlDormir;

    CRelojRed Reloj()
    {
        CRelojRed r;
        r.m_pContexto = this;
        r.m_pfnAhora = [](void* c) { return static_cast<CRelojPrueba*>(c)->m_nAhora; };
        r.m_pfnDormir = [](void* c, uint32_t ms) {
            auto* yo = static_cast<CRelojPrueba*>(c);
            yo->m_nAhora += ms;
            ++yo->m_nDormidas;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            if (yo->m_fnAlDormir)
                yo->m_fnAlDormir();
        };
        return r;
    }
};

inline uint32_t Bucle127()
{
    uint32_t d = 0;
    ResolverHost("127.0.0.1", d);
    return d;
}

// A raw TCP client socket connected to 127.0.0.1 and a port (unconverted).
inline SOCKETW ConectarCrudo(uint16_t puerto)
{
    const SOCKETW s = SocketCrearTCP();
    SocketConectar(s, Bucle127(), puerto);
    SocketNoBloqueante(s);
    return s;
}

inline std::vector<uint8_t> TramaPeticion(uint8_t tipo, const char* control, const char* nombre)
{
    std::vector<uint8_t> t(290, 0);
    t[0] = 0;
    t[1] = tipo;
    std::memcpy(&t[2], control, std::min<size_t>(32, std::strlen(control)));
    std::strncpy(reinterpret_cast<char*>(&t[34]), nombre, 255);
    return t;
}

inline std::vector<uint8_t> TramaDatos(uint32_t id, const std::vector<uint8_t>& carga)
{
    std::vector<uint8_t> t(9 + carga.size());
    t[0] = 4;
    PonerU32(t, 1, static_cast<uint32_t>(carga.size()));
    PonerU32(t, 5, id);
    std::copy(carga.begin(), carga.end(), t.begin() + 9);
    return t;
}

inline void EnviarTodo(SOCKETW s, const std::vector<uint8_t>& b)
{
    size_t hecho = 0;
    for (int i = 0; i < 10000 && hecho < b.size(); ++i) {
        const int n = SocketEnviar(s, b.data() + hecho, static_cast<int>(b.size() - hecho));
        if (n > 0)
            hecho += static_cast<size_t>(n);
        else
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

// A registration of a new account as it travels to the directory, written by hand (601 bytes:
// account, names, identity number, birth date, e-mail, password).
inline std::vector<uint8_t> PeticionRegistro(const std::string& cuenta, const char* clave = "clave")
{
    std::vector<uint8_t> r(601, 0);
    r[0] = 13;
    std::memcpy(&r[1], cuenta.data(), cuenta.size());
    std::memcpy(&r[130], "N", 1);
    std::memcpy(&r[195], "A", 1);
    std::memcpy(&r[324], "1", 1);
    r[337] = 1, r[339] = 1, r[341] = 1990 & 0xFF, r[342] = 1990 >> 8;
    std::memcpy(&r[343], "a@b.c", 5);
    std::memcpy(&r[472], clave, std::strlen(clave));
    return r;
}

// A game of a directory's list: the address it is played at, its port, its GUID as text and its name.
struct SJuegoLista {
    std::string host;
    uint16_t puerto = 0;
    std::string guid;
    std::string nombre;
};

// A directory's game-list entry (kind 12, 641 bytes) as it travels to a client: entry `numero` of
// `total` with up to five games, each in a record of 126 bytes (address 18, port, GUID 40, name 66,
// each text cut to leave its last byte 0).
inline std::vector<uint8_t> EntradaListaJuegos(uint32_t numero, uint32_t total, const std::vector<SJuegoLista>& juegos)
{
    std::vector<uint8_t> m(641, 0);
    m[0] = 12;
    PonerU32(m, 1, numero);
    PonerU32(m, 5, total);
    m[9] = static_cast<uint8_t>(juegos.size());
    auto texto = [](uint8_t* destino, const std::string& s, size_t campo) {
        std::memcpy(destino, s.data(), std::min(s.size(), campo - 1));
    };
    for (size_t i = 0; i < juegos.size(); ++i) {
        uint8_t* r = &m[11 + i * 126];
        texto(r, juegos[i].host, 18);
        r[18] = static_cast<uint8_t>(juegos[i].puerto);
        r[19] = static_cast<uint8_t>(juegos[i].puerto >> 8);
        texto(r + 20, juegos[i].guid, 40);
        texto(r + 60, juegos[i].nombre, 66);
    }
    return m;
}

// A non-blocking socket `escucha` listening on a free loopback port, `puerto`.
inline void EscucharEnPuertoLibre(SOCKETW& escucha, uint16_t& puerto)
{
    puerto = PuertoLibreTCP();
    escucha = SocketCrearTCP();
    SocketReutilizarDireccion(escucha);
    ASSERT_TRUE(SocketEnlazar(escucha, Bucle127(), puerto));
    ASSERT_TRUE(SocketEscuchar(escucha));
    SocketNoBloqueante(escucha);
}

// A relay on 127.0.0.1 between one client and a port, as a capture on the wire sees a link: what
// the client sends is kept and passed on, the answers passed back. Relevar moves what waits (the
// first call that finds the client connected opens the link to the port).
class CReleCaptura {
public:
    explicit CReleCaptura(uint16_t destino) : m_nDestino(destino)
    {
        m_nEscucha = SocketCrearTCP();
        m_nPuerto = PuertoLibreTCP();
        m_bEscucha = SocketEnlazar(m_nEscucha, Bucle127(), m_nPuerto) && SocketEscuchar(m_nEscucha);
        SocketNoBloqueante(m_nEscucha);
    }
    ~CReleCaptura()
    {
        for (SOCKETW s : {m_nHaciaCliente, m_nHaciaDestino, m_nEscucha})
            if (s != kSocketInvalido)
                SocketCerrarAbortivo(s);
    }
    CReleCaptura(const CReleCaptura&) = delete;
    CReleCaptura& operator=(const CReleCaptura&) = delete;

    bool Escucha() const { return m_bEscucha; }
    uint16_t Puerto() const { return m_nPuerto; }
    void Relevar()
    {
        if (m_nHaciaCliente == kSocketInvalido) {
            uint32_t d = 0;
            uint16_t p = 0;
            m_nHaciaCliente = SocketAceptar(m_nEscucha, d, p);
            if (m_nHaciaCliente == kSocketInvalido)
                return;
            m_nHaciaDestino = ConectarCrudo(m_nDestino);
        }
        uint8_t b[4096];
        int n;
        while ((n = SocketRecibir(m_nHaciaCliente, b, sizeof b)) > 0) {
            m_aCapturado.insert(m_aCapturado.end(), b, b + n);
            EnviarTodo(m_nHaciaDestino, std::vector<uint8_t>(b, b + n));
        }
        while ((n = SocketRecibir(m_nHaciaDestino, b, sizeof b)) > 0)
            EnviarTodo(m_nHaciaCliente, std::vector<uint8_t>(b, b + n));
    }
    // What the client has sent so far.
    const std::vector<uint8_t>& Capturado() const { return m_aCapturado; }
    bool Contiene(const std::string& t) const
    {
        return std::search(m_aCapturado.begin(), m_aCapturado.end(), t.begin(), t.end()) != m_aCapturado.end();
    }

private:
    uint16_t m_nDestino;
    uint16_t m_nPuerto = 0;
    bool m_bEscucha = false;
    SOCKETW m_nEscucha = kSocketInvalido, m_nHaciaCliente = kSocketInvalido, m_nHaciaDestino = kSocketInvalido;
    std::vector<uint8_t> m_aCapturado;
};

// Reads what has arrived (a few tries while nothing has).
inline std::vector<uint8_t> RecibirCrudo(SOCKETW s, size_t hasta)
{
    std::vector<uint8_t> b;
    uint8_t bloque[4096];
    for (int i = 0; i < 200 && b.size() < hasta; ++i) {
        const int n = SocketRecibir(s, bloque, sizeof bloque);
        if (n > 0)
            b.insert(b.end(), bloque, bloque + n);
        else if (n == 0)
            break;
        else
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return b;
}

// A test's own server key and certificate, made for this process.
inline std::shared_ptr<CContextoTLS> ContextoServidorPrueba()
{
    static std::shared_ptr<CContextoTLS> c = [] {
        std::string error;
        return CContextoTLS::Servidor("", error);
    }();
    return c;
}

// A raw link over TLS, as this program's links are: a client's to 127.0.0.1 and a port
// (unconverted), its server's certificate pinned as any client's; or the server's end of an
// accepted socket. The test writes and reads the bytes inside.
inline std::unique_ptr<CSocketTCP> ConectarTLS(uint16_t puerto)
{
    auto s = std::make_unique<CSocketTCP>();
    s->SetSocket(ConectarCrudo(puerto));
    s->EmpezarTLS(CContextoTLS::Cliente(), "127.0.0.1:" + std::to_string(puerto));
    return s;
}
inline std::unique_ptr<CSocketTCP> AceptadoTLS(SOCKETW aceptado)
{
    auto s = std::make_unique<CSocketTCP>();
    s->SetSocket(aceptado);
    s->EmpezarTLS(ContextoServidorPrueba());
    return s;
}

// All the bytes through the link, `bombear` (the other end's pump) run between tries.
inline void EnviarTodo(CSocketTCP& s, const std::vector<uint8_t>& b, const std::function<void()>& bombear = {})
{
    size_t hecho = 0;
    for (int i = 0; i < 10000 && hecho < b.size(); ++i) {
        const int n = s.EnviarDatos(b.data() + hecho, static_cast<int>(b.size() - hecho));
        if (n > 0) {
            hecho += static_cast<size_t>(n);
            continue;
        }
        if (n < 0)
            break;
        // The handshake may want the peer's answer first.
        if (s.ConTLS() && s.AvanzarTLS() < 0)
            break;
        if (bombear)
            bombear();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

// Reads what has arrived (a few tries while nothing has), `bombear` run between tries.
inline std::vector<uint8_t> RecibirCrudo(CSocketTCP& s, size_t hasta, const std::function<void()>& bombear = {})
{
    std::vector<uint8_t> b;
    uint8_t bloque[4096];
    for (int i = 0; i < 200 && b.size() < hasta; ++i) {
        const int n = s.RecibirDatos(bloque, sizeof bloque);
        if (n > 0) {
            b.insert(b.end(), bloque, bloque + n);
        } else if (n == 0 || !s.NadaEsperando()) {
            break;
        } else {
            if (bombear)
                bombear();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    return b;
}

// The handshake of a link done, `bombear` run between tries; false when it failed or took too long.
inline bool CompletarTLS(CSocketTCP& s, const std::function<void()>& bombear = {})
{
    for (int i = 0; i < 20000 && !s.TLSListo(); ++i) {
        if (s.AvanzarTLS() < 0)
            return false;
        if (bombear)
            bombear();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return s.TLSListo();
}

// A host of the TCP provider on a free loopback port with a session open, and clients joined to it;
// `AjustarAnfitrion` sets the host's options before it picks the provider. The clock's waits let the
// host work.
class PruebaSesionTCP : public ::testing::Test {
protected:
    virtual void AjustarAnfitrion(CNetTCPSockets&) {}

    void SetUp() override
    {
        m_nPuerto = PuertoLibreTCP();
        ASSERT_NE(m_nPuerto, 0);
        m_sDireccion = "127.0.0.1:" + std::to_string(m_nPuerto);
        m_pHost = std::make_unique<CNetTCPSockets>();
        m_pHost->PonerReloj(m_Reloj.Reloj());
        AjustarAnfitrion(*m_pHost);
        ASSERT_TRUE(m_pHost->ElegirProveedorPorIndice(0, m_sDireccion.c_str(), nullptr));
        ASSERT_TRUE(m_pHost->CrearSesion("Liga de prueba", nullptr, nullptr));
        m_Reloj.m_fnAlDormir = [this] { m_pHost->Procesar(); };
    }

    // A client joined to the session as `nombre`, its options set by `ajustar` before it picks the
    // provider.
    template <class Ajustar>
    std::unique_ptr<CNetTCPSockets> UnirCliente(const char* nombre, Ajustar ajustar)
    {
        auto c = std::make_unique<CNetTCPSockets>();
        c->PonerReloj(m_Reloj.Reloj());
        ajustar(*c);
        EXPECT_TRUE(c->ElegirProveedor(&c->GetProveedores()[0], m_sDireccion.c_str(), nullptr));
        SSesionRed s;
        std::strcpy(s.m_szNombre, "Liga de prueba");
        EXPECT_TRUE(c->UnirseSesion(&s, nombre)) << nombre;
        return c;
    }

    // Pumps the host and the others a few times (each pump also lets the loopback deliver).
    void Bombear(std::initializer_list<CNetTCPSockets*> otros, int veces = 20)
    {
        for (int i = 0; i < veces; ++i) {
            m_pHost->Procesar();
            for (CNetTCPSockets* o : otros)
                o->Procesar();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    CRelojPrueba m_Reloj;
    std::unique_ptr<CNetTCPSockets> m_pHost;
    std::string m_sDireccion;
    uint16_t m_nPuerto = 0;
};

}  // namespace pruebared
