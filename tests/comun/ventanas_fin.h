// The end-of-season windows of a country's competitions, headless: a fixture that installs the
// screens' page makers over the test drawing and empties them again at the end, and what a window
// paints at its own size.
#pragma once
#include <gtest/gtest.h>

#include "comun/textos_pintados.h"
#include "competitions/paginacompeticion.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "screens/competitions/instalarpaginas.h"
#include "screens/competitions/ventanafinalliga.h"

// `Base` (a country's competition fixture) with the competitions' pages made by the screens.
template <class Base>
class PruebaVentanasFin : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        GFXIniciarPruebas();
        FabricaPaginas::Vaciar();
        InstalarPaginasCompeticion();
    }
    void TearDown() override
    {
        FabricaPaginas::Vaciar();
        Base::TearDown();
    }
    // The texts painted by the window, by their rectangle's top-left corner.
    static TextosPintados Pintar(CVentanaFinalLiga& v)
    {
        return PintarTextos(v, v.GetTamano().cx, v.GetTamano().cy);
    }
};
