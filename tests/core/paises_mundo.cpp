// The sample world's text lists: every country named, every country with names of its own, all readable back.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/listacadenas.h"
#include "paises_carpeta.h"
#include "tools/worldtext/textosmundo.h"

namespace {

// Checks the sample world's country names and name lists first in memory and then through files.
// The generators must suit the list format: an entry opening with a bracket would be dropped on
// loading and shift the countries after it, since a position in the country list is the country
// number. EscribirTextosMundo then writes the files, and the tests load them with CListaCadenas
// and compare them with what the same generators return when called again, which works only
// because they repeat their results.
TEST(TextosMundo, EveryCountryHasADistinctNameAndNamesOfItsOwn)
{
    std::set<std::string> paises;
    for (unsigned pais = 0; pais < kNumPaisesMundo; ++pais) {
        const char* nombre = NombrePaisMundo(pais);
        ASSERT_NE(nombre, nullptr) << pais;
        EXPECT_NE(nombre[0], '\0') << pais;
        EXPECT_NE(nombre[0], '(') << pais;
        EXPECT_TRUE(paises.insert(nombre).second) << "repeated: " << nombre;

        std::vector<std::string> nombres, apellidos, otra1, otra2;
        NombresPaisMundo(pais, nombres, apellidos);
        EXPECT_GE(nombres.size(), 20u) << pais;
        EXPECT_GE(apellidos.size(), 60u) << pais;
        for (const std::vector<std::string>* lista : {&nombres, &apellidos}) {
            const std::set<std::string> distintos(lista->begin(), lista->end());
            // A set keeps one copy of each text, so equal sizes mean no repeats.
            EXPECT_EQ(distintos.size(), lista->size()) << pais;
            for (const std::string& s : *lista) {
                EXPECT_FALSE(s.empty()) << pais;
                EXPECT_NE(s[0], '(') << pais;
                EXPECT_LT(s.size(), 30u) << s;
            }
        }
        // The same country always gives the same lists.
        NombresPaisMundo(pais, otra1, otra2);
        EXPECT_EQ(otra1, nombres);
        EXPECT_EQ(otra2, apellidos);
    }
    // Valid numbers run from 0 to kNumPaisesMundo - 1; the first one past them gives null, not an
    // empty text.
    EXPECT_EQ(NombrePaisMundo(kNumPaisesMundo), nullptr);
}

class TextosMundoEscritos : public CarpetaPaises {};

TEST_F(TextosMundoEscritos, FilesReadBackAsTheyWereMade)
{
    ASSERT_TRUE(EscribirTextosMundo());
    CListaCadenas lista;
    ASSERT_EQ(lista.Cargar("dbdat\\textos\\paises.22"), CListaCadenas::kCargada);
    ASSERT_EQ(lista.GetNum(), static_cast<int>(kNumPaisesMundo));
    for (unsigned pais = 0; pais < kNumPaisesMundo; ++pais)
        EXPECT_STREQ(lista.GetCadena(static_cast<int>(pais)), NombrePaisMundo(pais));

    for (unsigned pais : {0u, 3u, 22u, 30u, 47u, 114u}) {
        std::vector<std::string> nombres, apellidos;
        NombresPaisMundo(pais, nombres, apellidos);
        const std::string sufijo = "." + std::to_string(pais);
        // The list object is reused, as each load replaces the former contents. Country 3, for
        // example, reads nombres.3 and then apellido.3.
        ASSERT_EQ(lista.Cargar(("dbdat\\textos\\nombres" + sufijo).c_str()), CListaCadenas::kCargada);
        ASSERT_EQ(lista.GetNum(), static_cast<int>(nombres.size()));
        EXPECT_EQ(std::string(lista.GetCadena(lista.GetNum() - 1)), nombres.back());
        ASSERT_EQ(lista.Cargar(("dbdat\\textos\\apellido" + sufijo).c_str()), CListaCadenas::kCargada);
        ASSERT_EQ(lista.GetNum(), static_cast<int>(apellidos.size()));
        EXPECT_EQ(std::string(lista.GetCadena(0)), apellidos.front());
    }
}

TEST_F(TextosMundoEscritos, AnUnwritableFolderIsReported)
{
    // A file where the folder should be: nothing can be written below it.
    std::filesystem::remove_all(Real("dbdat"));
    // The folder must be gone first, since a file cannot take the name of an existing folder.
    CrearFichero("dbdat", "not a folder");
    EXPECT_FALSE(EscribirTextosMundo());
}

}  // namespace
