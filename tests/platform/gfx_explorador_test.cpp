// Tests of the engine's HTML view: a page read in either encoding, laid out
// and drawn, its font size, scrolling within the page, and missing pages.
#include "gfx_entorno.h"
#include "platform/lienzo/gfx/explorador.h"

namespace {

class PruebaExplorador : public PruebaGfx {
protected:
    void SetUp() override
    {
        PruebaGfx::SetUp();
        ASSERT_TRUE(m_Raiz.Create(nullptr, CRectangulo(0, 0, 640, 480), "", 0, 1, CColor::Ninguno(),
                                  CColor(255, 255, 255)));
        ASSERT_TRUE(m_Vista.Create(&m_Raiz, CRectangulo(13, 13, 627, 438), "", 0, 2, CColor::Ninguno(),
                                   CColor(255, 255, 255)));
    }
    void TearDown() override
    {
        m_Vista.Close();
        m_Raiz.Close();
        PruebaGfx::TearDown();
    }
    CRORIridow m_Raiz;
    CGFXExplorer m_Vista;
};

}  // namespace

TEST_F(PruebaExplorador, PaginaEnUtf8YEnWindows1252)
{
    CrearFichero("ayuda/a.htm",
                 "<html><head><title>Gu\xC3\xAD" "a</title><style>.x{color:#ff0000}</style></head>"
                 "<body><h1>T\xC3\x8DTULO</h1><p class=x>Uno dos</p><ul><li>tres</li></ul></body></html>");
    CrearFichero("ayuda/b.htm", "<p>Espa\xF1" "a</p>");
    ASSERT_TRUE(m_Vista.SetHtml("ayuda\\a.htm"));
    EXPECT_EQ(m_Vista.GetTitulo(), "Guía");
    const std::string texto = m_Vista.GetTextoPlano();
    EXPECT_NE(texto.find("TÍTULO"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Uno"), std::string::npos) << texto;
    EXPECT_NE(texto.find("tres"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("color"), std::string::npos) << "styles are not shown";
    EXPECT_GT(m_Vista.GetAltoPagina(), 40);
    GFXRepintarTodo();
    EXPECT_GT(GFXPixelesDistintos(m_Vista.GetAbsRect(), CColor(255, 255, 255)), 20) << "the page is drawn";

    ASSERT_TRUE(m_Vista.SetHtml("ayuda\\b.htm"));
    EXPECT_NE(m_Vista.GetTextoPlano().find("España"), std::string::npos);
}

TEST_F(PruebaExplorador, TamanoYDesplazamiento)
{
    std::string html = "<body>";
    for (int i = 0; i < 80; ++i)
        html += "<p>linea " + std::to_string(i) + "</p>";
    html += "</body>";
    CrearFichero("ayuda/largo.htm", html);
    ASSERT_TRUE(m_Vista.SetHtml("ayuda\\largo.htm"));
    m_Vista.SetFontSize(1);
    const int pequeno = m_Vista.GetAltoPagina();
    m_Vista.SetFontSize(5);
    const int grande = m_Vista.GetAltoPagina();
    EXPECT_GT(grande, pequeno);
    EXPECT_GT(grande, m_Vista.Height());
    m_Vista.Desplazar(-50);
    EXPECT_EQ(m_Vista.GetDesplazamiento(), 0);
    m_Vista.Desplazar(100000);
    EXPECT_EQ(m_Vista.GetDesplazamiento(), grande - m_Vista.Height()) << "the page's end stays in view";
}

TEST_F(PruebaExplorador, PaginaQueFalta)
{
    EXPECT_FALSE(m_Vista.SetHtml("ayuda\\no_existe.htm"));
    EXPECT_EQ(m_Vista.GetAltoPagina(), 0);
    CGFXExplorer sinCrear;
    CrearFichero("ayuda/a.htm", "<p>x</p>");
    EXPECT_FALSE(sinCrear.SetHtml("ayuda\\a.htm"));
}
