// The shot director and the state camera on a recording engine camera: how long shots last, cue
// bytes, the stoppage sequences, restart and penalty framing, the line-up pan, the shots a following
// machine receives and the network record of a shot.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "camara_grabadora.h"
#include "../comun/carpeta_temporal.h"
#include "entorno_simulador.h"
#include "platform/lienzo/3d/mapa.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "platform/win/rutas.h"
#include "simulator/cargador.h"
#include "simulator/presentation/directortv.h"
#include "simulator/presentation/vistacamara.h"
#include "tools/simgen/simgen.h"

namespace {

using simtest::CCamaraGrabadora;
using simtest::CPartidoPrueba;

constexpr float kGrado = 0.0174532925f;

struct CDirectorPrueba {
    CPartidoPrueba p;
    CCamaraGrabadora motor;
    CCamaraPartido& cam;
    CSimulador& s;
    CDirectorTV& d;

    CDirectorPrueba() : cam(p.sim->m_Camara), s(*p.sim), d(p.sim->m_Camara.Director)
    {
        static_cast<CGFX3DCamera&>(motor) = cam.Motor();
        cam.PonerMotor(&motor);
        d.Enlazar(&s);
        d.Empezar(&motor);
    }
    CJugadorSim& Jugador(int lado, int i) { return s.m_aEquipos[lado].m_aJugadores[i]; }
    // The ball at `spot`, the restart's spot, last taken by `j`.
    void BalonEnElPunto(CJugadorSim& j, const C3DPoint& spot)
    {
        s.m_Balon.m_pUltimoTomado = &j;
        s.m_Balon.m_vPuntoSaque = spot;
        s.m_Balon.m_vPos = spot;
    }
    // Steps until the shot `p` is no longer the current one; -1 after `limite` steps.
    int PasosHastaDejar(const CPlanoTV* p, int limite = 5000)
    {
        for (int n = 1; n <= limite; ++n) {
            d.Avanzar(33);
            if (d.Actual() != p)
                return n;
        }
        return -1;
    }
};

SParametrosPlano Sigue(CJugadorSim& j, float angulo, float distancia, float altura, uint8_t* senal = nullptr)
{
    SParametrosPlano p;
    p.sujeto = CSujetoPlano::De(&j);
    p.fAngulo = angulo;
    p.fDistancia = distancia;
    p.fAltura = altura;
    p.pSenal = senal;
    return p;
}

std::vector<int> Tipos(const CDirectorTV& d)
{
    std::vector<int> t;
    for (const CPlanoTV* p = d.Primero(); p; p = p->m_pSiguiente)
        t.push_back(p->m_nTipo);
    return t;
}

// A restart to be taken from `spot` towards `planeado` in `estado`, the first side's 5th player the last
// to have the ball: framed over three camera steps of 33 ms.
void EncuadrarSaque(CDirectorPrueba& t, uint32_t estado, const C3DPoint& spot, const C3DPoint& planeado)
{
    t.s.m_Balon.m_pUltimoTomado = &t.Jugador(0, 4);
    t.s.m_Balon.m_vPuntoSaque = spot;
    t.s.m_vGolpePlaneado.objetivo = planeado;
    t.s.m_nEstado = estado;
    for (int paso = 0; paso < 3; ++paso)
        t.cam.Actualizar(33);
}

// A watched match of seed 7 at 33 ms a frame, played with its camera until the ball has been in
// play for 100 ticks of the period.
struct CPartidoEnJuego {
    CPartidoPrueba p;
    CSimulador& s;

    CPartidoEnJuego() : p(COpcionesPartido::kModoVer3D, 0, 7), s(*p.sim)
    {
        s.m_nMsFrame = 33;
        for (int t = 0; t < 20000 && !(s.m_nEstado == CSimulador::kJuego && s.m_nTicksPeriodo >= 100); ++t) {
            s.PasoLocal();
            s.PasoCamara(1);
        }
    }
};

// `infractor` brings a man down 2 m up the pitch from his own penalty spot and 3 m across, the ball
// loose at his feet, and the foul is given: a penalty when `penalti`. Gives his penalty spot.
C3DPoint FaltaJuntoAlPunto(CSimulador& s, CJugadorSim& infractor, bool penalti)
{
    const C3DPoint punto = infractor.PropioPuntoPenalti();
    const C3DPoint donde(punto.x + 2.0f, 3.0f, 0.0f);
    infractor.PonerPosicion(donde);
    s.m_Balon.SoltarPoseedor();
    s.m_Balon.ColocarEn(donde);
    s.m_pImplicado = &infractor;
    s.m_bFaltaPenalti = penalti ? 1 : 0;
    s.FaltaCometida();
    return punto;
}

// Every player on the pitch and far off on the other half: a line of each side along x -40..-20, the
// first side at y -`y`, the other at y `y`. A case then puts the few it needs where it wants them.
void TodosLejos(CDirectorPrueba& t, float y = 20.0f)
{
    for (int lado = 0; lado < 2; ++lado)
        for (int i = 0; i < 11; ++i) {
            CJugadorSim& j = t.Jugador(lado, i);
            j.m_bEnCampo = 1;
            j.m_fX = -40.0f + 2.0f * static_cast<float>(i);
            j.m_fY = lado ? y : -y;
        }
}

// A booking seen by the pair's shot: the referee (a figure on the ground stands in for him) starts
// 12 m from the offender on the line y 10 and walks up to him at 0.15 m a step; once he stands within
// arm's length the card is up. The shot before it looked at the pitch from afar.
struct CTarjetaPrueba {
    static constexpr float kJuntoA = 21.2f;  // the referee's x by the offender
    inline static const C3DPoint kMedio{20.6f, 10.0f, 1.0f};  // between the two, at chest height
    CDirectorPrueba& t;
    CJugadorSim& infractor;
    CJugadorSim& arbitro;

    explicit CTarjetaPrueba(CDirectorPrueba& prueba) : t(prueba), infractor(t.Jugador(0, 6)), arbitro(t.Jugador(1, 9)) {}
    void Empezar()
    {
        infractor.m_fX = 20.0f, infractor.m_fY = 10.0f;
        arbitro.m_fX = 32.0f, arbitro.m_fY = 10.0f;
        t.motor.SetEye(C3DPoint(-30.0f, -40.0f, 15.0f));
        t.motor.SetTarget(C3DPoint(0.0f, 0.0f, 0.0f));
        SParametrosPlano p;
        p.sujeto = CSujetoPlano::De(&arbitro);
        p.sujeto2 = CSujetoPlano::De(&infractor);
        t.d.AnadirPlano(-1, CPlanoTV::kDosSujetos, p);
    }
    // One step of 33 ms; true once the card is up.
    bool Paso()
    {
        if (arbitro.m_fX > kJuntoA)
            arbitro.m_fX -= 0.15f;
        t.d.Avanzar(33);
        return arbitro.m_fX <= kJuntoA;
    }
};

TEST(DirectorTV, UnPlanoDuraSuTiempoYElSiguienteEmpiezaDespues)
{
    struct Caso {
        int duracion;
        int pasos;
    } casos[] = {{0, 1}, {33, 2}, {34, 2}, {2000, 61}, {2013, 62}};
    for (const Caso& c : casos) {
        CDirectorPrueba t;
        CPlanoTV& primero = t.d.AnadirPlano(c.duracion, CPlanoTV::kSeguirFijo, Sigue(t.Jugador(0, 4), 0.0f, 6.0f, 1.0f));
        CPlanoTV& segundo = t.d.AnadirPlano(0, CPlanoTV::kFijo);
        EXPECT_EQ(t.PasosHastaDejar(&primero), c.pasos) << c.duracion;
        EXPECT_EQ(t.d.Actual(), &segundo) << c.duracion;
        EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kTick), c.pasos) << c.duracion;
    }
    CDirectorPrueba t;
    EXPECT_EQ(t.d.Avanzar(33), 0);  // nothing to play
    t.d.AnadirPlano(0, CPlanoTV::kSeguirFijo, Sigue(t.Jugador(0, 4), 0.0f, 6.0f, 1.0f));
    EXPECT_EQ(t.d.Avanzar(33), 1);
    EXPECT_EQ(t.d.Avanzar(33), 0);
}

TEST(DirectorTV, UnaSenalYaPuestaTerminaElPlanoTrasUnPasoYSeBorra)
{
    const int tipos[] = {CPlanoTV::kSeguir, CPlanoTV::kSeguirBajo, CPlanoTV::kFijo, CPlanoTV::kDosSujetos,
                         CPlanoTV::kMantener};
    for (int tipo : tipos) {
        for (int puesta : {1, 0}) {
            CDirectorPrueba t;
            uint8_t senal = static_cast<uint8_t>(puesta);
            SParametrosPlano p = Sigue(t.Jugador(0, 4), 0.0f, 6.0f, 1.0f, &senal);
            p.sujeto2 = CSujetoPlano::De(&t.Jugador(1, 6));
            CPlanoTV& plano = t.d.AnadirPlano(-1, tipo, p);
            if (puesta) {
                EXPECT_EQ(t.PasosHastaDejar(&plano), 1) << tipo;
                EXPECT_EQ(senal, 0) << tipo;
            } else {
                EXPECT_EQ(t.PasosHastaDejar(&plano, 200), -1) << tipo;  // it waits
                senal = 1;
                EXPECT_EQ(t.PasosHastaDejar(&plano), 1) << tipo;
                EXPECT_EQ(senal, 0) << tipo;
            }
        }
    }
}

TEST(DirectorTV, UnaSenalQueNoLlegaNoRetieneLaCamaraParaSiempre)
{
    CDirectorPrueba t;
    uint8_t senal = 0;
    CPlanoTV& plano = t.d.AnadirPlano(-1, CPlanoTV::kSeguir, Sigue(t.Jugador(0, 4), 0.0f, 6.0f, 1.0f, &senal));
    const int pasos = t.PasosHastaDejar(&plano, 2000);
    EXPECT_EQ(pasos, (CPlanoTV::kEsperaMaxima + 32) / 33);
}

TEST(DirectorTV, SeguirFijoColocaElOjoSegunRumboAnguloDistanciaYAltura)
{
    struct Caso {
        float rumbo, angulo, distancia, altura;
    } casos[] = {{0.0f, 0.0f, 6.0f, 1.0f}, {1.0f, 0.5f, 4.0f, 1.7f}, {3.0f, 1.0f, 10.0f, 0.0f}};
    for (const Caso& c : casos) {
        CDirectorPrueba t;
        CJugadorSim& j = t.Jugador(1, 7);
        j.m_fX = 12.0f;
        j.m_fY = -5.0f;
        j.m_fRumbo = c.rumbo;
        t.s.m_bSenalOficial = 0;
        t.d.AnadirPlano(0, CPlanoTV::kSeguirFijo, Sigue(j, c.angulo, c.distancia, c.altura));
        t.d.Avanzar(33);
        const float a = ANGLE::Normalizar(c.rumbo + c.angulo);
        const auto* ojo = t.motor.Ultima(CCamaraGrabadora::kOjo);
        const auto* obj = t.motor.Ultima(CCamaraGrabadora::kObjetivo);
        ASSERT_TRUE(ojo && obj);
        EXPECT_NEAR(ojo->p.x, 12.0f + c.distancia * std::cos(a), 1e-4f);
        EXPECT_NEAR(ojo->p.y, -5.0f + c.distancia * std::sin(a), 1e-4f);
        EXPECT_NEAR(ojo->p.z, 1.0f + c.altura, 1e-5f);
        EXPECT_NEAR(obj->p.x, 12.0f, 1e-5f);
        EXPECT_NEAR(obj->p.z, 1.0f, 1e-5f);
        EXPECT_EQ(t.s.m_bSenalOficial, 1);
        EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kOjoA), 0);  // locked: placed, not glided
    }
}

// The low follow of a free kick (from head height) and of a goal (from half a metre, looking up at
// the scorer): the target at head height, the eye at the shot's height itself; placed on its first
// step, glided after.
TEST(DirectorTV, SeguirBajoMiraALaCabezaDesdeLaAlturaDelPlano)
{
    struct Caso {
        float rumbo, angulo, distancia, altura;
    } casos[] = {{0.5f, -20.0f * 0.017453292f, 4.0f, 1.7f}, {-2.0f, 0.0f, 4.0f, 0.5f}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.altura);
        CDirectorPrueba t;
        CJugadorSim& j = t.Jugador(0, 9);
        j.m_fX = -30.0f;
        j.m_fY = 8.0f;
        j.m_fRumbo = c.rumbo;
        t.d.AnadirPlano(2000, CPlanoTV::kSeguirBajo, Sigue(j, c.angulo, c.distancia, c.altura));
        const float a = ANGLE::Normalizar(c.rumbo + c.angulo);
        const C3DPoint ojo(-30.0f + c.distancia * std::cos(a), 8.0f + c.distancia * std::sin(a), c.altura);
        for (int paso = 0; paso < 2; ++paso) {
            t.d.Avanzar(33);
            const auto* o = t.motor.Ultima(paso == 0 ? CCamaraGrabadora::kOjo : CCamaraGrabadora::kOjoA);
            const auto* b = t.motor.Ultima(paso == 0 ? CCamaraGrabadora::kObjetivo : CCamaraGrabadora::kObjetivoA);
            ASSERT_TRUE(o && b) << paso;
            EXPECT_NEAR(o->p.x, ojo.x, 1e-4f) << paso;
            EXPECT_NEAR(o->p.y, ojo.y, 1e-4f) << paso;
            EXPECT_NEAR(o->p.z, ojo.z, 1e-5f) << paso;
            EXPECT_NEAR(b->p.x, -30.0f, 1e-5f) << paso;
            EXPECT_NEAR(b->p.y, 8.0f, 1e-5f) << paso;
            EXPECT_NEAR(b->p.z, 1.7f, 1e-5f) << paso;
        }
        EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kOjo), 1);
        EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kOjoA), 1);
    }
}

TEST(DirectorTV, DosSujetosEncuadraAmbosDeLado)
{
    // The first subject at the centre spot facing +y; the eye stands on the left of the line from
    // him to the second, the line's length plus 1.5 m from their middle (2.8 m at the least: a
    // close shot of the card), 1.3 m up, looking level at their middle. A pair already within 2 m
    // when the shot starts (the referee by the offender) is framed at once the same way (the eye
    // stayed where the shot before left it), and one on a single spot from the way the first faces.
    struct Caso {
        float bx, by;
        C3DPoint ojo, objetivo;
    } casos[] = {
        {10.0f, 0.0f, {5.0f, 11.5f, 1.3f}, {5.0f, 0.0f, 1.3f}},
        {0.0f, -6.0f, {7.5f, -3.0f, 1.3f}, {0.0f, -3.0f, 1.3f}},
        {1.5f, 0.0f, {0.75f, 3.0f, 1.3f}, {0.75f, 0.0f, 1.3f}},
        {0.0f, 1.2f, {-2.8f, 0.6f, 1.3f}, {0.0f, 0.6f, 1.3f}},
        {0.0f, 0.0f, {-2.8f, 0.0f, 1.3f}, {0.0f, 0.0f, 1.3f}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "second subject at " << c.bx << ", " << c.by);
        CDirectorPrueba t;
        CJugadorSim& a = t.Jugador(0, 2);
        CJugadorSim& b = t.Jugador(1, 9);
        a.m_fX = 0.0f, a.m_fY = 0.0f;
        a.m_fRumbo = 1.5707963f;
        b.m_fX = c.bx, b.m_fY = c.by;
        SParametrosPlano p;
        p.sujeto = CSujetoPlano::De(&a);
        p.sujeto2 = CSujetoPlano::De(&b);
        t.d.AnadirPlano(1000, CPlanoTV::kDosSujetos, p);
        t.d.Avanzar(33);
        const auto* ojo = t.motor.Ultima(CCamaraGrabadora::kOjoA);
        const auto* obj = t.motor.Ultima(CCamaraGrabadora::kObjetivoA);
        ASSERT_TRUE(ojo && obj);
        EXPECT_NEAR(ojo->p.x, c.ojo.x, 2e-3f);
        EXPECT_NEAR(ojo->p.y, c.ojo.y, 2e-3f);
        EXPECT_NEAR(ojo->p.z, c.ojo.z, 1e-4f);
        EXPECT_NEAR(obj->p.x, c.objetivo.x, 1e-4f);
        EXPECT_NEAR(obj->p.y, c.objetivo.y, 1e-4f);
        EXPECT_NEAR(obj->p.z, c.objetivo.z, 1e-4f);
    }
}

// The referee walks up to the offender from 12 m at 0.15 m a step and shows his card within arm's
// length for a second: the pair's shot cuts to them and keeps up, so that while the card is up the
// camera stands a few metres from the pair (the usual glide was still about twice that far away,
// the card a few pixels on the picture).
TEST(DirectorTV, LaTarjetaSeVeDeCerca)
{
    CDirectorPrueba t;
    CTarjetaPrueba tarjeta(t);
    tarjeta.Empezar();
    float lejos = 0.0f;
    for (int paso = 0; paso < 100; ++paso)
        if (tarjeta.Paso())
            lejos = std::max(lejos, (t.motor.m_vOjo - CTarjetaPrueba::kMedio).Modulo());
    EXPECT_GT(lejos, 0.0f);
    EXPECT_LT(lejos, 7.5f);
    EXPECT_NEAR(t.motor.m_vOjo.z, 1.0f, 0.5f);
}

// A player standing between the pair's usual camera place and the referee with his card: the shot
// turns about the pair to a place from which nobody stands in front of either of them; with nobody
// there it keeps its usual side.
TEST(DirectorTV, NadieTapaLaTarjeta)
{
    for (bool tapado : {false, true}) {
        SCOPED_TRACE(tapado ? "a player in front" : "nobody in front");
        CDirectorPrueba t;
        // Everybody else far off on the other half.
        TodosLejos(t);
        for (CLinierSim& l : t.s.m_aLinieres)
            l.m_vPos = C3DPoint(-30.0f, 30.0f, 0.0f);
        t.s.m_Arbitro.m_vPos = C3DPoint(-30.0f, -30.0f, 0.0f);
        CTarjetaPrueba tarjeta(t);
        CJugadorSim& arbitro = tarjeta.arbitro;
        CJugadorSim& infractor = tarjeta.infractor;
        CJugadorSim& otro = t.Jugador(1, 4);
        if (tapado)
            otro.m_fX = 20.8f, otro.m_fY = 7.0f;  // 3 m in front of the pair on the usual side
        tarjeta.Empezar();
        int vistos = 0;
        for (int paso = 0; paso < 150; ++paso) {
            if (!tarjeta.Paso() || paso < 100)
                continue;
            // The card is up and the camera has arrived: the other player is not in front of the
            // referee or the offender (within 0.6 m of the line of sight, nearer the camera).
            const C3DPoint ojo = t.motor.m_vOjo;
            for (const CJugadorSim* quien : {&arbitro, &infractor}) {
                const float dx = quien->m_fX - ojo.x, dy = quien->m_fY - ojo.y;
                const float largo = std::sqrt(dx * dx + dy * dy);
                const float a = ((otro.m_fX - ojo.x) * dx + (otro.m_fY - ojo.y) * dy) / largo;
                const float lejos = std::fabs((otro.m_fX - ojo.x) * dy - (otro.m_fY - ojo.y) * dx) / largo;
                EXPECT_FALSE(a > 0.0f && a < largo - 0.5f && lejos < 0.6f) << "step " << paso;
            }
            EXPECT_LT((ojo - CTarjetaPrueba::kMedio).Modulo(), 7.5f);
            EXPECT_NEAR(ojo.z, 1.0f, 0.5f);
            EXPECT_TRUE(tapado || ojo.y < 10.0f) << "not on the usual side";
            ++vistos;
        }
        EXPECT_GT(vistos, 30);
    }
}

TEST(DirectorTV, JugadorAlAzarEntreLosQueTomanParteOElPrimero)
{
    for (int conParte : {0, 1}) {
        CDirectorPrueba t;
        for (int i = 0; i < 11; ++i)
            t.Jugador(1, i).m_bParadaA = 0;
        if (conParte)
            t.Jugador(1, 3).m_bParadaA = t.Jugador(1, 8).m_bParadaA = 1;
        for (int n = 0; n < 20; ++n) {
            t.d.Empezar(&t.motor);
            SParametrosPlano p;
            p.nLado = 1;
            p.fDistancia = 4.0f;
            CPlanoTV& plano = t.d.AnadirPlano(-1, CPlanoTV::kJugadorAzar, p);
            t.d.Avanzar(33);
            ASSERT_TRUE(plano.m_pElegido);
            if (conParte)
                EXPECT_TRUE(plano.m_pElegido == &t.Jugador(1, 3) || plano.m_pElegido == &t.Jugador(1, 8));
            else
                EXPECT_EQ(plano.m_pElegido, &t.Jugador(1, 0));
            // It ends on the chosen player's "part done" byte, which it leaves set.
            EXPECT_EQ(t.d.Actual(), &plano);
            plano.m_pElegido->m_bParadaB = 1;
            t.d.Avanzar(33);
            EXPECT_EQ(t.d.Actual(), nullptr);
            EXPECT_EQ(plano.m_pElegido->m_bParadaB, 1);
            plano.m_pElegido->m_bParadaB = 0;
        }
    }
}

TEST(DirectorTV, LaPanoramicaRecorre23MetrosA2CentimetrosPorPaso)
{
    CDirectorPrueba t;
    SParametrosPlano p;
    p.fVelocidad = 2.0f;
    CPlanoTV& pan = t.d.AnadirPlano(-1, CPlanoTV::kPanoramica, p);
    t.d.Avanzar(33);
    EXPECT_EQ(t.s.m_bPresentacion, 1);
    EXPECT_FLOAT_EQ(t.motor.m_vObjetivo.x, -11.5f);
    EXPECT_FLOAT_EQ(t.motor.m_vOjo.y, 3.0f);
    const float antes = t.motor.m_vObjetivo.x;
    t.d.Avanzar(33);
    EXPECT_NEAR(t.motor.m_vObjetivo.x - antes, 0.02f, 1e-4f);
    EXPECT_NEAR(t.motor.m_vOjo.x - t.motor.m_vObjetivo.x, 0.0f, 1e-3f);
    const int pasos = t.PasosHastaDejar(&pan) + 2;
    EXPECT_NEAR(pasos, 1 + 23.0f / 0.02f, 3.0f);
    EXPECT_GE(t.motor.m_vObjetivo.x, 11.5f);
    EXPECT_EQ(t.s.m_bPresentacion, 0);
}

TEST(DirectorTV, ZoomLentoSubeDesdeLaCotaHastaLaOtra)
{
    CDirectorPrueba t;
    t.motor.SetZoom(5.0f);
    SParametrosPlano p;
    p.fCotaInferior = 8.0f;
    p.fCotaSuperior = 8.5f;
    t.d.AnadirPlano(100000, CPlanoTV::kZoomLento, p);
    const float esperado[] = {8.0f, 8.15f, 8.3f, 8.45f, 8.6f};
    for (float z : esperado) {
        t.d.Avanzar(33);
        EXPECT_NEAR(t.motor.m_fZoom, z, 1e-4f);
    }
}

TEST(DirectorTV, LosPlanosQuedanEnElOrdenEnQueSeAnadenYVaciarLosQuita)
{
    CDirectorPrueba t;
    t.d.AnadirPlano(0, CPlanoTV::kVuelo);
    t.d.AnadirPlano(0, CPlanoTV::kFijo);
    t.d.AnadirPlano(0, CPlanoTV::kMantener);
    EXPECT_EQ(Tipos(t.d), (std::vector<int>{2, 4, 14}));
    t.d.Vaciar();
    EXPECT_EQ(t.d.NumPlanos(), 0);
    EXPECT_EQ(t.d.Actual(), nullptr);
}

// ---- the state camera ----

TEST(CamaraEstado, SecuenciasPorEstado)
{
    struct Caso {
        uint32_t estado;
        uint8_t amonestacion, expulsion;
        std::vector<int> tipos;
    } casos[] = {
        {CSimulador::kSecFalta, 0, 0, {1, 13}},
        {CSimulador::kSecFalta, 1, 0, {1, 13, 8}},
        {CSimulador::kSecFalta, 0, 1, {1, 13, 8, 1, 0}},
        {CSimulador::kSecInicio, 0, 0, {2, 14, 4, 12, 4}},
        {CSimulador::kSecBanda, 0, 0, {1, 0, 5}},
        {CSimulador::kFinPeriodo, 0, 0, {1, 0, 5, 5, 5, 5, 1, 0}},
        {CSimulador::kSecCorner, 0, 0, {1, 0, 4, 16}},
        {CSimulador::kSecPuerta, 0, 0, {1, 0, 5}},
        {CSimulador::kSecFueraJuego, 0, 0, {1, 0}},
        {CSimulador::kSecPenalti, 0, 0, {1, 0, 1, 0}},
        {CSimulador::kSecPenalti, 0, 1, {1, 0, 8, 1, 0, 1, 0}},
    };
    for (const Caso& c : casos) {
        CDirectorPrueba t;
        t.s.m_nEstado = c.estado;
        t.s.m_bAmonestacion = c.amonestacion;
        t.s.m_bExpulsion = c.expulsion;
        t.s.m_pImplicado = &t.Jugador(1, 5);
        t.cam.m_nEstadoAnterior = 0;
        t.cam.m_nPlanoActivo = 0;
        t.cam.CamaraEstado(33);
        EXPECT_EQ(Tipos(t.d), c.tipos) << c.estado << " " << int(c.amonestacion) << int(c.expulsion);
        EXPECT_EQ(t.cam.PlanoActivo(), 1) << c.estado;
    }
}

TEST(CamaraEstado, GolSegunDondeQuedaElBalon)
{
    for (int ladoPropio : {0, 1}) {
        CDirectorPrueba t;
        CJugadorSim& g = t.Jugador(0, 9);
        t.s.m_pGoleador = &g;
        t.s.m_nLadoSaque = 1;
        const float propia = g.PropiaPorteria().x;
        t.s.m_Balon.m_vPos = C3DPoint(ladoPropio ? propia * 0.9f : -propia * 0.9f, 0.0f, 0.0f);
        t.s.m_nEstado = CSimulador::kSecGol;
        t.cam.CamaraEstado(33);
        if (ladoPropio)
            EXPECT_EQ(Tipos(t.d), (std::vector<int>{13, 5})) << ladoPropio;
        else
            EXPECT_EQ(Tipos(t.d), (std::vector<int>{13, 1, 0, 5})) << ladoPropio;
        // The first shot waits for the scorer's part done.
        EXPECT_EQ(t.d.Actual()->m_Param.pSenal, &g.m_bParadaB);
    }
}

TEST(CamaraEstado, ElMismoEstadoNoReiniciaLaSecuenciaYUnoNuevoEsperaASuFin)
{
    CDirectorPrueba t;
    t.s.m_nEstado = CSimulador::kSecFueraJuego;  // (0, 1), (4000, 0): 1 + 122 steps
    t.cam.CamaraEstado(33);
    const CPlanoTV* primero = t.d.Primero();
    for (int i = 0; i < 30; ++i)
        t.cam.CamaraEstado(33);
    EXPECT_EQ(t.d.Primero(), primero);
    t.s.m_nEstado = CSimulador::kSecCorner;  // a new state while the sequence runs
    t.cam.CamaraEstado(33);
    EXPECT_EQ(t.d.Primero(), primero);
    int pasos = 0;
    while (t.cam.PlanoActivo() && pasos < 1000) {
        t.cam.CamaraEstado(33);
        ++pasos;
    }
    EXPECT_EQ(t.cam.PlanoActivo(), 0);
    t.cam.CamaraEstado(33);  // now the corner's sequence starts
    EXPECT_NE(t.d.Primero(), primero);
    EXPECT_EQ(Tipos(t.d), (std::vector<int>{1, 0, 4, 16}));
    // Once the corner's ends, the same state does not start it again.
    for (int i = 0; i < 5000 && t.cam.PlanoActivo(); ++i)
        t.cam.CamaraEstado(33);
    const CPlanoTV* fin = t.d.Primero();
    t.cam.CamaraEstado(33);
    EXPECT_EQ(t.d.Primero(), fin);
    EXPECT_EQ(t.cam.PlanoActivo(), 0);
}

TEST(CamaraEstado, ConElPenaltiEnCursoNoHaySecuenciaSinoEncuadreDelPunto)
{
    CDirectorPrueba t;
    CJugadorSim& j = t.Jugador(0, 9);
    const C3DPoint spot = j.PuntoPenaltiRival();
    t.BalonEnElPunto(j, spot);
    t.s.m_nEstado = CSimulador::kSecPenalti;
    t.s.m_bPenaltiEnCurso = 1;
    t.cam.CamaraEstado(33);
    EXPECT_EQ(t.d.NumPlanos(), 0);
    EXPECT_EQ(t.cam.PlanoActivo(), 0);
    const float a = ANGLE::Normalizar(std::atan2(spot.y, spot.x) + 3.14159265f);
    const auto* ojo = t.motor.Ultima(CCamaraGrabadora::kOjoA) ? t.motor.Ultima(CCamaraGrabadora::kOjoA)
                                                             : t.motor.Ultima(CCamaraGrabadora::kOjo);
    ASSERT_TRUE(ojo);
    EXPECT_NEAR(ojo->p.x, spot.x + 10.0f * std::cos(a), 1e-4f);
    EXPECT_NEAR(ojo->p.y, spot.y + 10.0f * std::sin(a), 1e-4f);
    EXPECT_NEAR(ojo->p.z, 3.0f, 1e-5f);
    EXPECT_EQ(t.motor.m_bLente, 0);
}

TEST(CamaraEstado, PenaltiDesdeElPuntoCortaLaPrimeraVezYLuegoDesliza)
{
    CDirectorPrueba t;
    CJugadorSim& j = t.Jugador(1, 9);
    const C3DPoint spot = j.PropioPuntoPenalti();
    t.BalonEnElPunto(j, spot);
    t.s.m_nEstado = CSimulador::kPenalti;
    // Another placement first, so the next penalty placement is a cut.
    t.s.m_nEstado = CSimulador::kSaqueBanda;
    t.cam.CamaraEstado(33);
    t.s.m_nEstado = CSimulador::kPenalti;
    const struct {
        int cortes, deslices;
    } esperado[] = {{1, 0}, {0, 1}, {0, 1}};
    for (const auto& e : esperado) {
        t.motor.llamadas.clear();
        t.cam.CamaraEstado(33);
        EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kOjo), e.cortes);
        EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kOjoA), e.deslices);
        EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kTick), 1);
    }
}

TEST(CamaraEstado, UnPuntoDePenaltiQueNoEsNingunoCongelaLaCamara)
{
    CDirectorPrueba t;
    CJugadorSim& j = t.Jugador(0, 9);
    t.s.m_Balon.m_pUltimoTomado = &j;
    t.s.m_Balon.m_vPuntoSaque = j.PuntoPenaltiRival() + C3DPoint(0.5f, 0.0f, 0.0f);
    t.s.m_nEstado = CSimulador::kPenalti;
    t.motor.llamadas.clear();
    t.cam.CamaraEstado(33);
    EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kOjo) + t.motor.Cuenta(CCamaraGrabadora::kOjoA), 0);
    EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kTick), 0);
}

TEST(CamaraEstado, SaquesEncuadradosAlMomento)
{
    struct Caso {
        uint32_t estado;
        C3DPoint spot;
        C3DPoint planeado;
        C3DPoint ojo;
        float zoom;
    } casos[] = {
        // Throw-in towards the pitch: 10 m beyond the spot, away from the aimed point, would be in the
        // stand; turned towards the halfway line to the room's edge (3 m of the 10 across, 0.9539 along).
        {CSimulador::kSaqueBanda, {10.0f, 34.0f, 0.0f}, {10.0f, 20.0f, 0.0f}, {0.4606f, 37.0f, 4.5f}, 10.0f},
        {CSimulador::kTiroLibre, {-20.0f, 0.0f, 0.0f}, {-40.0f, 0.0f, 0.0f}, {-10.0f, 0.0f, 4.5f}, 10.0f},
    };
    for (const Caso& c : casos) {
        CDirectorPrueba t;
        t.s.m_Balon.m_pUltimoTomado = &t.Jugador(0, 4);
        t.s.m_Balon.m_vPuntoSaque = c.spot;
        t.s.m_vGolpePlaneado.objetivo = c.planeado;
        t.s.m_nEstado = c.estado;
        t.motor.llamadas.clear();
        t.cam.CamaraEstado(33);
        const auto* ojo = t.motor.Ultima(CCamaraGrabadora::kOjo);
        ASSERT_TRUE(ojo) << c.estado;
        EXPECT_NEAR(ojo->p.x, c.ojo.x, 2e-3f);
        EXPECT_NEAR(ojo->p.y, c.ojo.y, 2e-3f);
        EXPECT_NEAR(ojo->p.z, c.ojo.z, 1e-4f);
        EXPECT_FLOAT_EQ(t.motor.m_fZoomDestino, c.zoom);
        EXPECT_EQ(t.motor.m_bLente, 0);
    }
    // A free kick with no last holder (after an offside) is framed for its taker; with neither
    // it leaves the camera alone for the step.
    CDirectorPrueba t;
    t.s.m_Balon.m_pUltimoTomado = nullptr;
    t.s.m_pEjecutor = &t.Jugador(1, 4);
    t.s.m_Balon.m_vPuntoSaque = C3DPoint(-20.0f, 0.0f, 0.0f);
    t.s.m_vGolpePlaneado.objetivo = C3DPoint(-40.0f, 0.0f, 0.0f);
    t.s.m_nEstado = CSimulador::kTiroLibre;
    t.motor.llamadas.clear();
    t.cam.CamaraEstado(33);
    const auto* ojo = t.motor.Ultima(CCamaraGrabadora::kOjo);
    ASSERT_NE(ojo, nullptr);
    EXPECT_NEAR(ojo->p.Distancia(C3DPoint(-10.0f, 0.0f, 4.5f)), 0.0f, 1e-4f);
    t.s.m_pEjecutor = nullptr;
    t.motor.llamadas.clear();
    t.cam.CamaraEstado(33);
    EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kOjo) + t.motor.Cuenta(CCamaraGrabadora::kTick), 0);
}

// The two long stands of a stadium: from 6 m beyond each touchline (|y| 40) they rise as one solid
// slope to 8 m high 6 m further back (|y| 46), with a solid hoarding 1 m high at their foot.
constexpr float kGradaDesde = 40.0f, kGradaHasta = 46.0f, kGradaAlta = 8.0f;
float AlturaGrada(float y)
{
    const float d = std::fabs(y);
    if (d < kGradaDesde)
        return 0.0f;
    return 0.5f + (kGradaAlta - 0.5f) * std::fmin(d - kGradaDesde, kGradaHasta - kGradaDesde) /
                      (kGradaHasta - kGradaDesde);
}

// Loads those stands as the match's stadium, from a map file in a game folder of its own.
struct CGradasPrueba {
    SCarpetaJuegoPropia carpeta{"klb_gradas"};
    explicit CGradasPrueba(CSimulador& s)
    {
        Bsp_Map m;
        m.Nuevo();
        const int t = m.AnyadeTextura("grada.gif");
        for (float lado : {1.0f, -1.0f}) {
            const C3DPoint rampa[4] = {C3DPoint(-60, lado * kGradaDesde, 0.5f), C3DPoint(60, lado * kGradaDesde, 0.5f),
                                       C3DPoint(60, lado * kGradaHasta, kGradaAlta),
                                       C3DPoint(-60, lado * kGradaHasta, kGradaAlta)};
            const C3DPoint valla[4] = {C3DPoint(-60, lado * kGradaDesde, 0.0f), C3DPoint(60, lado * kGradaDesde, 0.0f),
                                       C3DPoint(60, lado * kGradaDesde, 1.0f), C3DPoint(-60, lado * kGradaDesde, 1.0f)};
            m.AnyadePoligono(rampa, nullptr, 4, t, Bsp_Map::kSolido);
            m.AnyadePoligono(valla, nullptr, 4, t, Bsp_Map::kSolido);
        }
        // A crane 30 m high behind the stand on the -y side, in front of the lateral camera.
        const C3DPoint grua[4] = {C3DPoint(-1, -66, 0), C3DPoint(1, -66, 0), C3DPoint(1, -66, 30),
                                  C3DPoint(-1, -66, 30)};
        m.AnyadePoligono(grua, nullptr, 4, t, Bsp_Map::kSolido);
        m.GuardaFichero("gradas.bsp");
        s.m_Estadio.CargarEstadio("gradas.bsp", "", 0, 1);
    }
};

// The pitch-side camera in play, 200 steps of 33 ms after a loose ball held still at `balon`.
void LateralConElBalonEn(CDirectorPrueba& t, const C3DPoint& balon)
{
    t.s.m_nEstado = CSimulador::kJuego;
    t.s.m_pControl->m_Opciones.m_nCamara = CCamaraPartido::kLateral1;
    t.s.m_Balon.SoltarPoseedor();
    t.s.m_Balon.ColocarEn(balon);
    for (int paso = 0; paso < 200; ++paso)
        t.cam.Actualizar(33);
}

// The eye of a restart framed from behind its taker, 10 m from the spot away from the aimed point and
// 4.5 m up, kept in the room round the pitch (3 m beyond the lines of a 105 x 68 pitch: |x| 55.5,
// |y| 37): turned about the spot towards the line until it reaches the edge. Worked by hand.
TEST(CamaraEstado, ElOjoDelSaqueSeQuedaEnElRecintoJuntoALaLinea)
{
    struct Caso {
        const char* que;
        C3DPoint spot, apuntado, esperado;
    };
    const Caso casos[] = {
        // Straight in from the -y line: 3 m of the 10 across (0.3), sqrt(0.91) = 0.9539 along,
        // towards the halfway line.
        {"throw-in straight into the pitch", {10.0f, -34.0f, 0.0f}, {10.0f, -24.0f, 0.0f}, {0.4606f, -37.0f, 4.5f}},
        // Aimed at 45 degrees: the eye leaned to -x already and goes on that way.
        {"throw-in thrown forward", {-30.0f, 34.0f, 0.0f}, {-20.0f, 24.0f, 0.0f}, {-39.5394f, 37.0f, 4.5f}},
        // 6 m of the 10 across (0.7 reaches -37 from -30 only when 7 m are across: 0.7, 0.7141 along).
        {"free kick 4 m in from the line", {0.0f, -30.0f, 0.0f}, {0.0f, -20.0f, 0.0f}, {7.1414f, -37.0f, 4.5f}},
        // Turned to the y edge, then past the x edge: brought in to the corner of the two.
        {"throw-in by the corner flag", {50.0f, 34.0f, 0.0f}, {45.0f, 30.0f, 0.0f}, {55.5f, 37.0f, 4.5f}},
        {"free kick in midfield", {0.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}, {-10.0f, 0.0f, 4.5f}},
        {"throw-in down the line", {10.0f, 34.0f, 0.0f}, {-10.0f, 34.0f, 0.0f}, {20.0f, 34.0f, 4.5f}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const C3DPoint ojo = OjoDetrasDelSaque(c.spot, c.apuntado, 10.0f, 4.5f, 55.5f, 37.0f);
        EXPECT_NEAR(ojo.x, c.esperado.x, 2e-3f);
        EXPECT_NEAR(ojo.y, c.esperado.y, 2e-3f);
        EXPECT_NEAR(ojo.z, c.esperado.z, 1e-4f);
    }
}

// A goal kick, off the ground or out of the keeper's hands, is framed as the broadcast shows it:
// from above, behind and to the side of the ball, on the pitch side of the goal line, with the taker
// and the first 20 m of the ball's way in the picture. From a metre up behind the goal line, looking
// at where the keeper had caught the ball, the picture was half sky with the keeper a small figure
// walking away from it; from behind a post the white upright had filled a fifth of it. No part of
// the goal's frame stands near the eye in pictures from 4:3 to 2:1, whichever side of his goal the
// ball stands, at either end, and the frame follows the ball as the keeper carries it out.
TEST(CamaraEstado, ElPorteroConElBalonEnLasManosNoQuedaTrasUnPoste)
{
    struct Caso {
        const char* que;
        int lado;     // the taker's side
        bool manos;   // out of the keeper's hands
        float fuera;  // metres out from the goal line
        float y;
        bool apunta;  // a kick aimed (to the wing), else none planned
    };
    const Caso casos[] = {
        {"in his hands, inside the left post", 0, true, 6.0f, 3.4f, false},
        {"in his hands, just outside the left post", 0, true, 6.0f, 4.0f, false},
        {"in his hands, in line with the post", 1, true, 5.0f, -kMitadBocaPorteria, false},
        {"in his hands, inside the right post, near the line", 1, true, 1.5f, -3.0f, false},
        {"in his hands, outside the right post", 0, true, 8.0f, -4.5f, false},
        {"in his hands, in the middle of the goal", 1, true, 6.0f, 0.5f, false},
        {"in his hands, at the edge of his box", 0, true, 16.0f, 6.0f, false},
        {"off the ground, at the goal area's corner", 0, false, 5.5f, 9.16f, false},
        {"off the ground, at the other corner, aimed to the wing", 1, false, 5.5f, -9.16f, true},
    };
    const float aspectos[] = {4.0f / 3.0f, 16.0f / 9.0f, 2.0f};
    for (const Caso& c : casos) {
        for (const float sentido : {1.0f, -1.0f}) {
            SCOPED_TRACE(std::string(c.que) + (sentido > 0.0f ? ", goal at +x" : ", goal at -x"));
            CDirectorPrueba t;
            const float L2 = t.s.m_fMitadLargo;
            CJugadorSim& portero = t.Jugador(c.lado, 0);
            const C3DPoint spot(sentido * (L2 - c.fuera), c.y, 0.0f);
            t.s.m_Balon.m_pUltimoTomado = &portero;
            t.s.m_pEjecutor = &portero;
            t.s.m_Balon.m_vPuntoSaque = spot;
            t.s.m_Balon.m_vPos = c.manos ? spot + C3DPoint(0.0f, 0.0f, 1.1f) : spot;
            t.s.m_vGolpePlaneado.valido = c.apunta ? 1 : 0;
            t.s.m_vGolpePlaneado.objetivo = C3DPoint(sentido * (L2 - 40.0f), c.y > 0.0f ? 30.0f : -30.0f, 0.0f);
            t.s.m_bSaquePortero = c.manos ? 1 : 0;
            t.s.m_nEstado = CSimulador::kSaquePuerta;
            for (int paso = 0; paso < 3; ++paso)
                t.cam.Actualizar(33);
            const CGFX3DCamera& vista = t.s.CamaraDibujo();
            const C3DPoint ojo = vista.m_vOjo;
            EXPECT_LT(ojo.x * sentido, L2) << "the eye on the pitch side of the goal line";
            EXPECT_GT(ojo.z, 2.44f + 1.0f) << "the eye well over the bar";
            EXPECT_LE(std::fabs(ojo.y), t.s.m_fMitadAncho + kMargenOjoEstadio + 1e-3f) << "short of the stands";
            // Where the kick goes: the aimed point, or up the pitch.
            const C3DPoint hacia = c.apunta ? t.s.m_vGolpePlaneado.objetivo
                                            : C3DPoint(spot.x - sentido * 30.0f, 0.5f * spot.y, 0.0f);
            C3DPoint via = hacia - spot;
            via = spot + via * (20.0f / via.Modulo());
            for (const float aspecto : aspectos) {
                const CPiramideVision piramide = vista.GetPiramide(aspecto, 0.05f, 1000.0f);
                // The frame of the goal at that end, both posts and the bar as spheres of their radius:
                // none of it in the picture within 8 m of the eye, where it stood across it.
                const auto cerca = [&](const C3DPoint& p) {
                    return piramide.ContieneEsfera(p, 0.06f) && p.Distancia(ojo) < 8.0f;
                };
                for (int i = 0; i <= 48; ++i) {
                    const float z = 2.44f * static_cast<float>(i) / 48.0f;
                    const float y = kMitadBocaPorteria * (static_cast<float>(i) / 24.0f - 1.0f);
                    for (const float poste : {-kMitadBocaPorteria, kMitadBocaPorteria}) {
                        EXPECT_FALSE(cerca(C3DPoint(sentido * L2, poste, z)))
                            << "post at y " << poste << ", " << z << " m up, aspect " << aspecto;
                    }
                    EXPECT_FALSE(cerca(C3DPoint(sentido * L2, y, 2.44f))) << "bar at y " << y << ", aspect " << aspecto;
                }
                EXPECT_TRUE(piramide.ContieneEsfera(spot, 0.0f)) << "the ball's place, aspect " << aspecto;
                EXPECT_TRUE(piramide.ContieneEsfera(spot + C3DPoint(0.0f, 0.0f, 1.8f), 0.0f))
                    << "the taker's head, aspect " << aspecto;
                EXPECT_TRUE(piramide.ContieneEsfera(via, 0.0f)) << "20 m of the ball's way, aspect " << aspecto;
            }
            if (c.manos) {
                // He carries it 8 m out: the frame goes with the ball.
                const C3DPoint fuera(spot.x - sentido * 8.0f, spot.y, 1.1f);
                t.s.m_Balon.m_vPos = fuera;
                t.cam.Actualizar(33);
                const CPiramideVision luego = t.s.CamaraDibujo().GetPiramide(4.0f / 3.0f, 0.05f, 1000.0f);
                EXPECT_TRUE(luego.ContieneEsfera(C3DPoint(fuera.x, fuera.y, 0.0f), 0.0f)) << "his feet out there";
                EXPECT_GT(t.s.CamaraDibujo().m_vOjo.Distancia(ojo), 4.0f) << "the eye came along";
            }
        }
    }
}

// A restart framed from beyond a touchline put the eye 10 m behind the spot, 4.5 m up: inside the
// first rows of the stand when the throw goes straight into the pitch. The picture then showed the
// stand's steps across its lower half, cut open by the view. The framing keeps its eye in the room
// in front of the stand, 10 m from the spot along the line, and the view drawn keeps it there. An eye
// left in a stand (another shot's) is drawn in along the line of sight to just in front of the
// stand, so the target is seen as framed, from nearer.
TEST(CamaraEstado, ElOjoQuedaDelanteDeLasGradas)
{
    struct Caso {
        const char* que;
        uint32_t estado;
        C3DPoint spot, planeado;
        bool tapado;  // 10 m behind the spot the eye would be inside a stand
    };
    const Caso casos[] = {
        {"throw-in straight into the pitch", CSimulador::kSaqueBanda, {10.0f, 34.0f, 0.0f}, {10.0f, 20.0f, 0.0f}, true},
        {"throw-in on the other touchline", CSimulador::kSaqueBanda, {-20.0f, -34.0f, 0.0f}, {-22.0f, -22.0f, 0.0f},
         true},
        {"throw-in down the line", CSimulador::kSaqueBanda, {10.0f, 34.0f, 0.0f}, {-10.0f, 33.0f, 0.0f}, false},
        {"free kick on the touchline", CSimulador::kTiroLibre, {5.0f, 34.0f, 0.0f}, {5.0f, 10.0f, 0.0f}, true},
        {"free kick in midfield", CSimulador::kTiroLibre, {-20.0f, 0.0f, 0.0f}, {-40.0f, 0.0f, 0.0f}, false},
    };
    const uint32_t azar = klb_rand_estado();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CDirectorPrueba t;
        CGradasPrueba gradas(t.s);
        ASSERT_TRUE(t.s.m_Estadio.Creado());
        EncuadrarSaque(t, c.estado, c.spot, c.planeado);
        // 10 m behind the spot, away from the aimed point, 4.5 m up.
        const float a = std::atan2(c.spot.y - c.planeado.y, c.spot.x - c.planeado.x);
        const C3DPoint detras = c.spot + C3DPoint(10.0f * std::cos(a), 10.0f * std::sin(a), 4.5f);
        ASSERT_EQ(c.tapado, detras.z < AlturaGrada(detras.y) && std::fabs(detras.y) > kGradaDesde)
            << "the case's own premise";
        // The camera's eye: there when that is in the room round the pitch, else at its edge
        // (|y| 37), still 10 m from the spot and 4.5 m up.
        const C3DPoint encuadre = t.motor.m_vOjo;
        EXPECT_LE(std::fabs(encuadre.y), t.s.m_fMitadAncho + kMargenOjoEstadio + 1e-3f);
        EXPECT_NEAR(encuadre.DistanciaXY(c.spot), 10.0f, 1e-3f);
        EXPECT_NEAR(encuadre.z, 4.5f, 1e-3f);
        if (std::fabs(detras.y) <= t.s.m_fMitadAncho + kMargenOjoEstadio) {
            EXPECT_NEAR(encuadre.Distancia(detras), 0.0f, 1e-3f) << "an eye in the room stays behind the spot";
        }
        const CGFX3DCamera& vista = t.s.CamaraDibujo();
        EXPECT_NEAR(vista.m_vOjo.Distancia(encuadre), 0.0f, 1e-3f) << "an eye clear of the stands stays";
        EXPECT_NEAR(vista.m_vObjetivo.DistanciaXY(c.spot), 0.0f, 1e-3f);
        // Nothing of the stand between the target and the eye.
        for (int i = 0; i <= 200; ++i) {
            const C3DPoint p = vista.m_vObjetivo + (vista.m_vOjo - vista.m_vObjetivo) * (static_cast<float>(i) / 200.0f);
            if (std::fabs(p.y) >= kGradaDesde) {
                EXPECT_GT(p.z, AlturaGrada(p.y)) << "inside the stand at " << i << "/200";
            }
        }
        // The same eye 10 m behind put on the view by another shot: drawn in along its line of sight
        // to just in front of the stand, the target seen as framed.
        CGFX3DCamera otra = t.motor;
        otra.m_vOjo = detras;
        otra.m_vObjetivo = vista.m_vObjetivo;
        OjoFueraDeLasGradas(t.s, otra);
        const C3DPoint objetivo = otra.m_vObjetivo, ojo = otra.m_vOjo;
        const C3DPoint u = detras - objetivo, w = ojo - objetivo;
        const float k = w.Dot(u) / u.Modulo2();
        EXPECT_GT(k, 0.0f);
        EXPECT_LE(k, 1.0f + 1e-4f);
        EXPECT_NEAR((objetivo + u * k).Distancia(ojo), 0.0f, 1e-3f);
        for (int i = 0; i <= 200; ++i) {
            const C3DPoint p = objetivo + w * (static_cast<float>(i) / 200.0f);
            if (std::fabs(p.y) >= kGradaDesde) {
                EXPECT_GT(p.z, AlturaGrada(p.y)) << "inside the stand at " << i << "/200 (drawn in)";
            }
        }
        if (c.tapado) {
            // The slope's plane, taken on the eye's side: its distance from the eye.
            const float s = ojo.y >= 0.0f ? 1.0f : -1.0f;
            const C3DPoint n = C3DPoint(0.0f, -s * (kGradaAlta - 0.5f), kGradaHasta - kGradaDesde).Normalizado();
            const float separacion = n.Dot(ojo - C3DPoint(0.0f, s * kGradaDesde, 0.5f));
            EXPECT_GT(separacion, 0.5f);
            // Drawn in no further than it must be: the eye stays within a metre of the stand.
            EXPECT_LT(separacion, 1.0f);
        } else {
            EXPECT_NEAR(ojo.Distancia(detras), 0.0f, 1e-3f) << "an eye clear of the stands stays";
        }
    }
    // The lateral camera high above the -y stand, looking at the ball through the crane: an eye
    // outside the stands keeps its place (the crane hides what it hides).
    CDirectorPrueba t;
    CGradasPrueba gradas(t.s);
    LateralConElBalonEn(t, C3DPoint(0.0f, -20.0f, 0.0f));
    const C3DPoint ojo = t.motor.m_vOjo, objetivo = t.motor.m_vObjetivo;
    const float k = (-66.0f - objetivo.y) / (ojo.y - objetivo.y);
    const C3DPoint cruce = objetivo + (ojo - objetivo) * k;
    EXPECT_TRUE(k > 0.0f && k < 1.0f && std::fabs(cruce.x) < 1.0f && cruce.z < 30.0f) << "the crane is in the way";
    EXPECT_NEAR(t.s.CamaraDibujo().m_vOjo.Distancia(ojo), 0.0f, 1e-4f);
    klb_srand(azar);
}

// A high camera beyond the -y touchline looking down at play near that line saw the stand below it
// across the frame's lower part. The view turns up about the eye until the frame's lower edge meets
// the ground 2.5 m beyond the line (|y| = 36.5, at 43.65 deg down from the eye: 31 m over 32.5 m),
// never so far that the ball rises above 80 % of the lower half; else it stays. Worked by hand: eye
// (0, -69, 31), zoom 40 (the metres the view spans at its target, so half the view's angle is
// atan(20 / distance)), target on the ball.
TEST(CamaraUsuario, UnaCamaraAltaSubeElEncuadreSobreLaGradaBajoElla)
{
    struct Caso {
        const char* que;
        C3DPoint ojo, objetivo, balon;
        int plano;
        C3DPoint esperado;
    };
    const C3DPoint ojo(0.0f, -69.0f, 31.0f);
    const Caso casos[] = {
        // Depression 37.09 deg, half angle 21.26: the lower edge at 58.35 deg, past the room's edge;
        // the view turns up to 43.65 - 21.26 = 22.39 deg (the ball at 37.09 - 0.8 x 21.26 = 20.08
        // would allow more).
        {"ball 6 m in from the near touchline", ojo, {0.0f, -28.0f, 0.0f}, {0.0f, -28.0f, 0.0f}, 0,
         {0.0f, -21.47f, 11.42f}},
        // Depression 43.21, half angle 23.83: 43.65 - 23.83 = 19.81 deg would put the ball past 80 %
        // of the lower half; the ball's 43.21 - 0.8 x 23.83 = 24.14 deg holds.
        {"ball by the thrower, 2 m out", ojo, {0.0f, -36.0f, 0.0f}, {0.0f, -36.0f, 0.0f}, 0, {0.0f, -27.68f, 12.48f}},
        // Depression 25.84, half angle 15.71: the lower edge at 41.55 deg meets the pitch.
        {"ball in midfield", ojo, {0.0f, -5.0f, 0.0f}, {0.0f, -5.0f, 0.0f}, 0, {0.0f, -5.0f, 0.0f}},
        {"a director's shot", ojo, {0.0f, -28.0f, 0.0f}, {0.0f, -28.0f, 0.0f}, 1, {0.0f, -28.0f, 0.0f}},
        {"an eye under 20 m", {0.0f, -69.0f, 15.0f}, {0.0f, -28.0f, 0.0f}, {0.0f, -28.0f, 0.0f}, 0, {0.0f, -28.0f, 0.0f}},
        {"an eye over the pitch", {0.0f, -20.0f, 31.0f}, {0.0f, -32.0f, 0.0f}, {0.0f, -32.0f, 0.0f}, 0,
         {0.0f, -32.0f, 0.0f}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CDirectorPrueba t;
        t.s.m_Camara.m_nPlanoActivo = c.plano;
        t.s.m_Balon.SoltarPoseedor();
        t.s.m_Balon.ColocarEn(c.balon);
        CGFX3DCamera vista;
        vista.m_bLente = 0;
        vista.SetZoom(40.0f);
        vista.m_vOjo = c.ojo;
        vista.m_vObjetivo = c.objetivo;
        EncuadreSobreLasGradas(t.s, vista);
        EXPECT_NEAR(vista.m_vObjetivo.Distancia(c.esperado), 0.0f, 0.02f)
            << vista.m_vObjetivo.x << " " << vista.m_vObjetivo.y << " " << vista.m_vObjetivo.z;
        EXPECT_NEAR(vista.m_vOjo.Distancia(c.ojo), 0.0f, 1e-5f) << "the eye stays";
    }
}

// The pitch-side camera over the test stand follows a ball held still by the near touchline: the
// view drawn frames the ball in its lower part, and the ray through the middle of the frame's lower
// edge passes over the stand (which starts 6 m beyond the line) to the ground in front of it; before,
// it met the stand some 20 m beyond the line.
TEST(CamaraUsuario, LaCamaraLateralEncuadraUnSaqueDeBandaCercanoSinLaGrada)
{
    CDirectorPrueba t;
    CGradasPrueba gradas(t.s);
    LateralConElBalonEn(t, C3DPoint(12.0f, -34.5f, 0.0f));
    const CGFX3DCamera& vista = t.s.CamaraDibujo();
    float u = 0.0f, v = 0.0f;
    ASSERT_TRUE(t.s.PuntoEnPantalla(t.s.m_Balon.m_vPos, u, v));
    EXPECT_TRUE(u > 0.0f && u < 1.0f && v > 0.5f && v < 0.95f) << u << " " << v;
    const C3DPoint f = (vista.m_vObjetivo - vista.m_vOjo).Normalizado();
    const C3DPoint derecha = f.Cross(C3DPoint(0.0f, 0.0f, 1.0f)).Normalizado();
    const C3DPoint arriba = derecha.Cross(f);
    const C3DPoint abajo = f - arriba * std::tan(0.5f * vista.CampoVision());
    ASSERT_LT(abajo.z, 0.0f);
    const float k = -vista.m_vOjo.z / abajo.z;
    const C3DPoint suelo = vista.m_vOjo + abajo * k;
    EXPECT_LT(std::fabs(suelo.y), kGradaDesde) << "the lower edge meets the ground at y " << suelo.y;
    for (int i = 0; i <= 200; ++i) {
        const C3DPoint p = vista.m_vOjo + abajo * (k * static_cast<float>(i) / 200.0f);
        if (std::fabs(p.y) >= kGradaDesde) {
            EXPECT_GT(p.z, AlturaGrada(p.y)) << "the lower edge in the stand at " << i << "/200";
        }
    }
}

// The generated generic stadium as the match's, every tier in every slot, from simulator data made
// in a game folder of its own.
struct CEstadioGeneradoPrueba {
    SCarpetaJuegoPropia carpeta{"klb_generado"};
    explicit CEstadioGeneradoPrueba(CSimulador& s)
    {
        CResumenSimgen r;
        if (!GeneraModelosSimgen(COpcionesSimgen(), r))
            return;
        SBloqueModularSim b;
        for (int i = 0; i < 5; ++i)
            b.anPiezas[i] = 6;
        s.m_Estadio.CargarModular("simuldat\\Estadios\\generico", "simuldat\\estadios\\texturas", &b, 2, 0, 1);
    }
};

// Whether the segment from `a` to `b` crosses a solid face of the stadium (its main map or a stand).
bool CruzaCaraSolidaPrueba(const CEstadioSim& e, const C3DPoint& a, const C3DPoint& b)
{
    const C3DPoint d = b - a;
    auto cruza = [&](const Bsp_Map& m) {
        for (int i = 0; i < m.GetNumPoligonos(); ++i) {
            const Bsp_Map::SPoligono& p = m.GetPoligono(i);
            if (!(p.nFlags & Bsp_Map::kSolido))
                continue;
            const C3DPoint& v0 = m.GetVertice(static_cast<int>(p.nPrimero)).vPos;
            for (uint32_t k = 1; k + 1 < p.nNum; ++k) {
                const C3DPoint e1 = m.GetVertice(static_cast<int>(p.nPrimero + k)).vPos - v0;
                const C3DPoint e2 = m.GetVertice(static_cast<int>(p.nPrimero + k + 1)).vPos - v0;
                const C3DPoint q = d.Cross(e2);
                const float det = e1.Dot(q);
                if (std::fabs(det) < 1e-9f)
                    continue;
                const C3DPoint t0 = a - v0;
                const float u = t0.Dot(q) / det;
                const C3DPoint r = t0.Cross(e1);
                const float v = d.Dot(r) / det, t = e2.Dot(r) / det;
                if (u >= 0.0f && v >= 0.0f && u + v <= 1.0f && t > 0.0f && t < 1.0f)
                    return true;
            }
        }
        return false;
    };
    if (cruza(e))
        return true;
    for (int i = 0; i < e.NumPiezas(); ++i)
        if (cruza(e.Pieza(i)))
            return true;
    return false;
}

// The restarts framed 10 m behind the spot, 4.5 m up, in the generated stadium: throw-ins all along
// both touchlines (the long stands start 6 m beyond them and reach the corners) thrown straight in,
// at a slant and down the line, and free kicks by the goal lines aimed back up the pitch. The
// framing's eye stays in the room round the pitch (most of the throw-ins put it in the first rows
// before), and the view drawn sees its target past no stand, its eye where the framing put it and
// clear of every stand face by more than the view's near distance (0.5 m).
TEST(CamaraEstado, ElOjoQuedaDelanteDeLasGradasDelEstadioGenerado)
{
    CDirectorPrueba t;
    CEstadioGeneradoPrueba estadio(t.s);
    ASSERT_TRUE(t.s.m_Estadio.Creado());
    ASSERT_EQ(t.s.m_Estadio.NumPiezas(), 24);
    const float W = t.s.m_fMitadAncho;
    struct Caso {
        uint32_t estado;
        C3DPoint spot, planeado;
    };
    std::vector<Caso> casos;
    for (float lado : {-1.0f, 1.0f})
        for (float x : {-51.0f, -30.0f, 0.0f, 20.0f, 51.0f}) {
            const C3DPoint spot(x, lado * W, 0.0f);
            for (const C3DPoint& a : {C3DPoint(0.0f, -12.0f, 0.0f), C3DPoint(8.0f, -10.0f, 0.0f), C3DPoint(-8.0f, -10.0f, 0.0f),
                                      C3DPoint(-15.0f, -1.0f, 0.0f)})
                casos.push_back({CSimulador::kSaqueBanda, spot, spot + C3DPoint(a.x, lado * a.y, 0.0f)});
        }
    for (float x : {-50.0f, 50.0f})
        for (float y : {-30.0f, 0.0f, 25.0f})
            casos.push_back({CSimulador::kTiroLibre, C3DPoint(x, y, 0.0f), C3DPoint(0.5f * x, 0.0f, 0.0f)});
    int dentro = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.estado == CSimulador::kSaqueBanda ? "throw-in" : "free kick") << " at ("
                                        << c.spot.x << ", " << c.spot.y << ") to (" << c.planeado.x << ", "
                                        << c.planeado.y << ")");
        EncuadrarSaque(t, c.estado, c.spot, c.planeado);
        const C3DPoint encuadre = t.motor.m_vOjo;
        const CGFX3DCamera& vista = t.s.CamaraDibujo();
        const C3DPoint ojo = vista.m_vOjo, objetivo = vista.m_vObjetivo;
        ASSERT_NEAR(objetivo.DistanciaXY(c.spot), 0.0f, 1e-3f);
        EXPECT_FALSE(CruzaCaraSolidaPrueba(t.s.m_Estadio, objetivo, ojo)) << "a stand between the target and the eye";
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dz = -1; dz <= 1; ++dz) {
                    if (dx == 0 && dy == 0 && dz == 0)
                        continue;
                    const C3DPoint u = C3DPoint(static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(dz)).Normalizado();
                    EXPECT_FALSE(CruzaCaraSolidaPrueba(t.s.m_Estadio, ojo, ojo + u * 0.5f))
                        << "a stand face within 0.5 m of the eye towards (" << dx << ", " << dy << ", " << dz << ")";
                }
        // On the framing's line of sight, no further out than the framing put it.
        const C3DPoint u = encuadre - objetivo, w = ojo - objetivo;
        const float k = w.Dot(u) / u.Modulo2();
        EXPECT_GT(k, 0.0f);
        EXPECT_LE(k, 1.0f + 1e-4f);
        EXPECT_NEAR((objetivo + u * k).Distancia(ojo), 0.0f, 1e-3f);
        EXPECT_LE(std::fabs(encuadre.x), t.s.m_fMitadLargo + kMargenOjoEstadio + 1e-3f);
        EXPECT_LE(std::fabs(encuadre.y), W + kMargenOjoEstadio + 1e-3f);
        if (CruzaCaraSolidaPrueba(t.s.m_Estadio, objetivo, encuadre))
            ++dentro;
        EXPECT_NEAR(ojo.Distancia(encuadre), 0.0f, 1e-3f) << "an eye in the room stays";
    }
    EXPECT_EQ(dentro, 0) << "a framing's eye behind a stand face";
}

// Throw-ins thrown straight in from in front of the dugouts on the near touchline, in the
// generated stadium: 10 m behind the spot the eye fell behind a dugout (its board 6 m wide and
// 2 m high about the bench point), which hid the thrower. The framing's eye stands at the room's
// edge over the dugouts' line, 4.5 m up, above the board: nothing of it between the eye and the
// thrower, and the view drawn keeps that eye.
TEST(CamaraEstado, ElSaqueDeBandaDelanteDelBanquilloNoQuedaTapado)
{
    CDirectorPrueba t;
    CEstadioGeneradoPrueba estadio(t.s);
    ASSERT_TRUE(t.s.m_Estadio.Creado());
    t.s.ColocarBanquillos();
    const float W = t.s.m_fMitadAncho;
    int detras = 0;
    for (const C3DPoint& b : t.s.m_avBanquillos) {
        ASSERT_GT(std::fabs(b.y), W) << "a bench point beyond the touchline";
        const float lado = b.y < 0.0f ? -1.0f : 1.0f;
        for (float dx : {-2.5f, 0.0f, 2.0f}) {
            SCOPED_TRACE(testing::Message() << "thrown in at x " << b.x + dx);
            const C3DPoint spot(b.x + dx, lado * W, 0.0f);
            EncuadrarSaque(t, CSimulador::kSaqueBanda, spot, spot - C3DPoint(0.0f, lado * 15.0f, 0.0f));
            const C3DPoint encuadre = t.motor.m_vOjo;
            const CGFX3DCamera& vista = t.s.CamaraDibujo();
            const C3DPoint ojo = vista.m_vOjo, objetivo = vista.m_vObjetivo;
            // 10 m straight behind the spot the board stood between the eye and the spot.
            const C3DPoint atras = spot + C3DPoint(0.0f, lado * 10.0f, 4.5f);
            const float ka = (b.y - objetivo.y) / (atras.y - objetivo.y);
            const C3DPoint ca = objetivo + (atras - objetivo) * ka;
            ASSERT_TRUE(ka > 0.0f && ka < 1.0f && std::fabs(ca.x - b.x) <= 3.0f && ca.z <= 2.0f)
                << "the case's own premise: the board between the eye 10 m behind and the spot";
            ++detras;
            EXPECT_NEAR(std::fabs(encuadre.y), W + kMargenOjoEstadio, 1e-3f) << "at the room's edge";
            EXPECT_NEAR(encuadre.z, 4.5f, 1e-3f);
            EXPECT_NEAR(ojo.Distancia(encuadre), 0.0f, 1e-3f) << "the view keeps the framing's eye";
            // Along the sight line from the spot to the eye, never inside the board.
            for (int i = 0; i <= 100; ++i) {
                const C3DPoint p = objetivo + (ojo - objetivo) * (static_cast<float>(i) / 100.0f);
                EXPECT_FALSE(std::fabs(std::fabs(p.y) - std::fabs(b.y)) < 0.05f && std::fabs(p.x - b.x) <= 3.0f &&
                             p.z <= 2.0f)
                    << "the board at " << i << "/100";
            }
        }
    }
    EXPECT_EQ(detras, 6);
}

TEST(CamaraEstado, AnguloDeTarjetaEnSusDosTramos)
{
    CDirectorPrueba t;
    for (int i = 0; i < 400; ++i) {
        float a = 0.0f;
        t.cam.AnguloTarjeta(a);
        const float g = a / kGrado;
        const bool positivo = g >= 21.9f && g <= 112.1f;
        const bool negativo = g >= -112.1f && g <= -21.9f;
        EXPECT_TRUE(positivo || negativo) << g;
    }
}

TEST(CamaraEstado, EnUnPartidoCadaGolTieneSuSecuenciaYElPartidoNoCambia)
{
    // Whole matches as the match day plays them: every goal gets the goal's sequence, and the same
    // seed gives the same match whatever the director drew. The uneven sides (ControlDesigual), on
    // two seeds that score in today's play, and on the next ones while no goal has been scored.
    const auto partido = [](uint32_t semilla) { return CPartidoPrueba(simtest::ControlDesigual(), semilla); };
    int goles = 0;
    // Seeds 21 and 23, then 24, 25 and on.
    for (uint32_t i = 0, semilla = 21u; i < 2u || (goles == 0 && semilla < 400u);
         ++i, semilla = i == 1u ? 23u : semilla + 1u) {
        CPartidoPrueba a = partido(semilla);
        simtest::JugarHastaElFinal(*a.sim);
        const int g = a.sim->m_aEquipos[0].m_nGoles + a.sim->m_aEquipos[1].m_nGoles;
        goles += g;
        EXPECT_EQ(a.sim->m_Camara.m_anSecuencias[CSimulador::kSecGol], g) << semilla;
        EXPECT_GT(a.sim->m_Camara.Director.m_nPlanosEmpezados, 0) << semilla;
        CPartidoPrueba b = partido(semilla);
        b.sim->m_Camara.Director.Sembrar(12345u);  // other shots, the same match
        simtest::JugarHastaElFinal(*b.sim);
        EXPECT_EQ(simtest::Registro(*a.control), simtest::Registro(*b.control)) << semilla;
        EXPECT_EQ(a.sim->m_nTickPartido, b.sim->m_nTickPartido) << semilla;
    }
    EXPECT_GT(goles, 0);
}

// Whether the camera shows a point: in front of the eye, within half the vertical field of view of
// the line of sight (the picture is wider than it is high), and near enough to make out a card.
bool SeVe(const CGFX3DCamera& c, const C3DPoint& p, float lejos)
{
    const C3DPoint v = p - c.m_vOjo, vista = c.m_vObjetivo - c.m_vOjo;
    const float lv = v.Modulo(), lvista = vista.Modulo();
    if (lv > lejos || lvista < 1e-4f)
        return false;
    if (lv < 1e-4f)
        return false;
    const float coseno = (v.x * vista.x + v.y * vista.y + v.z * vista.z) / (lv * lvista);
    return coseno > std::cos(0.5f * c.CampoVision());
}

// Every set piece of played matches (a few seeds hold them all), as the match's camera frames it from
// the stoppage's last shot until the ball is in play again: the ball and the player taking it on
// screen in most frames, the eye never past the ground's room. A corner seen from the flag itself
// had both behind the eye; a goal kick whose ball nobody held yet stayed on the linesman's shot.
TEST(CamaraEstado, CadaJugadaAPeloteParadaEncuadraBalonYEjecutor)
{
    struct SCuenta {
        const char* nombre;
        int pasos = 0, balon = 0, ejecutor = 0, grada = 0;
    };
    SCuenta cuentas[5] = {{"throw-in"}, {"corner"}, {"free kick"}, {"goal kick"}, {"penalty"}};
    // The first foul of each match is given as a penalty (few short matches have one of their own),
    // and matches are played from seed 21 on until every kind has been framed long enough.
    struct PenaltiPrimeraFalta {
        PenaltiPrimeraFalta() { CSimulador::s_pAntesDeFalta = &Falta; }
        ~PenaltiPrimeraFalta() { CSimulador::s_pAntesDeFalta = nullptr; }
        static void Falta(CSimulador& s, const CJugadorSim&, const C3DPoint&)
        {
            if (s.m_nAmonestaciones == 0)
                s.m_bFaltaPenalti = s.m_bFaltaAmonestacion = 1;
        }
    } penalti;
    const auto faltan = [&cuentas] {
        return std::any_of(std::begin(cuentas), std::end(cuentas), [](const SCuenta& c) { return c.pasos <= 20; });
    };
    for (uint32_t semilla = 21; semilla <= 36 && faltan(); ++semilla) {
        CPartidoPrueba p(COpcionesPartido::kModoVer3D, 0, semilla);
        CSimulador& s = *p.sim;
        s.m_nMsFrame = 33;
        const float L = s.m_fMitadLargo, W = s.m_fMitadAncho;
        for (int t = 0; t < 60000 && !s.m_bPartidoTerminado; ++t) {
            s.PasoLocal();
            s.PasoCamara(1);
            const uint32_t e = s.m_nEstado;
            if (e < CSimulador::kSaqueBanda || e > CSimulador::kPenalti || s.m_Camara.PlanoActivo())
                continue;
            SCuenta& c = cuentas[e - CSimulador::kSaqueBanda];
            const CJugadorSim* ejecutor = s.m_Balon.m_pPoseedor ? s.m_Balon.m_pPoseedor
                                          : s.m_pEjecutor        ? s.m_pEjecutor
                                                                 : s.m_Balon.m_pUltimoTomado;
            const CGFX3DCamera& cam = s.m_Camara.Motor();
            const CPiramideVision v = cam.GetPiramide(4.0f / 3.0f);
            ++c.pasos;
            c.balon += v.ContieneEsfera(s.m_Balon.m_vPos, kRadioBalon) ? 1 : 0;
            c.ejecutor += ejecutor && v.ContieneEsfera(ejecutor->Posicion() + C3DPoint(0.0f, 0.0f, 1.0f), 0.3f) ? 1 : 0;
            const C3DPoint ojo = cam.m_vOjo;
            const float borde = kMargenOjoEstadio + 0.01f;
            c.grada += (std::fabs(ojo.x) > L + borde || std::fabs(ojo.y) > W + borde) && ojo.z < 15.0f ? 1 : 0;
        }
    }
    for (const SCuenta& c : cuentas) {
        SCOPED_TRACE(c.nombre);
        ASSERT_GT(c.pasos, 20) << "the matches hold every kind of set piece";
        EXPECT_GE(c.balon * 10, c.pasos * 9) << c.balon << " of " << c.pasos << " frames show the ball";
        EXPECT_GE(c.ejecutor * 10, c.pasos * 9) << c.ejecutor << " of " << c.pasos << " frames show the taker";
        EXPECT_EQ(c.grada, 0) << "frames with the eye beyond the ground's room";
    }
}

// A booking in a match as it is played: the foul is given, the referee walks to the offender (at a
// penalty first to the spot, where he points) and holds the yellow card up. All the while the card
// is up the camera shows the referee, his raised hand and the offender from a few metres, and the
// stoppage lasts until he has put the card away, however far he had to walk.
TEST(CamaraEstado, LaTarjetaSeVeEnUnaFaltaYEnUnPenalti)
{
    struct Caso {
        const char* que;
        bool penalti;
        C3DPoint arbitro;  // where the referee stands when the foul is given
    };
    const Caso casos[] = {
        {"free kick, the referee 30 m off", false, {13.0f, 3.0f, 0.0f}},
        {"penalty, the referee 30 m off", true, {13.0f, 3.0f, 0.0f}},
        {"penalty, the referee in the other half", true, {-15.0f, -10.0f, 0.0f}},
    };
    const uint32_t azar = klb_rand_estado();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CPartidoEnJuego partido;
        CSimulador& s = partido.s;
        ASSERT_EQ(s.m_nEstado, CSimulador::kJuego);
        // A defender of the side that defends +x brings a man down just inside his area.
        CJugadorSim& infractor = s.m_aEquipos[1].m_aJugadores[3];
        ASSERT_GT(infractor.PropioPuntoPenalti().x, 0.0f);
        s.m_Arbitro.m_vPos = c.arbitro;
        s.m_bFaltaAmonestacion = 1;
        FaltaJuntoAlPunto(s, infractor, c.penalti);
        const uint32_t parada = c.penalti ? CSimulador::kSecPenalti : CSimulador::kSecFalta;
        int conTarjeta = 0, vista = 0, ticks = 0;
        bool entro = false;
        for (; ticks < 3000; ++ticks) {
            s.PasoLocal();
            s.PasoCamara(1);
            entro |= s.m_nEstado == parada;
            if (entro && s.m_nEstado != parada)
                break;
            if (s.m_Arbitro.EnMano() != CArbitroSim::kEnManoAmarilla)
                continue;
            ++conTarjeta;
            const CGFX3DCamera& cam = s.m_Camara.Motor();
            const C3DPoint a = s.m_Arbitro.m_vPos;
            const bool ve = SeVe(cam, C3DPoint(a.x, a.y, 1.0f), 10.0f) && SeVe(cam, C3DPoint(a.x, a.y, 2.0f), 10.0f) &&
                            SeVe(cam, C3DPoint(infractor.m_fX, infractor.m_fY, 1.0f), 10.0f);
            vista += ve ? 1 : 0;
        }
        EXPECT_TRUE(entro);
        EXPECT_LT(ticks, 3000) << "the stoppage ends";
        // The shorter of the two card records holds the card up for 70 ticks.
        EXPECT_GE(conTarjeta, 70) << "the card is up for its whole window";
        EXPECT_EQ(vista, conTarjeta) << "of " << conTarjeta << " ticks with the card up, " << vista << " show it";
    }
    klb_srand(azar);
}

// A goal in a match as it is played, scored from a corner of the area, from the byline and from
// the middle: the scorer runs off to celebrate and his team-mates chase him, then the beaten keeper
// and the conceding side are shown. All through the goal's shots the camera's eye is never in a
// stand (they start 6 m past the touchlines and the goal lines) nor inside a body (within 0.45 m of
// a player's or an official's axis below his head), and the shot's subject is in the picture. Nor
// does a low eye pass by a body: a player other than a following shot's subject within 1.2 m of the
// eye and in front of it filled a third of the picture (a team-mate running past the camera).
TEST(CamaraEstado, LaCelebracionNoPoneElOjoEnLasGradasNiEnUnCuerpo)
{
    struct Caso {
        const char* que;
        float x, y;  // where the scorer shoots from: metres short of the goal line, across
    };
    const Caso casos[] = {
        {"from the near corner of the area", 14.0f, -19.0f},
        {"from the far byline", 1.0f, 30.0f},
        {"from the middle", 11.0f, 0.0f},
        {"from the near touchline", 25.0f, -33.0f},
    };
    const uint32_t azar = klb_rand_estado();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CPartidoEnJuego partido;
        CSimulador& s = partido.s;
        ASSERT_EQ(s.m_nEstado, CSimulador::kJuego);
        const float L = s.m_fMitadLargo, W = s.m_fMitadAncho;
        CJugadorSim& goleador = s.m_aEquipos[0].m_aJugadores[9];
        const float ataque = goleador.PropiaPorteria().x < 0.0f ? 1.0f : -1.0f;
        goleador.PonerPosicion(C3DPoint(ataque * (L - c.x), c.y, 0.0f));
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.ColocarEn(C3DPoint(ataque * (L + 0.6f), 0.5f, 0.4f));
        s.m_Balon.m_vVel = C3DPoint(ataque * 0.2f, 0.0f, 0.0f);
        s.m_Balon.m_pUltimoToque = s.m_Balon.m_pUltimoJugador = &goleador;
        int enGol = 0, enGrada = 0, enCuerpo = 0, rozando = 0, conSujeto = 0, sujetoVisto = 0;
        bool entro = false;
        int ticks = 0;
        for (; ticks < 4000; ++ticks) {
            s.PasoLocal();
            s.PasoCamara(1);
            entro |= s.m_nEstado == CSimulador::kSecGol;
            if (entro && s.m_nEstado != CSimulador::kSecGol)
                break;
            if (!entro || !s.m_Camara.PlanoActivo())
                continue;
            ++enGol;
            ASSERT_EQ(s.m_pGoleador, &goleador);
            const CGFX3DCamera& cam = s.m_Camara.Motor();
            const C3DPoint ojo = cam.m_vOjo;
            if ((std::fabs(ojo.x) > L + 6.0f || std::fabs(ojo.y) > W + 6.0f) && ojo.z < 15.0f) {
                ++enGrada;
                ADD_FAILURE() << "tick " << ticks << ": the eye in a stand at (" << ojo.x << ", " << ojo.y << ", " << ojo.z << ")";
            }
            auto cuerpo = [&](float x, float y) {
                return ojo.z < 2.0f && (x - ojo.x) * (x - ojo.x) + (y - ojo.y) * (y - ojo.y) < 0.45f * 0.45f;
            };
            bool dentro = cuerpo(s.m_Arbitro.m_vPos.x, s.m_Arbitro.m_vPos.y);
            for (const CLinierSim& l : s.m_aLinieres)
                dentro |= cuerpo(l.m_vPos.x, l.m_vPos.y);
            for (const CEquipoSim& e : s.m_aEquipos)
                for (int i = 0; i < e.m_nNumJugadores; ++i)
                    if (e.m_aJugadores[i].m_bEnCampo)
                        dentro |= cuerpo(e.m_aJugadores[i].m_fX, e.m_aJugadores[i].m_fY);
            enCuerpo += dentro ? 1 : 0;
            // The subject of a shot that follows one.
            const CPlanoTV* plano = s.m_Camara.Director.Actual();
            if (plano && plano->m_Param.sujeto.Valido() && !plano->m_Param.sujeto2.Valido() && ojo.z < 2.0f) {
                const C3DPoint mira = cam.m_vObjetivo - ojo;
                bool roza = false;
                for (const CEquipoSim& e : s.m_aEquipos)
                    for (int i = 0; i < e.m_nNumJugadores; ++i) {
                        const CJugadorSim& j = e.m_aJugadores[i];
                        if (!j.m_bEnCampo || &j == plano->m_Param.sujeto.pJugador)
                            continue;
                        const float dx = j.m_fX - ojo.x, dy = j.m_fY - ojo.y;
                        roza |= dx * dx + dy * dy < 1.2f * 1.2f && dx * mira.x + dy * mira.y > 0.0f;
                    }
                rozando += roza ? 1 : 0;
            }
            if (plano && plano->m_Param.sujeto.Valido() && !plano->m_Param.sujeto2.Valido()) {
                ++conSujeto;
                const C3DPoint suelo = plano->m_Param.sujeto.Suelo();
                sujetoVisto += SeVe(cam, C3DPoint(suelo.x, suelo.y, 1.0f), 15.0f) ? 1 : 0;
            }
        }
        EXPECT_TRUE(entro) << "the goal was given";
        EXPECT_LT(ticks, 4000) << "the goal's stoppage ends";
        EXPECT_GT(enGol, 100);
        EXPECT_EQ(enGrada, 0);
        EXPECT_EQ(enCuerpo, 0) << "of " << enGol << " ticks";
        EXPECT_EQ(rozando, 0) << "of " << enGol << " ticks a body passes in front of a low eye";
        EXPECT_GE(sujetoVisto * 10, conSujeto * 9) << sujetoVisto << " of " << conSujeto << " ticks show the subject";
    }
    klb_srand(azar);
}

// The scorer's low shot (4 m from him along his heading, 0.5 m up) with a team-mate at the eye's
// side: 1 m out from the eye towards the scorer and 0.9 m aside he is off the line of sight yet
// fills the frame's side. The eye turns about the scorer to where nobody is that near in front of
// it; a team-mate at the scorer's own depth, 1 m beside him, is in the picture as he is and leaves
// the eye where it is.
TEST(CamaraEstado, ElPlanoBajoDelGoleadorNoPasaRozandoAUnCompanero)
{
    struct Caso {
        const char* que;
        float adelante, lado;  // the team-mate: metres out from the eye's place towards the scorer, aside
        bool gira;
    };
    const Caso casos[] = {
        {"a team-mate by the eye", 1.0f, 0.9f, true},
        {"a team-mate 2 m out, 1.4 m aside", 2.0f, 1.4f, true},
        {"a team-mate beside the scorer", 4.0f, 1.0f, false},
        {"a team-mate well aside of the eye", 1.0f, 2.5f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CDirectorPrueba t;
        TodosLejos(t, 25.0f);
        t.s.m_Arbitro.m_vPos = C3DPoint(-30.0f, 0.0f, 0.0f);
        t.s.m_aLinieres[0].m_vPos = C3DPoint(0.0f, -35.0f, 0.0f);
        t.s.m_aLinieres[1].m_vPos = C3DPoint(0.0f, 35.0f, 0.0f);
        CJugadorSim& g = t.Jugador(0, 9);
        g.m_fX = 20.0f;
        g.m_fY = 0.0f;
        g.m_fRumbo = 0.0f;  // the eye's place: (24, 0, 0.5)
        CJugadorSim& companero = t.Jugador(0, 7);
        companero.m_fX = 24.0f - c.adelante;
        companero.m_fY = c.lado;
        t.s.m_pGoleador = &g;
        t.s.m_nLadoSaque = 1;
        t.s.m_Balon.SoltarPoseedor();
        t.s.m_Balon.ColocarEn(C3DPoint(-g.PropiaPorteria().x * 0.9f, 0.0f, 0.0f));
        t.s.m_nEstado = CSimulador::kSecGol;
        for (int paso = 0; paso < 3; ++paso)
            t.cam.Actualizar(33);
        ASSERT_TRUE(t.cam.PlanoActivo());
        ASSERT_EQ(t.d.Actual()->m_nTipo, CPlanoTV::kSeguirBajo);
        const C3DPoint ojo = t.motor.m_vOjo;
        EXPECT_NEAR(ojo.DistanciaXY(C3DPoint(20.0f, 0.0f, 0.0f)), 4.0f, 1e-3f) << "4 m from the scorer";
        if (c.gira) {
            EXPECT_GT(ojo.DistanciaXY(C3DPoint(24.0f, 0.0f, 0.0f)), 1.0f) << "turned about the scorer";
            const float dx = companero.m_fX - ojo.x, dy = companero.m_fY - ojo.y;
            const C3DPoint mira = t.motor.m_vObjetivo - ojo;
            EXPECT_FALSE(dx * dx + dy * dy < 2.5f * 2.5f && dx * mira.x + dy * mira.y > 0.0f)
                << "the team-mate near the eye and in front of it";
        } else {
            EXPECT_NEAR(ojo.DistanciaXY(C3DPoint(24.0f, 0.0f, 0.0f)), 0.0f, 1e-3f) << "the eye stays";
        }
    }
}

// An offside flagged by the linesman on the near touchline with a player standing where the shot
// would put its eye (6 m from him towards the ball): the shot turns about him to a place inside
// the ground, never round behind him into the stand, and he stays in the picture.
TEST(CamaraEstado, ElFueraDeJuegoEncuadraAlLinierDesdeDentroDelCampo)
{
    CDirectorPrueba t;
    const float W = t.s.m_fMitadAncho;
    TodosLejos(t);
    t.s.m_Arbitro.m_vPos = C3DPoint(-30.0f, 0.0f, 0.0f);
    t.s.m_Balon.SoltarPoseedor();
    t.s.m_Balon.ColocarEn(C3DPoint(30.0f, -20.0f, 0.0f));
    CLinierSim& linier = t.s.m_aLinieres[0];
    t.s.m_aLinieres[1].m_vPos = C3DPoint(-30.0f, W + 1.0f, 0.0f);
    linier.m_vPos = C3DPoint(30.0f, -(W + 1.0f), 0.0f);
    // 6 m from him towards the ball.
    CJugadorSim& estorbo = t.Jugador(1, 5);
    const C3DPoint hacia = (t.s.m_Balon.m_vPos - linier.m_vPos).Normalizado();
    estorbo.m_fX = linier.m_vPos.x + 6.0f * hacia.x;
    estorbo.m_fY = linier.m_vPos.y + 6.0f * hacia.y;
    t.s.m_nEstado = CSimulador::kSecFueraJuego;
    for (int paso = 0; paso < 120; ++paso) {
        t.cam.Actualizar(33);
        ASSERT_TRUE(t.cam.PlanoActivo()) << paso;
        const CGFX3DCamera& c = t.motor;
        EXPECT_LE(std::fabs(c.m_vOjo.y), W + kMargenOjoEstadio + 1e-3f) << "step " << paso << ": the eye in the stand";
        EXPECT_TRUE(SeVe(c, C3DPoint(linier.m_vPos.x, linier.m_vPos.y, 1.0f), 10.0f)) << "step " << paso;
    }
}

// A penalty given in a match as it is played: from the first tick of the kick's restart until the
// taker strikes, the camera stands behind the spot (10 m from it towards the centre, 3 m up)
// looking at it, the goal beyond; it never holds the stoppage's last shot of the referee.
TEST(CamaraEstado, ElPenaltiSeVeDesdeDetrasDelPuntoDesdeQueEmpieza)
{
    const uint32_t azar = klb_rand_estado();
    CPartidoEnJuego partido;
    CSimulador& s = partido.s;
    ASSERT_EQ(s.m_nEstado, CSimulador::kJuego);
    const C3DPoint punto = FaltaJuntoAlPunto(s, s.m_aEquipos[1].m_aJugadores[3], true);
    const float sg = punto.x >= 0.0f ? 1.0f : -1.0f;
    const C3DPoint detras(punto.x - 10.0f * sg, punto.y, 3.0f);
    int enLanzamiento = 0, detrasDelPunto = 0;
    for (int t = 0; t < 6000; ++t) {
        s.PasoLocal();
        s.PasoCamara(1);
        if (s.m_nEstado != CSimulador::kPenalti) {
            if (enLanzamiento > 0)
                break;
            continue;
        }
        ++enLanzamiento;
        const CGFX3DCamera& c = s.m_Camara.Motor();
        const bool bien = c.m_vOjo.Distancia(detras) < 1.0f && c.m_vObjetivo.DistanciaXY(punto) < 1.0f;
        detrasDelPunto += bien ? 1 : 0;
        if (!bien)
            ADD_FAILURE() << "tick " << enLanzamiento << " of the kick: eye (" << c.m_vOjo.x << ", " << c.m_vOjo.y << ", "
                          << c.m_vOjo.z << "), target (" << c.m_vObjetivo.x << ", " << c.m_vObjetivo.y << ")";
    }
    EXPECT_GT(enLanzamiento, 10) << "the kick's restart was played";
    EXPECT_EQ(detrasDelPunto, enLanzamiento);
    klb_srand(azar);
}

// ---- the network ----

class CRedGrabadora : public CSesionRedSim {
public:
    void EnviarListo(int) override {}
    bool Recibir(SMensajeRedSim&, uint32_t) override { return false; }
    bool Enviar(const void* datos, int longitud) override
    {
        const auto* b = static_cast<const uint8_t*>(datos);
        enviados.emplace_back(b, b + longitud);
        return true;
    }
    bool EnviarSinSecuencia(const void* datos, int longitud) override
    {
        const auto* b = static_cast<const uint8_t*>(datos);
        sinSecuencia.emplace_back(b, b + longitud);
        return true;
    }
    std::vector<std::vector<uint8_t>> enviados;
    std::vector<std::vector<uint8_t>> sinSecuencia;  // none of the shots go out of sequence
};

TEST(PlanoRed, ElRegistroVaYVuelveConSuDisposicion)
{
    CMensajePlanoRed r;
    r.nTipo = 13;
    r.fAltura = 0.5f;
    r.fDistancia = 4.0f;
    r.fAngulo = -1.25f;
    r.nLado = 1;
    r.nIndice = 9;
    r.nDuracion = 25000;
    r.vPunto1 = C3DPoint(1.0f, 2.0f, 3.0f);
    r.vPunto2 = C3DPoint(-4.0f, 5.5f, 6.0f);
    r.bSaquePortero = 1;
    uint8_t b[CMensajePlanoRed::kBytes];
    r.Empaquetar(0x01020304u, b);
    EXPECT_EQ(b[0], 19);
    EXPECT_EQ(b[4], 0x04);
    EXPECT_EQ(b[7], 0x01);
    EXPECT_EQ(b[8], 13);
    float f;
    std::memcpy(&f, b + 8 + 8, 4);
    EXPECT_FLOAT_EQ(f, 4.0f);
    EXPECT_EQ(b[8 + 16], 1);
    EXPECT_EQ(b[8 + 17], 9);
    int32_t dur;
    std::memcpy(&dur, b + 8 + 20, 4);
    EXPECT_EQ(dur, 25000);
    std::memcpy(&f, b + 8 + 36 + 4, 4);
    EXPECT_FLOAT_EQ(f, 5.5f);
    EXPECT_EQ(b[8 + 48], 1);
    CMensajePlanoRed v;
    uint32_t paso = 0;
    ASSERT_TRUE(CMensajePlanoRed::Desempaquetar(b, sizeof b, v, paso));
    EXPECT_EQ(paso, 0x01020304u);
    EXPECT_EQ(v.nTipo, 13);
    EXPECT_FLOAT_EQ(v.fAngulo, -1.25f);
    EXPECT_EQ(v.nLado, 1);
    EXPECT_EQ(v.nIndice, 9);
    EXPECT_FLOAT_EQ(v.vPunto2.y, 5.5f);
    EXPECT_EQ(v.bSaquePortero, 1);

    CMensajePlanoRed inicial;
    inicial.Iniciar();
    EXPECT_EQ(inicial.nTipo, 255);
    EXPECT_EQ(inicial.nLado, 255);
    EXPECT_EQ(inicial.nDuracion, -1);
    EXPECT_FLOAT_EQ(inicial.fAltura, -1.0f);

    // Refused: wrong length, another message type, an unknown kind, a value that is no number.
    struct Malo {
        int longitud;
        int byte;
        uint8_t valor;
    } malos[] = {{59, -1, 0}, {61, -1, 0}, {60, 0, 18}, {60, 8, 7}, {60, 8, 200}, {60, 15, 0x7F}, {60, 47, 0xFF}};
    for (const Malo& m : malos) {
        uint8_t c[64] = {};
        std::memcpy(c, b, sizeof b);
        if (m.byte == 15 || m.byte == 47) {
            c[m.byte] = m.valor;  // top byte of a float: with the next lower byte 0xFF it is a NaN
            c[m.byte - 1] = 0xFF;
        } else if (m.byte >= 0) {
            c[m.byte] = m.valor;
        }
        CMensajePlanoRed w;
        w.nTipo = 77;
        uint32_t p2 = 5;
        EXPECT_FALSE(CMensajePlanoRed::Desempaquetar(c, m.longitud, w, p2)) << m.longitud << " " << m.byte;
        EXPECT_EQ(w.nTipo, 77);
        EXPECT_EQ(p2, 5u);
    }
}

TEST(PlanoRed, ElLadoQueMandaEnviaCadaPlanoNuevoUnaVez)
{
    CDirectorPrueba t;
    CRedGrabadora red;
    t.s.m_pSesionRed = &red;
    t.s.m_nRolRed = 1;
    t.s.m_nTickPartido = 77;
    t.d.Empezar(&t.motor);
    t.d.AnadirPlano(0, CPlanoTV::kSeguirFijo, Sigue(t.Jugador(1, 4), 0.5f, 6.0f, 1.0f));
    t.d.AnadirPlano(100, CPlanoTV::kVuelo);
    for (int i = 0; i < 10; ++i)
        t.d.Avanzar(33);
    ASSERT_EQ(red.enviados.size(), 2u);
    EXPECT_TRUE(red.sinSecuencia.empty());
    CMensajePlanoRed r;
    uint32_t paso = 0;
    ASSERT_TRUE(CMensajePlanoRed::Desempaquetar(red.enviados[0].data(), 60, r, paso));
    EXPECT_EQ(paso, 77u);
    EXPECT_EQ(r.nTipo, 1);
    EXPECT_EQ(r.nLado, 1);
    EXPECT_EQ(r.nIndice, 4);
    EXPECT_FLOAT_EQ(r.fAngulo, 0.5f);
    ASSERT_TRUE(CMensajePlanoRed::Desempaquetar(red.enviados[1].data(), 60, r, paso));
    EXPECT_EQ(r.nTipo, 2);
    EXPECT_EQ(r.nDuracion, 100);
    t.s.m_pSesionRed = nullptr;
}

TEST(PlanoRed, UnPlanoFijoRecibidoEsUnPasoColocado)
{
    CDirectorPrueba t;
    t.s.m_nRolRed = 2;
    t.s.m_nEstado = CSimulador::kSecFalta;
    CJugadorSim& j = t.Jugador(0, 6);
    j.m_fX = 3.0f, j.m_fY = 4.0f, j.m_fRumbo = 0.0f;
    CMensajePlanoRed r;
    r.nTipo = 1;
    r.nLado = 0;
    r.nIndice = 6;
    r.fAngulo = 0.0f;
    r.fDistancia = 6.0f;
    r.fAltura = 1.0f;
    t.motor.llamadas.clear();
    ASSERT_TRUE(t.cam.AplicarPlanoRed(r));
    EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kOjo), 1);
    const auto* ojo = t.motor.Ultima(CCamaraGrabadora::kOjo);
    ASSERT_TRUE(ojo);
    EXPECT_NEAR(ojo->p.x, 9.0f, 1e-4f);
    EXPECT_NEAR(ojo->p.y, 4.0f, 1e-4f);
    EXPECT_NEAR(ojo->p.z, 2.0f, 1e-4f);
    EXPECT_EQ(t.d.Actual(), nullptr);  // one step, then done

    // Out of range: nothing applied, the director as it was.
    struct Malo {
        uint8_t tipo, lado, indice;
    } malos[] = {{1, 0, 11}, {1, 3, 0}, {0, 255, 255}, {7, 0, 1}, {15, 2, 0}, {8, 1, 40}};
    for (const Malo& m : malos) {
        CMensajePlanoRed x;
        x.nTipo = m.tipo;
        x.nLado = m.lado;
        x.nIndice = m.indice;
        t.d.Empezar(&t.motor);
        CPlanoTV& queda = t.d.AnadirPlano(1000, CPlanoTV::kFijo);
        EXPECT_FALSE(t.cam.AplicarPlanoRed(x)) << int(m.tipo) << " " << int(m.lado) << " " << int(m.indice);
        EXPECT_EQ(t.d.Actual(), &queda);
    }
    // A taker notice names the restart's receiver and the goalkeeper's restart flag.
    CMensajePlanoRed aviso;
    aviso.nTipo = 15;
    aviso.nLado = 1;
    aviso.nIndice = 0;
    aviso.bSaquePortero = 1;
    t.s.m_bSaquePortero = 0;
    ASSERT_TRUE(t.cam.AplicarPlanoRed(aviso));
    EXPECT_EQ(t.cam.m_pJugadorRecepcion, &t.Jugador(1, 0));
    EXPECT_EQ(t.s.m_bSaquePortero, 1);
}

}  // namespace

