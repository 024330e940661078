// The eight-tie board and its six-tie form: rows and colours, the hidden-score rule, where a row draws,
// and the group tables' construction and tear-down.
#include <string>
#include <vector>

#include "core/partido.h"
#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "screens/competitions/widgets/marcadoreliminatoria.h"
#include "screens/competitions/widgets/tablagrupos.h"

namespace {

// Fixture for the board and row tests. The records live in m_aIdas and m_aVueltas, and the boards
// get arrays of pointers to them, so a test can alter a record in place after Llenar and the board
// receives the change. Adding to or clearing the record vectors would leave those pointers
// dangling.
class Marcador : public PruebaPantallas {
protected:
    // n ties between the four clubs, all played; second legs the other way round.
    void Llenar(int n)
    {
        static const uint16_t ids[] = {10, 20, 30, 40};
        m_aIdas.clear();
        m_aVueltas.clear();
        for (int i = 0; i < n; ++i) {
            // The club list is walked in a circle: i = 2 gives 30 at home to 40 with the score
            // 2-1, and a second leg of 40 at home to 30, 0-0. From i = 4 the pairings start again.
            m_aIdas.push_back(PartidoPrueba(ids[i % 4], ids[(i + 1) % 4], i % 3, 1, true));
            m_aVueltas.push_back(PartidoPrueba(ids[(i + 1) % 4], ids[i % 4], 0, 0, true));
        }
        m_apIdas.clear();
        m_apVueltas.clear();
        // The pointers are taken in a loop of their own, once both record vectors have their final
        // size: a push_back may move the records.
        for (int i = 0; i < n; ++i) {
            m_apIdas.push_back(&m_aIdas[static_cast<size_t>(i)]);
            m_apVueltas.push_back(&m_aVueltas[static_cast<size_t>(i)]);
        }
    }
    std::vector<CPartido> m_aIdas, m_aVueltas;
    std::vector<CPartido*> m_apIdas, m_apVueltas;
};

// Top and bottom of each row within its board. The rows are all 24 high but the step between them
// varies from 29 to 34 pixels, so the places are listed and not computed; the six-tie form is
// checked against the first six pairs.
const int kFilasMarcadorY[8][2] = {{4, 28}, {34, 58}, {68, 92}, {97, 121}, {127, 151}, {158, 182}, {189, 213}, {221, 245}};

TEST_F(Marcador, TheBoardMakesItsEightRowsWithTheirColoursAndEmptyLegs)
{
    CMarcadorEliminatoria marcador;
    // A window that was never created cannot be the parent: Crear fails, and the same board must
    // still be creatable on the real screen right after.
    CRORIridow nunca;
    EXPECT_FALSE(marcador.Crear(&nunca, CPunto(6, 157), 0, false, false));
    ASSERT_TRUE(marcador.Crear(&m_Pantalla, CPunto(6, 157), 20, true, false));
    EXPECT_EQ(marcador.GetRect(), CRectangulo(6, 157, 494, 414));
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        CFilaMarcador& f = marcador.Fila(i);
        ASSERT_TRUE(f.IsCreated());
        EXPECT_EQ(f.GetParent(), &marcador);
        EXPECT_EQ(f.GetRect(), CRectangulo(8, kFilasMarcadorY[i][0], 478, kFilasMarcadorY[i][1]));
        EXPECT_EQ(f.ColorHumano(), CColor(0, 0, 0));
        EXPECT_EQ(f.ColorNormal(), CColor(38, 32, 90));
        EXPECT_EQ(f.ColorGanador(), CColor(0, 0, 0));
        // PonerPartidos has not been called yet, so both legs must already point at a record, one
        // whose home club is 0, and not be null.
        ASSERT_NE(marcador.Ida(i), nullptr);
        EXPECT_EQ(marcador.Ida(i), marcador.Vuelta(i));  // both at the board's empty record
        EXPECT_EQ(marcador.Ida(i)->m_nLocal, 0);
    }
}

TEST_F(Marcador, OneUnplayedLegAmongTheEightHidesThatLegEverywhere)
{
    // Each case alters at most one leg of the eight ties. An unplayed leg brings the played count
    // of that leg to 0 on all rows and leaves the other leg at 8. The exception needs repetir and
    // a second leg that lacks a team: seven rows then stay played and just its own does not.
    const struct {
        const char* nombre;
        bool repetir;
        int idaSinJugar;       // -1 none
        int vueltaSinJugar;    // -1 none
        bool vueltaSinEquipos; // that second leg also lacks a team
        int idasJugadas, vueltasJugadas;
    } casos[] = {
        {"all played", false, -1, -1, false, 8, 8},
        {"one first leg", false, 3, -1, false, 0, 8},
        {"one second leg", false, -1, 6, false, 8, 0},
        {"second leg without teams, no repeat", false, -1, 6, true, 8, 0},
        {"second leg without teams, repeat", true, -1, 6, true, 8, 7},
        {"second leg with teams, repeat", true, -1, 6, false, 8, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Llenar(8);
        if (c.idaSinJugar >= 0)
            m_aIdas[static_cast<size_t>(c.idaSinJugar)].m_bJugado = 0;
        if (c.vueltaSinJugar >= 0) {
            CPartido& v = m_aVueltas[static_cast<size_t>(c.vueltaSinJugar)];
            v.m_bJugado = 0;
            if (c.vueltaSinEquipos)
                v.m_nVisitante = 0;
        }
        CMarcadorEliminatoria marcador;
        ASSERT_TRUE(marcador.Crear(&m_Pantalla, CPunto(6, 157), 0, c.repetir, false));
        marcador.PonerPartidos(m_apIdas.data(), m_apVueltas.data());
        int idas = 0, vueltas = 0;
        for (int i = 0; i < 8; ++i) {
            // m_bJugado is 0 or 1 here, so the sum counts the rows that still show the leg as
            // played. The rows' legs can differ from the records the board points at: Ida(i) and
            // Vuelta(i) must still return the caller's own pointers.
            idas += marcador.Fila(i).Ida().m_bJugado;
            vueltas += marcador.Fila(i).Vuelta().m_bJugado;
            EXPECT_EQ(marcador.Ida(i), m_apIdas[static_cast<size_t>(i)]);
            EXPECT_EQ(marcador.Vuelta(i), m_apVueltas[static_cast<size_t>(i)]);
        }
        EXPECT_EQ(idas, c.idasJugadas);
        EXPECT_EQ(vueltas, c.vueltasJugadas);
        // Record 0 is not the one altered in these cases, so it must still be 1 even when row 0
        // shows its leg as unplayed: the hiding is done on the rows' own legs.
        EXPECT_EQ(m_aIdas[0].m_bJugado, 1);  // the page's records stay as they are
    }
    // A single-leg board takes no second legs: its rows hold empty ones.
    Llenar(8);
    CMarcadorEliminatoria unico;
    ASSERT_TRUE(unico.Crear(&m_Pantalla, CPunto(6, 157), 0, false, true));
    unico.PonerPartidos(m_apIdas.data(), m_apVueltas.data());
    // Tie 2 is 30 against 40, so a second leg that had been taken would show 40 as its home club;
    // 0 means the pointers passed were ignored, while the first leg still arrives.
    EXPECT_EQ(unico.Fila(2).Vuelta().m_nLocal, 0);
    EXPECT_EQ(unico.Vuelta(2)->m_nLocal, 0);
    EXPECT_EQ(unico.Fila(2).Ida().m_nLocal, 30);
}

TEST_F(Marcador, ARowDrawsTheTieAtItsPlacesAndAHumanRowInBlack)
{
    CFilaMarcador fila;
    ASSERT_TRUE(fila.Crear(&m_Pantalla, CRectangulo(14, 161, 484, 185), false, false));
    // A white row, on which the board's colours read as they are (but the human club's orange).
    CGFXSurface claro;
    ASSERT_TRUE(claro.Create(470, 24, GFXGetDepth()));
    claro.FillRect(CRectangulo(0, 0, 470, 24), CColor(255, 255, 255));
    fila.SetImage(&claro, 0);
    const uint32_t normal = 0x26205A, ganador = 0x00AA00;
    fila.PonerColores(CColor(0, 0, 0), CColor(normal), CColor(ganador));
    CPartido ida = PartidoPrueba(10, 20, 1, 0, true);
    CPartido vuelta = PartidoPrueba(20, 10, 3, 1, true);
    // The second leg carries the first leg's score seen from its own home side: Sur, at home now,
    // had 0 and Norte 1. Added up, Sur has 0 + 3 and Norte 1 + 1.
    vuelta.m_bPenaltis = 1;
    vuelta.m_nIdaLocal = 0;
    vuelta.m_nIdaVisitante = 1;
    fila.PonerPartidos(&ida, &vuelta);
    // Sur goes through 3-2: its name and its numbers (the second leg's first one among them) in green.
    ComprobarTextos(TextosDe(fila), {
                                        {"Norte", CRectangulo(22, 2, 135, 26), normal},
                                        {"Sur", CRectangulo(147, 2, 260, 26), ganador},
                                        {"-", CRectangulo(296, 2, 309, 26), normal},
                                        {"-", CRectangulo(346, 2, 359, 26), normal},
                                        {"-", CRectangulo(404, 2, 417, 26), normal},
                                        {"1", CRectangulo(283, 2, 296, 26), normal},
                                        {"0", CRectangulo(309, 2, 322, 26), ganador},
                                        {"3", CRectangulo(333, 2, 346, 26), ganador},
                                        {"1", CRectangulo(359, 2, 372, 26), normal},
                                        {"2", CRectangulo(391, 2, 404, 26), normal},
                                        {"3", CRectangulo(417, 2, 430, 26), ganador},
                                    });

    // A row with a human-managed club: black throughout, that club's name in the dark form of its
    // orange, which does not read on the white row.
    HacerHumano(10);
    fila.PonerColores(CColor(0, 0, 0), CColor(normal), CColor(0, 0, 0));
    fila.PonerPartidos(&ida, nullptr);
    // Without a second leg its dash and two figures are not drawn, eleven texts becoming eight,
    // and the total repeats the first leg's 1-0. The normal colour passed is still the blue one,
    // so the black texts show that the row takes the human colour instead.
    ComprobarTextos(TextosDe(fila), {
                                        {"Norte", CRectangulo(22, 2, 135, 26), CFilaMarcador::kColorHumanoOscuro},
                                        {"Sur", CRectangulo(147, 2, 260, 26), 0},
                                        {"-", CRectangulo(296, 2, 309, 26), 0},
                                        {"-", CRectangulo(404, 2, 417, 26), 0},
                                        {"1", CRectangulo(283, 2, 296, 26), 0},
                                        {"0", CRectangulo(309, 2, 322, 26), 0},
                                        {"1", CRectangulo(391, 2, 404, 26), 0},
                                        {"0", CRectangulo(417, 2, 430, 26), 0},
                                    });
}

// On a dark ground with no light row (the sample world's round backgrounds) the names and figures are
// written where they read: the page's dark blue and black stood on the dark blue unread.
TEST_F(Marcador, OnADarkGroundTheRowWritesItsTextsLegibly)
{
    CFilaMarcador fila;
    ASSERT_TRUE(fila.Crear(&m_Pantalla, CRectangulo(14, 161, 484, 185), false, false));
    CGFXSurface oscuro;
    ASSERT_TRUE(oscuro.Create(470, 24, GFXGetDepth()));
    oscuro.FillRect(CRectangulo(0, 0, 470, 24), CColor(24, 40, 70));
    fila.SetImage(&oscuro, 0);
    fila.PonerColores(CColor(0, 0, 0), CColor(38, 32, 90), CColor(0, 0, 0));
    const CPartido ida = PartidoPrueba(10, 20, 1, 0, true);
    const CPartido vuelta = PartidoPrueba(20, 10, 3, 1, true);
    fila.PonerPartidos(&ida, &vuelta);
    const std::vector<SDibujoTexto> textos = TextosDe(fila);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(textos.empty());
    for (const SDibujoTexto& t : textos)
        EXPECT_GE(GFXContraste(CColor(t.color), CColor(24, 40, 70)), kContrasteMinimo) << t.texto;
    // The human club's orange reads there and keeps marking it.
    HacerHumano(10);
    fila.PonerPartidos(&ida, &vuelta);
    const std::vector<SDibujoTexto> humanos = TextosDe(fila);
    const auto* norte = TextoEn(humanos, CRectangulo(22, 2, 135, 26));
    ASSERT_NE(norte, nullptr);
    // The same club takes kColorHumanoOscuro on the white row; here the plain orange already
    // reads.
    EXPECT_EQ(norte->color, CFilaMarcador::kColorHumano);
}

TEST_F(Marcador, TheRowsBadgesEndAtX34AndX275AndY27)
{
    EscribirBmp("dbdat\\ridiesc\\eq980010.bmp", 21, 23, 0x103070);
    EscribirBmp("dbdat\\ridiesc\\eq980020.bmp", 21, 20, 0x701030);
    CFilaMarcador fila;
    ASSERT_TRUE(fila.Crear(&m_Pantalla, CRectangulo(14, 161, 484, 185), false, true));
    const CPartido ida = PartidoPrueba(10, 20, 0, 0, false);
    fila.PonerPartidos(&ida, nullptr);
    std::vector<GFXLlamadaDibujo> otras;
    TextosDe(fila, &otras);
    std::vector<CRectangulo> escudos;
    for (const auto& l : otras)
        escudos.push_back(l.rc);
    // The badges are placed by their right and bottom edges, so their size sets the other two: 34
    // - 21 = 13 and 27 - 23 = 4 for the first, 275 - 21 = 254 and 27 - 20 = 7 for the second.
    const std::vector<CRectangulo> esperados = {CRectangulo(13, 4, 34, 27), CRectangulo(254, 7, 275, 27)};
    EXPECT_EQ(escudos, esperados);
}

TEST_F(Marcador, TheSixTieFormUsesItsOwnSixRows)
{
    // The arrays hold exactly six ties, so the form must not read a seventh or eighth pointer.
    Llenar(6);
    m_aIdas[4].m_bJugado = 0;
    CMarcadorIntertoto marcador;
    ASSERT_TRUE(marcador.CrearSeis(&m_Pantalla, CPunto(6, 157), 0, false, false));
    EXPECT_EQ(marcador.GetRect(), CRectangulo(6, 157, 494, 382));
    EXPECT_EQ(marcador.GetChildCount(), 6);
    // The eight rows of the board part exist as members but get no window; the six children are
    // the form's own rows.
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(marcador.Fila(i).IsCreated()) << i;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(marcador.FilaSeis(i).GetRect(), CRectangulo(8, kFilasMarcadorY[i][0], 478, kFilasMarcadorY[i][1])) << i;
    marcador.PonerSeisPartidos(m_apIdas.data(), m_apVueltas.data());
    int idas = 0, vueltas = 0;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(marcador.FilaSeis(i).Ida().m_nLocal, m_aIdas[static_cast<size_t>(i)].m_nLocal) << i;
        idas += marcador.FilaSeis(i).Ida().m_bJugado;
        vueltas += marcador.FilaSeis(i).Vuelta().m_bJugado;
    }
    // First leg 4 is unplayed, which hides all six first legs, while the second legs, all played,
    // keep their marks.
    EXPECT_EQ(idas, 0);
    EXPECT_EQ(vueltas, 6);
    EXPECT_EQ(marcador.Fila(0).Ida().m_nLocal, 0);  // the board part is left alone
}

// ---- the six-text control ----------------------------------------------------------------------

TEST_F(Marcador, TheSixTextControlClosesWithItsTexts)
{
    CControlSeisTextos control;
    control.Close();  // never created: harmless
    ASSERT_NE(control.Create(&m_Pantalla, CRectangulo(10, 10, 200, 40), "", 0x800, 0), 0);
    for (int i = 0; i < CControlSeisTextos::kTextos; ++i)
        ASSERT_NE(control.Texto(i).Create(&control, CRectangulo(30 * i, 0, 30 * i + 28, 20), "", 0, 0), 0);
    EXPECT_EQ(control.GetChildCount(), 6);
    control.Close();
    for (int i = 0; i < CControlSeisTextos::kTextos; ++i)
        EXPECT_FALSE(control.Texto(i).IsCreated()) << i;
    EXPECT_EQ(m_Pantalla.GetChildCount(), 0);
    // Made again after Close; destroyed while created, it leaves the screen.
    {
        CControlSeisTextos otro;
        ASSERT_NE(otro.Create(&m_Pantalla, CRectangulo(10, 10, 200, 40), "", 0x800, 0), 0);
        // Just one of the six texts is created, so the tear-down at the end of the scope must cope
        // with five that never were.
        ASSERT_NE(otro.Texto(0).Create(&otro, CRectangulo(0, 0, 28, 20), "", 0, 0), 0);
        EXPECT_EQ(m_Pantalla.GetChildCount(), 1);
    }
    EXPECT_EQ(m_Pantalla.GetChildCount(), 0);
}

}  // namespace
