// The country table: names from the sample world's lists, membership tables, team lists and per-country name tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/contexto.h"
#include "core/paises.h"
#include "paises_carpeta.h"
#include "platform/win/crt.h"
#include "tools/worldtext/escritorlistas.h"
#include "texts/tablas.h"
#include "texts/tx_paises.h"
#include "tools/worldtext/textosmundo.h"

namespace {

// Expected members by country number, written out here apart from the table under test. Each of
// these numbers is also in kEuropeos, so a country added here belongs there too.
const int kComunitarios[] = {2, 5, 12, 18, 19, 22, 23, 24, 26, 27, 30, 31, 32, 36, 38, 44, 45, 47, 53};
// The last entries, 112 and 114, lie far beyond the first forty names, which lets a shortened name
// file show that a listed number alone does not make a member.
const int kEuropeos[] = {1,  2,  5,  6,  7,  9,  11, 12, 15, 17, 18, 19, 20, 21, 22, 23, 24, 26, 27, 29, 30, 31, 32,
                         33, 34, 36, 37, 38, 39, 40, 44, 45, 47, 48, 49, 50, 51, 53, 54, 55, 56, 58, 75, 112, 114};

// A linear search over the half-open range [b, e): std::find gives back e when v is missing. The
// tables therefore need not be sorted.
bool Contiene(const int* b, const int* e, int v)
{
    return std::find(b, e, v) != e;
}

class ListaPaises : public CarpetaPaises {
protected:
    // The base class comes first, since it makes the game folder and dbdat/textos. A failed ASSERT
    // here keeps the test body from running without the world's files.
    void SetUp() override
    {
        CarpetaPaises::SetUp();
        ASSERT_TRUE(EscribirTextosMundo());
        // A fixed seed makes the draws from this generator the same on every run.
        klb_srand(99);
    }
};

TEST_F(ListaPaises, LoadsEveryCountryOfTheSampleWorld)
{
    CListaPaises paises;
    paises.Cargar();
    ASSERT_EQ(paises.GetNumPaises(), static_cast<int>(kNumPaisesMundo));
    const struct {
        int pais;
        const char* nombre;
    } casos[] = {{2, "Alemania"}, {3, "Argentina"}, {12, "Bélgica"}, {19, "Escocia"}, {22, "España"},
                 {24, "Francia"},  {27, "Holanda"},  {30, "Inglaterra"}, {36, "Italia"}, {47, "Portugal"}};
    for (const auto& c : casos)
        EXPECT_STREQ(paises.GetNombre(c.pais), c.nombre) << c.pais;
    // A negative number gets an empty text and does not share the fallback to the first name that
    // a number past the end gets.
    EXPECT_STREQ(paises.GetNombre(-1), "");
    EXPECT_STREQ(paises.GetNombre(500), paises.GetNombre(0));  // beyond the list: the first name
}

// Plays the game in a language for the length of a test: the tables' texts and the code the game
// reads, both put back at the end.
class IdiomaPaises {
public:
    // The old code is taken in the initialiser list, before the body overwrites the global; read
    // any later, it would be the new language.
    explicit IdiomaPaises(int32_t idioma) : m_nAntes(textos::principal::g_nIdioma)
    {
        textos::principal::g_nIdioma = idioma;
        textos::principal::AplicarIdioma(idioma);
    }
    // As a destructor this also runs when an ASSERT leaves the test early, so no later test
    // inherits the language.
    ~IdiomaPaises()
    {
        textos::principal::g_nIdioma = m_nAntes;
        textos::principal::AplicarIdioma(m_nAntes);
    }

private:
    int32_t m_nAntes;
};

TEST_F(ListaPaises, OtherLanguagesTakeTheCountryNamesFromTheNamesTable)
{
    CListaPaises paises;
    paises.Cargar();
    // Fatal on purpose: this count bounds the indexing into the four lists below.
    ASSERT_EQ(paises.GetNumPaises(), static_cast<int>(kNumPaisesMundo));
    // The world's Spanish names, as the game shows them in Spanish.
    std::vector<std::string> espanol;
    {
        // Lives only to the end of this block. The names are kept as std::string copies, to be
        // compared later under other languages.
        IdiomaPaises es(textos::kIdiomaEspanol);
        for (int pais = 0; pais < paises.GetNumPaises(); ++pais)
            espanol.push_back(paises.GetNombre(pais));
        // The names' table says in Spanish what the world says, country by country (the table's
        // lists hold 32 names each).
        const char* const* listas[] = {tx_paises::TX_PAISES_0, tx_paises::TX_PAISES_1, tx_paises::TX_PAISES_2,
                                       tx_paises::TX_PAISES_3};
        // Country 47, for example, is list 47 / 32 = 1, entry 47 % 32 = 15. Four lists of 32 serve
        // numbers up to 127.
        for (int pais = 0; pais < paises.GetNumPaises(); ++pais)
            EXPECT_EQ(listas[pais / 32][pais % 32], espanol[static_cast<size_t>(pais)]) << pais;
        // The first three lists take countries 0 to 95, so the last must hold exactly the rest;
        // this catches a name added to the world but not to the table, or the reverse.
        EXPECT_EQ(std::size(tx_paises::TX_PAISES_3), kNumPaisesMundo - 96);
    }
    const struct {
        int32_t idioma;
        int pais;
        const char* nombre;  // null: the world's Spanish name
    } casos[] = {
        {textos::kIdiomaIngles, 30, "England"},      {textos::kIdiomaIngles, 22, "Spain"},
        {textos::kIdiomaIngles, 2, "Germany"},       {textos::kIdiomaIngles, 27, "Holland"},
        {textos::kIdiomaIngles, 32, "Northern Ireland"}, {textos::kIdiomaIngles, 96, "United Arab Emirates"},
        {textos::kIdiomaIngles, 34, "Malta"},        {textos::kIdiomaIngles, 3, "Argentina"},
        {textos::kIdiomaIngles, 0, "Others"},        {textos::kIdiomaIngles, 500, "Others"},
        {textos::kIdiomaIngles, -1, ""},
        {textos::kIdiomaEspanol, 30, nullptr},       {textos::kIdiomaArgentino, 22, nullptr},
        {textos::kIdiomaClaves, 2, nullptr},         {textos::kIdiomaItaliano, 30, "Inghilterra"},
        {textos::kIdiomaAleman, 34, "Malta"},        {textos::kIdiomaAleman, 2, "Deutschland"},
        {textos::kIdiomaFrances, 12, "Belgique"},    {textos::kIdiomaCatalan, 22, "Espanya"},
    };
    // A row without a name of its own indexes espanol by its country, so it must use a number
    // within the world's list: -1 or 500 would read outside the vector.
    for (const auto& c : casos) {
        // Made anew for each row and undone at its end, so every row starts from the language the
        // test began with.
        IdiomaPaises idioma(c.idioma);
        const std::string esperado = c.nombre ? c.nombre : espanol[static_cast<size_t>(c.pais)];
        EXPECT_EQ(paises.GetNombre(c.pais), esperado) << "language " << c.idioma << ", country " << c.pais;
    }
    // Without the world's names there is no country to name, in any language.
    CListaPaises vacia;
    // The list was never loaded. Country 30 has an English name in the table, yet the answer is
    // empty: the loaded names decide which countries exist.
    IdiomaPaises en(textos::kIdiomaIngles);
    EXPECT_STREQ(vacia.GetNombre(30), "");
}

TEST_F(ListaPaises, MembershipTablesFollowTheNumbers)
{
    CListaPaises paises;
    paises.Cargar();
    // Runs from below zero to past the last name, so both ends of the range check are crossed.
    for (int pais = -2; pais < 130; ++pais) {
        const bool enTabla = pais >= 0 && pais < paises.GetNumPaises();
        EXPECT_EQ(paises.EsPaisComunitario(pais), enTabla && Contiene(std::begin(kComunitarios), std::end(kComunitarios), pais)) << pais;
        EXPECT_EQ(paises.EsPaisEuropeo(pais), enTabla && Contiene(std::begin(kEuropeos), std::end(kEuropeos), pais)) << pais;
    }
    EXPECT_FALSE(paises.EsPaisComunitario(3));
    EXPECT_TRUE(paises.EsPaisComunitario(47));

    // Through the game context's table.
    CListaPaises* anterior = CContextoJuego::m_pListaPaises;
    // The global now points at a local object. The checks up to its restoring are EXPECTs, which
    // do not return early and leave it dangling.
    CContextoJuego::m_pListaPaises = &paises;
    EXPECT_TRUE(EsPaisComunitario(47));
    EXPECT_TRUE(EsPaisEuropeo(114));
    EXPECT_FALSE(EsPaisEuropeo(3));
    // With no table set, even a member country such as 47 gives false.
    CContextoJuego::m_pListaPaises = nullptr;
    EXPECT_FALSE(EsPaisComunitario(47));
    CContextoJuego::m_pListaPaises = anterior;
}

TEST_F(ListaPaises, ShortNameFileLimitsTheTables)
{
    std::vector<std::string> nombres;
    for (int i = 0; i < 40; ++i)
        nombres.push_back(NombrePaisMundo(static_cast<unsigned>(i)));
    // Replaces the full list written by SetUp, and must come before Cargar. Forty names leave 0 to
    // 39 valid: 38 stays a member, while 47 and 114 drop out.
    ASSERT_TRUE(EscribirListaTextos("dbdat\\textos\\paises.22", nombres));
    CListaPaises paises;
    paises.Cargar();
    ASSERT_EQ(paises.GetNumPaises(), 40);
    EXPECT_TRUE(paises.EsPaisComunitario(38));
    EXPECT_FALSE(paises.EsPaisComunitario(47));  // beyond the names: a member of nothing
    EXPECT_FALSE(paises.EsPaisEuropeo(114));
}

TEST_F(ListaPaises, MissingOrDamagedNameFileLeavesNoCountries)
{
    // The empty entry stands for a missing file, the other for a damaged one. The explicit length
    // 12 keeps the zero bytes, at which a plain C string would end.
    for (const std::string& bytes : {std::string(), std::string("NXLT\x10\0\0\0\x05\0\0\0", 12)}) {
        if (bytes.empty())
            std::filesystem::remove(Real("dbdat/textos/paises.22"));
        else
            CrearFichero("dbdat/textos/paises.22", bytes);
        CListaPaises paises;
        paises.Cargar();
        EXPECT_EQ(paises.GetNumPaises(), 0);
        EXPECT_STREQ(paises.GetNombre(22), "");
        // The fallback to the first name has nothing to give either.
        EXPECT_STREQ(paises.GetNombre(0), "");
        EXPECT_FALSE(paises.EsPaisComunitario(22));
        EXPECT_FALSE(paises.EsPaisEuropeo(22));
    }
}

TEST_F(ListaPaises, TeamListsAreCopiesAndGrowOnDemand)
{
    CListaPaises paises;
    paises.Cargar();
    // -1 means there is no entry for the country, while 0 means an entry with an empty list.
    EXPECT_EQ(paises.GetNumEquipos(22), -1);  // emptied by the load
    CListaIdsEquipos ids;
    for (uint32_t id : {23u, 15u, 3u})
        ids.Anadir(id);
    // Setting country 22 grows the array to entries 0 to 22, which is why 21 then counts 0 and 23
    // still -1.
    paises.SetEquipos(22, ids);
    ids[0] = 999;  // the table keeps its own copy
    EXPECT_EQ(paises.GetNumEquipos(22), 3);
    EXPECT_EQ(paises.GetEquipo(22, 0), 23u);
    EXPECT_EQ(paises.GetEquipo(22, 2), 3u);
    // Three teams have places 0 to 2; any other place gives id 0.
    EXPECT_EQ(paises.GetEquipo(22, 3), 0u);
    EXPECT_EQ(paises.GetEquipo(22, -1), 0u);
    EXPECT_EQ(paises.GetNumEquipos(21), 0);   // inside the grown array, empty
    EXPECT_EQ(paises.GetNumEquipos(23), -1);  // outside it
    EXPECT_EQ(paises.GetEquipo(300, 0), 0u);
    EXPECT_EQ(paises.GetNumEquipos(-1), -1);

    paises.SetEquipos(200, ids);  // beyond the names: the array grows
    EXPECT_EQ(paises.GetNumEquipos(200), 3);
    // 999 and not 23, because ids was changed after the first copy was taken.
    EXPECT_EQ(paises.GetEquipo(200, 0), 999u);
    paises.SetEquipos(2000000000, ids);  // no country has such a number: nothing grows
    EXPECT_EQ(paises.GetNumEquipos(2000000000), -1);
    // An empty list replaces the three teams but keeps the entry, so the count is 0 and not -1.
    paises.SetEquipos(22, CListaIdsEquipos());
    EXPECT_EQ(paises.GetNumEquipos(22), 0);
    paises.Liberar();
    EXPECT_EQ(paises.GetNumEquipos(200), -1);
    EXPECT_EQ(paises.GetNumPaises(), 0);
}

TEST_F(ListaPaises, NameTablesComeFromTheCountryOrFromSpain)
{
    CListaPaises paises;
    paises.Cargar();
    std::vector<std::string> nombres30, apellidos30, nombres22, apellidos22;
    NombresPaisMundo(30, nombres30, apellidos30);
    NombresPaisMundo(22, nombres22, apellidos22);

    CTablaNombres* inglesa = paises.GetTabla(30);
    ASSERT_NE(inglesa, nullptr);
    EXPECT_EQ(paises.GetTabla(30), inglesa);  // created once
    // The draws are random, so each is checked for belonging to the country's own lists and not
    // for a fixed name.
    for (int i = 0; i < 50; ++i) {
        const std::string n = inglesa->NombrePropioAleatorio(), a = inglesa->ApellidoAleatorio();
        EXPECT_NE(std::find(nombres30.begin(), nombres30.end(), n), nombres30.end()) << n;
        EXPECT_NE(std::find(apellidos30.begin(), apellidos30.end(), a), apellidos30.end()) << a;
    }

    // A country without surnames takes both of Spain's lists; so does a
    // number beyond the table, for which the array grows.
    std::filesystem::remove(Real("dbdat/textos/apellido.45"));
    for (int pais : {45, 150}) {
        CTablaNombres* t = paises.GetTabla(pais);
        ASSERT_NE(t, nullptr);
        // Fatal, so that the first entries are compared only when the list has Spain's length.
        ASSERT_EQ(t->GetNombres().GetNum(), static_cast<int>(nombres22.size())) << pais;
        EXPECT_STREQ(t->GetNombres().GetCadena(0), nombres22[0].c_str()) << pais;
        EXPECT_STREQ(t->GetApellidos().GetCadena(0), apellidos22[0].c_str()) << pais;
    }
    // Numbers below zero or above kMaxPais get no table at all, not even Spain's.
    EXPECT_EQ(paises.GetTabla(-1), nullptr);
    EXPECT_EQ(paises.GetTabla(CListaPaises::kMaxPais + 1), nullptr);
}

}  // namespace
