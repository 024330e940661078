// Tests of the start menu: the version line of "update.ini", the options
// circle's regions from its 8-bit map, the option buttons' animations, the
// option table driven through the start-menu loop, the help-page lookup and
// the help window, and the credits' scrolling rows and typed word.
#include "app_entorno.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "comun/carpeta_temporal.h"
#include "app/enlacejuego.h"
#include "app/enlacewidgets.h"
#include "app/fabricapantallas.h"
#include "app/klbgfxdialog.h"
#include "app/flujos.h"
#include "app/menuinicio.h"
#include "app/opcionesprincipales.h"
#include "app/pantallacreditos.h"
#include "app/ventanamensaje.h"
#include "app/ventanaayuda.h"
#include "app/versioninicio.h"
#include "core/equipo.h"
#include "core/ficherodanado.h"
#include "core/jugador.h"
#include "core/listajugadores.h"
#include "core/opciones.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/teclas.h"
#include "simulator/sound/gestorsonido.h"
#include "platform/win/cadenas.h"
#include "platform/win/rutas.h"
#include "texts/tablas.h"
#include "texts/tx_klbgfx_dialog.h"
#include "texts/tx_KLBWinMainOption.h"
#include "comun/graficos_pantallas.h"
#include "comun/sonido_anotado.h"

namespace {

class MenuInicio : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        ASSERT_TRUE(GraficosPantallasPrueba());
        Ventana().Arrancar();
        m_pSonido = new CSonidoAnotado();
        Ventana().CambiarSonido(m_pSonido);
        InstalarPantallasInicio();
    }
    void TearDown() override
    {
        delete m_pMenu;
        m_pMenu = nullptr;
        unsetenv("KLB_ALTPATH");
        CKlbGFXDialog::s_pMostrarAyuda = nullptr;
        Ventana().Finalizar();
        PruebaApp::TearDown();
    }
    CMenuInicio& Menu()
    {
        if (!m_pMenu) {
            m_pMenu = new CMenuInicio();
            EXPECT_NE(m_pMenu->Init(&Ventana(), nullptr, 0), 0);
        }
        return *m_pMenu;
    }
    void Escribir(const std::string& nombre, const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(Real(nombre)).parent_path());
        std::ofstream(Real(nombre), std::ios::binary) << bytes;
    }
    // A plain picture of a size, one frame of a sequence.
    static void Frames(CGFXSurfaceList& l, int n, int ancho, int alto)
    {
        for (int i = 0; i < n; ++i) {
            CGFXSurface s;
            s.Create(ancho, alto, 32);
            l.Add(s);
        }
    }

    // Answers the next message window with the button `respuesta`.
    static void Responder(uint32_t respuesta)
    {
        CGFXGuion g;
        g.Accion([respuesta] {
            auto* v = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
            ASSERT_NE(v, nullptr) << "a question is up";
            for (int i = 0; i < v->GetNumBotones(); ++i)
                if (v->GetBoton(i)->GetId() == respuesta)
                    GFXPostClick(v->GetBoton(i));
        });
        g.Encolar();
    }

    CMenuInicio* m_pMenu = nullptr;
    CSonidoAnotado* m_pSonido = nullptr;
};

}  // namespace

TEST(VersionInicio, NumeroDeUnTexto)
{
    struct Caso {
        const char* texto;
        int numero;
    };
    // A damaged line's sign or space is no digit: "V-.2" read as -2 before.
    const Caso casos[] = {{"V3.5", 35}, {"V3.10", 31}, {"V4.0", 40}, {"", 0},   {"V", 0},
                          {"V7", 7},    {"V-.2", 0},   {"V+.2", 0},  {"V 5", 0}, {"V3.-", 3}};
    for (const Caso& c : casos)
        EXPECT_EQ(NumeroVersion(c.texto), c.numero) << c.texto;
    EXPECT_EQ(TextoVersion((3u << 16) | 5u), "V3.5");
    EXPECT_EQ(TextoVersion((12u << 16) | 0u), "V12.0");
}

TEST_F(MenuInicio, FicheroDeVersion)
{
    struct Caso {
        const char* que;
        const char* fichero;  // null: no file
        const char* etiqueta;
        const char* queda;    // what the file holds afterwards
    };
    const Caso casos[] = {
        {"equal version kept", "V3.5\r\n", "V3.5", "V3.5\r\n"},
        {"older rewritten (V3.10 reads 31)", "V3.10\r\n", "V3.5", "V3.5\r\n"},
        {"newer kept", "V4.0\r\n", "V4.0", "V4.0\r\n"},
        {"cut at an accented letter", "V4.0\xE9xyz\r\n", "V4.0", "V4.0\xE9xyz\r\n"},
        {"cut at a control byte", "V4.1\x01zz", "V4.1", "V4.1\x01zz"},
        {"missing file", nullptr, "V3.5", "V3.5\r\n"},
        {"empty file", "", "V3.5", "V3.5\r\n"},
    };
    for (const Caso& c : casos) {
        std::filesystem::remove(Real("update.ini"));
        if (c.fichero)
            Escribir("update.ini", c.fichero);
        EXPECT_EQ(EtiquetaVersion("V3.5"), c.etiqueta) << c.que;
        EXPECT_EQ(Contenido("update.ini"), c.queda) << c.que;
    }
    // The screen shows the label: the program's own version written to a missing file.
    std::filesystem::remove(Real("update.ini"));
    EXPECT_STREQ(Menu().Version().GetText(), TextoVersionPrograma().c_str());
    EXPECT_EQ(Contenido("update.ini"), TextoVersionPrograma() + "\r\n");
}

// A picture of the menu that does not read is named in a message once the menu is up, with its
// OK button, and the menu goes on without it.
TEST_F(MenuInicio, UnaImagenDanadaDelMenuSeDiceConElMenuDelante)
{
    Escribir("graficos/inicio/22_menu_principal_fondo.jpg", "no es una imagen");
    OlvidarFicherosDanados();
    TomarAvisosFicheros();
    CMenuInicio& m = Menu();
    std::string texto;
    const int r = CGFXGuion()
                      .Accion([&texto] {
                          auto* v = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
                          ASSERT_NE(v, nullptr) << "a message is up over the menu";
                          texto = v->Texto().GetText();
                          for (int i = 0; i < v->GetNumBotones(); ++i)
                              if (v->GetBoton(i)->GetId() == GFX_MB_ACEPTAR)
                                  GFXPostClick(v->GetBoton(i));
                      })
                      .Terminar(kFlujoSalir)
                      .EjecutarModal(m);
    EXPECT_EQ(r, kFlujoSalir);
    EXPECT_NE(texto.find("graficos/inicio/22_menu_principal_fondo.jpg"), std::string::npos) << texto;
    EXPECT_TRUE(TomarAvisosFicheros().empty()) << "said once";
    OlvidarFicherosDanados();
}

TEST_F(MenuInicio, RegionesDelCirculo)
{
    CCirculoOpciones& c = Menu().Circulo();
    ASSERT_FALSE(c.MapaRegiones().IsEmpty());
    const int ancho = c.MapaRegiones().Width(), alto = c.MapaRegiones().Height();
    // The map is an 8-bit picture whose value is the region: the sample
    // circle has five sectors clockwise from the top, hub and corners 0.
    struct Caso {
        CPunto pt;
        int region;
    };
    const Caso casos[] = {
        {CPunto(ancho / 2, 15), 1},           // top
        {CPunto(ancho - 15, alto / 2 - 10), 2},  // right
        {CPunto(ancho / 2, alto - 12), 3},       // bottom: half a turn
        {CPunto(15, alto / 2 - 10), 4},          // left
        {CPunto(ancho / 2 - 55, alto / 2 - 55), 5},  // upper left
        {CPunto(ancho / 2, alto / 2), 0},        // hub
        {CPunto(1, 1), 0},                       // corner
        {CPunto(ancho / 2, alto), 0},            // one row below the picture
        {CPunto(-1, 50), 0},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(c.RegionEn(k.pt), k.region) << k.pt.x << "," << k.pt.y;
    // The hit test sets the hand cursor over a region only.
    EXPECT_TRUE(c.EnZona(CPunto(ancho / 2, 15)));
    EXPECT_STREQ(CRORIridow::GetCursorName(), "curbot1");
    EXPECT_FALSE(c.EnZona(CPunto(ancho / 2, alto / 2)));
    EXPECT_STREQ(CRORIridow::GetCursorName(), "");
    // The first hover over a region loads its highlight picture.
    GFXPostMouseMove(&c, CPunto(ancho / 2, 15));
    GFXProcesarMensajes();
    GFXRepintarTodo();
    ASSERT_NE(c.Resalte(1), nullptr);
    EXPECT_FALSE(c.Resalte(1)->IsEmpty());
    EXPECT_EQ(c.Resalte(2), nullptr);
}

// The general options have a button of their own on the menu, with its tooltip; a click opens the
// general options (the key F3 opens the same), whose cancel comes back to the menu.
TEST_F(MenuInicio, BotonDeLasOpcionesGenerales)
{
    CMenuInicio& m = Menu();
    CGFXButtonControl& b = m.OpcionesGenerales();
    EXPECT_STREQ(b.GetText(), tx_KLBWinMainOption::TX_OPCIONESGENERALES);
    EXPECT_STREQ(b.GetToolTipText(), tx_KLBWinMainOption::TX_BOTONOPCIONESGENERALES);
    EXPECT_NE(std::string(b.GetToolTipText()).find("F3"), std::string::npos);
    EXPECT_TRUE(b.IsEnabled());
    // The tooltip shows on the menu's own line while the pointer is over the button, and goes with it.
    GFXPostMouseMove(&b);
    GFXProcesarMensajes();
    EXPECT_STREQ(m.LineaAyuda().GetText(), tx_KLBWinMainOption::TX_BOTONOPCIONESGENERALES);
    EXPECT_TRUE(m.LineaAyuda().IsVisible());
    GFXPostMouseMove(&m, CPunto(300, 400));
    GFXProcesarMensajes();
    EXPECT_STREQ(m.LineaAyuda().GetText(), "");
    for (bool tecla : {false, true}) {
        int abierta = -1;
        CGFXGuion g;
        if (tecla)
            g.Tecla(GFX_TECLA_F1 + 2);
        else
            g.Click(&b);
        const int r = g.Accion([&] {
                           auto* d = dynamic_cast<KLBWinMainOption*>(CRORIridow::modalWindow);
                           abierta = d ? static_cast<int>(d->GetTipo()) : -1;
                           if (d)
                               d->EndModal(0);
                       })
                          .Terminar(900)
                          .EjecutarModal(m);
        EXPECT_EQ(abierta, static_cast<int>(KLBWinMainOption::kGenerales)) << (tecla ? "F3" : "the button");
        EXPECT_EQ(r, 900);
    }
}

// Each part of the circle names what it opens on the menu's help line while the pointer is over it,
// as the word buttons beside it do (the credits' star among them); the hub between the parts, and
// the rest of the menu, leave the line empty.
TEST_F(MenuInicio, CadaParteDelCirculoTieneSuConsejo)
{
    CMenuInicio& m = Menu();
    CCirculoOpciones& c = m.Circulo();
    const int ancho = c.MapaRegiones().Width(), alto = c.MapaRegiones().Height();
    struct Caso {
        CPunto pt;
        const char* consejo;
        const char* tecla;  // the key that opens the same, named in the tooltip (null: none)
    };
    const Caso casos[] = {
        {CPunto(ancho / 2, 15), tx_KLBWinMainOption::TX_CONSEJO_CIRCULO[0], nullptr},
        {CPunto(ancho - 15, alto / 2 - 10), tx_KLBWinMainOption::TX_CONSEJO_CIRCULO[1], "F1"},
        {CPunto(ancho / 2, alto - 12), tx_KLBWinMainOption::TX_CONSEJO_CIRCULO[2], "F2"},
        {CPunto(15, alto / 2 - 10), tx_KLBWinMainOption::TX_CONSEJO_CIRCULO[3], "Esc"},
        {CPunto(ancho / 2 - 55, alto / 2 - 55), tx_KLBWinMainOption::TX_CONSEJO_CIRCULO[4], nullptr},
        {CPunto(ancho / 2, alto / 2), "", nullptr},  // the hub
        {CPunto(ancho / 2 - 55, alto / 2 - 55), tx_KLBWinMainOption::TX_CONSEJO_CIRCULO[4], nullptr},
    };
    std::set<std::string> vistos;
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.pt.x) + "," + std::to_string(k.pt.y));
        GFXPostMouseMove(&c, k.pt);
        GFXProcesarMensajes();
        EXPECT_STREQ(m.LineaAyuda().GetText(), k.consejo);
        if (*k.consejo)
            vistos.insert(k.consejo);
        if (k.tecla)
            EXPECT_NE(std::string(k.consejo).find(k.tecla), std::string::npos);
    }
    EXPECT_EQ(vistos.size(), 5u) << "a tooltip of its own for each part";
    // Off the circle the line empties again.
    GFXPostMouseMove(&m, CPunto(300, 400));
    GFXProcesarMensajes();
    EXPECT_STREQ(m.LineaAyuda().GetText(), "");
}

TEST_F(MenuInicio, ClicsEnElCirculo)
{
    CCirculoOpciones& c = Menu().Circulo();
    const int ancho = c.MapaRegiones().Width(), alto = c.MapaRegiones().Height();
    // Outside every region: nothing reaches the screen.
    GFXPostClick(&c, CPunto(ancho / 2, alto / 2));
    GFXProcesarMensajes();
    EXPECT_FALSE(Menu().IsRunningModal());
    // Region 4 asks first, as Escape does: "no" stays on the menu, "yes" quits with sound 50;
    // region 5 opens the credits; region 3 shows the splash window until a key is pressed.
    CMenuInicio& m = Menu();
    bool seguia = false;
    const int r4 = CGFXGuion()
                       .Accion([&] {
                           Responder(GFX_MB_NO);
                           m.Ejecutar(kComandoRegionCirculo + 4);
                           seguia = m.IsRunningModal() && m.GetModalResult() != kFlujoSalir;
                           EXPECT_TRUE(m_pSonido->m_aCodigos.empty() || m_pSonido->m_aCodigos.back() != 50);
                       })
                       .Accion([&] {
                           Responder(GFX_MB_SI);
                           m.Ejecutar(kComandoRegionCirculo + 4);
                       })
                       .EjecutarModal(m);
    EXPECT_TRUE(seguia) << "a no keeps the menu";
    EXPECT_EQ(r4, kFlujoSalir);
    ASSERT_FALSE(m_pSonido->m_aCodigos.empty());
    EXPECT_EQ(m_pSonido->m_aCodigos.back(), 50);
    const int r5 = CGFXGuion().Click(&c, CPunto(ancho / 2 - 55, alto / 2 - 55)).EjecutarModal(Menu());
    EXPECT_EQ(r5, kMenuCreditos);
    bool presentacion = false;
    const int r3 = CGFXGuion()
                       .Click(&c, CPunto(ancho / 2, alto - 12))
                       .Accion([&presentacion]() {
                           presentacion = dynamic_cast<CVentanaPresentacion*>(CRORIridow::modalWindow) != nullptr;
                       })
                       .Tecla(GFX_TECLA_ESPACIO)
                       .Terminar(900)
                       .EjecutarModal(Menu());
    EXPECT_TRUE(presentacion);
    EXPECT_EQ(r3, 900);
}

TEST_F(MenuInicio, AnimacionDeUnBoton)
{
    CMenuInicio& m = Menu();
    CGFXSurfaceList figura, etiqueta;
    Frames(figura, 3, 40, 60);
    Frames(etiqueta, 5, 100, 20);
    CBotonMenuInicio b;
    ASSERT_TRUE(b.Crear(&m, 777, &figura, &etiqueta, CRectangulo(400, 300, 500, 320), CPunto(63, 112)));
    // The button covers the label and the figure; sounds 74 and 75 only.
    EXPECT_EQ(b.GetRect(), CRectangulo(63, 112, 500, 320));
    EXPECT_EQ(b.RectFigura(), CRectangulo(0, 0, 40, 60));
    EXPECT_EQ(b.RectEtiqueta(), CRectangulo(337, 188, 437, 208));
    EXPECT_EQ(b.GetSonido(CBotonSonido::kEntra), 74);
    EXPECT_EQ(b.GetSonido(CBotonSonido::kIzqAbajo), 75);
    EXPECT_EQ(b.GetSonido(CBotonSonido::kSale), -1);

    b.GFXEvMouseIn(CPunto(350, 195), 0);
    EXPECT_TRUE(b.Animando());
    EXPECT_EQ(m_pSonido->m_aCodigos.back(), 74);
    EXPECT_TRUE(b.HasTimer(CBotonMenuInicio::kTimerFigura));
    // Timer 169 moves the figure only; the shorter figure (3 frames) ends the
    // animation for both sequences.
    b.GFXEvTimer(CBotonMenuInicio::kTimerFigura, 1);
    b.GFXEvTimer(CBotonMenuInicio::kTimerEtiqueta, 1);
    EXPECT_EQ(b.GetFrameFigura(), 1);
    EXPECT_EQ(b.GetFrameEtiqueta(), 1);
    b.GFXEvTimer(CBotonMenuInicio::kTimerFigura, 1);
    b.GFXEvTimer(CBotonMenuInicio::kTimerFigura, 1);
    EXPECT_FALSE(b.Animando());
    EXPECT_EQ(b.GetFrameFigura(), 2) << "the last frame stays";
    EXPECT_FALSE(b.HasTimer(CBotonMenuInicio::kTimerFigura));
    b.GFXEvTimer(CBotonMenuInicio::kTimerEtiqueta, 1);
    EXPECT_EQ(b.GetFrameEtiqueta(), 4) << "the label jumps to its last frame";
    EXPECT_FALSE(b.HasTimer(CBotonMenuInicio::kTimerEtiqueta));

    // Leaving in the middle of an animation: both to their last frames.
    b.GFXEvMouseIn(CPunto(350, 195), 0);
    b.GFXEvTimer(CBotonMenuInicio::kTimerEtiqueta, 1);
    EXPECT_EQ(b.GetFrameEtiqueta(), 1);
    b.GFXEvMouseOut(CPunto(0, 0), 0);
    EXPECT_FALSE(b.Animando());
    EXPECT_EQ(b.GetFrameFigura(), 2);
    EXPECT_EQ(b.GetFrameEtiqueta(), 4);
    EXPECT_FALSE(b.HasTimer(CBotonMenuInicio::kTimerEtiqueta));
    b.Close();
}

TEST_F(MenuInicio, BotonesSoloSobreSuEtiqueta)
{
    CMenuInicio& m = Menu();
    // The buttons overlap over the figure; the pointer there reaches the circle below.
    const CRectangulo circulo = m.Circulo().GetAbsRect();
    GFXPostMouseMove(&Ventana(), CPunto(circulo.left + circulo.Width() / 2, circulo.top + 15));
    GFXProcesarMensajes();
    EXPECT_EQ(CGFXSistema::Encima(), &m.Circulo());
    // Over a label the button takes the pointer and animates.
    CBotonMenuInicio& jugar = m.Boton(7);
    ASSERT_EQ(jugar.GetId(), 20022u);
    GFXPostMouseMove(&Ventana(), CPunto(530, 415));
    GFXProcesarMensajes();
    EXPECT_EQ(CGFXSistema::Encima(), &jugar);
    EXPECT_TRUE(jugar.Animando());
}

// Whether two pictures have the same size and pixels.
bool MismaImagenMenu(const CGFXSurface* a, const CGFXSurface* b)
{
    if (!a || !b || a->Width() != b->Width() || a->Height() != b->Height())
        return false;
    for (int y = 0; y < a->Height(); ++y)
        for (int x = 0; x < a->Width(); ++x)
            if (a->GetPixel(x, y) != b->GetPixel(x, y))
                return false;
    return true;
}

// The options' labels carry words: they follow the language chosen at start-up, from the language's
// own folder of the generated world; a language without one (Argentine Spanish) keeps the Spanish
// labels, and the figures are the same in every language.
TEST_F(MenuInicio, LasEtiquetasSiguenElIdioma)
{
    const CIdiomaRestaurado restaurado;
    const struct {
        int32_t idioma;
        const char* carpeta;
    } casos[] = {{1, ""}, {2, ""}, {3, "en\\"}, {7, "de\\"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "language " << c.idioma);
        textos::principal::g_nIdioma = c.idioma;
        delete m_pMenu;
        m_pMenu = nullptr;
        CMenuInicio& m = Menu();
        const char* const nombres[CMenuInicio::kNumSecuencias] = {
            "h.gif",        "b.gif",    "s.gif",           "c.gif",    "f.gif",      "e.gif",
            "3.gif",        "historia.gif", "base.gif",    "seguimiento.gif", "comp.gif", "futbol.gif",
            "selvane.gif",  "simulador.gif", "editor.gif"};
        for (int i = 0; i < CMenuInicio::kNumSecuencias; ++i) {
            const std::string carpeta = std::string("graficos\\inicio\\animaciones\\") + (i >= 7 ? c.carpeta : "");
            CGFXSurfaceList esperada, espanola;
            ASSERT_TRUE(esperada.Add((carpeta + nombres[i]).c_str())) << nombres[i];
            ASSERT_TRUE(espanola.Add((std::string("graficos\\inicio\\animaciones\\") + nombres[i]).c_str()));
            EXPECT_TRUE(MismaImagenMenu(m.Secuencia(i).Get(0), esperada.Get(0))) << nombres[i];
            if (i >= 7 && *c.carpeta) {
                EXPECT_FALSE(MismaImagenMenu(esperada.Get(0), espanola.Get(0))) << nombres[i] << " has its own words";
            }
        }
    }
}

TEST_F(MenuInicio, TablaDeOpcionesPorElBucle)
{
    // Each button's result as the start-menu loop gets it; option 6 as the
    // table says.
    struct Caso {
        int boton;
        int resultado;
        int amistoso;
    };
    const Caso casos[] = {
        {7, kMenuJugar, 0},       // selvane: a new game
        {5, kMenuJugar, 1},       // simulador: a friendly match
        {4, kMenuOnline, -1},     // comp
        {6, kMenuEditor, -1},     // editor
    };
    for (const Caso& c : casos) {
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, 7);
        CGFXSistema::AnadirPasoGuion([&c]() {
            auto* menu = dynamic_cast<CMenuInicio*>(CRORIridow::modalWindow);
            ASSERT_NE(menu, nullptr);
            GFXPostClick(&menu->Boton(c.boton), menu->Boton(c.boton).GetInnerRect().TopLeft() + CPunto(2, 2));
        });
        EXPECT_EQ(Ventana().MenuInicio(), c.resultado) << c.boton;
        EXPECT_EQ(CContextoJuego::m_pOpciones->GetOpcion(OPCION_AMISTOSO), c.amistoso < 0 ? 7 : c.amistoso)
            << c.boton;
    }
    // Region 4 of the circle quits once the question is answered yes: the loop throws 20027.
    CGFXSistema::AnadirPasoGuion([]() {
        auto* menu = dynamic_cast<CMenuInicio*>(CRORIridow::modalWindow);
        Responder(GFX_MB_SI);
        menu->Ejecutar(kComandoRegionCirculo + 4);
    });
    try {
        Ventana().MenuInicio();
        ADD_FAILURE() << "quitting throws";
    } catch (const CGFXException& e) {
        EXPECT_EQ(e.GetCode(), kFlujoSalir);
    }
    int cuenta = 0;
    const COpcionMenuInicio* t = TablaMenuInicio(cuenta);
    for (int i = 0; i < cuenta; ++i)
        EXPECT_TRUE(t[i].nResultado != 0 || t[i].nAccion != 0) << t[i].szQue;
    // No two buttons lead to the same place: each label names something of its own.
    for (int a = 0; a < CMenuInicio::kNumBotones; ++a)
        for (int b = a + 1; b < CMenuInicio::kNumBotones; ++b) {
            const COpcionMenuInicio* x = BuscarOpcionMenuInicio(Menu().Boton(a).GetId());
            const COpcionMenuInicio* y = BuscarOpcionMenuInicio(Menu().Boton(b).GetId());
            ASSERT_TRUE(x && y) << a << " " << b;
            EXPECT_FALSE(x->nResultado == y->nResultado && x->nAccion == y->nAccion && x->nAmistoso == y->nAmistoso)
                << x->szQue << " / " << y->szQue;
        }
    // CONTINUE leads to the game saved last: with none it is disabled and takes no click.
    EXPECT_EQ(BuscarOpcionMenuInicio(20008)->nResultado, kMenuContinuar);
    EXPECT_FALSE(GFXBuscarControl(&Menu(), 20008)->IsEnabled());
    EXPECT_FALSE(GFXPostClickControl(GFXBuscarControl(&Menu(), 20008)));
    // DATABASE looks through the world inside the menu: it ends nothing.
    EXPECT_EQ(BuscarOpcionMenuInicio(20002)->nAccion, CMenuInicio::kComandoBaseDatos);
}

// While the game disables what leads nowhere, the options whose screens are not part of the program
// (the team editor, the online game, the friendly match's set-up; CONTINUE without a saved game)
// are drawn disabled and take no click; the others (the goal gallery and the database among them)
// stay, and an installed screen brings its option back.
TEST_F(MenuInicio, OpcionesSinPantallaDesactivadas)
{
    const bool desactivar = FabricaPantallas::g_bDesactivarSinPantalla;
    FabricaPantallas::g_bDesactivarSinPantalla = true;
    struct Caso {
        uint32_t id;
        bool activo;
    };
    const Caso casos[] = {{20001, true}, {20002, true}, {20028, false}, {20020, false},
                          {6012, false},  {20022, true},  {20008, false},  {500, true}};
    CMenuInicio& m = Menu();
    for (const Caso& c : casos) {
        CRORIridow* b = GFXBuscarControl(&m, c.id);
        ASSERT_NE(b, nullptr) << c.id;
        EXPECT_EQ(b->IsEnabled(), c.activo) << c.id;
        if (!c.activo) {
            EXPECT_FALSE(GFXPostClickControl(b)) << c.id;
        }
    }
    // A disabled label is drawn faded: less light than the same label enabled.
    auto luz = [](CMenuInicio& menu, uint32_t id) {
        GFXRepintarTodo();
        const CRectangulo rc = GFXBuscarControl(&menu, id)->GetAbsRect();
        long suma = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x) {
                const uint32_t p = GFXPixel(x, y);
                suma += ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255);
            }
        return suma;
    };
    const long apagada = luz(m, 20028);
    delete m_pMenu;
    m_pMenu = nullptr;

    FnCrearPantalla editor = [] { return static_cast<CKlbGFXDialog*>(new CMenuInicio()); };
    FabricaPantallas::SetCreadorPantalla(kPantallaEditor, editor);
    CMenuInicio& otro = Menu();
    EXPECT_TRUE(GFXBuscarControl(&otro, 20028)->IsEnabled());
    EXPECT_FALSE(GFXBuscarControl(&otro, 20020)->IsEnabled());
    EXPECT_LT(apagada, luz(otro, 20028));
    FabricaPantallas::SetCreadorPantalla(kPantallaEditor, nullptr);
    FabricaPantallas::g_bDesactivarSinPantalla = desactivar;
}

TEST_F(MenuInicio, BuscarPaginaDeAyuda)
{
    Escribir("ayuda/guia.htm", "<html><body><p>aqui</p></body></html>");
    const std::string alternativa = Real("otra");
    Escribir("otra/ayuda/solo_alli.htm", "<html><body><p>alli</p></body></html>");
    Escribir("otra/ayuda/guia.htm", "<html><body><p>tambien alli</p></body></html>");
    setenv("KLB_ALTPATH", alternativa.c_str(), 1);
    EXPECT_EQ(BuscarPaginaAyuda("ayuda\\guia.htm"), Real("ayuda/guia.htm")) << "the current folder first";
    EXPECT_EQ(BuscarPaginaAyuda("ayuda\\solo_alli.htm"), Real("otra/ayuda/solo_alli.htm"));
    EXPECT_EQ(BuscarPaginaAyuda("ayuda\\ninguna.htm"), "");
    unsetenv("KLB_ALTPATH");
    EXPECT_EQ(BuscarPaginaAyuda("ayuda\\solo_alli.htm"), "");

    // The window shows a page from the alternative folder, ends with 1 on OK,
    // and is not made for a missing page.
    setenv("KLB_ALTPATH", alternativa.c_str(), 1);
    CVentanaAyuda v;
    ASSERT_NE(v.Crear(&Ventana(), "ayuda\\solo_alli.htm"), 0);
    EXPECT_EQ(v.GetRect(), CRectangulo(80, 60, 720, 540));
    EXPECT_NE(v.Explorador().GetTextoPlano().find("alli"), std::string::npos);
    EXPECT_EQ(CGFXGuion().Click(&v.BotonOk()).EjecutarModal(v), 1);
    CVentanaAyuda falta;
    EXPECT_EQ(falta.Crear(&Ventana(), "ayuda\\ninguna.htm"), 0);
    EXPECT_FALSE(falta.IsCreated());
}

// A help page in the game's language: its language's folder first, then English, then the Spanish
// page; the Spanish languages read the Spanish page. The generated world has each language's pages.
TEST_F(MenuInicio, LasPaginasDeAyudaSiguenElIdioma)
{
    const CIdiomaRestaurado restaurado;
    const struct {
        int32_t idioma;
        std::vector<std::string> rutas;
    } kOrden[] = {
        {1, {"ayuda\\x.htm"}},
        {2, {"ayuda\\x.htm"}},
        {3, {"ayuda\\en\\x.htm", "ayuda\\x.htm"}},
        {5, {"ayuda\\fr\\x.htm", "ayuda\\en\\x.htm", "ayuda\\x.htm"}},
        {7, {"ayuda\\de\\x.htm", "ayuda\\en\\x.htm", "ayuda\\x.htm"}},
    };
    for (const auto& c : kOrden)
        EXPECT_EQ(PaginasAyudaDelIdioma("ayuda\\x.htm", c.idioma), c.rutas) << c.idioma;

    const struct {
        int32_t idioma;
        const char* pagina;
        const char* real;   // where it is found, in the game folder
        const char* dice;   // a heading of that page
    } kCasos[] = {
        {1, "ayuda\\guia.htm", "ayuda/guia.htm", "<h1>Guía del juego</h1>"},
        {3, "ayuda\\guia.htm", "ayuda/en/guia.htm", "<h1>Game guide</h1>"},
        {4, "ayuda\\guia.htm", "ayuda/it/guia.htm", "<h1>Guida del gioco</h1>"},
        {7, "ayuda\\guia.htm", "ayuda/de/guia.htm", "<h1>Spielanleitung</h1>"},
        {6, "ayuda\\menu_manager.htm", "ayuda/ca/menu_manager.htm", "<h1>Menú del mànager</h1>"},
        {4, "ayuda\\view_replays.html", "ayuda/it/view_replays.html", "<h1>Galleria dei gol</h1>"},
        {2, "ayuda\\menu_manager.htm", "ayuda/menu_manager.htm", "<h1>Menú del manager</h1>"},
    };
    for (const auto& c : kCasos) {
        textos::principal::g_nIdioma = c.idioma;
        const std::string real = BuscarPaginaAyuda(c.pagina);
        EXPECT_EQ(real, Real(c.real)) << c.idioma << " " << c.pagina;
        std::ifstream f(real, std::ios::binary);
        const std::string html((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        EXPECT_NE(html.find(c.dice), std::string::npos) << c.idioma << " " << c.pagina;
    }
    // The guide walks a new player through the manager menu's five sections, each named as its
    // panel's title reads in the player's language (the pages are written in the texts' encoding).
    const CIdiomaRestaurado idiomaRestaurado(true);
    for (const int32_t idioma : {1, 3, 4, 5, 6, 7}) {
        textos::principal::AplicarIdiomaJuego(idioma);
        textos::principal::g_nIdioma = idioma;
        std::ifstream f(BuscarPaginaAyuda("ayuda\\guia.htm"), std::ios::binary);
        const std::string html((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::set<std::string> titulos;
        for (int s = 0; s < 5; ++s) {
            const std::string titulo = TituloSeccion(s);
            titulos.insert(titulo);
            EXPECT_NE(html.find("<li>" + titulo + (idioma == 5 ? "&nbsp;:" : ":")), std::string::npos)
                << idioma << ": " << titulo;
        }
        EXPECT_EQ(titulos.size(), 5u) << idioma << ": two sections share a title";
    }
}

// A folder in the place of a help page of the player's language is named (on the terminal, and
// above the page of another language that the window shows instead); with no page to show at all
// the window opens with the message alone. The folder is left where it is.
TEST_F(MenuInicio, UnaCarpetaEnLugarDeUnaPaginaDeAyudaSeNombra)
{
    const CIdiomaRestaurado restaurado(true), codigo;  // the texts and the language's code
    textos::principal::g_nIdioma = textos::kIdiomaIngles;
    textos::principal::AplicarIdiomaJuego(textos::kIdiomaIngles);
    std::filesystem::remove(Real("ayuda/en/guia.htm"));
    std::filesystem::create_directory(Real("ayuda/en/guia.htm"));
    std::vector<std::string> ilegibles;
    EXPECT_EQ(BuscarPaginaAyuda("ayuda\\guia.htm", &ilegibles), Real("ayuda/guia.htm")) << "the Spanish page";
    EXPECT_EQ(ilegibles, std::vector<std::string>{"ayuda\\en\\guia.htm"});
    OlvidarFicherosDanados();
    {
        testing::internal::CaptureStderr();
        CVentanaAyuda v;
        ASSERT_NE(v.Crear(&Ventana(), "ayuda\\guia.htm"), 0);
        const std::string terminal = testing::internal::GetCapturedStderr();
        const std::string texto = v.Explorador().GetTextoPlano();
        EXPECT_NE(terminal.find("ayuda/en/guia.htm"), std::string::npos) << terminal;
        const size_t aviso = texto.find("ayuda/en/guia.htm");
        EXPECT_NE(aviso, std::string::npos) << texto;
        EXPECT_LT(aviso, texto.find("Guía del juego")) << "the page shown follows the message: " << texto;
        EXPECT_NE(texto.find("the page below is in another language"), std::string::npos) << texto;
    }
    EXPECT_TRUE(std::filesystem::is_directory(Real("ayuda/en/guia.htm"))) << "left where it is";
    // No page of any language: the message alone.
    std::filesystem::create_directories(Real("ayuda/en/solo_carpeta.htm"));
    OlvidarFicherosDanados();
    testing::internal::CaptureStderr();
    CVentanaAyuda sola;
    ASSERT_NE(sola.Crear(&Ventana(), "ayuda\\solo_carpeta.htm"), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_NE(sola.Explorador().GetTextoPlano().find("ayuda/en/solo_carpeta.htm"), std::string::npos)
        << sola.Explorador().GetTextoPlano();
    // A page simply missing still opens no window.
    CVentanaAyuda falta;
    EXPECT_EQ(falta.Crear(&Ventana(), "ayuda\\ninguna.htm"), 0);
}

// A help page of the player's language cut short is named by its own path in the window and on
// the terminal (the page that was read, not the Spanish page the screen asks for).
TEST_F(MenuInicio, UnaPaginaDeAyudaCortadaSeNombraPorSuRuta)
{
    const CIdiomaRestaurado restaurado(true), codigo;
    textos::principal::g_nIdioma = textos::kIdiomaIngles;
    textos::principal::AplicarIdiomaJuego(textos::kIdiomaIngles);
    const std::string entera = LeerFicheroEntero(Real("ayuda/en/guia.htm"));
    ASSERT_GT(entera.size(), 100u);
    std::ofstream(Real("ayuda/en/guia.htm"), std::ios::binary | std::ios::trunc) << entera.substr(0, entera.size() / 2);
    OlvidarFicherosDanados();
    testing::internal::CaptureStderr();
    CVentanaAyuda v;
    ASSERT_NE(v.Crear(&Ventana(), "ayuda\\guia.htm"), 0);
    const std::string terminal = testing::internal::GetCapturedStderr();
    const std::string texto = v.Explorador().GetTextoPlano();
    EXPECT_NE(terminal.find("ayuda/en/guia.htm"), std::string::npos) << terminal;
    EXPECT_NE(texto.find("ayuda/en/guia.htm"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("Game guide"), std::string::npos) << "nothing of the cut page is shown: " << texto;
    std::ofstream(Real("ayuda/en/guia.htm"), std::ios::binary | std::ios::trunc) << entera;
    OlvidarFicherosDanados();
}

// Every help page a screen points to is in the generated world in each language's own folder (the
// Argentine Spanish reads the Spanish page), whole: the pages named in the sources of the screens
// and the page of a screen that names none.
TEST_F(MenuInicio, CadaPaginaDeAyudaDeUnaPantallaEstaEnCadaIdioma)
{
    const CIdiomaRestaurado restaurado;
    const char* fuentes = std::getenv("KLB_SOURCE_DIR");
    ASSERT_NE(fuentes, nullptr) << "the tests are run with KLB_SOURCE_DIR";
    std::set<std::string> paginas = {tx_klbgfx_dialog::TEXTO_AYUDATEXT};
    const std::regex literal(R"re("(ayuda\\\\[^"\\]+\.html?)")re");
    for (const char* carpeta : {"app", "screens", "editor", "online"})
        for (const auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::path(fuentes) / carpeta)) {
            if (e.path().extension() != ".cpp" && e.path().extension() != ".h")
                continue;
            std::ifstream f(e.path(), std::ios::binary);
            const std::string codigo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            for (std::sregex_iterator m(codigo.begin(), codigo.end(), literal), fin; m != fin; ++m) {
                std::string pagina = (*m)[1];
                pagina.erase(pagina.find("\\\\"), 1);  // the source writes the backslash twice
                paginas.insert(Utf8AAnsi(pagina.c_str()));  // the program's names are Windows-1252
            }
        }
    ASSERT_TRUE(paginas.count("ayuda\\menu_manager.htm")) << "the sources were read";
    ASSERT_TRUE(paginas.count("ayuda\\view_replays.html"));
    const char* const kCarpetas[] = {"", "", "", "en\\", "it\\", "fr\\", "ca\\", "de\\"};
    for (int32_t idioma = 1; idioma <= 7; ++idioma) {
        textos::principal::g_nIdioma = idioma;
        for (const std::string& pagina : paginas) {
            const std::string propia = "ayuda\\" + std::string(kCarpetas[idioma]) + pagina.substr(6);
            std::string esperada;
            ASSERT_TRUE(ResolverRuta(propia.c_str(), esperada));
            const std::string real = BuscarPaginaAyuda(pagina.c_str());
            EXPECT_EQ(real, esperada) << "language " << idioma << ": " << pagina;
            std::ifstream f(real, std::ios::binary);
            const std::string html((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            EXPECT_TRUE(PaginaAyudaEntera(html)) << "language " << idioma << ": " << pagina;
        }
    }
}

// The hub's help pages of the generated world are the hub's own, not the start menu's.
TEST_F(MenuInicio, PaginasDeAyudaDelHub)
{
    for (const char* pagina : {"ayuda\\menu_manager.htm", "ayuda\\menu_manager_competicion_virtual.htm"}) {
        const std::string real = BuscarPaginaAyuda(pagina);
        ASSERT_FALSE(real.empty()) << pagina;
        std::ifstream f(real, std::ios::binary);
        const std::string html((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        EXPECT_NE(html.find("<h1>Menú del manager</h1>"), std::string::npos) << pagina;
        EXPECT_EQ(html.find("Menú de inicio"), std::string::npos) << pagina;
    }
}

// The hub's headline text is written in black (its hypertext label, 220 x 115 at (333, 445)): the
// generated hub background is light everywhere under the label's box, whatever the page shows there,
// while the rest of it stays dark.
TEST_F(MenuInicio, FondoDelHubClaroBajoElTextoDeLaNoticia)
{
    CGFXSurface fondo;
    ASSERT_TRUE(fondo.Create("graficos\\fondos\\fondo48.jpg"));
    auto luz = [&](int x, int yPantalla) {
        const uint32_t p = fondo.GetPixel(x, yPantalla - 52);  // the background starts below the top bar
        return static_cast<int>(((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255)) / 3;
    };
    int masOscura = 255;
    CPunto donde;
    for (int y = 445 + 2; y < 445 + 115 - 2; ++y)
        for (int x = 333 + 2; x < 333 + 220 - 2; ++x)
            if (luz(x, y) < masOscura) {
                masOscura = luz(x, y);
                donde = CPunto(x, y);
            }
    EXPECT_GT(masOscura, 170) << donde.x << "," << donde.y;
    EXPECT_LT(luz(200, 300), 120);
}

TEST_F(MenuInicio, GuiaDesdeElMenu)
{
    // The sample world's guide page opens from the menu (F1) and closes on OK.
    CMenuInicio& m = Menu();
    bool vista = false;
    const int r = CGFXGuion()
                      .Tecla(GFX_TECLA_F1)
                      .Accion([&vista]() {
                          auto* v = dynamic_cast<CVentanaAyuda*>(CRORIridow::modalWindow);
                          ASSERT_NE(v, nullptr);
                          vista = v->Explorador().GetTextoPlano().find("Guía") != std::string::npos;
                          GFXPostClick(&v->BotonOk());
                      })
                      .Terminar(900)
                      .EjecutarModal(m);
    EXPECT_TRUE(vista);
    EXPECT_EQ(r, 900);
}

TEST(Creditos, AspectoDeLasFilas)
{
    // Centre 332: B = 1 - |y - 332| / 332.
    struct Caso {
        int tipo, y;
        double escala;
        uint32_t color;
        bool titulo;
    };
    const Caso casos[] = {
        {0, 332, 1.5, 0xFFFFFF, false},          // on the line: 1.5
        {1, 332, 1.5, 56019, true},              // a title
        {2, 166, 0.375, 56019, true},            // B = 0.5: 1.5 x 0.25
        {5, 332, 1.0, 0xFFFFFF, false},          // small rows: B x B
        {7, 166, 0.25, 0xFFFFFF, false},
        {4, 498, 0.375, 0xFFFFFF, false},
        {3, 332, 1.5, 0x123456, true},           // like the row before
        {9, 332, 1.5, 0x123456, true},
    };
    for (const Caso& c : casos) {
        const CAspectoFilaCreditos a = AspectoFilaCreditos(c.tipo, c.y, 332, 0x123456, true);
        EXPECT_NEAR(a.fEscala, c.escala, 1e-9) << c.tipo << " " << c.y;
        EXPECT_EQ(a.nColor, c.color) << c.tipo;
        EXPECT_EQ(a.bTitulo, c.titulo) << c.tipo;
    }
    // 0.1835 of the centre away the scale falls to 1 or below.
    EXPECT_LE(AspectoFilaCreditos(0, 332 + static_cast<int>(0.1835 * 332) + 1, 332, 0, false).fEscala, 1.0);
    EXPECT_GT(AspectoFilaCreditos(0, 332 + static_cast<int>(0.1835 * 332) - 1, 332, 0, false).fEscala, 1.0);
    EXPECT_EQ(EspacioFilaCreditos(5), 1);
    EXPECT_EQ(EspacioFilaCreditos(7), 1);
    EXPECT_EQ(EspacioFilaCreditos(0), 3);
    EXPECT_EQ(EspacioFilaCreditos(1), 3);
}

TEST(Creditos, Tabla)
{
    int cuenta = 0;
    const FilaCreditos* t = TablaCreditos(cuenta);
    ASSERT_EQ(cuenta, 192);
    int tipos[8] = {}, imagenes = 0, alternativos = 0;
    for (int i = 0; i < cuenta; ++i) {
        ASSERT_GE(t[i].nTipo, 0);
        ASSERT_LT(t[i].nTipo, 8);
        ++tipos[t[i].nTipo];
        imagenes += t[i].szImagen[0] ? 1 : 0;
        alternativos += t[i].szAlternativo[0] ? 1 : 0;
    }
    EXPECT_EQ(tipos[0], 143);
    EXPECT_EQ(tipos[1], 23);
    EXPECT_EQ(tipos[2], 23);
    EXPECT_EQ(tipos[4], 3);
    EXPECT_EQ(imagenes, 44);
    EXPECT_EQ(alternativos, 57);
}

// The credits in the game's language: Spanish and Argentine Spanish read the rows themselves; each
// other language the same rows (kinds, pictures, alternative texts) in its own words.
TEST(Creditos, LasFilasSiguenElIdioma)
{
    const CIdiomaRestaurado restaurado;
    const struct {
        int32_t idioma;
        const char* primera;   // the first row
        const char* tercera;   // the third row
        const char* gracias;   // the row before the last
    } kCasos[] = {
        {1, "DIRECCIÓN", "Dirección del proyecto", "GRACIAS POR JUGAR"},
        {2, "DIRECCIÓN", "Dirección del proyecto", "GRACIAS POR JUGAR"},
        {3, "DIRECTION", "Project direction", "THANK YOU FOR PLAYING"},
        {4, "DIREZIONE", "Direzione del progetto", "GRAZIE DI AVER GIOCATO"},
        {5, "DIRECTION", "Direction du projet", "MERCI D'AVOIR JOUÉ"},
        {6, "DIRECCIÓ", "Direcció del projecte", "GRÀCIES PER JUGAR"},
        {7, "LEITUNG", "Projektleitung", "DANKE FÜRS SPIELEN"},
    };
    textos::principal::g_nIdioma = 1;
    int n = 0;
    const FilaCreditos* espanol = TablaCreditos(n);
    for (const auto& c : kCasos) {
        textos::principal::g_nIdioma = c.idioma;
        int cuenta = 0;
        const FilaCreditos* t = TablaCreditos(cuenta);
        ASSERT_EQ(cuenta, n) << c.idioma;
        EXPECT_STREQ(t[0].szTexto, c.primera) << c.idioma;
        EXPECT_STREQ(t[2].szTexto, c.tercera) << c.idioma;
        EXPECT_STREQ(t[cuenta - 2].szTexto, c.gracias) << c.idioma;
        for (int i = 0; i < cuenta; ++i) {
            EXPECT_EQ(t[i].nTipo, espanol[i].nTipo) << c.idioma << " row " << i;
            EXPECT_STREQ(t[i].szImagen, espanol[i].szImagen) << c.idioma << " row " << i;
            EXPECT_EQ(!t[i].szTexto[0], !espanol[i].szTexto[0]) << c.idioma << " row " << i;
        }
    }
}

TEST_F(MenuInicio, CreditosSuben)
{
    CPantallaCreditos p;
    ASSERT_NE(p.Init(&Ventana(), nullptr, 0), 0);
    p.Show();
    const int h = p.Height();
    const int linea = p.GetAltoLinea();
    EXPECT_EQ(p.GetCentro(), h / 2 + 32);
    // The table starts below the bottom edge, rows three lines apart.
    EXPECT_EQ(p.GetY(0), h);
    EXPECT_EQ(p.GetY(1), h + 3 * linea);
    EXPECT_EQ(p.GetY(2), h + 6 * linea);
    // Each paint moves a row 4 pixels up below the centre line, 8 above it.
    GFXRepintarTodo();
    EXPECT_EQ(p.GetY(0), h - 4);
    for (int i = 0; i < 1000 && p.GetY(0) >= p.GetCentro(); ++i)
        GFXRepintarTodo();
    ASSERT_LT(p.GetY(0), p.GetCentro());
    const int antes = p.GetY(0);
    GFXRepintarTodo();
    EXPECT_EQ(p.GetY(0), antes - 8);
    // A row above minus one line wraps to 576 lines down.
    int anterior = p.GetY(0);
    for (int i = 0; i < 1000 && p.GetY(0) <= anterior; ++i) {
        anterior = p.GetY(0);
        GFXRepintarTodo();
    }
    EXPECT_LT(anterior - 8, -linea) << "it wrapped on the paint that took it past minus one line";
    EXPECT_EQ(p.GetY(0), 576 * linea);
    // Crossing the centre line, a row with a picture loads it and draws it
    // at (scale - 1) x 510.
    EXPECT_FALSE(p.ImagenCargada().empty());
    EXPECT_GT(p.UltimaFuerzaImagen(), 0);
    EXPECT_LE(p.UltimaFuerzaImagen(), 255);
    p.Close();
}

TEST_F(MenuInicio, CreditosPalabra)
{
    CPantallaCreditos p;
    ASSERT_NE(p.Init(&Ventana(), nullptr, 0), 0);
    int con = -1;
    for (int i = 0; i < p.GetNumFilas() && con < 0; ++i) {
        int cuenta = 0;
        if (TablaCreditos(cuenta)[i].szAlternativo[0])
            con = i;
    }
    ASSERT_GE(con, 0);
    const std::string normal = p.TextoFila(con);
    // The word in lower case flips the rows to their alternative texts; twice
    // flips them back.
    for (char ch : std::string("vorp"))
        p.GFXEvChar(static_cast<unsigned char>(ch), 1);
    EXPECT_TRUE(p.Alternativo());
    EXPECT_NE(p.TextoFila(con), normal);
    for (char ch : std::string("VORP"))
        p.GFXEvChar(static_cast<unsigned char>(ch), 1);
    EXPECT_FALSE(p.Alternativo());
    EXPECT_EQ(p.TextoFila(con), normal);
    // A wrong letter in the middle ends the screen with 0.
    const int r = CGFXGuion().Texto("VOX").EjecutarModal(p);
    EXPECT_EQ(r, 0);
    p.Close();
}

// A click anywhere ends the credits, as a key off the word does, the pointer shown again.
TEST_F(MenuInicio, CreditosTerminanConUnClic)
{
    CPantallaCreditos p;
    ASSERT_NE(p.Init(&Ventana(), nullptr, 0), 0);
    bool seguia = false;
    const int r = CGFXGuion()
                      .Accion([&] { seguia = p.IsRunningModal(); })
                      .Click(&p, CPunto(400, 300))
                      .Terminar(77)
                      .EjecutarModal(p);
    EXPECT_TRUE(seguia);
    EXPECT_EQ(r, 0);
    p.Close();
}

namespace {

// The show-team window and the quick card as the database reaches them, noted: the window answers
// the ids in `g_aRespuestasClub` in turn (0 once they run out, the window left).
std::vector<int> g_aRespuestasClub;
std::vector<std::string> g_aVistas;

int ClubVisto(CRORIridow*, CEquipo* equipo)
{
    g_aVistas.push_back(std::string("club ") + equipo->GetNombre());
    if (g_aRespuestasClub.empty())
        return 0;
    const int r = g_aRespuestasClub.front();
    g_aRespuestasClub.erase(g_aRespuestasClub.begin());
    return r;
}

int FichaVista(CRORIridow*, CJugador* jugador, CEquipo* equipo)
{
    g_aVistas.push_back(std::string("card ") + jugador->GetNombre() + " of " + equipo->GetNombre());
    return 900;
}

}  // namespace

// DATABASE: a player picked in a club's squad shows his quick card, and the club comes back after
// it (the pick only closed the club before); an id of no player, or no card installed, leaves.
TEST_F(MenuInicio, UnJugadorElegidoEnLaBaseDeDatosMuestraSuFicha)
{
    CEquipo club;
    club.m_nId = 7;
    club.SetNombre("Norte");
    auto* j = new CJugador();
    j->AsignarNombres("Pardo", "Ramiro Pardo");
    j->m_nEquipo = 7;
    CParJugador* par = CContextoJuego::m_pListaJugadores->Insertar(j);
    ASSERT_NE(par, nullptr);
    const int id = static_cast<int>(par->m_nId);
    struct Caso {
        std::vector<int> respuestas;
        bool ficha;
        std::vector<std::string> vistas;
    } casos[] = {
        {{id, id}, true, {"club Norte", "card Pardo of Norte", "club Norte", "card Pardo of Norte", "club Norte"}},
        {{}, true, {"club Norte"}},
        {{id + 1000}, true, {"club Norte"}},
        {{id}, false, {"club Norte"}},
    };
    const CEnlaceWidgets antes = EnlaceWidgets();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vistas.size());
        g_aRespuestasClub = c.respuestas;
        g_aVistas.clear();
        EnlaceWidgets().m_pMuestraEquipo = &ClubVisto;
        EnlaceWidgets().m_pFichaJugadorRival = c.ficha ? &FichaVista : nullptr;
        MostrarClubBaseDatos(&Menu(), &club);
        EXPECT_EQ(g_aVistas, c.vistas);
    }
    EnlaceWidgets() = antes;
}
