// The serial cable and modem connections: frames on a noisy line, two machines over a
// pseudo-terminal standing for the cable, and a modem played by the test on the other end.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/lienzo/compresion.h"
#include "platform/lienzo/netmotor.h"
#include "platform/lienzo/netserie.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Both ends of a pseudo-terminal, the far one raw: a serial cable between two descriptors.
struct Cable {
    int a = -1, b = -1;
    Cable()
    {
        a = posix_openpt(O_RDWR | O_NOCTTY);
        if (a < 0 || grantpt(a) != 0 || unlockpt(a) != 0)
            return;
        const char* nombre = ptsname(a);
        if (nombre)
            b = open(nombre, O_RDWR | O_NOCTTY);
    }
    bool Hecho() const { return a >= 0 && b >= 0; }
};

// A machine without pseudo-terminals (a bare chroot with no /dev/pts) cannot lay the cable;
// the tests over it are skipped there, saying why, rather than failing on the missing device.
bool HayPseudoTerminales()
{
    static const bool hay = [] {
        Cable prueba;
        const bool ok = prueba.Hecho();
        if (prueba.b >= 0)
            close(prueba.b);
        if (prueba.a >= 0)
            close(prueba.a);
        return ok;
    }();
    return hay;
}

#define NECESITA_CABLE()                                                                      \
    if (!HayPseudoTerminales())                                                               \
    GTEST_SKIP() << "this machine cannot open a pseudo-terminal (is /dev/pts mounted?)"

std::vector<std::pair<int, std::string>> Tomadas(Bytes entrada)
{
    std::vector<std::pair<int, std::string>> v;
    ConsumirTramasSerie(entrada, [&](uint8_t t, const uint8_t* d, uint32_t n) {
        v.emplace_back(t, std::string(reinterpret_cast<const char*>(d), n));
    });
    return v;
}

TEST(TramasSerie, AFrameIsTakenWholeAndNoiseIsSkippedUpToTheNextGoodOne)
{
    const Bytes uno = TramaSerie(kTramaSerieDatos, "hola", 4);
    const Bytes dos = TramaSerie(kTramaSerieUnion, "ana", 3);
    EXPECT_EQ(uno.size(), 6u + 5 + 4);
    // Split anywhere over several reads: nothing until it is whole, then exactly it.
    for (size_t corte = 0; corte < uno.size(); ++corte) {
        Bytes entrada(uno.begin(), uno.begin() + static_cast<std::ptrdiff_t>(corte));
        size_t tomadas = 0;
        ConsumirTramasSerie(entrada, [&](uint8_t, const uint8_t*, uint32_t) { ++tomadas; });
        EXPECT_EQ(tomadas, 0u) << corte;
        entrada.insert(entrada.end(), uno.begin() + static_cast<std::ptrdiff_t>(corte), uno.end());
        std::vector<std::pair<int, std::string>> v;
        ConsumirTramasSerie(entrada, [&](uint8_t t, const uint8_t* d, uint32_t n) {
            v.emplace_back(t, std::string(reinterpret_cast<const char*>(d), n));
        });
        ASSERT_EQ(v.size(), 1u) << corte;
        EXPECT_EQ(v[0].second, "hola");
        EXPECT_TRUE(entrada.empty());
    }
    Bytes malCrc = uno;
    malCrc[6] ^= 0x20;
    Bytes sobreElTope = TramaSerie(kTramaSerieDatos, "abc", 3);
    sobreElTope[2] = 0x90;  // 9 MB announced, with its length check made to match
    const uint16_t c = ComprobacionLargoSerie(sobreElTope.data());
    sobreElTope[4] = uint8_t(c);
    sobreElTope[5] = uint8_t(c >> 8);
    Bytes largoSinComprobar = TramaSerie(kTramaSerieDatos, "abc", 3);
    largoSinComprobar[0] = 200;  // a length whose check fails: not waited for
    const struct {
        const char* nombre;
        Bytes antes;
    } casos[] = {
        {"bad CRC", malCrc},
        {"length over the cap", sobreElTope},
        {"zero length", {0, 0, 0, 0, 0, 0}},
        {"length that fails its check", largoSinComprobar},
        {"line noise", {0xFF, 0x13, 0x00, 0x7E, 0x01}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Bytes entrada = c.antes;
        entrada.insert(entrada.end(), dos.begin(), dos.end());
        const auto v = Tomadas(entrada);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].first, kTramaSerieUnion);
        EXPECT_EQ(v[0].second, "ana");
    }
}

// A provider on one end of a cable, with short waits.
std::unique_ptr<CNetSerie> Extremo(int descriptor, bool modem = false)
{
    auto r = std::make_unique<CNetSerie>(modem);
    r->PonerPlazos(2000, 2000, 3000);
    r->UsarDescriptor(descriptor);
    EXPECT_TRUE(r->ElegirProveedorPorIndice(0, modem ? "555-0100;ATH" : nullptr, nullptr));
    return r;
}

bool Esperar(const std::function<bool()>& hecho, CNet& bombeo)
{
    for (int i = 0; i < 3000; ++i) {
        bombeo.Sondear(0);
        if (hecho())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TEST(RedSerie, TwoMachinesOverACableJoinExchangeMessagesAndSeeTheOtherGo)
{
    NECESITA_CABLE();
    Cable cable;
    auto host = Extremo(cable.a);
    auto invitado = Extremo(cable.b);
    EXPECT_EQ(host->GetProveedorActivo(), 4u);
    char nombreHost[] = "Host";
    ASSERT_TRUE(host->CrearSesion("Partido", nombreHost, nullptr));
    std::atomic<bool> unido{false};
    std::thread t([&] { unido = invitado->UnirseSesionPorIndice(0, "Ana"); });
    EXPECT_TRUE(Esperar([&] { return host->GetJugadores().size() == 2; }, *host));
    t.join();
    ASSERT_TRUE(unido);
    // The join is told to the host with the newcomer's name.
    uint32_t de = 0, n = 64;
    uint8_t buf[6000];
    ASSERT_EQ(host->Recibir(de, buf, n), kMensajeJugadorEntra);
    EXPECT_EQ(de, 2u);
    EXPECT_STREQ(host->GetUltimoRemitente().m_szNombre, "Ana");
    ASSERT_EQ(invitado->GetJugadores().size(), 2u);
    EXPECT_STREQ(invitado->GetJugadores()[0].m_szNombre, "Host");
    EXPECT_EQ(invitado->GetIdPropio(), 2u);
    EXPECT_STREQ(invitado->GetNombreSesion(), "Partido");

    // A 5,000-byte message one way, a short one the other, to everyone (0) and by id.
    const Bytes grande(5000, 'x');
    ASSERT_TRUE(host->Enviar(0, grande.data(), 5000, 2));
    ASSERT_TRUE(Esperar([&] { return invitado->TamanoSiguiente() == 5000; }, *invitado));
    n = sizeof buf;
    ASSERT_EQ(invitado->Recibir(de, buf, n), kMensajeDatos);
    EXPECT_EQ(de, 1u);
    EXPECT_EQ(Bytes(buf, buf + n), grande);
    ASSERT_TRUE(invitado->Enviar(1, "hola", 4, 0));
    EXPECT_FALSE(invitado->Enviar(7, "hola", 4, 0));  // no such machine
    ASSERT_TRUE(Esperar([&] { return host->TamanoSiguiente() == 4; }, *host));
    n = sizeof buf;
    ASSERT_EQ(host->Recibir(de, buf, n), kMensajeDatos);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), n), "hola");

    // The guest's line goes: the host is told the guest left.
    invitado.reset();
    ASSERT_TRUE(Esperar([&] { return host->HayMensajes(); }, *host));
    EXPECT_EQ(host->Recibir(de, buf, n), kMensajeJugadorSale);
    EXPECT_EQ(de, 2u);
    EXPECT_EQ(host->GetJugadores().size(), 1u);
}

TEST(RedSerie, TheHostLeavingEndsTheGuestsSession)
{
    NECESITA_CABLE();
    Cable cable;
    auto host = Extremo(cable.a);
    auto invitado = Extremo(cable.b);
    ASSERT_TRUE(host->CrearSesion("Partido", nullptr, nullptr));
    std::thread t([&] { invitado->UnirseSesionPorIndice(0, "Ana"); });
    EXPECT_TRUE(Esperar([&] { return host->GetJugadores().size() == 2; }, *host));
    t.join();
    host->CerrarSesion();  // says it leaves
    uint32_t de = 0, n = 0;
    ASSERT_TRUE(Esperar([&] { return invitado->HayMensajes(); }, *invitado));
    EXPECT_EQ(invitado->Recibir(de, nullptr, n), kMensajeSesionPerdida);
}

// The far end of a modem's line, played by the test: answers commands, then carries frames.
struct ModemFalso {
    int fd;
    std::string leido;
    std::string Leer()
    {
        char b[256];
        const ssize_t n = read(fd, b, sizeof b);
        if (n > 0)
            leido.append(b, static_cast<size_t>(n));
        return leido;
    }
    bool EsperarOrden(const std::string& orden)
    {
        for (int i = 0; i < 2000; ++i) {
            if (Leer().find(orden + "\r") != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    void Escribir(const std::string& s) { ASSERT_EQ(write(fd, s.data(), s.size()), static_cast<ssize_t>(s.size())); }
    void Escribir(const Bytes& b) { ASSERT_EQ(write(fd, b.data(), b.size()), static_cast<ssize_t>(b.size())); }
};

TEST(RedSerie, AModemDialsAndJoinsAfterConnectAndFailsOnNoCarrierOrSilence)
{
    NECESITA_CABLE();
    {
        SCOPED_TRACE("CONNECT");
        Cable cable;
        fcntl(cable.a, F_SETFL, fcntl(cable.a, F_GETFL) | O_NONBLOCK);
        auto modem = Extremo(cable.b, true);
        EXPECT_EQ(modem->GetProveedorActivo(), 7u);
        ModemFalso otro{cable.a, ""};
        std::atomic<bool> hay{false};
        std::thread t([&] { hay = modem->EnumerarSesiones(); });
        ASSERT_TRUE(otro.EsperarOrden("ATZ"));
        otro.Escribir(std::string("ATZ\r\r\nOK\r\n"));  // the modem echoes, then answers
        // The number keeps only what can be dialled: nothing of the ";ATH" after it.
        ASSERT_TRUE(otro.EsperarOrden("ATDT5550100"));
        EXPECT_EQ(otro.leido.find("ATH"), std::string::npos);
        otro.Escribir(std::string("CONNECT 33600\r\n"));
        // The other machine answers the question for the session with its frame.
        for (int i = 0; i < 2000 && otro.Leer().find('\x05') == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        otro.Escribir(TramaSerie(kTramaSerieSesion, "Liga", 4));
        t.join();
        ASSERT_TRUE(hay);
        ASSERT_EQ(modem->GetSesiones().size(), 1u);
        EXPECT_STREQ(modem->GetSesiones()[0].m_szNombre, "Liga");
        EXPECT_EQ(modem->EstadoModem(), 2);
    }
    for (const char* respuesta : {"NO CARRIER\r\n", "BUSY\r\n", ""}) {
        SCOPED_TRACE(respuesta);
        Cable cable;
        fcntl(cable.a, F_SETFL, fcntl(cable.a, F_GETFL) | O_NONBLOCK);
        auto modem = Extremo(cable.b, true);
        modem->PonerPlazos(300, 300, 300);
        ModemFalso otro{cable.a, ""};
        std::atomic<bool> hay{true};
        std::thread t([&] { hay = modem->EnumerarSesiones(); });
        ASSERT_TRUE(otro.EsperarOrden("ATZ"));
        otro.Escribir(std::string("OK\r\n"));
        ASSERT_TRUE(otro.EsperarOrden("ATDT5550100"));
        otro.Escribir(std::string(respuesta));  // nothing at all: the dial wait ends at its limit
        t.join();
        EXPECT_FALSE(hay);
        EXPECT_TRUE(modem->GetSesiones().empty());
        EXPECT_NE(modem->EstadoModem(), 2);
    }
}

TEST(RedSerie, AnAnsweringModemTakesTheCallAfterNoiseOnTheLine)
{
    NECESITA_CABLE();
    Cable cable;
    fcntl(cable.a, F_SETFL, fcntl(cable.a, F_GETFL) | O_NONBLOCK);
    auto modem = Extremo(cable.b, true);
    ModemFalso otro{cable.a, ""};
    std::atomic<bool> creada{false};
    std::thread t([&] { creada = modem->CrearSesion("Sala", nullptr, nullptr); });
    ASSERT_TRUE(otro.EsperarOrden("ATZ"));
    otro.Escribir(std::string(1000, 'Z'));  // a line far over the room: cut, not kept whole
    otro.Escribir(std::string("\r\nOK\r\n"));
    ASSERT_TRUE(otro.EsperarOrden("ATS0=1"));
    otro.Escribir(std::string("OK\r\n"));
    t.join();
    ASSERT_TRUE(creada);
    EXPECT_EQ(modem->EstadoModem(), 1);
    // The call comes, and the other machine's join right behind the CONNECT line.
    Bytes llamada = {'R', 'I', 'N', 'G', '\r', '\n', 'C', 'O', 'N', 'N', 'E', 'C', 'T', '\r', '\n'};
    const Bytes union_ = TramaSerie(kTramaSerieUnion, "Bea", 3);
    llamada.insert(llamada.end(), union_.begin(), union_.end());
    otro.Escribir(llamada);
    ASSERT_TRUE(Esperar([&] { return modem->GetJugadores().size() == 2; }, *modem));
    EXPECT_EQ(modem->EstadoModem(), 2);
    EXPECT_STREQ(modem->GetJugadores()[1].m_szNombre, "Bea");
}

TEST(RedSerie, TheEngineObjectListsItsProvidersAndPassesCallsToTheChosenOne)
{
    CNetMotor motor;
    ASSERT_EQ(motor.GetProveedores().size(), 3u);
    EXPECT_EQ(motor.GetProveedorActivo(), 0u);
    EXPECT_FALSE(motor.Enviar(0, "x", 1, 2));
    // No port with that index on this machine.
    EXPECT_FALSE(motor.ElegirProveedorPorIndice(1, nullptr, reinterpret_cast<void*>(intptr_t(4096))));
    EXPECT_FALSE(motor.ElegirProveedorPorIndice(3, nullptr, nullptr));
    EXPECT_EQ(motor.GetProveedorActivo(), 0u);
    EXPECT_TRUE(motor.GetJugadores().empty());
}

}  // namespace
