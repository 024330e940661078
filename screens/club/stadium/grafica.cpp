// The line chart: its scale rounded to the steps 0.1, 0.2, 0.25 and 0.5 of a decade, its layout by
// mode, the polyline, the tick labels and the multiplier box.
#include "screens/club/stadium/grafica.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/textodinero.h"
#include "platform/lienzo/cadena.h"
#include "platform/lienzo/gfx/fuentes.h"

namespace {

// Products of floats compared with a little room, so that 4 x 0.1 reaches 0.4.
constexpr float kHolguraGrafica = 1e-5f;
// The scale search ends in a few rounds; the bound only guards against a wanted count that no
// step can give.
constexpr int kMaxVueltasGrafica = 200;

int AltoFuenteGrafica(const CGFXDrawContext* dc)
{
    const CGFXFontInfo* f = dc ? dc->GetFont() : nullptr;
    return f ? f->GetHeight() : 0;
}

}  // namespace

void CGrafica::Extremos()
{
    float mx = 0.0f, mn = 0.0f;
    if (m_P.pValores && m_P.nValores > 0) {
        mx = mn = m_P.pValores[0];
        for (uint32_t i = 1; i < m_P.nValores; ++i) {
            mn = std::min(mn, m_P.pValores[i]);
            mx = std::max(mx, m_P.pValores[i]);
        }
    }
    m_P.fMaximo = mx;
    m_P.fMinimo = mn;
    m_bVacia = mx == 0.0f && mn == 0.0f ? 1 : 0;
}

void CGrafica::Escala(uint32_t marcas)
{
    // No tick at all cannot be drawn: one at least.
    const int t = static_cast<int>(std::max<uint32_t>(marcas, 1));
    const float m = std::max(std::fabs(m_P.fMaximo), std::fabs(m_P.fMinimo));
    if (m == 0.0f) {
        m_P.fMaximo = m_P.fMinimo = 0.0f;
        m_fPaso = 1.0f;
        m_fDecada = 1.0f;
        m_nMarcas = t;
        m_fSuperior = 0.0f;
        m_bVacia = 1;
        return;
    }
    float d = 1.0f;
    if (m > 1.0f)
        while (d < m)
            d *= 10.0f;
    else if (m < 1.0f)
        while (d > m)
            d *= 0.1f;
    int indice = 0;
    int direccion = 0;  // -1 down, +1 up, 0 none yet
    int i = 0;
    float paso = d * kPasos[0];
    for (int vuelta = 0; vuelta < kMaxVueltasGrafica; ++vuelta) {
        paso = d * kPasos[indice];
        i = 1;
        while (static_cast<float>(i) * paso < m * (1.0f - kHolguraGrafica))
            ++i;
        if (i == t)
            break;
        if (i < t) {
            if (--indice < 0) {
                indice = 3;
                d *= 0.1f;
            }
            direccion = -1;
        } else {
            if (direccion == -1)
                break;
            direccion = 1;
            if (++indice > 3) {
                indice = 0;
                d *= 10.0f;
            }
        }
    }
    m_nMarcas = i;
    m_fPaso = d * kPasos[indice];
    m_fDecada = d;
    m_fSuperior = static_cast<float>(m_nMarcas) * m_fPaso;
    m_bVacia = 0;
}

void CGrafica::Disponer(uint32_t huecos)
{
    const int h = AltoFuenteGrafica(m_P.dc);
    const float s = m_fSuperior == 0.0f ? 1.0f : m_fSuperior;
    const uint32_t n = huecos ? huecos : std::max<uint32_t>(m_P.nValores, 1);
    m_fPorHueco = static_cast<float>(m_P.derecha - m_P.izquierda) / static_cast<float>(n);
    m_fOrigenX = static_cast<float>(m_P.izquierda);
    switch (m_P.nModo) {
    case 1:
        m_fPorUnidad = static_cast<float>((m_P.abajo - h - m_P.arriba) / 2) / s;
        m_fCero = static_cast<float>((m_P.abajo + m_P.arriba) / 2);
        m_fInferior = -m_fSuperior;
        m_nPrimera = m_nMarcas;
        m_nUltima = -m_nMarcas;
        m_nIncremento = -1;
        break;
    case 3:
        m_fPorUnidad = static_cast<float>(h + m_P.arriba - m_P.abajo) / s;
        m_fCero = static_cast<float>(m_P.arriba + h / 2);
        m_fInferior = 0.0f;
        m_nPrimera = 0;
        m_nUltima = m_nMarcas;
        m_nIncremento = 1;
        break;
    default:
        m_fPorUnidad = static_cast<float>(m_P.abajo - h - m_P.arriba) / s;
        m_fCero = static_cast<float>(m_P.abajo) - static_cast<float>(h) / 2.0f;
        m_fInferior = 0.0f;
        m_nPrimera = m_nMarcas;
        m_nUltima = 0;
        m_nIncremento = -1;
        break;
    }
}

float CGrafica::Y(float valor) const
{
    const float v = std::clamp(valor, std::min(m_fInferior, m_fSuperior), std::max(m_fInferior, m_fSuperior));
    return m_fCero - v * m_fPorUnidad;
}

float CGrafica::YMarca(int t) const
{
    // The tick's share of the scale's height: the height of its value when the chart has values,
    // and the ticks spread over the chart when it has none (its scale then spans nothing).
    const float s = m_fSuperior == 0.0f ? 1.0f : m_fSuperior;
    return m_fCero - static_cast<float>(t) / static_cast<float>(std::max(m_nMarcas, 1)) * s * m_fPorUnidad;
}

void CGrafica::TextoMarca(char* texto, int tam, int t, float paso, float decada)
{
    const float v = static_cast<float>(t) * paso / decada * 10.0f;
    // The little room keeps 3 x 0.1 / 1 x 10 at 3 rather than 2.9999.
    const float margen = v < 0 ? -kHolguraGrafica * 10 : kHolguraGrafica * 10;
    const long decimas = std::lround(v * 10.0f);
    if (decimas % 10 == 0 || tam < 2) {
        std::snprintf(texto, static_cast<size_t>(tam), "%d.", static_cast<int>(std::trunc(v + margen)));
        return;
    }
    // A step of a quarter of the decade gives halves ("2,5" for 25 by x10): cut to a whole number,
    // the tick read "2." as the tick of 20 did.
    char cifras[kTamTexto];
    std::snprintf(cifras, sizeof cifras, "%s%ld,%ld", decimas < 0 ? "-" : "", std::labs(decimas) / 10, std::labs(decimas) % 10);
    std::snprintf(texto, static_cast<size_t>(tam), "%s", SeparadoresIdioma(cifras));
}

void CGrafica::TextoUnidad(char* texto, int tam, float decada)
{
    // The multiplier as the language writes numbers: "x0,1" in Spanish, "x0.1" in English, and a
    // large one whole with its thousands grouped ("x100.000", never "x1e+06").
    const double unidad = static_cast<double>(decada) * 0.1;
    char cifras[kTamTexto];
    if (unidad < 1.0) {
        // As many decimals as the power of ten needs (0,1; 0,01).
        const int decimales = unidad > 0.0 ? std::clamp(static_cast<int>(std::ceil(-std::log10(unidad) - 1e-6)), 1, 6) : 1;
        std::snprintf(cifras, sizeof cifras, "%.*f", decimales, unidad);
        for (char* c = cifras; *c; ++c)
            if (*c == '.')
                *c = ',';
    } else {
        CStrBase numero;
        std::snprintf(cifras, sizeof cifras, "%s",
                      static_cast<const char*>(numero.FormatNumber(static_cast<uint64_t>(std::llround(unidad)))));
    }
    std::snprintf(texto, static_cast<size_t>(tam), "x%s", SeparadoresIdioma(cifras));
}

void CGrafica::DibujarEtiquetas()
{
    if (m_P.bEtiquetas != 1 || !m_P.dc)
        return;
    CGFXDrawContext& dc = *m_P.dc;
    CGFXFontInfo* antes = dc.GetFont();
    dc.SetFont("micro8");
    dc.SetColorFG(m_P.color);
    const CGFXFontInfo* f = dc.GetFont();
    const int alto = f ? f->GetHeight() : 8;
    const int derecha = m_P.izquierda - kHuecoEtiquetas;
    for (int t = m_nPrimera;; t += m_nIncremento) {
        char texto[32];
        TextoMarca(texto, sizeof texto, t, m_fPaso, m_fDecada);
        const int ancho = f ? f->TextWidth(texto) : 0;
        // Centred on its tick, the height of its value on the line's scale (stepped from the top,
        // the labels drifted from their ticks by the caller's face and the rounded step), and kept
        // within the chart's rows.
        int yi = static_cast<int>(std::lround(YMarca(t) - static_cast<float>(alto) / 2.0f));
        yi = std::max(m_P.arriba, std::min(yi, m_P.abajo - alto));
        dc.Text(CRectangulo(derecha - ancho, yi, derecha, yi + alto), texto, GFX_TXT_LLENO | GFX_TXT_DERECHA);
        if (t == m_nUltima)
            break;
    }
    dc.SetFont(antes);
}

void CGrafica::DibujarLineas()
{
    if (!m_P.pValores || m_P.nValores == 0 || !m_P.dc)
        return;
    CGFXDrawContext& dc = *m_P.dc;
    if (m_P.nValores == 1) {
        // A lone value (the first week's) joins no other: a level stroke one slot long at its
        // height, so that the chart shows it.
        const int x0 = static_cast<int>(m_fOrigenX);
        const int x1 = static_cast<int>(m_fOrigenX + m_fPorHueco);
        const int y = static_cast<int>(Y(m_P.pValores[0]));
        dc.Line(x0, y, x1, y, m_P.color);
        if (m_P.bEtiquetas == 1)
            dc.Line(x0, y + 1, x1, y + 1, m_P.color);
        return;
    }
    for (uint32_t i = 0; i + 1 < m_P.nValores; ++i) {
        const int x0 = static_cast<int>(m_fOrigenX + static_cast<float>(i) * m_fPorHueco);
        const int x1 = static_cast<int>(m_fOrigenX + static_cast<float>(i + 1) * m_fPorHueco);
        const int y0 = static_cast<int>(Y(m_P.pValores[i]));
        const int y1 = static_cast<int>(Y(m_P.pValores[i + 1]));
        dc.Line(x0, y0, x1, y1, m_P.color);
        if (m_P.bEtiquetas == 1)
            dc.Line(x0, y0 + 1, x1, y1 + 1, m_P.color);
    }
}

void CGrafica::DibujarUnidad()
{
    if (m_P.bEtiquetas != 1 || !m_P.dc)
        return;
    CGFXDrawContext& dc = *m_P.dc;
    CGFXFontInfo* antes = dc.GetFont();
    dc.SetFont("micro8");
    const CGFXFontInfo* f = dc.GetFont();
    char texto[32];
    TextoUnidad(texto, sizeof texto, m_fDecada);
    const int ancho = (f ? f->TextWidth(texto) : 0) + 4;
    const int alto = f ? f->GetHeight() : 8;
    // The top tick label ends at the left edge on the same rows: the box keeps a gap from it.
    const int x = m_P.izquierda + kHuecoUnidad;
    const CRectangulo rc(x, m_P.arriba, x + ancho, m_P.arriba + alto);
    // The box in the series' colour taken halfway to white under black text, halfway to black under
    // white: micro8's thin strokes blend into their ground, and black on the catering's plain light
    // red read as red on red.
    const int suma = m_P.color.R() + m_P.color.G() + m_P.color.B();
    const bool negro = suma >= 385;
    auto mitad = [negro](int c) { return negro ? (c + 255 + 1) / 2 : c / 2; };
    dc.FillRect(rc, CColor(mitad(m_P.color.R()), mitad(m_P.color.G()), mitad(m_P.color.B())));
    dc.SetColorFG(negro ? CColor(0, 0, 0) : CColor(255, 255, 255));
    dc.Text(rc, texto, GFX_TXT_LLENO | GFX_TXT_MEDIO);
    dc.SetFont(antes);
}

void DibujarGrafica(ParametrosGrafica p)
{
    CGrafica g(p);
    if (p.fMaximo == 0.0f && p.fMinimo == 0.0f)
        g.Extremos();
    g.Escala(p.nMarcas);
    g.Disponer(p.nHuecos);
    g.DibujarEtiquetas();
    g.DibujarLineas();
    g.DibujarUnidad();
}

uint32_t HuecosGrafica(uint32_t semanas, uint32_t temporada)
{
    const uint32_t minimo = std::min(kSemanasMinimasGrafica, std::max<uint32_t>(temporada, 1));
    return std::clamp(semanas, minimo, std::max(temporada, minimo));
}

void DibujarSinVentasGrafica(const ParametrosGrafica& p, const char* texto)
{
    if (!p.dc || !texto || !*texto || !p.dc->GetFont())
        return;
    const CGFXFontInfo& fuente = *p.dc->GetFont();
    const int ancho = fuente.TextWidth(texto), alto = fuente.GetHeight();
    const int cero = p.abajo - AltoFuenteGrafica(p.dc) / 2;
    const int x = (p.izquierda + p.derecha - ancho) / 2;
    const int y = p.arriba + (cero - p.arriba) / 3 - alto / 2;
    constexpr int kMargen = 4;
    p.dc->FillRect(CRectangulo(x - kMargen, y - 1, x + ancho + kMargen, y + alto + 1), CColor(0, 0, 0), 176);
    p.dc->SetColorFG(CColor(255, 255, 255));
    p.dc->Text(CRectangulo(x - kMargen, y, x + ancho + kMargen, y + alto), texto, GFX_TXT_LLENO);
}

void DibujarEjesGrafica(const ParametrosGrafica& p, CColor color)
{
    if (!p.dc)
        return;
    // The line of zero as Disponer puts it for a chart rising from the bottom.
    const int cero = p.abajo - AltoFuenteGrafica(p.dc) / 2;
    p.dc->Line(p.izquierda, p.arriba, p.izquierda, cero, color);
    p.dc->Line(p.izquierda, cero, p.derecha, cero, color);
}
