// Coverage of the languages 3 to 7: for every registered context and language,
// the counts of own, Spanish and empty texts equal the translation tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cobertura.h"
#include "idiomas_prueba.h"
#include "texts/catalogo.h"
#include "texts/tablas.h"

namespace cobertura {
// Hands out the one shared list of rows by reference, so callers can add to it as well as read it.
std::vector<SFila>& Filas()
{
    // Being static inside the function, the vector is created on the first call. It can therefore
    // be used while the global objects of other files are being set up, whatever order they run
    // in; a global vector might not exist yet at that point.
    static std::vector<SFila> filas;
    return filas;
}
}  // namespace cobertura

namespace {

using idiomas_prueba::Aplicar;
using idiomas_prueba::Lista;

// The result is indexed by catalogue position and then by element, the same way for every
// language, so two results can be compared cell by cell. The language stays switched on return,
// and the caller must call Restaurar.
std::vector<std::vector<std::string>> Textos(int32_t nIdioma)
{
    Aplicar(nIdioma);
    std::vector<std::vector<std::string>> a(textos::g_nCatalogo);
    for (size_t i = 0; i < textos::g_nCatalogo; ++i)
        for (size_t k = 0; k < textos::g_aCatalogo[i].nElementos; ++k)
            a[i].push_back(Lista(textos::g_aCatalogo[i].ppTextos[k]));
    return a;
}

TEST(CoberturaIdiomas, CadaContextoRegistradoTieneLasCuentasDeSuTabla)
{
    // Code 1 supplies the Spanish texts against which the others are compared.
    const auto aEspanol = Textos(1);
    // Eight slots let the language code serve directly as the index; slots 0 to 2 stay empty.
    std::vector<std::vector<std::vector<std::string>>> aIdiomas(8);
    for (int32_t n = 3; n <= 7; ++n)
        aIdiomas[n] = Textos(n);
    // Done before the first check, because a failing ASSERT leaves the function at once and would
    // skip a later restore. The texts gathered above are copies and remain usable.
    idiomas_prueba::Restaurar();

    for (const auto& f : cobertura::Filas()) {
        // The code is used as an index further down: below 3 it would reach an empty slot and
        // above 7 it would run past the vector. A bad row ends the whole test.
        ASSERT_GE(f.nIdioma, 3);
        ASSERT_LE(f.nIdioma, 7);
        int nPropios = 0, nEspanol = 0, nVacios = 0, nClaves = 0;
        for (size_t i = 0; i < textos::g_nCatalogo; ++i) {
            const auto& e = textos::g_aCatalogo[i];
            if (e.eTabla != f.eTabla || std::strcmp(e.pszContexto, f.pszContexto) != 0)
                continue;
            ++nClaves;
            for (size_t k = 0; k < e.nElementos; ++k) {
                const std::string& s = aIdiomas[f.nIdioma][i][k];
                // Emptiness is tested first, so a text that is empty in Spanish too counts as
                // empty and not as Spanish. A text that happens to be spelled as in Spanish, such
                // as a proper name, counts as Spanish.
                if (s.empty())
                    ++nVacios;
                else if (s == aEspanol[i][k])
                    ++nEspanol;
                else
                    ++nPropios;
            }
        }
        // Catches a misspelled context or a wrong table. Without it, a row of three zeros for a
        // name that matches nothing would pass.
        EXPECT_GT(nClaves, 0) << f.pszContexto << " is not a context of the tables";
        EXPECT_EQ(nPropios, f.nPropios) << f.pszContexto << " code " << f.nIdioma << ": own texts";
        EXPECT_EQ(nEspanol, f.nEspanol) << f.pszContexto << " code " << f.nIdioma << ": Spanish texts";
        EXPECT_EQ(nVacios, f.nVacios) << f.pszContexto << " code " << f.nIdioma << ": empty texts";
    }
}

// German, Italian, French and Catalan quote with their own marks („Nein“, «Sì»): a quotation in
// straight double quotes read as an English text's.
TEST(CoberturaIdiomas, CadaIdiomaCitaConSusComillas)
{
    // English, code 3, is left out because it may use the straight double quote.
    for (int32_t idioma : {4, 5, 6, 7}) {
        const auto aTextos = Textos(idioma);
        for (size_t i = 0; i < textos::g_nCatalogo; ++i)
            for (const std::string& s : aTextos[i])
                EXPECT_EQ(s.find('"'), std::string::npos) << "language " << idioma << " "
                                                           << textos::g_aCatalogo[i].pszContexto << "::"
                                                           << textos::g_aCatalogo[i].pszClave << ": " << s;
    }
    // Always reached after the loops, since EXPECT records a failure and carries on.
    idiomas_prueba::Restaurar();
}

}  // namespace

namespace {

// The reverse of the count test, which starts from the rows and so can't notice a context that has
// none. It walks the catalogue key by key, so a missing row is reported once for every key of that
// context.
TEST(CoberturaIdiomas, TodoContextoTieneSusCuentasEnCadaIdioma)
{
    // Every context of both tables, under every code 3 to 7, has its row.
    for (size_t i = 0; i < textos::g_nCatalogo; ++i) {
        const auto& e = textos::g_aCatalogo[i];
        for (int nIdioma = 3; nIdioma <= 7; ++nIdioma) {
            bool bHay = false;
            // Table, code and context must all match. Two equal rows would pass here, since one
            // match is enough.
            for (const auto& f : cobertura::Filas())
                bHay = bHay || (f.eTabla == e.eTabla && f.nIdioma == nIdioma &&
                                std::strcmp(f.pszContexto, e.pszContexto) == 0);
            EXPECT_TRUE(bHay) << "context " << e.pszContexto << " code " << nIdioma << " has no coverage row";
        }
    }
}

}  // namespace
