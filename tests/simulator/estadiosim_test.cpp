// The stadium scenery: the modular stadium's pieces, the crowd textures and their rows, and the
// hoarding cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../comun/carpeta_temporal.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/paleta.h"
#include "platform/lienzo/gfx/superficie.h"
#include "entorno_simulador.h"
#include "simulator/estadiosim.h"
#include "tools/simgen/simgen.h"

namespace {

// A scene map of one triangle using the given texture names.
void MapaEstTest(const std::string& ruta, const std::vector<std::string>& texturas)
{
    Bsp_Map m;
    m.Nuevo();
    int t = -1;
    for (const std::string& n : texturas)
        t = m.AnyadeTextura(n.c_str());
    const C3DPoint p[3] = {C3DPoint(0, 0, 0), C3DPoint(1, 0, 0), C3DPoint(0, 1, 0)};
    ASSERT_TRUE(m.AnyadePoligono(p, nullptr, 3, t, 0));
    ASSERT_TRUE(m.GuardaFichero(ruta.c_str()));
}

// An 8-bit grey picture saved as GIF: one grey level over the whole of it.
void GifGrisEstTest(const std::string& ruta, int ancho, int alto, int gris)
{
    CGFXSurface s;
    ASSERT_TRUE(s.Create(ancho, alto, 8));
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x)
            s.SetPixel(x, y, CColor(gris, gris, gris));
    ASSERT_TRUE(s.SaveGIF(ruta.c_str()));
}

class EstadioSim : public CarpetaJuegoTemporal {
protected:
    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        CrearCarpeta("gen");
        CrearCarpeta("pub");
    }
    void TearDown() override
    {
        gfxTextureList.Vacia();
        CarpetaJuegoTemporal::TearDown();
    }
};

TEST_F(EstadioSim, PiezasDelEstadioModular)
{
    const std::string piezas[] = {"esquinaSO", "esquinaSE", "esquinaNO", "esquinaNE", "fondoS", "fondoN",
                                  "largaE", "largaO"};
    for (const char* noche : {"", "noche"}) {
        MapaEstTest(std::string("gen\\exterior") + noche + ".bsp", {"x.gif"});
        for (const std::string& p : piezas)
            for (int i = 1; i <= 3; ++i)
                MapaEstTest("gen\\" + p + "0" + std::to_string(i) + noche + ".bsp", {"x.gif"});
        for (const char* g : {"gruaS", "gruaN", "gruaE", "gruaO"})
            MapaEstTest(std::string("gen\\") + g + noche + ".bsp", {"x.gif"});
    }
    struct Caso {
        int piezas[5];  // corners, north, south, east, west
        bool noche;
        std::vector<std::string> ficheros;
    };
    const Caso casos[] = {
        // An end count of 5 at night: two numbered files and the crane; 0 loads nothing, 1 only the
        // crane, 7 three numbered files and no crane.
        {{2, 0, 5, 1, 7},
         true,
         {"esquinaSO01noche", "esquinaSE01noche", "esquinaNO01noche", "esquinaNE01noche", "fondoS01noche",
          "fondoS02noche", "gruaSnoche", "gruaEnoche", "largaO01noche", "largaO02noche", "largaO03noche"}},
        {{0, 3, 0, 0, 0}, false, {"fondoN01", "gruaN"}},
        {{4, 0, 0, 0, 0}, false, {"esquinaSO01", "esquinaSO02", "esquinaSE01", "esquinaSE02", "esquinaNO01",
                                  "esquinaNO02", "esquinaNE01", "esquinaNE02"}},
    };
    for (const Caso& k : casos) {
        SBloqueModularSim b;
        for (int i = 0; i < 5; ++i)
            b.anPiezas[i] = k.piezas[i];
        CEstadioSim e;
        EXPECT_TRUE(e.CargarModular("gen", "pub", &b, 1, k.noche, 1));
        EXPECT_TRUE(e.Creado());
        std::vector<std::string> esperados;
        for (const std::string& f : k.ficheros)
            esperados.push_back("gen\\" + f + ".bsp");
        EXPECT_EQ(e.FicherosPiezas(), esperados);
        EXPECT_EQ(e.NumPiezas(), static_cast<int>(esperados.size()));
    }
}

TEST_F(EstadioSim, UnaEsquinaQueFallaHundeElEstadioModularPeroUnaGruaNo)
{
    MapaEstTest("gen\\exterior.bsp", {"x.gif"});
    for (const char* p : {"esquinaSO01", "esquinaSE01", "esquinaNO01", "fondoS01"})
        MapaEstTest(std::string("gen\\") + p + ".bsp", {"x.gif"});
    SBloqueModularSim b;
    b.anPiezas[SBloqueModularSim::kEsquinas] = 2;
    b.anPiezas[SBloqueModularSim::kSur] = 3;
    CEstadioSim e;
    EXPECT_FALSE(e.CargarModular("gen", "pub", &b, 1, 0, 1));
    EXPECT_FALSE(e.Creado());
    ASSERT_EQ(e.NumPiezas(), 4);  // the missing corner was the last file tried
    EXPECT_EQ(e.FicherosPiezas().back(), "gen\\esquinaNE01.bsp");

    // Without the corners, the south end's missing crane does not matter.
    b.anPiezas[SBloqueModularSim::kEsquinas] = 0;
    CEstadioSim e2;
    EXPECT_TRUE(e2.CargarModular("gen", "pub", &b, 1, 0, 1));
    EXPECT_EQ(e2.FicherosPiezas(), (std::vector<std::string>{"gen\\fondoS01.bsp", "gen\\gruaS.bsp"}));
    // Without the outer model nothing is built.
    CEstadioSim e3;
    EXPECT_FALSE(e3.CargarModular("gen", "pub", &b, 1, 1, 1));
    EXPECT_EQ(e3.NumPiezas(), 0);
}

TEST_F(EstadioSim, LetrasDelPublicoModularYNombresRegistradosUnaVez)
{
    MapaEstTest("gen\\exterior.bsp", {"a201.gif", "b202.gif", "d103.gif", "q101.gif"});
    MapaEstTest("gen\\fondoS01.bsp", {"A201.GIF", "c201.gif"});
    SBloqueModularSim b;
    b.anPiezas[SBloqueModularSim::kSur] = 2;
    b.aNiveles[0][SBloqueModularSim::kSur] = 4;    // "a20n" follows the south end: level 4 gives "c"
    b.aNiveles[1][SBloqueModularSim::kEste] = 9;   // "b20n" the east side: 9 is past "d", so "a"
    b.aNiveles[2][SBloqueModularSim::kEsquinas] = 6;  // "x10n" the corners: 6 gives "d"
    b.aNiveles[0][SBloqueModularSim::kNorte] = 2;  // "c20n" the north end: 2 gives "b"
    CEstadioSim e;
    ASSERT_TRUE(e.CargarModular("gen", "pub", &b, 1, 0, 0));
    const CPublicoSim& p = e.m_Publico;
    ASSERT_EQ(p.NumEntradas(), 4);
    struct Esperado {
        const char* nombre;
        char letra;
    };
    const Esperado esperados[] = {{"a201.gif", 'c'}, {"b202.gif", 'a'}, {"d103.gif", 'd'}, {"c201.gif", 'b'}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(p.Entrada(i).szNombre, esperados[i].nombre) << i;
        EXPECT_EQ(p.Entrada(i).cLetra, esperados[i].letra) << i;
    }
    EXPECT_EQ(p.Entrada(0).pModelo, static_cast<const Bsp_Map*>(&e));  // the first model keeps it
    EXPECT_EQ(p.Entrada(3).pModelo, static_cast<const Bsp_Map*>(&e.Pieza(0)));
    // Without the crowd nothing is registered.
    CEstadioSim sin;
    ASSERT_TRUE(sin.CargarModular("gen", "pub", &b, 1, 0, 1));
    EXPECT_EQ(sin.m_Publico.NumEntradas(), 0);
}

TEST_F(EstadioSim, FilasDelPublicoCada250ms)
{
    MapaEstTest("propio.bsp", {"a101.gif", "b203.gif", "cesped.gif"});
    // Frames of crowd set 2: a grey level per letter and row.
    for (char c : {'A', 'B'})
        for (int i = 1; i <= 5; ++i)
            GifGrisEstTest(std::string("pub\\") + c + "20" + std::to_string(i) + ".gif", 4, 4,
                           (c == 'A' ? 0 : 100) + 10 * i);
    CGFXSurface fija;
    ASSERT_TRUE(fija.Create(4, 4, 32));
    gfxTextureList.Anyade("A101.GIF", fija);
    gfxTextureList.Anyade("B203.GIF", fija);

    CEstadioSim e;
    e.CargarEstadio("propio.bsp", "pub", 2, 0);
    ASSERT_TRUE(e.Creado());
    CPublicoSim& p = e.m_Publico;
    ASSERT_EQ(p.NumEntradas(), 2);
    EXPECT_STREQ(p.Entrada(0).szNombre, "A101.GIF");
    EXPECT_STREQ(p.Entrada(1).szNombre, "B203.GIF");
    // The grey level the model shows now for an entry.
    auto gris = [&](int entrada) {
        const CGFX3DTexture* t = e.GetTextura(e.IndiceTextura(p.Entrada(entrada).szNombre));
        return t ? static_cast<int>(t->GetPixel(0, 0) & 0xFF) : -1;
    };
    EXPECT_EQ(p.m_nFila, 0);
    EXPECT_EQ(gris(0), 10);
    EXPECT_EQ(gris(1), 110);

    p.Animar(20000);
    struct Paso {
        int ms;
        int fila;
    };
    const Paso pasos[] = {{100, 1}, {150, 2}, {249, 2}, {1, 3}, {250, 4}, {250, 1}, {500, 3}};
    for (const Paso& s : pasos) {
        p.Paso(s.ms);
        EXPECT_EQ(p.m_nFila, s.fila) << p.m_nTranscurrido;
        EXPECT_EQ(gris(0), 10 * (s.fila + 1)) << p.m_nTranscurrido;
        EXPECT_EQ(gris(1), 100 + 10 * (s.fila + 1)) << p.m_nTranscurrido;
    }
    // The limit passed: back to row 0.
    p.Animar(1000);
    p.Paso(1000);
    EXPECT_EQ(p.m_nFila, 1);
    p.Paso(1);
    EXPECT_EQ(p.m_nFila, 0);
    EXPECT_EQ(p.m_bAnimando, 0);
    // A stopped crowd stays on row 0; crowd set 0 never celebrates.
    p.Animar(20000);
    p.Parar();
    p.Paso(300);
    EXPECT_EQ(p.m_nFila, 0);
    p.m_nConjunto = 0;
    p.Animar(20000);
    p.Paso(300);
    EXPECT_EQ(p.m_nFila, 0);
    EXPECT_EQ(gris(0), 10);
}

TEST_F(EstadioSim, CeldasDeLasVallas)
{
    // 32 boards of 128 x 31 in two columns, board k in grey 7 + 8 k.
    CGFXSurface s;
    ASSERT_TRUE(s.Create(256, 496, 8));
    for (int k = 0; k < 32; ++k)
        for (int y = 0; y < 31; ++y)
            for (int x = 0; x < 128; ++x)
                s.SetPixel((k % 2) * 128 + x, (k / 2) * 31 + y, CColor(7 + 8 * k, 7 + 8 * k, 7 + 8 * k));
    CrearCarpeta("vallas");
    ASSERT_TRUE(s.SaveGIF("vallas\\vallas.gif"));
    uint8_t bytes[32];
    for (int k = 0; k < 32; ++k)
        bytes[k] = static_cast<uint8_t>(31 - k);
    bytes[3] = 200;  // no such board: its cell stays black

    // Nothing to compose while the list holds neither texture.
    EXPECT_FALSE(ComponerVallas("vallas", bytes));

    CGFXSurface pequena;
    ASSERT_TRUE(pequena.Create(8, 8, 32));
    gfxTextureList.Anyade("vallas01.gif", pequena);
    gfxTextureList.Anyade("VALLAS02.GIF", pequena);
    EXPECT_FALSE(ComponerVallas("sinvallas", bytes));  // no boards picture
    ASSERT_TRUE(ComponerVallas("vallas", bytes));
    const CGFX3DTexture* t1 = gfxTextureList.Busca("vallas01.gif");
    const CGFX3DTexture* t2 = gfxTextureList.Busca("vallas02.gif");
    ASSERT_EQ(t1->Width(), 256);
    ASSERT_EQ(t1->Height(), 256);
    struct Celda {
        const CGFX3DTexture* t;
        int x, y;
        int tablero;  // -1: black
    };
    const Celda celdas[] = {
        {t1, 0, 0, 31},          // cell 0 takes byte 0
        {t1, 128 + 5, 62, 26},   // cell 5 (right column, third row) takes byte 5
        {t1, 127, 30, 31},       // the last pixel of cell 0
        {t1, 128, 31, -1},       // cell 3: board 200
        {t1, 128, 7 * 31 + 30, 16},  // cell 15
        {t2, 0, 0, 15},          // the second texture starts at byte 16
        {t2, 200, 100, 8},       // cell 7 takes byte 23
        {t1, 10, 250, -1},       // below the 16 cells
    };
    for (const Celda& c : celdas) {
        const uint32_t gris = c.tablero < 0 ? 0u : static_cast<uint32_t>(7 + 8 * c.tablero);
        EXPECT_EQ(c.t->GetPixel(c.x, c.y), 0xFF000000u | gris << 16 | gris << 8 | gris) << c.x << "," << c.y;
    }
}

// The match's flow starts and stops the crowd, and the loop steps it frame by frame.
TEST_F(EstadioSim, ElPartidoAnimaAlPublico)
{
    MapaEstTest("propio.bsp", {"a101.gif"});
    simtest::CPartidoPrueba p;
    CSimulador& s = *p.sim;
    CPublicoSim& pub = s.m_Estadio.m_Publico;
    // The load's first flow step ran in the kick-off sequence: 200 s of celebration.
    EXPECT_EQ(pub.m_bAnimando, 1);
    EXPECT_EQ(pub.m_nLimite, 200000);
    // Without a stadium nothing steps it.
    const int antes = pub.m_nTranscurrido;
    simtest::g_nReloj = s.m_nTiempoTick + 100;
    s.PasoFrame(simtest::g_nReloj);
    EXPECT_EQ(pub.m_nTranscurrido, antes);
    // With one, each frame adds its ticks' milliseconds and the rows turn.
    s.m_Estadio.CargarEstadio("propio.bsp", "pub", 1, 0);
    ASSERT_TRUE(s.m_Estadio.Creado());
    pub.Animar(200000);
    simtest::g_nReloj = s.m_nTiempoTick + 100;  // 3 ticks
    s.PasoFrame(simtest::g_nReloj);
    EXPECT_EQ(pub.m_nTranscurrido, 99);
    EXPECT_EQ(pub.m_nFila, 1);
    // A paused match leaves the crowd as it is (from the frame after the pause is seen).
    s.m_bPausa = 1;
    simtest::g_nReloj += 100;
    s.PasoFrame(simtest::g_nReloj);
    const int pausado = pub.m_nTranscurrido;
    simtest::g_nReloj += 200;
    s.PasoFrame(simtest::g_nReloj);
    EXPECT_EQ(pub.m_nTranscurrido, pausado);
    s.m_bPausa = 0;
    // A goal: 20 s.
    s.GolMarcado(6);
    EXPECT_EQ(pub.m_nLimite, 20000);
    EXPECT_EQ(pub.m_nTranscurrido, 0);
}

TEST_F(EstadioSim, EnPaletaSeAjustanElModeloYSusPiezas)
{
    MapaEstTest("gen\\exterior.bsp", {"muro.gif"});
    MapaEstTest("gen\\fondoS01.bsp", {"grada.gif"});
    SBloqueModularSim b;
    b.anPiezas[SBloqueModularSim::kSur] = 2;
    CEstadioSim e;
    ASSERT_TRUE(e.CargarModular("gen", "pub", &b, 1, 0, 1));
    CGFX3DTexture muro, grada;
    ASSERT_TRUE(muro.Create(2, 1));
    ASSERT_TRUE(grada.Create(2, 1));
    muro.SetPixel(0, 0, 0xFF102030u);
    grada.SetPixel(1, 0, 0x80F0E0D0u);
    ASSERT_TRUE(e.CambiarTextura("muro.gif", &muro));
    ASSERT_TRUE(e.Pieza(0).CambiarTextura("grada.gif", &grada));
    CGFXPalette paleta;
    paleta.Set(7, CColor(1, 2, 3));
    e.AjustarEnPaleta(paleta, 7, 1);  // one entry: every texel takes it, alpha kept
    EXPECT_EQ(muro.GetPixel(0, 0), 0xFF010203u);
    EXPECT_EQ(grada.GetPixel(1, 0), 0x80010203u);
}

// The generated simulator data: the generic stadium of every piece count by day and night, with
// its crowd frames, and the hoardings composed from its boards picture.
// The crowd's marked clothes: magenta the home club's, cyan the away club's, pure or shaded
// towards black, exactly or as the colour cube of older pictures keeps them (green in steps of 42,
// blue of 51); darker than a quarter, or any other colour, is no mark.
TEST(EstadioSimMarcas, LadoYTonoDeUnaMarca)
{
    const struct {
        uint32_t argb;
        int lado, nivel;
    } casos[] = {{0xFFFF00FF, 0, 255}, {0xFFB200B2, 0, 178}, {0x80400040, 0, 64}, {0xFF3F003F, -1, 0},
                 {0xFF00FFFF, 1, 255}, {0xFF00D4CC, 1, 204}, {0xFF00AA99, 1, 153}, {0xFF007F33, -1, 0}, {0xFF802080, -1, 0}, {0xFFFF00FE, -1, 0},
                 {0xFF000000, -1, 0},  {0xFFF0F0F0, -1, 0}};
    for (const auto& c : casos) {
        int nivel = -5;
        EXPECT_EQ(CPublicoSim::LadoDeMarca(c.argb, nivel), c.lado) << std::hex << c.argb;
        EXPECT_EQ(nivel, c.nivel) << std::hex << c.argb;
    }
}

// The generated crowd wears the clubs' shirts: no mark is left once the frames are taken, most
// marked supporters wear the home colour and fewer the away colour, shaded as marked (the collar at
// seven tenths), and colours given later paint them again.
TEST_F(EstadioSim, ElPublicoVisteLosColoresDeLosClubes)
{
    CResumenSimgen r;
    ASSERT_TRUE(GeneraImagenesSimgen(COpcionesSimgen(), r));
    ASSERT_TRUE(GeneraModelosSimgen(COpcionesSimgen(), r));
    SBloqueModularSim b;
    for (int i = 0; i < 5; ++i)
        b.anPiezas[i] = 2;
    // Tiers of every crowd letter.
    for (int fila = 0; fila < 3; ++fila)
        for (int grada = 0; grada < 5; ++grada)
            b.aNiveles[fila][grada] = static_cast<uint8_t>(2 * ((fila + grada) % 4));
    CEstadioSim e;
    e.CargarModular("simuldat\\Estadios\\generico", "simuldat\\estadios\\texturas", &b, 2, 0, 0);
    ASSERT_TRUE(e.Creado());
    CPublicoSim& p = e.m_Publico;
    ASSERT_GT(p.NumEntradas(), 0);
    auto contar = [&p](uint32_t color) {
        int n = 0;
        for (int i = 0; i < p.NumEntradas(); ++i)
            for (int fila = 0; fila < CPublicoSim::kFilas; ++fila)
                if (const CGFX3DTexture* t = p.Fotograma(fila, i))
                    for (uint32_t px : t->Pixeles()) {
                        int nivel = 0;
                        n += color == 0xFFFFFFFF ? CPublicoSim::LadoDeMarca(px, nivel) >= 0 : (px & 0xFFFFFF) == color;
                    }
        return n;
    };
    EXPECT_EQ(contar(0xFFFFFFFF), 0) << "a mark left unpainted";
    EXPECT_GT(contar(CPublicoSim::kColorLocalSinDato), contar(CPublicoSim::kColorVisitanteSinDato));
    EXPECT_GT(contar(CPublicoSim::kColorVisitanteSinDato), 0);
    // Green and white sides: 0x30F050 at full, its collar (marked at seven tenths, 178 of 255, the
    // picture keeping its own colours) 0x21A737: 48, 240 and 80 times 178 / 255.
    // The few supporters in a shirt of their own that happens to be the default home colour keep it.
    const int rojos = contar(CPublicoSim::kColorLocalSinDato);
    p.PonerColores(0x30F050, 0xF8F8F8);
    const int verdes = contar(0x30F050), blancos = contar(0xF8F8F8);
    EXPECT_EQ(contar(CPublicoSim::kColorLocalSinDato), rojos - verdes);
    EXPECT_GT(verdes, blancos);
    EXPECT_GT(blancos, 0);
    EXPECT_GT(contar(0x21A737), 0);
    // A model's own picture of an entry, loaded with the stadium after the frames, is painted too.
    CGFXSurface propia;
    ASSERT_TRUE(propia.Create(4, 4, 32));
    propia.FillRect(CRectangulo(0, 0, 4, 4), CColor(255, 0, 255));
    ASSERT_NE(gfxTextureList.Anyade(p.Entrada(0).szNombre, propia), nullptr);
    p.PonerColores(0x30F050, 0xF8F8F8);
    EXPECT_EQ(gfxTextureList.Busca(p.Entrada(0).szNombre)->GetPixel(2, 2) & 0xFFFFFF, 0x30F050u);
    // So is a crowd picture of a tier that is no entry (its rows never celebrate).
    bool entrada = false;
    for (int i = 0; i < p.NumEntradas(); ++i)
        entrada |= std::string(p.Entrada(i).szNombre) == "k405.gif";
    ASSERT_FALSE(entrada);
    ASSERT_NE(gfxTextureList.Anyade("k405.gif", propia), nullptr);
    p.PonerColores(0x30F050, 0xF8F8F8);
    EXPECT_EQ(gfxTextureList.Busca("k405.gif")->GetPixel(1, 3) & 0xFFFFFF, 0x30F050u);
}

TEST_F(EstadioSim, ElEstadioGenericoDeLosDatosGenerados)
{
    CResumenSimgen r;
    ASSERT_TRUE(GeneraModelosSimgen(COpcionesSimgen(), r));
    ASSERT_TRUE(GeneraImagenesSimgen(COpcionesSimgen(), r));
    struct Caso {
        int cuenta;
        int piezas;  // corners 4 x (n / 2); ends and sides 4 x (n / 2), and 4 cranes for 1, 3 and 5
    };
    const Caso casos[] = {{0, 0}, {1, 4}, {2, 8}, {3, 12}, {5, 20}, {7, 24}};
    for (uint8_t noche : {0, 1})
        for (const Caso& k : casos) {
            SBloqueModularSim b;
            for (int i = 0; i < 5; ++i)
                b.anPiezas[i] = k.cuenta;
            CEstadioSim e;
            e.CargarModular("simuldat\\Estadios\\generico", "simuldat\\estadios\\texturas", &b, 2, noche, 0);
            EXPECT_TRUE(e.Creado()) << k.cuenta << " " << int(noche);
            EXPECT_EQ(e.NumPiezas(), k.piezas) << k.cuenta;
            const CPublicoSim& p = e.m_Publico;
            if (k.cuenta >= 2) {
                EXPECT_GE(p.NumEntradas(), 4) << k.cuenta;
            }
            for (int i = 0; i < p.NumEntradas(); ++i)
                for (int fila = 0; fila < CPublicoSim::kFilas; ++fila)
                    EXPECT_NE(p.Fotograma(fila, i), nullptr) << p.Entrada(i).szNombre << " " << fila;
        }

    CGFXSurface tableros;
    ASSERT_TRUE(tableros.Create("simuldat\\estadios\\texturas\\vallas.gif"));
    CGFXSurface blanca;
    ASSERT_TRUE(blanca.Create(8, 8, 32));
    gfxTextureList.Anyade("vallas01.gif", blanca);
    uint8_t bytes[32];
    for (int k = 0; k < 32; ++k)
        bytes[k] = static_cast<uint8_t>((k * 5) % 32);
    ASSERT_TRUE(ComponerVallas("simuldat\\estadios\\texturas", bytes));
    const CGFX3DTexture* t = gfxTextureList.Busca("vallas01.gif");
    // Cell 3 (right column, second row) shows board 15 (right column, eighth row).
    for (int y = 0; y < 31; y += 5)
        for (int x = 0; x < 128; x += 9)
            EXPECT_EQ(t->GetPixel(128 + x, 31 + y) & 0xFFFFFFu, tableros.GetPixel(128 + x, 7 * 31 + y)) << x << "," << y;
}

// The triangles of maps (each polygon's fan), for the sight-line checks of the generated stadium.
struct STrianguloVistas {
    C3DPoint a, b, c;
    std::string textura;  // the polygon's picture
};
void TriangulosVistas(const Bsp_Map& m, std::vector<STrianguloVistas>& t)
{
    for (int i = 0; i < m.GetNumPoligonos(); ++i) {
        const Bsp_Map::SPoligono& p = m.GetPoligono(i);
        const C3DPoint& a = m.GetVertice(static_cast<int>(p.nPrimero)).vPos;
        const std::string textura =
            p.nTextura >= 0 && p.nTextura < m.GetNumTexturas() ? m.GetNombreTextura(p.nTextura) : "";
        for (uint32_t k = 1; k + 1 < p.nNum; ++k)
            t.push_back({a, m.GetVertice(static_cast<int>(p.nPrimero + k)).vPos,
                         m.GetVertice(static_cast<int>(p.nPrimero + k + 1)).vPos, textura});
    }
}
void TriangulosEstadioVistas(const CEstadioSim& e, std::vector<STrianguloVistas>& t)
{
    TriangulosVistas(e, t);
    for (int i = 0; i < e.NumPiezas(); ++i)
        TriangulosVistas(e.Pieza(i), t);
}

// The share of the way from `o` along `d` at which the ray meets the triangle; -1 when it does not.
double CorteVistas(const C3DPoint& o, const C3DPoint& d, const STrianguloVistas& t)
{
    const double e1[3] = {t.b.x - t.a.x, t.b.y - t.a.y, t.b.z - t.a.z};
    const double e2[3] = {t.c.x - t.a.x, t.c.y - t.a.y, t.c.z - t.a.z};
    const double p[3] = {d.y * e2[2] - d.z * e2[1], d.z * e2[0] - d.x * e2[2], d.x * e2[1] - d.y * e2[0]};
    const double det = e1[0] * p[0] + e1[1] * p[1] + e1[2] * p[2];
    if (std::fabs(det) < 1e-12)
        return -1.0;
    const double s[3] = {o.x - t.a.x, o.y - t.a.y, o.z - t.a.z};
    const double u = (s[0] * p[0] + s[1] * p[1] + s[2] * p[2]) / det;
    constexpr double kHolgura = 1e-6;  // a ray along the seam of a polygon's two triangles meets one of them
    if (u < -kHolgura || u > 1.0 + kHolgura)
        return -1.0;
    const double q[3] = {s[1] * e1[2] - s[2] * e1[1], s[2] * e1[0] - s[0] * e1[2], s[0] * e1[1] - s[1] * e1[0]};
    const double v = (d.x * q[0] + d.y * q[1] + d.z * q[2]) / det;
    if (v < -kHolgura || u + v > 1.0 + kHolgura)
        return -1.0;
    return (e2[0] * q[0] + e2[1] * q[1] + e2[2] * q[2]) / det;
}

// The generic stadium of the generated data with the same tier count in every slot.
void EstadioGeneradoVistas(CEstadioSim& e, int cuenta, uint8_t noche)
{
    SBloqueModularSim b;
    for (int i = 0; i < 5; ++i)
        b.anPiezas[i] = cuenta;
    e.CargarModular("simuldat\\Estadios\\generico", "simuldat\\estadios\\texturas", &b, 2, noche, 1);
}

// The faces of that stadium and of its pieces.
void CarasEstadioGeneradoVistas(int cuenta, uint8_t noche, std::vector<STrianguloVistas>& caras)
{
    CEstadioSim e;
    EstadioGeneradoVistas(e, cuenta, noche);
    ASSERT_TRUE(e.Creado());
    TriangulosEstadioVistas(e, caras);
}

// The cameras that look at the play from beyond the stands see the whole pitch over them: the
// broadcast camera on either side (69 m out from the halfway line of a 105 x 68 pitch, 30 m up
// where it cuts to the play, the lowest it goes) and the eight fixed ones (40 m up), from anywhere
// along the pitch to anywhere on it out to its lines, the ball on the grass. The generated stands'
// back wall leaned over the rows towards the pitch on the near side (and at one end): from the
// broadcast camera it hid the near touchline, and a throw-in was watched through the stand.
// Every tier count without the camera cranes (which stand in front of the broadcast camera).
TEST_F(EstadioSim, LasCamarasDeFueraVenTodoElCampoPorEncimaDeLasGradas)
{
    CResumenSimgen r;
    ASSERT_TRUE(GeneraModelosSimgen(COpcionesSimgen(), r));
    const float L = 52.5f, W = 34.0f, X = L + 35.0f, Y = W + 35.0f;
    std::vector<C3DPoint> ojos;
    for (float s : {-1.0f, 1.0f})
        for (float x = -L; x <= L + 0.1f; x += L / 2.0f)
            ojos.push_back(C3DPoint(x, s * Y, 30.0f));
    for (float px : {-1.0f, 0.0f, 1.0f})
        for (float py : {-1.0f, 0.0f, 1.0f})
            if (px != 0.0f || py != 0.0f)
                ojos.push_back(C3DPoint(px * X, py * Y, 40.0f));
    std::vector<C3DPoint> objetivos;
    for (float x = -L; x <= L + 0.1f; x += L / 7.0f)
        for (float y = -W; y <= W + 0.1f; y += W / 4.0f)
            objetivos.push_back(C3DPoint(x, y, 0.12f));
    for (const auto& [cuenta, noche] : {std::pair<int, uint8_t>{0, 0}, {2, 0}, {4, 1}, {6, 0}, {6, 1}}) {
        SCOPED_TRACE(testing::Message() << "tiers " << cuenta << (noche ? " by night" : " by day"));
        std::vector<STrianguloVistas> caras;
        ASSERT_NO_FATAL_FAILURE(CarasEstadioGeneradoVistas(cuenta, noche, caras));
        ASSERT_GT(caras.size(), 20u);
        int tapadas = 0;
        for (const C3DPoint& o : ojos)
            for (const C3DPoint& p : objetivos) {
                const C3DPoint d = p - o;
                for (const STrianguloVistas& t : caras) {
                    const double k = CorteVistas(o, d, t);
                    if (k > 1e-4 && k < 1.0 - 1e-4) {
                        if (++tapadas <= 5)
                            ADD_FAILURE() << "from (" << o.x << ", " << o.y << ", " << o.z << ") the point (" << p.x
                                          << ", " << p.y << ") is hidden by the face at (" << t.a.x << ", " << t.a.y
                                          << ", " << t.a.z << ")";
                        break;
                    }
                }
            }
        EXPECT_EQ(tapadas, 0);
    }
}

// A crowd picture of the generated stands: a letter, the set, "0", the frame.
bool EsPublicoVistas(const std::string& textura)
{
    return textura.size() == 8 && textura[0] >= 'a' && textura[0] <= 'd' && textura[2] == '0' &&
           textura.compare(4, 4, ".gif") == 0;
}

// Seen from across the ground, every tier of the far stand shows its crowd: each tier's rows rose
// from the ground behind the one in front, whose back wall and the 2 m of wall leaning on top of it
// hid them, so that from the broadcast camera and from the pitch the stands read as their grey
// walls. From the pitch (a player's eye) and from the broadcast camera, the middle of every riser of
// the far side's long stand is seen, the first face on the way a crowd face.
TEST_F(EstadioSim, DesdeElOtroLadoSeVeElPublicoDeCadaAnillo)
{
    CResumenSimgen r;
    ASSERT_TRUE(GeneraModelosSimgen(COpcionesSimgen(), r));
    const C3DPoint ojos[] = {{0.0f, -30.0f, 1.7f}, {-40.0f, -20.0f, 1.7f}, {0.0f, -69.0f, 30.0f}, {52.5f, -69.0f, 31.0f}};
    for (int cuenta : {2, 4, 6}) {
        SCOPED_TRACE(testing::Message() << "tiers " << cuenta / 2);
        std::vector<STrianguloVistas> caras;
        ASSERT_NO_FATAL_FAILURE(CarasEstadioGeneradoVistas(cuenta, 0, caras));
        // The risers of the far long stand: upright crowd faces across it, beyond its hoardings.
        std::vector<C3DPoint> contrahuellas;
        float fondo = 0.0f;
        for (const STrianguloVistas& t : caras)
            if (EsPublicoVistas(t.textura) && t.a.y > 39.0f && std::fabs(t.a.y - t.b.y) < 1e-3f &&
                std::fabs(t.a.y - t.c.y) < 1e-3f && std::fabs(t.a.x) < 58.5f && std::fabs(t.b.x) < 58.5f) {
                contrahuellas.push_back(C3DPoint((t.a.x + t.b.x + t.c.x) / 3.0f, t.a.y, (t.a.z + t.b.z + t.c.z) / 3.0f));
                fondo = std::max(fondo, t.a.y);
            }
        ASSERT_GT(contrahuellas.size(), 4u);
        // Each tier is 6 m deep: the last tier's rows reach 6 m further back for each tier more.
        EXPECT_GT(fondo, 40.0f + 6.0f * static_cast<float>(cuenta / 2 - 1)) << "a tier without crowd";
        int tapadas = 0;
        for (const C3DPoint& o : ojos)
            for (const C3DPoint& p : contrahuellas) {
                const C3DPoint d = p - o;
                double primero = 2.0;
                const STrianguloVistas* cara = nullptr;
                for (const STrianguloVistas& t : caras) {
                    const double k = CorteVistas(o, d, t);
                    if (k > 1e-4 && k < primero) {
                        primero = k;
                        cara = &t;
                    }
                }
                if (cara && !EsPublicoVistas(cara->textura) && ++tapadas <= 5)
                    ADD_FAILURE() << "from (" << o.x << ", " << o.y << ", " << o.z << ") the riser at (" << p.x << ", "
                                  << p.y << ", " << p.z << ") is hidden by a face of " << cara->textura << " at ("
                                  << cara->a.x << ", " << cara->a.y << ", " << cara->a.z << ")";
            }
        EXPECT_EQ(tapadas, 0);
    }
}

// The hoardings in front of the stands: boards of about 4 m side by side (each shows one cell of its
// texture), from the ground to 1 m, and the stand's crowd starts on their top edge: the first riser
// stood in the hoardings' plane from 0.5 m, so the two fought over the same pixels, and the
// hoardings' one quad stretched the whole texture (eight rows of boards) over 1 m.
TEST_F(EstadioSim, LasVallasSonTablerosDelanteDelPublico)
{
    CResumenSimgen r;
    ASSERT_TRUE(GeneraModelosSimgen(COpcionesSimgen(), r));
    CEstadioSim e;
    EstadioGeneradoVistas(e, 2, 0);
    ASSERT_TRUE(e.Creado());
    std::vector<STrianguloVistas> caras;
    TriangulosEstadioVistas(e, caras);
    std::set<int> tableros;  // the far long stand's boards, by their left end (decimetres)
    float altoVallas = 0.0f, bajoPublico = 100.0f;
    for (const STrianguloVistas& t : caras) {
        const bool plano = std::fabs(t.a.y - 40.0f) < 1e-3f && std::fabs(t.b.y - 40.0f) < 1e-3f &&
                           std::fabs(t.c.y - 40.0f) < 1e-3f && std::fabs(t.a.x) < 58.5f;
        if (!plano)
            continue;
        const float z0 = std::min({t.a.z, t.b.z, t.c.z}), z1 = std::max({t.a.z, t.b.z, t.c.z});
        if (t.textura == "vallas01.gif") {
            altoVallas = std::max(altoVallas, z1);
            tableros.insert(static_cast<int>(std::lround(10.0f * std::min({t.a.x, t.b.x, t.c.x}))));
        } else if (EsPublicoVistas(t.textura)) {
            bajoPublico = std::min(bajoPublico, z0);
        }
    }
    EXPECT_NEAR(altoVallas, 1.0f, 1e-3f);
    EXPECT_GE(bajoPublico, altoVallas - 1e-3f) << "the crowd's first row overlaps the hoardings";
    // 116 m of stand: 29 boards of 4 m (more pieces where the map splits a board).
    EXPECT_GE(tableros.size(), 29u);
}

// Wherever a camera looks from its usual places, it meets grass, a stand, the ground around them or
// the sky dome, never the empty background: the generated grass covers 120 x 84 m and the stands
// used to leave the corners, the ends beside the end stands and everything behind them open, which
// showed black beyond the goal lines and behind the near stand; and the dome was open at the top,
// which a goal kick framed 1 m up on the goal line showed black above the far stand. From the
// broadcast and fixed cameras, a restart framed from the corner flag, from the goal line and from in
// front of the near stand, and the pitch-side shots 1 m up: every heading, from straight down to
// straight up.
TEST_F(EstadioSim, DesdeLasCamarasNoSeVeElFondoVacio)
{
    CResumenSimgen r;
    ASSERT_TRUE(GeneraModelosSimgen(COpcionesSimgen(), r));
    Bsp_Map cesped, cielo;
    ASSERT_TRUE(cesped.Create("simuldat\\cespedes\\normal\\CESPEDnormaldia01.bsp", 1));
    ASSERT_TRUE(cielo.Create("simuldat\\cespedes\\cielo.bsp", 1));
    const C3DPoint ojos[] = {
        {0.0f, -69.0f, 30.0f},  {52.5f, -69.0f, 31.0f}, {-87.5f, 69.0f, 40.0f}, {87.5f, 0.0f, 40.0f},
        {52.5f, 34.0f, 2.0f},   {-52.5f, -34.0f, 2.0f}, {53.5f, 0.0f, 1.0f},    {20.0f, -39.0f, 3.0f},
        {-50.0f, 38.0f, 1.0f},  {55.0f, 20.0f, 1.0f},   {0.0f, 0.0f, 1.7f},
    };
    constexpr float kGrado = 3.14159265f / 180.0f;
    for (const auto& [cuenta, noche] : {std::pair<int, uint8_t>{0, 0}, {2, 0}, {4, 1}, {6, 0}}) {
        SCOPED_TRACE(testing::Message() << "tiers " << cuenta << (noche ? " by night" : " by day"));
        std::vector<STrianguloVistas> caras;
        ASSERT_NO_FATAL_FAILURE(CarasEstadioGeneradoVistas(cuenta, noche, caras));
        TriangulosVistas(cesped, caras);
        TriangulosVistas(cielo, caras);
        int vacias = 0;
        for (const C3DPoint& o : ojos)
            for (int rumbo = 0; rumbo < 360; rumbo += 5)
                for (float bajada : {-89.0f, -60.0f, -35.0f, -15.0f, -3.0f, 0.5f, 2.0f, 5.0f, 9.0f, 15.0f, 25.0f, 40.0f,
                                     60.0f, 89.0f}) {
                    const float a = static_cast<float>(rumbo) * kGrado, b = bajada * kGrado;
                    const C3DPoint d(std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), -std::sin(b));
                    bool toca = false;
                    for (std::size_t i = 0; i < caras.size() && !toca; ++i)
                        toca = CorteVistas(o, d, caras[i]) > 0.0;
                    if (!toca && ++vacias <= 5)
                        ADD_FAILURE() << "from (" << o.x << ", " << o.y << ", " << o.z << ") heading " << rumbo
                                      << ", " << bajada << " degrees down (up when negative): nothing drawn";
                }
        EXPECT_EQ(vacias, 0);
    }
}

TEST(EstadioSimPuntos, PuntoDeReferenciaONada)
{
    Bsp_Map m;
    m.Nuevo();
    m.AnyadePtRef(1, 2, C3DPoint(3, 4, 5));
    C3DPoint p(9, 9, 9);
    PuntoReferenciaBsp(m, p, 1, 2);
    EXPECT_FLOAT_EQ(p.y, 4.0f);
    PuntoReferenciaBsp(m, p, 1, 3);
    EXPECT_FLOAT_EQ(p.x, 0.0f);
    EXPECT_FLOAT_EQ(p.z, 0.0f);
}

}  // namespace
