// Tests of the match options: the runner's restore of the record on every
// end but acceptance, the flag it raises and the catch rule for pages; the
// match-type page's rules without 3D; the configuration page's cameras,
// cycling rows, stadium type, and the friendly match's weather and time of day.
#include "app_entorno.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "app/opcionesconfig.h"
#include "app/tipopartido.h"
#include "app/ventanamensaje.h"
#include "app/ventanaopciones.h"
#include "competitions/enlacepartido.h"
#include "core/opciones.h"
#include "core/opcionespartido.h"
#include "core/partido.h"
#include "platform/lienzo/gfx/api3d.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gl/apis3d.h"
#include "platform/lienzo/gl/contextogl.h"
#include "comun/graficos_pantallas.h"
#include "texts/tx_ventanaopciones.h"
#include "tipopartido_comun.h"

namespace {

class OpcionesPartido : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        ASSERT_TRUE(GraficosPantallasPrueba());
        Ventana().Arrancar();
        m_Opciones.PorDefecto();
        m_Opciones.m_nModo = 0;
        m_Opciones.m_nCamara = 8;
        OpcionesMostradas = 0;
        PartidoEnCurso = 0;
    }
    void TearDown() override
    {
        if (&GFXListaAPIs() == &m_ListaCon3D)
            GFXPonerListaAPIs(nullptr);
        CContextoJuego::m_pPartidoActual = nullptr;
        Ventana().Finalizar();
        PruebaApp::TearDown();
    }
    // A 3D list that says 3D can be used, in place of the engine's until the test ends.
    void Con3D() { GFXPonerListaAPIs(&m_ListaCon3D); }
    CListaCon3DTipo m_ListaCon3D;

    // A step run inside the page that is modal now.
    template <class Pagina>
    static void EnPagina(std::function<void(Pagina&)> fn)
    {
        CGFXSistema::AnadirPasoGuion([fn]() {
            auto* p = dynamic_cast<Pagina*>(CRORIridow::modalWindow);
            ASSERT_NE(p, nullptr);
            fn(*p);
        });
    }
    // Ends the modal page as its control with that id would.
    template <class Pagina>
    static void Salir(int id)
    {
        EnPagina<Pagina>([id](Pagina& p) {
            CGFXButtonControl b;
            b.SetId(static_cast<uint32_t>(id));
            p.OnSalir(&b);
        });
    }
    // Answers the message window that is modal then, over the match-type page, by its button with that
    // id, its text kept.
    static void Responder(int respuesta, std::string* texto = nullptr)
    {
        CGFXSistema::AnadirPasoGuion([respuesta, texto]() {
            auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
            ASSERT_NE(m, nullptr) << "a question was expected";
            // Asked over the page, whose modal run is still under the question's.
            EXPECT_GE(CGFXSistema::ProfundidadModal(), 2) << "the page is under the question";
            if (texto)
                *texto = m->Texto().GetText();
            for (int i = 0; i < m->GetNumBotones(); ++i)
                if (m->GetBoton(i)->GetId() == static_cast<uint32_t>(respuesta))
                    GFXPostClick(m->GetBoton(i));
        });
    }
    // Leaves the modal page by its own back arrow, as the user clicks it.
    template <class Pagina>
    static void Volver()
    {
        EnPagina<Pagina>([](Pagina& p) { GFXPostClick(&p.BotonNavegacion(CKlbGFXDialog::kBotonVolver)); });
    }
    bool IgualQueAntes(const COpcionesPartido& antes) const
    {
        return std::memcmp(&antes, &m_Opciones, sizeof(COpcionesPartido)) == 0;
    }

    COpcionesPartido m_Opciones;
};

}  // namespace

TEST_F(OpcionesPartido, SinRegistro)
{
    EXPECT_EQ(EjecutarOpcionesPartido(&Ventana(), nullptr), 902);
    EXPECT_EQ(OpcionesMostradas, 0);
}

TEST_F(OpcionesPartido, AceptarEnLaPrimeraPagina)
{
    EnPagina<KLBWinTipoPartido>([](KLBWinTipoPartido& p) { p.OnTipoPartido(&p.BotonTipo(5)); });
    Salir<KLBWinTipoPartido>(915);
    EXPECT_EQ(EjecutarOpcionesPartido(&Ventana(), &m_Opciones), 915);
    EXPECT_EQ(m_Opciones.m_nModo, 4);
    EXPECT_EQ(OpcionesMostradas, 1);
    EXPECT_EQ(*GetOpcionesMostradas(), 1);
}

TEST_F(OpcionesPartido, CambiarCamaraYVolverDejaElRegistro)
{
    const COpcionesPartido antes = m_Opciones;
    Salir<KLBWinTipoPartido>(999);
    EnPagina<KLBWinOpcionesConfig>([](KLBWinOpcionesConfig& p) {
        // "Cámara fija 5" (row 6) is camera 2; its left arrow appears.
        GFXPostClick(&p.Camara(6));
    });
    EnPagina<KLBWinOpcionesConfig>([](KLBWinOpcionesConfig& p) {
        EXPECT_EQ(p.Copia().m_nCamara, 2);
        EXPECT_TRUE(p.Camara(6).GetCheck());
        EXPECT_FALSE(p.Camara(0).GetCheck()) << "one camera box at a time";
        EXPECT_TRUE(p.Flecha(2).IsCreated());
        EXPECT_EQ(p.Flecha(2).GetRect(), CRectangulo(468, 381, 483, 390));
        p.OnSombras(nullptr);
    });
    Salir<KLBWinOpcionesConfig>(900);
    EnPagina<KLBWinTipoPartido>([](KLBWinTipoPartido& p) {
        EXPECT_EQ(p.Copia().m_nCamara, 2) << "the first page sees the second page's change";
    });
    Salir<KLBWinTipoPartido>(900);
    Responder(GFX_MB_NO);  // leaving without the changes
    EXPECT_EQ(EjecutarOpcionesPartido(&Ventana(), &m_Opciones), 900);
    EXPECT_TRUE(IgualQueAntes(antes)) << "byte for byte as on entry";
    EXPECT_EQ(OpcionesMostradas, 1);
}

// Leaving by the back arrow after a change asks whether it is kept: YES keeps it (as the continue
// arrow does), NO leaves the record as it was. A change on either page counts; a visit that
// changed nothing goes back unasked, also where the page sets something by itself as it opens (a
// watched match in 3D offers only the shortest length: a record with another had it set).
TEST_F(OpcionesPartido, VolverTrasUnCambioPreguntaSiSeGuarda)
{
    struct Caso {
        const char* nombre;
        bool configuracion;  // the change is the camera on the configuration page, else the match type
        int respuesta;       // 0: no change made, no question
        int resultado;
        bool en3D;           // 3D offered, the record watching in 3D with an 8-minute length
    };
    const Caso casos[] = {
        {"type kept", false, GFX_MB_SI, 915, false},  {"type dropped", false, GFX_MB_NO, 900, false},
        {"camera kept", true, GFX_MB_SI, 915, false}, {"camera dropped", true, GFX_MB_NO, 900, false},
        {"nothing changed", false, 0, 900, false},    {"nothing changed, watched in 3D", false, 0, 900, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.en3D)
            Con3D();
        m_Opciones.PorDefecto();
        m_Opciones.m_nModo = c.en3D ? COpcionesPartido::kModoVer3D : COpcionesPartido::kModoSinSimulador;
        m_Opciones.m_nDuracion = 1;
        m_Opciones.m_nCamara = 8;
        const COpcionesPartido antes = m_Opciones;
        if (c.configuracion) {
            Salir<KLBWinTipoPartido>(999);
            EnPagina<KLBWinOpcionesConfig>([](KLBWinOpcionesConfig& p) { p.OnCamara(&p.Camara(6)); });
            Volver<KLBWinOpcionesConfig>();
        } else if (c.respuesta) {
            EnPagina<KLBWinTipoPartido>([](KLBWinTipoPartido& p) { p.OnTipoPartido(&p.BotonTipo(4)); });
        } else if (c.en3D) {
            EnPagina<KLBWinTipoPartido>([](KLBWinTipoPartido& p) {
                EXPECT_EQ(p.Copia().m_nDuracion, 0) << "the page set the one length it offers";
            });
        }
        Volver<KLBWinTipoPartido>();
        std::string pregunta;
        if (c.respuesta)
            Responder(c.respuesta, &pregunta);
        EXPECT_EQ(EjecutarOpcionesPartido(&Ventana(), &m_Opciones), c.resultado);
        EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0) << "every step was taken";
        if (c.respuesta) {
            EXPECT_EQ(pregunta, tx_ventanaopciones::TX_GUARDAR_CAMBIOS_VOLVER);
        }
        if (c.resultado == 900) {
            EXPECT_TRUE(IgualQueAntes(antes));
        } else if (c.configuracion) {
            EXPECT_EQ(m_Opciones.m_nCamara, 2);
        } else {
            EXPECT_EQ(m_Opciones.m_nModo, COpcionesPartido::kModoRapido) << "the summary, kept";
        }
    }
}

TEST_F(OpcionesPartido, CambiarCamaraYAceptar)
{
    Salir<KLBWinTipoPartido>(999);
    EnPagina<KLBWinOpcionesConfig>([](KLBWinOpcionesConfig& p) { p.OnCamara(&p.Camara(6)); });
    Salir<KLBWinOpcionesConfig>(900);
    Salir<KLBWinTipoPartido>(915);
    EXPECT_EQ(EjecutarOpcionesPartido(&Ventana(), &m_Opciones), 915);
    EXPECT_EQ(m_Opciones.m_nCamara, 2);
    // A second visit starts from what the first left.
    Salir<KLBWinTipoPartido>(999);
    EnPagina<KLBWinOpcionesConfig>([](KLBWinOpcionesConfig& p) {
        EXPECT_TRUE(p.Camara(6).GetCheck());
        EXPECT_FALSE(p.Flecha(2).IsCreated()) << "no arrow until a camera is clicked";
    });
    Salir<KLBWinOpcionesConfig>(902);
    EXPECT_EQ(EjecutarOpcionesPartido(&Ventana(), &m_Opciones), 902);
    EXPECT_EQ(m_Opciones.m_nCamara, 2);
}

TEST_F(OpcionesPartido, TresMilNovecientosDosYExcepciones)
{
    const COpcionesPartido antes = m_Opciones;
    EnPagina<KLBWinTipoPartido>([](KLBWinTipoPartido& p) { p.OnTipoPartido(&p.BotonTipo(5)); });
    Salir<KLBWinTipoPartido>(902);
    EXPECT_EQ(EjecutarOpcionesPartido(&Ventana(), &m_Opciones), 902);
    EXPECT_TRUE(IgualQueAntes(antes));
    // 20027 thrown inside a page ends the visit with 20030, record restored;
    // an online code keeps its value.
    Salir<KLBWinTipoPartido>(999);
    EnPagina<KLBWinOpcionesConfig>([](KLBWinOpcionesConfig& p) {
        p.OnCamara(&p.Camara(6));
        throw CGFXException(kFlujoSalir, "");
    });
    EXPECT_EQ(EjecutarOpcionesPartido(&Ventana(), &m_Opciones), kFlujoMenuInicio);
    EXPECT_TRUE(IgualQueAntes(antes));
    EnPagina<KLBWinTipoPartido>([](KLBWinTipoPartido&) { throw CGFXException(kFlujoOnlineEvento, ""); });
    EXPECT_EQ(EjecutarOpcionesPartido(&Ventana(), &m_Opciones), kFlujoOnlineEvento);
}

TEST_F(OpcionesPartido, TiposSin3D)
{
    // Without 3D every type gives mode 4 but the summary, which stays 2.
    struct Caso {
        int boton, modo;
        bool configuracion;
    };
    const Caso casos[] = {{1, 4, false}, {2, 4, false}, {4, 2, false}, {5, 4, false}};
    for (const Caso& c : casos) {
        m_Opciones.m_nModo = 0;
        EnPagina<KLBWinTipoPartido>([&c](KLBWinTipoPartido& p) {
            p.OnTipoPartido(&p.BotonTipo(c.boton));
            EXPECT_EQ(p.Copia().m_nModo, c.modo) << c.boton;
            EXPECT_EQ(p.Configuracion().IsEnabled(), c.configuracion) << c.boton;
            EXPECT_TRUE(p.BotonTipo(c.modo == 2 ? 4 : 5).GetCheck()) << c.boton;
        });
        Salir<KLBWinTipoPartido>(915);
        EXPECT_EQ(EjecutarOpcionesPartido(&Ventana(), &m_Opciones), 915);
        EXPECT_EQ(m_Opciones.m_nModo, c.modo);
    }
}

TEST_F(OpcionesPartido, VisionadoDesdeResumenVuelveALosValoresPorDefecto)
{
    m_Opciones.m_nModo = 2;
    m_Opciones.m_nCamara = 13;
    m_Opciones.m_nSombras = 2;
    COpcionesPartido defecto;
    defecto.PorDefecto();
    EnPagina<KLBWinTipoPartido>([&defecto](KLBWinTipoPartido& p) {
        EXPECT_EQ(p.Copia().m_nModo, 2) << "the summary stays without 3D";
        p.OnTipoPartido(&p.BotonTipo(2));
        EXPECT_EQ(p.Copia().m_nCamara, defecto.m_nCamara);
        EXPECT_EQ(p.Copia().m_nSombras, defecto.m_nSombras);
    });
    Salir<KLBWinTipoPartido>(902);
    EjecutarOpcionesPartido(&Ventana(), &m_Opciones);
}

// The chosen type shows as chosen: only its button is checked and framed in the chosen colour on
// screen, and only its label takes that colour; choosing another moves the mark.
TEST_F(OpcionesPartido, ElTipoElegidoSeVe)
{
    Con3D();
    const int botones[4] = {1, 2, 4, 5};
    const CColor elegido = CBotonTipoPartido::kColorElegido;
    const uint32_t rgb = elegido.Valor();
    m_Opciones.m_nModo = 4;
    EnPagina<KLBWinTipoPartido>([&](KLBWinTipoPartido& p) {
        for (int clic : {2, 4, 1, 5}) {
            p.OnTipoPartido(&p.BotonTipo(clic));
            GFXRepintarTodo();
            for (int i = 0; i < 4; ++i) {
                const bool es = botones[i] == clic;
                CGFXButtonControl& b = p.BotonTipo(botones[i]);
                EXPECT_EQ(b.GetCheck() != 0, es) << clic << " " << botones[i];
                EXPECT_EQ(p.EtiquetaTipo(i).GetColorFG() == elegido, es) << clic << " " << botones[i];
                const CPunto esquina = b.GetAbsRect().TopLeft();
                EXPECT_EQ((GFXPixel(esquina.x + 1, esquina.y + 1) & 0xFFFFFF) == rgb, es) << clic << " " << botones[i];
            }
        }
    });
    Salir<KLBWinTipoPartido>(902);
    EjecutarOpcionesPartido(&Ventana(), &m_Opciones);
}

TEST_F(OpcionesPartido, ConTresDe)
{
    Con3D();
    struct Caso {
        int boton, modo;
        bool configuracion;
    };
    const Caso casos[] = {{1, 0, true}, {2, 3, true}, {4, 2, false}, {5, 4, false}};
    for (const Caso& c : casos) {
        m_Opciones.m_nModo = 4;
        EnPagina<KLBWinTipoPartido>([&c](KLBWinTipoPartido& p) {
            p.OnTipoPartido(&p.BotonTipo(c.boton));
            EXPECT_EQ(p.Copia().m_nModo, c.modo) << c.boton;
            EXPECT_EQ(p.Configuracion().IsEnabled(), c.configuracion) << c.boton;
        });
        Salir<KLBWinTipoPartido>(902);
        EjecutarOpcionesPartido(&Ventana(), &m_Opciones);
    }
    // Mode 0 or 3 shows the length panel: the stored length 2 becomes 0,
    // "4" alone is enabled and checked.
    m_Opciones.m_nModo = 3;
    m_Opciones.m_nDuracion = 2;
    EnPagina<KLBWinTipoPartido>([](KLBWinTipoPartido& p) {
        EXPECT_EQ(p.Copia().m_nDuracion, 0);
        EXPECT_TRUE(p.BotonDuracion(0).GetCheck());
        EXPECT_TRUE(p.BotonDuracion(0).IsEnabled());
        for (int i = 1; i < 4; ++i) {
            EXPECT_FALSE(p.BotonDuracion(i).IsEnabled()) << i;
            EXPECT_FALSE(p.BotonDuracion(i).GetCheck()) << i;
        }
        // Result only closes the panel.
        p.OnTipoPartido(&p.BotonTipo(5));
        EXPECT_FALSE(p.BotonDuracion(0).IsCreated());
    });
    Salir<KLBWinTipoPartido>(902);
    EjecutarOpcionesPartido(&Ventana(), &m_Opciones);
    // While a match is played the type buttons are disabled.
    PartidoEnCurso = 1;
    EnPagina<KLBWinTipoPartido>([](KLBWinTipoPartido& p) { EXPECT_FALSE(p.BotonTipo(1).IsEnabled()); });
    Salir<KLBWinTipoPartido>(902);
    EjecutarOpcionesPartido(&Ventana(), &m_Opciones);
    PartidoEnCurso = 0;
}

TEST_F(OpcionesPartido, FilasQueCambianEnCiclo)
{
    m_Opciones.m_nDetalleEstadio = 0;
    m_Opciones.m_nSombras = 0;
    m_Opciones.m_nFiltroTexturas = 0;
    Salir<KLBWinTipoPartido>(999);
    EnPagina<KLBWinOpcionesConfig>([](KLBWinOpcionesConfig& p) {
        std::vector<std::string> calidad, sombras;
        for (int i = 0; i < 3; ++i) {
            calidad.push_back(p.Valor(29).GetText());
            p.OnCalidadEstadio(nullptr);
            sombras.push_back(p.Valor(30).GetText());
            p.OnSombras(nullptr);
        }
        EXPECT_EQ(calidad, (std::vector<std::string>{"ALTA", "OFF", "BAJA"}));
        EXPECT_EQ(sombras, (std::vector<std::string>{"OFF", "BAJA", "ALTA"}));
        EXPECT_EQ(p.Copia().m_nDetalleEstadio, 0);
        std::vector<int> filtros;
        for (int i = 0; i < 4; ++i) {
            p.OnFiltro(nullptr);
            filtros.push_back(p.Copia().m_nFiltroTexturas);
        }
        EXPECT_EQ(filtros, (std::vector<int>{3, 2, 1, 0}));
        // A software engine keeps the hardware rows off.
        EXPECT_FALSE(p.Valor(353).IsEnabled());
        EXPECT_EQ(p.Copia().m_bInterpolaciones, 0);
    });
    Salir<KLBWinOpcionesConfig>(902);
    Salir<KLBWinTipoPartido>(902);
    EjecutarOpcionesPartido(&Ventana(), &m_Opciones);
}

TEST_F(OpcionesPartido, EstadioModularApagado)
{
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ESTADIO_MODULAR, 0);
    m_Opciones.m_nTipoEstadio = 0;
    Salir<KLBWinTipoPartido>(999);
    EnPagina<KLBWinOpcionesConfig>([](KLBWinOpcionesConfig& p) {
        EXPECT_STREQ(p.Valor(3552).GetText(), "REAL");
        EXPECT_FALSE(p.Valor(3552).IsEnabled());
    });
    Salir<KLBWinOpcionesConfig>(902);
    Salir<KLBWinTipoPartido>(902);
    EjecutarOpcionesPartido(&Ventana(), &m_Opciones);
}

TEST_F(OpcionesPartido, TiempoDelAmistoso)
{
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, 1);
    CPartido partido;
    partido.m_nTerreno = 1;
    partido.m_bNoche = 0;
    CContextoJuego::m_pPartidoActual = &partido;
    // "NIEVE" and back: the match gets snow.
    Salir<KLBWinTipoPartido>(999);
    EnPagina<KLBWinOpcionesConfig>([](KLBWinOpcionesConfig& p) {
        EXPECT_EQ(p.Clima(), 1);
        for (int i = 0; i < 3; ++i)
            p.OnClima(nullptr);
        EXPECT_STREQ(p.Valor(8701).GetText(), "NIEVE");
    });
    Salir<KLBWinOpcionesConfig>(900);
    Salir<KLBWinTipoPartido>(902);
    EjecutarOpcionesPartido(&Ventana(), &m_Opciones);
    EXPECT_EQ(partido.m_nTerreno, 4);
    EXPECT_EQ(partido.m_nNieve, 100);
    EXPECT_EQ(partido.m_nLluvia, 0);
    // Leaving with 902 changes nothing, but the time of day changes at once.
    Salir<KLBWinTipoPartido>(999);
    EnPagina<KLBWinOpcionesConfig>([](KLBWinOpcionesConfig& p) {
        p.OnClima(nullptr);
        p.OnPartidoDe(nullptr);
    });
    Salir<KLBWinOpcionesConfig>(902);
    EXPECT_EQ(EjecutarOpcionesPartido(&Ventana(), &m_Opciones), 902);
    EXPECT_EQ(partido.m_nTerreno, 4);
    EXPECT_EQ(partido.m_bNoche, 1);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, 0);
}

// The friendly's time of day the page shows is the one the match is played at: the weather drawn
// as the match starts (a friendly's night is a toss of a coin) keeps it, whether the manager chose it
// or kept what the page showed. (The draw played a friendly shown as a day match under floodlights.)
TEST_F(OpcionesPartido, LaHoraDelAmistosoSeJuegaComoSeMuestra)
{
    struct Caso {
        const char* que;
        int salida;     // the page left keeping (900) or dropping (902) its changes
        bool cambiar;   // the time of day changed on the page
        uint8_t noche;  // the time of day the match is played at
    };
    const Caso casos[] = {
        {"day kept", 900, false, 0},
        {"changed to night", 900, true, 1},
        {"changed to night, the rest dropped", 902, true, 1},
    };
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CPartido partido;
        partido.m_bNoche = 0;
        CContextoJuego::m_pPartidoActual = &partido;
        Salir<KLBWinTipoPartido>(999);
        const bool cambiar = c.cambiar;
        EnPagina<KLBWinOpcionesConfig>([cambiar](KLBWinOpcionesConfig& p) {
            if (cambiar)
                p.OnPartidoDe(nullptr);
        });
        Salir<KLBWinOpcionesConfig>(c.salida);
        Salir<KLBWinTipoPartido>(902);
        EjecutarOpcionesPartido(&Ventana(), &m_Opciones);
        for (int i = 0; i < 40; ++i) {
            SortearTiempoPartido(partido);
            ASSERT_EQ(partido.m_bNoche, c.noche) << "draw " << i;
        }
    }
    // A page never opened shows nothing: the draw is left free.
    CPartido libre;
    EXPECT_EQ(libre.m_nNocheForzada, CPartido::kNocheLibre);
    CContextoJuego::m_pPartidoActual = nullptr;
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, 0);
}

// The machine's own answer: watched matches go to the simulator in 3D (and a new game's options
// watch them so) wherever a 3D context can be made, and KLB_SIMULADOR=0 keeps them in the summary;
// with the engine's own list, which makes no context, nowhere.
TEST(CapacidadesPlataforma, ElPartidoVistoEn3DSeOfreceDondeHay3DSalvoConElInterruptorACero)
{
    const char* v = std::getenv("KLB_SIMULADOR");
    const std::optional<std::string> antes = v ? std::optional<std::string>(v) : std::nullopt;
    CGFXListaAPIs* lista = &GFXListaAPIs();
    CCapacidadesPartido* instaladas = InstalarCapacidadesPartido(nullptr);
    GFXInstalaAPIsGL();
    ASSERT_TRUE(CContextoGL::Instancia().Activa()) << "a headless context (EGL) is made here";
    struct Caso {
        const char* valor;  // null: unset
        bool gl;            // the OpenGL list installed
        bool en3D;
    };
    const Caso casos[] = {{nullptr, true, true}, {"1", true, true}, {"0", true, false},
                          {nullptr, false, false}, {"1", false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.valor ? c.valor : "unset") + (c.gl ? ", OpenGL list" : ", engine's list"));
        if (c.valor)
            setenv("KLB_SIMULADOR", c.valor, 1);
        else
            unsetenv("KLB_SIMULADOR");
        if (c.gl)
            GFXInstalaAPIsGL();
        else
            GFXPonerListaAPIs(nullptr);
        CCapacidadesPartido& cap = CapacidadesPartido();
        EXPECT_EQ(cap.SimuladorEnPartidos(), c.en3D);
        EXPECT_EQ(cap.Hay3D(), c.en3D);
        EXPECT_EQ(cap.HayInterfaz(CCapacidadesPartido::kInterfaz3D), c.en3D);
        COpcionesPartido defecto;
        defecto.PorDefecto(cap);
        EXPECT_EQ(defecto.m_nModo, c.en3D ? COpcionesPartido::kModoVer3D : COpcionesPartido::kModoSinSimulador);
        EXPECT_EQ(defecto.m_nRenderizador,
                  c.en3D ? CCapacidadesPartido::kInterfaz3D : CCapacidadesPartido::kInterfazSoftware);
    }
    if (antes)
        setenv("KLB_SIMULADOR", antes->c_str(), 1);
    else
        unsetenv("KLB_SIMULADOR");
    GFXPonerListaAPIs(lista);
    InstalarCapacidadesPartido(instaladas);
}

namespace {

// A page that throws a code at one step of its run (0 none, 1 giving the record, 2 building,
// 3 showing, 4 running) and otherwise ends with 53.
struct PaginaQueLanza {
    int paso = 0;
    int codigo = 0;
    COpcionesPartido* recibidas = nullptr;
    CRORIridow* padre = nullptr;
    void Lanzar(int p) const
    {
        if (p == paso)
            throw CGFXException(codigo, "");
    }
    void PonerOpciones(COpcionesPartido* o) { Lanzar(1); recibidas = o; }
    bool Crear(CRORIridow* p) { Lanzar(2); padre = p; return true; }
    void Show() const { Lanzar(3); }
    int RunModal() const { Lanzar(4); return 53; }
};

}  // namespace

// A page run on its own (the multiplayer set-up's configuration page): the record and the parent
// reach the page, and a code thrown at any step gives the result by the catch rule.
TEST(EjecutarPaginaOpciones, ElRegistroLlegaYLoLanzadoSigueLaReglaDeCaptura)
{
    struct Caso {
        int paso, codigo, esperado;
    };
    const Caso casos[] = {
        {0, 0, 53},
        {1, kFlujoSalir, kFlujoMenuInicio},
        {2, kResultadoContinuar, kResultadoContinuar},
        {3, kFlujoOnlineRepetir, kFlujoOnlineRepetir},
        {4, kFlujoOnlineDesconexion, kFlujoOnlineDesconexion},
        {4, CGFXException::kSinMemoria, kFlujoMenuInicio},
        {2, kResultadoAtras, kFlujoMenuInicio},
    };
    COpcionesPartido opciones;
    CRORIridow padre;
    for (const Caso& c : casos) {
        SCOPED_TRACE("step " + std::to_string(c.paso) + ", code " + std::to_string(c.codigo));
        PaginaQueLanza pagina;
        pagina.paso = c.paso;
        pagina.codigo = c.codigo;
        EXPECT_EQ(EjecutarPaginaOpciones(pagina, &padre, &opciones), c.esperado);
        EXPECT_EQ(pagina.recibidas, c.paso == 1 ? nullptr : &opciones);
        EXPECT_EQ(pagina.padre, c.paso == 0 || c.paso > 2 ? &padre : nullptr);
    }
}
