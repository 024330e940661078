// The online links' TLS: a server's key and certificate made once and kept, the client's pins of the
// certificates it met (a changed one refused before anything is sent, with the way to accept it),
// the provider's links over TLS, and its bounds on a link before and after admission; no end takes
// an older version of TLS.
#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comun/carpeta_temporal.h"
#include "online/red/directorio.h"
#include "online/red/enlacetls.h"
#include "online/red/nettcp.h"
#include "online/red/registrored.h"
#include "red_ayuda.h"
#include "tools/directorio/directorio.h"

namespace {

using namespace pruebared;
namespace fs = std::filesystem;

class CarpetaTLS : public ::testing::Test {
protected:
    fs::path m_Carpeta;
    void SetUp() override
    {
        m_Carpeta = CarpetaTemporalNueva("klb_tls");
        ASSERT_FALSE(m_Carpeta.empty());
    }
    void TearDown() override
    {
        PonerFicheroCertificados("");
        fs::remove_all(m_Carpeta);
    }
    static unsigned Modo(const fs::path& f)
    {
        struct stat st {};
        return ::stat(f.c_str(), &st) == 0 ? (st.st_mode & 0777u) : 0u;
    }
};

TEST_F(CarpetaTLS, ElServidorHaceSuClaveUnaVezSoloParaSuDuenoYNoPisaLoQueNoEntiende)
{
    // First start: both made, for the owner alone; the next start reads the same ones.
    std::string error;
    const auto primero = CContextoTLS::Servidor(m_Carpeta.string(), error);
    ASSERT_NE(primero, nullptr) << error;
    const fs::path clave = m_Carpeta / kFicheroClaveTLS, cert = m_Carpeta / kFicheroCertificadoTLS;
    EXPECT_EQ(Modo(clave), 0600u);
    EXPECT_EQ(Modo(cert), 0600u);
    EXPECT_EQ(primero->Huella().size(), 64u);
    const auto segundo = CContextoTLS::Servidor(m_Carpeta.string(), error);
    ASSERT_NE(segundo, nullptr) << error;
    EXPECT_EQ(segundo->Huella(), primero->Huella());
    const std::string claveBuena = LeerFicheroEntero(clave), certBueno = LeerFicheroEntero(cert);

    // Files it cannot use: no start, the file named, nothing written over.
    const fs::path otra = m_Carpeta / "otra";
    fs::create_directories(otra);
    ASSERT_NE(CContextoTLS::Servidor(otra.string(), error), nullptr);
    const std::string claveOtra = LeerFicheroEntero(otra / kFicheroClaveTLS);
    struct SCaso {
        const char* nombre;
        std::string clave;  // empty: no file
        std::string cert;
        const char* nombrado;
    } casos[] = {
        {"only the key", claveBuena, "", kFicheroCertificadoTLS},
        {"only the certificate", "", certBueno, kFicheroClaveTLS},
        {"a certificate that is none", claveBuena, "basura", kFicheroCertificadoTLS},
        {"a key that is none", "basura", certBueno, kFicheroClaveTLS},
        {"another server's key", claveOtra, certBueno, kFicheroClaveTLS},
    };
    for (const SCaso& c : casos) {
        const fs::path d = m_Carpeta / "caso";
        fs::remove_all(d);
        fs::create_directories(d);
        if (!c.clave.empty())
            std::ofstream(d / kFicheroClaveTLS, std::ios::binary) << c.clave;
        if (!c.cert.empty())
            std::ofstream(d / kFicheroCertificadoTLS, std::ios::binary) << c.cert;
        error.clear();
        EXPECT_EQ(CContextoTLS::Servidor(d.string(), error), nullptr) << c.nombre;
        EXPECT_NE(error.find(c.nombrado), std::string::npos) << c.nombre << ": " << error;
        EXPECT_EQ(c.clave.empty() ? "" : LeerFicheroEntero(d / kFicheroClaveTLS), c.clave) << c.nombre;
        EXPECT_EQ(c.cert.empty() ? "" : LeerFicheroEntero(d / kFicheroCertificadoTLS), c.cert) << c.nombre;
    }
}

// A handshake as another program's peer makes it on the raw socket `s` (not blocking), offering only
// the protocol versions `minima` to `maxima` and checking no certificate: a client's, or an
// accepting end's with the test's server key. Step() advances it: 1 done, 0 under way, -1 failed.
class CApretonVersiones {
public:
    CApretonVersiones(SOCKETW s, bool servidor, int minima, int maxima) : m_bServidor(servidor)
    {
        m_pCtx = SSL_CTX_new(servidor ? TLS_server_method() : TLS_client_method());
        // The oldest versions are refused by the library's own default level: an attacker's
        // program allows them.
        SSL_CTX_set_security_level(m_pCtx, 0);
        SSL_CTX_set_min_proto_version(m_pCtx, minima);
        SSL_CTX_set_max_proto_version(m_pCtx, maxima);
        if (servidor) {
            SSL_CTX* prueba = ContextoServidorPrueba()->Ctx();
            SSL_CTX_use_certificate(m_pCtx, SSL_CTX_get0_certificate(prueba));
            SSL_CTX_use_PrivateKey(m_pCtx, SSL_CTX_get0_privatekey(prueba));
        }
        m_pSsl = SSL_new(m_pCtx);
        SSL_set_fd(m_pSsl, s);
    }
    ~CApretonVersiones()
    {
        SSL_free(m_pSsl);
        SSL_CTX_free(m_pCtx);
    }
    CApretonVersiones(const CApretonVersiones&) = delete;
    CApretonVersiones& operator=(const CApretonVersiones&) = delete;
    int Paso()
    {
        const int r = m_bServidor ? SSL_accept(m_pSsl) : SSL_connect(m_pSsl);
        if (r == 1)
            return 1;
        const int e = SSL_get_error(m_pSsl, r);
        return e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE ? 0 : -1;
    }
    // Stepped to its end, `bombear` (the other end's pump) run between steps: whether it was done.
    bool Completar(const std::function<void()>& bombear)
    {
        for (int i = 0; i < 20000; ++i) {
            const int r = Paso();
            if (r != 0)
                return r == 1;
            bombear();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return false;
    }
    // The version agreed on (TLS1_3_VERSION...), 0 before the handshake is done.
    int Version() const { return SSL_is_init_finished(m_pSsl) ? SSL_version(m_pSsl) : 0; }

private:
    bool m_bServidor;
    SSL_CTX* m_pCtx = nullptr;
    SSL* m_pSsl = nullptr;
};

// The versions a downgrading peer offers, and the one row that speaks the links' own version, which
// shows that the handshake itself works.
struct SVersionesTLS {
    const char* caso;
    int minima, maxima;
    bool completa;
};
constexpr SVersionesTLS kVersionesTLS[] = {
    {"TLS 1.0 to 1.2", TLS1_VERSION, TLS1_2_VERSION, false},
    {"TLS 1.2 alone", TLS1_2_VERSION, TLS1_2_VERSION, false},
    {"TLS 1.1 alone", TLS1_1_VERSION, TLS1_1_VERSION, false},
    {"TLS 1.3", TLS1_3_VERSION, TLS1_3_VERSION, true},
};

// The stand-in directory on a fixed port, its key kept in a folder of its own.
class PinsTLS : public CarpetaTLS {
protected:
    std::unique_ptr<CDirectorioLocal> m_pDirectorio;
    uint16_t m_nPuerto = 0;
    std::vector<std::vector<uint8_t>> m_aPeticiones;

    void Arrancar(const std::string& carpeta)
    {
        m_pDirectorio.reset();
        SAjustesDirectorio a;
        a.m_nPuerto = m_nPuerto;
        a.m_sCuentas = (m_Carpeta / "cuentas.txt").string();
        a.m_sCarpetaTLS = (m_Carpeta / carpeta).string();
        a.m_bHashRapido = true;
        fs::create_directories(a.m_sCarpetaTLS);
        m_pDirectorio = std::make_unique<CDirectorioLocal>(a);
        m_pDirectorio->PonerEscucha(
            [](void* yo, const uint8_t* p, int n) {
                static_cast<PinsTLS*>(yo)->m_aPeticiones.emplace_back(p, p + n);
            },
            this);
        ASSERT_TRUE(m_pDirectorio->Iniciar()) << m_pDirectorio->Error();
    }
    // A client's link and its best-server request; true once answered.
    bool Preguntar()
    {
        CClienteServidorIPs c;
        std::strcpy(c.m_szHostRemoto, "127.0.0.1");
        c.m_nPuertoRemoto = m_nPuerto;
        if (!c.Abrir(2))
            return false;
        bool pedido = false;
        for (int i = 0; i < 3000 && !c.GetMejorServidorEncontrado() && !c.Caido(); ++i) {
            m_pDirectorio->Procesar();
            c.Procesar();
            if (!pedido && c.Vivo())
                pedido = c.PedirMejorServidor();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        for (int i = 0; i < 20; ++i)
            m_pDirectorio->Procesar();
        return c.GetMejorServidorEncontrado();
    }
};

TEST_F(PinsTLS, ElPrimerCertificadoSeGuardaYUnoCambiadoSeRechazaSinEnviarNadaHastaBorrarSuLinea)
{
    m_nPuerto = PuertoLibreTCP();
    const fs::path pins = m_Carpeta / kFicheroCertificadosConocidos;
    PonerFicheroCertificados(pins.string());
    const std::string servidor = "127.0.0.1:" + std::to_string(m_nPuerto);
    ASSERT_NO_FATAL_FAILURE(Arrancar("uno"));
    const std::string primera = m_pDirectorio->HuellaCertificado();

    // First use: taken, and its pin kept in the file.
    ASSERT_TRUE(Preguntar());
    EXPECT_EQ(CertificadoConocido(servidor), primera);
    EXPECT_EQ(LeerFicheroEntero(pins), servidor + " " + primera + "\n");
    EXPECT_EQ(m_aPeticiones.size(), 1u);
    ASSERT_TRUE(Preguntar()) << "the same certificate again";

    // Another machine on that address with its own key: refused in the handshake, before the
    // request went out; the user is told which server and how to accept it.
    ASSERT_NO_FATAL_FAILURE(Arrancar("dos"));
    ASSERT_NE(m_pDirectorio->HuellaCertificado(), primera);
    m_aPeticiones.clear();
    TomarCertificadoCambiado();
    EXPECT_FALSE(Preguntar());
    EXPECT_TRUE(m_aPeticiones.empty()) << "nothing of the client's reached the impostor";
    EXPECT_EQ(CertificadoConocido(servidor), primera) << "the pin stays";
    EXPECT_EQ(TomarCertificadoCambiado(), servidor);
    const std::string texto = TextoCertificadoCambiado(servidor);
    EXPECT_NE(texto.find(servidor), std::string::npos) << texto;
    EXPECT_NE(texto.find(kFicheroCertificadosConocidos), std::string::npos) << texto;

    // As the message says: the server's line deleted (the others kept), the new one is taken.
    {
        std::ofstream(pins) << "10.0.0.9:3600 " << std::string(64, 'a') << "\n";
    }
    EXPECT_TRUE(Preguntar());
    EXPECT_EQ(CertificadoConocido(servidor), m_pDirectorio->HuellaCertificado());
    EXPECT_EQ(CertificadoConocido("10.0.0.9:3600"), std::string(64, 'a'));
}

// A pins file that is there and does not read (a folder or a pipe in its place): no server is
// taken as met for the first time, without waiting on the pipe, and nothing is written over it
// (its pins were taken for none, and the first server's overwrote the file).
TEST_F(PinsTLS, UnFicheroDePinsQueNoSeLeeNoDejaEntrarNiSeEscribeEncima)
{
    m_nPuerto = PuertoLibreTCP();
    const fs::path pins = m_Carpeta / kFicheroCertificadosConocidos;
    const std::string servidor = "127.0.0.1:" + std::to_string(m_nPuerto);
    ASSERT_NO_FATAL_FAILURE(Arrancar("uno"));
    const struct {
        const char* que;
        std::function<void()> poner;
        fs::file_type tipo;
    } casos[] = {
        {"a folder", [&] { fs::create_directories(pins); }, fs::file_type::directory},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(pins.c_str(), 0600), 0); }, fs::file_type::fifo},
    };
    for (const auto& c : casos) {
        fs::remove_all(pins);
        c.poner();
        PonerFicheroCertificados(pins.string());
        m_aPeticiones.clear();
        EXPECT_FALSE(Preguntar()) << c.que;
        EXPECT_TRUE(m_aPeticiones.empty()) << c.que;
        EXPECT_EQ(CertificadoConocido(servidor), "") << c.que;
        EXPECT_EQ(fs::status(pins).type(), c.tipo) << c.que << ": left as it was";
        EXPECT_FALSE(fs::exists(pins.string() + ".tmp")) << c.que;
        EXPECT_FALSE(fs::exists(pins.string() + ".nuevo")) << c.que;
    }
    // Once it reads, the first server is taken and kept.
    fs::remove_all(pins);
    EXPECT_TRUE(Preguntar());
    EXPECT_EQ(CertificadoConocido(servidor), m_pDirectorio->HuellaCertificado());
}

// A first server's pin added to a pins file the user keeps from others' eyes: the file keeps its
// permissions and the pins it held, and no temporary file is left beside it.
TEST_F(PinsTLS, UnPinNuevoDejaAlFicheroSusPermisos)
{
    m_nPuerto = PuertoLibreTCP();
    const fs::path pins = m_Carpeta / kFicheroCertificadosConocidos;
    const std::string otro = "10.0.0.9:3600 " + std::string(64, 'b') + "\n";
    std::ofstream(pins) << otro;
    fs::permissions(pins, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    PonerFicheroCertificados(pins.string());
    const std::string servidor = "127.0.0.1:" + std::to_string(m_nPuerto);
    ASSERT_NO_FATAL_FAILURE(Arrancar("uno"));
    ASSERT_TRUE(Preguntar());
    EXPECT_EQ(LeerFicheroEntero(pins), otro + servidor + " " + m_pDirectorio->HuellaCertificado() + "\n");
    EXPECT_EQ(fs::status(pins).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    for (const auto& e : fs::directory_iterator(m_Carpeta))
        EXPECT_TRUE(e.path() == pins || e.path().filename().string().rfind(kFicheroCertificadosConocidos, 0) != 0)
            << "left beside the pins: " << e.path();
}

TEST_F(PinsTLS, UnClienteSinTLSNoLlegaAlDirectorio)
{
    ASSERT_NO_FATAL_FAILURE(Arrancar("uno"));
    m_nPuerto = m_pDirectorio->Puerto();
    // The protocol's best-server request in clear: the handshake fails on it and the link goes.
    const SOCKETW claro = ConectarCrudo(m_nPuerto);
    EnviarTodo(claro, {7, 0, 0, 0, 0, 0, 0});
    for (int i = 0; i < 200 && m_pDirectorio->NumEnlaces() < 2; ++i) {
        m_pDirectorio->Procesar();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const std::vector<uint8_t> respuesta = RecibirCrudo(claro, 7);
    EXPECT_EQ(m_pDirectorio->NumEnlaces(), 0u);
    EXPECT_TRUE(m_aPeticiones.empty());
    EXPECT_TRUE(respuesta.size() < 7 || respuesta[0] != 7) << "no answer in clear";
    SocketCerrarAbortivo(claro);
}

// A peer offering only older versions of TLS gets no handshake from the directory (a downgrade
// in the middle would take the links' encryption down with it), and the directory serves on.
TEST_F(PinsTLS, UnPeerQueSoloOfreceVersionesViejasDeTLSNoCompletaSuApretonConElDirectorio)
{
    ASSERT_NO_FATAL_FAILURE(Arrancar("uno"));
    m_nPuerto = m_pDirectorio->Puerto();
    for (const SVersionesTLS& c : kVersionesTLS) {
        const SOCKETW s = ConectarCrudo(m_nPuerto);
        CApretonVersiones a(s, false, c.minima, c.maxima);
        EXPECT_EQ(a.Completar([&] { m_pDirectorio->Procesar(); }), c.completa) << c.caso;
        if (c.completa)
            EXPECT_EQ(a.Version(), TLS1_3_VERSION) << c.caso;
        SocketCerrarAbortivo(s);
        EXPECT_TRUE(Preguntar()) << c.caso << ": a client is still answered";
    }
    EXPECT_EQ(m_aPeticiones.size(), std::size(kVersionesTLS)) << "the clients' requests alone";
}

// The game's client meets a server end that offers only older versions (what a downgrade in the
// middle of the link would show it): the handshake fails and nothing of the client's is sent.
TEST_F(PinsTLS, ElClienteNoBajaAUnaVersionViejaDeTLS)
{
    for (const SVersionesTLS& c : kVersionesTLS) {
        OlvidarCertificadosEnMemoria();
        const SOCKETW escucha = SocketCrearTCP();
        ASSERT_TRUE(SocketEnlazar(escucha, Bucle127(), 0));
        ASSERT_TRUE(SocketEscuchar(escucha));
        const uint16_t puerto = SocketPuertoLocal(escucha);
        const auto cliente = ConectarTLS(puerto);
        SOCKETW aceptado = kSocketInvalido;
        uint32_t direccion = 0;
        uint16_t suyo = 0;
        for (int i = 0; i < 2000 && aceptado == kSocketInvalido; ++i) {
            aceptado = SocketAceptar(escucha, direccion, suyo);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        ASSERT_NE(aceptado, kSocketInvalido) << c.caso;
        SocketNoBloqueante(aceptado);
        CApretonVersiones servidor(aceptado, true, c.minima, c.maxima);
        // Both ends stepped in turn until each has finished one way or the other.
        int finServidor = 0;
        const bool listo = CompletarTLS(*cliente, [&] {
            if (finServidor == 0)
                finServidor = servidor.Paso();
        });
        EXPECT_EQ(listo, c.completa) << c.caso;
        if (!c.completa) {
            // What the client would have sent over the link goes nowhere.
            const uint8_t peticion[] = {1, 2, 3, 4};
            EXPECT_LE(cliente->EnviarDatos(peticion, sizeof peticion), 0) << c.caso;
            EXPECT_EQ(CertificadoConocido("127.0.0.1:" + std::to_string(puerto)), "") << c.caso << ": nothing pinned";
        }
        cliente->Cerrar();
        SocketCerrarAbortivo(aceptado);
        SocketCerrarAbortivo(escucha);
    }
}

// The provider's links over TLS: a host with its key, clients with their pins.
class ProveedorTLS : public PruebaSesionTCP {
protected:
    void AjustarAnfitrion(CNetTCPSockets& h) override { h.PonerTLS(ContextoServidorPrueba()); }
    std::unique_ptr<CNetTCPSockets> Cliente(const char* nombre)
    {
        return UnirCliente(nombre, [](CNetTCPSockets& c) { c.PonerTLS(CContextoTLS::Cliente()); });
    }
    // The host's next message of a kind, after pumping; its payload.
    std::vector<uint8_t> SiguienteDatos(CNetTCPSockets& red, std::initializer_list<CNetTCPSockets*> otros)
    {
        for (int i = 0; i < 500; ++i) {
            if (red.HayMensajes()) {
                uint32_t de = 0, bytes = red.TamanoSiguiente();
                std::vector<uint8_t> carga(bytes);
                if (red.Recibir(de, carga.data(), bytes) == kMensajeDatos)
                    return carga;
                continue;
            }
            Bombear(otros, 1);
        }
        return {};
    }
};

TEST_F(ProveedorTLS, ClienteYHostSeHablanPorTLSYUnaUnionEnClaroNoTieneRespuesta)
{
    auto a = Cliente("Ana");
    ASSERT_TRUE(a->Conectado());
    ASSERT_NE(a->GetIdPropio(), 0u);
    const std::vector<uint8_t> hola(70000, 9);  // several records
    ASSERT_TRUE(a->Enviar(CNetTCPSockets::kIdServidor, hola.data(), static_cast<uint32_t>(hola.size()), 0));
    EXPECT_EQ(SiguienteDatos(*m_pHost, {a.get()}), hola);
    const std::vector<uint8_t> vuelta = {4, 5, 6};
    ASSERT_TRUE(m_pHost->Enviar(a->GetIdPropio(), vuelta.data(), 3, 0));
    EXPECT_EQ(SiguienteDatos(*a, {a.get()}), vuelta);

    // The join request in clear: no answer, dropped.
    const SOCKETW claro = ConectarCrudo(m_nPuerto);
    EnviarTodo(claro, TramaPeticion(0, kCadenaControlTCP, "Claro"));
    Bombear({a.get()}, 40);
    EXPECT_TRUE(RecibirCrudo(claro, 273).size() < 273);
    EXPECT_EQ(m_pHost->GetJugadores().size(), 1u);
    SocketCerrarAbortivo(claro);
}

// Another program on the game server's address, with a key of its own (the pin the client holds is
// of the real server's): the client's join is refused in the handshake, before its request (the user's
// name) goes out, and the user is told which server and how to accept it; the pin stays.
TEST_F(ProveedorTLS, UnServidorDePartidaConOtroCertificadoNoRecibeLaUnion)
{
    auto ana = Cliente("Ana");
    ASSERT_TRUE(ana->Conectado());
    ASSERT_EQ(CertificadoConocido(m_sDireccion), ContextoServidorPrueba()->Huella()) << "pinned at first use";
    const fs::path carpeta = CarpetaTemporalNueva("klb_tls_pins");
    ASSERT_FALSE(carpeta.empty());
    const fs::path pins = carpeta / kFicheroCertificadosConocidos;
    const std::string otra(64, 'b');
    std::ofstream(pins) << m_sDireccion << " " << otra << "\n";
    PonerFicheroCertificados(pins.string());
    TomarCertificadoCambiado();

    auto c = std::make_unique<CNetTCPSockets>();
    c->PonerReloj(m_Reloj.Reloj());
    c->PonerTLS(CContextoTLS::Cliente());
    ASSERT_TRUE(c->ElegirProveedor(&c->GetProveedores()[0], m_sDireccion.c_str(), nullptr));
    SSesionRed s;
    std::strcpy(s.m_szNombre, "Liga de prueba");
    EXPECT_FALSE(c->UnirseSesion(&s, "Mallory"));
    Bombear({ana.get()}, 20);
    const std::vector<SJugadorRed> jugadores = m_pHost->GetJugadores();
    ASSERT_EQ(jugadores.size(), 1u) << "the host heard no join";
    EXPECT_STREQ(jugadores[0].m_szNombre, "Ana");
    EXPECT_EQ(TomarCertificadoCambiado(), m_sDireccion);
    EXPECT_EQ(LeerFicheroEntero(pins), m_sDireccion + " " + otra + "\n") << "the pin stays";
    c.reset();
    PonerFicheroCertificados("");
    fs::remove_all(carpeta);
}

// A peer offering only older versions of TLS gets no handshake from the game server, holds no
// player's place and keeps no one else from joining.
TEST_F(ProveedorTLS, UnPeerQueSoloOfreceVersionesViejasDeTLSNoSeUne)
{
    for (const SVersionesTLS& c : kVersionesTLS) {
        const SOCKETW s = ConectarCrudo(m_nPuerto);
        CApretonVersiones a(s, false, c.minima, c.maxima);
        EXPECT_EQ(a.Completar([&] { m_pHost->Procesar(); }), c.completa) << c.caso;
        SocketCerrarAbortivo(s);
        Bombear({}, 10);
        EXPECT_TRUE(m_pHost->GetJugadores().empty()) << c.caso;
    }
    auto ana = Cliente("Ana");
    ASSERT_TRUE(ana->Conectado());
    EXPECT_NE(ana->GetIdPropio(), 0u);
}

TEST_F(ProveedorTLS, UnaConexionAceptadaMientrasElRelojAvanzaNoSeTomaPorCaducada)
{
    // A clock that moves at every reading: the pump that accepts a link reads the time after the
    // pump began; the link's handshake then takes several pumps before its join request.
    struct SRelojQueAvanza {
        uint32_t m_nAhora = 5000;
    } reloj;
    CRelojRed r;
    r.m_pContexto = &reloj;
    r.m_pfnAhora = [](void* c) { return ++static_cast<SRelojQueAvanza*>(c)->m_nAhora; };
    r.m_pfnDormir = [](void* c, uint32_t ms) {
        static_cast<SRelojQueAvanza*>(c)->m_nAhora += ms;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    };
    m_pHost->PonerReloj(r);
    const auto s = ConectarTLS(m_nPuerto);
    ASSERT_TRUE(CompletarTLS(*s, [&] { m_pHost->Procesar(); })) << "the link was not dropped in its handshake";
    EnviarTodo(*s, TramaPeticion(0, kCadenaControlTCP, "Tarde"), [&] { m_pHost->Procesar(); });
    Bombear({}, 20);
    EXPECT_EQ(RecibirCrudo(*s, 273 + 9, [&] { m_pHost->Procesar(); }).size(), 273u + 9u) << "answered and given an id";
    s->Cerrar();
}

TEST_F(ProveedorTLS, SinAdmitirCaeALos10sSinUnaPeticionEnteraSalvoMientrasSeDecideYAdmitidoSeTopaSuTrama)
{
    m_pHost->PonerAdmision(true);
    // Three joined links never admitted: one silent, one sending a whole data frame after 9 s,
    // one whose request the session is deciding on.
    auto mudo = Cliente("Mudo");
    auto hablador = Cliente("Hablador");
    auto decidido = Cliente("Decidido");
    ASSERT_TRUE(mudo->Conectado() && hablador->Conectado() && decidido->Conectado());
    ASSERT_TRUE(m_pHost->PonerEnAdmision(decidido->GetIdPropio()));
    const uint32_t inicio = m_Reloj.m_nAhora;
    auto avanzar = [&](uint32_t hasta) {
        m_Reloj.m_nAhora = inicio + hasta;
        Bombear({mudo.get(), hablador.get(), decidido.get()}, 10);
    };
    // Still a player of the host, not closed nor closing.
    auto vivo = [&](CNetTCPSockets& c) {
        for (const SJugadorRed& j : m_pHost->GetJugadores())
            if (j.m_nId == c.GetIdPropio())
                return true;
        return false;
    };
    avanzar(CNetTCPSockets::kPlazoPeticion - 2000);
    EXPECT_TRUE(vivo(*mudo) && vivo(*hablador) && vivo(*decidido));
    const uint8_t peticion[4] = {1, 2, 3, 4};
    ASSERT_TRUE(hablador->Enviar(CNetTCPSockets::kIdServidor, peticion, 4, 0));
    Bombear({hablador.get()}, 20);
    avanzar(CNetTCPSockets::kPlazoPeticion + 500);
    EXPECT_FALSE(vivo(*mudo)) << "10 s without a whole request";
    EXPECT_TRUE(vivo(*hablador)) << "its last whole request was 2.5 s ago";
    EXPECT_TRUE(vivo(*decidido)) << "the session is deciding on it";
    avanzar(2 * CNetTCPSockets::kPlazoPeticion);
    EXPECT_FALSE(vivo(*hablador));
    EXPECT_TRUE(vivo(*decidido));
    avanzar(CNetTCPSockets::kPlazoAdmision + 1);
    EXPECT_FALSE(vivo(*decidido)) << "never admitted in all that time";

    // Admitted: a frame as large as a client's largest message is taken; one larger ends the link.
    auto ana = Cliente("Ana");
    ASSERT_TRUE(m_pHost->AdmitirJugador(ana->GetIdPropio()));
    for (uint32_t de = 0, bytes = 0; m_pHost->HayMensajes();) {
        std::vector<uint8_t> b(bytes = m_pHost->TamanoSiguiente());
        m_pHost->Recibir(de, b.data(), bytes);  // the joins and leaves so far, and the request
    }
    const std::vector<uint8_t> grande(CNetTCPSockets::kMaxCargaCliente, 3);
    ASSERT_TRUE(ana->Enviar(CNetTCPSockets::kIdServidor, grande.data(), CNetTCPSockets::kMaxCargaCliente, 0));
    EXPECT_EQ(SiguienteDatos(*m_pHost, {ana.get()}).size(), grande.size());
    EXPECT_LE(m_pHost->BytesEntradaJugador(ana->GetIdPropio()), CNetTCPSockets::kMaxCargaCliente + kCabeceraTramaDatos);
    const std::vector<uint8_t> mayor(CNetTCPSockets::kMaxCargaCliente + 1, 3);
    ASSERT_TRUE(ana->Enviar(CNetTCPSockets::kIdServidor, mayor.data(), static_cast<uint32_t>(mayor.size()), 0));
    for (int i = 0; i < 200 && vivo(*ana); ++i)
        Bombear({ana.get()}, 1);
    EXPECT_FALSE(vivo(*ana));
}

}  // namespace
