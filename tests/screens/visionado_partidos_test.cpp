// The choice of matches to watch (961), headless: the four-week window from a Monday, today's fixtures
// left out and each fixture listed once, the tabs' order with Europe last, the competition and manager
// filters, the headers of competitions and rounds, the scroll bar from 23 rows and the watch flag a
// click sets on a fixture between computer-managed clubs; with the sample world's pictures, the rows'
// lines, the pointer-over line, the camera on screen and a scroll bar as wide as its arrows.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/fecha.h"
#include "core/listacompeticiones.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "comun/graficos_pantallas.h"
#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/info/pantallavisionado.h"
#include "tools/makeworld/graficossorteo.h"

namespace {

constexpr uint16_t kEspanaVP = 22;

// A one-group competition whose fixtures the test places on dates of September 2000.
class CCompVP : public CGrupoFalso {
public:
    CCompVP(int32_t id, CDescriptorCompeticion d, const char* nombre) : CGrupoFalso(id), m_sNombre(nombre)
    {
        m_descriptor = d;
    }
    char* GetNombre(char* b, int tam) override
    {
        std::snprintf(b, static_cast<size_t>(tam), "%s", m_sNombre.c_str());
        return b;
    }
    bool BuscarPartido(CPartido*& p, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override
    {
        p = nullptr;
        for (auto& [dia, partido, ronda] : m_aPartidos)
            if (CNXDate(dia, 9, 2000) == fecha && (partido.m_nLocal == equipo || partido.m_nVisitante == equipo)) {
                p = &partido;
                std::snprintf(texto, static_cast<size_t>(tam), "%s", ronda.c_str());
                return true;
            }
        return false;
    }
    void Anadir(int dia, uint16_t local, uint16_t visitante, const char* ronda, bool jugado = false)
    {
        m_aPartidos.emplace_back(dia, PartidoPrueba(local, visitante, 1, 0, jugado), ronda);
        for (uint16_t e : {local, visitante})
            if (!EsEquipoDeGrupo(0, e))
                m_aEquipos.push_back(e);
    }
    std::string m_sNombre;
    std::vector<std::tuple<int, CPartido, std::string>> m_aPartidos;
};

class VisionadoPartidos : public PruebaPantallas {
protected:
    void SetUp() override
    {
        PruebaPantallas::SetUp();
        for (CEquipo& e : CContextoJuego::m_pListaEquipos->m_aEquipos)
            e.m_nPais = kEspanaVP;
        *CContextoJuego::m_pFechaActual = CNXDate(6, 9, 2000);  // a Wednesday
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
    }
    void TearDown() override
    {
        delete m_pPantallaVP;
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        m_aComps.clear();
        GFXIniciarPruebas();
        PruebaPantallas::TearDown();
    }
    CCompVP& Comp(int32_t id, uint16_t pais, uint8_t liga, const char* nombre, uint16_t area = 8)
    {
        m_aComps.push_back(std::make_unique<CCompVP>(id, CDescriptorCompeticion(area, 16, pais, liga, liga ? 0 : 1, 1), nombre));
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(m_aComps.back().get());
        return *m_aComps.back();
    }
    CPantallaVisionadoPartidos& Abrir(uint16_t club = 10)
    {
        delete m_pPantallaVP;
        m_pPantallaVP = new CPantallaVisionadoPartidos();
        EXPECT_NE(m_pPantallaVP->Init(&m_Pantalla, CContextoJuego::m_pListaEquipos->GetEquipo(club), 0), 0);
        return *m_pPantallaVP;
    }
    // The rows as texts: "C name", "R round", "local-visitante".
    static std::vector<std::string> Filas(const CPantallaVisionadoPartidos& p)
    {
        std::vector<std::string> v;
        for (const CEntradaFila& f : p.Filas()) {
            if (f.m_nTipo == 1)
                v.push_back("C " + f.m_sCabecera);
            else if (f.m_nTipo == 2)
                v.push_back("R " + f.m_sRonda);
            else
                v.push_back(std::to_string(f.m_Partido.m_pPartido->m_nLocal) + "-" +
                            std::to_string(f.m_Partido.m_pPartido->m_nVisitante));
        }
        return v;
    }

    std::vector<std::unique_ptr<CCompVP>> m_aComps;
    CPantallaVisionadoPartidos* m_pPantallaVP = nullptr;
};

TEST_F(VisionadoPartidos, LaVentanaCubreCuatroSemanasDesdeUnLunes)
{
    struct Caso {
        CNXDate hoy;
        CNXDate inicio;
    };
    const Caso casos[] = {
        {CNXDate(6, 9, 2000), CNXDate(28, 8, 2000)},   // Wednesday
        {CNXDate(4, 9, 2000), CNXDate(28, 8, 2000)},   // Monday: seven days back
        {CNXDate(10, 9, 2000), CNXDate(28, 8, 2000)},  // Sunday: thirteen days back
        {CNXDate(11, 9, 2000), CNXDate(4, 9, 2000)},
    };
    for (const Caso& c : casos) {
        CNXDate inicio, fin;
        CPantallaVisionadoPartidos::VentanaFechas(c.hoy, inicio, fin);
        EXPECT_EQ(inicio, c.inicio) << c.hoy.GetDay();
        EXPECT_EQ(inicio.DiaSemana(), 0);
        CNXDate esperado = c.inicio;
        esperado.SumarDias(27);
        EXPECT_EQ(fin, esperado) << c.hoy.GetDay();
    }
    CPantallaVisionadoPartidos& p = Abrir();
    EXPECT_STREQ(p.TextoFechas().GetText(), "PARTIDOS DE 28-8-2000 A 24-9-2000");
}

TEST_F(VisionadoPartidos, HoyNoSeListaYCadaPartidoUnaVez)
{
    CCompVP& liga = Comp(1000, kEspanaVP, 1, "Primera");
    liga.Anadir(2, 10, 20, "Jornada 1");
    liga.Anadir(6, 30, 10, "Jornada 2");  // today
    liga.Anadir(9, 20, 30, "Jornada 3");
    liga.Anadir(27, 10, 30, "Jornada 9");  // after the window
    CPantallaVisionadoPartidos& p = Abrir();
    EXPECT_EQ(Filas(p), (std::vector<std::string>{"C LIGA ESPAÑOLA - Primera", "R Jornada 1", "10-20", "R Jornada 3", "20-30"}));
}

TEST_F(VisionadoPartidos, LasPestanasSiguenSuOrdenYEuropaVaAlFinal)
{
    // Ten countries: the fixed order.
    const uint16_t diez[] = {12, 27, 19, 47, 3, 24, 2, 30, 36, 22};
    int id = 1000;
    for (uint16_t pais : diez)
        Comp(id++, pais, 1, "Liga");
    EXPECT_EQ(CPantallaVisionadoPartidos::Pestanas(),
              (std::vector<uint16_t>{22, 36, 30, 2, 24, 3, 47, 19, 27, 12, 0xFFFF}));
    // Without the other countries' competitions only Spain is a tab.
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 0);
    EXPECT_EQ(CPantallaVisionadoPartidos::Pestanas(), (std::vector<uint16_t>{22, 0xFFFF}));
    // No competitions: Europe alone.
    CContextoJuego::m_pListaCompeticiones->LiberarListas();
    EXPECT_EQ(CPantallaVisionadoPartidos::Pestanas(), (std::vector<uint16_t>{0xFFFF}));
}

TEST_F(VisionadoPartidos, LosFiltrosDeCompeticionYDeManager)
{
    CCompVP& liga = Comp(1000, kEspanaVP, 1, "Primera");
    liga.Anadir(8, 10, 20, "Jornada 2");
    CCompVP& otra = Comp(1001, kEspanaVP, 1, "Segunda");
    otra.Anadir(8, 30, 40, "Jornada 2");
    ASSERT_NE(CContextoJuego::m_pListaManagers, nullptr);
    CListaManagers& m = *CContextoJuego::m_pListaManagers;
    m.SetSize(2);
    m[0].m_nEquipo = 30;
    std::snprintf(m[0].m_szNombre, sizeof m[0].m_szNombre, "%s", "Ana");
    m[1].m_nEquipo = 20;
    std::snprintf(m[1].m_szNombre, sizeof m[1].m_szNombre, "%s", "Luis");
    CPantallaVisionadoPartidos& p = Abrir(10);
    // By default the sub-competitions of the screen's club are ticked.
    EXPECT_EQ(p.EleccionesCompeticion(), (std::vector<std::pair<uint32_t, uint8_t>>{{1000u << 16, 1}, {1001u << 16, 0}}));
    EXPECT_EQ(Filas(p), (std::vector<std::string>{"C LIGA ESPAÑOLA - Primera", "R Jornada 2", "10-20"}));
    // Nothing ticked: everything.
    p.EleccionesCompeticion()[0].second = 0;
    p.ConstruirFilas();
    EXPECT_EQ(Filas(p).size(), 6u);
    struct Caso {
        uint8_t ana, luis;
        std::vector<std::string> partidos;
    };
    const Caso casos[] = {{1, 0, {"30-40"}}, {0, 1, {"10-20"}}, {1, 1, {"10-20", "30-40"}}};
    for (const Caso& c : casos) {
        p.EleccionesManager()[0].second = c.ana;
        p.EleccionesManager()[1].second = c.luis;
        p.ConstruirFilas();
        std::vector<std::string> partidos;
        for (const std::string& f : Filas(p))
            if (f[0] != 'C' && f[0] != 'R')
                partidos.push_back(f);
        EXPECT_EQ(partidos, c.partidos) << int(c.ana) << int(c.luis);
    }
    // A picked choice inverts its tick through the drop-down's command.
    CBotonKlb* managers = p.Desplegable(p.GetNumDesplegables() - 1);
    ASSERT_NE(managers, nullptr);
    ASSERT_EQ(managers->GetNumOpciones(), 2);
    p.OnJugador(managers->GetOpcion(0));
    EXPECT_EQ(p.EleccionesManager()[0].second, 0);
    EXPECT_EQ(managers->GetOpcion(0)->GetExtra(), 0);
}

TEST_F(VisionadoPartidos, CabecerasDeRondaSinDistinguirMayusculasYScrollDesde23Filas)
{
    CCompVP& liga = Comp(1000, kEspanaVP, 1, "Primera");
    liga.Anadir(8, 10, 20, "Jornada 2");
    liga.Anadir(8, 30, 40, "JORNADA 2");
    CPantallaVisionadoPartidos& p = Abrir();
    EXPECT_EQ(Filas(p), (std::vector<std::string>{"C LIGA ESPAÑOLA - Primera", "R Jornada 2", "10-20", "30-40"}));
    // The tree lines: the round's first fixture and its last.
    EXPECT_TRUE(p.Filas()[2].m_Partido.m_bPrimera);
    EXPECT_TRUE(p.Filas()[3].m_Partido.m_bUltima);
    EXPECT_FALSE(p.Scroll().IsCreated());
    struct Caso {
        int partidos;  // rows: header + round header + fixtures
        bool scroll;
    };
    for (const Caso& c : {Caso{20, false}, Caso{21, true}}) {
        liga.m_aPartidos.clear();
        for (int i = 0; i < c.partidos; ++i)
            liga.Anadir(8, static_cast<uint16_t>(100 + 2 * i), static_cast<uint16_t>(101 + 2 * i), "Jornada 2");
        CPantallaVisionadoPartidos& q = Abrir();
        EXPECT_EQ(static_cast<int>(q.Filas().size()), c.partidos + 2);
        EXPECT_EQ(q.Scroll().IsCreated(), c.scroll) << c.partidos;
        if (c.scroll) {
            EXPECT_EQ(q.Scroll().GetRange(), 23);
            q.Scroll().SetPos(1);
            q.Notify(GFX_EV_SCROLL_LINEA_ABAJO, &q.Scroll());
            EXPECT_EQ(q.VentanaFila(21).Datos().m_Partido.m_pPartido, q.Filas()[22].m_Partido.m_pPartido);
        }
    }
}

// With the sample world's pictures the scroll bar is as wide as its arrows, so that the arrows and the
// thumb fill it: the arrows stood two pixels inside a wider bar, its dark ground beside them. It keeps
// its right edge and clears the rows' right end.
TEST_F(VisionadoPartidos, LaBarraEsTanAnchaComoSusFlechas)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CCompVP& liga = Comp(1000, kEspanaVP, 1, "Primera");
    for (int i = 0; i < 30; ++i)
        liga.Anadir(8, static_cast<uint16_t>(100 + 2 * i), static_cast<uint16_t>(101 + 2 * i), "Jornada 2");
    CPantallaVisionadoPartidos& p = Abrir();
    CScrollBarKlb& barra = p.Scroll();
    ASSERT_TRUE(barra.IsCreated());
    EXPECT_EQ(barra.GetRect().right, 468);
    EXPECT_EQ(barra.GetRect().top, 121);
    EXPECT_EQ(barra.GetRect().bottom, 521);
    EXPECT_GE(barra.GetRect().left, p.VentanaFila(0).GetRect().right) << "over the rows' right end";
    for (CGFXButtonControl* flecha : {barra.GetArrowUp(), barra.GetArrowDown()}) {
        for (int estado : {0, 5}) {
            const CGFXSurface* imagen = flecha->GetImage(estado);
            ASSERT_TRUE(imagen && !imagen->IsEmpty()) << estado;
            EXPECT_EQ(imagen->Width(), flecha->Width()) << "arrow picture of state " << estado;
            EXPECT_EQ(imagen->Height(), flecha->Height()) << "arrow picture of state " << estado;
        }
        EXPECT_EQ(flecha->GetRect().left, 0);
    }
    EXPECT_EQ(barra.GetThumbRect().Width(), barra.Width());
    EXPECT_EQ(barra.GetThumbRect().top, barra.GetArrowUp()->Height()) << "the thumb right under the up arrow";
}

// A country with more competitions than its drop-down's list holds above the screen's foot (Spain's
// leagues, cups and summer trophies): the list is laid in columns read from the left, the last in the
// list's place, every choice on the screen and none over another's row.
TEST_F(VisionadoPartidos, UnaListaLargaCabeEnLaPantalla)
{
    for (int i = 0; i < 40; ++i)
        Comp(1000 + i, kEspanaVP, 1, ("Liga " + std::to_string(i)).c_str());
    CPantallaVisionadoPartidos& p = Abrir();
    CBotonKlb* espana = nullptr;
    for (int i = 0; i < p.GetNumDesplegables(); ++i)
        if (p.Desplegable(i)->GetNumOpciones() == 40)
            espana = p.Desplegable(i);
    ASSERT_NE(espana, nullptr);
    const CRectangulo pantalla(0, 0, p.Width(), p.Height());
    const CRectangulo primera = espana->RectOpcion(0);
    EXPECT_EQ(espana->RectOpcion(39).left, espana->GetArea().left) << "the last column in the list's place";
    EXPECT_LT(primera.left, espana->GetArea().left) << "the first column to its left";
    EXPECT_EQ(primera.top, espana->GetArea().top);
    std::set<std::pair<int, int>> sitios;
    for (int i = 0; i < espana->GetNumOpciones(); ++i) {
        const CRectangulo rc = espana->RectOpcion(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(rc.Interseccion(pantalla), rc) << "on the screen";
        EXPECT_EQ(rc.Width(), primera.Width());
        EXPECT_TRUE(sitios.insert({rc.left, rc.top}).second) << "a place of its own";
        EXPECT_TRUE(espana->ZonaAbierta().Contiene(CPunto(rc.left, rc.top)));
    }
    // A short list keeps its one column.
    for (int i = 0; i < p.GetNumDesplegables(); ++i)
        if (p.Desplegable(i) != espana && p.Desplegable(i)->GetNumOpciones() > 1)
            EXPECT_EQ(p.Desplegable(i)->RectOpcion(1).left, p.Desplegable(i)->RectOpcion(0).left);
}

TEST_F(VisionadoPartidos, UnClicMarcaSoloUnPartidoPendienteEntreClubesDeLaMaquina)
{
    CCompVP& liga = Comp(1000, kEspanaVP, 1, "Primera");
    liga.Anadir(8, 10, 20, "Jornada 2");
    liga.Anadir(8, 30, 40, "Jornada 2");          // 40 is human-managed
    liga.Anadir(3, 20, 30, "Jornada 1", true);    // played
    HacerHumano(40);
    CPantallaVisionadoPartidos& p = Abrir(10);
    p.EleccionesCompeticion()[0].second = 0;
    p.ConstruirFilas();
    // Rows: header, round 1, 20-30, round 2, 10-20, 30-40.
    ASSERT_EQ(Filas(p), (std::vector<std::string>{"C LIGA ESPAÑOLA - Primera", "R Jornada 1", "20-30", "R Jornada 2",
                                                  "10-20", "30-40"}));
    struct Caso {
        int fila;
        int ver;  // watch flag after the click
    };
    for (const Caso& c : {Caso{4, 1}, Caso{5, 0}, Caso{2, 0}, Caso{0, -1}}) {
        p.OnFila(&p.VentanaFila(c.fila));
        if (c.ver >= 0) {
            EXPECT_EQ(p.VentanaFila(c.fila).Datos().m_Partido.m_pPartido->m_bVer, c.ver) << c.fila;
        }
    }
    // A second click, posted as the user's, clears it.
    ASSERT_TRUE(GFXPostClickControl(&p.VentanaFila(4)));
    GFXProcesarMensajes();
    EXPECT_EQ(p.VentanaFila(4).Datos().m_Partido.m_pPartido->m_bVer, 0);
    // The human club's unplayed fixture is drawn dimmed; the played one and the others are not.
    EXPECT_TRUE(p.VentanaFila(5).Atenuada());
    EXPECT_FALSE(p.VentanaFila(2).Atenuada());
    EXPECT_FALSE(p.VentanaFila(4).Atenuada());
}

// With the sample world's pictures in the game folder, a fixture row shows its line, the lit line
// under the pointer and, once a click has marked it, the camera: the pictures' masks must be read as
// coverage, not as palette indices (the sample masks are one-colour palettes whose index is 0).
TEST_F(VisionadoPartidos, LasFilasMuestranSusLineasElPunteroYLaCamara)
{
    ASSERT_TRUE(EscribirGraficosSorteoMundo());
    CCompVP& liga = Comp(1000, kEspanaVP, 1, "Primera");
    liga.Anadir(8, 10, 20, "Jornada 2");
    CPantallaVisionadoPartidos& p = Abrir(10);
    ASSERT_EQ(Filas(p), (std::vector<std::string>{"C LIGA ESPAÑOLA - Primera", "R Jornada 2", "10-20"}));
    constexpr uint32_t kFondo = 0x102030;
    // The row painted alone over a plain picture; the colour at a point of it.
    auto pixel = [&](CFilaVisionado& fila, int x, int y) {
        CGFXSurface lienzo;
        EXPECT_TRUE(lienzo.Create(fila.Width(), fila.Height(), 32));
        lienzo.FillRect(lienzo.Rect(), CColor(0x10, 0x20, 0x30));
        CGFXDrawContext dc(lienzo, CPunto(), lienzo.Rect());
        fila.PaintWindow(dc);
        return lienzo.GetPixel(x, y) & 0xFFFFFFu;
    };
    CFilaVisionado& partido = p.VentanaFila(2);
    // Between the two names, where an unplayed fixture writes nothing: the line picture.
    EXPECT_EQ(pixel(partido, 220, 3), 0xE4EAF4u);
    EXPECT_NE(pixel(p.VentanaFila(0), 300, 8), kFondo);  // the competition's bar
    EXPECT_NE(pixel(p.VentanaFila(1), 300, 8), kFondo);  // the round's bar
    // The pointer over the row: its lit line.
    GFXPostMouseMove(&partido, CPunto(220, 8));
    GFXProcesarMensajes();
    EXPECT_EQ(pixel(partido, 220, 3), 0xF5E6AAu);
    // No camera before the click, the camera's body after it.
    EXPECT_NE(pixel(partido, 396, 7), 0x282828u);
    ASSERT_TRUE(GFXPostClickControl(&partido));
    GFXProcesarMensajes();
    ASSERT_EQ(partido.Datos().m_Partido.m_pPartido->m_bVer, 1);
    EXPECT_EQ(pixel(partido, 396, 7), 0x282828u);
}

// A date with its year in full and club names wider than their columns in the rows' face: the list
// steps down to a face that every date and name fits, and a name too long for any face gives way to
// the club's short name; nothing runs out of its column.
TEST_F(VisionadoPartidos, LasFechasYLosNombresLargosCabenEnSusColumnas)
{
    if (GFXGetFontInfo("helncb12")->GetFace().empty())
        GTEST_SKIP() << "no font faces: texts draw no ink";
    CEquipo& largo = *CContextoJuego::m_pListaEquipos->GetEquipo(10);
    CEquipo& medio = *CContextoJuego::m_pListaEquipos->GetEquipo(20);
    largo.SetNombre("Real Melilejo Club de Fútbol");
    medio.SetNombre("Deportivo Barollejo");
    ASSERT_GT(GFXGetFontInfo("helncr10")->TextWidth("REAL MELILEJO CLUB DE FÚTBOL"), 110);
    ASSERT_GT(GFXGetFontInfo("helncb12")->TextWidth("DEPORTIVO BAROLLEJO"), 110);
    ASSERT_GT(GFXGetFontInfo("helncb12")->TextWidth("24/9/2000"), 60);
    CCompVP& liga = Comp(1000, kEspanaVP, 1, "Primera");
    liga.Anadir(24, 10, 20, "Jornada 4");
    liga.Anadir(24, 30, 40, "Jornada 4");
    HacerHumano(40);
    CPantallaVisionadoPartidos& p = Abrir(30);
    ASSERT_EQ(Filas(p), (std::vector<std::string>{"C LIGA ESPAÑOLA - Primera", "R Jornada 4", "10-20", "30-40"}));
    EXPECT_STRNE(p.CaraFechas(), "helncb12");
    EXPECT_STRNE(p.CaraNombres(), "helncb12");
    CGFXSurface lienzo;
    ASSERT_TRUE(lienzo.Create(p.VentanaFila(2).Width(), p.VentanaFila(2).Height(), 32));
    std::vector<std::string> textos;
    for (int fila : {2, 3}) {
        SCOPED_TRACE(fila);
        lienzo.FillRect(lienzo.Rect(), CColor(0xE4, 0xEA, 0xF4));
        CGFXDrawContext dc(lienzo, CPunto(), lienzo.Rect());
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        p.VentanaFila(fila).PaintWindow(dc);
        GFXComprobarTextos(false);
        // Club 40 is human-managed: its fixture's clubs are dimmed, and still read.
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            ADD_FAILURE() << (f.tipo == GFXFaltaTexto::kCortado ? "cut: " : "contrast: ") << f.texto;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            textos.push_back(t.texto);
    }
    EXPECT_NE(std::find(textos.begin(), textos.end(), "NORTE"), textos.end());
    EXPECT_NE(std::find(textos.begin(), textos.end(), "DEPORTIVO BAROLLEJO"), textos.end());
    EXPECT_NE(std::find(textos.begin(), textos.end(), "24/9/2000"), textos.end());
}

}  // namespace

namespace {

// The sample world's background leaves the side bar (x 670 on) and the dates' caption over the list
// (its letters, from the top of its rectangle at y 104 down to y 118 on the screen) on the plain field: each of those
// pixels has the colour of its row at the far left, where no frame stands. The frames themselves are
// there: the list's at the first row's height, the drop-downs' column beside it.
TEST(FondoVisionadoPartidos, LosMarcosDejanLibresLaBarraYElRotuloDeLasFechas)
{
    constexpr int kArriba = 52;  // the background starts below the top bar
    const CImagenMundo fondo = FondoVisionarPartidos();
    ASSERT_EQ(fondo.Ancho(), 800);
    const struct {
        const char* que;
        int x0, x1, y0, y1;  // screen coordinates
    } zonas[] = {
        {"side bar", 670, 800, kArriba, kArriba + 200},
        {"dates' caption", 56, 433, 104, 119},
    };
    for (const auto& z : zonas)
        for (int y = z.y0; y < z.y1; ++y) {
            const uint8_t campo = fondo.Pixel(2, y - kArriba);
            int distintos = 0;
            for (int x = z.x0; x < z.x1 - 1; ++x)
                distintos += fondo.Pixel(x, y - kArriba) != campo;
            EXPECT_EQ(distintos, 0) << z.que << ", row " << y;
        }
    EXPECT_NE(fondo.Pixel(200, 121 - kArriba), fondo.Pixel(2, 121 - kArriba)) << "the list's frame";
    EXPECT_NE(fondo.Pixel(560, 100 - kArriba), fondo.Pixel(2, 100 - kArriba)) << "the drop-downs' column";
}

}  // namespace
