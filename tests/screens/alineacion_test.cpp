// The line-up screen: the sizes of its blocks, swaps before and during a match, the foreign-player and
// sent-off refusals, substitutions with undo, leaving with its goalkeeper check and warnings, the player
// card request, the gauge's figure and the markers' places, all worked out by hand.
#include <string>

#include "app/enlacewidgets.h"
#include "app/flujos.h"
#include "core/opciones.h"
#include "entorno_club.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/squad/klbwinalineacion.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinalineacion.h"

namespace {

class Alineacion : public PruebaClub {
protected:
    void SetUp() override
    {
        PruebaClub::SetUp();
        CContextoJuego::m_bSinMensajes = 1;
        ImagenesNavegacion();
    }
    void TearDown() override
    {
        m_pPantalla.reset();
        CContextoJuego::m_bSinMensajes = 0;
        PruebaClub::TearDown();
    }
    KLBWinAlineacion& Abrir(int modo)
    {
        // The match's own line-up (mode 1) opens outside the navigation loop, with no section panel.
        CGFXKlbMainWnd::s_bBucleNavegacion = modo != 1;
        m_pPantalla = std::make_unique<KLBWinAlineacion>();
        EXPECT_NE(m_pPantalla->Init(&m_Pantalla, &Club(), modo), 0);
        return *m_pPantalla;
    }
    // Leaves by a click on the control of a command id (a section panel entry or the hub's button);
    // gives the screen's result (0: it stays), or -1 when no such control can be clicked.
    int Salir(int id) { return ResultadoDeClic(*m_pPantalla, id); }
    // Two clicks: the pending row, then its partner.
    static void Cambiar(KLBWinAlineacion&, CGFXButtonJugador& a, CGFXButtonJugador& b)
    {
        EXPECT_TRUE(Pulsar(&a));
        EXPECT_TRUE(Pulsar(&b));
    }

    std::unique_ptr<KLBWinAlineacion> m_pPantalla;
};

TEST_F(Alineacion, TamanoDeLosBloques)
{
    struct Caso {
        int plantilla;
        bool partido;
        int banquillo;
        int b, r;
        bool scroll;
    };
    const Caso casos[] = {
        {20, true, 5, 5, 4, false},   // 11 + 5 + 4 = 20: every player has a row
        {16, true, 5, 5, 0, false},   // exactly 11 + B: no rows for players not called up
        {14, true, 5, 3, 0, false},   // the bench is cut to the squad
        {20, false, 5, 0, 9, false},  // no current match: no substitutes
        {30, false, 5, 0, 11, true},  // 19 players outside, 11 rows: a scroll bar
        {25, true, 7, 7, 4, true},    // 7 outside, 4 rows
    };
    for (const Caso& c : casos) {
        Club().m_aPlantilla.RemoveAll();
        Plantilla(kClub, c.plantilla);
        CContextoJuego::m_pPartidoActual = nullptr;
        if (c.partido)
            PartidoActual(true, c.banquillo);
        KLBWinAlineacion& p = Abrir(0);
        EXPECT_EQ(p.GetNumReservas(), c.b) << c.plantilla;
        EXPECT_EQ(p.GetNumFuera(), c.r) << c.plantilla;
        EXPECT_EQ(p.Scroll().IsCreated(), c.scroll) << c.plantilla;
        if (c.scroll) {
            EXPECT_EQ(p.Scroll().GetRange(), c.plantilla - 11 - c.b);
            EXPECT_EQ(p.Scroll().GetPage(), c.r);
        }
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(p.FilaTitular(i).GetJugador(), EnHueco(i + 1)) << i;
        for (int i = 0; i < c.b; ++i)
            EXPECT_EQ(p.FilaReserva(i).GetJugador(), EnHueco(12 + i)) << i;
        for (int i = 0; i < c.r; ++i)
            EXPECT_EQ(p.FilaFuera(i).GetJugador(), EnHueco(12 + c.b + i)) << i;
        EXPECT_EQ(p.BotonRealinear().IsCreated(), true);
        EXPECT_FALSE(p.BotonDeshacer().IsCreated());
        m_pPantalla.reset();
    }
}

TEST_F(Alineacion, AntesDelPartidoLosCambiosSonLaAlineacionYLaGuardada)
{
    Plantilla(kClub, 20);
    PartidoActual(true, 5);
    KLBWinAlineacion& p = Abrir(0);
    CJugador* titular = EnHueco(3);
    CJugador* reserva = EnHueco(13);
    CJugador* fuera = EnHueco(18);
    // Eleven and bench.
    Cambiar(p, p.FilaTitular(2), p.FilaReserva(1));
    EXPECT_EQ(titular->m_nHueco, 13);
    EXPECT_EQ(reserva->m_nHueco, 3);
    EXPECT_EQ(titular->m_nHuecoGuardado, 13);
    EXPECT_EQ(reserva->m_nHuecoGuardado, 3);
    EXPECT_EQ(p.FilaTitular(2).GetJugador(), reserva);
    EXPECT_EQ(p.FilaReserva(1).GetJugador(), titular);
    EXPECT_EQ(p.GetPendiente(), nullptr);
    EXPECT_FALSE(p.FilaTitular(2).GetCheck());
    // A player not called up into the eleven, and two of the eleven between themselves.
    Cambiar(p, p.FilaFuera(1), p.FilaTitular(0));
    EXPECT_EQ(fuera->m_nHueco, 1);
    CJugador* segundo = EnHueco(2);
    Cambiar(p, p.FilaTitular(0), p.FilaTitular(1));
    EXPECT_EQ(fuera->m_nHueco, 2);
    EXPECT_EQ(segundo->m_nHueco, 1);
    // The pending row clicked again is let go.
    ASSERT_TRUE(Pulsar(&p.FilaTitular(4)));
    EXPECT_EQ(p.GetPendiente(), &p.FilaTitular(4));
    EXPECT_TRUE(p.FilaTitular(4).GetCheck());
    ASSERT_TRUE(Pulsar(&p.FilaTitular(4)));
    EXPECT_EQ(p.GetPendiente(), nullptr);
    EXPECT_FALSE(p.FilaTitular(4).GetCheck());
    // Every slot stays distinct.
    std::vector<int> huecos;
    for (int i = 0; i < Club().GetNumJugadores(); ++i)
        huecos.push_back(Club().GetJugador(i)->m_nHueco);
    std::sort(huecos.begin(), huecos.end());
    EXPECT_EQ(std::unique(huecos.begin(), huecos.end()), huecos.end());
}

// Before a match the players of the eleven who cannot play are marked (the hub sends the user here
// when it refuses such a line-up, naming them): suspended, or injured whatever his state in the
// competition; a swap that brings in a fit reserve takes the mark away, and neither a reserve who
// cannot play nor a line-up looked at with no match ahead is marked.
TEST_F(Alineacion, AntesDelPartidoSeMarcanLosTitularesQueNoPuedenJugar)
{
    Plantilla(kClub, 20);
    EnHueco(4)->m_nEstado = 2;   // sent off
    EnHueco(9)->m_nEstado = 4;   // suspended for his cards
    EnHueco(6)->PonerLesion(true);  // injured, his state clean
    EnHueco(14)->m_nEstado = 2;  // a reserve
    auto marcadas = [](KLBWinAlineacion& p) {
        std::string s;
        for (int i = 0; i < 11; ++i)
            s += p.FilaTitular(i).m_bMarcada ? 'X' : '.';
        s += '|';
        for (int i = 0; i < p.GetNumReservas(); ++i)
            s += p.FilaReserva(i).m_bMarcada ? 'X' : '.';
        return s;
    };
    CContextoJuego::m_pPartidoActual = nullptr;
    EXPECT_EQ(marcadas(Abrir(0)), "...........|") << "no match ahead";
    m_pPantalla.reset();
    PartidoActual(true, 5);
    KLBWinAlineacion& p = Abrir(0);
    EXPECT_EQ(marcadas(p), "...X.X..X..|.....");
    Cambiar(p, p.FilaTitular(3), p.FilaReserva(0));
    EXPECT_EQ(marcadas(p), ".....X..X..|.....");
}

TEST_F(Alineacion, ElLimiteDeExtranjerosRechazaSoloAlQueLoSupera)
{
    Plantilla(kClub, 18);
    PartidoActual(true, 5);
    m_pLiga->m_nLimite = 1;
    EnHueco(5)->m_nNacionalidad = 9;   // the eleven's only foreigner
    EnHueco(12)->m_nNacionalidad = 9;  // a foreign substitute
    KLBWinAlineacion& p = Abrir(0);
    CJugador* extranjero = EnHueco(12);
    // For a home player: refused with the competition's text, nothing moves.
    Cambiar(p, p.FilaReserva(0), p.FilaTitular(3));
    EXPECT_EQ(extranjero->m_nHueco, 12);
    EXPECT_EQ(p.UltimoMensaje(), "Demasiados extranjeros.");
    EXPECT_EQ(p.GetPendiente(), nullptr);
    EXPECT_FALSE(p.FilaReserva(0).GetCheck());
    EXPECT_FALSE(p.FilaTitular(3).GetCheck());
    // For the foreigner of the eleven: allowed.
    Cambiar(p, p.FilaReserva(0), p.FilaTitular(4));
    EXPECT_EQ(extranjero->m_nHueco, 5);
    // Without a limit anything goes.
    m_pLiga->m_nLimite = 0xFFFF;
    EnHueco(13)->m_nNacionalidad = 9;
    CJugador* otro = EnHueco(13);
    Cambiar(p, p.FilaReserva(1), p.FilaTitular(6));
    EXPECT_EQ(otro->m_nHueco, 7);
}

TEST_F(Alineacion, DuranteElPartidoCadaCambioEsUnaSustitucionQueSePuedeDeshacer)
{
    Plantilla(kClub, 18);
    PartidoActual(true, 5);
    Club().m_nSustituciones = 1;
    EnHueco(15)->m_Lesion.m_nSemanas = 2;  // injured before the screen opened: may not come on
    KLBWinAlineacion& p = Abrir(1);
    ASSERT_EQ(p.GetModo(), 1);
    EXPECT_TRUE(p.BotonDeshacer().IsCreated());
    EXPECT_FALSE(p.BotonDeshacer().IsEnabled());
    EXPECT_FALSE(p.BotonRealinear().IsCreated());
    EXPECT_FALSE(p.FilaReserva(3).IsEnabled());
    EXPECT_TRUE(p.FilaReserva(0).IsEnabled());
    for (int i = 0; i < p.GetNumFuera(); ++i)
        EXPECT_FALSE(p.FilaFuera(i).IsEnabled()) << i;

    CJugador* sale = EnHueco(9);
    CJugador* entra = EnHueco(12);
    // Two of the eleven: only their order, no substitution used; saved slots stay.
    CJugador* a = EnHueco(2);
    Cambiar(p, p.FilaTitular(1), p.FilaTitular(2));
    EXPECT_EQ(a->m_nHueco, 3);
    EXPECT_EQ(a->m_nHuecoGuardado, 2);
    EXPECT_EQ(p.GetCambiosRestantes(), 1);
    // The last substitution: every substitute row is then disabled.
    Cambiar(p, p.FilaTitular(8), p.FilaReserva(0));
    EXPECT_EQ(entra->m_nHueco, 9);
    EXPECT_EQ(sale->m_nHueco, 12);
    EXPECT_EQ(sale->m_nHuecoGuardado, 9);
    EXPECT_EQ(p.GetCambiosRestantes(), 0);
    EXPECT_TRUE(p.NoPuedeEntrar(sale));
    for (int i = 0; i < p.GetNumReservas(); ++i)
        EXPECT_FALSE(p.FilaReserva(i).IsEnabled()) << i;
    EXPECT_TRUE(p.BotonDeshacer().IsEnabled());
    // Committing leaves the club with no substitution.
    p.GuardarCambios();
    EXPECT_EQ(Club().m_nSustituciones, 0);

    // Undo: the entry line-up and the substitution come back; the player who
    // left stays barred.
    ASSERT_TRUE(Pulsar(&p.BotonDeshacer()));
    EXPECT_EQ(p.GetCambiosRestantes(), 1);
    EXPECT_EQ(sale->m_nHueco, 9);
    EXPECT_EQ(entra->m_nHueco, 12);
    EXPECT_EQ(a->m_nHueco, 2);
    EXPECT_FALSE(p.BotonDeshacer().IsEnabled());
    EXPECT_TRUE(p.FilaReserva(0).IsEnabled());
    EXPECT_TRUE(p.NoPuedeEntrar(sale));
    EXPECT_EQ(Salir(900), 900);
    EXPECT_EQ(Club().m_nSustituciones, 1);
}

TEST_F(Alineacion, UnExpulsadoNoSePuedeSustituirPeroUnLesionadoOAmonestadoSi)
{
    Plantilla(kClub, 18);
    PartidoActual(true, 5);
    Club().m_nSustituciones = 3;
    struct Caso {
        uint8_t estado;
        uint8_t semanasLesion;
        bool permitido;
    };
    const Caso casos[] = {{2, 0, false}, {3, 0, false}, {6, 0, true}, {0, 3, true}, {0, 0, true}};
    int reserva = 0;
    for (const Caso& c : casos) {
        CJugador* titular = EnHueco(10);
        titular->m_nEstado = c.estado;
        titular->m_Lesion.m_nSemanas = c.semanasLesion;
        KLBWinAlineacion& p = Abrir(1);
        CJugador* suplente = EnHueco(12 + reserva);
        Cambiar(p, p.FilaTitular(9), p.FilaReserva(reserva));
        EXPECT_EQ(titular->m_nHueco == 10, !c.permitido) << int(c.estado) << "/" << int(c.semanasLesion);
        if (!c.permitido) {
            EXPECT_EQ(p.UltimoMensaje(), tx_klbwinalineacion::TEXTO_EXPULSADO);
        } else {
            EXPECT_EQ(suplente->m_nHueco, 10);
            titular->m_nEstado = 0;
            titular->m_Lesion.m_nSemanas = 0;
            ++reserva;  // the next case takes a substitute who has not played
        }
        m_pPantalla.reset();
    }
}

TEST_F(Alineacion, SalirCompruebaElPorteroYSoloAvisaDeLosDemas)
{
    Plantilla(kClub, 18);
    PartidoActual(true, 5);
    KLBWinAlineacion& p = Abrir(0);
    (void)p;
    // A booked goalkeeper may play.
    EnHueco(1)->m_nEstado = 6;
    EXPECT_EQ(Salir(900), 900);
    // An injured goalkeeper: refused, the screen stays.
    EnHueco(1)->m_nEstado = 0;
    EnHueco(1)->m_Lesion.m_nSemanas = 1;
    EXPECT_EQ(Salir(900), 0);
    EXPECT_EQ(m_pPantalla->UltimoMensaje(), tx_MIXED::TX_NECESITASPORTERO);
    EnHueco(1)->m_Lesion.m_nSemanas = 0;
    // Injured and suspended outfield players: the first warning, then it leaves.
    EnHueco(4)->m_nEstado = 2;
    EnHueco(7)->m_Lesion.m_nSemanas = 1;
    EXPECT_EQ(Salir(924), 924);
    EXPECT_EQ(m_pPantalla->UltimoMensaje(), tx_klbwinalineacion::TEXTO_AVISONOVALIDOLESIONADO);
    EnHueco(7)->m_Lesion.m_nSemanas = 0;
    EXPECT_EQ(Salir(924), 924);
    EXPECT_EQ(m_pPantalla->UltimoMensaje(), tx_klbwinalineacion::TEXTO_AVISONOVALIDOSANCIONADO);
    // Friendly matches: training and injuries only show their message.
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, 1);
    EXPECT_EQ(Salir(932), 0);
    EXPECT_EQ(Salir(933), 0);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, 0);
    EXPECT_EQ(Salir(932), 932);
}

TEST_F(Alineacion, LaFichaLlenaLaPeticionSinTocarLaPagina)
{
    Plantilla(kClub, 18);
    PartidoActual(true, 5);
    KLBWinAlineacion& p = Abrir(0);
    PeticionFichaJugador() = CPeticionFichaJugador();
    PeticionFichaJugador().m_nPagina = 4;
    PeticionFichaJugador().m_bTercero = 1;
    ASSERT_TRUE(Pulsar(&p.FilaReserva(2), true));
    EXPECT_EQ(p.GetModalResult(), 955);
    EXPECT_EQ(PeticionFichaJugador().m_pJugador, EnHueco(14));
    EXPECT_EQ(PeticionFichaJugador().m_bOtroClub, 1);
    EXPECT_EQ(PeticionFichaJugador().m_bTraspaso, 1);
    EXPECT_EQ(PeticionFichaJugador().m_bTercero, 0);
    EXPECT_EQ(PeticionFichaJugador().m_nPagina, 4);
    // Friendly matches: the quick card runs in place; its 915 ends the screen too.
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, 1);
    static CJugador* s_pVisto = nullptr;
    EnlaceWidgets().m_pFichaJugadorRival = [](CRORIridow*, CJugador* j, CEquipo*) {
        s_pVisto = j;
        return 900;
    };
    p.EndModal(0);
    ASSERT_TRUE(Pulsar(&p.FilaTitular(0), true));
    EXPECT_EQ(s_pVisto, EnHueco(1));
    EXPECT_EQ(p.GetModalResult(), 0);
    EnlaceWidgets().m_pFichaJugadorRival = [](CRORIridow*, CJugador*, CEquipo*) { return 915; };
    ASSERT_TRUE(Pulsar(&p.FilaTitular(0), true));
    EXPECT_EQ(p.GetModalResult(), 915);
    EnlaceWidgets().m_pFichaJugadorRival = nullptr;
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, 0);
}

TEST_F(Alineacion, ReAlineacionYVistaDeLasFilas)
{
    Plantilla(kClub, 18);
    PartidoActual(true, 5);
    KLBWinAlineacion& p = Abrir(0);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_VISTA, 0);
    ASSERT_TRUE(Pulsar(&p.BotonParametros()));
    EXPECT_EQ(CContextoJuego::m_pOpciones->GetOpcion(OPCION_VISTA), 1);
    EXPECT_TRUE(p.BotonParametros().GetCheck());
    EXPECT_FALSE(p.BotonCalificacion().GetCheck());
    ASSERT_TRUE(Pulsar(&p.BotonCalificacion()));
    EXPECT_EQ(CContextoJuego::m_pOpciones->GetOpcion(OPCION_VISTA), 0);
    EXPECT_TRUE(p.BotonCalificacion().GetCheck());
    // After the automatic line-up every row shows the player of its slot again.
    ASSERT_TRUE(Pulsar(&p.FilaTitular(0)));
    ASSERT_TRUE(Pulsar(&p.BotonRealinear()));
    EXPECT_EQ(p.GetPendiente(), nullptr);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(p.FilaTitular(i).GetJugador(), EnHueco(i + 1)) << i;
    for (int i = 0; i < p.GetNumReservas(); ++i)
        EXPECT_EQ(p.FilaReserva(i).GetJugador(), EnHueco(12 + i)) << i;
}

TEST_F(Alineacion, LaMediaDelEquipoYLosMarcadores)
{
    Plantilla(kClub, 16);
    // Ten players of 60 and one of 71: 671 / 11 = 61.
    for (int c = 0; c < 4; ++c)
        EnHueco(4)->SetCualidad(c, 71);
    EXPECT_EQ(CIndicadorMediaEquipo::Valor(&Club()), 61);
    // A suspended starter counts nothing: 611 / 11 = 55.
    EnHueco(6)->m_nEstado = 2;
    EXPECT_EQ(CIndicadorMediaEquipo::Valor(&Club()), 55);
    EXPECT_EQ(CIndicadorMediaEquipo::Valor(nullptr), 0);

    struct Caso {
        int x, y, w, h;
        CPunto esperado;
    };
    const Caso casos[] = {
        {0, 0, 12, 10, CPunto(453, 214)},
        {227, 137, 12, 10, CPunto(523, 255)},  // 453 + 140 * 227 / 454, 214 + 84 * 137 / 275
        {454, 275, 0, 0, CPunto(605, 308)},
        {100, 200, 20, 14, CPunto(482, 272)},  // 453 + 132 * 100 / 454, 214 + 80 * 200 / 275
    };
    for (const Caso& c : casos)
        EXPECT_EQ(KLBWinAlineacion::PuntoMarcador(c.x, c.y, c.w, c.h), c.esperado) << c.x << "," << c.y;
}

}  // namespace

// The row chosen (the first of a swap) is drawn on its dark face: its figures and its position are
// drawn legible on it, as its name is, in the parameters view and in the stars view alike.
TEST_F(Alineacion, LaFilaElegidaSeLeeEnteraSobreSuFondoOscuro)
{
    Plantilla(kClub, 18);
    PartidoActual(true, 5);
    KLBWinAlineacion& p = Abrir(0);
    for (int vista : {1, 0}) {
        SCOPED_TRACE(vista);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_VISTA, vista);
        ASSERT_TRUE(Pulsar(&p.FilaReserva(0)));
        ASSERT_EQ(p.GetPendiente(), &p.FilaReserva(0));
        CGFXButtonJugador& fila = p.FilaReserva(0);
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(fila.Width(), fila.Height(), 32));
        CGFXDrawContext dc(lienzo);
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        fila.PaintWindow(dc);
        GFXComprobarTextos(false);
        size_t textos = 0;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            textos += t.superficie == &lienzo ? 1 : 0;
        EXPECT_GE(textos, 3u) << "the number, the name and the position at least";
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            ADD_FAILURE() << (f.tipo == GFXFaltaTexto::kContraste ? "contrast " : "cut ") << f.texto << " ("
                          << f.contraste << ")";
        GFXBorrarFaltasTexto();
        ASSERT_TRUE(Pulsar(&p.FilaReserva(0)));  // let it go again
    }
}
