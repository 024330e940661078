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
#include "screens/club/playercard/fichajugadorrival.h"
#include "screens/club/playercard/klbwinfichaj.h"
#include "screens/club/transfers/verfichajugador.h"

namespace {

class CPantallaListaPrueba : public CKlbGFXDialogListas {
public:
    int Init(CRORIridow* padre, CEquipo* equipo, int) override { return CrearDialogo(padre, 927, equipo); }
};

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

TEST_F(FichaJugador, LaInstalacionPoneLasPantallasDelClub)
{
    const int ids[] = {900, 911, 923, 955};
    for (int id : ids)
        ASSERT_FALSE(FabricaPantallas::PuedeCrear(id)) << id;
    InstalarPantallasClub();
    for (int id : ids)
        EXPECT_TRUE(FabricaPantallas::PuedeCrear(id)) << id;
    EXPECT_FALSE(FabricaPantallas::PuedeCrear(925));
    EXPECT_TRUE(FabricaPantallas::g_bDesactivarSinPantalla);
    EXPECT_NE(EnlaceWidgets().m_pFichaJugadorRival, nullptr);
    EXPECT_NE(CKlbGFXDialogListas::s_pVerFichaJugador, nullptr);
    for (int id : ids)
        FabricaPantallas::SetCreadorPantalla(id, nullptr);
    FabricaPantallas::g_bDesactivarSinPantalla = false;
    EnlaceWidgets().m_pFichaJugadorRival = nullptr;
    CKlbGFXDialogListas::s_pVerFichaJugador = nullptr;
}

}  // namespace
