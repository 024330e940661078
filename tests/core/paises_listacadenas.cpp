// Text-list files: reading good, bracketed and damaged files; the writer of the sample world's lists.
#include <gtest/gtest.h>

#include <cstring>

#include "core/listacadenas.h"
#include "paises_carpeta.h"
#include "tools/worldtext/escritorlistas.h"

namespace {

// Checks the text-list format from both ends: lists are written with EscribirListaTextos or built
// byte by byte with CrearFichero, then loaded into a CListaCadenas and read back by index. The
// tests work in the folder of the fixture CarpetaPaises, where a file must be made before the load
// that names it. Two rules recur: a load that fails leaves the list empty, and an index outside
// the list gives an empty text.
class ListaCadenas : public CarpetaPaises {};

TEST_F(ListaCadenas, ReadsWhatTheWriterWroteInOrder)
{
    // The empty text in the middle must keep its place: were it skipped, "Pedro" would come back
    // at index 2 instead of 3.
    const std::vector<std::string> textos = {"Juan", "", "José María", "Pedro"};
    ASSERT_TRUE(EscribirListaTextos("dbdat\\textos\\nombres.7", textos));

    CListaCadenas lista;
    // The path differs from the written one only in upper and lower case, so the lookup must
    // ignore case.
    ASSERT_EQ(lista.Cargar("DBDAT\\Textos\\NOMBRES.7"), CListaCadenas::kCargada);
    ASSERT_EQ(lista.GetNum(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(lista.GetCadena(i), textos[static_cast<std::size_t>(i)].c_str()) << i;
    EXPECT_STREQ(lista.GetCadena(-1), "");
    EXPECT_STREQ(lista.GetCadena(4), "");
}

TEST_F(ListaCadenas, EntryInBracketsIsDroppedAndItsSpaceReused)
{
    ASSERT_TRUE(EscribirListaTextos("dbdat\\textos\\l", {"Ana", "(sin uso)", "Eva"}));
    CListaCadenas lista;
    ASSERT_EQ(lista.Cargar("dbdat\\textos\\l"), CListaCadenas::kCargada);
    // Later indices move down past the dropped entry: "Eva" is written third and read at index 1.
    ASSERT_EQ(lista.GetNum(), 2);
    EXPECT_STREQ(lista.GetCadena(0), "Ana");
    EXPECT_STREQ(lista.GetCadena(1), "Eva");
    // One behind the other in the block: the dropped entry left no gap.
    EXPECT_EQ(lista.GetCadena(1), lista.GetCadena(0) + 4);
}

TEST_F(ListaCadenas, ReloadReplacesAndLiberarEmpties)
{
    ASSERT_TRUE(EscribirListaTextos("dbdat\\textos\\a", {"uno", "dos", "tres"}));
    ASSERT_TRUE(EscribirListaTextos("dbdat\\textos\\b", {"cuatro"}));
    CListaCadenas lista;
    ASSERT_EQ(lista.Cargar("dbdat\\textos\\a"), CListaCadenas::kCargada);
    ASSERT_EQ(lista.Cargar("dbdat\\textos\\b"), CListaCadenas::kCargada);
    ASSERT_EQ(lista.GetNum(), 1);
    EXPECT_STREQ(lista.GetCadena(0), "cuatro");
    // A failed load after a good one leaves nothing of the old contents.
    EXPECT_EQ(lista.Cargar("dbdat\\textos\\ninguno"), CListaCadenas::kNoAbre);
    EXPECT_EQ(lista.GetNum(), 0);
    ASSERT_EQ(lista.Cargar("dbdat\\textos\\a"), CListaCadenas::kCargada);
    lista.Liberar();
    EXPECT_EQ(lista.GetNum(), 0);
    EXPECT_STREQ(lista.GetCadena(0), "");
}

struct CasoDanado {
    const char* nombre;
    std::string bytes;
    int resultado;
};

TEST_F(ListaCadenas, DamagedFilesGiveAnEmptyList)
{
    // Magic, bytes of text and number of entries: 8 is "Ana" and "Eva" at 4 bytes each with their
    // terminators.
    const std::string cabecera = "NXLT" + U32(8) + U32(2);
    const CasoDanado casos[] = {
        {"empty file", "", CListaCadenas::kMalFormada},
        {"short header", "NXLT" + U32(8), CListaCadenas::kMalFormada},
        {"wrong magic", "NXLS" + U32(8) + U32(2) + Entrada("Ana") + Entrada("Eva"), CListaCadenas::kMalFormada},
        {"count beyond the entries", "NXLT" + U32(8) + U32(3) + Entrada("Ana") + Entrada("Eva"),
         CListaCadenas::kMalFormada},
        {"entry cut short", cabecera + Entrada("Ana") + U16(4) + "Ev", CListaCadenas::kMalFormada},
        {"size smaller than the texts", "NXLT" + U32(5) + U32(2) + Entrada("Ana") + Entrada("Eva"),
         CListaCadenas::kMalFormada},
        {"size beyond the file", "NXLT" + U32(0x7FFFFFF0) + U32(2) + Entrada("Ana") + Entrada("Eva"),
         CListaCadenas::kMalFormada},
        {"count beyond the file", "NXLT" + U32(8) + U32(0xFFFFFFFF) + Entrada("Ana") + Entrada("Eva"),
         CListaCadenas::kMalFormada},
        {"entry of length 0", cabecera + U16(0) + Entrada("Eva"), CListaCadenas::kMalFormada},
        {"entry without terminator", cabecera + U16(4) + "Anaa" + Entrada("Eva"), CListaCadenas::kMalFormada},
        {"no entries", "NXLT" + U32(0) + U32(0), CListaCadenas::kCargada},
    };
    for (const CasoDanado& c : casos) {
        CrearFichero("dbdat/textos/danado", c.bytes);
        CListaCadenas lista;
        // A good list is loaded first so that a failing load which kept the old contents would
        // still show "previo" below.
        ASSERT_TRUE(EscribirListaTextos("dbdat\\textos\\previo", {"previo"}));
        ASSERT_EQ(lista.Cargar("dbdat\\textos\\previo"), CListaCadenas::kCargada);
        EXPECT_EQ(lista.Cargar("dbdat\\textos\\danado"), c.resultado) << c.nombre;
        EXPECT_EQ(lista.GetNum(), 0) << c.nombre;
        EXPECT_STREQ(lista.GetCadena(0), "") << c.nombre;
    }
}

TEST_F(ListaCadenas, CutAndScrambledFilesNeverReadOutOfBounds)
{
    // Every cut of a good file, and good files with random bytes changed:
    // either a list whose texts all lie in the file, or an empty list.
    const std::string bueno = "NXLT" + U32(19) + U32(4) + Entrada("Ana") + Entrada("(x)") + Entrada("Eva") +
                              Entrada("Luisa");
    uint32_t semilla = 12345;
    auto azar = [&semilla](uint32_t n) {
        // Unsigned arithmetic wraps, and the fixed seed gives the same damage on every run. The
        // low 8 bits are dropped because they repeat with short periods.
        semilla = semilla * 1103515245u + 12345u;
        return (semilla >> 8) % n;
    };
    // Below the file's size, i is the length kept, from 0 up to one byte short; the 60 rounds
    // after that each overwrite bytes of the full file at three drawn positions.
    for (std::size_t i = 0; i < bueno.size() + 60; ++i) {
        std::string bytes = bueno;
        if (i < bueno.size())
            bytes.resize(i);
        else
            for (int k = 0; k < 3; ++k)
                bytes[azar(static_cast<uint32_t>(bytes.size()))] = static_cast<char>(azar(256));
        CrearFichero("dbdat/textos/mezcla", bytes);
        CListaCadenas lista;
        const int r = lista.Cargar("dbdat\\textos\\mezcla");
        if (r != CListaCadenas::kCargada) {
            EXPECT_EQ(lista.GetNum(), 0) << i;
            continue;
        }
        std::size_t total = 0;
        // Damage may still leave a loadable list, so only a bound is checked: the texts with their
        // terminators cannot take more bytes than the file has.
        for (int k = 0; k < lista.GetNum(); ++k)
            total += std::strlen(lista.GetCadena(k)) + 1;
        EXPECT_LE(total, bytes.size()) << i;
    }
    CListaCadenas lista;
    CrearFichero("dbdat/textos/mezcla", bueno);
    ASSERT_EQ(lista.Cargar("dbdat\\textos\\mezcla"), CListaCadenas::kCargada);
    EXPECT_EQ(lista.GetNum(), 3);
    EXPECT_STREQ(lista.GetCadena(2), "Luisa");
}

TEST_F(ListaCadenas, WriterRefusesTextsItCannotEncode)
{
    // The explicit length 3 keeps the zero byte inside; built from the literal alone, the text
    // would end at "a".
    EXPECT_FALSE(EscribirListaTextos("dbdat\\textos\\x", {std::string("a\0b", 3)}));
    // An entry's length is a 16-bit field holding at most 65,535, so 70,000 cannot be stored.
    EXPECT_FALSE(EscribirListaTextos("dbdat\\textos\\x", {std::string(70000, 'a')}));
    EXPECT_FALSE(EscribirListaTextos("carpeta_que_no_existe\\x", {"a"}));
    CListaCadenas lista;
    // A refused list must leave no file behind, not even a partial one.
    EXPECT_EQ(lista.Cargar("dbdat\\textos\\x"), CListaCadenas::kNoAbre);
}

}  // namespace
