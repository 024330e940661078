// Compacting, the season step and emptying of the human-manager list.
#include "app/managers.h"

#include "core/contexto.h"

int CompactarManagers()
{
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    return managers ? managers->Compactar() : 0;
}

void CambioTemporadaManagers()
{
    if (CListaManagers* managers = CContextoJuego::m_pListaManagers)
        managers->CambioTemporada();
}

void VaciarManagers()
{
    // Each entry releases its history, offers and records as it is destroyed.
    if (CListaManagers* managers = CContextoJuego::m_pListaManagers)
        managers->RemoveAll();
}
