// Keyboard control of the match on a fake key map: menus and pause, the radar key, display modes,
// substitutions and tactics, and the human's choice of set-piece takers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "entorno_simulador.h"
#include "platform/lienzo/gfx/ventana.h"
#include "platform/lienzo/gl/menu3d.h"

namespace {

using simtest::CPartidoPrueba;

enum : int { kEscTec = 1, kXTec = 45, kF1Tec = 59, kF2Tec = 60, kF3Tec = 61, kF4Tec = 62, kF9Tec = 67, kCtrlTec = 29,
             kShiftTec = 42, kArribaTec = 328 };

// The keyboard map holding some keys; emptied again at the end.
class TeclasPulsadas {
public:
    TeclasPulsadas(std::initializer_list<int> teclas)
    {
        std::fill(std::begin(CRORIridow::keyboardMap), std::end(CRORIridow::keyboardMap), 0);
        for (int t : teclas)
            CRORIridow::keyboardMap[t] = 1;
    }
    ~TeclasPulsadas() { std::fill(std::begin(CRORIridow::keyboardMap), std::end(CRORIridow::keyboardMap), 0); }
};

// The engine's menu list with a pause menu "d" of two options; emptied at the end.
class MenuPausaTec {
public:
    MenuPausaTec()
    {
        auto* d = new CGFX3DMenu;
        d->Create("Opciones");
        d->PonNombre("d");
        m_a.Create("a", "uno", 0, 0, 100, 20);
        m_b.Create("b", "dos", 0, 20, 100, 20);
        d->AniadeOpcion(&m_a);
        d->AniadeOpcion(&m_b);
        ListaMenus.AniadeMenu(d);
        m_pMenu = d;
    }
    ~MenuPausaTec() { ListaMenus.DestruyeTodosMenus(); }
    CGFX3DMenu* m_pMenu;
    CGFX3DMenuOption m_a, m_b;
};

void Pulsar(CSimulador& s, int tecla)
{
    s.GFXEvKeyDown(tecla, 1, 0);
    s.GFXEvKeyUp(tecla, 0);
}

TEST(TecladoSimulador, EscapeAbreYCierraLaPausaSalvoEnElPenalti)
{
    TeclasPulsadas nada({});
    MenuPausaTec menus;
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nEstado = CSimulador::kSaqueBanda;
    s.m_nCuentaInicio = 3000;
    Pulsar(s, kEscTec);
    EXPECT_TRUE(menus.m_pMenu->Visible() && menus.m_pMenu->Activado());
    EXPECT_EQ(s.m_bMenuAbierto, 1);
    EXPECT_EQ(s.m_nCuentaInicio, 0);
    Pulsar(s, kEscTec);
    EXPECT_FALSE(menus.m_pMenu->Visible());
    EXPECT_EQ(s.m_bMenuAbierto, 0);

    // A penalty: Escape neither opens nor closes the pause.
    s.m_nEstado = CSimulador::kPenalti;
    Pulsar(s, kEscTec);
    EXPECT_FALSE(menus.m_pMenu->Visible());
    s.m_nEstado = CSimulador::kSaqueBanda;
    Pulsar(s, kEscTec);
    s.m_nEstado = CSimulador::kPenalti;
    Pulsar(s, kEscTec);
    EXPECT_TRUE(menus.m_pMenu->Visible());
    EXPECT_EQ(s.m_bMenuAbierto, 1);
}

TEST(TecladoSimulador, SinMenuDePausaEscapeNoDetieneElPartido)
{
    TeclasPulsadas nada({});
    CPartidoPrueba p;
    p.sim->m_nEstado = CSimulador::kSaqueBanda;
    Pulsar(*p.sim, kEscTec);
    EXPECT_EQ(p.sim->m_bMenuAbierto, 0);
}

TEST(TecladoSimulador, UnaTeclaUsadaPorElMenuNoVuelveAUsarseHastaSoltarla)
{
    TeclasPulsadas nada({});
    MenuPausaTec menus;
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nEstado = CSimulador::kSaqueBanda;
    Pulsar(s, kEscTec);
    ASSERT_EQ(menus.m_pMenu->OpcionActual(), 0);
    s.GFXEvKeyDown(kArribaTec, 1, 0);  // wraps to the last option
    EXPECT_EQ(menus.m_pMenu->OpcionActual(), 1);
    s.GFXEvKeyDown(kArribaTec, 2, 0);  // held: the latch keeps it
    EXPECT_EQ(menus.m_pMenu->OpcionActual(), 1);
    s.GFXEvKeyUp(kArribaTec, 0);
    s.GFXEvKeyDown(kArribaTec, 1, 0);
    EXPECT_EQ(menus.m_pMenu->OpcionActual(), 0);
    // While the menu holds the keyboard, the radar key does nothing.
    s.GFXEvKeyUp(kArribaTec, 0);
    const int radar = s.m_nPosicionRadar;
    Pulsar(s, kXTec);
    EXPECT_EQ(s.m_nPosicionRadar, radar);
}

TEST(TecladoSimulador, LaTeclaXRecorreCincoEstadosDelRadar)
{
    TeclasPulsadas nada({});
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nPosicionRadar = 4;
    s.PonerEsquinaRadar(1);  // top right: 0.78, 0.075, 0.98, 0.275
    struct Paso {
        int posicion;
        uint8_t visible;
        float marco[4];
    };
    const Paso pasos[] = {
        {0, 1, {0.02f, 0.075f, 0.22f, 0.275f}},  // left, the height kept
        {1, 1, {0.78f, 0.075f, 0.98f, 0.275f}},
        {2, 1, {0.02f, 0.78f, 0.22f, 0.98f}},
        {3, 1, {0.78f, 0.78f, 0.98f, 0.98f}},
        {4, 0, {0.78f, 0.78f, 0.98f, 0.98f}},    // hidden, the frame as it was
        {0, 1, {0.02f, 0.78f, 0.22f, 0.98f}},
    };
    for (const Paso& k : pasos) {
        Pulsar(s, kXTec);
        EXPECT_EQ(s.m_nPosicionRadar, k.posicion);
        EXPECT_EQ(s.m_bRadarVisible, k.visible) << k.posicion;
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(s.m_afEsquinaRadar[i], k.marco[i]) << k.posicion << " " << i;
    }
    // A corner outside 0..3 keeps the rectangle.
    s.PonerEsquinaRadar(4);
    EXPECT_FLOAT_EQ(s.m_afEsquinaRadar[1], 0.78f);
}

bool g_bModoValidoTec = false;
bool ModoValidoTec(int, int)
{
    return g_bModoValidoTec;
}

TEST(TecladoSimulador, ModosDePantallaConControl)
{
    struct Caso {
        std::initializer_list<int> modificadores;
        int tecla;
        bool valido;
        int ancho, alto;
    };
    const Caso casos[] = {
        {{kCtrlTec}, kF1Tec, false, 0, 0},     // 320 x 240 not offered: nothing
        {{kCtrlTec}, kF1Tec, true, 320, 240},
        {{285}, kF2Tec, true, 400, 300},       // the right Ctrl
        {{kCtrlTec}, kF3Tec, true, 512, 384},
        {{kCtrlTec}, kF4Tec, false, 640, 480}, // always
        {{kCtrlTec, kShiftTec}, kF4Tec, true, 0, 0},
        {{kCtrlTec, 56}, kF4Tec, true, 0, 0},
        {{}, kF1Tec, true, 0, 0},
    };
    for (const Caso& k : casos) {
        TeclasPulsadas mods(k.modificadores);
        CPartidoPrueba p;
        p.sim->m_pModoValido = &ModoValidoTec;
        g_bModoValidoTec = k.valido;
        Pulsar(*p.sim, k.tecla);
        EXPECT_EQ(p.sim->m_nAnchoModoPedido, k.ancho) << k.tecla;
        EXPECT_EQ(p.sim->m_nAltoModoPedido, k.alto) << k.tecla;
    }
    TeclasPulsadas ctrl({kCtrlTec});
    CPartidoPrueba p;
    Pulsar(*p.sim, kF9Tec);
    EXPECT_EQ(p.sim->m_bMostrarFps, 1);
    EXPECT_EQ(p.sim->m_bPausa, 0);
    Pulsar(*p.sim, kF4Tec);  // with Ctrl, F4 is no pause
    EXPECT_EQ(p.sim->m_bPausa, 0);
}

TEST(TecladoSimulador, TeclasDeFuncionSinModificadores)
{
    TeclasPulsadas nada({});
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_aEquipos[0].m_bHumano = 1;
    // F1 asks for a substitution of the human side; F2's side is the computer's.
    Pulsar(s, kF1Tec);
    Pulsar(s, kF2Tec);
    EXPECT_EQ(s.m_Sonido.m_abCambio[0], 1);
    EXPECT_EQ(s.m_Sonido.m_abCambio[1], 0);
    // F3 toggles the indicators.
    const uint8_t indicadores = s.m_bIndicadores;
    Pulsar(s, kF3Tec);
    EXPECT_NE(s.m_bIndicadores, indicadores);
    // F4 pauses, with the sound told, and clears the start countdown.
    s.m_nCuentaInicio = 2000;
    Pulsar(s, kF4Tec);
    EXPECT_EQ(s.m_bPausa, 1);
    EXPECT_EQ(s.m_Sonido.m_bPausa, 1);
    EXPECT_EQ(s.m_nCuentaInicio, 0);
    Pulsar(s, kF4Tec);
    EXPECT_EQ(s.m_bPausa, 0);
    // Not while the end countdown runs or a taker is being chosen; in the shoot-out the sound is
    // not paused.
    s.m_nCuentaFin = 100;
    Pulsar(s, kF4Tec);
    EXPECT_EQ(s.m_bPausa, 0);
    s.m_nCuentaFin = 0;
    s.m_bEsperaEleccion = 1;
    Pulsar(s, kF4Tec);
    EXPECT_EQ(s.m_bPausa, 0);
    s.m_bEsperaEleccion = 0;
    s.m_Sonido.m_bPausa = 0;
    s.m_nPeriodo = 4;
    Pulsar(s, kF4Tec);
    EXPECT_EQ(s.m_bPausa, 1);
    EXPECT_EQ(s.m_Sonido.m_bPausa, 0);
}

TEST(TecladoSimulador, LasTeclasDeCamaraLleganALaCamara)
{
    TeclasPulsadas nada({});
    CPartidoPrueba p;
    p.sim->m_Camara.m_fZoom = 22.0f;
    Pulsar(*p.sim, CCamaraPartido::kTeclaF12);  // the overhead view, zoom 60
    EXPECT_FLOAT_EQ(p.sim->m_Camara.m_fZoom, 60.0f);
    // While a menu holds the keyboard the camera gets nothing.
    MenuPausaTec menus;
    p.sim->m_nEstado = CSimulador::kSaqueBanda;
    Pulsar(*p.sim, kEscTec);
    p.sim->m_Camara.m_fZoom = 22.0f;
    Pulsar(*p.sim, CCamaraPartido::kTeclaF12);
    EXPECT_FLOAT_EQ(p.sim->m_Camara.m_fZoom, 22.0f);
}

TEST(TecladoSimulador, TeclasDeTacticaSoloDeLosEquiposHumanos)
{
    TeclasPulsadas nada({});
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    // The default keys 1, 2, 3, 4 (scan codes 2 to 5) for the home side and 7, 8, 9, 0 (8 to 11)
    // for the away side.
    const uint16_t atajos[8] = {2, 3, 4, 5, 8, 9, 10, 11};
    std::memcpy(p.control->m_Opciones.m_anAtajosTactica, atajos, sizeof atajos);
    s.m_aEquipos[0].SeleccionarTactica(0);
    s.m_aEquipos[1].SeleccionarTactica(0);
    s.m_aEquipos[0].m_bHumano = 1;
    s.m_aEquipos[1].m_bHumano = 0;
    Pulsar(s, 4);
    EXPECT_EQ(s.m_aEquipos[0].m_nTactica, 2);
    Pulsar(s, 10);
    EXPECT_EQ(s.m_aEquipos[1].m_nTactica, 0);
    EXPECT_EQ(s.m_aEquipos[0].m_nTactica, 2);
    s.m_aEquipos[1].m_bHumano = 1;
    Pulsar(s, 11);
    EXPECT_EQ(s.m_aEquipos[1].m_nTactica, 3);
    // Keys of the configuration as it stands.
    p.control->m_Opciones.m_anAtajosTactica[0] = 30;
    Pulsar(s, 30);
    EXPECT_EQ(s.m_aEquipos[0].m_nTactica, 0);
    Pulsar(s, 2);  // no longer a tactic key
    EXPECT_EQ(s.m_aEquipos[0].m_nTactica, 0);
}

// A replay on the screen is on top of the match: the keys that act on the match (a substitution
// asked for, the keyboard pause, a tactic key, a click skipping the stoppage's sequence) do nothing
// while the goal's instant replay or the controlled replay shows; with no replay they act.
TEST(TecladoSimulador, DuranteUnaRepeticionLasTeclasNoLleganAlPartido)
{
    struct Caso {
        const char* que;
        uint8_t inmediata, controlada;
        bool actua;
    };
    const Caso casos[] = {
        {"no replay: the match takes them", 0, 0, true},
        {"the goal's instant replay", 1, 0, false},
        {"the controlled replay", 0, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        TeclasPulsadas nada({});
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        const uint16_t atajos[8] = {2, 3, 4, 5, 8, 9, 10, 11};
        std::memcpy(p.control->m_Opciones.m_anAtajosTactica, atajos, sizeof atajos);
        s.m_aEquipos[0].m_bHumano = 1;
        s.m_aEquipos[0].SeleccionarTactica(0);
        s.m_nEstado = CSimulador::kSecGol;
        s.m_bRepeticion = c.inmediata || c.controlada ? 1 : 0;
        s.m_bRepeticionCorriendo = c.inmediata;
        s.m_bRepeticionControlada = c.controlada;
        Pulsar(s, kF1Tec);
        Pulsar(s, kF4Tec);
        Pulsar(s, 4);  // the home side's third tactic
        s.GFXEvMouseLDown(CPunto(400, 300), 0);
        EXPECT_EQ(s.m_Sonido.m_abCambio[0] != 0, c.actua) << "F1's substitution request";
        EXPECT_EQ(s.m_bPausa != 0, c.actua) << "F4's pause";
        EXPECT_EQ(s.m_aEquipos[0].m_nTactica == 2, c.actua) << "the tactic key";
        EXPECT_EQ(s.m_bSaltoVisto != 0, c.actua) << "the click's skip";
        // The display's keys still act on what is shown.
        const uint8_t indicadores = s.m_bIndicadores;
        Pulsar(s, kF3Tec);
        EXPECT_NE(s.m_bIndicadores, indicadores);
    }
}

// Escape during the goal's instant replay opens no menu over it (the replay takes no Escape); the
// pause it asks for opens as the replay ends, so that the match stands under the menu and the keys
// that follow are the menu's. With no Escape, or a substitution waiting, no pause menu opens.
TEST(TecladoSimulador, UnEscapeDuranteLaRepeticionDelGolAbreLaPausaAlTerminar)
{
    struct Caso {
        const char* que;
        bool escape, cambio, abierta;
    };
    const Caso casos[] = {
        {"Escape in the replay", true, false, true},
        {"no Escape", false, false, false},
        {"Escape, with a substitution waiting", true, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        TeclasPulsadas nada({});
        MenuPausaTec menus;
        CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.BorrarGrabacion();
        for (int i = 0; i < 10; ++i)
            s.GrabarPaso();
        s.m_nEstado = CSimulador::kSecGol;
        s.m_bRepeticion = s.m_bRepeticionCorriendo = 1;
        if (c.escape)
            Pulsar(s, kEscTec);
        EXPECT_FALSE(menus.m_pMenu->Visible()) << "no menu over the replay";
        s.m_bRepeticion = s.m_bRepeticionCorriendo = 0;
        if (c.cambio)
            s.m_bCambioPedido = 1;
        s.RepeticionInmediata();
        EXPECT_EQ(menus.m_pMenu->Visible() && menus.m_pMenu->Activado(), c.abierta);
        EXPECT_EQ(s.m_bMenuAbierto != 0, c.abierta);
        EXPECT_EQ(s.m_bPausaTrasRepeticion, 0) << "the request is spent";
        ListaMenus.m_pMenuActivo = nullptr;
        ListaMenus.m_bMenuAbierto = 0;
    }
}

// The configured control keys (up, down, left, right, S, D, A, W by default) come out of the tick's
// read as keys 1, 3, 2, 0, ... : key j is button 2, 3, 1, 4, 6, 5, 7, 8 of the device.
TEST(TecladoSimulador, LosMandosTomanSuLadoYSusTeclas)
{
    auto c = simtest::Control();
    c->m_Opciones.PorDefecto();
    c->m_Opciones.m_abLadoMando[0] = 1;
    c->m_Opciones.m_abLadoMando[1] = 0;
    c->m_Opciones.m_anTipoMando[1] = 2;  // a pad: no keys
    c->m_Opciones.m_abLadoMando[3] = 0;
    // Device 3 has one control key, the space bar, as its first.
    for (int j = 0; j < 8; ++j)
        c->m_Opciones.m_anControles[j][3] = j == 0 ? 57 : 0;
    CSimulador s(c.get());
    s.ConfigurarMandos();
    const uint8_t lados[4] = {1, 0, 255, 0};
    EXPECT_EQ(0, std::memcmp(s.m_abEquipoMando, lados, 4));
    EXPECT_EQ(s.m_aMandos[1].DeviceType(), CInputDevice::kPad);
    struct Caso {
        int tecla;
        int dispositivo, clave;  // the key that goes down, -1 none
    };
    const Caso casos[] = {
        {328, 0, 1},  // up
        {336, 0, 3},  // down
        {331, 0, 2},  // left
        {333, 0, 0},  // right
        {31, 0, 4},   // S
        {32, 0, 5},   // D
        {30, 0, 6},   // A
        {17, 0, 7},   // W
        {57, 3, 1},   // device 3's own first key
        {44, -1, -1}, // no control key
    };
    for (const Caso& k : casos) {
        TeclasPulsadas t({k.tecla});
        s.LeerTeclasTick();
        for (int d = 0; d < 4; ++d)
            for (int j = 0; j < 8; ++j)
                EXPECT_EQ(s.m_abTeclas[d][j], d == k.dispositivo && j == k.clave ? 1 : 0)
                    << k.tecla << " " << d << " " << j;
    }
}

// The human's choice of takers in a shoot-out: the taker is player 10 of the home side, played
// with input device 2; four kicks have been taken and players 9 and 4 have kicked.
class EleccionTec : public ::testing::Test {
protected:
    void SetUp() override
    {
        s = p.sim.get();
        e = &s->m_aEquipos[0];
        ASSERT_EQ(e->m_nNumJugadores, 11);
        s->m_nPeriodo = 4;
        s->m_nTandaTiros = 4;
        e->m_aJugadores[9].m_nOrdenTanda = 1;
        e->m_aJugadores[4].m_nOrdenTanda = 2;
        e->m_aJugadores[10].m_nMando = 2;
        e->m_bEligeEjecutor = 1;
        e->m_ColaEjecutores.clear();
        s->m_pEjecutor = &e->m_aJugadores[10];
        s->m_nCandidato = 10;
        s->m_nElecciones = 0;
        s->m_nTeclaEleccion = 0;
    }
    // One tick with keys 1, 3 and 5 of device 2 held as given.
    void Tick(bool k1, bool k3, bool k5)
    {
        std::memset(s->m_abTeclas, 0, sizeof s->m_abTeclas);
        s->m_abTeclas[2][1] = k1;
        s->m_abTeclas[2][3] = k3;
        s->m_abTeclas[2][5] = k5;
        s->ElegirEjecutorHumano();
    }
    CPartidoPrueba p;
    CSimulador* s = nullptr;
    CEquipoSim* e = nullptr;
};

TEST_F(EleccionTec, LasReglasDeLaEleccion)
{
    // Two keys together do nothing.
    Tick(true, true, false);
    Tick(true, false, true);
    Tick(false, true, true);
    EXPECT_EQ(s->m_nCandidato, 10);
    // Key 1 goes back past player 9, who has kicked; before any choice he becomes the taker, with
    // the device.
    Tick(true, false, false);
    EXPECT_EQ(s->m_nCandidato, 8);
    EXPECT_EQ(s->m_pEjecutor, &e->m_aJugadores[8]);
    EXPECT_EQ(e->m_aJugadores[8].IndiceMando(), 2);
    EXPECT_EQ(e->m_aJugadores[10].IndiceMando(), -1);
    // He was put on the list of takers and taken from it: he does not kick twice.
    EXPECT_TRUE(e->m_ColaEjecutores.empty());
    // Held: again only once 250 ms have passed (33 ms a tick: the 8th tick after the press).
    for (int k = 0; k < 7; ++k)
        Tick(true, false, false);
    EXPECT_EQ(s->m_nCandidato, 8);
    Tick(true, false, false);
    EXPECT_EQ(s->m_nCandidato, 7);
    Tick(false, false, false);
    // Key 3 goes forward, wrapping past 10 to 0.
    Tick(false, true, false);
    Tick(false, false, false);
    Tick(false, true, false);
    Tick(false, false, false);
    Tick(false, true, false);
    EXPECT_EQ(s->m_nCandidato, 0);
    EXPECT_EQ(s->m_pEjecutor, &e->m_aJugadores[0]);
    EXPECT_EQ(std::count(e->m_ColaEjecutores.begin(), e->m_ColaEjecutores.end(), &e->m_aJugadores[0]), 0);
    Tick(false, false, false);

    // Key 5 chooses: kick order 4 / 2 + 1 + 1 = 4; the first choice is already on the list.
    const std::size_t enLista = e->m_ColaEjecutores.size();
    Tick(false, false, true);
    EXPECT_EQ(s->m_nElecciones, 1);
    EXPECT_EQ(e->m_aJugadores[0].m_nOrdenTanda, 4);
    EXPECT_EQ(e->m_ColaEjecutores.size(), enLista);
    EXPECT_EQ(s->m_nCandidato, 1);
    // Held, it chooses once; pressed again, the second choice is appended.
    Tick(false, false, true);
    EXPECT_EQ(s->m_nElecciones, 1);
    Tick(false, false, false);
    Tick(false, false, true);
    EXPECT_EQ(s->m_nElecciones, 2);
    EXPECT_EQ(e->m_aJugadores[1].m_nOrdenTanda, 5);
    EXPECT_EQ(e->m_ColaEjecutores.back(), &e->m_aJugadores[1]);
    // After the first choice the cursor no longer changes the taker.
    Tick(false, false, false);
    Tick(false, true, false);
    EXPECT_EQ(s->m_nCandidato, 3);  // the cursor stood on 2 after the second choice
    EXPECT_EQ(s->m_pEjecutor, &e->m_aJugadores[0]);
    // Five choices end it.
    for (int k = 0; k < 3; ++k) {
        Tick(false, false, false);
        EXPECT_EQ(e->m_bEligeEjecutor, 1);
        Tick(false, false, true);
    }
    EXPECT_EQ(s->m_nElecciones, 5);
    EXPECT_EQ(e->m_bEligeEjecutor, 0);
}

TEST_F(EleccionTec, FueraDeLaTandaOTrasDiezTirosBastaUnaEleccion)
{
    struct Caso {
        int periodo;
        int tiros;
        uint8_t sigueEligiendo;
        int orden;  // player 10's kick order after the choice
    };
    const Caso casos[] = {{1, 0, 0, 0}, {4, 10, 0, 7}, {4, 9, 1, 6}};
    for (const Caso& k : casos) {
        SetUp();
        s->m_nPeriodo = k.periodo;
        s->m_nTandaTiros = k.tiros;
        Tick(false, false, true);
        EXPECT_EQ(e->m_bEligeEjecutor, k.sigueEligiendo) << k.periodo << " " << k.tiros;
        EXPECT_EQ(e->m_aJugadores[10].m_nOrdenTanda, k.orden) << k.tiros;
    }
}

TEST_F(EleccionTec, ElBucleDejaDeEsperarCuandoElEquipoYaEligio)
{
    p.control->m_Opciones.PorDefecto();
    p.control->m_Opciones.m_abLadoMando[2] = 0;
    s->ConfigurarMandos();
    s->m_bEsperaEleccion = 1;
    e->m_bEligeEjecutor = 0;
    {
        TeclasPulsadas d({32});  // D, the choice key, still held: it waits
        simtest::g_nReloj = s->m_nTiempoTick + 40;
        s->PasoFrame(simtest::g_nReloj);
        EXPECT_EQ(s->m_bEsperaEleccion, 1);
    }
    simtest::g_nReloj += 40;
    s->PasoFrame(simtest::g_nReloj);
    EXPECT_EQ(s->m_bEsperaEleccion, 0);
}

// Through the loop, the device's keys move the cursor of a team that chooses.
TEST_F(EleccionTec, ElBucleEligeConLasTeclasDelMando)
{
    p.control->m_Opciones.PorDefecto();
    p.control->m_Opciones.m_abLadoMando[2] = 0;
    s->ConfigurarMandos();
    s->m_bEsperaEleccion = 1;
    TeclasPulsadas abajo({336});  // down: key 3, the next player
    simtest::g_nReloj = s->m_nTiempoTick + 40;
    s->PasoFrame(simtest::g_nReloj);
    EXPECT_EQ(s->m_nCandidato, 0);
    EXPECT_EQ(s->m_pEjecutor, &e->m_aJugadores[0]);
}

}  // namespace
