// Fixture of the screens that open over the game's main window: the screens' fixture with a main
// window made and set up first, and closed before the rest is taken down.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"

class PruebaPantallasConPrincipal : public PruebaPantallas {
protected:
    void SetUp() override
    {
        PruebaPantallas::SetUp();
        m_pPrincipal = std::make_unique<CGFXMainWindow>();
        m_pPrincipal->Initialize();
    }
    void TearDown() override
    {
        m_pPrincipal.reset();
        GFXIniciarPruebas();
        PruebaPantallas::TearDown();
    }

    std::unique_ptr<CGFXMainWindow> m_pPrincipal;
};
