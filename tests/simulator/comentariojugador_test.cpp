// The players' reports to the commentary about an attack: the holder's side's "dangerous attack"
// (kind 3, once for each ball he holds) and a supporting player's call for the ball when the holder
// has all the room there is (kind 18), both at danger 5 and never below it; the free supporter
// ahead of the holder (kind 17); and no report, and no draw for one, for a voice the commentary
// does not speak.
#include <gtest/gtest.h>

#include <vector>

#include "entorno_simulador.h"
#include "platform/win/crt.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"
#include "simulator/sound/sonidopartido.h"

namespace {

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
    void Voces(bool club, bool jugador)
    {
        control.m_aEquipos[0].m_nPais = club ? CSonidoPartido::kPaisVoces : 7;
        for (CJugadorControl& e : control.m_aEquipos[0].m_aJugadores)
            e.m_nNacionalidad = jugador ? CSonidoPartido::kPaisVoces : 7;
    }

    uint32_t m_nEstado = klb_rand_estado();
    simtest::CPartidoSinFiguras p;
    CSimulador& s = *p.sim;
    CControlPartido& control = *p.control;
    CJugadorSim& yo = s.m_aEquipos[0].m_aJugadores[6];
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
        SetUp();
        red.m_Enviados.clear();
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
    SetUp();
    red.m_Enviados.clear();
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
        SetUp();
        red.m_Enviados.clear();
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

}  // namespace
