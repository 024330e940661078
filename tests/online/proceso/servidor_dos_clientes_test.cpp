// Two clients against a real game server process: the program started as "klb --server" on the
// small world, the stand-in directory in this process, and two client sessions that log in, join the
// listed game, are admitted, choose teams, ask for data and enter the season; then SIGTERM ends the
// server while both are still linked.
//
//     test_servidor_proceso <klb program> <makeworld program>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "club/humanoequipoclub.h"
#include "club/instalarclub.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/flujomemoria.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "app/pantallasonline.h"
#include "../pasos_cliente.h"
#include "cliente_proceso.h"
#include "proceso_comun.h"
#include "online/bd/grupos.h"
#include "online/client/entrada.h"
#include "online/client/registro.h"
#include "online/data/clasesdatos.h"
#include "online/data/sesion.h"
#include "online/partida.h"
#include "online/seleccionpartida.h"
#include "online/temporadaservidor.h"
#include "online/red/enlacetls.h"
#include "online/red/nettcp.h"
#include "online/red/sockettcp.h"
#include "online/red/registrored.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/win/reloj.h"
#include "platform/win/sockets.h"
#include "core/fecha.h"
#include "core/partido.h"
#include "competitions/controlpartido.h"
#include "online/data/eventoonline.h"
#include "tools/directorio/directorio.h"

extern char** environ;

namespace {

std::string g_sPrograma;
std::string g_sMakeworld;

const char* const kGuid = "00112233-4455-6677-8899-AABBCCDDEEFF";

// The logins at the directory are pumped whenever a client's wait sleeps.
std::vector<std::unique_ptr<CClienteServidorIPs>>* g_pLogins = nullptr;

CRelojRed RelojReal()
{
    CRelojRed r;
    r.m_pfnDormir = [](void*, uint32_t ms) {
        const uint32_t inicio = timeGetTime();
        do {
            Sleep(ms < 5 ? ms : 5);
            if (g_pLogins)
                for (auto& l : *g_pLogins)
                    l->Procesar();
        } while (timeGetTime() - inicio < ms);
    };
    return r;
}

class ServidorProceso : public ::testing::Test, public CPasosCliente<ServidorProceso> {
protected:
    friend class CPasosCliente<ServidorProceso>;
    // Milliseconds a connection waits for the server's answer.
    static constexpr uint32_t kPlazoConexion = 40000;
    std::filesystem::path m_Raiz;
    std::filesystem::path m_Inicial;
    std::unique_ptr<CDirectorioLocal> m_pDirectorio;
    std::thread m_HiloDirectorio;
    std::atomic<bool> m_bPararDirectorio{false};
    std::vector<std::unique_ptr<CClienteServidorIPs>> m_aLogins;
    pid_t m_nPid = 0;
    uint32_t m_nPuerto = 0;

    void SetUp() override
    {
        ASSERT_FALSE(g_sPrograma.empty());
        ASSERT_NO_FATAL_FAILURE(proceso::EntrarEnMundoNuevo("klb_servidor_proceso", g_sMakeworld, m_Raiz, m_Inicial));
        ASSERT_NO_FATAL_FAILURE(PrepararMundo());

        // The client side plays on the same world, with the club model the game installs (a team
        // received with its office reads it through the club model's office).
        CrearContextoJuego();
        InstalarClub();
        ASSERT_TRUE(CargarBaseDatos());

        m_nPuerto = PuertoLibreTCP();
        ASSERT_NE(m_nPuerto, 0u);
        SAjustesDirectorio a;
        a.m_sCuentas = (m_Raiz / "cuentas.txt").string();
        a.m_bHashRapido = true;
        a.m_aPartidas.push_back({"127.0.0.1", static_cast<uint16_t>(m_nPuerto), "00112233445566778899AABBCCDDEEFF", "Liga"});
        m_pDirectorio = std::make_unique<CDirectorioLocal>(a);
        ASSERT_TRUE(m_pDirectorio->Iniciar());
        const uint16_t puertoDirectorio = m_pDirectorio->Puerto();
        m_HiloDirectorio = std::thread([this] {
            while (!m_bPararDirectorio) {
                m_pDirectorio->Procesar();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        g_pLogins = &m_aLogins;

        std::ofstream(m_Raiz / "servidor.ini") << "puerto=" << m_nPuerto << "\nnombre=Liga\nguid=" << kGuid
                                               << "\ndirectorio=127.0.0.1:" << puertoDirectorio
                                               << "\nmundo=" << (m_Raiz / "juego").string() << "\n"
                                               << AjustesExtra();
        ArrancarServidor();
    }

    // The case's own additions to the world's folder, before either side loads it.
    virtual void PrepararMundo() {}

    void TearDown() override
    {
        if (m_nPid > 0) {
            kill(m_nPid, SIGKILL);
            waitpid(m_nPid, nullptr, 0);
        }
        g_pLogins = nullptr;
        m_aLogins.clear();
        m_bPararDirectorio = true;
        if (m_HiloDirectorio.joinable())
            m_HiloDirectorio.join();
        m_pDirectorio.reset();
        DestruirContextoJuego();
        std::filesystem::current_path(m_Inicial);
        std::filesystem::remove_all(m_Raiz);
        PonerRegistroRed(nullptr);
    }

    // More lines of the server's settings.
    virtual std::string AjustesExtra() const { return ""; }

    // The server started on the case's settings, waited for until it says it listens (`ms` at most).
    void ArrancarServidor(uint32_t ms = 60000)
    {
        posix_spawn_file_actions_t acciones;
        posix_spawn_file_actions_init(&acciones);
        const std::string salida = (m_Raiz / "salida").string();
        const std::string errores = (m_Raiz / "errores").string();
        posix_spawn_file_actions_addopen(&acciones, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&acciones, 2, errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string ini = (m_Raiz / "servidor.ini").string();
        std::vector<char*> args = {const_cast<char*>(g_sPrograma.c_str()), const_cast<char*>("--server"),
                                   const_cast<char*>(ini.c_str()), nullptr};
        const int r = posix_spawn(&m_nPid, g_sPrograma.c_str(), &acciones, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&acciones);
        ASSERT_EQ(r, 0) << "the server program could not be started";
        ASSERT_TRUE(EsperarSalida("escuchando en 127.0.0.1:" + std::to_string(m_nPuerto), ms))
            << "the server never said it listens; its errors: " << Fichero("errores");
    }

    // A file of the case's folder as it is; the server's output ("salida", UTF-8) in the game's code
    // page, as the names the client reads from the world compare with it.
    std::string FicheroCrudo(const char* nombre) const
    {
        std::ifstream f(m_Raiz / nombre);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    std::string Fichero(const char* nombre) const
    {
        std::string t = FicheroCrudo(nombre);
        return std::strcmp(nombre, "salida") == 0 ? GFXUtf8AAnsi(t.c_str()) : t;
    }
    // The server's output and its errors (the links' own log goes there), for a failure's message.
    std::string Registros() const { return Fichero("salida") + "--- errors:\n" + Fichero("errores"); }
    // Waits (pumping the logins) until the server's output holds a text; false after `ms`.
    bool EsperarSalida(const std::string& texto, uint32_t ms, CPartidaOnline* cliente = nullptr)
    {
        const uint32_t inicio = timeGetTime();
        do {
            if (Fichero("salida").find(texto) != std::string::npos)
                return true;
            if (cliente)
                cliente->Procesar();
            RelojReal().Dormir(5);
        } while (timeGetTime() - inicio < ms);
        return Fichero("salida").find(texto) != std::string::npos;
    }
    template <class F>
    bool Hasta(F hecho, CPartidaOnline* cliente = nullptr, uint32_t ms = 20000)
    {
        const uint32_t inicio = timeGetTime();
        while (!hecho()) {
            if (timeGetTime() - inicio >= ms)
                return hecho();
            if (cliente)
                cliente->Procesar();
            RelojReal().Dormir(5);
        }
        return true;
    }

    // The first `n` real clubs of the world the client loaded (fewer when it has fewer).
    static std::vector<uint32_t> PrimerosClubes(size_t n)
    {
        std::vector<uint32_t> clubes;
        for (const CEquipo& e : CContextoJuego::m_pListaEquipos->m_aEquipos)
            if (e.m_nId != 0 && e.m_nId < CEquipo::kIdFinReales && clubes.size() < n)
                clubes.push_back(e.m_nId);
        return clubes;
    }
    // The world's first real club for the script `g` of a case whose one user, `cuenta`, is logged in
    // at the directory; the club's name. A world without clubs fails the case and leaves the club 0.
    template <class Guion>
    std::string PrimerClubDelGuion(Guion& g, const char* cuenta)
    {
        const std::vector<uint32_t> clubes = PrimerosClubes(1);
        EXPECT_EQ(clubes.size(), 1u);
        if (clubes.empty())
            return "";
        g.m_nEquipo = clubes[0];
        Login(cuenta);
        return CContextoJuego::m_pListaEquipos->GetEquipo(g.m_nEquipo)->GetNombre();
    }

    // Enters the local server's game, as `cuenta` when given (the account the LOGIN window
    // accepted), else as the account already set; returns when the client's run has ended.
    void Entrar(const char* cuenta)
    {
        uint8_t guid[16] = {};
        ASSERT_TRUE(LeerGuidTexto(kGuid, std::strlen(kGuid), guid));
        if (cuenta)
            PonerCuentaOnline(cuenta);
        // A fresh ticket of the account's login (none for one that never logged in).
        uint8_t billete[kBytesBillete];
        PonerBilleteOnline(Billete(CuentaOnline(), billete) ? billete : nullptr);
        IniciarPartidaOnline(nullptr, "127.0.0.1", guid, static_cast<int>(m_nPuerto));
    }

    // A fresh ticket from the account's login link, logged in again when the directory has closed
    // it meanwhile; false for an account never logged in here.
    bool Billete(const std::string& cuenta, uint8_t (&billete)[kBytesBillete])
    {
        const auto it = m_aCuentaLogin.find(cuenta);
        if (it == m_aCuentaLogin.end())
            return false;
        if (!m_aLogins[it->second]->Vivo())
            Login(cuenta.c_str());
        CClienteServidorIPs& l = *m_aLogins[m_aCuentaLogin[cuenta]];
        if (!l.PedirBillete() || !Hasta([&] { return l.TieneBillete(); }))
            return false;
        std::memcpy(billete, l.Billete(), kBytesBillete);
        l.OlvidarBillete();
        return true;
    }
    std::map<std::string, size_t> m_aCuentaLogin;

    void Login(const char* cuenta)
    {
        auto l = std::make_unique<CClienteServidorIPs>();
        l->PonerReloj(RelojReal());
        std::strcpy(l->m_szHostLocal, "127.0.0.1");
        std::strcpy(l->m_szHostRemoto, "127.0.0.1");
        l->m_nPuertoRemoto = m_pDirectorio->Puerto();
        ASSERT_TRUE(l->Abrir(2));
        CClienteServidorIPs* p = l.get();
        m_aCuentaLogin[cuenta] = m_aLogins.size();
        m_aLogins.push_back(std::move(l));
        ASSERT_NO_FATAL_FAILURE(RegistrarYEntrar(*p, cuenta));
    }
    // A client session joined to the server's game.
    std::unique_ptr<CPartidaOnline> Cliente()
    {
        uint8_t guid[16] = {};
        EXPECT_TRUE(LeerGuidTexto(kGuid, std::strlen(kGuid), guid));
        return ClienteUnido(RelojReal(), guid);
    }
    PtrMensaje<CVTDASelectEquipo> Elegir(CPartidaOnline& c, uint32_t equipo, const char* manager)
    {
        CVTDASelectEquipo s;
        s.m_nEquipo = static_cast<uint16_t>(equipo);
        std::strcpy(s.m_szManager, manager);
        return Pedir<CVTDASelectEquipo>(c, s);
    }
};

TEST_F(ServidorProceso, DosClientesAdmitidosEligenPidenDatosYEntranHastaQueSigtermParaElServidor)
{
    // Three clubs of the world the server loaded too.
    std::vector<const CEquipo*> clubes;
    for (const CEquipo& e : CContextoJuego::m_pListaEquipos->m_aEquipos)
        if (e.m_nId != 0 && e.m_nId < CEquipo::kIdFinReales && clubes.size() < 3)
            clubes.push_back(&e);
    ASSERT_EQ(clubes.size(), 3u);
    const CEquipo& primero = *clubes[0];
    const CEquipo& segundo = *clubes[1];
    const uint32_t equipoA = primero.m_nId, equipoB = segundo.m_nId;

    Login("ana");
    Login("bea");
    // Each asks to be let in as soon as it has joined (a link that joins and asks nothing is closed).
    auto a = Cliente();
    ASSERT_TRUE(a->EnlaceVivo()) << Registros();
    uint8_t billeteAna[kBytesBillete];
    ASSERT_TRUE(Billete("ana", billeteAna));
    ASSERT_EQ(ConectarCon(*a, "ana", billeteAna), 1) << Registros();
    auto b = Cliente();
    ASSERT_TRUE(b->EnlaceVivo()) << Registros();
    EXPECT_NE(a->Red()->GetIdPropio(), b->Red()->GetIdPropio());
    ASSERT_EQ(Conectar(*b, "bea"), 1) << Registros();
    // A peer from the address Ana logged in from, as Ana: with no ticket, or with the one her client
    // showed (a replay of her join), it is refused.
    {
        const struct {
            const char* caso;
            const uint8_t* billete;
        } intrusos[] = {{"no ticket", nullptr}, {"Ana's used ticket", billeteAna}};
        for (const auto& i : intrusos) {
            auto c = Cliente();
            ASSERT_TRUE(c->EnlaceVivo()) << i.caso;
            EXPECT_EQ(ConectarCon(*c, "ana", i.billete), 0) << i.caso << "\n" << Registros();
        }
    }
    // An account that never logged in at the directory is refused by the server, and the refused
    // client chooses nothing (asked at once: a link never admitted is closed after a while).
    auto intrusa = Cliente();
    ASSERT_EQ(Conectar(*intrusa, "eva"), 0) << Registros();
    auto r = Elegir(*intrusa, clubes[2]->m_nId, "Eva");
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->m_bRechazado);

    // Team choices: each gets its own; a taken team is refused.
    r = Elegir(*a, equipoA, "Ana");
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->m_bRechazado || r->m_bEquipoUsado || r->m_bNombreUsado);
    r = Elegir(*b, equipoA, "Bea");
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->m_bEquipoUsado);
    r = Elegir(*b, equipoB, "Bea");
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->m_bRechazado || r->m_bEquipoUsado || r->m_bNombreUsado);
    EXPECT_TRUE(EsperarSalida(std::string("JUGADOR 2 SE UNE A PARTIDA (") + segundo.GetNombre() + ")", 5000));

    // The new-game screens' view of the server's clubs: its leagues by country, the held clubs marked.
    CContextoJuego::m_bPartidaOnline = 1;
    {
        CSeleccionPartidaOnline seleccion(*a);
        CSesionSeleccion* s = SesionSeleccionOnline();
        ASSERT_EQ(s, &seleccion);
        EXPECT_TRUE(InfoSeleccionRecibida(*s));
        int ligas = 0, nClubes = 0;
        bool vistoA = false, vistoB = false;
        uint32_t libre = 0;
        for (uint32_t pais : CVTDASeleccionEquipoInfo::kPaises)
            for (int i = 0; i < s->NumEntradasSeleccion(static_cast<int>(pais)); ++i, ++ligas) {
                const uint32_t comp = s->EntradaSeleccion(static_cast<int>(pais), i);
                for (int k = 0; k < s->NumValoresSeleccion(comp, 0); ++k, ++nClubes) {
                    const uint32_t e = s->ValorSeleccion(comp, 0, k);
                    vistoA = vistoA || e == equipoA;
                    vistoB = vistoB || e == equipoB;
                    if (e != equipoA && e != equipoB && libre == 0)
                        libre = e;
                }
            }
        EXPECT_GT(ligas, 0);
        EXPECT_GT(nClubes, 20);
        EXPECT_TRUE(vistoA && vistoB);
        EXPECT_NE(s->EstadoEquipoSeleccion(equipoA), 0);
        EXPECT_NE(s->EstadoEquipoSeleccion(equipoB), 0);
        ASSERT_NE(libre, 0u);
        EXPECT_EQ(s->EstadoEquipoSeleccion(libre), 0) << "a club nobody holds";
    }
    CContextoJuego::m_bPartidaOnline = 0;

    // The database: B's write to A's team is refused (and the client pauses before going on);
    // a write to its own team is served.
    ASSERT_TRUE(b->BD()->EnviarAuth());
    ASSERT_TRUE(Hasta([&] { return b->BD()->m_bEstadoRecibido != 0; }, b.get()));
    CVTDADataGroup ajeno;
    ajeno.AnadirItem(FabricaDe<CVTDAEquipo>(), equipoA, true);
    // Timed from the request: its refusal may come, and be waited out, inside the request's own pump.
    const uint32_t antes = timeGetTime();
    ASSERT_TRUE(b->BD()->PedirGrupoDatos(ajeno));
    ASSERT_TRUE(Hasta([&] { return b->BD()->m_aPeticionesPendientes.empty(); }, b.get()));
    EXPECT_GE(timeGetTime() - antes, CVTDADB::kPausaRechazo) << "a refused request waits before the next";
    CVTDADataGroup propio;
    propio.AnadirItem(FabricaDe<CVTDAEquipo>(), equipoB, true);
    b->BD()->m_aRetenidos.clear();
    ASSERT_TRUE(b->BD()->PedirGrupoDatos(propio));
    const uint32_t antesPropio = timeGetTime();
    EXPECT_TRUE(b->BD()->EsperarDatos());
    EXPECT_TRUE(b->BD()->m_aPeticionesPendientes.empty());
    EXPECT_LT(timeGetTime() - antesPropio, CVTDADB::kPausaRechazo) << "a served request has no pause";

    // A enters the season with its team.
    EntrarEnTemporada(*a);
    EXPECT_TRUE(EsperarSalida(std::string(" => ") + primero.GetNombre(), 20000, a.get()));

    // SIGTERM with both clients linked: the server stops within 5 s with status 0, and the clients'
    // links go down.
    const auto inicio = std::chrono::steady_clock::now();
    ASSERT_EQ(kill(m_nPid, SIGTERM), 0);
    int estado = -1;
    pid_t fin = 0;
    while ((fin = waitpid(m_nPid, &estado, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() - inicio < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio).count();
    ASSERT_EQ(fin, m_nPid) << "the server still runs 10 s after SIGTERM";
    m_nPid = 0;
    EXPECT_LT(ms, 5000);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0);
    EXPECT_NE(Fichero("salida").find("klb --server: parado"), std::string::npos);
    EXPECT_TRUE(Hasta([&] { return !a->EnlaceVivo(); }, a.get(), 10000));
    EXPECT_TRUE(Hasta([&] { return !b->EnlaceVivo(); }, b.get(), 10000));
}

// What every scripted client of these tests keeps: the messages it was shown, the lost-link picture
// put up and taken down, and the club its new-game screen claims under a manager's name.
struct SGuionBase {
    uint32_t m_nEquipo = 0;
    const char* m_szManager = "";
    std::vector<std::string> m_aMensajes;
    std::vector<bool> m_aImagen;
    std::string m_sEspera;                       // the wait's picture's text ("" when none is up)
    std::vector<std::string> m_aEsperaEnMensaje;  // that text as each message came
};
SGuionBase* g_pGuionBase = nullptr;

// The client's operations made anew for `guion`: its messages and pictures recorded, its manager
// added by the new-game screen; a script puts its own steps over them.
SOperacionesClienteOnline& OperacionesDeGuion(SGuionBase& guion)
{
    g_pGuionBase = &guion;
    SOperacionesClienteOnline& o = OperacionesClienteOnline();
    o = SOperacionesClienteOnline();
    o.m_pMensaje = [](const char* texto, uint32_t, int) {
        g_pGuionBase->m_aMensajes.emplace_back(texto);
        g_pGuionBase->m_aEsperaEnMensaje.push_back(g_pGuionBase->m_sEspera);
        return 0;
    };
    o.m_pImagenConexionPerdida = [](bool poner) { g_pGuionBase->m_aImagen.push_back(poner); };
    o.m_pImagenEspera = [](const char* texto) { g_pGuionBase->m_sEspera = texto ? texto : ""; };
    o.m_pEjecutarPantalla = [](int) {
        return proceso::ManagerDelCliente(g_pGuionBase->m_nEquipo, g_pGuionBase->m_szManager);
    };
    return o;
}

// What the scripted screens of the client flow saw and do.
struct SGuionCliente : SGuionBase {
    std::vector<int> m_aPantallas;
    std::vector<uint32_t> m_aEquipos;  // the clubs the new-game screen claims, in order
    int m_nCiclosVacios = 0;
    bool m_bMatarServidor = false;     // the first empty cycle ends the server
    pid_t m_nPid = 0;
    std::vector<uint32_t> m_aUsuariosVistos;  // the user table at the first empty cycle
    std::vector<uint32_t> m_aManagersVistos;  // and the manager list's clubs
    std::function<void(CPartidaOnline&)> m_fnPrimerCiclo;
};
SGuionCliente* g_pGuion = nullptr;

void InstalarGuionCliente(SGuionCliente& guion)
{
    g_pGuion = &guion;
    SOperacionesClienteOnline& o = OperacionesDeGuion(guion);
    o.m_pEjecutarPantalla = [](int id) {
        g_pGuion->m_aPantallas.push_back(id);
        // The new-game screen fills the manager list with this client's managers and clubs.
        const char* nombres[] = {"Ana", "Ana B", "Ana C"};
        int i = 0;
        for (uint32_t e : g_pGuion->m_aEquipos) {
            CManager* m = CContextoJuego::m_pListaManagers->Add();
            m->m_nEquipo = e;
            std::snprintf(m->m_szNombre, sizeof m->m_szNombre, "%s", nombres[i++ % 3]);
        }
        return 915;
    };
    o.m_pCicloVacio = [] {
        SGuionCliente& g = *g_pGuion;
        if (g.m_nCiclosVacios++ == 0) {
            CPartidaOnline* p = GetPartidaOnlineActual();
            if (g.m_fnPrimerCiclo)
                g.m_fnPrimerCiclo(*p);
            for (const CUsuarioPartida& u : p->Usuarios())
                g.m_aUsuariosVistos.push_back(u.m_nEquipo);
            const CListaManagers& m = *CContextoJuego::m_pListaManagers;
            for (int i = 0; i < m.GetNum(); ++i)
                g.m_aManagersVistos.push_back(m[i].m_nEquipo);
            if (g.m_bMatarServidor) {
                kill(g.m_nPid, SIGKILL);
                return;
            }
        }
        if (!g.m_bMatarServidor)
            throw CGFXException(20030, "");  // the user leaves to the start menu
    };
}

bool Contiene(const std::vector<std::string>& v, const std::string& t)
{
    return std::find(v.begin(), v.end(), t) != v.end();
}

// The server process's resident size in KiB (0 when it cannot be read).
size_t ResidenteKiB(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string linea;
    while (std::getline(f, linea))
        if (linea.rfind("VmRSS:", 0) == 0)
            return std::stoul(linea.substr(6));
    return 0;
}

// Raw links from 127.0.0.1 over TLS, as the program's are, that join the game (their join request)
// and then send `bytes` of a data frame announcing `carga` bytes; made side by side, their
// handshakes driven together. A link the server drops meanwhile (its share of the address is taken)
// is kept as it is.
std::vector<std::unique_ptr<CSocketTCP>> EnlacesIntrusos(uint32_t puerto, size_t cuantos,
                                                         const std::function<uint32_t(size_t)>& carga, size_t bytes)
{
    uint32_t bucle = 0;
    ResolverHost("127.0.0.1", bucle);
    std::vector<std::unique_ptr<CSocketTCP>> enlaces;
    std::vector<std::vector<uint8_t>> tramas;
    for (size_t k = 0; k < cuantos; ++k) {
        auto s = std::make_unique<CSocketTCP>();
        s->SetSocket(SocketCrearTCP());
        SocketConectar(s->GetSocket(), bucle, static_cast<uint16_t>(puerto));
        SocketNoBloqueante(s->GetSocket());
        s->EmpezarTLS(CContextoTLS::Cliente(), "127.0.0.1:" + std::to_string(puerto));
        std::vector<uint8_t> t(kTamTramaPeticion, 0);
        std::memcpy(&t[2], kCadenaControlTCP, 32);
        std::strcpy(reinterpret_cast<char*>(&t[34]), "Intruso");
        t.resize(t.size() + 9 + bytes, 7);
        t[kTamTramaPeticion] = 4;
        for (int i = 0; i < 4; ++i)
            t[kTamTramaPeticion + 1 + static_cast<size_t>(i)] = static_cast<uint8_t>(carga(k) >> (8 * i));
        tramas.push_back(std::move(t));
        enlaces.push_back(std::move(s));
    }
    std::vector<size_t> hecho(cuantos, 0);
    std::vector<bool> fuera(cuantos, false);
    const uint32_t inicio = timeGetTime();
    for (bool quedan = true; quedan && timeGetTime() - inicio < 20000;) {
        quedan = false;
        for (size_t k = 0; k < cuantos; ++k) {
            if (fuera[k] || hecho[k] == tramas[k].size())
                continue;
            CSocketTCP& s = *enlaces[k];
            const int n = s.EnviarDatos(tramas[k].data() + hecho[k], static_cast<int>(tramas[k].size() - hecho[k]));
            if (n > 0)
                hecho[k] += static_cast<size_t>(n);
            else if (n < 0 || s.AvanzarTLS() < 0)
                fuera[k] = true;
            quedan = quedan || (!fuera[k] && hecho[k] < tramas[k].size());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return enlaces;
}

// The server's resident size is measured: in a build with the address checker, the memory it keeps
// back from reuse after each free (its quarantine, 256 MB by default) would count as the server's.
class ServidorProcesoMemoria : public ServidorProceso {
protected:
    void SetUp() override
    {
        const char* antes = std::getenv("ASAN_OPTIONS");
        const std::string guardado = antes ? antes : "";
        setenv("ASAN_OPTIONS", ((guardado.empty() ? "" : guardado + ":") + "quarantine_size_mb=4").c_str(), 1);
        ServidorProceso::SetUp();
        if (antes)
            setenv("ASAN_OPTIONS", guardado.c_str(), 1);
        else
            unsetenv("ASAN_OPTIONS");
    }
};

TEST_F(ServidorProcesoMemoria, EnlacesSinAdmitirNoQuitanElSitioNiLaMemoriaAUnUsuarioReal)
{
    // Let the server settle (its world loaded) before its size is taken.
    RelojReal().Dormir(1000);
    const size_t antes = ResidenteKiB(m_nPid);
    ASSERT_GT(antes, 0u);
    // 64 joined links, none admitted, each with a partly sent frame: half announce the largest
    // frame there is, half one that would just fit before admission.
    auto intrusos = EnlacesIntrusos(
        m_nPuerto, 64, [](size_t i) { return i % 2 ? kMaxCargaTramaTCP : (64u << 10) - 9; }, 60u << 10);
    RelojReal().Dormir(1000);
    const size_t durante = ResidenteKiB(m_nPid);
    // Then 200 more that join and send nothing else.
    for (auto& s : EnlacesIntrusos(m_nPuerto, 200, [](size_t) { return 0u; }, 0))
        intrusos.push_back(std::move(s));
    RelojReal().Dormir(300);

    // A real user is let in meanwhile, before the flood's links would time out.
    Login("ana");
    const uint32_t inicio = timeGetTime();
    auto a = Cliente();
    ASSERT_TRUE(a->EnlaceVivo()) << Registros();
    EXPECT_EQ(Conectar(*a, "ana"), 1) << Registros();
    const uint32_t tardo = timeGetTime() - inicio;
    EXPECT_LT(tardo, CNetTCPSockets::kPlazoPeticion) << "admitted only once the flood was dropped";
    std::printf("[ admitted %u ms after the flood; resident %zu KiB before, %zu KiB with 64 frames ]\n", tardo,
                antes, durante);

    for (auto& s : intrusos)
        s->Cerrar();
    RelojReal().Dormir(3000);
    const size_t despues = ResidenteKiB(m_nPid);
    std::printf("[ resident %zu KiB after the links closed ]\n", despues);
    EXPECT_LT(durante, 300u * 1024u);
    EXPECT_LE(despues, antes + antes / 5) << "within 20 % of the size before";
    EXPECT_TRUE(a->EnlaceVivo());
}

TEST_F(ServidorProceso, ElClienteEntraEligeDosEquiposVuelveConSuListaYPierdeLaConexion)
{
    const std::vector<uint32_t> clubes = PrimerosClubes(2);
    ASSERT_EQ(clubes.size(), 2u);
    Login("ana");
    auto comprobarFin = [] {
        EXPECT_EQ(GetNumPartidasOnline(), 0);
        EXPECT_EQ(GetPartidaOnlineActual(), nullptr);
        EXPECT_EQ(GetNumSesionesOnline(), 0);
        EXPECT_EQ(SesionOnlineActual(), nullptr);
        EXPECT_EQ(CContextoJuego::m_bPartidaOnline, 0);
        EXPECT_EQ(CContextoJuego::m_bSinMensajes, 0);
        EXPECT_EQ(CContextoJuego::m_bClienteOnline, 0);
    };
    const std::string nombre1 = CContextoJuego::m_pListaEquipos->GetEquipo(clubes[0])->GetNombre();
    const std::string nombre2 = CContextoJuego::m_pListaEquipos->GetEquipo(clubes[1])->GetNombre();

    // A new account: the new-game screen claims two clubs, sent and confirmed one after the other.
    {
        SGuionCliente g;
        g.m_aEquipos = clubes;
        // Once its clubs are confirmed the user enters the season (the new-game screen's last step).
        g.m_fnPrimerCiclo = [&](CPartidaOnline& p) {
            p.PedirEntrarEnTemporada();
            EXPECT_TRUE(EsperarSalida(" => " + nombre2, 20000, &p));
        };
        InstalarGuionCliente(g);
        CContextoJuego::m_pOpciones->SetOpcion(4, 0);  // not the career mode: the name and team choice
        Entrar("ana");
        EXPECT_EQ(g.m_aPantallas, std::vector<int>{975}) << Registros();
        EXPECT_EQ(g.m_aUsuariosVistos, clubes);
        EXPECT_TRUE(Contiene(g.m_aMensajes, TextosClienteOnline::kIniciando));
        EXPECT_TRUE(Contiene(g.m_aMensajes, TextosClienteOnline::kEntrando));
        EXPECT_EQ(g.m_nCiclosVacios, 1);
        comprobarFin();
        const std::string salida = Fichero("salida");
        const size_t uno = salida.find("JUGADOR 1 SE UNE A PARTIDA (" + nombre1 + ")");
        const size_t dos = salida.find("JUGADOR 2 SE UNE A PARTIDA (" + nombre2 + ")");
        ASSERT_NE(uno, std::string::npos) << salida;
        ASSERT_NE(dos, std::string::npos) << salida;
        EXPECT_LT(uno, dos);
    }
    // The server sees the client go before the account comes back.
    ASSERT_TRUE(EsperarSalida("POR DESCONEXION DE JUEGO (" + nombre2 + ")", 20000));

    // The same account again: no new-game screen; its two clubs come back, then the manager list.
    {
        SGuionCliente g;
        InstalarGuionCliente(g);
        Entrar(nullptr);
        EXPECT_TRUE(g.m_aPantallas.empty());
        EXPECT_EQ(g.m_aUsuariosVistos.size(), 2u);
        // The server's list of the game's managers, its two clubs in the order they were claimed.
        EXPECT_EQ(g.m_aManagersVistos, clubes);
        EXPECT_TRUE(Contiene(g.m_aMensajes, TextosClienteOnline::kRecibiendoLista));
        comprobarFin();
    }
    ASSERT_TRUE(EsperarSalida("POR DESCONEXION DE JUEGO (" + nombre2 + ")", 20000));

    // An account the directory does not vouch for: a clear message, no screen, nothing kept.
    {
        SGuionCliente g;
        InstalarGuionCliente(g);
        Entrar("eva");
        EXPECT_EQ(g.m_aMensajes, std::vector<std::string>{TextosClienteOnline::kCuentaRechazada}) << Registros();
        // Over the online screens' ground, not an empty window.
        EXPECT_EQ(g.m_aEsperaEnMensaje, std::vector<std::string>{TextosClienteOnline::kEntrando});
        EXPECT_TRUE(g.m_aPantallas.empty());
        EXPECT_EQ(g.m_nCiclosVacios, 0);
        comprobarFin();
    }

    // A server that dies while the queue is empty: the lost-connection message over its picture,
    // then the whole teardown.
    {
        SGuionCliente g;
        g.m_bMatarServidor = true;
        g.m_nPid = m_nPid;
        InstalarGuionCliente(g);
        Entrar("ana");
        // The script ends the server at the client's first empty cycle; a client that never got
        // there leaves it running, and the case fails below instead of waiting for ever.
        kill(m_nPid, SIGKILL);
        waitpid(m_nPid, nullptr, 0);
        m_nPid = 0;
        auto mensajes = [&] {
            std::string t;
            for (const std::string& m : g.m_aMensajes)
                t += "[" + m + "] ";
            return t + "\n" + Registros();
        };
        // The server gone closes the link at once: the message says so, not that a minute of
        // silence went by.
        char perdida[256];
        TextoConexionPerdida(perdida, sizeof perdida, nullptr, true);
        EXPECT_NE(std::string(perdida).find("El servidor ha cerrado la conexión"), std::string::npos);
        EXPECT_EQ(std::string(perdida).find("60 segundos"), std::string::npos);
        ASSERT_FALSE(g.m_aMensajes.empty()) << mensajes();
        // The message, then the game and the server it was played on.
        EXPECT_EQ(g.m_aMensajes.back(), std::string(perdida) + "\n\nPartida Liga en el servidor 127.0.0.1:" +
                                            std::to_string(m_nPuerto))
            << mensajes();
        EXPECT_EQ(g.m_aImagen, (std::vector<bool>{true, false}));
        EXPECT_GE(g.m_nCiclosVacios, 1) << mensajes();
        comprobarFin();
    }
    g_pGuion = nullptr;
    OperacionesClienteOnline() = SOperacionesClienteOnline();
}


// The season of a real server against one client whose screens are scripted: each date of its club
// opens the hub and is answered, each match of its club comes in two parts (the first part's screens
// with code 1, the rest with code 6), the draws and champions the server sends reach the client; four
// weeks on the user leaves to the start menu at a date and the server holds the club.
struct SGuionTemporada;
class ServidorProcesoTemporada : public ServidorProceso {
protected:
    // The playing time unlike the preparation time: a match screen shows the part's own countdown.
    std::string AjustesExtra() const override { return "tiempopreparacion=60\ntiempojuego=45\n"; }

    // The user's client run through `guion`'s screens as `cuenta` (not the career mode), from its
    // join to its leave; the guion keeps what it saw.
    void JugarGuion(SGuionTemporada& guion, const char* cuenta);
    // Her client back at her club (no new-game screen), playing `dias` days on from her first hub;
    // with a deadline, waiting for each hub by the server's word (SGuionTemporada::m_nLimite), the
    // word being its line that the date is ready for the club named `nombre`.
    SGuionTemporada VolverAlClub(uint32_t club, int dias, const char* cuenta, uint32_t limite = 0,
                                 const std::string& nombre = "");
    // The script waits for its hubs by the server's word until `limite`, the club named `nombre`.
    void EsperarPorLaFechaDicha(SGuionTemporada& guion, uint32_t limite, const std::string& nombre);
};

struct SGuionTemporada : SGuionBase {
    std::vector<CNXDate> m_aFechas;            // the hub's dates
    std::vector<int> m_aPrimeras;              // the hub's first screens
    std::vector<bool> m_aConPartido;           // a match was the current one at the hub
    std::vector<int> m_aCodigos;               // match screens' start codes
    std::vector<int32_t> m_aSegundosParte;     // the user's own seconds left as each match screen opened
    std::vector<std::pair<int, int>> m_aPartidos;  // their match's clubs
    std::vector<std::string> m_aDatos;         // their match's crowd and weather, as the server logs them
    std::vector<uint32_t> m_aSorteos;          // competitions of the draws shown
    std::vector<int32_t> m_aCampeones;         // competitions of the champions shown
    int m_nCiclosVacios = 0;
    int m_nDias = 28;                          // the user leaves at the first date this many days on
    // With a deadline (timeGetTime), the run waits for each hub by the server's word instead of a
    // fixed number of empty cycles: it leaves once the server has said it sent the club a date
    // (m_fnFechasDichas, the dates it said so of) whose hub did not open within
    // kTrasLaFechaDicha_ms, or at the deadline.
    uint32_t m_nLimite = 0;
    std::function<size_t()> m_fnFechasDichas;
    uint32_t m_nDicha = 0;  // when a date was said whose hub has not opened (0: none)
    static constexpr uint32_t kTrasLaFechaDicha_ms = 60000;
    // What the hub shows of its club: the office's notices and each man's state.
    struct SVistaHub {
        int m_nAvisos = 0;
        std::vector<uint8_t> m_aColas;  // the office's notice queues as the office writes them
        std::vector<int> m_aEstados;    // each man's id and state (GetEstado), in squad order
    };
    // With m_bDatosDelHub, at each hub: the club as the hub's own data requests bring it, then as
    // the server holds it (the whole team and each whole man asked for after them: other classes,
    // which the server sends whatever the client already holds).
    bool m_bDatosDelHub = false;
    std::vector<std::pair<SVistaHub, SVistaHub>> m_aVistasHub;
};
SGuionTemporada* g_pTemporada = nullptr;

SGuionTemporada::SVistaHub VistaHub(const CEquipo& equipo)
{
    SGuionTemporada::SVistaHub v;
    if (const auto* oficina = dynamic_cast<const CHumanoEquipoClub*>(equipo.m_pOficina)) {
        v.m_nAvisos = oficina->m_Colas.ContarAvisos();
        CFlujoMemoria f;
        oficina->m_Colas.EscribirColasAvisos(f);
        v.m_aColas = f.Bytes();
    }
    for (int i = 0; i < equipo.GetNumJugadores(); ++i)
        if (const CJugador* j = equipo.GetJugador(i)) {
            v.m_aEstados.push_back(static_cast<int>(j->m_nId));
            v.m_aEstados.push_back(j->GetEstado());
        }
    return v;
}

// The hub's data asked for as its screen asks (the read-only lists, then its records), then the
// whole records; all given back at the end.
std::pair<SGuionTemporada::SVistaHub, SGuionTemporada::SVistaHub> DatosDelHub(CEquipo& equipo)
{
    CPartidaOnline* p = GetPartidaOnlineActual();
    if (!p)
        return {};
    p->PedirGrupoDatos(CSesionPantallasOnline::kPeticionLectura, PrimeraPeticionOnline(911, &equipo));
    p->EsperarDatos();
    p->LiberarGruposDatos();
    p->EsperarEstadoBD();
    p->PedirGrupoDatos(CSesionPantallasOnline::kGrupoDatos, SegundaPeticionOnline(911, &equipo, 0));
    p->EsperarDatos();
    const SGuionTemporada::SVistaHub hub = VistaHub(equipo);
    std::vector<CPeticionDatoOnline> enteros = {{"CVTDAEquipo", equipo.m_nId, false}};
    for (int i = 0; i < equipo.GetNumJugadores(); ++i)
        if (const CJugador* j = equipo.GetJugador(i))
            enteros.push_back({"CVTDAJugador", j->m_nId, false});
    p->PedirGrupoDatos(CSesionPantallasOnline::kGrupoDatos, enteros);
    p->EsperarDatos();
    const SGuionTemporada::SVistaHub servidor = VistaHub(equipo);
    p->LiberarGruposDatos();
    p->EsperarEstadoBD();
    return {hub, servidor};
}

void InstalarGuionTemporada(SGuionTemporada& guion)
{
    g_pTemporada = &guion;
    guion.m_szManager = "Rita";
    SOperacionesClienteOnline& o = OperacionesDeGuion(guion);
    o.m_pNavegarPantallas = [](CEquipo* equipo, int primera) {
        SGuionTemporada& g = *g_pTemporada;
        EXPECT_TRUE(equipo && equipo->m_nId == g.m_nEquipo);
        const CNXDate hoy = *CContextoJuego::m_pFechaActual;
        g.m_aFechas.push_back(hoy);
        g.m_aPrimeras.push_back(primera);
        g.m_aConPartido.push_back(CContextoJuego::m_pPartidoActual != nullptr);
        if (g.m_bDatosDelHub && equipo)
            g.m_aVistasHub.push_back(DatosDelHub(*equipo));
        CNXDate fin = g.m_aFechas.front();
        fin.SumarDias(g.m_nDias);
        if (!(hoy < fin))
            throw CGFXException(20030, "");  // the user leaves to the start menu
        return 915;
    };
    o.m_pPantallasPartido = [](CControlPartido&, int codigo) {
        g_pTemporada->m_aCodigos.push_back(codigo);
        const CPartidaOnline* partida = GetPartidaOnlineActual();
        g_pTemporada->m_aSegundosParte.push_back(
            partida ? partida->SegundosRestantes(
                          partida->NombreUsuarioJugador(static_cast<uint32_t>(partida->IdJugadorLocal())).c_str())
                    : -1);
        const CPartido* p = CContextoJuego::m_pPartidoActual;
        g_pTemporada->m_aPartidos.emplace_back(p ? p->m_nLocal : -1, p ? p->m_nVisitante : -1);
        if (p) {
            char datos[256];
            std::snprintf(datos, sizeof datos, "DATOS DEL PARTIDO %s - %s: %d ASIENTOS, %d%%, AFICION %d/%d, %d GRADOS",
                          CContextoJuego::m_pListaEquipos->GetEquipo(p->m_nLocal)->GetNombre(),
                          CContextoJuego::m_pListaEquipos->GetEquipo(p->m_nVisitante)->GetNombre(), p->m_nAforo,
                          p->m_nAsistencia, p->m_nAficionLocal, p->m_nAficionVisitante, p->m_nTemperatura);
            g_pTemporada->m_aDatos.emplace_back(datos);
        }
        return 0;
    };
    o.m_pPantallaSorteo = [](const CVTDASorteoCompeticion& s, bool& construida) {
        g_pTemporada->m_aSorteos.push_back(s.m_nCompeticion);
        construida = true;
        return 915;
    };
    o.m_pPantallaCampeon = [](int32_t competicion, uint32_t) {
        g_pTemporada->m_aCampeones.push_back(competicion);
        return 915;
    };
    o.m_pPantallaEvento = [](const CEventoOnline&, bool& construida) {
        construida = false;
        return 915;
    };
    o.m_pCicloVacio = [] {
        SGuionTemporada& g = *g_pTemporada;
        if (g.m_nCiclosVacios++ == 0)
            GetPartidaOnlineActual()->PedirEntrarEnTemporada();
        if (g.m_nLimite) {
            // The server's word, looked for every tenth cycle (its output is read whole).
            const uint32_t ahora = timeGetTime();
            if (g.m_fnFechasDichas && g.m_nCiclosVacios % 10 == 1) {
                if (g.m_fnFechasDichas() <= g.m_aFechas.size())
                    g.m_nDicha = 0;
                else if (!g.m_nDicha)
                    g.m_nDicha = ahora;
            }
            if (static_cast<int32_t>(ahora - g.m_nLimite) >= 0 ||
                (g.m_nDicha && ahora - g.m_nDicha >= SGuionTemporada::kTrasLaFechaDicha_ms))
                throw CGFXException(20030, "");
            return;
        }
        // Bounded: 4 minutes of empty cycles end the run.
        if (g.m_nCiclosVacios > 24000)
            throw CGFXException(20030, "");
    };
}

void ServidorProcesoTemporada::JugarGuion(SGuionTemporada& guion, const char* cuenta)
{
    InstalarGuionTemporada(guion);
    CContextoJuego::m_pOpciones->SetOpcion(4, 0);
    Entrar(cuenta);
    g_pTemporada = nullptr;
    OperacionesClienteOnline() = SOperacionesClienteOnline();
}

SGuionTemporada ServidorProcesoTemporada::VolverAlClub(uint32_t club, int dias, const char* cuenta, uint32_t limite,
                                                       const std::string& nombre)
{
    SGuionTemporada guion;
    guion.m_nEquipo = club;
    guion.m_nDias = dias;
    guion.m_nLimite = limite;
    if (limite)
        EsperarPorLaFechaDicha(guion, limite, nombre);
    JugarGuion(guion, cuenta);
    return guion;
}

void ServidorProcesoTemporada::EsperarPorLaFechaDicha(SGuionTemporada& guion, uint32_t limite, const std::string& nombre)
{
    guion.m_nLimite = limite;
    guion.m_fnFechasDichas = [this, nombre] {
        const std::string salida = Fichero("salida"), linea = "LISTA PARA " + nombre;
        size_t n = 0;
        for (size_t i = salida.find(linea); i != std::string::npos; i = salida.find(linea, i + 1))
            ++n;
        return n;
    };
}

// Where a text stops being well-formed UTF-8; npos when it is.
size_t PrimerFalloUtf8(const std::string& t)
{
    for (size_t i = 0; i < t.size();) {
        const auto c = static_cast<unsigned char>(t[i]);
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || (n == 2 && c < 0xC2) || i + n > t.size())
            return i;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(t[i + k]) & 0xC0) != 0x80)
                return i;
        i += n;
    }
    return std::string::npos;
}

// Every text between `antes` and `despues` on the server's lines that hold `clave`, up to `hasta`.
std::vector<std::string> LineasCon(const std::string& salida, const std::string& clave, size_t hasta)
{
    std::vector<std::string> r;
    std::istringstream f(salida.substr(0, hasta));
    std::string l;
    while (std::getline(f, l))
        if (l.find(clave) != std::string::npos)
            r.push_back(l);
    return r;
}

TEST_F(ServidorProcesoTemporada, ElServidorJuegaSuTemporadaConLasFechasYLasPartesDelCliente)
{
    SGuionTemporada g;
    const std::string nombre = PrimerClubDelGuion(g, "rita");
    ASSERT_NE(g.m_nEquipo, 0u);
    const uint32_t club = g.m_nEquipo;
    JugarGuion(g, "rita");

    // The user left at a date four weeks on: the server gives the club to itself and plays the day
    // without waiting.
    ASSERT_TRUE(EsperarSalida(nombre + " SIN DUENO: NO SE ESPERA", 60000)) << Registros();
    const std::string salida = Fichero("salida");
    EXPECT_NE(salida.find("EMPIEZA LA TEMPORADA DEL SERVIDOR"), std::string::npos);
    // The output is UTF-8, the clubs' names of the game's code page among it: a terminal shows the
    // dates' clubs ("Atlético"), not a broken byte.
    const std::string cruda = FicheroCrudo("salida");
    const size_t roto = PrimerFalloUtf8(cruda);
    EXPECT_EQ(roto, std::string::npos) << "no UTF-8 in: " << cruda.substr(roto > 60 ? roto - 60 : 0, 120);
    EXPECT_NE(cruda.find("LISTA PARA " + GFXAnsiAUtf8(nombre.c_str())), std::string::npos);
    ASSERT_GE(g.m_aFechas.size(), 3u) << "the hub opened on too few dates; the server said:\n" << salida;
    CNXDate fin = g.m_aFechas.front();
    fin.SumarDias(g.m_nDias);
    EXPECT_FALSE(g.m_aFechas.back() < fin);
    for (size_t i = 1; i < g.m_aFechas.size(); ++i)
        EXPECT_TRUE(g.m_aFechas[i - 1] < g.m_aFechas[i]) << "date " << i << " did not move on";
    for (size_t i = 0; i < g.m_aFechas.size(); ++i) {
        EXPECT_EQ(g.m_aPrimeras[i], 911);
        EXPECT_TRUE(g.m_aConPartido[i]) << "a date sent without the club's match";
    }

    // Each date opened the hub on the server's word, and each but the last was answered.
    const size_t ultima = salida.rfind("LISTA PARA " + nombre);
    ASSERT_NE(ultima, std::string::npos);
    EXPECT_EQ(LineasCon(salida, "LISTA PARA " + nombre, salida.size()).size(), g.m_aFechas.size());
    EXPECT_EQ(LineasCon(salida, "CVTDADateReady RECIBIDO DE " + nombre, salida.size()).size(), g.m_aFechas.size() - 1);

    // Each answered date's match came in two parts, in order, both answered.
    const size_t partidos = g.m_aFechas.size() - 1;
    std::vector<int> codigos;
    for (size_t i = 0; i < partidos; ++i) {
        codigos.push_back(1);
        codigos.push_back(6);
    }
    EXPECT_EQ(g.m_aCodigos, codigos) << salida;
    // Each part came with the user's own playing time (45 s), not the date's 60 s nor another club's
    // countdown: his screen counts it down and lets him go on. The time goes ahead of its part, so it
    // is there as the screen opens however the client's reads split the server's messages.
    ASSERT_EQ(g.m_aSegundosParte.size(), codigos.size());
    for (size_t i = 0; i < g.m_aSegundosParte.size(); ++i) {
        EXPECT_LE(g.m_aSegundosParte[i], 45) << "part " << i;
        EXPECT_GT(g.m_aSegundosParte[i], 30) << "part " << i;
    }
    for (const auto& [local, visitante] : g.m_aPartidos)
        EXPECT_TRUE(local == static_cast<int>(club) || visitante == static_cast<int>(club));
    // Each match screen showed the crowd and the weather the server played the match with (a crowd
    // is never empty: the attendance is at least 5 %).
    ASSERT_EQ(g.m_aDatos.size(), codigos.size());
    for (const std::string& d : g.m_aDatos) {
        EXPECT_NE(salida.find("*** " + d + " ***"), std::string::npos) << d;
        EXPECT_EQ(d.find(": 0 ASIENTOS"), std::string::npos) << d;
    }
    EXPECT_EQ(LineasCon(salida, "PARTE 1 DEL PARTIDO", salida.size()).size(), partidos);
    EXPECT_EQ(LineasCon(salida, "PARTE 2 DEL PARTIDO", salida.size()).size(), partidos);
    EXPECT_EQ(LineasCon(salida, "CVTDAJugarPartePartido RECIBIDO DE " + nombre, salida.size()).size(), 2 * partidos);
    EXPECT_EQ(salida.find("TIEMPO DE"), std::string::npos) << "nothing ran out of time";

    // The draws and champions came in the server's order. Those sent before the last but one date
    // were all shown: that date was answered, and its match parts, which come after them in the
    // client's queue, too. Those sent after it may reach the client together with the last date,
    // which goes first in the queue; the user leaves at that date and they are never shown.
    const size_t penultima = salida.rfind("LISTA PARA " + nombre, ultima - 1);
    ASSERT_NE(penultima, std::string::npos);
    std::vector<uint32_t> sorteos;
    for (const std::string& l : LineasCon(salida, "SORTEO DE LA COMPETICION", ultima))
        sorteos.push_back(static_cast<uint32_t>(std::stoul(l.substr(l.find("COMPETICION ") + 12))));
    const size_t sorteosSeguros = LineasCon(salida, "SORTEO DE LA COMPETICION", penultima).size();
    ASSERT_GE(g.m_aSorteos.size(), sorteosSeguros);
    ASSERT_LE(g.m_aSorteos.size(), sorteos.size());
    EXPECT_EQ(g.m_aSorteos, std::vector<uint32_t>(sorteos.begin(), sorteos.begin() + static_cast<std::ptrdiff_t>(g.m_aSorteos.size())));
    EXPECT_GE(g.m_aCampeones.size(), LineasCon(salida, " CAMPEON DE ", penultima).size());
    EXPECT_LE(g.m_aCampeones.size(), LineasCon(salida, " CAMPEON DE ", ultima).size());
}


// ---- SIGTERM mid-day: a match part unanswered, a link half-way through a frame

// The bytes of every file of a folder, by path: what a stop must leave as it was.
std::map<std::string, std::string> FicherosDe(const std::filesystem::path& carpeta)
{
    std::map<std::string, std::string> r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(carpeta))
        if (e.is_regular_file()) {
            std::ifstream f(e.path(), std::ios::binary);
            r[std::filesystem::relative(e.path(), carpeta).string()] =
                std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        }
    return r;
}

struct SGuionParada : SGuionBase {
    pid_t m_nServidor = 0;
    uint32_t m_nPuerto = 0;
    bool m_bParado = false;  // SIGTERM was sent
    bool m_bFin = false;     // the server ended within the deadline
    int m_nEstado = -1;      // its wait status
    int m_nCiclos = 0;
    std::vector<std::unique_ptr<CSocketTCP>> m_aIntrusos;
    std::function<void()> m_fnPararDirectorio;  // the directory stopped with the server, as Ctrl-C does
};
SGuionParada* g_pParada = nullptr;

// The longest a stop may take before the case takes the server as hung (a deadline only, far above
// the stop's own couple of seconds).
constexpr int kPlazoColgado_s = 60;

void InstalarGuionParada(SGuionParada& guion)
{
    g_pParada = &guion;
    guion.m_szManager = "Paz";
    SOperacionesClienteOnline& o = OperacionesDeGuion(guion);
    o.m_pNavegarPantallas = [](CEquipo*, int) { return 915; };
    // The first part's screen: the server is inside its day, waiting for this answer. A second link
    // joins and sends half of a data frame; then the server is told to stop and its directory stops
    // with it, and the part is never answered.
    o.m_pPantallasPartido = [](CControlPartido&, int) -> int {
        SGuionParada& g = *g_pParada;
        if (!g.m_bParado) {
            g.m_aIntrusos = EnlacesIntrusos(g.m_nPuerto, 1, [](size_t) { return 30000u; }, 1000);
            g.m_bParado = kill(g.m_nServidor, SIGTERM) == 0;
            if (g.m_fnPararDirectorio)
                g.m_fnPararDirectorio();
            const auto inicio = std::chrono::steady_clock::now();
            while (std::chrono::steady_clock::now() - inicio < std::chrono::seconds(kPlazoColgado_s)) {
                if (waitpid(g.m_nServidor, &g.m_nEstado, WNOHANG) == g.m_nServidor) {
                    g.m_bFin = true;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        throw CGFXException(20030, "");  // the user leaves to the start menu
    };
    o.m_pCicloVacio = [] {
        SGuionParada& g = *g_pParada;
        if (g.m_nCiclos++ == 0)
            GetPartidaOnlineActual()->PedirEntrarEnTemporada();
        // Bounded: about four minutes of cycles end the run.
        if (g.m_nCiclos > 24000)
            throw CGFXException(20030, "");
    };
}

// SIGTERM while the server plays a day (its user's match waits for the first part's answer) and
// another link is half-way through a frame, its directory stopped at the same moment (as Ctrl-C
// stops both): the server ends on its own, with status 0, within the deadline that only tells a
// hang; the world it plays is left whole, byte for byte, and a server started again on it loads it
// and listens.
TEST_F(ServidorProcesoTemporada, SigtermEnMedioDelDiaYDeUnaTramaParaConElMundoEntero)
{
    const std::filesystem::path mundo = m_Raiz / "juego" / "dbdat";
    const std::map<std::string, std::string> antes = FicherosDe(mundo);
    ASSERT_FALSE(antes.empty());
    SGuionParada g;
    PrimerClubDelGuion(g, "paz");
    ASSERT_NE(g.m_nEquipo, 0u);
    g.m_nServidor = m_nPid;
    g.m_nPuerto = m_nPuerto;
    g.m_fnPararDirectorio = [this] {
        m_bPararDirectorio = true;
        if (m_HiloDirectorio.joinable())
            m_HiloDirectorio.join();
        m_pDirectorio.reset();
    };
    InstalarGuionParada(g);
    CContextoJuego::m_pOpciones->SetOpcion(4, 0);
    Entrar("paz");
    g_pParada = nullptr;
    OperacionesClienteOnline() = SOperacionesClienteOnline();

    ASSERT_TRUE(g.m_bParado) << "no match part reached the client; the server said:\n" << Registros();
    ASSERT_TRUE(g.m_bFin) << "the server still runs " << kPlazoColgado_s << " s after SIGTERM:\n" << Registros();
    m_nPid = 0;
    ASSERT_TRUE(WIFEXITED(g.m_nEstado));
    EXPECT_EQ(WEXITSTATUS(g.m_nEstado), 0);
    const std::string salida = Fichero("salida");
    EXPECT_NE(salida.find("PARTE 1 DEL PARTIDO"), std::string::npos) << salida;
    EXPECT_NE(salida.find("klb --server: parado"), std::string::npos) << salida;
    EXPECT_TRUE(FicherosDe(mundo) == antes) << "the stop changed the world's files";
    ArrancarServidor();
}

// The server stopped and started again on the same settings while its user is away, once by SIGTERM
// and once killed outright (SIGKILL gives it no time to write anything): each time it goes on with its
// game where it was (her club held for her, the season's date, every day played up to the stop), and
// when she comes back her hub opens for her club on a date after the one she left at, with no new-game
// screen. Every wait is for the server's word (it listens, the directory takes it, a date is ready for
// her club, her club was played without her), within one overall limit that a loaded machine's stalls
// fit in; the server's own times never run out meanwhile.
class ServidorProcesoReinicio : public ServidorProcesoTemporada {
protected:
    std::string AjustesExtra() const override { return "tiempopreparacion=3600\ntiempojuego=3600\n"; }
    // The staff's notice templates, which the small world goes without (its clubs' offices file
    // nothing then), written by the notices tool (KLB_NOTICES, else beside makeworld's folder).
    void PrepararMundo() override
    {
        const char* dado = std::getenv("KLB_NOTICES");
        const std::filesystem::path notices =
            dado && *dado ? std::filesystem::path(dado)
                          : std::filesystem::path(g_sMakeworld).parent_path().parent_path() / "notices" / "notices";
        ASSERT_TRUE(std::filesystem::is_regular_file(notices)) << notices;
        const std::string orden = "'" + notices.string() + "' '" + (m_Raiz / "juego").string() + "' > /dev/null 2>&1";
        ASSERT_EQ(std::system(orden.c_str()), 0) << orden;
        ASSERT_TRUE(std::filesystem::is_regular_file(m_Raiz / "juego" / "dbdat" / "aviso022.022"));
    }
    static constexpr uint32_t kLimite_ms = 540000;
};

TEST_F(ServidorProcesoReinicio, ReiniciadoSigueConSuPartidaYLaUsuariaVuelveASuClub)
{
    const uint32_t limite = timeGetTime() + kLimite_ms;
    const auto quedan = [&] {
        const int32_t r = static_cast<int32_t>(limite - timeGetTime());
        return r > 0 ? static_cast<uint32_t>(r) : 1u;
    };
    // A join before the directory takes the new server for the game's is refused.
    const auto admite = [&] {
        return EsperarSalida("EL DIRECTORIO TOMA ESTE SERVIDOR POR EL DE LA PARTIDA", quedan());
    };
    SGuionTemporada g;
    g.m_nDias = 7;
    const std::string nombre = PrimerClubDelGuion(g, "rita");
    ASSERT_NE(g.m_nEquipo, 0u);
    const uint32_t club = g.m_nEquipo;
    const std::string fichero = (m_Raiz / "servidor.partida").string();
    CNXDate dejada;  // the last date her hub opened on before the stop
    bool primera = true;
    for (const int senal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(senal == SIGTERM ? "SIGTERM" : "SIGKILL");
        // She plays a week of dates (from her club's list the first time, taking it back after) and
        // leaves; the date she left at is played without her.
        ASSERT_TRUE(admite()) << Registros();
        if (primera) {
            EsperarPorLaFechaDicha(g, limite, nombre);
            JugarGuion(g, "rita");
        } else {
            g = VolverAlClub(club, 7, "rita", limite, nombre);
        }
        ASSERT_GE(g.m_aFechas.size(), 2u) << "the hub opened on too few dates; the server said:\n" << Registros();
        if (!primera) {
            EXPECT_TRUE(dejada < g.m_aFechas.front())
                << "the season went back: the hub opened on " << g.m_aFechas.front().GetDay() << "/"
                << g.m_aFechas.front().GetMonth() << "/" << g.m_aFechas.front().GetYear();
            EXPECT_EQ(Fichero("salida").find("SE UNE A PARTIDA"), std::string::npos)
                << "her club was claimed anew:\n" << Registros();
        }
        dejada = g.m_aFechas.back();
        ASSERT_TRUE(EsperarSalida(nombre + " SIN DUENO: NO SE ESPERA", quedan())) << Registros();

        ASSERT_EQ(kill(m_nPid, senal), 0);
        int estado = 0;
        ASSERT_EQ(waitpid(m_nPid, &estado, 0), m_nPid);
        m_nPid = 0;
        if (senal == SIGTERM) {
            ASSERT_TRUE(WIFEXITED(estado));
            EXPECT_EQ(WEXITSTATUS(estado), 0);
            EXPECT_NE(Fichero("salida").find("klb --server: partida guardada en " + fichero), std::string::npos)
                << Registros();
        } else {
            ASSERT_TRUE(WIFSIGNALED(estado));
        }

        ASSERT_NO_FATAL_FAILURE(ArrancarServidor(quedan()));
        const std::string salida = Fichero("salida");
        EXPECT_NE(salida.find("klb --server: partida reanudada de " + fichero), std::string::npos) << Registros();
        EXPECT_NE(salida.find(" 1 clubes de usuarios"), std::string::npos) << Registros();
        primera = false;
    }

    ASSERT_TRUE(admite()) << Registros();
    // She leaves at the first hub, which shows her club as the server kept it through the stops: the
    // notices its staff filed while she was away, and whether each man can play.
    SGuionTemporada vuelta;
    vuelta.m_nEquipo = club;
    vuelta.m_nDias = 0;
    vuelta.m_bDatosDelHub = true;
    EsperarPorLaFechaDicha(vuelta, limite, nombre);
    JugarGuion(vuelta, "rita");
    ASSERT_FALSE(vuelta.m_aFechas.empty()) << "no hub after the restart; the server said:\n" << Registros();
    ASSERT_FALSE(vuelta.m_aVistasHub.empty());
    const auto& [hub, servidor] = vuelta.m_aVistasHub.front();
    EXPECT_GT(servidor.m_nAvisos, 0) << "the server keeps no notice of her club: nothing to look for";
    EXPECT_EQ(hub.m_nAvisos, servidor.m_nAvisos) << "her hub lists notices other than the server's";
    EXPECT_EQ(hub.m_aColas, servidor.m_aColas) << "her hub lists notices other than the server's";
    EXPECT_FALSE(servidor.m_aEstados.empty());
    EXPECT_EQ(hub.m_aEstados, servidor.m_aEstados) << "her hub checks her men by states other than the server's";
    EXPECT_TRUE(dejada < vuelta.m_aFechas.front())
        << "the days played before the kill were lost: the hub opened on " << vuelta.m_aFechas.front().GetDay()
        << "/" << vuelta.m_aFechas.front().GetMonth() << "/" << vuelta.m_aFechas.front().GetYear();
    // The hub she saw is the date the restarted server says it made ready for her club.
    char dicha[160];
    std::snprintf(dicha, sizeof dicha, "*** FECHA %02d/%02d/%04d LISTA PARA %s ", vuelta.m_aFechas.front().GetDay(),
                  vuelta.m_aFechas.front().GetMonth(), vuelta.m_aFechas.front().GetYear(), nombre.c_str());
    EXPECT_NE(Fichero("salida").find(dicha), std::string::npos) << Registros();
    EXPECT_EQ(Fichero("salida").find("SE UNE A PARTIDA"), std::string::npos)
        << "her club was claimed anew:\n" << Registros();
}

// The world edited under a kept game (the game folder made again, or an editor's file added): the
// server cannot go on with that game and does not write over it. It says so, naming the file and what
// to do, and listens all the same: a user who joins is told why nobody can, with the file's name, and
// no hub opens. Stopped, it leaves the file as it was; the file moved away while it runs, it starts a
// new game that the user enters, the moved file still whole.
TEST_F(ServidorProcesoTemporada, UnaPartidaGuardadaDeOtroMundoNoDejaEntrarHastaQueSeAparta)
{
    const std::filesystem::path fichero = m_Raiz / "servidor.partida";
    auto parar = [&] {
        ASSERT_EQ(kill(m_nPid, SIGTERM), 0);
        int estado = -1;
        ASSERT_EQ(waitpid(m_nPid, &estado, 0), m_nPid);
        m_nPid = 0;
        ASSERT_TRUE(WIFEXITED(estado));
        EXPECT_EQ(WEXITSTATUS(estado), 0);
    };
    ASSERT_NO_FATAL_FAILURE(parar());
    ASSERT_TRUE(std::filesystem::is_regular_file(fichero)) << Registros();
    const std::string antes = Fichero("servidor.partida");
    std::filesystem::create_directories(m_Raiz / "juego" / "dbdat" / "editor");
    std::ofstream(m_Raiz / "juego" / "dbdat" / "editor" / "retoque.txt") << "un club editado\n";

    ArrancarServidor();
    const std::string errores = Fichero("errores");
    EXPECT_NE(errores.find("klb --server: la partida guardada " + fichero.string() +
                           " es de otra base de datos del mundo"),
              std::string::npos)
        << Registros();
    EXPECT_NE(errores.find("para empezar una partida nueva, apartala"), std::string::npos) << Registros();

    SGuionTemporada g;
    PrimerClubDelGuion(g, "rita");
    ASSERT_NE(g.m_nEquipo, 0u);
    const uint32_t club = g.m_nEquipo;
    JugarGuion(g, "rita");
    char esperado[768];
    TextoPartidaOtroMundo(esperado, sizeof esperado, "servidor.partida");
    ASSERT_EQ(g.m_aMensajes.size(), 1u) << Registros();
    EXPECT_EQ(g.m_aMensajes[0].rfind(esperado, 0), 0u) << g.m_aMensajes[0];
    EXPECT_NE(g.m_aMensajes[0].find("127.0.0.1:" + std::to_string(m_nPuerto)), std::string::npos) << g.m_aMensajes[0];
    EXPECT_TRUE(g.m_aFechas.empty()) << "a hub opened on a server that lets nobody in";
    EXPECT_EQ(g.m_aEsperaEnMensaje, std::vector<std::string>{TextosClienteOnline::kEntrando})
        << "the message stood over an empty window";
    EXPECT_NE(Fichero("errores").find("no es admitido: la partida guardada servidor.partida es de otra base de datos"),
              std::string::npos)
        << Registros();
    EXPECT_EQ(Fichero("servidor.partida"), antes) << "the server wrote over the kept game it refused";

    ASSERT_NO_FATAL_FAILURE(parar());
    EXPECT_NE(Fichero("salida").find("klb --server: la partida guardada " + fichero.string() + " se queda como estaba"),
              std::string::npos)
        << Registros();
    EXPECT_EQ(Fichero("servidor.partida"), antes) << "the stop wrote over the kept game it refused";

    ArrancarServidor();
    std::filesystem::rename(fichero, m_Raiz / "servidor.partida.aparte");
    ASSERT_TRUE(EsperarSalida("klb --server: la partida guardada " + fichero.string() + " ya no esta: partida nueva",
                              20000))
        << Registros();
    const SGuionTemporada nueva = VolverAlClub(club, 0, "rita");  // she leaves at the first hub
    EXPECT_FALSE(nueva.m_aFechas.empty()) << "no hub in the new game; the server said:\n" << Registros();
    EXPECT_TRUE(std::filesystem::is_regular_file(fichero)) << "the new game was not kept";
    EXPECT_EQ(Fichero("servidor.partida.aparte"), antes);
}

// ---- The server falls silent: its process stopped with the link up, the client's clock moved on

// The client's clock: real time plus the jumps the test makes.
std::atomic<uint32_t> g_nSaltoSilencio{0};

CRelojRed RelojSilencio()
{
    CRelojRed r = RelojReal();
    r.m_pfnAhora = [](void*) { return timeGetTime() + g_nSaltoSilencio.load(); };
    return r;
}

struct SGuionSilencio : SGuionBase {
    pid_t m_nServidor = 0;
    bool m_bParado = false;
    int m_nCiclos = 0;
    int m_nCiclosCasi = 0;          // empty cycles run once the silence was a second short of the limit
    std::vector<int> m_aEstadoMensaje;  // the online flag while each message showed
};
SGuionSilencio* g_pSilencio = nullptr;

void InstalarGuionSilencio(SGuionSilencio& guion)
{
    g_pSilencio = &guion;
    guion.m_szManager = "Sol";
    SOperacionesClienteOnline& o = OperacionesDeGuion(guion);
    o.m_pMensaje = [](const char* texto, uint32_t, int) {
        g_pSilencio->m_aMensajes.emplace_back(texto);
        g_pSilencio->m_aEstadoMensaje.push_back(CContextoJuego::m_bPartidaOnline);
        return 0;
    };
    // The first date's hub: the server's process is stopped there (its link stays up) and the date
    // is answered into the silence.
    o.m_pNavegarPantallas = [](CEquipo*, int) {
        SGuionSilencio& g = *g_pSilencio;
        if (!g.m_bParado) {
            g.m_bParado = true;
            kill(g.m_nServidor, SIGSTOP);
        }
        return 915;
    };
    o.m_pPantallasPartido = [](CControlPartido&, int) { return 0; };
    o.m_pCicloVacio = [] {
        SGuionSilencio& g = *g_pSilencio;
        if (g.m_nCiclos++ == 0)
            GetPartidaOnlineActual()->PedirEntrarEnTemporada();
        if (g.m_bParado && g_nSaltoSilencio.load() == 0) {
            // Whatever the server sent before it stopped is taken in; then the clock moves on to a
            // second short of the limit since the server was last heard from.
            CPartidaOnline* p = GetPartidaOnlineActual();
            for (int i = 0; i < 30; ++i) {
                p->Procesar();
                Sleep(10);
            }
            const uint32_t oido = p->BD()->m_nUltimaActividad;
            g_nSaltoSilencio = oido + kPlazoEsperaCliente_ms - 1000 - timeGetTime();
        } else if (g_nSaltoSilencio.load() != 0 && ++g.m_nCiclosCasi == 50) {
            g_nSaltoSilencio += 1000;  // the whole minute
        }
        // Bounded: about four minutes of cycles end the run.
        if (g.m_nCiclos > 24000)
            throw CGFXException(20030, "");
    };
}

TEST_F(ServidorProcesoTemporada, UnMinutoDeSilencioDelServidorDaElMensajeYDesmontaLaPartida)
{
    SGuionSilencio g;
    PrimerClubDelGuion(g, "sol");
    ASSERT_NE(g.m_nEquipo, 0u);
    g.m_nServidor = m_nPid;
    InstalarGuionSilencio(g);
    g_nSaltoSilencio = 0;
    PonerRelojPartidasOnline(RelojSilencio());
    CContextoJuego::m_pOpciones->SetOpcion(4, 0);
    Entrar("sol");
    PonerRelojPartidasOnline(CRelojRed());
    g_pSilencio = nullptr;
    OperacionesClienteOnline() = SOperacionesClienteOnline();
    kill(m_nPid, SIGCONT);

    ASSERT_TRUE(g.m_bParado) << "no date reached the hub; the server said:\n" << Registros();
    // A second short of the minute the loop went on; the whole minute ended it as a lost connection.
    EXPECT_EQ(g.m_nCiclosCasi, 50);
    char base[256];
    TextoConexionPerdida(base, sizeof base);
    const std::string perdida = std::string(base) + "\n\nPartida Liga en el servidor 127.0.0.1:" + std::to_string(m_nPuerto);
    ASSERT_FALSE(g.m_aMensajes.empty());
    EXPECT_EQ(g.m_aMensajes.back(), perdida);
    EXPECT_EQ(std::count(g.m_aMensajes.begin(), g.m_aMensajes.end(), perdida), 1);
    EXPECT_EQ(g.m_aEstadoMensaje.back(), 0) << "the message runs no online timer";
    EXPECT_EQ(g.m_aImagen, (std::vector<bool>{true, false}));
    // The whole game torn down: no session left, none current, the three context flags cleared.
    EXPECT_EQ(GetNumPartidasOnline(), 0);
    EXPECT_EQ(GetPartidaOnlineActual(), nullptr);
    EXPECT_EQ(CContextoJuego::m_bPartidaOnline, 0);
    EXPECT_EQ(CContextoJuego::m_bSinMensajes, 0);
    EXPECT_EQ(CContextoJuego::m_bClienteOnline, 0);
}


// ---- A client entering a game some weeks on reads the whole game once (and the manager list with
// it): its copy of the whole game is the server's

struct SGuionEntrada : SGuionBase {
    uint32_t m_nOtro = 0;             // the first user's club
    pid_t m_nServidor = 0;
    std::filesystem::path m_Volcado;  // where the server's records come
    std::filesystem::path m_Copia;    // where this client writes its copy
    int m_nCiclos = 0;
    bool m_bCopiado = false;
    std::string m_sFallo;
    std::vector<uint32_t> m_aManagers;  // the clubs of the manager list as the whole game gave it
    std::string m_sIdPropio;
};
SGuionEntrada* g_pEntrada = nullptr;

void CopiarPartidaEntrada(CPartidaOnline& p)
{
    SGuionEntrada& g = *g_pEntrada;
    g.m_bCopiado = true;
    // The whole game leaves the receiver's manager list empty: the list comes in the same group, after it.
    CVTDADataGroup grupo;
    grupo.AnadirItem(FabricaDe<CVTDAPartida>(), 0, false);
    grupo.AnadirItem(FabricaDe<CVTDAListaPlayer>(), 0, false);
    if (!p.BD()->PedirGrupoDatos(grupo) || !p.BD()->EsperarDatos() || !p.BD()->m_aPeticionesPendientes.empty()) {
        g.m_sFallo = "the whole game did not come";
        return;
    }
    for (const CManager& m : *CContextoJuego::m_pListaManagers)
        g.m_aManagers.push_back(m.m_nEquipo);
    // Written at once, by the class's own writer, before the day loop touches the game's context.
    CCanalMensajes* canal = p.Canal();
    PtrMensaje<CVTDABase> m(canal->Instancia(FabricaDe<CVTDAPartida>(), false));
    m->m_pCanal = canal;
    m->m_pBD = p.BD();
    m->m_nIdPeer = canal->GetIdServidor();
    CFlujoMemoria f;
    if (!m->EscribirDatos(f) || f.HasError()) {
        g.m_sFallo = "the copy could not be written";
        return;
    }
    std::ofstream(g.m_Copia, std::ios::binary)
        .write(reinterpret_cast<const char*>(f.Bytes().data()), static_cast<std::streamsize>(f.Bytes().size()));
    g.m_sIdPropio = std::to_string(p.Red()->GetIdPropio());
    // The server's records at this moment: its season waits, no user being in it.
    kill(g.m_nServidor, SIGUSR1);
    const uint32_t inicio = timeGetTime();
    while (!std::filesystem::exists(g.m_Volcado) && timeGetTime() - inicio < 30000) {
        p.Procesar();
        Sleep(10);
    }
    p.BD()->LiberarGruposDatos();
}

void InstalarGuionEntrada(SGuionEntrada& guion)
{
    g_pEntrada = &guion;
    guion.m_szManager = "Bea";
    SOperacionesClienteOnline& o = OperacionesDeGuion(guion);
    o.m_pNavegarPantallas = [](CEquipo*, int) { return 915; };
    o.m_pPantallasPartido = [](CControlPartido&, int) { return 0; };
    o.m_pCicloVacio = [] {
        SGuionEntrada& g = *g_pEntrada;
        // The first thing this client reads is the whole game; then it leaves.
        if (g.m_nCiclos++ == 0)
            CopiarPartidaEntrada(*GetPartidaOnlineActual());
        throw CGFXException(20030, "");
    };
}

class ServidorProcesoEntrada : public ServidorProcesoTemporada {
protected:
    std::string AjustesExtra() const override
    {
        return ServidorProcesoTemporada::AjustesExtra() + "volcado=" + (m_Raiz / "volcados").string() + "\n";
    }
};

TEST_F(ServidorProcesoEntrada, QuienEntraSemanasDespuesLeeLaPartidaEnteraIgualQueLaDelServidor)
{
    const std::vector<uint32_t> clubes = PrimerosClubes(2);
    ASSERT_EQ(clubes.size(), 2u);
    const std::string nombre = CContextoJuego::m_pListaEquipos->GetEquipo(clubes[0])->GetNombre();
    CContextoJuego::m_pOpciones->SetOpcion(4, 0);

    // The first user plays two weeks of the season and leaves at a date; the server holds her club
    // and, nobody being in its season any more, its days wait.
    Login("rita");
    SGuionTemporada primera;
    primera.m_nEquipo = clubes[0];
    primera.m_nDias = 14;
    InstalarGuionTemporada(primera);
    Entrar("rita");
    g_pTemporada = nullptr;
    ASSERT_TRUE(EsperarSalida(nombre + " SIN DUENO: NO SE ESPERA", 60000)) << Registros();
    ASSERT_GE(primera.m_aFechas.size(), 2u);
    ASSERT_EQ(GetNumPartidasOnline(), 0);

    // A new account enters: its first read is the whole game.
    Login("bea");
    SGuionEntrada g;
    g.m_nEquipo = clubes[1];
    g.m_nOtro = clubes[0];
    g.m_nServidor = m_nPid;
    g.m_Volcado = m_Raiz / "volcados" / "volcado1";
    g.m_Copia = m_Raiz / "partida_bea";
    InstalarGuionEntrada(g);
    Entrar("bea");
    g_pEntrada = nullptr;
    OperacionesClienteOnline() = SOperacionesClienteOnline();

    ASSERT_TRUE(g.m_bCopiado) << Registros();
    ASSERT_TRUE(g.m_sFallo.empty()) << g.m_sFallo;
    // The manager list that came with it holds the first user's manager.
    EXPECT_NE(std::find(g.m_aManagers.begin(), g.m_aManagers.end(), clubes[0]), g.m_aManagers.end());
    const std::filesystem::path delServidor = g.m_Volcado / (g.m_sIdPropio + ".CVTDAPartida.0");
    ASSERT_TRUE(std::filesystem::exists(delServidor)) << Registros();
    auto leer = [](const std::filesystem::path& r) {
        std::ifstream f(r, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    };
    const std::vector<uint8_t> servidor = leer(delServidor);
    const std::vector<uint8_t> cliente = leer(g.m_Copia);
    ASSERT_GT(servidor.size(), 100u);
    size_t i = 0;
    while (i < servidor.size() && i < cliente.size() && servidor[i] == cliente[i])
        ++i;
    EXPECT_EQ(cliente.size(), servidor.size());
    EXPECT_EQ(i, servidor.size()) << "the client's whole game differs from the server's at byte " << i;
}


// ---- A game of two seasons: the client follows it to the end (the stop between the seasons
// included), is dismissed, and the server ends

class ServidorProcesoFin : public ServidorProcesoTemporada {
protected:
    std::string AjustesExtra() const override { return ServidorProcesoTemporada::AjustesExtra() + "duracion=2\n"; }
};

int g_nCiclosFin = 0;

TEST_F(ServidorProcesoFin, LaUltimaTemporadaAcabaDespidiendoAlUsuarioYElServidorTermina)
{
    SGuionTemporada g;
    const std::string nombre = PrimerClubDelGuion(g, "rita");
    ASSERT_NE(g.m_nEquipo, 0u);
    g.m_nDias = 1000;  // she never leaves
    InstalarGuionTemporada(g);
    g_nCiclosFin = 0;
    OperacionesClienteOnline().m_pCicloVacio = [] {
        if (g_nCiclosFin++ == 0)
            GetPartidaOnlineActual()->PedirEntrarEnTemporada();
        // Bounded: about eight minutes of empty cycles end the run.
        if (g_nCiclosFin > 48000)
            throw CGFXException(20030, "");
    };
    CContextoJuego::m_pOpciones->SetOpcion(4, 0);
    Entrar("rita");
    g_pTemporada = nullptr;
    OperacionesClienteOnline() = SOperacionesClienteOnline();

    // The client's day loop ended on the dismissal, shown once, its last user gone: the game torn down.
    const std::string despedida = nombre + ":\n\n" + CTemporadaServidor::kTextoFin;
    EXPECT_EQ(std::count(g.m_aMensajes.begin(), g.m_aMensajes.end(), despedida), 1) << Registros();
    EXPECT_LE(g_nCiclosFin, 48000) << "the loop ran out of cycles";
    EXPECT_EQ(GetNumPartidasOnline(), 0);
    EXPECT_EQ(CContextoJuego::m_bPartidaOnline, 0);
    EXPECT_EQ(CContextoJuego::m_bClienteOnline, 0);
    ASSERT_GE(g.m_aFechas.size(), 10u);
    for (size_t i = 1; i < g.m_aFechas.size(); ++i)
        EXPECT_TRUE(g.m_aFechas[i - 1] < g.m_aFechas[i]) << "date " << i << " did not move on";
    // One hub opened without a match: the stop between the seasons, after the first season's dates
    // and before the second's.
    ASSERT_EQ(std::count(g.m_aConPartido.begin(), g.m_aConPartido.end(), false), 1);
    const size_t parada = static_cast<size_t>(std::find(g.m_aConPartido.begin(), g.m_aConPartido.end(), false) -
                                              g.m_aConPartido.begin());
    EXPECT_GT(parada, 0u);
    EXPECT_LT(parada + 1, g.m_aFechas.size()) << "the second season's dates followed the stop";

    // The server played its one season, every date answered, and ended by itself once her link had gone.
    int estado = -1;
    bool terminado = false;
    for (int i = 0; i < 1500 && !terminado; ++i) {
        terminado = waitpid(m_nPid, &estado, WNOHANG) == m_nPid;
        if (!terminado)
            Sleep(20);
    }
    ASSERT_TRUE(terminado) << Registros();
    m_nPid = 0;
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    const std::string salida = Fichero("salida");
    const size_t primera = salida.find("=== TEMPORADA 1 TERMINADA ===");
    const size_t nueva = salida.find("=== NUEVA TEMPORADA ===");
    const size_t entre = salida.find("ENTRE TEMPORADAS LISTA PARA " + nombre);
    const size_t segunda = salida.find("=== TEMPORADA 2 TERMINADA ===");
    ASSERT_NE(primera, std::string::npos);
    EXPECT_LT(primera, nueva);
    EXPECT_LT(nueva, entre);
    EXPECT_LT(entre, segunda);
    EXPECT_NE(segunda, std::string::npos);
    EXPECT_EQ(LineasCon(salida, "=== NUEVA TEMPORADA ===", salida.size()).size(), 1u) << "none after the last";
    EXPECT_EQ(LineasCon(salida, "ENTRE TEMPORADAS", salida.size()).size(), 1u);
    EXPECT_NE(salida.find("*** DESPEDIDO EL MANAGER DE " + nombre + " ***"), std::string::npos);
    EXPECT_NE(salida.find("=== FIN DE LA PARTIDA ==="), std::string::npos);
    EXPECT_NE(salida.find("klb --server: partida terminada"), std::string::npos);
    EXPECT_EQ(salida.find("TIEMPO DE"), std::string::npos) << "every date and part was answered";
    EXPECT_EQ(LineasCon(salida, "LISTA PARA " + nombre, salida.size()).size(), g.m_aFechas.size());
    EXPECT_EQ(LineasCon(salida, "CVTDADateReady RECIBIDO DE " + nombre, salida.size()).size(), g.m_aFechas.size());
}

}  // namespace

int main(int argc, char** argv)
{
    return proceso::MainPruebaServidor(argc, argv, nullptr, g_sPrograma, g_sMakeworld);
}
