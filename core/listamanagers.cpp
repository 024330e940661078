// The list of human managers: binding to the clubs' offices, the daily
// compaction, removal and the season step.
#include "core/listamanagers.h"

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/humanoequipo.h"
#include "core/opciones.h"

namespace {

bool Opcion(int n)
{
    return CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(n);
}

}  // namespace

CEquipo* CListaManagers::EquipoDe(int i) const
{
    if (i < 0 || i >= GetNum())
        return nullptr;
    return (*this)[i].GetEquipo();
}

bool CListaManagers::Vinculado(int i) const
{
    const CEquipo* equipo = EquipoDe(i);
    return equipo && equipo->m_pOficina && equipo->m_pOficina->m_nIndiceManager == static_cast<uint32_t>(i);
}

int CListaManagers::Compactar()
{
    const bool libresQuedan = Opcion(OPCION_MODO_ENTRENADOR);
    int quitados = 0;
    int i = 0;
    while (i < GetNum()) {
        CManager& manager = (*this)[i];
        CEquipo* equipo = manager.GetEquipo();
        // The office stores the entry's position from before this pass
        // removed anything.
        const uint32_t original = static_cast<uint32_t>(i + quitados);
        const bool vinculado =
            equipo && equipo->m_pOficina && equipo->m_pOficina->m_nIndiceManager == original;
        if (vinculado) {
            equipo->m_pOficina->m_nIndiceManager = static_cast<uint32_t>(i);
            ++i;
        } else if (libresQuedan && manager.m_nEquipo == CManager::kSinEquipo) {
            ++i;
        } else {
            RemoveAt(i);
            ++quitados;
        }
    }
    return quitados;
}

void CListaManagers::CambioTemporada()
{
    for (int i = 0; i < GetNum(); ++i) {
        if (!Vinculado(i))
            continue;
        CEquipo* equipo = EquipoDe(i);
        if (!equipo->m_pOficina->m_pEntrenamiento)
            equipo->m_pOficina->CambioTemporada(*equipo);
    }
}

void CListaManagers::Eliminar(int i)
{
    if (i < 0 || i >= GetNum())
        return;
    // Only a club whose office is this entry's loses its office: a stale
    // entry must not take a club from the manager who holds it now.
    if (Vinculado(i))
        EquipoDe(i)->SetIndiceManager(CEquipo::kSinManager);
    RemoveAt(i);
    // The later entries move down by one; their offices follow. The index is
    // stored as it is: giving the team anew would reload its tactic blocks.
    for (int k = i; k < GetNum(); ++k) {
        CEquipo* equipo = EquipoDe(k);
        if (equipo && equipo->m_pOficina && equipo->m_pOficina->m_nIndiceManager == static_cast<uint32_t>(k + 1))
            equipo->m_pOficina->m_nIndiceManager = static_cast<uint32_t>(k);
    }
}

uint16_t GetIdEquipoUsuario()
{
    const CListaManagers* managers = CContextoJuego::m_pListaManagers;
    if (!managers)
        return 0;
    for (const CManager& m : *managers)
        if (m.GetEquipo())
            return static_cast<uint16_t>(m.m_nEquipo);
    return 0;
}

CEquipo* GetEquipoUsuario()
{
    const uint16_t id = GetIdEquipoUsuario();
    return id && CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(id) : nullptr;
}

uint32_t PrestigioPorNivel(uint32_t nivel)
{
    return nivel > CManager::kMaxPrestigio ? CManager::kMaxPrestigio : CManager::kMaxPrestigio - nivel;
}
