// The player card tests' club: a human club office with its manager, the card's options off, no
// match in progress, 17 squad players and a fresh player-card request.
#pragma once

#include "app/enlacewidgets.h"
#include "club/humanoequipoclub.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "entorno_club.h"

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
};
