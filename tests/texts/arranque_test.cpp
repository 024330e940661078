// Start-up order: a static object of another translation unit already sees the chosen language while it is built.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "texts/sin_contexto.h"
#include "texts/tablas.h"
#include "texts/textos.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_busqueda.h"
#include "texts/tx_gfxklbmainwnd.h"

extern char** environ;

namespace {

// Like the player search's price ranges, copies text pointers into a table of its
// own while it is built, and never refills them.
struct CCopiaEstatica {
    bool bArrancados;
    int32_t nIdiomaPrincipal;
    const char* apRangos[10];
    const char* pszTransiciones;
    const char* pszDia;
    const char* pszProducto;

    CCopiaEstatica()
        : bArrancados(textos::TextosArrancados()),
          nIdiomaPrincipal(textos::principal::g_nIdioma),
          apRangos{tx_busqueda::TX_RANGOPRECIO1, tx_busqueda::TX_RANGOPRECIO2, tx_busqueda::TX_RANGOPRECIO3,
                   tx_busqueda::TX_RANGOPRECIO4, tx_busqueda::TX_RANGOPRECIO5, tx_busqueda::TX_RANGOPRECIO6,
                   tx_busqueda::TX_RANGOPRECIO7, tx_busqueda::TX_RANGOPRECIO8, tx_busqueda::TX_RANGOPRECIO9,
                   tx_busqueda::TX_RANGOPRECIO10},
          pszTransiciones(tx_gfxklbmainwnd::INI_TRANSICIONES),
          pszDia(tx_MIXED::TX_DIASM[3]),
          pszProducto(TEXTO_NOMBREPRODUCTO)
    {
    }
};

const CCopiaEstatica s_copia;

constexpr int kSalidaHijoBien = 77;  // exit code of a started copy whose checks all passed

TEST(Arranque, ObjetoEstaticoVeLosTextosElegidos)
{
    EXPECT_TRUE(s_copia.bArrancados);
    EXPECT_EQ(s_copia.nIdiomaPrincipal, textos::principal::g_nIdioma);
    const char* const apAhora[10] = {tx_busqueda::TX_RANGOPRECIO1, tx_busqueda::TX_RANGOPRECIO2,
                                     tx_busqueda::TX_RANGOPRECIO3, tx_busqueda::TX_RANGOPRECIO4,
                                     tx_busqueda::TX_RANGOPRECIO5, tx_busqueda::TX_RANGOPRECIO6,
                                     tx_busqueda::TX_RANGOPRECIO7, tx_busqueda::TX_RANGOPRECIO8,
                                     tx_busqueda::TX_RANGOPRECIO9, tx_busqueda::TX_RANGOPRECIO10};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(s_copia.apRangos[i], apAhora[i]) << i;  // the very pointers, not just equal texts
    EXPECT_EQ(s_copia.pszTransiciones, tx_gfxklbmainwnd::INI_TRANSICIONES);
    EXPECT_EQ(s_copia.pszDia, tx_MIXED::TX_DIASM[3]);
    EXPECT_EQ(s_copia.pszProducto, TEXTO_NOMBREPRODUCTO);

    // Started by the test below with a digit key held: the copies show that language.
    const char* pszEsperado = std::getenv("KLB_TEXTOS_IDIOMA_ESPERADO");
    if (!pszEsperado)
        return;
    const int nEsperado = std::atoi(pszEsperado);
    EXPECT_EQ(s_copia.nIdiomaPrincipal, nEsperado);
    if (nEsperado == 3) {
        EXPECT_STREQ(s_copia.pszTransiciones, "TRANSITIONS");
        EXPECT_STREQ(s_copia.pszDia, tx_MIXED::TX_DIASM[3]);
        EXPECT_STREQ(s_copia.pszProducto, "TRIVANTO");
    } else if (nEsperado == 0) {
        EXPECT_STREQ(s_copia.pszTransiciones, "INI_TRANSICIONES(tx_gfxklbmainwnd)");
        EXPECT_STREQ(s_copia.apRangos[9], "TX_RANGOPRECIO10(tx_busqueda)");
        EXPECT_STREQ(s_copia.pszDia, "TX_DIASM#3(tx_MIXED)");
        EXPECT_STREQ(s_copia.pszProducto, "<?>");
    } else if (nEsperado == 2) {
        EXPECT_STREQ(s_copia.apRangos[0], "11000 - 86000 $.");
    }
    // Tell the starting test that this test really ran, and how it went.
    std::fflush(stdout);
    std::_Exit(::testing::Test::HasFailure() ? 1 : kSalidaHijoBien);
}

// Runs this program again with digit keys held (no display: KLB_KEYS) and only
// the test above, which then checks what the static copy saw.
int EjecutarConTeclas(const char* pszTeclas, int nEsperado)
{
    std::vector<std::string> aEntorno;
    for (char** e = environ; *e; ++e) {
        const std::string s = *e;
        if (s.rfind("DISPLAY=", 0) != 0 && s.rfind("KLB_KEYS=", 0) != 0 && s.rfind("GTEST_", 0) != 0)
            aEntorno.push_back(s);
    }
    aEntorno.push_back(std::string("KLB_KEYS=") + pszTeclas);
    aEntorno.push_back("KLB_TEXTOS_IDIOMA_ESPERADO=" + std::to_string(nEsperado));
    std::vector<char*> apEntorno;
    for (auto& s : aEntorno)
        apEntorno.push_back(s.data());
    apEntorno.push_back(nullptr);

    std::string sPrograma = "/proc/self/exe";
    std::string sFiltro = "--gtest_filter=Arranque.ObjetoEstaticoVeLosTextosElegidos";
    std::string sBreve = "--gtest_brief=1";
    char* apArgs[] = {sPrograma.data(), sFiltro.data(), sBreve.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, sPrograma.c_str(), nullptr, nullptr, apArgs, apEntorno.data()) != 0)
        return -1;
    int nEstado = 0;
    if (::waitpid(pid, &nEstado, 0) != pid)
        return -1;
    return WIFEXITED(nEstado) ? WEXITSTATUS(nEstado) : -1;
}

TEST(Arranque, TeclaSostenidaAlArrancarLlegaAntesQueLosObjetosEstaticos)
{
    if (std::getenv("KLB_TEXTOS_IDIOMA_ESPERADO"))
        GTEST_SKIP() << "already the program started by this test";
    EXPECT_EQ(EjecutarConTeclas("35", 3), kSalidaHijoBien) << "3 with 5 held: English";
    EXPECT_EQ(EjecutarConTeclas("70", 0), kSalidaHijoBien) << "0 with 7 held: key displays";
    EXPECT_EQ(EjecutarConTeclas("2", 2), kSalidaHijoBien) << "2 held: Argentine Spanish";
    EXPECT_EQ(EjecutarConTeclas("9", 1), kSalidaHijoBien) << "only 9 held: Spanish";
}

}  // namespace
