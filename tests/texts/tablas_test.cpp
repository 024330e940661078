// The text tables under each language code: key displays, "<?>", translations, fallbacks and multi-string texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "idiomas_prueba.h"
#include "texts/catalogo.h"
#include "texts/sin_contexto.h"
#include "texts/tablas.h"
#include "texts/tx_KLBSponsors.h"
#include "texts/tx_KLBWinMainOption.h"
#include "texts/tx_KLBWinOfertasSponsors.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_busqueda.h"
#include "texts/tx_cklbwinmerchandising.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_ar.h"
#include "texts/tx_comp_es.h"
#include "texts/tx_comp_eu.h"
#include "texts/tx_comp_it.h"
#include "texts/tx_comp_uk.h"
#include "texts/tx_equipo.h"
#include "texts/tx_gfxklbmainwnd.h"
#include "texts/tx_klbgfx_dialog.h"
#include "texts/tx_klbwincaja.h"
#include "texts/tx_klbwinestobras.h"
#include "texts/tx_klbwinestresumen.h"
#include "texts/tx_klbwintiradores.h"
#include "texts/tx_klbwinmenuprincipal.h"
#include "texts/tx_menuspartido.h"
#include "texts/tx_noticias.h"
#include "texts/tx_nxdate.h"
#include "texts/tx_pantallacalendario.h"

namespace {

// Fixture shared by the tests here. Aplicar(code) puts one language in force in both the main and
// the edition table, and the text names are global slots that then yield that language's text.
// That state is shared, so a test reads a slot only after applying the code it wants, and tables
// keep addresses of slots rather than texts so that one row can be read under several codes.
class Tablas : public idiomas_prueba::ConIdioma {};

using idiomas_prueba::Lista;

// This test applies no language itself, so it checks the state in force when it begins. An Aplicar
// call added at its start would hide a wrong default.
TEST_F(Tablas, SinTeclaElArranqueEligeEspanol)
{
    // The test runs without any digit key held (no display, no KLB_KEYS).
    EXPECT_EQ(textos::principal::g_nIdioma, 1);
    // The main and the edition table each hold their own code in force, so both are checked;
    // TEXTO_NOMBREPRODUCTO below comes from the edition table, the other texts from the main one.
    EXPECT_EQ(textos::edicion::g_nIdioma, 1);
    EXPECT_STREQ(tx_MIXED::TX_ACEPTAR, "ACEPTAR");
    EXPECT_STREQ(tx_MIXED::TX_DIASM[0], "Lunes");
    EXPECT_STREQ(tx_MIXED::TX_DIASM[6], "Domingo");
    EXPECT_STREQ(TEXTO_NOMBREPRODUCTO, "TRIVANTO");
}

// Texts are compared as single-byte Windows-1252, so an accented letter is one byte: "AFICIÓN" has
// length 7, where UTF-8 would need 8. The other expected strings write these bytes as escapes.
TEST_F(Tablas, TextosEnWindows1252)
{
    Aplicar(1);
    // Seven letters followed by two zeros: the first zero ends the string and the second, an empty
    // string, ends the text's list. Comparing all nine bytes with memcmp checks both ends, which a
    // strcmp would not, as it stops at the first zero.
    const unsigned char aEsperado[] = {0x41, 0x46, 0x49, 0x43, 0x49, 0xD3, 0x4E, 0x00, 0x00};
    ASSERT_EQ(std::strlen(tx_MIXED::TX_AFICION), 7u);
    // The length check above must be fatal, since this comparison reads nine bytes from the text
    // and a shorter text might not have them.
    EXPECT_EQ(std::memcmp(tx_MIXED::TX_AFICION, aEsperado, sizeof aEsperado), 0);  // "AFICIÓN", then the list's end
    EXPECT_STREQ(tx_MIXED::TX_NUMERO, "N\xBA");                 // "Nº"
    EXPECT_STREQ(tx_MIXED::TX_LIGA_2B, "LIGA - 2\xAA DIVISI\xD3N B");  // "ª", "Ó"
    // The literal is split after the escape because a hexadecimal escape takes every hex digit
    // that follows: "\xBFEst" would read BFE as one value. The same split appears wherever a
    // letter from A to F or a digit comes after such an escape.
    EXPECT_STREQ(tx_MIXED::TX_NUEVA_BUSQUEDA, "\xBF" "Est\xE1s seguro de querer reiniciar la b\xFAsqueda?");
    EXPECT_STREQ(tx_noticias::TF_TITFICHAJES_s[2], "\xA1%s, fichado!");
    EXPECT_STREQ(tx_MIXED::TX_RUV, "SISTEMA DE INFORMACI\xD3N\nPERSONALIZADA");
}

// A key's text under any code, whatever the language in force; a name that is no text of the
// table has none.
TEST_F(Tablas, TextoEnIdiomaDaElTextoDeCualquierCodigo)
{
    // English is put in force first so that the requests for Spanish and German below differ from
    // it; a lookup that merely returned the text in force would fail.
    Aplicar(textos::kIdiomaIngles);
    EXPECT_STREQ(textos::principal::TextoEnIdioma(tx_MIXED::TX_DIASM[6], textos::kIdiomaEspanol), "Domingo");
    EXPECT_STREQ(textos::principal::TextoEnIdioma(tx_MIXED::TX_DIASM[0], textos::kIdiomaIngles), "Monday");
    EXPECT_STREQ(textos::principal::TextoEnIdioma(tx_gfxklbmainwnd::INI_TRANSICIONES, textos::kIdiomaAleman),
                 "\xDC" "BERG\xC4NGE");
    // Code 0 and codes out of range behave here as they do when applied: 0 gives the key's display
    // and 9 gives "<?>", not a null pointer. Null is kept for names the table does not hold.
    EXPECT_STREQ(textos::principal::TextoEnIdioma(tx_MIXED::TX_ACEPTAR, 0), "TX_ACEPTAR(tx_MIXED)");
    EXPECT_STREQ(textos::principal::TextoEnIdioma(tx_MIXED::TX_ACEPTAR, 9), "<?>");
    EXPECT_STREQ(tx_MIXED::TX_DIASM[0], "Monday") << "the language in force stays";
    // This has the same characters as the Spanish first weekday but is not one of the table's
    // names. The null result shows that the lookup goes by the identity of the name and not by its
    // content.
    const char* const ajeno = "Lunes";
    EXPECT_EQ(textos::principal::TextoEnIdioma(ajeno, textos::kIdiomaEspanol), nullptr);
    EXPECT_EQ(textos::edicion::TextoEnIdioma(tx_MIXED::TX_ACEPTAR, textos::kIdiomaEspanol), nullptr)
        << "a text of the main table is none of the edition table's";
    // The edition table does answer for its own name, which shows that the null above comes from
    // asking the wrong table and not from a lookup that always fails.
    EXPECT_STREQ(textos::edicion::TextoEnIdioma(TEXTO_NOMBREPRODUCTO, textos::kIdiomaEspanol), "TRIVANTO");
}

// One expected key display. pszNombre only labels a failure message.
struct SCasoVisualizacion {
    const char* pszNombre;
    // Address of the text's slot, not the text itself, so that reading through it gives whatever
    // the last applied code put there.
    const char* const* ppTexto;
    const char* pszEsperado;
};

// Under code 0 a text shows its key and, in brackets, its context; a list element adds "#" and its
// index. Element 3 of TX_DIASM in tx_MIXED therefore reads "TX_DIASM#3(tx_MIXED)", and a list of
// one element still carries "#0".
TEST_F(Tablas, CodigoCeroMuestraLaVisualizacionDeLaClave)
{
    Aplicar(0);
    // The rows pin the exceptions too. "_2" is dropped only where the name is a second holding of
    // a key: TX_JORN_2 shows TX_JORN, but TX_1_2 and TX_OBJETIVO_2 keep their whole names. Edition
    // lists show the key without an index at element 0 and "<?>" at the other elements tested, and
    // the product name shows "<?>".
    const std::vector<SCasoVisualizacion> aCasos = {
        {"plain key", &tx_MIXED::TX_VER_DIFERENTE, "TX_VER_DIFERENTE(tx_MIXED)"},
        {"list element", &tx_MIXED::TX_DIASM[3], "TX_DIASM#3(tx_MIXED)"},
        {"first element", &tx_MIXED::TX_DIASM[0], "TX_DIASM#0(tx_MIXED)"},
        {"one-element list", &tx_noticias::TF_TITLESIONES1_s[0], "TF_TITLESIONES1_s#0(tx_noticias)"},
        {"second key of a context", &tx_MIXED::TX_LESIONADOS_2, "TX_LESIONADOS(tx_MIXED)"},
        {"second key, other context", &tx_comp::TX_JORN_2, "TX_JORN(tx_comp)"},
        {"numeric name, not a second key", &tx_comp::TX_1_2, "TX_1_2(tx_comp)"},
        {"numeric name, not a second key", &tx_comp::TX_OBJETIVO_2[1], "TX_OBJETIVO_2#1(tx_comp)"},
        {"multi-string text", &tx_MIXED::TX_LEYENDA[0], "TX_LEYENDA#0(tx_MIXED)"},
        {"settings line name", &tx_gfxklbmainwnd::INI_MUSICA, "INI_MUSICA(tx_gfxklbmainwnd)"},
        {"format text", &tx_noticias::TF_DEL_s, "TF_DEL_s(tx_noticias)"},
        {"edition key", &tx_comp::TX_LIGA_SM, "TX_LIGA_SM(tx_comp)"},
        {"edition list element 0", &tx_noticias::TF_TITGOLEADAS_s[0], "TF_TITGOLEADAS_s(tx_noticias)"},
        {"edition list element 1", &tx_noticias::TF_TITGOLEADAS_s[1], "<?>"},
        {"edition list element 2", &tx_noticias::TF_TXTPARTCELEBRADOS_s_s_d_d_s[2], "<?>"},
        {"product name", &TEXTO_NOMBREPRODUCTO, "<?>"},
    };
    for (const auto& c : aCasos) {
        EXPECT_STREQ(*c.ppTexto, c.pszEsperado) << c.pszNombre;
        // Lista returns every string of a text, each with its closing zero. Equality with the
        // display plus one zero proves that no further string follows it, even for TX_LEYENDA,
        // which has two strings per element in Spanish.
        EXPECT_EQ(Lista(*c.ppTexto), std::string(c.pszEsperado) + '\0') << c.pszNombre << ": one string";
    }
    // Both texts of a key held twice stay distinct pointers with the same display.
    EXPECT_NE(&tx_MIXED::TX_LESIONADOS, &tx_MIXED::TX_LESIONADOS_2);
    // The line above compares the addresses of the two slots and this one their characters, so the
    // two names must remain separate slots even though their displays are identical.
    EXPECT_STREQ(tx_MIXED::TX_LESIONADOS, tx_MIXED::TX_LESIONADOS_2);
}

// Valid codes run from 0 to 7. The catalogue covers the texts of both tables, so walking it checks
// each slot without naming it, list elements included.
TEST_F(Tablas, CodigoFueraDeRangoDaInterrogacionEnCadaTexto)
{
    // 8 is the first code past the range and -1 the first before it; INT32_MIN and 100 stand for
    // values far outside, where an index computed from the code without a range check would land
    // well beyond the tables.
    for (int32_t nCodigo : {8, 9, -1, 100, INT32_MIN}) {
        Aplicar(nCodigo);
        for (size_t i = 0; i < textos::g_nCatalogo; ++i) {
            const auto& e = textos::g_aCatalogo[i];
            // The assertion is fatal, so the first wrong slot ends the test instead of repeating
            // the failure for thousands of texts.
            for (size_t k = 0; k < e.nElementos; ++k)
                ASSERT_STREQ(e.ppTextos[k], "<?>") << e.pszContexto << " " << e.pszClave << "#" << k << " code " << nCodigo;
        }
    }
}

// Which table a text belongs to is not told by its context: tx_comp::TX_LIGA_SM is an edition text
// while tx_comp::TX_LIGAESP is a main one. Giving the tables different codes shows which slots
// each one rewrites.
TEST_F(Tablas, UnaTablaFueraDeRangoNoTocaLaOtra)
{
    // The main table gets a valid code first, so a later edition call that also touched the main
    // slots would spoil the Spanish names checked below.
    textos::principal::AplicarIdioma(1);
    textos::edicion::AplicarIdioma(42);
    EXPECT_STREQ(TEXTO_NOMBREPRODUCTO, "<?>");
    EXPECT_STREQ(tx_comp::TX_LIGA_SM, "<?>");
    EXPECT_STREQ(tx_comp::TX_LIGAESP, "LIGA ESPA\xD1OLA");
    // The edition news in French while the main table stays Spanish.
    textos::edicion::AplicarIdioma(5);
    // Both texts are in tx_noticias, yet the first follows the edition table into French and the
    // second stays in Spanish with the main table.
    EXPECT_STREQ(tx_noticias::TF_TITGOLEADAS_s[0], "Le %s, \xE9" "cras\xE9");
    EXPECT_STREQ(tx_noticias::TF_DEL_s, "del %s");
}

// Where a language's table leaves a competition's name empty, the game shows the Spanish name there,
// and nothing else changes; the sheets now name every competition in every language, so the game's
// texts are the table's own (the Spanish third division's groups in French, the small countries' cup
// rounds in Catalan), and the settings files' line names the French table leaves empty stay empty.
TEST_F(Tablas, ElJuegoDaElNombreEspanolALasCompeticionesSinNombreEnElIdioma)
{
    // AplicarIdioma puts in force the table as it stands and AplicarIdiomaJuego the table as the
    // game shows it, with its fallbacks. The same two texts are read after each call, so a
    // fallback that altered either would show up as a difference between the two halves.
    textos::principal::AplicarIdioma(5);
    EXPECT_STREQ(tx_comp::TX_LIGA3_GRUPO_NAME, "3e I") << "the table as it is";
    EXPECT_STREQ(tx_gfxklbmainwnd::INI_DISPOSITIVOMIDI, "");
    textos::principal::AplicarIdiomaJuego(5);
    EXPECT_STREQ(tx_comp::TX_LIGA3_GRUPO_NAME, "3e I") << "a list of names joined by zeros";
    EXPECT_STREQ(tx_gfxklbmainwnd::INI_DISPOSITIVOMIDI, "") << "only the competitions' texts";

    // English has names of its own here, so the fallback must leave them alone; a fallback applied
    // to every competition would give the Spanish "1/32 de final" or similar instead of "1st
    // Round".
    textos::principal::AplicarIdiomaJuego(3);
    EXPECT_STREQ(tx_comp::TX_LIGA2B_I_NAME, "2nd B I") << "a name of its own stays";
    EXPECT_STREQ(tx_comp::TX_NOMBRE_FASES_COPA_BELGICA[0], "1st Round");
    // Moving straight from English to Catalan also checks that the slot is rewritten on each call
    // and keeps nothing from the language before.
    textos::principal::AplicarIdiomaJuego(6);
    EXPECT_STREQ(tx_comp::TX_NOMBRE_FASES_COPA_BELGICA[0], "1/32 de final") << "one element of a list";
    // Back to Spanish at the end of the sequence, where the group name must be the Spanish one and
    // not the "2nd B I" applied earlier.
    textos::principal::AplicarIdiomaJuego(1);
    EXPECT_STREQ(tx_comp::TX_LIGA2B_I_NAME, "2\xAA" "B I");
}

// The Spanish divisions' groups write their ordinal as each language writes it, the second division
// B's as the third division's (French, Catalan and Italian read "2\xAAB I" beside "3e I", "3a I"
// and "3\xAA I"; Italian puts the space after its ordinal as it does there).
TEST_F(Tablas, LosGruposDeLasDivisionesEscribenElOrdinalDelIdioma)
{
    // One row for each of the codes 1 to 7, with the second division B's group name, its short
    // name and the third division's group name. Keeping them side by side makes it plain that the
    // ordinal is written alike in a row, such as "2e B I", "2e B" and "3e I" for code 5.
    const struct {
        int32_t nCodigo;
        const char *pszSegundaB, *pszCortoSegundaB, *pszTercera;
    } aCasos[] = {
        {1, "2\xAA" "B I", "2\xAA" "B", "3\xAA I"}, {2, "2\xAA" "B I", "2\xAA" "B", "3\xAA I"},
        {3, "2nd B I", "2nd B", "3rd I"},     {4, "2\xAA B I", "2\xAA B", "3\xAA I"},
        {5, "2e B I", "2e B", "3e I"},            {6, "2a B I", "2a B", "3a I"},
        {7, "2. B I", "2. B", "3. I"},
    };
    for (const auto& c : aCasos) {
        // The game's variant is applied, not the bare table, so the names checked are those left
        // after any fallback.
        textos::principal::AplicarIdiomaJuego(c.nCodigo);
        EXPECT_STREQ(tx_comp::TX_LIGA2B_I_NAME, c.pszSegundaB) << "code " << c.nCodigo;
        EXPECT_STREQ(tx_comp::TX_LIGA2B_SHORTNAME, c.pszCortoSegundaB) << "code " << c.nCodigo;
        EXPECT_STREQ(tx_comp::TX_LIGA3_GRUPO_NAME, c.pszTercera) << "code " << c.nCodigo;
    }
    textos::principal::AplicarIdiomaJuego(textos::principal::g_nIdioma);
}

// The same for the sponsor window, whose French word reads as the Spanish one; English has its own.
TEST_F(Tablas, ElJuegoDaElTextoEspanolALosSponsorsYALaTiendaSinTextoEnElIdioma)
{
    // In French the bare table and the game's variant agree on this word, so the two checks
    // together show that the fallback neither blanks nor replaces it.
    textos::principal::AplicarIdioma(5);
    EXPECT_STREQ(tx_KLBWinOfertasSponsors::TX_SPONSOR, "SPONSOR") << "the table as it is";
    textos::principal::AplicarIdiomaJuego(5);
    EXPECT_STREQ(tx_KLBWinOfertasSponsors::TX_SPONSOR, "SPONSOR");
    textos::principal::AplicarIdiomaJuego(3);
    // English and, below, Italian have their own sponsor text; the "%s" must survive in each
    // because the caller fills it in.
    EXPECT_STREQ(tx_KLBSponsors::TF_SPONSOR_LIGA_s, "%s during the league.") << "a text of its own stays";
    EXPECT_STREQ(tx_cklbwinmerchandising::TX_TOOL_MANUAL_MERCHANDISING, "Switches merchandising purchases to manual");
    textos::principal::AplicarIdiomaJuego(4);
    EXPECT_STREQ(tx_KLBSponsors::TF_SPONSOR_LIGA_s, "%s durante il campionato.");
}

// Keeps the two guarantees the other walks depend on: no slot is null under any code, and each
// text's list has an end. The loop runs from -1 to 8, so it takes in codes 0 to 7 and one invalid
// code on either side.
TEST_F(Tablas, NingunTextoEsNuloYTodosTerminanEnLista)
{
    for (int32_t nCodigo = -1; nCodigo <= 8; ++nCodigo) {
        Aplicar(nCodigo);
        for (size_t i = 0; i < textos::g_nCatalogo; ++i) {
            const auto& e = textos::g_aCatalogo[i];
            // The count is checked before it serves as the loop's bound, so a damaged catalogue
            // entry ends the test here instead of sending the loop past its slots.
            ASSERT_GE(e.nElementos, 1u);
            ASSERT_LE(e.nElementos, 32u);
            // Only an entry marked as a list may have more than one element; a plain key must have
            // exactly one.
            ASSERT_EQ(e.bLista || e.nElementos == 1, true) << e.pszClave;
            for (size_t k = 0; k < e.nElementos; ++k) {
                // Fatal on purpose: Lista in the next statement walks the text's bytes and could
                // not do so from a null pointer. The limit of 4096 then catches a text whose
                // closing empty string is missing and whose walk ran on into other data.
                ASSERT_NE(e.ppTextos[k], nullptr) << e.pszClave;
                // Walking to the list's end stays inside the literal (the sanitizer would tell).
                EXPECT_LT(Lista(e.ppTextos[k]).size(), 4096u);
            }
        }
    }
}

// A question or an exclamation keeps its marks against its words: no space before "?" or "!" (but
// in French, whose own rule puts one there), none after the Spanish opening marks.
TEST_F(Tablas, LosSignosDePreguntaYExclamacionVanPegados)
{
    // One language and whether the opening marks are checked for it as well as the closing ones.
    struct SIdiomaSignos {
        int32_t nCodigo;
        bool bAperturas;  // the language opens questions and exclamations ("\xBF", "\xA1")
    };
    // French is left out because its own spacing rule would fail the first condition. Only the two
    // Spanish variants check the opening marks.
    const SIdiomaSignos idiomas[] = {{textos::kIdiomaEspanol, true},   {textos::kIdiomaArgentino, true},
                                     {textos::kIdiomaIngles, false},   {textos::kIdiomaItaliano, false},
                                     {textos::kIdiomaCatalan, false},  {textos::kIdiomaAleman, false}};
    for (const SIdiomaSignos& i : idiomas) {
        Aplicar(i.nCodigo);
        for (size_t k = 0; k < textos::g_nCatalogo; ++k) {
            const auto& e = textos::g_aCatalogo[k];
            for (size_t n = 0; n < e.nElementos; ++n) {
                // The whole list is taken, not just the first string, so further strings are
                // checked too. The zeros between them keep the last character of one from pairing
                // with the first of the next.
                const std::string t = Lista(e.ppTextos[n]);
                // Written as p + 1 < size, not p < size - 1, because the size is unsigned: for an
                // empty text the subtraction would wrap round to a huge bound and the loop would
                // read outside the string.
                for (size_t p = 0; p + 1 < t.size(); ++p) {
                    const char a = t[p], b = t[p + 1];
                    // A pair is loose when a space comes just before a closing mark or just after
                    // an opening one. In "seguro ?" the pair ' ' and '?' fails, while in "seguro?"
                    // the pair 'o' and '?' passes.
                    const bool suelto = (a == ' ' && (b == '?' || b == '!')) ||
                                        (i.bAperturas && (a == '\xBF' || a == '\xA1') && b == ' ');
                    // c_str() makes the message show the text up to its first zero, so for a fault
                    // in a later string it prints the first one; the key's name still identifies
                    // the entry.
                    EXPECT_FALSE(suelto) << e.pszClave << " (language " << i.nCodigo << "): \"" << t.c_str() << "\"";
                }
            }
        }
    }
}

// One thing, one term in each language: the hub's entry for the set-piece takers and the title of the
// screen it opens (German read STANDARDS over SCHÜTZEN), and the German UEFA cup, which some texts
// called UEFA-Cup and others UEFA-Pokal.
TEST_F(Tablas, UnTerminoPorCosaEnCadaIdioma)
{
    // Walks the codes by number from Spanish to German, so the languages between them are covered
    // without being listed.
    for (int32_t idioma = textos::kIdiomaEspanol; idioma <= textos::kIdiomaAleman; ++idioma) {
        Aplicar(idioma);
        EXPECT_STREQ(tx_klbgfx_dialog::TEXTO_TIRADORES, tx_klbwintiradores::TX_SELECCIONARTIRADORES)
            << "language " << idioma;
    }
    Aplicar(textos::kIdiomaAleman);
    // Counts the mentions found, so that the test cannot pass merely because no text contained
    // "UEFA-" at all.
    int nombrada = 0;
    for (size_t k = 0; k < textos::g_nCatalogo; ++k) {
        const auto& e = textos::g_aCatalogo[k];
        for (size_t n = 0; n < e.nElementos; ++n) {
            const std::string t = Lista(e.ppTextos[n]);
            // Each search resumes one character after the last hit, so a text naming the cup
            // several times, or in several of its strings, has every mention checked.
            for (size_t p = t.find("UEFA-"); p != std::string::npos; p = t.find("UEFA-", p + 1)) {
                // The comparison below covers the ten characters of "UEFA-Pokal" from the hit
                // onwards, so words that continue after it are accepted. If fewer than ten
                // characters remain, compare takes what is left and reports a difference.
                ++nombrada;
                // In capitals on a column's head.
                EXPECT_TRUE(t.compare(p, 10, "UEFA-Pokal") == 0 || t.compare(p, 10, "UEFA-POKAL") == 0)
                    << e.pszClave << ": \"" << t << "\"";
            }
        }
    }
    EXPECT_GE(nombrada, 3) << "the cup's name, short name and objective";
}

// Argentine is a separate language code, not a patch over Spanish, so both sides need checking:
// the words that change and the ones that must stay.
TEST_F(Tablas, ArgentinoCambiaElVocabulario)
{
    // Each row gives a slot, its Spanish text and its Argentine text. Rows with the same text
    // twice, such as "DEF" or "VIP", are deliberate: they fix the words Argentine shares with
    // Spanish, within the same lists whose other elements change.
    const std::vector<idiomas_prueba::SEspanolArgentino> aCasos = {
        {&tx_MIXED::TX_DEMARC1[0], "POR", "ARQ"},
        {&tx_MIXED::TX_DEMARC2[0], "PORTERO", "ARQUERO"},
        {&tx_MIXED::TX_DEMARC1[1], "DEF", "DEF"},
        {&tx_MIXED::TX_CORTO_ASIENTO[0], "Grada", "Popular"},
        {&tx_MIXED::TX_CORTO_ASIENTO[3], "VIP", "VIP"},
        {&tx_MIXED::TX_AFICION, "AFICI\xD3N", "HINCHAS"},
        {&tx_MIXED::TX_ORDENADOR, "ORDENADOR", "COMPUTADORA"},
        {&tx_busqueda::TX_RANGOPRECIO4, "50 - 100 m.", " 300000- 580000 $."},
        {&tx_comp::TX_JORN, "Jornada %u", "Fecha %u"},
        {&tx_comp::TX_COPA_ESCOCIA_NAME, "COPA DE ESCOCIA", "COPA DE ESCOCIA"},
        {&tx_comp::TX_ERROR_EXTRANJERO_ALI4, "No se permite alinear a m\xE1s de 4 jugadores extranjeros.", "No se permite alinear a m\xE1s de 4 jugadores extranjeros."},
        {&tx_comp_ar::TEXT_JORNADA, "Jornada", "Fecha"},
        {&tx_comp::TX_OBJETIVO_1[3], "Permanencia", "No Descender"},
        {&tx_noticias::TF_TITPARTCELEBRADOS_s[0], "%s y %s acaban en tablas", "%s y %s acaba en empate"},
        {&tx_gfxklbmainwnd::INI_PANTALLA, "PANTALLA COMPLETA", "PANTALLA COMPLETA"},
        {&TEXTO_NOMBREPRODUCTO, "TRIVANTO", "TRIVANTO"},
    };
    idiomas_prueba::ComprobarEspanolArgentino(aCasos);
}

// A sample of texts across languages, taken from places where a value is easy to lose: empty
// texts, list elements, trailing spaces and format strings.
TEST_F(Tablas, OtrosIdiomasCitados)
{
    struct SCaso {
        int32_t nCodigo;
        const char* const* ppTexto;
        // An empty string here is a real expectation, not a gap: the text exists and must be
        // empty, as TEXTO_PLURAL[1] is in Spanish while Italian has "a".
        const char* pszEsperado;
    };
    // Comparison is exact to the byte, so the space ending "Della squadra " counts; without it, a
    // name put after the article would run into it. The literals broken in two lines are joined by
    // the compiler into one text.
    const std::vector<SCaso> aCasos = {
        {3, &tx_MIXED::TX_VER_DIFERENTE, "DIFFERENT VERSION"},
        {4, &tx_MIXED::TX_VER_DIFERENTE, "VERSIONE DIVERSA"},
        {3, &tx_gfxklbmainwnd::INI_TRANSICIONES, "TRANSITIONS"},
        {7, &tx_gfxklbmainwnd::INI_TRANSICIONES, "\xDC" "BERG\xC4NGE"},
        {5, &tx_gfxklbmainwnd::INI_TRANSICIONES, ""},
        {6, &tx_gfxklbmainwnd::INI_MASTERSONIDO, ""},
        {6, &tx_gfxklbmainwnd::INI_SONIDO, "SO"},
        {4, &tx_gfxklbmainwnd::INI_MUSICA, "MUSICA"},
        {3, &tx_comp_uk::TEXTO_CCCUP, "ENGLISH LEAGUE TROPHY"},
        {3, &tx_comp_uk::TEXTO_SORTEOCCCUP, "English League Trophy"},
        {3, &tx_comp::TX_COPA_BELGICA_NAME, "BELGIAN CUP"},
        {3, &tx_comp::TX_NOMBRE_FASES_COPA_BELGICA[0], "1st Round"},
        {4, &tx_comp::TX_JORN, "%u\xAA Giornata"},
        {4, &tx_equipo::TEXTO_PLURAL[1], "a"},
        {1, &tx_equipo::TEXTO_PLURAL[1], ""},
        {4, &tx_equipo::TEXT_ARTICULOS[15], "Della squadra "},
        {1, &tx_equipo::TEXT_ARTICULOS[15], ""},
        {3, &tx_noticias::TF_TitRuedaDP_Moderado[0], "Statements from %s"},
        {4, &tx_noticias::TF_TitRuedaDP_Moderado[0], "Dichiarazioni di %s"},
        {5, &tx_noticias::TF_TITTITULOS_s[0], "Le %s, champion %s"},
        {6, &tx_comp::TX_LIGA3_GRUPO_NAME, "3a I"},
        {3, &tx_comp_eu::TEXTO_RONDA1_IDA, "1st Round 1st Leg"},
        {3, &tx_comp_eu::TEXTO_R2_IDA, "2nd Round 1st Leg"},
        {1, &tx_comp_eu::TEXTO_R2_IDA, "Ronda 1 - I."},
        {2, &tx_comp_ar::TEXTO_OBJETIVO_3[2], "No Descender"},
        {5, &tx_comp_it::TEXT_ASC7, "Mont\xE9" "e"},
        {6, &tx_comp_it::TEXT_ASC0, "Ascens"},
        {4, &tx_comp_it::TEXT_ASC3, "Promozione"},
        {1, &tx_nxdate::mesesm[0], "Enero"},
        {1, &tx_nxdate::mesesm[11], "Diciembre"},
        // The floodlights' power with the language's thousands separator.
        {3, &tx_klbwinestresumen::TX_FOCOS2, "1,000 kW"},
        {5, &tx_klbwinestresumen::TX_FOCOS3, "1 500 kW"},
        {7, &tx_klbwinestresumen::TX_FOCOS2, "1.000 kW"},
        // The calendar screen's title and panels in English.
        {3, &tx_pantallacalendario::TEXT_CALENDARIO, "FIXTURES"},
        {3, &tx_pantallacalendario::TEXT_HOY, "TODAY"},
        {3, &tx_pantallacalendario::TEXT_PROXIMOS, "NEXT"},
        // The board's dismissals, told by the hub in the game's language.
        {3, &tx_klbwinmenuprincipal::TX_DESPIDO_AFICION,
         "The fans have lost patience with the results and the board dismisses you. You are fired."},
        {3, &tx_klbwinmenuprincipal::TX_DESPIDO_DIRECTIVA,
         "The board has lost confidence in you and has decided to dismiss you. You are fired."},
        {2, &tx_klbwinmenuprincipal::TX_DESPIDO_PLANTILLA,
         "Con menos de 16 jugadores en el plantel el equipo no puede competir: la directiva te destituye. "
         "Est\xE1s despedido."},
        // The board speaks to him as its notices and the other screens do (vous, Sie).
        {5, &tx_klbwinmenuprincipal::TX_DESPIDO_AFICION,
         "Les supporters ont perdu patience face aux r\xE9sultats et la direction vous d\xE9met. Vous \xEAtes "
         "renvoy\xE9."},
        {7, &tx_klbwinmenuprincipal::TX_DESPIDO_DIRECTIVA,
         "Der Vorstand hat das Vertrauen in Sie verloren und beschlossen, Sie zu entlassen. Sie sind gefeuert."},
    };
    for (const auto& c : aCasos) {
        // Each row applies its own code, so rows may be added or moved freely without depending on
        // the one before.
        Aplicar(c.nCodigo);
        EXPECT_STREQ(*c.ppTexto, c.pszEsperado) << "code " << c.nCodigo;
    }
}

// A position's name reads in the player's language: no English name of the two position lists is
// the Spanish one (the sweeper's was "LIBERO" in five languages), and the sweeper is each
// language's own word.
TEST_F(Tablas, LosPuestosSeLeenEnElIdiomaDelJugador)
{
    // Each list is an array of slots and the loop variable points at its first one. The same
    // pointer therefore reads Spanish after Aplicar(1) and English after Aplicar(3).
    for (const char* const* lista : {tx_MIXED::TX_ROLES, tx_MIXED::TX_ROLES2}) {
        Aplicar(1);
        // The Spanish names are copied as strings. Besides outliving the change of language, this
        // makes the later comparison go by characters; two plain pointers would be compared by
        // address and differ even for equal names.
        std::vector<std::string> espanol;
        for (int i = 0; i < 18; ++i)
            espanol.emplace_back(lista[i]);
        // The check is by position: name i in English against name i in Spanish, for the 18 places
        // of each list. A word shared between different positions would not fail.
        Aplicar(3);
        for (int i = 0; i < 18; ++i)
            EXPECT_NE(espanol[static_cast<size_t>(i)], lista[i]) << "position " << i << " in English";
    }
    // The sweeper is element 3 in both lists. Italian and German do read "LIBERO", without the
    // accent of the Spanish form, which is why the test above compares only English with Spanish
    // and this table states each language's word.
    const struct {
        int32_t nCodigo;
        const char* pszLibero;
    } aCasos[] = {{1, "L\xCD" "BERO"}, {2, "L\xCD" "BERO"}, {3, "SWEEPER"}, {4, "LIBERO"},
                  {5, "LIB\xC9" "RO"},  {6, "LLIURE"},         {7, "LIBERO"}};
    for (const auto& c : aCasos) {
        Aplicar(c.nCodigo);
        EXPECT_STREQ(tx_MIXED::TX_ROLES[3], c.pszLibero) << "code " << c.nCodigo;
        EXPECT_STREQ(tx_MIXED::TX_ROLES2[3], c.pszLibero) << "code " << c.nCodigo;
    }
}

// The abbreviations of a player's figures stand side by side as the team editor's captions and the
// squad lists' column heads: in every language each is its own (the French left free kick once read
// "AG", as aggression does).
TEST_F(Tablas, LasAbreviaturasDeLasCifrasDelJugadorSonDistintas)
{
    // Addresses of slots, so the one array serves all seven languages; it is read anew after each
    // Aplicar. A figure that gains a caption beside these has to be added here to be compared.
    const char* const* const aAbreviaturas[] = {
        &tx_MIXED::TX_ROL, &tx_MIXED::TX_VE,  &tx_MIXED::TX_RE,  &tx_MIXED::TX_AG,   &tx_MIXED::TX_CA,
        &tx_MIXED::TX_RG,  &tx_MIXED::TX_RM,  &tx_MIXED::TX_PA,  &tx_MIXED::TX_TI,   &tx_MIXED::TX_ENT,
        &tx_MIXED::TX_PO,  &tx_MIXED::TX_GOLESPENALTY, &tx_MIXED::TX_CIZQ, &tx_MIXED::TX_CDER, &tx_MIXED::TX_FIZQ,
        &tx_MIXED::TX_FDER, &tx_MIXED::TX_EN, &tx_MIXED::TX_EF, &tx_MIXED::TX_MO,   &tx_MIXED::TX_ME};
    for (int32_t nCodigo = 1; nCodigo <= 7; ++nCodigo) {
        Aplicar(nCodigo);
        // Twenty abbreviations, so the two loops below compare 190 pairs in each language. The
        // inner one starts at i + 1, which avoids comparing a text with itself and taking any pair
        // twice.
        const size_t n = sizeof aAbreviaturas / sizeof aAbreviaturas[0];
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j)
                EXPECT_STRNE(*aAbreviaturas[i], *aAbreviaturas[j])
                    << "code " << nCodigo << ", abbreviations " << i << " and " << j;
    }
}

// Captions whose box holds the language's whole words read them whole: German once wrote "MONATL.
// KOSTEN" on the insurance panel and the physio page, "EINN. UND AUSGABEN" over the cash screen,
// "MITTELFELDSP." over the player card, "SEITL. KAMERA" in the match's camera menu and "Autom.
// Aufstellungen" in the general options (and the hub's question that names that box); the section
// panel's advanced tactics were cut short in four languages ("Erw. Taktik", "Tatt. avanzate"); the
// French works page "Coût hebdo. des travaux :" and the catering information "INFO RESTAUR.". German
// calls the goals' replay in the match menu by its own word, not the English "AUTO REPLAY".
TEST_F(Tablas, LosRotulosConSitioNoSeAbrevian)
{
    // Each row names only a language and a text, since the test looks for the mark of an
    // abbreviation and does not fix the wording. pszClave repeats the name because a slot's
    // address cannot tell it in a failure message.
    const struct {
        int32_t nCodigo;
        const char* const* ppszTexto;
        const char* pszClave;
    } aCasos[] = {
        {7, &tx_MIXED::TX_COSTEMENSUAL, "TX_COSTEMENSUAL"},
        {7, &tx_klbwincaja::TEXTO_INGRYGAST, "TEXTO_INGRYGAST"},
        {5, &tx_klbwinestobras::TEXTO_TOTALREMODELACIONSEMANAL, "TEXTO_TOTALREMODELACIONSEMANAL"},
        {5, &tx_MIXED::TX_INFOCATERING, "TX_INFOCATERING"},
        {4, &tx_MIXED::TX_CALIF, "TX_CALIF"},
        {6, &tx_MIXED::TX_CALIF, "TX_CALIF"},
        {7, &tx_MIXED::TX_CALIF, "TX_CALIF"},
        {4, &tx_MIXED::TX_PARAM, "TX_PARAM"},
        {7, &tx_MIXED::TX_DEMARC2[2], "TX_DEMARC2[2]"},
        {7, &tx_menuspartido::TX_CAMARAS[0], "TX_CAMARAS[0]"},
        {7, &tx_menuspartido::TX_CAMARAS[1], "TX_CAMARAS[1]"},
        {7, &tx_KLBWinMainOption::TX_CAJA_RENOVACIONES, "TX_CAJA_RENOVACIONES"},
        {7, &tx_KLBWinMainOption::TX_CAJA_ALINEACIONES, "TX_CAJA_ALINEACIONES"},
        {4, &tx_klbgfx_dialog::TEXTO_TACTICASAV, "TEXTO_TACTICASAV"},
        {5, &tx_klbgfx_dialog::TEXTO_TACTICASAV, "TEXTO_TACTICASAV"},
        {6, &tx_klbgfx_dialog::TEXTO_TACTICASAV, "TEXTO_TACTICASAV"},
        {7, &tx_klbgfx_dialog::TEXTO_TACTICASAV, "TEXTO_TACTICASAV"},
    };
    for (const auto& c : aCasos) {
        Aplicar(c.nCodigo);
        // Any full stop counts as an abbreviation, even at the very end, so none of these captions
        // may contain one. The search ends at the first zero, which leaves shorter variants stored
        // as further strings free to be abbreviated.
        EXPECT_EQ(std::strchr(*c.ppszTexto, '.'), nullptr) << "code " << c.nCodigo << ", " << c.pszClave << ": "
                                                          << *c.ppszTexto;
    }
    // The replay entries need a check of their own, as an English word has no full stop to give it
    // away. The search is case-sensitive and looks only for capitals.
    Aplicar(7);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::strstr(tx_menuspartido::TX_REPETIR_GOLES[i], "REPLAY"), nullptr)
            << tx_menuspartido::TX_REPETIR_GOLES[i];
}

// A translation may use a leading run of the Spanish text's arguments: the caller
// passes the Spanish ones, and the text shows as many as it has placeholders.
TEST_F(Tablas, FormatosConLosArgumentosDelEspanol)
{
    // Large enough for every text formatted here; snprintf would cut a longer one instead of
    // writing past the end, and the comparison would then fail.
    char sz[512];
    Aplicar(1);
    std::snprintf(sz, sizeof sz, tx_MIXED::TX_MAXOFERTAS[1], 4u);
    EXPECT_STREQ(sz, "La directiva s\xF3lo te deja hacer 4 ofertas.");
    // The Spanish text uses both arguments, the reserve team and then its parent club. This fixes
    // the order that every translation must follow, because the call does not change with the
    // language.
    std::snprintf(sz, sizeof sz, tx_comp_es::TEXTO_EQCPUDESC, "Filial B", "Club");
    EXPECT_STREQ(sz, "El Filial B se ha visto obligado a descender de categoría al ser\nfilial del Club, que ha descendido");
    Aplicar(4);
    // The same call with the Italian text, which has one placeholder: "Filial B" is used and
    // "Club" is ignored, as printf allows for surplus arguments. The reverse is not allowed: a
    // translation with more placeholders than arguments, or with them in another order of types,
    // would have undefined behaviour.
    std::snprintf(sz, sizeof sz, tx_comp_es::TEXTO_EQCPUDESC, "Filial B", "Club");
    EXPECT_STREQ(sz, "La squadra Filial B \xE8 stata retrocessa nella categoria\n");
    std::snprintf(sz, sizeof sz, tx_comp::TX_JORN, 1u);
    EXPECT_STREQ(sz, "1\xAA Giornata");
    Aplicar(3);
    // The year's apostrophe is an argument of its own, so "APERTURA", "'" and 99 give "APERTURA
    // '99".
    std::snprintf(sz, sizeof sz, tx_comp_ar::TEXT_CAMPEON, "APERTURA", "'", 99u);
    EXPECT_STREQ(sz, "APERTURA '99 CHAMPIONS");
    Aplicar(0);  // a key display holds no placeholder and prints as itself
    std::snprintf(sz, sizeof sz, tx_comp_ar::TEXT_CAMPEON, "APERTURA", "'", 99u);
    EXPECT_STREQ(sz, "TEXT_CAMPEON(tx_comp_ar)");
}

// The line names of the settings files are texts like any other.
TEST_F(Tablas, NombresDeLineasDeLosFicherosDeAjustes)
{
    // The order matters: the checks further down use positions in this array. 3 is INI_NIVEL_RUV,
    // 6 INI_EMPLEADOSANIMADOS, 7 INI_MASTERSONIDO, 8 INI_MASTERVOLUME, 9 INI_MUSICA, and 13 and 14
    // the two device names. Inserting a name in the middle shifts them all.
    const char* const* const apIni[] = {
        &tx_gfxklbmainwnd::INI_TRANSICIONES, &tx_gfxklbmainwnd::INI_PANTALLA, &tx_gfxklbmainwnd::INI_POSICION,
        &tx_gfxklbmainwnd::INI_NIVEL_RUV, &tx_gfxklbmainwnd::INI_MENSAJESHABLADOS,
        &tx_gfxklbmainwnd::INI_VOLUMENMENSAJES, &tx_gfxklbmainwnd::INI_EMPLEADOSANIMADOS,
        &tx_gfxklbmainwnd::INI_MASTERSONIDO, &tx_gfxklbmainwnd::INI_MASTERVOLUME, &tx_gfxklbmainwnd::INI_MUSICA,
        &tx_gfxklbmainwnd::INI_VOLUMEN_MUSICA, &tx_gfxklbmainwnd::INI_SONIDO, &tx_gfxklbmainwnd::INI_VOLUMEN_SONIDO,
        &tx_gfxklbmainwnd::INI_DISPOSITIVOMIDI, &tx_gfxklbmainwnd::INI_DISPOSITIVOSONIDO};
    // One row for each code from 0 to 7, so the first index is the language code itself. The names
    // are stored as strings so that rows can be compared by content after the language has
    // changed.
    std::vector<std::vector<std::string>> aPorCodigo(8);
    for (int32_t n = 0; n < 8; ++n) {
        Aplicar(n);
        for (const auto* p : apIni)
            aPorCodigo[n].push_back(*p);
    }
    EXPECT_EQ(aPorCodigo[1], aPorCodigo[2]) << "Spanish and Argentine files are interchangeable";
    // Every English name is compared with every Spanish one, not only with its counterpart, so an
    // English line name cannot be taken for a different Spanish setting either.
    for (const auto& sIngles : aPorCodigo[3])
        for (const auto& sEspanol : aPorCodigo[1])
            EXPECT_NE(sIngles, sEspanol);
    for (const auto& s : aPorCodigo[5])
        EXPECT_EQ(s, "") << "French: every name empty";
    // Empty names in Catalan are expected only at these four positions among those checked;
    // INI_EMPLEADOSANIMADOS, at position 6, has a text and it is the Spanish one.
    EXPECT_EQ(aPorCodigo[6][7], "");   // Catalan: the master, MIDI and device names are empty
    EXPECT_EQ(aPorCodigo[6][8], "");
    EXPECT_EQ(aPorCodigo[6][13], "");
    EXPECT_EQ(aPorCodigo[6][14], "");
    EXPECT_EQ(aPorCodigo[6][6], "EMPLEADOS ANIMADOS");
    // These three pairs record names that different languages share: Italian with Spanish, Italian
    // with German, and English with German.
    EXPECT_EQ(aPorCodigo[4][9], aPorCodigo[1][9]);  // "MUSICA"
    EXPECT_EQ(aPorCodigo[4][8], aPorCodigo[7][8]);  // "MASTER VOLUME"
    EXPECT_EQ(aPorCodigo[3][3], aPorCodigo[7][3]);  // "PIS LEVEL"
    // Under code 0 the line names become key displays like any other text, so a settings file
    // would not find its usual names there.
    EXPECT_EQ(aPorCodigo[0][0], "INI_TRANSICIONES(tx_gfxklbmainwnd)");
}

// Further strings of a text follow its first; every reader but EnesimaCadena sees the first.
TEST_F(Tablas, TextosDeVariasCadenas)
{
    struct SCaso {
        int32_t nCodigo;
        const char* const* ppTexto;
        // Held as a std::string because it contains zeros between and after its strings; a plain C
        // string would seem to end at the first one.
        std::string sLista;
    };
    using namespace std::string_literals;
    // Builds the expected list of the 17 third division groups, each as the ordinal, a space, the
    // Roman numeral and a closing zero: "3\xAA I", then "3\xAA II", and so on up to XVII.
    std::string sGrupos;
    const char* const apRomanos[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX",
                                     "X", "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII"};
    for (const char* r : apRomanos)
        sGrupos += "3\xAA "s + r + '\0';
    // The s suffix keeps a literal's full length, embedded zeros included. Where a digit follows a
    // zero the literal is split, as in "\0" "1/4-Finale", since "\01" would be read as a single
    // octal character. The row for TX_AFICION shows that an ordinary text is simply a list of one.
    const std::vector<SCaso> aCasos = {
        {1, &tx_MIXED::TX_LEYENDA[0], "Zurdo\0ZURDO\0"s},
        {2, &tx_MIXED::TX_LEYENDA[2], "Ambidiestro\0AMBIDIESTRO\0"s},
        {1, &tx_MIXED::TX_AFICION, "AFICI\xD3N\0"s},
        {7, &tx_MIXED::TX_NO, "NEIN\0N\0"s},
        {7, &tx_comp::TX_PTS, "PKTE.\0PKT\0"s},
        {1, &tx_comp::TX_PTS, "PTS.\0"s},
        {7, &tx_comp::TX_1_4, "Viertelfinale\0" "1/4-Finale\0"s},
        {1, &tx_comp::TX_LIGA_ASCENSO, "Liguilla Promoci\xF3n\0L.ASCENSO\0"s},
        {4, &tx_comp::TX_LIGA_ASCENSO, "Girone Promozione\0PROMOZIONE\0"s},
        {1, &tx_comp_ar::LIGAARG_1B_I_NAME, "1\xAA" "B Int.\0" "1\xAA B Interior\0"s},
        {1, &tx_comp::TX_LIGA3_GRUPO_NAME, sGrupos},
        {4, &tx_comp::TX_LIGA3_GRUPO_NAME, sGrupos},
    };
    for (const auto& c : aCasos) {
        Aplicar(c.nCodigo);
        // Whole lists are compared, so a missing, extra or reordered string fails even though
        // readers of the first string would notice nothing.
        EXPECT_EQ(Lista(*c.ppTexto), c.sLista) << "code " << c.nCodigo;
    }
}

// Per context, how many texts a language has of its own, share with Spanish or
// leave empty; the figures are those of the translation tables. Together the
// rows cover every key of both tables.
struct SCobertura {
    textos::ETabla eTabla;
    // Names a context within eTabla only: tx_comp and tx_noticias occur in both tables, so both
    // fields together identify a row.
    const char* pszContexto;
    // Keys are catalogue entries and texts are their elements, so a list of seven names is one key
    // and seven texts. A text made of several strings still counts once.
    int nClaves, nTextos;
    int nEspanolVacios;                 // Spanish: empty texts (the rest are its own)
    // These three split the texts without overlap, so in each row they add up to nTextos: for
    // tx_MIXED, 61 + 268 + 0 = 329.
    int nArgPropios, nArgEspanol, nArgVacios;
};

// A change detector for the translations: adding a key, or changing a text so that Argentine
// starts or stops matching Spanish, alters a figure, and the context's row has to be updated with
// it.
TEST_F(Tablas, CoberturaDeEspanolYArgentinoPorContexto)
{
    using textos::ETabla;
    // The order of the rows is free, but each pair of table and context must appear once. A
    // missing row leaves its keys out of the final sum, and a repeated one counts them twice.
    const std::vector<SCobertura> aEsperado = {
        {ETabla::Principal, "tx_MIXED", 239, 329, 0, 61, 268, 0},
        {ETabla::Principal, "tx_busqueda", 10, 10, 0, 10, 0, 0},
        {ETabla::Principal, "tx_cnxaviso", 2, 2, 0, 0, 2, 0},
        {ETabla::Edicion, "", 1, 1, 0, 0, 1, 0},
        {ETabla::Edicion, "tx_PRODUCTO", 1, 1, 0, 0, 1, 0},
        {ETabla::Edicion, "tx_comp", 1, 1, 0, 0, 1, 0},
        {ETabla::Edicion, "tx_pantallaestadisticas", 1, 1, 0, 0, 1, 0},
        {ETabla::Edicion, "tx_noticias", 4, 10, 0, 6, 4, 0},
        {ETabla::Principal, "tx_comp", 208, 233, 0, 7, 226, 0},
        {ETabla::Principal, "tx_comp_ar", 21, 23, 0, 3, 20, 0},
        {ETabla::Principal, "tx_comp_de", 12, 17, 0, 0, 17, 0},
        {ETabla::Principal, "tx_comp_es", 19, 19, 0, 0, 19, 0},
        {ETabla::Principal, "tx_comp_es_t", 28, 28, 0, 0, 28, 0},
        {ETabla::Principal, "tx_comp_eu", 26, 26, 0, 0, 26, 0},
        {ETabla::Principal, "tx_comp_fr", 7, 12, 0, 0, 12, 0},
        {ETabla::Principal, "tx_comp_it", 34, 45, 0, 0, 45, 0},
        {ETabla::Principal, "tx_comp_mundo", 22, 27, 0, 3, 24, 0},
        {ETabla::Principal, "tx_comp_uk", 21, 34, 0, 0, 34, 0},
        {ETabla::Principal, "tx_gfxcompeticionutil", 3, 3, 0, 0, 3, 0},
        {ETabla::Principal, "tx_liga2bpromres", 1, 1, 0, 0, 1, 0},
        {ETabla::Principal, "tx_liga2bresult", 2, 2, 0, 0, 2, 0},
        {ETabla::Principal, "tx_contratostv", 9, 9, 0, 0, 9, 0},
        {ETabla::Principal, "tx_nxdate", 6, 39, 0, 0, 39, 0},
        {ETabla::Principal, "tx_empleados", 39, 60, 9, 19, 32, 9},
        {ETabla::Principal, "tx_equipo", 3, 19, 7, 0, 12, 7},
        {ETabla::Principal, "tx_jugador", 3, 14, 1, 0, 13, 1},
        {ETabla::Principal, "tx_lesion", 1, 18, 0, 0, 18, 0},
        {ETabla::Principal, "tx_noticias", 55, 113, 0, 34, 79, 0},
        {ETabla::Principal, "tx_gfxklbmainwnd", 55, 55, 0, 7, 48, 0},
        {ETabla::Principal, "tx_partidas", 25, 25, 0, 0, 25, 0},
        {ETabla::Principal, "tx_pantallacalendario", 12, 40, 0, 1, 39, 0},
        {ETabla::Principal, "tx_pantallaestadisticas", 1, 1, 0, 0, 1, 0},
        {ETabla::Principal, "tx_pantallafinaljornada", 2, 2, 0, 0, 2, 0},
        {ETabla::Principal, "tx_pantallagoleadores", 2, 2, 0, 2, 0, 0},
        {ETabla::Principal, "tx_pantallapartido", 25, 25, 0, 11, 14, 0},
        {ETabla::Principal, "tx_pantallapretemporada", 9, 9, 0, 0, 9, 0},
        {ETabla::Principal, "tx_pantallaprogresoliga", 2, 2, 0, 2, 0, 0},
        {ETabla::Principal, "tx_pantallaprogresotemporadas", 2, 2, 0, 0, 2, 0},
        {ETabla::Principal, "tx_pantallaresultados", 3, 3, 0, 0, 3, 0},
        {ETabla::Principal, "tx_pantallascompinfo", 14, 14, 0, 2, 12, 0},
        {ETabla::Principal, "tx_pantallaseleccionsimuladormundial", 36, 36, 0, 9, 27, 0},
        {ETabla::Principal, "tx_pantallasorteo", 4, 4, 0, 0, 4, 0},
        {ETabla::Principal, "tx_pantallavisionadopartidos", 4, 4, 0, 2, 2, 0},
        {ETabla::Principal, "tx_klb8dlgordenacion", 74, 74, 0, 14, 60, 0},
        {ETabla::Principal, "tx_klbgfx_dialog", 29, 29, 0, 5, 24, 0},
        {ETabla::Principal, "tx_klbwinalineacion", 7, 7, 0, 0, 7, 0},
        {ETabla::Principal, "tx_klbwincaja", 85, 85, 0, 6, 79, 0},
        {ETabla::Principal, "tx_klbwincatering", 22, 38, 0, 12, 26, 0},
        {ETabla::Principal, "tx_klbwinestadioneo", 14, 14, 0, 2, 12, 0},
        {ETabla::Principal, "tx_klbwinestdiapartido", 10, 10, 0, 1, 9, 0},
        {ETabla::Principal, "tx_klbwinestobras", 12, 12, 0, 1, 11, 0},
        {ETabla::Principal, "tx_klbwinestremodelar", 26, 26, 0, 6, 20, 0},
        {ETabla::Principal, "tx_klbwinestresumen", 64, 64, 0, 3, 61, 0},
        {ETabla::Principal, "tx_klbwinestvallas", 27, 27, 0, 0, 27, 0},
        {ETabla::Principal, "tx_klbwincartera", 7, 7, 0, 1, 6, 0},
        {ETabla::Principal, "tx_klbwindirectiva", 15, 21, 0, 1, 20, 0},
        {ETabla::Principal, "tx_klbwindorsales", 2, 2, 0, 2, 0, 0},
        {ETabla::Principal, "tx_klbwineditorequi", 3, 3, 0, 0, 3, 0},
        {ETabla::Principal, "tx_klbwinemparejamientos", 4, 4, 0, 0, 4, 0},
        {ETabla::Principal, "tx_klbwinestadoofertas", 7, 7, 0, 1, 6, 0},
        {ETabla::Principal, "tx_klbwinfichaj", 30, 30, 0, 2, 28, 0},
        {ETabla::Principal, "tx_klbwinfichaj_datosp", 35, 35, 0, 3, 32, 0},
        {ETabla::Principal, "tx_klbwinfichaj_entrenar", 1, 7, 0, 0, 7, 0},
        {ETabla::Principal, "tx_klbwinfichaj_fisio", 5, 5, 0, 0, 5, 0},
        {ETabla::Principal, "tx_klbwinfichaj_historial", 72, 88, 0, 25, 63, 0},
        {ETabla::Principal, "tx_klbwinfichaj_ofertas", 12, 22, 0, 7, 15, 0},
        {ETabla::Principal, "tx_klbwinfichaj_renovar", 15, 15, 0, 0, 15, 0},
        {ETabla::Principal, "tx_klbwinfichaj_tacticas", 9, 9, 0, 0, 9, 0},
        {ETabla::Principal, "tx_klbwinfichar", 3, 3, 0, 0, 3, 0},
        {ETabla::Principal, "tx_klbwingaleriagoles", 16, 32, 0, 4, 28, 0},
        {ETabla::Principal, "tx_klbwingraficaaforo", 1, 1, 0, 1, 0, 0},
        {ETabla::Principal, "tx_klbwinhighlights", 51, 51, 0, 21, 30, 0},
        {ETabla::Principal, "tx_klbwinhistorialmanager", 10, 10, 0, 0, 10, 0},
        {ETabla::Principal, "tx_klbwininfotvmerchandising", 11, 11, 0, 2, 9, 0},
        {ETabla::Principal, "tx_klbwinjuveniles", 13, 18, 0, 6, 12, 0},
        {ETabla::Principal, "tx_klbwinlesionados", 1, 1, 0, 0, 1, 0},
        {ETabla::Principal, "tx_klbwinmenuprincipal", 14, 25, 1, 3, 21, 1},
        {ETabla::Principal, "tx_klbwinmenuprincipal2", 6, 6, 0, 0, 6, 0},
        {ETabla::Principal, "tx_klbwinmerchandising", 3, 3, 0, 0, 3, 0},
        {ETabla::Principal, "tx_cklbwinmerchandising", 2, 2, 0, 0, 2, 0},
        {ETabla::Principal, "tx_klbwinneoentrenamiento", 11, 67, 15, 8, 44, 15},
        {ETabla::Principal, "tx_klbwinrecordmanager", 4, 23, 0, 5, 18, 0},
        {ETabla::Principal, "tx_klbwintacticas", 18, 18, 0, 1, 17, 0},
        {ETabla::Principal, "tx_klbwintacticasav", 4, 20, 3, 2, 15, 3},
        {ETabla::Principal, "tx_klbwintiradores", 1, 1, 0, 0, 1, 0},
        {ETabla::Principal, "tx_klbwinniveles", 29, 29, 0, 10, 19, 0},
        {ETabla::Principal, "tx_klbwinopciones", 10, 10, 0, 0, 10, 0},
        {ETabla::Principal, "tx_klbwinseleccion", 2, 2, 0, 0, 2, 0},
        {ETabla::Principal, "tx_klbwinseleccionpaises", 10, 10, 0, 3, 7, 0},
        {ETabla::Principal, "tx_klbwinseleccionpro", 6, 6, 0, 1, 5, 0},
        {ETabla::Principal, "tx_klbwinplantilla", 22, 22, 0, 5, 17, 0},
        {ETabla::Principal, "tx_klbwinsecretario", 11, 11, 0, 0, 11, 0},
        {ETabla::Principal, "tx_klbwinseguros", 8, 8, 0, 0, 8, 0},
        {ETabla::Principal, "tx_klbwinselecjug", 5, 5, 0, 4, 1, 0},
        {ETabla::Principal, "tx_plantilla", 23, 23, 0, 0, 23, 0},
        {ETabla::Principal, "tx_ventanaopciones", 92, 95, 0, 2, 93, 0},
        {ETabla::Principal, "tx_ventanaclasificacion", 2, 2, 0, 0, 2, 0},
        {ETabla::Principal, "tx_ventanagoleador", 2, 2, 0, 0, 2, 0},
        {ETabla::Principal, "tx_menuspartido", 46, 102, 0, 27, 75, 0},
        {ETabla::Principal, "tx_supercopaespresult", 1, 1, 0, 0, 1, 0},
        {ETabla::Principal, "tx_KLBWinMultiJugador", 19, 19, 0, 0, 19, 0},
        {ETabla::Principal, "tx_KLBWinCrearPartida", 3, 3, 0, 0, 3, 0},
        {ETabla::Principal, "tx_KLBWinControlesMultijugador", 2, 2, 0, 0, 2, 0},
        {ETabla::Principal, "tx_KLBWinMainOption", 26, 30, 0, 0, 30, 0},
        {ETabla::Principal, "tx_KLBWinPartidaCreada", 4, 4, 0, 0, 4, 0},
        {ETabla::Principal, "tx_Online", 58, 59, 0, 0, 59, 0},
        {ETabla::Principal, "tx_ventanasonline", 62, 85, 0, 0, 85, 0},
        {ETabla::Principal, "tx_editorequipacion", 30, 36, 0, 1, 35, 0},
        {ETabla::Principal, "tx_KLBWinEditorJug", 7, 27, 0, 0, 27, 0},
        {ETabla::Principal, "tx_contrato", 4, 4, 0, 0, 4, 0},
        {ETabla::Principal, "tx_ascensosresult", 2, 8, 0, 1, 7, 0},
        {ETabla::Principal, "tx_GFXButtonJugador", 7, 7, 0, 0, 7, 0},
        {ETabla::Principal, "tx_KLBWinVerEstadio", 3, 3, 0, 0, 3, 0},
        {ETabla::Principal, "tx_misc", 4, 10, 0, 2, 8, 0},
        {ETabla::Principal, "tx_KLBWinDlgMuestraEquipo", 2, 2, 0, 0, 2, 0},
        {ETabla::Principal, "tx_entrenad", 12, 12, 0, 0, 12, 0},
        {ETabla::Principal, "tx_KLBWinOfertasSponsors", 3, 3, 0, 0, 3, 0},
        {ETabla::Principal, "tx_KLBWinficharentranador", 35, 44, 0, 1, 43, 0},
        {ETabla::Principal, "tx_KLBSponsors", 10, 10, 0, 0, 10, 0},
        {ETabla::Principal, "tx_klbwinempleadomensajes", 3, 3, 0, 0, 3, 0},
        {ETabla::Principal, "tx_dinero", 12, 19, 0, 0, 19, 0},
        {ETabla::Principal, "tx_paises", 4, 115, 0, 0, 115, 0},
    };

    // Spanish is read in full before Argentine is applied, because both share the same slots and
    // only one can be in force at a time.
    Aplicar(1);
    // One inner vector for each catalogue entry, filled in element order, so that aEspanol[i][k]
    // is the Spanish counterpart of element k of entry i in the count below.
    std::vector<std::vector<std::string>> aEspanol(textos::g_nCatalogo);
    for (size_t i = 0; i < textos::g_nCatalogo; ++i)
        for (size_t k = 0; k < textos::g_aCatalogo[i].nElementos; ++k)
            aEspanol[i].push_back(Lista(textos::g_aCatalogo[i].ppTextos[k]));
    Aplicar(2);

    size_t nClavesVistas = 0;
    for (const auto& x : aEsperado) {
        // The counter takes its table and context from the expected row and starts with every
        // figure at zero.
        SCobertura c{x.eTabla, x.pszContexto, 0, 0, 0, 0, 0, 0};
        for (size_t i = 0; i < textos::g_nCatalogo; ++i) {
            const auto& e = textos::g_aCatalogo[i];
            // Both conditions are needed; by context alone, the edition's single tx_comp key would
            // be added to the 208 of the main table.
            if (e.eTabla != x.eTabla || std::strcmp(e.pszContexto, x.pszContexto) != 0)
                continue;
            ++c.nClaves;
            for (size_t k = 0; k < e.nElementos; ++k) {
                ++c.nTextos;
                const std::string sArg = Lista(e.ppTextos[k]);
                // Adds 1 when the Spanish text is empty and 0 otherwise. It is counted apart from
                // the three Argentine figures, so it does not affect their sum.
                c.nEspanolVacios += aEspanol[i][k].empty();
                // Emptiness is tested first, so a text empty in both languages counts as empty and
                // not as shared. In tx_equipo, 7 of the 19 texts are empty in both, which leaves
                // 12 shared and none of its own.
                if (sArg.empty())
                    ++c.nArgVacios;
                else if (sArg == aEspanol[i][k])
                    ++c.nArgEspanol;
                else
                    ++c.nArgPropios;
            }
        }
        nClavesVistas += c.nClaves;
        // These checks are not fatal, so a single run reports every figure that differs in every
        // context, which helps when several rows need updating.
        EXPECT_EQ(c.nClaves, x.nClaves) << x.pszContexto;
        EXPECT_EQ(c.nTextos, x.nTextos) << x.pszContexto;
        EXPECT_EQ(c.nEspanolVacios, x.nEspanolVacios) << x.pszContexto;
        EXPECT_EQ(c.nArgPropios, x.nArgPropios) << x.pszContexto;
        EXPECT_EQ(c.nArgEspanol, x.nArgEspanol) << x.pszContexto;
        EXPECT_EQ(c.nArgVacios, x.nArgVacios) << x.pszContexto;
    }
    // The rows only look for the contexts they name, so an entry from a context without a row
    // would go unseen above. Comparing the sum of matched keys with the size of the catalogue
    // reveals it.
    EXPECT_EQ(nClavesVistas, textos::g_nCatalogo) << "a context of the tables is missing from the expected list";
}

}  // namespace
