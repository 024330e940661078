// The league base of the French, German and small-country divisions: their final table, goalkeeper
// award, disciplinary counts, status line and saved part over the shared double round-robin league.
#include "competitions/ligabase.h"

#include "competitions/cuentasliga.h"
#include "competitions/miembroscomunes.h"
#include "core/jugador.h"
#include "core/registroflujo.h"

namespace {
}  // namespace

CLigaBase::CLigaBase(const int32_t& id) : CLigaDobleVuelta(id) {}

CLigaBase::~CLigaBase() = default;

// ---- Standings ----

void CLigaBase::OrdenFinal(CListaIdsEquipo& lista)
{
    CLista<CPartido*> partidos;
    PartidosHasta(partidos, nullptr, true);
    OrdenarTabla(lista, partidos, false);
}

int CLigaBase::PuntosFinales(uint32_t equipo)
{
    CLista<CPartido*> partidos;
    PartidosHasta(partidos, nullptr, true);
    return PuntosEnPartidos(equipo, partidos);
}

bool CLigaBase::TablaFinalCompleta(CListaIdsEquipo& t, int minimo)
{
    if (!CalendarioTerminado() || m_nNumEquipos < minimo || m_aEquipos.GetNum() != m_nNumEquipos ||
        m_aAzar.GetNum() != m_nNumEquipos || m_aPartidos.GetNum() != m_nNumJornadas * m_nPorJornada)
        return false;
    OrdenFinal(t);
    return t.GetNum() == m_nNumEquipos;
}

// ---- Awards ----

uint16_t CLigaBase::GetMejorPorteroLiga(int& goles)
{
    CLista<CCuentaJugadorLiga> l =
        ContarPorterosLiga(m_aPartidos, [this](uint16_t portero) { return PartidosDeEquipo(portero); });
    OrdenarCuentasLiga(l, [](const CCuentaJugadorLiga& a, const CCuentaJugadorLiga& b) {
        return a.goles < b.goles && a.partidos > 19;
    });
    goles = l.IsEmpty() ? 0 : l[0].goles;
    return l.IsEmpty() ? 0 : l[0].id;
}

// ---- Disciplinary counts and status ----

bool CLigaBase::SancionPorAmonestaciones(int cuenta)
{
    return cuenta == 4 || cuenta == 8 || cuenta == 11 || cuenta == 13 || cuenta >= 15;
}

void CLigaBase::AlExpulsar(CJugador* pJugador)
{
    // A sending-off (a straight red card or a second booking) carries the red-card ban.
    if (!pJugador)
        return;
    const uint32_t id = static_cast<uint32_t>(IdCompeticionActual());
    pJugador->PonerEstadoCompeticion(MiembrosComunes::kEstadoExpulsado, 2, id);
    pJugador->PonerEstadoCompeticion(MiembrosComunes::kEstadoLesion, 2, id);
}

void CLigaBase::AlLesionar(CJugador*)
{
    // An injury is the club's medical matter: it never becomes a ban here.
}

void CLigaBase::AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t)
{
    ContarAmonestacion(pJugador, amonestaciones, SancionPorAmonestaciones);
}

void CLigaBase::AnadirEstado(char* texto, int32_t, int32_t)
{
    if (texto)
        MiembrosComunes::EstadoJornada(texto, static_cast<int>(m_nJornadaEnJuego), m_nNumJornadas);
}

bool CLigaBase::EsLiga(int)
{
    return true;
}

// ---- Saved part ----

bool CLigaBase::Guardar(CNXOutputStream& f)
{
    return GuardarLiga(f, EtiquetaBase());
}

bool CLigaBase::Cargar(CNXInputStream& f)
{
    return CargarLiga(f, EtiquetaBase());
}

