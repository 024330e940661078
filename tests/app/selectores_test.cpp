// Tests of the country and division selector, the tactic mini-pitch and the tactics player row.
#include "dialogo_clics.h"

#include <memory>
#include <vector>

#include "app/filatactica.h"
#include "app/graficosglobales.h"
#include "app/selectores.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/empleados.h"
#include "core/equipo.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "core/tactica.h"
#include "texts/tx_MIXED.h"
#include "comun/graficos_pantallas.h"

namespace {

// Base fixture for the selector tests. It adds only a closing step to the dialog fixture, so the
// tests share the dialog m_Dialogo and the global lists of CContextoJuego.
class Selectores : public PruebaDialogoClics {
protected:
    // The competitions list is reached through a static pointer, so it outlives a single test.
    // Emptying it here keeps league 1001, added by one test, from filling the drop-downs of the
    // next. The pointer may be null, hence the check.
    void AlCerrar() override
    {
        if (CContextoJuego::m_pListaCompeticiones)
            CContextoJuego::m_pListaCompeticiones->BorrarTodas();
    }
};

TEST_F(Selectores, SinLigasExtranjerasSoloEspana)
{
    // Set before Crear, because the country drop-down is already expected to be filled when Crear
    // returns.
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 0);
    CEquipo italiano;
    italiano.m_nId = 300;
    // Any country other than 22 serves here: the team's own country must lose to the only one on
    // offer.
    italiano.m_nPaisLiga = 36;
    CControlPaisDiv s;
    ASSERT_NE(s.Crear(&m_Dialogo, 20, 30, 77, &italiano), 0);
    EXPECT_EQ(s.GetPais(), 22) << "a team of another country opens the selector on Spain";
    EXPECT_FALSE(s.BotonPais().IsEnabled());
    // An ASSERT, since the next two lines dereference option 0.
    ASSERT_EQ(s.BotonPais().GetNumOpciones(), 1);
    EXPECT_EQ(s.BotonPais().GetOpcion(0)->GetIdOpcion(), 4500);
    EXPECT_EQ(s.BotonPais().GetOpcion(0)->GetData(), 22u);
    EXPECT_NE(s.Bandera().GetImage(0), nullptr) << "Spain's flag";
    // m_aControles records the controls that notified the dialog. back() on an empty vector is
    // undefined, so the emptiness check has to stop the test.
    ASSERT_FALSE(m_Dialogo.m_aControles.empty());
    EXPECT_EQ(m_Dialogo.m_aControles.back(), &s) << "the screen hears of the first selection";
    // The drop-downs live in the screen, beside the selector.
    EXPECT_EQ(s.BotonPais().GetParent(), &m_Dialogo);
    // Both drop-downs are children of the dialog, so these are dialog coordinates and not offsets
    // inside the selector.
    EXPECT_EQ(s.BotonPais().GetRect().TopLeft(), CPunto(136, 143));
    EXPECT_EQ(s.BotonDivision().GetArea(), CRectangulo(30, 200, 132, 213));
}

TEST_F(Selectores, DivisionesDeLasLigasActivas)
{
    CListaCompeticiones& lista = *CContextoJuego::m_pListaCompeticiones;
    // The league goes in before the selector is created; the divisions are read straight after
    // Crear, with no refresh in between.
    ASSERT_TRUE(lista.AnadirPorId(1001));
    CCompeticion* primera = lista.Buscar(1001);
    ASSERT_NE(primera, nullptr);
    ASSERT_EQ(primera->GetDescriptor().m_nPais, 22);
    CControlPaisDiv s;
    ASSERT_NE(s.Crear(&m_Dialogo, 20, 30, 77, nullptr), 0);
    const int grupos = primera->GetNumGrupos();
    // At least, not exactly: entries may follow, and the test only fixes that the first ones are
    // this league's groups in order.
    ASSERT_GE(s.BotonDivision().GetNumOpciones(), grupos);
    for (int j = 0; j < grupos; ++j) {
        const COpcionBoton* o = s.BotonDivision().GetOpcion(j);
        EXPECT_EQ(o->GetIdOpcion(), 4600 + j);
        // The option's data packs the competition in the high 16 bits and the group in the low 16.
        // For group 0 of league 1001 that is 1001 * 65536 = 65601536, and group 1 gives 65601537.
        EXPECT_EQ(o->GetData(), 1001u * 65536u + static_cast<uint32_t>(j));
    }
    EXPECT_EQ(s.GetCompeticion(), 1001) << "the first group of the first league is chosen";
    EXPECT_EQ(s.GetGrupo(), 0);
    char nombre[256] = "";
    primera->GetNombreGrupo(0, nombre, sizeof nombre);
    EXPECT_STREQ(s.NombreDivision().GetText(), nombre);

    // Choosing a division unpacks competition and group and tells the screen.
    COpcionBoton eleccion(4602, "Grupo", CControlPaisDiv::ValorDivision(1003, 2), 0);
    // 1003 * 65536 + 2 = 65732608 + 2.
    EXPECT_EQ(eleccion.GetData(), 65732610u);
    const size_t avisos = m_Dialogo.m_aControles.size();
    // The option is built by hand and this test never adds 1003 to the list, so the result can
    // come only from the option itself: its data gives competition and group, its text the
    // caption.
    s.ElegirDivision(&eleccion);
    EXPECT_EQ(s.GetCompeticion(), 1003);
    EXPECT_EQ(s.GetGrupo(), 2);
    EXPECT_STREQ(s.NombreDivision().GetText(), "Grupo");
    EXPECT_EQ(m_Dialogo.m_aControles.size(), avisos + 1);

    // Emptied: the division drop-down is disabled, hidden and its texts blank.
    ASSERT_TRUE(s.BotonDivision().IsVisible());
    // Visibility is asserted just before, so that the hidden state checked below is the work of
    // Vaciar.
    s.Vaciar();
    EXPECT_FALSE(s.BotonDivision().IsEnabled());
    EXPECT_FALSE(s.BotonDivision().IsVisible()) << "no arrow is left beside a caption that is gone";
    EXPECT_STREQ(s.NombreDivision().GetText(), "");
    EXPECT_STREQ(s.TituloDivision().GetText(), "");
}

TEST_F(Selectores, SoloPaisesNoLlenaDivisiones)
{
    // With a league present, an empty division list can be put down to the countries-only mode and
    // not to a lack of leagues.
    ASSERT_TRUE(CContextoJuego::m_pListaCompeticiones->AnadirPorId(1001));
    CControlPaisDiv s;
    // The mode has to be in place before Crear, which decides what the drop-downs hold.
    s.SetData(CControlPaisDiv::kSoloPaises);
    ASSERT_NE(s.Crear(&m_Dialogo, 20, 30, 77, nullptr), 0);
    EXPECT_EQ(s.BotonDivision().GetNumOpciones(), 0);
    EXPECT_FALSE(s.BotonDivision().IsEnabled());
    EXPECT_FALSE(s.BotonDivision().IsVisible()) << "a countries-only selector shows no division arrow";
    EXPECT_TRUE(s.BotonPais().IsVisible());
    EXPECT_GE(s.BotonPais().GetNumOpciones(), 1);
}

// ---- mini-pitch -------------------------------------------------------------------------------

class CampoTactico : public Selectores {
protected:
    // Gives the team one tactic, chosen as current, with a different position in every slot so
    // that a mixed-up slot, axis or phase shows in the results. Slots count from 1 and entries
    // from 0. The largest values, 440 and 275 for slot 11, stay within the 454 by 275 tactic
    // space.
    void Equipo(CEquipo& e, uint32_t id)
    {
        e.m_nId = id;
        e.m_aTacticas.SetSize(1);
        e.m_nTactica = 0;
        for (int hueco = 1; hueco <= 11; ++hueco) {
            CEntradaTactica& en = e.m_aTacticas[0].m_aEntradas[hueco - 1];
            en.m_nAtaqueX = static_cast<int16_t>(40 * hueco);
            en.m_nAtaqueY = static_cast<int16_t>(25 * hueco);
            en.m_nDefensaX = static_cast<int16_t>(20 * hueco);
            en.m_nDefensaY = static_cast<int16_t>(10 * hueco);
        }
    }
    // Adds a player in the given slot to the team. The fixture's vector owns him and the team gets
    // the raw pointer; holding unique_ptr keeps that pointer valid when the vector grows.
    CJugador* Jugador(CEquipo& e, uint8_t hueco)
    {
        m_aJugadores.push_back(std::make_unique<CJugador>());
        CJugador* j = m_aJugadores.back().get();
        j->m_nHueco = hueco;
        // Differs from the slot, so a marker that printed the slot instead of the shirt number
        // would fail.
        j->m_nDorsal = static_cast<uint8_t>(hueco + 10);
        e.m_aPlantilla.Anadir(j);
        return j;
    }
    std::vector<std::unique_ptr<CJugador>> m_aJugadores;
};

TEST_F(CampoTactico, PuntosDeLaTacticaAMarcadores)
{
    CEquipo propio, rival;
    Equipo(propio, 40);
    Equipo(rival, 50);
    // Slots 1, 2 and 11 have players; the others none.
    CJugador* portero = Jugador(propio, 1);
    Jugador(propio, 2);
    Jugador(propio, 11);
    Jugador(rival, 1);
    CCampoTactico c;
    ASSERT_NE(c.Crear(&m_Dialogo, CPunto(100, 100), &propio, &rival, 10), 0);
    // The size is 271 by 171: the 251 by 150 range of marker positions plus one marker of 20 by
    // 21, so a marker at the far corner still fits.
    EXPECT_EQ(c.GetRect(), CRectangulo(100, 100, 371, 271));
    // (x, y) -> (x * 251 / 454, y * 150 / 275): slot 2 attacks at (80, 50), defends at (40, 20).
    const struct {
        // Integer division drops the fraction. Slot 11 attacks at (440, 275): 440 * 251 / 454 =
        // 243 and 275 * 150 / 275 = 150. It defends at (220, 110), which gives (121, 60).
        int hueco;
        CPunto flecha, bola;
    } casos[] = {{1, {22, 13}, {11, 5}}, {2, {44, 27}, {22, 10}}, {11, {243, 150}, {121, 60}}};
    for (const auto& cs : casos) {
        CMarcadorTactico& f = c.Flecha(cs.hueco - 1);
        CMarcadorTactico& b = c.Bola(cs.hueco - 1);
        ASSERT_TRUE(f.IsCreated()) << cs.hueco;
        // Marker rectangles are relative to the pitch, so its own (100, 100) does not appear in
        // them.
        EXPECT_EQ(f.GetRect(), CRectangulo(cs.flecha, CTamano(20, 21))) << cs.hueco;
        EXPECT_EQ(b.GetRect(), CRectangulo(cs.bola, CTamano(20, 21))) << cs.hueco;
        // The ids tell the two kinds apart: 480 plus the index for the attacking marker, 460 plus
        // the index for the defending one. MoverJugador below relies on the same numbering.
        EXPECT_EQ(f.GetId(), 480u + static_cast<uint32_t>(cs.hueco - 1));
        EXPECT_EQ(b.GetId(), 460u + static_cast<uint32_t>(cs.hueco - 1));
        EXPECT_EQ(std::string(f.GetText()), std::to_string(cs.hueco + 10));
    }
    EXPECT_FALSE(c.Flecha(2).IsCreated()) << "a slot without a player gets no markers";
    // The rival's slot 1 is mirrored: (271 - 20 - 22, 171 - 21 - 13).
    EXPECT_EQ(c.FlechaRival(0).GetRect().TopLeft(), CPunto(229, 137));
    // Same mirroring from the defending point (11, 5): 271 - 20 - 11 = 240 and 171 - 21 - 5 = 145.
    EXPECT_EQ(c.BolaRival(0).GetRect().TopLeft(), CPunto(240, 145));

    // Selecting a player checks his two markers; one outside the line-up clears it.
    c.SeleccionarJugador(portero);
    // The selection is an index from 0, so slot 1 reads as 0 and -1 means nobody.
    EXPECT_EQ(c.GetSeleccionado(), 0);
    EXPECT_TRUE(c.Flecha(0).GetCheck());
    EXPECT_TRUE(c.Bola(0).GetCheck());
    CJugador reserva;
    reserva.m_nHueco = 14;
    c.SeleccionarJugador(&reserva);
    EXPECT_EQ(c.GetSeleccionado(), -1);
    EXPECT_FALSE(c.Flecha(0).GetCheck());
    // Clearing the selection does not forget the last player of the line-up who was selected.
    EXPECT_EQ(c.GetRecordado(), portero);

    // A marker dropped at the lower-right interior corner stores (454, 275).
    c.MoverJugador(480 + 1, CPunto(251, 150));
    // A reference into the team's tactic, so it also sees the second move, which writes the
    // defending point through id 461.
    const CEntradaTactica& e = propio.m_aTacticas[0].m_aEntradas[1];
    EXPECT_EQ(e.m_nAtaqueX, 454);
    EXPECT_EQ(e.m_nAtaqueY, 275);
    c.MoverJugador(460 + 1, CPunto(0, 0));
    EXPECT_EQ(e.m_nDefensaX, 0);
    EXPECT_EQ(e.m_nDefensaY, 0);

    // Only slot 2's markers stay enabled.
    c.ActivarMarcadores(2);
    EXPECT_TRUE(c.Flecha(1).IsEnabled());
    EXPECT_FALSE(c.Flecha(0).IsEnabled());
    EXPECT_FALSE(c.Bola(10).IsEnabled());
}

// The rival view's pitch (a second team given) shows where both sides defend, and the attacking
// marker of the player selected alone; the tactics screen's (no second team) shows every marker.
TEST_F(CampoTactico, ConSegundoEquipoSoloSeVeLaFlechaDelSeleccionado)
{
    for (bool conRival : {false, true}) {
        SCOPED_TRACE(conRival ? "the rival view" : "the tactics screen");
        // Frees the players of the previous pass. The teams that pointed to them are local to that
        // pass and already gone.
        m_aJugadores.clear();
        CEquipo equipo, otro;
        Equipo(equipo, 40);
        Equipo(otro, 50);
        std::vector<CJugador*> propios;
        for (uint8_t hueco = 1; hueco <= 11; ++hueco) {
            propios.push_back(Jugador(equipo, hueco));
            Jugador(otro, hueco);
        }
        CCampoTactico c;
        ASSERT_NE(c.Crear(&m_Dialogo, CPunto(100, 100), &equipo, conRival ? &otro : nullptr, 10), 0);
        // Counts the attacking markers on show. IsCreated is tested first because an empty slot
        // has no marker.
        auto flechasVisibles = [&c] {
            int n = 0;
            for (int i = 0; i < 11; ++i)
                n += c.Flecha(i).IsCreated() && c.Flecha(i).IsVisible();
            return n;
        };
        for (int i = 0; i < 11; ++i) {
            ASSERT_TRUE(c.Bola(i).IsCreated() && c.Flecha(i).IsCreated()) << i;
            EXPECT_TRUE(c.Bola(i).IsVisible()) << i;
            EXPECT_EQ(c.BolaRival(i).IsCreated(), conRival) << i;
            if (conRival) {
                EXPECT_TRUE(c.BolaRival(i).IsVisible()) << i;
                EXPECT_FALSE(c.FlechaRival(i).IsVisible()) << i;
            }
        }
        EXPECT_EQ(flechasVisibles(), conRival ? 0 : 11);
        c.SeleccionarJugador(propios[3]);
        EXPECT_TRUE(c.Flecha(3).IsVisible());
        EXPECT_EQ(flechasVisibles(), conRival ? 1 : 11);
        c.SeleccionarJugador(propios[7]);
        EXPECT_TRUE(c.Flecha(7).IsVisible());
        // With a second team, selecting another player must also hide the earlier arrow; without
        // one nothing is ever hidden.
        EXPECT_EQ(c.Flecha(3).IsVisible(), !conRival) << "the one selected before";
        EXPECT_EQ(flechasVisibles(), conRival ? 1 : 11);
        c.SeleccionarJugador(nullptr);
        EXPECT_EQ(flechasVisibles(), conRival ? 0 : 11);
        for (int i = 0; i < 11 && conRival; ++i)
            EXPECT_FALSE(c.FlechaRival(i).IsVisible()) << i;
        // The dialog outlives the pass, so this pitch is closed before the next one is created in
        // the same place.
        c.Close();
    }
}

// A marker is a disc: the pitch shows in the corners of its square, the disc covers its middle.
TEST_F(CampoTactico, LasEsquinasDeLosMarcadoresDejanVerElCampo)
{
    CEquipo propio, rival;
    Equipo(propio, 40);
    Equipo(rival, 50);
    Jugador(propio, 2);
    CCampoTactico c;
    ASSERT_NE(c.Crear(&m_Dialogo, CPunto(100, 100), &propio, &rival, 10), 0);
    CMarcadorTactico& f = c.Flecha(1);
    ASSERT_TRUE(f.IsCreated());
    f.ShowWindow(true);  // with a second team an arrow shows only for the player selected
    // GFXPixel reads screen positions, while the marker's rectangle is relative to the pitch.
    const CRectangulo rc = f.GetRect().Desplazado(100, 100);  // the pitch's place on the screen
    // The right edge is exclusive, hence the -1. The fifth point, (10, 10) inside the marker, lies
    // on the disc.
    const CPunto puntos[] = {{rc.left, rc.top}, {rc.right - 1, rc.top}, {rc.left, rc.top + 19}, {rc.right - 1, rc.top + 19},
                             {rc.left + 10, rc.top + 10}};
    // Pixels are read from what was last painted, so each change of visibility needs a repaint
    // before reading.
    GFXRepintarTodo();
    uint32_t con[5];
    for (int i = 0; i < 5; ++i)
        con[i] = GFXPixel(puntos[i].x, puntos[i].y);
    // Only the arrow changes between the two readings. The ball of slot 2 spans x 22 to 41 and the
    // arrow starts at 44, so the ball cannot affect the points compared.
    f.ShowWindow(false);
    GFXRepintarTodo();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(con[i], GFXPixel(puntos[i].x, puntos[i].y)) << "corner " << i << ": the marker's ground, not the pitch";
    EXPECT_NE(con[4], GFXPixel(puntos[4].x, puntos[4].y)) << "the disc covers the pitch in its middle";
}

TEST_F(CampoTactico, ConCuatroNoHayMarcadores)
{
    CEquipo propio;
    Equipo(propio, 40);
    Jugador(propio, 1);
    CCampoTactico c;
    // The last argument decides whether markers exist: with 4 even slot 1, which has a player,
    // gets none, whereas 10 creates them.
    ASSERT_NE(c.Crear(&m_Dialogo, CPunto(0, 0), &propio, nullptr, 4), 0);
    for (int i = 0; i < 11; ++i) {
        EXPECT_FALSE(c.Flecha(i).IsCreated());
        EXPECT_FALSE(c.Bola(i).IsCreated());
    }
}

// ---- tactics row ----------------------------------------------------------------------------------

TEST_F(CampoTactico, FilaTacticaNivelesYVistas)
{
    // Footedness byte -> icon slot.
    const struct {
        uint8_t pie;
        int icono;
    } pies[] = {{0, 1}, {1, 0}, {2, 2}, {3, -1}, {255, -1}};
    // Values outside 0 to 2 give -1, no icon, instead of indexing past the icons.
    for (const auto& p : pies)
        EXPECT_EQ(CBotonJugadorCampo::IconoPie(p.pie), p.icono) << int(p.pie);

    // The values drawn as stars.
    CJugador j;
    j.m_nVelocidad = 80;
    j.m_nResistencia = 70;
    j.m_nAgresividad = 75;
    j.m_nCalidad = 75;  // sum 300: average 75
    j.m_nPortero = 10;
    j.m_nEntrada = 20;
    j.m_nPase = 30;
    j.m_nRegate = 40;
    j.m_nRemate = 50;
    j.m_nTiro = 60;  // 210 / 6 = 35
    j.m_nPenaltis = 90;
    j.m_nFaltaIzq = 80;
    j.m_nFaltaDer = 70;
    j.m_nCornerIzq = 60;
    j.m_nCornerDer = 52;  // 352 / 5 = 70
    // The three views average different groups of attributes, and the expected 75, 35 and 70 all
    // differ, so a view reading the wrong group fails. The sum covers only the first group.
    EXPECT_EQ(SumaCualidadesJugador(j), 300);
    EXPECT_EQ(CBotonJugadorCampo::ValorVista(j, 0), 75);
    EXPECT_EQ(CBotonJugadorCampo::ValorVista(j, 1), 35);
    EXPECT_EQ(CBotonJugadorCampo::ValorVista(j, 2), 70);
    // A physical average of 75 shows three and a half stars.
    CGFXSurface lienzo, estrella;
    lienzo.Create(100, 20, 32);
    estrella.Create(10, 10, 32);
    CGFXDrawContext dc(lienzo);
    // The result counts the half star as a segment: three whole and one half make 4. At 14 pixels
    // apart they end at x = 52, inside the canvas.
    EXPECT_EQ(DibujarBarraSegmentos(dc, CRectangulo(0, 0, 10, 10), CPunto(14, 0), &estrella, nullptr, &estrella, nullptr,
                                    CRectangulo(), CBotonJugadorCampo::ValorVista(j, 0)),
              4);

    // Without a staff member of kind 0 no fit markers are shown.
    CEquipo equipo;
    equipo.m_nId = 40;
    // The team is left without employees, so the level is 0 whatever the player's values.
    EXPECT_EQ(CBotonJugadorCampo::NivelAdaptacion(j, &equipo), 0);

    // The indicator's level sets its tooltip.
    CBotonJugadorCampo fila;
    ASSERT_NE(fila.Crear(&m_Dialogo, CRectangulo(10, 10, 580, 27), "", 0, 4500, 0), 0);
    // Relative to the row, which is 570 by 17: the indicator takes its full height.
    EXPECT_EQ(fila.Indicador().GetRect(), CRectangulo(495, 0, 529, 17));
    const struct {
        int nivel;
        const char* tooltip;
        int marcas;
    } niveles[] = {{0, tx_MIXED::TX_POS_RIGHT0, 0}, {1, tx_MIXED::TX_POS_RIGHT1, 1}, {2, tx_MIXED::TX_POS_RIGHT2, 2},
                   {3, tx_MIXED::TX_POS_RIGHT3, 3}, {7, tx_MIXED::TX_POS_RIGHT0, 0}};
    // Level 7 stands for anything out of range and falls back to the text and marks of level 0.
    // Coming after level 3, it also proves that the earlier tooltip is replaced.
    for (const auto& n : niveles) {
        fila.Indicador().PonerNivel(n.nivel);
        EXPECT_STREQ(fila.Indicador().GetToolTipText(), n.tooltip) << n.nivel;
        EXPECT_EQ(CIndicadorPosicion::MarcadoresDeNivel(n.nivel), n.marcas) << n.nivel;
    }
    // An injured player's tooltip is his state.
    j.m_Lesion.m_nSemanas = 3;
    j.m_Lesion.m_nTotal = 3;
    fila.PonerJugador(&j);
    char estado[256];
    EXPECT_STREQ(fila.GetToolTipText(), j.TextoEstado(estado));
    // A row without a player must not keep the previous one's tooltip.
    fila.PonerJugador(nullptr);
    EXPECT_STREQ(fila.GetToolTipText(), "");
    fila.Close();
}

}  // namespace
