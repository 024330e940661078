// The match box and the team card of the cup pages: their layout, what a match or a team fills in and
// what a side without a team keeps, the human club's colour and the badges, how a level match was settled.
#include <cstdio>
#include <string>

#include "core/partido.h"
#include "entorno_pantallas.h"
#include "screens/competitions/widgets/cajapartido.h"
#include "texts/tx_pantallascompinfo.h"

namespace {

// Each test makes its widget as a child of m_Pantalla and reads the controls back instead of
// drawing them. The expectations lean on the club table behind the fixture: ids 10, 20 and 30 are
// Norte, Sur and Este, 77 must stay out of it, and 0 means a team not known yet. Changing those
// clubs breaks the name checks here.
class CajaPartido : public PruebaPantallas {
protected:
    // Fixes the last argument of PartidoPrueba at true, which gives a played match; the one case
    // that needs an unplayed match clears m_bJugado itself.
    static CPartido PartidoCaja(uint16_t local, uint16_t visitante, int gl, int gv)
    {
        return PartidoPrueba(local, visitante, gl, gv, true);
    }
};

TEST_F(CajaPartido, TheBoxPlacesItsSixTextsAndNeedsItsParent)
{
    CCajaPartido caja;
    // A window that is declared but never created, so it cannot serve as a parent: Crear has to
    // refuse it and leave the child texts uncreated too.
    CRORIridow nunca;
    EXPECT_FALSE(caja.Crear(&nunca, CPunto(10, 10)));
    EXPECT_FALSE(caja.Titulo().IsCreated());

    ASSERT_TRUE(caja.Crear(&m_Pantalla, CPunto(269, 143)));
    // The box is 207 by 121 from the point given: 269 + 207 = 476 and 143 + 121 = 264.
    EXPECT_EQ(caja.GetRect(), CRectangulo(269, 143, 476, 264));
    // The children's rectangles count from the box's own corner, not the screen's, so they hold
    // wherever the box is placed. A name's box reaches x 179 while the goals begin at 160, so the
    // two overlap by 19 points.
    const struct {
        CGFXStaticControl* control;
        CRectangulo rc;
        uint32_t estilo;
    } hijos[] = {
        {&caja.Titulo(), CRectangulo(23, 0, 160, 15), 0x820},      {&caja.Subtitulo(), CRectangulo(40, 32, 194, 47), 0x840},
        {&caja.Nombre(0), CRectangulo(36, 67, 179, 87), 0x820},    {&caja.Nombre(1), CRectangulo(36, 88, 179, 108), 0x820},
        {&caja.Goles(0), CRectangulo(160, 66, 185, 86), 0x800},    {&caja.Goles(1), CRectangulo(160, 86, 185, 106), 0x800},
    };
    for (const auto& h : hijos) {
        SCOPED_TRACE(h.rc.top);
        ASSERT_TRUE(h.control->IsCreated());
        EXPECT_EQ(h.control->GetParent(), &caja);
        EXPECT_EQ(h.control->GetRect(), h.rc);
        EXPECT_EQ(h.control->GetStyle(), h.estilo);
        EXPECT_STREQ(h.control->GetText(), "");
    }
    EXPECT_EQ(caja.Subtitulo().GetColorFG(), CColor(0));
    EXPECT_EQ(caja.Goles(0).GetFont(), GFXGetFontInfo("helneb9"));
    EXPECT_EQ(caja.Goles(1).GetFont(), GFXGetFontInfo("helneb9"));

    // Closed with the round, made again with the next.
    caja.Close();
    // Closing the box must take its children with it, otherwise the second Crear would meet
    // controls that already exist.
    EXPECT_FALSE(caja.IsCreated());
    EXPECT_FALSE(caja.Nombre(1).IsCreated());
    ASSERT_TRUE(caja.Crear(&m_Pantalla, CPunto(0, 0)));
    EXPECT_TRUE(caja.Nombre(1).IsCreated());
}

TEST_F(CajaPartido, AMatchFillsBothSidesAndASideWithoutTeamKeepsWhatItShowed)
{
    // The badge's file name ends in the club's id (0010, 0020). The two sizes differ, and mix odd
    // and even sides, so that the centring below is checked with its rounding.
    EscribirBmp("dbdat\\ridiesc\\eq980010.bmp", 20, 23, 0x3050A0);
    EscribirBmp("dbdat\\ridiesc\\eq980020.bmp", 21, 17, 0xA05030);
    CCajaPartido caja;
    ASSERT_TRUE(caja.Crear(&m_Pantalla, CPunto(100, 100)));
    const CPartido p = PartidoCaja(10, 20, 0, 3);
    caja.PonerPartido(&p, "SEMIFINAL", "ida", true);
    EXPECT_STREQ(caja.Titulo().GetText(), "SEMIFINAL");
    EXPECT_STREQ(caja.Subtitulo().GetText(), "ida");
    EXPECT_STREQ(caja.Nombre(0).GetText(), "Norte");
    EXPECT_STREQ(caja.Nombre(1).GetText(), "Sur");
    EXPECT_STREQ(caja.Goles(0).GetText(), "0");  // no goals still print
    EXPECT_STREQ(caja.Goles(1).GetText(), "3");
    // Badges centred on (23, 74) and (23, 97), halves rounded toward zero.
    ASSERT_TRUE(caja.Escudo(0).IsCreated());
    // 20 by 23 around (23, 74): left 23 - 10 = 13, top 74 - 11 = 63, as 23 / 2 gives 11.
    EXPECT_EQ(caja.Escudo(0).GetRect(), CRectangulo(13, 63, 33, 86));
    ASSERT_TRUE(caja.Escudo(1).IsCreated());
    // 21 by 17 around (23, 97): left 23 - 10 = 13, top 97 - 8 = 89; the odd point falls on the
    // right and the bottom.
    EXPECT_EQ(caja.Escudo(1).GetRect(), CRectangulo(13, 89, 34, 106));
    EXPECT_NE(caja.Escudo(1).GetImage(0), nullptr);

    // Away team not known yet, goals not shown: the home side changes, the rest stays.
    const CPartido q = PartidoCaja(30, 0, 5, 5);
    // The 5-5 differs from the 0-3 on show, so a goal written despite the false flag would be
    // seen. The home goals stay at 0 even though the home team itself changes.
    caja.PonerPartido(&q, "FINAL", "", false);
    EXPECT_STREQ(caja.Nombre(0).GetText(), "Este");
    EXPECT_STREQ(caja.Nombre(1).GetText(), "Sur");
    EXPECT_STREQ(caja.Goles(0).GetText(), "0");
    EXPECT_STREQ(caja.Goles(1).GetText(), "3");
    EXPECT_TRUE(caja.Escudo(1).IsCreated());
    EXPECT_STREQ(caja.Titulo().GetText(), "FINAL");

    // An id the team table does not hold: no name and no badge for that side.
    const CPartido r = PartidoCaja(77, 0, 1, 1);
    // Unlike id 0, which leaves a side alone, an id without a club clears it, so Este's name does
    // not linger beside another team's match.
    caja.PonerPartido(&r, "FINAL", "", true);
    EXPECT_STREQ(caja.Nombre(0).GetText(), "");
    EXPECT_FALSE(caja.Escudo(0).IsCreated());

    // No match: only the captions are left, both badges go.
    caja.PonerPartido(nullptr, "T", "S", true);
    EXPECT_STREQ(caja.Titulo().GetText(), "T");
    EXPECT_STREQ(caja.Subtitulo().GetText(), "S");
    for (int lado = 0; lado < 2; ++lado) {
        EXPECT_STREQ(caja.Nombre(lado).GetText(), "");
        EXPECT_STREQ(caja.Goles(lado).GetText(), "");
        EXPECT_FALSE(caja.Escudo(lado).IsCreated());
    }
}

// The line under the names: the winner and the shoot-out's score (the winner's goals first) or the
// extra-time mark; nothing for a match not played, won in normal time or shown without its goals.
TEST_F(CajaPartido, ALevelMatchSaysHowItWasSettledUnderTheNames)
{
    // Builds the expected line from the game's own format text, so the test follows a change of
    // wording. The name is joined with no space added: any gap has to come from the text.
    auto penaltis = [](const char* ganador, int a, int b) {
        char marca[64];
        std::snprintf(marca, sizeof marca, tx_pantallascompinfo::TEXT_FINALPENALTIS, a, b);
        return std::string(ganador) + marca;
    };
    struct Caso {
        const char* nombre;
        CPartido partido;
        bool mostrarGoles;
        std::string esperado;
    };
    // Arguments are in home, away order for goals and for penalties alike; the swap to winner
    // first is left to the box.
    auto conPenaltis = [](int gl, int gv, int pl, int pv) {
        CPartido p = PartidoPrueba(10, 20, gl, gv, true);
        p.m_bPenaltis = 1;
        p.m_bPenaltisJugados = 1;
        p.m_nPenaltisLocal = static_cast<uint8_t>(pl);
        p.m_nPenaltisVisitante = static_cast<uint8_t>(pv);
        return p;
    };
    // Sets m_bPenaltis as the shoot-out cases do but leaves m_bPenaltisJugados alone, so that flag
    // by itself must not announce a shoot-out.
    auto conProrroga = [](int gl, int gv) {
        CPartido p = PartidoPrueba(10, 20, gl, gv, true);
        p.m_bPenaltis = 1;
        p.m_bProrrogaJugada = 1;
        return p;
    };
    // Equal to the first case but for m_bJugado, so an empty line can only come from the match not
    // being played.
    CPartido sinJugar = conPenaltis(1, 1, 4, 2);
    sinJugar.m_bJugado = 0;
    const Caso casos[] = {
        {"home side wins the shoot-out", conPenaltis(1, 1, 4, 2), true, penaltis("Norte", 4, 2)},
        {"away side wins the shoot-out", conPenaltis(2, 2, 3, 5), true, penaltis("Sur", 5, 3)},
        {"won in extra time", conProrroga(1, 2), true, std::string("Sur") + tx_pantallascompinfo::TEXT_FINALPRORROGA},
        {"won in normal time", PartidoPrueba(10, 20, 2, 1, true), true, ""},
        {"goals not shown", conPenaltis(1, 1, 4, 2), false, ""},
        {"not played", sinJugar, true, ""},
    };
    // One box serves all the cases in order, so those expecting an empty line also prove that the
    // previous outcome is wiped.
    CCajaPartido caja;
    ASSERT_TRUE(caja.Crear(&m_Pantalla, CPunto(100, 100)));
    // The line starts at y 108, where the second name ends, and runs to the box's right and bottom
    // edges (207, 121).
    EXPECT_EQ(caja.Desenlace().GetRect(), CRectangulo(23, 108, 207, 121));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        caja.PonerPartido(&c.partido, "SEMIFINAL", "", c.mostrarGoles);
        EXPECT_EQ(std::string(caja.Desenlace().GetText()), c.esperado);
    }
    // No match empties it.
    const CPartido p = conPenaltis(0, 0, 1, 3);
    caja.PonerPartido(&p, "", "", true);
    // Checks that there is a text first, so that the empty one after the null match means it was
    // removed.
    EXPECT_STRNE(caja.Desenlace().GetText(), "");
    caja.PonerPartido(nullptr, "", "", true);
    EXPECT_STREQ(caja.Desenlace().GetText(), "");
}

TEST_F(CajaPartido, AHumanClubIsOrangeUntilTheColoursAreSetAndTheSubtitleStaysBlack)
{
    // The club is made human before PonerPartido runs, as the match is what brings the orange to
    // its name.
    HacerHumano(40);
    CCajaPartido caja;
    ASSERT_TRUE(caja.Crear(&m_Pantalla, CPunto(100, 100)));
    const CPartido p = PartidoCaja(40, 10, 1, 0);
    caja.PonerPartido(&p, "", "", true);
    EXPECT_EQ(caja.Nombre(0).GetColorFG(), CColor(0xFFB400));
    EXPECT_NE(caja.Nombre(1).GetColorFG(), CColor(0xFFB400));

    // The components differ from one colour to the next, so a swapped pair or a background used as
    // text colour shows up.
    const CColor fondoTitulo(1, 2, 3), textoTitulo(4, 5, 6), fondoGoles(7, 8, 9), textoGoles(10, 11, 12),
        fondoNombres(13, 14, 15), textoNombres(255, 255, 255);
    // Each pair is background then text. The names' colour replaces the human club's orange as
    // well, so a page that calls this after PonerPartido loses that mark.
    caja.PonerColores(fondoTitulo, textoTitulo, fondoGoles, textoGoles, fondoNombres, textoNombres);
    EXPECT_EQ(caja.Titulo().GetColorBG(), fondoTitulo);
    EXPECT_EQ(caja.Titulo().GetColorFG(), textoTitulo);
    for (int lado = 0; lado < 2; ++lado) {
        EXPECT_EQ(caja.Goles(lado).GetColorBG(), fondoGoles);
        EXPECT_EQ(caja.Goles(lado).GetColorFG(), textoGoles);
        EXPECT_EQ(caja.Nombre(lado).GetColorBG(), fondoNombres);
        EXPECT_EQ(caja.Nombre(lado).GetColorFG(), textoNombres);
    }
    EXPECT_EQ(caja.Subtitulo().GetColorFG(), CColor(0));
}

TEST_F(CajaPartido, TheCardShowsCaptionTeamAndExtraLineAndKeepsTheTeamForId0)
{
    EscribirBmp("dbdat\\nanoesc\\eq980020.bmp", 22, 28, 0x208020);
    CFichaEquipo ficha;
    CRORIridow nunca;
    EXPECT_FALSE(ficha.Crear(&nunca, CPunto(0, 0), CColor(1, 2, 3)));
    // The colour handed to Crear ends up as the text colour of the extra line, checked below; the
    // name stays black.
    ASSERT_TRUE(ficha.Crear(&m_Pantalla, CPunto(120, 415), CColor(200, 0, 0)));
    EXPECT_EQ(ficha.GetRect(), CRectangulo(120, 415, 371, 481));
    EXPECT_EQ(ficha.GetFont(), GFXGetFontInfo("helneb11"));
    EXPECT_EQ(ficha.Titulo().GetRect(), CRectangulo(51, 7, 238, 27));
    EXPECT_EQ(ficha.Nombre().GetRect(), CRectangulo(51, 36, 212, 51));
    EXPECT_EQ(ficha.Nombre().GetColorFG(), CColor(0));
    // This box overlaps the name's (x 51 to 200, y 36 to 45), which is why the extra line must
    // keep no background colour: a filled one could cover the name.
    EXPECT_EQ(ficha.Extra().GetRect(), CRectangulo(39, 30, 200, 45));
    EXPECT_EQ(ficha.Extra().GetStyle(), 0x820u);
    EXPECT_EQ(ficha.Extra().GetColorFG(), CColor(200, 0, 0));
    EXPECT_TRUE(ficha.Extra().GetColorBG().EsNinguno());

    ficha.PonerEquipo("FINALISTA", 20, "1-0");
    EXPECT_STREQ(ficha.Titulo().GetText(), "FINALISTA");
    EXPECT_STREQ(ficha.Nombre().GetText(), "Sur");
    EXPECT_STREQ(ficha.Extra().GetText(), "1-0");
    ASSERT_TRUE(ficha.Escudo().IsCreated());
    EXPECT_EQ(ficha.Escudo().GetRect(), CRectangulo(10, 6, 32, 34));
    // The picture is 0x208020, so its first two bytes are 0x20 = 32 and 0x80 = 128. Red and blue
    // are equal, which makes the check independent of the channel order.
    EXPECT_EQ(ficha.Escudo().GetImageByte(0), 32);
    EXPECT_EQ(ficha.Escudo().GetImageByte(1), 128);

    // Team 0: the caption and the extra line change, the name and badge stay.
    ficha.PonerEquipo("CAMPEON", 0, "");
    EXPECT_STREQ(ficha.Titulo().GetText(), "CAMPEON");
    EXPECT_STREQ(ficha.Nombre().GetText(), "Sur");
    EXPECT_STREQ(ficha.Extra().GetText(), "");
    EXPECT_TRUE(ficha.Escudo().IsCreated());

    // An unknown team: neither name nor badge.
    ficha.PonerEquipo("X", 77, "y");
    EXPECT_STREQ(ficha.Nombre().GetText(), "");
    EXPECT_FALSE(ficha.Escudo().IsCreated());
}

}  // namespace
