// CRORIridow: the engine's window (tree, geometry, texts, pictures, timers, input events, modal runs).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/tipos.h"

class CGFXPalette;

// Mouse key flags of the mouse events.
enum : uint32_t {
    GFX_MK_IZQUIERDO = 0x01,  // left button down
    GFX_MK_DERECHO = 0x02,    // right button down
    GFX_MK_MAYUSCULAS = 0x04,
    GFX_MK_CONTROL = 0x08,
};

// Bits of the window flags word that the engine itself uses; the others are
// free for widgets that keep marks of their own there.
enum : uint32_t {
    GFX_WF_DESACTIVADA = 0x80,  // disabled: no input, painted disabled
};

// Style bits the engine reads (the rest of the style word is kept for the
// program): text alignment in statics and buttons, and windows that never
// fill their background.
enum : uint32_t {
    GFX_WS_TEXTO_IZQUIERDA = 0x20,
    GFX_WS_TEXTO_DERECHA = 0x40,
    GFX_WS_TEXTO_ARRIBA = 0x100,
    GFX_WS_TEXTO_ABAJO = 0x200,
};

// Notification kinds that controls send to their dialog's message map.
enum : int {
    GFX_EV_CLICK = 1,         // a button was clicked (also Enter in an edit field)
    GFX_EV_RATON_DENTRO = 5,  // the pointer entered a button
    GFX_EV_RATON_FUERA = 6,   // the pointer left a button
    GFX_EV_SCROLL_LINEA_ARRIBA = 12,
    GFX_EV_SCROLL_LINEA_ABAJO = 13,
    GFX_EV_SCROLL_PAGINA_ARRIBA = 14,
    GFX_EV_SCROLL_PAGINA_ABAJO = 15,
    GFX_EV_SCROLL_POSICION = 16,   // the thumb was dragged or the position set by a click
    GFX_EV_ARRASTRE_INICIO = 17,   // the thumb was taken
    GFX_EV_ARRASTRE_FIN = 18,      // the thumb was let go
};

// Kinds of windows, as GetWindowKind answers them.
enum : int {
    GFX_WK_VENTANA = 0,    // a plain window
    GFX_WK_CONTROL = 1,    // a control (CGFXControl and the classes made from it)
    GFX_WK_DIALOGO = 2,    // a dialog (CGFXDialog and the classes made from it)
    GFX_WK_PRINCIPAL = 3,  // the main window (CGFXMainWindow)
};

// A window. Windows form a tree: a child lies inside its parent (coordinates
// are relative to the parent's top-left corner) and above it; siblings are
// kept bottom to top. A window without a parent is shown when it is the main
// window, or, without a main window, as one of the display's top windows.
//
// A window object is created empty; Create makes the window (and may be
// called again after Close); Close removes the window and its children from
// the tree, and is harmless on a window that is not created. Child objects
// are not owned: they belong to whoever made them (the dialog's control
// groups are the exception, CGFXDialog).
//
// Everything runs on the user-interface thread: input events, timers and
// paints are delivered by the engine's message pump, which runs inside
// RunModal (or when a test drives it, pruebas.h).
class CRORIridow {
public:
    CRORIridow();
    virtual ~CRORIridow();
    CRORIridow(const CRORIridow&) = delete;
    CRORIridow& operator=(const CRORIridow&) = delete;

    // ---- virtual operations (in the engine's order) -----------------------
    // Makes the window: parent (null: the main window when there is one),
    // rectangle in the parent's coordinates, text, style, id, foreground
    // colour (texts) and background colour (none: the window does not fill
    // its background). Non-zero on success; 0 when the parent is given but
    // not created. Creating a created window closes it first.
    virtual int Create(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
                       CColor frente = CColor::Ninguno(), CColor fondo = CColor::Ninguno());
    virtual void Close();
    // Called by a modal run whenever no message waits; true asks to be called
    // again at once (a window that animates on its own), false lets the pump
    // wait for input. The base answers false.
    virtual bool ModalIdle();
    // Replaces the text; the old one is wiped in place first (as it is when the window is destroyed).
    virtual void SetText(const char* texto, bool repintar = true);
    virtual const char* GetText() const { return m_sTexto.c_str(); }
    // New rectangle in the parent's coordinates.
    virtual void Move(const CRectangulo& rc, bool repintar = true);
    // Mouse events, with the point in the window's coordinates and the mouse
    // key flags (GFX_MK_...). The base operations do nothing.
    virtual void GFXEvMouseMove(const CPunto& pt, uint32_t teclas);
    virtual void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas);
    virtual void GFXEvMouseLUp(const CPunto& pt, uint32_t teclas);
    virtual void GFXEvMouseLDblClick(const CPunto& pt, uint32_t teclas);
    virtual void GFXEvMouseRDown(const CPunto& pt, uint32_t teclas);
    virtual void GFXEvMouseRUp(const CPunto& pt, uint32_t teclas);
    virtual void GFXEvMouseRDblClick(const CPunto& pt, uint32_t teclas);
    // The wheel turned over the window, `pasos` notches (up positive). By default a vertical
    // scroll bar among the window's children moves (the one beside the point where there are
    // several), else the window's parent is asked.
    virtual void GFXEvMouseWheel(const CPunto& pt, int pasos, uint32_t teclas);
    virtual void GFXEvMouseIn(const CPunto& pt, uint32_t teclas);
    virtual void GFXEvMouseOut(const CPunto& pt, uint32_t teclas);
    // Timer `id` came due (`cuenta` times since it was last delivered).
    virtual void GFXEvTimer(uint32_t id, uint32_t cuenta);
    // Keys by the engine's key codes (keyboard scan codes, 256 added for the
    // extended keys: gfx/teclas.h). The base passes keys and characters on to
    // the parent, up to the modal window.
    virtual void GFXEvKeyDown(int tecla, int repeticion, uint32_t flags);
    virtual void GFXEvKeyUp(int tecla, uint32_t flags);
    // A typed Windows-1252 character (8 Backspace, 13 Enter, 27 Escape, 9 Tab
    // included). True when it was used.
    virtual bool GFXEvChar(unsigned char c, int repeticion);
    virtual void GFXEvKeyboardFocus();
    virtual bool GFXEvLooseKeyboardFocus();
    // Paints the window: the base fills the background colour (when there is
    // one) and draws the window's picture (image 0) at (0, 0), through its
    // mask when it has one.
    virtual void PaintWindow(CGFXDrawContext& dc);
    // A notification from a control below (GFX_EV_...): the base passes it to
    // the parent; a dialog looks it up in its message map first. True when a
    // handler took it.
    virtual bool Notify(int evento, CRORIridow* control);
    // Whether the pointer at a point of the window (its coordinates) is over
    // it; a window that answers false lets the pointer reach what lies below.
    // The base answers true.
    virtual bool AceptaPunto(const CPunto& pt) const;

    // The kind of window (GFX_WK_...): what a window far below asks of its
    // ancestors, e.g. to end the modal run of the screen it lies in.
    virtual int GetWindowKind() const { return GFX_WK_VENTANA; }

    // ---- tree and geometry ------------------------------------------------
    // The nearest ancestor (not the window itself) of one of the two kinds,
    // or null.
    CRORIridow* GetAncestorOfKind(int tipo, int otroTipo = -1) const;
    bool IsCreated() const { return m_bCreada; }
    CRORIridow* GetParent() const { return m_pPadre; }
    int GetChildCount() const { return static_cast<int>(m_aHijos.size()); }
    // Child i from the bottom (0) to the top.
    CRORIridow* GetChild(int i) const;
    // True when `antecesor` is this window or one of its ancestors.
    bool IsDescendantOf(const CRORIridow* antecesor) const;
    const CRectangulo& GetRect() const { return m_rc; }
    int Width() const { return m_rc.Width(); }
    int Height() const { return m_rc.Height(); }
    // (0, 0)-(width, height).
    CRectangulo CliRect() const { return CRectangulo(0, 0, m_rc.Width(), m_rc.Height()); }
    CRectangulo GetClientRect() const { return CliRect(); }
    // The window's rectangle in screen (main window) coordinates.
    CRectangulo GetAbsRect() const;
    CPunto AbsToCli(const CPunto& p) const;
    CPunto CliToAbs(const CPunto& p) const;
    // Raises the window above its siblings / lowers it below them / raises it
    // one place.
    void MoveToTop(bool repintar = true);
    void MoveToBottom(bool repintar = true);
    void MoveWndUp(bool repintar = true);

    // ---- attributes ---------------------------------------------------------
    uint32_t GetId() const { return m_nId; }
    void SetId(uint32_t id) { m_nId = id; }
    uint32_t GetStyle() const { return m_nEstilo; }
    void SetStyle(uint32_t estilo) { m_nEstilo = estilo; }
    uint32_t GetFlags() const { return m_nFlags; }
    void SetFlags(uint32_t flags) { m_nFlags = flags; }
    void Enable(bool activa, bool repintar = true);
    bool IsEnabled() const { return !(m_nFlags & GFX_WF_DESACTIVADA); }
    void ShowWindow(bool visible);
    bool IsVisible() const { return m_bVisible; }
    // Visible with every ancestor visible.
    bool IsShown() const;
    void SetColorFG(CColor c, bool repintar = true);
    void SetColorBG(CColor c, bool repintar = true);
    CColor GetColorFG() const { return m_cFrente; }
    CColor GetColorBG() const { return m_cFondo; }
    void SetFont(const char* nombre, bool repintar = true);
    void SetFont(CGFXFontInfo* fuente, bool repintar = true);
    CGFXFontInfo* GetFont() const { return m_pFuente; }
    // Margin of the text inside statics and buttons, in pixels.
    void SetMargin(int margen) { m_nMargen = margen; }
    int GetMargin() const { return m_nMargen; }
    // The data word: a value (or a record pointer) the program keeps in the window.
    void SetData(uintptr_t dato) { m_nDato = dato; }
    uintptr_t GetData() const { return m_nDato; }
    void SetDataPtr(const void* p) { m_nDato = reinterpret_cast<uintptr_t>(p); }
    template <class T>
    T* GetDataPtr() const { return reinterpret_cast<T*>(m_nDato); }

    // ---- pictures -----------------------------------------------------------
    // Image `estado` (0..5) of the window: a picture (not owned) with an
    // optional 8-bit mask, or a file loaded by path (owned by the window).
    // Buttons choose their image by their state; other windows show image 0.
    // The mode, alpha and extra values are kept for the program and do not
    // change the drawing. Giving a null picture removes the image.
    void SetImage(CGFXSurface* imagen, CGFXSurface* mascara, int estado, int modo = 0, int alfa = 50, int extra = 0);
    void SetImage(CGFXSurface* imagen, int estado = 0, int modo = 0, int alfa = 50, int extra = 0);
    // Loads the file (at the display's depth); false when it cannot be read,
    // which leaves that image empty.
    bool SetImage(const char* ruta, int estado = 0, int modo = 0, int alfa = 50, int extra = 0);
    CGFXSurface* GetImage(int estado) const;
    CGFXSurface* GetImageMask(int estado) const;
    // Frees image `estado`, or every image with -1.
    void FreeImage(int estado = -1);
    // Two drawing bytes of the window's picture, kept for the program.
    void SetImageBytes(uint8_t a, uint8_t b) { m_abImagen[0] = a; m_abImagen[1] = b; }
    uint8_t GetImageByte(int i) const { return m_abImagen[i & 1]; }

    // ---- paint ----------------------------------------------------------------
    // Asks for a repaint of the window (or of a rectangle of it, in its
    // coordinates); with `ahora` the repaint is done before returning.
    void Invalidate(bool ahora = false);
    void Invalidate(const CRectangulo& rc, bool ahora = false);

    // ---- timers -----------------------------------------------------------------
    // Starts (or restarts with a new period) timer `id`, delivered to
    // GFXEvTimer every `ms` milliseconds (at least 1) on the interface thread.
    void SetTimer(uint32_t id, uint32_t ms);
    void KillTimer(uint32_t id);
    bool HasTimer(uint32_t id) const;

    // ---- keyboard focus ---------------------------------------------------------
    void SetKeyboardFocus();
    bool HasKeyboardFocus() const { return GetKeyboardFocus() == this; }
    static CRORIridow* GetKeyboardFocus();

    // ---- modal runs ---------------------------------------------------------------
    // Runs the engine's message pump until EndModal is called on this window;
    // gives the value passed to EndModal. Runs nest: a handler may run
    // another window modally. A CGFXException thrown by a handler, a timer or
    // a paint during the run ends the run and reaches the caller of RunModal.
    // While a window runs modally, input goes only to it and its descendants.
    int RunModal();
    // Ends this window's modal run with `resultado` once control returns to
    // its pump (at once when it is the innermost run). On a window that is
    // not running, the value is kept and nothing else happens.
    void EndModal(int resultado);
    bool IsRunningModal() const { return m_bEnModal; }
    int GetModalResult() const { return m_nResultadoModal; }
    // The innermost window running modally, or null.
    static CRORIridow* modalWindow;
    // True when input may reach this window under the current modal run: no
    // modal window, or the modal window is the main window, or it is this
    // window or one of its first ten ancestors.
    bool IsActiveUnderModal() const;

    // ---- cursor, tooltips, transitions, palette ---------------------------------
    // The pointer's shape by name: "Wait", "curbot1" (a hand), "" or "normal"
    // the arrow. One for the whole program.
    void SetCursor(const char* nombre) { ChangeCursor(nombre); }
    static void ChangeCursor(const char* nombre);
    static const char* GetCursorName();
    void SetToolTipText(const char* texto, bool mostrarYa = false);
    const char* GetToolTipText() const { return m_sToolTip.c_str(); }
    // The window that shows the tooltip of the control under the pointer
    // (its text is set to it); null for none.
    static void SetFixedToolTipWindow(CRORIridow* ventana);
    static CRORIridow* GetFixedToolTipWindow();
    // The opening transition of the window; kept, and the window repainted whole.
    void SetOpenMode(int modo);
    int GetOpenMode() const { return m_nModoApertura; }
    static bool OpenModesEnabled() { return openModesOn; }
    // Loads the display palette by name (kept in `Palette`); true when a
    // palette file of that name was read, false when the default stays.
    bool LoadPal(const char* nombre);
    // Fades the whole display to black / back to full brightness, presenting
    // the steps when a display is shown.
    static void PaletteDarken(int pasos = 8);
    static void PaletteLighten(int pasos = 8);

    // ---- engine-wide settings -------------------------------------------------------
    static bool openModesOn;     // screen transitions on
    static bool startFull;       // start in full screen
    static bool fullScreen;      // the display is in full screen now
    static bool constantUpdate;  // show the screen after every idle call of an animating window
    static int language;         // 0 Spanish, 1 English, 2 Italian, 3 Catalan, 4 Argentine, 5 French, 6 German
    static uint8_t keyboardMap[512];  // 1 while the key of that code is down
    static CGFXPalette* Palette;      // the display palette (never null)

protected:
    // Sends a notification to this window's parent chain (see Notify).
    bool NotificarPadre(int evento);
    // The current image index a base window paints (buttons override).
    virtual int ImagenActual() const { return 0; }
    // Draws image `i` (with its mask) at (x, y); false when there is none.
    bool DibujarImagen(CGFXDrawContext& dc, int i, int x, int y) const;
    // Overwrites a text's letters with zeros where they lie (a password given up).
    static void BorrarTextoEnSitio(std::string& s);

private:
    void AsignarTexto(const char* texto);
    friend class CGFXSistema;
    struct Imagen {
        CGFXSurface* pImagen = nullptr;
        CGFXSurface* pMascara = nullptr;
        std::unique_ptr<CGFXSurface> pPropia;  // loaded by path
        int nModo = 0, nAlfa = 50, nExtra = 0;
    };
    void QuitarDePadre();

    CRORIridow* m_pPadre = nullptr;
    std::vector<CRORIridow*> m_aHijos;  // bottom to top
    bool m_bCreada = false;
    bool m_bVisible = true;
    CRectangulo m_rc;
    std::string m_sTexto;
    std::string m_sToolTip;
    uint32_t m_nEstilo = 0;
    uint32_t m_nId = 0;
    uint32_t m_nFlags = 0;
    CColor m_cFrente = CColor::Ninguno();
    CColor m_cFondo = CColor::Ninguno();
    CGFXFontInfo* m_pFuente = nullptr;
    int m_nMargen = 0;
    uintptr_t m_nDato = 0;
    Imagen m_aImagenes[6];
    uint8_t m_abImagen[2] = {0, 0};
    int m_nModoApertura = 0;
    bool m_bEnModal = false;
    bool m_bFinModal = false;
    int m_nResultadoModal = 0;
};
