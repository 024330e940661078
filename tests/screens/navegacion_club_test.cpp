// The hub in the navigation loop that the club's pre-match step runs: hub, line-up with a swap, back
// to the hub and on to the match, with the screens the club screens' installation puts in the factory,
// each step a click at the control's own place.
#include "app/enlacejuego.h"
#include "app/enlacewidgets.h"
#include "app/fabricapantallas.h"
#include "app/ventanaprincipal.h"
#include "core/enlaceclub.h"
#include "entorno_club.h"
#include "screens/club/management/klbwinmenuprincipal.h"
#include "screens/club/pantallasclub.h"
#include "screens/club/squad/klbwinalineacion.h"

namespace {

class NavegacionClub : public PruebaClubVentana {
protected:
    void DestruirContexto() override
    {
        PruebaClubVentana::DestruirContexto();
        EnlaceJuego().m_pReiniciarMemoriasPantallas = nullptr;
        QuitarPantallasClub();
        EnlaceWidgets().m_pFichaJugadorRival = nullptr;
        CKlbGFXDialogListas::s_pVerFichaJugador = nullptr;
        CGFXKlbMainWnd::s_bBucleNavegacion = false;
        CContextoJuego::m_bSinMensajes = 0;
    }
};

TEST_F(NavegacionClub, HubAlineacionVueltaYPartido)
{
    for (const char* f : {"mensa_on.bmp", "mensa_on_alpha.bmp", "barr_not_on.bmp", "barr_not_off.bmp",
                          "barr_not_alpha.bmp"})
        EscribirBmp(std::string("graficos\\MenuManager2\\") + f, 296, 18);
    InstalarPantallasClub();
    ImagenesNavegacion();
    CContextoJuego::m_bSinMensajes = 1;
    Plantilla(kClub, 18);
    Plantilla(kRival, 18);
    PartidoActual(true, 5);
    CJugador* titular = EnHueco(4);
    CJugador* reserva = EnHueco(13);
    std::vector<std::string> vistas;
    CGFXGuion()
        .Accion([&] {
            auto* hub = dynamic_cast<KLBWinMenuPrincipal*>(CRORIridow::modalWindow);
            vistas.push_back(hub ? "hub" : "?");
            // The section panel's line-up entry.
            EXPECT_TRUE(hub && GFXPostClickId(hub, 923));
        })
        .Accion([&] {
            auto* alineacion = dynamic_cast<KLBWinAlineacion*>(CRORIridow::modalWindow);
            vistas.push_back(alineacion ? "alineacion" : "?");
            if (!alineacion)
                return;
            EXPECT_EQ(alineacion->GetModo(), 0);
            // Two rows swapped, then the panel's button back to the hub.
            EXPECT_TRUE(GFXPostClickControl(&alineacion->FilaTitular(3)));
            EXPECT_TRUE(GFXPostClickControl(&alineacion->FilaReserva(1)));
            EXPECT_TRUE(GFXPostClickId(alineacion, 900));
        })
        .Accion([&] {
            auto* hub = dynamic_cast<KLBWinMenuPrincipal*>(CRORIridow::modalWindow);
            vistas.push_back(hub ? "hub" : "?");
            // The standard layout's continue button.
            EXPECT_TRUE(hub && GFXPostClickId(hub, 915));
        })
        .Encolar();
    EXPECT_EQ(m_pVentana->NavegarPantallas(&Club(), 911, 0), 915);
    EXPECT_EQ(vistas, (std::vector<std::string>{"hub", "alineacion", "hub"}));
    EXPECT_EQ(titular->m_nHueco, 13);
    EXPECT_EQ(reserva->m_nHueco, 4);
    EXPECT_EQ(reserva->m_nHuecoGuardado, 4);
}

}  // namespace
