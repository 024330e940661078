// CListaJugadores: release of the players.
#include "core/listajugadores.h"

#include "core/contexto.h"
#include "core/estadisticas.h"

namespace {
void BorrarJugadores(CLista<CParJugador>* cubos, int num)
{
    for (int b = 0; b < num; ++b) {
        for (CParJugador& par : cubos[b]) {
            delete par.m_pJugador;
            par.m_pJugador = nullptr;
        }
        cubos[b].RemoveAll();
    }
}
}  // namespace

CListaJugadores::~CListaJugadores()
{
    BorrarJugadores(m_aCubos, kNumCubos);
}

void CListaJugadores::Liberar()
{
    BorrarJugadores(m_aCubos, kNumCubos);
    m_nSiguienteId = kIdInicial;
    if (CContextoJuego::m_pEstadisticas)
        CContextoJuego::m_pEstadisticas->Vaciar();
}
