/*
 * Keeps, for each thread, where the running day stands and turns it into the point a save can
 * name. The day's passes write their position into a shared mark; opening a hub copies it and
 * decides whether the day could be resumed there, so the mark must be filled in first. A save
 * reads that copy, while a loaded game's point and weathers are held apart from it.
 */
#include "core/puntodia.h"

#include "core/contexto.h"
#include "core/opciones.h"

namespace {
thread_local SMarcaDia t_Marca;
thread_local SPuntoDia t_Reanudar;
thread_local std::vector<STiempoGuardado> t_TiemposReanudar;
}  // namespace

SMarcaDia& MarcaDia()
{
    return t_Marca;
}

SPuntoDia& PuntoReanudar()
{
    return t_Reanudar;
}

std::vector<STiempoGuardado>& TiemposReanudar()
{
    return t_TiemposReanudar;
}

SPuntoDia PuntoDiaParaGrabar(bool& nombrable, std::vector<STiempoGuardado>* tiempos)
{
    // With no hub open this is true and the point returned is the default one, so a save between
    // two days goes ahead.
    nombrable = !t_Marca.m_bHub || t_Marca.m_bHubNombrable;
    if (tiempos)
        *tiempos = t_Marca.m_bHub && t_Marca.m_bHubNombrable ? t_Marca.m_aTiempos : std::vector<STiempoGuardado>{};
    return t_Marca.m_bHub && t_Marca.m_bHubNombrable ? t_Marca.m_Hub : SPuntoDia{};
}

void AbrirHub(uint16_t equipo, EPuntoDia tipo, uint32_t turno)
{
    SMarcaDia& m = t_Marca;
    m.m_bHub = true;
    m.m_Hub = SPuntoDia{};
    m.m_Hub.m_eTipo = tipo;
    m.m_Hub.m_nEquipo = equipo;
    m.m_Hub.m_nCambiosDia = CContextoJuego::m_nCambiosDia;
    m.m_Hub.m_nManagerActual = CContextoJuego::m_pOpciones ? CContextoJuego::m_pOpciones->m_nManagerActual : 0;
    // An online game's day is the server's: none of its hubs is kept.
    bool nombrable = !CContextoJuego::m_bPartidaOnline;
    if (tipo == EPuntoDia::kPrevia) {
        nombrable = nombrable && m.m_bJugando && m.m_bReanudable && m.m_bPrevia && !m.m_bTurnos &&
                    (equipo == m.m_nLocal || equipo == m.m_nVisitante);
        m.m_Hub.m_nPosicion = m.m_nPosicion;
        m.m_Hub.m_nIdCompeticion = m.m_nIdCompeticion;
        m.m_Hub.m_nLocal = m.m_nLocal;
        m.m_Hub.m_nVisitante = m.m_nVisitante;
    } else {
        nombrable = nombrable && m.m_bTurnos && !m.m_bJugando;
        m.m_Hub.m_nTurno = turno;
    }
    m.m_bHubNombrable = nombrable;
}

void CerrarHub()
{
    // The passes' own marks stay, since the day goes on after the hub shuts.
    t_Marca.m_bHub = false;
    t_Marca.m_bHubNombrable = false;
    t_Marca.m_Hub = SPuntoDia{};
}

void OlvidarPuntoDia()
{
    t_Marca = SMarcaDia{};
    t_Reanudar = SPuntoDia{};
    t_TiemposReanudar.clear();
}
