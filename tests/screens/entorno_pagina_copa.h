// A competition's results page, headless: a main window, the page's maker installed and the test's
// own competition in the game's list; the page made by the competition and opened on it for a club
// (10 unless the test names another), a click delivered, and the page closed before the list is
// emptied.
#pragma once
#include <cstdint>
#include <memory>

#include "core/contexto.h"
#include "core/listacompeticiones.h"
#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"

template <class Pagina, class Competicion>
class PruebaPaginaCopa : public PruebaPantallas {
protected:
    void SetUp() override
    {
        PruebaPantallas::SetUp();
        m_pPrincipal = std::make_unique<CGFXMainWindow>();
        Pagina::Instalar();
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(&m_copa);
    }
    void TearDown() override
    {
        m_pPagina.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        m_pPrincipal.reset();
        PruebaPantallas::TearDown();
    }
    // The page, or null where it refuses the competition as it stands.
    Pagina* Abrir(uint16_t equipo = 10)
    {
        m_pPagina.reset(dynamic_cast<Pagina*>(m_copa.CrearPaginaPrincipal(0)));
        EXPECT_NE(m_pPagina, nullptr);
        if (!m_pPagina || !m_pPagina->PuedeAbrir(nullptr, &m_copa))
            return nullptr;
        EXPECT_TRUE(m_pPagina->Abrir(&m_Pantalla, &m_copa, 1, equipo));
        return m_pPagina.get();
    }
    void Click(CGFXButtonControl& b)
    {
        GFXPostClick(&b);
        GFXProcesarMensajes();
    }
    static bool Activa(CGFXButtonControl& b) { return b.IsCreated() && b.IsEnabled(); }

    std::unique_ptr<CGFXMainWindow> m_pPrincipal;
    std::unique_ptr<Pagina> m_pPagina;
    Competicion m_copa;
};
