// The buttons under a window that take clicks beside the picture they draw: a live area (the button's
// rectangle, or its inner rectangle where it keeps one) reaching past the picture the button shows at
// rest, so that a click a few pixels below or beside what the player sees presses it.
//
// Judged are the buttons whose face is their picture: the game's plain, image, option, check-box,
// auto-repeat, range and menu buttons with a resting picture and no background of their own. Left
// out are the standard bevelled face and the drop-downs that wear it (drawn over the whole
// rectangle), shaped buttons (they answer only on their shape) and hidden windows with all they hold.
#pragma once

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/botones.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/ventana.h"

struct SBotonFueraDeImagen {
    std::string nombre;  // "Class#id" of the button, after its parent's
    std::string texto;   // its caption
    CRectangulo vivo;    // its live area (its whole rectangle, for a cut plate), in its own coordinates
    CRectangulo imagen;  // where its resting picture lies, in its own coordinates
};

// Where a button draws its resting picture, in its own coordinates: empty when it has none or its
// face is drawn some other way (see above). Only the kinds whose face is their picture alone are
// judged: a screen's own kind (a row, a column heading, a marker with its number) draws more than its
// picture, or its picture elsewhere.
inline CRectangulo ImagenDeBoton(const CGFXButtonControl& b)
{
    const std::type_info& clase = typeid(b);
    const bool centrada = clase == typeid(CBotonRango);
    if (!centrada && clase != typeid(CGFXButtonControl) && clase != typeid(CBotonOpcion) &&
        clase != typeid(CBotonImagen) && clase != typeid(CBotonCasilla) && clase != typeid(CBotonImagenRepeticion) &&
        clase != typeid(CBotonMenu))
        return {};
    if (!b.GetColorBG().EsNinguno() && !(b.GetStyle() & (0x800 | 0x4000)))
        return {};
    // A scroll bar's arrows span the bar, whose own ground shows round their pictures.
    if (dynamic_cast<const CGFXScrollBarControl*>(b.GetParent()))
        return {};
    const CGFXSurface* imagen = b.GetImage(0);
    if (!imagen || imagen->IsEmpty())
        return {};
    // A range drop-down centres its picture; the others draw it from their top left.
    if (centrada) {
        const int x = (b.Width() - imagen->Width()) / 2, y = (b.Height() - imagen->Height()) / 2;
        return CRectangulo(x, y, x + imagen->Width(), y + imagen->Height());
    }
    return CRectangulo(0, 0, imagen->Width(), imagen->Height());
}

// The live area of a button in its own coordinates: its inner rectangle where it keeps one.
inline CRectangulo AreaVivaDeBoton(const CGFXButtonControl& b)
{
    const CRectangulo& interior = b.GetInnerRect();
    return interior.Width() > 0 && interior.Height() > 0 ? interior : b.CliRect();
}

// Calls `f` on every shown button under `raiz` (itself included); a hidden window hides what it holds.
template <class F>
inline void ParaCadaBotonMostrado(const CRORIridow& raiz, F&& f)
{
    if (!raiz.IsCreated() || !raiz.IsShown())
        return;
    if (const auto* b = dynamic_cast<const CGFXButtonControl*>(&raiz))
        f(*b);
    for (int i = 0; i < raiz.GetChildCount(); ++i)
        if (const CRORIridow* hijo = raiz.GetChild(i))
            ParaCadaBotonMostrado(*hijo, f);
}

// A button as a report names it: its window's name, its own and where it stands.
inline std::string DondeBoton(const CGFXButtonControl& b)
{
    return GFXNombreVentana(b.GetParent()) + " > " + GFXNombreVentana(&b) + " at " +
           std::to_string(b.GetAbsRect().left) + "," + std::to_string(b.GetAbsRect().top);
}

// Every shown button under `raiz` (itself included) whose live area reaches past its resting picture.
inline void BuscarBotonesFueraDeImagen(const CRORIridow& raiz, std::vector<SBotonFueraDeImagen>& fuera)
{
    ParaCadaBotonMostrado(raiz, [&](const CGFXButtonControl& b) {
        const CRectangulo imagen = ImagenDeBoton(b);
        const CRectangulo vivo = AreaVivaDeBoton(b);
        if (imagen.Width() > 0 && (vivo.left < imagen.left || vivo.top < imagen.top || vivo.right > imagen.right ||
                                   vivo.bottom > imagen.bottom))
            fuera.push_back({DondeBoton(b), b.GetText(), vivo, imagen});
    });
}

inline std::vector<SBotonFueraDeImagen> BotonesFueraDeImagen(const CRORIridow& raiz)
{
    std::vector<SBotonFueraDeImagen> fuera;
    BuscarBotonesFueraDeImagen(raiz, fuera);
    return fuera;
}

// Every shown button under `raiz` (itself included) whose resting or pressed picture runs past the
// button's right or bottom edge: the part of the plate beyond it, its border among it, is cut.
inline void BuscarBotonesConPlacaCortada(const CRORIridow& raiz, std::vector<SBotonFueraDeImagen>& cortados)
{
    ParaCadaBotonMostrado(raiz, [&](const CGFXButtonControl& b) {
        // A button parked out of its parent's sight until it is wanted (the highlights' replay) shows
        // nothing.
        if (b.GetParent()) {
            const CRectangulo r = b.GetAbsRect(), p = b.GetParent()->GetAbsRect();
            if (r.right <= p.left || r.left >= p.right || r.bottom <= p.top || r.top >= p.bottom)
                return;
        }
        CRectangulo imagen = ImagenDeBoton(b);
        // The pressed picture is drawn where the resting one is.
        if (const CGFXSurface* pulsada = b.GetImage(2); imagen.Width() > 0 && pulsada && !pulsada->IsEmpty()) {
            imagen.right = std::max(imagen.right, imagen.left + pulsada->Width());
            imagen.bottom = std::max(imagen.bottom, imagen.top + pulsada->Height());
        }
        const CRectangulo boton = b.CliRect();
        if (imagen.Width() > 0 && (imagen.right > boton.right || imagen.bottom > boton.bottom))
            cortados.push_back({DondeBoton(b), b.GetText(), boton, imagen});
    });
}

inline std::vector<SBotonFueraDeImagen> BotonesConPlacaCortada(const CRORIridow& raiz)
{
    std::vector<SBotonFueraDeImagen> cortados;
    BuscarBotonesConPlacaCortada(raiz, cortados);
    return cortados;
}

// One line naming such a button, for a test's message; `area` names what `vivo` holds.
inline std::string DescribirBotonFueraDeImagen(const SBotonFueraDeImagen& f, const char* area = "live")
{
    auto rc = [](const CRectangulo& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
               std::to_string(r.bottom);
    };
    return f.nombre + " \"" + f.texto + "\" " + area + " " + rc(f.vivo) + " picture " + rc(f.imagen);
}
