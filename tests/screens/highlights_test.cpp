// The live-match screen: incident rows and their effects, the minute, score and possession
// widgets, speed and pause, the play button, the pitch view's mapping, ball frames and tracks, and
// whole watched matches of a human club run through the screen on the match simulator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "bmp_prueba.h"
#include "entorno_pantalla_partido.h"
#include "ventana_juego.h"
#include "comun/botones_en_imagen.h"
#include "comun/capacidades_delegadas.h"
#include "comun/graficos_pantallas.h"
#include "app/fabricapantallas.h"
#include "app/graficosnavegacion.h"
#include "app/klbgfxdialog.h"
#include "app/ventanaopciones.h"
#include "app/ventanamensaje.h"
#include "app/ventanaprincipal.h"
#include "competitions/controlpartido.h"
#include "competitions/enlacepartido.h"
#include "core/opciones.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/teclas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/lienzo/gl/menu3d.h"
#include "platform/win/crt.h"
#include "screens/club/squad/klbwinhighlights.h"
#include "screens/club/squad/partidovivo.h"
#include "simulator/simulador.h"
#include "simulator/sound/gestorsonido.h"
#include "texts/tx_gfxklbmainwnd.h"
#include "texts/tx_klbwinhighlights.h"
#include "texts/tablas.h"
#include "screens/pasoscomunes.h"
#include "comun/idioma_restaurado.h"

using partido::kLocal;
using partido::kVisitante;

namespace {

// A simulator that only holds what the screen reads.
class CSimuladorQuieto : public CSimulador {
public:
    bool Paso(KLBWinHighlights&) override { return true; }
};

// A plain dark 24-bit BMP of the screen's background (800 by 548, below the top bar) at its
// program path in the test's game folder.
void EscribirFondoHighlights(const std::filesystem::path& carpeta)
{
    bmp_prueba::EscribirBmpDeUnColor(carpeta / "graficos" / "fondos" / "fondo16.jpg", 800, 548, 15, 30, 60);
}

// Light pixels (white text on the dark background) of a screen rectangle.
int TintaClaraHighlights(const CRectangulo& rc)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) {
            const uint32_t c = GFXPixel(x, y);
            n += ((c >> 16) & 0xFF) > 150 && ((c >> 8) & 0xFF) > 150 && (c & 0xFF) > 150;
        }
    return n;
}

// The screen's message window stands over the fixture's main window.
class Highlights : public PruebaPantallaPartido<KLBWinHighlights> {
protected:
    void SetUp() override
    {
        PruebaPantallaPartido::SetUp();
        InstalarOpcionesPartidoPrincipal(&m_principal);
        m_principal.m_nModo = COpcionesPartido::kModoRapido;
        HacerHumano(kLocal);
        m_partido = NuevoPartido();
        CContextoJuego::m_pPartidoActual = &m_partido;
        CContextoJuego::m_bSinMensajes = 0;
    }
    void Limpiar() override
    {
        CContextoJuego::m_pPartidoActual = nullptr;
        CContextoJuego::m_bSinMensajes = 0;
        InstalarOpcionesPartidoPrincipal(nullptr);
        EnlacePartido() = CEnlacePartido();
    }

    KLBWinHighlights& Pantalla()
    {
        if (!m_pPantalla) {
            m_pPantalla = new KLBWinHighlights();
            EXPECT_NE(m_pPantalla->Init(nullptr, nullptr, 0), 0);
        }
        return *m_pPantalla;
    }
    // The screen with a still simulator attached, pitch 105 x 70.
    KLBWinHighlights& ConSimulador()
    {
        KLBWinHighlights& p = Pantalla();
        p.PonerPartido(&m_sim);
        return p;
    }
    void Pulsar(uint32_t id) { PulsarEn(Pantalla(), id); }
    // The screen on the main window with its background, the still simulator attached and the
    // match under way, the home side one man (shirt 4); false when the screen does not start.
    bool EnVentanaConUnLocal()
    {
        EscribirFondoHighlights(m_carpeta);
        m_pPantalla = new KLBWinHighlights();
        if (m_pPantalla->Init(m_pPrincipal.get(), nullptr, 0) == 0)
            return false;
        m_pPantalla->PonerPartido(&m_sim);
        m_pPantalla->m_bIniciado = true;
        CEquipoSim& local = m_sim.m_aEquipos[0];
        local.m_nNumJugadores = 1;
        local.m_aJugadores[0].m_Entrada.m_nCamiseta = 4;
        return true;
    }
    static bool FueraDeVista(const CRORIridow& v)
    {
        const CRectangulo& r = v.GetRect();
        return r.right <= 0 || r.bottom <= 0 || r.left >= 800 || r.top >= 600;
    }

    COpcionesPartido m_principal;
    CPartido m_partido;
    CSimuladorQuieto m_sim;
};

// The score board's texts are painted in the background's own points, which start below the top
// bar: the club names stand above the scores, each names toggle's caption level with its toggle
// and right of it, and none of them hides under the top bar.
TEST_F(Highlights, ScoreBoardTextsStandBesideTheirWidgets)
{
    if (GFXGetFontInfo("helncb12")->GetFace().empty())
        GTEST_SKIP() << "no font faces: texts draw no ink";
    EscribirFondoHighlights(m_carpeta);
    // The screen on the main window, so that the whole screen repaints.
    m_pPantalla = new KLBWinHighlights();
    ASSERT_NE(m_pPantalla->Init(m_pPrincipal.get(), nullptr, 0), 0);
    KLBWinHighlights& p = *m_pPantalla;
    GFXRepintarTodo();
    CRORIridow* conmutadores[2] = {p.ControlById(208), p.ControlById(209)};
    ASSERT_NE(conmutadores[0], nullptr);
    ASSERT_NE(conmutadores[1], nullptr);
    struct Caso {
        const char* que;
        CRectangulo rc;  // screen points where the text's ink must be
    };
    const Caso casos[] = {
        {"home name", CRectangulo(79, 87, 312, 104)},
        {"away name", CRectangulo(313, 87, 539, 104)},
        {"home toggle's caption", CRectangulo(135, 112, 240, 131)},
        {"away toggle's caption", CRectangulo(381, 112, 486, 131)},
    };
    for (const Caso& c : casos)
        EXPECT_GT(TintaClaraHighlights(c.rc), 20) << c.que;
    // Each caption shares its toggle's rows.
    EXPECT_EQ(conmutadores[0]->GetAbsRect().top, 112);
    EXPECT_EQ(conmutadores[1]->GetAbsRect().top, 112);
    // Nothing of the captions 52 points higher, where they stood over the scores' row.
    EXPECT_EQ(TintaClaraHighlights(CRectangulo(135, 60, 240, 79)), 0);
}

// A club's name fits its half of the board: the board's font when it fits, a smaller size of the face
// when not, and at the smallest size cut with dots; two long names keep a gap where the halves meet.
TEST_F(Highlights, LongClubNamesFitTheirHalfOfTheBoard)
{
    if (GFXGetFontInfo("helneb15")->GetFace().empty())
        GTEST_SKIP() << "no font faces: texts have no width";
    const int ancho = 233 - kHuecoNombreHighlights;
    struct Caso {
        const char* nombre;
        const char* fuente;  // the font expected
        bool cortado;        // the name ends with dots
    };
    const Caso casos[] = {
        {"LOCAL CF", "helneb15", false},
        {"CLUB DEPORTIVO ARAMOR", "helneb14", false},
        {"CLUB DEPORTIVO CORRRADA", "helneb11", false},
        {"CLUB DEPORTIVO CORRRADA DE LA SIERRA", "helneb11", true},
        {"CLUB DEPORTIVO Y ATLETICO CORRRADA DE LA SIERRA ALTA DEL NORTE", "helneb11", true},
        {"", "helneb15", false},
    };
    for (const Caso& c : casos) {
        const SNombreMarcadorHighlights r = NombreMarcadorHighlights(c.nombre, ancho);
        EXPECT_STREQ(r.szFuente, c.fuente) << c.nombre << " as " << r.sTexto;
        EXPECT_LE(GFXGetFontInfo(r.szFuente)->TextWidth(r.sTexto.c_str()), ancho) << c.nombre;
        if (c.cortado) {
            ASSERT_GT(r.sTexto.size(), 10u) << c.nombre;
            EXPECT_EQ(r.sTexto.substr(r.sTexto.size() - 3), "...") << c.nombre;
            EXPECT_EQ(std::string(c.nombre).compare(0, r.sTexto.size() - 3, r.sTexto, 0, r.sTexto.size() - 3), 0)
                << r.sTexto;
            EXPECT_NE(r.sTexto[r.sTexto.size() - 4], ' ') << r.sTexto;
        } else {
            EXPECT_EQ(r.sTexto, c.nombre);
        }
    }
    // The names taking a smaller size are too wide for the larger ones.
    EXPECT_GT(GFXGetFontInfo("helneb15")->TextWidth("CLUB DEPORTIVO ARAMOR"), ancho);
    EXPECT_GT(GFXGetFontInfo("helneb14")->TextWidth("CLUB DEPORTIVO CORRRADA"), ancho);

    // On the screen: two long names, ink in each half and none in the gap where they meet.
    Equipo(kLocal).AsignarNombres("Club Deportivo Aramor de los Montes Altos", "ARAMOR");
    Equipo(kVisitante).AsignarNombres("Club Deportivo Corrrada de la Sierra Alta del Norte", "CORRRADA");
    EscribirFondoHighlights(m_carpeta);
    m_pPantalla = new KLBWinHighlights();
    ASSERT_NE(m_pPantalla->Init(m_pPrincipal.get(), nullptr, 0), 0);
    GFXRepintarTodo();
    EXPECT_GT(TintaClaraHighlights(CRectangulo(79, 87, 200, 104)), 20);
    EXPECT_GT(TintaClaraHighlights(CRectangulo(420, 87, 539, 104)), 20);
    EXPECT_EQ(TintaClaraHighlights(CRectangulo(313 - kHuecoNombreHighlights, 87, 313 + kHuecoNombreHighlights, 104)), 0);
}

TEST_F(Highlights, IncidentRowsAndTheirEffects)
{
    struct Caso {
        int tipo;
        uint32_t jugador;
        int lado;
        const char* texto;  // expected row text; null: no row
        int minuto;         // expected minute of the row
        bool parada, repeticion, gol;
        int fase;
    };
    // Minute 30 is shown; each case starts from a fresh state in phase 1.
    const Caso casos[] = {
        {7, 10101, 0, "Gol de JUGADOR (LOCAL CF)", 30, true, true, true, 1},
        {8, 20202, 1, "Gol de JUGADOR (VISITANTE CF) (p.p.)", 30, true, true, true, 1},
        {3, 10103, 0, "Amarilla para JUGADOR (LOCAL CF)", 30, true, true, false, 1},
        {12, 0, 0, "Córner para el ", 30, true, true, false, 1},
        {12, 10105, 0, "Córner para el LOCAL CF", 30, true, true, false, 1},
        {1, 999999, 0, "Falta de  (LOCAL CF)", 30, true, true, false, 1},
        {13, 10107, 0, "Saque córner de JUGADOR", 0, false, true, false, 1},
        {2, 10107, 0, "Saque de falta por JUGADOR", 0, true, true, false, 1},
        {10, 20210, 1, "Penalty tirado por JUGADOR", 0, false, true, false, 1},
        {21, 10110, 0, "Disparo de JUGADOR (LOCAL CF)", 30, false, true, false, 1},
        {24, 10110, 0, "   Balón fuera", 0, true, true, false, 1},
        {26, 0, 0, "   Balón al larguero", 0, false, true, false, 1},
        {4, 20203, 1, "Roja para JUGADOR (VISITANTE CF)", 30, true, false, false, 1},
        {28, 0, 0, "Fin de la primera mitad", 30, true, false, false, 2},
        {29, 0, 0, "Fin de la segunda mitad", 30, true, false, false, 3},
        {31, 0, 0, "Fin de la segunda parte de la prórroga", 30, true, false, false, 5},
        {32, 0, 0, "Fin del partido", 30, false, false, false, 6},
        {0, 0, 0, nullptr, 0, false, true, false, 1},
        {33, 0, 0, nullptr, 0, false, true, false, 1},
        {40, 10101, 0, "", 30, true, true, false, 1},
    };
    KLBWinHighlights& p = Pantalla();
    p.PonerMinuto(30, 30, false);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        p.m_nFase = 1;
        p.m_bGol = true;
        p.m_bRepeticion = false;
        p.m_bParadaPendiente = false;
        const int antes = p.Sucesos().GetNum();
        p.AnadirEvento(c.tipo, c.lado, static_cast<int>(c.jugador));
        if (!c.texto) {
            EXPECT_EQ(p.Sucesos().GetNum(), antes);
        } else {
            ASSERT_EQ(p.Sucesos().GetNum(), antes + 1);
            const CFilaSuceso& f = p.Sucesos().GetFila(antes);
            EXPECT_EQ(f.m_nTipo, c.tipo);
            EXPECT_EQ(f.m_nMinuto, c.minuto);
            EXPECT_EQ(CListaSucesos::TextoFila(f, p.Equipo(0), p.Equipo(1)), c.texto);
        }
        EXPECT_EQ(p.m_bParadaPendiente, c.parada);
        EXPECT_EQ(p.m_bRepeticion, c.repeticion);
        EXPECT_EQ(p.m_bGol, c.gol);
        EXPECT_EQ(p.m_nFase, c.fase);
    }
    // The list scrolls to its last rows.
    EXPECT_EQ(p.Sucesos().GetPosicion(), p.Sucesos().Barra().GetMaxPos());
}

// A row's article and preposition before a club or a player whose name begins with a vowel read as
// the language joins them: "Corner pour le Olympique", "Tir de Aubert", "But de Ashden" read before.
TEST_F(Highlights, RowsJoinTheArticleToTheName)
{
    Equipo(kLocal).AsignarNombres("Olympique", "OLY");
    Jugador(10110).AsignarNombres("Aubert", "Jean Aubert");
    Jugador(10111).AsignarNombres("Ashden", "Ian Ashden");
    struct Caso {
        int32_t idioma;
        const char* corner;
        const char* disparo;
        const char* gol;
        const char* golPropio;
        const char* falta;
    };
    const Caso casos[] = {
        {textos::kIdiomaFrances, "Corner pour l'Olympique", "Tir d'Aubert (Olympique)", "But d'Ashden (Olympique)",
         "But d'Ashden (Olympique) (c.s.c.)", "Faute d'Aubert (Olympique)"},
        {textos::kIdiomaCatalan, "Córner per a l'Olympique", "Xut d'Aubert (Olympique)", "Gol d'Ashden (Olympique)",
         "Gol d'Ashden (Olympique) (p.p.)", "Falta d'Aubert (Olympique)"},
        {textos::kIdiomaItaliano, "Calcio d'angolo per l'Olympique", "Tiro di Aubert (Olympique)",
         "Gol di Ashden (Olympique)", "Gol di Ashden (Olympique) (autogol)", "Fallo di Aubert (Olympique)"},
        {textos::kIdiomaEspanol, "Córner para el Olympique", "Disparo de Aubert (Olympique)", "Gol de Ashden (Olympique)",
         "Gol de Ashden (Olympique) (p.p.)", "Falta de Aubert (Olympique)"},
        {textos::kIdiomaIngles, "Corner to Olympique", "Shot by Aubert (Olympique)", "Goal by Ashden (Olympique)",
         "Goal by Ashden (Olympique) (o.g.)", "Foul by Aubert (Olympique)"},
    };
    CIdiomaRestaurado idiomaAntes(true);
    KLBWinHighlights& p = Pantalla();
    p.PonerMinuto(30, 30, false);
    p.m_nFase = 1;
    p.AnadirEvento(12, 0, 10110);
    p.AnadirEvento(21, 0, 10110);
    p.AnadirEvento(7, 0, 10111);
    p.AnadirEvento(8, 0, 10111);
    p.AnadirEvento(1, 0, 10110);
    ASSERT_EQ(p.Sucesos().GetNum(), 5);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        textos::principal::AplicarIdiomaJuego(c.idioma);
        textos::principal::g_nIdioma = c.idioma;
        const char* const esperados[] = {c.corner, c.disparo, c.gol, c.golPropio, c.falta};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(CListaSucesos::TextoFila(p.Sucesos().GetFila(i), p.Equipo(0), p.Equipo(1)), esperados[i]) << i;
    }
}

// In the shoot-out (the phase after extra time) a goal is a kick scored: its row says so and shows no
// minute; a goal of open play before it stays a goal at its minute.
TEST_F(Highlights, AShootOutGoalIsToldAsAKickScored)
{
    KLBWinHighlights& p = Pantalla();
    p.PonerMinuto(120, 120, false);
    p.m_nFase = 4;
    p.AnadirEvento(7, 0, 10101);
    p.AnadirEvento(31, 0, 0);
    ASSERT_EQ(p.m_nFase, 5);
    p.AnadirEvento(7, 1, 20202);
    p.AnadirEvento(8, 0, 10101);
    ASSERT_EQ(p.Sucesos().GetNum(), 4);
    const CFilaSuceso& abierto = p.Sucesos().GetFila(0);
    EXPECT_EQ(abierto.m_nMinuto, 120);
    EXPECT_EQ(CListaSucesos::TextoFila(abierto, p.Equipo(0), p.Equipo(1)), "Gol de JUGADOR (LOCAL CF)");
    const CFilaSuceso& tanda = p.Sucesos().GetFila(2);
    EXPECT_TRUE(tanda.m_bTanda);
    EXPECT_EQ(tanda.m_nMinuto, 0);
    EXPECT_EQ(CListaSucesos::TextoFila(tanda, p.Equipo(0), p.Equipo(1)), "Penalty marcado por JUGADOR (VISITANTE CF)");
    EXPECT_EQ(CListaSucesos::TextoFila(p.Sucesos().GetFila(3), p.Equipo(0), p.Equipo(1)),
              "Penalty marcado por JUGADOR (LOCAL CF)");
}

// A match that comes back for its shoot-out alone (its extra time played before) hears no report of
// extra time's end: the simulator standing in the shoot-out is enough for a goal to be a kick
// scored. (Its kicks were listed as goals at minute 120 under a 0-0 score.)
TEST_F(Highlights, AMatchBackForItsShootOutTellsItsKicks)
{
    KLBWinHighlights& p = ConSimulador();
    p.PonerMinuto(120, 120, false);
    m_sim.m_nPeriodo = 4;
    p.AnadirEvento(7, 1, 20202);
    EXPECT_EQ(p.m_nFase, 5);
    ASSERT_EQ(p.Sucesos().GetNum(), 1);
    const CFilaSuceso& tanda = p.Sucesos().GetFila(0);
    EXPECT_TRUE(tanda.m_bTanda);
    EXPECT_EQ(tanda.m_nMinuto, 0);
    EXPECT_EQ(CListaSucesos::TextoFila(tanda, p.Equipo(0), p.Equipo(1)), "Penalty marcado por JUGADOR (VISITANTE CF)");
}

// The shoot-out's kicks scored show on the screen: beside the phase while they are taken, and after
// the whistle in place of the clock under "FULL TIME" (which had said 120:00 and nothing of the
// kicks that decided the match). A match that ended without one keeps its clock.
TEST_F(Highlights, TheShootOutsScoreShowsWhileItIsTakenAndAfterTheWhistle)
{
    KLBWinHighlights& p = Pantalla();
    CControlPartido control;
    control.m_aEquipos[0].m_nId = kLocal;
    control.m_aEquipos[1].m_nId = kVisitante;
    p.m_pControl = &control;
    p.PonerMinuto(120, 15, false);
    p.m_nFase = 4;
    const auto patada = [&](uint16_t equipo) {
        control.AnadirEvento(CEventoControl::kPenalti, 15, 0, equipo, 10101, 0);
        p.AnadirEvento(7, equipo == kLocal ? 0 : 1, 10101);
    };
    struct Paso {
        std::function<void()> accion;
        const char* fase;
        const char* linea;
    };
    const Paso pasos[] = {
        {[&] { p.AnadirEvento(31, 0, 0); }, "PENALTYS 0 - 0", "120:00"},
        {[&] { patada(kLocal); }, "PENALTYS 1 - 0", "120:00"},
        {[&] { p.AnadirEvento(24, 1, 20202); }, "PENALTYS 1 - 0", "120:00"},  // a kick missed
        {[&] { patada(kVisitante); }, "PENALTYS 1 - 1", "120:00"},
        {[&] { patada(kLocal); }, "PENALTYS 2 - 1", "120:00"},
        // The score the live match reports with the clock refreshes it as well.
        {[&] {
             control.AnadirEvento(CEventoControl::kPenalti, 15, 0, kLocal, 10101, 0);
             p.PonerMarcador(0, 0, true);
         },
         "PENALTYS 3 - 1", "120:00"},
        {[&] {
             control.m_bPenaltisJugados = 1;
             p.AnadirEvento(32, 0, 0);
         },
         "FIN DEL PARTIDO", "PENALTYS 3 - 1"},
        // Shown again (the screen comes back after the 3D window) it says the same.
        {[&] {
             p.Close();
             ASSERT_NE(p.Init(nullptr, nullptr, 0), 0);
         },
         "FIN DEL PARTIDO", "PENALTYS 3 - 1"},
    };
    for (const Paso& paso : pasos) {
        SCOPED_TRACE(paso.fase);
        paso.accion();
        EXPECT_STREQ(p.EtiquetaFase().GetText(), paso.fase);
        EXPECT_STREQ(p.EtiquetaMinuto().GetText(), paso.linea);
    }
    // The kicks' line stands under the phase, as wide as it, centred.
    EXPECT_EQ(p.EtiquetaMinuto().GetRect().left, p.EtiquetaFase().GetRect().left);
    EXPECT_EQ(p.EtiquetaMinuto().GetRect().right, p.EtiquetaFase().GetRect().right);
    EXPECT_GE(p.EtiquetaMinuto().GetRect().top, p.EtiquetaFase().GetRect().bottom - 1);
    EXPECT_EQ(p.EtiquetaMinuto().GetStyle() & 0x40u, 0u);
    p.m_pControl = nullptr;
}

// A match that goes from its 90 minutes straight to the shoot-out hears the end of extra time
// reported all the same: the phase goes on to the shoot-out, and the list gets no row "End of the
// second half of extra time" at 90 (the extra time it never played). After extra time the row stays.
TEST_F(Highlights, StraightToTheShootOutListsNoEndOfExtraTime)
{
    for (const bool prorroga : {false, true}) {
        SCOPED_TRACE(prorroga ? "after extra time" : "straight after 90 minutes");
        KLBWinHighlights& p = Pantalla();
        CControlPartido control;
        control.m_aEquipos[0].m_nId = kLocal;
        control.m_aEquipos[1].m_nId = kVisitante;
        control.m_bProrrogaJugada = prorroga ? 1 : 0;
        p.m_pControl = &control;
        const int antes = p.Sucesos().GetNum();
        p.m_nFase = prorroga ? 4 : 2;
        p.AnadirEvento(prorroga ? 31 : 29, 0, 0);
        if (!prorroga)
            p.AnadirEvento(31, 0, 0);
        EXPECT_EQ(p.m_nFase, 5);
        ASSERT_EQ(p.Sucesos().GetNum(), antes + 1);
        EXPECT_EQ(p.Sucesos().GetFila(antes).m_nTipo, prorroga ? 31 : 29);
        p.m_pControl = nullptr;
    }
}

// A period's end stops the live run for the manager: the 3D modes wait at the whistle, the summary
// stops after its step, and the final whistle stops every run. A match that goes from its 90 minutes
// straight to the shoot-out reports extra time's end just after its stop at 90: it does not stop it
// again (the manager pressed play twice in a row, and the match's window opened and closed between).
TEST(PartidoVivo, QueHaceCadaSucesoConLaCarrera)
{
    using B = CBuclePartidoVivo;
    const int v3d = COpcionesPartido::kModoVer3D, resumen = COpcionesPartido::kModoRapido;
    struct Caso {
        int tipo, modo;
        bool prorroga;
        int esperado;
    };
    const Caso casos[] = {
        {7, v3d, false, B::kSigue},      {27, resumen, true, B::kSigue},  {28, v3d, false, B::kEspera},
        {29, v3d, false, B::kEspera},    {29, resumen, false, B::kPara},  {30, v3d, true, B::kEspera},
        {31, v3d, true, B::kEspera},     {31, resumen, true, B::kPara},   {31, v3d, false, B::kSigue},
        {31, resumen, false, B::kSigue}, {32, v3d, false, B::kPara},      {32, resumen, true, B::kPara},
        {33, v3d, false, B::kSigue},
        {28, COpcionesPartido::kModo3D, false, B::kEspera},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(B::ParadaSuceso(c.tipo, c.modo, c.prorroga), c.esperado)
            << "kind " << c.tipo << ", mode " << c.modo << (c.prorroga ? ", extra time played" : "");
}

// A match that ended level after extra time without a shoot-out (a first leg, a league match) keeps
// its clock under "FULL TIME".
TEST_F(Highlights, AMatchWithoutAShootOutKeepsItsClockAtTheEnd)
{
    KLBWinHighlights& p = Pantalla();
    CControlPartido control;
    control.m_aEquipos[0].m_nId = kLocal;
    control.m_aEquipos[1].m_nId = kVisitante;
    p.m_pControl = &control;
    p.PonerMinuto(90, 45, false);
    p.m_nFase = 2;
    p.AnadirEvento(32, 0, 0);
    EXPECT_EQ(p.m_nFase, 6);
    EXPECT_STREQ(p.EtiquetaFase().GetText(), "FIN DEL PARTIDO");
    EXPECT_STREQ(p.EtiquetaMinuto().GetText(), "90:00");
    p.m_pControl = nullptr;
}

// The shoot-out's line fits its label in every language, at the widest score it can have.
TEST_F(Highlights, EveryLanguagesShootOutLineFitsItsLabel)
{
    if (GFXGetFontInfo("helneb11")->GetFace().empty())
        GTEST_SKIP() << "no font faces: texts have no width";
    CIdiomaRestaurado idioma(true);
    KLBWinHighlights& p = Pantalla();
    CControlPartido control;
    control.m_aEquipos[0].m_nId = kLocal;
    control.m_aEquipos[1].m_nId = kVisitante;
    for (int k = 0; k < 20; ++k)
        control.AnadirEvento(CEventoControl::kPenalti, 15, 0, k % 2 ? kVisitante : kLocal, 10101, 0);
    control.m_bPenaltisJugados = 1;
    p.m_pControl = &control;
    for (int32_t l = textos::kIdiomaEspanol; l <= textos::kIdiomaAleman; ++l) {
        textos::principal::AplicarIdiomaJuego(l);
        for (int fase : {5, 6}) {
            p.m_nFase = fase;
            p.AnadirEvento(24, 1, 20202);  // a kick wide: the labels are set again
            CGFXStaticControl& etiqueta = fase == 5 ? p.EtiquetaFase() : p.EtiquetaMinuto();
            const std::string linea = etiqueta.GetText();
            EXPECT_NE(linea.find(tx_klbwinhighlights::TX_PENALTIS), std::string::npos) << linea;
            EXPECT_NE(linea.find("10 - 10"), std::string::npos) << linea;
            ASSERT_NE(etiqueta.GetFont(), nullptr);
            EXPECT_LE(GFXGetFontInfo(etiqueta.GetFont()->GetName())->TextWidth(linea.c_str()), etiqueta.GetRect().Width())
                << "language " << l << ": " << linea << " in " << etiqueta.GetFont()->GetName();
        }
    }
    p.m_pControl = nullptr;
}

// A row names the club by its whole name while the line fits the list; a long name gives way to the
// club's short name (a shoot-out kick of a club of 29 letters ran off the list's edge), and a line
// that even so runs too long is shortened with dots. The list draws each row as it fits.
TEST_F(Highlights, ALongClubNameGivesWayToItsShortNameInTheList)
{
    KLBWinHighlights& p = Pantalla();
    p.PonerMinuto(120, 120, false);
    p.m_nFase = 5;
    p.AnadirEvento(7, 1, 20202);
    ASSERT_EQ(p.Sucesos().GetNum(), 1);
    const CFilaSuceso& fila = p.Sucesos().GetFila(0);
    ASSERT_TRUE(fila.m_bTanda);
    const CGFXFontInfo& fuente = *GFXGetFontInfo(p.Sucesos().GetFont() ? p.Sucesos().GetFont()->GetName() : nullptr);
    const int ancho = CListaSucesos::kAnchoTextoFila;
    CEquipo& club = *p.Equipo(1);
    const std::string nombre = club.GetNombre(), corto = club.GetNombreCorto();
    const struct {
        const char* nombre;
        const char* corto;
        const char* esperado;  // null: shortened with dots
    } casos[] = {
        {"VISITANTE CF", "VISITANTE", "Penalty marcado por JUGADOR (VISITANTE CF)"},
        {"REAL FUENALEJO CLUB DE FÚTBOL", "FUENALEJO", "Penalty marcado por JUGADOR (FUENALEJO)"},
        {"REAL FUENALEJO CLUB DE FÚTBOL", "REAL FUENALEJO CLUB DE FÚTBOL", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        club.AsignarNombres(c.nombre, c.corto);
        const std::string texto = CListaSucesos::TextoFilaQueCabe(fila, p.Equipo(0), p.Equipo(1), fuente, ancho);
        EXPECT_LE(fuente.TextWidth(texto.c_str()), ancho) << texto;
        if (c.esperado) {
            EXPECT_EQ(texto, c.esperado);
        } else {
            EXPECT_EQ(texto.rfind("Penalty marcado por JUGADOR (REAL", 0), 0u) << texto;
        }
    }
    club.AsignarNombres(nombre.c_str(), corto.c_str());
}

TEST_F(Highlights, ASendingOffRebuildsTheDiscsAtTheNextIncident)
{
    KLBWinHighlights& p = ConSimulador();
    m_sim.m_aEquipos[0].m_nNumJugadores = 2;
    m_sim.m_aEquipos[0].m_aJugadores[0].m_Entrada.m_nCamiseta = 9;
    p.AnadirEvento(5, 0, 10101);
    EXPECT_TRUE(p.m_bReconstruir);
    EXPECT_STREQ(p.Disco(0, 0).GetText(), "") << "not rebuilt yet";
    p.AnadirEvento(1, 0, 10101);
    EXPECT_FALSE(p.m_bReconstruir);
    EXPECT_STREQ(p.Disco(0, 0).GetText(), "9");
}

// A period's end names the break (half time, the end of the second half before extra time) until
// the next kick-off or an incident of play; the period to come only shows once it is under way (at
// half time the caption used to read "SEGUNDA PARTE" already). The screen made again in a break (as
// the match control makes it after the line-up) keeps the break's caption.
TEST_F(Highlights, PhaseTextFollowsTheEndOfPeriodIncidents)
{
    KLBWinHighlights& p = Pantalla();
    EXPECT_STREQ(p.EtiquetaFase().GetText(), "COMIENZO DEL PARTIDO");
    constexpr int kSaque = -100, kOtraVez = -101;  // the play button; the screen made again
    struct Paso {
        int suceso;
        int fase;
        const char* texto;
    };
    const Paso pasos[] = {
        {kSaque, 1, "PRIMERA PARTE"},
        {21, 1, "PRIMERA PARTE"},
        {28, 2, "DESCANSO"},
        {kOtraVez, 2, "DESCANSO"},
        {33, 2, "DESCANSO"},  // the stop's own report, at the whistle
        {0, 2, "DESCANSO"},   // a restart noted at the whistle
        {21, 2, "SEGUNDA PARTE"},  // play went on without the button (a run that does not wait)
        {29, 3, "FINAL SEGUNDA PARTE"},
        {kSaque, 3, "PRORROGA 1ª PARTE"},
        {30, 4, "DESCANSO"},
        {kSaque, 4, "PRORROGA 2ª PARTE"},
        {31, 5, "PENALTYS"},
        {10, 5, "PENALTYS"},
        {32, 6, "FIN DEL PARTIDO"},
    };
    for (const Paso& paso : pasos) {
        SCOPED_TRACE(paso.suceso);
        if (paso.suceso == kSaque) {
            p.ActualizarEstado(true);
            ASSERT_TRUE(p.BotonJugar().IsCreated());
            CGFXGuion().Click(&p.BotonJugar()).EjecutarModal(p);
        } else if (paso.suceso == kOtraVez) {
            p.Close();
            ASSERT_NE(p.Init(nullptr, nullptr, 0), 0);
        } else {
            p.AnadirEvento(paso.suceso, 0, 0);
        }
        EXPECT_EQ(p.m_nFase, paso.fase);
        EXPECT_STREQ(p.EtiquetaFase().GetText(), paso.texto);
    }
}

// The phase captions in every language fit the phase label whole (the French first half of extra
// time ran over its end).
TEST_F(Highlights, EveryLanguagesPhaseCaptionsFitTheirLabel)
{
    if (GFXGetFontInfo("helneb11")->GetFace().empty())
        GTEST_SKIP() << "no font faces: texts have no width";
    CIdiomaRestaurado idioma(true);
    const int ancho = Pantalla().EtiquetaFase().GetRect().Width();
    for (int32_t l = textos::kIdiomaEspanol; l <= textos::kIdiomaAleman; ++l) {
        textos::principal::AplicarIdiomaJuego(l);
        using namespace tx_klbwinhighlights;
        for (const char* t : {TX_INICIO, TX_MITAD1, TX_MITAD2, TX_PRORROGA1, TX_PRORROGA2, TX_PENALTIS, TX_FIN,
                              TX_DESCANSO, TX_FINTIEMPO}) {
            ASSERT_NE(t, nullptr);
            EXPECT_STRNE(t, "") << "language " << l;
            EXPECT_LE(GFXGetFontInfo("helneb11")->TextWidth(t), ancho) << "language " << l << ": " << t;
        }
    }
}

TEST_F(Highlights, PossessionBarMinuteAndScore)
{
    KLBWinHighlights& p = Pantalla();
    struct Caso {
        int p;
        CRectangulo local, visitante, divisor;
        const char* textoLocal;
        const char* textoVisitante;
    };
    const Caso casos[] = {
        {0, CRectangulo(159, 144, 158, 155), CRectangulo(160, 144, 465, 155), CRectangulo(158, 144, 161, 155), "0 %",
         "100 %"},
        {100, CRectangulo(159, 144, 464, 155), CRectangulo(466, 144, 466, 155), CRectangulo(464, 144, 467, 155),
         "100 %", "0 %"},
        {33, CRectangulo(159, 144, 258, 155), CRectangulo(260, 144, 465, 155), CRectangulo(258, 144, 261, 155), "33 %",
         "67 %"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.p);
        p.PonerPosesion(c.p, true);
        // An empty part keeps its left edge and no width.
        auto igual = [](const CRectangulo& r, const CRectangulo& e) {
            EXPECT_EQ(r.left, e.left);
            EXPECT_EQ(r.top, e.top);
            EXPECT_EQ(r.bottom, e.bottom);
            EXPECT_EQ(r.right, e.right > e.left ? e.right : e.left);
        };
        igual(p.BarraPosesion(0).GetRect(), c.local);
        igual(p.BarraPosesion(1).GetRect(), c.visitante);
        igual(p.BarraPosesion(2).GetRect(), c.divisor);
        EXPECT_STREQ(p.EtiquetaPosesion(0).GetText(), c.textoLocal);
        EXPECT_STREQ(p.EtiquetaPosesion(1).GetText(), c.textoVisitante);
        EXPECT_EQ(p.m_nPosesion, c.p);
    }

    EXPECT_STREQ(p.EtiquetaMinuto().GetText(), "00:00");
    p.PonerMinuto(7, 7, true);
    EXPECT_STREQ(p.EtiquetaMinuto().GetText(), "07:00");
    EXPECT_EQ(p.EtiquetaMinuto().GetStyle() & 0x40u, 0u);
    p.PonerMinuto(100, 10, true);
    EXPECT_STREQ(p.EtiquetaMinuto().GetText(), "100:00");
    EXPECT_EQ(p.EtiquetaMinuto().GetStyle() & 0x40u, 0x40u);
    EXPECT_EQ(p.m_nMinutoParte, 10);

    EXPECT_STREQ(p.EtiquetaGoles(0).GetText(), "0");
    p.PonerMarcador(2, 11, true);
    EXPECT_STREQ(p.EtiquetaGoles(0).GetText(), "2");
    EXPECT_STREQ(p.EtiquetaGoles(1).GetText(), "11");
}

TEST_F(Highlights, SpeedStopsAtOneAndSixteenAndPauseHoldsTheSimulator)
{
    KLBWinHighlights& p = Pantalla();
    // Without a simulator the speed buttons do nothing.
    Pulsar(103);
    EXPECT_EQ(p.m_nVelocidad, 5);

    ConSimulador();
    for (int i = 0; i < 20; ++i)
        Pulsar(102);
    EXPECT_EQ(p.m_nVelocidad, 1);
    EXPECT_EQ(m_sim.m_nVelocidadFondo, 4u);
    EXPECT_STREQ(p.EtiquetaVelocidad().GetText(), "x1");
    for (int i = 0; i < 20; ++i)
        Pulsar(103);
    EXPECT_EQ(p.m_nVelocidad, 16);
    EXPECT_EQ(m_sim.m_nVelocidadFondo, 64u);
    EXPECT_STREQ(p.EtiquetaVelocidad().GetText(), "x16");
    Pulsar(102);
    EXPECT_EQ(m_sim.m_nVelocidadFondo, 60u);

    Pulsar(101);
    EXPECT_TRUE(p.m_bPausa);
    EXPECT_EQ(m_sim.m_nVelocidadFondo, 0u);
    EXPECT_FALSE(p.Boton(102).IsEnabled());
    EXPECT_FALSE(p.Boton(103).IsEnabled());
    Pulsar(101);
    EXPECT_FALSE(p.m_bPausa);
    EXPECT_EQ(m_sim.m_nVelocidadFondo, 60u);
    EXPECT_TRUE(p.Boton(103).IsEnabled());
}

TEST_F(Highlights, PlayStartsOnceAndNeedsAGoalkeeper)
{
    KLBWinHighlights& p = Pantalla();
    ASSERT_EQ(p.BotonJugar().GetId(), 910u);
    int r = CGFXGuion().Click(&p.BotonJugar()).EjecutarModal(p);
    EXPECT_EQ(r, KLBWinHighlights::kResultadoJugar);
    EXPECT_EQ(p.m_nFase, 1);
    EXPECT_STREQ(p.EtiquetaFase().GetText(), "PRIMERA PARTE");
    ASSERT_EQ(p.Sucesos().GetNum(), 1);
    EXPECT_EQ(p.Sucesos().GetFila(0).m_nTipo, -1);
    EXPECT_EQ(p.Sucesos().GetFila(0).m_nMinuto, 0);
    EXPECT_EQ(CListaSucesos::TextoFila(p.Sucesos().GetFila(0), nullptr, nullptr), "Saque");
    EXPECT_FALSE(p.BotonJugar().IsCreated()) << "no play button while the match runs";
    EXPECT_TRUE(p.m_bIniciado);

    // A second press in phase 1 appends nothing.
    p.ActualizarEstado(true);
    r = CGFXGuion().Click(&p.BotonJugar()).EjecutarModal(p);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(p.Sucesos().GetNum(), 1);

    // The away goalkeeper injured: the message, and the screen stays as it was.
    Jugador(20201).m_Lesion.m_nSemanas = 3;
    ASSERT_NE(Jugador(20201).GetEstado(), 0);
    p.ActualizarEstado(true);
    bool mensaje = false;
    r = CGFXGuion()
            .Click(&p.BotonJugar())
            .Accion([&] {
                mensaje = CRORIridow::modalWindow != &p;
                CRORIridow::modalWindow->EndModal(1);
            })
            .Terminar(77)
            .EjecutarModal(p);
    EXPECT_TRUE(mensaje);
    EXPECT_EQ(r, 77);
    EXPECT_TRUE(p.BotonJugar().IsCreated());
}

// The play button stands where the frame's round continue button stands and is that button: it shows
// the round picture whole (the bar's small play picture over it showed two buttons in one place),
// at the kick-off and as the continue button at the end.
TEST_F(Highlights, ThePlayButtonShowsTheFramesRoundContinuePicture)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CargarGraficosNavegacion();
    const CGFXSurface& redondo = GraficosNavegacion().avanzar[0];
    ASSERT_FALSE(redondo.IsEmpty());
    m_pPantalla = new KLBWinHighlights();
    ASSERT_NE(m_pPantalla->Init(m_pPrincipal.get(), nullptr, 0), 0);
    KLBWinHighlights& p = *m_pPantalla;
    for (const uint32_t id : {910u, 915u}) {
        if (id == 915u) {
            p.AnadirEvento(32, 0, 0);
            p.ActualizarEstado(true);
        }
        ASSERT_TRUE(p.BotonJugar().IsCreated());
        ASSERT_EQ(p.BotonJugar().GetId(), id);
        const CPunto esquina = p.BotonJugar().GetAbsRect().TopLeft();
        GFXRepintarTodo();
        // The disc (within 9 pixels of the picture's centre) as the round picture has it.
        const int cx = redondo.Width() / 2, cy = redondo.Height() / 2;
        int distintos = 0, vistos = 0;
        for (int y = 0; y < redondo.Height(); ++y)
            for (int x = 0; x < redondo.Width(); ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= 81) {
                    ++vistos;
                    distintos += (GFXPixel(esquina.x + x, esquina.y + y) & 0xFFFFFF) != (redondo.GetPixel(x, y) & 0xFFFFFF);
                }
        EXPECT_GT(vistos, 200) << id;
        EXPECT_EQ(distintos, 0) << id << ": pixels of the disc that are not the round button's";
    }
    LiberarGraficosNavegacion();
}

TEST_F(Highlights, AfterTheEndThePlayButtonContinuesAndLeavingAsks)
{
    KLBWinHighlights& p = Pantalla();
    p.AnadirEvento(32, 0, 0);
    p.ActualizarEstado(true);
    EXPECT_EQ(p.BotonJugar().GetId(), 915u);
    EXPECT_EQ(CGFXGuion().Click(&p.BotonJugar()).EjecutarModal(p), 915);

    // Leaving asks first: no keeps the screen, yes ends it with 20030.
    CContextoJuego::m_bSinMensajes = 0;
    int r = CGFXGuion()
                .Accion([&] { p.Notify(GFX_EV_CLICK, &p.BotonJugar()); })
                .Accion([&] { p.OnAbandonar(nullptr); })
                .Accion([] { CRORIridow::modalWindow->EndModal(4); })
                .Terminar(5)
                .EjecutarModal(p);
    EXPECT_EQ(r, 915) << "the continue button ended the run first";
    r = CGFXGuion()
            .Accion([&] { p.OnAbandonar(nullptr); })
            .Accion([] { CRORIridow::modalWindow->EndModal(2); })
            .EjecutarModal(p);
    EXPECT_EQ(r, 20030);
}

TEST_F(Highlights, TeamButtonsOnlyForTheHumanSideAndLineUpOnlyAtAStoppage)
{
    KLBWinHighlights& p = Pantalla();
    EXPECT_TRUE(p.BotonEquipo(0, 0).IsCreated());
    EXPECT_FALSE(p.BotonEquipo(1, 0).IsCreated()) << "the away club is computer-managed";
    EXPECT_STREQ(p.BotonTactica(0, 0).GetText(), "4-4-2");
    EXPECT_EQ(p.BotonTactica(0, 0).GetCheck(), 1);
    // Before the kick-off a stoppage is pending: substitutions allowed.
    EXPECT_TRUE(p.BotonEquipo(0, 0).IsEnabled());
    p.m_bParadaPendiente = false;
    p.ActualizarEstado(true);
    EXPECT_FALSE(p.BotonEquipo(0, 0).IsEnabled());
    m_sim.m_bParado = 1;
    ConSimulador();
    p.ActualizarEstado(true);
    EXPECT_TRUE(p.BotonEquipo(0, 0).IsEnabled());
    p.m_nFase = 5;
    p.ActualizarEstado(true);
    EXPECT_FALSE(p.BotonEquipo(0, 0).IsEnabled()) << "no substitution during the shoot-out";

    // The side buttons end the run with their id and leave the side in the screen's value.
    EXPECT_EQ(CGFXGuion().Click(&p.BotonEquipo(0, 1)).EjecutarModal(p), 924);
    EXPECT_EQ(p.GetData(), 0u);
}

// LINE-UP opens at a stoppage of play alone: neither during the shoot-out nor after the final
// whistle, where it stayed enabled at the stop the whistle makes and opened a line-up that nothing
// would play.
TEST_F(Highlights, TheLineUpClosesWithTheShootOutAndTheFinalWhistle)
{
    KLBWinHighlights& p = Pantalla();
    m_sim.m_bParado = 1;
    ConSimulador();
    struct Caso {
        int fase;
        bool alineacion;
    };
    for (const Caso& c : {Caso{1, true}, Caso{2, true}, Caso{3, true}, Caso{4, true}, Caso{5, false}, Caso{6, false}}) {
        SCOPED_TRACE(c.fase);
        p.m_nFase = c.fase;
        p.ActualizarEstado(true);
        EXPECT_EQ(p.BotonEquipo(0, 0).IsEnabled(), c.alineacion);
    }
    // The final whistle's incident brings the last phase, with the stop still on.
    p.m_nFase = 3;
    p.AnadirEvento(32, 0, 0);
    p.ActualizarEstado(true);
    ASSERT_EQ(p.m_nFase, 6);
    EXPECT_EQ(p.BotonJugar().GetId(), 915u);
    EXPECT_FALSE(p.BotonEquipo(0, 0).IsEnabled());
}

// The replay button stands on the pitch in its picture's size: it was moved there 16 pixels
// square, over a picture of 28 by 17 that it cut.
TEST_F(Highlights, TheReplayButtonOnThePitchIsItsPicturesSize)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    m_principal.m_nModo = COpcionesPartido::kModoResumen;
    CRepeticionGol repeticion;
    repeticion.m_nGrabaciones = 3;
    m_sim.m_pRepeticionGol = &repeticion;
    KLBWinHighlights& p = ConSimulador();
    p.m_bRepeticion = true;
    p.ActualizarEstado(true);
    CGFXButtonControl& boton = p.Boton(100);
    const CGFXSurface* imagen = boton.GetImage(0);
    ASSERT_TRUE(imagen && !imagen->IsEmpty());
    const CRectangulo rc = boton.GetRect();
    EXPECT_FALSE(FueraDeVista(boton)) << "offered on the pitch";
    EXPECT_EQ(rc.Width(), imagen->Width());
    EXPECT_EQ(rc.Height(), imagen->Height());
    EXPECT_EQ(rc, p.RectRepeticionEnCampo());
    // Once played on, it leaves the pitch again.
    p.ActualizarEstado(false);
    EXPECT_TRUE(FueraDeVista(boton));
    m_sim.m_pRepeticionGol = nullptr;
}

// Every button of the screen, both sides' team and tactic buttons among them, takes its clicks on
// its picture alone: the team and tactic buttons' boxes stood ten pixels below their pictures, so
// that a click under LINE-UP pressed it, and a click between two tactics pressed the lower one.
TEST_F(Highlights, EveryButtonTakesItsClicksOnItsPictureAlone)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    HacerHumano(kVisitante);
    m_pPantalla = new KLBWinHighlights();
    ASSERT_NE(m_pPantalla->Init(m_pPrincipal.get(), nullptr, 0), 0);
    KLBWinHighlights& p = *m_pPantalla;
    for (int lado = 0; lado < 2; ++lado) {
        ASSERT_TRUE(p.BotonEquipo(lado, 0).IsCreated()) << lado;
        ASSERT_TRUE(p.BotonTactica(lado, 0).IsCreated()) << lado;
    }
    for (const SBotonFueraDeImagen& f : BotonesFueraDeImagen(p))
        ADD_FAILURE() << DescribirBotonFueraDeImagen(f);
    // The point just below LINE-UP's picture is no longer the button's.
    CGFXButtonControl& alineacion = p.BotonEquipo(0, 0);
    const CGFXSurface* imagen = alineacion.GetImage(0);
    ASSERT_TRUE(imagen && !imagen->IsEmpty());
    const CPunto debajo(alineacion.GetAbsRect().left + 10, alineacion.GetAbsRect().top + imagen->Height() + 2);
    EXPECT_NE(CGFXSistema::VentanaEnPunto(debajo), &alineacion);
}

// A human side's tactics sign stands whole between its team buttons and its tactic buttons: the
// first tactic button covered the sign's foot.
TEST_F(Highlights, TheTacticsSignStandsClearOfTheButtons)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    HacerHumano(kVisitante);
    m_pPantalla = new KLBWinHighlights();
    ASSERT_NE(m_pPantalla->Init(m_pPrincipal.get(), nullptr, 0), 0);
    KLBWinHighlights& p = *m_pPantalla;
    for (int lado = 0; lado < 2; ++lado) {
        SCOPED_TRACE(lado);
        const CRectangulo cartel = p.RectCartelTacticas(lado);
        EXPECT_GT(cartel.Width(), 0);
        EXPECT_GT(cartel.Height(), 0);
        for (int k = 0; k < 4; ++k)
            for (CGFXButtonControl* b : {&p.BotonEquipo(lado, k), &p.BotonTactica(lado, k)}) {
                ASSERT_TRUE(b->IsCreated()) << k;
                EXPECT_TRUE(b->GetRect().Interseccion(cartel).IsEmpty()) << b->GetText();
            }
        EXPECT_GE(cartel.top, p.BotonEquipo(lado, 3).GetRect().bottom) << "below MARKING";
        EXPECT_LE(cartel.bottom, p.BotonTactica(lado, 0).GetRect().top) << "above the first tactic";
    }
}

TEST_F(Highlights, PitchPointsAndBallFrames)
{
    KLBWinHighlights& p = ConSimulador();
    ASSERT_EQ(p.m_nLargo, 105);
    ASSERT_EQ(p.m_nAncho, 70);
    struct Punto {
        float x, y;
        int px, py;
    };
    // x: |312 + trunc(426 x / 105)|, y: |trunc(257 y / 70) - 329|.
    const Punto puntos[] = {
        {0.0f, 0.0f, 312, 329},  {52.5f, 0.0f, 525, 329},  {-52.5f, 0.0f, 99, 329}, {0.0f, 35.0f, 312, 201},
        {0.0f, -35.0f, 312, 457}, {10.0f, 7.0f, 352, 304}, {-1.0f, -1.0f, 308, 332},
    };
    for (const Punto& q : puntos) {
        const CPunto r = p.CoordenadasRadar(q.x, q.y);
        EXPECT_EQ(r.x, q.px) << q.x << "," << q.y;
        EXPECT_EQ(r.y, q.py) << q.x << "," << q.y;
    }
    const std::pair<float, int> frames[] = {{0.0f, 0}, {0.49f, 0}, {0.5f, 1}, {1.2f, 2},
                                            {4.49f, 8}, {4.5f, 9}, {12.0f, 9}};
    for (const auto& [altura, frame] : frames)
        EXPECT_EQ(KLBWinHighlights::FrameBalon(altura), frame) << altura;

    // Once started, the ball goes to (P - (13, 12)) .. (P + (15, 14)) with its frame.
    m_sim.m_fBalonX = 52.5f;
    m_sim.m_fBalonAltura = 2.0f;
    p.m_bIniciado = true;
    p.RefrescarMarcadores();
    EXPECT_EQ(p.Balon().GetRect(), CRectangulo(512, 317, 540, 343));
    EXPECT_EQ(p.Balon().GetData(), 4u);
}

// The incidents list stands over the pitch view's marks: a ball or a man beyond the near touchline
// (out of play, walking off at half time) reaches below the pitch, and the list's box and rows are
// drawn over him, not he over them; on the pitch he shows.
TEST_F(Highlights, TheIncidentsListCoversAMarkBeyondTheNearTouchline)
{
    ASSERT_TRUE(EnVentanaConUnLocal());
    KLBWinHighlights& p = *m_pPantalla;
    CEquipoSim& local = m_sim.m_aEquipos[0];
    const CRectangulo lista = p.Sucesos().GetAbsRect();
    ASSERT_EQ(lista, CRectangulo(120, 470, 527, 551));
    struct SCaso {
        const char* que;
        float balonY, jugadorY;
        bool jugadorEnCampo;
    };
    // y -41: the ball's mark (its picture from 4 points above its point) wholly inside the list's
    // rows; y -36.5: the man's disc over the list's top.
    const SCaso casos[] = {
        {"the ball 6 m beyond the near touchline", -41.0f, 0.0f, false},
        {"a man beyond the near touchline", 20.0f, -36.5f, true},
    };
    for (const SCaso& c : casos) {
        m_sim.m_fBalonX = 10.0f;
        m_sim.m_fBalonY = c.balonY;
        m_sim.m_fBalonAltura = 0.0f;
        local.m_aJugadores[0].m_bEnCampo = c.jugadorEnCampo ? 1 : 0;
        local.m_aJugadores[0].m_fX = -20.0f;
        local.m_aJugadores[0].m_fY = c.jugadorY;
        p.RefrescarMarcadores();
        const CRectangulo marca = c.jugadorEnCampo ? p.Disco(0, 0).GetAbsRect() : p.Balon().GetAbsRect();
        ASSERT_GT(marca.bottom, lista.top) << c.que << ": the mark reaches into the list";
        GFXRepintarTodo();
        // Inside the list the mark's pixels are the list's box as it stands beside him (its row at
        // x 500, far from him: nothing of his there).
        int tapados = 0, vistos = 0;
        for (int y = std::max(marca.top, lista.top); y < std::min(marca.bottom, lista.bottom); ++y)
            for (int x = marca.left; x < marca.right; ++x) {
                ++vistos;
                tapados += GFXPixel(x, y) != GFXPixel(500, y);
            }
        EXPECT_GT(vistos, 20) << c.que;
        EXPECT_EQ(tapados, 0) << c.que << ": pixels of the mark drawn over the incidents list";
    }
    // On the pitch the same marks show: the disc's colour at its centre, the ball's white.
    local.m_aJugadores[0].m_fY = 0.0f;
    m_sim.m_fBalonY = 10.0f;
    p.RefrescarMarcadores();
    GFXRepintarTodo();
    const CPunto disco = p.Disco(0, 0).GetAbsRect().TopLeft(), balon = p.Balon().GetAbsRect().TopLeft();
    EXPECT_NE(GFXPixel(disco.x + 13, disco.y + 12), GFXPixel(disco.x + 13, disco.y - 4)) << "the disc shows";
    EXPECT_EQ(GFXPixel(balon.x + 13, balon.y + 12) & 0xFFFFFF, 0xFFFFFFu) << "the ball shows";
}

// The view draws a mark only where it has room for it: on the pitch, in the strip 3 m around it and
// beyond the near touchline under the incidents list. At a half time the whistle left a clearance
// in flight, and the ball ran on into the stands 23 m beyond the far touchline: its point fell on
// the score, and the ball was drawn over it.
TEST_F(Highlights, AMarkOutOfThePitchViewIsNotDrawn)
{
    ASSERT_TRUE(EnVentanaConUnLocal());
    KLBWinHighlights& p = *m_pPantalla;
    CEquipoSim& local = m_sim.m_aEquipos[0];
    local.m_aJugadores[0].m_bEnCampo = 1;
    auto poner = [&](float x, float y) {
        m_sim.m_fBalonX = local.m_aJugadores[0].m_fX = x;
        m_sim.m_fBalonY = local.m_aJugadores[0].m_fY = y;
        m_sim.m_fBalonAltura = 0.0f;
        p.RefrescarMarcadores();
    };
    struct SCaso {
        const char* que;
        float x, y;
        bool visto;
    };
    const SCaso casos[] = {
        {"on the pitch", 10.0f, 10.0f, true},
        {"on the far touchline", 0.0f, 35.0f, true},
        {"2 m beyond the far touchline", 0.0f, 37.0f, true},
        {"on the far end's goal line", 52.5f, 0.0f, true},
        {"6 m beyond the near touchline, under the list", 10.0f, -41.0f, true},
        {"in the stands beyond the far touchline, under the score", 3.2f, 58.4f, false},
        {"4 m beyond the far touchline, under the clock", 0.0f, 39.0f, false},
        {"past the far end", 60.0f, 0.0f, false},
        {"past the near end, over the team buttons", -60.0f, 0.0f, false},
        {"so far off that its point folds back onto the pitch", 0.0f, 150.0f, false},
        {"past the incidents list's foot", 10.0f, -65.0f, false},
        {"no point at all", std::nanf(""), 0.0f, false},
    };
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.que);
        poner(c.x, c.y);
        EXPECT_EQ(!FueraDeVista(p.Balon()), c.visto) << "the ball";
        EXPECT_EQ(!FueraDeVista(p.Disco(0, 0)), c.visto) << "the man";
        // Back on the pitch each shows again, at his point.
        poner(10.0f, 10.0f);
        const CPunto q = p.CoordenadasRadar(10.0f, 10.0f);
        EXPECT_EQ(p.Balon().GetRect(), CRectangulo(q.x - 13, q.y - 12, q.x + 15, q.y + 14));
        EXPECT_EQ(p.Disco(0, 0).GetRect(), CRectangulo(q.x - 13, q.y - 12, q.x + 13, q.y + 12));
    }

    // The half time's ball in the stands leaves the score and the clock as they stand without it.
    m_sim.m_aEquipos[0].m_nGoles = 2;
    p.PonerMarcador(2, 0, true);
    const CRectangulo cabecera(225, 107, 400, 189);  // the score, the phase and the clock
    auto pixeles = [&] {
        GFXRepintarTodo();
        std::vector<uint32_t> v;
        for (int y = cabecera.top; y < cabecera.bottom; ++y)
            for (int x = cabecera.left; x < cabecera.right; ++x)
                v.push_back(GFXPixel(x, y));
        return v;
    };
    local.m_aJugadores[0].m_bEnCampo = 0;
    poner(10.0f, 10.0f);
    const std::vector<uint32_t> limpio = pixeles();
    poner(3.2f, 58.4f);
    EXPECT_TRUE(pixeles() == limpio) << "the ball drawn over the score";
}

// A hint says how to go on whenever the screen waits for the manager, and while the summary is
// paused: before the kick-off, at half time, after the final whistle; nothing while the match
// plays. It stands beside the pitch, in its column above the round buttons, never over the pitch.
TEST_F(Highlights, AHintBesideThePitchSaysHowToGoOn)
{
    KLBWinHighlights& p = ConSimulador();
    auto texto = [&p]() -> std::string {
        const CRectangulo& r = p.EtiquetaAyuda().GetRect();
        if (FueraDeVista(p.EtiquetaAyuda()))
            return "";
        const CRectangulo columna = KLBWinHighlights::ColumnaAyuda();
        EXPECT_EQ(r.Interseccion(columna), r) << "inside its column";
        EXPECT_EQ(r.bottom, columna.bottom) << "its foot at the column's";
        EXPECT_TRUE(r.Interseccion(KLBWinHighlights::RectCampo()).IsEmpty()) << "off the pitch";
        // Its lines read as the text: broken at spaces only.
        std::string t = p.EtiquetaAyuda().GetText();
        std::replace(t.begin(), t.end(), '\n', ' ');
        return t;
    };
    EXPECT_EQ(texto(), tx_klbwinhighlights::TX_AYUDA_SAQUE) << "before the kick-off";
    ASSERT_EQ(CGFXGuion().Click(&p.BotonJugar()).EjecutarModal(p), KLBWinHighlights::kResultadoJugar);
    EXPECT_EQ(texto(), "") << "the match plays";
    Pulsar(101);
    ASSERT_TRUE(p.m_bPausa);
    EXPECT_EQ(texto(), tx_klbwinhighlights::TX_AYUDA_PAUSA) << "paused";
    Pulsar(101);
    EXPECT_EQ(texto(), "") << "playing again";
    p.AnadirEvento(28, 0, 0);
    p.ActualizarEstado(true);
    EXPECT_EQ(texto(), tx_klbwinhighlights::TX_AYUDA_SEGUIR) << "half time";
    p.ActualizarEstado(false);
    EXPECT_EQ(texto(), "") << "the second half";
    p.AnadirEvento(32, 0, 0);
    p.ActualizarEstado(true);
    EXPECT_EQ(texto(), tx_klbwinhighlights::TX_AYUDA_FINAL) << "after the final whistle";
    // It stays over the discs that are raised as they move.
    CEquipoSim& local = m_sim.m_aEquipos[0];
    local.m_nNumJugadores = 1;
    local.m_aJugadores[0].m_Entrada.m_nCamiseta = 4;
    local.m_aJugadores[0].m_bEnCampo = 1;
    m_sim.m_pJugadorActual = &local.m_aJugadores[0];
    p.m_nFase = 2;
    p.ActualizarEstado(true);
    p.RefrescarMarcadores();
    ASSERT_GT(p.GetChildCount(), 0);
    EXPECT_EQ(p.GetChild(p.GetChildCount() - 1), &p.EtiquetaAyuda()) << "the hint is the top window";
}

// Each language's hints fit their column whole in one of its faces, every word on the column's
// lines, and stand clear of the pitch and of the round buttons below (the play button's among them).
TEST_F(Highlights, EveryLanguagesHintsFitTheirColumnWhole)
{
    if (GFXGetFontInfo("helneb11")->GetFace().empty())
        GTEST_SKIP() << "no font faces: texts have no width";
    CIdiomaRestaurado idioma(true);
    KLBWinHighlights& p = ConSimulador();
    const CRectangulo columna = KLBWinHighlights::ColumnaAyuda();
    ASSERT_TRUE(columna.Interseccion(KLBWinHighlights::RectCampo()).IsEmpty());
    ASSERT_TRUE(columna.Interseccion(p.BotonJugar().GetRect()).IsEmpty());
    for (int32_t l = textos::kIdiomaEspanol; l <= textos::kIdiomaAleman; ++l) {
        textos::principal::AplicarIdiomaJuego(l);
        using namespace tx_klbwinhighlights;
        for (const char* t : {TX_AYUDA_SAQUE, TX_AYUDA_SEGUIR, TX_AYUDA_FINAL, TX_AYUDA_PAUSA}) {
            ASSERT_NE(t, nullptr);
            EXPECT_STRNE(t, "") << "language " << l;
            const KLBWinHighlights::SAyudaEnLineas a = KLBWinHighlights::AyudaEnLineas(t);
            SCOPED_TRACE("language " + std::to_string(l) + ": " + a.texto + " in " + a.fuente);
            const CGFXFontInfo& f = *GFXGetFontInfo(a.fuente);
            EXPECT_LE(f.TextWidth(a.texto.c_str()), columna.Width() - 8);
            EXPECT_LE(a.alto, columna.Height());
            EXPECT_GE(a.alto, f.TextHeight(a.texto.c_str()));
            std::string junto = a.texto;
            std::replace(junto.begin(), junto.end(), '\n', ' ');
            EXPECT_EQ(junto, t) << "nothing cut";
            // No more than four lines in the widest face that holds them.
            EXPECT_LE(std::count(a.texto.begin(), a.texto.end(), '\n'), 3);
        }
    }
}

// The summary's caption says F1 asks for changes: while the match plays, F1 asks the background
// run for a substitution stop (it stops for the manager at its next stoppage); not before the
// kick-off, not with Ctrl, not in another mode.
TEST_F(Highlights, F1InTheSummaryAsksTheRunToStopForChanges)
{
    KLBWinHighlights& p = ConSimulador();
    p.GFXEvKeyDown(GFX_TECLA_F1, 1, 0);
    EXPECT_EQ(m_sim.m_bCambioPedido, 0) << "before the kick-off";
    ASSERT_EQ(CGFXGuion().Click(&p.BotonJugar()).EjecutarModal(p), KLBWinHighlights::kResultadoJugar);
    CRORIridow::keyboardMap[GFX_TECLA_CTRL] = 1;
    p.GFXEvKeyDown(GFX_TECLA_F1, 1, 0);
    CRORIridow::keyboardMap[GFX_TECLA_CTRL] = 0;
    EXPECT_EQ(m_sim.m_bCambioPedido, 0) << "Ctrl+F1";
    p.m_nModoPartido = COpcionesPartido::kModoVer3D;
    p.GFXEvKeyDown(GFX_TECLA_F1, 1, 0);
    EXPECT_EQ(m_sim.m_bCambioPedido, 0) << "another mode: its window has its own keys";
    p.m_nModoPartido = COpcionesPartido::kModoRapido;
    p.GFXEvKeyDown(GFX_TECLA_F1, 1, 0);
    EXPECT_EQ(m_sim.m_bCambioPedido, 1) << "the summary under way";
    // A second press keeps the request.
    p.GFXEvKeyDown(GFX_TECLA_F1, 1, 0);
    EXPECT_EQ(m_sim.m_bCambioPedido, 1);
    // The stop it brings: the line-up button opens.
    p.ActualizarEstado(true);
    EXPECT_TRUE(p.m_bSustituciones);
    EXPECT_TRUE(p.BotonEquipo(0, 0).IsEnabled());
}

TEST_F(Highlights, DiscsFollowThePlayersAndHideInTheLastPhase)
{
    KLBWinHighlights& p = ConSimulador();
    CEquipoSim& local = m_sim.m_aEquipos[0];
    local.m_nNumJugadores = 3;
    local.m_aJugadores[0].m_Entrada.m_nCamiseta = 1;
    local.m_aJugadores[0].m_bEnCampo = 1;
    local.m_aJugadores[0].m_fX = -52.5f;
    local.m_aJugadores[1].m_Entrada.m_nCamiseta = 0;  // no player: no disc
    local.m_aJugadores[1].m_bEnCampo = 1;
    local.m_aJugadores[2].m_Entrada.m_nCamiseta = 7;
    local.m_aJugadores[2].m_bEnCampo = 0;  // off the pitch
    p.m_bIniciado = true;
    m_sim.m_pJugadorActual = &local.m_aJugadores[0];
    p.RefrescarMarcadores();
    EXPECT_EQ(p.Disco(0, 0).GetRect(), CRectangulo(86, 317, 112, 341));
    EXPECT_EQ(p.Disco(0, 0).GetData(), 1u) << "the current player's disc is checked";
    EXPECT_TRUE(FueraDeVista(p.Disco(0, 1)));
    EXPECT_TRUE(FueraDeVista(p.Disco(0, 2)));
    EXPECT_TRUE(FueraDeVista(p.Disco(0, 5)));
    // A changed shirt number changes the disc's text.
    local.m_aJugadores[0].m_Entrada.m_nCamiseta = 13;
    p.RefrescarMarcadores();
    EXPECT_STREQ(p.Disco(0, 0).GetText(), "13");

    // The player lists hold the players with a number.
    p.LlenarListasJugadores();
    ASSERT_EQ(p.Lista(0).GetNumOpciones(), 2);
    EXPECT_EQ(p.Lista(0).GetOpcion(0)->GetData(), 13u);
    EXPECT_EQ(p.Lista(0).GetOpcion(0)->GetIdOpcion(), 300);

    p.AnadirEvento(32, 0, 0);
    p.RefrescarMarcadores();
    EXPECT_TRUE(FueraDeVista(p.Disco(0, 0)));
    EXPECT_TRUE(FueraDeVista(p.Balon()));
}

TEST_F(Highlights, TrackOfTheFollowedPlayer)
{
    KLBWinHighlights& p = ConSimulador();
    CEquipoSim& local = m_sim.m_aEquipos[0];
    local.m_nNumJugadores = 1;
    CJugadorSim& j = local.m_aJugadores[0];
    j.m_Entrada.m_nCamiseta = 9;
    j.m_bEnCampo = 1;
    p.m_bIniciado = true;
    p.Lista(0).Clicked();  // refills the lists and opens this one
    ASSERT_EQ(p.Lista(0).GetNumOpciones(), 1);
    ASSERT_EQ(p.Lista(0).GetOpcion(0)->GetId(), 300u);
    p.Notify(GFX_EV_CLICK, p.Lista(0).GetOpcion(0));
    ASSERT_EQ(p.m_anSeguido[0], 9);
    ASSERT_TRUE(p.Marca(0, 0).IsCreated());

    // Each new point goes into the ring at the next index, the mark at (P - 6). The pitch's lines
    // are drawn from (99, 201) to (524, 457), its corners mapped to (99, 201) and (525, 457): a
    // point on it, the near part by the incidents list too, keeps a mark inside its lines; a point
    // beyond them has none.
    const struct {
        float x, y;
        CRectangulo marca;  // empty: out of sight
        const char* donde;
    } casos[] = {
        {0.0f, 0.0f, CRectangulo(306, 323, 317, 334), "the centre spot"},
        {0.0f, -30.0f, CRectangulo(306, 433, 317, 444), "the near part of the pitch"},
        {20.0f, -33.0f, CRectangulo(387, 444, 398, 455), "by the near touchline"},
        {0.0f, -35.0f, CRectangulo(306, 447, 317, 458), "on the near touchline: kept inside it"},
        {0.0f, 35.0f, CRectangulo(306, 201, 317, 212), "on the far touchline"},
        {-52.5f, 0.0f, CRectangulo(99, 323, 110, 334), "on the home goal line"},
        {52.5f, -35.0f, CRectangulo(514, 447, 525, 458), "the near corner flag"},
        {0.0f, -36.0f, CRectangulo(), "beyond the near touchline"},
        {54.0f, 0.0f, CRectangulo(), "beyond the away goal line"},
        {0.0f, 36.0f, CRectangulo(), "beyond the far touchline"},
    };
    int n = 0;
    for (const auto& c : casos) {
        j.m_fX = c.x;
        j.m_fY = c.y;
        p.RefrescarMarcadores();
        ++n;
        ASSERT_EQ(p.m_anEstela[0], n) << c.donde;
        if (c.marca.IsEmpty()) {
            EXPECT_TRUE(FueraDeVista(p.Marca(0, n - 1))) << c.donde;
        } else {
            EXPECT_EQ(p.Marca(0, n - 1).GetRect(), c.marca) << c.donde;
        }
    }
    // The points before keep their marks.
    for (int k = 0; k < n; ++k) {
        const CRectangulo r = p.Marca(0, k).GetRect();
        if (!casos[k].marca.IsEmpty()) {
            EXPECT_EQ(r, casos[k].marca) << casos[k].donde;
        }
        // Never over the surround.
        EXPECT_TRUE(FueraDeVista(p.Marca(0, k)) || KLBWinHighlights::RectCampo().Contiene(r)) << casos[k].donde;
    }

    // An incident empties the ring but keeps its index.
    p.AnadirEvento(1, 0, 0);
    EXPECT_EQ(p.m_anEstela[0], n);
    EXPECT_EQ(p.m_aEstela[0][0], CPunto(0, 0));
    EXPECT_TRUE(FueraDeVista(p.Marca(0, 0)));

    // After 40 points the ring starts again at 0.
    j.m_fY = 0.0f;
    for (int k = 0; k < 40; ++k) {
        j.m_fX = static_cast<float>(k % 2 ? 1 : 2);
        p.RefrescarMarcadores();
    }
    EXPECT_EQ(p.m_anEstela[0], n);
    // The marks of the last lap stay until their points are written again; one beyond the pitch
    // takes its mark away.
    const CRectangulo vuelta = p.Marca(0, n + 1).GetRect();
    ASSERT_FALSE(FueraDeVista(p.Marca(0, n)));
    j.m_fX = 54.0f;
    p.RefrescarMarcadores();
    EXPECT_TRUE(FueraDeVista(p.Marca(0, n)));
    EXPECT_EQ(p.Marca(0, n + 1).GetRect(), vuelta);

    // Choosing the same player again switches the track off.
    p.Lista(0).CerrarLista();
    p.Lista(0).Clicked();
    EXPECT_EQ(p.Lista(0).GetOpcion(0)->GetExtra(), 1) << "the followed player is checked";
    p.Notify(GFX_EV_CLICK, p.Lista(0).GetOpcion(0));
    EXPECT_EQ(p.m_anSeguido[0], 0);
    EXPECT_FALSE(p.Marca(0, 0).IsCreated());
}

// ---- the live-match loop on the match simulator ----

// The line-up screen of a test: brings the first bench player on for the player in slot 10.
class CAlineacionPrueba : public CKlbGFXDialog {
public:
    static inline int s_nVisitas = 0;
    static inline int s_nValor = -1;
    // What the screen saw of the match when it was made: in play, and its frame's match options.
    static inline bool s_bEnJuego = false;
    static inline int s_nEnCurso = -1;
    static inline bool s_bBotonPartido = true;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override
    {
        if (!CrearDialogo(padre, 923, equipo))
            return 0;
        ++s_nVisitas;
        s_nValor = valor;
        s_bEnJuego = s_bPartidoEnJuego;
        s_nEnCurso = PartidoEnCurso;
        s_bBotonPartido = false;
        for (int i = 0; i < kNumBotones; ++i)
            s_bBotonPartido = s_bBotonPartido || (BotonNavegacion(i).IsCreated() && BotonNavegacion(i).GetId() == 10002);
        CJugador* sale = equipo->BuscarJugadorPorDorsal(10);
        CJugador* entra = equipo->BuscarJugadorPorDorsal(12);
        if (sale && entra)
            std::swap(sale->m_nHueco, entra->m_nHueco);
        return 1;
    }
    bool ModalIdle() override
    {
        s_aVisitas.push_back(923);
        EndModal(s_aResultados.empty() ? 900 : s_aResultados.front());
        if (!s_aResultados.empty())
            s_aResultados.erase(s_aResultados.begin());
        return true;
    }
    // The results of the next runs (then back, 900), and the runs of this screen and the card.
    static inline std::vector<int> s_aResultados;
    static inline std::vector<int> s_aVisitas;
};

CKlbGFXDialog* CrearAlineacionPrueba()
{
    return new CAlineacionPrueba();
}

// The player card of a test: notes its run, and whether the match was in play for it, and goes back.
class CFichaPrueba : public CKlbGFXDialog {
public:
    static inline bool s_bEnJuego = false;
    int Init(CRORIridow* padre, CEquipo* equipo, int) override { return CrearDialogo(padre, 955, equipo); }
    bool ModalIdle() override
    {
        CAlineacionPrueba::s_aVisitas.push_back(955);
        s_bEnJuego = s_bPartidoEnJuego;
        EndModal(900);
        return true;
    }
};

CKlbGFXDialog* CrearFichaPrueba()
{
    return new CFichaPrueba();
}

// A clock that moves 16 ticks at every reading, so that a background run plays at full speed.
uint32_t g_nRelojVivo = 0;
uint32_t RelojVivoRapido()
{
    return g_nRelojVivo += 16 * 33;
}

// Watched matches on a machine as the platform answers (no simulator in 3D): the summary runs the
// simulator's background run on a clock of the test's.
class PartidoConHighlights : public Highlights {
protected:
    void SetUp() override
    {
        Highlights::SetUp();
        CContextoJuego::m_bMostrarPartidos = 1;
        InstalarPartidoVivo();
        m_pfnAlineacion = FabricaPantallas::SetCreadorPantalla(923, &CrearAlineacionPrueba);
        m_pfnFicha = FabricaPantallas::SetCreadorPantalla(955, &CrearFichaPrueba);
        CAlineacionPrueba::s_nVisitas = 0;
        CAlineacionPrueba::s_aResultados.clear();
        CAlineacionPrueba::s_aVisitas.clear();
        CBuclePartidoVivo::s_pPrepararSimulador = [](CSimulador& s) {
            s.m_pReloj = &RelojVivoRapido;
            s.m_pEsperaTransicion = [](uint32_t) {};
            ++s_nSimuladores;
        };
        s_nSimuladores = 0;
    }
    void TearDown() override
    {
        CBuclePartidoVivo::s_pPrepararSimulador = nullptr;
        FabricaPantallas::SetCreadorPantalla(923, m_pfnAlineacion);
        FabricaPantallas::SetCreadorPantalla(955, m_pfnFicha);
        CKlbGFXDialog::s_bPartidoEnJuego = false;
        PartidoEnCurso = 0;
        Highlights::TearDown();
    }
    // Presses the screen's big button whenever the screen waits.
    static void PulsarJugar()
    {
        auto* p = dynamic_cast<KLBWinHighlights*>(CRORIridow::modalWindow);
        ASSERT_NE(p, nullptr);
        p->Notify(GFX_EV_CLICK, &p->BotonJugar());
    }
    static KLBWinHighlights* Modal() { return dynamic_cast<KLBWinHighlights*>(CRORIridow::modalWindow); }
    // The screen's first wait: the match at the fastest speed, then the big button.
    static void JugarDeprisa()
    {
        Modal()->m_nVelocidad = 16;
        PulsarJugar();
    }

    static inline int s_nSimuladores = 0;
    FnCrearPantalla m_pfnAlineacion = nullptr;
    FnCrearPantalla m_pfnFicha = nullptr;
};

// The incident rows of a whole watched match: the final whistle last, the half-time whistle among
// them and a goal row for every goal of the record.
void ComprobarFilasPartido(const std::vector<std::string>& filas, const CPartido& p)
{
    ASSERT_FALSE(filas.empty());
    EXPECT_EQ(filas.back(), "Fin del partido");
    EXPECT_NE(std::find(filas.begin(), filas.end(), "Fin de la primera mitad"), filas.end());
    int goles = 0;
    for (const std::string& f : filas)
        goles += f.rfind("Gol de ", 0) == 0;
    EXPECT_EQ(goles, p.m_nGolesLocal + p.m_nGolesVisitante);
}

std::vector<std::pair<int, int>> GolesDe(const CPartido& p)
{
    std::vector<std::pair<int, int>> v;
    for (const CEventoPartido& e : p.m_aEventos)
        v.emplace_back(e.m_nGoleador, e.m_nMinuto);
    return v;
}

// Without the simulator in 3D every watched mode is shown in the summary, played by the simulator's
// background run: one simulator, no run in a window of its own (the screens' music only pauses for
// the match, 56, and comes back at its end, 57), stops at half time and at the end, the screen's
// score is the record's; afterwards only the summary stays chosen. One seed plays the same match.
TEST_F(PartidoConHighlights, EveryWatchedModeIsTheSimulatorsSummaryWithout3D)
{
    auto* sonido = VentanaDelJuego(m_pPrincipal);
    ASSERT_FALSE(CapacidadesPartido().SimuladorEnPartidos());
    struct Caso {
        int modo;
        int modoDespues;
    };
    const Caso casos[] = {
        {COpcionesPartido::kModoRapido, COpcionesPartido::kModoRapido},
        {COpcionesPartido::kModoResumen, COpcionesPartido::kModoSinSimulador},
        {COpcionesPartido::kModo3D, COpcionesPartido::kModoSinSimulador},
        {COpcionesPartido::kModoVer3D, COpcionesPartido::kModoSinSimulador},
        {COpcionesPartido::kModoRapido, COpcionesPartido::kModoRapido},
    };
    std::vector<std::pair<int, int>> marcadores;
    std::vector<std::vector<std::pair<int, int>>> goles;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        sonido->m_aCodigos.clear();
        s_nSimuladores = 0;
        m_principal.m_nModo = c.modo;
        // A seed whose match has no sending-off (that would add a stop of its own).
        klb_srand(11);
        CPartido p = NuevoPartido();
        CContextoJuego::m_pPartidoActual = &p;
        std::vector<int> fases;
        int golesPantalla[2] = {-1, -1};
        CGFXGuion guion;
        guion.Accion(&JugarDeprisa)
            .Accion([&] {
                fases.push_back(Modal()->m_nFase);
                EXPECT_EQ(Modal()->m_nModoPartido, COpcionesPartido::kModoRapido);
                PulsarJugar();
            })
            .Accion([&] {
                fases.push_back(Modal()->m_nFase);
                EXPECT_EQ(Modal()->BotonJugar().GetId(), 915u);
                golesPantalla[0] = Modal()->m_anGoles[0];
                golesPantalla[1] = Modal()->m_anGoles[1];
                PulsarJugar();
            });
        guion.Encolar();
        p.Jugar(true, false);
        EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
        EXPECT_EQ(s_nSimuladores, 1);
        EXPECT_EQ(CSimuladorRef::Simulador(), nullptr);
        EXPECT_EQ(p.m_bJugado, 1);
        EXPECT_EQ(fases, (std::vector<int>{2, 6})) << "stops at half time and at the end";
        EXPECT_EQ(golesPantalla[0], p.m_nGolesLocal);
        EXPECT_EQ(golesPantalla[1], p.m_nGolesVisitante);
        EXPECT_EQ(sonido->m_aCodigos, (std::vector<int>{56, 57}));
        EXPECT_EQ(m_principal.m_nModo, c.modoDespues);
        EXPECT_NE(p.m_nMejorJugador, 0u);
        marcadores.emplace_back(p.m_nGolesLocal, p.m_nGolesVisitante);
        goles.push_back(GolesDe(p));
    }
    for (size_t k = 1; k < marcadores.size(); ++k) {
        EXPECT_EQ(marcadores[k], marcadores[0]) << "the same seed, the same match: " << k;
        EXPECT_EQ(goles[k], goles[0]) << k;
    }
}

TEST_F(PartidoConHighlights, TheLineUpAtHalfTimeChangesTheSecondHalf)
{
    CPartido p = NuevoPartido();
    CContextoJuego::m_pPartidoActual = &p;
    std::vector<std::string> filas;
    uint16_t idAntes = 0, idDespues = 0;
    CGFXGuion guion;
    guion.Accion(&JugarDeprisa)
        .Accion([&] {
            // The replay result only runs the screen again.
            ASSERT_EQ(Modal()->m_nFase, 2);
            Modal()->EndModal(KLBWinHighlights::kResultadoRepeticion);
        })
        .Accion([&] {
            // Half time: the line-up screen for the home side.
            ASSERT_EQ(Modal()->m_nFase, 2);
            ASSERT_NE(Modal()->m_pControl, nullptr);
            idAntes = Modal()->m_pControl->m_aEquipos[0].m_aJugadores[9].m_nId;
            EXPECT_TRUE(Modal()->BotonEquipo(0, 0).IsEnabled());
            Modal()->Notify(GFX_EV_CLICK, &Modal()->BotonEquipo(0, 0));
        })
        .Accion([&] { PulsarJugar(); })
        .Accion([&] {
            KLBWinHighlights* h = Modal();
            idDespues = h->m_pControl->m_aEquipos[0].m_aJugadores[9].m_nId;
            for (int i = 0; i < h->Sucesos().GetNum(); ++i)
                filas.push_back(CListaSucesos::TextoFila(h->Sucesos().GetFila(i), h->Equipo(0), h->Equipo(1)));
            PulsarJugar();
        });
    guion.Encolar();
    p.Jugar(true, false);
    EXPECT_EQ(CAlineacionPrueba::s_nVisitas, 1);
    EXPECT_EQ(CAlineacionPrueba::s_nValor, 1);
    EXPECT_EQ(p.m_bJugado, 1);
    // The second half was drawn with the player brought on in slot 10.
    EXPECT_EQ(idAntes, 10110);
    EXPECT_EQ(idDespues, 10112);
    EXPECT_EQ(Jugador(10112).m_nHueco, 10);
    ASSERT_GE(filas.size(), 3u);
    EXPECT_EQ(filas.front(), "Saque");
    ComprobarFilasPartido(filas, p);
}

// The live match is in play from its screen's first wait to its settlement: for the screen and for
// the line-up opened at half time, whose frame offers no match options; not any more once the match
// is over.
TEST_F(PartidoConHighlights, TheMatchIsInPlayForTheScreensItOpensUntilItsEnd)
{
    CPartido p = NuevoPartido();
    CContextoJuego::m_pPartidoActual = &p;
    std::vector<std::pair<bool, int>> vistos;
    auto anotar = [&vistos] { vistos.emplace_back(CKlbGFXDialog::s_bPartidoEnJuego, PartidoEnCurso); };
    CGFXGuion guion;
    guion.Accion([&] {
             anotar();
             JugarDeprisa();
         })
        .Accion([&] {
            anotar();
            Modal()->Notify(GFX_EV_CLICK, &Modal()->BotonEquipo(0, 0));
        })
        .Accion([&] {
            anotar();
            PulsarJugar();
        })
        .Accion([&] {
            anotar();
            PulsarJugar();
        });
    guion.Encolar();
    p.Jugar(true, false);
    EXPECT_EQ(p.m_bJugado, 1);
    EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
    EXPECT_EQ(vistos, (std::vector<std::pair<bool, int>>(4, {true, 1})));
    ASSERT_EQ(CAlineacionPrueba::s_nVisitas, 1);
    EXPECT_TRUE(CAlineacionPrueba::s_bEnJuego);
    EXPECT_EQ(CAlineacionPrueba::s_nEnCurso, 1);
    EXPECT_FALSE(CAlineacionPrueba::s_bBotonPartido) << "no match options in the middle of the match";
    EXPECT_FALSE(CKlbGFXDialog::s_bPartidoEnJuego);
    EXPECT_EQ(PartidoEnCurso, 0);
}

// A player's card asked for on the line-up at half time (a right click on his row) opens over the
// match, and its back arrow leads to the line-up again; the line-up's back arrow to the match. The
// request used to close the line-up with nothing shown.
TEST_F(PartidoConHighlights, ACardAskedForOnTheLineUpMidMatchOpensAndLeadsBackToIt)
{
    CPartido p = NuevoPartido();
    CContextoJuego::m_pPartidoActual = &p;
    CAlineacionPrueba::s_aResultados = {955};
    int faseTrasAlineacion = -1;
    CGFXGuion guion;
    guion.Accion(&JugarDeprisa)
        .Accion([&] { Modal()->Notify(GFX_EV_CLICK, &Modal()->BotonEquipo(0, 0)); })
        .Accion([&] {
            faseTrasAlineacion = Modal()->m_nFase;
            PulsarJugar();
        })
        .Accion([&] { PulsarJugar(); });
    guion.Encolar();
    p.Jugar(true, false);
    EXPECT_EQ(p.m_bJugado, 1);
    EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
    EXPECT_EQ(CAlineacionPrueba::s_aVisitas, (std::vector<int>{923, 955, 923}));
    EXPECT_EQ(faseTrasAlineacion, 2) << "back on the match at half time";
    EXPECT_TRUE(CFichaPrueba::s_bEnJuego);
}

TEST_F(PartidoConHighlights, LeavingTheCompetitionAtHalfTimeIsThrownOn)
{
    CPartido p = NuevoPartido();
    CGFXGuion guion;
    guion.Accion(&JugarDeprisa)
        .Accion([&] { Modal()->OnAbandonar(nullptr); })
        .Accion([] { CRORIridow::modalWindow->EndModal(2); });
    guion.Encolar();
    try {
        p.Jugar(true, false);
        ADD_FAILURE() << "no flow code";
    } catch (const CGFXException& e) {
        EXPECT_EQ(e.GetCode(), 20030);
    }
    EXPECT_EQ(p.m_bJugado, 0);
    EXPECT_FALSE(CKlbGFXDialog::s_bPartidoEnJuego) << "no match in play after leaving it";
    EXPECT_EQ(PartidoEnCurso, 0);
}

TEST_F(PartidoConHighlights, ContinuingBeforeTheKickOffPlaysTheMatchWithoutTheScreen)
{
    CPartido p = NuevoPartido();
    CGFXGuion guion;
    guion.Accion([] { Modal()->EndModal(915); });
    guion.Encolar();
    p.Jugar(true, false);
    EXPECT_EQ(p.m_bJugado, 1);
    EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
}

// ---- the live-match loop on the match simulator ----

// The platform's answers, with watched matches played by the match simulator.
class CMaquinaConSimulador : public CCapacidadesDelegadas {
public:
    using CCapacidadesDelegadas::CCapacidadesDelegadas;
    bool SimuladorEnPartidos() override { return true; }
};

class PartidoConSimulador : public PartidoConHighlights {
protected:
    void SetUp() override
    {
        PartidoConHighlights::SetUp();
        m_pCapacidades = std::make_unique<CMaquinaConSimulador>(CapacidadesPartido());
        m_pAnteriores = InstalarCapacidadesPartido(m_pCapacidades.get());
    }
    void TearDown() override
    {
        InstalarCapacidadesPartido(m_pAnteriores);
        PartidoConHighlights::TearDown();
    }
    // Plays the match pressing play at the kick-off and at every stop, and continue at the end;
    // notes the phase of every stop and what the screen shows at the end.
    void JugarViendo(CPartido& p)
    {
        CGFXGuion guion;
        guion.Accion([&] {
                 EXPECT_EQ(CSimuladorRef::Simulador(), nullptr) << "no simulator before the kick-off";
                 JugarDeprisa();
             })
            .Accion([&] {
                m_aFases.push_back(Modal()->m_nFase);
                m_sTextoFaseParada = Modal()->EtiquetaFase().GetText();
                // The stop is the manager's: the line-up can be changed and play goes on from here.
                m_bAlineacionEnParada = Modal()->BotonEquipo(0, 0).IsEnabled();
                m_bJugarEnParada = Modal()->BotonJugar().IsCreated() && Modal()->BotonJugar().GetId() == 910u;
                const CSimulador* sim = CSimuladorRef::Simulador();
                m_bVentanaApartada = sim && sim->IsCreated() && !sim->IsVisible() && !sim->EnModo3D();
                PulsarJugar();
            })
            .Accion([&] {
                KLBWinHighlights* h = Modal();
                m_aFases.push_back(h->m_nFase);
                EXPECT_EQ(h->BotonJugar().GetId(), 915u);
                m_anGolesPantalla[0] = h->m_anGoles[0];
                m_anGolesPantalla[1] = h->m_anGoles[1];
                for (int i = 0; i < h->Sucesos().GetNum(); ++i)
                    m_aFilas.push_back(CListaSucesos::TextoFila(h->Sucesos().GetFila(i), h->Equipo(0), h->Equipo(1)));
                PulsarJugar();
            });
        guion.Encolar();
        p.Jugar(true, false);
        EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
    }

    std::unique_ptr<CMaquinaConSimulador> m_pCapacidades;
    CCapacidadesPartido* m_pAnteriores = nullptr;
    std::vector<int> m_aFases;
    std::string m_sTextoFaseParada;  // the phase label at the half-time stop
    std::vector<std::string> m_aFilas;
    int m_anGolesPantalla[2] = {-1, -1};
    bool m_bVentanaApartada = false;  // at half time the simulator's window was open but stepped aside
    bool m_bAlineacionEnParada = false;  // at half time the human side's LINE-UP was enabled
    bool m_bJugarEnParada = false;       // and the play button there
};

TEST_F(PartidoConSimulador, OnlyTheModesWithARunAndTheMachinesAnswerReachTheSimulator)
{
    const std::pair<int, bool> casos[] = {
        {COpcionesPartido::kModo3D, true},           {COpcionesPartido::kModoResumen, false},
        {COpcionesPartido::kModoRapido, true},       {COpcionesPartido::kModoVer3D, true},
        {COpcionesPartido::kModoSinSimulador, false}, {COpcionesPartido::kModoRepeticion, false},
    };
    for (const auto& [modo, simulador] : casos) {
        EXPECT_EQ(CBuclePartidoVivo::SimuladorPuedeJugar(modo), simulador) << modo;
        EXPECT_EQ(CBuclePartidoVivo::ModoJugado(modo), simulador ? modo : COpcionesPartido::kModoRapido) << modo;
    }
    // Without the simulator in 3D only the summary's background run plays.
    InstalarCapacidadesPartido(m_pAnteriores);
    for (const auto& [modo, simulador] : casos)
        EXPECT_EQ(CBuclePartidoVivo::SimuladorPuedeJugar(modo), modo == COpcionesPartido::kModoRapido) << modo;
    InstalarCapacidadesPartido(m_pCapacidades.get());
}

// Modes 2 (the background run) and 3 (the play run, in the simulator's window over the main
// window; the shortest match, as every frame is drawn): the simulator's reports reach the screen,
// play stops at half time (the window steps aside for the screen) and at the end, and the record
// takes the simulator's match.
TEST_F(PartidoConSimulador, AWatchedMatchIsPlayedByTheSimulatorAndFeedsTheScreen)
{
    // The game's main window, for its sound manager: the screens' music pauses for the match (56),
    // pauses and comes back around each run in the match's own window (59, 58), and plays again
    // when the match is over (57).
    auto* sonido = VentanaDelJuego(m_pPrincipal);
    for (int modo : {COpcionesPartido::kModoRapido, COpcionesPartido::kModoVer3D}) {
        SCOPED_TRACE(modo);
        sonido->m_aCodigos.clear();
        m_aFases.clear();
        m_aFilas.clear();
        m_principal.m_nModo = modo;
        const int duracion = modo == COpcionesPartido::kModoRapido ? 2 : 0;
        m_principal.m_nDuracion = duracion;
        // A seed whose watched match has no sending-off (that would add a stop of its own; seeds 6's,
        // 9's and 10's have one now).
        klb_srand(11);
        CPartido p = NuevoPartido();
        CContextoJuego::m_pPartidoActual = &p;
        JugarViendo(p);
        EXPECT_EQ(s_nSimuladores, 1);
        EXPECT_EQ(CSimuladorRef::Simulador(), nullptr) << "the simulator ends with the match";
        EXPECT_EQ(p.m_bJugado, 1);
        EXPECT_EQ(m_aFases, (std::vector<int>{2, 6})) << "stops at half time and at the end";
        // The stop's own report after the whistle used to take the break's caption away.
        EXPECT_EQ(m_sTextoFaseParada, "DESCANSO") << "the half-time stop names the break";
        m_sTextoFaseParada.clear();
        EXPECT_EQ(m_bVentanaApartada, modo == COpcionesPartido::kModoVer3D);
        EXPECT_TRUE(m_bAlineacionEnParada) << "substitutions at half time";
        EXPECT_TRUE(m_bJugarEnParada) << "the play button at half time";
        m_bAlineacionEnParada = m_bJugarEnParada = false;
        EXPECT_EQ(m_anGolesPantalla[0], p.m_nGolesLocal);
        EXPECT_EQ(m_anGolesPantalla[1], p.m_nGolesVisitante);
        ComprobarFilasPartido(m_aFilas, p);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(static_cast<int>(p.m_aEventos.GetNum()), p.m_nGolesLocal + p.m_nGolesVisitante);
        // Mode 3 stays chosen only where 3D can be shown (the match day's own rule).
        if (modo == COpcionesPartido::kModoRapido) {
            EXPECT_EQ(m_principal.m_nModo, modo) << "the summary stays chosen";
        }
        EXPECT_EQ(m_principal.m_nDuracion, duracion) << "the background run's length is not kept";
        EXPECT_EQ(m_pPrincipal->GetRect(), CRectangulo(0, 0, 800, 600)) << "the screens' size again";
        if (modo == COpcionesPartido::kModoRapido) {
            EXPECT_EQ(sonido->m_aCodigos, (std::vector<int>{56, 57}));
        } else {
            EXPECT_EQ(sonido->m_aCodigos, (std::vector<int>{56, 58, 59, 58, 59, 58, 57})) << "a run to half time, one to the end";
        }
        s_nSimuladores = 0;
    }
}

// A cup tie that needs a winner: its first leg written as this match's score turned round at the
// 90 minutes' and at extra time's whistles, so that the tie is level and goes on to extra time and
// then to the kicks, whatever this match's score.
CPartido* g_pEliminatoriaIgualada = nullptr;
void IgualarEliminatoria(const CSimulador& s, void*)
{
    if (s.m_nEstado != CSimulador::kFinPeriodo || (s.m_nPeriodo != 1 && s.m_nPeriodo != 3) || !s.m_pControl)
        return;
    g_pEliminatoriaIgualada->m_nIdaLocal = static_cast<uint8_t>(s.m_aEquipos[1].m_nGoles);
    g_pEliminatoriaIgualada->m_nIdaVisitante = static_cast<uint8_t>(s.m_aEquipos[0].m_nGoles);
    s.m_pControl->m_anIda[0] = g_pEliminatoriaIgualada->m_nIdaLocal;
    s.m_pControl->m_anIda[1] = g_pEliminatoriaIgualada->m_nIdaVisitante;
}

// Each time the match's window comes back it uncovers the main window's analysis box, which said
// what the game's preparation left there ("PREPARANDO COMPETICIONES", with the date): it says what
// is being made ready then (the match, its extra time, its shoot-out); with the progress option off
// it is taken out of sight instead.
TEST_F(PartidoConSimulador, TheAnalysisBoxSaysWhatTheMatchsWindowIsPreparingEachTimeItComesBack)
{
    namespace t = tx_gfxklbmainwnd;
    ASSERT_TRUE(GraficosPantallasPrueba());
    VentanaDelJuego(m_pPrincipal);
    auto* principal = static_cast<CGFXKlbMainWnd*>(m_pPrincipal.get());
    CVentanaAnalisis& caja = principal->GetVentanaAnalisis();
    ASSERT_TRUE(caja.Crear(principal));
    ASSERT_NE(CContextoJuego::m_pOpciones, nullptr);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_PROGRESO, 1);
    principal->TextoProgreso(t::TEXTO_PREPARANDOCOMPETICIONES);
    ASSERT_FALSE(caja.GetRect().IsEmpty());

    CBuclePartidoVivo::s_pPrepararSimulador = [](CSimulador& s) {
        s.m_pReloj = &RelojVivoRapido;
        s.m_pEsperaTransicion = [](uint32_t) {};
        s.m_pTrasTick = &IgualarEliminatoria;
    };
    m_principal.m_nModo = COpcionesPartido::kModoVer3D;
    m_principal.m_nDuracion = 0;
    klb_srand(11);
    CPartido p = NuevoPartido();
    p.m_bProrroga = p.m_bPenaltis = 1;
    g_pEliminatoriaIgualada = &p;
    CContextoJuego::m_pPartidoActual = &p;

    // At each stop, and at the end: the box's text as the window's last opening left it, and whether
    // the box is in sight. The option goes off at extra time's break and on again at its end.
    std::vector<std::string> textos;
    auto anotar = [&] {
        textos.push_back(caja.GetRect().IsEmpty() ? "(out of sight)" : caja.GetText());
    };
    CGFXGuion guion;
    guion.Accion(&JugarDeprisa);
    for (int parada = 0; parada < 4; ++parada)
        guion.Accion([&, parada] {
            anotar();
            if (parada == 2 || parada == 3)
                CContextoJuego::m_pOpciones->SetOpcion(OPCION_PROGRESO, parada == 3 ? 1 : 0);
            PulsarJugar();
        });
    guion.Accion([&] {
        anotar();
        EXPECT_EQ(Modal()->BotonJugar().GetId(), 915u) << "the match is over";
        PulsarJugar();
    });
    guion.Encolar();
    p.Jugar(true, false);
    EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
    g_pEliminatoriaIgualada = nullptr;
    EXPECT_EQ(p.m_bProrrogaJugada, 1);
    EXPECT_EQ(p.m_bPenaltisJugados, 1);
    const std::vector<std::string> esperados = {t::TEXTO_PREPARANDOPARTIDO,  t::TEXTO_PREPARANDOPARTIDO,
                                                t::TEXTO_PREPARANDOPRORROGA, "(out of sight)",
                                                t::TEXTO_PREPARANDOTANDA};
    EXPECT_EQ(textos, esperados) << "half time, full time, extra time's break and end, the end after the kicks";
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_PROGRESO, 0);
}

// The minutes of a watched match on the control screen: each goal's row shows the goal's minute as
// the record keeps it (the match report's), though the report of the goal reaches the screen a
// little later, and at full time the clock reads the second half's last minute: 90:00 plus the
// minutes it ran on for an attack in progress, however long the first half ran.
TEST_F(PartidoConSimulador, GoalRowsShowTheRecordsMinutesAndTheClockEndsAtTheSecondHalfsLastMinute)
{
    m_principal.m_nModo = COpcionesPartido::kModoRapido;
    m_principal.m_nDuracion = 2;
    int goles = 0, partidos = 0;
    // Three matches at least, and on until one has had goals to compare (the short matches often
    // end goalless); from a seed whose matches stop only at half time and at the end (seed 10's has
    // a sending-off now, a stop of its own).
    for (uint32_t semilla = 11; semilla < 40 && (partidos < 3 || goles == 0); ++semilla, ++partidos) {
        SCOPED_TRACE(semilla);
        klb_srand(semilla);
        CPartido p = NuevoPartido();
        CContextoJuego::m_pPartidoActual = &p;
        std::vector<int> minutosFilas;
        int minutoFinal = -1, minutoParte = -1;
        CGFXGuion guion;
        guion.Accion(&JugarDeprisa)
            .Accion([] { PulsarJugar(); })
            .Accion([&] {
                KLBWinHighlights* h = Modal();
                for (int i = 0; i < h->Sucesos().GetNum(); ++i) {
                    const CFilaSuceso& f = h->Sucesos().GetFila(i);
                    if (f.m_nTipo == 7 || f.m_nTipo == 8)
                        minutosFilas.push_back(f.m_nMinuto);
                }
                minutoFinal = h->m_nMinuto;
                minutoParte = h->m_nMinutoParte;
                PulsarJugar();
            });
        guion.Encolar();
        p.Jugar(true, false);
        ASSERT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
        ASSERT_EQ(p.m_bJugado, 1);
        std::vector<int> minutosRegistro;
        for (const CEventoPartido& e : p.m_aEventos)
            minutosRegistro.push_back(e.m_nMinuto);
        EXPECT_EQ(minutosFilas, minutosRegistro);
        // The second half runs its 45 minutes and at most five more while an attack goes on.
        EXPECT_GE(minutoParte, 45);
        EXPECT_LE(minutoParte, 50);
        EXPECT_EQ(minutoFinal, 45 + minutoParte);
        goles += static_cast<int>(minutosRegistro.size());
        s_nSimuladores = 0;
    }
    EXPECT_GT(goles, 0) << "the matches had goals to compare";
}

// The control screen's clock while time is added to a period runs on as the 3D board's clock does
// (the period's first minute and the minutes played in it), though the minute the simulator
// reports, which the bookings take, stands at the period's end. Looked at from the half-time stop:
// the simulator's period and clock are set, it reports, and the clock reads.
TEST_F(PartidoConSimulador, TheClockRunsOnThroughAddedTime)
{
    m_principal.m_nModo = COpcionesPartido::kModoRapido;
    m_principal.m_nDuracion = 2;
    CPartido p = NuevoPartido();
    CContextoJuego::m_pPartidoActual = &p;
    struct Caso {
        const char* que;
        int periodo;
        int dieciochavos;  // the period's ticks in eighteenths of a half
        const char* reloj;
        int minutoInformado;
    };
    const Caso casos[] = {
        {"first half, a third gone", 0, 6, "15:00", 15},
        {"first half, two and a half minutes added", 0, 19, "47:00", 45},
        {"second half's kick-off", 1, 0, "45:00", 45},
        {"second half, an hour gone", 1, 6, "60:00", 60},
        {"second half, two and a half minutes added", 1, 19, "92:00", 90},
        {"extra time's first half, ten minutes gone", 2, 4, "100:00", 100},
        {"extra time's second half, added time", 3, 7, "122:00", 120},
        {"the shoot-out", 4, 0, "90:00", 90},
    };
    CGFXGuion guion;
    guion.Accion(&JugarDeprisa)
        .Accion([&] {
            KLBWinHighlights* h = Modal();
            CSimulador* sim = CSimuladorRef::Simulador();
            ASSERT_NE(sim, nullptr);
            const int periodo = sim->m_nPeriodo, ticks = sim->m_nTicksPeriodo;
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.que);
                sim->m_nPeriodo = c.periodo;
                sim->m_nTicksPeriodo = sim->m_nTicksMitad * c.dieciochavos / 18 + 1;  // a tick past it
                sim->InformarPosesion();
                EXPECT_STREQ(h->EtiquetaMinuto().GetText(), c.reloj);
                ASSERT_NE(h->m_pControl, nullptr);
                EXPECT_EQ(h->m_pControl->m_nMinutoVivo, c.minutoInformado) << "the minute a booking takes";
            }
            sim->m_nPeriodo = periodo;
            sim->m_nTicksPeriodo = ticks;
            PulsarJugar();
        })
        .Accion([] { PulsarJugar(); });
    guion.Encolar();
    p.Jugar(true, false);
    EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
    EXPECT_EQ(p.m_bJugado, 1);
    s_nSimuladores = 0;
}

// A computer club of two blocks plays, against a rival three levels weaker, its attacking second
// block; its in-match type changes go on the copy of that block, the one it plays, and leave the
// copy of its first alone (they went on the first whatever block was played).
TEST_F(PartidoConSimulador, AComputerClubsInMatchChangesReworkTheBlockItPlays)
{
    m_principal.m_nModo = COpcionesPartido::kModoRapido;
    m_principal.m_nDuracion = 2;
    CEquipo& club = *CContextoJuego::m_pListaEquipos->GetEquipo(partido::kVisitante);
    ASSERT_FALSE(club.EsHumano());
    club.m_aTacticas.SetSize(2);
    club.m_aTacticas[1] = club.m_aTacticas[0];
    for (int i = 3; i < CTactica::kNumEntradas; ++i) {
        club.m_aTacticas[1].m_aEntradas[i].m_nDefensaX = 200;
        club.m_aTacticas[1].m_aEntradas[i].m_nAtaqueX = 320;
    }
    club.m_nNivel = 2;
    CContextoJuego::m_pListaEquipos->GetEquipo(partido::kLocal)->m_nNivel = 6;
    CPartido p = NuevoPartido();
    CContextoJuego::m_pPartidoActual = &p;
    bool visto = false;
    CGFXGuion guion;
    guion.Accion(&JugarDeprisa)
        .Accion([&] {
            ASSERT_EQ(club.m_nTactica, 1u) << "the attacking block against the weaker rival";
            ASSERT_EQ(club.m_aCopiasTacticas.GetNum(), 2);
            const uint8_t antes = club.m_aCopiasTacticas[0]->m_nTipo;
            club.AplicarTipoTactica(4);
            EXPECT_EQ(club.m_aCopiasTacticas[1]->m_nTipo, 4);
            EXPECT_EQ(club.m_aCopiasTacticas[0]->m_nTipo, antes);
            visto = true;
            PulsarJugar();
        })
        .Accion([] { PulsarJugar(); });
    guion.Encolar();
    p.Jugar(true, false);
    EXPECT_TRUE(visto);
    EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
    s_nSimuladores = 0;
}

TEST_F(PartidoConSimulador, ContinuingBeforeTheKickOffStillPlaysTheWholeMatch)
{
    m_principal.m_nModo = COpcionesPartido::kModoRapido;
    CPartido p = NuevoPartido();
    CContextoJuego::m_pPartidoActual = &p;
    CGFXGuion guion;
    guion.Accion([] { Modal()->EndModal(915); });
    guion.Encolar();
    p.Jugar(true, false);
    EXPECT_EQ(p.m_bJugado, 1);
    EXPECT_EQ(s_nSimuladores, 1);
    EXPECT_EQ(CSimuladorRef::Simulador(), nullptr);
    EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
}

// The display closed (or the program told to terminate: the platform gives the same message) during
// a match watched in 3D: the platform's handler ends the innermost modal run with the quit answer,
// as the program's own does. Whether that run is the simulator's window in play or the highlights
// screen at the half-time stop inside it, the quit leaves the match day as a flow code (the
// program quits, as from any screen): the match is not settled, the simulator is gone, no window
// runs and the screens have their size back.
int g_nLecturasCierre = 0;
int g_nLecturaCierre = 0;
uint32_t RelojConCierre()
{
    if (++g_nLecturasCierre == g_nLecturaCierre) {
        GFXMensaje m;
        m.tipo = GFXMensaje::Cierre;
        CGFXSistema::Encolar(std::move(m));
    }
    return RelojVivoRapido();
}

TEST_F(PartidoConSimulador, ClosingTheDisplayDuringA3DMatchQuits)
{
    struct Caso {
        const char* nombre;
        int lectura;  // the simulator's clock reading at which the display closes (0: at half time)
    };
    const Caso casos[] = {{"in play, in the simulator's window", 40}, {"at the half-time stop", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CGFXSistema::PonerSinEntrada([](CRORIridow* modal) {
            if (modal)
                modal->EndModal(20027);
        });
        CBuclePartidoVivo::s_pPrepararSimulador = [](CSimulador& s) {
            s.m_pReloj = &RelojConCierre;
            s.m_pEsperaTransicion = [](uint32_t) {};
        };
        g_nLecturasCierre = 0;
        g_nLecturaCierre = c.lectura;
        m_principal.m_nModo = COpcionesPartido::kModoVer3D;
        m_principal.m_nDuracion = 0;
        klb_srand(6);
        CPartido p = NuevoPartido();
        CContextoJuego::m_pPartidoActual = &p;
        bool enDescanso = false;
        CGFXGuion guion;
        guion.Accion(&JugarDeprisa)
            .Accion([&] {
                // Only reached when the display was not closed before half time.
                if (c.lectura != 0)
                    ADD_FAILURE() << "the screen came back after the close";
                enDescanso = Modal()->m_nFase == 2;
                GFXMensaje m;
                m.tipo = GFXMensaje::Cierre;
                CGFXSistema::Encolar(std::move(m));
            })
            .Accion([&] {
                ADD_FAILURE() << "the close was not taken: the match went on";
                PulsarJugar();
            })
            .Accion([&] { PulsarJugar(); });
        guion.Encolar();
        int codigo = 0;
        try {
            p.Jugar(true, false);
        } catch (const CGFXException& e) {
            codigo = e.GetCode();
        }
        EXPECT_EQ(codigo, 20027);
        EXPECT_EQ(enDescanso, c.lectura == 0);
        if (c.lectura != 0) {
            EXPECT_GE(g_nLecturasCierre, c.lectura);
            EXPECT_LE(g_nLecturasCierre, c.lectura + 3) << "the window's run ended at the close";
            EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 3);
        } else {
            EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 2);
        }
        EXPECT_EQ(p.m_bJugado, 0);
        EXPECT_EQ(CSimuladorRef::Simulador(), nullptr);
        EXPECT_EQ(CRORIridow::modalWindow, nullptr);
        EXPECT_EQ(m_pPrincipal->GetRect(), CRectangulo(0, 0, 800, 600));
        EXPECT_FALSE(CKlbGFXDialog::s_bPartidoEnJuego) << "no match in play after quitting it";
        EXPECT_EQ(PartidoEnCurso, 0);
        GFXIniciarPruebas();
    }
}

// The game's window closed during a 3D match, as the program answers it: the match is held and the
// question asked over it in the match's own menus; NO (the cursor's place) or Escape plays the match
// on to its end, with the pause menu open before the close open again; YES quits as before. The
// close used to end the match at once, with nothing asked.
int g_nLecturasPregunta = 0;
std::vector<int> g_aTeclasPregunta;  // the keys pressed once the question has been up a while
bool g_bPausaAntes = false;          // the pause menu open when the window closes
bool g_bPreguntaVista = false, g_bPartidoQuieto = false, g_bPausaTapada = false;
bool g_bPausaDeNuevo = false;  // the pause menu open again after the first key
bool g_bCierreConEntrada = false;  // the close left the run something to take
int g_nTicksPregunta = -1;
uint32_t RelojConPregunta()
{
    constexpr int kCierre = 40, kMirar = kCierre + 10, kResponder = kCierre + 30;
    CSimulador* s = CSimuladorRef::Simulador();
    const int n = ++g_nLecturasPregunta;
    if (n == kCierre && s) {
        if (g_bPausaAntes)
            s->AbrirMenuPausa();
        GFXMensaje m;
        m.tipo = GFXMensaje::Cierre;
        CGFXSistema::Encolar(std::move(m));
    }
    if (n == kMirar && s)
        g_nTicksPregunta = s->m_nTicksPeriodo;
    if (n == kResponder && s) {
        const CGFX3DMenu* q = ListaMenus.ObtenerMenu("q");
        const CGFX3DMenu* d = ListaMenus.ObtenerMenu("d");
        g_bPreguntaVista = q && q->Visible() && q->Activado() && ListaMenus.m_pMenuActivo == q;
        g_bPausaTapada = d && !d->Visible();
        g_bPartidoQuieto = s->m_nTicksPeriodo == g_nTicksPregunta && s->m_bMenuAbierto;
        GFXMensaje m;
        m.tipo = GFXMensaje::Accion;
        m.accion = [] {
            CSimulador* sim = CSimuladorRef::Simulador();
            for (size_t i = 0; sim && i < g_aTeclasPregunta.size(); ++i) {
                sim->GFXEvKeyDown(g_aTeclasPregunta[i], 1, 0);
                sim->GFXEvKeyUp(g_aTeclasPregunta[i], 0);
                if (i == 0) {
                    const CGFX3DMenu* d = ListaMenus.ObtenerMenu("d");
                    g_bPausaDeNuevo = d && d->Visible() && ListaMenus.m_pMenuActivo == d;
                }
            }
        };
        CGFXSistema::Encolar(std::move(m));
    }
    return RelojVivoRapido();
}

TEST_F(PartidoConSimulador, ClosingTheWindowDuringA3DMatchAsksAndNoPlaysOn)
{
    constexpr int kEnter = 28, kEscape = 1, kAbajo = 336;
    struct Caso {
        const char* nombre;
        std::vector<int> teclas;
        bool pausaAntes;
        bool sale;
    };
    const Caso casos[] = {
        {"no, where the cursor starts", {kEnter}, false, false},
        {"escape", {kEscape}, false, false},
        {"no, with the pause menu open before (Escape closes it after)", {kEnter, kEscape}, true, false},
        {"yes", {kAbajo, kEnter}, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CGFXSistema::PonerSinEntrada([](CRORIridow* modal) {
            ResponderCierreVentana(modal, true, dynamic_cast<CSimulador*>(modal) != nullptr);
            // The pump ends the program ("no input") when the close that asks leaves the run nothing
            // to take (the question comes in the run's turn); the test's own steps would hide that.
            g_bCierreConEntrada = CGFXSistema::HayMensajes();
        });
        CBuclePartidoVivo::s_pPrepararSimulador = [](CSimulador& s) {
            s.m_pReloj = &RelojConPregunta;
            s.m_pEsperaTransicion = [](uint32_t) {};
        };
        g_nLecturasPregunta = 0;
        g_aTeclasPregunta = c.teclas;
        g_bPausaAntes = c.pausaAntes;
        g_bPreguntaVista = g_bPartidoQuieto = g_bPausaTapada = g_bPausaDeNuevo = g_bCierreConEntrada = false;
        g_nTicksPregunta = -1;
        m_principal.m_nModo = COpcionesPartido::kModoVer3D;
        m_principal.m_nDuracion = 0;
        klb_srand(6);
        CPartido p = NuevoPartido();
        CContextoJuego::m_pPartidoActual = &p;
        CGFXGuion guion;
        guion.Accion(&JugarDeprisa)
            .Accion([&] { PulsarJugar(); })
            .Accion([&] { PulsarJugar(); });
        guion.Encolar();
        int codigo = 0;
        try {
            p.Jugar(true, false);
        } catch (const CGFXException& e) {
            codigo = e.GetCode();
        }
        EXPECT_TRUE(g_bCierreConEntrada) << "the run was left with nothing to take";
        EXPECT_TRUE(g_bPreguntaVista) << "the question is the open menu";
        EXPECT_TRUE(g_bPartidoQuieto) << "the match is held while it is asked";
        if (c.pausaAntes) {
            EXPECT_TRUE(g_bPausaTapada) << "the pause menu hidden under the question";
            EXPECT_TRUE(g_bPausaDeNuevo) << "the pause menu open again after the no";
        } else if (!c.sale) {
            EXPECT_FALSE(g_bPausaDeNuevo) << "no menu opened by the no";
        }
        if (c.sale) {
            EXPECT_EQ(codigo, 20027);
            EXPECT_EQ(p.m_bJugado, 0);
        } else {
            EXPECT_EQ(codigo, 0);
            EXPECT_EQ(p.m_bJugado, 1) << "the match was played to its end";
            EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
        }
        EXPECT_EQ(CSimuladorRef::Simulador(), nullptr);
        EXPECT_EQ(CRORIridow::modalWindow, nullptr);
        GFXIniciarPruebas();
    }
}

// A substitution asked for in the simulator's window during the second half (as the pause menu's
// substitutions menu asks for it) stops the match at the next stoppage and the highlights screen
// shows it with the line-up open to the manager whatever the last incident was, and again after the
// line-up screen has brought a substitute on: the screen opening again leaves the players where the
// match put them (it used to move both sides onto the home side's kick-off spots, one side's discs
// hidden under the other's, and the match went on from there), each side's eleven discs stand where
// its players are, on the pitch, the goalkeepers at opposite ends, and the ball's disc where the ball
// is (not where it was a frame before the run ended).
bool g_bCambioPedidoVivo = false;
uint32_t RelojConCambio()
{
    CSimulador* s = CSimuladorRef::Simulador();
    if (s && !g_bCambioPedidoVivo && s->m_nPeriodo == 1 && s->m_nEstado == CSimulador::kJuego &&
        s->m_nTicksPeriodo > 300) {
        g_bCambioPedidoVivo = true;
        s->PedirCambio(0);
    }
    return RelojVivoRapido();
}

// The sound manager of a test that notes, each time the screens' music comes back after a run of
// the simulator's window, where the simulator's players stood when the run ended.
class CSonidoConPosiciones : public CGestorSonido {
public:
    bool EncolarEvento(int codigo) override
    {
        const CSimulador* s = CSimuladorRef::Simulador();
        if (codigo == 58 && s)
            for (int lado = 0; lado < 2; ++lado)
                for (int i = 0; i < 11; ++i)
                    m_aPosiciones[lado][i] = s->m_aEquipos[lado].m_aJugadores[i].Posicion();
        return true;
    }
    C3DPoint m_aPosiciones[2][11];
};

TEST_F(PartidoConSimulador, AtASubstitutionStopTheDiscsShowBothSidesWhereTheyStandAndTheBall)
{
    auto* sonido = VentanaDelJuego<CSonidoConPosiciones>(m_pPrincipal);
    CBuclePartidoVivo::s_pPrepararSimulador = [](CSimulador& s) {
        s.m_pReloj = &RelojConCambio;
        s.m_pEsperaTransicion = [](uint32_t) {};
    };
    g_bCambioPedidoVivo = false;
    m_principal.m_nModo = COpcionesPartido::kModoVer3D;
    m_principal.m_nDuracion = 0;
    // A seed whose match stops only at half time, at the substitution and at the end (seed 6's now
    // has a stop of its own after the substitution, and seed 9's takes it at a period's end), and
    // whose stop finds each goalkeeper in his own half (seed 10's now finds one at the far corner
    // flag, where his run with the ball out of his area toward the touchline ended).
    klb_srand(11);
    CPartido p = NuevoPartido();
    CContextoJuego::m_pPartidoActual = &p;
    int vistas = 0;
    auto mirar = [&](const char* cuando) {
        SCOPED_TRACE(cuando);
        KLBWinHighlights* h = Modal();
        const CSimulador* s = CSimuladorRef::Simulador();
        ASSERT_NE(h, nullptr);
        ASSERT_NE(s, nullptr);
        ++vistas;
        EXPECT_EQ(s->m_nPeriodo, 1) << "the second half's stop";
        const CRectangulo campo(99 - 12, 201 - 11, 525 + 12, 457 + 11);  // the pitch and 3 m around it
        int mismoPunto = 0;
        for (int lado = 0; lado < 2; ++lado)
            for (int i = 0; i < 11; ++i) {
                const CJugadorSim& j = s->m_aEquipos[lado].m_aJugadores[i];
                SCOPED_TRACE(lado * 100 + i);
                const C3DPoint& fin = sonido->m_aPosiciones[lado][i];
                EXPECT_EQ(std::make_pair(j.m_fX, j.m_fY), std::make_pair(fin.x, fin.y)) << "moved since the run ended";
                ASSERT_TRUE(j.m_bEnCampo);
                const CPunto q = h->CoordenadasRadar(j.m_fX, j.m_fY);
                const CRectangulo& r = h->Disco(lado, i).GetRect();
                EXPECT_EQ(r, CRectangulo(q.x - 13, q.y - 12, q.x + 13, q.y + 12));
                EXPECT_TRUE(q.x >= campo.left && q.x <= campo.right && q.y >= campo.top && q.y <= campo.bottom) << q.x << "," << q.y;
                const CRectangulo& otro = h->Disco(1 - lado, i).GetRect();
                mismoPunto += lado == 0 && r == otro;
            }
        EXPECT_LT(mismoPunto, 3) << "the sides' discs on the same points";
        const float keeperLocal = s->m_aEquipos[0].m_aJugadores[0].m_fX;
        const float keeperVisitante = s->m_aEquipos[1].m_aJugadores[0].m_fX;
        EXPECT_LT(keeperLocal * keeperVisitante, 0.0f) << "the goalkeepers at opposite ends";
        const C3DPoint& b = s->m_Balon.m_vPos;
        const CPunto q = h->CoordenadasRadar(b.x, b.y);
        EXPECT_EQ(h->Balon().GetRect(), CRectangulo(q.x - 13, q.y - 12, q.x + 15, q.y + 14));
        EXPECT_EQ(h->Balon().GetData(), static_cast<uintptr_t>(KLBWinHighlights::FrameBalon(b.z)));
    };
    CGFXGuion guion;
    guion.Accion(&JugarDeprisa)
        .Accion([&] {
            ASSERT_EQ(Modal()->m_nFase, 2);
            PulsarJugar();
        })
        .Accion([&] {
            mirar("at the stop");
            // The line-up screen brings a substitute on for the player in slot 10.
            ASSERT_TRUE(Modal()->BotonEquipo(0, 0).IsEnabled());
            Modal()->Notify(GFX_EV_CLICK, &Modal()->BotonEquipo(0, 0));
        })
        .Accion([&] {
            mirar("after the line-up screen");
            PulsarJugar();
        })
        .Accion([&] {
            EXPECT_EQ(Modal()->m_nFase, 6);
            PulsarJugar();
        });
    guion.Encolar();
    p.Jugar(true, false);
    EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
    EXPECT_TRUE(g_bCambioPedidoVivo);
    EXPECT_EQ(vistas, 2);
    EXPECT_EQ(CAlineacionPrueba::s_nVisitas, 1);
    EXPECT_EQ(Jugador(10112).m_nHueco, 10);
    EXPECT_EQ(p.m_bJugado, 1);
}

// What a played match leaves, whichever way it was played: the record's score and goal events, and
// the statistics booked to the players of both squads (zeroed before the match): whether each is
// filled and agrees with the rest.
std::vector<std::string> FormaDelPartido(const CPartido& p, const std::vector<const CEquipo*>& equipos)
{
    std::vector<std::string> f;
    auto nota = [&f](bool bien, const std::string& que) { f.push_back((bien ? "" : "NOT ") + que); };
    nota(p.m_bJugado == 1, "played");
    int golesEventos[2] = {};
    bool minutosBien = true;
    // A half runs on while an attack is in progress, up to a ninth of its length: a goal then is
    // booked past its half's 45 minutes (up to 50), never before the half began.
    constexpr int kMinutosDescuento = 5;
    for (const CEventoPartido& e : p.m_aEventos) {
        const int lado = e.m_nEquipo == p.m_nLocal ? 0 : 1;
        ++golesEventos[e.m_bPropia ? 1 - lado : lado];
        const int inicio = e.m_nTipo == CEventoPartido::kSegundaParte ? 45 : 0;
        minutosBien = minutosBien && (e.m_nTipo == CEventoPartido::kPrimeraParte ||
                                      e.m_nTipo == CEventoPartido::kSegundaParte) &&
                      e.m_nMinuto >= inicio && e.m_nMinuto <= inicio + 45 + kMinutosDescuento;
    }
    nota(golesEventos[0] == p.m_nGolesLocal && golesEventos[1] == p.m_nGolesVisitante, "events make the score");
    nota(minutosBien, "goal minutes in the two halves");
    int golesJugadores = 0;
    for (const CEquipo* equipo : equipos) {
        int jugaron = 0, conMinutos = 0, noventa = 0;
        for (const CJugador* j : equipo->m_aPlantilla) {
            const uint32_t* c = j->m_Estadisticas.m_anContador;
            jugaron += c[0] == 1;
            conMinutos += c[1] > 0;
            noventa += c[1] >= 89 && c[1] <= 90;
            golesJugadores += static_cast<int>(c[4]);
        }
        nota(jugaron >= 11, "the eleven of each side booked as having played");
        nota(conMinutos >= 11, "minutes for the eleven");
        nota(noventa >= 9, "most of them on the pitch the whole match");
    }
    nota(golesJugadores == p.m_nGolesLocal + p.m_nGolesVisitante, "each goal in a player's goals");
    nota(p.m_nMejorJugador != 0, "a best player");
    return f;
}

TEST_F(PartidoConSimulador, TheSimulatorAndTheQuickSimulationFillTheSameRecord)
{
    const std::vector<const CEquipo*> equipos = {&Equipo(kLocal), &Equipo(kVisitante)};
    auto ceros = [&] {
        for (const CEquipo* e : equipos)
            for (CJugador* j : e->m_aPlantilla)
                j->m_Estadisticas = CEstadisticasJugador();
    };
    for (unsigned semilla : {5u, 17u}) {
        SCOPED_TRACE(semilla);
        m_principal.m_nModo = COpcionesPartido::kModoSinSimulador;
        ceros();
        klb_srand(semilla);
        CPartido rapido = NuevoPartido();
        CContextoJuego::m_pPartidoActual = &rapido;
        rapido.Jugar(true, false);
        const std::vector<std::string> forma = FormaDelPartido(rapido, equipos);

        // Watched in mode 3, continued at the kick-off: the simulator plays the whole match.
        m_principal.m_nModo = COpcionesPartido::kModoVer3D;
        ceros();
        klb_srand(semilla);
        CPartido simulado = NuevoPartido();
        CContextoJuego::m_pPartidoActual = &simulado;
        CGFXGuion guion;
        guion.Accion([] { Modal()->EndModal(915); });
        guion.Encolar();
        simulado.Jugar(true, false);
        ASSERT_EQ(s_nSimuladores, 1);
        s_nSimuladores = 0;

        for (const std::string& linea : forma)
            EXPECT_EQ(linea.rfind("NOT ", 0), std::string::npos) << "the quick simulation: " << linea;
        EXPECT_EQ(FormaDelPartido(simulado, equipos), forma);
    }
}


// What a match gave, as the simulator counted it: each side's goals, shots, passes and those
// completed, fouls; the ticks the match ran and those of the ball in play.
struct SCifrasCamino {
    int goles[2] = {}, tiros[2] = {}, pases[2] = {}, completos[2] = {}, faltas[2] = {};
    uint32_t ticks = 0, enJuego = 0;
    bool operator==(const SCifrasCamino&) const = default;
};
std::ostream& operator<<(std::ostream& o, const SCifrasCamino& c)
{
    for (int l = 0; l < 2; ++l)
        o << "side " << l << ": goals " << c.goles[l] << " shots " << c.tiros[l] << " passes " << c.pases[l] << " ("
          << c.completos[l] << ") fouls " << c.faltas[l] << "; ";
    return o << "ticks " << c.ticks << " in play " << c.enJuego;
}
void TrasTickCamino(const CSimulador& s, void* datos)
{
    auto& c = *static_cast<SCifrasCamino*>(datos);
    for (int l = 0; l < 2; ++l) {
        const CEquipoSim& e = s.m_aEquipos[l];
        c.goles[l] = e.m_nGoles;
        c.tiros[l] = e.m_nTiros;
        c.pases[l] = e.m_nPases;
        c.completos[l] = e.m_nPasesCompletos;
        c.faltas[l] = e.m_nFaltas;
    }
    c.ticks = s.m_nTickPartido;
    c.enJuego = s.m_nTicksEnJuego;
}
SCifrasCamino g_CifrasCamino;
uint32_t g_nSemillaCamino = 0;
uint32_t g_nEstadoCargado = 0;

// The match the game's road plays (the match record played, the match day's steps, the live match,
// the highlights screen's background run with its stops at half time and at the end) and the one
// tools/simpartidos plays (the live match set up from the record, the clubs' tactic copies taken,
// the simulator run headless to its end) for the same sides, weather and seed are the same match,
// figure for figure. The sides are the same when the tool runs the clubs' pre-match step as the
// match day does (its -J): without it the computer club keeps its stored line-up and every
// player his stored condition and form.
TEST_F(PartidoConHighlights, TheGamesRoadPlaysTheMatchSimpartidosPlays)
{
    // The game's road, its simulator's seed read as it is drawn (the game's generator's value at
    // that draw: the top bits of its state after it).
    CBuclePartidoVivo::s_pPrepararSimulador = [](CSimulador& s) {
        s.m_pReloj = &RelojVivoRapido;
        s.m_pEsperaTransicion = [](uint32_t) {};
        g_nSemillaCamino = (klb_rand_estado() >> 16) & 0x7FFFu;
        g_nEstadoCargado = s.m_nSemillaPartido;
        g_CifrasCamino = SCifrasCamino();
        s.m_pTrasTick = &TrasTickCamino;
        s.m_pDatosTrasTick = &g_CifrasCamino;
    };
    // A seed whose match stops only at half time and at the end (seed 10's has a sending-off now).
    klb_srand(11);
    // The weather and the crowd the match day drew for the record.
    struct {
        int32_t nieve, lluvia, temperatura, asistencia, terreno;
        uint8_t noche;
    } tiempo{};
    {
        CPartido p = NuevoPartido();
        CContextoJuego::m_pPartidoActual = &p;
        CGFXGuion guion;
        guion.Accion(&JugarDeprisa)
            .Accion([&] { PulsarJugar(); })
            .Accion([&] { PulsarJugar(); });
        guion.Encolar();
        p.Jugar(true, false);
        ASSERT_EQ(p.m_bJugado, 1);
        ASSERT_EQ(g_CifrasCamino.goles[0], p.m_nGolesLocal);
        ASSERT_EQ(g_CifrasCamino.goles[1], p.m_nGolesVisitante);
        tiempo = {p.m_nNieve, p.m_nLluvia, p.m_nTemperatura, p.m_nAsistencia, p.m_nTerreno, p.m_bNoche};
        CContextoJuego::m_pPartidoActual = nullptr;
    }
    const SCifrasCamino juego = g_CifrasCamino;
    const uint32_t semilla = g_nSemillaCamino;
    ASSERT_GT(juego.pases[0] + juego.pases[1], 20);

    // The same clubs as they were, and simpartidos's road in the background run's mode and length.
    PartidoConHighlights::TearDown();
    PartidoConHighlights::SetUp();
    m_principal.m_nModo = COpcionesPartido::kModoRapido;
    m_principal.m_nDuracion = 0;
    CPartido p = NuevoPartido();
    p.m_nNieve = tiempo.nieve;
    p.m_nLluvia = tiempo.lluvia;
    p.m_nTemperatura = tiempo.temperatura;
    p.m_nAsistencia = tiempo.asistencia;
    p.m_nTerreno = tiempo.terreno;
    p.m_bNoche = tiempo.noche;
    CContextoJuego::m_pPartidoActual = &p;
    // The clubs' pre-match step, as the match day runs it (the computer-managed away club first).
    PrepararPartidoEquipo(&Equipo(kVisitante));
    PrepararPartidoEquipo(&Equipo(kLocal));
    for (uint16_t id : {kLocal, kVisitante})
        Equipo(id).GuardarTacticas();
    SCifrasCamino herramienta;
    {
        CControlPartido control;
        control.CopiarOpciones();
        control.Actualizar(true);
        auto sim = std::make_unique<CSimulador>(&control);
        sim->m_bSinVentana = 1;
        sim->m_pReloj = &RelojVivoRapido;
        sim->m_nSemillaPartido = semilla;
        sim->m_pTrasTick = &TrasTickCamino;
        sim->m_pDatosTrasTick = &herramienta;
        ASSERT_TRUE(sim->Cargar());
        EXPECT_EQ(sim->m_nSemillaPartido, g_nEstadoCargado) << "the same seed: the same generator once loaded";
        for (int runs = 0; runs < 100000 && !sim->m_bPartidoTerminado; ++runs)
            sim->Jugar();
        EXPECT_TRUE(sim->m_bPartidoTerminado);
    }
    for (uint16_t id : {kLocal, kVisitante})
        Equipo(id).LiberarCopiasTacticas();
    CContextoJuego::m_pPartidoActual = nullptr;
    EXPECT_EQ(herramienta, juego) << "simpartidos: " << herramienta << "\nthe game: " << juego;
}

}  // namespace

namespace {

double DistanciaColores(CColor a, CColor b)
{
    return GFXDistanciaColor(a.Valor() & 0xFFFFFF, b.Valor() & 0xFFFFFF);
}

// Each side's colours as the screen asks for them, the test's own: the clubs it was asked for kept.
CColor g_aColoresPrueba[2][3];
int g_anColoresPrueba[2] = {0, 0};
const CEquipo* g_apClubesPedidos[2] = {nullptr, nullptr};
bool ColoresLadoPrueba(CEquipo* local, CEquipo* visitante, int lado, CColor colores[3], int& n)
{
    g_apClubesPedidos[0] = local;
    g_apClubesPedidos[1] = visitante;
    n = g_anColoresPrueba[lado];
    for (int i = 0; i < n; ++i)
        colores[i] = g_aColoresPrueba[lado][i];
    return n > 0;
}

}  // namespace

// The possession bar's rule: each side keeps its own colour where the two read apart and the board
// lets them read; otherwise the away side takes its next colour that does, else its own lightened
// or darkened; a home colour lost in the board is lightened. Whatever the clubs, the two parts
// stand apart from each other and from the board.
TEST(ColoresPosesion, EachSideInItsColourAndTheTwoAlwaysApart)
{
    const CColor tablero(20, 40, 80);
    const CColor rojo(200, 30, 30), granate(160, 25, 45), azul(30, 60, 200), blanco(255, 255, 255);
    struct Caso {
        const char* que;
        std::vector<CColor> local, visitante;
        CColor fondo;
        // The colours expected; none: only the bar's invariants hold.
        CColor esperadoLocal, esperadoVisitante;
    };
    const Caso casos[] = {
        {"apart: both their own", {rojo}, {azul}, tablero, rojo, azul},
        {"close: the away side's badge colour", {rojo}, {granate, blanco}, tablero, rojo, blanco},
        {"close, its badge's colours close too: the first that reads", {rojo}, {granate, rojo, blanco}, tablero, rojo,
         blanco},
        {"close with nothing else: the away kit lightened", {rojo}, {granate}, tablero, rojo, CColor::Ninguno()},
        {"claret against red on the screen's board: the claret lightened just enough", {CColor(200, 16, 32)},
         {CColor(120, 20, 50)}, CColor(19, 69, 136), CColor(200, 16, 32), CColor(174, 114, 132)},
        {"a near-black away kit against black on a grey board: lightened, clear of the board",
         {CColor(0, 0, 0)}, {CColor(20, 20, 20)}, CColor(128, 128, 128), CColor(0, 0, 0), CColor::Ninguno()},
        {"white against white: the away kit darkened", {blanco}, {CColor(245, 245, 240)}, tablero, blanco,
         CColor::Ninguno()},
        {"a navy home kit on the navy board: lightened", {CColor(20, 40, 90)}, {rojo}, tablero, CColor::Ninguno(), rojo},
        {"no colours: the bar's own red and blue", {}, {}, tablero, CColor(200, 40, 40), CColor(40, 70, 200)},
        {"the same club's colours on both sides", {azul, blanco}, {azul, blanco}, tablero, azul, blanco},
        {"a grass-green home kit: lightened off the pitch", {CColor(40, 125, 45)}, {rojo}, tablero, CColor::Ninguno(),
         rojo},
        {"a grass-green away kit: its badge's white", {rojo}, {CColor(45, 115, 55), blanco}, tablero, rojo, blanco},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const SColoresPosesion r =
            ColoresBarraPosesion(c.local.data(), static_cast<int>(c.local.size()), c.visitante.data(),
                                 static_cast<int>(c.visitante.size()), c.fondo);
        if (!c.esperadoLocal.EsNinguno()) {
            EXPECT_EQ(r.local, c.esperadoLocal);
        }
        if (!c.esperadoVisitante.EsNinguno()) {
            EXPECT_EQ(r.visitante, c.esperadoVisitante);
        }
        EXPECT_GE(DistanciaColores(r.local, r.visitante), kDistanciaPartesPosesion);
        EXPECT_GE(DistanciaColores(r.local, c.fondo), kDistanciaFondoPosesion);
        EXPECT_GE(DistanciaColores(r.visitante, c.fondo), kDistanciaFondoPosesion);
        EXPECT_GE(DistanciaColores(r.local, kColorCespedHighlights), kDistanciaCespedPosesion) << "discs on the grass";
        EXPECT_GE(DistanciaColores(r.visitante, kColorCespedHighlights), kDistanciaCespedPosesion)
            << "discs on the grass";
    }
    // The lightened away kit is still the club's colour made lighter, not a stand-in.
    const SColoresPosesion claro = ColoresBarraPosesion(&rojo, 1, &granate, 1, tablero);
    EXPECT_NE(claro.visitante, blanco);
    EXPECT_GT(claro.visitante.R(), claro.visitante.G());
    EXPECT_GE(claro.visitante.G(), granate.G());
}

// The live screen draws the bar in what the clubs wear: the screen asks for the colours of the
// match's two clubs, the parts are painted in the rule's colours (two red clubs: red and a lighter
// one, never red and red), and the percentages beside the bar stay legible and whole.
TEST_F(Highlights, ThePossessionBarShowsEachClubsColoursApart)
{
    struct Restaurar {
        decltype(KLBWinHighlights::s_pColoresLado) antes = KLBWinHighlights::s_pColoresLado;
        ~Restaurar() { KLBWinHighlights::s_pColoresLado = antes; }
    } restaurar;
    KLBWinHighlights::s_pColoresLado = &ColoresLadoPrueba;
    g_aColoresPrueba[0][0] = CColor(200, 30, 30);
    g_aColoresPrueba[1][0] = CColor(170, 20, 40);
    g_anColoresPrueba[0] = g_anColoresPrueba[1] = 1;
    EscribirFondoHighlights(m_carpeta);
    m_pPantalla = new KLBWinHighlights();
    ASSERT_NE(m_pPantalla->Init(m_pPrincipal.get(), nullptr, 0), 0);
    KLBWinHighlights& p = *m_pPantalla;
    EXPECT_EQ(g_apClubesPedidos[0], &Equipo(kLocal));
    EXPECT_EQ(g_apClubesPedidos[1], &Equipo(kVisitante));
    p.PonerPosesion(50, true);
    GFXRepintarComprobandoTextos();
    const SColoresPosesion& colores = p.ColoresPosesion();
    EXPECT_EQ(colores.local, CColor(200, 30, 30));
    EXPECT_GE(DistanciaColores(colores.local, colores.visitante), kDistanciaPartesPosesion);
    EXPECT_EQ(GFXPixel(200, 150) & 0xFFFFFF, colores.local.Valor());
    EXPECT_EQ(GFXPixel(400, 150) & 0xFFFFFF, colores.visitante.Valor());
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        for (int lado = 0; lado < 2; ++lado)
            EXPECT_NE(f.texto, p.EtiquetaPosesion(lado).GetText()) << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "contrast");
    GFXBorrarFaltasTexto();
    // Opened again at a stop, the screen keeps the colours it chose.
    g_aColoresPrueba[0][0] = CColor(0, 200, 0);
    p.Close();
    ASSERT_NE(p.Init(m_pPrincipal.get(), nullptr, 0), 0);
    EXPECT_EQ(p.ColoresPosesion().local, CColor(200, 30, 30));
}

// The colours come from the kits the clubs wear in the match: a home kit in red, an away side whose
// first kit is red as well and whose second is white wears the second, as the match's window
// dresses it, and the bar shows it white.
TEST_F(Highlights, ThePossessionBarTakesTheKitTheAwaySideWears)
{
    auto kit = [&](const char* ruta, uint8_t r, uint8_t g, uint8_t b) {
        bmp_prueba::EscribirBmpDeUnColor(m_carpeta / "simuldat" / "texturas" / "camisetas" / ruta, 32, 32, r, g, b);
    };
    char ruta[32];
    std::snprintf(ruta, sizeof ruta, "a/ca%04u.gif", static_cast<unsigned>(kLocal));
    kit(ruta, 200, 30, 30);
    std::snprintf(ruta, sizeof ruta, "a/ca%04u.gif", static_cast<unsigned>(kVisitante));
    kit(ruta, 190, 35, 35);
    std::snprintf(ruta, sizeof ruta, "b/cb%04u.gif", static_cast<unsigned>(kVisitante));
    kit(ruta, 250, 250, 250);
    EscribirFondoHighlights(m_carpeta);
    m_pPantalla = new KLBWinHighlights();
    ASSERT_NE(m_pPantalla->Init(m_pPrincipal.get(), nullptr, 0), 0);
    const SColoresPosesion& colores = m_pPantalla->ColoresPosesion();
    EXPECT_EQ(colores.local, CColor(200, 30, 30));
    EXPECT_EQ(colores.visitante, CColor(250, 250, 250));
}

// Before the kick-off the pitch has no discs yet: each side's eleven stands listed over its half,
// one line a player of line-up places 1 to 11 with his number and his name, legible and whole, and
// each side's "LISTA" lists the same eleven by the numbers the match gives them. From the kick-off
// on the discs take the pitch and the lists are gone, also when the screen opens again at a stop.
TEST_F(Highlights, BeforeTheKickOffEachSidesElevenIsListedOverItsHalf)
{
    if (GFXGetFontInfo("helncb12")->GetFace().empty())
        GTEST_SKIP() << "no font faces: texts have no width";
    EscribirFondoHighlights(m_carpeta);
    m_pPantalla = new KLBWinHighlights();
    ASSERT_NE(m_pPantalla->Init(m_pPrincipal.get(), nullptr, 0), 0);
    KLBWinHighlights& p = *m_pPantalla;
    GFXRepintarComprobandoTextos();
    const CRectangulo campo = KLBWinHighlights::RectCampo();
    for (int lado = 0; lado < 2; ++lado) {
        SCOPED_TRACE(lado);
        CGFXStaticControl& e = p.EtiquetaAlineacion(lado);
        ASSERT_TRUE(e.IsCreated());
        const CRectangulo rc = e.GetAbsRect();
        EXPECT_TRUE(campo.Interseccion(rc) == rc) << "over the pitch";
        EXPECT_TRUE(lado == 0 ? rc.right <= 312 : rc.left >= 312) << "over its own half";
        const uint16_t club = lado == 0 ? kLocal : kVisitante;
        std::vector<std::string> lineas;
        for (std::string resto = e.GetText();;) {
            const size_t fin = resto.find('\n');
            lineas.push_back(resto.substr(0, fin));
            if (fin == std::string::npos)
                break;
            resto = resto.substr(fin + 1);
        }
        ASSERT_EQ(lineas.size(), 11u);
        for (int k = 0; k < 11; ++k) {
            const CJugador* j = Equipo(club).BuscarJugadorPorDorsal(k + 1);
            ASSERT_NE(j, nullptr);
            EXPECT_EQ(lineas[static_cast<size_t>(k)], std::to_string(k + 1) + "  " + j->GetNombre());
        }
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_NE(f.texto, e.GetText()) << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "contrast");
        p.LlenarListasJugadores();
        ASSERT_EQ(p.Lista(lado).GetNumOpciones(), 11);
        for (int k = 0; k < 11; ++k)
            EXPECT_EQ(p.Lista(lado).GetOpcion(k)->GetData(), static_cast<uintptr_t>(k + 1));
    }
    GFXBorrarFaltasTexto();

    EXPECT_EQ(CGFXGuion().Click(&p.BotonJugar()).EjecutarModal(p), KLBWinHighlights::kResultadoJugar);
    for (int lado = 0; lado < 2; ++lado)
        EXPECT_FALSE(p.EtiquetaAlineacion(lado).IsCreated()) << lado;
    p.Close();
    ASSERT_NE(p.Init(m_pPrincipal.get(), nullptr, 0), 0);
    for (int lado = 0; lado < 2; ++lado)
        EXPECT_FALSE(p.EtiquetaAlineacion(lado).IsCreated()) << lado;
}

namespace {

// The discs' art at the screen's paths, in the template's red, blue and yellow: one flat colour over
// the whole picture, all of it shown by the mask.
void EscribirArteDiscos(const std::filesystem::path& carpeta)
{
    const std::filesystem::path h = carpeta / "graficos" / "highlights";
    bmp_prueba::EscribirBmpDeUnColor(h / "bola2_off.bmp", 26, 24, 200, 40, 40);
    bmp_prueba::EscribirBmpDeUnColor(h / "bola_off.bmp", 26, 24, 40, 70, 210);
    bmp_prueba::EscribirBmpDeUnColor(h / "bola2_on.bmp", 26, 24, 255, 200, 60);
    bmp_prueba::EscribirBmpDeUnColor(h / "bola_on.bmp", 26, 24, 255, 200, 60);
    bmp_prueba::EscribirBmpDeUnColor(h / "bola_alpha.bmp", 26, 24, 255, 255, 255);
}

}  // namespace

// Recolouring keeps the art's relief: its main colour becomes the side's exactly, a darker rim stays
// darker (black stays black), a highlight stays lighter, and the mask decides which colour is the
// main one (not the black outside the disc).
TEST(ArteDiscos, TheMainColourTakesTheSidesAndTheReliefStays)
{
    CGFXSurface arte, mascara, r;
    ASSERT_TRUE(arte.Create(6, 4, 32));  // black
    ASSERT_TRUE(mascara.Create(6, 4, 8));
    for (int x = 1; x < 5; ++x)
        for (int y = 0; y < 4; ++y) {
            arte.SetPixel(x, y, CColor(200, 40, 40));
            mascara.SetPixel(x, y, CColor(255, 255, 255));
        }
    arte.SetPixel(1, 0, CColor(100, 20, 20));   // a rim half as light
    arte.SetPixel(2, 0, CColor(255, 150, 150)); // a highlight
    EXPECT_EQ(ColorPrincipalArte(arte, mascara, CColor(1, 2, 3)), CColor(200, 40, 40)) << "not the black outside";
    const CColor amarillo(240, 200, 30);
    ASSERT_TRUE(TenirArteHighlights(arte, mascara, amarillo, r));
    ASSERT_EQ(r.Size(), arte.Size());
    EXPECT_EQ(r.GetPixel(3, 2), amarillo.Valor());
    EXPECT_EQ(r.GetPixel(0, 0), 0u) << "black stays black";
    const CColor borde(r.GetPixel(1, 0)), brillo(r.GetPixel(2, 0));
    EXPECT_LT(GFXLuminancia(borde), GFXLuminancia(amarillo));
    EXPECT_GT(borde.R(), borde.B()) << "the rim is the new colour darkened";
    EXPECT_GT(GFXLuminancia(brillo), GFXLuminancia(amarillo));
    const CGFXSurface vacia;
    EXPECT_FALSE(TenirArteHighlights(vacia, mascara, amarillo, r));
    EXPECT_TRUE(r.IsEmpty());
}

// The man on the ball: the art's yellow where it stands apart from both sides, another mark where a
// side wears yellow, and never white (the ball) nor the grass.
TEST(ArteDiscos, TheMarkStandsApartFromBothSidesTheBallAndTheGrass)
{
    const CColor amarillo(255, 200, 60);
    struct Caso {
        const char* que;
        SColoresPosesion lados;
        bool propia;  // the art's own colour kept
    };
    const Caso casos[] = {
        {"red and blue", {CColor(200, 40, 40), CColor(40, 70, 200)}, true},
        {"a yellow side", {CColor(240, 200, 30), CColor(40, 70, 200)}, false},
        {"yellow and cyan", {CColor(240, 200, 30), CColor(60, 210, 250)}, false},
        {"yellow, and white against it", {CColor(250, 210, 40), CColor(255, 255, 255)}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const CColor m = ColorMarcaDiscos(amarillo, c.lados);
        EXPECT_EQ(m == amarillo, c.propia);
        EXPECT_GE(DistanciaColores(m, c.lados.local), kDistanciaPartesPosesion);
        EXPECT_GE(DistanciaColores(m, c.lados.visitante), kDistanciaPartesPosesion);
        EXPECT_GE(DistanciaColores(m, kColorBalonHighlights), kDistanciaPartesPosesion);
        EXPECT_GE(DistanciaColores(m, kColorCespedHighlights), kDistanciaCespedPosesion);
    }
    // The number's ink: the one that reads better, and at least 3:1 on the kits a club wears.
    for (CColor disco : {CColor(240, 200, 30), CColor(20, 30, 90), CColor(200, 40, 40), CColor(255, 255, 255),
                         CColor(0, 0, 0), CColor(128, 128, 128)}) {
        const CColor tinta = ColorNumeroDisco(disco);
        EXPECT_GE(GFXContraste(tinta, disco), 3.0) << disco.Valor();
        const CColor otra(255 - tinta.R(), 255 - tinta.G(), 255 - tinta.B());
        EXPECT_GE(GFXContraste(tinta, disco), GFXContraste(otra, disco)) << disco.Valor();
    }
}

// On the pitch each side's discs wear the bar's colour, not the art's red and blue: two yellow clubs
// show a yellow side and a darker one on the bar and on the grass alike; the man on the ball's disc
// stands apart from both; every shirt number reads on its disc and is whole; the ball over a white
// disc still shows by its dark ring.
TEST_F(Highlights, TheDiscsWearTheBarsColoursAndTheirNumbersRead)
{
    if (GFXGetFontInfo("Micro8")->GetFace().empty())
        GTEST_SKIP() << "no font faces: texts have no width";
    struct Restaurar {
        decltype(KLBWinHighlights::s_pColoresLado) antes = KLBWinHighlights::s_pColoresLado;
        ~Restaurar() { KLBWinHighlights::s_pColoresLado = antes; }
    } restaurar;
    KLBWinHighlights::s_pColoresLado = &ColoresLadoPrueba;
    g_aColoresPrueba[0][0] = CColor(240, 200, 30);
    g_aColoresPrueba[1][0] = CColor(225, 190, 50);
    g_anColoresPrueba[0] = g_anColoresPrueba[1] = 1;
    EscribirArteDiscos(m_carpeta);
    ASSERT_TRUE(EnVentanaConUnLocal());
    KLBWinHighlights& p = *m_pPantalla;
    const SColoresPosesion colores = p.ColoresPosesion();
    ASSERT_GE(DistanciaColores(colores.local, colores.visitante), kDistanciaPartesPosesion);
    CEquipoSim* equipos[2] = {&m_sim.m_aEquipos[0], &m_sim.m_aEquipos[1]};
    const float xs[2][2] = {{-30.0f, -10.0f}, {30.0f, 10.0f}};
    for (int lado = 0; lado < 2; ++lado) {
        equipos[lado]->m_nNumJugadores = 2;
        for (int i = 0; i < 2; ++i) {
            CJugadorSim& j = equipos[lado]->m_aJugadores[i];
            j.m_Entrada.m_nCamiseta = static_cast<uint8_t>(lado == 0 ? 4 + 3 * i : 9 + 2 * i);
            j.m_bEnCampo = 1;
            j.m_fX = xs[lado][i];
            j.m_fY = i == 0 ? 15.0f : -15.0f;
        }
    }
    m_sim.m_pJugadorActual = &equipos[1]->m_aJugadores[1];
    m_sim.m_fBalonX = -50.0f;  // the ball by a goal, clear of the discs
    m_sim.m_fBalonY = 0.0f;
    p.CrearMarcadores();
    p.RefrescarMarcadores();
    GFXRepintarComprobandoTextos();
    for (int lado = 0; lado < 2; ++lado)
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(testing::Message() << "side " << lado << ", disc " << i);
            const CMarcadorJugador& d = p.Disco(lado, i);
            const CRectangulo rc = d.GetAbsRect();
            const bool marcado = lado == 1 && i == 1;
            const CColor esperado = marcado ? p.ColorMarcaDisco() : lado == 0 ? colores.local : colores.visitante;
            // The disc's edge, left of the number.
            EXPECT_EQ(GFXPixel(rc.left + 2, rc.top + rc.Height() / 2) & 0xFFFFFF, esperado.Valor());
            EXPECT_GE(GFXContraste(d.Numero(marcado ? 1 : 0), esperado), kContrasteMinimo);
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                EXPECT_NE(f.texto, d.GetText()) << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "contrast");
        }
    GFXBorrarFaltasTexto();
    const CColor marca = p.ColorMarcaDisco();
    EXPECT_GE(DistanciaColores(marca, colores.local), kDistanciaPartesPosesion);
    EXPECT_GE(DistanciaColores(marca, colores.visitante), kDistanciaPartesPosesion);
    EXPECT_GE(DistanciaColores(marca, kColorBalonHighlights), kDistanciaPartesPosesion);

    // A white side: the ball over one of its discs shows by its ring.
    p.Close();
    delete m_pPantalla;
    g_aColoresPrueba[0][0] = CColor(255, 255, 255);
    g_aColoresPrueba[1][0] = CColor(30, 40, 150);
    m_pPantalla = new KLBWinHighlights();
    ASSERT_NE(m_pPantalla->Init(m_pPrincipal.get(), nullptr, 0), 0);
    KLBWinHighlights& q = *m_pPantalla;
    ASSERT_EQ(q.ColoresPosesion().local, CColor(255, 255, 255));
    q.PonerPartido(&m_sim);
    q.m_bIniciado = true;
    m_sim.m_pJugadorActual = nullptr;
    m_sim.m_fBalonX = equipos[0]->m_aJugadores[0].m_fX;
    m_sim.m_fBalonY = equipos[0]->m_aJugadores[0].m_fY;
    m_sim.m_fBalonAltura = 0.0f;
    bmp_prueba::EscribirBmpDeUnColor(m_carpeta / "graficos" / "highlights" / "bal01.bmp", 28, 26, 250, 250, 250);
    // The ball a square of 8 in the middle of its frame.
    bmp_prueba::EscribirBmp(m_carpeta / "graficos" / "highlights" / "bal01_alpha.bmp", 28, 26, [](int x, int y) {
        return x >= 10 && x < 18 && y >= 9 && y < 17 ? 0xFFFFFFu : 0u;
    });
    q.Balon().CargarFrames();
    q.CrearMarcadores();
    q.RefrescarMarcadores();
    GFXRepintarTodo();
    const CRectangulo disco = q.Disco(0, 0).GetAbsRect();
    EXPECT_EQ(GFXPixel(disco.left + 2, disco.top + disco.Height() / 2) & 0xFFFFFF, 0xFFFFFFu) << "a white disc";
    const CPunto balon = q.Balon().GetAbsRect().TopLeft();
    int oscuros = 0;
    for (int y = balon.y; y < balon.y + CMarcadorBalon::kAlto; ++y)
        for (int x = balon.x; x < balon.x + CMarcadorBalon::kAncho; ++x)
            oscuros += (GFXPixel(x, y) & 0xFFFFFF) == 0;
    EXPECT_GT(oscuros, 0) << "the ball's ring over the white disc";
    GFXBorrarFaltasTexto();
}
