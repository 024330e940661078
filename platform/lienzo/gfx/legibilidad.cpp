// The legibility check of drawn texts: ink outside the box, and the contrast of the ink against what lies beneath.
#include "platform/lienzo/gfx/legibilidad.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"

namespace {

bool g_bComprobando = false;
FnClaveTexto g_pfnClave = nullptr;

std::vector<GFXFaltaTexto>& Faltas()
{
    static std::vector<GFXFaltaTexto> faltas;
    return faltas;
}

std::vector<GFXTextoDibujado>& Dibujados()
{
    static std::vector<GFXTextoDibujado> textos;
    return textos;
}

// A coverage value from which a pixel counts as ink.
constexpr unsigned kTinta = 128;

// The text call being looked at.
struct CTextoEnCurso {
    bool activo = false;
    const CRORIridow* ventana = nullptr;
    std::string texto;
    CRectangulo caja;
    CColor color;
    int intensidad = 256;
    CRectangulo tinta;
    std::vector<CRectangulo> lineas;  // the ink of each line
    std::vector<CPunto> solida, claros;  // samples of solid ink and of the clear pixels between letters
    const CGFXSurface* superficie = nullptr;
    int fuera = 0;
    std::vector<uint32_t> fondo;  // opaque pixels beneath the ink
};
CTextoEnCurso g_Curso;

// The call finished before, for the shadow rule.
struct CTextoAnterior {
    bool valido = false;
    std::string texto;
    CRectangulo caja;
    CColor color;
    size_t faltaContraste = static_cast<size_t>(-1);  // its contrast fault's place, or none
};
CTextoAnterior g_Anterior;

// The repaint under way: its surface and the part of it being drawn.
const CGFXSurface* g_pSuperficieRepintada = nullptr;
CRectangulo g_rcZonaRepintada;

double Canal(unsigned v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

CColor Mezcla(CColor fondo, CColor frente, int nivel)
{
    auto m = [nivel](int a, int b) { return a + (b - a) * nivel / 256; };
    return CColor(m(fondo.R(), frente.R()), m(fondo.G(), frente.G()), m(fondo.B(), frente.B()));
}

}  // namespace

void GFXComprobarTextos(bool activo)
{
    g_bComprobando = activo;
    g_Curso = CTextoEnCurso();
    g_Anterior = CTextoAnterior();
}
bool GFXComprobandoTextos() { return g_bComprobando; }
const std::vector<GFXFaltaTexto>& GFXFaltasTexto() { return Faltas(); }
const std::vector<GFXTextoDibujado>& GFXTextosDibujados() { return Dibujados(); }

namespace {

// Whether half or more of the pixels keep their colours on the picture.
bool SiguenIguales(const std::vector<std::pair<CPunto, CColor>>& muestra, const CGFXSurface& superficie)
{
    size_t iguales = 0;
    for (const auto& [p, color] : muestra) {
        if (p.x < 0 || p.y < 0 || p.x >= superficie.Width() || p.y >= superficie.Height())
            continue;
        const CColor ahora(superficie.GetPixel(p.x, p.y));
        iguales += std::abs(ahora.R() - color.R()) <= 4 && std::abs(ahora.G() - color.G()) <= 4 &&
                   std::abs(ahora.B() - color.B()) <= 4;
    }
    return 2 * iguales >= muestra.size();
}

}  // namespace

bool GFXTextoVisible(const GFXTextoDibujado& texto, const CGFXSurface& superficie)
{
    return texto.superficie == &superficie && !texto.tinta.empty() && SiguenIguales(texto.tinta, superficie) &&
           SiguenIguales(texto.claros, superficie);
}

std::vector<std::pair<size_t, size_t>> GFXTextosSolapados(const std::vector<GFXTextoDibujado>& textos,
                                                          const CGFXSurface& superficie, size_t desde)
{
    std::vector<std::pair<size_t, size_t>> pares;
    std::vector<bool> visible(textos.size(), false);
    for (size_t i = desde; i < textos.size(); ++i)
        visible[i] = GFXTextoVisible(textos[i], superficie);
    auto cerca = [](const std::vector<CRectangulo>& a, const std::vector<CRectangulo>& b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i].left - b[i].left) > 2 || std::abs(a[i].top - b[i].top) > 2 ||
                std::abs(a[i].right - b[i].right) > 2 || std::abs(a[i].bottom - b[i].bottom) > 2)
                return false;
        return true;
    };
    for (size_t a = desde; a < textos.size(); ++a)
        for (size_t b = a + 1; b < textos.size(); ++b) {
            const GFXTextoDibujado& x = textos[a];
            const GFXTextoDibujado& y = textos[b];
            if (!visible[a] || !visible[b] || (x.texto == y.texto && cerca(x.lineas, y.lineas)))
                continue;
            bool solapan = false;
            for (const CRectangulo& l : x.lineas)
                for (const CRectangulo& m : y.lineas) {
                    const CRectangulo i = l.Interseccion(m);
                    solapan = solapan || (i.Width() >= 2 && i.Height() >= 2);
                }
            if (solapan)
                pares.emplace_back(a, b);
        }
    return pares;
}

void GFXBorrarFaltasTexto()
{
    Faltas().clear();
    Dibujados().clear();
    g_Anterior = CTextoAnterior();
}
void GFXPonerClaveTexto(FnClaveTexto fn) { g_pfnClave = fn; }

double GFXLuminancia(CColor c) { return 0.2126 * Canal(c.R()) + 0.7152 * Canal(c.G()) + 0.0722 * Canal(c.B()); }

double GFXContraste(CColor a, CColor b)
{
    const double la = GFXLuminancia(a), lb = GFXLuminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double GFXDistanciaColor(uint32_t a, uint32_t b)
{
    const double dr = static_cast<double>((a >> 16) & 0xFF) - static_cast<double>((b >> 16) & 0xFF);
    const double dg = static_cast<double>((a >> 8) & 0xFF) - static_cast<double>((b >> 8) & 0xFF);
    const double db = static_cast<double>(a & 0xFF) - static_cast<double>(b & 0xFF);
    return std::sqrt(dr * dr + dg * dg + db * db);
}

CColor GFXColorLegible(CColor texto, CColor fondo)
{
    if (GFXContraste(texto, fondo) >= kContrasteMinimo)
        return texto;
    const CColor negro(0, 0, 0), blanco(255, 255, 255);
    return GFXContraste(negro, fondo) >= GFXContraste(blanco, fondo) ? negro : blanco;
}

namespace {

// The pixels (0xRRGGBB) of a picture inside `rc`, sorted by luminance; empty when it holds none.
std::vector<uint32_t> PixelesPorLuz(const CGFXSurface& imagen, const CRectangulo& rc)
{
    const CRectangulo r = rc.Interseccion(CRectangulo(0, 0, imagen.Width(), imagen.Height()));
    std::vector<std::pair<double, uint32_t>> pixeles;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const uint32_t p = imagen.ColorVisible(x, y) & 0xFFFFFFu;
            pixeles.emplace_back(GFXLuminancia(CColor(p)), p);
        }
    std::sort(pixeles.begin(), pixeles.end());
    std::vector<uint32_t> v;
    v.reserve(pixeles.size());
    for (const auto& [luz, p] : pixeles)
        v.push_back(p);
    return v;
}

// The median (by luminance) of a picture's pixels inside `rc`; false when it holds none.
bool MedianaEn(const CGFXSurface& imagen, const CRectangulo& rc, CColor& mediana)
{
    const std::vector<uint32_t> v = PixelesPorLuz(imagen, rc);
    if (v.empty())
        return false;
    mediana = CColor(v[v.size() / 2]);
    return true;
}

// A disabled caption fades only so far that it reads with room to spare: the display's rounding of
// the colour and the shading of the face under the letters take a little from what it showed here.
constexpr double kContrasteApagado = kContrasteMinimo + 0.3;

// The faded caption on a ground whose median is `fondo` and whose part nearest in light to the
// caption is `peor`: from halfway into the ground back towards the legible colour, the first that
// reads with room against the median and at least 3:1 against that part.
CColor Apagado(CColor texto, CColor fondo, CColor peor)
{
    const CColor legible = GFXColorLegible(texto, fondo);
    for (int nivel = 128; nivel < 256; nivel += 4) {
        const CColor c = Mezcla(fondo, legible, nivel);
        if (GFXContraste(c, fondo) >= kContrasteApagado && GFXContraste(c, peor) >= kContrasteMinimo)
            return c;
    }
    return legible;
}

}  // namespace

CColor GFXColorLegibleEn(const CGFXSurface& imagen, const CRectangulo& rc, CColor texto)
{
    CColor fondo;
    return MedianaEn(imagen, rc, fondo) ? GFXColorLegible(texto, fondo) : texto;
}

CColor GFXColorApagado(CColor texto, CColor fondo) { return Apagado(texto, fondo, fondo); }

CColor GFXColorApagadoEn(const CGFXSurface& imagen, const CRectangulo& rc, CColor texto)
{
    const std::vector<uint32_t> v = PixelesPorLuz(imagen, rc);
    if (v.empty())
        return texto;
    // A shaded face is judged on its median and on the quarter of it nearest the caption in light:
    // its darker quarter under a dark caption, its lighter under a light one.
    const CColor fondo(v[v.size() / 2]);
    const CColor legible = GFXColorLegible(texto, fondo);
    const bool claro = GFXLuminancia(legible) > GFXLuminancia(fondo);
    const CColor peor(claro ? v[v.size() * 3 / 4] : v[v.size() / 4]);
    return Apagado(texto, fondo, peor);
}

std::string GFXNombreVentana(const CRORIridow* v)
{
    if (!v)
        return "";
    const char* crudo = typeid(*v).name();
    int estado = 0;
    char* limpio = abi::__cxa_demangle(crudo, nullptr, nullptr, &estado);
    std::string nombre = estado == 0 && limpio ? limpio : crudo;
    std::free(limpio);
    return nombre + "#" + std::to_string(v->GetId());
}

const CRORIridow* GFXPantallaDe(const CRORIridow* v)
{
    while (v && v->GetParent() && v->GetParent()->GetWindowKind() != GFX_WK_PRINCIPAL)
        v = v->GetParent();
    return v;
}

void GFXEmpezarTexto(const CRORIridow* ventana, const char* texto, const CRectangulo& caja, CColor color, int intensidad)
{
    g_Curso = CTextoEnCurso();
    g_Curso.activo = true;
    g_Curso.ventana = ventana;
    g_Curso.texto = texto ? texto : "";
    g_Curso.caja = caja;
    g_Curso.color = color;
    g_Curso.intensidad = intensidad;
    // The key is asked while the text's own address is at hand.
    if (g_pfnClave && texto)
        if (const char* clave = g_pfnClave(texto))
            g_Curso.texto.insert(0, std::string(clave) + '\x01');
}

void GFXComprobarLinea(const CGFXSurface& superficie, const CGFXSurface& cobertura, const CRectangulo& destino,
                       const CRectangulo& visible)
{
    if (!g_Curso.activo)
        return;
    const CRectangulo dentro = g_Curso.caja.Interseccion(visible);
    g_Curso.superficie = &superficie;
    CRectangulo linea;
    for (int y = 0; y < cobertura.Height(); ++y)
        for (int x = 0; x < cobertura.Width(); ++x) {
            if (cobertura.GetPixel(x, y) < kTinta) {
                // A sample of the clear pixels between the letters, inside what shows.
                const CPunto p(destino.left + x, destino.top + y);
                if (cobertura.GetPixel(x, y) == 0 && (x + y) % 3 == 0 && g_Curso.claros.size() < 2000 && dentro.Contiene(p) &&
                    !(&superficie == g_pSuperficieRepintada && !g_rcZonaRepintada.Contiene(p)))
                    g_Curso.claros.push_back(p);
                continue;
            }
            const CPunto p(destino.left + x, destino.top + y);
            if (&superficie == g_pSuperficieRepintada && !g_rcZonaRepintada.Contiene(p))
                continue;
            g_Curso.tinta = g_Curso.tinta.Union(CRectangulo(p.x, p.y, p.x + 1, p.y + 1));
            // What the box lets through is what shows: a line is placed where it is drawn.
            if (dentro.Contiene(p)) {
                linea = linea.Union(CRectangulo(p.x, p.y, p.x + 1, p.y + 1));
                // A sample of solid ink (every third pixel is enough).
                if (cobertura.GetPixel(x, y) >= 224 && g_Curso.solida.size() < 2000 && (x + y) % 3 == 0)
                    g_Curso.solida.push_back(p);
            }
            if (!dentro.Contiene(p)) {
                ++g_Curso.fuera;
                continue;
            }
            if (superficie.Depth() == 32 && superficie.GetAlpha(p.x, p.y) == 255)
                g_Curso.fondo.push_back(superficie.GetPixel(p.x, p.y));
        }
    if (!linea.IsEmpty())
        g_Curso.lineas.push_back(linea);
}

void GFXPonerZonaRepintada(const CGFXSurface* superficie, const CRectangulo& zona)
{
    g_pSuperficieRepintada = superficie;
    g_rcZonaRepintada = zona;
}

void GFXTerminarTexto()
{
    if (!g_Curso.activo)
        return;
    CTextoEnCurso c = std::move(g_Curso);
    g_Curso = CTextoEnCurso();

    GFXFaltaTexto f;
    f.pantalla = GFXNombreVentana(GFXPantallaDe(c.ventana));
    f.control = GFXNombreVentana(c.ventana);
    const size_t corte = c.texto.find('\x01');
    if (corte != std::string::npos) {
        f.clave = c.texto.substr(0, corte);
        f.texto = c.texto.substr(corte + 1);
    } else {
        f.texto = c.texto;
    }
    f.rc = c.caja;
    f.rcTinta = c.tinta;
    if (!c.lineas.empty() && c.superficie) {
        // The colours as drawn (the text's ink is laid down by now).
        auto colores = [&](const std::vector<CPunto>& puntos) {
            std::vector<std::pair<CPunto, CColor>> r;
            r.reserve(puntos.size());
            for (const CPunto& p : puntos)
                r.emplace_back(p, CColor(c.superficie->GetPixel(p.x, p.y)));
            return r;
        };
        Dibujados().push_back({c.superficie, f.pantalla, f.control, f.clave, f.texto, std::move(c.lineas),
                               colores(c.solida), colores(c.claros)});
    }

    // A shadow drawn just before, a pixel or two away in another colour: the text on top is judged.
    const bool sombra = g_Anterior.valido && g_Anterior.texto == f.texto && !(g_Anterior.color == c.color) &&
                        std::abs(g_Anterior.caja.left - c.caja.left) <= 2 && std::abs(g_Anterior.caja.top - c.caja.top) <= 2 &&
                        g_Anterior.caja.Width() == c.caja.Width() && g_Anterior.caja.Height() == c.caja.Height();
    // Only a contrast fault the shadow itself left, still the last one recorded, is taken back: a
    // legible shadow left none, and an empty list holds nothing to take.
    if (sombra && g_Anterior.faltaContraste != static_cast<size_t>(-1) && g_Anterior.faltaContraste + 1 == Faltas().size())
        Faltas().pop_back();

    if (c.fuera > 0) {
        GFXFaltaTexto corteFalta = f;
        corteFalta.tipo = GFXFaltaTexto::kCortado;
        corteFalta.pixelesFuera = c.fuera;
        Faltas().push_back(std::move(corteFalta));
    }
    size_t faltaContraste = static_cast<size_t>(-1);
    if (!c.fondo.empty()) {
        auto luz = [](uint32_t p) { return GFXLuminancia(CColor(p)); };
        auto medio = c.fondo.begin() + static_cast<std::ptrdiff_t>(c.fondo.size() / 2);
        std::nth_element(c.fondo.begin(), medio, c.fondo.end(), [&](uint32_t a, uint32_t b) { return luz(a) < luz(b); });
        const CColor fondo(*medio);
        const CColor tinta = Mezcla(fondo, c.color, c.intensidad);
        const double contraste = GFXContraste(tinta, fondo);
        if (contraste < kContrasteMinimo) {
            f.tipo = GFXFaltaTexto::kContraste;
            f.contraste = contraste;
            f.tinta = tinta;
            f.fondo = fondo;
            faltaContraste = Faltas().size();
            Faltas().push_back(std::move(f));
        }
    }
    g_Anterior.valido = true;
    g_Anterior.texto = corte != std::string::npos ? c.texto.substr(corte + 1) : c.texto;
    g_Anterior.caja = c.caja;
    g_Anterior.color = c.color;
    g_Anterior.faltaContraste = faltaContraste;
}
