// Tests of the screen framework: the popup protocol and the catch rule, the base command map, the
// standard layout per screen id, the frame pictures, the section panel and the sound buttons.
#include "app_entorno.h"

#include <algorithm>
#include <set>
#include <string>

#include "app/disenopantalla.h"
#include "app/fabricapantallas.h"
#include "app/graficosglobales.h"
#include "app/graficosnavegacion.h"
#include "app/klbgfxdialog.h"
#include "app/ventanaimagen.h"
#include "comun/idioma_restaurado.h"
#include "app/ventanamensaje.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/humanoequipo.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "texts/tablas.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "simulator/sound/gestorsonido.h"
#include "comun/graficos_pantallas.h"
#include "comun/sonido_anotado.h"

namespace {

// A screen of any id built with the standard layout.
class CPantallaMarco : public CKlbGFXDialog {
public:
    explicit CPantallaMarco(int id) : m_nIdMarco(id) {}
    int Init(CRORIridow* padre, CEquipo* equipo, int) override { return CrearDialogo(padre, m_nIdMarco, equipo); }

private:
    int m_nIdMarco;
};

// A popup whose run ends with a given result or throws a given code.
struct CGuionPopup {
    int resultado = 900;
    bool lanza = false;
    int* borrados = nullptr;
};

class CPopupPrueba : public CKlbGFXPopup {
public:
    explicit CPopupPrueba(CGuionPopup g) : m_Guion(g) {}
    ~CPopupPrueba() override
    {
        if (m_Guion.borrados)
            ++*m_Guion.borrados;
    }
    bool ModalIdle() override
    {
        if (m_Guion.lanza)
            throw CGFXException(m_Guion.resultado, "");
        EndModal(m_Guion.resultado);
        return true;
    }

private:
    CGuionPopup m_Guion;
};

class CBotonGrabado : public CBotonSonido {
public:
    CGestorSonido* ObtenerSonido() override { return &m_Sonido; }
    CSonidoAnotado m_Sonido;
};

class MarcoPantallas : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        ASSERT_TRUE(GraficosPantallasPrueba());
        Ventana().Arrancar();
        CKlbGFXDialog::s_bPartidoEnJuego = false;
        CKlbGFXDialog::s_bPantallaCompeticion = false;
        EstadoPanel() = CEstadoPanel();
    }
    void TearDown() override
    {
        for (CKlbGFXDialog* p : m_aPantallas)
            delete p;
        m_aPantallas.clear();
        CKlbGFXDialog::s_pCrearOpciones = nullptr;
        CKlbGFXDialog::s_bPartidoEnJuego = false;
        CKlbGFXDialog::s_bPantallaCompeticion = false;
        CContextoJuego::m_pPartidoActual = nullptr;
        Ventana().Finalizar();
        PruebaApp::TearDown();
    }

    CPantallaMarco& Pantalla(int id, CEquipo* equipo = nullptr)
    {
        auto* p = new CPantallaMarco(id);
        m_aPantallas.push_back(p);
        EXPECT_NE(p->Init(&Ventana(), equipo, 0), 0);
        return *p;
    }

    // The ids of the standard buttons a screen made.
    static std::set<int> Botones(CKlbGFXDialog& p)
    {
        std::set<int> ids;
        for (int i = 0; i < CKlbGFXDialog::kNumBotones; ++i)
            if (p.BotonNavegacion(i).IsCreated())
                ids.insert(static_cast<int>(p.BotonNavegacion(i).GetId()));
        return ids;
    }

    std::vector<CKlbGFXDialog*> m_aPantallas;
};

// ---- the catch rule and the popup protocol ------------------------------------------------------

TEST(ReglaCaptura, QuinceYFlujosOnlineSeMantienenElRestoEsMenu)
{
    const struct {
        int codigo, esperado;
    } casos[] = {{915, 915}, {5001, 5001}, {5002, 5002}, {5003, 5003}, {5000, 20030}, {5004, 20030},
                 {900, 20030}, {20027, 20030}, {-65534, 20030}, {0, 20030}};
    for (const auto& c : casos)
        EXPECT_EQ(CodigoCapturado(c.codigo), c.esperado) << c.codigo;
}

TEST_F(MarcoPantallas, UnPopupTerminaLaPantallaSoloConSeguirOFlujoOnline)
{
    const struct {
        int resultado;
        bool lanza;
        int esperado;        // what the protocol gives
        bool terminaPantalla;
    } casos[] = {
        {900, false, 900, false},   {915, false, 915, true},     {5001, false, 5001, true},
        {5002, false, 5002, true},  {5003, false, 5003, true},   {1234, true, 20030, false},
        {20027, true, 20030, false}, {5002, true, 5002, true},   {915, true, 915, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resultado);
        CPantallaMarco& p = Pantalla(923);
        int borrados = 0;
        int dado = -1;
        CGFXGuion guion;
        guion.Accion([&] {
            auto* popup = new CPopupPrueba({c.resultado, c.lanza, &borrados});
            popup->Create(&p, CRectangulo(100, 100, 300, 200), "", 0, 0);
            dado = CKlbGFXPopup::EjecutarPopup(popup, &p);
        });
        guion.Terminar(777);  // reached only while the screen still runs
        const int r = guion.EjecutarModal(p);
        EXPECT_EQ(dado, c.esperado);
        EXPECT_EQ(borrados, 1) << "the popup is deleted in every case";
        EXPECT_EQ(r, c.terminaPantalla ? c.esperado : 777);
    }
}

// ---- the base command map -----------------------------------------------------------------------

TEST_F(MarcoPantallas, MapaDeOrdenes)
{
    const struct {
        int pantalla, orden, esperado;  // -1: the screen keeps running
    } casos[] = {
        {923, 900, 900}, {923, 915, 915}, {923, 920, 920}, {923, 1010, 1010}, {923, 911, 911},
        {923, 923, -1},  {911, 911, -1},  {923, 10002, 998}, {923, 1011, -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.pantalla << " " << c.orden);
        CPantallaMarco& p = Pantalla(c.pantalla);
        CGFXButtonControl boton;
        boton.Create(&p, CRectangulo(10, 100, 40, 130), "", 0, static_cast<uint32_t>(c.orden));
        CGFXGuion guion;
        guion.Click(&boton).Terminar(-1);
        EXPECT_EQ(guion.EjecutarModal(p), c.esperado);
        boton.Close();
    }
}

TEST_F(MarcoPantallas, SalirPreguntaYSoloSiSeContestaSiTermina)
{
    const struct {
        int orden, respuesta, esperado;
    } casos[] = {{20030, GFX_MB_SI, 20030}, {20030, GFX_MB_NO, -1}, {20027, GFX_MB_SI, 20027}, {20027, GFX_MB_NO, -1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.orden << " " << c.respuesta);
        CPantallaMarco& p = Pantalla(923);
        CRORIridow* boton = p.ControlById(static_cast<uint32_t>(c.orden));
        ASSERT_NE(boton, nullptr);
        bool pregunto = false;
        CGFXGuion guion;
        guion.Click(boton)
            .Accion([&] {
                auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
                ASSERT_NE(m, nullptr);
                pregunto = true;
                for (int i = 0; i < m->GetNumBotones(); ++i)
                    if (static_cast<int>(m->GetBoton(i)->GetId()) == c.respuesta)
                        GFXPostClick(m->GetBoton(i));
            })
            .Terminar(-1);
        EXPECT_EQ(guion.EjecutarModal(p), c.esperado);
        EXPECT_TRUE(pregunto);
    }
}

TEST_F(MarcoPantallas, AbandonarSinEquipoSoloPregunta)
{
    CPantallaMarco& p = Pantalla(923);
    CGFXButtonControl boton;
    boton.Create(&p, CRectangulo(10, 100, 40, 130), "", 0, 99);
    bool pregunto = false;
    CGFXGuion guion;
    guion.Click(&boton)
        .Accion([&] {
            pregunto = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow) != nullptr;
            CRORIridow::modalWindow->EndModal(GFX_MB_SI);
        })
        .Terminar(-1);
    EXPECT_EQ(guion.EjecutarModal(p), -1);
    EXPECT_TRUE(pregunto);
    boton.Close();
}

TEST_F(MarcoPantallas, AbandonarConEquipoQuitaAlManagerYSigue)
{
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, 0);
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    equipos.m_aEquipos.SetSize(2);
    equipos.m_aEquipos[0].m_nId = 40;
    equipos.m_aEquipos[1].m_nId = 50;
    CListaManagers& managers = *CContextoJuego::m_pListaManagers;
    managers.SetSize(2);
    managers[0].m_nEquipo = 40;
    managers[1].m_nEquipo = 50;
    for (int i = 0; i < 2; ++i) {
        equipos.m_aEquipos[i].m_pOficina = new CHumanoEquipo();
        equipos.m_aEquipos[i].m_pOficina->m_nIndiceManager = static_cast<uint32_t>(i);
    }
    CEquipo* segundo = equipos.GetEquipo(50);
    CGFXKlbMainWnd::s_bBucleNavegacion = true;
    CPantallaMarco& p = Pantalla(923, segundo);
    CRORIridow* boton = p.ControlById(99);
    ASSERT_NE(boton, nullptr) << "navigating with two managers";
    CGFXGuion guion;
    guion.Click(boton).Accion([] { CRORIridow::modalWindow->EndModal(GFX_MB_SI); }).Terminar(-1);
    EXPECT_EQ(guion.EjecutarModal(p), 915);
    ASSERT_EQ(managers.GetNum(), 1);
    EXPECT_EQ(managers[0].m_nEquipo, 40u) << "the other manager stays";
    CGFXKlbMainWnd::s_bBucleNavegacion = false;
    for (CKlbGFXDialog* q : m_aPantallas)
        delete q;
    m_aPantallas.clear();
    managers.SetSize(0);
    equipos.m_aEquipos.SetSize(0);
}

TEST_F(MarcoPantallas, ElBotonDeOpcionesEjecutaSuPopup)
{
    static int s_borrados = 0;
    static int s_resultado = 0;
    s_borrados = 0;
    CKlbGFXDialog::s_pCrearOpciones = [](CRORIridow* padre) -> CKlbGFXPopup* {
        auto* popup = new CPopupPrueba({s_resultado, false, &s_borrados});
        popup->Create(padre, CRectangulo(100, 100, 300, 200), "", 0, 0);
        return popup;
    };
    for (int resultado : {900, 915}) {
        s_resultado = resultado;
        CPantallaMarco& p = Pantalla(923);
        CGFXGuion guion;
        guion.Click(p.ControlById(10000)).Terminar(-1);
        EXPECT_EQ(guion.EjecutarModal(p), resultado == 915 ? 915 : -1);
    }
    EXPECT_EQ(s_borrados, 2);
}

// ---- standard layout ----------------------------------------------------------------------------

TEST_F(MarcoPantallas, BotonesYFondoPorPantalla)
{
    const std::set<int> base = {20030, 20027, 10001, 10000};
    const struct {
        int id;
        bool marco;
        std::set<int> botones;
        bool fondo;
    } casos[] = {
        {9999, true, base, true},                                      // outside the table: the default row
        {923, true, {20030, 20027, 10001, 10000, 900}, true},          // standard screen; no match without one
        {911, true, {20030, 20027, 10001, 10000, 915}, true},
        {914, true, {20030, 20027, 10000, 900}, true},
        {936, true, {10001, 10000, 915}, false},                       // background 936 is the screen's own
        {966, true, {20027, 10000, 915}, false},
        {972, true, {20027, 10001, 10000, 900}, true},
        {995, false, {}, true},                                        // credits: background 50, no frame
        {20030, false, {}, false},                                     // start menu: nothing
        {1001, true, {900}, true},                                     // editor: its own background
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        CPantallaMarco& p = Pantalla(c.id);
        EXPECT_EQ(p.TieneMarco(), c.marco);
        EXPECT_EQ(Botones(p), c.botones);
        EXPECT_EQ(!p.Fondo().IsEmpty(), c.fondo);
        EXPECT_EQ(p.LineaEstado().IsCreated(), c.marco);
        EXPECT_EQ(p.Titulo().IsCreated(), c.marco);
        EXPECT_EQ(p.GetIdPantalla(), c.id);
    }
}

// The round standard buttons have no mask: round the disc their pictures are transparent, so that
// they show the screen under them and not a dark square; the disc itself stays opaque.
TEST_F(MarcoPantallas, LosBotonesRedondosDejanVerElFondo)
{
    const CGraficosNavegacion& g = GraficosNavegacion();
    const bool yaCargados = !g.salirMenu[0].IsEmpty();
    CargarGraficosNavegacion();
    const struct {
        const char* nombre;
        const CGFXSurface* par;
    } pares[] = {{"salirMenu", g.salirMenu}, {"salirWin", g.salirWin},       {"ayuda", g.ayuda},
                 {"config", g.config},       {"partido", g.partido},         {"avanzar", g.avanzar},
                 {"menuManager", g.menuManager}, {"seguimiento", g.seguimiento}, {"entrenamiento", g.entrenamiento}};
    for (const auto& p : pares)
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(std::string(p.nombre) + (i ? " on" : " off"));
            const CGFXSurface& s = p.par[i];
            ASSERT_FALSE(s.IsEmpty());
            EXPECT_EQ(s.GetAlpha(0, 0), 0) << "a corner";
            EXPECT_EQ(s.GetAlpha(s.Width() - 1, s.Height() - 1), 0) << "the opposite corner";
            EXPECT_EQ(s.GetAlpha(s.Width() / 2, s.Height() / 2), 255) << "the middle";
            EXPECT_EQ(s.GetAlpha(1, s.Height() / 2), 255) << "the disc's rim";
        }
    if (!yaCargados)
        LiberarGraficosNavegacion();
}

TEST_F(MarcoPantallas, TablaDeDisenoFilas)
{
    const struct {
        int id;
        uint32_t fondo;
        bool atras, seguir, partido, panel, teclas;
    } casos[] = {
        {12345, 1, false, false, false, false, true}, {922, 33, true, false, true, true, true},
        {6019, 14, true, false, true, true, true},   {911, 48, false, true, true, true, true},
        {970, 32, false, true, false, false, false},  {984, 984, true, true, false, true, false},
        {6017, 101, true, false, false, true, true},  {995, 50, false, false, false, false, true},
        {912, 1, true, false, false, false, true},    {913, 1, false, false, false, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const CDisenoPantalla d = DisenoDePantalla(c.id);
        EXPECT_EQ(d.m_nFondo, c.fondo);
        EXPECT_EQ(d.m_bAtras, c.atras);
        EXPECT_EQ(d.m_bSeguir, c.seguir);
        EXPECT_EQ(d.m_bPartido, c.partido);
        EXPECT_EQ(d.m_bPanel, c.panel);
        EXPECT_EQ(d.m_bTeclas, c.teclas);
    }
    char ruta[64];
    EXPECT_STREQ(RutaFondo(50, ruta, sizeof ruta), "graficos\\fondos\\fondo50.jpg");
    EXPECT_STREQ(RutaFondo(101, ruta, sizeof ruta), "graficos\\fondos\\fondo01.jpg");
    EXPECT_EQ(RutaFondo(900, ruta, sizeof ruta), nullptr);
    EXPECT_EQ(RutaFondo(20030, ruta, sizeof ruta), nullptr);
}

TEST_F(MarcoPantallas, BotonDePartidoYDeAbandonoSegunElJuego)
{
    // The match button needs a current match and no match under way.
    CPartido partido;
    CContextoJuego::m_pPartidoActual = &partido;
    EXPECT_TRUE(Botones(Pantalla(923)).count(10002));
    CKlbGFXDialog::s_bPartidoEnJuego = true;
    EXPECT_FALSE(Botones(Pantalla(923)).count(10002));
    CKlbGFXDialog::s_bPartidoEnJuego = false;
    // With the competition-screen flag: panel on, no exit to menu, no match button.
    CKlbGFXDialog::s_bPantallaCompeticion = true;
    CPantallaMarco& comp = Pantalla(923);
    EXPECT_FALSE(Botones(comp).count(10002));
    EXPECT_FALSE(Botones(comp).count(20030));
    EXPECT_TRUE(comp.TituloPanel().IsCreated());
    CKlbGFXDialog::s_bPantallaCompeticion = false;
    CContextoJuego::m_pPartidoActual = nullptr;

    // The resign button: navigating with at least two human managers.
    CListaManagers& managers = *CContextoJuego::m_pListaManagers;
    managers.SetSize(2);
    EXPECT_FALSE(Botones(Pantalla(923)).count(99));
    CGFXKlbMainWnd::s_bBucleNavegacion = true;
    EXPECT_TRUE(Botones(Pantalla(923)).count(99));
    managers.SetSize(1);
    EXPECT_FALSE(Botones(Pantalla(923)).count(99));
    managers.SetSize(0);
    CGFXKlbMainWnd::s_bBucleNavegacion = false;
}

TEST_F(MarcoPantallas, ElTituloAnchoTerminaEnElBorde)
{
    CPantallaMarco& p = Pantalla(923);
    CVentanaImagen& t = p.Titulo();
    t.PonerTexto("CORTO");
    const int ancho = t.GetFont()->TextWidth("CORTO");
    EXPECT_EQ(t.Width(), 257) << "a short title keeps the window's width";
    EXPECT_EQ(t.Imagen().Width(), ancho);
    const std::string largo(60, 'W');
    t.PonerTexto(largo.c_str());
    const int anchoLargo = t.GetFont()->TextWidth(largo.c_str());
    EXPECT_EQ(t.GetRect().right, 800);
    EXPECT_EQ(t.GetRect().left, 780 - anchoLargo);
}

// Setting a title is idempotent: the window is centred on the title's row each time, not on where the
// last title put it (each setting moved it right by its margin again, and a screen that set its title
// twice showed it drifted).
TEST_F(MarcoPantallas, ElTituloPuestoDosVecesQuedaEnSuSitio)
{
    CPantallaMarco& p = Pantalla(923);
    CVentanaImagen& t = p.Titulo();
    const struct {
        const char* primero;
        const char* segundo;
    } casos[] = {{"CORTO", "CORTO"}, {"CORTO", "UN TITULO BASTANTE MAS LARGO"}, {"UN TITULO BASTANTE MAS LARGO", "CORTO"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.primero) + " / " + c.segundo);
        t.PonerTexto(c.segundo);
        const CRectangulo solo = t.GetRect();
        t.PonerTexto(c.primero);
        const CRectangulo primero = t.GetRect();
        t.PonerTexto(c.segundo);
        EXPECT_EQ(t.GetRect(), solo) << "the second title lands where it lands alone";
        t.PonerTexto(c.primero);
        EXPECT_EQ(t.GetRect(), primero);
        t.PonerTexto(c.primero);
        EXPECT_EQ(t.GetRect(), primero) << "set twice, the same place";
    }
    // A screen that moves its title's window elsewhere gives it a new row to centre on.
    t.Move(CRectangulo(100, 10, 400, 40));
    t.PonerTexto("CORTO");
    const CTamano corto = t.GetFont()->TextSize("CORTO");
    EXPECT_EQ(t.GetRect().left, 100 + (300 - corto.cx - 20) / 2);
    EXPECT_EQ(t.GetRect().top, (10 + 40 - corto.cy) / 2);
}

// A title told to keep to one line writes the one it holds again on one line, and every later one
// too, its line breaks as spaces; a title of one line stays as it was.
TEST_F(MarcoPantallas, ElTituloEnUnaLineaEscribeSusSaltosComoEspacios)
{
    CPantallaMarco& p = Pantalla(923);
    CVentanaImagen& t = p.Titulo();
    CGFXFontInfo* fuente = t.GetFont();
    ASSERT_NE(fuente, nullptr);
    t.PonerTexto("PROGRESO\nEN LA LIGA");
    EXPECT_EQ(t.Imagen().Height(), fuente->TextSize("PROGRESO\nEN LA LIGA").cy);
    t.PonerEnUnaLinea();
    EXPECT_EQ(t.Imagen().Width(), fuente->TextWidth("PROGRESO EN LA LIGA"));
    EXPECT_EQ(t.Imagen().Height(), fuente->TextSize("PROGRESO EN LA LIGA").cy);
    t.PonerTexto("EQUIPOS EN\nCOMPETICIONES");
    EXPECT_EQ(t.Imagen().Width(), fuente->TextWidth("EQUIPOS EN COMPETICIONES"));
    t.PonerTexto("CORTO");
    EXPECT_EQ(t.Imagen().Width(), fuente->TextWidth("CORTO"));
}

// A title is centred on its row, and one of two lines (the pre-season's, its club under it) keeps
// the row's top margin rather than rising to the screen's edge.
TEST_F(MarcoPantallas, ElTituloDeDosLineasNoTocaElBordeDeArriba)
{
    CPantallaMarco& p = Pantalla(923);
    CVentanaImagen& t = p.Titulo();
    const CRectangulo fila = t.GetRect();
    t.PonerTexto("CORTO");
    const int alto = t.GetFont()->TextSize("CORTO").cy;
    EXPECT_EQ(t.GetRect().top, (fila.top + fila.bottom - alto) / 2);
    t.PonerTexto("PRETEMPORADA\nCASLEJO");
    ASSERT_GT(t.Height(), fila.Height()) << "two lines are taller than the row";
    EXPECT_GE(t.GetRect().top, fila.top);
    EXPECT_LE(t.GetRect().top, (fila.top + fila.bottom - alto) / 2);
}

// A screen opened with its help page and title: both are there once it is built, the help page in
// the place of the screen's default one.
class CPantallaConTitulo : public CKlbGFXDialog {
public:
    int Init(CRORIridow* padre, CEquipo* equipo, int) override
    {
        return CrearDialogoConTitulo(padre, 923, equipo, "ayuda\\prueba.htm", "TITULO DE PRUEBA");
    }
};

TEST_F(MarcoPantallas, CrearConTituloPoneAyudaYTitulo)
{
    auto* p = new CPantallaConTitulo;
    m_aPantallas.push_back(p);
    ASSERT_NE(p->Init(&Ventana(), nullptr, 0), 0);
    EXPECT_EQ(p->GetIdPantalla(), 923);
    EXPECT_STREQ(p->GetPaginaAyuda(), "ayuda\\prueba.htm");
    CVentanaImagen& t = p->Titulo();
    ASSERT_TRUE(t.IsCreated());
    EXPECT_EQ(t.Imagen().Width(), t.GetFont()->TextWidth("TITULO DE PRUEBA"));
}

// The title's shimmer: every tick of its timer while its screen is the modal window is a step of
// the blur, up to level 20 and back to 3. A window run over the screen in the middle of it leaves
// the title at rest (not blurred for as long as that window stays), and the next shimmer starts
// afresh once the screen is in front again.
TEST_F(MarcoPantallas, ElBrilloDelTituloVuelveAlReposoBajoOtraVentana)
{
    CPantallaMarco& p = Pantalla(923);
    CVentanaImagen& t = p.Titulo();
    ASSERT_TRUE(t.IsCreated());
    CVentanaImagen::ReiniciarBrillo();
    CRORIridow* const antes = CRORIridow::modalWindow;
    CGFXDialog encima;
    ASSERT_TRUE(encima.Create(nullptr, CRectangulo(100, 100, 300, 300), "", 0, 0));
    const auto tic = [&] { t.GFXEvTimer(CVentanaImagen::kTimerBrillo, 0); };
    CRORIridow::modalWindow = &p;
    tic();  // the shimmer starts
    EXPECT_EQ(CVentanaImagen::EstadoBrillo(), 1);
    for (int i = 0; i < 5; ++i)
        tic();
    EXPECT_EQ(t.GetNivel(), 9);
    // Another window in front: at rest at the next tick, and no step taken while it stays.
    CRORIridow::modalWindow = &encima;
    tic();
    EXPECT_EQ(t.GetNivel(), 3);
    EXPECT_EQ(CVentanaImagen::EstadoBrillo(), 0);
    tic();
    EXPECT_EQ(t.GetNivel(), 3);
    // Back in front: a whole shimmer, up to 20 and down to rest.
    CRORIridow::modalWindow = &p;
    int maximo = 0, tics = 0;
    do {
        tic();
        maximo = std::max(maximo, t.GetNivel());
    } while (CVentanaImagen::EstadoBrillo() != 0 && ++tics < 100);
    EXPECT_EQ(maximo, 20);
    EXPECT_EQ(t.GetNivel(), 3);
    CRORIridow::modalWindow = antes;
    encima.Close();
    CVentanaImagen::ReiniciarBrillo();
}

// Every frame of the title's shimmer shows the title whole: each pixel the title lights at rest is
// lit as brightly at every level of the blur, which only adds its trail around the letters (a
// frame drawn with the blur alone showed a smeared copy in place of the title, for most of a second
// every ten seconds).
TEST_F(MarcoPantallas, CadaPasoDelBrilloMuestraElTituloEntero)
{
    CPantallaMarco& p = Pantalla(923);
    CVentanaImagen& t = p.Titulo();
    ASSERT_TRUE(t.IsCreated());
    t.PonerTexto("TEAMS IN COMPETITIONS");
    ASSERT_FALSE(t.Imagen().IsEmpty());
    const int ancho = t.Imagen().Width(), alto = t.Imagen().Height();
    auto Pintar = [&](int nivel) {
        t.SetNivel(nivel);
        CGFXSurface lienzo;
        lienzo.Create(ancho, alto, 32);
        CGFXDrawContext dc(lienzo);
        dc.FillRect(lienzo.Rect(), CColor(0, 0, 0));
        t.PaintWindow(dc);
        std::vector<uint32_t> pixeles;
        for (int y = 0; y < alto; ++y)
            for (int x = 0; x < ancho; ++x)
                pixeles.push_back(lienzo.GetPixel(x, y) & 0xFFFFFF);
        return pixeles;
    };
    const std::vector<uint32_t> reposo = Pintar(3);
    const int encendidos = static_cast<int>(std::count(reposo.begin(), reposo.end(), 0xFFFFFFu));
    ASSERT_GT(encendidos, 20) << "the title at rest lights its letters";
    for (int nivel : {4, 8, 12, 16, 20}) {
        SCOPED_TRACE("level " + std::to_string(nivel));
        const std::vector<uint32_t> brillo = Pintar(nivel);
        int apagados = 0;
        for (size_t i = 0; i < reposo.size(); ++i)
            apagados += reposo[i] == 0xFFFFFFu && brillo[i] != 0xFFFFFFu;
        EXPECT_EQ(apagados, 0) << "of the title's " << encendidos << " lit pixels";
        EXPECT_NE(brillo, reposo) << "the shimmer still shows";
    }
    t.SetNivel(3);
}

TEST_F(MarcoPantallas, CambioDeProfundidadRecargaElMarco)
{
    Pantalla(923);
    EXPECT_FALSE(CargarGraficosMarco(GFXGetDepth())) << "same depth, pictures loaded: nothing to do";
    EXPECT_TRUE(CargarGraficosMarco(8));
    EXPECT_TRUE(CargarGraficosMarco(GFXGetDepth()));
    EXPECT_EQ(GraficosNavegacion().abajo.Depth(), 32);
    // The hub button's two pictures come from one file.
    const CGraficosNavegacion& g = GraficosNavegacion();
    ASSERT_FALSE(g.menuManager[0].IsEmpty());
    EXPECT_EQ(g.menuManager[0].GetPixel(15, 15), g.menuManager[1].GetPixel(15, 15));
}

TEST_F(MarcoPantallas, PonerTextoAjustadoPartePorEspacios)
{
    CPantallaMarco& p = Pantalla(923);
    CGFXStaticControl c;
    c.Create(&p, CRectangulo(0, 0, 100, 100), "", 0, 0);
    c.SetFont("helneb9");
    PonerTextoAjustado(&c, "uno dos tres cuatro cinco seis siete ocho nueve diez");
    const std::string t = c.GetText();
    ASSERT_NE(t.find('\n'), std::string::npos);
    size_t inicio = 0;
    while (inicio <= t.size()) {
        size_t fin = t.find('\n', inicio);
        if (fin == std::string::npos)
            fin = t.size();
        const std::string linea = t.substr(inicio, fin - inicio);
        if (linea.find(' ') != std::string::npos) {
            EXPECT_LE(c.GetFont()->TextWidth(linea.c_str()), 100) << linea;
        }
        inicio = fin + 1;
    }
    PonerTextoAjustado(&c, "");
    EXPECT_EQ(std::string(c.GetText()), t) << "an empty text changes nothing";
    c.Close();
}

// ---- section panel ----------------------------------------------------------------------------

TEST_F(MarcoPantallas, SeccionDePantalla)
{
    const struct {
        int id, seccion;
    } casos[] = {{911, 0}, {923, 0}, {992, 0}, {929, 1}, {1003, 1}, {926, 2}, {987, 2},
                 {920, 3}, {996, 3}, {935, 4}, {985, 4}, {993, -1}, {914, -1}, {20030, -1}};
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    for (const auto& c : casos)
        EXPECT_EQ(SeccionDePantalla(c.id), c.seccion) << c.id;
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 1);
    EXPECT_EQ(SeccionDePantalla(993), 4);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
}

namespace {
std::vector<int> IdsPanel(CKlbGFXDialog& p)
{
    std::vector<int> ids;
    for (int i = 0; i < p.GetNumOpcionesPanel(); ++i)
        ids.push_back(static_cast<int>(p.GetOpcionPanel(i)->GetId()));
    return ids;
}
}  // namespace

TEST_F(MarcoPantallas, EntradasDelPanelSegunOpciones)
{
    CGFXKlbMainWnd::s_bBucleNavegacion = true;
    COpciones& o = *CContextoJuego::m_pOpciones;
    o.SetOpcion(OPCION_FINANZAS_AUTOMATICAS, 0);
    o.SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    o.SetOpcion(OPCION_AMISTOSO, 0);
    o.SetOpcion(OPCION_EQUIPOS_ESPECIALES, 0);

    // Manager section without a match: no line-up, no rival.
    EXPECT_EQ(IdsPanel(Pantalla(924)), (std::vector<int>{924, 967, 979, 943, 932, 933}));
    // With a current match: line-up first and the rival last.
    CPartido partido;
    CContextoJuego::m_pPartidoActual = &partido;
    EXPECT_EQ(IdsPanel(Pantalla(924)), (std::vector<int>{923, 924, 967, 979, 943, 932, 933, 925}));
    CContextoJuego::m_pPartidoActual = nullptr;
    // Finances without the club's economy running by itself.
    EXPECT_EQ(IdsPanel(Pantalla(929)), (std::vector<int>{929, 934, 944, 957, 965, 960, 931}));
    EXPECT_EQ(IdsPanel(Pantalla(926)), (std::vector<int>{926, 959, 958, 939, 950, 987, 928, 927}));
    EXPECT_EQ(IdsPanel(Pantalla(935)), (std::vector<int>{935, 985}));
    EXPECT_EQ(IdsPanel(Pantalla(920)), (std::vector<int>{920, 921, 968, 969, 938, 996, 922, 961}));
    // With option 10 the finances and (without the coach mode) the market are empty.
    o.SetOpcion(OPCION_FINANZAS_AUTOMATICAS, 1);
    CPantallaMarco& caja = Pantalla(929);
    EXPECT_EQ(caja.GetNumOpcionesPanel(), 0);
    EXPECT_FALSE(caja.BotonNavegacion(CKlbGFXDialog::kBotonHub).IsCreated());
    EXPECT_EQ(Pantalla(926).GetNumOpcionesPanel(), 0);
    o.SetOpcion(OPCION_MODO_ENTRENADOR, 1);
    EXPECT_EQ(IdsPanel(Pantalla(926)).size(), 8u);
    EXPECT_EQ(IdsPanel(Pantalla(935)), (std::vector<int>{935, 985, 993}));
    o.SetOpcion(OPCION_FINANZAS_AUTOMATICAS, 0);
    o.SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    CGFXKlbMainWnd::s_bBucleNavegacion = false;
}

// The coach section's entry to the coach market (screen 993, where a coach looks for a club) reads
// as that market in every language, not as the plain plural "coaches" (the English "Trainers" read
// as fitness trainers), and fits its row of the panel.
TEST_F(MarcoPantallas, LaEntradaDelMercadoDeEntrenadoresDiceQueEsUnMercado)
{
    CGFXKlbMainWnd::s_bBucleNavegacion = true;
    COpciones& o = *CContextoJuego::m_pOpciones;
    o.SetOpcion(OPCION_MODO_ENTRENADOR, 1);
    const CIdiomaRestaurado restaurado(true);
    struct Caso {
        int32_t idioma;
        const char* entrada;
    } casos[] = {{textos::kIdiomaEspanol, "Mercado t\xE9" "cnicos"}, {textos::kIdiomaArgentino, "Mercado t\xE9" "cnicos"},
                 {textos::kIdiomaIngles, "Coach market"},        {textos::kIdiomaItaliano, "Mercato allenatori"},
                 {textos::kIdiomaFrances, "March\xE9 entra\xEE" "neurs"}, {textos::kIdiomaCatalan, "Mercat entrenadors"},
                 {textos::kIdiomaAleman, "Trainermarkt"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        textos::principal::AplicarIdiomaJuego(c.idioma);
        CPantallaMarco& p = Pantalla(935);
        const COpcionPanel* mercado = nullptr;
        for (int i = 0; i < p.GetNumOpcionesPanel(); ++i)
            if (p.GetOpcionPanel(i)->GetId() == 993)
                mercado = p.GetOpcionPanel(i);
        ASSERT_NE(mercado, nullptr);
        EXPECT_STREQ(mercado->GetText(), c.entrada);
        CGFXFontInfo* cara = mercado->GetFont() ? mercado->GetFont() : GFXGetFontInfo(nullptr);
        EXPECT_LE(cara->TextWidth(mercado->GetText()), mercado->Width()) << mercado->GetText();
    }
    o.SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    CGFXKlbMainWnd::s_bBucleNavegacion = false;
}

// Every entry of the sections' panels is written whole in its row in every language, the league
// progress by whole words (the Italian and French entries were abbreviated, "Andamento camp.").
TEST_F(MarcoPantallas, LasEntradasDeLosPanelesCabenEnCadaIdioma)
{
    CGFXKlbMainWnd::s_bBucleNavegacion = true;
    COpciones& o = *CContextoJuego::m_pOpciones;
    o.SetOpcion(OPCION_FINANZAS_AUTOMATICAS, 0);
    o.SetOpcion(OPCION_MODO_ENTRENADOR, 1);
    o.SetOpcion(OPCION_AMISTOSO, 0);
    const CIdiomaRestaurado restaurado(true);
    for (int32_t idioma = textos::kIdiomaEspanol; idioma <= textos::kIdiomaAleman; ++idioma) {
        textos::principal::AplicarIdiomaJuego(idioma);
        for (int pantalla : {924, 929, 926, 935, 920}) {
            SCOPED_TRACE(testing::Message() << "language " << idioma << ", screen " << pantalla);
            GFXBorrarFaltasTexto();
            GFXComprobarTextos(true);
            CPantallaMarco& p = Pantalla(pantalla);
            GFXComprobarTextos(false);
            ASSERT_GT(p.GetNumOpcionesPanel(), 0);
            for (int i = 0; i < p.GetNumOpcionesPanel(); ++i) {
                const COpcionPanel* entrada = p.GetOpcionPanel(i);
                bool escrita = false;
                for (const GFXTextoDibujado& t : GFXTextosDibujados())
                    escrita = escrita || t.texto == entrada->GetText();
                EXPECT_TRUE(escrita) << entrada->GetText();
                // The Argentine entry keeps its own short wording ("Progreso camp.").
                if (entrada->GetId() == 968 && idioma != textos::kIdiomaArgentino)
                    EXPECT_EQ(std::string(entrada->GetText()).find('.'), std::string::npos) << entrada->GetText();
            }
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                EXPECT_NE(f.tipo, GFXFaltaTexto::kCortado) << "cut: " << f.texto;
            GFXBorrarFaltasTexto();
        }
    }
    o.SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    CGFXKlbMainWnd::s_bBucleNavegacion = false;
}

// The manager's section button is named as the panel its click shows, in every language: its
// tooltip read the coach's word (ENTRENADOR, ALLENATORE), the coaches' section's title, over a panel
// titled MANAGER.
TEST_F(MarcoPantallas, ElBotonDeCadaSeccionSeLlamaComoSuPanel)
{
    CGFXKlbMainWnd::s_bBucleNavegacion = true;
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    CIdiomaRestaurado idiomaAntes(true);
    for (int32_t idioma = textos::kIdiomaEspanol; idioma <= textos::kIdiomaAleman; ++idioma) {
        SCOPED_TRACE(idioma);
        textos::principal::AplicarIdiomaJuego(idioma);
        CPantallaMarco& p = Pantalla(924);
        CRORIridow* boton = p.ControlById(10004);
        ASSERT_NE(boton, nullptr);
        EXPECT_STREQ(boton->GetToolTipText(), p.TituloPanel().GetText());
        EXPECT_STRNE(boton->GetToolTipText(), TituloSeccion(4)) << "the coaches' section's title";
    }
    CGFXKlbMainWnd::s_bBucleNavegacion = false;
}

TEST_F(MarcoPantallas, ElPanelSeEnrollaSoloAlCambiarDeSeccion)
{
    CGFXKlbMainWnd::s_bBucleNavegacion = true;
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    CPantallaMarco& p = Pantalla(924);
    ASSERT_GT(p.GetNumOpcionesPanel(), 0);
    // The entry of the screen itself is disabled; the others are not.
    for (int i = 0; i < p.GetNumOpcionesPanel(); ++i)
        EXPECT_EQ(p.GetOpcionPanel(i)->IsEnabled(), p.GetOpcionPanel(i)->GetId() != 924u);
    EXPECT_EQ(p.GetEnrollado(), 32);
    EXPECT_TRUE(p.HasTimer(CKlbGFXDialog::kTimerPanel));
    EXPECT_TRUE(p.BotonNavegacion(CKlbGFXDialog::kBotonHub).IsCreated());
    EXPECT_EQ(std::string(p.TituloPanel().GetText()), TituloSeccion(0));
    CRORIridow::modalWindow = nullptr;
    int pasos = 0;
    while (p.GetEnrollado() < 100 && pasos < 20) {
        p.GFXEvTimer(CKlbGFXDialog::kTimerPanel, 1);
        ++pasos;
    }
    EXPECT_EQ(pasos, 9) << "32 to 100 in steps of 8";
    p.GFXEvTimer(CKlbGFXDialog::kTimerPanel, 1);
    EXPECT_FALSE(p.HasTimer(CKlbGFXDialog::kTimerPanel));
    // Another screen of the same section shows its menu at once.
    CPantallaMarco& q = Pantalla(943);
    EXPECT_EQ(q.GetEnrollado(), 100);
    EXPECT_FALSE(q.HasTimer(CKlbGFXDialog::kTimerPanel));
    // A section button switches the menu.
    CGFXGuion guion;
    guion.Click(q.ControlById(10005)).Terminar(-1);
    EXPECT_EQ(guion.EjecutarModal(q), -1);
    EXPECT_EQ(IdsPanel(q).front(), 929);
    EXPECT_EQ(EstadoPanel().seccion, 1);
    // The hub has no hub button of its own.
    EXPECT_FALSE(Pantalla(911).BotonNavegacion(CKlbGFXDialog::kBotonHub).IsCreated());
    CGFXKlbMainWnd::s_bBucleNavegacion = false;
}

TEST_F(MarcoPantallas, ElegirUnaEntradaDelPanelAbreSuPantalla)
{
    CGFXKlbMainWnd::s_bBucleNavegacion = true;
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    CPantallaMarco& p = Pantalla(924);
    COpcionPanel* entrada = nullptr;
    for (int i = 0; i < p.GetNumOpcionesPanel(); ++i)
        if (p.GetOpcionPanel(i)->GetId() == 943u)
            entrada = p.GetOpcionPanel(i);
    ASSERT_NE(entrada, nullptr);
    CGFXGuion guion;
    guion.Click(entrada).Terminar(-1);
    EXPECT_EQ(guion.EjecutarModal(p), 943);
    CGFXKlbMainWnd::s_bBucleNavegacion = false;
}

// While the game disables what leads nowhere, an entry without its screen is written greyed, and a
// section button none of whose screens exists is drawn disabled and takes no click; one screen of the
// section is enough to bring it back.
TEST_F(MarcoPantallas, SeccionSinPantallasDesactivada)
{
    CGFXKlbMainWnd::s_bBucleNavegacion = true;
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_FINANZAS_AUTOMATICAS, 0);
    int n = 0;
    const FabricaPantallas::CEntrada* tabla = FabricaPantallas::Tabla(n);
    std::vector<std::pair<int, FnCrearPantalla>> antes;
    for (int i = 0; i < n; ++i)
        antes.emplace_back(tabla[i].m_nId, tabla[i].m_pfnCrear);
    for (const auto& e : antes)
        FabricaPantallas::SetCreadorPantalla(e.first, nullptr);
    FnCrearPantalla crear = [] { return static_cast<CKlbGFXDialog*>(new CPantallaMarco(0)); };
    FabricaPantallas::SetCreadorPantalla(911, crear);
    FabricaPantallas::SetCreadorPantalla(924, crear);
    FabricaPantallas::g_bDesactivarSinPantalla = true;

    GFXBorrarLlamadasDibujo();
    GFXGrabarDibujo(true);
    CPantallaMarco& p = Pantalla(924);
    GFXGrabarDibujo(false);
    // The entries are written into the panel's picture: one without its screen greyed, one with it white.
    auto colorEntrada = [&](uint32_t id) {
        for (int i = 0; i < p.GetNumOpcionesPanel(); ++i)
            if (p.GetOpcionPanel(i)->GetId() == id)
                for (const GFXLlamadaDibujo& d : GFXLlamadasDibujo())
                    if (d.operacion == "Text" && d.texto == p.GetOpcionPanel(i)->GetText())
                        return d.color;
        return CColor::Ninguno();
    };
    EXPECT_EQ(colorEntrada(943), CColor(0x707C90));
    EXPECT_EQ(colorEntrada(924), CColor(255, 255, 255));
    struct Caso {
        uint32_t id;
        bool activo;
    };
    // The manager's section is the screen's own; finances, market, follow-up and coaches have nothing.
    for (const Caso& c : {Caso{10004, true}, Caso{10005, false}, Caso{10006, false}, Caso{10007, false},
                          Caso{10008, false}}) {
        CRORIridow* b = p.ControlById(c.id);
        ASSERT_NE(b, nullptr) << c.id;
        EXPECT_EQ(b->IsEnabled(), c.activo) << c.id;
    }
    EXPECT_FALSE(GFXPostClickControl(p.ControlById(10005)));
    // The cash screen alone brings the finances back.
    FabricaPantallas::SetCreadorPantalla(929, crear);
    EXPECT_TRUE(Pantalla(924).ControlById(10005)->IsEnabled());
    // Without the game's rule every section stays open.
    FabricaPantallas::SetCreadorPantalla(929, nullptr);
    FabricaPantallas::g_bDesactivarSinPantalla = false;
    EXPECT_TRUE(Pantalla(924).ControlById(10007)->IsEnabled());

    for (const auto& e : antes)
        FabricaPantallas::SetCreadorPantalla(e.first, e.second);
    CGFXKlbMainWnd::s_bBucleNavegacion = false;
}

// A name wider than its box takes the condensed bold face one size smaller, then smaller again down
// to size 8; a name that fits keeps the face it had.
TEST_F(MarcoPantallas, NombreLargoEnCaraCondensadaMenor)
{
    CGFXFontInfo* base = GFXGetFontInfo("helcb11");
    ASSERT_NE(base, nullptr);
    const char* largo = "REAL AROLLANO CLUB DE FUTBOL";
    EXPECT_EQ(FuenteNombreAjustado(base, "NORTE", 121), base);
    EXPECT_EQ(FuenteNombreAjustado(base, largo, base->TextWidth(largo)), base);
    CGFXFontInfo* diez = GFXGetFontInfo("helncb10");
    CGFXFontInfo* nueve = GFXGetFontInfo("helncb9");
    CGFXFontInfo* ocho = GFXGetFontInfo("helncb8");
    ASSERT_TRUE(diez && nueve && ocho);
    ASSERT_LT(diez->TextWidth(largo), base->TextWidth(largo));
    ASSERT_LT(nueve->TextWidth(largo), diez->TextWidth(largo));
    ASSERT_LT(ocho->TextWidth(largo), nueve->TextWidth(largo));
    EXPECT_EQ(FuenteNombreAjustado(base, largo, diez->TextWidth(largo)), diez);
    EXPECT_EQ(FuenteNombreAjustado(base, largo, diez->TextWidth(largo) - 1), nueve);
    EXPECT_EQ(FuenteNombreAjustado(base, largo, ocho->TextWidth(largo)), ocho);
    EXPECT_EQ(FuenteNombreAjustado(base, largo, 10), ocho) << "no smaller than 8";
}

// ---- sound buttons ----------------------------------------------------------------------------

TEST(BotonSonido, SonidosPorArea)
{
    const struct {
        int area, entra, abajo;
    } casos[] = {{22501, 29, 35}, {22500, 27, 33}, {10001, 27, 33}, {10000, 25, 31},
                 {2501, 25, 31},  {2500, 74, 75},  {1, 74, 75}};
    for (const auto& c : casos) {
        int entra = 0, abajo = 0;
        CBotonSonido::SonidosPorArea(c.area, entra, abajo);
        EXPECT_EQ(entra, c.entra) << c.area;
        EXPECT_EQ(abajo, c.abajo) << c.area;
    }
}

TEST_F(MarcoPantallas, CadaEventoDelRatonEncolaSuSonido)
{
    CPantallaMarco& p = Pantalla(923);
    CBotonGrabado grande;
    ASSERT_NE(grande.Crear(&p, CRectangulo(100, 100, 250, 250), "", 0, 5555), 0);  // 22,500 pixels
    EXPECT_EQ(grande.GetSonido(CBotonSonido::kEntra), 27);
    EXPECT_EQ(grande.GetSonido(CBotonSonido::kIzqAbajo), 33);
    grande.SetSonido(CBotonSonido::kIzqArriba, 40);
    const CPunto pt(5, 5);
    grande.GFXEvMouseIn(pt, 0);
    grande.GFXEvMouseLDown(pt, GFX_MK_IZQUIERDO);
    grande.GFXEvMouseLUp(pt, 0);
    grande.GFXEvMouseRDown(pt, 0);
    grande.GFXEvMouseOut(pt, 0);
    EXPECT_EQ(grande.m_Sonido.m_aCodigos, (std::vector<int>{27, 33, 40, -1, -1}));
    grande.Close();

    // Made through the engine's plain Create: every event queues -1.
    CBotonGrabado simple;
    simple.Create(&p, CRectangulo(0, 0, 10, 10), "", 0, 5556);
    simple.GFXEvMouseIn(pt, 0);
    simple.GFXEvMouseLDown(pt, GFX_MK_IZQUIERDO);
    simple.GFXEvMouseLDblClick(pt, 0);
    simple.GFXEvMouseRDblClick(pt, 0);
    ASSERT_GE(simple.m_Sonido.m_aCodigos.size(), 4u);
    for (int s : simple.m_Sonido.m_aCodigos)
        EXPECT_EQ(s, -1);
    simple.Close();

    // With a sound of its own for each, every one of the eight events queues its own sound first (a
    // double click then counts as a press: the press's sound follows).
    CBotonGrabado cada;
    ASSERT_NE(cada.Crear(&p, CRectangulo(0, 0, 10, 10), "", 0, 5557), 0);
    for (int e = 0; e < CBotonSonido::kNumEventos; ++e)
        cada.SetSonido(e, 100 + e);
    using Evento = void (CRORIridow::*)(const CPunto&, uint32_t);
    const struct {
        Evento evento;
        uint32_t teclas;
        std::vector<int> sonidos;
    } eventos[] = {
        {&CRORIridow::GFXEvMouseIn, 0, {CBotonSonido::kEntra}},
        {&CRORIridow::GFXEvMouseLDown, GFX_MK_IZQUIERDO, {CBotonSonido::kIzqAbajo}},
        {&CRORIridow::GFXEvMouseLUp, 0, {CBotonSonido::kIzqArriba}},
        {&CRORIridow::GFXEvMouseLDblClick, 0, {CBotonSonido::kIzqDoble, CBotonSonido::kIzqAbajo}},
        {&CRORIridow::GFXEvMouseLUp, 0, {CBotonSonido::kIzqArriba}},
        {&CRORIridow::GFXEvMouseRDown, 0, {CBotonSonido::kDerAbajo}},
        {&CRORIridow::GFXEvMouseRUp, 0, {CBotonSonido::kDerArriba}},
        {&CRORIridow::GFXEvMouseRDblClick, 0, {CBotonSonido::kDerDoble}},
        {&CRORIridow::GFXEvMouseOut, 0, {CBotonSonido::kSale}},
    };
    for (const auto& c : eventos) {
        cada.m_Sonido.m_aCodigos.clear();
        (cada.*c.evento)(pt, c.teclas);
        std::vector<int> esperados;
        for (int e : c.sonidos)
            esperados.push_back(100 + e);
        EXPECT_EQ(cada.m_Sonido.m_aCodigos, esperados) << "event of sound " << c.sonidos[0];
    }
    cada.Close();

    // The standard buttons take their sounds from their size (22 x 22: small).
    CBotonNavegacion& salir = p.BotonNavegacion(CKlbGFXDialog::kBotonSalirWindows);
    EXPECT_EQ(salir.GetSonido(CBotonSonido::kEntra), 74);
    EXPECT_EQ(salir.GetSonido(CBotonSonido::kIzqAbajo), 75);
}

}  // namespace
