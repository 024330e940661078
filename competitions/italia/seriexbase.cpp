// The Italian league base: the Italian standings, the goalkeeper award, the disciplinary counts, the
// status line and the saved part over the shared double round-robin league.
#include "competitions/italia/seriexbase.h"

#include <algorithm>

#include "competitions/clasificacion.h"
#include "competitions/cuentasliga.h"
#include "competitions/ligas.h"
#include "competitions/miembroscomunes.h"
#include "core/jugador.h"
#include "core/registroflujo.h"

namespace {
constexpr int kSerieXBasePartidosPortero = 15;
}  // namespace

CSerieXBase::CSerieXBase(const int32_t& id) : CConDesempates<CLigaDobleVuelta>(id)
{
    // The status line counts matchdays from 0 here.
    m_nJornadaEnJuego = 0;
}

CSerieXBase::~CSerieXBase() = default;

// ---- Standings ----

void CSerieXBase::OrdenarTabla(CListaIdsEquipo& lista, CLista<CPartido*>& partidos, bool completa)
{
    // The team list's own order is the answer for every early return below, so a caller gets the
    // clubs even before a match is played.
    lista = m_aEquipos;
    // The table is handed bare arrays together with m_nNumEquipos, so both lists must hold exactly
    // that many entries before their pointers are passed on.
    if (partidos.IsEmpty() || m_nNumEquipos == 0 || m_aAzar.GetNum() != m_nNumEquipos ||
        m_aEquipos.GetNum() != m_nNumEquipos)
        return;
    CClasificacionIta tabla(m_nNumEquipos, static_cast<uint16_t>(partidos.GetNum()));
    tabla.SetDatos(m_aEquipos.GetDatos(), m_aAzar.GetDatos(), partidos.GetDatos());
    UsarTotales(tabla, partidos, true);
    if (completa)
        tabla.OrdenarMiniLiga(lista.GetDatos());
    else
        tabla.Ordenar(lista.GetDatos());
}

bool CSerieXBase::TablaFinal(CListaIdsEquipo& lista)
{
    // For 18 clubs with 34 matchdays of 9 matches this is 306, the size m_aPartidos must have.
    const int total = m_nNumJornadas * m_nPorJornada;
    if (!CalendarioTerminado() || m_nNumEquipos < 2 || m_aEquipos.GetNum() != m_nNumEquipos ||
        m_aAzar.GetNum() != m_nNumEquipos || m_aNombres.GetNum() != m_nNumEquipos || total <= 0 ||
        m_aPartidos.GetNum() != total)
        return false;
    CLista<CPartido*> partidos;
    PartidosHasta(partidos, nullptr);
    CListaIdsEquipo t;
    // The mini-league order is asked for only if the collected matches reach the full total.
    // Sorting goes into the local t, so lista stays untouched if the size check below fails.
    OrdenarTabla(t, partidos, partidos.GetNum() == total);
    if (t.GetNum() != m_nNumEquipos)
        return false;
    lista = t;
    return true;
}

int CSerieXBase::PuntosFinales(uint32_t equipo)
{
    // Unlike TablaFinal this makes no check that the calendar is complete.
    CLista<CPartido*> partidos;
    PartidosHasta(partidos, nullptr);
    return PuntosEnPartidos(equipo, partidos);
}

int CSerieXBase::IndiceEquipo(uint32_t equipo) const
{
    // The range test has to come before the cast: 65537 cut to 16 bits would be 1 and could match
    // another club.
    if (equipo == 0 || equipo > 0xFFFF || m_aEquipos.Buscar(static_cast<uint16_t>(equipo)) < 0)
        return -1;
    // The season over, the settled champion and runner-up lead whatever the table says.
    if (CalendarioTerminado() && m_nNumJornadas > 0) {
        // Zero means not settled yet; in that case the place comes from the shared league's answer
        // below.
        if (m_nCampeon && equipo == m_nCampeon)
            return 0;
        if (m_nSubcampeon && equipo == m_nSubcampeon)
            return 1;
    }
    return CLigaDobleVuelta::IndiceEquipo(equipo);
}

int CSerieXBase::GetPosicionEquipoEnJornada(uint32_t equipo, int jornada)
{
    if (!EsParticipante(equipo) || jornada < 0 || jornada >= m_nNumJornadas)
        return -1;
    // Only the last matchday takes the settled places: with 34 matchdays that is jornada 33, while
    // 0 to 32 keep the order of the table at that point.
    if (jornada == m_nNumJornadas - 1 && CalendarioTerminado()) {
        if (m_nCampeon && equipo == m_nCampeon)
            return 0;
        if (m_nSubcampeon && equipo == m_nSubcampeon)
            return 1;
    }
    return CLigaDobleVuelta::GetPosicionEquipoEnJornada(equipo, jornada);
}

// ---- Play ----

void CSerieXBase::PrepararPartidoLiga(CPartido& p)
{
    p.m_anReglas[0] = 7;
}

// ---- Awards ----

uint16_t CSerieXBase::GetMejorPorteroLiga(int& goles)
{
    CLista<CCuentaJugadorLiga> l =
        ContarPorterosLiga(m_aPartidos, [this](uint16_t portero) { return PartidosDeEquipo(portero); });
    // Fewest goals against first among the goalkeepers with 15 matches or more; one with fewer
    // matches never goes ahead of them.
    std::stable_sort(l.begin(), l.end(), [](const CCuentaJugadorLiga& a, const CCuentaJugadorLiga& b) {
        // A goalkeeper with 15 matches and 12 goals against goes ahead of one with 14 matches and
        // 3. Two below the limit compare as equal, as do two qualified ones level on goals, and
        // the stable sort then keeps the order in which they were counted.
        const bool fa = a.partidos >= kSerieXBasePartidosPortero, fb = b.partidos >= kSerieXBasePartidosPortero;
        if (fa != fb)
            return fa;
        return fa && a.goles < b.goles;
    });
    // If nobody reaches 15 matches, the first one counted is still returned; only an empty list
    // gives id 0 and 0 goals.
    goles = l.IsEmpty() ? 0 : l[0].goles;
    return l.IsEmpty() ? 0 : l[0].id;
}

// ---- Disciplinary counts and status ----

bool CSerieXBase::SancionPorAmonestaciones(int cuenta)
{
    // The steps shrink from 5 to 4, 3 and 2 bookings, and from 14 on each further booking is a
    // ban: 13 gives none, 14, 15 and 16 do.
    return cuenta == 5 || cuenta == 9 || cuenta == 12 || cuenta == 14 || cuenta >= 15;
}

void CSerieXBase::AlExpulsar(CJugador* pJugador)
{
    MiembrosComunes::AnotarExpulsion(pJugador, static_cast<uint32_t>(IdCompeticionActual()));
}

void CSerieXBase::AlLesionar(CJugador* pJugador)
{
    MiembrosComunes::AnotarLesion(pJugador, static_cast<uint32_t>(IdCompeticionActual()));
}

void CSerieXBase::AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t)
{
    ContarAmonestacion(pJugador, amonestaciones, SancionPorAmonestaciones);
}

void CSerieXBase::AnadirEstado(char* texto, int32_t, int32_t)
{
    // With 34 matchdays the counter values 0 to 33 give "JORNADA" and 34 gives "JORFIN".
    if (texto)
        AnadirValorTexto(texto, m_nJornadaEnJuego < m_nNumJornadas ? "JORNADA" : "JORFIN", m_nJornadaEnJuego);
}

// ---- Saved part ----

bool CSerieXBase::Guardar(CNXOutputStream& f)
{
    // This writes the league part alone. CSerieNacional replaces it with a record of its own and
    // passes the same tag on to its head, so a change to kEtiquetaBase affects both forms.
    return GuardarLiga(f, kEtiquetaBase);
}

bool CSerieXBase::Cargar(CNXInputStream& f)
{
    return CargarLiga(f, kEtiquetaBase);
}

const CDescriptorCompeticion& CSerieXBase::GetDescriptor() const
{
    // The qualified call takes the root's descriptor directly; an unqualified one would come back
    // to this override and never end.
    return DescriptorDeLiga(GetId(), CCompeticion::GetDescriptor());
}
