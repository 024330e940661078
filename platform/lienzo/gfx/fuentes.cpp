// The font table (engine font names -> DejaVu face and size), measuring and rendering text with SDL2_ttf.
#include "platform/lienzo/gfx/fuentes.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/lienzo/fichero.h"
#include "platform/win/cadenas.h"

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
    // The names on the players' backs: three sizes tried from the largest.
    {"euroh32", kCondBold, 20},  {"euroh4", kCondBold, 16},   {"euroh5", kCond, 12},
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
    tamano = std::clamp(tamano, kTamanoMinimoFuente, kTamanoMaximoFuente);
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

// The faces that did not open while fonts were made (their paths on disk), kept under the fonts'
// lock and said once it is let go.
std::vector<std::string>& CarasSinAbrir()
{
    static auto* caras = new std::vector<std::string>();
    return *caras;
}

std::atomic<FTextoCaraQueFalta> g_pTextoCaraQueFalta{nullptr};

// Says a face that does not open, once per file and run: one that is there (cut short or damaged,
// a folder in its place, one that may not be read) as every data file that does not read is said,
// in the player's language; a missing one on standard error. The texts set in it are drawn in the
// plain face, or, without that one, not at all.
// `otraVez` says it even when it was said before (the start-up's look, which the game's window
// takes even when the first was made before the window's hook was there; the game's reporting
// point still writes one line on the terminal).
void DecirCaraSinAbrir(const std::string& ruta, bool otraVez = false)
{
    static std::mutex cerrojo;
    static auto* dichas = new std::set<std::string>();
    bool antes = false;
    {
        std::lock_guard<std::mutex> l(cerrojo);
        antes = !dichas->insert(ruta).second;
    }
    struct stat st {};
    const bool esta = ::stat(ruta.c_str(), &st) == 0;
    if (antes && !(otraVez && esta))
        return;
    if (esta) {
        FicheroIlegiblePor(ruta.c_str(), MotivoSegunRuta(ruta));
        return;
    }
    if (FTextoCaraQueFalta texto = g_pTextoCaraQueFalta.load()) {
        std::fprintf(stderr, "klb: %s\n", texto(ruta).c_str());
        return;
    }
    std::fprintf(stderr,
                 "klb: the font file %s is missing: its texts are drawn in the plain face, or without that "
                 "one not at all (the package fonts-dejavu-core holds the faces; ./run installs it)\n",
                 ruta.c_str());
}

// Without a face every character counts this many pixels per pixel of size.
int AnchoSinCara(int tamano) { return std::max(1, tamano * 6 / 10); }

// The width of one line (no '\n') in a face, measured once for each font: pages and lists measure
// the same words again and again. At most kAnchosPorFuente lines a font are kept (all forgotten
// when full). Fonts are used on the interface thread, as their pictures' cache is.
constexpr size_t kAnchosPorFuente = 1024;

// A line is looked up by its characters, without a string made of them.
struct HashLinea {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};
using AnchosDeFuente = std::unordered_map<std::string, int, HashLinea, std::equal_to<>>;

std::unordered_map<const CGFXFontInfo*, AnchosDeFuente>& Anchos()
{
    static auto* anchos = new std::unordered_map<const CGFXFontInfo*, AnchosDeFuente>();
    return *anchos;
}

int AnchoMedido(const CGFXFontInfo* fuente, TTF_Font* cara, std::string_view linea)
{
    AnchosDeFuente& deLaFuente = Anchos()[fuente];
    const auto it = deLaFuente.find(linea);
    if (it != deLaFuente.end())
        return it->second;
    const std::string copia(linea);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(cara, GFXAnsiAUtf8(copia.c_str()).c_str(), &w, &h) != 0)
        w = 0;
    if (deLaFuente.size() >= kAnchosPorFuente)
        deLaFuente.clear();
    deLaFuente.emplace(copia, w);
    return w;
}

}  // namespace

void GFXInstalarTextoCaraQueFalta(FTextoCaraQueFalta texto)
{
    g_pTextoCaraQueFalta.store(texto);
}

unsigned GFXAnsiAUnicode(unsigned char c)
{
    return AnsiAUnicode(c);
}

unsigned char GFXUnicodeAAnsi(unsigned u)
{
    return UnicodeAAnsi(u);
}

std::string GFXUtf8AAnsi(const char* texto)
{
    return Utf8AAnsi(texto);
}

std::string GFXAnsiAUtf8(const char* texto)
{
    return AnsiAUtf8(texto);
}

CGFXFontInfo::CGFXFontInfo(const std::string& nombre) : m_sNombre(Minusculas(nombre.c_str()))
{
    const std::string& n = m_sNombre;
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
        const std::string ruta = CarpetaFuentes() + "/" + c;
        TTF_Font* f = TTF_OpenFont(ruta.c_str(), tamano);
        if (f) {
            m_pFuente = f;
            m_sCara = c;
            m_nAlto = TTF_FontHeight(f);
            m_nSalto = std::max(TTF_FontLineSkip(f), m_nAlto);
            break;
        }
        CarasSinAbrir().push_back(ruta);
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
        const std::string_view linea(p, fin ? static_cast<size_t>(fin - p) : std::strlen(p));
        int w = 0;
        if (!linea.empty()) {
            if (m_pFuente)
                w = AnchoMedido(this, static_cast<TTF_Font*>(m_pFuente), linea);
            else
                w = static_cast<int>(linea.size()) * AnchoSinCara(m_nTamano);
        }
        total.cx = std::max(total.cx, w);
        if (!fin)
            break;
        p = fin + 1;
    }
    total.cy = TextHeight(texto);
    return total;
}

int CGFXFontInfo::TextHeight(const char* texto) const
{
    int alto = m_nAlto;
    for (const char* p = texto ? std::strchr(texto, '\n') : nullptr; p; p = std::strchr(p + 1, '\n'))
        alto += m_nSalto;
    return alto;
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

namespace {

// The faces render a small size's thin marks (the accents over letters, a condensed face's dots)
// as pixels of faint ink alone, which the eye and the ink test alike lose. At 12 pixels and under,
// such a faint pixel with no ink (coverage of half or more) beside it or in the row above is raised
// along a square root (a quarter becomes a half), so that the mark shows as ink; the shaded edges of
// the strokes keep the face's own coverage, and the letters their extent. Larger sizes are drawn as
// the face renders them.
constexpr int kTamanoMaximoRealzado = 12;
constexpr uint8_t kTintaLlena = 128;

const std::array<uint8_t, 256>& CurvaRealce()
{
    static const auto curva = [] {
        std::array<uint8_t, 256> c{};
        for (int i = 0; i < 256; ++i)
            c[static_cast<size_t>(i)] = static_cast<uint8_t>(std::lround(255.0 * std::sqrt(i / 255.0)));
        return c;
    }();
    return curva;
}

}  // namespace

void GFXRealzarTintaTenue(CGFXSurface& cobertura, int tamano)
{
    if (tamano > kTamanoMaximoRealzado || cobertura.Depth() != 8)
        return;
    int paso = 0;
    uint8_t* d = cobertura.Lock(&paso);
    if (!d)
        return;
    const int w = cobertura.Width(), h = cobertura.Height();
    const std::vector<uint8_t> antes(d, d + static_cast<size_t>(paso) * static_cast<size_t>(h));
    auto llena = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && antes[static_cast<size_t>(y) * paso + static_cast<size_t>(x)] >= kTintaLlena;
    };
    const auto& curva = CurvaRealce();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t& c = d[static_cast<size_t>(y) * paso + static_cast<size_t>(x)];
            if (c == 0 || c >= kTintaLlena || llena(x - 1, y) || llena(x + 1, y) || llena(x - 1, y - 1) ||
                llena(x, y - 1) || llena(x + 1, y - 1))
                continue;
            c = curva[c];
        }
    cobertura.Unlock();
}

bool CGFXFontInfo::Render(const char* linea, CGFXSurface& cobertura) const
{
    if (!RenderCara(linea, cobertura))
        return false;
    GFXRealzarTintaTenue(cobertura, m_nTamano);
    return true;
}

bool CGFXFontInfo::HasGlyph(unsigned char c) const
{
    return m_pFuente && c != 0 && TTF_GlyphIsProvided32(static_cast<TTF_Font*>(m_pFuente), GFXAnsiAUnicode(c)) != 0;
}

std::vector<std::string> GFXNombresFuentes()
{
    std::vector<std::string> v;
    for (const EntradaFuente& e : kTablaFuentes)
        v.emplace_back(e.nombre);
    return v;
}

bool CGFXFontInfo::RenderCara(const char* linea, CGFXSurface& cobertura) const
{
    cobertura.Destroy();
    if (!m_pFuente || !linea || !*linea)
        return false;
    const std::string utf8 = GFXAnsiAUtf8(linea);
    // The face's 8-bit rendering: each pixel's index is its ink, the alpha of the 32-bit rendering
    // (the same glyph pictures placed alike), at a quarter of the memory; a large face's line of
    // 32-bit pixels took a mapping of its own and fresh pages for every line drawn.
    if (SDL_Surface* gris = TTF_RenderUTF8_Shaded(static_cast<TTF_Font*>(m_pFuente), utf8.c_str(),
                                                  SDL_Color{255, 255, 255, 255}, SDL_Color{0, 0, 0, 0})) {
        if (gris->format->format == SDL_PIXELFORMAT_INDEX8) {
            bool bien = cobertura.Create(gris->w, gris->h, 8) && SDL_LockSurface(gris) == 0;
            if (bien) {
                int paso = 0;
                uint8_t* d = cobertura.Lock(&paso);
                const uint8_t* origen = static_cast<const uint8_t*>(gris->pixels);
                for (int y = 0; y < gris->h; ++y)
                    std::memcpy(d + static_cast<size_t>(y) * paso, origen + static_cast<size_t>(y) * gris->pitch,
                                static_cast<size_t>(gris->w));
                SDL_UnlockSurface(gris);
            }
            SDL_FreeSurface(gris);
            return bien;
        }
        SDL_FreeSurface(gris);
    }
    SDL_Surface* s = TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(m_pFuente), utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s)
        return false;
    // The faces render in 32-bit ARGB already; another format is converted first.
    SDL_Surface* argb = s;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (!argb)
            return false;
    }
    bool bien = cobertura.Create(argb->w, argb->h, 8) && SDL_LockSurface(argb) == 0;
    if (bien) {
        int paso = 0;
        uint8_t* d = cobertura.Lock(&paso);
        // The alpha of each pixel is its ink. Eight pixels a step over sizes read once: a large
        // face's line is tens of thousands of pixels, and the loop's own tests cost more than the
        // copy in the instrumented builds.
        const int ancho = argb->w, alto = argb->h, pitch = argb->pitch;
        const uint8_t* origen = static_cast<const uint8_t*>(argb->pixels);
        for (int y = 0; y < alto; ++y) {
            const uint32_t* f = reinterpret_cast<const uint32_t*>(origen + static_cast<size_t>(y) * pitch);
            uint8_t* fila = d + static_cast<size_t>(y) * paso;
            int x = 0;
            for (; x + 8 <= ancho; x += 8, f += 8, fila += 8) {
                fila[0] = static_cast<uint8_t>(f[0] >> 24);
                fila[1] = static_cast<uint8_t>(f[1] >> 24);
                fila[2] = static_cast<uint8_t>(f[2] >> 24);
                fila[3] = static_cast<uint8_t>(f[3] >> 24);
                fila[4] = static_cast<uint8_t>(f[4] >> 24);
                fila[5] = static_cast<uint8_t>(f[5] >> 24);
                fila[6] = static_cast<uint8_t>(f[6] >> 24);
                fila[7] = static_cast<uint8_t>(f[7] >> 24);
            }
            for (; x < ancho; ++x, ++f, ++fila)
                *fila = static_cast<uint8_t>(*f >> 24);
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
    auto it = m_mCache.find(std::string_view(linea));
    if (it != m_mCache.end()) {
        m_lCache.splice(m_lCache.begin(), m_lCache, it->second);
        return &m_lCache.front().second;
    }
    const std::string clave = linea;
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

std::pair<int, int> CGFXFontInfo::FilasDeTinta(const char* linea) const
{
    const CGFXSurface* c = Cobertura(linea);
    int arriba = -1, abajo = -1;
    for (int y = 0; c && y < c->Height(); ++y)
        for (int x = 0; x < c->Width(); ++x)
            if (c->GetPixel(x, y) >= 128) {
                arriba = arriba < 0 ? y : arriba;
                abajo = y + 1;
                break;
            }
    return {arriba, abajo};
}

void CGFXFontInfo::OlvidarLineas()
{
    m_mCache.clear();
    m_lCache.clear();
    Anchos().erase(this);
}

void GFXOlvidarLineasFuentes()
{
    std::lock_guard<std::mutex> cerrojo(g_mFuentes);
    for (auto& [nombre, fuente] : Fuentes())
        fuente->OlvidarLineas();
    Anchos().clear();
}

CGFXFontInfo* GFXGetFontInfo(const char* nombre)
{
    const std::string clave = Minusculas(nombre && *nombre ? nombre : kFuentePorDefecto);
    CGFXFontInfo* fuente = nullptr;
    std::vector<std::string> sinAbrir;
    {
        std::lock_guard<std::mutex> cerrojo(g_mFuentes);
        auto& fuentes = Fuentes();
        auto it = fuentes.find(clave);
        if (it == fuentes.end())
            it = fuentes.emplace(clave, std::make_unique<CGFXFontInfo>(nombre && *nombre ? nombre : kFuentePorDefecto)).first;
        fuente = it->second.get();
        sinAbrir.swap(CarasSinAbrir());
    }
    // Said with the lock let go: the hook that says them may show a window, which takes fonts.
    for (const std::string& ruta : sinAbrir)
        DecirCaraSinAbrir(ruta);
    return fuente;
}

void GFXComprobarCaras()
{
    if (!IniciarTTF())
        return;
    for (const char* cara : {kSans, kSansBold, kCond, kCondBold, kMono, kSerifBold}) {
        const std::string ruta = CarpetaFuentes() + "/" + cara;
        if (TTF_Font* f = TTF_OpenFont(ruta.c_str(), 10))
            TTF_CloseFont(f);
        else
            DecirCaraSinAbrir(ruta, true);
    }
}

size_t GFXNumeroFuentes()
{
    std::lock_guard<std::mutex> cerrojo(g_mFuentes);
    return Fuentes().size();
}

std::string GFXTextoEnLineas(const char* texto, const CGFXFontInfo& fuente, int ancho)
{
    std::string salida;
    const std::string todo = texto ? texto : "";
    size_t inicio = 0;
    while (true) {
        const size_t finParrafo = std::min(todo.find('\n', inicio), todo.size());
        std::string linea;
        size_t i = inicio;
        while (i < finParrafo) {
            size_t fin = std::min(todo.find(' ', i), finParrafo);
            const std::string palabra = todo.substr(i, fin - i);
            const std::string prueba = linea.empty() ? palabra : linea + " " + palabra;
            if (!linea.empty() && fuente.TextWidth(prueba.c_str()) > ancho) {
                salida += linea + "\n";
                linea = palabra;
            } else {
                linea = prueba;
            }
            i = fin + 1;
        }
        salida += linea;
        if (finParrafo >= todo.size())
            return salida;
        salida += "\n";
        inicio = finParrafo + 1;
    }
}

const char* GFXFuenteQueCabe(std::initializer_list<const char*> fuentes, const char* texto, int ancho)
{
    const char* elegida = nullptr;
    for (const char* f : fuentes) {
        elegida = f;
        if (GFXGetFontInfo(f)->TextWidth(texto) + 1 <= ancho)
            break;
    }
    return elegida;
}
