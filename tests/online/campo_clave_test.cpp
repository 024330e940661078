// The password style of the engine's edit field, and the LOGIN and REGISTRO windows' password
// fields drawn masked while their text stays as typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <new>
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

// A password taken out of the field (cleared, replaced, rubbed out, cut to a limit) is wiped where it
// lay: the buffer the field held it in shows none of its letters after the new text. Short passwords
// live inside the field's string, long ones in a buffer of their own; both are read as they stand.
TEST_F(CampoClave, LaClaveQuitadaDelCampoNoQuedaEnSuMemoria)
{
    enum class Accion { kVaciar, kCambiarPorCorta, kBorrarConTeclas, kEscribirSobreTodo, kLimitar };
    const struct {
        Accion accion;
        const char* despues;  // the field's text after the action
    } acciones[] = {
        {Accion::kVaciar, ""},          {Accion::kCambiarPorCorta, "ab"}, {Accion::kBorrarConTeclas, ""},
        {Accion::kEscribirSobreTodo, "z"}, {Accion::kLimitar, "sec"},
    };
    for (const char* clave : {"secreto7", "secreto-muy-largo-de-ana-1990"}) {
        for (const auto& a : acciones) {
            const std::string caso = std::string(clave) + " / " + std::to_string(static_cast<int>(a.accion));
            CGFXEditControl e;
            ASSERT_TRUE(e.Create(&m_Raiz, CRectangulo(10, 10, 410, 30), "", GFX_ES_CLAVE, 5));
            e.SetKeyboardFocus();
            GFXPostText(clave);
            GFXProcesarMensajes();
            ASSERT_STREQ(e.GetText(), clave) << caso;
            const char* buffer = e.GetText();
            const size_t n = std::strlen(clave);
            switch (a.accion) {
            case Accion::kVaciar: e.SetText(""); break;
            case Accion::kCambiarPorCorta: e.SetText("ab"); break;
            case Accion::kBorrarConTeclas:
                for (size_t i = 0; i < n; ++i)
                    GFXPostChar(8);
                break;
            case Accion::kEscribirSobreTodo:
                e.Seleccionar(0, static_cast<int>(n));
                GFXPostChar('z');
                break;
            case Accion::kLimitar: e.SetTextLimit(3); break;
            }
            GFXProcesarMensajes();
            ASSERT_STREQ(e.GetText(), a.despues) << caso;
            // A shorter text stays in the buffer it replaced: what lies past it is read there.
            ASSERT_EQ(e.GetText(), buffer) << caso << ": the field gave its buffer up";
            for (size_t k = std::strlen(a.despues) + 1; k < n; ++k)
                EXPECT_EQ(buffer[k], '\0') << caso << ": letter " << k << " left behind";
            e.Close();
        }
    }
}

// A field destroyed with a password in it leaves none of its letters in the memory it occupied.
TEST_F(CampoClave, UnCampoDestruidoNoDejaSuClaveEnSuMemoria)
{
    const char* clave = "clave12";  // short enough to lie inside the field's string
    alignas(CGFXEditControl) unsigned char memoria[sizeof(CGFXEditControl)];
    auto* e = new (memoria) CGFXEditControl;
    ASSERT_TRUE(e->Create(&m_Raiz, CRectangulo(10, 10, 210, 30), "", GFX_ES_CLAVE, 5));
    e->SetKeyboardFocus();
    GFXPostText(clave);
    GFXProcesarMensajes();
    ASSERT_STREQ(e->GetText(), clave);
    ASSERT_NE(std::search(memoria, memoria + sizeof memoria, clave, clave + std::strlen(clave)), memoria + sizeof memoria)
        << "the password lies in the field itself";
    e->~CGFXEditControl();
    EXPECT_EQ(std::search(memoria, memoria + sizeof memoria, clave, clave + std::strlen(clave)), memoria + sizeof memoria);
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
