// The passer's lane checks, where a chaser meets a loose ball, the men who press a rival holder, the
// crowding step with a kept distance that is out of date, a player's formation point and what a
// player does with the ball he meets; each case worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "entorno_simulador.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

using simtest::CPartidoPrueba;

// Open play in the first period (side 0 attacks +x, the rival goal line at +52.5); everyone stands
// still and out of the way (side 0 deep in its half, side 1 far behind the passer and wide), the
// passer of side 0 at the centre spot.
struct PasePrueba {
    CPartidoPrueba p;
    CEquipoSim& nos = p.sim->m_aEquipos[0];
    CEquipoSim& ellos = p.sim->m_aEquipos[1];
    CJugadorSim& pasador = nos.m_aJugadores[6];
    CJugadorSim& receptor = nos.m_aJugadores[9];
    PasePrueba()
    {
        p.sim->m_nPeriodo = 0;
        p.sim->m_nEstado = CSimulador::kJuego;
        simtest::ApartarJugadores(*p.sim);
        pasador.PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
    }
    // His contact step and, where it took the ball at his feet, his next tick, whose decision step
    // makes his first decision with it.
    bool Contacto(CJugadorSim& j)
    {
        const bool r = j.ContactoBalon();
        if (r && j.m_bTomaPorDecidir)
            j.Mover();
        return r;
    }
    // A loose ball from a point with a velocity (metres a tick).
    CBalon& BalonSuelto(const C3DPoint& desde, const C3DPoint& velocidad)
    {
        CBalon& b = p.sim->m_Balon;
        b.SoltarPoseedor();
        b.ColocarEn(desde);
        b.Lanzar(velocidad, 0.0f);
        return b;
    }
    // The ball at the holder's feet (his contact point), his and last touched by him. He moves as
    // a point, without a figure: the ball at his feet is then his to strike now, so a tackle may
    // go in on him, and it lies still where it is for the tackler's records to meet.
    void BalonAlPie(CJugadorSim& lleva)
    {
        lleva.m_Figura.m_p.reset();
        CBalon& b = p.sim->m_Balon;
        b.SoltarPoseedor();
        b.ColocarEn(lleva.PuntoContacto());
        b.PonerPoseedor(&lleva);
        b.PonerUltimoJugador(&lleva);
    }
    // Both sides' tactics worked out anew from where everybody and the ball are.
    void RecalcularTacticas()
    {
        nos.RecalcularTactica();
        ellos.RecalcularTactica();
    }
    CJugadorSim& Rival(int i, float x, float y)
    {
        CJugadorSim& r = ellos.m_aJugadores[i];
        r.PonerPosicion(C3DPoint(x, y, 0.0f));
        return r;
    }
};

TEST(PaseJugador, CarrilLibrePorZonaDelReceptor)
{
    struct Caso {
        const char* nombre;
        float rx, ry;      // the receiver
        int zona;          // his zone
        std::vector<C3DPoint> rivales;
        bool seguro;
    };
    // Zone 4: 15 degrees and 5 x 1.7 = 8.5 m; zone 9: 7 degrees and 1.7 m.
    const Caso casos[] = {
        {"nobody near", 20.0f, 0.0f, 4, {}, true},
        {"in the lane, 11.3 degrees off", 20.0f, 0.0f, 4, {C3DPoint(10.0f, 2.0f, 0.0f)}, false},
        {"16.7 degrees off the lane", 20.0f, 0.0f, 4, {C3DPoint(10.0f, 3.0f, 0.0f)}, true},
        {"on the lane but beyond the receiver", 20.0f, 0.0f, 9, {C3DPoint(23.0f, 0.0f, 0.0f)}, true},
        {"5 m from the receiver (8.5 m free needed)", 20.0f, 0.0f, 4, {C3DPoint(25.0f, 0.0f, 0.0f)}, false},
        {"narrow lane: 16.7 degrees off", 20.0f, 0.0f, 9, {C3DPoint(10.0f, -3.0f, 0.0f)}, true},
        {"narrow lane: 5.7 degrees off", 20.0f, 0.0f, 9, {C3DPoint(10.0f, 1.0f, 0.0f)}, false},
        {"receiver 16 m further from the rival goal line", -16.0f, 0.0f, 4, {}, false},
        {"receiver 14 m further from the rival goal line", -14.0f, 0.0f, 4, {}, true},
        // 17.5 m from the rival goal the lane is 0.5 rad (28.6 degrees) wide.
        {"near the goal, 26.6 degrees off", 35.0f, 0.0f, 4, {C3DPoint(10.0f, 5.0f, 0.0f)}, false},
        {"22.5 m from the goal, 26.6 degrees off", 30.0f, 0.0f, 4, {C3DPoint(10.0f, 5.0f, 0.0f)}, true},
    };
    for (const Caso& c : casos) {
        PasePrueba t;
        t.receptor.PonerPosicion(C3DPoint(c.rx, c.ry, 0.0f));
        for (size_t i = 0; i < c.rivales.size(); ++i)
            t.Rival(static_cast<int>(i) + 1, c.rivales[i].x, c.rivales[i].y);
        EXPECT_EQ(t.pasador.PaseSeguro(t.receptor, CJugadorSim::MitadAnguloPase(c.zona), CJugadorSim::EspacioPase(c.zona)),
                  c.seguro)
            << c.nombre;
    }
    EXPECT_NEAR(CJugadorSim::MitadAnguloPase(4), 15.0f * 3.14159265f / 180.0f, 1e-6f);
    EXPECT_FLOAT_EQ(CJugadorSim::EspacioPase(9), 1.7f);
    EXPECT_FLOAT_EQ(CJugadorSim::EspacioPase(12), 6.8f);
}

TEST(PaseJugador, LineaCortadaCercaDelPasador)
{
    struct Caso {
        const char* nombre;
        float velocidad;   // the passer's, along +x (metres a tick)
        float ox, oy;      // the opponent, standing
        float limite;
        bool cortada;
    };
    const C3DPoint objetivo(20.0f, 0.0f, 0.0f);
    const Caso casos[] = {
        {"3 m ahead, 0.4 m off the line", 0.0f, 3.0f, 0.4f, 4.0f, true},
        {"3 m ahead, 0.6 m off the line", 0.0f, 3.0f, 0.6f, 4.0f, false},
        {"5 m ahead, limit 4 m", 0.0f, 5.0f, 0.0f, 4.0f, false},
        {"5 m ahead, limit 6 m", 0.0f, 5.0f, 0.0f, 6.0f, true},
        // Running at 0.2 m a tick he is at 3 m in 15 ticks: the opponent at 6.5 m is then 3.5 m away.
        {"running, 6.5 m ahead", 0.2f, 6.5f, 0.3f, 4.0f, true},
        {"running, 2.5 m behind where he will be", 0.2f, 8.0f, 0.0f, 4.0f, false},
    };
    for (const Caso& c : casos) {
        PasePrueba t;
        t.pasador.m_fVelocidad = c.velocidad;
        t.Rival(4, c.ox, c.oy);
        EXPECT_EQ(t.pasador.LineaCortadaRival(c.limite, objetivo), c.cortada) << c.nombre;
        EXPECT_FALSE(t.pasador.LineaCortadaPropia(c.limite, objetivo)) << c.nombre;
    }
    // A team-mate on the line counts for his own side only; the passer himself never does.
    PasePrueba t;
    t.nos.m_aJugadores[7].PonerPosicion(C3DPoint(2.0f, 0.2f, 0.0f));
    EXPECT_TRUE(t.pasador.LineaCortadaPropia(4.0f, objetivo));
    EXPECT_FALSE(t.pasador.LineaCortadaRival(4.0f, objetivo));
    t.nos.m_aJugadores[7].PonerPosicion(C3DPoint(-45.0f, 0.0f, 0.0f));
    EXPECT_FALSE(t.pasador.LineaCortadaPropia(4.0f, objetivo));
    // Extrapolated 15 ticks at 0.2 m a tick along 90 degrees.
    t.pasador.m_fVelocidad = 0.2f;
    t.pasador.m_fRumbo = 3.14159265f / 2.0f;
    const C3DPoint e = t.pasador.PosicionExtrapolada(15);
    EXPECT_NEAR(e.x, 0.0f, 1e-4f);
    EXPECT_NEAR(e.y, 3.0f, 1e-4f);
}

TEST(PaseJugador, EncuentroConElBalonSuelto)
{
    // A ball rolling fast towards the rival goal line, too far for a chaser 20 m to its side: he runs
    // to where it leaves the pitch, never beyond the line into the goal.
    {
        PasePrueba t;
        t.BalonSuelto(C3DPoint(40.0f, 1.0f, 0.0f), C3DPoint(1.0f, 0.0f, 0.0f));
        CJugadorSim& j = t.nos.m_aJugadores[5];
        j.PonerPosicion(C3DPoint(40.0f, 21.0f, 0.0f));
        const C3DPoint m = j.PuntoDeEncuentro(0.25f);
        EXPECT_LE(m.x, t.p.sim->m_fMitadLargo);
        EXPECT_GT(m.x, 50.0f);
        EXPECT_NEAR(m.y, 1.0f, 0.1f);
    }
    // The same ball with the chaser on its path 6 m ahead: he meets it at once where he stands.
    {
        PasePrueba t;
        t.BalonSuelto(C3DPoint(40.0f, 1.0f, 0.0f), C3DPoint(1.0f, 0.0f, 0.0f));
        CJugadorSim& j = t.nos.m_aJugadores[5];
        j.PonerPosicion(C3DPoint(46.0f, 1.0f, 0.0f));
        const C3DPoint m = j.PuntoDeEncuentro(0.25f);
        EXPECT_NEAR(m.x, 46.0f, 1.5f);
    }
    // A lofted ball is met where it has come down below head height, not under its flight.
    {
        PasePrueba t;
        t.BalonSuelto(C3DPoint(0.0f, 0.0f, 0.0f), C3DPoint(0.5f, 0.0f, 0.4f));
        CJugadorSim& j = t.nos.m_aJugadores[5];
        j.PonerPosicion(C3DPoint(10.0f, 0.0f, 0.0f));
        const C3DPoint m = j.PuntoDeEncuentro(0.25f);
        EXPECT_LT(m.z, 2.0f);
        EXPECT_GT(m.x, 15.0f);
    }
}

TEST(PaseJugador, QuienPresionaSeDeslizaCercaYLejosDeSuPorteria)
{
    // Side 1's nearest man stands in front of side 0's carrier, who attacks +x, within the side's
    // pressing distance of the goal the carrier attacks and beyond it. Either way he presses the
    // carrier and, with the ball within 2.5 m of his foot (1.5 and 3 m from the carrier), slides in
    // on it, a slide record of his figure meeting it; from 5 m he comes closer first.
    struct Caso {
        float x;
        float separacion;
        int tipo;  // the tackle he goes in with, 0 none
    };
    const Caso casos[] = {{-20.0f, 1.5f, 20}, {-20.0f, 3.0f, 20}, {-20.0f, 5.0f, 0},
                          {20.0f, 1.5f, 20},  {20.0f, 3.0f, 20},  {20.0f, 5.0f, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.separacion);
        PasePrueba t;
        CJugadorSim& lleva = t.pasador;
        lleva.PonerPosicion(C3DPoint(c.x, 0.0f, 0.0f));
        t.BalonAlPie(lleva);
        CJugadorSim& el = t.Rival(6, c.x + c.separacion, 0.0f);
        el.m_fRumbo = 3.14159265f;
        t.RecalcularTacticas();
        ASSERT_TRUE(el.PresionaAlPoseedor());
        ASSERT_EQ(lleva.m_fDistPorteriaRival < t.ellos.m_Presion.m_fDistanciaPresion, c.x > 0.0f);
        // The first tick may only put him in the action for a rival's ball; the second plays it.
        for (int tick = 0; tick < 2 && el.m_nTipoEntrada == 0; ++tick)
            el.Mover();
        EXPECT_EQ(el.m_nTipoEntrada, c.tipo);
        if (c.tipo != 0) {
            EXPECT_GE(el.m_nRegistroEntradaFigura, 0) << "through a record of his figure";
        }
    }
}

TEST(PaseJugador, ApartarConUnaDistanciaGuardadaAntigua)
{
    // The kept distance says 0.3 m but the two have moved 0.7 m apart since: nobody is moved.
    PasePrueba t;
    CJugadorSim& yo = t.nos.m_aJugadores[5];
    CJugadorSim& otro = t.nos.m_aJugadores[7];
    yo.PonerPosicion(C3DPoint(0.0f, 10.0f, 0.0f));
    otro.PonerPosicion(C3DPoint(0.7f, 10.0f, 0.0f));
    yo.m_pCercanoPropio = &otro;
    yo.m_fDistCercanoPropio = 0.3f;
    yo.m_pCercanoRival = nullptr;
    yo.m_fDistCercanoRival = 1000.0f;
    yo.SepararJugadores();
    EXPECT_FLOAT_EQ(yo.m_fX, 0.0f);
    EXPECT_FLOAT_EQ(otro.m_fX, 0.7f);
    // At 0.4 m now they are pushed to 0.6 m apart.
    otro.PonerPosicion(C3DPoint(0.4f, 10.0f, 0.0f));
    yo.SepararJugadores();
    EXPECT_NEAR(otro.m_fX - yo.m_fX, 0.6f, 1e-5f);
}

}  // namespace

namespace {

TEST(PaseJugador, PuntoDelPaseSegunLineaZonaYVelocidad)
{
    struct Caso {
        const char* nombre;
        float xPasador, yPasador;
        float xReceptor, yReceptor, velocidadReceptor;
        int zonaReceptor;
        float lineaRival;  // their offside line
        int clase;
        float x, y;
    };
    const Caso casos[] = {
        {"standing receiver: 6 m ahead", 0.0f, 0.0f, 10.0f, 8.0f, 0.0f, 7, -30.0f, 0, 16.0f, 8.0f},
        {"running receiver: 10 x 0.5 x 2 = 10 m ahead", 0.0f, 0.0f, 10.0f, 8.0f, 0.5f, 7, -30.0f, 0, 20.0f, 8.0f},
        {"in the middle near their line: beyond it", 15.0f, 3.0f, 22.0f, -4.0f, 0.0f, 7, 20.0f, 20, 32.0f, 1.0f},
        {"near their line but wide: not beyond it", 15.0f, 12.0f, 22.0f, -4.0f, 0.0f, 7, 20.0f, 0, 28.0f, -4.0f},
        {"receiver out wide near their goal (zone 2): 7 m on", 20.0f, 10.0f, 38.0f, 28.0f, 0.5f, 2, -30.0f, 10, 45.0f, 28.0f},
        {"the same in zone 18", 20.0f, -10.0f, 38.0f, -28.0f, 0.5f, 18, -30.0f, 10, 45.0f, -28.0f},
        {"kept 5 m inside the goal line", 30.0f, 0.0f, 46.0f, 14.0f, 0.0f, 7, -30.0f, 0, 47.5f, 14.0f},
    };
    for (const Caso& c : casos) {
        PasePrueba t;
        t.pasador.PonerPosicion(C3DPoint(c.xPasador, c.yPasador, 0.0f));
        t.receptor.PonerPosicion(C3DPoint(c.xReceptor, c.yReceptor, 0.0f));
        t.receptor.m_fVelocidad = c.velocidadReceptor;
        t.receptor.m_nZonaJugador = c.zonaReceptor;
        t.ellos.m_fLineaFueraJuego = c.lineaRival;
        C3DPoint punto;
        EXPECT_EQ(t.pasador.CalcularPuntoPase(t.receptor, punto), c.clase) << c.nombre;
        EXPECT_NEAR(punto.x, c.x, 1e-4f) << c.nombre;
        EXPECT_NEAR(punto.y, c.y, 1e-4f) << c.nombre;
        EXPECT_FLOAT_EQ(punto.z, 0.0f) << c.nombre;
    }
}

TEST(PaseJugador, PuntoAlHuecoLargoYSentidoDeAtaque)
{
    const struct {
        int periodo;
        float xPasador, xReceptor;
        float x;
        bool largo;
    } casos[] = {
        {0, -20.0f, 10.0f, 16.0f, true},    // 36 m from the passer
        {0, -18.0f, 10.0f, 16.0f, false},   // 34 m
        {1, 20.0f, -10.0f, -16.0f, true},   // attacking -x in the second half
    };
    for (const auto& c : casos) {
        PasePrueba t;
        t.p.sim->m_nPeriodo = c.periodo;
        t.pasador.PonerPosicion(C3DPoint(c.xPasador, 0.0f, 0.0f));
        t.receptor.PonerPosicion(C3DPoint(c.xReceptor, 0.0f, 0.0f));
        bool largo = !c.largo;
        const C3DPoint p = t.pasador.PuntoAlHueco(t.receptor, &largo);
        EXPECT_NEAR(p.x, c.x, 1e-4f) << c.periodo << " " << c.xPasador;
        EXPECT_EQ(largo, c.largo) << c.periodo << " " << c.xPasador;
    }
}

}  // namespace

namespace {

// The space a receiver gets to first: walking back from the point ahead of him (6 m for a standing
// receiver) a metre a step until no opponent is nearer the point than he is.
TEST(PaseJugador, HuecoQueElReceptorAlcanzaPrimero)
{
    struct Caso {
        const char* nombre;
        int periodo;
        float xReceptor;
        bool conRival;
        float xRival, yRival;
        float x, adelanto, libre;
    };
    const Caso casos[] = {
        {"nobody near: the whole 6 m", 0, 10.0f, false, 0.0f, 0.0f, 16.0f, 6.0f, -1.0f},
        {"an opponent 7 m ahead: 3 m on, 4 m from him", 0, 10.0f, true, 17.0f, 0.0f, 13.0f, 3.0f, 4.0f},
        {"an opponent 2 m ahead: 1 m on", 0, 10.0f, true, 12.0f, 0.0f, 11.0f, 1.0f, 1.0f},
        {"an opponent 8 m off the line: the whole 6 m", 0, 10.0f, true, 16.0f, 8.0f, 16.0f, 6.0f, 8.0f},
        {"attacking -x: 3 m on towards -x", 1, -10.0f, true, -17.0f, 0.0f, -13.0f, 3.0f, 4.0f},
        {"an opponent on him: at his feet", 0, 10.0f, true, 10.5f, 0.0f, 10.0f, 0.0f, 0.5f},
    };
    for (const Caso& c : casos) {
        PasePrueba t;
        t.p.sim->m_nPeriodo = c.periodo;
        t.pasador.PonerPosicion(C3DPoint(-c.xReceptor, 0.0f, 0.0f));
        t.receptor.PonerPosicion(C3DPoint(c.xReceptor, 0.0f, 0.0f));
        if (c.conRival)
            t.Rival(5, c.xRival, c.yRival);
        CJugadorSim::SHuecoPase hueco;
        t.pasador.PuntoAlHueco(t.receptor, nullptr, &hueco);
        EXPECT_TRUE(hueco.hallado) << c.nombre;
        EXPECT_NEAR(hueco.punto.x, c.x, 1e-4f) << c.nombre;
        EXPECT_NEAR(hueco.punto.y, 0.0f, 1e-4f) << c.nombre;
        EXPECT_NEAR(hueco.adelanto, c.adelanto, 1e-4f) << c.nombre;
        if (c.libre >= 0.0f)
            EXPECT_NEAR(hueco.libre, c.libre, 1e-4f) << c.nombre;
        else
            EXPECT_GT(hueco.libre, 30.0f) << c.nombre;
    }
}

// Where the holder plays a pass: into space only for a receiver running on towards their goal who
// gets there first, beyond their line or on towards their goal line only when the receiver is nearer
// the point than every opponent, else 2 m ahead of the receiver.
TEST(PaseJugador, PuntoDePaseAlHuecoSoloSiCorreYLlegaPrimero)
{
    struct Caso {
        const char* nombre;
        float xPasador, yPasador;
        float xReceptor, yReceptor, velocidad, rumbo;
        int zona;
        float linea;  // their offside line
        std::vector<C3DPoint> rivales;
        float x, y;
    };
    const float pi = 3.14159265f;
    const Caso casos[] = {
        {"standing: to his feet", 0.0f, 0.0f, 10.0f, 8.0f, 0.0f, 0.0f, 7, -30.0f, {}, 12.0f, 8.0f},
        {"running on: 6 m ahead", 0.0f, 0.0f, 10.0f, 8.0f, 0.2f, 0.0f, 7, -30.0f, {}, 16.0f, 8.0f},
        {"running 45 degrees off the attack: 6 m ahead", 0.0f, 0.0f, 10.0f, 8.0f, 0.2f, pi / 4.0f, 7, -30.0f, {}, 16.0f, 8.0f},
        {"running back: to his feet", 0.0f, 0.0f, 10.0f, 8.0f, 0.2f, pi, 7, -30.0f, {}, 12.0f, 8.0f},
        {"running across: to his feet", 0.0f, 0.0f, 10.0f, 8.0f, 0.2f, pi / 2.0f, 7, -30.0f, {}, 12.0f, 8.0f},
        {"jogging under 0.1 m a tick: to his feet", 0.0f, 0.0f, 10.0f, 8.0f, 0.09f, 0.0f, 7, -30.0f, {}, 12.0f, 8.0f},
        {"an opponent 9 m ahead: 4 m on", 0.0f, 0.0f, 10.0f, 8.0f, 0.2f, 0.0f, 7, -30.0f, {C3DPoint(19.0f, 8.0f, 0.0f)}, 14.0f, 8.0f},
        {"an opponent 4 m ahead: 2 m of space is too little", 0.0f, 0.0f, 10.0f, 8.0f, 0.2f, 0.0f, 7, -30.0f,
         {C3DPoint(14.0f, 8.0f, 0.0f)}, 12.0f, 8.0f},
        {"an opponent on the line to the space: to his feet", 0.0f, 0.0f, 10.0f, 8.0f, 0.2f, 0.0f, 7, -30.0f,
         {C3DPoint(2.0f, 1.0f, 0.0f)}, 12.0f, 8.0f},
        {"out wide near their goal: 7 m on", 20.0f, 10.0f, 38.0f, 28.0f, 0.0f, 0.0f, 2, -30.0f, {}, 45.0f, 28.0f},
        {"out wide, an opponent nearer the point", 20.0f, 10.0f, 38.0f, 28.0f, 0.0f, 0.0f, 2, -30.0f,
         {C3DPoint(44.0f, 28.0f, 0.0f)}, 40.0f, 28.0f},
        {"beyond their line", 15.0f, 3.0f, 22.0f, -4.0f, 0.0f, 0.0f, 7, 20.0f, {}, 32.0f, 1.0f},
        {"beyond their line, an opponent nearer the point", 15.0f, 3.0f, 22.0f, -4.0f, 0.0f, 0.0f, 7, 20.0f,
         {C3DPoint(30.0f, 1.0f, 0.0f)}, 24.0f, -4.0f},
    };
    for (const Caso& c : casos) {
        PasePrueba t;
        t.pasador.PonerPosicion(C3DPoint(c.xPasador, c.yPasador, 0.0f));
        t.receptor.PonerPosicion(C3DPoint(c.xReceptor, c.yReceptor, 0.0f));
        t.receptor.m_fVelocidad = c.velocidad;
        t.receptor.m_fRumbo = c.rumbo;
        t.receptor.m_nZonaJugador = c.zona;
        t.ellos.m_fLineaFueraJuego = c.linea;
        for (size_t i = 0; i < c.rivales.size(); ++i)
            t.Rival(5 + static_cast<int>(i), c.rivales[i].x, c.rivales[i].y);
        const C3DPoint p = t.pasador.PuntoDePase(t.receptor, 4.0f);
        EXPECT_NEAR(p.x, c.x, 1e-4f) << c.nombre;
        EXPECT_NEAR(p.y, c.y, 1e-4f) << c.nombre;
        EXPECT_FLOAT_EQ(p.z, 0.0f) << c.nombre;
    }
}

}  // namespace

namespace {

// The cross from out wide: receiver, target by crossing skill, and the kick by distance and place.
TEST(PaseJugador, CentroPorReceptorHabilidadYDistancia)
{
    enum Curva { kSinCurva, kNegativa, kPositiva };
    struct Caso {
        const char* nombre;
        int periodo;
        float xPasador, yPasador, rumboPasador;
        int centro;  // his crossing skill
        float xReceptor, yReceptor, rumboReceptor;
        float lineaRival;
        bool hay;
        float x, y, z, elevacion;
        Curva curva;
    };
    const float pi = 3.14159265f;
    const Caso casos[] = {
        {"skill 30: 0.6 of the way out", 0, 40.0f, 20.0f, 0.0f, 30, 40.0f, 2.0f, 0.0f, 50.0f, true, 45.0f, 2.0f, 0.5f, 1.134464f, kNegativa},
        {"skill 40: 0.6", 0, 40.0f, 20.0f, 0.0f, 40, 40.0f, 2.0f, 0.0f, 50.0f, true, 45.0f, 2.0f, 0.5f, 1.134464f, kNegativa},
        {"skill 70: halfway", 0, 40.0f, 20.0f, 0.0f, 70, 40.0f, 2.0f, 0.0f, 50.0f, true, 46.25f, 2.0f, 0.5f, 1.134464f, kNegativa},
        {"skill 100: 0.4", 0, 40.0f, 20.0f, 0.0f, 100, 40.0f, 2.0f, 0.0f, 50.0f, true, 47.5f, 2.0f, 0.5f, 1.134464f, kNegativa},
        {"skill 120: 0.4", 0, 40.0f, 20.0f, 0.0f, 120, 40.0f, 2.0f, 0.0f, 50.0f, true, 47.5f, 2.0f, 0.5f, 1.134464f, kNegativa},
        {"facing away from their goal: the curl turns", 0, 40.0f, 20.0f, pi, 70, 40.0f, 2.0f, 0.0f, 50.0f, true, 46.25f, 2.0f, 0.5f,
         1.134464f, kPositiva},
        {"from inside the area: straighter, half as far, on the ground", 0, 50.0f, 19.0f, 0.0f, 70, 40.0f, 2.0f, 0.0f, 50.0f, true,
         48.125f, 10.5f, 0.0f, 1.3962635f, kSinCurva},
        {"within 16 m: along the ground ahead of him", 0, 44.0f, 12.0f, 0.0f, 70, 40.0f, 2.0f, 0.0f, 50.0f, true, 40.8f, 4.0f, 0.0f,
         1.3089969f, kSinCurva},
        {"attacking -x", 1, -40.0f, -20.0f, pi, 70, -40.0f, -2.0f, pi, -50.0f, true, -46.25f, -2.0f, 0.5f, 1.134464f, kNegativa},
        {"the receiver offside: none", 0, 40.0f, 20.0f, 0.0f, 70, 40.0f, 2.0f, 0.0f, 35.0f, false, 0.0f, 0.0f, 0.0f, 0.0f, kSinCurva},
        {"the receiver facing his own goal: none", 0, 40.0f, 20.0f, 0.0f, 70, 40.0f, 2.0f, pi, 50.0f, false, 0.0f, 0.0f, 0.0f, 0.0f,
         kSinCurva},
        {"the receiver 21 m from their line: none", 0, 40.0f, 20.0f, 0.0f, 70, 31.5f, 2.0f, 0.0f, 50.0f, false, 0.0f, 0.0f, 0.0f, 0.0f,
         kSinCurva},
    };
    for (const Caso& c : casos) {
        PasePrueba t;
        t.p.sim->m_nPeriodo = c.periodo;
        t.pasador.PonerPosicion(C3DPoint(c.xPasador, c.yPasador, 0.0f));
        t.pasador.m_fRumbo = c.rumboPasador;
        t.pasador.m_nCualidad10 = c.centro;
        t.receptor.PonerPosicion(C3DPoint(c.xReceptor, c.yReceptor, 0.0f));
        t.receptor.m_fRumbo = c.rumboReceptor;
        t.ellos.m_fLineaFueraJuego = c.lineaRival;
        CJugadorSim::SCentro centro;
        CJugadorSim* r = t.pasador.PlanCentro(centro);
        if (!c.hay) {
            EXPECT_EQ(r, nullptr) << c.nombre;
            continue;
        }
        EXPECT_EQ(r, &t.receptor) << c.nombre;
        EXPECT_NEAR(centro.objetivo.x, c.x, 1e-3f) << c.nombre;
        EXPECT_NEAR(centro.objetivo.y, c.y, 1e-3f) << c.nombre;
        EXPECT_NEAR(centro.objetivo.z, c.z, 1e-4f) << c.nombre;
        EXPECT_FLOAT_EQ(centro.elevacion, c.elevacion) << c.nombre;
        EXPECT_EQ(centro.elevado, c.curva != kSinCurva) << c.nombre;
        switch (c.curva) {
        case kSinCurva: EXPECT_FLOAT_EQ(centro.curva, 0.0f) << c.nombre; break;
        case kNegativa:
            EXPECT_LE(centro.curva, -0.06f) << c.nombre;
            EXPECT_GE(centro.curva, -0.15f) << c.nombre;
            break;
        case kPositiva:
            EXPECT_GE(centro.curva, 0.06f) << c.nombre;
            EXPECT_LE(centro.curva, 0.15f) << c.nombre;
            break;
        }
    }
}

}  // namespace

namespace {

// Who crosses: out wide within 20 m of their goal line and wider than 7 m; within 15 m and wider
// than 10 m when his side is losing. A cross is a pass to the designated receiver.
TEST(PaseJugador, CentraSoloDesdeLaBandaCercaDeSuLinea)
{
    const struct {
        const char* nombre;
        float x, y;
        bool perdiendo;
        bool centra;
    } casos[] = {
        {"12.5 m from the line, 20 m wide", 40.0f, 20.0f, false, true},
        {"12.5 m out, 7 m wide: too central", 40.0f, 7.0f, false, false},
        {"12.5 m out, 8 m wide", 40.0f, 8.0f, false, true},
        {"20 m out: too far", 32.5f, 20.0f, false, false},
        {"19 m out", 33.5f, 20.0f, false, true},
        {"losing, 19 m out: too far", 33.5f, 20.0f, true, false},
        {"losing, 12.5 m out, 10 m wide: too central", 40.0f, -10.0f, true, false},
        {"losing, 12.5 m out, 11 m wide", 40.0f, -11.0f, true, true},
    };
    for (const auto& c : casos) {
        PasePrueba t;
        t.pasador.PonerPosicion(C3DPoint(c.x, c.y, 0.0f));
        t.pasador.m_nCualidad10 = 70;
        t.receptor.PonerPosicion(C3DPoint(42.0f, 0.0f, 0.0f));
        t.ellos.m_fLineaFueraJuego = 50.0f;
        t.ellos.m_nGoles = c.perdiendo ? 1 : 0;
        CBalon& b = t.BalonSuelto(C3DPoint(c.x + 0.5f, c.y, 0.0f), C3DPoint());
        b.m_pReceptorDesignado = nullptr;
        const int pases = t.nos.m_nPases;
        EXPECT_EQ(t.pasador.Centrar(), c.centra) << c.nombre;
        EXPECT_EQ(b.m_pReceptorDesignado, c.centra ? &t.receptor : nullptr) << c.nombre;
        EXPECT_EQ(t.nos.m_nPases - pases, c.centra ? 1 : 0) << c.nombre;
        EXPECT_EQ(t.nos.m_nCentros, c.centra ? 1 : 0) << c.nombre;
        if (c.centra) {
            EXPECT_GT(b.m_vUltimoChute.ModuloXY(), 0.0f) << c.nombre;
        }
    }
}

}  // namespace

namespace {

// These draw from the thread's generator outside a match: they leave it as they found it.
struct AzarIntacto {
    uint32_t estado = klb_rand_estado();
    ~AzarIntacto() { klb_srand(estado); }
};

// The ball contact step of any player, not only his side's chaser: a loose ball that comes within
// 0.7 m of him at most 0.5 m high is his; side 0's pass to its number 9 is cut out by side 1's
// number 4 (or its goalkeeper, nowhere near his area) standing in its way.
TEST(PaseJugador, ElBalonSueltoEsDeQuienLoAlcanza)
{
    const AzarIntacto azar;
    struct Caso {
        const char* nombre;
        float dx, z;          // the ball from side 1's number 4 (at (10, 0)), and its height
        int rival;            // side 1's player in the way (0 its goalkeeper)
        int bloqueo;          // the ball's block ticks
        int espera;           // his wait after his own last kick
        uint32_t estado;
        bool juega;
    };
    const Caso casos[] = {
        {"0.6 m off, 0.3 m high: cut out", 0.6f, 0.3f, 4, 0, 0, CSimulador::kJuego, true},
        {"at his feet", 0.0f, 0.11f, 4, 0, 0, CSimulador::kJuego, true},
        {"0.75 m off: out of reach", 0.75f, 0.3f, 4, 0, 0, CSimulador::kJuego, false},
        {"0.6 m high: over him", 0.6f, 0.6f, 4, 0, 0, CSimulador::kJuego, false},
        {"blocked ball", 0.6f, 0.3f, 4, 5, 0, CSimulador::kJuego, false},
        {"he has just kicked it", 0.6f, 0.3f, 4, 0, 10, CSimulador::kJuego, false},
        {"not in open play", 0.6f, 0.3f, 4, 0, 0, CSimulador::kSaqueBanda, false},
        {"a goalkeeper far from his area: his too", 0.6f, 0.3f, 0, 0, 0, CSimulador::kJuego, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PasePrueba t;
        CJugadorSim& el = t.Rival(c.rival, 10.0f, 0.0f);
        el.m_nEspera = c.espera;
        t.receptor.PonerPosicion(C3DPoint(20.0f, 0.0f, 0.0f));
        CBalon& b = t.BalonSuelto(C3DPoint(10.0f - c.dx, 0.0f, c.z), C3DPoint(0.5f, 0.0f, 0.0f));
        b.PonerUltimoJugador(&t.pasador);
        b.m_pReceptorDesignado = &t.receptor;
        b.m_nTicksBloqueo = c.bloqueo;
        t.nos.m_bPaseEnCurso = 1;
        t.p.sim->m_nEstado = c.estado;
        EXPECT_EQ(el.ContactoBalon(), c.juega);
        EXPECT_EQ(b.m_pUltimoJugador == &el, c.juega);
        EXPECT_EQ(t.nos.m_bPaseEnCurso == 0, c.juega);
    }
    // Outside the pitch nobody takes it.
    PasePrueba t;
    CJugadorSim& el = t.Rival(4, 52.8f, 0.0f);
    CBalon& b = t.BalonSuelto(C3DPoint(52.7f, 0.0f, 0.2f), C3DPoint(0.3f, 0.0f, 0.0f));
    b.PonerUltimoJugador(&t.pasador);
    EXPECT_FALSE(el.ContactoBalon());
    EXPECT_EQ(b.m_pUltimoJugador, &t.pasador);
}

// A ball that a rival has just lost, met within a metre of him: the contact step plays it like any
// loose ball, even for the roughest player over many draws: never a foul, no card or restart spot,
// and the rival who lost it is not held up.
TEST(PaseJugador, ElBalonQueUnRivalAcabaDePerderSeJuegaSinFalta)
{
    const AzarIntacto azar;
    struct Caso {
        const char* nombre;
        float rumbo;   // his heading: 0 away from the rival, pi towards him
        float dx, z;   // the ball from him (at (10, 0)), and its height
    };
    const Caso casos[] = {
        {"facing the rival, the ball at his feet", 3.14159265f, 0.1f, 0.11f},
        {"facing the rival, the ball 0.6 m off", 3.14159265f, 0.6f, 0.3f},
        {"turned away, the ball 0.4 m off", 0.0f, 0.4f, 0.2f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (uint32_t semilla = 1; semilla <= 60; ++semilla) {
            klb_srand(semilla);
            PasePrueba t;
            CSimulador& s = *t.p.sim;
            CJugadorSim& yo = t.Rival(4, 10.0f, 0.0f);
            yo.m_nCualidad3 = 100;  // aggression
            yo.m_fRumbo = c.rumbo;
            t.pasador.PonerPosicion(C3DPoint(9.0f - c.dx, 0.0f, 0.0f));
            CBalon& b = t.BalonSuelto(C3DPoint(10.0f - c.dx, 0.0f, c.z), C3DPoint(0.3f, 0.0f, 0.0f));
            b.PonerUltimoJugador(&t.pasador);
            ASSERT_TRUE(yo.ContactoBalon()) << "seed " << semilla;
            EXPECT_EQ(b.m_pUltimoJugador, &yo) << "seed " << semilla;
            EXPECT_EQ(s.m_pImplicado, nullptr) << "seed " << semilla;
            EXPECT_EQ(t.ellos.m_nFaltas, 0) << "seed " << semilla;
            EXPECT_EQ(s.m_bPuntoFaltaEscrito, 0) << "seed " << semilla;
            EXPECT_EQ(t.pasador.m_nEspera, 0) << "seed " << semilla;
            EXPECT_EQ(t.ellos.m_nEntradas, 1) << "seed " << semilla << ": a ball won from the rivals";
        }
    }
}

// Without the ball (closing down, action 24) a player's formation point lies a quarter of the way
// from his place in the shape towards the rival nearest him; with it (supporting, action 43) his
// point does not follow the rivals. The ball lies loose within the side's pressing distance of the
// goal it attacks, where the side's pressure does not draw the point towards the ball.
TEST(PaseJugador, SinElBalonSuSitioSeAcercaAlRivalMasCercano)
{
    const AzarIntacto azar;
    struct Caso {
        const char* nombre;
        int conBalon;      // the side of the last touch
        int accion;        // the action his decision puts him in
        float movido;      // the metres the nearest rival moves across between the two looks
    };
    const Caso casos[] = {
        {"defending: a quarter of the rival's move", 1, 24, 0.25f},
        {"attacking: none of it", 0, 43, 0.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        C3DPoint sitios[2];
        for (int vez = 0; vez < 2; ++vez) {
            PasePrueba t;
            CJugadorSim& yo = t.nos.m_aJugadores[6];
            yo.PonerPosicion(C3DPoint(-10.0f, 0.0f, 0.0f));
            t.Rival(8, -6.0f, vez == 0 ? 0.0f : 4.0f);
            t.receptor.PonerPosicion(C3DPoint(43.0f, -19.0f, 0.0f));  // his side's nearest to the ball
            // The ball loose far up the pitch on the other wing, its last touch by the given side.
            CBalon& b = t.BalonSuelto(C3DPoint(45.0f, -20.0f, 0.0f), C3DPoint());
            b.PonerUltimoJugador(c.conBalon == 0 ? &t.nos.m_aJugadores[9] : &t.ellos.m_aJugadores[9]);
            t.RecalcularTacticas();
            ASSERT_LT(b.m_vPos.DistanciaXY(yo.PorteriaRival()), t.nos.m_Presion.m_fDistanciaPresion);
            ASSERT_EQ(yo.m_pCercanoRival, &t.ellos.m_aJugadores[8]);
            // Just off the ball: the first tick puts him in the action for whose ball it is, the
            // second plays it.
            yo.PonerAccion(0, 15);
            for (int tick = 0; tick < 2; ++tick)
                yo.Mover();
            ASSERT_EQ(yo.m_nAccion, c.accion);
            sitios[vez] = yo.m_vPuntoFormacion;
        }
        EXPECT_GT(sitios[0].DistanciaXY(C3DPoint()), 1.0f) << "a point was set";
        EXPECT_NEAR(sitios[1].x - sitios[0].x, 0.0f, 1e-4f);
        EXPECT_NEAR(sitios[1].y - sitios[0].y, 4.0f * c.movido, 1e-4f);
    }
}

}  // namespace

namespace {

// A ball played to a player near their goal: he shoots first time when he would be within his
// reach of its centre a second on (his position carried on 30 ticks at his pace), else he keeps it
// or plays it on; nobody of theirs near him, their goalkeeper on his line. The reach follows the
// match's length: 24 m at the default 8 minutes, 21.6 m at 4, 25.5 m at 12, 27.5 m at 20.
TEST(PaseJugador, TiraDePrimeraSoloSiEnUnSegundoEstaraASuAlcance)
{
    const AzarIntacto azar;
    struct Caso {
        const char* nombre;
        int ticksMitad;
        float distancia;   // from their goal centre, straight in front of it
        float rapidez;     // metres a tick
        float rumbo;       // 0 towards their goal
        bool tira;
    };
    const Caso casos[] = {
        {"8 minutes, 23.8 m out, standing", 7200, 23.8f, 0.0f, 0.0f, true},
        {"8 minutes, 24.2 m out, standing", 7200, 24.2f, 0.0f, 0.0f, false},
        {"8 minutes, 29 m out, running at goal: 23 m a second on", 7200, 29.0f, 0.2f, 0.0f, true},
        {"8 minutes, 23 m out, running away from goal: 29 m a second on", 7200, 23.0f, 0.2f, 3.14159265f, false},
        {"4 minutes, 21.4 m out, standing", 3600, 21.4f, 0.0f, 0.0f, true},
        {"4 minutes, 21.8 m out, standing", 3600, 21.8f, 0.0f, 0.0f, false},
        {"12 minutes, 25.3 m out, standing", 10800, 25.3f, 0.0f, 0.0f, true},
        {"12 minutes, 25.7 m out, standing", 10800, 25.7f, 0.0f, 0.0f, false},
        {"20 minutes, 27.3 m out, standing", 18000, 27.3f, 0.0f, 0.0f, true},
        {"20 minutes, 27.8 m out, standing", 18000, 27.8f, 0.0f, 0.0f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PasePrueba t;
        t.p.sim->m_nTicksMitad = c.ticksMitad;
        CJugadorSim& portero = t.Rival(0, 52.5f, 0.0f);
        (void)portero;
        CJugadorSim& yo = t.receptor;
        yo.PonerPosicion(C3DPoint(52.5f - c.distancia, 0.0f, 0.0f));
        yo.m_fVelocidad = c.rapidez;
        yo.m_fRumbo = c.rumbo;
        CBalon& b = t.BalonSuelto(C3DPoint(yo.m_fX + 0.3f, 0.0f, 0.11f), C3DPoint(-0.05f, 0.0f, 0.0f));
        b.PonerUltimoJugador(&t.pasador);
        b.m_pReceptorDesignado = &yo;
        t.RecalcularTacticas();
        const int tiros = t.nos.m_nTiros;
        ASSERT_TRUE(t.Contacto(yo));
        EXPECT_EQ(t.nos.m_nTiros - tiros, c.tira ? 1 : 0);
    }
}

}  // namespace

namespace {

// A ball come to a player 15 m from their goal, a free team-mate across the area to play it to
// first time (his zone's receiver nearest the penalty spot): chasing a loose ball (action 28) he
// passes 3 times in 10 and shoots otherwise; in another action, or with nobody to play it to (in
// the middle of their end his zone has no first-time receiver), he always shoots.
TEST(PaseJugador, ConTiroElPerseguidorPasaDePrimeraTresDeCadaDiez)
{
    const AzarIntacto azar;
    struct Caso {
        const char* nombre;
        int accion;
        float y;         // his place across, 12.5 m out from their goal line
        bool companero;  // a first-time receiver for him there
        int pasesMin, pasesMax;  // of kVeces
    };
    constexpr int kVeces = 300;
    const Caso casos[] = {
        {"chasing the ball, a team-mate free", 28, 8.0f, true, 70, 110},
        {"helping the side on the ball", 43, 8.0f, true, 0, 0},
        {"chasing the ball, nobody to play to", 28, 2.0f, false, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        int pases = 0, tiros = 0;
        for (int vez = 0; vez < kVeces; ++vez) {
            PasePrueba t;
            t.Rival(0, 52.5f, 0.0f);
            t.Rival(2, 45.0f, -25.0f);  // their last line behind everybody of ours
            CJugadorSim& yo = t.receptor;
            CJugadorSim& companero = t.pasador;
            yo.PonerPosicion(C3DPoint(40.0f, c.y, 0.0f));
            yo.m_nZonaJugador = 9;
            companero.PonerPosicion(C3DPoint(40.0f, -5.0f, 0.0f));
            CBalon& b = t.BalonSuelto(C3DPoint(yo.m_fX + 0.3f, yo.m_fY, 0.11f), C3DPoint(-0.05f, 0.0f, 0.0f));
            b.PonerUltimoJugador(&t.nos.m_aJugadores[3]);
            b.m_pReceptorDesignado = nullptr;
            t.RecalcularTacticas();
            yo.PonerAccion(c.accion, 150);
            ASSERT_EQ(yo.BuscarCompaneroPrimera(), c.companero ? &companero : nullptr);
            klb_srand(777u + static_cast<uint32_t>(vez) * 2654435761u);
            const int antes = t.nos.m_nTiros;
            ASSERT_TRUE(t.Contacto(yo));
            if (b.m_pReceptorDesignado == &companero || yo.m_pReceptor == &companero)
                ++pases;
            tiros += t.nos.m_nTiros - antes;
        }
        EXPECT_GE(pases, c.pasesMin);
        EXPECT_LE(pases, c.pasesMax);
        EXPECT_EQ(pases + tiros, kVeces) << "a shot whenever no pass";
    }
}

// A defender met by the ball near his own goal with a rival on him clears it first time: one time
// in eight behind his own goal line wide of the posts (a corner for them), 35 in 100 over the
// near touchline, the rest upfield. Out wide every slice crosses the goal line well outside the posts;
// in front of the goal the slice is only taken where it would (else he clears upfield).
TEST(PaseJugador, UnDespejeApuradoSeVaAlCornerUnaVezDeCadaOcho)
{
    const AzarIntacto azar;
    klb_srand(2024);
    struct Caso {
        const char* nombre;
        float y;              // across the pitch, 6.5 m out from his goal line
        float detrasMin, detrasMax;  // the share of clearances that go behind his goal line
    };
    const Caso casos[] = {
        {"out wide: every slice goes behind", 15.0f, 0.07f, 0.17f},
        {"in front of the goal: only slices wide of the posts", 0.0f, 0.05f, 0.145f},
    };
    // Enough of them that each band lies four and a half to six standard deviations either side of
    // its draw's share (one in eight behind out wide, four in five of that in front of the goal, 35
    // in 100 over the touchline): any seed's draws pass, not only this one's; a fifth behind, as
    // the slice once was, fails both, and so does the touchline's 45 in 100 of before.
    constexpr int kVeces = 1000;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PasePrueba t;
        CJugadorSim& yo = t.nos.m_aJugadores[2];
        int detras = 0, banda = 0, despejes = 0;
        for (int vez = 0; vez < kVeces; ++vez) {
            yo.PonerPosicion(C3DPoint(-46.0f, c.y, 0.0f));
            yo.m_fVelocidad = 0.0f;
            yo.m_fRumbo = 0.0f;
            yo.m_nEspera = 0;
            t.Rival(7, -44.5f, c.y + 1.5f);
            CBalon& b = t.BalonSuelto(C3DPoint(-45.7f, c.y, 0.11f), C3DPoint(-0.05f, 0.0f, 0.0f));
            b.PonerUltimoJugador(&t.pasador);
            b.m_nTicksBloqueo = 0;
            t.RecalcularTacticas();
            ASSERT_TRUE(t.Contacto(yo));
            const C3DPoint v = b.m_vVel;
            if (v.ModuloXY() < 0.3f)
                continue;
            ++despejes;
            if (v.x < 0.0f) {
                ++detras;
                // Where it crosses his goal line: wide of the posts.
                const float yLinea = b.m_vPos.y + v.y * (b.m_vPos.x + 52.5f) / -v.x;
                EXPECT_GT(std::fabs(yLinea), 3.66f);
            } else if (v.y * (c.y >= 0.0f ? 1.0f : -1.0f) > 0.0f &&
                       (34.0f - std::fabs(b.m_vPos.y)) * v.x / std::fabs(v.y) < 40.0f) {
                ++banda;  // over the near touchline within 40 m up the pitch
            }
        }
        EXPECT_EQ(despejes, kVeces);
        EXPECT_GE(detras, static_cast<int>(c.detrasMin * kVeces));
        EXPECT_LE(detras, static_cast<int>(c.detrasMax * kVeces));
        EXPECT_GE(banda, static_cast<int>(0.28f * kVeces));
        EXPECT_LE(banda, static_cast<int>(0.42f * kVeces));
    }
}

// A hurried clearance by the side's hardest kicker leaves no faster than the cap for its distance
// (120 km/h from 40 m, 100 from 50): the few that would leave faster are held to it.
TEST(PaseJugador, UnDespejeNoPasaDelTopeDeSuDistancia)
{
    const AzarIntacto azar;
    klb_srand(2026);
    PasePrueba t;
    CJugadorSim& yo = t.nos.m_aJugadores[2];
    yo.m_nPotencia = 100;
    int despejes = 0, topados = 0;
    for (int vez = 0; vez < 300; ++vez) {
        yo.PonerPosicion(C3DPoint(-46.0f, 5.0f, 0.0f));
        yo.m_fVelocidad = 0.0f;
        yo.m_fRumbo = 0.0f;
        yo.m_nEspera = 0;
        t.Rival(7, -44.5f, 6.5f);
        CBalon& b = t.BalonSuelto(C3DPoint(-45.7f, 5.0f, 0.11f), C3DPoint(-0.05f, 0.0f, 0.0f));
        b.PonerUltimoJugador(&t.pasador);
        b.m_nTicksBloqueo = 0;
        t.RecalcularTacticas();
        ASSERT_TRUE(t.Contacto(yo));
        const float v = b.m_vVel.Modulo();
        if (v < 0.3f)
            continue;
        ++despejes;
        const float tope = CJugadorSim::TopeVelocidadGolpe(b.m_vPos.Distancia(b.m_vObjetivoGolpe), 0);
        EXPECT_LE(v, tope + 1e-4f) << "clearance " << vez;
        topados += v > tope - 1e-4f ? 1 : 0;
    }
    EXPECT_EQ(despejes, 300);
    EXPECT_GT(topados, 0);
}

// A ball played to a team-mate and met first time by another of the side with a kick that names
// nobody: a shot, a hurried clearance. The kick is no pass to the man the ball had been meant for,
// and he is no longer its receiver (sent after the shot as its man, he left his place for it). A
// rival named by the ball is not the kicker's to clear.
TEST(PaseJugador, UnGolpeSinReceptorNoEsPaseAlQueIbaElBalon)
{
    const AzarIntacto azar;
    klb_srand(2025);
    struct Caso {
        const char* nombre;
        float x, y;          // the kicker, the ball at his feet
        float rx, ry;        // a rival near him (none when rx is 0)
        bool rivalNombrado;  // the ball was named for a rival, else for a team-mate
    };
    const Caso casos[] = {
        {"a shot from 12.5 m", 40.0f, 0.0f, 0.0f, 0.0f, false},
        {"a clearance near his own goal", -46.0f, 15.0f, -44.5f, 16.5f, false},
        {"a shot on a ball named for a rival", 40.0f, 0.0f, 0.0f, 0.0f, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PasePrueba t;
        CJugadorSim& yo = t.nos.m_aJugadores[2];
        yo.PonerPosicion(C3DPoint(c.x, c.y, 0.0f));
        yo.m_fRumbo = 0.0f;
        yo.m_nEspera = 0;
        if (c.rx != 0.0f)
            t.Rival(7, c.rx, c.ry);
        CJugadorSim& nombrado = c.rivalNombrado ? t.ellos.m_aJugadores[4] : t.receptor;
        CBalon& b = t.BalonSuelto(C3DPoint(c.x + 0.3f, c.y, 0.11f), C3DPoint(-0.05f, 0.0f, 0.0f));
        b.PonerUltimoJugador(&t.pasador);
        b.m_nTicksBloqueo = 0;
        b.m_pReceptorDesignado = &nombrado;
        t.RecalcularTacticas();
        const int pases = t.nos.m_nPases, tiros = t.nos.m_nTiros;
        ASSERT_TRUE(t.Contacto(yo));
        ASSERT_GT(b.m_vVel.ModuloXY(), 0.3f) << "struck";
        EXPECT_EQ(t.nos.m_nTiros - tiros, c.rx == 0.0f ? 1 : 0);
        EXPECT_EQ(t.nos.m_nPases, pases);
        EXPECT_EQ(t.nos.m_bPaseEnCurso, 0);
        EXPECT_EQ(b.m_pReceptorDesignado, c.rivalNombrado ? &nombrado : nullptr);
    }
}

}  // namespace

namespace {

// A loose ball comes to the feet of a player of side 0 (attacking +x) with nothing planned for it:
// no shot (their goalkeeper on his line), no cross, no first-time receiver; its last touch was a
// team-mate's far behind. With no rival within 10 m he brings it under control, wherever he is.
// With one within 6 m he plays it first time to a free team-mate further on, else lays it off to
// one behind him, else lofts it into space to drop at least 14 m short of their goal line (from
// nearer that line, back to it). Never a flat drive, never a ball aimed at their goal line.
TEST(PaseJugador, UnBalonSueltoSinJugadaSeControlaOSeJuegaAUnCompanero)
{
    const AzarIntacto azar;
    enum Salida { kControla, kPasa, kAlEspacio };
    struct Caso {
        const char* nombre;
        float x, y;               // where he meets it
        float rx, ry;             // the nearest rival from him (none when rx is 0 and ry is 0)
        float cx;                 // a free team-mate this far along the attack from him (0: none)
        Salida salida;
    };
    const Caso casos[] = {
        {"their half, nobody near", 15.0f, 12.0f, 0.0f, 0.0f, 0.0f, kControla},
        {"own half, nobody near", -25.0f, 12.0f, 0.0f, 0.0f, 0.0f, kControla},
        {"a rival 12 m off does not hurry him", -5.0f, 12.0f, 0.0f, -12.0f, 0.0f, kControla},
        {"a rival 2 m off, a team-mate 15 m on", 0.0f, 12.0f, 0.0f, -2.0f, 15.0f, kPasa},
        {"a rival 5 m off, a team-mate 12 m back", 0.0f, 12.0f, 0.0f, -5.0f, -12.0f, kPasa},
        {"a rival 2 m off, nobody to play to, in his half", -20.0f, 12.0f, 0.0f, -2.0f, 0.0f, kAlEspacio},
        {"a rival 2 m off, nobody to play to, 15 m past halfway", 15.0f, 12.0f, 0.0f, -2.0f, 0.0f, kAlEspacio},
        {"a rival 2 m off, 20 m from their goal line out wide", 32.5f, 22.0f, 0.0f, -2.0f, 0.0f, kAlEspacio},
    };
    constexpr int kVeces = 12;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        int salidas[3] = {0, 0, 0};
        for (int vez = 0; vez < kVeces; ++vez) {
            PasePrueba t;
            t.Rival(0, 52.5f, 0.0f);  // their goalkeeper on his line
            t.Rival(2, 42.0f, -25.0f);  // and a defender deep: nobody of ours is offside
            CJugadorSim& yo = t.pasador;
            yo.PonerPosicion(C3DPoint(c.x, c.y, 0.0f));
            if (c.rx != 0.0f || c.ry != 0.0f)
                t.Rival(5, c.x + c.rx, c.y + c.ry);
            CJugadorSim& companero = t.receptor;
            companero.PonerPosicion(c.cx != 0.0f ? C3DPoint(c.x + c.cx, c.y, 0.0f) : C3DPoint(-45.0f, 27.0f, 0.0f));
            CBalon& b = t.BalonSuelto(C3DPoint(c.x - 0.3f, c.y, 0.11f), C3DPoint(0.05f, 0.0f, 0.0f));
            b.PonerUltimoJugador(&t.nos.m_aJugadores[3]);
            b.m_pReceptorDesignado = nullptr;
            t.RecalcularTacticas();
            yo.m_nZonaJugador = 0;  // no first-time receiver by his zone
            klb_srand(12345u + static_cast<uint32_t>(vez) * 2654435761u);  // each time other draws
            ASSERT_TRUE(t.Contacto(yo));
            if (b.m_pReceptorDesignado) {
                EXPECT_EQ(b.m_pReceptorDesignado, &companero);
                ++salidas[kPasa];
            } else if (b.m_pPoseedor == &yo) {
                EXPECT_EQ(yo.m_nFramePase, 0);
                ++salidas[kControla];
            } else {
                ASSERT_EQ(b.m_pPoseedor, nullptr);
                // Lofted (25 to 40 degrees above the ground, a little less on a short ball from
                // the ball's height) to drop 14 m short of their goal line or more, inside the
                // touchlines; up the pitch from where there is room for it.
                const C3DPoint v = b.m_vVel;
                const float grados = std::atan2(v.z, v.ModuloXY()) * 180.0f / 3.14159265f;
                EXPECT_GE(grados, 20.0f);
                EXPECT_LE(grados, 42.0f);
                const float borde = t.p.sim->m_fMitadLargo - 14.0f;
                EXPECT_LE(b.m_vObjetivoGolpe.x, borde + 0.01f);
                EXPECT_LT(std::fabs(b.m_vObjetivoGolpe.y), t.p.sim->m_fMitadAncho);
                if (borde - c.x >= 12.0f) {
                    EXPECT_GT(v.x, 0.0f);
                    EXPECT_GE(b.m_vObjetivoGolpe.x, c.x + 5.0f);
                }
                ++salidas[kAlEspacio];
            }
        }
        EXPECT_EQ(salidas[c.salida], kVeces) << "controls " << salidas[kControla] << ", passes " << salidas[kPasa]
                                             << ", into space " << salidas[kAlEspacio];
    }
}

// Pressing a rival who holds the ball aims 2 m on from him towards the goal he attacks, the sideways
// offset 0.5 m shorter (none when he faces the goal straight on), and the presser meets that point
// where it will be when the holder runs on: the point itself while he stands, further along his
// way while he runs. Worked by hand (side 0 attacks +x in the first period, side 1 -x).
TEST(PaseJugador, PuntoDondeSeEncimaAlPoseedor)
{
    struct Caso {
        const char* nombre;
        int lado;
        float x, y;
        float ex, ey;
    };
    const Caso casos[] = {
        {"wide to +y, attacking -x", 1, 0.0f, 10.0f, -1.96468f, 10.12578f},
        {"wide to -y, attacking -x", 1, 0.0f, -10.0f, -1.96468f, -10.12578f},
        {"straight at the goal, -x", 1, 0.0f, 0.0f, -2.0f, 0.0f},
        {"straight at the goal, +x", 0, 40.0f, 0.0f, 42.0f, 0.0f},
        {"by the goal line", 0, 50.5f, 20.0f, 50.69901f, 18.50993f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PasePrueba t;
        CJugadorSim& lleva = t.p.sim->m_aEquipos[c.lado].m_aJugadores[7];
        lleva.PonerPosicion(C3DPoint(c.x, c.y, 0.0f));
        const C3DPoint m = CJugadorSim::PuntoDelantePoseedor(lleva);
        EXPECT_NEAR(m.x, c.ex, 1e-4f);
        EXPECT_NEAR(m.y, c.ey, 1e-4f);
    }
    // Meeting it: side 0's holder at the centre spot, the presser of side 1 15 m ahead of him.
    PasePrueba t;
    CJugadorSim& lleva = t.pasador;
    CJugadorSim& el = t.Rival(6, 15.0f, 4.0f);
    el.m_fRumbo = 3.14159265f;
    el.m_fVelocidad = 0.25f;
    const C3DPoint delante = CJugadorSim::PuntoDelantePoseedor(lleva);
    lleva.m_fVelocidad = 0.0f;
    const C3DPoint quieto = el.PuntoAlPaso(delante, CJugadorSim::VelocidadHaciaSuDestino(lleva));
    EXPECT_NEAR(quieto.DistanciaXY(delante), 0.0f, 1e-4f) << "standing: the point itself";
    lleva.m_fRumbo = 0.0f;
    lleva.m_vDestino = C3DPoint(30.0f, 0.0f, 0.0f);
    lleva.m_fVelocidad = 0.2f;
    const C3DPoint v = CJugadorSim::VelocidadHaciaSuDestino(lleva);
    EXPECT_NEAR(v.x, 0.2f, 1e-5f);
    EXPECT_NEAR(v.y, 0.0f, 1e-5f);
    const C3DPoint corriendo = el.PuntoAlPaso(delante, v);
    EXPECT_GT(corriendo.x, delante.x + 2.0f) << "running: further along his way";
    EXPECT_NEAR(corriendo.y, delante.y, 1e-4f);
}

// Without the ball, the two of a side nearest a rival who holds it press him: in action 24 each
// goes in once the ball is within 2.5 m of his foot (a slide 2 m off), and from further off he runs
// at him. The third nearest of the side, only 0.4 m further off again, keeps to his place: he never
// goes in. With the ball 2.8 m from his foot nobody goes in yet: he comes closer first.
TEST(PaseJugador, LosDosMasCercanosDelEquipoEncimanAlPoseedor)
{
    struct Caso {
        float separacion;
        bool entra;
    };
    const Caso casos[] = {{1.5f, true}, {3.0f, true}, {3.8f, false}, {5.0f, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.separacion << " m off");
        PasePrueba t;
        CJugadorSim& lleva = t.pasador;
        lleva.PonerPosicion(C3DPoint(-20.0f, 0.0f, 0.0f));
        t.BalonAlPie(lleva);
        CJugadorSim& el = t.Rival(6, -20.0f + c.separacion, 0.0f);
        CJugadorSim& otro = t.Rival(5, -20.0f + c.separacion + 0.4f, 0.0f);
        CJugadorSim& tercero = t.Rival(4, -20.0f + c.separacion + 0.8f, 0.0f);
        el.m_fRumbo = otro.m_fRumbo = tercero.m_fRumbo = 3.14159265f;
        t.RecalcularTacticas();
        ASSERT_TRUE(el.PresionaAlPoseedor());
        ASSERT_TRUE(otro.PresionaAlPoseedor());
        ASSERT_FALSE(tercero.PresionaAlPoseedor());
        for (CJugadorSim* j : {&el, &otro, &tercero}) {
            j->PonerAccion(24, 150);
            j->m_bMovido = 0;
            j->EjecutarAccion();
        }
        EXPECT_EQ(el.m_nTipoEntrada != 0, c.entra);
        EXPECT_EQ(otro.m_nTipoEntrada != 0, c.entra);
        if (c.separacion == 3.0f) {
            EXPECT_EQ(el.m_nTipoEntrada, 20) << "a slide";
            EXPECT_EQ(otro.m_nTipoEntrada, 20) << "a slide";
        }
        EXPECT_EQ(tercero.m_nTipoEntrada, 0);
    }
}

// A defender the holder has got past stays on his feet away from his own area: with the holder
// between him and his goal he never slides in there, and puts a standing tackle in once the ball is
// at his foot. In or at his own area (he, the holder or the ball in it or within 3 m of it) he goes
// in as the last man does: his figure with a standing tackle when its record meets the ball at his
// foot, else a slide; as a point, met from behind, a slide. Goal-side of the holder he slides in
// anywhere from the same distance. Side 0's holder attacks +x, towards side 1's area (x over 36 m,
// |y| under 20.16 m).
TEST(PaseJugador, BatidoNoSeDesliza)
{
    struct Caso {
        const char* nombre;
        float xPoseedor, xEl;
        int tipo;       // the tackle his figure starts: 20 a slide, 12 standing, 0 none
        int tipoPunto;  // the one he starts as a point
    };
    const Caso casos[] = {
        {"beaten in his area, the ball 2 m from his foot", 42.0f, 40.0f, 20, 20},
        {"beaten in his area, the ball 1 m from his foot", 42.0f, 41.0f, 12, 20},
        {"beaten, he outside the area, the holder in it", 37.0f, 35.0f, 20, 20},
        {"beaten, both outside the area, the ball over its line", 35.6f, 33.6f, 20, 20},
        {"beaten 2.5 m short of the area, the ball 2 m from his foot", 33.5f, 31.5f, 20, 20},
        {"beaten 5 m short of the area, the ball 2 m from his foot", 30.5f, 28.5f, 0, 0},
        {"beaten in midfield, the ball 2 m from his foot", 10.0f, 8.0f, 0, 0},
        {"beaten in the holder's own half, the ball 1 m from his foot", -20.0f, -21.0f, 12, 12},
        {"goal-side in his area, the ball 2 m from his foot", 40.0f, 43.0f, 20, 20},
        {"goal-side in midfield, the ball 2 m from his foot", 8.0f, 11.0f, 20, 20},
        {"goal-side in the holder's own half, the ball 2 m from his foot", -20.0f, -17.0f, 20, 20},
    };
    for (const bool figuras : {true, false}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << c.nombre << (figuras ? ", as his figure" : ", as a point"));
            PasePrueba t;
            if (!figuras)
                simtest::SinFiguras(*t.p.sim);
            CJugadorSim& lleva = t.pasador;
            lleva.PonerPosicion(C3DPoint(c.xPoseedor, 0.0f, 0.0f));
            lleva.m_fRumbo = 0.0f;
            t.BalonAlPie(lleva);
            CJugadorSim& el = t.Rival(6, c.xEl, 0.0f);
            el.m_fRumbo = c.xEl < c.xPoseedor ? 0.0f : 3.14159265f;
            t.RecalcularTacticas();
            ASSERT_TRUE(el.PresionaAlPoseedor());
            const int tipo = figuras ? c.tipo : c.tipoPunto;
            ASSERT_EQ(el.SeQuedaDePie(lleva), c.tipoPunto != 20) << "on his feet unless a point slides";
            // Near the goal the holder attacks, his marker may first turn to pressing him (action
            // 26), which tackles from the next tick on.
            el.PonerAccion(24, 150);
            for (int tick = 0; tick < 2 && el.m_nTipoEntrada == 0; ++tick) {
                el.m_bMovido = 0;
                el.EjecutarAccion();
            }
            EXPECT_EQ(el.m_nTipoEntrada, tipo);
        }
    }
}

// The side's aggression setting away from his area: goal-side in midfield a soft side's player goes
// to ground only in the holder's path (within 70 degrees of the way he is going), the default and a
// hard side's wherever they stand; beaten there none does; in his area every side's does.
TEST(PaseJugador, ElAjusteDeAgresividadDecideSiSeVaAlSuelo)
{
    struct Caso {
        const char* nombre;
        int ajuste;
        float xPoseedor, xEl;
        float rumbo;  // the holder's heading, degrees
        bool dePie;
    };
    const Caso casos[] = {
        {"soft, goal-side in midfield, in the holder's path", 0, 8.0f, 11.0f, 0.0f, false},
        {"soft, goal-side in midfield, beside the holder's way", 0, 8.0f, 11.0f, 90.0f, true},
        {"default, goal-side in midfield, beside the holder's way", 1, 8.0f, 11.0f, 90.0f, false},
        {"hard, goal-side in midfield, beside the holder's way", 2, 8.0f, 11.0f, -90.0f, false},
        {"hard, goal-side in midfield, in the holder's path", 2, 8.0f, 11.0f, 0.0f, false},
        {"soft, beaten in midfield", 0, 10.0f, 8.0f, 180.0f, true},
        {"hard, beaten in midfield", 2, 10.0f, 8.0f, 0.0f, true},
        {"soft, goal-side in his area, beside the holder's way", 0, 40.0f, 43.0f, 90.0f, false},
        {"soft, beaten in his area", 0, 42.0f, 40.0f, 0.0f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PasePrueba t;
        CJugadorSim& lleva = t.pasador;
        lleva.PonerPosicion(C3DPoint(c.xPoseedor, 0.0f, 0.0f));
        lleva.m_fRumbo = c.rumbo * 3.14159265f / 180.0f;
        CJugadorSim& el = t.Rival(6, c.xEl, 0.0f);
        el.m_nAjusteEquipo = c.ajuste;
        EXPECT_EQ(el.SeQuedaDePie(lleva), c.dePie);
    }
}

// Beaten or not is judged where the slide would meet the holder (his place at its first contact
// frame as he runs on): half a metre short of a defender beside him, a holder sprinting on is past
// him by then, and the defender stays on his feet away from his area; standing, or running the
// other way, or at the defender's area, he is slid at.
TEST(PaseJugador, BatidoSeJuzgaDondeLaEntradaLeAlcanzaria)
{
    struct Caso {
        const char* nombre;
        float xPoseedor, xEl;
        float rumbo;      // the holder's heading, degrees (0: towards the defender's goal)
        float velocidad;  // metres a tick
        bool dePie;
    };
    const Caso casos[] = {
        {"half a metre short of him, standing", 10.0f, 10.5f, 0.0f, 0.0f, false},
        {"half a metre short of him, sprinting on", 10.0f, 10.5f, 0.0f, 0.25f, true},
        {"half a metre short of him, jogging on", 10.0f, 10.5f, 0.0f, 0.12f, true},
        {"3 m short of him, jogging on", 7.0f, 10.0f, 0.0f, 0.12f, false},
        {"half a metre short of him, sprinting back the other way", 10.0f, 10.5f, 180.0f, 0.25f, false},
        {"half a metre short of him at his area, sprinting on", 34.0f, 34.5f, 0.0f, 0.25f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PasePrueba t;
        CJugadorSim& lleva = t.pasador;
        lleva.PonerPosicion(C3DPoint(c.xPoseedor, 0.0f, 0.0f));
        lleva.m_fRumbo = c.rumbo * 3.14159265f / 180.0f;
        lleva.m_fVelocidad = c.velocidad;
        CJugadorSim& el = t.Rival(6, c.xEl, 1.0f);
        el.m_nAjusteEquipo = 1;
        EXPECT_EQ(el.SeQuedaDePie(lleva), c.dePie);
    }
}

// A presser within 6 m of the rival holding the ball goes straight for the ball at his best pace,
// from the side or from behind as well; further off he runs to meet him on his way (the point 2 m
// ahead of the holder, where it will be as he runs on).
TEST(PaseJugador, CercaDelPoseedorElQuePresionaVaAlBalon)
{
    struct Caso {
        const char* nombre;
        float x, y;  // the presser
        bool alBalon;
    };
    const Caso casos[] = {
        {"5 m to his side", -20.0f, 5.0f, true},
        {"4 m behind him", -24.0f, 0.0f, true},
        {"5.8 m ahead and aside", -15.0f, 2.9f, true},
        {"7 m to his side", -20.0f, 7.0f, false},
        {"12 m ahead", -8.0f, 0.0f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PasePrueba t;
        CBalon& b = t.p.sim->m_Balon;
        CJugadorSim& lleva = t.pasador;
        lleva.PonerPosicion(C3DPoint(-20.0f, 0.0f, 0.0f));
        lleva.m_fRumbo = 0.0f;
        lleva.m_vDestino = C3DPoint(0.0f, 0.0f, 0.0f);
        lleva.m_fVelocidad = 0.2f;
        t.BalonAlPie(lleva);
        CJugadorSim& el = t.Rival(6, c.x, c.y);
        el.m_fVelocidadMax = 0.3f;
        t.RecalcularTacticas();
        ASSERT_TRUE(el.PresionaAlPoseedor());
        const C3DPoint encuentro =
            el.PuntoAlPaso(CJugadorSim::PuntoDelantePoseedor(lleva), CJugadorSim::VelocidadHaciaSuDestino(lleva));
        ASSERT_GT(encuentro.DistanciaXY(b.m_vPos), 1.0f) << "the two aims apart";
        el.PonerAccion(24, 150);
        el.m_bMovido = 0;
        el.EjecutarAccion();
        EXPECT_EQ(el.m_nTipoEntrada, 0);
        const C3DPoint objetivo = el.m_vObjetivo;
        if (c.alBalon) {
            EXPECT_NEAR(objetivo.DistanciaXY(b.m_vPos), 0.0f, 0.01f);
            EXPECT_NEAR(el.m_fVelocidadDeseada, 0.3f, 1e-5f) << "flat out";
        } else {
            EXPECT_NEAR(objetivo.DistanciaXY(encuentro), 0.0f, 0.01f);
        }
    }
}

}  // namespace
