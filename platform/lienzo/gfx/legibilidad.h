// The legibility check of drawn texts: a text cut by its box, or too close in colour to what lies beneath.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/lienzo/gfx/tipos.h"

class CRORIridow;

// While the check is on, every text a draw context draws is looked at before
// its ink is laid down:
//  - cut: some ink pixel (coverage of half or more) falls outside the text's
//    box or outside the window's visible area, so that part of a letter is not
//    drawn. A control that shortens or wraps its text first is judged on what
//    it then draws.
//  - contrast: the ratio of relative luminances (L1 + 0.05) / (L2 + 0.05)
//    between the colour the ink shows (the text colour at its intensity) and
//    the median of the opaque pixels beneath the ink is under 3. A text drawn
//    again at most two pixels away in another colour right after (a shadow
//    and its text) is judged on the text on top.
// Each fault is kept with the screen (the window below the main window that
// holds the control), the control and the text's key (from the hook the text
// tables install; empty without one).
struct GFXFaltaTexto {
    enum ETipo { kCortado, kContraste };
    ETipo tipo = kCortado;
    std::string pantalla;  // "Class#id" of the screen window
    std::string control;   // "Class#id" of the window being painted ("" over a picture)
    std::string clave;     // the text's key, or ""
    std::string texto;     // the text as drawn (Windows-1252)
    CRectangulo rc;        // the box, picture coordinates
    CRectangulo rcTinta;   // the ink of the text, picture coordinates
    double contraste = 0;  // the ratio found (contrast faults)
    CColor tinta, fondo;   // the colour the ink shows and the median beneath it (contrast faults)
    int pixelesFuera = 0;  // ink pixels outside the box (cut faults)
};

// Every text looked at while the check is on, with where each of its lines
// laid ink (picture coordinates of the surface drawn on): for a check of texts
// that run into each other. Kept until GFXBorrarFaltasTexto.
class CGFXSurface;
struct GFXTextoDibujado {
    const CGFXSurface* superficie = nullptr;
    std::string pantalla;  // as in GFXFaltaTexto
    std::string control;
    std::string clave;
    std::string texto;
    std::vector<CRectangulo> lineas;  // the ink of each line drawn
    // A sample of its pixels of solid ink and of the clear pixels between its
    // letters, with the colour each had once the text was drawn.
    std::vector<std::pair<CPunto, CColor>> tinta, claros;
};
const std::vector<GFXTextoDibujado>& GFXTextosDibujados();
// Whether a text drawn on `superficie` still shows there: half or more of its
// solid ink and half or more of the clear pixels between its letters keep
// their colours (a picture or window painted over it since changes one or
// the other).
bool GFXTextoVisible(const GFXTextoDibujado& texto, const CGFXSurface& superficie);
// The pairs (a < b, places in `textos` from `desde` on) of texts drawn on
// `superficie` and still showing there whose inks overlap by at least 2 pixels
// each way, so that letters of one run into the other. The same text drawn
// again where it stands or at most 2 pixels away (a redraw, a shadow, an
// outline) is no pair.
std::vector<std::pair<size_t, size_t>> GFXTextosSolapados(const std::vector<GFXTextoDibujado>& textos,
                                                          const CGFXSurface& superficie, size_t desde = 0);

// The contrast under which a text counts as illegible.
constexpr double kContrasteMinimo = 3.0;

void GFXComprobarTextos(bool activo);
bool GFXComprobandoTextos();
const std::vector<GFXFaltaTexto>& GFXFaltasTexto();
void GFXBorrarFaltasTexto();

// The key of a text as the text tables know it (by the text's address or its
// content), or null; installed by the layer that owns the tables.
using FnClaveTexto = const char* (*)(const char* texto);
void GFXPonerClaveTexto(FnClaveTexto fn);

// The relative luminance (0..1) of a colour, and the contrast ratio (1..21)
// of two colours.
double GFXLuminancia(CColor c);
double GFXContraste(CColor a, CColor b);
// How far apart two colours (0xRRGGBB) lie in red, green and blue (0..441).
double GFXDistanciaColor(uint32_t a, uint32_t b);
// The text colour to draw on `fondo`: `texto` itself when it contrasts 3:1 or
// more with it, else black or white, whichever contrasts more.
CColor GFXColorLegible(CColor texto, CColor fondo);
class CGFXSurface;
// The same over a picture: against the median (by luminance) of the
// picture's pixels inside `rc` (picture coordinates); `texto` itself when the
// rectangle holds none of them.
CColor GFXColorLegibleEn(const CGFXSurface& imagen, const CRectangulo& rc, CColor texto);
// The colour of a disabled caption on `fondo`: the legible colour of `texto`
// (GFXColorLegible) faded halfway into the ground, as a disabled control
// looks, or faded less where half would fall under 3.3:1, so that it still
// reads with room for the display's rounding of its colour.
CColor GFXColorApagado(CColor texto, CColor fondo);
// The same over a picture, against the median beneath `rc` as above, and
// faded no further than reads 3:1 on the quarter of those pixels nearest the
// caption in light (a shaded button face: its darker quarter under a dark
// caption), so that it reads wherever on the face its letters fall.
CColor GFXColorApagadoEn(const CGFXSurface& imagen, const CRectangulo& rc, CColor texto);

// "Class#id" of a window (the class as the program names it); "" for null.
std::string GFXNombreVentana(const CRORIridow* v);
// The screen that holds a window: the highest window below the main window
// (or the root of its tree); null for null.
const CRORIridow* GFXPantallaDe(const CRORIridow* v);

class CGFXSurface;
// The draw context's steps for one text call: its start, each line about to
// be drawn (its coverage picture at `destino`, picture coordinates, inside the
// window's visible area `visible`, over `superficie`), and its end, which
// records the faults.
void GFXEmpezarTexto(const CRORIridow* ventana, const char* texto, const CRectangulo& caja, CColor color,
                     int intensidad);
void GFXComprobarLinea(const CGFXSurface& superficie, const CGFXSurface& cobertura, const CRectangulo& destino,
                       const CRectangulo& visible);
void GFXTerminarTexto();
// The part of `superficie` a repaint is drawing (null: no repaint under way). Ink of a text that falls
// outside it is not drawn by this repaint, which leaves the pixels there as the paint before drew
// them: it counts neither as cut nor for the contrast. A window that only repaints part of the
// screen is judged where it draws, and whole at its next full repaint.
void GFXPonerZonaRepintada(const CGFXSurface* superficie, const CRectangulo& zona);
