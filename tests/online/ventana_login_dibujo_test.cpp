// The LOGIN and REGISTRO windows as drawn on the sample world's pictures: their headings stand
// whole, clear of the buttons under them, and each names what its window is for.
#include <gtest/gtest.h>

#include <string>

#include "online/screens/ventanaipmanager.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "texts/tablas.h"
#include "texts/tx_ventanasonline.h"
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

// The REGISTRO window opened to change a password is headed CAMBIAR CONTRASEÑA (it kept the
// registration's REGISTRO), the registration's REGISTRO; in every language the heading stands whole
// on the window's picture, within its width and in the band above the first text.
TEST_F(VentanaLoginDibujo, CadaUsoDeLaVentanaDeRegistroLlevaSuTituloEntero)
{
    ASSERT_TRUE(EscribirGraficosOnlineMundo());
    char campos[8][256] = {};
    const int32_t idiomas[] = {textos::kIdiomaEspanol,  textos::kIdiomaArgentino, textos::kIdiomaIngles,
                               textos::kIdiomaItaliano, textos::kIdiomaFrances,   textos::kIdiomaCatalan,
                               textos::kIdiomaAleman};
    for (const int32_t idioma : idiomas) {
        textos::principal::AplicarIdiomaJuego(idioma);
        for (const int modo : {CVentanaRegistro::kModoRegistro, CVentanaRegistro::kModoContrasena}) {
            const bool cambio = modo == CVentanaRegistro::kModoContrasena;
            const std::string titulo =
                cambio ? tx_ventanasonline::TX_CAMBIAR_CONTRASENA : tx_ventanasonline::TX_TITULO_REGISTRO;
            const std::string otro =
                cambio ? tx_ventanasonline::TX_TITULO_REGISTRO : tx_ventanasonline::TX_CAMBIAR_CONTRASENA;
            SCOPED_TRACE("language " + std::to_string(idioma) + ": " + titulo);
            GFXBorrarFaltasTexto();
            GFXComprobarTextos(true);
            CVentanaRegistro r;
            const bool creada = r.Crear(&m_Raiz, campos, modo);
            GFXComprobarTextos(false);
            ASSERT_TRUE(creada);
            // The headings are the texts laid on the picture above the window's first line (y 52).
            int vistos = 0;
            for (const GFXTextoDibujado& d : GFXTextosDibujados()) {
                if (d.lineas.empty() || d.lineas.front().top >= 40)
                    continue;
                EXPECT_NE(d.texto, otro) << "the other use's heading";
                if (d.texto != titulo)
                    continue;
                ++vistos;
                ASSERT_EQ(d.lineas.size(), 1u);
                EXPECT_GE(d.lineas[0].left, 4);
                EXPECT_LE(d.lineas[0].right, 380 - 4) << "the picture is 380 wide";
            }
            EXPECT_EQ(vistos, 1) << "the heading is drawn once";
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                EXPECT_FALSE(f.texto == titulo && f.tipo == GFXFaltaTexto::kCortado)
                    << "cut by its box: " << f.pixelesFuera << " pixels out";
            GFXBorrarFaltasTexto();
            r.Close();
        }
    }
    textos::principal::AplicarIdiomaJuego(textos::principal::g_nIdioma);
}

}  // namespace
