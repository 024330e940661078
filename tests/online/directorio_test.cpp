// The game-server directory client against a directory written by hand, and against the stand-in directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
    SOCKETW m_hEnlace = kSocketInvalido;
    uint16_t m_nPuerto = 0;
    CClienteServidorIPs m_Cliente;

    void SetUp() override
    {
        m_nPuerto = PuertoLibreTCP();
        m_hEscucha = SocketCrearTCP();
        SocketReutilizarDireccion(m_hEscucha);
        ASSERT_TRUE(SocketEnlazar(m_hEscucha, Bucle127(), m_nPuerto));
        ASSERT_TRUE(SocketEscuchar(m_hEscucha));
        SocketNoBloqueante(m_hEscucha);
        m_Cliente.PonerReloj(m_Reloj.Reloj());
    }
    void TearDown() override
    {
        if (m_hEnlace != kSocketInvalido)
            SocketCerrarAbortivo(m_hEnlace);
        SocketCerrarAbortivo(m_hEscucha);
    }
    void Abrir(int rol)
    {
        std::strcpy(m_Cliente.m_szHostRemoto, "127.0.0.1");
        m_Cliente.m_nPuertoRemoto = m_nPuerto;
        ASSERT_TRUE(m_Cliente.Abrir(rol));
        uint32_t d;
        uint16_t p;
        for (int i = 0; i < 500 && m_hEnlace == kSocketInvalido; ++i) {
            m_hEnlace = SocketAceptar(m_hEscucha, d, p);
            if (m_hEnlace == kSocketInvalido)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_NE(m_hEnlace, kSocketInvalido);
        for (int i = 0; i < 500 && !m_Cliente.Vivo(); ++i)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    void Contestar(const std::vector<uint8_t>& m)
    {
        EnviarTodo(m_hEnlace, m);
        for (int i = 0; i < 10; ++i) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            m_Cliente.Procesar();
        }
    }
    std::vector<uint8_t> Peticion(size_t bytes)
    {
        for (int i = 0; i < 5; ++i)
            m_Cliente.Procesar();
        return RecibirCrudo(m_hEnlace, bytes);
    }
};

// A game-list entry: number, total and up to five games "g<k>" on port 7000 + k.
std::vector<uint8_t> Entrada(uint32_t numero, uint32_t total, int primera, int cuantas)
{
    std::vector<uint8_t> m(641, 0);
    m[0] = 12;
    Poner32(m, 1, numero);
    Poner32(m, 5, total);
    m[9] = static_cast<uint8_t>(cuantas);
    for (int i = 0; i < cuantas; ++i) {
        uint8_t* r = &m[11 + static_cast<size_t>(i) * 126];
        const int k = primera + i;
        std::snprintf(reinterpret_cast<char*>(r), 18, "10.0.0.%d", k);
        r[18] = static_cast<uint8_t>((7000 + k) & 0xFF);
        r[19] = static_cast<uint8_t>((7000 + k) >> 8);
        std::snprintf(reinterpret_cast<char*>(r + 20), 40, "%08X-0000-0000-0000-0000000000%02X", k, k);
        std::snprintf(reinterpret_cast<char*>(r + 60), 66, "g%d", k);
    }
    return m;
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
            Poner32(e, 5, 100000);  // a total beyond any list
        else
            e = {0x63};  // a type the protocol has not
        Contestar(e);
        EXPECT_FALSE(m_Cliente.Vivo()) << "caso " << caso;
        EXPECT_FALSE(m_Cliente.ListaCompleta());
        SocketCerrarAbortivo(m_hEnlace);
        m_hEnlace = kSocketInvalido;
    }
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

// The stand-in directory, in this process.
class DirectorioLocal : public ::testing::Test {
protected:
    std::filesystem::path m_Carpeta;
    std::unique_ptr<CDirectorioLocal> m_pDirectorio;
    static inline std::string s_sRegistro;

    void SetUp() override
    {
        m_Carpeta = std::filesystem::temp_directory_path() /
                    ("klb_directorio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                     std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(m_Carpeta);
        SAjustesDirectorio a;
        a.m_sCuentas = (m_Carpeta / "cuentas.txt").string();
        a.m_bHashRapido = true;
        for (int k = 0; k < 7; ++k)
            a.m_aPartidas.push_back({"127.0.0.1", static_cast<uint16_t>(9000 + k),
                                     "0123456789ABCDEF0123456789ABCDE" + std::to_string(k), "Partida " + std::to_string(k)});
        m_pDirectorio = std::make_unique<CDirectorioLocal>(a);
        ASSERT_TRUE(m_pDirectorio->Iniciar());
        s_sRegistro.clear();
        PonerRegistroRed([](const char* l) { s_sRegistro += l; });
    }
    void TearDown() override
    {
        PonerRegistroRed(nullptr);
        m_pDirectorio.reset();
        std::filesystem::remove_all(m_Carpeta);
    }
    void Abrir(CClienteServidorIPs& c, int rol)
    {
        std::strcpy(c.m_szHostRemoto, "127.0.0.1");
        c.m_nPuertoRemoto = m_pDirectorio->Puerto();
        ASSERT_TRUE(c.Abrir(rol));
        Esperar([&] { return c.Vivo(); }, c);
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
    ASSERT_TRUE(u.CambiarContrasena("nueva-clave"));
    ASSERT_TRUE(Esperar([&] { return u.ContrasenaRespondida(); }, u));
    EXPECT_FALSE(u.ContrasenaCambiada());

    u.Login("ana", "mala");
    ASSERT_TRUE(Esperar([&] { return u.LoginRespondido(); }, u));
    EXPECT_FALSE(u.LoginAceptado());
    u.Login("ana", "clave-de-ana");
    ASSERT_TRUE(Esperar([&] { return u.LoginRespondido(); }, u));
    EXPECT_TRUE(u.LoginAceptado());
    ASSERT_TRUE(u.CambiarContrasena("nueva-clave"));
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

    // A game server asks whether users are logged in here.
    CClienteServidorIPs servidor;
    Abrir(servidor, 1);
    ASSERT_TRUE(servidor.EnviarTexto17("ana"));
    ASSERT_TRUE(Esperar([&] { return servidor.Texto17Libre(); }, servidor));
    EXPECT_TRUE(servidor.Texto17Resultado());
    EXPECT_STREQ(servidor.GetTexto17(), "ana 127.0.0.1");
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

TEST_F(DirectorioLocal, MejorServidorYPeticionDesconocida)
{
    CClienteServidorIPs u;
    Abrir(u, 2);
    ASSERT_TRUE(u.PedirMejorServidor());
    ASSERT_TRUE(Esperar([&] { return u.GetMejorServidorEncontrado(); }, u));
    EXPECT_STREQ(u.GetMejorServidor(), "127.0.0.1");
    EXPECT_EQ(u.GetPuertoMejorServidor(), m_pDirectorio->Puerto());

    const SOCKETW crudo = ConectarCrudo(m_pDirectorio->Puerto());
    for (int i = 0; i < 20; ++i)
        m_pDirectorio->Procesar();
    EXPECT_EQ(m_pDirectorio->NumEnlaces(), 2u);
    EnviarTodo(crudo, {0x55, 1, 2});
    for (int i = 0; i < 20 && m_pDirectorio->NumEnlaces() == 2; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        m_pDirectorio->Procesar();
    }
    EXPECT_EQ(m_pDirectorio->NumEnlaces(), 1u);
    EXPECT_NE(s_sRegistro.find("desconocida"), std::string::npos);
    SocketCerrarAbortivo(crudo);
}

TEST_F(DirectorioLocal, LaConsultaDeUsuarioSoloValeParaUnHostListadoYUnLoginReciente)
{
    CRelojPrueba reloj;
    m_pDirectorio->PonerReloj(reloj.Reloj());
    CClienteServidorIPs u;
    Abrir(u, 2);
    ASSERT_TRUE(u.RegistrarUsuario("ana", "Ana", "Prieto", "1", "a@b.c", "clave-de-ana", 1, 2, 1990));
    ASSERT_TRUE(Esperar([&] { return u.RegistroRespondido(); }, u));
    u.Login("ana", "clave-de-ana");
    ASSERT_TRUE(Esperar([&] { return u.LoginRespondido() && u.LoginAceptado(); }, u));

    CClienteServidorIPs servidor;
    Abrir(servidor, 1);
    auto pregunta = [&](const char* cuenta) {
        EXPECT_TRUE(servidor.EnviarTexto17(cuenta));
        EXPECT_TRUE(Esperar([&] { return servidor.Texto17Libre(); }, servidor));
        return servidor.Texto17Resultado() ? std::string(servidor.GetTexto17()) : std::string("no");
    };
    EXPECT_EQ(pregunta("ana"), "ana 127.0.0.1");  // logged in now
    u.Cerrar();
    for (int i = 0; i < 50; ++i)
        m_pDirectorio->Procesar();
    reloj.m_nAhora += CDirectorioLocal::kVigenciaLogin - 60000;
    EXPECT_EQ(pregunta("ana"), "ana 127.0.0.1");  // closed nine minutes ago
    reloj.m_nAhora += 60000;
    EXPECT_EQ(pregunta("ana"), "no");  // ten minutes: forgotten
    EXPECT_EQ(pregunta("bea"), "no");  // never logged in

    // A directory whose games are on another host answers no to this one, even for a live login.
    SAjustesDirectorio a;
    a.m_sCuentas = (m_Carpeta / "cuentas.txt").string();
    a.m_bHashRapido = true;
    a.m_aPartidas.push_back({"127.0.0.2", 9000, "0123456789ABCDEF0123456789ABCDEF", "Lejos"});
    CDirectorioLocal otro(a);
    ASSERT_TRUE(otro.Iniciar());
    CClienteServidorIPs v, ajeno;
    auto abrir = [&](CClienteServidorIPs& c, int rol) {
        std::strcpy(c.m_szHostRemoto, "127.0.0.1");
        c.m_nPuertoRemoto = otro.Puerto();
        ASSERT_TRUE(c.Abrir(rol));
    };
    auto esperar = [&](auto hecho) {
        for (int i = 0; i < 2000 && !hecho(); ++i) {
            otro.Procesar();
            v.Procesar();
            ajeno.Procesar();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return hecho();
    };
    abrir(v, 2);
    abrir(ajeno, 1);
    v.Login("ana", "clave-de-ana");
    ASSERT_TRUE(esperar([&] { return v.LoginRespondido() && v.LoginAceptado(); }));
    ASSERT_TRUE(ajeno.EnviarTexto17("ana"));
    ASSERT_TRUE(esperar([&] { return ajeno.Texto17Libre(); }));
    EXPECT_FALSE(ajeno.Texto17Resultado());
}


TEST_F(DirectorioLocal, ElSextoLoginFallidoEnUnMinutoSeRechazaSinHash)
{
    CRelojPrueba reloj;
    m_pDirectorio->PonerReloj(reloj.Reloj());
    CClienteServidorIPs u;
    Abrir(u, 2);
    ASSERT_TRUE(u.RegistrarUsuario("ana", "Ana", "Prieto", "1", "a@b.c", "clave-de-ana", 1, 2, 1990));
    ASSERT_TRUE(Esperar([&] { return u.RegistroRespondido() && u.RegistroAceptado(); }, u));
    auto login = [&](const char* cuenta, const char* clave) {
        u.Login(cuenta, clave);
        EXPECT_TRUE(Esperar([&] { return u.LoginRespondido(); }, u));
        return u.LoginAceptado();
    };
    for (int i = 0; i < 5; ++i) {
        const size_t antes = m_pDirectorio->NumHashes();
        EXPECT_FALSE(login("ana", "mala"));
        EXPECT_EQ(m_pDirectorio->NumHashes(), antes + 1) << "failure " << i + 1 << " is checked";
        reloj.m_nAhora += 1000;
    }
    const size_t antes = m_pDirectorio->NumHashes();
    EXPECT_FALSE(login("ana", "clave-de-ana")) << "the sixth try within a minute is refused, right or not";
    EXPECT_FALSE(login("bea", "otra")) << "and so is any account from the same address";
    EXPECT_EQ(m_pDirectorio->NumHashes(), antes);
    EXPECT_NE(s_sRegistro.find("demasiados"), std::string::npos);
    // A minute after the first failure one slot is free again.
    reloj.m_nAhora += CDirectorioLocal::kVentanaFallos - 5000;
    EXPECT_TRUE(login("ana", "clave-de-ana"));
    EXPECT_EQ(m_pDirectorio->NumHashes(), antes + 1);
}

TEST_F(DirectorioLocal, UnaComprobacionPorEnlaceYSondeo)
{
    CClienteServidorIPs u;
    Abrir(u, 2);
    ASSERT_TRUE(u.RegistrarUsuario("ana", "Ana", "Prieto", "1", "a@b.c", "clave-de-ana", 1, 2, 1990));
    ASSERT_TRUE(Esperar([&] { return u.RegistroRespondido() && u.RegistroAceptado(); }, u));
    const size_t inicial = m_pDirectorio->NumHashes();
    const SOCKETW crudo = ConectarCrudo(m_pDirectorio->Puerto());
    std::vector<uint8_t> tres;
    for (int i = 0; i < 3; ++i) {
        std::vector<uint8_t> login(102, 0);
        login[0] = 8;
        std::memcpy(&login[1], "ana", 3);
        std::memcpy(&login[41], "clave", 5);
        tres.insert(tres.end(), login.begin(), login.end());
    }
    EnviarTodo(crudo, tres);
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
    SocketCerrarAbortivo(crudo);
}

TEST_F(DirectorioLocal, UnEnlaceMudoSeCierraALos120s)
{
    CRelojPrueba reloj;
    m_pDirectorio->PonerReloj(reloj.Reloj());
    const SOCKETW mudo = ConectarCrudo(m_pDirectorio->Puerto());
    const SOCKETW eco = ConectarCrudo(m_pDirectorio->Puerto());
    for (int i = 0; i < 200 && m_pDirectorio->NumEnlaces() < 2; ++i) {
        m_pDirectorio->Procesar();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_EQ(m_pDirectorio->NumEnlaces(), 2u);
    // Half a request does not count.
    EnviarTodo(mudo, {8, 'x', 'y'});
    reloj.m_nAhora += 100000;
    std::vector<uint8_t> presencia(133, 0);
    presencia[0] = 10;
    EnviarTodo(eco, presencia);
    for (int i = 0; i < 20; ++i) {
        m_pDirectorio->Procesar();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    reloj.m_nAhora += CDirectorioLocal::kPlazoSilencio - 100000 - 1;
    m_pDirectorio->Procesar();
    EXPECT_EQ(m_pDirectorio->NumEnlaces(), 2u) << "119.999 s of silence";
    reloj.m_nAhora += 1;
    m_pDirectorio->Procesar();
    EXPECT_EQ(m_pDirectorio->NumEnlaces(), 1u) << "120 s: the silent link goes, the echoing one stays";
    EXPECT_NE(s_sRegistro.find("sin peticiones"), std::string::npos);
    reloj.m_nAhora += 100000;
    m_pDirectorio->Procesar();
    EXPECT_EQ(m_pDirectorio->NumEnlaces(), 0u);
    SocketCerrarAbortivo(mudo);
    SocketCerrarAbortivo(eco);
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

}  // namespace
