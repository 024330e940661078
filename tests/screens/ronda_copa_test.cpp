// The cup round caption bar: where each layout puts its four captions, and a layout without captions.
#include <cstring>

#include "comun/idioma_restaurado.h"
#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "screens/competitions/widgets/ventanarondacopa.h"
#include "texts/tx_MIXED.h"

namespace {

using RondaCopa = PruebaPantallas;

TEST_F(RondaCopa, EachLayoutPlacesItsFourCaptions)
{
    // Neighbouring rectangles may overlap, so the test pins exact places and not gaps: in layout 0
    // the first caption ends at 262 while the second starts at 255.
    const struct {
        int disposicion;
        int x[4];
        int ancho[4];
    } casos[] = {
        {0, {0, 255, 324, 388}, {262, 55, 55, 57}}, {1, {0, 285, 329, 388}, {250, 55, 55, 57}},
        {2, {0, 253, 319, 384}, {270, 55, 55, 57}}, {3, {15, 283, 338, 393}, {262, 55, 55, 57}},
        {4, {0, 255, 321, 391}, {250, 55, 55, 57}}, {5, {0, 255, 318, 388}, {262, 55, 55, 57}},
        {6, {0, 290, 331, 392}, {270, 55, 55, 57}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.disposicion);
        CVentanaRondaCopa barra;
        ASSERT_TRUE(barra.Crear(&m_Pantalla, CRectangulo(20, 200, 460, 218), c.disposicion));
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(barra.Etiqueta(i).IsCreated());
            // Positions count from the bar's own corner, not the screen's: with the bar at (20,
            // 200), layout 0's second caption is expected at (255, 2, 310, 14).
            EXPECT_EQ(barra.Etiqueta(i).GetRect(), CRectangulo(c.x[i], 2, c.x[i] + c.ancho[i], 14)) << i;
        }
        EXPECT_STREQ(barra.Etiqueta(3).GetText(), tx_MIXED::TX_GLOBAL);
    }
}

// In every language the legs' and the overall captions stand whole in their places and apart: over the
// boards of eight and six ties the first leg's ran into the second's ("1ST LEG2ND LEG"), and German's
// second leg was wider than its place.
TEST_F(RondaCopa, TheLegsCaptionsStandWholeAndApartInEveryLanguage)
{
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua : {1, 3, 4, 5, 6, 7}) {
        // The language is applied before the bar is created, so each bar is built under the
        // language it is measured in.
        textos::principal::AplicarIdiomaJuego(lengua);
        for (int disposicion = 0; disposicion <= 6; ++disposicion) {
            SCOPED_TRACE(testing::Message() << "language " << lengua << " layout " << disposicion);
            CVentanaRondaCopa barra;
            ASSERT_TRUE(barra.Crear(&m_Pantalla, CRectangulo(6, 140, 494, 159), disposicion));
            // Starts at 1 because the first caption, the matches one, is not measured here.
            for (int i = 1; i < CVentanaRondaCopa::kEtiquetas; ++i) {
                CGFXStaticControl& e = barra.Etiqueta(i);
                ASSERT_NE(e.GetFont(), nullptr);
                const CRectangulo rc = e.GetRect();
                // The margin counts on both sides: a place 55 wide with a margin of 2 would leave
                // 51 for the text.
                EXPECT_LE(e.GetFont()->TextWidth(e.GetText()), rc.Width() - 2 * e.GetMargin()) << e.GetText();
                // Layout 3's places touch exactly (283 + 55 = 338, 338 + 55 = 393), while layout
                // 1's second place ends at 340, past the third's start at 329. The bound on i
                // keeps the next index valid.
                if (i + 1 < CVentanaRondaCopa::kEtiquetas && disposicion == 3)
                    EXPECT_LE(rc.right, barra.Etiqueta(i + 1).GetRect().left) << e.GetText() << " runs into the next";
            }
        }
    }
}

TEST_F(RondaCopa, TheMatchesCaptionIsUpperCase)
{
    CVentanaRondaCopa barra;
    ASSERT_TRUE(barra.Crear(&m_Pantalla, CRectangulo(20, 200, 460, 218), 0));
    const char* texto = barra.Etiqueta(0).GetText();
    // Equal lengths keep an empty or shortened caption from passing the loop below unnoticed.
    ASSERT_EQ(std::strlen(texto), std::strlen(tx_MIXED::TX_PARTIDOS));
    for (const char* p = texto; *p; ++p)
        EXPECT_FALSE(*p >= 'a' && *p <= 'z') << texto;
}

TEST_F(RondaCopa, ALayoutAboveSixGivesTheBarWithoutCaptions)
{
    // The nearest values on either side of the valid range 0 to 6.
    for (int disposicion : {7, -1}) {
        CVentanaRondaCopa barra;
        ASSERT_TRUE(barra.Crear(&m_Pantalla, CRectangulo(20, 200, 460, 218), disposicion));
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(barra.Etiqueta(i).IsCreated());
    }
    CVentanaRondaCopa sinPadre;
    // This parent is never created, so creation must fail even with the valid layout 0.
    CRORIridow nunca;
    EXPECT_FALSE(sinPadre.Crear(&nunca, CRectangulo(0, 0, 10, 10), 0));
}

}  // namespace
