// The stand-in directory as a process of its own ("directorio <settings>", as local play starts it),
// with its real password hashing, against clients in this process over loopback: a captured login
// sent again gets nowhere; idle links, a flood of registrations and wrong logins from one address
// leave everyone else answered within a second (or a few password hashes, where this machine is so
// loaded that those take longer). Each bound is a deadline the answer must beat (the attacks it
// guards against held other clients for many seconds, or for as long as they went on), not a
// measure of speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "online/red/clavelogin.h"
#include "online/red/directorio.h"
#include "proceso_comun.h"
#include "../red_ayuda.h"

namespace {

using namespace pruebared;
namespace fs = std::filesystem;

const char* g_pszDirectorio = nullptr;  // the directory program, from the command line

// The bound every client other than the attacker's is held to: a second, or the time of
// kHashesEnPlazo password hashes on this machine now, whichever is longer. An answer may wait for the
// directory's hash of one registration and its own; on a machine several times oversubscribed two
// hashes alone pass the second, while the attacks held clients for tens of hashes.
constexpr auto kPlazoMinimo = std::chrono::milliseconds(1000);
constexpr int kHashesEnPlazo = 6;

std::chrono::milliseconds PlazoRespuesta()
{
    char clave[kLongClaveLogin + 1];
    const auto inicio = std::chrono::steady_clock::now();
    EXPECT_TRUE(ClaveLogin("medida", "buena", clave));
    const auto hash = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio);
    return std::max(kPlazoMinimo, kHashesEnPlazo * hash);
}

class DirectorioProceso : public ::testing::Test {
protected:
    fs::path m_Raiz;
    pid_t m_nPid = 0;
    uint16_t m_nPuerto = 0;

    void SetUp() override
    {
        ASSERT_NE(g_pszDirectorio, nullptr) << "usage: test_directorio_proceso <directorio>";
        char plantilla[] = "/tmp/klb_directorio_proceso_XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        m_Raiz = plantilla;
        std::ofstream(m_Raiz / "directorio.ini") << "puerto=0\ncuentas=" << (m_Raiz / "cuentas.txt").string() << "\n";
        m_nPid = proceso::Lanzar({g_pszDirectorio, (m_Raiz / "directorio.ini").string()}, m_Raiz / "salida",
                                 m_Raiz / "errores");
        ASSERT_NE(m_nPid, 0) << "the directory could not be started";
        const std::string clave = "puerto ";
        std::string salida;
        ASSERT_TRUE(proceso::Esperar([&] {
            salida = proceso::Texto(m_Raiz / "salida");
            return salida.find(" (TLS") != std::string::npos;
        }, 30000)) << "the directory never said it listens: " << proceso::Texto(m_Raiz / "errores");
        m_nPuerto = static_cast<uint16_t>(std::stoul(salida.substr(salida.find(clave) + clave.size())));
        ASSERT_NE(m_nPuerto, 0);
    }

    void TearDown() override
    {
        if (m_nPid > 0) {
            // Still there after what it was sent, and it stops when told to.
            EXPECT_EQ(waitpid(m_nPid, nullptr, WNOHANG), 0) << "the directory died: " << proceso::Texto(m_Raiz / "errores");
            kill(m_nPid, SIGTERM);
            const int fin = proceso::EsperarFin(m_nPid, 10000);
            if (fin == -1) {
                kill(m_nPid, SIGKILL);
                waitpid(m_nPid, nullptr, 0);
            }
            EXPECT_EQ(fin, 0);
        }
        std::error_code e;
        fs::remove_all(m_Raiz, e);
    }

    // A client from `desde` with its link up (the handshake done); null when it never came up.
    std::unique_ptr<CClienteServidorIPs> Cliente(const char* desde)
    {
        auto c = std::make_unique<CClienteServidorIPs>();
        std::strcpy(c->m_szHostLocal, desde);
        std::strcpy(c->m_szHostRemoto, "127.0.0.1");
        c->m_nPuertoRemoto = m_nPuerto;
        if (!c->Abrir(2) || !Hasta([&] { return c->Listo(); }, *c, std::chrono::seconds(20)))
            return nullptr;
        return c;
    }

    // Pumps the client until `hecho` holds or `plazo` passes; whether it held.
    template <class F>
    static bool Hasta(F hecho, CClienteServidorIPs& c, std::chrono::milliseconds plazo)
    {
        const auto fin = std::chrono::steady_clock::now() + plazo;
        for (;;) {
            c.Procesar();
            if (hecho())
                return true;
            if (std::chrono::steady_clock::now() >= fin)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    void Registrar(const char* desde, const char* cuenta)
    {
        auto c = Cliente(desde);
        ASSERT_TRUE(c);
        ASSERT_TRUE(c->RegistrarUsuario(cuenta, "N", "A", "1", "a@b.c", "buena", 1, 2, 1990));
        ASSERT_TRUE(Hasta([&] { return c->RegistroRespondido(); }, *c, std::chrono::seconds(20)));
        ASSERT_TRUE(c->RegistroAceptado()) << cuenta;
    }

    // A login of `cuenta` with `clave` on the link, answered within the bound and with `aceptado`.
    static void LoginEnPlazo(CClienteServidorIPs& c, const char* cuenta, const char* clave, bool aceptado,
                             const std::string& caso)
    {
        const auto plazo = PlazoRespuesta();
        ASSERT_TRUE(c.Login(cuenta, clave)) << caso;
        EXPECT_TRUE(Hasta([&] { return c.LoginRespondido(); }, c, plazo))
            << caso << ": not answered within " << plazo.count() << " ms";
        // Its answer, however late, for the rest of the test.
        ASSERT_TRUE(Hasta([&] { return c.LoginRespondido(); }, c, std::chrono::seconds(20))) << caso;
        EXPECT_EQ(c.LoginAceptado(), aceptado) << caso;
    }

    std::vector<std::string> Cuentas() const
    {
        std::vector<std::string> r;
        std::ifstream f(m_Raiz / "cuentas.txt");
        for (std::string l; std::getline(f, l);)
            r.push_back(l.substr(0, l.find(':')));
        return r;
    }
};

// 100 idle links from 127.0.0.1, those the directory closes opened again: a new client from that
// address and one from another are each served within the bound, connection and handshake included;
// the directory keeps no more of the address's idle links than its cap.
TEST_F(DirectorioProceso, CienEnlacesOciososDejanServidoAUnClienteNuevo)
{
    std::vector<SOCKETW> ociosos;
    for (int i = 0; i < 100; ++i)
        ociosos.push_back(ConectarCrudo(m_nPuerto));
    // Closed by the directory: the end of the stream, or the reset of an abortive close.
    auto cerrado = [](SOCKETW s) {
        uint8_t b[64];
        const int n = SocketRecibir(s, b, sizeof b);
        return n == 0 || (n < 0 && !SocketNadaEsperando());
    };
    auto abiertos = [&] {
        size_t n = 0;
        for (SOCKETW s : ociosos)
            n += !cerrado(s);
        return n;
    };
    EXPECT_TRUE(proceso::Esperar([&] { return abiertos() <= CDirectorioLocal::kMaxSinLoginPorDireccion; }, 10000))
        << abiertos() << " of the idle links still open";
    // The closed ones renewed, as an attacker would.
    for (SOCKETW& s : ociosos)
        if (cerrado(s)) {
            SocketCerrarAbortivo(s);
            s = ConectarCrudo(m_nPuerto);
        }
    for (const char* desde : {"127.0.0.1", "127.0.0.2"}) {
        const auto plazo = PlazoRespuesta();
        const auto inicio = std::chrono::steady_clock::now();
        auto c = Cliente(desde);
        ASSERT_TRUE(c) << desde;
        ASSERT_TRUE(c->PedirMejorServidor());
        const auto resto = plazo - std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::steady_clock::now() - inicio);
        EXPECT_TRUE(Hasta([&] { return c->GetMejorServidorEncontrado(); }, *c, resto))
            << desde << ": not served within " << plazo.count() << " ms of connecting";
    }
    for (SOCKETW s : ociosos)
        SocketCerrarAbortivo(s);
}

// A login as it crosses the wire to the directory process, kept by a relay between the client and
// the directory, holds neither the account nor the password in clear; the same bytes sent again on a
// new link (a replay of the capture) get no login: the directory closes that link as its handshake
// fails, at once rather than at the 10 s a link without a whole request is given.
TEST_F(DirectorioProceso, UnLoginCapturadoYEnviadoOtraVezNoEntra)
{
    const char* kCuenta = "cuenta-capturada";
    const char* kClave = "clave-capturada";
    {
        auto alta = Cliente("127.0.0.2");
        ASSERT_TRUE(alta);
        ASSERT_TRUE(alta->RegistrarUsuario(kCuenta, "N", "A", "1", "a@b.c", kClave, 1, 2, 1990));
        ASSERT_TRUE(Hasta([&] { return alta->RegistroRespondido(); }, *alta, std::chrono::seconds(20)));
        ASSERT_TRUE(alta->RegistroAceptado());
    }
    CReleCaptura rele(m_nPuerto);
    ASSERT_TRUE(rele.Escucha());
    CClienteServidorIPs u;
    std::strcpy(u.m_szHostRemoto, "127.0.0.1");
    u.m_nPuertoRemoto = rele.Puerto();
    ASSERT_TRUE(u.Abrir(2));
    ASSERT_TRUE(Hasta([&] { return rele.Relevar(), u.Listo(); }, u, std::chrono::seconds(20)));
    ASSERT_TRUE(u.Login(kCuenta, kClave));
    ASSERT_TRUE(Hasta([&] { return rele.Relevar(), u.LoginRespondido(); }, u, std::chrono::seconds(20)));
    ASSERT_TRUE(u.LoginAceptado()) << "through the relay";
    ASSERT_TRUE(Hasta([&] { return rele.Relevar(), u.TieneBillete(); }, u, std::chrono::seconds(20)));
    ASSERT_GT(rele.Capturado().size(), 102u);
    EXPECT_FALSE(rele.Contiene(kCuenta));
    EXPECT_FALSE(rele.Contiene(kClave));

    // Beside it, a link that sends nothing: the directory keeps it meanwhile.
    const SOCKETW callado = ConectarCrudo(m_nPuerto);
    const SOCKETW repeticion = ConectarCrudo(m_nPuerto);
    EnviarTodo(repeticion, rele.Capturado());
    const auto inicio = std::chrono::steady_clock::now();
    bool cerrado = false;
    std::vector<uint8_t> recibido;
    while (!cerrado && std::chrono::steady_clock::now() - inicio < std::chrono::seconds(5)) {
        uint8_t b[4096];
        const int n = SocketRecibir(repeticion, b, sizeof b);
        if (n > 0)
            recibido.insert(recibido.end(), b, b + n);
        cerrado = n == 0 || (n < 0 && !SocketNadaEsperando());
        if (n <= 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(cerrado) << "the replaying link stayed " << recibido.size() << " bytes received";
    uint8_t b[16];
    EXPECT_EQ(SocketRecibir(callado, b, sizeof b), -1);
    EXPECT_TRUE(SocketNadaEsperando()) << "the silent link was closed too";
    SocketCerrarAbortivo(callado);
    SocketCerrarAbortivo(repeticion);
    u.Cerrar();
}

// 50 registrations within a second from 127.0.0.1, each a new account, on one link: logins from
// another address meanwhile are each answered within the bound, and the address makes no more
// accounts than its share (the rest are refused without hashing).
TEST_F(DirectorioProceso, CincuentaRegistrosPorSegundoDejanContestadosLosLogins)
{
    ASSERT_NO_FATAL_FAILURE(Registrar("127.0.0.2", "ana"));
    auto usuario = Cliente("127.0.0.2");
    ASSERT_TRUE(usuario);
    const auto chorro = ConectarTLS(m_nPuerto);
    ASSERT_TRUE(CompletarTLS(*chorro));
    // Five registrations every 100 ms, a login between each burst and the next.
    int logins = 0;
    for (int tanda = 0; tanda < 10; ++tanda) {
        std::vector<uint8_t> cinco;
        for (int i = 0; i < 5; ++i) {
            const std::vector<uint8_t> r = PeticionRegistro("bot" + std::to_string(tanda * 5 + i));
            cinco.insert(cinco.end(), r.begin(), r.end());
        }
        EnviarTodo(*chorro, cinco);
        const auto siguiente = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        if (tanda % 3 == 0) {
            ASSERT_NO_FATAL_FAILURE(LoginEnPlazo(*usuario, "ana", "buena", true, "login " + std::to_string(logins)));
            ++logins;
        }
        std::this_thread::sleep_until(siguiente);
    }
    ASSERT_NO_FATAL_FAILURE(LoginEnPlazo(*usuario, "ana", "buena", true, "the login after the flood"));
    // What the directory made of the flood (each registration it took is saved before its answer).
    size_t bots = 0;
    proceso::Esperar([&] {
        RecibirCrudo(*chorro, 1 << 20);
        return false;
    }, 500);
    for (const std::string& c : Cuentas())
        bots += c.rfind("bot", 0) == 0;
    EXPECT_GE(bots, 1u);
    EXPECT_LE(bots, CDirectorioLocal::kMaxRegistrosPorDireccion);
    chorro->Cerrar();
}

// Five wrong logins of "ana" from 127.0.0.1, the last two held back: meanwhile "bea" from the same
// address and "ana" with her key from another address are each answered within the bound and let in.
TEST_F(DirectorioProceso, CincoLoginsFallidosNoFrenanAOtraCuentaNiALaMismaDesdeOtraDireccion)
{
    ASSERT_NO_FATAL_FAILURE(Registrar("127.0.0.3", "ana"));
    ASSERT_NO_FATAL_FAILURE(Registrar("127.0.0.3", "bea"));
    auto atacante = Cliente("127.0.0.1");
    ASSERT_TRUE(atacante);
    for (int i = 0; i < 5; ++i) {
        const auto inicio = std::chrono::steady_clock::now();
        ASSERT_TRUE(atacante->Login("ana", "mala"));
        ASSERT_TRUE(Hasta([&] { return atacante->LoginRespondido(); }, *atacante, std::chrono::seconds(30)));
        EXPECT_FALSE(atacante->LoginAceptado());
        // From the fourth on, the account is slowed from this address: its wait (a second, counted
        // from the failure before) leaves at least half of it between this request and its answer.
        if (i >= CDirectorioLocal::kFallosLibres) {
            EXPECT_GE(std::chrono::steady_clock::now() - inicio,
                      std::chrono::milliseconds(CDirectorioLocal::kEsperaFallo / 2))
                << "failure " << i + 1 << " was not held back";
        }
    }
    const struct {
        const char* desde;
        const char* cuenta;
    } libres[] = {{"127.0.0.1", "bea"}, {"127.0.0.2", "ana"}};
    for (const auto& l : libres) {
        auto c = Cliente(l.desde);
        ASSERT_TRUE(c) << l.desde;
        ASSERT_NO_FATAL_FAILURE(LoginEnPlazo(*c, l.cuenta, "buena", true, std::string(l.cuenta) + " from " + l.desde));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1)
        g_pszDirectorio = argv[1];
    return RUN_ALL_TESTS();
}
