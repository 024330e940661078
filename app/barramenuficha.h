// CBarraMenuFicha, the drop-down menu bar along the bottom of the player card: a caption strip with
// a button at its right; a click on the button opens the bar's items in a column above it, 16 pixels
// apart, the first nearest the bar; a chosen item, a second click or the pointer leaving closes them.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "platform/lienzo/gfx/superficie.h"

class CBarraMenuFicha : public CBotonMenu {
public:
    static constexpr int kAltoOpcion = 16;

    // The bar in `rc` with its caption; the items' column stands over it.
    // Only the button part right of the strip takes clicks.
    int Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id);
    // Whether the bar offers an item with that command.
    bool TieneOpcion(int id) const;
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CGFXSurface m_BotonOn, m_BotonOff, m_BotonAlfa, m_Tira, m_TiraAlfa;
};
