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

// A season-end page a competition made, read as the window class `V` (null when it made none or
// another), freed when the holder goes, on an assertion's early return as well.
template <class V>
class CPaginaFin {
public:
    explicit CPaginaFin(CPaginaBase* pagina) : m_pPagina(pagina), m_pVentana(dynamic_cast<V*>(pagina)) {}
    ~CPaginaFin()
    {
        if (m_pPagina)
            m_pPagina->Liberar();
    }
    CPaginaFin(const CPaginaFin&) = delete;
    CPaginaFin& operator=(const CPaginaFin&) = delete;
    V* Ventana() const { return m_pVentana; }

private:
    CPaginaBase* m_pPagina;
    V* m_pVentana;
};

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
