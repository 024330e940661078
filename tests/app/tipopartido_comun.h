// The tests of the match-type page: the application started with the screens' pictures and a 3D
// list that allows 3D, the match options at their defaults in mode 0, and clubs 40 (home) and 50
// (away); the page, the clubs, the managers and the current match taken away at the end.
#pragma once
#include <memory>

#include "app/tipopartido.h"
#include "app_entorno.h"
#include "comun/graficos_pantallas.h"
#include "core/humanoequipo.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/opcionespartido.h"
#include "core/partido.h"
#include "platform/lienzo/gfx/api3d.h"

// A 3D list that says 3D can be used (mode 0 stays).
struct CListaCon3DTipo : CGFXListaAPIs {
    bool Is3DOK() const override { return true; }
};

class PruebaTipoPartido : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        ASSERT_TRUE(GraficosPantallasPrueba());
        Ventana().Arrancar();
        GFXPonerListaAPIs(&m_Lista3D);
        m_Opciones.PorDefecto();
        m_Opciones.m_nModo = 0;
    }
    void TearDown() override
    {
        m_pPagina.reset();
        CContextoJuego::m_pPartidoActual = nullptr;
        if (CContextoJuego::m_pListaManagers)
            CContextoJuego::m_pListaManagers->SetSize(0);
        if (CContextoJuego::m_pListaEquipos)
            CContextoJuego::m_pListaEquipos->m_aEquipos.SetSize(0);
        GFXPonerListaAPIs(nullptr);
        Ventana().Finalizar();
        PruebaApp::TearDown();
    }
    // The match between clubs 40 and 50 made the current one.
    void PartidoActual()
    {
        m_Partido.m_nLocal = 40;
        m_Partido.m_nVisitante = 50;
        CContextoJuego::m_pPartidoActual = &m_Partido;
    }
    // Clubs 40 (home) and 50 (away); each human one gets a manager and an office.
    void Clubes(bool localHumano, bool visitanteHumano)
    {
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        equipos.m_aEquipos.SetSize(2);
        equipos.m_aEquipos[0].m_nId = 40;
        equipos.m_aEquipos[1].m_nId = 50;
        CListaManagers& managers = *CContextoJuego::m_pListaManagers;
        const bool humanos[2] = {localHumano, visitanteHumano};
        int n = 0;
        for (int i = 0; i < 2; ++i)
            if (humanos[i]) {
                managers.SetSize(static_cast<uint32_t>(n + 1));
                managers[static_cast<uint32_t>(n)].m_nEquipo = i == 0 ? 40u : 50u;
                equipos.m_aEquipos[i].m_pOficina = new CHumanoEquipo();
                equipos.m_aEquipos[i].m_pOficina->m_nIndiceManager = static_cast<uint32_t>(n);
                ++n;
            }
    }
    // The page made on the window with the test's options.
    KLBWinTipoPartido& Abrir()
    {
        m_pPagina = std::make_unique<KLBWinTipoPartido>();
        m_pPagina->PonerOpciones(&m_Opciones);
        EXPECT_TRUE(m_pPagina->Crear(&Ventana()));
        return *m_pPagina;
    }

    CListaCon3DTipo m_Lista3D;
    COpcionesPartido m_Opciones;
    CPartido m_Partido;
    std::unique_ptr<KLBWinTipoPartido> m_pPagina;
};
