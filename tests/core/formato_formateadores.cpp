// Per-language formatters chosen by their own key query, and the articles before team names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/contexto.h"
#include "core/formateadores.h"
#include "core/formato.h"
#include "texts/tablas.h"

namespace {

// Chooses the formatters' language with the digit keys listed in `teclas`
// held (none for null), as at start-up without a display, and puts the
// start-up state back afterwards.
class Formateadores : public ::testing::Test {
protected:
    // Saves the two pieces of process-wide state the tests disturb, the DISPLAY variable and the
    // options pointer, so that TearDown can put them back whatever a test did in between.
    void SetUp() override
    {
        // The value is copied into a string before unsetenv, since the pointer getenv gives need
        // not outlive the change. The flag tells a variable that was set but empty from one that
        // was not set.
        if (const char* d = std::getenv("DISPLAY"))
            m_sDisplay = d, m_bDisplay = true;
        ::unsetenv("DISPLAY");
        m_pOpciones = CContextoJuego::m_pOpciones;
        CContextoJuego::m_pOpciones = nullptr;  // amounts in pesetas
    }
    // The order matters: KLB_KEYS goes first, so that the language is chosen with no digit held
    // (language 1 in the table below), and DISPLAY comes back after that choice, which is
    // therefore made under the same conditions as the tests' own.
    void TearDown() override
    {
        ::unsetenv("KLB_KEYS");
        ElegirIdioma();
        InstalarFormateadores();
        if (m_bDisplay)
            ::setenv("DISPLAY", m_sDisplay.c_str(), 1);
        CContextoJuego::m_pOpciones = m_pOpciones;
    }

    // Returns the language number picked. Null removes the variable, while an empty string leaves
    // it set with no digit in it; both end in language 1.
    static int Elegir(const char* teclas)
    {
        if (teclas)
            ::setenv("KLB_KEYS", teclas, 1);
        else
            ::unsetenv("KLB_KEYS");
        const int idioma = ElegirIdioma();
        // Takes no language number, so it has to follow ElegirIdioma, whose choice it installs.
        InstalarFormateadores();
        return idioma;
    }

    std::string m_sDisplay;
    bool m_bDisplay = false;
    // Borrowed, not owned: it is held during a test and handed back, never deleted here.
    COpciones* m_pOpciones = nullptr;
};

TEST_F(Formateadores, LanguageComesFromTheLowestDigitHeld)
{
    // "53" gives 3 and "70" gives 0, so the smallest digit wins and not the first one written. 8
    // and 9 name no language and fall back to 1, as holding nothing does.
    const struct {
        const char* teclas;
        int idioma;
    } casos[] = {{nullptr, 1}, {"", 1}, {"3", 3}, {"5", 5}, {"53", 3}, {"70", 0}, {"7", 7},
                 {"8", 1},     {"9", 1}, {"2", 2}, {"46", 4}};
    for (const auto& c : casos) {
        EXPECT_EQ(Elegir(c.teclas), c.idioma) << (c.teclas ? c.teclas : "none");
        // The number returned and the set installed have to agree, or texts and formatters would
        // be in different languages.
        EXPECT_EQ(GetIdiomaFormateadores(), c.idioma);
    }
}

// What each set writes for a few arguments.
struct Esperado {
    const char* teclas;
    // Ending for a count of 1 and also of 0; Italian has "o" here and "i" in the next field.
    const char* plural1;
    const char* plural2;
    const char* edad;      // FormatoNombreEdad("Luis", 23)
    const char* primas;    // FormatoPrimasPorGol(0)
    const char* grupo;     // FormatoGrupo(3)
    // Years and weeks are written without a thousands separator, unlike places and seats. English
    // and German give the bare number here.
    const char* anos;      // FormatoAnos(1500)
    const char* lesion1;   // FormatoLesionado(1)
    const char* lesion2;   // FormatoLesionado(2)
    const char* plazas;    // FormatoPlazas(1500)
    const char* gradas;    // FormatoSentadosDePie(12000, 3500)
    const char* asientos;  // FormatoAsientos(45000)
    const char* semanas;   // FormatoSemanas(1200)
    const char* disp;      // FormatoDisponibles("JUGADORES")
    const char* actual;    // FormatoActual("TEMPORADA")
};

TEST_F(Formateadores, EachLanguageInstallsItsSet)
{
    const Esperado espanol = {nullptr, "", "s", "Luis (23 años)", "Primas por gol", "GRUPO 3", "1500 años",
                              "LESIONADO: 1 semana", "LESIONADO: 2 semanas", "1.500 plazas",
                              "12.000 sentados, 3.500 de pie", "45.000 asientos", "1200 semanas",
                              "JUGADORES DISPONIBLES", "TEMPORADA ACTUAL"};
    // The point in "1.500 spaces" is intended: choosing the formatters alone does not change the
    // separator, which follows the language given to AplicarIdioma, not called in this test.
    const Esperado ingles = {"3", "", "s", "Luis (age 23)", "Scoring bonus", "GROUP 3", "1500", "INJURED: 1 week",
                             "INJURED: 2 weeks", "1.500 spaces", "12.000 seats, 3.500 standing", "45.000 seats",
                             "1200 weeks", "JUGADORES AVAILABLE", "CURRENT TEMPORADA"};
    // The "0" row repeats the Spanish strings field by field because its keys differ from those of
    // the row with none.
    const Esperado casos[] = {
        espanol,
        {"0", espanol.plural1, espanol.plural2, espanol.edad, espanol.primas, espanol.grupo, espanol.anos,
         espanol.lesion1, espanol.lesion2, espanol.plazas, espanol.gradas, espanol.asientos, espanol.semanas,
         espanol.disp, espanol.actual},
        {"2", "", "s", "Luis (23 años)", "Primas por gol", "GRUPO 3", "1500 años", "LESIONADO: 1 semana",
         "LESIONADO: 2 semanas", "1.500 capacidad", "12.000 sentados, 3.500 de pie", "45.000 asientos",
         "1200 semanas", "JUGADORES DISPONIBLES", "TEMPORADA ACTUAL"},
        ingles,
        // French and Catalan in their own words, neither borrowing another language's.
        {"5", "", "s", "Luis (23 ans)", "Prime de but", "GROUPE 3", "1500 ans", "BLESSÉ : 1 semaine",
         "BLESSÉ : 2 semaines", "1.500 places", "12.000 assis, 3.500 debout", "45.000 sièges", "1200 semaines",
         "JUGADORES DISPONIBLES", "TEMPORADA ACTUEL"},
        {"4", "o", "i", "Luis (23 anni)", "Premio per reti", "GRUPPO 3", "1500 anni", "INFORTUNATO: 1 sett.",
         "INFORTUNATO: 2 sett.", "1.500 posti", "12.000 seduti, 3.500 in piedi", "45.000 spettatori",
         "1200 settimane", "JUGADORES DISPONIBILI", "TEMPORADA ATTUALE"},
        {"6", "", "s", "Luis (23 anys)", "Primes per gol", "GRUP 3", "1500 anys", "LESIONAT: 1 setmana",
         "LESIONAT: 2 setmanes", "1.500 places", "12.000 asseguts, 3.500 dempeus", "45.000 seients",
         "1200 setmanes", "JUGADORES DISPONIBLES", "TEMPORADA ACTUAL"},
        {"7", "", "e", "Luis (23 Jahre)", "Torprämie", "GRUPPE 3", "1500", "VERLETZT: 1 Woche", "VERLETZT: 2 Wochen",
         "1.500 Plätze", "12.000 Sitze, 3.500 Stehplätze", "45.000 Sitze", "1200 Wochen", "VERFÜGBARE JUGADORES",
         "DERZEITIGER TEMPORADA"},
    };
    for (const Esperado& e : casos) {
        Elegir(e.teclas);
        const std::string donde = std::string("keys ") + (e.teclas ? e.teclas : "none");
        // One buffer serves every call, so each result has to be compared before the next call
        // overwrites it.
        char b[kTamTexto];
        EXPECT_STREQ(SufijoPlural(b, 1), e.plural1) << donde;
        EXPECT_STREQ(SufijoPlural(b, 0), e.plural1) << donde;
        EXPECT_STREQ(SufijoPlural(b, 2), e.plural2) << donde;
        EXPECT_STREQ(FormatoNombreEdad(b, "Luis", 23), e.edad) << donde;
        EXPECT_STREQ(FormatoPrimasPorGol(b, 0), e.primas) << donde;
        // A bonus that is not 0 adds the amount in brackets after the same caption. The "pts."
        // relies on the null options pointer left by SetUp.
        EXPECT_EQ(std::string(FormatoPrimasPorGol(b, 1500)), std::string(e.primas) + " (1.500 pts.)") << donde;
        EXPECT_STREQ(FormatoGrupo(b, 3), e.grupo) << donde;
        EXPECT_STREQ(FormatoAnos(b, 1500), e.anos) << donde;
        EXPECT_STREQ(FormatoLesionado(b, 1), e.lesion1) << donde;
        EXPECT_STREQ(FormatoLesionado(b, 2), e.lesion2) << donde;
        EXPECT_STREQ(FormatoPlazas(b, 1500), e.plazas) << donde;
        EXPECT_STREQ(FormatoSentadosDePie(b, 12000, 3500), e.gradas) << donde;
        EXPECT_STREQ(FormatoAsientos(b, 45000), e.asientos) << donde;
        EXPECT_STREQ(FormatoSemanas(b, 1200), e.semanas) << donde;
        EXPECT_STREQ(FormatoDisponibles(b, "JUGADORES"), e.disp) << donde;
        EXPECT_STREQ(FormatoActual(b, "TEMPORADA"), e.actual) << donde;
        // The renewal line is the same in every language: the caption, then the count when not 0.
        const std::string titulo = FormatoPartidosRenovacion(b, 0);
        EXPECT_FALSE(titulo.empty());
        // The caption was copied into a string above, so it survives this second write to the
        // buffer.
        EXPECT_EQ(std::string(FormatoPartidosRenovacion(b, 7)), titulo + " (7)") << donde;
    }
}

TEST_F(Formateadores, LongTextsAreCutToTheBuffer)
{
    // German puts its own word before the argument, so the cut is tested with text on both sides
    // of the joint.
    Elegir("7");
    const std::string largo(300, 'A');
    // The 16 extra bytes, filled with 'x', show a write past the size the formatters may use.
    char b[kTamTexto + 16];
    std::fill(b, b + sizeof b, 'x');
    FormatoDisponibles(b, largo.c_str());
    // A full buffer holds kTamTexto - 1 characters and the terminator, which lands on the last
    // byte allowed; the next byte must still be 'x'.
    EXPECT_EQ(std::string(b).size(), static_cast<std::size_t>(kTamTexto - 1));
    EXPECT_EQ(b[kTamTexto], 'x');
    // Here the long text comes first and the age after it, so the cut has to hold for what follows
    // the argument too.
    FormatoNombreEdad(b, largo.c_str(), 30);
    EXPECT_EQ(std::string(b).size(), static_cast<std::size_t>(kTamTexto - 1));
    EXPECT_EQ(b[kTamTexto], 'x');
}

TEST(ArticuloEquipo, GroupAndFormPickTheArticle)
{
    // The Spanish articles of the three groups.
    const struct {
        uint32_t equipo;
        // Each article carries its own trailing space, so a name can be appended directly; the
        // group without an article gives an empty string, not a space.
        const char* formas[4];  // plain, capital, "of", capital "of"
    } casos[] = {
        {11, {"la ", "La ", "de la ", "De la "}},  {274, {"la ", "La ", "de la ", "De la "}},
        {23, {"", "", "de ", "De "}},              {9013, {"", "", "de ", "De "}},
        {1, {"el ", "El ", "del ", "Del "}},       {12, {"el ", "El ", "del ", "Del "}},
        {65535, {"el ", "El ", "del ", "Del "}},
    };
    // Bit 0 of the form asks for the capital and bit 1 for "of": form 3 with team 11 gives "De la
    // ".
    for (const auto& c : casos)
        for (int forma = 0; forma < 4; ++forma)
            EXPECT_STREQ(ArticuloEquipo(c.equipo, forma & 1, forma & 2), c.formas[forma]) << c.equipo << " " << forma;
}

// Places and seats are counted with the game language's thousands separator, as its money is: the
// English stadium read "45.000 seats" beside "1,700,000 pta.".
TEST_F(Formateadores, PlacesAndSeatsTakeTheLanguagesThousandsSeparator)
{
    const struct {
        const char* teclas;
        const char* plazas;
        const char* gradas;
        const char* asientos;
    } casos[] = {
        {nullptr, "1.500 plazas", "12.000 sentados, 3.500 de pie", "45.000 asientos"},
        {"3", "1,500 spaces", "12,000 seats, 3,500 standing", "45,000 seats"},
    };
    char b[kTamTexto];
    for (const auto& c : casos) {
        // Elegir runs first, as the argument, so the formatters are installed before the texts
        // take the same language. With "3" both are English and 12000 reads "12,000".
        textos::principal::AplicarIdioma(Elegir(c.teclas));
        SCOPED_TRACE(c.teclas ? c.teclas : "none");
        EXPECT_STREQ(FormatoPlazas(b, 1500), c.plazas);
        EXPECT_STREQ(FormatoSentadosDePie(b, 12000, 3500), c.gradas);
        EXPECT_STREQ(FormatoAsientos(b, 45000), c.asientos);
    }
    textos::principal::AplicarIdioma(textos::principal::g_nIdioma);
}

}  // namespace
