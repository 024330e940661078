// CLienzoMundo: a vector canvas that the sample world's pictures are drawn on (anti-aliased shapes,
// gradients, strokes and text), turned into the game's palettised pictures when done.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tools/makeworld/imagenmundo.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

class CLienzoMundo {
public:
    // A transparent canvas of that size (at least 1 x 1).
    CLienzoMundo(int ancho, int alto);
    ~CLienzoMundo();
    CLienzoMundo(const CLienzoMundo&) = delete;
    CLienzoMundo& operator=(const CLienzoMundo&) = delete;

    int Ancho() const { return m_nAncho; }
    int Alto() const { return m_nAlto; }
    // The drawing context, for paths of the caller's own.
    cairo_t* Cr() const { return m_pCr; }

    // The source colour (alpha 0..1).
    void Color(SColorMundo c, double alfa = 1.0);
    // A vertical gradient over [y0, y1] as the source.
    void Degradado(double y0, SColorMundo arriba, double y1, SColorMundo abajo);
    // Sets the source to a glow between the circles (x0, y0, r0) and (x1, y1, r1): the colour (r, g,
    // b, each 0 to 1) from `alfa` at the first to clear at the second.
    void Luz(double x0, double y0, double r0, double x1, double y1, double r1, double r, double g, double b, double alfa);
    // Paints the whole canvas with the source.
    void Pintar();
    // Filled shapes in the source.
    void Rectangulo(double x, double y, double ancho, double alto);
    void RectanguloRedondo(double x, double y, double ancho, double alto, double radio);
    void Circulo(double cx, double cy, double r);
    void Elipse(double cx, double cy, double rx, double ry);
    // The outline of the current path (kept) in a colour and a width; then filled or dropped.
    void Trazo(SColorMundo c, double ancho, double alfa = 1.0);
    // A pitch's lines seen from the stands, centred on x = 400: the halfway line `semiancho` either
    // side of x at `y` and the touch line from it down to the canvas's foot, then the centre circle
    // (radius `radio`, squashed to `escalaX` across and 0.55 down) round (400, `centroY`).
    void LineasCampo(double y, double semiancho, double centroY, double escalaX, double radio, SColorMundo c,
                     double alfa);
    // Sets one pixel (unpremultiplied colour and coverage), for pictures computed pixel by pixel.
    void PonerPixel(int x, int y, SColorMundo c, uint8_t alfa = 255);
    // A polygon of n points (x0, y0, x1, y1 ...) as the current path.
    void Poligono(const double* xy, int n);

    // A one-line text (Windows-1252, as the game's texts are) centred on (cx, cy) in DejaVu Sans of `tamano` pixels (bold when asked),
    // shrunk until it fits `anchoMax` when that is above 0. False for an empty text.
    bool Texto(const std::string& texto, double cx, double cy, double tamano, bool negrita, SColorMundo c,
               double anchoMax = 0);
    // The text's width at that size.
    double AnchoTexto(const std::string& texto, double tamano, bool negrita) const;

    // The picture: opaque pixels in their colours (at most 256 of them, chosen to fit the picture
    // when it holds more); pixels less than half covered take palette index 0, the colour `fondo`,
    // which is added first (the badges' transparent key colour, or a ground).
    CImagenMundo Imagen(SColorMundo fondo = {0, 0, 0}) const;
    // The coverage as a grey picture (255 opaque): the mask that goes with the picture.
    CImagenMundo Mascara() const;
    // The colour and coverage of a pixel (0 outside), unpremultiplied.
    void Pixel(int x, int y, SColorMundo& c, uint8_t& alfa) const;
    // Every pixel, rows from the top, as 0xAARRGGBB unpremultiplied (as Pixel gives them), and every
    // pixel set from such words: for pictures worked out from others pixel by pixel.
    std::vector<uint32_t> Pixeles() const;
    void PonerPixeles(const std::vector<uint32_t>& argb);

private:
    // Row y of the surface's premultiplied pixels, drawing finished.
    const uint32_t* Fila(int y) const;

    int m_nAncho;
    int m_nAlto;
    cairo_surface_t* m_pSuperficie = nullptr;
    cairo_t* m_pCr = nullptr;
};

// A square frame on a canvas for a drawing made in its own units: (0, 0) is the frame's top left
// (x, y), 1 its side of `lado` pixels.
struct SMarcoLienzo {
    CLienzoMundo& l;
    double x, y, lado;
    cairo_t* cr() const { return l.Cr(); }
    double X(double u) const { return x + u * lado; }
    double Y(double v) const { return y + v * lado; }
};

// Up to `maxColores` colours for the pixels of a picture: the exact colours when there are that many
// or fewer; otherwise the colours of flat areas exactly, and the rest by splitting the box of colours
// with the most pixels times spread at its widest channel's median. The same pixels give the same
// palette.
void PaletaMundo(const uint32_t* rgb, std::size_t n, int maxColores, std::vector<SColorMundo>& paleta);

// Starts a new path through the points (u0, v0, u1, v1 ...) of a frame whose (0, 0) stands at
// (x0, y0) and whose unit is `escala` pixels; the path is left open, for the caller to close, fill or
// stroke.
void CaminoMundo(cairo_t* cr, std::initializer_list<double> uv, double x0, double y0, double escala);
