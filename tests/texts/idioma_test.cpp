// The language choice from the digit keys held at start-up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "texts/idioma.h"
#include "texts/tablas.h"

namespace {

// A key state that holds the given virtual keys and records every key asked.
std::vector<int> g_aSostenidas;
std::vector<int> g_aPreguntadas;

int16_t EstadoFalso(int vk)
{
    g_aPreguntadas.push_back(vk);
    for (int k : g_aSostenidas)
        if (k == vk)
            return static_cast<int16_t>(0x8001);  // bit 15: down now (bit 0, "pressed since", plays no part)
    return 0x0001;                                // pressed since the last query, but up now
}

struct SCaso {
    std::vector<int> aTeclas;
    int32_t nEsperado;
};

TEST(EleccionIdioma, PrimeraTeclaDeDigitoSostenidaDaElCodigo)
{
    const std::vector<SCaso> aCasos = {
        {{}, 1},                    // nothing held: Spanish
        {{'1'}, 1},
        {{'2'}, 2},
        {{'3', '5'}, 3},            // the lower digit wins: English
        {{'5', '3'}, 3},
        {{'0', '7'}, 0},            // key displays
        {{'7'}, 7},
        {{'8'}, 1},                 // 8 and 9 are never asked
        {{'9'}, 1},
        {{'8', '9'}, 1},
        {{96, 97, 98, 99, 100, 101, 102, 103, 104, 105}, 1},  // numeric keypad digits
        {{99, '4'}, 4},
        {{'A', 'Z', 0x10}, 1},
    };
    for (const auto& c : aCasos) {
        g_aSostenidas = c.aTeclas;
        g_aPreguntadas.clear();
        EXPECT_EQ(textos::CodigoIdiomaTeclas(&EstadoFalso), c.nEsperado) << "first key " << (c.aTeclas.empty() ? 0 : c.aTeclas[0]);
    }
}

TEST(EleccionIdioma, PreguntaEnOrdenYSeDetieneEnLaPrimera)
{
    g_aSostenidas = {'4', '2'};
    g_aPreguntadas.clear();
    EXPECT_EQ(textos::CodigoIdiomaTeclas(&EstadoFalso), 2);
    EXPECT_EQ(g_aPreguntadas, (std::vector<int>{'0', '1', '2'}));

    g_aSostenidas.clear();
    g_aPreguntadas.clear();
    EXPECT_EQ(textos::CodigoIdiomaTeclas(&EstadoFalso), 1);
    EXPECT_EQ(g_aPreguntadas, (std::vector<int>{'0', '1', '2', '3', '4', '5', '6', '7'}));
}

// Each table asks the platform's key state by itself (without a display, the
// digits of KLB_KEYS count as held).
TEST(EleccionIdioma, CadaTablaPreguntaAlTecladoPorSuCuenta)
{
    const char* pszAntes = std::getenv("KLB_KEYS");
    const std::string sAntes = pszAntes ? pszAntes : "";
    const char* pszPantalla = std::getenv("DISPLAY");
    const std::string sPantalla = pszPantalla ? pszPantalla : "";
    const int32_t nPrincipal = textos::principal::g_nIdioma;
    const int32_t nEdicion = textos::edicion::g_nIdioma;
    ::unsetenv("DISPLAY");

    ::setenv("KLB_KEYS", "53", 1);
    textos::principal::SeleccionarIdioma();
    EXPECT_EQ(textos::principal::g_nIdioma, 3);
    ::setenv("KLB_KEYS", "9", 1);   // released between the two choices
    textos::edicion::SeleccionarIdioma();
    EXPECT_EQ(textos::edicion::g_nIdioma, 1);
    EXPECT_EQ(textos::principal::g_nIdioma, 3);
    ::setenv("KLB_KEYS", "70", 1);
    textos::edicion::SeleccionarIdioma();
    EXPECT_EQ(textos::edicion::g_nIdioma, 0);

    textos::principal::g_nIdioma = nPrincipal;
    textos::edicion::g_nIdioma = nEdicion;
    if (pszAntes)
        ::setenv("KLB_KEYS", sAntes.c_str(), 1);
    else
        ::unsetenv("KLB_KEYS");
    if (pszPantalla)
        ::setenv("DISPLAY", sPantalla.c_str(), 1);
}

}  // namespace
