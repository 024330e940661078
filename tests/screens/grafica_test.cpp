// The line chart: its scale for the wanted ticks, the labels and the multiplier box, the layout by
// mode and the polyline as drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comun/idioma_restaurado.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/stadium/grafica.h"

namespace {

class Grafica : public ::testing::Test {
protected:
    void SetUp() override
    {
        GFXIniciarPruebas();
        ASSERT_TRUE(m_Sup.Create(400, 300, 32));
    }
    // Draws the series with labels on (0.5 * width .. width) and gives the draw calls.
    std::vector<GFXLlamadaDibujo> Dibujar(const std::vector<float>& valores, uint32_t modo, uint32_t marcas = 4,
                                          uint32_t etiquetas = 1)
    {
        CGFXDrawContext dc(m_Sup);
        dc.SetFont("micro8");
        ParametrosGrafica p = Parametros(valores, modo, marcas);
        p.dc = &dc;
        p.bEtiquetas = etiquetas;
        GFXBorrarLlamadasDibujo();
        GFXGrabarDibujo(true);
        DibujarGrafica(p);
        GFXGrabarDibujo(false);
        return GFXLlamadasDibujo();
    }
    ParametrosGrafica Parametros(const std::vector<float>& valores, uint32_t modo, uint32_t marcas)
    {
        ParametrosGrafica p;
        p.color = CColor(40, 80, 200);
        p.nValores = static_cast<uint32_t>(valores.size());
        p.pValores = valores.empty() ? nullptr : valores.data();
        p.nMarcas = marcas;
        p.nModo = modo;
        p.izquierda = 40;
        p.arriba = 20;
        p.derecha = 360;
        p.abajo = 220;
        return p;
    }
    static std::vector<std::string> Textos(const std::vector<GFXLlamadaDibujo>& l)
    {
        std::vector<std::string> t;
        for (const GFXLlamadaDibujo& d : l)
            if (d.operacion == "Text")
                t.push_back(d.texto);
        return t;
    }
    static std::vector<CRectangulo> Lineas(const std::vector<GFXLlamadaDibujo>& l)
    {
        std::vector<CRectangulo> r;
        for (const GFXLlamadaDibujo& d : l)
            if (d.operacion == "Line")
                r.push_back(d.rc);
        return r;
    }
    CGFXSurface m_Sup;
};

// The scale: the decade, the step and the ticks for the largest value and the wanted count.
TEST_F(Grafica, ScaleRoundsToTheStepsOfADecade)
{
    const struct {
        float maximo;
        uint32_t marcas;
        float decada, paso;
        int ticks;
    } casos[] = {
        {37.0f, 4, 100.0f, 10.0f, 4},     // 10 a tick gives 4 at once
        {0.37f, 4, 1.0f, 0.1f, 4},        // 0.01 .. 0.05 give too many: the next decade's 0.1
        {1.0f, 5, 1.0f, 0.2f, 5},
        {90.0f, 3, 100.0f, 25.0f, 4},     // 25 gives 4, 50 gives 2, back at 25: the overshoot after undershooting
        {100.0f, 4, 100.0f, 25.0f, 4},
        {7.0f, 4, 10.0f, 2.0f, 4},
    };
    for (const auto& c : casos) {
        ParametrosGrafica p;
        p.fMaximo = c.maximo;
        CGrafica g(p);
        g.Escala(c.marcas);
        EXPECT_FLOAT_EQ(g.Decada(), c.decada) << c.maximo;
        EXPECT_FLOAT_EQ(g.Paso(), c.paso) << c.maximo;
        EXPECT_EQ(g.Marcas(), c.ticks) << c.maximo;
        EXPECT_FLOAT_EQ(g.Superior(), c.paso * c.ticks) << c.maximo;
        EXPECT_FALSE(g.Vacia());
    }
}

TEST_F(Grafica, LabelsAndMultiplierBox)
{
    std::vector<float> v;
    for (int i = 0; i <= 37; ++i)
        v.push_back(static_cast<float>(i));
    EXPECT_EQ(Textos(Dibujar(v, 2)), (std::vector<std::string>{"4.", "3.", "2.", "1.", "0.", "x10"}));
    std::vector<float> decimas{0.0f, 0.1f, 0.37f};
    EXPECT_EQ(Textos(Dibujar(decimas, 2)), (std::vector<std::string>{"4.", "3.", "2.", "1.", "0.", "x0,1"}));
    // Mode 3 labels run from the top down: 0 first.
    EXPECT_EQ(Textos(Dibujar({1.0f, 20.0f}, 3, 4)).front(), "0.");
    // Without labels: no text and a 1-pixel line.
    const auto sin = Dibujar(v, 2, 4, 0);
    EXPECT_TRUE(Textos(sin).empty());
    EXPECT_EQ(Lineas(sin).size(), v.size() - 1);
    EXPECT_EQ(Lineas(Dibujar(v, 2)).size(), 2 * (v.size() - 1));
}

// A tick of a half of the multiplier is written with its half, as the language writes decimals (a
// scale in steps of 25 by x10 read "0. 2. 5. 7. 10.", the halves cut to whole numbers).
TEST_F(Grafica, AHalfTickKeepsItsHalf)
{
    CIdiomaRestaurado idioma(true);
    const struct {
        int32_t idioma;
        int t;
        float paso, decada;
        const char* texto;
    } casos[] = {
        {textos::kIdiomaEspanol, 1, 25.0f, 100.0f, "2,5"}, {textos::kIdiomaIngles, 1, 25.0f, 100.0f, "2.5"},
        {textos::kIdiomaEspanol, 3, 25.0f, 100.0f, "7,5"}, {textos::kIdiomaEspanol, 2, 25.0f, 100.0f, "5."},
        {textos::kIdiomaEspanol, -1, 25.0f, 100.0f, "-2,5"}, {textos::kIdiomaEspanol, 4, 25.0f, 100.0f, "10."},
        {textos::kIdiomaEspanol, 3, 0.1f, 1.0f, "3."},     {textos::kIdiomaEspanol, 7, 2.5f, 10.0f, "17,5"},
    };
    for (const auto& c : casos) {
        textos::principal::AplicarIdiomaJuego(c.idioma);
        char texto[32];
        CGrafica::TextoMarca(texto, sizeof texto, c.t, c.paso, c.decada);
        EXPECT_STREQ(texto, c.texto) << c.t << " x " << c.paso << " of " << c.decada;
    }
}

// The multiplier box stands clear of the tick labels that end at the chart's left edge: the top label
// ("30.") shares its rows, and the box touched it, in every mode of the scale.
TEST_F(Grafica, TheMultiplierBoxKeepsAGapFromTheLabels)
{
    const struct {
        uint32_t modo;
        std::vector<float> valores;
    } casos[] = {{1, {-30.0f, 12.0f, 30.0f}}, {2, {0.0f, 37.0f, 20.0f}}, {3, {1.0f, 20.0f}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        const auto l = Dibujar(c.valores, c.modo);
        const GFXLlamadaDibujo* caja = nullptr;
        for (const GFXLlamadaDibujo& d : l)
            if (d.operacion == "FillRect")
                caja = &d;
        ASSERT_NE(caja, nullptr) << "no multiplier box";
        int cruzadas = 0;
        for (const GFXLlamadaDibujo& d : l) {
            if (d.operacion != "Text" || d.rc.left >= caja->rc.left)
                continue;
            if (d.rc.bottom <= caja->rc.top || d.rc.top >= caja->rc.bottom)
                continue;
            ++cruzadas;
            EXPECT_GE(caja->rc.left - d.rc.right, 2) << "\"" << d.texto << "\" touches the box";
        }
        EXPECT_GT(cruzadas, 0) << "no label on the box's rows";
    }
}

// Each tick label stands beside its tick: centred on the height of its value on the line's scale,
// ending short of the chart's left edge where the line starts, within the chart's rows. The labels
// were stepped down from the top by a rounded step and placed by the caller's face (the catering's
// and the shop's are larger than the labels'), so that they drifted from their ticks, and each ended
// on the edge: the last one sat on the line's first point.
TEST_F(Grafica, EachTickLabelStandsBesideItsTick)
{
    const struct {
        uint32_t modo, marcas;
        std::vector<float> valores;
        const char* cara;  // the caller's face when the chart is laid out
    } casos[] = {
        {1, 3, {-30.0f, 12.0f, 30.0f}, "helncb12"}, {1, 3, {-30.0f, 12.0f, 30.0f}, "micro8"},
        {2, 4, {0.0f, 37.0f, 20.0f}, "helncb12"},   {2, 5, {0.0f, 1300.0f}, "helncb10"},
        {3, 4, {1.0f, 20.0f}, "helncb12"},          {3, 5, {1.0f, 18.0f}, "helncb10"},
        // A chart of zeros (the catering's first week): its labels spread over it, as before.
        {1, 3, {0.0f, 0.0f}, "helncb12"},           {2, 4, {0.0f, 0.0f, 0.0f}, "helncb10"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "mode " << c.modo << ", " << c.cara);
        CGFXDrawContext dc(m_Sup);
        dc.SetFont(c.cara);
        ParametrosGrafica p = Parametros(c.valores, c.modo, c.marcas);
        p.dc = &dc;
        p.bEtiquetas = 1;
        CGrafica g(p);
        g.Extremos();
        g.Escala(c.marcas);
        g.Disponer(0);
        GFXBorrarLlamadasDibujo();
        GFXGrabarDibujo(true);
        DibujarGrafica(p);
        GFXGrabarDibujo(false);
        // The labels in their order, from the first tick (the top one; mode 3's zero) on.
        const int primera = c.modo == 3 ? 0 : g.Marcas();
        const int paso = c.modo == 3 ? 1 : -1;
        int etiquetas = 0;
        float ultimo = -100.0f;
        const float alto = static_cast<float>(GFXGetFontInfo("micro8")->GetHeight());
        for (const GFXLlamadaDibujo& d : GFXLlamadasDibujo()) {
            if (d.operacion != "Text" || d.texto.empty() || d.texto[0] == 'x')
                continue;
            const int t = primera + paso * etiquetas++;
            char esperado[32];
            CGrafica::TextoMarca(esperado, sizeof esperado, t, g.Paso(), g.Decada());
            EXPECT_EQ(d.texto, esperado);
            const float centro = static_cast<float>(d.rc.top + d.rc.bottom) / 2.0f;
            EXPECT_NEAR(centro, g.YMarca(t), 1.0f) << "\"" << d.texto << "\" off its tick";
            // On a chart with values, the tick is the height of its value on the line's scale.
            if (!g.Vacia()) {
                EXPECT_NEAR(g.YMarca(t), g.Y(static_cast<float>(t) * g.Paso()), 0.5f) << d.texto;
            } else {
                EXPECT_GT(centro, ultimo + alto - 1.0f) << "\"" << d.texto << "\" over the label above it";
            }
            ultimo = centro;
            EXPECT_LE(d.rc.right, p.izquierda - 2) << "\"" << d.texto << "\" ends on the line's start";
            EXPECT_GE(d.rc.left, 0) << d.texto;
            EXPECT_GE(d.rc.top, p.arriba) << d.texto;
            EXPECT_LE(d.rc.bottom, p.abajo) << d.texto;
        }
        EXPECT_EQ(etiquetas, c.modo == 1 ? 2 * g.Marcas() + 1 : g.Marcas() + 1) << "a label for every tick";
    }
}

// The multiplier box writes its number as the language does: the decimal mark of the language, and a
// large multiplier whole with its thousands grouped (a chart of millions read "x1e+06").
TEST_F(Grafica, TheMultiplierIsWrittenAsTheLanguageWritesNumbers)
{
    CIdiomaRestaurado idioma(true);
    const struct {
        int32_t idioma;
        float decada;
        const char* texto;
    } casos[] = {
        {textos::kIdiomaEspanol, 1.0f, "x0,1"},          {textos::kIdiomaIngles, 1.0f, "x0.1"},
        {textos::kIdiomaEspanol, 0.1f, "x0,01"},         {textos::kIdiomaEspanol, 100.0f, "x10"},
        {textos::kIdiomaEspanol, 1.0e7f, "x1.000.000"},  {textos::kIdiomaIngles, 1.0e7f, "x1,000,000"},
        {textos::kIdiomaFrances, 1.0e8f, "x10 000 000"},
    };
    for (const auto& c : casos) {
        textos::principal::AplicarIdiomaJuego(c.idioma);
        char texto[64];
        CGrafica::TextoUnidad(texto, sizeof texto, c.decada);
        EXPECT_STREQ(texto, c.texto) << "language " << c.idioma << ", decade " << c.decada;
    }
}

TEST_F(Grafica, PolylineByMode)
{
    // Mode 2 on 0..40: 200 - h pixels for 40, the zero line h / 2 above the bottom.
    const int h = GFXGetFontInfo("micro8")->GetHeight();
    const auto lineas = Lineas(Dibujar({0.0f, 40.0f, 20.0f}, 2, 4, 0));
    ASSERT_EQ(lineas.size(), 2u);
    const float cero = 220.0f - h / 2.0f;
    const float porUnidad = static_cast<float>(200 - h) / 40.0f;
    EXPECT_EQ(lineas[0], CRectangulo(40, static_cast<int>(cero), 40 + 320 / 3, static_cast<int>(cero - 40 * porUnidad)));
    EXPECT_EQ(lineas[1].bottom, static_cast<int>(cero - 20 * porUnidad));

    // Mode 3 (league places of 20 clubs): place 1 near the top, 20 at the bottom.
    const auto puestos = Lineas(Dibujar({1.0f, 20.0f}, 3, 4, 0));
    ASSERT_EQ(puestos.size(), 1u);
    EXPECT_LT(puestos[0].top, 40);
    EXPECT_GT(puestos[0].bottom, 200);

    // Mode 1: negative values below the zero line in the middle.
    const auto centrada = Lineas(Dibujar({-10.0f, 10.0f}, 1, 2, 0));
    ASSERT_EQ(centrada.size(), 1u);
    EXPECT_GT(centrada[0].top, 120);
    EXPECT_LT(centrada[0].bottom, 120);
}

TEST_F(Grafica, ZerosOneValueAndNoValues)
{
    // All zeros: empty, step 1, a flat line on the zero line and no scale beyond it.
    ParametrosGrafica p = Parametros({}, 2, 4);
    const std::vector<float> ceros{0.0f, 0.0f, 0.0f};
    p.pValores = ceros.data();
    p.nValores = 3;
    CGrafica g(p);
    g.Extremos();
    g.Escala(4);
    EXPECT_TRUE(g.Vacia());
    EXPECT_FLOAT_EQ(g.Paso(), 1.0f);
    const auto planas = Lineas(Dibujar(ceros, 2, 4, 0));
    ASSERT_EQ(planas.size(), 2u);
    EXPECT_EQ(planas[0].top, planas[0].bottom);
    EXPECT_EQ(planas[1].top, planas[1].bottom);
    // One value (a chart's first week) is a level stroke one slot long at its height, twice for the
    // emphasised series as its segments are; none draws no line.
    // Its height is the one a line between two such values has on the same scale.
    const auto dos = Lineas(Dibujar({5.0f, 5.0f}, 2, 4, 0));
    ASSERT_EQ(dos.size(), 1u);
    const int y = dos[0].top;
    EXPECT_LT(y, 40) << "5 is the top of its scale";
    for (uint32_t etiquetas : {0u, 1u}) {
        SCOPED_TRACE(etiquetas);
        const auto sola = Lineas(Dibujar({5.0f}, 2, 4, etiquetas));
        ASSERT_EQ(sola.size(), etiquetas ? 2u : 1u);
        EXPECT_EQ(sola[0], CRectangulo(40, y, 360, y));
        if (etiquetas)
            EXPECT_EQ(sola[1], CRectangulo(40, y + 1, 360, y + 1));
    }
    // With the slots of a season (53), the stroke is one slot long.
    ParametrosGrafica semanas = Parametros({5.0f}, 2, 4);
    const std::vector<float> una{5.0f};
    semanas.pValores = una.data();
    semanas.nHuecos = 53;
    CGFXDrawContext dc(m_Sup);
    dc.SetFont("micro8");
    semanas.dc = &dc;
    GFXBorrarLlamadasDibujo();
    GFXGrabarDibujo(true);
    DibujarGrafica(semanas);
    GFXGrabarDibujo(false);
    const auto corta = Lineas(GFXLlamadasDibujo());
    ASSERT_EQ(corta.size(), 1u);
    EXPECT_EQ(corta[0], CRectangulo(40, y, 40 + static_cast<int>(320.0f / 53.0f), y));
    EXPECT_TRUE(Lineas(Dibujar({}, 2)).empty());
}

TEST_F(Grafica, TheBoxTextIsBlackOnALightColour)
{
    const struct {
        CColor color;
        CColor texto;
    } casos[] = {{CColor(200, 100, 85), CColor(0, 0, 0)}, {CColor(200, 100, 84), CColor(255, 255, 255)}};
    for (const auto& c : casos) {
        CGFXDrawContext dc(m_Sup);
        const std::vector<float> v{1.0f, 2.0f};
        ParametrosGrafica p = Parametros(v, 2, 4);
        p.dc = &dc;
        p.color = c.color;
        p.bEtiquetas = 1;
        GFXBorrarLlamadasDibujo();
        GFXGrabarDibujo(true);
        DibujarGrafica(p);
        GFXGrabarDibujo(false);
        const auto& l = GFXLlamadasDibujo();
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l.back().operacion, "Text");
        EXPECT_EQ(l.back().color, c.texto);
        EXPECT_EQ(l[l.size() - 2].operacion, "FillRect");
        EXPECT_EQ(l[l.size() - 2].rc.top, 20);
    }
}

// The box's text reads on the box in every series colour the screens use (the catering's four, the
// merchandising's blue): a wide margin over the legible 3:1, as micro8's thin strokes blend into
// their ground ("x0,1" in black on the catering's light red read as red on red).
TEST_F(Grafica, TheBoxTextReadsOnTheBox)
{
    for (const CColor color : {CColor(100, 255, 100), CColor(255, 223, 100), CColor(0, 255, 255),
                               CColor(255, 100, 100), CColor(40, 80, 200), CColor(200, 100, 85)}) {
        SCOPED_TRACE(testing::Message() << color.R() << "," << color.G() << "," << color.B());
        CGFXDrawContext dc(m_Sup);
        const std::vector<float> v{1.0f, 2.0f};
        ParametrosGrafica p = Parametros(v, 2, 4);
        p.dc = &dc;
        p.color = color;
        p.bEtiquetas = 1;
        GFXBorrarLlamadasDibujo();
        GFXGrabarDibujo(true);
        DibujarGrafica(p);
        GFXGrabarDibujo(false);
        const auto& l = GFXLlamadasDibujo();
        ASSERT_GE(l.size(), 2u);
        ASSERT_EQ(l[l.size() - 2].operacion, "FillRect");
        EXPECT_GE(GFXContraste(l.back().color, l[l.size() - 2].color), 9.0);
    }
}

}  // namespace
