// The TCP provider on 127.0.0.1: joining and ids, relaying, leaving, the check string, frames in parts, keep-alive, bounds.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "online/red/nettcp.h"
#include "online/red/registrored.h"
#include "red_ayuda.h"

namespace {

using namespace pruebared;

class ProveedorTCP : public PruebaSesionTCP {
protected:
    void AjustarAnfitrion(CNetTCPSockets& h) override { h.PonerRelevo(true); }

    std::unique_ptr<CNetTCPSockets> Cliente(const char* nombre, bool relevo = true)
    {
        return UnirCliente(nombre, [relevo](CNetTCPSockets& c) { c.PonerRelevo(relevo); });
    }

    // The next message of a provider, after pumping: kind, sender and payload.
    struct SMensaje {
        int32_t tipo = 0;
        uint32_t remitente = 0;
        std::vector<uint8_t> carga;
    };
    SMensaje Siguiente(CNetTCPSockets& red, std::initializer_list<CNetTCPSockets*> otros = {})
    {
        SMensaje m;
        for (int i = 0; i < 500 && !red.HayMensajes(); ++i)
            Bombear(otros, 1);
        uint32_t bytes = red.TamanoSiguiente();
        m.carga.resize(bytes);
        m.tipo = red.Recibir(m.remitente, m.carga.data(), bytes);
        return m;
    }
};

TEST_F(ProveedorTCP, DireccionesQueEligenONoElProveedor)
{
    struct {
        const char* direccion;
        bool elegido;
        const char* host;
        uint32_t puerto;
    } casos[] = {
        {"servidor.local:7777", true, "servidor.local", 7777},
        {"servidor.local:0", false, "", 0},
        {":7777", false, "", 0},
        {"servidor.local:", false, "", 0},
        {"servidor.local", false, "", 0},
        {"", false, "", 0},
        {"servidor.local:77x", false, "", 0},
    };
    for (const auto& c : casos) {
        CNetTCPSockets red;
        EXPECT_EQ(red.ElegirProveedorPorIndice(0, c.direccion, nullptr), c.elegido) << c.direccion;
        EXPECT_EQ(red.HayProveedor(), c.elegido) << c.direccion;
        if (c.elegido) {
            EXPECT_STREQ(red.GetHostDireccion(), c.host);
            EXPECT_EQ(red.GetPuertoDireccion(), c.puerto);
        }
    }
    CNetTCPSockets red;
    EXPECT_FALSE(red.ElegirProveedorPorIndice(1, "a:1", nullptr));
    EXPECT_STREQ(red.GetNombreProveedor(), "TCP/IP Sockets");
}

TEST_F(ProveedorTCP, DosClientesRecibenIds2Y3YSeEnvianPorElHost)
{
    auto a = Cliente("Ana");
    auto b = Cliente("Bruno");
    EXPECT_EQ(a->GetIdPropio(), 2u);
    EXPECT_EQ(b->GetIdPropio(), 3u);
    EXPECT_EQ(m_pHost->GetIdPropio(), 1u);
    EXPECT_TRUE(a->GetJugadores().empty());

    // The host saw both joins, in order, and lists them.
    SMensaje m = Siguiente(*m_pHost);
    EXPECT_EQ(m.tipo, kMensajeJugadorEntra);
    EXPECT_EQ(m.remitente, 2u);
    m = Siguiente(*m_pHost);
    EXPECT_EQ(m.tipo, kMensajeJugadorEntra);
    EXPECT_EQ(m.remitente, 3u);
    const auto& jugadores = m_pHost->GetJugadores();
    ASSERT_EQ(jugadores.size(), 2u);
    EXPECT_STREQ(jugadores[0].m_szNombre, "Ana");
    EXPECT_EQ(jugadores[1].m_nId, 3u);

    // 2 to 3 is relayed with 2 as the sender.
    const std::vector<uint8_t> hola = {'h', 'o', 'l', 'a'};
    EXPECT_TRUE(a->Enviar(3, hola.data(), 4, 0));
    m = Siguiente(*b, {a.get()});
    EXPECT_EQ(m.tipo, kMensajeDatos);
    EXPECT_EQ(m.remitente, 2u);
    EXPECT_EQ(m.carga, hola);

    // 3 to 1 reaches the host with its sender, named.
    EXPECT_TRUE(b->Enviar(1, hola.data(), 4, 0));
    m = Siguiente(*m_pHost, {b.get()});
    EXPECT_EQ(m.tipo, kMensajeDatos);
    EXPECT_EQ(m.remitente, 3u);
    EXPECT_EQ(m.carga, hola);
    EXPECT_STREQ(m_pHost->GetUltimoRemitente().m_szNombre, "Bruno");

    // The host's own message to 2 comes from the host.
    EXPECT_TRUE(m_pHost->Enviar(2, hola.data(), 4, 0));
    m = Siguiente(*a);
    EXPECT_EQ(m.tipo, kMensajeDatos);
    EXPECT_EQ(m.remitente, 1u);

    // The host cannot send to itself nor to a stranger.
    EXPECT_FALSE(m_pHost->Enviar(1, hola.data(), 4, 0));
    EXPECT_FALSE(m_pHost->Enviar(9, hola.data(), 4, 0));
}

TEST_F(ProveedorTCP, SinRelevoElClienteSoloTomaLoDelHost)
{
    m_pHost->PonerRelevo(false);
    auto a = Cliente("Ana", false);
    auto b = Cliente("Bruno", false);
    const uint8_t x = 42;
    EXPECT_TRUE(a->Enviar(3, &x, 1, 0));
    EXPECT_TRUE(m_pHost->Enviar(3, &x, 1, 0));
    SMensaje m = Siguiente(*b, {a.get()});
    EXPECT_EQ(m.remitente, 1u) << "only the host's message arrives";
    Bombear({a.get(), b.get()});
    EXPECT_FALSE(b->HayMensajes());
}

TEST_F(ProveedorTCP, SalidaComoTipo3YElSiguienteRecibeEl4)
{
    auto a = Cliente("Ana");
    auto b = Cliente("Bruno");
    Siguiente(*m_pHost);
    Siguiente(*m_pHost);
    b->CerrarSesion();
    SMensaje m = Siguiente(*m_pHost);
    EXPECT_EQ(m.tipo, kMensajeJugadorSale);
    EXPECT_EQ(m.remitente, 3u);
    EXPECT_EQ(m_pHost->GetUltimoRemitente().m_nId, 3u);
    EXPECT_STREQ(m_pHost->GetUltimoRemitente().m_szNombre, "");
    EXPECT_FALSE(m_pHost->IdEnUso(3));
    auto c = Cliente("Carla");
    EXPECT_EQ(c->GetIdPropio(), 4u) << "ids go on after the last one given";
}

TEST_F(ProveedorTCP, RecibirConBufferCortoDevuelveElTamano)
{
    auto a = Cliente("Ana");
    Siguiente(*m_pHost);
    const uint8_t cinco[5] = {1, 2, 3, 4, 5};
    a->Enviar(1, cinco, 5, 0);
    for (int i = 0; i < 50 && !m_pHost->HayMensajes(); ++i)
        Bombear({a.get()}, 1);
    uint8_t buf[5];
    uint32_t bytes = 2, remitente = 77;
    EXPECT_EQ(m_pHost->Recibir(remitente, buf, bytes), kMensajeNinguno);
    EXPECT_EQ(bytes, 5u);
    EXPECT_EQ(m_pHost->TamanoSiguiente(), 5u) << "the entry stays";
    EXPECT_EQ(m_pHost->Recibir(remitente, buf, bytes), kMensajeDatos);
    EXPECT_EQ(buf[4], 5);
}

TEST_F(ProveedorTCP, EnumerarDaLaSesionSinDarId)
{
    CNetTCPSockets c;
    c.PonerReloj(m_Reloj.Reloj());
    ASSERT_TRUE(c.ElegirProveedor(&c.GetProveedores()[0], m_sDireccion.c_str(), nullptr));
    ASSERT_TRUE(c.EnumerarSesiones());
    ASSERT_EQ(c.GetSesiones().size(), 1u);
    EXPECT_STREQ(c.GetSesiones()[0].m_szNombre, "Liga de prueba");
    uint8_t guid[16];
    ASSERT_TRUE(m_pHost->GetGuidSesion(guid));
    EXPECT_EQ(std::memcmp(guid, c.GetSesiones()[0].m_aGuid, 16), 0);
    Bombear({});
    EXPECT_EQ(m_pHost->NumConexiones(), 0u) << "the enumerating peer is dropped";
    EXPECT_FALSE(m_pHost->HayMensajes()) << "and never joined";

    // A join that names another session fails and closes the link.
    SSesionRed otra;
    std::strcpy(otra.m_szNombre, "Otra liga");
    EXPECT_FALSE(c.UnirseSesion(&otra, "Ana"));
    EXPECT_FALSE(c.Conectado());
}

TEST_F(ProveedorTCP, CadenaDeControlDistintaSinRespuestaYFuera)
{
    CNetTCPSockets c;
    c.PonerReloj(m_Reloj.Reloj());
    c.PonerCadenaControl("OTRO-PROGRAMA-CON-OTRA-CADENA-DE-CONTROL");
    ASSERT_TRUE(c.ElegirProveedor(&c.GetProveedores()[0], m_sDireccion.c_str(), nullptr));
    SSesionRed s;
    std::strcpy(s.m_szNombre, "Liga de prueba");
    m_Reloj.m_nDormidas = 0;
    EXPECT_FALSE(c.UnirseSesion(&s, "Intruso"));
    EXPECT_LE(m_Reloj.m_nDormidas, 301u) << "the wait is bounded by 30 s of 100 ms steps";
    Bombear({});
    EXPECT_EQ(m_pHost->NumConexiones(), 0u);
    EXPECT_FALSE(m_pHost->HayMensajes());
}

TEST_F(ProveedorTCP, UnaEsperaSinRespuestaAcabaALos30s)
{
    // A listener that accepts and never answers.
    const uint16_t puerto = PuertoLibreTCP();
    const SOCKETW mudo = SocketCrearTCP();
    SocketReutilizarDireccion(mudo);
    ASSERT_TRUE(SocketEnlazar(mudo, Bucle127(), puerto));
    ASSERT_TRUE(SocketEscuchar(mudo));
    CNetTCPSockets c;
    c.PonerReloj(m_Reloj.Reloj());
    const std::string dir = "127.0.0.1:" + std::to_string(puerto);
    ASSERT_TRUE(c.ElegirProveedor(&c.GetProveedores()[0], dir.c_str(), nullptr));
    const uint32_t t0 = m_Reloj.m_nAhora;
    m_Reloj.m_nDormidas = 0;
    EXPECT_FALSE(c.EnumerarSesiones());
    EXPECT_GE(m_Reloj.m_nAhora - t0, 29900u);
    EXPECT_LE(m_Reloj.m_nDormidas, 301u);
    SocketCerrarAbortivo(mudo);
}

// Nobody listens at the address: the connection is refused, and for the online game's client the
// enumeration and the join give up at once instead of waiting out the 30 s meant for a server that
// is slow to answer.
TEST_F(ProveedorTCP, UnaConexionRechazadaAcabaLaEsperaEnSeguida)
{
    const uint16_t puerto = PuertoLibreTCP();
    const std::string dir = "127.0.0.1:" + std::to_string(puerto);
    for (const bool unirse : {false, true}) {
        CNetTCPSockets c;
        c.PonerReloj(m_Reloj.Reloj());
        c.PonerFinSiRechazada(true);
        ASSERT_TRUE(c.ElegirProveedor(&c.GetProveedores()[0], dir.c_str(), nullptr));
        const uint32_t t0 = m_Reloj.m_nAhora;
        if (unirse) {
            SSesionRed s;
            std::strcpy(s.m_szNombre, "Liga de prueba");
            EXPECT_FALSE(c.UnirseSesion(&s, "Ana"));
        } else {
            EXPECT_FALSE(c.EnumerarSesiones());
        }
        EXPECT_LT(m_Reloj.m_nAhora - t0, 2000u) << (unirse ? "join" : "enumeration");
    }
}

// A raw peer joined to the host by hand: checks the answer frame and the id frame.
class PeerCrudo : public ProveedorTCP {
protected:
    SOCKETW m_hCrudo = kSocketInvalido;

    void Unirse(uint32_t id = 2)
    {
        m_hCrudo = ConectarCrudo(m_nPuerto);
        Bombear({}, 5);
        EnviarTodo(m_hCrudo, TramaPeticion(0, kCadenaControlTCP, "Crudo"));
        Bombear({}, 5);
        const std::vector<uint8_t> r = RecibirCrudo(m_hCrudo, 273 + 9);
        ASSERT_EQ(r.size(), 273u + 9u);
        EXPECT_EQ(r[0], 2);
        EXPECT_STREQ(reinterpret_cast<const char*>(&r[1]), "Liga de prueba");
        EXPECT_EQ(r[273], 4) << "then an empty data frame with the new id";
        EXPECT_EQ(LeerU32(&r[274]), 0u);
        EXPECT_EQ(LeerU32(&r[278]), id);
        SMensaje m = Siguiente(*m_pHost);
        EXPECT_EQ(m.tipo, kMensajeJugadorEntra);
    }
    void TearDown() override
    {
        if (m_hCrudo != kSocketInvalido)
            SocketCerrarAbortivo(m_hCrudo);
    }
};

TEST_F(PeerCrudo, UnaCargaEnDosPartesSeTomaAlLlegarLaSegunda)
{
    Unirse();
    std::vector<uint8_t> carga(1000);
    for (size_t i = 0; i < carga.size(); ++i)
        carga[i] = static_cast<uint8_t>(i * 7);
    const std::vector<uint8_t> t = TramaDatos(1, carga);
    EnviarTodo(m_hCrudo, std::vector<uint8_t>(t.begin(), t.begin() + 400));
    Bombear({}, 10);
    EXPECT_FALSE(m_pHost->HayMensajes()) << "half a frame is not a message";
    EnviarTodo(m_hCrudo, std::vector<uint8_t>(t.begin() + 400, t.end()));
    SMensaje m = Siguiente(*m_pHost);
    EXPECT_EQ(m.tipo, kMensajeDatos);
    EXPECT_EQ(m.remitente, 2u);
    EXPECT_EQ(m.carga, carga);
}

TEST_F(PeerCrudo, TramaDemasiadoGrandeOTipoDesconocidoEchanAlPeer)
{
    for (int caso = 0; caso < 3; ++caso) {
        Unirse(2 + static_cast<uint32_t>(caso));
        std::vector<uint8_t> t;
        if (caso == 0) {
            t.assign(9, 0);
            t[0] = 4;
            PonerU32(t, 1, kMaxCargaTramaTCP + 1);
            PonerU32(t, 5, 1);
        } else if (caso == 1) {
            t = {9, 9, 9};
        } else {
            t = {1, 0};  // a leave
        }
        EnviarTodo(m_hCrudo, t);
        SMensaje m = Siguiente(*m_pHost);
        EXPECT_EQ(m.tipo, kMensajeJugadorSale) << "caso " << caso;
        EXPECT_EQ(m_pHost->NumConexiones(), 0u) << "caso " << caso;
        SocketCerrarAbortivo(m_hCrudo);
        m_hCrudo = kSocketInvalido;
    }
}

// A port as the address structure holds it is turned into its number from its bytes in network
// order, whatever the machine's own order; the text of an address and port puts them together.
TEST(PuertoDeRed, ElNumeroSaleDeLosBytesEnOrdenDeRed)
{
    struct SCaso {
        uint8_t bytes[2];
        uint16_t numero;
        const char* texto;
    } casos[] = {
        {{0x1F, 0x90}, 8080, "10.1.2.3:8080"},
        {{0x9C, 0xCA}, 40138, "10.1.2.3:40138"},
        {{0x00, 0x50}, 80, "10.1.2.3:80"},
        {{0xFF, 0xFF}, 65535, "10.1.2.3:65535"},
    };
    const uint8_t ip[4] = {10, 1, 2, 3};
    uint32_t direccion = 0;
    std::memcpy(&direccion, ip, 4);
    for (const SCaso& c : casos) {
        uint16_t puerto = 0;
        std::memcpy(&puerto, c.bytes, 2);
        EXPECT_EQ(PuertoDeRed(puerto), c.numero) << c.texto;
        char texto[32];
        TextoDireccionPuerto(direccion, puerto, texto, sizeof texto);
        EXPECT_STREQ(texto, c.texto);
    }
    char sinPuerto[32];
    TextoDireccionPuerto(direccion, 0, sinPuerto, sizeof sinPuerto);
    EXPECT_STREQ(sinPuerto, "10.1.2.3") << "port 0: the address alone";
}

// The log's line about a peer the host drops names it by its address and port, as the peer's own
// socket has them, not only by its id: a server's operator can tell who sent what.
std::vector<std::string> g_aLineasRed;

// "127.0.0.1:port" of a socket of this machine, the port read from the bytes of its address
// structure (network order: the high byte first), as the systems at both ends show it.
std::string ParDelPeer(SOCKETW s)
{
    const uint16_t local = SocketPuertoLocal(s);
    const auto* b = reinterpret_cast<const uint8_t*>(&local);
    return "127.0.0.1:" + std::to_string((static_cast<unsigned>(b[0]) << 8) | b[1]);
}

TEST_F(PeerCrudo, LaLineaDelRegistroNombraLaDireccionDelPeerEchado)
{
    PonerRegistroRed([](const char* linea) { g_aLineasRed.push_back(linea); });
    struct SCaso {
        const char* nombre;
        std::vector<uint8_t> trama;
    };
    std::vector<uint8_t> grande(9, 0);
    grande[0] = 4;
    PonerU32(grande, 1, kMaxCargaTramaTCP + 1);
    const SCaso casos[] = {{"a frame over the maximum", grande}, {"a type of no frame", {9, 9, 9}}};
    uint32_t id = 2;
    for (const SCaso& c : casos) {
        g_aLineasRed.clear();
        const uint32_t este = id++;
        Unirse(este);
        const std::string par = "(" + ParDelPeer(m_hCrudo) + ")";
        // The provider hands the same text to whoever logs about the peer (the channel).
        char texto[48] = {};
        ASSERT_TRUE(m_pHost->TextoDireccionJugador(este, texto, sizeof texto)) << c.nombre;
        EXPECT_EQ("(" + std::string(texto) + ")", par) << c.nombre;
        EnviarTodo(m_hCrudo, c.trama);
        EXPECT_EQ(Siguiente(*m_pHost).tipo, kMensajeJugadorSale) << c.nombre;
        EXPECT_TRUE(std::any_of(g_aLineasRed.begin(), g_aLineasRed.end(),
                                [&](const std::string& l) { return l.find(par) != std::string::npos; }))
            << c.nombre << ": " << (g_aLineasRed.empty() ? std::string("no line") : g_aLineasRed.back());
        SocketCerrarAbortivo(m_hCrudo);
        m_hCrudo = kSocketInvalido;
        // Gone, it is still named by its address: its messages queued before are taken later, and
        // the lines about them name the peer too.
        for (int i = 0; i < 50 && m_pHost->NumConexiones() > 0; ++i)
            Bombear({}, 1);
        ASSERT_EQ(m_pHost->NumConexiones(), 0u) << c.nombre;
        char despues[48] = {};
        EXPECT_TRUE(m_pHost->TextoDireccionJugador(este, despues, sizeof despues)) << c.nombre;
        EXPECT_EQ("(" + std::string(despues) + ")", par) << c.nombre;
    }
    // Garbage before any request, and a request of another program (its check string), from a link
    // that never joined, are named the same way, and the link goes.
    // A line names the peer `par`, and its link goes.
    const auto NombradoYSinEnlace = [this](const std::string& par, const char* caso) {
        for (int i = 0; i < 50 && g_aLineasRed.empty(); ++i)
            Bombear({}, 1);
        EXPECT_TRUE(std::any_of(g_aLineasRed.begin(), g_aLineasRed.end(),
                                [&](const std::string& l) { return l.find(par) != std::string::npos; }))
            << caso << ": " << (g_aLineasRed.empty() ? std::string("no line") : g_aLineasRed.back());
        for (int i = 0; i < 50 && m_pHost->NumConexiones() > 0; ++i)
            Bombear({}, 1);
        EXPECT_EQ(m_pHost->NumConexiones(), 0u) << caso;
    };
    const SCaso antes[] = {{"garbage", {9, 9, 9}},
                           {"another check string", TramaPeticion(0, "OTRO-PROGRAMA-CON-OTRA-CADENA", "Intruso")}};
    for (const SCaso& c : antes) {
        g_aLineasRed.clear();
        m_hCrudo = ConectarCrudo(m_nPuerto);
        Bombear({}, 5);
        const std::string par = ParDelPeer(m_hCrudo);
        EnviarTodo(m_hCrudo, c.trama);
        NombradoYSinEnlace(par, c.nombre);
        EXPECT_FALSE(m_pHost->HayMensajes()) << c.nombre;
        SocketCerrarAbortivo(m_hCrudo);
        m_hCrudo = kSocketInvalido;
    }
    // A request cut short by the peer's close, and one that stays short past the time a new link has
    // to ask, are named as well.
    const std::vector<uint8_t> peticion = TramaPeticion(0, kCadenaControlTCP, "Corto");
    const struct {
        const char* nombre;
        bool cierra;
        uint32_t espera;
    } cortos[] = {{"a request cut short by the peer's close", true, 0},
                  {"a request left short past the deadline", false, CNetTCPSockets::kPlazoPeticion + 1}};
    for (const auto& c : cortos) {
        g_aLineasRed.clear();
        m_hCrudo = ConectarCrudo(m_nPuerto);
        Bombear({}, 5);
        const std::string par = ParDelPeer(m_hCrudo);
        EnviarTodo(m_hCrudo, std::vector<uint8_t>(peticion.begin(), peticion.begin() + 100));
        Bombear({}, 5);
        if (c.cierra)
            ::shutdown(m_hCrudo, SHUT_WR);
        m_Reloj.m_nAhora += c.espera;
        NombradoYSinEnlace(par, c.nombre);
        SocketCerrarAbortivo(m_hCrudo);
        m_hCrudo = kSocketInvalido;
    }
    PonerRegistroRed(nullptr);
}

// A joined peer that closes its side is seen gone at once (no keep-alive needed: the clock stands
// still), whether the host is reading it or holding its reading back because the server has not
// taken what it sent. Its messages already queued come first, then its departure.
// A joined peer that answers no keep-alive goes at the second cycle, said in a line that names it:
// one silent, and one that holds its slot with a frame it never finishes (a slow sender, whose
// keep-alive answer could only come after its frame).
TEST_F(PeerCrudo, QuienNoAcabaSuTramaNiDevuelveElVivoSeVaYSeDice)
{
    PonerRegistroRed([](const char* linea) { g_aLineasRed.push_back(linea); });
    struct SCaso {
        const char* nombre;
        size_t aMedias;  // bytes of a frame sent and never finished
        const char* dicho;
    } casos[] = {
        {"silent", 0, "no respondio a la comprobacion de presencia: conexion cerrada"},
        {"a frame never finished", 400, "no respondio a la comprobacion de presencia, con una trama a medias (400 "
                                        "bytes): conexion cerrada"},
    };
    uint32_t id = 2;
    for (const SCaso& c : casos) {
        g_aLineasRed.clear();
        Unirse(id++);
        const std::string par = "(" + ParDelPeer(m_hCrudo) + ")";
        if (c.aMedias) {
            const std::vector<uint8_t> t = TramaDatos(1, std::vector<uint8_t>(1000, 7));
            EnviarTodo(m_hCrudo, std::vector<uint8_t>(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(c.aMedias)));
        }
        Bombear({}, 10);
        m_Reloj.m_nAhora += CNetTCPSockets::kIntervaloVivo + 1;
        Bombear({}, 10);
        EXPECT_EQ(m_pHost->NumConexiones(), 1u) << c.nombre << ": a cycle to answer in";
        m_Reloj.m_nAhora += CNetTCPSockets::kIntervaloVivo + 1;
        EXPECT_EQ(Siguiente(*m_pHost).tipo, kMensajeJugadorSale) << c.nombre;
        const auto linea = std::find_if(g_aLineasRed.begin(), g_aLineasRed.end(),
                                        [&](const std::string& l) { return l.find(par) != std::string::npos; });
        ASSERT_NE(linea, g_aLineasRed.end()) << c.nombre;
        EXPECT_NE(linea->find(c.dicho), std::string::npos) << *linea;
        SocketCerrarAbortivo(m_hCrudo);
        m_hCrudo = kSocketInvalido;
        for (int i = 0; i < 50 && m_pHost->NumConexiones() > 0; ++i)
            Bombear({}, 1);
    }
    PonerRegistroRed(nullptr);
}

TEST_F(PeerCrudo, UnPeerQueCierraSuLadoSeVaAlMomentoSeLeaONo)
{
    struct Caso {
        const char* nombre;
        size_t mensajes;  // data frames sent before closing, none of them taken meanwhile
    } casos[] = {
        {"leido", 3},
        {"lectura retenida", CNetTCPSockets::kMaxPorRecibir + 40},
    };
    uint32_t id = 2;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Unirse(id);
        std::vector<uint8_t> rafaga;
        for (size_t i = 0; i < c.mensajes; ++i) {
            const std::vector<uint8_t> t = TramaDatos(1, {static_cast<uint8_t>(i)});
            rafaga.insert(rafaga.end(), t.begin(), t.end());
        }
        EnviarTodo(m_hCrudo, rafaga);
        for (int i = 0; i < 50 && m_pHost->NumRecibidos() < std::min(c.mensajes, CNetTCPSockets::kMaxPorRecibir); ++i)
            Bombear({}, 1);
        ASSERT_EQ(m_pHost->NumRecibidos(), std::min(c.mensajes, CNetTCPSockets::kMaxPorRecibir));
        ASSERT_EQ(m_pHost->GetJugadores().size(), 1u);
        // The peer closes its side (a process that ends does the same).
        SocketApagar(m_hCrudo);
        for (int i = 0; i < 50 && !m_pHost->GetJugadores().empty(); ++i)
            Bombear({}, 1);
        EXPECT_TRUE(m_pHost->GetJugadores().empty());
        EXPECT_EQ(m_pHost->NumConexiones(), 0u);
        size_t datos = 0;
        SMensaje m;
        while ((m = Siguiente(*m_pHost)).tipo == kMensajeDatos) {
            EXPECT_EQ(m.remitente, id);
            ++datos;
        }
        EXPECT_EQ(m.tipo, kMensajeJugadorSale);
        EXPECT_EQ(m.remitente, id);
        EXPECT_GE(datos, std::min(c.mensajes, CNetTCPSockets::kMaxPorRecibir));
        SocketCerrarAbortivo(m_hCrudo);
        m_hCrudo = kSocketInvalido;
        ++id;
    }
}

TEST_F(PeerCrudo, UnaConexionQueNoPideNadaSeCaeALos30s)
{
    m_hCrudo = ConectarCrudo(m_nPuerto);
    Bombear({}, 5);
    EXPECT_EQ(m_pHost->NumConexiones(), 1u);
    m_Reloj.m_nAhora += 30001;
    Bombear({}, 5);
    EXPECT_EQ(m_pHost->NumConexiones(), 0u);
    EXPECT_FALSE(m_pHost->HayMensajes());
}

// A host that sends what no host sends, leaves a frame cut short or closes the link is said on the
// client's log naming the host by its address and port.
TEST_F(ProveedorTCP, LoQueElHostEnviaMalSeAnotaNombrandolo)
{
    static std::vector<std::string> s_aLineas;
    PonerRegistroRed([](const char* l) { s_aLineas.push_back(l); });
    const struct {
        const char* caso;
        std::vector<uint8_t> tras;  // after the answer and the id
        const char* dice;
    } casos[] = {
        {"a frame of no type", {9, 9, 9}, "trama no valida del host"},
        {"a frame cut short by the close", {4, 1, 0}, "a medias (3 bytes)"},
        {"a close", {}, "cerro el enlace"},
    };
    for (const auto& c : casos) {
        s_aLineas.clear();
        const uint16_t puerto = PuertoLibreTCP();
        const SOCKETW escucha = SocketCrearTCP();
        SocketReutilizarDireccion(escucha);
        ASSERT_TRUE(SocketEnlazar(escucha, Bucle127(), puerto));
        ASSERT_TRUE(SocketEscuchar(escucha));
        SocketNoBloqueante(escucha);
        // The host's side by hand: it answers the join, gives the id, then what the case sends, and closes.
        std::thread host([&] {
            uint32_t d = 0;
            uint16_t p = 0;
            SOCKETW s = kSocketInvalido;
            for (int i = 0; i < 5000 && s == kSocketInvalido; ++i) {
                s = SocketAceptar(escucha, d, p);
                if (s == kSocketInvalido)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (s == kSocketInvalido)
                return;
            std::vector<uint8_t> peticion;
            uint8_t b[512];
            for (int i = 0; i < 5000 && peticion.size() < static_cast<size_t>(kTamTramaPeticion); ++i) {
                const int n = SocketRecibir(s, b, sizeof b);
                if (n > 0)
                    peticion.insert(peticion.end(), b, b + n);
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            std::vector<uint8_t> r(kTamTramaRespuesta, 0);
            r[0] = kTramaRespuesta;
            std::strcpy(reinterpret_cast<char*>(&r[1]), "Liga de prueba");
            const std::vector<uint8_t> id = TramaDatos(2, {});
            r.insert(r.end(), id.begin(), id.end());
            r.insert(r.end(), c.tras.begin(), c.tras.end());
            EnviarTodo(s, r);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            SocketApagar(s);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            SocketCerrarAbortivo(s);
        });
        CNetTCPSockets cliente;
        const std::string dir = "127.0.0.1:" + std::to_string(puerto);
        ASSERT_TRUE(cliente.ElegirProveedor(&cliente.GetProveedores()[0], dir.c_str(), nullptr));
        SSesionRed sesion;
        std::strcpy(sesion.m_szNombre, "Liga de prueba");
        EXPECT_TRUE(cliente.UnirseSesion(&sesion, "Ana")) << c.caso;
        const auto dicho = [&] {
            return std::any_of(s_aLineas.begin(), s_aLineas.end(), [&](const std::string& l) {
                return l.find(c.dice) != std::string::npos && l.find(dir) != std::string::npos;
            });
        };
        for (int i = 0; i < 500 && !dicho(); ++i) {
            cliente.Procesar();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        host.join();
        EXPECT_TRUE(dicho()) << c.caso << ": " << (s_aLineas.empty() ? std::string("no line") : s_aLineas.back());
        // Said once: a link closed is not read again at every pump.
        cliente.CerrarConexion();
        const size_t dichas = s_aLineas.size();
        for (int i = 0; i < 20; ++i)
            cliente.Procesar();
        EXPECT_EQ(s_aLineas.size(), dichas) << c.caso << ": " << s_aLineas.back();
        SocketCerrarAbortivo(escucha);
    }
    PonerRegistroRed(nullptr);
}

// A keep-alive's answer shows that its peer read up to it: a joined peer that reads nothing and
// sends back, every cycle, the values a keep-alive could carry by count (every one up to 300) goes
// at the second cycle as a silent one does, instead of holding its link and what waits for it.
TEST_F(PeerCrudo, UnVivoAdivinadoSinLeerNoGuardaElEnlace)
{
    Unirse();
    std::vector<uint8_t> adivinados;
    for (uint32_t v = 0; v <= 300; ++v) {
        adivinados.push_back(kTramaVivo);
        for (int b = 0; b < 4; ++b)
            adivinados.push_back(static_cast<uint8_t>(v >> (8 * b)));
    }
    bool ido = false;
    for (int ciclo = 0; ciclo < 4 && !ido; ++ciclo) {
        m_Reloj.m_nAhora += CNetTCPSockets::kIntervaloVivo + 1;
        Bombear({}, 5);
        EnviarTodo(m_hCrudo, adivinados);
        Bombear({}, 10);
        while (m_pHost->HayMensajes())
            ido = Siguiente(*m_pHost).tipo == kMensajeJugadorSale || ido;
    }
    EXPECT_TRUE(ido) << "the guessed answers kept the link";
    EXPECT_FALSE(m_pHost->IdEnUso(2));
}

TEST_F(ProveedorTCP, QuienNoDevuelveElVivoCaeAlSegundoCiclo)
{
    auto mudo = Cliente("Mudo");
    auto vivo = Cliente("Vivo");
    Siguiente(*m_pHost);
    Siguiente(*m_pHost);
    // First cycle: both get a keep-alive; only one echoes it.
    m_Reloj.m_nAhora += 60001;
    Bombear({vivo.get()});
    EXPECT_TRUE(m_pHost->IdEnUso(2));
    EXPECT_FALSE(m_pHost->HayMensajes());
    // Second cycle: the silent one is shut down and leaves.
    m_Reloj.m_nAhora += 60001;
    Bombear({vivo.get()});
    SMensaje m = Siguiente(*m_pHost, {vivo.get()});
    EXPECT_EQ(m.tipo, kMensajeJugadorSale);
    EXPECT_EQ(m.remitente, 2u);
    EXPECT_TRUE(m_pHost->IdEnUso(3));
    EXPECT_TRUE(vivo->Conectado());
}

TEST_F(ProveedorTCP, SinUnirseOchoPorDireccionDiezSegundosYSoloLaPeticion)
{
    // Unjoined connections: at most 8 from one address; the players are counted apart.
    auto a = Cliente("Ana");
    std::vector<SOCKETW> crudos;
    for (size_t i = 0; i < CNetTCPSockets::kMaxSinUnirPorDireccion + 4; ++i) {
        crudos.push_back(ConectarCrudo(m_nPuerto));
        m_pHost->Procesar();
    }
    Bombear({a.get()}, 10);
    EXPECT_EQ(m_pHost->NumConexiones(), 1 + CNetTCPSockets::kMaxSinUnirPorDireccion);
    EXPECT_EQ(m_pHost->GetJugadores().size(), 1u);

    // One that sends a megabyte where its request should be: only the request's bytes are read, and
    // a request with a wrong check string drops it.
    std::vector<uint8_t> basura(1u << 20, 0);
    EnviarTodo(crudos[0], basura);
    Bombear({a.get()}, 20);
    EXPECT_EQ(m_pHost->NumConexiones(), CNetTCPSockets::kMaxSinUnirPorDireccion);

    // The silent ones are gone 10 s after they came; the player stays.
    m_Reloj.m_nAhora += CNetTCPSockets::kPlazoPeticion + 1;
    Bombear({a.get()}, 20);
    EXPECT_EQ(m_pHost->NumConexiones(), 1u);
    EXPECT_TRUE(a->Conectado());
    for (SOCKETW s : crudos)
        SocketCerrarAbortivo(s);
}

// With admission, a ninth link from an address that holds eight not admitted takes the place of
// the one idle longest among those the session is not deciding on: a user whose ticket is being
// checked keeps his link; with every one under decision the newcomer is refused; one the session
// has refused is idle again and may go.
TEST_F(ProveedorTCP, ElNovenoEnlaceDeUnaDireccionNoEchaAUnoQueEsperaSuAdmision)
{
    const struct {
        const char* caso;
        std::vector<size_t> enAdmision;  // of the eight, oldest first
        std::vector<size_t> rechazados;  // of those, refused by the session afterwards
        int sale;                        // the one that makes room (-1: the newcomer is refused)
    } casos[] = {
        {"el mas antiguo espera su billete", {0}, {}, 1},
        {"ninguno espera", {}, {}, 0},
        {"todos esperan", {0, 1, 2, 3, 4, 5, 6, 7}, {}, -1},
        {"todos esperan y uno fue rechazado", {0, 1, 2, 3, 4, 5, 6, 7}, {5}, 5},
    };
    for (const auto& c : casos) {
        TearDown();
        SetUp();
        m_pHost->PonerAdmision(true);
        std::vector<SOCKETW> crudos;
        std::vector<uint32_t> ids;
        for (size_t i = 0; i < CNetTCPSockets::kMaxSinUnirPorDireccion; ++i) {
            m_Reloj.m_nAhora += 10;  // each its own time: the oldest is known
            crudos.push_back(ConectarCrudo(m_nPuerto));
            EnviarTodo(crudos.back(), TramaPeticion(0, kCadenaControlTCP, ("n" + std::to_string(i)).c_str()));
            const SMensaje m = Siguiente(*m_pHost);
            ASSERT_EQ(m.tipo, kMensajeJugadorEntra) << c.caso << " " << i;
            ids.push_back(m.remitente);
        }
        for (size_t i : c.enAdmision)
            ASSERT_TRUE(m_pHost->PonerEnAdmision(ids[i])) << c.caso;
        m_Reloj.m_nAhora += 10;
        for (size_t i : c.rechazados)
            ASSERT_TRUE(m_pHost->AdmisionRechazada(ids[i])) << c.caso;
        m_Reloj.m_nAhora += 10;

        const SOCKETW noveno = ConectarCrudo(m_nPuerto);
        Bombear({}, 10);
        EnviarTodo(noveno, TramaPeticion(0, kCadenaControlTCP, "noveno"));
        Bombear({}, 20);
        m_Reloj.m_nAhora += CNetTCPSockets::kPlazoCierre + 1;
        Bombear({}, 20);
        for (size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(m_pHost->IdEnUso(ids[i]), static_cast<int>(i) != c.sale) << c.caso << ": link " << i;
        // The newcomer joined, or was turned away at once.
        bool entro = false;
        while (m_pHost->HayMensajes()) {
            const SMensaje m = Siguiente(*m_pHost);
            entro = entro || (m.tipo == kMensajeJugadorEntra &&
                              std::find(ids.begin(), ids.end(), m.remitente) == ids.end());
        }
        EXPECT_EQ(entro, c.sale >= 0) << c.caso;
        SocketCerrarAbortivo(noveno);
        for (SOCKETW s : crudos)
            SocketCerrarAbortivo(s);
    }
}

TEST_F(ProveedorTCP, UnPeerQueSeCierraDejaDeContarYSeVaEnDosSegundosAunqueSigaEnviando)
{
    const SOCKETW crudo = ConectarCrudo(m_nPuerto);
    EnviarTodo(crudo, TramaPeticion(0, kCadenaControlTCP, "Crudo"));
    SMensaje m = Siguiente(*m_pHost);
    ASSERT_EQ(m.tipo, kMensajeJugadorEntra);
    const uint32_t id = m.remitente;
    ASSERT_TRUE(m_pHost->Expulsar(id));
    // Closing: no longer a player, whatever the peer still sends.
    EXPECT_TRUE(m_pHost->GetJugadores().empty());
    std::vector<uint8_t> chorro(256u << 10, 7);
    for (int i = 0; i < 8; ++i) {
        SocketEnviar(crudo, chorro.data(), static_cast<int>(chorro.size()));
        Bombear({}, 2);
    }
    m_Reloj.m_nAhora += CNetTCPSockets::kPlazoCierre;
    SocketEnviar(crudo, chorro.data(), static_cast<int>(chorro.size()));
    Bombear({}, 2);
    EXPECT_EQ(m_pHost->NumConexiones(), 0u);
    m = Siguiente(*m_pHost);
    EXPECT_EQ(m.tipo, kMensajeJugadorSale);
    EXPECT_EQ(m.remitente, id);
    SocketCerrarAbortivo(crudo);
}

TEST_F(ProveedorTCP, UnPeerQueNoLeeSeSueltaAlPasarLosBytesPendientesDelTope)
{
    const SOCKETW crudo = ConectarCrudo(m_nPuerto);
    EnviarTodo(crudo, TramaPeticion(0, kCadenaControlTCP, "Sordo"));
    SMensaje m = Siguiente(*m_pHost);
    ASSERT_EQ(m.tipo, kMensajeJugadorEntra);
    const std::vector<uint8_t> bloque(4u << 20, 1);
    size_t aceptados = 0;
    for (int i = 0; i < 40; ++i) {
        if (!m_pHost->Enviar(m.remitente, bloque.data(), static_cast<uint32_t>(bloque.size()), 0))
            break;
        ++aceptados;
    }
    // Sent within one round, before any pump: the queue stops at its bound and the peer is dropped.
    EXPECT_GE(aceptados * bloque.size(), CNetTCPSockets::kMaxPorEnviar - bloque.size());
    EXPECT_LT(aceptados, 40u);
    EXPECT_TRUE(m_pHost->GetJugadores().empty());
    SocketCerrarAbortivo(crudo);
}

TEST_F(PeerCrudo, QuienInundaSinLeerNoRetrasaAOtroNiLlenaLaEntrada)
{
    Unirse();  // the flooder, player 2
    auto ana = Cliente("Ana");
    ASSERT_EQ(Siguiente(*m_pHost, {ana.get()}).tipo, kMensajeJugadorEntra);
    // Small requests, written as fast as the socket takes them, never reading the answers.
    std::vector<uint8_t> rafaga;
    for (int i = 0; i < 65536; ++i) {
        const std::vector<uint8_t> t = TramaDatos(1, std::vector<uint8_t>(18, static_cast<uint8_t>(i)));
        rafaga.insert(rafaga.end(), t.begin(), t.end());
    }
    size_t enviado = 0, escrito = 0;
    const std::vector<uint8_t> respuesta(100, 5);
    const std::vector<uint8_t> pregunta = {1, 2, 3};
    size_t servidos = 0, mayorEntrada = 0;
    int rondaAna = -1;
    for (int ronda = 0; ronda < 300; ++ronda) {
        for (int k = 0; k < 16; ++k) {
            const int n = SocketEnviar(m_hCrudo, rafaga.data() + enviado, static_cast<int>(rafaga.size() - enviado));
            if (n <= 0)
                break;
            escrito += static_cast<size_t>(n);
            enviado = (enviado + static_cast<size_t>(n)) % rafaga.size();
        }
        if (ronda == 100)
            ana->Enviar(CNetTCPSockets::kIdServidor, pregunta.data(), 3, 0);
        ana->Procesar();
        // A server's round: at most 64 messages, each answered.
        for (int n = 0; n < 64 && m_pHost->HayMensajes(); ++n) {
            SMensaje m = Siguiente(*m_pHost);
            if (m.tipo == kMensajeDatos && m.remitente == 2) {
                ++servidos;
                m_pHost->Enviar(2, respuesta.data(), static_cast<uint32_t>(respuesta.size()), 0);
            } else if (m.tipo == kMensajeDatos && m.carga == pregunta && rondaAna < 0) {
                rondaAna = ronda;
            }
        }
        mayorEntrada = std::max(mayorEntrada, m_pHost->BytesEntradaJugador(2));
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_GT(escrito, 4 * CNetTCPSockets::kMaxLecturaBombeo) << "the flood must outgrow one pump's read";
    EXPECT_GE(servidos, 64u * 250u) << "the flooder is served at the round's pace";
    // Behind at most the flooder's 256 waiting messages: four rounds.
    EXPECT_GE(rondaAna, 100);
    EXPECT_LE(rondaAna, 100 + static_cast<int>(CNetTCPSockets::kMaxPorRecibir / 64) + 1);
    // What it sent waits in its socket, not in the host's memory.
    EXPECT_LE(mayorEntrada, CNetTCPSockets::kMaxLecturaBombeo + kCabeceraTramaDatos + 18);
}

TEST_F(ProveedorTCP, UnJugadorQueNoTomaSusRespuestasNoSeLeeHastaQueLasToma)
{
    // Frames already received from a player are taken only while its unsent answers stay under the bound.
    struct SCaso {
        size_t porEnviar;
        size_t tomados;
    };
    for (const SCaso& caso : {SCaso{0, 3}, SCaso{CNetTCPSockets::kMaxPorEnviarLeyendo, 3},
                              SCaso{CNetTCPSockets::kMaxPorEnviarLeyendo + 1, 0}}) {
        CNetTCPSockets host;
        ASSERT_TRUE(host.CrearSesionSinEnlace("Liga"));
        CNetTCPSockets::SConexion& c = host.AnadirConexionSinSocket();
        c.m_nEstado = 2;
        c.m_nId = 2;
        c.m_nPorEnviar = caso.porEnviar;
        for (int i = 0; i < 3; ++i) {
            const std::vector<uint8_t> t = TramaDatos(1, {static_cast<uint8_t>(i)});
            c.m_aEntrada.insert(c.m_aEntrada.end(), t.begin(), t.end());
        }
        host.ConsumirEntradaHost(c);
        EXPECT_EQ(host.NumRecibidos(), caso.tomados) << caso.porEnviar;
        EXPECT_EQ(host.BytesEntradaJugador(2), (3 - caso.tomados) * 10) << caso.porEnviar;
    }
}

// Frames already received from a player are taken while what it has waiting is under its bytes as
// well as its count: 256 frames of megabytes each would be held otherwise.
TEST_F(ProveedorTCP, UnJugadorConMuchosBytesSinTomarNoSeLeeHastaQueLosToma)
{
    CNetTCPSockets host;
    ASSERT_TRUE(host.CrearSesionSinEnlace("Liga"));
    CNetTCPSockets::SConexion& c = host.AnadirConexionSinSocket();
    c.m_nEstado = 2;
    c.m_nId = 2;
    constexpr size_t kCarga = 1u << 20;
    constexpr size_t kTramas = 20;
    const std::vector<uint8_t> t = TramaDatos(1, std::vector<uint8_t>(kCarga, 5));
    for (size_t i = 0; i < kTramas; ++i)
        c.m_aEntrada.insert(c.m_aEntrada.end(), t.begin(), t.end());
    host.ConsumirEntradaHost(c);
    const size_t cabe = CNetTCPSockets::kMaxBytesPorRecibir / kCarga;
    ASSERT_LT(cabe, kTramas);
    EXPECT_EQ(host.NumRecibidos(), cabe);
    EXPECT_EQ(host.BytesEntradaJugador(2), (kTramas - cabe) * t.size()) << "the rest stays unread";
    // Each message taken lets one more in.
    std::vector<uint8_t> buffer(kCarga);
    uint32_t de = 0;
    uint32_t bytes = static_cast<uint32_t>(buffer.size());
    ASSERT_EQ(host.Recibir(de, buffer.data(), bytes), kMensajeDatos);
    EXPECT_EQ(de, 2u);
    host.ConsumirEntradaHost(c);
    EXPECT_EQ(host.NumRecibidos(), cabe);
    EXPECT_EQ(host.BytesEntradaJugador(2), (kTramas - cabe - 1) * t.size());
}

TEST_F(ProveedorTCP, UnMensajeGrandeLlegaEnteroPorPartes)
{
    auto a = Cliente("Ana");
    Siguiente(*m_pHost);
    std::vector<uint8_t> grande(6u << 20);
    for (size_t i = 0; i < grande.size(); ++i)
        grande[i] = static_cast<uint8_t>((i * 2654435761u) >> 24);
    ASSERT_TRUE(m_pHost->Enviar(2, grande.data(), static_cast<uint32_t>(grande.size()), 0));
    SMensaje m;
    for (int i = 0; i < 2000 && !a->HayMensajes(); ++i)
        Bombear({}, 1);
    m = Siguiente(*a);
    EXPECT_EQ(m.tipo, kMensajeDatos);
    EXPECT_TRUE(m.carga == grande);
}

// A peer busy elsewhere for a while (a slow machine, a screen that does not pump) stops reading:
// the socket's buffers fill and it no longer polls writable. Either side keeps the link and sends
// the rest once the other reads again; only the bound of what is queued drops a peer.
TEST_F(ProveedorTCP, UnLadoQueNoLeeUnRatoLlenaElSocketYElEnlaceSigue)
{
    auto a = Cliente("Ana");
    ASSERT_EQ(Siguiente(*m_pHost).tipo, kMensajeJugadorEntra);
    std::vector<uint8_t> grande(24u << 20);
    for (size_t i = 0; i < grande.size(); ++i)
        grande[i] = static_cast<uint8_t>((i * 2654435761u) >> 24);
    // Host to client, the client not read meanwhile; then client to host, the host not read.
    for (const bool delHost : {true, false}) {
        CNetTCPSockets& emisor = delHost ? *m_pHost : *a;
        CNetTCPSockets& receptor = delHost ? *a : *m_pHost;
        ASSERT_TRUE(emisor.Enviar(delHost ? 2 : CNetTCPSockets::kIdServidor, grande.data(),
                                  static_cast<uint32_t>(grande.size()), 0));
        // The sender alone pumps: its socket takes what the buffers hold, the rest waits queued.
        for (int i = 0; i < 200; ++i) {
            emisor.Procesar();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // (Asked first: the host's list pumps the host, which then reads.)
        ASSERT_TRUE(a->Conectado()) << (delHost ? "host" : "client") << ": the client took its link for lost";
        ASSERT_EQ(m_pHost->GetJugadores().size(), 1u) << (delHost ? "host" : "client") << ": the full socket dropped the player";
        ASSERT_GT(emisor.PorEnviar(delHost ? 2 : CNetTCPSockets::kIdServidor), 0u)
            << (delHost ? "host" : "client") << ": the socket took it all, it never filled";
        // The reader comes back: the message arrives whole.
        SMensaje m;
        for (int i = 0; i < 20000 && !receptor.HayMensajes(); ++i) {
            m_pHost->Procesar();
            a->Procesar();
        }
        m = Siguiente(receptor, {a.get()});
        EXPECT_EQ(m.tipo, kMensajeDatos) << (delHost ? "host" : "client");
        EXPECT_TRUE(m.carga == grande) << (delHost ? "host" : "client");
    }
}

TEST_F(ProveedorTCP, ConAdmisionLosNoAdmitidosNoTomanPlazaNiMasDe64KiBYCaenAlPlazo)
{
    m_pHost->PonerAdmision(true);
    // 200 links from one address that join and are never admitted: half announce a frame of 48 MiB,
    // half send 60 KiB of a frame that never ends.
    auto inundar = [&](int n) {
        std::vector<SOCKETW> crudos;
        for (int i = 0; i < n; ++i) {
            const SOCKETW s = ConectarCrudo(m_nPuerto);
            EnviarTodo(s, TramaPeticion(0, kCadenaControlTCP, "Intruso"));
            m_pHost->Procesar();
            std::vector<uint8_t> trama = TramaDatos(0, std::vector<uint8_t>(60u << 10, 7));
            PonerU32(trama, 1, i % 2 == 0 ? kMaxCargaTramaTCP : (64u << 10) - 9);
            EnviarTodo(s, trama);
            m_pHost->Procesar();
            crudos.push_back(s);
        }
        return crudos;
    };
    std::vector<SOCKETW> crudos = inundar(200);
    Bombear({}, 20);
    m_Reloj.m_nAhora += CNetTCPSockets::kPlazoCierre + 1;
    Bombear({}, 20);
    EXPECT_LE(m_pHost->NumConexiones(), CNetTCPSockets::kMaxSinUnirPorDireccion);
    EXPECT_TRUE(m_pHost->GetJugadores().size() <= CNetTCPSockets::kMaxSinUnirPorDireccion);

    // A real user joins at once from the same address, is admitted, and keeps its place while the
    // flood goes on.
    auto a = Cliente("Ana");
    ASSERT_TRUE(a->Conectado());
    const uint32_t id = a->GetIdPropio();
    ASSERT_TRUE(m_pHost->AdmitirJugador(id));
    for (SOCKETW s : inundar(200))
        crudos.push_back(s);
    Bombear({a.get()}, 20);
    m_Reloj.m_nAhora += CNetTCPSockets::kPlazoCierre + 1;
    Bombear({a.get()}, 20);
    EXPECT_TRUE(a->Conectado());
    EXPECT_TRUE(m_pHost->IdEnUso(id));
    EXPECT_LE(m_pHost->NumConexiones(), 1 + CNetTCPSockets::kMaxSinUnirPorDireccion);
    const std::vector<uint8_t> hola = {1, 2, 3};
    ASSERT_TRUE(a->Enviar(1, hola.data(), 3, 0));
    SMensaje m;
    do
        m = Siguiente(*m_pHost, {a.get()});
    while (m.tipo != kMensajeDatos && m.tipo != 0);
    EXPECT_EQ(m.remitente, id);
    EXPECT_EQ(m.carga, hola);

    // Joined but never admitted: gone at the deadline; the admitted user stays.
    m_Reloj.m_nAhora += CNetTCPSockets::kPlazoAdmision + 1;
    Bombear({a.get()}, 20);
    m_Reloj.m_nAhora += CNetTCPSockets::kPlazoCierre + 1;
    Bombear({a.get()}, 20);
    EXPECT_EQ(m_pHost->NumConexiones(), 1u);
    EXPECT_TRUE(a->Conectado());
    for (SOCKETW s : crudos)
        SocketCerrarAbortivo(s);
}

// With every player's place held, an admission takes the place of the oldest admitted link of the
// address that holds the most, the newcomer's own counted with it; when every address holds one and
// the newcomer's none, the newcomer is refused. A game full of one host's links lets others in.
TEST_F(ProveedorTCP, ConAdmisionLaPartidaLlenaCedeLaPlazaDeLaDireccionQueMasTiene)
{
    static std::vector<std::string> s_aLineas;
    s_aLineas.clear();
    PonerRegistroRed([](const char* linea) { s_aLineas.push_back(linea); });
    m_pHost->PonerAdmision(true);
    struct SEnlace {
        SOCKETW s = kSocketInvalido;
        uint32_t id = 0;
    };
    // A raw link from `desde`, joined (a full game still lets links join: admission makes places).
    auto unir = [&](const std::string& desde) {
        SEnlace e;
        uint32_t direccion = 0;
        ResolverHost(desde.c_str(), direccion);
        e.s = SocketCrearTCP();
        SocketEnlazar(e.s, direccion, 0);
        SocketConectar(e.s, Bucle127(), m_nPuerto);
        SocketNoBloqueante(e.s);
        Bombear({}, 3);
        EnviarTodo(e.s, TramaPeticion(0, kCadenaControlTCP, "Jugador"));
        std::vector<uint8_t> r;
        for (int i = 0; i < 20 && r.size() < 282; ++i) {
            Bombear({}, 2);
            const std::vector<uint8_t> b = RecibirCrudo(e.s, 282 - r.size());
            r.insert(r.end(), b.begin(), b.end());
        }
        e.id = r.size() >= 282 ? LeerU32(&r[278]) : 0;
        m_Reloj.m_nAhora += 5;  // the links' ages in the order they came
        return e;
    };
    auto ido = [&](uint32_t id) {
        for (int i = 0; i < 100 && m_pHost->IdEnUso(id); ++i) {
            Bombear({}, 1);
            m_Reloj.m_nAhora += 50;
        }
        return !m_pHost->IdEnUso(id);
    };
    auto dicho = [&](const std::string& texto) {
        return std::any_of(s_aLineas.begin(), s_aLineas.end(),
                           [&](const std::string& l) { return l.find(texto) != std::string::npos; });
    };
    // 63 addresses with one player each, and 127.0.0.2 with one: the game is full.
    std::vector<SEnlace> enlaces;
    for (int i = 1; i <= 63; ++i)
        enlaces.push_back(unir("127.0.1." + std::to_string(i)));
    enlaces.push_back(unir("127.0.0.2"));
    for (const SEnlace& e : enlaces) {
        ASSERT_NE(e.id, 0u);
        ASSERT_TRUE(m_pHost->AdmitirJugador(e.id));
    }
    // Every address holds one and the newcomer's none: refused, nobody's place taken.
    SEnlace nuevo = unir("127.0.0.3");
    ASSERT_NE(nuevo.id, 0u) << "a full game lets a link join";
    EXPECT_FALSE(m_pHost->AdmitirJugador(nuevo.id));
    EXPECT_TRUE(dicho("no es admitido")) << (s_aLineas.empty() ? "" : s_aLineas.back());
    for (const SEnlace& e : enlaces)
        EXPECT_TRUE(m_pHost->IdEnUso(e.id));
    // A second player of 127.0.0.2: its address holds the most with him, so its own oldest goes.
    SEnlace segundo = unir("127.0.0.2");
    ASSERT_TRUE(m_pHost->AdmitirJugador(segundo.id));
    EXPECT_TRUE(ido(enlaces.back().id));
    EXPECT_TRUE(dicho("el jugador " + std::to_string(enlaces.back().id) + " (127.0.0.2:"));
    enlaces.back() = segundo;
    // One of the others leaves; a third player of 127.0.0.2 fills the place, its address now holding two.
    SocketCerrarAbortivo(enlaces[4].s);
    ASSERT_TRUE(ido(enlaces[4].id));
    enlaces.erase(enlaces.begin() + 4);
    SEnlace tercero = unir("127.0.0.2");
    ASSERT_TRUE(m_pHost->AdmitirJugador(tercero.id));
    enlaces.push_back(tercero);
    // The newcomer of 127.0.0.3, with none, takes the oldest place of 127.0.0.2, not another address's.
    ASSERT_TRUE(m_pHost->AdmitirJugador(nuevo.id));
    EXPECT_TRUE(ido(segundo.id));
    EXPECT_TRUE(dicho("el jugador " + std::to_string(segundo.id) + " (127.0.0.2:"));
    EXPECT_TRUE(m_pHost->IdEnUso(tercero.id));
    for (size_t i = 0; i + 2 < enlaces.size(); ++i)
        EXPECT_TRUE(m_pHost->IdEnUso(enlaces[i].id)) << i;
    for (const SEnlace& e : enlaces)
        SocketCerrarAbortivo(e.s);
    SocketCerrarAbortivo(nuevo.s);
    PonerRegistroRed(nullptr);
}

TEST_F(ProveedorTCP, ConAdmisionElTiempoQueElHostPasaFueraNoCuentaEnElPlazo)
{
    m_pHost->PonerAdmision(true);
    auto a = Cliente("Ana");
    ASSERT_TRUE(a->Conectado());
    // Most of the deadline goes by in a long step of the host's own (a day of the season): that
    // time does not count, so the link is still there well after the deadline from its joining.
    m_Reloj.m_nAhora += CNetTCPSockets::kPlazoAdmision - 5000;
    m_pHost->DescontarAusencia(CNetTCPSockets::kPlazoAdmision - 5000);
    m_Reloj.m_nAhora += 4000;
    Bombear({a.get()}, 20);
    m_Reloj.m_nAhora += CNetTCPSockets::kPlazoCierre + 1;
    Bombear({a.get()}, 20);
    EXPECT_TRUE(a->Conectado());
    EXPECT_EQ(m_pHost->NumConexiones(), 1u);
    // The whole deadline counted without the absence still ends it.
    m_Reloj.m_nAhora += CNetTCPSockets::kPlazoAdmision;
    Bombear({a.get()}, 20);
    m_Reloj.m_nAhora += CNetTCPSockets::kPlazoCierre + 1;
    Bombear({a.get()}, 20);
    EXPECT_EQ(m_pHost->NumConexiones(), 0u);
}

}  // namespace
