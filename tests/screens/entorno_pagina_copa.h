// A competition's results page, headless: a main window and the page's maker installed; the page
// made by a competition and opened on it for a club (10 unless the test names another), a click
// delivered, and the page closed before the main window goes. With the test's own competition in the
// game's list: what the page shows phase by phase, and the page closed before the list is emptied.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/listacompeticiones.h"
#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/cups/paginacopa.h"
#include "texts/tx_comp.h"

// The page the competition makes, held in `pagina` and opened on the competition in `pantalla` for club
// 10.
template <class Pagina>
Pagina& AbrirPaginaDe(std::unique_ptr<Pagina>& pagina, CCompeticion& competicion, CGFXDialog& pantalla)
{
    pagina.reset(dynamic_cast<Pagina*>(competicion.CrearPaginaPrincipal(0)));
    EXPECT_NE(pagina, nullptr);
    EXPECT_TRUE(pagina->Abrir(&pantalla, &competicion, 1, 10));
    return *pagina;
}

// A cup page on its final, not yet played: round `ronda`, named the final, the previous round's arrow
// on and the next one's off, the winner's box made but empty, the final's information shown.
inline void ComprobarFinalPorJugar(CVentanaResultadosCopa& p, int ronda)
{
    auto activa = [](CGFXButtonControl& b) { return b.IsCreated() && b.IsEnabled(); };
    EXPECT_EQ(p.GetRonda(), ronda);
    EXPECT_STREQ(p.Cabecera().NombreRonda().GetText(), tx_comp::TX_FINAL);
    EXPECT_TRUE(activa(p.Cabecera().Anterior()));
    EXPECT_FALSE(activa(p.Cabecera().Siguiente()));
    ASSERT_TRUE(p.Ganador().IsCreated());
    EXPECT_STREQ(p.Ganador().Nombre().GetText(), "") << "the final is not played";
    EXPECT_TRUE(p.InfoFinal().IsCreated());
}

template <class Pagina>
class PruebaPaginaResultados : public PruebaPantallas {
protected:
    void SetUp() override
    {
        PruebaPantallas::SetUp();
        m_pPrincipal = std::make_unique<CGFXMainWindow>();
        Pagina::Instalar();
    }
    void TearDown() override
    {
        m_pPagina.reset();
        m_pPrincipal.reset();
        PruebaPantallas::TearDown();
    }
    // The page the competition makes, opened on it for club 10.
    Pagina& Abrir(CCompeticion& competicion) { return AbrirPaginaDe(m_pPagina, competicion, m_Pantalla); }
    void Click(CGFXButtonControl& b)
    {
        GFXPostClick(&b);
        GFXProcesarMensajes();
    }
    static bool Activa(CGFXButtonControl& b) { return b.IsCreated() && b.IsEnabled(); }

    std::unique_ptr<CGFXMainWindow> m_pPrincipal;
    std::unique_ptr<Pagina> m_pPagina;
};

template <class Pagina, class Competicion>
class PruebaPaginaCopa : public PruebaPaginaResultados<Pagina> {
protected:
    using PruebaPaginaResultados<Pagina>::m_pPagina;
    using PruebaPaginaResultados<Pagina>::m_Pantalla;
    using PruebaPaginaResultados<Pagina>::Activa;

    void SetUp() override
    {
        PruebaPaginaResultados<Pagina>::SetUp();
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(&m_copa);
    }
    void TearDown() override
    {
        m_pPagina.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        PruebaPaginaResultados<Pagina>::TearDown();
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

    // What the page shows in a phase of the competition: whether it opens, and then its round, the
    // round's name and which of the two round arrows are on (and, for a cup with groups, whether
    // the round is a group stage).
    struct SFase {
        int fase;
        bool abre;
        int ronda;
        const char* nombre;
        bool anterior, siguiente;
        bool grupos = false;
    };
    // Each phase in turn, put by `poner`(phase): the page opens or not as the case says; once open,
    // its round, the round's name and arrows, then `mas`(page, case) for what else it shows.
    template <class Poner, class Mas>
    void ComprobarFases(const std::vector<SFase>& casos, Poner poner, Mas mas)
    {
        for (const SFase& c : casos) {
            SCOPED_TRACE("phase " + std::to_string(c.fase));
            poner(c.fase);
            Pagina* p = Abrir();
            EXPECT_EQ(p != nullptr, c.abre);
            if (!p)
                continue;
            EXPECT_EQ(p->GetRonda(), c.ronda);
            EXPECT_STREQ(p->Cabecera().NombreRonda().GetText(), c.nombre);
            EXPECT_EQ(Activa(p->Cabecera().Anterior()), c.anterior);
            EXPECT_EQ(Activa(p->Cabecera().Siguiente()), c.siguiente);
            mas(*p, c);
        }
    }

    Competicion m_copa;
};
