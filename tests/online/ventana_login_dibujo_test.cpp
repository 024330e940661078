// The LOGIN window as drawn on the sample world's picture: its headings stand whole, clear of the
// buttons under them.
#include <gtest/gtest.h>

#include "online/screens/ventanaipmanager.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "tools/makeworld/graficosonline.h"
#include "entorno_ventanas.h"

namespace {

class VentanaLoginDibujo : public ::testing::Test, protected CEntornoVentanasOnline {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(AbrirEntorno("klb_login_dibujo")); }
    void TearDown() override { CerrarEntorno(); }
};

// The REGISTRATION heading ends above the REGISTER button: the rows just over the button's top are
// the window's ground, with none of the heading's white ink running into the button.
TEST_F(VentanaLoginDibujo, ElTituloDeRegistroNoLoTapaSuBoton)
{
    ASSERT_TRUE(EscribirGraficosOnlineMundo());
    CVentanaLogin w;
    ASSERT_TRUE(w.Crear(&m_Raiz, (m_Carpeta / "login.dat").string().c_str()));
    GFXRepintarTodo();
    // The window stands at (200, 100); its REGISTER button at (131, 256) in it, 122 wide.
    const int arriba = 100 + 256, izquierda = 200 + 131 + 4, derecha = 200 + 131 + 122 - 4;
    auto tinta = [&](int y) {
        int n = 0;
        for (int x = izquierda; x < derecha; ++x) {
            const uint32_t c = GFXPixel(x, y);
            n += ((c >> 16) & 255) > 200 && ((c >> 8) & 255) > 200 && (c & 255) > 200 ? 1 : 0;
        }
        return n;
    };
    int encima = 0;  // the heading's ink in the ten rows over the button
    for (int y = arriba - 10; y < arriba; ++y)
        encima += tinta(y);
    EXPECT_GT(encima, 0) << "the heading is drawn over the button";
    EXPECT_EQ(tinta(arriba - 1), 0) << "the heading runs into the button's top";
    EXPECT_EQ(tinta(arriba - 2), 0) << "the heading runs into the button's top";
    w.Close();
}

}  // namespace
