// The controlled replay: the keys of each step (stepping, seeking, continuous play either way,
// stopping, the record button opening the goal-saving dialog), the strip's marks and bar, and the
// strip itself (last mark wins, a highlight lasting one drawn frame, its place on any screen).
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "entorno_simulador.h"
#include "platform/lienzo/gfx/ventana.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/menu3d.h"
#include "simulator/presentation/dialogogol.h"
#include "simulator/presentation/menuvcr.h"

namespace {

enum : int {
    kCtrlRep = 0x1D, kEnterRep = 0x1C, kEspacioRep = 0x39, kArribaRep = 0x148, kIzquierdaRep = 0x14B,
    kDerechaRep = 0x14D, kAbajoRep = 0x150,
};

void SoltarTeclasRep() { std::memset(CRORIridow::keyboardMap, 0, sizeof CRORIridow::keyboardMap); }

class ControlRepeticion : public ::testing::Test {
protected:
    void SetUp() override
    {
        SoltarTeclasRep();
        ListaMenus.DestruyeTodosMenus();
        CSimulador& s = *p.sim;
        s.BorrarGrabacion();
        // 50 recorded steps: the ball at x = step, a player at y = step.
        for (int i = 0; i < kPasos; ++i) {
            s.m_Balon.m_vPos = C3DPoint(static_cast<float>(i), 0.0f, 0.0f);
            s.m_aEquipos[0].m_aJugadores[3].PonerPosicion(C3DPoint(0.0f, static_cast<float>(i), 0.0f));
            s.GrabarPaso();
        }
        tira = CrearMenuVCR(s);
        ASSERT_NE(tira, nullptr);
        tira->PonerTotal(kPasos);
        s.m_bRepeticion = 1;
        s.m_bRepeticionControlada = 1;
        s.IrAlInicio();
    }
    void TearDown() override
    {
        SoltarTeclasRep();
        ListaMenus.m_pMenuActivo = nullptr;
        ListaMenus.m_bMenuAbierto = 0;
        ListaMenus.DestruyeTodosMenus();
    }
    static constexpr int kPasos = 50;
    simtest::CPartidoPrueba p;
    CMenuVCR* tira = nullptr;
};

TEST_F(ControlRepeticion, LasTeclasDeCadaPasoMuevenLaGrabacionYMarcanSuBoton)
{
    CSimulador& s = *p.sim;
    EXPECT_FLOAT_EQ(s.m_Balon.m_vPos.x, 0.0f) << "the replay starts on the oldest step";
    struct Caso {
        const char* que;
        std::initializer_list<int> teclas;
        float x;      // the ball's step afterwards
        int boton;    // the button marked
        int sentido;  // continuous play afterwards: 1 forward, -1 back, 0 none
    };
    const Caso casos[] = {
        {"right steps on", {kDerechaRep}, 1.0f, CMenuVCR::kAdelantar, 0},
        {"left steps back", {kIzquierdaRep}, 0.0f, CMenuVCR::kRebobinar, 0},
        {"left on the oldest wraps to the newest", {kIzquierdaRep}, 49.0f, CMenuVCR::kRebobinar, 0},
        {"up: the start", {kArribaRep}, 0.0f, CMenuVCR::kInicio, 0},
        {"down: the end", {kAbajoRep}, 49.0f, CMenuVCR::kFinal, 0},
        {"ctrl+right plays on, from the newest to the oldest", {kCtrlRep, kDerechaRep}, 0.0f, CMenuVCR::kPlay, 1},
        {"playing goes on with no key", {}, 1.0f, CMenuVCR::kPlay, 1},
        {"right while playing steps no more", {kDerechaRep}, 2.0f, CMenuVCR::kPlay, 1},
        {"up while playing does not seek", {kArribaRep}, 3.0f, CMenuVCR::kPlay, 1},
        {"ctrl+left turns it back", {kCtrlRep, kIzquierdaRep}, 2.0f, CMenuVCR::kAtras, -1},
        {"space stops it", {kEspacioRep}, 2.0f, CMenuVCR::kStop, 0},
        {"stopped, nothing moves", {}, 2.0f, -1, 0},
    };
    for (const Caso& c : casos) {
        SoltarTeclasRep();
        tira->LimpiarBotones();
        for (int t : c.teclas)
            CRORIridow::keyboardMap[t] = 1;
        s.ControlesReplay();
        EXPECT_FLOAT_EQ(s.m_Balon.m_vPos.x, c.x) << c.que;
        EXPECT_FLOAT_EQ(s.m_aEquipos[0].m_aJugadores[3].m_fY, c.x) << c.que << ": the players step with the ball";
        EXPECT_EQ(tira->BotonMarcado(), c.boton) << c.que;
        EXPECT_EQ(s.m_bAvanceContinuo ? 1 : (s.m_bRetrocesoContinuo ? -1 : 0), c.sentido) << c.que;
        // The bar at the step; at the end, full.
        EXPECT_FLOAT_EQ(tira->Posicion(), c.boton == CMenuVCR::kFinal ? 1.0f : c.x / kPasos) << c.que;
    }
}

TEST_F(ControlRepeticion, LaPosicionNoBajaDeCeroYElFinalLlenaLaBarra)
{
    CSimulador& s = *p.sim;
    s.RetrocederPaso();
    EXPECT_EQ(s.m_nPosicionRepeticion, 0) << "stepping back from the first step keeps the position at 0";
    EXPECT_FLOAT_EQ(s.m_Balon.m_vPos.x, 49.0f);
    s.IrAlFinal();
    EXPECT_FLOAT_EQ(tira->Posicion(), 1.0f);
    EXPECT_EQ(s.m_nPosicionRepeticion, kPasos);
    s.IrAlInicio();
    EXPECT_FLOAT_EQ(tira->Posicion(), 0.0f);
    EXPECT_EQ(s.m_nPosicionRepeticion, 0);
}

// Enter runs the strip's selected button, the record button: the goal-saving dialog opens and takes
// the keys, and the replay stands still meanwhile.
TEST_F(ControlRepeticion, ElBotonDeGrabarAbreElDialogoDeGuardarElGol)
{
    CSimulador& s = *p.sim;
    CRORIridow::keyboardMap[kEnterRep] = 1;
    s.ControlesReplay();
    EXPECT_EQ(tira->BotonMarcado(), CMenuVCR::kGrabar);
    auto* l = dynamic_cast<CDialogoGuardarGol*>(ListaMenus.ObtenerMenu("l"));
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->Visible());
    EXPECT_TRUE(l->Activado());
    EXPECT_EQ(ListaMenus.m_pMenuActivo, l);
    EXPECT_EQ(s.m_bMenuAbierto, 1) << "the dialog holds the match as the in-match menus do";
    // Its rows stand a margin inside its box, clear of the frame.
    for (int i = 0; i < CDialogoGuardarGol::kGrabar; ++i) {
        const CGFX3DMenuOption* o = l->Opcion(i);
        ASSERT_NE(o, nullptr);
        EXPECT_GE(o->X(), 6) << i;
        EXPECT_LE(o->X() + o->Ancho(), l->Ancho() - 6) << i;
    }
    SoltarTeclasRep();
    CRORIridow::keyboardMap[kDerechaRep] = 1;
    s.ControlesReplay();
    EXPECT_FLOAT_EQ(s.m_Balon.m_vPos.x, 0.0f) << "no step while the dialog is open";
}

// A press shorter than a frame: the key goes down and up before the replay's tick reads the key
// map (which then shows it up), as a quick tap does on a busy machine. The tick still acts on it,
// once.
TEST_F(ControlRepeticion, UnaPulsacionMasCortaQueUnTickNoSePierde)
{
    CSimulador& s = *p.sim;
    struct Caso {
        const char* que;
        std::initializer_list<int> teclas;  // pressed and released, in this order
        float x;                            // the ball's step after the tick
        int sentido;                        // continuous play afterwards: 1 forward, -1 back, 0 none
    };
    const Caso casos[] = {
        {"right steps on", {kDerechaRep}, 1.0f, 0},
        {"the press is used up: the next tick stands still", {}, 1.0f, 0},
        {"down: the end", {kAbajoRep}, 49.0f, 0},
        {"up: the start", {kArribaRep}, 0.0f, 0},
        {"ctrl+right plays on", {kCtrlRep, kDerechaRep}, 1.0f, 1},
        {"playing goes on", {}, 2.0f, 1},
        {"space stops it", {kEspacioRep}, 2.0f, 0},
        {"ctrl+left plays back", {kCtrlRep, kIzquierdaRep}, 1.0f, -1},
        {"space stops it again", {kEspacioRep}, 1.0f, 0},
    };
    for (const Caso& c : casos) {
        for (int t : c.teclas) {
            s.GFXEvKeyDown(t, 1, 0);
            s.GFXEvKeyUp(t, 0);
        }
        ASSERT_EQ(CRORIridow::keyboardMap[kEspacioRep], 0) << "the key map shows every key up";
        s.ControlesReplay();
        EXPECT_FLOAT_EQ(s.m_Balon.m_vPos.x, c.x) << c.que;
        EXPECT_EQ(s.m_bAvanceContinuo ? 1 : (s.m_bRetrocesoContinuo ? -1 : 0), c.sentido) << c.que;
    }
    // Stopped, a quick Enter runs the record button: the goal-saving dialog.
    s.GFXEvKeyDown(kEnterRep, 1, 0);
    s.GFXEvKeyUp(kEnterRep, 0);
    s.ControlesReplay();
    auto* l = dynamic_cast<CDialogoGuardarGol*>(ListaMenus.ObtenerMenu("l"));
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->Visible());
    EXPECT_EQ(ListaMenus.m_pMenuActivo, l);
}

// The goal saved from the dialog, then one Escape: back to play. The Enter that saves is the
// dialog's alone, whether it is still held down at the next frame or was let go within the frame:
// the replay does not take it as its record button and open the dialog again (which left the
// match on the replay's last frame until a second Escape). The keys go through the match's frames.
int g_nGuardadosRep = 0;
void GuardarRep(CSimulador*, const CDialogoGuardarGol&) { ++g_nGuardadosRep; }

// Saves the goal from the dialog with an Enter held over a frame or tapped within one, then
// presses Escape.
void GuardarYSalir(CSimulador& s, bool sostenida)
{
    enum : int { kEscapeRep = 0x01 };
    g_nGuardadosRep = 0;
    auto frame = [&s]() {
        simtest::g_nReloj += 100;
        s.PasoFrame(simtest::g_nReloj);
    };
    auto tecla = [&s, &frame](int t) {
        CRORIridow::keyboardMap[t] = 1;
        s.GFXEvKeyDown(t, 1, 0);
        CRORIridow::keyboardMap[t] = 0;
        s.GFXEvKeyUp(t, 0);
        frame();
    };
    tecla(kEnterRep);
    auto* l = dynamic_cast<CDialogoGuardarGol*>(ListaMenus.ObtenerMenu("l"));
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->Activado()) << "the record button opens the dialog";
    l->m_pGuardar = &GuardarRep;
    for (int k = 0; k < CDialogoGuardarGol::kNumOpciones && l->OpcionSeleccionada() != CDialogoGuardarGol::kGrabar; ++k)
        tecla(kAbajoRep);
    ASSERT_EQ(l->OpcionSeleccionada(), CDialogoGuardarGol::kGrabar);
    // SAVE.
    CRORIridow::keyboardMap[kEnterRep] = 1;
    s.GFXEvKeyDown(kEnterRep, 1, 0);
    if (!sostenida) {
        CRORIridow::keyboardMap[kEnterRep] = 0;
        s.GFXEvKeyUp(kEnterRep, 0);
    }
    EXPECT_EQ(g_nGuardadosRep, 1);
    frame();
    EXPECT_FALSE(l->Visible()) << "the saving Enter opened the dialog again";
    EXPECT_FALSE(ListaMenus.HayMenuActivo());
    if (sostenida) {
        CRORIridow::keyboardMap[kEnterRep] = 0;
        s.GFXEvKeyUp(kEnterRep, 0);
        frame();
        EXPECT_FALSE(l->Visible());
    }
    EXPECT_FALSE(s.EjecucionSinVentanaTerminada()) << "the replay stays until Escape";
    tecla(kEscapeRep);
    EXPECT_TRUE(s.EjecucionSinVentanaTerminada()) << "one Escape ends the replay and gives the match back";
    EXPECT_EQ(g_nGuardadosRep, 1);
}

TEST_F(ControlRepeticion, TrasGuardarElGolConEnterSostenidoUnEscapeVuelveAlPartido)
{
    GuardarYSalir(*p.sim, true);
}

TEST_F(ControlRepeticion, TrasGuardarElGolConEnterBreveUnEscapeVuelveAlPartido)
{
    GuardarYSalir(*p.sim, false);
}

// An Enter the dialog took counts for the replay again once it is pressed anew: the record button.
TEST_F(ControlRepeticion, UnEnterNuevoTrasElDialogoEsElBotonDeGrabar)
{
    CSimulador& s = *p.sim;
    s.GFXEvKeyDown(kEnterRep, 1, 0);
    s.GFXEvKeyUp(kEnterRep, 0);
    s.ControlesReplay();
    auto* l = dynamic_cast<CDialogoGuardarGol*>(ListaMenus.ObtenerMenu("l"));
    ASSERT_NE(l, nullptr);
    l->m_pGuardar = &GuardarRep;
    s.GFXEvKeyDown(kAbajoRep, 1, 0);
    s.GFXEvKeyUp(kAbajoRep, 0);
    // CANCEL with an Enter that is never let go (the key-up lost): the next press of it is new.
    while (l->OpcionSeleccionada() != CDialogoGuardarGol::kCancelar) {
        s.GFXEvKeyDown(kAbajoRep, 1, 0);
        s.GFXEvKeyUp(kAbajoRep, 0);
    }
    s.GFXEvKeyDown(kEnterRep, 1, 0);
    s.ControlesReplay();
    EXPECT_FALSE(l->Activado());
    s.GFXEvKeyDown(kEnterRep, 2, 0);
    s.ControlesReplay();
    EXPECT_TRUE(l->Activado()) << "pressed again with no menu open, Enter is the record button";
}

// Outside the controlled replay a press is not kept for it: a replay started later does not act on
// keys pressed before it.
TEST_F(ControlRepeticion, LasPulsacionesAnterioresALaRepeticionNoCuentan)
{
    CSimulador& s = *p.sim;
    s.m_bRepeticionControlada = 0;
    s.GFXEvKeyDown(kDerechaRep, 1, 0);
    s.GFXEvKeyUp(kDerechaRep, 0);
    s.m_bRepeticionControlada = 1;
    s.ControlesReplay();
    EXPECT_FLOAT_EQ(s.m_Balon.m_vPos.x, 0.0f);
}

// The Enter that chose REPLAYS in the pause menu may still be down as the replay starts (a quick
// key-up comes after the replay's first tick on a busy machine): it stays the menu's and does not
// open the goal-saving dialog as well; let go and pressed again, it is the record button. A key a
// menu took and already let go is no longer held back.
TEST_F(ControlRepeticion, ElEnterQueAbreLaRepeticionNoGuardaElGol)
{
    CSimulador& s = *p.sim;
    const auto dialogo = [] {
        const CGFX3DMenu* l = ListaMenus.ObtenerMenu("l");
        return l && l->Visible();
    };
    s.m_nTeclaMenuReplay = kEnterRep + 1;
    CRORIridow::keyboardMap[kEnterRep] = 1;
    s.EmpezarTeclasReplay();
    s.ControlesReplay();
    EXPECT_FALSE(dialogo()) << "the menu's Enter, still down";
    s.ControlesReplay();
    EXPECT_FALSE(dialogo()) << "still held";
    s.GFXEvKeyUp(kEnterRep, 0);
    CRORIridow::keyboardMap[kEnterRep] = 0;
    s.ControlesReplay();
    EXPECT_FALSE(dialogo());
    s.GFXEvKeyDown(kEnterRep, 1, 0);
    CRORIridow::keyboardMap[kEnterRep] = 1;
    s.ControlesReplay();
    EXPECT_TRUE(dialogo()) << "a new press is the record button";
    // The menu's key let go before the replay began: nothing is held back.
    ListaMenus.DestruyeTodosMenus();
    SoltarTeclasRep();
    s.m_nTeclaMenuReplay = kDerechaRep + 1;
    s.EmpezarTeclasReplay();
    EXPECT_EQ(s.m_nTeclaMenuReplay, 0);
}

// The digits pick the replay camera's views: 1 to 9 the views 0 to 8, each with a cut to it, 0 the
// player's own camera type again; a digit acts once a press (held it does not pick again), not with
// Ctrl, and playing or not. Under the replay the digits are no tactic keys.
TEST_F(ControlRepeticion, LasCifrasEligenLaVistaDeLaRepeticion)
{
    CSimulador& s = *p.sim;
    const uint16_t atajos[8] = {2, 3, 4, 5, 8, 9, 10, 11};
    std::memcpy(p.control->m_Opciones.m_anAtajosTactica, atajos, sizeof atajos);
    s.m_aEquipos[0].m_bHumano = 1;
    s.m_aEquipos[0].SeleccionarTactica(0);
    EXPECT_EQ(s.m_bRepeticionVistas, 0) << "the replay starts on the player's camera";
    struct Caso {
        const char* que;
        std::initializer_list<int> sostenidas;  // held down through the press
        int tecla;                              // pressed and let go before the tick
        bool jugar;  // played on first (ctrl+right)
        uint8_t vistas;
        int vista;
        bool corte;  // the replay camera's cut raised
    };
    const Caso casos[] = {
        {"1: the first view", {}, 0x02, false, 1, 0, true},
        {"9: the ninth", {}, 0x0A, false, 1, 8, true},
        {"4: the fourth", {}, 0x05, false, 1, 3, true},
        {"ctrl+6: nothing", {kCtrlRep}, 0x07, false, 1, 3, false},
        {"0: the player's camera again", {}, 0x0B, false, 0, 3, false},
        {"7 while it plays on", {}, 0x08, true, 1, 6, true},
    };
    for (const Caso& c : casos) {
        SoltarTeclasRep();
        s.m_Camara.m_bCorteRepeticion = 0;
        if (c.jugar) {
            CRORIridow::keyboardMap[kCtrlRep] = CRORIridow::keyboardMap[kDerechaRep] = 1;
            s.ControlesReplay();
            SoltarTeclasRep();
            ASSERT_EQ(s.m_bAvanceContinuo, 1);
        }
        for (int t : c.sostenidas)
            CRORIridow::keyboardMap[t] = 1;
        s.GFXEvKeyDown(c.tecla, 1, 0);
        s.GFXEvKeyUp(c.tecla, 0);
        s.ControlesReplay();
        EXPECT_EQ(s.m_bRepeticionVistas, c.vistas) << c.que;
        EXPECT_EQ(s.m_nVistaRepeticion, c.vista) << c.que;
        EXPECT_EQ(s.m_Camara.m_bCorteRepeticion != 0, c.corte) << c.que;
    }
    // Held after its press, a digit picks nothing more: the view set meanwhile stays.
    SoltarTeclasRep();
    s.GFXEvKeyDown(0x03, 1, 0);
    CRORIridow::keyboardMap[0x03] = 1;
    s.ControlesReplay();
    EXPECT_EQ(s.m_nVistaRepeticion, 1);
    s.m_nVistaRepeticion = 5;
    s.ControlesReplay();
    EXPECT_EQ(s.m_nVistaRepeticion, 5);
    EXPECT_EQ(s.m_aEquipos[0].m_nTactica, 0) << "the digits of the replay change no tactic";
}

// The end of the goal a recording holds: the newest ball inside a goal's box (1.9 m deep, 3.7 m
// either side of the centre, up to 2.28 m high; the pitch's half length 52.5), else the end the
// newest ball stands nearer.
TEST(RepeticionVistas, LaPorteriaDeLaGrabacion)
{
    struct Caso {
        const char* que;
        std::vector<C3DPoint> balones;  // oldest first
        int porteria;
    };
    const Caso casos[] = {
        {"in the goal at -x", {{-40, 0, 0}, {-53.0f, 1.0f, 1.0f}, {-30, 0, 0}}, 0},
        {"in the goal at +x", {{40, 0, 0}, {54.3f, -3.6f, 2.2f}, {-10, 0, 0}}, 1},
        {"the newest goal counts", {{-53.0f, 0, 0.5f}, {0, 0, 0}, {53.5f, 0, 0.5f}, {0, 0, 0}}, 1},
        {"over the bar is no goal: nearer -x", {{-53.0f, 0, 2.5f}, {-20, 0, 0}}, 0},
        {"wide of the post is no goal: nearer +x", {{-53.0f, 3.8f, 1.0f}, {5, 0, 0}}, 1},
        {"beyond the net is no goal", {{-54.5f, 0, 1.0f}, {20, 0, 0}}, 1},
    };
    for (const Caso& c : casos) {
        simtest::CPartidoPrueba p;
        CSimulador& s = *p.sim;
        ASSERT_FLOAT_EQ(s.m_fMitadLargo, 52.5f);
        s.BorrarGrabacion();
        for (const C3DPoint& b : c.balones) {
            s.m_Balon.m_vPos = b;
            s.GrabarPaso();
        }
        EXPECT_EQ(s.PorteriaDeLaGrabacion(), c.porteria) << c.que;
    }
}

TEST(MenuVCR, MarcasBarraYLugar)
{
    CMenuVCR e(nullptr);
    EXPECT_FALSE(e.Visible());
    EXPECT_FALSE(e.Activado());
    EXPECT_EQ(e.BotonMarcado(), -1) << "no button marked";
    // Two marks: the last one shows.
    e.MarcarBoton(CMenuVCR::kInicio);
    e.MarcarBoton(CMenuVCR::kPlay);
    EXPECT_EQ(e.BotonMarcado(), CMenuVCR::kPlay);
    for (int i = 0; i < CMenuVCR::kNumBotones; ++i)
        EXPECT_EQ(e.Boton(i).Estado(), i == CMenuVCR::kPlay ? OPC3D_RESALTADA : OPC3D_NORMAL) << i;
    // The bar: empty at 0, full at the total, empty for a total of 0.
    struct Barra {
        int total, n;
        float valor;
    };
    for (const Barra b : {Barra{200, 0, 0.0f}, Barra{200, 50, 0.25f}, Barra{200, 200, 1.0f}, Barra{0, 5, 0.0f}}) {
        e.PonerTotal(b.total);
        EXPECT_TRUE(e.PonerPosicion(b.n));
        EXPECT_FLOAT_EQ(e.Posicion(), b.valor) << b.total << " " << b.n;
    }
    // Centred by its own width on any screen; the buttons keep their share of the screen.
    struct Lugar {
        int ancho, alto, x, y;
    };
    for (const Lugar l : {Lugar{640, 480, 160, 445}, Lugar{800, 600, 240, 565}, Lugar{1024, 768, 352, 733}}) {
        int x = 0, y = 0;
        CMenuVCR::Lugar(l.ancho, l.alto, x, y);
        EXPECT_EQ(x, l.x) << l.ancho;
        EXPECT_EQ(y, l.y) << l.ancho;
    }
    EXPECT_FLOAT_EQ(e.Boton(CMenuVCR::kGrabar).SpriteVisible().AreaPantalla().x0, 0.25f);
    EXPECT_FLOAT_EQ(e.Boton(CMenuVCR::kFinal).SpriteVisible().AreaPantalla().x1, 0.75f);
}

// A highlight lasts one drawn frame, shown or hidden; the highlighted sprite is the one drawn.
TEST(MenuVCR, UnaMarcaDuraUnFotograma)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(800, 600)) << "no OpenGL context: " << d.Error();
    CMenuVCR e(nullptr);
    const CBotonVCR& stop = e.Boton(CMenuVCR::kStop);
    e.MarcarBoton(CMenuVCR::kStop);
    EXPECT_FLOAT_EQ(stop.SpriteVisible().AreaTextura().x0, 120.0f / 256.0f) << "the highlighted look";
    e.Dibuja(d);
    EXPECT_EQ(e.BotonMarcado(), -1) << "hidden: cleared all the same";
    EXPECT_FLOAT_EQ(stop.SpriteVisible().AreaTextura().x0, 80.0f / 256.0f) << "the normal look";
    e.PonVisible(true);
    e.MarcarBoton(CMenuVCR::kStop);
    e.Dibuja(d);
    EXPECT_EQ(e.BotonMarcado(), -1);
    EXPECT_EQ(e.X(), 240);
    EXPECT_EQ(e.Y(), 600 - CMenuVCR::kAlto - 2);
}

}  // namespace
