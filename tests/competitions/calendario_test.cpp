// Fixture generation, draws and neutral venues.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "competitions/calendario.h"
#include "core/partido.h"
#include "platform/win/crt.h"
#include "prueba_comun.h"

namespace {

// A calendar of n teams in arrays of matchdays, with the teams 1..n paired 1-2, 3-4, ...
struct Calendario {
    // The n of the initialisers and the body is the parameter, while jornadas is the member
    // already set. For n = 4 that makes 6 matchdays of 2 matches, 12 records in all.
    explicit Calendario(int n) : n(n), jornadas(NumJornadas(static_cast<uint16_t>(n))), partidos(jornadas * (n / 2))
    {
        // One pointer per matchday into the single block of records: for n = 4 they point at
        // records 0, 2, 4, 6, 8 and 10. They hold only while partidos keeps its storage, so it
        // must not be resized after this.
        for (int r = 0; r < jornadas; ++r)
            punteros.push_back(&partidos[static_cast<size_t>(r * (n / 2))]);
        for (int i = 1; i <= n; ++i)
            parejas.push_back(static_cast<uint16_t>(i));
    }
    bool Generar(bool soloIda = false)
    {
        // The null argument is the place for template records; without them the first round comes
        // from parejas.
        return GenerarCalendario(static_cast<uint16_t>(n), parejas.data(), punteros.data(), nullptr, soloIda);
    }
    std::string Jornada(int r) const
    {
        std::string s;
        for (int j = 0; j < n / 2; ++j) {
            // Match j of matchday r is record r * (n / 2) + j, the same layout the pointers
            // describe.
            const CPartido& p = partidos[static_cast<size_t>(r * (n / 2) + j)];
            s += (j ? ", " : "") + std::to_string(p.m_nLocal) + "-" + std::to_string(p.m_nVisitante);
        }
        return s;
    }
    // Members are initialised in the order they are declared, and the size of partidos is worked
    // out from jornadas, so jornadas must stay above it.
    int n, jornadas;
    std::vector<CPartido> partidos;
    std::vector<CPartido*> punteros;
    std::vector<uint16_t> parejas;
};

TEST(Calendario, CuentasDeUnaLiga)
{
    const struct {
        // For n teams: n(n-1)/2 matches in a half, n/2 a matchday and 2(n-1) matchdays. With 18
        // teams that is 18 * 17 / 2 = 153, 9 and 34.
        uint16_t n, vuelta, porJornada, jornadas;
    } casos[] = {{2, 1, 1, 2}, {4, 6, 2, 6}, {6, 15, 3, 10}, {18, 153, 9, 34}, {20, 190, 10, 38}, {22, 231, 11, 42}};
    for (const auto& c : casos) {
        EXPECT_EQ(NumPartidosVuelta(c.n), c.vuelta) << c.n;
        EXPECT_EQ(PartidosPorJornada(c.n), c.porJornada) << c.n;
        EXPECT_EQ(NumJornadas(c.n), c.jornadas) << c.n;
    }
}

TEST(Calendario, EjemplosResueltos)
{
    // The source is not passed to the generator, yet the stadiums set here come back in the
    // records checked at the end, so the teams must be in place before Generar runs.
    CFuenteEquiposPrueba equipos;
    for (int i = 1; i <= 6; ++i)
        equipos.Anadir(static_cast<uint16_t>(i)).estadio = static_cast<uint16_t>(100 + i);

    Calendario c4(4);
    ASSERT_TRUE(c4.Generar());
    // Rounds 3 to 5 are rounds 0 to 2 with the sides exchanged: 3-2, 4-1 in round 1 returns as
    // 2-3, 1-4 in round 4.
    const char* esperado4[] = {"1-2, 3-4", "3-2, 4-1", "2-4, 1-3", "2-1, 4-3", "2-3, 1-4", "4-2, 3-1"};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(c4.Jornada(r), esperado4[r]) << "round " << r;

    Calendario c6(6);
    ASSERT_TRUE(c6.Generar());
    // The second half starts at round 5 here, n - 1 rounds after the first: 2-5 in round 1 is 5-2
    // in round 6.
    const char* esperado6[] = {"1-2, 3-4, 5-6", "2-5, 4-1, 6-3", "2-4, 1-6, 5-3", "5-4, 6-2, 3-1", "4-6, 2-3, 1-5",
                               "2-1, 4-3, 6-5", "5-2, 1-4, 3-6", "4-2, 6-1, 3-5", "4-5, 2-6, 1-3", "6-4, 3-2, 5-1"};
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ(c6.Jornada(r), esperado6[r]) << "round " << r;

    // Every match is unplayed at its home team's stadium.
    for (const CPartido& p : c6.partidos) {
        // Stadiums were numbered 100 + id, so a match with team 4 at home must be at 104, in
        // either half.
        EXPECT_EQ(p.m_nEstadio, 100 + p.m_nLocal);
        EXPECT_EQ(p.m_bJugado, 0);
    }
}

TEST(Calendario, DosEquiposJueganPrimeroFuera)
{
    CFuenteEquiposPrueba equipos;
    Calendario c(2);
    ASSERT_TRUE(c.Generar());
    // The pair is given as 1-2, but with two teams the first matchday turns it round; the larger
    // calendars above open with the pairs as given.
    EXPECT_EQ(c.Jornada(0), "2-1");
    EXPECT_EQ(c.Jornada(1), "1-2");
}

// For every even n up to 24: 2(n-1) matchdays, each team once a matchday, every pairing once at
// home and once away, and each half a complete round robin.
TEST(Calendario, PropiedadesParaTodoNPar)
{
    // No team is added to this source: the generator must also succeed for ids that have no record
    // in it.
    CFuenteEquiposPrueba equipos;
    for (int n = 2; n <= 24; n += 2) {
        Calendario c(n);
        ASSERT_TRUE(c.Generar()) << n;
        ASSERT_EQ(c.jornadas, 2 * (n - 1));
        // Ordered pairs of home and away, so 1-2 and 2-1 are two different entries.
        std::set<std::pair<int, int>> vistos;
        for (int r = 0; r < c.jornadas; ++r) {
            // Team ids start at 1, so the counter has n + 1 places and place 0 stays unused. The
            // range checks below are fatal ones and come before the increments, so a wrong id ends
            // the test instead of writing outside the vector.
            std::vector<int> veces(static_cast<size_t>(n + 1), 0);
            for (int j = 0; j < n / 2; ++j) {
                const CPartido& p = c.partidos[static_cast<size_t>(r * (n / 2) + j)];
                ASSERT_GE(p.m_nLocal, 1);
                ASSERT_LE(p.m_nLocal, n);
                ASSERT_GE(p.m_nVisitante, 1);
                ASSERT_LE(p.m_nVisitante, n);
                ++veces[p.m_nLocal];
                ++veces[p.m_nVisitante];
                EXPECT_TRUE(vistos.insert({p.m_nLocal, p.m_nVisitante}).second)
                    << "n=" << n << " pairing " << p.m_nLocal << "-" << p.m_nVisitante << " repeated";
            }
            for (int t = 1; t <= n; ++t)
                EXPECT_EQ(veces[static_cast<size_t>(t)], 1) << "n=" << n << " round " << r << " team " << t;
        }
        // Together with the check for repeats, this count shows that no pairing is missing: 4
        // teams give 4 * 3 = 12 ordered pairs.
        EXPECT_EQ(static_cast<int>(vistos.size()), n * (n - 1)) << n;
        // Each half meets every other team exactly once (in either direction).
        for (int mitad = 0; mitad < 2; ++mitad) {
            // Smaller id first, so both directions of a pairing become one entry. With 4 teams,
            // rounds 0 to 2 must give 6 pairs and rounds 3 to 5 the same number; a return match
            // placed in the wrong half would leave fewer.
            std::set<std::pair<int, int>> encuentros;
            for (int r = mitad * (n - 1); r < (mitad + 1) * (n - 1); ++r)
                for (int j = 0; j < n / 2; ++j) {
                    const CPartido& p = c.partidos[static_cast<size_t>(r * (n / 2) + j)];
                    encuentros.insert({std::min(p.m_nLocal, p.m_nVisitante), std::max(p.m_nLocal, p.m_nVisitante)});
                }
            EXPECT_EQ(static_cast<int>(encuentros.size()), n * (n - 1) / 2) << "n=" << n << " half " << mitad;
        }
    }
}

TEST(Calendario, PrimeraVueltaYPlantillaYRechazos)
{
    CFuenteEquiposPrueba equipos;
    Calendario c(4);
    // A mark that no team of this calendar uses, to tell the records the generator writes from
    // those it leaves alone.
    for (CPartido& p : c.partidos)
        p.m_nLocal = 99;
    ASSERT_TRUE(c.Generar(true));
    EXPECT_EQ(c.Jornada(2), "2-4, 1-3");
    // Record 3 * 2 = 6 is the first match of matchday 3, where the second half begins.
    EXPECT_EQ(c.partidos[3 * 2].m_nLocal, 99) << "the second half is left alone";

    // Template records give the first round instead of the pairs.
    CPartido plantilla[2];
    // Ids outside the 1 to 4 of parejas, so finding them in round 0 proves that the template was
    // used.
    plantilla[0].m_nLocal = 7, plantilla[0].m_nVisitante = 8;
    plantilla[1].m_nLocal = 9, plantilla[1].m_nVisitante = 10;
    Calendario t(4);
    ASSERT_TRUE(GenerarCalendario(4, t.parejas.data(), t.punteros.data(), plantilla, false));
    EXPECT_EQ(t.Jornada(0), "7-8, 9-10");

    // Missing arrays, and counts no calendar can hold: refused, nothing written.
    Calendario r(4);
    EXPECT_FALSE(GenerarCalendario(4, nullptr, r.punteros.data(), nullptr, false));
    EXPECT_FALSE(GenerarCalendario(4, r.parejas.data(), nullptr, nullptr, false));
    // Zero and odd counts are refused even though the arrays passed are valid ones.
    for (uint16_t impar : {uint16_t(0), uint16_t(1), uint16_t(3), uint16_t(5)})
        EXPECT_FALSE(GenerarCalendario(impar, r.parejas.data(), r.punteros.data(), nullptr, false)) << impar;
    for (const CPartido& p : r.partidos)
        EXPECT_EQ(p.m_nLocal, 0);
}

TEST(Sorteo, EmparejaCadaIdUnaVez)
{
    CFuenteEquiposPrueba equipos;
    const std::vector<uint16_t> ids = {11, 12, 13, 14, 15, 16, 17, 18};
    for (uint16_t id : ids)
        equipos.Anadir(id).estadio = static_cast<uint16_t>(id + 100);
    for (uint32_t semilla : {1u, 2u, 77u, 12345u}) {
        klb_srand(semilla);
        // Eight ids make four ties: records 0 to 3 are the first legs and 4 to 7 the returns, with
        // the return of tie j at 4 + j.
        std::vector<CPartido> partidos(8);
        ASSERT_TRUE(SortearEmparejamientos(8, ids.data(), partidos.data(), false));
        std::multiset<uint16_t> sorteados;
        for (int j = 0; j < 4; ++j) {
            const CPartido& ida = partidos[static_cast<size_t>(j)];
            const CPartido& vuelta = partidos[static_cast<size_t>(4 + j)];
            sorteados.insert(ida.m_nLocal);
            sorteados.insert(ida.m_nVisitante);
            EXPECT_EQ(ida.m_nEstadio, ida.m_nLocal + 100);
            EXPECT_EQ(vuelta.m_nLocal, ida.m_nVisitante);
            EXPECT_EQ(vuelta.m_nVisitante, ida.m_nLocal);
            EXPECT_EQ(vuelta.m_nEstadio, vuelta.m_nLocal + 100);
        }
        // Four ties add eight ids, so one drawn twice would also leave another missing and the two
        // collections would differ.
        EXPECT_EQ(sorteados, std::multiset<uint16_t>(ids.begin(), ids.end())) << "seed " << semilla;
    }
    // The same seed gives the same draw.
    std::vector<CPartido> a(4), b(4);
    // The draw takes its values from the shared generator and moves it on, so the seed has to be
    // set again before the second draw.
    klb_srand(9);
    SortearEmparejamientosIda(8, ids.data(), a.data());
    klb_srand(9);
    SortearEmparejamientosIda(8, ids.data(), b.data());
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(a[static_cast<size_t>(j)].m_nLocal, b[static_cast<size_t>(j)].m_nLocal);
}

TEST(Sorteo, DosIdsYListasQueNoBastan)
{
    CFuenteEquiposPrueba equipos;
    // Two ids: one match holding both, sides at random (both orders come up over a few seeds).
    const uint16_t dos[] = {5, 6};
    std::set<uint16_t> locales;
    for (uint32_t s = 1; s <= 20; ++s) {
        klb_srand(s);
        CPartido p;
        ASSERT_TRUE(SortearEmparejamientosIda(2, dos, &p));
        // Compared as a set because the sides may fall either way.
        EXPECT_EQ(std::set<uint16_t>({p.m_nLocal, p.m_nVisitante}), std::set<uint16_t>({5, 6}));
        locales.insert(p.m_nLocal);
    }
    EXPECT_EQ(locales.size(), 2u);

    // Zero ids are never drawn; a list without n distinct non-zero ids cannot finish a draw and is
    // refused before anything is written.
    const uint16_t conCeros[] = {0, 3, 4, 0, 7, 8, 9, 10};
    CPartido partidos[4];
    klb_srand(3);
    EXPECT_FALSE(SortearEmparejamientosIda(8, conCeros, partidos));
    // Four ids but three distinct ones. The calls after it ask for an odd count and for none.
    const uint16_t repetidos[] = {3, 3, 4, 5};
    EXPECT_FALSE(SortearEmparejamientosIda(4, repetidos, partidos));
    EXPECT_FALSE(SortearEmparejamientosIda(3, repetidos, partidos));
    EXPECT_FALSE(SortearEmparejamientosIda(0, repetidos, partidos));
    // The refused calls share these records, so one look at the end covers them all.
    for (const CPartido& p : partidos)
        EXPECT_EQ(p.m_nLocal, 0);

    // This form takes the two legs in separate arrays, where SortearEmparejamientos puts them one
    // after the other in a single one.
    CPartido ida[2], vuelta[2];
    const uint16_t cuatro[] = {1, 2, 3, 4};
    ASSERT_TRUE(SortearEmparejamientosIdaVuelta(4, cuatro, ida, vuelta));
    for (int j = 0; j < 2; ++j) {
        EXPECT_EQ(vuelta[j].m_nLocal, ida[j].m_nVisitante);
        EXPECT_EQ(vuelta[j].m_nVisitante, ida[j].m_nLocal);
    }
}

TEST(EstadioNeutral, ExcluyeLosCamposDelPartidoYTerminaSiempre)
{
    CFuenteEquiposPrueba equipos;
    CCompeticionPrueba copa(3000);
    for (uint16_t id : {1, 2, 3, 4}) {
        // Capacities are 10,000 times the id, from 10,000 for club 1 to 40,000 for club 4.
        equipos.Anadir(id, 10000 * id);
        copa.m_equipos.push_back(id);
    }
    CPartido partido;
    partido.m_nLocal = 3;
    partido.m_nVisitante = 4;
    for (uint32_t s = 1; s <= 30; ++s) {
        klb_srand(s);
        const uint16_t estadio = ElegirEstadioNeutralPartido(&copa, 5000, partido);
        // Clubs 3 and 4 play the match, so their grounds are out whatever their size; 1 and 2 both
        // hold more than 5,000.
        EXPECT_TRUE(estadio == 1 || estadio == 2) << estadio;
    }
    // A minimum above every entrant's capacity still answers after the refusals run out.
    klb_srand(4);
    // Even club 4 holds only 40,000. The minimum is what gives way here: the grounds of the two
    // sides stay excluded.
    const uint16_t estadio = ElegirEstadioNeutralPartido(&copa, 1000000, partido);
    EXPECT_TRUE(estadio == 1 || estadio == 2) << estadio;
    // Capacity above the minimum decides while refusals last: only team 2 (20,000) qualifies.
    for (uint32_t s = 1; s <= 10; ++s) {
        klb_srand(s);
        // Club 1 falls short with 10,000; clubs 3 and 4 are large enough but are the ones playing.
        EXPECT_EQ(ElegirEstadioNeutralPartido(&copa, 15000, partido), 2);
    }

    // Without a competition: 421. When every ground is excluded, or no entrant has a record, no
    // ground qualifies: 0 at once instead of drawing for ever.
    EXPECT_EQ(ElegirEstadioNeutral(nullptr, 0, CLista<uint16_t>()), 421);
    CLista<uint16_t> todos;
    for (uint16_t id : {1, 2, 3, 4})
        todos.Anadir(id);
    EXPECT_EQ(ElegirEstadioNeutral(&copa, 0, todos), 0);
    CCompeticionPrueba sinRegistros(3001);
    // Neither id was added to the source above, so these entrants have no record to take a ground
    // from.
    sinRegistros.m_equipos = {50, 51};
    EXPECT_EQ(ElegirEstadioNeutral(&sinRegistros, 0, CLista<uint16_t>()), 0);
    CCompeticionPrueba vacia(3002);
    EXPECT_EQ(ElegirEstadioNeutral(&vacia, 0, CLista<uint16_t>()), 0);
}

class Filiales : public PruebaConContexto {};

TEST_F(Filiales, FilialDeUnEquipoSuperior)
{
    CFuenteEquiposPrueba equipos;
    for (uint16_t id : {1, 2, 3, 4, 5, 6})
        equipos.Anadir(id);
    // Only the club on the reserve side carries the link; nothing is set on the club above it.
    equipos.m_equipos[3].filialDe = 1;  // 3 (second division) is the reserve side of 1 (first)
    equipos.m_equipos[5].filialDe = 2;  // 5 (second division B) of 2 (second)
    equipos.m_equipos[6].filialDe = 4;  // 6 (second division B) of 4 (second division B)
    // Each competition is made on the heap because the list is given a pointer, which has to
    // outlast this call.
    auto liga = [](int32_t id, std::vector<uint16_t> e) {
        auto* p = new CCompeticionPrueba(id);
        p->m_equipos = std::move(e);
        return p;
    };
    // The divisions from the top down. A club's level comes from the competition that has it among
    // its teams, so the links above mean nothing until these are in the list.
    Lista().m_aCompeticiones.Anadir(liga(1000, {1}));
    Lista().m_aCompeticiones.Anadir(liga(1001, {2, 3}));
    Lista().m_aCompeticiones.Anadir(liga(1002, {4, 5, 6}));
    EXPECT_TRUE(EsFilialDeEquipoSuperior(3));
    // Club 2 has a reserve side and a division above it, but is nobody's reserve side itself.
    EXPECT_FALSE(EsFilialDeEquipoSuperior(2));
    // The rule is not tied to the first division: 5 plays in 1002 and its parent 2 in 1001, one
    // level up.
    EXPECT_TRUE(EsFilialDeEquipoSuperior(5));
    EXPECT_FALSE(EsFilialDeEquipoSuperior(6)) << "a reserve side of a club of its own division";
    EXPECT_FALSE(EsFilialDeEquipoSuperior(1));
}

}  // namespace
