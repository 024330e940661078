// The picture window of the competition pages.
#include "screens/competitions/widgets/ventanagrafico.h"

#include "platform/lienzo/gfx/ventanaprincipal.h"

CVentanaGrafico::~CVentanaGrafico()
{
    // The surface goes before the window that shows it.
    FreeImage();
    m_imagen.Destroy();
}

bool CVentanaGrafico::CrearCentrada(CRORIridow* padre, int x, int y, const char* ruta)
{
    m_imagen.Destroy();
    m_imagen.Create(ruta, 0, -1, GFXGetDepth());
    const int w = m_imagen.Width();
    const int h = m_imagen.Height();
    const int izquierda = x - w / 2;
    const int arriba = y - h / 2;
    const bool creada =
        Create(padre, CRectangulo(izquierda, arriba, izquierda + 2 * w, arriba + 2 * h), "", 0x800, 0) != 0;
    SetImage(ruta, 0, 64, 50, 0);
    Invalidate(false);
    return creada;
}
