// The white text caption, headless: over a coloured picture it lays only its glyphs, in white (blended
// at their edges), inside its own rectangle; an empty text or a window of no area changes nothing;
// the mask follows the text on every paint.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/etiquetatextoblanco.h"
#include "entorno_pantallas.h"

namespace {

constexpr uint32_t kAzul = 0x000080;

// Paints the caption at its place into `lienzo`, a 200 x 100 picture filled with `fondo` first.
void PintarSobre(CEtiquetaTextoBlanco& e, CGFXSurface& lienzo, CColor fondo)
{
    EXPECT_TRUE(lienzo.Create(200, 100, 32));
    lienzo.FillRect(CRectangulo(0, 0, 200, 100), fondo);
    const CRectangulo rc = e.GetRect();
    CGFXDrawContext dc(lienzo, CPunto(rc.left, rc.top), CRectangulo(0, 0, 200, 100));
    e.PaintWindow(dc);
}

class EtiquetaTextoBlanco : public PruebaPantallas {
protected:
    // Paints the caption into a blue picture of the screen's size, at its place; counts the pixels
    // inside its rectangle that turned white and fails on any pixel that is neither the blue nor a
    // blend of the blue with white, or that changed outside the rectangle.
    int Pintar(CEtiquetaTextoBlanco& e)
    {
        CGFXSurface lienzo;
        PintarSobre(e, lienzo, CColor(0, 0, 0x80));
        const CRectangulo rc = e.GetRect();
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


// The white pixels' extent of a caption painted over black: {width, height, lowest y}.
struct Extension {
    int ancho, alto, abajo;
};

Extension ExtensionBlanca(CEtiquetaTextoBlanco& et)
{
    CGFXSurface lienzo;
    PintarSobre(et, lienzo, CColor(0, 0, 0));
    int x0 = 200, x1 = -1, y0 = 100, y1 = -1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if ((lienzo.GetPixel(x, y) & 0xFFFFFF) == 0xFFFFFF) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    return Extension{x1 - x0 + 1, y1 - y0 + 1, y1};
}

TEST_F(EtiquetaTextoBlanco, GiradaLeeHaciaArriba)
{
    CEtiquetaTextoBlanco e;
    ASSERT_NE(e.Create(&m_Pantalla, CRectangulo(20, 5, 45, 95), "TODAY", 0, 0), 0);
    e.SetGirada(true, "helcb11");
    EXPECT_GT(Pintar(e), 10);
    // The same text flat and turned: the turned glyphs stand taller than wide, the flat ones lie
    // wider than tall, and the flat text's length becomes the turned one's height.
    const Extension girada = ExtensionBlanca(e);
    EXPECT_GT(girada.alto, 2 * girada.ancho);
    EXPECT_LE(girada.abajo, 94);
    CEtiquetaTextoBlanco plana;
    ASSERT_NE(plana.Create(&m_Pantalla, CRectangulo(20, 5, 110, 30), "TODAY", 0, 0), 0);
    plana.SetFont("helcb11", false);
    const Extension llana = ExtensionBlanca(plana);
    EXPECT_GT(llana.ancho, 2 * llana.alto);

    // Turned to the left: a "T"'s bar (its top) becomes a full stroke on the left, its stem a short
    // one reaching right.
    e.SetText("T");
    CGFXSurface lienzo;
    ASSERT_TRUE(lienzo.Create(200, 100, 32));
    lienzo.FillRect(CRectangulo(0, 0, 200, 100), CColor(0, 0, 0));
    CGFXDrawContext dc(lienzo, CPunto(20, 5), CRectangulo(0, 0, 200, 100));
    e.PaintWindow(dc);
    std::vector<int> columnas;
    for (int x = 20; x < 45; ++x) {
        int n = 0;
        for (int y = 5; y < 95; ++y)
            n += (lienzo.GetPixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
        if (n > 0)
            columnas.push_back(n);
    }
    ASSERT_GE(columnas.size(), 3u);
    EXPECT_GT(columnas.front(), 2 * columnas.back());
    e.SetText("");
    EXPECT_EQ(Pintar(e), 0);
}

}  // namespace
