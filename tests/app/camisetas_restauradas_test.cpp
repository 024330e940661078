// The kit clean-up of a game's tear-down: only kits with a clean copy are deleted and copied back,
// so a game folder without backups keeps every kit.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app_entorno.h"

namespace {

class KitsDelFinal : public PruebaApp {
protected:
    void Escribir(const std::string& ruta, const std::string& texto)
    {
        std::filesystem::create_directories(std::filesystem::path(Real(ruta)).parent_path());
        std::ofstream(Real(ruta)) << texto;
    }
    bool Existe(const std::string& ruta) const { return std::filesystem::exists(Real(ruta)); }
};

const std::string kCam = "simuldat/texturas/camisetas/";

}  // namespace

TEST_F(KitsDelFinal, SinCopiasNoSeBorraNada)
{
    Escribir(kCam + "a/ca0005.gif", "casa");
    Escribir(kCam + "a/da0005.gif", "espalda");
    Escribir(kCam + "b/cb0005.gif", "fuera");
    BorrarCamisetasEditadas();
    RestaurarCamisetas();
    EXPECT_EQ(Contenido(kCam + "a/ca0005.gif"), "casa");
    EXPECT_EQ(Contenido(kCam + "a/da0005.gif"), "espalda");
    EXPECT_EQ(Contenido(kCam + "b/cb0005.gif"), "fuera");
}

TEST_F(KitsDelFinal, LosEditadosVuelvenALimpioYElRestoSeQueda)
{
    // Team 5's kits have clean copies and were edited; team 7's home kit has none; the copies of
    // team 9 are all that is left of its kits.
    Escribir(kCam + "backup/a/ca0005.gif", "casa limpia");
    Escribir(kCam + "backup/b/cb0005.gif", "fuera limpia");
    Escribir(kCam + "backup/a/ca0009.gif", "casa 9");
    Escribir(kCam + "a/ca0005.gif", "casa con sponsor");
    Escribir(kCam + "b/cb0005.gif", "fuera con sponsor");
    Escribir(kCam + "a/ca0007.gif", "casa 7");
    BorrarCamisetasEditadas();
    EXPECT_FALSE(Existe(kCam + "a/ca0005.gif"));
    EXPECT_FALSE(Existe(kCam + "b/cb0005.gif"));
    EXPECT_TRUE(Existe(kCam + "a/ca0007.gif"));
    RestaurarCamisetas();
    EXPECT_EQ(Contenido(kCam + "a/ca0005.gif"), "casa limpia");
    EXPECT_EQ(Contenido(kCam + "b/cb0005.gif"), "fuera limpia");
    EXPECT_EQ(Contenido(kCam + "a/ca0009.gif"), "casa 9");
    EXPECT_EQ(Contenido(kCam + "a/ca0007.gif"), "casa 7");
    EXPECT_EQ(Contenido(kCam + "backup/a/ca0005.gif"), "casa limpia") << "the clean copies stay";
}

TEST_F(KitsDelFinal, LosQueNoCambiaronNoSeTocanYNoQuedanTemporales)
{
    // Team 3's kits equal their clean copies; team 4's home kit was edited under another case.
    Escribir(kCam + "backup/a/ca0003.gif", "casa 3");
    Escribir(kCam + "a/ca0003.gif", "casa 3");
    Escribir(kCam + "backup/b/cb0003.gif", "fuera 3");
    Escribir(kCam + "b/cb0003.gif", "fuera 3");
    Escribir(kCam + "backup/a/ca0004.gif", "casa 4");
    Escribir(kCam + "a/CA0004.GIF", "casa 4 con sponsor");
    const auto antiguo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(5);
    for (const char* f : {"a/ca0003.gif", "b/cb0003.gif"})
        std::filesystem::last_write_time(Real(kCam + f), antiguo);
    BorrarCamisetasEditadas();
    RestaurarCamisetas();
    for (const char* f : {"a/ca0003.gif", "b/cb0003.gif"})
        EXPECT_EQ(std::filesystem::last_write_time(Real(kCam + f)), antiguo) << f << " was written again";
    EXPECT_EQ(Contenido(kCam + "a/ca0003.gif"), "casa 3");
    int casa4 = 0;
    for (const auto& e : std::filesystem::directory_iterator(Real(kCam + "a"))) {
        const std::string nombre = e.path().filename().string();
        EXPECT_EQ(nombre.find('~'), std::string::npos) << nombre;
        if (nombre == "ca0004.gif" || nombre == "CA0004.GIF") {
            ++casa4;
            std::ifstream f(e.path());
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "casa 4");
        }
    }
    EXPECT_EQ(casa4, 1);
}
