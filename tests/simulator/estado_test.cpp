// Match states: the setter, the incident tables, the skip key and the sequences' own ends, the
// shoot-out's decision, and the holder's accessors without a simulator.
#include <gtest/gtest.h>

#include "entorno_simulador.h"

namespace {

using simtest::CPartidoPrueba;

bool g_bTeclaAbajo = false;
bool TeclaPrueba()
{
    return g_bTeclaAbajo;
}

TEST(EstadoSimulador, PonerElMismoEstadoNoCambiaNada)
{
    CPartidoPrueba p;
    p.sim->PonerEstado(CSimulador::kSaqueBanda);
    g_nMsTick = 40;
    p.sim->PonerEstado(CSimulador::kSaqueBanda);
    EXPECT_EQ(g_nMsTick, 40);
    p.sim->PonerEstado(CSimulador::kJuego);
    EXPECT_EQ(g_nMsTick, 33);
    EXPECT_EQ(p.sim->m_nEstado, CSimulador::kJuego);
}

TEST(EstadoSimulador, TablasDeIncidenteAEstado)
{
    const uint32_t con[11] = {0, 11, 3, 6, 5, 1, 7, 9, 8, 0, 11};
    const uint32_t sin[11] = {0, 11, 12, 15, 13, 14, 11, 16, 14, 0, 11};
    for (int c = 0; c <= 10; ++c) {
        EXPECT_EQ(CSimulador::EstadoDeIncidente(c, false), con[c]) << c;
        EXPECT_EQ(CSimulador::EstadoDeIncidente(c, true), sin[c]) << c;
    }
}

TEST(EstadoSimulador, ElSaltoOcurreAlSoltarLaTecla)
{
    CPartidoPrueba p;
    p.sim->m_pTeclaSalto = &TeclaPrueba;
    p.sim->PonerEstado(CSimulador::kSecBanda);
    g_bTeclaAbajo = true;
    for (int i = 0; i < 5; ++i)
        p.sim->ComprobarSalto();
    EXPECT_EQ(p.sim->m_nEstado, CSimulador::kSecBanda);  // held: no skip
    g_bTeclaAbajo = false;
    p.sim->ComprobarSalto();
    EXPECT_EQ(p.sim->m_nEstado, CSimulador::kSaqueBanda);
    EXPECT_TRUE(p.sim->m_bVolverAPantalla);
    EXPECT_TRUE(p.sim->m_bReiniciarCamara);
}

// A click with no menu open skips a sequence as the skip key does: the teams' walk-out goes to the
// kick-off, a throw-in's sequence to the throw-in; a click in play asks for nothing, so the next
// stoppage is not cut short by it.
TEST(EstadoSimulador, UnClicSaltaLaSecuenciaComoLaTecla)
{
    struct Caso {
        uint32_t estado;
        uint32_t despues;
    };
    const Caso casos[] = {
        {CSimulador::kSecInicio, CSimulador::kSaqueCentro},
        {CSimulador::kSecBanda, CSimulador::kSaqueBanda},
        {CSimulador::kJuego, CSimulador::kJuego},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        p.sim->m_pTeclaSalto = &TeclaPrueba;
        g_bTeclaAbajo = false;
        p.sim->PonerEstado(c.estado);
        p.sim->GFXEvMouseLDown(CPunto(400, 300), 0);
        p.sim->ComprobarSalto();
        EXPECT_EQ(p.sim->m_nEstado, c.despues) << c.estado;
        EXPECT_FALSE(p.sim->m_bSaltoVisto) << c.estado;
    }
}

TEST(EstadoSimulador, UnaPulsacionEnJuegoSeDescartaAlEmpezarLaParada)
{
    CPartidoPrueba p;
    p.sim->m_pTeclaSalto = &TeclaPrueba;
    p.sim->PonerEstado(CSimulador::kJuego);
    g_bTeclaAbajo = true;
    p.sim->ComprobarSalto();
    g_bTeclaAbajo = false;
    p.sim->ComprobarSalto();
    EXPECT_EQ(p.sim->m_nEstado, CSimulador::kJuego);
    EXPECT_TRUE(p.sim->m_bSaltoVisto);  // the request waits...
    p.sim->m_nCodigoFin = CSimulador::kIncBanda;
    p.sim->PasoFlujo();  // ...and the stoppage's flow step drops it
    EXPECT_EQ(p.sim->m_nEstado, CSimulador::kSecBanda);
    EXPECT_FALSE(p.sim->m_bSaltoVisto);
}

// Ticks the skip check runs before the sequence ends by itself.
int TicksHastaSalto(CSimulador& s, uint32_t estado, int periodo, bool expulsion)
{
    s.m_nEstado = estado;
    s.m_nPeriodo = periodo;
    s.m_bExpulsion = expulsion ? 1 : 0;
    s.m_nTicksParada = 0;
    s.m_bParadaTerminada = 0;
    s.m_bVolverAPantalla = 0;
    for (int t = 1; t <= 2000; ++t) {
        s.ComprobarSalto();
        if (s.m_bVolverAPantalla)
            return t;
    }
    return -1;
}

TEST(EstadoSimulador, LasSecuenciasTerminanSolas)
{
    struct Caso {
        uint32_t estado;
        int periodo;
        bool expulsion;
        int ticks;
    };
    const Caso casos[] = {
        {CSimulador::kFinPeriodo, 0, false, 601},    // 600 ticks, then the skip
        {CSimulador::kFinPeriodo, 2, false, 91},     // 90 after the first half of extra time
        {CSimulador::kSecFalta, 0, true, 451},       // a sending-off: 450 at the latest
        {CSimulador::kSecPenalti, 0, true, 451},
        {CSimulador::kSecFueraJuego, 0, true, 451},
        {CSimulador::kSecFalta, 0, false, -1},       // without: waits for the flag or the user
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        p.sim->m_pTeclaSalto = &TeclaPrueba;
        g_bTeclaAbajo = false;
        EXPECT_EQ(TicksHastaSalto(*p.sim, c.estado, c.periodo, c.expulsion), c.ticks) << c.estado << " " << c.periodo;
    }
}

TEST(EstadoSimulador, SaltarUnaFaltaConExpulsadoAvisaTrece)
{
    for (uint32_t estado : {CSimulador::kSecFalta, CSimulador::kSecFueraJuego}) {
        CPartidoPrueba p;
        CJugadorSim& j = p.sim->m_aEquipos[1].m_aJugadores[4];
        j.m_bFueraPartido = 1;
        p.sim->m_pImplicado = &j;
        p.sim->m_nEstado = estado;
        p.sim->SaltarSecuencia();
        EXPECT_EQ(p.sim->m_nEstado, CSimulador::kTiroLibre);
        // Thirteen only after a foul; after an offside never.
        EXPECT_EQ(p.sim->m_nCodigoFin == CSimulador::kIncExpulsion || p.sim->m_nCodigoFin == CSimulador::kCodigoSalir,
                  estado == CSimulador::kSecFalta)
            << estado;
    }
}

// The shoot-out ends as on the pitch: within five kicks each as soon as one side cannot be caught
// by the kicks the other has left, then at the first level number of kicks with the goals apart.
// `primero` is the side that kicked first; the goals are the home and away sides'.
TEST(EstadoSimulador, DecisionDeLaTanda)
{
    struct Caso {
        int primero, tiros, local, visitante;
        bool decidida;
    };
    const Caso casos[] = {
        {0, 4, 2, 0, false},   // the away side has three kicks left
        {0, 5, 3, 0, false},   // 3-0, the away side's three kicks could level it
        {0, 6, 3, 0, true},    // 3-0 with two away kicks left
        {0, 7, 4, 1, true},    // the away side's two kicks give it three at most
        {0, 7, 1, 3, true},    // the home side's last kick gives it two at most
        {0, 8, 2, 2, false},
        {0, 9, 4, 4, false},   // the away side still has its fifth
        {0, 9, 5, 3, true},
        {0, 10, 4, 4, false}, {0, 10, 5, 4, true},
        {0, 11, 5, 4, false},  // sudden death: the away side answers
        {0, 12, 5, 4, true}, {0, 12, 5, 5, false}, {0, 13, 6, 5, false},
        // The away side kicked first: after an odd number of kicks it has taken one more.
        {1, 5, 0, 3, false},   // three from three: the home side's three kicks left could level it
        {1, 7, 3, 1, true},    // three from three against one from four with one away kick left
        {1, 7, 1, 4, true},
        {1, 12, 6, 5, true},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        p.sim->m_nTandaTiros = c.tiros;
        // The side to kick next: the first after an even number of kicks.
        p.sim->m_nLadoSaque = c.tiros % 2 == 0 ? c.primero : 1 - c.primero;
        p.sim->m_aEquipos[0].m_nGolesTanda = c.local;
        p.sim->m_aEquipos[1].m_nGolesTanda = c.visitante;
        EXPECT_EQ(p.sim->TandaDecidida(), c.decidida)
            << "first " << c.primero << ", " << c.tiros << " kicks, " << c.local << "-" << c.visitante;
    }
}

TEST(EstadoSimulador, LosAccesosSinSimuladorNoDanNada)
{
    CSimuladorRef::TerminarPartido();
    EXPECT_EQ(CSimuladorRef::Simulador(), nullptr);
    EXPECT_EQ(CSimuladorRef::ObtenerPartido(), nullptr);
    EXPECT_EQ(CSimuladorRef::PosicionBalon(), nullptr);
    EXPECT_EQ(CSimuladorRef::GetVectorEstado(), nullptr);
    EXPECT_EQ(CSimuladorRef::Balon(), nullptr);
    EXPECT_EQ(CSimuladorRef::JugadorMasRetrasado(0), nullptr);
    EXPECT_EQ(CSimuladorRef::Periodo(), 0);
    EXPECT_EQ(CSimuladorRef::MedidasCampo().nMitadLargo16, 0);
    EXPECT_EQ(CSimuladorRef::JugarPartido(), 0);
}

TEST(EstadoSimulador, ElHolderDaLasMedidasYElMasRetrasado)
{
    auto control = simtest::Control();
    ASSERT_TRUE(CSimuladorRef::IniciarPartido(control.get(), nullptr, nullptr, 0, 99));
    CSimulador* s = CSimuladorRef::Simulador();
    ASSERT_NE(s, nullptr);
    const CSimuladorRef::SMedidas m = CSimuladorRef::MedidasCampo();
    EXPECT_EQ(m.nMitadLargo16, 3440640);  // 52.5 x 65536
    EXPECT_EQ(m.nMitadAncho16, 34 * 65536);
    // Team 0 defends -x in the first half: its player nearest that line, the keeper skipped.
    CEquipoSim& e = s->m_aEquipos[0];
    for (int i = 0; i < 11; ++i)
        e.m_aJugadores[i].m_fX = 0.0f;
    e.m_aJugadores[0].m_fX = -52.0f;
    e.m_aJugadores[3].m_fX = -40.0f;
    e.m_aJugadores[6].m_fX = -40.0f;
    EXPECT_EQ(CSimuladorRef::JugadorMasRetrasado(0), &e.m_aJugadores[3]);  // the earlier on a tie
    e.m_nNumJugadores = 1;
    EXPECT_EQ(CSimuladorRef::JugadorMasRetrasado(0), nullptr);
    // A second start replaces the first.
    ASSERT_TRUE(CSimuladorRef::IniciarPartido(control.get(), nullptr, nullptr, 0, 5));
    EXPECT_NE(CSimuladorRef::Simulador(), nullptr);
    CSimuladorRef::TerminarPartido();
    EXPECT_EQ(CSimuladorRef::Simulador(), nullptr);
}

}  // namespace
