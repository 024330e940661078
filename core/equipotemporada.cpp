// CEquipo: the calendar steps that the team table's passes run for every team.
//
// The season start and the season change begin by placing the team in its
// competition and division; budgets, contracts, players' seasons, the club
// office's statements, transfer activity and the board's evaluation are the
// team season steps' own and join these.
#include "core/equipo.h"

void CEquipo::IniciarTemporada()
{
    AsignarCompeticion();
}

void CEquipo::NuevaTemporada()
{
    m_nCompeticionAnterior = m_nCompeticion;
    AsignarCompeticion();
    m_Evaluacion.Reiniciar();
    m_aFichados.RemoveAll();
    m_nPartidos = 0;
}

void CEquipo::PasoLunes()
{
}

void CEquipo::PasoSemanal()
{
}
