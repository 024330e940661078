// Tests of the best players of a match: hat-tricks, ratings, the lost-by-two
// rule, players who left the pitch, ties.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <random>

#include "core/partido.h"

namespace {

// Counters of one player: minutes and involvement, the three pairs, goals,
// cards, injured, left the pitch.
CEstadisticasJugador Cuentas(std::initializer_list<uint32_t> ratios, uint32_t goles = 0, uint32_t tarjetas = 0,
                             uint32_t lesion = 0, uint32_t retirado = 0)
{
    CEstadisticasJugador s;
    int i = 1;
    for (uint32_t v : ratios) {
        s.m_anContador[i] = v;
        i = i == 2 ? 5 : i + 1;
    }
    s.m_anContador[4] = goles;
    s.m_anContador[12] = tarjetas;
    s.m_anContador[13] = lesion;
    s.m_anContador[14] = retirado;
    return s;
}

void Goles(CPartido& p, uint16_t jugador, uint16_t equipo, int n)
{
    for (int i = 0; i < n; ++i) {
        CEventoPartido e{jugador, equipo, 0, 1, static_cast<uint8_t>(10 + i), 0};
        p.AnadirEventos(&e, 1);
    }
}

class MejoresJugadores : public ::testing::Test {
protected:
    void SetUp() override
    {
        p.m_nLocal = 1;
        p.m_nVisitante = 2;
    }
    CPartido p;
};

TEST_F(MejoresJugadores, WithoutStatisticsNobodyIsChosen)
{
    p.m_nMejorJugador = p.m_nMejorLocal = p.m_nMejorVisitante = 99;
    p.ElegirMejorJugador();
    EXPECT_EQ(p.m_nMejorJugador, 0);
    EXPECT_EQ(p.m_nMejorLocal, 0);
    EXPECT_EQ(p.m_nMejorVisitante, 0);
}

TEST_F(MejoresJugadores, AHatTrickOnASideThatLostByTwoOnlyMakesTheSidesBest)
{
    // 3-5: the home scorer of three is his side's best, not the match's.
    p.m_nGolesLocal = 3;
    p.m_nGolesVisitante = 5;
    p.SetEstadisticasLocal(Cuentas({90, 10, 1, 1, 1, 1, 1, 1}, 3), 11);
    p.SetEstadisticasLocal(Cuentas({90, 90, 1, 0, 1, 0, 1, 0}), 12);
    p.SetEstadisticasVisitante(Cuentas({90, 20, 1, 1, 1, 1, 1, 1}, 2), 21);
    p.SetEstadisticasVisitante(Cuentas({90, 30, 1, 1, 1, 1, 1, 1}), 22);
    p.ElegirMejorJugador();
    EXPECT_EQ(p.m_nMejorLocal, 11);
    EXPECT_EQ(p.m_nMejorJugador, 22);
    EXPECT_EQ(p.m_nMejorVisitante, 22);

    // At 4-5 his hat-trick counts for the match; an away hat-trick comes later and wins.
    p.m_nGolesLocal = 4;
    p.ElegirMejorJugador();
    EXPECT_EQ(p.m_nMejorJugador, 11);
    p.SetEstadisticasVisitante(Cuentas({90, 20, 1, 1, 1, 1, 1, 1}, 3), 21);
    p.ElegirMejorJugador();
    EXPECT_EQ(p.m_nMejorJugador, 21);
}

TEST_F(MejoresJugadores, APlayerWhoLeftThePitchOrWasCardedTwiceIsNeverChosen)
{
    p.m_nGolesLocal = 1;
    p.m_nGolesVisitante = 0;
    // The best ratios of all, but sent off (two cards, left), injured, or
    // with a hat-trick after leaving the pitch.
    p.SetEstadisticasLocal(Cuentas({10, 90, 0, 9, 0, 9, 0, 9}, 0, 2, 0, 1), 11);
    p.SetEstadisticasLocal(Cuentas({10, 90, 0, 9, 0, 9, 0, 9}, 3, 0, 1, 1), 12);
    p.SetEstadisticasLocal(Cuentas({90, 10, 1, 1, 1, 1, 1, 1}), 13);
    p.ElegirMejorJugador();
    EXPECT_EQ(p.m_nMejorJugador, 13);
    EXPECT_EQ(p.m_nMejorLocal, 13);
    EXPECT_EQ(p.m_nMejorVisitante, 0);
    // Two cards without leaving the pitch still rule the best ratios out; one
    // card does not.
    p.SetEstadisticasLocal(Cuentas({10, 90, 0, 9, 0, 9, 0, 9}, 0, 2), 14);
    p.ElegirMejorJugador();
    EXPECT_EQ(p.m_nMejorJugador, 13);
    EXPECT_EQ(p.m_nMejorLocal, 13);
    p.SetEstadisticasLocal(Cuentas({10, 90, 0, 9, 0, 9, 0, 9}, 0, 1), 14);
    p.ElegirMejorJugador();
    EXPECT_EQ(p.m_nMejorJugador, 14);
    EXPECT_EQ(p.m_nMejorLocal, 14);
}

TEST_F(MejoresJugadores, TiesGoToGoalsThenToTheEarlierPlayerOrTheWinningAwaySide)
{
    // Equal ratings: more goals win.
    p.m_nGolesLocal = 1;
    p.m_nGolesVisitante = 1;
    p.SetEstadisticasLocal(Cuentas({50, 50, 1, 1, 1, 1, 1, 1}), 11);
    p.SetEstadisticasLocal(Cuentas({50, 50, 1, 1, 1, 1, 1, 1}, 1), 12);
    Goles(p, 12, 1, 1);
    p.SetEstadisticasVisitante(Cuentas({50, 50, 1, 1, 1, 1, 1, 1}), 21);
    p.SetEstadisticasVisitante(Cuentas({50, 50, 1, 1, 1, 1, 1, 1}), 22);
    p.ElegirMejorJugador();
    EXPECT_EQ(p.m_nMejorLocal, 12);
    EXPECT_EQ(p.m_nMejorJugador, 12);
    // Equal ratings without goals: the first stays.
    EXPECT_EQ(p.m_nMejorVisitante, 21);

    // Equal rating and goals across the sides: the away player only when the away side won.
    CPartido q;
    q.m_nLocal = 1;
    q.m_nVisitante = 2;
    q.m_nGolesLocal = 0;
    q.m_nGolesVisitante = 1;
    q.SetEstadisticasLocal(Cuentas({50, 50, 1, 1, 1, 1, 1, 1}), 11);
    q.SetEstadisticasVisitante(Cuentas({50, 50, 1, 1, 1, 1, 1, 1}), 21);
    q.ElegirMejorJugador();
    EXPECT_EQ(q.m_nMejorJugador, 21);
    q.m_nGolesVisitante = 0;
    q.ElegirMejorJugador();
    EXPECT_EQ(q.m_nMejorJugador, 11);
}

TEST_F(MejoresJugadores, RatingsCompareAsWholeQuarters)
{
    // (100 + 0 + 0 + 0) / 4 = 25 against (50 + 50 + 0 + 1) / 4 = 25: equal.
    p.SetEstadisticasLocal(Cuentas({0, 5, 0, 0, 0, 0, 0, 0}), 11);
    p.SetEstadisticasLocal(Cuentas({5, 5, 5, 5, 0, 0, 99, 1}), 12);
    p.ElegirMejorJugador();
    EXPECT_EQ(p.m_nMejorLocal, 11);
    // A higher whole quarter wins.
    p.SetEstadisticasLocal(Cuentas({5, 5, 5, 5, 0, 4, 0, 0}), 12);
    p.ElegirMejorJugador();
    EXPECT_EQ(p.m_nMejorLocal, 12);
}

// The choice as first written, entry by entry with a rating worked out at every visit and in 64
// bits: the reference the match's choice must equal.
namespace referencia {

uint64_t Cociente(uint32_t a, uint32_t b)
{
    const uint64_t d = static_cast<uint64_t>(a) + b;
    return d == 0 ? 0 : 100u * static_cast<uint64_t>(b) / d;
}

uint64_t Valoracion(const CEstadisticasPartidoJugador& e)
{
    const uint32_t* c = e.m_Estadisticas.m_anContador;
    return (Cociente(c[1], c[2]) + Cociente(c[5], c[6]) + Cociente(c[7], c[8]) + Cociente(c[9], c[10])) / 4;
}

bool Elegible(const CEstadisticasPartidoJugador& e) { return e.m_Estadisticas.m_anContador[14] == 0; }

bool Valorable(const CEstadisticasPartidoJugador& e)
{
    return Elegible(e) && e.m_Estadisticas.m_anContador[12] < 2 && e.m_Estadisticas.m_anContador[13] == 0;
}

struct Candidato {
    const CEstadisticasPartidoJugador* e = nullptr;
    bool visitante = false;
    uint64_t valor = 0;
};

void Competir(const CPartido& p, const CListaEstadisticasJugador& lista, bool visitante, bool visitanteGana,
              Candidato& mejor, int& empates)
{
    for (const CEstadisticasPartidoJugador& e : lista) {
        if (!Valorable(e))
            continue;
        Candidato c{&e, visitante, Valoracion(e)};
        bool gana = !mejor.e || c.valor > mejor.valor;
        if (!gana && c.valor == mejor.valor) {
            ++empates;
            const int goles = p.GolesJugador(e.m_nIdJugador), golesMejor = p.GolesJugador(mejor.e->m_nIdJugador);
            gana = goles != golesMejor ? goles > golesMejor : visitante && !mejor.visitante && visitanteGana;
        }
        if (gana)
            mejor = c;
    }
}

const CEstadisticasPartidoJugador* HatTrick(const CListaEstadisticasJugador& lista,
                                           const CEstadisticasPartidoJugador* actual)
{
    for (const CEstadisticasPartidoJugador& e : lista)
        if (Elegible(e) && e.m_Estadisticas.m_anContador[4] > 2)
            actual = &e;
    return actual;
}

uint16_t Id(const CEstadisticasPartidoJugador* e) { return e ? e->m_nIdJugador : 0; }

uint16_t DeLista(const CPartido& p, const CListaEstadisticasJugador& lista, int& empates)
{
    if (const CEstadisticasPartidoJugador* h = HatTrick(lista, nullptr))
        return h->m_nIdJugador;
    Candidato mejor;
    Competir(p, lista, false, false, mejor, empates);
    return Id(mejor.e);
}

// The three choices {match, home, away}.
void Mejores(const CPartido& p, uint16_t (&ids)[3], int& empates)
{
    const bool cuentaLocal = p.m_nGolesVisitante - p.m_nGolesLocal < 2;
    const bool cuentaVisitante = p.m_nGolesLocal - p.m_nGolesVisitante < 2;
    const CEstadisticasPartidoJugador* mejor = nullptr;
    if (cuentaLocal)
        mejor = HatTrick(p.m_aEstadisticasLocal, mejor);
    if (cuentaVisitante)
        mejor = HatTrick(p.m_aEstadisticasVisitante, mejor);
    if (!mejor) {
        Candidato c;
        const bool visitanteGana = p.Ganador() == 2;
        if (cuentaLocal)
            Competir(p, p.m_aEstadisticasLocal, false, visitanteGana, c, empates);
        if (cuentaVisitante)
            Competir(p, p.m_aEstadisticasVisitante, true, visitanteGana, c, empates);
        mejor = c.e;
    }
    ids[0] = Id(mejor);
    ids[1] = DeLista(p, p.m_aEstadisticasLocal, empates);
    ids[2] = DeLista(p, p.m_aEstadisticasVisitante, empates);
}

}  // namespace referencia

TEST(MejoresJugadoresEnTabla, LasTresEleccionesSonLasDeLaReferencia)
{
    // Matches drawn from a fixed seed: lists of 0..40 entries, counters mostly small so that
    // ratings tie often, some near the top of 32 bits and some about where 100 x b outgrows 32 bits,
    // some with pairs of 0 and 0 beside pairs near the top of 32 bits, goals with their events,
    // cards, injuries, players who left the pitch, and every score; the three choices equal the
    // reference's.
    std::mt19937 azar(53);
    auto hasta = [&azar](uint32_t n) { return static_cast<uint32_t>(azar() % n); };
    int empates = 0, hatTricks = 0, grandes = 0, medianos = 0, mixtos = 0, elegidos = 0;
    for (int caso = 0; caso < 4000; ++caso) {
        SCOPED_TRACE(::testing::Message() << "match " << caso);
        CPartido p;
        p.m_nLocal = 1;
        p.m_nVisitante = 2;
        p.m_nGolesLocal = static_cast<uint8_t>(hasta(6));
        p.m_nGolesVisitante = static_cast<uint8_t>(hasta(6));
        for (int lado = 0; lado < 2; ++lado) {
            const uint32_t n = hasta(10) == 0 ? hasta(41) : hasta(19);
            for (uint32_t k = 0; k < n; ++k) {
                CEstadisticasJugador s;
                // Now and then near the top of 32 bits, or about where 100 x b leaves 32 bits
                // (2^24 .. 2^26, on either side of the 32-bit bound 2^25).
                // Or each pair either empty or near the top of 32 bits (a rating worked out in 64
                // bits over pairs without a denominator).
                const uint32_t clase = hasta(40);
                const bool grande = clase == 0, mediano = clase == 1, mixto = clase == 2;
                grandes += grande ? 1 : 0;
                medianos += mediano ? 1 : 0;
                mixtos += mixto ? 1 : 0;
                bool parVacio = false;
                for (int c : {1, 2, 5, 6, 7, 8, 9, 10}) {
                    if (c % 2 == 1)  // the first of a pair: 1, 5, 7, 9
                        parVacio = mixto && hasta(2) == 0;
                    s.m_anContador[c] = grande || (mixto && !parVacio) ? UINT32_MAX - hasta(1000) * 4000000u
                                        : mediano                     ? (1u << 24) + hasta(3u << 24)
                                        : mixto                       ? 0
                                                                      : hasta(4);
                }
                s.m_anContador[4] = hasta(8) == 0 ? 1 + hasta(4) : 0;
                s.m_anContador[12] = hasta(6) == 0 ? 1 + hasta(2) : 0;
                s.m_anContador[13] = hasta(15) == 0 ? 1 : 0;
                s.m_anContador[14] = hasta(12) == 0 ? 1 : 0;
                const uint16_t id = static_cast<uint16_t>(100 * (lado + 1) + k);
                if (lado == 0)
                    p.SetEstadisticasLocal(s, id);
                else
                    p.SetEstadisticasVisitante(s, id);
                // Some of his goals as events (not always all of them), some own goals.
                for (uint32_t g = hasta(s.m_anContador[4] + 1); g > 0; --g) {
                    CEventoPartido e{id, static_cast<uint16_t>(lado + 1), 0, 1, static_cast<uint8_t>(hasta(90)),
                                     static_cast<uint8_t>(hasta(5) == 0 ? 1 : 0)};
                    p.AnadirEventos(&e, 1);
                }
                hatTricks += s.m_anContador[4] > 2 ? 1 : 0;
            }
        }
        uint16_t esperados[3];
        referencia::Mejores(p, esperados, empates);
        p.ElegirMejorJugador();
        EXPECT_EQ(p.m_nMejorJugador, esperados[0]);
        EXPECT_EQ(p.m_nMejorLocal, esperados[1]);
        EXPECT_EQ(p.m_nMejorVisitante, esperados[2]);
        elegidos += esperados[0] != 0 ? 1 : 0;
    }
    // The table went through ties, hat-tricks, large counters and chosen players.
    EXPECT_GT(empates, 500);
    EXPECT_GT(hatTricks, 500);
    EXPECT_GT(grandes, 1000);
    EXPECT_GT(medianos, 1000);
    EXPECT_GT(mixtos, 1000);
    EXPECT_GT(elegidos, 3000);
}

TEST(MejoresJugadoresEnTabla, UnCocienteJustoPorDebajoDeUnEnteroSeTrunca)
{
    // Every pair's 100 x b / (a + b) on a whole number or just short of one, with sums up to 2^26
    // (every counter below 2^25, where the ratings are worked out the fast way): a quotient
    // rounded up to the next whole number where it should be truncated rates a player higher
    // (a quarter of the four quotients crosses a whole number now and then) and moves the three
    // choices away from the reference's.
    std::mt19937 azar(29);
    auto hasta = [&azar](uint32_t n) { return static_cast<uint32_t>(azar() % n); };
    int cortos = 0, exactos = 0;
    for (int caso = 0; caso < 3000; ++caso) {
        SCOPED_TRACE(::testing::Message() << "match " << caso);
        CPartido p;
        p.m_nLocal = 1;
        p.m_nVisitante = 2;
        p.m_nGolesLocal = static_cast<uint8_t>(hasta(3));
        p.m_nGolesVisitante = static_cast<uint8_t>(hasta(3));
        for (int lado = 0; lado < 2; ++lado) {
            const uint32_t n = 2 + hasta(12);
            for (uint32_t k = 0; k < n; ++k) {
                CEstadisticasJugador s;
                for (int c : {1, 5, 7, 9}) {
                    // A sum of any size below 2^26, small ones as often as large ones.
                    const uint32_t d = 1 + hasta(1u << (1 + hasta(26)));
                    const uint32_t q = hasta(101);
                    // The least b with 100 x b >= q x d, then one less now and then: on q when
                    // q x d is a multiple of 100, else just short of q (or of q + 1, from above).
                    const uint64_t menor = (static_cast<uint64_t>(q) * d + 99) / 100;
                    uint64_t b = menor > 0 && hasta(2) == 0 ? menor - 1 : menor;
                    b = b > d ? d : b;
                    uint64_t a = d - b;
                    if (a >= (1u << 25) || b >= (1u << 25)) {
                        a >>= 1;
                        b >>= 1;
                    }
                    s.m_anContador[c] = static_cast<uint32_t>(a);
                    s.m_anContador[c + 1] = static_cast<uint32_t>(b);
                    const bool entero = (100 * b) % (a + b == 0 ? 1 : a + b) == 0;
                    exactos += entero ? 1 : 0;
                    cortos += entero ? 0 : 1;
                }
                const uint16_t id = static_cast<uint16_t>(100 * (lado + 1) + k);
                if (lado == 0)
                    p.SetEstadisticasLocal(s, id);
                else
                    p.SetEstadisticasVisitante(s, id);
            }
        }
        uint16_t esperados[3];
        int empates = 0;
        referencia::Mejores(p, esperados, empates);
        p.ElegirMejorJugador();
        EXPECT_EQ(p.m_nMejorJugador, esperados[0]);
        EXPECT_EQ(p.m_nMejorLocal, esperados[1]);
        EXPECT_EQ(p.m_nMejorVisitante, esperados[2]);
    }
    EXPECT_GT(cortos, 10000);
    EXPECT_GT(exactos, 10000);
}

}  // namespace
