// The shirt palette and the shirts that the club office writes with its sponsor's badge.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "club/camisetas.h"
#include "club/contratosponsor.h"
#include "comun.h"
#include "comun/bytes_le.h"
#include "comun/carpeta_juego_mientras.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/paquetes.h"
#include "platform/win/rutas.h"

namespace {

TEST(PaletaCamisetas, EntradasDelCuboDeColores)
{
    uint8_t tabla[256][4];
    for (auto& e : tabla)
        e[0] = e[1] = e[2] = e[3] = 0xAB;  // the last entries must not keep this
    CrearPaletaCamisetas(tabla);
    struct Caso {
        int r, g, b;
        int rojo, verde, azul;
    };
    const Caso casos[] = {
        {0, 0, 0, 0, 0, 0},       {1, 0, 0, 51, 0, 0},      {0, 1, 0, 0, 42, 0},      {0, 0, 1, 0, 0, 51},
        {3, 4, 2, 153, 170, 102}, {2, 5, 4, 102, 212, 204}, {4, 3, 3, 204, 127, 153}, {5, 6, 5, 255, 255, 255},
    };
    for (const Caso& c : casos) {
        const int i = c.b * 42 + c.g * 6 + c.r;
        SCOPED_TRACE(i);
        EXPECT_EQ(tabla[i][0], c.azul);
        EXPECT_EQ(tabla[i][1], c.verde);
        EXPECT_EQ(tabla[i][2], c.rojo);
        EXPECT_EQ(tabla[i][3], 0);
    }
    for (int i = kColoresPaletaCamisetas; i < 256; ++i)
        EXPECT_EQ(tabla[i][0] | tabla[i][1] | tabla[i][2] | tabla[i][3], 0) << i;
    // Every entry of the cube is a different colour.
    CColor colores[256];
    ColoresPaletaCamisetas(colores);
    for (int i = 0; i < kColoresPaletaCamisetas; ++i)
        for (int j = i + 1; j < kColoresPaletaCamisetas; ++j)
            ASSERT_NE(colores[i], colores[j]) << i << " " << j;
    EXPECT_EQ(colores[111], CColor(153, 170, 102));
}

// Colours that the shirt palette holds exactly.
constexpr CColor kRojo(255, 0, 0);       // entry 5
constexpr CColor kAzul(0, 0, 255);       // entry 210
constexpr CColor kVerde(0, 255, 0);      // entry 36
constexpr CColor kBlanco(255, 255, 255); // entry 251
constexpr CColor kNegro(0, 0, 0);        // entry 0

std::vector<std::string> g_Liberados;

class PruebaCamisetas : public CPruebaClub {
protected:
    void SetUp() override
    {
        CPruebaClub::SetUp();
        const char* tmp = std::getenv("TMPDIR");
        std::string plantilla = std::string(tmp && *tmp ? tmp : "/tmp") + "/klb_camisetas_XXXXXX";
        ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
        m_sRaiz = std::filesystem::canonical(plantilla).string();
        m_CarpetaJuego.emplace(m_sRaiz);
        g_Liberados.clear();
        KSV_FileManager::SetLiberar([](const char* carpeta) { g_Liberados.emplace_back(carpeta); });
        DarOficina();
    }
    void TearDown() override
    {
        KSV_FileManager::SetLiberar(nullptr);
        m_CarpetaJuego.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_sRaiz, ec);
        CPruebaClub::TearDown();
    }

    std::string Real(const std::string& relativa) const { return m_sRaiz + "/" + relativa; }
    bool Existe(const std::string& relativa) const { return std::filesystem::exists(Real(relativa)); }
    std::string Bytes(const std::string& relativa) const
    {
        std::ifstream f(Real(relativa), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }

    // A sponsor offer of brand `marca`, chosen.
    void ElegirSponsor(int32_t marca)
    {
        auto* oferta = new CContratoSponsor;
        oferta->m_nMarca = marca;
        Oficina().m_aSponsors.Anadir(oferta);
        Oficina().m_nSponsorElegido = 0;
    }

    // A GIF in the shirt palette (the folders are made first).
    void EscribirCamiseta(const std::string& relativa, int w, int h, const std::function<CColor(int, int)>& color)
    {
        std::filesystem::create_directories(std::filesystem::path(Real(relativa)).parent_path());
        CGFXSurface s;
        ASSERT_TRUE(s.Create(w, h, 32));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                s.SetPixel(x, y, color(x, y));
        CColor paleta[256];
        ColoresPaletaCamisetas(paleta);
        CGFXSurface ocho;
        ASSERT_TRUE(ocho.Create(w, h, 8));
        ocho.SetPalette(paleta, 256);
        ASSERT_TRUE(ocho.Convert(s, CGFXSurface::kConvertirPaleta));
        ASSERT_TRUE(ocho.SaveGIF(relativa.c_str()));
    }

    // A 24-bit BMP, bottom-up rows padded to four bytes.
    void EscribirBMP(const std::string& relativa, int w, int h, const std::function<CColor(int, int)>& color)
    {
        std::filesystem::create_directories(std::filesystem::path(Real(relativa)).parent_path());
        const int fila = (w * 3 + 3) / 4 * 4;
        std::string b(54 + static_cast<size_t>(fila) * h, '\0');
        b[0] = 'B';
        b[1] = 'M';
        PonerU32(b, 2, static_cast<uint32_t>(b.size()));
        PonerU32(b, 10, 54);
        PonerU32(b, 14, 40);
        PonerU32(b, 18, static_cast<uint32_t>(w));
        PonerU32(b, 22, static_cast<uint32_t>(h));
        b[26] = 1;   // planes
        b[28] = 24;  // bits per pixel
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const CColor c = color(x, y);
                const size_t p = 54 + static_cast<size_t>(h - 1 - y) * fila + static_cast<size_t>(x) * 3;
                b[p] = static_cast<char>(c.B());
                b[p + 1] = static_cast<char>(c.G());
                b[p + 2] = static_cast<char>(c.R());
            }
        std::ofstream(Real(relativa), std::ios::binary) << b;
    }

    // The colour shown at (x, y) of a written shirt; the picture must be 8 bits of that size.
    static CColor Pixel(const CGFXSurface& s, int x, int y) { return CColor(s.ColorVisible(x, y) & 0xFFFFFF); }

    std::string m_sRaiz;
    std::optional<CCarpetaJuegoMientras> m_CarpetaJuego;  // the game folder while the case runs
};

constexpr const char* kCasaEscrita = "simuldat/texturas/camisetas/a/ca0100.gif";
constexpr const char* kFueraEscrita = "simuldat/texturas/camisetas/b/cb0100.gif";
constexpr const char* kCasaPequena = "simuldat/texturas/camisetas/a/da0100.gif";
constexpr const char* kFueraPequena = "simuldat/texturas/camisetas/b/db0100.gif";
constexpr const char* kCopiaCasa = "simuldat/texturas/camisetas/backup/a/ca0100.gif";
constexpr const char* kCopiaFuera = "simuldat/texturas/camisetas/backup/b/cb0100.gif";

TEST_F(PruebaCamisetas, SinSponsorElegidoNoSeEscribeNada)
{
    struct Caso {
        const char* nombre;
        std::function<void(CHumanoEquipoClub&)> preparar;
    };
    const Caso casos[] = {
        {"ninguna oferta elegida", [this](CHumanoEquipoClub& o) { ElegirSponsor(1); o.m_nSponsorElegido = -1; }},
        {"sin ofertas", [](CHumanoEquipoClub& o) { o.m_nSponsorElegido = 0; }},
        {"sin manager", [this](CHumanoEquipoClub& o) { ElegirSponsor(1); o.m_nIndiceManager = CHumanoEquipo::kSinManager; }},
        {"oferta nula", [](CHumanoEquipoClub& o) { o.m_aSponsors.Anadir(nullptr); o.m_nSponsorElegido = 0; }},
        {"indice fuera de las ofertas", [this](CHumanoEquipoClub& o) { ElegirSponsor(1); o.m_nSponsorElegido = 3; }},
    };
    EscribirCamiseta(kCopiaCasa, 256, 256, [](int, int) { return kRojo; });
    EscribirBMP("Graficos/Sponsors/icono_2.bmp", 69, 72, [](int, int) { return kVerde; });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CHumanoEquipoClub& o = Oficina();
        o.VaciarSponsors();
        o.m_nIndiceManager = 0;
        c.preparar(o);
        o.ComponerCamisetas();
        EXPECT_FALSE(Existe("simuldat/texturas/camisetas/a"));
        EXPECT_TRUE(g_Liberados.empty());
        o.m_nIndiceManager = 0;
    }
}

TEST_F(PruebaCamisetas, ConCopiaLimpiaElEscudoVaEnSuRectangulo)
{
    // Clean shirts: red and blue, each with a white block where the small
    // variant is cut from, so that the cut shows where it was taken.
    auto casa = [](int x, int y) { return (x >= 157 && x < 170 && y >= 8 && y < 20) ? kBlanco : kRojo; };
    auto fuera = [](int x, int y) { return (x >= 200 && y >= 60) ? kBlanco : kAzul; };
    EscribirCamiseta(kCopiaCasa, 256, 256, casa);
    EscribirCamiseta(kCopiaFuera, 256, 256, fuera);
    const std::string copiaCasa = Bytes(kCopiaCasa), copiaFuera = Bytes(kCopiaFuera);
    // Badge of brand 2 (file 3): green; its mask shows the left 40 columns only.
    EscribirBMP("Graficos/Sponsors/icono_3.bmp", 69, 72, [](int, int) { return kVerde; });
    EscribirBMP("Graficos/Sponsors/icono_3_alpha.bmp", 69, 72, [](int x, int) { return x < 40 ? kBlanco : kNegro; });
    // Earlier shirts of the team are replaced.
    EscribirCamiseta(kCasaEscrita, 8, 8, [](int, int) { return kNegro; });
    ElegirSponsor(2);

    Oficina().ComponerCamisetas();

    ASSERT_EQ(g_Liberados.size(), 1u);
    EXPECT_EQ(g_Liberados[0], "simuldat");
    EXPECT_EQ(Bytes(kCopiaCasa), copiaCasa);  // the clean copies are only read
    EXPECT_EQ(Bytes(kCopiaFuera), copiaFuera);

    struct Punto {
        int x, y;
        CColor color;
    };
    struct Camiseta {
        const char* ruta;
        int w, h;
        std::vector<Punto> puntos;
    };
    const Camiseta camisetas[] = {
        // Home: badge from (44, 16) to (113, 88), shown where its mask is white.
        {kCasaEscrita, 256, 256,
         {{44, 16, kVerde}, {83, 87, kVerde}, {60, 50, kVerde}, {84, 16, kRojo}, {43, 16, kRojo}, {44, 15, kRojo},
          {44, 88, kRojo}, {112, 87, kRojo}, {160, 10, kBlanco}, {0, 0, kRojo}, {255, 255, kRojo}}},
        // Away: from (44, 6) to (113, 78).
        {kFueraEscrita, 256, 256,
         {{44, 6, kVerde}, {83, 77, kVerde}, {44, 5, kAzul}, {44, 78, kAzul}, {84, 6, kAzul}, {210, 70, kBlanco}}},
        // Small variants: the 97 x 64 part from (157, 8), black beyond.
        {kCasaPequena, 128, 64, {{0, 0, kBlanco}, {12, 11, kBlanco}, {13, 0, kRojo}, {96, 63, kRojo}, {97, 0, kNegro}}},
        {kFueraPequena, 128, 64, {{0, 0, kAzul}, {42, 51, kAzul}, {43, 52, kBlanco}, {96, 63, kBlanco}, {127, 63, kNegro}}},
    };
    for (const Camiseta& c : camisetas) {
        SCOPED_TRACE(c.ruta);
        CGFXSurface s;
        ASSERT_TRUE(s.Create(c.ruta, 0, -1, 8));
        ASSERT_EQ(s.Depth(), 8);
        ASSERT_EQ(s.Width(), c.w);
        ASSERT_EQ(s.Height(), c.h);
        for (const Punto& p : c.puntos)
            EXPECT_EQ(Pixel(s, p.x, p.y), p.color) << p.x << "," << p.y;
        if (c.w == 128) {
            // The small variants never carry the badge.
            int verdes = 0;
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    verdes += Pixel(s, x, y) == kVerde;
            EXPECT_EQ(verdes, 0);
        }
    }
}

TEST_F(PruebaCamisetas, SinCopiaSeBorranAntesLasCamisetasEscritas)
{
    // Shirts written before (with an old badge) and another team's shirt.
    const char* anteriores[] = {kCasaEscrita, kFueraEscrita, kCasaPequena, kFueraPequena};
    for (const char* ruta : anteriores)
        EscribirCamiseta(ruta, 16, 16, [](int, int) { return kVerde; });
    const char* otroEquipo = "simuldat/texturas/camisetas/a/ca0200.gif";
    EscribirCamiseta(otroEquipo, 16, 16, [](int, int) { return kVerde; });
    EscribirBMP("Graficos/Sponsors/icono_1.bmp", 69, 72, [](int, int) { return kVerde; });
    ElegirSponsor(0);

    Oficina().ComponerCamisetas();

    // The sources were the written shirts, gone by then: nothing is read and
    // no shirt is written, so the simulator falls back on its own kits.
    for (const char* ruta : anteriores)
        EXPECT_FALSE(Existe(ruta)) << ruta;
    EXPECT_TRUE(Existe(otroEquipo));
    EXPECT_EQ(g_Liberados.size(), 1u);
    // Every folder of the kits exists afterwards.
    for (const char* carpeta : {"simuldat/texturas/camisetas/backup/a", "simuldat/texturas/camisetas/backup/b",
                                "simuldat/texturas/camisetas/b"})
        EXPECT_TRUE(std::filesystem::is_directory(Real(carpeta))) << carpeta;
}

TEST_F(PruebaCamisetas, LaOperacionInstaladaSoloActuaConOficina)
{
    EscribirCamiseta(kCopiaCasa, 256, 256, [](int, int) { return kRojo; });
    ElegirSponsor(4);
    CEquipo sinOficina{};
    ComponerCamisetasEquipo(&sinOficina);
    ComponerCamisetasEquipo(nullptr);
    EXPECT_FALSE(Existe(kCasaEscrita));
    ComponerCamisetasEquipo(&Equipo());
    // No badge file: the shirt is written as it was.
    CGFXSurface s;
    ASSERT_TRUE(s.Create(kCasaEscrita, 0, -1, 8));
    EXPECT_EQ(Pixel(s, 60, 50), kRojo);
    EXPECT_FALSE(Existe(kFueraEscrita));  // its source is missing
}

}  // namespace
