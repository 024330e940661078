// The wide selectable row: creation and painting.
#include "screens/club/management/botoninfo.h"

#include <algorithm>
#include <cstring>

#include "app/ventanaimagen.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/pasoscomunes.h"

int CBotonInfo::Crear(CRORIridow* padre, const CRectangulo& rc, uint32_t id, const char* texto, const char* fuente)
{
    if (!Create(padre, CRectangulo(rc.left, rc.top, rc.left + 395, rc.bottom), "", 0x800, id))
        return 0;
    // Wrapped at the 395 pixels it is made with, so that no line runs past the drawn part; a text
    // whose lines are taller than the row (a long offer in French or German) takes the next smaller
    // faces of the rows' family rather than running over the row's lower edge.
    for (const char* cara : {fuente, "helncb11", "helncb10"}) {
        SetFont(cara, false);
        SetText(texto ? texto : "", false);
        PonerTextoAjustado(this, texto);
        const CGFXFontInfo* f = GetFont();
        const char* envuelto = GetText() ? GetText() : "";
        const int lineas = 1 + static_cast<int>(std::count(envuelto, envuelto + std::strlen(envuelto), '\n'));
        if (!f || lineas * f->GetHeight() <= rc.Height() - 2)
            break;
    }
    Move(rc, false);
    return 1;
}

void CBotonInfo::Imagenes(const char* fondo, const char* marcado, const char* icono)
{
    SetImage(fondo, 0);
    SetImage(icono, 1);
    SetImage(marcado, 2);
}

void CBotonInfo::PaintWindow(CGFXDrawContext& dc)
{
    const CRectangulo rc = CliRect();
    const int ancho = std::min(rc.Width(), kAnchoRecorte);
    // A background wider than the row keeps its right end: the picture's last pixels are drawn at
    // the row's right edge, so that a row made narrower than its picture still shows its border.
    auto fondo = [&](int i) {
        const CGFXSurface* img = GetImage(i);
        DibujarSiHay(dc, img, GetImageMask(i), 0, 0);
        const CGFXSurface* mascara = GetImageMask(i);
        if (img && !img->IsEmpty() && img->Width() > rc.Width() && (!mascara || mascara->IsEmpty())) {
            const int k = std::min(kBordeFondo, rc.Width());
            dc.DrawBitmap(*img, CRectangulo(rc.Width() - k, 0, rc.Width(), rc.Height()), CPunto(img->Width() - k, 0));
        }
    };
    fondo(0);
    if (Encendido())
        fondo(2);
    if (const CGFXSurface* icono = GetImage(1); icono && !icono->IsEmpty())
        DibujarSiHay(dc, icono, GetImageMask(1), (kAnchoIcono - icono->Width()) / 2, (rc.Height() - icono->Height()) / 2);
    dc.SetColorFG(Encendido() ? CColor(255, 255, 0) : CColor(255, 255, 255));
    dc.Text(CRectangulo(kAnchoIcono, 0, ancho, rc.Height()), GetText(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}
