// Engine dialogs and controls: message maps, control groups, buttons, accelerators, scroll bars, edit fields.
#include <string>
#include <vector>

#include "gfx_entorno.h"

namespace {

// A dialog with a base map and a derived map, as the program's screens build
// them: the derived entries are searched first, then the base's, then the
// engine dialog's.
class DialogoBase : public CGFXDialog {
public:
    std::vector<std::string> log;
    const GFXW_MSGMAP* GetGFXWMsgMap() const override { return &mapa; }
    static const GFXW_MSGMAP mapa;
    void Base(CRORIridow* c) { log.push_back("base:" + std::to_string(c->GetId())); }
    void Rango(CRORIridow* c) { log.push_back("rango:" + std::to_string(c->GetId())); }
};
const GFXW_MSGMAP_ENTRY kEntradasBase[] = {
    {GFX_EV_CLICK, 900, 900, GFXW_HANDLER(DialogoBase::Base)},
    {GFX_EV_CLICK, 920, 1010, GFXW_HANDLER(DialogoBase::Rango)},
    {GFX_EV_CLICK, 5, 5, GFXW_HANDLER(DialogoBase::Base)},
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP DialogoBase::mapa = {&CGFXDialog::gfxwMsgMap, kEntradasBase};

class DialogoPantalla : public DialogoBase {
public:
    const GFXW_MSGMAP* GetGFXWMsgMap() const override { return &mapa; }
    static const GFXW_MSGMAP mapa;
    void Propio(CRORIridow* c) { log.push_back("propio:" + std::to_string(c->GetId())); }
    void Dentro(CRORIridow* c) { log.push_back("dentro:" + std::to_string(c->GetId())); }
    void Scroll(CRORIridow* c)
    {
        log.push_back("scroll:" + std::to_string(static_cast<CGFXScrollBarControl*>(c)->GetPos()));
    }
    void Terminar(CRORIridow* c) { EndModal(static_cast<int>(c->GetId())); }
};
const GFXW_MSGMAP_ENTRY kEntradasPantalla[] = {
    {GFX_EV_CLICK, 925, 925, GFXW_HANDLER(DialogoPantalla::Propio)},  // shadows the base's range for 925
    {GFX_EV_RATON_DENTRO, 925, 925, GFXW_HANDLER(DialogoPantalla::Dentro)},
    {GFX_EV_SCROLL_LINEA_ARRIBA, 50, 50, GFXW_HANDLER(DialogoPantalla::Scroll)},
    {GFX_EV_SCROLL_LINEA_ABAJO, 50, 50, GFXW_HANDLER(DialogoPantalla::Scroll)},
    {GFX_EV_SCROLL_PAGINA_ARRIBA, 50, 50, GFXW_HANDLER(DialogoPantalla::Scroll)},
    {GFX_EV_SCROLL_PAGINA_ABAJO, 50, 50, GFXW_HANDLER(DialogoPantalla::Scroll)},
    {GFX_EV_SCROLL_POSICION, 50, 50, GFXW_HANDLER(DialogoPantalla::Scroll)},
    {GFX_EV_CLICK, 60, 69, GFXW_HANDLER(DialogoPantalla::Terminar)},
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP DialogoPantalla::mapa = {&DialogoBase::mapa, kEntradasPantalla};

class PruebaDialogo : public PruebaGfx {
protected:
    void SetUp() override
    {
        PruebaGfx::SetUp();
        ASSERT_NE(dlg.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0x4008, 20030, CColor(255, 255, 255)), 0);
    }
    // A button of the dialog at a place of its own.
    CGFXButtonControl* Boton(uint32_t id, int x = 0, int y = 0)
    {
        auto* b = new CGFXButtonControl();
        EXPECT_NE(b->Create(&dlg, CRectangulo(x, y, x + 20, y + 20), "", 0x4000, id), 0);
        dlg.AddCtrlToGroup(b, 0);
        return b;
    }
    DialogoPantalla dlg;
};

TEST_F(PruebaDialogo, MapsAreSearchedOwnFirstThenBaseWithRanges)
{
    struct Caso {
        uint32_t id;
        const char* esperado;  // "" when no entry takes it
    };
    const Caso casos[] = {
        {925, "propio:925"},   // own entry before the base's range
        {920, "rango:920"},    // first id of the base's range
        {1010, "rango:1010"},  // last id of the range
        {1011, ""},            // just outside it
        {919, ""},
        {900, "base:900"},
        {5, "base:5"},
        {0, ""},
    };
    int x = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        CGFXButtonControl* b = Boton(c.id, x, 100);
        x += 25;
        dlg.log.clear();
        GFXPostClick(b);
        GFXProcesarMensajes();
        std::vector<std::string> clicks;
        for (const std::string& s : dlg.log)
            if (s.rfind("dentro", 0) != 0)
                clicks.push_back(s);
        if (*c.esperado)
            EXPECT_EQ(clicks, std::vector<std::string>{c.esperado});
        else
            EXPECT_TRUE(clicks.empty());
    }
    // Other notifications of the same control id go by their own kind.
    dlg.log.clear();
    GFXPostMouseMove(dlg.ControlById(925));
    GFXProcesarMensajes();
    EXPECT_EQ(dlg.log, std::vector<std::string>{"dentro:925"});
}

TEST_F(PruebaDialogo, ButtonStatesAndClicks)
{
    CGFXButtonControl* b = Boton(925, 10, 10);
    EXPECT_EQ(b->GetState(), 0u);
    GFXPostMouseMove(b);
    GFXProcesarMensajes();
    EXPECT_TRUE(b->IsPointerOver());
    GFXPostMouseDown(b);
    GFXProcesarMensajes();
    EXPECT_TRUE(b->IsPressed());
    EXPECT_TRUE(dlg.log.size() == 1);  // the pointer came in; no click yet
    // Released elsewhere: no click, nothing pressed.
    GFXPostMouseMove(&dlg, CPunto(400, 400));
    GFXPostMouseUp(&dlg, CPunto(400, 400));
    GFXProcesarMensajes();
    EXPECT_FALSE(b->IsPressed());
    EXPECT_FALSE(b->IsPointerOver());
    EXPECT_EQ(std::count(dlg.log.begin(), dlg.log.end(), "propio:925"), 0);

    b->SetCheck(1);
    EXPECT_EQ(b->GetCheck(), 1);
    EXPECT_TRUE(b->GetState() & GFX_BOTON_MARCADO);
    b->SetCheck(0);
    EXPECT_EQ(b->GetCheck(), 0);

    // A disabled button takes no click.
    b->Enable(false);
    GFXPostClick(b);
    GFXProcesarMensajes();
    EXPECT_EQ(std::count(dlg.log.begin(), dlg.log.end(), "propio:925"), 0);
    b->Enable(true);
    GFXPostClick(b);
    GFXProcesarMensajes();
    EXPECT_EQ(std::count(dlg.log.begin(), dlg.log.end(), "propio:925"), 1);

    // An inner rectangle limits where a press counts.
    b->SetInnerRect(CRectangulo(0, 0, 5, 5));
    GFXPostClick(b, CPunto(15, 15));
    GFXPostClick(b, CPunto(2, 2));
    GFXProcesarMensajes();
    EXPECT_EQ(std::count(dlg.log.begin(), dlg.log.end(), "propio:925"), 2);
}

// The click at a control's own place: found by id (nested too), delivered at its middle through the map;
// refused, with nothing posted, for an unknown id, a hidden, disabled or covered control.
TEST_F(PruebaDialogo, ClickAtAControlsOwnPlace)
{
    CGFXButtonControl* b = Boton(925, 100, 100);
    CGFXDialog marco;
    ASSERT_NE(marco.Create(&dlg, CRectangulo(300, 300, 400, 400), "", 0, 7), 0);
    CGFXButtonControl interior;
    ASSERT_NE(interior.Create(&marco, CRectangulo(10, 10, 30, 30), "", 0x4000, 920), 0);
    EXPECT_EQ(GFXBuscarControl(&dlg, 920), &interior);

    auto clicks = [&](const char* s) { return std::count(dlg.log.begin(), dlg.log.end(), std::string(s)); };
    ASSERT_TRUE(GFXPostClickId(&dlg, 925));
    ASSERT_TRUE(GFXPostClickId(&dlg, 920));  // the inner frame passes its click up to the map
    GFXProcesarMensajes();
    EXPECT_EQ(clicks("propio:925"), 1);
    EXPECT_EQ(clicks("rango:920"), 1);

    EXPECT_FALSE(GFXPostClickId(&dlg, 4242));
    b->Enable(false);
    EXPECT_FALSE(GFXPostClickId(&dlg, 925));
    b->Enable(true);
    b->ShowWindow(false);
    EXPECT_FALSE(GFXPostClickId(&dlg, 925));
    b->ShowWindow(true);
    // A window raised over the button's middle takes the click: refused.
    CGFXDialog encima;
    ASSERT_NE(encima.Create(&dlg, CRectangulo(105, 105, 125, 125), "", 0, 8), 0);
    EXPECT_FALSE(GFXPostClickId(&dlg, 925));
    EXPECT_FALSE(CGFXSistema::HayMensajes());
    encima.Close();
    EXPECT_TRUE(GFXPostClickId(&dlg, 925));
    GFXProcesarMensajes();
    EXPECT_EQ(clicks("propio:925"), 2);
    interior.Close();
    marco.Close();
}

TEST_F(PruebaDialogo, ButtonImagesFollowTheState)
{
    CGFXSurface img[5];
    const uint32_t colores[5] = {0x000010, 0x000020, 0x000030, 0x000040, 0x000050};
    for (int i = 0; i < 5; ++i) {
        img[i].Create(20, 20, 32);
        img[i].FillRect(img[i].Rect(), CColor(colores[i]));
    }
    CGFXButtonControl* b = Boton(925, 10, 10);
    for (int i = 0; i < 5; ++i)
        if (i != 3)
            b->SetImage(&img[i], i, 0, 50, 0);
    struct Caso {
        const char* nombre;
        std::function<void()> poner;
        uint32_t color;
    };
    const Caso casos[] = {
        {"normal", [] {}, colores[0]},
        {"pointer over", [&] { b->SetState(GFX_BOTON_ENCIMA); }, colores[1]},
        {"pressed", [&] { b->SetState(GFX_BOTON_PULSADO | GFX_BOTON_ENCIMA); }, colores[2]},
        {"checked", [&] { b->SetState(GFX_BOTON_MARCADO); }, colores[2]},
        {"disabled", [&] { b->SetState(GFX_BOTON_ENCIMA); b->Enable(false); }, colores[4]},
        {"checked, no image 2", [&] { b->Enable(true); b->SetImage(static_cast<CGFXSurface*>(nullptr), 2); b->SetState(GFX_BOTON_MARCADO); }, colores[0]},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.poner();
        GFXRepintarTodo();
        EXPECT_EQ(GFXPixel(15, 15), c.color);
    }
}

TEST_F(PruebaDialogo, ControlGroupsAreClosedAndDeletedTogether)
{
    for (uint32_t i = 0; i < 3; ++i) {
        auto* c = new CGFXStaticControl();
        c->Create(&dlg, CRectangulo(0, 0, 10, 10), "x", 0x820, 400 + i);
        dlg.AddCtrlToGroup(c, 1);
    }
    auto* otro = new CGFXStaticControl();
    otro->Create(&dlg, CRectangulo(0, 0, 10, 10), "y", 0x820, 500);
    dlg.AddCtrlToGroup(otro, 2);
    EXPECT_EQ(dlg.GetGroupCount(1), 3);
    ASSERT_NE(dlg.ControlById(401), nullptr);
    EXPECT_STREQ(dlg.ControlById(401)->GetText(), "x");

    dlg.CloseCtrlGroup(1);
    EXPECT_EQ(dlg.GetGroupCount(1), 0);
    EXPECT_EQ(dlg.ControlById(401), nullptr);
    EXPECT_EQ(dlg.ControlById(500), otro);
    dlg.CloseCtrlGroup(1);  // an empty group: nothing
    EXPECT_EQ(dlg.GetChildCount(), 1);
}

// A button whose click deletes its own group: the button must outlive its handler.
class DialogoQueBorra : public CGFXDialog {
public:
    const GFXW_MSGMAP* GetGFXWMsgMap() const override { return &mapa; }
    static const GFXW_MSGMAP mapa;
    void Borrar(CRORIridow*) { CloseCtrlGroup(1); ++borrados; }
    int borrados = 0;
};
const GFXW_MSGMAP_ENTRY kEntradasBorra[] = {{GFX_EV_CLICK, 1, 1, GFXW_HANDLER(DialogoQueBorra::Borrar)}, {0, 0, 0, nullptr}};
const GFXW_MSGMAP DialogoQueBorra::mapa = {&CGFXDialog::gfxwMsgMap, kEntradasBorra};

// A button that still touches itself after its click has been handled.
class BotonQueSigue : public CGFXButtonControl {
public:
    void GFXEvMouseLUp(const CPunto& pt, uint32_t teclas) override
    {
        CGFXButtonControl::GFXEvMouseLUp(pt, teclas);
        ++m_nSoltados;
    }
    int m_nSoltados = 0;
};

TEST_F(PruebaDialogo, AControlMayDeleteItsOwnGroupFromItsClick)
{
    DialogoQueBorra d;
    d.Create(nullptr, CRectangulo(0, 0, 100, 100), "", 0, 0);
    auto* b = new BotonQueSigue();
    b->Create(&d, CRectangulo(0, 0, 20, 20), "", 0, 1);
    d.AddCtrlToGroup(b, 1);
    GFXPostClick(b);
    GFXProcesarMensajes();  // under the sanitizer a use after free would stop here
    EXPECT_EQ(d.borrados, 1);
    EXPECT_EQ(d.GetChildCount(), 0);
}

TEST_F(PruebaDialogo, AcceleratorsClickTheirControl)
{
    Boton(925);
    dlg.AddAccelerator('v', 925);
    dlg.AddAccelerator('x', 999);  // no such control: nothing
    GFXPostChar('V');
    GFXPostChar('x');
    GFXProcesarMensajes();
    EXPECT_EQ(dlg.log, std::vector<std::string>{"propio:925"});
    dlg.ControlById(925)->Enable(false);
    GFXPostChar('v');
    GFXProcesarMensajes();
    EXPECT_EQ(dlg.log.size(), 1u);
}

TEST_F(PruebaDialogo, ScrollBarRangePositionAndNotifications)
{
    CGFXScrollBarControl barra;
    ASSERT_NE(barra.Create(&dlg, CRectangulo(600, 87, 616, 327), "", 0x800, 50, CColor(6, 33, 47), CColor(45, 81, 123)), 0);
    barra.SetRangeStep(20, 16, 1, 16, true);
    EXPECT_EQ(barra.GetPos(), 0);
    EXPECT_EQ(barra.GetMaxPos(), 4);
    barra.SetPos(10);
    EXPECT_EQ(barra.GetPos(), 4);
    barra.SetPos(-3);
    EXPECT_EQ(barra.GetPos(), 0);
    EXPECT_TRUE(dlg.log.empty());  // setting the position sends nothing

    // The down arrow, the track after the thumb, the up arrow.
    GFXPostClick(barra.GetArrowDown());
    GFXProcesarMensajes();
    EXPECT_EQ(barra.GetPos(), 1);
    const CRectangulo pulgar = barra.GetThumbRect();
    GFXPostClick(&barra, CPunto(8, pulgar.bottom + 2));
    GFXProcesarMensajes();
    EXPECT_EQ(barra.GetPos(), 4);
    GFXPostClick(barra.GetArrowUp());
    GFXProcesarMensajes();
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"scroll:1", "scroll:4", "scroll:3"}));

    // Dragging the thumb to the far end.
    dlg.log.clear();
    const CRectangulo p = barra.GetThumbRect();
    GFXPostMouseDown(&barra, CPunto(8, p.top + 1));
    GFXPostMouseMove(&barra, CPunto(8, 1000));
    GFXPostMouseUp(&barra, CPunto(8, 1000));
    GFXProcesarMensajes();
    EXPECT_EQ(barra.GetPos(), 4);
    EXPECT_EQ(dlg.log, std::vector<std::string>{"scroll:4"});

    // A range that fits in the page: one position only.
    barra.SetRangeStep(3, 16, 1, 16);
    EXPECT_EQ(barra.GetPos(), 0);
    EXPECT_EQ(barra.GetMaxPos(), 0);
}

// The wheel over a list moves the list's bar three steps a notch, told to the dialog as the arrows
// tell it; over a row of the list (a child window) it reaches the bar through the row's parents; at
// the bar's end nothing is told; with two lists on the screen, the bar beside the point moves.
TEST_F(PruebaDialogo, TheWheelMovesTheBarOfTheListUnderThePointer)
{
    CGFXScrollBarControl barra, otra;
    ASSERT_NE(barra.Create(&dlg, CRectangulo(300, 80, 316, 320), "", 0x800, 50, CColor(6, 33, 47), CColor(45, 81, 123)), 0);
    ASSERT_NE(otra.Create(&dlg, CRectangulo(700, 80, 716, 320), "", 0x800, 51, CColor(6, 33, 47), CColor(45, 81, 123)), 0);
    barra.SetRangeStep(30, 10, 1, 10);
    otra.SetRangeStep(30, 10, 1, 10);
    CGFXStaticControl lista, fila;
    ASSERT_NE(lista.Create(&dlg, CRectangulo(20, 80, 300, 320), "", 0x800, 0), 0);
    ASSERT_NE(fila.Create(&lista, CRectangulo(0, 40, 280, 58), "una fila", 0x800, 0), 0);

    GFXPostWheel(&fila, CPunto(100, 8), -1);  // down, over a row of the left list
    GFXProcesarMensajes();
    EXPECT_EQ(barra.GetPos(), 3);
    EXPECT_EQ(otra.GetPos(), 0) << "the bar beside the point moves, not the other list's";
    GFXPostWheel(&barra, CPunto(8, 100), -7);  // over the bar itself, past its end
    GFXPostWheel(&lista, CPunto(10, 10), -1);  // at the end: nothing moves, nothing is told
    GFXPostWheel(&lista, CPunto(10, 10), 2);   // up two notches
    GFXProcesarMensajes();
    EXPECT_EQ(barra.GetPos(), 14);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"scroll:3", "scroll:20", "scroll:14"}));

    // Nearer the right list's bar, it moves.
    dlg.log.clear();
    CGFXStaticControl derecha;
    ASSERT_NE(derecha.Create(&dlg, CRectangulo(420, 80, 700, 320), "", 0x800, 0), 0);
    GFXPostWheel(&derecha, CPunto(200, 100), -1);
    GFXProcesarMensajes();
    EXPECT_EQ(otra.GetPos(), 3);
    EXPECT_EQ(barra.GetPos(), 14);
}

TEST_F(PruebaDialogo, EditFieldTextAndLimit)
{
    CGFXEditControl campo;
    ASSERT_NE(campo.Create(&dlg, CRectangulo(10, 10, 200, 30), "", 0x800, 70, CColor(0, 0, 0), CColor(255, 255, 255)), 0);
    campo.SetTextLimit(5);
    GFXPostClick(&campo);
    GFXPostText("Ñandu");
    GFXPostText("es");  // beyond the limit
    GFXProcesarMensajes();
    EXPECT_TRUE(campo.HasKeyboardFocus());
    EXPECT_STREQ(campo.GetText(), "Ñandu");

    struct Paso {
        std::function<void()> hacer;
        const char* texto;
        int caret;
    };
    const Paso pasos[] = {
        {[] { GFXPostChar(8); }, "Ñand", 4},
        {[] { GFXPostKey(GFX_TECLA_INICIO); }, "Ñand", 0},
        {[] { GFXPostKey(GFX_TECLA_SUPRIMIR); }, "and", 0},
        {[] { GFXPostChar(8); }, "and", 0},  // nothing before the caret
        {[] { GFXPostKey(GFX_TECLA_KP_DERECHA); GFXPostChar('X'); }, "aXnd", 2},
        {[] { GFXPostKey(GFX_TECLA_FIN); GFXPostKey(GFX_TECLA_SUPRIMIR); }, "aXnd", 4},
    };
    for (const Paso& p : pasos) {
        p.hacer();
        GFXProcesarMensajes();
        EXPECT_STREQ(campo.GetText(), p.texto);
        EXPECT_EQ(campo.GetCaret(), p.caret);
    }
    // A shorter limit cuts the text; SetText keeps to the limit.
    campo.SetTextLimit(2);
    EXPECT_STREQ(campo.GetText(), "aX");
    campo.SetText("abcdef");
    EXPECT_STREQ(campo.GetText(), "ab");
    // The caret blinks while the field has the focus.
    GFXAvanzarReloj(2000);
    GFXRepintarTodo();
    EXPECT_GT(GFXPixelesDistintos(CRectangulo(10, 10, 200, 30), CColor(255, 255, 255)), 0);
}


// The field behaves as text fields do: a click puts the caret between the letters clicked, a
// double click selects the word, Shift with the arrows, Home and End stretches a selection, Ctrl+A
// selects all, and typing, Backspace and Delete act on the selection ("Escena" typed over, not
// "Zetaena").
TEST_F(PruebaDialogo, EditFieldSelectsAsTextFieldsDo)
{
    CGFXEditControl campo;
    ASSERT_NE(campo.Create(&dlg, CRectangulo(10, 10, 300, 30), "Gran Escena", 0x800, 71, CColor(0, 0, 0),
                           CColor(255, 255, 255)),
              0);
    auto tecla = [](GFXMensaje::Tipo tipo, int t) {
        GFXMensaje m;
        m.tipo = tipo;
        m.tecla = t;
        CGFXSistema::Encolar(std::move(m));
    };
    auto dobleClic = [&campo](int letra) {
        GFXMensaje m;
        m.tipo = GFXMensaje::RatonIzqDoble;
        m.pt = campo.CliToAbs(CPunto(campo.GetMargin() + 2 + campo.GetFont()->TextSize(std::string("Gran Escena").substr(0, static_cast<size_t>(letra)).c_str()).cx + 1, 10));
        m.teclas = GFX_MK_IZQUIERDO;
        CGFXSistema::Encolar(std::move(m));
    };
    const int anchoGran = campo.GetFont()->TextSize("Gran").cx;
    struct Paso {
        const char* que;
        std::function<void()> hacer;
        const char* texto;
        int inicio, fin;  // the selection (the caret at fin when it is empty)
    };
    const Paso pasos[] = {
        {"a click between two letters", [&] { GFXPostClick(&campo, CPunto(campo.GetMargin() + 2 + anchoGran, 10)); },
         "Gran Escena", 4, 4},
        {"a double click on a word", [&] { dobleClic(7); }, "Gran Escena", 5, 11},
        {"typing replaces it", [] { GFXPostText("Zeta"); }, "Gran Zeta", 9, 9},
        {"Shift+Home stretches to the start", [&] { tecla(GFXMensaje::TeclaAbajo, GFX_TECLA_MAYUSCULAS); GFXPostKey(GFX_TECLA_INICIO); },
         "Gran Zeta", 0, 9},
        {"Shift+Right narrows it", [] { GFXPostKey(GFX_TECLA_DERECHA); }, "Gran Zeta", 1, 9},
        {"Delete removes it", [&] { tecla(GFXMensaje::TeclaArriba, GFX_TECLA_MAYUSCULAS); GFXPostKey(GFX_TECLA_SUPRIMIR); },
         "G", 1, 1},
        {"Ctrl+A selects all", [&] { GFXPostText("ol"); tecla(GFXMensaje::TeclaAbajo, GFX_TECLA_CTRL); GFXPostKey(GFX_TECLA_A, 'a'); tecla(GFXMensaje::TeclaArriba, GFX_TECLA_CTRL); },
         "Gol", 0, 3},
        {"Backspace removes the selection", [] { GFXPostChar(8); }, "", 0, 0},
        {"End and Shift+Left", [&] { GFXPostText("Escena"); GFXPostKey(GFX_TECLA_INICIO); GFXPostKey(GFX_TECLA_FIN); tecla(GFXMensaje::TeclaAbajo, GFX_TECLA_MAYUSCULAS); GFXPostKey(GFX_TECLA_IZQUIERDA); GFXPostKey(GFX_TECLA_IZQUIERDA); tecla(GFXMensaje::TeclaArriba, GFX_TECLA_MAYUSCULAS); },
         "Escena", 4, 6},
        {"Left without Shift drops it at its start", [] { GFXPostKey(GFX_TECLA_IZQUIERDA); }, "Escena", 4, 4},
    };
    for (const Paso& p : pasos) {
        p.hacer();
        GFXProcesarMensajes();
        EXPECT_STREQ(campo.GetText(), p.texto) << p.que;
        EXPECT_EQ(campo.GetSeleccionInicio(), p.inicio) << p.que;
        EXPECT_EQ(campo.GetSeleccionFin(), p.fin) << p.que;
    }
    // A selection is drawn: the field's pixels differ from the same field without it.
    campo.Seleccionar(0, 6);
    GFXRepintarTodo();
    const int conSeleccion = GFXPixelesDistintos(CRectangulo(10, 10, 300, 30), CColor(255, 255, 255));
    campo.SetCaret(6);
    GFXRepintarTodo();
    EXPECT_GT(conSeleccion, GFXPixelesDistintos(CRectangulo(10, 10, 300, 30), CColor(255, 255, 255)));
}

}  // namespace
