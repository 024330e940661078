// The small display elements with the match standing still: the tactic panels pulled into the
// screen, timed showing, the incident box's icon and place, the controlled player's panel and the
// player selection's enabled rows and mark.
#include <gtest/gtest.h>

#include <string>

#include "entorno_simulador.h"
#include "platform/lienzo/gfx/ventana.h"
#include "simulator/presentation/dialogogol.h"
#include "simulator/presentation/elementospartido.h"
#include "simulator/presentation/menuspartido.h"

namespace {

using simtest::CPartidoPrueba;

uint32_t g_nRelojElementos = 0;

class ElementosPartido : public ::testing::Test {
protected:
    void SetUp() override
    {
        CRORIridow::language = 0;
        CargarRecursosMenus();
        g_nRelojElementos = 1000;
        g_pRelojMenusPartido = [] { return g_nRelojElementos; };
    }
    void TearDown() override
    {
        g_pRelojMenusPartido = nullptr;
        ListaMenus.DestruyeTodosMenus();
        LiberarRecursosMenus();
    }
};

TEST_F(ElementosPartido, PanelesDeTacticaEncajadosEnLaPantalla)
{
    CPartidoPrueba p;
    MostrarNombreTactica(*p.sim, 1, "4-4-2");
    MostrarNombreTactica(*p.sim, 0, "5-3-2");
    auto* h = dynamic_cast<CPanelTactica*>(ListaMenus.ObtenerMenu("h"));
    auto* i = dynamic_cast<CPanelTactica*>(ListaMenus.ObtenerMenu("i"));
    ASSERT_NE(h, nullptr);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(h->Lado(), 2);
    EXPECT_EQ(i->Lado(), 0);
    EXPECT_FALSE(h->Activado());
    EXPECT_EQ(h->m_nDuracion, 1000u);
    // (2000, 1000) and (0, 1000) on 640 x 480.
    h->Encajar(640, 480);
    i->Encajar(640, 480);
    EXPECT_EQ(h->X(), 431);
    EXPECT_EQ(h->Y(), 454);
    EXPECT_EQ(i->X(), 0);
    EXPECT_EQ(i->Y(), 454);
    EXPECT_EQ(h->Texto().X(), 0);
    EXPECT_EQ(i->Texto().X(), 48);
    EXPECT_FLOAT_EQ(h->Icono().AreaPantalla().x0, 0.925f);
    // A second change of the same side reuses the panel with the new text.
    MostrarNombreTactica(*p.sim, 1, "3-5-2");
    EXPECT_EQ(ListaMenus.ObtenerMenu("h"), h);
    EXPECT_STREQ(h->Texto().Texto(), "3-5-2");
    EXPECT_EQ(h->X(), 2000) << "placed out of the screen again; the drawing pulls it back";
    // Nothing in presentation mode 2.
    CPartidoPrueba rapido(COpcionesPartido::kModoRapido);
    ListaMenus.DestruyeTodosMenus();
    MostrarNombreTactica(*rapido.sim, 0, "x");
    EXPECT_EQ(ListaMenus.NumMenus(), 0);
}

TEST_F(ElementosPartido, MostradoUnSegundoHastaElFinalInclusive)
{
    CPartidoPrueba p;
    for (const uint32_t inicio : {1000u, 0xFFFFFF00u}) {
        SCOPED_TRACE(inicio);
        g_nRelojElementos = inicio;
        MostrarNombreTactica(*p.sim, 0, "x");
        auto* i = dynamic_cast<CPanelTactica*>(ListaMenus.ObtenerMenu("i"));
        ASSERT_NE(i, nullptr);
        g_nRelojElementos = inicio + 1000;
        EXPECT_TRUE(i->SigueVisible());
        g_nRelojElementos = inicio + 1001;
        EXPECT_FALSE(i->SigueVisible());
        EXPECT_FALSE(i->Visible());
        EXPECT_EQ(i->m_nInicio, kSinTiempoMenu);
        EXPECT_EQ(i->m_nDuracion, kSinTiempoMenu);
    }
}

TEST_F(ElementosPartido, CajaDeIncidencia)
{
    CPartidoPrueba p;
    MostrarIncidencia(*p.sim, 3, "9 Delantero", "GOL");
    auto* j = dynamic_cast<CMensajeIncidencia*>(ListaMenus.ObtenerMenu("j"));
    ASSERT_NE(j, nullptr);
    EXPECT_TRUE(j->Visible());
    EXPECT_EQ(j->m_nDuracion, 4000u);
    EXPECT_STREQ(j->Nombre().Texto(), "9 Delantero");
    EXPECT_STREQ(j->Tipo().Texto(), "GOL");
    EXPECT_FLOAT_EQ(j->Icono().AreaTextura().x0, 0.875f);
    EXPECT_FLOAT_EQ(j->Icono().AreaTextura().y0, 0.53125f);
    EXPECT_EQ(j->Tipo().Y(), 0);
    EXPECT_EQ(j->Nombre().Y(), 20);
    j->Colocar(480, true);
    EXPECT_EQ(j->X(), 5);
    EXPECT_EQ(j->Y(), 480 - 40 - 6);
    j->Colocar(480, false);
    EXPECT_EQ(j->X(), 1);
    EXPECT_EQ(j->Y(), 480 - 40 - 2);
    // With the board after a goal covering the bottom rows: centred above its strip.
    j->Colocar(600, true, 800, 97);
    EXPECT_EQ(j->X(), (800 - 210) / 2);
    EXPECT_EQ(j->Y(), 600 - 97 - 40 - 6);
    // The kind without a box shows none.
    ListaMenus.DestruyeTodosMenus();
    MostrarIncidencia(*p.sim, 5, "x", "y");
    EXPECT_EQ(ListaMenus.ObtenerMenu("j"), nullptr);
}

TEST_F(ElementosPartido, SeleccionDeJugadores)
{
    CMenuJugadores s;
    EXPECT_STREQ(s.OpcionJugador(10).Texto(), "Jugador 10");
    EXPECT_FALSE(s.QuieroPararJuego());
    for (const int n : {0, 11, 7}) {
        s.ActivarOpciones(n);
        for (int i = 0; i < CMenuJugadores::kNumOpciones; ++i)
            EXPECT_EQ(s.OpcionJugador(i).Activa(), i < n) << n << " " << i;
    }
    s.MarcarJugador(4);
    for (int i = 0; i < CMenuJugadores::kNumOpciones; ++i)
        EXPECT_EQ(s.OpcionJugador(i).Estado(), i == 4 ? OPC3D_SELECCIONADA : OPC3D_NORMAL) << i;
    // The keys do not move the mark: the simulator does.
    s.EvTeclaAbajo();
    s.EvTeclaArriba();
    EXPECT_EQ(s.Marcado(), 4);
    EXPECT_EQ(s.OpcionJugador(4).Estado(), OPC3D_SELECCIONADA);
}

TEST_F(ElementosPartido, PanelDelJugadorYEleccionDeLanzador)
{
    CPartidoPrueba p;
    CrearMenusPartido(*p.sim);
    CSimulador& s = *p.sim;
    CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[9];
    j.m_nEstamina = 50;
    s.m_nEstado = CSimulador::kJuego;
    s.m_Balon.m_pPoseedor = &j;
    s.m_Balon.m_pUltimoToque = &j;
    ActualizarElementosPartido(s);
    auto* k = dynamic_cast<CBarrasEnergia*>(ListaMenus.ObtenerMenu("k"));
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->Visible());
    EXPECT_FALSE(k->Activado());
    EXPECT_FLOAT_EQ(k->Valor(), 0.5f);
    char linea[96];
    s.LineaJugadorHUD(&j, linea, sizeof linea);
    EXPECT_STREQ(k->Nombre().Texto(), linea);
    k->Colocar(640, 480);
    EXPECT_EQ(k->X(), (640 - 180 - 1) / 2);
    EXPECT_EQ(k->Y(), 480 - 30 - 6);
    // Nobody holding the ball: hidden.
    s.m_Balon.m_pPoseedor = nullptr;
    ActualizarElementosPartido(s);
    EXPECT_FALSE(k->Visible());
    // A taker to choose: the restart team's players, the candidate marked, the match not held.
    auto* sel = dynamic_cast<CMenuJugadores*>(ListaMenus.ObtenerMenu("s"));
    ASSERT_NE(sel, nullptr);
    EXPECT_FALSE(sel->Visible());
    s.m_bEsperaEleccion = 1;
    s.m_pEjecutor = &s.m_aEquipos[1].m_aJugadores[3];
    s.m_nCandidato = 3;
    ActualizarElementosPartido(s);
    EXPECT_TRUE(sel->Visible() && sel->Activado());
    EXPECT_EQ(sel->Marcado(), 3);
    s.LineaJugadorHUD(&s.m_aEquipos[1].m_aJugadores[0], linea, sizeof linea);
    EXPECT_STREQ(sel->OpcionJugador(0).Texto(), linea);
    EXPECT_FALSE(ListaMenus.QuieroPararJuego());
    s.m_bEsperaEleccion = 0;
    ActualizarElementosPartido(s);
    EXPECT_FALSE(sel->Visible() || sel->Activado());
}

}  // namespace

namespace {

// Every kind line the match writes into the incident box, in every language, fits the line's width
// in the box's face: a longer one would run past the box's right edge.
TEST_F(ElementosPartido, LosRotulosDeIncidenciaCabenEnSuCajaEnCadaIdioma)
{
    CPartidoPrueba p;
    MostrarIncidencia(*p.sim, 3, "9 Delantero", "GOL");
    auto* j = dynamic_cast<CMensajeIncidencia*>(ListaMenus.ObtenerMenu("j"));
    ASSERT_NE(j, nullptr);
    const int ancho = j->Ancho() - j->Tipo().X();
    ASSERT_GT(ancho, 0);
    struct Grupo {
        ERotuloAviso tipo;
        int primera, ultima;
    };
    const Grupo grupos[] = {{ERotuloAviso::kIncidente, 1, 8}, {ERotuloAviso::kTarjeta, 0, 2}};
    for (int idioma = 0; idioma < 7; ++idioma)
        for (const Grupo& g : grupos)
            for (int fila = g.primera; fila <= g.ultima; ++fila) {
                const char* t = RotuloAviso(g.tipo, fila, idioma);
                EXPECT_STRNE(t, "") << "language " << idioma << ", row " << fila;
                EXPECT_LE(FuenteHelneb11.Medida(t).cx, ancho - 4) << "language " << idioma << ": " << t;
            }
    EXPECT_STREQ(RotuloAviso(ERotuloAviso::kIncidente, 9, 1), "");
}

// The man's line holds his shirt number and a name of up to 31 letters: the box grows to hold the
// longest of its lines, and goes back to its own width for short ones.
TEST_F(ElementosPartido, LaCajaDeIncidenciaCreceConElNombreMasLargo)
{
    CPartidoPrueba p;
    const std::string largo = "23 " + std::string(31, 'W');
    const struct {
        std::string nombre, tipo;
        bool crece;
    } casos[] = {{largo, "GOL", true}, {"9 Delantero", "2º CARTELLINO GIALLO", false}, {"7 Pe", "GOL", false}};
    for (const auto& c : casos) {
        MostrarIncidencia(*p.sim, 3, c.nombre.c_str(), c.tipo.c_str());
        auto* j = dynamic_cast<CMensajeIncidencia*>(ListaMenus.ObtenerMenu("j"));
        ASSERT_NE(j, nullptr);
        for (CGFX3DMenuOption* o : {&j->Nombre(), &j->Tipo()}) {
            const int ancho = FuenteHelneb11.Medida(o->Texto()).cx;
            EXPECT_LE(o->X() + ancho, j->Ancho()) << o->Texto();
            EXPECT_LE(ancho, o->Ancho()) << o->Texto();
        }
        EXPECT_EQ(j->Ancho() > 210, c.crece) << c.nombre;
        // Bottom left, clear of the controlled man's panel centred along the bottom.
        j->Colocar(480, true, 640);
        const int izquierdaPanel = (640 - CBarrasEnergia::kAncho - 1) / 2;
        const int arribaPanel = 480 - 6 - CBarrasEnergia::kAlto;
        EXPECT_TRUE(j->X() + j->Ancho() < izquierdaPanel || j->Y() + j->Alto() < arribaPanel) << c.nombre;
        EXPECT_EQ(j->Y() == 480 - 40 - 6, !c.crece) << c.nombre;
        // Still centred over the board's strip, inside the picture.
        j->Colocar(480, true, 640, 78);
        EXPECT_GE(j->X(), 0);
        EXPECT_LE(j->X() + j->Ancho(), 640);
    }
    EXPECT_STREQ(RotuloAviso(ERotuloAviso::kTarjeta, 0, 7), "");
}

}  // namespace
