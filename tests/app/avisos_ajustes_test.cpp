// What the game says of its settings: a settings file that is there but cannot be read, once at
// start-up (a line on standard error and the text of one message window), and a file it could not
// write at shut-down; a first run, with no settings files yet, says nothing.
#include <filesystem>
#include <fstream>

#include "app/ficherosconfig.h"
#include "app_entorno.h"

namespace {

class AvisosAjustes : public PruebaApp {
protected:
    void Escribir(const char* nombre, const std::string& texto) { std::ofstream(Real(nombre), std::ios::binary) << texto; }
    static int Lineas(const std::string& s)
    {
        int n = 0;
        for (char c : s)
            n += c == '\n';
        return n;
    }
};

}  // namespace

TEST_F(AvisosAjustes, UnPrimerArranqueNoDiceNada)
{
    testing::internal::CaptureStderr();
    CGFXKlbMainWnd& v = Ventana();
    v.Arrancar();
    EXPECT_EQ(v.AvisosAjustes(), "");
    v.Finalizar();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(std::filesystem::exists(Real("manager.ini")));
    EXPECT_FALSE(std::filesystem::exists(Real(".klb-escritura"))) << "the probe of the folder is gone";
}

TEST_F(AvisosAjustes, FicherosIlegiblesSeDicenUnaVezAlArrancar)
{
    Escribir("manager.ini", std::string("\x89PNG\r\n\x1a\n: ON\r\n"));
    Escribir("ruv.ini", "esto no es un fichero de ajustes");
    testing::internal::CaptureStderr();
    CGFXKlbMainWnd& v = Ventana();
    const std::string dicho = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lineas(dicho), 2) << dicho;
    EXPECT_NE(dicho.find("manager.ini"), std::string::npos) << dicho;
    EXPECT_NE(dicho.find("ruv.ini"), std::string::npos) << dicho;
    EXPECT_EQ(Lineas(v.AvisosAjustes()), 1) << "the two texts make one message";
    EXPECT_NE(v.AvisosAjustes().find("manager.ini"), std::string::npos);
    EXPECT_NE(v.AvisosAjustes().find("ruv.ini"), std::string::npos);
    // The defaults of a missing file hold: no transitions, whatever the bytes said.
    EXPECT_FALSE(CRORIridow::openModesOn);
}

TEST_F(AvisosAjustes, UnFicheroQueNoSePuedeGrabarSeDiceAlSalir)
{
    // A folder where manager.ini should be: it can be neither read nor written over.
    std::filesystem::create_directory(Real("manager.ini"));
    testing::internal::CaptureStderr();
    CGFXKlbMainWnd& v = Ventana();
    v.Arrancar();
    v.Finalizar();
    const std::string dicho = testing::internal::GetCapturedStderr();
    EXPECT_NE(dicho.find("No se puede leer el archivo de ajustes manager.ini"), std::string::npos) << dicho;
    EXPECT_NE(dicho.find("No se ha podido guardar manager.ini"), std::string::npos) << dicho;
    EXPECT_TRUE(std::filesystem::exists(Real("ruv.ini"))) << "the other files are still written";
}

TEST_F(AvisosAjustes, CarpetasEscribibles)
{
    EXPECT_TRUE(CarpetaEscribible(""));
    EXPECT_TRUE(CarpetaEscribible("save"));
    EXPECT_FALSE(CarpetaEscribible("no_existe"));
    Escribir("fichero", "x");
    EXPECT_FALSE(CarpetaEscribible("fichero")) << "a file is no folder";
    EXPECT_FALSE(std::filesystem::exists(Real("save/.klb-escritura")));
}
