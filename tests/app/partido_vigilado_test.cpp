// A watched match between computer clubs played through the match record: the pre-match panel
// and the match screens at half time and at the end come from the application's screen loops.
#include "../competitions/partido_comun.h"
#include "app_entorno.h"

#include "app/pantallaspartido.h"
#include "competitions/enlacepartido.h"
#include "core/opcionespartido.h"

namespace {

class PartidoVigilado : public PruebaPartido {
protected:
    void SetUp() override
    {
        PruebaPartido::SetUp();
        GFXIniciarPruebas();
        GuionPantallas() = CGuionPantallas();
        InstalarOpcionesPartidoPrincipal(&m_principal);
        InstalarPantallasPartido();
        m_pfnPanel = FabricaPantallas::SetCreadorPantalla(991, &CrearPantallaPrueba<991>);
        m_pfnPartido = FabricaPantallas::SetCreadorPantalla(942, &CrearPantallaPrueba<942>);
    }
    void TearDown() override
    {
        FabricaPantallas::SetCreadorPantalla(991, m_pfnPanel);
        FabricaPantallas::SetCreadorPantalla(942, m_pfnPartido);
        EnlacePartido() = CEnlacePartido();
        InstalarOpcionesPartidoPrincipal(nullptr);
        CContextoJuego::m_bMostrarPartidos = 0;
        CContextoJuego::m_pPartidoActual = nullptr;
        GFXIniciarPruebas();
        PruebaPartido::TearDown();
    }

    COpcionesPartido m_principal;
    FnCrearPantalla m_pfnPanel = nullptr;
    FnCrearPantalla m_pfnPartido = nullptr;
};

TEST_F(PartidoVigilado, PanelPrevioMediaParteYFinal)
{
    CContextoJuego::m_bMostrarPartidos = 1;
    m_principal.m_nModo = COpcionesPartido::kModo3D;
    // The panel goes to the match options and back, then continues; the match
    // screen continues at half time and at the end.
    GuionPantallas().Resultados({998, 915, 915, 915});
    CPartido p = NuevoPartido();
    p.m_bVer = 1;
    p.Jugar(true, false);
    EXPECT_EQ(p.m_bJugado, 1);
    const CGuionPantallas& g = GuionPantallas();
    ASSERT_EQ(g.Ids(), (std::vector<int>{991, 991, 942, 942}));
    EXPECT_EQ(g.visitas[2].valor, 1) << "half time";
    EXPECT_EQ(g.visitas[3].valor, 6) << "end of the match";
    EXPECT_EQ(g.inesperadas, 0);
    EXPECT_EQ(g.destruidas, 4) << "no screen survives its loop";

    // Not watched: no panel and no screen.
    GuionPantallas() = CGuionPantallas();
    CPartido q = NuevoPartido();
    q.Jugar(true, false);
    EXPECT_TRUE(GuionPantallas().visitas.empty());
}

}  // namespace
