// The game-server directory client against a directory written by hand, and against the stand-in directory.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "comun/escritura_fallida.h"
#include "online/red/directorio.h"
#include "online/red/registrored.h"
#include "red_ayuda.h"
#include "tools/directorio/directorio.h"

namespace {

using namespace pruebared;

// A directory whose answers the test writes byte by byte.
class DirectorioCrudo : public ::testing::Test {
protected:
    CRelojPrueba m_Reloj;
    SOCKETW m_hEscucha = kSocketInvalido;
    std::unique_ptr<CSocketTCP> m_pEnlace;  // its end of the client's link, over TLS
    uint16_t m_nPuerto = 0;
    CClienteServidorIPs m_Cliente;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EscucharEnPuertoLibre(m_hEscucha, m_nPuerto));
        m_Cliente.PonerReloj(m_Reloj.Reloj());
    }
    void TearDown() override
    {
        if (m_pEnlace)
            m_pEnlace->Cerrar();
        SocketCerrarAbortivo(m_hEscucha);
    }
    void Abrir(int rol)
    {
        std::strcpy(m_Cliente.m_szHostRemoto, "127.0.0.1");
        m_Cliente.m_nPuertoRemoto = m_nPuerto;
        ASSERT_TRUE(m_Cliente.Abrir(rol));
        uint32_t d;
        uint16_t p;
        SOCKETW aceptado = kSocketInvalido;
        for (int i = 0; i < 500 && aceptado == kSocketInvalido; ++i) {
            aceptado = SocketAceptar(m_hEscucha, d, p);
            if (aceptado == kSocketInvalido)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_NE(aceptado, kSocketInvalido);
        m_pEnlace = AceptadoTLS(aceptado);
        ASSERT_TRUE(CompletarTLS(*m_pEnlace, [&] { m_Cliente.Procesar(); }));
        for (int i = 0; i < 500 && !m_Cliente.Vivo(); ++i)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    void Contestar(const std::vector<uint8_t>& m)
    {
        EnviarTodo(*m_pEnlace, m, [&] { m_Cliente.Procesar(); });
        for (int i = 0; i < 10; ++i) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            m_Cliente.Procesar();
        }
    }
    std::vector<uint8_t> Peticion(size_t bytes)
    {
        for (int i = 0; i < 5; ++i)
            m_Cliente.Procesar();
        return RecibirCrudo(*m_pEnlace, bytes, [&] { m_Cliente.Procesar(); });
    }
};

// A game-list entry: number, total and up to five games "g<k>" on port 7000 + k.
std::vector<uint8_t> Entrada(uint32_t numero, uint32_t total, int primera, int cuantas)
{
    std::vector<SJuegoLista> juegos;
    for (int k = primera; k < primera + cuantas; ++k) {
        char guid[40];
        std::snprintf(guid, sizeof guid, "%08X-0000-0000-0000-0000000000%02X", k, k);
        juegos.push_back({"10.0.0." + std::to_string(k), static_cast<uint16_t>(7000 + k), guid, "g" + std::to_string(k)});
    }
    return EntradaListaJuegos(numero, total, juegos);
}

TEST_F(DirectorioCrudo, DocePartidasEnEntradas201SeOrdenanYCopian5Mas5Mas2)
{
    Abrir(2);
    ASSERT_TRUE(m_Cliente.PedirListaServidores());
    const std::vector<uint8_t> pedido = Peticion(2);
    EXPECT_EQ(pedido, (std::vector<uint8_t>{11, 11}));
    Contestar(Entrada(2, 3, 10, 2));
    EXPECT_TRUE(m_Cliente.ListaParcial());
    Contestar(Entrada(0, 3, 0, 5));
    Contestar(Entrada(0, 3, 0, 5));  // the same number again replaces it
    EXPECT_TRUE(m_Cliente.ListaParcial());
    EXPECT_FALSE(m_Cliente.ListaCompleta());
    Contestar(Entrada(1, 3, 5, 5));
    EXPECT_TRUE(m_Cliente.ListaCompleta());
    std::vector<SServidorPartida> lista;
    ASSERT_TRUE(m_Cliente.CopiarListaServidores(lista));
    ASSERT_EQ(lista.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        const SServidorPartida& s = lista[static_cast<size_t>(k)];
        EXPECT_EQ(s.m_szNombre, "g" + std::to_string(k));
        EXPECT_EQ(s.m_nPuerto, static_cast<uint32_t>(7000 + k));
        EXPECT_EQ(s.m_aGuid[3], k) << "byte 3 of \"%08X\"";
        EXPECT_EQ(s.m_aGuid[15], k);
    }
    EXPECT_STREQ(lista[11].m_szHost, "10.0.0.11");
}

TEST_F(DirectorioCrudo, SinPartidasUnaEntradaDeTotal0)
{
    Abrir(2);
    ASSERT_TRUE(m_Cliente.PedirListaServidores());
    Contestar(Entrada(0, 0, 0, 0));
    EXPECT_FALSE(m_Cliente.ListaCompleta());
    EXPECT_FALSE(m_Cliente.ListaParcial());
    std::vector<SServidorPartida> lista(1);
    EXPECT_FALSE(m_Cliente.CopiarListaServidores(lista));
    EXPECT_EQ(lista.size(), 1u) << "the caller's list is left alone";
}

TEST_F(DirectorioCrudo, EntradasFueraDeLimitesCierranElEnlace)
{
    for (int caso = 0; caso < 3; ++caso) {
        Abrir(2);
        ASSERT_TRUE(m_Cliente.PedirListaServidores());
        std::vector<uint8_t> e = Entrada(0, 1, 0, 5);
        if (caso == 0)
            e[9] = 6;  // six games in one entry
        else if (caso == 1)
            PonerU32(e, 5, 100000);  // a total beyond any list
        else
            e = {0x63};  // a type the protocol has not
        Contestar(e);
        EXPECT_FALSE(m_Cliente.Vivo()) << "caso " << caso;
        EXPECT_FALSE(m_Cliente.ListaCompleta());
        m_pEnlace->Cerrar();
        m_pEnlace.reset();
    }
}

// What a directory sends that the client cannot take (a type the protocol has not, an answer cut short
// by its close) and a directory that closes the link are said on the log naming the directory.
TEST_F(DirectorioCrudo, LoQueElDirectorioEnviaMalSeAnotaNombrandolo)
{
    static std::vector<std::string> s_aLineas;
    PonerRegistroRed([](const char* l) { s_aLineas.push_back(l); });
    const struct {
        const char* caso;
        std::vector<uint8_t> envio;
        const char* dice;
    } casos[] = {
        {"a type the protocol has not", {0x63}, "Mensaje desconocido"},
        {"an answer cut short by the close", {kDirLoginRespuesta}, "a medias (1 bytes)"},
        {"a close", {}, "cerro el enlace"},
    };
    const std::string directorio = "127.0.0.1:" + std::to_string(m_nPuerto);
    for (const auto& c : casos) {
        s_aLineas.clear();
        ASSERT_NO_FATAL_FAILURE(Abrir(2));
        if (!c.envio.empty())
            Contestar(c.envio);
        m_pEnlace->Cerrar();
        m_pEnlace.reset();
        for (int i = 0; i < 200 && !m_Cliente.Caido(); ++i) {
            m_Cliente.Procesar();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        EXPECT_TRUE(m_Cliente.Caido()) << c.caso;
        EXPECT_TRUE(std::any_of(s_aLineas.begin(), s_aLineas.end(),
                                [&](const std::string& l) {
                                    return l.find(c.dice) != std::string::npos && l.find(directorio) != std::string::npos;
                                }))
            << c.caso << ": " << (s_aLineas.empty() ? std::string("no line") : s_aLineas.back());
        // Said once: a link closed is not read again at every poll.
        m_Cliente.Cerrar();
        const size_t dichas = s_aLineas.size();
        for (int i = 0; i < 20; ++i)
            m_Cliente.Procesar();
        EXPECT_EQ(s_aLineas.size(), dichas) << c.caso << ": " << s_aLineas.back();
    }
    PonerRegistroRed(nullptr);
}

// The client connects where the list says: a game at an address no host has, or whose numeric form
// the resolver reads as another address than the one shown, is not offered; a name's control
// characters do not reach the screen.
TEST_F(DirectorioCrudo, UnaPartidaEnUnaDireccionQueNoEsDeNadieNoSeLista)
{
    static std::string registro;
    registro.clear();
    struct SRegistro {
        SRegistro() { PonerRegistroRed([](const char* l) { registro += std::string(l) + "\n"; }); }
        ~SRegistro() { PonerRegistroRed(nullptr); }
    } guarda;
    const char* kGuid = "00112233-4455-6677-8899-AABBCCDDEEFF";
    const struct {
        const char* host;
        uint16_t puerto;
        bool listada;
    } kCasos[] = {
        {"10.0.0.1", 7000, true},
        {"servidor-1.lan", 7000, true},
        {"", 7000, false},           // the resolver takes it as this machine's own name
        {"10.0.0.1", 0, false},
        {"0.0.0.0", 7000, false},    // connects to this machine
        {"0.1.2.3", 7000, false},
        {"224.0.0.1", 7000, false},  // multicast
        {"255.255.255.255", 7000, false},
        {"0x7f.1", 7000, false},     // read as 127.0.0.1
        {"1.2.3", 7000, false},      // read as 1.2.0.3
        {"10.0.0.1 x", 7000, false},
        {"10.0.0.1\n9.9.9.9", 7000, false},
        {"-a.lan", 7000, false},
        {"a..lan", 7000, false},
    };
    Abrir(2);
    ASSERT_TRUE(m_Cliente.PedirListaServidores());
    const size_t n = std::size(kCasos);
    const uint32_t total = static_cast<uint32_t>((n + 4) / 5);
    std::vector<std::string> esperadas;
    for (uint32_t e = 0; e < total; ++e) {
        std::vector<SJuegoLista> juegos;
        for (size_t i = e * 5; i < n && i < e * 5 + 5; ++i) {
            juegos.push_back({kCasos[i].host, kCasos[i].puerto, kGuid, "g" + std::to_string(i) + "\x1b[2J"});
            if (kCasos[i].listada)
                esperadas.push_back(std::string(kCasos[i].host) + " g" + std::to_string(i) + "?[2J");
        }
        Contestar(EntradaListaJuegos(e, total, juegos));
    }
    ASSERT_TRUE(m_Cliente.ListaCompleta());
    std::vector<SServidorPartida> lista;
    ASSERT_TRUE(m_Cliente.CopiarListaServidores(lista));
    std::vector<std::string> vistas;
    for (const SServidorPartida& s : lista)
        vistas.push_back(std::string(s.m_szHost) + " " + s.m_szNombre);
    EXPECT_EQ(vistas, esperadas);
    // Each game left out is said once, with the directory, on a line of its own.
    for (size_t i = 0; i < n; ++i) {
        if (!kCasos[i].listada) {
            EXPECT_NE(registro.find("la partida \"g" + std::to_string(i) + "?[2J\""), std::string::npos) << i;
        }
    }
    EXPECT_NE(registro.find("directorio 127.0.0.1:"), std::string::npos);
    EXPECT_EQ(registro.find('\x1b'), std::string::npos);
    EXPECT_EQ(std::count(registro.begin(), registro.end(), '\n'),
              std::count_if(std::begin(kCasos), std::end(kCasos), [](const auto& c) { return !c.listada; }));

    // Nor is a best server at such an address.
    registro.clear();
    ASSERT_TRUE(m_Cliente.PedirMejorServidor());
    Contestar({7, 0, 0, 0, 0, 0x61, 0x1E});
    EXPECT_FALSE(m_Cliente.GetMejorServidorEncontrado());
    EXPECT_NE(registro.find("0.0.0.0"), std::string::npos);
    ASSERT_TRUE(m_Cliente.PedirMejorServidor());
    Contestar({7, 224, 0, 0, 1, 0x61, 0x1E});
    EXPECT_FALSE(m_Cliente.GetMejorServidorEncontrado());
    ASSERT_TRUE(m_Cliente.PedirMejorServidor());
    Contestar({7, 10, 0, 0, 1, 0x61, 0x1E});
    EXPECT_TRUE(m_Cliente.GetMejorServidorEncontrado());
    EXPECT_STREQ(m_Cliente.GetMejorServidor(), "10.0.0.1");
}

TEST_F(DirectorioCrudo, LoginConIdentificadorDe40NoSeEnvia)
{
    Abrir(2);
    const std::string cuarenta(40, 'a');
    EXPECT_TRUE(m_Cliente.Login(cuarenta.c_str(), "clave"));
    EXPECT_TRUE(m_Cliente.LoginRespondido());
    EXPECT_FALSE(m_Cliente.LoginAceptado());
    EXPECT_TRUE(Peticion(1).empty()) << "nothing was sent";

    const std::string treintaynueve(39, 'b');
    EXPECT_TRUE(m_Cliente.Login(treintaynueve.c_str(), "clave"));
    EXPECT_FALSE(m_Cliente.LoginRespondido());
    const std::vector<uint8_t> p = Peticion(102);
    ASSERT_EQ(p.size(), 102u);
    EXPECT_EQ(p[0], 8);
    EXPECT_EQ(p[39], 'b');
    EXPECT_EQ(p[40], 0) << "identifier field of 40 bytes, terminated";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&p[41])), "clave");
    Contestar({9, 1});
    EXPECT_TRUE(m_Cliente.LoginRespondido());
    EXPECT_TRUE(m_Cliente.LoginAceptado());
}

// A ticket for one game is asked for with the game's GUID as 32 lowercase hexadecimal digits in a
// field of 40.
TEST_F(DirectorioCrudo, UnBilleteParaUnaPartidaSePideConSuGuid)
{
    Abrir(2);
    const uint8_t guid[16] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xE1};
    ASSERT_TRUE(m_Cliente.PedirBilletePartida(guid));
    const std::vector<uint8_t> p = Peticion(41);
    ASSERT_EQ(p.size(), 41u);
    EXPECT_EQ(p[0], kDirPedirBilletePartida);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&p[1]), 32), "0123456789abcdef0123456789abcde1");
    EXPECT_EQ(std::vector<uint8_t>(p.begin() + 33, p.end()), std::vector<uint8_t>(8, 0));
    Contestar([] {
        std::vector<uint8_t> r(1 + kBytesBillete, 7);
        r[0] = kDirBillete;
        return r;
    }());
    EXPECT_TRUE(m_Cliente.TieneBillete());
    EXPECT_EQ(m_Cliente.Billete()[0], 7);
}

// The requests of one text: the type, then the text in a field of 129 bytes (128 at the most and
// its end), as long as the size table says; a longer text sends nothing. A type-17 or type-18
// request waits for its answer before the next goes; a password change does not.
TEST_F(DirectorioCrudo, LasPeticionesDeUnTextoSalenConSuTipoYSuCampo)
{
    Abrir(1);
    struct Caso {
        const char* que;
        uint8_t tipo;
        bool (CClienteServidorIPs::*enviar)(const char*);
        bool (CClienteServidorIPs::*libre)() const;
        bool esperaRespuesta;
        std::vector<uint8_t> respuesta;
    };
    std::vector<uint8_t> respuesta17(131, 0);
    respuesta17[0] = kDirTexto17Respuesta;
    respuesta17[1] = 1;
    const Caso casos[] = {
        {"type 17", kDirTexto17, &CClienteServidorIPs::EnviarTexto17, &CClienteServidorIPs::Texto17Libre, true,
         respuesta17},
        {"type 18", kDirTexto18, &CClienteServidorIPs::EnviarTexto18, &CClienteServidorIPs::Texto18Libre, true,
         {kDirTexto18Respuesta, 1}},
    };
    const std::string largo(129, 'x'), justo(128, 'y');
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_FALSE((m_Cliente.*c.enviar)(largo.c_str()));
        EXPECT_TRUE((m_Cliente.*c.libre)()) << "nothing to wait for";
        EXPECT_TRUE(Peticion(1).empty()) << "nothing was sent";

        ASSERT_TRUE((m_Cliente.*c.enviar)("ana"));
        EXPECT_FALSE((m_Cliente.*c.libre)());
        const std::vector<uint8_t> p = Peticion(130);
        ASSERT_EQ(p.size(), static_cast<size_t>(TamanoPeticionDirectorio(c.tipo)));
        EXPECT_EQ(p[0], c.tipo);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&p[1])), "ana");
        EXPECT_TRUE(std::all_of(p.begin() + 4, p.end(), [](uint8_t b) { return b == 0; })) << "the field is cleared";

        // A second one while the first is unanswered.
        EXPECT_EQ((m_Cliente.*c.enviar)(justo.c_str()), !c.esperaRespuesta);
        const std::vector<uint8_t> segunda = Peticion(130);
        if (c.esperaRespuesta) {
            EXPECT_TRUE(segunda.empty()) << "it waits for the answer";
        } else {
            ASSERT_EQ(segunda.size(), 130u);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(&segunda[1])), justo);
            EXPECT_EQ(segunda[129], 0) << "128 letters and the end";
        }
        Contestar(c.respuesta);
        EXPECT_TRUE((m_Cliente.*c.libre)());
    }
    EXPECT_TRUE(m_Cliente.Texto17Resultado());
    EXPECT_TRUE(m_Cliente.Texto18Resultado());
}

// A password change carries the current key, then the new one, each in a field of 129 bytes; a
// second change may go while the first is unanswered (the answer is the last one's).
TEST_F(DirectorioCrudo, ElCambioDeContrasenaLlevaLaActualYLaNueva)
{
    Abrir(1);
    const std::string largo(129, 'x'), justo(128, 'y');
    EXPECT_FALSE(m_Cliente.CambiarContrasena(largo.c_str(), "nueva"));
    EXPECT_FALSE(m_Cliente.CambiarContrasena("vieja", largo.c_str()));
    EXPECT_TRUE(m_Cliente.ContrasenaRespondida()) << "nothing to wait for";
    EXPECT_TRUE(Peticion(1).empty()) << "nothing was sent";

    ASSERT_TRUE(m_Cliente.CambiarContrasena("vieja", "nueva"));
    EXPECT_FALSE(m_Cliente.ContrasenaRespondida());
    std::vector<uint8_t> p = Peticion(259);
    ASSERT_EQ(p.size(), static_cast<size_t>(TamanoPeticionDirectorio(kDirCambioContrasena)));
    EXPECT_EQ(p[0], kDirCambioContrasena);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&p[1])), "vieja");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&p[130])), "nueva");
    EXPECT_TRUE(std::all_of(p.begin() + 6, p.begin() + 130, [](uint8_t b) { return b == 0; })) << "the field is cleared";
    EXPECT_TRUE(std::all_of(p.begin() + 135, p.end(), [](uint8_t b) { return b == 0; })) << "the field is cleared";

    ASSERT_TRUE(m_Cliente.CambiarContrasena(justo.c_str(), justo.c_str()));
    p = Peticion(259);
    ASSERT_EQ(p.size(), 259u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&p[130])), justo);
    EXPECT_EQ(p[129], 0) << "128 letters and the end";
    EXPECT_EQ(p[258], 0);
    Contestar({kDirContrasenaRespuesta, 0});
    EXPECT_TRUE(m_Cliente.ContrasenaRespondida());
    EXPECT_FALSE(m_Cliente.ContrasenaCambiada());
    ASSERT_TRUE(m_Cliente.CambiarContrasena("vieja", "nueva"));
    Peticion(259);
    Contestar({kDirContrasenaRespuesta, 1});
    EXPECT_TRUE(m_Cliente.ContrasenaCambiada());
}

TEST_F(DirectorioCrudo, RegistroContestado0SeConfirmaY3SeRechaza)
{
    Abrir(2);
    ASSERT_TRUE(m_Cliente.RegistrarUsuario("ana", "Ana", "Prieto Gil", "12345678Z", "ana@ejemplo.es", "secreta", 3, 11,
                                           1990));
    std::vector<uint8_t> p = Peticion(601);
    ASSERT_EQ(p.size(), 601u);
    EXPECT_EQ(p[0], 13);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&p[195])), "Prieto Gil");
    EXPECT_EQ(p[337], 3);
    EXPECT_EQ(p[339], 11);
    EXPECT_EQ(p[341] | (p[342] << 8), 1990);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&p[472])), "secreta");
    Contestar({14, 0});
    EXPECT_TRUE(m_Cliente.RegistroRespondido());
    EXPECT_TRUE(m_Cliente.RegistroAceptado());
    EXPECT_EQ(Peticion(2), (std::vector<uint8_t>{14, 0})) << "the acceptance is confirmed";

    ASSERT_TRUE(m_Cliente.RegistrarUsuario("bea", "Bea", "", "", "", "otra", 1, 1, 2000));
    Peticion(601);
    Contestar({14, 3});
    EXPECT_TRUE(m_Cliente.RegistroRespondido());
    EXPECT_FALSE(m_Cliente.RegistroAceptado());
    EXPECT_TRUE(Peticion(2).empty()) << "no confirmation for a refusal";

    const std::string largo(129, 'x');
    EXPECT_FALSE(m_Cliente.RegistrarUsuario(largo.c_str(), "", "", "", "", "", 1, 1, 2000));
    EXPECT_TRUE(m_Cliente.RegistroRespondido());
}

// The requests that carry a password are built in one buffer of the client, and it is wiped as
// each returns: sent, refused for a field too long, or with no link to send on. What went out still
// carries the password.
TEST_F(DirectorioCrudo, LasPeticionesConContrasenaNoDejanRastroEnElCliente)
{
    const std::string largo61(61, 'c'), largo129(129, 'c'), largo130(130, 'e');
    CClienteServidorIPs sinEnlace;
    struct Caso {
        const char* que;
        CClienteServidorIPs& cliente;
        std::function<bool(CClienteServidorIPs&)> pedir;
        bool devuelve;
        size_t bytesEnviados;  // 0: nothing goes out
        size_t posContrasena;
    };
    auto login = [](const std::string& clave) {
        return [clave](CClienteServidorIPs& c) { return c.Login("ana", clave.c_str()); };
    };
    auto registro = [](const char* email, const std::string& clave) {
        return [email, clave](CClienteServidorIPs& c) {
            return c.RegistrarUsuario("ana", "Ana", "Gil", "1Z", email, clave.c_str(), 3, 11, 1990);
        };
    };
    auto cambio = [](const std::string& clave) {
        return [clave](CClienteServidorIPs& c) { return c.CambiarContrasena(clave.c_str(), "nueva"); };
    };
    Abrir(2);
    const Caso casos[] = {
        {"login sent", m_Cliente, login("secreta"), true, 102, 41},
        {"login, password too long", m_Cliente, login(largo61), true, 0, 0},
        {"registration sent", m_Cliente, registro("ana@ejemplo.es", "secreta"), true, 601, 472},
        {"registration, e-mail too long", m_Cliente, registro(largo130.c_str(), "secreta"), false, 0, 0},
        {"password change sent", m_Cliente, cambio("secreta"), true, 259, 1},
        {"password change too long", m_Cliente, cambio(largo129), false, 0, 0},
        {"registration with no link", sinEnlace, registro("ana@ejemplo.es", "secreta"), false, 0, 0},
        {"password change with no link", sinEnlace, cambio("secreta"), false, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(c.pedir(c.cliente), c.devuelve);
        const uint8_t* b = c.cliente.BufferSecreto();
        EXPECT_TRUE(std::all_of(b, b + CClienteServidorIPs::kBytesBufferSecreto, [](uint8_t x) { return x == 0; }))
            << "the buffer is wiped";
        if (&c.cliente != &m_Cliente)
            continue;
        const std::vector<uint8_t> p = Peticion(c.bytesEnviados ? c.bytesEnviados : 1);
        ASSERT_EQ(p.size(), c.bytesEnviados);
        if (!p.empty()) {
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(&p[c.posContrasena])), "secreta");
        }
        if (c.bytesEnviados == 601) {
            Contestar({kDirRegistroRespuesta, 3});  // refused: frees the registration for the next case
            EXPECT_TRUE(m_Cliente.RegistroRespondido());
        }
    }
}

TEST_F(DirectorioCrudo, VivoHasta240sYLaPresenciaLoRenueva)
{
    Abrir(1);
    const uint32_t t0 = m_Reloj.m_nAhora;
    m_Reloj.m_nAhora = t0 + 240000;
    EXPECT_TRUE(m_Cliente.Vivo());
    m_Reloj.m_nAhora = t0 + 240001;
    EXPECT_FALSE(m_Cliente.Vivo());
    std::vector<uint8_t> presencia(133);
    presencia[0] = 10;
    for (size_t i = 1; i < presencia.size(); ++i)
        presencia[i] = static_cast<uint8_t>(i);
    Contestar(presencia);
    EXPECT_TRUE(m_Cliente.Vivo());
    EXPECT_EQ(Peticion(133), presencia) << "echoed unchanged";
    m_Reloj.m_nAhora += 240001;
    EXPECT_FALSE(m_Cliente.Vivo());
}

// A check given up (the directory was slow) is still answered, in the link's order: that late
// answer is not the next check's, which waits for its own. Taken for it, one account's accepted
// ticket let in whoever claimed that account next with any ticket.
TEST_F(DirectorioCrudo, LaRespuestaTardiaDeUnaComprobacionAbandonadaNoEsLaDeLaSiguiente)
{
    Abrir(1);
    const auto respuesta = [](uint8_t codigo, const char* cuenta) {
        std::vector<uint8_t> r(42, 0);
        r[0] = kDirBilleteComprobado;
        r[1] = codigo;
        std::memcpy(&r[2], cuenta, std::strlen(cuenta));
        return r;
    };
    uint8_t suyo[kBytesBillete] = {1, 2, 3};
    uint8_t otro[kBytesBillete] = {9, 9, 9};
    ASSERT_TRUE(m_Cliente.ComprobarBillete("ana", suyo));
    EXPECT_EQ(Peticion(57).size(), 57u);
    m_Cliente.OlvidarComprobacion();
    ASSERT_TRUE(m_Cliente.ComprobarBillete("ana", otro));
    EXPECT_EQ(Peticion(57).size(), 57u);
    Contestar(respuesta(kBilleteAceptadoDirectorio, "ana"));  // the first one's
    EXPECT_FALSE(m_Cliente.BilleteLibre()) << "the second check still waits";
    EXPECT_FALSE(m_Cliente.BilleteAceptado());
    Contestar(respuesta(kBilleteRechazadoDirectorio, "ana"));
    ASSERT_TRUE(m_Cliente.BilleteLibre());
    EXPECT_FALSE(m_Cliente.BilleteAceptado());
    // Given up with nothing asked, nothing is dropped.
    m_Cliente.OlvidarComprobacion();
    ASSERT_TRUE(m_Cliente.ComprobarBillete("ana", suyo));
    EXPECT_EQ(Peticion(57).size(), 57u);
    Contestar(respuesta(kBilleteAceptadoDirectorio, "ana"));
    ASSERT_TRUE(m_Cliente.BilleteLibre());
    EXPECT_TRUE(m_Cliente.BilleteAceptado());
    EXPECT_STREQ(m_Cliente.CuentaBillete(), "ana");
}

TEST_F(DirectorioCrudo, RespuestasQueElRolNoAtiendeSeSaltan)
{
    Abrir(2);
    ASSERT_TRUE(m_Cliente.PedirMejorServidor());
    std::vector<uint8_t> presencia(133, 0);
    presencia[0] = 10;
    std::vector<uint8_t> todo = presencia;
    todo.insert(todo.end(), {7, 127, 0, 0, 1, 0, 0});  // best server with port 0
    Contestar(todo);
    EXPECT_FALSE(m_Cliente.GetMejorServidorEncontrado());
    EXPECT_TRUE(m_Cliente.Vivo());
    EXPECT_TRUE(Peticion(133).size() == 7u) << "only the best-server request went out, no echo";
    ASSERT_TRUE(m_Cliente.PedirMejorServidor());
    Contestar({7, 127, 0, 0, 1, 0x61, 0x1E});
    EXPECT_TRUE(m_Cliente.GetMejorServidorEncontrado());
    EXPECT_STREQ(m_Cliente.GetMejorServidor(), "127.0.0.1");
    EXPECT_EQ(m_Cliente.GetPuertoMejorServidor(), 7777u);
}

// An answer that no request of the link waits for (nothing asked, or its request's answer already
// in) is left untaken and said on the log naming the directory: a login answer sent unasked does not
// log the user in, a ticket unasked does not take the place of the one the game is entered with.
TEST_F(DirectorioCrudo, UnaRespuestaQueNadieHaPedidoNoSeTomaYSeAnota)
{
    static std::vector<std::string> s_aLineas;
    PonerRegistroRed([](const char* l) { s_aLineas.push_back(l); });
    const std::string directorio = "127.0.0.1:" + std::to_string(m_nPuerto);
    std::vector<uint8_t> billete(1 + kBytesBillete, 7);
    billete[0] = kDirBillete;
    const struct {
        const char* caso;
        std::vector<uint8_t> envio;
        std::function<bool(CClienteServidorIPs&)> tomada;
    } casos[] = {
        {"a login answer", {kDirLoginRespuesta, 1}, [](CClienteServidorIPs& c) { return c.LoginAceptado(); }},
        {"a ticket", billete, [](CClienteServidorIPs& c) { return c.TieneBillete(); }},
        {"a password change's answer", {kDirContrasenaRespuesta, 1},
         [](CClienteServidorIPs& c) { return c.ContrasenaCambiada(); }},
        {"a best server", {kDirMejorServidor, 127, 0, 0, 1, 0x61, 0x1E},
         [](CClienteServidorIPs& c) { return c.GetMejorServidorEncontrado(); }},
        {"a registration answer", {kDirRegistroRespuesta, kRegistroAceptadoDirectorio},
         [](CClienteServidorIPs& c) { return c.RegistroAceptado(); }},
        {"a game list entry", Entrada(0, 1, 0, 2),
         [](CClienteServidorIPs& c) { return c.ListaCompleta() || c.ListaParcial(); }},
    };
    for (const auto& c : casos) {
        s_aLineas.clear();
        ASSERT_NO_FATAL_FAILURE(Abrir(2));
        Contestar(c.envio);
        EXPECT_FALSE(c.tomada(m_Cliente)) << c.caso;
        EXPECT_TRUE(m_Cliente.Vivo()) << c.caso << ": an answer of a known type keeps the link";
        EXPECT_TRUE(std::any_of(s_aLineas.begin(), s_aLineas.end(),
                                [&](const std::string& l) {
                                    return l.find("no se le ha pedido") != std::string::npos &&
                                           l.find(directorio) != std::string::npos;
                                }))
            << c.caso << ": " << (s_aLineas.empty() ? std::string("no line") : s_aLineas.back());
        m_pEnlace->Cerrar();
        m_pEnlace.reset();
        m_Cliente.Cerrar();
    }

    // A refused login is answered once: an accepting answer after it is not the login's.
    ASSERT_NO_FATAL_FAILURE(Abrir(2));
    ASSERT_TRUE(m_Cliente.Login("ana", "clave"));
    ASSERT_EQ(Peticion(102).size(), 102u);
    Contestar({kDirLoginRespuesta, 0});
    ASSERT_TRUE(m_Cliente.LoginRespondido());
    Contestar(billete);
    Contestar({kDirLoginRespuesta, 1});
    EXPECT_FALSE(m_Cliente.LoginAceptado());
    EXPECT_FALSE(m_Cliente.TieneBillete()) << "a refused login brings no ticket";
    // A login left unanswered on a link made again waits for nothing on the new one.
    ASSERT_TRUE(m_Cliente.Login("ana", "clave"));
    ASSERT_EQ(Peticion(102).size(), 102u);
    m_pEnlace->Cerrar();
    m_pEnlace.reset();
    m_Cliente.Cerrar();
    ASSERT_NO_FATAL_FAILURE(Abrir(2));
    EXPECT_TRUE(m_Cliente.LoginRespondido());
    Contestar(billete);
    Contestar({kDirLoginRespuesta, 1});
    EXPECT_FALSE(m_Cliente.LoginAceptado());
    EXPECT_FALSE(m_Cliente.TieneBillete());
    // The answers to what was asked are taken: an accepted login with the ticket ahead of it, and a
    // ticket asked for afterwards.
    ASSERT_TRUE(m_Cliente.Login("ana", "clave"));
    ASSERT_EQ(Peticion(102).size(), 102u);
    Contestar(billete);
    Contestar({kDirLoginRespuesta, 1});
    EXPECT_TRUE(m_Cliente.LoginAceptado());
    EXPECT_TRUE(m_Cliente.TieneBillete());
    m_Cliente.OlvidarBillete();
    Contestar(billete);
    EXPECT_FALSE(m_Cliente.TieneBillete()) << "the login's one ticket was taken already";
    ASSERT_TRUE(m_Cliente.PedirBillete());
    ASSERT_EQ(Peticion(2).size(), 2u);
    billete[1] = 9;
    Contestar(billete);
    ASSERT_TRUE(m_Cliente.TieneBillete());
    EXPECT_EQ(m_Cliente.Billete()[0], 9);
    PonerRegistroRed(nullptr);
}

// The stand-in directory, in this process.
class DirectorioLocal : public ::testing::Test {
protected:
    std::filesystem::path m_Carpeta;
    std::unique_ptr<CDirectorioLocal> m_pDirectorio;
    SAjustesDirectorio m_Ajustes;  // the directory's, as SetUp made it
    std::shared_ptr<CContextoTLS> m_pClaveServidor;  // the listed games' server's key and certificate
    std::shared_ptr<CContextoTLS> m_pIdentidad;      // and its links to the directory
    static inline std::string s_sRegistro;

    void SetUp() override
    {
        m_Carpeta = std::filesystem::temp_directory_path() /
                    ("klb_directorio_" + std::to_string(::getpid()) + "_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                     std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(m_Carpeta);
        SAjustesDirectorio a;
        a.m_sCuentas = (m_Carpeta / "cuentas.txt").string();
        a.m_bHashRapido = true;
        for (int k = 0; k < 7; ++k)
            a.m_aPartidas.push_back({"127.0.0.1", static_cast<uint16_t>(9000 + k),
                                     "0123456789ABCDEF0123456789ABCDE" + std::to_string(k), "Partida " + std::to_string(k)});
        m_Ajustes = a;
        m_pDirectorio = std::make_unique<CDirectorioLocal>(a);
        ASSERT_TRUE(m_pDirectorio->Iniciar());
        ASSERT_TRUE(m_pClaveServidor = ContextoServidorPrueba());
        ASSERT_TRUE(m_pIdentidad = CContextoTLS::ClienteConIdentidad(*m_pClaveServidor));
        s_sRegistro.clear();
        PonerRegistroRed([](const char* l) { s_sRegistro += l; });
    }
    void TearDown() override
    {
        PonerRegistroRed(nullptr);
        m_pDirectorio.reset();
        std::filesystem::remove_all(m_Carpeta);
    }
    // A game server's link (role 1) shows the game server's key, as the server's own does.
    void Abrir(CClienteServidorIPs& c, int rol)
    {
        if (rol == 1)
            c.PonerIdentidad(m_pIdentidad);
        AbrirComo(c, rol);
    }
    // A link as it is: the identity the caller gave, or none.
    void AbrirComo(CClienteServidorIPs& c, int rol)
    {
        std::strcpy(c.m_szHostRemoto, "127.0.0.1");
        c.m_nPuertoRemoto = m_pDirectorio->Puerto();
        ASSERT_TRUE(c.Abrir(rol));
        Esperar([&] { return c.Vivo(); }, c);
    }
    // A game server's announcement of game `partida` with key `clave`, and the directory's answer.
    uint8_t Anunciar(const char* partida, const CContextoTLS& clave)
    {
        CClienteServidorIPs s;
        s.PonerIdentidad(CContextoTLS::ClienteConIdentidad(clave));
        AbrirComo(s, 1);
        EXPECT_TRUE(s.AnunciarAnfitrion(partida));
        EXPECT_TRUE(Esperar([&] { return s.EstadoAnfitrion() == EEstadoAnfitrion::kRespondido; }, s));
        return s.RespuestaAnfitrion();
    }
    template <class F>
    bool Esperar(F hecho, CClienteServidorIPs& c)
    {
        for (int i = 0; i < 2000; ++i) {
            m_pDirectorio->Procesar();
            c.Procesar();
            if (hecho())
                return true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }
    // A user's link with Ana's account registered (and accepted) on it, `clave` her password.
    void AbrirConAna(CClienteServidorIPs& u, const char* clave)
    {
        ASSERT_NO_FATAL_FAILURE(Abrir(u, 2));
        ASSERT_TRUE(u.RegistrarUsuario("ana", "Ana", "Prieto", "1", "a@b.c", clave, 1, 2, 1990));
        ASSERT_TRUE(Esperar([&] { return u.RegistroRespondido() && u.RegistroAceptado(); }, u));
    }
};

TEST_F(DirectorioLocal, RegistroLoginContrasenaListaYConsulta)
{
    CClienteServidorIPs u;
    Abrir(u, 2);
    ASSERT_TRUE(u.RegistrarUsuario("ana", "Ana", "Prieto", "1", "a@b.c", "clave-de-ana", 1, 2, 1990));
    ASSERT_TRUE(Esperar([&] { return u.RegistroRespondido(); }, u));
    EXPECT_TRUE(u.RegistroAceptado());
    ASSERT_TRUE(u.RegistrarUsuario("ana", "Ana", "Prieto", "1", "a@b.c", "otra", 1, 2, 1990));
    ASSERT_TRUE(Esperar([&] { return u.RegistroRespondido(); }, u));
    EXPECT_FALSE(u.RegistroAceptado()) << "the identifier is taken";

    // A password change needs a logged-in link.
    ASSERT_TRUE(u.CambiarContrasena("clave-de-ana", "nueva-clave"));
    ASSERT_TRUE(Esperar([&] { return u.ContrasenaRespondida(); }, u));
    EXPECT_FALSE(u.ContrasenaCambiada());

    u.Login("ana", "mala");
    ASSERT_TRUE(Esperar([&] { return u.LoginRespondido(); }, u));
    EXPECT_FALSE(u.LoginAceptado());
    u.Login("ana", "clave-de-ana");
    ASSERT_TRUE(Esperar([&] { return u.LoginRespondido(); }, u));
    EXPECT_TRUE(u.LoginAceptado());
    // ...and the current password: the logged-in link alone does not do.
    ASSERT_TRUE(u.CambiarContrasena("mala", "nueva-clave"));
    ASSERT_TRUE(Esperar([&] { return u.ContrasenaRespondida(); }, u));
    EXPECT_FALSE(u.ContrasenaCambiada());
    ASSERT_TRUE(u.CambiarContrasena("clave-de-ana", "nueva-clave"));
    ASSERT_TRUE(Esperar([&] { return u.ContrasenaRespondida(); }, u));
    EXPECT_TRUE(u.ContrasenaCambiada());

    ASSERT_TRUE(u.PedirListaServidores());
    ASSERT_TRUE(Esperar([&] { return u.ListaCompleta(); }, u));
    std::vector<SServidorPartida> lista;
    ASSERT_TRUE(u.CopiarListaServidores(lista));
    ASSERT_EQ(lista.size(), 7u);
    EXPECT_STREQ(lista[6].m_szNombre, "Partida 6");
    EXPECT_EQ(lista[6].m_nPuerto, 9006u);
    EXPECT_EQ(lista[6].m_aGuid[0], 0x01);
    EXPECT_EQ(lista[6].m_aGuid[15], 0xE6);

    // A listed game's server asks whether users are logged in here.
    CClienteServidorIPs servidor;
    Abrir(servidor, 1);
    ASSERT_TRUE(servidor.AnunciarAnfitrion("0123456789ABCDEF0123456789ABCDE3"));
    ASSERT_TRUE(servidor.EnviarTexto17("ana"));
    ASSERT_TRUE(Esperar([&] { return servidor.Texto17Libre(); }, servidor));
    EXPECT_TRUE(servidor.Texto17Resultado());
    EXPECT_STREQ(servidor.GetTexto17(), "ana");
    ASSERT_TRUE(servidor.EnviarTexto17("bea"));
    ASSERT_TRUE(Esperar([&] { return servidor.Texto17Libre(); }, servidor));
    EXPECT_FALSE(servidor.Texto17Resultado());
    ASSERT_TRUE(servidor.Baja());
    ASSERT_TRUE(Esperar([&] { return servidor.DadoDeBaja(); }, servidor));

    // The store holds hashes only; nothing logged names a password.
    std::ifstream f(m_Carpeta / "cuentas.txt");
    std::stringstream ss;
    ss << f.rdbuf();
    EXPECT_NE(ss.str().find("ana:$argon2"), std::string::npos);
    EXPECT_EQ(ss.str().find("clave"), std::string::npos);
    EXPECT_EQ(s_sRegistro.find("clave"), std::string::npos);

    // A new directory on the same store knows the changed password.
    CClienteServidorIPs otro;
    Abrir(otro, 2);
    otro.Login("ana", "nueva-clave");
    ASSERT_TRUE(Esperar([&] { return otro.LoginRespondido(); }, otro));
    EXPECT_TRUE(otro.LoginAceptado());
}

// The store edited by hand between two runs: a line that does not read is said, naming the file and
// the line, kept as it was through the next save, and an account it names cannot be registered anew
// by somebody else (who would then take over that account's clubs in every game).
TEST_F(DirectorioLocal, UnaLineaDeCuentasQueNoSeLeeSeDiceSeConservaYSuCuentaNoSeRegistraDeNuevo)
{
    {
        CClienteServidorIPs u;
        ASSERT_NO_FATAL_FAILURE(AbrirConAna(u, "clave-de-ana"));
    }
    const std::filesystem::path ruta = m_Carpeta / "cuentas.txt";
    std::string ana;
    {
        std::ifstream f(ruta);
        ASSERT_TRUE(std::getline(f, ana));
    }
    const std::vector<std::string> ilegibles = {
        "bea:" + std::string(200, 'x'),                 // a hash longer than any the store writes
        "linea sin separador",
        std::string("\x01mala:") + ana.substr(4),       // an account with a control character
        "ana:" + ana.substr(4, ana.size() - 5) + "Q",  // Ana again, another key
        "dani:",                                         // a key of no form the store writes
        "eva:" + ana.substr(5),
    };
    {
        std::ofstream f(ruta, std::ios::app);
        for (const std::string& l : ilegibles)
            f << l << '\n';
    }
    m_pDirectorio.reset();
    m_pDirectorio = std::make_unique<CDirectorioLocal>(m_Ajustes);
    ASSERT_TRUE(m_pDirectorio->Iniciar());
    const std::string fichero = ruta.string();
    for (int linea = 2; linea <= 6; ++linea)
        EXPECT_NE(s_sRegistro.find(fichero + ", linea " + std::to_string(linea) + ":"), std::string::npos)
            << linea << "\n" << s_sRegistro;
    EXPECT_NE(s_sRegistro.find(fichero + ": 1 linea(s) mas"), std::string::npos) << s_sRegistro;
    EXPECT_NE(s_sRegistro.find("linea 5: la cuenta ya esta en una linea anterior; se conserva tal cual y vale la anterior"),
              std::string::npos);
    EXPECT_NE(s_sRegistro.find("linea 6: la clave guardada no es un hash"), std::string::npos);

    CClienteServidorIPs u;
    ASSERT_NO_FATAL_FAILURE(Abrir(u, 2));
    for (const char* cuenta : {"bea", "dani", "eva"}) {
        ASSERT_TRUE(u.RegistrarUsuario(cuenta, "Bea", "Prieto", "1", "a@b.c", "clave-de-otro", 1, 2, 1990));
        ASSERT_TRUE(Esperar([&] { return u.RegistroRespondido(); }, u));
        EXPECT_FALSE(u.RegistroAceptado()) << cuenta << ": an account the store holds, though its line does not read";
        const size_t hashes = m_pDirectorio->NumHashes();
        u.Login(cuenta, "clave-de-otro");
        ASSERT_TRUE(Esperar([&] { return u.LoginRespondido(); }, u));
        EXPECT_FALSE(u.LoginAceptado()) << cuenta;
        EXPECT_EQ(m_pDirectorio->NumHashes(), hashes + 1) << cuenta << ": answered as slowly as any account";
    }
    ASSERT_TRUE(u.RegistrarUsuario("cris", "Cris", "Prieto", "1", "a@b.c", "clave-de-cris", 1, 2, 1990));
    ASSERT_TRUE(Esperar([&] { return u.RegistroRespondido(); }, u));
    EXPECT_TRUE(u.RegistroAceptado());

    // The save that registration made kept every line as it was, and Ana's first key stands.
    std::vector<std::string> lineas;
    {
        std::ifstream f(ruta);
        for (std::string l; std::getline(f, l);)
            lineas.push_back(l);
    }
    EXPECT_NE(std::find(lineas.begin(), lineas.end(), ana), lineas.end());
    for (const std::string& l : ilegibles)
        EXPECT_NE(std::find(lineas.begin(), lineas.end(), l), lineas.end()) << l;
    EXPECT_EQ(lineas.size(), ilegibles.size() + 2);
    u.Login("ana", "clave-de-ana");
    ASSERT_TRUE(Esperar([&] { return u.LoginRespondido(); }, u));
    EXPECT_TRUE(u.LoginAceptado());
}

// What the accounts file did not take is not kept in memory either: a registration whose save failed
// (a full disk) would log in until the next start and be gone after it, a password change so would
// leave the new password good until the restart and the old one good after it, both answered refused.
TEST(CuentasDirectorio, LoQueNoLlegaAlFicheroNoQuedaEnLaMemoria)
{
    const std::filesystem::path carpeta =
        std::filesystem::temp_directory_path() / ("klb_cuentas_disco_" + std::to_string(::getpid()));
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    const std::string ruta = (carpeta / "cuentas.txt").string();
    const auto leer = [&] {
        std::ifstream f(ruta);
        std::stringstream t;
        t << f.rdbuf();
        return t.str();
    };
    CCuentasDirectorio c(ruta, true);
    ASSERT_TRUE(c.Cargar());
    ASSERT_TRUE(c.Crear("ana", "vieja"));
    const std::string antes = leer();
    bool creada = true;
    bool cambiada = true;
    // No file may reach the length of the one there: every save fails.
    escritura_fallida::ConDiscoLleno(antes.size() - 1, [&] {
        creada = c.Crear("bea", "clave");
        cambiada = c.CambiarContrasena("ana", "nueva");
    });
    EXPECT_FALSE(creada);
    EXPECT_FALSE(c.Existe("bea"));
    EXPECT_FALSE(c.Comprobar("bea", "clave"));
    EXPECT_FALSE(cambiada);
    EXPECT_TRUE(c.Comprobar("ana", "vieja"));
    EXPECT_FALSE(c.Comprobar("ana", "nueva"));
    EXPECT_EQ(leer(), antes);
    // With room again, both go through, and a new start reads them.
    EXPECT_TRUE(c.Crear("bea", "clave"));
    EXPECT_TRUE(c.CambiarContrasena("ana", "nueva"));
    CCuentasDirectorio d(ruta, true);
    ASSERT_TRUE(d.Cargar());
    EXPECT_TRUE(d.Comprobar("bea", "clave"));
    EXPECT_TRUE(d.Comprobar("ana", "nueva"));
    EXPECT_FALSE(d.Comprobar("ana", "vieja"));
    std::filesystem::remove_all(carpeta);
}

// A registration's account name is one the store can write back on its own line and that a login
// and a game's ticket carry whole: a longer one would make an account nobody can ever use.
TEST_F(DirectorioLocal, UnaCuentaSoloSeRegistraSiSuLoginYSuBilleteLaLlevanEntera)
{
    const std::string larga39(kMaxCuentaDirectorio, 'a');
    const struct {
        std::string cuenta;
        bool aceptada;
    } kCasos[] = {
        {larga39 + "b", false},          // one past what a login carries
        {std::string(128, 'c'), false},  // the field's whole length
        {"ana:1", false},                // would split its line in the store
        {"ana\nbea", false},
        {"ana\x1b[2J", false},
        {"ana\x7f", false},
        // Names that would read as another's: spaces about them or doubled, characters that show nothing.
        {" ana", false},
        {"ana ", false},
        {"ana  bea", false},
        {"ana\xA0", false},
        {"an\xAD" "a", false},
        {"ana\x81", false},
        {"ana bea", true},
        {larga39, true},
        {"../../cuentas.txt", true},     // a name only: the store is one file whatever it says
    };
    CClienteServidorIPs u;
    Abrir(u, 2);
    for (const auto& c : kCasos) {
        ASSERT_TRUE(u.RegistrarUsuario(c.cuenta.c_str(), "Ana", "Prieto", "1", "a@b.c", "clave", 1, 2, 1990));
        ASSERT_TRUE(Esperar([&] { return u.RegistroRespondido(); }, u));
        EXPECT_EQ(u.RegistroAceptado(), c.aceptada) << c.cuenta;
    }
    std::ifstream f(m_Carpeta / "cuentas.txt");
    std::vector<std::string> lineas;
    for (std::string l; std::getline(f, l);)
        lineas.push_back(l.substr(0, l.find(':')));
    std::sort(lineas.begin(), lineas.end());
    EXPECT_EQ(lineas, (std::vector<std::string>{"../../cuentas.txt", larga39, "ana bea"}));

    // The longest accepted name logs in and its ticket admits it to a listed game.
    u.Login(larga39.c_str(), "clave");
    ASSERT_TRUE(Esperar([&] { return u.LoginRespondido(); }, u));
    ASSERT_TRUE(u.LoginAceptado());
    ASSERT_TRUE(u.TieneBillete());
    uint8_t billete[kBytesBillete];
    std::memcpy(billete, u.Billete(), kBytesBillete);
    CClienteServidorIPs servidor;
    Abrir(servidor, 1);
    ASSERT_TRUE(servidor.AnunciarAnfitrion("0123456789ABCDEF0123456789ABCDE0"));
    ASSERT_TRUE(servidor.ComprobarBillete(larga39.c_str(), billete));
    ASSERT_TRUE(Esperar([&] { return servidor.BilleteLibre(); }, servidor));
    EXPECT_TRUE(servidor.BilleteAceptado());
    EXPECT_EQ(servidor.CuentaBillete(), larga39);
}

TEST_F(DirectorioLocal, MejorServidorYPeticionDesconocida)
{
    CClienteServidorIPs u;
    Abrir(u, 2);
    ASSERT_TRUE(u.PedirMejorServidor());
    ASSERT_TRUE(Esperar([&] { return u.GetMejorServidorEncontrado(); }, u));
    EXPECT_STREQ(u.GetMejorServidor(), "127.0.0.1");
    EXPECT_EQ(u.GetPuertoMejorServidor(), m_pDirectorio->Puerto());

    const auto crudo = ConectarTLS(m_pDirectorio->Puerto());
    for (int i = 0; i < 20; ++i)
        m_pDirectorio->Procesar();
    EXPECT_EQ(m_pDirectorio->NumEnlaces(), 2u);
    EnviarTodo(*crudo, {0x55, 1, 2}, [&] { m_pDirectorio->Procesar(); });
    for (int i = 0; i < 20 && m_pDirectorio->NumEnlaces() == 2; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        m_pDirectorio->Procesar();
    }
    EXPECT_EQ(m_pDirectorio->NumEnlaces(), 1u);
    EXPECT_NE(s_sRegistro.find("desconocida"), std::string::npos);
    crudo->Cerrar();
}

TEST_F(DirectorioLocal, UnBilleteValeUnaVezParaSuCuentaUnMinutoYSoloLoCompruebaUnaPartidaListada)
{
    CRelojPrueba reloj;
    m_pDirectorio->PonerReloj(reloj.Reloj());
    CClienteServidorIPs u, otra;
    Abrir(u, 2);
    Abrir(otra, 2);
    ASSERT_TRUE(u.RegistrarUsuario("ana", "Ana", "Prieto", "1", "a@b.c", "clave-de-ana", 1, 2, 1990));
    ASSERT_TRUE(Esperar([&] { return u.RegistroRespondido(); }, u));
    EXPECT_FALSE(u.TieneBillete());
    u.Login("ana", "clave-de-ana");
    ASSERT_TRUE(Esperar([&] { return u.LoginRespondido() && u.LoginAceptado(); }, u));
    ASSERT_TRUE(u.TieneBillete()) << "an accepted login comes with a ticket";
    // A link that has not logged in gets none; a wrong login gets none.
    ASSERT_TRUE(otra.PedirBillete());
    otra.Login("ana", "mala");
    ASSERT_TRUE(Esperar([&] { return otra.LoginRespondido(); }, otra));
    EXPECT_FALSE(otra.TieneBillete());

    CClienteServidorIPs servidor;
    Abrir(servidor, 1);
    auto comprobar = [&](const char* cuenta, const uint8_t* b) {
        uint8_t billete[kBytesBillete];
        std::memcpy(billete, b, kBytesBillete);
        EXPECT_TRUE(servidor.ComprobarBillete(cuenta, billete));
        EXPECT_TRUE(Esperar([&] { return servidor.BilleteLibre(); }, servidor));
        return servidor.BilleteAceptado() && std::string(servidor.CuentaBillete()) == cuenta;
    };
    auto fresco = [&] {
        EXPECT_TRUE(u.PedirBillete());
        EXPECT_TRUE(Esperar([&] { return u.TieneBillete(); }, u));
        std::vector<uint8_t> b(u.Billete(), u.Billete() + kBytesBillete);
        return b;
    };
    std::vector<uint8_t> primero(u.Billete(), u.Billete() + kBytesBillete);
    // Not a listed game's server yet, then one naming a game the directory does not list.
    EXPECT_FALSE(comprobar("ana", primero.data()));
    ASSERT_TRUE(servidor.AnunciarAnfitrion("FFFF456789ABCDEF0123456789ABCDE0"));
    EXPECT_FALSE(comprobar("ana", primero.data()));
    ASSERT_TRUE(servidor.AnunciarAnfitrion("0123456789ABCDEF0123456789ABCDE0"));
    EXPECT_TRUE(comprobar("ana", primero.data())) << "the link's own game: the ticket was still unused";
    EXPECT_FALSE(comprobar("ana", primero.data())) << "a second use";

    const std::vector<uint8_t> segundo = fresco();
    EXPECT_NE(segundo, primero);
    EXPECT_FALSE(comprobar("bea", segundo.data())) << "another account's ticket";
    EXPECT_FALSE(comprobar("ana", segundo.data())) << "shown once for the wrong account, it is spent";

    const std::vector<uint8_t> tercero = fresco();
    reloj.m_nAhora += CDirectorioLocal::kVigenciaBillete;
    EXPECT_FALSE(comprobar("ana", tercero.data())) << "a minute old";
    std::vector<uint8_t> inventado(kBytesBillete, 0x5A);
    EXPECT_FALSE(comprobar("ana", inventado.data()));
    const std::vector<uint8_t> cuarto = fresco();
    reloj.m_nAhora += CDirectorioLocal::kVigenciaBillete - 1;
    EXPECT_TRUE(comprobar("ana", cuarto.data()));
    EXPECT_EQ(m_pDirectorio->NumBilletes(), 0u) << "spent and old tickets are forgotten";
}

// A ticket lasts no longer than the login it was handed under: the user's link closed (he left),
// dropped by the directory (a fifth login of the account) or logged in as another account, its
// unused tickets are refused at once, the check and the log saying why, never the ticket. The
// account's other session keeps its own.
TEST_F(DirectorioLocal, UnBilleteMuereConLaSesionQueLoRecibio)
{
    enum class EFin { kCierraElUsuario, kOtraCuenta, kQuintoLogin, kNinguno };
    constexpr uint8_t kAnulado = kBilleteAnuladoDirectorio, kAceptado = kBilleteAceptadoDirectorio,
                      kFuera = kBilleteRechazadoDirectorio;
    const struct {
        const char* caso;
        EFin fin;
        uint8_t deLogin, pedido, otraSesion;  // the codes their checks answer
    } casos[] = {
        {"el usuario cierra su enlace", EFin::kCierraElUsuario, kAnulado, kAnulado, kAceptado},
        {"el enlace entra con otra cuenta", EFin::kOtraCuenta, kAnulado, kAnulado, kAceptado},
        // The account's four tickets at most: the logins of its new links push out its oldest two.
        {"el directorio cierra el enlace mas viejo de la cuenta", EFin::kQuintoLogin, kFuera, kAnulado, kFuera},
        {"la sesion sigue", EFin::kNinguno, kAceptado, kAceptado, kAceptado},
    };
    for (const auto& c : casos) {
        TearDown();
        SetUp();
        CClienteServidorIPs ana, otraDeAna;
        ASSERT_NO_FATAL_FAILURE(AbrirConAna(ana, "clave-de-ana")) << c.caso;
        ASSERT_TRUE(ana.RegistrarUsuario("bea", "Bea", "Prieto", "1", "b@b.c", "clave-de-bea", 1, 2, 1990));
        ASSERT_TRUE(Esperar([&] { return ana.RegistroRespondido() && ana.RegistroAceptado(); }, ana)) << c.caso;
        ana.Login("ana", "clave-de-ana");
        ASSERT_TRUE(Esperar([&] { return ana.LoginRespondido() && ana.LoginAceptado(); }, ana)) << c.caso;
        ASSERT_TRUE(ana.TieneBillete()) << c.caso;
        uint8_t deLogin[kBytesBillete], pedido[kBytesBillete], ajeno[kBytesBillete];
        std::memcpy(deLogin, ana.Billete(), kBytesBillete);
        // Ana's other computer, logged in on a link of its own.
        Abrir(otraDeAna, 2);
        otraDeAna.Login("ana", "clave-de-ana");
        ASSERT_TRUE(Esperar([&] { return otraDeAna.LoginRespondido() && otraDeAna.TieneBillete(); }, otraDeAna));
        std::memcpy(ajeno, otraDeAna.Billete(), kBytesBillete);
        auto entrarOtraVez = [&](CClienteServidorIPs& l) {
            Abrir(l, 2);
            l.Login("ana", "clave-de-ana");
            return Esperar([&] { return l.LoginRespondido() && l.LoginAceptado(); }, l);
        };
        std::vector<std::unique_ptr<CClienteServidorIPs>> mas;
        if (c.fin == EFin::kQuintoLogin)
            for (size_t i = 2; i < CDirectorioLocal::kMaxEnlacesCuenta; ++i) {
                mas.push_back(std::make_unique<CClienteServidorIPs>());
                ASSERT_TRUE(entrarOtraVez(*mas.back())) << c.caso;
            }
        ASSERT_TRUE(ana.PedirBillete());
        ASSERT_TRUE(Esperar([&] { return ana.TieneBillete(); }, ana)) << c.caso;
        std::memcpy(pedido, ana.Billete(), kBytesBillete);

        switch (c.fin) {
        case EFin::kCierraElUsuario: ana.Cerrar(); break;
        case EFin::kOtraCuenta:
            ana.Login("bea", "clave-de-bea");
            ASSERT_TRUE(Esperar([&] { return ana.LoginRespondido() && ana.LoginAceptado(); }, ana)) << c.caso;
            break;
        case EFin::kQuintoLogin:
            // One link more than the account's share: the oldest, Ana's first, is closed.
            mas.push_back(std::make_unique<CClienteServidorIPs>());
            ASSERT_TRUE(entrarOtraVez(*mas.back())) << c.caso;
            ASSERT_TRUE(Esperar([&] { return ana.Caido(); }, ana)) << c.caso;
            break;
        case EFin::kNinguno: break;
        }
        for (int i = 0; i < 20; ++i)
            m_pDirectorio->Procesar();

        s_sRegistro.clear();
        CClienteServidorIPs servidor;
        Abrir(servidor, 1);
        ASSERT_TRUE(servidor.AnunciarAnfitrion("0123456789ABCDEF0123456789ABCDE0"));
        auto comprobar = [&](const uint8_t (&b)[kBytesBillete]) {
            EXPECT_TRUE(servidor.ComprobarBillete("ana", b)) << c.caso;
            EXPECT_TRUE(Esperar([&] { return servidor.BilleteLibre(); }, servidor)) << c.caso;
            EXPECT_EQ(servidor.BilleteAceptado(), servidor.CodigoBillete() == kAceptado) << c.caso;
            return servidor.CodigoBillete();
        };
        EXPECT_EQ(comprobar(deLogin), c.deLogin) << c.caso << ": the login's ticket";
        EXPECT_EQ(comprobar(pedido), c.pedido) << c.caso << ": a ticket asked for later";
        EXPECT_EQ(comprobar(ajeno), c.otraSesion) << c.caso << ": the account's other session";
        const bool anulado = c.deLogin == kAnulado || c.pedido == kAnulado;
        EXPECT_EQ(s_sRegistro.find("billete de ana anulado") != std::string::npos, anulado) << c.caso << s_sRegistro;
        for (const auto* b : {&deLogin, &pedido, &ajeno}) {
            EXPECT_EQ(s_sRegistro.find(TextoHex16(*b)), std::string::npos) << c.caso << ": the log shows no ticket";
            EXPECT_EQ(s_sRegistro.find(std::string(reinterpret_cast<const char*>(*b), kBytesBillete)), std::string::npos)
                << c.caso;
        }
    }
}

// One account asking for ticket after ticket pushes only its own oldest out of the directory's
// store: the ticket another user got at login still admits her to the game.
TEST_F(DirectorioLocal, QuienPideBilleteTrasBilleteNoEchaLosDeOtraCuenta)
{
    CClienteServidorIPs ana, bea;
    ASSERT_NO_FATAL_FAILURE(AbrirConAna(ana, "clave-de-ana"));
    ana.Login("ana", "clave-de-ana");
    ASSERT_TRUE(Esperar([&] { return ana.LoginRespondido() && ana.LoginAceptado(); }, ana));
    uint8_t deAna[kBytesBillete];
    std::memcpy(deAna, ana.Billete(), kBytesBillete);

    Abrir(bea, 2);
    ASSERT_TRUE(bea.RegistrarUsuario("bea", "Bea", "Prieto", "1", "b@b.c", "clave-de-bea", 1, 2, 1990));
    ASSERT_TRUE(Esperar([&] { return bea.RegistroRespondido() && bea.RegistroAceptado(); }, bea));
    bea.Login("bea", "clave-de-bea");
    ASSERT_TRUE(Esperar([&] { return bea.LoginRespondido() && bea.LoginAceptado(); }, bea));
    std::vector<std::vector<uint8_t>> deBea;
    for (size_t i = 0; i < CDirectorioLocal::kMaxBilletes + 8; ++i) {
        ASSERT_TRUE(bea.PedirBillete()) << i;
        ASSERT_TRUE(Esperar([&] { return bea.TieneBillete(); }, bea)) << i;
        deBea.emplace_back(bea.Billete(), bea.Billete() + kBytesBillete);
    }
    EXPECT_EQ(m_pDirectorio->NumBilletes(), CDirectorioLocal::kMaxBilletesCuenta + 1);

    CClienteServidorIPs servidor;
    Abrir(servidor, 1);
    ASSERT_TRUE(servidor.AnunciarAnfitrion("0123456789ABCDEF0123456789ABCDE0"));
    auto comprobar = [&](const char* cuenta, const uint8_t* b) {
        uint8_t billete[kBytesBillete];
        std::memcpy(billete, b, kBytesBillete);
        EXPECT_TRUE(servidor.ComprobarBillete(cuenta, billete));
        EXPECT_TRUE(Esperar([&] { return servidor.BilleteLibre(); }, servidor));
        return servidor.BilleteAceptado();
    };
    EXPECT_TRUE(comprobar("ana", deAna));
    EXPECT_TRUE(comprobar("bea", deBea.back().data())) << "her newest";
    EXPECT_FALSE(comprobar("bea", deBea[deBea.size() - 1 - CDirectorioLocal::kMaxBilletesCuenta].data()))
        << "pushed out by her own newer ones";
}

// Failing the logins of thousands of made-up accounts from one address cannot push out the count
// of the account being guessed from there: the table keeps what holds a wait, and the address's
// new accounts wait as failed ones; another address is not slowed.
// A listed game's server is known by the key its link proves, never by its address: any program on
// that machine (or behind that address) reaches the directory from there. One without the key, or
// with another, learns nothing of the accounts and spends nobody's ticket; the real server, first
// met, is kept, and still admits the user.
TEST_F(DirectorioLocal, ElServidorDeUnaPartidaSeConocePorSuClaveYNoPorSuDireccion)
{
    const char* kPartida = "0123456789ABCDEF0123456789ABCDE0";
    CClienteServidorIPs ana;
    ASSERT_NO_FATAL_FAILURE(AbrirConAna(ana, "clave-de-ana"));
    ana.Login("ana", "clave-de-ana");
    ASSERT_TRUE(Esperar([&] { return ana.LoginRespondido() && ana.LoginAceptado() && ana.TieneBillete(); }, ana));
    uint8_t billete[kBytesBillete];
    std::memcpy(billete, ana.Billete(), kBytesBillete);

    CClienteServidorIPs real;
    Abrir(real, 1);
    ASSERT_TRUE(real.AnunciarAnfitrion(kPartida));
    ASSERT_TRUE(Esperar([&] { return real.EstadoAnfitrion() == EEstadoAnfitrion::kRespondido; }, real));
    EXPECT_EQ(real.RespuestaAnfitrion(), kAnfitrionAdmitidoDirectorio) << "first met: its key is kept";
    std::ifstream pins(m_Carpeta / kFicheroAnfitrionesDirectorio);
    std::string linea;
    ASSERT_TRUE(std::getline(pins, linea));
    EXPECT_EQ(linea, "0123456789abcdef0123456789abcde0 " + m_pClaveServidor->Huella());

    std::string error;
    const std::shared_ptr<CContextoTLS> otraClave = CContextoTLS::Servidor("", error);
    ASSERT_TRUE(otraClave) << error;
    const struct {
        const char* caso;
        std::shared_ptr<CContextoTLS> identidad;
        bool respondido;  // the announcement answered (a link with no certificate is not: an old server's)
        const char* rechazo;  // the directory's line about it
    } kFalsos[] = {
        {"same address, no key", nullptr, false, "sin certificado"},
        {"same address, another key", CContextoTLS::ClienteConIdentidad(*otraClave), true, "con otro certificado"},
    };
    for (const auto& f : kFalsos) {
        SCOPED_TRACE(f.caso);
        s_sRegistro.clear();
        CClienteServidorIPs falso;
        falso.PonerIdentidad(f.identidad);
        AbrirComo(falso, 1);
        ASSERT_TRUE(falso.AnunciarAnfitrion(kPartida));
        // Answered in the link's order: each answer below comes after the announcement was taken.
        ASSERT_TRUE(falso.EnviarTexto17("ana"));
        ASSERT_TRUE(Esperar([&] { return falso.Texto17Libre(); }, falso));
        EXPECT_FALSE(falso.Texto17Resultado()) << "told whether the account is logged in";
        EXPECT_STREQ(falso.GetTexto17(), "");
        EXPECT_EQ(falso.EstadoAnfitrion() == EEstadoAnfitrion::kRespondido, f.respondido);
        if (f.respondido) {
            EXPECT_EQ(falso.RespuestaAnfitrion(), kAnfitrionOtraClaveDirectorio);
            EXPECT_NE(s_sRegistro.find(kFicheroAnfitrionesDirectorio), std::string::npos)
                << "the log says which line to delete to accept a new key: " << s_sRegistro;
        }
        // Announced again and again, as a refused server does: said once for its link.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(falso.AnunciarAnfitrion(kPartida));
        ASSERT_TRUE(falso.EnviarTexto17("ana"));
        ASSERT_TRUE(Esperar([&] { return falso.Texto17Libre(); }, falso));
        size_t veces = 0;
        for (size_t p = s_sRegistro.find(f.rechazo); p != std::string::npos; p = s_sRegistro.find(f.rechazo, p + 1))
            ++veces;
        EXPECT_EQ(veces, 1u) << s_sRegistro;
        ASSERT_TRUE(falso.ComprobarBillete("ana", billete));
        ASSERT_TRUE(Esperar([&] { return falso.BilleteLibre(); }, falso));
        EXPECT_FALSE(falso.BilleteAceptado()) << "checked a ticket";
        ASSERT_TRUE(falso.EnviarTexto18("ana"));
        ASSERT_TRUE(Esperar([&] { return falso.Texto18Libre(); }, falso));
        EXPECT_FALSE(falso.Texto18Resultado()) << "a notice about an account taken";
        ASSERT_TRUE(falso.Baja());
        ASSERT_TRUE(Esperar([&] { return falso.DadoDeBaja(); }, falso));
        EXPECT_FALSE(falso.BajaAceptada()) << "ended the game";
        EXPECT_EQ(m_pDirectorio->NumAnfitriones(), 1u);
    }

    // The forgers spent nothing: the real server admits her with the same ticket, and asks.
    ASSERT_TRUE(real.ComprobarBillete("ana", billete));
    ASSERT_TRUE(Esperar([&] { return real.BilleteLibre(); }, real));
    EXPECT_TRUE(real.BilleteAceptado());
    ASSERT_TRUE(real.EnviarTexto17("ana"));
    ASSERT_TRUE(Esperar([&] { return real.Texto17Libre(); }, real));
    EXPECT_TRUE(real.Texto17Resultado());
    ASSERT_TRUE(real.Baja());
    ASSERT_TRUE(Esperar([&] { return real.DadoDeBaja(); }, real));
    EXPECT_TRUE(real.BajaAceptada());
    EXPECT_EQ(m_pDirectorio->NumAnfitriones(), 0u) << "its game ended, its link no longer serves it";
}

// A ticket the client asked for one game is checked by that game's server only: another listed
// game's server that is handed it cannot enter this game under its user's account. A ticket asked
// for any game (a client of the older form) is still good at every listed game.
TEST_F(DirectorioLocal, UnBilletePedidoParaUnaPartidaSoloLoCompruebaElServidorDeEsa)
{
    CClienteServidorIPs ana;
    ASSERT_NO_FATAL_FAILURE(AbrirConAna(ana, "clave-de-ana"));
    ana.Login("ana", "clave-de-ana");
    ASSERT_TRUE(Esperar([&] { return ana.LoginRespondido() && ana.LoginAceptado(); }, ana));
    CClienteServidorIPs a, b;
    for (auto [s, partida] : {std::pair{&a, "0123456789ABCDEF0123456789ABCDE0"}, {&b, "0123456789ABCDEF0123456789ABCDE1"}}) {
        Abrir(*s, 1);
        ASSERT_TRUE(s->AnunciarAnfitrion(partida));
        ASSERT_TRUE(Esperar([&] { return s->EstadoAnfitrion() == EEstadoAnfitrion::kRespondido; }, *s));
        ASSERT_EQ(s->RespuestaAnfitrion(), kAnfitrionAdmitidoDirectorio) << partida;
    }
    uint8_t deB[16];
    ASSERT_TRUE(LeerGuidTexto("0123456789ABCDEF0123456789ABCDE1", 32, deB));
    const auto billete = [&](bool paraB) {
        EXPECT_TRUE(paraB ? ana.PedirBilletePartida(deB) : ana.PedirBillete());
        EXPECT_TRUE(Esperar([&] { return ana.TieneBillete(); }, ana));
        std::array<uint8_t, kBytesBillete> t{};
        std::memcpy(t.data(), ana.Billete(), kBytesBillete);
        return t;
    };
    const auto comprobar = [&](CClienteServidorIPs& s, const std::array<uint8_t, kBytesBillete>& t) {
        uint8_t b16[kBytesBillete];
        std::memcpy(b16, t.data(), kBytesBillete);
        EXPECT_TRUE(s.ComprobarBillete("ana", b16));
        EXPECT_TRUE(Esperar([&] { return s.BilleteLibre(); }, s));
        return s.BilleteAceptado();
    };
    s_sRegistro.clear();
    EXPECT_FALSE(comprobar(a, billete(true))) << "game B's ticket entered game A";
    EXPECT_NE(s_sRegistro.find("para otra partida"), std::string::npos) << s_sRegistro;
    EXPECT_TRUE(comprobar(b, billete(true)));
    EXPECT_TRUE(comprobar(a, billete(false))) << "a ticket for any game";
    EXPECT_TRUE(comprobar(b, billete(false)));
}

// A server whose key was made again is refused until the directory forgets the old one, which the
// refusal says how to do; a key the operator gives in the settings is the only one taken for its
// game, and nothing is learnt on first use for it.
TEST_F(DirectorioLocal, UnaClaveNuevaDelServidorSeAceptaComoDiceElRechazo)
{
    const char* partida = "0123456789ABCDEF0123456789ABCDE1";
    std::string error;
    const std::shared_ptr<CContextoTLS> nueva = CContextoTLS::Servidor("", error);
    ASSERT_TRUE(nueva) << error;
    const auto anunciar = [&](const std::shared_ptr<CContextoTLS>& clave) { return Anunciar(partida, *clave); };
    EXPECT_EQ(anunciar(m_pClaveServidor), kAnfitrionAdmitidoDirectorio);
    s_sRegistro.clear();
    EXPECT_EQ(anunciar(nueva), kAnfitrionOtraClaveDirectorio);
    EXPECT_NE(s_sRegistro.find("borre la linea"), std::string::npos) << s_sRegistro;
    EXPECT_NE(s_sRegistro.find(nueva->Huella()), std::string::npos) << "the new key's certificate is named";

    // As the refusal says: the game's line deleted from the file, the next announcement is kept.
    const std::filesystem::path fichero = m_Carpeta / kFicheroAnfitrionesDirectorio;
    std::ofstream(fichero, std::ios::trunc) << "# otra linea que se queda\n";
    EXPECT_EQ(anunciar(nueva), kAnfitrionAdmitidoDirectorio);
    EXPECT_EQ(anunciar(m_pClaveServidor), kAnfitrionOtraClaveDirectorio) << "the old key is the stranger now";
    std::ifstream f(fichero);
    std::stringstream texto;
    texto << f.rdbuf();
    EXPECT_EQ(texto.str(), "# otra linea que se queda\n0123456789abcdef0123456789abcde1 " + nueva->Huella() + "\n");

    // Given by the operator: only that key, before any met, and the file is not written for it.
    SAjustesDirectorio a = m_Ajustes;
    a.m_aAnfitriones.emplace_back("0123456789abcdef0123456789abcde2", m_pClaveServidor->Huella());
    m_pDirectorio = std::make_unique<CDirectorioLocal>(a);
    ASSERT_TRUE(m_pDirectorio->Iniciar());
    partida = "0123456789ABCDEF0123456789ABCDE2";
    s_sRegistro.clear();
    EXPECT_EQ(anunciar(nueva), kAnfitrionOtraClaveDirectorio);
    EXPECT_NE(s_sRegistro.find("anfitrion="), std::string::npos) << s_sRegistro;
    EXPECT_EQ(anunciar(m_pClaveServidor), kAnfitrionAdmitidoDirectorio);
    std::ifstream g(fichero);
    std::stringstream despues;
    despues << g.rdbuf();
    EXPECT_EQ(despues.str(), texto.str());
}

// A game's line of the servers' file damaged between two runs is no line deleted: whoever showed a
// certificate first from the game's address would be taken for its server. The announcement is
// refused, the file and the line named, the file left as it was; a line of that game whole (its GUID
// in capitals too) stands, and once the damaged one is deleted the next announcement is kept.
TEST_F(DirectorioLocal, UnaLineaDanadaDeAnfitrionesNoDejaEntrarAlPrimeroQueSeAnuncia)
{
    const char* partida = "0123456789ABCDEF0123456789ABCDE1";
    const std::string guid = "0123456789abcdef0123456789abcde1";
    std::string error;
    const std::shared_ptr<CContextoTLS> otra = CContextoTLS::Servidor("", error);
    ASSERT_TRUE(otra) << error;
    const auto anunciar = [&](const std::shared_ptr<CContextoTLS>& clave) { return Anunciar(partida, *clave); };
    const std::filesystem::path fichero = m_Carpeta / kFicheroAnfitrionesDirectorio;
    const auto leer = [&] {
        std::ifstream f(fichero);
        std::stringstream t;
        t << f.rdbuf();
        return t.str();
    };
    const std::string huella = otra->Huella();
    const struct {
        const char* que;
        std::string linea;
    } kDanadas[] = {
        {"cut short", guid + " " + huella.substr(0, 63)},
        {"a digit more", guid + " " + huella + "0"},
        {"the GUID alone", guid},
        {"a tab for the space", guid + "\t" + huella},
        {"not hexadecimal", guid + " " + std::string(64, 'z')},
    };
    for (const auto& c : kDanadas) {
        const std::string texto = "# una nota\n" + c.linea + "\n";
        std::ofstream(fichero, std::ios::trunc) << texto;
        s_sRegistro.clear();
        EXPECT_EQ(anunciar(m_pClaveServidor), kAnfitrionSinGuardarDirectorio) << c.que;
        EXPECT_NE(s_sRegistro.find("la linea 2 de " + fichero.string()), std::string::npos) << c.que << ": " << s_sRegistro;
        EXPECT_EQ(leer(), texto) << c.que << ": left as it was";
    }
    // Whole, in capitals: the game's line, its certificate the only one taken.
    std::string mayusculas = guid + " " + huella;
    for (char& ch : mayusculas)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    std::ofstream(fichero, std::ios::trunc) << guid + " " + huella.substr(0, 10) + "\n" + mayusculas + "\n";
    EXPECT_EQ(anunciar(m_pClaveServidor), kAnfitrionOtraClaveDirectorio);
    EXPECT_EQ(anunciar(otra), kAnfitrionAdmitidoDirectorio);
    // Deleted as the refusal says: the next announcement is kept.
    std::ofstream(fichero, std::ios::trunc) << "# una nota\n";
    EXPECT_EQ(anunciar(m_pClaveServidor), kAnfitrionAdmitidoDirectorio);
    EXPECT_EQ(leer(), "# una nota\n" + guid + " " + m_pClaveServidor->Huella() + "\n");
}

// The file of the games' servers met that is there and does not read (a folder or a pipe in its
// place): a first announcement is refused, the file named, without the directory waiting on the pipe
// (it read the file at every announcement), and the file is left as it was; once it reads, the server
// is known by its certificate.
TEST_F(DirectorioLocal, UnFicheroDeAnfitrionesQueNoSeLeeNoSeEsperaNiSePisa)
{
    const std::filesystem::path fichero = m_Carpeta / kFicheroAnfitrionesDirectorio;
    const auto anunciar = [&] { return Anunciar("0123456789ABCDEF0123456789ABCDE3", *m_pClaveServidor); };
    const struct {
        const char* que;
        std::function<void()> poner;
        std::filesystem::file_type tipo;
    } casos[] = {
        {"a folder", [&] { std::filesystem::create_directories(fichero); }, std::filesystem::file_type::directory},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(fichero.c_str(), 0600), 0); }, std::filesystem::file_type::fifo},
    };
    for (const auto& c : casos) {
        std::filesystem::remove_all(fichero);
        c.poner();
        s_sRegistro.clear();
        EXPECT_EQ(anunciar(), kAnfitrionSinGuardarDirectorio) << c.que;
        EXPECT_NE(s_sRegistro.find(fichero.string()), std::string::npos) << c.que << ": " << s_sRegistro;
        EXPECT_EQ(std::filesystem::status(fichero).type(), c.tipo) << c.que << ": left as it was";
    }
    std::filesystem::remove_all(fichero);
    EXPECT_EQ(anunciar(), kAnfitrionAdmitidoDirectorio);
    EXPECT_TRUE(std::filesystem::is_regular_file(fichero));
}

// The server's proof is its key's signature of each handshake: its whole link captured on the wire
// and sent again from its address makes no game's server.
TEST_F(DirectorioLocal, UnAnuncioCapturadoEnElCableYEnviadoOtraVezNoHaceServidor)
{
    auto pRele = std::make_unique<CReleCaptura>(m_pDirectorio->Puerto());
    CReleCaptura& rele = *pRele;
    ASSERT_TRUE(rele.Escucha());
    CClienteServidorIPs s;
    s.PonerIdentidad(m_pIdentidad);
    std::strcpy(s.m_szHostRemoto, "127.0.0.1");
    s.m_nPuertoRemoto = rele.Puerto();
    ASSERT_TRUE(s.Abrir(1));
    ASSERT_TRUE(Esperar([&] { return rele.Relevar(), s.Vivo(); }, s));
    ASSERT_TRUE(s.AnunciarAnfitrion("0123456789ABCDEF0123456789ABCDE0"));
    ASSERT_TRUE(Esperar([&] { return rele.Relevar(), s.EstadoAnfitrion() == EEstadoAnfitrion::kRespondido; }, s));
    ASSERT_EQ(s.RespuestaAnfitrion(), kAnfitrionAdmitidoDirectorio) << "through the relay";
    ASSERT_TRUE(s.EnviarTexto17("nadie"));
    ASSERT_TRUE(Esperar([&] { return rele.Relevar(), s.Texto17Libre(); }, s));
    s.Cerrar();
    const std::vector<uint8_t> capturado = rele.Capturado();
    pRele.reset();  // its link to the directory closed too
    for (int i = 0; i < 200 && m_pDirectorio->NumAnfitriones() > 0; ++i) {
        m_pDirectorio->Procesar();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_EQ(m_pDirectorio->NumAnfitriones(), 0u);

    s_sRegistro.clear();
    const SOCKETW repeticion = ConectarCrudo(m_pDirectorio->Puerto());
    EnviarTodo(repeticion, capturado);
    for (int i = 0; i < 500; ++i) {
        m_pDirectorio->Procesar();
        EXPECT_EQ(m_pDirectorio->NumAnfitriones(), 0u) << "the replayed announcement was taken";
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    SocketCerrarAbortivo(repeticion);
}

TEST_F(DirectorioLocal, LosFallosDeMilesDeCuentasNoBorranLaCuentaDeUnaCuentaAdivinada)
{
    CRelojPrueba reloj;
    m_pDirectorio->PonerReloj(reloj.Reloj());
    int respuestas = 0;
    m_pDirectorio->PonerEscuchaRespuestas(
        [](void* c, const uint8_t* r, int bytes) {
            if (bytes > 0 && r[0] == kDirLoginRespuesta)
                ++*static_cast<int*>(c);
        },
        &respuestas);
    uint32_t desde = 0, otra = 0;
    ASSERT_TRUE(ResolverHost("127.0.0.1", desde));
    ASSERT_TRUE(ResolverHost("127.0.0.2", otra));
    // One login of `cuenta` with a wrong key on a link from `direccion`: whether it was answered
    // now (a login that must wait stays in the link's input, and is dropped here).
    auto fallar = [&](uint32_t direccion, const std::string& cuenta) {
        CDirectorioLocal::SEnlace e;
        e.m_nDireccion = direccion;
        e.m_aEntrada.assign(102, 0);
        e.m_aEntrada[0] = kDirLogin;
        std::memcpy(&e.m_aEntrada[1], cuenta.data(), cuenta.size());
        std::memcpy(&e.m_aEntrada[41], "mala", 4);
        const int antes = respuestas;
        m_pDirectorio->ConsumirPeticiones(e);
        return respuestas > antes;
    };
    // "ana" guessed from 127.0.0.1 until her next try waits 8 s.
    for (int i = 0; i < CDirectorioLocal::kFallosLibres + 4; ++i) {
        reloj.m_nAhora += CDirectorioLocal::kMaxEsperaFallo;
        ASSERT_TRUE(fallar(desde, "ana")) << i;
    }
    ASSERT_FALSE(fallar(desde, "ana"));
    // Then made-up accounts from there, the clock still, until one is held back too.
    size_t inventadas = 0;
    while (inventadas < CDirectorioLocal::kMaxParesFallos + 8 && fallar(desde, "bot" + std::to_string(inventadas)))
        ++inventadas;
    EXPECT_LT(inventadas, CDirectorioLocal::kMaxParesFallos + 8) << "new accounts from the address wait";
    EXPECT_GE(inventadas, CDirectorioLocal::kMaxParesFallos - 1);
    EXPECT_FALSE(fallar(desde, "ana")) << "her count was kept";
    reloj.m_nAhora += CDirectorioLocal::kMaxEsperaFallo - 1;
    EXPECT_FALSE(fallar(desde, "ana"));
    reloj.m_nAhora += 1;
    EXPECT_TRUE(fallar(desde, "ana")) << "her wait is over";
    // Another address tries "ana" and new accounts at once.
    EXPECT_TRUE(fallar(otra, "ana"));
    EXPECT_TRUE(fallar(otra, "bea"));
    m_pDirectorio->PonerEscuchaRespuestas(nullptr, nullptr);
}

// A password change on a logged-in link, as requests straight into the directory: the old form
// (the new key alone) and the current one (the current key, then the new).
class CambioCrudo {
public:
    CambioCrudo(CDirectorioLocal& d, uint32_t direccion) : m_Dir(d)
    {
        m_Enlace.m_nDireccion = direccion;
        m_Enlace.m_sCuenta = "ana";
        m_Dir.PonerEscuchaRespuestas(
            [](void* c, const uint8_t* r, int bytes) {
                if (bytes == 2 && (r[0] == kDirContrasenaRespuesta || r[0] == kDirLoginRespuesta))
                    static_cast<CambioCrudo*>(c)->m_aRespuestas.push_back(r[1]);
            },
            this);
    }
    ~CambioCrudo() { m_Dir.PonerEscuchaRespuestas(nullptr, nullptr); }
    // The answer's code, or -1 when the request was held back (dropped here).
    int Antigua(const char* nueva)
    {
        std::vector<uint8_t> m(130, 0);
        m[0] = kDirContrasena;
        std::memcpy(&m[1], nueva, std::strlen(nueva));
        return Enviar(m);
    }
    int Cambio(const char* actual, const char* nueva)
    {
        std::vector<uint8_t> m(259, 0);
        m[0] = kDirCambioContrasena;
        std::memcpy(&m[1], actual, std::strlen(actual));
        std::memcpy(&m[130], nueva, std::strlen(nueva));
        return Enviar(m);
    }
    int Login(const char* clave)
    {
        std::vector<uint8_t> m(102, 0);
        m[0] = kDirLogin;
        std::memcpy(&m[1], "ana", 3);
        std::memcpy(&m[41], clave, std::strlen(clave));
        CDirectorioLocal::SEnlace otro;  // a link of its own, not logged in
        otro.m_nDireccion = m_Enlace.m_nDireccion;
        otro.m_aEntrada = m;
        const size_t antes = m_aRespuestas.size();
        m_Dir.ConsumirPeticiones(otro);
        return m_aRespuestas.size() > antes ? m_aRespuestas.back() : -1;
    }
    CDirectorioLocal::SEnlace m_Enlace;

private:
    int Enviar(const std::vector<uint8_t>& m)
    {
        m_Enlace.m_aEntrada = m;
        const size_t antes = m_aRespuestas.size();
        m_Dir.ConsumirPeticiones(m_Enlace);
        m_Enlace.m_aEntrada.clear();
        return m_aRespuestas.size() > antes ? m_aRespuestas.back() : -1;
    }
    CDirectorioLocal& m_Dir;
    std::vector<uint8_t> m_aRespuestas;
};

// Whoever sits at a logged-in game cannot change its account's password without the current one:
// the old form is refused without a hash, a wrong current key changes nothing, and wrong keys
// from one address slow that account's next changes from there as wrong logins do, on a count
// of their own.
TEST_F(DirectorioLocal, CambiarLaContrasenaPideLaActualYSusFallosSeCuentanAparte)
{
    CClienteServidorIPs u;
    ASSERT_NO_FATAL_FAILURE(AbrirConAna(u, "buena"));
    CRelojPrueba reloj;
    m_pDirectorio->PonerReloj(reloj.Reloj());
    uint32_t desde = 0;
    ASSERT_TRUE(ResolverHost("127.0.0.1", desde));
    CambioCrudo c(*m_pDirectorio, desde);

    const size_t hashes = m_pDirectorio->NumHashes();
    EXPECT_EQ(c.Antigua("tomada"), 0);
    EXPECT_EQ(m_pDirectorio->NumHashes(), hashes) << "refused before any hash";
    EXPECT_NE(s_sRegistro.find("forma antigua"), std::string::npos);
    EXPECT_EQ(c.Login("tomada"), 0) << "the password stayed";
    EXPECT_EQ(c.Login("buena"), 1);

    for (int i = 0; i < CDirectorioLocal::kFallosLibres; ++i)
        ASSERT_EQ(c.Cambio("mala", "tomada"), 0) << "failure " << i + 1 << " is answered at once";
    EXPECT_EQ(c.Cambio("buena", "nueva"), -1) << "the next change waits";
    // Wrong logins and wrong changes do not share a count: the login is answered at once.
    EXPECT_EQ(c.Login("buena"), 1);
    EXPECT_EQ(c.Login("tomada"), 0) << "nothing was changed";
    reloj.m_nAhora += CDirectorioLocal::kEsperaFallo - 1;
    EXPECT_EQ(c.Cambio("buena", "nueva"), -1);
    reloj.m_nAhora += 1;
    EXPECT_EQ(c.Cambio("buena", "nueva"), 1) << "the right key once the wait is over";
    EXPECT_EQ(c.Login("buena"), 0);
    EXPECT_EQ(c.Login("nueva"), 1);
    // A right change forgets the failures: the next wrong ones are free again.
    EXPECT_EQ(c.Cambio("mala", "otra"), 0);

    // A link not logged in changes nothing and costs no hash.
    CambioCrudo sinLogin(*m_pDirectorio, desde);
    sinLogin.m_Enlace.m_sCuenta.clear();
    const size_t antes = m_pDirectorio->NumHashes();
    EXPECT_EQ(sinLogin.Cambio("nueva", "otra"), 0);
    EXPECT_EQ(m_pDirectorio->NumHashes(), antes);
}

// A login of an account that does not exist costs the same hash as a wrong password of one that
// does, made with the same settings, and it is slowed as wrong logins are: its answer's time does
// not tell which accounts exist.
TEST_F(DirectorioLocal, UnLoginDeCuentaInexistenteCuestaLoQueUnaContrasenaMala)
{
    CClienteServidorIPs u;
    ASSERT_NO_FATAL_FAILURE(AbrirConAna(u, "buena"));
    CRelojPrueba reloj;
    m_pDirectorio->PonerReloj(reloj.Reloj());
    uint32_t desde = 0;
    ASSERT_TRUE(ResolverHost("127.0.0.1", desde));
    auto login = [&](const char* cuenta, const char* clave) {
        int respuesta = -1;
        m_pDirectorio->PonerEscuchaRespuestas(
            [](void* c, const uint8_t* r, int bytes) {
                if (bytes == 2 && r[0] == kDirLoginRespuesta)
                    *static_cast<int*>(c) = r[1];
            },
            &respuesta);
        CDirectorioLocal::SEnlace e;
        e.m_nDireccion = desde;
        e.m_aEntrada.assign(102, 0);
        e.m_aEntrada[0] = kDirLogin;
        std::memcpy(&e.m_aEntrada[1], cuenta, std::strlen(cuenta));
        std::memcpy(&e.m_aEntrada[41], clave, std::strlen(clave));
        m_pDirectorio->ConsumirPeticiones(e);
        m_pDirectorio->PonerEscuchaRespuestas(nullptr, nullptr);
        return respuesta;
    };
    size_t antes = m_pDirectorio->NumHashes();
    EXPECT_EQ(login("ana", "mala"), 0);
    EXPECT_EQ(m_pDirectorio->NumHashes(), antes + 1);
    antes = m_pDirectorio->NumHashes();
    EXPECT_EQ(login("nadie", "mala"), 0);
    EXPECT_EQ(m_pDirectorio->NumHashes(), antes + 1) << "checked against a hash as a real account is";
    for (int i = 1; i < CDirectorioLocal::kFallosLibres; ++i)
        EXPECT_EQ(login("nadie", "mala"), 0);
    EXPECT_EQ(login("nadie", "mala"), -1) << "held back as a real account's failures are";

    // The stand-in hash has the settings of the stored ones (all but the salt and the hash).
    CCuentasDirectorio cuentas((m_Carpeta / "cuentas.txt").string(), true);
    ASSERT_TRUE(cuentas.Cargar());
    std::ifstream f(m_Carpeta / "cuentas.txt");
    std::string linea;
    ASSERT_TRUE(std::getline(f, linea));
    const std::string guardado = linea.substr(linea.find(':') + 1);
    const auto ajustes = [](const std::string& h) { return h.substr(0, h.find("$", h.find("p=")) + 1); };
    ASSERT_FALSE(cuentas.HashFicticio().empty());
    EXPECT_EQ(ajustes(cuentas.HashFicticio()), ajustes(guardado));
    EXPECT_NE(ajustes(guardado).find("$m="), std::string::npos);
    EXPECT_FALSE(cuentas.Comprobar("nadie", ""));
    EXPECT_FALSE(cuentas.Comprobar("nadie", "mala"));
    EXPECT_EQ(cuentas.NumHashes(), 2u);
}

// One account cannot hold every link the directory takes: a login beyond its share closes that
// account's own oldest logged-in link, nobody else's. Many people behind one address (a school, a
// café) each log in with an account of their own, and all of them stay while there is room.
TEST_F(DirectorioLocal, UnaCuentaNoAcaparaLosEnlacesYUnaDireccionCompartidaLosTieneTodos)
{
    CRelojPrueba reloj;
    m_pDirectorio->PonerReloj(reloj.Reloj());
    // Forty people behind one address, four links each at most: ten accounts, registered a few a
    // minute as the directory allows.
    constexpr size_t kCompartidos = 40;
    const size_t cuentas = kCompartidos / CDirectorioLocal::kMaxEnlacesCuenta + 1;
    for (size_t i = 0; i < cuentas; ++i) {
        if (i > 0 && i % CDirectorioLocal::kMaxRegistrosPorDireccion == 0)
            reloj.m_nAhora += CDirectorioLocal::kVentanaRegistros;
        CClienteServidorIPs alta;
        Abrir(alta, 2);
        ASSERT_TRUE(alta.RegistrarUsuario(("c" + std::to_string(i)).c_str(), "N", "A", "1", "a@b.c", "clave", 1, 2, 1990));
        ASSERT_TRUE(Esperar([&] { return alta.RegistroRespondido() && alta.RegistroAceptado(); }, alta)) << i;
        alta.Cerrar();
    }
    CClienteServidorIPs otra;  // another address's user, logged in first
    std::strcpy(otra.m_szHostLocal, "127.0.0.2");
    Abrir(otra, 2);
    otra.Login(("c" + std::to_string(cuentas - 1)).c_str(), "clave");
    ASSERT_TRUE(Esperar([&] { return otra.LoginRespondido() && otra.LoginAceptado(); }, otra));
    auto vivos = [](const std::vector<std::unique_ptr<CClienteServidorIPs>>& v) {
        size_t n = 0;
        for (const auto& c : v)
            n += c->Vivo() && !c->Caido();
        return n;
    };
    auto entrar = [&](std::vector<std::unique_ptr<CClienteServidorIPs>>& v, const std::string& cuenta) {
        auto c = std::make_unique<CClienteServidorIPs>();
        std::strcpy(c->m_szHostLocal, "127.0.0.1");
        Abrir(*c, 2);
        c->Login(cuenta.c_str(), "clave");
        EXPECT_TRUE(Esperar([&] { return c->LoginRespondido() && c->LoginAceptado(); }, *c)) << cuenta;
        v.push_back(std::move(c));
        for (int i = 0; i < 20; ++i) {
            m_pDirectorio->Procesar();
            for (auto& x : v)
                x->Procesar();
        }
    };
    // One account on a link more than its share: its first link goes, the other address's stays.
    std::vector<std::unique_ptr<CClienteServidorIPs>> deC1;
    for (size_t i = 0; i <= CDirectorioLocal::kMaxEnlacesCuenta; ++i)
        entrar(deC1, "c1");
    EXPECT_TRUE(deC1.front()->Caido());
    EXPECT_EQ(vivos(deC1), CDirectorioLocal::kMaxEnlacesCuenta);
    for (auto& c : deC1)
        c->Cerrar();
    // Every account from one address, each within its share: all of them stay.
    std::vector<std::unique_ptr<CClienteServidorIPs>> desde;
    for (size_t i = 0; i < kCompartidos; ++i)
        entrar(desde, "c" + std::to_string(i / CDirectorioLocal::kMaxEnlacesCuenta));
    EXPECT_EQ(vivos(desde), kCompartidos) << "a shared address keeps its people's links";
    otra.Procesar();
    EXPECT_TRUE(otra.Vivo() && !otra.Caido()) << "the other address's link is left alone";
}

// At its edge, once the logged-in links are all held, a login takes a link from the address that
// holds the most: one host with many accounts gives up its own oldest for each newcomer and cannot
// take another's back; the newcomer's address keeps its links. (A directory with room for fewer
// logged-in links than the program's, to reach the edge with a few links.)
TEST_F(DirectorioLocal, ConTodosLosEnlacesConLoginOcupadosCedeLaDireccionQueMasTiene)
{
    static_assert(CDirectorioLocal::kMaxConLogin + CDirectorioLocal::kMaxSinLogin == CDirectorioLocal::kMaxEnlaces,
                  "the links not logged in keep their share");
    constexpr size_t kTope = 6;
    m_pDirectorio.reset();
    SAjustesDirectorio a;
    a.m_sCuentas = (m_Carpeta / "cuentas.txt").string();
    a.m_bHashRapido = true;
    a.m_nMaxConLogin = kTope;
    m_pDirectorio = std::make_unique<CDirectorioLocal>(a);
    CRelojPrueba reloj;
    m_pDirectorio->PonerReloj(reloj.Reloj());
    ASSERT_TRUE(m_pDirectorio->Iniciar());
    // Accounts c0 .. c3, registered from a third address.
    for (size_t i = 0; i < 4; ++i) {
        if (i > 0 && i % CDirectorioLocal::kMaxRegistrosPorDireccion == 0)
            reloj.m_nAhora += CDirectorioLocal::kVentanaRegistros;
        CClienteServidorIPs alta;
        std::strcpy(alta.m_szHostLocal, "127.0.0.3");
        Abrir(alta, 2);
        ASSERT_TRUE(alta.RegistrarUsuario(("c" + std::to_string(i)).c_str(), "N", "A", "1", "a@b.c", "clave", 1, 2, 1990));
        ASSERT_TRUE(Esperar([&] { return alta.RegistroRespondido() && alta.RegistroAceptado(); }, alta)) << i;
        alta.Cerrar();
    }
    struct SEnlaceUsuario {
        std::string direccion;
        std::unique_ptr<CClienteServidorIPs> c;
    };
    std::vector<SEnlaceUsuario> enlaces;
    const auto pasos = [&] {
        for (int i = 0; i < 20; ++i) {
            m_pDirectorio->Procesar();
            for (auto& x : enlaces)
                x.c->Procesar();
        }
    };
    // A login from `desde`, each link a moment older than the next; whether it was accepted.
    const auto entrar = [&](const char* desde, const char* cuenta) {
        reloj.m_nAhora += 10;
        auto c = std::make_unique<CClienteServidorIPs>();
        std::strcpy(c->m_szHostLocal, desde);
        Abrir(*c, 2);
        c->Login(cuenta, "clave");
        Esperar([&] { return c->LoginRespondido(); }, *c);
        const bool aceptado = c->LoginRespondido() && c->LoginAceptado();
        enlaces.push_back({desde, std::move(c)});
        pasos();
        return aceptado;
    };
    const auto vivos = [&](const char* desde) {
        size_t n = 0;
        for (const auto& x : enlaces)
            n += x.direccion == desde && x.c->Vivo() && !x.c->Caido();
        return n;
    };
    // One host takes every logged-in link while nobody else wants one.
    for (size_t i = 0; i < kTope; ++i)
        ASSERT_TRUE(entrar("127.0.0.1", i < 3 ? "c0" : "c1")) << i;
    EXPECT_EQ(vivos("127.0.0.1"), kTope);
    // Another address's login takes the host's oldest, and a second one another.
    ASSERT_TRUE(entrar("127.0.0.2", "c2"));
    EXPECT_FALSE(enlaces[0].c->Vivo() && !enlaces[0].c->Caido()) << "the host's oldest gave way";
    EXPECT_EQ(vivos("127.0.0.1"), kTope - 1);
    EXPECT_EQ(vivos("127.0.0.2"), 1u);
    ASSERT_TRUE(entrar("127.0.0.2", "c3"));
    EXPECT_EQ(vivos("127.0.0.1"), kTope - 2);
    EXPECT_EQ(vivos("127.0.0.2"), 2u);
    // The host's logins now take its own links, never the newcomer's.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(entrar("127.0.0.1", "c1"));
    EXPECT_EQ(vivos("127.0.0.1"), kTope - 2);
    EXPECT_EQ(vivos("127.0.0.2"), 2u);
    // The newcomer's next login still takes from the host, which holds more; with the shares
    // equal, a login of either takes from its own address.
    ASSERT_TRUE(entrar("127.0.0.2", "c3"));
    EXPECT_EQ(vivos("127.0.0.1"), kTope / 2);
    EXPECT_EQ(vivos("127.0.0.2"), kTope / 2);
    ASSERT_TRUE(entrar("127.0.0.2", "c3"));
    EXPECT_EQ(vivos("127.0.0.1"), kTope / 2);
    EXPECT_EQ(vivos("127.0.0.2"), kTope / 2);
    ASSERT_TRUE(entrar("127.0.0.1", "c0"));
    ASSERT_TRUE(entrar("127.0.0.2", "c2"));
    EXPECT_EQ(vivos("127.0.0.1"), kTope / 2);
    EXPECT_EQ(vivos("127.0.0.2"), kTope / 2);
}

// A peer that asks for the game list again and again and reads nothing gets no more answers once
// its unread ones pass the bound: two bytes of request cost the directory a whole list each.
TEST_F(DirectorioLocal, QuienPideSinLeerNoAcumulaRespuestasSinFin)
{
    CDirectorioLocal::SEnlace e;  // no socket: nothing it is sent leaves
    for (int i = 0; i < 2000; ++i)
        e.m_aEntrada.insert(e.m_aEntrada.end(), {kDirPedirLista, kDirPedirLista});
    for (int i = 0; i < 10; ++i)
        m_pDirectorio->ConsumirPeticiones(e);
    const size_t respuesta = 2 * 641;  // the seven games' list: two entries
    EXPECT_LE(static_cast<size_t>(e.m_Socket.Pendientes()), CDirectorioLocal::kMaxPorEnviarEnlace + respuesta);
    EXPECT_GT(static_cast<size_t>(e.m_Socket.Pendientes()), CDirectorioLocal::kMaxPorEnviarEnlace);
    EXPECT_FALSE(e.m_aEntrada.empty()) << "the rest waits";
    EXPECT_EQ(e.m_aEntrada.size() % 2, 0u);
}

TEST_F(DirectorioLocal, LosLoginsFallidosFrenanSoloEsaCuentaDesdeEsaDireccion)
{
    CRelojPrueba reloj;
    m_pDirectorio->PonerReloj(reloj.Reloj());
    CClienteServidorIPs alta;
    Abrir(alta, 2);
    for (const char* cuenta : {"ana", "bea"}) {
        ASSERT_TRUE(alta.RegistrarUsuario(cuenta, "N", "A", "1", "a@b.c", "buena", 1, 2, 1990));
        ASSERT_TRUE(Esperar([&] { return alta.RegistroRespondido() && alta.RegistroAceptado(); }, alta));
    }
    // Each client on a link of its own, from 127.0.0.1 or from 127.0.0.2.
    auto cliente = [&](const char* desde) {
        auto c = std::make_unique<CClienteServidorIPs>();
        std::strcpy(c->m_szHostLocal, desde);
        Abrir(*c, 2);
        return c;
    };
    // Polls without moving the clock: whether the login is answered, and accepted.
    auto intentar = [&](CClienteServidorIPs& c, const char* cuenta, const char* clave, bool& aceptado) {
        c.Login(cuenta, clave);
        const bool respondido = Esperar([&] { return c.LoginRespondido(); }, c);
        aceptado = c.LoginAceptado();
        return respondido;
    };
    // The clock moves on in steps of 100 ms, the directory polled once at each, until it sends the
    // answer of a login it holds back; then the client reads it. The time the clock moved.
    int respuestasLogin = 0;
    m_pDirectorio->PonerEscuchaRespuestas(
        [](void* n, const uint8_t* r, int bytes) {
            if (bytes > 0 && r[0] == kDirLoginRespuesta)
                ++*static_cast<int*>(n);
        },
        &respuestasLogin);
    auto esperarRespuesta = [&](CClienteServidorIPs& c) {
        const int antes = respuestasLogin;
        const uint32_t desde = reloj.m_nAhora;
        while (respuestasLogin == antes && reloj.m_nAhora - desde < 60000) {
            reloj.m_nAhora += 100;
            m_pDirectorio->Procesar();
        }
        Esperar([&] { return c.LoginRespondido(); }, c);
        return reloj.m_nAhora - desde;
    };
    auto atacante = cliente("127.0.0.1");
    bool aceptado = true;
    for (int i = 0; i < CDirectorioLocal::kFallosLibres; ++i) {
        ASSERT_TRUE(intentar(*atacante, "ana", "mala", aceptado)) << "failure " << i + 1 << " is answered at once";
        EXPECT_FALSE(aceptado);
    }
    // Two more wrong tries: each waits longer than the one before.
    uint32_t esperaAnterior = 0;
    for (int i = 0; i < 2; ++i) {
        atacante->Login("ana", "mala");
        EXPECT_FALSE(Esperar([&] { return atacante->LoginRespondido(); }, *atacante)) << "held back";
        const uint32_t espera = esperarRespuesta(*atacante);
        ASSERT_TRUE(atacante->LoginRespondido());
        EXPECT_GT(espera, esperaAnterior);
        EXPECT_LE(espera, CDirectorioLocal::kMaxEsperaFallo + 100);
        esperaAnterior = espera;
    }
    // Meanwhile, with five failures of "ana" from 127.0.0.1 counted: another account from the same
    // address, and the same account from another address, are answered at once and let in.
    const struct {
        const char* desde;
        const char* cuenta;
    } libres[] = {{"127.0.0.1", "bea"}, {"127.0.0.2", "ana"}};
    for (const auto& l : libres) {
        auto c = cliente(l.desde);
        EXPECT_TRUE(intentar(*c, l.cuenta, "buena", aceptado)) << l.cuenta << " from " << l.desde;
        EXPECT_TRUE(aceptado) << l.cuenta << " from " << l.desde;
    }
    // The right key from the slowed address still gets in once its wait is over.
    auto victima = cliente("127.0.0.1");
    victima->Login("ana", "buena");
    EXPECT_FALSE(Esperar([&] { return victima->LoginRespondido(); }, *victima)) << "held back";
    esperarRespuesta(*victima);
    EXPECT_TRUE(victima->LoginRespondido());
    EXPECT_TRUE(victima->LoginAceptado());
    EXPECT_NE(s_sRegistro.find("el siguiente espera"), std::string::npos);
}

TEST_F(DirectorioLocal, LosRegistrosSeLimitanPorDireccionSinRetrasarLosLogins)
{
    CRelojPrueba reloj;
    m_pDirectorio->PonerReloj(reloj.Reloj());
    CClienteServidorIPs u;
    ASSERT_NO_FATAL_FAILURE(AbrirConAna(u, "buena"));
    // A flood of registrations from one raw link: well-formed, each a new account.
    const auto crudo = ConectarTLS(m_pDirectorio->Puerto());
    std::vector<uint8_t> chorro;
    for (int i = 0; i < 50; ++i) {
        const std::vector<uint8_t> r = PeticionRegistro("bot" + std::to_string(i));
        chorro.insert(chorro.end(), r.begin(), r.end());
    }
    const size_t antes = m_pDirectorio->NumHashes();
    EnviarTodo(*crudo, chorro, [&] { m_pDirectorio->Procesar(); });
    for (int i = 0; i < 400; ++i) {
        m_pDirectorio->Procesar();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const size_t hashes = m_pDirectorio->NumHashes() - antes;
    EXPECT_GE(hashes, 1u);
    EXPECT_LE(hashes, CDirectorioLocal::kMaxRegistrosPorDireccion) << "the rest are refused unhashed";
    // A login from elsewhere meanwhile is answered in the first polls.
    CClienteServidorIPs otro;
    std::strcpy(otro.m_szHostLocal, "127.0.0.2");
    Abrir(otro, 2);
    otro.Login("ana", "buena");
    EXPECT_TRUE(Esperar([&] { return otro.LoginRespondido(); }, otro));
    EXPECT_TRUE(otro.LoginAceptado());
    // A minute later the address may register again.
    reloj.m_nAhora += CDirectorioLocal::kVentanaRegistros;
    ASSERT_TRUE(u.RegistrarUsuario("carla", "C", "P", "1", "a@b.c", "buena", 1, 2, 1990));
    ASSERT_TRUE(Esperar([&] { return u.RegistroRespondido(); }, u));
    EXPECT_TRUE(u.RegistroAceptado());
    crudo->Cerrar();
}

// A login as it crosses the wire, kept by a relay between the client and the directory, holds
// neither the account nor the password in clear, and the same bytes sent again on a new link (a
// replay of the capture) reach no account check: the link goes after the handshake fails.
TEST_F(DirectorioLocal, UnLoginCapturadoEnElCableYEnviadoOtraVezNoEntra)
{
    const char* kCuenta = "cuenta-capturada";
    const char* kClave = "clave-capturada";
    CClienteServidorIPs alta;
    Abrir(alta, 2);
    ASSERT_TRUE(alta.RegistrarUsuario(kCuenta, "N", "A", "1", "a@b.c", kClave, 1, 2, 1990));
    ASSERT_TRUE(Esperar([&] { return alta.RegistroRespondido() && alta.RegistroAceptado(); }, alta));

    CReleCaptura rele(m_pDirectorio->Puerto());
    ASSERT_TRUE(rele.Escucha());
    CClienteServidorIPs u;
    std::strcpy(u.m_szHostRemoto, "127.0.0.1");
    u.m_nPuertoRemoto = rele.Puerto();
    ASSERT_TRUE(u.Abrir(2));
    ASSERT_TRUE(Esperar([&] { return rele.Relevar(), u.Vivo(); }, u));
    const size_t antesDelLogin = m_pDirectorio->NumHashes();
    u.Login(kCuenta, kClave);
    ASSERT_TRUE(Esperar([&] { return rele.Relevar(), u.LoginRespondido(); }, u));
    ASSERT_TRUE(u.LoginAceptado()) << "through the relay";
    ASSERT_EQ(m_pDirectorio->NumHashes(), antesDelLogin + 1) << "each login that reaches the check is counted";
    ASSERT_TRUE(Esperar([&] { return rele.Relevar(), u.TieneBillete(); }, u));
    ASSERT_GT(rele.Capturado().size(), 102u);
    EXPECT_FALSE(rele.Contiene(kCuenta));
    EXPECT_FALSE(rele.Contiene(kClave));

    const size_t hashes = m_pDirectorio->NumHashes();
    const size_t enlaces = m_pDirectorio->NumEnlaces();
    const SOCKETW repeticion = ConectarCrudo(m_pDirectorio->Puerto());
    EnviarTodo(repeticion, rele.Capturado());
    for (int i = 0; i < 500; ++i) {
        m_pDirectorio->Procesar();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(m_pDirectorio->NumHashes(), hashes) << "the replayed login reached the account check";
    EXPECT_EQ(m_pDirectorio->NumEnlaces(), enlaces) << "the replaying link stays";
    SocketCerrarAbortivo(repeticion);
}

TEST_F(DirectorioLocal, LosEnlacesSinLoginSeTopanPorDireccionYDejanSitioAOtras)
{
    CRelojPrueba reloj;
    m_pDirectorio->PonerReloj(reloj.Reloj());
    // 100 idle links from 127.0.0.1.
    std::vector<SOCKETW> ociosos;
    for (int i = 0; i < 100; ++i) {
        ociosos.push_back(ConectarCrudo(m_pDirectorio->Puerto()));
        m_pDirectorio->Procesar();
    }
    for (int i = 0; i < 50; ++i)
        m_pDirectorio->Procesar();
    EXPECT_LE(m_pDirectorio->NumEnlaces(), CDirectorioLocal::kMaxSinLoginPorDireccion);
    // Said on the log, naming the address, in one line a second however many links came (the
    // clock stands still here).
    size_t lineas = 0;
    for (size_t p = s_sRegistro.find("que le tocan"); p != std::string::npos; p = s_sRegistro.find("que le tocan", p + 1))
        ++lineas;
    EXPECT_EQ(lineas, 1u) << s_sRegistro;
    EXPECT_NE(s_sRegistro.find("enlace 127.0.0.1:"), std::string::npos) << s_sRegistro;
    // A new client from that address and one from another are both served.
    for (const char* desde : {"127.0.0.1", "127.0.0.2"}) {
        CClienteServidorIPs c;
        std::strcpy(c.m_szHostLocal, desde);
        Abrir(c, 2);
        ASSERT_TRUE(c.PedirMejorServidor());
        EXPECT_TRUE(Esperar([&] { return c.GetMejorServidorEncontrado(); }, c)) << desde;
    }
    for (SOCKETW s : ociosos)
        SocketCerrarAbortivo(s);
}

// Logins sent on many links of one host get one password check a poll between them: another host's
// login is answered as soon as it arrives, the host's own newest link takes its turn ahead of its
// older links' later logins, and every login is checked in the end.
TEST_F(DirectorioLocal, QuienEnviaLoginsPorMuchosEnlacesTieneUnaComprobacionPorSondeo)
{
    CClienteServidorIPs ana, bea;
    std::strcpy(ana.m_szHostLocal, "127.0.0.1");
    std::strcpy(bea.m_szHostLocal, "127.0.0.2");
    for (auto [c, cuenta] : {std::pair{&ana, "ana"}, std::pair{&bea, "bea"}}) {
        ASSERT_NO_FATAL_FAILURE(Abrir(*c, 2));
        ASSERT_TRUE(c->RegistrarUsuario(cuenta, "N", "A", "1", "a@b.c", "clave", 1, 2, 1990));
        ASSERT_TRUE(Esperar([&] { return c->RegistroRespondido() && c->RegistroAceptado(); }, *c)) << cuenta;
    }
    const size_t inicial = m_pDirectorio->NumHashes();
    // Six links of 127.0.0.1 with four logins of made-up accounts each (a stand-in hash each).
    constexpr int kEnlaces = 6, kLogins = 4;
    std::vector<std::unique_ptr<CSocketTCP>> inundan;
    size_t hashes = 0, sondeos = 0, sondeoAna = 0, sondeoBea = 0;
    const auto sondear = [&] {
        const size_t antes = m_pDirectorio->NumHashes();
        m_pDirectorio->Procesar();
        ++sondeos;
        EXPECT_LE(m_pDirectorio->NumHashes() - antes, 2u) << "one check an address in a poll, poll " << sondeos;
        hashes = m_pDirectorio->NumHashes() - inicial;
    };
    for (int i = 0; i < kEnlaces; ++i) {
        inundan.push_back(ConectarTLS(m_pDirectorio->Puerto()));
        ASSERT_TRUE(CompletarTLS(*inundan.back(), sondear));
    }
    for (int i = 0; i < kEnlaces; ++i) {
        std::vector<uint8_t> logins;
        for (int j = 0; j < kLogins; ++j) {
            std::vector<uint8_t> l(102, 0);
            l[0] = kDirLogin;
            const std::string cuenta = "bot" + std::to_string(i * kLogins + j);
            std::memcpy(&l[1], cuenta.data(), cuenta.size());
            std::memcpy(&l[41], "mala", 4);
            logins.insert(logins.end(), l.begin(), l.end());
        }
        EnviarTodo(*inundan[static_cast<size_t>(i)], logins);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_LT(hashes, static_cast<size_t>(kEnlaces * kLogins) - kEnlaces) << "the flood is still being checked";
    ASSERT_TRUE(ana.Login("ana", "clave"));
    ASSERT_TRUE(bea.Login("bea", "clave"));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    sondeos = 0;
    for (int i = 0; i < 2000 && (hashes < kEnlaces * kLogins + 2u || !sondeoAna || !sondeoBea); ++i) {
        sondear();
        ana.Procesar();
        bea.Procesar();
        if (!sondeoAna && ana.LoginRespondido())
            sondeoAna = sondeos;
        if (!sondeoBea && bea.LoginRespondido())
            sondeoBea = sondeos;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_TRUE(ana.LoginAceptado());
    EXPECT_TRUE(bea.LoginAceptado());
    EXPECT_GE(sondeoBea, 1u);
    EXPECT_LE(sondeoBea, 3u) << "another host's login waits behind no flood";
    EXPECT_GE(sondeoAna, 1u);
    EXPECT_LE(sondeoAna, kEnlaces + 3u) << "the host's newest link is not kept behind its older links' logins";
    EXPECT_EQ(hashes, kEnlaces * kLogins + 2u) << "every login was checked";
    for (auto& s : inundan)
        s->Cerrar();
}

// An address's links not logged in are its share: one more link takes the place of one with nothing
// under way, never of a login waiting its turn (here the wait after wrong logins).
TEST_F(DirectorioLocal, UnEnlaceDeMasDeUnaDireccionNoEchaUnLoginQueEspera)
{
    CRelojPrueba reloj;
    m_pDirectorio->PonerReloj(reloj.Reloj());
    CClienteServidorIPs u;
    std::strcpy(u.m_szHostLocal, "127.0.0.1");
    ASSERT_NO_FATAL_FAILURE(AbrirConAna(u, "clave"));
    for (int i = 0; i < CDirectorioLocal::kFallosLibres; ++i) {
        ASSERT_TRUE(u.Login("ana", "mala"));
        ASSERT_TRUE(Esperar([&] { return u.LoginRespondido(); }, u)) << i;
        ASSERT_FALSE(u.LoginAceptado());
    }
    ASSERT_TRUE(u.Login("ana", "clave"));
    EXPECT_FALSE(Esperar([&] { return u.LoginRespondido(); }, u)) << "the login waits after wrong ones";
    // The address's share of links not logged in and one more, all idle.
    std::vector<std::unique_ptr<CSocketTCP>> ociosos;
    for (size_t i = 0; i < CDirectorioLocal::kMaxSinLoginPorDireccion; ++i) {
        ociosos.push_back(ConectarTLS(m_pDirectorio->Puerto()));
        ASSERT_TRUE(CompletarTLS(*ociosos.back(), [&] { m_pDirectorio->Procesar(); })) << i;
    }
    for (int i = 0; i < 20; ++i)
        m_pDirectorio->Procesar();
    EXPECT_LE(m_pDirectorio->NumEnlaces(), CDirectorioLocal::kMaxSinLoginPorDireccion);
    u.Procesar();
    ASSERT_TRUE(u.Vivo() && !u.Caido()) << "the waiting login's link was dropped for an idle one";
    reloj.m_nAhora += CDirectorioLocal::kEsperaFallo;
    EXPECT_TRUE(Esperar([&] { return u.LoginRespondido(); }, u));
    EXPECT_TRUE(u.LoginAceptado());
    for (auto& s : ociosos)
        s->Cerrar();
}

// What a peer sends out of turn, cut short or not in TLS at all is said on the directory's log in a
// line that names the peer by its address and port; the directory goes on serving the others.
TEST_F(DirectorioLocal, LoQueUnParEnviaMalSeAnotaConSuDireccionYPuerto)
{
    const auto peticion = [](uint8_t tipo, size_t n) {
        std::vector<uint8_t> b(n, 0);
        b[0] = tipo;
        return b;
    };
    const std::string http = "GET / HTTP/1.0\r\n\r\n";
    const struct {
        const char* caso;
        std::vector<uint8_t> envio;
        bool tls;
        const char* dice;
    } casos[] = {
        {"a type no request has", {200, 1, 2}, true, "peticion desconocida"},
        {"a ticket asked before login", peticion(kDirPedirBillete, 2), true, "billete sin login"},
        {"a password change before login", peticion(kDirCambioContrasena, 259), true, "contrasena sin login"},
        {"a ticket check from a user's link", peticion(kDirComprobarBillete, 41 + kBytesBillete), true,
         "no es de una partida"},
        {"an account asked about from a user's link", peticion(kDirTexto17, 130), true, "no es de una partida"},
        {"a notice about an account from a user's link", peticion(kDirTexto18, 130), true, "aviso de una cuenta"},
        {"a game's end from a user's link", peticion(kDirBaja, 2), true, "baja de una partida"},
        {"a listed game announced from its address with no key", [] {
             std::vector<uint8_t> r(41, 0);
             r[0] = kDirAnfitrion;
             std::memcpy(&r[1], "0123456789ABCDEF0123456789ABCDE0", 32);
             return r;
         }(), true, "sin certificado"},
        {"a login cut short", peticion(kDirLogin, 50), true, "a medias (50 bytes)"},
        {"a registration of unterminated fields", [] {
             std::vector<uint8_t> r(601, 0xFF);
             r[0] = kDirRegistro;
             return r;
         }(), true, "registro mal formado"},
        {"plain text, no TLS", std::vector<uint8_t>(http.begin(), http.end()), false, "saludo TLS"},
    };
    for (const auto& c : casos) {
        s_sRegistro.clear();
        std::unique_ptr<CSocketTCP> tls;
        SOCKETW crudo = kSocketInvalido;
        if (c.tls) {
            tls = ConectarTLS(m_pDirectorio->Puerto());
            ASSERT_TRUE(CompletarTLS(*tls, [&] { m_pDirectorio->Procesar(); })) << c.caso;
        } else {
            crudo = ConectarCrudo(m_pDirectorio->Puerto());
        }
        sockaddr_in local{};
        socklen_t largo = sizeof local;
        ASSERT_EQ(getsockname(c.tls ? tls->GetSocket() : crudo, reinterpret_cast<sockaddr*>(&local), &largo), 0);
        const std::string par = "enlace 127.0.0.1:" + std::to_string(ntohs(local.sin_port));
        if (c.tls)
            EnviarTodo(*tls, c.envio, [&] { m_pDirectorio->Procesar(); });
        else
            EnviarTodo(crudo, c.envio);
        for (int i = 0; i < 20; ++i) {
            m_pDirectorio->Procesar();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        if (c.tls)
            tls->Cerrar();
        else
            SocketCerrarAbortivo(crudo);
        for (int i = 0; i < 50 && s_sRegistro.find(c.dice) == std::string::npos; ++i) {
            m_pDirectorio->Procesar();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const size_t dice = s_sRegistro.find(c.dice), quien = s_sRegistro.find(par);
        EXPECT_NE(dice, std::string::npos) << c.caso << ": " << s_sRegistro;
        EXPECT_LT(quien, dice) << c.caso << ": the line names " << par << ": " << s_sRegistro;
    }
    CClienteServidorIPs otro;
    Abrir(otro, 2);
    ASSERT_TRUE(otro.PedirMejorServidor());
    EXPECT_TRUE(Esperar([&] { return otro.GetMejorServidorEncontrado(); }, otro)) << "the others are still served";
}

TEST_F(DirectorioLocal, UnaComprobacionPorEnlaceYSondeo)
{
    CClienteServidorIPs u;
    ASSERT_NO_FATAL_FAILURE(AbrirConAna(u, "clave-de-ana"));
    const size_t inicial = m_pDirectorio->NumHashes();
    const auto crudo = ConectarTLS(m_pDirectorio->Puerto());
    ASSERT_TRUE(CompletarTLS(*crudo, [&] { m_pDirectorio->Procesar(); }));
    std::vector<uint8_t> tres;
    for (int i = 0; i < 3; ++i) {
        std::vector<uint8_t> login(102, 0);
        login[0] = 8;
        std::memcpy(&login[1], "ana", 3);
        std::memcpy(&login[41], "clave", 5);
        tres.insert(tres.end(), login.begin(), login.end());
    }
    EnviarTodo(*crudo, tres);
    size_t respuestas = 0;
    for (int i = 0; i < 2000 && respuestas < 2; ++i) {
        const size_t antes = m_pDirectorio->NumHashes();
        m_pDirectorio->Procesar();
        EXPECT_LE(m_pDirectorio->NumHashes(), antes + 1) << "at most one hash in a poll";
        respuestas += m_pDirectorio->NumHashes() - antes;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    for (int i = 0; i < 3; ++i)
        m_pDirectorio->Procesar();
    EXPECT_EQ(m_pDirectorio->NumHashes(), inicial + 3);
    crudo->Cerrar();
}

TEST_F(DirectorioLocal, SinLoginSeCierraALos10sYConLoginALos120s)
{
    CRelojPrueba reloj;
    m_pDirectorio->PonerReloj(reloj.Reloj());
    CClienteServidorIPs u;
    ASSERT_NO_FATAL_FAILURE(AbrirConAna(u, "buena"));
    u.Login("ana", "buena");
    ASSERT_TRUE(Esperar([&] { return u.LoginRespondido() && u.LoginAceptado(); }, u));
    const auto mudo = ConectarTLS(m_pDirectorio->Puerto());
    for (int i = 0; i < 200 && m_pDirectorio->NumEnlaces() < 2; ++i) {
        m_pDirectorio->Procesar();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_EQ(m_pDirectorio->NumEnlaces(), 2u);
    // Half a request does not count.
    EnviarTodo(*mudo, {8, 'x', 'y'}, [&] { m_pDirectorio->Procesar(); });
    for (int i = 0; i < 20; ++i) {
        m_pDirectorio->Procesar();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    reloj.m_nAhora += CDirectorioLocal::kPlazoSinLogin - 1;
    m_pDirectorio->Procesar();
    EXPECT_EQ(m_pDirectorio->NumEnlaces(), 2u) << "9.999 s of silence";
    reloj.m_nAhora += 1;
    m_pDirectorio->Procesar();
    EXPECT_EQ(m_pDirectorio->NumEnlaces(), 1u) << "10 s: the link that never logged in goes";
    EXPECT_NE(s_sRegistro.find("sin peticiones"), std::string::npos);
    reloj.m_nAhora += CDirectorioLocal::kPlazoSilencio - CDirectorioLocal::kPlazoSinLogin - 1;
    m_pDirectorio->Procesar();
    EXPECT_EQ(m_pDirectorio->NumEnlaces(), 1u) << "the logged-in link stays until 120 s";
    reloj.m_nAhora += 1;
    m_pDirectorio->Procesar();
    EXPECT_EQ(m_pDirectorio->NumEnlaces(), 0u);
    mudo->Cerrar();
}

// A presence check carries a value drawn for its link: only its echo counts. An echo with no check
// to answer, of another value or given twice closes the link (taken as a request, it kept a peer that
// reads nothing linked for ever), and a listed game's server that leaves its check unanswered for
// two minutes goes, however much else it asks meanwhile, while one that answers stays.
TEST_F(DirectorioLocal, SoloElEcoDeSuComprobacionSostieneUnEnlace)
{
    CRelojPrueba reloj;
    m_pDirectorio->PonerReloj(reloj.Reloj());
    CClienteServidorIPs real;
    ASSERT_NO_FATAL_FAILURE(Abrir(real, 1));
    ASSERT_TRUE(real.AnunciarAnfitrion("0123456789ABCDEF0123456789ABCDE0"));
    ASSERT_TRUE(Esperar([&] { return real.EstadoAnfitrion() == EEstadoAnfitrion::kRespondido; }, real));
    ASSERT_EQ(real.RespuestaAnfitrion(), kAnfitrionAdmitidoDirectorio);
    const auto bombear = [&] {
        m_pDirectorio->Procesar();
        real.Procesar();
    };
    const auto vueltas = [&](int n) {
        for (int i = 0; i < n; ++i) {
            bombear();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    };
    const auto enlaces = [&](size_t n) {
        for (int i = 0; i < 500 && m_pDirectorio->NumEnlaces() != n; ++i)
            vueltas(1);
        return m_pDirectorio->NumEnlaces();
    };
    // A round of checks gives the time the next ones are due from.
    struct SVistas {
        CRelojPrueba* reloj;
        uint32_t ultima = 0;
        bool vista = false;
    } vistas{&reloj};
    m_pDirectorio->PonerEscuchaRespuestas(
        [](void* c, const uint8_t* r, int) {
            auto* v = static_cast<SVistas*>(c);
            if (r[0] == kDirPresencia) {
                v->ultima = v->reloj->m_nAhora;
                v->vista = true;
            }
        },
        &vistas);
    reloj.m_nAhora += CDirectorioLocal::kIntervaloPresencia;
    vueltas(100);
    ASSERT_TRUE(vistas.vista);
    const uint32_t base = vistas.ultima;

    // Raw links, not logged in (within their 10 s of the checks' time), and a second game's server
    // that announces itself with the servers' key and then reads nothing, asking all the while.
    reloj.m_nAhora = base + CDirectorioLocal::kIntervaloPresencia - 5000;
    const auto sinComprobacion = ConectarTLS(m_pDirectorio->Puerto());
    const auto otroValor = ConectarTLS(m_pDirectorio->Puerto());
    const auto dosVeces = ConectarTLS(m_pDirectorio->Puerto());
    auto sordo = std::make_unique<CSocketTCP>();
    sordo->SetSocket(ConectarCrudo(m_pDirectorio->Puerto()));
    sordo->EmpezarTLS(m_pIdentidad, "127.0.0.1:" + std::to_string(m_pDirectorio->Puerto()));
    ASSERT_EQ(enlaces(5), 5u);
    for (CSocketTCP* s : {sinComprobacion.get(), otroValor.get(), dosVeces.get(), sordo.get()})
        ASSERT_TRUE(CompletarTLS(*s, bombear));
    std::vector<uint8_t> anuncio(41, 0);
    anuncio[0] = kDirAnfitrion;
    std::memcpy(&anuncio[1], "0123456789ABCDEF0123456789ABCDE1", 32);
    EnviarTodo(*sordo, anuncio, bombear);
    ASSERT_EQ(RecibirCrudo(*sordo, 2, bombear), (std::vector<uint8_t>{kDirAnfitrionRespuesta, kAnfitrionAdmitidoDirectorio}));
    ASSERT_EQ(m_pDirectorio->NumAnfitriones(), 2u);
    std::vector<uint8_t> eco(133, 0);
    eco[0] = kDirPresencia;
    s_sRegistro.clear();
    EnviarTodo(*sinComprobacion, eco, bombear);
    EXPECT_EQ(enlaces(4), 4u) << "an echo with no check sent";
    EXPECT_NE(s_sRegistro.find("eco de presencia sin comprobacion"), std::string::npos) << s_sRegistro;

    reloj.m_nAhora = base + CDirectorioLocal::kIntervaloPresencia;
    bombear();
    const std::vector<uint8_t> a = RecibirCrudo(*otroValor, 133, bombear);
    const std::vector<uint8_t> b = RecibirCrudo(*dosVeces, 133, bombear);
    ASSERT_EQ(a.size(), 133u);
    ASSERT_EQ(b.size(), 133u);
    EXPECT_EQ(a[0], kDirPresencia);
    EXPECT_NE(std::vector<uint8_t>(a.begin() + 1, a.begin() + 5), std::vector<uint8_t>(b.begin() + 1, b.begin() + 5))
        << "each link its own value";
    std::vector<uint8_t> mal = a;
    mal[1] ^= 1;
    s_sRegistro.clear();
    EnviarTodo(*otroValor, mal, bombear);
    EXPECT_EQ(enlaces(3), 3u) << "an echo of another value";
    EXPECT_NE(s_sRegistro.find("que no es el de su comprobacion"), std::string::npos) << s_sRegistro;
    EnviarTodo(*dosVeces, b, bombear);
    vueltas(50);
    EXPECT_EQ(m_pDirectorio->NumEnlaces(), 3u) << "its own echo";
    EnviarTodo(*dosVeces, b, bombear);
    EXPECT_EQ(enlaces(2), 2u) << "the same echo again";

    // The server that reads nothing asks every 50 s, so that only its check can end its link.
    s_sRegistro.clear();
    std::vector<uint8_t> consulta(130, 0);
    consulta[0] = kDirTexto17;
    consulta[1] = 'x';
    const uint32_t enviada = reloj.m_nAhora;
    for (uint32_t t = 50000; t < CDirectorioLocal::kPlazoEcoPresencia; t += 50000) {
        reloj.m_nAhora = enviada + t;
        EnviarTodo(*sordo, consulta, bombear);
        vueltas(50);
    }
    reloj.m_nAhora = enviada + CDirectorioLocal::kPlazoEcoPresencia - 1;
    vueltas(50);
    EXPECT_EQ(m_pDirectorio->NumAnfitriones(), 2u) << "within its term";
    reloj.m_nAhora += 1;
    EXPECT_EQ(enlaces(1), 1u);
    EXPECT_NE(s_sRegistro.find("no respondio a la comprobacion de presencia"), std::string::npos) << s_sRegistro;
    EXPECT_EQ(s_sRegistro.find("sin peticiones"), std::string::npos) << "closed for its check, not its silence";
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        reloj.m_nAhora += CDirectorioLocal::kIntervaloPresencia;
        vueltas(100);
    }
    EXPECT_EQ(m_pDirectorio->NumAnfitriones(), 1u) << "a server answering its checks stays";
    EXPECT_TRUE(real.Vivo());
}

TEST_F(DirectorioLocal, ElFicheroDeCuentasEsDelDuenoYLosDatosPersonalesSeMiden)
{
    CClienteServidorIPs u;
    Abrir(u, 2);
    const struct {
        const char* nombre;
        const char* apellidos;
        const char* dni;
        const char* email;
        uint16_t dia, mes, anio;
        bool vale;
    } casos[] = {
        {"Ana", "Prieto", "12345678Z", "a@b.c", 1, 2, 1990, true},
        {"Nombre de veintiseis letra", "P", "1", "a@b.c", 1, 2, 1990, false},
        {"Ana", "Apellidos de mas de cuarenta letras, cuarenta", "1", "a@b.c", 1, 2, 1990, false},
        {"Ana", "P", "1234567890", "a@b.c", 1, 2, 1990, false},
        {"Ana", "P", "1", "a@b.c", 0, 2, 1990, false},
        {"Ana", "P", "1", "a@b.c", 1, 13, 1990, false},
        {"Ana", "P", "1", "a@b.c", 1, 2, 1899, false},
    };
    int k = 0;
    for (const auto& c : casos) {
        const std::string cuenta = "cuenta" + std::to_string(k++);
        ASSERT_TRUE(u.RegistrarUsuario(cuenta.c_str(), c.nombre, c.apellidos, c.dni, c.email, "clave", c.dia, c.mes,
                                       c.anio));
        ASSERT_TRUE(Esperar([&] { return u.RegistroRespondido(); }, u));
        EXPECT_EQ(u.RegistroAceptado(), c.vale) << cuenta;
    }
    struct stat st {};
    ASSERT_EQ(::stat((m_Carpeta / "cuentas.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::ifstream f(m_Carpeta / "cuentas.txt");
    std::stringstream ss;
    ss << f.rdbuf();
    EXPECT_EQ(ss.str().find("Prieto"), std::string::npos) << "personal data are not kept";
    EXPECT_EQ(ss.str().find("12345678Z"), std::string::npos);
}

// The directory's settings: a listed game needs a host and a port of digits from 1 to 65535, so that
// every game it lists can be reached; a good file reads whole.
TEST(AjustesDirectorio, UnaPartidaSinHostOPuertoSeRechaza)
{
    const std::filesystem::path ruta =
        std::filesystem::temp_directory_path() / ("klb_ajustes_directorio_" + std::to_string(::getpid()) + ".ini");
    const struct {
        const char* texto;
        bool leido;
    } kCasos[] = {
        {"puerto=1234\ncuentas=c.dat\npartida=127.0.0.1,24862,GUID,Liga local\n", true},
        {"partida=,24862,GUID,Liga\n", false},
        {"partida=127.0.0.1,0,GUID,Liga\n", false},
        {"partida=127.0.0.1,,GUID,Liga\n", false},
        {"partida=127.0.0.1,80x,GUID,Liga\n", false},
        {"partida=127.0.0.1,-1,GUID,Liga\n", false},
        {"partida=127.0.0.1,65536,GUID,Liga\n", false},
        {"partida=127.0.0.1,65535,GUID,Liga\n", true},
        // Addresses no client connects to (see DireccionPartidaValida).
        {"partida=0.0.0.0,24862,GUID,Liga\n", false},
        {"partida=0x7f.1,24862,GUID,Liga\n", false},
        {"partida=127.0.0.1 x,24862,GUID,Liga\n", false},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.texto);
        std::ofstream(ruta, std::ios::binary) << c.texto;
        SAjustesDirectorio a;
        EXPECT_EQ(LeerAjustesDirectorio(ruta.c_str(), a), c.leido);
        if (c.leido) {
            ASSERT_EQ(a.m_aPartidas.size(), 1u);
            EXPECT_EQ(a.m_aPartidas[0].m_sHost, "127.0.0.1");
            EXPECT_NE(a.m_aPartidas[0].m_nPuerto, 0);
        }
    }
    std::filesystem::remove(ruta);
}

// A game's server the operator names by its certificate: the game's GUID, then the certificate's
// SHA-256 in 64 hexadecimal digits, both kept in one form whatever case they were written in.
TEST(AjustesDirectorio, UnServidorConocidoSeDaPorElGuidDeSuPartidaYSuCertificado)
{
    const std::filesystem::path ruta =
        std::filesystem::temp_directory_path() / ("klb_ajustes_anfitrion_" + std::to_string(::getpid()) + ".ini");
    const std::string h64(64, 'A');
    const struct {
        std::string texto;
        bool leido;
    } kCasos[] = {
        {"anfitrion=0123456789ABCDEF-0123456789ABCDEF," + h64 + "\n", true},
        {"anfitrion=0123456789ABCDEF0123456789ABCDEF\n", false},                   // no certificate
        {"anfitrion=0123456789ABCDEF0123456789ABCD," + h64 + "\n", false},         // a GUID short
        {"anfitrion=0123456789ABCDEF0123456789ABCDEF," + h64.substr(1) + "\n", false},
        {"anfitrion=0123456789ABCDEF0123456789ABCDEF," + h64 + "0\n", false},
        {"anfitrion=0123456789ABCDEF0123456789ABCDEF," + std::string(63, 'a') + "g\n", false},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.texto);
        std::ofstream(ruta, std::ios::binary) << c.texto;
        SAjustesDirectorio a;
        ASSERT_EQ(LeerAjustesDirectorio(ruta.c_str(), a), c.leido);
        if (c.leido) {
            ASSERT_EQ(a.m_aAnfitriones.size(), 1u);
            EXPECT_EQ(a.m_aAnfitriones[0].first, "0123456789abcdef0123456789abcdef");
            EXPECT_EQ(a.m_aAnfitriones[0].second, std::string(64, 'a'));
        }
    }
    std::filesystem::remove(ruta);
}

}  // namespace
