// The players' reports to the commentary: the holder's side's "dangerous attack" (kind 3, once for
// each ball he holds) and a supporting player's call for the ball when the holder has all the room
// there is (kind 18), both at danger 5 and never below it; the free supporter ahead of the holder
// (kind 17); what the holder's decision says about his side (kinds 4, 5, 6); the goalkeeper guarding
// (16) and going for a ball in flight (15); the man without the ball about a holder far from goal
// (21, 22); the presser (8, 9); the man a pass was meant for when it is cut out (19). Each at its
// bounds, with its draws counted, and no report, and no draw for one, for a voice the commentary
// does not speak (except the cut-out pass, whose draw comes first).
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "entorno_simulador.h"
#include "platform/win/crt.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"
#include "simulator/sound/sonidopartido.h"

namespace {

using Sorteos = std::vector<std::pair<int, int>>;

// A generator state from which the next draws, each Random() % 1000, fall in the given ranges in
// order (the state klb_srand sets).
uint32_t EstadoConSorteos(const Sorteos& rangos)
{
    for (uint32_t e = 1; e < 2000000000u; ++e) {
        uint32_t x = e;
        bool vale = true;
        for (const auto& [desde, hasta] : rangos) {
            const int v = klb_rand_paso(x) % 1000;
            if (v < desde || v > hasta) {
                vale = false;
                break;
            }
        }
        if (vale)
            return e;
    }
    ADD_FAILURE() << "no state gives those draws";
    return 1;
}

// The state n draws on from e.
uint32_t EstadoTras(uint32_t e, int n)
{
    for (int i = 0; i < n; ++i)
        klb_rand_paso(e);
    return e;
}

// The reports go out as message 30 {key, kind, country} on the authoritative side: recorded here.
class CSesionComentarios : public CSesionRedSim {
public:
    void EnviarListo(int) override {}
    bool Recibir(SMensajeRedSim&, uint32_t) override { return false; }
    void EnviarSonido(const SMensajeSonidoRed& m) override { m_Enviados.push_back(m); }
    int Cuenta(int clave, int tipo) const
    {
        int n = 0;
        for (const SMensajeSonidoRed& m : m_Enviados)
            n += m.nTipo == 30 && m.anValores[0] == clave && m.anValores[1] == tipo ? 1 : 0;
        return n;
    }
    std::vector<SMensajeSonidoRed> m_Enviados;
};

// Open play in the first period, side 0 attacking +x. Side 0's number 6 holds the ball at the
// centre spot; everyone else stands far back in side 0's half, so his way to goal is open
// (danger 5) unless a case puts an opponent before him. The simulator is the authoritative side
// of a networked match, so that each report is seen as the message it sends.
class ComentarioJugador : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.m_nPeriodo = 0;
        s.m_nEstado = CSimulador::kJuego;
        s.m_nTicksTrasReanudar = 0;
        simtest::ApartarJugadores(s);
        for (CEquipoSim& e : s.m_aEquipos)
            for (int i = 0; i < e.m_nNumJugadores; ++i) {
                CJugadorSim& j = e.m_aJugadores[i];
                j.m_fDistCercanoRival = 1000.0f;
                j.m_pCercanoRival = nullptr;
            }
        s.m_aEquipos[1].m_aJugadores[0].PonerPosicion(C3DPoint(52.0f, 0.0f, 0.0f));
        s.m_aEquipos[1].m_fLineaFueraJuego = 52.5f;
        s.m_aEquipos[0].m_fLineaFueraJuego = -52.5f;
        s.m_pSesionRed = &red;
        s.m_nRolRed = 1;
    }
    void TearDown() override
    {
        s.m_pSesionRed = nullptr;
        klb_srand(m_nEstado);
    }
    // The holder back on the spot with the ball, as he was.
    void Tener(const C3DPoint& donde)
    {
        yo.PonerPosicion(donde);
        yo.m_fRumbo = 0.0f;
        yo.m_fVelocidad = 0.0f;
        yo.m_fDistPorteriaRival = donde.DistanciaXY(C3DPoint(52.5f, 0.0f, 0.0f));
        s.m_Balon.PonerPoseedor(&yo);
        s.m_Balon.m_nUltimoEquipo = 0;
    }
    void Voces(bool club, bool jugador, int lado = 0)
    {
        control.m_aEquipos[lado].m_nPais = club ? CSonidoPartido::kPaisVoces : 7;
        for (CJugadorControl& e : control.m_aEquipos[lado].m_aJugadores)
            e.m_nNacionalidad = jugador ? CSonidoPartido::kPaisVoces : 7;
    }
    // Side 0's voices and side 1's silent, or the other way round.
    void VocesDe(int lado)
    {
        Voces(lado == 0, lado == 0, 0);
        Voces(lado == 1, lado == 1, 1);
    }
    // The way out of side 0's goal along x (+1 or -1), and the point `m` metres out of it.
    float Hacia() const { return portero.PropiaPorteria().x < 0.0f ? 1.0f : -1.0f; }
    C3DPoint Fuera(float m, float y = 0.0f, float z = 0.0f) const
    {
        return C3DPoint(portero.PropiaPorteria().x + Hacia() * m, y, z);
    }
    // Side 0's keeper 3 m out of his goal on the pitch's long axis, the ball loose.
    void PorteroFuera()
    {
        portero.PonerPosicion(Fuera(3.0f));
        s.m_Balon.SoltarPoseedor();
    }
    static int Clave(const CJugadorSim& j) { return static_cast<int>(j.m_Entrada.m_nId); }
    int Informes() const { return static_cast<int>(red.m_Enviados.size()); }
    // A case starts from the fixture's pitch with no report sent yet.
    void NuevoCaso()
    {
        SetUp();
        red.m_Enviados.clear();
    }
    // Runs `paso` with the generator set so that its next draws fall in `sorteos`, and checks that
    // it made exactly `gastados` of them.
    template <class F>
    void ConSorteos(const Sorteos& sorteos, int gastados, F&& paso)
    {
        const uint32_t e = EstadoConSorteos(sorteos);
        klb_srand(e);
        paso();
        EXPECT_EQ(klb_rand_estado(), EstadoTras(e, gastados)) << "draws made";
    }

    uint32_t m_nEstado = klb_rand_estado();
    simtest::CPartidoSinFiguras p;
    CSimulador& s = *p.sim;
    CControlPartido& control = *p.control;
    CJugadorSim& yo = s.m_aEquipos[0].m_aJugadores[6];
    CJugadorSim& portero = s.m_aEquipos[0].m_aJugadores[0];
    CSesionComentarios red;
};

TEST_F(ComentarioJugador, ElAtaquePeligrosoDelPoseedorSoloConElPeligroCinco)
{
    struct Caso {
        const char* nombre;
        float rivalDelante;  // an opponent this far straight ahead of him (0: none)
        bool vozDelClub;
        int peligro;
        int informes;        // over 20 balls held, 30 decisions each
    };
    const Caso casos[] = {
        {"way open, danger 5: once for each ball he holds", 0.0f, true, 5, 20},
        {"an opponent 16 m ahead still leaves danger 5", 16.0f, true, 5, 20},
        {"one 14 m ahead: danger 4", 14.0f, true, 4, 0},
        {"one 8 m ahead: danger 1", 8.0f, true, 1, 0},
        {"way open, a club whose voice the commentary lacks", 0.0f, false, 5, 0},
    };
    CJugadorSim& rival = s.m_aEquipos[1].m_aJugadores[5];
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        NuevoCaso();
        Voces(c.vozDelClub, true);
        if (c.rivalDelante > 0.0f)
            rival.PonerPosicion(C3DPoint(c.rivalDelante, 0.0f, 0.0f));
        Tener(C3DPoint(0.0f, 0.0f, 0.0f));
        ASSERT_EQ(yo.Peligro(), c.peligro);
        klb_srand(99);
        for (int balon = 0; balon < 20; ++balon) {
            s.m_Balon.SoltarPoseedor();
            for (int i = 0; i < 30; ++i) {
                Tener(C3DPoint(0.0f, 0.0f, 0.0f));
                yo.PonerAccion(29, 15);
                yo.DecidirPoseedor();
            }
        }
        EXPECT_EQ(red.Cuenta(-1, 3), c.informes);
        EXPECT_EQ(red.Cuenta(-2, 3), 0) << "about the other side";
    }
    // The way opening while he has the ball: reported then, once.
    NuevoCaso();
    Voces(true, true);
    rival.PonerPosicion(C3DPoint(14.0f, 0.0f, 0.0f));
    s.m_Balon.SoltarPoseedor();
    for (int i = 0; i < 60; ++i) {
        if (i == 30)
            rival.PonerPosicion(C3DPoint(-30.0f, 20.0f, 0.0f));
        Tener(C3DPoint(0.0f, 0.0f, 0.0f));
        yo.PonerAccion(29, 15);
        yo.DecidirPoseedor();
        EXPECT_EQ(red.Cuenta(-1, 3), i < 30 ? 0 : 1) << "decision " << i;
    }
}

TEST_F(ComentarioJugador, ElApoyoPideElBalonConElPeligroCincoDelPoseedor)
{
    struct Caso {
        const char* nombre;
        C3DPoint apoyo;      // the supporting player, side 0's number 9
        float rivalDelante;  // an opponent this far straight ahead of the holder (0: none)
        bool vozDelJugador;
        int informes17, informes18;  // expected: 0 none, 1 some
    };
    const Caso casos[] = {
        {"behind the holder, the holder's way open: kind 18", {-20.0f, 10.0f, 0.0f}, 0.0f, true, 0, 1},
        {"behind the holder at danger 4: nothing", {-20.0f, 10.0f, 0.0f}, 14.0f, true, 0, 0},
        {"ahead of the holder and free: kind 17 as well", {20.0f, 20.0f, 0.0f}, 0.0f, true, 1, 1},
        {"a voice the commentary lacks: nothing", {-20.0f, 10.0f, 0.0f}, 0.0f, false, 0, 0},
    };
    CJugadorSim& apoyo = s.m_aEquipos[0].m_aJugadores[9];
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        NuevoCaso();
        Voces(false, c.vozDelJugador);
        if (c.rivalDelante > 0.0f)
            s.m_aEquipos[1].m_aJugadores[5].PonerPosicion(C3DPoint(c.rivalDelante, 0.0f, 0.0f));
        Tener(C3DPoint(0.0f, 0.0f, 0.0f));
        klb_srand(99);
        const uint32_t antes = klb_rand_estado();
        for (int i = 0; i < 3000; ++i) {
            apoyo.PonerPosicion(c.apoyo);
            apoyo.m_fDistPorteriaRival = c.apoyo.DistanciaXY(C3DPoint(52.5f, 0.0f, 0.0f));
            apoyo.m_fDistBalon = c.apoyo.DistanciaXY(C3DPoint());
            apoyo.m_fDistCercanoRival = 20.0f;
            apoyo.PonerAccion(43, 15);
            apoyo.EjecutarAccion();
        }
        const int clave = static_cast<int>(apoyo.m_Entrada.m_nId);
        const int n17 = red.Cuenta(clave, 17), n18 = red.Cuenta(clave, 18);
        if (c.informes17) {
            EXPECT_GE(n17, 8);
        } else {
            EXPECT_EQ(n17, 0);
        }
        if (c.informes18) {
            EXPECT_GE(n18, 5);
        } else {
            EXPECT_EQ(n18, 0);
        }
        EXPECT_LE(n17 + n18, 60);
        if (!c.vozDelJugador) {
            EXPECT_EQ(klb_rand_estado(), antes) << "no draw for a voice that is not spoken";
        }
        EXPECT_EQ(red.m_Enviados.size(), static_cast<size_t>(n17 + n18)) << "only his reports";
    }
}

TEST_F(ComentarioJugador, LoQueElPoseedorDiceDeSuLado)
{
    struct Caso {
        const char* nombre;
        float meta;     // his distance from the goal he attacks
        float rival;    // his nearest opponent's distance
        float angulo;   // that opponent's bearing off the attack direction, degrees
        float y;
        Sorteos sorteos;
        int tipo;       // 0: none
        int gastados;   // draws made
        bool cubierto = true;
    };
    const Caso casos[] = {
        {"first 39, second 7, a rival within 2 m: kind 4", 40.0f, 1.9f, 0.0f, 0.0f, {{39, 39}, {7, 7}}, 4, 2},
        {"second at 8: no kind 4, no kind 5 (first <= 39 within 50 m); kind 6's first draw lost", 40.0f, 1.9f, 0.0f,
         0.0f, {{39, 39}, {8, 8}, {8, 999}}, 0, 3},
        {"no kind 4 nor 5, so kind 6", 40.0f, 1.9f, 0.0f, 0.0f, {{0, 39}, {8, 999}, {0, 7}, {0, 7}}, 6, 4},
        {"the rival at 2 m: no kind 4; kind 6's first draw lost", 40.0f, 2.0f, 0.0f, 0.0f, {{0, 39}, {0, 7}, {8, 8}}, 0, 3},
        {"first 40, within 25 m: kind 5", 24.9f, 1.0f, 0.0f, 0.0f, {{40, 40}, {8, 999}, {39, 39}}, 5, 3},
        {"first 40, second <= 7 with a rival on him: no third draw", 20.0f, 1.0f, 0.0f, 0.0f, {{40, 40}, {0, 7}, {8, 999}}, 0, 3},
        {"first <= 39 50 m out: the third draw is made", 50.0f, 5.0f, 0.0f, 0.0f, {{0, 39}, {8, 999}, {0, 999}, {8, 999}}, 0, 4},
        {"first <= 39 49.9 m out: no third draw", 49.9f, 5.0f, 0.0f, 0.0f, {{0, 39}, {8, 999}, {8, 999}}, 0, 3},
        {"third at 40: no kind 5", 20.0f, 5.0f, 0.0f, 0.0f, {{40, 999}, {0, 999}, {40, 40}, {8, 999}}, 0, 4},
        {"25 m out: no kind 5", 25.0f, 5.0f, 0.0f, 0.0f, {{40, 999}, {0, 999}, {0, 39}, {8, 999}}, 0, 4},
        {"kind 6: a rival 2.9 m ahead, 49.9 m out, |y| 19.9", 49.9f, 2.9f, 29.0f, 19.9f,
         {{40, 999}, {0, 999}, {40, 999}, {7, 7}, {0, 7}}, 6, 5},
        {"kind 6's second draw at 8", 49.9f, 2.9f, 0.0f, 0.0f, {{40, 999}, {0, 999}, {40, 999}, {0, 7}, {8, 8}}, 0, 5},
        {"the rival 3 m away: no kind 6", 40.0f, 3.0f, 0.0f, 0.0f, {{40, 999}, {0, 999}, {40, 999}, {0, 7}, {0, 7}}, 0, 5},
        {"the rival 31 degrees off: no kind 6", 40.0f, 2.5f, 31.0f, 0.0f, {{40, 999}, {0, 999}, {40, 999}, {0, 7}, {0, 7}}, 0, 5},
        {"50 m out: no kind 6", 50.0f, 2.5f, 0.0f, 0.0f, {{40, 999}, {0, 999}, {40, 999}, {0, 7}, {0, 7}}, 0, 5},
        {"|y| 20: no kind 6", 40.0f, 2.5f, 0.0f, 20.0f, {{40, 999}, {0, 999}, {40, 999}, {0, 7}, {0, 7}}, 0, 5},
        {"a club the commentary does not speak of: no draw", 40.0f, 1.9f, 0.0f, 0.0f, {{39, 39}, {7, 7}}, 0, 0, false},
    };
    CJugadorSim& rival = s.m_aEquipos[1].m_aJugadores[5];
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        NuevoCaso();
        Voces(c.cubierto, true);
        yo.PonerPosicion(C3DPoint(0.0f, c.y, 0.0f));
        yo.m_fDistPorteriaRival = c.meta;
        const float a = c.angulo * 3.14159265f / 180.0f;
        rival.PonerPosicion(C3DPoint(c.rival * std::cos(a), c.y + c.rival * std::sin(a), 0.0f));
        yo.m_pCercanoRival = &rival;
        yo.m_fDistCercanoRival = c.rival;
        ConSorteos(c.sorteos, c.gastados, [&] { yo.ComentarioPoseedor(); });
        for (int tipo : {4, 5, 6})
            EXPECT_EQ(red.Cuenta(-1, tipo), tipo == c.tipo ? 1 : 0) << "kind " << tipo;
        EXPECT_EQ(Informes(), c.tipo ? 1 : 0);
    }
    // The holder's decision says it: near their goal, over 300 decisions, kind 5 now and then.
    NuevoCaso();
    Voces(true, true);
    klb_srand(5);
    for (int i = 0; i < 300; ++i) {
        Tener(C3DPoint(30.0f, 10.0f, 0.0f));
        yo.PonerAccion(29, 15);
        yo.DecidirPoseedor();
    }
    EXPECT_GE(red.Cuenta(-1, 5), 3);
    EXPECT_LE(red.Cuenta(-1, 5), 40);
}

TEST_F(ComentarioJugador, ElPaseCortadoNombraASuDestinatario)
{
    struct Caso {
        const char* nombre;
        int ultimoEquipo;  // the side that touched the ball last
        int receptor;      // 0 none, 1 a rival the commentary covers, 2 one it does not, 3 the taker himself
        int sorteo;
        bool informe;
        int gastados;
    };
    const Caso casos[] = {
        {"the rivals' ball, meant for a covered rival, draw 7: reported", 1, 1, 7, true, 1},
        {"draw 8: not", 1, 1, 8, false, 1},
        {"his own side's ball: no draw", 0, 1, 7, false, 0},
        {"meant for a man the commentary does not cover: drawn, not reported", 1, 2, 7, false, 1},
        {"meant for the taker himself", 1, 3, 7, false, 1},
        {"meant for nobody", 1, 0, 7, false, 1},
    };
    CJugadorSim& destinatario = s.m_aEquipos[1].m_aJugadores[9];
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        NuevoCaso();
        Voces(false, false, 0);
        Voces(false, c.receptor == 1, 1);
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.m_nUltimoEquipo = c.ultimoEquipo;
        s.m_Balon.m_pReceptorDesignado = c.receptor == 0 ? nullptr : (c.receptor == 3 ? &yo : &destinatario);
        ConSorteos({{c.sorteo, c.sorteo}}, c.gastados, [&] { s.m_Balon.PonerPoseedor(&yo); });
        EXPECT_EQ(red.Cuenta(Clave(destinatario), 19), c.informe ? 1 : 0);
        EXPECT_EQ(Informes(), c.informe ? 1 : 0);
    }
}

TEST_F(ComentarioJugador, ElPorteroQueGuardaHablaDelBalonRivalCerca)
{
    struct Caso {
        const char* nombre;
        int ultimoEquipo;
        float balon;     // the ball's distance out from his goal centre
        float poseedor;  // a rival holding it this far out (0: loose)
        int sorteo;
        bool informe;
        int gastados;
        bool cubierto = true;
    };
    const Caso casos[] = {
        {"a loose ball of the rivals 29.9 m out, draw 7", 1, 29.9f, 0.0f, 7, true, 1},
        {"30 m out", 1, 30.0f, 0.0f, 7, false, 1},
        {"draw 8", 1, 20.0f, 0.0f, 8, false, 1},
        {"his side's ball: no draw", 0, 20.0f, 0.0f, 7, false, 0},
        {"held 29.8 m out, the ball at the holder's feet 30.2 m out", 1, 30.2f, 29.8f, 7, true, 1},
        {"held 30.2 m out, the ball at the holder's feet 29.8 m out", 1, 29.8f, 30.2f, 7, false, 1},
        {"a keeper the commentary does not cover: no draw", 1, 20.0f, 0.0f, 7, false, 0, false},
    };
    CJugadorSim& rival = s.m_aEquipos[1].m_aJugadores[5];
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        NuevoCaso();
        Voces(false, c.cubierto);
        PorteroFuera();
        if (c.poseedor > 0.0f) {
            rival.PonerPosicion(Fuera(c.poseedor));
            s.m_Balon.PonerPoseedor(&rival);
        }
        s.m_Balon.m_vPos = Fuera(c.balon);
        s.m_Balon.m_nUltimoEquipo = c.ultimoEquipo;
        portero.PonerAccion(3, 15);
        ConSorteos({{c.sorteo, c.sorteo}}, c.gastados, [&] { portero.EjecutarAccion(); });
        EXPECT_EQ(red.Cuenta(Clave(portero), 16), c.informe ? 1 : 0);
        EXPECT_EQ(Informes(), c.informe ? 1 : 0);
    }
}

TEST_F(ComentarioJugador, ElPorteroQueVaPorElBalonEnElDecimoTick)
{
    struct Caso {
        const char* nombre;
        int accion;
        int sorteo;
        bool informe;
        int gastados;
        bool cubierto = true;
    };
    const Caso casos[] = {
        {"action 5, draw 499: reported on the tenth tick", 5, 499, true, 1},
        {"draw 500: not", 5, 500, false, 1},
        {"action 10, the same run for the ball: no draw", 10, 0, false, 0},
        {"a keeper the commentary does not cover: no draw", 5, 0, false, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        NuevoCaso();
        Voces(false, c.cubierto);
        PorteroFuera();
        s.m_Balon.m_vPos = Fuera(12.0f, 2.0f, 3.0f);
        s.m_Balon.m_vVel = C3DPoint(-Hacia() * 0.3f, 0.0f, 0.05f);
        s.m_Balon.m_nUltimoEquipo = 1;
        portero.PonerAccion(c.accion, 15);
        ConSorteos({{c.sorteo, c.sorteo}}, c.gastados, [&] {
            for (int i = 0; i < 16; ++i) {
                portero.EjecutarAccion();
                EXPECT_EQ(red.Cuenta(Clave(portero), 15), c.informe && i >= 9 ? 1 : 0) << "run " << i + 1;
            }
        });
        EXPECT_EQ(Informes(), c.informe ? 1 : 0);
    }
}

TEST_F(ComentarioJugador, ElQueDefiendeHablaDelPoseedorLejosDeSuMeta)
{
    struct Caso {
        const char* nombre;
        bool poseedor;
        float meta;    // the holder's distance from the goal he attacks
        float rival;   // the holder's nearest opponent's distance
        float balon;   // this man's distance from the ball
        Sorteos sorteos;
        int tipo;
        int gastados;
        bool cubierto = true;
    };
    const Caso casos[] = {
        {"hemmed in 50.1 m out, this man 29.9 m from the ball, draw 7: kind 22", true, 50.1f, 4.9f, 29.9f, {{7, 7}}, 22, 1},
        {"draw 8: no 22, the second draw lost", true, 50.1f, 4.9f, 29.9f, {{8, 8}, {8, 999}}, 0, 2},
        {"50 m out: no 22; free? no: no 21", true, 50.0f, 4.9f, 29.9f, {{0, 7}, {0, 7}}, 0, 2},
        {"the rival 5 m from him: no 22", true, 60.0f, 5.0f, 29.9f, {{0, 7}, {8, 999}}, 0, 2},
        {"this man 30 m from the ball: no 22", true, 60.0f, 4.0f, 30.0f, {{0, 7}, {8, 999}}, 0, 2},
        {"all the room 50.1 m out, this man 40.1 m away, second draw 7: kind 21", true, 50.1f, 10.1f, 40.1f,
         {{0, 999}, {7, 7}}, 21, 2},
        {"second draw 8: no 21", true, 50.1f, 10.1f, 40.1f, {{0, 999}, {8, 8}}, 0, 2},
        {"the rival 10 m from him: no 21", true, 60.0f, 10.0f, 45.0f, {{0, 999}, {0, 7}}, 0, 2},
        {"this man 40 m away: no 21", true, 60.0f, 12.0f, 40.0f, {{0, 999}, {0, 7}}, 0, 2},
        {"nobody holds it: the draws, no report", false, 60.0f, 4.0f, 20.0f, {{0, 7}, {0, 7}}, 0, 2},
        {"a voice the commentary does not speak: no draw", true, 50.1f, 4.9f, 29.9f, {{7, 7}}, 0, 0, false},
    };
    CJugadorSim& defensor = s.m_aEquipos[0].m_aJugadores[9];
    CJugadorSim& poseedor = s.m_aEquipos[1].m_aJugadores[5];
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        NuevoCaso();
        Voces(false, c.cubierto);
        poseedor.m_fDistPorteriaRival = c.meta;
        poseedor.m_fDistCercanoRival = c.rival;
        defensor.m_fDistBalon = c.balon;
        ConSorteos(c.sorteos, c.gastados, [&] { defensor.ComentarioApoyo(c.poseedor ? &poseedor : nullptr); });
        for (int tipo : {21, 22})
            EXPECT_EQ(red.Cuenta(Clave(defensor), tipo), tipo == c.tipo ? 1 : 0) << "kind " << tipo;
        EXPECT_EQ(Informes(), c.tipo ? 1 : 0);
    }
    // Action 24 says it: a rival holding the ball 72 m from the goal he attacks, hemmed in, with
    // this man 22 m from it.
    NuevoCaso();
    Voces(false, true);
    poseedor.PonerPosicion(C3DPoint(20.0f, 0.0f, 0.0f));
    s.m_Balon.PonerPoseedor(&poseedor);
    s.m_Balon.m_nUltimoEquipo = 1;
    klb_srand(3);
    for (int i = 0; i < 3000; ++i) {
        defensor.PonerPosicion(C3DPoint(0.0f, 10.0f, 0.0f));
        defensor.m_fDistBalon = 22.0f;
        poseedor.m_fDistPorteriaRival = 72.5f;
        poseedor.m_fDistCercanoRival = 3.0f;
        defensor.PonerAccion(24, 15);
        defensor.EjecutarAccion();
    }
    EXPECT_GE(red.Cuenta(Clave(defensor), 22), 8);
    EXPECT_EQ(red.Cuenta(Clave(defensor), 21), 0);
}

TEST_F(ComentarioJugador, ElQuePresionaHablaDeLaEntradaYDeSuAtaque)
{
    struct Caso {
        const char* nombre;
        float meta;     // the holder's distance from the goal he attacks (the side presses from 30 m)
        float suMeta;   // the presser's distance from the goal he attacks
        Sorteos sorteos;
        bool tipo8, tipo9;
        int gastados;
        bool cubierto = true;
    };
    const Caso casos[] = {
        {"holder 29.9 m from his goal, draw 7: kind 8; presser 29.9 m from his, draw 7: kind 9", 29.9f, 29.9f,
         {{7, 7}, {7, 7}}, true, true, 2},
        {"draws 8 and 8: neither", 29.9f, 29.9f, {{8, 8}, {8, 8}}, false, false, 2},
        {"holder 30 m out: no challenge and no draw for it; kind 9", 30.0f, 29.9f, {{7, 7}}, false, true, 1},
        {"presser 30 m from his goal: no kind 9", 40.0f, 30.0f, {{0, 7}}, false, false, 1},
        {"a voice the commentary does not speak: no draw", 29.9f, 29.9f, {{7, 7}, {7, 7}}, false, false, 0, false},
    };
    CJugadorSim& presion = s.m_aEquipos[0].m_aJugadores[9];
    CJugadorSim& poseedor = s.m_aEquipos[1].m_aJugadores[5];
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        NuevoCaso();
        Voces(false, c.cubierto);
        s.m_aEquipos[0].m_Presion.m_fDistanciaPresion = 30.0f;
        poseedor.PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
        s.m_Balon.PonerPoseedor(&poseedor);
        s.m_Balon.m_nUltimoEquipo = 1;
        presion.PonerPosicion(C3DPoint(-20.0f, 10.0f, 0.0f));
        presion.m_fDistBalon = 22.4f;
        poseedor.m_fDistPorteriaRival = c.meta;
        presion.m_fDistPorteriaRival = c.suMeta;
        presion.PonerAccion(26, 120);
        ConSorteos(c.sorteos, c.gastados, [&] { presion.EjecutarAccion(); });
        EXPECT_EQ(red.Cuenta(Clave(presion), 8), c.tipo8 ? 1 : 0);
        EXPECT_EQ(red.Cuenta(Clave(presion), 9), c.tipo9 ? 1 : 0);
        EXPECT_EQ(Informes(), (c.tipo8 ? 1 : 0) + (c.tipo9 ? 1 : 0));
        EXPECT_EQ(presion.m_nTipoEntrada, 0) << "out of reach: no challenge";
    }
}

TEST_F(ComentarioJugador, QuienPresionaEntraAlPoseedorCercaDeSuMeta)
{
    // Within reach of the ball at a rival holder's feet, a presser (action 26) who is not one of the
    // two of his side nearest the ball (they go at the holder anywhere) goes in on him when the
    // holder is nearer the goal he attacks than the side's pressing distance, and only then.
    CJugadorSim& presion = s.m_aEquipos[0].m_aJugadores[9];
    CJugadorSim& poseedor = s.m_aEquipos[1].m_aJugadores[5];
    for (float meta : {30.0f, 29.9f}) {
        SCOPED_TRACE(meta);
        SetUp();
        Voces(false, false);
        s.m_aEquipos[0].m_aJugadores[7].m_fDistBalon = 0.3f;
        s.m_aEquipos[0].m_aJugadores[8].m_fDistBalon = 0.4f;
        s.m_aEquipos[0].m_Presion.m_fDistanciaPresion = 30.0f;
        poseedor.PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
        poseedor.m_fRumbo = 3.14159265f;
        s.m_Balon.PonerPoseedor(&poseedor);
        s.m_Balon.m_vPos = C3DPoint(-0.4f, 0.0f, 0.0f);
        s.m_Balon.m_nUltimoEquipo = 1;
        presion.TerminarEntrada();
        presion.PonerPosicion(C3DPoint(-1.0f, 0.0f, 0.0f));
        presion.m_fDistBalon = 0.6f;
        poseedor.m_fDistPorteriaRival = meta;
        presion.PonerAccion(26, 120);
        ASSERT_FALSE(presion.PresionaAlPoseedor());
        klb_srand(11);
        presion.EjecutarAccion();
        EXPECT_EQ(presion.m_nTipoEntrada != 0, meta < 30.0f);
    }
}

}  // namespace
