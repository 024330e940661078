// The substitutions and tactics menu with the match standing still: blocks by human team, the
// cursor off the team names, tactic choices, the substitution request and its indicator letter, and
// the request rows dead in the shoot-out.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "entorno_menus.h"
#include "entorno_simulador.h"
#include "platform/lienzo/gfx/ventana.h"
#include "simulator/presentation/menucambios.h"
#include "simulator/presentation/menuspartido.h"
#include "texts/tablas.h"

namespace {

using simtest::CPartidoPrueba;
using simtest::PulsarTecla;
using enum simtest::TeclaMenu;

class MenuCambios : public simtest::PruebaMenus {
protected:
    // A match whose sides are human as asked, with tactic names "L1".."L4" and "V1".."V4".
    static void Preparar(CPartidoPrueba& p, bool humano1, bool humano2)
    {
        p.control->m_aEquipos[0].m_bHumano = humano1 ? 1 : 0;
        p.control->m_aEquipos[1].m_bHumano = humano2 ? 1 : 0;
        for (int lado = 0; lado < 2; ++lado)
            for (int t = 0; t < 4; ++t)
                std::snprintf(p.control->m_aEquipos[lado].m_aszTacticas[t], 256, "%c%d", lado ? 'V' : 'L', t + 1);
        CrearMenusPartido(*p.sim);
    }
    // Escape, the cursor to "CAMBIOS Y TÁCTICAS" and Enter: the menu "m".
    static CMenuCambios* AbrirDesdePausa(CPartidoPrueba& p)
    {
        PulsarTecla(*p.sim, kTeclaEsc);
        auto* d = dynamic_cast<CMenuPausa*>(ListaMenus.ObtenerMenu("d"));
        if (!d || !d->Visible())
            return nullptr;
        for (int i = 0; i < CMenuPausa::kNumOpciones && d->OpcionActual() != CMenuPausa::kCambios; ++i)
            PulsarTecla(*p.sim, kTeclaAbajo);
        PulsarTecla(*p.sim, kTeclaEnter);
        return dynamic_cast<CMenuCambios*>(ListaMenus.ObtenerMenu("m"));
    }
    // Moves the cursor with Down until it is on option i (at most a whole turn).
    static void IrA(CPartidoPrueba& p, CMenuCambios& m, int i)
    {
        for (int k = 0; k < CMenuCambios::kNumOpciones && m.OpcionActual() != i; ++k)
            PulsarTecla(*p.sim, kTeclaAbajo);
    }
};

TEST_F(MenuCambios, SoloElEquipoDosHumano)
{
    CPartidoPrueba p;
    Preparar(p, false, true);
    CMenuCambios* m = AbrirDesdePausa(p);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->Visible() && m->Activado());
    EXPECT_EQ(ListaMenus.m_pMenuActivo, m);
    EXPECT_FALSE(ListaMenus.ObtenerMenu("d")->Visible());
    EXPECT_STREQ(m->Titulo(), "CAMBIOS Y TÁCTICAS");
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(m->OpcionCambios(i).Activa()) << i;
    for (int i = 6; i < CMenuCambios::kNumOpciones; ++i)
        EXPECT_TRUE(m->OpcionCambios(i).Activa()) << i;
    EXPECT_STREQ(m->OpcionCambios(CMenuCambios::kTactica2 + 2).Texto(), "V3");
    EXPECT_STREQ(m->OpcionCambios(CMenuCambios::kCambio2).Texto(), "PEDIR CAMBIO");
    // Both ways round the list the cursor rests only on team 2's rows and the way back.
    for (const int tecla : {kTeclaAbajo, kTeclaArriba})
        for (int k = 0; k < 2 * CMenuCambios::kNumOpciones; ++k) {
            PulsarTecla(*p.sim, tecla);
            const int i = m->OpcionActual();
            EXPECT_TRUE(i > CMenuCambios::kSeparador2) << i;
            EXPECT_EQ(m->OpcionCambios(i).Estado(), OPC3D_SELECCIONADA);
        }
    // The third tactic row of team 2 switches team 2 to its third tactic and closes the menu.
    IrA(p, *m, CMenuCambios::kTactica2 + 2);
    PulsarTecla(*p.sim, kTeclaEnter);
    EXPECT_EQ(p.sim->m_aEquipos[1].m_nTactica, 2);
    EXPECT_EQ(p.sim->m_aEquipos[0].m_nTactica, 0);
    EXPECT_FALSE(m->Visible());
    EXPECT_EQ(ListaMenus.m_bMenuAbierto, 0);
    // The next Escape opens the pause menu again.
    PulsarTecla(*p.sim, kTeclaEsc);
    EXPECT_TRUE(ListaMenus.ObtenerMenu("d")->Visible());
}

TEST_F(MenuCambios, PedirDosVecesMuestraYQuitaLaLetra)
{
    struct Caso {
        int idioma;
        const char* letra;
    };
    // By the text tables' language: Spanish, English, German, Catalan, French (its "C" of
    // CHANGEMENT: the "R" it had is the instant replay's letter in the same box).
    const Caso casos[] = {{1, "C"}, {3, "S"}, {7, "A"}, {6, "C"}, {5, "C"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        textos::principal::AplicarIdioma(c.idioma);
        CPartidoPrueba p;
        Preparar(p, true, false);
        CMenuCambios* m = AbrirDesdePausa(p);
        ASSERT_NE(m, nullptr);
        IrA(p, *m, CMenuCambios::kCambio1);
        PulsarTecla(*p.sim, kTeclaEnter);
        EXPECT_EQ(p.sim->m_bCambioPedido, 1);
        EXPECT_FALSE(m->Visible());
        CGFX3DMenu* f = ListaMenus.ObtenerMenu("f");
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->Visible());
        EXPECT_FALSE(f->Activado());
        EXPECT_STREQ(static_cast<CMenuTexto*>(f)->Texto().Texto(), c.letra);
        EXPECT_EQ(ListaMenus.m_bMenuAbierto, 0);
        // Shown again as a replay ends with the request waiting: the same letter.
        p.sim->MostrarMenuCambio(true);
        EXPECT_STREQ(static_cast<CMenuTexto*>(f)->Texto().Texto(), c.letra) << "after a replay";
        // Asked again: withdrawn, the letter gone and the menu still open.
        ASSERT_EQ(AbrirDesdePausa(p), m);
        EXPECT_TRUE(m->Visible());
        IrA(p, *m, CMenuCambios::kCambio1);
        PulsarTecla(*p.sim, kTeclaEnter);
        EXPECT_EQ(p.sim->m_bCambioPedido, 0);
        EXPECT_FALSE(f->Visible());
        EXPECT_TRUE(m->Visible());
        EXPECT_EQ(ListaMenus.m_pMenuActivo, m);
        ListaMenus.DestruyeTodosMenus();
    }
    textos::principal::AplicarIdioma(textos::kIdiomaEspanol);
}

TEST_F(MenuCambios, EnLaTandaSoloLasTacticas)
{
    CPartidoPrueba p;
    Preparar(p, true, true);
    p.sim->m_nPeriodo = 4;
    CMenuCambios* m = AbrirDesdePausa(p);
    ASSERT_NE(m, nullptr);
    for (const int fila : {CMenuCambios::kCambio1, CMenuCambios::kCambio2}) {
        IrA(p, *m, fila);
        PulsarTecla(*p.sim, kTeclaEnter);
        EXPECT_EQ(p.sim->m_bCambioPedido, 0) << fila;
        EXPECT_TRUE(m->Visible()) << fila;
    }
    IrA(p, *m, CMenuCambios::kTactica1 + 3);
    PulsarTecla(*p.sim, kTeclaEnter);
    EXPECT_EQ(p.sim->m_aEquipos[0].m_nTactica, 3);
    EXPECT_FALSE(m->Visible());
}

TEST_F(MenuCambios, VolverAbreLaPausa)
{
    CPartidoPrueba p;
    Preparar(p, true, false);
    CMenuCambios* m = AbrirDesdePausa(p);
    ASSERT_NE(m, nullptr);
    IrA(p, *m, CMenuCambios::kVolver);
    PulsarTecla(*p.sim, kTeclaEnter);
    EXPECT_FALSE(m->Visible());
    CGFX3DMenu* d = ListaMenus.ObtenerMenu("d");
    EXPECT_TRUE(d->Visible() && d->Activado());
    EXPECT_EQ(ListaMenus.m_pMenuActivo, d);
    EXPECT_EQ(ListaMenus.m_bMenuAbierto, 1);
    // Opened again, the same menu is reused.
    EXPECT_EQ(AbrirDesdePausa(p), nullptr) << "the pause menu open: Escape closes it";
    EXPECT_EQ(AbrirDesdePausa(p), m);
}

// A club with fewer than four tactics plays every slot with its first, names and positions alike:
// each tactic it has gets one row, and the rows after it still choose what they name.
TEST_F(MenuCambios, CadaTacticaUnaVez)
{
    struct Caso {
        const char* que;
        const char* nombres[4];
        bool otrosPuntos;  // the repeated names with positions of their own
        std::vector<int> tacticas;  // the tactic slots with a row, in order
    };
    const Caso casos[] = {
        {"one tactic in every slot", {"NORMAL", "NORMAL", "NORMAL", "NORMAL"}, false, {0}},
        {"four tactics", {"A", "B", "C", "D"}, false, {0, 1, 2, 3}},
        {"two slots alike", {"A", "B", "A", "C"}, false, {0, 1, 3}},
        {"a name twice, each its own positions", {"A", "A", "B", "C"}, true, {0, 1, 2, 3}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CPartidoPrueba p;
        Preparar(p, true, true);
        CEquipoControl& e = p.control->m_aEquipos[0];
        for (int t = 0; t < 4; ++t) {
            std::snprintf(e.m_aszTacticas[t], sizeof e.m_aszTacticas[t], "%s", c.nombres[t]);
            for (CJugadorControl& j : e.m_aJugadores)
                j.m_aInicio[t] = c.otrosPuntos ? CPuntoFijo{100 * t, 7} : CPuntoFijo{0, 7};
        }
        CMenuCambios* m = AbrirDesdePausa(p);
        ASSERT_NE(m, nullptr);
        // The first side's rows: its name, the substitution, its tactics; then the other side's
        // name, substitution and four tactics, and the way back.
        std::vector<int> filas;
        for (int f = 0; m->OpcionDeFila(f) >= 0; ++f)
            filas.push_back(m->OpcionDeFila(f));
        std::vector<int> esperadas = {CMenuCambios::kSeparador1, CMenuCambios::kCambio1};
        for (int t : c.tacticas)
            esperadas.push_back(CMenuCambios::kTactica1 + t);
        for (int i = CMenuCambios::kSeparador2; i <= CMenuCambios::kVolver; ++i)
            esperadas.push_back(i);
        EXPECT_EQ(filas, esperadas);
        EXPECT_EQ(m->NumOpciones(), static_cast<int>(esperadas.size()));
        for (int f = 0; f < m->NumOpciones(); ++f)
            EXPECT_STREQ(m->Opcion(f)->Texto(), m->OpcionCambios(esperadas[static_cast<std::size_t>(f)]).Texto()) << f;
        // The other side's third tactic, its row moved up by the rows left out, is still its third.
        IrA(p, *m, m->FilaDeOpcion(CMenuCambios::kTactica2 + 2));
        PulsarTecla(*p.sim, kTeclaEnter);
        EXPECT_EQ(p.sim->m_aEquipos[1].m_nTactica, 2);
        EXPECT_FALSE(m->Visible());
        ListaMenus.DestruyeTodosMenus();
    }
}

}  // namespace
