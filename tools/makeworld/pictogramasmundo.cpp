// The pictograms, as paths in a square of side 2 around the centre scaled to the radius.
#include "tools/makeworld/pictogramasmundo.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace pictogramas_mundo {

// The pictogram's frame: (0, 0) its centre, 1 its radius.
struct SMarco {
    // Held by reference, so a frame must not outlive its canvas. DibujarPictograma builds one on
    // the stack for a single drawing.
    CLienzoMundo& l;
    double cx, cy, r;
    SColorMundo tinta;
    cairo_t* cr() const { return l.Cr(); }
    // Maps frame units to canvas pixels: with cx = 20 and r = 10, u = -0.5 gives 15. Y works the
    // same way and grows downwards, so a negative v lies above the centre.
    double X(double u) const { return cx + u * r; }
    double Y(double v) const { return cy + v * r; }
    // Sets the operator as well as the colour, because the clearing operator set by Hueco stays in
    // force until something replaces it. Call it before the first filled shape and again after any
    // cut.
    void Tinta() const
    {
        cairo_set_operator(cr(), CAIRO_OPERATOR_OVER);
        l.Color(tinta);
    }
    // What follows cuts through what was drawn: the holes show what lies below the pictogram.
    void Hueco() const { cairo_set_operator(cr(), CAIRO_OPERATOR_CLEAR); }
    // Draws with whatever operator and source are current, as do the boxes and polygons below: ink
    // after Tinta, a hole after Hueco.
    void Circulo(double u, double v, double radio) const { l.Circulo(X(u), Y(v), radio * r); }
    // (u, v) is the top left corner, not the centre, so a box centred on u starts at u - an / 2.
    void Caja(double u, double v, double an, double al) const { l.Rectangulo(X(u), Y(v), an * r, al * r); }
    void CajaRedonda(double u, double v, double an, double al, double radio) const
    {
        l.RectanguloRedondo(X(u), Y(v), an * r, al * r, radio * r);
    }
    // A filled polygon of n points in the frame.
    void Poligono(std::initializer_list<double> uv) const
    {
        CaminoMundo(cr(), uv, cx, cy, r);
        // Closing joins the last point to the first, so callers list each corner once. The fill
        // also consumes the path, leaving none for the next shape.
        cairo_close_path(cr());
        cairo_fill(cr());
    }
    // A stroked polyline in the ink, `ancho` in the frame's units.
    void Linea(std::initializer_list<double> uv, double ancho) const
    {
        CaminoMundo(cr(), uv, cx, cy, r);
        // Strokes choose their own operator and ink, so they need no Tinta before them and draw
        // even straight after Hueco. They leave the operator on OVER, so a later cut needs a new
        // Hueco.
        cairo_set_operator(cr(), CAIRO_OPERATOR_OVER);
        l.Trazo(tinta, ancho * r);
        // Drops any path left by the stroke, so that the next shape does not start joined to it.
        cairo_new_path(cr());
    }
    // Angles are in radians from the right-hand side and run clockwise on screen, since y grows
    // downwards: M_PI to 2 * M_PI is the upper half, 0 to M_PI the lower.
    void Arco(double u, double v, double radio, double a0, double a1, double ancho) const
    {
        // Without an empty path, cairo_arc would first draw a straight line from the current point
        // to the start of the arc.
        cairo_new_path(cr());
        cairo_arc(cr(), X(u), Y(v), radio * r, a0, a1);
        cairo_set_operator(cr(), CAIRO_OPERATOR_OVER);
        l.Trazo(tinta, ancho * r);
        cairo_new_path(cr());
    }
};

void Engranaje(const SMarco& m)
{
    m.Tinta();
    cairo_new_path(m.cr());
    constexpr int kDientes = 8;
    // Each tooth takes four points, a step of M_PI / 16 apart: i = 0 and 1 lie on the outer
    // radius, 2 and 3 on the inner one, and 4 starts the next tooth. Eight teeth make 32 points.
    for (int i = 0; i < kDientes * 4; ++i) {
        const double a = i * M_PI / (kDientes * 2);
        const double radio = (i % 4 == 0 || i % 4 == 1) ? 0.92 : 0.68;
        (i == 0 ? cairo_move_to : cairo_line_to)(m.cr(), m.X(radio * std::cos(a)), m.Y(radio * std::sin(a)));
    }
    cairo_close_path(m.cr());
    cairo_fill(m.cr());
    m.Hueco();
    m.Circulo(0, 0, 0.3);
}

void Disco(const SMarco& m)
{
    m.Tinta();
    m.Poligono({-0.8, -0.8, 0.55, -0.8, 0.8, -0.55, 0.8, 0.8, -0.8, 0.8});
    m.Hueco();
    m.Caja(-0.45, -0.8, 0.85, 0.5);  // the shutter
    m.Caja(-0.55, 0.1, 1.1, 0.55);   // the label
    // Back to ink after the cuts: this slot stands inside the cleared shutter, from u = 0.12 to
    // 0.30 where the shutter ends at 0.40.
    m.Tinta();
    m.Caja(0.12, -0.72, 0.18, 0.34);
}

void Puerta(const SMarco& m)
{
    m.Tinta();
    m.Poligono({-0.7, -0.85, 0.15, -0.85, 0.15, 0.85, -0.7, 0.85});
    m.Hueco();
    // Cuts the leaf's opening out of the solid door and leaves a frame around it. The knob is
    // inked afterwards, inside the hole, so it has to follow this cut.
    m.Poligono({-0.58, -0.72, -0.05, -0.6, -0.05, 0.85, -0.58, 0.85});
    m.Tinta();
    m.Circulo(-0.18, 0.08, 0.07);
    // The arrow out.
    m.Linea({0.25, 0.0, 0.8, 0.0}, 0.16);
    // The head overlaps the shaft, which ends at u = 0.8. There the head is still about 0.093 to
    // each side of the axis, wider than the shaft's 0.08, so the shaft's end does not show.
    m.Poligono({0.9, 0.0, 0.6, -0.28, 0.6, 0.28});
}

void Bandera(const SMarco& m)
{
    m.Linea({-0.6, -0.85, -0.6, 0.9}, 0.14);
    m.Tinta();
    // The cloth is one closed outline: the upper wave runs left to right and the lower one comes
    // back. It starts at u = -0.55, inside the pole's stroke (-0.67 to -0.53), so no gap shows
    // between them.
    cairo_new_path(m.cr());
    cairo_move_to(m.cr(), m.X(-0.55), m.Y(-0.8));
    cairo_curve_to(m.cr(), m.X(-0.1), m.Y(-1.0), m.X(0.2), m.Y(-0.55), m.X(0.8), m.Y(-0.75));
    cairo_line_to(m.cr(), m.X(0.8), m.Y(0.0));
    cairo_curve_to(m.cr(), m.X(0.2), m.Y(0.2), m.X(-0.1), m.Y(-0.25), m.X(-0.55), m.Y(-0.05));
    cairo_close_path(m.cr());
    cairo_fill(m.cr());
}

void Lista(const SMarco& m)
{
    m.Tinta();
    for (int i = 0; i < 3; ++i) {
        // Rows at v = -0.6, 0 and 0.6. The bar starts at v - 0.12 and is 0.24 high, which centres
        // it on its dot.
        const double v = -0.6 + i * 0.6;
        m.Circulo(-0.62, v, 0.13);
        m.CajaRedonda(-0.35, v - 0.12, 1.15, 0.24, 0.1);
    }
}

void Ayuda(const SMarco& m)
{
    // The hook starts at the left, passes over the top and ends 63 degrees below the right-hand
    // side (2.35 * M_PI is a full turn and 63 degrees), curling back towards the stem.
    m.Arco(0, -0.3, 0.42, M_PI, 2.35 * M_PI, 0.24);
    m.Linea({0.0, 0.12, 0.0, 0.3}, 0.24);
    m.Tinta();
    m.Circulo(0, 0.72, 0.15);
}

void Balon(const SMarco& m)
{
    m.Tinta();
    m.Circulo(0, 0, 0.9);
    m.Hueco();
    // Clearing the inside leaves a rim from 0.78 to 0.9; the panels and seams are then inked
    // within it.
    m.Circulo(0, 0, 0.78);
    m.Tinta();
    // The middle pentagon and the five around it, cut by the ball's edge.
    auto pentagono = [&](double u, double v, double radio, double giro) {
        cairo_new_path(m.cr());
        for (int i = 0; i < 5; ++i) {
            // Corners are 72 degrees apart and `giro` is the direction of the first, so -M_PI / 2
            // puts a corner straight up.
            const double a = giro + i * 2 * M_PI / 5;
            (i == 0 ? cairo_move_to : cairo_line_to)(m.cr(), m.X(u + radio * std::cos(a)), m.Y(v + radio * std::sin(a)));
        }
        cairo_close_path(m.cr());
        cairo_fill(m.cr());
    };
    pentagono(0, 0, 0.3, -M_PI / 2);
    // A cairo clip can only be narrowed, so the state is saved here and restored after the loop to
    // lift it. Otherwise it would still limit what is drawn later.
    cairo_save(m.cr());
    cairo_new_path(m.cr());
    cairo_arc(m.cr(), m.cx, m.cy, 0.78 * m.r, 0, 2 * M_PI);
    cairo_clip(m.cr());
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        // The outer pentagons reach out to 0.86 + 0.26 = 1.12, and the clip at 0.78 trims them to
        // the ball. The turn is 216 degrees past `a`; two more corners add 144, so one corner
        // points straight outwards and a flat side faces the middle.
        pentagono(0.86 * std::cos(a), 0.86 * std::sin(a), 0.26, a + M_PI / 5 + M_PI);
        // The seam starts at radius 0.3 in direction `a`, exactly on a corner of the middle
        // pentagon.
        m.Linea({0.3 * std::cos(a), 0.3 * std::sin(a), 0.62 * std::cos(a), 0.62 * std::sin(a)}, 0.07);
    }
    cairo_restore(m.cr());
}

void Avanzar(const SMarco& m)
{
    m.Tinta();
    m.Poligono({-0.45, -0.75, 0.8, 0.0, -0.45, 0.75});
}

void Volver(const SMarco& m)
{
    // Runs clockwise from the top round the right side to the lower left. It starts at (0.05,
    // -0.5), level with the arrowhead's tip and inside its base, so the two join.
    m.Arco(0.05, 0.05, 0.55, -M_PI / 2, M_PI * 0.75, 0.2);
    m.Tinta();
    m.Poligono({-0.55, -0.5, 0.15, -0.92, 0.15, -0.08});
}

void Repetir(const SMarco& m)
{
    // A 306 degree sweep that leaves a gap at the top. The head covers the arc's starting end,
    // near (0.28, -0.55).
    m.Arco(0.0, 0.0, 0.62, -M_PI * 0.35, M_PI * 1.35, 0.24);
    m.Tinta();
    m.Poligono({0.32, -0.95, 0.95, -0.55, 0.25, -0.25});
}

void JugarPausa(const SMarco& m)
{
    m.Tinta();
    m.Poligono({-0.9, -0.7, 0.1, 0.0, -0.9, 0.7});
    m.Caja(0.25, -0.7, 0.3, 1.4);
    m.Caja(0.7, -0.7, 0.3, 1.4);
}

void Lento(const SMarco& m)
{
    m.Tinta();
    m.Poligono({-0.5, -0.75, 0.75, 0.0, -0.5, 0.75});
    m.Hueco();
    m.Poligono({-0.22, -0.3, 0.25, 0.0, -0.22, 0.3});
}

void Rapido(const SMarco& m)
{
    m.Tinta();
    m.Poligono({-0.95, -0.7, 0.0, 0.0, -0.95, 0.7});
    m.Poligono({0.0, -0.7, 0.95, 0.0, 0.0, 0.7});
}

void Casa(const SMarco& m)
{
    m.Tinta();
    m.Poligono({0.0, -0.9, 0.9, -0.05, 0.65, -0.05, 0.65, 0.8, -0.65, 0.8, -0.65, -0.05, -0.9, -0.05});
    m.Hueco();
    // The door ends at v = 0.25 + 0.55 = 0.8, the foot of the walls, so the hole is open at the
    // bottom.
    m.Caja(-0.18, 0.25, 0.36, 0.55);
}

void Silbato(const SMarco& m)
{
    m.Tinta();
    m.Circulo(-0.2, 0.25, 0.5);
    m.Poligono({-0.2, -0.25, 0.9, -0.25, 0.9, 0.15, 0.2, 0.15});
    m.Hueco();
    m.Circulo(-0.2, 0.25, 0.2);
    // Inked although it follows Hueco, because Arco sets its own operator.
    m.Arco(-0.55, -0.35, 0.3, M_PI, 1.6 * M_PI, 0.1);  // the cord
}

void Monedas(const SMarco& m)
{
    // The stack is built from the bottom up (v = 0.55, 0.13, -0.29), so each coin covers part of
    // the one below. Its cut also clears the lower coin there, which keeps the rims apart.
    for (int i = 0; i < 3; ++i) {
        const double v = 0.55 - i * 0.42;
        m.Tinta();
        // Ellipses go straight to the canvas, so the centre and both radii have to be scaled by
        // hand.
        m.l.Elipse(m.X(-0.15), m.Y(v), 0.62 * m.r, 0.24 * m.r);
        m.Hueco();
        m.l.Elipse(m.X(-0.15), m.Y(v - 0.04), 0.52 * m.r, 0.16 * m.r);
        m.Tinta();
        m.l.Elipse(m.X(-0.15), m.Y(v - 0.04), 0.32 * m.r, 0.08 * m.r);
    }
    m.Tinta();
    m.Circulo(0.5, 0.35, 0.4);
    // This cut also removes the part of the stack behind the front coin, leaving only the ring and
    // its mark there.
    m.Hueco();
    m.Circulo(0.5, 0.35, 0.28);
    m.Tinta();
    m.Caja(0.44, 0.14, 0.12, 0.42);
}

void Traspaso(const SMarco& m)
{
    m.Tinta();
    m.Poligono({-0.35, -0.55, -0.12, -0.62, 0.12, -0.62, 0.35, -0.55, 0.58, -0.3, 0.45, -0.12, 0.3, -0.22, 0.3, 0.45,
                -0.3, 0.45, -0.3, -0.22, -0.45, -0.12, -0.58, -0.3});
    m.Linea({-0.8, 0.68, 0.6, 0.68}, 0.12);
    m.Poligono({0.9, 0.68, 0.55, 0.45, 0.55, 0.91});
    m.Linea({0.8, -0.85, -0.6, -0.85}, 0.12);
    m.Poligono({-0.9, -0.85, -0.55, -1.05, -0.55, -0.65});
}

void Prismaticos(const SMarco& m)
{
    m.Tinta();
    m.Circulo(-0.45, 0.3, 0.42);
    m.Circulo(0.45, 0.3, 0.42);
    m.Caja(-0.75, -0.55, 0.5, 0.8);
    m.Caja(0.25, -0.55, 0.5, 0.8);
    m.Caja(-0.25, -0.2, 0.5, 0.35);
    // The lens holes come last: the barrels reach down to v = 0.25 and the holes start at 0.06, so
    // barrels drawn later would fill part of them.
    m.Hueco();
    m.Circulo(-0.45, 0.3, 0.24);
    m.Circulo(0.45, 0.3, 0.24);
}

void Corbata(const SMarco& m)
{
    m.Tinta();
    m.Circulo(0, -0.5, 0.34);
    cairo_new_path(m.cr());
    cairo_move_to(m.cr(), m.X(-0.8), m.Y(0.9));
    cairo_curve_to(m.cr(), m.X(-0.8), m.Y(0.0), m.X(-0.4), m.Y(-0.08), m.X(0.0), m.Y(-0.08));
    cairo_curve_to(m.cr(), m.X(0.4), m.Y(-0.08), m.X(0.8), m.Y(0.0), m.X(0.8), m.Y(0.9));
    cairo_close_path(m.cr());
    cairo_fill(m.cr());
    m.Hueco();
    // The tie is a hole in the shoulders and takes the colour of whatever lies below the
    // pictogram.
    m.Poligono({-0.1, -0.05, 0.1, -0.05, 0.16, 0.62, 0.0, 0.82, -0.16, 0.62});
}

void Pizarra(const SMarco& m)
{
    m.Tinta();
    m.CajaRedonda(-0.85, -0.7, 1.7, 1.4, 0.12);
    m.Hueco();
    // Leaves a border 0.13 wide with a see-through board, on which the marks below are inked.
    m.Caja(-0.72, -0.57, 1.44, 1.14);
    m.Tinta();
    // Two crosses and a circle with the move between them.
    m.Linea({-0.55, -0.35, -0.3, -0.1}, 0.1);
    m.Linea({-0.55, -0.1, -0.3, -0.35}, 0.1);
    m.Arco(0.38, 0.22, 0.16, 0, 2 * M_PI, 0.1);
    // Ends at u = 0.18, within the ring's stroke, whose left side runs from 0.17 to 0.27.
    m.Linea({-0.22, -0.1, 0.05, 0.25, 0.18, 0.22}, 0.08);
}

void Cruz(const SMarco& m)
{
    m.Tinta();
    m.CajaRedonda(-0.28, -0.85, 0.56, 1.7, 0.08);
    m.CajaRedonda(-0.85, -0.28, 1.7, 0.56, 0.08);
}

void Cerebro(const SMarco& m)
{
    // A head in profile with a spark inside.
    m.Tinta();
    cairo_new_path(m.cr());
    cairo_move_to(m.cr(), m.X(-0.35), m.Y(0.9));
    // Each curve starts where the last one ended: up the back of the head and over the crown. The
    // straight pieces then form the face and neck, and closing the path draws the base.
    cairo_curve_to(m.cr(), m.X(-0.35), m.Y(0.5), m.X(-0.8), m.Y(0.3), m.X(-0.75), m.Y(-0.2));
    cairo_curve_to(m.cr(), m.X(-0.7), m.Y(-0.9), m.X(0.45), m.Y(-1.0), m.X(0.6), m.Y(-0.3));
    cairo_line_to(m.cr(), m.X(0.8), m.Y(0.05));
    cairo_line_to(m.cr(), m.X(0.6), m.Y(0.1));
    cairo_line_to(m.cr(), m.X(0.6), m.Y(0.45));
    cairo_line_to(m.cr(), m.X(0.3), m.Y(0.5));
    cairo_line_to(m.cr(), m.X(0.3), m.Y(0.9));
    cairo_close_path(m.cr());
    cairo_fill(m.cr());
    m.Hueco();
    m.Poligono({-0.05, -0.7, 0.2, -0.3, 0.02, -0.28, 0.15, 0.1, -0.25, -0.38, -0.05, -0.4});
}

void Maletin(const SMarco& m)
{
    m.Tinta();
    m.CajaRedonda(-0.85, -0.4, 1.7, 1.15, 0.15);
    m.Hueco();
    // The gap splits the case into lid and body; the clasp, from v = -0.05 to 0.17, is inked
    // across it afterwards.
    m.Caja(-0.85, 0.02, 1.7, 0.08);
    m.Tinta();
    m.Caja(-0.12, -0.05, 0.24, 0.22);
    m.Arco(0, -0.4, 0.3, M_PI, 2 * M_PI, 0.14);
}

void Carpeta(const SMarco& m)
{
    m.Tinta();
    m.Poligono({-0.6, -0.85, 0.35, -0.85, 0.7, -0.5, 0.7, 0.85, -0.6, 0.85});
    m.Hueco();
    for (int i = 0; i < 4; ++i)
        m.Caja(-0.42, -0.45 + i * 0.3, 0.95, 0.1);
}

void Cono(const SMarco& m)
{
    m.Tinta();
    m.Poligono({-0.12, -0.85, 0.12, -0.85, 0.55, 0.65, -0.55, 0.65});
    m.CajaRedonda(-0.85, 0.6, 1.7, 0.25, 0.08);
    m.Hueco();
    // The band follows the cone's slope just inside its edge: at v = -0.3 the cone is about 0.278
    // wide on each side and the band 0.26, so a thin line of ink still joins top and bottom.
    m.Poligono({-0.26, -0.3, 0.26, -0.3, 0.34, 0.0, -0.34, 0.0});
}

void Lupa(const SMarco& m)
{
    m.Arco(-0.18, -0.18, 0.52, 0, 2 * M_PI, 0.2);
    // The handle starts about 0.54 from the lens centre, inside the ring's stroke (0.42 to 0.62),
    // so it joins the ring without entering the glass.
    m.Linea({0.2, 0.2, 0.78, 0.78}, 0.3);
}

void Regadera(const SMarco& m)
{
    m.Tinta();
    m.CajaRedonda(-0.65, -0.3, 0.95, 0.95, 0.15);
    m.Poligono({0.25, 0.1, 0.85, -0.55, 0.95, -0.45, 0.35, 0.35});
    // The left half of a circle, as the handle. The drops that follow are filled without another
    // Tinta, which works because Arco leaves the operator on OVER.
    m.Arco(-0.6, 0.15, 0.35, M_PI * 0.5, M_PI * 1.5, 0.14);
    // Drops, and grass below.
    m.Circulo(0.85, -0.15, 0.06);
    m.Circulo(0.95, 0.05, 0.06);
    m.Linea({-0.85, 0.9, -0.75, 0.72, -0.65, 0.9, -0.5, 0.7, -0.35, 0.9}, 0.07);
}

// Plus and minus share the horizontal bar, so the two signs match in size and weight on paired
// buttons.
void Signo(const SMarco& m, bool mas)
{
    m.Tinta();
    m.CajaRedonda(-0.7, -0.16, 1.4, 0.32, 0.08);
    if (mas)
        m.CajaRedonda(-0.16, -0.7, 0.32, 1.4, 0.08);
}

void Estrella(const SMarco& m)
{
    m.Tinta();
    cairo_new_path(m.cr());
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up. Even ones are tips at 0.92 and odd
        // ones are notches at 0.4, so an upward tip comes first.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double radio = i % 2 ? 0.4 : 0.92;
        (i == 0 ? cairo_move_to : cairo_line_to)(m.cr(), m.X(radio * std::cos(a)), m.Y(radio * std::sin(a)));
    }
    cairo_close_path(m.cr());
    cairo_fill(m.cr());
}

void Periodico(const SMarco& m)
{
    m.Tinta();
    m.CajaRedonda(-0.85, -0.7, 1.7, 1.4, 0.1);
    m.Hueco();
    m.Caja(-0.7, -0.55, 1.4, 0.28);
    m.Caja(-0.7, -0.15, 0.6, 0.6);
    // Four text lines from v = -0.15 to 0.44, about the height of the picture hole beside them,
    // which ends at 0.45.
    for (int i = 0; i < 4; ++i)
        m.Caja(0.02, -0.15 + i * 0.17, 0.68, 0.08);
}

void Camiseta(const SMarco& m)
{
    m.Tinta();
    m.Poligono({-0.3, -0.85, -0.12, -0.72, 0.12, -0.72, 0.3, -0.85, 0.9, -0.45, 0.68, -0.05, 0.45, -0.2, 0.45, 0.85,
                -0.45, 0.85, -0.45, -0.2, -0.68, -0.05, -0.9, -0.45});
}

void Trofeo(const SMarco& m)
{
    m.Tinta();
    cairo_new_path(m.cr());
    cairo_move_to(m.cr(), m.X(-0.55), m.Y(-0.85));
    cairo_line_to(m.cr(), m.X(0.55), m.Y(-0.85));
    cairo_curve_to(m.cr(), m.X(0.55), m.Y(-0.1), m.X(0.3), m.Y(0.15), m.X(0.0), m.Y(0.2));
    // Mirrors the previous curve and returns to the starting corner, so the cup is symmetrical
    // about u = 0.
    cairo_curve_to(m.cr(), m.X(-0.3), m.Y(0.15), m.X(-0.55), m.Y(-0.1), m.X(-0.55), m.Y(-0.85));
    cairo_close_path(m.cr());
    cairo_fill(m.cr());
    m.Arco(-0.55, -0.5, 0.28, 0.5 * M_PI, 1.5 * M_PI, 0.12);
    m.Arco(0.55, -0.5, 0.28, -0.5 * M_PI, 0.5 * M_PI, 0.12);
    m.Tinta();
    m.Caja(-0.1, 0.15, 0.2, 0.4);
    m.CajaRedonda(-0.45, 0.55, 0.9, 0.3, 0.06);
}

void Carrera(const SMarco& m)
{
    m.Tinta();
    m.Circulo(0.25, -0.7, 0.18);
    m.Linea({0.15, -0.45, -0.05, 0.15}, 0.2);           // body
    m.Linea({-0.05, 0.15, 0.35, 0.4, 0.25, 0.85}, 0.16); // front leg
    // Both legs start at the lower end of the body, (-0.05, 0.15), and both arms at (0.12, -0.35)
    // on its line. Move a joint in both strokes or the limbs come apart.
    m.Linea({-0.05, 0.15, -0.35, 0.5, -0.75, 0.45}, 0.16);
    m.Linea({0.12, -0.35, 0.5, -0.15, 0.7, -0.35}, 0.14);
    m.Linea({0.12, -0.35, -0.25, -0.2, -0.45, -0.45}, 0.14);
}

void Salto(const SMarco& m)
{
    for (int i = 0; i < 2; ++i) {
        const double u = -0.5 + i * 1.0;
        m.Linea({u - 0.3, 0.85, u - 0.3, 0.1}, 0.1);
        m.Linea({u + 0.3, 0.85, u + 0.3, 0.1}, 0.1);
        m.Linea({u - 0.4, 0.1, u + 0.4, 0.1}, 0.16);
    }
    // The path of the jump peaks at v = 0.1 - 0.7 = -0.6, where the circle below is centred.
    m.Arco(0.0, 0.1, 0.7, 1.1 * M_PI, 1.9 * M_PI, 0.08);
    m.Tinta();
    m.Circulo(0.0, -0.6, 0.16);
}

void Pesas(const SMarco& m)
{
    m.Tinta();
    m.Caja(-0.6, -0.07, 1.2, 0.14);
    m.CajaRedonda(-0.85, -0.5, 0.22, 1.0, 0.06);
    m.CajaRedonda(-0.6, -0.35, 0.16, 0.7, 0.05);
    // The right-hand plates mirror the left ones: a plate from -0.85 to -0.63 becomes one from
    // 0.63 to 0.85. As boxes are placed by their left edge, the start is not simply the negated
    // number.
    m.CajaRedonda(0.63, -0.5, 0.22, 1.0, 0.06);
    m.CajaRedonda(0.44, -0.35, 0.16, 0.7, 0.05);
}

void Porteria(const SMarco& m)
{
    m.Linea({-0.9, 0.7, -0.9, -0.6, 0.9, -0.6, 0.9, 0.7}, 0.14);
    // Net cords at u = -0.6 to 0.6 in steps of 0.3; i = 0 and 6 would fall on the posts, which are
    // already drawn.
    for (int i = 1; i < 6; ++i) {
        const double u = -0.9 + i * 0.3;
        cairo_save(m.cr());
        m.Linea({u, -0.55, u, 0.7}, 0.04);
        cairo_restore(m.cr());
    }
    for (int j = 1; j < 4; ++j)
        m.Linea({-0.85, -0.6 + j * 0.32, 0.85, -0.6 + j * 0.32}, 0.04);
    m.Tinta();
    m.Circulo(0.0, 0.72, 0.2);
}

void Estadio(const SMarco& m)
{
    m.Tinta();
    m.l.Elipse(m.X(0), m.Y(0.1), 0.92 * m.r, 0.62 * m.r);
    m.Hueco();
    m.l.Elipse(m.X(0), m.Y(0.14), 0.62 * m.r, 0.36 * m.r);
    m.Tinta();
    // The line spans the cleared pitch exactly, from 0.14 - 0.36 = -0.22 to 0.14 + 0.36 = 0.5.
    // Change it together with that ellipse.
    m.Linea({0.0, -0.22, 0.0, 0.5}, 0.05);
    for (double u : {-0.8, 0.8}) {
        m.Linea({u, -0.35, u, -0.85}, 0.08);
        m.Circulo(u, -0.85, 0.1);
    }
}

// The keys are holes. The rows hold 6, 6 and 5 keys, each row shifted 0.07 to the right of the one
// above; the space bar starts at v = 0.28, below the third row's end at 0.21.
void Teclado(const SMarco& m)
{
    m.Tinta();
    m.CajaRedonda(-0.95, -0.5, 1.9, 1.0, 0.12);
    m.Hueco();
    // Three rows of keys and the space bar.
    for (int fila = 0; fila < 3; ++fila)
        for (int k = 0; k < 6 - (fila == 2); ++k)
            m.Caja(-0.8 + k * 0.27 + fila * 0.07, -0.38 + fila * 0.22, 0.19, 0.15);
    m.Caja(-0.45, 0.28, 0.9, 0.13);
}

void Mando(const SMarco& m)
{
    m.Tinta();
    // The body and its two grips.
    m.CajaRedonda(-0.8, -0.45, 1.6, 0.75, 0.3);
    m.Circulo(-0.55, 0.3, 0.33);
    m.Circulo(0.55, 0.3, 0.33);
    m.Hueco();
    // The cross on the left, four buttons on the right.
    m.Caja(-0.66, -0.16, 0.34, 0.1);
    // Both bars are centred on (-0.49, -0.11). They are cut after the grips are drawn, because the
    // left grip reaches up into the cross and would fill part of it.
    m.Caja(-0.54, -0.28, 0.1, 0.34);
    for (const auto& [u, v] : {std::pair{0.5, -0.24}, std::pair{0.5, 0.0}, std::pair{0.38, -0.12}, std::pair{0.62, -0.12}})
        m.Circulo(u, v, 0.07);
}

void Palanca(const SMarco& m)
{
    m.Tinta();
    // The base, the stick leaning a little, its knob and the fire button.
    m.CajaRedonda(-0.8, 0.35, 1.6, 0.5, 0.15);
    // Starts at v = 0.4, below the base's top edge at 0.35, so the stick grows out of the base
    // without a gap.
    m.Linea({0.0, 0.4, 0.15, -0.45}, 0.2);
    m.Circulo(0.17, -0.55, 0.24);
    m.Circulo(-0.5, 0.3, 0.14);
}

void Antena(const SMarco& m)
{
    m.Tinta();
    m.CajaRedonda(-0.85, -0.35, 1.7, 1.15, 0.12);
    m.Hueco();
    m.CajaRedonda(-0.7, -0.2, 1.4, 0.85, 0.08);
    m.Linea({-0.4, -0.95, 0.0, -0.4, 0.45, -0.95}, 0.1);
}

void Microfono(const SMarco& m)
{
    m.Tinta();
    // The corner radius is half the width, which turns the ends into half circles. The cradle
    // below is a lower half circle whose bottom, -0.15 + 0.5 = 0.35, is where the stem begins.
    m.CajaRedonda(-0.3, -0.9, 0.6, 1.05, 0.3);
    m.Arco(0.0, -0.15, 0.5, 0.0, M_PI, 0.12);
    m.Linea({0.0, 0.35, 0.0, 0.75}, 0.12);
    m.Linea({-0.4, 0.8, 0.4, 0.8}, 0.14);
}

void Escudo(const SMarco& m)
{
    m.Tinta();
    cairo_new_path(m.cr());
    cairo_move_to(m.cr(), m.X(-0.75), m.Y(-0.8));
    cairo_line_to(m.cr(), m.X(0.75), m.Y(-0.8));
    cairo_curve_to(m.cr(), m.X(0.75), m.Y(0.2), m.X(0.4), m.Y(0.6), m.X(0.0), m.Y(0.92));
    cairo_curve_to(m.cr(), m.X(-0.4), m.Y(0.6), m.X(-0.75), m.Y(0.2), m.X(-0.75), m.Y(-0.8));
    cairo_close_path(m.cr());
    cairo_fill(m.cr());
    m.Hueco();
    m.Caja(-0.08, -0.65, 0.16, 1.2);
}

void Diana(const SMarco& m)
{
    // The strokes are centred on their radii: the rings cover 0.67 to 0.83 and 0.34 to 0.50, with
    // clear bands between them and around the dot.
    m.Arco(0, 0, 0.75, 0, 2 * M_PI, 0.16);
    m.Arco(0, 0, 0.42, 0, 2 * M_PI, 0.16);
    m.Tinta();
    m.Circulo(0, 0, 0.14);
}

void Aspa(const SMarco& m)
{
    m.Linea({-0.62, -0.62, 0.62, 0.62}, 0.36);
    m.Linea({-0.62, 0.62, 0.62, -0.62}, 0.36);
}

}  // namespace pictogramas_mundo

void DibujarPictograma(CLienzoMundo& l, EPictograma p, double cx, double cy, double r, SColorMundo tinta)
{
    using namespace pictogramas_mundo;
    const SMarco m{l, cx, cy, r, tinta};
    cairo_save(l.Cr());
    // Everything is drawn on a temporary transparent layer. Without it, the clearing in Hueco
    // would erase the canvas itself instead of only the pictogram's own ink.
    cairo_push_group(l.Cr());
    // There is no default: a new pictogram needs its case here, or an empty layer is painted and
    // nothing appears. Cases must break and not return, since the group and the saved state are
    // closed below.
    switch (p) {
    case EPictograma::Engranaje: Engranaje(m); break;
    case EPictograma::Disco: Disco(m); break;
    case EPictograma::Puerta: Puerta(m); break;
    case EPictograma::Bandera: Bandera(m); break;
    case EPictograma::Lista: Lista(m); break;
    case EPictograma::Ayuda: Ayuda(m); break;
    case EPictograma::Balon: Balon(m); break;
    case EPictograma::Avanzar: Avanzar(m); break;
    case EPictograma::Repetir: Repetir(m); break;
    case EPictograma::JugarPausa: JugarPausa(m); break;
    case EPictograma::Lento: Lento(m); break;
    case EPictograma::Rapido: Rapido(m); break;
    case EPictograma::Aspa: Aspa(m); break;
    case EPictograma::Volver: Volver(m); break;
    case EPictograma::Casa: Casa(m); break;
    case EPictograma::Silbato: Silbato(m); break;
    case EPictograma::Monedas: Monedas(m); break;
    case EPictograma::Traspaso: Traspaso(m); break;
    case EPictograma::Prismaticos: Prismaticos(m); break;
    case EPictograma::Corbata: Corbata(m); break;
    case EPictograma::Pizarra: Pizarra(m); break;
    case EPictograma::Cruz: Cruz(m); break;
    case EPictograma::Cerebro: Cerebro(m); break;
    case EPictograma::Maletin: Maletin(m); break;
    case EPictograma::Carpeta: Carpeta(m); break;
    case EPictograma::Cono: Cono(m); break;
    case EPictograma::Lupa: Lupa(m); break;
    case EPictograma::Regadera: Regadera(m); break;
    case EPictograma::Mas: Signo(m, true); break;
    case EPictograma::Menos: Signo(m, false); break;
    case EPictograma::Estrella: Estrella(m); break;
    case EPictograma::Periodico: Periodico(m); break;
    case EPictograma::Camiseta: Camiseta(m); break;
    case EPictograma::Trofeo: Trofeo(m); break;
    case EPictograma::Carrera: Carrera(m); break;
    case EPictograma::Salto: Salto(m); break;
    case EPictograma::Pesas: Pesas(m); break;
    case EPictograma::Porteria: Porteria(m); break;
    case EPictograma::Estadio: Estadio(m); break;
    case EPictograma::Antena: Antena(m); break;
    case EPictograma::Microfono: Microfono(m); break;
    case EPictograma::Escudo: Escudo(m); break;
    case EPictograma::Diana: Diana(m); break;
    case EPictograma::Teclado: Teclado(m); break;
    case EPictograma::Mando: Mando(m); break;
    case EPictograma::Palanca: Palanca(m); break;
    }
    // Ends the layer and makes it the source. The operator is then set explicitly, so that the
    // layer is laid over the canvas whatever mode the caller had; its empty pixels leave the
    // canvas as it was.
    cairo_pop_group_to_source(l.Cr());
    cairo_set_operator(l.Cr(), CAIRO_OPERATOR_OVER);
    cairo_paint(l.Cr());
    // Gives the caller back the source and operator it had before the call.
    cairo_restore(l.Cr());
}

CImagenMundo BotonRedondoMundo(int lado, SColorMundo color, bool encendido, EPictograma p, SColorMundo fondo, int alto)
{
    auto mas = [](SColorMundo c, int d) {
        // Clamps to 0..255 before narrowing: 230 + 70 stays at 255 instead of wrapping round to
        // 44.
        auto k = [d](uint8_t v) { return static_cast<uint8_t>(std::max(0, std::min(255, v + d))); };
        return SColorMundo{k(c.r), k(c.g), k(c.b)};
    };
    // The lit shift comes before the shading, so the whole ramp moves: a channel of 100 runs from
    // 145 to 65 unlit, and from 215 to 135 lit.
    const SColorMundo c = encendido ? mas(color, 70) : color;
    CLienzoMundo l(lado, alto > 0 ? alto : lado);
    l.Color(fondo);
    l.Pintar();
    // Taken from the width alone, so a taller picture adds ground below the disc without
    // stretching or moving it.
    const double r = lado / 2.0;
    l.Color({230, 230, 230});
    l.Circulo(r, r, r - 0.3);
    l.Degradado(0, mas(c, 45), lado, mas(c, -35));
    // Drawn over the light disc 1.3 pixels smaller in radius; what stays uncovered is the rim.
    l.Circulo(r, r, r - 1.6);
    const SColorMundo tinta = encendido ? SColorMundo{10, 20, 40} : SColorMundo{255, 255, 255};
    // The pictogram takes 66% of the shaded disc's radius: for a side of 40, (20 - 1.6) * 0.66 is
    // about 12.1 pixels.
    DibujarPictograma(l, p, r, r, (r - 1.6) * 0.66, tinta);
    return l.Imagen(fondo);
}

void BaldosaBotonMundo(CLienzoMundo& l, SColorMundo borde, SColorMundo arriba, SColorMundo abajo)
{
    l.Color(borde);
    l.Pintar();
    // The ramp runs between the same rows that the rectangle fills, so both end colours are
    // reached just inside the border. It has to be set before the rectangle that uses it.
    l.Degradado(1, arriba, l.Alto() - 1, abajo);
    l.Rectangulo(1, 1, l.Ancho() - 2, l.Alto() - 2);
}

CImagenMundo BotonPictogramaMundo(int ancho, int alto, SColorMundo borde, SColorMundo arriba, SColorMundo abajo,
                                  SColorMundo tinta, EPictograma p)
{
    CLienzoMundo l(ancho, alto);
    BaldosaBotonMundo(l, borde, arriba, abajo);
    // A 24 by 16 button gives 16 / 2 - 2 = 6. Below a side of 8 the radius stays at 2, so it never
    // reaches zero or turns negative.
    const double radio = std::max(2.0, std::min(ancho, alto) / 2.0 - 2.0);
    DibujarPictograma(l, p, ancho / 2.0, alto / 2.0, radio, tinta);
    return l.Imagen(borde);
}

CImagenMundo BotonFlechaMundo(int ancho, int alto, SColorMundo arriba, SColorMundo abajo, SColorMundo borde,
                              SColorMundo tinta, EFlechaBoton d, double centro, int anchoFlecha)
{
    CLienzoMundo l(ancho, alto);
    BaldosaBotonMundo(l, borde, arriba, abajo);
    // The triangle: its base across the button, its tip the way it points, about half the
    // button's smaller side long.
    const double cx = centro < 0 ? ancho / 2.0 : centro, cy = alto / 2.0;
    // The 6 added here cancels the 6 taken off below, so `anchoFlecha` becomes the width of the
    // base unless the button is too small. On a 20 by 20 button, 8 gives lado = 14, a = 4 and a
    // base of 8; with no width given, a = 7 and the base is 14.
    const int lado = anchoFlecha > 0 ? std::min(anchoFlecha + 6, std::min(ancho, alto)) : std::min(ancho, alto);
    const double a = std::max(2.0, (lado - 6) / 2.0);
    double xy[6];
    // Every case writes the two base corners first and the tip last. Base and tip lie 0.6 * a
    // either side of the centre, so the arrow is 1.2 * a long against a base of 2 * a.
    switch (d) {
    case EFlechaBoton::Arriba: xy[0] = cx - a; xy[1] = cy + a * 0.6; xy[2] = cx + a; xy[3] = cy + a * 0.6; xy[4] = cx; xy[5] = cy - a * 0.6; break;
    case EFlechaBoton::Abajo: xy[0] = cx - a; xy[1] = cy - a * 0.6; xy[2] = cx + a; xy[3] = cy - a * 0.6; xy[4] = cx; xy[5] = cy + a * 0.6; break;
    case EFlechaBoton::Izquierda: xy[0] = cx + a * 0.6; xy[1] = cy - a; xy[2] = cx + a * 0.6; xy[3] = cy + a; xy[4] = cx - a * 0.6; xy[5] = cy; break;
    case EFlechaBoton::Derecha: xy[0] = cx - a * 0.6; xy[1] = cy - a; xy[2] = cx - a * 0.6; xy[3] = cy + a; xy[4] = cx + a * 0.6; xy[5] = cy; break;
    }
    l.Poligono(xy, 3);
    // Setting the colour leaves the triangle's path intact; it replaces the ramp as the source
    // before the fill.
    l.Color(tinta);
    cairo_fill(l.Cr());
    return l.Imagen(borde);
}
