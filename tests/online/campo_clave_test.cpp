// The password style of the engine's edit field, and the LOGIN and REGISTRO windows' password
// fields drawn masked while their text stays as typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "comun/textos_pintados.h"
#include "online/screens/ventanaipmanager.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/edicion.h"
#include "platform/lienzo/gfx/pruebas.h"

namespace {

// The texts one paint of a window writes.
std::vector<std::string> TextosEscritos(CRORIridow& v)
{
    std::vector<std::string> textos;
    for (const GFXLlamadaDibujo& l : PintarLlamadasTexto(v))
        textos.push_back(l.texto);
    return textos;
}

class CampoClave : public ::testing::Test {
protected:
    CGFXDialog m_Raiz;
    void SetUp() override
    {
        GFXIniciarPruebas();
        ASSERT_TRUE(m_Raiz.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0, 0));
    }
    void TearDown() override
    {
        m_Raiz.Close();
        GFXIniciarPruebas();
    }
};

TEST_F(CampoClave, ElCampoDeClaveGuardaLoEscritoYDibujaAsteriscos)
{
    const struct {
        uint32_t estilo;
        const char* escrito;
        const char* dibujado;
    } casos[] = {
        {GFX_ES_CLAVE, "secreto1", "********"}, {GFX_ES_CLAVE, "", ""},      {GFX_ES_CLAVE, "\xF1 \xE9", "***"},
        {0, "secreto1", "secreto1"},             {GFX_ES_CLAVE | 0x20, "ab", "**"},
    };
    for (const auto& c : casos) {
        CGFXEditControl e;
        ASSERT_TRUE(e.Create(&m_Raiz, CRectangulo(10, 10, 210, 30), "", c.estilo, 5));
        e.SetKeyboardFocus();
        GFXPostText(c.escrito);
        GFXProcesarMensajes();
        EXPECT_STREQ(e.GetText(), c.escrito) << c.escrito;
        EXPECT_EQ(e.TextoMostrado(), c.dibujado) << c.escrito;
        const std::vector<std::string> textos = TextosEscritos(e);
        ASSERT_EQ(textos.size(), 1u) << c.escrito;
        EXPECT_EQ(textos[0], c.dibujado) << c.escrito;
        e.Close();
    }
}

TEST_F(CampoClave, ElCursorDelCampoDeClaveSigueALosAsteriscos)
{
    // A click places the caret by the drawn characters: the same place in a masked field holding
    // narrow letters and in a plain field holding as many '*'.
    CGFXEditControl clave, plano;
    ASSERT_TRUE(clave.Create(&m_Raiz, CRectangulo(10, 10, 210, 30), "iiiiiiii", GFX_ES_CLAVE, 5));
    ASSERT_TRUE(plano.Create(&m_Raiz, CRectangulo(10, 40, 210, 60), "********", 0, 6));
    for (int x : {0, 8, 15, 30, 199}) {
        GFXPostClick(&clave, CPunto(x, 10));
        GFXPostClick(&plano, CPunto(x, 10));
        GFXProcesarMensajes();
        EXPECT_EQ(clave.GetCaret(), plano.GetCaret()) << x;
    }
}

TEST_F(CampoClave, LasVentanasLoginYRegistroOcultanSusContrasenas)
{
    const std::filesystem::path fichero =
        std::filesystem::temp_directory_path() / ("klb_campo_clave_" + std::to_string(::getpid()) + ".dat");
    std::filesystem::remove(fichero);
    CVentanaLogin w;
    ASSERT_TRUE(w.Crear(&m_Raiz, fichero.string().c_str()));
    EXPECT_NE(w.CampoContrasena().GetStyle() & GFX_ES_CLAVE, 0u);
    EXPECT_EQ(w.CampoCuenta().GetStyle() & GFX_ES_CLAVE, 0u);
    w.CampoContrasena().SetText("mi-clave");
    EXPECT_STREQ(w.CampoContrasena().GetText(), "mi-clave");
    EXPECT_EQ(TextosEscritos(w.CampoContrasena()), std::vector<std::string>{"********"});

    CVentanaRegistro r;
    ASSERT_TRUE(r.Crear(&w, w.Textos(), CVentanaRegistro::kModoRegistro));
    for (int i = 0; i < 8; ++i) {
        const bool clave = r.Campo(i).GetId() == 16 || r.Campo(i).GetId() == 22;
        EXPECT_EQ((r.Campo(i).GetStyle() & GFX_ES_CLAVE) != 0, clave) << "field " << i;
        r.Campo(i).SetText("abc");
        EXPECT_EQ(TextosEscritos(r.Campo(i)), std::vector<std::string>{clave ? "***" : "abc"}) << "field " << i;
    }
    r.Close();
    w.Close();
    std::filesystem::remove(fichero);
}

}  // namespace
