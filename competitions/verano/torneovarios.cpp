// The summer tournaments of several matches: their lists, entrants, dates, totals and record body.
#include <utility>

#include "competitions/registrocampos.h"
#include "competitions/temporada.h"
#include "competitions/verano/torneoverano.h"
#include "platform/lienzo/flujo.h"

// The dates are cleared first, then Reiniciar(0) empties the guests, renews the matches and sets
// the season's dates.
template <int NumPartidos, int NumInvitados, bool GuardaSubcampeon>
CTorneoVarios<NumPartidos, NumInvitados, GuardaSubcampeon>::CTorneoVarios(const CMiembroVerano& miembro)
    : CTorneoVerano(miembro)
{
    for (CNXDate& f : m_aFechas)
        f.Clear();
    Reiniciar(0);
}

template <int NumPartidos, int NumInvitados, bool GuardaSubcampeon>
CTorneoVarios<NumPartidos, NumInvitados, GuardaSubcampeon>::~CTorneoVarios()
{
    RenovarPartidos(true);
}

// Blanks every match, clubs included, which is what makes ProcesarFecha pair them again. With
// soloLiberar true the flag is left down and the tournament answers that it has no matches.
template <int NumPartidos, int NumInvitados, bool GuardaSubcampeon>
void CTorneoVarios<NumPartidos, NumInvitados, GuardaSubcampeon>::RenovarPartidos(bool soloLiberar)
{
    for (CPartido& p : m_aPartidos)
        p = CPartido();
    m_bPartidos = !soloLiberar;
}

// The guests go back to 0 and stay so until EstaLista copies them from the member table, which has
// to happen before the first match is prepared.
template <int NumPartidos, int NumInvitados, bool GuardaSubcampeon>
void CTorneoVarios<NumPartidos, NumInvitados, GuardaSubcampeon>::Reiniciar(uint16_t numeroFichero)
{
    m_nNumeroFichero = numeroFichero;
    for (uint16_t& i : m_anInvitados)
        i = 0;
    RenovarPartidos(false);
    NuevaTemporada();
}

template <int NumPartidos, int NumInvitados, bool GuardaSubcampeon>
void CTorneoVarios<NumPartidos, NumInvitados, GuardaSubcampeon>::NuevaTemporada()
{
    // A new edition starts with no champion, so last season's winner is not carried into it.
    m_nCampeon = m_nSubcampeon = 0;
    // There are three dates for both shapes. The four-match tournament fits because its third
    // place and final share the last one.
    for (int i = 0; i < 3; ++i)
        m_aFechas[i] = MiembrosVerano::Fecha(m_miembro, i);
    // A late season change already past the first day moves the three days on together.
    AjustarSolapeTemporada(m_aFechas, 3);
}

// The member table has room for three guests; only the first NumInvitados are copied, so a
// three-team tournament takes two.
template <int NumPartidos, int NumInvitados, bool GuardaSubcampeon>
bool CTorneoVarios<NumPartidos, NumInvitados, GuardaSubcampeon>::EstaLista()
{
    for (int i = 0; i < NumInvitados; ++i)
        m_anInvitados[i] = m_miembro.m_anInvitados[i];
    return true;
}

template <int NumPartidos, int NumInvitados, bool GuardaSubcampeon>
bool CTorneoVarios<NumPartidos, NumInvitados, GuardaSubcampeon>::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    if (!m_bPartidos || !equipo)
        return false;
    // FechaIndice gives the date of each match, for with four matches and three dates the index of
    // a match is not always the index of its date. Played matches count as well.
    for (int i = 0; i < NumPartidos; ++i)
        if (fecha == FechaIndice(i) && (m_aPartidos[i].m_nLocal == equipo || m_aPartidos[i].m_nVisitante == equipo))
            return true;
    return false;
}

// Only filled guest places are counted, so the answer is 1 for the host alone until EstaLista has
// run.
template <int NumPartidos, int NumInvitados, bool GuardaSubcampeon>
int CTorneoVarios<NumPartidos, NumInvitados, GuardaSubcampeon>::GetNumEquipos()
{
    int n = 1;
    for (uint16_t i : m_anInvitados)
        n += i ? 1 : 0;
    return n;
}

// Index 0 is the host and the guests start at 1, hence the indice - 1. An index out of range or an
// empty place also gives the host, not 0.
template <int NumPartidos, int NumInvitados, bool GuardaSubcampeon>
uint16_t CTorneoVarios<NumPartidos, NumInvitados, GuardaSubcampeon>::GetEquipo(int indice)
{
    if (indice >= 1 && indice <= NumInvitados && m_anInvitados[indice - 1])
        return m_anInvitados[indice - 1];
    return Anfitrion();
}

// Club 0 is refused at once. Otherwise the host matches first, then the filled guest places; the
// matches themselves are not consulted.
template <int NumPartidos, int NumInvitados, bool GuardaSubcampeon>
bool CTorneoVarios<NumPartidos, NumInvitados, GuardaSubcampeon>::EsParticipante(uint32_t equipo)
{
    if (!equipo)
        return false;
    if (equipo == Anfitrion())
        return true;
    for (uint16_t i : m_anInvitados)
        if (i && i == equipo)
            return true;
    return false;
}

// The one list of fields for saving and loading: guests, matches, dates, champion and, in some
// shapes, the runner-up. Both directions pass through it, so the order cannot differ between them,
// but any change to it changes the saved format.
template <int NumPartidos, int NumInvitados, bool GuardaSubcampeon>
template <class Paso>
void CTorneoVarios<NumPartidos, NumInvitados, GuardaSubcampeon>::CamposCuerpo(Paso r, uint16_t (&invitados)[NumInvitados],
                                                                             CPartido (&partidos)[NumPartidos],
                                                                             CNXDate (&fechas)[3], uint16_t& campeon,
                                                                             uint16_t& subcampeon)
{
    r.Campo(invitados);
    for (CPartido& p : partidos)
        r.Partido(p);
    for (CNXDate& d : fechas)
        r.Fecha(d);
    r.Campo(campeon);
    // Decided when the template is compiled: the three-match record has no runner-up field and is
    // one field shorter than it would otherwise be.
    if constexpr (GuardaSubcampeon)
        r.Campo(subcampeon);
}

template <int NumPartidos, int NumInvitados, bool GuardaSubcampeon>
void CTorneoVarios<NumPartidos, NumInvitados, GuardaSubcampeon>::GuardarCuerpo(CNXOutputStream& f)
{
    // The writer receives the members themselves, so postponed dates and pairings already drawn
    // are saved as they stand.
    CamposCuerpo(CEscrituraCompeticion(f), m_anInvitados, m_aPartidos, m_aFechas, m_nCampeon, m_nSubcampeon);
}

template <int NumPartidos, int NumInvitados, bool GuardaSubcampeon>
void CTorneoVarios<NumPartidos, NumInvitados, GuardaSubcampeon>::CargarCuerpo(CNXInputStream& f)
{
    // Everything is read into locals first; if the reader throws halfway, the members still hold a
    // complete earlier state.
    uint16_t invitados[NumInvitados] = {}, campeon = 0, subcampeon = 0;
    CPartido partidos[NumPartidos];
    CNXDate fechas[3];
    CamposCuerpo(CLecturaCompeticion(f), invitados, partidos, fechas, campeon, subcampeon);
    // Nothing changes until the whole record has been read.
    for (int i = 0; i < NumInvitados; ++i)
        m_anInvitados[i] = invitados[i];
    for (int i = 0; i < 3; ++i)
        m_aFechas[i] = fechas[i];
    for (int i = 0; i < NumPartidos; ++i)
        m_aPartidos[i] = std::move(partidos[i]);
    m_nCampeon = campeon;
    // Where the runner-up is not in the record, the member keeps its value and is not overwritten
    // with the 0 of the local.
    if constexpr (GuardaSubcampeon)
        m_nSubcampeon = subcampeon;
}

// The template's bodies are in a .cpp, so other files can link only to the shapes instantiated
// here: four matches with three guests, and three matches with two. A tournament of another shape
// needs a line of its own.
template class CTorneoVarios<4, 3, true>;
template class CTorneoVarios<3, 2, false>;
