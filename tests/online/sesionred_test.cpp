// The network session of play between machines: batches on the wire, their numbers and the
// receiving rules, over an in-memory network object; then two sessions over TCP on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "online/netplay/redtcp.h"
#include "online/netplay/sesionpartido.h"
#include "online/red/registrored.h"
#include "online/netplay/sesionred.h"
#include "platform/lienzo/compresion.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/lienzo/netmotor.h"
#include "platform/win/sockets.h"
#include "simulator/mensajesred.h"
#include "tests/online/red_memoria.h"

namespace {

using pruebared::CRedMemoria;
using Bytes = std::vector<uint8_t>;

uint32_t Palabra(const Bytes& b, size_t pos)
{
    return uint32_t(b[pos]) | uint32_t(b[pos + 1]) << 8 | uint32_t(b[pos + 2]) << 16 | uint32_t(b[pos + 3]) << 24;
}

void Poner(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}

// A batch as a sender lays it out: header, entries, three filler bytes.
Bytes LoteCrudo(uint64_t secuencia, uint32_t tick, const std::vector<Bytes>& mensajes)
{
    Bytes cuerpo;
    for (const Bytes& m : mensajes) {
        const uint32_t pos = static_cast<uint32_t>(cuerpo.size());
        Poner(cuerpo, static_cast<uint32_t>(m.size()) + 8);
        Poner(cuerpo, pos + 8);
        cuerpo.insert(cuerpo.end(), m.begin(), m.end());
    }
    Bytes b;
    Poner(b, static_cast<uint32_t>(mensajes.size()));
    Poner(b, static_cast<uint32_t>(cuerpo.size()));
    Poner(b, 0);
    Poner(b, 4064);
    Poner(b, static_cast<uint32_t>(secuencia));
    Poner(b, static_cast<uint32_t>(secuencia >> 32));
    Poner(b, tick);
    b.insert(b.end(), cuerpo.begin(), cuerpo.end());
    b.insert(b.end(), {0, 0, 0});
    return b;
}

// Its compressed form: the uncompressed length, then the compressed bytes.
Bytes Comprimido(const Bytes& crudo)
{
    Bytes salida(GFXCompressBound(static_cast<uint32_t>(crudo.size())) + 4);
    uint32_t n = static_cast<uint32_t>(salida.size()) - 4;
    EXPECT_EQ(GFXCompress2(salida.data() + 4, n, crudo.data(), static_cast<uint32_t>(crudo.size()), 9), kGFXComprimidoOk);
    salida.resize(n + 4);
    salida[0] = uint8_t(crudo.size());
    salida[1] = uint8_t(crudo.size() >> 8);
    salida[2] = uint8_t(crudo.size() >> 16);
    salida[3] = uint8_t(crudo.size() >> 24);
    return salida;
}

Bytes Expandido(const Bytes& enviado)
{
    const uint32_t largo = Palabra(enviado, 0);
    Bytes b(largo);
    uint32_t n = largo;
    EXPECT_EQ(GFXUncompress(b.data(), n, enviado.data() + 4, static_cast<uint32_t>(enviado.size()) - 4),
              kGFXComprimidoOk);
    EXPECT_EQ(n, largo);
    return b;
}

SJugadorRed Jugador(uint32_t id, const char* nombre)
{
    SJugadorRed j;
    j.m_nId = id;
    std::strncpy(j.m_szNombre, nombre, sizeof j.m_szNombre - 1);
    return j;
}

// The messages of every batch the session delivers in one poll, as texts.
std::vector<std::string> Leer(CSesionRed& s)
{
    std::vector<std::string> v;
    while (const uint8_t* m = s.SiguienteMensaje())
        v.emplace_back(reinterpret_cast<const char*>(m), s.BytesMensaje());
    return v;
}

Bytes Texto(const char* t)
{
    return Bytes(t, t + std::strlen(t));
}

// A server session (id 1) with two clients (ids 2 and 3) on an in-memory network object.
struct SesionServidor : ::testing::Test {
    CRedMemoria red;
    CSesionRedServidor sesion{&red};

    void SetUp() override
    {
        red.m_aJ = {Jugador(1, "host"), Jugador(2, "ana"), Jugador(3, "bea")};
        ASSERT_TRUE(sesion.Conectar(nullptr, 1, "host", "Partido", 3, nullptr));
        ASSERT_TRUE(sesion.m_bModoLote);
    }
};

TEST_F(SesionServidor, ABatchOnTheWireIsItsHeaderEntriesAndFillerAndCompressedBehindItsLength)
{
    sesion.m_bCompresion = false;
    sesion.PonerTick(777);
    ASSERT_TRUE(sesion.Enviar("abc", 3));
    ASSERT_TRUE(sesion.Enviar("xy", 2));
    ASSERT_TRUE(sesion.VaciarLote());
    ASSERT_EQ(red.m_aEnviados.size(), 1u);
    EXPECT_EQ(red.m_aEnviados[0].m_nId, 0u);  // to every player
    const Bytes esperado = {2, 0, 0, 0, 21, 0, 0, 0, 0, 0, 0, 0, 0xE0, 0x0F, 0, 0,  // count, used, position, capacity
                            2, 0, 0, 0, 0, 0, 0, 0, 0x09, 0x03, 0, 0,              // sequence 2, tick 777
                            11, 0, 0, 0, 8, 0, 0, 0, 'a', 'b', 'c',                // first entry
                            10, 0, 0, 0, 19, 0, 0, 0, 'x', 'y',                    // second entry
                            0, 0, 0};                                              // filler
    EXPECT_EQ(red.m_aEnviados[0].m_aBytes, esperado);

    // Compressed: the uncompressed length first, and the same bytes once expanded.
    sesion.m_bCompresion = true;
    ASSERT_TRUE(sesion.Enviar("abc", 3));
    ASSERT_TRUE(sesion.Enviar("xy", 2));
    ASSERT_TRUE(sesion.VaciarLote());
    ASSERT_EQ(red.m_aEnviados.size(), 2u);
    const Bytes& comprimido = red.m_aEnviados[1].m_aBytes;
    EXPECT_EQ(Palabra(comprimido, 0), 52u);
    Bytes expandido = Expandido(comprimido);
    EXPECT_EQ(Palabra(expandido, 16), 3u);  // the next number
    expandido[16] = 2;
    EXPECT_EQ(expandido, esperado);
}

TEST_F(SesionServidor, BatchNumbersStartAtTwoAndOneUnsequencedSendMarksTheWholeFlush)
{
    sesion.m_bCompresion = false;
    auto secuencia = [&](size_t i) {
        const Bytes& b = red.m_aEnviados[i].m_aBytes;
        return uint64_t(Palabra(b, 20)) << 32 | Palabra(b, 16);
    };
    // A flush with nothing to send sends nothing, yet clears the unsequenced mark (set here by a
    // send refused for a player outside the list).
    EXPECT_FALSE(sesion.EnviarASinSecuencia(9, "z", 1));
    EXPECT_TRUE(sesion.VaciarLote());
    EXPECT_TRUE(red.m_aEnviados.empty());

    ASSERT_TRUE(sesion.Enviar("a", 1));
    ASSERT_TRUE(sesion.EnviarA(3, "b", 1));
    ASSERT_TRUE(sesion.EnviarA(2, "c", 1));
    sesion.VaciarLote();
    ASSERT_EQ(red.m_aEnviados.size(), 3u);
    // Common batch first, then the players in list order; each batch its own number.
    EXPECT_EQ(red.m_aEnviados[0].m_nId, 0u);
    EXPECT_EQ(red.m_aEnviados[1].m_nId, 2u);
    EXPECT_EQ(red.m_aEnviados[2].m_nId, 3u);
    EXPECT_EQ(secuencia(0), 2u);
    EXPECT_EQ(secuencia(1), 3u);
    EXPECT_EQ(secuencia(2), 4u);

    // One unsequenced send anywhere makes every batch of the flush unsequenced, and only that flush.
    red.m_aEnviados.clear();
    sesion.Enviar("a", 1);
    sesion.EnviarASinSecuencia(2, "b", 1);
    sesion.EnviarA(3, "c", 1);
    sesion.VaciarLote();
    ASSERT_EQ(red.m_aEnviados.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(secuencia(i), 0u) << i;
    red.m_aEnviados.clear();
    sesion.Enviar("a", 1);
    sesion.VaciarLote();
    EXPECT_EQ(secuencia(0), 5u);
}

TEST_F(SesionServidor, ABigMessageGrowsTheBatchEnoughToHoldIt)
{
    sesion.m_bCompresion = false;
    const Bytes relleno(4042, 'r');  // 4,050 bytes used with its entry
    const Bytes grande(5000, 'g');
    ASSERT_TRUE(sesion.Enviar(relleno.data(), static_cast<uint32_t>(relleno.size())));
    ASSERT_TRUE(sesion.Enviar(grande.data(), static_cast<uint32_t>(grande.size())));
    ASSERT_TRUE(sesion.VaciarLote());
    const Bytes& b = red.m_aEnviados.at(0).m_aBytes;
    ASSERT_EQ(b.size(), 28u + 4050 + 5008 + 3);
    EXPECT_EQ(Palabra(b, 4), 9058u);
    EXPECT_GE(Palabra(b, 12), 9058u);  // the capacity holds what was used
    EXPECT_TRUE(std::equal(grande.begin(), grande.end(), b.begin() + 28 + 4050 + 8));

    // The receiving side reads both back whole.
    CRedMemoria otra;
    otra.m_bHost = false;
    otra.m_aJ = red.m_aJ;
    CSesionRedCliente cliente(&otra);
    ASSERT_TRUE(cliente.Conectar(nullptr, 1, "ana", "Partido", 3, nullptr));
    cliente.m_bCompresion = false;
    otra.Llega(1, b);
    ASSERT_EQ(cliente.Recibir(), CSesionRed::kMensaje);
    const uint8_t* m1 = cliente.SiguienteMensaje();
    ASSERT_NE(m1, nullptr);
    EXPECT_EQ(cliente.BytesMensaje(), 4042u);
    const uint8_t* m2 = cliente.SiguienteMensaje();
    ASSERT_NE(m2, nullptr);
    EXPECT_EQ(cliente.BytesMensaje(), 5000u);
    EXPECT_EQ(std::memcmp(m2, grande.data(), 5000), 0);
    EXPECT_EQ(cliente.SiguienteMensaje(), nullptr);
}

TEST_F(SesionServidor, ReceivingKeepsTheNewestStateOfEachSenderAndNeverLosesAnEvent)
{
    // Two numbered batches from one sender: only the later one.
    red.Llega(2, Comprimido(LoteCrudo(5, 100, {Texto("viejo")})));
    red.Llega(2, Comprimido(LoteCrudo(6, 101, {Texto("nuevo")})));
    ASSERT_EQ(sesion.Recibir(), CSesionRed::kMensaje);
    EXPECT_EQ(Leer(sesion), std::vector<std::string>{"nuevo"});
    EXPECT_EQ(sesion.TickLote(), 101);
    // An older one arriving later is dropped.
    red.Llega(2, Comprimido(LoteCrudo(4, 99, {Texto("tarde")})));
    EXPECT_EQ(sesion.Recibir(), CSesionRed::kNada);
    EXPECT_EQ(sesion.SiguienteMensaje(), nullptr);
    // ... and does not take the place of a newer one kept in the same poll.
    red.Llega(2, Comprimido(LoteCrudo(7, 102, {Texto("siete")})));
    red.Llega(2, Comprimido(LoteCrudo(3, 98, {Texto("tres")})));
    ASSERT_EQ(sesion.Recibir(), CSesionRed::kMensaje);
    EXPECT_EQ(Leer(sesion), std::vector<std::string>{"siete"});

    // An unsequenced batch waiting behind numbered ones ends the poll, and is delivered after the
    // batch already kept; what is behind it waits for the next poll.
    red.Llega(2, Comprimido(LoteCrudo(8, 0, {Texto("ocho")})));
    red.Llega(2, Comprimido(LoteCrudo(0, 0, {Texto("evento")})));
    red.Llega(2, Comprimido(LoteCrudo(9, 0, {Texto("nueve")})));
    ASSERT_EQ(sesion.Recibir(), CSesionRed::kMensaje);
    EXPECT_EQ(Leer(sesion), std::vector<std::string>{"ocho"});
    ASSERT_EQ(sesion.Recibir(), CSesionRed::kMensaje);
    EXPECT_EQ(Leer(sesion), std::vector<std::string>{"evento"});
    ASSERT_EQ(sesion.Recibir(), CSesionRed::kMensaje);
    EXPECT_EQ(Leer(sesion), std::vector<std::string>{"nueve"});

    // A batch from another sender never overwrites the one kept: each comes in its own poll.
    red.Llega(2, Comprimido(LoteCrudo(10, 0, {Texto("de ana")})));
    red.Llega(3, Comprimido(LoteCrudo(2, 0, {Texto("de bea"), Texto("y mas")})));
    ASSERT_EQ(sesion.Recibir(), CSesionRed::kMensaje);
    EXPECT_EQ(sesion.UltimoRemitente(), 2u);
    EXPECT_EQ(Leer(sesion), std::vector<std::string>{"de ana"});
    ASSERT_EQ(sesion.Recibir(), CSesionRed::kMensaje);
    EXPECT_EQ(sesion.UltimoRemitente(), 3u);
    EXPECT_EQ(Leer(sesion), (std::vector<std::string>{"de bea", "y mas"}));
    EXPECT_EQ(sesion.Recibir(), CSesionRed::kNada);
    EXPECT_TRUE(red.m_aExpulsados.empty());
}

TEST_F(SesionServidor, BadBatchesAndUnknownSendersAreDroppedAndExpelled)
{
    const Bytes bueno = LoteCrudo(2, 0, {Texto("hola")});
    struct Caso {
        const char* nombre;
        uint32_t remitente;
        Bytes bytes;
    };
    Bytes cuentaDeMas = bueno;
    cuentaDeMas[0] = 2;
    Bytes largoCorto = bueno;
    largoCorto[28] = 7;  // an entry shorter than its own header
    Bytes desplazamiento = bueno;
    desplazamiento[32] = 40;  // data not just past its entry
    Bytes usadosDeMas = bueno;
    usadosDeMas[4] = 200;
    Bytes prefijoMentiroso = Comprimido(bueno);
    prefijoMentiroso[0] = uint8_t(prefijoMentiroso[0] + 1);  // expands to less than it claims
    // A small compressed block that would expand far past the largest batch.
    Bytes bomba(CSesionRed::kMaxLote + 4096, 0);
    Bytes bombaComprimida = Comprimido(bomba);
    bombaComprimida[0] = 64;  // claims 64 bytes
    bombaComprimida[1] = bombaComprimida[2] = bombaComprimida[3] = 0;
    Bytes enorme = Comprimido(bueno);
    enorme[3] = 0x7F;  // claims about 2 GB
    const Caso casos[] = {
        {"sender outside the list", 9, Comprimido(bueno)},
        {"count past the entries", 2, Comprimido(cuentaDeMas)},
        {"entry length under 8", 2, Comprimido(largoCorto)},
        {"offset not after the entry", 2, Comprimido(desplazamiento)},
        {"used past the bytes", 2, Comprimido(usadosDeMas)},
        {"length prefix not what expands", 2, prefijoMentiroso},
        {"expands past its claim", 2, bombaComprimida},
        {"claims more than a batch may hold", 2, enorme},
        {"not compressed at all", 2, bueno},
        {"shorter than a length", 2, Bytes{1, 2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        red.m_aExpulsados.clear();
        red.Llega(c.remitente, c.bytes);
        EXPECT_EQ(sesion.Recibir(), CSesionRed::kNada);
        EXPECT_EQ(sesion.SiguienteMensaje(), nullptr);
        EXPECT_EQ(red.m_aExpulsados, std::vector<uint32_t>{c.remitente});
    }
    // The good batch still gets through after all of them.
    red.Llega(2, Comprimido(bueno));
    ASSERT_EQ(sesion.Recibir(), CSesionRed::kMensaje);
    EXPECT_EQ(Leer(sesion), std::vector<std::string>{"hola"});

    // A machine joining after the list was taken is expelled too.
    red.m_aExpulsados.clear();
    red.Llega(8, {}, kMensajeJugadorEntra, "intruso");
    EXPECT_EQ(sesion.Recibir(), CSesionRed::kNada);
    EXPECT_EQ(red.m_aExpulsados, std::vector<uint32_t>{8});
}

TEST(SesionRed, AClientNeverExpelsAndTheServerLeavingOrTheSessionLostEndsBatchMode)
{
    for (int tipo : {int(kMensajeJugadorSale), int(kMensajeSesionPerdida)}) {
        SCOPED_TRACE(tipo);
        CRedMemoria red;
        red.m_bHost = false;
        red.m_aJ = {Jugador(1, "host"), Jugador(2, "ana"), Jugador(3, "bea")};
        CSesionRedCliente cliente(&red);
        ASSERT_TRUE(cliente.Conectar(nullptr, 1, "ana", "Partido", 3, nullptr));
        red.Llega(7, Comprimido(LoteCrudo(2, 0, {Texto("x")})));
        EXPECT_EQ(cliente.Recibir(), CSesionRed::kNada);
        EXPECT_TRUE(red.m_aExpulsados.empty());
        // Another client leaving is only told.
        red.Llega(3, {}, kMensajeJugadorSale);
        EXPECT_EQ(cliente.Recibir(), CSesionRed::kSale);
        EXPECT_TRUE(cliente.m_bModoLote);
        // A batch kept in the poll comes first; the end follows at the next poll.
        red.Llega(1, Comprimido(LoteCrudo(2, 0, {Texto("ultimo")})));
        red.Llega(1, {}, tipo);
        ASSERT_EQ(cliente.Recibir(), CSesionRed::kMensaje);
        EXPECT_EQ(Leer(cliente), std::vector<std::string>{"ultimo"});
        EXPECT_EQ(cliente.Recibir(), CSesionRed::kFin);
        EXPECT_FALSE(cliente.m_bModoLote);
    }
}

TEST(SesionRed, PaceNamesAndTheStartHandshake)
{
    CRedMemoria red;
    CSesionRedServidor s(&red);
    const struct {
        int n;
        int32_t esperado[5];
    } ritmos[] = {{2, {4, 2, 2, 2, 1}}, {3, {6, 3, 3, 2, 1}}, {1, {2, 1, 1, 2, 0}}};
    EXPECT_EQ(s.m_nLimiteRetraso, 4);
    EXPECT_EQ(s.m_nMuestrasEntrada, 1);
    for (const auto& r : ritmos) {
        s.PonerRitmo(r.n);
        const int32_t v[5] = {s.m_nLimiteRetraso, s.m_nPeriodoEstado, s.m_nPeriodoObjetos, s.m_nPeriodoEntrada,
                              s.m_nMuestrasEntrada};
        EXPECT_TRUE(std::equal(v, v + 5, r.esperado)) << r.n;
    }
    EXPECT_STREQ(s.GetNombreSesion(), "Simulador2");
    const std::string largo(100, 'n');
    red.m_aJ = {Jugador(1, "host"), Jugador(2, "ana"), Jugador(5, "bea")};
    ASSERT_TRUE(s.Conectar(nullptr, 1, "host", largo.c_str(), 3, nullptr));
    EXPECT_EQ(std::string(s.GetNombreSesion()), std::string(63, 'n'));

    // The start message: to each machine but the server, numbers from 2, unsequenced.
    EXPECT_EQ(s.Arrancar(), 1);
    ASSERT_EQ(red.m_aEnviados.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const Bytes lote = Expandido(red.m_aEnviados[i].m_aBytes);
        EXPECT_EQ(Palabra(lote, 16), 0u);
        EXPECT_EQ(Palabra(lote, 36) & 0x7F, kMensajeArranqueRed);
        EXPECT_EQ(Palabra(lote, 40), 2 + i);
    }
    EXPECT_EQ(red.m_aEnviados[0].m_nId, 2u);
    EXPECT_EQ(red.m_aEnviados[1].m_nId, 5u);
    // The client takes its number from the message the server sent it: not from one another player
    // relays (ana's, giving 2), nor one giving a number no machine has.
    CRedMemoria otra;
    otra.m_bHost = false;
    otra.m_aJ = red.m_aJ;
    CSesionRedCliente c(&otra);
    ASSERT_TRUE(c.Conectar(nullptr, 1, "bea", "x", 3, nullptr));
    otra.Llega(2, red.m_aEnviados[0].m_aBytes);
    for (uint32_t imposible : {0u, 1u, 256u, 0xFFFFFFFFu}) {
        Bytes arranque;
        Poner(arranque, kMensajeArranqueRed);
        Poner(arranque, imposible);
        otra.Llega(1, Comprimido(LoteCrudo(0, 0, {arranque})));
    }
    otra.Llega(1, red.m_aEnviados[1].m_aBytes);
    EXPECT_EQ(c.Arrancar(), 3);
}

TEST(SesionRed, WaitsEndAtTheirLimitAndWithoutANetworkObjectNothingConnects)
{
    static uint32_t ahora = 0;
    ahora = 0;
    CRedMemoria red;
    red.m_aJ = {Jugador(1, "host")};
    CSesionRedCliente c(&red);
    c.PonerReloj([] { return ahora; }, [] { ahora += 1000; });
    EXPECT_FALSE(c.Conectar(nullptr, 1, "ana", "Partido", 2, nullptr));  // the second machine never comes
    EXPECT_GE(ahora, CSesionRed::kEsperaMaxMs);
    EXPECT_EQ(c.Arrancar(), 0);  // no start message either

    // No provider factory: the engine object offers the providers but none can be chosen.
    PonerFabricaProveedorRed(kProveedorRedTCP, nullptr);
    CSesionRedMulti m;
    ASSERT_TRUE(m.Abrir(nullptr));
    ASSERT_EQ(m.Proveedores().size(), 3u);
    EXPECT_EQ(m.Proveedores()[0].m_nId, 1u);
    EXPECT_EQ(m.Proveedores()[1].m_nId, 4u);
    EXPECT_EQ(m.Proveedores()[2].m_nId, 7u);
    EXPECT_FALSE(m.ElegirConexion(1, "127.0.0.1:1", 0));
    EXPECT_FALSE(m.ElegirConexion(99, nullptr, 0));
    m.Cerrar();
    EXPECT_EQ(m.GetRed(), nullptr);
}

TEST(SesionRed, AServerAndAClientOverTcpExchangeBatchesAndTheClientSeesTheServerGo)
{
    InstalarProveedoresRed();
    const uint16_t puerto = PuertoLibreTCP();
    const std::string direccion = "127.0.0.1:" + std::to_string(puerto);
    CSesionRedServidor servidor(nullptr);
    CSesionRedCliente cliente(nullptr);
    bool clienteConectado = false;
    std::thread hilo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        clienteConectado = cliente.Conectar(nullptr, 1, "ana", "Partido", 2, direccion.c_str());
    });
    const bool servidorConectado = servidor.Conectar(nullptr, 1, "host", "Partido", 2, direccion.c_str());
    hilo.join();
    ASSERT_TRUE(servidorConectado);
    ASSERT_TRUE(clienteConectado);
    ASSERT_EQ(servidor.Jugadores().size(), 2u);
    ASSERT_EQ(cliente.Jugadores().size(), 2u);
    EXPECT_EQ(servidor.IdServidor(), 1u);
    EXPECT_EQ(cliente.IdServidor(), 1u);
    EXPECT_EQ(servidor.GetRed()->GetProveedorActivo(), 1u);

    // Start number, then a batch each way.
    servidor.Arrancar();
    EXPECT_EQ(cliente.Arrancar(), 2);
    auto esperar = [](CSesionRed& s) {
        for (int i = 0; i < 3000; ++i) {
            const int r = s.Recibir();
            if (r != CSesionRed::kNada)
                return r;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return int(CSesionRed::kNada);
    };
    servidor.PonerTick(50);
    servidor.Enviar("al cliente", 10);
    servidor.VaciarLote();
    ASSERT_EQ(esperar(cliente), CSesionRed::kMensaje);
    EXPECT_EQ(Leer(cliente), std::vector<std::string>{"al cliente"});
    EXPECT_EQ(cliente.TickLote(), 50);
    const Bytes grande(5000, 'q');
    cliente.EnviarA(1, grande.data(), 5000);
    cliente.VaciarLote();
    ASSERT_EQ(esperar(servidor), CSesionRed::kMensaje);
    ASSERT_NE(servidor.SiguienteMensaje(), nullptr);
    EXPECT_EQ(servidor.BytesMensaje(), 5000u);

    // The server goes: the client's next polls end its session.
    servidor.CerrarSesion();
    servidor.Cerrar();
    EXPECT_EQ(esperar(cliente), CSesionRed::kFin);
    EXPECT_FALSE(cliente.m_bModoLote);
    cliente.Cerrar();
}

// Three machines over TCP: every one lists all three in the host's order (the clients learn of
// each other from the host's list), a client's batch reaches the other client through the host,
// and a client leaving is a leave notice on the other client, not the end of its session.
TEST(SesionRed, ThreeMachinesOverTcpListEachOtherAndClientsReachEachOther)
{
    InstalarProveedoresRed();
    const std::string direccion = "127.0.0.1:" + std::to_string(PuertoLibreTCP());
    CSesionRedServidor servidor(nullptr);
    CSesionRedCliente ana(nullptr), bea(nullptr);
    bool conectados[3] = {};
    std::thread hiloAna([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        conectados[1] = ana.Conectar(nullptr, 1, "ana", "Partido", 3, direccion.c_str());
    });
    std::thread hiloBea([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        conectados[2] = bea.Conectar(nullptr, 1, "bea", "Partido", 3, direccion.c_str());
    });
    conectados[0] = servidor.Conectar(nullptr, 1, "host", "Partido", 3, direccion.c_str());
    hiloAna.join();
    hiloBea.join();
    ASSERT_TRUE(conectados[0] && conectados[1] && conectados[2]);
    auto ids = [](const CSesionRed& s) {
        std::vector<std::string> v;
        for (const CEntradaJugadorRed& j : s.Jugadores())
            v.push_back(std::to_string(j.m_nId) + ":" + j.m_szNombre);
        return v;
    };
    const std::vector<std::string> lista = ids(servidor);
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[0], "1:host");
    EXPECT_EQ(ids(ana), lista);
    EXPECT_EQ(ids(bea), lista);

    // The host relays between the clients as it is polled, as a match polls it every tick.
    auto esperar = [&](CSesionRed& s) {
        for (int i = 0; i < 3000; ++i) {
            if (&s != &servidor)
                servidor.GetRed()->Sondear(0);
            const int r = s.Recibir();
            if (r != CSesionRed::kNada)
                return r;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return int(CSesionRed::kNada);
    };
    // Ana to bea, by bea's id: relayed by the host, from ana.
    ana.PonerTick(7);
    ASSERT_TRUE(ana.EnviarA(bea.IdPropio(), "para bea", 8));
    ana.VaciarLote();
    ASSERT_EQ(esperar(bea), CSesionRed::kMensaje);
    EXPECT_EQ(bea.UltimoRemitente(), ana.IdPropio());
    EXPECT_EQ(Leer(bea), std::vector<std::string>{"para bea"});
    // Bea to everyone: the host and ana both get it.
    ASSERT_TRUE(bea.Enviar("a todos", 7));
    bea.VaciarLote();
    for (CSesionRed* s : {static_cast<CSesionRed*>(&servidor), static_cast<CSesionRed*>(&ana)}) {
        ASSERT_EQ(esperar(*s), CSesionRed::kMensaje);
        EXPECT_EQ(s->UltimoRemitente(), bea.IdPropio());
        EXPECT_EQ(Leer(*s), std::vector<std::string>{"a todos"});
    }

    // Bea goes: ana hears her leave and keeps her session.
    const uint32_t idBea = bea.IdPropio();
    bea.CerrarSesion();
    bea.Cerrar();
    int r = esperar(ana);
    if (r == CSesionRed::kEntra) {  // bea's coming, heard after ana's own joining
        EXPECT_EQ(ana.UltimoRemitente(), idBea);
        r = esperar(ana);
    }
    ASSERT_EQ(r, CSesionRed::kSale);
    EXPECT_EQ(ana.UltimoRemitente(), idBea);
    EXPECT_TRUE(ana.m_bModoLote);
    ana.Cerrar();
    servidor.Cerrar();
}

// The host's list as it travels: read back whole, and every list it could not have made refused.
TEST(SesionRed, TheHostsListOfMachinesIsReadBackAndBadListsAreRefused)
{
    std::vector<SJugadorRed> l(3);
    l[0].m_nId = 1;
    std::strcpy(l[0].m_szNombre, "host");
    l[1].m_nId = 2;
    std::memset(l[1].m_szNombre, 'x', 200);  // longer than its field: cut
    l[2].m_nId = 5;
    const Bytes d = CodificarListaRed(l);
    ASSERT_EQ(d.size(), 4u + 3 * 68);
    std::vector<SJugadorRed> r;
    ASSERT_TRUE(DecodificarListaRed(d.data(), d.size(), r));
    ASSERT_EQ(r.size(), 3u);
    EXPECT_STREQ(r[0].m_szNombre, "host");
    EXPECT_EQ(std::strlen(r[1].m_szNombre), 63u);
    EXPECT_EQ(r[2].m_nId, 5u);

    auto con = [&](auto cambio) {
        Bytes b = d;
        cambio(b);
        return b;
    };
    const struct {
        const char* caso;
        Bytes bytes;
    } malas[] = {
        {"short", Bytes(d.begin(), d.begin() + 3)},
        {"a byte missing", Bytes(d.begin(), d.end() - 1)},
        {"a byte over", con([](Bytes& b) { b.push_back(0); })},
        {"count over the room", con([](Bytes& b) { b[0] = 66; })},
        {"count of a billion", con([](Bytes& b) { b[3] = 0x40; })},
        {"id 0", con([](Bytes& b) { b[4 + 68] = 0; })},
        {"id repeated", con([](Bytes& b) { b[4 + 68] = 1; })},
        {"name not terminated", con([](Bytes& b) { std::memset(b.data() + 8, 'y', 64); })},
    };
    for (const auto& m : malas) {
        std::vector<SJugadorRed> v(1);
        EXPECT_FALSE(DecodificarListaRed(m.bytes.data(), m.bytes.size(), v)) << m.caso;
        EXPECT_EQ(v.size(), 1u) << m.caso;  // left as it was
    }
}

// The simulator's link over the session: machine numbers as the server gives them (the players of
// its list in order after it), each message with the tick of its batch and its sender's machine,
// flushes stamped with the match tick, and a machine of the match leaving ends it.
TEST_F(SesionServidor, TheMatchLinkNumbersMachinesByTheSessionListAndEndsWhenOneGoes)
{
    CSesionRedPartido enlace(sesion, 1, 2);
    EXPECT_EQ(enlace.MaquinaDe(1), 1);
    EXPECT_EQ(enlace.MaquinaDe(2), 2);  // ana, the first after the server
    EXPECT_EQ(enlace.MaquinaDe(3), 0);  // bea: the session's, not the match's
    enlace.EnviarListo(1);
    ASSERT_EQ(red.m_aEnviados.size(), 1u);
    const Bytes listo = Expandido(red.m_aEnviados[0].m_aBytes);
    EXPECT_EQ(Palabra(listo, 16), 0u);  // unsequenced: never dropped
    EXPECT_EQ(Palabra(listo, 36), 6u);
    EXPECT_EQ(Palabra(listo, 40), 1u);

    Bytes teclas;
    Poner(teclas, 9);
    Poner(teclas, 0x55);
    Poner(teclas, 2);
    Bytes listo2;
    Poner(listo2, 6);
    Poner(listo2, 2);
    red.Llega(2, Comprimido(LoteCrudo(0, 40, {listo2, teclas})));
    SMensajeRedSim m;
    ASSERT_TRUE(enlace.Recibir(m, 50));
    EXPECT_EQ(m.nTipo, 6);
    EXPECT_EQ(m.nMaquina, 2);
    EXPECT_EQ(m.sNombre, "ana");

    // The other messages wait in order, each with its batch's tick and its sender's machine.
    std::vector<uint8_t> d;
    uint32_t lote = 0;
    int maquina = -1;
    ASSERT_TRUE(enlace.RecibirMensaje(d, lote, maquina));
    EXPECT_EQ(d, teclas);
    EXPECT_EQ(lote, 40u);
    EXPECT_EQ(maquina, 2);
    EXPECT_FALSE(enlace.RecibirMensaje(d, lote, maquina));

    // To a machine by its number; a number nobody holds is refused.
    red.m_aEnviados.clear();
    EXPECT_TRUE(enlace.EnviarA(2, "x", 1));
    EXPECT_FALSE(enlace.EnviarA(3, "x", 1));
    EXPECT_TRUE(enlace.Enviar("y", 1));
    enlace.Vaciar(77);
    ASSERT_EQ(red.m_aEnviados.size(), 2u);
    EXPECT_EQ(Palabra(Expandido(red.m_aEnviados[0].m_aBytes), 24), 77u);
    EXPECT_EQ(red.m_aEnviados[1].m_nId, 2u);
    EXPECT_EQ(enlace.IntervaloEnvio(), 2);

    // Bea, outside the match, leaving changes nothing; ana leaving ends the match.
    red.Llega(3, {}, kMensajeJugadorSale);
    EXPECT_FALSE(enlace.RecibirMensaje(d, lote, maquina));
    EXPECT_FALSE(enlace.Perdida());
    red.Llega(2, {}, kMensajeJugadorSale);
    EXPECT_FALSE(enlace.RecibirMensaje(d, lote, maquina));
    EXPECT_TRUE(enlace.Perdida());
}

// Nobody takes a seat of the match by saying so first. Bea, a player of the session that the match
// leaves out, sends her ready message naming the rival's machine (or the authority's, or one of no
// machine) before ana's comes, then keys as that machine: the authority counts ana's ready alone,
// sends to ana what is machine 2's, and takes nothing of bea's. In a match of three machines bea is
// machine 3 and a ready of hers naming 2 is dropped all the same.
TEST_F(SesionServidor, APlayerCannotClaimAnotherMachinesSeatByBeingReadyFirst)
{
    std::string registro;
    static std::string* s_pRegistro = nullptr;
    s_pRegistro = &registro;
    PonerRegistroRed([](const char* l) { *s_pRegistro += l; });
    auto listo = [](uint32_t numero) {
        Bytes b;
        Poner(b, 6);
        Poner(b, numero);
        return b;
    };
    auto teclas = [](uint32_t numero) {
        Bytes b;
        Poner(b, 9);
        Poner(b, 0xFF);
        Poner(b, numero);
        return b;
    };
    {
        CSesionRedPartido autoridad(sesion, 1, 2);
        red.Llega(3, Comprimido(LoteCrudo(0, 10, {listo(2), teclas(2), listo(1), listo(0), listo(255)})));
        SMensajeRedSim m;
        EXPECT_FALSE(autoridad.Recibir(m, 5)) << "bea's claims count for no machine";
        red.Llega(2, Comprimido(LoteCrudo(0, 11, {listo(2), teclas(2)})));
        ASSERT_TRUE(autoridad.Recibir(m, 50));
        EXPECT_EQ(m.nMaquina, 2);
        EXPECT_EQ(m.sNombre, "ana");
        EXPECT_EQ(autoridad.MaquinaDe(2), 2);
        EXPECT_EQ(autoridad.MaquinaDe(3), 0);
        std::vector<uint8_t> d;
        uint32_t lote = 0;
        int maquina = -1;
        ASSERT_TRUE(autoridad.RecibirMensaje(d, lote, maquina));
        EXPECT_EQ(lote, 11u) << "ana's keys, not bea's";
        EXPECT_EQ(maquina, 2);
        EXPECT_FALSE(autoridad.RecibirMensaje(d, lote, maquina));
        EXPECT_EQ(autoridad.Ajenos(), 5u);
        red.m_aEnviados.clear();
        ASSERT_TRUE(autoridad.EnviarA(2, "x", 1));
        EXPECT_FALSE(autoridad.EnviarA(3, "x", 1));
        autoridad.Vaciar(12);
        ASSERT_EQ(red.m_aEnviados.size(), 1u);
        EXPECT_EQ(red.m_aEnviados[0].m_nId, 2u);
        EXPECT_NE(registro.find("jugador 3"), std::string::npos) << registro;
    }
    {
        CSesionRedPartido autoridad(sesion, 1, 3);
        red.Llega(3, Comprimido(LoteCrudo(0, 20, {listo(2), listo(1), listo(3)})));
        red.Llega(2, Comprimido(LoteCrudo(0, 21, {listo(3), listo(2)})));
        SMensajeRedSim m;
        std::vector<int> vistas;
        while (autoridad.Recibir(m, 5))
            vistas.push_back(m.nMaquina);
        EXPECT_EQ(vistas, (std::vector<int>{3, 2}));
        EXPECT_EQ(autoridad.ListosFalsos(), 3u);
        EXPECT_NE(registro.find("como la maquina 2"), std::string::npos) << registro;
    }
    // A follower takes the other followers' ready messages under the server's numbers too.
    {
        CSesionRedPartido seguidor(sesion, 2, 3);
        red.Llega(3, Comprimido(LoteCrudo(0, 30, {listo(2), listo(3)})));
        SMensajeRedSim m;
        ASSERT_TRUE(seguidor.Recibir(m, 50));
        EXPECT_EQ(m.nMaquina, 3);
        EXPECT_FALSE(seguidor.Recibir(m, 5));
        EXPECT_EQ(seguidor.ListosFalsos(), 1u);
    }
    PonerRegistroRed(nullptr);
}

// A follower plays the match as the authoritative side (the session's server, machine 1) sends it.
// Another machine of the session, whose frames the host relays, may say it is ready and nothing
// more: its players' states, the score or the match's state, sent as the authority's would be, are
// dropped, counted and said, so that nobody moves for the other side on this machine.
TEST_F(SesionServidor, AFollowerTakesTheMatchFromTheAuthoritativeSideAlone)
{
    std::string registro;
    static std::string* s_pRegistro = nullptr;
    s_pRegistro = &registro;
    PonerRegistroRed([](const char* l) { *s_pRegistro += l; });
    CSesionRedPartido seguidor(sesion, 2, 3);
    Bytes listoBea, marcador, estado;
    Poner(listoBea, 6);
    Poner(listoBea, 3);
    Poner(marcador, red::kMarcador);  // a score, as the authority sends it
    marcador.insert(marcador.end(), {9, 0, 0, 0});
    Poner(estado, red::kEstadoPartido);
    Poner(estado, 5);
    red.Llega(3, Comprimido(LoteCrudo(0, 40, {listoBea, marcador, estado, Texto("de bea")})));
    red.Llega(1, Comprimido(LoteCrudo(0, 41, {Texto("de la autoridad")})));
    // Bea's ready still counts for the wait before the kick-off.
    SMensajeRedSim m;
    ASSERT_TRUE(seguidor.Recibir(m, 50));
    EXPECT_EQ(m.nTipo, 6);
    EXPECT_EQ(m.nMaquina, 3);
    std::vector<uint8_t> d;
    uint32_t lote = 0;
    int maquina = -1;
    ASSERT_TRUE(seguidor.RecibirMensaje(d, lote, maquina));
    EXPECT_EQ(std::string(d.begin(), d.end()), "de la autoridad");
    EXPECT_EQ(maquina, 1);
    EXPECT_EQ(lote, 41u);
    EXPECT_FALSE(seguidor.RecibirMensaje(d, lote, maquina)) << "nothing else of bea's";
    EXPECT_EQ(seguidor.Ajenos(), 3u);
    EXPECT_NE(registro.find("jugador 3"), std::string::npos) << registro;
    // The authoritative side itself takes its followers' messages, as before.
    CSesionRedPartido autoridad(sesion, 1, 3);
    red.Llega(3, Comprimido(LoteCrudo(1, 42, {Texto("teclas de bea")})));
    ASSERT_TRUE(autoridad.RecibirMensaje(d, lote, maquina));
    EXPECT_EQ(std::string(d.begin(), d.end()), "teclas de bea");
    EXPECT_EQ(autoridad.Ajenos(), 0u);
    PonerRegistroRed(nullptr);
}

// The authoritative side flushes its batches as it fills them; a follower's keys and heartbeats
// leave at the end of each of its ticks, stamped with it.
TEST_F(SesionServidor, AFollowersMessagesLeaveAtTheEndOfItsTick)
{
    CSesionRedPartido autoridad(sesion, 1, 3);
    ASSERT_TRUE(autoridad.Enviar("a", 1));
    autoridad.FinTick(5);
    EXPECT_TRUE(red.m_aEnviados.empty());
    autoridad.Vaciar(5);
    ASSERT_EQ(red.m_aEnviados.size(), 1u);
    red.m_aEnviados.clear();

    CSesionRedPartido seguidor(sesion, 2, 3);
    ASSERT_TRUE(seguidor.Enviar("k", 1));
    seguidor.FinTick(9);
    ASSERT_EQ(red.m_aEnviados.size(), 1u);
    EXPECT_EQ(Palabra(Expandido(red.m_aEnviados[0].m_aBytes), 24), 9u);
}

}  // namespace
