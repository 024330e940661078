// The screens' test pictures in the game folder and the game's global pictures loaded from them for
// a test's block, let go when the block ends, however it ends.
#pragma once

#include "app/graficosglobales.h"
#include "comun/graficos_pantallas.h"

class CGraficosGlobalesPrueba {
public:
    CGraficosGlobalesPrueba() : m_bCargados(GraficosPantallasPrueba() && CargarGraficosGlobales() != 0) {}
    ~CGraficosGlobalesPrueba() { LiberarGraficosGlobales(); }
    CGraficosGlobalesPrueba(const CGraficosGlobalesPrueba&) = delete;
    CGraficosGlobalesPrueba& operator=(const CGraficosGlobalesPrueba&) = delete;
    bool Cargados() const { return m_bCargados; }

private:
    bool m_bCargados;
};
