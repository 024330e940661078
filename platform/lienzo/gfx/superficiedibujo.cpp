// CGFXSurface: drawing into a picture (fills, copies, blends, masks, lines) and picture operations.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/lienzo/gfx/superficie.h"

namespace {

// A level of 0..256 from the caller's value: 255 and above count as full.
int Nivel(int n)
{
    // Full level is 256 and not 255 so that the blends' shift by 8 is exact: at 256 the old
    // pixel's share is 0 and 200 * 256 >> 8 gives back 200. A level of 254 stays 254, and a
    // negative one becomes 0, which draws nothing.
    if (n >= 255)
        return 256;
    return n < 0 ? 0 : n;
}

// The value of a mask pixel: the byte of an 8-bit picture, the alpha of a
// 32-bit picture with transparency, the grey level of an opaque one.
int ValorMascara(const CGFXSurface& m, int x, int y)
{
    // The coordinates are passed on unchecked. CreateShadow asks for some beyond the edges, so
    // handling those rests with GetAlpha and GetPixel.
    if (m.Depth() == 8 || m.HasAlpha())
        return m.GetAlpha(x, y);
    const uint32_t c = m.GetPixel(x, y);
    // The weights add up to 256, so white stays 255 and pure red gives 255 * 77 >> 8 = 76.
    // CColor::Gris uses the same weights, and the two should change together.
    return static_cast<int>((((c >> 16) & 0xFF) * 77 + ((c >> 8) & 0xFF) * 150 + (c & 0xFF) * 29) >> 8);
}

// Sets `n` pixels from `p` to `v`, eight a step: a window's background is tens of thousands of
// pixels, and in the instrumented builds a loop's own test at each pixel cost more than the store.
void LlenarPixeles(uint32_t* p, int n, uint32_t v)
{
    int i = 0;
    // The test i + 8 <= n keeps a whole step inside the run: 19 pixels take two steps of eight,
    // and the loop after it sets the last three. With n at 0 or below neither loop writes.
    for (; i + 8 <= n; i += 8) {
        p[i] = v;
        p[i + 1] = v;
        p[i + 2] = v;
        p[i + 3] = v;
        p[i + 4] = v;
        p[i + 5] = v;
        p[i + 6] = v;
        p[i + 7] = v;
    }
    for (; i < n; ++i)
        p[i] = v;
}

}  // namespace

void CGFXSurface::FillRect(const CRectangulo& rc, CColor color, int alfa)
{
    if (IsEmpty() || color.EsNinguno())
        return;
    // The row pointers below are not checked against the picture, so they rely on the clip
    // rectangle m_rcRecorte lying inside it.
    const CRectangulo r = rc.Interseccion(m_rcRecorte);
    const int a = Nivel(alfa);
    if (r.IsEmpty() || a <= 0)
        return;
    // Only level 256 may take this path, as it overwrites the old pixel without reading it. The
    // alpha byte is set to 255, the same result the blend below gives when the old pixel's share
    // is 0.
    if (a >= 256 && m_nBits == 32) {
        // Opaque: the rows are filled whole, as blending each pixel at full level gives; the first
        // row a pixel at a time and the others copied from it.
        const uint32_t v = 0xFF000000u | (color.Valor() & 0xFFFFFFu);
        const uint32_t* primera = Fila32(r.top) + r.left;
        LlenarPixeles(Fila32(r.top) + r.left, r.Width(), v);
        for (int y = r.top + 1; y < r.bottom; ++y)
            std::memcpy(Fila32(y) + r.left, primera, static_cast<size_t>(r.Width()) * sizeof(uint32_t));
        return;
    }
    if (m_nBits == 32) {
        // A blend a row at a time, each pixel as Mezclar makes it.
        const uint32_t c = color.Valor();
        // The two shares add up to 256, so a channel's sum is at most 255 * 256 and cannot spill
        // into its neighbour after the shift. At level 128, an old 100 under a new 200 gives
        // (12800 + 25600) >> 8 = 150. The colour's products are the same for the whole rectangle
        // and are worked out once; its alpha counts as 255.
        const uint32_t da = static_cast<uint32_t>(256 - a), sa = static_cast<uint32_t>(a);
        const uint32_t sr = ((c >> 16) & 0xFF) * sa, sg = ((c >> 8) & 0xFF) * sa, sb = (c & 0xFF) * sa, sal = 255 * sa;
        for (int y = r.top; y < r.bottom; ++y)
            for (uint32_t* p = Fila32(y) + r.left; p != Fila32(y) + r.right; ++p) {
                // The old pixel is kept in d because all four channels are taken from it after the
                // shares are known.
                const uint32_t d = *p;
                *p = ((((d >> 24) & 0xFF) * da + sal) >> 8) << 24 | ((((d >> 16) & 0xFF) * da + sr) >> 8) << 16 |
                     ((((d >> 8) & 0xFF) * da + sg) >> 8) << 8 | (((d & 0xFF) * da + sb) >> 8);
            }
        return;
    }
    // Pictures of other depths leave the conversion of the colour to Mezclar, one pixel at a time.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            Mezclar(x, y, color.Valor(), a);
}

void CGFXSurface::Frame(const CRectangulo& rc, CColor color)
{
    // Needed although LineH and LineV accept a zero length: a rectangle of no width but some
    // height would otherwise still get its two vertical lines, each one pixel wide.
    if (rc.IsEmpty())
        return;
    // Right and bottom are exclusive, so the far sides lie one pixel inside them: a frame of
    // (0,0)-(800,600) has lines at y = 599 and x = 799. Each corner belongs to a horizontal and a
    // vertical line.
    LineH(rc.left, rc.top, rc.Width(), color);
    LineH(rc.left, rc.bottom - 1, rc.Width(), color);
    LineV(rc.left, rc.top, rc.Height(), color);
    LineV(rc.right - 1, rc.top, rc.Height(), color);
}

void CGFXSurface::DrawBitmap(const CGFXSurface& src, int x, int y)
{
    Copiar(src, CRectangulo(CPunto(x, y), src.Size()), CPunto(), true, 256);
}

void CGFXSurface::DrawBitmap(const CGFXSurface& src, const CRectangulo& destino, const CPunto& origen)
{
    Copiar(src, destino, origen, true, 256);
}

void CGFXSurface::DrawBitmapEx(const CGFXSurface& src, int x, int y, int modo, int /*param1*/, int /*param2*/, int nivel)
{
    // Bit 0x10 of modo decides whether the source's transparency counts; the other bits and the
    // two unnamed parameters have no effect here.
    Copiar(src, CRectangulo(CPunto(x, y), src.Size()), CPunto(), (modo & 0x10) != 0, nivel);
}

void CGFXSurface::Copiar(const CGFXSurface& src, const CRectangulo& destino, const CPunto& origen, bool conAlfa, int nivel)
{
    // A picture is not copied onto itself: with overlapping areas, pixels already overwritten
    // would be read as source.
    if (IsEmpty() || src.IsEmpty() || &src == this)
        return;
    const CRectangulo r = destino.Interseccion(m_rcRecorte);
    const int a = Nivel(nivel);
    const bool alfa = conAlfa && src.HasAlpha();
    for (int py = r.top; py < r.bottom; ++py) {
        // The offset is measured from the unclipped destination, so clipping cuts the picture and
        // does not shift it: with destino.top = -5 and origen.y = 0, the first visible row, 0,
        // shows source row 5. Rows and columns outside the source are skipped, leaving what was
        // there.
        const int sy = origen.y + py - destino.top;
        if (sy < 0 || sy >= src.m_nAlto)
            continue;
        for (int px = r.left; px < r.right; ++px) {
            const int sx = origen.x + px - destino.left;
            if (sx < 0 || sx >= src.m_nAncho)
                continue;
            // Only a full level can copy bytes directly; a weaker one has to go through Mezclar
            // even between two 8-bit pictures.
            if (m_nBits == 8 && src.m_nBits == 8 && a == 256) {
                // Indices and mask values are copied as they are, but for
                // the source's colour key where its transparency counts.
                const uint8_t v = src.Fila8(sy)[sx];
                if (!(alfa && v == src.m_nIndiceClave))
                    Fila8(py)[px] = v;
                continue;
            }
            const uint32_t c = src.ColorVisible(sx, sy);
            // Turns an alpha of 0..255 into a level of 0..256, rounded: at full level, alpha 255
            // gives (65280 + 127) / 255 = 256 and alpha 128 gives 129. Without the transparency
            // the level is used as it is.
            Mezclar(px, py, c, alfa ? (a * static_cast<int>(c >> 24) + 127) / 255 : a);
        }
    }
}

void CGFXSurface::DrawMix(const CGFXSurface& imagen, const CGFXSurface& mascara, const CRectangulo& destino,
                          const CPunto& origen, int nivel)
{
    // The 8-bit picture is the mask, whichever way round the caller gave them.
    const bool invertidos = imagen.m_nBits == 8 && mascara.m_nBits == 32;
    const CGFXSurface& img = invertidos ? mascara : imagen;
    const CGFXSurface& msk = invertidos ? imagen : mascara;
    if (IsEmpty() || img.IsEmpty() || &img == this)
        return;
    const CRectangulo r = destino.Interseccion(m_rcRecorte);
    const int a = Nivel(nivel);
    const bool sombra = !msk.m_aSombra.empty();
    for (int py = r.top; py < r.bottom; ++py)
        for (int px = r.left; px < r.right; ++px) {
            const int sx = origen.x + px - destino.left, sy = origen.y + py - destino.top;
            // The shadow goes down first, in black, so that the image's own pixel then covers it.
            // It is tested against the mask's bounds and not the image's, since the shadow bytes
            // are laid out by the mask's width and height.
            if (sombra && sx >= 0 && sy >= 0 && sx < msk.m_nAncho && sy < msk.m_nAlto)
                Mezclar(px, py, 0, (a * msk.m_aSombra[static_cast<size_t>(sy) * msk.m_nAncho + sx]) / 255);
            if (sx < 0 || sy < 0 || sx >= img.m_nAncho || sy >= img.m_nAlto)
                continue;
            const uint32_t c = img.ColorVisible(sx, sy);
            // An empty mask lets the whole image through.
            int m = msk.IsEmpty() ? 255 : ValorMascara(msk, sx, sy);
            // The image's own alpha weakens the mask: 128 in both gives 128 * 128 / 255 = 64.
            if (img.HasAlpha())
                m = m * static_cast<int>(c >> 24) / 255;
            Mezclar(px, py, c, (a * m + 127) / 255);
        }
}

void CGFXSurface::DrawMix(const CGFXSurface& imagen, const CGFXSurface& mascara, int x, int y, int nivel)
{
    // The size must come from the picture that will serve as the image, so the swap test of the
    // other overload is repeated here before the rectangle is built.
    const CGFXSurface& img = imagen.m_nBits == 8 && mascara.m_nBits == 32 ? mascara : imagen;
    DrawMix(imagen, mascara, CRectangulo(CPunto(x, y), img.Size()), CPunto(), nivel);
}

void CGFXSurface::DrawMask(const CGFXSurface& mascara, int x, int y, CColor color, int nivel)
{
    PintarMascara(mascara, CRectangulo(CPunto(x, y), mascara.Size()), color, CPunto(), nivel);
}

void CGFXSurface::DoSuperponer(const CGFXSurface& mascara, const CRectangulo& destino, CColor color, const CPunto& origen)
{
    PintarMascara(mascara, destino, color, origen, 256);
}

void CGFXSurface::PintarMascara(const CGFXSurface& mascara, const CRectangulo& destino, CColor color,
                                const CPunto& origen, int nivel)
{
    if (IsEmpty() || mascara.IsEmpty() || color.EsNinguno() || &mascara == this)
        return;
    CRectangulo r = destino.Interseccion(m_rcRecorte);
    const int a = Nivel(nivel);
    // Only the pixels over the mask: the clip and the mask's own bounds are met once, not at
    // every pixel.
    const int dx = destino.left - origen.x, dy = destino.top - origen.y;
    // Mask column px - dx belongs to destination column px: with destino.left = 100 and origen.x =
    // 10, dx is 90 and pixel 100 reads column 10. After this intersection those coordinates are
    // always within the mask, which the unchecked row pointers below need.
    r = r.Interseccion(CRectangulo(dx, dy, dx + mascara.m_nAncho, dy + mascara.m_nAlto));
    if (r.IsEmpty() || a <= 0)
        return;
    // The general path, for a destination that is not 32-bit or a mask that is not 8-bit; both
    // paths must give the same level for the same mask value.
    if (m_nBits != 32 || mascara.m_nBits != 8) {
        for (int py = r.top; py < r.bottom; ++py)
            for (int px = r.left; px < r.right; ++px) {
                const int m = ValorMascara(mascara, px - dx, py - dy);
                // Mask value 255 is singled out because 255 * 256 / 256 would give 255, just short
                // of the full level.
                Mezclar(px, py, color.Valor(), m == 255 ? a : m * a / 256);
            }
        return;
    }
    // A coverage mask (a text's line) over a 32-bit picture: each row read and written in place,
    // the pixels the mask leaves bare passed over, each other one blended as Mezclar blends it.
    const uint32_t c = color.Valor(), opaco = 0xFF000000u | (c & 0xFFFFFFu);
    const uint32_t cr = (c >> 16) & 0xFF, cg = (c >> 8) & 0xFF, cb = c & 0xFF;
    for (int py = r.top; py < r.bottom; ++py) {
        // Both pointers start at the first clipped column and advance together, one mask byte for
        // each destination pixel.
        const uint8_t* m = mascara.Fila8(py - dy) + (r.left - dx);
        uint32_t* d = Fila32(py) + r.left;
        for (int n = r.Width(); n > 0; --n, ++m, ++d) {
            if (*m == 0)
                continue;
            const int nivelPixel = *m == 255 ? a : *m * a / 256;
            // A faint mask value at a low level can round down to nothing: 1 * 128 / 256 is 0.
            if (nivelPixel <= 0)
                continue;
            if (nivelPixel >= 256) {
                *d = opaco;
                continue;
            }
            const uint32_t sa = static_cast<uint32_t>(nivelPixel), da = 256 - sa, v = *d;
            *d = ((((v >> 24) & 0xFF) * da + 255 * sa) >> 8) << 24 | ((((v >> 16) & 0xFF) * da + cr * sa) >> 8) << 16 |
                 ((((v >> 8) & 0xFF) * da + cg * sa) >> 8) << 8 | (((v & 0xFF) * da + cb * sa) >> 8);
        }
    }
}

void CGFXSurface::DrawStretch(const CGFXSurface& src, const CRectangulo& destino)
{
    DrawStretch(src, destino, src.Rect());
}

void CGFXSurface::DrawStretch(const CGFXSurface& src, const CRectangulo& destino, const CRectangulo& fuente)
{
    // The source area is cut to the picture before scaling, so the part that remains is stretched
    // over the whole destination.
    const CRectangulo f = fuente.Interseccion(src.Rect());
    // The check on destino also keeps the divisions below from dividing by zero.
    if (IsEmpty() || src.IsEmpty() || &src == this || f.IsEmpty() || destino.IsEmpty())
        return;
    const CRectangulo r = destino.Interseccion(m_rcRecorte);
    for (int py = r.top; py < r.bottom; ++py) {
        // Takes the nearest source row at or before the exact place: 10 rows stretched over 20 put
        // destination row 7 on source row 3. The offset is always below destino.Height(), so sy
        // stays under f.bottom. The product is formed in 64 bits because two large sizes can
        // exceed an int.
        const int sy = f.top + static_cast<int>(static_cast<long long>(py - destino.top) * f.Height() / destino.Height());
        for (int px = r.left; px < r.right; ++px) {
            const int sx = f.left + static_cast<int>(static_cast<long long>(px - destino.left) * f.Width() / destino.Width());
            const uint32_t c = src.ColorVisible(sx, sy);
            Mezclar(px, py, c, src.HasAlpha() ? (256 * static_cast<int>(c >> 24) + 127) / 255 : 256);
        }
    }
}

void CGFXSurface::Line(int x0, int y0, int x1, int y1, CColor color)
{
    if (IsEmpty() || color.EsNinguno())
        return;
    // Coordinates far outside are brought within reach, so that a wild value
    // cannot make the walk below endless.
    constexpr int kLejos = 1 << 15;
    x0 = std::clamp(x0, -kLejos, kLejos);
    y0 = std::clamp(y0, -kLejos, kLejos);
    x1 = std::clamp(x1, -kLejos, kLejos);
    y1 = std::clamp(y1, -kLejos, kLejos);
    // Integer line walk: dy is kept negative, and err weighs the steps taken along x against those
    // along y. After the clamping the ends are at most 65536 apart on each axis, which bounds the
    // number of steps.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        // Points outside the clip are skipped without stopping, as the line may enter it later.
        if (m_rcRecorte.Contiene(CPunto(x0, y0)))
            Mezclar(x0, y0, color.Valor(), 256);
        // Tested after drawing, so both ends are painted and a line of equal ends gives one pixel.
        if (x0 == x1 && y0 == y1)
            break;
        // Taken once before either step, because both tests must see the same error; when both
        // pass, the step is diagonal. From (0,0) to (4,2) the walk paints (0,0), (1,1), (2,1),
        // (3,2) and (4,2).
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void CGFXSurface::LineH(int x, int y, int largo, CColor color, int alfa)
{
    // A negative length becomes an empty rectangle, which FillRect ignores.
    FillRect(CRectangulo(x, y, x + std::max(largo, 0), y + 1), color, alfa);
}

void CGFXSurface::LineV(int x, int y, int largo, CColor color, int alfa)
{
    FillRect(CRectangulo(x, y, x + 1, y + std::max(largo, 0)), color, alfa);
}

void CGFXSurface::Gradient(const CRectangulo& rc, CColor desde, CColor hasta, bool vertical)
{
    if (IsEmpty() || desde.EsNinguno() || hasta.EsNinguno() || rc.IsEmpty())
        return;
    // The length is that of the whole rectangle, not the clipped part, so a partial repaint gives
    // each pixel the same colour as a full one.
    const int n = vertical ? rc.Height() : rc.Width();
    const CRectangulo r = rc.Interseccion(m_rcRecorte);
    for (int py = r.top; py < r.bottom; ++py)
        for (int px = r.left; px < r.right; ++px) {
            const int i = vertical ? py - rc.top : px - rc.left;
            // Dividing by n - 1 makes the last row or column reach hasta exactly: 0 to 200 over 5
            // rows gives 0, 50, 100, 150, 200. A length of 1 divides by 1 and shows desde.
            const int d = n > 1 ? n - 1 : 1;
            const int cr = desde.R() + (hasta.R() - desde.R()) * i / d;
            const int cg = desde.G() + (hasta.G() - desde.G()) * i / d;
            const int cb = desde.B() + (hasta.B() - desde.B()) * i / d;
            Mezclar(px, py, CColor(cr, cg, cb).Valor(), 256);
        }
}

void CGFXSurface::DoFactor(int factor)
{
    if (IsEmpty())
        return;
    const int f = std::max(factor, 0);
    // A factor of 256 leaves a value alone and 128 halves it; at 512, 100 becomes 200 and 200
    // stops at 255.
    auto escala = [f](int v) { return static_cast<uint32_t>(std::min(255, v * f / 256)); };
    for (int y = 0; y < m_nAlto; ++y) {
        if (m_nBits == 8) {
            uint8_t* fila = Fila8(y);
            for (int x = 0; x < m_nAncho; ++x)
                fila[x] = static_cast<uint8_t>(escala(fila[x]));
        } else {
            uint32_t* fila = Fila32(y);
            for (int x = 0; x < m_nAncho; ++x) {
                const uint32_t c = fila[x];
                // Only the colour is scaled; the alpha byte is kept.
                fila[x] = (c & 0xFF000000u) | (escala((c >> 16) & 0xFF) << 16) | (escala((c >> 8) & 0xFF) << 8) | escala(c & 0xFF);
            }
        }
    }
}

namespace {

using FnCanal = int (*)(int, int);

void Combinar(CGFXSurface& s, const CGFXSurface& otra, FnCanal fn)
{
    if (s.IsEmpty() || otra.IsEmpty() || s.Depth() != 32)
        return;
    // Only the area common to both pictures, from the top left corner, is changed.
    const int w = std::min(s.Width(), otra.Width()), h = std::min(s.Height(), otra.Height());
    int paso = 0;
    uint8_t* bits = s.Lock(&paso);
    for (int y = 0; y < h; ++y) {
        // The pitch is in bytes, so the row is found on the byte pointer before the cast to
        // pixels.
        uint32_t* fila = reinterpret_cast<uint32_t*>(bits + static_cast<size_t>(y) * paso);
        for (int x = 0; x < w; ++x) {
            const uint32_t c = fila[x], o = otra.ColorVisible(x, y);
            const uint32_t r = static_cast<uint32_t>(fn((c >> 16) & 0xFF, (o >> 16) & 0xFF));
            const uint32_t g = static_cast<uint32_t>(fn((c >> 8) & 0xFF, (o >> 8) & 0xFF));
            const uint32_t b = static_cast<uint32_t>(fn(c & 0xFF, o & 0xFF));
            // The results are joined without masking, so fn must return 0..255 or it would spill
            // into the next channel. The alpha of s is kept.
            fila[x] = (c & 0xFF000000u) | (r << 16) | (g << 8) | b;
        }
    }
}

}  // namespace

void CGFXSurface::DoMultiplica(const CGFXSurface& otra)
{
    // White leaves the picture as it is and black blackens it; 128 with 128 gives 64.
    Combinar(*this, otra, [](int a, int b) { return a * b / 255; });
}

void CGFXSurface::DoScreen(const CGFXSurface& otra)
{
    // The multiplication done on the inverted values: black leaves the picture as it is, white
    // whitens it, and 128 with 128 gives 255 - 63 = 192.
    Combinar(*this, otra, [](int a, int b) { return 255 - (255 - a) * (255 - b) / 255; });
}

bool CGFXSurface::CreateMask(const CGFXSurface& src, int clave)
{
    // An empty source clears this picture, but passing the picture itself fails and leaves it
    // untouched.
    if (src.IsEmpty() || &src == this) {
        if (&src != this)
            Destroy();
        return false;
    }
    const bool porAlfa = src.HasAlpha();
    // A key of 256 or a negative one takes the top left pixel as the background colour. The key
    // has no effect when the source has transparency, as its alpha then becomes the mask.
    const uint32_t colorClave = clave == 256 || clave < 0 ? src.GetPixel(0, 0) : static_cast<uint32_t>(clave) & 0xFFFFFF;
    CGFXSurface m;
    m.Create(src.Width(), src.Height(), 8);
    for (int y = 0; y < src.Height(); ++y)
        for (int x = 0; x < src.Width(); ++x)
            m.Fila8(y)[x] = porAlfa ? static_cast<uint8_t>(src.ColorVisible(x, y) >> 24)
                                    : (src.GetPixel(x, y) == colorClave ? 0 : 255);
    *this = std::move(m);
    return true;
}

bool CGFXSurface::CreateShadow(const CGFXSurface& mascara, int desplazamiento, int intensidad, int nivel)
{
    if (mascara.IsEmpty() || &mascara == this) {
        if (&mascara != this)
            Destroy();
        return false;
    }
    const int w = mascara.Width(), h = mascara.Height();
    // The shift grows with the caller's value but stays small (16 -> 2, 32 -> 3 pixels).
    const int d = std::clamp(desplazamiento / 12 + 1, 1, 8);
    // Both levels are 0..256, so the product is too: an intensity of 255 at level 128 gives 256 *
    // 128 / 256 = 128.
    const int fuerza = Nivel(intensidad) * Nivel(nivel) / 256;
    CGFXSurface s;
    s.Create(w, h, 8);
    // One byte for each pixel, rows of w without padding; DrawMix indexes it in the same way.
    s.m_aSombra.assign(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The plain mask is stored beside the shadow, so one picture gives DrawMix both.
            s.Fila8(y)[x] = static_cast<uint8_t>(ValorMascara(mascara, x, y));
            // 3x3 average of the mask, shifted by d: the soft shadow.
            int suma = 0;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i)
                    suma += ValorMascara(mascara, x - d + i, y - d + j);
            // The sum is always divided by 9, and the average is then weakened by the strength:
            // inside a solid area at strength 128, 255 * 128 / 256 = 127.
            s.m_aSombra[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(suma / 9 * fuerza / 256);
        }
    *this = std::move(s);
    return true;
}

void CGFXSurface::DoAntiAliasBMP(int nivel)
{
    if (IsEmpty() || m_nBits != 8)
        return;
    const int a = Nivel(nivel);
    // The neighbours must be read from an unchanged copy, or each average would include pixels
    // already smoothed.
    CGFXSurface copia;
    copia.Create(*this);
    for (int y = 0; y < m_nAlto; ++y)
        for (int x = 0; x < m_nAncho; ++x) {
            int suma = 0, n = 0;
            // Only neighbours inside the picture are counted, four at a corner of a larger
            // picture. The pixel itself always counts, so n is never 0.
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i)
                    if (x + i >= 0 && y + j >= 0 && x + i < m_nAncho && y + j < m_nAlto) {
                        suma += copia.Fila8(y + j)[x + i];
                        ++n;
                    }
            const int v = copia.Fila8(y)[x];
            // Moves the value towards the average by the level: from 0 towards 85 at level 128
            // gives 42, and level 256 gives the average itself. The result stays between the two,
            // so it fits a byte.
            Fila8(y)[x] = static_cast<uint8_t>(v + ((suma / n - v) * a >> 8));
        }
}

void CGFXSurface::Flip(bool horizontal)
{
    if (IsEmpty())
        return;
    if (horizontal) {
        for (int y = 0; y < m_nAlto; ++y) {
            if (m_nBits == 8)
                std::reverse(Fila8(y), Fila8(y) + m_nAncho);
            else
                std::reverse(Fila32(y), Fila32(y) + m_nAncho);
        }
    } else {
        // Swaps rows from the outside in; with 5 rows, 0 and 4 then 1 and 3 change places and the
        // middle one stays. Whole rows are exchanged as 32-bit words at either depth, padding
        // included, so the pitch must be a multiple of 4.
        for (int y = 0; y < m_nAlto / 2; ++y)
            std::swap_ranges(Fila32(y), Fila32(y) + m_nPaso / 4, Fila32(m_nAlto - 1 - y));
    }
}

void CGFXSurface::DoMotionBlur(int longitud)
{
    if (IsEmpty() || longitud <= 0)
        return;
    const int n = std::min(longitud, m_nAncho);
    CGFXSurface copia;
    // The blur reads pixels to the left, which this loop has already overwritten in the picture
    // itself, hence the copy.
    copia.Create(*this);
    for (int y = 0; y < m_nAlto; ++y)
        for (int x = 0; x < m_nAncho; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            // Averages the pixel and the n to its left. Places beyond the left edge count as 0 but
            // still enter the divisor, so the edge fades: with n = 3, a value of 200 in column 0
            // becomes 50.
            for (int k = 0; k <= n; ++k) {
                const uint32_t c = x - k >= 0 ? (m_nBits == 8 ? copia.Fila8(y)[x - k] : copia.Fila32(y)[x - k]) : 0;
                r += (c >> 16) & 0xFF;
                g += (c >> 8) & 0xFF;
                b += c & 0xFF;
                a += (c >> 24) & 0xFF;
            }
            // An 8-bit value passes through the lowest channel, so its average is in b.
            if (m_nBits == 8)
                Fila8(y)[x] = static_cast<uint8_t>(b / (n + 1));
            else
                Fila32(y)[x] = (static_cast<uint32_t>(a / (n + 1)) << 24) | (static_cast<uint32_t>(r / (n + 1)) << 16) |
                               (static_cast<uint32_t>(g / (n + 1)) << 8) | static_cast<uint32_t>(b / (n + 1));
        }
    // The alpha bytes were averaged and written directly to the rows, so the picture's
    // transparency is looked at again.
    RevisarAlfa();
}
