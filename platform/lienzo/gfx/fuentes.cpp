// The font table (engine font names -> DejaVu face and size), measuring and rendering text with SDL2_ttf.
#include "platform/lienzo/gfx/fuentes.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace {

// The faces of the fonts-dejavu-core package.
constexpr const char* kSans = "DejaVuSans.ttf";
constexpr const char* kSansBold = "DejaVuSans-Bold.ttf";
constexpr const char* kCond = "DejaVuSansCondensed.ttf";
constexpr const char* kCondBold = "DejaVuSansCondensed-Bold.ttf";
constexpr const char* kMono = "DejaVuSansMono.ttf";
constexpr const char* kSerifBold = "DejaVuSerif-Bold.ttf";

// The one table of the engine's font names: name (any case), face, pixel size.
// "hel" names: n = narrow, c = condensed, e = extended, b = bold, r = regular.
struct EntradaFuente {
    const char* nombre;
    const char* cara;
    int tamano;
};
constexpr EntradaFuente kTablaFuentes[] = {
    {"helncb10", kCondBold, 10}, {"helncb12", kCondBold, 12}, {"helncb14", kCondBold, 14},
    {"helncb18", kCondBold, 18}, {"helncr11", kCond, 11},     {"helncr12", kCond, 12},
    {"helneb9", kSansBold, 9},   {"helneb10", kSansBold, 10}, {"helneb11", kSansBold, 11},
    {"helneb14", kSansBold, 14}, {"helneb15", kSansBold, 15}, {"helner8", kSans, 8},
    {"helner10", kSans, 10},     {"helcb11", kCondBold, 11},  {"helber16", kSansBold, 16},
    {"helnber12", kSansBold, 12}, {"helnber16", kSansBold, 16}, {"micro8", kSans, 8},
    {"ascenda8", kSansBold, 8},  {"ascenda10", kSansBold, 10}, {"euro8", kCond, 8},
    {"dock8", kMono, 8},         {"futura12", kSansBold, 12}, {"futura28", kSansBold, 28},
    {"futcon8", kCond, 8},       {"impact12", kCondBold, 12}, {"machin36", kSerifBold, 36},
};

constexpr const char* kFuentePorDefecto = "helneb9";

std::string Minusculas(const char* s)
{
    std::string r = s ? s : "";
    for (char& c : r)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// Face and size of a name outside the table.
void CaraPorNombre(const std::string& n, std::string& cara, int& tamano)
{
    size_t fin = n.size();
    while (fin > 0 && std::isdigit(static_cast<unsigned char>(n[fin - 1])))
        --fin;
    tamano = fin < n.size() ? std::atoi(n.c_str() + fin) : 10;
    tamano = std::clamp(tamano, 6, 72);
    const std::string letras = n.substr(0, fin);
    const bool negrita = !letras.empty() && letras.back() == 'b';
    const bool condensada = letras.rfind("hel", 0) == 0 && letras.find('c', 3) != std::string::npos;
    if (condensada)
        cara = negrita ? kCondBold : kCond;
    else
        cara = negrita ? kSansBold : kSans;
}

// The folder of the DejaVu faces (KLB_FONTS_DIR overrides it).
std::string CarpetaFuentes()
{
    const char* env = std::getenv("KLB_FONTS_DIR");
    return env && *env ? std::string(env) : std::string("/usr/share/fonts/truetype/dejavu");
}

bool IniciarTTF()
{
    static const bool iniciado = TTF_WasInit() > 0 || TTF_Init() == 0;
    return iniciado;
}

std::mutex g_mFuentes;
std::map<std::string, std::unique_ptr<CGFXFontInfo>>& Fuentes()
{
    // Made once and never destroyed: screens keep font pointers until the very
    // end, static destructors included.
    static auto* fuentes = new std::map<std::string, std::unique_ptr<CGFXFontInfo>>();
    return *fuentes;
}

// Code points of 0x80..0x9F in Windows-1252 (U+FFFD where the code page has none).
constexpr unsigned kAlto1252[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// Without a face every character counts this many pixels per pixel of size.
int AnchoSinCara(int tamano) { return std::max(1, tamano * 6 / 10); }

}  // namespace

unsigned GFXAnsiAUnicode(unsigned char c)
{
    return c >= 0x80 && c < 0xA0 ? kAlto1252[c - 0x80] : c;
}

unsigned char GFXUnicodeAAnsi(unsigned u)
{
    if (u != 0 && (u < 0x80 || (u >= 0xA0 && u <= 0xFF)))
        return static_cast<unsigned char>(u);
    for (int i = 0; i < 32; ++i)
        if (kAlto1252[i] == u && u != 0xFFFD)
            return static_cast<unsigned char>(0x80 + i);
    return 0;
}

std::string GFXUtf8AAnsi(const char* texto)
{
    std::string r;
    if (!texto)
        return r;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(texto);
    while (*p) {
        unsigned u = *p;
        int resto = 0;
        if (u >= 0xF0) {
            u &= 0x07;
            resto = 3;
        } else if (u >= 0xE0) {
            u &= 0x0F;
            resto = 2;
        } else if (u >= 0xC0) {
            u &= 0x1F;
            resto = 1;
        } else if (u >= 0x80) {
            ++p;  // a stray continuation byte
            continue;
        }
        ++p;
        for (; resto > 0 && (*p & 0xC0) == 0x80; --resto, ++p)
            u = (u << 6) | (*p & 0x3F);
        if (resto == 0) {
            const unsigned char c = GFXUnicodeAAnsi(u);
            if (c)
                r += static_cast<char>(c);
        }
    }
    return r;
}

std::string GFXAnsiAUtf8(const char* texto)
{
    std::string r;
    if (!texto)
        return r;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(texto); *p; ++p) {
        const unsigned u = GFXAnsiAUnicode(*p);
        if (u < 0x80) {
            r += static_cast<char>(u);
        } else if (u < 0x800) {
            r += static_cast<char>(0xC0 | (u >> 6));
            r += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            r += static_cast<char>(0xE0 | (u >> 12));
            r += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return r;
}

CGFXFontInfo::CGFXFontInfo(const std::string& nombre) : m_sNombre(nombre)
{
    const std::string n = Minusculas(nombre.c_str());
    std::string cara;
    int tamano = 10;
    const auto* e = std::find_if(std::begin(kTablaFuentes), std::end(kTablaFuentes),
                                 [&](const EntradaFuente& f) { return n == f.nombre; });
    if (e != std::end(kTablaFuentes)) {
        cara = e->cara;
        tamano = e->tamano;
    } else {
        CaraPorNombre(n, cara, tamano);
    }
    m_nTamano = tamano;
    m_nAlto = m_nSalto = tamano + tamano / 4 + 1;
    if (!IniciarTTF())
        return;
    // The chosen face, or failing that the plain one.
    for (const std::string& c : {cara, std::string(kSans)}) {
        TTF_Font* f = TTF_OpenFont((CarpetaFuentes() + "/" + c).c_str(), tamano);
        if (f) {
            m_pFuente = f;
            m_sCara = c;
            m_nAlto = TTF_FontHeight(f);
            m_nSalto = std::max(TTF_FontLineSkip(f), m_nAlto);
            break;
        }
    }
}

CGFXFontInfo::~CGFXFontInfo()
{
    if (m_pFuente)
        TTF_CloseFont(static_cast<TTF_Font*>(m_pFuente));
}

CTamano CGFXFontInfo::TextSize(const char* texto) const
{
    CTamano total(0, 0);
    const char* p = texto ? texto : "";
    for (;;) {
        const char* fin = std::strchr(p, '\n');
        const std::string linea(p, fin ? static_cast<size_t>(fin - p) : std::strlen(p));
        int w = 0;
        if (!linea.empty()) {
            if (m_pFuente) {
                int h = 0;
                if (TTF_SizeUTF8(static_cast<TTF_Font*>(m_pFuente), GFXAnsiAUtf8(linea.c_str()).c_str(), &w, &h) != 0)
                    w = 0;
            } else {
                w = static_cast<int>(linea.size()) * AnchoSinCara(m_nTamano);
            }
        }
        total.cx = std::max(total.cx, w);
        total.cy += total.cy == 0 ? m_nAlto : m_nSalto;
        if (!fin)
            break;
        p = fin + 1;
    }
    return total;
}

int CGFXFontInfo::CharWidth(unsigned char c) const
{
    if (c == 0 || c == '\n')
        return 0;
    if (!m_pFuente)
        return AnchoSinCara(m_nTamano);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, avance = 0;
    if (TTF_GlyphMetrics32(static_cast<TTF_Font*>(m_pFuente), GFXAnsiAUnicode(c), &minx, &maxx, &miny, &maxy, &avance) != 0)
        return 0;
    return avance;
}

bool CGFXFontInfo::Render(const char* linea, CGFXSurface& cobertura) const
{
    cobertura.Destroy();
    if (!m_pFuente || !linea || !*linea)
        return false;
    SDL_Surface* s = TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(m_pFuente), GFXAnsiAUtf8(linea).c_str(),
                                            SDL_Color{255, 255, 255, 255});
    if (!s)
        return false;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb)
        return false;
    bool bien = cobertura.Create(argb->w, argb->h, 8) && SDL_LockSurface(argb) == 0;
    if (bien) {
        int paso = 0;
        uint8_t* d = cobertura.Lock(&paso);
        for (int y = 0; y < argb->h; ++y) {
            const uint32_t* f = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch);
            for (int x = 0; x < argb->w; ++x)
                d[static_cast<size_t>(y) * paso + x] = static_cast<uint8_t>(f[x] >> 24);
        }
        SDL_UnlockSurface(argb);
    }
    SDL_FreeSurface(argb);
    return bien;
}

const CGFXSurface* CGFXFontInfo::Cobertura(const char* linea) const
{
    if (!m_pFuente || !linea || !*linea)
        return nullptr;
    const std::string clave = linea;
    auto it = m_mCache.find(clave);
    if (it != m_mCache.end()) {
        m_lCache.splice(m_lCache.begin(), m_lCache, it->second);
        return &m_lCache.front().second;
    }
    CGFXSurface s;
    if (!Render(linea, s))
        return nullptr;
    if (m_lCache.size() >= kCache) {
        m_mCache.erase(m_lCache.back().first);
        m_lCache.pop_back();
    }
    m_lCache.emplace_front(clave, std::move(s));
    m_mCache[clave] = m_lCache.begin();
    return &m_lCache.front().second;
}

CGFXFontInfo* GFXGetFontInfo(const char* nombre)
{
    const std::string clave = Minusculas(nombre && *nombre ? nombre : kFuentePorDefecto);
    std::lock_guard<std::mutex> cerrojo(g_mFuentes);
    auto& fuentes = Fuentes();
    auto it = fuentes.find(clave);
    if (it == fuentes.end())
        it = fuentes.emplace(clave, std::make_unique<CGFXFontInfo>(nombre && *nombre ? nombre : kFuentePorDefecto)).first;
    return it->second.get();
}
