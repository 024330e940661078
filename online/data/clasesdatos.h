// The replicated game data classes: their factories, names, categories and keys; their bodies are read and written by the online data layer.
#pragma once
#include "online/data/base.h"
#include "online/data/clasescompeticion.h"
#include "online/data/clasesequipo.h"
#include "online/data/clasesjugador.h"
#include "online/data/clasesmercado.h"
#include "online/data/clasespartida.h"

// One entry of the class table the engine registers, in its order.
struct SClaseTablaVTDA {
    FabricaVTDA m_pFabrica;
    bool m_bSoloLectura;
};
// The 72 classes in class-table order (the index travels in data-group items).
const SClaseTablaVTDA* TablaClasesDatosVTDA(int& cuantas);
// The 82 dependency declarations: a depends on b (and b on a when both ways).
struct SDependenciaVTDA {
    FabricaVTDA m_pA;
    FabricaVTDA m_pB;
    bool m_bAmbas;
};
const SDependenciaVTDA* DependenciasDatosVTDA(int& cuantas);
