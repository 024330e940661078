// The online session on 127.0.0.1: a server session with the stand-in directory and client sessions:
// joining a listed game, admission through the directory, authentication, team selection and its
// limit, writes to another user's team, the sweep of vanished users and re-attaching.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>

#include "comun/clubes_dos_ligas.h"
#include "comun/enlace_competiciones_juego.h"
#include "club/humanoequipoclub.h"
#include "club/instalarclub.h"
#include "comun/aviso_muestra.h"
#include "comun/idioma_restaurado.h"
#include "competitions/competicionstub.h"
#include "competitions/controlpartido.h"
#include "competitions/enlacepartido.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepremios.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "core/plantillasavisos.h"
#include "online/bd/grupos.h"
#include "online/client/entrada.h"
#include "online/client/registro.h"
#include "app/pantallasonline.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "online/data/clasesdatos.h"
#include "online/data/eventos.h"
#include "online/data/sesion.h"
#include "online/partida.h"
#include "texts/tx_comp.h"
#include "texts/tx_klbgfx_dialog.h"
#include "texts/tx_ventanasonline.h"
#include "online/seleccionpartida.h"
#include "online/temporadaservidor.h"
#include "screens/competitions/info/pantallapartido.h"
#include "texts/tablas.h"
#include "online/red/registrored.h"
#include "pasos_cliente.h"
#include "red_ayuda.h"
#include "tools/directorio/directorio.h"
#include "tools/notices/avisosmuestra.h"

namespace {

using namespace pruebared;

const char* const kGuidListado = "00112233445566778899AABBCCDDEEFF";

class PartidaOnline : public ::testing::Test, public CPasosCliente<PartidaOnline> {
protected:
    friend class CPasosCliente<PartidaOnline>;
    // Clock steps a connection waits for the server's answer.
    static constexpr int kPlazoConexion = 5000;
    static constexpr int32_t kPrimeraDelJuego = 1012, kSegundaDelJuego = 1013;
    CRelojPrueba m_Reloj;
    std::filesystem::path m_Carpeta;
    std::unique_ptr<CDirectorioLocal> m_pDirectorio;
    std::unique_ptr<CPartidaOnline> m_pServidor;
    uint32_t m_nPuerto = 0;
    std::vector<std::unique_ptr<CClienteServidorIPs>> m_aLogins;

    void SetUp() override
    {
        // A case that sets up again for each row starts, as each test does, with no pins of the
        // servers of the rows before (they may have had the new ones' ports).
        OlvidarCertificadosEnMemoria();
        PonerRegistroRed([](const char*) {});
        CrearContextoJuego();
        AnadirClubesDosLigas(70);
        // The game's two leagues, of a country the club choice lists: clubs 1 to 35 and 36 to 70,
        // the clubs its managers may take.
        for (const int32_t liga : {kPrimeraDelJuego, kSegundaDelJuego}) {
            auto* l = new CCompeticionStub(liga);
            for (uint16_t e = liga == kPrimeraDelJuego ? 1 : 36; e <= (liga == kPrimeraDelJuego ? 35 : 70); ++e)
                l->GetEquipos().Anadir(e);
            CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(l);
        }
        m_Carpeta = std::filesystem::temp_directory_path() /
                    ("klb_partida_" + std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "_" +
                     std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(m_Carpeta);
        // A port free a moment ago may be taken meanwhile by another program's link: a few tries.
        COpcionesServidor o;
        o.m_sNombre = "Liga";
        bool escuchando = false;
        for (int intento = 0; intento < 5 && !escuchando; ++intento) {
            m_nPuerto = PuertoLibreTCP();
            m_pServidor = std::make_unique<CPartidaOnline>();
            m_pServidor->PonerReloj(m_Reloj.Reloj());
            escuchando = m_nPuerto != 0 && m_pServidor->IniciarServidor("127.0.0.1", m_nPuerto, o);
        }
        ASSERT_TRUE(escuchando);
        uint8_t guid[16];
        ASSERT_TRUE(LeerGuidTexto(kGuidListado, 32, guid));
        m_pServidor->Red()->PonerGuidSesion(guid);
        SAjustesDirectorio a;
        a.m_sCuentas = (m_Carpeta / "cuentas.txt").string();
        a.m_bHashRapido = true;
        a.m_aPartidas.push_back({"127.0.0.1", static_cast<uint16_t>(m_nPuerto), kGuidListado, "Liga"});
        m_pDirectorio = std::make_unique<CDirectorioLocal>(a);
        m_pDirectorio->PonerReloj(m_Reloj.Reloj());
        ASSERT_TRUE(m_pDirectorio->Iniciar());
        m_Reloj.m_fnAlDormir = [this] { Ronda(); };
    }
    void TearDown() override
    {
        m_Reloj.m_fnAlDormir = nullptr;
        m_pServidor.reset();
        m_aLogins.clear();
        m_pDirectorio.reset();
        if (CContextoJuego::m_pListaCompeticiones)
            CContextoJuego::m_pListaCompeticiones->BorrarTodas();
        DestruirContextoJuego();
        std::filesystem::remove_all(m_Carpeta);
        PonerRegistroRed(nullptr);
    }
    // A test's own sleep hook, put back to the plain round when it goes out of scope.
    struct SRondaAlSalir {
        PartidaOnline* m_pPrueba;
        ~SRondaAlSalir() { m_pPrueba->m_Reloj.m_fnAlDormir = [p = m_pPrueba] { p->Ronda(); }; }
    };
    // The server's stop flag, raised with the first sleep of a server write's wait for the clients
    // that hold its data (while `m_bPedirParada`); the clock's time then in `m_nParadaPedida`. The
    // caller keeps an SRondaAlSalir for the hook.
    volatile std::sig_atomic_t m_bParar = 0;
    bool m_bPedirParada = true;
    uint32_t m_nParadaPedida = 0;
    void PararEnLaEsperaDeUnaEscritura()
    {
        m_pServidor->PonerParada(&m_bParar);
        m_Reloj.m_fnAlDormir = [this] {
            Ronda();
            if (m_bPedirParada && !m_bParar && m_pServidor->BD()->BloqueoEnCurso()) {
                m_bParar = 1;
                m_nParadaPedida = m_Reloj.m_nAhora;
            }
        };
    }
    // The client authenticated and holding its own club's record, as it would while the user edits it.
    void RetenerEquipo(CPartidaOnline& c, uint16_t equipo)
    {
        ASSERT_TRUE(c.BD()->EnviarAuth());
        ASSERT_TRUE(Hasta([&] { return c.BD()->m_bEstadoRecibido != 0; }, &c));
        CVTDADataGroup propio;
        propio.AnadirItem(FabricaDe<CVTDAEquipo>(), equipo, true);
        c.BD()->m_aRetenidos.clear();
        ASSERT_TRUE(c.BD()->PedirGrupoDatos(propio));
        c.BD()->EsperarDatos();
        ASSERT_TRUE(m_pServidor->BD()->BloqueadoPorUsuario(FabricaDe<CVTDAEquipo>(), equipo, c.Red()->GetIdPropio()));
    }
    bool m_bDirectorioParado = false;
    void Ronda()
    {
        if (m_pDirectorio && !m_bDirectorioParado)
            m_pDirectorio->Procesar();
        for (auto& l : m_aLogins)
            l->Procesar();
        if (m_pServidor)
            m_pServidor->PasoSesion();
    }
    template <class F>
    bool Hasta(F hecho, CPartidaOnline* cliente = nullptr, int veces = 3000)
    {
        for (int i = 0; i < veces; ++i) {
            if (hecho())
                return true;
            if (cliente)
                cliente->Procesar();
            m_Reloj.Reloj().Dormir(10);
        }
        return hecho();
    }
    void AbrirDirectorioServidor()
    {
        ASSERT_TRUE(m_pServidor->AbrirDirectorio("127.0.0.1", m_pDirectorio->Puerto()));
        ASSERT_TRUE(Hasta([&] { return m_pDirectorio->NumEnlaces() == 1; }));
    }
    // An account logged in at the directory from a local address.
    void Login(const char* cuenta, const char* desde = "127.0.0.1")
    {
        auto l = std::make_unique<CClienteServidorIPs>();
        l->PonerReloj(m_Reloj.Reloj());
        std::strcpy(l->m_szHostLocal, desde);
        std::strcpy(l->m_szHostRemoto, "127.0.0.1");
        l->m_nPuertoRemoto = m_pDirectorio->Puerto();
        ASSERT_TRUE(l->Abrir(2));
        CClienteServidorIPs* p = l.get();
        m_aPorCuenta[cuenta] = p;
        m_aLogins.push_back(std::move(l));
        ASSERT_NO_FATAL_FAILURE(RegistrarYEntrar(*p, cuenta));
        ASSERT_TRUE(p->TieneBillete()) << "an accepted login hands a ticket";
    }
    std::map<std::string, CClienteServidorIPs*> m_aPorCuenta;
    // A fresh ticket from the login of `cuenta`; false for an account not logged in here.
    bool Billete(const std::string& cuenta, uint8_t (&billete)[kBytesBillete])
    {
        const auto it = m_aPorCuenta.find(cuenta);
        if (it == m_aPorCuenta.end() || !it->second->PedirBillete() || !Hasta([&] { return it->second->TieneBillete(); }))
            return false;
        std::memcpy(billete, it->second->Billete(), kBytesBillete);
        return true;
    }
    // A client session joined to the server's game.
    std::unique_ptr<CPartidaOnline> Cliente()
    {
        uint8_t guid[16] = {};
        EXPECT_TRUE(m_pServidor->Red()->GetGuidSesion(guid));
        auto c = ClienteUnido(m_Reloj.Reloj(), guid);
        c->m_nCapacidadesPropias = m_nCapacidadesClientes;
        return c;
    }
    // The classes the test's clients say they take when they connect.
    uint8_t m_nCapacidadesClientes = kCapacidadesCliente;
    void Elegir(CPartidaOnline& c, uint16_t equipo, const char* manager)
    {
        CVTDASelectEquipo s;
        s.m_nEquipo = equipo;
        std::strcpy(s.m_szManager, manager);
        const uint32_t servidor = 1;
        // Asked as ElegirEquipo asks, without its wait: the client takes the answer.
        c.m_aEleccionesPedidas.push_back(equipo);
        c.Canal()->Enviar(&s, &servidor);
        const size_t antes = m_pServidor->LineasLog().size();
        Hasta([&] { return m_pServidor->LineasLog().size() > antes; }, &c);
    }
    // Ana logged in at the directory, joined and admitted (null when she was not).
    std::unique_ptr<CPartidaOnline> AnaAdmitida()
    {
        AbrirDirectorioServidor();
        Login("ana");
        auto a = Cliente();
        if (Conectar(*a, "ana") != 1)
            a.reset();
        return a;
    }
    // Ana and Bea logged in at the directory, each joined and admitted (null when one was not).
    std::pair<std::unique_ptr<CPartidaOnline>, std::unique_ptr<CPartidaOnline>> DosAdmitidos()
    {
        AbrirDirectorioServidor();
        Login("ana");
        Login("bea");
        auto a = Cliente();
        auto b = Cliente();
        if (Conectar(*a, "ana") != 1)
            a.reset();
        if (Conectar(*b, "bea") != 1)
            b.reset();
        return {std::move(a), std::move(b)};
    }
    // The same in a game whose league `liga` (the game's list takes it) starts from 1/3/2001.
    std::pair<std::unique_ptr<CPartidaOnline>, std::unique_ptr<CPartidaOnline>> DosAdmitidosEnLiga(CCompeticion* liga)
    {
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(liga);
        *CContextoJuego::m_pFechaActual = CNXDate(1, 3, 2001);
        return DosAdmitidos();
    }
    // Ana and Bea admitted, Ana's club 3 chosen and known to her client, the server's state received
    // and an online game under way: her day loop's cases. SFinPartidaOnline, made next, ends the game
    // and puts the client's operations back when the test is over.
    void AnaEnSuDia(std::unique_ptr<CPartidaOnline>& a, std::unique_ptr<CPartidaOnline>& b)
    {
        std::tie(a, b) = DosAdmitidos();
        ASSERT_TRUE(a && b);
        Elegir(*a, 3, "Ana");
        ASSERT_TRUE(Hasta([&] { return a->BuscarUsuario(3); }, a.get()));
        a->BD()->m_bEstadoRecibido = 1;
        CContextoJuego::m_bPartidaOnline = 1;
    }
    struct SFinPartidaOnline {
        ~SFinPartidaOnline()
        {
            CContextoJuego::m_bPartidaOnline = 0;
            OperacionesClienteOnline() = SOperacionesClienteOnline();
        }
    };
    bool EnLog(const std::string& texto) { return LineasEnLog(texto) > 0; }
    int LineasEnLog(const std::string& texto)
    {
        int n = 0;
        for (const std::string& l : m_pServidor->LineasLog())
            n += l.find(texto) != std::string::npos;
        return n;
    }
    // Club 3's manager in the server's season: the caller's league from 1/3/2001, Ana and Bea
    // admitted, Ana with club 3 entered in the season and her state taken as received; a date waits
    // 5 s for its answer.
    void UsuarioEnTemporada(CCompeticion* liga, std::unique_ptr<CPartidaOnline>& a, std::unique_ptr<CPartidaOnline>& b)
    {
        std::tie(a, b) = DosAdmitidosEnLiga(liga);
        ASSERT_TRUE(a && b);
        Elegir(*a, 3, "Ana");
        ASSERT_TRUE(Hasta([&] { return a->BuscarUsuario(3); }, a.get()));
        EntrarEnTemporada(*a);
        ASSERT_TRUE(Hasta([&] { return CContextoJuego::m_pListaManagers->GetNum() == 1; }, a.get()));
        a->BD()->m_bEstadoRecibido = 1;
        m_pServidor->m_Opciones.m_nTiempoPreparacion = 5;
    }
    // The same in a league whose club's matches come in two parts of `tiempoJuego` s of playing time.
    void UsuarioEnTemporadaConPartes(uint32_t tiempoJuego, std::unique_ptr<CPartidaOnline>& a,
                                     std::unique_ptr<CPartidaOnline>& b);
    // The server's season a step at a time, a 10 ms sleep of the clock after each (and the client
    // `*cliente`'s own step before it while there is one), until the date `fecha` or 4,000 steps;
    // whether the date came.
    bool TemporadaHasta(CTemporadaServidor& temporada, const CNXDate& fecha,
                        const std::unique_ptr<CPartidaOnline>* cliente = nullptr)
    {
        for (int i = 0; i < 4000 && !(*CContextoJuego::m_pFechaActual == fecha); ++i) {
            temporada.Paso();
            if (cliente && *cliente)
                (*cliente)->Procesar();
            m_Reloj.Reloj().Dormir(10);
        }
        return *CContextoJuego::m_pFechaActual == fecha;
    }
};

TEST_F(PartidaOnline, UnirseFallaTrasUnaEnumeracionConOtroGuidYAcabaAnteUnHostMudo)
{
    auto c = std::make_unique<CPartidaOnline>();
    c->PonerReloj(m_Reloj.Reloj());
    ASSERT_TRUE(c->CrearProveedor(nullptr));
    ASSERT_TRUE(c->Iniciar(true, false, 1, "127.0.0.1", m_nPuerto));
    std::memset(c->m_aGuidPartida, 0x5A, 16);
    const uint32_t antes = m_Reloj.m_nAhora;
    EXPECT_FALSE(c->UnirsePartidaListada(""));
    EXPECT_FALSE(c->Corriendo());
    // One enumeration: its 1 s pause and the provider's own wait, far below a second attempt's worth.
    EXPECT_LT(m_Reloj.m_nAhora - antes, 2000u + CNetTCPSockets::kEsperaUnion);

    // A host that accepts and never answers: at most 31 tries within 60 s, then false.
    CSocketTCP mudo;
    const uint16_t puertoMudo = PuertoLibreTCP();
    mudo.SetSocket(SocketCrearTCP());
    ASSERT_TRUE(SocketEnlazar(mudo.GetSocket(), Bucle127(), puertoMudo));
    ASSERT_TRUE(SocketEscuchar(mudo.GetSocket()));
    auto d = std::make_unique<CPartidaOnline>();
    d->PonerReloj(m_Reloj.Reloj());
    ASSERT_TRUE(d->CrearProveedor(nullptr));
    ASSERT_TRUE(d->Iniciar(true, false, 1, "127.0.0.1", puertoMudo));
    const uint32_t t0 = m_Reloj.m_nAhora;
    EXPECT_FALSE(d->UnirsePartidaListada(""));
    EXPECT_LE(m_Reloj.m_nAhora - t0, CPartidaOnline::kPlazoUnion + 1000 + CNetTCPSockets::kEsperaUnion);
    mudo.Cerrar();

    // With no host text a client cannot start, and keeps no channel nor engine.
    auto e = std::make_unique<CPartidaOnline>();
    ASSERT_TRUE(e->CrearProveedor(nullptr));
    EXPECT_FALSE(e->Iniciar(true, false, 1, "", 0));
    EXPECT_EQ(e->Canal(), nullptr);
    EXPECT_EQ(e->BD(), nullptr);
}

// The lines a test keeps from the online links' log.
std::vector<std::string> g_aLineasUnion;

TEST_F(PartidaOnline, LosIntentosDeUnirseSeDicenEnDosLineas)
{
    // A host that takes the link, completes the handshake, then answers the request with a frame no
    // host sends and closes: a line about the link each time, and the join asked again every second.
    SOCKETW escucha = kSocketInvalido;
    uint16_t puertoHost = 0;
    EscucharEnPuertoLibre(escucha, puertoHost);
    std::vector<std::unique_ptr<CSocketTCP>> aceptados;
    size_t cerrados = 0;
    SRondaAlSalir ronda{this};
    m_Reloj.m_fnAlDormir = [&] {
        uint32_t d = 0;
        uint16_t p = 0;
        for (SOCKETW s; (s = SocketAceptar(escucha, d, p)) != kSocketInvalido;)
            aceptados.push_back(AceptadoTLS(s));
        for (auto& a : aceptados) {
            if (!a || a->GetSocket() == kSocketInvalido || a->AvanzarTLS() != 1)
                continue;
            uint8_t b[512];
            if (a->RecibirDatos(b, sizeof b) <= 0)
                continue;
            const uint8_t basura[3] = {1, 2, 3};
            a->EnviarDatos(basura, sizeof basura);
            a->Cerrar();
            ++cerrados;
        }
    };
    g_aLineasUnion.clear();
    PonerRegistroRed([](const char* l) { g_aLineasUnion.emplace_back(l); });
    auto c = std::make_unique<CPartidaOnline>();
    c->PonerReloj(m_Reloj.Reloj());
    ASSERT_TRUE(c->CrearProveedor(nullptr));
    ASSERT_TRUE(c->Iniciar(true, false, 1, "127.0.0.1", puertoHost));
    EXPECT_FALSE(c->UnirsePartidaListada(""));
    PonerRegistroRed([](const char*) {});
    SocketCerrarAbortivo(escucha);
    ASSERT_GE(cerrados, 3u) << "the host did not answer";
    auto contar = [](const std::string& trozo) {
        return std::count_if(g_aLineasUnion.begin(), g_aLineasUnion.end(),
                             [&](const std::string& l) { return l.find(trozo) != std::string::npos; });
    };
    // The first try's line, the line that says the tries start, the one that says how they ended.
    const std::string linea = "red: trama no valida del host 127.0.0.1:" + std::to_string(puertoHost) + ": enlace cerrado";
    ASSERT_FALSE(g_aLineasUnion.empty());
    EXPECT_EQ(g_aLineasUnion.front(), linea);
    EXPECT_EQ(contar("se le pide otra vez cada segundo"), 1);
    const std::string fin = "no se pudo unir en " + std::to_string(cerrados) + " intentos (" +
                            std::to_string(cerrados - 1) + " lineas sobre su enlace; la ultima: " + linea + ")";
    EXPECT_EQ(contar(fin), 1) << ::testing::PrintToString(g_aLineasUnion);
    EXPECT_EQ(g_aLineasUnion.size(), 3u) << ::testing::PrintToString(g_aLineasUnion);
}

TEST_F(PartidaOnline, AdmisionSoloConUnBilleteDelDirectorio)
{
    // Every client here comes from 127.0.0.1, the address the logins came from: the address
    // proves nothing.
    struct {
        const char* caso;
        bool directorio;
        const char* login;     // account logged in, or null
        const char* cuenta;    // account the client connects as
        const char* billete;   // whose fresh ticket it shows (null: none)
        uint32_t espera;       // ms between the ticket and its use
        bool dosVeces;         // a second client shows the same ticket after the first
        int esperado;
        bool sale = false;     // the user leaves the directory (closes its login's link) before using it
    } casos[] = {
        {"aceptado", true, "ana", "ana", "ana", 0, false, 1},
        {"sin billete desde la misma direccion", true, "ana", "ana", nullptr, 0, false, 0},
        {"billete de otra cuenta", true, "eva", "ana", "eva", 0, false, 0},
        {"sin login", true, nullptr, "bea", nullptr, 0, false, 0},
        {"sin directorio", false, "ana", "ana", "ana", 0, false, 0},
        {"nombre vacio", true, "ana", "", "ana", 0, false, 0},
        {"billete caducado", true, "ana", "ana", "ana", CDirectorioLocal::kVigenciaBillete, false, 0},
        {"billete usado otra vez", true, "ana", "ana", "ana", 0, true, 1},
        {"billete de una sesion cerrada", true, "ana", "ana", "ana", 0, false, 0, true},
    };
    for (const auto& c : casos) {
        TearDown();
        SetUp();
        if (c.directorio)
            AbrirDirectorioServidor();
        if (c.login)
            Login(c.login);
        uint8_t billete[kBytesBillete] = {};
        if (c.billete) {
            ASSERT_TRUE(Billete(c.billete, billete)) << c.caso;
        }
        m_Reloj.m_nAhora += c.espera;
        if (c.sale) {
            m_aPorCuenta[c.login]->Cerrar();
            for (int i = 0; i < 20; ++i)
                Ronda();
        }
        auto cliente = Cliente();
        static std::vector<std::string> s_aRegistro;
        s_aRegistro.clear();
        PonerRegistroRed([](const char* linea) { s_aRegistro.push_back(linea); });
        EXPECT_EQ(ConectarCon(*cliente, c.cuenta, c.billete ? billete : nullptr), c.esperado) << c.caso;
        PonerRegistroRed([](const char*) {});
        EXPECT_EQ(m_pServidor->PuedeAutenticar(cliente->Red()->GetIdPropio()), c.esperado == 1) << c.caso;
        // A refusal is said naming the peer by its number and its address.
        const std::string quien = "admision: " + std::to_string(cliente->Red()->GetIdPropio()) + " (127.0.0.1:";
        EXPECT_EQ(std::any_of(s_aRegistro.begin(), s_aRegistro.end(),
                              [&](const std::string& l) { return l.find(quien) != std::string::npos; }),
                  c.esperado == 0)
            << c.caso;
        // The server's line says why the directory refused a ticket whose session ended, never the ticket.
        EXPECT_EQ(std::any_of(s_aRegistro.begin(), s_aRegistro.end(),
                              [&](const std::string& l) { return l.find("anulado: su usuario salio") != std::string::npos; }),
                  c.sale)
            << c.caso;
        if (c.billete) {
            for (const std::string& l : s_aRegistro)
                EXPECT_EQ(l.find(TextoHex16(billete)), std::string::npos) << c.caso << ": " << l;
        }
        EXPECT_TRUE(m_pServidor->Pendientes().empty()) << c.caso;
        if (c.dosVeces) {
            // The same bytes again, from another link (a replay of a captured join): refused.
            auto otro = Cliente();
            EXPECT_EQ(ConectarCon(*otro, c.cuenta, billete), 0) << c.caso;
            EXPECT_FALSE(m_pServidor->PuedeAutenticar(otro->Red()->GetIdPropio())) << c.caso;
        }
    }
}

// A directory that takes the link and never answers the admission question refuses it at the limit;
// one that closes the link before it answers refuses it at once, said as a closed link.
TEST_F(PartidaOnline, DirectorioMudoRechazaALos30SegundosYElQueCierraEnSeguida)
{
    struct SCaso {
        const char* caso;
        bool cierra;
        const char* motivo;
    } casos[] = {
        {"silent", false, "el directorio no contesto a tiempo"},
        {"closes the link", true, "el enlace con el directorio se cerro"},
    };
    const uint8_t billete[kBytesBillete] = {1, 2, 3};
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.caso);
        TearDown();
        SetUp();
        CSocketTCP mudo;
        const uint16_t puerto = PuertoLibreTCP();
        mudo.SetSocket(SocketCrearTCP());
        ASSERT_TRUE(SocketEnlazar(mudo.GetSocket(), Bucle127(), puerto));
        ASSERT_TRUE(SocketEscuchar(mudo.GetSocket()));
        ASSERT_TRUE(m_pServidor->AbrirDirectorio("127.0.0.1", puerto));
        static std::vector<std::string> s_aRegistro;
        s_aRegistro.clear();
        PonerRegistroRed([](const char* linea) { s_aRegistro.push_back(linea); });
        auto cliente = Cliente();
        cliente->EnviarUserConnect("ana", billete);
        ASSERT_TRUE(Hasta([&] { return !m_pServidor->Pendientes().empty() && m_pServidor->Pendientes()[0].m_bPreguntado; },
                          cliente.get()));
        const uint32_t preguntado = m_Reloj.m_nAhora;
        if (c.cierra) {
            uint32_t d = 0;
            uint16_t p = 0;
            SOCKETW s = kSocketInvalido;
            ASSERT_TRUE(Hasta([&] { return (s = SocketAceptar(mudo.GetSocket(), d, p)) != kSocketInvalido; }));
            SocketCerrarAbortivo(s);
        }
        ASSERT_TRUE(Hasta([&] { return cliente->m_bConexionRespondida; }, cliente.get(), 10000));
        PonerRegistroRed([](const char*) {});
        EXPECT_FALSE(cliente->m_bConexionAceptada);
        EXPECT_TRUE(cliente->m_bConexionRechazada);
        if (c.cierra) {
            EXPECT_LT(m_Reloj.m_nAhora - preguntado, 1000u) << "the closed link was waited out";
        } else {
            EXPECT_GE(m_Reloj.m_nAhora - preguntado, CPartidaOnline::kPlazoDirectorio);
            EXPECT_LT(m_Reloj.m_nAhora - preguntado, CPartidaOnline::kPlazoDirectorio + 1000);
        }
        EXPECT_EQ(std::count_if(s_aRegistro.begin(), s_aRegistro.end(),
                                [&](const std::string& l) { return l.find(c.motivo) != std::string::npos; }),
                  1)
            << ::testing::PrintToString(s_aRegistro);
        mudo.Cerrar();
    }
}

// A stopping server tells the directory that its game goes: it waits for the answer of a directory
// that gives it, never for one whose link goes once told (stopped with the server, as Ctrl-C stops
// both: the stop took half a minute), and only a moment for one that keeps its link and says
// nothing. Times on the test's clock; a couple of seconds is the most any stop may take here.
TEST_F(PartidaOnline, ElServidorQueParaNoEsperaAlDirectorioQueSeVaYPocoAlQueCalla)
{
    constexpr uint32_t kUnosSegundos = 3000;
    enum EDirectorio { kResponde, kSeVa, kCalla };
    struct SCaso {
        const char* caso;
        EDirectorio directorio;
        bool dadoDeBaja;
        uint32_t desde;  // the stop takes at least this long on the test's clock, and under kUnosSegundos
    } casos[] = {
        {"the directory answers", kResponde, true, 0},
        {"the directory goes once told", kSeVa, false, 0},
        {"the directory says nothing", kCalla, false, CPartidaOnline::kPlazoBaja},
    };
    for (const SCaso& c : casos) {
        m_bDirectorioParado = false;
        ASSERT_NO_FATAL_FAILURE(AbrirDirectorioServidor()) << c.caso;
        ASSERT_TRUE(Hasta([&] { return m_pServidor->Directorio().Listo(); })) << c.caso;
        m_bDirectorioParado = c.directorio == kCalla;
        {
            SRondaAlSalir ronda{this};
            // The stop's first wait comes once the directory has been told: a directory that goes
            // closes its link then. The server's own sleep runs nothing of the server, as in its
            // process; the directory, another program, goes on.
            m_Reloj.m_fnAlDormir = [this, &c] {
                if (c.directorio == kSeVa)
                    m_pDirectorio.reset();
                if (m_pDirectorio && !m_bDirectorioParado)
                    m_pDirectorio->Procesar();
            };
            const uint32_t t0 = m_Reloj.m_nAhora;
            m_pServidor->Detener(true);
            const uint32_t duracion = m_Reloj.m_nAhora - t0;
            EXPECT_GE(duracion, c.desde) << c.caso;
            EXPECT_LT(duracion, kUnosSegundos) << c.caso;
        }
        EXPECT_EQ(m_pServidor->Directorio().DadoDeBaja(), c.dadoDeBaja) << c.caso;
        EXPECT_FALSE(m_pServidor->Directorio().Conectado()) << c.caso;
        // The next row on a server and a directory of its own.
        TearDown();
        SetUp();
    }
}

// A server whose link to the directory went (the directory silent past the presence's term, or
// restarted) says so and opens it again: the next user is admitted without a restart of the server
// (before, every later join was refused "without a directory").
TEST_F(PartidaOnline, ElServidorVuelveAEnlazarConElDirectorioPerdidoYAdmiteDeNuevo)
{
    ASSERT_NO_FATAL_FAILURE(AbrirDirectorioServidor());
    ASSERT_TRUE(Hasta([&] { return m_pServidor->Directorio().Listo(); }));
    m_bDirectorioParado = true;
    ASSERT_TRUE(Hasta([&] { return !m_pServidor->Directorio().Conectado(); }, nullptr, 40000));
    const uint32_t perdido = m_Reloj.m_nAhora;
    m_bDirectorioParado = false;
    ASSERT_TRUE(Hasta([&] { return m_pServidor->Directorio().Conectado() && m_pDirectorio->NumEnlaces() == 1; }, nullptr,
                      3000));
    EXPECT_LE(m_Reloj.m_nAhora - perdido, CPartidaOnline::kReintentoDirectorio + 1000) << "opened again at the retry";
    Login("ana");
    auto a = Cliente();
    EXPECT_EQ(Conectar(*a, "ana"), 1) << "admitted through the new link";
    const std::vector<std::string> log = m_pServidor->LineasLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.find("SIN ENLACE CON EL DIRECTORIO") != std::string::npos; }));
}

// A server that the directory knows by another certificate (its key made again) says so with what
// to do on the directory's side, refuses the join without spending the user's ticket, and once the
// directory has forgotten the old key (its line deleted) is taken at its next announcement and admits.
TEST_F(PartidaOnline, ElServidorConOtraClaveLoDiceYAdmiteCuandoElDirectorioLaAcepta)
{
    const std::filesystem::path pins = m_Carpeta / kFicheroAnfitrionesDirectorio;
    std::ofstream(pins) << "00112233445566778899aabbccddeeff " << std::string(64, 'b') << "\n";
    ASSERT_NO_FATAL_FAILURE(AbrirDirectorioServidor());
    CClienteServidorIPs& d = m_pServidor->Directorio();
    ASSERT_TRUE(Hasta([&] { return d.EstadoAnfitrion() == EEstadoAnfitrion::kRespondido; }));
    EXPECT_EQ(d.RespuestaAnfitrion(), kAnfitrionOtraClaveDirectorio);
    const auto enLog = [&](const char* texto) {
        const std::vector<std::string> log = m_pServidor->LineasLog();
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(texto) != std::string::npos; });
    };
    ASSERT_TRUE(Hasta([&] { return enLog("OTRO CERTIFICADO"); }));
    EXPECT_TRUE(enLog("BORRAR LA LINEA 00112233445566778899aabbccddeeff DE anfitriones.txt"));
    EXPECT_TRUE(enLog("anfitrion=00112233445566778899aabbccddeeff,"));

    Login("ana");
    auto a = Cliente();
    EXPECT_EQ(Conectar(*a, "ana"), 0) << "admitted through a directory that does not take the server";
    EXPECT_TRUE(enLog("SIN DIRECTORIO"));
    EXPECT_EQ(m_pDirectorio->NumBilletes(), 2u) << "the login's ticket and the join's, both unspent";

    std::ofstream(pins, std::ios::trunc).flush();
    const uint32_t aceptada = m_Reloj.m_nAhora;
    ASSERT_TRUE(Hasta([&] { return d.RespuestaAnfitrion() == kAnfitrionAdmitidoDirectorio; }, nullptr, 4000));
    EXPECT_LE(m_Reloj.m_nAhora - aceptada, CPartidaOnline::kReanuncioDirectorio + 1000) << "announced again, the link held";
    EXPECT_FALSE(enLog("SIN ENLACE CON EL DIRECTORIO"));
    EXPECT_TRUE(enLog("TOMA ESTE SERVIDOR"));
    auto b = Cliente();
    EXPECT_EQ(Conectar(*b, "ana"), 1);
}

TEST_F(PartidaOnline, DosPendientesSePreguntanDeUnoEnUno)
{
    AbrirDirectorioServidor();
    Login("ana");
    Login("bea");
    auto a = Cliente();
    auto b = Cliente();
    uint8_t billeteA[kBytesBillete], billeteB[kBytesBillete];
    ASSERT_TRUE(Billete("ana", billeteA));
    ASSERT_TRUE(Billete("bea", billeteB));
    a->EnviarUserConnect("ana", billeteA);
    b->EnviarUserConnect("bea", billeteB);
    m_bDirectorioParado = true;  // no answer until both wait
    ASSERT_TRUE(Hasta([&] {
        a->Procesar();
        b->Procesar();
        return m_pServidor->Pendientes().size() == 2;
    }));
    EXPECT_EQ(m_pServidor->Pendientes()[0].m_nId, a->Red()->GetIdPropio());
    EXPECT_TRUE(m_pServidor->Pendientes()[0].m_bPreguntado);
    EXPECT_FALSE(m_pServidor->Pendientes()[1].m_bPreguntado);
    m_bDirectorioParado = false;
    ASSERT_TRUE(Hasta(
        [&] {
            b->Procesar();
            return a->m_bConexionRespondida && b->m_bConexionRespondida;
        },
        a.get()));
    // Admitted newcomers: neither the returning flag nor the refusal.
    for (CPartidaOnline* c : {a.get(), b.get()}) {
        EXPECT_FALSE(c->m_bConexionAceptada);
        EXPECT_FALSE(c->m_bConexionRechazada);
    }
    EXPECT_EQ(m_pServidor->Admitidos().size(), 2u);
    // A second user connection on the same link drops it.
    b->EnviarUserConnect("bea");
    EXPECT_TRUE(Hasta([&] { return !b->EnlaceVivo(); }, b.get()));
}

// A request whose link has gone is not asked about: links that each send one and close at once do
// not queue checks at the directory ahead of a user's own request.
TEST_F(PartidaOnline, LaPeticionDeUnEnlaceIdoNoSePregunta)
{
    AbrirDirectorioServidor();
    Login("ana");
    Login("bea");
    auto a = Cliente();
    uint8_t billeteA[kBytesBillete], billeteB[kBytesBillete];
    ASSERT_TRUE(Billete("ana", billeteA));
    ASSERT_TRUE(Billete("bea", billeteB));
    a->EnviarUserConnect("ana", billeteA);
    m_bDirectorioParado = true;  // ana's check is outstanding meanwhile
    ASSERT_TRUE(Hasta([&] {
        a->Procesar();
        return m_pServidor->Pendientes().size() == 1 && m_pServidor->Pendientes()[0].m_bPreguntado;
    }));
    for (uint8_t i = 1; i <= 3; ++i) {
        auto ido = Cliente();
        uint8_t falso[kBytesBillete] = {i};
        ido->EnviarUserConnect("bea", falso);
        ASSERT_TRUE(Hasta([&] { return m_pServidor->Pendientes().size() == 2; }, ido.get()));
        ido.reset();
        // Well within the directory's 30 s, after which ana's check would be given up.
        EXPECT_TRUE(Hasta([&] { return m_pServidor->Pendientes().size() == 1; }, nullptr, 300))
            << "link " << int(i) << " gone";
    }
    auto b = Cliente();
    b->EnviarUserConnect("bea", billeteB);
    ASSERT_TRUE(Hasta([&] { return m_pServidor->Pendientes().size() == 2; }, b.get()));
    m_bDirectorioParado = false;
    ASSERT_TRUE(Hasta(
        [&] {
            b->Procesar();
            return a->m_bConexionRespondida && b->m_bConexionRespondida;
        },
        a.get()));
    EXPECT_FALSE(a->m_bConexionRechazada);
    EXPECT_FALSE(b->m_bConexionRechazada);
    EXPECT_EQ(m_pServidor->Admitidos().size(), 2u);
}

// Anybody may claim a name: a link asking under a user's name with a made-up ticket, while the
// directory is being asked about it, does not turn the user's own request away; the tickets decide.
// A second good ticket of an admitted account, on another link, is refused to the newcomer.
TEST_F(PartidaOnline, UnaPeticionAjenaConElMismoNombreNoEchaAlUsuario)
{
    AbrirDirectorioServidor();
    Login("ana");
    auto intruso = Cliente();
    auto ana = Cliente();
    uint8_t inventado[kBytesBillete];
    std::memset(inventado, 0x5A, sizeof inventado);
    uint8_t billete[kBytesBillete];
    ASSERT_TRUE(Billete("ana", billete));
    m_bDirectorioParado = true;  // the intruder's request waits for the directory
    intruso->EnviarUserConnect("ana", inventado);
    ASSERT_TRUE(Hasta([&] {
        intruso->Procesar();
        return m_pServidor->Pendientes().size() == 1;
    }));
    ana->EnviarUserConnect("ana", billete);
    EXPECT_TRUE(Hasta([&] {
        ana->Procesar();
        return m_pServidor->Pendientes().size() == 2 || !ana->EnlaceVivo();
    }));
    EXPECT_TRUE(ana->EnlaceVivo()) << "her request waits its turn";
    m_bDirectorioParado = false;
    ASSERT_TRUE(Hasta([&] {
        intruso->Procesar();
        return ana->m_bConexionRespondida || !ana->EnlaceVivo();
    }, ana.get()));
    EXPECT_TRUE(ana->m_bConexionRespondida);
    EXPECT_FALSE(ana->m_bConexionRechazada);
    EXPECT_TRUE(m_pServidor->PuedeAutenticar(ana->Red()->GetIdPropio()));
    EXPECT_TRUE(intruso->m_bConexionRechazada);
    EXPECT_FALSE(m_pServidor->PuedeAutenticar(intruso->Red()->GetIdPropio()));
    EXPECT_TRUE(EnLog("*** ADMISION DE ana (JUGADOR " + std::to_string(intruso->Red()->GetIdPropio()) +
                      "): RECHAZADA ***"));

    // Her second client (another computer, another window) is told that the account plays the
    // game elsewhere, not left to see its link close.
    auto otra = Cliente();
    uint8_t segundo[kBytesBillete];
    ASSERT_TRUE(Billete("ana", segundo));
    EXPECT_EQ(ConectarCon(*otra, "ana", segundo), 0);
    EXPECT_EQ(otra->m_nMotivoRechazo, kConexionEnOtroCliente);
    EXPECT_FALSE(m_pServidor->PuedeAutenticar(otra->Red()->GetIdPropio()));
    EXPECT_TRUE(ana->EnlaceVivo());
    EXPECT_EQ(m_pServidor->Admitidos().size(), 1u);
    EXPECT_TRUE(EnLog("*** ana YA ESTA ADMITIDO EN OTRO ENLACE: JUGADOR " +
                      std::to_string(otra->Red()->GetIdPropio()) + " FUERA ***"));
    // So is one coming once her first client holds a club: that client plays on, its club its own.
    Elegir(*ana, 3, "Ana");
    auto tercera = Cliente();
    uint8_t tercero[kBytesBillete];
    ASSERT_TRUE(Billete("ana", tercero));
    EXPECT_EQ(ConectarCon(*tercera, "ana", tercero), 0);
    EXPECT_EQ(tercera->m_nMotivoRechazo, kConexionEnOtroCliente);
    EXPECT_EQ(m_pServidor->EquiposDe(ana->Red()->GetIdPropio()), 1u);
    EXPECT_EQ(m_pServidor->EquiposDe(tercera->Red()->GetIdPropio()), 0u);
    EXPECT_TRUE(ana->EnlaceVivo());
}

// The clubs' list (the largest answer for a request of a few bytes) goes to admitted users only.
TEST_F(PartidaOnline, LaListaDeClubesSoloLaTieneUnUsuarioAdmitido)
{
    static std::vector<std::string> s_aLineas;
    s_aLineas.clear();
    PonerRegistroRed([](const char* linea) { s_aLineas.push_back(linea); });
    AbrirDirectorioServidor();
    Login("ana");
    auto a = Cliente();
    ASSERT_TRUE(a->PedirInfoSeleccionEquipo());
    EXPECT_FALSE(Hasta([&] { return a->TieneInfoSeleccionEquipo(); }, a.get(), 200));
    const std::string par = "seleccion: " + m_pServidor->Canal()->TextoRemitente(a->Red()->GetIdPropio());
    EXPECT_TRUE(std::any_of(s_aLineas.begin(), s_aLineas.end(),
                            [&](const std::string& l) { return l.find(par) != std::string::npos; }));
    EXPECT_FALSE(EnLog("SOLICITADOS DATOS DE SELECCION"));
    ASSERT_EQ(Conectar(*a, "ana"), 1);
    ASSERT_TRUE(a->PedirInfoSeleccionEquipo());
    EXPECT_TRUE(Hasta([&] { return a->TieneInfoSeleccionEquipo(); }, a.get()));
    PonerRegistroRed([](const char*) {});
}

// A link that joined the game and never sent its ticket (a hostile peer skipping the login) asks
// for everything a user may ask: nothing is served, nothing of the game changes, its chat line under
// a user's club reaches nobody, and the admitted users on their own links are served all the while.
TEST_F(PartidaOnline, CadaPeticionDeUnEnlaceSinAdmitirSeRechazaYLosAdmitidosSiguenServidos)
{
    static std::vector<std::string> s_aLineas;
    s_aLineas.clear();
    auto [a, b] = DosAdmitidos();
    ASSERT_TRUE(a && b);
    Elegir(*a, 3, "Ana");
    Elegir(*b, 4, "Bea");
    ASSERT_EQ(m_pServidor->Usuarios().size(), 2u);
    for (CPartidaOnline* c : {a.get(), b.get()}) {
        ASSERT_TRUE(c->BD()->EnviarAuth());
        ASSERT_TRUE(Hasta([&] { return c->BD()->m_bEstadoRecibido != 0; }, c));
    }
    const size_t usuariosBD = m_pServidor->BD()->Usuarios().size();
    auto intruso = Cliente();
    ASSERT_TRUE(intruso->EnlaceVivo());
    const uint32_t idIntruso = intruso->Red()->GetIdPropio();
    ASSERT_FALSE(m_pServidor->PuedeAutenticar(idIntruso));
    PonerRegistroRed([](const char* linea) { s_aLineas.push_back(linea); });
    const std::string par = m_pServidor->Canal()->TextoRemitente(idIntruso);
    auto registrado = [&](const std::string& texto) {
        return std::any_of(s_aLineas.begin(), s_aLineas.end(), [&](const std::string& l) {
            return l.find(texto) != std::string::npos && l.find(par) != std::string::npos;
        });
    };
    // The game as the users left it: who holds which club under which name, nobody in the season.
    auto igual = [&] {
        const auto& u = m_pServidor->Usuarios();
        return u.size() == 2 && u[0].m_nEquipo == 3 && std::string(u[0].m_szManager) == "Ana" &&
               u[0].m_nPropietario == a->Red()->GetIdPropio() && u[1].m_nEquipo == 4 &&
               u[1].m_nPropietario == b->Red()->GetIdPropio() && !u[0].m_bEnTemporada && !u[1].m_bEnTemporada &&
               CContextoJuego::m_pListaManagers->GetNum() == 0 && m_pServidor->BD()->Usuarios().size() == usuariosBD;
    };
    const uint32_t servidor = 1;
    struct SCaso {
        const char* caso;
        std::function<void()> enviar;
        std::function<bool()> rechazado;  // the refusal as the intruder gets it or the server says it
    };
    PtrMensaje<CVTDASelectEquipo> eleccion;
    PtrMensaje<CVTDABorrarJugador> borrado;
    PtrMensaje<CVTDACambiarNombreJugador> cambio;
    const SCaso casos[] = {
        {"a free club", [&] { eleccion = PedirClub(*intruso, 5, "Intruso"); },
         [&] { return eleccion && eleccion->m_bRechazado && eleccion->m_nMotivo == kSeleccionNoAdmitido; }},
        {"a user's club", [&] { eleccion = PedirClub(*intruso, 3, "Intruso"); },
         [&] { return eleccion && eleccion->m_bRechazado && eleccion->m_nMotivo == kSeleccionNoAdmitido; }},
        {"the clubs' list",
         [&] {
             CVTDASeleccionEquipoInfo p;
             intruso->Canal()->Enviar(&p, &servidor);
             Hasta([&] { return registrado("pide los clubes sin haber sido admitido"); }, intruso.get(), 200);
         },
         [&] { return registrado("pide los clubes sin haber sido admitido") && !intruso->TieneInfoSeleccionEquipo(); }},
        {"a user's club deleted",
         [&] {
             CVTDABorrarJugador p;
             p.m_nEquipo = 3;
             borrado = Pedir<CVTDABorrarJugador>(*intruso, p);
         },
         [&] { return borrado && borrado->m_bRechazado; }},
        {"a user's manager renamed",
         [&] {
             CVTDACambiarNombreJugador p;
             p.m_nEquipo = 3;
             std::strcpy(p.m_szNombre, "Intruso");
             cambio = Pedir<CVTDACambiarNombreJugador>(*intruso, p);
         },
         [&] { return cambio && cambio->m_bRechazado && cambio->m_szNombre[0] == 0; }},
        {"the season entered",
         [&] {
             EntrarEnTemporada(*intruso);
             Hasta([&] { return EnLog("PROCEDIMIENTO NO CORRECTO"); }, intruso.get(), 200);
         },
         [&] { return EnLog("PROCEDIMIENTO NO CORRECTO"); }},
        {"a chat line as a user's club",
         [&] {
             CVTDAChatMsg p;
             p.m_nEquipo = 3;
             std::strcpy(p.m_szTexto, "soy Ana");
             intruso->Canal()->Enviar(&p, &servidor);
             Hasta([&] { return registrado("por un club que no es suyo (3)"); }, intruso.get(), 200);
         },
         [&] {
             uint32_t de = 0;
             for (int i = 0; i < 50; ++i) {
                 if (RecibirMensaje<CVTDAChatMsg>(b->Canal(), de) || RecibirMensaje<CVTDAChatMsg>(a->Canal(), de))
                     return false;
                 m_Reloj.Reloj().Dormir(10);
             }
             return registrado("por un club que no es suyo (3)");
         }},
        {"a user's club's records",
         [&] {
             CVTDADataGroupReq p;
             p.AnadirItem(FabricaDe<CVTDAEquipo>(), 3, true);
             p.m_nPeticion = 77;
             intruso->Canal()->Enviar(&p, &servidor);
         },
         [&] {
             uint32_t de = 0;
             return !Hasta([&] { return RecibirMensaje<CVTDADataGroup>(intruso->Canal(), de) != nullptr; }, nullptr, 200) &&
                    !m_pServidor->BD()->BloqueadoEscritura(FabricaDe<CVTDAEquipo>(), 3);
         }},
        // Last: the database's authentication of a link nobody vouched for drops the link.
        {"the database's authentication",
         [&] {
             CVTDAAuth p;
             intruso->Canal()->Enviar(&p, &servidor);
             Hasta([&] { return !intruso->EnlaceVivo(); }, intruso.get(), 500);
         },
         [&] { return EnLog("NUEVO JUGADOR ECHADO (SIN ADMISION)") && !intruso->EnlaceVivo(); }},
    };
    for (const SCaso& c : casos) {
        c.enviar();
        EXPECT_TRUE(c.rechazado()) << c.caso;
        EXPECT_TRUE(igual()) << c.caso;
        // The admitted users are served meanwhile.
        const auto r = PedirClub(*a, 6, "");
        ASSERT_NE(r, nullptr) << c.caso;
        EXPECT_EQ(r->m_nMotivo, kSeleccionNombreNoValido) << c.caso;
    }
    EXPECT_FALSE(m_pServidor->PuedeAutenticar(idIntruso));
    Elegir(*b, 7, "Bea B");
    EXPECT_EQ(m_pServidor->EquiposDe(b->Red()->GetIdPropio()), 2u);
    PonerRegistroRed([](const char*) {});
}

// What only the server sends (its users' rows, their times, its season's screens) is no client's to
// send it: the server drops the link that does, before reading the body, and says so naming it. A
// link not admitted sends the rows of the users' list, thousands of them in a few bytes each, that
// read would take hundreds of bytes apiece and wait unasked for in the server's queue; an admitted
// user sends a time. Another admitted user plays on.
TEST_F(PartidaOnline, LoQueSoloEnviaElServidorNoLoLeeDeUnClienteYLoEcha)
{
    static std::vector<std::string> s_aLineas;
    s_aLineas.clear();
    auto [a, b] = DosAdmitidos();
    ASSERT_TRUE(a && b);
    auto intruso = Cliente();
    ASSERT_TRUE(intruso->EnlaceVivo());
    PonerRegistroRed([](const char* linea) { s_aLineas.push_back(linea); });
    CVTDAChatUsers filas;
    filas.m_aLineas.resize(2000);
    CVTDATimeRemaining tiempo;
    tiempo.m_bPartido = true;
    const struct {
        const char* caso;
        CPartidaOnline* desde;
        CVTDABase* mensaje;
    } casos[] = {{"the users' rows from a link not admitted", intruso.get(), &filas},
                 {"a time from an admitted user", a.get(), &tiempo}};
    const uint32_t servidor = 1;
    for (const auto& c : casos) {
        const std::string par = m_pServidor->Canal()->TextoRemitente(c.desde->Red()->GetIdPropio());
        ASSERT_TRUE(c.desde->Canal()->Enviar(c.mensaje, &servidor)) << c.caso;
        auto dicho = [&] {
            return std::any_of(s_aLineas.begin(), s_aLineas.end(), [&](const std::string& l) {
                return l.find("que solo envia el servidor: fuera") != std::string::npos &&
                       l.find(par) != std::string::npos;
            });
        };
        EXPECT_TRUE(Hasta([&] { return dicho() && !c.desde->EnlaceVivo(); }, c.desde)) << c.caso;
        EXPECT_EQ(m_pServidor->Canal()->NumPendientes(), 0u) << c.caso;
    }
    PonerRegistroRed(nullptr);
    EXPECT_TRUE(b->EnlaceVivo());
    EXPECT_TRUE(m_pServidor->PropietarioEnlazado(b->Red()->GetIdPropio()));
}

TEST_F(PartidaOnline, EquiposElegidosHastaSesentaYEscrituraAjenaRechazada)
{
    auto [a, b] = DosAdmitidos();
    ASSERT_TRUE(a && b);
    // Not admitted yet as a database user before its auth.
    const uint32_t idA = a->Red()->GetIdPropio();
    const uint32_t idB = b->Red()->GetIdPropio();
    for (int i = 1; i <= 59; ++i)
        Elegir(*a, static_cast<uint16_t>(i), ("Manager " + std::to_string(i)).c_str());
    EXPECT_EQ(m_pServidor->EquiposDe(idA), 59u);
    Elegir(*a, 60, "Manager 60");  // the 60th is still accepted: 59 owned before it
    EXPECT_EQ(m_pServidor->EquiposDe(idA), 60u);
    Elegir(*a, 61, "Manager 61");
    EXPECT_EQ(m_pServidor->EquiposDe(idA), 60u);
    EXPECT_TRUE(EnLog("LIMITE DE EQUIPOS"));
    // Taken team and taken name.
    Elegir(*b, 5, "Otro");
    EXPECT_TRUE(EnLog("*** SE INTENTO ELEGIR UN EQUIPO YA USADO (Club 5) ***"));
    Elegir(*b, 62, "Manager 7");
    EXPECT_TRUE(EnLog("*** SE INTENTO ENTRAR CON UN NOMBRE YA USADO (Manager 7) ***"));
    Elegir(*b, 62, "Bea");
    EXPECT_EQ(m_pServidor->EquiposDe(idB), 1u);

    // B authenticates; a write to A's team is refused, one to its own is granted.
    ASSERT_TRUE(b->BD()->EnviarAuth());
    ASSERT_TRUE(Hasta([&] { return b->BD()->m_bEstadoRecibido != 0; }, b.get()));
    CVTDADataGroup ajeno;
    ajeno.AnadirItem(FabricaDe<CVTDAEquipo>(), 5, true);
    ASSERT_TRUE(b->BD()->PedirGrupoDatos(ajeno));
    ASSERT_TRUE(Hasta([&] { return b->BD()->m_aPeticionesPendientes.empty(); }, b.get()));
    EXPECT_FALSE(m_pServidor->BD()->BloqueadoEscritura(FabricaDe<CVTDAEquipo>(), 5));
    CVTDADataGroup propio;
    propio.AnadirItem(FabricaDe<CVTDAEquipo>(), 62, true);
    b->BD()->m_aRetenidos.clear();
    ASSERT_TRUE(b->BD()->PedirGrupoDatos(propio));
    b->BD()->EsperarDatos();
    EXPECT_TRUE(m_pServidor->BD()->BloqueadoPorUsuario(FabricaDe<CVTDAEquipo>(), 62, idB));
}

TEST_F(PartidaOnline, UsuarioIdoPasaAlServidorYVuelveTrasPreguntarOtraVez)
{
    auto a = AnaAdmitida();
    ASSERT_TRUE(a);
    Elegir(*a, 3, "Ana");
    Elegir(*a, 4, "Ana B");
    ASSERT_EQ(m_pServidor->Usuarios().size(), 2u);
    a.reset();  // the link goes
    ASSERT_TRUE(Hasta([&] { return m_pServidor->EsUsuarioServidor(3) && m_pServidor->EsUsuarioServidor(4); }));
    EXPECT_TRUE(EnLog("*** ELIMINADO JUGADOR 2 POR DESCONEXION DE JUEGO (Club 4) ***"));
    EXPECT_TRUE(EnLog("*** ELIMINADO JUGADOR 1 POR DESCONEXION DE JUEGO (Club 3) ***"));

    // Back with a fresh ticket of the login: asked again, then both teams return to the new link.
    auto b = Cliente();
    ASSERT_EQ(Conectar(*b, "ana"), 1);
    EXPECT_TRUE(b->m_bConexionAceptada);  // a returning account
    const uint32_t idB = b->Red()->GetIdPropio();
    EXPECT_EQ(m_pServidor->EquiposDe(idB), 2u);
    EXPECT_TRUE(m_pServidor->PuedeAutenticar(idB));
    b.reset();
    ASSERT_TRUE(Hasta([&] { return m_pServidor->EsUsuarioServidor(3); }));

    // The login gone, with the last ticket it handed out but a minute old: refused, the teams stay
    // with the server.
    uint8_t viejo[kBytesBillete];
    ASSERT_TRUE(Billete("ana", viejo));
    m_aPorCuenta.clear();
    m_aLogins.clear();
    ASSERT_TRUE(Hasta([&] { return m_pDirectorio->NumEnlaces() == 1; }));
    m_Reloj.m_nAhora += CDirectorioLocal::kVigenciaBillete;
    auto c = Cliente();
    EXPECT_EQ(ConectarCon(*c, "ana", viejo), 0);
    EXPECT_TRUE(m_pServidor->EsUsuarioServidor(3));
    EXPECT_EQ(m_pServidor->EquiposDe(c->Red()->GetIdPropio()), 0u);
}

TEST_F(PartidaOnline, BorrarCambiarNombreYEntrarEnTemporadaSoloConLosEquiposPropios)
{
    auto [a, b] = DosAdmitidos();
    ASSERT_TRUE(a && b);
    Elegir(*a, 3, "Ana");
    Elegir(*a, 4, "Ana de los Montes Altos");  // 23 characters
    // Every user sees the managers' names: one with a control character is refused.
    for (const char* nombre : {"Bea\n", "\x1b[31mBea", "Be\x7f"}) {
        auto r = PedirClub(*b, 5, nombre);
        ASSERT_NE(r, nullptr) << nombre;
        EXPECT_TRUE(r->m_bRechazado) << nombre;
        EXPECT_TRUE(EnLog("*** SELECCION RECHAZADA (Club 5): NOMBRE CON CARACTERES DE CONTROL ***")) << nombre;
    }
    // So is one that shows nothing where it is written (only spaces, no-break ones among them), or
    // holds a byte no screen shows as a character (one the code page leaves out, a soft hyphen).
    struct SNombreMalo {
        const char* nombre;
        const char* log;
    };
    for (const SNombreMalo& c : {SNombreMalo{"   ", "NOMBRE VACIO"}, SNombreMalo{" \xA0 ", "NOMBRE VACIO"},
                                 SNombreMalo{"Be\xAD" "a", "NOMBRE CON CARACTERES QUE NO SE VEN"},
                                 SNombreMalo{"Bea\x81", "NOMBRE CON CARACTERES QUE NO SE VEN"},
                                 SNombreMalo{"\x9D" "Bea", "NOMBRE CON CARACTERES QUE NO SE VEN"}}) {
        auto r = PedirClub(*b, 5, c.nombre);
        ASSERT_NE(r, nullptr) << c.nombre;
        EXPECT_TRUE(r->m_bRechazado) << c.nombre;
        EXPECT_EQ(r->m_nMotivo, kSeleccionNombreNoValido) << c.nombre;
        EXPECT_TRUE(EnLog(std::string("*** SELECCION RECHAZADA (Club 5): ") + c.log + " ***")) << c.nombre;
    }
    // Another manager's name with spaces about it, or a space doubled, would read as hers on
    // every screen: it is hers.
    for (const char* nombre : {" Ana", "Ana ", "\xA0" "Ana", "Ana  de los Montes Altos"}) {
        auto r = PedirClub(*b, 5, nombre);
        ASSERT_NE(r, nullptr) << nombre;
        EXPECT_TRUE(r->m_bNombreUsado) << nombre;
        EXPECT_EQ(r->m_nMotivo, kSeleccionNombreUsado) << nombre;
    }
    // The managers' list shows 14 characters of a name: one that reads as another manager's there
    // is taken, however it goes on.
    {
        auto r = PedirClub(*b, 5, "Ana de los Montes Bajos");
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->m_bNombreUsado);
        EXPECT_TRUE(EnLog("*** SE INTENTO ENTRAR CON UN NOMBRE YA USADO (Ana de los Montes Bajos) ***"));
    }
    EXPECT_EQ(m_pServidor->Usuarios().size(), 2u);
    Elegir(*b, 5, "Bea");
    ASSERT_EQ(m_pServidor->Usuarios().size(), 3u);

    struct SBorrar {
        CPartidaOnline* quien;
        uint16_t equipo;
        bool rechazado;
        const char* log;
    };
    for (const SBorrar& c : {SBorrar{b.get(), 3, true, "*** EL CLIENTE NO ES PROPIETARIO DEL EQUIPO DEL JUGADOR A BORRAR ***"},
                             SBorrar{a.get(), 6, true, "*** JUGADOR A BORRAR NO ESTA ELEGIDO POR NINGUN JUGADOR"}}) {
        CVTDABorrarJugador p;
        p.m_nEquipo = c.equipo;
        auto r = Pedir<CVTDABorrarJugador>(*c.quien, p);
        ASSERT_NE(r, nullptr) << c.equipo;
        EXPECT_EQ(r->m_bRechazado, c.rechazado) << c.equipo;
        EXPECT_EQ(r->m_nEquipo, c.equipo);
        EXPECT_TRUE(EnLog(c.log)) << c.log;
    }
    EXPECT_EQ(m_pServidor->Usuarios().size(), 3u);

    struct SCambio {
        CPartidaOnline* quien;
        uint16_t equipo;
        const char* nombre;
        bool usado, rechazado;
        const char* log;
    };
    for (const SCambio& c :
         {SCambio{a.get(), 3, "Bea", true, false, "*** EL NOMBRE PEDIDO YA ESTA SIENDO USADO ***"},
          SCambio{a.get(), 3, "Ana de los Montes Altos", true, false, "*** EL NOMBRE PEDIDO YA ESTA SIENDO USADO ***"},
          SCambio{b.get(), 3, "Intrusa", false, true, "NO ES PROPIETARIO DEL EQUIPO DEL JUGADOR A CAMBIAR NOMBRE ***"},
          // Refused before any name is looked at: a client that does not hold the club is never
          // told whether a name is in use.
          SCambio{b.get(), 3, "Ana", false, true, "NO ES PROPIETARIO DEL EQUIPO DEL JUGADOR A CAMBIAR NOMBRE ***"},
          SCambio{b.get(), 6, "Ana de los Montes Altos", false, true, "NO ESTA ELEGIDO POR NINGUN JUGADOR ***"},
          SCambio{b.get(), 5, "Ana de los Montes Bajos", true, false, "*** EL NOMBRE PEDIDO YA ESTA SIENDO USADO ***"},
          SCambio{a.get(), 3, "", false, true, "NOMBRE VACIO"},
          SCambio{a.get(), 3, "Ana\nBea", false, true, "NOMBRE CON CARACTERES DE CONTROL: CAMBIO RECHAZADO"},
          SCambio{a.get(), 3, "Ana\x1b[2J", false, true, "NOMBRE CON CARACTERES DE CONTROL: CAMBIO RECHAZADO"},
          SCambio{a.get(), 3, " \xA0 ", false, true, "*** NOMBRE VACIO: CAMBIO RECHAZADO ***"},
          SCambio{a.get(), 3, "An\xAD" "a", false, true, "NOMBRE CON CARACTERES QUE NO SE VEN: CAMBIO RECHAZADO"},
          SCambio{a.get(), 3, "  Bea ", true, false, "*** EL NOMBRE PEDIDO YA ESTA SIENDO USADO ***"},
          SCambio{a.get(), 3, "Ana Primera", false, false, "*** NOMBRE CAMBIADO CORRECTAMENTE: Ana POR Ana Primera"}}) {
        CVTDACambiarNombreJugador p;
        p.m_nEquipo = c.equipo;
        std::strcpy(p.m_szNombre, c.nombre);
        auto r = Pedir<CVTDACambiarNombreJugador>(*c.quien, p);
        ASSERT_NE(r, nullptr) << c.nombre;
        EXPECT_EQ(r->m_bNombreUsado, c.usado) << c.nombre;
        EXPECT_EQ(r->m_bRechazado, c.rechazado) << c.nombre;
        EXPECT_STREQ(r->m_szNombre, c.usado || c.rechazado ? "" : c.nombre);
        EXPECT_TRUE(EnLog(c.log)) << c.log;
    }
    EXPECT_STREQ(m_pServidor->Usuarios()[0].m_szManager, "Ana Primera");

    // Entering the season: every team of the sender gets a human manager, named with 14 characters at most.
    CListaManagers& managers = *CContextoJuego::m_pListaManagers;
    EntrarEnTemporada(*a);
    ASSERT_TRUE(Hasta([&] { return managers.GetNum() == 2; }, a.get()));
    EXPECT_STREQ(managers[0].m_szNombre, "Ana Primera");
    EXPECT_STREQ(managers[1].m_szNombre, "Ana de los Mon");
    EXPECT_EQ(managers[1].m_nEquipo, 4u);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(managers[i].m_nJugadorOnline, a->Red()->GetIdPropio()) << "the client that runs manager " << i;
    EXPECT_TRUE(CPartidaOnline::EsEquipoHumano(3));
    EXPECT_FALSE(CPartidaOnline::EsEquipoHumano(5));
    EXPECT_EQ(CContextoJuego::m_pListaEquipos->GetEquipo(4)->GetIndiceManager(), 1u);
    EXPECT_EQ(CContextoJuego::m_pOpciones->m_nManagerActual, 1u);
    EXPECT_TRUE(m_pServidor->Usuarios()[1].m_bEnTemporada);
    EXPECT_FALSE(m_pServidor->Usuarios()[2].m_bEnTemporada);
    EXPECT_TRUE(EnLog(" => Club 4"));
    EXPECT_TRUE(m_pServidor->PartidaCambiada());
    EXPECT_EQ(m_pServidor->Admitidos().size(), 1u) << "ana's admission record is gone, bea's stays";

    // A second entry changes nothing and logs the error.
    EntrarEnTemporada(*a);
    ASSERT_TRUE(Hasta([&] { return EnLog("*** ERROR: PROCEDIMIENTO NO CORRECTO ***"); }, a.get()));
    EXPECT_EQ(managers.GetNum(), 2);

    // Deleting a team in the season removes its manager too.
    CVTDABorrarJugador borrar;
    borrar.m_nEquipo = 3;
    auto r = Pedir<CVTDABorrarJugador>(*a, borrar);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->m_bRechazado);
    EXPECT_EQ(managers.GetNum(), 1);
    EXPECT_EQ(managers[0].m_nEquipo, 4u);
    EXPECT_FALSE(CPartidaOnline::EsEquipoHumano(3));
    EXPECT_EQ(m_pServidor->Usuarios().size(), 2u);
    EXPECT_EQ(m_pServidor->Usuarios()[0].m_nEquipo, 4u);
}

TEST_F(PartidaOnline, LaSegundaListaSeDiceAlDirectorioDeUnoEnUnoYSinEnlaceSeVacia)
{
    CAdmisionUsuario x;
    std::strcpy(x.m_szUsuario, "ana");
    x.m_nId = 7;
    CAdmisionUsuario y = x;
    std::strcpy(y.m_szUsuario, "bea");
    y.m_nId = 8;
    // No directory link: nothing can be told, nothing stays.
    m_pServidor->AnadirAviso(x);
    m_pServidor->PasoSesion();
    EXPECT_TRUE(m_pServidor->PendientesAviso().empty());

    AbrirDirectorioServidor();
    m_bDirectorioParado = true;
    m_pServidor->AnadirAviso(x);
    m_pServidor->AnadirAviso(y);
    m_pServidor->PasoSesion();
    ASSERT_FALSE(m_pServidor->Directorio().Texto18Libre()) << "the first one is being told";
    m_pServidor->PasoSesion();
    EXPECT_EQ(m_pServidor->PendientesAviso().size(), 2u) << "kept until the directory answers";
    m_bDirectorioParado = false;
    ASSERT_TRUE(Hasta([&] { return m_pServidor->PendientesAviso().size() == 1; }));
    EXPECT_STREQ(m_pServidor->PendientesAviso()[0].m_szUsuario, "bea");
    EXPECT_TRUE(Hasta([&] { return m_pServidor->PendientesAviso().empty(); }));
}

TEST_F(PartidaOnline, LasVeinticuatroClasesDeLaSesionVanTrasLasDeDatosEnSuOrdenYLaFichaYLosSucesosDelPartidoDetras)
{
    const FabricaVTDA esperadas[] = {
        FabricaDe<CVTDAServerData>(),        FabricaDe<CVTDAUserConnect>(),       FabricaDe<CVTDASeleccionEquipoInfo>(),
        FabricaDe<CVTDASelectEquipo>(),      FabricaDe<CVTDABorrarJugador>(),     FabricaDe<CVTDACambiarNombreJugador>(),
        FabricaDe<CVTDAEntrarEnTemporada>(), FabricaDe<CVTDADateReady>(),         FabricaDe<CVTDAJugarPartePartido>(),
        FabricaDe<CVTDACampeonCompeticion>(), FabricaDe<CVTDAPremiosManager>(),   FabricaDe<CVTDAPremiosGoleadores>(),
        FabricaDe<CVTDAPremiosPorteros>(),   FabricaDe<CVTDAPremiosJugador>(),    FabricaDe<CVTDAPantFinalComp>(),
        FabricaDe<CVTDAPantFinalLiga>(),     FabricaDe<CVTDAPantClasifGlobal>(),  FabricaDe<CVTDAPantInicioComp>(),
        FabricaDe<CVTDAPantInicioLiga>(),    FabricaDe<CVTDASorteoCompeticion>(), FabricaDe<CVTDADespedirJugador>(),
        FabricaDe<CVTDATimeRemaining>(),     FabricaDe<CVTDAChatUsers>(),         FabricaDe<CVTDAChatMsg>(),
    };
    const CCanalMensajes& canal = *m_pServidor->Canal();
    // After the channel's system classes and the engine's data classes, then this program's own
    // match facts and match goals and incidents last.
    ASSERT_GE(canal.NumRegistradas(), m_pServidor->BD()->NumClases() + std::size(esperadas) + 2);
    EXPECT_EQ(canal.Registrada(canal.NumRegistradas() - 2), FabricaDe<CVTDAFichaPartido>());
    EXPECT_EQ(canal.Registrada(canal.NumRegistradas() - 1), FabricaDe<CVTDASucesosPartido>());
    const size_t inicio = canal.NumRegistradas() - 2 - std::size(esperadas);
    for (size_t i = 0; i < std::size(esperadas); ++i)
        EXPECT_EQ(canal.Registrada(inicio + i), esperadas[i]) << "session class " << i;
    for (size_t i = 0; i < inicio; ++i)
        EXPECT_EQ(std::find(std::begin(esperadas), std::end(esperadas), canal.Registrada(i)), std::end(esperadas)) << i;
}

TEST_F(PartidaOnline, LosEventosDelServidorLleganALaColaYUnServidorQueInundaCierraLaSesion)
{
    auto a = AnaAdmitida();
    ASSERT_TRUE(a);
    const uint32_t id = a->Red()->GetIdPropio();
    CVTDACampeonCompeticion campeon;
    campeon.m_nEquipo = 4;
    campeon.m_Fecha = {9, 3, 2027};
    CVTDADateReady fecha;
    fecha.m_nEquipo = 3;
    fecha.m_Fecha = {2, 3, 2027};
    m_pServidor->Canal()->Enviar(&fecha, &id);
    m_pServidor->Canal()->Enviar(&campeon, &id);
    ASSERT_TRUE(Hasta([&] { return a->ColasEventos().HayDisparo() && !a->ColasEventos().m_aCampeones.empty(); }, a.get()));
    EXPECT_TRUE(a->ActualizarColaEventos());
    ASSERT_EQ(a->GetNumEventos(), 2);
    EXPECT_EQ(a->CopiarPrimerEvento().m_nTipo, static_cast<int>(CEventoOnline::kCampeon));
    EXPECT_EQ(a->CopiarPrimerEvento().m_nPantalla, 966);
    a->PonerPantallaPrimerEvento(950, 2);
    EXPECT_EQ(a->CopiarPrimerEvento().m_nPantalla, 950);
    a->QuitarPrimerEvento();
    EXPECT_EQ(a->CopiarPrimerEvento().m_nTipo, static_cast<int>(CEventoOnline::kFechaLista));

    // One queue past its bound: the server is flooding the client, which ends the session.
    for (size_t i = 0; i <= SColasEventosOnline::kMaxPorCola; ++i)
        m_pServidor->Canal()->Enviar(&campeon, &id);
    ASSERT_TRUE(Hasta([&] { return !a->EnlaceVivo(); }, a.get(), 5000));
    EXPECT_EQ(a->GetNumEventos(), 0);
    EXPECT_FALSE(a->ColasEventos().HayDisparo());
    bool enLog = false;
    for (const std::string& l : a->LineasLog())
        enLog = enLog || l.find("MAS EVENTOS") != std::string::npos;
    EXPECT_TRUE(enLog);
}


TEST_F(PartidaOnline, ElClienteEligeCambiaElNombreYBorraSusEquiposEsperandoLaRespuesta)
{
    auto [a, b] = DosAdmitidos();
    ASSERT_TRUE(a && b);
    EXPECT_STREQ(a->GetNombreUsuarioPropio(), "ana");

    // Without the selection information nothing is asked.
    EXPECT_FALSE(a->ElegirEquipo(3, "Ana", 5));
    for (CPartidaOnline* c : {a.get(), b.get()}) {
        ASSERT_TRUE(c->PedirInfoSeleccionEquipo());
        ASSERT_TRUE(Hasta([&] { return c->TieneInfoSeleccionEquipo(); }, c));
    }
    EXPECT_TRUE(a->ElegirEquipo(3, "Ana", 5));
    ASSERT_EQ(a->Usuarios().size(), 1u);
    EXPECT_EQ(a->Usuarios()[0].m_nPropietario, a->Red()->GetIdPropio());
    EXPECT_STREQ(a->Usuarios()[0].m_szManager, "Ana");
    EXPECT_STREQ(a->Usuarios()[0].m_szUsuario, "ana");
    EXPECT_EQ(a->IdUsuarioPorEquipo(3), static_cast<int32_t>(a->Red()->GetIdPropio()));
    EXPECT_EQ(a->IdUsuarioPorEquipo(4), CPartidaOnline::kIdUsuarioNulo);
    EXPECT_EQ(a->MarcaPorNombre("ana"), -1) << "a first choice marks the own entries with no time";
    EXPECT_TRUE(a->BD()->EsUsuario(a->Red()->GetIdPropio()));
    // A team it already has: false at once, nothing sent.
    const size_t lineas = m_pServidor->LineasLog().size();
    EXPECT_FALSE(a->ElegirEquipo(3, "Ana", 5));
    EXPECT_EQ(m_pServidor->LineasLog().size(), lineas);

    // A taken team: the answer ends the wait with its flag, the table unchanged.
    const uint32_t antes = m_Reloj.m_nAhora;
    EXPECT_FALSE(b->ElegirEquipo(3, "Bea", 20));
    EXPECT_TRUE(b->m_bSeleccionEquipoUsado);
    EXPECT_LT(m_Reloj.m_nAhora - antes, 20000u);
    EXPECT_TRUE(b->Usuarios().empty());

    // Rename: the client's own table follows the server's change; a taken name is refused.
    EXPECT_TRUE(a->CambiarNombreJugador(3, "Ana Primera", 5));
    EXPECT_STREQ(a->Usuarios()[0].m_szManager, "Ana Primera");
    EXPECT_FALSE(a->CambiarNombreJugador(3, "Ana Primera", 5)) << "the name it has already";
    ASSERT_TRUE(b->ElegirEquipo(5, "Bea", 5));
    EXPECT_FALSE(b->CambiarNombreJugador(5, "Ana Primera", 5));
    EXPECT_TRUE(b->m_bRenombreNombreUsado);
    EXPECT_STREQ(b->Usuarios()[0].m_szManager, "Bea");
    // A name with spaces about it and inside is taken tidied, and the client's table has it so.
    EXPECT_TRUE(b->CambiarNombreJugador(5, "  Bea \xA0 Dos ", 5));
    EXPECT_STREQ(b->Usuarios()[0].m_szManager, "Bea Dos");
    EXPECT_STREQ(m_pServidor->Usuarios()[1].m_szManager, "Bea Dos");

    // Delete: another's team is refused by the server (this client holds no entry of it, so its
    // own wait has nothing to see); its own goes, and with its only entry its database user too.
    b->BorrarJugador(3, 5);
    ASSERT_TRUE(Hasta([&] { return b->m_bBorradoRechazado; }, b.get()));
    EXPECT_EQ(m_pServidor->EquiposDe(a->Red()->GetIdPropio()), 1u);
    // With 0 seconds the session is pumped once and the state at that moment reported: the answer
    // has not come yet.
    EXPECT_FALSE(a->BorrarJugador(3, 0));
    EXPECT_EQ(a->Usuarios().size(), 1u);
    ASSERT_TRUE(Hasta([&] { return a->Usuarios().empty(); }, a.get()));
    EXPECT_FALSE(a->m_bBorradoRechazado);
    EXPECT_FALSE(a->BD()->EsUsuario(a->Red()->GetIdPropio()));
    EXPECT_EQ(m_pServidor->EquiposDe(a->Red()->GetIdPropio()), 0u);

    // Entering the season marks every own entry.
    b->PedirEntrarEnTemporada();
    EXPECT_TRUE(b->Usuarios()[0].m_bEnTemporada);
    ASSERT_TRUE(Hasta([&] { return CContextoJuego::m_pListaManagers->GetNum() == 1; }, b.get()));

    // The link gone, a wait ends at once as lost.
    m_pServidor.reset();
    const uint32_t t0 = m_Reloj.m_nAhora;
    ASSERT_TRUE(Hasta([&] { return !b->EnlaceVivo(); }, b.get(), 15000));
    EXPECT_FALSE(b->CambiarNombreJugador(5, "Otra", 60));
    EXPECT_LT(m_Reloj.m_nAhora - t0, 60000u);
}

TEST_F(PartidaOnline, ElPasoDelClienteGuardaChatTiempoSeleccionYRespuestasDelServidor)
{
    auto a = AnaAdmitida();
    ASSERT_TRUE(a);
    const uint32_t id = a->Red()->GetIdPropio();
    CCanalMensajes& servidor = *m_pServidor->Canal();
    auto enviar = [&](CVTDABase& m) { ASSERT_TRUE(servidor.Enviar(&m, &id)); };

    // 101 chat lines in one go: the 100 newest stay.
    for (int i = 0; i <= 100; ++i) {
        CVTDAChatMsg m;
        std::snprintf(m.m_szTexto, sizeof m.m_szTexto, "linea %d", i);
        m.m_nEquipo = static_cast<uint16_t>(i);
        enviar(m);
    }
    std::vector<CMensajeChat> lineas;
    ASSERT_TRUE(Hasta([&] {
        a->CopiarMensajesChat(lineas);
        return lineas.size() == 100 && lineas.back().m_nEquipo == 100;
    }, a.get()));
    EXPECT_STREQ(lineas.front().m_szTexto, "linea 1");
    EXPECT_TRUE(a->m_bMensajesChatCambiados);

    // The chat users replace the list, stamped with their arrival.
    CVTDAChatUsers u;
    u.m_aLineas.resize(2);
    u.m_aLineas[0].m_nEquipo = 3;
    std::strcpy(u.m_aLineas[1].m_szPartido, "2/3, Liga, Club 4 - Club 5");
    enviar(u);
    std::vector<CLineaChat> usuarios;
    ASSERT_TRUE(Hasta([&] {
        a->CopiarUsuariosChat(usuarios);
        return usuarios.size() == 2;
    }, a.get()));
    EXPECT_EQ(usuarios[0].m_nEquipo, 3);
    EXPECT_STREQ(usuarios[1].m_szPartido, "2/3, Liga, Club 4 - Club 5");
    EXPECT_GT(usuarios[0].m_nLlegada, 0u);
    EXPECT_TRUE(a->m_bUsuariosChatCambiados);

    // Timed messages: only a later sequence is taken, across the wrap of the 32-bit count.
    struct {
        uint32_t secuencia;
        uint16_t primero;
        uint32_t guardada;
    } tiempos[] = {{7, 70, 7}, {5, 50, 7}, {7, 71, 7}, {0x7FFFFFF0u, 1, 0x7FFFFFF0u},
                   {0xFFFFFF00u, 2, 0xFFFFFF00u}, {3, 3, 3}};
    for (const auto& t : tiempos) {
        CVTDATimeRemaining m;
        m.m_bPartido = true;
        m.m_nSecuencia = t.secuencia;
        m.m_nPrimero = t.primero;
        m.m_nClave = 900;
        enviar(m);
        // A marker behind it shows the round took it.
        CVTDAChatMsg marca;
        marca.m_nEquipo = static_cast<uint16_t>(1000 + t.primero);
        enviar(marca);
        ASSERT_TRUE(Hasta([&] {
            a->CopiarMensajesChat(lineas);
            return lineas.back().m_nEquipo == 1000 + t.primero;
        }, a.get()));
        EXPECT_EQ(a->m_Tiempo.m_nSecuencia, t.guardada) << t.secuencia;
    }
    EXPECT_EQ(a->m_Tiempo.m_nPrimero, 3);
    EXPECT_EQ(a->m_Tiempo.m_nValor, 900u);
    EXPECT_TRUE(a->m_bTiempoRecibido);

    // The selection information is kept and asked about.
    CVTDASeleccionEquipoInfo info;
    info.m_aCompeticiones.resize(3);
    info.m_aCompeticiones[0] = {1, 22, {{{3, false}, {4, true}}, {{5, false}}}};
    info.m_aCompeticiones[1] = {2, 24, {{{6, false}}}};
    info.m_aCompeticiones[2] = {7, 22, {{{4, false}}}};
    enviar(info);
    ASSERT_TRUE(Hasta([&] { return a->TieneInfoSeleccionEquipo(); }, a.get()));
    EXPECT_EQ(a->NumEntradasSeleccion(22), 2);
    EXPECT_EQ(a->EntradaSeleccion(1, 22), 7u);
    EXPECT_EQ(a->EntradaSeleccion(2, 22), 0xFFFFu);
    EXPECT_EQ(a->NumValoresSeleccion(1, 0), 2);
    EXPECT_EQ(a->NumValoresSeleccion(1, 1), 1);
    EXPECT_EQ(a->NumValoresSeleccion(9, 0), 0);
    EXPECT_EQ(a->ValorSeleccion(1, 1, 0), 5u);
    EXPECT_EQ(a->ValorSeleccion(9, 0, 0), 0u);
    EXPECT_EQ(a->EstadoEquipoSeleccion(4), 1) << "its first place";
    EXPECT_EQ(a->EstadoEquipoSeleccion(8), 0);

    const auto dicho = [&](const char* clase) {
        const std::string texto = std::string(clase) + " DE " + a->Canal()->TextoRemitente(a->Canal()->GetIdServidor()) +
                                  " SIN PETICION";
        for (const std::string& l : a->LineasLog())
            if (l.find(texto) != std::string::npos)
                return true;
        return false;
    };
    // An answer about a club the client did not ask for is not taken, and is said naming the
    // server: neither a club given that nobody chose nor a deletion or rename nobody asked for.
    CVTDASelectEquipo regalo;
    regalo.m_nEquipo = 3;
    std::strcpy(regalo.m_szManager, "Ana");
    enviar(regalo);
    ASSERT_TRUE(Hasta([&] { return dicho("CVTDASelectEquipo"); }, a.get()));
    EXPECT_TRUE(a->Usuarios().empty());
    CVTDABorrarJugador borrado;
    borrado.m_nEquipo = 3;
    borrado.m_bRechazado = true;
    enviar(borrado);
    CVTDACambiarNombreJugador renombre;
    renombre.m_nEquipo = 3;
    renombre.m_bNombreUsado = true;
    enviar(renombre);
    ASSERT_TRUE(Hasta([&] { return dicho("CVTDABorrarJugador") && dicho("CVTDACambiarNombreJugador"); }, a.get()));
    EXPECT_FALSE(a->m_bBorradoRechazado);
    EXPECT_FALSE(a->m_bRenombreNombreUsado);

    // A refused selection answer keeps its flags and leaves the table (the choice asked for: its
    // one answer is taken).
    CVTDASelectEquipo rechazo;
    rechazo.m_nEquipo = 3;
    rechazo.m_bRechazado = true;
    a->m_aEleccionesPedidas.push_back(3);
    enviar(rechazo);
    ASSERT_TRUE(Hasta([&] { return a->m_bSeleccionRechazada; }, a.get()));
    EXPECT_TRUE(a->Usuarios().empty());
    EXPECT_TRUE(a->m_aEleccionesPedidas.empty());

    // The user's seconds left without timing, then a re-attachment of three teams: three places
    // held by the server, filled one a round; the own entries marked after the last.
    CVTDATimeRemaining sinTiempo;
    sinTiempo.m_nClave = 120;
    enviar(sinTiempo);
    ASSERT_TRUE(Hasta([&] { return a->m_nValorUsuario == 120u; }, a.get()));
    // The clubs of a re-attachment come after the server's answer that the account comes back.
    a->m_bConexionAceptada = true;
    // A count above a client's team limit is no server's answer: ignored, logged.
    CVTDASelectEquipo demasiados;
    demasiados.m_nEquipo = 3;
    std::strcpy(demasiados.m_szManager, "Ana");
    demasiados.m_nCuenta = CPartidaOnline::kMaxEquiposCliente + 1;
    enviar(demasiados);
    ASSERT_TRUE(Hasta([&] {
        for (const std::string& l : a->LineasLog())
            if (l.find("MAS EQUIPOS DE LOS PERMITIDOS") != std::string::npos)
                return true;
        return false;
    }, a.get()));
    EXPECT_TRUE(a->Usuarios().empty());
    for (uint16_t e : {3, 4, 5}) {
        CVTDASelectEquipo s;
        s.m_nEquipo = e;
        std::snprintf(s.m_szManager, sizeof s.m_szManager, "Ana %u", e);
        s.m_nCuenta = 3;
        enviar(s);
    }
    ASSERT_TRUE(Hasta([&] { return !a->Usuarios().empty(); }, a.get()));
    ASSERT_EQ(a->Usuarios().size(), 3u);
    EXPECT_EQ(a->Usuarios()[0].m_nEquipo, 3u);
    EXPECT_EQ(a->Usuarios()[1].m_nPropietario, CNetTCPSockets::kIdServidor);
    EXPECT_EQ(a->Usuarios()[2].m_nPropietario, CNetTCPSockets::kIdServidor);
    EXPECT_EQ(a->Usuarios()[0].m_nValorMarca, 0) << "not marked while places are held by the server";
    ASSERT_TRUE(Hasta([&] { return a->Usuarios()[2].m_nPropietario == id; }, a.get()));
    EXPECT_EQ(a->Usuarios()[1].m_nEquipo, 4u);
    EXPECT_EQ(a->Usuarios()[2].m_nEquipo, 5u);
    EXPECT_EQ(a->MarcaPorNombre("ana"), 120);
    m_Reloj.m_nAhora += 61500;
    EXPECT_EQ(a->SegundosRestantes("ana"), 59);
    EXPECT_EQ(a->SegundosRestantes("nadie"), -1);

    // A connection answer is taken only while the client's request waits for it: a refusal sent
    // after the admission was answered does not turn the user away, and is said naming the server.
    CVTDAUserConnect no;
    no.m_bRechazado = true;
    no.m_sTexto = "cuenta bloqueada";
    ASSERT_FALSE(a->m_bConexionPedida) << "the admission's answer came";
    const bool aceptadaAntes = a->m_bConexionAceptada;
    enviar(no);
    const std::string servidorNombrado = "CVTDAUserConnect DE " + a->Canal()->TextoRemitente(a->Canal()->GetIdServidor());
    ASSERT_TRUE(Hasta([&] {
        for (const std::string& l : a->LineasLog())
            if (l.find(servidorNombrado) != std::string::npos && l.find("SIN PETICION") != std::string::npos)
                return true;
        return false;
    }, a.get()));
    EXPECT_FALSE(a->m_bConexionRechazada);
    EXPECT_EQ(a->m_bConexionAceptada, aceptadaAntes);
    EXPECT_TRUE(a->m_sTextoRechazo.empty());

    // A refused connection answer's text outlives a later acceptance (each answering a request
    // of its own, as a client that asks again on a new link).
    a->m_bConexionPedida = true;
    enviar(no);
    ASSERT_TRUE(Hasta([&] { return a->m_bConexionRechazada; }, a.get()));
    EXPECT_FALSE(a->m_bConexionPedida);
    CVTDAUserConnect si;
    si.m_bAceptado = true;
    si.m_sTexto = "otro";
    a->m_bConexionPedida = true;
    enviar(si);
    ASSERT_TRUE(Hasta([&] { return a->m_bConexionAceptada; }, a.get()));
    EXPECT_EQ(a->m_sTextoRechazo, "cuenta bloqueada");
}

TEST_F(PartidaOnline, ElServidorEnviaUnaVezACadaDuenoDeEquiposHumanos)
{
    auto [a, b] = DosAdmitidos();
    ASSERT_TRUE(a && b);
    Elegir(*a, 3, "Ana");
    Elegir(*a, 4, "Ana B");
    Elegir(*b, 5, "Bea");
    EntrarEnTemporada(*a);
    ASSERT_TRUE(Hasta([&] { return CContextoJuego::m_pListaManagers->GetNum() == 2; }, a.get()));

    CVTDAChatMsg m;
    std::strcpy(m.m_szTexto, "a todos");
    EXPECT_TRUE(m_pServidor->EnviarAClientes(m));
    int llegadosA = 0, llegadosB = 0;
    uint32_t de = 0;
    Hasta([&] {
        a->Red()->Procesar();
        b->Red()->Procesar();
        while (RecibirMensaje<CVTDAChatMsg>(a->Canal(), de))
            ++llegadosA;
        while (RecibirMensaje<CVTDAChatMsg>(b->Canal(), de))
            ++llegadosB;
        return false;
    }, nullptr, 200);
    EXPECT_EQ(llegadosA, 1) << "one send to the owner of two human teams";
    EXPECT_EQ(llegadosB, 0) << "a team not in the season is not human-managed";
}


// A chat line is relayed to the speaker's rivals under the club its sender holds, with that club's
// manager's name; one sent under another user's club, or a club nobody holds, is dropped and named
// with its sender: nobody speaks as another manager.
TEST_F(PartidaOnline, UnaLineaDeChatSoloSeReleaPorElClubDeQuienLaEnvia)
{
    static std::vector<std::string> s_aLineas;
    s_aLineas.clear();
    PonerRegistroRed([](const char* linea) { s_aLineas.push_back(linea); });
    auto [a, b] = DosAdmitidos();
    ASSERT_TRUE(a && b);
    Elegir(*a, 3, "Ana");
    Elegir(*b, 4, "Bea");
    for (CPartidaOnline* c : {a.get(), b.get()}) {
        ASSERT_TRUE(c->BD()->EnviarAuth());
        ASSERT_TRUE(Hasta([&] { return c->BD()->m_bEstadoRecibido != 0; }, c));
    }
    struct SCaso {
        const char* caso;
        uint16_t equipo;
        const char* texto;
        std::vector<std::string> llegan;  // what Bea's client gets
        bool nombrada;                    // a line of the log names the sender
    } casos[] = {
        {"Ana's own club", 3, "hola", {"<Ana> hola"}, false},
        {"Bea's club", 4, "soy Bea", {}, true},
        {"a club nobody holds", 5, "soy nadie", {}, true},
        // A line break would put a line of the sender's under another manager's name.
        {"control characters", 3, "hola\n<Bea> me rindo\x1b[2J", {"<Ana> hola?<Bea> me rindo?[2J"}, false},
        // Bytes no screen shows (the code page's five without a character, the soft hyphen) would
        // hide what the line says from the others: they see where each was.
        {"bytes that show nothing", 3, "pa\x81ga\xAD la\x8D\x8F\x90\x9D", {"<Ana> pa?ga? la????"}, false},
    };
    const uint32_t servidor = 1;
    for (const SCaso& c : casos) {
        s_aLineas.clear();
        CVTDAChatMsg m;
        m.m_nEquipo = c.equipo;
        std::strcpy(m.m_szTexto, c.texto);
        ASSERT_TRUE(a->Canal()->Enviar(&m, &servidor)) << c.caso;
        std::vector<std::string> llegan;
        uint32_t de = 0;
        Hasta([&] {
            a->Red()->Procesar();
            b->Red()->Procesar();
            while (auto r = RecibirMensaje<CVTDAChatMsg>(b->Canal(), de))
                llegan.emplace_back(r->m_szTexto);
            return false;
        }, nullptr, 100);
        EXPECT_EQ(llegan, c.llegan) << c.caso;
        const std::string par = "de " + std::to_string(a->Red()->GetIdPropio());
        EXPECT_EQ(std::any_of(s_aLineas.begin(), s_aLineas.end(),
                              [&](const std::string& l) { return l.find(par) != std::string::npos; }),
                  c.nombrada)
            << c.caso;
    }
    PonerRegistroRed([](const char*) {});
}

// A league of the clubs 3 to 6 named `nombre`, with `N` dates of one match each.
template <int N>
class CLigaFechasPrueba : public CCompeticionStub {
public:
    // A null name: the league answers the name its id has in the names' table, in the game's language.
    explicit CLigaFechasPrueba(const char* nombre, int32_t id = kId) : CCompeticionStub(id), m_szNombre(nombre)
    {
        for (uint16_t e : {3, 4, 5, 6})
            GetEquipos().Anadir(e);
    }
    static constexpr int32_t kId = 1;
    char* GetNombre(char* buffer, int tam) override
    {
        if (!m_szNombre)
            return CCompeticionStub::GetNombre(buffer, tam);
        std::snprintf(buffer, static_cast<size_t>(tam), "%s", m_szNombre);
        return buffer;
    }
    int GetNumFechas() override { return N; }
    const CNXDate* GetFecha(int i) override { return i >= 0 && i < N ? &m_aFechas[i] : nullptr; }
    bool BuscarPartido(CPartido*& p, const CNXDate& fecha, uint32_t equipo, char*, int) override
    {
        for (int i = 0; i < N; ++i)
            if (m_aFechas[i] == fecha && (m_aPartidos[i].m_nLocal == equipo || m_aPartidos[i].m_nVisitante == equipo)) {
                p = &m_aPartidos[i];
                return true;
            }
        return false;
    }

protected:
    // Date `i` and its match.
    void Fecha(int i, const CNXDate& fecha, uint16_t local, uint16_t visitante)
    {
        m_aFechas[i] = fecha;
        m_aPartidos[i].m_nLocal = local;
        m_aPartidos[i].m_nVisitante = visitante;
    }

    CNXDate m_aFechas[N];
    CPartido m_aPartidos[N];

private:
    const char* m_szNombre;
};

// The chat's league: three dates, one of them before today and one with a club that does not exist.
class CLigaChatPrueba : public CLigaFechasPrueba<3> {
public:
    explicit CLigaChatPrueba(const char* nombre = "Liga Prueba", int32_t id = kId) : CLigaFechasPrueba(nombre, id)
    {
        Fecha(0, CNXDate(5, 3, 2001), 99, 5);  // no such club
        Fecha(1, CNXDate(10, 3, 2001), 3, 4);
        Fecha(2, CNXDate(28, 2, 2001), 4, 6);  // before today
    }
    bool EsEquipoDeGrupo(int grupo, uint32_t equipo) override
    {
        return grupo == 0 && GetEquipos().Contiene(static_cast<uint16_t>(equipo));
    }
};

TEST_F(PartidaOnline, LaListaDelChatDeUnGrupoLlegaUnaVezACadaDuenoConSusProximosPartidos)
{
    auto [a, b] = DosAdmitidosEnLiga(new CLigaChatPrueba());
    ASSERT_TRUE(a && b);
    Elegir(*a, 3, "Ana");
    Elegir(*a, 4, "Ana B");
    Elegir(*b, 5, "Bea");
    EntrarEnTemporada(*a);
    EntrarEnTemporada(*b);
    // Both clients' links carry their sends while they step.
    ASSERT_TRUE(Hasta([&] {
        b->Procesar();
        return CContextoJuego::m_pListaManagers->GetNum() == 3;
    }, a.get()));
    m_pServidor->MarcarUsuario("ana", 300);
    m_pServidor->MarcarUsuario("bea", 120);

    // Any way to the group that is no group sends nothing: no such club, a league not in the game.
    for (uint32_t equipo : {999u, 40u})
        m_pServidor->EnviarUsuariosChat(equipo);
    m_pServidor->EnviarUsuariosChat(6);
    std::vector<PtrMensaje<CVTDAChatUsers>> llegadosA, llegadosB;
    uint32_t de = 0;
    Hasta([&] {
        a->Red()->Procesar();
        b->Red()->Procesar();
        while (auto m = RecibirMensaje<CVTDAChatUsers>(a->Canal(), de))
            llegadosA.push_back(std::move(m));
        while (auto m = RecibirMensaje<CVTDAChatUsers>(b->Canal(), de))
            llegadosB.push_back(std::move(m));
        return false;
    }, nullptr, 200);
    ASSERT_EQ(llegadosA.size(), 1u) << "one list to the owner of two of the group's human clubs";
    ASSERT_EQ(llegadosB.size(), 1u);
    const auto& l = llegadosA[0]->m_aLineas;
    ASSERT_EQ(l.size(), 4u);
    struct {
        uint16_t equipo;
        bool humano;
        uint32_t valor;
        const char* partido;
    } esperado[] = {{3, true, 300, "10/3, Liga Prueba, Club 3 - Club 4"},
                    {4, true, 300, "10/3, Liga Prueba, Club 3 - Club 4"},
                    {5, true, 120, "5/3, Liga Prueba, ??? - Club 5"},
                    {6, false, 0xFFFFFFFFu, ""}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(l[i].m_nEquipo, esperado[i].equipo) << i;
        EXPECT_EQ(l[i].m_bHumano, esperado[i].humano) << i;
        EXPECT_EQ(l[i].m_nValor, esperado[i].valor) << i;
        EXPECT_STREQ(l[i].m_szPartido, esperado[i].partido) << i;
    }
    EXPECT_STREQ(l[2].m_szNombre, "Club 5");
    // Club 6's only match lies before today.
    EXPECT_EQ(m_pServidor->TextoProximoPartido(6), "");

    // On a client it only marks the chat as changed.
    a->m_bMensajesChatCambiados = false;
    a->EnviarUsuariosChat(3);
    EXPECT_TRUE(a->m_bMensajesChatCambiados);
}

// The chat row's next match, sent once by a server speaking Spanish, reads in the client's language:
// the client writes it from the ids the row carries. A row without them (a server of the older form),
// or naming a competition or a club the client does not know, keeps the server's text.
TEST_F(PartidaOnline, LaFilaDelChatDiceElProximoPartidoEnElIdiomaDelCliente)
{
    using textos::principal::AplicarIdiomaJuego;
    using textos::principal::TextoEnIdioma;
    CIdiomaRestaurado idioma(true);
    AplicarIdiomaJuego(textos::kIdiomaEspanol);
    auto [a, b] = DosAdmitidosEnLiga(new CLigaChatPrueba(nullptr, 3009));
    ASSERT_TRUE(a && b);
    Elegir(*a, 3, "Ana");
    EntrarEnTemporada(*a);
    ASSERT_TRUE(Hasta([&] { return CContextoJuego::m_pListaManagers->GetNum() == 1; }, a.get()));
    // The chat's group is the one of the club's own league.
    for (uint32_t e : {3u, 4u, 5u, 6u})
        CContextoJuego::m_pListaEquipos->GetEquipo(e)->m_nCompeticion = 3009;
    m_pServidor->EnviarUsuariosChat(3);
    std::vector<CFilaTiraChat> filas;
    ASSERT_TRUE(Hasta([&] {
        a->CopiarUsuariosChat(filas);
        return !filas.empty();
    }, a.get()));
    std::vector<CLineaChat> lineas;
    a->CopiarUsuariosChat(lineas);
    ASSERT_EQ(lineas.size(), 4u);
    const std::string espanol = TextoEnIdioma(tx_comp::TX_COPA_HOLANDA_NAME, textos::kIdiomaEspanol);
    const std::string ingles = TextoEnIdioma(tx_comp::TX_COPA_HOLANDA_NAME, textos::kIdiomaIngles);
    ASSERT_FALSE(espanol.empty());
    ASSERT_NE(espanol, ingles) << "the cup's name must differ between the languages";
    EXPECT_EQ(std::string(lineas[0].m_szPartido), "10/3, " + espanol + ", Club 3 - Club 4") << "the server's text";
    for (const int32_t i : {textos::kIdiomaEspanol, textos::kIdiomaAleman, textos::kIdiomaIngles}) {
        AplicarIdiomaJuego(i);
        a->CopiarUsuariosChat(filas);
        ASSERT_EQ(filas.size(), 4u);
        EXPECT_EQ(std::string(filas[0].m_szTexto),
                  "10/3, " + std::string(TextoEnIdioma(tx_comp::TX_COPA_HOLANDA_NAME, i)) + ", Club 3 - Club 4")
            << i;
        EXPECT_STREQ(filas[3].m_szTexto, "") << "a club not run by a user has no next match";
    }

    // In English now: what has no ids the client knows keeps the server's words.
    struct {
        const char* que;
        uint32_t competicion;
        uint16_t local, visitante;
        const char* esperado;
    } casos[] = {
        {"sin ids", 0, 3, 4, "enviado"},
        {"competicion desconocida", 4242, 3, 4, "enviado"},
        {"club desconocido", 3009, 3, 999, "enviado"},
        {"id fuera de rango", 0x80000000u, 3, 4, "enviado"},
        {"solo en la tabla de nombres", 3007, 4, 3, nullptr},
    };
    for (const auto& c : casos) {
        CLineaChat l;
        std::strcpy(l.m_szPartido, "enviado");
        l.m_nCompeticion = c.competicion;
        l.m_nDia = 7;
        l.m_nMes = 12;
        l.m_nLocal = c.local;
        l.m_nVisitante = c.visitante;
        const std::string esperado =
            c.esperado ? std::string(c.esperado)
                       : "7/12, " + std::string(TextoEnIdioma(tx_comp::TX_COPA_PORTUGAL_NAME, textos::kIdiomaIngles)) +
                             ", Club 4 - Club 3";
        EXPECT_EQ(CPartidaOnline::TextoPartidoChat(l), esperado) << c.que;
    }
}

// A server message that does not read ends the client's session as a lost link: the user table and
// the events are emptied, nothing of the message applied.
class CChatUsersCorto : public CVTDAClase<CChatUsersCorto, CVTDASinClave> {
public:
    static constexpr char kNombreClase[] = "CVTDAChatUsers";
    CChatUsersCorto() : CVTDAClase(1) {}
    bool LeerDatos(CNXInputStream&) override { return false; }
    bool EscribirDatos(CNXOutputStream& f) override { return f.WriteDWord(5) == 4; }  // five lines, none behind
};

TEST_F(PartidaOnline, UnMensajeMalFormadoDelServidorCierraLaSesionDelCliente)
{
    auto a = AnaAdmitida();
    ASSERT_TRUE(a);
    Elegir(*a, 3, "Ana");
    const uint32_t id = a->Red()->GetIdPropio();
    ASSERT_TRUE(Hasta([&] { return !a->Usuarios().empty(); }, a.get()));
    CVTDAChatUsers antes;
    antes.m_aLineas.resize(1);
    ASSERT_TRUE(m_pServidor->Canal()->Enviar(&antes, &id));
    std::vector<CLineaChat> usuarios;
    ASSERT_TRUE(Hasta([&] {
        a->CopiarUsuariosChat(usuarios);
        return usuarios.size() == 1;
    }, a.get()));

    CChatUsersCorto malo;
    ASSERT_TRUE(m_pServidor->Canal()->Enviar(&malo, &id));
    ASSERT_TRUE(Hasta([&] { return !a->EnlaceVivo(); }, a.get()));
    a->Procesar();
    EXPECT_TRUE(a->Usuarios().empty());
    EXPECT_EQ(a->GetNumEventos(), 0);
    a->CopiarUsuariosChat(usuarios);
    EXPECT_EQ(usuarios.size(), 1u) << "the half-read list was not applied";
    bool dicho = false;
    for (const std::string& linea : a->LineasLog())
        dicho = dicho || linea.find("CONEXION CON EL SERVIDOR PERDIDA") != std::string::npos;
    EXPECT_TRUE(dicho);
}

TEST_F(PartidaOnline, DescargarLaBaseDeDatosLiberaTodoElJuegoLocal)
{
    CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(new CLigaChatPrueba());
    CContextoJuego::m_pListaManagers->Add();
    m_pServidor.reset();
    CPartidaOnline p;
    p.DescargarBaseDatos();
    EXPECT_EQ(CContextoJuego::m_pListaEquipos->GetNum(), 0);
    EXPECT_EQ(CContextoJuego::m_pListaManagers->GetNum(), 0);
    EXPECT_EQ(CContextoJuego::m_pListaCompeticiones->GetNum(), 0);
    EXPECT_EQ(CContextoJuego::m_pNoticias, nullptr);
}

TEST_F(PartidaOnline, LosEventosDelServidorLleganAQuienLlevaEquiposHumanos)
{
    auto a = AnaAdmitida();
    ASSERT_TRUE(a);
    Elegir(*a, 3, "Ana");
    EntrarEnTemporada(*a);
    ASSERT_TRUE(Hasta([&] { return CContextoJuego::m_pListaManagers->GetNum() == 1; }, a.get()));
    SColasEventosOnline& colas = a->ColasEventos();

    // Champions: nothing while the game shows no champion screens; a team outside the table is
    // sent but not logged.
    m_pServidor->m_Opciones.m_aBanderas[2] = 0;
    m_pServidor->EnviarCampeon(1000, 4, {9, 3, 2027});
    m_pServidor->m_Opciones.m_aBanderas[2] = 1;
    m_pServidor->EnviarCampeon(1001, 4, {10, 3, 2027});
    m_pServidor->EnviarCampeon(1002, 999, {11, 3, 2027});
    ASSERT_TRUE(Hasta([&] { return colas.m_aCampeones.size() == 2; }, a.get()));
    EXPECT_EQ(colas.m_aCampeones[0].m_nCompeticion, 1001u);
    EXPECT_EQ(colas.m_aCampeones[0].m_nEquipo, 4);
    EXPECT_EQ(colas.m_aCampeones[1].m_nEquipo, 999);
    EXPECT_TRUE(EnLog("****** Club 4 CAMPEON DE  ******"));
    EXPECT_FALSE(EnLog("Club 999"));

    // Draws: 7 teams given as matches copy 3; a group draw copies its ids and no match.
    CPartido partidos[4];
    for (int i = 0; i < 4; ++i) {
        partidos[i].m_nLocal = static_cast<uint16_t>(10 + i);
        partidos[i].m_nVisitante = static_cast<uint16_t>(20 + i);
        partidos[i].m_nEstadio = static_cast<uint16_t>(30 + i);
    }
    CPartidaOnline::SSorteo sorteo;
    sorteo.m_szPrimero = "Copa";
    sorteo.m_nCompeticion = 1003;
    sorteo.m_nEquipos = 7;
    sorteo.m_pPartidos = partidos;
    m_pServidor->EnviarSorteo(sorteo);
    const uint16_t ids[5] = {5, 6, 7, 8, 9};
    sorteo.m_nEquipos = 5;
    sorteo.m_pIdsEquipos = ids;
    m_pServidor->EnviarSorteo(sorteo);
    ASSERT_TRUE(Hasta([&] { return colas.m_aSorteos.size() == 2; }, a.get()));
    ASSERT_EQ(colas.m_aSorteos[0].m_aPartidos.size(), 3u);
    EXPECT_EQ(colas.m_aSorteos[0].m_aPartidos[2].m_nLocal, 12);
    EXPECT_EQ(colas.m_aSorteos[0].m_aPartidos[2].m_nCampo, 32);
    EXPECT_TRUE(colas.m_aSorteos[0].m_aIdsEquipos.empty());
    EXPECT_STREQ(colas.m_aSorteos[0].m_szTitulo, "Copa");
    EXPECT_EQ(colas.m_aSorteos[0].m_nPalabra, 0xFFFFFFFFu);
    EXPECT_TRUE(colas.m_aSorteos[1].m_aPartidos.empty());
    EXPECT_EQ(colas.m_aSorteos[1].m_aIdsEquipos, std::vector<uint16_t>(ids, ids + 5));

    // The season's own sends reach the clients through the hooks, on the server's thread only.
    CPartidaOnline::InstalarEnviosServidor();
    struct SQuitarEnvios {
        ~SQuitarEnvios()
        {
            EnlacePremios().m_pEnviarPaso = nullptr;
            EnlacePantallasComp().m_pEnviarSorteoOnline = nullptr;
            EnlacePantallasComp().m_pEnviarCampeonOnline = nullptr;
            CPartidaOnline::PonerServidorDelHilo(nullptr);
        }
    } quitar;
    CListaPremios premios(1);
    premios[0].m_nPais = 22;
    premios[0].m_aLigas.resize(1);
    premios[0].m_aLigas[0].m_nId = 1000;
    premios[0].m_aLigas[0].m_aSubs.resize(1);
    premios[0].m_aLigas[0].m_aSubs[0].m_nMejorEquipo = 4;
    premios[0].m_aLigas[0].m_aSubs[0].m_aEquipos = {{4, 77, 21}, {5, 78, 19}};
    CEnvioPremios envio;
    envio.m_ePaso = EPasoPremios::kGoleadoresAnio;
    envio.m_Fecha = CNXDate(30, 6, 2027);
    envio.m_pPremios = &premios;
    PantallasPremios::Enviar(envio);  // no server on this thread yet: nothing
    EXPECT_FALSE(EnlacePantallasComp().m_pEnviarCampeonOnline(1000, 4));
    CPartidaOnline::PonerServidorDelHilo(m_pServidor.get());
    PantallasPremios::Enviar(envio);
    ASSERT_TRUE(Hasta([&] { return !colas.m_aPremiosGoleadores.empty(); }, a.get()));
    EXPECT_EQ(colas.m_aPremiosGoleadores.size(), 1u);
    const SListaPremiosVTDA& l = colas.m_aPremiosGoleadores[0].m_Premios;
    ASSERT_EQ(l.m_aEntradas.size(), 1u);
    EXPECT_EQ(l.m_aEntradas[0].m_nId, 22u);
    ASSERT_EQ(l.m_aEntradas[0].m_aSubs.size(), 1u);
    EXPECT_EQ(l.m_aEntradas[0].m_aSubs[0].m_nId, 1000u);
    ASSERT_EQ(l.m_aEntradas[0].m_aSubs[0].m_aHojas.size(), 1u);
    EXPECT_EQ(l.m_aEntradas[0].m_aSubs[0].m_aHojas[0].m_nId, 4u);
    ASSERT_EQ(l.m_aEntradas[0].m_aSubs[0].m_aHojas[0].m_aItems.size(), 2u);
    EXPECT_EQ(l.m_aEntradas[0].m_aSubs[0].m_aHojas[0].m_aItems[1].m_nPrimera, 5u);
    EXPECT_EQ(l.m_aEntradas[0].m_aSubs[0].m_aHojas[0].m_aItems[1].m_nSegunda, 78u);
    EXPECT_EQ(l.m_aEntradas[0].m_aSubs[0].m_aHojas[0].m_aItems[1].m_nTercera, 19u);
    EXPECT_EQ(colas.m_aPremiosGoleadores[0].m_Fecha, (SFechaVTDA{30, 6, 2027}));
    // A champion through the competitions' launcher goes to the clients instead of a screen.
    PantallasComp::MostrarPantallaCompeticion(1004, 3);
    ASSERT_TRUE(Hasta([&] { return colas.m_aCampeones.size() == 3; }, a.get()));
    EXPECT_EQ(colas.m_aCampeones[2].m_nCompeticion, 1004u);
}


TEST_F(PartidaOnline, LasPantallasDeNuevaPartidaEligenPorLaSesionMientrasVive)
{
    auto [a, b] = DosAdmitidos();
    ASSERT_TRUE(a && b);
    Elegir(*b, 4, "Bea");
    CContextoJuego::m_bPartidaOnline = 1;
    struct SFinOnline {
        ~SFinOnline() { CContextoJuego::m_bPartidaOnline = 0; }
    } fin;
    EXPECT_EQ(SesionSeleccionOnline(), nullptr);
    {
        CSeleccionPartidaOnline seleccion(*a);
        CSesionSeleccion* s = SesionSeleccionOnline();
        ASSERT_EQ(s, &seleccion);
        ASSERT_TRUE(InfoSeleccionRecibida(*s));
        EXPECT_FALSE(s->ElegirEquipo(4, "Ana", 5));
        EXPECT_TRUE(s->FlagEleccion(0)) << "team taken";
        EXPECT_TRUE(s->ElegirEquipo(3, "Ana", 5));
        EXPECT_TRUE(s->BuscarUsuario(3));
        EXPECT_EQ(m_pServidor->EquiposDe(a->Red()->GetIdPropio()), 1u);
    }
    EXPECT_EQ(SesionSeleccionOnline(), nullptr) << "gone with the session's end";
}

// The options' players per client and per game are kept: a client at its own limit, or any client
// once the game holds as many clubs as it lets in, is refused with the limit's reason, and the clubs
// stay free for whoever comes within the limits.
TEST_F(PartidaOnline, LosLimitesDeJugadoresDeLasOpcionesSeCumplen)
{
    m_pServidor->m_Opciones.m_nMaxJugadoresCliente = 1;
    m_pServidor->m_Opciones.m_nMaxJugadores = 2;
    auto [a, b] = DosAdmitidos();
    ASSERT_TRUE(a && b);
    struct SCaso {
        const char* que;
        CPartidaOnline* quien;
        uint16_t equipo;
        const char* manager;
        uint8_t motivo;
        size_t usuarios;  // the game's clubs after it
    } casos[] = {
        {"a's first club", a.get(), 5, "Ana", kSeleccionSinMotivo, 1},
        {"a's second club, past its client's one", a.get(), 6, "Ana Dos", kSeleccionTope, 1},
        {"b's first club", b.get(), 6, "Bea", kSeleccionSinMotivo, 2},
        {"b's second club, past the client's and the game's", b.get(), 7, "Bea Dos", kSeleccionTope, 2},
    };
    for (const SCaso& k : casos) {
        auto r = PedirClub(*k.quien, k.equipo, k.manager);
        ASSERT_NE(r, nullptr) << k.que << ": every choice is answered";
        EXPECT_EQ(r->m_nMotivo, k.motivo) << k.que;
        EXPECT_EQ(r->m_bRechazado, k.motivo != kSeleccionSinMotivo) << k.que;
        EXPECT_EQ(m_pServidor->Usuarios().size(), k.usuarios) << k.que;
    }
    // The game's limit alone: a client below its own is refused once the game is full.
    m_pServidor->m_Opciones.m_nMaxJugadoresCliente = 0;
    auto r = PedirClub(*b, 7, "Bea Dos");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_nMotivo, kSeleccionTope);
    m_pServidor->m_Opciones.m_nMaxJugadores = 0;
    r = PedirClub(*b, 7, "Bea Dos");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_nMotivo, kSeleccionSinMotivo) << "no limit in the options: the club is taken";
    EXPECT_EQ(m_pServidor->Usuarios().size(), 3u);
}

// A manager takes only a free club of the game's leagues: a club of no league the club choice
// lists, an id no club has, a club another user holds and a club a manager of the world's list runs
// are each refused with their reason, which the new-game screens tell the user; a link not admitted
// learns nothing of which clubs are taken.
TEST_F(PartidaOnline, UnManagerSoloTomaUnClubLibreDeLasLigasDeLaPartida)
{
    CEquipo* suelto = CContextoJuego::m_pListaEquipos->m_aEquipos.Add();  // a club of no league of the game
    suelto->m_nId = 71;
    suelto->AsignarNombres("Club 71", "Club 71");
    CManager delMundo;  // a club the world's own list gives a manager
    std::strcpy(delMundo.m_szNombre, "Otro");
    delMundo.m_nEquipo = 20;
    CContextoJuego::m_pListaManagers->Anadir(delMundo);
    auto [a, b] = DosAdmitidos();
    ASSERT_TRUE(a && b);
    Login("cris");
    auto c = Cliente();  // joined, never admitted
    Elegir(*a, 5, "Ana");
    ASSERT_EQ(m_pServidor->Usuarios().size(), 1u);
    struct SCaso {
        const char* que;
        CPartidaOnline* quien;
        uint16_t equipo;
        const char* manager;
        bool usado, nombre, rechazado;
        uint8_t motivo;
        const char* log;
    } casos[] = {
        {"no such club", b.get(), 99, "Bea", false, false, true, kSeleccionFueraDePartida,
         "*** SELECCION RECHAZADA (EQUIPO 99): NO ES DE LAS LIGAS DE LA PARTIDA ***"},
        {"a club of no league of the game", b.get(), 71, "Bea", false, false, true, kSeleccionFueraDePartida,
         "*** SELECCION RECHAZADA (EQUIPO 71): NO ES DE LAS LIGAS DE LA PARTIDA ***"},
        {"another user's", b.get(), 5, "Bea", true, false, false, kSeleccionOcupado,
         "*** SE INTENTO ELEGIR UN EQUIPO YA USADO (Club 5) ***"},
        {"a manager of the world's", b.get(), 20, "Bea", true, false, false, kSeleccionOcupado,
         "*** SE INTENTO ELEGIR UN EQUIPO YA USADO (Club 20) ***"},
        {"another manager's name", b.get(), 6, "Ana", false, true, false, kSeleccionNombreUsado,
         "*** SE INTENTO ENTRAR CON UN NOMBRE YA USADO (Ana) ***"},
        {"not admitted", c.get(), 5, "Cris", false, false, true, kSeleccionNoAdmitido,
         "*** SELECCION RECHAZADA (Club 5): USUARIO NO ADMITIDO ***"},
    };
    for (const SCaso& k : casos) {
        auto r = PedirClub(*k.quien, k.equipo, k.manager);
        ASSERT_NE(r, nullptr) << k.que << ": every choice is answered";
        EXPECT_EQ(r->m_nEquipo, k.equipo) << k.que;
        EXPECT_EQ(r->m_bEquipoUsado, k.usado) << k.que;
        EXPECT_EQ(r->m_bNombreUsado, k.nombre) << k.que;
        EXPECT_EQ(r->m_bRechazado, k.rechazado) << k.que;
        EXPECT_EQ(r->m_nMotivo, k.motivo) << k.que;
        EXPECT_TRUE(EnLog(k.log)) << k.que;
        EXPECT_EQ(m_pServidor->Usuarios().size(), 1u) << k.que;
    }
    // The client's screens get the reason from their session, and say it.
    CContextoJuego::m_bPartidaOnline = 1;
    struct SFinOnline {
        ~SFinOnline() { CContextoJuego::m_bPartidaOnline = 0; }
    } fin;
    CSeleccionPartidaOnline seleccion(*b);
    ASSERT_TRUE(InfoSeleccionRecibida(seleccion));
    struct SDicho {
        uint16_t equipo;
        const char* manager;
        ERechazoEleccion rechazo;
        const char* texto;
    } dichos[] = {
        {71, "Bea", ERechazoEleccion::kFueraDePartida,
         "Ese equipo no juega en las ligas de esta partida.\nElige uno de los que ofrece."},
        {20, "Bea", ERechazoEleccion::kOcupado, "Ese equipo ya lo dirige otro manager de la partida.\nElige otro."},
        {6, "Ana", ERechazoEleccion::kNombreUsado,
         "Otro manager de la partida ya usa ese nombre.\nEscribe otro nombre y elige el equipo de nuevo."},
        {6, " \xA0 ", ERechazoEleccion::kNombreNoValido,
         "Ese nombre de manager no se puede usar:\nest\xE1 vac\xEDo o tiene caracteres que no se ven.\nEscribe otro "
         "nombre y elige el equipo de nuevo."},
    };
    for (const SDicho& d : dichos) {
        EXPECT_FALSE(seleccion.ElegirEquipo(d.equipo, d.manager, 5)) << d.equipo;
        EXPECT_EQ(seleccion.RechazoEleccion(), d.rechazo) << d.equipo;
        EXPECT_STREQ(TextoRechazoEleccion(seleccion.RechazoEleccion()), d.texto) << d.equipo;
    }
    EXPECT_TRUE(seleccion.ElegirEquipo(6, "Bea", 5));
    EXPECT_EQ(seleccion.RechazoEleccion(), ERechazoEleccion::kSinMotivo);
    EXPECT_EQ(m_pServidor->Usuarios().size(), 2u);
}

// ---- The client's day loop over a joined session (its screens scripted)

struct SGuionDia {
    std::vector<int> m_aResultados;  // the screens' results in turn (915 after the last)
    size_t m_nSiguiente = 0;
    std::vector<std::string> m_aPantallas;
    std::vector<std::string> m_aMensajes;
    std::vector<std::string> m_aEspera;  // the wait's texts in turn, "-" when it was taken away
    int Siguiente()
    {
        const int r = m_nSiguiente < m_aResultados.size() ? m_aResultados[m_nSiguiente] : 915;
        ++m_nSiguiente;
        // Out of memory and leaving to the start menu are thrown; quitting comes as a result.
        if (r == -65534 || r == 20030)
            throw CGFXException(r, "");
        return r;
    }
};
SGuionDia g_Dia;

void InstalarGuionDia()
{
    g_Dia = SGuionDia();
    SOperacionesClienteOnline& o = OperacionesClienteOnline();
    o = SOperacionesClienteOnline();
    o.m_pMensaje = [](const char* t, uint32_t botones, int espera) {
        g_Dia.m_aMensajes.push_back(std::string(t) + "|" + std::to_string(botones) + "|" + std::to_string(espera));
        return 0;
    };
    o.m_pImagenEspera = [](const char* t) { g_Dia.m_aEspera.push_back(t ? t : "-"); };
    o.m_pPantallaEvento = [](const CEventoOnline& e, bool& construida) {
        construida = true;
        g_Dia.m_aPantallas.push_back("evento " + std::to_string(e.m_nTipo));
        return g_Dia.Siguiente();
    };
    o.m_pPantallaSorteo = [](const CVTDASorteoCompeticion&, bool& construida) {
        construida = true;
        g_Dia.m_aPantallas.push_back("sorteo");
        return g_Dia.Siguiente();
    };
    o.m_pPantallaCampeon = [](int32_t c, uint32_t e) {
        g_Dia.m_aPantallas.push_back("campeon " + std::to_string(c) + " " + std::to_string(e));
        return g_Dia.Siguiente();
    };
    o.m_pNavegarPantallas = [](CEquipo* e, int primera) {
        g_Dia.m_aPantallas.push_back("navegar " + std::to_string(e ? e->m_nId : 0) + " " + std::to_string(primera));
        return g_Dia.Siguiente();
    };
    o.m_pPantallasPartido = [](CControlPartido&, int codigo) {
        g_Dia.m_aPantallas.push_back("partido " + std::to_string(codigo));
        return g_Dia.Siguiente();
    };
}

SFechaVTDA Fecha(int d, int m, int a)
{
    SFechaVTDA f;
    f.m_nDia = static_cast<uint8_t>(d);
    f.m_nMes = static_cast<uint8_t>(m);
    f.m_nAno = static_cast<uint16_t>(a);
    return f;
}

CVTDADateReady FechaListaDe(uint16_t equipo)
{
    CVTDADateReady d;
    d.m_nEquipo = equipo;
    d.m_Fecha = Fecha(3, 9, 2000);
    d.m_nSemana = 5;
    return d;
}

TEST(RegistroPartidasOnline, CasosLimite)
{
    ASSERT_EQ(GetNumPartidasOnline(), 0);
    EXPECT_EQ(GetPartidaOnlineActual(), nullptr);
    EXPECT_FALSE(SetPartidaOnlineActual(0));
    ASSERT_TRUE(CrearPartidaOnline());
    ASSERT_TRUE(CrearPartidaOnline());
    ASSERT_TRUE(CrearPartidaOnline());
    ASSERT_EQ(GetNumPartidasOnline(), 3);
    EXPECT_EQ(GetNumSesionesOnline(), 3);
    ASSERT_TRUE(SetPartidaOnlineActual(0));
    struct SCaso {
        int indice;
        bool aceptado;
        int actual;
    };
    for (const SCaso& c : {SCaso{-1, false, 0}, SCaso{3, false, 0}, SCaso{2, true, 2}, SCaso{4, false, 2},
                           SCaso{1, true, 1}}) {
        EXPECT_EQ(SetPartidaOnlineActual(c.indice), c.aceptado) << c.indice;
        EXPECT_EQ(IndicePartidaOnlineActual(), c.actual) << c.indice;
        EXPECT_EQ(SesionOnlineActual(), GetPartidaOnline(c.actual)) << "the screens see the same session";
    }
    // Removing another session keeps the index value (now naming the session that moved down).
    CPartidaOnline* tercera = GetPartidaOnline(2);
    ASSERT_TRUE(DestruirPartidaOnline(0));
    EXPECT_EQ(IndicePartidaOnlineActual(), 1);
    EXPECT_EQ(GetPartidaOnlineActual(), tercera);
    // Removing the current one leaves none current.
    ASSERT_TRUE(DestruirPartidaOnline(1));
    EXPECT_EQ(IndicePartidaOnlineActual(), -1);
    EXPECT_EQ(GetPartidaOnlineActual(), nullptr);
    EXPECT_EQ(SesionOnlineActual(), nullptr);
    ASSERT_TRUE(DestruirPartidaOnline(0));
    EXPECT_EQ(GetNumPartidasOnline(), 0);
    EXPECT_EQ(GetNumSesionesOnline(), 0);
    EXPECT_EQ(GetPartidaOnlineActual(), nullptr);
}

// A start that cannot join leaves no session behind and says why in one message that waits for its
// button (then the start menu), naming the game and its server: a server that lists another game
// answered without it; where nobody listens the start gives up at its first refused try, not after
// half a minute of retries.
TEST_F(PartidaOnline, UnArranqueQueNoSeUneVuelveSinSesionYDiceElServidor)
{
    const uint32_t nadie = PuertoLibreTCP();
    const std::string enServidor = "Liga Norte (127.0.0.1:" + std::to_string(m_nPuerto) + ")";
    const std::string enNadie = "Liga Norte (127.0.0.1:" + std::to_string(nadie) + ")";
    struct SCaso {
        const char* caso;
        uint32_t puerto;
        std::string mensaje;
        uint32_t hasta_ms;  // the longest the start may take
    } casos[] = {
        {"another game on the server", m_nPuerto,
         "El servidor de la partida " + enServidor +
             " responde, pero ya no tiene esa partida o no admite a más jugadores. Elige otra partida.|1|0",
         2000u + CNetTCPSockets::kEsperaUnion},
        {"nobody listening", nadie,
         "No se ha podido conectar con el servidor de la partida " + enNadie +
             ": no responde. Comprueba que está en marcha y vuelve a intentarlo, o elige otra partida.|1|0",
         2000u},
    };
    PonerNombrePartidaOnline("Liga Norte");
    for (const SCaso& c : casos) {
        InstalarGuionDia();
        // The message stands over the picture of the cut link, put back once it is answered.
        OperacionesClienteOnline().m_pImagenConexionPerdida = [](bool poner) {
            g_Dia.m_aMensajes.push_back(poner ? "picture up" : "picture down");
        };
        PonerRelojPartidasOnline(m_Reloj.Reloj());
        CContextoJuego::m_bPartidaOnline = 0;
        CContextoJuego::m_bClienteOnline = 0;
        const uint8_t otra[16] = {1, 2, 3};
        const uint32_t t0 = m_Reloj.m_nAhora;
        IniciarPartidaOnline(nullptr, "127.0.0.1", otra, static_cast<int>(c.puerto));
        EXPECT_LT(m_Reloj.m_nAhora - t0, c.hasta_ms) << c.caso;
        EXPECT_EQ(GetNumPartidasOnline(), 0) << c.caso;
        EXPECT_EQ(SesionOnlineActual(), nullptr) << c.caso;
        EXPECT_EQ(g_Dia.m_aMensajes, (std::vector<std::string>{"picture up", c.mensaje, "picture down"})) << c.caso;
        EXPECT_EQ(CContextoJuego::m_bPartidaOnline, 0) << c.caso;
        EXPECT_EQ(CContextoJuego::m_bClienteOnline, 0) << c.caso;
    }
    PonerNombrePartidaOnline(nullptr);
    PonerRelojPartidasOnline(CRelojRed());
    OperacionesClienteOnline() = SOperacionesClienteOnline();
}

// The waits of a start that the user watches: a server that takes the link and then says nothing
// is given up the moment the user asks (the wait's CANCEL), at the join's tries as at the entry's
// wait for the server's options, instead of the minute the waits run to; the wait's box names the
// server meanwhile, and nothing is said of a lost connection. A server that closes the link ends the
// entry's wait at once, with the closed link's message.
uint32_t g_nAbandonoDesde = 0;        // the clock's time from which the user gives the wait up (0: never)
const CRelojPrueba* g_pRelojAbandono = nullptr;
int g_nPreguntasAbandono = 0;

TEST_F(PartidaOnline, UnaEsperaDelArranqueSeAbandonaEnSeguidaYUnEnlaceCerradoLaAcaba)
{
    enum EServidor { kMudoAlUnirse, kMudoTrasUnirse, kCierraTrasUnirse };
    struct SCaso {
        const char* caso;
        EServidor servidor;
        uint32_t abandono_ms;  // from the start; 0: the user waits
    } casos[] = {
        {"a host that takes the link and never answers the join", kMudoAlUnirse, 2500},
        {"the game's server silent once joined", kMudoTrasUnirse, 3000},
        {"the game's server closes the link once joined", kCierraTrasUnirse, 0},
    };
    uint8_t guid[16];
    ASSERT_TRUE(LeerGuidTexto(kGuidListado, 32, guid));
    PonerNombrePartidaOnline("Liga");
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.caso);
        // A host that listens and accepts nothing: the join's link is taken and never answered.
        CSocketTCP mudo;
        const uint16_t puertoMudo = PuertoLibreTCP();
        mudo.SetSocket(SocketCrearTCP());
        ASSERT_TRUE(SocketEnlazar(mudo.GetSocket(), Bucle127(), puertoMudo));
        ASSERT_TRUE(SocketEscuchar(mudo.GetSocket()));
        const uint32_t puerto = c.servidor == kMudoAlUnirse ? puertoMudo : m_nPuerto;
        // The server plays its part until a client has joined; then it is silent, or closes that
        // client's link and only lets its links run.
        SRondaAlSalir ronda{this};
        bool cerrado = false;
        m_Reloj.m_fnAlDormir = [&] {
            const std::vector<SJugadorRed>& unidos = m_pServidor->Red()->GetJugadores();
            if (unidos.empty()) {
                Ronda();
                return;
            }
            if (c.servidor == kCierraTrasUnirse && !cerrado) {
                cerrado = true;
                m_pServidor->Desconectar(unidos.front().m_nId);
            }
            m_pServidor->Red()->Procesar();
        };
        InstalarGuionDia();
        PonerRelojPartidasOnline(m_Reloj.Reloj());
        const uint32_t t0 = m_Reloj.m_nAhora;
        g_nAbandonoDesde = c.abandono_ms ? t0 + c.abandono_ms : 0;
        g_pRelojAbandono = &m_Reloj;
        g_nPreguntasAbandono = 0;
        CAbandonoEsperaRed::s_pPedido = [] {
            ++g_nPreguntasAbandono;
            return g_nAbandonoDesde != 0 && g_pRelojAbandono->m_nAhora >= g_nAbandonoDesde;
        };
        IniciarPartidaOnline(nullptr, "127.0.0.1", guid, static_cast<int>(puerto));
        CAbandonoEsperaRed::s_pPedido = nullptr;
        const uint32_t pasado = m_Reloj.m_nAhora - t0;
        mudo.Cerrar();
        EXPECT_GT(g_nPreguntasAbandono, 0) << "the wait never asked whether the user gave it up";
        if (c.abandono_ms) {
            // Given up within the pass that found the user's word, not at the wait's limit.
            EXPECT_GE(pasado, c.abandono_ms);
            EXPECT_LT(pasado, c.abandono_ms + 200);
            EXPECT_EQ(g_Dia.m_aMensajes, std::vector<std::string>{}) << "a wait given up is not a failure to tell";
        } else {
            EXPECT_LT(pasado, 5000u) << "the closed link was waited out";
            ASSERT_EQ(g_Dia.m_aMensajes.size(), 1u);
            EXPECT_EQ(g_Dia.m_aMensajes[0].rfind(tx_Online::TX_CONEXION_CERRADA, 0), 0u) << g_Dia.m_aMensajes[0];
        }
        // The wait's box said whom it waited for, first, and was taken away at the end.
        const std::string conectando = "Conectando con 127.0.0.1:" + std::to_string(puerto) + "...";
        ASSERT_FALSE(g_Dia.m_aEspera.empty());
        EXPECT_EQ(g_Dia.m_aEspera.front(), conectando);
        EXPECT_EQ(g_Dia.m_aEspera.back(), "-");
        EXPECT_EQ(GetNumPartidasOnline(), 0);
        EXPECT_EQ(CContextoJuego::m_bPartidaOnline, 0);
        EXPECT_EQ(CContextoJuego::m_bClienteOnline, 0);
        // The server's side of the client's link goes before the next row.
        for (int i = 0; i < 50 && !m_pServidor->Red()->GetJugadores().empty(); ++i)
            m_Reloj.Reloj().Dormir(100);
    }
    PonerNombrePartidaOnline(nullptr);
    PonerRelojPartidasOnline(CRelojRed());
    OperacionesClienteOnline() = SOperacionesClienteOnline();
}

// Entering a game, the client asks the directory for a ticket for the game the user chose from the
// list (its GUID), so that the server it hands it to cannot enter another game with it.
TEST_F(PartidaOnline, AlEntrarElBilleteSePideParaLaPartidaElegida)
{
    static std::vector<std::string> s_aPedidos;
    s_aPedidos.clear();
    PonerRenovacionBilleteOnline([](const uint8_t* guid, uint8_t (&billete)[16]) {
        s_aPedidos.push_back(guid ? TextoHex16(guid) : "ninguna");
        std::memset(billete, 7, sizeof billete);
        return true;
    });
    InstalarGuionDia();
    PonerRelojPartidasOnline(m_Reloj.Reloj());
    uint8_t guid[16];
    ASSERT_TRUE(LeerGuidTexto(kGuidListado, 32, guid));
    // No directory: the server refuses the ticket it cannot ask about, and the start ends.
    IniciarPartidaOnline(nullptr, "127.0.0.1", guid, static_cast<int>(m_nPuerto));
    EXPECT_EQ(s_aPedidos, std::vector<std::string>{"00112233445566778899aabbccddeeff"});
    PonerRenovacionBilleteOnline(nullptr);
    PonerRelojPartidasOnline(CRelojRed());
    OperacionesClienteOnline() = SOperacionesClienteOnline();
    CContextoJuego::m_bPartidaOnline = 0;
    CContextoJuego::m_bClienteOnline = 0;
}

// The session's log lines carry names that peers chose (accounts, managers): their control
// characters come out as '?', so that a name can neither start a line of its own in the server's
// output nor drive the terminal; the game's own letters (Windows-1252) stay as they are.
TEST(RegistroPartidaOnline, LosCaracteresDeControlDeUnNombreNoSalenEnLaLinea)
{
    struct SCaso {
        std::string linea, escrita;
    } casos[] = {
        {"*** ADMISION DE ana (JUGADOR 2): ACEPTADA ***", "*** ADMISION DE ana (JUGADOR 2): ACEPTADA ***"},
        {"*** ADMISION DE x\nklb --server: parado (JUGADOR 3)", "*** ADMISION DE x?klb --server: parado (JUGADOR 3)"},
        {"=> \x1b[2J\r\t\x7f!", "=> ?[2J??" "?!"},
        {"Atl\xe9tico Coridena", "Atl\xe9tico Coridena"},
    };
    CPartidaOnline p;
    for (const SCaso& c : casos)
        p.Log(c.linea.c_str());
    const std::vector<std::string> lineas = p.TomarLineasLog();
    ASSERT_EQ(lineas.size(), std::size(casos));
    for (size_t i = 0; i < lineas.size(); ++i)
        EXPECT_EQ(lineas[i], casos[i].escrita) << i;
}

// A progress line is a message that closes at once: its text goes onto the wait's picture first, so
// that the screen shows it until the next one opens; the game's ending takes the wait away.
TEST(EsperaClienteOnline, ElProgresoQuedaEnLaEsperaYElFinLaQuita)
{
    static std::vector<std::string> visto;
    visto.clear();
    SOperacionesClienteOnline& o = OperacionesClienteOnline();
    o = SOperacionesClienteOnline();
    o.m_pMensaje = [](const char* t, uint32_t botones, int espera) {
        visto.push_back("message " + std::string(t) + "|" + std::to_string(botones) + "|" + std::to_string(espera));
        return 0;
    };
    o.m_pImagenEspera = [](const char* t) { visto.push_back(t ? "wait " + std::string(t) : "no wait"); };
    ProgresoClienteOnline(TextosClienteOnline::kDatosProximo);
    ProgresoClienteOnline(TextosClienteOnline::kTurnoOtro);
    ClienteOnline::Terminar(nullptr);
    const std::string datos = TextosClienteOnline::kDatosProximo, turno = TextosClienteOnline::kTurnoOtro;
    EXPECT_EQ(visto, (std::vector<std::string>{"wait " + datos, "message " + datos + "|0|1", "wait " + turno,
                                               "message " + turno + "|0|1", "no wait"}));
    o = SOperacionesClienteOnline();
}

TEST(TextosClienteOnline, OtraPartidaConexionPerdidaYPartidaDeOtroMundo)
{
    char t[512];
    TextoOtraPartida(t, sizeof t, "Liga Norte", 7);
    EXPECT_STREQ(t, "El servidor indica que ya estás jugando otra partida en\nLiga Norte:7\n\n¿Deseas conectar con esa partida?");
    TextoConexionPerdida(t, sizeof t);
    EXPECT_STREQ(t, "Se ha perdido la conexión con el\nservidor de la partida de Vortena\n(No se pudo comunicar con el servidor "
                    "durante 60 segundos)");
    // The kept game's name as the server sent it, a control character of it shown as '?'.
    TextoPartidaOtroMundo(t, sizeof t, "mi\x1b[2Jpartida.partida");
    EXPECT_STREQ(t, "El servidor de la partida no puede seguir con la partida que guardó,\nmi?[2Jpartida.partida:\nse "
                    "guardó con otra base de datos del mundo.\nNadie puede entrar hasta que quien lleva el servidor aparte "
                    "ese fichero\n(o vuelva a poner la base de datos con la que se guardó).");
    // The account playing on another client: where to leave, and how long a closed one takes to go
    // (two keep-alive cycles).
    TextoCuentaEnOtroCliente(t, sizeof t);
    EXPECT_STREQ(t, "Esta cuenta ya está jugando esta partida\nen otro ordenador o en otra ventana del juego.\nSal de la "
                    "partida allí y vuelve a entrar aquí;\nsi aquel juego se cerró sin salir, el servidor\nlo dará por "
                    "ido en 120 segundos como mucho.");
    TextoPartidaLlena(t, sizeof t);
    EXPECT_STREQ(t, "La partida está llena: todas sus plazas de jugador están ocupadas.\nVuelve a intentarlo más tarde.");
}

// Champions in a row (a client entering a game under way receives a season's worth of them) are
// named in one yes-and-no message: NO goes past them all at once, with no champion screen; YES shows
// each champion's screen in turn, with no second message. A lone champion asks nothing.
TEST_F(PartidaOnline, LosCampeonesSeguidosSeNombranEnUnMensajeYSePasanDeUnaVez)
{
    std::unique_ptr<CPartidaOnline> a, b;
    ASSERT_NO_FATAL_FAILURE(AnaEnSuDia(a, b));
    const SFinPartidaOnline fin;
    static int s_nRespuesta = 0;
    auto& colas = a->ColasEventos();
    auto campeones = [&](int n) {
        for (int i = 0; i < n; ++i) {
            CVTDACampeonCompeticion c;
            c.m_nCompeticion = static_cast<uint32_t>(1005 + i);
            c.m_nEquipo = static_cast<uint16_t>(12 + i);
            c.m_Fecha = Fecha(20, 5, 2001);
            colas.m_aCampeones.push_back(c);
        }
    };
    struct SCaso {
        const char* caso;
        int campeones, respuesta, ciclos;
        size_t mensajes;
        std::vector<std::string> pantallas;
    };
    const SCaso casos[] = {
        {"three, not seen", 3, GFX_MB_NO, 1, 1, {}},
        {"three, seen", 3, GFX_MB_SI, 3, 1, {"campeon 1005 12", "campeon 1006 13", "campeon 1007 14"}},
        {"one", 1, GFX_MB_NO, 1, 0, {"campeon 1005 12"}},
        {"twelve, not seen", 12, GFX_MB_NO, 1, 1, {}},
    };
    for (const SCaso& c : casos) {
        a->Eventos().Vaciar();
        InstalarGuionDia();
        s_nRespuesta = c.respuesta;
        OperacionesClienteOnline().m_pMensaje = [](const char* t, uint32_t botones, int) {
            g_Dia.m_aMensajes.push_back(std::string(t) + "|" + std::to_string(botones));
            return s_nRespuesta;
        };
        campeones(c.campeones);
        for (int i = 0; i < c.ciclos; ++i)
            ASSERT_TRUE(ClienteOnline::CicloBucleDia(*a) || a->GetNumEventos() == 0) << c.caso;
        a->ActualizarColaEventos();
        EXPECT_EQ(a->GetNumEventos(), 0) << c.caso << ": every champion has left the queue";
        EXPECT_EQ(g_Dia.m_aPantallas, c.pantallas) << c.caso;
        ASSERT_EQ(g_Dia.m_aMensajes.size(), c.mensajes) << c.caso;
        if (c.mensajes) {
            const std::string& m = g_Dia.m_aMensajes[0];
            EXPECT_EQ(m.rfind(std::to_string(c.campeones) + " ", 0), 0u) << m;
            EXPECT_NE(m.find(tx_ventanasonline::TX_VER_CAMPEONES), std::string::npos) << m;
            // One line a champion, eight at most (then "..."), so that the message holds it whole.
            const int lineas = c.campeones <= 8 ? c.campeones : 8 + 1;
            EXPECT_EQ(std::count(m.begin(), m.end(), '\n'), 1 + lineas + 2) << m;
            EXPECT_EQ(m.find("...") != std::string::npos, c.campeones > 8) << m;
            const uint32_t siNo = 0x1000u | GFXBitTipoMensaje(GFX_MB_SI) | GFXBitTipoMensaje(GFX_MB_NO);
            EXPECT_EQ(m.substr(m.rfind('|') + 1), std::to_string(siNo));
        }
    }
}

// A match part's online record has the score but neither goals nor cards: they come beside it
// from the server, and the client's match screen lists its scorers and cards from them.
TEST_F(PartidaOnline, LaPantallaDelPartidoDelClienteNombraGoleadoresYTarjetasQueEnviaElServidor)
{
    std::unique_ptr<CPartidaOnline> a, b;
    ASSERT_NO_FATAL_FAILURE(AnaEnSuDia(a, b));
    const uint32_t id = a->Red()->GetIdPropio();
    CCanalMensajes& servidor = *m_pServidor->Canal();
    CPartido p;
    p.m_nLocal = 3;
    p.m_nVisitante = 9;
    p.m_nGolesLocal = 2;
    p.m_nGolesVisitante = 1;
    const CEventoPartido goles[] = {{301, 3, 901, CEventoPartido::kPrimeraParte, 12, 0},
                                    {902, 9, 301, CEventoPartido::kPrimeraParte, 30, 0},
                                    {905, 9, 0, CEventoPartido::kPrimeraParte, 41, 1}};
    ASSERT_TRUE(p.SetEventos(goles, 3));
    p.m_aIncidencias.SetSize(3);
    p.m_aIncidencias[0] = {CIncidenciaPartido::kTarjeta, 20, 9, 907};
    p.m_aIncidencias[1] = {CIncidenciaPartido::kTarjeta, 35, 3, 303};
    p.m_aIncidencias[2] = {CIncidenciaPartido::kTarjeta, 44, 3, 303};
    CVTDASucesosPartido s;
    s.TomarDe(p);
    CVTDAJugarPartePartido m;
    m.m_Partido = p;
    m.m_nParte = 1;
    m.m_nEquipo = 3;
    m.m_Fecha = Fecha(10, 9, 2000);
    ASSERT_TRUE(servidor.Enviar(&s, &id));
    ASSERT_TRUE(servidor.Enviar(&m, &id));
    auto& colas = a->ColasEventos();
    ASSERT_TRUE(Hasta([&] { return !colas.m_aPartes.empty(); }, a.get()));
    EXPECT_EQ(colas.m_aPartes.back().m_Partido.GetNumEventos(), 0) << "the part's own record carries no goals";

    static std::vector<std::string> s_aLineas;
    s_aLineas.clear();
    InstalarGuionDia();
    OperacionesClienteOnline().m_pPantallasPartido = [](CControlPartido&, int codigo) {
        const CPartido* r = CContextoJuego::m_pPartidoActual;
        s_aLineas.push_back("pantalla " + std::to_string(codigo));
        if (r) {
            std::vector<CGolPartido> local, visitante;
            CPantallaPartido::GolesPorLado(*r, local, visitante);
            for (const CGolPartido& g : local)
                s_aLineas.push_back("gol local " + std::to_string(g.m_nJugador) + " " + std::to_string(g.m_nMinuto));
            for (const CGolPartido& g : visitante)
                s_aLineas.push_back("gol visitante " + std::to_string(g.m_nJugador) + " " +
                                    std::to_string(g.m_nMinuto));
            for (uint16_t club : {r->m_nLocal, r->m_nVisitante})
                for (const CTarjetaPartido& t : CPantallaPartido::TarjetasDe(*r, club))
                    s_aLineas.push_back("tarjeta " + std::to_string(t.m_nJugador) + " " + std::to_string(t.m_nMinuto) +
                                        " " + std::to_string(t.m_nTipo));
        }
        return g_Dia.Siguiente();
    };
    ASSERT_TRUE(ClienteOnline::CicloBucleDia(*a));
    // The own goal of 9's player counts for the home side; 303's second booking sends him off.
    const std::vector<std::string> esperadas = {
        "pantalla 1",
        "gol local 301 12",
        "gol local 905 41",
        "gol visitante 902 30",
        "tarjeta 303 35 " + std::to_string(CTarjetaPartido::kAmarilla),
        "tarjeta 303 44 " + std::to_string(CTarjetaPartido::kSegundaAmarilla),
        "tarjeta 907 20 " + std::to_string(CTarjetaPartido::kAmarilla),
    };
    EXPECT_EQ(s_aLineas, esperadas);
}

// The hub of a match date checks the eleven by each man's state in the date's competition, as the
// server's day does before the match: a ban he has there keeps him out though his state was last
// worked out for another competition, and one he has only elsewhere does not.
TEST_F(PartidaOnline, ElHubDeUnaFechaMiraAlOnceComoLoTieneLaCompeticionDeLaFecha)
{
    std::unique_ptr<CPartidaOnline> a, b;
    ASSERT_NO_FATAL_FAILURE(AnaEnSuDia(a, b));
    const SFinPartidaOnline fin;
    const CEnlaceCompeticionesJuego enlace;  // a competition's id as the game finds it
    CEquipo* club = CContextoJuego::m_pListaEquipos->GetEquipo(3);
    ASSERT_NE(club, nullptr);
    constexpr uint8_t kSancion = 3;
    struct SCaso {
        const char* caso;
        uint16_t competicionSancion;  // where the starter is banned
        uint8_t estadoAnterior;       // his state as last worked out
        CEquipo::EFaltaAlineacion esperada;
    };
    const SCaso casos[] = {
        {"banned in the date's league, worked out for none", kPrimeraDelJuego, 0, CEquipo::kTitularNoDisponible},
        {"banned in the other league, worked out there", kSegundaDelJuego, kSancion, CEquipo::kAlineacionValida},
    };
    for (const SCaso& c : casos) {
        CJugador titular, reserva;
        titular.m_nId = 3001;
        titular.m_nEquipo = 3;
        titular.m_nHueco = 1;
        titular.m_aEstados.Anadir(CEstadoCompeticion{c.competicionSancion, kSancion, 1});
        titular.m_nEstado = c.estadoAnterior;
        reserva.m_nId = 3002;
        reserva.m_nEquipo = 3;
        reserva.m_nHueco = 12;
        club->m_aPlantilla.RemoveAll();
        club->m_aPlantilla.Anadir(&titular);
        club->m_aPlantilla.Anadir(&reserva);
        a->Eventos().Vaciar();
        InstalarGuionDia();
        static CEquipo::EFaltaAlineacion s_eVista;
        static int s_nEstado;
        s_eVista = CEquipo::kDemasiadosExtranjeros;
        s_nEstado = -1;
        OperacionesClienteOnline().m_pNavegarPantallas = [](CEquipo* e, int) {
            s_eVista = e ? e->FaltaAlineacion() : CEquipo::kDemasiadosExtranjeros;
            s_nEstado = e && e->GetNumJugadores() > 0 ? e->GetJugador(0)->GetEstado() : -1;
            return 915;
        };
        CVTDADateReady d = FechaListaDe(3);
        d.m_nCompeticion = static_cast<uint32_t>(kPrimeraDelJuego);
        a->ColasEventos().m_aFechasListas.push_back(d);
        ASSERT_TRUE(ClienteOnline::CicloBucleDia(*a)) << c.caso;
        EXPECT_EQ(s_eVista, c.esperada) << c.caso;
        EXPECT_EQ(s_nEstado, c.esperada == CEquipo::kAlineacionValida ? 0 : kSancion) << c.caso;
        club->m_aPlantilla.RemoveAll();
    }
}

TEST_F(PartidaOnline, ElBucleDelDiaTrataCadaClaseDeEventoSegunElResultadoDeSuPantalla)
{
    std::unique_ptr<CPartidaOnline> a, b;
    ASSERT_NO_FATAL_FAILURE(AnaEnSuDia(a, b));
    const SFinPartidaOnline fin;
    auto& colas = a->ColasEventos();
    // An award or screen event moves into the queue with a date (for a club of another user, handled after it).
    auto conFechaAjena = [&] { colas.m_aFechasListas.push_back(FechaListaDe(40)); };
    struct SCaso {
        const char* caso;
        std::function<void()> poner;
        std::vector<int> resultados;
        std::vector<std::string> pantallas;
        bool quitado;  // the event left the queue after one cycle
    };
    const std::vector<SCaso> casos = {
        {"managers, repeat", [&] { colas.m_aPremiosManager.emplace_back(); conFechaAjena(); }, {5001}, {"evento 3"}, true},
        {"players, head changed", [&] { colas.m_aPremiosJugador.emplace_back(); conFechaAjena(); }, {5002}, {"evento 6"}, true},
        {"end of cups", [&] { colas.m_aFinalesComp.emplace_back(); conFechaAjena(); }, {915}, {"evento 7"}, true},
        {"league start, repeat", [&] { colas.m_aIniciosLiga.emplace_back(); conFechaAjena(); }, {5001}, {"evento 11"}, false},
        {"competition start, head changed", [&] { colas.m_aIniciosComp.emplace_back(); conFechaAjena(); }, {5002},
         {"evento 10"}, false},
        {"competition start, accepted", [&] { colas.m_aIniciosComp.emplace_back(); conFechaAjena(); }, {915},
         {"evento 10"}, true},
        {"draw, back then accepted", [&] { colas.m_aSorteos.emplace_back(); }, {900, 915}, {"sorteo", "sorteo"}, true},
        {"draw, repeat then accepted", [&] { colas.m_aSorteos.emplace_back(); }, {5001, 915}, {"sorteo", "sorteo"},
         true},
        {"draw, head changed", [&] { colas.m_aSorteos.emplace_back(); }, {5002}, {"sorteo"}, false},
        {"champion", [&] {
             CVTDACampeonCompeticion c;
             c.m_nCompeticion = 1005;
             c.m_nEquipo = 12;
             colas.m_aCampeones.push_back(c);
         }, {915}, {"campeon 1005 12"}, true},
        {"champion, head changed", [&] { colas.m_aCampeones.emplace_back(); }, {5002}, {"campeon 65535 0"}, false},
        {"own date", [&] { colas.m_aFechasListas.push_back(FechaListaDe(3)); }, {915}, {"navegar 3 911"}, true},
        {"own date, head changed", [&] { colas.m_aFechasListas.push_back(FechaListaDe(3)); }, {5002},
         {"navegar 3 911"}, false},
        {"another user's date", [&] { colas.m_aFechasListas.push_back(FechaListaDe(41)); }, {}, {}, true},
    };
    for (const SCaso& c : casos) {
        a->Eventos().Vaciar();
        InstalarGuionDia();
        g_Dia.m_aResultados = c.resultados;
        c.poner();
        ASSERT_TRUE(ClienteOnline::CicloBucleDia(*a)) << c.caso;
        EXPECT_EQ(g_Dia.m_aPantallas, c.pantallas) << c.caso;
        a->ActualizarColaEventos();
        const bool queda = a->GetNumEventos() > 0 && a->Eventos()[0].m_nTipo != CEventoOnline::kFechaLista;
        const bool quedaFecha = a->GetNumEventos() > 0 && a->Eventos()[0].m_nTipo == CEventoOnline::kFechaLista &&
                                a->Eventos()[0].m_FechaLista.m_nEquipo == 3;
        EXPECT_EQ(!(queda || quedaFecha), c.quitado) << c.caso;
    }

    // A date handled while the server's state has not arrived stays, without screens.
    a->Eventos().Vaciar();
    InstalarGuionDia();
    a->BD()->m_bEstadoRecibido = 0;
    colas.m_aFechasListas.push_back(FechaListaDe(3));
    ASSERT_TRUE(ClienteOnline::CicloBucleDia(*a));
    EXPECT_TRUE(g_Dia.m_aPantallas.empty());
    EXPECT_EQ(a->GetNumEventos(), 1);
    a->BD()->m_bEstadoRecibido = 1;
    // Its hub then opens on the event's date and week, and it is acknowledged with the rival's wait.
    ASSERT_TRUE(ClienteOnline::CicloBucleDia(*a));
    EXPECT_EQ(g_Dia.m_aPantallas, std::vector<std::string>{"navegar 3 911"});
    EXPECT_EQ(*CContextoJuego::m_pFechaActual, CNXDate(3, 9, 2000));
    EXPECT_EQ(CContextoJuego::m_nSemana, 5u);
    EXPECT_EQ(a->GetNumEventos(), 0);
    EXPECT_EQ(g_Dia.m_aMensajes.back(), std::string(TextosClienteOnline::kEsperandoRival) + "|0|1");
    // The message closes at once: its text stays on the wait's picture until the next screen.
    EXPECT_EQ(g_Dia.m_aEspera, std::vector<std::string>{TextosClienteOnline::kEsperandoRival});

    // Match parts: 1 runs the first part, 3 the rest and goes back as 0, 9 runs nothing.
    struct SParte {
        uint8_t parte;
        std::vector<std::string> pantallas;
        const char* mensaje;
        uint8_t enviada;
    };
    for (const SParte& c : {SParte{1, {"partido 1"}, TextosClienteOnline::kEsperandoResto, 1},
                            SParte{3, {"partido 6"}, TextosClienteOnline::kDatosProximo, 0},
                            SParte{9, {}, TextosClienteOnline::kDatosProximo, 9}}) {
        InstalarGuionDia();
        CVTDAJugarPartePartido m;
        m.m_nParte = c.parte;
        m.m_nEquipo = 3;
        m.m_Fecha = Fecha(10, 9, 2000);
        colas.m_aPartes.push_back(m);
        ASSERT_TRUE(ClienteOnline::CicloBucleDia(*a));
        EXPECT_EQ(g_Dia.m_aPantallas, c.pantallas) << int(c.parte);
        EXPECT_EQ(a->GetNumEventos(), 0) << int(c.parte);
        EXPECT_EQ(g_Dia.m_aMensajes.back(), std::string(c.mensaje) + "|0|1");
        EXPECT_EQ(g_Dia.m_aEspera, std::vector<std::string>{c.mensaje}) << int(c.parte);
        // The server gets the part back.
        PtrMensaje<CVTDAJugarPartePartido> r;
        uint32_t de = 0;
        ASSERT_TRUE(Hasta([&] { return (r = RecibirMensaje<CVTDAJugarPartePartido>(m_pServidor->Canal(), de)) != nullptr; },
                          a.get()))
            << int(c.parte);
        EXPECT_EQ(r->m_nParte, c.enviada) << int(c.parte);
    }

    // Screens that leave the game end the loop through its ending; out of memory too, quietly.
    for (int codigo : {20030, 20027, -65534}) {
        InstalarGuionDia();
        a->Eventos().Vaciar();
        g_Dia.m_aResultados = {codigo};
        colas.m_aPremiosManager.emplace_back();
        conFechaAjena();
        try {
            ClienteOnline::CicloBucleDia(*a);
            ADD_FAILURE() << codigo << " did not end the loop";
        } catch (const CGFXException& e) {
            EXPECT_EQ(e.GetCode(), codigo == -65534 ? 20030 : codigo);
        }
    }

    // The server goes silent (its rounds stop, the link stays): the loop goes on until a whole minute
    // has passed since the server was last heard from, then ends as a lost connection.
    a->Eventos().Vaciar();
    InstalarGuionDia();
    m_Reloj.m_fnAlDormir = nullptr;
    const uint32_t oido = a->BD()->m_nUltimaActividad;
    m_Reloj.m_nAhora = oido + CVTDADB::kSilencioPerdida - 100;
    EXPECT_TRUE(ClienteOnline::CicloBucleDia(*a));
    m_Reloj.m_nAhora = oido + CVTDADB::kSilencioPerdida;
    try {
        ClienteOnline::CicloBucleDia(*a);
        ADD_FAILURE() << "a silent minute did not end the loop";
    } catch (const CGFXException& e) {
        EXPECT_EQ(e.GetCode(), 5003);
    }
    EXPECT_TRUE(g_Dia.m_aPantallas.empty());
    m_Reloj.m_fnAlDormir = [this] { Ronda(); };
    // The server heard from again: the link counts as alive once more.
    a->BD()->m_nUltimaActividad = m_Reloj.m_nAhora;

    // With nothing queued the user watches the wait: her giving it up (its CANCEL) asks the hub's
    // question on leaving the online game, with its yes and no. YES leaves the game; NO, an event
    // that came while the question was up and a link lost meanwhile go on with the loop; the window
    // closed over it quits. While she gives nothing up, nothing is asked.
    static bool s_bAbandono = false;
    static int s_nRespuestaSalir = 0;
    CAbandonoEsperaRed::s_pPedido = [] { return std::exchange(s_bAbandono, false); };
    a->Eventos().Vaciar();
    InstalarGuionDia();
    EXPECT_TRUE(ClienteOnline::CicloBucleDia(*a));
    EXPECT_TRUE(g_Dia.m_aMensajes.empty());
    const struct {
        const char* caso;
        int respuesta;
        int salida;  // the code the cycle throws, 0: it goes on
    } salidas[] = {
        {"NO", GFX_MB_NO, 0},
        {"an event came meanwhile", 5002, 0},
        {"YES", GFX_MB_SI, 20030},
        {"the window closed", 20027, 20027},
    };
    const std::string pregunta = std::string(tx_klbgfx_dialog::txt_salir_liga_online) + "|4102|0";
    for (const auto& c : salidas) {
        a->Eventos().Vaciar();
        InstalarGuionDia();
        s_nRespuestaSalir = c.respuesta;
        OperacionesClienteOnline().m_pMensaje = [](const char* t, uint32_t botones, int espera) {
            g_Dia.m_aMensajes.push_back(std::string(t) + "|" + std::to_string(botones) + "|" + std::to_string(espera));
            return s_nRespuestaSalir;
        };
        s_bAbandono = true;
        int codigo = 0;
        try {
            EXPECT_TRUE(ClienteOnline::CicloBucleDia(*a)) << c.caso;
        } catch (const CGFXException& e) {
            codigo = e.GetCode();
        }
        EXPECT_EQ(codigo, c.salida) << c.caso;
        EXPECT_EQ(g_Dia.m_aMensajes, std::vector<std::string>{pregunta}) << c.caso;
        // Given up once, asked once: the next cycle asks nothing.
        if (codigo == 0) {
            EXPECT_TRUE(ClienteOnline::CicloBucleDia(*a)) << c.caso;
            EXPECT_EQ(g_Dia.m_aMensajes.size(), 1u) << c.caso;
        }
    }
    CAbandonoEsperaRed::s_pPedido = nullptr;

    // A dismissal: the club's name and the text for 8 seconds, then the user's club is gone and,
    // with nothing queued and no user left, the loop ends. The server's words are shown in the
    // game's language, here English.
    a->Eventos().Vaciar();
    InstalarGuionDia();
    CVTDADespedirJugador d;
    d.m_nEquipo = 3;
    std::strcpy(d.m_szTexto, "La directiva prescinde de tus servicios.");
    colas.m_aDespedidas.push_back(d);
    textos::principal::AplicarIdiomaJuego(textos::kIdiomaIngles);
    const bool sigue = ClienteOnline::CicloBucleDia(*a);
    textos::principal::AplicarIdiomaJuego(textos::principal::g_nIdioma);
    EXPECT_FALSE(sigue);
    ASSERT_FALSE(g_Dia.m_aMensajes.empty());
    EXPECT_EQ(g_Dia.m_aMensajes.front(), "Club 3:\n\nThe board has dispensed with your services.|1|8000");
    EXPECT_EQ(a->GetNumEventos(), 0);
    EXPECT_TRUE(a->Usuarios().empty());
}

// The server's two dismissal texts travel in its fixed words and a client shows them in its own
// language (an English game showed the Spanish words); any other text stays as it came.
TEST(DespedidaOnline, LosTextosDelServidorSeMuestranEnElIdiomaDelJuego)
{
    const struct {
        int32_t idioma;
        const char* recibido;
        const char* visto;
    } casos[] = {
        {textos::kIdiomaIngles, CTemporadaServidor::kTextoDespido, "The board has dispensed with your services."},
        {textos::kIdiomaIngles, CTemporadaServidor::kTextoFin, "The game is over: all its seasons have been played."},
        {textos::kIdiomaAleman, CTemporadaServidor::kTextoDespido, "Der Vorstand verzichtet auf Ihre Dienste."},
        {textos::kIdiomaEspanol, CTemporadaServidor::kTextoFin, CTemporadaServidor::kTextoFin},
        {textos::kIdiomaIngles, "Otro texto del servidor.", "Otro texto del servidor."},
        {textos::kIdiomaIngles, "", ""},
    };
    for (const auto& c : casos) {
        textos::principal::AplicarIdiomaJuego(c.idioma);
        EXPECT_STREQ(CTemporadaServidor::TextoDespedidaLocal(c.recibido), c.visto) << c.idioma << ": " << c.recibido;
    }
    EXPECT_STREQ(CTemporadaServidor::TextoDespedidaLocal(nullptr), "");
    textos::principal::AplicarIdiomaJuego(textos::principal::g_nIdioma);
}


// ---- The server's season over a league of its own: the time up, the stop between seasons, the end

// Clubs 3 to 6; two match dates a week apart (3 - 4, then 5 - 3), finished the day after the last.
// Each season change dates the next season one and two weeks after the change.
class CLigaTemporadaServidorPrueba : public CLigaFechasPrueba<2> {
public:
    CLigaTemporadaServidorPrueba() : CLigaFechasPrueba("Liga Temporada")
    {
        Fecha(0, CNXDate(5, 3, 2001), 3, 4);
        Fecha(1, CNXDate(12, 3, 2001), 5, 3);
    }
    int m_nCambios = 0;
    bool TerminadaEn(const CNXDate& fecha) override { return m_aFechas[1] < fecha; }
    CNXDate& GetPrimeraFecha(CNXDate& fecha) override { return fecha = m_aFechas[0]; }
    CNXDate& GetUltimaFecha(CNXDate& fecha) override { return fecha = m_aFechas[1]; }
    bool CambioTemporada(int32_t, bool primera, void**) override
    {
        if (primera) {
            ++m_nCambios;
            for (int i = 0; i < 2; ++i) {
                m_aFechas[i] = *CContextoJuego::m_pFechaActual;
                m_aFechas[i].SumarDias(7 * (i + 1));
            }
        }
        return true;
    }
    // With `m_bPartes` a match of the date runs the match screens' hook as the live match does: at
    // half time and at the end.
    bool ProcesarFecha(const CNXDate& fecha, bool soloPreparar) override
    {
        for (int i = 0; i < 2 && m_bPartes && !soloPreparar; ++i)
            if (m_aFechas[i] == fecha && EnlacePartido().m_pEjecutarPantallas) {
                // Set for each part: the test's client shares this thread's context and clears it.
                CControlPartido control;
                CContextoJuego::m_pPartidoActual = &m_aPartidos[i];
                EnlacePartido().m_pEjecutarPantallas(control, 1);
                CContextoJuego::m_pPartidoActual = &m_aPartidos[i];
                EnlacePartido().m_pEjecutarPantallas(control, 6);
                CContextoJuego::m_pPartidoActual = nullptr;
            }
        return true;
    }

    bool m_bPartes = false;
};

void PartidaOnline::UsuarioEnTemporadaConPartes(uint32_t tiempoJuego, std::unique_ptr<CPartidaOnline>& a,
                                                std::unique_ptr<CPartidaOnline>& b)
{
    auto* liga = new CLigaTemporadaServidorPrueba();
    liga->m_bPartes = true;
    ASSERT_NO_FATAL_FAILURE(UsuarioEnTemporada(liga, a, b));
    m_pServidor->m_Opciones.m_nTiempoJuego = tiempoJuego;
}

// Where the season stands goes to the hosted game's file and back: a server started again on it
// opens the date it was waiting for anew, the stop between two seasons as that stop (a date on which
// the club has no match, sent only because it is that stop).
TEST_F(PartidaOnline, LaTemporadaGuardadaEsperandoEntreTemporadasAbreEsaFechaOtraVez)
{
    auto* liga = new CLigaTemporadaServidorPrueba();
    std::unique_ptr<CPartidaOnline> a, b;
    ASSERT_NO_FATAL_FAILURE(UsuarioEnTemporada(liga, a, b));
    auto temporada = std::make_unique<CTemporadaServidor>(*m_pServidor);
    auto avanzar = [&](const std::function<bool()>& hecho) {
        for (int i = 0; i < 4000; ++i) {
            if (hecho())
                return true;
            temporada->Paso();
            a->Procesar();
            m_Reloj.Reloj().Dormir(10);
        }
        return hecho();
    };
    const std::string entre = "*** FECHA 14/03/2001 ENTRE TEMPORADAS LISTA PARA Club 3 ***";
    ASSERT_TRUE(avanzar([&] { return EnLog(entre); })) << "the season did not reach its stop between seasons";
    const SEstadoTemporadaServidor estado = temporada->Estado();
    EXPECT_EQ(estado.m_nEstado, 2) << "kept while that date waits for its answer";
    EXPECT_TRUE(estado.m_bEntreTemporadas);
    EXPECT_EQ(estado.m_nTemporadas, 1u);
    const uint32_t dias = temporada->DiasJugados();

    // A new season object, as a server started again makes, on the game as the file gives it back.
    const CNXDate hoy = *CContextoJuego::m_pFechaActual;
    temporada.reset();
    temporada = std::make_unique<CTemporadaServidor>(*m_pServidor);
    *CContextoJuego::m_pFechaActual = hoy;
    temporada->Restaurar(estado);
    EXPECT_EQ(temporada->DiasJugados(), dias);
    EXPECT_EQ(temporada->TemporadasJugadas(), 1u);
    EXPECT_TRUE(temporada->Empezada());
    ASSERT_TRUE(avanzar([&] { return LineasEnLog(entre) == 2; })) << "the stop's date was not opened again";
    EXPECT_EQ(*CContextoJuego::m_pFechaActual, CNXDate(14, 3, 2001));
    EXPECT_EQ(LineasEnLog("=== EMPIEZA LA TEMPORADA DEL SERVIDOR ==="), 1) << "the season started anew";
}

// A preparation time longer than the clock's deadlines can hold (a month; the largest number the
// settings take) is held to 24 days: the unanswered date waits that long, rather than running out at
// the first step as its overflowed deadline made it.
TEST_F(PartidaOnline, UnTiempoDePreparacionDeMasDe24DiasEsperaLos24Dias)
{
    for (const uint32_t segundos : {30u * 24u * 3600u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(segundos);
        auto* liga = new CLigaTemporadaServidorPrueba();
        std::unique_ptr<CPartidaOnline> a, b;
        ASSERT_NO_FATAL_FAILURE(UsuarioEnTemporada(liga, a, b));
        m_pServidor->m_Opciones.m_nTiempoPreparacion = segundos;
        auto temporada = std::make_unique<CTemporadaServidor>(*m_pServidor);
        const auto pasos = [&](int n) {
            for (int i = 0; i < n; ++i) {
                temporada->Paso();
                a->Procesar();
                m_Reloj.Reloj().Dormir(10);
            }
        };
        const uint32_t dias = temporada->DiasJugados();
        pasos(200);
        ASSERT_EQ(temporada->FechasPendientes().size(), 1u) << "no date was opened";
        const uint32_t abierta = m_Reloj.m_nAhora;
        pasos(100);
        EXPECT_EQ(temporada->DiasJugados(), dias) << "the date ran out at once";
        EXPECT_FALSE(EnLog("*** TIEMPO DE PREPARACION AGOTADO ***"));
        // A day short of the 24 days it still waits; past them it runs out.
        m_Reloj.m_nAhora = abierta + (CTemporadaServidor::kMaxSegundos - 24u * 3600u) * 1000u;
        pasos(10);
        EXPECT_EQ(temporada->DiasJugados(), dias);
        EXPECT_FALSE(EnLog("*** TIEMPO DE PREPARACION AGOTADO ***"));
        m_Reloj.m_nAhora = abierta + CTemporadaServidor::kMaxSegundos * 1000u + 1000u;
        pasos(10);
        EXPECT_TRUE(EnLog("*** TIEMPO DE PREPARACION AGOTADO ***"));
        EXPECT_GT(temporada->DiasJugados(), dias);
        temporada.reset();
        a.reset();
        b.reset();
        TearDown();
        SetUp();
    }
}

TEST_F(PartidaOnline, LaTemporadaDelServidorPasaSinRespuestaParaEntreTemporadasYAcabaDespidiendoAlUltimoUsuario)
{
    auto* liga = new CLigaTemporadaServidorPrueba();
    std::unique_ptr<CPartidaOnline> a, b;
    ASSERT_NO_FATAL_FAILURE(UsuarioEnTemporada(liga, a, b));
    m_pServidor->m_Opciones.m_nDuracion = 2;
    InstalarGuionDia();
    struct SFin {
        ~SFin() { OperacionesClienteOnline() = SOperacionesClienteOnline(); }
    } fin;

    auto temporada = std::make_unique<CTemporadaServidor>(*m_pServidor);
    EXPECT_EQ(*CContextoJuego::m_pFechaActual, CNXDate(5, 3, 2001)) << "the season starts at its first match date";
    // The season's steps with the client following (its day loop answering each date) or not; false
    // when `hecho` did not come within `veces` steps.
    auto avanzar = [&](const std::function<bool()>& hecho, bool responde, int veces = 4000) {
        for (int i = 0; i < veces; ++i) {
            if (hecho())
                return true;
            temporada->Paso();
            a->Procesar();
            if (responde)
                ClienteOnline::CicloBucleDia(*a);
            else
                m_Reloj.Reloj().Dormir(10);
        }
        return hecho();
    };
    auto pendiente = [&] {
        const auto& f = temporada->FechasPendientes();
        return f.size() == 1 && f[0].m_nEquipo == 3 && f[0].m_nPropietario == a->Red()->GetIdPropio();
    };

    // The first date goes unanswered: the day waits for the whole preparation time, then runs.
    ASSERT_TRUE(avanzar(pendiente, false));
    EXPECT_TRUE(EnLog("*** FECHA 05/03/2001 LISTA PARA Club 3 (COMPETICION 1: Club 3 - Club 4) ***"));
    const uint32_t enviada = m_Reloj.m_nAhora;
    const uint32_t dias = temporada->DiasJugados();
    ASSERT_TRUE(avanzar([&] { return temporada->DiasJugados() > dias; }, false));
    EXPECT_GE(m_Reloj.m_nAhora - enviada, 5000u);
    EXPECT_LT(m_Reloj.m_nAhora - enviada, 6000u);
    EXPECT_TRUE(EnLog("*** TIEMPO DE PREPARACION AGOTADO ***"));
    EXPECT_EQ(*CContextoJuego::m_pFechaActual, CNXDate(6, 3, 2001));

    // The second date is answered through the client's day loop (its hub at the match): the day runs
    // on the answer, before the time is up.
    ASSERT_TRUE(avanzar(pendiente, false));
    EXPECT_TRUE(EnLog("*** FECHA 12/03/2001 LISTA PARA Club 3 (COMPETICION 1: Club 5 - Club 3) ***"));
    const uint32_t segunda = m_Reloj.m_nAhora;
    ASSERT_TRUE(avanzar([&] { return *CContextoJuego::m_pFechaActual == CNXDate(13, 3, 2001); }, true));
    EXPECT_LT(m_Reloj.m_nAhora - segunda, 5000u);
    EXPECT_TRUE(EnLog("*** CVTDADateReady RECIBIDO DE Club 3 ***"));

    // The season ends the day after its last date and changes; the next day is a stop between the
    // seasons: the user gets that date without a match, at his club's league, and the day waits for him.
    ASSERT_TRUE(avanzar(pendiente, false));
    EXPECT_EQ(liga->m_nCambios, 1);
    EXPECT_EQ(temporada->TemporadasJugadas(), 1u);
    EXPECT_TRUE(EnLog("=== TEMPORADA 1 TERMINADA ==="));
    EXPECT_TRUE(EnLog("=== NUEVA TEMPORADA ==="));
    EXPECT_TRUE(EnLog("*** FECHA 14/03/2001 ENTRE TEMPORADAS LISTA PARA Club 3 ***"));
    EXPECT_EQ(*CContextoJuego::m_pFechaActual, CNXDate(14, 3, 2001));
    ASSERT_TRUE(Hasta([&] {
        a->ActualizarColaEventos();
        return a->GetNumEventos() > 0 && a->Eventos()[0].m_nTipo == CEventoOnline::kFechaLista &&
               a->Eventos()[0].m_FechaLista.m_Fecha.m_nDia == 14;
    }, a.get()));
    const CVTDADateReady& entre = a->Eventos()[0].m_FechaLista;
    EXPECT_EQ(entre.m_nEquipo, 3);
    EXPECT_EQ(entre.m_Partido.m_nLocal, 0);
    EXPECT_EQ(entre.m_Partido.m_nVisitante, 0);
    EXPECT_EQ(entre.m_nCompeticion, CContextoJuego::m_pListaEquipos->GetEquipo(3)->m_nCompeticion)
        << "the club's league, where the offline game's turn between seasons opens its hub";
    const uint32_t diasEntre = temporada->DiasJugados();
    for (int i = 0; i < 50; ++i)
        temporada->Paso();
    EXPECT_EQ(temporada->DiasJugados(), diasEntre) << "the stop waits for its answer";
    InstalarGuionDia();
    ASSERT_TRUE(avanzar([&] { return temporada->DiasJugados() > diasEntre; }, true));
    EXPECT_EQ(g_Dia.m_aPantallas, std::vector<std::string>{"navegar 3 911"});
    EXPECT_EQ(*CContextoJuego::m_pFechaActual, CNXDate(15, 3, 2001));

    // The new season's dates (21/3 and 28/3) each stop for the user; the second season is the last
    // of the options: the game ends with it, the user is dismissed and no day runs any more.
    InstalarGuionDia();
    ASSERT_TRUE(avanzar([&] { return temporada->Terminada(); }, true, 20000));
    EXPECT_TRUE(EnLog("*** FECHA 21/03/2001 LISTA PARA Club 3 (COMPETICION 1: Club 3 - Club 4) ***"));
    EXPECT_TRUE(EnLog("*** FECHA 28/03/2001 LISTA PARA Club 3 (COMPETICION 1: Club 5 - Club 3) ***"));
    EXPECT_TRUE(EnLog("=== TEMPORADA 2 TERMINADA ==="));
    EXPECT_TRUE(EnLog("*** DESPEDIDO EL MANAGER DE Club 3 ***"));
    EXPECT_TRUE(EnLog("=== FIN DE LA PARTIDA ==="));
    EXPECT_EQ(liga->m_nCambios, 1) << "no season starts after the last";
    EXPECT_EQ(temporada->TemporadasJugadas(), 2u);
    EXPECT_TRUE(m_pServidor->Usuarios().empty());
    const uint32_t diasFin = temporada->DiasJugados();
    EXPECT_FALSE(temporada->Paso());
    EXPECT_EQ(temporada->DiasJugados(), diasFin);

    // The client shows the dismissal once and, its last user gone and nothing queued, its day loop ends.
    bool sigue = true;
    for (int i = 0; i < 3000 && sigue; ++i) {
        a->Procesar();
        sigue = ClienteOnline::CicloBucleDia(*a);
    }
    EXPECT_FALSE(sigue);
    EXPECT_TRUE(a->Usuarios().empty());
    EXPECT_EQ(a->GetNumEventos(), 0);
    const std::string despedida = std::string("Club 3:\n\n") + CTemporadaServidor::kTextoFin + "|1|8000";
    EXPECT_EQ(std::count(g_Dia.m_aMensajes.begin(), g_Dia.m_aMensajes.end(), despedida), 1);
    temporada.reset();
}


TEST_F(PartidaOnline, UnDespidoDeLasCompeticionesEnLaTemporadaDelServidorLlegaAlUsuarioYLoQuitaDeLaTabla)
{
    auto [a, b] = DosAdmitidosEnLiga(new CLigaTemporadaServidorPrueba());
    ASSERT_TRUE(a && b);
    Elegir(*a, 3, "Ana");
    Elegir(*a, 4, "Ana B");
    ASSERT_TRUE(Hasta([&] { return a->BuscarUsuario(3) && a->BuscarUsuario(4); }, a.get()));
    EntrarEnTemporada(*a);
    ASSERT_TRUE(Hasta([&] { return CContextoJuego::m_pListaManagers->GetNum() == 2; }, a.get()));
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, 0);
    const auto anterior = EnlacePantallasComp().m_pDespedirManager;
    {
        CTemporadaServidor temporada(*m_pServidor);
        // The competitions dismiss the manager of club 4 (a reserve side sent down with its parent).
        int indice = -1;
        for (int i = 0; i < CContextoJuego::m_pListaManagers->GetNum(); ++i)
            if ((*CContextoJuego::m_pListaManagers)[i].m_nEquipo == 4)
                indice = i;
        ASSERT_GE(indice, 0);
        PantallasComp::DespedirManager(indice);
        EXPECT_EQ(CContextoJuego::m_pListaManagers->GetNum(), 1);
        EXPECT_EQ((*CContextoJuego::m_pListaManagers)[0].m_nEquipo, 3u);
        ASSERT_EQ(m_pServidor->Usuarios().size(), 1u);
        EXPECT_EQ(m_pServidor->Usuarios()[0].m_nEquipo, 3u);
        EXPECT_TRUE(EnLog("*** DESPEDIDO EL MANAGER DE Club 4 ***"));
        // An index outside the list dismisses nobody.
        PantallasComp::DespedirManager(5);
        EXPECT_EQ(m_pServidor->Usuarios().size(), 1u);
        // The user hears of it: his day loop shows the text and forgets the club.
        ASSERT_TRUE(Hasta([&] {
            a->ActualizarColaEventos();
            return a->GetNumEventos() > 0;
        }, a.get()));
        const CVTDADespedirJugador& d = a->Eventos()[0].m_Despedida;
        EXPECT_EQ(a->Eventos()[0].m_nTipo, CEventoOnline::kDespedida);
        EXPECT_EQ(d.m_nEquipo, 4);
        EXPECT_STREQ(d.m_szTexto, CTemporadaServidor::kTextoDespido);
        EXPECT_EQ(d.m_Fecha.m_nDia, 5);
        EXPECT_FALSE(a->BuscarUsuario(4));
        EXPECT_TRUE(a->BuscarUsuario(3));
    }
    EXPECT_EQ(EnlacePantallasComp().m_pDespedirManager, anterior) << "the hook goes back with the season";
}


TEST_F(PartidaOnline, LasPartesDelPartidoDeUnClubHumanoEsperanSuRespuestaDentroDelTiempoDeJuego)
{
    std::unique_ptr<CPartidaOnline> a, b;
    ASSERT_NO_FATAL_FAILURE(UsuarioEnTemporadaConPartes(3, a, b));
    InstalarGuionDia();
    // The client follows while the server's match waits inside its day: each sleep of the clock runs
    // one cycle of its day loop (not from inside that cycle's own sleep).
    bool responde = false, dentro = false;
    m_Reloj.m_fnAlDormir = [&] {
        Ronda();
        if (!responde || dentro)
            return;
        dentro = true;
        a->Procesar();
        ClienteOnline::CicloBucleDia(*a);
        dentro = false;
    };
    const SRondaAlSalir fin{this};
    struct SFinOperaciones {
        ~SFinOperaciones() { OperacionesClienteOnline() = SOperacionesClienteOnline(); }
    } finOperaciones;
    auto temporada = std::make_unique<CTemporadaServidor>(*m_pServidor);
    auto hastaDia = [&](const CNXDate& f) { return TemporadaHasta(*temporada, f, &a); };
    auto lineas = [&](const std::string& t) { return LineasEnLog(t); };

    // Nobody answers: the date waits its preparation time, then each part its playing time.
    uint32_t antes = m_Reloj.m_nAhora;
    ASSERT_TRUE(hastaDia(CNXDate(6, 3, 2001)));
    EXPECT_EQ(lineas("*** PARTE 1 DEL PARTIDO Club 3 - Club 4 ENVIADA A Club 3 ***"), 1);
    EXPECT_EQ(lineas("*** PARTE 2 DEL PARTIDO Club 3 - Club 4 ENVIADA A Club 3 ***"), 1);
    EXPECT_EQ(lineas("*** TIEMPO DE PREPARACION AGOTADO ***"), 1);
    EXPECT_EQ(lineas("*** TIEMPO DE JUEGO AGOTADO ***"), 2);
    EXPECT_GE(m_Reloj.m_nAhora - antes, 5000u + 2 * 3000u);
    EXPECT_EQ(lineas("CVTDAJugarPartePartido RECIBIDO"), 0);

    // The client answers: its hub at the date, then the first part's screens with code 1 and the
    // rest with code 6, each sent back; nothing more runs out of time.
    a->Eventos().Vaciar();
    a->ColasEventos().Vaciar();
    responde = true;
    antes = m_Reloj.m_nAhora;
    ASSERT_TRUE(hastaDia(CNXDate(13, 3, 2001)));
    EXPECT_EQ(lineas("*** PARTE 1 DEL PARTIDO Club 5 - Club 3 ENVIADA A Club 3 ***"), 1);
    EXPECT_EQ(lineas("*** PARTE 2 DEL PARTIDO Club 5 - Club 3 ENVIADA A Club 3 ***"), 1);
    EXPECT_EQ(lineas("*** CVTDAJugarPartePartido RECIBIDO DE Club 3 ***"), 2);
    EXPECT_EQ(lineas("*** TIEMPO DE PREPARACION AGOTADO ***"), 1);
    EXPECT_EQ(lineas("*** TIEMPO DE JUEGO AGOTADO ***"), 2);
    EXPECT_LT(m_Reloj.m_nAhora - antes, 5000u) << "the week ran on the answers, within one preparation time";
    const std::vector<std::string> pantallas = {"navegar 3 911", "partido 1", "partido 6"};
    EXPECT_EQ(g_Dia.m_aPantallas, pantallas);
    temporada.reset();
}

// Another user answers for club 3 (its date ready, its match's parts played) while club 3's own
// client says nothing: none of it is taken as the club's answer, so the date and both parts wait
// their times out as with nobody answering, and no line says an answer came.
TEST_F(PartidaOnline, LasRespuestasDeOtroUsuarioPorUnClubAjenoNoJueganSuFechaNiSuPartido)
{
    std::unique_ptr<CPartidaOnline> a, b;
    ASSERT_NO_FATAL_FAILURE(UsuarioEnTemporadaConPartes(3, a, b));
    InstalarGuionDia();
    const uint32_t servidor = 1;
    uint32_t enviadas = 0;
    m_Reloj.m_fnAlDormir = [&] {
        Ronda();
        // Every 200 ms of the clock, both answers for club 3 from Bea's link.
        if (m_Reloj.m_nAhora / 200 == enviadas)
            return;
        enviadas = m_Reloj.m_nAhora / 200;
        CVTDADateReady fecha;
        fecha.m_nEquipo = 3;
        fecha.m_Fecha = Fecha(6, 3, 2001);
        b->Canal()->Enviar(&fecha, &servidor);
        for (uint8_t parte : {1, 6}) {
            CVTDAJugarPartePartido p;
            p.m_nEquipo = 3;
            p.m_nParte = parte;
            p.m_Fecha = Fecha(6, 3, 2001);
            b->Canal()->Enviar(&p, &servidor);
        }
        b->Red()->Procesar();
    };
    const SRondaAlSalir fin{this};
    struct SFinOperaciones {
        ~SFinOperaciones() { OperacionesClienteOnline() = SOperacionesClienteOnline(); }
    } finOperaciones;
    auto temporada = std::make_unique<CTemporadaServidor>(*m_pServidor);
    const uint32_t antes = m_Reloj.m_nAhora;
    ASSERT_TRUE(TemporadaHasta(*temporada, CNXDate(6, 3, 2001), &a));
    EXPECT_GT(enviadas, 0u);
    EXPECT_EQ(LineasEnLog("*** PARTE 1 DEL PARTIDO Club 3 - Club 4 ENVIADA A Club 3 ***"), 1);
    EXPECT_EQ(LineasEnLog("*** TIEMPO DE PREPARACION AGOTADO ***"), 1);
    EXPECT_EQ(LineasEnLog("*** TIEMPO DE JUEGO AGOTADO ***"), 2);
    EXPECT_GE(m_Reloj.m_nAhora - antes, 5000u + 2 * 3000u);
    EXPECT_EQ(LineasEnLog("RECIBIDO DE Club 3"), 0);
    EXPECT_TRUE(b->EnlaceVivo()) << "answers the server waits for from nobody drop nobody";
    temporada.reset();
}

// A busy client may read a date or a match part without what the server sent right after it: each
// comes after the user's time for it, so that the hub or the match screen it opens has its countdown.
// The client's messages are taken one by one as they arrive, as a client that reads a message at a
// time would; nobody answers, so the date and both parts each wait their time out.
TEST_F(PartidaOnline, CadaFechaYParteLlegaTrasElTiempoDelUsuario)
{
    std::unique_ptr<CPartidaOnline> a, b;
    ASSERT_NO_FATAL_FAILURE(UsuarioEnTemporadaConPartes(3, a, b));
    std::vector<std::string> orden;
    auto leer = [&] {
        uint32_t de = 0;
        while (CVTDABase* m = a->Canal()->Recibir(de, 0, nullptr, 0)) {
            const PtrMensaje<CVTDABase> llegado(m);
            orden.emplace_back(llegado->GetNombre());
        }
    };
    m_Reloj.m_fnAlDormir = [&] {
        Ronda();
        leer();
    };
    const SRondaAlSalir fin{this};
    auto temporada = std::make_unique<CTemporadaServidor>(*m_pServidor);
    TemporadaHasta(*temporada, CNXDate(6, 3, 2001));
    ASSERT_EQ(*CContextoJuego::m_pFechaActual, CNXDate(6, 3, 2001));
    leer();
    ASSERT_EQ(LineasEnLog("*** PARTE 2 DEL PARTIDO Club 3 - Club 4 ENVIADA A Club 3 ***"), 1);
    // The date, then the two parts, each right after its time.
    std::vector<std::string> llegadas;
    for (const std::string& n : orden)
        if (n == CVTDATimeRemaining::kNombreClase || n == CVTDADateReady::kNombreClase ||
            n == CVTDAJugarPartePartido::kNombreClase)
            llegadas.push_back(n);
    const std::vector<std::string> esperado = {"CVTDATimeRemaining", "CVTDADateReady",
                                               "CVTDATimeRemaining", "CVTDAJugarPartePartido",
                                               "CVTDATimeRemaining", "CVTDAJugarPartePartido"};
    EXPECT_EQ(llegadas, esperado);
    // Each part has the match's goals and incidents, and then its facts, ahead of it.
    std::vector<std::string> conSucesos;
    for (const std::string& n : orden)
        if (n == CVTDASucesosPartido::kNombreClase || n == CVTDAFichaPartido::kNombreClase ||
            n == CVTDAJugarPartePartido::kNombreClase)
            conSucesos.push_back(n);
    const std::vector<std::string> esperadoSucesos = {"CVTDASucesosPartido", "CVTDAFichaPartido",
                                                      "CVTDAJugarPartePartido", "CVTDASucesosPartido",
                                                      "CVTDAFichaPartido", "CVTDAJugarPartePartido"};
    EXPECT_EQ(conSucesos, esperadoSucesos);
    temporada.reset();
}

// The season's league with its clubs in one group, as the chat's groups go.
class CLigaTemporadaChatPrueba : public CLigaTemporadaServidorPrueba {
public:
    bool EsEquipoDeGrupo(int grupo, uint32_t equipo) override
    {
        return grupo == 0 && GetEquipos().Contiene(static_cast<uint16_t>(equipo));
    }
};

// Each date the server opens brings its users the chat list of their club's group, once: every club
// of the group, the users' clubs with their time for the date and their next match by its ids, so
// that the chat strip shows the others and their matches (a server that never sent it left the strip
// with the player's own row alone). A user not in the season gets none.
TEST_F(PartidaOnline, CadaFechaLlevaALosUsuariosLaListaDelChatDeSuGrupo)
{
    std::unique_ptr<CPartidaOnline> a, b;
    ASSERT_NO_FATAL_FAILURE(UsuarioEnTemporada(new CLigaTemporadaChatPrueba(), a, b));
    // The group is the one of the club's own league.
    for (uint32_t e : {3u, 4u, 5u, 6u})
        CContextoJuego::m_pListaEquipos->GetEquipo(e)->m_nCompeticion = CLigaTemporadaChatPrueba::kId;
    std::vector<PtrMensaje<CVTDAChatUsers>> deA, deB;
    auto leer = [&] {
        a->Red()->Procesar();
        b->Red()->Procesar();
        uint32_t de = 0;
        while (auto m = RecibirMensaje<CVTDAChatUsers>(a->Canal(), de))
            deA.push_back(std::move(m));
        while (auto m = RecibirMensaje<CVTDAChatUsers>(b->Canal(), de))
            deB.push_back(std::move(m));
    };
    m_Reloj.m_fnAlDormir = [&] {
        Ronda();
        leer();
    };
    const SRondaAlSalir fin{this};
    auto temporada = std::make_unique<CTemporadaServidor>(*m_pServidor);
    TemporadaHasta(*temporada, CNXDate(6, 3, 2001));
    ASSERT_EQ(*CContextoJuego::m_pFechaActual, CNXDate(6, 3, 2001));
    leer();
    ASSERT_EQ(LineasEnLog("*** FECHA 05/03/2001 LISTA PARA Club 3"), 1);
    ASSERT_EQ(deA.size(), 1u) << "one list for the one date opened";
    EXPECT_TRUE(deB.empty()) << "a user not in the season";
    const auto& l = deA[0]->m_aLineas;
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].m_nEquipo, 3);
    EXPECT_TRUE(l[0].m_bHumano);
    EXPECT_EQ(l[0].m_nValor, 5u) << "the user's time for the date";
    EXPECT_EQ(l[0].m_nCompeticion, static_cast<uint32_t>(CLigaTemporadaChatPrueba::kId));
    EXPECT_EQ(l[0].m_nDia, 5);
    EXPECT_EQ(l[0].m_nMes, 3);
    EXPECT_EQ(l[0].m_nLocal, 3);
    EXPECT_EQ(l[0].m_nVisitante, 4);
    EXPECT_STREQ(l[0].m_szPartido, "5/3, Liga Temporada, Club 3 - Club 4");
    for (size_t i = 1; i < l.size(); ++i) {
        EXPECT_FALSE(l[i].m_bHumano) << i;
        EXPECT_EQ(l[i].m_nCompeticion, 0u) << i;
    }
    temporada.reset();
}

// The server sends a match part's owner only the classes its client said it takes when it connected:
// a client of an older build, which says none, gets the part and its time without the match's facts
// and goals (classes it would close its session at), one of a build in between the facts alone.
TEST_F(PartidaOnline, ElServidorEnviaAlClienteSoloLasClasesQueDiceTomar)
{
    struct {
        const char* que;
        uint8_t capacidades;
        std::vector<std::string> esperado;  // per part
    } casos[] = {
        {"esta version", kCapacidadesCliente, {"CVTDASucesosPartido", "CVTDAFichaPartido", "CVTDAJugarPartePartido"}},
        {"version antigua", 0, {"CVTDAJugarPartePartido"}},
        {"solo la ficha", kCapacidadFichaPartido, {"CVTDAFichaPartido", "CVTDAJugarPartePartido"}},
    };
    for (const auto& c : casos) {
        TearDown();
        SetUp();
        m_nCapacidadesClientes = c.capacidades;
        std::unique_ptr<CPartidaOnline> a, b;
        ASSERT_NO_FATAL_FAILURE(UsuarioEnTemporadaConPartes(3, a, b));
        EXPECT_EQ(m_pServidor->CapacidadesDe(a->Red()->GetIdPropio()), c.capacidades) << c.que;
        std::vector<std::string> orden;
        auto leer = [&] {
            uint32_t de = 0;
            while (CVTDABase* m = a->Canal()->Recibir(de, 0, nullptr, 0)) {
                const PtrMensaje<CVTDABase> llegado(m);
                const std::string n = llegado->GetNombre();
                if (n == CVTDASucesosPartido::kNombreClase || n == CVTDAFichaPartido::kNombreClase ||
                    n == CVTDAJugarPartePartido::kNombreClase)
                    orden.push_back(n);
            }
        };
        m_Reloj.m_fnAlDormir = [&] {
            Ronda();
            leer();
        };
        const SRondaAlSalir fin{this};
        auto temporada = std::make_unique<CTemporadaServidor>(*m_pServidor);
        TemporadaHasta(*temporada, CNXDate(6, 3, 2001));
        ASSERT_EQ(*CContextoJuego::m_pFechaActual, CNXDate(6, 3, 2001)) << c.que;
        leer();
        ASSERT_EQ(LineasEnLog("*** PARTE 2 DEL PARTIDO Club 3 - Club 4 ENVIADA A Club 3 ***"), 1) << c.que;
        std::vector<std::string> esperado = c.esperado;
        esperado.insert(esperado.end(), c.esperado.begin(), c.esperado.end());
        EXPECT_EQ(orden, esperado) << c.que;
        EXPECT_TRUE(a->EnlaceVivo()) << c.que;
        temporada.reset();
    }
}

// A client that goes while its club's match part waits for it: the wait ends at once (the server
// answers for the club) and the second part is not sent to the link that has gone; once the day's
// write is over the user table hands the club to the server.
TEST_F(PartidaOnline, UnDuenoQueSeVaDuranteSuParteNoLaRetiene)
{
    std::unique_ptr<CPartidaOnline> a, b;
    ASSERT_NO_FATAL_FAILURE(UsuarioEnTemporadaConPartes(30, a, b));
    const std::string parte1 = "*** PARTE 1 DEL PARTIDO Club 3 - Club 4 ENVIADA A Club 3 ***";
    // The client's process ends the moment the first part is sent to it.
    uint32_t ido = 0;
    m_Reloj.m_fnAlDormir = [&] {
        Ronda();
        if (a && LineasEnLog(parte1) > 0) {
            a.reset();
            ido = m_Reloj.m_nAhora;
        }
    };
    const SRondaAlSalir fin{this};
    auto temporada = std::make_unique<CTemporadaServidor>(*m_pServidor);
    TemporadaHasta(*temporada, CNXDate(6, 3, 2001), &a);
    ASSERT_EQ(*CContextoJuego::m_pFechaActual, CNXDate(6, 3, 2001));
    ASSERT_FALSE(a);
    EXPECT_EQ(LineasEnLog(parte1), 1);
    EXPECT_EQ(LineasEnLog("*** Club 3 SIN DUENO: NO SE ESPERA ***"), 1);
    EXPECT_EQ(LineasEnLog("*** PARTE 2 DEL PARTIDO Club 3 - Club 4 ENVIADA A Club 3 ***"), 0);
    EXPECT_EQ(LineasEnLog("*** TIEMPO DE JUEGO AGOTADO ***"), 0);
    EXPECT_LT(m_Reloj.m_nAhora - ido, 3000u) << "the day went on without waiting out the playing time";
    ASSERT_TRUE(Hasta([&] { return m_pServidor->EsUsuarioServidor(3); }));
    EXPECT_TRUE(EnLog("*** ELIMINADO JUGADOR 1 POR DESCONEXION DE JUEGO (Club 3) ***"));
    temporada.reset();
}

// A user who leaves the game while a date waits for her answer: the server plays the date without
// her, and her club's coaches file a notice with that date, so that on her return, her hub a date
// on, she finds why (in her game's language). A date waited out with her still linked adds none.
TEST_F(PartidaOnline, QuienSaleConLaFechaAbiertaEncuentraElAvisoDeQueSeJugoSinElla)
{
    auto* liga = new CLigaTemporadaServidorPrueba();
    std::unique_ptr<CPartidaOnline> a, b;
    ASSERT_NO_FATAL_FAILURE(UsuarioEnTemporada(liga, a, b));
    CrearPlantillasMuestra(*CContextoJuego::m_pPlantillasAvisos);
    struct SFin {
        ~SFin() { CContextoJuego::m_pPlantillasAvisos->Vaciar(); }
    } fin;
    CEquipo* club = CContextoJuego::m_pListaEquipos->GetEquipo(3);
    ASSERT_NE(club, nullptr);
    // Her club's office, as the game's clubs have theirs (the fixture's clubs are bare records).
    ASSERT_TRUE(PrepararOficinaClub(*club, static_cast<uint32_t>(club->GetIndiceManager())));
    const auto* oficina = dynamic_cast<const CHumanoEquipoClub*>(club->m_pOficina);
    ASSERT_NE(oficina, nullptr) << "the user's club has no office";
    auto avisos = [&] {
        std::vector<CNXAviso> v;
        for (const CNXAviso& x : oficina->m_Colas[0])
            if (x.m_nTipo == CTemporadaServidor::kAvisoFechaSinUsuario)
                v.push_back(x);
        return v;
    };
    auto temporada = std::make_unique<CTemporadaServidor>(*m_pServidor);
    auto avanzar = [&](const std::function<bool()>& hecho) {
        for (int i = 0; i < 4000 && !hecho(); ++i) {
            temporada->Paso();
            if (a)
                a->Procesar();
            m_Reloj.Reloj().Dormir(10);
        }
        return hecho();
    };
    auto pendiente = [&] {
        const auto& f = temporada->FechasPendientes();
        return f.size() == 1 && f[0].m_nEquipo == 3;
    };

    // The first date waited out, its user linked and silent: played at the end of its time, no notice.
    ASSERT_TRUE(avanzar(pendiente));
    ASSERT_TRUE(avanzar([&] { return temporada->DiasJugados() == 1; }));
    EXPECT_TRUE(EnLog("*** TIEMPO DE PREPARACION AGOTADO ***"));
    EXPECT_TRUE(avisos().empty());

    // The next date is opened for her and she leaves: the day is played without her, and told.
    ASSERT_TRUE(avanzar([&] { return pendiente() && *CContextoJuego::m_pFechaActual == CNXDate(12, 3, 2001); }));
    a.reset();
    ASSERT_TRUE(avanzar([&] { return *CContextoJuego::m_pFechaActual == CNXDate(13, 3, 2001); }));
    EXPECT_EQ(LineasEnLog("*** Club 3 SIN DUENO: NO SE ESPERA ***"), 1);
    const std::vector<CNXAviso> dados = avisos();
    ASSERT_EQ(dados.size(), 1u);
    EXPECT_TRUE(temporada->FechasSinUsuario().empty());

    // Her game writes the date she left open in its language.
    const struct {
        int32_t idioma;
        const char* texto;
    } kCasos[] = {
        {textos::kIdiomaEspanol,
         "Dejaste la partida con la fecha del 12 de marzo de 2001 abierta: el servidor la jugó sin ti, con tu club "
         "como lo dejaste."},
        {textos::kIdiomaIngles,
         "You left the game with the date of 12 March 2001 open: the server played it without you, with your club "
         "as you left it."},
        {textos::kIdiomaAleman,
         "Sie haben das Spiel mit dem offenen Spieltag vom 12. März 2001 verlassen: Der Server hat ihn ohne Sie "
         "gespielt, mit Ihrem Verein, wie Sie ihn verlassen haben."},
    };
    CIdiomaRestaurado idioma(true);
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.idioma);
        EXPECT_EQ(TextoAvisoMuestra(c.idioma, dados[0]), c.texto);
    }
    temporada.reset();
}

// A stop asked for while the day's write waits for a client that holds its data (and does not
// answer): the day is given up at once with nothing changed and nobody dropped; once the stop is
// withdrawn the next step plays it, the holder waited for and dropped as before.
TEST_F(PartidaOnline, UnaParadaMientrasElDiaEsperaAQuienRetieneSusDatosDejaElDiaSinJugar)
{
    auto* liga = new CLigaTemporadaServidorPrueba();
    std::unique_ptr<CPartidaOnline> a, b;
    ASSERT_NO_FATAL_FAILURE(UsuarioEnTemporada(liga, a, b));
    // Bea holds her own club's record and her client is pumped no more.
    Elegir(*b, 4, "Bea");
    const uint32_t idB = b->Red()->GetIdPropio();
    ASSERT_NO_FATAL_FAILURE(RetenerEquipo(*b, 4));

    // The stop comes with the first sleep of the day's write.
    volatile std::sig_atomic_t parar = 0;
    bool pedirParada = true;
    uint32_t pedida = 0;
    m_Reloj.m_fnAlDormir = [&] {
        Ronda();
        if (pedirParada && !parar && m_pServidor->BD()->BloqueoEnCurso()) {
            parar = 1;
            pedida = m_Reloj.m_nAhora;
        }
    };
    const SRondaAlSalir fin{this};
    auto temporada = std::make_unique<CTemporadaServidor>(*m_pServidor);
    const CNXDate dia = *CContextoJuego::m_pFechaActual;
    // The date 5/3 goes unanswered; its preparation time up, the day's write begins.
    for (int i = 0; i < 4000 && !parar; ++i) {
        EXPECT_TRUE(temporada->Paso(&parar));
        a->Procesar();
        m_Reloj.Reloj().Dormir(10);
    }
    ASSERT_TRUE(parar) << "the day's write never began";
    const uint32_t despues = m_Reloj.m_nAhora;
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(temporada->Paso(&parar));
        m_Reloj.Reloj().Dormir(10);
    }
    EXPECT_EQ(temporada->DiasJugados(), 0u);
    EXPECT_EQ(*CContextoJuego::m_pFechaActual, dia);
    EXPECT_LT(despues - pedida, CPartidaOnline::kPlazoBloqueoServidor) << "the holder was waited for regardless";
    EXPECT_EQ(LineasEnLog("*** PARADA PEDIDA: ESCRITURA ABANDONADA ***"), 1);
    EXPECT_FALSE(EnLog("***** SERVIDOR INTENTA BLOQUEAR ESTAS CLASES: "));
    EXPECT_FALSE(m_pServidor->BD()->BloqueoEnCurso());
    EXPECT_TRUE(m_pServidor->PropietarioEnlazado(idB)) << "nobody is dropped for a stop";
    EXPECT_TRUE(m_pServidor->BD()->BloqueadoPorUsuario(FabricaDe<CVTDAEquipo>(), 4, idB));

    // Going on: the day is played on the next step, without a second date or preparation time;
    // Bea, still silent, is dropped after her 15 s.
    parar = 0;
    pedirParada = false;
    const uint32_t sigue = m_Reloj.m_nAhora;
    for (int i = 0; i < 100 && temporada->DiasJugados() == 0; ++i) {
        temporada->Paso(&parar);
        a->Procesar();
        m_Reloj.Reloj().Dormir(10);
    }
    EXPECT_EQ(temporada->DiasJugados(), 1u);
    CNXDate manana = dia;
    manana.SumarDias(1);
    EXPECT_EQ(*CContextoJuego::m_pFechaActual, manana);
    EXPECT_GE(m_Reloj.m_nAhora - sigue, CPartidaOnline::kPlazoBloqueoServidor);
    EXPECT_EQ(LineasEnLog("*** FECHA 05/03/2001 LISTA PARA Club 3 (COMPETICION 1: Club 3 - Club 4) ***"), 1);
    EXPECT_EQ(LineasEnLog("*** TIEMPO DE PREPARACION AGOTADO ***"), 1);
    EXPECT_TRUE(EnLog(" (por usuario " + std::to_string(idB) + ")")) << "the holder named as dropped";
    temporada.reset();
}

// A stop asked for while a season entry's write waits for the entering client, who holds her own
// club's record and answers no more: the entry is given up at once with nothing changed (no manager,
// the user still admitted and outside the season) and nobody dropped. Once she lets the record go,
// a second request enters her.
TEST_F(PartidaOnline, UnaParadaMientrasLaEntradaEnTemporadaEsperaAQuienRetieneSusDatosLaDejaSinHacer)
{
    auto [a, b] = DosAdmitidos();
    ASSERT_TRUE(a && b);
    Elegir(*b, 4, "Bea");
    const uint32_t idB = b->Red()->GetIdPropio();
    ASSERT_NO_FATAL_FAILURE(RetenerEquipo(*b, 4));
    CListaManagers& managers = *CContextoJuego::m_pListaManagers;
    const bool cambiada = m_pServidor->PartidaCambiada();
    const uint32_t opcion = CContextoJuego::m_pOpciones->m_nManagerActual;
    const size_t admitidos = m_pServidor->Admitidos().size();

    PararEnLaEsperaDeUnaEscritura();
    const SRondaAlSalir fin{this};
    EntrarEnTemporada(*b);
    // Bea's session is pumped no more, so her record stays held; the round serves the entry whole.
    ASSERT_TRUE(Hasta([&] {
        b->Red()->Procesar();  // her link only, which sends the request
        return EnLog("=== LOS SIGUIENTE EQUIPOS SE UNEN A LA PARTIDA:");
    }));
    ASSERT_TRUE(m_bParar) << "the entry's write did not wait";
    const uint32_t despues = m_Reloj.m_nAhora;
    EXPECT_LT(despues - m_nParadaPedida, CPartidaOnline::kPlazoBloqueoServidor) << "the holder was waited for regardless";
    EXPECT_EQ(LineasEnLog("*** PARADA PEDIDA: ESCRITURA ABANDONADA ***"), 1);
    EXPECT_FALSE(EnLog("***** SERVIDOR INTENTA BLOQUEAR ESTAS CLASES: "));
    EXPECT_FALSE(EnLog(" => Club 4"));
    EXPECT_FALSE(m_pServidor->BD()->BloqueoEnCurso());
    EXPECT_EQ(managers.GetNum(), 0);
    EXPECT_FALSE(CPartidaOnline::EsEquipoHumano(4));
    EXPECT_EQ(CContextoJuego::m_pOpciones->m_nManagerActual, opcion);
    ASSERT_EQ(m_pServidor->Usuarios().size(), 1u);
    EXPECT_FALSE(m_pServidor->Usuarios()[0].m_bEnTemporada);
    EXPECT_EQ(m_pServidor->Admitidos().size(), admitidos) << "Bea's admission record stays";
    EXPECT_EQ(m_pServidor->PartidaCambiada(), cambiada);
    EXPECT_TRUE(m_pServidor->PropietarioEnlazado(idB)) << "nobody is dropped for a stop";
    EXPECT_TRUE(m_pServidor->BD()->BloqueadoPorUsuario(FabricaDe<CVTDAEquipo>(), 4, idB));

    // The stop withdrawn and the record let go: the same request enters her, nobody waited for.
    m_bParar = 0;
    m_bPedirParada = false;
    b->BD()->LiberarGruposDatos();
    ASSERT_FALSE(m_pServidor->BD()->BloqueadoPorUsuario(FabricaDe<CVTDAEquipo>(), 4, idB));
    EntrarEnTemporada(*b);
    ASSERT_TRUE(Hasta([&] { return managers.GetNum() == 1; }, b.get()));
    EXPECT_TRUE(CPartidaOnline::EsEquipoHumano(4));
    EXPECT_EQ(managers[0].m_nJugadorOnline, idB);
    EXPECT_TRUE(m_pServidor->Usuarios()[0].m_bEnTemporada);
    EXPECT_EQ(m_pServidor->Admitidos().size(), admitidos - 1);
    EXPECT_TRUE(m_pServidor->PropietarioEnlazado(idB));
    EXPECT_EQ(LineasEnLog("*** PARADA PEDIDA: ESCRITURA ABANDONADA ***"), 1);
}


// The manager list's write, on a deletion and on a season entry, gives way to a stop while a client
// holds the list. No client is granted the list for writing (it is read-only to clients), so the hold
// is put straight into the client's record on the server, as a grant would leave it: the wait is the
// one such a holder would cause.
// Each request is refused or left undone at once, nothing changed and nobody dropped; with the stop
// withdrawn and the hold gone, the same requests are done.
TEST_F(PartidaOnline, UnaParadaMientrasAlguienRetieneLaListaDeManagersDejaElBorradoYLaEntradaSinHacer)
{
    auto [a, b] = DosAdmitidos();
    ASSERT_TRUE(a && b);
    CListaManagers& managers = *CContextoJuego::m_pListaManagers;
    // Ana runs club 3 in the season; Bea has chosen club 4 and is still outside it.
    Elegir(*a, 3, "Ana");
    EntrarEnTemporada(*a);
    ASSERT_TRUE(Hasta([&] { return managers.GetNum() == 1; }, a.get()));
    Elegir(*b, 4, "Bea");
    const uint32_t idB = b->Red()->GetIdPropio();
    ASSERT_TRUE(b->BD()->EnviarAuth());
    ASSERT_TRUE(Hasta([&] { return b->BD()->m_bEstadoRecibido != 0; }, b.get()));
    CUsuarioBD* registroB = m_pServidor->BD()->BuscarUsuario(idB);
    ASSERT_TRUE(registroB && registroB->Entrada(FabricaDe<CVTDAListaPlayer>()));
    registroB->Entrada(FabricaDe<CVTDAListaPlayer>())->m_aBloqueos.push_back({1, m_pServidor->BD()->m_nEstado, 0});
    ASSERT_TRUE(m_pServidor->BD()->BloqueadoPorUsuario(FabricaDe<CVTDAListaPlayer>(), 0, idB));

    PararEnLaEsperaDeUnaEscritura();
    const SRondaAlSalir fin{this};
    // Each given up within the first sleeps of its wait, not after the holder's time.
    auto sinCambios = [&](const char* caso, int abandonadas) {
        EXPECT_LT(m_Reloj.m_nAhora - m_nParadaPedida, CPartidaOnline::kPlazoBloqueoServidor) << caso;
        EXPECT_EQ(LineasEnLog("*** PARADA PEDIDA: ESCRITURA ABANDONADA ***"), abandonadas) << caso;
        EXPECT_FALSE(EnLog("***** SERVIDOR INTENTA BLOQUEAR ESTAS CLASES: ")) << caso;
        EXPECT_FALSE(m_pServidor->BD()->BloqueoEnCurso()) << caso;
        ASSERT_EQ(managers.GetNum(), 1) << caso;
        EXPECT_EQ(managers[0].m_nEquipo, 3u) << caso;
        ASSERT_EQ(m_pServidor->Usuarios().size(), 2u) << caso;
        EXPECT_TRUE(m_pServidor->Usuarios()[0].m_bEnTemporada) << caso;
        EXPECT_FALSE(m_pServidor->Usuarios()[1].m_bEnTemporada) << caso;
        EXPECT_TRUE(m_pServidor->PropietarioEnlazado(idB)) << caso << ": nobody is dropped for a stop";
        EXPECT_TRUE(m_pServidor->BD()->BloqueadoPorUsuario(FabricaDe<CVTDAListaPlayer>(), 0, idB)) << caso;
    };

    // Ana deletes her club in the season: refused, her manager and her row stay.
    CVTDABorrarJugador borrar;
    borrar.m_nEquipo = 3;
    auto r = Pedir<CVTDABorrarJugador>(*a, borrar);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(m_bParar) << "the deletion's write did not wait";
    EXPECT_TRUE(r->m_bRechazado);
    EXPECT_FALSE(EnLog("*** JUGADOR BORRADO CORRECTAMENTE ***"));
    sinCambios("deletion", 1);

    // Bea enters the season: nothing done, no manager for club 4.
    m_bParar = 0;
    EntrarEnTemporada(*b);
    ASSERT_TRUE(Hasta([&] {
        b->Red()->Procesar();  // her link only, which sends the request
        return LineasEnLog("=== LOS SIGUIENTE EQUIPOS SE UNEN A LA PARTIDA:") == 2;  // Ana's, then hers
    }));
    ASSERT_TRUE(m_bParar) << "the entry's write did not wait";
    EXPECT_FALSE(EnLog(" => Club 4"));
    EXPECT_FALSE(CPartidaOnline::EsEquipoHumano(4));
    sinCambios("season entry", 2);

    // The stop withdrawn and the hold gone: Bea enters and Ana's deletion is done.
    m_bParar = 0;
    m_bPedirParada = false;
    m_pServidor->BD()->LiberarUsuario(idB);
    EntrarEnTemporada(*b);
    ASSERT_TRUE(Hasta([&] { return managers.GetNum() == 2; }, b.get()));
    EXPECT_TRUE(CPartidaOnline::EsEquipoHumano(4));
    r = Pedir<CVTDABorrarJugador>(*a, borrar);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->m_bRechazado);
    ASSERT_EQ(managers.GetNum(), 1);
    EXPECT_EQ(managers[0].m_nEquipo, 4u);
    EXPECT_FALSE(CPartidaOnline::EsEquipoHumano(3));
    EXPECT_EQ(LineasEnLog("*** PARADA PEDIDA: ESCRITURA ABANDONADA ***"), 2);
}

}  // namespace
