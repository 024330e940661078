// Where the menus one chooses from stand over a drawn match: clear of the score box at the top left,
// of the controlled player's panel, the incident box and the board after a goal along the bottom,
// on the window's sizes and in every language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entorno_menus.h"
#include "entorno_simulador.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/menu3d.h"
#include "simulator/presentation/elementospartido.h"
#include "simulator/presentation/marcador.h"
#include "simulator/presentation/marcador3d.h"
#include "simulator/presentation/menuspartido.h"
#include "texts/tablas.h"

namespace {

using simtest::PulsarTecla;
using enum simtest::TeclaMenu;

SCajaPartido CajaDe(const CGFX3DMenu& m)
{
    return {m.X(), m.Y(), m.X() + m.Ancho(), m.Y() + m.Alto()};
}

std::string Texto(const SCajaPartido& c)
{
    return "(" + std::to_string(c.x0) + ", " + std::to_string(c.y0) + ") to (" + std::to_string(c.x1) + ", " +
           std::to_string(c.y1) + ")";
}

class MenusFranja : public simtest::PruebaMenus {
protected:
    void TearDown() override
    {
        ObtenerMarcador().Limpiar();
        ObtenerMarcador().m_bVisible = 0;
        simtest::PruebaMenus::TearDown();
        textos::principal::AplicarIdiomaJuego(textos::principal::g_nIdioma);
    }
};

// Each menu of the pause menu's family, the close question and the set-piece taker choice, opened
// over a match in play whose controlled player's panel and incident box are up, and again with
// the board after a goal along the bottom with a scorer above its end: every menu stands inside
// the picture, clear of the score box and of each of those boxes, and shows the rows its band
// holds (at least eight, or all it has).
TEST_F(MenusFranja, LosMenusNoTapanElMarcadorNiLosPaneles)
{
    struct SIdioma {
        int codigo, indice;
    };
    // The game's language codes with the engine's index of each.
    const SIdioma idiomas[] = {{1, 0}, {2, 4}, {3, 1}, {4, 2}, {5, 5}, {6, 3}, {7, 6}};
    struct SPantalla {
        int ancho, alto;
    };
    const SPantalla pantallas[] = {{640, 480}, {800, 600}};
    // The pause menu's option that opens a submenu, and the submenu's name; -1 the pause menu itself.
    struct SMenu {
        int opcion;
        const char* nombre;
    };
    const SMenu menus[] = {{-1, "d"},
                           {CMenuPausa::kCambios, "m"},
                           {CMenuPausa::kCamara, "o"},
                           {CMenuPausa::kGraficas, "p"},
                           {CMenuPausa::kSonido, "MENU DE SONIDO"},
                           {CMenuPausa::kControles, "n"}};
    for (const SPantalla& pantalla : pantallas) {
        CGFX3DDevice d;
        ASSERT_TRUE(d.Create(pantalla.ancho, pantalla.alto)) << "no OpenGL context: " << d.Error();
        for (const SIdioma& idioma : idiomas) {
            textos::principal::AplicarIdiomaJuego(idioma.codigo);
            CRORIridow::language = idioma.indice;
            for (bool tablero : {false, true}) {
                // The menus, then the close question and the taker choice, each on a match of its own.
                for (int k = 0; k < static_cast<int>(std::size(menus)) + 2; ++k) {
                    ListaMenus.DestruyeTodosMenus();
                    auto control = simtest::Control();
                    control->m_Opciones.m_nRenderizador = 2;
                    control->m_Opciones.m_nAncho = pantalla.ancho;
                    control->m_Opciones.m_nAlto = pantalla.alto;
                    control->m_aEquipos[0].m_bHumano = 1;
                    simtest::CPartidoPrueba p(std::move(control), 7);
                    CSimulador& s = *p.sim;
                    p.control->m_aEquipos[0].SetNombre("Real Club Sanolguera");
                    p.control->m_aEquipos[1].SetNombre("Deportivo Casbira");
                    s.m_nAnchoPantalla = pantalla.ancho;
                    s.m_nAltoPantalla = pantalla.alto;
                    s.m_nEstado = CSimulador::kJuego;
                    CrearMenusPartido(s);
                    // The controlled man's panel follows the ball's holder; the incident box shows four seconds.
                    s.m_Balon.m_pPoseedor = &s.m_aEquipos[0].m_aJugadores[9];
                    MostrarIncidencia(s, 1, "Alexandre Fernandes Aramora", "FALTA");
                    // The board after a goal, with the match's scorers.
                    CMarcadorPartido& marcador = ObtenerMarcador();
                    marcador.Limpiar();
                    marcador.m_bVisible = 0;
                    if (tablero) {
                        marcador.AniadirGoleadorLocal("J2010 12'");
                        marcador.AniadirGoleadorLocal("J2010 40'");
                        marcador.m_bVisible = 1;
                    }
                    std::string nombre;
                    if (k < static_cast<int>(std::size(menus))) {
                        nombre = menus[k].nombre;
                        PulsarTecla(s, kTeclaEsc);
                        auto* pausa = dynamic_cast<CMenuPausa*>(ListaMenus.ObtenerMenu("d"));
                        ASSERT_NE(pausa, nullptr);
                        if (menus[k].opcion >= 0) {
                            for (int i = 0; i < CMenuPausa::kNumOpciones; ++i)
                                if (pausa->OpcionActual() != menus[k].opcion)
                                    PulsarTecla(s, kTeclaAbajo);
                            PulsarTecla(s, kTeclaEnter);
                        }
                    } else if (k == static_cast<int>(std::size(menus))) {
                        nombre = "cierre";
                        ASSERT_NE(AbrirPreguntaCierre(s), nullptr);
                    } else {
                        nombre = "s";
                        s.m_bEsperaEleccion = 1;
                        s.m_pEjecutor = &s.m_aEquipos[0].m_aJugadores[9];
                    }
                    SCOPED_TRACE(std::to_string(pantalla.ancho) + "x" + std::to_string(pantalla.alto) +
                                 ", language " + std::to_string(idioma.codigo) + (tablero ? ", the board up" : "") +
                                 ", menu " + nombre);
                    // Two frames: what the first drew settles where the boxes stand.
                    ASSERT_TRUE(s.DibujarFrame(d));
                    ASSERT_TRUE(s.DibujarFrame(d));
                    // The menu drawn: the one shown of bars (the close question hides what was open).
                    std::vector<const CGFX3DMenuAlfa*> vistos;
                    for (int i = 0; i < ListaMenus.NumMenus(); ++i)
                        if (const auto* m = dynamic_cast<const CGFX3DMenuAlfa*>(ListaMenus.Menu(i)); m && m->Visible())
                            vistos.push_back(m);
                    ASSERT_EQ(vistos.size(), 1u);
                    const CGFX3DMenuAlfa& menu = *vistos[0];
                    if (nombre != "cierre")
                        EXPECT_STREQ(menu.Nombre(), nombre.c_str());
                    const SCajaPartido caja = CajaDe(menu);
                    SCOPED_TRACE("the menu at " + Texto(caja));
                    EXPECT_GE(caja.x0, 0);
                    EXPECT_GE(caja.y0, 0);
                    EXPECT_LE(caja.x1, pantalla.ancho);
                    EXPECT_LE(caja.y1, pantalla.alto);
                    // The boxes it keeps clear of, read from where they were drawn.
                    std::vector<std::pair<std::string, SCajaPartido>> cajas;
                    const int* m = s.m_anCajaMarcador;
                    cajas.push_back({"the score box", {m[0], m[1], m[2], m[3]}});
                    ASSERT_GT(m[2], pantalla.ancho / 5) << "no score box drawn";
                    ASSERT_GT(m[3], 20) << "no score box drawn";
                    const CGFX3DMenu* k = ListaMenus.ObtenerMenu("k");
                    ASSERT_TRUE(k && k->Visible()) << "the controlled man's panel";
                    cajas.push_back({"the controlled man's panel", CajaDe(*k)});
                    const CGFX3DMenu* j = ListaMenus.ObtenerMenu("j");
                    ASSERT_TRUE(j && j->Visible()) << "the incident box";
                    cajas.push_back({"the incident box", CajaDe(*j)});
                    if (tablero) {
                        const auto* g = dynamic_cast<const CMarcador3D*>(ListaMenus.ObtenerMenu("g"));
                        // The strip from 402 rows of 480 down; the scorers' box above its left end.
                        const SCajaPartido tira{0, pantalla.alto * 402 / 480, pantalla.ancho, pantalla.alto};
                        cajas.push_back({"the board's strip", tira});
                        ASSERT_TRUE(g->m_CajaLocal.Visible());
                        cajas.push_back({"the scorers' box", CajaDe(g->m_CajaLocal)});
                    }
                    for (const auto& [que, otra] : cajas) {
                        ASSERT_FALSE(otra.Vacia()) << que;
                        EXPECT_FALSE(caja.Corta(otra)) << que << " at " << Texto(otra);
                    }
                    EXPECT_GE(menu.FilasVisibles(), std::min(menu.NumOpciones(), 8));
                }
            }
        }
    }
}

}  // namespace
