// The user's player in open play, driven by scripted buttons: directions against the camera, the
// run and its turn, the switch of player, the pass, the lofted pass's and the shot's aims, the
// pass selection and its network message, and control lapsing when the inputs stay idle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "core/opcionespartido.h"
#include "entorno_simulador.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/mensajesred.h"
#include "simulator/simulador.h"

namespace {

using simtest::CPartidoPrueba;

constexpr float kPiMando = 3.14159265358979f;
constexpr float kGradoMando = kPiMando / 180.0f;

// Open play in period 0 of a match played in 3D; side 0 (attacking +x) is the user's and input 0
// controls its player 7, facing +x at (10, 0). The ball lies far off at an opponent's feet.
struct ControlPrueba {
    simtest::CPartidoSinFiguras p{COpcionesPartido::kModo3D};
    CSimulador& s = *p.sim;
    CEquipoSim& e = s.m_aEquipos[0];
    CJugadorSim& j = e.m_aJugadores[7];
    ControlPrueba()
    {
        s.m_nPeriodo = 0;
        s.PonerEstado(CSimulador::kJuego);
        e.m_bHumano = 1;
        s.m_abEquipoMando[0] = 0;
        for (int i = 1; i < 4; ++i)
            s.m_abEquipoMando[i] = 255;
        e.m_nControladores = 1;
        e.m_apControlado[0] = &j;
        e.m_nTicksInactivo = 0;
        s.m_fRumboCamara = kPiMando / 2.0f;  // the camera looks along +y: button 1 runs along +y
        // Everybody else out of the way in two rows near the far goal line.
        for (int lado = 0; lado < 2; ++lado)
            for (int i = 0; i < s.m_aEquipos[lado].m_nNumJugadores; ++i)
                s.m_aEquipos[lado].m_aJugadores[i].PonerPosicion(C3DPoint(lado ? -46.0f : -50.0f, -30.0f + 3.0f * i, 0.0f));
        j.PonerPosicion(C3DPoint(10.0f, 0.0f, 0.0f));
        j.m_fRumbo = 0.0f;
        j.m_nEspera = 0;
        CJugadorSim& rival = s.m_aEquipos[1].m_aJugadores[9];
        s.m_Balon.ColocarEn(rival.PuntoContacto());
        s.m_Balon.PonerPoseedor(&rival);
        s.m_Balon.m_pReceptorDesignado = nullptr;
    }
    void Botones(std::initializer_list<int> botones)
    {
        std::memset(s.m_abTeclas, 0, sizeof s.m_abTeclas);
        for (int b : botones)
            s.m_abTeclas[0][b] = 1;
    }
    // One tick of his own step.
    void Tick()
    {
        j.Mover();
    }
    // The ball at his feet.
    void ConBalon()
    {
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.ColocarEn(j.PuntoContacto());
        s.m_Balon.PonerPoseedor(&j);
        j.m_nEspera = 0;
    }
};

TEST(ControlHumano, BotonesYCamaraPorOctantes)
{
    // The buttons' table: opposite buttons give no direction.
    struct Caso {
        bool b0, b1, b2, b3;
        float angulo;
    };
    const Caso casos[] = {
        {0, 0, 0, 0, -1.0f},        {1, 0, 0, 0, 0.0f},          {0, 1, 0, 0, kPiMando / 2},
        {1, 1, 0, 0, kPiMando / 4},      {0, 0, 1, 0, kPiMando},           {1, 0, 1, 0, -1.0f},
        {0, 1, 1, 0, 3 * kPiMando / 4},  {1, 1, 1, 0, kPiMando / 2},       {0, 0, 0, 1, -kPiMando / 2},
        {1, 0, 0, 1, -kPiMando / 4},     {0, 1, 0, 1, -1.0f},         {1, 1, 0, 1, 0.0f},
        {0, 0, 1, 1, -3 * kPiMando / 4}, {1, 0, 1, 1, -kPiMando / 2},      {0, 1, 1, 1, kPiMando},
        {1, 1, 1, 1, -1.0f},
    };
    for (const Caso& c : casos)
        EXPECT_FLOAT_EQ(CJugadorSim::AnguloBotones(c.b0, c.b1, c.b2, c.b3), c.angulo)
            << c.b0 << c.b1 << c.b2 << c.b3;

    // The camera snaps to an eighth of a turn at the odd sixteenths.
    const float octantes[][2] = {
        {0.39f, 0.0f},  {0.40f, kPiMando / 4}, {-0.39f, 0.0f}, {-0.40f, -kPiMando / 4},
        {1.96f, kPiMando / 2}, {1.97f, 3 * kPiMando / 4}, {-2.74f, -3 * kPiMando / 4}, {-2.75f, -kPiMando}, {3.0f, kPiMando},
        {2 * kPiMando + 0.1f, 0.0f},
    };
    for (const auto& o : octantes)
        EXPECT_NEAR(DiferenciaAngular(RedondearAOctante(o[0]), o[1]), 0.0f, 1e-5f) << o[0];

    // Button 1 alone runs along the snapped camera heading; others turn with it.
    ControlPrueba f;
    const float camaras[][3] = {{0.39f, 1, 0.0f}, {0.40f, 1, kPiMando / 4}, {0.39f, 0, -kPiMando / 2}, {kPiMando, 2, -kPiMando / 2}, {kPiMando, 1, kPiMando}};
    for (const auto& c : camaras) {
        f.s.m_fRumboCamara = c[0];
        f.Botones({static_cast<int>(c[1])});
        EXPECT_NEAR(DiferenciaAngular(f.j.DireccionMando(), c[2]), 0.0f, 1e-5f) << c[0] << " " << c[1];
        EXPECT_EQ(f.j.m_bDireccionPulsada, 1);
    }
    f.Botones({0, 2});
    EXPECT_FLOAT_EQ(f.j.DireccionMando(), -1.0f);
    EXPECT_EQ(f.j.m_bDireccionPulsada, 1) << "buttons are down, they only ask for no direction";
    f.Botones({});
    EXPECT_FLOAT_EQ(f.j.DireccionMando(), -1.0f);
    EXPECT_EQ(f.j.m_bDireccionPulsada, 0);
}

TEST(ControlHumano, CorreSegunLosBotonesYGiraPocoAPoco)
{
    // {buttons, heading before, heading after one tick, whether he moves}. The camera looks along
    // +y, so button 0 asks for 0 (+x), button 1 for +y, button 2 for pi.
    struct Caso {
        std::initializer_list<int> botones;
        float antes, despues;
        bool corre;
    };
    const Caso casos[] = {
        {{0}, 0.0f, 0.0f, true},                          // straight on
        {{0}, 0.2f, 0.0f, true},                          // within 15 degrees: onto it
        {{1}, 0.0f, kPiMando / 16.0f, true},                   // 90 degrees: an eighth of the turn
        {{2}, 0.0f, kPiMando / 6.0f, true},                    // beyond 100 degrees: the usual sixth
        {{0, 2}, 0.5f, 0.5f, false},                      // opposite buttons: he stands
        {{1, 3}, 0.5f, 0.5f, false},
        {{}, -1.0f, -1.0f, false},                        // nothing pressed: he stands
    };
    for (const Caso& c : casos) {
        ControlPrueba f;
        f.j.m_fRumbo = c.antes;
        f.j.m_fVelocidad = 0.2f;
        f.Botones(c.botones);
        const C3DPoint antes = f.j.Posicion();
        f.Tick();
        EXPECT_NEAR(DiferenciaAngular(f.j.m_fRumbo, c.despues), 0.0f, 1e-4f) << c.antes;
        const float recorrido = f.j.Posicion().DistanciaXY(antes);
        if (c.corre) {
            EXPECT_GT(recorrido, 0.0f) << c.antes;
        } else {
            EXPECT_FLOAT_EQ(recorrido, 0.0f) << c.antes;
        }
    }
    // Sprint only while button 7 is held with a direction.
    ControlPrueba g;
    g.Botones({0, 7});
    g.Tick();
    EXPECT_EQ(g.j.m_bSprint, 1);
    g.Botones({0});
    g.Tick();
    EXPECT_EQ(g.j.m_bSprint, 0);
}

TEST(ControlHumano, SoltarElPaseSinBalonCambiaDeJugadorUnaVez)
{
    ControlPrueba f;
    // A loose ball nearest to player 9, far from 7.
    f.s.m_Balon.SoltarPoseedor();
    f.s.m_Balon.ColocarEn(C3DPoint(-20.0f, 20.0f, 0.0f));
    f.e.m_aJugadores[9].PonerPosicion(C3DPoint(-21.0f, 20.0f, 0.0f));
    int cambios = 0;
    CJugadorSim* antes = f.e.m_apControlado[0];
    // Held for five ticks, then let go, then nothing for five more.
    for (int t = 0; t < 11; ++t) {
        f.Botones(t < 5 ? std::initializer_list<int>{4} : std::initializer_list<int>{});
        for (int i = 1; i < f.e.m_nNumJugadores; ++i) {
            CJugadorSim& k = f.e.m_aJugadores[i];
            if (k.BajoControlUsuario())
                k.Mover();
        }
        if (f.e.m_apControlado[0] != antes)
            ++cambios;
        antes = f.e.m_apControlado[0];
        if (t < 5) {
            EXPECT_EQ(f.e.m_apControlado[0], &f.j) << "no switch while the button is held";
        }
    }
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(f.e.m_apControlado[0], &f.e.m_aJugadores[9]) << "to the player nearest the ball";
    EXPECT_EQ(f.j.m_bCambioPendiente, 0);
}

TEST(ControlHumano, ElPaseYElGolpeoSinObjetivo)
{
    // {current kind, strike target set, whether the pass goes}.
    struct Caso {
        int tipo;
        bool objetivo;
        bool pasa;
    };
    const Caso casos[] = {{0, false, true}, {11, false, false}, {13, false, false}, {15, false, false},
                          {13, true, true}, {8, false, true}};
    for (const Caso& c : casos) {
        ControlPrueba f;
        f.e.m_aJugadores[9].PonerPosicion(C3DPoint(20.0f, 2.0f, 0.0f));
        f.ConBalon();
        f.j.m_nTipoAnimacion = c.tipo;
        if (c.objetivo)
            f.j.m_vObjetivoBalon = C3DPoint(30.0f, 0.0f, 0.0f);
        f.Botones({4});
        f.Tick();
        // A pass from the feet: he shapes to play it (kind 11) and the ball leaves a few frames on.
        const bool paso = f.j.m_nFramePase > 0 || f.s.m_Balon.m_pPoseedor == nullptr;
        EXPECT_EQ(paso, c.pasa) << c.tipo << " " << c.objetivo;
        if (c.pasa) {
            EXPECT_NE(f.s.m_Balon.m_pReceptorDesignado, nullptr) << "a receiver, or himself";
        }
    }
    // The pass goes to the team-mate his facing selected.
    ControlPrueba g;
    CJugadorSim& delante = g.e.m_aJugadores[9];
    delante.PonerPosicion(C3DPoint(22.0f, 1.0f, 0.0f));
    g.ConBalon();
    g.Botones({});
    g.Tick();
    ASSERT_EQ(g.j.m_pSeleccionado, &delante);
    g.Botones({4});
    for (int t = 0; t < 12 && g.s.m_Balon.m_pPoseedor; ++t) {
        g.Tick();
        g.Botones({});
    }
    EXPECT_EQ(g.s.m_Balon.m_pPoseedor, nullptr) << "the ball has left";
    EXPECT_EQ(g.s.m_Balon.m_pReceptorDesignado, &delante);
}

TEST(ControlHumano, ElBalonAltoSeCargaMientrasSeMantiene)
{
    // {direction button held with 6 (-1 none), ticks, distance, angle from his heading}. The camera
    // looks along +y: button 0 asks for 0 (ahead of him), button 1 for +y (his left).
    struct Caso {
        int direccion, ticks;
        float distancia, angulo;
    };
    const Caso casos[] = {
        {-1, 5, 10.5f, 0.0f},         // without a direction it stays at 10.5 m ahead
        {0, 8, 15.0f, 0.0f},          // a 15 m lob after 8 ticks
        {0, 20, 21.75f, 0.0f},
        {1, 4, 12.75f, kPiMando / 2.0f},   // to his left
    };
    for (const Caso& c : casos) {
        ControlPrueba f;
        CJugadorSim& companero = f.e.m_aJugadores[9];
        companero.PonerPosicion(C3DPoint(25.0f, 1.0f, 0.0f));
        f.ConBalon();
        for (int t = 0; t < c.ticks; ++t) {
            if (c.direccion >= 0)
                f.Botones({6, c.direccion});
            else
                f.Botones({6});
            f.Tick();
        }
        ASSERT_EQ(f.s.m_Balon.m_pPoseedor, &f.j) << "held while aiming";
        const CGolpePlaneado& g = f.s.m_vGolpePlaneado;
        EXPECT_EQ(g.valido, 1);
        EXPECT_NEAR(g.elevacion, 60.0f * kGradoMando, 1e-5f);
        const C3DPoint v = g.objetivo - f.j.Posicion();
        EXPECT_NEAR(v.ModuloXY(), c.distancia, 1e-3f) << c.direccion << " " << c.ticks;
        EXPECT_NEAR(DiferenciaAngular(AnguloDesdeVector(v.x, v.y), f.j.m_fRumbo + c.angulo), 0.0f, 1e-4f);
        EXPECT_EQ(f.j.m_bApuntandoAlto, 1);
        // Released: the ball goes, to the team-mate nearest the aimed point; the aim is spent.
        const C3DPoint objetivo = g.objetivo;
        ASSERT_EQ(f.j.CompaneroMasCercano(objetivo), &companero);
        f.Botones({});
        f.Tick();
        EXPECT_EQ(f.s.m_Balon.m_pPoseedor, nullptr);
        EXPECT_EQ(f.j.m_bApuntandoAlto, 0);
        EXPECT_EQ(f.s.m_Balon.m_pReceptorDesignado, &companero);
        EXPECT_NEAR(f.s.m_Balon.m_vObjetivoGolpe.DistanciaXY(objetivo), 0.0f, 0.5f) << "kicked at the aim";
        EXPECT_FLOAT_EQ(f.e.m_fCargaBalonAlto, 0.0f);
    }
}

TEST(ControlHumano, ElApunteDelDisparo)
{
    // One tick with the shot button and a direction held (from his heading 0, the camera along +y:
    // 0 ahead, 1 left, 2 back, 3 right, 1+0 ahead-left, 3+0 ahead-right, 1+2 back-left, 3+2
    // back-right) far from goal and near it: the team's curl, elevation offset (degrees) and power.
    struct Caso {
        std::initializer_list<int> botones;
        float x;
        float k, o, p;
        bool vaselina;
    };
    const Caso casos[] = {
        {{5}, -10.0f, 0.0f, 0.0f, 1.0f, false},            // no direction: nothing changes
        {{5, 0}, -10.0f, 0.0f, 1.0f, 1.02f, false},        // ahead
        {{5, 0, 1}, -10.0f, -0.01f, -0.1f, 1.01f, false},  // ahead-left
        {{5, 1}, -10.0f, 0.01f, -1.0f, 1.0f, false},       // left
        {{5, 1, 2}, -10.0f, -0.01f, -1.0f, 0.995f, false}, // back-left
        {{5, 2}, -10.0f, 0.0f, -1.0f, 0.995f, false},      // back, far
        {{5, 2}, 40.0f, 0.0f, -3.0f, 0.88f, true},         // back, near: the chip
        {{5, 2, 3}, -10.0f, 0.01f, -1.0f, 0.995f, false},  // back-right
        {{5, 3}, -10.0f, 0.01f, -1.0f, 1.0f, false},       // right
        {{5, 0, 3}, -10.0f, 0.005f, -0.1f, 1.01f, false},  // ahead-right
    };
    for (const Caso& c : casos) {
        ControlPrueba f;
        f.j.PonerPosicion(C3DPoint(c.x, 0.0f, 0.0f));
        f.ConBalon();
        f.Botones(c.botones);
        f.Tick();
        EXPECT_EQ(f.j.m_bApuntandoDisparo, 1);
        EXPECT_NEAR(f.e.m_fEfectoMando, c.k, 1e-6f) << c.x;
        EXPECT_NEAR(f.e.m_fElevacionMando, c.o * kGradoMando, 1e-6f) << c.x;
        EXPECT_NEAR(f.e.m_fPotenciaMando, c.p, 1e-6f) << c.x;
        EXPECT_EQ(f.j.m_bVaselina, c.vaselina ? 1 : 0);
        const CGolpePlaneado& g = f.s.m_vGolpePlaneado;
        EXPECT_NEAR(g.elevacion, 70.0f * kGradoMando + c.o * kGradoMando, 1e-5f);
        if (c.vaselina) {
            EXPECT_NEAR(g.objetivo.x, f.j.PorteriaRival().x, 1e-4f);
            EXPECT_NEAR(g.objetivo.z, 1.5f, 1e-6f);
        }
    }
    // The bounds: 84 degrees at most (the target then on the ground), 40 at least, curl within 0.3.
    const float limites[][4] = {{20.0f, 0.5f, 84.0f, 0.3f}, {-40.0f, -0.5f, 40.0f, -0.3f}};
    for (const auto& l : limites) {
        ControlPrueba f;
        f.ConBalon();
        f.e.m_fElevacionMando = l[0] * kGradoMando;
        f.e.m_fEfectoMando = l[1];
        f.Botones({5});
        f.Tick();
        EXPECT_NEAR(f.s.m_vGolpePlaneado.elevacion, l[2] * kGradoMando, 1e-5f);
        EXPECT_FLOAT_EQ(f.s.m_vGolpePlaneado.curva, l[3]);
    }
    // The power scales the way to the shot point, halved again within 20 m of halfway.
    ControlPrueba h;
    h.j.PonerPosicion(C3DPoint(10.0f, 0.0f, 0.0f));
    h.ConBalon();
    h.e.m_fPotenciaMando = -0.5f;  // below 0: 0.1
    h.Botones({5});
    h.Tick();
    const C3DPoint q = h.j.PuntoDeTiro(-1);
    const C3DPoint v = h.s.m_vGolpePlaneado.objetivo - h.j.Posicion();
    EXPECT_NEAR(v.ModuloXY(), 0.05f * (q - h.j.Posicion()).ModuloXY(), 1e-3f);
    // Released: the shot goes at the planned kick.
    const int tiros = h.e.m_nTiros;
    h.Botones({});
    h.Tick();
    EXPECT_EQ(h.s.m_Balon.m_pPoseedor, nullptr);
    EXPECT_EQ(h.s.m_Balon.m_pTirador, &h.j);
    EXPECT_EQ(h.e.m_nTiros, tiros + 1);
    EXPECT_EQ(h.j.m_bApuntandoDisparo, 0);
}

// The user's kick has its class as any kick: its sound, and the report of a kick to nobody whose
// target lies on or beyond a goal line, made as he strikes it on the target he struck at (before
// the planned kick takes its place). A lob to a team-mate is no such kick; a shot whose point falls
// short of their line is named by the sound's refresh, by its rise.
TEST(ControlHumano, ElGolpeoDelUsuarioSeInformaPorSuClase)
{
    // {the kick's button, ticks it is held with button 0 (ahead), where he stands across the pitch,
    // his team-mates on the pitch; then the kick's sound, reported as struck, named by the refresh}.
    // He stands 15 m out from their goal line; their goalkeeper is far behind him, so his shot point
    // (no spread) lies two thirds of the way towards the post on his side: beyond their line from 2 m
    // across, short of it from the middle.
    struct Caso {
        int boton, ticks;
        float y;
        bool companeros;
        int sonido;
        bool informado, porRefresco;
    };
    const Caso casos[] = {
        {6, 20, 2.0f, false, 2, true, false},  // a lob to nobody 21.75 m on, beyond their goal line
        {6, 1, 2.0f, false, 2, false, false},  // 11 m on, short of the line
        {6, 20, 2.0f, true, 1, false, false},  // to the team-mate nearest where it drops: a pass
        {5, 1, 2.0f, true, 2, true, false},    // a shot: his shot point beyond their line
        {5, 1, 0.0f, true, 2, false, true},    // short of it
    };
    for (const Caso& c : casos) {
        ControlPrueba f;
        const float L = f.s.m_fMitadLargo;
        const float linea = std::fabs(f.j.PorteriaRival().x);
        f.j.PonerPosicion(C3DPoint(L - 15.0f, c.y, 0.0f));
        if (!c.companeros) {
            for (int i = 0; i < f.e.m_nNumJugadores; ++i)
                if (&f.e.m_aJugadores[i] != &f.j)
                    f.e.m_aJugadores[i].m_bFueraPartido = 1;
        } else {
            f.e.m_aJugadores[9].PonerPosicion(C3DPoint(L - 2.0f, 8.0f, 0.0f));
        }
        f.ConBalon();
        if (c.boton == 5)
            ASSERT_EQ(std::fabs(f.j.PuntoDeTiro(-1).x) >= linea, c.informado) << "the fixture's shot point, y " << c.y;
        f.s.m_Sonido.m_nDisparoEquipo = 0;
        f.s.m_Sonido.m_nGolpeo = 0;
        for (int t = 0; t < c.ticks; ++t) {
            f.Botones({c.boton, 0});
            f.Tick();
        }
        ASSERT_EQ(f.s.m_Balon.m_pPoseedor, &f.j) << "held while aiming";
        const C3DPoint apunte = f.s.m_vGolpePlaneado.objetivo;
        if (c.boton == 6 && !c.companeros)
            ASSERT_EQ(std::fabs(apunte.x) >= linea, c.informado) << "the fixture's lob, " << c.ticks << " ticks";
        f.Botones({});
        f.Tick();
        ASSERT_EQ(f.s.m_Balon.m_pPoseedor, nullptr) << c.boton << " " << c.ticks;
        const std::string caso = std::to_string(c.boton) + " " + std::to_string(c.ticks) + " y " + std::to_string(c.y);
        EXPECT_EQ(f.s.m_Sonido.m_nGolpeo, c.sonido) << caso;
        EXPECT_EQ(f.s.m_Sonido.m_nDisparoEquipo, c.informado ? 1 : 0) << caso;
        if (c.informado) {
            EXPECT_EQ(f.s.m_Sonido.m_nDisparoJugador, f.j.m_Entrada.m_nId) << caso;
            EXPECT_EQ(f.s.m_Sonido.m_nDisparoTipo, 1u) << "an ordinary record's style, " << caso;
        }
        // The sound's refresh names the shot not yet reported, and no kick a second time.
        f.s.m_Sonido.m_nDisparoEquipo = 0;
        f.s.ActualizarDatosComentario();
        EXPECT_EQ(f.s.m_Sonido.m_nDisparoEquipo, c.porRefresco ? 1 : 0) << caso;
    }
}

TEST(ControlHumano, SeleccionCalidadYMensaje)
{
    // {team-mate's place, an opponent beside him, quality}.
    struct Caso {
        float x, y;
        bool marcado;
        int calidad;
    };
    const Caso casos[] = {{20.0f, 1.0f, false, 0}, {35.0f, 1.0f, false, 1}, {20.0f, 1.0f, true, 2}};
    for (const Caso& c : casos) {
        ControlPrueba f;
        CEquipoSim& r = f.s.m_aEquipos[1];
        CJugadorSim& sel = f.e.m_aJugadores[9];
        sel.PonerPosicion(C3DPoint(c.x, c.y, 0.0f));
        if (c.marcado)
            r.m_aJugadores[4].PonerPosicion(C3DPoint(c.x + 2.0f, c.y, 0.0f));
        f.ConBalon();
        f.Botones({});
        f.Tick();
        ASSERT_EQ(f.j.m_pSeleccionado, &sel) << c.x;
        EXPECT_EQ(f.j.m_nCalidadSeleccion, c.calidad) << c.x;
    }

    // On the authority the selection is sent when it changes; on a follower the message (22, the
    // players' pair) sets it: a pair across the sides or an empty one selects nobody.
    for (int rol = 0; rol < 2; ++rol) {
        ControlPrueba f;
        f.e.m_aJugadores[9].PonerPosicion(C3DPoint(20.0f, 1.0f, 0.0f));
        f.s.m_nRolRed = rol;
        f.ConBalon();
        f.Botones({});
        f.Tick();
        ASSERT_EQ(f.j.m_pSeleccionado, &f.e.m_aJugadores[9]);
        EXPECT_EQ(f.j.m_pSeleccionEnviada, rol == 1 ? &f.e.m_aJugadores[9] : nullptr) << rol;
        EXPECT_EQ(f.j.m_nCalidadEnviada, rol == 1 ? 0 : -1) << rol;
    }

    ControlPrueba g;
    g.s.m_nRolRed = 2;
    auto tratar = [&](const red::SParejaRed& r) {
        uint8_t d[4];
        red::EscribirU32(d, red::PalabraPareja(r));
        return g.s.TratarMensajeRed(d, 4, 0, 1);
    };
    red::SParejaRed r;
    r.bHay = true;
    r.nTipo = 2;
    r.anEquipo[0] = r.anEquipo[1] = 0;
    r.anJugador[0] = 7;
    r.anJugador[1] = 9;
    ASSERT_TRUE(tratar(r));
    EXPECT_EQ(g.j.m_pSeleccionado, &g.e.m_aJugadores[9]);
    EXPECT_EQ(g.j.m_nCalidadSeleccion, 2);
    r.anEquipo[1] = 1;
    ASSERT_TRUE(tratar(r));
    EXPECT_EQ(g.j.m_pSeleccionado, nullptr) << "an opponent is no pass receiver";
    r.anEquipo[1] = 0;
    ASSERT_TRUE(tratar(r));
    ASSERT_NE(g.j.m_pSeleccionado, nullptr);
    ASSERT_TRUE(tratar(red::SParejaRed{}));
    EXPECT_EQ(g.j.m_pSeleccionado, nullptr);
}

// Where the screen line from the holder towards the goal leaves the unit square, and the goal
// marker placed nine tenths of the way there for the user's side, through the drawing camera.
TEST(ControlHumano, ElMarcadorDeLaPorteriaRival)
{
    struct Caso {
        float x, y, dx, dy, t;
    };
    const Caso casos[] = {
        {0.5f, 0.5f, 1.0f, 0.0f, 0.5f},    {0.5f, 0.5f, 0.0f, -0.25f, 2.0f}, {0.2f, 0.5f, -0.1f, 0.0f, 2.0f},
        {0.5f, 0.5f, 1.0f, 1.0f, 0.5f},    {0.5f, 0.5f, 0.0f, 0.0f, 10000.0f}, {0.5f, 0.2f, 0.1f, 0.4f, 2.0f},
        {1.5f, 0.5f, 1.0f, 0.0f, 10000.0f},
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(CJugadorSim::SalidaCuadroPantalla(c.x, c.y, c.dx, c.dy), c.t, 1e-5f)
            << c.x << "," << c.y << " along " << c.dx << "," << c.dy;

    ControlPrueba c;
    CSimulador& s = c.s;
    // The camera 30 m behind the halfway line's middle, looking along +x at the centre spot.
    s.m_Camara.Motor().SetEye(C3DPoint(-30.0f, 0.0f, 10.0f));
    s.m_Camara.Motor().SetTarget(C3DPoint(0.0f, 0.0f, 0.0f));
    float u = 0.0f, v = 0.0f;
    ASSERT_TRUE(s.PuntoEnPantalla(s.CamaraDibujo().m_vObjetivo, u, v)) << "the camera's target";
    EXPECT_NEAR(u, 0.5f, 1e-4f);
    EXPECT_NEAR(v, 0.5f, 1e-4f);
    ASSERT_TRUE(s.PuntoEnPantalla(C3DPoint(0.0f, -5.0f, 0.0f), u, v));
    EXPECT_GT(u, 0.5f) << "-y lies to the right looking along +x";
    EXPECT_FALSE(s.PuntoEnPantalla(C3DPoint(-40.0f, 0.0f, 0.0f), u, v)) << "behind the eye";

    // Without a holder nothing is placed.
    s.m_Balon.PonerPoseedor(nullptr);
    c.j.MarcadorPorteria();
    EXPECT_EQ(s.m_aMarcaPorteria[0].bVisible, 0);
    // The user's player holds the ball at (10, 0): the goal at +x stands ahead on the screen, the
    // marker on the line towards it, inside the screen.
    s.m_Balon.ColocarEn(c.j.PuntoContacto());
    s.m_Balon.PonerPoseedor(&c.j);
    c.j.MarcadorPorteria();
    const CSimulador::SMarcaPorteria& m = s.m_aMarcaPorteria[0];
    ASSERT_EQ(m.bVisible, 1);
    EXPECT_EQ(s.m_aMarcaPorteria[1].bVisible, 0) << "only his side's";
    float hx = 0.0f, hy = 0.0f, gx = 0.0f, gy = 0.0f;
    ASSERT_TRUE(s.PuntoEnPantalla(c.j.Posicion(), hx, hy));
    ASSERT_TRUE(s.PuntoEnPantalla(c.j.PorteriaRival(), gx, gy));
    const float t = 0.9f * CJugadorSim::SalidaCuadroPantalla(hx, hy, gx - hx, gy - hy);
    EXPECT_NEAR(m.x, hx + t * (gx - hx), 1e-5f);
    EXPECT_NEAR(m.y, hy + t * (gy - hy), 1e-5f);
    EXPECT_GT(m.x, 0.0f);
    EXPECT_LT(m.x, 1.0f);
    EXPECT_GT(m.y, 0.0f);
    EXPECT_LT(m.y, 1.0f);
}

TEST(ControlHumano, SinTocarBotonesJuegaSoloTrasTrescientosTicks)
{
    ControlPrueba f;
    EXPECT_TRUE(f.j.BajoControlUsuario());
    f.Botones({});
    for (int t = 0; t < 299; ++t)
        f.e.ContarInactividad();
    EXPECT_TRUE(f.j.BajoControlUsuario());
    f.e.ContarInactividad();
    EXPECT_FALSE(f.j.BajoControlUsuario()) << "300 idle ticks";
    // A key of another side's input does not count; one of his side's does.
    f.s.m_abEquipoMando[1] = 1;
    f.s.m_abTeclas[1][3] = 1;
    f.e.ContarInactividad();
    EXPECT_FALSE(f.j.BajoControlUsuario());
    f.s.m_abTeclas[0][7] = 1;
    f.e.ContarInactividad();
    EXPECT_TRUE(f.j.BajoControlUsuario());
    // Watched without cursors, nobody is under the user's control.
    ControlPrueba g;
    g.p.control->m_Opciones.m_nModo = COpcionesPartido::kModoVer3D;
    EXPECT_FALSE(g.j.BajoControlUsuario());
}

}  // namespace
