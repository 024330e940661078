// CEquipo: the human manager of a team and the club office it brings.
#include "core/equipo.h"

#include "core/contexto.h"
#include "core/enlaceclub.h"
#include "core/entrenador.h"
#include "core/estadio.h"
#include "core/estadioequipo.h"
#include "core/humanoequipo.h"

// Ties a club to its human manager through an index held in the office object; a club without an
// office reports kSinManager. The getters resolve that index against the global manager list on
// every call, so they hold no pointer of their own. SetIndiceManager filters out repeats and hands
// real changes to AsignarManager, which creates or deletes the office and adjusts tactics, stadium
// data and the linked filial.
uint32_t CEquipo::GetIndiceManager() const
{
    return m_pOficina ? m_pOficina->m_nIndiceManager : kSinManager;
}

CManager* CEquipo::GetManager() const
{
    const uint32_t i = GetIndiceManager();
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    // An index past the end of the list gives null, so callers must test the result, as
    // GetNombreManager does.
    if (!managers || i >= static_cast<uint32_t>(managers->GetNum()))
        return nullptr;
    return &(*managers)[static_cast<int>(i)];
}

const char* CEquipo::GetNombreManager() const
{
    if (const CManager* manager = GetManager())
        return manager->m_szNombre;
    // With no human manager the name comes from m_pEntrenador, and with neither it is an empty
    // string.
    return m_pEntrenador ? m_pEntrenador->GetNombre() : "";
}

CEquipo* CEquipo::GetFilial() const
{
    if (m_nFilial == 0 || !CContextoJuego::m_pListaEquipos)
        return nullptr;
    return CContextoJuego::m_pListaEquipos->GetEquipo(m_nFilial);
}

void CEquipo::SetIndiceManager(uint32_t indice)
{
    // A club without an office never matches here, so even kSinManager goes on to AsignarManager
    // and resets its tactics.
    if (m_pOficina && m_pOficina->m_nIndiceManager == indice)
        return;
    AsignarManager(indice);
}

void CEquipo::AsignarManager(uint32_t indice)
{
    // The double budget is only raised to the float one, never lowered.
    if (static_cast<double>(m_fPresupuesto) > m_dPresupuesto)
        m_dPresupuesto = m_fPresupuesto;
    const bool filiales = CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(OPCION_FILIAL);
    if (indice == kSinManager) {
        delete m_pOficina;
        m_pOficina = nullptr;
        // One tactic remains, so the selected index must return to 0 to stay inside the array.
        m_aTacticas.SetSize(1);
        m_nTactica = 0;
        if (filiales)
            if (CEquipo* filial = GetFilial())
                filial->m_bEsFilial = 0;
        return;
    }
    if (!m_pOficina)
        m_pOficina = new CHumanoEquipo();
    m_pOficina->m_nIndiceManager = indice;
    if (!m_pEstadioEquipo) {
        m_pEstadioEquipo = new CEstadioEquipo();
        if (m_pEstadio)
            m_pEstadio->m_pEstadioEquipo = m_pEstadioEquipo;
    }
    // Three predefined formations join the archive's block.
    m_aTacticas.SetSize(4);
    // The start lies between 0 and 6, so the highest formation used is 8. Id 12 gives 13 % 7 = 6,
    // and formations 6, 7 and 8 fill slots 1 to 3; slot 0 is not loaded here.
    const uint32_t inicio = (m_nId + 1) % 7;
    for (uint32_t j = 1; j <= 3; ++j)
        if (inicio + j - 1 < 10)
            CargarTacticaPredefinida(static_cast<int>(inicio + j - 1), m_aTacticas[static_cast<int>(j)]);
    if (filiales) {
        if (CEquipo* filial = GetFilial()) {
            filial->m_nMatriz = static_cast<uint16_t>(m_nId);
            filial->m_bEsFilial = 1;
        } else {
            // The id found no team, so it is cleared and later lookups stop at GetFilial's zero
            // test.
            m_nFilial = 0;
        }
    }
    // The club model makes the office its own: without it a picked club would
    // keep an office with no statements, cash or staff.
    if (EnlaceClub().m_pOficinaClub)
        EnlaceClub().m_pOficinaClub(this, indice);
}
