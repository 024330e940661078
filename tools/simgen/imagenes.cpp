// The pictures and palettes of the simulator data, written through giflib and libpng (and plain BMP files).
#include <gif_lib.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <set>
#include <string>

#include "platform/lienzo/3d/geometria.h"
#include "platform/lienzo/gl/avi.h"
#include "platform/win/ficheros.h"
#include "simulator/estadiosim.h"
#include "tools/simgen/imagen.h"
#include "tools/simgen/simgen.h"

namespace {

// The 6 x 7 x 6 colour cube of the pictures' palette (entry b x 42 + g x 6 + r), then four greys.
void PaletaImagenes(uint8_t pal[256][3])
{
    for (int i = 0; i < 256; ++i) {
        if (i < 252) {
            const int r = i % 6, g = (i / 6) % 7, b = i / 42;
            pal[i][0] = static_cast<uint8_t>(r * 255 / 5);
            pal[i][1] = static_cast<uint8_t>(g * 255 / 6);
            pal[i][2] = static_cast<uint8_t>(b * 255 / 5);
        } else {
            const uint8_t v = static_cast<uint8_t>(64 * (i - 251) - 1);
            pal[i][0] = pal[i][1] = pal[i][2] = v;
        }
    }
}

uint8_t IndiceImagenes(uint32_t rgb)
{
    const int r = static_cast<int>((rgb >> 16) & 255), g = static_cast<int>((rgb >> 8) & 255),
              b = static_cast<int>(rgb & 255);
    return static_cast<uint8_t>(((b * 5 + 127) / 255) * 42 + ((g * 6 + 127) / 255) * 6 + (r * 5 + 127) / 255);
}

int EscribeGifImagenes(GifFileType* gif, const GifByteType* datos, int n)
{
    auto* salida = static_cast<std::vector<uint8_t>*>(gif->UserData);
    salida->insert(salida->end(), datos, datos + n);
    return n;
}

}  // namespace

uint32_t CImagenSim::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_nAncho || y >= m_nAlto)
        return 0;
    return m_aPixeles[static_cast<std::size_t>(y) * m_nAncho + x];
}

void CImagenSim::Pon(int x, int y, uint32_t rgb)
{
    if (x >= 0 && y >= 0 && x < m_nAncho && y < m_nAlto)
        m_aPixeles[static_cast<std::size_t>(y) * m_nAncho + x] = rgb & 0xFFFFFF;
}

void CImagenSim::Rectangulo(int x0, int y0, int x1, int y1, uint32_t rgb)
{
    for (int y = std::max(0, y0); y < std::min(m_nAlto, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(m_nAncho, x1); ++x)
            Pon(x, y, rgb);
}

void CImagenSim::Linea(int x0, int y0, int x1, int y1, uint32_t rgb, int grosor)
{
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1;
    for (int i = 0; i <= n; ++i) {
        const int x = x0 + (x1 - x0) * i / n, y = y0 + (y1 - y0) * i / n;
        Rectangulo(x - grosor / 2, y - grosor / 2, x - grosor / 2 + grosor, y - grosor / 2 + grosor, rgb);
    }
}

std::vector<uint8_t> CImagenSim::Gif(bool fondoTransparente) const
{
    std::vector<uint8_t> salida;
    int error = 0;
    GifFileType* gif = EGifOpen(&salida, EscribeGifImagenes, &error);
    if (!gif)
        return {};
    // A picture of 256 colours or fewer keeps them exactly (black among them where it is the
    // transparent colour); any other is put in the colour cube. The cube has no true grey but its
    // four last entries: the crowd's dark seats and the stands' grey walls came out lilac in it.
    std::vector<uint32_t> propios;
    {
        std::set<uint32_t> vistos(m_aPixeles.begin(), m_aPixeles.end());
        if (fondoTransparente)
            vistos.insert(0x000000);
        if (vistos.size() <= 256)
            propios.assign(vistos.begin(), vistos.end());
    }
    auto indice = [&propios](uint32_t rgb) {
        if (propios.empty())
            return IndiceImagenes(rgb);
        return static_cast<uint8_t>(std::lower_bound(propios.begin(), propios.end(), rgb & 0xFFFFFF) - propios.begin());
    };
    uint8_t pal[256][3];
    PaletaImagenes(pal);
    GifColorType colores[256];
    for (int i = 0; i < 256; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        colores[i] = propios.empty()       ? GifColorType{pal[i][0], pal[i][1], pal[i][2]}
                     : k < propios.size() ? GifColorType{static_cast<GifByteType>(propios[k] >> 16),
                                                         static_cast<GifByteType>(propios[k] >> 8),
                                                         static_cast<GifByteType>(propios[k])}
                                          : GifColorType{0, 0, 0};
    }
    ColorMapObject* mapa = GifMakeMapObject(256, colores);
    bool bien = mapa && EGifPutScreenDesc(gif, m_nAncho, m_nAlto, 8, 0, mapa) == GIF_OK;
    if (bien && fondoTransparente) {
        // The control block needs the 89a format; black is entry 0 of the colour cube.
        EGifSetGifVersion(gif, true);
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.TransparentColor = indice(0x000000);
        GifByteType bloque[4];
        const size_t largo = EGifGCBToExtension(&control, bloque);
        bien = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(largo), bloque) == GIF_OK;
    }
    bien = bien && EGifPutImageDesc(gif, 0, 0, m_nAncho, m_nAlto, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> fila(static_cast<std::size_t>(m_nAncho));
    for (int y = 0; bien && y < m_nAlto; ++y) {
        for (int x = 0; x < m_nAncho; ++x)
            fila[static_cast<std::size_t>(x)] = indice(Pixel(x, y));
        bien = EGifPutLine(gif, fila.data(), m_nAncho) == GIF_OK;
    }
    if (mapa)
        GifFreeMapObject(mapa);
    if (EGifCloseFile(gif, &error) != GIF_OK)
        bien = false;
    return bien ? salida : std::vector<uint8_t>();
}

// An 8-bit GIF of the given palette indices and palette (the kit templates).
static std::vector<uint8_t> GifIndicesImagenes(int ancho, int alto, const std::vector<uint8_t>& indices, const uint8_t pal[256][3])
{
    if (ancho < 1 || alto < 1 || indices.size() != static_cast<std::size_t>(ancho) * alto)
        return {};
    std::vector<uint8_t> salida;
    int error = 0;
    GifFileType* gif = EGifOpen(&salida, EscribeGifImagenes, &error);
    if (!gif)
        return {};
    GifColorType colores[256];
    for (int i = 0; i < 256; ++i)
        colores[i] = {pal[i][0], pal[i][1], pal[i][2]};
    ColorMapObject* mapa = GifMakeMapObject(256, colores);
    bool bien = mapa && EGifPutScreenDesc(gif, ancho, alto, 8, 0, mapa) == GIF_OK &&
                EGifPutImageDesc(gif, 0, 0, ancho, alto, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> fila(static_cast<std::size_t>(ancho));
    for (int y = 0; bien && y < alto; ++y) {
        std::copy_n(indices.begin() + static_cast<std::ptrdiff_t>(y) * ancho, ancho, fila.begin());
        bien = EGifPutLine(gif, fila.data(), ancho) == GIF_OK;
    }
    if (mapa)
        GifFreeMapObject(mapa);
    if (EGifCloseFile(gif, &error) != GIF_OK)
        bien = false;
    return bien ? salida : std::vector<uint8_t>();
}

std::vector<uint8_t> CImagenSim::Jpeg() const
{
    std::vector<uint8_t> rgb(static_cast<std::size_t>(m_nAncho) * m_nAlto * 3);
    for (int y = 0; y < m_nAlto; ++y)
        for (int x = 0; x < m_nAncho; ++x) {
            const uint32_t c = Pixel(x, y);
            const std::size_t o = (static_cast<std::size_t>(y) * m_nAncho + x) * 3;
            rgb[o] = static_cast<uint8_t>(c >> 16);
            rgb[o + 1] = static_cast<uint8_t>(c >> 8);
            rgb[o + 2] = static_cast<uint8_t>(c);
        }
    std::vector<uint8_t> salida;
    if (!GFXCodificaJpeg(rgb, m_nAncho, m_nAlto, 90, salida))
        salida.clear();
    return salida;
}

std::vector<uint8_t> CImagenSim::Bmp() const
{
    // A 24-bit bottom-up Windows bitmap (the format is plain enough to need no library).
    const int fila = (m_nAncho * 3 + 3) & ~3;
    const uint32_t tam = 54u + static_cast<uint32_t>(fila) * static_cast<uint32_t>(m_nAlto);
    std::vector<uint8_t> b(tam, 0);
    auto u32 = [&](std::size_t o, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[o + static_cast<std::size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    u32(2, tam);
    u32(10, 54);
    u32(14, 40);
    u32(18, static_cast<uint32_t>(m_nAncho));
    u32(22, static_cast<uint32_t>(m_nAlto));
    b[26] = 1;
    b[28] = 24;
    u32(34, tam - 54u);
    for (int y = 0; y < m_nAlto; ++y)
        for (int x = 0; x < m_nAncho; ++x) {
            const uint32_t c = Pixel(x, m_nAlto - 1 - y);
            const std::size_t o = 54u + static_cast<std::size_t>(y) * fila + static_cast<std::size_t>(x) * 3;
            b[o] = static_cast<uint8_t>(c);
            b[o + 1] = static_cast<uint8_t>(c >> 8);
            b[o + 2] = static_cast<uint8_t>(c >> 16);
        }
    return b;
}

bool CImagenSim::GuardaPng(const std::string& ruta) const
{
    FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(m_nAncho), static_cast<png_uint_32>(m_nAlto), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> fila(static_cast<std::size_t>(m_nAncho) * 3);
    for (int y = 0; y < m_nAlto; ++y) {
        for (int x = 0; x < m_nAncho; ++x) {
            const uint32_t c = Pixel(x, y);
            fila[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>(c >> 16);
            fila[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>(c >> 8);
            fila[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(c);
        }
        png_write_row(png, fila.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

namespace {

// A seeded noise value 0..1 for a pixel.
float RuidoImagenes(uint32_t semilla, int x, int y)
{
    uint32_t h = semilla * 374761393u + static_cast<uint32_t>(x) * 668265263u + static_cast<uint32_t>(y) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

uint32_t MezclaColorImagenes(uint32_t a, uint32_t b, float t)
{
    uint32_t c = 0;
    for (int s = 0; s < 24; s += 8) {
        const float va = static_cast<float>((a >> s) & 255), vb = static_cast<float>((b >> s) & 255);
        c |= static_cast<uint32_t>(std::clamp(va + (vb - va) * t, 0.0f, 255.0f)) << s;
    }
    return c;
}

uint32_t HashNombreImagenes(const std::string& s)
{
    uint32_t h = 2166136261u;
    for (char c : s)
        h = (h ^ static_cast<uint8_t>(c >= 'A' && c <= 'Z' ? c + 32 : c)) * 16777619u;
    return h;
}

std::string MinusculasImagenes(const std::string& s)
{
    std::string m = s;
    for (char& c : m)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return m;
}

// A kit picture of the data: the template's palette indices with the kit's slot colours on their
// palette entries, the rest of the palette black. The back is the shirt's 97 x 64 rectangle at
// (157, 8), as the team editor cuts it, the columns right of it in the shirt's first colour.
std::vector<uint8_t> KitGifImagenes(const SKitSimgen& kit, bool espalda)
{
    const std::vector<uint8_t> px = PlantillaKitSimgen(kit.nPlantilla, kit.bPortero);
    uint8_t pal[256][3] = {};
    for (int s = 0; s < 9; ++s) {
        const uint32_t c = kit.aColores[s];
        uint8_t* e = pal[kPaletaRanuraSimgen[s]];
        e[0] = static_cast<uint8_t>(c >> 16);
        e[1] = static_cast<uint8_t>(c >> 8);
        e[2] = static_cast<uint8_t>(c);
    }
    if (!espalda)
        return GifIndicesImagenes(256, 256, px, pal);
    std::vector<uint8_t> dorsal(128u * 64u, kPaletaRanuraSimgen[0]);
    for (int y = 0; y < 64; ++y)
        std::copy_n(px.begin() + static_cast<std::ptrdiff_t>(y + 8) * 256 + 157, 97,
                    dorsal.begin() + static_cast<std::ptrdiff_t>(y) * 128);
    return GifIndicesImagenes(128, 64, dorsal, pal);
}

// How lit a pixel of the kit's shading pictures is, 0..1: each piece of the kit (the shirt's front
// and back, each sleeve, the shorts' waist and legs, each sock) lighter along its middle, where it
// faces out, and darker towards its sides; the boot's corner and the back's spare columns plain.
float LuzKitImagenes(int x, int y, bool dorsal)
{
    float x0 = 0.0f, x1 = 0.0f;
    if (dorsal) {
        if (x >= 97)
            return 1.0f;
        x1 = 97.0f;
    } else if (y < 102) {
        x0 = x < 157 ? 0.0f : 157.0f;
        x1 = x < 157 ? 157.0f : 256.0f;
    } else if (y < 174) {
        x0 = x < 54 ? 0.0f : x < 202 ? 54.0f : 202.0f;
        x1 = x < 54 ? 54.0f : x < 202 ? 202.0f : 256.0f;
    } else {
        if (x >= 166)
            return 1.0f;
        static const float kCortes[] = {0.0f, 47.5f, 95.0f, 130.5f, 166.0f};
        int i = 0;
        while (i < 3 && static_cast<float>(x) >= kCortes[i + 1])
            ++i;
        x0 = kCortes[i];
        x1 = kCortes[i + 1];
    }
    const float u = (static_cast<float>(x) + 0.5f - x0) / (x1 - x0);
    return 0.5f + 0.5f * std::cos(3.14159f * (u - 0.5f));
}

// The picture for a path of the data, chosen by its name.
CImagenSim ImagenBalonImagenes(int ancho, int alto)
{
    // The icosahedron's twelve corners: (0, +-1, +-g) and its cyclic turns, g the golden ratio.
    const float g = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<C3DPoint> vertices;
    for (float s1 : {-1.0f, 1.0f})
        for (float s2 : {-g, g}) {
            for (const C3DPoint& p : {C3DPoint(0, s1, s2), C3DPoint(s1, s2, 0), C3DPoint(s2, 0, s1)}) {
                const float n = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
                vertices.push_back(C3DPoint(p.x / n, p.y / n, p.z / n));
            }
        }
    // The panels are the faces of the truncated icosahedron (each edge cut at its thirds) seen from
    // the centre: a direction belongs to the face whose plane it meets first, a pentagon's (about a
    // corner, its plane 0.8157 from the centre) or a hexagon's (about a face's middle, 0.7947); the
    // seams are the directions about as near two planes.
    std::vector<C3DPoint> hexagonos;
    for (std::size_t a = 0; a < vertices.size(); ++a)
        for (std::size_t b = a + 1; b < vertices.size(); ++b)
            for (std::size_t c = b + 1; c < vertices.size(); ++c) {
                const auto cerca = [&](std::size_t i, std::size_t j) {
                    const C3DPoint &p = vertices[i], &q = vertices[j];
                    return p.x * q.x + p.y * q.y + p.z * q.z > 0.4f;
                };
                if (!cerca(a, b) || !cerca(b, c) || !cerca(a, c))
                    continue;
                C3DPoint m((vertices[a].x + vertices[b].x + vertices[c].x), (vertices[a].y + vertices[b].y + vertices[c].y),
                           (vertices[a].z + vertices[b].z + vertices[c].z));
                const float n = std::sqrt(m.x * m.x + m.y * m.y + m.z * m.z);
                hexagonos.push_back(C3DPoint(m.x / n, m.y / n, m.z / n));
            }
    const float kPi = 3.14159265f;
    CImagenSim im(ancho, alto, 0xF4F4F0);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            const float t = kPi * (static_cast<float>(y) + 0.5f) / static_cast<float>(alto);
            const float a = 2.0f * kPi * (static_cast<float>(x) + 0.5f) / static_cast<float>(ancho);
            const C3DPoint d(std::sin(t) * std::cos(a), std::sin(t) * std::sin(a), std::cos(t));
            float primero = -2.0f, segundo = -2.0f;
            bool pentagono = false;
            auto toma = [&](const std::vector<C3DPoint>& centros, bool esPentagono) {
                const float plano = esPentagono ? 0.8157f : 0.7947f;
                for (const C3DPoint& c : centros) {
                    const float p = (d.x * c.x + d.y * c.y + d.z * c.z) / plano;
                    if (p > primero) {
                        segundo = primero;
                        primero = p;
                        pentagono = esPentagono;
                    } else if (p > segundo) {
                        segundo = p;
                    }
                }
            };
            toma(vertices, true);
            toma(hexagonos, false);
            const bool costura = primero - segundo < 0.012f;
            im.Pon(x, y, costura ? 0x707070 : pentagono ? 0x181818 : 0xF4F4F0);
        }
    return im;
}

// The picture shown between a match and the screens: a floodlit ground at night seen from high in
// the main stand (`dia`: the same ground by day, under a blue sky with its lamps off). A camera
// 42 m up, 85 m back from the halfway line's middle, looks level with its picture shifted down (so
// that the towers stay upright); each pixel averages 2 x 2 rays cast against the ground and the
// four stands, each stand one slope rising from its foot behind the boards. Then the goals and the
// two far floodlight towers are drawn in, and at night their glow is added.
CImagenSim ImagenEstadioNocheImagenes(uint32_t semilla, bool dia)
{
    constexpr int kSub = 2, kAncho = 800 * kSub, kAlto = 600 * kSub;
    constexpr float kCamY = 42.0f, kCamZ = -85.0f, kFocal = 470.0f * kSub, kHorizonte = 110.0f * kSub;
    // The pitch (105 x 68 m, its length along x, the far touchline at z +34), the stands' feet, slope,
    // the walkway between their two tiers and the roof's edge (heights in m).
    constexpr float kMedioLargo = 52.5f, kMedioAncho = 34.0f, kPieLado = 41.0f, kPieFondo = 59.5f;
    constexpr float kPendiente = 0.5f, kPasilloBajo = 9.0f, kPasilloAlto = 10.2f, kAlero = 20.0f, kTecho = 26.0f;
    struct SPunto {
        float x, y;
    };
    auto proyecta = [&](float x, float y, float z) {
        const float p = z - kCamZ;
        return SPunto{kAncho / 2.0f + kFocal * x / p, kHorizonte - kFocal * (y - kCamY) / p};
    };
    // How much of a line of the markings (12 cm wide) covers a sample `d` m from its middle when the
    // sample spans `huella` m across it.
    auto cubre = [](float d, float huella) {
        return std::clamp((0.06f + huella / 2.0f - std::abs(d)) / huella, 0.0f, 1.0f);
    };
    auto marcas = [&](float x, float z, float huellaX, float huellaZ) {
        const float ax = std::abs(x), az = std::abs(z);
        float c = 0.0f;
        auto recta = [&](float d, float huella, bool dentro) {
            if (dentro)
                c = std::max(c, cubre(d, huella));
        };
        auto circulo = [&](float cx, float cz, float r, bool dentro) {
            if (dentro)
                c = std::max(c, cubre(std::hypot(x - cx, z - cz) - r, std::max(huellaX, huellaZ)));
        };
        recta(az - kMedioAncho, huellaZ, ax <= kMedioLargo + 0.06f);  // the touchlines
        recta(ax - kMedioLargo, huellaX, az <= kMedioAncho);          // the goal lines
        recta(x, huellaX, az <= kMedioAncho);                         // the halfway line
        recta(ax - (kMedioLargo - 16.5f), huellaX, az <= 20.16f);     // the penalty areas
        recta(az - 20.16f, huellaZ, ax >= kMedioLargo - 16.5f && ax <= kMedioLargo);
        recta(ax - (kMedioLargo - 5.5f), huellaX, az <= 9.16f);  // the goal areas
        recta(az - 9.16f, huellaZ, ax >= kMedioLargo - 5.5f && ax <= kMedioLargo);
        circulo(0.0f, 0.0f, 9.15f, true);
        const float lado = x < 0.0f ? -1.0f : 1.0f;
        circulo(lado * (kMedioLargo - 11.0f), 0.0f, 9.15f, ax < kMedioLargo - 16.5f);  // the arcs
        circulo(lado * kMedioLargo, z < 0.0f ? -kMedioAncho : kMedioAncho, 1.0f, ax <= kMedioLargo && az <= kMedioAncho);
        for (const float px : {0.0f, kMedioLargo - 11.0f})  // the spots
            if (std::hypot(ax - px, z) < 0.22f)
                c = 1.0f;
        return c;
    };
    // The crowd's shirts: dark and plain clothes with some colour on the sides, the home end in red
    // and white, the away end in blue.
    static const uint32_t kRopa[] = {0x24262C, 0x3A3E48, 0x5A5C62, 0xD8D8D4, 0x1E2A48,
                                     0x6A4A30, 0xB02828, 0x2848A8, 0xD0B030};
    static const uint32_t kPieles[] = {0xE0B898, 0xC89870, 0x9A6A48, 0x5E3C2A};
    // A sample of a stand `d` m up its slope and `a` m along it; `fondo` 0 a side stand, 1 the home
    // end, 2 the away end; `sombra` darkens the rows in front of the camera, which the towers light
    // from behind.
    auto grada = [&](float a, float d, int fondo, float sombra) -> uint32_t {
        if (d > kAlero / kPendiente) {  // the roof's edge, a row of lamps along its underside
            const float borde = d - kAlero / kPendiente;
            if (borde < 1.0f)
                return std::fmod(a + 1000.0f, 5.0f) < 0.8f && !dia ? 0xFFF4DC : 0x8A9098;
            return MezclaColorImagenes(0x2A2E36, 0x101216, borde / 12.0f);
        }
        const float luz = dia ? 0.9f - 0.15f * d / (kAlero / kPendiente) - 0.3f * sombra
                              : (0.95f - 0.5f * d / (kAlero / kPendiente)) * (1.0f - sombra);
        const float enTramo = std::fmod(a + 1000.0f, 14.0f);
        if (d * kPendiente >= kPasilloBajo && d * kPendiente < kPasilloAlto)  // the walkway between the tiers
            return MezclaColorImagenes(0x4A4E56, 0, 1.0f - luz);
        if (d * kPendiente >= kPasilloAlto && d * kPendiente < kPasilloAlto + 2.0f && enTramo > 5.5f && enTramo < 8.5f)
            return 0x0A0B0E;  // a tunnel into the upper tier
        if (enTramo < 1.1f)  // the steps of an aisle
            return MezclaColorImagenes(0x6A6E74, 0, 1.0f - luz);
        const int fila = static_cast<int>(d / 0.8f), asiento = static_cast<int>(std::floor(a / 0.55f));
        const float enFila = std::fmod(d, 0.8f) / 0.8f;
        uint32_t c = 0x26345A;  // an empty seat
        if (RuidoImagenes(semilla, asiento, fila) < 0.88f) {
            const float r = RuidoImagenes(semilla + 1u, asiento, fila);
            const std::size_t n = std::size(kRopa);
            uint32_t ropa = kRopa[static_cast<std::size_t>(RuidoImagenes(semilla + 2u, asiento, fila) * n) % n];
            if (fondo == 1 && r < 0.75f)
                ropa = r < 0.5f ? 0xC02020 : 0xE8E8E8;
            else if (fondo == 2 && r < 0.75f)
                ropa = r < 0.5f ? 0x2050C0 : 0x101830;
            const uint32_t piel = kPieles[static_cast<std::size_t>(r * 97.0f) % std::size(kPieles)];
            c = enFila > 0.62f ? piel : ropa;
        }
        return MezclaColorImagenes(c, 0, 1.0f - luz * (0.8f + 0.2f * RuidoImagenes(semilla + 3u, asiento, fila)));
    };
    std::vector<uint32_t> muestras(static_cast<std::size_t>(kAncho) * kAlto);
    std::vector<uint8_t> cielo(muestras.size(), 0);
    for (int sy = 0; sy < kAlto; ++sy)
        for (int sx = 0; sx < kAncho; ++sx) {
            const float dx = static_cast<float>(sx) + 0.5f - kAncho / 2.0f, dy = kHorizonte - static_cast<float>(sy) - 0.5f,
                        dz = kFocal;
            const std::size_t i = static_cast<std::size_t>(sy) * kAncho + sx;
            // The nearest of the ground and the stands: each stand's height over the ray falls along
            // it, and the first to reach zero is the one the ray meets.
            float t = dy < 0.0f ? -kCamY / dy : 1e30f;
            int superficie = 0;
            const struct {
                float nx, nz, pie;
            } planos[4] = {{0, 1, kPieLado}, {0, -1, kPieLado}, {-1, 0, kPieFondo}, {1, 0, kPieFondo}};
            for (int k = 0; k < 4; ++k) {
                const float alto0 = kCamY - kPendiente * (planos[k].nz * kCamZ - planos[k].pie);
                const float cae = dy - kPendiente * (planos[k].nx * dx + planos[k].nz * dz);
                if (cae < 0.0f && -alto0 / cae < t) {
                    t = -alto0 / cae;
                    superficie = k + 1;
                }
            }
            const float x = dx * t, y = kCamY + dy * t, z = kCamZ + dz * t;
            // The advertising boards round the pitch, 0.9 m high: lit panels facing the camera, the
            // near ones' backs dark.
            uint32_t c = 0;
            bool tablero = false;
            for (const float bz : {kMedioAncho + 3.5f, -kMedioAncho - 3.5f}) {
                const float tb = (bz - kCamZ) / dz, yb = kCamY + dy * tb, xb = dx * tb;
                if (tb > 0.0f && tb < t && yb >= 0.0f && yb < 0.9f && std::abs(xb) < 50.0f) {
                    t = tb;
                    tablero = true;
                    const int panel = static_cast<int>(std::floor(xb / 6.0f));
                    const uint32_t marca = 0x303030u + (HashNombreImagenes(std::to_string(panel)) & 0xCFCFCF);
                    const bool barra = yb > 0.3f && yb < 0.6f && std::fmod(xb + 600.0f, 6.0f) > 1.0f;
                    c = bz < 0.0f ? 0x15181E : barra ? 0xF0F0F0 - marca : marca;
                }
            }
            for (const float bx : {kMedioLargo + 4.0f, -kMedioLargo - 4.0f}) {
                const float tb = bx / dx, yb = kCamY + dy * tb, zb = kCamZ + dz * tb;
                if (tb > 0.0f && tb < t && yb >= 0.0f && yb < 0.9f && std::abs(zb) < 30.0f) {
                    t = tb;
                    tablero = true;
                    const int panel = 100 + static_cast<int>(std::floor(zb / 6.0f)) + (bx > 0.0f ? 20 : 0);
                    c = 0x303030u + (HashNombreImagenes(std::to_string(panel)) & 0xCFCFCF);
                }
            }
            const bool alCielo = t >= 1e29f || (superficie > 0 && y > kTecho);  // over the roof, or up
            if (!tablero && alCielo) {
                // The night sky, lighter towards the glow over the ground, a few stars; by day a
                // blue sky, paler towards the horizon.
                const float alto = static_cast<float>(sy) / kAlto;
                if (dia) {
                    c = MezclaColorImagenes(0x3A78C8, 0xB8D4EE, std::clamp(alto * 4.0f, 0.0f, 1.0f));
                } else {
                    c = MezclaColorImagenes(0x03050E, 0x1C2640, std::clamp(alto * 4.0f, 0.0f, 1.0f));
                    if (RuidoImagenes(semilla + 9u, sx / 2, sy / 2) > 0.9985f)
                        c = MezclaColorImagenes(c, 0xE0E8FF, 0.7f * RuidoImagenes(semilla + 8u, sx / 2, sy / 2));
                }
                cielo[i] = 1;
            } else if (!tablero && superficie == 0) {
                const float profundidad = z - kCamZ;
                const float huellaX = profundidad / kFocal, huellaZ = profundidad * profundidad / (kFocal * kCamY);
                const float ruido = RuidoImagenes(semilla + 4u, static_cast<int>(std::floor(x * 4.0f)),
                                                  static_cast<int>(std::floor(z * 4.0f)));
                if (std::abs(x) <= kMedioLargo + 0.06f && std::abs(z) <= kMedioAncho + 0.06f) {
                    // The pitch, mown in stripes across its length, brightest where the towers' beams meet.
                    const bool franja = static_cast<int>(std::floor((x + kMedioLargo) / 5.25f)) % 2 == 1;
                    const float luz =
                        dia ? 0.97f : 1.0f - 0.22f * std::min(1.0f, std::hypot(x / kMedioLargo, z / kMedioAncho) / 1.4f);
                    c = MezclaColorImagenes(franja ? 0x3C9A3E : 0x2F8234, 0, 1.0f - luz + 0.06f * ruido);
                } else {
                    c = MezclaColorImagenes(0x2A6A2E, 0, 0.25f + 0.08f * ruido);
                }
                c = MezclaColorImagenes(c, 0xF2F4F0, marcas(x, z, huellaX, huellaZ));
            } else if (!tablero) {
                const int k = superficie - 1;
                const float d = planos[k].nx * x + planos[k].nz * z - planos[k].pie;
                c = grada(k < 2 ? x : z, d, k == 2 ? 1 : k == 3 ? 2 : 0, k == 1 ? 0.45f : 0.0f);
            }
            muestras[i] = c;
        }
    auto linea = [&](SPunto a, SPunto b, uint32_t rgb, int grosor, bool soloCielo) {
        const int n = static_cast<int>(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y))) + 1;
        for (int j = 0; j <= n; ++j) {
            const float f = static_cast<float>(j) / n;
            const int cx = static_cast<int>(a.x + (b.x - a.x) * f), cy = static_cast<int>(a.y + (b.y - a.y) * f);
            for (int oy = 0; oy < grosor; ++oy)
                for (int ox = 0; ox < grosor; ++ox) {
                    const int px = cx + ox - grosor / 2, py = cy + oy - grosor / 2;
                    if (px < 0 || py < 0 || px >= kAncho || py >= kAlto)
                        continue;
                    const std::size_t i = static_cast<std::size_t>(py) * kAncho + px;
                    if (!soloCielo || cielo[i])
                        muestras[i] = rgb;
                }
        }
    };
    // The goals, 7.32 x 2.44 m, their nets 2 m deep.
    for (const float lado : {-1.0f, 1.0f}) {
        const float gx = lado * kMedioLargo, rx = lado * (kMedioLargo + 2.0f);
        for (const float gz : {-3.66f, 3.66f}) {
            linea(proyecta(rx, 0.0f, gz), proyecta(rx, 1.6f, gz), 0x9A9EA0, 1, false);
            linea(proyecta(gx, 2.44f, gz), proyecta(rx, 1.6f, gz), 0x9A9EA0, 1, false);
        }
        for (int k = 0; k <= 8; ++k) {
            const float gz = -3.66f + 7.32f * k / 8.0f;
            linea(proyecta(rx, 0.0f, gz), proyecta(rx, 1.6f, gz), 0x7A7E80, 1, false);
            linea(proyecta(gx, 2.44f, gz), proyecta(rx, 1.6f, gz), 0x7A7E80, 1, false);
        }
        linea(proyecta(rx, 1.6f, -3.66f), proyecta(rx, 1.6f, 3.66f), 0x9A9EA0, 1, false);
        for (const float gz : {-3.66f, 3.66f})
            linea(proyecta(gx, 0.0f, gz), proyecta(gx, 2.44f, gz), 0xFAFAFA, 2, false);
        linea(proyecta(gx, 2.44f, -3.66f), proyecta(gx, 2.44f, 3.66f), 0xFAFAFA, 2, false);
    }
    // The floodlight towers behind the far corners: a lattice mast 55 m high and a bank of 4 x 8
    // lamps turned to the pitch.
    constexpr float kTorreX = 105.0f, kTorreZ = 86.0f, kTorreAlto = 55.0f;
    std::vector<SPunto> focos;
    for (const float lado : {-1.0f, 1.0f}) {
        const float tx = lado * kTorreX;
        for (const float pata : {-1.5f, 1.5f})
            linea(proyecta(tx + pata, 0.0f, kTorreZ), proyecta(tx + pata * 0.4f, kTorreAlto - 4.0f, kTorreZ), 0x30343C, 2,
                  true);
        for (int k = 0; k < 12; ++k) {
            const float y0 = kTorreAlto * 0.4f + k * 2.5f, y1 = y0 + 2.5f;
            const float p0 = 1.5f - 1.1f * y0 / kTorreAlto, p1 = 1.5f - 1.1f * y1 / kTorreAlto;
            linea(proyecta(tx - p0, y0, kTorreZ), proyecta(tx + p1, y1, kTorreZ), 0x282C34, 1, true);
        }
        const SPunto a = proyecta(tx - 7.0f, kTorreAlto, kTorreZ), b = proyecta(tx + 7.0f, kTorreAlto - 6.0f, kTorreZ);
        for (int py = static_cast<int>(a.y); py < static_cast<int>(b.y); ++py)
            for (int px = static_cast<int>(a.x); px < static_cast<int>(b.x); ++px)
                if (px >= 0 && py >= 0 && px < kAncho && py < kAlto)
                    muestras[static_cast<std::size_t>(py) * kAncho + px] = 0x2A2E36;
        const float lx = (b.x - a.x) / 8.0f, ly = (b.y - a.y) / 4.0f;
        for (int f = 0; f < 4; ++f)
            for (int col = 0; col < 8; ++col) {
                const float cx = a.x + lx * (col + 0.5f), cy = a.y + ly * (f + 0.5f);
                for (int py = static_cast<int>(cy - ly * 0.35f); py <= static_cast<int>(cy + ly * 0.35f); ++py)
                    for (int px = static_cast<int>(cx - lx * 0.35f); px <= static_cast<int>(cx + lx * 0.35f); ++px)
                        if (px >= 0 && py >= 0 && px < kAncho && py < kAlto)
                            muestras[static_cast<std::size_t>(py) * kAncho + px] = dia ? 0x9AA0A8 : 0xFFFCF0;
            }
        if (!dia)
            focos.push_back({(a.x + b.x) / (2.0f * kSub), (a.y + b.y) / (2.0f * kSub)});
    }
    // Each pixel the mean of its samples, then the lamps' glow: a bright halo and a wide haze.
    CImagenSim im(800, 600, 0);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            float rgb[3] = {0, 0, 0};
            for (int oy = 0; oy < kSub; ++oy)
                for (int ox = 0; ox < kSub; ++ox) {
                    const uint32_t c = muestras[static_cast<std::size_t>(y * kSub + oy) * kAncho + x * kSub + ox];
                    for (int s = 0; s < 3; ++s)
                        rgb[s] += static_cast<float>((c >> (16 - 8 * s)) & 255) / (kSub * kSub);
                }
            float brillo = 0.0f;
            for (const SPunto& f : focos) {
                const float r2 = (x - f.x) * (x - f.x) + (y - f.y) * (y - f.y);
                brillo += 0.9f * std::exp(-r2 / 500.0f) + 0.14f / (1.0f + r2 / 5000.0f);
            }
            static const float kLuz[3] = {255.0f, 244.0f, 214.0f};
            uint32_t c = 0;
            for (int s = 0; s < 3; ++s)
                c |= static_cast<uint32_t>(std::clamp(rgb[s] + brillo * kLuz[s], 0.0f, 255.0f)) << (16 - 8 * s);
            im.Pon(x, y, c);
        }
    return im;
}

CImagenSim ImagenParaRutaImagenes(const std::string& ruta, const COpcionesSimgen& op)
{
    const std::string m = MinusculasImagenes(ruta);
    const std::size_t barra = m.find_last_of('\\');
    const std::string nombre = m.substr(barra + 1);
    const uint32_t h = HashNombreImagenes(m) ^ op.m_nSemilla;
    auto tiene = [&](const char* t) { return m.find(t) != std::string::npos; };
    // The picture shown on leaving a match.
    if (nombre == "trivanto_demo.jpg")
        return ImagenEstadioNocheImagenes(h, false);
    if (nombre == "trivanto_demo_dia.jpg")
        return ImagenEstadioNocheImagenes(HashNombreImagenes("trivanto_demo.jpg") ^ op.m_nSemilla, true);
    // The ball's picture, wrapped round it by longitude (x) and colatitude (y): a football's twelve
    // black pentagons, at the corners of an icosahedron, on white, with the seams between the panels.
    if (nombre == "balon.bmp")
        return ImagenBalonImagenes(256, 128);
    if (tiene("sombras") || tiene("brillos")) {
        const bool dorsal = tiene("dorsal");
        CImagenSim im(dorsal ? 128 : 256, dorsal ? 64 : 256, 0);
        for (int y = 0; y < im.Alto(); ++y)
            for (int x = 0; x < im.Ancho(); ++x) {
                const float t = LuzKitImagenes(x, y, dorsal);
                const uint32_t v = static_cast<uint32_t>(tiene("sombras") ? 160 + 95 * t : 60 * t);
                im.Pon(x, y, v * 0x010101u);
            }
        return im;
    }
    if (tiene("pieles")) {
        uint32_t piel = 0xE8C0A0;
        if (tiene("negr"))
            piel = 0x6A4030;
        else if (tiene("mulat"))
            piel = 0xB07850;
        else if (tiene("chin"))
            piel = 0xE0C090;
        CImagenSim im(64, 64, piel);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                im.Pon(x, y, MezclaColorImagenes(piel, 0, RuidoImagenes(h, x, y) * 0.08f));
        if (tiene("pielport"))
            im.Rectangulo(0, 40, 64, 64, 0x30A050);  // gloves
        return im;
    }
    if (tiene("genericas\\")) {
        // Faces, 64 x 64 over the head's texture: the base (skin, eyes, mouth), hair and beard in their colour,
        // and the masks white where the hair or the beard covers the base.
        const char tipo = static_cast<char>(nombre[1]);  // 'c' base, 'p' hair, 'b' beard
        const bool mascara = nombre[0] == 'm';
        const char letra = nombre[2];
        auto cubre = [&](int x, int y) {
            if (tipo == 'p') {
                // Over the face (its middle columns) the fringe ends above the brows.
                const int bajo = letra == 'c' ? 12 : letra == 'n' ? 18 : letra == 'l' ? 30 : 22;
                const int fin = std::abs(x - 32) < 12 ? std::min(bajo, 20) : bajo;
                return y < fin || (letra == 'l' && (x < 6 || x > 57) && y < 44);
            }
            // Beards leave the lips free.
            const int alto = letra == 'v' ? 54 : letra == 'p' ? 46 : 40;
            const bool labios = x >= 28 && x < 37 && y >= 41 && y < 46;
            return y > alto && !labios && (letra != 'v' || (x > 20 && x < 44));
        };
        if (tipo == 'c') {
            static const uint32_t kPielesCara[4] = {0xE8C0A0, 0x6A4030, 0xB07850, 0xE0C090};
            const int p = letra == 'n' ? 1 : letra == 'm' ? 2 : letra == 'o' ? 3 : 0;
            // Around the head from the back (x 0) to the face (x 32, about a centimetre a pixel) and
            // down from the crown (y 0) to the chin (y 64): the skin (flat: the pictures' colour cube
            // would band a shading), the ears, brows, eyes, nose and mouth.
            const uint32_t piel = MezclaColorImagenes(kPielesCara[p], 0x000000, 0.03f * (nombre[3] - '1'));
            const uint32_t sombra = MezclaColorImagenes(piel, 0x000000, 0.22f);
            CImagenSim im(64, 64, piel);
            for (int x : {15, 46}) {  // the ears
                im.Rectangulo(x, 27, x + 3, 38, sombra);
                im.Rectangulo(x + 1, 29, x + 2, 36, MezclaColorImagenes(sombra, 0x000000, 0.25f));
            }
            const uint32_t ceja = p == 1 ? 0x100808 : 0x3A2410;
            for (int x : {25, 34}) {
                im.Rectangulo(x, 22, x + 5, 24, ceja);                    // the brow
                im.Rectangulo(x, 26, x + 5, 29, 0xF4F0EA);                // the eye's white
                im.Rectangulo(x + 1, 26, x + 4, 29, nombre[3] == '4' ? 0x4A7A3A : 0x5A3A20);  // the iris
                im.Rectangulo(x + 2, 27, x + 3, 28, 0x080808);            // the pupil
                im.Rectangulo(x, 25, x + 5, 26, MezclaColorImagenes(piel, 0x000000, 0.35f));  // the lid
            }
            im.Rectangulo(33, 29, 34, 37, sombra);  // the nose's shaded side
            im.Rectangulo(30, 37, 35, 38, sombra);                                       // the nostrils
            im.Rectangulo(28, 42, 37, 43, MezclaColorImagenes(piel, 0x400000, 0.45f));  // the lips
            im.Rectangulo(29, 43, 36, 45, MezclaColorImagenes(piel, 0x800000, 0.35f));
            return im;
        }
        static const char kColoresPelo[] = "ramdpc";
        static const uint32_t kTonosPelo[6] = {0xB04010, 0xE8D080, 0x4A2A10, 0x101010, 0x909090, 0x7A5030};
        const char* c = std::strchr(kColoresPelo, nombre.size() > 4 ? nombre[4] : 'm');
        const uint32_t tono = c ? kTonosPelo[c - kColoresPelo] : kTonosPelo[2];
        CImagenSim im(64, 64, 0);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (cubre(x, y))
                    im.Pon(x, y, mascara ? 0xFFFFFF : MezclaColorImagenes(tono, 0, 0.25f * RuidoImagenes(h, x, y)));
        return im;
    }
    if (tiene("bota"))
        return CImagenSim(32, 16, 0x101010);
    // The crowd: one row of seated supporters across the picture (64 pixels are 8 m of a step and its
    // 1.2 m riser, so a person is 4 pixels wide): hair, face and shirt over the seat in front, some
    // in scarves; from frame to frame some rise, jump or raise their arms. The set (second letter,
    // 0..4) fills the seats from about a third to nearly all.
    if (tiene("estadios\\texturas\\") && nombre.size() == 8 && nombre[1] >= '0' && nombre[1] <= '9') {
        static const uint32_t kCamisetas[] = {0xC02020, 0xE8E8E8, 0x2040B0, 0x20A040, 0xF0C020, 0x101010,
                                              0x802080, 0xF07020, 0x60A0E0, 0x902020};
        static const uint32_t kPieles[] = {0xE8C0A0, 0xD0A080, 0xB07850, 0x6A4030, 0xE0C090};
        static const uint32_t kPelos[] = {0x2A1A10, 0x101010, 0x5A3A20, 0xC0A060, 0x909090, 0x7A3010};
        CImagenSim im(64, 64, 0x22262E);
        const int frame = nombre[3] - '0';
        const int nivel = std::clamp(nombre[1] - '0', 0, 4);
        const uint32_t semilla = HashNombreImagenes(nombre.substr(0, 2));
        for (int k = 0; k < 16; ++k) {
            if (RuidoImagenes(semilla, k, 1) > 0.35f + 0.15f * nivel)
                continue;  // an empty seat
            auto elige = [&](int sal, std::size_t n) {
                return static_cast<std::size_t>(RuidoImagenes(semilla, k, sal) * static_cast<float>(n)) % n;
            };
            // Every fifth seat an away supporter, about a fifth of the others a shirt of their own,
            // the rest the home club's colours (the marks the match paints in the clubs' shirts).
            const uint32_t camiseta = k % 5 == 2                         ? CPublicoSim::kMarcaVisitante
                                      : RuidoImagenes(semilla, k, 7) < 0.2f ? kCamisetas[elige(2, std::size(kCamisetas))]
                                                                          : CPublicoSim::kMarcaLocal;
            const uint32_t piel = kPieles[elige(3, std::size(kPieles))];
            const uint32_t pelo = kPelos[elige(4, std::size(kPelos))];
            const bool bufanda = RuidoImagenes(semilla, k, 5) < 0.3f;
            // What this supporter does in this frame: sits, rises (a few pixels up) or cheers arms up.
            const float animo = RuidoImagenes(semilla + static_cast<uint32_t>(frame), k, 6);
            const int sube = animo > 0.8f ? 6 : animo > 0.6f ? 3 : 0;
            const bool brazos = animo > 0.88f;
            const int x0 = 4 * k;
            const int cabeza = 10 - sube;
            im.Rectangulo(x0, cabeza + 10, x0 + 4, 50, camiseta);  // shoulders and body
            im.Rectangulo(x0, cabeza + 10, x0 + 4, cabeza + 12, MezclaColorImagenes(camiseta, 0, 0.3f));  // the collar
            im.Rectangulo(x0 + 1, cabeza, x0 + 3, cabeza + 10, piel);  // the face
            im.Pon(x0 + 1, cabeza + 4, 0x201810);  // the eyes
            im.Pon(x0 + 2, cabeza + 4, 0x201810);
            im.Rectangulo(x0 + 1, cabeza - 2, x0 + 3, cabeza + 2, pelo);  // the hair
            if (bufanda)
                for (int y = cabeza + 10; y < cabeza + 16; ++y)
                    im.Rectangulo(x0, y, x0 + 4, y + 1, (y / 2) % 2 ? 0xF0F0F0 : MezclaColorImagenes(camiseta, 0, 0.2f));
            if (brazos) {
                im.Rectangulo(x0, cabeza - 8, x0 + 1, cabeza + 10, camiseta);
                im.Rectangulo(x0 + 3, cabeza - 8, x0 + 4, cabeza + 10, camiseta);
                im.Pon(x0, cabeza - 9, piel);
                im.Pon(x0 + 3, cabeza - 9, piel);
            }
        }
        for (int x = 0; x < 64; ++x)  // the backs of the seats in front hide the legs
            for (int y = 50; y < 64; ++y)
                im.Pon(x, y, (x % 4 == 3) ? 0x14161C : (y < 53 ? 0x3A404C : 0x2C3038));
        return im;
    }
    // Board a of the hoardings (128 x 31, its brand's colour with a bar of the opposite one) at (x, y).
    auto tablero = [](CImagenSim& im, int a, int x, int y) {
        const uint32_t c = 0x202020u + (HashNombreImagenes(std::to_string(a)) & 0xDFDFDF);
        im.Rectangulo(x, y, x + 128, y + 31, 0xFFFFFF);
        im.Rectangulo(x + 1, y + 1, x + 127, y + 30, c);
        im.Rectangulo(x + 10 + (a * 7) % 60, y + 10, x + 60 + (a * 7) % 60, y + 21, 0xFFFFFF - c);
    };
    if (nombre == "vallas.gif") {
        // 32 boards of 128 x 31.
        CImagenSim im(256, 496, 0xFFFFFF);
        for (int a = 0; a < 32; ++a)
            tablero(im, a, (a % 2) * 128, (a / 2) * 31);
        return im;
    }
    if (nombre == "vallas01.gif" || nombre == "vallas02.gif") {
        // The two hoarding textures as they stand before a match composes them from the boards sold:
        // cell j (128 x 31 at ((j mod 2) x 128, (j / 2) x 31)) holds board 16 (t - 1) + j.
        const int t = nombre[7] - '0';
        CImagenSim im(256, 256, 0);
        for (int j = 0; j < 16; ++j)
            tablero(im, 16 * (t - 1) + j, (j % 2) * 128, (j / 2) * 31);
        return im;
    }
    if (tiene("cielo")) {
        const bool noche = tiene("noche"), nubes = tiene("nubes");
        CImagenSim im(256, 128, 0);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 256; ++x) {
                const float t = static_cast<float>(y) / 127.0f;
                uint32_t c = noche ? MezclaColorImagenes(0x050818, 0x202848, t) : MezclaColorImagenes(0x3060C0, 0xA0C8F0, t);
                if (nubes)
                    c = MezclaColorImagenes(c, noche ? 0x303030 : 0xB0B0B0, 0.6f * RuidoImagenes(h, x / 8, y / 8));
                im.Pon(x, y, c);
            }
        return im;
    }
    const bool cespedCondicion = nombre.rfind("cesped", 0) == 0 && nombre.size() > 10 &&
                                 nombre.compare(nombre.size() - 4, 4, ".bmp") == 0;
    if (tiene("gris1") || nombre == "grass.bmp" || cespedCondicion) {
        // Striped grass: green (normal and wet, the wet darker), yellowed when dry, white under snow;
        // the grey pictures are the stripes alone.
        CImagenSim im(128, 128, 0);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                const float franja = ((y / 32) % 2) ? 0.08f : 0.0f;
                const uint32_t v = static_cast<uint32_t>(120 + 60 * (RuidoImagenes(h, x, y) * 0.3f + franja));
                uint32_t c = v * 0x010101u;
                if (nombre == "grass.bmp")
                    c = (v / 3) << 16 | v << 8 | (v / 4);
                else if (nombre == "cespedseco.bmp")
                    c = (v * 2 / 3) << 16 | v << 8 | (v / 4);
                else if (nombre == "cespedlluvia.bmp")
                    c = (v / 4) << 16 | (v * 4 / 5) << 8 | (v / 5);
                else if (nombre == "cespednieve.bmp")
                    c = (v + 70) << 16 | (v + 72) << 8 | (v + 75);
                im.Pon(x, y, c);
            }
        return im;
    }
    if (nombre == "linea.bmp")
        return CImagenSim(8, 8, 0xFFFFFF);
    // The officials' props: the cards in their colours, the flag (the linesman's and the corners')
    // quartered yellow and red.
    if (nombre == "amarilla.bmp")
        return CImagenSim(8, 8, 0xF5D21E);
    if (nombre == "roja.bmp")
        return CImagenSim(8, 8, 0xDC1E1E);
    if (nombre == "banderin.bmp") {
        CImagenSim im(16, 16, 0xF5D21E);
        im.Rectangulo(0, 0, 8, 8, 0xDC1E1E);
        im.Rectangulo(8, 8, 16, 16, 0xDC1E1E);
        return im;
    }
    if (tiene("barro") || tiene("charco") || tiene("marcas_suelo")) {
        const bool alfa = tiene("alfa") || tiene("alpha");
        CImagenSim im(64, 64, 0);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const float d = std::hypot(x - 32.0f, y - 32.0f) / 32.0f + 0.3f * RuidoImagenes(h, x / 4, y / 4);
                const uint32_t c = tiene("charco") ? 0x607080 : 0x4A3520;
                im.Pon(x, y, d < 1.0f ? (alfa ? 0xFFFFFF : c) : 0);
            }
        return im;
    }
    if (tiene("redhw") || nombre == "red4.gif") {
        CImagenSim im(64, 64, 0);
        for (int i = 0; i < 64; i += 8) {
            im.Linea(i, 0, i, 63, 0xF0F0F0, 1);
            im.Linea(0, i, 63, i, 0xF0F0F0, 1);
        }
        return im;
    }
    if (nombre == "explanada.gif") {
        // Grey paving slabs around the stands, a joint on two sides of each picture (4 m).
        CImagenSim im(64, 64, 0);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                im.Pon(x, y, x < 1 || y < 1 ? 0x5E605C : MezclaColorImagenes(0x8C8E88, 0x74766F, RuidoImagenes(h, x, y)));
        return im;
    }
    if (tiene("exterior") || tiene("banquillo")) {
        CImagenSim im(128, 128, tiene("2n") ? 0x202030 : 0x808890);
        for (int y = 0; y < 128; y += 16)
            im.Rectangulo(0, y, 128, y + 2, tiene("2n") ? 0x101018 : 0x606870);
        if (tiene("banquillo"))
            im.Rectangulo(8, 40, 120, 100, 0x2040A0);
        return im;
    }
    if (tiene("sombra.gif"))
        return CImagenSim(64, 64, 0x000000);
    if (tiene("fondo")) {
        CImagenSim im(640, 480, 0);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                im.Pon(x, y, MezclaColorImagenes(0x0A3A12, 0x1E7A2A, static_cast<float>(y) / 479.0f));
        im.Rectangulo(100, 120, 540, 124, 0xFFFFFF);
        im.Rectangulo(318, 120, 322, 360, 0xFFFFFF);
        return im;
    }
    if (tiene("barra")) {
        CImagenSim im(256, 16, 0x203060);
        im.Rectangulo(1, 1, 255, 15, 0x40A0F0);
        return im;
    }
    if (tiene("ataque")) {
        CImagenSim im(64, 64, 0);
        const uint32_t c = tiene("azul") ? 0x2060F0 : 0xF03020;
        for (int i = 0; i < 24; ++i)
            im.Rectangulo(20 + i / 2, 8 + i * 2, 44 - i / 2, 10 + i * 2, c);
        return im;
    }
    if (tiene("flechatiro") || tiene("alrabo")) {
        CImagenSim im(64, 256, 0);
        for (int y = 0; y < 256; ++y)
            im.Rectangulo(16, y, 48, y + 1, tiene("alrabo") ? (255u * static_cast<uint32_t>(y) / 255u) * 0x010101u : 0xF0E020);
        return im;
    }
    if (tiene("radar")) {
        CImagenSim im(128, 128, tiene("alpha") ? 0x909090 : 0x1A6A2A);
        im.Linea(64, 4, 64, 124, 0xFFFFFF, 1);
        im.Linea(4, 4, 124, 4, 0xFFFFFF, 1);
        im.Linea(4, 124, 124, 124, 0xFFFFFF, 1);
        im.Linea(4, 4, 4, 124, 0xFFFFFF, 1);
        im.Linea(124, 4, 124, 124, 0xFFFFFF, 1);
        return im;
    }
    if (tiene("menus\\"))
        return HojaMenusSimgen(nombre);
    CImagenSim im(32, 32, 0x808080);
    return im;
}

bool PaletaSimgenImagenes(const char* ruta, int variante, CResumenSimgen& res)
{
    uint8_t pal[256][3];
    PaletaImagenes(pal);
    std::vector<uint8_t> b(768);
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c) {
            int v = pal[i][c];
            if (variante == 1 && i >= 10 && i < 64)  // grass greens
                v = c == 1 ? 60 + 3 * (i - 10) : 20 + (i - 10);
            if (variante == 2 && i >= 10 && i < 64)  // snow whites
                v = 150 + 2 * (i - 10);
            if (variante == 3 && i >= 10 && i < 64)  // night greens
                v = c == 1 ? 30 + 2 * (i - 10) : 10 + (i - 10) / 2;
            b[static_cast<std::size_t>(i) * 3 + c] = static_cast<uint8_t>(std::clamp(v, 0, 255));
        }
    return EscribeFicheroSimgen(ruta, b, res);
}

}  // namespace

void ColoresKitSimgen(uint32_t primero, uint32_t segundo, uint32_t colores[9])
{
    const uint32_t c[9] = {primero, segundo, segundo, segundo, primero, primero, primero, segundo, segundo};
    std::copy_n(c, 9, colores);
}

int PlantillaKitEquipoSimgen(int equipo, bool segunda)
{
    const int id = std::max(equipo, 0);
    return 1 + (id + (segunda ? 11 : 0)) % 23;
}

bool KitDeRutaSimgen(const std::string& ruta, const COpcionesSimgen& op, SKitSimgen& kit, bool& espalda)
{
    const std::string m = MinusculasImagenes(ruta);
    if (m.find("camisetas\\") == std::string::npos || m.size() < 4 || m.compare(m.size() - 4, 4, ".gif") != 0)
        return false;
    const std::string nombre = m.substr(m.find_last_of('\\') + 1);
    const auto tiene = [&](const char* t) { return nombre.find(t) != std::string::npos; };
    kit = SKitSimgen();
    // The teams' kits, the second with the colours the other way round and its own template.
    for (const COpcionesSimgen::SKit& k : op.m_Kits)
        for (const bool segunda : {false, true}) {
            char cuerpo[32], dorsal[32];
            std::snprintf(cuerpo, sizeof cuerpo, segunda ? "cb%04d.gif" : "ca%04d.gif", k.nEquipo);
            std::snprintf(dorsal, sizeof dorsal, segunda ? "db%04d.gif" : "da%04d.gif", k.nEquipo);
            if (nombre != cuerpo && nombre != dorsal)
                continue;
            espalda = nombre == dorsal;
            kit.nPlantilla = PlantillaKitEquipoSimgen(k.nEquipo, segunda);
            ColoresKitSimgen(segunda ? k.nColor2 : k.nColor1, segunda ? k.nColor1 : k.nColor2, kit.aColores);
            return true;
        }
    // The shared fallbacks: a light first kit and a dark second one.
    if (tiene("4303") && nombre.size() == 10 && (nombre[0] == 'c' || nombre[0] == 'd')) {
        espalda = nombre[0] == 'd';
        ColoresKitSimgen(nombre[1] == 'a' ? 0xEEEEEE : 0x202060, 0x303030, kit.aColores);
        return true;
    }
    // The goalkeepers' ten kits, on their three templates; the gloves take the sleeves' trim.
    if (nombre.rfind("ropaport", 0) == 0 || nombre.rfind("dorsalport", 0) == 0) {
        static const uint32_t kPortero[10] = {0x20A040, 0xE0C020, 0x303030, 0xE06010, 0x8040C0,
                                              0x20A0E0, 0xC02060, 0x606060, 0x40E0A0, 0xA0A020};
        espalda = nombre[0] == 'd';
        const int n = std::atoi(nombre.c_str() + (espalda ? 10 : 8));
        kit.bPortero = true;
        kit.nPlantilla = ((std::max(n, 1) - 1) % 3) + 1;
        ColoresKitSimgen(kPortero[(n + 9) % 10], 0x101010, kit.aColores);
        return true;
    }
    // The officials' four kits, black trim and shorts.
    if (tiene("arbitro") && nombre.size() >= 6) {
        static const uint32_t kArbitro[4] = {0x101010, 0xE0E020, 0xE02020, 0x2040A0};
        const int n = std::atoi(nombre.c_str() + nombre.size() - 6);
        espalda = tiene("dorsal");
        ColoresKitSimgen(kArbitro[(n + 3) % 4], 0x101010, kit.aColores);
        return true;
    }
    return false;
}

std::vector<uint8_t> GifKitSimgen(const SKitSimgen& kit, bool espalda)
{
    return KitGifImagenes(kit, espalda);
}

bool GeneraKitsSimgen(const COpcionesSimgen& opciones, bool soloQueFaltan, CResumenSimgen& resumen)
{
    for (const COpcionesSimgen::SKit& k : opciones.m_Kits) {
        const std::vector<std::string> kits = RutasKitSimgen(k.nEquipo, false);
        const std::vector<std::string> copias = RutasKitSimgen(k.nEquipo, true);
        const std::vector<std::string> originales = RutasKitOriginalSimgen(k.nEquipo);
        for (std::size_t i = 0; i < kits.size(); ++i) {
            const bool faltaKit = !soloQueFaltan || !ExisteRuta(kits[i].c_str());
            const bool faltaCopia = !soloQueFaltan || !ExisteRuta(copias[i].c_str());
            const bool faltaOriginal = !soloQueFaltan || !ExisteRuta(originales[i].c_str());
            if (!faltaKit && !faltaCopia && !faltaOriginal)
                continue;
            SKitSimgen kit;
            bool espalda = false;
            const std::vector<uint8_t> datos =
                KitDeRutaSimgen(kits[i], opciones, kit, espalda) ? KitGifImagenes(kit, espalda) : std::vector<uint8_t>();
            if (datos.empty() || (faltaKit && !EscribeFicheroSimgen(kits[i].c_str(), datos, resumen)) ||
                (faltaCopia && !EscribeFicheroSimgen(copias[i].c_str(), datos, resumen)) ||
                (faltaOriginal && !EscribeFicheroSimgen(originales[i].c_str(), datos, resumen)))
                return false;
        }
    }
    return GeneraPlantillasKitSimgen(soloQueFaltan, resumen);
}

bool GeneraKitsPorteroSimgen(bool soloQueFaltan, CResumenSimgen& resumen)
{
    for (int n = 1; n <= kKitsPorteroSimgen; ++n) {
        const std::vector<std::string> kits = RutasKitPorteroSimgen(n, false);
        const std::vector<std::string> originales = RutasKitPorteroSimgen(n, true);
        for (std::size_t i = 0; i < kits.size(); ++i) {
            const bool faltaKit = !soloQueFaltan || !ExisteRuta(kits[i].c_str());
            const bool faltaOriginal = !soloQueFaltan || !ExisteRuta(originales[i].c_str());
            if (!faltaKit && !faltaOriginal)
                continue;
            SKitSimgen kit;
            bool espalda = false;
            const std::vector<uint8_t> datos = KitDeRutaSimgen(kits[i], COpcionesSimgen(), kit, espalda)
                                                   ? KitGifImagenes(kit, espalda)
                                                   : std::vector<uint8_t>();
            if (datos.empty() || (faltaKit && !EscribeFicheroSimgen(kits[i].c_str(), datos, resumen)) ||
                (faltaOriginal && !EscribeFicheroSimgen(originales[i].c_str(), datos, resumen)))
                return false;
        }
    }
    return true;
}

std::string RutaPlantillaKitSimgen(int numero, bool portero)
{
    char nombre[96];
    std::snprintf(nombre, sizeof nombre,
                  portero ? "graficos\\editor_equipos\\plantillas_camisetas\\portero%1d.gif"
                          : "graficos\\editor_equipos\\plantillas_camisetas\\camiseta%02d.gif",
                  numero);
    return nombre;
}

std::vector<uint8_t> PlantillaKitSimgen(int numero, bool portero)
{
    struct SZona {
        int x0, y0, x1, y1, parte;
    };
    // The kit's layout: the shirt (front, back, sleeves), the shorts (three pieces) and the socks.
    static const SZona kZonas[] = {{0, 0, 157, 102, 0},    {157, 0, 256, 102, 0},   {0, 174, 95, 256, 0},
                                   {54, 102, 202, 174, 1}, {202, 102, 256, 174, 1}, {0, 102, 54, 174, 1},
                                   {95, 174, 177, 256, 2}};
    static const uint8_t kIndices[3][3] = {{4, 7, 8}, {0, 1, 5}, {2, 3, 6}};
    std::vector<uint8_t> px(256u * 256u, 4);
    // Goalkeepers wear three plain designs; outfield templates step through six patterns in
    // three widths.
    const int estilo = portero ? (numero - 1) % 3 * 2 : (numero - 1) % 6;
    const int ancho = portero ? 10 + 6 * ((std::max(numero, 1) - 1) % 3) : 8 + 6 * ((std::max(numero, 1) - 1) / 6 % 4);
    for (const SZona& z : kZonas) {
        const uint8_t* ind = kIndices[z.parte];
        for (int y = z.y0; y < z.y1; ++y)
            for (int x = z.x0; x < z.x1; ++x) {
                const int u = x - z.x0, v = y - z.y0;
                bool segundo = false;
                switch (estilo) {
                case 1: segundo = (u / ancho) % 2 == 1; break;                // stripes
                case 2: segundo = (v / ancho) % 2 == 1; break;                // hoops
                case 3: segundo = u >= (z.x1 - z.x0) / 2 && v >= ancho - 8; break;  // halves
                case 4: segundo = std::abs(u - v) < ancho; break;             // sash
                case 5: segundo = u % (ancho + 4) < 2; break;                 // pinstripes
                default: segundo = z.parte == 0 && v >= 30 && v < 30 + ancho;  // plain, a chest band
                }
                // The third colour trims each piece: a collar, a waistband, the sock's top.
                const bool ribete = v < 5;
                px[static_cast<std::size_t>(y) * 256 + x] = ribete ? ind[2] : segundo ? ind[1] : ind[0];
            }
    }
    return px;
}

bool GeneraPlantillasKitSimgen(bool soloQueFaltan, CResumenSimgen& resumen)
{
    // The slots' default colours (black, dark grey, white) on the template's own palette.
    static const uint8_t kPorDefecto[3][3] = {{0, 0, 0}, {80, 80, 80}, {255, 255, 255}};
    static const uint8_t kIndices[3][3] = {{4, 7, 8}, {0, 1, 5}, {2, 3, 6}};
    uint8_t pal[256][3] = {};
    for (const auto& parte : kIndices)
        for (int k = 0; k < 3; ++k)
            std::memcpy(pal[parte[k]], kPorDefecto[k], 3);
    for (const bool portero : {false, true})
        for (int n = 1; n <= (portero ? 3 : 23); ++n) {
            const std::string ruta = RutaPlantillaKitSimgen(n, portero);
            if (soloQueFaltan && ExisteRuta(ruta.c_str()))
                continue;
            const std::vector<uint8_t> datos = GifIndicesImagenes(256, 256, PlantillaKitSimgen(n, portero), pal);
            if (datos.empty() || !EscribeFicheroSimgen(ruta.c_str(), datos, resumen))
                return false;
        }
    return true;
}

bool GeneraImagenesSimgen(const COpcionesSimgen& opciones, CResumenSimgen& resumen)
{
    std::set<std::string> kits;
    for (const COpcionesSimgen::SKit& k : opciones.m_Kits)
        for (const std::string& p : RutasKitSimgen(k.nEquipo, false))
            kits.insert(p);
    for (int n = 1; n <= kKitsPorteroSimgen; ++n)
        for (const std::string& p : RutasKitPorteroSimgen(n, false))
            kits.insert(p);
    for (const SRutaSim& r : RutasSimgen(opciones)) {
        if (kits.count(r.sRuta))
            continue;  // written with their clean copies below
        if (r.eTipo == kRutaPaleta) {
            const std::string m = MinusculasImagenes(r.sRuta);
            const int variante = m.find("nieve") != std::string::npos ? 2
                                 : m.find("noche") != std::string::npos ? 3
                                 : m.find("hierba") != std::string::npos ? 1
                                                                         : 0;
            if (!PaletaSimgenImagenes(r.sRuta.c_str(), variante, resumen))
                return false;
            continue;
        }
        if (r.eTipo != kRutaTextura)
            continue;
        SKitSimgen kit;
        bool espalda = false;
        if (KitDeRutaSimgen(r.sRuta, opciones, kit, espalda)) {
            const std::vector<uint8_t> datos = KitGifImagenes(kit, espalda);
            if (datos.empty() || !EscribeFicheroSimgen(r.sRuta.c_str(), datos, resumen))
                return false;
            continue;
        }
        const CImagenSim im = ImagenParaRutaImagenes(r.sRuta, opciones);
        const std::string minusculas = MinusculasImagenes(r.sRuta);
        const bool bmp = minusculas.rfind(".bmp") == r.sRuta.size() - 4;
        const bool jpg = minusculas.rfind(".jpg") == r.sRuta.size() - 4;
        // The goal nets' picture: its black background shows what lies behind the mesh.
        const bool fondoTransparente =
            minusculas.size() >= 8 && minusculas.compare(minusculas.size() - 8, 8, "red4.gif") == 0;
        const std::vector<uint8_t> datos = bmp ? im.Bmp() : (jpg ? im.Jpeg() : im.Gif(fondoTransparente));
        if (datos.empty() || !EscribeFicheroSimgen(r.sRuta.c_str(), datos, resumen))
            return false;
    }
    return GeneraKitsSimgen(opciones, false, resumen) && GeneraKitsPorteroSimgen(false, resumen);
}
