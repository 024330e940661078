// The standings pages' header bars and zone icons.
#include "screens/competitions/cabecerasclasificacion.h"

#include <cstdio>

#include "platform/lienzo/gfx/ventanaprincipal.h"

namespace CabecerasClasificacion {

void Cargar(CGFXSurface& imagen, CGFXSurface* mascara, const char* nombre)
{
    char ruta[256];
    std::snprintf(ruta, sizeof(ruta), "%s%s_off.bmp", kCarpeta, nombre);
    imagen.Create(ruta, 0, -1, GFXGetDepth());
    if (mascara) {
        std::snprintf(ruta, sizeof(ruta), "%s%s_alpha.bmp", kCarpeta, nombre);
        mascara->CreateAlpha(ruta);
    }
}

bool Crear(CGFXStaticControl& cabecera, CRORIridow* ventana, int x, const char* texto, CGFXSurface& imagen,
           CGFXSurface* mascara, bool margenCero)
{
    const int ancho = imagen.IsEmpty() ? 22 : imagen.Width();
    const int alto = imagen.IsEmpty() ? 17 : imagen.Height();
    if (!cabecera.Create(ventana, CRectangulo(x, 0, x + ancho, alto), texto, 0x800, 0, CColor(255, 255, 255),
                         CColor::Ninguno()))
        return false;
    if (margenCero)
        cabecera.SetMargin(0);
    if (!imagen.IsEmpty())
        cabecera.SetImage(&imagen, mascara && !mascara->IsEmpty() ? mascara : nullptr, 0, 0, 50, 0);
    return true;
}

void CargarIconos(CGFXSurface iconos[kNumIconosZona], CGFXSurface mascaras[kNumIconosZona])
{
    static const char* const kNombres[kNumIconosZona] = {"ico_ceuropa", "ico_uefa", "ico_desciende", "ico_ascenso"};
    char ruta[256];
    for (int i = 0; i < kNumIconosZona; ++i) {
        std::snprintf(ruta, sizeof(ruta), "%s%s.bmp", kCarpeta, kNombres[i]);
        iconos[i].Create(ruta, 0, -1, GFXGetDepth());
        std::snprintf(ruta, sizeof(ruta), "%s%s_alpha.bmp", kCarpeta, kNombres[i]);
        mascaras[i].CreateAlpha(ruta);
    }
}

}  // namespace CabecerasClasificacion
