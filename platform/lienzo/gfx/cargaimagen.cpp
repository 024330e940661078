// Picture files read through SDL2_image into engine pictures; the frame list of animated pictures.
#include <SDL.h>
#include <SDL_image.h>
#include <gif_lib.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/lienzo/camposle.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/gfx/listasuperficies.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/win/rutas.h"

namespace {

// Largest picture file the game reads: five times the largest screen in 32-bit colour and more;
// a larger one is refused before it is read.
constexpr uint64_t kMaxBytesImagenLienzo = 64ull * 1024 * 1024;

// A picture file's bytes, read whole through the data files' opener; false when it cannot be read,
// said by its name and the reason, unless nothing is there.
bool LeerImagenLienzo(const char* ruta, std::vector<uint8_t>& bytes)
{
    EMotivoIlegible motivo = EMotivoIlegible::kFalta;
    if (LeerFicheroDatos(ruta, bytes, &motivo, 1, kMaxBytesImagenLienzo))
        return true;
    return FicheroIlegiblePor(ruta, motivo);
}

// The picture formats the game's files come in; the loader is chosen from the
// file's first bytes, so that no other decoder of the picture library ever
// sees the game's files.
enum class EFormatoImagenLienzo { kNinguno, kBMP, kGIF, kPNG, kJPG };

// Largest side and area a picture file may declare (the area five times that
// of the largest screen): a damaged header cannot make the picture library
// reserve gigabytes for a few bytes of pixels.
constexpr uint32_t kMaxLadoImagenLienzo = 16384;
constexpr uint64_t kMaxPixelsImagenLienzo = 2048ull * 2048ull;
// Bytes of a JPEG file searched for its frame header.
constexpr size_t kBytesCabeceraJPGLienzo = 65536;

bool TamanoAdmisibleLienzo(uint32_t ancho, uint32_t alto)
{
    return ancho >= 1 && alto >= 1 && ancho <= kMaxLadoImagenLienzo && alto <= kMaxLadoImagenLienzo &&
           static_cast<uint64_t>(ancho) * alto <= kMaxPixelsImagenLienzo;
}

// Skips the data sub-blocks that start at `pos` (each a length byte, the
// last one 0); answers the position after them.
size_t SaltarSubbloquesGIFLienzo(const std::vector<uint8_t>& b, size_t pos)
{
    while (pos < b.size()) {
        const uint8_t largo = b[pos++];
        if (largo == 0)
            break;
        pos += largo;
    }
    return pos;
}

// Whether giflib reads every image of the GIF in `b` whole. The picture decoder does not check
// the image data itself: codes the format does not allow (beyond the table built so far) write
// past its buffers, so a file whose data giflib finds defective is refused before it gets there.
bool GIFDecodificableLienzo(const std::vector<uint8_t>& b)
{
    struct SLectura {
        const std::vector<uint8_t>* b;
        size_t pos;
    } lectura{&b, 0};
    const InputFunc leer = [](GifFileType* gif, GifByteType* destino, int n) -> int {
        auto* l = static_cast<SLectura*>(gif->UserData);
        const size_t k = n > 0 ? std::min(l->b->size() - l->pos, static_cast<size_t>(n)) : 0;
        std::memcpy(destino, l->b->data() + l->pos, k);
        l->pos += k;
        return static_cast<int>(k);
    };
    int error = 0;
    GifFileType* gif = DGifOpen(&lectura, leer, &error);
    if (!gif)
        return false;
    const bool bien = DGifSlurp(gif) == GIF_OK && gif->ImageCount >= 1;
    DGifCloseFile(gif, &error);
    return bien;
}

// A GIF's frames each declare a size of their own, and an animation takes a
// whole screen per frame: every frame lies within the screen and the sum of
// them stays within bounds. `entero` tells whether the file is whole (every
// block where the format puts one, up to the trailer, and image data giflib
// decodes): the decoder mishandles some stray bytes and defective data, so only
// a whole GIF is decoded.
bool GIFAdmisibleLienzo(const std::vector<uint8_t>& b, bool& entero)
{
    entero = false;
    if (b.size() < 13)
        return false;
    CCamposLE campos(b);
    const uint32_t ancho = campos.U16(6);
    const uint32_t alto = campos.U16(8);
    if (!TamanoAdmisibleLienzo(ancho, alto))
        return false;
    size_t pos = 13;
    if (b[10] & 0x80)
        pos += 3u << ((b[10] & 7) + 1);
    uint64_t pixels = 0;
    bool sobrantes = false;
    while (pos < b.size()) {
        const uint8_t tipo = b[pos++];
        if (tipo == 0x21) {  // extension: label, then sub-blocks
            pos = SaltarSubbloquesGIFLienzo(b, pos + 1);
        } else if (tipo == 0x2C) {  // frame: position, size, flags, colours, code size, sub-blocks
            if (pos + 9 > b.size())
                break;
            const uint32_t izquierda = campos.U16(pos);
            const uint32_t arriba = campos.U16(pos + 2);
            const uint32_t anchoCuadro = campos.U16(pos + 4);
            const uint32_t altoCuadro = campos.U16(pos + 6);
            const uint8_t banderas = b[pos + 8];
            pixels += static_cast<uint64_t>(ancho) * alto;
            if (!TamanoAdmisibleLienzo(anchoCuadro, altoCuadro) || pixels > kMaxPixelsImagenLienzo ||
                izquierda + anchoCuadro > ancho || arriba + altoCuadro > alto)
                return false;
            pos += 9;
            if (banderas & 0x80)
                pos += 3u << ((banderas & 7) + 1);
            // The code size of the frame's data: 2 to 8 bits in the format;
            // the decoder goes wrong on others.
            if (pos >= b.size() || b[pos] < 2 || b[pos] > 8)
                return false;
            pos = SaltarSubbloquesGIFLienzo(b, pos + 1);
        } else if (tipo == 0x3B) {
            entero = pos <= b.size();  // the trailer, after blocks that all fitted
            break;
        } else {
            sobrantes = true;  // passed over, as the decoder does
        }
    }
    entero = entero && !sobrantes && GIFDecodificableLienzo(b);
    return true;
}

// Whether the JPEG file in `b` holds its picture data to their end: past its scan header, the
// end-of-image marker. The decoder pads the rows of a file cut short with grey and takes it as read,
// so a background copied in part would show half grey without a word.
bool JPGEnteroLienzo(const std::vector<uint8_t>& b)
{
    CCamposLE campos(b);
    size_t i = 2;
    while (i + 4 <= b.size() && b[i] == 0xFF) {
        const uint8_t marca = b[i + 1];
        if (marca == 0xFF) {
            ++i;
            continue;
        }
        if (marca == 0x01 || (marca >= 0xD0 && marca <= 0xD8)) {
            i += 2;  // markers without a segment
            continue;
        }
        const size_t fin = i + 2 + campos.BE16(i + 2);
        if (marca == 0xDA) {
            // Within the scan's data a 0xFF byte is followed by 0 or a restart marker, so the
            // first end-of-image marker after it ends the picture (the scans that follow a
            // progressive file's first one lie before it).
            for (size_t k = fin; k + 1 < b.size(); ++k)
                if (b[k] == 0xFF && b[k + 1] == 0xD9)
                    return true;
            return false;
        }
        i = fin;
    }
    return false;
}

// Whether the PNG file in `b` holds every chunk whole, each with the CRC its bytes give, up to and with
// its end chunk. The decoder stops at the picture data's end, so a file that lost its last bytes
// would be taken as read; and a picture's data damaged past their CRC is said by the picture
// library's own line on the terminal, each time it is read, before the game names the file.
bool PNGEnteroLienzo(const std::vector<uint8_t>& b)
{
    CCamposLE campos(b);
    size_t pos = 8;
    while (b.size() - pos >= 12) {
        const uint32_t largo = campos.BE32(pos);
        if (largo > b.size() - pos - 12)
            return false;
        const uint32_t crc = campos.BE32(pos + 8 + largo);
        if (static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), &b[pos + 4], largo + 4)) != crc)
            return false;
        if (std::memcmp(&b[pos + 4], "IEND", 4) == 0)
            return true;
        pos += 12 + static_cast<size_t>(largo);
    }
    return false;
}

// The format of the file in `bytes` when its header is one of the game's
// formats and declares a size within bounds; kNinguno otherwise.
EFormatoImagenLienzo FormatoImagenLienzo(const std::vector<uint8_t>& bytes)
{
    const size_t n = std::min(bytes.size(), kBytesCabeceraJPGLienzo);
    const uint8_t* b = bytes.data();
    CCamposLE campos(b, n);
    if (n >= 2 && b[0] == 'B' && b[1] == 'M') {
        // A width read as negative is refused as too large.
        SCabeceraBMP c;
        if (!LeerCabeceraBMP(b, bytes.size(), c))
            return EFormatoImagenLienzo::kNinguno;
        const uint32_t altoAbs = c.alto < 0 ? 0u - static_cast<uint32_t>(c.alto) : static_cast<uint32_t>(c.alto);
        return TamanoAdmisibleLienzo(static_cast<uint32_t>(c.ancho), altoAbs) ? EFormatoImagenLienzo::kBMP
                                                                             : EFormatoImagenLienzo::kNinguno;
    }
    if (n >= 10 && std::memcmp(b, "GIF8", 4) == 0) {
        bool entero = false;
        if (!GIFAdmisibleLienzo(bytes, entero))
            return EFormatoImagenLienzo::kNinguno;
        return entero ? EFormatoImagenLienzo::kGIF : EFormatoImagenLienzo::kNinguno;
    }
    if (n >= 24 && std::memcmp(b, "\x89PNG\r\n\x1a\n", 8) == 0)
        return TamanoAdmisibleLienzo(campos.BE32(16), campos.BE32(20)) && PNGEnteroLienzo(bytes)
                   ? EFormatoImagenLienzo::kPNG
                   : EFormatoImagenLienzo::kNinguno;
    if (n >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
        // Segments up to the frame header (SOF0..SOF15 but DHT, JPG and DAC).
        size_t i = 2;
        while (i + 4 <= n && b[i] == 0xFF) {
            const uint8_t marca = b[i + 1];
            if (marca == 0xFF) {
                ++i;
                continue;
            }
            if (marca >= 0xC0 && marca <= 0xCF && marca != 0xC4 && marca != 0xC8 && marca != 0xCC) {
                if (i + 9 > n)
                    break;
                return TamanoAdmisibleLienzo(campos.BE16(i + 7), campos.BE16(i + 5)) && JPGEnteroLienzo(bytes)
                           ? EFormatoImagenLienzo::kJPG
                           : EFormatoImagenLienzo::kNinguno;
            }
            i += 2 + campos.BE16(i + 2);
        }
    }
    return EFormatoImagenLienzo::kNinguno;
}

const char* TipoSDLLienzo(EFormatoImagenLienzo formato)
{
    switch (formato) {
    case EFormatoImagenLienzo::kBMP: return "BMP";
    case EFormatoImagenLienzo::kGIF: return "GIF";
    case EFormatoImagenLienzo::kPNG: return "PNG";
    case EFormatoImagenLienzo::kJPG: return "JPG";
    default: return nullptr;
    }
}

// The picture in a file's `bytes` through the loader of its format; null when the file
// is not one of the game's formats, declares too large a size or cannot be
// decoded.
SDL_Surface* CargarImagenLienzo(const std::vector<uint8_t>& bytes)
{
    const char* tipo = TipoSDLLienzo(FormatoImagenLienzo(bytes));
    if (!tipo)
        return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw ? IMG_LoadTyped_RW(rw, 1, tipo) : nullptr;
}

// Releases an SDL picture at the end of a scope.
struct LiberarSDL {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SuperficieSDL = std::unique_ptr<SDL_Surface, LiberarSDL>;

// The colour key of a palette picture just copied into `out`: with a key
// colour, the first palette entry of that colour (the pixels of any other
// entry of the same colour are moved onto it, so that all of them are
// transparent and still look the same); without one, the file's own
// transparent index. -1 when there is none.
int IndiceClaveLienzo(SDL_Surface* s, int claveColor, CGFXSurface& out)
{
    const SDL_Palette* p = s->format->palette;
    const int colores = p->ncolors < 256 ? p->ncolors : 256;
    if (claveColor == -1) {
        Uint32 indice = 0;
        return SDL_GetColorKey(s, &indice) == 0 && indice < static_cast<Uint32>(colores) ? static_cast<int>(indice) : -1;
    }
    const uint32_t clave = static_cast<uint32_t>(claveColor) & 0xFFFFFF;
    bool iguales[256] = {};
    int primero = -1;
    for (int i = 0; i < colores; ++i)
        if (out.GetPaletteEntry(i).Valor() == clave) {
            iguales[i] = true;
            if (primero < 0)
                primero = i;
        }
    if (primero < 0)
        return -1;
    int paso = 0;
    uint8_t* bits = out.Lock(&paso);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            uint8_t& v = bits[static_cast<size_t>(y) * paso + x];
            if (iguales[v])
                v = static_cast<uint8_t>(primero);
        }
    return primero;
}

// Fills `out` from an SDL picture: 8 bits with the file's palette (and its
// colour key) when asked and the file has one, otherwise 32-bit colour (with alpha) or, with
// `comoMascara`, an 8-bit mask (alpha when the file has transparency, else the
// grey level). False when the picture cannot be converted or is too large.
bool DesdeSDL(SDL_Surface* s, int profundidad, int claveColor, bool comoMascara, CGFXSurface& out)
{
    if (!s || s->w < 1 || s->h < 1)
        return false;
    if (profundidad == 8 && !comoMascara && s->format->BitsPerPixel == 8 && s->format->palette) {
        if (!out.Create(s->w, s->h, 8))
            return false;
        if (SDL_LockSurface(s) != 0)
            return false;
        int paso = 0;
        uint8_t* bits = out.Lock(&paso);
        for (int y = 0; y < s->h; ++y)
            std::memcpy(bits + static_cast<size_t>(y) * paso, static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                        static_cast<size_t>(s->w));
        SDL_UnlockSurface(s);
        CColor paleta[256];
        const SDL_Palette* p = s->format->palette;
        const int colores = p->ncolors < 256 ? p->ncolors : 256;
        for (int i = 0; i < colores; ++i)
            paleta[i] = CColor(p->colors[i].r, p->colors[i].g, p->colors[i].b);
        out.SetPalette(paleta, colores);
        out.SetColorKeyIndex(IndiceClaveLienzo(s, claveColor, out));
        return true;
    }

    SuperficieSDL argb(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb || SDL_LockSurface(argb.get()) != 0)
        return false;
    auto fila = [&](int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch);
    };
    const uint32_t clave = static_cast<uint32_t>(claveColor) & 0xFFFFFF;
    bool transparente = false;
    for (int y = 0; y < argb->h && !transparente; ++y)
        for (int x = 0; x < argb->w; ++x)
            if ((fila(y)[x] >> 24) != 0xFF || (claveColor != -1 && (fila(y)[x] & 0xFFFFFF) == clave)) {
                transparente = true;
                break;
            }
    const bool ochoBits = comoMascara || profundidad == 8;
    if (!out.Create(argb->w, argb->h, ochoBits ? 8 : 32)) {
        SDL_UnlockSurface(argb.get());
        return false;
    }
    int paso = 0;
    uint8_t* bits = out.Lock(&paso);
    for (int y = 0; y < argb->h; ++y) {
        const uint32_t* f = fila(y);
        uint8_t* d = bits + static_cast<size_t>(y) * paso;
        for (int x = 0; x < argb->w; ++x) {
            uint32_t c = f[x];
            if (claveColor != -1 && (c & 0xFFFFFF) == clave)
                c &= 0xFFFFFF;  // the key colour is transparent
            const uint8_t gris = static_cast<uint8_t>((((c >> 16) & 0xFF) * 77 + ((c >> 8) & 0xFF) * 150 + (c & 0xFF) * 29) >> 8);
            if (comoMascara)
                d[x] = transparente ? static_cast<uint8_t>(c >> 24) : gris;
            else if (ochoBits)
                d[x] = gris;
            else
                reinterpret_cast<uint32_t*>(d)[x] = c;
        }
    }
    SDL_UnlockSurface(argb.get());
    out.RevisarAlfa();
    return true;
}

// A still picture put at the end of a list's frames as one frame of no delay, made by `crear`;
// nothing is put when it does not make it.
template <class FnCrear>
bool AnadirFotogramaFijo(std::vector<std::unique_ptr<CGFXSurface>>& fotogramas, std::vector<int>& retardos,
                         FnCrear crear)
{
    auto uno = std::make_unique<CGFXSurface>();
    if (!crear(*uno))
        return false;
    fotogramas.push_back(std::move(uno));
    retardos.push_back(0);
    return true;
}

}  // namespace

bool CGFXSurface::Create(const char* ruta, int /*modo*/, int claveColor, int profundidad)
{
    Destroy();
    std::vector<uint8_t> bytes;
    if (!LeerImagenLienzo(ruta, bytes))
        return false;
    SuperficieSDL s(CargarImagenLienzo(bytes));
    if (!s || !DesdeSDL(s.get(), profundidad, claveColor, false, *this)) {
        Destroy();
        return FicheroIlegiblePor(ruta, EMotivoIlegible::kDanado);
    }
    return true;
}

bool CGFXSurface::CreateAlpha(const char* ruta, int /*modo*/, int claveColor)
{
    Destroy();
    std::vector<uint8_t> bytes;
    if (!LeerImagenLienzo(ruta, bytes))
        return false;
    SuperficieSDL s(CargarImagenLienzo(bytes));
    if (!s || !DesdeSDL(s.get(), 8, claveColor, true, *this)) {
        Destroy();
        return FicheroIlegiblePor(ruta, EMotivoIlegible::kDanado);
    }
    return true;
}

bool CGFXSurfaceList::Add(const char* ruta)
{
    std::vector<uint8_t> bytes;
    if (!LeerImagenLienzo(ruta, bytes))
        return false;
    // Only a GIF is animated; any other picture is one frame.
    const EFormatoImagenLienzo formato = FormatoImagenLienzo(bytes);
    if (formato == EFormatoImagenLienzo::kNinguno)
        return FicheroIlegiblePor(ruta, EMotivoIlegible::kDanado);
    IMG_Animation* anim = nullptr;
    if (formato == EFormatoImagenLienzo::kGIF) {
        if (SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())))
            anim = IMG_LoadAnimationTyped_RW(rw, 1, "GIF");
    }
    if (!anim) {
        // Not an animation: a still picture is one frame.
        return AnadirFotogramaFijo(m_aFrames, m_aRetardos, [ruta](CGFXSurface& s) { return s.Create(ruta); });
    }
    std::vector<std::unique_ptr<CGFXSurface>> frames;
    std::vector<int> retardos;
    bool bien = anim->count > 0;
    for (int i = 0; i < anim->count && bien; ++i) {
        auto f = std::make_unique<CGFXSurface>();
        bien = DesdeSDL(anim->frames[i], 32, -1, false, *f);
        frames.push_back(std::move(f));
        retardos.push_back(anim->delays ? anim->delays[i] : 0);
    }
    IMG_FreeAnimation(anim);
    if (!bien)
        return FicheroIlegiblePor(ruta, EMotivoIlegible::kDanado);
    for (size_t i = 0; i < frames.size(); ++i) {
        m_aFrames.push_back(std::move(frames[i]));
        m_aRetardos.push_back(retardos[i]);
    }
    return true;
}

bool CGFXSurfaceList::Add(const CGFXSurface& superficie)
{
    return AnadirFotogramaFijo(m_aFrames, m_aRetardos,
                               [&superficie](CGFXSurface& s) { return s.Create(superficie); });
}

CGFXSurface* CGFXSurfaceList::Get(int i)
{
    return i >= 0 && i < GetCount() ? m_aFrames[static_cast<size_t>(i)].get() : nullptr;
}

const CGFXSurface* CGFXSurfaceList::Get(int i) const
{
    return i >= 0 && i < GetCount() ? m_aFrames[static_cast<size_t>(i)].get() : nullptr;
}

int CGFXSurfaceList::GetDelay(int i) const
{
    return i >= 0 && i < GetCount() ? m_aRetardos[static_cast<size_t>(i)] : 0;
}

void CGFXSurfaceList::Clear()
{
    m_aFrames.clear();
    m_aRetardos.clear();
}
