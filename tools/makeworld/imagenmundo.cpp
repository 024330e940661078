// CImagenMundo: palettised pictures of the sample world and their 8-bit BMP form.
#include "tools/makeworld/imagenmundo.h"

#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/win/ficheros.h"
#include "platform/win/rutas.h"

namespace {

// BMP fields are little-endian, so the low byte goes first whatever the host's byte order: 0x0102
// is stored as 02 01.
void Poner16(std::vector<uint8_t>& b, uint16_t v)
{
    b.push_back(static_cast<uint8_t>(v & 0xFF));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

void Poner32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

}  // namespace

// Sizes of zero or less become 1, so the pixel array is never empty and Bmp() can take the address
// of a row. The palette starts empty: fondo is just an index, and the caller has to add the colour
// it stands for.
CImagenMundo::CImagenMundo(int ancho, int alto, uint8_t fondo)
    : m_nAncho(ancho > 0 ? ancho : 1),
      m_nAlto(alto > 0 ? alto : 1),
      m_aPixeles(static_cast<std::size_t>(m_nAncho) * static_cast<std::size_t>(m_nAlto), fondo)
{
}

uint8_t CImagenMundo::Color(SColorMundo c)
{
    for (std::size_t i = 0; i < m_aPaleta.size(); ++i)
        if (m_aPaleta[i].r == c.r && m_aPaleta[i].g == c.g && m_aPaleta[i].b == c.b)
            return static_cast<uint8_t>(i);
    // On a full palette a new colour gets index 255, the last one added, and not the nearest
    // match; a colour already present is still found by the search above.
    if (m_aPaleta.size() >= 256)
        return 255;
    m_aPaleta.push_back(c);
    return static_cast<uint8_t>(m_aPaleta.size() - 1);
}

bool CImagenMundo::Rotulo(const char* fuente, int cx, int cy, const char* texto, uint8_t indice)
{
    CGFXSurface cobertura;
    // The loop below reads one coverage byte per pixel, so a surface of another depth is refused
    // before anything is drawn.
    if (!texto || !*texto || !GFXGetFontInfo(fuente)->Render(texto, cobertura) || cobertura.Depth() != 8)
        return false;
    const int x0 = cx - cobertura.Width() / 2;
    const int y0 = cy - cobertura.Height() / 2;
    for (int y = 0; y < cobertura.Height(); ++y)
        for (int x = 0; x < cobertura.Width(); ++x)
            if (cobertura.GetPixel(x, y) >= 128)
                Poner(x0 + x, y0 + y, indice);
    return true;
}

uint8_t CImagenMundo::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_nAncho || y >= m_nAlto)
        return 0;
    return m_aPixeles[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nAncho) + static_cast<std::size_t>(x)];
}

void CImagenMundo::Poner(int x, int y, uint8_t indice)
{
    if (x < 0 || y < 0 || x >= m_nAncho || y >= m_nAlto)
        return;
    m_aPixeles[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nAncho) + static_cast<std::size_t>(x)] = indice;
}

void CImagenMundo::Rectangulo(int x0, int y0, int x1, int y1, uint8_t indice)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            Poner(x, y, indice);
}

void CImagenMundo::Elipse(double cx, double cy, double rx, double ry, uint8_t indice)
{
    if (rx <= 0 || ry <= 0)
        return;
    // The casts cut towards zero, so the box is widened by a pixel on each side; the test inside
    // decides.
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y)
        for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
            // Pixel x spans x to x + 1, with its centre at x + 0.5. On the centre row, with cx = 5
            // and rx = 2, pixel 3 gives -0.75 and is in, while pixel 2 gives -1.25 and is out.
            const double dx = (x + 0.5 - cx) / rx;
            const double dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0)
                Poner(x, y, indice);
        }
}

std::vector<uint8_t> CImagenMundo::Bmp() const
{
    // An empty palette still declares one colour, since a count of 0 in an 8-bit BMP means the
    // full 256. The single zero entry written further down matches it.
    const uint32_t colores = static_cast<uint32_t>(m_aPaleta.empty() ? 1 : m_aPaleta.size());
    // Rounds the row up to a multiple of 4. A 5 x 2 picture with 3 colours has rows of 8 bytes,
    // pixels from 14 + 40 + 12 = 66 and a file of 82 bytes.
    const uint32_t fila = (static_cast<uint32_t>(m_nAncho) + 3u) & ~3u;
    const uint32_t pixeles = 14 + 40 + 4 * colores;
    const uint32_t tamano = pixeles + fila * static_cast<uint32_t>(m_nAlto);
    std::vector<uint8_t> b;
    b.reserve(tamano);
    // File header: "BM", file size, two reserved words, offset of the pixels.
    b.push_back('B');
    b.push_back('M');
    Poner32(b, tamano);
    Poner16(b, 0);
    Poner16(b, 0);
    Poner32(b, pixeles);
    // Information header: 40 bytes, positive height (rows bottom-up), one
    // plane, 8 bits, no compression, 2835 pixels per metre (72 dpi).
    Poner32(b, 40);
    Poner32(b, static_cast<uint32_t>(m_nAncho));
    Poner32(b, static_cast<uint32_t>(m_nAlto));
    Poner16(b, 1);
    Poner16(b, 8);
    Poner32(b, 0);
    Poner32(b, fila * static_cast<uint32_t>(m_nAlto));
    Poner32(b, 2835);
    Poner32(b, 2835);
    Poner32(b, colores);
    Poner32(b, colores);
    // Palette entries: blue, green, red, reserved.
    if (m_aPaleta.empty())
        Poner32(b, 0);
    for (const SColorMundo& c : m_aPaleta) {
        b.push_back(c.b);
        b.push_back(c.g);
        b.push_back(c.r);
        b.push_back(0);
    }
    for (int y = m_nAlto - 1; y >= 0; --y) {
        const uint8_t* origen = &m_aPixeles[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nAncho)];
        b.insert(b.end(), origen, origen + m_nAncho);
        for (uint32_t x = static_cast<uint32_t>(m_nAncho); x < fila; ++x)
            b.push_back(0);
    }
    return b;
}

namespace {

bool GrabarReal(const std::string& real, const std::vector<uint8_t>& bytes)
{
    std::ofstream f(real, std::ios::binary | std::ios::trunc);
    if (!f)
        return false;
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only at that point still shows in the
    // state returned next.
    f.close();
    return static_cast<bool>(f);
}

}  // namespace

bool GrabarFicheroMundo(const char* ruta, const std::vector<uint8_t>& bytes)
{
    std::string real;
    return ResolverRuta(ruta, real) && GrabarReal(real, bytes);
}

bool CCarpetaMundo::Abrir(const char* carpeta)
{
    // Cleared first, so that after a failed call Grabar refuses to write instead of using the
    // folder opened before.
    m_sReal.clear();
    std::string real;
    if (!CrearCarpetasMundo(carpeta) || !ResolverRuta(carpeta, real))
        return false;
    m_sReal = real;
    return true;
}

bool CCarpetaMundo::Grabar(const char* nombre, const std::vector<uint8_t>& bytes) const
{
    if (m_sReal.empty() || !nombre || !*nombre || std::strcmp(nombre, ".") == 0 || std::strcmp(nombre, "..") == 0 ||
        std::strpbrk(nombre, "/\\:") != nullptr)
        return false;
    return GrabarReal(m_sReal + "/" + nombre, bytes);
}

bool CrearCarpetasMundo(const char* ruta)
{
    std::string parcial;
    // The end of the string is handled like a separator, so the last component is created too:
    // "dbdat\miniesc" makes "dbdat" at the backslash and "dbdat\miniesc" at the end.
    for (const char* p = ruta;; ++p) {
        if (*p == '\\' || *p == '/' || *p == '\0') {
            // A leading or doubled separator adds no name, so nothing is created for it.
            const bool hayNombre = !parcial.empty() && parcial.back() != '\\';
            if (hayNombre && !EsCarpeta(parcial.c_str()) && !CreateDirectoryA(parcial.c_str()))
                return false;
            if (*p == '\0')
                break;
        }
        parcial.push_back(*p == '/' ? '\\' : *p);
    }
    // Trailing separators are dropped before the last check; a path made up of nothing else ends
    // empty and gives false.
    while (!parcial.empty() && parcial.back() == '\\')
        parcial.pop_back();
    return !parcial.empty() && EsCarpeta(parcial.c_str());
}
