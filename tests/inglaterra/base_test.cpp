// The English league base: calendar weeks and their dates, the week captions, match importance,
// disciplinary bands, the English standings order and the standings queries before and after
// results.
#include <cstring>
#include <string>

#include "inglaterra_comun.h"
#include "texts/tx_comp.h"

namespace {

class BaseIng : public PruebaIng {};

struct CasoSemanas {
    int32_t id;
    int semanas;
    CNXDate primerFin, ultimoFin;
};

TEST_F(BaseIng, SemanasDeLasCuatroTablas)
{
    const CasoSemanas casos[] = {
        {1003, 40, CNXDate(20, 8, 2000), CNXDate(20, 5, 2001)},
        {1004, 40, CNXDate(13, 8, 2000), CNXDate(13, 5, 2001)},
        {1005, 39, CNXDate(13, 8, 2000), CNXDate(6, 5, 2001)},
        {1006, 39, CNXDate(13, 8, 2000), CNXDate(6, 5, 2001)},
    };
    for (const CasoSemanas& c : casos) {
        SCOPED_TRACE(c.id);
        auto* liga = Anadir<CPremierBase>(c.id);
        ASSERT_NE(liga, nullptr);
        EXPECT_TRUE(liga->EquiposPuestos());
        EXPECT_EQ(liga->GetNumSemanas(), c.semanas);
        EXPECT_EQ(liga->GetNumJornadas(0), c.semanas);
        EXPECT_EQ(liga->GetFinSemana(0), c.primerFin);
        EXPECT_EQ(liga->GetFinSemana(c.semanas - 1), c.ultimoFin);
        // Week ends are Sundays a week apart.
        for (int i = 1; i < c.semanas; ++i) {
            CNXDate f = liga->GetFinSemana(i - 1);
            f.SumarDias(7);
            EXPECT_EQ(liga->GetFinSemana(i), f) << i;
        }
        EXPECT_EQ(liga->GetNumFechasLiga(), liga->GetNumEquipos() == 20 ? 38 : 46);
    }
}

TEST_F(BaseIng, SemanaDeUnaFecha)
{
    auto* first = Anadir<CFirstDivision>(1004);
    ASSERT_NE(first, nullptr);
    struct {
        CNXDate fecha;
        int semana;
    } casos[] = {
        {CNXDate(12, 8, 2000), 0},   // the first Saturday
        {CNXDate(13, 8, 2000), 1},   // a Sunday starts the next week
        {CNXDate(19, 8, 2000), 1},
        {CNXDate(26, 8, 2000), 2},
        {CNXDate(28, 8, 2000), 3},   // the Monday after
        {CNXDate(2, 9, 2000), 3},
        {CNXDate(5, 5, 2001), 38},
        {CNXDate(6, 5, 2001), 39},   // the last matchday, a Sunday, is the last week's
        {CNXDate(1, 7, 2001), 39},   // after the last week: the last one
    };
    for (const auto& c : casos)
        EXPECT_EQ(first->SemanaDeFecha(c.fecha), c.semana) << c.fecha.GetDay() << "/" << c.fecha.GetMonth();
}

TEST_F(BaseIng, DescripcionDeLaSemana)
{
    auto* first = Anadir<CFirstDivision>(1004);
    ASSERT_NE(first, nullptr);
    const std::string intervalo = tx_comp::TX_INTERVALO;
    char buffer[64];
    struct {
        CNXDate fecha;
        const char* numero;
    } casos[] = {{CNXDate(26, 8, 2000), "3"}, {CNXDate(28, 8, 2000), "4"}, {CNXDate(2, 9, 2000), "4"}};
    for (const auto& c : casos) {
        ASSERT_NE(first->DescribirFecha(0, c.fecha, buffer, sizeof buffer), nullptr);
        EXPECT_EQ(std::string(buffer), intervalo + " " + c.numero);
    }
    EXPECT_EQ(first->DescribirFecha(0, CNXDate(27, 8, 2000), buffer, sizeof buffer), nullptr) << "no match that day";
    // A buffer too short for the caption gets nothing.
    EXPECT_EQ(first->DescribirFecha(0, CNXDate(26, 8, 2000), buffer, 3), nullptr);
    CPartido* p = nullptr;
    EXPECT_TRUE(first->BuscarPartido(p, CNXDate(12, 8, 2000), 331, buffer, sizeof buffer));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_nLocal, 331);
    EXPECT_EQ(p->m_nVisitante, 334);
    EXPECT_EQ(p->m_nEstadio, 331) << "the home club's stadium";
    EXPECT_TRUE(first->TienePartido(CNXDate(12, 8, 2000), 334));
    EXPECT_FALSE(first->TienePartido(CNXDate(13, 8, 2000), 334));
}

TEST(ImportanciaIng, PorSemana)
{
    struct {
        int semana, semanas, valor;
    } casos[] = {
        // 39 weeks: 2W/3 = 26.
        {0, 39, 75}, {25, 39, 75}, {26, 39, 85}, {37, 39, 85}, {38, 39, 95},
        // 40 weeks: 2W/3 = 26 too; the last week is 39.
        {25, 40, 75}, {26, 40, 85}, {38, 40, 85}, {39, 40, 95},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CPremierBase::Importancia(c.semana, c.semanas), c.valor) << c.semana << " of " << c.semanas;
}

TEST(DisciplinaIng, BandasDeDiezPuntos)
{
    struct {
        int antes, amarillas, rojas, despues, partidos;
    } casos[] = {
        {19, 1, 0, 22, 1},  // reaches 21 to 30: one match
        {22, 1, 0, 25, 0},  // already in that band
        {28, 1, 0, 31, 2},  // reaches 31 to 40: two matches
        {16, 0, 1, 21, 1},  // a sending-off weighs 5
        {40, 0, 1, 45, 3},
        {10, 1, 1, 18, 0},  // below 21 nothing
        {20, 0, 0, 20, 0},
        {18, 2, 1, 29, 1},
    };
    for (const auto& c : casos) {
        const int despues = CPremierBase::PuntosDisciplinaTras(c.antes, c.amarillas, c.rojas);
        EXPECT_EQ(despues, c.despues) << c.antes;
        EXPECT_EQ(CPremierBase::PartidosSancion(c.antes, despues), c.partidos) << c.antes;
    }
}

// Points, goal difference, goals scored, the archive key (lower first), then the names compared
// in upper case.
TEST_F(BaseIng, OrdenInglesDeLaClasificacion)
{
    m_Fuente.m_equipos[311].ranking = 5;
    m_Fuente.m_equipos[312].ranking = 2;
    m_Fuente.m_equipos[313].nombre = "alfa";
    m_Fuente.m_equipos[316].nombre = "BETA";
    auto* premier = Anadir<CPremierLeague>(1003);
    ASSERT_NE(premier, nullptr);
    Resultado(*premier, 302, 303, 2, 1);  // 3 points, +1, 2 scored
    Resultado(*premier, 305, 306, 3, 2);  // 3 points, +1, 3 scored
    Resultado(*premier, 307, 308, 1, 0);  // 3 points, +1, 1 scored
    Resultado(*premier, 309, 310, 4, 0);  // 3 points, +4
    Resultado(*premier, 311, 312, 1, 1);  // level on everything: the archive key
    Resultado(*premier, 313, 316, 0, 0);  // level on everything and the key: the names
    uint16_t orden[20];
    ASSERT_TRUE(premier->ClasificacionHastaFecha(orden, CNXDate(1, 6, 2001)));
    const uint16_t cabeza[] = {309, 305, 302, 307, 312, 311, 313, 316};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(orden[i], cabeza[i]) << i;
    // The losers below the clubs without a match (goal difference 0).
    const uint16_t cola[] = {306, 303, 308, 310};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(orden[16 + i], cola[i]) << i;
    // Before the results' date the table keeps the entrant order.
    ASSERT_TRUE(premier->ClasificacionHastaFecha(orden, CNXDate(1, 8, 2000)));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(orden[i], CPremierLeague::kEquiposIniciales[i]) << i;
}

TEST_F(BaseIng, ConsultasPorFechaYSemana)
{
    auto* premier = Anadir<CPremierLeague>(1003);
    ASSERT_NE(premier, nullptr);
    // Nothing played: no completed week, no played date, entrant order everywhere.
    EXPECT_EQ(premier->UltimaSemanaCompleta(), -1);
    EXPECT_EQ(premier->UltimaFechaJugada(), -1);
    EXPECT_EQ(premier->PosicionActual(333), 19);
    EXPECT_EQ(premier->PosicionSemanal(302), 0);
    EXPECT_EQ(premier->PosicionActual(301), -1) << "no entrant";
    EXPECT_EQ(premier->PuntosEnSemana(333, 5), 0);
    // The first matchday (Saturday 19 August, week 0) played: 333 beats 323 and the rest draw.
    for (int i = 0; i < 10; ++i)
        Jugado(premier->PartidoLiga(i), i == 0 ? 3 : 0, 0);
    EXPECT_EQ(premier->UltimaFechaJugada(), 0);
    EXPECT_EQ(premier->UltimaSemanaCompleta(), 0) << "the week's other match, Tuesday 22 August, is week 1";
    EXPECT_EQ(premier->PuntosEnFecha(333, 0), 3);
    EXPECT_EQ(premier->PuntosEnSemana(333, 0), 3);
    EXPECT_EQ(premier->PuntosEnSemana(312, 0), 1);
    EXPECT_EQ(premier->PuntosEnSemana(323, 10), 0) << "weeks above the last completed one are lowered";
    EXPECT_EQ(premier->PosicionEnSemana(333, 0), 0);
    EXPECT_EQ(premier->PosicionEnSemana(323, 0), 19);
    EXPECT_EQ(premier->PosicionEnSemana(333, 40), -1) << "outside the weeks";
    CLista<int> puntos;
    premier->PuntosActuales(puntos);
    ASSERT_EQ(puntos.GetNum(), 20);
    int suma = 0;
    for (int p : puntos)
        suma += p;
    EXPECT_EQ(suma, 3 + 9 * 2);
    // The name order: "EQUIPO 302" first.
    EXPECT_EQ(premier->GetEquipo(0), 302);
    EXPECT_EQ(premier->GetNumEquipos(), 20);
    // Matches of week 1: Tuesday 22 and Saturday 26 August.
    CListaPunterosPartido partidos;
    premier->GetPartidosJornada(0, partidos, 1);
    EXPECT_EQ(partidos.GetNum(), 20);
    for (CPartido* p : partidos)
        EXPECT_FALSE(p->m_bJugado);
    EXPECT_TRUE(premier->JornadaJugada(0, 0));
    EXPECT_FALSE(premier->JornadaJugada(0, 1));
}

TEST_F(BaseIng, NombresQueSeRepitenYNumerosDeDesempate)
{
    for (uint16_t id : CThirdDivision::kEquiposIniciales)
        m_Fuente.m_equipos[id].nombre = "Mismo";
    m_Fuente.m_equipos[3311].nombre = "mismo";
    auto* third = Anadir<CThirdDivision>(1006);
    ASSERT_NE(third, nullptr);
    std::set<uint16_t> nombres, desempates;
    for (int i = 0; i < 24; ++i) {
        nombres.insert(third->GetEquipo(i));
        desempates.insert(third->GetDesempate(i));
        EXPECT_LE(third->GetDesempate(i), 10000);
    }
    EXPECT_EQ(nombres.size(), 24u) << "every club keeps its place in the name order";
    EXPECT_EQ(desempates.size(), 24u) << "tie-break numbers never repeat";
}

TEST_F(BaseIng, PocosEquiposNoPreparanTemporada)
{
    CThirdDivision third;
    const uint16_t uno[] = {324};
    EXPECT_FALSE(third.PonerEquipos(1, uno));
    EXPECT_FALSE(third.EquiposPuestos());
    EXPECT_EQ(third.GetNumPartidos(), 0);
    EXPECT_FALSE(third.PonerEquipos(24, nullptr));
    EXPECT_TRUE(third.Iniciar());
    EXPECT_EQ(third.GetNumPartidos(), 552);
}

}  // namespace
