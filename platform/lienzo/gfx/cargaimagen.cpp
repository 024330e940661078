// Picture files read through SDL2_image into engine pictures; the frame list of animated pictures.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

#include "platform/lienzo/gfx/listasuperficies.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/win/rutas.h"

namespace {

// The real path of a program path, or "" when it is refused or names no file.
std::string RutaReal(const char* ruta)
{
    std::string real;
    if (!ruta || !*ruta || !ResolverRuta(ruta, real))
        return std::string();
    return real;
}

// Releases an SDL picture at the end of a scope.
struct LiberarSDL {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SuperficieSDL = std::unique_ptr<SDL_Surface, LiberarSDL>;

// Fills `out` from an SDL picture: 8 bits with the file's palette when asked
// and the file has one, otherwise 32-bit colour (with alpha) or, with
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
        for (int i = 0; i < p->ncolors && i < 256; ++i)
            paleta[i] = CColor(p->colors[i].r, p->colors[i].g, p->colors[i].b);
        out.SetPalette(paleta, p->ncolors < 256 ? p->ncolors : 256);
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

}  // namespace

bool CGFXSurface::Create(const char* ruta, int /*modo*/, int claveColor, int profundidad)
{
    Destroy();
    const std::string real = RutaReal(ruta);
    if (real.empty())
        return false;
    SuperficieSDL s(IMG_Load(real.c_str()));
    if (!s || !DesdeSDL(s.get(), profundidad, claveColor, false, *this)) {
        Destroy();
        return false;
    }
    return true;
}

bool CGFXSurface::CreateAlpha(const char* ruta, int /*modo*/, int claveColor)
{
    Destroy();
    const std::string real = RutaReal(ruta);
    if (real.empty())
        return false;
    SuperficieSDL s(IMG_Load(real.c_str()));
    if (!s || !DesdeSDL(s.get(), 8, claveColor, true, *this)) {
        Destroy();
        return false;
    }
    return true;
}

bool CGFXSurfaceList::Add(const char* ruta)
{
    const std::string real = RutaReal(ruta);
    if (real.empty())
        return false;
    IMG_Animation* anim = IMG_LoadAnimation(real.c_str());
    if (!anim) {
        // Not an animation: a still picture is one frame.
        auto uno = std::make_unique<CGFXSurface>();
        if (!uno->Create(ruta))
            return false;
        m_aFrames.push_back(std::move(uno));
        m_aRetardos.push_back(0);
        return true;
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
        return false;
    for (size_t i = 0; i < frames.size(); ++i) {
        m_aFrames.push_back(std::move(frames[i]));
        m_aRetardos.push_back(retardos[i]);
    }
    return true;
}

bool CGFXSurfaceList::Add(const CGFXSurface& superficie)
{
    auto copia = std::make_unique<CGFXSurface>();
    if (!copia->Create(superficie))
        return false;
    m_aFrames.push_back(std::move(copia));
    m_aRetardos.push_back(0);
    return true;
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
