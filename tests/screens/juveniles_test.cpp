// The youth players screen driven by clicks on its own controls: the criteria a scout's level opens,
// a new search's weeks and criteria, the promote and train buttons, the training limit, promotion into
// the squad with a free shirt number (the foreigners' limit refusing it), and the players found.
#include <set>
#include <string>
#include <vector>

#include "app/enlacewidgets.h"
#include "app/listamulticolumna.h"
#include "app/ventanamensaje.h"
#include "club/busquedajuveniles.h"
#include "club/humanoequipoclub.h"
#include "core/empleados.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "entorno_club.h"
#include "nombre_fila.h"
#include "textos_bajo_titulo.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/win/crt.h"
#include "screens/club/squad/klbwinjuveniles.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinjuveniles.h"
#include "tools/makeworld/graficosoficina.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"

namespace {

// A control's rectangle in the screen's own coordinates.
CRectangulo EnLaPantalla(const CRORIridow& control, const CRORIridow& pantalla)
{
    CRectangulo r = control.GetRect();
    // Adds the origin of each ancestor below `pantalla`, whose own origin is left out: a control
    // at left 10 in a panel at left 100 gives 110. Rectangles from different parents can only be
    // compared after this.
    for (const CRORIridow* padre = control.GetParent(); padre && padre != &pantalla; padre = padre->GetParent()) {
        r.left += padre->GetRect().left;
        r.right += padre->GetRect().left;
        r.top += padre->GetRect().top;
        r.bottom += padre->GetRect().top;
    }
    return r;
}

// Right and bottom edges count as outside, so rectangles that merely touch are apart: one ending
// at x 50 and one starting at x 50 pass. One axis without overlap is enough.
bool Apartados(const CRectangulo& a, const CRectangulo& b)
{
    return a.right <= b.left || a.left >= b.right || a.bottom <= b.top || a.top >= b.bottom;
}

// Fixture with the manager's club, three squad players and an office. The tests hire staff with
// Miembro and add boys with Juvenil, and call Init on a screen once that state is ready.
class Juveniles : public PruebaClubVentana {
protected:
    void SetUp() override
    {
        PruebaClubVentana::SetUp();
        ClubDelManager();
        // The options are shared through CContextoJuego, so the tests start from known values: the
        // boys come from the club's own youth list, not from an affiliate.
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_FILIAL, 0);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_ENVEJECER, 0);  // ages by the current date
        Plantilla(kClub, 3);  // shirt numbers 1 to 3 taken
    }
    void TearDown() override
    {
        // ActionButtonsByReadinessCoachAndAffiliateAge ends with this option at 1, so it goes back
        // to 0 here. The youth list is emptied before the base fixture is torn down.
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_FILIAL, 0);
        Club().m_aJuveniles.RemoveAll();
        PruebaClubVentana::TearDown();
    }
    // The office holds the staff by post and, in m_pJuveniles, the current youth search. It is
    // null when no search has been started.
    static CHumanoEquipoClub& Oficina() { return *OficinaClub(Club()); }
    static void Miembro(int tipo, int nivel)
    {
        ContratarEmpleado(Club(), tipo, nivel, 10, "Miembro");
    }
    // A youth player of the club, a midfielder; `listo`: his skills within 15 of their references.
    CJugador& Juvenil(const char* nombre, bool listo)
    {
        // The boy is made by the same helper as a squad player, with 50 as his skill figure, and
        // then moved across to the youth list.
        CJugador& j = NuevoJugador(kClub, 255, nombre, 50);
        // Takes out the last squad entry, the one NuevoJugador has just appended. It has to come
        // straight after that call, or another player would be dropped and the boy would count as
        // already promoted.
        Club().m_aPlantilla.RemoveAt(Club().m_aPlantilla.GetNum() - 1);
        j.m_nDemarcacion = 2;
        // No shirt number yet: promotion has to give him one, which the promotion test reads back.
        j.m_nDorsal = 0;
        j.m_FechaNacimiento = CNXDate(1, 1, 1984);
        // With skills of 50, references of 60 leave a gap of 10, inside the 15 that count as
        // ready, while references of 70 leave 20 and keep him in need of training.
        for (int c = 0; c < 4; ++c)
            j.m_aOriginales[c] = static_cast<uint8_t>(listo ? 60 : 70);
        Club().m_aJuveniles.Anadir(&j);
        return j;
    }
};

// The criteria do not open in index order: 0 is there from level 1, 2 from level 3, 4 by level 5,
// 1 from level 6, 3 from level 7 and 5 by level 9. Levels 2 and 10 add nothing to the level listed
// before them.
TEST_F(Juveniles, TheScoutsLevelOpensTheCriteria)
{
    struct Caso {
        int nivel;  // -1 no scout
        std::set<int> abiertos;
    };
    const Caso casos[] = {
        {-1, {}},
        {1, {0}},
        {2, {0}},
        {3, {0, 2}},
        {5, {0, 2, 4}},
        {6, {0, 1, 2, 4}},
        {7, {0, 1, 2, 3, 4}},
        {9, {0, 1, 2, 3, 4, 5}},
        {10, {0, 1, 2, 3, 4, 5}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nivel);
        // Empties the scout's post first, so that a case sees no scout but its own and the case of
        // -1 sees none.
        Oficina().SetEmpleado(CBusquedaJuveniles::kTipoEmpleado, nullptr);
        if (c.nivel >= 0)
            Miembro(CBusquedaJuveniles::kTipoEmpleado, c.nivel);
        KLBWinJuveniles p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(p.Panel().Criterio(k).IsEnabled(), c.abiertos.count(k) == 1) << k;
        // Without a scout the search button is not even created, so a test must not click it in
        // that state.
        EXPECT_EQ(p.Panel().Buscar().IsCreated(), c.nivel >= 0);
        EXPECT_STREQ(p.Marco().GetText(), c.nivel >= 0 ? tx_klbwinjuveniles::TX_SELECCIONABUSCAR
                                                         : tx_klbwinjuveniles::TX_NECESITAOJEADOR);
        // The youth squad's heading stands clear of the framed message above it.
        EXPECT_TRUE(Apartados(EnLaPantalla(p.TituloPlantilla(), p), EnLaPantalla(p.Marco(), p)));
        // The "SI"/"NO" beside each criterion follows its toggle.
        const std::vector<std::string> t = Textos(Dibujar(), &p.Panel());
        // Nothing has been clicked yet, so one "SI" is expected for each open criterion: three at
        // level 5, none without a scout.
        int si = 0;
        for (const std::string& s : t)
            si += s == tx_MIXED::TX_SI;
        EXPECT_EQ(si, static_cast<int>(c.abiertos.size()));
    }
}

// The better the scout, the shorter the search: 2 to 5 weeks at level 10, 6 to 9 at level 5, 10 to
// 13 at level 1. The length is drawn at random, so the range is found by repeating the search.
TEST_F(Juveniles, ANewSearchTakesTheCriteriaAndWeeksByTheScoutsLevel)
{
    struct Caso {
        int nivel, minimo, maximo;
    };
    for (const Caso& c : {Caso{10, 2, 5}, Caso{1, 10, 13}, Caso{5, 6, 9}}) {
        SCOPED_TRACE(c.nivel);
        Miembro(CBusquedaJuveniles::kTipoEmpleado, c.nivel);
        std::set<int> semanas;
        // A fixed seed makes the forty draws the same on every run. It is set once per level and
        // not inside the loop, where each round would draw the same number of weeks.
        klb_srand(7);
        for (int vez = 0; vez < 40; ++vez) {
            // With a search already under way the button would first ask whether to replace it,
            // and nothing here answers that box. Clearing the search lets each click start one
            // directly.
            Oficina().SetBusquedaJuveniles(nullptr);
            KLBWinJuveniles p;
            ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
            ASSERT_TRUE(Pulsar(&p.Panel().Criterio(0)));
            ASSERT_TRUE(Pulsar(&p.Panel().Buscar()));
            const CBusquedaJuveniles* b = Oficina().m_pJuveniles;
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(b->m_abFuerzas[0]);
            // Only the criterion clicked reaches the search; the other open ones stay out of it.
            for (int k = 1; k < 6; ++k)
                EXPECT_FALSE(b->m_abFuerzas[k]);
            EXPECT_EQ(b->m_nEquipo, kClub);
            semanas.insert(b->m_nSemanas);
        }
        // The set is ordered, so its first and last elements are the shortest and longest searches
        // seen. Equality demands that both ends of the range were really drawn, not just that no
        // value fell outside it.
        EXPECT_EQ(*semanas.begin(), c.minimo);
        EXPECT_EQ(*semanas.rbegin(), c.maximo);
    }
}

TEST_F(Juveniles, NoCriterionStartsNoSearchAndARestartRefusedKeepsTheOldOne)
{
    Miembro(CBusquedaJuveniles::kTipoEmpleado, 10);
    KLBWinJuveniles p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    // The script only queues steps; they run in order inside EjecutarModal. Checks between clicks
    // therefore go in Accion, since a plain EXPECT here would run before the first click.
    CGFXGuion g;
    // Nothing is chosen yet, so this click must bring up the message asking for a criterion.
    // Responder is queued right after the click that opens the box it answers.
    g.Click(&p.Panel().Buscar());
    Responder(g, GFX_MB_ACEPTAR, tx_MIXED::TX_NECESITORANGO);
    g.Accion([&] { EXPECT_EQ(Oficina().m_pJuveniles, nullptr); });
    g.Click(&p.Panel().Criterio(3));
    g.Click(&p.Panel().Buscar());
    g.Accion([&] {
        ASSERT_NE(Oficina().m_pJuveniles, nullptr);
        EXPECT_TRUE(Oficina().m_pJuveniles->m_abFuerzas[3]);
    });
    // A second search asks first; no keeps the first.
    g.Click(&p.Panel().Criterio(3));
    // Criterion 3 was still on from the first search, so the click above turns it off and this one
    // turns 5 on. The old and new searches then differ in both flags, which shows which of them
    // the office holds.
    g.Click(&p.Panel().Criterio(5));
    g.Click(&p.Panel().Buscar());
    Responder(g, GFX_MB_NO, tx_MIXED::TX_NUEVA_BUSQUEDA);
    g.Accion([&] {
        ASSERT_NE(Oficina().m_pJuveniles, nullptr);
        EXPECT_TRUE(Oficina().m_pJuveniles->m_abFuerzas[3]);
        EXPECT_FALSE(Oficina().m_pJuveniles->m_abFuerzas[5]);
    });
    // The refusal leaves the toggles as they were, so the search is asked for again without
    // choosing anything; yes must now replace 3 with 5.
    g.Click(&p.Panel().Buscar());
    Responder(g, GFX_MB_SI, tx_MIXED::TX_NUEVA_BUSQUEDA);
    // Closes the screen with result 0, the value EjecutarModal returns below.
    g.Terminar(0);
    EXPECT_EQ(g.EjecutarModal(p), 0);
    ASSERT_NE(Oficina().m_pJuveniles, nullptr);
    EXPECT_FALSE(Oficina().m_pJuveniles->m_abFuerzas[3]);
    EXPECT_TRUE(Oficina().m_pJuveniles->m_abFuerzas[5]);
}

// "P" promotes a ready boy and "E" trains one who is not ready, which needs a youth coach.
// Otherwise the button is blank and disabled. An affiliate's player of 20 can be promoted, but one
// of 25 cannot, even when he is ready and there is a coach.
TEST_F(Juveniles, ActionButtonsByReadinessCoachAndAffiliateAge)
{
    CEquipo& filial = Equipo(kOtro);
    // Makes the second club the affiliate. With OPCION_FILIAL at 1 the screen lists that club's
    // squad in place of the youth list.
    Club().m_nFilial = kOtro;
    struct Caso {
        const char* nombre;
        bool listo, entrenador, opcionFilial, enFilial;
        int edad;
        const char* texto;
        bool activo;
    };
    const Caso casos[] = {
        {"listo", true, false, false, false, 18, "P", true},
        {"con entrenador", false, true, false, false, 18, "E", true},
        {"sin entrenador", false, false, false, false, 18, "", false},
        {"filial joven", true, false, true, true, 20, "P", true},
        {"filial de 25", true, true, true, true, 25, "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Both possible sources of rows are emptied, so the case's player is alone in row 0 and
        // row 1 must be blank.
        Club().m_aJuveniles.RemoveAll();
        filial.m_aPlantilla.RemoveAll();
        // Post 8 is the youth coach; it is vacated so that a coach hired for one case does not
        // carry over to the next.
        Oficina().SetEmpleado(8, nullptr);
        if (c.entrenador)
            Miembro(8, 5);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_FILIAL, c.opcionFilial ? 1 : 0);
        CJugador& j = Juvenil(c.nombre, c.listo);
        *CContextoJuego::m_pFechaActual = CNXDate(1, 10, 2001);
        // The date is set to 1 October 2001 and the birthday is 1 January, already past, so the
        // year difference is the exact age: 18 gives a birth year of 1983. This replaces the birth
        // date that Juvenil sets.
        j.m_FechaNacimiento = CNXDate(1, 1, 2001 - c.edad);
        // For the affiliate cases the boy leaves the youth list and joins the other club's squad,
        // with his club number changed to match.
        if (c.enFilial) {
            Club().m_aJuveniles.RemoveAll();
            j.m_nEquipo = kOtro;
            filial.m_aPlantilla.Anadir(&j);
        }
        ASSERT_EQ(j.GetEdad(), c.edad);
        KLBWinJuveniles p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        ASSERT_EQ(p.Fila(0).GetJugador(), &j);
        EXPECT_STREQ(p.Accion(0).GetText(), c.texto);
        EXPECT_EQ(p.Accion(0).IsEnabled(), c.activo);
        EXPECT_EQ(p.Fila(1).GetJugador(), nullptr);
        EXPECT_FALSE(p.Accion(1).IsEnabled());
    }
    // The fixture's TearDown empties only the managed club's youth list, so the affiliate's squad
    // is cleared here.
    filial.m_aPlantilla.RemoveAll();
}

TEST_F(Juveniles, TrainingStopsAtTheYouthCoachsCapacity)
{
    Miembro(8, 1);  // a level-1 youth coach trains one player
    // The whole test rests on room for exactly one player, so the coach's figure is confirmed
    // before two boys compete for it.
    ASSERT_EQ(Club().GetEmpleado(8)->GetEfecto(), 1u);
    CJugador& a = Juvenil("A", false);
    CJugador& b = Juvenil("B", false);
    KLBWinJuveniles p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    // The check is the reverse of what one might expect: 1 means out of training and 0 in
    // training, while m_nReservado is nonzero only in training.
    EXPECT_EQ(p.Accion(0).GetCheck(), 1) << "not training";
    // The mark shows it: yellow out of youth training, white in it.
    const CColor amarillo(255, 255, 0), blanco(255, 255, 255);
    EXPECT_EQ(p.Accion(0).GetColorFG(), amarillo);
    CGFXGuion g;
    g.Click(&p.Accion(0));
    g.Accion([&] {
        EXPECT_NE(a.m_nReservado, 0);
        EXPECT_EQ(p.Accion(0).GetCheck(), 0);
        EXPECT_EQ(p.Accion(0).GetColorFG(), blanco);
    });
    // The coach's one place is taken by the first boy, so this click is refused. The button must
    // also return to its unchecked-for-training state, 1, or it would disagree with the player's
    // data.
    g.Click(&p.Accion(1));
    Responder(g, GFX_MB_ACEPTAR, tx_klbwinjuveniles::TX_NOMASENTRENAMIENTOS);
    g.Accion([&] {
        EXPECT_EQ(b.m_nReservado, 0);
        EXPECT_EQ(p.Accion(1).GetCheck(), 1);
    });
    // Taking the first out makes room for the second.
    g.Click(&p.Accion(0));
    // The place freed by the click above is enough for the second boy, this time with no message
    // to answer.
    g.Click(&p.Accion(1));
    g.Terminar(0);
    EXPECT_EQ(g.EjecutarModal(p), 0);
    // The places have been swapped: the first boy is out of training and the second is in.
    EXPECT_EQ(a.m_nReservado, 0);
    EXPECT_NE(b.m_nReservado, 0);
}

TEST_F(Juveniles, PromotionMovesThePlayerIntoTheSquadWithAFreeNumberAndDropsTheScrollBar)
{
    // Eight boys who are not ready plus the ready one make nine, one more than the eight rows
    // shown, so the list starts with a scroll bar.
    for (int i = 0; i < 8; ++i)
        Juvenil(("N" + std::to_string(i)).c_str(), false);
    // Added last, he is the ninth in the list and out of view until it is moved down by one, which
    // puts him in row 7.
    CJugador& listo = Juvenil("Listo", true);
    (*CContextoJuego::m_pListaManagers)[0].m_nConfianzaDirectiva = 50;
    KLBWinJuveniles p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    EXPECT_TRUE(p.ScrollJuveniles().IsCreated()) << "9 rows";
    ASSERT_TRUE(p.ScrollJuveniles().IsCreated());
    p.SeleccionarFila(1, 0, false);  // the ready player now on the last row
    ASSERT_EQ(p.Fila(7).GetJugador(), &listo);
    ASSERT_STREQ(p.Accion(7).GetText(), "P");
    ASSERT_TRUE(Pulsar(&p.Accion(7)));
    // Promotion has to change both lists: he must be in the squad and gone from the youth list.
    // Checking only one would miss a player held in both or in neither.
    EXPECT_EQ(listo.m_nEquipo, kClub);
    EXPECT_TRUE(Club().EnPlantilla(listo.m_nId));
    EXPECT_FALSE(Club().EstaEnSegundaLista(listo.m_nId));
    EXPECT_EQ(listo.m_nDorsal, 4) << "the first free number from 2 for a midfielder";
    // Promoting a ready boy raises the board's confidence by 4, from the 50 set above.
    EXPECT_EQ((*CContextoJuego::m_pListaManagers)[0].m_nConfianzaDirectiva, 54);
    // The eight who remain fit in the eight rows, so the scroll bar must go without the screen
    // being opened again.
    EXPECT_EQ(p.NumFilas(0), 8);
    EXPECT_FALSE(p.ScrollJuveniles().IsCreated());
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(p.Fila(i).GetJugador(), &listo);
}

TEST_F(Juveniles, TheForeignersLimitKeepsAPlayerInTheYouthList)
{
    // The three squad players from SetUp become foreigners and three more are added, six in all,
    // so the boy would be the seventh.
    for (int i = 1; i <= 3; ++i)
        EnHueco(i)->m_nNacionalidad = 2;
    for (int i = 4; i <= 6; ++i)
        NuevoJugador(kClub, i, ("X" + std::to_string(i)).c_str()).m_nNacionalidad = 2;
    // He is ready, so his button offers promotion and the foreigners' limit is the only thing that
    // can stop it.
    CJugador& j = Juvenil("Extranjero", true);
    j.m_nNacionalidad = 2;
    KLBWinJuveniles p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    CGFXGuion g;
    g.Click(&p.Accion(0));
    // The expected text is asked of the league itself, so the test does not depend on the wording
    // of its limit.
    Responder(g, GFX_MB_ACEPTAR, m_pLiga->GetTextoLimitePlantilla());
    g.Terminar(0);
    EXPECT_EQ(g.EjecutarModal(p), 0);
    // A refused promotion must leave him in the youth list and in his row.
    EXPECT_TRUE(Club().EstaEnSegundaLista(j.m_nId));
    EXPECT_EQ(p.Fila(0).GetJugador(), &j);
}

// The youth squad's heading strip is its rows' own: on every tab each heading lies over the rows with
// its figures below it (the role's is a picture), the wage under its heading and the contract's years
// under theirs.
TEST_F(Juveniles, EveryHeadingOfTheYouthSquadLiesOverItsFigures)
{
    // The picture is 138 wide, three tabs of 46, which the click positions below rely on.
    EscribirBmp("Graficos\\botones\\Otros\\pest_1.bmp", 138, 13);
    CJugador& j = Juvenil("Chaval", false);
    j.m_Contrato.m_fSueldo = 30000.0f;
    // This option is shared with other tests, so it is set back to 0 at the end.
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_VISTA, 1);
    KLBWinJuveniles p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    ASSERT_EQ(p.Fila(0).GetJugador(), &j);
    CListaMultiColumna& lista = *p.GetLista(0);
    CPestanas& pestanas = *p.GetPestanas(0);
    for (int tab : {0, 1, 2}) {
        SCOPED_TRACE(tab);
        // Clicks 20 pixels inside each tab, at x 20, 66 and 112, and at y 6 in a strip 13 high.
        GFXPostClick(&pestanas, CPunto(46 * tab + 20, 6));
        GFXProcesarMensajes();
        ASSERT_EQ(lista.GetTipo(), tab);
        // The drawing is recorded again for each tab, since the calls from the previous one
        // describe other columns.
        GFXRepintarGrabandoDibujo();
        const auto& llamadas = GFXLlamadasDibujo();
        const CRectangulo fila = p.Fila(0).GetAbsRect();
        EXPECT_GE(ComprobarTitulosSobreLaFila(llamadas, &lista, fila, &p.Fila(0)), 9);
        const CRectangulo ficha = CajaDeTexto(llamadas, nullptr, tx_MIXED::TX_FICHA, fila.top - 30);
        // A heading with no width would leave no column to look under, so the test stops before
        // reading figures beneath it.
        ASSERT_GT(ficha.Width(), 0);
        const std::vector<std::string> sueldo = TextosBajo(llamadas, &p.Fila(0), ficha);
        ASSERT_EQ(sueldo.size(), 1u);
        EXPECT_NE(sueldo[0].find("30"), std::string::npos) << sueldo[0];
        const CRectangulo anos = CajaDeTexto(llamadas, nullptr, tx_MIXED::TX_ANOS, fila.top - 30);
        ASSERT_GT(anos.Width(), 0);
        // Two figures share this one heading, the contract's initial years first and then its
        // current ones, so both are expected in that order.
        EXPECT_EQ(TextosBajo(llamadas, &p.Fila(0), anos),
                  (std::vector<std::string>{std::to_string(j.GetAnosContratoIniciales()), std::to_string(j.GetAnosContrato())}));
    }
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_VISTA, 0);
}

// A boy's name beside the money icon (a club wants him for next season) ends before the icon, in a
// narrower face where it needs one; without the icon it keeps the whole cell.
TEST_F(Juveniles, ANameBesideTheMoneyIconEndsBeforeIt)
{
    for (bool ofertas : {true, false}) {
        SCOPED_TRACE(ofertas ? "with offers" : "without");
        CJugador& j = Juvenil("M. Holmheimsson", false);
        // A club number here is what brings up the money icon; 0 means no club wants him and the
        // icon is not drawn.
        j.m_nEquipoProximo = ofertas ? static_cast<uint16_t>(kRival) : 0;
        KLBWinJuveniles p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        ASSERT_EQ(p.Fila(0).GetJugador(), &j);
        const SNombreFila nombre = NombreDibujadoEnFila(p.Fila(0), CFilaJuvenil::kXNombre);
        ASSERT_FALSE(nombre.texto.empty());
        // The right limit is matched exactly: one pixel before the icon with offers, the end of
        // the cell without. A name always kept short of the icon would fail the second round.
        EXPECT_EQ(nombre.derecha, ofertas ? CFilaJuvenil::kXIconoOfertas - 1 : CFilaJuvenil::kFinNombre);
        EXPECT_FALSE(nombre.cortado) << "'" << nombre.texto << "' cut";
        // The boy is removed so that the next round's one takes row 0.
        Club().m_aJuveniles.RemoveAll();
    }
}

TEST_F(Juveniles, AFinishedSearchListsItsPlayersButNotThoseAlreadyInTheYouthList)
{
    Miembro(CBusquedaJuveniles::kTipoEmpleado, 6);
    CJugador& a = NuevoJugador(kRival, 20, "Hallado");
    CJugador& b = NuevoJugador(kRival, 21, "Otro");
    CJugador& ya = Juvenil("Ya", false);
    std::vector<uint16_t> ids;
    // A search keeps its results as ids, so the players must be in the game's player list for the
    // screen to find them. Release hands over each object without moving it, so the references a,
    // b and ya stay valid.
    for (auto& j : m_aJugadores) {
        // The id is read before release, which leaves `j` null.
        const uint32_t id = j->m_nId;
        ASSERT_NE(CContextoJuego::m_pListaJugadores->Insertar(j.release()), nullptr);
        ids.push_back(static_cast<uint16_t>(id));
    }
    auto* busqueda = new CBusquedaJuveniles(kClub);
    // The weeks field also carries the finished mark, which makes the screen show the results
    // instead of the search message.
    busqueda->m_nSemanas = CBusqueda::kTerminada;
    // The boy already in the youth list sits between the two new ones, so leaving him out must
    // also close the gap: rows 0 and 1 hold a and b, and row 2 is empty.
    busqueda->m_aResultados = {static_cast<uint16_t>(a.m_nId), static_cast<uint16_t>(ya.m_nId),
                               static_cast<uint16_t>(b.m_nId)};
    Oficina().SetBusquedaJuveniles(busqueda);
    KLBWinJuveniles p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    EXPECT_FALSE(p.Marco().IsCreated());
    ASSERT_EQ(p.NumFilas(1), 2);
    // Their column headers are those of the rows beneath (name, average, role, wage, age) and
    // leave the search button clear, so that another search can be started.
    CListaMultiColumna& encontrados = *p.GetLista(1);
    EXPECT_EQ(encontrados.GetTipo(), 13);
    const CRectangulo buscar = EnLaPantalla(p.Panel().Buscar(), p);
    ASSERT_GT(encontrados.NumCabecerasAbiertas(), 0);
    for (int i = 0; i < encontrados.NumCabecerasAbiertas(); ++i) {
        const CRectangulo c = EnLaPantalla(encontrados.Cabecera(i), p);
        EXPECT_TRUE(Apartados(c, buscar)) << "header " << i << " from x " << c.left << " to " << c.right;
    }
    // Nor does the youth squad's heading stand over the rows of the players found.
    for (int i = 0; i < KLBWinJuveniles::kFilasEncontrados; ++i)
        EXPECT_TRUE(Apartados(EnLaPantalla(p.TituloPlantilla(), p), EnLaPantalla(p.Encontrado(i), p))) << i;
    EXPECT_EQ(p.Encontrado(0).GetJugador(), &a);
    EXPECT_EQ(p.Encontrado(1).GetJugador(), &b);
    EXPECT_EQ(p.Encontrado(2).GetJugador(), nullptr);
    // The request is shared, so it is cleared first; the values checked below can then only come
    // from this click.
    PeticionFichaJugador() = CPeticionFichaJugador();
    ASSERT_TRUE(Pulsar(&p.Encontrado(1)));
    EXPECT_EQ(p.GetModalResult(), 955);
    EXPECT_EQ(PeticionFichaJugador().m_pJugador, &b);
    EXPECT_EQ(PeticionFichaJugador().m_bOtroClub, 0);
    EXPECT_EQ(PeticionFichaJugador().m_bTraspaso, 1);
    EXPECT_EQ(PeticionFichaJugador().m_bTercero, 1);
}

// A youth squad row's wage stands apart from the contract's years beside it, whatever its size: a
// wage in millions ran up to the years ("2 million 3 3").
TEST_F(Juveniles, TheYouthSquadsWageStandsApartFromTheYears)
{
    // In English, whose millions are the widest ("2 million").
    CIdiomaRestaurado idioma(true);
    textos::principal::AplicarIdiomaJuego(textos::kIdiomaIngles);
    // The wage and years are measured in this font. The recorded rectangles are the boxes the
    // texts are centred in, and comparing those would not show where the letters end.
    const CGFXFontInfo* fuente = GFXGetFontInfo("helncb12");
    ASSERT_NE(fuente, nullptr);
    for (const float sueldo : {30000.0f, 2000000.0f, 12345678.0f}) {
        SCOPED_TRACE(sueldo);
        // The previous wage's boy is removed so that row 0 shows the one under test.
        Club().m_aJuveniles.RemoveAll();
        CJugador& j = Juvenil("Chaval", false);
        j.m_Contrato.m_fSueldo = sueldo;
        KLBWinJuveniles p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        ASSERT_EQ(p.Fila(0).GetJugador(), &j);
        GFXRepintarGrabandoDibujo();
        const auto& llamadas = GFXLlamadasDibujo();
        const CRectangulo fila = p.Fila(0).GetAbsRect();
        const CRectangulo ficha = CajaDeTexto(llamadas, nullptr, tx_MIXED::TX_FICHA, fila.top - 30);
        const CRectangulo anos = CajaDeTexto(llamadas, nullptr, tx_MIXED::TX_ANOS, fila.top - 30);
        ASSERT_GT(ficha.Width(), 0);
        ASSERT_GT(anos.Width(), 0);
        // The ink of the row's centred texts under a heading, left to right.
        auto tintas = [&](const CRectangulo& titulo) {
            std::vector<std::pair<int, int>> v;
            for (const GFXLlamadaDibujo& l : llamadas) {
                // A text belongs to the heading its centre falls under, so one wider than its
                // column is still found, which is the case being tested.
                const int medio = (l.rc.left + l.rc.right) / 2;
                if (l.operacion == "Text" && l.ventana == &p.Fila(0) && l.rc.top >= titulo.bottom &&
                    medio >= titulo.left && medio < titulo.right) {
                    // The ink is the text's width centred in its box: a box from 100 to 160 and a
                    // text 31 wide give 115 to 146.
                    const int ancho = fuente->TextWidth(l.texto.c_str());
                    v.emplace_back(medio - ancho / 2, medio - ancho / 2 + ancho);
                }
            }
            // The calls come in drawing order, so sorting makes the first entry the years figure
            // nearest the wage.
            std::sort(v.begin(), v.end());
            return v;
        };
        const auto sueldos = tintas(ficha), anios = tintas(anos);
        ASSERT_EQ(sueldos.size(), 1u);
        ASSERT_FALSE(anios.empty());
        // At least 6 pixels between the end of the wage and the start of the first years figure: a
        // wage ending at 200 needs the years at 206 or beyond.
        EXPECT_GE(anios.front().first - sueldos.front().second, 6) << "the wage runs up to the years";
    }
}

// A found boy's wage and age stand each under its own heading, apart from one another: the wage ran
// into the age's column and the two figures read as one.
TEST_F(Juveniles, AFoundBoysWageAndAgeStandUnderTheirHeadingsApart)
{
    Miembro(CBusquedaJuveniles::kTipoEmpleado, 6);
    const CGFXFontInfo* fuente = GFXGetFontInfo("helncb12");
    ASSERT_NE(fuente, nullptr);
    struct Caso {
        const char* caso;
        float sueldo;
        CJugador* jugador;
    };
    Caso casos[] = {{"a small wage", 30000.0f, nullptr}, {"a wage of millions", 12345678.0f, nullptr}};
    for (Caso& c : casos) {
        c.jugador = &NuevoJugador(kRival, 20, "Hallado");
        c.jugador->m_Contrato.m_fSueldo = c.sueldo;
    }
    // Both players enter the game's list once, before any case runs. The pointers kept in the
    // table remain good because only ownership changes hands.
    for (auto& nuevo : m_aJugadores)
        ASSERT_NE(CContextoJuego::m_pListaJugadores->Insertar(nuevo.release()), nullptr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        CJugador& j = *c.jugador;
        const uint16_t id = static_cast<uint16_t>(j.m_nId);
        auto* busqueda = new CBusquedaJuveniles(kClub);
        busqueda->m_nSemanas = CBusqueda::kTerminada;
        busqueda->m_aResultados = {id};
        Oficina().SetBusquedaJuveniles(busqueda);
        KLBWinJuveniles p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        ASSERT_EQ(p.Encontrado(0).GetJugador(), &j);
        GFXRepintarGrabandoDibujo();
        const auto& llamadas = GFXLlamadasDibujo();
        // The found list's headings, and the row's texts under them.
        auto titulo = [&](const char* texto) {
            // The youth squad's list has a wage heading with the same text, so the match is
            // limited to windows whose parent is the list of players found.
            for (const GFXLlamadaDibujo& l : llamadas)
                if (l.operacion == "Text" && l.ventana && l.ventana->GetParent() == p.GetLista(1) && l.texto == texto)
                    return l.rc;
            // An ASSERT cannot be used in a lambda that returns a value, so the failure is
            // recorded and an empty rectangle returned.
            ADD_FAILURE() << "no heading " << texto;
            return CRectangulo();
        };
        const CRectangulo ficha = titulo(tx_MIXED::TX_FICHA), edad = titulo(tx_MIXED::TX_EDAD);
        // A centred figure's ink across its box.
        auto tinta = [&](const CRectangulo& titulo) {
            const std::vector<std::string> t = TextosBajo(llamadas, &p.Encontrado(0), titulo);
            EXPECT_EQ(t.size(), 1u);
            // The empty check stands before t[0] because the expectation above does not stop the
            // lambda when no text was found.
            for (const GFXLlamadaDibujo& l : llamadas)
                if (l.operacion == "Text" && l.ventana == &p.Encontrado(0) && !t.empty() && l.texto == t[0]) {
                    const int ancho = fuente->TextWidth(l.texto.c_str()), medio = (l.rc.left + l.rc.right) / 2;
                    return std::make_pair(medio - ancho / 2, medio - ancho / 2 + ancho);
                }
            return std::make_pair(0, 0);
        };
        const auto [sueldoIzq, sueldoDer] = tinta(ficha);
        const auto [edadIzq, edadDer] = tinta(edad);
        EXPECT_GE(sueldoIzq, ficha.left);
        EXPECT_LE(sueldoDer, ficha.right) << "the wage runs past its heading";
        EXPECT_GE(edadIzq, edad.left) << "the age stands left of its heading";
        EXPECT_LE(edadDer, edad.right);
        // Both figures could lie within their headings and still read as one number, so a gap of
        // at least 8 pixels is required as well.
        EXPECT_GE(edadIzq - sueldoDer, 8) << "the wage and the age stand too close";
        Oficina().SetBusquedaJuveniles(nullptr);
    }
}

// A staff card's name: whole in the largest face it fits, its first name's initial once even the
// narrowest face is too wide.
TEST(FichaJuvenil, ALongNameShowsTheFirstNamesInitial)
{
    // The last two cases have nothing to shorten: a single word has no first name to cut and stays
    // whole even if it is too wide, and an empty name stays empty.
    struct Caso {
        const char* nombre;
        const char* visto;
    } casos[] = {{"Ana Gil", "Ana Gil"},
                 {"Fernando Carrales", "F. Carrales"},
                 {"Maximiliano de la Fuente", "M. de la Fuente"},
                 {"Bartolomeuszewski", "Bartolomeuszewski"},
                 {"", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const char* fuente = nullptr;
        EXPECT_EQ(NombreEnFicha(c.nombre, 67, fuente), c.visto);
        // The font comes back through the reference and must be set even for an empty name, since
        // a caller draws with it.
        ASSERT_NE(fuente, nullptr);
    }
    const char* fuente = nullptr;
    const std::string corto = NombreEnFicha("Fernando Carrales", 67, fuente);
    // The shortened name has to fit the same 67 pixels, with one pixel to spare.
    EXPECT_LE(GFXGetFontInfo(fuente)->TextWidth(corto.c_str()) + 1, 67);
    // Guards the case itself: if the full name came to fit in this small face, the initial would
    // no longer be needed and the check above would prove nothing.
    EXPECT_GT(GFXGetFontInfo("helncr9")->TextWidth("Fernando Carrales") + 1, 67) << "the case no longer needs the initial";
    // A null name is accepted and gives an empty text.
    EXPECT_EQ(NombreEnFicha(nullptr, 67, fuente), "");
}

TEST_F(Juveniles, TheSampleWorldHasEveryPictureTheScreenLoads)
{
    // The pictures are written first by the three generators, and the loop at the end then opens
    // each path from disk.
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    ASSERT_TRUE(EscribirGraficosOficinaMundo());
    std::vector<std::string> rutas = {"Graficos\\Juveniles\\bot.bmp",          "Graficos\\Juveniles\\bot_alpha.bmp",
                                      "Graficos\\Juveniles\\boton_on.bmp",     "Graficos\\Juveniles\\boton_rojo.bmp",
                                      "Graficos\\Juveniles\\boton_inactivo.bmp", "Graficos\\Juveniles\\recuadro.bmp",
                                      "Graficos\\Juveniles\\boton_rojo_alpha.bmp", "Graficos\\Juveniles\\linea2_on.bmp",
                                      "Graficos\\Juveniles\\linea2_off.bmp",   "Graficos\\Empleados\\5\\foto_normal.bmp",
                                      "Graficos\\Empleados\\6\\foto_normal.bmp", "Graficos\\Fichar\\ico_din.bmp",
                                      "Graficos\\botones\\General\\bot06_on.bmp", "Graficos\\botones\\General\\bot06_off.bmp",
                                      "Graficos\\botones\\General\\bot_on.bmp", "Graficos\\botones\\General\\bot_off.bmp"};
    // These share the folder and extension, so only their names are listed and the full paths are
    // built here.
    for (const char* m : {"linea2_up_alpha", "linea2_center_alpha", "linea2_down_alpha", "linea1_up_on", "linea1_up_off",
                          "linea1_up_alpha", "linea1_center_on", "linea1_center_off", "linea1_down_on", "linea1_down_off"})
        rutas.push_back(std::string("Graficos\\Juveniles\\") + m + ".bmp");
    for (const std::string& r : rutas) {
        // A new surface for each path, so that a picture loaded before cannot hide one that fails;
        // the path in the message tells which it was.
        CGFXSurface s;
        EXPECT_TRUE(s.Create(r.c_str())) << r;
    }
}

}  // namespace
