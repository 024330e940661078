// The online client's wait as drawn: the whole window covered (the frame between the client's
// screens was an empty black one), the wait's text inside its box in every language, the text
// changed in place and the window gone once the wait is taken away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comun/idioma_restaurado.h"
#include "online/client/entrada.h"
#include "online/screens/ventanaespera.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/teclas.h"
#include "screens/bmp_prueba.h"
#include "texts/tablas.h"
#include "entorno_ventanas.h"

namespace {

// The fixtures' pictures, each of one colour: the ground shorter than the window, as the screens'
// ground is, and the box.
constexpr uint32_t kColorFondo = 0x142864;
constexpr uint32_t kColorCaja = 0x501E1E;

class VentanaEspera : public ::testing::Test, protected CEntornoVentanasOnline {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(AbrirEntorno("klb_espera_online")); }
    void TearDown() override
    {
        m_Espera.Quitar();
        CerrarEntorno();
    }
    void EscribirImagenes()
    {
        ASSERT_NO_FATAL_FAILURE(bmp_prueba::EscribirBmpDeUnColor(m_Carpeta / "graficos/fondos/fondo01.jpg", 800, 548,
                                                                 0x14, 0x28, 0x64));
        ASSERT_NO_FATAL_FAILURE(bmp_prueba::EscribirBmpDeUnColor(
            m_Carpeta / "graficos/Ventana_Analisis/ventana_analisis.jpg", 300, 180, 0x50, 0x1E, 0x1E));
    }
    static uint32_t Pixel(int x, int y) { return GFXPixel(x, y) & 0xFFFFFF; }

    CVentanaEsperaOnline m_Espera;
};

// Every pixel of the window is drawn: the ground (stretched down to the window's last row) outside
// the box, the box or the text's ink inside it; the text is whole and legible (a long one wrapped in
// the box, not cut at its edge) and lies within the box's margins.
TEST_F(VentanaEspera, CubreLaVentanaYSuTextoCabeEnLaCaja)
{
    ASSERT_NO_FATAL_FAILURE(EscribirImagenes());
    CIdiomaRestaurado idioma(true);
    struct SCaso {
        int32_t idioma;
        const char* const& texto;
    };
    using textos::kIdiomaEspanol;
    using textos::kIdiomaIngles;
    using textos::principal::AplicarIdiomaJuego;
    namespace t = TextosClienteOnline;
    const SCaso casos[] = {
        {kIdiomaEspanol, t::kEsperandoRival},   {kIdiomaEspanol, t::kEsperandoResto},
        {kIdiomaEspanol, t::kRecibiendoDesarrollo}, {kIdiomaEspanol, t::kTurnoActual},
        {kIdiomaEspanol, t::kDatosProximo},     {kIdiomaEspanol, t::kIniciando},
        {kIdiomaIngles, t::kEsperandoRival},    {kIdiomaIngles, t::kEsperandoResto},
        {kIdiomaIngles, t::kRecibiendoDesarrollo}, {kIdiomaIngles, t::kTurnoOtro},
        {kIdiomaIngles, t::kRecibiendoLista},   {kIdiomaIngles, t::kEntrando},
    };
    for (const SCaso& c : casos) {
        AplicarIdiomaJuego(c.idioma);
        const std::string texto = c.texto;
        SCOPED_TRACE(std::to_string(c.idioma) + ": " + texto);
        ASSERT_FALSE(texto.empty());
        const CRectangulo caja(250, 210, 550, 390);  // the box, centred in the window
        ASSERT_TRUE(m_Espera.Mostrar(&m_Raiz, texto.c_str()));
        GFXRepintarComprobandoTextos();
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            ADD_FAILURE() << (f.tipo == GFXFaltaTexto::kCortado ? "cut: " : "illegible: ") << f.texto;
        int lineas = 0;
        for (const GFXTextoDibujado& d : GFXTextosDibujados())
            for (const CRectangulo& l : d.lineas) {
                ++lineas;
                EXPECT_TRUE(l.left >= caja.left + 8 && l.right <= caja.right - 8 && l.top >= caja.top + 8 &&
                            l.bottom <= caja.bottom - 8)
                    << "a line of the text runs to the box's edge";
            }
        EXPECT_GE(lineas, 1) << "the text is drawn";
        EXPECT_LE(lineas, 3) << "the text takes at most three lines";
        GFXBorrarFaltasTexto();
        ASSERT_EQ(m_Espera.Caja(), caja);
        int negros = 0, fueraDeFondo = 0, tinta = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                const uint32_t p = Pixel(x, y);
                negros += p == 0 ? 1 : 0;
                const bool enCaja = x >= caja.left && x < caja.right && y >= caja.top && y < caja.bottom;
                if (!enCaja) {
                    fueraDeFondo += p != kColorFondo ? 1 : 0;
                    continue;
                }
                if (p == kColorCaja)
                    continue;
                ++tinta;
            }
        EXPECT_EQ(negros, 0) << "the wait leaves part of the window undrawn";
        EXPECT_EQ(fueraDeFondo, 0) << "outside its box the wait shows its ground only";
        EXPECT_GT(tinta, 40) << "the wait's text is drawn in its box";
    }
}

// A second wait changes the text of the one up (one window over the root, not a pile of them); taking
// it away leaves nothing over the root. Without its pictures the wait still covers the window.
TEST_F(VentanaEspera, CambiaDeTextoEnSuSitioYSeQuitaEntera)
{
    ASSERT_TRUE(m_Espera.Mostrar(&m_Raiz, "Primero"));
    GFXRepintarTodo();
    int negros = 0;
    for (int y = 0; y < 600; y += 3)
        for (int x = 0; x < 800; x += 3)
            negros += Pixel(x, y) == 0 ? 1 : 0;
    EXPECT_EQ(negros, 0) << "without its pictures the wait leaves the window black";
    ASSERT_TRUE(m_Espera.Mostrar(&m_Raiz, "Segundo"));
    EXPECT_STREQ(m_Espera.Texto(), "Segundo");
    EXPECT_EQ(m_Raiz.GetChildCount(), 1);
    ASSERT_TRUE(m_Espera.Mostrar(&m_Raiz, ""));
    EXPECT_STREQ(m_Espera.Texto(), "");
    m_Espera.Quitar();
    EXPECT_FALSE(m_Espera.IsCreated());
    EXPECT_EQ(m_Raiz.GetChildCount(), 0);
    // Taken away twice, or shown with no window to stand on: nothing happens.
    m_Espera.Quitar();
    CRORIridow sinCrear;
    EXPECT_FALSE(m_Espera.Mostrar(&sinCrear, "Nada"));
    EXPECT_FALSE(m_Espera.Mostrar(nullptr, "Nada"));
    EXPECT_FALSE(m_Espera.IsCreated());
}

// The wait is given up by its CANCEL or by Escape, each said once to the wait that asks; a click
// elsewhere on the wait reaches what lies below and gives nothing up, and a new wait forgets what was
// said to the one before.
TEST_F(VentanaEspera, SuCancelarYEscapeLaAbandonanUnaVez)
{
    struct SCaso {
        const char* caso;
        void (*accion)(CVentanaEsperaOnline& espera, CRORIridow& raiz);
        bool abandona;
    } casos[] = {
        {"CANCEL", [](CVentanaEsperaOnline& e, CRORIridow&) { ASSERT_TRUE(GFXPostClickId(&e, 1)); }, true},
        {"Escape", [](CVentanaEsperaOnline&, CRORIridow&) { GFXPostKey(GFX_TECLA_ESC); }, true},
        {"a click on the box beside CANCEL",
         [](CVentanaEsperaOnline& e, CRORIridow& r) {
             const CRectangulo b = e.BotonCancelar();
             GFXPostClick(&r, CPunto(b.left - 20, b.top + 5));
         },
         false},
        {"another key", [](CVentanaEsperaOnline&, CRORIridow&) { GFXPostKey(GFX_TECLA_S, 's'); }, false},
    };
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(m_Espera.Mostrar(&m_Raiz, "Entrando en partida..."));
        GFXRepintarTodo();
        // CANCEL stands in the box, under the text.
        const CRectangulo caja = m_Espera.Caja(), b = m_Espera.BotonCancelar();
        EXPECT_TRUE(b.left > caja.left && b.right < caja.right && b.top > caja.top + 40 && b.bottom < caja.bottom);
        ASSERT_NE(GFXBuscarControl(&m_Espera, 1), nullptr);
        EXPECT_FALSE(m_Espera.TomarAbandono());
        c.accion(m_Espera, m_Raiz);
        GFXProcesarMensajes();
        EXPECT_EQ(m_Espera.TomarAbandono(), c.abandona);
        EXPECT_FALSE(m_Espera.TomarAbandono()) << "said once only";
    }
    // Said to a wait that ended before it asked: the next wait does not take it as its own.
    GFXPostKey(GFX_TECLA_ESC);
    GFXProcesarMensajes();
    ASSERT_TRUE(m_Espera.Mostrar(&m_Raiz, "Recibiendo datos del próximo partido..."));
    EXPECT_FALSE(m_Espera.TomarAbandono());
}

}  // namespace
