// The client's queue of server events: records built from the received objects, ordered by
// priority and date, replaced and purged.
#include "online/data/eventoonline.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace {

// Compares year, then month, then day, so 31 December of one year comes before 1 January of the
// next. Equal dates answer false, which Ordenar relies on to leave ties in place.
bool FechaAnteriorEventos(const SFechaVTDA& a, const SFechaVTDA& b)
{
    return std::make_tuple(a.m_nAno, a.m_nMes, a.m_nDia) < std::make_tuple(b.m_nAno, b.m_nMes, b.m_nDia);
}

// A record of the kind with the object in its member.
template <class T>
CEventoOnline RegistroEventos(uint32_t tipo, T CEventoOnline::*miembro, const T& objeto, const SFechaVTDA& fecha)
{
    // The record starts from defaults, so the members of the other kinds hold nothing received.
    CEventoOnline e;
    e.m_nTipo = tipo;
    // The member pointer lets one template fill the record for each kind; the caller has to pair
    // it with the matching type.
    e.*miembro = objeto;
    e.m_Fecha = fecha;
    // The type indexes the table directly and must stay below kNumTipos. A match part, type 1,
    // gets screen 942.
    e.m_nPantalla = CEventoOnline::kPantalla[tipo];
    e.m_nObjetoPantalla = 0;
    return e;
}

}  // namespace

// Actualizar uses this to tell whether the head of the queue changed. Kinds are compared first, so
// each case can read its own member in both records.
bool CEventoOnline::MismoEvento(const CEventoOnline& o) const
{
    if (m_nTipo != o.m_nTipo)
        return false;
    switch (m_nTipo) {
    case kFechaLista:
        return m_FechaLista.m_Partido.m_nLocal == o.m_FechaLista.m_Partido.m_nLocal &&
               m_FechaLista.m_Partido.m_nVisitante == o.m_FechaLista.m_Partido.m_nVisitante &&
               m_FechaLista.m_Fecha == o.m_FechaLista.m_Fecha && m_FechaLista.m_FechaSegunda == o.m_FechaLista.m_FechaSegunda &&
               m_FechaLista.m_nEquipo == o.m_FechaLista.m_nEquipo;
    // Only the two clubs count here: another part of the same match, or one addressed to another
    // team, is still the same event.
    case kPartePartido:
        return m_PartePartido.m_Partido.m_nLocal == o.m_PartePartido.m_Partido.m_nLocal &&
               m_PartePartido.m_Partido.m_nVisitante == o.m_PartePartido.m_Partido.m_nVisitante;
    case kCampeon:
        return m_Campeon.m_nCompeticion == o.m_Campeon.m_nCompeticion && m_Campeon.m_Fecha == o.m_Campeon.m_Fecha;
    case kPremiosManager:
        return m_PremiosManager.m_Fecha == o.m_PremiosManager.m_Fecha && m_PremiosManager.m_Premios == o.m_PremiosManager.m_Premios;
    case kPremiosGoleadores:
        return m_PremiosGoleadores.m_Fecha == o.m_PremiosGoleadores.m_Fecha &&
               m_PremiosGoleadores.m_Premios == o.m_PremiosGoleadores.m_Premios;
    case kPremiosPorteros:
        return m_PremiosPorteros.m_Fecha == o.m_PremiosPorteros.m_Fecha && m_PremiosPorteros.m_Premios == o.m_PremiosPorteros.m_Premios;
    case kPremiosJugador:
        return m_PremiosJugador.m_Fecha == o.m_PremiosJugador.m_Fecha && m_PremiosJugador.m_Premios == o.m_PremiosJugador.m_Premios;
    case kFinalComp: return m_FinalComp.MismoContenido(o.m_FinalComp);
    // The league states are loaded into the competitions and not into the record, so the date is
    // what is left to compare.
    case kFinalLiga: return m_FinalLiga.m_Fecha == o.m_FinalLiga.m_Fecha;
    case kClasifGlobal: return m_ClasifGlobal.m_Fecha == o.m_ClasifGlobal.m_Fecha;
    case kInicioComp:
        return m_InicioComp.m_Fecha == o.m_InicioComp.m_Fecha && m_InicioComp.m_aEntradas == o.m_InicioComp.m_aEntradas;
    case kInicioLiga:
        return m_InicioLiga.m_Fecha == o.m_InicioLiga.m_Fecha && m_InicioLiga.m_aEntradas == o.m_InicioLiga.m_aEntradas;
    case kSorteo: return m_Sorteo.m_Fecha == o.m_Sorteo.m_Fecha && m_Sorteo.m_nCompeticion == o.m_Sorteo.m_nCompeticion;
    case kDespedida:
        // The text comparison stops at the terminator or at the size of the field, whichever comes
        // first.
        return m_Despedida.m_Fecha == o.m_Despedida.m_Fecha && m_Despedida.m_nEquipo == o.m_Despedida.m_nEquipo &&
               std::strncmp(m_Despedida.m_szTexto, o.m_Despedida.m_szTexto, sizeof m_Despedida.m_szTexto) == 0;
    // Reached only by a type outside the enum, as its fourteen kinds each have a case above.
    default: return true;
    }
}

void CListaEventosOnline::Quitar(size_t i)
{
    // An index past the end is ignored. After a removal the later records move down one place, so
    // indexes held by a caller shift too.
    if (i < m_aEventos.size())
        m_aEventos.erase(m_aEventos.begin() + static_cast<std::ptrdiff_t>(i));
}

void CListaEventosOnline::Ordenar()
{
    // A stable exchange sort: neighbours change places only when the later one comes strictly first.
    const size_t n = m_aEventos.size();
    // Written as i + 1 < n because n - 1 would wrap round on an empty list. Each pass carries the
    // first remaining record down to place i: priorities 3, 1, 2 become 1, 3, 2 and then 1, 2, 3.
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = n - 1; j > i; --j) {
            const CEventoOnline& a = m_aEventos[j - 1];
            const CEventoOnline& b = m_aEventos[j];
            const uint32_t pa = CEventoOnline::kPrioridad[a.m_nTipo];
            const uint32_t pb = CEventoOnline::kPrioridad[b.m_nTipo];
            // The date decides only between equal priorities, so an old match date still waits
            // behind a recent award.
            if (pb < pa || (pb == pa && FechaAnteriorEventos(b.m_Fecha, a.m_Fecha)))
                std::swap(m_aEventos[j - 1], m_aEventos[j]);
        }
}

// Drops what a dismissal of team k made pointless. remove_if keeps the survivors in order, so no
// new sort is needed afterwards.
void CListaEventosOnline::Purgar(uint32_t k, bool sinUsuarios)
{
    m_aEventos.erase(std::remove_if(m_aEventos.begin(), m_aEventos.end(),
                                    [&](const CEventoOnline& e) {
                                        // Tested before anything else, so dismissals stay even
                                        // when no user is left and the rest of the queue goes.
                                        if (e.m_nTipo == CEventoOnline::kDespedida)
                                            return false;
                                        if (sinUsuarios)
                                            return true;
                                        if (e.m_nTipo == CEventoOnline::kFechaLista)
                                            return e.m_FechaLista.m_nEquipo == k;
                                        if (e.m_nTipo == CEventoOnline::kPartePartido) {
                                            const CVTDAJugarPartePartido& p = e.m_PartePartido;
                                            // A part addressed to k goes, and so does one of k's
                                            // matches unless it is addressed to the rival. With k
                                            // = 5 and the match 5 against 8, the part for 8 stays,
                                            // while those for 5 or for a third team 12 go.
                                            return p.m_nEquipo == k ||
                                                   (p.m_Partido.m_nLocal == k && p.m_nEquipo != p.m_Partido.m_nVisitante) ||
                                                   (p.m_Partido.m_nVisitante == k && p.m_nEquipo != p.m_Partido.m_nLocal);
                                        }
                                        if (e.m_nTipo == CEventoOnline::kCampeon)
                                            return e.m_Campeon.m_nEquipo == k;
                                        // Awards, screens and draws are not dropped for a single
                                        // team.
                                        return false;
                                    }),
                     m_aEventos.end());
}

bool CListaEventosOnline::Actualizar(SColasEventosOnline& colas, std::vector<uint32_t>& equiposUsuarios,
                                     std::vector<uint32_t>* despedidos)
{
    // Awards and screens that arrive alone stay in their queues and move with the next date, match
    // part, champion, draw or dismissal.
    if (!colas.HayDisparo())
        return false;
    const bool habiaCabeza = !m_aEventos.empty();
    // A copy, because the erasing, appending and sorting below would leave a reference to the old
    // head pointing at something else.
    const CEventoOnline cabeza = habiaCabeza ? m_aEventos.front() : CEventoOnline();
    using E = CEventoOnline;
    for (const CVTDADateReady& d : colas.m_aFechasListas) {
        // Each append is preceded by this removal, so a team has at most one date record and
        // finding the first is enough. The dates are not compared: the last one received wins,
        // also within one batch.
        const auto vieja = std::find_if(m_aEventos.begin(), m_aEventos.end(), [&](const E& e) {
            return e.m_nTipo == E::kFechaLista && e.m_FechaLista.m_nEquipo == d.m_nEquipo;
        });
        if (vieja != m_aEventos.end())
            m_aEventos.erase(vieja);
        m_aEventos.push_back(RegistroEventos(E::kFechaLista, &E::m_FechaLista, d, d.m_Fecha));
    }
    for (const auto& x : colas.m_aPartes)
        m_aEventos.push_back(RegistroEventos(E::kPartePartido, &E::m_PartePartido, x, x.m_Fecha));
    for (const auto& x : colas.m_aCampeones)
        m_aEventos.push_back(RegistroEventos(E::kCampeon, &E::m_Campeon, x, x.m_Fecha));
    for (const auto& x : colas.m_aPremiosManager)
        m_aEventos.push_back(RegistroEventos(E::kPremiosManager, &E::m_PremiosManager, x, x.m_Fecha));
    for (const auto& x : colas.m_aPremiosGoleadores)
        m_aEventos.push_back(RegistroEventos(E::kPremiosGoleadores, &E::m_PremiosGoleadores, x, x.m_Fecha));
    for (const auto& x : colas.m_aPremiosPorteros)
        m_aEventos.push_back(RegistroEventos(E::kPremiosPorteros, &E::m_PremiosPorteros, x, x.m_Fecha));
    for (const auto& x : colas.m_aPremiosJugador)
        m_aEventos.push_back(RegistroEventos(E::kPremiosJugador, &E::m_PremiosJugador, x, x.m_Fecha));
    for (const auto& x : colas.m_aFinalesComp)
        m_aEventos.push_back(RegistroEventos(E::kFinalComp, &E::m_FinalComp, x, x.m_Fecha));
    for (const auto& x : colas.m_aFinalesLiga)
        m_aEventos.push_back(RegistroEventos(E::kFinalLiga, &E::m_FinalLiga, x, x.m_Fecha));
    for (const auto& x : colas.m_aClasifGlobal)
        m_aEventos.push_back(RegistroEventos(E::kClasifGlobal, &E::m_ClasifGlobal, x, x.m_Fecha));
    for (const auto& x : colas.m_aIniciosComp)
        m_aEventos.push_back(RegistroEventos(E::kInicioComp, &E::m_InicioComp, x, SFechaVTDA{}));
    // Start screens enter with a default date, which is the one Ordenar sees; the date received
    // stays inside the object.
    for (const auto& x : colas.m_aIniciosLiga)
        m_aEventos.push_back(RegistroEventos(E::kInicioLiga, &E::m_InicioLiga, x, SFechaVTDA{}));
    for (const auto& x : colas.m_aSorteos)
        m_aEventos.push_back(RegistroEventos(E::kSorteo, &E::m_Sorteo, x, x.m_Fecha));
    // Keeps the dismissed teams, since their queue is emptied before the purge needs them.
    std::vector<uint32_t> anotados;
    for (const auto& x : colas.m_aDespedidas) {
        m_aEventos.push_back(RegistroEventos(E::kDespedida, &E::m_Despedida, x, x.m_Fecha));
        // Takes out every entry of the team, and does nothing if the team is not in the table.
        equiposUsuarios.erase(std::remove(equiposUsuarios.begin(), equiposUsuarios.end(), x.m_nEquipo),
                              equiposUsuarios.end());
        anotados.push_back(x.m_nEquipo);
    }
    colas.Vaciar();
    Ordenar();
    // Purging waits until all dismissals have left the table. If the users are 5 and 8 and both
    // are dismissed, the table is already empty at the first purge and only dismissals remain.
    for (uint32_t k : anotados)
        Purgar(k, equiposUsuarios.empty());
    // The caller's list is replaced, not extended.
    if (despedidos)
        *despedidos = anotados;
    if (!habiaCabeza)
        return !m_aEventos.empty();
    // The old head existed, so an empty queue also counts as a change.
    return m_aEventos.empty() || !m_aEventos.front().MismoEvento(cabeza);
}
