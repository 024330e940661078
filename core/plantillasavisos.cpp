// CPlantillasAvisos: release of the notice templates.
#include "core/plantillasavisos.h"

void CPlantillaAviso::Liberar()
{
    for (char* variante : m_aVariantes)
        delete[] variante;
    m_aVariantes.RemoveAll();
    m_aRespuestas.RemoveAll();
}

void CPlantillasAvisos::Vaciar()
{
    for (CPlantillaAviso& plantilla : *this)
        plantilla.Liberar();
    RemoveAll();
}
