// The look of a human figure: scales by build, skin, kits and the away kit's choice, faces and the
// shirt number's boxes on the back.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/superficie.h"
#include "simulator/presentation/aparienciahumana.h"

namespace {

const std::string kKits = "simuldat\\texturas\\camisetas\\";

TEST(AparienciaHumana, EscalasPorAlturaYPeso)
{
    struct Caso {
        int altura, peso;
        float alto, ancho;
    };
    // h x 0.01 x 0.49019608 x 1.1 and w x 0.01 x 1.2, h kept within 170..180, w within 80..90:
    // 180 cm gives 0.97058824, 170 cm 0.91666667, 175 cm 0.94362745; 80 kg 0.96, 90 kg 1.08.
    const Caso casos[] = {
        {200, 70, 0.97058824f, 0.96f}, {180, 80, 0.97058824f, 0.96f}, {170, 95, 0.91666667f, 1.08f},
        {160, 85, 0.91666667f, 1.02f}, {175, 90, 0.94362745f, 1.08f},
    };
    for (const Caso& k : casos) {
        const SEscalasFigura e = EscalasFigura(k.altura, k.peso);
        EXPECT_NEAR(e.fAlto, k.alto, 1e-6f) << k.altura;
        EXPECT_NEAR(e.fAncho, k.ancho, 1e-6f) << k.peso;
    }
    // Officials: 0.88235295 x 1.1 and 0.75 x 1.2.
    EXPECT_NEAR(EscalasOficial().fAlto, 0.97058824f, 1e-6f);
    EXPECT_NEAR(EscalasOficial().fAncho, 0.9f, 1e-6f);
}

TEST(AparienciaHumana, PielYKitsDePorterosYOficiales)
{
    EXPECT_EQ(RutaPielFigura(2, false), "simuldat\\texturas\\pieles\\piel negra.gif");
    EXPECT_EQ(RutaPielFigura(4, true), "simuldat\\texturas\\pieles\\pielportchino.gif");
    for (int fuera : {0, 5, -3})
        EXPECT_EQ(RutaPielFigura(fuera, false), "simuldat\\texturas\\pieles\\piel blanca.gif") << fuera;
    EXPECT_TRUE(FiguraDePortero(0, 0));
    EXPECT_TRUE(FiguraDePortero(1, 11));
    EXPECT_FALSE(FiguraDePortero(0, 5));
    EXPECT_FALSE(FiguraDePortero(2, 0));  // the referee
    // (kit + side) modulo 10, plus 1.
    EXPECT_EQ(KitPortero(19, 0).sCamiseta, kKits + "ropaport10.gif");
    EXPECT_EQ(KitPortero(19, 1).sCamiseta, kKits + "ropaport01.gif");
    EXPECT_EQ(KitPortero(19, 1).sDorsal, kKits + "dorsalport01.gif");
    EXPECT_EQ(KitOficial(3).sDorsal, kKits + "Dorsal arbitro03.gif");
}

// Files present in the test's world: the kits of numbers 10, 20 and 50 (both kits), 30's first shirt.
bool ExisteKitPrueba(const char* ruta)
{
    const std::string r = ruta;
    for (const char* n : {"a\\ca0010", "a\\da0010", "b\\cb0010", "b\\db0010", "a\\ca0020", "a\\da0020",
                          "b\\cb0020", "b\\db0020", "a\\ca0030", "a\\ca0050", "a\\da0050", "b\\cb0050",
                          "b\\db0050"})
        if (r == kKits + n + ".gif")
            return true;
    return false;
}

// Mean-colour distances of the test's shirts: 10's and 20's first shirts are close (100), 20's
// second stands 200 from 10's first; 30's first stands 160 from 10's; 50's first stands exactly 150
// from it and its second 220, which would win if it were measured.
int DistanciaKitPrueba(const char* a, const char* b)
{
    const std::string x = a, y = b;
    if (x != kKits + "a\\ca0010.gif")
        return -1;
    if (y == kKits + "a\\ca0020.gif")
        return 100;
    if (y == kKits + "b\\cb0020.gif")
        return 200;
    if (y == kKits + "a\\ca0030.gif")
        return 160;
    if (y == kKits + "a\\ca0040.gif" || y == kKits + "Varios\\a\\ca4303.gif")
        return 149;
    if (y == kKits + "a\\ca0050.gif")
        return 150;
    if (y == kKits + "b\\cb0050.gif")
        return 220;
    return 50;
}

int g_nComparaciones = 0;
int DistanciaContada(const char* a, const char* b)
{
    ++g_nComparaciones;
    return DistanciaKitPrueba(a, b);
}

TEST(AparienciaHumana, KitDelVisitante)
{
    struct Caso {
        int local, visitante;
        const char* camiseta;
        const char* dorsal;
    };
    const Caso casos[] = {
        {10, 20, "b\\cb0020.gif", "b\\db0020.gif"},                // close first kit: the second, further off
        {10, 30, "a\\ca0030.gif", "Varios\\a\\da4303.gif"},        // 160: the first, its missing back shared
        {10, 40, "Varios\\a\\ca4303.gif", "Varios\\a\\da4303.gif"},  // 149 and the second only 50: first
        {10, 50, "a\\ca0050.gif", "a\\da0050.gif"},                // exactly 150: the first, the second not looked at
        {20, 20, "a\\ca0020.gif", "a\\da0020.gif"},                // one number: the first kit
    };
    for (const Caso& k : casos) {
        const SKitFigura kit = KitVisitante(k.local, k.visitante, ExisteKitPrueba, DistanciaKitPrueba);
        EXPECT_EQ(kit.sCamiseta, kKits + k.camiseta) << k.local << " " << k.visitante;
        EXPECT_EQ(kit.sDorsal, kKits + k.dorsal) << k.local << " " << k.visitante;
    }
    // Equal numbers compare nothing.
    g_nComparaciones = 0;
    KitVisitante(20, 20, ExisteKitPrueba, DistanciaContada);
    EXPECT_EQ(g_nComparaciones, 0);
    EXPECT_EQ(KitLocal(99, ExisteKitPrueba).sCamiseta, kKits + "Varios\\a\\ca4303.gif");
}

// Distances between named shirts (file names without the folder), looked up either way round;
// -1 for a pair the table lacks.
struct SDistanciasKits {
    std::map<std::pair<std::string, std::string>, int> tabla;
    int operator()(const char* a, const char* b) const
    {
        const std::string x = std::string(a).substr(kKits.size()), y = std::string(b).substr(kKits.size());
        for (const auto& par : {std::make_pair(x, y), std::make_pair(y, x)})
            if (auto it = tabla.find(par); it != tabla.end())
                return it->second;
        return -1;
    }
};

// When both of the away side's own kits look like the home shirt (its better one nearer than 100),
// the shared kit (light or dark) that stands 150 or more from it, the further one; with neither, or
// with its own better one at 100 or more, its own as the measure of the two gives it. Home 10, away
// 20.
TEST(AparienciaHumana, KitDelVisitanteConSusDosKitsCerca)
{
    struct Caso {
        const char* que;
        int primera, segunda;  // the away side's own shirts' distances from 10's
        int clara, oscura;     // the shared light and dark shirts' distances from 10's
        const char* camiseta;
    };
    const Caso casos[] = {
        {"the light one stands apart", 60, 80, 200, 160, "Varios\\a\\ca4303.gif"},
        {"the dark one, further", 60, 80, 150, 170, "Varios\\b\\cb4303.gif"},
        {"the dark one at 150, the light one at 149", 60, 80, 149, 150, "Varios\\b\\cb4303.gif"},
        {"its own better one at 99 looks alike", 99, 40, 200, 160, "Varios\\a\\ca4303.gif"},
        {"its own better one at 100 stays", 100, 40, 200, 160, "a\\ca0020.gif"},
        {"its own second at 149 stays", 60, 149, 300, 300, "b\\cb0020.gif"},
        {"neither shared one reaches 150: its own second", 60, 80, 149, 140, "b\\cb0020.gif"},
        {"shared ones not measured: its own second", 60, 80, -1, -1, "b\\cb0020.gif"},
    };
    for (const Caso& c : casos) {
        SDistanciasKits d;
        d.tabla[{"a\\ca0010.gif", "a\\ca0020.gif"}] = c.primera;
        d.tabla[{"a\\ca0010.gif", "b\\cb0020.gif"}] = c.segunda;
        if (c.clara >= 0)
            d.tabla[{"a\\ca0010.gif", "Varios\\a\\ca4303.gif"}] = c.clara;
        if (c.oscura >= 0)
            d.tabla[{"a\\ca0010.gif", "Varios\\b\\cb4303.gif"}] = c.oscura;
        EXPECT_EQ(KitVisitante(10, 20, ExisteKitPrueba, d).sCamiseta, kKits + c.camiseta) << c.que;
    }
}

// A goalkeeper's kit: KitPortero's (home kit 3: side 0's ropaport04, side 1's ropaport05) unless
// it looks like a rival shirt (nearer than 100), else the next of the ten that stands 150 or more
// from every rival shirt; with none, the one whose nearest rival stands furthest. The officials' kit
// the same way over their four from the drawn one.
TEST(AparienciaHumana, PorterosYArbitroApartadosDeLosLados)
{
    const std::vector<std::string> lados = {kKits + "a\\ca0010.gif", kKits + "b\\cb0020.gif"};
    struct Caso {
        const char* que;
        std::vector<std::pair<std::string, std::array<int, 2>>> distancias;  // a keeper's shirt from each side's
        int lado;
        const char* camiseta;
    };
    const Caso casos[] = {
        {"its own stands apart", {{"ropaport04.gif", {{150, 300}}}}, 0, "ropaport04.gif"},
        {"its own at 100 stays", {{"ropaport04.gif", {{100, 300}}}, {"ropaport05.gif", {{300, 300}}}}, 0,
         "ropaport04.gif"},
        {"its own 99 from the home shirt: the next", {{"ropaport04.gif", {{99, 300}}}, {"ropaport05.gif", {{150, 151}}}},
         0, "ropaport05.gif"},
        {"the next at 149 is passed too", {{"ropaport04.gif", {{99, 300}}}, {"ropaport05.gif", {{149, 300}}}, {"ropaport06.gif", {{150, 150}}}},
         0, "ropaport06.gif"},
        {"two near, the third apart", {{"ropaport05.gif", {{300, 20}}}, {"ropaport06.gif", {{90, 300}}}, {"ropaport07.gif", {{200, 200}}}},
         1, "ropaport07.gif"},
        {"from 10 round to 1", {{"ropaport10.gif", {{10, 10}}}, {"ropaport01.gif", {{160, 170}}}}, 0, "ropaport01.gif"},
    };
    for (const Caso& c : casos) {
        SDistanciasKits d;
        // Every keeper kit near both sides unless the case says otherwise.
        for (int n = 1; n <= 10; ++n) {
            char nombre[32];
            std::snprintf(nombre, sizeof nombre, "ropaport%02d.gif", n);
            d.tabla[{"a\\ca0010.gif", nombre}] = 30;
            d.tabla[{"b\\cb0020.gif", nombre}] = 30;
        }
        const int primero = 3;  // the home kit number
        for (const auto& [kit, dd] : c.distancias) {
            d.tabla[{"a\\ca0010.gif", kit}] = dd[0];
            d.tabla[{"b\\cb0020.gif", kit}] = dd[1];
        }
        EXPECT_EQ(KitPorteroApartado(primero, c.lado, lados, d).sCamiseta, kKits + c.camiseta) << c.que;
    }
    // None apart: the furthest of the nearest (ropaport08's nearest side stands 120).
    SDistanciasKits d;
    for (int n = 1; n <= 10; ++n) {
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "ropaport%02d.gif", n);
        d.tabla[{"a\\ca0010.gif", nombre}] = n == 8 ? 120 : 40 + n;
        d.tabla[{"b\\cb0020.gif", nombre}] = 400;
    }
    EXPECT_EQ(KitPorteroApartado(3, 0, lados, d).sCamiseta, kKits + "ropaport08.gif");
    // The officials from the drawn kit 3: 3 like the away side, 4 apart.
    SDistanciasKits o;
    for (int n = 1; n <= 4; ++n) {
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "arbitro%02d.gif", n);
        o.tabla[{"a\\ca0010.gif", nombre}] = 300;
        o.tabla[{"b\\cb0020.gif", nombre}] = n == 3 ? 99 : 150;
    }
    EXPECT_EQ(KitOficialApartado(3, lados, o).sCamiseta, kKits + "arbitro04.gif") << "3 looks like the away shirt";
    EXPECT_EQ(KitOficialApartado(3, lados, o).sDorsal, kKits + "Dorsal arbitro04.gif");
    EXPECT_EQ(KitOficialApartado(2, lados, o).sCamiseta, kKits + "arbitro02.gif");
    o.tabla[{"b\\cb0020.gif", "arbitro04.gif"}] = 10;
    EXPECT_EQ(KitOficialApartado(3, lados, o).sCamiseta, kKits + "arbitro01.gif") << "round from 4 to 1";
}

// How far two kit pictures read apart: the nearer of their mean colours' and their fullest
// colours' distances. Plain shirts give the colours' own distance, at and near 150; a shirt half
// purple and half white against a white one reads by its mixture (its fullest colour, purple, stands
// 289 off, the mean half that).
TEST(AparienciaHumana, DistanciaDelColorDeDosKits)
{
    auto kit = [](uint32_t color, uint32_t otro, int filasOtro) {
        CGFX3DTexture t;
        t.Create(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                t.SetPixel(x, y, 0xFF000000u | (y < filasOtro ? otro : color));
        return t;
    };
    struct Caso {
        const char* que;
        uint32_t a, b, otroB;
        int filasOtroB;
        int distancia;
    };
    const Caso casos[] = {
        {"black and red 150", 0x000000, 0x960000, 0, 0, 150},
        {"black and red 149", 0x000000, 0x950000, 0, 0, 149},
        {"red and claret", 0xC81020, 0x781432, 0, 0, 82},
        {"white against half purple, half white", 0xFFFFFF, 0x64288C, 0xFFFFFF, 4, 144},
        {"red against three quarters red, a quarter white", 0xC81020, 0xC81020, 0xFFFFFF, 2, 0},
    };
    for (const Caso& c : casos) {
        const CGFX3DTexture a = kit(c.a, 0, 0), b = kit(c.b, c.otroB, c.filasOtroB);
        EXPECT_NEAR(DistanciaColorKits(a, b), c.distancia, 1) << c.que;
    }
    CGFX3DTexture vacia;
    EXPECT_EQ(DistanciaColorKits(vacia, kit(0, 0, 0)), -1);
}

TEST(AparienciaHumana, NombresDeFotografias)
{
    struct Caso {
        const char* nombre;
        bool vale;
        int base;
    };
    const Caso casos[] = {
        {"H01234" "3A.gif", true, 3}, {"H012340c.gif", true, 0}, {"H012344B.gif", true, 4},
        {"H012345A.gif", false, 0},   {"H012342D.gif", false, 0}, {"H01234", false, 0},
        {"H01234xA.gif", false, 0},   {"H012349C", false, 0},
    };
    for (const Caso& k : casos) {
        int base = -1;
        EXPECT_EQ(MallaBaseDeFoto(k.nombre, base), k.vale) << k.nombre;
        if (k.vale) {
            EXPECT_EQ(base, k.base) << k.nombre;
        }
    }
}

TEST(AparienciaHumana, LetrasDeLaCaraGenerica)
{
    const std::string c = "simuldat\\texturas\\caras\\genericas\\";
    struct Caso {
        int piel, color, estilo, barba, contador;
        const char *base, *pelo, *mascara, *barbaImg;
    };
    const Caso casos[] = {
        {2, 4, 3, 3, 0, "TCN1.gif", "TPN1B.gif", "MPN1.gif", "TBP1B.GIF"},
        {4, 1, 2, 1, 6, "TCO7.gif", "TPC1R.gif", "MPC1.gif", ""},
        {9, 9, 7, 2, 7, "TCB1.gif", "TPR1M.gif", "MPR1.gif", "TBV1M.GIF"},  // unknown skin, colour; style 6
        {1, 2, 3, 4, 1, "TCB2.gif", "", "", "TBB1A.GIF"},                   // colour 'A': no hair
        {3, 5, 1, 9, 2, "TCM3.gif", "", "", "TBB1P.GIF"},                   // style 0: no hair
        {1, 6, 12, 1, 3, "TCB4.gif", "TPR1C.gif", "MPR1.gif", ""},          // past the table: its last letter
    };
    for (const Caso& k : casos) {
        const SCaraGenerica f = CaraGenerica(k.piel, k.color, k.estilo, k.barba, k.contador);
        EXPECT_EQ(f.sBase, c + k.base) << k.base;
        EXPECT_EQ(f.sPelo, *k.pelo ? c + k.pelo : "") << k.base;
        EXPECT_EQ(f.sMascaraPelo, *k.mascara ? c + k.mascara : "") << k.base;
        EXPECT_EQ(f.sBarba, *k.barbaImg ? c + k.barbaImg : "") << k.base;
    }
    // Officials: v modulo 6 picks the colour (1 'A', no hair), v modulo 5 the style, no beard.
    const SCaraGenerica sinPelo = CaraGenericaOficial(7, 0);  // colour 1, style 2
    EXPECT_EQ(sinPelo.cColorPelo, 'A');
    EXPECT_TRUE(sinPelo.sPelo.empty());
    EXPECT_EQ(sinPelo.nMallaBase, 0);
    EXPECT_TRUE(sinPelo.sBarba.empty());
    const SCaraGenerica conPelo = CaraGenericaOficial(8, 0);  // colour 2 'M', style 3 'L'
    EXPECT_EQ(conPelo.sPelo, c + "TPL1M.gif");
    EXPECT_EQ(conPelo.nMallaBase, 3);
}

TEST(AparienciaHumana, CajasDelDorsal)
{
    SCajaGlifo cajas[2];
    ASSERT_EQ(CajasDorsal(7, cajas), 1);
    EXPECT_EQ(cajas[0].x0, 20);
    EXPECT_EQ(cajas[0].x1, 76);
    EXPECT_EQ(cajas[0].y1, 62);
    ASSERT_EQ(CajasDorsal(17, cajas), 2);
    EXPECT_EQ(cajas[0].x1, 48);
    EXPECT_EQ(cajas[1].x0, 48);
    EXPECT_EQ(cajas[1].x1, 76);  // the 28-pixel band right of the tens
}

// The drawn scale: the middle build (175 cm, 85 kg) is the displaced 190 cm figure itself (204/190
// of the model's centimetres, metres); every other build moves it by its scales' ratio, so a
// clamped build draws as its clamp and 180 cm stands 180/170 as tall as 170 cm.
TEST(AparienciaHumana, EscalaDeLaMallaPorComplexion)
{
    const float base = 0.01f * 204.0f / 190.0f;
    const C3DPoint media = EscalaMallaFigura(EscalasFigura(175, 85));
    EXPECT_NEAR(media.x, base, 1e-7f);
    EXPECT_NEAR(media.y, base, 1e-7f);
    EXPECT_NEAR(media.z, base, 1e-7f);
    struct Caso {
        int altura, peso;
        float alto, ancho;  // against the middle build
    };
    const Caso casos[] = {
        {180, 80, 180.0f / 175.0f, 80.0f / 85.0f},
        {200, 70, 180.0f / 175.0f, 80.0f / 85.0f},
        {170, 90, 170.0f / 175.0f, 90.0f / 85.0f},
        {0, 0, 170.0f / 175.0f, 80.0f / 85.0f},
    };
    for (const Caso& k : casos) {
        const C3DPoint e = EscalaMallaFigura(EscalasFigura(k.altura, k.peso));
        EXPECT_NEAR(e.z / base, k.alto, 1e-5f) << k.altura;
        EXPECT_NEAR(e.x / base, k.ancho, 1e-5f) << k.peso;
        EXPECT_EQ(e.x, e.y);
    }
    const C3DPoint oficial = EscalaMallaFigura(EscalasOficial());
    EXPECT_NEAR(oficial.z / base, 180.0f / 175.0f, 1e-5f);
    EXPECT_NEAR(oficial.x / base, 75.0f / 85.0f, 1e-5f);
}

// Ink on a back: pixels of a box that differ from the back's own colour, by the writing's colour.
struct STintaDorsal {
    int blanca = 0, negra = 0;
};
STintaDorsal TintaEn(const CGFXSurface& s, uint32_t fondo, int x0, int y0, int x1, int y1)
{
    STintaDorsal t;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint32_t c = s.GetPixel(x, y) & 0xFFFFFF;
            if (c == fondo)
                continue;
            const int suma = static_cast<int>(((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255));
            if (suma > 600)
                ++t.blanca;
            else if (suma < 150)
                ++t.negra;
        }
    return t;
}

// The name and number written on a plain back: white on a dark back, near-black on a light one,
// the name in its band, one glyph across the number band below 10 and one in each half from 10;
// number 0 writes no number. The glyph boxes start at column 20; nothing is written left of it
// below the name band.
TEST(AparienciaHumana, NombreYNumeroEnLaEspalda)
{
    ASSERT_FALSE(GFXGetFontInfo(kFuenteNumeroDorsal)->GetFace().empty()) << "no face for the number's font";
    struct Caso {
        uint32_t fondo;
        const char* nombre;
        int numero;
        bool blanco;
    };
    const Caso casos[] = {
        {0x102080, "RUIZ", 7, true},
        {0xF0F0F0, "RUIZ", 7, false},
        {0x102080, "GARCIA", 17, true},
        {0xF0F0A0, "", 17, false},
        {0x102080, "PEREZ", 0, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.nombre) + " " + std::to_string(k.numero));
        CGFXSurface s;
        ASSERT_TRUE(s.Create(128, 64, 32));
        s.FillRect(s.Rect(), CColor(k.fondo));
        EXPECT_EQ(DorsalEnBlanco(s), k.blanco);
        EscribirDorsal(s, k.nombre, k.numero);
        const STintaDorsal nombre = TintaEn(s, k.fondo, 11, 0, 85, 18);
        const STintaDorsal izquierda = TintaEn(s, k.fondo, 20, 27, 48, 63);
        const STintaDorsal derecha = TintaEn(s, k.fondo, 48, 27, 77, 63);
        const STintaDorsal fuera = TintaEn(s, k.fondo, 0, 27, 19, 64);
        const int letra = k.blanco ? nombre.blanca : nombre.negra;
        const int borde = k.blanco ? nombre.negra : nombre.blanca;
        if (*k.nombre) {
            EXPECT_GT(letra, 20) << "the name";
            EXPECT_GT(borde, 20) << "the name's edge";
        } else {
            EXPECT_EQ(letra + borde, 0);
        }
        const int tintaIzq = k.blanco ? izquierda.blanca : izquierda.negra;
        const int tintaDer = k.blanco ? derecha.blanca : derecha.negra;
        if (k.numero == 0) {
            EXPECT_EQ(tintaIzq + tintaDer, 0);
        } else {
            EXPECT_GT(tintaIzq, 15);
            EXPECT_GT(tintaDer, 15);
        }
        EXPECT_EQ(fuera.blanca + fuera.negra, 0);
    }
    // One glyph is centred across the band, two sit one in each half: a 1 alone straddles the
    // band's middle, the 1 of 11 keeps clear of it.
    for (int numero : {1, 11}) {
        CGFXSurface s;
        ASSERT_TRUE(s.Create(128, 64, 32));
        s.FillRect(s.Rect(), CColor(0x102080));
        EscribirDorsal(s, "", numero);
        const STintaDorsal medio = TintaEn(s, 0x102080, 46, 27, 50, 63);
        if (numero == 1) {
            EXPECT_GT(medio.blanca, 0);
        } else {
            EXPECT_EQ(medio.blanca, 0);
        }
    }
}

}  // namespace
