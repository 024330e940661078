// A human restart taker's aim: elevation, target and curl by his buttons within their limits, the
// throw-in's and the goal kick's own limits, and the kick taken as soon as he presses (a free kick
// after his run-up); the computer's corner and goal kick struck by his record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "entorno_simulador.h"
#include "simulator/animacionessim.h"
#include "simulator/behaviour/figurajugador.h"

namespace {

using simtest::CPartidoPrueba;

constexpr float kGradoApunte = 0.017453292f;

// Player `indice` of side 0 (attacking +x) controlled through input 0 with the buttons held.
CJugadorSim& Humano(CSimulador& s, int indice, std::initializer_list<int> botones)
{
    s.m_nPeriodo = 0;
    CEquipoSim& e = s.m_aEquipos[0];
    CJugadorSim& j = e.m_aJugadores[indice];
    std::memset(s.m_abTeclas, 0, sizeof s.m_abTeclas);
    s.m_abEquipoMando[0] = 0;
    e.m_nControladores = 1;
    e.m_apControlado[0] = &j;
    for (int b : botones)
        s.m_abTeclas[0][b] = 1;
    return j;
}

TEST(ApuntarSaque, BotonesLimitesYSaqueDeBanda)
{
    // The ball at (20, 0); the planned target 20 m ahead at (40, 0): d = (1, 0). Shooting 50: k = 2.
    // {state, taker, buttons, starting elevation (degrees), starting curl, target and elevation and
    // curl afterwards}.
    struct Caso {
        uint32_t estado;
        int indice;
        std::initializer_list<int> botones;
        float elev0, curva0;
        float x, y, elev, curva;
    };
    const uint32_t F = CSimulador::kTiroLibre, B = CSimulador::kSaqueBanda, P = CSimulador::kSaquePuerta;
    const Caso casos[] = {
        {F, 7, {1}, 60, 0, 40, 0, 58, 0},          // lower
        {F, 7, {1}, 41, 0, 40, 0, 40, 0},          // not below 40
        {P, 0, {1}, 61, 0, 40, 0, 60, 0},          // a goalkeeper not below 60
        {F, 7, {3}, 60, 0, 40, 0, 62, 0},          // raise
        {F, 7, {3}, 84, 0, 40, 0, 85, 0},          // not above 85
        {F, 7, {0}, 60, 0, 40, -0.6f, 60, 0},      // sideways
        {F, 7, {2}, 60, 0, 40, 0.6f, 60, 0},
        {F, 7, {1, 0}, 60, 0, 40, 0, 58, 0},       // the first button wins
        {F, 7, {7, 1}, 60, 0, 40.6f, 0, 60, 0},    // fine: further
        {F, 7, {7, 3}, 60, 0, 39.4f, 0, 60, 0},    // nearer
        {F, 7, {7, 0}, 60, 0.29f, 40, 0, 60, 0.3f},  // curl within 0.3
        {F, 7, {7, 2}, 60, 0, 40, 0, 60, -0.02f},
        {B, 7, {7, 1}, 60, 0, 40, 0, 60, 0},       // a throw-in's target never moves along
        {B, 7, {7, 3}, 60, 0, 40, 0, 60, 0},
        {B, 7, {3}, 69, 0.2f, 40, 0, 70, 0},       // within 70 degrees, no curl
        {B, 7, {}, 84, 0, 40, 0, 70, 0},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        CJugadorSim& j = Humano(s, c.indice, c.botones);
        j.m_nCualidad13 = 50;
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.ColocarEn(C3DPoint(20.0f, 0.0f, 0.0f));
        s.m_vGolpePlaneado.objetivo = C3DPoint(40.0f, 0.0f, 0.0f);
        s.m_vGolpePlaneado.elevacion = c.elev0 * kGradoApunte;
        s.m_vGolpePlaneado.curva = c.curva0;
        s.m_vGolpePlaneado.valido = 0;
        s.m_bApuntando = 0;
        j.ApuntarSaque(c.estado);
        const CGolpePlaneado& g = s.m_vGolpePlaneado;
        EXPECT_NEAR(g.objetivo.x, c.x, 1e-3f) << c.estado << " " << c.elev0;
        EXPECT_NEAR(g.objetivo.y, c.y, 1e-3f) << c.estado << " " << c.elev0;
        EXPECT_NEAR(g.elevacion / kGradoApunte, c.elev, 1e-2f) << c.estado << " " << c.elev0;
        EXPECT_NEAR(g.curva, c.curva, 1e-4f) << c.estado << " " << c.elev0;
        EXPECT_EQ(g.valido, 1);
        EXPECT_EQ(s.m_bApuntando, 1);
        // The kick follows the aim.
        EXPECT_LT(s.m_Balon.m_vObjetivoGolpe.DistanciaXY(g.objetivo), 1e-3f);
    }
}

TEST(ApuntarSaque, SaqueDeBandaYDePuertaDentroDelCampo)
{
    for (uint32_t estado : {CSimulador::kSaqueBanda, CSimulador::kSaquePuerta, CSimulador::kTiroLibre}) {
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        CJugadorSim& j = Humano(s, estado == CSimulador::kSaquePuerta ? 0 : 7, {2});
        j.m_nCualidad13 = 10;  // k = 10: 3 m a press
        s.m_Balon.ColocarEn(C3DPoint(0.0f, s.m_fMitadAncho - 1.0f, 0.0f));
        s.m_vGolpePlaneado.objetivo = C3DPoint(10.0f, s.m_fMitadAncho - 1.0f, 0.0f);
        s.m_vGolpePlaneado.elevacion = 60.0f * kGradoApunte;
        // Button 2 moves the target 3 m across, over the near touchline.
        j.ApuntarSaque(estado);
        const bool dentro = estado != CSimulador::kTiroLibre;
        EXPECT_NEAR(s.m_vGolpePlaneado.objetivo.y, dentro ? s.m_fMitadAncho : s.m_fMitadAncho + 2.0f, 1e-3f) << estado;
    }
}

TEST(ApuntarSaque, ElHumanoSacaAlPulsarYDejaElControl)
{
    // {state, button}: a throw-in and a free kick taken with button 4, 5 or 6 long before the wait.
    struct Caso {
        uint32_t estado;
        C3DPoint punto;
        int boton;
        bool sueltaMando;
    };
    const Caso casos[] = {
        {CSimulador::kSaqueBanda, C3DPoint(10.0f, -34.0f, 0.0f), 4, false},
        {CSimulador::kTiroLibre, C3DPoint(10.0f, 5.0f, 0.0f), 5, true},
        {CSimulador::kSaqueCorner, C3DPoint(52.5f, 34.0f, 0.0f), 6, true},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        CJugadorSim& t = Humano(s, 7, {});
        t.m_nCualidad13 = 60;
        s.m_nEstado = c.estado;
        s.m_nLadoSaque = 0;
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.m_vPuntoSaque = c.punto;
        s.m_Balon.ColocarEn(c.punto);
        s.m_pEjecutor = &t;
        for (CEquipoSim& e : s.m_aEquipos)
            e.ColocarJugadores();
        ASSERT_EQ(t.m_nEspera, 450);
        // Waiting: he aims, nothing is kicked.
        for (int k = 0; k < 20; ++k)
            t.Mover();
        EXPECT_EQ(s.m_nEstado, c.estado);
        EXPECT_EQ(s.m_bApuntando, 1);
        s.m_abTeclas[0][c.boton] = 1;
        // A free kick is taken at the end of his run-up (20 ticks, the run-up kind all along, his
        // aim no longer moving) and, with a figure, his free-kick record's frames to its kick step;
        // a throw-in and a corner at their record's frame.
        const bool carrera = c.estado == CSimulador::kTiroLibre;
        int ticks = 0;
        for (; ticks < 30 && s.m_nEstado == c.estado; ++ticks) {
            t.Mover();
            if (s.m_nEstado == c.estado && carrera) {
                EXPECT_EQ(t.m_nTipoAnimacion, CJugadorSim::kTipoGolpeoSaque) << ticks;
            }
        }
        EXPECT_EQ(s.m_nEstado, CSimulador::kJuego) << c.estado;
        if (carrera && t.Figura()) {
            CAnimacionSim* a =
                t.Figura()->m_pAnimaciones ? t.Figura()->m_pAnimaciones->ObtenerAnimacion(AnimacionSegunPie(!t.PieIzquierdo()))
                                           : nullptr;
            ASSERT_NE(a, nullptr);
            const int golpe = CJugadorSim::kTicksCarreraSaque + 1 + a->GetUltimoContacto() - 4;
            EXPECT_GE(ticks, golpe - 2) << "the press, the run-up, then the record to its kick step";
            EXPECT_LE(ticks, golpe + 1);
        } else if (carrera) {
            EXPECT_EQ(ticks, CJugadorSim::kTicksCarreraSaque + 1) << "the press, then the run-up";
        } else if (c.estado == CSimulador::kSaqueBanda && t.Figura()) {
            // The throw plays its own record from the press: the ball leaves his hands at its
            // release frame (its last contact frame - 4).
            CAnimacionSim* a = t.Figura()->m_pAnimaciones ? t.Figura()->m_pAnimaciones->ObtenerAnimacion(206) : nullptr;
            ASSERT_NE(a, nullptr);
            const int suelta = a->GetUltimoContacto() - 4;
            EXPECT_GE(ticks, suelta - 2) << "the throw record's frames";
            EXPECT_LE(ticks, suelta + 1);
        } else if (c.estado == CSimulador::kSaqueCorner && t.Figura()) {
            // The corner kick plays record 223 from the press (the spot's x and y agree in sign):
            // the ball leaves at its kick step (its last contact frame - 4).
            CAnimacionSim* a = t.Figura()->m_pAnimaciones ? t.Figura()->m_pAnimaciones->ObtenerAnimacion(223) : nullptr;
            ASSERT_NE(a, nullptr);
            const int golpe = a->GetUltimoContacto() - 4;
            EXPECT_GE(ticks, golpe - 2) << "the corner record's frames";
            EXPECT_LE(ticks, golpe + 1);
        } else {
            EXPECT_LE(ticks, 5) << c.estado;
        }
        EXPECT_EQ(s.m_bApuntando, 0);
        EXPECT_EQ(t.ControladoPorHumano(), !c.sueltaMando) << c.estado;
    }
}

}  // namespace

namespace {

// The computer's taker with a figure takes a kick-off, a corner, a free kick or a goal kick
// through his record: once the flow has given the restart, his record plays (the standing pass
// record at the kick-off, 223 or 224 by the corner's side, 201 or 202 at a free kick, for the
// goalkeeper's goal kick 233 or 234), the ball lies where it is until the record's kick step (its
// last contact frame - 4) and leaves then.
TEST(ApuntarSaque, ElSaqueDelOrdenadorLoGolpeaSuRegistro)
{
    struct Caso {
        const char* nombre;
        int incidente;
        uint32_t estado;
        C3DPoint punto;
        int registroA, registroB;
    };
    const Caso casos[] = {
        {"corner, x and y agreeing", CSimulador::kIncCorner, CSimulador::kSaqueCorner, C3DPoint(52.5f, 34.0f, 0.0f), 223,
         223},
        {"corner, x and y not", CSimulador::kIncCorner, CSimulador::kSaqueCorner, C3DPoint(52.5f, -34.0f, 0.0f), 224, 224},
        {"goalkeeper's goal kick", CSimulador::kIncPuerta, CSimulador::kSaquePuerta, C3DPoint(-47.0f, 9.16f, 0.0f), 233,
         234},
        {"free kick", CSimulador::kIncFalta, CSimulador::kTiroLibre, C3DPoint(10.0f, 12.0f, 0.0f), 201, 202},
        // A standing man's pass record (kind 11), whichever the kick's length picks.
        {"kick-off", CSimulador::kIncTrasGol, CSimulador::kSaqueCentro, C3DPoint(), -1, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        s.PonerEstado(CSimulador::kJuego);
        // Side 0 takes it: the corner at the goal it attacks, the goal kick from its own area.
        s.m_nLadoSaque = 0;
        s.m_nCodigoFin = c.incidente;
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.m_vPuntoSaque = c.punto;
        s.m_bVolverAPantalla = 1;
        for (int k = 0; k < 3000 && (s.m_nEstado != c.estado || s.m_bVolverAPantalla); ++k)
            s.PasoLocal();
        ASSERT_EQ(s.m_nEstado, c.estado);
        CJugadorSim* t = s.m_pEjecutor;
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(t->MarchaPorFigura());
        if (c.estado == CSimulador::kSaquePuerta && s.m_bSaquePortero)
            GTEST_SKIP() << "from the hands";
        const C3DPoint punto = s.m_Balon.m_vPos;
        int inicio = -1, golpe = -1, registro = -1, tipo = -1;
        for (int k = 0; k < 1200 && golpe < 0; ++k) {
            s.PasoLocal();
            if (inicio < 0 && t->m_nGolpeFigura == CJugadorSim::kGolpeSaque)
                inicio = k, registro = t->Figura()->RegistroActual(), tipo = t->Figura()->TipoActual();
            if (s.m_nEstado != c.estado)
                golpe = k;
            else if (inicio >= 0) {
                EXPECT_LT(s.m_Balon.m_vPos.DistanciaXY(punto), 1e-3f) << "the ball waits, tick " << k;
            }
        }
        ASSERT_GE(inicio, 0) << "his record plays";
        ASSERT_GE(golpe, inicio);
        if (c.registroA >= 0) {
            EXPECT_TRUE(registro == c.registroA || registro == c.registroB) << registro;
        } else {
            EXPECT_EQ(tipo, CJugadorSim::kTipoPase) << registro;
        }
        const CAnimacionSim* a = t->Figura()->m_pAnimaciones->ObtenerAnimacion(registro);
        ASSERT_NE(a, nullptr);
        const int paso = a->GetUltimoContacto() - 4;
        EXPECT_GE(golpe - inicio, paso - 2) << registro;
        EXPECT_LE(golpe - inicio, paso + 1) << registro;
        EXPECT_GT(s.m_Balon.m_vVel.ModuloXY(), 0.05f);
    }
}

// The free kick's taker with a figure faces the kick's way from the spot and stands where his
// free-kick record's foot meets the ball on the spot at its first contact frame: placed when his
// heading is more than 0.001 rad off that way, left where he is within it.
TEST(ApuntarSaque, ElLanzadorDeFaltaSeAlineaConSuRegistroSobreElPunto)
{
    struct Caso {
        const char* nombre;
        float desvio;  // his heading off the kick's way, radians
        bool colocado;
    };
    const Caso casos[] = {
        {"facing away", 2.0f, true},
        {"0.0011 rad off", 0.0011f, true},
        {"0.0009 rad off", 0.0009f, false},
        {"facing it", 0.0f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.m_nPeriodo = 0;
        s.m_nEstado = CSimulador::kTiroLibre;
        CJugadorSim& t = s.m_aEquipos[0].m_aJugadores[7];
        ASSERT_TRUE(t.MarchaPorFigura());
        s.m_pEjecutor = &t;
        const C3DPoint punto(10.0f, 12.0f, 0.0f), meta(30.0f, 2.0f, 0.0f);
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.ColocarEn(punto);
        s.m_Balon.m_vPuntoSaque = punto;
        s.m_vGolpePlaneado.objetivo = meta;
        s.m_vGolpePlaneado.valido = 1;
        // The way from the spot to the target: atan2(-10, 20).
        const float camino = std::atan2(-10.0f, 20.0f);
        const C3DPoint antes(9.0f, 12.5f, 0.0f);
        t.PonerPosicion(antes);
        t.m_fRumbo = camino + c.desvio;
        EXPECT_EQ(t.AlinearTiroLibre(), c.colocado);
        CFiguraJugador* f = t.Figura();
        ASSERT_NE(f, nullptr);
        const int r = AnimacionSegunPie(!t.PieIzquierdo());
        CAnimacionSim* a = f->m_pAnimaciones->ObtenerAnimacion(r);
        ASSERT_TRUE(a && a->TieneVentana());
        if (!c.colocado) {
            EXPECT_LT(t.Posicion().DistanciaXY(antes), 1e-6f);
            continue;
        }
        EXPECT_NEAR(t.m_fRumbo, camino, 1e-6f);
        EXPECT_LT(f->PuntoDeGolpeo(r, a->GetPrimerContacto()).DistanciaXY(punto), 1e-3f);
        EXPECT_EQ(t.m_bAlineadoSaque, 1);
        // Placed, a second call leaves him.
        const C3DPoint puesto = t.Posicion();
        EXPECT_FALSE(t.AlinearTiroLibre());
        EXPECT_LT(t.Posicion().DistanciaXY(puesto), 1e-6f);
    }
}

}  // namespace
