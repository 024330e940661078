// Expected coverage of the languages 3 to 7 in the competition texts, the competition
// screens, the player card and the team editor: own, Spanish and empty texts per context;
// and the forms of those languages that the screens and competitions rely on.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cobertura.h"
#include "idiomas_prueba.h"
#include "texts/tablas.h"
#include "texts/tx_KLBWinEditorJug.h"
#include "texts/tx_comp_ar.h"
#include "texts/tx_comp_es_t.h"
#include "texts/tx_comp_it.h"
#include "texts/tx_comp_mundo.h"
#include "texts/tx_klbwinfichaj_fisio.h"
#include "texts/tx_klbwinfichaj_historial.h"
#include "texts/tx_pantallavisionadopartidos.h"

namespace {

using textos::ETabla;

// Columns: table, context, language code, own texts, Spanish texts, empty texts
// (list elements counted one by one).
const cobertura::SFila aFilasGrupo3[] = {
    // Argentine, German, Spanish and European competitions, Spanish summer tournaments.
    {ETabla::Principal, "tx_comp_ar", 3, 17, 6, 0},
    {ETabla::Principal, "tx_comp_ar", 4, 18, 5, 0},
    {ETabla::Principal, "tx_comp_ar", 5, 17, 6, 0},
    {ETabla::Principal, "tx_comp_ar", 6, 16, 7, 0},
    {ETabla::Principal, "tx_comp_ar", 7, 17, 6, 0},
    {ETabla::Principal, "tx_comp_de", 3, 14, 3, 0},
    {ETabla::Principal, "tx_comp_de", 4, 11, 6, 0},
    {ETabla::Principal, "tx_comp_de", 5, 13, 4, 0},
    {ETabla::Principal, "tx_comp_de", 6, 9, 8, 0},
    {ETabla::Principal, "tx_comp_de", 7, 17, 0, 0},
    {ETabla::Principal, "tx_comp_es", 3, 15, 4, 0},
    {ETabla::Principal, "tx_comp_es", 4, 15, 4, 0},
    {ETabla::Principal, "tx_comp_es", 5, 14, 5, 0},
    {ETabla::Principal, "tx_comp_es", 6, 19, 0, 0},
    {ETabla::Principal, "tx_comp_es", 7, 15, 4, 0},
    {ETabla::Principal, "tx_comp_es_t", 3, 28, 0, 0},
    {ETabla::Principal, "tx_comp_es_t", 4, 4, 24, 0},
    {ETabla::Principal, "tx_comp_es_t", 5, 16, 12, 0},
    {ETabla::Principal, "tx_comp_es_t", 6, 16, 12, 0},
    {ETabla::Principal, "tx_comp_es_t", 7, 28, 0, 0},
    {ETabla::Principal, "tx_comp_eu", 3, 26, 0, 0},
    {ETabla::Principal, "tx_comp_eu", 4, 24, 2, 0},
    {ETabla::Principal, "tx_comp_eu", 5, 22, 4, 0},
    {ETabla::Principal, "tx_comp_eu", 6, 21, 5, 0},
    {ETabla::Principal, "tx_comp_eu", 7, 26, 0, 0},

    // French, Italian, world and English competitions, competition utilities.
    {ETabla::Principal, "tx_comp_fr", 3, 11, 1, 0},
    {ETabla::Principal, "tx_comp_fr", 4, 11, 1, 0},
    {ETabla::Principal, "tx_comp_fr", 5, 12, 0, 0},
    {ETabla::Principal, "tx_comp_fr", 6, 10, 2, 0},
    {ETabla::Principal, "tx_comp_fr", 7, 12, 0, 0},
    {ETabla::Principal, "tx_comp_it", 3, 36, 9, 0},
    {ETabla::Principal, "tx_comp_it", 4, 40, 5, 0},
    {ETabla::Principal, "tx_comp_it", 5, 40, 5, 0},
    {ETabla::Principal, "tx_comp_it", 6, 29, 16, 0},
    {ETabla::Principal, "tx_comp_it", 7, 41, 4, 0},
    {ETabla::Principal, "tx_comp_mundo", 3, 26, 1, 0},
    {ETabla::Principal, "tx_comp_mundo", 4, 25, 2, 0},
    {ETabla::Principal, "tx_comp_mundo", 5, 25, 2, 0},
    {ETabla::Principal, "tx_comp_mundo", 6, 20, 7, 0},
    {ETabla::Principal, "tx_comp_mundo", 7, 27, 0, 0},
    {ETabla::Principal, "tx_comp_uk", 3, 25, 9, 0},
    {ETabla::Principal, "tx_comp_uk", 4, 23, 11, 0},
    {ETabla::Principal, "tx_comp_uk", 5, 23, 11, 0},
    {ETabla::Principal, "tx_comp_uk", 6, 7, 27, 0},
    {ETabla::Principal, "tx_comp_uk", 7, 29, 5, 0},
    {ETabla::Principal, "tx_gfxcompeticionutil", 3, 2, 1, 0},
    {ETabla::Principal, "tx_gfxcompeticionutil", 4, 3, 0, 0},
    {ETabla::Principal, "tx_gfxcompeticionutil", 5, 3, 0, 0},
    {ETabla::Principal, "tx_gfxcompeticionutil", 6, 1, 2, 0},
    {ETabla::Principal, "tx_gfxcompeticionutil", 7, 3, 0, 0},
    {ETabla::Principal, "tx_liga2bpromres", 3, 1, 0, 0},
    {ETabla::Principal, "tx_liga2bpromres", 4, 1, 0, 0},
    {ETabla::Principal, "tx_liga2bpromres", 5, 1, 0, 0},
    {ETabla::Principal, "tx_liga2bpromres", 6, 1, 0, 0},
    {ETabla::Principal, "tx_liga2bpromres", 7, 1, 0, 0},
    {ETabla::Principal, "tx_liga2bresult", 3, 2, 0, 0},
    {ETabla::Principal, "tx_liga2bresult", 4, 2, 0, 0},
    {ETabla::Principal, "tx_liga2bresult", 5, 2, 0, 0},
    {ETabla::Principal, "tx_liga2bresult", 6, 2, 0, 0},
    {ETabla::Principal, "tx_liga2bresult", 7, 2, 0, 0},

    // Competition screens.
    {ETabla::Principal, "tx_pantallacalendario", 3, 30, 10, 0},
    {ETabla::Principal, "tx_pantallacalendario", 4, 27, 13, 0},
    {ETabla::Principal, "tx_pantallacalendario", 5, 26, 14, 0},
    {ETabla::Principal, "tx_pantallacalendario", 6, 29, 11, 0},
    {ETabla::Principal, "tx_pantallacalendario", 7, 34, 6, 0},
    {ETabla::Principal, "tx_pantallaestadisticas", 3, 1, 0, 0},
    {ETabla::Principal, "tx_pantallaestadisticas", 4, 1, 0, 0},
    {ETabla::Principal, "tx_pantallaestadisticas", 5, 1, 0, 0},
    {ETabla::Principal, "tx_pantallaestadisticas", 6, 1, 0, 0},
    {ETabla::Principal, "tx_pantallaestadisticas", 7, 1, 0, 0},
    {ETabla::Principal, "tx_pantallafinaljornada", 3, 2, 0, 0},
    {ETabla::Principal, "tx_pantallafinaljornada", 4, 2, 0, 0},
    {ETabla::Principal, "tx_pantallafinaljornada", 5, 2, 0, 0},
    {ETabla::Principal, "tx_pantallafinaljornada", 6, 2, 0, 0},
    {ETabla::Principal, "tx_pantallafinaljornada", 7, 2, 0, 0},
    {ETabla::Principal, "tx_pantallagoleadores", 3, 2, 0, 0},
    {ETabla::Principal, "tx_pantallagoleadores", 4, 2, 0, 0},
    {ETabla::Principal, "tx_pantallagoleadores", 5, 2, 0, 0},
    {ETabla::Principal, "tx_pantallagoleadores", 6, 2, 0, 0},
    {ETabla::Principal, "tx_pantallagoleadores", 7, 2, 0, 0},
    {ETabla::Principal, "tx_pantallapartido", 3, 24, 1, 0},
    {ETabla::Principal, "tx_pantallapartido", 4, 25, 0, 0},
    {ETabla::Principal, "tx_pantallapartido", 5, 24, 1, 0},
    {ETabla::Principal, "tx_pantallapartido", 6, 21, 4, 0},
    {ETabla::Principal, "tx_pantallapartido", 7, 24, 1, 0},
    {ETabla::Principal, "tx_pantallapretemporada", 3, 9, 0, 0},
    {ETabla::Principal, "tx_pantallapretemporada", 4, 9, 0, 0},
    {ETabla::Principal, "tx_pantallapretemporada", 5, 9, 0, 0},
    {ETabla::Principal, "tx_pantallapretemporada", 6, 8, 1, 0},
    {ETabla::Principal, "tx_pantallapretemporada", 7, 9, 0, 0},
    {ETabla::Principal, "tx_pantallaprogresoliga", 3, 2, 0, 0},
    {ETabla::Principal, "tx_pantallaprogresoliga", 4, 2, 0, 0},
    {ETabla::Principal, "tx_pantallaprogresoliga", 5, 2, 0, 0},
    {ETabla::Principal, "tx_pantallaprogresoliga", 6, 2, 0, 0},
    {ETabla::Principal, "tx_pantallaprogresoliga", 7, 2, 0, 0},
    {ETabla::Principal, "tx_pantallaprogresotemporadas", 3, 2, 0, 0},
    {ETabla::Principal, "tx_pantallaprogresotemporadas", 4, 2, 0, 0},
    {ETabla::Principal, "tx_pantallaprogresotemporadas", 5, 2, 0, 0},
    {ETabla::Principal, "tx_pantallaprogresotemporadas", 6, 2, 0, 0},
    {ETabla::Principal, "tx_pantallaprogresotemporadas", 7, 2, 0, 0},
    {ETabla::Principal, "tx_pantallaresultados", 3, 3, 0, 0},
    {ETabla::Principal, "tx_pantallaresultados", 4, 3, 0, 0},
    {ETabla::Principal, "tx_pantallaresultados", 5, 3, 0, 0},
    {ETabla::Principal, "tx_pantallaresultados", 6, 3, 0, 0},
    {ETabla::Principal, "tx_pantallaresultados", 7, 3, 0, 0},
    {ETabla::Principal, "tx_pantallascompinfo", 3, 11, 3, 0},
    {ETabla::Principal, "tx_pantallascompinfo", 4, 11, 3, 0},
    {ETabla::Principal, "tx_pantallascompinfo", 5, 11, 3, 0},
    {ETabla::Principal, "tx_pantallascompinfo", 6, 10, 4, 0},
    {ETabla::Principal, "tx_pantallascompinfo", 7, 11, 3, 0},
    {ETabla::Principal, "tx_pantallaseleccionsimuladormundial", 3, 26, 10, 0},
    {ETabla::Principal, "tx_pantallaseleccionsimuladormundial", 4, 26, 10, 0},
    {ETabla::Principal, "tx_pantallaseleccionsimuladormundial", 5, 26, 10, 0},
    {ETabla::Principal, "tx_pantallaseleccionsimuladormundial", 6, 26, 10, 0},
    {ETabla::Principal, "tx_pantallaseleccionsimuladormundial", 7, 26, 10, 0},
    {ETabla::Principal, "tx_pantallasorteo", 3, 4, 0, 0},
    {ETabla::Principal, "tx_pantallasorteo", 4, 4, 0, 0},
    {ETabla::Principal, "tx_pantallasorteo", 5, 4, 0, 0},
    {ETabla::Principal, "tx_pantallasorteo", 6, 4, 0, 0},
    {ETabla::Principal, "tx_pantallasorteo", 7, 4, 0, 0},
    {ETabla::Principal, "tx_pantallavisionadopartidos", 3, 4, 0, 0},
    {ETabla::Principal, "tx_pantallavisionadopartidos", 4, 3, 1, 0},
    {ETabla::Principal, "tx_pantallavisionadopartidos", 5, 4, 0, 0},
    {ETabla::Principal, "tx_pantallavisionadopartidos", 6, 3, 1, 0},
    {ETabla::Principal, "tx_pantallavisionadopartidos", 7, 3, 1, 0},

    // Player card frame and personal data page.
    {ETabla::Principal, "tx_klbwinfichaj", 3, 30, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj", 4, 30, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj", 5, 30, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj", 6, 25, 5, 0},
    {ETabla::Principal, "tx_klbwinfichaj", 7, 30, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_datosp", 3, 35, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_datosp", 4, 33, 2, 0},
    {ETabla::Principal, "tx_klbwinfichaj_datosp", 5, 34, 1, 0},
    {ETabla::Principal, "tx_klbwinfichaj_datosp", 6, 31, 4, 0},
    {ETabla::Principal, "tx_klbwinfichaj_datosp", 7, 34, 1, 0},

    // Player card pages and the players-for-sale screen.
    {ETabla::Principal, "tx_klbwinfichaj_entrenar", 3, 7, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_entrenar", 4, 7, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_entrenar", 5, 7, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_entrenar", 6, 7, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_entrenar", 7, 7, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_fisio", 3, 4, 1, 0},
    {ETabla::Principal, "tx_klbwinfichaj_fisio", 4, 5, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_fisio", 5, 4, 1, 0},
    {ETabla::Principal, "tx_klbwinfichaj_fisio", 6, 4, 1, 0},
    {ETabla::Principal, "tx_klbwinfichaj_fisio", 7, 5, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_historial", 3, 78, 10, 0},
    {ETabla::Principal, "tx_klbwinfichaj_historial", 4, 76, 12, 0},
    {ETabla::Principal, "tx_klbwinfichaj_historial", 5, 75, 13, 0},
    {ETabla::Principal, "tx_klbwinfichaj_historial", 6, 58, 30, 0},
    {ETabla::Principal, "tx_klbwinfichaj_historial", 7, 84, 4, 0},
    {ETabla::Principal, "tx_klbwinfichaj_ofertas", 3, 22, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_ofertas", 4, 22, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_ofertas", 5, 22, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_ofertas", 6, 21, 1, 0},
    {ETabla::Principal, "tx_klbwinfichaj_ofertas", 7, 22, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_renovar", 3, 15, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_renovar", 4, 15, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_renovar", 5, 15, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_renovar", 6, 14, 1, 0},
    {ETabla::Principal, "tx_klbwinfichaj_renovar", 7, 15, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_tacticas", 3, 9, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_tacticas", 4, 9, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_tacticas", 5, 9, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_tacticas", 6, 9, 0, 0},
    {ETabla::Principal, "tx_klbwinfichaj_tacticas", 7, 9, 0, 0},
    {ETabla::Principal, "tx_klbwinfichar", 3, 3, 0, 0},
    {ETabla::Principal, "tx_klbwinfichar", 4, 3, 0, 0},
    {ETabla::Principal, "tx_klbwinfichar", 5, 3, 0, 0},
    {ETabla::Principal, "tx_klbwinfichar", 6, 1, 2, 0},
    {ETabla::Principal, "tx_klbwinfichar", 7, 3, 0, 0},

    // Team editor: kit and team editor, player appearance editor.
    {ETabla::Principal, "tx_editorequipacion", 3, 36, 0, 0},
    {ETabla::Principal, "tx_editorequipacion", 4, 33, 3, 0},
    {ETabla::Principal, "tx_editorequipacion", 5, 36, 0, 0},
    {ETabla::Principal, "tx_editorequipacion", 6, 33, 3, 0},
    {ETabla::Principal, "tx_editorequipacion", 7, 36, 0, 0},
    {ETabla::Principal, "tx_KLBWinEditorJug", 3, 26, 1, 0},
    {ETabla::Principal, "tx_KLBWinEditorJug", 4, 23, 4, 0},
    {ETabla::Principal, "tx_KLBWinEditorJug", 5, 27, 0, 0},
    {ETabla::Principal, "tx_KLBWinEditorJug", 6, 21, 6, 0},
    {ETabla::Principal, "tx_KLBWinEditorJug", 7, 26, 1, 0},
};

// The object has its own name, as has the row array, and both are local to this file through the
// unnamed namespace. Each row here expects zero empty texts, so blanking one translation breaks
// two counts at once. In tx_klbwinfichaj_historial the total is 88 under every code (78+10, 76+12,
// 75+13, 58+30, 84+4); emptying one own English text would give 77, 10 and 1 against the expected
// 78, 10 and 0.
const cobertura::SRegistro registroGrupo3(aFilasGrupo3, sizeof aFilasGrupo3 / sizeof aFilasGrupo3[0]);

// Switches the tables to other codes for one test and restores the start-up choice
// afterwards, so that the tests stay independent.
class FormasCompeticionesFichaEditor : public idiomas_prueba::ConIdioma {
protected:
    // The strings of a text, up to the empty string that ends its list.
    static std::vector<std::string> Cadenas(const char* p)
    {
        // Works on lists packed into one char block, where each string ends in a zero byte and a
        // further zero byte closes the list. A text that starts with the closing byte gives an
        // empty vector. The strings are copied, so the result stays valid after the language is
        // switched again.
        std::vector<std::string> a;
        // The step is the string's length plus its zero byte, which lands on the first character
        // of the next string. With "1st B Met." the pointer moves 10+1 bytes to "1st B
        // Metropolitan", and after that string it meets the closing zero and stops. A text that
        // lacks this second zero byte would send the loop past its end, so pass only texts that
        // are kept as lists.
        for (; *p; p += std::strlen(p) + 1)
            a.emplace_back(p);
        return a;
    }
    // Fills a table text the way printf does. The format is known only at run time, so the
    // compiler can't compare it with the arguments: their number, order and types must fit the
    // conversions in the text, which is why callers write 2003u for an unsigned value and "3" for
    // a string.
    template <typename... T>
    static std::string Formato(const char* pszFormato, T... args)
    {
        // snprintf never writes beyond the buffer and cuts the result at 255 characters plus the
        // zero byte. A longer text would therefore show up as a failed comparison and not as an
        // overrun; enlarge the buffer before testing such a text.
        char sz[256];
        std::snprintf(sz, sizeof sz, pszFormato, args...);
        // The conversion to std::string copies the characters before the local buffer goes out of
        // scope.
        return sz;
    }
};

// The group names of the Argentine second tier keep their full name as a second
// string wherever a language names the groups itself; the standings ask for it.
TEST_F(FormasCompeticionesFichaEditor, GruposDeLaPrimeraBConNombreCompleto)
{
    // The language must be set before the texts are read, because the expected strings below are
    // the English ones. Comparing the whole vector checks the short name, the full name, their
    // order and that no third string follows.
    Aplicar(3);
    EXPECT_EQ(Cadenas(tx_comp_ar::LIGAARG_1B_II_NAME), (std::vector<std::string>{"1st B Met.", "1st B Metropolitan"}));
    EXPECT_EQ(Cadenas(tx_comp_ar::LIGAARG_1B_I_NAME), (std::vector<std::string>{"1st B Int.", "1st B Interior"}));
    // Italian and German are held only to the number of strings, not to their wording. A name
    // without its full form would give a list of one and fail. Codes 5 and 6 aren't covered by
    // this check.
    for (int32_t n : {4, 7}) {
        Aplicar(n);
        EXPECT_EQ(Cadenas(tx_comp_ar::LIGAARG_1B_II_NAME).size(), 2u) << "code " << n;
        EXPECT_EQ(Cadenas(tx_comp_ar::LIGAARG_1B_I_NAME).size(), 2u) << "code " << n;
    }
}

// Texts that one language keeps alike across keys or empty across a whole selector.
TEST_F(FormasCompeticionesFichaEditor, TextosIgualesYSelectoresVacios)
{
    // Starts at 1, the Spanish code that the coverage test uses as its baseline, so these rules
    // bind the Spanish texts and code 2 as well as the languages 3 to 7.
    for (int32_t n = 1; n <= 7; ++n) {
        Aplicar(n);
        // Built anew in each pass, after Aplicar: the array copies the pointers as they stand at
        // that moment, so one built before the loop would go on showing the texts of the language
        // that was active then.
        const char* const apAscenso[] = {tx_comp_it::TEXT_ASC0, tx_comp_it::TEXT_ASC1, tx_comp_it::TEXT_ASC2,
                                         tx_comp_it::TEXT_ASC3, tx_comp_it::TEXT_ASC4, tx_comp_it::TEXT_ASC5,
                                         tx_comp_it::TEXT_ASC6, tx_comp_it::TEXT_ASC7};
        // The first element is compared with itself and can't fail; the other seven carry the
        // check. EXPECT_STREQ compares characters, so the keys may point to separate copies of the
        // same text.
        for (const char* p : apAscenso)
            EXPECT_STREQ(p, tx_comp_it::TEXT_ASC0) << "code " << n << ": the promotion objectives are one text";
        // Five tooltips are compared with that of the first period, so all six must read alike
        // within a language. The wording may differ from one language to the next.
        for (const char* p : {tx_klbwinfichaj_historial::TX_TOOL_15_30, tx_klbwinfichaj_historial::TX_TOOL_30_45,
                              tx_klbwinfichaj_historial::TX_TOOL_45_60, tx_klbwinfichaj_historial::TX_TOOL_60_75,
                              tx_klbwinfichaj_historial::TX_TOOL_75_90})
            EXPECT_STREQ(p, tx_klbwinfichaj_historial::TX_TOOL_1_15) << "code " << n;
        // The season of the history page is one fixed season in every language that names it.
        const std::string sTemporada = tx_klbwinfichaj_historial::TX_ULTIMATEMP;
        // An empty text passes, since a language may leave the season out. A text that is present
        // must contain "97/98" somewhere, whatever words surround it.
        EXPECT_TRUE(sTemporada.empty() || sTemporada.find("97/98") != std::string::npos) << "code " << n;

        // The four appearance selectors show texts in every language.
        int nLlenos = 0, nTextos = 0;
        // Taking the selector by reference to its own array type keeps its length, so the range
        // loop visits every entry of selectors of different sizes; passed as a plain pointer, the
        // length would be lost. Both counters are captured by reference and add up over the four
        // calls below. The comparison with the zero byte adds 1 for a text with content and 0 for
        // an empty one.
        const auto Contar = [&](const auto& aSelector) {
            for (const char* p : aSelector) {
                ++nTextos;
                nLlenos += *p != '\0';
            }
        };
        // The counters are declared inside the language loop, so the totals start from zero for
        // each code.
        Contar(tx_KLBWinEditorJug::TX_TIPOSPELO);
        Contar(tx_KLBWinEditorJug::TX_TIPOSBARBA);
        Contar(tx_KLBWinEditorJug::TX_TEXTOS_TIPOSBARBA);
        Contar(tx_KLBWinEditorJug::TX_TIPOSPIEL);
        // Fixes the combined length of the four selectors. Adding or removing an option means
        // changing this number, while moving one from a selector to another goes unnoticed because
        // only the sum is checked. It also keeps the next comparison from passing on empty
        // selectors, where 0 would equal 0.
        EXPECT_EQ(nTextos, 21);
        // Comparing with nTextos and not with 21 keeps the two failures apart: this one means a
        // blank entry, the one above a changed number of entries.
        EXPECT_EQ(nLlenos, nTextos) << "code " << n;
    }
    // The loop leaves the tables at code 7, so Italian has to be chosen again before its wording
    // is read.
    Aplicar(4);
    // Index 6 is the seventh entry, so this line also relies on the hair selector having at least
    // seven entries; the next one needs six in the beard texts.
    EXPECT_STREQ(tx_KLBWinEditorJug::TX_TIPOSPELO[6], "Riga");
    EXPECT_STREQ(tx_KLBWinEditorJug::TX_TEXTOS_TIPOSBARBA[5], "Castano");
}

// The goal-period column heads: the minute sign everywhere but in German.
TEST_F(FormasCompeticionesFichaEditor, CabecerasDePeriodosDeGol)
{
    // Codes 1, 3 and 4 stand for the languages with the minute sign and 7 for the exception. Codes
    // 2, 5 and 6 aren't checked here, so a change to their column heads won't be noticed by this
    // test.
    for (int32_t n : {1, 3, 4, 7}) {
        Aplicar(n);
        // The list is built after Aplicar, so it holds the column heads of the code just chosen.
        for (const char* p : {tx_klbwinfichaj_historial::TEXTO_1_15, tx_klbwinfichaj_historial::TEXTO_15_30,
                              tx_klbwinfichaj_historial::TEXTO_30_45, tx_klbwinfichaj_historial::TEXTO_45_60,
                              tx_klbwinfichaj_historial::TEXTO_60_75, tx_klbwinfichaj_historial::TEXTO_75_90,
                              tx_klbwinfichaj_historial::TEXTO_90}) {
            // Has to be an ASSERT and has to come first. For an empty text, strlen minus 1 wraps
            // round to the largest size_t, and the next line would read far outside the text. A
            // failure here ends the test at once, and the remaining codes aren't tried.
            ASSERT_GT(std::strlen(p), 0u) << "code " << n;
            // Compares two truth values, so one line demands the sign in three languages and
            // forbids it in German. With n = 4 the right side is true and the last character must
            // be an apostrophe; with n = 7 it is false and an apostrophe there fails.
            EXPECT_EQ(p[std::strlen(p) - 1] == '\'', n != 7) << "code " << n << ": " << p;
        }
        // The open-ended last period starts with a plus sign under all four codes, German
        // included; only its ending varies.
        EXPECT_EQ(tx_klbwinfichaj_historial::TEXTO_90[0], '+') << "code " << n;
    }
}

// The summer tournaments in English and German put the proper name first.
TEST_F(FormasCompeticionesFichaEditor, TorneosDeVeranoConElNombreDelante)
{
    // Stores the addresses of the text pointers and not the pointers themselves. That lets one
    // array, built once before any language is chosen, serve both passes: each *pp below reads the
    // text that is current after Aplicar. Storing the pointers directly would freeze the texts
    // active at this point.
    const char* const* const apNombres[] = {&tx_comp_es_t::TEXTO_BARCELONA, &tx_comp_es_t::TEXTO_LINEA,
                                           &tx_comp_es_t::TEXTO_SOLVANTE,  &tx_comp_es_t::TEXTO_TCPALMA,
                                           &tx_comp_es_t::TEXTO_TMORVELA,  &tx_comp_es_t::TEXTO_TNARANJA,
                                           &tx_comp_es_t::TEXTO_TORVEL,    &tx_comp_es_t::TEXTO_TSALINEROS,
                                           &tx_comp_es_t::TEXTO_TVALDERNO, &tx_comp_es_t::TEXTO_VGIJON,
                                           &tx_comp_es_t::TEXTO_VIGO,      &tx_comp_es_t::TEXTO_VMADRID};
    // The leading space belongs to the ending, so the word must stand apart from the name before
    // it. Only English and German are listed; the other languages may keep another word order.
    for (const auto& [nCodigo, pszFinal] : {std::pair<int32_t, std::string>{3, " TROPHY"}, {7, " POKAL"}}) {
        Aplicar(nCodigo);
        for (const auto* pp : apNombres) {
            // Copies the text of the language just applied, which makes the size and substring
            // checks below possible.
            const std::string s = *pp;
            // With start position 0, rfind can match only at the very beginning, so this is a
            // "does not start with" test. "TROFEO" later in the name would be accepted.
            EXPECT_EQ(s.rfind("TROFEO", 0), std::string::npos) << s;
            // Protects the subtraction in the next line: for a text shorter than the ending it
            // would wrap round, and substr would throw out_of_range. Being strictly greater, it
            // also rejects a text made of the ending alone, with no tournament name.
            ASSERT_GT(s.size(), pszFinal.size());
            // Cuts off as many characters as the ending has. " TROPHY" has 7, so a name of 20
            // characters is compared from position 13 on; " POKAL" has 6 and would start at 14.
            EXPECT_EQ(s.substr(s.size() - pszFinal.size()), pszFinal) << s;
        }
    }
}

// Format texts of these languages with the arguments their callers pass.
TEST_F(FormasCompeticionesFichaEditor, FormatosConSusArgumentos)
{
    Aplicar(7);
    // The second argument is an empty string, and the expected text shows that it must leave no
    // trace, not even a second space between "CLAUSURA" and the year.
    EXPECT_EQ(Formato(tx_comp_ar::TEXT_CAMPEON, "CLAUSURA", "", 2003u), "CLAUSURA 2003 CHAMPION");
    // Six unsigned values fill two dates in the order day, month, year: 3, 7, 2000 becomes
    // 3.7.2000 and 9, 7, 2000 becomes 9.7.2000. The expected text has no padding zeros, so a
    // format that wrote 03.07.2000 would fail.
    EXPECT_EQ(Formato(tx_pantallavisionadopartidos::TEXT_PARTSEM, 3u, 7u, 2000u, 9u, 7u, 2000u),
              "SPIELE VOM 3.7.2000 BIS 9.7.2000");
    // The comparison is byte by byte. The umlauts in these literals must therefore have the same
    // encoding as the table text, and saving this file in another encoding would break the test
    // although it looks unchanged on screen.
    EXPECT_EQ(Formato(tx_comp_mundo::TEXTO_GOLEADORESMES, "MÄRZ"), "DIE TORSCHÜTZEN IM MÄRZ");
    Aplicar(3);
    // The same key is read again after the switch to English. The month is inserted as passed and
    // isn't translated by the text, so the caller has to supply it in the right language.
    EXPECT_EQ(Formato(tx_comp_mundo::TEXTO_GOLEADORESMES, "MARCH"), "TOP SCORERS OF MARCH");
    // Pairs each code with its finished text. This is a case where all five languages 3 to 7 have
    // their own wording, so falling back to the text of another language would show.
    const struct {
        int32_t nCodigo;
        const char* pszGrupo3;
    } aGrupos[] = {{3, "Group 3"}, {4, "Gruppo 3"}, {5, "Groupe 3"}, {6, "Grup 3"}, {7, "Gruppe 3"}};
    for (const auto& g : aGrupos) {
        Aplicar(g.nCodigo);
        // The group number goes in as a string, so the text needs a string conversion; one for
        // integers would not fit the argument. Under code 6, "3" must give "Grup 3".
        EXPECT_EQ(Formato(tx_klbwinfichaj_fisio::TEXTO_GRUPOS, "3"), g.pszGrupo3) << "code " << g.nCodigo;
    }
}

}  // namespace
