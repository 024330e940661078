// The club office screens' shared headers.
#include "screens/club/management/cabeceraoficina.h"

#include "core/equipo.h"
#include "screens/competitions/widgets/filaclasificacion.h"

void CCabeceraOficina::Crear(CRORIridow* pantalla, const CEquipo* equipo)
{
    // Without a club no badge is created and the caption is asked for with id 0; where that yields
    // none, its control is closed.
    if (equipo)
        m_Escudo.Crear(pantalla, equipo->m_nId);
    CrearCabeceraFecha(&m_Fecha, pantalla);
    if (!CrearTituloCompeticion(m_TituloCompeticion, pantalla, equipo ? equipo->m_nId : 0))
        m_TituloCompeticion.Close();
}
