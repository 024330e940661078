// The online game's session as the new-game screens see it.
#include "online/seleccionpartida.h"

#include "online/data/sesion.h"
#include "online/partida.h"

// Puts an online game behind the session pointer that the new-game screens use. Construction saves
// the pointer found in EnlaceSeleccion() and replaces it with this object; destruction puts the
// saved one back. In between, calls go straight to m_Partida, which is held by reference and must
// outlive this object.
CSeleccionPartidaOnline::CSeleccionPartidaOnline(CPartidaOnline& partida)
    : m_Partida(partida), m_pAnterior(EnlaceSeleccion().m_pSesion)
{
    EnlaceSeleccion().m_pSesion = this;
}

CSeleccionPartidaOnline::~CSeleccionPartidaOnline()
{
    // Restores only while this object is still the installed one, so a session installed later is
    // not displaced. Nested sessions must end in reverse order, as each keeps a bare pointer to
    // the one before.
    if (EnlaceSeleccion().m_pSesion == this)
        EnlaceSeleccion().m_pSesion = m_pAnterior;
}

void CSeleccionPartidaOnline::Procesar()
{
    // Every session of the program steps under its own lock.
    m_Partida.BombearSesiones();
}

void CSeleccionPartidaOnline::PedirInfoSeleccionEquipo()
{
    m_Partida.PedirInfoSeleccionEquipo();
}

bool CSeleccionPartidaOnline::TieneInfoSeleccionEquipo()
{
    return m_Partida.TieneInfoSeleccionEquipo();
}

int CSeleccionPartidaOnline::NumEntradasSeleccion(int pais)
{
    return m_Partida.NumEntradasSeleccion(static_cast<uint32_t>(pais));
}

uint32_t CSeleccionPartidaOnline::EntradaSeleccion(int pais, int i)
{
    // The game takes the index first and the country second: (34, 2) here is passed on as (2, 34).
    return m_Partida.EntradaSeleccion(i, static_cast<uint32_t>(pais));
}

int CSeleccionPartidaOnline::NumValoresSeleccion(uint32_t competicion, int grupo)
{
    return m_Partida.NumValoresSeleccion(competicion, grupo);
}

uint32_t CSeleccionPartidaOnline::ValorSeleccion(uint32_t competicion, int grupo, int i)
{
    return m_Partida.ValorSeleccion(competicion, grupo, i);
}

int CSeleccionPartidaOnline::EstadoEquipoSeleccion(uint32_t equipo)
{
    return m_Partida.EstadoEquipoSeleccion(equipo);
}

bool CSeleccionPartidaOnline::BuscarUsuario(uint32_t equipo)
{
    return m_Partida.BuscarUsuario(equipo);
}

bool CSeleccionPartidaOnline::ElegirEquipo(uint32_t equipo, const char* nombre, int segundos)
{
    // Clamped before the cast: -1 would otherwise become 4294967295 seconds. 30 stays 30.
    return m_Partida.ElegirEquipo(equipo, nombre, segundos > 0 ? static_cast<uint32_t>(segundos) : 0);
}

bool CSeleccionPartidaOnline::FlagEleccion(int i)
{
    switch (i) {
    case 0:
        return m_Partida.m_bSeleccionEquipoUsado;
    case 1:
        return m_Partida.m_bSeleccionNombreUsado;
    case 2:
        return m_Partida.m_bSeleccionRechazada;
    default:
        // An index outside 0 to 2 reads as a flag not set.
        return false;
    }
}

ERechazoEleccion CSeleccionPartidaOnline::RechazoEleccion()
{
    // The flags first: a server of the older form sets them and gives no reason.
    if (m_Partida.m_bSeleccionEquipoUsado)
        return ERechazoEleccion::kOcupado;
    if (m_Partida.m_bSeleccionNombreUsado)
        return ERechazoEleccion::kNombreUsado;
    // The reason counts only while the rejection flag is set, so a leftover m_nSeleccionMotivo is
    // not reported.
    if (m_Partida.m_bSeleccionRechazada && m_Partida.m_nSeleccionMotivo == kSeleccionFueraDePartida)
        return ERechazoEleccion::kFueraDePartida;
    if (m_Partida.m_bSeleccionRechazada && m_Partida.m_nSeleccionMotivo == kSeleccionNombreNoValido)
        return ERechazoEleccion::kNombreNoValido;
    // Also the answer when no flag is set, so it does not by itself mean a rejection;
    // FlagEleccion(2) tells the two apart.
    return ERechazoEleccion::kSinMotivo;
}

void CSeleccionPartidaOnline::BorrarJugador(uint32_t equipo, int segundos)
{
    // Zero or negative seconds go as 0, as in ElegirEquipo.
    m_Partida.BorrarJugador(equipo, segundos > 0 ? static_cast<uint32_t>(segundos) : 0);
}

void CSeleccionPartidaOnline::PedirEntrarEnTemporada()
{
    m_Partida.PedirEntrarEnTemporada();
}
