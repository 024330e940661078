// Tests of the game-settings window: presets and the difficulty figure, the
// rules between the options, the notice level, the help texts, and
// "save\default.cfg" written only after a change.
#include "app_entorno.h"

#include "app/ventananiveles.h"
#include "core/opciones.h"
#include "texts/tx_klbwinniveles.h"
#include "app/ventanamensaje.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "texts/tx_gfxklbmainwnd.h"
#include "comun/escritura_fallida.h"
#include "comun/graficos_pantallas.h"

#include <algorithm>

namespace {

class Niveles : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        ASSERT_TRUE(GraficosPantallasPrueba());
        Ventana().Arrancar();
        std::filesystem::create_directories(Real("save"));
        m_pVentana = new KLBWinNiveles();
        ASSERT_NE(m_pVentana->Crear(&Ventana()), 0);
    }
    void TearDown() override
    {
        delete m_pVentana;
        Ventana().Finalizar();
        PruebaApp::TearDown();
    }
    void Pulsar(int comando)
    {
        CGFXButtonControl& b = m_pVentana->Control(comando);
        b.Clicked();
    }
    COpciones& O() { return *CContextoJuego::m_pOpciones; }
    KLBWinNiveles* m_pVentana = nullptr;
};

}  // namespace

TEST_F(Niveles, PresetsYDificultad)
{
    struct Caso {
        int preset;
        int o10, o18, o0;
        int dificultad;  // (base - 10 x option 18 - 10 without option 5) / 10
    };
    const Caso casos[] = {
        {100, 1, 1, 1, 4},  // (61 - 10 - 10) / 10, option 5 forced off
        {101, 1, 1, 0, 6},  // (81 - 10 - 10) / 10
        {102, 0, 1, 0, 8},  // (101 - 10 - 10) / 10, option 5 off by default
        {103, 0, 0, 1, 7},  // (81 - 10) / 10
        {104, 0, 0, 0, 9},  // (101 - 10) / 10
    };
    for (const Caso& c : casos) {
        Pulsar(c.preset);
        EXPECT_EQ(O().GetOpcion(10), c.o10) << c.preset;
        EXPECT_EQ(O().GetOpcion(18), c.o18) << c.preset;
        EXPECT_EQ(O().GetOpcion(0), c.o0) << c.preset;
        EXPECT_EQ(m_pVentana->Dificultad(), c.dificultad) << c.preset;
    }
    // Affiliates on with every automatic option off: the easiest, 10.
    Pulsar(112);
    EXPECT_EQ(O().GetOpcion(5), 1);
    EXPECT_EQ(m_pVentana->Dificultad(), 10);
}

TEST_F(Niveles, FinanzasAutomaticasFuerzanOpciones)
{
    O().SetOpcion(14, 1);
    O().SetOpcion(17, 1);
    O().SetOpcion(5, 1);
    Pulsar(100);
    for (auto [n, v] : {std::pair{13, 1}, {18, 1}, {14, 0}, {5, 0}, {17, 0}, {11, 1}})
        EXPECT_EQ(O().GetOpcion(n), v) << n;
    for (int c : {106, 110, 111, 112, 121})
        EXPECT_FALSE(m_pVentana->Caja(c).IsEnabled()) << c;
    EXPECT_FALSE(m_pVentana->Caja(108).IsEnabled());
    EXPECT_FALSE(m_pVentana->Caja(108).GetCheck()) << "players do not age: option 11 is 1";
    // Unchecking automatic finances frees the boxes and keeps the values.
    Pulsar(105);
    EXPECT_EQ(O().GetOpcion(10), 0);
    for (int c : {106, 110, 111, 112, 121})
        EXPECT_TRUE(m_pVentana->Caja(c).IsEnabled()) << c;
    EXPECT_EQ(O().GetOpcion(13), 1);
    EXPECT_EQ(O().GetOpcion(14), 0);
    EXPECT_EQ(O().GetOpcion(17), 0);
    // Renewals still on: the age box stays disabled.
    EXPECT_FALSE(m_pVentana->Caja(108).IsEnabled());
    Pulsar(106);
    EXPECT_EQ(O().GetOpcion(18), 0);
    EXPECT_TRUE(m_pVentana->Caja(108).IsEnabled());
    // The age box stores the inverse.
    Pulsar(108);
    EXPECT_TRUE(m_pVentana->Caja(108).GetCheck());
    EXPECT_EQ(O().GetOpcion(11), 0);
}

TEST_F(Niveles, AvisosYAyuda)
{
    struct Caso {
        int boton;
        uint32_t nivel;
    };
    for (const Caso& c : {Caso{123, 4}, Caso{124, 3}, Caso{125, 2}, Caso{126, 1}}) {
        Pulsar(c.boton);
        EXPECT_EQ(O().m_nNivelAvisos, c.nivel) << c.boton;
    }
    m_pVentana->Notify(GFX_EV_RATON_DENTRO, &m_pVentana->Caja(119));
    EXPECT_STREQ(m_pVentana->Ayuda(), tx_klbwinniveles::TX_AYUDALIGAASCENDA);
    m_pVentana->Notify(GFX_EV_RATON_DENTRO, &m_pVentana->Control(123));
    EXPECT_STREQ(m_pVentana->Ayuda(), tx_klbwinniveles::TX_AYUDASIP0);
    m_pVentana->Notify(GFX_EV_RATON_FUERA, &m_pVentana->Control(123));
    EXPECT_STREQ(m_pVentana->Ayuda(), "");
}

TEST_F(Niveles, FicheroSoloTrasUnCambio)
{
    EXPECT_EQ(CGFXGuion().Click(&m_pVentana->Control(105)).Terminar(0).EjecutarModal(*m_pVentana), 0);
    // A fresh window: accepting without a change writes nothing.
    delete m_pVentana;
    m_pVentana = new KLBWinNiveles();
    ASSERT_NE(m_pVentana->Crear(&Ventana()), 0);
    m_pVentana->Aceptar(nullptr);
    EXPECT_FALSE(std::filesystem::exists(Real("save/default.cfg")));
    // One box changed: 23 bytes, version 3 then options 4 to 25.
    Pulsar(117);
    m_pVentana->Aceptar(nullptr);
    const std::string b = Contenido("save/default.cfg");
    ASSERT_EQ(b.size(), 23u);
    EXPECT_EQ(b[0], 3);
    for (int n = 4; n <= 25; ++n)
        EXPECT_EQ(static_cast<uint8_t>(b[static_cast<size_t>(n - 3)]), O().GetOpcion(n)) << n;
    EXPECT_EQ(static_cast<uint8_t>(b[20 - 3]), O().GetOpcion(20));
}

// Settings accepted with a change where save\default.cfg cannot be written (its folder closed to the
// game, the disk full): a message names the file and why and says the options were not kept; the
// window closes as accepted, the choice in force and the file there before untouched.
TEST_F(Niveles, UnosAjustesQueNoSeGrabanLoDicen)
{
    Pulsar(117);
    m_pVentana->Aceptar(nullptr);
    const std::string antes = Contenido("save/default.cfg");
    ASSERT_EQ(antes.size(), 23u);
    const std::string carpeta = Real("save");
    char cerrada[512];
    std::snprintf(cerrada, sizeof cerrada, tx_gfxklbmainwnd::TEXTO_NO_GRABADO_CARPETA, "save");
    const auto kCasos = escritura_fallida::CarpetaCerradaYDiscoLleno(carpeta, m_sCarpeta, 4, cerrada,
                                                                     tx_gfxklbmainwnd::TEXTO_NO_GRABADO_LLENO);
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        delete m_pVentana;
        m_pVentana = new KLBWinNiveles();
        ASSERT_NE(m_pVentana->Crear(&Ventana()), 0);
        const uint8_t opcion = O().GetOpcion(20);
        Pulsar(117);
        ASSERT_NE(O().GetOpcion(20), opcion);
        std::string aviso;
        int fin = 0;
        ASSERT_TRUE(c.Fallar([&] {
            fin = AceptarRespondiendoAviso(*m_pVentana, [&] { m_pVentana->Aceptar(nullptr); }, aviso);
        }));
        EXPECT_EQ(fin, 915) << "the window closes as accepted";
        EXPECT_NE(aviso.find("default.cfg"), std::string::npos) << aviso;
        EXPECT_NE(aviso.find(c.motivo), std::string::npos) << aviso;
        EXPECT_NE(aviso.find(tx_klbwinniveles::TX_AJUSTES_NO_GUARDADOS), std::string::npos) << aviso;
        EXPECT_NE(O().GetOpcion(20), opcion) << "the choice is in force";
        EXPECT_EQ(Contenido("save/default.cfg"), antes) << "the file keeps what was saved before";
    }
}
