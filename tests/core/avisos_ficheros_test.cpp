// A damaged file said before the program installs its window's hook (a font made as the main window
// is): one line on the terminal at once, and the window's text when it is said again once the hook
// is there; nothing more after that.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ficherodanado.h"

namespace {

std::vector<std::string> g_Ventana;

void OirVentana(const char*, const std::string& texto)
{
    g_Ventana.push_back(texto);
}

}  // namespace

TEST(AvisosFicheros, UnoDichoAntesDelEnganchePasaALaVentanaAlDecirseOtraVez)
{
    OlvidarFicherosDanados();
    InstalarAvisoFicheroDanado(nullptr);
    g_Ventana.clear();
    const char* ruta = "graficos\\antes_de_la_ventana.gif";
    testing::internal::CaptureStderr();
    AvisarFicheroIlegible(ruta, EMotivoIlegible::kDanado);
    const std::string primero = testing::internal::GetCapturedStderr();
    EXPECT_NE(primero.find("graficos/antes_de_la_ventana.gif"), std::string::npos) << primero;

    InstalarAvisoFicheroDanado(&OirVentana);
    testing::internal::CaptureStderr();
    AvisarFicheroIlegible(ruta, EMotivoIlegible::kDanado);
    AvisarFicheroDanado(ruta, kDanadoSinContenido);
    const std::string despues = testing::internal::GetCapturedStderr();
    EXPECT_EQ(despues, "") << "one line on the terminal in all";
    const std::vector<std::string> esperado = {TextoFicheroIlegible(ruta, EMotivoIlegible::kDanado)};
    EXPECT_EQ(g_Ventana, esperado) << "once in the window";

    // Said with the hook there from the first time: the terminal and the window at once, then nothing.
    g_Ventana.clear();
    const char* otra = "graficos\\con_la_ventana.gif";
    testing::internal::CaptureStderr();
    AvisarFicheroIlegible(otra, EMotivoIlegible::kDanado);
    AvisarFicheroIlegible(otra, EMotivoIlegible::kDanado);
    const std::string conVentana = testing::internal::GetCapturedStderr();
    EXPECT_EQ(conVentana.find("klb:"), conVentana.rfind("klb:")) << conVentana;
    EXPECT_NE(conVentana.find("graficos/con_la_ventana.gif"), std::string::npos) << conVentana;
    EXPECT_EQ(g_Ventana.size(), 1u);

    InstalarAvisoFicheroDanado(nullptr);
    OlvidarFicherosDanados();
}
