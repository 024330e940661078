// A networked match between two processes over TCP on 127.0.0.1: this program started twice as a
// headless match runner, the authoritative machine and a follower, each with its own network
// session, playing two clubs of the small sample world (made once by the tests in a temporary game
// folder that both machines load). Both must end with the same score, goals and match record (cards,
// the authority's first foul made a booking, injuries, their minutes), the follower by itself at the authority's full time (a run ending at each period's end); with the
// follower killed at half time the authority ends its match on the lost link, and with the
// follower frozen early in the match it leaves after waiting 10 s.
//
//     test_partido_red                       runs the tests (which start the runners)
//     test_partido_red --maquina R PUERTO SEMILLA SALIDA MUNDO [descanso|congelar]
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "competitions/controlpartido.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/opcionespartido.h"
#include "core/partido.h"
#include "online/netplay/redtcp.h"
#include "online/netplay/sesionpartido.h"
#include "online/netplay/sesionred.h"
#include "platform/win/sockets.h"
#include "simulator/mensajesred.h"
#include "simulator/simulador.h"
#include "platform/win/rutas.h"
#include "tests/simulator/entorno_simulador.h"
#include "tools/makeworld/clubespartido.h"
#include "tools/makeworld/mundo.h"

extern char** environ;

namespace {

std::string g_sPrograma;
// The follower that dies at half time: its skip key is read every tick, and the reading ends the
// process once the second half has begun.
const CSimulador* g_pMoribundo = nullptr;
// The frozen follower stops instead (the link stays up and nothing more is heard) a second of ticks
// into the match, after its first heartbeat: frozen at half time, a follower that a loaded machine
// kept from beating for 10 s was left by the authority before it got there, and ended instead of
// stopping.
bool g_bCongelar = false;
constexpr int32_t kTicksAntesDeCongelar = 30;
// Where the frozen follower writes the moment it froze (the steady clock's milliseconds, one clock
// for every process of the machine), so that the authority's wait is timed between the two
// processes' own moments and not by when the test, polling on a loaded machine, saw them.
std::string g_sMomentoCongelado;

int64_t MilisegundosFijos()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void EscribirMomento(const std::string& ruta)
{
    std::ofstream(ruta) << MilisegundosFijos() << "\n";
}

int64_t LeerMomento(const std::string& ruta)
{
    int64_t ms = -1;
    std::ifstream(ruta) >> ms;
    return ms;
}

// The authority's first foul before any booking is a booking (the simulator's hook before a foul):
// the short match seldom has a card of its own, and the follower's record of the card is compared
// with the authority's like the rest.
void FaltaConTarjeta(CSimulador& s, const CJugadorSim&, const C3DPoint&)
{
    if (s.m_nRolRed == 1 && s.m_nAmonestaciones == 0)
        s.m_bFaltaAmonestacion = 1;
}

uint32_t RelojReal()
{
    return static_cast<uint32_t>(MilisegundosFijos());
}

// The match record field by field, one word each: every event (kind, minute, scorer, club, keeper,
// own goal), each side's bookings and injuries counters, and every player's cards and injury with
// their minutes.
std::string RegistroPartido(const CControlPartido& c)
{
    std::ostringstream r;
    for (const CEventoControl& e : c.m_aEventos)
        r << "evento:" << e.m_nTipo << ":" << e.m_nMinuto << ":" << e.m_nGoleador << ":" << e.m_nEquipo << ":"
          << e.m_nPortero << ":" << static_cast<int>(e.m_bPropia) << " ";
    for (int lado = 0; lado < 2; ++lado) {
        const CEquipoControl& q = c.m_aEquipos[lado];
        r << "lado" << lado << ":" << q.m_nAmonestaciones << ":" << q.m_nLesiones << " ";
        for (const CJugadorControl& j : q.m_aJugadores)
            if (j.m_nId && (j.m_bAmonestado || j.m_bExpulsado || j.m_bLesionado))
                r << "jugador" << j.m_nId << ":A" << static_cast<int>(j.m_bAmonestado) << "@" << j.m_nMinutoAmonestacion
                  << ":E" << static_cast<int>(j.m_bExpulsado) << "@" << j.m_nMinutoExpulsion << ":L"
                  << static_cast<int>(j.m_bLesionado) << "@" << j.m_nMinutoLesion << " ";
    }
    return r.str();
}

// One machine's run: load the world, connect, load the match (the machines' wait), play to the end
// or to the lost link, write "score0 score1 period end-code ended" and the match's goals (second
// line) to the output file.
int Maquina(int rol, int puerto, uint32_t semilla, const char* salida, const char* mundo, const std::string& final)
{
    const bool morirEnDescanso = !final.empty();
    CrearContextoJuego();
    SetCarpetaJuego(mundo);
    uint16_t local = 0, visitante = 0;
    if (!CargarBaseDatos() || !ElegirClubesPartido(22, local, visitante)) {
        std::fprintf(stderr, "machine %d: the sample world in %s cannot be loaded\n", rol, mundo);
        return 5;
    }
    COpcionesPartido principal;
    principal.m_nModo = COpcionesPartido::kModoVer3D;
    principal.m_nDuracion = 0;
    InstalarOpcionesPartidoPrincipal(&principal);
    // The record of a match between the two clubs at the home club's ground, as the match day
    // sets a watched match up.
    CPartido partido;
    partido.m_nLocal = local;
    partido.m_nVisitante = visitante;
    partido.m_nEstadio = CContextoJuego::m_pListaEquipos->GetEquipo(local)->m_nIdEstadio;
    partido.m_nSuplentes = 5;
    CContextoJuego::m_pPartidoActual = &partido;

    g_bCongelar = final == "congelar";
    g_sMomentoCongelado = std::string(salida) + ".congelado";
    InstalarProveedoresRed();
    const std::string direccion = "127.0.0.1:" + std::to_string(puerto);
    std::unique_ptr<CSesionRed> sesion;
    if (rol == 1)
        sesion = std::make_unique<CSesionRedServidor>(nullptr);
    else
        sesion = std::make_unique<CSesionRedCliente>(nullptr);
    if (!sesion->Conectar(nullptr, 1, rol == 1 ? "Autoridad" : "Seguidor", "Simulador2", 2, direccion.c_str())) {
        std::fprintf(stderr, "machine %d: no connection\n", rol);
        return 3;
    }
    CSesionRedPartido enlace(*sesion, rol, 2);
    auto control = std::make_unique<CControlPartido>();
    control->CopiarOpciones();
    control->Actualizar(true);
    control->m_Opciones.m_nRol = rol;
    control->m_Opciones.m_nNumMaquinas = 2;
    CSimulador::s_pAntesDeFalta = &FaltaConTarjeta;
    CSimulador sim(control.get());
    sim.m_pReloj = &RelojReal;
    sim.m_bSinVentana = 1;
    sim.m_nSemillaPartido = semilla;
    sim.m_pTeclaSalto = [] { return false; };
    if (morirEnDescanso) {
        g_pMoribundo = &sim;
        sim.m_pTeclaSalto = [] {
            if (g_bCongelar && g_pMoribundo->m_nTickAplicado >= kTicksAntesDeCongelar) {
                EscribirMomento(g_sMomentoCongelado);
                raise(SIGSTOP);
            }
            else if (!g_bCongelar && g_pMoribundo->m_nPeriodo >= 1)
                _exit(7);  // the follower's machine goes without a word
            return false;
        };
    }
    if (!sim.Cargar(nullptr, &enlace)) {
        std::fprintf(stderr, "machine %d: the other machine never came\n", rol);
        return 4;
    }
    const auto inicio = std::chrono::steady_clock::now();
    int carreras = 0;
    for (int vueltas = 0; vueltas < 200 && !sim.m_bPartidoTerminado && sim.m_nCodigoFin != CSimulador::kCodigoSalir;
         ++vueltas) {
        sim.Jugar();
        ++carreras;
        if (std::chrono::steady_clock::now() - inicio > std::chrono::minutes(4))
            break;
    }
    // The moment its match ended, or it left it.
    EscribirMomento(std::string(salida) + ".fin");
    // How the run that ended the match ended: its code, and whether the link was already gone.
    const int codigoFinal = sim.m_nCodigoFin;
    const bool perdidaAlFinal = enlace.Perdida();
    if (rol != 1 && sim.m_bPartidoTerminado) {
        // The follower's match ends at the tick of the authority's full-time state, before the
        // authority has played out its last ticks: it goes on following (and beating) until the
        // authority leaves the session.
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (!enlace.Perdida() && std::chrono::steady_clock::now() < limite)
            sim.Jugar();
    }
    if (rol == 1 && sim.m_bPartidoTerminado) {
        // The last ticks go, and the session stays open until the follower has applied all it was
        // sent: a starved follower beats again with the same tick.
        enlace.Vaciar(sim.m_nTickPartido);
        int64_t anterior = -1;
        bool alDia = false;
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!alDia && !enlace.Perdida() && std::chrono::steady_clock::now() < limite) {
            std::vector<uint8_t> d;
            uint32_t lote = 0;
            int maquina = 0;
            while (!alDia && enlace.RecibirMensaje(d, lote, maquina)) {
                if (red::TipoMensaje(d.data(), d.size()) != red::kLatido || d.size() < 12)
                    continue;
                const int64_t tick = red::LeerU32(d.data() + 4);
                alDia = tick == anterior;
                anterior = tick;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!alDia)
            std::fprintf(stderr, "machine 1: the follower never caught up\n");
    }
    std::ofstream f(salida);
    f << sim.m_aEquipos[0].m_nGoles << " " << sim.m_aEquipos[1].m_nGoles << " " << sim.m_nPeriodo << " "
      << codigoFinal << " " << (sim.m_bPartidoTerminado ? 1 : 0) << " " << carreras << " " << (perdidaAlFinal ? 1 : 0)
      << "\n"
      << simtest::RegistroGoles(*control) << "\n"
      << RegistroPartido(*control) << "\n";
    f.close();
    sesion->CerrarSesion();
    sesion->Cerrar();
    return 0;
}

pid_t LanzarProceso(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    return pid;
}

// Waits for a child at most `segundos`; its exit status, or -1 when it had to be killed.
int Esperar(pid_t pid, int segundos)
{
    for (int i = 0; i < segundos * 10; ++i) {
        int estado = 0;
        if (waitpid(pid, &estado, WNOHANG) == pid)
            return WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

// Whether a socket of this machine listens on the game's TCP port (the kernel's table of IPv4
// sockets). The game's sockets take the port number as it is given, unconverted, so the kernel
// lists it with its two bytes swapped; either form is looked for.
bool PuertoEscuchando(int puerto)
{
    std::ifstream f("/proc/net/tcp");
    std::string linea;
    std::getline(f, linea);  // the header
    char tal[8], girado[8];
    std::snprintf(tal, sizeof tal, ":%04X", puerto & 0xFFFF);
    std::snprintf(girado, sizeof girado, ":%04X", ((puerto & 0xFF) << 8) | ((puerto >> 8) & 0xFF));
    while (std::getline(f, linea)) {
        std::istringstream campos(linea);
        std::string numero, local, remota, estado;
        campos >> numero >> local >> remota >> estado;
        if (estado != "0A" || local.size() < 5)
            continue;
        const std::string fin = local.substr(local.size() - 5);
        if (fin == tal || fin == girado)
            return true;
    }
    return false;
}

// Waits until the authority listens on its port (its world loads first, slower on a loaded machine),
// so that the follower never knocks before the door is there; at most `segundos`, or until the
// authority has ended.
void EsperarEscucha(pid_t autoridad, int puerto, int segundos)
{
    for (int i = 0; i < segundos * 20 && !PuertoEscuchando(puerto); ++i) {
        siginfo_t fin{};
        if (waitid(P_PID, static_cast<id_t>(autoridad), &fin, WEXITED | WNOHANG | WNOWAIT) == 0 && fin.si_pid == autoridad)
            return;  // left for Esperar to collect
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// What a machine's run wrote: the score, the period, the end code, whether the match ended, the
// runs played to its end and whether the link was lost when the last one ended.
struct SResultado {
    int goles[2] = {-1, -1};
    int periodo = -1, codigo = -1, fin = -1, carreras = -1, perdida = -1;
    std::string registro;  // the goals
    std::string partido;   // the whole match record (RegistroPartido)
    bool leido = false;
};

struct PartidoEnDosProcesos : ::testing::Test {
    // The sample world both machines load, made once.
    static inline std::string s_sMundo;
    static void SetUpTestSuite()
    {
        char plantilla[] = "/tmp/partidoredmundo.XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        s_sMundo = plantilla;
        std::filesystem::create_directories(s_sMundo + "/actliga");
        CrearContextoJuego();
        SetCarpetaJuego(s_sMundo);
        COpcionesMundo opciones;
        opciones.m_bPequeno = true;
        opciones.m_bSinFotos = true;
        ASSERT_TRUE(GenerarMundo(opciones));
        uint16_t local = 0, visitante = 0;
        ASSERT_TRUE(CargarBaseDatos());
        ASSERT_TRUE(ElegirClubesPartido(22, local, visitante));
    }
    static void TearDownTestSuite()
    {
        std::error_code ec;
        if (!s_sMundo.empty())
            std::filesystem::remove_all(s_sMundo, ec);
    }

    std::string carpeta;
    std::string puerto = std::to_string(PuertoLibreTCP());
    void SetUp() override
    {
        char plantilla[] = "/tmp/partidored.XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        carpeta = plantilla;
    }
    void TearDown() override
    {
        for (const char* f : {"/1", "/2", "/1.fin", "/2.fin", "/2.congelado"})
            std::remove((carpeta + f).c_str());
        rmdir(carpeta.c_str());
    }
    // The authority, then (once it listens) the follower, with what happens to the follower.
    std::pair<pid_t, pid_t> Lanzar(const std::string& finSeguidor = "", const std::string& semilla = "11")
    {
        const pid_t autoridad = LanzarProceso({g_sPrograma, "--maquina", "1", puerto, semilla, carpeta + "/1", s_sMundo});
        EsperarEscucha(autoridad, std::stoi(puerto), 60);
        std::vector<std::string> args{g_sPrograma, "--maquina", "2", puerto, semilla, carpeta + "/2", s_sMundo};
        if (!finSeguidor.empty())
            args.push_back(finSeguidor);
        return {autoridad, LanzarProceso(args)};
    }
    SResultado Resultado(int rol) const
    {
        std::ifstream f(carpeta + "/" + std::to_string(rol));
        std::string s;
        std::getline(f, s);
        std::printf("machine %d: %s\n", rol, s.c_str());
        SResultado r;
        r.leido = std::sscanf(s.c_str(), "%d %d %d %d %d %d %d", &r.goles[0], &r.goles[1], &r.periodo, &r.codigo,
                              &r.fin, &r.carreras, &r.perdida) == 7;
        std::getline(f, r.registro);
        std::printf("machine %d's events: %s\n", rol, r.registro.c_str());
        std::getline(f, r.partido);
        std::printf("machine %d's record: %s\n", rol, r.partido.c_str());
        return r;
    }
};

TEST_F(PartidoEnDosProcesos, BothMachinesEndWithTheSameScoreAndEvents)
{
    // The short match has a foul in some of its seeds, and the authority's first foul is a
    // booking: the seeds are played in turn until one has a card, so that the records compared hold
    // one (each seed plays the same match on every run). Seed 16 has one in today's play.
    SResultado a, b;
    for (const char* semilla : {"16", "12", "15", "17", "11", "13", "14", "18", "19", "20"}) {
        puerto = std::to_string(PuertoLibreTCP());  // a port of its own for each match
        const auto [autoridad, seguidor] = Lanzar("", semilla);
        ASSERT_GT(autoridad, 0);
        ASSERT_GT(seguidor, 0);
        EXPECT_EQ(Esperar(autoridad, 280), 0);
        EXPECT_EQ(Esperar(seguidor, 60), 0);
        a = Resultado(1);
        b = Resultado(2);
        if (!a.leido || a.partido.find(":A1@") != std::string::npos)
            break;
    }
    ASSERT_TRUE(a.leido && b.leido);
    EXPECT_EQ(a.fin, 1);  // the authority played its match to the end
    EXPECT_EQ(a.goles[0], b.goles[0]);
    EXPECT_EQ(a.goles[1], b.goles[1]);
    // Every goal: period, minute, scorer and his club, the keeper beaten.
    EXPECT_EQ(a.registro, b.registro);
    // The authority's record holds one event a goal (the comparison is not of two empty records).
    std::istringstream palabras(a.registro);
    int eventosGol = 0;
    for (std::string p; palabras >> p;)
        ++eventosGol;
    EXPECT_EQ(eventosGol, a.goles[0] + a.goles[1]);
    // The whole record, field by field: the same events and the same bookings, sending-offs and
    // injuries by player and minute on both machines; the authority's first foul is a booking, so
    // the record holds at least one card (the follower's handling of every kind of entry is tested
    // in one process too).
    EXPECT_NE(a.partido.find(":A1@"), std::string::npos) << "no booking in the authority's record";
    std::istringstream ra(a.partido), rb(b.partido);
    std::vector<std::string> ca, cb;
    for (std::string p; ra >> p;)
        ca.push_back(p);
    for (std::string p; rb >> p;)
        cb.push_back(p);
    EXPECT_EQ(ca.size(), cb.size());
    for (std::size_t i = 0; i < ca.size() && i < cb.size(); ++i)
        EXPECT_EQ(ca[i], cb[i]) << "field " << i;
    EXPECT_FALSE(ca.empty());
    // The follower's process ended its match by itself at full time: its run ended with the
    // authority's end code while the link was still up, after a run that ended at half time.
    EXPECT_EQ(b.fin, 1);
    EXPECT_EQ(b.codigo, a.codigo);
    EXPECT_EQ(b.codigo, CSimulador::kIncFin);
    EXPECT_EQ(b.perdida, 0);
    EXPECT_EQ(b.carreras, 2);
    EXPECT_EQ(b.periodo, a.periodo);
}

TEST_F(PartidoEnDosProcesos, TheAuthorityEndsOnTheLostLinkWhenTheFollowerDiesAtHalfTime)
{
    const auto [autoridad, seguidor] = Lanzar("descanso");
    ASSERT_GT(autoridad, 0);
    ASSERT_GT(seguidor, 0);
    EXPECT_EQ(Esperar(seguidor, 280), 7);
    EXPECT_EQ(Esperar(autoridad, 60), 0);
    const SResultado a = Resultado(1);
    ASSERT_TRUE(a.leido);
    EXPECT_EQ(a.codigo, CSimulador::kCodigoSalir);
    EXPECT_EQ(a.fin, 0);
}

// A follower that freezes keeps its link up but sends nothing more: the authority waits 10 s of
// real time for it (not 10 s of ticks run on a clock of their own), then leaves the match.
TEST_F(PartidoEnDosProcesos, TheAuthorityLeavesAfterTenSecondsOfAFrozenFollower)
{
    const auto [autoridad, seguidor] = Lanzar("congelar");
    ASSERT_GT(autoridad, 0);
    ASSERT_GT(seguidor, 0);
    // The follower stopping a second into the match (not ending: then the wait is over too).
    bool parado = false, terminado = false;
    for (int i = 0; i < 2800 && !parado && !terminado; ++i) {
        int estado = 0;
        if (waitpid(seguidor, &estado, WNOHANG | WUNTRACED) == seguidor) {
            parado = WIFSTOPPED(estado);
            terminado = !parado;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    EXPECT_TRUE(parado) << (terminado ? "the follower ended before it froze" : "the follower never froze");
    EXPECT_EQ(Esperar(autoridad, 60), 0);
    if (!terminado) {  // (an ended one has been waited for: its number may be another's now)
        kill(seguidor, SIGKILL);
        waitpid(seguidor, nullptr, 0);
    }
    const int64_t congelado = LeerMomento(carpeta + "/2.congelado");
    const int64_t salida = LeerMomento(carpeta + "/1.fin");
    ASSERT_GE(congelado, 0) << "the follower wrote no moment of freezing";
    ASSERT_GE(salida, 0) << "the authority wrote no moment of leaving";
    const double espera = static_cast<double>(salida - congelado) / 1000.0;
    std::printf("the authority left %.1f s after the follower froze\n", espera);
    const SResultado a = Resultado(1);
    ASSERT_TRUE(a.leido);
    EXPECT_EQ(a.codigo, CSimulador::kCodigoSalir);
    EXPECT_EQ(a.fin, 0);
    EXPECT_GE(espera, 9.0);  // it waited (the follower's last heartbeat may be up to a second older)
}

}  // namespace

int main(int argc, char** argv)
{
    g_sPrograma = argv[0];
    if (argc >= 7 && std::string(argv[1]) == "--maquina")
        return Maquina(std::atoi(argv[2]), std::atoi(argv[3]), static_cast<uint32_t>(std::strtoul(argv[4], nullptr, 10)),
                       argv[5], argv[6], argc >= 8 ? argv[7] : "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
