// The matchday results panel: its size for the number of matches, the rows' places, the colours of the
// screen's club, and scores shown only for played matches on a page that allows them.
#include <string>
#include <vector>

#include "core/partido.h"
#include "entorno_pantallas.h"
#include "screens/competitions/widgets/panelresultados.h"

namespace {

// The league pages' colour set.
const uint32_t kColoresLiga[CPanelResultadosJornada::kColores] = {
    0, 0x26205A, 0x282850, 0, 0x26205A, 0, 0x26205A, 0x3C3C64, 0xFFFF55, 0x26205A, 0xB4C8DC, 0x8CA0B4, 0x282850};
// A set with every position different, to tell the positions apart.
// Light and told apart by their blue (the rows' texts keep a colour that reads on what lies beneath).
const uint32_t kColoresDistintos[CPanelResultadosJornada::kColores] = {
    0xFFFF01, 0xFFFF02, 0xFFFF03, 0xFFFF04, 0xFFFF05, 0xFFFF06, 0xFFFF07,
    0xFFFF08, 0xFFFF09, 0xFFFF0A, 0xFFFF0B, 0xFFFF0C, 0xFFFF0D};

// Tests that need one panel use the fixture's m_Panel, each creating it with its own matches;
// tests that loop over cases build a local panel per case, so no case starts from the state left
// by the one before.
class PanelResultados : public PruebaPantallas {
protected:
    CPanelResultadosJornada m_Panel;
};

// These rectangles are relative to the row, not to the panel, so the same four serve whichever row
// is drawn. The two name rectangles overlap from x 156 to 168, so each text is looked up by its
// whole rectangle.
const CRectangulo kNombreLocal(29, 1, 168, 27);
const CRectangulo kNombreVisitante(156, 1, 290, 27);
const CRectangulo kGolesLocal(336, 1, 352, 29);
const CRectangulo kGolesVisitante(356, 1, 372, 29);

// The height is 26 + 33 * n: from top 159, no matches end at 185, one at 218 and ten at 159 + 26 +
// 330 = 515. The rows advance by 31 only, though each is 33 tall: row 9 starts at 19 + 9 * 31 =
// 298, so neighbouring rows share two pixels.
TEST_F(PanelResultados, ThePanelGrowsThirtyThreePixelsAMatchBelowItsTitleBar)
{
    const struct {
        uint16_t n;
        int bottom;
    } casos[] = {{0, 185}, {1, 218}, {10, 515}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.n);
        // Sized in full before any address is taken: growing the vector later would move the
        // matches and leave the pointers in lista dangling.
        std::vector<CPartido> partidos(c.n);
        std::vector<CPartido*> lista;
        for (auto& p : partidos)
            lista.push_back(&p);
        CPanelResultadosJornada panel;
        ASSERT_TRUE(panel.Crear(&m_Pantalla, 40, kColoresLiga, lista.data(), c.n));
        EXPECT_EQ(panel.GetRect(), CRectangulo(44, 159, 434, c.bottom));
        EXPECT_EQ(panel.NumPartidos(), c.n);
        // The index just past the last row gives null, which with no matches means that even row 0
        // is null.
        EXPECT_EQ(panel.Fila(c.n), nullptr);
        if (c.n == 10) {
            EXPECT_EQ(panel.Fila(9)->GetRect(), CRectangulo(0, 298, 389, 331));
            EXPECT_EQ(panel.Fila(0)->GetRect(), CRectangulo(0, 19, 389, 52));
            EXPECT_EQ(panel.Fila(9)->Indice(), 9);
        }
    }
}

TEST_F(PanelResultados, AnEmptyPanelOnlyKeepsTheScoreFlag)
{
    ASSERT_TRUE(m_Panel.Crear(&m_Pantalla, 40, kColoresLiga, nullptr, 0));
    // With no rows only the 26 pixels of the fixed part remain, the same as 185 - 159 above. A
    // null list is accepted here because the count is zero.
    EXPECT_EQ(m_Panel.Height(), 26);
    // The flag is set and then cleared, so a value that merely happened to be there from the start
    // could not satisfy both checks.
    m_Panel.PonerPartidos(nullptr, true);
    EXPECT_TRUE(m_Panel.MostrarResultado());
    m_Panel.PonerPartidos(nullptr, false);
    EXPECT_FALSE(m_Panel.MostrarResultado());
}

TEST_F(PanelResultados, NoPanelInAParentThatDoesNotExist)
{
    CRORIridow nunca;
    EXPECT_FALSE(m_Panel.Crear(&nunca, 40, kColoresLiga, nullptr, 0));
}

// The distinct colour set is needed here: the league set has 0 at both positions 3 and 5, so a row
// that swapped its name and score colours would still pass. In the distinct set the position is
// the low byte less one, so 0xFFFF0A is position 9.
TEST_F(PanelResultados, TheScreensClubIsDrawnInItsOwnColoursHomeOrAway)
{
    CPartido partidos[3];
    partidos[0].m_nLocal = 10, partidos[0].m_nVisitante = 20;  // neither is the screen's club
    partidos[1].m_nLocal = 30, partidos[1].m_nVisitante = 40;  // the club away
    partidos[2].m_nLocal = 40, partidos[2].m_nVisitante = 10;  // the club at home
    CPartido* lista[3] = {&partidos[0], &partidos[1], &partidos[2]};
    for (auto& p : partidos) {
        p.m_bJugado = 1;
        // Different goals for each side, so that a swapped pair shows up.
        p.m_nGolesLocal = 2;
        p.m_nGolesVisitante = 1;
    }
    ASSERT_TRUE(m_Panel.Crear(&m_Pantalla, 40, kColoresDistintos, lista, 3));
    m_Panel.PonerPartidos(lista, true);

    const struct {
        int fila;
        const char* local;
        uint32_t colorLocal;
        const char* visitante;
        uint32_t colorVisitante;
        uint32_t colorGolesLocal;
        uint32_t colorGolesVisitante;
    } casos[] = {
        // Row 0 (even): names in colour 5, scores in colour 3.
        {0, "Norte", 0xFFFF06, "Sur", 0xFFFF06, 0xFFFF04, 0xFFFF04},
        // The club away: its name in colour 8 on the right, the home club in colour 9, each side's goals
        // in its name colour.
        {1, "Este", 0xFFFF0A, "Oeste", 0xFFFF09, 0xFFFF0A, 0xFFFF09},
        {2, "Oeste", 0xFFFF09, "Norte", 0xFFFF0A, 0xFFFF09, 0xFFFF0A},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fila);
        // Only the one row is drawn, so texts of other rows at the same relative places cannot be
        // mistaken for its own.
        const auto textos = TextosDe(*m_Panel.Fila(c.fila));
        const SDibujoTexto* local = TextoEn(textos, kNombreLocal);
        const SDibujoTexto* visitante = TextoEn(textos, kNombreVisitante);
        const SDibujoTexto* golesLocal = TextoEn(textos, kGolesLocal);
        const SDibujoTexto* golesVisitante = TextoEn(textos, kGolesVisitante);
        // A missing text comes back as null, so all four are checked before any is read.
        ASSERT_TRUE(local && visitante && golesLocal && golesVisitante);
        EXPECT_EQ(local->texto, c.local);
        EXPECT_EQ(local->color, c.colorLocal);
        EXPECT_EQ(visitante->texto, c.visitante);
        EXPECT_EQ(visitante->color, c.colorVisitante);
        EXPECT_EQ(golesLocal->texto, "2");
        EXPECT_EQ(golesLocal->color, c.colorGolesLocal);
        EXPECT_EQ(golesVisitante->texto, "1");
        EXPECT_EQ(golesVisitante->color, c.colorGolesVisitante);
    }
}

// Both conditions are needed, so all four combinations are tried. The away goals are left at the
// record's initial zero: a real 0 must be drawn as "0", which tells it from a hidden score.
TEST_F(PanelResultados, ScoresAreShownOnlyForAPlayedMatchOnAPageThatAllowsThem)
{
    const struct {
        bool jugado;
        bool mostrar;
        const char* golesLocal;
        const char* golesVisitante;
    } casos[] = {
        {true, true, "3", "0"},
        {true, false, "", ""},
        {false, true, "", ""},
        {false, false, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.jugado) + " " + std::to_string(c.mostrar));
        CPartido partido;
        partido.m_nLocal = 10;
        partido.m_nVisitante = 20;
        partido.m_nGolesLocal = 3;
        partido.m_bJugado = c.jugado ? 1 : 0;
        CPartido* lista[1] = {&partido};
        CPanelResultadosJornada panel;
        ASSERT_TRUE(panel.Crear(&m_Pantalla, 40, kColoresLiga, lista, 1));
        // Creation takes no score flag, so the page's permission is handed over here, with the
        // same matches.
        panel.PonerPartidos(lista, c.mostrar);
        const auto textos = TextosDe(*panel.Fila(0));
        const SDibujoTexto* golesLocal = TextoEn(textos, kGolesLocal);
        const SDibujoTexto* golesVisitante = TextoEn(textos, kGolesVisitante);
        // The home text stands for both sides, since each case either shows both scores or hides
        // both. A hidden score may be an empty text or no text at all.
        const bool vacios = std::string(c.golesLocal).empty();
        if (vacios) {
            EXPECT_TRUE(!golesLocal || golesLocal->texto.empty());
            EXPECT_TRUE(!golesVisitante || golesVisitante->texto.empty());
        } else {
            ASSERT_TRUE(golesLocal && golesVisitante);
            EXPECT_EQ(golesLocal->texto, c.golesLocal);
            EXPECT_EQ(golesVisitante->texto, c.golesVisitante);
        }
        ASSERT_NE(TextoEn(textos, kNombreLocal), nullptr) << "names are shown in any case";
    }
}

TEST_F(PanelResultados, AnUnknownClubHasNoNameDrawn)
{
    CPartido partido;
    partido.m_nLocal = 10;
    partido.m_nVisitante = 999;
    CPartido* lista[1] = {&partido};
    ASSERT_TRUE(m_Panel.Crear(&m_Pantalla, 40, kColoresLiga, lista, 1));
    // PonerPartidos is not called here: the matches given at creation are enough for the names.
    // The known home club keeps its name, so one unknown side does not blank the row.
    const auto textos = TextosDe(*m_Panel.Fila(0));
    ASSERT_NE(TextoEn(textos, kNombreLocal), nullptr);
    EXPECT_EQ(TextoEn(textos, kNombreVisitante), nullptr);
}

TEST_F(PanelResultados, CreatedAgainAfterCloseThePanelTakesTheNewMatches)
{
    CPartido partidos[4];
    CPartido* lista[4] = {&partidos[0], &partidos[1], &partidos[2], &partidos[3]};
    ASSERT_TRUE(m_Panel.Crear(&m_Pantalla, 40, kColoresLiga, lista, 4));
    m_Panel.Close();
    // Passing lista + 2 makes the third match the new first one, so rows or matches kept from the
    // first creation would show in the checks below.
    ASSERT_TRUE(m_Panel.Crear(&m_Pantalla, 40, kColoresLiga, lista + 2, 2));
    EXPECT_EQ(m_Panel.NumPartidos(), 2);
    // The very same address is expected: the panel refers to the caller's records and does not
    // copy them.
    EXPECT_EQ(m_Panel.Partido(0), &partidos[2]);
    // Row 1 starts one 31-pixel step below row 0: 19 + 31 = 50.
    EXPECT_EQ(m_Panel.Fila(1)->GetRect(), CRectangulo(0, 50, 389, 83));
}

}  // namespace
