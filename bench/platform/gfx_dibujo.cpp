// Speed of the engine's drawing: a whole 800 by 600 screen with a background, blended pictures and texts.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/lienzo/gfx/gfx.h"
#include "platform/lienzo/gfx/pruebas.h"

namespace {

// A screen as the program builds them: a background picture and rows of labels.
class Pantalla : public CGFXDialog {
public:
    Pantalla()
    {
        m_Fondo.Create(800, 548, 32);
        m_Fondo.Gradient(m_Fondo.Rect(), CColor(20, 40, 80), CColor(90, 120, 160));
        m_Escudo.Create(32, 32, 32);
        m_Escudo.FillRect(m_Escudo.Rect(), CColor(200, 30, 30));
        m_Mascara.Create(32, 32, 8);
        m_Mascara.FillRect(CRectangulo(4, 4, 28, 28), CColor(255, 255, 255));
    }
    void PaintWindow(CGFXDrawContext& dc) override
    {
        dc.DrawBitmap(m_Fondo, 0, 52);
        for (int i = 0; i < 12; ++i)
            dc.DrawMix(m_Escudo, m_Mascara, 20, 60 + 40 * i);
    }

private:
    CGFXSurface m_Fondo, m_Escudo, m_Mascara;
};

}  // namespace

// One full repaint of a screen with 40 text labels.
void BM_RepintarPantalla(benchmark::State& estado)
{
    GFXIniciarPruebas();
    Pantalla pantalla;
    pantalla.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0x4008, 20030, CColor(255, 255, 255));
    std::vector<CGFXStaticControl> etiquetas(40);
    for (int i = 0; i < 40; ++i) {
        const std::string texto = "Jugador " + std::to_string(i) + " Ñ";
        etiquetas[static_cast<size_t>(i)].Create(&pantalla, CRectangulo(60 + (i % 2) * 300, 60 + 12 * i, 340 + (i % 2) * 300, 72 + 12 * i),
                                                 texto.c_str(), 0x820, 0, CColor(255, 255, 255));
        etiquetas[static_cast<size_t>(i)].SetFont("helncb12", false);
    }
    for (auto _ : estado) {
        GFXRepintarTodo();
        benchmark::DoNotOptimize(GFXPixel(400, 300));
    }
}
BENCHMARK(BM_RepintarPantalla)->Unit(benchmark::kMillisecond);

// Measuring and drawing one line of text.
void BM_Texto(benchmark::State& estado)
{
    CGFXSurface s;
    s.Create(300, 20, 32);
    for (auto _ : estado)
        s.Text("helneb11", s.Rect(), "Real Sociedad de Fútbol 2 - 1", CColor(255, 255, 255), 0);
}
BENCHMARK(BM_Texto)->Unit(benchmark::kMicrosecond);
