// Tests of the crowd and the gate receipts: the flat estimate of computer
// clubs, price levels, competition caps and halvings, the league bonus,
// supporters' shares, a human host's modular stadium, and the tactical mark.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "competitions/enlacepartido.h"
#include "core/estadioequipo.h"
#include "partido_comun.h"

using partido::kEstadioNeutral;
using partido::kLocal;
using partido::kVisitante;

namespace {

// A league whose table positions a test sets.
class CLigaPrueba : public CCompeticionPrueba {
public:
    using CCompeticionPrueba::CCompeticionPrueba;
    int m_anPosicion[2] = {-1, -1};
    int GetPosicion(uint32_t e) override { return e == kLocal ? m_anPosicion[0] : (e == kVisitante ? m_anPosicion[1] : -1); }
};

class Asistencia : public PruebaPartido {
protected:
    void TearDown() override
    {
        CContextoJuego::m_pCompeticionActual = nullptr;
        EnlacePartido() = CEnlacePartido();
        for (uint16_t id : {kLocal, kVisitante, kEstadioNeutral})
            Estadio(id).m_pEstadioEquipo = nullptr;
        PruebaPartido::TearDown();
    }
    // A competition of the list, made the one being processed.
    template <class C = CCompeticionPrueba>
    C* EnCurso(int32_t id, CDescriptorCompeticion d = {})
    {
        auto* c = new C(id, d);
        Lista().m_aCompeticiones.Anadir(c);
        CContextoJuego::m_pCompeticionActual = c;
        return c;
    }
    CPartido p = NuevoPartido();
};

TEST_F(Asistencia, TwoComputerClubsGetTheFlatEstimate)
{
    p.CalcularTaquilla(95, 10, 90, 20);
    EXPECT_EQ(p.m_nPrecio, 1000);
    EXPECT_EQ(p.m_nAforo, 40000);
    EXPECT_EQ(p.m_nAsistencia, 75);
    EXPECT_EQ(p.m_nAficionLocal, 50);
    EXPECT_EQ(p.m_nAficionVisitante, 50);
    EXPECT_EQ(p.m_nTaquilla, 40000 * 75 / 100 * 1000);
    EXPECT_EQ(p.m_anTaquilla[0], 95);
    EXPECT_EQ(p.m_anTaquilla[3], 20);
}

TEST_F(Asistencia, AComputerHostsTicketPriceSetsThePriceLevel)
{
    HacerHumano(kVisitante);
    // Both clubs at level 2: the interest row of away level 2, home levels 2-3.
    const struct {
        uint32_t precio;
        int interes;
    } casos[] = {{1499, 100}, {1500, 90}, {1999, 90}, {2000, 70}, {2999, 70}, {3000, 60}, {4000, 40}};
    for (const auto& c : casos) {
        Equipo(kLocal).m_nPrecioEntrada = c.precio;
        p.CalcularTaquilla(-1, -1, -1, -1);
        EXPECT_EQ(p.m_nAsistencia, c.interes) << c.precio;
        EXPECT_EQ(p.m_nPrecio, static_cast<int32_t>(c.precio));
        EXPECT_EQ(p.m_nAficionLocal, 100);
        EXPECT_EQ(p.m_nAficionVisitante, 0);
        EXPECT_EQ(p.m_nTaquilla, static_cast<int32_t>(c.interes * 40000 / 100 * c.precio)) << c.precio;
    }
    // Without a host (a neutral ground) the price is 3,000 and the shares even.
    p.m_nEstadio = kEstadioNeutral;
    p.CalcularTaquilla(-1, -1, -1, -1);
    EXPECT_EQ(p.m_nPrecio, 3000);
    EXPECT_EQ(p.m_nAsistencia, 60);
    EXPECT_EQ(p.m_nAficionLocal, 50);
    // A ground missing from the stadium table counts as 25,000 seats.
    p.m_nEstadio = 4444;
    p.CalcularTaquilla(-1, -1, -1, -1);
    EXPECT_EQ(p.m_nAforo, 25000);
}

TEST_F(Asistencia, ArgumentsOverrideSharesAndAttendance)
{
    HacerHumano(kVisitante);
    // A second leg called with (50, -1, -1, -1) keeps the shares of the venue.
    p.CalcularTaquilla(50, -1, -1, -1);
    EXPECT_EQ(p.m_nAficionLocal, 100);
    EXPECT_EQ(p.m_nAficionVisitante, 0);
    p.CalcularTaquilla(50, 130, 20, 120);
    EXPECT_EQ(p.m_nAficionLocal, 100);
    EXPECT_EQ(p.m_nAficionVisitante, 20);
    EXPECT_EQ(p.m_nAsistencia, 100);
    p.CalcularTaquilla(-1, 30, -1, 10);
    EXPECT_EQ(p.m_nAficionLocal, 100);  // one share alone is not taken
    EXPECT_EQ(p.m_nAsistencia, 10);
    p.SetPrecio(4000);
    EXPECT_EQ(p.m_nTaquilla, 4000 * (10 * 40000 / 100));
}

TEST_F(Asistencia, CompetitionsHalveCapAndLimitTheCrowd)
{
    HacerHumano(kVisitante);
    Equipo(kLocal).m_nPrecioEntrada = 1000;  // interest 100
    EnCurso(8003);
    p.CalcularTaquilla(-1, -1, -1, -1);
    EXPECT_EQ(p.m_nAsistencia, 50);  // one-day tournaments halve the interest

    // Competition 1005 caps the capacity at 15,000: 100 x 15,000 of 40,000 seats.
    EnCurso(1005);
    p.CalcularTaquilla(-1, -1, -1, -1);
    EXPECT_EQ(p.m_nAsistencia, 37);
    EXPECT_EQ(p.m_nAforo, 40000);

    // In 1002 an entrant's home match never shows more than 6,000 spectators.
    CCompeticionPrueba* mini = EnCurso(1002);
    p.CalcularTaquilla(-1, -1, -1, -1);
    EXPECT_EQ(p.m_nAsistencia, 20);  // 8,000 of 40,000: not one of its entrants
    mini->m_equipos = {kLocal};
    p.CalcularTaquilla(-1, -1, -1, -1);
    EXPECT_EQ(p.m_nAsistencia, 15);
    EXPECT_LE(p.m_nAforo * p.m_nAsistencia / 100, 6000);
}

TEST_F(Asistencia, LateInALeagueTheTableMovesTheCrowd)
{
    HacerHumano(kVisitante);
    Equipo(kLocal).m_nPrecioEntrada = 3000;  // price level 3: interest 60
    auto* liga = EnCurso<CLigaPrueba>(1001, CDescriptorCompeticion(8, 16, 22, 1, 0, 1));
    liga->m_anPosicion[0] = 0;   // level 2 leader at home: +15
    liga->m_anPosicion[1] = 16;  // level 2 near the bottom away: -5
    for (int d = 1; d <= 13; ++d)
        liga->m_fechasJornada.push_back(CNXDate(d, 9, 2000));
    EXPECT_EQ(p.InteresPublico(3), 60);  // the 13th matchday: no bonus yet
    liga->m_fechasJornada.push_back(CNXDate(14, 9, 2000));
    EXPECT_EQ(p.InteresPublico(3), 70);
    EXPECT_EQ(p.InteresPublico(0), 100);  // kept within 0..100
    liga->m_anPosicion[1] = -1;  // a club outside the table: no bonus
    EXPECT_EQ(p.InteresPublico(3), 60);
}

TEST_F(Asistencia, InterestAndAwayBonusCells)
{
    // Cells of the interest table: (home level, away level, price level).
    const int celdas[][4] = {{5, 4, 3, 50}, {4, 4, 4, 30}, {6, 5, 3, 45}, {7, 8, 3, 3}, {1, 3, 4, 40}};
    for (const auto& c : celdas) {
        Equipo(kLocal).m_nNivel = static_cast<uint32_t>(c[0]);
        Equipo(kVisitante).m_nNivel = static_cast<uint32_t>(c[1]);
        EXPECT_EQ(p.InteresPublico(c[2]), c[3]) << c[0] << " " << c[1] << " " << c[2];
    }
    // Late in a league, a level-2 host fifth in the table adds 0; the away
    // part is +3 for level 1 near the top, level 2 fifth, and levels 3 and 6
    // tenth. At price level 3 the table gives 70, 60, 50 and 5 for them.
    auto* liga = EnCurso<CLigaPrueba>(1001, CDescriptorCompeticion(8, 16, 22, 1, 0, 1));
    for (int d = 1; d <= 14; ++d)
        liga->m_fechasJornada.push_back(CNXDate(d, 9, 2000));
    Equipo(kLocal).m_nNivel = 2;
    liga->m_anPosicion[0] = 5;
    const int bonos[][3] = {{1, 0, 73}, {2, 5, 63}, {3, 10, 53}, {6, 10, 8}, {3, 9, 65}};
    for (const auto& b : bonos) {
        Equipo(kVisitante).m_nNivel = static_cast<uint32_t>(b[0]);
        liga->m_anPosicion[1] = b[1];
        EXPECT_EQ(p.InteresPublico(3), b[2]) << "away level " << b[0] << ", position " << b[1];
    }
}

// The figures of a modular stadium as a test gives them.
CDatosTaquillaEstadio g_Datos;
int32_t g_Ocupacion[4];

class AsistenciaEstadio : public Asistencia {
protected:
    void SetUp() override
    {
        Asistencia::SetUp();
        HacerHumano(kLocal);
        SetOpcion(17, true);
        Estadio(kLocal).m_pEstadioEquipo = &m_estadio;
        g_Datos = CDatosTaquillaEstadio();
        g_Datos.m_anPlazas[0] = 10000;
        g_Datos.m_anPrecios[0] = 1000;  // the cheap reference
        g_Datos.m_anPlazas[1] = 5000;
        g_Datos.m_anPrecios[1] = 3500;  // the dear reference
        g_Datos.m_anPlazas[3] = 1000;
        g_Datos.m_anPrecios[3] = 20000;  // far above the dear reference: nobody comes
        g_Datos.m_anAbonados[0] = 20;
        g_Datos.m_nAforo = 16000;
        g_Datos.m_nAforoExtra = 500;
        EnlacePartido().m_pDatosTaquilla = [](const CEstadioEquipo*, CDatosTaquillaEstadio& d) {
            d = g_Datos;
            return true;
        };
        EnlacePartido().m_pOcupacionSectores = [](CEstadioEquipo*, const int32_t o[4]) {
            for (int k = 0; k < 4; ++k)
                g_Ocupacion[k] = o[k];
        };
    }
    CEstadioEquipo m_estadio;
};

TEST_F(AsistenciaEstadio, AHumanHostsStadiumIsSoldTypeByType)
{
    // Interest 100 at the cheapest price level and 40 at the dearest.
    p.CalcularTaquilla(-1, -1, -1, -1);
    // Type 0 full; type 1 at 40 + 40 x 60 / 100 = 64; type 3 empty.
    EXPECT_EQ(p.m_nTaquilla, 10000 * 1000 + 3200 * 3500);
    EXPECT_EQ(g_Ocupacion[0], 100);
    EXPECT_EQ(g_Ocupacion[1], 64);
    EXPECT_EQ(g_Ocupacion[2], 0);
    EXPECT_EQ(g_Ocupacion[3], 0);
    EXPECT_EQ(p.m_nAsistencia, (100 + 64 + 0) / 3);
    EXPECT_EQ(p.m_nAforo, 16500);
    EXPECT_EQ(p.m_nAficionLocal, 100);

    // In a league the season-ticket holders are not sold again but fill their seats.
    EnCurso(1001, CDescriptorCompeticion(8, 16, 22, 1, 0, 1));
    p.CalcularTaquilla(-1, -1, -1, -1);
    EXPECT_EQ(p.m_nTaquilla, 8000 * 1000 + 3200 * 3500);
    EXPECT_EQ(g_Ocupacion[0], 100);

    // Without the option (and no manager asking for it) the host's ticket price is used.
    SetOpcion(17, false);
    p.CalcularTaquilla(-1, -1, -1, -1);
    EXPECT_EQ(p.m_nPrecio, 1500);
}

TEST_F(AsistenciaEstadio, TheDearestStandAtItsDearReferencePrice)
{
    // Stand kind 3 priced at its dear reference, 8,000: t = (5,000 - 8,000) x
    // 40 / (5,000 - 8,000) = 40, so 40 + 40 x 60 / 100 = 64 % of it is sold.
    g_Datos.m_anPrecios[3] = 8000;
    p.CalcularTaquilla(-1, -1, -1, -1);
    EXPECT_EQ(g_Ocupacion[3], 64);
    EXPECT_EQ(p.m_nTaquilla, 10000 * 1000 + 3200 * 3500 + 640 * 8000);
}

TEST_F(Asistencia, TheLineUpsTacticalFitIsMarked)
{
    p.CalcularAsistencia();
    // Computer clubs fit their tactics: every slot scores 255.
    EXPECT_EQ(Equipo(kLocal).m_Evaluacion.GetMedia(3), 255u);
    EXPECT_EQ(Equipo(kVisitante).m_Evaluacion.GetMedia(3), 255u);
    // A club without a line-up gets no mark.
    for (CJugador* j : Equipo(kVisitante).m_aPlantilla)
        j->m_nHueco = 20;
    Equipo(kVisitante).m_Evaluacion.Reiniciar();
    p.CalcularAsistencia();
    EXPECT_EQ(Equipo(kVisitante).m_Evaluacion.GetMedia(3), 0u);
}

TEST_F(Asistencia, AComputerClubsTacticalMarkIsItsPlayersFit)
{
    // Clubs without an office, squads with slots of the eleven held twice, missing, or none at all,
    // players of any position: the mark (and whether one is given) is the mean of the fit marks 255,
    // 200, 150, 40 of each slot's first holder's tactical fit, as for a managed club. Seeded draws.
    uint32_t semilla = 91;
    auto azar = [&semilla](int n) {
        semilla = semilla * 1103515245u + 12345u;
        return static_cast<int>((semilla >> 16) % static_cast<uint32_t>(n));
    };
    static constexpr int kNotas[4] = {255, 200, 150, 40};
    int sinMarca = 0;
    for (int caso = 0; caso < 200; ++caso) {
        SCOPED_TRACE(::testing::Message() << "case " << caso);
        for (uint16_t id : {kLocal, kVisitante}) {
            const bool fuera = azar(6) == 0;  // nobody in the eleven
            for (CJugador* j : Equipo(id).m_aPlantilla) {
                j->m_nHueco = static_cast<uint8_t>(fuera || azar(4) == 0 ? 12 + azar(10) : 1 + azar(11));
                j->m_nPosicion = static_cast<uint8_t>(azar(20));
            }
            Equipo(id).m_Evaluacion.Reiniciar();
        }
        p.CalcularAsistencia();
        for (uint16_t id : {kLocal, kVisitante}) {
            const CEquipo& club = Equipo(id);
            const CJugador* enHueco[12] = {};
            for (const CJugador* j : club.m_aPlantilla)
                if (j->m_nHueco >= 1 && j->m_nHueco <= 11 && !enHueco[j->m_nHueco])
                    enHueco[j->m_nHueco] = j;
            int suma = 0, n = 0;
            for (int hueco = 1; hueco <= 11; ++hueco)
                if (const CJugador* j = enHueco[hueco]) {
                    const int ajuste = j->GetAdaptacionTactica(&club);
                    suma += kNotas[ajuste < 0 ? 0 : (ajuste > 3 ? 3 : ajuste)];
                    ++n;
                }
            EXPECT_EQ(club.m_Evaluacion.m_aCuenta[3], n > 0 ? 1 : 0) << "club " << id;
            EXPECT_EQ(club.m_Evaluacion.GetMedia(3), n > 0 ? static_cast<uint32_t>(suma / n) : 0u) << "club " << id;
            sinMarca += n == 0;
        }
    }
    EXPECT_GT(sinMarca, 20) << "squads without anyone in the eleven";
}

TEST_F(Asistencia, TheTacticalMarkReadsTheFirstPlayerOfEachSlot)
{
    // A managed club (its players' tactical fit counts) whose squad holds slots of the eleven twice,
    // misses some and has players out of his position: the mark is the one of the same squad in
    // which only the first holder of each slot keeps it (the others moved off the eleven). Seeded
    // draws; the marks go through several values.
    HacerHumano(kLocal);
    CEquipo& club = Equipo(kLocal);
    uint32_t semilla = 77;
    auto azar = [&semilla](int n) {
        semilla = semilla * 1103515245u + 12345u;
        return static_cast<int>((semilla >> 16) % static_cast<uint32_t>(n));
    };
    std::set<uint32_t> notas;
    for (int caso = 0; caso < 200; ++caso) {
        SCOPED_TRACE(::testing::Message() << "case " << caso);
        for (CJugador* j : club.m_aPlantilla) {
            j->m_nHueco = static_cast<uint8_t>(azar(5) == 0 ? 12 + azar(10) : 1 + azar(11));
            j->m_nPosicion = static_cast<uint8_t>(azar(18));
        }
        club.m_Evaluacion.Reiniciar();
        p.CalcularAsistencia();
        const uint32_t nota = club.m_Evaluacion.GetMedia(3);
        // The same squad with each slot's later holders off the eleven.
        std::vector<uint8_t> huecos;
        bool visto[12] = {};
        for (CJugador* j : club.m_aPlantilla) {
            huecos.push_back(j->m_nHueco);
            if (j->m_nHueco <= 11 && visto[j->m_nHueco])
                j->m_nHueco = 30;
            else if (j->m_nHueco <= 11)
                visto[j->m_nHueco] = true;
        }
        club.m_Evaluacion.Reiniciar();
        p.CalcularAsistencia();
        EXPECT_EQ(club.m_Evaluacion.GetMedia(3), nota);
        notas.insert(nota);
        for (int i = 0; i < club.GetNumJugadores(); ++i)
            club.m_aPlantilla[i]->m_nHueco = huecos[static_cast<size_t>(i)];
    }
    EXPECT_GT(notas.size(), 5u);
}

}  // namespace
