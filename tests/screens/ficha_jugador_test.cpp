// The player cards the squad screens open: the quick card with OK and with an online flow code, the
// card screen reading the request, the list screens' card command in both variants, and the
// installation of the club screens in the factory.
#include "app/dialogolistas.h"
#include "app/enlacewidgets.h"
#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "core/opciones.h"
#include "entorno_club.h"
#include "platform/lienzo/excepcion.h"
#include "screens/club/pantallasclub.h"
#include "screens/club/playercard/dlgcesion.h"
#include "screens/club/playercard/fichajugadorrival.h"
#include "screens/club/playercard/klbwinfichaj.h"
#include "screens/club/transfers/verfichajugador.h"
#include "texts/tx_klbwinfichaj_ofertas.h"

#include <string>
#include <vector>

namespace {

class CPantallaListaPrueba : public CKlbGFXDialogListas {
public:
    int Init(CRORIridow* padre, CEquipo* equipo, int) override { return CrearDialogo(padre, 927, equipo); }
};

// A screen that picks a player: its rows' commands 100 to 113 end it with the row's player id.
class CPantallaEleccionPrueba : public CPantallaListaPrueba {
public:
    const GFXW_MSGMAP* GetGFXWMsgMap() const override { return &gfxwMsgMap; }
    static const GFXW_MSGMAP gfxwMsgMap;
};
const GFXW_MSGMAP_ENTRY kMapaEleccionPrueba[] = {
    {GFX_EV_CLICK, 100, 113, GFXW_HANDLER(CKlbGFXDialogListas::TerminarConFila)},
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CPantallaEleccionPrueba::gfxwMsgMap = {&CKlbGFXDialogListas::gfxwMsgMap, kMapaEleccionPrueba};

class FichaJugador : public PruebaClub {
protected:
    void TearDown() override
    {
        PeticionFichaJugador() = CPeticionFichaJugador();
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, 0);
        PruebaClub::TearDown();
    }
};

TEST_F(FichaJugador, LaFichaRapidaMuestraLosPanelesYTerminaConOk)
{
    CJugador& j = NuevoJugador(kClub, 3, "Gomez");
    CFichaJugadorRival vacia;
    EXPECT_EQ(vacia.Crear(&m_Pantalla, nullptr, &Club()), 0);
    EXPECT_FALSE(vacia.IsCreated());

    CFichaJugadorRival f;
    ASSERT_EQ(f.Crear(&m_Pantalla, &j, &Club()), 1);
    EXPECT_EQ(f.GetRect(), CRectangulo(222, 129, 578, 471));
    EXPECT_EQ(f.PanelJugador().GetRect(), CRectangulo(10, 63, 202, 301));
    EXPECT_EQ(f.PanelDatos().GetRect(), CRectangulo(204, 63, 344, 301));
    EXPECT_EQ(f.PanelJugador().GetJugador(), &j);
    EXPECT_EQ(f.PanelDatos().GetJugador(), &j);
    EXPECT_STREQ(f.Nombre().GetText(), "Gomez");
    EXPECT_EQ(f.BotonOk().GetId(), 900u);
    EXPECT_EQ(f.BotonOk().GetRect().top, 306);
    EXPECT_EQ(CGFXGuion().Click(&f.BotonOk()).EjecutarModal(f), 900);
}

TEST_F(FichaJugador, UnCodigoOnlineTerminaLaFichaYLaPantallaDeDebajo)
{
    CJugador& j = NuevoJugador(kClub, 3, "Gomez");
    CPantallaListaPrueba pantalla;
    ASSERT_NE(pantalla.Init(&m_Pantalla, &Club(), 0), 0);
    // The screen runs; inside it the card runs and meets the flow code.
    int deLaFicha = 0;
    const int r = CGFXGuion()
                      .Accion([&] {
                          CGFXGuion().Accion([] { throw CGFXException(kFlujoOnlineEvento, ""); }).Encolar();
                          deLaFicha = EjecutarFichaJugadorRival(&pantalla, &j, &Club());
                      })
                      .EjecutarModal(pantalla);
    EXPECT_EQ(deLaFicha, kFlujoOnlineEvento);
    EXPECT_EQ(r, kFlujoOnlineEvento);
    // Without a player nothing runs.
    EXPECT_EQ(EjecutarFichaJugadorRival(&pantalla, nullptr, &Club()), 0);
}

TEST_F(FichaJugador, LaPantallaDeFichaLeeLaPeticion)
{
    CJugador& j = NuevoJugador(kClub, 3, "Gomez");
    // A request whose player has gone since (a save loaded, an online update) opens nothing.
    auto* ido = new CJugador();
    PeticionFichaJugador().m_pJugador = ido;
    delete ido;
    {
        KLBWinFichaj p;
        EXPECT_EQ(p.Init(&m_Pantalla, &Club(), 0), 0);
        EXPECT_FALSE(p.IsCreated());
    }
    PeticionFichaJugador().m_pJugador = &j;
    KLBWinFichaj p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    EXPECT_EQ(p.GetJugador(), &j);
    EXPECT_EQ(p.PanelJugador().GetJugador(), &j);
    EXPECT_EQ(p.PanelDatos().GetJugador(), &j);
    EXPECT_STREQ(p.Nombre().GetText(), "Gomez");
}

TEST_F(FichaJugador, LaOrdenDeFichaDeLasListas)
{
    CJugador& j = NuevoJugador(kClub, 3, "Gomez");
    CJugador& otro = NuevoJugador(kClub, 4, "Perez");
    CPantallaListaPrueba pantalla;
    ASSERT_NE(pantalla.Init(&m_Pantalla, &Club(), 0), 0);
    PeticionFichaJugador().m_nPagina = 6;
    PeticionFichaJugador().m_bTercero = 1;
    VerFichaJugadorLista(&pantalla, &j);
    EXPECT_EQ(pantalla.GetModalResult(), 955);
    EXPECT_EQ(PeticionFichaJugador().m_pJugador, &j);
    EXPECT_EQ(PeticionFichaJugador().m_nPagina, 6);
    EXPECT_EQ(PeticionFichaJugador().m_bOtroClub, 1);
    EXPECT_EQ(PeticionFichaJugador().m_bTraspaso, 1);
    EXPECT_EQ(PeticionFichaJugador().m_bTercero, 0);

    // Friendly matches: the quick card in place; the request stays and the
    // screen under it stays open after the card's own close.
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, 1);
    pantalla.EndModal(0);
    CGFXGuion().Terminar(900).Encolar();
    VerFichaJugadorLista(&pantalla, &otro);
    EXPECT_EQ(PeticionFichaJugador().m_pJugador, &j);
    EXPECT_EQ(pantalla.GetModalResult(), 0);
}

TEST_F(FichaJugador, UnaFilaTerminaLaEleccionConElIdDeSuJugador)
{
    CJugador& a = NuevoJugador(kClub, 3, "Gomez");
    CJugador& b = NuevoJugador(kClub, 9, "Perez");
    CPantallaEleccionPrueba pantalla;
    ASSERT_NE(pantalla.Init(&m_Pantalla, &Club(), 0), 0);
    CVentanaFila filas[3];
    const CJugador* jugadores[3] = {&a, &b, nullptr};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(filas[i].Create(&pantalla, CRectangulo(16, 65 + 18 * i, 394, 82 + 18 * i), "", 0, 100 + i), 0);
        filas[i].SetDataPtr(jugadores[i]);
    }
    const struct {
        int fila;
        int resultado;  // the run's end; -1: the row did not end it
    } casos[] = {{0, static_cast<int>(a.m_nId)}, {1, static_cast<int>(b.m_nId)}, {2, -1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fila);
        pantalla.EndModal(-1);
        ASSERT_TRUE(Pulsar(&filas[c.fila]));
        EXPECT_EQ(pantalla.GetModalResult(), c.resultado);
    }
    for (CVentanaFila& f : filas)
        f.Close();
}

TEST_F(FichaJugador, LaInstalacionPoneLasPantallasDelClub)
{
    for (int id : kPantallasClub)
        ASSERT_FALSE(FabricaPantallas::PuedeCrear(id)) << id;
    // 984 belongs to the competition screens' installer, which another test may have run before.
    const FnCrearPantalla virtualAntes = FabricaPantallas::SetCreadorPantalla(984, nullptr);
    InstalarPantallasClub();
    for (int id : kPantallasClub)
        EXPECT_TRUE(FabricaPantallas::PuedeCrear(id)) << id;
    EXPECT_FALSE(FabricaPantallas::PuedeCrear(984)) << "not registered by this installer";
    FabricaPantallas::SetCreadorPantalla(984, virtualAntes);
    EXPECT_TRUE(FabricaPantallas::g_bDesactivarSinPantalla);
    EXPECT_NE(EnlaceWidgets().m_pFichaJugadorRival, nullptr);
    EXPECT_EQ(EnlaceWidgets().m_pDialogoCesion, &EjecutarDialogoCesion);
    EXPECT_NE(CKlbGFXDialogListas::s_pVerFichaJugador, nullptr);
    QuitarPantallasClub();
    EnlaceWidgets().m_pFichaJugadorRival = nullptr;
    EnlaceWidgets().m_pDialogoCesion = nullptr;
    CKlbGFXDialogListas::s_pVerFichaJugador = nullptr;
}

// The loan window: centred on the screen, 4 weeks at opening, the arrows keep the weeks within
// 4..12, OK ends with the weeks shown and CANCEL with 0; every press is a click at the control's
// own place.
TEST_F(FichaJugador, LaVentanaDeCesionEligeLasSemanas)
{
    EscribirBmp("Graficos\\FICHAJ\\ventana_cesion_fondo.jpg", 324, 136);
    const struct {
        const char* nombre;
        int menos, mas;    // presses of the left arrow, then of the right one
        uint32_t boton;    // OK or CANCEL
        int resultado;
    } casos[] = {
        {"the left arrow at 4 leaves 4", 1, 0, CDlgCesion::kIdAceptar, 4},
        {"eight presses reach 12", 0, 8, CDlgCesion::kIdAceptar, 12},
        {"a ninth leaves 12", 0, 9, CDlgCesion::kIdAceptar, 12},
        {"down again from 7", 2, 5, CDlgCesion::kIdAceptar, 7},
        {"CANCEL gives 0", 0, 3, CDlgCesion::kIdCancelar, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        CDlgCesion d;
        ASSERT_EQ(d.Crear(&m_Pantalla), 1);
        EXPECT_EQ(d.GetRect(), CRectangulo(238, 232, 562, 368));
        EXPECT_STREQ(d.Valor().GetText(), "4");
        CGFXGuion guion;
        // The right arrow first, so that the left one then counts down from the top.
        for (int i = 0; i < c.mas; ++i)
            guion.Click(GFXBuscarControl(&d, CDlgCesion::kIdMasSemanas));
        for (int i = 0; i < c.menos; ++i)
            guion.Click(GFXBuscarControl(&d, CDlgCesion::kIdMenosSemanas));
        guion.Accion([&] {
            if (c.resultado) {
                EXPECT_EQ(std::to_string(d.Semanas()), d.Valor().GetText()) << "the value window shows the weeks";
            }
        });
        guion.Click(GFXBuscarControl(&d, c.boton));
        EXPECT_EQ(guion.EjecutarModal(d), c.resultado);
    }

    // Its title and caption, and the arrows and buttons at their places.
    CDlgCesion d;
    ASSERT_EQ(d.Crear(&m_Pantalla), 1);
    d.Show();
    const std::vector<std::string> textos = Textos(Dibujar(), &d);
    EXPECT_TRUE(Contiene(textos, tx_klbwinfichaj_ofertas::TX_CEDER));
    EXPECT_TRUE(Contiene(textos, tx_klbwinfichaj_ofertas::TX_NUMEROSEMANASCEDIDO));
    const struct {
        uint32_t id;
        CPunto sitio;
    } controles[] = {{CDlgCesion::kIdMenosSemanas, {100, 58}},
                     {CDlgCesion::kIdMasSemanas, {200, 58}},
                     {CDlgCesion::kIdAceptar, {180, 100}},
                     {CDlgCesion::kIdCancelar, {60, 100}}};
    for (const auto& c : controles) {
        CRORIridow* control = GFXBuscarControl(&d, c.id);
        ASSERT_NE(control, nullptr) << c.id;
        EXPECT_EQ(control->GetRect().TopLeft(), c.sitio) << c.id;
    }
}

// A loan request to an English club asks the installed loan window for the weeks: the window runs
// over the screen and its answer is the caller's.
TEST_F(FichaJugador, LaPeticionDeCesionAbreLaVentanaInstalada)
{
    InstalarPantallasClub();
    ASSERT_NE(EnlaceWidgets().m_pDialogoCesion, nullptr);
    CGFXGuion guion;
    // The innermost modal window is the loan window.
    guion.Accion([] { EXPECT_TRUE(GFXPostClickId(nullptr, CDlgCesion::kIdMasSemanas)); });
    guion.Accion([] { EXPECT_TRUE(GFXPostClickId(nullptr, CDlgCesion::kIdAceptar)); });
    guion.Encolar();
    EXPECT_EQ(EnlaceWidgets().m_pDialogoCesion(&m_Pantalla), 5);
    QuitarPantallasClub();
    EnlaceWidgets().m_pFichaJugadorRival = nullptr;
    EnlaceWidgets().m_pDialogoCesion = nullptr;
    CKlbGFXDialogListas::s_pVerFichaJugador = nullptr;
}

}  // namespace
