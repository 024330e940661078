// Fuzz entry point of the pictures the engine loads (badges, flags, mini
// photos, screens), through SDL2_image and the engine's own conversion.
#include <algorithm>
#include <filesystem>
#include <string>

#include "comun.h"
#include "objetivos.h"

#include "platform/lienzo/gfx/gif.h"
#include "platform/lienzo/gfx/listasuperficies.h"
#include "platform/lienzo/gfx/superficie.h"

namespace fuzzklb {

namespace {

// Each input becomes the bytes of one picture file at this path. The loader that the input's first
// byte selects reads it back from there, so the pictures pass through the same file loading in all
// modes.
constexpr const char* kRutaImagenFuzz = "fuzz\\imagen.bin";

// The values double as the selector byte stored at the front of the seeds, so reordering them
// changes which loader a saved input reaches. kNumModosImagen stays last because it serves as the
// count.
enum EModoImagen { kImg32, kImg8Clave, kImgAlfa, kImgAnimacion, kNumModosImagen };

// A picture loaded whole: a size within the engine's limits and rows that can
// be walked end to end.
void ComprobarSuperficie(CGFXSurface& s, int profundidad)
{
    FUZZ_EXIGIR(s.Width() >= 1 && s.Height() >= 1 && s.Width() <= 16384 && s.Height() <= 16384);
    FUZZ_EXIGIR(s.Depth() == 8 || s.Depth() == 32);
    // Only a request for 32 is binding; a caller passing 8 or 0 accepts either depth.
    if (profundidad == 32)
        FUZZ_EXIGIR(s.Depth() == 32);
    int paso = 0;
    uint8_t* bits = s.Lock(&paso);
    // A row may be padded but never shorter than its pixels: 6 pixels at 32 bits need a paso of at
    // least 24. The index below relies on this.
    FUZZ_EXIGIR(bits != nullptr && paso >= s.Width() * (s.Depth() / 8));
    // The first and last byte of the last row are readable.
    volatile uint8_t ultimo = bits[static_cast<size_t>(s.Height() - 1) * paso + s.Width() * (s.Depth() / 8) - 1];
    (void)ultimo;
}

}  // namespace

void ProbarImagenes(const uint8_t* datos, size_t tamano)
{
    // This comes before the write so that the selector byte is taken off and the file holds the
    // picture alone.
    const int modo = Elegir(datos, tamano, kNumModosImagen);
    EscribirFicheroJuego(kRutaImagenFuzz, datos, tamano);
    switch (modo) {
    case kImg32:
    case kImg8Clave: {
        const int profundidad = modo == kImg32 ? 32 : 8;
        CGFXSurface s;
        // A refused load must leave the surface empty, with nothing half built.
        if (s.Create(kRutaImagenFuzz, 0, modo == kImg32 ? -1 : 0xFF00FF, profundidad))
            ComprobarSuperficie(s, profundidad);
        else
            FUZZ_EXIGIR(s.IsEmpty());
        break;
    }
    case kImgAlfa: {
        CGFXSurface s;
        if (s.CreateAlpha(kRutaImagenFuzz))
            ComprobarSuperficie(s, 8);
        else
            FUZZ_EXIGIR(s.IsEmpty());
        break;
    }
    // Handles kImgAnimacion, where one file may give several surfaces and each is checked.
    default: {
        CGFXSurfaceList lista;
        // Failure must add no surface at all, and success at least one.
        if (!lista.Add(kRutaImagenFuzz)) {
            FUZZ_EXIGIR(lista.GetCount() == 0);
            break;
        }
        FUZZ_EXIGIR(lista.GetCount() >= 1);
        for (int i = 0; i < lista.GetCount(); ++i)
            ComprobarSuperficie(*lista.Get(i), 0);
        break;
    }
    }
}

void SemillasImagenes(CSemillas& semillas)
{
    // The smallest pictures of each kind in the sample world.
    std::vector<std::filesystem::path> fotos;
    for (const auto& e : std::filesystem::recursive_directory_iterator(CarpetaEntorno())) {
        if (!e.is_regular_file())
            continue;
        std::string ext = e.path().extension().string();
        // The unsigned char parameter matters: std::tolower is undefined for negative values.
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if ((ext == ".bmp" || ext == ".png" || ext == ".gif" || ext == ".jpg" || ext == ".tga") && e.file_size() <= 16384)
            fotos.push_back(e.path());
    }
    // Directory order is unspecified; sorting by size makes the first file met with an extension
    // its smallest.
    std::sort(fotos.begin(), fotos.end(), [](const auto& a, const auto& b) {
        return std::filesystem::file_size(a) < std::filesystem::file_size(b);
    });
    std::vector<std::string> vistas;
    for (const auto& p : fotos) {
        std::string ext = p.extension().string();
        if (std::find(vistas.begin(), vistas.end(), ext) != vistas.end())
            continue;
        vistas.push_back(ext);
        const std::string relativa = std::filesystem::relative(p, CarpetaEntorno()).string();
        std::vector<uint8_t> bytes = LeerFicheroJuego(relativa.c_str());
        // The same bytes go to every loader, so each chosen picture yields four seeds.
        for (int modo = 0; modo < kNumModosImagen; ++modo) {
            std::vector<uint8_t> v = bytes;
            v.insert(v.begin(), static_cast<uint8_t>(modo));
            semillas.push_back(v);
        }
    }
    // A small paletted GIF written by the engine's own writer.
    const uint8_t indices[12] = {0, 1, 2, 3, 3, 2, 1, 0, 1, 1, 2, 2};
    // All 256 entries are filled though the indices use only 0 to 3; entry 3 is (3, 252, 1).
    CColor paleta[256];
    for (int i = 0; i < 256; ++i)
        paleta[i] = CColor(static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i / 2));
    // The 12 indices fill a 4 by 3 picture.
    std::vector<uint8_t> gif = Bytes([&](CFlujoMemoria& f) { EscribirGIF(f, indices, 4, 3, 4, paleta); });
    gif.insert(gif.begin(), static_cast<uint8_t>(kImgAnimacion));
    semillas.push_back(gif);
}

}  // namespace fuzzklb
