// The cup round caption bar: where each layout puts its four captions, and a layout without captions.
#include <cstring>

#include "entorno_pantallas.h"
#include "screens/competitions/widgets/ventanarondacopa.h"
#include "texts/tx_MIXED.h"

namespace {

using RondaCopa = PruebaPantallas;

TEST_F(RondaCopa, EachLayoutPlacesItsFourCaptions)
{
    const struct {
        int disposicion;
        int x[4];
        int ancho[4];
    } casos[] = {
        {0, {0, 255, 324, 388}, {262, 55, 55, 57}}, {1, {0, 285, 329, 388}, {250, 55, 55, 57}},
        {2, {0, 253, 319, 384}, {270, 55, 55, 57}}, {3, {15, 285, 332, 388}, {262, 55, 55, 57}},
        {4, {0, 255, 321, 391}, {250, 55, 55, 57}}, {5, {0, 255, 318, 388}, {262, 55, 55, 57}},
        {6, {0, 290, 331, 392}, {270, 55, 55, 57}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.disposicion);
        CVentanaRondaCopa barra;
        ASSERT_TRUE(barra.Crear(&m_Pantalla, CRectangulo(20, 200, 460, 218), c.disposicion));
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(barra.Etiqueta(i).IsCreated());
            EXPECT_EQ(barra.Etiqueta(i).GetRect(), CRectangulo(c.x[i], 2, c.x[i] + c.ancho[i], 14)) << i;
        }
        EXPECT_STREQ(barra.Etiqueta(3).GetText(), tx_MIXED::TX_GLOBAL);
    }
}

TEST_F(RondaCopa, TheMatchesCaptionIsUpperCase)
{
    CVentanaRondaCopa barra;
    ASSERT_TRUE(barra.Crear(&m_Pantalla, CRectangulo(20, 200, 460, 218), 0));
    const char* texto = barra.Etiqueta(0).GetText();
    ASSERT_EQ(std::strlen(texto), std::strlen(tx_MIXED::TX_PARTIDOS));
    for (const char* p = texto; *p; ++p)
        EXPECT_FALSE(*p >= 'a' && *p <= 'z') << texto;
}

TEST_F(RondaCopa, ALayoutAboveSixGivesTheBarWithoutCaptions)
{
    for (int disposicion : {7, -1}) {
        CVentanaRondaCopa barra;
        ASSERT_TRUE(barra.Crear(&m_Pantalla, CRectangulo(20, 200, 460, 218), disposicion));
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(barra.Etiqueta(i).IsCreated());
    }
    CVentanaRondaCopa sinPadre;
    CRORIridow nunca;
    EXPECT_FALSE(sinPadre.Crear(&nunca, CRectangulo(0, 0, 10, 10), 0));
}

}  // namespace
