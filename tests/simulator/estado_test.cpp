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

TEST(EstadoSimulador, DecisionDeLaTanda)
{
    struct Caso {
        int tiros, local, visitante;
        bool decidida;
    };
    const Caso casos[] = {
        {6, 3, 0, false}, {9, 5, 0, false}, {10, 4, 4, false}, {10, 5, 4, true},
        {11, 5, 4, false}, {12, 5, 4, true}, {12, 5, 5, false}, {13, 6, 5, false},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        p.sim->m_nTandaTiros = c.tiros;
        p.sim->m_aEquipos[0].m_nGolesTanda = c.local;
        p.sim->m_aEquipos[1].m_nGolesTanda = c.visitante;
        EXPECT_EQ(p.sim->TandaDecidida(), c.decidida) << c.tiros << " " << c.local << "-" << c.visitante;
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
