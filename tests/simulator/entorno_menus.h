// The in-match menus' tests: the keys the menus answer, by scan code; a key pressed and let go on
// the simulator; and a fixture with the menus' resources loaded in Spanish and, at the end, every
// menu gone, the resources freed and the language back to Spanish.
#pragma once
#include <gtest/gtest.h>

#include "platform/lienzo/gfx/ventana.h"
#include "platform/lienzo/gl/menu3d.h"
#include "simulator/presentation/menuspartido.h"
#include "simulator/simulador.h"

namespace simtest {

enum TeclaMenu : int { kTeclaEsc = 1, kTeclaEnter = 28, kTeclaArriba = 328, kTeclaAbajo = 336,
                      kTeclaIzquierda = 331, kTeclaDerecha = 333 };

inline void PulsarTecla(CSimulador& s, int tecla)
{
    s.GFXEvKeyDown(tecla, 1, 0);
    s.GFXEvKeyUp(tecla, 0);
}

class PruebaMenus : public ::testing::Test {
protected:
    void SetUp() override
    {
        CRORIridow::language = 0;
        CargarRecursosMenus();
    }
    void TearDown() override
    {
        ListaMenus.DestruyeTodosMenus();
        LiberarRecursosMenus();
        CRORIridow::language = 0;
    }
};

}  // namespace simtest
