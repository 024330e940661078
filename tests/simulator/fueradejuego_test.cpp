// Offside marked as the ball is played: who is marked, where the free kick goes and when the whistle
// comes, and an offside waved away when the other side has the ball by then.
#include <gtest/gtest.h>

#include "entorno_simulador.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

using simtest::CPartidoPrueba;

// Open play; side 0 attacks +x in period 0 and -x in period 1. Everyone stands far from the play
// (side 0 by its own goal, side 1 by the other), the ball on the centre spot.
struct FueraPrueba {
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    explicit FueraPrueba(int periodo = 0)
    {
        s.m_nPeriodo = periodo;
        s.PonerEstado(CSimulador::kJuego);
        const float atacaNos = periodo == 0 ? 1.0f : -1.0f;
        for (int lado = 0; lado < 2; ++lado) {
            CEquipoSim& e = s.m_aEquipos[lado];
            const float x = (lado == 0 ? -48.0f : 48.0f) * atacaNos;
            for (int i = 0; i < e.m_nNumJugadores; ++i) {
                e.m_aJugadores[i].PonerPosicion(C3DPoint(x, -30.0f + 5.0f * static_cast<float>(i), 0.0f));
                e.m_aJugadores[i].m_fVelocidad = 0.0f;
            }
        }
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.ColocarEn(C3DPoint(0.0f, 0.0f, 0.0f));
    }
};

TEST(FueraDeJuego, SeMarcaAlReceptorDesignadoMasAllaDeLaLinea)
{
    struct Caso {
        int periodo;      // side 0 attacks +x in 0, -x in 1
        int lado;         // the receiver's side
        float linea;      // the defending side's offside line
        float x;          // the receiver's x
        bool designado;   // he is the ball's designated receiver
        bool marca;
    };
    const Caso casos[] = {
        {0, 0, 20.0f, 21.0f, true, true},    // a metre beyond
        {0, 0, 20.0f, 20.0f, true, false},   // level is onside
        {0, 0, 20.0f, 19.0f, true, false},
        {0, 0, 20.0f, 30.0f, false, false},  // not the one the ball goes to
        {0, 1, -20.0f, -20.5f, true, true},  // side 1 attacks -x
        {0, 1, -20.0f, -19.5f, true, false},
        {1, 0, -5.0f, -6.0f, true, true},    // after the change of ends
        {1, 0, -5.0f, 6.0f, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "period " << c.periodo << " side " << c.lado << " line " << c.linea
                                        << " x " << c.x << (c.designado ? " designated" : ""));
        FueraPrueba f(c.periodo);
        CSimulador& s = f.s;
        CJugadorSim& r = s.m_aEquipos[c.lado].m_aJugadores[9];
        CJugadorSim& otro = s.m_aEquipos[c.lado].m_aJugadores[8];
        r.PonerPosicion(C3DPoint(c.x, 7.5f, 0.0f));
        s.m_aEquipos[1 - c.lado].m_fLineaFueraJuego = c.linea;
        s.m_Balon.m_pReceptorDesignado = c.designado ? &r : &otro;
        EXPECT_EQ(r.MarcarFueraDeJuego(), c.marca);
        if (c.marca) {
            EXPECT_EQ(s.m_pImplicado, &r);
            EXPECT_EQ(s.m_nRetrasoFueraJuego, 30);
            EXPECT_FLOAT_EQ(s.m_Balon.m_vPuntoSaque.x, c.x);
            EXPECT_FLOAT_EQ(s.m_Balon.m_vPuntoSaque.y, 7.5f);
            EXPECT_TRUE(s.IncidentePendiente());
        } else {
            EXPECT_EQ(s.m_pImplicado, nullptr);
            EXPECT_EQ(s.m_nRetrasoFueraJuego, 0);
            EXPECT_FALSE(s.IncidentePendiente());
        }
    }
}

// A pass to a team-mate standing offside is marked as it is played; the whistle comes 30 ticks
// later (and the foul's own delay after that) with the free kick to the other side where he stood when the ball was played.
TEST(FueraDeJuego, ElPaseAUnAdelantadoSePitaTrasSuEspera)
{
    FueraPrueba f;
    CSimulador& s = f.s;
    CJugadorSim& pasador = s.m_aEquipos[0].m_aJugadores[6];
    CJugadorSim& r = s.m_aEquipos[0].m_aJugadores[9];
    // The defenders stand out of the ball's way: one who took it and still had it at his feet when
    // the whistle was due would have the advantage played.
    for (int i = 1; i < s.m_aEquipos[1].m_nNumJugadores; ++i)
        s.m_aEquipos[1].m_aJugadores[i].PonerPosicion(C3DPoint(48.0f, -33.0f, 0.0f));
    pasador.PonerPosicion(C3DPoint(10.0f, 0.0f, 0.0f));
    r.PonerPosicion(C3DPoint(26.0f, 4.0f, 0.0f));
    s.m_Balon.ColocarEn(C3DPoint(10.5f, 0.0f, 0.0f));
    s.m_Balon.PonerPoseedor(&pasador);
    s.m_aEquipos[1].m_fLineaFueraJuego = 22.0f;
    pasador.PasarA(r, false);
    // Judged as the ball leaves, at the pass record's contact frame (his figure's step strikes it).
    for (int i = 0; i < 12 && pasador.m_nFramePase > 0; ++i) {
        pasador.MoverFigura();
        pasador.PasoPase();
    }
    ASSERT_EQ(s.m_Balon.m_pPoseedor, nullptr);
    ASSERT_EQ(s.m_pImplicado, &r);
    ASSERT_EQ(s.m_nRetrasoFueraJuego, 30);
    // The foul's own delay of a watched match (45 ticks of advantage) follows the offside's.
    const int espera = 30 + s.m_nRetrasoFalta;
    ASSERT_EQ(espera, 75);
    int ticks = 0;
    while (s.m_nEstado == CSimulador::kJuego && ticks < 120) {
        s.PasoLocal();
        ++ticks;
    }
    EXPECT_EQ(s.m_nEstado, static_cast<uint32_t>(CSimulador::kSecFueraJuego));
    EXPECT_GE(ticks, espera - 1);
    EXPECT_LE(ticks, espera + 2);
    EXPECT_EQ(s.m_pImplicado, &r);
    EXPECT_EQ(s.m_nLadoSaque, 1);
    EXPECT_FLOAT_EQ(s.m_Balon.m_vPuntoSaque.x, 26.0f);
    EXPECT_FLOAT_EQ(s.m_Balon.m_vPuntoSaque.y, 4.0f);

    // Onside, the same pass plays on.
    FueraPrueba g;
    CSimulador& t = g.s;
    CJugadorSim& pasador2 = t.m_aEquipos[0].m_aJugadores[6];
    CJugadorSim& r2 = t.m_aEquipos[0].m_aJugadores[9];
    pasador2.PonerPosicion(C3DPoint(10.0f, 0.0f, 0.0f));
    r2.PonerPosicion(C3DPoint(21.0f, 4.0f, 0.0f));
    t.m_Balon.ColocarEn(C3DPoint(10.5f, 0.0f, 0.0f));
    t.m_Balon.PonerPoseedor(&pasador2);
    t.m_aEquipos[1].m_fLineaFueraJuego = 22.0f;
    pasador2.PasarA(r2, false);
    EXPECT_EQ(t.m_pImplicado, nullptr);
    EXPECT_EQ(t.m_nRetrasoFueraJuego, 0);
}

// A ball gone out is dead while its restart is announced (a second, play running on meanwhile): a
// pass played then to a man beyond the line marks no offside, and the restart is taken where the
// ball went out. (Before, the offside's spot took the restart's place: a goal kick from midfield.)
TEST(FueraDeJuego, ConElBalonFueraNoSeMarcaYElSaqueEsDondeSalio)
{
    struct Caso {
        const char* nombre;
        C3DPoint balon;   // just over a line, side 0's touch last (it attacks +x)
        uint32_t estado;  // the restart announced
    };
    const Caso casos[] = {
        {"a goal kick", C3DPoint(53.0f, -15.0f, 0.0f), CSimulador::kSecPuerta},
        {"a throw-in", C3DPoint(10.0f, -34.5f, 0.0f), CSimulador::kSecBanda},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        FueraPrueba f;
        CSimulador& s = f.s;
        CJugadorSim& pasador = s.m_aEquipos[0].m_aJugadores[6];
        CJugadorSim& r = s.m_aEquipos[0].m_aJugadores[9];
        r.PonerPosicion(C3DPoint(26.0f, 4.0f, 0.0f));
        s.m_aEquipos[1].m_fLineaFueraJuego = 22.0f;
        s.m_Balon.ColocarEn(c.balon);
        s.m_Balon.PonerUltimoJugador(&pasador);
        s.PasoLocal();
        ASSERT_NE(s.m_nEventoFuera, 0) << "the out is seen";
        ASSERT_TRUE(s.BalonFuera());
        const C3DPoint spot = s.m_Balon.m_vPuntoSaque;
        s.m_Balon.m_pReceptorDesignado = &r;
        EXPECT_FALSE(r.MarcarFueraDeJuego());
        EXPECT_FALSE(s.IncidentePendiente());
        int ticks = 0;
        while (s.m_nEstado == CSimulador::kJuego && ticks < 60) {
            s.PasoLocal();
            ++ticks;
        }
        ASSERT_EQ(s.m_nEstado, c.estado);
        EXPECT_FLOAT_EQ(s.m_Balon.m_vPuntoSaque.x, spot.x);
        EXPECT_FLOAT_EQ(s.m_Balon.m_vPuntoSaque.y, spot.y);
        // The same pass in open play is marked.
        FueraPrueba g;
        CJugadorSim& r2 = g.s.m_aEquipos[0].m_aJugadores[9];
        r2.PonerPosicion(C3DPoint(26.0f, 4.0f, 0.0f));
        g.s.m_aEquipos[1].m_fLineaFueraJuego = 22.0f;
        g.s.m_Balon.m_pReceptorDesignado = &r2;
        EXPECT_TRUE(r2.MarcarFueraDeJuego());
    }
}

// When the defending side holds the ball as the whistle would come, the offside is waved away and
// play goes on as ever: a ball over the touchline is a throw-in again.
TEST(FueraDeJuego, SinPitarCuandoElRivalTieneElBalonYElJuegoSigue)
{
    FueraPrueba f;
    CSimulador& s = f.s;
    CJugadorSim& r = s.m_aEquipos[0].m_aJugadores[9];
    CJugadorSim& defensa = s.m_aEquipos[1].m_aJugadores[4];
    r.PonerPosicion(C3DPoint(26.0f, 4.0f, 0.0f));
    defensa.PonerPosicion(C3DPoint(30.0f, -20.0f, 0.0f));
    s.m_aEquipos[1].m_fLineaFueraJuego = 22.0f;
    s.m_Balon.m_pReceptorDesignado = &r;
    ASSERT_TRUE(r.MarcarFueraDeJuego());
    s.m_Balon.ColocarEn(C3DPoint(30.5f, -20.0f, 0.0f));
    s.m_Balon.PonerPoseedor(&defensa);
    s.m_Balon.PonerUltimoJugador(&defensa);
    for (int i = 0; i < 30 + 45 + 5; ++i)
        s.PasoLocal();
    EXPECT_EQ(s.m_nEstado, static_cast<uint32_t>(CSimulador::kJuego));
    EXPECT_EQ(s.m_pImplicado, nullptr);
    EXPECT_EQ(s.m_nRetrasoFueraJuego, 0) << "a waved-away offside must not hold the lines and goals off";
    EXPECT_FALSE(s.IncidentePendiente());
    s.m_Balon.SoltarPoseedor();
    s.m_Balon.ColocarEn(C3DPoint(0.0f, s.m_fMitadAncho + 1.0f, 0.0f));
    EXPECT_TRUE(s.FueraPorBanda());
}

}  // namespace

namespace {

// A ball played into space is no pass to anybody: the team-mate beyond the rivals' offside line
// who gets to it first is not flagged when he takes it, whatever the draws (as a pass aimed at him
// from there would be, above).
TEST(FueraDeJuego, UnBalonAlEspacioNoSeMarcaAlQueLoRecoge)
{
    const uint32_t azar = klb_rand_estado();
    for (uint32_t semilla = 1; semilla <= 12; ++semilla) {
        SCOPED_TRACE(semilla);
        FueraPrueba f;
        CSimulador& s = f.s;
        CJugadorSim& pasador = s.m_aEquipos[0].m_aJugadores[6];
        CJugadorSim& r = s.m_aEquipos[0].m_aJugadores[9];
        pasador.PonerPosicion(C3DPoint(10.0f, 0.0f, 0.0f));
        r.PonerPosicion(C3DPoint(28.0f, 4.0f, 0.0f));
        // The rivals' last two men short of him: he stands 6 m beyond their line.
        s.m_aEquipos[1].m_aJugadores[1].PonerPosicion(C3DPoint(22.0f, -3.0f, 0.0f));
        s.m_aEquipos[1].m_aJugadores[2].PonerPosicion(C3DPoint(22.0f, 8.0f, 0.0f));
        s.m_aEquipos[1].m_fLineaFueraJuego = 22.0f;
        s.m_Balon.ColocarEn(C3DPoint(10.5f, 0.0f, 0.0f));
        s.m_Balon.PonerPoseedor(&pasador);
        s.m_Balon.PonerUltimoToque(&pasador);
        klb_srand(semilla);
        pasador.BalonLargo(C3DPoint(30.0f, 4.0f, 0.0f), 60.0f);
        ASSERT_EQ(s.m_Balon.m_pPoseedor, nullptr);
        ASSERT_EQ(s.m_Balon.m_pReceptorDesignado, nullptr) << "played to nobody";
        // He meets it where it comes down.
        s.m_Balon.m_vVel = C3DPoint();
        s.m_Balon.ColocarEn(r.PuntoContacto());
        r.JugarBalon();
        EXPECT_EQ(s.m_nPeticionFueraJuego, 0);
        EXPECT_EQ(s.m_pImplicado, nullptr);
        EXPECT_EQ(s.m_nRetrasoFueraJuego, 0);
    }
    klb_srand(azar);
}

}  // namespace

namespace {

// A loose ball met with a rival near is played on first time to the team-mate best placed up the
// pitch, never to one the passer sees beyond the rivals' second-last man: his eye for the line is
// good to 0.9 m, drawn each time. One 1.1 m or 1.7 m beyond it is never his man, one 0.7 m beyond
// it now and then, one onside in most of the draws.
TEST(FueraDeJuego, ElPaseALaPrimeraVeLaLineaANueveDecimas)
{
    struct Caso {
        float masAlla;       // metres beyond the rivals' second-last man
        int minimo, maximo;  // of the 16 seeds, those he is played to in
    };
    const Caso casos[] = {{-1.0f, 10, 16}, {0.7f, 1, 10}, {1.1f, 0, 0}, {1.7f, 0, 0}};
    const uint32_t azar = klb_rand_estado();
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.masAlla << " m beyond the line");
        int elegido = 0;
        for (uint32_t semilla = 1; semilla <= 16; ++semilla) {
            FueraPrueba f;
            CSimulador& s = f.s;
            CJugadorSim& pasador = s.m_aEquipos[0].m_aJugadores[6];
            CJugadorSim& r = s.m_aEquipos[0].m_aJugadores[9];
            // The rivals' keeper far back, their second-last man at x = 22 out of the way, one
            // close behind the passer (no room to take the ball on), the rest far behind him.
            CEquipoSim& rivales = s.m_aEquipos[1];
            rivales.m_aJugadores[0].PonerPosicion(C3DPoint(50.0f, -30.0f, 0.0f));
            rivales.m_aJugadores[1].PonerPosicion(C3DPoint(22.0f, -25.0f, 0.0f));
            rivales.m_aJugadores[2].PonerPosicion(C3DPoint(7.0f, -4.0f, 0.0f));
            for (int i = 3; i < rivales.m_nNumJugadores; ++i)
                rivales.m_aJugadores[i].PonerPosicion(C3DPoint(-40.0f, -30.0f + 5.0f * static_cast<float>(i), 0.0f));
            rivales.m_fLineaFueraJuego = 22.0f;
            pasador.PonerPosicion(C3DPoint(10.0f, 0.0f, 0.0f));
            r.PonerPosicion(C3DPoint(22.0f + c.masAlla, 4.0f, 0.0f));
            s.m_Balon.m_vVel = C3DPoint();
            s.m_Balon.ColocarEn(pasador.PuntoContacto());
            s.m_Balon.PonerUltimoToque(&rivales.m_aJugadores[2]);
            s.m_Balon.m_pReceptorDesignado = nullptr;
            klb_srand(semilla);
            pasador.JugarBalon();
            elegido += s.m_Balon.m_pReceptorDesignado == &r ? 1 : 0;
        }
        EXPECT_GE(elegido, c.minimo);
        EXPECT_LE(elegido, c.maximo);
    }
    klb_srand(azar);
}

}  // namespace
