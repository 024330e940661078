// The transfer market (926) driven by clicks on its own controls: the two views and the view kept
// between visits, the scroll bar at 22 rows and not at 21, a chosen view that is already shown, the
// rows of own and other players, the info line, the contract years' cells, the headers over their cells
// and the room between a row's position and its clause.
#include <algorithm>
#include <string>
#include <vector>

#include "app/enlacewidgets.h"
#include "app/graficosglobales.h"
#include "app/listamulticolumna.h"
#include "app/ventanamensaje.h"
#include "comun/idioma_restaurado.h"
#include "comun/pintado_comprobado.h"
#include "core/cesion.h"
#include "core/listatransferibles.h"
#include "entorno_club.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "screens/club/transfers/klbwinfichar.h"
#include "screens/club/transfers/pantallasfichajes.h"
#include "texts/tablas.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinfichar.h"
#include "comun/graficos_pantallas.h"

namespace {

// Each test fills the two global lists with new players, opens a KLBWinFichar over them and then
// works its controls by click or pointer. The rows, the scroll bar, the view's name and the info
// line are read back from the window, and drawn text from the recorded draw calls. The kept view,
// the player request and both lists live outside the window, so SetUp and TearDown reset them
// around each test. The lists must be filled before Init, which is when the rows are taken from
// them.
class MercadoFichajes : public PruebaClubVentana {
protected:
    void SetUp() override
    {
        PruebaClubVentana::SetUp();
        // The view is a static that outlives the window: a test ending on the loan view would
        // otherwise make the next one open there.
        KLBWinFichar::s_nVista = 0;
        PeticionFichaJugador() = CPeticionFichaJugador();
    }
    void TearDown() override
    {
        // The lists were given the addresses of players, so they are emptied before the base
        // fixture's own TearDown runs.
        CContextoJuego::m_pListaTransferibles->Vaciar();
        CContextoJuego::m_pListaCedibles->Vaciar();
        KLBWinFichar::s_nVista = 0;
        PeticionFichaJugador() = CPeticionFichaJugador();
        PruebaClubVentana::TearDown();
    }
    // n players of a club put on a list.
    void Listar(CListaTransferibles& lista, uint32_t equipo, int n)
    {
        // Numbers and names start at 1 on each call, so a second call for the same club repeats
        // them: a third player of club 5 is "M5_3" every time. Clear the squad first if that
        // matters.
        for (int i = 1; i <= n; ++i)
            lista.Anadir(&NuevoJugador(equipo, i, ("M" + std::to_string(equipo) + "_" + std::to_string(i)).c_str()));
    }
    // Opens the drop-down and clicks a view's choice.
    static bool ElegirVista(KLBWinFichar& p, int vista)
    {
        // The choice is clicked by its id, kIdVista plus the view's index, once the list is open.
        // The result says whether the click was made, so callers assert it.
        p.Selector().AbrirLista();
        return PulsarId(&p, KLBWinFichar::kIdVista + static_cast<uint32_t>(vista));
    }
    // Turns the marked option's id back into a view index: kIdVista + 1 gives 1. The result is -1
    // when no option is marked, and the last one wins if several are.
    static int Marcada(KLBWinFichar& p)
    {
        int marcada = -1;
        for (int i = 0; i < p.Selector().GetNumOpciones(); ++i)
            if (p.Selector().GetOpcion(i)->GetExtra())
                marcada = p.Selector().GetOpcion(i)->GetIdOpcion() - static_cast<int>(KLBWinFichar::kIdVista);
        return marcada;
    }
};

TEST_F(MercadoFichajes, TheLoanViewIsKeptForTheNextVisit)
{
    // The lists differ in both length and club, so the row count and the first row's player each
    // tell which view is shown.
    Listar(*CContextoJuego::m_pListaTransferibles, kRival, 3);
    Listar(*CContextoJuego::m_pListaCedibles, kOtro, 2);
    {
        KLBWinFichar p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        EXPECT_STREQ(p.NombreVista().GetText(), tx_klbwinfichar::TX_TRANSFERIBLES2);
        EXPECT_EQ(Marcada(p), 0);
        EXPECT_EQ(p.NumFilas(0), 3);
        ASSERT_TRUE(ElegirVista(p, 1));
        EXPECT_EQ(p.NumFilas(0), 2);
        EXPECT_EQ(p.Fila(0).GetJugador()->m_nEquipo, kOtro);
        // The third row held a player in the transfer view, so this shows that rows beyond a
        // shorter list are emptied and not just left out of the count.
        EXPECT_EQ(p.Fila(2).GetJugador(), nullptr);
    }
    // The first window is already destroyed here and nothing is clicked in this one, so its view
    // can come only from the static.
    KLBWinFichar p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    EXPECT_EQ(KLBWinFichar::s_nVista, 1);
    EXPECT_EQ(Marcada(p), 1);
    EXPECT_STREQ(p.NombreVista().GetText(), tx_klbwinfichar::TX_CEDIBLES2);
    EXPECT_EQ(p.NumFilas(0), 2);
    // A new game forgets it.
    ReiniciarMemoriasPantallasFichajes();
    EXPECT_EQ(KLBWinFichar::s_nVista, 0);
}

TEST_F(MercadoFichajes, TheScrollBarComesAtTwentyTwoRowsAndGoesWithAShorterView)
{
    struct Caso {
        int jugadores;
        bool barra;
    };
    for (const Caso c : {Caso{21, false}, Caso{22, true}, Caso{30, true}}) {
        SCOPED_TRACE(c.jugadores);
        // The list and the squad outlast the window, so both are emptied on each turn; otherwise
        // the 22 of the second case would be added to the 21 of the first.
        CContextoJuego::m_pListaTransferibles->Vaciar();
        Equipo(kRival).m_aPlantilla.RemoveAll();
        Listar(*CContextoJuego::m_pListaTransferibles, kRival, c.jugadores);
        KLBWinFichar p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        EXPECT_EQ(p.Scroll().IsCreated(), c.barra);
        if (c.barra) {
            EXPECT_EQ(p.Scroll().GetRange(), c.jugadores);
            EXPECT_EQ(p.Scroll().GetPage(), KLBWinFichar::kFilas);
            // Positions run to range - page: 22 rows cannot move, 30 can.
            const CJugador* segundo = p.Fila(1).GetJugador();
            ASSERT_TRUE(Pulsar(p.Scroll().GetArrowDown()));
            // The last position is range less page: 22 - 22 = 0 leaves the bar where it was, while
            // 30 - 22 = 8 lets the arrow move it to 1. The click itself must succeed in both
            // cases.
            EXPECT_EQ(p.Scroll().GetPos(), c.jugadores > KLBWinFichar::kFilas ? 1 : 0);
            if (c.jugadores > KLBWinFichar::kFilas) {
                EXPECT_EQ(p.Fila(0).GetJugador(), segundo);
            }
            // The loan list is empty: its view has no bar.
            ASSERT_TRUE(ElegirVista(p, 1));
            EXPECT_FALSE(p.Scroll().IsCreated());
            EXPECT_EQ(p.Fila(0).GetJugador(), nullptr);
            // Back to the transfer view, because the row check after this block expects its
            // players.
            ASSERT_TRUE(ElegirVista(p, 0));
        }
        // With 21 players the last row, index 21, must be empty; with 22 or 30 every row is
        // filled.
        for (int i = 0; i < KLBWinFichar::kFilas; ++i)
            EXPECT_EQ(p.Fila(i).GetJugador() != nullptr, i < c.jugadores) << "row " << i;
    }
}

// The view already shown is not filled again, but its name is written again.
TEST_F(MercadoFichajes, ChoosingTheShownViewRewritesOnlyItsName)
{
    Listar(*CContextoJuego::m_pListaTransferibles, kRival, 2);
    KLBWinFichar p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    // Added after Init, so the list now holds three players against the window's two rows. A
    // refill would show as a count of 3.
    CContextoJuego::m_pListaTransferibles->Anadir(&NuevoJugador(kOtro, 5, "Tarde"));
    // A text that no view has: finding the proper name afterwards proves that it was written
    // again.
    p.NombreVista().SetText("x");
    ASSERT_TRUE(ElegirVista(p, 0));
    EXPECT_EQ(p.NumFilas(0), 2);
    EXPECT_STREQ(p.NombreVista().GetText(), tx_klbwinfichar::TX_TRANSFERIBLES2);
}

TEST_F(MercadoFichajes, AnotherClubsPlayerOpensHisCardAndAnOwnPlayerAMessage)
{
    CListaTransferibles& lista = *CContextoJuego::m_pListaTransferibles;
    lista.Anadir(&NuevoJugador(kClub, 4, "Propio"));
    lista.Anadir(&NuevoJugador(kRival, 7, "Ajeno"));
    KLBWinFichar p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    // The own player's row is looked up by club, so the test doesn't depend on the order in which
    // the window lists the two.
    int propio = -1;
    for (int i = 0; i < 2; ++i)
        if (p.Fila(i).GetJugador()->m_nEquipo == kClub)
            propio = i;
    ASSERT_GE(propio, 0);
    // The steps are queued here and run inside EjecutarModal. They are separate because the first
    // click opens a modal message, which the next step has to find and close before the screen can
    // go on.
    CGFXGuion g;
    g.Accion([&] { ASSERT_TRUE(GFXPostClickControl(&p.Fila(propio))); });
    g.Accion([&] {
        // The cast gives null both when no modal window is open and when it is of another type, so
        // one check covers both.
        auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
        ASSERT_NE(m, nullptr);
        EXPECT_STREQ(m->Texto().GetText(), tx_MIXED::TX_ESTUYO);
        m->EndModal(GFX_MB_ACEPTAR);
    });
    g.Accion([&] {
        // The request is still as SetUp left it, so the own player's click asked for no card. With
        // two rows, 1 - propio is the other one.
        EXPECT_EQ(PeticionFichaJugador().m_pJugador, nullptr);
        ASSERT_TRUE(GFXPostClickControl(&p.Fila(1 - propio)));
    });
    // The click on the other club's player is what ends the screen, with 955 as its result; the
    // request it leaves behind is checked next.
    EXPECT_EQ(g.EjecutarModal(p), 955);
    const CPeticionFichaJugador& r = PeticionFichaJugador();
    ASSERT_NE(r.m_pJugador, nullptr);
    EXPECT_STREQ(r.m_pJugador->GetNombre(), "Ajeno");
    EXPECT_EQ(r.m_bOtroClub, 1);
    EXPECT_EQ(r.m_bTraspaso, 1);
    EXPECT_EQ(r.m_bTercero, 0);
}

// The years' cells: more than 14 in total shows "-" twice; one year left is red, more blue.
TEST_F(MercadoFichajes, TheYearsCellsByTotalAndYearsLeft)
{
    ImagenesNavegacion();
    CListaTransferibles& lista = *CContextoJuego::m_pListaTransferibles;
    CJugador& largo = NuevoJugador(kRival, 1, "Largo");
    largo.m_Contrato.m_nAnos = 10;
    largo.m_Contrato.m_nAnosRestantes = 9;
    auto* renovacion = new CContratoFirmado();
    // The second contract is with the player's own club, and its 5 years count on top of the first
    // one's 10: 15 in total, just past the limit of 14.
    renovacion->m_nEquipo = static_cast<uint16_t>(kRival);
    renovacion->m_nAnos = 5;
    largo.SetCesion(renovacion);
    CJugador& ultimo = NuevoJugador(kRival, 2, "Ultimo");
    ultimo.m_Contrato.m_nAnos = 3;
    ultimo.m_Contrato.m_nAnosRestantes = 1;
    CJugador& dos = NuevoJugador(kRival, 3, "Dos");
    dos.m_Contrato.m_nAnos = 4;
    dos.m_Contrato.m_nAnosRestantes = 2;
    for (CJugador* j : {&largo, &ultimo, &dos})
        lista.Anadir(j);
    EXPECT_EQ(CBotonJugadorVenta::AnosTotales(largo), 15);
    KLBWinFichar p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    p.Show();
    const std::vector<GFXLlamadaDibujo> l = Dibujar();
    // Expectations are chosen by the player found in each row, not by the order in which the three
    // were added.
    for (int i = 0; i < 3; ++i) {
        const CJugador* j = p.Fila(i).GetJugador();
        ASSERT_NE(j, nullptr);
        SCOPED_TRACE(j->GetNombre());
        // Drawn in the screen's coordinates: the row starts at its left edge.
        const int x0 = p.Fila(i).GetRect().left;
        // Keeps this row's texts that lie wholly between 356 and 393 from its left edge, the span
        // of the two years' cells. Exactly two must remain before they are indexed: the total
        // first, then the years left.
        std::vector<const GFXLlamadaDibujo*> anos;
        for (const GFXLlamadaDibujo& d : l)
            if (d.ventana == &p.Fila(i) && d.operacion == "Text" && d.rc.left - x0 >= 356 && d.rc.right - x0 <= 393)
                anos.push_back(&d);
        ASSERT_EQ(anos.size(), 2u);
        if (j == &largo) {
            EXPECT_EQ(anos[0]->texto, "-");
            EXPECT_EQ(anos[1]->texto, "-");
        } else {
            EXPECT_EQ(anos[0]->texto, std::to_string(j->m_Contrato.m_nAnos));
            EXPECT_EQ(anos[1]->texto, std::to_string(j->m_Contrato.m_nAnosRestantes));
            // The colour follows the years left, not the total: 1 of 3 is red and 2 of 4 is blue.
            EXPECT_EQ(anos[1]->color, j == &ultimo ? CColor(255, 28, 0) : CColor(41, 60, 173));
        }
    }
}

TEST_F(MercadoFichajes, ThePointerOverARowShowsItsPlayerOnTheInfoLine)
{
    Listar(*CContextoJuego::m_pListaTransferibles, kRival, 2);
    KLBWinFichar p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    p.Show();
    GFXPostMouseMove(&p.Fila(1));
    // The pointer's move is only posted, so the messages must be processed before the info line
    // can be read.
    GFXProcesarMensajes();
    ASSERT_NE(p.Fila(1).GetJugador(), nullptr);
    EXPECT_EQ(p.Info().GetJugador(), p.Fila(1).GetJugador());
    // Moving on to the info line takes the pointer off the row, which must clear the player shown.
    GFXPostMouseMove(&p.Info());
    GFXProcesarMensajes();
    EXPECT_EQ(p.Info().GetJugador(), nullptr);
}

TEST_F(MercadoFichajes, TheSampleWorldHasTheScreensPictures)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    for (const char* r : {"Graficos\\Fichar\\linea06_up_On.bmp", "Graficos\\Fichar\\linea06_center_Off.bmp",
                          "Graficos\\Fichar\\linea06_down_On.bmp", "Graficos\\Fichar\\linea06_up_Alpha.bmp",
                          "Graficos\\Fichar\\linea06_down_Alpha.bmp", "Graficos\\Fichar\\barra_arriba08.bmp",
                          "Graficos\\Fichar\\barra01_selec.bmp", "Graficos\\Fichar\\ico_din.bmp",
                          "Graficos\\botones\\Barras\\bar00_Off.bmp"}) {
        // A new surface for each file, and a check that doesn't stop the test, so one run names
        // every picture that fails to load.
        CGFXSurface s;
        EXPECT_TRUE(s.Create(r)) << r;
    }
}

// Over the sample world's header pictures, each of the nine headers stands over its cells in the
// rows: number, name, average, morale, role, position, price, wage and years.
TEST_F(MercadoFichajes, TheHeadersStandOverTheirCells)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    // Paired with LiberarBarras at the end. The window sits in a block of its own so that it is
    // destroyed before the bars are released.
    CargarBarras();
    Listar(*CContextoJuego::m_pListaTransferibles, kRival, 2);
    {
        KLBWinFichar p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        CListaMultiColumna* lista = p.GetLista(0);
        ASSERT_NE(lista, nullptr);
        // Header rectangles are relative to the list and cell centres to the row, so each is
        // shifted by its owner's left edge before they are compared.
        const int xLista = lista->GetRect().left;
        const int xFila = p.Fila(0).GetRect().left;
        // The middle of each cell as the row draws it (row coordinates).
        const int centros[] = {17, 97, 157, 181, 206, 233, 277, 329, 374};
        for (int k = 0; k < 9; ++k) {
            SCOPED_TRACE(k);
            const CRectangulo& c = lista->Cabecera(k).GetRect();
            ASSERT_TRUE(lista->Cabecera(k).IsCreated());
            // The centre may lie on the header's left edge but not on its right one, so a point
            // shared by two adjoining headers counts for the second only.
            EXPECT_LE(xLista + c.left, xFila + centros[k]);
            EXPECT_GT(xLista + c.right, xFila + centros[k]);
        }
        EXPECT_LE(xLista + lista->Cabecera(8).GetRect().right, xLista + lista->GetRect().Width())
            << "the last header is cut by the strip";
    }
    LiberarBarras();
}

// A row's position and the clause after it stand apart in every language, whatever the position and
// however long the clause: the German "ABW" ran into "1.893 Mio." two pixels after it.
TEST_F(MercadoFichajes, APositionAndItsClauseStandApart)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CIdiomaRestaurado idioma(true);
    constexpr int kHuecoMinimo = 5;
    CJugador& j = NuevoJugador(kRival, 1, "Perez");
    const double clausulas[] = {1893000000.0, 188800000.0, 9999999999.0, 35000000.0};
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        // The language is applied before the row is made and before the position's text is read,
        // so that both sides of the comparison use the same one.
        textos::principal::AplicarIdiomaJuego(lengua);
        for (int d = 0; d < 4; ++d)
            for (double clausula : clausulas) {
                SCOPED_TRACE(testing::Message() << "language " << lengua << ", position " << d << ", clause " << clausula);
                j.m_nDemarcacion = static_cast<uint8_t>(d);
                // The clause is held as a float, which rounds the longer figures: 9999999999
                // becomes 10000000000.
                j.m_Contrato.m_fClausula = static_cast<float>(clausula);
                // A new row for each combination, so nothing drawn for one clause or language
                // carries over to the next.
                CBotonJugadorVenta fila;
                fila.Crear(&m_Pantalla, CRectangulo(0, 0, CBotonJugadorVenta::kAncho, CBotonJugadorVenta::kAlto), "",
                           0x200000, 100);
                ASSERT_TRUE(fila.IsCreated());
                fila.SetJugador(&j);
                CGFXSurface lienzo;
                ASSERT_TRUE(lienzo.Create(fila.Width(), fila.Height(), 32));
                const std::vector<GFXTextoDibujado> dibujados = PintarComprobandoTextos(fila, lienzo);
                const std::string posicion = tx_MIXED::TX_DEMARC1[d];
                // -1 means not found. Both are checked before the subtraction, since a missing
                // position would otherwise pass as a wide gap.
                int finPosicion = -1, inicioClausula = -1;
                for (const GFXTextoDibujado& t : dibujados) {
                    // A text with no drawn lines has no first line to measure.
                    if (t.lineas.empty())
                        continue;
                    // The gap is taken between the drawn texts' own rectangles, not between their
                    // cells. The clause is recognised by place: the first text other than the
                    // position that starts between 200 and 280.
                    const CRectangulo& tinta = t.lineas.front();
                    if (t.texto == posicion)
                        finPosicion = tinta.right;
                    else if (tinta.left > 200 && tinta.left < 280 && t.texto != posicion && inicioClausula < 0)
                        inicioClausula = tinta.left;
                }
                ASSERT_GE(finPosicion, 0) << posicion;
                ASSERT_GE(inicioClausula, 0);
                // A position ending at 240 needs its clause at 245 or later; one starting at 242
                // would fail.
                EXPECT_GE(inicioClausula - finPosicion, kHuecoMinimo) << posicion;
                // Goes beyond the two texts measured above: any pair of the row's texts that
                // overlap is reported, by their indices in the drawn list.
                for (const auto& [a, b] : GFXTextosSolapados(dibujados, lienzo))
                    ADD_FAILURE() << "overlap: " << dibujados[a].texto << " | " << dibujados[b].texto;
            }
    }
}

}  // namespace
