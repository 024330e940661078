// Compacting and emptying the human-manager list.
#include "app/managers.h"

#include "app/enlacejuego.h"
#include "core/contexto.h"
#include "core/humanoequipo.h"

namespace {

// The club of a manager when it has one: a real team whose record exists.
CEquipo* EquipoDe(const CManager& manager)
{
    if (manager.m_nEquipo == 0 || manager.m_nEquipo == CManager::kSinEquipo || !CContextoJuego::m_pListaEquipos)
        return nullptr;
    return CContextoJuego::m_pListaEquipos->GetEquipo(manager.m_nEquipo);
}

bool SinClub(const CManager& manager)
{
    return manager.m_nEquipo == 0 || manager.m_nEquipo == CManager::kSinEquipo;
}

}  // namespace

int CompactarManagers()
{
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    if (!managers)
        return 0;
    int quitados = 0;
    int i = 0;
    while (i < managers->GetNum()) {
        CManager& manager = (*managers)[i];
        CEquipo* equipo = EquipoDe(manager);
        // The index the club's office holds is the manager's position before
        // this pass dropped anyone.
        const uint32_t original = static_cast<uint32_t>(i + quitados);
        const bool vinculado = equipo && equipo->m_pOficina && equipo->m_pOficina->m_nIndiceManager == original;
        if (vinculado || SinClub(manager)) {
            if (vinculado)
                equipo->m_pOficina->m_nIndiceManager = static_cast<uint32_t>(i);
            ++i;
            continue;
        }
        if (EnlaceJuego().m_pLiberarManager)
            EnlaceJuego().m_pLiberarManager(i);
        managers->RemoveAt(i);
        ++quitados;
    }
    return quitados;
}

void VaciarManagers()
{
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    if (!managers)
        return;
    if (EnlaceJuego().m_pLiberarManager)
        for (int i = 0; i < managers->GetNum(); ++i)
            EnlaceJuego().m_pLiberarManager(i);
    managers->RemoveAll();
}
