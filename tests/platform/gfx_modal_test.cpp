// Engine modal runs: results, nesting, exceptions from handlers and timers, scripts, input under a modal window.
#include <string>
#include <vector>

#include "gfx_entorno.h"

namespace {

// A dialog whose buttons 60..69 end it with their id, whose button 70 runs
// a nested dialog, whose button 80 throws a flow code, and whose timer 5
// throws when armed.
class DialogoModal : public CGFXDialog {
public:
    const GFXW_MSGMAP* GetGFXWMsgMap() const override { return &mapa; }
    static const GFXW_MSGMAP mapa;
    void Terminar(CRORIridow* c) { EndModal(static_cast<int>(c->GetId())); }
    void Anidar(CRORIridow*)
    {
        if (anidar)
            resultadosInternos.push_back(anidar());
    }
    void Lanzar(CRORIridow*) { throw CGFXException(20030, "leave"); }
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override
    {
        ++ticks;
        if (id == 5 && lanzarEnTimer)
            throw CGFXException(5002, "");
        CGFXDialog::GFXEvTimer(id, cuenta);
    }
    bool ModalIdle() override
    {
        ++ociosos;
        return false;
    }
    CGFXButtonControl* Boton(uint32_t id, int x)
    {
        auto* b = new CGFXButtonControl();
        b->Create(this, CRectangulo(x, 0, x + 10, 10), "", 0, id);
        AddCtrlToGroup(b, 0);
        return b;
    }
    std::function<int()> anidar;
    std::vector<int> resultadosInternos;
    bool lanzarEnTimer = false;
    int ticks = 0;
    int ociosos = 0;
};
const GFXW_MSGMAP_ENTRY kEntradasModal[] = {
    {GFX_EV_CLICK, 60, 69, GFXW_HANDLER(DialogoModal::Terminar)},
    {GFX_EV_CLICK, 70, 70, GFXW_HANDLER(DialogoModal::Anidar)},
    {GFX_EV_CLICK, 80, 80, GFXW_HANDLER(DialogoModal::Lanzar)},
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP DialogoModal::mapa = {&CGFXDialog::gfxwMsgMap, kEntradasModal};

class PruebaModal : public PruebaGfx {
protected:
    void SetUp() override
    {
        PruebaGfx::SetUp();
        ASSERT_NE(fuera.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0, 0), 0);
        ASSERT_NE(externo.Create(&fuera, CRectangulo(0, 0, 400, 300), "", 0, 1), 0);
        ASSERT_NE(interno.Create(&fuera, CRectangulo(400, 300, 800, 600), "", 0, 2), 0);
    }
    DialogoModal fuera, externo, interno;
};

TEST_F(PruebaModal, RunGivesTheValueOfEndModal)
{
    CGFXButtonControl* b = externo.Boton(63, 0);
    EXPECT_EQ(CGFXGuion().Click(b).EjecutarModal(externo), 63);
    EXPECT_FALSE(externo.IsRunningModal());
    EXPECT_EQ(CRORIridow::modalWindow, nullptr);
    // A script step that ends the run directly.
    EXPECT_EQ(CGFXGuion().Terminar(-7).EjecutarModal(externo), -7);
    // EndModal on a window that is not running only keeps the value.
    externo.EndModal(12);
    EXPECT_EQ(externo.GetModalResult(), 12);
    // A window that is not created does not run.
    DialogoModal nada;
    nada.EndModal(4);
    EXPECT_EQ(nada.RunModal(), 4);
}

TEST_F(PruebaModal, NestedRunsReturnTheirOwnValues)
{
    CGFXButtonControl* anidar = externo.Boton(70, 0);
    CGFXButtonControl* salirExterno = externo.Boton(61, 20);
    CGFXButtonControl* salirInterno = interno.Boton(65, 0);
    std::vector<const CRORIridow*> modales;
    externo.anidar = [&] {
        modales.push_back(CRORIridow::modalWindow);
        const int r = CGFXGuion()
                          .Click(salirExterno)  // outside the inner window: ignored
                          .Accion([&] { modales.push_back(CRORIridow::modalWindow); })
                          .Click(salirInterno)
                          .EjecutarModal(interno);
        modales.push_back(CRORIridow::modalWindow);
        return r;
    };
    const int r = CGFXGuion().Click(anidar).Click(salirExterno).EjecutarModal(externo);
    EXPECT_EQ(r, 61);
    EXPECT_EQ(externo.resultadosInternos, std::vector<int>{65});
    EXPECT_EQ(modales, (std::vector<const CRORIridow*>{&externo, &interno, &externo}));
    EXPECT_EQ(CRORIridow::modalWindow, nullptr);
    EXPECT_EQ(CGFXSistema::ProfundidadModal(), 0);
}

TEST_F(PruebaModal, EndingTheOuterRunFromInsideEndsItAfterTheInnerOne)
{
    CGFXButtonControl* anidar = externo.Boton(70, 0);
    externo.anidar = [&] {
        return CGFXGuion()
            .Accion([&] { externo.EndModal(99); })  // the screen below is asked to end...
            .Accion([&] { EXPECT_TRUE(interno.IsRunningModal()); })  // ... but the inner run goes on
            .Terminar(915)
            .EjecutarModal(interno);
    };
    EXPECT_EQ(CGFXGuion().Click(anidar).EjecutarModal(externo), 99);
    EXPECT_EQ(externo.resultadosInternos, std::vector<int>{915});
}

TEST_F(PruebaModal, AnExceptionFromAHandlerEndsTheRunsAndReachesTheCaller)
{
    CGFXButtonControl* anidar = externo.Boton(70, 0);
    CGFXButtonControl* lanzar = interno.Boton(80, 0);
    externo.anidar = [&] { return CGFXGuion().Click(lanzar).EjecutarModal(interno); };
    int codigo = 0;
    try {
        CGFXGuion().Click(anidar).EjecutarModal(externo);
    } catch (const CGFXException& e) {
        codigo = e.GetCode();
        EXPECT_STREQ(e.GetText(), "leave");
    }
    EXPECT_EQ(codigo, 20030);
    EXPECT_TRUE(externo.resultadosInternos.empty());
    EXPECT_FALSE(externo.IsRunningModal());
    EXPECT_FALSE(interno.IsRunningModal());
    EXPECT_EQ(CRORIridow::modalWindow, nullptr);
    // The windows still work afterwards.
    CGFXButtonControl* salir = externo.Boton(60, 40);
    EXPECT_EQ(CGFXGuion().Click(salir).EjecutarModal(externo), 60);
}

TEST_F(PruebaModal, TimersRunDuringTheRunAndTheirExceptionsEndIt)
{
    externo.SetTimer(4, 50);
    EXPECT_EQ(CGFXGuion().Avanzar(500).Terminar(1).EjecutarModal(externo), 1);
    EXPECT_EQ(externo.ticks, 10);

    externo.lanzarEnTimer = true;
    externo.SetTimer(5, 100);
    EXPECT_THROW(CGFXGuion().Avanzar(100).Terminar(1).EjecutarModal(externo), CGFXException);
    EXPECT_EQ(CRORIridow::modalWindow, nullptr);
    EXPECT_GT(externo.ociosos, 0);  // the window was asked for idle work
}

// Every run shows its window before it takes input: a click that was queued before the run (the user
// clicking while the screen opens) reaches a window that is already on the screen, for a nested run
// too, run after run.
TEST_F(PruebaModal, TheWindowIsDrawnBeforeTheRunTakesInput)
{
    auto pixel = [](int x, int y) { return CGFXSistema::Pantalla().GetPixel(x, y) & 0xFFFFFFu; };
    externo.SetColorBG(CColor(0, 200, 0), false);
    interno.SetColorBG(CColor(0, 0, 200), false);
    interno.Move(CRectangulo(100, 100, 300, 200), false);
    CGFXButtonControl* anidarExterno = externo.Boton(70, 0);
    CGFXButtonControl* salirExterno = externo.Boton(61, 20);
    CGFXButtonControl* anidarInterno = interno.Boton(70, 0);
    std::vector<uint32_t> vistos;  // the screen inside each window when its first click arrives
    externo.anidar = [&] {
        vistos.push_back(pixel(350, 250));
        interno.ShowWindow(true);
        GFXPostClick(anidarInterno);
        const int r = interno.RunModal();
        interno.ShowWindow(false);
        GFXPostClick(salirExterno);
        return r;
    };
    interno.anidar = [&] {
        vistos.push_back(pixel(150, 150));
        interno.EndModal(62);
        return 0;
    };
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        vistos.clear();
        interno.ShowWindow(false);
        CGFXSistema::Pantalla().FillRect(CGFXSistema::Pantalla().Rect(), CColor(0, 0, 0));
        GFXPostClick(anidarExterno);
        EXPECT_EQ(externo.RunModal(), 61);
        EXPECT_EQ(externo.resultadosInternos.back(), 62);
        ASSERT_EQ(vistos.size(), 2u);
        EXPECT_EQ(vistos[0], 0x00C800u) << "the outer window was not on the screen at its first click";
        EXPECT_EQ(vistos[1], 0x0000C8u) << "the inner window was not on the screen at its first click";
    }
}

TEST_F(PruebaModal, WithoutInputTheRunEndsByException)
{
    int codigo = 0;
    try {
        externo.RunModal();
    } catch (const CGFXException& e) {
        codigo = e.GetCode();
    }
    EXPECT_EQ(codigo, GFX_ERR_SIN_ENTRADA);
    EXPECT_FALSE(externo.IsRunningModal());

    // The program may decide what a run without input does.
    CGFXSistema::PonerSinEntrada([](CRORIridow* modal) { modal->EndModal(20027); });
    EXPECT_EQ(externo.RunModal(), 20027);
    // A handler that does nothing cannot leave the run waiting for ever.
    CGFXSistema::PonerSinEntrada([](CRORIridow*) {});
    EXPECT_THROW(externo.RunModal(), CGFXException);
}

// A program that ends because it has no display says so on the error output, once, and a handler
// that ends nothing says nothing.
TEST_F(PruebaModal, TheEndForWantOfADisplayIsSaid)
{
    CGFXSistema::PonerSinEntrada([](CRORIridow*) {});
    testing::internal::CaptureStderr();
    EXPECT_THROW(externo.RunModal(), CGFXException);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    CGFXSistema::PonerSinEntrada([](CRORIridow* modal) { modal->EndModal(20027); });
    testing::internal::CaptureStderr();
    EXPECT_EQ(externo.RunModal(), 20027);
    EXPECT_EQ(externo.RunModal(), 20027);
    const std::string dicho = testing::internal::GetCapturedStderr();
    EXPECT_EQ(dicho, "engine: the display was lost or cannot be shown: the program ends\n");

    // A window closed by the user is the program's to report, in its own words.
    CGFXSistema::Reiniciar();
    testing::internal::CaptureStderr();
    CGFXSistema::AvisarFinSinEntrada(true);
    CGFXSistema::AvisarFinSinEntrada(false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "engine: the window was closed: the program ends\n");
}

TEST_F(PruebaModal, ClosingTheModalWindowEndsItsRun)
{
    EXPECT_EQ(CGFXGuion().Accion([&] { externo.EndModal(3); externo.Close(); }).EjecutarModal(externo), 3);
    EXPECT_FALSE(externo.IsCreated());
}

TEST_F(PruebaModal, KeysGoToTheModalWindowWhenTheFocusIsOutside)
{
    struct Teclas : public CGFXDialog {
        std::string recibido;
        void GFXEvKeyDown(int tecla, int, uint32_t) override { recibido += "k" + std::to_string(tecla); }
    } modal;
    CGFXEditControl campo;
    campo.Create(&externo, CRectangulo(0, 0, 100, 20), "", 0, 0);
    campo.SetKeyboardFocus();
    modal.Create(&fuera, CRectangulo(0, 0, 10, 10), "", 0, 0);
    EXPECT_EQ(CGFXGuion().Tecla(GFX_TECLA_Q, 'q').Terminar(0).EjecutarModal(modal), 0);
    EXPECT_EQ(modal.recibido, "k16");
    EXPECT_STREQ(campo.GetText(), "");
    EXPECT_TRUE(campo.IsActiveUnderModal());  // no modal window now
}

}  // namespace
