// CListaEquipos: release of the game's team data.
#include "core/listaequipos.h"

#include "core/contexto.h"
#include "core/listatransferibles.h"
#include "core/listaultimosfichajes.h"

void CListaEquipos::Liberar()
{
    if (CContextoJuego::m_pUltimosFichajes)
        CContextoJuego::m_pUltimosFichajes->RemoveAll();
    if (CContextoJuego::m_pListaTransferibles)
        CContextoJuego::m_pListaTransferibles->Vaciar();
    if (CContextoJuego::m_pListaCedibles)
        CContextoJuego::m_pListaCedibles->Vaciar();
    m_bTemporadaEnCurso = 0;
    m_aCache.RemoveAll();
    m_aEquipos.RemoveAll();
}
