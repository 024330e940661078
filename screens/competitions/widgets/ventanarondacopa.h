// CVentanaRondaCopa: the caption bar above the list of a cup round's matches, in seven layouts.
#pragma once
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"

class CVentanaRondaCopa : public CRORIridow {
public:
    static constexpr int kEtiquetas = 4;
    // Layouts 0 to 6: two legs, one match with extra time, one match with a replay, in their
    // placements; any other layout shows the bar without captions. False only when the bar's own
    // window cannot be created.
    bool Crear(CRORIridow* padre, const CRectangulo& rc, int disposicion);
    CGFXStaticControl& Etiqueta(int i) { return m_aEtiquetas[i]; }

private:
    CGFXStaticControl m_aEtiquetas[kEtiquetas];
    CGFXSurface m_imagen;
    CGFXSurface m_mascara;
};
