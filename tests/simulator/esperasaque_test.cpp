// The players who do not take a restart: at a free kick the defending goalkeeper's stance, the
// wall's jump as the ball is struck and the runners setting off with the taker's run-up; at a
// kick-off and a corner the men standing as they are; at a goal kick the men going to their places
// and facing the ball; and the restart's countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "entorno_simulador.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/figurajugador.h"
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

// Open play between point players in two rows across the pitch's left half (side 0 at y = -20,
// side 1 at y = -10), from a fixed generator state.
struct FilasEnJuego {
    AzarFijo azar{1u};
    simtest::CPartidoSinFiguras p;
    CSimulador& s = *p.sim;
    FilasEnJuego()
    {
        simtest::JuegoAbierto(s, [](int lado, float i) { return C3DPoint(-30.0f + 2.0f * i, -20.0f + 10.0f * lado, 0.0f); });
    }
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
        FilasEnJuego t;
        CSimulador& s = t.s;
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
        yo.m_vObjetivo = C3DPoint(-20.0f, 5.0f, 0.0f);  // where he was running to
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
            EXPECT_NEAR(yo.m_vObjetivo.DistanciaXY(yo.Posicion()), 0.0f, 1e-5f) << "his motion target is where he stands";
        }
    }
}

// Waiting at a kick-off his figure stands at once after the record it plays: a run it had queued
// behind it is dropped, not played out first.
TEST(EsperaSaque, AlSaqueInicialSuFiguraDejaLaCarreraQueTeniaEnCola)
{
    AzarFijo azar{1u};
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nEstado = CSimulador::kSaqueCentro;
    CJugadorSim& yo = s.m_aEquipos[0].m_aJugadores[5];
    ASSERT_NE(s.m_pEjecutor, &yo);
    CFiguraJugador* f = yo.Figura();
    ASSERT_NE(f, nullptr);
    constexpr int kCarrera = 3;  // the running record
    ASSERT_TRUE(f->EncolarAnimacion(kCarrera, 0.0f, 0, 0, false));
    ASSERT_TRUE(f->EncolarAnimacion(kCarrera + 1, 0.0f, 0, 0, false));
    yo.Mover();
    EXPECT_EQ(f->RegistroActual(), 0) << "his standing record, not the run";
    EXPECT_EQ(f->m_Esq.GetNumCola(), 0) << "nothing of the run left queued";
}

// The restart's countdown runs down one tick a tick, whoever lowers it: the restart step in the
// restart states, his own tick in play and at a stoppage.
TEST(EsperaSaque, LaCuentaAtrasBajaUnTickCadaTick)
{
    const uint32_t estados[] = {CSimulador::kJuego,       CSimulador::kSecBanda,  CSimulador::kSaqueCentro,
                                CSimulador::kSaqueBanda,  CSimulador::kSaqueCorner, CSimulador::kTiroLibre,
                                CSimulador::kSaquePuerta, CSimulador::kPenalti};
    for (const uint32_t estado : estados) {
        SCOPED_TRACE(testing::Message() << "state " << estado);
        AzarFijo azar{1u};
        simtest::CPartidoSinFiguras p;
        CSimulador& s = *p.sim;
        simtest::JuegoAbierto(s, [](int lado, float i) { return C3DPoint(-30.0f + 2.0f * i, -20.0f + 10.0f * lado, 0.0f); },
                              C3DPoint(0.0f, 25.0f, 0.0f));
        s.m_nEstado = estado;
        s.m_nLadoSaque = 1;
        s.m_pEjecutor = &s.m_aEquipos[1].m_aJugadores[9];
        CJugadorSim& yo = s.m_aEquipos[0].m_aJugadores[5];
        yo.m_nEspera = 10;
        for (int t = 1; t <= 3; ++t) {
            yo.Mover();
            EXPECT_EQ(yo.m_nEspera, 10 - t) << "tick " << t;
        }
    }
}

// An outfield man at a goal kick, off the ground (its stoppage and its restart alike): he goes to
// his place in the shape, the side taking it halfway between its two places, and stands there
// facing the ball; within a metre of it he is there already. The goalkeeper's restart from his
// hands is the same: every man goes to his place while the keeper holds the ball, his team-mates
// beyond the rivals' line among them.
TEST(EsperaSaque, AlSaqueDePuertaCadaUnoASuSitio)
{
    struct Caso {
        const char* que;
        uint32_t estado;
        bool manos;
        int lado;      // his side (side 0 takes the kick)
        float lejos;   // how far from his place he starts, along x
        bool anda;     // he moves on the first tick
        bool fuera = false;  // he and his place lie beyond the rivals' offside line
    };
    const Caso casos[] = {
        {"the kicking side, 15 m off", CSimulador::kSaquePuerta, false, 0, 15.0f, true},
        {"the other side, 15 m off", CSimulador::kSaquePuerta, false, 1, 15.0f, true},
        {"in its stoppage, 15 m off", CSimulador::kSecPuerta, false, 1, 15.0f, true},
        {"1.01 m off", CSimulador::kSaquePuerta, false, 0, 1.01f, true},
        {"0.99 m off: there", CSimulador::kSaquePuerta, false, 0, 0.99f, false},
        {"from the hands, the other side, 15 m off", CSimulador::kSaquePuerta, true, 1, 15.0f, true},
        {"from the hands, the keeper's side, 15 m off", CSimulador::kSaquePuerta, true, 0, 15.0f, true},
        {"from the hands, 0.99 m off: there", CSimulador::kSaquePuerta, true, 0, 0.99f, false},
        {"from the hands, the keeper's side beyond the rivals' line", CSimulador::kSaquePuerta, true, 0, 15.0f, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        FilasEnJuego t;
        CSimulador& s = t.s;
        const C3DPoint spot(-s.m_fMitadLargo + 5.5f, 9.16f, 0.0f);
        s.m_Balon.ColocarEn(spot);
        s.m_nEstado = c.estado;
        s.m_nLadoSaque = 0;
        s.m_pEjecutor = &s.m_aEquipos[0].m_aJugadores[0];
        s.m_bSaquePortero = c.manos ? 1 : 0;
        CJugadorSim& yo = s.m_aEquipos[c.lado].m_aJugadores[6];
        // His place first (a step there with nobody placed), then him moved off it.
        yo.m_bMovido = 0;
        yo.ColocarParaSaquePuerta();
        const C3DPoint sitio(yo.m_vPuntoParada.x, yo.m_vPuntoParada.y, 0.0f);
        const C3DPoint esperado =
            c.lado == 0 ? (yo.m_vPosicionBase + yo.m_vPosicionBase2) * 0.5f : yo.m_vPosicionBase;
        EXPECT_NEAR(sitio.DistanciaXY(esperado), 0.0f, 1e-4f);
        const C3DPoint salida(sitio.x + c.lejos * (sitio.x < 0.0f ? 1.0f : -1.0f), sitio.y, 0.0f);
        yo.PonerPosicion(salida);
        if (c.fuera) {
            // The rivals' line 3 m behind the nearer of the two, as he attacks.
            const float atras = std::min(yo.EnSentidoAtaque(salida.x), yo.EnSentidoAtaque(sitio.x)) - 3.0f;
            s.m_aEquipos[1 - c.lado].m_fLineaFueraJuego = yo.EnSentidoAtaque(atras);
            ASSERT_TRUE(yo.EnFueraDeJuego());
        }
        yo.m_fVelocidad = 0.0f;
        yo.m_fRumbo = AnguloDesdeVector(spot.x - salida.x, spot.y - salida.y);  // facing the ball
        float antes = salida.DistanciaXY(sitio);
        for (int t = 0; t < 300; ++t) {
            yo.m_bMovido = 0;
            yo.Mover();
            const float d = yo.Posicion().DistanciaXY(sitio);
            if (t == 0) {
                EXPECT_EQ(yo.Posicion().DistanciaXY(salida) > 0.0f, c.anda);
            }
            ASSERT_LE(d, antes + 1e-4f) << "never farther, tick " << t;
            ASSERT_LE(yo.m_fVelocidad, 0.203588f + 1e-5f) << "at a runner's pace at most, tick " << t;
            antes = d;
        }
        EXPECT_LE(antes, CJugadorSim::kLlegadaSaquePuerta);
        EXPECT_EQ(yo.m_fVelocidad, 0.0f) << "standing there";
        EXPECT_NEAR(yo.m_vObjetivo.DistanciaXY(sitio), 0.0f, 1e-4f);
    }
}

// Standing at his place he faces the ball: over 45 degrees off his heading he turns towards it (a
// sixth of the turn a tick as a point), within it his body is put straight at it.
TEST(EsperaSaque, AlSaqueDePuertaMiraAlBalon)
{
    constexpr float kGrado = 0.017453292f;
    for (const float fuera : {46.0f, 44.0f, 170.0f}) {
        SCOPED_TRACE(testing::Message() << "the ball " << fuera << " degrees off");
        FilasEnJuego t;
        CSimulador& s = t.s;
        const C3DPoint spot(-s.m_fMitadLargo + 5.5f, 9.16f, 0.0f);
        s.m_Balon.ColocarEn(spot);
        s.m_nEstado = CSimulador::kSaquePuerta;
        s.m_nLadoSaque = 0;
        s.m_pEjecutor = &s.m_aEquipos[0].m_aJugadores[0];
        s.m_bSaquePortero = 0;
        CJugadorSim& yo = s.m_aEquipos[1].m_aJugadores[6];
        yo.m_bMovido = 0;
        yo.ColocarParaSaquePuerta();
        yo.PonerPosicion(C3DPoint(yo.m_vPuntoParada.x, yo.m_vPuntoParada.y, 0.0f));
        const float haciaBalon = AnguloDesdeVector(spot.x - yo.m_fX, spot.y - yo.m_fY);
        yo.m_fRumbo = NormalizarAnguloJugador(haciaBalon + fuera * kGrado);
        yo.m_bMovido = 0;
        yo.EsperarReanudacion();
        const float resto = std::fabs(NormalizarAnguloJugador(yo.m_fRumbo - haciaBalon));
        if (fuera > 45.0f)
            EXPECT_NEAR(resto, fuera * kGrado * 5.0f / 6.0f, 1e-3f) << "a sixth of the turn";
        else
            EXPECT_NEAR(resto, 0.0f, 1e-5f) << "straight at it";
    }
}

}  // namespace
