// A kind of button's four pictures: loaded from one root as the screens name them (the pictures in the
// display's depth, the masks as 8-bit masks; or the two pictures alone), none from a root with no
// files, given to a button as its resting and pressed images with the masks that loaded (a picture
// that did not load leaves the button's images as they were, or empties them where asked to), and
// released; a picture with its mask from one root; a list of pictures, some of them masks, each in its
// place; a control's size from its picture; a plate narrowed to a button's width with both its ends.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "comun/graficos_pantallas.h"
#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/imagenesboton.h"

namespace {

// Whether two pictures are the same: both empty, or the same size, depth and pixels.
bool MismaImagen(const CGFXSurface& a, const CGFXSurface& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return a.IsEmpty() == b.IsEmpty();
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.Depth() != b.Depth())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y))
                return false;
    return true;
}

class ImagenesBoton : public PruebaPantallas {};

TEST_F(ImagenesBoton, LoadsEachPictureOfTheRootInItsPlaceAndReleasesThem)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    const char* const raices[] = {"Graficos\\botones\\General\\bot", "Graficos\\botones\\General\\bot02",
                                  "Graficos\\botones\\Flechas\\fle_izq"};
    for (const char* raiz : raices) {
        SCOPED_TRACE(raiz);
        const std::string r = raiz;
        CGFXSurface on, off, onAlfa, offAlfa;
        ASSERT_TRUE(on.Create((r + "_on.bmp").c_str(), 0, -1, GFXGetDepth()));
        ASSERT_TRUE(off.Create((r + "_off.bmp").c_str(), 0, -1, GFXGetDepth()));
        ASSERT_TRUE(onAlfa.CreateAlpha((r + "_on_alpha.bmp").c_str()));
        ASSERT_TRUE(offAlfa.CreateAlpha((r + "_off_alpha.bmp").c_str()));
        // The on and off pictures differ, so that one loaded in the other's place is seen.
        ASSERT_FALSE(MismaImagen(on, off));
        EXPECT_EQ(onAlfa.Depth(), 8);

        CImagenesBoton imagenes;
        imagenes.Cargar(raiz);
        EXPECT_TRUE(MismaImagen(imagenes.m_On, on));
        EXPECT_TRUE(MismaImagen(imagenes.m_Off, off));
        EXPECT_TRUE(MismaImagen(imagenes.m_OnAlfa, onAlfa));
        EXPECT_TRUE(MismaImagen(imagenes.m_OffAlfa, offAlfa));

        CImagenesBoton sinMascaras;
        sinMascaras.CargarSinMascaras(raiz);
        EXPECT_TRUE(MismaImagen(sinMascaras.m_On, on));
        EXPECT_TRUE(MismaImagen(sinMascaras.m_Off, off));
        EXPECT_TRUE(sinMascaras.m_OnAlfa.IsEmpty());
        EXPECT_TRUE(sinMascaras.m_OffAlfa.IsEmpty());

        imagenes.Liberar();
        for (const CGFXSurface* s : {&imagenes.m_On, &imagenes.m_Off, &imagenes.m_OnAlfa, &imagenes.m_OffAlfa})
            EXPECT_TRUE(s->IsEmpty());
    }

    // A root with no files loads nothing.
    CImagenesBoton ninguna;
    ninguna.Cargar("Graficos\\botones\\General\\sin_boton");
    for (const CGFXSurface* s : {&ninguna.m_On, &ninguna.m_Off, &ninguna.m_OnAlfa, &ninguna.m_OffAlfa})
        EXPECT_TRUE(s->IsEmpty());
}

TEST_F(ImagenesBoton, GivesTheButtonThePicturesAndMasksThatLoaded)
{
    const struct {
        bool on, off, onAlfa, offAlfa, imagen3;
    } casos[] = {
        {true, true, true, true, false},   {true, true, true, true, true},    {true, true, false, false, false},
        {true, true, false, true, true},   {false, true, false, true, true},  {true, false, true, false, true},
        {false, false, true, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "on " << c.on << ", off " << c.off << ", on mask " << c.onAlfa
                                        << ", off mask " << c.offAlfa << ", image 3 " << c.imagen3);
        CImagenesBoton imagenes;
        if (c.on) {
            ASSERT_TRUE(imagenes.m_On.Create(4, 4, 32));
        }
        if (c.off) {
            ASSERT_TRUE(imagenes.m_Off.Create(5, 4, 32));
        }
        if (c.onAlfa) {
            ASSERT_TRUE(imagenes.m_OnAlfa.Create(4, 4, 8));
        }
        if (c.offAlfa) {
            ASSERT_TRUE(imagenes.m_OffAlfa.Create(5, 4, 8));
        }
        // What the button showed before: a picture of its own with its mask in every state.
        CGFXSurface antes, antesAlfa;
        ASSERT_TRUE(antes.Create(3, 3, 32));
        ASSERT_TRUE(antesAlfa.Create(3, 3, 8));
        CGFXButtonControl boton;
        for (int estado = 0; estado < 6; ++estado)
            boton.SetImage(&antes, &antesAlfa, estado);

        imagenes.Poner(boton, c.imagen3);

        EXPECT_EQ(boton.GetImage(0), c.off ? &imagenes.m_Off : &antes);
        EXPECT_EQ(boton.GetImageMask(0), c.off ? (c.offAlfa ? &imagenes.m_OffAlfa : nullptr) : &antesAlfa);
        EXPECT_EQ(boton.GetImage(2), c.on ? &imagenes.m_On : &antes);
        EXPECT_EQ(boton.GetImageMask(2), c.on ? (c.onAlfa ? &imagenes.m_OnAlfa : nullptr) : &antesAlfa);
        const bool tres = c.on && c.imagen3;
        EXPECT_EQ(boton.GetImage(3), tres ? &imagenes.m_On : &antes);
        EXPECT_EQ(boton.GetImageMask(3), tres ? (c.onAlfa ? &imagenes.m_OnAlfa : nullptr) : &antesAlfa);
        for (int estado : {1, 4, 5}) {
            EXPECT_EQ(boton.GetImage(estado), &antes) << estado;
            EXPECT_EQ(boton.GetImageMask(estado), &antesAlfa) << estado;
        }

        // Given or emptied: images 0 and 2 are the pictures, or none where they did not load.
        CGFXButtonControl otro;
        for (int estado = 0; estado < 6; ++estado)
            otro.SetImage(&antes, &antesAlfa, estado);
        imagenes.PonerOVaciar(otro);
        EXPECT_EQ(otro.GetImage(0), c.off ? &imagenes.m_Off : nullptr);
        EXPECT_EQ(otro.GetImageMask(0), c.off && c.offAlfa ? &imagenes.m_OffAlfa : nullptr);
        EXPECT_EQ(otro.GetImage(2), c.on ? &imagenes.m_On : nullptr);
        EXPECT_EQ(otro.GetImageMask(2), c.on && c.onAlfa ? &imagenes.m_OnAlfa : nullptr);
        for (int estado : {1, 3, 4, 5}) {
            EXPECT_EQ(otro.GetImage(estado), &antes) << estado;
            EXPECT_EQ(otro.GetImageMask(estado), &antesAlfa) << estado;
        }
    }
}

TEST_F(ImagenesBoton, LoadsAPictureAndItsMaskFromOneRoot)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CGFXSurface linea, lineaAlfa;
    ASSERT_TRUE(linea.Create("Graficos\\Cartera\\linea_on.bmp", 0, -1, GFXGetDepth()));
    ASSERT_TRUE(lineaAlfa.CreateAlpha("Graficos\\Cartera\\linea_on_alpha.bmp"));
    CGFXSurface imagen, mascara;
    CargarConMascara(imagen, mascara, "Graficos\\Cartera\\linea_on");
    EXPECT_TRUE(MismaImagen(imagen, linea));
    EXPECT_TRUE(MismaImagen(mascara, lineaAlfa));
    EXPECT_EQ(mascara.Depth(), 8);

    CGFXSurface otra, otraMascara;
    CargarConMascara(otra, otraMascara, "Graficos\\Cartera\\sin_linea");
    EXPECT_TRUE(otra.IsEmpty());
    EXPECT_TRUE(otraMascara.IsEmpty());
}

// A list of pictures loads each in its own place, the masks named by their places as masks; one that
// is missing leaves its place empty and the rest load all the same.
TEST_F(ImagenesBoton, LoadsEachPictureOfAListInItsPlaceTheNamedOnesAsMasks)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    const char* const rutas[] = {"Graficos\\Cartera\\linea_on_alpha.bmp", "Graficos\\Cartera\\linea_on.bmp",
                                 "Graficos\\Cartera\\sin_linea.bmp", "Graficos\\botones\\General\\bot_on.bmp",
                                 "Graficos\\botones\\General\\bot_on_alpha.bmp"};
    CGFXSurface esperadas[5];
    ASSERT_TRUE(esperadas[0].CreateAlpha(rutas[0]));
    ASSERT_TRUE(esperadas[1].Create(rutas[1], 0, -1, GFXGetDepth()));
    ASSERT_TRUE(esperadas[3].Create(rutas[3], 0, -1, GFXGetDepth()));
    ASSERT_TRUE(esperadas[4].CreateAlpha(rutas[4]));

    CGFXSurface imagenes[5];
    CargarImagenes(imagenes, rutas, {0, 4});
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(MismaImagen(imagenes[i], esperadas[i])) << i;
    EXPECT_EQ(imagenes[0].Depth(), 8);
    EXPECT_EQ(imagenes[4].Depth(), 8);
    EXPECT_EQ(imagenes[1].Depth(), GFXGetDepth());
    EXPECT_EQ(imagenes[3].Depth(), GFXGetDepth());
    EXPECT_TRUE(imagenes[2].IsEmpty());
}

TEST_F(ImagenesBoton, AControlTakesThePicturesSizeOrTheDefaultWithoutIt)
{
    CGFXSurface imagen;
    EXPECT_EQ(TamanoDe(imagen, CTamano(95, 34)), CTamano(95, 34));
    ASSERT_TRUE(imagen.Create(108, 22, 32));
    EXPECT_EQ(TamanoDe(imagen, CTamano(95, 34)), CTamano(108, 22));
    imagen.Destroy();
    EXPECT_EQ(TamanoDe(imagen, CTamano(16, 9)), CTamano(16, 9));
}

// A plate narrowed to a button's width keeps its left half from its left edge and the rest from its
// right edge, so both borders stand; in full colour, as a mask, and as a picture with a palette and its
// colour key. A width the picture already fits leaves it as it was.
TEST_F(ImagenesBoton, APlateNarrowedKeepsBothItsEnds)
{
    for (int profundidad : {32, 8}) {
        SCOPED_TRACE(profundidad);
        CGFXSurface placa;
        ASSERT_TRUE(placa.Create(10, 3, profundidad));
        CColor paleta[16];
        for (int i = 0; i < 16; ++i)
            paleta[i] = CColor(i * 10, 255 - i * 10, i);
        if (profundidad == 8) {
            placa.SetPalette(paleta, 16);
            placa.SetColorKeyIndex(9);
        }
        // Each column a shade of its own, each row another.
        int paso = 0;
        uint8_t* bits = placa.Lock(&paso);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 10; ++x) {
                if (profundidad == 8)
                    bits[y * paso + x] = static_cast<uint8_t>(x + y);
                else
                    reinterpret_cast<uint32_t*>(bits + y * paso)[x] = 0xFF000000u | static_cast<uint32_t>(x * 16 + y);
            }
        CGFXSurface original;
        ASSERT_TRUE(original.Create(placa));

        EXPECT_FALSE(EstrecharPlaca(placa, 10));
        EXPECT_FALSE(EstrecharPlaca(placa, 12));
        EXPECT_TRUE(MismaImagen(placa, original));

        ASSERT_TRUE(EstrecharPlaca(placa, 7));
        ASSERT_EQ(placa.Width(), 7);
        ASSERT_EQ(placa.Height(), 3);
        EXPECT_EQ(placa.Depth(), profundidad);
        const int columnas[7] = {0, 1, 2, 6, 7, 8, 9};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 7; ++x)
                EXPECT_EQ(placa.GetPixel(x, y), original.GetPixel(columnas[x], y)) << x << "," << y;
        if (profundidad == 8) {
            EXPECT_EQ(placa.GetColorKeyIndex(), 9);
            EXPECT_EQ(placa.GetPaletteEntry(5), paleta[5]);
            EXPECT_EQ(placa.ColorVisible(6, 0), original.ColorVisible(9, 0)) << "the key's pixel stays clear";
        }
    }
    CGFXSurface vacia;
    EXPECT_FALSE(EstrecharPlaca(vacia, 5));
    EXPECT_TRUE(vacia.IsEmpty());
}

// The scroll bars' and the order lists' up and down buttons carry a triangle pointing their way: the
// scroll bars' both showed a bar, one as the other, and the lists' a letter.
TEST_F(ImagenesBoton, TheUpAndDownButtonsPointTheirWay)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    // The white ink of each row (the disc and its rim are darker).
    auto anchos = [](const CGFXSurface& s) {
        std::vector<int> filas;
        for (int y = 0; y < s.Height(); ++y) {
            int n = 0;
            for (int x = 0; x < s.Width(); ++x)
                n += GFXLuminancia(CColor(s.GetPixel(x, y) & 0xFFFFFF)) > 0.9;
            if (n > 0)
                filas.push_back(n);
        }
        return filas;
    };
    const char* const raices[][2] = {{"Graficos\\botones\\Scroll\\flec_up_scroll", "Graficos\\botones\\Scroll\\flec_down_scroll"},
                                     {"Graficos\\botones\\Flechas\\fle_up", "Graficos\\botones\\Flechas\\fle_down"}};
    for (const auto& par : raices)
        for (const char* estado : {"_on.bmp", "_off.bmp"}) {
            CGFXSurface arriba, abajo;
            ASSERT_TRUE(arriba.Create((std::string(par[0]) + estado).c_str(), 0, -1, 32)) << par[0] << estado;
            ASSERT_TRUE(abajo.Create((std::string(par[1]) + estado).c_str(), 0, -1, 32)) << par[1] << estado;
            const std::vector<int> a = anchos(arriba), b = anchos(abajo);
            ASSERT_GE(a.size(), 3u) << par[0] << estado << ": no triangle";
            ASSERT_GE(b.size(), 3u) << par[1] << estado << ": no triangle";
            EXPECT_LT(a.front(), a.back()) << par[0] << estado << " does not point up";
            EXPECT_GT(b.front(), b.back()) << par[1] << estado << " does not point down";
        }
}

// The scorers' and keepers' series buttons, which the chart's empty note names as "the arrows on the
// right", carry an arrow pointing left at the chart (they were plain bars): off, white ink on the
// button; on, dark ink on yellow. The ink's columns grow from the tip on the left to the base.
TEST_F(ImagenesBoton, TheScorersSeriesButtonsAreArrowsPointingAtTheChart)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    for (const auto& [estado, tintaClara] : {std::pair{"on", false}, std::pair{"off", true}}) {
        CGFXSurface s;
        const std::string ruta = std::string("graficos\\clasificacion_goleadores\\fle_jug_") + estado + ".bmp";
        ASSERT_TRUE(s.Create(ruta.c_str(), 0, -1, 32)) << ruta;
        // Inside the button's one-pixel border.
        std::vector<int> columnas;
        for (int x = 1; x + 1 < s.Width(); ++x) {
            int n = 0;
            for (int y = 1; y + 1 < s.Height(); ++y) {
                const double l = GFXLuminancia(CColor(s.GetPixel(x, y) & 0xFFFFFF));
                n += tintaClara ? l > 0.9 : l < 0.2;
            }
            if (n > 0)
                columnas.push_back(n);
        }
        ASSERT_GE(columnas.size(), 3u) << ruta << ": no arrow";
        EXPECT_LT(columnas.front(), columnas.back()) << ruta << " does not point left";
    }
}

// Each pitch role's icon shows where the role plays: a dot on a small pitch attacking up (they were
// one disc in eighteen shades, four marks between them). The bare pitch is what most icons have at a
// pixel; an icon's dot is where it differs from that. Every icon has one, no two icons are alike, and
// the dots stand where the roles play: the goalkeeper lowest, the centre forward highest, the right
// back, midfielder and winger right of their left counterparts.
TEST_F(ImagenesBoton, EachPitchRoleIconShowsWhereTheRolePlays)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    constexpr int kRoles = 18;
    std::vector<CGFXSurface> iconos(kRoles);
    char ruta[40];
    for (int i = 0; i < kRoles; ++i) {
        std::snprintf(ruta, sizeof ruta, "graficos\\camrol%02d.bmp", i + 1);
        ASSERT_TRUE(iconos[i].Create(ruta, 0, -1, 32)) << ruta;
        ASSERT_EQ(iconos[i].Width(), iconos[0].Width()) << ruta;
        ASSERT_EQ(iconos[i].Height(), iconos[0].Height()) << ruta;
    }
    const int ancho = iconos[0].Width(), alto = iconos[0].Height();
    struct SPunto {
        double x = 0, y = 0;
    };
    std::vector<SPunto> puntos(kRoles);
    for (int i = 0; i < kRoles; ++i) {
        int n = 0;
        for (int y = 0; y < alto; ++y)
            for (int x = 0; x < ancho; ++x) {
                std::map<uint32_t, int> votos;
                for (const CGFXSurface& s : iconos)
                    ++votos[s.GetPixel(x, y) & 0xFFFFFF];
                const auto campo = std::max_element(votos.begin(), votos.end(),
                                                    [](const auto& a, const auto& b) { return a.second < b.second; });
                if ((iconos[i].GetPixel(x, y) & 0xFFFFFF) != campo->first) {
                    puntos[i].x += x;
                    puntos[i].y += y;
                    ++n;
                }
            }
        ASSERT_GE(n, 4) << "role " << i << " shows no dot";
        puntos[i].x /= n;
        puntos[i].y /= n;
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(MismaImagen(iconos[i], iconos[j])) << "roles " << j << " and " << i << " look alike";
    }
    for (int i = 1; i < kRoles; ++i) {
        EXPECT_GT(puntos[0].y, puntos[i].y) << "the goalkeeper is not the lowest, role " << i;
        if (i != 8)
            EXPECT_LT(puntos[8].y, puntos[i].y) << "the centre forward is not the highest, role " << i;
    }
    const int derecha[][2] = {{1, 2}, {5, 4}, {6, 10}, {7, 17}, {11, 13}, {15, 16}};
    for (const auto& par : derecha)
        EXPECT_GT(puntos[par[0]].x, puntos[par[1]].x) << "role " << par[0] << " is not right of role " << par[1];
}

// A player's state icons tell the states apart (they were one disc in eleven shades): injured, each
// kind of suspension, booked and away with his national team each have a picture of their own; only
// the three states that all read "suspended for a red card" share one.
TEST_F(ImagenesBoton, EachPlayerStateHasAnIconOfItsOwn)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    constexpr int kEstados = 11;
    std::vector<CGFXSurface> iconos(kEstados);
    char ruta[40];
    for (int k = 0; k < kEstados; ++k) {
        std::snprintf(ruta, sizeof ruta, "graficos\\incidencia%d.bmp", k);
        ASSERT_TRUE(iconos[k].Create(ruta, 0, -1, 32)) << ruta;
    }
    // The states 2, 9 and 10 (the files 1, 8 and 9) are the red card's.
    auto roja = [](int k) { return k == 1 || k == 8 || k == 9; };
    for (int a = 0; a < kEstados; ++a)
        for (int b = a + 1; b < kEstados; ++b) {
            if (roja(a) && roja(b))
                EXPECT_TRUE(MismaImagen(iconos[a], iconos[b])) << "red card states " << a + 1 << " and " << b + 1;
            else
                EXPECT_FALSE(MismaImagen(iconos[a], iconos[b])) << "states " << a + 1 << " and " << b + 1 << " look alike";
        }
}

}  // namespace
