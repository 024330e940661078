// The white text caption, headless: over a coloured picture it lays only its glyphs, in white (blended
// at their edges), inside its own rectangle; an empty text or a window of no area changes nothing;
// the mask follows the text on every paint.
#include <cstdint>

#include "app/etiquetatextoblanco.h"
#include "entorno_pantallas.h"

namespace {

constexpr uint32_t kAzul = 0x000080;

class EtiquetaTextoBlanco : public PruebaPantallas {
protected:
    // Paints the caption into a blue picture of the screen's size, at its place; counts the pixels
    // inside its rectangle that turned white and fails on any pixel that is neither the blue nor a
    // blend of the blue with white, or that changed outside the rectangle.
    int Pintar(CEtiquetaTextoBlanco& e)
    {
        CGFXSurface lienzo;
        EXPECT_TRUE(lienzo.Create(200, 100, 32));
        lienzo.FillRect(CRectangulo(0, 0, 200, 100), CColor(0, 0, 0x80));
        const CRectangulo rc = e.GetRect();
        CGFXDrawContext dc(lienzo, CPunto(rc.left, rc.top), CRectangulo(0, 0, 200, 100));
        e.PaintWindow(dc);
        int blancos = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                const uint32_t p = lienzo.GetPixel(x, y) & 0xFFFFFF;
                const bool dentro = x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
                if (!dentro) {
                    EXPECT_EQ(p, kAzul) << x << "," << y;
                    continue;
                }
                const uint32_t r = p >> 16, g = (p >> 8) & 0xFF, b = p & 0xFF;
                EXPECT_TRUE(r == g && b >= 0x80 && b >= r) << std::hex << p << " at " << std::dec << x << "," << y;
                blancos += p == 0xFFFFFF;
            }
        return blancos;
    }
};

TEST_F(EtiquetaTextoBlanco, SoloLasLetrasEnBlanco)
{
    CEtiquetaTextoBlanco e;
    ASSERT_NE(e.Create(&m_Pantalla, CRectangulo(20, 30, 140, 50), "MANAGER", 0, 0), 0);
    const int conTexto = Pintar(e);
    EXPECT_GT(conTexto, 20) << "the glyphs are laid in white";
    EXPECT_LT(conTexto, 120 * 20 / 2) << "no background of its own";
    // A longer text lays more white; an empty one none.
    e.SetText("MANAGER MANAGER");
    EXPECT_GT(Pintar(e), conTexto) << "the mask is made anew from the text";
    e.SetText("");
    EXPECT_EQ(Pintar(e), 0);
}

TEST_F(EtiquetaTextoBlanco, SinAreaNoPintaNada)
{
    for (const CRectangulo& rc : {CRectangulo(20, 30, 20, 50), CRectangulo(20, 30, 140, 30)}) {
        CEtiquetaTextoBlanco e;
        ASSERT_NE(e.Create(&m_Pantalla, rc, "MANAGER", 0, 0), 0);
        EXPECT_EQ(Pintar(e), 0);
    }
}

}  // namespace
