// DibujarGrafica: one data series drawn as a polyline in a rectangle of a surface, with a rounded
// vertical scale, tick labels and the box that states the scale's multiplier. The catering and the
// merchandising screens draw their weekly series with it.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/contexto.h"

// What one call draws.
struct ParametrosGrafica {
    CColor color;                       // the series colour
    CGFXDrawContext* dc = nullptr;      // the surface painted; its current font gives the label height
    uint32_t nValores = 0;              // count of values
    uint32_t nHuecos = 0;               // horizontal slots (0: the count of values)
    const float* pValores = nullptr;    // the values; null draws nothing
    uint32_t nMarcas = 0;               // wanted number of ticks
    uint32_t nModo = 2;                 // 1 centred on a zero line, 2 rising from the bottom, 3 falling from the top
    uint32_t bEtiquetas = 0;            // 1: tick labels, the multiplier box and a 2-pixel line
    int32_t izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
    float fMaximo = 0.0f, fMinimo = 0.0f;  // the scale's range; both 0: taken from the values
};

// The chart worked out from the parameters.
class CGrafica {
public:
    static constexpr float kPasos[4] = {0.1f, 0.2f, 0.25f, 0.5f};
    // Pixels between the left edge and the multiplier box.
    static constexpr int kHuecoUnidad = 3;
    // Pixels between the tick labels' end and the left edge, where the line starts (a label that
    // ended on the edge sat on the line's first point).
    static constexpr int kHuecoEtiquetas = 3;

    explicit CGrafica(const ParametrosGrafica& p) : m_P(p) {}
    // The extremes of the values into the parameters' range; empty when both are 0.
    void Extremos();
    // The step and number of ticks closest to `marcas`.
    void Escala(uint32_t marcas);
    // Axes, zero line and the label loop for the slots.
    void Disponer(uint32_t huecos);
    void DibujarEtiquetas();
    void DibujarLineas();
    void DibujarUnidad();

    float Superior() const { return m_fSuperior; }
    float Inferior() const { return m_fInferior; }
    float Paso() const { return m_fPaso; }
    float Decada() const { return m_fDecada; }
    int Marcas() const { return m_nMarcas; }
    bool Vacia() const { return m_bVacia != 0; }
    float LineaCero() const { return m_fCero; }
    float PixelesUnidad() const { return m_fPorUnidad; }
    float PixelesHueco() const { return m_fPorHueco; }
    // The y of a value on the chart, clamped to the scale.
    float Y(float valor) const;
    // The y of tick t (the value t x Paso(); on a chart of zeros, the ticks spread as a scale of
    // one unit would put them).
    float YMarca(int t) const;
    // The text of the tick label t ("4.", a half as the language writes it: "2,5") and of the
    // multiplier box ("x10").
    static void TextoMarca(char* texto, int tam, int t, float paso, float decada);
    static void TextoUnidad(char* texto, int tam, float decada);

private:
    ParametrosGrafica m_P;
    float m_fSuperior = 0.0f, m_fInferior = 0.0f, m_fPaso = 1.0f, m_fDecada = 1.0f;
    int m_nMarcas = 0;
    uint8_t m_bVacia = 1;
    float m_fCero = 0.0f, m_fOrigenX = 0.0f, m_fPorUnidad = 0.0f, m_fPorHueco = 0.0f;
    int m_nPrimera = 0, m_nUltima = 0, m_nIncremento = -1;
};

// Works the chart out and draws labels, polyline and multiplier box in the series colour.
void DibujarGrafica(ParametrosGrafica p);

// Never fewer horizontal slots than this many weeks: a season's first weeks span a part of the chart
// rather than a sliver at its left edge.
constexpr uint32_t kSemanasMinimasGrafica = 8;
// The slots of a chart of `semanas` weeks in a season of `temporada` slots: the weeks played, within
// kSemanasMinimasGrafica and the season's.
uint32_t HuecosGrafica(uint32_t semanas, uint32_t temporada);
// The axes a chart rising from the bottom stands on (its left edge and its line of zero, where
// DibujarGrafica puts them for `p`), in `color`: with no week or no sale yet the chart still shows
// where its lines will run.
void DibujarEjesGrafica(const ParametrosGrafica& p, CColor color);
// The caption of a chart with no sale yet (`texto`, in the context's font): white on a dark plate
// centred across the chart's box, a third of the way down from its top to its line of zero, over
// whatever lines run there.
void DibujarSinVentasGrafica(const ParametrosGrafica& p, const char* texto);
