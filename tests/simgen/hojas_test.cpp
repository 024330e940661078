// The menu, VCR, scoreboard and title sheets: each area the match display cuts holds a framed element, not the bare sheet.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "comun/carpeta_temporal.h"
#include "platform/lienzo/3d/texturas.h"
#include "tools/simgen/simgen.h"

namespace {

constexpr int kIzq = 1, kArr = 2, kDer = 4, kAba = 8, kTodos = 15;

// An area in pixels of a 256 x 256 sheet, [x0, x1) x [y0, y1), the sides that carry the frame and whether a
// glyph is drawn inside.
struct SArea {
    const char* nombre;
    int x0, y0, x1, y1;
    int lados;
    bool glifo;
};

struct SHoja {
    const char* ruta;
    std::vector<SArea> areas;
    int fondoX, fondoY;  // a pixel outside every area
};

// The areas as the display gives them (fractions of the sheet times 256).
const std::vector<SHoja>& Hojas()
{
    static const std::vector<SHoja> hojas = {
        {"Simuldat\\menus\\menus.gif",
         {{"top bar", 0, 0, 256, 27, kTodos, false},
          {"middle bar", 0, 28, 256, 55, kTodos, false},
          {"bottom bar", 0, 56, 256, 83, kTodos, false},
          {"arrow down", 0, 84, 11, 93, kTodos, true},
          {"arrow up", 12, 84, 22, 93, kTodos, true}},
         200, 200},
        {"Simuldat\\menus\\menusSW.gif",
         {{"top bar", 0, 0, 256, 27, kTodos, false}, {"arrow up", 12, 84, 22, 93, kTodos, true}},
         200, 200},
        {"Simuldat\\menus\\vcr.gif",
         {{"record", 80, 40, 119, 59, kTodos, true},        {"record lit", 120, 40, 139, 59, kTodos, true},
          {"start", 160, 20, 199, 39, kTodos, true},        {"start lit", 200, 20, 239, 39, kTodos, true},
          {"rewind", 0, 20, 39, 39, kTodos, true},          {"rewind lit", 40, 20, 79, 39, kTodos, true},
          {"step back", 0, 40, 39, 59, kTodos, true},       {"step back lit", 40, 40, 79, 59, kTodos, true},
          {"play", 160, 0, 200, 19, kTodos, true},          {"play lit", 200, 0, 239, 19, kTodos, true},
          {"stop", 80, 20, 120, 39, kTodos, true},          {"stop lit", 120, 20, 160, 39, kTodos, true},
          {"forward", 80, 0, 120, 19, kTodos, true},        {"forward lit", 120, 0, 160, 19, kTodos, true},
          {"end", 0, 0, 40, 19, kTodos, true},              {"end lit", 40, 0, 80, 19, kTodos, true},
          {"strip back", 0, 122, 256, 135, kTodos, false},  {"strip end", 25, 109, 89, 122, kTodos, false},
          {"energy frame", 56, 76, 236, 86, kTodos, false}, {"tactic left", 0, 135, 48, 162, kTodos, true},
          {"tactic right", 48, 135, 96, 162, kTodos, true}, {"scored", 96, 135, 117, 156, kTodos, true},
          {"missed", 117, 135, 138, 156, kTodos, true},     {"incident 0", 140, 136, 165, 160, kTodos, true},
          {"incident 1", 168, 163, 193, 187, kTodos, true}, {"incident 2", 196, 163, 221, 187, kTodos, true},
          {"incident 3", 224, 136, 249, 160, kTodos, true}, {"incident 4", 224, 163, 249, 187, kTodos, true}},
         128, 230},
        {"Simuldat\\menus\\marcador.gif",
         {{"left piece", 0, 0, 256, 78, kTodos, true},
          {"middle piece", 0, 79, 256, 156, kIzq | kArr | kAba, true},
          {"right piece", 1, 157, 128, 234, kDer | kArr | kAba, true}},
         200, 200},
        {"simuldat\\menus\\textura_titulos.gif",
         {{"left end", 0, 0, 128, 128, kIzq | kArr | kAba, false},
          {"right end", 128, 0, 256, 128, kDer | kArr | kAba, false}},
         30, 200},
    };
    return hojas;
}

class SimgenHojas : public CarpetaJuegoTemporal {
protected:
    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        COpcionesSimgen o;
        o.m_nSemilla = 11;
        CResumenSimgen r;
        ASSERT_TRUE(GeneraImagenesSimgen(o, r));
    }
};

uint32_t Rgb(const CGFX3DTexture& t, int x, int y) { return t.GetPixel(x, y) & 0xFFFFFF; }

TEST_F(SimgenHojas, CadaAreaLlevaSuElementoEnmarcado)
{
    for (const SHoja& h : Hojas()) {
        SCOPED_TRACE(h.ruta);
        CGFX3DTexture t;
        ASSERT_TRUE(t.Create(h.ruta));
        ASSERT_EQ(t.Width(), 256);
        ASSERT_EQ(t.Height(), 256);
        const uint32_t fondo = Rgb(t, h.fondoX, h.fondoY);
        const uint32_t marco = Rgb(t, h.areas[0].x0, h.areas[0].y0);
        ASSERT_NE(marco, fondo);
        for (const SArea& a : h.areas) {
            SCOPED_TRACE(a.nombre);
            // The frame runs exactly along the area's framed sides.
            int fuera = 0;
            for (int x = a.x0; x < a.x1; ++x) {
                fuera += (a.lados & kArr) && Rgb(t, x, a.y0) != marco;
                fuera += (a.lados & kAba) && Rgb(t, x, a.y1 - 1) != marco;
            }
            for (int y = a.y0; y < a.y1; ++y) {
                fuera += (a.lados & kIzq) && Rgb(t, a.x0, y) != marco;
                fuera += (a.lados & kDer) && Rgb(t, a.x1 - 1, y) != marco;
            }
            EXPECT_EQ(fuera, 0);
            // Inside the frame, the element's fill: neither the frame nor the bare sheet.
            const uint32_t relleno = Rgb(t, a.x0 + 1, a.y0 + 1);
            EXPECT_NE(relleno, marco);
            EXPECT_NE(relleno, fondo);
            EXPECT_EQ(Rgb(t, a.x1 - 2, a.y1 - 2), relleno);
            // A side without frame shows the fill up to the edge (the title's ends run into its body).
            if (!(a.lados & kIzq)) {
                EXPECT_EQ(Rgb(t, a.x0, (a.y0 + a.y1) / 2), relleno);
            }
            if (!(a.lados & kDer)) {
                EXPECT_EQ(Rgb(t, a.x1 - 1, (a.y0 + a.y1) / 2), relleno);
            }
            // A glyph (or the strip's windows) inside the element.
            int otros = 0;
            for (int y = a.y0 + 2; y < a.y1 - 2; ++y)
                for (int x = a.x0 + 2; x < a.x1 - 2; ++x)
                    otros += Rgb(t, x, y) != relleno;
            if (a.glifo)
                EXPECT_GT(otros, 0);
            else
                EXPECT_EQ(otros, 0);
        }
    }
}

TEST_F(SimgenHojas, LosBotonesEncendidosSeDistinguenYLasPiezasEncajan)
{
    CGFX3DTexture vcr, titulos, alfa;
    ASSERT_TRUE(vcr.Create("Simuldat\\menus\\vcr.gif"));
    // Normal and highlighted looks of a button differ; the scored and missed marks differ.
    for (const auto& par : std::vector<std::array<int, 4>>{{81, 41, 121, 41}, {161, 1, 201, 1}, {1, 21, 41, 21}})
        EXPECT_NE(Rgb(vcr, par[0], par[1]), Rgb(vcr, par[2], par[3])) << par[0] << "," << par[1];
    EXPECT_NE(Rgb(vcr, 97, 136), Rgb(vcr, 118, 136));
    // The play glyph points right: its left column is taller than its right one.
    auto alto = [&](int x) {
        int n = 0;
        for (int y = 2; y < 17; ++y)
            n += Rgb(vcr, x, y) != Rgb(vcr, 161, 1);
        return n;
    };
    EXPECT_GT(alto(163), alto(196));

    // The title's body is one texel at (0.75, 0.75): the same colour as the ends' fill.
    ASSERT_TRUE(titulos.Create("simuldat\\menus\\textura_titulos.gif"));
    EXPECT_EQ(Rgb(titulos, 192, 192), Rgb(titulos, 64, 64));
    EXPECT_EQ(Rgb(titulos, 191, 191), Rgb(titulos, 64, 64));

    // The away name's window runs from the middle slice into the right one with no frame between:
    // the board draws the two slices side by side, and a line there crossed the name.
    CGFX3DTexture tira;
    ASSERT_TRUE(tira.Create("Simuldat\\menus\\marcador.gif"));
    const uint32_t hueco = Rgb(tira, 200, 135);
    EXPECT_NE(hueco, Rgb(tira, 100, 100)) << "the window is not the slice's fill";
    for (int y = 120; y < 150; ++y) {
        EXPECT_EQ(Rgb(tira, 255, y), hueco) << "middle slice's end, row " << y;
        EXPECT_EQ(Rgb(tira, 1, y + 78), hueco) << "right slice's start, row " << y + 78;
    }

    // The scoreboard's alpha: opaque over the three slices, clear between and beside them.
    ASSERT_TRUE(alfa.Create("Simuldat\\menus\\marcador_alpha.gif"));
    for (const auto& p : std::vector<std::array<int, 2>>{{0, 0}, {255, 77}, {0, 79}, {255, 155}, {1, 157}, {127, 233}})
        EXPECT_EQ(Rgb(alfa, p[0], p[1]), 0xFFFFFFu) << p[0] << "," << p[1];
    for (const auto& p : std::vector<std::array<int, 2>>{{128, 78}, {128, 156}, {0, 200}, {128, 200}, {60, 234}})
        EXPECT_EQ(Rgb(alfa, p[0], p[1]), 0u) << p[0] << "," << p[1];
}

}  // namespace
