// TV offers made to a club without a contract, and the TV money of a match through the club office.
#include "club/contratosponsor.h"
#include "club/contratotv.h"
#include "competicion_prueba.h"
#include "comun.h"
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"
#include "core/formato.h"
#include "core/plantillasavisos.h"
#include "platform/win/crt.h"

namespace {

using C = CContextoJuego;

void LiberarOfertas(CLista<CContratoTV*>& ofertas)
{
    for (CContratoTV* o : ofertas)
        delete o;
    ofertas.RemoveAll();
}

TEST(OfertasTV, CanalesCantidadYEscalaPorJornada)
{
    // The channel draw gives 4; the first offer's own draws give k = 5 (no
    // cut of the fee) and one year (duration factor 100): a level-0 offer
    // whose fee for all the rights is 1000 before the matchday's scale.
    const uint32_t s = SemillaConTiradas({{6, 4}, {6, 5}, {5, 0}});
    ASSERT_NE(s, 0u);
    struct Caso {
        int jornada;
        uint32_t todos;
    };
    const Caso casos[] = {{1, 1000}, {10, 820}, {18, 660}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.jornada);
        klb_srand(s);
        CLista<CContratoTV*> ofertas;
        ASSERT_EQ(GenerarOfertasTV(ofertas, 0, 22, false, true, c.jornada), 6);
        ASSERT_EQ(ofertas.GetNum(), 6);
        EXPECT_EQ(ofertas[0]->m_nTodos, c.todos);
        EXPECT_EQ(ofertas[0]->m_nAnos, 1);
        // Consecutive channels from the drawn one, modulo 6.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(ofertas[i]->m_nSorteo, (4 + i) % 6) << i;
        LiberarOfertas(ofertas);
    }

    struct PorNivel {
        int nivel;
        int cuantas;
    };
    const PorNivel niveles[] = {{0, 6}, {3, 6}, {4, 3}, {6, 3}, {7, 0}, {-1, 0}};
    for (const PorNivel& n : niveles) {
        CLista<CContratoTV*> ofertas;
        // Offers are appended to those already there.
        ofertas.Anadir(new CContratoTV);
        EXPECT_EQ(GenerarOfertasTV(ofertas, n.nivel, 22, true, true, 5), n.cuantas) << n.nivel;
        EXPECT_EQ(ofertas.GetNum(), 1 + n.cuantas);
        for (int i = 1; i < ofertas.GetNum(); ++i) {
            EXPECT_GE(ofertas[i]->m_nAnos, 1);
            EXPECT_EQ(ofertas[i]->m_nAnosRestantes, ofertas[i]->m_nAnos);
        }
        LiberarOfertas(ofertas);
    }
}

class PruebaTV : public CPruebaClub {
protected:
    void SetUp() override
    {
        CPruebaClub::SetUp();
        // A template for the TV-offer notice, so that filing can be seen.
        CPlantillaAviso plantilla;
        plantilla.m_nTipo = 1076;
        plantilla.m_nCola = 3;
        plantilla.m_nNivel = 0;
        CPlantillasAvisos& tabla = *C::m_pPlantillasAvisos;
        int sitio = 0;
        while (sitio < tabla.GetNum() && tabla[sitio].m_nTipo < plantilla.m_nTipo)
            ++sitio;
        tabla.Insert(sitio, plantilla);
        DarOficina(2, 30000);
    }
    void TearDown() override
    {
        EnlaceCompeticionesEquipo().m_pJuegaCopaEuropea = nullptr;
        C::m_pCompeticionActual = nullptr;
        CPruebaClub::TearDown();
    }
    bool AvisoTV() { return Oficina().m_Colas[3].BuscarPrimero(1076) >= 0; }
};

TEST_F(PruebaTV, OfertasAntesDeLosPartidosDeLiga)
{
    struct Caso {
        const char* nombre;
        bool finanzasAutomaticas;
        uint32_t v;
        int jornada;
        uint32_t nivel;
        bool conContrato;
        int ofertas;
    };
    const Caso casos[] = {
        {"liga, jornada 1", false, 1000, 1, 2, false, 6},
        {"liga, jornada 18, nivel 4", false, 1000, 18, 4, false, 3},
        {"jornada 19", false, 1000, 19, 2, false, 0},
        {"jornada 0", false, 1000, 0, 2, false, 0},
        {"copa", false, 3000, 5, 2, false, 0},
        {"nivel 7", false, 1000, 5, 7, false, 0},
        {"finanzas automaticas", true, 1000, 5, 2, false, 0},
        {"con contrato", false, 1000, 5, 2, true, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CHumanoEquipoClub& o = Oficina();
        o.VaciarOfertasTV();
        o.VaciarColasAvisos();
        delete o.m_pContratoTV;
        o.m_pContratoTV = c.conContrato ? new CContratoTV : nullptr;
        o.m_nOfertaTV = 2;
        Opcion(OPCION_FINANZAS_AUTOMATICAS, c.finanzasAutomaticas);
        Equipo().m_nNivel = c.nivel;
        o.IngresosTelevisionSponsor(Equipo(), c.v, 1000, c.jornada, true);
        EXPECT_EQ(o.m_aOfertasTV.GetNum(), c.ofertas);
        EXPECT_EQ(AvisoTV(), c.ofertas > 0);
        if (c.ofertas > 0) {
            EXPECT_EQ(o.m_nOfertaTV, -1);
            // The league gives no promotion flag here: no promotion payments.
            for (const CContratoTV* oferta : o.m_aOfertasTV)
                EXPECT_EQ(oferta->m_nPromocion, 0u);
        }
    }
}

// The offers come again before each league match of the first eighteen matchdays until one is
// chosen; their notice comes once, before the manager's first league match of the season at the
// club (whenever in the season he took it), and not again once one is chosen.
TEST_F(PruebaTV, ElAvisoDeLasOfertasLlegaUnaVez)
{
    struct Caso {
        const char* que;
        int primera;  // the first matchday he leads the club in
        int elige;    // the matchday he chooses an offer on, 0 never
        int aviso;    // the one matchday the notice comes on
    };
    const Caso casos[] = {
        {"never answered", 1, 0, 1},
        {"answered on the third", 1, 3, 1},
        {"taken on the seventh", 7, 0, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // A new office: the manager has just taken the club.
        delete Equipo().m_pOficina;
        Equipo().m_pOficina = nullptr;
        DarOficina(2, 30000);
        CHumanoEquipoClub& o = Oficina();
        Equipo().m_nNivel = 2;
        for (int jornada = c.primera; jornada <= 20; ++jornada) {
            o.VaciarColasAvisos();
            o.IngresosTelevisionSponsor(Equipo(), 1000, 1000, jornada, true);
            EXPECT_EQ(AvisoTV(), jornada == c.aviso) << "matchday " << jornada;
            EXPECT_EQ(o.m_aOfertasTV.IsEmpty(), jornada > 18 || (c.elige != 0 && jornada > c.elige))
                << "matchday " << jornada;
            if (jornada == c.elige)
                o.m_nOfertaTV = 0;
            o.DecidirOfertasTelevisionSponsor(Equipo());
            o.ContarPartidoCompeticion(1000);
        }
        EXPECT_EQ(o.m_pContratoTV != nullptr, c.elige != 0);
    }
}

TEST_F(PruebaTV, LaParticipacionEuropeaLlegaALasOfertas)
{
    // Channel any, first offer k = 0 (even): a level-0 offer pays European
    // matches only when the club plays a European cup.
    const uint32_t s = SemillaConTiradas({{6, -1}, {6, 0}});
    ASSERT_NE(s, 0u);
    Equipo().m_nNivel = 0;
    for (const bool europa : {false, true}) {
        EnlaceCompeticionesEquipo().m_pJuegaCopaEuropea =
            europa ? +[](uint32_t) { return true; } : +[](uint32_t) { return false; };
        Oficina().VaciarOfertasTV();
        klb_srand(s);
        Oficina().IngresosTelevisionSponsor(Equipo(), 1000, 1000, 3, true);
        ASSERT_EQ(Oficina().m_aOfertasTV.GetNum(), 6);
        EXPECT_EQ(Oficina().m_aOfertasTV[0]->m_nEuropa, europa ? 50u : 0u);
    }
}

TEST_F(PruebaTV, ElDineroDelContratoSoloEnCasaYLaOfertaElegidaSeFirma)
{
    CHumanoEquipoClub& o = Oficina();
    CCompeticionClub europa(5000, false);
    C::m_pCompeticionActual = &europa;
    o.m_pContratoTV = new CContratoTV;
    o.m_pContratoTV->m_nEuropa = 12;
    struct Caso {
        bool enCasa;
        bool automaticas;
        float partido;
    };
    const Caso casos[] = {{true, false, 12000000.0f}, {false, false, 0.0f}, {true, true, 0.0f}};
    for (const Caso& c : casos) {
        Opcion(OPCION_FINANZAS_AUTOMATICAS, c.automaticas);
        o.m_fTVPartido = 999.0f;  // the last match's money never stays
        const float acumulado = o.m_fTVAcumulado;
        o.IngresosTelevisionSponsor(Equipo(), 5000, 1000, 3, c.enCasa);
        EXPECT_EQ(o.m_fTVPartido, c.partido) << c.enCasa << c.automaticas;
        EXPECT_EQ(o.m_fTVAcumulado - acumulado, c.partido);
    }
    EXPECT_EQ(o.BalanceActual().GetEntradaCompeticion(5000).m_fTelevision, 12000000.0f);

    // Without a contract: offers before the match; after it the chosen one is
    // signed and the others go; with none chosen they all go.
    Opcion(OPCION_FINANZAS_AUTOMATICAS, false);
    delete o.m_pContratoTV;
    o.m_pContratoTV = nullptr;
    o.IngresosTelevisionSponsor(Equipo(), 1000, 1000, 2, true);
    ASSERT_EQ(o.m_aOfertasTV.GetNum(), 6);
    o.DecidirOfertasTelevisionSponsor(Equipo());
    EXPECT_EQ(o.m_pContratoTV, nullptr);
    EXPECT_EQ(o.m_aOfertasTV.GetNum(), 0);
    o.IngresosTelevisionSponsor(Equipo(), 1000, 1000, 3, true);
    ASSERT_EQ(o.m_aOfertasTV.GetNum(), 6);
    const CContratoTV elegida = *o.m_aOfertasTV[4];
    o.m_nOfertaTV = 4;
    o.DecidirOfertasTelevisionSponsor(Equipo());
    ASSERT_NE(o.m_pContratoTV, nullptr);
    EXPECT_FALSE(o.m_pContratoTV->Distinto(elegida));
    EXPECT_EQ(o.m_aOfertasTV.GetNum(), 0);
    // With a contract in force no more offers come.
    o.IngresosTelevisionSponsor(Equipo(), 1000, 1000, 4, true);
    EXPECT_EQ(o.m_aOfertasTV.GetNum(), 0);
}

// Sponsor offers before a league match are their own amounts scaled to
// (102 - 2 x matchday) percent: 100 % on matchday 1, 82 % on matchday 10 and
// 66 % on matchday 18. With a TV contract in force no TV offer draws come
// first, so the same seed gives the same offers on every matchday.
TEST_F(PruebaTV, LasOfertasDeSponsorSeEscalanPorJornada)
{
    CHumanoEquipoClub& o = Oficina();
    o.m_pContratoTV = new CContratoTV;
    const bool europa = JuegaCopaEuropea(kIdEquipo);
    const bool inferior = EsDivisionInferior(BuscarCompeticionPorId(1000));
    constexpr uint32_t kSemilla = 4321;
    // The offers' own amounts, drawn in the step's order: the brand, then
    // each of the eight offers of a level-2 club.
    klb_srand(kSemilla);
    Azar(8);
    double propias[8];
    for (double& f : propias) {
        CContratoSponsor c;
        c.GenerarOferta(2, Equipo().m_nPaisLiga, europa, inferior);
        f = c.m_fLiga;
        ASSERT_GT(f, 0.0);
    }
    const struct {
        int jornada;
        double escala;
    } casos[] = {{1, 1.00}, {10, 0.82}, {18, 0.66}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.jornada);
        o.VaciarSponsors();
        klb_srand(kSemilla);
        o.IngresosTelevisionSponsor(Equipo(), 1000, 1000, c.jornada, false);
        ASSERT_EQ(o.m_aSponsors.GetNum(), 8);
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(o.m_aSponsors[i]->m_fLiga, propias[i] * c.escala, propias[i] * 1e-6) << i;
    }
}

}  // namespace
