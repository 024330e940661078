// The club pages' shared head.
#include "screens/competitions/widgets/cabeceraoficina.h"

#include "core/equipo.h"
#include "screens/competitions/widgets/filaclasificacion.h"

void CCabeceraOficina::Crear(CRORIridow* pantalla, const CEquipo* equipo, bool conEscudo)
{
    if (equipo && conEscudo)
        m_Escudo.Crear(pantalla, equipo->m_nId);
    CrearCabeceraFecha(&m_Fecha, pantalla);
    if (!CrearTituloCompeticion(m_TituloCompeticion, pantalla, equipo ? equipo->m_nId : 0))
        m_TituloCompeticion.Close();
}

void CCabeceraOficina::CrearTituloAntes(CRORIridow* pantalla, uint32_t club)
{
    if (club) {
        m_Escudo.Crear(pantalla, club);
        if (!CrearTituloCompeticion(m_TituloCompeticion, pantalla, club))
            m_TituloCompeticion.Close();
    }
    CrearCabeceraFecha(&m_Fecha, pantalla);
}

void CCabeceraOficina::Close()
{
    m_Escudo.Close();
    m_Fecha.Close();
    m_TituloCompeticion.Close();
}
