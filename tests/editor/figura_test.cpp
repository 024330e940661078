// The editor's footballer and its preview, on the generated simulator data: 8-bit pictures read
// keeping their indices and palette (and refused when damaged or of another size), the scale's
// clamps, composed faces and their counter, the kit and back falling back to the generic ones, the
// face gestures, the animation list looping, the preview drawn by OpenGL in the kit's colours
// (a colour change and a turn of the camera moving those pixels), and the tick kept apart from
// changes of the figure.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>
#include <thread>

#include "editor/aparienciajugador.h"
#include "editor/vistajugador3d.h"
#include "entorno_editor.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/gif.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/win/ficheros.h"
#include "simulator/animacionessim.h"
#include "simulator/presentation/aparienciahumana.h"

namespace {

using editortest::EscribirFichero;
using editortest::EscribirGIFLiso;

class FiguraEditor : public PruebaEditor {};

TEST_F(FiguraEditor, UnGIFSeLeeConSusIndicesYSuPaletaYSeRechazaDanadoODeOtroTamano)
{
    CGFXSurface s;
    ASSERT_TRUE(s.Create(40, 24, 8));
    CColor paleta[256];
    for (int i = 0; i < 256; ++i)
        paleta[i] = CColor((i * 37) & 255, (i * 11) & 255, 255 - i);
    s.SetPalette(paleta, 256);
    int paso = 0;
    uint8_t* bits = s.Lock(&paso);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x)
            bits[static_cast<size_t>(y) * paso + x] = static_cast<uint8_t>((x * 7 + y * 13) & 255);
    s.Unlock();
    editortest::EscribirFichero("prueba/vacio.txt", "");
    ASSERT_TRUE(s.SaveGIF("prueba\\indices.gif"));

    CGFXSurface l;
    ASSERT_TRUE(LeerGIF("prueba\\indices.gif", l));
    ASSERT_EQ(l.Depth(), 8);
    ASSERT_EQ(l.Width(), 40);
    ASSERT_EQ(l.Height(), 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(l.GetPixel(x, y), static_cast<uint32_t>((x * 7 + y * 13) & 255)) << x << "," << y;
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(l.GetPaletteEntry(i).Valor(), paleta[i].Valor()) << "entry " << i;

    std::string entero;
    {
        std::FILE* f = std::fopen((editortest::Carpeta() + "/prueba/indices.gif").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        char b[4096];
        size_t n = 0;
        while ((n = std::fread(b, 1, sizeof b, f)) > 0)
            entero.append(b, n);
        std::fclose(f);
    }
    EscribirFichero("prueba/corto.gif", entero.substr(0, entero.size() / 2));
    EscribirFichero("prueba/texto.gif", "BM this is no picture at all");
    struct Caso {
        const char* ruta;
        int ancho, alto;
    } casos[] = {
        {"prueba\\indices.gif", 256, 256},  // another size than the one asked for
        {"prueba\\indices.gif", 40, 25},
        {"prueba\\corto.gif", 0, 0},        // cut in the middle
        {"prueba\\texto.gif", 0, 0},        // not a GIF
        {"prueba\\ninguno.gif", 0, 0},      // missing
        {"..\\fuera.gif", 0, 0},            // outside the game folder
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta);
        CGFXSurface r;
        EXPECT_FALSE(LeerGIF(c.ruta, r, c.ancho, c.alto));
        EXPECT_TRUE(r.IsEmpty());
    }
    CGFXSurface r;
    EXPECT_TRUE(LeerGIF("prueba\\indices.gif", r, 40, 24));
}

// A figure set up on the generated player mesh, with no animation set.
class FiguraMontada : public FiguraEditor {
protected:
    void SetUp() override
    {
        FiguraEditor::SetUp();
        ASSERT_TRUE(m_Modelo.Create(CVistaJugador3D::kModeloJugador));
        m_Figura.CrearMateriales(false, false);
        ASSERT_TRUE(m_Figura.Crear(m_Modelo, nullptr, nullptr));
    }
    CGFX3DMallaElastica m_Modelo;
    CAparienciaJugador m_Figura;
};

TEST_F(FiguraMontada, LaEscalaSeCineA170a180cmY80a90kg)
{
    struct Caso {
        float altura, peso, h, w;
    } casos[] = {
        {200, 95, 180, 90}, {2, 2, 170, 80}, {175, 85, 175, 85}, {180, 80, 180, 80}, {169.9f, 90.1f, 170, 90},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.altura << " cm, " << c.peso << " kg");
        m_Figura.PonerEscala(c.altura, c.peso);
        const C3DPoint e = m_Figura.Malla().Escala();
        EXPECT_FLOAT_EQ(e.x, c.w * 1.1e-4f);
        EXPECT_FLOAT_EQ(e.y, c.w * 1.1e-4f);
        EXPECT_NEAR(e.z, c.h / 204.0f * 0.01f, 1e-7f);
    }
    // Set up, the figure is 180 cm and 90 kg.
    ASSERT_TRUE(m_Figura.Crear(m_Modelo, nullptr, nullptr));
    EXPECT_FLOAT_EQ(m_Figura.Malla().Escala().x, 90 * 1.1e-4f);
    EXPECT_NEAR(m_Figura.Malla().Escala().z, 180 / 204.0f * 0.01f, 1e-7f);
    m_Figura.PonerPosicion(C3DPoint(1, 2, 3));
    EXPECT_EQ(m_Figura.Malla().Posicion().x, 1.0f);
    EXPECT_EQ(m_Figura.Malla().Posicion().y, 2.0f);
    EXPECT_EQ(m_Figura.Malla().Posicion().z, 0.0f);
    // A second set-up makes the materials again.
    EXPECT_TRUE(m_Figura.MaterialesCreados());
    EXPECT_FLOAT_EQ(m_Figura.Material().emisivo.r, 160.0f / 255.0f);
    EXPECT_FLOAT_EQ(m_Figura.Material().difuso.r, 0.0f);
}

TEST_F(FiguraMontada, LasCarasGenericasCuentanSusNombresYDibujanPeloYBarba)
{
    CAparienciaJugador::s_nCarasGenericas = 0;
    char base[256] = {};
    // Skin, hair type, hair colour, beard (0-based) -> name, base face, head base mesh.
    struct Caso {
        int piel, pelo, color, barba;
        const char* nombre;
        const char* cara;
        int mallaBase;
    } casos[] = {
        {0, 1, 3, 0, "generica0", "TCB1.gif", 1},
        {0, 3, 2, 3, "generica1", "TCB2.gif", 3},
        {1, 5, 1, 2, "generica2", "TCN3.gif", 0},   // colour 1: no hair, base mesh 0
        {9, 0, 8, 9, "generica3", "TCB4.gif", 0},   // skin beyond 3: B; hair type 0: no hair
        {2, 6, 0, 1, "generica4", "TCM5.gif", 6},
        {3, 2, 5, 0, "generica5", "TCO6.gif", 2},
        {0, 2, 5, 0, "generica6", "TCB7.gif", 2},
        {0, 2, 5, 0, "generica7", "TCB1.gif", 2},   // the eighth wraps to face 1
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(m_Figura.ComponerCaraGenerica(7, c.piel, c.pelo, c.color, c.barba, base));
        EXPECT_EQ(m_Figura.NombreTextura(CAparienciaJugador::kCara), c.nombre);
        EXPECT_EQ(std::string(base), std::string("simuldat\\texturas\\caras\\genericas\\") + c.cara);
        EXPECT_EQ(m_Figura.MallaBase(), c.mallaBase);
    }
    // The hair covers the top of the face in its colour; without hair the face's own skin shows.
    auto arriba = [&](int pelo, int color) {
        EXPECT_TRUE(m_Figura.ComponerCaraGenerica(7, 0, pelo, color, 0, nullptr));
        return m_Figura.TexturaCara()->GetPixel(32, 2) & 0xFFFFFF;
    };
    CGFXSurface sola;
    ASSERT_TRUE(sola.Create("simuldat\\texturas\\caras\\genericas\\TCB1.gif"));
    CAparienciaJugador::s_nCarasGenericas = 0;
    EXPECT_EQ(arriba(0, 3), sola.GetPixel(32, 2) & 0xFFFFFF) << "hair type 0 draws no hair";
    CAparienciaJugador::s_nCarasGenericas = 0;
    EXPECT_EQ(arriba(1, 1), sola.GetPixel(32, 2) & 0xFFFFFF) << "colour 1 draws no hair";
    CAparienciaJugador::s_nCarasGenericas = 0;
    EXPECT_NE(arriba(1, 3), sola.GetPixel(32, 2) & 0xFFFFFF) << "short hair in its colour";
    // A base face that cannot be read leaves the head's face as it was.
    const std::string antes = m_Figura.NombreTextura(CAparienciaJugador::kCara);
    CAparienciaJugador::s_nCarasGenericas = 0;
    EscribirFichero("simuldat/texturas/caras/genericas/TCO1.gif", "damaged");
    EXPECT_FALSE(m_Figura.ComponerCaraGenerica(7, 3, 1, 3, 0, nullptr));
    EXPECT_EQ(m_Figura.NombreTextura(CAparienciaJugador::kCara), antes);
}

// The kit's red channel over the others where its shirt is (about its middle).
bool RojoKit(const CGFX3DTexture* t)
{
    if (!t)
        return false;
    const uint32_t p = t->GetPixel(60, 50);
    return ((p >> 16) & 255) > ((p >> 8) & 255) + 60 && ((p >> 16) & 255) > (p & 255) + 60;
}

TEST_F(FiguraMontada, ElKitYLaEspaldaDanuadasODeOtroTamanoLlevanLasGenericas)
{
    const SKitFigura rojo = KitDeEquipo(editortest::kKitRojo, 0);
    ASSERT_TRUE(m_Figura.PonerTexturaRopa(rojo.sCamiseta.c_str()));
    EXPECT_EQ(m_Figura.NombreTextura(CAparienciaJugador::kRopa), rojo.sCamiseta);
    EXPECT_TRUE(RojoKit(m_Figura.Textura(CAparienciaJugador::kRopa))) << "the red kit, shaded";
    ASSERT_TRUE(m_Figura.PonerTexturaDorsal(rojo.sDorsal.c_str()));
    EXPECT_EQ(m_Figura.NombreTextura(CAparienciaJugador::kDorsal), rojo.sDorsal);

    EscribirGIFLiso("prueba\\kit128.gif", 128, 128, 0x00FF00);
    EscribirGIFLiso("prueba\\dorsal64.gif", 64, 64, 0x00FF00);
    EscribirFichero("prueba/roto.gif", "GIF89a\x01\x01");
    struct Caso {
        const char* ruta;
        bool kit;
    } casos[] = {
        {"prueba\\kit128.gif", true},  {"prueba\\roto.gif", true},      {"prueba\\ninguno.gif", true},
        {"prueba\\dorsal64.gif", false}, {rojo.sCamiseta.c_str(), false},  // a kit is no back
        {"prueba\\roto.gif", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.ruta << (c.kit ? " as kit" : " as back"));
        if (c.kit) {
            ASSERT_TRUE(m_Figura.PonerTexturaRopa(c.ruta));
            EXPECT_STREQ(m_Figura.NombreTextura(CAparienciaJugador::kRopa).c_str(), CAparienciaJugador::kKitGenerico);
            EXPECT_FALSE(RojoKit(m_Figura.Textura(CAparienciaJugador::kRopa)));
        } else {
            ASSERT_TRUE(m_Figura.PonerTexturaDorsal(c.ruta));
            EXPECT_STREQ(m_Figura.NombreTextura(CAparienciaJugador::kDorsal).c_str(), CAparienciaJugador::kDorsalGenerico);
            EXPECT_EQ(m_Figura.Textura(CAparienciaJugador::kDorsal)->Width(), 128);
        }
    }
    // Unbinding an empty slot does nothing; unbinding a set one empties it.
    m_Figura.QuitarTexturaPiel();
    EXPECT_FALSE(m_Figura.RanuraPuesta(CAparienciaJugador::kPiel));
    m_Figura.QuitarTexturaRopa();
    EXPECT_FALSE(m_Figura.RanuraPuesta(CAparienciaJugador::kRopa));
    EXPECT_EQ(m_Figura.Textura(CAparienciaJugador::kRopa), nullptr);
}

TEST_F(FiguraMontada, LosGestosDeLaCara)
{
    CAparienciaJugador::PrepararGestos();
    EXPECT_EQ(m_Figura.Gesto(), CAparienciaJugador::kGestoNeutro);
    for (int tipo = 0; tipo < 5; ++tipo) {
        ASSERT_TRUE(m_Figura.ElegirGesto(tipo));
        EXPECT_EQ(m_Figura.Gesto(), tipo) << "each kind holds one gesture";
        EXPECT_EQ(m_Figura.FrameGesto(), 0);
    }
    EXPECT_FALSE(m_Figura.ElegirGesto(5));
    EXPECT_FALSE(m_Figura.ElegirGesto(-1));
    EXPECT_EQ(m_Figura.Gesto(), 4) << "a kind without gestures changes nothing";
    // Without a head piece every gesture gives way to the neutral face at once.
    m_Figura.AvanzarGesto();
    EXPECT_EQ(m_Figura.Gesto(), CAparienciaJugador::kGestoNeutro);
}

// ---- the preview ------------------------------------------------------------------------------

class VistaEditor : public FiguraEditor {
protected:
    void SetUp() override
    {
        FiguraEditor::SetUp();
        ASSERT_NE(m_Padre.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0, 1), 0);
    }
    void TearDown() override
    {
        m_Vista.reset();
        m_Padre.Close();
        FiguraEditor::TearDown();
    }
    CVistaJugador3D& Crear(int ancho, int alto)
    {
        m_Vista = std::make_unique<CVistaJugador3D>();
        m_Vista->PonerAnimaciones({"simuldat\\esquelanim\\0417.asq", "simuldat\\esquelanim\\0418.asq",
                                   "simuldat\\esquelanim\\0420.asq"});
        EXPECT_NE(m_Vista->Crear(&m_Padre, 0, 0, ancho, alto, 1), 0);
        return *m_Vista;
    }
    CGFXDialog m_Padre;
    std::unique_ptr<CVistaJugador3D> m_Vista;
};

TEST_F(VistaEditor, LasImagenesPorEquipoYPorAspecto)
{
    CVistaJugador3D& v = Crear(40, 80);
    v.PararTimer();
    CAparienciaJugador& f = *v.Figura();
    struct Caso {
        int id;
        bool segunda, portero, temporal;
        const char* kit;
    } casos[] = {
        {1234, false, true, false, "simuldat\\texturas\\camisetas\\ropaport05.gif"},
        {10, false, true, false, "simuldat\\texturas\\camisetas\\ropaport01.gif"},
        {editortest::kKitRojo, false, false, false, "simuldat\\texturas\\camisetas\\a\\ca9101.gif"},
        {editortest::kKitAzul, true, false, false, "simuldat\\texturas\\camisetas\\b\\cb9102.gif"},
        {editortest::kKitAzul, true, true, false, "simuldat\\texturas\\camisetas\\ropaport03.gif"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.kit);
        EXPECT_TRUE(v.PonerEquipacion(c.id, c.segunda, c.portero, c.temporal));
        EXPECT_STREQ(f.NombreTextura(CAparienciaJugador::kRopa).c_str(), c.kit);
    }
    // The temporary files win over the goalkeeper and the second kit.
    CreateDirectoryA(CVistaJugador3D::kCarpetaTemporal);
    EscribirGIFLiso(CVistaJugador3D::kTemporal, 256, 256, 0x00FF00);
    EscribirGIFLiso(CVistaJugador3D::kTemporalDorsal, 128, 64, 0x00FF00);
    EXPECT_TRUE(v.PonerEquipacion(editortest::kKitAzul, true, true, true));
    EXPECT_STREQ(f.NombreTextura(CAparienciaJugador::kRopa).c_str(), CVistaJugador3D::kTemporal);
    EXPECT_STREQ(f.NombreTextura(CAparienciaJugador::kDorsal).c_str(), CVistaJugador3D::kTemporalDorsal);

    struct Piel {
        int piel;
        bool portero;
        const char* fichero;
    } pieles[] = {{0, false, "piel blanca.gif"}, {3, true, "pielportchino.gif"}, {7, false, "piel china.gif"},
                  {-2, true, "pielportblanco.gif"}};
    for (const Piel& p : pieles) {
        EXPECT_TRUE(v.PonerPielTipo(p.piel, p.portero));
        EXPECT_EQ(f.NombreTextura(CAparienciaJugador::kPiel), std::string("simuldat\\texturas\\pieles\\") + p.fichero);
    }
    // The look from the record's values (from 1): black skin, long hair, blond.
    CAparienciaJugador::s_nCarasGenericas = 0;
    EXPECT_TRUE(v.PonerAspecto(5, 2, 4, 1, 1, false));
    EXPECT_EQ(f.NombreTextura(CAparienciaJugador::kCara), "generica0");
    EXPECT_EQ(f.MallaBase(), 3);
    EXPECT_EQ(f.NombreTextura(CAparienciaJugador::kPiel), "simuldat\\texturas\\pieles\\piel negra.gif");
}

TEST_F(VistaEditor, LaListaDeAnimacionesSeRepiteEnOrden)
{
    CVistaJugador3D& v = Crear(40, 80);
    v.PararTimer();
    CAnimacionesSim* set = v.AnimacionesSet();
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->NumAnimaciones(), 3) << "the three files of the list";
    CAparienciaJugador& f = *v.Figura();
    ASSERT_EQ(f.AnimacionActual(), 0);
    std::vector<int> orden = {0};
    for (int t = 0; t < 2000 && orden.size() < 5; ++t) {
        v.TickTimer();
        if (f.AnimacionActual() != orden.back())
            orden.push_back(f.AnimacionActual());
    }
    EXPECT_EQ(orden, (std::vector<int>{0, 1, 2, 0, 1}));
    // One file alone is its own follow-up.
    v.PonerAnimaciones({"simuldat\\esquelanim\\0418.asq"});
    v.Iniciar3D();
    CAparienciaJugador& g = *v.Figura();
    const int frames = v.AnimacionesSet()->ObtenerAnimacion(0)->GetNumFrames();
    for (int t = 0; t < frames * 3; ++t) {
        v.TickTimer();
        ASSERT_EQ(g.AnimacionActual(), 0);
    }
}

// The figure's kit colour counted over the frame: pixels whose red (or blue) stands well over the
// other channels, and their mean column.
struct Mancha {
    int n = 0;
    double x = 0;
};
Mancha ContarColor(const CGFXSurface& s, int canal)
{
    Mancha m;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            if (s.GetAlpha(x, y) == 0)
                continue;
            const uint32_t p = s.GetPixel(x, y);
            const int c[3] = {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
            const int otro = std::max(c[(canal + 1) % 3], c[(canal + 2) % 3]);
            if (c[canal] > 80 && c[canal] > otro + 60) {
                ++m.n;
                m.x += x;
            }
        }
    if (m.n)
        m.x /= m.n;
    return m;
}

TEST_F(VistaEditor, LaVistaDibujaLaFiguraEnLosColoresDelKitYLaOrbitaLaMueve)
{
    CVistaJugador3D& v = Crear(60, 120);
    v.PararTimer();
    v.PonerZoom(2.3f);
    v.PonerOjo(C3DPoint(3.9f, 0.0f, 1.0f));
    ASSERT_TRUE(v.PonerEquipacion(editortest::kKitRojo, false, false, false));
    v.Enable(true);
    CGFXSurface a;
    ASSERT_TRUE(v.DibujarEn(a)) << "no OpenGL context";
    ASSERT_EQ(a.Width(), 60);
    ASSERT_EQ(a.Height(), 120);
    const Mancha rojo = ContarColor(a, 0);
    EXPECT_GT(rojo.n, 40) << "the shirt in red";
    EXPECT_EQ(ContarColor(a, 2).n, 0);
    EXPECT_EQ(a.GetAlpha(0, 0), 0) << "the corner shows the screen behind";
    // The blue kit: the same pixels turn blue.
    ASSERT_TRUE(v.PonerEquipacion(editortest::kKitAzul, false, false, false));
    CGFXSurface b;
    ASSERT_TRUE(v.DibujarEn(b));
    // (the head's and hands' own pixels are no kit's)
    EXPECT_LT(ContarColor(b, 0).n, rojo.n / 4);
    EXPECT_GT(ContarColor(b, 2).n, 40);
    // The camera a quarter turn round and the figure placed off the centre: its kit moves across.
    v.PonerEquipacion(editortest::kKitRojo, false, false, false);
    {
        std::lock_guard<std::recursive_mutex> l(v.Cerrojo());
        v.Figura()->PonerPosicion(C3DPoint(0.0f, 0.4f, 0.0f));
    }
    CGFXSurface c, d;
    ASSERT_TRUE(v.DibujarEn(c));
    v.PonerOjo(C3DPoint(0.0f, 3.9f, 1.0f));
    ASSERT_TRUE(v.DibujarEn(d));
    const Mancha antes = ContarColor(c, 0), despues = ContarColor(d, 0);
    ASSERT_GT(antes.n, 20);
    ASSERT_GT(despues.n, 20);
    EXPECT_GT(std::fabs(antes.x - despues.x), 6.0) << "columns " << antes.x << " and " << despues.x;
    // Disabled, the control paints nothing.
    v.Enable(false);
    CGFXSurface pantalla;
    ASSERT_TRUE(pantalla.Create(60, 120, 32));
    pantalla.FillRect(pantalla.Rect(), CColor(1, 2, 3));
    CGFXDrawContext dc(pantalla);
    v.PaintWindow(dc);
    EXPECT_EQ(ContarColor(pantalla, 0).n, 0);
}

TEST_F(VistaEditor, NingunTickSeCruzaConUnCambioYPararTimerEsperaAlTick)
{
    CVistaJugador3D& v = Crear(40, 80);
    ASSERT_TRUE(v.TimerEnMarcha());
    EXPECT_EQ(v.PeriodoTick(), 33);
    // Kits, faces, skins, models and scales change while the tick runs; the sanitizers watch.
    const uint32_t inicio = v.TicksHechos();
    for (int i = 0; i < 40; ++i) {
        v.PonerEquipacion(i % 2 ? editortest::kKitRojo : editortest::kKitAzul, false, i % 3 == 0, false);
        v.PonerAspecto(i, 1 + i % 4, 1 + i % 7, 1 + i % 6, 1 + i % 4, i % 3 == 0);
        if (i % 10 == 0)
            v.CambiarModelo(i % 20 == 0, i % 7);
        v.PonerEscala(170.0f + i % 11, 80.0f + i % 11);
        v.PonerOjo(C3DPoint(3.9f * std::cos(0.1f * i), 3.9f * std::sin(0.1f * i), 1.0f));
        std::this_thread::yield();
    }
    // The tick went on meanwhile (it waits for nothing but its period).
    for (int espera = 0; espera < 400 && v.TicksHechos() < inicio + 3; ++espera)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(v.TicksHechos(), inicio + 3);
    v.PararTimer();
    EXPECT_FALSE(v.TimerEnMarcha());
    const uint32_t parado = v.TicksHechos();
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    EXPECT_EQ(v.TicksHechos(), parado) << "no tick after PararTimer returned";
    v.PararTimer();  // stopping a stopped tick does nothing
    EXPECT_EQ(v.TicksHechos(), parado);

    // A change that holds the lock keeps a running tick out for as long as it lasts.
    v.ArrancarTimer();
    std::atomic<bool> dentro{false};
    std::thread cambio([&] {
        std::lock_guard<std::recursive_mutex> l(v.Cerrojo());
        dentro = true;
        const uint32_t t0 = v.TicksHechos();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        EXPECT_EQ(v.TicksHechos(), t0) << "a tick ran inside a change";
    });
    cambio.join();
    EXPECT_TRUE(dentro.load());
    v.PararTimer();
}

}  // namespace
