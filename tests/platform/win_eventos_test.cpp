// Named events and new processes: the launcher hand-over between two processes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/win/eventos.h"
#include "platform/win/procesos.h"
#include "platform/win/reloj.h"

namespace {

// When this program is started by the hand-over test it plays the launcher:
// it checks its argument and signals the event named in the environment, then
// ends before any test runs.
struct LanzadorDePrueba {
    LanzadorDePrueba()
    {
        const char* evento = std::getenv("KLB_PRUEBA_EVENTO");
        const char* esperado = std::getenv("KLB_PRUEBA_ARGUMENTO");
        if (!evento || !esperado)
            return;
        std::ifstream f("/proc/self/cmdline", std::ios::binary);
        std::vector<std::string> argumentos;
        for (std::string a; std::getline(f, a, '\0');)
            argumentos.push_back(a);
        if (argumentos.size() != 2 || argumentos[1] != esperado)
            ::_exit(3);
        CEventoNombrado e;
        if (!e.Abrir(evento) || !e.Set())
            ::_exit(4);
        ::_exit(0);
    }
} g_lanzador;

std::string NombreUnico(const char* base)
{
    static int contador = 0;
    return std::string(base) + "_" + std::to_string(::getpid()) + "_" + std::to_string(++contador);
}

class EventoTest : public ::testing::Test {
protected:
    void TearDown() override { CEventoNombrado::Eliminar(m_sNombre.c_str()); }
    std::string m_sNombre = NombreUnico("KLB5_Prueba");
};

TEST_F(EventoTest, ManualResetSemantics)
{
    CEventoNombrado a;
    ASSERT_TRUE(a.Crear(m_sNombre.c_str(), false));
    EXPECT_FALSE(a.Esperar(0));
    EXPECT_TRUE(a.Set());
    EXPECT_TRUE(a.Set());  // setting twice is still one signal
    EXPECT_TRUE(a.Esperar(0));
    EXPECT_TRUE(a.Esperar(0));  // waiting leaves it signalled

    CEventoNombrado b;  // the same event seen through its name
    ASSERT_TRUE(b.Abrir(m_sNombre.c_str()));
    EXPECT_TRUE(b.Esperar(0));
    EXPECT_TRUE(b.Reset());
    EXPECT_FALSE(a.Esperar(0));
    EXPECT_TRUE(a.Reset());  // resetting a clear event is fine
    EXPECT_FALSE(b.Esperar(0));
    EXPECT_TRUE(a.Set());
    EXPECT_TRUE(b.Esperar(0));
    b.Reset();
    EXPECT_FALSE(b.Esperar(0));  // one reset clears even a doubled signal

    // Creating an existing event opens it and keeps its state.
    a.Set();
    CEventoNombrado c;
    ASSERT_TRUE(c.Crear(m_sNombre.c_str(), false));
    EXPECT_TRUE(c.Esperar(0));
}

TEST_F(EventoTest, OpeningNeedsAnExistingEvent)
{
    CEventoNombrado e;
    EXPECT_FALSE(e.Abrir(m_sNombre.c_str()));
    EXPECT_FALSE(e.EstaAbierto());
    EXPECT_FALSE(e.Set());
    EXPECT_FALSE(e.Reset());
    EXPECT_FALSE(e.Esperar(0));
    EXPECT_FALSE(e.Abrir(""));
    EXPECT_FALSE(e.Crear(nullptr, true));

    ASSERT_TRUE(e.Crear(m_sNombre.c_str(), true));
    EXPECT_TRUE(CEventoNombrado::Eliminar(m_sNombre.c_str()));
    EXPECT_TRUE(e.Esperar(0));  // still usable where it is open
    CEventoNombrado otro;
    EXPECT_FALSE(otro.Abrir(m_sNombre.c_str()));
    EXPECT_FALSE(CEventoNombrado::Eliminar(m_sNombre.c_str()));
}

TEST_F(EventoTest, WaitEndsWhenAnotherThreadSignalsOrTheTimeRunsOut)
{
    CEventoNombrado e;
    ASSERT_TRUE(e.Crear(m_sNombre.c_str(), false));
    const uint32_t inicio = timeGetTime();
    EXPECT_FALSE(e.Esperar(40));
    EXPECT_GE(timeGetTime() - inicio, 40u);

    std::thread otro([this] {
        Sleep(20);
        CEventoNombrado mismo;
        if (mismo.Abrir(m_sNombre.c_str()))
            mismo.Set();
    });
    EXPECT_TRUE(e.Esperar(CEventoNombrado::kInfinito));
    otro.join();
}

TEST(NombreSemaforo, MapsEventNamesToValidSemaphoreNames)
{
    EXPECT_EQ(CEventoNombrado::NombreSemaforo("KLB5_Loader_Event1"), "/KLB5_Loader_Event1");
    EXPECT_EQ(CEventoNombrado::NombreSemaforo("Global\\mi evento/1"), "/Global_mi_evento_1");
    EXPECT_LE(CEventoNombrado::NombreSemaforo(std::string(1000, 'x').c_str()).size(), 201u);
}

TEST(Proceso, StartsProgramsWithoutAShell)
{
    struct Caso {
        const char* programa;
        std::vector<std::string> argumentos;
        int codigo;
    };
    const Caso casos[] = {
        {"/bin/true", {}, 0},
        {"/bin/false", {}, 1},
        // Each argument arrives whole: nothing splits or interprets it.
        {"/usr/bin/test", {"KLB5 1A", "=", "KLB5 1A"}, 0},
        {"/usr/bin/test", {"a;b", "=", "a"}, 1},
        {"/usr/bin/test", {"$HOME", "=", "$HOME"}, 0},
    };
    for (const Caso& c : casos) {
        CProceso p;
        ASSERT_TRUE(p.Crear(c.programa, c.argumentos)) << c.programa;
        EXPECT_GT(p.Id(), 0);
        int codigo = -1;
        ASSERT_TRUE(p.Esperar(30000, &codigo)) << c.programa;
        EXPECT_EQ(codigo, c.codigo) << c.programa;
        EXPECT_TRUE(p.Esperar(0, &codigo));  // asked again: the same answer
        EXPECT_EQ(codigo, c.codigo);
    }
    CProceso p;
    EXPECT_FALSE(p.Crear("/no/existe/lanzador", {"KLB51A"}));
    EXPECT_FALSE(p.Crear("", {}));
    EXPECT_FALSE(p.Esperar(0));
}

TEST_F(EventoTest, HandOverToAnotherProcess)
{
    // As the program does at shut-down: reset the first event, start the
    // launcher with its exit code argument, wait until the launcher signals.
    CEventoNombrado evento;
    ASSERT_TRUE(evento.Crear(m_sNombre.c_str(), true));
    evento.Reset();

    char programa[4096];
    const ssize_t n = ::readlink("/proc/self/exe", programa, sizeof programa - 1);
    ASSERT_GT(n, 0);
    programa[n] = '\0';

    char argumento[32];
    std::snprintf(argumento, sizeof argumento, "KLB5%X", 26u);
    ::setenv("KLB_PRUEBA_EVENTO", m_sNombre.c_str(), 1);
    ::setenv("KLB_PRUEBA_ARGUMENTO", "KLB51A", 1);
    CProceso lanzador;
    const bool creado = lanzador.Crear(programa, {argumento});
    ::unsetenv("KLB_PRUEBA_EVENTO");
    ::unsetenv("KLB_PRUEBA_ARGUMENTO");
    ASSERT_TRUE(creado);

    EXPECT_TRUE(evento.Esperar(60000));
    evento.Reset();
    int codigo = -1;
    ASSERT_TRUE(lanzador.Esperar(60000, &codigo));
    EXPECT_EQ(codigo, 0);
    EXPECT_FALSE(evento.Esperar(0));
}

}  // namespace
