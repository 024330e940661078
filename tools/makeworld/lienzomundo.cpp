// CLienzoMundo: the sample world's vector canvas (cairo, with pango for text) and its palettised form.
#include "tools/makeworld/lienzomundo.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace lienzo_mundo {

// Cairo takes channels from 0 to 1, so 255 has to map to exactly 1.0.
double Canal(uint8_t v) { return v / 255.0; }

// A text laid out in the canvas's font at a size; the caller frees it.
PangoLayout* Maquetar(cairo_t* cr, const std::string& texto, double tamano, bool negrita)
{
    // The layout is tied to the canvas's context, so measuring and drawing share the same font
    // settings. Texto and AnchoTexto both come through here, which keeps the measured width equal
    // to the drawn one.
    PangoLayout* capa = pango_cairo_create_layout(cr);
    PangoFontDescription* fuente = pango_font_description_from_string("DejaVu Sans");
    // An absolute size is in device units, not points, so tamano counts pixels and does not depend
    // on a screen resolution.
    pango_font_description_set_absolute_size(fuente, tamano * PANGO_SCALE);
    pango_font_description_set_weight(fuente, negrita ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(capa, fuente);
    pango_font_description_free(fuente);
    // The game's texts are in Windows-1252; the layout reads UTF-8.
    gchar* utf8 = g_convert(texto.c_str(), static_cast<gssize>(texto.size()), "UTF-8", "WINDOWS-1252", nullptr, nullptr, nullptr);
    // When the conversion fails the layout stays without text: it measures zero wide and draws
    // nothing.
    if (utf8) {
        pango_layout_set_text(capa, utf8, -1);
        g_free(utf8);
    }
    return capa;
}

// The pixels of a box of the colour cube: [inicio, fin) of the sorted distinct colours.
struct SCaja {
    // Positions in the colour list of PaletaMundo. The boxes never overlap, so sorting inside one
    // leaves the ranges of the others valid.
    std::size_t inicio, fin;
    // The pixels of the box, that is the sum of its colours' counts, not the number of distinct
    // colours.
    uint64_t peso;
    int extension = 0;  // the range of its widest channel
    int canal = 0;      // that channel (the first of equal ranges)
};

// Takes a 0xRRGGBB word; canal 0 shifts by 16 (red), 1 by 8 (green) and 2 by 0 (blue).
int Componente(uint32_t c, int canal) { return static_cast<int>((c >> (16 - 8 * canal)) & 0xFF); }

}  // namespace lienzo_mundo

// Reduces the pixels to at most maxColores colours. Few enough distinct colours are taken over
// unchanged; otherwise the large flat areas keep their exact colour and a weighted median cut
// shares out the remaining entries. The top byte of each word is ignored, and no pixels or no room
// gives an empty palette.
void PaletaMundo(const uint32_t* rgb, std::size_t n, int maxColores, std::vector<SColorMundo>& paleta)
{
    using namespace lienzo_mundo;
    paleta.clear();
    if (n == 0 || maxColores < 1)
        return;
    // Counted by runs: flat areas give long runs of one colour.
    std::unordered_map<uint32_t, uint32_t> cuenta;
    for (std::size_t i = 0; i < n;) {
        const uint32_t c = rgb[i] & 0xFFFFFF;
        std::size_t j = i + 1;
        while (j < n && (rgb[j] & 0xFFFFFF) == c)
            ++j;
        cuenta[c] += static_cast<uint32_t>(j - i);
        i = j;
    }
    std::vector<std::pair<uint32_t, uint32_t>> colores(cuenta.begin(), cuenta.end());
    // The hash map has no fixed order. Sorting by colour makes the palette, and every later tie,
    // the same from run to run.
    std::sort(colores.begin(), colores.end());
    auto aColor = [](uint32_t c) {
        return SColorMundo{static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)};
    };
    if (colores.size() <= static_cast<std::size_t>(maxColores)) {
        for (const auto& c : colores)
            paleta.push_back(aColor(c.first));
        return;
    }
    auto peso = [&](std::size_t a, std::size_t b) {
        uint64_t p = 0;
        for (std::size_t i = a; i < b; ++i)
            p += colores[i].second;
        return p;
    };
    // A box of [inicio, fin) with its weight and spread: its widest channel and that channel's
    // range, worked out once, when the box is made.
    auto caja = [&](std::size_t inicio, std::size_t fin, uint64_t p) {
        SCaja c{inicio, fin, p};
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        for (std::size_t i = inicio; i < fin; ++i)
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], Componente(colores[i].first, k));
                hi[k] = std::max(hi[k], Componente(colores[i].first, k));
            }
        int mejor = -1;
        for (int k = 0; k < 3; ++k)
            if (hi[k] - lo[k] > mejor) {
                mejor = hi[k] - lo[k];
                c.canal = k;
            }
        c.extension = mejor;
        return c;
    };
    // The colours of flat areas (a shirt, a flag's field: each at least 1/64 of the pixels) are kept
    // exactly, up to a quarter of the palette; the others are shared out by the boxes.
    std::vector<std::pair<uint32_t, uint32_t>> porCuenta = colores;
    // A stable sort keeps colours of equal count in order of value, so which of them is kept
    // exactly does not vary.
    std::stable_sort(porCuenta.begin(), porCuenta.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<uint32_t> exactos;
    for (const auto& c : porCuenta) {
        // The counts fall from here on, so the first colour that is too small ends the search.
        // With 6400 pixels a colour needs 100 of them; with maxColores 255 at most 63 are kept.
        if (static_cast<int>(exactos.size()) >= maxColores / 4 || static_cast<uint64_t>(c.second) * 64 < n)
            break;
        exactos.push_back(c.first);
        paleta.push_back(aColor(c.first));
    }
    // The binary search below needs value order, while the colours were gathered by count.
    // Removing them from the list keeps them from taking up box entries as well or pulling the
    // averages.
    std::sort(exactos.begin(), exactos.end());
    colores.erase(std::remove_if(colores.begin(), colores.end(),
                                 [&](const auto& c) { return std::binary_search(exactos.begin(), exactos.end(), c.first); }),
                  colores.end());
    const int libres = maxColores - static_cast<int>(exactos.size());
    if (colores.empty() || libres < 1)
        return;
    std::vector<SCaja> cajas{caja(0, colores.size(), peso(0, colores.size()))};
    while (static_cast<int>(cajas.size()) < libres) {
        // The box to split: the largest pixel count times spread (ties: the first).
        int elegida = -1, canal = 0;
        double mejor = 0;
        for (std::size_t b = 0; b < cajas.size(); ++b) {
            // A box of one colour cannot be divided. When only such boxes remain, elegida stays at
            // -1 and the palette ends up smaller than allowed.
            if (cajas[b].fin - cajas[b].inicio < 2)
                continue;
            // 100 pixels over a range of 9 score 1000 and go before 300 pixels over a range of 2,
            // which score 900.
            const double v = static_cast<double>(cajas[b].peso) * (cajas[b].extension + 1);
            if (v > mejor) {
                mejor = v;
                elegida = static_cast<int>(b);
                canal = cajas[b].canal;
            }
        }
        if (elegida < 0)
            break;
        // A copy, because its entry is overwritten below while its end and weight are still needed
        // for the second half.
        const SCaja partida = cajas[elegida];
        // The median is taken along the widest channel, so the box's own stretch is put in that
        // order. The colour value settles equal channels and keeps the cut repeatable.
        std::sort(colores.begin() + static_cast<std::ptrdiff_t>(partida.inicio), colores.begin() + static_cast<std::ptrdiff_t>(partida.fin),
                  [canal](const auto& a, const auto& b) {
                      const int ca = Componente(a.first, canal), cb = Componente(b.first, canal);
                      return ca != cb ? ca < cb : a.first < b.first;
                  });
        // The weighted median, never an empty half.
        uint64_t acumulado = 0;
        std::size_t corte = partida.inicio + 1;
        // The loop stops before the last colour, so the right half keeps at least one. Counts 5,
        // 3, 2 are cut after the first (5 * 2 >= 10); counts 1, 1, 8 never reach half in time and
        // are cut before the 8.
        for (std::size_t i = partida.inicio; i + 1 < partida.fin; ++i) {
            acumulado += colores[i].second;
            corte = i + 1;
            if (acumulado * 2 >= partida.peso)
                break;
        }
        cajas[elegida] = caja(partida.inicio, corte, peso(partida.inicio, corte));
        cajas.push_back(caja(corte, partida.fin, partida.peso - cajas[elegida].peso));
    }
    // Each box gives the mean of its colours weighted by pixel count. Two boxes may round to the
    // same colour, so the palette can hold duplicates; Imagen merges them through
    // CImagenMundo::Color.
    for (const SCaja& c : cajas) {
        double r = 0, g = 0, b = 0;
        for (std::size_t i = c.inicio; i < c.fin; ++i) {
            r += Componente(colores[i].first, 0) * static_cast<double>(colores[i].second);
            g += Componente(colores[i].first, 1) * static_cast<double>(colores[i].second);
            b += Componente(colores[i].first, 2) * static_cast<double>(colores[i].second);
        }
        const double p = static_cast<double>(c.peso);
        paleta.push_back({static_cast<uint8_t>(std::lround(r / p)), static_cast<uint8_t>(std::lround(g / p)),
                          static_cast<uint8_t>(std::lround(b / p))});
    }
}

// Sizes below 1 become 1. A new ARGB32 surface starts fully transparent, so whatever is not drawn
// on counts as background in Imagen and as 0 in Mascara.
CLienzoMundo::CLienzoMundo(int ancho, int alto) : m_nAncho(std::max(1, ancho)), m_nAlto(std::max(1, alto))
{
    m_pSuperficie = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_nAncho, m_nAlto);
    m_pCr = cairo_create(m_pSuperficie);
}

CLienzoMundo::~CLienzoMundo()
{
    cairo_destroy(m_pCr);
    cairo_surface_destroy(m_pSuperficie);
}

// The source stays set for the fills that follow, until Color, Degradado, Luz or Texto replaces
// it.
void CLienzoMundo::Color(SColorMundo c, double alfa)
{
    using namespace lienzo_mundo;
    cairo_set_source_rgba(m_pCr, Canal(c.r), Canal(c.g), Canal(c.b), alfa);
}

// Sets a vertical gradient as the source and paints nothing by itself. Above y0 and below y1 the
// end colours go on flat, as cairo pads gradients by default.
void CLienzoMundo::Degradado(double y0, SColorMundo arriba, double y1, SColorMundo abajo)
{
    using namespace lienzo_mundo;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, Canal(arriba.r), Canal(arriba.g), Canal(arriba.b));
    cairo_pattern_add_color_stop_rgb(p, 1, Canal(abajo.r), Canal(abajo.g), Canal(abajo.b));
    cairo_set_source(m_pCr, p);
    // The context holds its own reference to the pattern, so this releases only the local one.
    cairo_pattern_destroy(p);
}

// A light that fades from alfa on the first circle to nothing on the second. Both stops have the
// same r, g, b, so only the opacity changes and the edge does not darken. Here the channels run
// from 0 to 1, unlike the bytes of SColorMundo.
void CLienzoMundo::Luz(double x0, double y0, double r0, double x1, double y1, double r1, double r, double g, double b,
                       double alfa)
{
    cairo_pattern_t* p = cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1);
    cairo_pattern_add_color_stop_rgba(p, 0, r, g, b, alfa);
    cairo_pattern_add_color_stop_rgba(p, 1, r, g, b, 0.0);
    cairo_set_source(m_pCr, p);
    cairo_pattern_destroy(p);
}

void CLienzoMundo::Pintar() { cairo_paint(m_pCr); }

void CLienzoMundo::Rectangulo(double x, double y, double ancho, double alto)
{
    cairo_rectangle(m_pCr, x, y, ancho, alto);
    // Filling uses up the path, so a Trazo after this has no outline left to draw.
    cairo_fill(m_pCr);
}

void CLienzoMundo::RectanguloRedondo(double x, double y, double ancho, double alto, double radio)
{
    // The radius is held to half the shorter side, or the corner arcs would overlap: a 100 x 20
    // box with radio 30 uses 10 and gets half-round ends.
    const double r = std::min({radio, ancho / 2, alto / 2});
    // Without a new sub-path the first arc would be joined by a line to any current point. The
    // four arcs go clockwise from the top right corner, and cairo adds the straight sides between
    // them.
    cairo_new_sub_path(m_pCr);
    cairo_arc(m_pCr, x + ancho - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(m_pCr, x + ancho - r, y + alto - r, r, 0, M_PI / 2);
    cairo_arc(m_pCr, x + r, y + alto - r, r, M_PI / 2, M_PI);
    cairo_arc(m_pCr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(m_pCr);
    cairo_fill(m_pCr);
}

void CLienzoMundo::Circulo(double cx, double cy, double r) { Elipse(cx, cy, r, r); }

void CLienzoMundo::Elipse(double cx, double cy, double rx, double ry)
{
    // A scale of zero cannot be inverted and would put the context into an error state, after
    // which it draws nothing more.
    if (rx <= 0 || ry <= 0)
        return;
    cairo_save(m_pCr);
    cairo_translate(m_pCr, cx, cy);
    cairo_scale(m_pCr, rx, ry);
    cairo_new_path(m_pCr);
    cairo_arc(m_pCr, 0, 0, 1, 0, 2 * M_PI);
    // The path is not part of the saved state, so the ellipse outlives the restore while the scale
    // and the shift are undone.
    cairo_restore(m_pCr);
    cairo_fill(m_pCr);
}

// Outlines the current path and keeps it, so that a further stroke can reuse it. The save and
// restore also bring back the fill source and the line settings in force before the call.
void CLienzoMundo::Trazo(SColorMundo c, double ancho, double alfa)
{
    cairo_save(m_pCr);
    Color(c, alfa);
    cairo_set_line_width(m_pCr, ancho);
    cairo_set_line_join(m_pCr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_pCr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(m_pCr);
    cairo_restore(m_pCr);
}

// Draws a line across at y, another from its middle to the bottom edge, and an ellipse about (400,
// centroY). The middle is x = 400 whatever the canvas width. The half-axes are radio * escalaX and
// radio * 0.55: radio 100 with escalaX 2 gives 200 x 55.
void CLienzoMundo::LineasCampo(double y, double semiancho, double centroY, double escalaX, double radio, SColorMundo c,
                               double alfa)
{
    cairo_new_path(m_pCr);
    cairo_move_to(m_pCr, 400 - semiancho, y);
    cairo_line_to(m_pCr, 400 + semiancho, y);
    cairo_move_to(m_pCr, 400, y);
    cairo_line_to(m_pCr, 400, m_nAlto);
    Trazo(c, 2, alfa);
    // Trazo keeps its path, so the two lines have to be dropped here or they would be stroked
    // again with the ellipse, making them denser when alfa is below 1.
    cairo_new_path(m_pCr);
    cairo_save(m_pCr);
    cairo_translate(m_pCr, 400, centroY);
    cairo_scale(m_pCr, escalaX, 0.55);
    cairo_arc(m_pCr, 0, 0, radio, 0, 2 * M_PI);
    // The scale is undone before the stroke, so the pen stays 2 wide all round instead of being
    // stretched with the ellipse.
    cairo_restore(m_pCr);
    Trazo(c, 2, alfa);
    cairo_new_path(m_pCr);
}

// Only sets the closed outline, from n pairs x, y; nothing is painted until a stroke or fill
// follows, such as Trazo.
void CLienzoMundo::Poligono(const double* xy, int n)
{
    cairo_new_path(m_pCr);
    for (int i = 0; i < n; ++i)
        (i == 0 ? cairo_move_to : cairo_line_to)(m_pCr, xy[2 * i], xy[2 * i + 1]);
    cairo_close_path(m_pCr);
}

double CLienzoMundo::AnchoTexto(const std::string& texto, double tamano, bool negrita) const
{
    using namespace lienzo_mundo;
    PangoLayout* capa = Maquetar(m_pCr, texto, tamano, negrita);
    int ancho = 0, alto = 0;
    pango_layout_get_pixel_size(capa, &ancho, &alto);
    g_object_unref(capa);
    return ancho;
}

bool CLienzoMundo::Texto(const std::string& texto, double cx, double cy, double tamano, bool negrita, SColorMundo c,
                         double anchoMax)
{
    using namespace lienzo_mundo;
    if (texto.empty())
        return false;
    // Shrinks in half steps until the text fits: from 14 it tries 13.5, 13 and so on. It stops at
    // about 6, where a text still too wide is drawn anyway. An anchoMax of 0 or less sets no
    // limit.
    while (anchoMax > 0 && tamano > 6 && AnchoTexto(texto, tamano, negrita) > anchoMax)
        tamano -= 0.5;
    PangoLayout* capa = Maquetar(m_pCr, texto, tamano, negrita);
    PangoRectangle tinta, logico;
    pango_layout_get_pixel_extents(capa, &tinta, &logico);
    Color(c);
    // Centred on the glyphs' ink, so that capitals sit in the middle of a button.
    cairo_move_to(m_pCr, cx - logico.width / 2.0, cy - (tinta.y + tinta.height / 2.0));
    pango_cairo_show_layout(m_pCr, capa);
    g_object_unref(capa);
    return true;
}

// Replaces the pixel, coverage included, without blending it over what was there.
void CLienzoMundo::PonerPixel(int x, int y, SColorMundo c, uint8_t alfa)
{
    if (x < 0 || y < 0 || x >= m_nAncho || y >= m_nAlto)
        return;
    // Pending drawing has to reach memory before the bytes are touched directly, and cairo has to
    // be told afterwards that they changed.
    cairo_surface_flush(m_pSuperficie);
    unsigned char* datos = cairo_image_surface_get_data(m_pSuperficie);
    const int paso = cairo_image_surface_get_stride(m_pSuperficie);
    // The surface stores channels already multiplied by the coverage, rounded to nearest: 200 at
    // alfa 128 is stored as 100.
    auto pre = [alfa](uint8_t v) { return static_cast<uint32_t>((v * alfa + 127) / 255); };
    reinterpret_cast<uint32_t*>(datos + static_cast<std::size_t>(y) * paso)[x] =
        (static_cast<uint32_t>(alfa) << 24) | (pre(c.r) << 16) | (pre(c.g) << 8) | pre(c.b);
    cairo_surface_mark_dirty(m_pSuperficie);
}

namespace {

// A pixel of the surface's premultiplied ARGB word, as its colour and its coverage.
void DesdePremultiplicado(uint32_t v, SColorMundo& c, uint8_t& alfa)
{
    c = {};
    alfa = static_cast<uint8_t>(v >> 24);
    if (alfa == 0)
        return;
    if (alfa == 255) {  // opaque: the channels as they are (what the division below gives them)
        c = {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
        return;
    }
    auto sin = [&](int desplazamiento) {
        // Undoes the multiplication, rounding to nearest. Low coverage loses precision: the 100
        // stored for 200 at alfa 128 comes back as 199. The limit of 255 covers a channel larger
        // than its coverage.
        return static_cast<uint8_t>(std::min(255u, (((v >> desplazamiento) & 0xFF) * 255u + alfa / 2) / alfa));
    };
    c = {sin(16), sin(8), sin(0)};
}

}  // namespace

void CLienzoMundo::Pixel(int x, int y, SColorMundo& c, uint8_t& alfa) const
{
    // Outside the canvas the result is black with coverage 0, the same as for an untouched pixel.
    c = {};
    alfa = 0;
    if (x < 0 || y < 0 || x >= m_nAncho || y >= m_nAlto)
        return;
    DesdePremultiplicado(Fila(y)[x], c, alfa);
}

// Gives 0xAARRGGBB words with plain, not premultiplied, channels, row by row from the top.
// PonerPixeles takes this same form, so a caller can read, change and write back the whole canvas.
std::vector<uint32_t> CLienzoMundo::Pixeles() const
{
    std::vector<uint32_t> argb;
    argb.reserve(static_cast<std::size_t>(m_nAncho) * static_cast<std::size_t>(m_nAlto));
    for (int y = 0; y < m_nAlto; ++y) {
        const uint32_t* fila = Fila(y);
        for (int x = 0; x < m_nAncho; ++x) {
            SColorMundo c;
            uint8_t a = 0;
            DesdePremultiplicado(fila[x], c, a);
            argb.push_back(static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(c.r) << 16 |
                           static_cast<uint32_t>(c.g) << 8 | c.b);
        }
    }
    return argb;
}

void CLienzoMundo::PonerPixeles(const std::vector<uint32_t>& argb)
{
    // A list of any other size is ignored and leaves the canvas as it was.
    if (argb.size() != static_cast<std::size_t>(m_nAncho) * static_cast<std::size_t>(m_nAlto))
        return;
    cairo_surface_flush(m_pSuperficie);
    unsigned char* datos = cairo_image_surface_get_data(m_pSuperficie);
    const int paso = cairo_image_surface_get_stride(m_pSuperficie);
    for (int y = 0; y < m_nAlto; ++y) {
        auto* fila = reinterpret_cast<uint32_t*>(datos + static_cast<std::size_t>(y) * paso);
        for (int x = 0; x < m_nAncho; ++x) {
            const uint32_t v = argb[static_cast<std::size_t>(y) * m_nAncho + x];
            const uint32_t alfa = v >> 24;
            auto pre = [alfa](uint32_t c) { return (c * alfa + 127) / 255; };
            // Opaque words need no scaling, as multiplying by 255 / 255 changes nothing.
            fila[x] = alfa == 255 ? v : alfa << 24 | pre((v >> 16) & 0xFF) << 16 | pre((v >> 8) & 0xFF) << 8 | pre(v & 0xFF);
        }
    }
    cairo_surface_mark_dirty(m_pSuperficie);
}

const uint32_t* CLienzoMundo::Fila(int y) const
{
    // The flush comes first so that the row includes all drawing done so far. The stride is in
    // bytes and may exceed the width, hence the step through a byte pointer.
    cairo_surface_flush(m_pSuperficie);
    const unsigned char* datos = cairo_image_surface_get_data(m_pSuperficie);
    const int paso = cairo_image_surface_get_stride(m_pSuperficie);
    return reinterpret_cast<const uint32_t*>(datos + static_cast<std::size_t>(y) * paso);
}

// Turns the canvas into a palettised picture with fondo at index 0. Pixels under half coverage
// become that index; the others count as solid in their own colour, so soft edges are not mixed
// with fondo.
CImagenMundo CLienzoMundo::Imagen(SColorMundo fondo) const
{
    const std::size_t n = static_cast<std::size_t>(m_nAncho) * static_cast<std::size_t>(m_nAlto);
    std::vector<uint32_t> rgb;
    std::vector<uint8_t> cubierto(n, 0);
    rgb.reserve(n);
    for (int y = 0; y < m_nAlto; ++y) {
        const uint32_t* fila = Fila(y);
        for (int x = 0; x < m_nAncho; ++x) {
            SColorMundo c;
            uint8_t a = 0;
            DesdePremultiplicado(fila[x], c, a);
            if (a < 128)
                continue;
            cubierto[static_cast<std::size_t>(y) * m_nAncho + x] = 1;
            rgb.push_back((static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b);
        }
    }
    std::vector<SColorMundo> paleta;
    // 255 and not 256, because fondo takes the first entry; together they just fit the picture's
    // palette.
    PaletaMundo(rgb.data(), rgb.size(), 255, paleta);
    CImagenMundo img(m_nAncho, m_nAlto, 0);
    img.Color(fondo);
    // A colour of the picture equal to the ground's is moved by one step, so that it never reads as
    // the key.
    std::vector<uint8_t> indicePaleta;
    // Works on copies, so paleta keeps the unmoved colours for the distances below. Positions are
    // mapped through indicePaleta because Color gives equal colours one shared index.
    for (SColorMundo c : paleta) {
        if (c.r == fondo.r && c.g == fondo.g && c.b == fondo.b)
            c.b = static_cast<uint8_t>(c.b < 255 ? c.b + 1 : c.b - 1);
        indicePaleta.push_back(img.Color(c));
    }
    std::vector<int> canales[3];
    for (const SColorMundo& c : paleta) {
        canales[0].push_back(c.r);
        canales[1].push_back(c.g);
        canales[2].push_back(c.b);
    }
    std::vector<int> distancias(paleta.size());
    std::unordered_map<uint32_t, uint8_t> indice;
    std::size_t k = 0;
    // No 24-bit colour can equal this start value, so the first covered pixel always goes through
    // the search.
    uint32_t anterior = 0xFFFFFFFF;  // the colour before, and its index: runs skip the search
    uint8_t indiceAnterior = 0;
    for (int y = 0; y < m_nAlto; ++y)
        for (int x = 0; x < m_nAncho; ++x) {
            if (!cubierto[static_cast<std::size_t>(y) * m_nAncho + x])
                continue;
            // rgb holds only the covered pixels, so this walk must visit them in the same order as
            // the loop that gathered them.
            const uint32_t v = rgb[k++];
            if (v == anterior) {
                img.Poner(x, y, indiceAnterior);
                continue;
            }
            auto it = indice.find(v);
            if (it == indice.end()) {
                // The nearest colour of the palette (the first of equal distances).
                const int r = static_cast<int>((v >> 16) & 0xFF), g = static_cast<int>((v >> 8) & 0xFF),
                          b = static_cast<int>(v & 0xFF);
                for (std::size_t p = 0; p < paleta.size(); ++p) {
                    const int dr = canales[0][p] - r, dg = canales[1][p] - g, db = canales[2][p] - b;
                    // Squared distance with green weighted most and blue least: a difference of 10
                    // costs 400 in green, 300 in red and 200 in blue.
                    distancias[p] = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                }
                const std::size_t mejor = static_cast<std::size_t>(
                    std::min_element(distancias.begin(), distancias.end()) - distancias.begin());
                it = indice.emplace(v, indicePaleta[mejor]).first;
            }
            anterior = v;
            indiceAnterior = it->second;
            img.Poner(x, y, it->second);
        }
    return img;
}

// Gives the coverage alone as a grey picture, from black for 0 to white for 255. The greys fill
// all 256 entries in order, so each index equals its coverage and no further colour can be added
// to the result.
CImagenMundo CLienzoMundo::Mascara() const
{
    CImagenMundo img(m_nAncho, m_nAlto, 0);
    uint8_t grises[256];
    for (int v = 0; v < 256; ++v)
        grises[v] = img.Color({static_cast<uint8_t>(v), static_cast<uint8_t>(v), static_cast<uint8_t>(v)});
    for (int y = 0; y < m_nAlto; ++y) {
        const uint32_t* fila = Fila(y);
        for (int x = 0; x < m_nAncho; ++x)
            img.Poner(x, y, grises[fila[x] >> 24]);
    }
    return img;
}

// Sets an open path from pairs u, v, so uv must hold an even number of values: the loop steps by
// two and ends only on an exact match. With x0 10 and escala 40, u 0.5 lands on x = 30. Nothing is
// painted, and a stroke leaves the last side open unless the caller closes the path.
void CaminoMundo(cairo_t* cr, std::initializer_list<double> uv, double x0, double y0, double escala)
{
    cairo_new_path(cr);
    bool primero = true;
    for (auto it = uv.begin(); it != uv.end(); it += 2) {
        (primero ? cairo_move_to : cairo_line_to)(cr, x0 + *it * escala, y0 + *(it + 1) * escala);
        primero = false;
    }
}
