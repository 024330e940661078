// The ink of a picture a button draws (an arrow, a mark): the pixels whose luminance lies more than 0.3
// from the ground's, the ground being the pixel at (2, 2); and the way an arrow of it points.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/superficie.h"

class CTintaImagen {
public:
    explicit CTintaImagen(const CGFXSurface& imagen) : m_imagen(imagen), m_fondo(imagen.GetPixel(2, 2) & 0xFFFFFF) {}

    bool En(int x, int y) const
    {
        return std::abs(GFXLuminancia(CColor(m_imagen.GetPixel(x, y) & 0xFFFFFF)) - GFXLuminancia(m_fondo)) > 0.3;
    }
    // How many ink pixels row y holds, and column x.
    int EnFila(int y) const
    {
        int n = 0;
        for (int x = 0; x < m_imagen.Width(); ++x)
            n += En(x, y);
        return n;
    }
    int EnColumna(int x) const
    {
        int n = 0;
        for (int y = 0; y < m_imagen.Height(); ++y)
            n += En(x, y);
        return n;
    }

private:
    const CGFXSurface& m_imagen;
    CColor m_fondo;
};

enum class EHaciaFlecha { kArriba, kAbajo, kIzquierda, kDerecha };

// The picture at `ruta` draws an arrow that points `hacia`: across its middle (the rows two pixels above
// and below it, or the columns two pixels left and right of it) there is ink, and less of it on the
// side of the tip.
inline void ComprobarFlecha(const char* ruta, EHaciaFlecha hacia)
{
    CGFXSurface s;
    ASSERT_TRUE(s.Create(ruta, 0, -1, 32)) << ruta;
    const CTintaImagen tinta(s);
    const bool vertical = hacia == EHaciaFlecha::kArriba || hacia == EHaciaFlecha::kAbajo;
    const int antes = vertical ? tinta.EnFila(s.Height() / 2 - 2) : tinta.EnColumna(s.Width() / 2 - 2);
    const int despues = vertical ? tinta.EnFila(s.Height() / 2 + 2) : tinta.EnColumna(s.Width() / 2 + 2);
    EXPECT_GT(antes + despues, 4) << ruta << ": no arrow";
    if (hacia == EHaciaFlecha::kArriba || hacia == EHaciaFlecha::kIzquierda)
        EXPECT_LT(antes, despues) << ruta << ": the tip is not on the first side";
    else
        EXPECT_GT(antes, despues) << ruta << ": the tip is not on the second side";
}

// Each picture's arrow points its way.
struct SFlecha {
    const char* ruta;
    EHaciaFlecha hacia;
};
inline void ComprobarFlechas(std::initializer_list<SFlecha> flechas)
{
    for (const SFlecha& f : flechas)
        ComprobarFlecha(f.ruta, f.hacia);
}
