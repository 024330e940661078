// The player card tests' club: a human club office with its manager, the card's options off, no
// match in progress, 17 squad players and a fresh player-card request.
#pragma once

#include <string>

#include "app/enlacewidgets.h"
#include "app/ventanamensaje.h"
#include "club/humanoequipoclub.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "entorno_club.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "screens/club/playercard/klbwinfichaj.h"

class PruebaFicha : public PruebaClubVentana {
protected:
    void SetUp() override
    {
        PruebaClubVentana::SetUp();
        ClubDelManager();
        for (int n : {OPCION_FILIAL, OPCION_AMISTOSO, OPCION_FINANZAS_AUTOMATICAS, OPCION_ENVEJECER})
            CContextoJuego::m_pOpciones->SetOpcion(n, 0);
        CKlbGFXDialog::s_bPartidoEnJuego = false;
        Plantilla(kClub, 17);
        PeticionFichaJugador() = CPeticionFichaJugador();
    }
    void TearDown() override
    {
        for (int n : {OPCION_FILIAL, OPCION_AMISTOSO, OPCION_FINANZAS_AUTOMATICAS})
            CContextoJuego::m_pOpciones->SetOpcion(n, 0);
        CKlbGFXDialog::s_bPartidoEnJuego = false;
        Club().m_aJuveniles.RemoveAll();
        Club().m_nFilial = 0;
        PruebaClubVentana::TearDown();
    }
    // The card of player `j` made and shown as a request for page `pagina` makes it; whether it
    // opened on page `esperada`.
    bool AbrirEn(KLBWinFichaj& f, CJugador& j, int pagina, int esperada)
    {
        PeticionFichaJugador().m_pJugador = &j;
        PeticionFichaJugador().m_nPagina = pagina;
        if (!f.Init(&m_Pantalla, &Club(), 0))
            return false;
        f.Show();
        return f.PaginaAbierta() == esperada;
    }
    // Runs the card with one step, the bar `barra` opened and its item `id` clicked, and ends the run.
    static void ElegirEnBarra(KLBWinFichaj& f, CBarraMenuFicha& barra, int id)
    {
        CGFXGuion g;
        g.Accion([&f, &barra, id] {
            barra.AbrirLista();
            ASSERT_TRUE(GFXPostClickId(&f, static_cast<uint32_t>(id))) << id;
        });
        g.Terminar(0);
        g.EjecutarModal(f);
    }
    // Opens the bar of the card holding the item and clicks the item.
    static void ElegirEnBarras(KLBWinFichaj& f, int id)
    {
        for (CBarraMenuFicha* b : {&f.BarraEntrenador(), &f.BarraMercado(), &f.BarraSeguimiento()})
            if (b->IsCreated() && b->TieneOpcion(id)) {
                b->AbrirLista();
                ASSERT_TRUE(GFXPostClickId(&f, static_cast<uint32_t>(id))) << id;
                return;
            }
        FAIL() << "no item " << id;
    }
    static void Elegir(CGFXGuion& g, KLBWinFichaj& f, int id)
    {
        g.Accion([&f, id] { ElegirEnBarras(f, id); });
    }
    // Checks the text of the message on top (its line breaks as spaces) and answers it, as its
    // button or its time-out would.
    static void Mensaje(CGFXGuion& g, const std::string& texto, int boton = GFX_MB_ACEPTAR)
    {
        g.Accion([texto, boton] {
            auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
            ASSERT_NE(m, nullptr) << "expected: " << texto;
            EXPECT_EQ(SinSaltos(m->Texto().GetText()), SinSaltos(texto));
            m->EndModal(boton);
        });
    }
    // A menu entry chosen on the card, its message expected and answered with `boton`: the card's modal
    // result (0: it stays).
    static int ResultadoConMensaje(KLBWinFichaj& f, int id, const std::string& texto, int boton = GFX_MB_ACEPTAR)
    {
        CGFXGuion g;
        Elegir(g, f, id);
        Mensaje(g, texto, boton);
        g.Terminar(0);
        return g.EjecutarModal(f);
    }
};
