// Closing the game's window: on a screen of a game, and over a message box on one, the quit
// button's question comes first; no answers no and leaves everything as it was, yes ends every run
// with the quit code and says why on the error output. With the display gone the run ends at once.
#include <string>
#include <utility>

#include "app/flujos.h"
#include "app/klbgfxdialog.h"
#include "app/ventanamensaje.h"
#include "app_entorno.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/sistema.h"
#include "texts/sin_contexto.h"
#include "texts/tx_klbgfx_dialog.h"

namespace {

constexpr int kRespuestaSi = 2;
constexpr int kRespuestaNo = 3;

class CierreVentana : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        Ventana();
        ASSERT_TRUE(m_Pantalla.Create(CGFXMainWindow::pMainWnd, CRectangulo(0, 0, 800, 600), "", 0, 0));
    }
    void TearDown() override
    {
        m_Pantalla.Close();
        PruebaApp::TearDown();
    }
    // The window closed by its user while `modal` runs, as the pump reports it.
    static void Cerrar(CRORIridow* modal) { ResponderCierreVentana(modal, true, false); }
    // A step that checks the question is up and answers it with `respuesta`.
    static void Responder(CGFXGuion& g, int respuesta, bool* vista)
    {
        g.Accion([respuesta, vista] {
            auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
            ASSERT_NE(m, nullptr) << "no question";
            *vista = SinSaltos(m->Texto().GetText()) == SinSaltos(tx_klbgfx_dialog::txt_salir_windows);
            m->EndModal(respuesta);
        });
    }
    static std::string SinSaltos(std::string s)
    {
        for (char& c : s)
            if (c == '\n')
                c = ' ';
        std::string r;
        for (char c : s)
            if (!(c == ' ' && !r.empty() && r.back() == ' '))
                r += c;
        return r;
    }

    CKlbGFXDialog m_Pantalla;
};

TEST_F(CierreVentana, EnUnaPantallaPreguntaComoElBotonDeSalir)
{
    struct Caso {
        int respuesta;
        int resultado;
    };
    for (const Caso& c : {Caso{kRespuestaNo, 77}, Caso{kRespuestaSi, kFlujoSalir}}) {
        SCOPED_TRACE(c.respuesta);
        bool vista = false;
        CGFXGuion g;
        g.Accion([this] { Cerrar(&m_Pantalla); });
        Responder(g, c.respuesta, &vista);
        // After a no the screen goes on and ends as it would.
        g.Accion([this] {
            if (m_Pantalla.IsRunningModal() && CRORIridow::modalWindow == &m_Pantalla)
                m_Pantalla.EndModal(77);
        });
        testing::internal::CaptureStderr();
        const int r = g.EjecutarModal(m_Pantalla);
        const std::string dicho = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(vista) << "the quit button's question";
        EXPECT_EQ(r, c.resultado);
        EXPECT_EQ(dicho.find("closed") != std::string::npos, c.respuesta == kRespuestaSi) << dicho;
        CGFXSistema::ProcesarPendientes();
        EXPECT_FALSE(CierreVentanaEnCurso());
        CGFXSistema::Reiniciar();
    }
}

// A box up when the window is closed is not answered by the close: the question comes over it,
// and a yes ends the box and the screen under it.
TEST_F(CierreVentana, SobreUnMensajeNoLoCierraSinPreguntar)
{
    for (int respuesta : {kRespuestaNo, kRespuestaSi}) {
        SCOPED_TRACE(respuesta);
        bool vista = false;
        int delMensaje = -1;
        CGFXGuion g;
        g.Accion([&] {
            CGFXGuion dentro;
            dentro.Accion([] { Cerrar(CRORIridow::modalWindow); });
            Responder(dentro, respuesta, &vista);
            dentro.Accion([] {
                // After a no the box is still there, for its own answer.
                auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
                if (m)
                    m->EndModal(GFX_MB_ACEPTAR);
            });
            dentro.Encolar();
            delMensaje = MensajePersonaje(TEXTO_NOMBREPRODUCTO, "aviso", GFXBitTipoMensaje(GFX_MB_ACEPTAR), 0, 0);
            if (respuesta == kRespuestaNo)
                m_Pantalla.EndModal(77);
        });
        const int r = g.EjecutarModal(m_Pantalla);
        EXPECT_TRUE(vista);
        EXPECT_EQ(delMensaje, respuesta == kRespuestaNo ? GFX_MB_ACEPTAR : kFlujoSalir);
        EXPECT_EQ(r, respuesta == kRespuestaNo ? 77 : kFlujoSalir);
        CGFXSistema::ProcesarPendientes();
        CGFXSistema::Reiniciar();
    }
}

// With no display nothing can be asked; a 3D picture that is not a match's window has nothing to
// ask with either (only the simulator's window asks over the 3D picture): both end at once.
TEST_F(CierreVentana, SinPantallaTerminaEnSeguida)
{
    const std::pair<bool, bool> casos[] = {{false, false}, {true, true}};
    for (const auto& [hayPantalla, en3D] : casos) {
        SCOPED_TRACE(en3D ? "a 3D picture without a match window" : "no display");
        CGFXGuion g;
        g.Accion([this, hayPantalla, en3D] { ResponderCierreVentana(&m_Pantalla, hayPantalla, en3D); });
        EXPECT_EQ(g.EjecutarModal(m_Pantalla), kFlujoSalir);
        EXPECT_FALSE(CierreVentanaEnCurso()) << "no question asked";
    }
}

// A signal (a shutdown, a script's kill) comes as the same quit event: it ends every run at once,
// with no question, on a screen of a game, over a box and in a 3D match, and says why.
TEST_F(CierreVentana, UnaSenalTerminaSinPreguntar)
{
    for (bool en3D : {false, true}) {
        SCOPED_TRACE(en3D ? "a 3D picture" : "a screen of a game, over a box");
        int delMensaje = -1;
        CGFXGuion g;
        g.Accion([&] {
            CGFXGuion dentro;
            dentro.Accion([en3D] { ResponderCierreVentana(CRORIridow::modalWindow, true, en3D, true); });
            dentro.Encolar();
            delMensaje = MensajePersonaje(TEXTO_NOMBREPRODUCTO, "aviso", GFXBitTipoMensaje(GFX_MB_ACEPTAR), 0, 0);
        });
        testing::internal::CaptureStderr();
        const int r = g.EjecutarModal(m_Pantalla);
        CGFXSistema::ProcesarPendientes();
        const std::string dicho = testing::internal::GetCapturedStderr();
        EXPECT_EQ(delMensaje, kFlujoSalir) << "the box ended unanswered, no question over it";
        EXPECT_EQ(r, kFlujoSalir) << "the screen under it too";
        EXPECT_NE(dicho.find("signal"), std::string::npos) << dicho;
        EXPECT_FALSE(CierreVentanaEnCurso());
        CGFXSistema::Reiniciar();
    }
}

}  // namespace
