// The advanced tactics screen and its board: units and pixels, drops with and without a selected
// zone, the ball-following weights, the position trail, a play's walk, the page tabs, copying a
// zone and changing tactic, the rows' player popup and the roles popup it leads to.
#include <memory>

#include "core/contexto.h"
#include "core/partido.h"
#include "core/tactica.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "entorno_club.h"
#include "textos_bajo_titulo.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "screens/club/squad/klbwintacticasav.h"
#include "screens/club/squad/selectorroles.h"
#include "screens/club/squad/tablerotactico.h"
#include "texts/tablas.h"
#include "texts/tx_MIXED.h"

namespace {

class TacticasAv : public PruebaPantallaClub<KLBWinTacticasAv> {
protected:
    void SetUp() override
    {
        PruebaClub::SetUp();
        Plantilla(kClub, 11);
        Club().m_aTacticas.SetSize(4);
        for (int t = 0; t < 4; ++t) {
            CTactica& tac = Club().m_aTacticas[t];
            tac.SetNombre(t == 0 ? "4-4-2" : "3-5-2");
            for (int k = 0; k < CTactica::kNumEntradas; ++k) {
                CEntradaTactica& e = tac.m_aEntradas[k];
                for (int z = 0; z < 20; ++z) {
                    CTactica::ArrayEntrada(e, 0)[z] = static_cast<int16_t>(200 + 10 * z + t);
                    CTactica::ArrayEntrada(e, 1)[z] = static_cast<int16_t>(100 + z);
                    CTactica::ArrayEntrada(e, 2)[z] = static_cast<int16_t>(50 + z);
                    CTactica::ArrayEntrada(e, 3)[z] = static_cast<int16_t>(150 + 2 * k);
                }
                e.m_nAtaqueX = static_cast<int16_t>(295 + t);
                e.m_nAtaqueY = 109;
                e.m_nDefensaX = 59;
                e.m_nDefensaY = static_cast<int16_t>(150 + 2 * k);
            }
        }
        Club().m_nTactica = 0;
    }
    static CEntradaTactica& Entrada(int k, int t = 0) { return Club().m_aTacticas[t].m_aEntradas[k]; }
    // A press of the left (or right) button on the board at a board point.
    void PulsarTablero(const CPunto& pt, bool derecho = false)
    {
        if (derecho)
            GFXPostRightClick(&m_pPantalla->Tablero(), pt);
        else
            GFXPostClick(&m_pPantalla->Tablero(), pt);
        GFXProcesarMensajes();
    }
    // Drags a marker by its middle to a board point and lets it go there.
    void Arrastrar(CMarcadorTablero& m, const CPunto& destino)
    {
        GFXPostMouseDown(&m);
        GFXPostMouseMove(&m_pPantalla->Tablero(), destino);
        GFXPostMouseUp(&m_pPantalla->Tablero(), destino);
        GFXProcesarMensajes();
    }
    static CPunto Esquina(const CRORIridow& v) { return v.GetRect().TopLeft(); }
};

// The player bar under the board puts each figure under its own heading on every page: the energy
// under EN, the average of the basic skills under ME, the morale under MO, the position under DEM.
TEST_F(TacticasAv, ThePlayerBarPutsEachFigureUnderItsHeading)
{
    CJugador j;
    j.m_nVelocidad = 40;
    j.m_nResistencia = 50;
    j.m_nAgresividad = 60;
    j.m_nCalidad = 70;  // average 55
    j.m_nForma = 64;
    j.m_nForma2 = 77;
    j.m_nPortero = 11;
    j.m_nTiro = 66;
    j.m_nPenaltis = 81;
    j.m_nCornerDer = 23;
    j.m_nDemarcacion = 2;
    const int moral = j.GetMedia();
    ASSERT_NE(moral, 55);
    CGFXSurface lienzo;
    lienzo.Create(400, 40, 32);
    using namespace tx_MIXED;
    const struct {
        int pagina;
        const char* titulo;
        std::string valor;
    } casos[] = {{0, TX_EN, "77"},          {0, TX_ME, "55"}, {0, TX_MO, std::to_string(moral)}, {0, TX_VE, "40"},
                 {0, TX_DEM, TX_DEMARC1[2]}, {1, TX_PO, "11"}, {1, TX_TI, "66"},                   {1, TX_ME, "55"},
                 {2, TX_GOLESPENALTY, "81"}, {2, TX_CDER, "23"}, {2, TX_EN, "77"}};
    for (const auto& c : casos) {
        GFXBorrarLlamadasDibujo();
        GFXGrabarDibujo(true);
        {
            CGFXDrawContext dc(lienzo);
            DibujarDatosJugadorTactica(dc, &j, c.pagina, 0, 0);
        }
        GFXGrabarDibujo(false);
        const auto& llamadas = GFXLlamadasDibujo();
        const CRectangulo caja = CajaDeTexto(llamadas, nullptr, c.titulo);
        ASSERT_GT(caja.Width(), 0) << c.pagina << " " << c.titulo;
        std::vector<std::string> bajo;
        for (const GFXLlamadaDibujo& l : llamadas) {
            const int medio = (l.rc.left + l.rc.right) / 2;
            if (l.operacion == "Text" && l.rc.top >= caja.bottom && medio >= caja.left && medio < caja.right)
                bajo.push_back(l.texto);
        }
        EXPECT_EQ(bajo, std::vector<std::string>{c.valor}) << c.pagina << " " << c.titulo;
    }
}

// Every head of the player bar fits its column on every page in every language, abbreviated as the
// language does (French "MOY" for the average and "END" for stamina are three letters in a column
// of some 21 pixels).
TEST_F(TacticasAv, ThePlayerBarsHeadsFitTheirColumnsInEveryLanguage)
{
    CIdiomaRestaurado idioma(true);
    CJugador j;
    j.m_nDemarcacion = 2;
    CGFXSurface lienzo;
    lienzo.Create(400, 40, 32);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        for (int pagina = 0; pagina < 3; ++pagina) {
            GFXBorrarFaltasTexto();
            GFXComprobarTextos(true);
            {
                CGFXDrawContext dc(lienzo);
                DibujarDatosJugadorTactica(dc, &j, pagina, 0, 0);
            }
            GFXComprobarTextos(false);
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                EXPECT_NE(f.tipo, GFXFaltaTexto::kCortado)
                    << "language " << lengua << ", page " << pagina << ": \"" << f.texto << "\" is cut";
            GFXBorrarFaltasTexto();
        }
    }
}

TEST_F(TacticasAv, UnitsMapToTheRoomAMarkerLeavesAndBack)
{
    // The board is 428 x 260 and a marker 29 x 30: 399 x 230 pixels of room.
    const struct {
        int x, y, px, py;
    } casos[] = {{0, 0, 0, 0}, {454, 275, 399, 230}, {227, 137, 199, 114}, {100, 50, 87, 41}};
    for (const auto& c : casos) {
        const CPunto p = CMarcadorTablero::APixel(c.x, c.y, 428, 260);
        EXPECT_EQ(p.x, c.px) << c.x;
        EXPECT_EQ(p.y, c.py) << c.y;
    }
    const struct {
        int px, py, x, y;
    } vuelta[] = {{399, 230, 454, 275}, {0, 0, 0, 0}, {100, 50, 113, 59}, {87, 41, 98, 49}};
    for (const auto& c : vuelta) {
        const CPunto u = CMarcadorTablero::AUnidades(CPunto(c.px, c.py), 428, 260);
        EXPECT_EQ(u.x, c.x) << c.px;
        EXPECT_EQ(u.y, c.y) << c.py;
    }
}

TEST_F(TacticasAv, DropWithNoZoneAtTheRightEdgeMovesTheWholeSet)
{
    KLBWinTacticasAv& p = Abrir();
    CMarcadorTablero& m = p.Ataque(10);  // the topmost of the eleven, which all stand together
    // The general attack position (295, 109): corner (259, 91).
    EXPECT_EQ(Esquina(m).x, 259);
    EXPECT_EQ(Esquina(m).y, 91);
    const CEntradaTactica antes = Entrada(10);
    Arrastrar(m, CPunto(427, 91 + 15));
    EXPECT_EQ(Esquina(m).x, 399);
    const CEntradaTactica& e = Entrada(10);
    EXPECT_EQ(e.m_nAtaqueX, 454);
    EXPECT_EQ(e.m_nAtaqueY, 108);  // 91 pixels back to units: 108
    for (int z = 0; z < 20; ++z) {
        // The ten values above 295 stop at the edge; the others move on as far as it allows.
        if (z >= 10) {
            EXPECT_EQ(CTactica::ArrayEntrada(e, 0)[z], 454) << z;
        }
        EXPECT_GT(CTactica::ArrayEntrada(e, 0)[z], CTactica::ArrayEntrada(antes, 0)[z]) << z;
        EXPECT_LE(CTactica::ArrayEntrada(e, 0)[z], 454) << z;
        EXPECT_EQ(CTactica::ArrayEntrada(e, 1)[z], 100 + z - 1) << z;
        EXPECT_EQ(CTactica::ArrayEntrada(e, 2)[z], CTactica::ArrayEntrada(antes, 2)[z]) << z;
    }
    EXPECT_EQ(e.m_nDefensaX, antes.m_nDefensaX);
}

TEST_F(TacticasAv, DropWithZoneSevenSelectedChangesOnlyThatEntry)
{
    KLBWinTacticasAv& p = Abrir();
    PulsarTablero(CPunto(249, 96));  // zone 7's centre
    ASSERT_EQ(p.GetZona(), 7);
    EXPECT_TRUE(p.Zona(7).m_bMarcada);
    EXPECT_TRUE(p.Balon().IsEnabled());
    EXPECT_EQ(Esquina(p.Balon()).x, 243);
    EXPECT_EQ(Esquina(p.Balon()).y, 91);
    CMarcadorTablero& m = p.Defensa(10);
    // Zone 7's defence position of slot index 10: (57, 170) → corner (50, 142).
    EXPECT_EQ(Esquina(m).x, 50);
    EXPECT_EQ(Esquina(m).y, 142);
    const CEntradaTactica antes = Entrada(10);
    Arrastrar(m, CPunto(114 + 14, 60 + 15));
    ASSERT_EQ(Esquina(m).x, 114);
    ASSERT_EQ(Esquina(m).y, 60);
    const CEntradaTactica& e = Entrada(10);
    EXPECT_EQ(CTactica::ArrayEntrada(e, 2)[7], 129);  // 114 * 454 / 399
    EXPECT_EQ(CTactica::ArrayEntrada(e, 3)[7], 71);   // 60 * 275 / 230
    for (int a = 0; a < 4; ++a)
        for (int z = 0; z < 20; ++z)
            if (!(a >= 2 && z == 7)) {
                EXPECT_EQ(CTactica::ArrayEntrada(e, a)[z], CTactica::ArrayEntrada(antes, a)[z]) << a << " " << z;
            }
    EXPECT_EQ(e.m_nDefensaX, antes.m_nDefensaX);
    EXPECT_EQ(e.m_nDefensaY, antes.m_nDefensaY);

    // Pressing the selected zone again (where no marker stands) ends the selection: the markers
    // go back to the averages.
    PulsarTablero(CPunto(215, 70));
    EXPECT_EQ(p.GetZona(), 20);
    EXPECT_FALSE(p.Balon().IsEnabled());
    EXPECT_EQ(Esquina(m).x, 51);  // 59 units
}

TEST_F(TacticasAv, BallFollowingWeights)
{
    float w[20];
    // At a zone's centre the zone alone counts.
    for (int z : {0, 5, 7, 12, 19}) {
        const CRectangulo rc = CZonaTactica::Rectangulo(z);
        KLBWinTacticasAv::PesosSeguimiento(z, CPunto(rc.left + rc.Width() / 2, rc.top + rc.Height() / 2), w);
        for (int o = 0; o < 20; ++o)
            EXPECT_FLOAT_EQ(w[o], o == z ? 1.0f : 0.0f) << z << " " << o;
    }
    // Zone 7 (210..288 across, centre 249, 96) with the ball 20 pixels towards zone 8: zone 8
    // takes 20/78 of it, the rows above and below nothing (the ball is level with the centre).
    KLBWinTacticasAv::PesosSeguimiento(7, CPunto(269, 96), w);
    EXPECT_NEAR(w[8], 20.0f / 78.0f, 1e-5);
    EXPECT_NEAR(w[7], 58.0f / 78.0f, 1e-5);
    for (int o : {1, 2, 6, 12, 13, 14})
        EXPECT_EQ(w[o], 0.0f) << o;

    // The screen puts every marker at its zone position when the ball stands on a centre.
    KLBWinTacticasAv& p = Abrir();
    p.SeguirBalon(12, CPunto(169, 157));
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(Esquina(p.Ataque(k)).x, p.Ataque(k).PosicionZona(12).x);
        EXPECT_EQ(Esquina(p.Defensa(k)).y, p.Defensa(k).PosicionZona(12).y);
    }
}

TEST_F(TacticasAv, PositionTrailKeepsFourNeighbouringZones)
{
    KLBWinTacticasAv& p = Abrir();
    ASSERT_TRUE(PulsarId(&p, KLBWinTacticasAv::kIdPestana + 4));
    ASSERT_TRUE(p.Pestana(4).GetCheck());
    auto centro = [](int z) {
        const CRectangulo rc = CZonaTactica::Rectangulo(z);
        return CPunto(rc.left + rc.Width() / 2, rc.top + rc.Height() / 2);
    };
    PulsarTablero(centro(0));
    EXPECT_TRUE(p.RecorridoActivo());
    EXPECT_EQ(p.GetZona(), 0);
    EXPECT_FALSE(p.Estado().m_bRecorrido);
    for (int z : {1, 2, 3})
        PulsarTablero(centro(z));
    EXPECT_TRUE(p.Estado().m_bRecorrido);
    ASSERT_EQ(p.NumRecorrido(), 4);
    PulsarTablero(centro(8));  // a fifth: the first one goes
    ASSERT_EQ(p.NumRecorrido(), 4);
    const int esperado[4] = {1, 2, 3, 8};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(p.Recorrido(i), esperado[i]);
    EXPECT_FALSE(p.Zona(0).m_bIluminada);
    EXPECT_TRUE(p.Zona(8).m_bIluminada);
    EXPECT_EQ(p.GetZona(), 0);  // the markers and the selected zone stay where the trail began
    // A zone that is no neighbour of the last starts a new trail.
    PulsarTablero(centro(19));
    EXPECT_EQ(p.NumRecorrido(), 1);
    EXPECT_EQ(p.Recorrido(0), 19);
    EXPECT_FALSE(p.Zona(8).m_bIluminada);
    EXPECT_EQ(p.GetZona(), 19);
}

TEST_F(TacticasAv, PlayFourEndsAfterTwoSegments)
{
    CJugadaSimulada j(4);
    EXPECT_EQ(j.GetBalon().x, 425);
    EXPECT_EQ(j.GetBalon().y, 0);
    ASSERT_TRUE(j.Avanzar());
    // (425, 0) to (350, 80) at speed 2: 4 pixels on the longer side, x by -75/80 of them.
    EXPECT_EQ(j.GetBalon().x, 422);
    EXPECT_EQ(j.GetBalon().y, 4);
    int pasos = 1;
    while (j.GetSegmento() == 0 && j.Avanzar())
        ++pasos;
    EXPECT_EQ(pasos, 20);
    EXPECT_EQ(j.GetBalon().x, 350);
    EXPECT_EQ(j.GetBalon().y, 80);
    while (j.Avanzar())
        ++pasos;
    EXPECT_EQ(pasos, 33);
    EXPECT_EQ(j.GetSegmento(), 1);
    EXPECT_EQ(j.GetBalon().x, 428);  // 78 pixels along (80, 20)
    EXPECT_EQ(j.GetBalon().y, 99);

    // On the screen: chosen from the list, walked by timer 27, stopped by itself.
    KLBWinTacticasAv& p = Abrir();
    ASSERT_TRUE(Pulsar(&p.ListaJugadas()));
    ASSERT_TRUE(PulsarId(&p, KLBWinTacticasAv::kIdJugada + 4));
    ASSERT_NE(p.Jugada(), nullptr);
    EXPECT_TRUE(p.HasTimer(KLBWinTacticasAv::kTimerJugada));
    EXPECT_FALSE(p.Ataque(0).m_bArrastrable);
    GFXAvanzarReloj(50 * 40);
    EXPECT_FALSE(p.HasTimer(KLBWinTacticasAv::kTimerJugada));
    // The last point less (5, 4) is (423, 95); the ball marker stays on the 428-pixel board.
    EXPECT_EQ(Esquina(p.Balon()).x, 428 - 15);
    EXPECT_EQ(Esquina(p.Balon()).y, 95);
    // A press on the board during a play stops it.
    ASSERT_TRUE(Pulsar(&p.ListaJugadas()));
    ASSERT_TRUE(PulsarId(&p, KLBWinTacticasAv::kIdJugada + 0));
    GFXAvanzarReloj(200);
    PulsarTablero(CPunto(20, 20));
    EXPECT_EQ(p.Jugada(), nullptr);
    EXPECT_FALSE(p.HasTimer(KLBWinTacticasAv::kTimerJugada));
    EXPECT_TRUE(p.Ataque(0).m_bArrastrable);
}

TEST_F(TacticasAv, PageTabsKeepOneOfTheFirstGroup)
{
    KLBWinTacticasAv& p = Abrir();
    EXPECT_TRUE(p.Pestana(0).GetCheck());
    EXPECT_TRUE(p.Ataque(3).IsEnabled());
    EXPECT_TRUE(p.Defensa(3).IsEnabled());
    ASSERT_TRUE(PulsarId(&p, KLBWinTacticasAv::kIdPestana + 1));
    EXPECT_FALSE(p.Pestana(0).GetCheck());
    EXPECT_TRUE(p.Pestana(1).GetCheck());
    EXPECT_TRUE(p.Ataque(3).IsEnabled());
    EXPECT_FALSE(p.Defensa(3).IsEnabled());
    EXPECT_EQ(p.Estado().m_nModo, 1);
    ASSERT_TRUE(PulsarId(&p, KLBWinTacticasAv::kIdPestana + 1));  // the checked tab again
    EXPECT_TRUE(p.Pestana(1).GetCheck());
    // Ball following: the ball at the board's centre, tab 1 still on; pressing it again ends it.
    ASSERT_TRUE(PulsarId(&p, KLBWinTacticasAv::kIdPestana + 3));
    EXPECT_TRUE(p.Pestana(3).GetCheck());
    EXPECT_TRUE(p.Pestana(1).GetCheck());
    EXPECT_TRUE(p.Balon().IsEnabled());
    EXPECT_EQ(Esquina(p.Balon()).x, 209);
    EXPECT_EQ(Esquina(p.Balon()).y, 126);
    ASSERT_TRUE(PulsarId(&p, KLBWinTacticasAv::kIdPestana + 4));
    EXPECT_FALSE(p.Pestana(3).GetCheck());
    EXPECT_TRUE(p.Pestana(4).GetCheck());
    ASSERT_TRUE(PulsarId(&p, KLBWinTacticasAv::kIdPestana + 4));
    EXPECT_FALSE(p.Pestana(4).GetCheck());
    EXPECT_TRUE(p.Pestana(1).GetCheck());
    ASSERT_TRUE(PulsarId(&p, KLBWinTacticasAv::kIdPestana + 2));
    EXPECT_FALSE(p.Ataque(3).IsEnabled());
    EXPECT_TRUE(p.Defensa(3).IsEnabled());
    // A press on a marker shows its player and lights both his markers.
    ASSERT_TRUE(Pulsar(&p.Defensa(10)));
    EXPECT_EQ(p.JugadorMostrado(), EnHueco(11));
    EXPECT_TRUE(p.Ataque(10).m_bResaltado);
    EXPECT_TRUE(p.Defensa(10).m_bResaltado);
    EXPECT_FALSE(p.Defensa(4).m_bResaltado);
}

TEST_F(TacticasAv, RightPressCopiesTheSelectedZoneAndATacticButtonEndsTheSelection)
{
    KLBWinTacticasAv& p = Abrir();
    CTactica::ArrayEntrada(Entrada(4), 0)[7] = 333;
    PulsarTablero(CPunto(249, 96));  // zone 7
    ASSERT_EQ(p.GetZona(), 7);
    PulsarTablero(CPunto(328, 96), true);  // zone 8, right button
    EXPECT_EQ(p.GetZona(), 8);
    EXPECT_TRUE(p.Zona(8).m_bMarcada);
    EXPECT_FALSE(p.Zona(7).m_bMarcada);
    for (int k = 0; k < 11; ++k)
        for (int a = 0; a < 4; ++a)
            EXPECT_EQ(CTactica::ArrayEntrada(Entrada(k), a)[8], CTactica::ArrayEntrada(Entrada(k), a)[7]) << k << a;
    EXPECT_EQ(CTactica::ArrayEntrada(Entrada(4), 0)[8], 333);
    EXPECT_EQ(CTactica::ArrayEntrada(Entrada(4), 0)[9], 290);  // the others stay

    ASSERT_TRUE(PulsarId(&p, KLBWinTacticasAv::kIdTactica + 1));
    EXPECT_EQ(Club().m_nTactica, 1u);
    EXPECT_EQ(p.GetZona(), 20);
    EXPECT_FALSE(p.Zona(8).m_bMarcada);
    EXPECT_TRUE(p.BotonTactica(1).GetCheck());
    EXPECT_FALSE(p.BotonTactica(0).GetCheck());
    EXPECT_EQ(Esquina(p.Ataque(0)).x, 260);  // tactic 1's average attack x, 296 units
}

}  // namespace

TEST_F(TacticasAv, RowArrowOpensThePlayersPopupAndItsIndicatorTheRoles)
{
    KLBWinTacticasAv& p = Abrir();
    const int k = 2;
    CJugador* jugador = Club().BuscarJugadorPorDorsal(k + 1);
    ASSERT_NE(jugador, nullptr);
    ASSERT_TRUE(p.Flecha(k).IsEnabled());
    jugador->m_nPosicion = 4;
    const CRectangulo flecha = p.Flecha(k).GetRect();
    CRectangulo rcVentana, rcRoles;
    CJugador* mostrado = nullptr;
    CJugador* deRoles = nullptr;
    int nivelAntes = -1, esperadoAntes = -2;
    CGFXGuion guion;
    guion.Click(&p.Flecha(k))
        .Accion([&] {
            auto* v = dynamic_cast<CVentanaJugadorTactica*>(CRORIridow::modalWindow);
            ASSERT_NE(v, nullptr);
            rcVentana = v->GetRect();
            mostrado = v->GetJugador();
            nivelAntes = v->Indicador().GetNivel();
            esperadoAntes = jugador->GetAdaptacionTactica(&Club());
            ASSERT_TRUE(GFXPostClickId(v, CVentanaJugadorTactica::kIdIndicador));
        })
        .Accion([&] {
            auto* r = dynamic_cast<CSelectorRoles*>(CRORIridow::modalWindow);
            ASSERT_NE(r, nullptr);
            rcRoles = r->GetRect();
            deRoles = r->GetJugador();
            ASSERT_TRUE(GFXPostClickId(r, CSelectorRoles::kPrimerRol + 0));  // goalkeeper
        })
        .Terminar(900);
    EXPECT_EQ(guion.EjecutarModal(p), 900);
    EXPECT_EQ(mostrado, jugador);
    // Beside the arrow, from 19 pixels above it to 28 below it.
    EXPECT_EQ(rcVentana, CRectangulo(flecha.right, flecha.top - 19, flecha.right + 601, flecha.bottom + 28));
    EXPECT_EQ(nivelAntes, esperadoAntes);
    // The roles popup at its place for the same player; the role chosen is stored.
    EXPECT_EQ(deRoles, jugador);
    EXPECT_EQ(rcRoles.TopLeft(), CPunto(220, 140));
    EXPECT_EQ(jugador->m_nPosicion, 0);
}

// The row's button that opens the player's popup carries an arrow pointing right, dark on its gold
// (it was a plain gold box): dark ink in its middle, none in its left and right fifths.
// The row's player popup writes its heads legibly over its heading row in every language: they were
// drawn dark blue, as on the information bar's light picture, over the popup's dark row.
TEST_F(TacticasAv, ThePlayersPopupHeadsReadOnItsHeadingRow)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua : {1, 3, 5, 6}) {
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        textos::principal::AplicarIdiomaJuego(lengua);
        KLBWinTacticasAv& p = Abrir();
        ASSERT_TRUE(p.Flecha(3).IsEnabled());
        int heads = 0;
        CGFXGuion guion;
        guion.Click(&p.Flecha(3))
            .Accion([&] {
                auto* v = dynamic_cast<CVentanaJugadorTactica*>(CRORIridow::modalWindow);
                ASSERT_NE(v, nullptr);
                GFXBorrarFaltasTexto();
                GFXRepintarComprobandoTextos();
                const CRectangulo rc = v->GetAbsRect();
                for (const GFXTextoDibujado& t : GFXTextosDibujados())
                    if (t.texto == tx_MIXED::TX_JUGADOR && !t.lineas.empty() && rc.Contiene(t.lineas[0].TopLeft()))
                        ++heads;
                for (const GFXFaltaTexto& f : GFXFaltasTexto())
                    EXPECT_FALSE(f.tipo == GFXFaltaTexto::kContraste && rc.Contiene(f.rcTinta.TopLeft()))
                        << "'" << f.texto << "' reads " << f.contraste << ":1";
                GFXBorrarFaltasTexto();
                ASSERT_TRUE(GFXPostClickId(v, CVentanaJugadorTactica::kIdCerrar));
            })
            .Terminar(900);
        EXPECT_EQ(guion.EjecutarModal(p), 900);
        EXPECT_GE(heads, 1) << "the player's head in the popup";
    }
}

TEST_F(TacticasAv, TheRowsPopupButtonShowsAnArrow)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CGFXSurface boton;
    ASSERT_TRUE(boton.Create("graficos\\tacticas_avanzadas\\botfle_on.bmp", 0, -1, 32));
    ASSERT_EQ(boton.Width(), 28);
    ASSERT_EQ(boton.Height(), 16);
    auto oscuros = [&](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += GFXLuminancia(CColor(boton.GetPixel(x, y) & 0xFFFFFF)) < 0.1;
        return n;
    };
    EXPECT_GE(oscuros(9, 19, 5, 11), 30) << "the arrow's body";
    EXPECT_EQ(oscuros(0, 6, 0, 16), 0);
    EXPECT_EQ(oscuros(22, 28, 0, 16), 0);
    // Pointing right: its left column is taller than its tip's.
    EXPECT_GT(oscuros(9, 11, 0, 16), oscuros(17, 19, 0, 16));
}

TEST_F(TacticasAv, PlayerPopupClosesByItsArrowAndPassesFlowCodesOn)
{
    KLBWinTacticasAv& p = Abrir();
    CJugador* jugador = Club().BuscarJugadorPorDorsal(5);
    ASSERT_NE(jugador, nullptr);
    jugador->m_nPosicion = 7;
    // The close arrow: back on the screen, nothing changed, no roles popup.
    bool otraVentana = false;
    CGFXGuion cerrar;
    cerrar.Click(&p.Flecha(4))
        .Accion([&] {
            auto* v = dynamic_cast<CVentanaJugadorTactica*>(CRORIridow::modalWindow);
            ASSERT_NE(v, nullptr);
            ASSERT_TRUE(GFXPostClickId(v, CVentanaJugadorTactica::kIdCerrar));
        })
        .Accion([&] { otraVentana = CRORIridow::modalWindow != &p; })
        .Terminar(900);
    EXPECT_EQ(cerrar.EjecutarModal(p), 900);
    EXPECT_FALSE(otraVentana);
    EXPECT_EQ(jugador->m_nPosicion, 7);
    // A flow code raised inside the popup ends the screen with it; any other code leaves the game.
    // (The online repeat, 5001, runs the popup again: see the next test.)
    const struct {
        int lanzado, esperado;
    } casos[] = {{915, 915}, {5002, 5002}, {5003, 5003}, {20027, 20030}, {77, 20030}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lanzado);
        CGFXGuion guion;
        guion.Click(&p.Flecha(4)).Accion([&] { throw CGFXException(c.lanzado, ""); });
        EXPECT_EQ(guion.EjecutarModal(p), c.esperado);
    }
}

TEST_F(TacticasAv, TheOnlineRepeatRefreshesTheScreenAndRunsThePopupAgain)
{
    KLBWinTacticasAv& p = Abrir();
    const int k = 4;
    CJugador* jugador = Club().BuscarJugadorPorDorsal(k + 1);
    ASSERT_NE(jugador, nullptr);
    jugador->m_nPosicion = 7;
    ASSERT_EQ(Esquina(p.Ataque(k)), CPunto(259, 91));

    // In the player popup: new data arrives (the slot's general attack place moves to (100, 50)),
    // the repeat is raised; the screen takes the data and the same popup comes back, then closes.
    int ventanas = 0;
    CVentanaJugadorTactica* primera = nullptr;
    CVentanaJugadorTactica* segunda = nullptr;
    CPunto esquinaEnLaSegunda(-1, -1);
    CGFXGuion guion;
    guion.Click(&p.Flecha(k))
        .Accion([&] {
            primera = dynamic_cast<CVentanaJugadorTactica*>(CRORIridow::modalWindow);
            ASSERT_NE(primera, nullptr);
            ++ventanas;
            Entrada(k).m_nAtaqueX = 100;
            Entrada(k).m_nAtaqueY = 50;
            throw CGFXException(5001, "");
        })
        .Accion([&] {
            segunda = dynamic_cast<CVentanaJugadorTactica*>(CRORIridow::modalWindow);
            ASSERT_NE(segunda, nullptr);
            ++ventanas;
            esquinaEnLaSegunda = Esquina(p.Ataque(k));
            ASSERT_TRUE(GFXPostClickId(segunda, CVentanaJugadorTactica::kIdCerrar));
        })
        .Terminar(900);
    EXPECT_EQ(guion.EjecutarModal(p), 900);
    EXPECT_EQ(ventanas, 2);
    EXPECT_EQ(segunda, primera);
    EXPECT_EQ(esquinaEnLaSegunda, CPunto(87, 41));
    EXPECT_EQ(jugador->m_nPosicion, 7);

    // In the roles popup: it runs again and the role chosen in its second run is stored.
    int roles = 0;
    CGFXGuion conRoles;
    conRoles.Click(&p.Flecha(k))
        .Accion([&] {
            auto* v = dynamic_cast<CVentanaJugadorTactica*>(CRORIridow::modalWindow);
            ASSERT_NE(v, nullptr);
            ASSERT_TRUE(GFXPostClickId(v, CVentanaJugadorTactica::kIdIndicador));
        })
        .Accion([&] {
            ASSERT_NE(dynamic_cast<CSelectorRoles*>(CRORIridow::modalWindow), nullptr);
            ++roles;
            throw CGFXException(5001, "");
        })
        .Accion([&] {
            auto* r = dynamic_cast<CSelectorRoles*>(CRORIridow::modalWindow);
            ASSERT_NE(r, nullptr);
            ++roles;
            ASSERT_TRUE(GFXPostClickId(r, CSelectorRoles::kPrimerRol + 0));
        })
        .Terminar(900);
    EXPECT_EQ(conRoles.EjecutarModal(p), 900);
    EXPECT_EQ(roles, 2);
    EXPECT_EQ(jugador->m_nPosicion, 0);

    // A popup whose player is no longer the team's (the squad holds another record under his id)
    // cannot take the data in place: the repeat ends the screen.
    CJugador otro;
    otro.m_nId = jugador->m_nId;
    int hueco = -1;
    for (int i = 0; i < Club().m_aPlantilla.GetNum(); ++i)
        if (Club().m_aPlantilla[i] == jugador)
            hueco = i;
    ASSERT_GE(hueco, 0);
    CGFXGuion sinJugador;
    sinJugador.Click(&p.Flecha(k))
        .Accion([&] {
            ASSERT_NE(dynamic_cast<CVentanaJugadorTactica*>(CRORIridow::modalWindow), nullptr);
            Club().m_aPlantilla[hueco] = &otro;
            throw CGFXException(5001, "");
        })
        .Terminar(900);
    const int fin = sinJugador.EjecutarModal(p);
    Club().m_aPlantilla[hueco] = jugador;
    EXPECT_EQ(fin, 5001);
}

TEST_F(TacticasAv, TheHeaderIsTheMatchsDuringAMatchAndTheTeamsOtherwise)
{
    {
        KLBWinTacticasAv& p = Abrir();
        EXPECT_FALSE(p.CabeceraPartido().IsCreated());
        EXPECT_TRUE(p.CabeceraEquipo().IsCreated());
    }
    CPartido partido;
    partido.m_nLocal = static_cast<uint16_t>(Club().m_nId);
    partido.m_nVisitante = static_cast<uint16_t>(Club().m_nId + 1);
    CContextoJuego::m_pPartidoActual = &partido;
    KLBWinTacticasAv& p = Abrir();
    const bool partidoCreada = p.CabeceraPartido().IsCreated();
    const uint32_t marcado = p.CabeceraPartido().GetIdEquipo();
    const bool equipoCreada = p.CabeceraEquipo().IsCreated();
    m_pPantalla.reset();
    CContextoJuego::m_pPartidoActual = nullptr;
    EXPECT_TRUE(partidoCreada);
    EXPECT_EQ(marcado, Club().m_nId);
    EXPECT_FALSE(equipoCreada);
}

TEST_F(TacticasAv, PlayerPopupWithoutAPlayerIsNotMade)
{
    KLBWinTacticasAv& p = Abrir();
    CVentanaJugadorTactica v;
    EXPECT_EQ(v.Crear(&p, CRectangulo(153, 412, 181, 428), nullptr, &Club()), 0);
}

TEST_F(TacticasAv, TrailPathsAreDrawnOverTheZoneCells)
{
    KLBWinTacticasAv& p = Abrir();
    // Places that differ by zone, so that every path has a length.
    for (int k = 0; k < CTactica::kNumEntradas; ++k)
        for (int z = 0; z < 20; ++z)
            CTactica::ArrayEntrada(Entrada(k), 2)[z] = static_cast<int16_t>(40 + 15 * z);
    ASSERT_TRUE(PulsarId(&p, KLBWinTacticasAv::kIdPestana + 4));
    for (int z : {5, 6, 7}) {
        const CRectangulo rc = CZonaTactica::Rectangulo(z);
        PulsarTablero(CPunto(rc.left + rc.Width() / 2, rc.top + rc.Height() / 2));
    }
    ASSERT_TRUE(p.Estado().m_bRecorrido);
    const auto llamadas = Dibujar();
    int ultimaZona = -1, primeraLinea = -1, lineas = 0;
    for (int i = 0; i < static_cast<int>(llamadas.size()); ++i) {
        const GFXLlamadaDibujo& l = llamadas[static_cast<size_t>(i)];
        for (int z = 0; z < CZonaTactica::kNumZonas; ++z)
            if (l.ventana == &p.Zona(z))
                ultimaZona = i;
        if (l.ventana == &p.CapaRecorridos() && l.operacion == "Line") {
            ++lineas;
            if (primeraLinea < 0)
                primeraLinea = i;
        }
    }
    // Two segments a marker, two pixels wide, for the eleven defence and the eleven attack markers.
    EXPECT_EQ(lineas, 11 * 2 * 2 * 2);
    ASSERT_GE(primeraLinea, 0);
    EXPECT_GT(primeraLinea, ultimaZona);
}
