// CBotonInfo, the wide selectable row of the TV offers and the commercial information screens: a
// background, a second background over it while checked or pressed, an icon centred in the row's
// left 200 pixels, and the row's text to the right of it (white, yellow while checked or pressed).
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/boton.h"

class CBotonInfo : public CGFXButtonControl {
public:
    static constexpr int kAnchoIcono = 200;
    static constexpr int kAnchoRecorte = 596;  // nothing is drawn further right
    static constexpr int kBordeFondo = 12;     // the background's right end kept in a narrower row

    // Creates the row in `rc` with its text in the font: first 395 wide, the text word-wrapped to
    // that width, then moved to its place.
    int Crear(CRORIridow* padre, const CRectangulo& rc, uint32_t id, const char* texto, const char* fuente);
    // The three pictures by game path: background, checked background, icon (a missing one is left out).
    void Imagenes(const char* fondo, const char* marcado, const char* icono);
    // Checked or pressed: drawn lit.
    bool Encendido() const { return GetCheck() != 0 || IsPressed(); }
    void PaintWindow(CGFXDrawContext& dc) override;
};
