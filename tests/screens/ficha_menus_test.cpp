// The player card's menu bars and the commands of their items, driven by clicks on the bars' own
// items: the items by the player and the options as a table, the transfer and loan toggles with the
// market status, the release refused at 16 squad players and done at 17, the move to the reserves
// by matches played, nationalisation, the portfolio, and the page a request chooses.
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/enlacewidgets.h"
#include "app/ventanamensaje.h"
#include "club/humanoequipoclub.h"
#include "core/entradacartera.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "entorno_ficha.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/playercard/klbwinfichaj.h"
#include "texts/tx_klbwinfichaj.h"
#include "comun/graficos_pantallas.h"
#include "tinta_imagen.h"

namespace {

using Ids = std::set<int>;

// Fixture for the card's menu tests. It adds a rival squad to the world PruebaFicha prepares, so
// that a test can open the card on a player of another club as well as on one of the user's own.
class FichaMenus : public PruebaFicha {
protected:
    void SetUp() override
    {
        PruebaFicha::SetUp();
        // EnHueco(n, kRival) takes its player from this squad, so it has to be filled before a
        // test body runs.
        Plantilla(kRival, 11);
    }
    // Gathers the item ids of a bar as a set, so the order of the items is not compared. A bar
    // that was not created gives the same empty set as a bar without items; a test that cares
    // about the difference has to ask IsCreated() itself.
    static Ids Opciones(CBarraMenuFicha& b)
    {
        Ids s;
        if (!b.IsCreated())
            return s;
        for (int i = 0; i < b.GetNumOpciones(); ++i)
            s.insert(b.GetOpcion(i)->GetIdOpcion());
        return s;
    }
    // The card takes its player from the shared request, so the request is written before Init().
    // Just the player is set here; the other fields of the request stay as they were.
    bool Pedir(KLBWinFichaj& f, CJugador* j)
    {
        PeticionFichaJugador().m_pJugador = j;
        return f.Init(&m_Pantalla, &Club(), 0) != 0;
    }
};

TEST_F(FichaMenus, TheBarsItemsByPlayerOptionsAndMatch)
{
    struct Caso {
        const char* nombre;
        bool otro, reserva, amistoso, enJuego, finanzas;
        Ids entrenador, mercado;
    };
    // The first row is the base the others differ from. A match in progress takes away 1304 and
    // 1303, a friendly 1304 alone, and automatic finances 1304 and the whole market bar. A reserve
    // gains 1311 and keeps two market items; a player of another club has no coach items and gets
    // 1421 in the market.
    const Caso casos[] = {
        {"propio", false, false, false, false, false, {1304, 1321}, {1313, 1305, 1303, 1302, 1307}},
        {"partido en juego", false, false, false, true, false, {1321}, {1313, 1305, 1302, 1307}},
        {"amistoso", false, false, true, false, false, {1321}, {1313, 1305, 1303, 1302, 1307}},
        {"finanzas automaticas", false, false, false, false, true, {1321}, {}},
        {"reserva", false, true, false, false, false, {1304, 1311, 1321}, {1313, 1305}},
        {"otro club", true, false, false, false, false, {}, {1313, 1421, 1305}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The options and the match flag are global, so each row writes them whether on or off;
        // otherwise a row would inherit the settings of the one before.
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, c.amistoso ? 1 : 0);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_FINANZAS_AUTOMATICAS, c.finanzas ? 1 : 0);
        CKlbGFXDialog::s_bPartidoEnJuego = c.enJuego;
        CJugador* j = c.otro ? EnHueco(3, kRival) : EnHueco(5);
        // Emptied on each pass, since the player added for the reserve row would otherwise still
        // count as a reserve in a later one.
        Club().m_aJuveniles.RemoveAll();
        if (c.reserva)
            Club().m_aJuveniles.Anadir(j);
        KLBWinFichaj f;
        ASSERT_TRUE(Pedir(f, j));
        EXPECT_EQ(f.EsReserva(), c.reserva);
        EXPECT_EQ(Opciones(f.BarraEntrenador()), c.entrenador);
        EXPECT_EQ(Opciones(f.BarraMercado()), c.mercado);
        // Tells a bar that was never created from an empty one, which the comparison of sets above
        // cannot do.
        EXPECT_EQ(f.BarraMercado().IsCreated(), !c.finanzas);
        // The pages that do not exist yet: their items are there, disabled.
        for (int i = 0; f.BarraEntrenador().IsCreated() && i < f.BarraEntrenador().GetNumOpciones(); ++i) {
            const COpcionBoton* o = f.BarraEntrenador().GetOpcion(i);
            const bool pagina = o->GetIdOpcion() == 1320;
            EXPECT_EQ(o->GetActiva(), !pagina) << o->GetIdOpcion();
        }
        // Every market item, RENEW and OFFER included, opens something.
        for (int i = 0; f.BarraMercado().IsCreated() && i < f.BarraMercado().GetNumOpciones(); ++i) {
            // The loop asks IsCreated() first, so the automatic finances row, which has no market
            // bar, checks no items here.
            const COpcionBoton* o = f.BarraMercado().GetOpcion(i);
            EXPECT_TRUE(o->GetActiva()) << o->GetIdOpcion();
        }
    }
}

TEST_F(FichaMenus, ANullPlayerMakesNoCard)
{
    KLBWinFichaj f;
    EXPECT_FALSE(Pedir(f, nullptr));
    EXPECT_FALSE(f.IsCreated());
}

TEST_F(FichaMenus, TransferAndLoanTogglesWithTheMarketStatus)
{
    // One script drives a single run of the card, so the status builds up from pick to pick:
    // empty, transferable, transferable and on loan offer, then loan offer alone. Nothing queued
    // in g happens before EjecutarModal() at the end.
    CJugador& j = *EnHueco(5);
    KLBWinFichaj f;
    ASSERT_TRUE(Pedir(f, &j));
    EXPECT_STREQ(f.EstadoMercado().GetText(), "");
    CGFXGuion g;
    // Each notice keeps its OK button, so that it can be read for as long as wanted.
    const auto conAceptar = [&g] {
        // Has to be queued between the pick that opens the notice and the Mensaje() that answers
        // it, as it looks at the window that is modal at that moment. A failed ASSERT leaves just
        // this lambda, before the null pointer is used; the script goes on.
        g.Accion([] {
            auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
            ASSERT_NE(m, nullptr);
            ASSERT_EQ(m->GetNumBotones(), 1);
            EXPECT_EQ(m->GetBoton(0)->GetId(), static_cast<uint32_t>(GFX_MB_ACEPTAR));
        });
    };
    Elegir(g, f, KLBWinFichaj::kTransferible);
    conAceptar();
    Mensaje(g, tx_klbwinfichaj::TX_PUESTOVENTA);
    g.Accion([&] { EXPECT_STREQ(f.EstadoMercado().GetText(), tx_klbwinfichaj::TX_TRANSFERIBLE); });
    Elegir(g, f, KLBWinFichaj::kCedible);
    conAceptar();
    Mensaje(g, tx_klbwinfichaj::TX_PUESTOCEDIBLE);
    g.Accion([&] { EXPECT_STREQ(f.EstadoMercado().GetText(), tx_klbwinfichaj::TX_TRANSFERIBLECEDIBLE); });
    Elegir(g, f, KLBWinFichaj::kTransferible);
    Mensaje(g, tx_klbwinfichaj::TX_QUITADOVENTA);
    // Taking the player off the transfer list leaves the loan mark alone: the two toggles are
    // independent.
    g.Accion([&] { EXPECT_STREQ(f.EstadoMercado().GetText(), tx_klbwinfichaj::TX_JUGADORCEDIBLE); });
    // The toggles do not close the card, so the script ends the run itself.
    g.Terminar(0);
    EXPECT_EQ(g.EjecutarModal(f), 0);
    EXPECT_FALSE(j.EsTransferible());
    EXPECT_TRUE(j.EsCedible());
}

TEST_F(FichaMenus, ReleaseRefusedAtSixteenAndDoneAtSeventeen)
{
    CJugador& j = *EnHueco(5);
    // Copied now, so that the checks after the release ask the squad by id and need nothing from
    // the player object.
    const uint32_t id = j.m_nId;
    {
        // Index 16 is the seventeenth and last player; the one under test, in slot 5, is not
        // touched.
        Club().m_aPlantilla.RemoveAt(16);  // 16 players
        KLBWinFichaj f;
        ASSERT_TRUE(Pedir(f, &j));
        EXPECT_EQ(ResultadoConMensaje(f, KLBWinFichaj::kDespedir, tx_klbwinfichaj::TX_DIRECTIVANOTEDEJA), 0);
        EXPECT_TRUE(Club().EnPlantilla(id));
    }
    NuevoJugador(kClub, 17, "Otro");
    // NO goes first because SI removes the player from the squad, and the second pass needs him
    // still there.
    for (int respuesta : {GFX_MB_NO, GFX_MB_SI}) {
        SCOPED_TRACE(respuesta);
        KLBWinFichaj f;
        ASSERT_TRUE(Pedir(f, &j));
        // A confirmed release closes the card with 900; after NO the run ends with 0 and the
        // player stays.
        EXPECT_EQ(ResultadoConMensaje(f, KLBWinFichaj::kDespedir, tx_klbwinfichaj::TX_CONFIRMADESPEDIR, respuesta),
                  respuesta == GFX_MB_SI ? 900 : 0);
        EXPECT_EQ(Club().EnPlantilla(id), respuesta != GFX_MB_SI);
    }
}

TEST_F(FichaMenus, TheReservesTakeAPlayerWithNineMatchesButNotTen)
{
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_FILIAL, 1);
    // The move needs a reserve team to go to: the option is switched on and kOtro, given a squad
    // of its own, is made the club's.
    Club().m_nFilial = kOtro;
    Plantilla(kOtro, 11);
    CJugador& j = *EnHueco(5);
    {
        j.m_Estadisticas.m_anContador[0] = 10;
        KLBWinFichaj f;
        ASSERT_TRUE(Pedir(f, &j));
        // The item is offered even with ten matches; the refusal comes when it is picked.
        ASSERT_TRUE(f.BarraEntrenador().TieneOpcion(KLBWinFichaj::kBajarFilial));
        char texto[512];
        std::snprintf(texto, sizeof texto, tx_klbwinfichaj::TX_NOPUEDESBAJARALFILIAL, 10u);
        EXPECT_EQ(ResultadoConMensaje(f, KLBWinFichaj::kBajarFilial, texto), 0);
        EXPECT_EQ(j.m_nEquipo, kClub);
    }
    // One match fewer and the same pick asks for confirmation instead; SI moves the player and
    // closes the card with 900.
    j.m_Estadisticas.m_anContador[0] = 9;
    KLBWinFichaj f;
    ASSERT_TRUE(Pedir(f, &j));
    CGFXGuion g;
    Elegir(g, f, KLBWinFichaj::kBajarFilial);
    Mensaje(g, tx_klbwinfichaj::TX_CONFIRMABAJARALFILIAL, GFX_MB_SI);
    EXPECT_EQ(g.EjecutarModal(f), 900);
    EXPECT_EQ(j.m_nEquipo, kOtro);
    EXPECT_TRUE(Equipo(kOtro).EnPlantilla(j.m_nId));
}

TEST_F(FichaMenus, NationalisationByYearsInTheCountry)
{
    CJugador& j = *EnHueco(5);
    j.m_nNacionalidad = 2;  // foreign in the club's league
    struct Caso {
        int antes;
        const char* mensaje;  // null: not offered
        int despues;
    };
    // The low bits hold the years and 0x80 marks the nationalisation as offered. With 3 years the
    // pick sets the mark, 3 + 0x80 = 0x83, and a pick on 0x83 clears it, back to 3. With 2 years
    // it is refused and the value stays; at 127 the item is missing.
    const Caso casos[] = {
        {2, tx_klbwinfichaj::TX_MENOSDE3ANNOS, 2},
        {3, tx_klbwinfichaj::TX_NACIONALIDADOFRECIDA, 0x83},
        {0x83, tx_klbwinfichaj::TX_NONACIONALIZAR, 3},
        {127, nullptr, 127},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.antes);
        j.m_nNacionalizacion = static_cast<uint8_t>(c.antes);
        KLBWinFichaj f;
        ASSERT_TRUE(Pedir(f, &j));
        EXPECT_EQ(f.BarraMercado().TieneOpcion(KLBWinFichaj::kNacionalizar), c.mensaje != nullptr);
        // Without the item there is nothing to pick, so the row ends here.
        if (!c.mensaje)
            continue;
        EXPECT_EQ(ResultadoConMensaje(f, KLBWinFichaj::kNacionalizar, c.mensaje), 0);
        EXPECT_EQ(j.m_nNacionalizacion, c.despues);
    }
}

TEST_F(FichaMenus, ThePortfolioTakesAPlayerOnceAndRefusesWhenFull)
{
    CHumanoEquipoClub& oficina = *OficinaClub(Club());
    CJugador& j = *EnHueco(3, kRival);
    {
        KLBWinFichaj f;
        ASSERT_TRUE(Pedir(f, &j));
        CGFXGuion g;
        Elegir(g, f, KLBWinFichaj::kCartera);
        Elegir(g, f, KLBWinFichaj::kCartera);  // already there: nothing, no message
        g.Terminar(0);
        EXPECT_EQ(g.EjecutarModal(f), 0);
        // An ASSERT, because the next line reads entry 0.
        ASSERT_EQ(oficina.m_aCartera.GetNum(), 1);
        EXPECT_EQ(oficina.m_aCartera[0].m_nJugador, j.m_nId);
    }
    oficina.m_aCartera.RemoveAll();
    for (int i = 0; i < CHumanoEquipoClub::kMaxCartera; ++i) {
        CEntradaCartera e;
        // Ids from 60000 up stand for other players. If one were this player's, the card would
        // find him already in the portfolio and the full case would not be reached.
        e.m_nJugador = 60000u + static_cast<uint32_t>(i);
        e.m_nEtapa = CEntradaCartera::kObservando;
        oficina.m_aCartera.Anadir(e);
    }
    KLBWinFichaj f;
    ASSERT_TRUE(Pedir(f, &j));
    EXPECT_EQ(ResultadoConMensaje(f, KLBWinFichaj::kCartera, tx_klbwinfichaj::TX_CARTERA_LLENA), 0);
    EXPECT_EQ(oficina.m_aCartera.GetNum(), CHumanoEquipoClub::kMaxCartera);
    // The count alone would not show an old entry replaced by the new player, so each one is
    // looked at.
    for (int i = 0; i < oficina.m_aCartera.GetNum(); ++i)
        EXPECT_NE(oficina.m_aCartera[i].m_nJugador, j.m_nId);
}

TEST_F(FichaMenus, ThePageARequestChooses)
{
    CJugador& propio = *EnHueco(5);
    CJugador& otro = *EnHueco(3, kRival);
    struct Caso {
        CJugador* j;
        int pagina;
        bool ofertas;
        int esperada;
    };
    // For an own player 1, 2, 3, 5 and 6 are kept, while 0, 4 and 7 fall back to 1. For a rival's,
    // page 2 becomes 6 when the request is about offers and 5 when it is not.
    const Caso casos[] = {
        {&propio, 0, false, 1}, {&propio, 1, false, 1}, {&propio, 2, false, 2}, {&propio, 3, false, 3},
        {&propio, 4, false, 1},  // no statistics: tactics
        {&propio, 5, false, 5}, {&propio, 6, false, 6}, {&propio, 7, false, 1},
        {&otro, 2, true, 6},     {&otro, 2, false, 5},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(KLBWinFichaj::PaginaPedida(*c.j, Club(), c.pagina, c.ofertas), c.esperada)
            << c.j->GetNombre() << " " << c.pagina;
}

// The drop-down buttons carry an arrow pointing where their lists open (they were plain boxes): the
// menu bars' button (its items open above it) up, the positions', views' and filters' button down.
// The ink stands out from the button's ground; the arrow is widest at its base.
TEST_F(FichaMenus, TheDropDownButtonsPointWhereTheirListsOpen)
{
    // The pictures are opened by path below, so the test stops here if either set cannot be had.
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    ComprobarFlechas({{"Graficos\\botones\\General\\bot14_On.bmp", EHaciaFlecha::kArriba},
                      {"Graficos\\botones\\General\\bot14_Off.bmp", EHaciaFlecha::kArriba},
                      {"Graficos\\botones\\Barras\\bar00_On.bmp", EHaciaFlecha::kAbajo},
                      {"Graficos\\botones\\Barras\\bar00_Off.bmp", EHaciaFlecha::kAbajo}});
}

TEST_F(FichaMenus, TheSampleWorldHasTheBarsPictures)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    for (const char* r : {"Graficos\\botones\\General\\bot14_On.bmp", "Graficos\\botones\\General\\bot14_Off.bmp",
                          "Graficos\\botones\\General\\bot14_Alpha.bmp", "Graficos\\fichar\\barra01_selec.bmp",
                          "Graficos\\fichar\\barra01_selec_alpha.bmp"}) {
        // EXPECT with the path in its message, so one missing picture does not hide the others.
        CGFXSurface s;
        EXPECT_TRUE(s.Create(r)) << r;
    }
}

}  // namespace
