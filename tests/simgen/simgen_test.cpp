// The simulator data's generator: every path the loader opens loads through the engine, the records pass their checks and searches find them, one seed gives the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "comun/carpeta_temporal.h"
#include "platform/lienzo/3d/contenedor.h"
#include "platform/lienzo/3d/esqueleto.h"
#include "platform/lienzo/3d/mapa.h"
#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/3d/modelo.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/gif.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/win/rutas.h"
#include "tools/simgen/catalogo.h"
#include "tools/simgen/poses.h"
#include "tools/simgen/simgen.h"

namespace {

COpcionesSimgen OpcionesPrueba(uint32_t semilla)
{
    COpcionesSimgen o;
    o.m_nSemilla = semilla;
    o.m_Kits = {{5, 0xC01010, 0xFFFFFF}, {1203, 0x1030A0, 0xE0E020}};
    return o;
}

std::vector<uint8_t> BytesAnimacion(int registro, uint32_t semilla)
{
    CAnimacion a;
    if (!AnimacionSimgen(registro, semilla, a))
        return {};
    CEscritorL3D w(kL3DAnimacion);
    w.NombreEsqueleto(kEsqueletoSimgen);
    a.Guardar(w);
    return w.Datos();
}

std::map<std::string, std::vector<uint8_t>> LeeCarpeta(const std::string& raiz)
{
    std::map<std::string, std::vector<uint8_t>> m;
    for (const auto& e : std::filesystem::recursive_directory_iterator(raiz))
        if (e.is_regular_file()) {
            std::ifstream f(e.path(), std::ios::binary);
            m[std::filesystem::relative(e.path(), raiz).string()] =
                std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        }
    return m;
}

// The whole data set is made once into a temporary game folder for the tests that read it.
class SimgenCarpeta : public CarpetaJuegoTemporal {
protected:
    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        ASSERT_TRUE(GeneraSimgen(OpcionesPrueba(7), &m_Resumen));
    }
    CResumenSimgen m_Resumen;
};

TEST_F(SimgenCarpeta, CadaRutaDelCargadorCargaYLasComprobacionesPasan)
{
    const std::vector<SRutaSim> rutas = RutasSimgen(OpcionesPrueba(7));
    // The records, the gestures, the figures, the stadium pieces of every count by day and night, the kits.
    std::map<ETipoRutaSim, int> porTipo;
    for (const SRutaSim& r : rutas) {
        ++porTipo[r.eTipo];
        EXPECT_TRUE(CargaRutaSim(r)) << r.sRuta;
    }
    EXPECT_EQ(porTipo[kRutaGesto], 5);
    EXPECT_EQ(porTipo[kRutaMalla], 3);
    EXPECT_GT(porTipo[kRutaAnimacion], 400);  // 459 records, some sharing a file
    for (const char* ruta : {"simuldat\\Estadios\\generico\\esquinaNE03noche.bsp",
                             "simuldat\\Estadios\\generico\\gruaOnoche.bsp", "simuldat\\cespedes\\normal\\CESPEDnormaldia02.bsp",
                             "simuldat\\texturas\\camisetas\\b\\db1203.gif", "simuldat\\esquelanim\\carrerabalon.asq"}) {
        bool hallada = false;
        for (const SRutaSim& r : rutas)
            hallada = hallada || r.sRuta == ruta;
        EXPECT_TRUE(hallada) << ruta;
    }
    EXPECT_TRUE(m_Resumen.m_Errores.empty()) << m_Resumen.m_Errores.front();
    EXPECT_EQ(m_Resumen.m_nFicheros, static_cast<int>(LeeCarpeta(Real("")).size()));
}

TEST_F(SimgenCarpeta, LasTarjetasYLosBanderinesTienenSusColores)
{
    // The officials' props and the corner flags name a picture beside them: the cards in one colour
    // each, the flags quartered yellow and red (a missing picture drew them white).
    constexpr uint32_t kAmarillo = 0xF5D21E, kRojo = 0xDC1E1E;
    const struct {
        const char* modelo;
        std::set<uint32_t> colores;
    } casos[] = {
        {"simuldat\\modelos\\tarjetaamarilla.o3d", {kAmarillo}},
        {"simuldat\\modelos\\tarjetaRoja.o3d", {kRojo}},
        {"simuldat\\modelos\\banderin.o3d", {kAmarillo, kRojo}},
        {"simuldat\\modelos\\banderin.p3d", {kAmarillo, kRojo}},
    };
    for (const auto& c : casos) {
        CGFX3DModelo m;
        ASSERT_TRUE(m.Create(c.modelo)) << c.modelo;
        ASSERT_TRUE(m.NombreTextura()[0]) << c.modelo;
        CGFX3DTexture t;
        ASSERT_TRUE(t.Create((std::string("simuldat\\modelos\\") + m.NombreTextura()).c_str())) << c.modelo;
        std::set<uint32_t> vistos;
        for (int y = 0; y < t.Height(); ++y)
            for (int x = 0; x < t.Width(); ++x)
                vistos.insert(t.GetPixel(x, y) & 0xFFFFFFu);
        EXPECT_EQ(vistos, c.colores) << c.modelo;
    }
}

TEST_F(SimgenCarpeta, LasFigurasLlevanLaCabezaDeLosGestosYLosKitsSusColores)
{
    CGFX3DMallaElastica jugador;
    ASSERT_TRUE(jugador.Create("simuldat\\jugador.mpp"));
    CGFX3DAnimacionPieza gestos;
    for (const char* g : {"enfado", "dolor", "alegria", "cara neutra", "grito"})
        ASSERT_TRUE(gestos.AnyadeAnimacion((std::string("simuldat\\gestos\\") + g + ".pma").c_str())) << g;
    EXPECT_TRUE(jugador.SustituyePieza(CEsqHum::kCabeza, &gestos));
    // The goalkeepers' mesh: the same head (it plays the same gestures), sleeves and gloves in the
    // kit where the players' arms and hands are bare.
    CGFX3DMallaElastica portero;
    ASSERT_TRUE(portero.Create("simuldat\\portero.mpp"));
    EXPECT_TRUE(portero.SustituyePieza(CEsqHum::kCabeza, &gestos));
    const auto triangulos = [](const CGFX3DMallaElastica& m, const char* sub) {
        const int i = m.NumeroSubmodelo(sub);
        return i < 0 ? -1 : m.GetSubmodelo(i).nNum;
    };
    EXPECT_GT(triangulos(portero, "Ropa"), triangulos(jugador, "Ropa"));
    EXPECT_LT(triangulos(portero, "Piel "), triangulos(jugador, "Piel "));
    EXPECT_EQ(triangulos(portero, "Cabeza"), triangulos(jugador, "Cabeza"));
    // Both meshes are closed (every tube capped the way its sides turn, the back panel two-sided),
    // so that their shadows are drawn from the faces turned to the light alone and the renderer
    // leaves out the faces turned away from the eye.
    for (const CGFX3DMallaElastica* m : {&jugador, &portero}) {
        EXPECT_TRUE(m->Cerrada());
        EXPECT_NE(m->SentidoCaras(), 0);
    }
    // From afar each figure draws a coarser set (the tubes of eight sides or more with half as
    // many): under three fifths of the triangles, every submodel in it, closed and turning the
    // same way, over a part of the same vertices.
    for (CGFX3DMallaElastica* m : {&jugador, &portero}) {
        ASSERT_TRUE(m->TieneLejos());
        const std::size_t todos = m->GetIndices().size();
        m->Detalle(0.0f);
        EXPECT_LT(m->IndicesDibujo().size() * 5, todos * 3);
        EXPECT_GT(m->IndicesDibujo().size() * 5, todos * 2);
        for (int s = 0; s < m->GetNumSubmodelos(); ++s)
            EXPECT_GT(m->SubmodeloDibujo(s).nNum, 0u) << m->GetSubmodelo(s).szNombre;
        EXPECT_TRUE(m->CerradaDibujo());
        EXPECT_EQ(m->SentidoCarasDibujo(), m->SentidoCaras());
        std::set<uint32_t> usados(m->IndicesDibujo().begin(), m->IndicesDibujo().end());
        EXPECT_LT(usados.size(), static_cast<std::size_t>(m->GetNumVertices()));
        m->Detalle(1.0f);
    }
    // The boot drawn on the kit at (166, 174) to (198, 190) is worn on the feet alone: in the rest
    // pose, clothes vertices read from that rectangle only within 15 cm of the ground, and the
    // soles (under 3 cm: the socks end at the ankle, 6 cm up) read nothing else, on both meshes.
    for (CGFX3DMallaElastica* m : {&jugador, &portero}) {
        m->Deforma();
        const int ropa = m->NumeroSubmodelo("Ropa");
        ASSERT_GE(ropa, 0);
        const SSubmodelo& sub = m->GetSubmodelo(ropa);
        int enBota = 0;
        for (uint32_t i = sub.nPrimero * 3; i < (sub.nPrimero + sub.nNum) * 3; ++i) {
            const SVertice3D& v = m->GetVertices()[m->GetIndices()[i]];
            const bool bota = v.u * 256 >= 166 && v.u * 256 <= 198 && v.v * 256 >= 174 && v.v * 256 <= 190;
            if (bota) {
                EXPECT_LT(v.z, 15.0f) << "uv " << v.u << ", " << v.v;
            }
            if (v.z < 3.0f) {
                EXPECT_TRUE(bota) << "at height " << v.z << " uv " << v.u << ", " << v.v;
            }
            enBota += bota ? 1 : 0;
        }
        EXPECT_GT(enBota, 0);
    }
    EXPECT_GE(TriangulosFiguraSimgen(false), 600);
    EXPECT_LE(TriangulosFiguraSimgen(true), 800);

    // Team 5's home shirt in red with white, the back 128 x 64, the away kit the other way round.
    CGFX3DTexture camiseta, espalda, fuera;
    ASSERT_TRUE(camiseta.Create("simuldat\\texturas\\camisetas\\a\\ca0005.gif"));
    ASSERT_TRUE(espalda.Create("simuldat\\texturas\\camisetas\\a\\da0005.gif"));
    ASSERT_TRUE(fuera.Create("simuldat\\texturas\\camisetas\\b\\cb0005.gif"));
    EXPECT_EQ(camiseta.Width(), 256);
    EXPECT_EQ(camiseta.Height(), 256);
    EXPECT_EQ(espalda.Width(), 128);
    EXPECT_EQ(espalda.Height(), 64);
    auto rojo = [](uint32_t c) { return ((c >> 16) & 255) > 150 && ((c >> 8) & 255) < 60 && (c & 255) < 60; };
    EXPECT_TRUE(rojo(camiseta.GetPixel(70, 40)));
    EXPECT_TRUE(rojo(espalda.GetPixel(64, 32)));
    EXPECT_FALSE(rojo(fuera.GetPixel(70, 40)));
    EXPECT_TRUE(rojo(fuera.GetPixel(60, 170)));  // the away shorts take the first colour

    // Generic faces: a darker base for the second skin, hair masks white where the hair covers the face.
    CGFX3DTexture blanca, negra, mascara;
    ASSERT_TRUE(blanca.Create("simuldat\\texturas\\caras\\genericas\\TCB3.gif"));
    ASSERT_TRUE(negra.Create("simuldat\\texturas\\caras\\genericas\\TCN3.gif"));
    ASSERT_TRUE(mascara.Create("simuldat\\texturas\\caras\\genericas\\MPL1.gif"));
    EXPECT_GT(blanca.GetPixel(5, 5) & 0xFF, (negra.GetPixel(5, 5) & 0xFF) + 60);
    EXPECT_EQ(mascara.GetPixel(32, 4) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(mascara.GetPixel(32, 60) & 0xFFFFFF, 0u);
}

// The generic faces show a face where the head looks forward (the picture's middle columns, the
// brows at rows 22-23, the eyes at 26-28, the lips at 42-44): dark pupils on the base, and no hair
// style or beard covering the brows, the eyes or the lips.
TEST_F(SimgenCarpeta, LasCarasGenericasDejanVerOjosYBoca)
{
    const std::string caras = "simuldat\\texturas\\caras\\genericas\\";
    for (const char* base : {"TCB1", "TCN3", "TCM5", "TCO7"}) {
        CGFX3DTexture t;
        ASSERT_TRUE(t.Create((caras + base + ".gif").c_str())) << base;
        auto luz = [&](int x, int y) {
            const uint32_t c = t.GetPixel(x, y);
            return ((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255);
        };
        for (int x : {27, 36})
            EXPECT_LT(luz(x, 27) + 120, luz(20, 50)) << base << ": a pupil at " << x;
    }
    struct SCaso {
        const char* mascara;
        int x, y;  // a point of the face that must stay uncovered
    };
    const SCaso casos[] = {{"MPC1", 27, 23}, {"MPN1", 27, 23}, {"MPL1", 36, 27}, {"MPR1", 27, 23},
                           {"MBV1.GIF", 32, 43}, {"MBP1.GIF", 32, 44}, {"MBB1.GIF", 30, 43}};
    for (const SCaso& c : casos) {
        std::string nombre = caras + c.mascara;
        if (nombre.find('.') == std::string::npos)
            nombre += ".gif";
        CGFX3DTexture m;
        ASSERT_TRUE(m.Create(nombre.c_str())) << c.mascara;
        EXPECT_EQ(m.GetPixel(c.x, c.y) & 0xFFFFFF, 0u) << c.mascara << " covers the face at " << c.x << ", " << c.y;
    }
}

// A full stand (crowd set 4) seats someone on most of its 16 seats of a picture, and the frames
// differ (supporters rise and cheer).
TEST_F(SimgenCarpeta, ElPublicoLlenaLaGradaYSeMueve)
{
    CGFX3DTexture lleno, otro;
    ASSERT_TRUE(lleno.Create("simuldat\\estadios\\texturas\\a401.gif"));
    ASSERT_TRUE(otro.Create("simuldat\\estadios\\texturas\\a403.gif"));
    ASSERT_EQ(lleno.Width(), 64);
    const uint32_t fondo = lleno.GetPixel(1, 0) & 0xFFFFFF;  // above every head
    int ocupados = 0, distintos = 0;
    for (int asiento = 0; asiento < 16; ++asiento)
        ocupados += (lleno.GetPixel(4 * asiento + 1, 35) & 0xFFFFFF) != fondo;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 64; ++x)
            distintos += (lleno.GetPixel(x, y) & 0xFFFFFF) != (otro.GetPixel(x, y) & 0xFFFFFF);
    EXPECT_GE(ocupados, 11);
    EXPECT_GT(distintos, 0);
}

// Each stand of the generic stadium (the outer ring's too) closes its back with a wall seen from
// behind only: from over the pitch its back is turned (the rows in front hide it), from beyond it
// its front shows. Nothing else is seen from one side.
TEST_F(SimgenCarpeta, LaParedTraseraDeCadaGradaSoloSeVeDesdeDetras)
{
    std::vector<std::string> mapas = {"exterior", "exteriornoche"};
    for (const char* pieza : {"esquinaSO", "esquinaSE", "esquinaNO", "esquinaNE", "fondoS", "fondoN", "largaE", "largaO"})
        for (const char* grada : {"01", "02", "03"})
            for (const char* noche : {"", "noche"})
                mapas.push_back(std::string(pieza) + grada + noche);
    for (const std::string& nombre : mapas) {
        Bsp_Map mapa;
        ASSERT_TRUE(mapa.Create(("simuldat\\Estadios\\generico\\" + nombre + ".bsp").c_str())) << nombre;
        int paredes = 0;
        for (int i = 0; i < mapa.GetNumPoligonos(); ++i) {
            const Bsp_Map::SPoligono& pol = mapa.GetPoligono(i);
            if (!(pol.nFlags & Bsp_Map::kUnaCara))
                continue;
            ++paredes;
            EXPECT_STREQ(mapa.GetNombreTextura(pol.nTextura), "Exterior1.GIF") << nombre;
            const C3DPoint& a = mapa.GetVertice(static_cast<int>(pol.nPrimero)).vPos;
            const C3DPoint& b = mapa.GetVertice(static_cast<int>(pol.nPrimero + 1)).vPos;
            const C3DPoint& c = mapa.GetVertice(static_cast<int>(pol.nPrimero + 2)).vPos;
            const C3DPoint normal = (b - a).Cross(c - a);
            const C3DPoint medio = (pol.caja.vMin + pol.caja.vMax) * 0.5f;
            EXPECT_LT((C3DPoint(0, 0, 10) - medio).Dot(normal), 0.0f) << nombre << ": seen from over the pitch";
            EXPECT_LT((C3DPoint(medio.x * 0.5f, medio.y * 0.5f, 5) - medio).Dot(normal), 0.0f) << nombre;
            EXPECT_GT((C3DPoint(medio.x * 2.0f, medio.y * 2.0f, 5) - medio).Dot(normal), 0.0f) << nombre << ": from beyond";
        }
        EXPECT_EQ(paredes, nombre.rfind("exterior", 0) == 0 ? 2 : 1) << nombre;
    }
}

// The generic stadium's ground (its polygons under the grass's level) lies round the pitch and not
// under it: every point beyond the grass (105 x 70 and its margin, 120 x 84) and within the sky
// dome's foot (230 m out) lies under one of its polygons, none under the grass a metre inside its
// edges, and its texture is laid by the ground's own x and y alike wherever a point falls.
TEST_F(SimgenCarpeta, ElSueloDelEstadioRodeaElCespedSinPasarPorDebajo)
{
    Bsp_Map mapa;
    ASSERT_TRUE(mapa.Create("simuldat\\Estadios\\generico\\exterior.bsp"));
    struct SParte {
        std::vector<Bsp_Map::SVerticeMapa> v;
    };
    std::vector<SParte> suelo;
    for (int i = 0; i < mapa.GetNumPoligonos(); ++i) {
        const Bsp_Map::SPoligono& pol = mapa.GetPoligono(i);
        if (pol.caja.vMax.z >= 0.0f)
            continue;
        SParte parte;
        for (uint32_t k = 0; k < pol.nNum; ++k)
            parte.v.push_back(mapa.GetVertice(static_cast<int>(pol.nPrimero + k)));
        suelo.push_back(parte);
    }
    ASSERT_FALSE(suelo.empty());
    // Under a convex polygon seen from above: on the same side of each of its edges.
    const auto debajo = [](const SParte& p, float x, float y) {
        int signo = 0;
        for (std::size_t k = 0; k < p.v.size(); ++k) {
            const C3DPoint& a = p.v[k].vPos;
            const C3DPoint& b = p.v[(k + 1) % p.v.size()].vPos;
            const float c = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
            if (c == 0.0f)
                continue;
            if (signo == 0)
                signo = c > 0.0f ? 1 : -1;
            else if ((c > 0.0f ? 1 : -1) != signo)
                return false;
        }
        return true;
    };
    for (const SParte& p : suelo)
        for (const Bsp_Map::SVerticeMapa& v : p.v) {
            EXPECT_NEAR(v.u, v.vPos.x / 4.0f, 1e-4f);
            EXPECT_NEAR(v.v, v.vPos.y / 4.0f, 1e-4f);
        }
    // Points on a grid of 2.5 m: those under the grass and those round it, and how many of each
    // lie under the wrong number of polygons (the first of them named).
    int dentro = 0, fuera = 0, malDentro = 0, malFuera = 0;
    std::string primero;
    for (float x = -250.0f; x <= 250.0f; x += 2.5f)
        for (float y = -250.0f; y <= 250.0f; y += 2.5f) {
            const float px = x + 0.1f, py = y + 0.1f;
            int partes = 0;
            for (const SParte& p : suelo)
                partes += debajo(p, px, py);
            const float ax = std::fabs(px), ay = std::fabs(py);
            bool mal = false;
            if (ax < 59.0f && ay < 41.0f) {
                ++dentro;
                mal = partes != 0;
                malDentro += mal;
            } else if ((ax > 60.0f || ay > 42.0f) && std::hypot(px, py) < 230.0f) {
                ++fuera;
                mal = partes != 1;
                malFuera += mal;
            }
            if (mal && primero.empty())
                primero = std::to_string(px) + ", " + std::to_string(py) + ": " + std::to_string(partes);
        }
    EXPECT_GT(dentro, 1000);
    EXPECT_GT(fuera, 20000);
    EXPECT_EQ(malDentro, 0) << primero;
    EXPECT_EQ(malFuera, 0) << primero;
}

// The ball is a football: its model carries the picture round it (longitude and colatitude), and
// the picture is black at the twelve corners of an icosahedron, white at its faces' middles, the
// black panels about a quarter of the sphere.
TEST_F(SimgenCarpeta, ElBalonLlevaLosPentagonosDeUnBalonDeFutbol)
{
    CGFX3DModelo balon;
    ASSERT_TRUE(balon.Create("simuldat\\modelos\\balon0.o3d"));
    ASSERT_TRUE(balon.TieneUV());
    EXPECT_STREQ(balon.NombreTextura(), "balon.bmp");
    for (int i = 0; i < balon.GetNumVertices(); ++i) {
        ASSERT_GE(balon.U(i), 0.0f);
        ASSERT_LE(balon.U(i), 1.0f);
        // The colatitude of the vertex is its v.
        const C3DPoint& p = balon.Vertice(i);
        EXPECT_NEAR(std::acos(std::clamp(p.z / 0.1f, -1.0f, 1.0f)) / 3.14159265f, balon.V(i), 1e-3f) << i;
    }
    CGFX3DTexture t;
    ASSERT_TRUE(t.Create("simuldat\\modelos\\balon.bmp"));
    const float kPi = 3.14159265f;
    auto luz = [&](C3DPoint d) {
        const float n = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        const float colatitud = std::acos(d.z / n), longitud = std::atan2(d.y, d.x);
        const int x = static_cast<int>((longitud < 0 ? longitud + 2 * kPi : longitud) / (2 * kPi) * t.Width()) % t.Width();
        const int y = std::min(t.Height() - 1, static_cast<int>(colatitud / kPi * t.Height()));
        return static_cast<int>(t.GetPixel(x, y) & 0xFF);
    };
    const float g = (1.0f + std::sqrt(5.0f)) / 2.0f;
    for (const C3DPoint& esquina : {C3DPoint(0, 1, g), C3DPoint(1, g, 0), C3DPoint(g, 0, -1), C3DPoint(0, -1, -g)})
        EXPECT_LT(luz(esquina), 60) << esquina.x << " " << esquina.y << " " << esquina.z;
    // The middle of the face of the corners (0, 1, g), (0, -1, g) and (g, 0, 1).
    EXPECT_GT(luz(C3DPoint(g, 0, 2 * g + 1)), 200);
    double negro = 0, total = 0;
    for (int y = 0; y < t.Height(); ++y)
        for (int x = 0; x < t.Width(); ++x) {
            const double peso = std::sin(kPi * (y + 0.5) / t.Height());
            total += peso;
            negro += (t.GetPixel(x, y) & 0xFF) < 60 ? peso : 0;
        }
    EXPECT_GT(negro / total, 0.18);
    EXPECT_LT(negro / total, 0.35);
}

// The picture shown on leaving a match, as the game loads it: a scene, not a screen that failed to
// draw. A flat or banded picture has few colours; the pitch's green fills much of its lower half,
// under a darker night sky.
TEST_F(SimgenCarpeta, LaImagenDeTransicionMuestraUnEstadio)
{
    CGFXSurface im;
    ASSERT_TRUE(im.Create("trivanto_demo.jpg"));
    ASSERT_EQ(im.Width(), 800);
    ASSERT_EQ(im.Height(), 600);
    std::set<uint32_t> colores;  // 16 levels a channel, so that the JPEG's noise does not count
    int verdes = 0;
    std::vector<int> luzArriba, luzAbajo;  // r + g + b of the top sixth and of the lower half
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const uint32_t c = im.GetPixel(x, y);
            const int r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
            colores.insert((c >> 4) & 0x0F0F0F);
            if (y >= 300)
                verdes += g > r + 30 && g > b + 30;
            if (y < 100)
                luzArriba.push_back(r + g + b);
            else if (y >= 300)
                luzAbajo.push_back(r + g + b);
        }
    EXPECT_GT(colores.size(), 300u);
    EXPECT_GT(verdes, 800 * 300 * 2 / 5);
    // The sky's middle light, not its mean: the floodlights' glow is bright and small.
    auto mediana = [](std::vector<int>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    EXPECT_LT(mediana(luzArriba), mediana(luzAbajo) / 2);
}

// The same ground by day, for a day match: its pitch as green, under a sky lighter than the pitch
// and bluer than it is red, with no star and no floodlight's glow (the night picture's sky is dark).
TEST_F(SimgenCarpeta, LaImagenDeTransicionDeDiaMuestraElEstadioDeDia)
{
    CGFXSurface dia, noche;
    ASSERT_TRUE(dia.Create("trivanto_demo_dia.jpg"));
    ASSERT_TRUE(noche.Create("trivanto_demo.jpg"));
    ASSERT_EQ(dia.Width(), 800);
    ASSERT_EQ(dia.Height(), 600);
    struct SLuz {
        std::vector<int> arriba, abajo;
        int verdes = 0, azulArriba = 0;
    };
    auto medir = [](CGFXSurface& im) {
        SLuz l;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                const uint32_t c = im.GetPixel(x, y);
                const int r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
                if (y >= 300)
                    l.verdes += g > r + 30 && g > b + 30;
                if (y < 100) {
                    l.arriba.push_back(r + g + b);
                    l.azulArriba += b > r + 40;
                } else if (y >= 300) {
                    l.abajo.push_back(r + g + b);
                }
            }
        return l;
    };
    auto mediana = [](std::vector<int>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    SLuz d = medir(dia), n = medir(noche);
    EXPECT_GT(d.verdes, 800 * 300 * 2 / 5);
    EXPECT_GT(mediana(d.arriba), mediana(d.abajo));
    EXPECT_GT(d.azulArriba, 800 * 100 * 3 / 4);
    EXPECT_GT(mediana(d.arriba), 3 * mediana(n.arriba));
}

// The list of clips written beside them: every clip of the folder once, with the sums `cksum` gives.
TEST(SimgenListaClips, LaSumaEsLaDeCksum)
{
    struct SCaso {
        std::vector<uint8_t> datos;
        uint32_t nSuma;
    };
    std::vector<uint8_t> largo(300);
    for (std::size_t i = 0; i < largo.size(); ++i)
        largo[i] = static_cast<uint8_t>(i);
    const SCaso casos[] = {
        {{}, 4294967295u},
        {{'1', '2', '3', '4', '5', '6', '7', '8', '9'}, 930766865u},
        {largo, 3300625067u},  // a length of two bytes
    };
    for (const SCaso& c : casos)
        EXPECT_EQ(CksumSimgen(c.datos), c.nSuma) << c.datos.size();
}

TEST_F(SimgenCarpeta, LaListaDeClipsNombraCadaClipConSuSuma)
{
    std::string real;
    ASSERT_TRUE(ResolverRuta(kListaAnimacionesSimgen, real));
    std::ifstream f(real);
    ASSERT_TRUE(f) << real;
    const std::map<std::string, std::vector<uint8_t>> carpeta = LeeCarpeta(m_sRaiz);
    std::set<std::string> listados;
    std::string linea;
    while (std::getline(f, linea)) {
        std::istringstream l(linea);
        uint32_t suma = 0;
        std::size_t tam = 0;
        std::string ruta, resto;
        ASSERT_TRUE(l >> suma >> tam >> ruta) << linea;
        EXPECT_FALSE(l >> resto) << linea;
        EXPECT_TRUE(listados.insert(ruta).second) << "twice: " << ruta;
        const auto it = carpeta.find(ruta);
        ASSERT_NE(it, carpeta.end()) << ruta;
        EXPECT_EQ(tam, it->second.size()) << ruta;
        EXPECT_EQ(suma, CksumSimgen(it->second)) << ruta;
    }
    std::set<std::string> clips;
    for (const auto& [ruta, datos] : carpeta)
        if (ruta.size() > 4 && ruta.compare(ruta.size() - 4, 4, ".asq") == 0)
            clips.insert(ruta);
    clips.insert(std::string("simuldat/") + kEsqueletoSimgen);
    EXPECT_EQ(listados, clips);
    EXPECT_GT(clips.size(), 400u);
}

TEST_F(SimgenCarpeta, LosKitsTienenSuCopiaLimpiaYSoloSeRehaceLoQueFalta)
{
    const std::map<std::string, std::vector<uint8_t>> antes = LeeCarpeta(Real(""));
    // A program path as a key of LeeCarpeta.
    auto clave = [](std::string ruta) {
        for (char& c : ruta)
            c = c == '\\' ? '/' : c;
        return ruta;
    };
    for (int equipo : {5, 1203}) {
        const std::vector<std::string> kits = RutasKitSimgen(equipo, false), copias = RutasKitSimgen(equipo, true);
        for (std::size_t i = 0; i < kits.size(); ++i) {
            ASSERT_TRUE(antes.count(clave(kits[i]))) << kits[i];
            ASSERT_TRUE(antes.count(clave(copias[i]))) << copias[i];
            EXPECT_NE(copias[i].find("camisetas\\backup\\"), std::string::npos);
            EXPECT_EQ(antes.at(clave(kits[i])), antes.at(clave(copias[i]))) << "the clean copy is the kit as made";
            const std::string original = RutasKitOriginalSimgen(equipo)[i];
            EXPECT_NE(original.find("camisetas\\original\\"), std::string::npos);
            ASSERT_TRUE(antes.count(clave(original))) << original;
            EXPECT_EQ(antes.at(clave(kits[i])), antes.at(clave(original))) << "the shipped kit is the kit as made";
        }
    }
    // The kits deleted, one clean copy edited: only what is missing is written again.
    std::filesystem::remove_all(Real("simuldat/texturas/camisetas/a"));
    std::ofstream(Real("simuldat/texturas/camisetas/backup/b/cb0005.gif"), std::ios::binary) << "editada";
    CResumenSimgen r;
    ASSERT_TRUE(GeneraKitsSimgen(OpcionesPrueba(7), true, r));
    EXPECT_EQ(r.m_nFicheros, 4) << "ca and da of two teams";
    const std::map<std::string, std::vector<uint8_t>> despues = LeeCarpeta(Real(""));
    EXPECT_EQ(despues.at("simuldat/texturas/camisetas/a/ca0005.gif"), antes.at("simuldat/texturas/camisetas/a/ca0005.gif"));
    EXPECT_EQ(despues.at("simuldat/texturas/camisetas/backup/b/cb0005.gif"), std::vector<uint8_t>({'e', 'd', 'i', 't', 'a', 'd', 'a'}));

    // The goalkeepers' kits are shipped too, each the working kit as made.
    for (int n = 1; n <= kKitsPorteroSimgen; ++n) {
        const std::vector<std::string> kits = RutasKitPorteroSimgen(n, false), originales = RutasKitPorteroSimgen(n, true);
        ASSERT_EQ(kits.size(), 2u);
        for (std::size_t i = 0; i < kits.size(); ++i) {
            EXPECT_NE(originales[i].find("camisetas\\original\\"), std::string::npos);
            ASSERT_TRUE(antes.count(clave(kits[i]))) << kits[i];
            ASSERT_TRUE(antes.count(clave(originales[i]))) << originales[i];
            EXPECT_EQ(antes.at(clave(kits[i])), antes.at(clave(originales[i]))) << originales[i];
        }
    }
    // A working goalkeeper kit deleted (as a restore does), a shipped one missing, another shipped one
    // changed: the two missing are written again as made, the changed one is kept.
    std::filesystem::remove(Real("simuldat/texturas/camisetas/ropaport03.gif"));
    std::filesystem::remove(Real("simuldat/texturas/camisetas/original/dorsalport07.gif"));
    std::ofstream(Real("simuldat/texturas/camisetas/original/ropaport01.gif"), std::ios::binary) << "propia";
    CResumenSimgen rp;
    ASSERT_TRUE(GeneraKitsPorteroSimgen(true, rp));
    EXPECT_EQ(rp.m_nFicheros, 2);
    const std::map<std::string, std::vector<uint8_t>> porteros = LeeCarpeta(Real(""));
    for (const char* f : {"simuldat/texturas/camisetas/ropaport03.gif", "simuldat/texturas/camisetas/original/dorsalport07.gif"}) {
        ASSERT_TRUE(porteros.count(f)) << f;
        EXPECT_EQ(porteros.at(f), antes.at(f)) << f;
    }
    EXPECT_EQ(porteros.at("simuldat/texturas/camisetas/original/ropaport01.gif"), std::vector<uint8_t>({'p', 'r', 'o', 'p', 'i', 'a'}));
}

TEST_F(SimgenCarpeta, LasPlantillasDeKitUsanEnCadaParteSoloSusTresIndices)
{
    struct SZona {
        int x0, y0, x1, y1;
        std::set<uint32_t> indices;
    };
    const SZona zonas[] = {{0, 0, 157, 102, {4, 7, 8}},    {157, 0, 256, 102, {4, 7, 8}},   {0, 174, 95, 256, {4, 7, 8}},
                           {54, 102, 202, 174, {0, 1, 5}}, {202, 102, 256, 174, {0, 1, 5}}, {0, 102, 54, 174, {0, 1, 5}},
                           {95, 174, 177, 256, {2, 3, 6}}};
    std::set<std::vector<uint8_t>> distintas;
    for (const bool portero : {false, true})
        for (int n = 1; n <= (portero ? 3 : 23); ++n) {
            const std::string ruta = RutaPlantillaKitSimgen(n, portero);
            EXPECT_EQ(ruta, std::string("graficos\\editor_equipos\\plantillas_camisetas\\") +
                                (portero ? "portero" + std::to_string(n)
                                         : std::string(n < 10 ? "camiseta0" : "camiseta") + std::to_string(n)) +
                                ".gif");
            CGFXSurface t;
            ASSERT_TRUE(LeerGIF(ruta.c_str(), t, 256, 256)) << ruta;
            ASSERT_EQ(t.Depth(), 8);
            std::set<uint32_t> usados;
            for (const SZona& z : zonas)
                for (int y = z.y0; y < z.y1; ++y)
                    for (int x = z.x0; x < z.x1; ++x) {
                        const uint32_t i = t.GetPixel(x, y);
                        ASSERT_TRUE(z.indices.count(i)) << ruta << " (" << x << "," << y << ") " << i;
                        usados.insert(i);
                    }
            EXPECT_GE(usados.size(), 6u) << ruta << ": at least two colours of each part show";
            distintas.insert(PlantillaKitSimgen(n, portero));
        }
    EXPECT_EQ(distintas.size(), 26u) << "every template is a design of its own";
}

// The kits the generator writes are laid out as the templates are: a kit's pixels are its
// template's, and its colours sit on the slots' palette entries (shirt 4, 7, 8; shorts 0, 1, 5; socks
// 2, 3, 6), where the team editor reads and rewrites them; its back is the shirt's rectangle of
// 97 x 64 at (157, 8). Team 5 is red (C01010) and white, team 1203 blue (1030A0) and yellow (E0E020).
TEST_F(SimgenCarpeta, LosKitsGeneradosSiguenLaPlantillaYSusRanuras)
{
    constexpr uint32_t R = 0xC01010, W = 0xFFFFFF, A = 0x1030A0, Y = 0xE0E020, N = 0x101010;
    struct SCaso {
        const char* cuerpo;
        const char* dorsal;
        int plantilla;  // 1 + id mod 23; the second kit 11 further on
        bool portero;
        uint32_t entradas[9];  // palette entries 4, 7, 8, 0, 1, 5, 2, 3, 6
    };
    const SCaso casos[] = {
        {"a\\ca0005.gif", "a\\da0005.gif", 6, false, {R, W, W, W, R, R, R, W, W}},
        {"b\\cb0005.gif", "b\\db0005.gif", 17, false, {W, R, R, R, W, W, W, R, R}},
        {"a\\ca1203.gif", "a\\da1203.gif", 8, false, {A, Y, Y, Y, A, A, A, Y, Y}},
        {"b\\cb1203.gif", "b\\db1203.gif", 19, false, {Y, A, A, A, Y, Y, Y, A, A}},
        // Goalkeeper kit 3 (dark grey, black trim) on the goalkeepers' third template.
        {"ropaport03.gif", "dorsalport03.gif", 3, true, {0x303030, N, N, N, 0x303030, 0x303030, 0x303030, N, N}},
        // Goalkeeper kit 4 (orange) back on the first.
        {"ropaport04.gif", "dorsalport04.gif", 1, true, {0xE06010, N, N, N, 0xE06010, 0xE06010, 0xE06010, N, N}},
        // The second official's kit: yellow with black.
        {"arbitro02.gif", "Dorsal arbitro02.gif", 1, false, {0xE0E020, N, N, N, 0xE0E020, 0xE0E020, 0xE0E020, N, N}},
        {"Varios\\b\\cb4303.gif", "Varios\\b\\db4303.gif", 1, false,
         {0x202060, 0x303030, 0x303030, 0x303030, 0x202060, 0x202060, 0x202060, 0x303030, 0x303030}},
    };
    const uint8_t entradas[9] = {4, 7, 8, 0, 1, 5, 2, 3, 6};
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.cuerpo);
        const std::string carpeta = "simuldat\\texturas\\camisetas\\";
        CGFXSurface cuerpo, dorsal;
        ASSERT_TRUE(LeerGIF((carpeta + c.cuerpo).c_str(), cuerpo));
        ASSERT_TRUE(LeerGIF((carpeta + c.dorsal).c_str(), dorsal));
        ASSERT_EQ(cuerpo.Depth(), 8);
        ASSERT_EQ(cuerpo.Width(), 256);
        ASSERT_EQ(cuerpo.Height(), 256);
        ASSERT_EQ(dorsal.Width(), 128);
        ASSERT_EQ(dorsal.Height(), 64);
        const std::vector<uint8_t> plantilla = PlantillaKitSimgen(c.plantilla, c.portero);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                ASSERT_EQ(cuerpo.GetPixel(x, y), plantilla[static_cast<std::size_t>(y) * 256 + x]) << x << "," << y;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 97; ++x)
                ASSERT_EQ(dorsal.GetPixel(x, y), cuerpo.GetPixel(157 + x, 8 + y)) << "back " << x << "," << y;
        for (int s = 0; s < 9; ++s) {
            EXPECT_EQ(kPaletaRanuraSimgen[s], entradas[s]);
            for (const CGFXSurface* f : {&cuerpo, &dorsal}) {
                const CColor e = f->GetPaletteEntry(entradas[s]);
                EXPECT_EQ(static_cast<uint32_t>(e.R()) << 16 | static_cast<uint32_t>(e.G()) << 8 | e.B(), c.entradas[s])
                    << "slot " << s << " (entry " << int(entradas[s]) << ")";
            }
        }
    }
}

TEST(Simgen, LaMismaSemillaDaLosMismosBytesYOtraCambiaLasAnimaciones)
{
    int distintos = 0;
    for (int r = 0; r < kNumRegistrosCatalogo; r += 7) {
        const std::vector<uint8_t> a = BytesAnimacion(r, 3), b = BytesAnimacion(r, 3);
        ASSERT_FALSE(a.empty()) << r;
        EXPECT_EQ(a, b) << r;
        distintos += BytesAnimacion(r, 4) != a;
    }
    EXPECT_GT(distintos, 0);
    EXPECT_FALSE(AnimacionSimgen(kNumRegistrosCatalogo, 3, *std::make_unique<CAnimacion>()));
    EXPECT_FALSE(AnimacionSimgen(-1, 3, *std::make_unique<CAnimacion>()));
}

class SimgenDosCarpetas : public CarpetaJuegoTemporal {};

TEST_F(SimgenDosCarpetas, ModelosEImagenesIgualesByteAByte)
{
    CrearCarpeta("uno");
    CrearCarpeta("dos");
    for (const char* c : {"uno", "dos"}) {
        SetCarpetaJuego(Real(c));
        CResumenSimgen r;
        ASSERT_TRUE(GeneraModelosSimgen(OpcionesPrueba(9), r));
        ASSERT_TRUE(GeneraImagenesSimgen(OpcionesPrueba(9), r));
    }
    const auto uno = LeeCarpeta(Real("uno")), dos = LeeCarpeta(Real("dos"));
    EXPECT_GT(uno.size(), 300u);
    EXPECT_TRUE(uno == dos);
}

// The pose vocabulary: the legs reach their targets, and a mirrored pose is the mirror image.
TEST(SimgenPoses, LasPiernasLleganYElEspejoRefleja)
{
    CEsqHum esq;
    EsqueletoSimgen(esq);
    struct SCaso {
        C3DPoint a, b;
        float lado, inclina;
    } casos[] = {
        {C3DPoint(-10, 0, -93), C3DPoint(10, 0, -93), 0, 0},        // standing, legs nearly straight
        {C3DPoint(-20, -30, -70), C3DPoint(12, 25, -80), 0, 0},     // a stride
        {C3DPoint(-40, 10, -60), C3DPoint(15, 0, -85), 0.3f, 0.2f},  // leaning to a side
    };
    for (const SCaso& c : casos) {
        SParamPose p;
        p.vPieA = c.a;
        p.vPieB = c.b;
        p.fLado = c.lado;
        p.fInclina = c.inclina;
        Quat r[CEsqHum::kNumHuesos], m[CEsqHum::kNumHuesos];
        PoseDesdeParam(p, r);
        PoseDesdeParam(EspejoParam(p), m);
        CAnimacion ar, am;
        const C3DPoint cero;
        ASSERT_TRUE(ar.CreateDesdeDatos(1, CEsqHum::kNumHuesos, &cero, r, -1, -1, nullptr));
        ASSERT_TRUE(am.CreateDesdeDatos(1, CEsqHum::kNumHuesos, &cero, m, -1, -1, nullptr));
        EXPECT_LT(esq.PuntoRelativoPelvis(ar, 0, CEsqHum::kPieA).Distancia(c.a), 0.5f);
        EXPECT_LT(esq.PuntoRelativoPelvis(ar, 0, CEsqHum::kPieB).Distancia(c.b), 0.5f);
        const C3DPoint pa = esq.PuntoRelativoPelvis(ar, 0, CEsqHum::kPieA);
        const C3DPoint mb = esq.PuntoRelativoPelvis(am, 0, CEsqHum::kPieB);
        EXPECT_NEAR(mb.x, -pa.x, 0.5f);
        EXPECT_NEAR(mb.y, pa.y, 0.5f);
        EXPECT_NEAR(mb.z, pa.z, 0.5f);
        // The foot stays level: the toe 14 cm ahead of the ankle and 6 cm lower.
        const C3DPoint punta = esq.PuntoRelativoPelvis(ar, 0, CEsqHum::kPuntaA) - pa;
        EXPECT_NEAR(punta.y, -14.0f, 0.5f);
        EXPECT_NEAR(punta.z, -6.0f, 0.5f);
    }
}

TEST(SimgenRegistros, VentanasVelocidadesYGirosComoElCatalogoPide)
{
    // Record 3 (the run, several frames a tick) 0.043 m a frame through the engine's own speed.
    std::vector<uint8_t> d = BytesAnimacion(3, 2000);
    CAnimacion run;
    run.SetNumHuesos(CEsqHum::kNumHuesos);
    ASSERT_TRUE(run.LoadMemoria(d.data(), d.size()));
    run.OffSetCero();
    run.CalcSpeed();
    EXPECT_NEAR(run.GetVelocidad(), 0.043f, 0.001f);
    // Strikes: the window ends three frames after the contact frame and carries the ball's velocity.
    for (int r : {97, 112, 130, 189, 203, 223, 233}) {
        CAnimacion a;
        ASSERT_TRUE(AnimacionSimgen(r, 2000, a)) << r;
        ASSERT_TRUE(a.TieneVentana()) << r;
        EXPECT_EQ(a.GetNumHooks(), a.GetUltimoContacto() - a.GetPrimerContacto() + 1);
        EXPECT_EQ(a.GetUltimoContacto(), a.GetNumFrames() - 1) << r;
        EXPECT_GT(a.GetVectorBalon().Modulo(), 0.3f) << r;
    }
    // A 180-degree turn faces back by frame 9.
    CAnimacion giro;
    ASSERT_TRUE(AnimacionSimgen(28, 2000, giro));  // 0101: 180 degrees
    giro.CalcDesp();
    EXPECT_NEAR(std::fabs(giro.GetDesp(9).giro), 3.14159f, 0.05f);
    EXPECT_LT(std::fabs(giro.GetDesp(3).giro), 2.5f);  // still turning
    // Officials and emotions need no window; every record of a ball kind has one.
    for (const CAnimacionCatalogo& c : g_aCatalogoAnimaciones) {
        CAnimacion a;
        ASSERT_TRUE(AnimacionSimgen(c.nIndice, 2000, a));
        if (TipoConVentanaSimgen(c.nTipo)) {
            EXPECT_TRUE(a.TieneVentana()) << c.nIndice;
        }
    }
    EXPECT_FALSE(TipoConVentanaSimgen(50));
    EXPECT_TRUE(TipoConVentanaSimgen(12));
}

TEST(SimgenRegistros, LasBusquedasEncuentranRegistroParaPasesYRecepciones)
{
    std::vector<std::string> errores;
    CompruebaAnimacionesSimgen(2000, errores);
    EXPECT_TRUE(errores.empty()) << errores.front();
    std::map<std::string, double> parte;
    for (const SCoberturaSim& c : CoberturaSimgen(2000)) {
        EXPECT_GT(c.nMuestras, 100) << c.sNombre;
        parte[c.sNombre] = c.Parte();
    }
    for (const char* p : {"passes, pace 0", "passes, pace 2", "passes, pace 3", "passes, pace 5"})
        EXPECT_GE(parte[p], 0.95) << p;
    for (const char* p : {"receptions per approach (front and sides, 0-0.5 m up)", "receptions per approach, rolling",
                          "receptions per approach, bouncing 0.1-0.5 m up"})
        EXPECT_GE(parte[p], 0.90) << p;
    // A tackler meets a carrier's ball whichever way the carrier comes: nine times in ten over the
    // four ways (a carrier running away at 6 m/s from 3 m is not caught).
    double tackles = 0.0;
    for (const char* p : {"tackles on a carrier coming at him", "tackles on a carrier crossing from his left",
                          "tackles on a carrier crossing from his right", "tackles on a carrier going away"}) {
        EXPECT_GE(parte[p], 0.85) << p;
        tackles += parte[p] / 4.0;
    }
    EXPECT_GE(tackles, 0.90);
    // A standing tackler, tick by tick as the carrier comes on within his reach, meets one coming at
    // him nine times in ten and one crossing in front of him a third of the time (the rest is the
    // slides').
    EXPECT_GE(parte["standing tackles (kind 12) on a carrier coming at him"], 0.90);
    for (const char* p : {"standing tackles (kind 12) on a carrier crossing from his left",
                          "standing tackles (kind 12) on a carrier crossing from his right"})
        EXPECT_GE(parte[p], 0.30) << p;
    // A keeper 1.5 m off his line searching as a shot comes in finds a dive for most of his goal
    // mouth, and its hands get to the ball for three shots in four; coming down or rolling near
    // him, a ball is met by a catch most of the time.
    for (const char* p : {"keeper saves per approach, shots from 11 m at the goal mouth",
                          "keeper saves per approach, shots from 18 m at the goal mouth"})
        EXPECT_GE(parte[p], 0.90) << p;
    for (const char* p : {"keeper saves per approach, shots from 11 m at the goal mouth, hands reaching it",
                          "keeper saves per approach, shots from 18 m at the goal mouth, hands reaching it"})
        EXPECT_GE(parte[p], 0.75) << p;
    EXPECT_GE(parte["keeper claims, crosses coming down within 2.8 m"], 0.75);
    EXPECT_GE(parte["keeper claims, slow balls rolling within 2.8 m"], 0.70);
}

// The kind-11 strikes serve both searches: a strike from the feet kicks at the last contact frame
// less 4, inside the window; the search for a ball in flight looks only while the ball is within the
// kind's latest first contact frame + 1 ticks (its last record left out) and wants a record whose
// last contact frame is a tick beyond the ball's, so the standing records' last contact frame lies
// within that latest first contact frame + 2. Each pace has one run-up, the sprint's a stride
// longer than the run's, its window starting at its kick frame.
TEST(SimgenRegistros, LosGolpeos11SirvenDesdeElPieYAlBalonEnVuelo)
{
    int ultimoRegistro = -1;
    for (const CAnimacionCatalogo& c : g_aCatalogoAnimaciones)
        if (c.nTipo == 11)
            ultimoRegistro = c.nIndice;
    ASSERT_GE(ultimoRegistro, 0);
    int maxPrimero = -1;
    std::map<int, int> primeroPorRitmo, ultimoPorRitmo;
    for (const CAnimacionCatalogo& c : g_aCatalogoAnimaciones) {
        if (c.nTipo != 11)
            continue;
        SCOPED_TRACE(c.nIndice);
        CAnimacion a;
        ASSERT_TRUE(AnimacionSimgen(c.nIndice, 2000, a));
        ASSERT_TRUE(a.TieneVentana());
        const int o = a.GetPrimerContacto(), u = a.GetUltimoContacto();
        EXPECT_GE(u - 4, o) << "the kick from the feet inside the window";
        const auto primero = primeroPorRitmo.emplace(c.nRitmo, o);
        EXPECT_EQ(primero.first->second, o) << "one run-up a pace";
        const auto ultimo = ultimoPorRitmo.emplace(c.nRitmo, u);
        EXPECT_EQ(ultimo.first->second, u) << "one run-up a pace";
        if (c.nIndice != ultimoRegistro)
            maxPrimero = std::max(maxPrimero, o + 1);
    }
    ASSERT_TRUE(primeroPorRitmo.count(0) && primeroPorRitmo.count(3) && primeroPorRitmo.count(5));
    EXPECT_LE(ultimoPorRitmo[0] - 1, maxPrimero) << "a standing record meets a ball its search looks at";
    EXPECT_EQ(ultimoPorRitmo[5], ultimoPorRitmo[3] + 1) << "the sprint's stride more of run-up";
    EXPECT_EQ(primeroPorRitmo[5], ultimoPorRitmo[5] - 4) << "the sprint's window from its kick frame";
    EXPECT_EQ(primeroPorRitmo[0], ultimoPorRitmo[0] - 5) << "the others' from the frame before it";
}

// A shot (kind 13) is struck a frame sooner than a pass (kind 11) of its pace: its last contact
// frame a frame earlier at every pace the shots have, its window from the frame before its kick.
TEST(SimgenRegistros, ElTiroGolpeaUnFotogramaAntesQueElPaseDeSuRitmo)
{
    std::map<int, std::pair<int, int>> pase;
    std::map<int, int> tiros;
    for (const CAnimacionCatalogo& c : g_aCatalogoAnimaciones) {
        if (c.nTipo != 11 || pase.count(c.nRitmo))
            continue;
        CAnimacion a;
        ASSERT_TRUE(AnimacionSimgen(c.nIndice, 2000, a)) << c.nIndice;
        pase[c.nRitmo] = {a.GetPrimerContacto(), a.GetUltimoContacto()};
    }
    for (const CAnimacionCatalogo& c : g_aCatalogoAnimaciones) {
        if (c.nTipo != 13)
            continue;
        SCOPED_TRACE(c.nIndice);
        ASSERT_TRUE(pase.count(c.nRitmo)) << "a pass of the shot's pace";
        CAnimacion a;
        ASSERT_TRUE(AnimacionSimgen(c.nIndice, 2000, a));
        ASSERT_TRUE(a.TieneVentana());
        const int o = a.GetPrimerContacto(), u = a.GetUltimoContacto();
        EXPECT_EQ(u, pase[c.nRitmo].second - 1);
        EXPECT_EQ(o, u - 5) << "its window from the frame before its kick from the feet";
        EXPECT_GE(o, 1) << "a run-up before the window";
        ++tiros[c.nRitmo];
    }
    EXPECT_TRUE(tiros.count(3) && tiros.count(5)) << "shots at a run and at a sprint";
}

// The reception records (kind 12): one first-contact timing each within a pace (pace 0 from 1 to
// 10 frames, pace 3 from 2 to 9); their contact points on the ground and up to 0.3 m (a ball
// bouncing to 0.5 m), on both feet's sides. Each ends two frames after its window: the receiver,
// held by it outside the window, is let go soon after he has the ball.
TEST(SimgenRegistros, LasRecepcionesCubrenTiemposAlturasYAmbosPies)
{
    std::map<int, std::set<int>> tiempos;
    std::set<std::string> alturas;
    int izquierda = 0, derecha = 0;
    for (const CAnimacionCatalogo& c : g_aCatalogoAnimaciones) {
        if (c.nTipo != 12)
            continue;
        SCOPED_TRACE(c.nIndice);
        CAnimacion a;
        ASSERT_TRUE(AnimacionSimgen(c.nIndice, 2000, a));
        ASSERT_TRUE(a.TieneVentana());
        a.CalcDesp();
        const int o = a.GetPrimerContacto();
        EXPECT_TRUE(tiempos[c.nRitmo].insert(o).second) << "timing " << o << " twice at pace " << c.nRitmo;
        EXPECT_EQ(a.GetNumFrames(), a.GetUltimoContacto() + 3) << "frames after the window";
        // The ball's centre where the hook is the frame after the first contact, from the start.
        C3DPoint s;
        for (int f = 1; f <= o + 1; ++f)
            s += C3DPoint(a.GetDesp(f).x, a.GetDesp(f).y, 0.0f);
        C3DPoint h;
        ASSERT_TRUE(a.GetHookFrame(o + 1, h));
        const C3DPoint k = (s + h) / 100.0f;
        EXPECT_LT(std::fabs(k.x), 0.7f);
        EXPECT_LT(k.y, 0.1f) << "met beside or ahead of him";
        if (k.z < 0.13f)
            alturas.insert("ground");
        else if (k.z > 0.3f && k.z < 0.45f)
            alturas.insert("raised");
        else
            ADD_FAILURE() << "contact at " << k.z << " m";
        (k.x < 0.0f ? izquierda : derecha) += 1;
    }
    ASSERT_EQ(tiempos[0].size(), 10u);
    ASSERT_EQ(tiempos[3].size(), 8u);
    EXPECT_EQ(*tiempos[0].begin(), 1);
    EXPECT_EQ(*tiempos[0].rbegin(), 10);
    EXPECT_EQ(*tiempos[3].begin(), 2);
    EXPECT_EQ(*tiempos[3].rbegin(), 9);
    EXPECT_EQ(alturas.size(), 2u);
    EXPECT_GE(izquierda, 7);
    EXPECT_GE(derecha, 7);
}

// The goalkeeper's pick-up (record 236, kind 58): no hold before his hands are down at the ball,
// which lies on the ground just before his feet; then the hands bring it up to where the standing
// hold that follows it (record 79) has it.
TEST(SimgenRegistros, LaRecogidaDelPorteroLlegaAlBalonASusPiesYAcabaDondeLoSujeta)
{
    CAnimacion recogida, sujeta;
    ASSERT_TRUE(AnimacionSimgen(236, 2000, recogida));
    ASSERT_TRUE(AnimacionSimgen(79, 2000, sujeta));
    ASSERT_EQ(g_aCatalogoAnimaciones[236].nSiguiente, 79);
    ASSERT_TRUE(recogida.TieneVentana());
    ASSERT_TRUE(sujeta.TieneVentana());
    const int o = recogida.GetPrimerContacto();
    EXPECT_GE(o, 3) << "he bends before his hands hold it";
    EXPECT_EQ(recogida.GetUltimoContacto(), recogida.GetNumFrames() - 1);
    // The hook is the ball's centre; a ball on the ground has it 0.11 m up.
    C3DPoint h;
    ASSERT_TRUE(recogida.GetHookFrame(o + 1, h));
    h = h / 100.0f;
    EXPECT_LT(std::fabs(h.x), 0.15f);
    EXPECT_LT(h.y, -0.2f) << "before his feet";
    EXPECT_GT(h.y, -0.6f);
    EXPECT_LT(h.z, 0.2f) << "down at the ground";
    C3DPoint fin, inicio;
    ASSERT_TRUE(recogida.GetHookFrame(recogida.GetNumFrames() - 1, fin));
    ASSERT_TRUE(sujeta.GetHookFrame(0, inicio));
    EXPECT_LT(fin.Distancia(inicio), 5.0f) << "cm from the hold that follows";
    // Frame by frame the hands go only forward and up to the hold, no more than a ball's width.
    C3DPoint antes;
    ASSERT_TRUE(recogida.GetHookFrame(o, antes));
    for (int f = o + 1; f < recogida.GetNumFrames(); ++f) {
        C3DPoint p;
        ASSERT_TRUE(recogida.GetHookFrame(f, p));
        EXPECT_LT(p.Distancia(antes), 22.0f) << "frame " << f;
        EXPECT_LE(p.y, antes.y + 0.05f) << "frame " << f;
        antes = p;
    }
}

}  // namespace
