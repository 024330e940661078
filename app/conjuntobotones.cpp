// Sets of buttons of which one is checked at a time.
#include "app/conjuntobotones.h"

#include "platform/lienzo/gfx/boton.h"

void MarcarEnConjunto(CGFXButtonControl& boton)
{
    boton.SetCheck(1);
    CRORIridow* padre = boton.GetParent();
    if (!padre || !(boton.GetStyle() & kEstiloConjunto))
        return;
    // The set: from the nearest start at or before the button to the next start.
    int propio = -1;
    for (int i = 0; i < padre->GetChildCount(); ++i)
        if (padre->GetChild(i) == &boton)
            propio = i;
    int inicio = 0;
    for (int i = propio; i >= 0; --i)
        if ((padre->GetChild(i)->GetStyle() & (kEstiloConjunto | kEstiloPrimeroConjunto)) ==
            (kEstiloConjunto | kEstiloPrimeroConjunto)) {
            inicio = i;
            break;
        }
    for (int i = inicio; i < padre->GetChildCount(); ++i) {
        CRORIridow* v = padre->GetChild(i);
        const uint32_t estilo = v->GetStyle();
        if (i > propio && (estilo & kEstiloPrimeroConjunto) && (estilo & kEstiloConjunto))
            break;
        if (v == &boton || !(estilo & kEstiloConjunto))
            continue;
        if (auto* b = dynamic_cast<CGFXButtonControl*>(v))
            b->SetCheck(0);
    }
}
