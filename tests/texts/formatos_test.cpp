// Every text of both tables under every language takes no printf argument that its Spanish text does not take.
#include <gtest/gtest.h>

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
        if (!*q)
            break;
    }
    return r;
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
    };
    for (const auto& c : aCasos) {
        const auto r = Conversiones(c.psz);
        EXPECT_EQ(!r.sError.empty(), c.bError) << c.psz;
        if (!c.bError) {
            EXPECT_EQ(r.aClases, c.aClases) << c.psz;
        }
    }
}

// A caller formats a text with the arguments of its Spanish text. Under every other
// language the text may use those arguments or a leading run of them (the empty text
// uses none), never another type, another order or one more: that would read an
// argument the caller never passed. Key displays take none.
TEST(Formatos, NingunTextoPideArgumentosQueElEspanolNoTiene)
{
    std::vector<std::vector<std::vector<std::string>>> aEspanol(textos::g_nCatalogo);
    Aplicar(1);
    size_t nFormatos = 0;
    for (size_t i = 0; i < textos::g_nCatalogo; ++i) {
        const auto& e = textos::g_aCatalogo[i];
        for (size_t k = 0; k < e.nElementos; ++k) {
            aEspanol[i].emplace_back();
            for (const char* s : Cadenas(e.ppTextos[k])) {
                const auto r = Conversiones(s);
                EXPECT_EQ(r.sError, "") << e.pszContexto << " " << e.pszClave << "#" << k << " Spanish: " << s;
                aEspanol[i][k].push_back(r.aClases.empty() ? "" : " ");
                for (const auto& c : r.aClases)
                    aEspanol[i][k].back() += c + " ";
                nFormatos += !r.aClases.empty();
            }
        }
    }
    EXPECT_GT(nFormatos, 100u) << "the tables hold the format texts of the news, the screens and the contracts";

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
                    std::string sClases = r.aClases.empty() ? "" : " ";
                    for (const auto& c : r.aClases)
                        sClases += c + " ";
                    // String n is read with the arguments of the Spanish string n, or of the
                    // first string where Spanish has fewer strings.
                    const auto& aRef = aEspanol[i][k];
                    const std::string& sEsp = aRef[n < aRef.size() ? n : 0];
                    EXPECT_TRUE(r.sError.empty() && sEsp.compare(0, sClases.size(), sClases) == 0 &&
                                (nCodigo != 0 || sClases.empty()))
                        << e.pszContexto << " " << e.pszClave << "#" << k << " code " << nCodigo << ": \""
                        << aCadenas[n] << "\" takes" << (sClases.empty() ? " nothing" : sClases) << "where Spanish takes"
                        << (sEsp.empty() ? " nothing" : sEsp) << r.sError;
                }
            }
        }
    }
    idiomas_prueba::Restaurar();
}

}  // namespace
