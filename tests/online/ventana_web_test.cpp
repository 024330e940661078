// Screen 1000: the game's local page in the HTML view, built by the screen factory, and a game
// folder without the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/fabricapantallas.h"
#include "comun/idioma_restaurado.h"
#include "core/contexto.h"
#include "online/screens/ventanaweb.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/win/rutas.h"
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
