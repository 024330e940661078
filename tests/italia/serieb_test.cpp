// Serie B: the fixed calendar, the three deciders with their dates and grounds, the objectives, the
// record, and next season's list from the exchange with Serie A and Serie C1.
#include "italia_comun.h"
#include "comun/niveles_liga.h"

#include <set>

#include "competitions/italia/serieb.h"
#include "competitions/italia/seriec1.h"
#include "platform/win/crt.h"
#include "texts/tx_comp.h"

namespace {

// Opens the protected order of the clubs, so the objectives test can pick the club standing at a
// given place.
class CSerieBAbierta : public CSerieB {
public:
    using CSerieB::m_aOrden;
};

// Adds nothing to the base: its SetUp already builds the Italian clubs, including those of this
// division, before each test.
class SerieB : public PruebaItalia {};

TEST_F(SerieB, CalendarioFijoConVueltaEspejo)
{
    CSerieB l;
    // Indices count from 0, and each second-half matchday repeats the one 19 earlier with the
    // grounds swapped: 212-286 at index 0 returns as 286-212 at 19, and 265-219 at 18 as 219-265
    // at 37. The 38 matchdays of 10 matches give 380 dates, with the reserve date as the 381st.
    // Index 30 covers a Saturday; the other listed dates are Sundays.
    ComprobarCalendarioFijo(l, 20, 38, 10, CNXDate(3, 9, 2000), CNXDate(10, 6, 2001), CNXDate(17, 6, 2001),
                            {{0, 0, 212, 286, {3, 9, 2000}},
                             {19, 0, 286, 212, {28, 1, 2001}},
                             {18, 9, 265, 219, {21, 1, 2001}},
                             {37, 9, 219, 265, {10, 6, 2001}},
                             {33, 0, 208, 212, {13, 5, 2001}},
                             {30, 0, 211, 224, {14, 4, 2001}}});
}

TEST_F(SerieB, TresDesempatesElMismoDia)
{
    // Serie B relegates clubs only when Serie C1 is in the game, so without this entry there would
    // be no relegation decider to check.
    ASSERT_TRUE(Lista().AnadirPorId(CSerieC1::kId));
    // Two grounds are enlarged so that the venue draw has known candidates, neither belonging to a
    // club in a decider.
    m_paises.m_equipos.m_equipos[286].aforo = 30000;
    m_paises.m_equipos.m_equipos[283].aforo = 26000;
    CSerieB l;
    // Each club draws all 38 matches and ends on 38 points, so every boundary in the table is tied
    // and all three deciders are needed at once.
    JugarLiga(l, [](uint16_t, uint16_t) { return std::make_pair(0, 0); });
    CListaIdsEquipo t;
    ASSERT_TRUE(l.TablaFinal(t));
    // The venues are drawn at random; a fixed seed makes the run repeatable.
    klb_srand(8);
    *CContextoJuego::m_pFechaActual = CNXDate(11, 6, 2001);
    // This is the day after the last matchday. The deciders are created in this pass and dated to
    // the reserve date, not played yet.
    l.ProcesarFecha(CNXDate(11, 6, 2001), true);
    // Places count from 0: first against second for the title, fourth against fifth for the last
    // promotion, and the seventeenth at home to the sixteenth for the last relegation.
    struct {
        int slot;
        uint16_t local, visitante;
    } casos[] = {{CSerieB::kDesempateCampeon, t[0], t[1]},
                 {CSerieB::kDesempateAscenso, t[3], t[4]},
                 {CSerieB::kDesempateDescenso, t[16], t[15]}};
    for (auto& c : casos) {
        SCOPED_TRACE(c.slot);
        CSerieXBase::CDesempate& d = l.Desempate(c.slot);
        ASSERT_NE(d.m_pPartido, nullptr);
        EXPECT_EQ(d.m_pPartido->m_nLocal, c.local);
        EXPECT_EQ(d.m_pPartido->m_nVisitante, c.visitante);
        EXPECT_EQ(d.m_Fecha, CNXDate(17, 6, 2001));
        EXPECT_TRUE(d.m_pPartido->m_nEstadio == 286 || d.m_pPartido->m_nEstadio == 283) << d.m_pPartido->m_nEstadio;
        EXPECT_NE(d.m_pPartido->m_nEstadio, c.local);
        EXPECT_NE(d.m_pPartido->m_nEstadio, c.visitante);
    }
    EXPECT_EQ(l.GetAscendido(0), 0) << "all four wait for the promotion decider";
    EXPECT_FALSE(l.TemporadaTerminada());
    CPartido* titulo = l.Desempate(CSerieB::kDesempateCampeon).m_pPartido;
    CPartido* ascenso = l.Desempate(CSerieB::kDesempateAscenso).m_pPartido;
    CPartido* descenso = l.Desempate(CSerieB::kDesempateDescenso).m_pPartido;
    // The callback writes one winner for each decider: the first of the table, the fifth, who
    // plays away, and the seventeenth, who plays at home.
    Dia(l, CNXDate(17, 6, 2001), [&] {
        titulo->m_nGolesLocal = 1;
        ascenso->m_nGolesVisitante = 1;
        descenso->m_nGolesLocal = 2;
    });
    EXPECT_EQ(l.GetEstadoDesempate(), 3) << "the relegation decider was the last played";
    EXPECT_EQ(l.GetCampeon(), t[0]);
    EXPECT_EQ(l.GetSubcampeon(), t[1]);
    // The away win sends up t[4] instead of t[3], and the home win saves t[16], so t[15] goes
    // down. Relegated clubs are listed from the bottom of the table upwards, with the decider's
    // loser last.
    const uint16_t suben[4] = {t[0], t[1], t[2], t[4]};
    const uint16_t bajan[4] = {t[19], t[18], t[17], t[15]};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(l.GetAscendido(i), suben[i]) << i;
        EXPECT_EQ(l.GetDescendido(i), bajan[i]) << i;
    }
    EXPECT_TRUE(l.TemporadaTerminada());
    char texto[256] = "X";
    l.AnadirEstado(texto, 0, 0);
    EXPECT_STREQ(texto, "X") << "nothing for a title or relegation decider";
}

TEST_F(SerieB, SinSerieC1NoHayDescensos)
{
    CSerieB l;
    std::vector<uint16_t> f(std::begin(CSerieB::kEquiposDefecto), std::end(CSerieB::kEquiposDefecto));
    // The club at index i wins 2 x (19 - i) matches, so no two clubs are level and no decider is
    // created. The season can therefore end on the first day after the calendar, before the
    // reserve date.
    JugarPorFuerza(l, f);
    Dia(l, CNXDate(11, 6, 2001));
    EXPECT_EQ(l.GetCampeon(), f[0]);
    EXPECT_EQ(l.GetAscendido(3), f[3]);
    EXPECT_EQ(l.GetDescendido(0), 0);
    EXPECT_TRUE(l.TemporadaTerminada());
    EXPECT_TRUE(l.TerminadaEn(CNXDate(11, 6, 2001)));
}

TEST_F(SerieB, ListaDeLaTemporadaSiguiente)
{
    // Final order 1..20; Serie A relegates 101..104, Serie C1 promotes 201, 202 (group A) and
    // 203, 204 (group B).
    auto registro = [](bool conA, bool conC1, std::vector<uint16_t> suben, std::vector<uint16_t> bajan) {
        CSerieB::CIntercambioDivisiones r;
        for (uint16_t i = 1; i <= 20; ++i)
            r.m_aEquipos.Anadir(i);
        // The neighbours' clubs are filled in below whatever these flags say, so a case with a
        // flag off also proves that those ids are ignored.
        r.m_bConSerieA = conA;
        r.m_bConSerieC1 = conC1;
        for (int i = 0; i < 4; ++i) {
            r.m_anDescendidosA[i] = static_cast<uint16_t>(101 + i);
            r.m_anAscendidos[i] = suben[static_cast<size_t>(i)];
            r.m_anDescendidos[i] = bajan[static_cast<size_t>(i)];
            r.m_anAscendidosC1[i] = static_cast<uint16_t>(201 + i);
        }
        return r;
    };
    // Arriving clubs appear in reverse: 104 opens the list and 201 closes it. Clubs that stay keep
    // their relative order, so when 5 goes up and 16 goes down, 4 leads the middle block and 17
    // ends it.
    struct {
        const char* que;
        CSerieB::CIntercambioDivisiones r;
        std::vector<uint16_t> esperada;
    } casos[] = {
        {"both neighbours",
         registro(true, true, {1, 2, 3, 4}, {20, 19, 18, 17}),
         {104, 103, 102, 101, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 204, 203, 202, 201}},
        {"the fifth went up, the sixteenth down",
         registro(true, true, {1, 2, 3, 5}, {20, 19, 18, 16}),
         {104, 103, 102, 101, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 204, 203, 202, 201}},
        {"no Serie C1: the relegated stay",
         registro(true, false, {1, 2, 3, 4}, {20, 19, 18, 17}),
         {104, 103, 102, 101, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"no Serie A: the promoted stay",
         registro(false, true, {1, 2, 3, 4}, {20, 19, 18, 17}),
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 204, 203, 202, 201}},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.que);
        CListaIdsEquipo lista;
        ASSERT_TRUE(CSerieB::ListaNueva(c.r, lista));
        EXPECT_EQ(std::vector<uint16_t>(lista.begin(), lista.end()), c.esperada);
    }
    // A list of holes (no club anywhere) ends the moves to the front and the back instead of going
    // round for ever; such a list is then refused before any season change.
    CSerieB::CIntercambioDivisiones huecos = registro(true, true, {1, 2, 3, 4}, {20, 19, 18, 17});
    // Only the list is emptied; the promoted and relegated ids stay in the record and now match no
    // entry.
    for (uint16_t& t : huecos.m_aEquipos)
        t = 0;
    CListaIdsEquipo conHuecos;
    EXPECT_TRUE(CSerieB::ListaNueva(huecos, conHuecos));
    // Holes count as entries, so the size stays 20, with the eight arrivals at the two ends and
    // zeros between them.
    EXPECT_EQ(conHuecos.GetNum(), 20);
    EXPECT_EQ(conHuecos[0], 104);
    EXPECT_EQ(conHuecos[19], 201);
    EXPECT_EQ(conHuecos[10], 0);
    // A record without a list is refused instead of writing past it.
    CSerieB::CIntercambioDivisiones vacio;
    // Both exchanges are switched on, so the empty list alone is the reason for the refusal.
    vacio.m_bConSerieA = vacio.m_bConSerieC1 = true;
    CListaIdsEquipo lista;
    EXPECT_FALSE(CSerieB::ListaNueva(vacio, lista));
}

TEST_F(SerieB, CambioDeTemporadaConLasOtrasDivisiones)
{
    ASSERT_TRUE(AnadirPorIds({CSerieB::kId, CSerieA::kId, CSerieC1::kId}));
    auto* b = dynamic_cast<CSerieB*>(Lista().Buscar(CSerieB::kId));
    auto* a = dynamic_cast<CSerieA*>(Lista().Buscar(CSerieA::kId));
    ASSERT_TRUE(a && b);
    std::vector<uint16_t> fb(std::begin(CSerieB::kEquiposDefecto), std::end(CSerieB::kEquiposDefecto));
    std::vector<uint16_t> fa(std::begin(CSerieA::kEquiposDefecto), std::end(CSerieA::kEquiposDefecto));
    JugarPorFuerza(*b, fb);
    JugarPorFuerza(*a, fa);
    // Each league is processed on the day after its own last match, 10 June for Serie B and 17
    // June for Serie A, so both tables are final before the exchange.
    Dia(*b, CNXDate(11, 6, 2001));
    Dia(*a, CNXDate(18, 6, 2001));
    ASSERT_EQ(a->GetDescendido(3), fa[14]);
    // The C1 groups' promoted clubs are not known here: those relegated stay in Serie B.
    void* rb = nullptr;
    void* ra = nullptr;
    // Both leagues go through the first pass before either goes through the second. The second
    // pass clears the season's results, promoted clubs included, so finishing one league early
    // would leave the other nothing to collect. It also consumes the record and nulls the handle.
    ASSERT_TRUE(b->CambioTemporada(0, true, &rb));
    ASSERT_TRUE(a->CambioTemporada(0, true, &ra));
    ASSERT_TRUE(b->CambioTemporada(0, false, &rb));
    ASSERT_TRUE(a->CambioTemporada(0, false, &ra));
    EXPECT_EQ(rb, nullptr);
    EXPECT_EQ(ra, nullptr);
    // Serie B: Serie A's fourth, third, second and first relegated open the entry order.
    const uint16_t primeros[4] = {fa[14], fa[15], fa[16], fa[17]};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(b->GetEquipoEntrada(i), primeros[i]) << i;
    // Four clubs left the top and four came in there, so the rest keep their old indices.
    EXPECT_EQ(b->GetEquipoEntrada(4), fb[4]);
    EXPECT_EQ(b->GetEquipoEntrada(19), fb[19]);
    // Serie A: the final order without its relegated, then Serie B's promoted.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(a->GetEquipoEntrada(i), fa[i]) << i;
    // The promoted clubs fill places 14 to 17 in Serie B's table order, not reversed as the
    // relegated ones are.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a->GetEquipoEntrada(14 + i), fb[i]) << i;
    EXPECT_EQ(a->GetCampeon(), 0);
    EXPECT_FALSE(a->Partido(0, 0)->m_bJugado);
    EXPECT_EQ(b->GetAscendido(0), 0);
    // Each new club took the fixtures of the old club at its place in the old name order.
    std::set<uint16_t> enCalendario;
    // Home clubs are enough here, since every club hosts matches in a full double round.
    for (int j = 0; j < a->GetNumJornadasLiga(); ++j)
        for (int i = 0; i < a->GetPartidosPorJornada(); ++i)
            enCalendario.insert(a->Partido(j, i)->m_nLocal);
    EXPECT_EQ(enCalendario.size(), 18u);
    EXPECT_TRUE(enCalendario.count(fb[0]));
    EXPECT_FALSE(enCalendario.count(fa[17]));
}

TEST_F(SerieB, UnCambioRechazadoLiberaElRegistroYGuardaLaTemporada)
{
    ASSERT_TRUE(Lista().AnadirPorId(CSerieB::kId));
    auto* b = dynamic_cast<CSerieB*>(Lista().Buscar(CSerieB::kId));
    ASSERT_NE(b, nullptr);
    const uint16_t primero = b->GetEquipoEntrada(0);
    // An exchange with Serie C1 but no list of clubs cannot be applied: the second pass refuses it,
    // keeps the season and frees the record, since nothing after it would.
    auto* registro = new CSerieB::CIntercambioDivisiones();
    // The record's club list is left empty, which makes this exchange impossible to apply.
    registro->m_bConSerieC1 = true;
    void* traspaso = registro;
    EXPECT_FALSE(b->CambioTemporada(0, false, &traspaso));
    EXPECT_EQ(traspaso, nullptr);
    // Reached only if the call kept the handle; the cast back is needed because deleting through a
    // void pointer is undefined.
    if (traspaso)
        delete static_cast<CSerieB::CIntercambioDivisiones*>(traspaso);
    EXPECT_EQ(b->GetEquipoEntrada(0), primero);
}

TEST_F(SerieB, ObjetivosYRegistro)
{
    CSerieBAbierta l;
    Registros(ConNivel(CSerieB::kEquiposDefecto, 4));
    // The second number is a place counted from 0. Objective 4 satisfies both flags down to index
    // 3, only the second at index 4, and neither at 8. Objective 3, which Serie A accepts, fails
    // here even for the leader.
    const std::vector<CCasoObjetivo> durante = {
        {4, 3, true, true}, {4, 4, false, true}, {4, 8, false, false}, {5, 13, true, true},
        {5, 14, false, true}, {5, 18, false, false}, {6, 17, true, true}, {6, 18, false, true},
        {3, 0, false, false},
    };
    ComprobarObjetivosAceptables(l, durante, [&](int p) { return l.m_aOrden[p]; });
    // The pairs sit on both sides of each threshold: 64 gives level 4, 60 to 63 give 5, and 59
    // gives 6.
    ComprobarNivelesPorcentaje(l, {{64, 4}, {63, 5}, {60, 5}, {59, 6}});
    // A place past the end takes the text of the last one, index 19 of 20 clubs.
    EXPECT_STREQ(l.GetTextoNivel(25), tx_comp::TX_OBJPOS19);
    EXPECT_STREQ(l.GetTextoNivelObjetivo(9), tx_comp::TX_OBJETIVO_2[2]);
    // The record, with a decider pending.
    JugarLiga(l, [](uint16_t, uint16_t) { return std::make_pair(1, 1); });
    *CContextoJuego::m_pFechaActual = CNXDate(11, 6, 2001);
    l.ProcesarFecha(CNXDate(11, 6, 2001), true);
    ASSERT_NE(l.Desempate(CSerieB::kDesempateAscenso).m_pPartido, nullptr);
    // The tag takes 7 bytes, so its closing 0x1A is expected at index 6.
    ComprobarRegistro(l, m_carpeta, 7);
}

}  // namespace
