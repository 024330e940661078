// Every text of both tables under every language takes no printf argument that its Spanish text does not take.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "idiomas_prueba.h"
#include "texts/catalogo.h"
#include "texts/tablas.h"

namespace {

// The argument a printf conversion consumes, as a class: "s", "d" (signed), "u"
// (unsigned, octal, hex), "f" (floating), "c", "p", each with its length modifier.
// "%%" consumes none and is left out.
struct SConversiones {
    std::vector<std::string> aClases;
    std::vector<int> aPlazas;  // each conversion's argument place ("%3$d": 3), 0 when it takes the next
    std::string sError;  // a conversion that no caller can pass safely, or a malformed one
};

SConversiones Conversiones(const char* p)
{
    SConversiones r;
    for (const char* q = p; *q; ++q) {
        if (*q != '%')
            continue;
        const char* pInicio = q++;
        if (*q == '%')
            continue;
        int nPlaza = 0;
        if (*q >= '1' && *q <= '9') {
            const char* d = q;
            int n = 0;
            while (*d >= '0' && *d <= '9' && n < 100)
                n = n * 10 + (*d++ - '0');
            if (*d == '$') {
                nPlaza = n;
                q = d + 1;
            }
        }
        while (*q && std::strchr("-+ #0", *q))
            ++q;
        while (*q >= '0' && *q <= '9')
            ++q;
        if (*q == '.') {
            ++q;
            while (*q >= '0' && *q <= '9')
                ++q;
        }
        std::string sLongitud;
        while (*q && std::strchr("hlLqjzt", *q))
            sLongitud += *q++;
        char c = *q;
        if (c == 'i')
            c = 'd';
        else if (c == 'o' || c == 'x' || c == 'X')
            c = 'u';
        else if (c && std::strchr("FeEgGaA", c))
            c = 'f';
        if (!c || !std::strchr("sducfp", c)) {
            // '*' takes a hidden argument, 'n' writes through one; anything else is a stray '%'.
            r.sError = std::string("bad conversion at \"") + std::string(pInicio, std::min<size_t>(std::strlen(pInicio), 8)) + "\"";
            return r;
        }
        r.aClases.push_back(sLongitud + c);
        r.aPlazas.push_back(nPlaza);
        if (!*q)
            break;
    }
    // Places for every conversion or for none: printf reads a mixture unpredictably.
    if (r.sError.empty() && !r.aPlazas.empty() &&
        std::count(r.aPlazas.begin(), r.aPlazas.end(), 0) % static_cast<long>(r.aPlazas.size()) != 0)
        r.sError = "conversions with and without argument places";
    return r;
}

// Whether every conversion of a text that names its places finds at its place an argument of
// its class among those a caller passes.
bool EnSusPlazas(const SConversiones& r, const std::vector<std::string>& aPasados)
{
    for (size_t i = 0; i < r.aClases.size(); ++i) {
        const int nPlaza = r.aPlazas[i];
        if (nPlaza < 1 || nPlaza > static_cast<int>(aPasados.size()) || aPasados[nPlaza - 1] != r.aClases[i])
            return false;
    }
    return true;
}

// The strings of a text, up to the empty string that ends its list.
std::vector<const char*> Cadenas(const char* p)
{
    std::vector<const char*> a;
    while (*p) {
        a.push_back(p);
        p += std::strlen(p) + 1;
    }
    if (a.empty())
        a.push_back(p);
    return a;
}

using idiomas_prueba::Aplicar;

TEST(Formatos, LaTablaDeConversionesReconoceLoQueImporta)
{
    struct SCaso {
        const char* psz;
        std::vector<std::string> aClases;
        bool bError;
    };
    const std::vector<SCaso> aCasos = {
        {"Jornada %u", {"u"}, false},
        {"%s y %s acaban en tablas", {"s", "s"}, false},
        {"100%% seguro, %d puntos", {"d"}, false},
        {"%-3d|%05.2f|%lu|%X", {"d", "f", "lu", "u"}, false},
        {"% Ab.", {"f"}, false},  // a blank flag and %A: harmless only if never used as a format
        {"%*d", {}, true},
        {"%n", {}, true},
        {"al 50%", {}, true},
        {"", {}, false},
        {"%2$s gana %5$d-%4$d", {"s", "d", "d"}, false},
        {"%1$s y %s", {}, true},  // places for some conversions only
    };
    for (const auto& c : aCasos) {
        const auto r = Conversiones(c.psz);
        EXPECT_EQ(!r.sError.empty(), c.bError) << c.psz;
        if (!c.bError) {
            EXPECT_EQ(r.aClases, c.aClases) << c.psz;
        }
    }
}

// A caller formats a text with the arguments of its Spanish text, and then with those its key's
// catalogue entry names as further ones (pszMasArgumentos). Under every other language the text
// may use the Spanish text's arguments or a leading run of them (the empty text uses none), or
// name the places of any it takes, further ones included ("%6$d"); never another type, another
// order or one more: that would read an argument the caller never passed. The Spanish text takes
// its arguments in order; key displays take none.
TEST(Formatos, NingunTextoPideArgumentosQueElEspanolNoTiene)
{
    using Clases = std::vector<std::string>;
    std::vector<std::vector<std::vector<Clases>>> aEspanol(textos::g_nCatalogo);
    auto Lista = [](const Clases& a) {
        std::string s;
        for (const auto& c : a)
            s += " " + c;
        return s.empty() ? std::string(" nothing") : s;
    };
    Aplicar(1);
    size_t nFormatos = 0, nConMas = 0;
    for (size_t i = 0; i < textos::g_nCatalogo; ++i) {
        const auto& e = textos::g_aCatalogo[i];
        ASSERT_NE(e.pszMasArgumentos, nullptr) << e.pszClave;
        nConMas += *e.pszMasArgumentos != '\0';
        for (size_t k = 0; k < e.nElementos; ++k) {
            aEspanol[i].emplace_back();
            for (const char* s : Cadenas(e.ppTextos[k])) {
                const auto r = Conversiones(s);
                EXPECT_EQ(r.sError, "") << e.pszContexto << " " << e.pszClave << "#" << k << " Spanish: " << s;
                EXPECT_EQ(std::count(r.aPlazas.begin(), r.aPlazas.end(), 0), static_cast<long>(r.aPlazas.size()))
                    << e.pszContexto << " " << e.pszClave << "#" << k << " Spanish names places: " << s;
                aEspanol[i][k].push_back(r.aClases);
                nFormatos += !r.aClases.empty();
            }
        }
    }
    EXPECT_GT(nFormatos, 100u) << "the tables hold the format texts of the news, the screens and the contracts";
    EXPECT_GT(nConMas, 0u) << "the results' reports pass the winner's goals after their own arguments";

    for (int32_t nCodigo = 0; nCodigo <= 7; ++nCodigo) {
        if (nCodigo == 1)
            continue;
        Aplicar(nCodigo);
        for (size_t i = 0; i < textos::g_nCatalogo; ++i) {
            const auto& e = textos::g_aCatalogo[i];
            for (size_t k = 0; k < e.nElementos; ++k) {
                const auto aCadenas = Cadenas(e.ppTextos[k]);
                for (size_t n = 0; n < aCadenas.size(); ++n) {
                    const auto r = Conversiones(aCadenas[n]);
                    // String n is read with the arguments of the Spanish string n, or of the
                    // first string where Spanish has fewer strings, then the further ones.
                    const auto& aRef = aEspanol[i][k];
                    const Clases& aEsp = aRef[n < aRef.size() ? n : 0];
                    Clases aPasados = aEsp;
                    for (const char* m = e.pszMasArgumentos; *m; ++m)
                        aPasados.push_back(std::string(1, *m));
                    const bool bPlazas = EnSusPlazas(r, aPasados);
                    const bool bEnOrden = r.aClases.size() <= aEsp.size() &&
                                          std::equal(r.aClases.begin(), r.aClases.end(), aEsp.begin());
                    const bool bConPlazas = !r.aPlazas.empty() && r.aPlazas[0] != 0;
                    EXPECT_TRUE(r.sError.empty() && (bConPlazas ? bPlazas : bEnOrden) &&
                                (nCodigo != 0 || r.aClases.empty()))
                        << e.pszContexto << " " << e.pszClave << "#" << k << " code " << nCodigo << ": \""
                        << aCadenas[n] << "\" takes" << Lista(r.aClases) << (bConPlazas ? " at its places" : "")
                        << " where the callers pass" << Lista(aPasados) << " " << r.sError;
                }
            }
        }
    }
    idiomas_prueba::Restaurar();
}

}  // namespace
