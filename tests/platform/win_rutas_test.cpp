// The path resolver: case-insensitive matching, drive letters and refusal of paths that leave the game folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/win/busqueda.h"
#include "platform/win/rutas.h"
#include "win_carpeta_temporal.h"

namespace {

class ResolverRutaTest : public CarpetaJuegoTemporal {
protected:
    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        CrearCarpeta("dbdat/editor");
        CrearFichero("dbdat/editor/eq0001.dbc", "x");
        CrearCarpeta("actliga");
        CrearCarpeta("save/actual");
        CrearCarpeta("Graficos/Fichaj");
    }
};

TEST_F(ResolverRutaTest, MapsWindowsPathsIntoTheGameFolder)
{
    struct Caso {
        const char* ruta;
        const char* esperada;  // below the game folder; "" the folder itself
    };
    const Caso casos[] = {
        {"DBDAT\\Editor\\EQ0001.DBC", "dbdat/editor/eq0001.dbc"},
        {"dbdat\\editor\\eq0001.dbc", "dbdat/editor/eq0001.dbc"},
        {"dbdat/EDITOR/Eq0001.dbc", "dbdat/editor/eq0001.dbc"},
        {"C:actliga\\X.CPT", "actliga/X.CPT"},        // a missing file keeps its spelling
        {"c:\\ACTLIGA\\liga1022.cpt", "actliga/liga1022.cpt"},
        {"SAVE\\Actual\\estpart.dat", "save/actual/estpart.dat"},
        {"graficos\\fichaj\\barra2m.bmp", "Graficos/Fichaj/barra2m.bmp"},
        {"Nueva\\Sub\\f.txt", "Nueva/Sub/f.txt"},     // nothing exists: spelling kept throughout
        {"save\\NUEVA\\partido.dat", "save/NUEVA/partido.dat"},
        {"dbdat\\..\\save", "save"},
        {".\\dbdat\\.\\editor\\", "dbdat/editor"},
        {"save\\\\actual", "save/actual"},
        {"C:", ""},
        {"C:\\", ""},
        {".", ""},
    };
    for (const Caso& c : casos) {
        std::string real;
        EXPECT_TRUE(ResolverRuta(c.ruta, real)) << c.ruta;
        EXPECT_EQ(real, Real(c.esperada)) << c.ruta;
    }
}

TEST_F(ResolverRutaTest, RefusesPathsThatLeaveTheGameFolder)
{
    const std::string hermana = m_sRaiz + "extra/x";  // a folder whose name starts like the game folder's
    const std::string fuera = m_sRaiz + "/../x";
    const char* casos[] = {
        "",
        "..\\..\\etc\\passwd",
        "..",
        "/etc/passwd",
        "\\etc\\passwd",
        "\\\\servidor\\recurso\\x",
        "dbdat\\..\\..\\x",
        "C:..\\x",
        "C:\\..\\..\\etc\\passwd",
        "dbdat\\a:b",
        "save\\x::$DATA",
        hermana.c_str(),
        fuera.c_str(),
    };
    for (const char* ruta : casos) {
        std::string real = "sin tocar";
        EXPECT_FALSE(ResolverRuta(ruta, real)) << ruta;
        EXPECT_TRUE(real.empty()) << ruta;
    }
    std::string real;
    EXPECT_FALSE(ResolverRuta(nullptr, real));
}

TEST_F(ResolverRutaTest, AcceptsAbsolutePathsInsideTheGameFolder)
{
    std::string real;
    ASSERT_TRUE(ResolverRuta((m_sRaiz + "/DBDAT/editor").c_str(), real));
    EXPECT_EQ(real, Real("dbdat/editor"));
    ASSERT_TRUE(ResolverRuta(m_sRaiz.c_str(), real));
    EXPECT_EQ(real, m_sRaiz);
}

TEST_F(ResolverRutaTest, PrefersTheExactNameAndOtherwiseTheFirstInByteOrder)
{
    CrearCarpeta("Datos");
    CrearCarpeta("DATOS");
    std::string real;
    ASSERT_TRUE(ResolverRuta("Datos", real));
    EXPECT_EQ(real, Real("Datos"));
    ASSERT_TRUE(ResolverRuta("datos", real));
    EXPECT_EQ(real, Real("DATOS"));
}

TEST_F(ResolverRutaTest, ResolvesAgainstAnotherBaseFolder)
{
    CrearCarpeta("alternativa/DBDAT");
    std::string real;
    ASSERT_TRUE(ResolverRutaEn(Real("alternativa"), "dbdat\\eq00022.fdi", real));
    EXPECT_EQ(real, Real("alternativa/DBDAT/eq00022.fdi"));
    EXPECT_FALSE(ResolverRutaEn(Real("alternativa"), "..\\dbdat", real));
    EXPECT_FALSE(ResolverRutaEn("", "dbdat", real));
}

TEST_F(ResolverRutaTest, GameFolderIsAbsoluteAndWithoutTrailingSlash)
{
    SetCarpetaJuego(m_sRaiz + "/save/");
    EXPECT_EQ(GetCarpetaJuego(), Real("save"));
    SetCarpetaJuego(m_sRaiz + "/save/../dbdat");
    EXPECT_EQ(GetCarpetaJuego(), Real("dbdat"));

    const auto anterior = std::filesystem::current_path();
    std::filesystem::current_path(m_sRaiz);
    SetCarpetaJuego("actliga");
    std::filesystem::current_path(anterior);
    EXPECT_EQ(GetCarpetaJuego(), Real("actliga"));
}

TEST_F(ResolverRutaTest, NoMixOfComponentsLeavesTheGameFolder)
{
    // Paths built at random from components that could lead out: whatever is
    // accepted lies inside the game folder and holds no "." or ".." step.
    const char* piezas[] = {"..", ".", "dbdat", "DBDAT", "C:", "c:\\", "\\", "/", "x:y", "...", "..\\.."};
    const std::string raiz = m_sRaiz + "/";
    uint32_t estado = 12345;
    auto azar = [&](uint32_t n) {
        estado = estado * 1103515245u + 12345u;
        return (estado >> 16) % n;
    };
    int aceptadas = 0;
    for (int i = 0; i < 5000; ++i) {
        std::string ruta;
        const uint32_t n = 1 + azar(6);
        for (uint32_t k = 0; k < n; ++k) {
            ruta += piezas[azar(sizeof piezas / sizeof piezas[0])];
            if (azar(2))
                ruta += '\\';
        }
        std::string real;
        if (!ResolverRuta(ruta.c_str(), real))
            continue;
        ++aceptadas;
        ASSERT_TRUE(real == m_sRaiz || real.compare(0, raiz.size(), raiz) == 0) << ruta << " -> " << real;
        const std::string resto = real.substr(std::min(real.size(), raiz.size()));
        ASSERT_EQ(("/" + resto + "/").find("/../"), std::string::npos) << ruta << " -> " << real;
        ASSERT_EQ(("/" + resto + "/").find("/./"), std::string::npos) << ruta << " -> " << real;
    }
    EXPECT_GT(aceptadas, 100);  // the mix does reach the accepting paths
}

// The program's names are Windows-1252 ("a\xF1o" is "año"); on disk they are UTF-8, whoever wrote
// them through the resolver, and a folder's names come back to the program in Windows-1252.
TEST_F(ResolverRutaTest, NamesBeyondAsciiAreUtf8OnDisk)
{
    struct Caso {
        const char* ruta;      // Windows-1252
        const char* esperada;  // UTF-8, below the game folder
    };
    const Caso casos[] = {
        {"Graficos\\jugadores_del_a\xF1o\\fondo.jpg", "Graficos/jugadores_del_a\xC3\xB1o/fondo.jpg"},
        {"save\\Espa\xF1" "a \x80 \x9Cuvre.dat", "save/Espa\xC3\xB1" "a \xE2\x82\xAC \xC5\x93uvre.dat"},
        {"save\\plain.dat", "save/plain.dat"},
    };
    for (const Caso& c : casos) {
        std::string real;
        ASSERT_TRUE(ResolverRuta(c.ruta, real)) << c.ruta;
        EXPECT_EQ(real, Real(c.esperada)) << c.ruta;
        EXPECT_EQ(NombreEnPrograma(NombreEnDisco(c.ruta).c_str()), c.ruta) << "the two spellings map back";
    }

    // Written under its UTF-8 name, the file is found again in any case, and listed in Windows-1252.
    CrearFichero("Graficos/jugadores_del_a\xC3\xB1o/fondo.jpg", "x");
    std::string real;
    ASSERT_TRUE(ResolverRuta("GRAFICOS\\JUGADORES_DEL_A\xD1O\\FONDO.JPG", real));
    EXPECT_EQ(real, Real("Graficos/jugadores_del_a\xC3\xB1o/fondo.jpg"));
    const std::vector<SFicheroEncontrado> lista = BuscarFicheros("graficos\\*_a\xF1o");
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].nombre, "jugadores_del_a\xF1o");

    // A name that another program wrote in Windows-1252 (not UTF-8) is still found.
    CrearFichero("save/vi\xF1" "eta.dat", "y");
    ASSERT_TRUE(ResolverRuta("save\\VI\xD1" "ETA.DAT", real));
    EXPECT_EQ(real, Real("save/vi\xF1" "eta.dat"));
}

TEST(LetraUnidad, IsTheDriveThatMapsToTheGameFolder)
{
    EXPECT_EQ(LetraUnidadActual(), 'C');
}

}  // namespace

// A path in a message: relative to the game folder, with slashes, the drive letter that maps to the
// game folder dropped.
TEST(RutaParaUsuario, RelativaConBarrasYSinUnidad)
{
    const struct {
        const char* ruta;
        const char* usuario;
    } kCasos[] = {
        {"dbdat\\jug00022.fdi", "dbdat/jug00022.fdi"},
        {"C:actliga\\LIGA1000.CPT", "actliga/LIGA1000.CPT"},
        {"c:\\save\\partida1.sav", "save/partida1.sav"},
        {"C:", ""},
        {"login.dat", "login.dat"},
        {"a:b", "b"},
        {"1:x", "1:x"},
    };
    for (const auto& c : kCasos)
        EXPECT_EQ(RutaParaUsuario(c.ruta), c.usuario) << c.ruta;
    EXPECT_EQ(RutaParaUsuario(nullptr), "");
}
