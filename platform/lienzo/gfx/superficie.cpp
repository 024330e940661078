// CGFXSurface: creation, pixel access and palette of the engine's pictures.
#include "platform/lienzo/gfx/superficie.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/gfx/gif.h"

namespace {

constexpr int kLadoMaximo = 16384;  // larger pictures are refused (memory and int overflow)

}  // namespace

bool CGFXSurface::Create(int ancho, int alto, int profundidad)
{
    // The old picture goes first, so a refused size leaves this one empty, without its palette or
    // shadow, rather than unchanged.
    Destroy();
    if (ancho < 1 || alto < 1 || ancho > kLadoMaximo || alto > kLadoMaximo)
        return false;
    // Depth codes other than 8 all become 32, so the rest of the class has just two layouts to
    // handle.
    m_nBits = profundidad == 8 ? 8 : 32;
    m_nAncho = ancho;
    m_nAlto = alto;
    // 8-bit rows are padded to whole words because Fila8 and Fila32 step by m_nPaso / 4 words: a
    // width of 5 gives (5 + 3) / 4 * 4 = 8 bytes.
    m_nPaso = m_nBits == 8 ? (ancho + 3) / 4 * 4 : ancho * 4;
    // One word holds four 8-bit pixels or a single 32-bit one. The product is taken in size_t.
    m_aDatos.assign(static_cast<size_t>(m_nPaso / 4) * static_cast<size_t>(alto), m_nBits == 8 ? 0u : 0xFF000000u);
    m_bAlfa = false;
    m_nIndiceClave = -1;
    m_rcRecorte = Rect();
    return true;
}

bool CGFXSurface::Create(const CGFXSurface& origen, int /*modo*/)
{
    // Copying onto itself must stop here and leaves everything as it is, the clip included.
    if (&origen == this)
        return !IsEmpty();
    if (origen.IsEmpty()) {
        Destroy();
        return false;
    }
    m_nAncho = origen.m_nAncho;
    m_nAlto = origen.m_nAlto;
    m_nBits = origen.m_nBits;
    m_nPaso = origen.m_nPaso;
    m_bAlfa = origen.m_bAlfa;
    m_nIndiceClave = origen.m_nIndiceClave;
    m_aDatos = origen.m_aDatos;
    m_aPaleta = origen.m_aPaleta;
    m_aSombra = origen.m_aSombra;
    // The clip is not copied: the new picture starts with its whole area open to drawing.
    m_rcRecorte = Rect();
    return true;
}

void CGFXSurface::Destroy()
{
    m_nAncho = m_nAlto = m_nBits = m_nPaso = 0;
    m_bAlfa = false;
    m_nIndiceClave = -1;
    m_aDatos.clear();
    // clear() alone keeps the vector's capacity; this asks for the memory back.
    m_aDatos.shrink_to_fit();
    m_aPaleta.clear();
    m_aSombra.clear();
    m_rcRecorte = CRectangulo();
}

uint8_t* CGFXSurface::Lock(int* pitch)
{
    if (pitch)
        *pitch = IsEmpty() ? 0 : m_nPaso;
    // The address points into m_aDatos, so it is no longer valid after a Create or Destroy.
    return IsEmpty() ? nullptr : reinterpret_cast<uint8_t*>(m_aDatos.data());
}

void CGFXSurface::RevisarAlfa()
{
    // Cleared before the depth test, so an 8-bit picture ends with false; its transparency is told
    // by m_nIndiceClave alone.
    m_bAlfa = false;
    if (m_nBits != 32)
        return;
    // The break below leaves just the row; the flag in this condition ends the whole scan at the
    // first pixel that is not opaque.
    for (int y = 0; y < m_nAlto && !m_bAlfa; ++y) {
        const uint32_t* fila = Fila32(y);
        for (int x = 0; x < m_nAncho; ++x)
            if ((fila[x] >> 24) != 0xFF) {
                m_bAlfa = true;
                break;
            }
    }
}

uint32_t CGFXSurface::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_nAncho || y >= m_nAlto)
        return 0;
    return m_nBits == 8 ? Fila8(y)[x] : (Fila32(y)[x] & 0xFFFFFF);
}

uint8_t CGFXSurface::GetAlpha(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_nAncho || y >= m_nAlto)
        return 0;
    return m_nBits == 8 ? Fila8(y)[x] : static_cast<uint8_t>(Fila32(y)[x] >> 24);
}

// Bounded by the picture, not by the clip. A 32-bit pixel becomes opaque, but m_bAlfa is not
// recomputed.
void CGFXSurface::SetPixel(int x, int y, CColor color)
{
    if (x < 0 || y < 0 || x >= m_nAncho || y >= m_nAlto || color.EsNinguno())
        return;
    if (m_nBits == 8)
        Fila8(y)[x] = color.Gris();
    else
        Fila32(y)[x] = 0xFF000000u | color.Valor();
}

uint32_t CGFXSurface::ColorVisible(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_nAncho || y >= m_nAlto)
        return 0;
    if (m_nBits == 32)
        return Fila32(y)[x];
    const uint8_t v = Fila8(y)[x];
    // A key of -1 never equals a byte, so without a key each entry comes out opaque.
    if (!m_aPaleta.empty())
        return (v == m_nIndiceClave ? 0u : 0xFF000000u) | m_aPaleta[v].Valor();
    // The byte is repeated in the three channels: 0x80 gives 0xFF808080.
    return 0xFF000000u | (static_cast<uint32_t>(v) << 16) | (static_cast<uint32_t>(v) << 8) | v;
}

CColor CGFXSurface::GetPaletteEntry(int i) const
{
    if (i < 0 || i >= static_cast<int>(m_aPaleta.size()))
        return CColor(0, 0, 0);
    return m_aPaleta[static_cast<size_t>(i)];
}

void CGFXSurface::SetPalette(const CColor* entradas, int n)
{
    // Always 256 entries, so any pixel byte can index the palette unchecked. Those not supplied
    // stay black, as does the whole palette when `entradas` is null.
    m_aPaleta.assign(256, CColor(0, 0, 0));
    for (int i = 0; i < n && i < 256 && entradas; ++i)
        m_aPaleta[static_cast<size_t>(i)] = entradas[i].EsNinguno() ? CColor(0, 0, 0) : entradas[i];
}

void CGFXSurface::SetColorKeyIndex(int indice)
{
    // The palette has to be set before the key, and Create(ancho, alto, ...) clears both.
    m_nIndiceClave = indice >= 0 && indice <= 255 && m_nBits == 8 && !m_aPaleta.empty() ? indice : -1;
}

void CGFXSurface::Mezclar(int x, int y, uint32_t color, int a)
{
    if (a <= 0)
        return;
    // result = (destination * (256 - a) + source * a) / 256, channel by channel
    auto mezcla = [a](uint32_t d, uint32_t s) { return (d * static_cast<uint32_t>(256 - a) + s * static_cast<uint32_t>(a)) >> 8; };
    if (m_nBits == 8) {
        uint8_t& d = Fila8(y)[x];
        // The weights add up to 256, so white stays 255: 255 * 256 >> 8.
        const uint32_t s = ((((color >> 16) & 0xFF) * 77 + ((color >> 8) & 0xFF) * 150 + (color & 0xFF) * 29) >> 8);
        d = static_cast<uint8_t>(a >= 256 ? s : mezcla(d, s));
        return;
    }
    uint32_t& d = Fila32(y)[x];
    // Full level is handled apart: the source is stored exactly, and 256 - a cannot go negative in
    // the unsigned arithmetic of the blend.
    if (a >= 256) {
        d = 0xFF000000u | (color & 0xFFFFFF);
        return;
    }
    const uint32_t r = mezcla((d >> 16) & 0xFF, (color >> 16) & 0xFF);
    const uint32_t g = mezcla((d >> 8) & 0xFF, (color >> 8) & 0xFF);
    const uint32_t b = mezcla(d & 0xFF, color & 0xFF);
    // Alpha is blended towards 255: at level 128 an opaque pixel stays 255 and a fully transparent
    // one rises to 127.
    const uint32_t al = mezcla((d >> 24) & 0xFF, 255);
    d = (al << 24) | (r << 16) | (g << 8) | b;
}

bool CGFXSurface::Convert(const CGFXSurface& origen, int modo)
{
    if (modo != kConvertirPaleta || origen.IsEmpty() || m_nBits != 8 || m_aPaleta.empty() || &origen == this)
        return false;
    // Pictures hold few colours: each one is fitted once.
    std::unordered_map<uint32_t, uint8_t> ajustados;
    auto masCercano = [&](uint32_t color) {
        const auto hallado = ajustados.find(color);
        if (hallado != ajustados.end())
            return hallado->second;
        const int r = static_cast<int>((color >> 16) & 0xFF), g = static_cast<int>((color >> 8) & 0xFF),
                  b = static_cast<int>(color & 0xFF);
        int mejor = 0;
        // The largest possible distance is 3 * 255 * 255 = 195075, so the first entry always
        // replaces this start value.
        int distanciaMejor = 0x7FFFFFFF;
        // The colour key's entry competes like the others, so its index can be chosen too.
        for (int i = 0; i < static_cast<int>(m_aPaleta.size()); ++i) {
            const CColor& p = m_aPaleta[static_cast<size_t>(i)];
            const int dr = r - p.R(), dg = g - p.G(), db = b - p.B();
            const int d = dr * dr + dg * dg + db * db;
            if (d < distanciaMejor) {
                distanciaMejor = d;
                mejor = i;
            }
        }
        const uint8_t indice = static_cast<uint8_t>(mejor);
        ajustados.emplace(color, indice);
        return indice;
    };
    // Pixels of this picture outside the common part keep their values.
    const int ancho = std::min(m_nAncho, origen.m_nAncho);
    const int alto = std::min(m_nAlto, origen.m_nAlto);
    for (int y = 0; y < alto; ++y) {
        uint8_t* fila = Fila8(y);
        for (int x = 0; x < ancho; ++x)
            fila[x] = masCercano(origen.ColorVisible(x, y) & 0xFFFFFF);
    }
    return true;
}

bool CGFXSurface::SaveGIF(const char* ruta) const
{
    if (IsEmpty() || m_nBits != 8 || !ruta)
        return false;
    CColor paleta[256];
    // Without a palette, index i is written as grey i, matching what ColorVisible shows.
    for (int i = 0; i < 256; ++i)
        paleta[i] = m_aPaleta.empty() ? CColor(i, i, i) : m_aPaleta[static_cast<size_t>(i)];
    CNXWriteBinaryFile f;
    if (!f.Open(ruta))
        return false;
    // A failed write sets the stream's error, and Close then leaves the old
    // file in place (the picture's size always lies within what GIF allows).
    const bool escrito = EscribirGIF(f, Fila8(0), m_nAncho, m_nAlto, m_nPaso, paleta);
    // Close is called on its own line so that it runs after a failed write too; inside the &&
    // below it would be skipped.
    const bool cerrado = f.Close();
    return escrito && cerrado;
}
