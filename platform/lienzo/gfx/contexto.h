// CGFXDrawContext: drawing into a picture at an origin, inside a clip, with a font, colours and text flags.
#pragma once
#include <string>
#include <vector>

#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/tipos.h"

class CRORIridow;

// Text flags of Text: horizontal 0x20 left, 0x40 right, neither centred;
// vertical 0x01 top, 0x02 bottom, neither centred; intensity 0x80 half
// (128), 0x100 or no intensity bit full (256). '\n' starts a new line.
enum : int {
    GFX_TXT_ARRIBA = 0x01,
    GFX_TXT_ABAJO = 0x02,
    GFX_TXT_IZQUIERDA = 0x20,
    GFX_TXT_DERECHA = 0x40,
    GFX_TXT_MEDIO = 0x80,
    GFX_TXT_LLENO = 0x100,
};

// What a window's paint receives: every coordinate is the window's (client)
// coordinate; drawing stays inside the window and inside the area being
// repainted. A context can also be made over any picture (origin (0, 0), the
// whole picture as clip), to compose pictures off screen.
class CGFXDrawContext {
public:
    explicit CGFXDrawContext(CGFXSurface& destino);
    // Over `destino`, with the context's (0, 0) at `origen` of the picture
    // and drawing limited to `recorte` (picture coordinates).
    CGFXDrawContext(CGFXSurface& destino, const CPunto& origen, const CRectangulo& recorte);

    // ---- state ----------------------------------------------------------
    void SetFont(const char* nombre) { m_pFuente = GFXGetFontInfo(nombre); }
    void SetFont(CGFXFontInfo* fuente) { m_pFuente = fuente ? fuente : GFXGetFontInfo(nullptr); }
    CGFXFontInfo* GetFont() const { return m_pFuente; }
    void SetColorFG(CColor c) { m_cFrente = c; }
    void SetColorBG(CColor c) { m_cFondo = c; }
    CColor GetColorFG() const { return m_cFrente; }
    CColor GetColorBG() const { return m_cFondo; }
    void SetTextFlags(int flags) { m_nFlags = flags; }
    int GetTextFlags() const { return m_nFlags; }
    // The area being repainted, in the context's coordinates.
    CRectangulo GetPaintRect() const { return m_rcRecorte.Desplazado(-m_ptOrigen.x, -m_ptOrigen.y); }
    void SetPaintRect(const CRectangulo& rc);
    CGFXSurface& GetSurface() { return *m_pDestino; }
    const CPunto& GetOrigin() const { return m_ptOrigen; }
    // The window being painted (null for a context over a picture).
    CRORIridow* GetWindow() const { return m_pVentana; }
    void SetWindow(CRORIridow* v) { m_pVentana = v; }

    // ---- drawing ----------------------------------------------------------
    // A missing colour argument (none) means the foreground colour.
    void FillRect(const CRectangulo& rc, CColor color = CColor::Ninguno(), int alfa = 256);
    void Frame(const CRectangulo& rc, CColor color = CColor::Ninguno());
    // A text in the rectangle in the foreground colour and font; `flags` -1
    // takes the context's text flags.
    void Text(const CRectangulo& rc, const char* texto, int flags = -1);
    // A text with its top-left corner at (x, y).
    void Text(int x, int y, const char* texto);
    // The colour to draw a text in at `rc` over what is drawn there already:
    // `color` when it contrasts 3:1 or more with it, else black or white (for
    // colours that a table or a picture pairs with a ground too close to them).
    CColor ColorLegible(const CRectangulo& rc, CColor color) const;
    // The colour of a disabled caption over what is drawn under `rc` (GFXColorApagadoEn).
    CColor ColorApagado(const CRectangulo& rc, CColor color) const;
    void DrawBitmap(const CGFXSurface& src, int x, int y);
    void DrawBitmap(const CGFXSurface& src, const CRectangulo& destino, const CPunto& origen);
    void DrawBitmapEx(const CGFXSurface& src, int x, int y, int modo, int param1, int param2, int nivel);
    void DrawMix(const CGFXSurface& imagen, const CGFXSurface& mascara, const CRectangulo& destino,
                 const CPunto& origen = CPunto(), int nivel = 256);
    void DrawMix(const CGFXSurface& imagen, const CGFXSurface& mascara, int x, int y, int nivel = 256);
    void DrawMask(const CGFXSurface& mascara, int x, int y, CColor color = CColor::Ninguno(), int nivel = 256);
    // The mask smeared over `fuerza` pixels and painted in the colour (the
    // shimmering of the screen titles).
    void DrawMaskBlur(const CGFXSurface& mascara, int x, int y, CColor color, int fuerza);
    void DrawStretch(const CGFXSurface& src, const CRectangulo& destino);
    void DrawStretch(const CGFXSurface& src, const CRectangulo& destino, const CRectangulo& fuente);
    void Line(int x0, int y0, int x1, int y1, CColor color = CColor::Ninguno());
    void Gradient(const CRectangulo& rc, CColor desde, CColor hasta, bool vertical = true);
    // A reduced copy of the whole picture the context draws into (the goal
    // gallery's thumbnails of the screen): `destino` becomes ancho x alto.
    bool GetThumbNail(CGFXSurface& destino, int ancho, int alto) const;

private:
    // Sets the picture's clip for one drawing call and records the call.
    class Llamada;
    CColor Color(CColor c) const { return c.EsNinguno() ? m_cFrente : c; }

    CGFXSurface* m_pDestino;
    CPunto m_ptOrigen;
    CRectangulo m_rcRecorte;  // picture coordinates
    CGFXFontInfo* m_pFuente;
    CColor m_cFrente = CColor(0, 0, 0);
    CColor m_cFondo = CColor::Ninguno();
    int m_nFlags = 0;
    CRORIridow* m_pVentana = nullptr;
};

// ---- record of drawing calls (for tests) ------------------------------------
// While recording is on, every drawing call of every context is kept: the
// operation's name ("FillRect", "Text", "DrawBitmap", ...), the window being
// painted, the rectangle in picture coordinates, the colour and the text.
struct GFXLlamadaDibujo {
    std::string operacion;
    const CRORIridow* ventana = nullptr;
    CRectangulo rc;
    CColor color;
    std::string texto;
};
void GFXGrabarDibujo(bool activo);
bool GFXGrabandoDibujo();
const std::vector<GFXLlamadaDibujo>& GFXLlamadasDibujo();
void GFXBorrarLlamadasDibujo();
