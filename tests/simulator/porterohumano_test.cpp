// The user's goalkeeper in a match played in 3D, driven by scripted buttons through the match's own
// steps: the ball caught in his hands takes the user's device to him and he throws or kicks it by
// his buttons; at a goal kick the flow hands him the device and he aims and kicks; facing a penalty
// the flow hands him the device and he dives where the buttons say. A side without devices, or
// with its devices idle, keeps the computer's goalkeeper.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "core/opcionespartido.h"
#include "entorno_simulador.h"
#include "simulator/animacionessim.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

using simtest::CPartidoPrueba;

constexpr float kPiPorteroHumano = 3.14159265358979f;
constexpr float kGradoPorteroHumano = kPiPorteroHumano / 180.0f;

// Period 0 of a match played in 3D: side 0 defends the -x goal. With `mandos` its club is the
// user's and input 0 is on its side (slot empty until the match fills it).
struct PorteroUsuario {
    CPartidoPrueba p{COpcionesPartido::kModo3D};
    CSimulador& s = *p.sim;
    CEquipoSim& e = s.m_aEquipos[0];
    CJugadorSim& portero = e.m_aJugadores[0];

    explicit PorteroUsuario(bool mandos)
    {
        s.m_nPeriodo = 0;
        s.PonerEstado(CSimulador::kJuego);
        s.m_bVolverAPantalla = 0;
        e.m_bHumano = mandos ? 1 : 0;
        for (int i = 0; i < 4; ++i)
            s.m_abEquipoMando[i] = mandos && i == 0 ? 0 : 255;
        e.m_nControladores = mandos ? 1 : 0;
        e.m_apControlado[0] = nullptr;
        e.m_nTicksInactivo = 0;
        Botones({});
        // His team-mates along the touchlines near his goal (well off his line of sight out of it),
        // the opponents near the far goal.
        for (int i = 1; i < e.m_nNumJugadores; ++i)
            e.m_aJugadores[i].PonerPosicion(C3DPoint(-44.0f + 2.0f * i, i % 2 ? 32.0f : -32.0f, 0.0f));
        CEquipoSim& otro = s.m_aEquipos[1];
        for (int i = 0; i < otro.m_nNumJugadores; ++i)
            otro.m_aJugadores[i].PonerPosicion(C3DPoint(44.0f, -25.0f + 5.0f * i, 0.0f));
    }

    void Botones(std::initializer_list<int> botones)
    {
        std::memset(s.m_abTeclas, 0, sizeof s.m_abTeclas);
        for (int b : botones)
            s.m_abTeclas[0][b] = 1;
    }

    // The ball caught: in his hands at (-40, 5), facing out of his goal.
    void Atrapa()
    {
        portero.PonerPosicion(C3DPoint(-40.0f, 5.0f, 0.0f));
        portero.m_fRumbo = 0.0f;
        portero.m_nEspera = 0;
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.ColocarEn(C3DPoint(-40.0f, 5.0f, 1.0f));
        s.m_Balon.PonerPoseedor(&portero);
        s.m_Balon.m_bEnManos = 1;
        s.m_Balon.PonerUltimoJugador(&portero);
        portero.m_nTipoAnimacion = 55;
    }

    // A stoppage `incidente` for side `lado` at `punto`: its sequence, until the restart `estado`
    // (false when it never comes).
    bool Reanudar(int incidente, int lado, const C3DPoint& punto, uint32_t estado)
    {
        s.m_nLadoSaque = lado;
        s.m_nCodigoFin = incidente;
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.m_vPuntoSaque = punto;
        s.m_bVolverAPantalla = 1;
        for (int k = 0; k < 3000 && (s.m_nEstado != estado || s.m_bVolverAPantalla); ++k)
            s.PasoLocal();
        return s.m_nEstado == estado && !s.m_bVolverAPantalla;
    }

    bool EnManos() const { return s.m_Balon.m_pPoseedor == &portero && s.m_Balon.m_bEnManos; }
};

TEST(PorteroHumano, ElBalonEnSusManosLlevaElMandoAlPortero)
{
    // {the side has a device, its inputs idle this long, the keeper's wait for the restart, the
    // device on him}
    struct Caso {
        bool mandos;
        int inactivo;
        int espera;
        bool suyo;
    };
    const Caso casos[] = {
        {true, 0, 450, true},     // the user holds it up to 15 s
        {true, 400, 90, true},    // the user's device idle: he plays it as the computer would
        {false, 0, 90, false},    // nobody's device
    };
    for (const Caso& c : casos) {
        PorteroUsuario t(c.mandos);
        t.e.m_nTicksInactivo = c.inactivo;
        if (c.mandos)
            t.e.m_apControlado[0] = &t.e.m_aJugadores[7];  // the device was on an outfield player
        t.Atrapa();
        t.s.PasoLocal();
        ASSERT_EQ(t.s.m_nEstado, CSimulador::kSaquePuerta) << c.mandos << c.inactivo;
        EXPECT_EQ(t.s.m_pEjecutor, &t.portero);
        EXPECT_EQ(t.s.m_bSaquePortero, 1);
        EXPECT_EQ(t.portero.m_nEspera, c.espera) << c.mandos << c.inactivo;
        EXPECT_EQ(t.portero.ControladoPorHumano(), c.suyo) << c.mandos << c.inactivo;
        EXPECT_TRUE(t.EnManos());
    }
}

TEST(PorteroHumano, DeSusManosSacaSegunElBoton)
{
    // {the direction button held while he stands ready, for how many ticks, the kick button, the
    // kick's reach (0: the long kick up the pitch), his heading when he let it go}
    struct Caso {
        int giro, ticksGiro, boton;
        float alcance, rumbo;
    };
    const float g = CJugadorSim::kGiroManosHumano;
    const Caso casos[] = {
        {-1, 0, 5, 0.0f, 0.0f},
        {-1, 0, 4, 25.0f, 0.0f},
        {-1, 0, 6, 15.0f, 0.0f},
        {2, 20, 4, 25.0f, 20.0f * g},   // button 2 turns him anticlockwise
        {0, 30, 6, 15.0f, -30.0f * g},  // button 0 clockwise
    };
    for (const Caso& c : casos) {
        PorteroUsuario t(true);
        t.Atrapa();
        t.s.PasoLocal();
        ASSERT_EQ(t.s.m_nEstado, CSimulador::kSaquePuerta);
        // He faces the pitch, then waits for the user.
        for (int k = 0; k < 5; ++k)
            t.s.PasoLocal();
        ASSERT_EQ(t.portero.m_nPasoSaqueManos, 3);
        if (c.giro >= 0) {
            t.Botones({c.giro});
            for (int k = 0; k < c.ticksGiro; ++k)
                t.s.PasoLocal();
        }
        EXPECT_TRUE(t.EnManos());
        t.Botones({c.boton});
        const C3DPoint largo = t.portero.PuntoPatadaPortero();
        for (int k = 0; k < 4 && t.EnManos(); ++k)
            t.s.PasoLocal();
        ASSERT_FALSE(t.EnManos()) << "button " << c.boton;
        EXPECT_EQ(t.s.m_nEstado, CSimulador::kJuego);
        EXPECT_NEAR(t.portero.m_fRumbo, c.rumbo, 1e-3f) << "button " << c.boton;
        const C3DPoint objetivo = t.s.m_Balon.m_vObjetivoGolpe;
        if (c.alcance == 0.0f) {
            EXPECT_NEAR(objetivo.x, largo.x, 1e-3f);
            EXPECT_NEAR(objetivo.y, largo.y, 1e-3f);
        } else {
            // Along his heading, give or take three degrees (nobody of his within 30 degrees of it).
            const C3DPoint d(objetivo.x - t.portero.m_fX, objetivo.y - t.portero.m_fY, 0.0f);
            EXPECT_NEAR(d.ModuloXY(), c.alcance, 0.05f) << "button " << c.boton;
            EXPECT_LE(DiferenciaAngular(AnguloDesdeVector(d.x, d.y), c.rumbo), 3.01f * kGradoPorteroHumano)
                << "button " << c.boton;
        }
        // Back in play the device leaves him for the outfield player nearest the ball.
        t.Botones({});
        t.s.PasoLocal();
        EXPECT_FALSE(t.portero.ControladoPorHumano()) << "button " << c.boton;
        EXPECT_NE(t.e.m_apControlado[0], nullptr);
    }
}

TEST(PorteroHumano, ElSaqueDePuertaDelUsuarioSeApuntaYSeSacaConSusBotones)
{
    // {the aiming button held for 90 ticks, the kick button; what the aim did: the elevation
    // (degrees, 0: unchanged) and the target's side shift (+1 towards +y, -1 towards -y, 0 none)}
    struct Caso {
        int apunta, boton;
        float elevacion;
        int lado;
    };
    const Caso casos[] = {
        {1, 4, 60.0f, 0},  // lowered no further than a goalkeeper's 60 degrees
        {3, 5, 85.0f, 0},  // raised up to 85
        {0, 6, 0.0f, -1},  // button 0 moves the target to the right of the kick
        {2, 4, 0.0f, 1},   // button 2 to its left
    };
    const C3DPoint punto(-47.0f, 9.16f, 0.0f);
    for (const Caso& c : casos) {
        PorteroUsuario t(true);
        t.e.m_apControlado[0] = &t.e.m_aJugadores[9];
        ASSERT_TRUE(t.Reanudar(CSimulador::kIncPuerta, 0, punto, CSimulador::kSaquePuerta));
        ASSERT_EQ(t.s.m_pEjecutor, &t.portero);
        EXPECT_EQ(t.s.m_bSaquePortero, 0);
        // The flow hands the user's taker his device: he waits up to 15 s for it.
        EXPECT_EQ(t.e.m_apControlado[0], &t.portero) << c.apunta;
        EXPECT_EQ(t.portero.m_nEspera, 450);
        // He gets to the ball, then aims while the button is held.
        for (int k = 0; k < 60; ++k)
            t.s.PasoLocal();
        ASSERT_EQ(t.s.m_nEstado, CSimulador::kSaquePuerta) << "kicked with nothing pressed";
        const CGolpePlaneado antes = t.s.m_vGolpePlaneado;
        t.Botones({c.apunta});
        for (int k = 0; k < 90; ++k)
            t.s.PasoLocal();
        ASSERT_EQ(t.s.m_nEstado, CSimulador::kSaquePuerta) << "kicked while aiming";
        const CGolpePlaneado g = t.s.m_vGolpePlaneado;
        EXPECT_EQ(g.valido, 1);
        if (c.elevacion > 0.0f) {
            EXPECT_NEAR(g.elevacion, c.elevacion * kGradoPorteroHumano, 1e-4f) << c.apunta;
            EXPECT_NEAR(g.objetivo.y, antes.objetivo.y, 1e-3f) << c.apunta;
        } else {
            EXPECT_NEAR(g.elevacion, antes.elevacion, 1e-4f) << c.apunta;
            EXPECT_GT((g.objetivo.y - antes.objetivo.y) * static_cast<float>(c.lado), 5.0f) << c.apunta;
        }
        // The kick button plays it, his record (233 or 234) striking it at its kick step; the taker
        // is then off the device.
        t.Botones({c.boton});
        int ticks = 0;
        for (; ticks < 60 && t.s.m_nEstado == CSimulador::kSaquePuerta; ++ticks)
            t.s.PasoLocal();
        const int registro = t.portero.Figura() ? t.portero.Figura()->RegistroActual() : -1;
        if (t.portero.Figura()) {
            EXPECT_TRUE(registro == 233 || registro == 234) << registro;
            const CAnimacionSim* a = t.portero.Figura()->m_pAnimaciones->ObtenerAnimacion(registro);
            ASSERT_NE(a, nullptr);
            EXPECT_GE(ticks, a->GetUltimoContacto() - 4 - 2) << "button " << c.boton;
            EXPECT_LE(ticks, a->GetUltimoContacto() - 4 + 2) << "button " << c.boton;
        }
        EXPECT_EQ(t.s.m_nEstado, CSimulador::kJuego) << "button " << c.boton;
        EXPECT_EQ(t.s.m_Balon.m_pPoseedor, nullptr);
        EXPECT_GT(t.s.m_Balon.m_vVel.ModuloXY(), 0.05f) << "button " << c.boton;
        EXPECT_FALSE(t.portero.ControladoPorHumano()) << "button " << c.boton;
    }
}

TEST(PorteroHumano, AnteUnPenaltiSeLanzaDondeDicenSusBotones)
{
    // {buttons held with 5 as the penalty kick begins, the place of the nine he dives to}: his left
    // and right mirrored against the taker's.
    struct Caso {
        std::initializer_list<int> botones;
        int sitio;
    };
    const Caso casos[] = {{{5}, 4}, {{5, 0}, 5}, {{5, 2}, 3}, {{5, 3}, 7}, {{5, 1}, 1}};
    const C3DPoint punto(-41.5f, 0.0f, 0.0f);
    for (const Caso& c : casos) {
        PorteroUsuario t(true);
        t.e.m_apControlado[0] = &t.e.m_aJugadores[4];
        // The made-up side 1 has no penalty taker of its own: its player 9 takes it.
        for (int& v : t.s.Control()->m_aEquipos[1].m_aTiradores[0])
            v = -1;
        t.s.Control()->m_aEquipos[1].m_aTiradores[0][0] = 9;
        t.s.m_aEquipos[1].m_ColaEjecutores.clear();
        ASSERT_TRUE(t.Reanudar(CSimulador::kIncPenalti, 1, punto, CSimulador::kPenalti));
        ASSERT_EQ(t.s.m_pEjecutor, &t.s.m_aEquipos[1].m_aJugadores[9]);
        EXPECT_EQ(t.e.m_apControlado[0], &t.portero) << "the flow hands the goalkeeper the device";
        t.Botones(c.botones);
        // Held, the buttons send him as soon as the taker's kick begins (his record plays, or the
        // ball is struck), never before.
        const CJugadorSim& lanzador = *t.s.m_pEjecutor;
        bool empezada = false;
        for (int k = 0; k < 2000 && !t.portero.m_bEstiradaPenalti; ++k) {
            t.s.PasoLocal();
            const bool antes = empezada;
            empezada = lanzador.m_nGolpeFigura == CJugadorSim::kGolpePenalti || t.s.m_Balon.m_pTirador != nullptr;
            if (!antes && !empezada) {
                ASSERT_EQ(t.portero.m_bEstiradaPenalti, 0) << "no dive before the kick begins";
            }
        }
        ASSERT_EQ(t.portero.m_bEstiradaPenalti, 1);
        EXPECT_TRUE(empezada);
        const C3DPoint q = t.portero.PuntoPenaltiPortero(c.sitio, false);
        EXPECT_NEAR(t.portero.m_vPuntoParada.x, q.x, 1e-4f) << "place " << c.sitio;
        EXPECT_NEAR(t.portero.m_vPuntoParada.y, q.y, 1e-4f) << "place " << c.sitio;
    }
}

TEST(PorteroHumano, SinMandosNiPartidoEnTresDElOrdenadorSigueConSusReanudaciones)
{
    // A goal kick and a penalty against side 0: its goalkeeper gets no device when the side has
    // none, nor when the match is only watched.
    for (int caso = 0; caso < 2; ++caso) {
        PorteroUsuario t(caso == 0 ? false : true);
        if (caso == 1)
            t.s.Control()->m_Opciones.m_nModo = COpcionesPartido::kModoVer3D;
        ASSERT_TRUE(t.Reanudar(CSimulador::kIncPuerta, 0, C3DPoint(-47.0f, 9.16f, 0.0f), CSimulador::kSaquePuerta));
        ASSERT_EQ(t.s.m_pEjecutor, &t.portero);
        EXPECT_FALSE(t.portero.ControladoPorHumano()) << caso;
        EXPECT_EQ(t.e.m_apControlado[0], nullptr) << caso;
        ASSERT_TRUE(t.Reanudar(CSimulador::kIncPenalti, 1, C3DPoint(-41.5f, 0.0f, 0.0f), CSimulador::kPenalti));
        EXPECT_FALSE(t.portero.ControladoPorHumano()) << caso;
    }
}

}  // namespace

// In open play with the ball in his hands and his figure's record holding it in its contact frames,
// the user's goalkeeper is played by his buttons as any man of the user's in contact: he keeps the
// device, a team-mate is picked along his heading, the pass button plays the ball out of his hands
// to a team-mate at once, the shot and lob buttons aim while held.
TEST(PorteroHumano, ConElBalonEnLasManosEnJuegoLoLlevanSusBotones)
{
    // {the button held (-1 none); then: the ball still in his hands, the aim started (1 shot, 2 lob)}
    struct Caso {
        int boton;
        bool enManos;
        int apunta;
    };
    const Caso casos[] = {
        {-1, true, 0},
        {4, false, 0},
        {5, true, 1},
        {6, true, 2},
    };
    for (const Caso& c : casos) {
        PorteroUsuario t(true);
        t.Atrapa();
        t.e.m_apControlado[0] = &t.portero;
        CFiguraJugador* f = t.portero.Figura();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->JugarHastaActual(79, 55));
        const CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(79);
        ASSERT_NE(a, nullptr);
        while (f->m_Esq.GetFrameCnt() < a->GetPrimerContacto())
            f->AvanzarAnimacion(true, false);
        ASSERT_TRUE(f->EnVentanaContacto());
        ASSERT_TRUE(t.portero.BajoControlUsuario());
        t.portero.TomarPosesion();  // his action: the ball in his hands
        if (c.boton >= 0)
            t.Botones({c.boton});
        t.portero.Mover();
        EXPECT_TRUE(t.portero.ControladoPorHumano()) << "button " << c.boton;
        EXPECT_EQ(t.EnManos(), c.enManos) << "button " << c.boton;
        EXPECT_EQ(t.portero.m_bApuntandoDisparo, c.apunta == 1 ? 1 : 0) << "button " << c.boton;
        EXPECT_EQ(t.portero.m_bApuntandoAlto, c.apunta == 2 ? 1 : 0) << "button " << c.boton;
        if (c.boton == -1) {
            ASSERT_NE(t.portero.m_pSeleccionado, nullptr);
            EXPECT_EQ(t.portero.m_pSeleccionado->m_pEquipo, &t.e);
        }
        if (!c.enManos) {
            const CJugadorSim* r = t.s.m_Balon.m_pReceptorDesignado;
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->m_pEquipo, &t.e);
            EXPECT_NE(r, &t.portero);
            EXPECT_GT(t.s.m_Balon.m_vVel.ModuloXY(), 0.3f);
        }
    }
}
