// CVentanaGrafico: a window that owns one picture and can be placed centred on a point.
#pragma once
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"

class CVentanaGrafico : public CRORIridow {
public:
    CVentanaGrafico() = default;
    ~CVentanaGrafico() override;

    // Loads the picture and creates the window in `padre` with its top-left corner half the picture's
    // size above and left of (x, y), twice the picture's width and height, showing the picture. False
    // when the window cannot be created; a picture that cannot be read leaves it empty.
    bool CrearCentrada(CRORIridow* padre, int x, int y, const char* ruta);

    CGFXSurface& GetImagen() { return m_imagen; }

private:
    CGFXSurface m_imagen;
};
