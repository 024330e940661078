// Fixture of the match-day screens: the two clubs of the match tests, the engine in its test state
// with a main window, and the screen under test, deleted with the windows at the end.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "../competitions/partido_comun.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"

template <class Ventana>
class PruebaPantallaPartido : public PruebaPartido {
protected:
    void SetUp() override
    {
        PruebaPartido::SetUp();
        GFXIniciarPruebas();
        m_pPrincipal = std::make_unique<CGFXMainWindow>();
        m_pPrincipal->Initialize();
    }
    void TearDown() override
    {
        delete m_pPantalla;
        m_pPantalla = nullptr;
        m_pPrincipal.reset();
        Limpiar();
        GFXIniciarPruebas();
        PruebaPartido::TearDown();
    }
    // What the test puts back once its windows are gone, before the engine and the game context are.
    virtual void Limpiar() {}
    // A click on the control `id` of the screen, as the control itself sends it.
    static void PulsarEn(Ventana& pantalla, uint32_t id)
    {
        CRORIridow* c = pantalla.ControlById(id);
        ASSERT_NE(c, nullptr) << id;
        pantalla.Notify(GFX_EV_CLICK, c);
    }

    std::unique_ptr<CGFXMainWindow> m_pPrincipal;
    Ventana* m_pPantalla = nullptr;
};
