// A message of the club model to the human manager (the coach's dismissal in coach mode): between
// screens, while the days are played, nothing covers the main window, so the message has a background
// behind it for as long as it is up; over a screen it has none.
#include <functional>

#include "app/managerapp.h"
#include "app/ventanamensaje.h"
#include "entorno_club.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"

namespace {

class MensajeClubEntreDias : public PruebaClubVentana {
protected:
    void SetUp() override
    {
        PruebaClubVentana::SetUp();
        // Between screens: the fixture's screen is not there.
        m_Pantalla.Close();
    }
    // Presses the message window's button once the checks are made.
    static void Responder(const std::function<void()>& comprobar)
    {
        CGFXGuion g;
        g.Accion([comprobar] {
            auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
            ASSERT_NE(m, nullptr) << "no message window";
            comprobar();
            GFXPostClick(m->GetBoton(0));
        });
        g.Encolar();
    }
};

TEST_F(MensajeClubEntreDias, BetweenScreensTheMessageHasABackground)
{
    CGFXMainWindow* principal = CGFXMainWindow::pMainWnd;
    ASSERT_NE(principal, nullptr);
    const int antes = principal->GetChildCount();
    GFXRepintarTodo();
    ASSERT_EQ(GFXPixel(5, 590), 0u) << "the main window alone is black";
    Responder([&] {
        // The background and the message over it.
        EXPECT_EQ(principal->GetChildCount(), antes + 2);
        GFXRepintarTodo();
        EXPECT_NE(GFXPixel(5, 590), 0u) << "black around the message";
        EXPECT_NE(GFXPixel(795, 5), 0u);
    });
    MensajeClub("Esta ha sido tu última derrota con el club.");
    EXPECT_EQ(principal->GetChildCount(), antes) << "the background stays after the message";
}

TEST_F(MensajeClubEntreDias, OverAScreenTheMessageHasNoBackgroundOfItsOwn)
{
    CGFXMainWindow* principal = CGFXMainWindow::pMainWnd;
    ASSERT_NE(principal, nullptr);
    ASSERT_NE(m_Pantalla.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0, 1), 0);
    const int antes = principal->GetChildCount();
    CGFXGuion exterior;
    exterior.Accion([&] {
        Responder([&] { EXPECT_EQ(principal->GetChildCount(), antes + 1) << "only the message"; });
        MensajeClub("Esta ha sido tu última derrota con el club.");
        m_Pantalla.EndModal(0);
    });
    EXPECT_EQ(exterior.EjecutarModal(m_Pantalla), 0);
}

}  // namespace
