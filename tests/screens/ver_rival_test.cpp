// The rival view screen by the club's chief scout: what levels 0, 4 and 5 and a national team show,
// the hire button and a hire filling the screen at once, and a row's click to the opponent's card.
#include <algorithm>
#include <string>
#include <vector>

#include "app/enlacewidgets.h"
#include "club/humanoequipoclub.h"
#include "core/empleados.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "core/tactica.h"
#include "entorno_club.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "app/graficosglobales.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/management/dlgcontratarempleado.h"
#include "screens/club/squad/klbwinverrival.h"
#include "texts/tx_klbwinplantilla.h"
#include "comun/graficos_pantallas.h"

namespace {

// Opens the rival view on a staged away match and checks which controls exist, what they show and
// how they are painted as the club's scout changes. SetUp gives both clubs eleven players and one
// tactic, and sets the match. A test then puts its scout in place and calls Init afterwards, so
// that the screen is built from that level. Clubs, options and the current match are shared
// through CContextoJuego, which is why the tests that alter them do so before Init and TearDown
// resets what would linger.
class VerRival : public PruebaClubVentana {
protected:
    void SetUp() override
    {
        PruebaClubVentana::SetUp();
        ClubDelManager();
        // With the market empty, the candidate that the hiring test adds is the only scout on
        // offer, so the dialog's first hire button is his.
        VaciarMercadoEmpleados();
        // Automatic finances hide the hire button, so they must be off for the cases that expect
        // it.
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_FINANZAS_AUTOMATICAS, 0);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, 0);
        for (uint32_t id : {kClub, kRival}) {
            Plantilla(id, 11);
            // The array gets its one element before m_nTactica selects index 0, which keeps the
            // index in range.
            Equipo(id).m_aTacticas.SetSize(1);
            Equipo(id).m_nTactica = 0;
        }
        PartidoActual(false);  // the club away: the rival is the home side
    }
    void TearDown() override
    {
        // Repeated here because a failed ASSERT can end the finance test while the option is still
        // 1; TearDown runs even then.
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_FINANZAS_AUTOMATICAS, 0);
        for (uint32_t id : {kClub, kRival})
            Equipo(id).m_aTacticas.RemoveAll();
        PruebaClubVentana::TearDown();
    }
    // Fills the scout's post at the given level. Tests that loop over levels empty the post first,
    // so that each pass starts without the previous scout.
    static void Ojeador(int nivel)
    {
        ContratarEmpleado(Club(), KLBWinVerRival::kTipoOjeador, nivel, 5, "Ojo");
    }
    // Counts the rows that hold a player and whose enabled state equals `activas`. A row without a
    // player falls in neither count, so the two calls added together give the number of filled
    // rows.
    static int Filas(KLBWinVerRival& p, bool activas)
    {
        int n = 0;
        for (int i = 0; i < 11; ++i)
            if (p.Jugador(i).GetJugador() && p.Jugador(i).IsEnabled() == activas)
                ++n;
        return n;
    }
};

TEST_F(VerRival, WhatTheScoutsLevelShows)
{
    struct Caso {
        int nivel;  // -1 no scout
        bool gauge, markers, contratar;
        int filasActivas, filasInactivas;
        bool aviso;  // the line over the bare pitch that says what would fill it
    };
    // Levels 4 and 5 stand on either side of the threshold. At 4 the gauge and the eleven names
    // appear but the rows are disabled and the pitch stays bare; from 5 the rows work and the
    // markers are created.
    const Caso casos[] = {
        {-1, false, false, true, 0, 0, true},
        {4, true, false, false, 0, 11, true},
        {5, true, true, false, 11, 0, false},
        {10, true, true, false, 11, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nivel);
        OficinaClub(Club())->SetEmpleado(KLBWinVerRival::kTipoOjeador, nullptr);
        if (c.nivel >= 0)
            Ojeador(c.nivel);
        KLBWinVerRival p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        EXPECT_EQ(p.GetRival(), &Equipo(kRival));
        EXPECT_STREQ(p.NombreRival().GetText(), "Sur");
        // Having no scout reads as level 0, so the case's -1 is mapped before comparing.
        EXPECT_EQ(p.GetNivel(), c.nivel < 0 ? 0 : c.nivel);
        EXPECT_EQ(p.Indicador().IsCreated(), c.gauge);
        EXPECT_EQ(p.Campo().Bola(0).IsCreated(), c.markers);
        EXPECT_EQ(p.Campo().BolaRival(0).IsCreated(), c.markers) << "the club's own positions";
        if (c.markers) {
            EXPECT_FALSE(p.Campo().Bola(0).IsEnabled()) << "nothing is dragged";
        }
        EXPECT_EQ(p.Contratar().IsCreated(), c.contratar);
        EXPECT_TRUE(p.Panel().IsCreated());
        EXPECT_EQ(Filas(p, true), c.filasActivas);
        EXPECT_EQ(Filas(p, false), c.filasInactivas);
        ASSERT_EQ(p.AvisoTactica().IsCreated(), c.aviso);
        if (c.aviso) {
            std::string aviso = p.AvisoTactica().GetText();
            // The notice is broken into lines on the screen; turning the breaks into spaces lets
            // it be compared with the one-line text.
            std::replace(aviso.begin(), aviso.end(), '\n', ' ');
            EXPECT_EQ(aviso, tx_klbwinplantilla::TX_TACTICA_RIVAL_OBSERVADOR);
            EXPECT_TRUE(p.Campo().GetRect().Contiene(p.AvisoTactica().GetRect())) << "over the pitch";
        }
    }
}

// The scout's level reads on the screen's dark blue: its stars are the light ones, on a line of their
// own, clear of his name and of the kind above.
TEST_F(VerRival, TheScoutsStarsAreLightAndClearOfHisName)
{
    // The star pictures are globals that may not be loaded. Plain white and black squares then
    // stand in, so the colour on the screen tells which set was painted; the flag is kept so that
    // only squares made here are destroyed at the end.
    const bool sinEstrellas = g_EstrellaMiniClara[0].IsEmpty() && g_EstrellaMiniNegra[0].IsEmpty();
    if (sinEstrellas) {
        for (CGFXSurface* e : {&g_EstrellaMiniClara[0], &g_EstrellaMiniClara[1]}) {
            e->Create(12, 12, 32);
            e->FillRect(CRectangulo(0, 0, 12, 12), CColor(255, 255, 255));
        }
        for (CGFXSurface* e : {&g_EstrellaMiniNegra[0], &g_EstrellaMiniNegra[1]}) {
            e->Create(12, 12, 32);
            e->FillRect(CRectangulo(0, 0, 12, 12), CColor(0, 0, 0));
        }
    }
    Ojeador(9);  // four and a half stars
    KLBWinVerRival p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    ASSERT_TRUE(p.Panel().IsCreated());
    GFXRepintarGrabandoDibujo();
    std::vector<CRectangulo> estrellas, textos;
    for (const GFXLlamadaDibujo& l : GFXLlamadasDibujo()) {
        // The recording covers the whole repaint, so calls from other windows are dropped. Within
        // the panel, the 12 x 12 size tells a star from other pictures.
        if (l.ventana != &p.Panel())
            continue;
        if (l.operacion == "Text")
            textos.push_back(l.rc);
        else if ((l.operacion == "DrawMix" || l.operacion == "DrawBitmap") && l.rc.Width() == 12 && l.rc.Height() == 12)
            estrellas.push_back(l.rc);
    }
    // Two levels make one star: 9 / 2 gives four whole ones and a half, which is five pictures.
    ASSERT_EQ(estrellas.size(), 5u);
    ASSERT_EQ(textos.size(), 2u) << "the kind and the name";
    for (const CRectangulo& e : estrellas) {
        // Two rectangles are apart when one ends at or before the start of the other on either
        // axis; edges that only touch count as clear.
        for (const CRectangulo& t : textos)
            EXPECT_TRUE(e.right <= t.left || e.left >= t.right || e.bottom <= t.top || e.top >= t.bottom)
                << "a star under a text at " << e.left << "," << e.top;
        // Samples the middle of the 12-pixel star, with the mask keeping just the 24 colour bits.
        // A white square has luminance 1 and a black one 0, so 0.5 separates the sets.
        const CColor c(GFXPixel(e.left + 6, e.top + 6) & 0xFFFFFF);
        EXPECT_GT(GFXLuminancia(c), 0.5) << "a dark star at " << e.left << "," << e.top;
    }
    if (sinEstrellas)
        for (CGFXSurface* e : {&g_EstrellaMiniClara[0], &g_EstrellaMiniClara[1], &g_EstrellaMiniNegra[0],
                               &g_EstrellaMiniNegra[1]})
            e->Destroy();
}

// The opponent's tactic stands on grass, at every scout's level: the screen's background leaves the
// pitch's place plain.
TEST_F(VerRival, ThePitchIsGrassUnderTheMarkers)
{
    for (int nivel : {4, 10}) {
        SCOPED_TRACE(nivel);
        OficinaClub(Club())->SetEmpleado(KLBWinVerRival::kTipoOjeador, nullptr);
        Ojeador(nivel);
        KLBWinVerRival p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        GFXRepintarTodo();
        // GFXPixel takes screen coordinates, hence the absolute rectangle and not the one relative
        // to the parent.
        const CRectangulo rc = p.Campo().GetAbsRect();
        ASSERT_FALSE(rc.IsEmpty());
        int verdes = 0, puntos = 0;
        for (int y = rc.top + 2; y < rc.bottom - 2; y += 7)
            for (int x = rc.left + 2; x < rc.right - 2; x += 7) {
                const CColor c(GFXPixel(x, y) & 0xFFFFFF);
                // A point counts as green when G beats both R and B by more than 40, which rules
                // out greys and whites.
                verdes += c.G() > c.R() + 40 && c.G() > c.B() + 40;
                ++puntos;
            }
        // The remaining quarter leaves room for whatever else is drawn on the pitch. Of 100
        // points, at least 76 must be green.
        EXPECT_GT(verdes, puntos * 3 / 4) << verdes << " of " << puntos;
    }
}

TEST_F(VerRival, ANationalTeamSeesEverythingWithoutScoutPanelOrHireButton)
{
    CEquipo& club = Club();
    const uint16_t id = club.m_nId;
    // The match's away side and the players must take the new number too, or they would no longer
    // refer to this club. The old number is saved first because the loop below still needs it to
    // find the players.
    club.m_nId = 10010;
    m_Partido.m_nVisitante = 10010;
    for (auto& j : m_aJugadores)
        if (j->m_nEquipo == id)
            j->m_nEquipo = 10010;
    KLBWinVerRival p;
    ASSERT_NE(p.Init(&m_Pantalla, &club, 0), 0);
    // No scout was hired here, so the full level comes from the team being a national one.
    EXPECT_EQ(p.GetNivel(), 10);
    EXPECT_FALSE(p.Panel().IsCreated());
    EXPECT_FALSE(p.Contratar().IsCreated());
    EXPECT_EQ(Filas(p, true), 11);
    club.m_nId = id;
}

TEST_F(VerRival, AutomaticFinancesHideTheHireButtonAndAHireFillsTheScreen)
{
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_FINANZAS_AUTOMATICAS, 1);
    {
        KLBWinVerRival p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        EXPECT_FALSE(p.Contratar().IsCreated());
    }
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_FINANZAS_AUTOMATICAS, 0);
    CEmpleado candidato;
    candidato.m_nTipo = KLBWinVerRival::kTipoOjeador;
    // Level 6 is above the threshold of 5, so this one hire should enable all eleven rows and
    // bring the markers.
    candidato.m_nNivel = 6;
    candidato.m_nSueldo = 3;
    candidato.SetNombre("Lince");
    (*CContextoJuego::m_pMercadoEmpleados)[KLBWinVerRival::kTipoOjeador].Anadir(candidato);
    KLBWinVerRival p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    ASSERT_TRUE(p.Contratar().IsCreated());
    EXPECT_EQ(Filas(p, true), 0);
    // Pressing the hire button opens a dialog that must be answered before Pulsar returns, so both
    // answers are queued beforehand: hire the first candidate, then confirm. An ASSERT that fails
    // inside a lambda leaves only the lambda, and the checks after Pulsar catch the missing hire.
    CGFXGuion g;
    g.Accion([] { ASSERT_TRUE(GFXPostClickId(nullptr, CDlgContratarEmpleado::kIdPrimerContratar)); });
    g.Accion([] { ASSERT_TRUE(GFXPostClickId(nullptr, CDlgContratarEmpleado::kIdOk)); });
    g.Encolar();
    ASSERT_TRUE(Pulsar(&p.Contratar()));
    ASSERT_NE(Club().GetEmpleado(KLBWinVerRival::kTipoOjeador), nullptr);
    // The same screen object is read again with no second Init, so the hire itself must have
    // refreshed it.
    EXPECT_EQ(p.GetNivel(), 6);
    EXPECT_FALSE(p.Contratar().IsCreated());
    EXPECT_EQ(Filas(p, true), 11);
    EXPECT_TRUE(p.Campo().Bola(0).IsCreated());
}

TEST_F(VerRival, ARowOpensTheOpponentsCard)
{
    // Any level from 5 up would do; below that the rows are disabled and open no card.
    Ojeador(7);
    KLBWinVerRival p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    // The request is shared, so it is cleared first; otherwise a player left from earlier could
    // satisfy the checks below.
    PeticionFichaJugador() = CPeticionFichaJugador();
    ASSERT_TRUE(Pulsar(&p.Jugador(2)));
    EXPECT_EQ(p.GetModalResult(), 955);
    ASSERT_NE(PeticionFichaJugador().m_pJugador, nullptr);
    EXPECT_EQ(PeticionFichaJugador().m_pJugador->m_nEquipo, kRival);
    EXPECT_EQ(PeticionFichaJugador().m_bOtroClub, 1);
    EXPECT_EQ(PeticionFichaJugador().m_bTercero, 0);
}

TEST_F(VerRival, WithoutACurrentMatchTheScreenOpensEmpty)
{
    CContextoJuego::m_pPartidoActual = nullptr;
    // A high level makes the missing match the only reason for the empty screen.
    Ojeador(9);
    KLBWinVerRival p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    EXPECT_EQ(p.GetRival(), nullptr);
    EXPECT_FALSE(p.Indicador().IsCreated());
    EXPECT_EQ(Filas(p, true) + Filas(p, false), 0);
}

// A scout below level 5 names the eleven in rows that open no card: those rows stand on a picture
// of their own, as the enabled ones do, and do not leave their dark figures on the dark screen.
TEST_F(VerRival, TheRowsOfEveryScoutsLevelStandOnTheirPictures)
{
    // The pictures have to be available before Init, since this test judges the colours actually
    // painted.
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    for (int nivel : {4, 10}) {
        SCOPED_TRACE(nivel);
        OficinaClub(Club())->SetEmpleado(KLBWinVerRival::kTipoOjeador, nullptr);
        Ojeador(nivel);
        KLBWinVerRival p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        GFXRepintarTodo();
        for (int i : {0, 5, 10}) {
            CGFXButtonJugador& fila = p.Jugador(i);
            ASSERT_NE(fila.GetJugador(), nullptr) << i;
            EXPECT_EQ(fila.IsEnabled(), nivel >= 5) << i;
            const CRectangulo rc = fila.GetAbsRect();
            // Along the row's middle, between the figures: light ground, as the pictures are.
            int claros = 0, puntos = 0;
            for (int x = rc.left + 2; x < rc.right - 2; x += 5) {
                const CColor c(GFXPixel(x, (rc.top + rc.bottom) / 2) & 0xFFFFFF);
                // The sum must exceed 330, an average above 110 per channel: (120, 110, 105) gives
                // 335 and counts as light, (110, 110, 110) does not.
                claros += c.R() + c.G() + c.B() > 3 * 110;
                ++puntos;
            }
            // Half is enough, because the sampled line may still cross dark figures.
            EXPECT_GT(claros, puntos / 2) << "row " << i << ": " << claros << " of " << puntos;
        }
    }
}

TEST_F(VerRival, TheSampleWorldHasEveryPictureTheScreenLoads)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    std::vector<std::string> rutas = {"Graficos\\Empleados\\9\\foto_normal.bmp", "Graficos\\alineacion\\bol_on.bmp",
                                      "Graficos\\alineacion\\bol_off.bmp",      "Graficos\\alineacion\\bol_alpha.bmp",
                                      "Graficos\\alineacion\\bot_on.bmp",       "Graficos\\alineacion\\bot_off.bmp"};
    // Three line pieces with three endings each give nine paths, such as linea_up_a_on.bmp.
    for (const char* m : {"linea_up_a", "linea_center_a", "linea_down_a"})
        for (const char* e : {"_on.bmp", "_off.bmp", "_alpha.bmp"})
            rutas.push_back(std::string("Graficos\\alineacion\\") + m + e);
    for (const char* m : {"linea_up", "linea_center", "linea_down"})
        rutas.push_back(std::string("graficos\\tiradores\\") + m + "_gris.bmp");
    for (const std::string& r : rutas) {
        CGFXSurface s;
        // EXPECT keeps the loop going, so one run names every picture that fails to load.
        EXPECT_TRUE(s.Create(r.c_str())) << r;
    }
}

}  // namespace
