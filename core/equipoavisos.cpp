// CEquipo: notices to the club office, the office's staff and the team's matchday.
#include "core/equipo.h"

#include "core/aviso.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/humanoequipo.h"
#include "core/opciones.h"

void EnviarAvisoA(CEquipo* equipo, uint32_t tipo, uint32_t jugador, uint32_t idEquipo)
{
    if (!equipo)
        return;
    CNXAviso aviso;
    aviso.IniciarValores(tipo, jugador, idEquipo);
    equipo->EnviarAviso(aviso);
}

CHumanoEquipo* CEquipo::OficinaDeAvisos() const
{
    // Up the chain of parents while option 5 is set; a chain that loops back
    // (a damaged affiliation) ends after as many steps as there are teams.
    const CEquipo* equipo = this;
    const int maximo = CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetNum() : 0;
    for (int paso = 0; equipo && paso <= maximo; ++paso) {
        if (equipo->m_pOficina)
            return equipo->m_pOficina;
        if (!equipo->m_bEsFilial || !OpcionActiva(OPCION_FILIAL) || equipo->m_nMatriz == 0)
            return nullptr;
        equipo = EquipoPorId(equipo->m_nMatriz);
    }
    return nullptr;
}

void CEquipo::EnviarAviso(const CNXAviso& aviso)
{
    if (CHumanoEquipo* oficina = OficinaDeAvisos())
        oficina->RecibirAviso(aviso);
}

void CEquipo::BorrarAviso(const CNXAviso& aviso)
{
    if (m_pOficina)
        m_pOficina->BorrarAviso(aviso);
}

void CEquipo::QuitarAvisosTipoJugador(uint32_t tipo, uint32_t jugador)
{
    if (m_pOficina)
        m_pOficina->QuitarAvisosTipoJugador(tipo, jugador);
}

CEmpleado* CEquipo::GetEmpleado(int tipo) const
{
    return m_pOficina ? m_pOficina->GetEmpleado(tipo) : nullptr;
}

int CEquipo::GetJornada() const
{
    return CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->JornadasCompeticion(m_nCompeticion) : 0;
}
