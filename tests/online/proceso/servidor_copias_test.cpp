// Two client processes against a real game server process, on 127.0.0.1 with the stand-in directory
// in this process. The first client changes its club's line-up and tactic through a write group; the
// server's records and the second client's read group show the change. Two weeks of the server's
// season later both clients fetch their club whole, both clubs by sections and every competition,
// and their copies, written again by the same writers, equal the records the server writes for each
// of them (SIGUSR1 and the "volcado" setting) byte for byte.
//
//     test_servidor_copias <klb program> <makeworld program>
//     test_servidor_copias --cliente <role a|b> <folder> <world> <directory port> <server port>
//                          <account> <own club> <other club>
//
// The clients are this program started again with --cliente; they and the test speak through marker
// files in the folder. Every wait is bounded.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cliente_proceso.h"
#include "proceso_comun.h"
#include "club/instalarclub.h"
#include "competitions/competicion.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/flujomemoria.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "online/bd/grupos.h"
#include "online/bd/vtdadb.h"
#include "online/canal.h"
#include "online/client/entrada.h"
#include "online/client/registro.h"
#include "online/data/clasesdatos.h"
#include "online/data/sesion.h"
#include "online/partida.h"
#include "online/red/registrored.h"
#include "platform/lienzo/excepcion.h"
#include "platform/win/reloj.h"
#include "platform/win/sockets.h"
#include "tools/directorio/directorio.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string g_sPrograma;
std::string g_sMakeworld;
std::string g_sEsteTest;

const char* const kGuidCopias = "00112233-4455-6677-8899-AABBCCDDEEFF";
const char* const kClaveCopias = "clave-larga-de-prueba";
constexpr int kDiasTemporada = 14;

// ---- The client processes

struct SClienteCopias : proceso::SClienteProceso {
    char m_cRol = 'a';
    uint32_t m_nOtro = 0;
    bool m_bEscrito = false;   // a: its line-up and tactic written back
    bool m_bVisto = false;     // b: a's read
    bool m_bCopiado = false;

    std::string Nombre() const override { return std::string(1, m_cRol); }
};
SClienteCopias* g_pClienteCopias = nullptr;

// a: the line-up (the first and the last of the squad change places) and the tactic (the next block,
// a deeper defensive line) changed through a write group and written back.
void EscribirAlineacionCliente(CPartidaOnline& p)
{
    SClienteCopias& c = *g_pClienteCopias;
    const FabricaVTDA jugadores = FabricaDe<CVTDAJugadoresEquipo>();
    const FabricaVTDA tacticas = FabricaDe<CVTDATacticasEquipo>();
    if (!c.Pedir(p, {{jugadores, c.m_nEquipo, 1}, {tacticas, c.m_nEquipo, 1}}))
        return;
    c.Guardar(p, jugadores, c.m_nEquipo, c.Ruta("a_antes_jugadores"));
    c.Guardar(p, tacticas, c.m_nEquipo, c.Ruta("a_antes_tacticas"));
    CEquipo* e = CContextoJuego::m_pListaEquipos->GetEquipo(c.m_nEquipo);
    if (!e || !proceso::CambiarAlineacion(*e)) {
        c.Fallo("el club no tiene plantilla");
        return;
    }
    c.Guardar(p, jugadores, c.m_nEquipo, c.Ruta("a_despues_jugadores"));
    c.Guardar(p, tacticas, c.m_nEquipo, c.Ruta("a_despues_tacticas"));
    if (!p.BD()->LiberarGruposDatos())
        c.Fallo("la escritura no se devolvio");
    c.m_bEscrito = true;
    proceso::Marcar(c.Ruta("escrito"), proceso::TextoFecha(*CContextoJuego::m_pFechaActual));
}

// Both: the records compared with the server's in one read group, each written into the client's
// folder by its own writer.
void CopiarCliente(CPartidaOnline& p)
{
    SClienteCopias& c = *g_pClienteCopias;
    c.m_bCopiado = true;
    const fs::path carpeta = c.Ruta("copias_" + c.Nombre());
    fs::create_directories(carpeta);
    const std::vector<CClaveGrupo> items = proceso::ItemsCopias(c.m_nEquipo, {c.m_nEquipo, c.m_nOtro});
    try {
        if (!c.Pedir(p, items))
            return;
    } catch (const CGFXException& x) {
        c.Fallo("la peticion de las copias acabo con " + std::to_string(x.GetCode()));
        throw;
    }
    for (const CClaveGrupo& it : items)
        c.Guardar(p, it.m_pClase, it.m_nClave,
                  carpeta / (proceso::NombreClase(it.m_pClase) + "." + std::to_string(it.m_nClave)));
    p.BD()->LiberarGruposDatos();
}

// The steps any cycle may take: b's read once a has written; the copies once the test asks, then the
// end when it says so.
void PasosCliente()
{
    SClienteCopias& c = *g_pClienteCopias;
    CPartidaOnline* p = GetPartidaOnlineActual();
    if (!p)
        return;
    if (c.m_cRol == 'b' && !c.m_bVisto && fs::exists(c.Ruta("escrito"))) {
        c.m_bVisto = true;
        c.LeerAlineacion(*p, c.m_nOtro);
    }
    if (!c.m_bCopiado && fs::exists(c.Ruta("copiar"))) {
        CopiarCliente(*p);
        proceso::Marcar(c.Ruta("copiado_" + c.Nombre()));
        if (!c.EsperarMarca("fin", 120000))
            c.Fallo("la prueba no dio el fin");
        throw CGFXException(20030, "");  // the user leaves to the start menu
    }
}

void InstalarCliente(SClienteCopias& c)
{
    g_pClienteCopias = &c;
    SOperacionesClienteOnline& o = OperacionesClienteOnline();
    o = SOperacionesClienteOnline();
    o.m_pMensaje = [](const char* texto, uint32_t, int) {
        std::fprintf(stderr, "cliente %c: %s\n", g_pClienteCopias->m_cRol, texto);
        return 0;
    };
    o.m_pEjecutarPantalla = [](int) {
        return proceso::ManagerDelCliente(g_pClienteCopias->m_nEquipo, g_pClienteCopias->m_cRol == 'a' ? "Ana" : "Bea");
    };
    o.m_pNavegarPantallas = [](CEquipo*, int) {
        SClienteCopias& c = *g_pClienteCopias;
        CPartidaOnline* p = GetPartidaOnlineActual();
        const CNXDate hoy = *CContextoJuego::m_pFechaActual;
        if (c.m_cRol == 'a' && !c.m_bEscrito && p) {
            EscribirAlineacionCliente(*p);
            // The date stays unanswered (the server's season waits) until the test has looked.
            if (!c.EsperarMarca("sigue", 120000))
                c.Fallo("la prueba no dio el paso tras la escritura");
        }
        PasosCliente();
        // The test names the date two weeks into the server's season once the write is checked.
        const std::vector<uint8_t> sigue = proceso::LeerFichero(c.Ruta("sigue"));
        const CNXDate limite = proceso::FechaTexto(std::string(sigue.begin(), sigue.end()));
        if (limite.GetMonth() != 0 && !(hoy < limite)) {
            // Two weeks on: the date stays unanswered while the copies are taken.
            proceso::Marcar(c.Ruta("parado_" + c.Nombre()), proceso::TextoFecha(hoy));
            if (!c.EsperarMarca("copiar", 120000)) {
                c.Fallo("la prueba no pidio las copias");
                throw CGFXException(20030, "");
            }
            PasosCliente();
        }
        return 915;
    };
    proceso::OperacionesQueSiguen(o);
    o.m_pCicloVacio = [] {
        SClienteCopias& c = *g_pClienteCopias;
        proceso::PrimerCicloCliente(c.m_nCiclos, c.Ruta("id_" + c.Nombre()));
        PasosCliente();
        // Bounded: about five minutes of empty cycles end the run.
        c.LimitarCiclos(30000);
    };
}


int MainCliente(int argc, char** argv)
{
    if (argc != 10)
        return 2;
    SClienteCopias c;
    c.m_cRol = argv[2][0];
    c.m_Carpeta = argv[3];
    c.m_nEquipo = static_cast<uint32_t>(std::stoul(argv[8]));
    c.m_nOtro = static_cast<uint32_t>(std::stoul(argv[9]));
    PonerRegistroRed([](const char*) {});
    fs::current_path(argv[4]);
    const int r = proceso::JugarClienteOnline(false, static_cast<uint16_t>(std::stoul(argv[5])), argv[7], kClaveCopias,
                                              kGuidCopias, std::stoi(argv[6]), [&] { InstalarCliente(c); });
    const int acabado = c.Acabar(r, c.m_bCopiado);
    g_pClienteCopias = nullptr;
    return acabado;
}

// ---- The test: server, directory and the two client processes

class ServidorCopias : public ::testing::Test {
protected:
    fs::path m_Raiz;
    fs::path m_Inicial;
    proceso::CServidorDePrueba m_Servidor;
    std::vector<pid_t> m_aClientes;

    void SetUp() override
    {
        ASSERT_FALSE(g_sPrograma.empty());
        ASSERT_NO_FATAL_FAILURE(proceso::EntrarEnMundoNuevo("klb_servidor_copias", g_sMakeworld, m_Raiz, m_Inicial));
        CrearContextoJuego();
        ASSERT_TRUE(CargarBaseDatos());
        fs::create_directories(m_Raiz / "volcados");
        // Long times: nothing runs out while the clients hold a date.
        std::string error;
        ASSERT_TRUE(m_Servidor.Iniciar(m_Raiz, g_sPrograma, m_Raiz / "juego", kGuidCopias,
                                       "volcado=" + (m_Raiz / "volcados").string() +
                                           "\ntiempopreparacion=600\ntiempojuego=600\n",
                                       error))
            << error;
    }

    void TearDown() override
    {
        for (pid_t pid : m_aClientes) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        m_Servidor.Parar();
        DestruirContextoJuego();
        fs::current_path(m_Inicial);
        if (!HasFailure())
            fs::remove_all(m_Raiz);
        PonerRegistroRed(nullptr);
    }

    static std::string Texto(const fs::path& ruta) { return proceso::Texto(ruta); }
    std::string Salida() const { return m_Servidor.Salida(); }
    std::string Registro() const
    {
        std::string r = "server:\n" + Salida();
        for (const char* f : {"errores", "cliente_a.err", "cliente_b.err"})
            r += std::string("\n") + f + ":\n" + Texto(m_Raiz / f);
        return r;
    }
    template <class F>
    bool Esperar(F hecho, uint32_t ms)
    {
        return proceso::Esperar(hecho, ms);
    }
    bool Marca(const char* nombre) const { return fs::exists(m_Raiz / nombre); }
    bool EsperarMarca(const char* nombre, uint32_t ms)
    {
        return Esperar([&] { return Marca(nombre); }, ms);
    }
    // The server's records at this moment: the folder of the n-th.
    fs::path Volcar(uint32_t n)
    {
        const fs::path carpeta = m_Raiz / "volcados" / ("volcado" + std::to_string(n));
        EXPECT_EQ(kill(m_Servidor.Pid(), SIGUSR1), 0);
        EXPECT_TRUE(Esperar([&] { return fs::exists(carpeta); }, 30000)) << Registro();
        return carpeta;
    }
    pid_t Cliente(char rol, const char* cuenta, uint32_t propio, uint32_t otro)
    {
        const std::string r(1, rol);
        return proceso::Lanzar({g_sEsteTest, "--cliente", r, m_Raiz.string(), (m_Raiz / "juego").string(),
                       std::to_string(m_Servidor.PuertoDirectorio()), std::to_string(m_Servidor.Puerto()), cuenta,
                       std::to_string(propio), std::to_string(otro)},
                      m_Raiz / ("cliente_" + r + ".out"), m_Raiz / ("cliente_" + r + ".err"));
    }
};

TEST_F(ServidorCopias, DosProcesosClienteVenLaAlineacionEscritaYSusCopiasIgualanAlServidorTrasDosSemanas)
{
    // Two clubs of one country: their league dates mostly fall together.
    std::vector<uint32_t> clubes;
    uint8_t pais = 0;
    for (const CEquipo& e : CContextoJuego::m_pListaEquipos->m_aEquipos)
        if (e.m_nId != 0 && e.m_nId < CEquipo::kIdFinReales && clubes.size() < 2 &&
            (clubes.empty() || e.m_nPais == pais)) {
            pais = e.m_nPais;
            clubes.push_back(e.m_nId);
        }
    ASSERT_EQ(clubes.size(), 2u);
    const uint32_t equipoA = clubes[0], equipoB = clubes[1];
    const pid_t a = Cliente('a', "ana", equipoA, equipoB);
    ASSERT_NE(a, 0);
    m_aClientes.push_back(a);
    const pid_t b = Cliente('b', "bea", equipoB, equipoA);
    ASSERT_NE(b, 0);
    m_aClientes.push_back(b);

    // a's line-up and tactic, written back at its first date: the server holds them, and so does b's
    // read group.
    ASSERT_TRUE(EsperarMarca("escrito", 240000)) << Registro();
    const fs::path primero = Volcar(1);
    ASSERT_TRUE(EsperarMarca("visto_b", 60000)) << Registro();
    ASSERT_TRUE(EsperarMarca("id_a", 1000) && EsperarMarca("id_b", 1000));
    const std::string idA = Texto(m_Raiz / "id_a"), idB = Texto(m_Raiz / "id_b");
    ASSERT_NE(idA, idB);
    for (const char* clase : {"CVTDAJugadoresEquipo", "CVTDATacticasEquipo"}) {
        const std::string seccion = std::strcmp(clase, "CVTDAJugadoresEquipo") == 0 ? "jugadores" : "tacticas";
        const std::vector<uint8_t> antes = proceso::LeerFichero(m_Raiz / ("a_antes_" + seccion));
        const std::vector<uint8_t> despues = proceso::LeerFichero(m_Raiz / ("a_despues_" + seccion));
        ASSERT_FALSE(antes.empty()) << clase;
        EXPECT_NE(antes, despues) << clase << ": the change changed nothing";
        const std::string nombre = std::string(".") + clase + "." + std::to_string(equipoA);
        EXPECT_EQ(proceso::LeerFichero(primero / (idA + nombre)), despues) << clase << " on the server, for a";
        EXPECT_EQ(proceso::LeerFichero(primero / (idB + nombre)), despues) << clase << " on the server, for b";
        EXPECT_EQ(proceso::LeerFichero(m_Raiz / ("b_visto_" + seccion)), despues) << clase << " as b read it";
    }
    // The clients hold the first date two weeks or more after the write, the server's season having
    // run its days meanwhile.
    const std::string inicio = Salida();
    ASSERT_NE(inicio.find("*** FECHA "), std::string::npos) << Registro();
    CNXDate dosSemanas = proceso::FechaTexto(Texto(m_Raiz / "escrito"));
    ASSERT_NE(dosSemanas.GetMonth(), 0);
    dosSemanas.SumarDias(kDiasTemporada);
    char limite[32];
    std::snprintf(limite, sizeof limite, "%02d/%02d/%04d", dosSemanas.GetDay(), dosSemanas.GetMonth(),
                  dosSemanas.GetYear());
    ASSERT_TRUE(proceso::Marcar(m_Raiz / "sigue", limite));

    // Two weeks of the server's season on, a date is held while both clients copy and the server
    // writes its records.
    ASSERT_TRUE(Esperar([&] { return Marca("parado_a") || Marca("parado_b"); }, 300000)) << Registro();
    ASSERT_TRUE(proceso::Marcar(m_Raiz / "copiar"));
    ASSERT_TRUE(EsperarMarca("copiado_a", 120000)) << Registro();
    ASSERT_TRUE(EsperarMarca("copiado_b", 120000)) << Registro();
    const fs::path segundo = Volcar(2);
    ASSERT_TRUE(proceso::Marcar(m_Raiz / "fin"));
    const CNXDate hasta = proceso::FechaTexto(Texto(m_Raiz / (Marca("parado_a") ? "parado_a" : "parado_b")));
    EXPECT_FALSE(hasta < dosSemanas) << Registro();

    // Every copy a client took equals the record the server writes for it, byte for byte: the manager
    // list, its own club whole, both clubs by sections, every competition.
    const std::vector<std::tuple<char, std::string, uint32_t>> clientes = {{'a', idA, equipoA}, {'b', idB, equipoB}};
    for (const auto& [rol, id, propio] : clientes) {
        const fs::path copias = m_Raiz / (std::string("copias_") + rol);
        int secciones = 0, competiciones = 0, servidorCompeticiones = 0;
        for (const fs::directory_entry& f : fs::directory_iterator(segundo))
            servidorCompeticiones += f.path().filename().string().rfind(id + ".CVTDACompeticion.", 0) == 0;
        for (const fs::directory_entry& f : fs::directory_iterator(copias)) {
            const std::string registro = f.path().filename().string();
            competiciones += registro.rfind("CVTDACompeticion.", 0) == 0;
            secciones += registro.find("Equipo.") != std::string::npos;
            const fs::path delServidor = segundo / (id + "." + registro);
            ASSERT_TRUE(fs::exists(delServidor)) << "the server has no record " << registro << " for " << rol;
            const std::vector<uint8_t> servidor = proceso::LeerFichero(delServidor);
            const std::vector<uint8_t> cliente = proceso::LeerFichero(f.path());
            EXPECT_FALSE(servidor.empty()) << registro;
            const std::string diferencia = proceso::Diferencia(servidor, cliente);
            if (!diferencia.empty())
                ADD_FAILURE() << rol << "'s copy of " << registro << " " << diferencia;
        }
        EXPECT_TRUE(fs::exists(copias / ("CVTDAEquipo." + std::to_string(propio)))) << rol;
        EXPECT_TRUE(fs::exists(copias / "CVTDAListaPlayer.0")) << rol << ": the manager list";
        EXPECT_EQ(secciones, 1 + 2 * static_cast<int>(proceso::SeccionesClub().size())) << rol;
        EXPECT_EQ(competiciones, servidorCompeticiones) << rol << ": every competition of the server";
        EXPECT_GT(competiciones, 3) << rol;
    }

    // Both clients leave when told, each having done its part.
    for (pid_t pid : {a, b}) {
        const int codigo = proceso::EsperarFin(pid, 60000);
        EXPECT_EQ(codigo, 0) << Registro();
        if (codigo >= 0)
            m_aClientes.erase(std::find(m_aClientes.begin(), m_aClientes.end(), pid));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    return proceso::MainPruebaServidor(argc, argv, MainCliente, g_sPrograma, g_sMakeworld, &g_sEsteTest);
}
