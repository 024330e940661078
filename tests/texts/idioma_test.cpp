// The language choice from the digit keys held at start-up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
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

// The locale's language when no digit is held: the first setting that is set decides.
std::vector<std::pair<std::string, std::string>> g_aEntorno;

const char* EntornoFalso(const char* pszNombre)
{
    for (const auto& [sNombre, sValor] : g_aEntorno)
        if (sNombre == pszNombre)
            return sValor.c_str();
    return nullptr;
}

TEST(EleccionIdioma, SinDigitoDecideElLocale)
{
    const struct {
        std::vector<int> aTeclas;
        std::vector<std::pair<std::string, std::string>> aEntorno;
        int32_t nEsperado;
    } aCasos[] = {
        {{}, {}, 1},                                                   // nothing set: Spanish
        {{}, {{"LANG", "de_DE.UTF-8"}}, 7},
        {{}, {{"LANG", "en_GB.UTF-8"}}, 3},
        {{}, {{"LANG", "it_IT"}}, 4},
        {{}, {{"LANG", "fr_CA.UTF-8"}}, 5},
        {{}, {{"LANG", "ca_ES@valencia"}}, 6},
        {{}, {{"LANG", "es_AR.UTF-8"}}, 2},
        {{}, {{"LANG", "es_MX"}}, 1},
        {{}, {{"LANG", "pt_BR.UTF-8"}}, 1},                           // none of the seven: Spanish
        {{}, {{"LANG", "C.UTF-8"}}, 1},
        {{}, {{"LANG", "de"}}, 7},
        {{}, {{"LANG", "DE_de"}}, 7},
        {{}, {{"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, 5},      // LC_MESSAGES before LANG
        {{}, {{"LC_ALL", "it_IT"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, 4},
        {{}, {{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR"}}, 5},         // an empty setting is not set
        {{}, {{"LC_ALL", "C"}, {"LANG", "de_DE"}}, 1},               // the first set one decides
        {{'3'}, {{"LANG", "de_DE"}}, 3},                              // a digit held wins
        {{'1'}, {{"LANG", "de_DE"}}, 1},
        {{'0'}, {{"LANG", "de_DE"}}, 0},
        {{}, {{"KLB_KEYS", ""}, {"LANG", "de_DE"}}, 1},              // the key list wins when set
        {{}, {{"KLB_KEYS", "9"}, {"LANG", "en_US"}}, 1},
    };
    for (const auto& c : aCasos) {
        g_aSostenidas = c.aTeclas;
        g_aEntorno = c.aEntorno;
        std::string sCaso;
        for (const auto& [n, v] : c.aEntorno)
            sCaso += n + "=" + v + " ";
        EXPECT_EQ(textos::CodigoIdiomaArranque(&EstadoFalso, &EntornoFalso), c.nEsperado) << sCaso;
    }
    g_aEntorno.clear();
    g_aSostenidas.clear();
}

TEST(EleccionIdioma, CodigoDeUnLocale)
{
    const struct {
        const char* psz;
        int32_t nEsperado;
    } aCasos[] = {{nullptr, -1}, {"", -1},          {"C", -1},          {"POSIX", -1},     {"pt_PT", -1},
                  {"en", 3},     {"es", 1},         {"es_ES.UTF-8", 1}, {"es_AR", 2},      {"es_ar.utf8", 2},
                  {"ca_AD", 6},  {"de_AT.UTF-8", 7}, {"deu", -1},       {"e", -1},         {"fr.UTF-8", 5}};
    for (const auto& c : aCasos)
        EXPECT_EQ(textos::CodigoIdiomaLocale(c.psz), c.nEsperado) << (c.psz ? c.psz : "null");
}

}  // namespace
