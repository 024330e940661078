// The TCP socket wrapper: the kept unsent tail, one shutdown, the closing reads and the polls without a socket.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "online/red/sockettcp.h"
#include "platform/win/sockets.h"
#include "red_ayuda.h"

namespace {

// A socket whose platform send takes a set number of bytes (or fails) and
// which counts its shutdown calls.
class CSocketMedido : public CSocketTCP {
public:
    int m_nToma = 0;  // bytes the next sends take; -1 an error
    int m_nApagados = 0;
    std::vector<uint8_t> m_aTomado;

protected:
    int EnviarAlSocket(const uint8_t* datos, int bytes) override
    {
        if (m_nToma < 0)
            return -1;
        const int n = std::min(m_nToma, bytes);
        m_aTomado.insert(m_aTomado.end(), datos, datos + n);
        return n;
    }
    bool ApagarSocket() override
    {
        ++m_nApagados;
        return true;
    }
};

struct SCasoVaciar {
    int toma;
    int quedan;
    int primeroQueQueda;
};

TEST(SocketTCP, VaciarGuardaLaColaSinEnviarEnOrden)
{
    const SCasoVaciar casos[] = {{3, 7, 3}, {10, 0, -1}, {0, 10, 0}, {-1, 10, 0}};
    for (const SCasoVaciar& c : casos) {
        CSocketMedido s;
        s.SetSocket(1000);  // never reaches the platform: the send is the test's
        s.m_nToma = c.toma;
        uint8_t diez[10];
        for (int i = 0; i < 10; ++i)
            diez[i] = static_cast<uint8_t>(i);
        s.Enviar(diez, 10);
        EXPECT_EQ(s.Pendientes(), c.quedan) << "toma " << c.toma;
        // The rest goes at the next flush, right after what was taken.
        s.m_nToma = 100;
        s.Vaciar();
        EXPECT_EQ(s.Pendientes(), 0);
        ASSERT_EQ(s.m_aTomado.size(), 10u) << "toma " << c.toma;
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(s.m_aTomado[static_cast<size_t>(i)], i);
        s.SetSocket(kSocketInvalido);
    }
}

// Output a link could not send (its handshake refused, its peer not reading) dies with it: the
// next link the owner opens on the same object sends none of it, only what is given to it.
TEST(SocketTCP, LoQueNoSeEnvioNoPasaAlEnlaceSiguiente)
{
    CSocketMedido s;
    s.SetSocket(SocketCrearTCP());
    ASSERT_NE(s.GetSocket(), kSocketInvalido);
    s.m_nToma = 0;
    const uint8_t login[6] = {8, 'a', 'n', 'a', 0, 'K'};
    s.Enviar(login, sizeof login);
    EXPECT_EQ(s.Pendientes(), 6);
    EXPECT_TRUE(s.Cerrar());
    EXPECT_EQ(s.Pendientes(), 0);
    s.SetSocket(1000);  // the next link: the platform's send is the test's
    s.m_nToma = 100;
    const uint8_t otra[2] = {7, 0};
    s.Enviar(otra, sizeof otra);
    EXPECT_EQ(s.m_aTomado, std::vector<uint8_t>(otra, otra + 2));
    s.SetSocket(kSocketInvalido);
}

TEST(SocketTCP, ApagarSoloUnaVezYCerrarSinSocket)
{
    CSocketMedido s;
    EXPECT_FALSE(s.Apagar());
    EXPECT_EQ(s.m_nApagados, 0) << "no socket, no shutdown";
    s.SetSocket(1000);
    s.Apagar();
    s.Apagar();
    EXPECT_EQ(s.m_nApagados, 1);
    EXPECT_TRUE(s.EnCierre());
    s.SetSocket(kSocketInvalido);

    CSocketTCP vacio;
    EXPECT_TRUE(vacio.Cerrar());
    EXPECT_EQ(vacio.GetSocket(), kSocketInvalido);
    EXPECT_FALSE(vacio.EnCierre());
    EXPECT_FALSE(vacio.Escribible());
    EXPECT_FALSE(vacio.HayDatos());
    EXPECT_FALSE(vacio.LeerUnByte());
}

// A connected pair on 127.0.0.1.
struct SPar {
    CSocketTCP a, b;
    SPar()
    {
        const uint16_t puerto = PuertoLibreTCP();
        const SOCKETW escucha = SocketCrearTCP();
        SocketReutilizarDireccion(escucha);
        EXPECT_TRUE(SocketEnlazar(escucha, pruebared::Bucle127(), puerto));
        EXPECT_TRUE(SocketEscuchar(escucha));
        a.SetSocket(pruebared::ConectarCrudo(puerto));
        uint32_t d;
        uint16_t p;
        SOCKETW s = kSocketInvalido;
        for (int i = 0; i < 500 && s == kSocketInvalido; ++i) {
            SocketNoBloqueante(escucha);
            s = SocketAceptar(escucha, d, p);
            if (s == kSocketInvalido)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        b.SetSocket(s);
        SocketCerrarAbortivo(escucha);
    }
    ~SPar()
    {
        a.Cerrar();
        b.Cerrar();
    }
};

bool EsperarDatos(CSocketTCP& s)
{
    for (int i = 0; i < 500; ++i) {
        if (s.HayDatos())
            return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

// A peer that does not read fills the socket, which then polls unwritable: the link is still one
// (its bytes go once the peer reads); reset by the peer, or never connected, it is none.
TEST(SocketTCP, LlenoPorUnPeerQueNoLeeSigueUtilizableYReseteadoNo)
{
    CSocketTCP sinSocket;
    EXPECT_FALSE(sinSocket.Utilizable());
    SPar p;
    ASSERT_NE(p.b.GetSocket(), kSocketInvalido);
    EXPECT_TRUE(p.a.Utilizable());
    const std::vector<uint8_t> bloque(1u << 16, 3);
    size_t enviados = 0;
    for (int i = 0; i < 4096; ++i) {
        const int n = p.a.EnviarDatos(bloque.data(), static_cast<int>(bloque.size()));
        ASSERT_GE(n, 0);
        if (n == 0)
            break;
        enviados += static_cast<size_t>(n);
    }
    ASSERT_FALSE(p.a.Escribible()) << "the socket never filled (" << enviados << " bytes taken)";
    EXPECT_TRUE(p.a.Utilizable()) << "full is not lost";
    // The peer reads it all: writable again.
    std::vector<uint8_t> leido(1u << 16);
    size_t recibidos = 0;
    for (int i = 0; i < 20000 && recibidos < enviados; ++i) {
        const int n = p.b.RecibirDatos(leido.data(), static_cast<int>(leido.size()));
        if (n > 0)
            recibidos += static_cast<size_t>(n);
        else
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    EXPECT_EQ(recibidos, enviados);
    EXPECT_TRUE(p.a.Escribible());
    // Reset by the peer.
    SocketCerrarAbortivo(p.b.GetSocket());
    p.b.SetSocket(kSocketInvalido);
    bool perdido = false;
    for (int i = 0; i < 500 && !perdido; ++i) {
        perdido = !p.a.Utilizable();
        if (!perdido)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_TRUE(perdido) << "a reset link is none";
    // Marked closing, it is none either.
    SPar q;
    q.a.Apagar();
    EXPECT_FALSE(q.a.Utilizable());
}

TEST(SocketTCP, LeerUnByteDistingueUnByteDelCierre)
{
    {
        SPar p;
        ASSERT_NE(p.b.GetSocket(), kSocketInvalido);
        EXPECT_TRUE(p.a.Escribible());
        EXPECT_TRUE(p.b.LeerUnByte()) << "nothing waiting counts as failed";
        const uint8_t uno = 7;
        p.a.Enviar(&uno, 1);
        ASSERT_TRUE(EsperarDatos(p.b));
        EXPECT_FALSE(p.b.LeerUnByte()) << "a byte arrived";
        EXPECT_FALSE(p.b.HayDatos()) << "and it is gone";
    }
    {
        SPar p;
        p.a.Apagar();
        ASSERT_TRUE(EsperarDatos(p.b));
        EXPECT_TRUE(p.b.LeerUnByte()) << "the peer closed";
        EXPECT_TRUE(p.a.LeerUnByte()) << "own side shut down";
        EXPECT_TRUE(p.a.Cerrar());
        EXPECT_EQ(p.a.GetSocket(), kSocketInvalido);
        EXPECT_FALSE(p.a.EnCierre());
    }
}

// A server made after another in one process never gets its port: the clients' pins of the first
// one's certificate, kept under that port, would refuse the second as a changed server.
TEST(SocketTCP, PuertoLibreNoSeRepiteEnUnProceso)
{
    std::set<uint16_t> vistos;
    for (int i = 0; i < 400; ++i) {
        const uint16_t p = PuertoLibreTCP();
        ASSERT_NE(p, 0) << i;
        EXPECT_TRUE(vistos.insert(p).second) << "port " << ntohs(p) << " handed out again at call " << i;
    }
}

}  // namespace
