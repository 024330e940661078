// A dialog over the whole window that records the controls whose clicks reach it, opened over the
// started application with the screens' pictures, for the tests of single controls.
#pragma once
#include <vector>

#include "app_entorno.h"
#include "comun/graficos_pantallas.h"

class CDialogoClics : public CGFXDialog {
public:
    void Clic(CRORIridow* control)
    {
        m_aControles.push_back(control);
        m_aIds.push_back(static_cast<int>(control->GetId()));
    }
    const GFXW_MSGMAP* GetGFXWMsgMap() const override { return &gfxwMsgMap; }
    static const GFXW_MSGMAP gfxwMsgMap;
    std::vector<CRORIridow*> m_aControles;  // in the order of the clicks
    std::vector<int> m_aIds;                // their ids
};
inline const GFXW_MSGMAP_ENTRY kMapaDialogoClics[] = {
    {GFX_EV_CLICK, 0, 0xFFFF, GFXW_HANDLER(CDialogoClics::Clic)},
    {0, 0, 0, nullptr},
};
inline const GFXW_MSGMAP CDialogoClics::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaDialogoClics};

class PruebaDialogoClics : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        ASSERT_TRUE(GraficosPantallasPrueba());
        Ventana().Arrancar();
        ASSERT_NE(m_Dialogo.Create(&Ventana(), CRectangulo(0, 0, 800, 600), "", 0, 1), 0);
    }
    void TearDown() override
    {
        m_Dialogo.Close();
        AlCerrar();
        Ventana().Finalizar();
        PruebaApp::TearDown();
    }
    // What a test tears down between the dialog's close and the application's end.
    virtual void AlCerrar() {}

    CDialogoClics m_Dialogo;
};
