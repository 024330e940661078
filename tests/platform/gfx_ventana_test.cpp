// Engine windows: the tree, geometry, data word, z-order, visibility and enabled state, paints, timers, focus.
#include <string>
#include <vector>

#include "gfx_entorno.h"

namespace {

// A window that writes the events it receives into a shared log.
class VentanaRegistro : public CRORIridow {
public:
    // The log is borrowed, not owned, and several windows share one, so it also records the order
    // of events between windows. Tests declare the log before the windows so that it outlives
    // them.
    VentanaRegistro(std::string nombre, std::vector<std::string>* log) : m_sNombre(std::move(nombre)), m_pLog(log) {}
    void GFXEvMouseLDown(const CPunto& p, uint32_t) override { Anotar("down", p); }
    void GFXEvMouseLUp(const CPunto& p, uint32_t) override { Anotar("up", p); }
    void GFXEvMouseIn(const CPunto&, uint32_t) override { m_pLog->push_back(m_sNombre + ":in"); }
    void GFXEvMouseOut(const CPunto&, uint32_t) override { m_pLog->push_back(m_sNombre + ":out"); }
    void GFXEvTimer(uint32_t id, uint32_t) override
    {
        // The time is logged relative to m_nInicio, so expected strings do not depend on where the
        // virtual clock stood when the test began.
        m_pLog->push_back(m_sNombre + ":t" + std::to_string(id) + "@" + std::to_string(CGFXSistema::Ahora() - m_nInicio));
    }
    void GFXEvKeyDown(int tecla, int, uint32_t) override { m_pLog->push_back(m_sNombre + ":key" + std::to_string(tecla)); }
    bool GFXEvChar(unsigned char c, int) override
    {
        // The character goes in raw: Enter (13) is logged as "campo:char\r", not as a number.
        m_pLog->push_back(m_sNombre + ":char" + std::string(1, static_cast<char>(c)));
        return true;
    }
    void GFXEvKeyboardFocus() override { m_pLog->push_back(m_sNombre + ":focus"); }
    bool GFXEvLooseKeyboardFocus() override
    {
        m_pLog->push_back(m_sNombre + ":nofocus");
        return false;
    }
    // Taken at construction. Windows built without advancing the clock in between share the same
    // zero, which makes their logged times comparable.
    uint32_t m_nInicio = CGFXSistema::Ahora();

private:
    // Builds entries such as "a:down@3,4". The point is logged exactly as the handler received it,
    // so it shows which coordinate system the engine used.
    void Anotar(const char* ev, const CPunto& p)
    {
        m_pLog->push_back(m_sNombre + ":" + ev + "@" + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    std::string m_sNombre;
    std::vector<std::string>* m_pLog;
};

using PruebaVentana = PruebaGfx;

// Builds a three-level tree (raiz, hijo, nieto) and checks that links, texts and child counts stay
// consistent through failed creation, closing, re-creation and destruction. Create reports failure
// by returning 0.
TEST_F(PruebaVentana, TreeCreateCloseAndCreateAgain)
{
    CRORIridow raiz, hijo, nieto, suelto;
    suelto.Close();  // never created: harmless
    EXPECT_FALSE(suelto.IsCreated());
    EXPECT_EQ(hijo.Create(&suelto, CRectangulo(0, 0, 10, 10), "", 0, 1), 0);  // parent not created

    ASSERT_NE(raiz.Create(nullptr, CRectangulo(0, 0, 200, 100), "raiz", 0, 7), 0);
    ASSERT_NE(hijo.Create(&raiz, CRectangulo(10, 20, 110, 80), "hijo", 0x840, 8), 0);
    ASSERT_NE(nieto.Create(&hijo, CRectangulo(5, 5, 15, 15), "nieto", 0, 9), 0);
    EXPECT_EQ(raiz.Create(&nieto, CRectangulo(), "", 0, 0), 0);  // a window below it cannot be its parent
    EXPECT_FALSE(raiz.IsCreated());  // ... and the failed Create had closed it first
    // The whole tree is rebuilt here because closing raiz also closed hijo and nieto beneath it.
    ASSERT_NE(raiz.Create(nullptr, CRectangulo(0, 0, 200, 100), "raiz", 0, 7), 0);
    ASSERT_NE(hijo.Create(&raiz, CRectangulo(10, 20, 110, 80), "hijo", 0x840, 8), 0);
    ASSERT_NE(nieto.Create(&hijo, CRectangulo(5, 5, 15, 15), "nieto", 0, 9), 0);

    EXPECT_EQ(raiz.GetChildCount(), 1);
    EXPECT_EQ(hijo.GetParent(), &raiz);
    EXPECT_STREQ(hijo.GetText(), "hijo");
    EXPECT_EQ(hijo.GetStyle(), 0x840u);
    EXPECT_EQ(hijo.GetId(), 8u);
    EXPECT_TRUE(nieto.IsDescendantOf(&raiz));
    // Offsets add up through the parents: nieto starts at 5,5 inside hijo, which starts at 10,20
    // inside raiz, giving 15,25. Its 10 x 10 size puts the far corner at 25,35.
    EXPECT_EQ(nieto.GetAbsRect(), CRectangulo(15, 25, 25, 35));
    // The inverse step: 16 - 15 = 1 and 27 - 25 = 2.
    EXPECT_EQ(nieto.AbsToCli(CPunto(16, 27)), CPunto(1, 2));
    // The client rectangle starts at 0,0 whatever the window's position, so only the size remains:
    // 110 - 10 = 100 wide and 80 - 20 = 60 high.
    EXPECT_EQ(hijo.CliRect(), CRectangulo(0, 0, 100, 60));

    // Closing a parent closes its children; each can be made again.
    hijo.Close();
    EXPECT_FALSE(hijo.IsCreated());
    EXPECT_FALSE(nieto.IsCreated());
    EXPECT_EQ(raiz.GetChildCount(), 0);
    EXPECT_EQ(nieto.GetParent(), nullptr);
    // A second Close must leave the object reusable, which the Create after it confirms.
    hijo.Close();
    EXPECT_NE(hijo.Create(&raiz, CRectangulo(0, 0, 5, 5), "otra vez", 0, 8), 0);
    EXPECT_EQ(raiz.GetChildCount(), 1);
    EXPECT_STREQ(hijo.GetText(), "otra vez");

    // A window destroyed while created leaves its parent's list.
    {
        // No Close is called on temporal. Its destructor has to unlink it, or raiz would keep a
        // pointer to a dead object.
        CRORIridow temporal;
        temporal.Create(&raiz, CRectangulo(0, 0, 1, 1), "", 0, 0);
        EXPECT_EQ(raiz.GetChildCount(), 2);
    }
    EXPECT_EQ(raiz.GetChildCount(), 1);
}

// Calls setters, moves, timers and focus on objects that have no window yet. They must neither
// crash nor register the object anywhere, and the objects must still be creatable later.
TEST_F(PruebaVentana, CallsOnWindowsNeverCreatedAreHarmless)
{
    CGFXStaticControl v;
    v.SetText("antes", true);
    v.SetColorFG(CColor(1, 2, 3), true);
    v.SetColorBG(CColor(4, 5, 6), true);
    v.SetFont("HELNEB11", true);
    v.Enable(false, true);
    v.Enable(true, true);
    v.ShowWindow(false);
    v.ShowWindow(true);
    v.Move(CRectangulo(1, 2, 3, 4), true);
    v.MoveToTop(true);
    v.MoveToBottom(true);
    v.MoveWndUp(true);
    v.Invalidate(true);
    v.Invalidate(false);
    EXPECT_FALSE(v.SetImage("no\\existe.bmp", 0));
    v.FreeImage(-1);
    v.SetTimer(7, 10);
    v.SetKeyboardFocus();
    v.EndModal(3);
    v.Close();
    v.Close();
    // Runs the clock well past the 10 ms period of timer 7, so a timer wrongly registered by the
    // uncreated window would have had time to fire.
    GFXAvanzarReloj(100);
    GFXProcesarMensajes();
    EXPECT_FALSE(v.IsCreated());
    EXPECT_EQ(v.GetParent(), nullptr);
    EXPECT_FALSE(v.HasTimer(7));
    EXPECT_NE(CRORIridow::GetKeyboardFocus(), &v);
    // The font chosen before creation is remembered. It was set in upper case and is looked up
    // here in lower case, so font names have to match regardless of case.
    EXPECT_EQ(v.GetFont(), GFXGetFontInfo("helneb11"));

    CGFXDialog d;
    d.CloseCtrlGroup(2);
    EXPECT_EQ(d.ControlById(1), nullptr);
    d.Close();
    CGFXScrollBarControl barra;
    barra.SetRangeStep(10, 4, 1, 3, true);
    barra.SetPos(3, true);
    barra.Close();
    EXPECT_FALSE(barra.IsCreated());

    // Each can be made afterwards, and again after Close.
    for (int vez = 0; vez < 2; ++vez) {
        // The second pass starts from objects that have already been created and closed once, so
        // state left behind by Close would show up there.
        SCOPED_TRACE(vez);
        ASSERT_NE(d.Create(nullptr, CRectangulo(0, 0, 200, 100), "", 0, 1), 0);
        // The text given to Create replaces the "antes" set earlier, as the check below shows.
        ASSERT_NE(v.Create(&d, CRectangulo(5, 5, 50, 20), "texto", 0x820, 2), 0);
        ASSERT_NE(barra.Create(&d, CRectangulo(180, 0, 192, 100), "", 0, 3), 0);
        EXPECT_STREQ(v.GetText(), "texto");
        EXPECT_EQ(d.GetChildCount(), 2);
        EXPECT_EQ(d.ControlById(3), &barra);
        // Closing the dialog takes both controls with it; neither is closed by hand before the
        // next pass creates them again.
        d.Close();
        EXPECT_FALSE(v.IsCreated());
        EXPECT_FALSE(barra.IsCreated());
    }
}

// Checks the kind each class reports, then the upward search for an ancestor by kind. The search
// starts at the parent, and when two kinds are given the first ancestor of either kind wins.
TEST_F(PruebaVentana, WindowKindsAndTheNearestDialogOrMainWindowAbove)
{
    CRORIridow ventana;
    CGFXStaticControl texto;
    CGFXButtonControl boton;
    CGFXScrollBarControl barra;
    CGFXDialog dialogo;
    const struct {
        const CRORIridow* v;
        int tipo;
    } casos[] = {{&ventana, GFX_WK_VENTANA}, {&texto, GFX_WK_CONTROL}, {&boton, GFX_WK_CONTROL},
                 {&barra, GFX_WK_CONTROL},   {&dialogo, GFX_WK_DIALOGO}};
    for (const auto& c : casos)
        EXPECT_EQ(c.v->GetWindowKind(), c.tipo);

    // A control in a plain window in a dialog in another dialog: the inner dialog is the nearest.
    CGFXDialog exterior;
    ASSERT_NE(exterior.Create(nullptr, CRectangulo(0, 0, 400, 300), "", 0, 0), 0);
    ASSERT_NE(dialogo.Create(&exterior, CRectangulo(10, 10, 300, 200), "", 0, 0), 0);
    ASSERT_NE(ventana.Create(&dialogo, CRectangulo(0, 0, 100, 100), "", 0, 0), 0);
    ASSERT_NE(texto.Create(&ventana, CRectangulo(0, 0, 50, 20), "", 0, 0), 0);
    // The walk goes texto, ventana (wrong kind), dialogo (match) and stops there, so exterior is
    // not reached.
    EXPECT_EQ(texto.GetAncestorOfKind(GFX_WK_DIALOGO, GFX_WK_PRINCIPAL), &dialogo);
    EXPECT_EQ(dialogo.GetAncestorOfKind(GFX_WK_DIALOGO, GFX_WK_PRINCIPAL), &exterior);  // never itself
    EXPECT_EQ(exterior.GetAncestorOfKind(GFX_WK_DIALOGO, GFX_WK_PRINCIPAL), nullptr);
    EXPECT_EQ(texto.GetAncestorOfKind(GFX_WK_VENTANA), &ventana);
    EXPECT_EQ(texto.GetAncestorOfKind(GFX_WK_PRINCIPAL), nullptr);
    // Closes the whole chain, leaving ventana and texto free to be created under another parent
    // below.
    exterior.Close();

    // Under the main window with no dialog between, the main window is found.
    {
        CGFXMainWindow principal;
        EXPECT_EQ(principal.GetWindowKind(), GFX_WK_PRINCIPAL);
        ASSERT_NE(principal.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0, 0), 0);
        ASSERT_NE(ventana.Create(&principal, CRectangulo(0, 0, 100, 100), "", 0, 0), 0);
        ASSERT_NE(texto.Create(&ventana, CRectangulo(0, 0, 50, 20), "", 0, 0), 0);
        EXPECT_EQ(texto.GetAncestorOfKind(GFX_WK_DIALOGO, GFX_WK_PRINCIPAL), &principal);
        // principal is destroyed at the end of this block while ventana and texto live on, so they
        // are detached from it first.
        ventana.Close();
    }
}

TEST_F(PruebaVentana, DataWordHoldsValuesAndPointers)
{
    CRORIridow v;
    // A value with all 32 bits set must come back unchanged, without being taken for a negative
    // number.
    v.SetData(0xFFFFFFFFu);
    EXPECT_EQ(v.GetData(), 0xFFFFFFFFu);
    int registro = 5;
    // The word stores the address and not a copy of the integer, so registro has to stay alive
    // while the pointer is in use.
    v.SetDataPtr(&registro);
    EXPECT_EQ(v.GetDataPtr<int>(), &registro);
    v.Create(nullptr, CRectangulo(0, 0, 5, 5), "", 0, 0);
    EXPECT_EQ(*v.GetDataPtr<int>(), 5);  // creation keeps the data word
}

// Posts a real click for each arrangement of two overlapping siblings and reads from the log which
// window got the press. Hidden and disabled windows are passed over, and the press falls to
// whatever lies beneath.
TEST_F(PruebaVentana, ClicksFollowZOrderVisibilityAndEnabledState)
{
    std::vector<std::string> log;
    VentanaRegistro fondo("fondo", &log), a("a", &log), b("b", &log);
    fondo.Create(nullptr, CRectangulo(0, 0, 100, 100), "", 0, 0);
    a.Create(&fondo, CRectangulo(10, 10, 60, 60), "", 0, 1);
    b.Create(&fondo, CRectangulo(40, 40, 90, 90), "", 0, 2);
    const CPunto solape(50, 50);  // in both a and b

    struct Paso {
        const char* nombre;
        std::function<void()> preparar;
        const char* esperado;  // the window that gets the press
    };
    // The steps are cumulative: each starts from the state the previous one left, so their order
    // matters. For example, "b disabled too" yields "fondo" only because a is still hidden from
    // the step before, and "a one up" raises a from the bottom to above b, its one sibling.
    const Paso pasos[] = {
        {"b is on top", [] {}, "b"},
        {"a raised", [&] { a.MoveToTop(); }, "a"},
        {"a lowered", [&] { a.MoveToBottom(); }, "b"},
        {"a one up", [&] { a.MoveWndUp(); }, "a"},
        {"a hidden", [&] { a.ShowWindow(false); }, "b"},
        {"b disabled too", [&] { b.Enable(false); }, "fondo"},
        {"a shown again", [&] { a.ShowWindow(true); }, "a"},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        p.preparar();
        // Cleared after the preparation, so events caused by the change itself are not counted
        // with the click.
        log.clear();
        // With no window given, the point is taken in screen coordinates.
        GFXPostClick(nullptr, solape);
        GFXProcesarMensajes();
        // A click also logs the release and possibly pointer in and out events. Just the presses
        // are kept, cut down to the window name before the colon.
        std::vector<std::string> presiones;
        for (const std::string& s : log)
            if (s.find(":down") != std::string::npos)
                presiones.push_back(s.substr(0, s.find(':')));
        ASSERT_EQ(presiones.size(), 1u);
        EXPECT_EQ(presiones[0], p.esperado);
    }
    EXPECT_FALSE(b.IsEnabled());
    EXPECT_TRUE(b.GetFlags() & GFX_WF_DESACTIVADA);

    // Points reach the window in its own coordinates; a moved window moves its events.
    log.clear();
    a.Move(CRectangulo(0, 0, 30, 30));
    GFXPostClick(&a, CPunto(3, 4));
    GFXProcesarMensajes();
    EXPECT_NE(std::find(log.begin(), log.end(), "a:down@3,4"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "a:up@3,4"), log.end());
}

// The fixed tooltip window is an ordinary window whose text the engine changes as the pointer
// enters and leaves windows that have a tooltip.
TEST_F(PruebaVentana, PointerInAndOutAndTheFixedTooltipWindow)
{
    std::vector<std::string> log;
    VentanaRegistro fondo("fondo", &log), a("a", &log);
    CRORIridow ayuda;
    fondo.Create(nullptr, CRectangulo(0, 0, 100, 100), "", 0, 0);
    a.Create(&fondo, CRectangulo(0, 0, 10, 10), "", 0, 1);
    ayuda.Create(&fondo, CRectangulo(0, 90, 100, 100), "", 0, 0);
    a.SetToolTipText("Pulsa aquí");
    CRORIridow::SetFixedToolTipWindow(&ayuda);

    GFXPostMouseMove(&a);
    GFXProcesarMensajes();
    EXPECT_STREQ(ayuda.GetText(), "Pulsa aquí");
    // fondo has no tooltip text, so entering it empties the line instead of leaving the old help
    // standing.
    GFXPostMouseMove(&fondo, CPunto(50, 50));
    GFXProcesarMensajes();
    EXPECT_STREQ(ayuda.GetText(), "");
    const std::vector<std::string> esperado = {"fondo:out", "a:in", "a:out", "fondo:in"};
    std::vector<std::string> entradas;
    for (const std::string& s : log)
        if (s.ends_with(":in") || s.ends_with(":out"))
            entradas.push_back(s);
    // The first move also brings the pointer into fondo from nowhere.
    ASSERT_GE(entradas.size(), 3u);
    // Compares the last three entries with the last three expected ones, so the result does not
    // depend on what the first move logged for fondo.
    EXPECT_EQ(std::vector<std::string>(entradas.end() - 3, entradas.end()),
              std::vector<std::string>(esperado.begin() + 1, esperado.end()));

    // The window under the pointer closed takes its line with it: a button closed or replaced
    // while the pointer rests on it left its tooltip standing.
    GFXPostMouseMove(&a);
    GFXProcesarMensajes();
    // Asserted first, because the check after Close would prove nothing if the line were already
    // empty.
    ASSERT_STREQ(ayuda.GetText(), "Pulsa aquí");
    a.Close();
    // No messages are processed in between: Close itself has to empty the line.
    EXPECT_STREQ(ayuda.GetText(), "");

    // The tooltip window is held in state shared by the class. Closing it must clear that pointer,
    // or it would outlive the local window.
    ayuda.Close();
    EXPECT_EQ(CRORIridow::GetFixedToolTipWindow(), nullptr);
}

// Reads pixels back from the test screen after each change. Changes without an immediate flag just
// mark the area, and the painting happens when messages are processed.
TEST_F(PruebaVentana, PaintsFollowTheTree)
{
    CRORIridow fondo, rojo, azul;
    fondo.Create(nullptr, CRectangulo(0, 0, 100, 100), "", 0, 0, CColor::Ninguno(), CColor(255, 255, 255));
    rojo.Create(&fondo, CRectangulo(10, 10, 50, 50), "", 0, 0, CColor::Ninguno(), CColor(255, 0, 0));
    azul.Create(&fondo, CRectangulo(30, 30, 70, 70), "", 0, 0, CColor::Ninguno(), CColor(0, 0, 255));
    GFXRepintarTodo();
    EXPECT_EQ(GFXPixel(5, 5), 0xFFFFFFu);
    EXPECT_EQ(GFXPixel(15, 15), 0xFF0000u);
    EXPECT_EQ(GFXPixel(40, 40), 0x0000FFu);  // the later sibling is on top
    EXPECT_EQ(GFXPixel(150, 150), 0u);       // nothing there

    rojo.MoveToTop();
    GFXProcesarMensajes();  // the pending repaint
    EXPECT_EQ(GFXPixel(40, 40), 0xFF0000u);
    rojo.ShowWindow(false);
    GFXProcesarMensajes();
    // With rojo hidden, each point shows the next window beneath: fondo at 15,15 and azul at
    // 40,40.
    EXPECT_EQ(GFXPixel(15, 15), 0xFFFFFFu);
    EXPECT_EQ(GFXPixel(40, 40), 0x0000FFu);

    // A child is clipped to its parent.
    CRORIridow dentro;
    // On screen dentro starts at 30 + 30 = 60 and would reach 230, but azul ends at 70. Hence
    // 65,65 is green while 75,75 still shows fondo.
    dentro.Create(&azul, CRectangulo(30, 30, 200, 200), "", 0, 0, CColor::Ninguno(), CColor(0, 255, 0));
    // Invalidate(true) paints before returning.
    dentro.Invalidate(true);
    EXPECT_EQ(GFXPixel(65, 65), 0x00FF00u);
    EXPECT_EQ(GFXPixel(75, 75), 0xFFFFFFu);

    // Pictures: image 0 of a window, through its mask; by path, owned.
    CGFXSurface verde;
    verde.Create(4, 4, 32);
    verde.FillRect(verde.Rect(), CColor(0, 255, 0));
    CGFXSurface mascara;
    mascara.Create(4, 4, 8);
    // The mask is white in columns 0 and 1 only, so the picture is drawn at x = 80 and 81, while x
    // = 83 shows the background.
    mascara.FillRect(CRectangulo(0, 0, 2, 4), CColor(255, 255, 255));
    CRORIridow imagen;
    imagen.Create(&fondo, CRectangulo(80, 0, 84, 4), "", 0x800, 0);
    // The window keeps the pointers it is given, as the GetImage checks show. Both surfaces must
    // therefore outlive their use, and they are declared before imagen for that.
    imagen.SetImage(&verde, &mascara, 0, 0, 50, 0);
    GFXRepintarTodo();
    EXPECT_EQ(GFXPixel(80, 0), 0x00FF00u);
    EXPECT_EQ(GFXPixel(83, 0), 0xFFFFFFu);
    EXPECT_EQ(imagen.GetImage(0), &verde);
    EXPECT_EQ(imagen.GetImageMask(0), &mascara);

    EscribirBMP("azul.bmp", 4, 4, [](int, int) { return 0xFF0000FFu; });
    // Loading by path replaces the earlier picture and its mask, so column 3, masked out before,
    // is now painted blue.
    EXPECT_TRUE(imagen.SetImage("azul.bmp", 0, 64, 50, 0));
    imagen.SetImageBytes(16, 128);
    GFXRepintarTodo();
    EXPECT_EQ(GFXPixel(83, 3), 0x0000FFu);
    EXPECT_EQ(imagen.GetImageByte(0), 16);
    EXPECT_FALSE(imagen.SetImage("falta.bmp", 0, 64, 50, 0));
    // A failed load does not bring back the previous picture: the slot ends up empty.
    EXPECT_EQ(imagen.GetImage(0), nullptr);
}

// Checks the log of drawing calls, which shows what each window drew, in which order and with
// which colour, without depending on the exact pixels of a font.
TEST_F(PruebaVentana, RecordOfDrawingCalls)
{
    CRORIridow fondo;
    CGFXStaticControl etiqueta;
    fondo.Create(nullptr, CRectangulo(0, 0, 300, 100), "", 0, 0, CColor::Ninguno(), CColor(0, 0, 80));
    etiqueta.Create(&fondo, CRectangulo(20, 30, 220, 50), "Goleadores", 0x820, 5, CColor(255, 255, 0));
    etiqueta.SetFont("helncb12");
    GFXGrabarDibujo(true);
    GFXRepintarTodo();
    GFXGrabarDibujo(false);
    const std::vector<GFXLlamadaDibujo>& l = GFXLlamadasDibujo();
    // One fill from fondo and one text from the label. The label was given no background colour,
    // so it adds no fill of its own.
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].operacion, "FillRect");
    EXPECT_EQ(l[0].ventana, &fondo);
    EXPECT_EQ(l[0].color, CColor(0, 0, 80));
    EXPECT_EQ(l[1].operacion, "Text");
    EXPECT_EQ(l[1].ventana, &etiqueta);
    EXPECT_EQ(l[1].texto, "Goleadores");
    EXPECT_EQ(l[1].rc, CRectangulo(20, 30, 220, 50));  // screen coordinates
    EXPECT_EQ(l[1].color, CColor(255, 255, 0));
    // Only what is invalidated is repainted.
    GFXBorrarLlamadasDibujo();
    GFXGrabarDibujo(true);
    etiqueta.SetText("Porteros");
    GFXProcesarMensajes();
    GFXGrabarDibujo(false);
    ASSERT_EQ(GFXLlamadasDibujo().size(), 2u);  // the background under it, then the label
    EXPECT_EQ(GFXLlamadasDibujo()[1].texto, "Porteros");
    // Left-aligned yellow ink inside the label's rectangle.
    const CRectangulo tinta = TintaEn(GFXPantallaPruebas(), CRectangulo(0, 0, 300, 100), CColor(0, 0, 80));
    EXPECT_TRUE(CRectangulo(20, 30, 220, 50).Contiene(tinta));
    // The label begins at x = 20, so the first ink must fall within its first four columns, 20 to
    // 23.
    EXPECT_LT(tinta.left, 24);
}

// Time moves only when the test advances it, so the exact firing times and their order can be
// compared.
TEST_F(PruebaVentana, TimersOnTheVirtualClock)
{
    std::vector<std::string> log;
    VentanaRegistro v("v", &log), w("w", &log), nunca("nunca", &log);
    v.Create(nullptr, CRectangulo(0, 0, 10, 10), "", 0, 0);
    w.Create(nullptr, CRectangulo(0, 0, 10, 10), "", 0, 0);
    nunca.SetTimer(9, 10);  // not created: no timer
    EXPECT_FALSE(nunca.HasTimer(9));

    v.SetTimer(1, 100);
    w.SetTimer(2, 250);
    GFXProcesarMensajes();  // nothing is due yet
    EXPECT_TRUE(log.empty());
    // One jump of 500 still delivers each timer at its own due time: the handlers read 100, 200,
    // 250 and so on from the clock, not 500. At 500 both are due and v comes first.
    GFXAvanzarReloj(500);
    const std::vector<std::string> esperado = {"v:t1@100", "v:t1@200", "w:t2@250", "v:t1@300",
                                               "v:t1@400", "v:t1@500", "w:t2@500"};
    EXPECT_EQ(log, esperado);

    // A new period restarts the timer from now; a killed or closed one is silent.
    log.clear();
    // The same id replaces the old period instead of adding a second timer. Counting from 500, it
    // fires at 530 and 560.
    v.SetTimer(1, 30);
    GFXAvanzarReloj(60);
    EXPECT_EQ(log, (std::vector<std::string>{"v:t1@530", "v:t1@560"}));
    log.clear();
    v.KillTimer(1);
    EXPECT_FALSE(v.HasTimer(1));
    w.Close();
    // Long enough for many periods of either timer, so an empty log means that both KillTimer and
    // Close really removed them.
    GFXAvanzarReloj(1000);
    EXPECT_TRUE(log.empty());
}

// Follows keys through three states: no focus requested yet, focus on a child, and focus lost by
// disabling that child.
TEST_F(PruebaVentana, KeysGoToTheFocusedWindow)
{
    std::vector<std::string> log;
    VentanaRegistro raiz("raiz", &log), campo("campo", &log);
    raiz.Create(nullptr, CRectangulo(0, 0, 100, 100), "", 0, 0);
    campo.Create(&raiz, CRectangulo(0, 0, 10, 10), "", 0, 0);
    // Nothing has asked for the focus yet, so the key goes to the top window, first as a key code
    // and then as a character.
    GFXPostKey(GFX_TECLA_A, 'a');
    GFXProcesarMensajes();
    EXPECT_EQ(log, (std::vector<std::string>{"raiz:key30", "raiz:chara"}));

    log.clear();
    campo.SetKeyboardFocus();
    EXPECT_TRUE(campo.HasKeyboardFocus());
    GFXPostKey(GFX_TECLA_ENTER, 13);
    GFXProcesarMensajes();
    EXPECT_EQ(log, (std::vector<std::string>{"campo:focus", "campo:key28", "campo:char\r"}));
    // Processing the messages handles the release as well as the press, so the key already reads
    // as up.
    EXPECT_EQ(CRORIridow::keyboardMap[GFX_TECLA_ENTER], 0);

    // Disabling the focused window takes the focus away.
    log.clear();
    campo.Enable(false);
    // The focus does not pass to the parent: nobody has it afterwards.
    EXPECT_EQ(CRORIridow::GetKeyboardFocus(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"campo:nofocus"}));
    // The key map follows presses and releases.
    GFXPostKey(GFX_TECLA_ESPACIO);
    // A single step handles the press but not yet the release, which makes the pressed state
    // visible in the map. The full processing afterwards takes in the release.
    CGFXSistema::Paso();
    EXPECT_EQ(CRORIridow::keyboardMap[GFX_TECLA_ESPACIO], 1);
    GFXProcesarMensajes();
    EXPECT_EQ(CRORIridow::keyboardMap[GFX_TECLA_ESPACIO], 0);
}

// The cursor is shared by the whole class: a change made through one window, even one never
// created, is seen by the static getter.
TEST_F(PruebaVentana, CursorByName)
{
    CRORIridow::ChangeCursor("Wait");
    EXPECT_STREQ(CRORIridow::GetCursorName(), "Wait");
    CRORIridow v;
    v.SetCursor("curbot1");
    EXPECT_STREQ(CRORIridow::GetCursorName(), "curbot1");
    // A null name is accepted and reads back as an empty string, not as a null pointer.
    CRORIridow::ChangeCursor(nullptr);
    EXPECT_STREQ(CRORIridow::GetCursorName(), "");
}

}  // namespace
