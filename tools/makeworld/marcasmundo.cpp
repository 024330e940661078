// The brands' logos and the shop's goods, drawn with paths in a box's own units.
#include "tools/makeworld/marcasmundo.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/makeworld/pictogramasmundo.h"

namespace marcas_mundo {

// Draws brand marks, channel logos, shop goods and food with vector shapes, and turns some of them
// into palettised pictures. A drawing function picks a colour row or a switch case by its index
// and paints back to front, so later shapes hide the rough ends of earlier ones. Goods and food
// are laid out in a unit square that SCaja maps to pixels, which lets one set of numbers serve any
// size. The shapes share the canvas's cairo context, whose current path and source colour carry
// over from one call to the next, hence the many cairo_new_path calls. ArticuloEnPlatoMundo and
// MapaColoresClubMundo make their own canvases and receive the drawing to run as a function
// pointer.
struct SMarca {
    const char* nombre;
    SColorMundo primero, segundo;
};

// The row's position matters: the switch in DibujarSponsorMundo draws the mark of the same number,
// so row 4 gets the crowned O and row 6 the drop. Reordering rows gives the names other shapes.
constexpr SMarca kSponsors[kNumSponsorsMundo] = {
    {"NORVIK", {200, 30, 40}, {30, 30, 30}},     {"Altamar", {20, 80, 160}, {90, 180, 230}},
    {"ZEFIRA", {240, 150, 20}, {120, 40, 120}},  {"Quintal", {30, 130, 70}, {200, 200, 40}},
    {"OVELIO", {20, 20, 20}, {220, 180, 40}},    {"Tramonta", {150, 30, 90}, {240, 110, 150}},
    {"LUSIVA", {0, 140, 160}, {20, 50, 90}},     {"Corvant", {90, 60, 160}, {240, 200, 40}}};

// Here `primero` fills the disc and the bar under the name, and `segundo` is the aerial on the
// disc, so the two need contrast with each other, and `primero` with the dark plate as well.
constexpr SMarca kCanales[kNumCanalesMundo] = {
    {"ARCO TV", {220, 60, 40}, {255, 255, 255}}, {"ONDA 9", {30, 120, 220}, {255, 255, 255}},
    {"VISTA+", {240, 190, 30}, {30, 30, 30}},    {"NEXO TV", {40, 170, 90}, {255, 255, 255}},
    {"RUMBO", {150, 50, 170}, {255, 255, 255}},  {"SOLAR 24", {250, 120, 20}, {40, 20, 10}}};

// The goods' white, whatever the club's colours.
constexpr SColorMundo kBlanco{245, 245, 245};

// A box's frame: (0, 0) its top left, 1 its side.
struct SCaja : SMarcoLienzo {
    // Takes corners as u, v pairs in the unit square and closes the shape itself, so the first
    // corner is not repeated at the end.
    void Poligono(std::initializer_list<double> uv, SColorMundo c) const
    {
        CaminoMundo(cr(), uv, x, y, lado);
        cairo_close_path(cr());
        l.Color(c);
        // The path has to survive the fill because the outline below runs along the same one.
        cairo_fill_preserve(cr());
        // A dark, partly clear edge, never thinner than a pixel: a side of 180 gives 2 pixels, and
        // any side up to 90 gives 1.
        l.Trazo({20, 20, 30}, std::max(1.0, lado / 90), 0.6);
        // Trazo keeps the path, so without this the next shape on the context could be joined to
        // this one.
        cairo_new_path(cr());
    }
    // The centre and both radii are shares of the side. Neither radius may be 0, since cairo
    // refuses a scale by zero and the context then stays in error, drawing nothing more.
    void Elipse(double u, double v, double ru, double rv, SColorMundo c) const
    {
        l.Color(c);
        l.Elipse(X(u), Y(v), ru * lado, rv * lado);
        // An arc is joined by a line to any current point, so the path must be empty before the
        // outline is built.
        cairo_new_path(cr());
        cairo_save(cr());
        cairo_translate(cr(), X(u), Y(v));
        cairo_scale(cr(), ru * lado, rv * lado);
        cairo_arc(cr(), 0, 0, 1, 0, 2 * M_PI);
        // The scale is undone before stroking. The path keeps its squashed shape, but the pen
        // stays round, so the outline is equally thick all the way round; stroked under the scale
        // it would be stretched along the wider axis.
        cairo_restore(cr());
        l.Trazo({20, 20, 30}, std::max(1.0, lado / 90), 0.6);
        cairo_new_path(cr());
    }
    // (u, v) is the top left corner, `an` and `al` the width and height: 0.49, 0.24, 0.02, 0.68
    // covers 0.49 to 0.51 across and 0.24 to 0.92 down.
    void Caja(double u, double v, double an, double al, SColorMundo c) const
    {
        Poligono({u, v, u + an, v, u + an, v + al, u, v + al}, c);
    }
};

// Paints in three layers. The first polygon is the whole garment in the sleeves' colour, the
// second covers its middle with the body's colour, and the third is the collar. Drawn in another
// order, the sleeves' colour would hide the body.
void Camiseta(const SCaja& c, SColorMundo cuerpo, SColorMundo mangas, SColorMundo ribete, bool larga)
{
    // How far down the sleeves reach: 0.55 ends them at the elbow, while 0.95 takes them just past
    // the hem at 0.92.
    const double m = larga ? 0.95 : 0.55;
    c.Poligono({0.3, 0.12, 0.05, 0.25, 0.0, m, 0.16, m, 0.22, 0.42, 0.22, 0.92, 0.78, 0.92, 0.78, 0.42, 0.84, m, 1.0, m,
                0.95, 0.25, 0.7, 0.12},
               mangas);
    c.Poligono({0.3, 0.12, 0.22, 0.3, 0.22, 0.92, 0.78, 0.92, 0.78, 0.3, 0.7, 0.12, 0.6, 0.18, 0.4, 0.18}, cuerpo);
    c.Poligono({0.4, 0.12, 0.5, 0.24, 0.6, 0.12, 0.56, 0.1, 0.5, 0.17, 0.44, 0.1}, ribete);
    if (larga)  // the zip
        c.Caja(0.49, 0.24, 0.02, 0.68, ribete);
    else        // the badge
        c.Elipse(0.64, 0.34, 0.05, 0.06, ribete);
}

}  // namespace marcas_mundo

// An index out of range gives the nearest end of the table, so -1 names the first row. The pointer
// is to a string literal: the caller neither frees it nor has to copy it.
const char* NombreSponsorMundo(int marca) { return marcas_mundo::kSponsors[std::clamp(marca, 0, kNumSponsorsMundo - 1)].nombre; }
const char* NombreCanalMundo(int canal) { return marcas_mundo::kCanales[std::clamp(canal, 0, kNumCanalesMundo - 1)].nombre; }

void DibujarSponsorMundo(CLienzoMundo& l, int marca)
{
    using namespace marcas_mundo;
    // The table is read through the clamped index, so no number can read outside it.
    const SMarca& m = kSponsors[std::clamp(marca, 0, kNumSponsorsMundo - 1)];
    const double w = l.Ancho(), h = l.Alto();
    cairo_t* cr = l.Cr();
    l.Color({250, 250, 250});
    l.RectanguloRedondo(1, 1, w - 2, h - 2, h / 8);
    // The mark begins from an empty path, whatever the plate's drawing left behind.
    cairo_new_path(cr);
    // The mark above the name: a shape of the brand's own.
    const double cx = w / 2, cy = h * 0.38, r = h * 0.25;
    // Becomes the source for the cases that fill straight away; those that stroke give Trazo their
    // own colour. On a canvas of 160 x 80 the values above are cx = 80, cy = 30.4 and r = 20, so a
    // mark reaching 1.1 r up and r down spans 8.4 to 50.4, clear of the name centred at 64.
    l.Color(m.primero);
    switch (marca % kNumSponsorsMundo) {
    case 0: {  // a peak
        // Five x, y pairs from the left foot over two summits to the right foot. With cx = 80, cy
        // = 30.4 and r = 20 they are (54, 46.4), (76, 10.4), (86, 30.4), (92, 20.4) and (106,
        // 46.4).
        double p[] = {cx - r * 1.3, cy + r * 0.8, cx - r * 0.2, cy - r, cx + r * 0.3, cy, cx + r * 0.6, cy - r * 0.5, cx + r * 1.3, cy + r * 0.8};
        l.Poligono(p, 5);
        cairo_fill(cr);
        break;
    }
    case 1:  // waves
        // Each wave lies 0.55 r below the one before and is 0.28 r thick, which leaves a gap of
        // about its own thickness. The middle one takes the second colour.
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx - r * 1.3, cy - r * 0.5 + i * r * 0.55);
            cairo_curve_to(cr, cx - r * 0.6, cy - r * 1.0 + i * r * 0.55, cx + r * 0.1, cy + i * r * 0.55, cx + r * 1.3, cy - r * 0.6 + i * r * 0.55);
            l.Trazo(i == 1 ? m.segundo : m.primero, r * 0.28);
            cairo_new_path(cr);
        }
        break;
    case 2:  // a star in a ring
        cairo_new_path(cr);
        // The stroke straddles the circle, so the ring covers 0.9 r to 1.1 r from the centre.
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        l.Trazo(m.segundo, r * 0.2);
        cairo_new_path(cr);
        DibujarPictograma(l, EPictograma::Estrella, cx, cy, r * 0.75, m.primero);
        break;
    case 3:  // a leaf
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r, cy + r * 0.6);
        cairo_curve_to(cr, cx - r, cy - r * 0.8, cx + r * 0.6, cy - r, cx + r, cy - r);
        cairo_curve_to(cr, cx + r, cy, cx + r * 0.2, cy + r * 0.9, cx - r, cy + r * 0.6);
        cairo_fill(cr);
        // cairo_fill has already emptied the path, so the vein starts on its own and the stroke
        // does not run round the leaf's edge.
        cairo_move_to(cr, cx - r * 0.9, cy + r * 0.5);
        cairo_line_to(cr, cx + r * 0.6, cy - r * 0.6);
        l.Trazo(m.segundo, r * 0.1);
        cairo_new_path(cr);
        break;
    case 4:  // a crowned letter O
        l.Circulo(cx, cy + r * 0.1, r * 0.85);
        // The hole of the O is a smaller disc in the plate's own colour, not a real opening: this
        // value must change together with the plate's above.
        l.Color({250, 250, 250});
        l.Circulo(cx, cy + r * 0.1, r * 0.5);
        {
            double p[] = {cx - r * 0.7, cy - r * 0.55, cx - r * 0.4, cy - r * 1.1, cx, cy - r * 0.7, cx + r * 0.4, cy - r * 1.1, cx + r * 0.7, cy - r * 0.55};
            l.Color(m.segundo);
            l.Poligono(p, 5);
            cairo_fill(cr);
        }
        break;
    case 5:  // two rings
        for (int i = 0; i < 2; ++i) {
            cairo_new_path(cr);
            // The centres stand 0.9 r apart and the radius is 0.7 r, so the rings overlap; the
            // second is painted over the first at both crossings.
            cairo_arc(cr, cx + (i ? r * 0.45 : -r * 0.45), cy, r * 0.7, 0, 2 * M_PI);
            l.Trazo(i ? m.segundo : m.primero, r * 0.22);
            cairo_new_path(cr);
        }
        break;
    case 6:  // a drop
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy - r * 1.1);
        // The second curve mirrors the first, going down the right side from the tip and back up
        // the left, which closes the outline without a straight edge.
        cairo_curve_to(cr, cx + r * 1.1, cy, cx + r * 0.8, cy + r, cx, cy + r);
        cairo_curve_to(cr, cx - r * 0.8, cy + r, cx - r * 1.1, cy, cx, cy - r * 1.1);
        cairo_fill(cr);
        l.Color(m.segundo);
        l.Circulo(cx - r * 0.2, cy + r * 0.3, r * 0.25);
        break;
    default: {  // a diamond split in two colours
        // The two triangles share the upright edge from cy - r to cy + r, one to its right and one
        // to its left.
        double a[] = {cx, cy - r, cx + r * 1.1, cy, cx, cy + r};
        l.Poligono(a, 3);
        cairo_fill(cr);
        double b[] = {cx, cy - r, cx - r * 1.1, cy, cx, cy + r};
        l.Color(m.segundo);
        l.Poligono(b, 3);
        cairo_fill(cr);
        break;
    }
    }
    // The name shrinks to leave 5 pixels at each side. The canvas must be wider than 10 pixels, as
    // Texto applies no limit when it is 0 or less.
    l.Texto(m.nombre, cx, h * 0.8, h * 0.17, true, m.primero, w - 10);
}

// Lays the logo out as a square of side h at the left for the disc and the remaining width for the
// name, so the canvas has to be clearly wider than it is high.
void DibujarCanalMundo(CLienzoMundo& l, int canal)
{
    using namespace marcas_mundo;
    const SMarca& m = kCanales[std::clamp(canal, 0, kNumCanalesMundo - 1)];
    const double w = l.Ancho(), h = l.Alto();
    l.Color({20, 24, 34});
    l.RectanguloRedondo(1, 1, w - 2, h - 2, h / 6);
    // The channel's disc with its screen mark, and its name beside it.
    l.Color(m.primero);
    l.Circulo(h * 0.52, h / 2, h * 0.38);
    DibujarPictograma(l, EPictograma::Antena, h * 0.52, h / 2, h * 0.24, m.segundo);
    // Centred in the stretch from h to w. On 200 x 60 that is x = 130 with at most 134 pixels; at
    // w - h - 6 of 0 or less the text would not be shrunk at all.
    l.Texto(m.nombre, (h + w) / 2, h / 2, h * 0.26, true, {250, 250, 250}, w - h - 6);
    l.Color(m.primero);
    // The bar begins where the disc's square ends and stops 0.15 h short of the right edge: on 200
    // x 60, from 60 to 191.
    l.Rectangulo(h, h * 0.72, w - h * 1.15, h * 0.05);
}

void DibujarProductoMundo(CLienzoMundo& l, int producto, double x, double y, double lado,
                          const SColoresClubMundo& club)
{
    using namespace marcas_mundo;
    // The frame refers to the canvas without owning it and lives only for this call.
    const SCaja c{{l, x, y, lado}};
    cairo_t* cr = l.Cr();
    switch (std::clamp(producto, 0, kNumProductosTiendaMundo - 1)) {
    case 0:  // a pin badge
        c.Elipse(0.5, 0.5, 0.3, 0.3, club.segundo);
        c.Elipse(0.5, 0.5, 0.22, 0.22, club.primero);
        DibujarPictograma(l, EPictograma::Estrella, c.X(0.5), c.Y(0.5), lado * 0.15, kBlanco);
        break;
    case 1:  // a cap
        c.Poligono({0.15, 0.62, 0.2, 0.35, 0.35, 0.22, 0.65, 0.22, 0.8, 0.35, 0.85, 0.62}, club.primero);
        c.Poligono({0.55, 0.6, 0.98, 0.62, 0.95, 0.72, 0.55, 0.7}, kBlanco);
        c.Elipse(0.5, 0.22, 0.04, 0.03, club.segundo);
        break;
    case 2:  // a scarf in stripes with fringes
        // Each piece moves 0.12 right and 0.06 down from the last, so the scarf slopes in steps;
        // the sixth covers 0.72 to 0.84 across and 0.6 to 0.8 down.
        for (int i = 0; i < 6; ++i)
            c.Poligono({0.12 + i * 0.12, 0.3 + i * 0.06, 0.24 + i * 0.12, 0.3 + i * 0.06, 0.24 + i * 0.12, 0.5 + i * 0.06,
                        0.12 + i * 0.12, 0.5 + i * 0.06},
                       i % 2 ? club.segundo : club.primero);
        // One pass draws a thread at both ends. They hang from the lower edges of the first and
        // last pieces, 0.5 and 0.8, so these numbers follow the slope above.
        for (int i = 0; i < 5; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, c.X(0.13 + i * 0.025), c.Y(0.5));
            cairo_line_to(cr, c.X(0.13 + i * 0.025), c.Y(0.6));
            cairo_move_to(cr, c.X(0.77 + i * 0.025), c.Y(0.8));
            cairo_line_to(cr, c.X(0.77 + i * 0.025), c.Y(0.9));
            l.Trazo(club.segundo, std::max(1.0, lado / 60));
            cairo_new_path(cr);
        }
        break;
    case 3:  // the shirt
        // Same garment as the next case with the body and sleeve colours exchanged and short
        // sleeves.
        Camiseta(c, club.primero, kBlanco, club.segundo, false);
        break;
    case 4:  // the tracksuit top
        Camiseta(c, kBlanco, club.primero, club.segundo, true);
        break;
    case 5:  // a ball
        c.Elipse(0.5, 0.5, 0.38, 0.38, kBlanco);
        DibujarPictograma(l, EPictograma::Balon, c.X(0.5), c.Y(0.5), lado * 0.4, {30, 30, 40});
        break;
    case 6:  // a mug
        cairo_new_path(cr);
        // Angles grow clockwise because y points down, so this is the right half of a circle. The
        // body is painted afterwards and hides the handle's inner ends.
        cairo_arc(cr, c.X(0.72), c.Y(0.5), lado * 0.14, -M_PI / 2, M_PI / 2);
        l.Trazo(club.primero, lado * 0.06);
        cairo_new_path(cr);
        c.Poligono({0.22, 0.25, 0.72, 0.25, 0.7, 0.8, 0.24, 0.8}, kBlanco);
        c.Caja(0.23, 0.35, 0.48, 0.12, club.primero);
        c.Elipse(0.47, 0.25, 0.25, 0.05, {200, 200, 205});
        break;
    case 7:  // a key ring
        cairo_new_path(cr);
        // The ring comes before the tag, which then covers part of it and seems to hang from it.
        cairo_arc(cr, c.X(0.35), c.Y(0.3), lado * 0.13, 0, 2 * M_PI);
        l.Trazo({170, 170, 180}, lado * 0.04);
        cairo_new_path(cr);
        c.Poligono({0.42, 0.38, 0.8, 0.55, 0.75, 0.88, 0.4, 0.88, 0.35, 0.55}, club.primero);
        c.Elipse(0.58, 0.68, 0.08, 0.08, club.segundo);
        break;
    case 8:  // a flag on a stick
        c.Caja(0.2, 0.1, 0.04, 0.82, {150, 120, 80});
        c.Poligono({0.24, 0.12, 0.9, 0.12, 0.9, 0.5, 0.24, 0.5}, club.primero);
        c.Poligono({0.24, 0.25, 0.9, 0.25, 0.9, 0.37, 0.24, 0.37}, club.segundo);
        break;
    case 9:  // a sports bag
        cairo_new_path(cr);
        // From pi to 2 pi is the upper half of the circle; its ends meet the bag's top edge at
        // 0.45.
        cairo_arc(cr, c.X(0.5), c.Y(0.45), lado * 0.2, M_PI, 2 * M_PI);
        l.Trazo({40, 40, 50}, lado * 0.05);
        cairo_new_path(cr);
        c.Poligono({0.1, 0.45, 0.9, 0.45, 0.95, 0.82, 0.05, 0.82}, club.primero);
        c.Caja(0.1, 0.58, 0.8, 0.06, kBlanco);
        break;
    case 10:  // a water bottle
        c.Poligono({0.38, 0.25, 0.62, 0.25, 0.66, 0.35, 0.66, 0.9, 0.34, 0.9, 0.34, 0.35}, kBlanco);
        c.Caja(0.34, 0.5, 0.32, 0.2, club.primero);
        c.Caja(0.43, 0.1, 0.14, 0.15, club.segundo);
        break;
    default:  // a pen
        c.Poligono({0.2, 0.75, 0.72, 0.2, 0.82, 0.3, 0.3, 0.85}, club.primero);
        c.Poligono({0.2, 0.75, 0.3, 0.85, 0.12, 0.92}, club.segundo);
        c.Poligono({0.66, 0.26, 0.72, 0.2, 0.82, 0.3, 0.76, 0.36}, kBlanco);
        break;
    }
}

namespace marcas_mundo {

// Strokes an open line through the points, with `ancho` a share of the side: 0.025 on a box of 80
// is 2 pixels. Unlike Poligono and Elipse it adds no dark edge. The round cap and join are set on
// the shared context and not put back here.
void Linea(const SCaja& c, std::initializer_list<double> uv, SColorMundo color, double ancho)
{
    cairo_t* cr = c.cr();
    CaminoMundo(cr, uv, c.x, c.y, c.lado);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    c.l.Trazo(color, ancho * c.lado);
    cairo_new_path(cr);
}

// A cup of a hot drink on its saucer: its drink's colour at the top, steam above.
void Taza(const SCaja& c, SColorMundo bebida)
{
    c.Elipse(0.5, 0.84, 0.34, 0.07, kBlanco);
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), c.X(0.72), c.Y(0.6), c.lado * 0.1, -M_PI / 2, M_PI / 2);
    c.l.Trazo(kBlanco, c.lado * 0.05);
    cairo_new_path(c.cr());
    c.Poligono({0.28, 0.45, 0.72, 0.45, 0.66, 0.8, 0.34, 0.8}, kBlanco);
    c.Elipse(0.5, 0.45, 0.22, 0.05, bebida);
    // Each wisp zigzags upwards from its u: for 0.42 the points are (0.42, 0.38), (0.38, 0.3),
    // (0.44, 0.22) and (0.4, 0.14).
    for (double u : {0.42, 0.55})
        Linea(c, {u, 0.38, u - 0.04, 0.3, u + 0.02, 0.22, u - 0.02, 0.14}, {170, 175, 190}, 0.025);
}

constexpr SColorMundo kPan{220, 170, 90}, kTostado{180, 120, 50}, kVerde{80, 170, 60}, kRojo{200, 50, 40},
    kAmarillo{245, 200, 60}, kMarron{120, 70, 40}, kPlato{235, 235, 240};

}  // namespace marcas_mundo

void DibujarCateringMundo(CLienzoMundo& l, int articulo, double x, double y, double lado)
{
    using namespace marcas_mundo;
    const SCaja c{{l, x, y, lado}};
    switch (std::clamp(articulo, 0, kNumCateringMundo - 1)) {
    case 0:  // a soft drink: a cup with its lid and straw
        // Drawn first so that the lid, from 0.24 to 0.31, hides the straw's foot at 0.3.
        Linea(c, {0.55, 0.3, 0.62, 0.05}, kBlanco, 0.05);
        c.Poligono({0.3, 0.3, 0.7, 0.3, 0.63, 0.92, 0.37, 0.92}, kRojo);
        c.Caja(0.28, 0.24, 0.44, 0.07, kBlanco);
        c.Caja(0.34, 0.5, 0.32, 0.14, kBlanco);
        break;
    case 1:  // a coffee
        Taza(c, kMarron);
        break;
    case 2:  // a sandwich cut across: bread, lettuce, ham
        c.Poligono({0.12, 0.78, 0.88, 0.78, 0.5, 0.22}, kPan);
        c.Poligono({0.16, 0.72, 0.84, 0.72, 0.78, 0.64, 0.22, 0.64}, kVerde);
        c.Poligono({0.22, 0.64, 0.78, 0.64, 0.72, 0.56, 0.28, 0.56}, {230, 130, 140});
        break;
    case 3:  // fish and chips in their paper
        // The tops alternate between 0.22 and 0.28 to look uneven. The chips' lower ends run
        // behind the paper, which is painted later from 0.5 down.
        for (int i = 0; i < 5; ++i)
            c.Caja(0.52 + i * 0.07, 0.22 + (i % 2) * 0.06, 0.05, 0.4, kAmarillo);
        c.Elipse(0.36, 0.42, 0.24, 0.12, {215, 140, 50});
        c.Poligono({0.1, 0.5, 0.9, 0.5, 0.8, 0.88, 0.2, 0.88}, kBlanco);
        c.Caja(0.2, 0.6, 0.6, 0.05, {60, 110, 190});
        break;
    case 4:  // chips in a carton
        // The tops repeat at 0.12, 0.17 and 0.22; the feet, at 0.57 to 0.67, are hidden by the
        // carton that starts at 0.42.
        for (int i = 0; i < 6; ++i)
            c.Caja(0.28 + i * 0.075, 0.12 + (i % 3) * 0.05, 0.055, 0.45, kAmarillo);
        c.Poligono({0.22, 0.42, 0.78, 0.42, 0.7, 0.9, 0.3, 0.9}, kRojo);
        c.Elipse(0.5, 0.62, 0.08, 0.08, kAmarillo);
        break;
    case 5:  // a pizza with its slices cut
        c.Elipse(0.5, 0.52, 0.42, 0.36, kTostado);
        c.Elipse(0.5, 0.52, 0.36, 0.3, {230, 190, 80});
        for (const auto& [u, v] : {std::pair{0.36, 0.42}, std::pair{0.6, 0.38}, std::pair{0.5, 0.6}, std::pair{0.7, 0.6},
                                   std::pair{0.3, 0.62}})
            c.Elipse(u, v, 0.06, 0.05, kRojo);
        // The cuts end exactly on the cheese's edge, 0.5 plus or minus 0.36 across and 0.52 plus
        // or minus 0.3 down, and leave the crust whole. A change of that ellipse needs new ends
        // here.
        Linea(c, {0.14, 0.52, 0.86, 0.52}, kTostado, 0.015);
        Linea(c, {0.5, 0.22, 0.5, 0.82}, kTostado, 0.015);
        break;
    case 6:  // a bowl of salad
        // The leaves are whole ellipses; the bowl painted last from 0.52 down hides their lower
        // parts.
        for (const auto& [u, v] : {std::pair{0.3, 0.45}, std::pair{0.45, 0.38}, std::pair{0.6, 0.4}, std::pair{0.72, 0.47}})
            c.Elipse(u, v, 0.14, 0.1, kVerde);
        c.Elipse(0.42, 0.48, 0.06, 0.06, kRojo);
        c.Elipse(0.62, 0.5, 0.06, 0.06, kRojo);
        c.Poligono({0.1, 0.52, 0.9, 0.52, 0.78, 0.78, 0.5, 0.84, 0.22, 0.78}, kBlanco);
        break;
    case 7:  // meat: a drumstick on its bone
        // The meat comes last and reaches to 0.64, over the near end of the bone that starts at
        // 0.58.
        c.Caja(0.58, 0.5, 0.22, 0.08, kBlanco);
        c.Elipse(0.82, 0.5, 0.05, 0.05, kBlanco);
        c.Elipse(0.82, 0.59, 0.05, 0.05, kBlanco);
        c.Elipse(0.38, 0.54, 0.26, 0.2, {160, 80, 40});
        break;
    case 8:  // a bottle of water
        c.Poligono({0.4, 0.22, 0.6, 0.22, 0.68, 0.36, 0.68, 0.92, 0.32, 0.92, 0.32, 0.36}, {150, 200, 240});
        c.Caja(0.32, 0.5, 0.36, 0.18, {40, 110, 200});
        c.Caja(0.42, 0.1, 0.16, 0.12, {40, 110, 200});
        break;
    case 9:  // a tea, its bag's tag hung over the side
        Taza(c, {190, 120, 60});
        Linea(c, {0.38, 0.46, 0.22, 0.55}, {250, 250, 250}, 0.015);
        c.Caja(0.14, 0.55, 0.12, 0.1, {230, 190, 60});
        break;
    case 10:  // a hot dog with mustard
        c.Elipse(0.5, 0.58, 0.42, 0.16, kPan);
        c.Elipse(0.5, 0.5, 0.44, 0.08, {190, 80, 60});
        Linea(c, {0.15, 0.5, 0.25, 0.46, 0.35, 0.52, 0.45, 0.46, 0.55, 0.52, 0.65, 0.46, 0.75, 0.52, 0.85, 0.48},
              kAmarillo, 0.03);
        break;
    case 11:  // nuts in a bowl
        for (const auto& [u, v] : {std::pair{0.32, 0.45}, std::pair{0.45, 0.4}, std::pair{0.58, 0.43}, std::pair{0.7, 0.48},
                                   std::pair{0.4, 0.5}, std::pair{0.55, 0.52}})
            c.Elipse(u, v, 0.08, 0.05, {200, 150, 90});
        c.Poligono({0.15, 0.52, 0.85, 0.52, 0.75, 0.8, 0.25, 0.8}, {140, 90, 50});
        break;
    case 12:  // a burger: bun, lettuce, meat, bun
        // A full ellipse serves as the top bun: the layers below, from 0.54 to 0.8, cover its
        // lower half, which reaches 0.74.
        c.Elipse(0.5, 0.5, 0.38, 0.24, kPan);
        for (const auto& [u, v] : {std::pair{0.38, 0.36}, std::pair{0.52, 0.32}, std::pair{0.64, 0.38}})
            c.Elipse(u, v, 0.02, 0.012, kBlanco);
        c.Poligono({0.1, 0.54, 0.9, 0.54, 0.86, 0.61, 0.14, 0.61}, kVerde);
        c.Poligono({0.12, 0.6, 0.88, 0.6, 0.88, 0.7, 0.12, 0.7}, kMarron);
        c.Poligono({0.14, 0.7, 0.86, 0.7, 0.84, 0.8, 0.16, 0.8}, kPan);
        break;
    case 13:  // a slice of cake with its cherry
        c.Poligono({0.15, 0.8, 0.85, 0.8, 0.85, 0.5, 0.15, 0.62}, {120, 70, 50});
        c.Poligono({0.15, 0.66, 0.85, 0.58, 0.85, 0.64, 0.15, 0.72}, {250, 235, 220});
        c.Poligono({0.15, 0.62, 0.85, 0.5, 0.6, 0.42}, {250, 235, 220});
        c.Elipse(0.6, 0.38, 0.06, 0.06, kRojo);
        break;
    case 14:  // a fish on its plate
        c.Elipse(0.5, 0.6, 0.44, 0.16, kPlato);
        c.Poligono({0.72, 0.55, 0.9, 0.42, 0.9, 0.68}, {120, 150, 180});
        c.Elipse(0.45, 0.55, 0.28, 0.11, {150, 180, 205});
        c.Elipse(0.27, 0.53, 0.025, 0.025, {20, 20, 30});
        break;
    default:  // pasta: spaghetti and sauce on a plate
        c.Elipse(0.5, 0.62, 0.44, 0.18, kPlato);
        // The strands start and bend 0.03 to 0.05 apart but share their last point (0.74, 0.6), so
        // they gather at the right; the sauce covers the middle.
        for (int i = 0; i < 4; ++i)
            Linea(c, {0.22 + i * 0.05, 0.6, 0.32 + i * 0.05, 0.5, 0.45 + i * 0.04, 0.62, 0.6 + i * 0.03, 0.5, 0.74, 0.6},
                  kAmarillo, 0.025);
        c.Elipse(0.5, 0.54, 0.12, 0.06, kRojo);
        break;
    }
}

// A separate overload and not a default argument, because this exact parameter list is what
// ArticuloEnPlatoMundo takes as its `dibujar`.
void DibujarArticuloTiendaMundo(CLienzoMundo& l, int articulo, double x, double y, double lado)
{
    DibujarArticuloTiendaMundo(l, articulo, x, y, lado, kColoresTiendaMundo);
}

void DibujarArticuloTiendaMundo(CLienzoMundo& l, int articulo, double x, double y, double lado,
                                const SColoresClubMundo& club)
{
    using namespace marcas_mundo;
    const SCaja c{{l, x, y, lado}};
    // The lines the shop sells too are drawn as in the shop.
    static const int kComoEnTienda[kNumArticulosTiendaMundo] = {7, -1, 1, 4, 3, -1, 2, 6, 8, 5, -1, -1};
    const int k = std::clamp(articulo, 0, kNumArticulosTiendaMundo - 1);
    // The table gives the product number for DibujarProductoMundo, or -1 for an article drawn
    // here: article 0 becomes product 7, the key ring, and article 4 product 3, the shirt. An
    // article marked -1 needs its own case below, or it comes out as the signed photo.
    if (kComoEnTienda[k] >= 0) {
        DibujarProductoMundo(l, kComoEnTienda[k], x, y, lado, club);
        return;
    }
    switch (k) {
    case 1:  // a goalkeeper's glove
        // The first and last fingers start 0.06 lower than the middle two. The palm, painted
        // afterwards from 0.42, joins them.
        for (int i = 0; i < 4; ++i)
            c.Caja(0.3 + i * 0.11, 0.12 + (i == 0 || i == 3 ? 0.06 : 0.0), 0.09, 0.36, kBlanco);
        c.Poligono({0.18, 0.42, 0.3, 0.36, 0.3, 0.5, 0.22, 0.6}, kBlanco);
        c.Poligono({0.28, 0.42, 0.76, 0.42, 0.74, 0.72, 0.3, 0.72}, club.primero);
        c.Caja(0.3, 0.72, 0.44, 0.14, club.segundo);
        break;
    case 5:  // a CD-ROM
        c.Elipse(0.5, 0.5, 0.38, 0.38, {215, 220, 230});
        cairo_new_path(l.Cr());
        // The two arcs are glints nearly opposite each other: negative angles lie above the
        // centre, positive ones below. At 0.8 opacity the disc shows through a little.
        cairo_arc(l.Cr(), c.X(0.5), c.Y(0.5), lado * 0.28, -2.4, -0.9);
        l.Trazo({120, 200, 240}, lado * 0.05, 0.8);
        cairo_new_path(l.Cr());
        cairo_arc(l.Cr(), c.X(0.5), c.Y(0.5), lado * 0.28, 0.7, 2.2);
        l.Trazo({240, 170, 200}, lado * 0.05, 0.8);
        cairo_new_path(l.Cr());
        c.Elipse(0.5, 0.5, 0.09, 0.09, club.primero);
        c.Elipse(0.5, 0.5, 0.04, 0.04, {235, 238, 245});
        break;
    case 10:  // a poster pinned up: the team's picture on it
        c.Caja(0.15, 0.1, 0.7, 0.8, kBlanco);
        c.Caja(0.2, 0.15, 0.6, 0.45, {120, 180, 230});
        c.Caja(0.2, 0.45, 0.6, 0.15, {70, 150, 70});
        // Four players stand at 0.3, 0.43, 0.56 and 0.69 across, with heads at 0.36 against the
        // sky and shirts from 0.4 to 0.5 reaching onto the grass at 0.45.
        for (int i = 0; i < 4; ++i) {
            c.Elipse(0.3 + i * 0.13, 0.36, 0.035, 0.035, {230, 190, 160});
            c.Caja(0.27 + i * 0.13, 0.4, 0.06, 0.1, club.primero);
        }
        c.Caja(0.2, 0.66, 0.6, 0.06, club.primero);
        c.Elipse(0.18, 0.13, 0.03, 0.03, kRojo);
        c.Elipse(0.82, 0.13, 0.03, 0.03, kRojo);
        break;
    default:  // a signed photo: a player's portrait in a white border
        // The corners are slightly turned, and the picture and the shirt inside follow the same
        // tilt; straightening one means straightening the others.
        c.Poligono({0.2, 0.16, 0.82, 0.1, 0.86, 0.84, 0.24, 0.9}, kBlanco);
        c.Poligono({0.27, 0.22, 0.76, 0.17, 0.79, 0.7, 0.3, 0.75}, {90, 120, 160});
        c.Elipse(0.53, 0.38, 0.09, 0.1, {230, 190, 160});
        c.Poligono({0.38, 0.73, 0.4, 0.55, 0.66, 0.52, 0.7, 0.7}, club.primero);
        Linea(c, {0.34, 0.82, 0.44, 0.78, 0.52, 0.82, 0.62, 0.77, 0.72, 0.8}, {30, 30, 90}, 0.015);
        break;
    }
}

// Makes the picture in layers: the plate with its gradient, the article in the plate's box, then
// the veil when `velado` is set. `dibujar` must be a valid function, as it is called without a
// check.
CImagenMundo ArticuloEnPlatoMundo(int ancho, int alto, const SPlatoMundo& plato,
                                  void (*dibujar)(CLienzoMundo&, int, double, double, double), int articulo,
                                  bool velado)
{
    CLienzoMundo l(ancho, alto);
    l.Degradado(0, plato.arriba, alto, plato.abajo);
    l.RectanguloRedondo(0, 0, ancho, alto, plato.radio);
    dibujar(l, articulo, plato.x, plato.y, plato.lado);
    if (velado) {
        // The veil lets three tenths of what lies below through, so a red of 245 becomes about
        // 122. It uses the plate's radius to leave the corners clear.
        l.Color({70, 75, 85}, 0.7);
        l.RectanguloRedondo(0, 0, ancho, alto, plato.radio);
    }
    // The corners outside the rounded plate are uncovered, so they take palette index 0, which is
    // this dark grey.
    return l.Imagen({30, 30, 30});
}

// Finds how much of each club colour every pixel holds by drawing the article three times and
// comparing: both colours black, then only the first white, then only the second. Fixed colours
// are equal in the drawings and cancel out. This needs a `dibujar` that draws the same shapes
// whatever the colours and mixes them in proportion.
CImagenMundo MapaColoresClubMundo(int ancho, int alto,
                                  void (*dibujar)(CLienzoMundo&, const SColoresClubMundo&, int), int articulo)
{
    constexpr SColorMundo kNegro{0, 0, 0}, kBlancoPuro{255, 255, 255};
    CLienzoMundo ninguno(ancho, alto), primero(ancho, alto), segundo(ancho, alto);
    dibujar(ninguno, {kNegro, kNegro}, articulo);
    dibujar(primero, {kBlancoPuro, kNegro}, articulo);
    dibujar(segundo, {kNegro, kBlancoPuro}, articulo);
    CImagenMundo mapa(ancho, alto, 0);
    // The index packs two shares of 0 to 15, the first colour's in the high four bits and the
    // second's in the low four. Its palette colour shows them as red and green: 0xF0 is {255, 0,
    // 0} and 0x0F is {0, 255, 0}.
    for (int i = 0; i < 256; ++i)
        mapa.Color({static_cast<uint8_t>((i >> 4) * 17), static_cast<uint8_t>((i & 15) * 17), 0});
    // A share from the three drawings' greens, in steps of 17 (rounded).
    auto paso = [](const SColorMundo& con, const SColorMundo& sin) {
        // One channel is enough because black and white change the three alike. The clamp turns a
        // small negative difference from rounding into 0.
        const int d = std::clamp(static_cast<int>(con.g) - static_cast<int>(sin.g), 0, 255);
        // Adding 8 rounds to the nearest step: 8 gives 0, 9 gives 1, 102 gives 6 and 255 gives 15,
        // so the result fits four bits.
        return (d + 8) / 17;
    };
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            SColorMundo c0, c1, c2;
            uint8_t a0 = 0, a1 = 0, a2 = 0;
            // The first drawing's coverage stands for the three, since they differ in colour but
            // not in shape. Pixels below 128 keep the map's initial 0, the same value as a covered
            // pixel with no club colour.
            ninguno.Pixel(x, y, c0, a0);
            primero.Pixel(x, y, c1, a1);
            segundo.Pixel(x, y, c2, a2);
            // A pixel less than half covered is the picture's ground (CLienzoMundo::Imagen): none.
            if (a0 >= 128)
                mapa.Poner(x, y, static_cast<uint8_t>(paso(c1, c0) << 4 | paso(c2, c0)));
        }
    return mapa;
}
