// Screen 1000: the game's local page in the HTML view, built by the screen factory, and a game
// folder without the page.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/fabricapantallas.h"
#include "comun/idioma_restaurado.h"
#include "comun/carpeta_temporal.h"
#include "core/contexto.h"
#include "core/ficherodanado.h"
#include "online/screens/ventanaweb.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/win/rutas.h"
#include "texts/tablas.h"
#include "tools/makeworld/graficosonline.h"
#include "entorno_ventanas.h"

namespace {

class VentanaWeb : public ::testing::Test, protected CEntornoVentanasOnline {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(AbrirEntorno("klb_web")); }
    void TearDown() override
    {
        FabricaPantallas::SetCreadorPantalla(CVentanaWeb::kIdPantalla, nullptr);
        CerrarEntorno();
    }
};

TEST_F(VentanaWeb, LaFabricaCreaLaPantalla1000ConLaPaginaLocal)
{
    ASSERT_TRUE(EscribirGraficosOnlineMundo());
    InstalarVentanaWeb();
    ASSERT_TRUE(FabricaPantallas::PuedeCrear(CVentanaWeb::kIdPantalla));

    std::unique_ptr<CKlbGFXDialog> p(CrearPantalla(&m_Raiz, CVentanaWeb::kIdPantalla, nullptr, 0));
    ASSERT_NE(p, nullptr);
    auto* web = dynamic_cast<CVentanaWeb*>(p.get());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->GetIdPantalla(), 1000);
    EXPECT_TRUE(web->PaginaCargada());
    EXPECT_EQ(web->Explorador().GetRect(), CRectangulo(10, 100, 610, 525));
    EXPECT_EQ(web->Explorador().GetParent(), web);
    EXPECT_NE(web->Explorador().GetTextoPlano().find("NOTICIAS DEL JUEGO EN RED"), std::string::npos);
    EXPECT_GT(web->Explorador().GetAltoPagina(), 0);
}

// The page is the player's language's: each language its own, from its folder beside the Spanish
// one (not the Spanish page in every game).
TEST_F(VentanaWeb, LaPaginaEsLaDelIdiomaDelJugador)
{
    ASSERT_TRUE(EscribirGraficosOnlineMundo());
    CIdiomaRestaurado idioma;
    struct SCaso {
        int32_t idioma;
        const char* titulo;
    } casos[] = {{0, "NOTICIAS DEL JUEGO EN RED"}, {2, "NOTICIAS DEL JUEGO EN RED"}, {3, "ONLINE GAME NEWS"},
                 {4, "NOTIZIE DEL GIOCO IN RETE"}, {5, "NOUVELLES DU JEU EN R"},     {6, "NOT\xCD" "CIES DEL JOC EN XARXA"},
                 {7, "NEUIGKEITEN DES NETZWERKSPIELS"}};
    // The view's plain text is in the program's one-byte code page (0xCD: the Catalan title's accented I).
    for (const SCaso& c : casos) {
        textos::principal::g_nIdioma = c.idioma;
        CVentanaWeb web;
        ASSERT_EQ(web.Init(&m_Raiz, nullptr, 0), 1);
        EXPECT_TRUE(web.PaginaCargada()) << c.idioma;
        EXPECT_NE(web.Explorador().GetTextoPlano().find(c.titulo), std::string::npos)
            << c.idioma << ": " << web.Explorador().GetTextoPlano();
        web.Close();
    }
}

// The player's language's page as a user's disk may leave it: cut short, a folder or a pipe in its
// place. The view names it by its own path (with the Spanish page below it when that one stands in),
// the terminal once, and nothing is waited on.
TEST_F(VentanaWeb, UnaPaginaDelIdiomaQueNoSeLeeSeNombraEnLaVista)
{
    ASSERT_TRUE(EscribirGraficosOnlineMundo());
    CIdiomaRestaurado idioma;
    textos::principal::g_nIdioma = textos::kIdiomaIngles;
    std::string real;
    ASSERT_TRUE(ResolverRuta("web\\en\\noticias.htm", real));
    const std::string entera = LeerFicheroEntero(real);
    ASSERT_GT(entera.size(), 100u);
    enum EMalo { kCortada, kCarpeta, kTubo };
    const struct {
        const char* que;
        EMalo malo;
        bool espanola;  // the Spanish page shown below the message
    } kCasos[] = {{"cut short", kCortada, false}, {"a folder", kCarpeta, true}, {"a pipe", kTubo, true}};
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.que);
        std::filesystem::remove_all(real);
        switch (c.malo) {
        case kCortada: std::ofstream(real, std::ios::binary) << entera.substr(0, entera.size() / 2); break;
        case kCarpeta: std::filesystem::create_directory(real); break;
        case kTubo: ASSERT_EQ(::mkfifo(real.c_str(), 0600), 0); break;
        }
        OlvidarFicherosDanados();
        testing::internal::CaptureStderr();
        CVentanaWeb web;
        ASSERT_EQ(web.Init(&m_Raiz, nullptr, 0), 1);
        const std::string terminal = testing::internal::GetCapturedStderr();
        const std::string vista = web.Explorador().GetTextoPlano();
        EXPECT_EQ(web.PaginaCargada(), c.espanola) << "loaded only where the Spanish page stands in";
        EXPECT_NE(vista.find("web/en/noticias.htm"), std::string::npos) << vista;
        EXPECT_NE(terminal.find("web/en/noticias.htm"), std::string::npos) << terminal;
        EXPECT_EQ(vista.find("ONLINE GAME NEWS"), std::string::npos) << vista;
        EXPECT_EQ(vista.find("NOTICIAS DEL JUEGO EN RED") != std::string::npos, c.espanola) << vista;
        web.Close();
    }
    std::filesystem::remove_all(real);
    std::ofstream(real, std::ios::binary) << entera;
    OlvidarFicherosDanados();
}

TEST_F(VentanaWeb, SinLaPaginaLaPantallaSeAbreConLaVistaVacia)
{
    CVentanaWeb web;
    ASSERT_EQ(web.Init(&m_Raiz, nullptr, 0), 1);
    EXPECT_FALSE(web.PaginaCargada());
    EXPECT_TRUE(web.Explorador().IsCreated());
    EXPECT_EQ(web.Explorador().GetAltoPagina(), 0);
    EXPECT_EQ(web.Explorador().GetTextoPlano(), "");
}

}  // namespace
