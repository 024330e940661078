// The match camera on a recording engine camera: the camera keys, the automatic zoom, the held keys
// of the free camera, the action camera's framing, the lead target, the shoot-out and the replay views.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "camara_grabadora.h"
#include "entorno_simulador.h"
#include "platform/lienzo/gfx/ventana.h"
#include "simulator/presentation/humanosim.h"

namespace {

using simtest::CCamaraGrabadora;
using simtest::CPartidoPrueba;

constexpr float kGradoPrueba = 0.0174532925f;

// A loaded match in open play whose camera drives a recording engine camera; no key held.
struct CCamaraPrueba {
    CPartidoPrueba p;
    CCamaraGrabadora motor;
    CCamaraPartido& cam;
    COpcionesPartido& op;

    explicit CCamaraPrueba(int modo = COpcionesPartido::kModoVer3D)
        : p(modo), cam(p.sim->m_Camara), op(p.control->m_Opciones)
    {
        std::memset(CRORIridow::keyboardMap, 0, sizeof CRORIridow::keyboardMap);
        static_cast<CGFX3DCamera&>(motor) = p.sim->m_Camara.Motor();  // the prepared camera's state and boxes
        cam.PonerMotor(&motor);
        p.sim->m_nEstado = CSimulador::kJuego;
        p.sim->m_Balon.m_vVel = C3DPoint();
    }
    ~CCamaraPrueba() { std::memset(CRORIridow::keyboardMap, 0, sizeof CRORIridow::keyboardMap); }

    void Paso()
    {
        motor.llamadas.clear();
        cam.LeerControles();
        cam.Actualizar(33);
    }
    // Puts the referee, the linesmen and the ball at one point and takes every player off.
    void SoloOficialesEn(const C3DPoint& q)
    {
        for (CEquipoSim& e : p.sim->m_aEquipos)
            for (CJugadorSim& j : e.m_aJugadores)
                j.m_bEnCampo = 0;
        p.sim->m_Arbitro.m_vPos = q;
        for (CLinierSim& l : p.sim->m_aLinieres)
            l.m_vPos = q;
        p.sim->m_Balon.m_vPos = q;
    }
};

TEST(CamaraPartido, TeclasDeTipoCambianLaConfiguracion)
{
    struct Caso {
        int tipo;
        int tecla;
        int esperado;
    };
    const Caso casos[] = {
        {0, CCamaraPartido::kTeclaF5, 7},   {7, CCamaraPartido::kTeclaF6, 0},   {3, CCamaraPartido::kTeclaF5, 2},
        {10, CCamaraPartido::kTeclaF5, 1},  {10, CCamaraPartido::kTeclaF6, 3},  {14, CCamaraPartido::kTeclaF5, 5},
        {8, CCamaraPartido::kTeclaF6, 1},   {8, CCamaraPartido::kTeclaF7, 9},   {9, CCamaraPartido::kTeclaF7, 8},
        {2, CCamaraPartido::kTeclaF7, 8},   {10, CCamaraPartido::kTeclaF8, 11}, {11, CCamaraPartido::kTeclaF8, 10},
        {3, CCamaraPartido::kTeclaF8, 10},  {4, CCamaraPartido::kTeclaF11, 12}, {3, CCamaraPartido::kTeclaF12, 14},
        {13, CCamaraPartido::kTeclaF12, 14}, {14, CCamaraPartido::kTeclaF12, 13}, {5, 0x3B /* F1 */, 5},
    };
    for (const Caso& c : casos) {
        CCamaraPrueba t;
        t.cam.m_nTipo = c.tipo;
        t.op.m_nCamara = c.tipo;
        t.cam.m_fZoom = 22.0f;
        t.cam.m_bCorte = 0;
        t.cam.Pulsacion(c.tecla, 1);
        EXPECT_EQ(t.op.m_nCamara, c.esperado) << c.tipo << " key " << c.tecla;
        // The key writes the configuration only: the camera takes it at its next step.
        EXPECT_EQ(t.cam.m_nTipo, c.tipo);
        EXPECT_EQ(t.cam.m_fZoom, c.tecla == CCamaraPartido::kTeclaF12 ? 60.0f : 22.0f);
        EXPECT_EQ(t.cam.m_bCorte, c.tecla == CCamaraPartido::kTeclaF7 ? 1 : 0);
        t.Paso();
        EXPECT_EQ(t.cam.m_nTipo, c.esperado);
    }
}

TEST(CamaraPartido, ModificadoresYRepeticionDeLasTeclas)
{
    CCamaraPrueba t;
    t.cam.m_nTipo = 3;
    t.op.m_nCamara = 3;
    // Any modifier but Ctrl with F11 does nothing.
    for (int codigo : {0x38, 0x138, 0x1D, 0x11D, 0x2A, 0x36}) {
        CRORIridow::keyboardMap[codigo] = 1;
        t.cam.Pulsacion(CCamaraPartido::kTeclaF5, 1);
        t.cam.Pulsacion(CCamaraPartido::kTeclaF9, 1);
        CRORIridow::keyboardMap[codigo] = 0;
    }
    EXPECT_EQ(t.op.m_nCamara, 3);
    EXPECT_EQ(t.op.m_bCamaraAuto, 0);
    // Ctrl alone with F11 toggles the lead target and leaves the type.
    CRORIridow::keyboardMap[0x1D] = 1;
    t.cam.Pulsacion(CCamaraPartido::kTeclaF11, 1);
    EXPECT_EQ(t.cam.m_bObjetivoAdelantado, 1);
    EXPECT_EQ(t.op.m_nCamara, 3);
    // Ctrl with Shift is not Ctrl alone.
    CRORIridow::keyboardMap[0x2A] = 1;
    t.cam.Pulsacion(CCamaraPartido::kTeclaF11, 1);
    EXPECT_EQ(t.cam.m_bObjetivoAdelantado, 1);
    CRORIridow::keyboardMap[0x1D] = CRORIridow::keyboardMap[0x2A] = 0;
    // F9 toggles the automatic zoom once per repetition.
    t.cam.Pulsacion(CCamaraPartido::kTeclaF9, 1);
    EXPECT_EQ(t.op.m_bCamaraAuto, 1);
    t.cam.Pulsacion(CCamaraPartido::kTeclaF9, 2);
    EXPECT_EQ(t.op.m_bCamaraAuto, 1);
    t.cam.Pulsacion(CCamaraPartido::kTeclaF9, 3);
    EXPECT_EQ(t.op.m_bCamaraAuto, 0);
}

TEST(CamaraPartido, ZoomAutomaticoPorLaVelocidadDelBalon)
{
    struct Caso {
        int tipo;
        uint8_t automatico;
        C3DPoint vel;
        float zoom;  // the zoom glided to
    };
    const Caso casos[] = {
        {8, 1, {0, 0, 0}, 42.0f},                // at rest: 22 + 0.23333333 x 85.714287
        {8, 1, {0.1f, 0, 0}, 42.0f},             // slower than the floor
        {8, 1, {0.3f, 0.4f, 0}, 64.857143f},     // 0.5 m a step: 22 + 0.5 x 85.714287
        {2, 1, {0, 0, -1.0f}, 107.714287f},      // any direction counts
        {8, 0, {0.3f, 0.4f, 0}, 30.0f},          // off: the user's zoom
        {13, 1, {0.3f, 0.4f, 0}, 30.0f},         // the overhead and free cameras have none
        {10, 1, {0.3f, 0.4f, 0}, 30.0f},
    };
    for (const Caso& c : casos) {
        CCamaraPrueba t;
        t.op.m_nCamara = c.tipo;
        t.op.m_bCamaraAuto = c.automatico;
        t.cam.m_fZoom = 30.0f;
        t.p.sim->m_Balon.m_vVel = c.vel;
        t.Paso();
        const auto* z = t.motor.Ultima(CCamaraGrabadora::kZoomA);
        ASSERT_NE(z, nullptr) << c.tipo;
        EXPECT_NEAR(z->valor, c.zoom, 1e-3f) << c.tipo;
        EXPECT_EQ(t.motor.m_bLente, 0);
    }
}

TEST(CamaraPartido, TeclasDeZoom)
{
    struct Caso {
        uint8_t automatico;
        int modificador;  // key code held beside, 0 none
        int tecla;
        float antes, despues;
    };
    const Caso casos[] = {
        {0, 0, CCamaraPartido::kTeclaSuprimir, 30.0f, 30.5f},
        {0, 0, CCamaraPartido::kTeclaInsertar, 30.0f, 29.75f},
        {0, 0, CCamaraPartido::kTeclaSuprimir, 139.8f, 140.0f},
        {0, 0, CCamaraPartido::kTeclaInsertar, 2.1f, 2.0f},
        {1, 0, CCamaraPartido::kTeclaSuprimir, 30.0f, 30.0f},  // automatic zoom: nothing
        {1, 0, CCamaraPartido::kTeclaInsertar, 30.0f, 30.0f},
        {0, 0x2A, CCamaraPartido::kTeclaSuprimir, 30.0f, 30.0f},  // a modifier: nothing
        {0, 0x138, CCamaraPartido::kTeclaInsertar, 30.0f, 30.0f},
    };
    for (const Caso& c : casos) {
        CCamaraPrueba t;
        t.cam.m_bZoomAutomatico = c.automatico;
        t.cam.m_fZoom = c.antes;
        CRORIridow::keyboardMap[c.tecla] = 1;
        if (c.modificador)
            CRORIridow::keyboardMap[c.modificador] = 1;
        t.cam.LeerControles();
        EXPECT_FLOAT_EQ(t.cam.m_fZoom, c.despues) << c.tecla << " from " << c.antes;
    }
}

TEST(CamaraPartido, CamaraLibreConLasTeclasYBloqueadaPorUnJugadorDeTeclado)
{
    struct Caso {
        int modo;
        int dispositivo;     // device kind of control set 1
        uint16_t teclaJugador;  // one of its eight keys
        bool mueve;
    };
    const Caso casos[] = {
        {COpcionesPartido::kModo3D, 0, CCamaraPartido::kTeclaAvPag, false},
        {COpcionesPartido::kModo3D, 0, CCamaraPartido::kTeclaSuprimir, false},
        {COpcionesPartido::kModo3D, 0, 0x48 /* up arrow */, true},
        {COpcionesPartido::kModo3D, 2, CCamaraPartido::kTeclaAvPag, true},   // a game controller's keys
        {COpcionesPartido::kModoVer3D, 0, CCamaraPartido::kTeclaAvPag, true},  // only when playing
    };
    for (const Caso& c : casos) {
        CCamaraPrueba t(c.modo);
        t.op.m_anTipoMando[1] = c.dispositivo;
        t.op.m_anControles[5][1] = c.teclaJugador;
        t.cam.m_nTipo = CCamaraPartido::kLibre;
        t.cam.m_bZoomAutomatico = 0;
        t.cam.m_fZoom = 30.0f;
        t.cam.m_vOjoLibre = C3DPoint(0.0f, -69.0f, 20.0f);
        CRORIridow::keyboardMap[CCamaraPartido::kTeclaAvPag] = 1;
        CRORIridow::keyboardMap[CCamaraPartido::kTeclaSuprimir] = 1;
        t.cam.LeerControles();
        if (!c.mueve) {
            EXPECT_EQ(t.cam.m_vOjoLibre, C3DPoint(0.0f, -69.0f, 20.0f)) << c.teclaJugador;
            EXPECT_EQ(t.cam.m_fZoom, 30.0f);
            continue;
        }
        // Two degrees about the vertical: (69 sin 2, -69 cos 2, 20); the zoom half a unit up.
        EXPECT_NEAR(t.cam.m_vOjoLibre.x, 2.408065f, 1e-4f) << c.modo << " " << c.dispositivo;
        EXPECT_NEAR(t.cam.m_vOjoLibre.y, -68.957966f, 1e-4f);
        EXPECT_FLOAT_EQ(t.cam.m_vOjoLibre.z, 20.0f);
        EXPECT_EQ(t.cam.m_fZoom, 30.5f);
    }
}

TEST(CamaraPartido, InclinacionDeLaCamaraLibreEntreMenosCincoYOchentaYCinco)
{
    struct Caso {
        float elevacion;  // degrees, of an offset 10 m long on the ground
        int tecla;
        float despues;
    };
    const Caso casos[] = {
        {30.0f, CCamaraPartido::kTeclaInicio, 32.0f}, {84.0f, CCamaraPartido::kTeclaInicio, 85.0f},
        {86.0f, CCamaraPartido::kTeclaInicio, 86.0f}, {30.0f, CCamaraPartido::kTeclaRePag, 28.0f},
        {-4.0f, CCamaraPartido::kTeclaRePag, -5.0f}, {-6.0f, CCamaraPartido::kTeclaRePag, -6.0f},
    };
    for (const Caso& c : casos) {
        CCamaraPrueba t;
        t.cam.m_nTipo = CCamaraPartido::kLibre;
        // Pointing away to the north-west, so that the turn about the vertical shows in both axes.
        const float e = c.elevacion * kGradoPrueba, a = 2.0f;
        t.cam.m_vOjoLibre = C3DPoint(std::cos(e) * std::cos(a), std::cos(e) * std::sin(a), std::sin(e)) * 10.0f;
        CRORIridow::keyboardMap[c.tecla] = 1;
        t.cam.LeerControles();
        const C3DPoint& v = t.cam.m_vOjoLibre;
        EXPECT_NEAR(std::atan2(v.z, std::hypot(v.x, v.y)) / kGradoPrueba, c.despues, 1e-3f) << c.elevacion;
        EXPECT_NEAR(std::atan2(v.y, v.x), a, 1e-4f);
        EXPECT_NEAR(v.Modulo(), 10.0f, 1e-4f);
    }
}

TEST(CamaraPartido, ObjetivoLibreConControl)
{
    CCamaraPrueba t;
    t.cam.m_nTipo = CCamaraPartido::kLibre;
    t.motor.m_vOjoDestino = C3DPoint(0, 0, 10);
    t.motor.m_vObjetivoDestino = C3DPoint(0, 10, 10);  // looking along +y: u = (0, 1, 0)
    CRORIridow::keyboardMap[0x1D] = 1;
    struct Caso {
        int tecla;
        C3DPoint cambio;
    };
    const Caso casos[] = {
        {CCamaraPartido::kTeclaInicio, {0, 0.5f, 0}}, {CCamaraPartido::kTeclaRePag, {0, -0.5f, 0}},
        {CCamaraPartido::kTeclaFin, {-0.5f, 0, 0}},   {CCamaraPartido::kTeclaAvPag, {0.5f, 0, 0}},
        {CCamaraPartido::kTeclaO, {0, 0, 0.1f}},       {CCamaraPartido::kTeclaL, {0, 0, -0.1f}},
    };
    for (const Caso& c : casos) {
        t.cam.m_vObjetivoLibre = C3DPoint(1, 1, 1);
        const C3DPoint ojo = t.cam.m_vOjoLibre;
        CRORIridow::keyboardMap[c.tecla] = 1;
        t.cam.LeerControles();
        CRORIridow::keyboardMap[c.tecla] = 0;
        const C3DPoint d = t.cam.m_vObjetivoLibre - C3DPoint(1, 1, 1);
        EXPECT_NEAR(d.x, c.cambio.x, 1e-5f) << c.tecla;
        EXPECT_NEAR(d.y, c.cambio.y, 1e-5f) << c.tecla;
        EXPECT_NEAR(d.z, c.cambio.z, 1e-5f) << c.tecla;
        EXPECT_EQ(t.cam.m_vOjoLibre, ojo);  // Ctrl moves the target, not the eye
    }
}

TEST(CamaraPartido, CamaraFijaYLateralSeDeslizanYSeCortanEnElSaqueInicial)
{
    // 105 x 68 pitch: H 25, X 87.5, Y 69. The target is where the camera settled, so the look-ahead is 0.
    CCamaraPrueba t;
    t.op.m_nCamara = 2;
    t.p.sim->m_Balon.m_vPos = C3DPoint(10.0f, 5.0f, 0.11f);
    t.motor.m_vObjetivo = t.motor.m_vObjetivoDestino = C3DPoint(10.0f, 0.0f, 0.0f);
    t.motor.m_fRumbo = 0.0f;  // heading along +x: the height gain is the target's x, 10
    t.Paso();
    const auto* ojo = t.motor.Ultima(CCamaraGrabadora::kOjoA);
    ASSERT_NE(ojo, nullptr);
    EXPECT_EQ(ojo->p, C3DPoint(0.0f, 69.0f, 40.0f));
    const auto* obj = t.motor.Ultima(CCamaraGrabadora::kObjetivoA);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->p, C3DPoint(10.0f, 5.0f, 0.12f));  // a low ball is looked at 0.12 m up
    EXPECT_EQ(t.motor.Ultima(CCamaraGrabadora::kAngular)->valor, 1.2f);
    EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kOjo), 0);
    EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kTick), 1);

    // Lateral 1 with a look-ahead: the target destination 2 m ahead of the target on x gives s = 8.
    t.op.m_nCamara = CCamaraPartido::kLateral1;
    t.motor.m_vObjetivo = C3DPoint(10.0f, 0.0f, 0.0f);
    t.motor.m_vObjetivoDestino = C3DPoint(12.0f, 0.0f, 0.0f);
    t.motor.m_fRumbo = 0.0f;
    t.Paso();
    EXPECT_EQ(t.motor.Ultima(CCamaraGrabadora::kOjoA)->p, C3DPoint(20.0f, -69.0f, 41.0f));

    // The kick-off state cuts: eye and target placed at once, without look-ahead or height gain.
    t.p.sim->m_nEstado = CSimulador::kSaqueCentro;
    t.motor.m_vObjetivo = C3DPoint(10.0f, 0.0f, 0.0f);
    t.motor.m_vObjetivoDestino = C3DPoint(12.0f, 0.0f, 0.0f);
    t.Paso();
    EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kOjoA), 0);
    EXPECT_EQ(t.motor.Ultima(CCamaraGrabadora::kOjo)->p, C3DPoint(12.0f, -69.0f, 30.0f));
    EXPECT_EQ(t.motor.Ultima(CCamaraGrabadora::kObjetivo)->p, C3DPoint(10.0f, 5.0f, 0.12f));
    EXPECT_EQ(t.cam.m_bCorte, 0);
}

// The kick-off from a side camera shows the whole line-up below the score box at the top left of
// the picture (some 60 of 600 rows): at the user's zoom of 22 the far touchline stood 48 rows from
// the top, and the linesman on it, level with the last defender, under the box. A wider zoom the
// user chose stays; play gives the user's zoom back.
TEST(CamaraPartido, ElSaqueDeCentroLateralDejaLaBandaLejanaBajoElMarcador)
{
    struct Caso {
        int tipo;
        bool automatico;
        float zoomUsuario;
    };
    const Caso casos[] = {
        {CCamaraPartido::kLateral1, false, 22.0f},
        {CCamaraPartido::kLateral2, false, 22.0f},
        {CCamaraPartido::kLateral1, false, 60.0f},
        {CCamaraPartido::kLateral1, true, 22.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "type " << c.tipo << (c.automatico ? ", automatic zoom" : "") << ", zoom "
                                        << c.zoomUsuario);
        CCamaraPrueba t;
        t.op.m_nCamara = c.tipo;
        t.op.m_bCamaraAuto = c.automatico ? 1 : 0;
        t.cam.m_fZoom = c.zoomUsuario;
        t.p.sim->m_Balon.m_vPos = C3DPoint(0.0f, 0.0f, 0.0f);
        t.p.sim->m_nEstado = CSimulador::kSaqueCentro;
        t.Paso();
        const CGFX3DCamera& v = t.motor;
        // The rows of a 600-row picture a point stands at.
        const float W = t.p.sim->m_fMitadAncho;
        const float signo = c.tipo == CCamaraPartido::kLateral1 ? 1.0f : -1.0f;  // the far side's y
        const C3DPoint f = (v.m_vObjetivo - v.m_vOjo) * (1.0f / (v.m_vObjetivo - v.m_vOjo).Modulo());
        C3DPoint r(f.y, -f.x, 0.0f);
        r = r * (1.0f / r.Modulo());
        const C3DPoint u(r.y * f.z - r.z * f.y, r.z * f.x - r.x * f.z, r.x * f.y - r.y * f.x);
        const float mitad = std::tan(v.CampoVision() * 0.5f);
        const auto fila = [&](const C3DPoint& p) {
            const C3DPoint q = p - v.m_vOjo;
            const float z = q.x * f.x + q.y * f.y + q.z * f.z;
            return 300.0f - (q.x * u.x + q.y * u.y + q.z * u.z) / z / mitad * 300.0f;
        };
        EXPECT_GT(fila(C3DPoint(-15.0f, signo * (W + 1.0f), 2.0f)), 70.0f) << "a linesman's head on the far line";
        EXPECT_LT(fila(C3DPoint(-15.0f, -signo * 25.0f, 0.0f)), 600.0f) << "a near-side winger's feet";
        if (c.zoomUsuario > 30.0f) {
            EXPECT_FLOAT_EQ(v.m_fZoom, c.zoomUsuario) << "the user's wider zoom stays";
        }
        // In play the user's zoom comes back.
        t.p.sim->m_nEstado = CSimulador::kJuego;
        t.Paso();
        if (!c.automatico) {
            EXPECT_FLOAT_EQ(v.m_fZoomDestino, c.zoomUsuario);
        }
    }
}

TEST(CamaraPartido, CamaraDeAccionEncuadraConUnMinimoDeSieteYMedio)
{
    CCamaraPrueba t;
    t.op.m_nCamara = CCamaraPartido::kAccion;
    t.p.sim->m_nEstado = CSimulador::kSecBanda;  // the ball is not framed outside open play
    t.SoloOficialesEn(C3DPoint(10.0f, 5.0f, 0.0f));
    t.cam.m_CajaEncuadre = C3DBox();
    t.cam.m_vDireccionEncuadre = C3DPoint();
    t.cam.m_bCorte = 1;
    t.cam.m_nTipo = CCamaraPartido::kAccion;
    t.motor.llamadas.clear();
    ASSERT_EQ(t.cam.CamaraAccion(33), 1);
    // The officials' 0.8 m box is widened to 7.5 m around its centre; z from 0 to 2.
    const C3DBox& caja = t.cam.m_CajaEncuadre;
    EXPECT_FLOAT_EQ(caja.vMin.x, 6.25f);
    EXPECT_FLOAT_EQ(caja.vMax.x, 13.75f);
    EXPECT_FLOAT_EQ(caja.vMin.y, 1.25f);
    EXPECT_FLOAT_EQ(caja.vMax.y, 8.75f);
    EXPECT_FLOAT_EQ(caja.vMin.z, 0.0f);
    EXPECT_FLOAT_EQ(caja.vMax.z, 2.0f);
    // r = |(7.5, 7.5, 2)| = 10.79351; with no framing side the eye is r back along -x turned by pi/8.
    EXPECT_NEAR(t.motor.Ultima(CCamaraGrabadora::kZoom)->valor, 10.79351f, 1e-4f);
    EXPECT_EQ(t.motor.Ultima(CCamaraGrabadora::kObjetivo)->p, C3DPoint(10.0f, 5.0f, 1.0f));
    const C3DPoint ojo = t.motor.Ultima(CCamaraGrabadora::kOjo)->p;
    EXPECT_NEAR(ojo.x, 10.0f - 9.971907f, 1e-4f);
    EXPECT_NEAR(ojo.y, 5.0f - 4.130478f, 1e-4f);
    EXPECT_FLOAT_EQ(ojo.z, 2.0f);
    EXPECT_EQ(t.cam.m_bCorte, 0);

    // Next step the play is 50 m on: no bound moves more than 0.3 x 34 = 10.2 m, and the eye glides.
    t.SoloOficialesEn(C3DPoint(60.0f, 5.0f, 0.0f));
    t.motor.llamadas.clear();
    ASSERT_EQ(t.cam.CamaraAccion(33), 1);
    EXPECT_FLOAT_EQ(t.cam.m_CajaEncuadre.vMin.x, 16.45f);
    EXPECT_FLOAT_EQ(t.cam.m_CajaEncuadre.vMax.x, 23.95f);
    EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kOjo), 0);
    EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kOjoA), 1);
    EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kTick), 1);
}

TEST(CamaraPartido, CamaraDeAccionSinNadaQueEncuadrarSoloAvanza)
{
    CCamaraPrueba t;
    t.op.m_nCamara = CCamaraPartido::kAccion;
    t.op.m_bArbitros = 0;  // the officials are not shown
    t.SoloOficialesEn(C3DPoint(10.0f, 5.0f, 0.0f));
    t.p.sim->m_nEstado = CSimulador::kSecBanda;  // nor is the ball framed
    t.motor.llamadas.clear();
    t.cam.m_nTipo = CCamaraPartido::kAccion;
    t.cam.CamaraUsuario(33);  // (in a stoppage the match steps the director instead)
    ASSERT_EQ(t.motor.llamadas.size(), 1u);
    EXPECT_EQ(t.motor.llamadas[0].tipo, CCamaraGrabadora::kTick);
    EXPECT_TRUE(t.cam.m_CajaEncuadre.IsEmpty());
    // In open play the ball is framed again.
    t.p.sim->m_nEstado = CSimulador::kJuego;
    t.Paso();
    EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kOjoA), 1);
    EXPECT_FLOAT_EQ(t.cam.m_CajaEncuadre.vMin.x, 6.25f);
}

TEST(CamaraPartido, CamaraDeAccionLadoDelEncuadreYAlturaDelOjo)
{
    struct Caso {
        C3DPoint oficiales;
        C3DPoint bola;
        float dirX, dirY;
    };
    // Pitch 105 x 68: L 52.5, W 34.
    const Caso casos[] = {
        {{-52.3f, 0, 0}, {-52.3f, 0, 0.1f}, -1, 0},   // reaches the -x goal line
        {{52.3f, 33.8f, 0}, {52.3f, 33.8f, 30.0f}, 1, 1},
        {{30.0f, -20.0f, 0}, {30.0f, -20.0f, 0.1f}, 1, -1},  // past half the line, not at it
        {{20.0f, 10.0f, 0}, {20.0f, 10.0f, 0.1f}, 0, 0},  // neither: unchanged
    };
    for (const Caso& c : casos) {
        CCamaraPrueba t;
        t.cam.m_nTipo = CCamaraPartido::kAccion;
        t.SoloOficialesEn(c.oficiales);
        t.p.sim->m_Balon.m_vPos = c.bola;
        t.cam.m_CajaEncuadre = C3DBox();
        t.cam.m_vDireccionEncuadre = C3DPoint();
        t.cam.CamaraAccion(33);
        EXPECT_EQ(t.cam.m_vDireccionEncuadre.x, c.dirX) << c.oficiales.x;
        EXPECT_EQ(t.cam.m_vDireccionEncuadre.y, c.dirY) << c.oficiales.x;
        const auto* ojo = t.motor.Ultima(CCamaraGrabadora::kOjoA);
        ASSERT_NE(ojo, nullptr);
        EXPECT_GE(ojo->p.z, 2.0f);
        EXPECT_LE(ojo->p.z, 3.0f);
        // The eye looks at the box's centre from the side away from the framing direction.
        const C3DPoint m = t.motor.Ultima(CCamaraGrabadora::kObjetivoA)->p;
        if (c.dirX != 0.0f) {
            EXPECT_GT((m.x - ojo->p.x) * c.dirX, 0.0f) << c.oficiales.x;
        }
    }
}

// A ball struck out of the ground at speed sweeps the frame far past the line: the frame's centre
// then lies in a stand, and the eye drawn in along its line from there never comes inside. The eye
// stays within 3 m of the lines, on the cut and on the glide after it as the ball comes back.
TEST(CamaraPartido, CamaraDeAccionNoSigueAlBalonHastaLaGrada)
{
    struct Caso {
        const char* nombre;
        C3DPoint bola, velocidad;
    };
    // Pitch 105 x 68: L 52.5, W 34; a second's sweep at 1.5 m a tick reaches 90 m on.
    const Caso casos[] = {
        {"over the goal line", {50.0f, -9.0f, 0.5f}, {1.5f, 0.0f, 0.1f}},
        {"over the touch line", {10.0f, 32.0f, 0.5f}, {0.0f, 1.5f, 0.1f}},
        {"out at a corner", {-50.0f, -31.0f, 0.5f}, {-1.2f, -1.2f, 0.1f}},
        {"in the ground", {20.0f, 5.0f, 0.5f}, {0.3f, 0.1f, 0.0f}},
    };
    const auto dentro = [](const C3DPoint& p, float L, float W) {
        return std::fabs(p.x) <= L + kMargenOjoEstadio + 1e-4f && std::fabs(p.y) <= W + kMargenOjoEstadio + 1e-4f;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CCamaraPrueba t;
        CSimulador& s = *t.p.sim;
        const float L = s.m_fMitadLargo, W = s.m_fMitadAncho;
        t.cam.m_nTipo = CCamaraPartido::kAccion;
        t.SoloOficialesEn(C3DPoint(c.bola.x, c.bola.y, 0.0f));
        s.m_Balon.m_vPos = c.bola;
        s.m_Balon.m_vVel = c.velocidad;
        t.cam.m_CajaEncuadre = C3DBox();
        t.cam.m_vDireccionEncuadre = C3DPoint();
        t.cam.m_bCorte = 1;
        t.motor.llamadas.clear();
        ASSERT_EQ(t.cam.CamaraAccion(33), 1);
        const auto* corte = t.motor.Ultima(CCamaraGrabadora::kOjo);
        ASSERT_NE(corte, nullptr);
        EXPECT_TRUE(dentro(corte->p, L, W)) << corte->p.x << " " << corte->p.y;
        // Ten steps on, the ball coming back the way it went.
        s.m_Balon.m_vVel = c.velocidad * -0.5f;
        for (int paso = 0; paso < 10; ++paso) {
            t.motor.llamadas.clear();
            ASSERT_EQ(t.cam.CamaraAccion(33), 1);
            const auto* ojo = t.motor.Ultima(CCamaraGrabadora::kOjoA);
            ASSERT_NE(ojo, nullptr);
            EXPECT_TRUE(dentro(ojo->p, L, W)) << "step " << paso << ": " << ojo->p.x << " " << ojo->p.y;
        }
    }
    // The eye drawn in along its line: to the limit when the target is inside, held at the limits
    // when the target is not; an eye inside as it was.
    struct Linea {
        C3DPoint objetivo, ojo, esperado;
    };
    const Linea lineas[] = {
        {{50.0f, 0.0f, 1.0f}, {60.0f, 0.0f, 2.5f}, {55.5f, 0.0f, 2.5f}},
        {{50.0f, 30.0f, 1.0f}, {60.0f, 40.0f, 2.5f}, {55.5f, 35.5f, 2.5f}},
        {{75.0f, -2.0f, 1.0f}, {65.0f, -45.0f, 2.5f}, {55.5f, -37.0f, 2.5f}},
        {{10.0f, 50.0f, 1.0f}, {12.0f, 60.0f, 3.0f}, {10.0f, 37.0f, 3.0f}},
        {{10.0f, 5.0f, 1.0f}, {0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 2.0f}},
    };
    for (const Linea& l : lineas) {
        const C3DPoint o = OjoDentroDelEstadio(l.objetivo, l.ojo, 55.5f, 37.0f);
        EXPECT_NEAR(o.x, l.esperado.x, 1e-4f) << l.objetivo.x << " " << l.objetivo.y;
        EXPECT_NEAR(o.y, l.esperado.y, 1e-4f) << l.objetivo.x << " " << l.objetivo.y;
        EXPECT_EQ(o.z, l.esperado.z);
    }
}

TEST(CamaraPartido, ObjetivoAdelantadoEsperaCincuentaPasosTrasCambiarDeEquipo)
{
    CCamaraPrueba t;
    t.op.m_nCamara = 2;
    t.cam.m_bObjetivoAdelantado = 1;
    t.cam.m_fZoom = 22.0f;
    t.p.sim->m_nPeriodo = 0;
    t.p.sim->m_Balon.m_vPos = C3DPoint(10.0f, 3.0f, 0.11f);
    // d = |20 x 0.007246377 x 10 x 1.4285715| = 2.070393: team 0 leads to +x, team 1 to -x.
    const float d = 2.070393f;
    const auto pasosQuieto = [&](int equipo) {
        t.p.sim->m_Balon.m_nUltimoEquipo = equipo;
        for (int paso = 0; paso < 200; ++paso) {
            t.Paso();
            if (t.motor.Cuenta(CCamaraGrabadora::kObjetivoA) > 0)
                return paso;
        }
        return -1;
    };
    EXPECT_EQ(pasosQuieto(0), 50);
    EXPECT_NEAR(t.motor.Ultima(CCamaraGrabadora::kObjetivoA)->p.x, 10.0f + d, 1e-4f);
    EXPECT_EQ(t.motor.Ultima(CCamaraGrabadora::kObjetivoA)->p.y, 3.0f);
    // Still team 0: every step leads.
    EXPECT_EQ(pasosQuieto(0), 0);
    EXPECT_EQ(pasosQuieto(1), 50);
    EXPECT_NEAR(t.motor.Ultima(CCamaraGrabadora::kObjetivoA)->p.x, 10.0f - d, 1e-4f);
    // In the second half team 1 attacks +x.
    t.p.sim->m_nPeriodo = 1;
    EXPECT_EQ(pasosQuieto(1), 0);
    EXPECT_NEAR(t.motor.Ultima(CCamaraGrabadora::kObjetivoA)->p.x, 10.0f + d, 1e-4f);
    // Near the attacked goal the target keeps its x, at once, whatever the team did.
    t.p.sim->m_nPeriodo = 0;
    t.p.sim->m_Balon.m_vPos = C3DPoint(48.0f, 3.0f, 0.11f);
    t.motor.m_vObjetivoDestino.x = 40.0f;
    EXPECT_EQ(pasosQuieto(0), 0);
    EXPECT_EQ(t.motor.Ultima(CCamaraGrabadora::kObjetivoA)->p, C3DPoint(40.0f, 3.0f, 0.11f));
}

TEST(CamaraPartido, LaTandaDejaLaCamaraQuietaHastaQueSeDecide)
{
    CCamaraPrueba t;
    CSimulador& s = *t.p.sim;
    s.m_nPeriodo = 4;
    s.m_nEstado = CSimulador::kSecPenalti;
    s.m_bPenaltiEnCurso = 0;
    s.m_nTandaTiros = 4;
    for (int i = 0; i < 20; ++i) {
        t.Paso();
        EXPECT_TRUE(t.motor.llamadas.empty()) << i;
    }
    // Decided after ten kicks with the sides apart.
    s.m_nTandaTiros = 10;
    s.m_aEquipos[0].m_nGolesTanda = 4;
    s.m_aEquipos[1].m_nGolesTanda = 3;
    t.Paso();
    EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kTick), 1);
    // While a kick is being taken the camera moves.
    s.m_nTandaTiros = 4;
    s.m_bPenaltiEnCurso = 1;
    t.Paso();
    EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kTick), 1);
}

TEST(CamaraPartido, QueCamaraMueveCadaPasoPorPapelEstadoYRepeticion)
{
    enum { kSoloAvanza, kUsuario, kVistas, kQuieta, kSaqueRed, kDirector, kSinEncuadre };
    struct Caso {
        int rol;
        uint32_t estado;
        uint8_t repeticion, vistas;
        int periodo;
        int camara;
    };
    const Caso casos[] = {
        {2, CSimulador::kSecFalta, 0, 0, 0, kSoloAvanza},   // a follower waits for the announced shots
        {2, CSimulador::kTiroLibre, 0, 0, 0, kSaqueRed},    // its own restart framing, placed at once
        {2, CSimulador::kJuego, 0, 0, 0, kUsuario},
        {2, CSimulador::kSecFalta, 1, 1, 0, kVistas},
        {2, CSimulador::kSecFalta, 1, 0, 0, kUsuario},
        {0, CSimulador::kSecGol, 1, 1, 0, kVistas},
        {1, CSimulador::kSecGol, 1, 0, 0, kUsuario},
        {0, CSimulador::kSecGol, 0, 0, 0, kDirector},        // the goal's shot sequence
        {0, CSimulador::kSecFalta, 0, 0, 4, kQuieta},        // the undecided shoot-out
        {0, CSimulador::kPenalti, 0, 0, 4, kSinEncuadre},    // no kicker on the ball yet: no framing
    };
    for (const Caso& c : casos) {
        CCamaraPrueba t;
        CSimulador& s = *t.p.sim;
        s.m_nRolRed = c.rol;
        s.m_nEstado = c.estado;
        s.m_bRepeticion = c.repeticion;
        s.m_bRepeticionVistas = c.vistas;
        s.m_nVistaRepeticion = 3;
        s.m_nPorteriaRepeticion = 1;
        s.m_nPeriodo = c.periodo;
        t.Paso();
        const auto* ojo = t.motor.Ultima(CCamaraGrabadora::kOjoA);
        switch (c.camara) {
        case kSoloAvanza:
            ASSERT_EQ(t.motor.llamadas.size(), 1u) << c.rol << " " << c.estado;
            EXPECT_EQ(t.motor.llamadas[0].tipo, CCamaraGrabadora::kTick);
            break;
        case kQuieta:
            EXPECT_TRUE(t.motor.llamadas.empty()) << c.estado;
            break;
        case kSaqueRed:
            EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kOjo), 1) << c.estado;
            EXPECT_EQ(ojo, nullptr) << c.estado;
            EXPECT_FLOAT_EQ(t.motor.m_fZoom, 10.0f) << c.estado;
            break;
        case kSinEncuadre:
            EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kTick), 1) << c.estado;
            EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kOjo) + t.motor.Cuenta(CCamaraGrabadora::kOjoA), 0) << c.estado;
            break;
        case kDirector:
            EXPECT_EQ(t.cam.PlanoActivo(), 1) << c.estado;
            EXPECT_GE(t.cam.Director.NumPlanos(), 2) << c.estado;
            break;
        case kVistas:
            ASSERT_NE(ojo, nullptr);
            EXPECT_EQ(ojo->p, C3DPoint(-87.5f, 0.0f, 5.0f)) << c.rol;
            break;
        default:
            ASSERT_NE(ojo, nullptr) << c.rol << " " << c.estado;
            EXPECT_EQ(ojo->p.y, -69.0f) << c.rol << " " << c.estado;  // lateral 1
            break;
        }
    }
}

TEST(CamaraPartido, TerceraPersonaDetrasDelPoseedor)
{
    CCamaraPrueba t;
    t.op.m_nCamara = CCamaraPartido::kTerceraPersona;
    CJugadorSim& j = t.p.sim->m_aEquipos[0].m_aJugadores[5];
    j.m_fX = 5.0f;
    j.m_fY = -3.0f;
    j.m_fRumbo = 0.0f;
    t.p.sim->m_Balon.m_pPoseedor = &j;
    // Looking along +x already: the eye stays 10 m behind him, 2 m up.
    t.motor.m_vOjo = C3DPoint(-20.0f, -3.0f, 2.0f);
    t.motor.m_vObjetivo = C3DPoint(0.0f, -3.0f, 2.0f);
    t.Paso();
    const C3DPoint ojo = t.motor.Ultima(CCamaraGrabadora::kOjo)->p;
    EXPECT_NEAR(ojo.x, -5.0f, 1e-4f);
    EXPECT_NEAR(ojo.y, -3.0f, 1e-4f);
    EXPECT_EQ(ojo.z, 2.0f);
    EXPECT_EQ(t.motor.Ultima(CCamaraGrabadora::kObjetivo)->p, C3DPoint(5.0f, -3.0f, 2.0f));
    EXPECT_EQ(t.motor.m_bLente, 1);
    EXPECT_EQ(t.motor.Ultima(CCamaraGrabadora::kZoom)->valor, 0.0f);
    // Facing +y the view turns 0.02 of the way: the eye swings by 0.02 x pi/2 about him.
    j.m_fRumbo = 3.14159265f / 2.0f;
    t.Paso();
    const C3DPoint o2 = t.motor.Ultima(CCamaraGrabadora::kOjo)->p;
    EXPECT_NEAR(std::atan2(o2.y + 3.0f, o2.x - 5.0f), 3.14159265f + 0.02f * 3.14159265f / 2.0f - 6.2831853f, 1e-4f);
    // With nobody holding it the camera glides to 10 m behind the ball's heading, 2 m up.
    t.p.sim->m_Balon.m_pPoseedor = nullptr;
    t.p.sim->m_Balon.m_vPos = C3DPoint(1.0f, 2.0f, 0.11f);
    t.p.sim->m_Balon.SetAngle(3.14159265f / 2.0f);
    for (int i = 0; i < 150; ++i)
        t.Paso();
    EXPECT_EQ(t.motor.Ultima(CCamaraGrabadora::kObjetivoA)->p, C3DPoint(1.0f, 2.0f, 2.0f));
    EXPECT_NEAR(t.motor.m_vOjo.x, 1.0f, 1e-3f);
    EXPECT_NEAR(t.motor.m_vOjo.y, -8.0f, 1e-3f);
    EXPECT_EQ(t.motor.m_vOjo.z, 2.0f);
}

// A ball that comes loose off a man runs off at any heading: the third-person view keeps it in the
// picture while it runs, the eye goes round it (never through it) and ends behind its run.
TEST(CamaraPartido, TerceraPersonaNoPierdeElBalonSuelto)
{
    struct Caso {
        float giro;  // the ball's heading against the view's, radians
        float velocidad;  // metres per step
    };
    const float pi = 3.14159265f;
    const Caso casos[] = {{0.0f, 0.8f},      {pi / 2.0f, 0.4f},        {pi / 2.0f, 0.8f},
                          {-pi / 2.0f, 0.8f}, {3.0f * pi / 4.0f, 0.6f}, {pi, 0.4f},
                          {pi, 0.8f}};
    for (const Caso& k : casos) {
        CCamaraPrueba t;
        t.op.m_nCamara = CCamaraPartido::kTerceraPersona;
        CBalon& b = t.p.sim->m_Balon;
        // Behind a holder at the centre spot, looking along +x, when the ball leaves him.
        t.motor.SetEye(C3DPoint(-10.0f, 0.0f, 2.0f));
        t.motor.SetTarget(C3DPoint(0.0f, 0.0f, 2.0f));
        b.m_pPoseedor = nullptr;
        b.m_vPos = C3DPoint(0.0f, 0.0f, kRadioBalon);
        b.SetAngle(k.giro);
        const C3DPoint paso(std::cos(k.giro) * k.velocidad, std::sin(k.giro) * k.velocidad, 0.0f);
        float cerca = 1e9f;
        int fuera = 0;
        // 30 m of run, about the most the pitch gives across from the centre spot.
        const int pasos = static_cast<int>(30.0f / k.velocidad);
        for (int i = 0; i < pasos; ++i) {
            b.m_vPos += paso;
            t.Paso();
            const CPiramideVision v = t.motor.GetPiramide(4.0f / 3.0f);
            fuera += v.ContieneEsfera(b.m_vPos, kRadioBalon) ? 0 : 1;
            C3DPoint d = b.m_vPos - t.motor.m_vOjo;
            d.z = 0.0f;
            cerca = std::min(cerca, d.Modulo());
        }
        SCOPED_TRACE(testing::Message() << "heading " << k.giro << " at " << k.velocidad);
        EXPECT_EQ(fuera, 0) << "steps with the ball out of the picture";
        EXPECT_GE(cerca, 4.0f);
        // Settled behind the run: the ball straight ahead of the eye.
        const C3DPoint d = b.m_vPos - t.motor.m_vOjo;
        EXPECT_LT(std::fabs(ANGLE::Normalizar(std::atan2(d.y, d.x) - k.giro)), 0.1f);
    }
}

TEST(CamaraPartido, VistasDeLaRepeticion)
{
    struct Caso {
        int vista;
        int porteria;
        C3DPoint ojo;
        float zoom;
        uint8_t lente;
        float velocidad;  // 0: unchanged
    };
    // Pitch 105 x 68 (L 52.5; H 25, X 87.5, Y 69); the ball at (40, 2, 1), the target destination x 30.
    const Caso casos[] = {
        {0, 1, {30.0f, -69.0f, 30.0f}, 15.0f, 0, 0},
        {2, 0, {35.0f, 2.0f, 30.0f}, 0.0f, 1, 0},
        {3, 1, {-87.5f, 0.0f, 5.0f}, 15.0f, 0, 0},
        {4, 1, {54.0f, 3.5f, 0.0f}, 0.0f, 1, 0.5f},   // the goal-entry point at y < 0: k = 1
        {6, 0, {-53.5f, 2.5f, 2.0f}, 0.0f, 1, 3.0f},
        {7, 1, {53.5f, -2.5f, 2.0f}, 0.0f, 1, 0},
        {8, 0, {-62.5f, 0.0f, 5.0f}, 0.0f, 1, 0},
    };
    for (const Caso& c : casos) {
        CCamaraPrueba t;
        CSimulador& s = *t.p.sim;
        s.m_bRepeticion = 1;
        s.m_bRepeticionVistas = 1;
        s.m_nVistaRepeticion = c.vista;
        s.m_nPorteriaRepeticion = c.porteria;
        s.m_Balon.m_vPos = C3DPoint(40.0f, 2.0f, 1.0f);
        s.m_Balon.m_vPuntoGol = C3DPoint(52.5f, -1.0f, 0.5f);
        t.motor.m_vObjetivoDestino = C3DPoint(30.0f, 0.0f, 0.0f);
        t.motor.m_fAngular = 7.0f;
        t.cam.m_bCorteRepeticion = 1;
        t.Paso();
        ASSERT_NE(t.motor.Ultima(CCamaraGrabadora::kOjo), nullptr) << c.vista;
        EXPECT_EQ(t.motor.Ultima(CCamaraGrabadora::kOjo)->p, c.ojo) << c.vista;
        EXPECT_EQ(t.motor.Ultima(CCamaraGrabadora::kZoom)->valor, c.zoom) << c.vista;
        EXPECT_EQ(t.motor.m_bLente, c.lente) << c.vista;
        EXPECT_EQ(t.motor.m_fAngular, c.velocidad != 0 ? c.velocidad : 7.0f) << c.vista;
        EXPECT_EQ(t.cam.m_bCorteRepeticion, 0);
        const C3DPoint objetivo = c.vista == 4 ? C3DPoint(49.5f, -3.5f, 1.0f) : C3DPoint(40.0f, 2.0f, 1.0f);
        EXPECT_EQ(t.motor.Ultima(CCamaraGrabadora::kObjetivo)->p, objetivo) << c.vista;
        // Without the cut the same view glides.
        t.motor.m_vObjetivoDestino = C3DPoint(30.0f, 0.0f, 0.0f);
        t.Paso();
        EXPECT_EQ(t.motor.Cuenta(CCamaraGrabadora::kOjo), 0);
        EXPECT_EQ(t.motor.Ultima(CCamaraGrabadora::kOjoA)->p, c.ojo) << c.vista;
    }
    // A view beyond 8 does nothing at all.
    CCamaraPrueba t;
    t.p.sim->m_bRepeticion = t.p.sim->m_bRepeticionVistas = 1;
    t.p.sim->m_nVistaRepeticion = 9;
    t.Paso();
    EXPECT_TRUE(t.motor.llamadas.empty());
}

TEST(CamaraPartido, PrepararMiraAlTunelYLosAjustesSobrevivenALaRepeticion)
{
    CCamaraPrueba t;
    CSimulador& s = *t.p.sim;
    s.m_vPuntoSalida = C3DPoint(0.0f, 34.0f, 0.0f);
    t.motor.llamadas.clear();
    t.cam.Preparar();
    // From the tunnel mouth 5 m towards the centre, seen from 6 m to its side.
    EXPECT_EQ(t.cam.m_vObjetivoPresentacion, C3DPoint(0.0f, 29.0f, 0.0f));
    EXPECT_NEAR(t.cam.m_vOjoPresentacion.x, -6.0f, 1e-5f);
    EXPECT_NEAR(t.cam.m_vOjoPresentacion.y, 29.0f, 1e-5f);
    EXPECT_EQ(t.cam.m_nTipo, -1);
    EXPECT_EQ(t.cam.m_fZoom, 22.0f);
    EXPECT_EQ(t.cam.m_bZoomAutomatico, 1);
    EXPECT_EQ(t.cam.m_vOjoLibre, C3DPoint(0.0f, -69.0f, 20.0f));
    EXPECT_EQ(t.motor.m_bLente, 1);
    EXPECT_EQ(t.motor.m_CajaObjetivo.vMax.x, 60.5f);
    EXPECT_EQ(t.motor.m_CajaObjetivo.vMin.y, -42.0f);
    EXPECT_EQ(t.motor.m_CajaOjo.vMin.x, -98.5f);
    EXPECT_EQ(t.motor.m_CajaOjo.vMax.z, 2100.0f);
    // The eye's box keeps it 0.5 m up.
    EXPECT_EQ(t.motor.m_vOjo.z, 0.5f);

    t.op.m_nCamara = 5;
    t.op.m_bCamaraAuto = 0;
    t.Paso();
    t.cam.m_vOjoLibre = C3DPoint(1, 2, 3);
    t.cam.GuardarAjustes();
    // The replay changes the camera...
    t.op.m_nCamara = 13;
    t.op.m_bCamaraAuto = 1;
    t.Paso();
    t.cam.m_vOjoLibre = C3DPoint(7, 7, 7);
    t.cam.m_fZoom = 99.0f;
    // ...and its end puts the user's back, in the configuration too.
    t.cam.RestaurarAjustes();
    EXPECT_EQ(t.op.m_nCamara, 5);
    EXPECT_EQ(t.op.m_bCamaraAuto, 0);
    EXPECT_EQ(t.cam.m_vOjoLibre, C3DPoint(1, 2, 3));
    EXPECT_EQ(t.cam.m_fZoom, 22.0f);
}

TEST(CamaraPartido, AleatorioEntreYAnguloDesdeVector)
{
    // Small ranges stay within their bounds; a range of 32768 or more uses the wide rule.
    for (int i = 0; i < 200; ++i) {
        const int v = AleatorioEntre(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 4);
        const int w = AleatorioEntre(0, 99999);
        EXPECT_GE(w, 0);
        EXPECT_LE(w, 99999);
        const int g = AleatorioEntre(-2000000000, 2000000000);
        EXPECT_GE(g, -2000000000);
        EXPECT_LE(g, 2000000000);
    }
    EXPECT_EQ(AleatorioEntre(7, 7), 7);
    EXPECT_EQ(AleatorioEntre(7, 3), 7);  // an empty range gives its start
    EXPECT_NEAR(AnguloDesdeVector(-1.0f, 0.0f), 3.14159265f, 1e-6f);
    EXPECT_NEAR(AnguloDesdeVector(0.0f, -2.0f), -3.14159265f / 2.0f, 1e-6f);
    // A figure's heading is its mesh's orientation less a quarter turn, within (-pi, pi].
    struct Caso {
        float malla, rumbo;
    };
    const float pi = 3.14159265f;
    for (const Caso& k : {Caso{pi / 2.0f, 0.0f}, Caso{0.0f, -pi / 2.0f}, Caso{pi, pi / 2.0f},
                          Caso{-pi / 2.0f + 0.1f, -pi + 0.1f}, Caso{-pi / 2.0f - 0.1f, pi - 0.1f}}) {
        CHumanoSim f(0, 1);
        f.m_Malla.Orientacion(0.0f, 0.0f, k.malla);
        EXPECT_NEAR(f.AnguloOrientacion(), k.rumbo, 1e-5f) << k.malla;
    }
}

}  // namespace

// Every camera of the camera menu frames the play through a match's open play: the ball inside the
// view, big enough to be made out, and the eye never in a stand of the ground (the stands start
// 6 m past the touch lines and the goal lines, up to 15 m high). Each camera of its own follows the
// same match; the match's own camera is not touched, so the football is the same.
TEST(CamaraPartido, CadaCamaraDelMenuEncuadraElJuego)
{
    struct SCaso {
        const char* nombre;
        int tipo;
    };
    const SCaso casos[] = {
        {"pitch-side 1", CCamaraPartido::kLateral1}, {"pitch-side 2", CCamaraPartido::kLateral2},
        {"fixed 1", CCamaraPartido::kFija1},         {"fixed 4", 3},
        {"fixed 8", CCamaraPartido::kFija8},         {"free", CCamaraPartido::kLibre},
        {"action", CCamaraPartido::kAccion},         {"overhead", CCamaraPartido::kCenital},
        {"overhead across", CCamaraPartido::kCenitalVertical},
        {"third person", CCamaraPartido::kTerceraPersona},
    };
    constexpr int n = sizeof casos / sizeof casos[0];
    int enJuego[n] = {}, vistos[n] = {}, fuera[n] = {};
    // Over six matches: how much of one match the ball spends loose in the air is its own.
    for (int semilla = 11; semilla <= 16; ++semilla) {
        CPartidoPrueba p(COpcionesPartido::kModoVer3D, 0, semilla);
        CSimulador& s = *p.sim;
        s.m_nMsFrame = 33;
        CCamaraPartido camaras[n];
        for (int i = 0; i < n; ++i) {
            camaras[i].Enlazar(&s);
            camaras[i].Preparar();
            camaras[i].m_nTipo = casos[i].tipo;
            camaras[i].m_bCorte = 1;
        }
        const float L = s.m_fMitadLargo, W = s.m_fMitadAncho;
        for (int t = 0; t < 4000; ++t) {
            s.PasoLocal();
            s.PasoCamara(1);
            const bool juego = s.m_nEstado == CSimulador::kJuego;
            for (int i = 0; i < n; ++i) {
                CCamaraPartido& c = camaras[i];
                if (!juego) {
                    c.m_bCorte = 1;  // back in play the camera is placed at once, as after the director's shots
                    continue;
                }
                c.CamaraUsuario(33);
                const CGFX3DCamera& m = c.Motor();
                // Some steps to settle after a cut or a glide from afar.
                if (s.m_nTicksPeriodo < 60)
                    continue;
                ++enJuego[i];
                const C3DPoint ojo = m.m_vOjo;
                const bool enGrada = (std::fabs(ojo.x) > L + 6.0f || std::fabs(ojo.y) > W + 6.0f) && ojo.z < 15.0f;
                fuera[i] += enGrada ? 1 : 0;
                CPiramideVision v = m.GetPiramide(4.0f / 3.0f);
                const C3DPoint b = s.m_Balon.m_vPos;
                // Made out: the ball at least a row and a half high in a 480-row picture.
                const float filas = 2.0f * kRadioBalon / std::max(ojo.Distancia(b), 1e-3f) / m.CampoVision() * 480.0f;
                vistos[i] += v.ContieneEsfera(b, kRadioBalon) && filas >= 1.5f ? 1 : 0;
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(casos[i].nombre);
        ASSERT_GT(enJuego[i], 6000);
        EXPECT_GE(vistos[i] * 10, enJuego[i] * 9) << vistos[i] << " of " << enJuego[i] << " steps show the ball";
        EXPECT_EQ(fuera[i], 0) << "steps with the eye in a stand";
    }
}
