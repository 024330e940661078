// The players who do not take a free kick: the defending goalkeeper's stance, the wall's jump as the
// ball is struck and the runners setting off with the taker's run-up.
#include <gtest/gtest.h>

#include <cmath>

#include "entorno_simulador.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "simulator/simulador.h"

namespace {

using simtest::CPartidoPrueba;

// A free kick of side 0 (attacking +x) 25 m out, placed as the state change places it. The
// placement draws from the thread's generator: it starts from a fixed state, whatever ran before,
// and is left as it was found. The players move as points: the runner's pace is the subject here.
struct AzarFijo {
    uint32_t estado = klb_rand_estado();
    explicit AzarFijo(uint32_t semilla) { klb_srand(semilla); }
    ~AzarFijo() { klb_srand(estado); }
};

struct FaltaPrueba {
    AzarFijo azar{1u};
    simtest::CPartidoSinFiguras p;
    CSimulador& s = *p.sim;
    FaltaPrueba()
    {
        s.m_nPeriodo = 0;
        s.m_nTamanoBarrera = 3;
        const C3DPoint spot(27.0f, 6.0f, 0.0f);
        s.m_nEstado = CSimulador::kTiroLibre;
        s.m_nLadoSaque = 0;
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.m_vPuntoSaque = spot;
        s.m_Balon.ColocarEn(spot);
        s.m_pEjecutor = s.m_aEquipos[0].ElegirEjecutor();
        for (CEquipoSim& e : s.m_aEquipos)
            e.ColocarJugadores();
        for (CEquipoSim& e : s.m_aEquipos)
            e.PrepararReanudacion();
    }
    CJugadorSim* Corredor()
    {
        CEquipoSim& e = s.m_aEquipos[0];
        for (int i = 1; i < e.m_nNumJugadores; ++i)
            if (e.m_aJugadores[i].m_bDesmarqueFalta && &e.m_aJugadores[i] != s.m_pEjecutor)
                return &e.m_aJugadores[i];
        return nullptr;
    }
    CJugadorSim* DeLaBarrera()
    {
        CEquipoSim& e = s.m_aEquipos[1];
        for (int i = 1; i < e.m_nNumJugadores; ++i)
            if (e.m_aJugadores[i].m_bEnBarrera)
                return &e.m_aJugadores[i];
        return nullptr;
    }
    CJugadorSim* DefensaFueraDeLaBarrera()
    {
        CEquipoSim& e = s.m_aEquipos[1];
        for (int i = 1; i < e.m_nNumJugadores; ++i)
            if (!e.m_aJugadores[i].m_bEnBarrera)
                return &e.m_aJugadores[i];
        return nullptr;
    }
};

TEST(EsperaSaque, ElPorteroSePreparaLaBarreraSaltaYLosCorredoresSalenConLaCarrera)
{
    FaltaPrueba f;
    CSimulador& s = f.s;
    CJugadorSim* ejecutor = s.m_pEjecutor;
    ASSERT_NE(ejecutor, nullptr);
    CJugadorSim* corredor = f.Corredor();
    CJugadorSim* muro = f.DeLaBarrera();
    CJugadorSim* defensa = f.DefensaFueraDeLaBarrera();
    ASSERT_NE(corredor, nullptr) << "a free kick 25 m out sends forwards into the box";
    ASSERT_NE(muro, nullptr);
    ASSERT_NE(defensa, nullptr);
    CJugadorSim& portero = s.m_aEquipos[1].m_aJugadores[0];
    const C3DPoint salida = corredor->Posicion();
    const C3DPoint meta = corredor->m_vPuntoDesmarque;
    ASSERT_GT(salida.DistanciaXY(meta), 0.5f);

    // Before the run-up: the keeper sets himself, the runner waits, the wall stands.
    ejecutor->m_nTipoAnimacion = 0;
    ejecutor->m_nEspera = 25;
    for (CJugadorSim* j : {&portero, corredor, muro, defensa})
        j->Mover();
    EXPECT_EQ(portero.m_nTipoAnimacion, CJugadorSim::kTipoGuardiaPortero);
    EXPECT_FLOAT_EQ(corredor->Posicion().DistanciaXY(salida), 0.0f);
    EXPECT_EQ(muro->m_nTipoAnimacion, 44);
    EXPECT_FLOAT_EQ(defensa->m_fVelocidad, 0.0f);

    // The run-up: the runner sets off towards his point at a runner's pace, the keeper stands,
    // the wall waits for the strike.
    ejecutor->m_nTipoAnimacion = CJugadorSim::kTipoGolpeoSaque;
    ejecutor->m_nEspera = 12;
    const int pasos = 10;
    for (int t = 0; t < pasos; ++t)
        for (CJugadorSim* j : {&portero, corredor, muro, defensa})
            j->Mover();  // the player's whole tick
    EXPECT_EQ(portero.m_nTipoAnimacion, 0);
    const float hecho = salida.DistanciaXY(meta) - corredor->Posicion().DistanciaXY(meta);
    EXPECT_GT(hecho, 0.6f);
    EXPECT_LE(hecho, static_cast<float>(pasos) * 0.2036f + 1e-3f);
    EXPECT_EQ(muro->m_nTipoAnimacion, 44);
    EXPECT_FLOAT_EQ(defensa->m_fVelocidad, 0.0f);

    // Six ticks before the ball leaves the wall jumps, and stays where it is.
    const C3DPoint enMuro = muro->Posicion();
    ejecutor->m_nEspera = CJugadorSim::kTicksSaltoBarrera;
    muro->Mover();
    EXPECT_EQ(muro->m_nTipoAnimacion, CJugadorSim::kTipoSaltoBarrera);
    EXPECT_FLOAT_EQ(muro->Posicion().DistanciaXY(enMuro), 0.0f);
}

// Played through the simulator: the taker runs up before he strikes, the wall has jumped by then
// and the state's change to play clears the restart kinds.
TEST(EsperaSaque, ElTiroLibreEnteroConCarreraYSalto)
{
    FaltaPrueba f;
    CSimulador& s = f.s;
    CJugadorSim* ejecutor = s.m_pEjecutor;
    CJugadorSim* muro = f.DeLaBarrera();
    ASSERT_NE(muro, nullptr);
    int carrera = 0;
    bool salto = false;
    int ticks = 0;
    while (s.m_nEstado == CSimulador::kTiroLibre && ticks < 400) {
        s.PasoLocal();
        ++ticks;
        if (s.m_nEstado != CSimulador::kTiroLibre)
            break;
        carrera += ejecutor->m_nTipoAnimacion == CJugadorSim::kTipoGolpeoSaque ? 1 : 0;
        salto = salto || muro->m_nTipoAnimacion == CJugadorSim::kTipoSaltoBarrera;
    }
    ASSERT_EQ(s.m_nEstado, static_cast<uint32_t>(CSimulador::kJuego)) << "the free kick was taken";
    EXPECT_GE(carrera, CJugadorSim::kTicksCarreraSaque - 1);
    EXPECT_LE(carrera, CJugadorSim::kTicksCarreraSaque + 1);
    EXPECT_TRUE(salto);
    EXPECT_NE(ejecutor->m_nTipoAnimacion, CJugadorSim::kTipoGolpeoSaque);
    EXPECT_NE(muro->m_nTipoAnimacion, CJugadorSim::kTipoSaltoBarrera);
}

// At a kick-off and at a corner the men not taking it stand as the stoppage left them: no speed, no
// gait and the heading they had, however far off it the ball lies. At a throw-in (the contrast) a man
// with the ball over 45 degrees off his heading turns towards it, and within 45 degrees keeps it.
TEST(EsperaSaque, AlSaqueInicialYAlCornerLosDemasSeQuedanComoEstan)
{
    constexpr float kGrado = 0.017453292f;
    // He stands at (10, 10) with the ball on the centre spot: the ball lies at -135 degrees from him.
    constexpr float kHaciaBalon = -135.0f * kGrado;
    struct Caso {
        const char* nombre;
        uint32_t estado;
        float fuera;  // degrees the ball lies off his heading
        bool gira;
    };
    const Caso casos[] = {
        {"kick-off, the ball behind him", CSimulador::kSaqueCentro, 180.0f, false},
        {"kick-off, the ball 46 degrees off", CSimulador::kSaqueCentro, 46.0f, false},
        {"kick-off, the ball 44 degrees off", CSimulador::kSaqueCentro, 44.0f, false},
        {"corner, the ball behind him", CSimulador::kSaqueCorner, 180.0f, false},
        {"corner, the ball 46 degrees off", CSimulador::kSaqueCorner, 46.0f, false},
        {"corner, the ball 44 degrees off", CSimulador::kSaqueCorner, 44.0f, false},
        {"throw-in, the ball 46 degrees off: he turns", CSimulador::kSaqueBanda, 46.0f, true},
        {"throw-in, the ball 44 degrees off: he keeps his heading", CSimulador::kSaqueBanda, 44.0f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AzarFijo azar{1u};
        simtest::CPartidoSinFiguras p;
        CSimulador& s = *p.sim;
        simtest::JuegoAbierto(s, [](int lado, float i) { return C3DPoint(-30.0f + 2.0f * i, -20.0f + 10.0f * lado, 0.0f); });
        s.m_nEstado = c.estado;
        s.m_nLadoSaque = 0;
        s.m_pEjecutor = &s.m_aEquipos[0].m_aJugadores[9];
        CJugadorSim& yo = s.m_aEquipos[0].m_aJugadores[5];
        yo.PonerPosicion(C3DPoint(10.0f, 10.0f, 0.0f));
        const float rumbo = NormalizarAnguloJugador(kHaciaBalon + c.fuera * kGrado);
        yo.m_fRumbo = rumbo;
        yo.m_fVelocidad = 0.15f;
        yo.m_fVelocidadDeseada = 0.2f;
        yo.m_nMarcha = 3;
        yo.m_bMovido = 0;
        yo.EsperarReanudacion();
        if (c.gira) {
            EXPECT_LT(std::fabs(NormalizarAnguloJugador(yo.m_fRumbo - kHaciaBalon)), c.fuera * kGrado - 1e-3f);
            continue;
        }
        EXPECT_FLOAT_EQ(yo.m_fRumbo, rumbo);
        EXPECT_NEAR(yo.Posicion().DistanciaXY(C3DPoint(10.0f, 10.0f, 0.0f)), 0.0f, 1e-5f);
        if (c.estado != CSimulador::kSaqueBanda) {
            EXPECT_EQ(yo.m_fVelocidad, 0.0f);
            EXPECT_EQ(yo.m_fVelocidadDeseada, 0.0f);
            EXPECT_EQ(yo.m_nMarcha, 0);
        }
    }
}

}  // namespace
