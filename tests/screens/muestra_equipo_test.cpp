// The show-team dialog: its pictures, the header it paints, the squad list with its seven rows, tabs
// and scroll bar, and the player pick that only a caller allowing it gets, apart from the flow codes.
#include <cstring>
#include <string>
#include <vector>

#include "core/entrenador.h"
#include "core/estadio.h"
#include "app/enlacewidgets.h"
#include "app/ventanaprincipal.h"
#include "app/widgetsseleccion.h"
#include "entorno_club.h"
#include "textos_bajo_titulo.h"
#include "app/listamulticolumna.h"
#include "core/opciones.h"
#include "comun/idioma_restaurado.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "texts/tablas.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "screens/club/management/klbwindlgmuestraequipo.h"
#include "simulator/sound/gestorsonido.h"
#include "texts/tx_KLBWinDlgMuestraEquipo.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"

namespace {

constexpr const char* kFondoMuestra = "graficos\\MenuManager2\\ventana_mostrar_equipo.jpg";
constexpr const char* kMarcosMuestra[] = {
    "graficos\\tiradores\\linea_up_a_on.bmp",      "graficos\\tiradores\\linea_up_a_off.bmp",
    "graficos\\tiradores\\linea_up_a_alpha.bmp",   "graficos\\tiradores\\linea_center_a_on.bmp",
    "graficos\\tiradores\\linea_center_a_off.bmp", "graficos\\tiradores\\linea_down_a_on.bmp",
    "graficos\\tiradores\\linea_down_a_off.bmp",   "graficos\\tiradores\\linea_down_a_alpha.bmp",
};

// Where the dialog ends up on its parent.
const CRectangulo kSitioMuestra(181, 142, 620, 460);

class MuestraEquipo : public PruebaClub {
protected:
    void TearDown() override
    {
        Equipo(kRival).m_pEntrenador = nullptr;
        Equipo(kRival).m_pEstadio = nullptr;
        PruebaClub::TearDown();
    }

    // The background and the eight row pictures, but the one of index
    // `salvo` (0 background, 1..8 the rows' in load order).
    void Graficos(int salvo = -1)
    {
        if (salvo != 0)
            EscribirBmp(kFondoMuestra, 439, 318, 30, 60, 90);
        for (int i = 0; i < 8; ++i)
            if (salvo != i + 1)
                EscribirBmp(kMarcosMuestra[i], 378, 17, 220, 220, 220);
    }

    // The screen point of a point of the dialog (the parent lies at 0,0).
    static CPunto EnDialogo(int x, int y) { return CPunto(kSitioMuestra.left + x, kSitioMuestra.top + y); }
    // The middle of row i, in the parent's points.
    static CPunto CentroFila(int i) { return EnDialogo(22 + 189, 158 + 18 * i + 8); }

    // The players the seven rows show, by name ("" for an empty row).
    static std::vector<std::string> Filas(KLBWinDlgMuestraEquipo& d)
    {
        std::vector<std::string> v;
        for (int i = 0; i < KLBWinDlgMuestraEquipo::kFilasVisibles; ++i) {
            const CJugador* j = d.Fila(i).GetJugador();
            v.push_back(j ? j->GetNombre() : "");
        }
        return v;
    }
    // The names of players first..last of the rival's squad as Plantilla names them.
    static std::vector<std::string> Nombres(int primero, int ultimo)
    {
        std::vector<std::string> v;
        for (int i = primero; i <= ultimo; ++i)
            v.push_back(i > 0 ? "J20_" + std::to_string(i) : "");
        return v;
    }
};

TEST_F(MuestraEquipo, EveryPictureIsNeededAndNoTeamGivesTheBareDialog)
{
    Plantilla(kRival, 3);
    for (int salvo = 0; salvo <= 8; ++salvo) {
        SCOPED_TRACE(salvo);
        std::filesystem::remove_all(m_Carpeta / "graficos");
        Graficos(salvo);
        KLBWinDlgMuestraEquipo d;
        EXPECT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), 1), 0);
        EXPECT_FALSE(d.Fila(0).IsCreated());
    }
    std::filesystem::remove_all(m_Carpeta / "graficos");
    // Without a team no picture is asked for: the bare dialog, nothing in it.
    KLBWinDlgMuestraEquipo sin;
    ASSERT_EQ(sin.Crear(&m_Pantalla, nullptr, 1), 1);
    EXPECT_TRUE(sin.IsCreated());
    EXPECT_EQ(sin.GetEquipo(), nullptr);
    EXPECT_EQ(sin.NumListas(), 0);
    EXPECT_FALSE(sin.BotonVolver().IsCreated());
    EXPECT_TRUE(Textos(Dibujar(), &sin).empty());
}

TEST_F(MuestraEquipo, SevenRowsTabsAndLegendOverAShortSquadWithoutScrollBar)
{
    Graficos();
    Plantilla(kRival, 5);
    KLBWinDlgMuestraEquipo d;
    ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), 1), 1);
    EXPECT_EQ(d.GetRect(), kSitioMuestra);
    EXPECT_EQ(d.GetNumFilasVisibles(), 7);
    ASSERT_EQ(d.NumListas(), 1);
    ASSERT_EQ(d.NumPestanas(), 1);
    EXPECT_EQ(d.GetPestanas(0)->NumListas(), 1);
    EXPECT_EQ(d.GetLista(0)->GetNumVentanasFila(), 7);
    EXPECT_EQ(d.NumFilas(0), 5);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.Fila(i).GetRect(), CRectangulo(22, 158 + 18 * i, 400, 175 + 18 * i));
        EXPECT_EQ(d.Fila(i).GetId(), 200u + static_cast<uint32_t>(i));
        EXPECT_EQ(d.Fila(i).IsEnabled(), i < 5) << "a row without a player is disabled";
    }
    std::vector<std::string> esperado = Nombres(1, 5);
    esperado.insert(esperado.end(), {"", ""});
    EXPECT_EQ(Filas(d), esperado);
    EXPECT_FALSE(d.Scroll().IsCreated()) << "five players fit";
    EXPECT_TRUE(d.Leyenda().IsCreated());
    EXPECT_EQ(d.Leyenda().GetRect().TopLeft(), CPunto(22, 298));
    EXPECT_EQ(d.BotonVolver().GetRect(), CRectangulo(300, 282, 395, 316));
}

TEST_F(MuestraEquipo, TheScrollBarPagesThroughALargeSquadSevenAtATime)
{
    Graficos();
    struct Caso {
        int jugadores;
        bool barra;
    } casos[] = {{7, false}, {8, true}, {12, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.jugadores);
        Equipo(kRival).m_aPlantilla.RemoveAll();
        Plantilla(kRival, c.jugadores);
        KLBWinDlgMuestraEquipo d;
        ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), 1), 1);
        ASSERT_EQ(d.Scroll().IsCreated(), c.barra);
        EXPECT_EQ(Filas(d), Nombres(1, 7));
        if (!c.barra)
            continue;
        EXPECT_EQ(d.Scroll().GetRect(), CRectangulo(402, 155, 416, 281));
        EXPECT_EQ(d.Scroll().GetRange(), c.jugadores);
        EXPECT_EQ(d.Scroll().GetPage(), 7);
        // The lower arrow, pressed as the user does, once more than there are
        // players below the page: the last press moves nothing.
        const int abajo = c.jugadores - 7;
        for (int k = 0; k <= abajo; ++k) {
            GFXPostClick(d.Scroll().GetArrowDown());
            GFXProcesarMensajes();
        }
        EXPECT_EQ(d.Scroll().GetPos(), abajo);
        EXPECT_EQ(Filas(d), Nombres(abajo + 1, c.jugadores));
        GFXPostClick(d.Scroll().GetArrowUp());
        GFXProcesarMensajes();
        EXPECT_EQ(Filas(d), Nombres(abajo, c.jugadores - 1));
    }
}

// The squad's heading strip is the rows' own: on every tab each heading lies over the rows, left of
// the scroll bar, with its figure drawn below it (the role's is a picture), and the set pieces come
// in the order of their headings.
TEST_F(MuestraEquipo, EveryHeadingLiesOverTheRowsWithItsFigureBelow)
{
    Graficos();
    EscribirBmp("Graficos\\botones\\Otros\\pest_1.bmp", 138, 13);
    Plantilla(kRival, 9);
    CJugador& j = *Equipo(kRival).GetJugador(0);
    j.m_nPenaltis = 81;
    j.m_nFaltaIzq = 62;
    j.m_nFaltaDer = 63;
    j.m_nCornerIzq = 74;
    j.m_nCornerDer = 75;
    ASSERT_NE(CContextoJuego::m_pOpciones, nullptr);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_VISTA, 1);
    KLBWinDlgMuestraEquipo d;
    ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), 1), 1);
    ASSERT_TRUE(d.Scroll().IsCreated());
    ASSERT_EQ(d.Fila(0).GetJugador(), &j);
    CPestanas& p = *d.GetPestanas(0);
    CListaMultiColumna& lista = *d.GetLista(0);
    for (int tab : {0, 1, 2}) {
        SCOPED_TRACE(tab);
        GFXPostClick(&p, CPunto(46 * tab + 20, 6));
        GFXProcesarMensajes();
        ASSERT_EQ(lista.GetTipo(), tab);
        GFXRepintarGrabandoDibujo();
        const auto& llamadas = GFXLlamadasDibujo();
        const CRectangulo fila = d.Fila(0).GetRect().Desplazado(kSitioMuestra.left, kSitioMuestra.top);
        EXPECT_GE(ComprobarTitulosSobreLaFila(llamadas, &lista, fila, &d.Fila(0)), 10);
        if (tab != 2)
            continue;
        const struct {
            const char* titulo;
            const char* valor;
        } piezas[] = {{tx_MIXED::TX_GOLESPENALTY, "81"}, {tx_MIXED::TX_FIZQ, "62"}, {tx_MIXED::TX_FDER, "63"},
                      {tx_MIXED::TX_CIZQ, "74"},        {tx_MIXED::TX_CDER, "75"}};
        for (const auto& c : piezas) {
            const CRectangulo caja = CajaDeTexto(llamadas, nullptr, c.titulo, kSitioMuestra.top);
            ASSERT_GT(caja.Width(), 0) << c.titulo;
            EXPECT_EQ(TextosBajo(llamadas, &d.Fila(0), caja), std::vector<std::string>{c.valor}) << c.titulo;
        }
    }
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_VISTA, 0);
}

// A club looked at shows its players' ages: on every tab the AGE heading has each row's age below
// it, counted from his birth date to the game's date (a birthday still to come this year not yet
// counted), and the heading is whole in every language.
TEST_F(MuestraEquipo, EveryTabShowsThePlayersAgesUnderTheirHeading)
{
    Graficos();
    EscribirBmp("Graficos\\botones\\Otros\\pest_1.bmp", 138, 13);
    ASSERT_NE(CContextoJuego::m_pFechaActual, nullptr);
    *CContextoJuego::m_pFechaActual = CNXDate(1, 9, 2000);
    // The ages counted to the game's date (with the ageing option on they are counted to 2000).
    ASSERT_NE(CContextoJuego::m_pOpciones, nullptr);
    const int envejecer = CContextoJuego::m_pOpciones->GetOpcion(OPCION_ENVEJECER);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ENVEJECER, 0);
    const struct {
        CNXDate nacimiento;
        const char* edad;
    } jugadores[] = {{CNXDate(15, 3, 1980), "20"}, {CNXDate(2, 9, 1972), "27"}, {CNXDate(1, 9, 1983), "17"}};
    int hueco = 1;
    for (const auto& c : jugadores)
        NuevoJugador(kRival, hueco++, "Edad").m_FechaNacimiento = c.nacimiento;
    KLBWinDlgMuestraEquipo d;
    ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), 1), 1);
    CPestanas& p = *d.GetPestanas(0);
    for (int tab : {0, 1, 2}) {
        SCOPED_TRACE(tab);
        GFXPostClick(&p, CPunto(46 * tab + 20, 6));
        GFXProcesarMensajes();
        ASSERT_EQ(d.GetLista(0)->GetTipo(), tab);
        GFXRepintarGrabandoDibujo();
        const auto& llamadas = GFXLlamadasDibujo();
        const CRectangulo caja = CajaDeTexto(llamadas, nullptr, tx_MIXED::TX_EDAD, kSitioMuestra.top);
        ASSERT_GT(caja.Width(), 0) << "no age heading";
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(TextosBajo(llamadas, &d.Fila(i), caja), std::vector<std::string>{jugadores[i].edad}) << i;
    }
    const CIdiomaRestaurado restaurado(true);
    for (int32_t idioma = 1; idioma <= 7; ++idioma) {
        SCOPED_TRACE(idioma);
        textos::principal::AplicarIdiomaJuego(idioma);
        KLBWinDlgMuestraEquipo v;
        ASSERT_EQ(v.Crear(&m_Pantalla, &Equipo(kRival), 1), 1);
        GFXBorrarFaltasTexto();
        GFXRepintarComprobandoTextos();
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_NE(f.texto, tx_MIXED::TX_EDAD) << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "contrast");
        GFXBorrarFaltasTexto();
        // Whole in a bold face: the German ALTER was squeezed into the regular condensed one.
        bool hay = false;
        for (int k = 0; k < CListaMultiColumna::kNumCabeceras; ++k) {
            CBotonCabecera& c = v.GetLista(0)->Cabecera(k);
            if (!c.IsCreated() || std::strcmp(c.GetText(), tx_MIXED::TX_EDAD) != 0)
                continue;
            hay = true;
            EXPECT_NE(c.GetFont(), GFXGetFontInfo("helncr9")) << "the age heading squeezed";
        }
        EXPECT_TRUE(hay) << "no age heading";
    }
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ENVEJECER, envejecer);
}

TEST_F(MuestraEquipo, TheTabsSwitchTheRowsBetweenTheThreeColumnViews)
{
    Graficos();
    // The strip's picture gives it its width: three tabs of 46 pixels.
    EscribirBmp("Graficos\\botones\\Otros\\pest_1.bmp", 138, 13);
    Plantilla(kRival, 3);
    KLBWinDlgMuestraEquipo d;
    ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), 1), 1);
    CPestanas& p = *d.GetPestanas(0);
    EXPECT_EQ(p.GetRect().TopLeft(), CPunto(166, 130));
    EXPECT_EQ(d.Fila(0).ModoActual(), 0);
    for (int tab : {2, 1, 0}) {
        SCOPED_TRACE(tab);
        GFXPostClick(&p, CPunto(46 * tab + 20, 6));
        GFXProcesarMensajes();
        EXPECT_EQ(d.GetLista(0)->GetTipo(), tab);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(d.Fila(i).ModoActual(), tab);
    }
}

TEST_F(MuestraEquipo, TheHeaderShowsTheTeamAndThePositionOnlyToAPickingCaller)
{
    Graficos();
    CJugador& a = NuevoJugador(kRival, 1, "Alto", 60);  // basic skills 4 x 60
    CJugador& b = NuevoJugador(kRival, 2, "Bajo", 60);
    b.m_nVelocidad = 71;
    b.m_nResistencia = 71;
    b.m_nAgresividad = 71;
    b.m_nCalidad = 71;  // 284
    (void)a;            // (240 + 284) / 8 = 65
    CEstadio estadio{};
    std::snprintf(estadio.m_szNombre, sizeof estadio.m_szNombre, "%s", "Campo Sur");
    estadio.m_nAforo = 23456;
    Equipo(kRival).m_pEstadio = &estadio;
    CEntrenador entrenador;
    entrenador.SetNombre("Mister Sur");
    Equipo(kRival).m_pEntrenador = &entrenador;
    const char* liga = m_pLiga->GetTextoNombre();
    // Item 12 of the club's entry holds its foundation year; a value that is no year shows a dash.
    struct Caso {
        int clickable;
        bool puesto;
        uint32_t item12;
        const char* fundacion;
    } casos[] = {{1, true, 1899, "1899"}, {0, false, 1899, "1899"}, {1, true, 0, "-"}, {1, true, 70000, "-"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clickable);
        SCOPED_TRACE(c.item12);
        Equipo(kRival).m_nDatoArchivo = c.item12;
        KLBWinDlgMuestraEquipo d;
        ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), c.clickable), 1);
        // The texts the dialog itself paints, with where they go.
        GFXRepintarGrabandoDibujo();
        std::vector<std::pair<std::string, CRectangulo>> t;
        for (const GFXLlamadaDibujo& l : GFXLlamadasDibujo())
            if (l.operacion == "Text" && l.ventana == &d)
                t.emplace_back(l.texto, l.rc.Desplazado(-kSitioMuestra.left, -kSitioMuestra.top));
        std::vector<std::pair<std::string, CRectangulo>> esperado = {
            {"Sur", CRectangulo(93, 12, 342, 25)},
            {tx_KLBWinDlgMuestraEquipo::TX_MUESTRAEQUIPO_FUNDACION, CRectangulo(35, 33, 116, 44)},
            {tx_MIXED::TX_ESTADIO, CRectangulo(35, 64, 124, 74)},
            {"AFORO", CRectangulo(35, 93, 124, 104)},
            {tx_MIXED::TX_ENTRENADOR, CRectangulo(321, 33, 405, 44)},
            {tx_comp::TX_LIGA, CRectangulo(311, 63, 405, 74)},
            {"PUESTO", CRectangulo(311, 93, 405, 104)},
            {c.fundacion, CRectangulo(44, 47, 80, 60)},
            {"Campo Sur", CRectangulo(44, 77, 175, 90)},
            {"23456", CRectangulo(44, 107, 87, 120)},
            {"Mister Sur", CRectangulo(263, 47, 396, 60)},
            {liga ? liga : "", CRectangulo(263, 77, 396, 90)},
        };
        // A club outside a league stands first.
        if (c.puesto)
            esperado.push_back({"1", CRectangulo(263, 107, 396, 120)});
        esperado.push_back({"65%", CRectangulo(370, 10, 410, 24)});
        EXPECT_EQ(t, esperado);
    }
    entrenador.Limpiar();
}

// A club entered only in a continental cup (its country has no leagues) shows a dash for its league
// and no place, to a picking caller too; a club whose competition is unknown the same.
TEST_F(MuestraEquipo, AClubInAContinentalCupAloneHasNoLeagueNorPlace)
{
    Graficos();
    NuevoJugador(kRival, 1, "Alto", 60);
    struct CopaPrueba : CCompeticionStub {
        using CCompeticionStub::CCompeticionStub;
        bool EsCopaInternacional() override { return true; }
    } copa(2000);
    AnadirCargada(copa);
    for (const uint32_t competicion : {2000u, 3000u}) {
        SCOPED_TRACE(competicion);
        Equipo(kRival).m_nCompeticion = competicion;
        KLBWinDlgMuestraEquipo d;
        ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), 1), 1);
        GFXRepintarGrabandoDibujo();
        std::vector<std::string> liga, puesto;
        for (const GFXLlamadaDibujo& l : GFXLlamadasDibujo())
            if (l.operacion == "Text" && l.ventana == &d) {
                const CRectangulo rc = l.rc.Desplazado(-kSitioMuestra.left, -kSitioMuestra.top);
                if (rc.top == 77 && rc.left >= 263)
                    liga.push_back(l.texto);
                if (rc.top == 107 && rc.left >= 263)
                    puesto.push_back(l.texto);
            }
        EXPECT_EQ(liga, std::vector<std::string>{"-"});
        EXPECT_TRUE(puesto.empty()) << puesto.front();
    }
    // The cup leaves the list before it goes.
    CListaCompeticiones& lista = *CContextoJuego::m_pListaCompeticiones;
    lista.m_aCompeticiones.SetSize(lista.m_aCompeticiones.GetNum() - 1);
    lista.m_aCargadas.SetSize(lista.m_aCargadas.GetNum() - 1);
}

// The longest stadium names the sample world gives (its patterns with its longest town names) and
// its longest coach's name are drawn whole in their boxes (the engine's check of drawn texts finds
// no letter of them outside the box).
TEST_F(MuestraEquipo, LongStadiumAndCoachNamesFitTheirBoxes)
{
    Graficos();
    NuevoJugador(kRival, 1, "Alto", 60);
    CEstadio estadio{};
    estadio.m_nAforo = 1000;
    Equipo(kRival).m_pEstadio = &estadio;
    CEntrenador entrenador;
    entrenador.SetNombre("Fernando Queiranha Teixinho");
    Equipo(kRival).m_pEntrenador = &entrenador;
    for (const char* nombre : {"Estadio Municipal de Villardares", "Estadio Municipal de Benaertilla",
                               "Stadio Comunale di Torrigallo", "Nuevo Estadio Fuenervarra"}) {
        SCOPED_TRACE(nombre);
        std::snprintf(estadio.m_szNombre, sizeof estadio.m_szNombre, "%s", nombre);
        KLBWinDlgMuestraEquipo d;
        ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), 1), 1);
        GFXBorrarLlamadasDibujo();
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        GFXGrabarDibujo(true);
        GFXRepintarTodo();
        GFXGrabarDibujo(false);
        GFXComprobarTextos(false);
        int vistos = 0;
        for (const GFXLlamadaDibujo& l : GFXLlamadasDibujo())
            if (l.operacion == "Text" && l.ventana == &d && (l.texto == nombre || l.texto == entrenador.GetNombre()))
                ++vistos;
        EXPECT_EQ(vistos, 2);
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_FALSE(f.tipo == GFXFaltaTexto::kCortado && (f.texto == nombre || f.texto == entrenador.GetNombre()))
                << f.texto << ": " << f.pixelesFuera << " pixels outside its box";
        GFXBorrarFaltasTexto();
    }
    entrenador.Limpiar();
}

TEST_F(MuestraEquipo, APickingCallerGetsTheClickedPlayersIdAndVolverGivesZero)
{
    Graficos();
    Plantilla(kRival, 10);
    // Ids that the flow codes also use: the pick must still come back as the id.
    Equipo(kRival).GetJugador(2)->m_nId = 915;
    Equipo(kRival).GetJugador(3)->m_nId = 5002;
    Equipo(kRival).GetJugador(4)->m_nId = 20030;
    struct Caso {
        int fila;
        uint32_t id;
    } casos[] = {{2, 915}, {3, 5002}, {4, 20030}, {0, Equipo(kRival).GetJugador(0)->m_nId}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        CGFXGuion guion;
        guion.Click(&m_Pantalla, CentroFila(c.fila));
        guion.Encolar();
        int id = -1;
        EXPECT_NO_THROW(id = EjecutarMuestraEquipo(&m_Pantalla, &Equipo(kRival), 1));
        EXPECT_EQ(id, static_cast<int>(c.id));
    }
    // After scrolling, a row gives the player it shows then.
    {
        KLBWinDlgMuestraEquipo d;
        ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), 1), 1);
        CGFXGuion guion;
        guion.Click(d.Scroll().GetArrowDown()).Click(d.Scroll().GetArrowDown()).Click(&d.Fila(6));
        EXPECT_EQ(guion.EjecutarModal(d), KLBWinDlgMuestraEquipo::kResultadoJugador);
        EXPECT_EQ(d.GetJugadorElegido(), Equipo(kRival).GetJugador(8)->m_nId);
    }
    // VOLVER.
    CGFXGuion volver;
    volver.Click(&m_Pantalla, EnDialogo(340, 300));
    volver.Encolar();
    EXPECT_EQ(EjecutarMuestraEquipo(&m_Pantalla, &Equipo(kRival), 1), 0);
}

TEST_F(MuestraEquipo, WithoutPickingTheRowsTakeNoClicks)
{
    Graficos();
    Plantilla(kRival, 4);
    KLBWinDlgMuestraEquipo d;
    ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), 0), 1);
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(d.Fila(i).TieneZonaActiva()) << i;
    // Clicks on every row with a player, then VOLVER: the run ends with 0.
    CGFXGuion guion;
    for (int i = 0; i < 4; ++i)
        guion.Click(&d.Fila(i));
    guion.Accion([&] { EXPECT_EQ(d.GetJugadorElegido(), 0u); }).Click(&d.BotonVolver());
    EXPECT_EQ(guion.EjecutarModal(d), 0);
    EXPECT_EQ(d.GetJugadorElegido(), 0u);

    // A picking dialog's rows have their whole area.
    KLBWinDlgMuestraEquipo e;
    ASSERT_EQ(e.Crear(&m_Pantalla, &Equipo(kRival), 1), 1);
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(e.Fila(i).TieneZonaActiva()) << i;
    // A click on a row without a player does nothing either.
    CGFXGuion vacia;
    vacia.Click(&e.Fila(5)).Terminar(7);
    EXPECT_EQ(vacia.EjecutarModal(e), 7);
    EXPECT_EQ(e.GetJugadorElegido(), 0u);
}

TEST_F(MuestraEquipo, FlowCodesRaisedInsideArePassedOnAndOthersLeaveTheGame)
{
    Graficos();
    Plantilla(kRival, 3);
    struct Caso {
        int lanzado, esperado;
    } casos[] = {{915, 915}, {5001, 5001}, {5002, 5002}, {5003, 5003}, {20027, 20030}, {123, 20030}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lanzado);
        CGFXGuion guion;
        guion.Accion([&] { throw CGFXException(c.lanzado, ""); });
        guion.Encolar();
        int codigo = 0;
        try {
            EjecutarMuestraEquipo(&m_Pantalla, &Equipo(kRival), 1);
        } catch (const CGFXException& e) {
            codigo = e.GetCode();
        }
        EXPECT_EQ(codigo, c.esperado);
    }
}

TEST_F(MuestraEquipo, TheInstalledLinksRunTheDialogWithAndWithoutPicking)
{
    Graficos();
    Plantilla(kRival, 9);
    EnlaceSeleccion() = CEnlaceSeleccion();
    EnlaceWidgets() = CEnlaceWidgets();
    InstalarMuestraEquipo();
    ASSERT_NE(EnlaceSeleccion().m_pMuestraEquipo, nullptr);
    ASSERT_NE(EnlaceWidgets().m_pMuestraEquipo, nullptr);
    // The team links pick.
    CGFXGuion elegir;
    elegir.Click(&m_Pantalla, CentroFila(1));
    elegir.Encolar();
    EXPECT_EQ(EnlaceWidgets().m_pMuestraEquipo(&m_Pantalla, &Equipo(kRival)),
              static_cast<int>(Equipo(kRival).GetJugador(1)->m_nId));
    // The new game's club choice does not: the click is lost, VOLVER gives 0.
    CKlbGFXPopup dueno;
    ASSERT_NE(dueno.Create(&m_Pantalla, CRectangulo(0, 0, 800, 600), "", 0, 1), 0);
    CGFXGuion mirar;
    mirar.Click(&m_Pantalla, CentroFila(1)).Click(&m_Pantalla, EnDialogo(340, 300));
    mirar.Encolar();
    EXPECT_EQ(EnlaceSeleccion().m_pMuestraEquipo(&dueno, &Equipo(kRival)), 0);
    EnlaceSeleccion() = CEnlaceSeleccion();
    EnlaceWidgets() = CEnlaceWidgets();
}

// Over the program's main window, whose sound manager plays each screen's music.
class MuestraEquipoVentana : public MuestraEquipo {
protected:
    void CrearContexto() override
    {
        m_pVentana = new CGFXKlbMainWnd();
        ASSERT_NE(m_pVentana->Initialize(), 0);
        m_pVentana->CambiarSonido(new CGestorSonido());  // no device: only the music chosen
    }
    void DestruirContexto() override
    {
        delete m_pVentana;
        m_pVentana = nullptr;
    }
    CGFXKlbMainWnd* m_pVentana = nullptr;
};

TEST_F(MuestraEquipoVentana, TheScreenBelowKeepsItsMusic)
{
    Graficos();
    Plantilla(kRival, 3);
    CGestorSonido* sonido = CGFXKlbMainWnd::ObtenerSonidoJuego();
    ASSERT_NE(sonido, nullptr);
    // The new game's club choice (975) and a club screen (927) have music of
    // their own, which differ.
    for (int pantalla : {975, 927}) {
        SCOPED_TRACE(pantalla);
        sonido->MusicaPantalla(pantalla);
        const int fondo = sonido->GetFondo();
        CGFXGuion volver;
        volver.Click(&m_Pantalla, EnDialogo(340, 300));
        volver.Encolar();
        EXPECT_EQ(EjecutarMuestraEquipo(&m_Pantalla, &Equipo(kRival), 1), 0);
        EXPECT_EQ(sonido->GetFondo(), fondo);
    }
}

}  // namespace
