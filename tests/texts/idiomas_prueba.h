// What the text tests share: switching both tables to a language code, putting back the start-up
// choice, and a text's whole list.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "texts/tablas.h"

namespace idiomas_prueba {

// Switches the main and the editor table to a language code.
inline void Aplicar(int32_t nIdioma)
{
    textos::principal::AplicarIdioma(nIdioma);
    textos::edicion::AplicarIdioma(nIdioma);
}

// Puts back the codes the start-up chose for each table.
inline void Restaurar()
{
    textos::principal::AplicarIdioma(textos::principal::g_nIdioma);
    textos::edicion::AplicarIdioma(textos::edicion::g_nIdioma);
}

// The whole list of a text, its strings joined by '\0' (walks to the empty string).
inline std::string Lista(const char* p)
{
    std::string s;
    while (*p) {
        const size_t n = std::strlen(p);
        s.append(p, n + 1);
        p += n + 1;
    }
    return s;
}

// A text and what it reads under Spanish (code 1) and Argentine (code 2).
struct SEspanolArgentino {
    const char* const* pp;
    const char* pszEspanol;
    const char* pszArgentino;
};

// Checks every case under both codes.
inline void ComprobarEspanolArgentino(const std::vector<SEspanolArgentino>& aCasos)
{
    for (int32_t nCodigo : {1, 2}) {
        Aplicar(nCodigo);
        for (const auto& c : aCasos)
            EXPECT_STREQ(*c.pp, nCodigo == 1 ? c.pszEspanol : c.pszArgentino) << "code " << nCodigo;
    }
}

// Switches the tables to other codes for one test and puts back the start-up choice afterwards,
// so that the tests stay independent.
class ConIdioma : public ::testing::Test {
protected:
    void TearDown() override { Restaurar(); }
    static void Aplicar(int32_t nIdioma) { idiomas_prueba::Aplicar(nIdioma); }
};

}  // namespace idiomas_prueba
