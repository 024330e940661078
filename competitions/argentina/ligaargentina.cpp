// The Argentine first division: set-up, the calendar of both halves, the tables of a half, the
// relegation average and its history, positions, dates and texts.
#include "competitions/argentina/ligaargentina.h"

#include <algorithm>

#include <cstdio>
#include <cstring>
#include <memory>

#include "competitions/calendario.h"
#include "competitions/competicion.h"
#include "competitions/cuentasliga.h"
#include "competitions/entorno.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "core/listacompeticiones.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_ar.h"

// ---- Standings classes ----

namespace {
// The Argentine tables' first criteria: points, goal difference, goals for. Positive when a goes
// first, negative when b does, 0 when they are level on all three.
int CompararArg(const CClasificacion& tabla, uint32_t a, uint32_t b)
{
    // The three criteria are compared in turn and the first difference decides. A club with 30
    // points and +5 goes ahead of one with 30 and +3 whatever their goals scored.
    const int pa = tabla.Puntos(a), pb = tabla.Puntos(b);
    if (pa != pb)
        return pa > pb ? 1 : -1;
    const int da = tabla.DiferenciaGoles(a), db = tabla.DiferenciaGoles(b);
    if (da != db)
        return da > db ? 1 : -1;
    const uint32_t ga = tabla.GolesFavor(a), gb = tabla.GolesFavor(b);
    if (ga != gb)
        return ga > gb ? 1 : -1;
    return 0;
}
}  // namespace

bool CClasificacionArg::Precede(uint32_t a, uint32_t b)
{
    // A result other than 0 has settled the order. Clubs level on the three criteria are split by
    // their order value, the higher one first.
    if (const int c = CompararArg(*this, a, b))
        return c > 0;
    return ValorOrden(a) > ValorOrden(b);
}

bool CClasificacionArgDesempate::Precede(uint32_t a, uint32_t b)
{
    if (const int c = CompararArg(*this, a, b))
        return c > 0;
    // Extra differences are optional: without the array this orders as CClasificacionArg does. The
    // array is read by the club's position in the table, so it must follow the same team order as
    // the table's data.
    if (m_pDiferencias) {
        const int ma = m_pDiferencias[PosicionEquipo(a)], mb = m_pDiferencias[PosicionEquipo(b)];
        if (ma != mb)
            return ma > mb;
    }
    return ValorOrden(a) > ValorOrden(b);
}

// ---- Set-up ----

CLigaArgentina::CLigaArgentina() : CConReglasArgentina(kId)
{
    Reiniciar(0);
}

CLigaArgentina::~CLigaArgentina()
{
    LiberarTorneo(m_Apertura);
    LiberarTorneo(m_Clausura);
    delete m_pDesempate;
}

// Frees what a half owns for its tie-breaks. The pointer is cleared after the delete, so a second
// call does no harm; the half's champion and the final's date are left for the caller to reset.
void CLigaArgentina::LiberarTorneo(CTorneo& t)
{
    t.m_aLiguilla.RemoveAll();
    t.m_aFechasLiguilla.RemoveAll();
    t.m_aEmpatados.RemoveAll();
    delete t.m_pFinal;
    t.m_pFinal = nullptr;
}

// Puts the league back to its default teams, fixtures, dates and history. The teams are set before
// the fixtures because the fixture loop depends on the size of the calendar, and the dates are
// copied to the matches at the end.
void CLigaArgentina::Reiniciar(uint16_t numeroFichero)
{
    m_bEquipos = false;
    CLigaBase::Reiniciar(numeroFichero);
    LiberarTorneo(m_Apertura);
    LiberarTorneo(m_Clausura);
    m_Apertura.m_FechaFinal.Clear();
    m_Clausura.m_FechaFinal.Clear();
    m_nLocalDesempate = m_nVisitanteDesempate = 0;
    delete m_pDesempate;
    m_pDesempate = nullptr;
    m_ClasificadosA.Vaciar();
    m_ClasificadosB.Vaciar();
    m_Apertura.m_nCampeon = m_Apertura.m_nSegundo = m_Apertura.m_nTercero = 0;
    m_Clausura.m_nCampeon = m_Clausura.m_nSegundo = m_Clausura.m_nTercero = 0;
    m_nTerceroReservado = 0;
    PonerEquiposArg(kNumEquiposDefecto, kEquiposDefecto, 0, 0);
    for (int i = 0; i < kJornadas; ++i)
        m_aFechasJornada[i] = kFechasDefecto[i];
    m_FechaDesempate = kFechaDesempateDefecto;
    // The default pairs are laid out for ten matches a matchday, so another calendar size skips
    // them and leaves the match records without these fixtures.
    if (m_nPorJornada == 10 && m_nNumJornadas == kJornadas)
        for (int i = 0; i < kJornadasMitad; ++i)
            for (int j = 0; j < 10; ++j) {
                CPartido* ida = Partido(i, j);
                CPartido* vuelta = Partido(i + kJornadasMitad, j);
                ida->m_nLocal = kParejasDefecto[i][j][0];
                ida->m_nVisitante = kParejasDefecto[i][j][1];
                ida->m_nEstadio = Entorno::EstadioDeEquipo(ida->m_nLocal);
                // The second half repeats the first with the sides changed. If a half has 19
                // matchdays, matchday index 3 is mirrored at index 22, and each match takes the
                // stadium of its own home club.
                vuelta->m_nLocal = ida->m_nVisitante;
                vuelta->m_nVisitante = ida->m_nLocal;
                vuelta->m_nEstadio = Entorno::EstadioDeEquipo(vuelta->m_nLocal);
            }
    SincronizarFechas();
    for (int i = 0; i < kNumHistorial; ++i)
        m_aHistorial[i] = kHistorialDefecto[i];
}

// Needs an even number of clubs above 0. An invalid call returns before touching anything, but
// once past that test the champions and the play-off are cleared even if the base class then
// refuses the teams.
bool CLigaArgentina::PonerEquiposArg(int n, const uint16_t* ids, uint16_t localDesempate, uint16_t visitanteDesempate)
{
    if (!ids || n <= 0 || n % 2 != 0 || n > 0xFFFF)
        return false;
    m_Apertura.m_nCampeon = m_Apertura.m_nSegundo = m_Apertura.m_nTercero = 0;
    m_Clausura.m_nCampeon = m_Clausura.m_nSegundo = m_Clausura.m_nTercero = 0;
    m_bAvisoApertura = m_bAvisoClausura = true;
    m_bEquipos = false;
    if (CLigaBase::PonerEquipos(n, ids)) {
        m_bEquipos = true;
        // Until a table has been worked out, the order used for positions is the order in which
        // the teams were given.
        m_aOrden.SetSize(n);
        for (int i = 0; i < n; ++i)
            m_aOrden[i] = ids[i];
    }
    m_nLocalDesempate = localDesempate;
    m_nVisitanteDesempate = visitanteDesempate;
    delete m_pDesempate;
    m_pDesempate = nullptr;
    return m_bEquipos;
}

// With liberar the season's data is let go and the league is left without teams. Otherwise the
// teams stay and the match records are made afresh.
bool CLigaArgentina::PrepararTemporada(bool liberar)
{
    m_nJornadaActual = 1;
    std::memset(m_anAscienden, 0, sizeof m_anAscienden);
    std::memset(m_anDescienden, 0, sizeof m_anDescienden);
    std::memset(m_anDescendidos, 0, sizeof m_anDescendidos);
    LiberarTorneo(m_Apertura);
    LiberarTorneo(m_Clausura);
    delete m_pDesempate;
    m_pDesempate = nullptr;
    m_ClasificadosA.Vaciar();
    m_ClasificadosB.Vaciar();
    if (liberar) {
        m_bEquipos = false;
        return CLigaBase::PrepararTemporada(true);
    }
    // The number of teams is kept aside across the base class's preparation and put back
    // afterwards.
    const uint16_t n = m_nNumEquipos;
    // A fresh season: every match record new, every date zero.
    m_aPartidos.RemoveAll();
    m_aFechas.RemoveAll();
    if (!CLigaBase::PrepararTemporada(false)) {
        m_bEquipos = false;
        return false;
    }
    m_nNumEquipos = n;
    // The matchday dates are emptied too, so they have to be filled in again and passed on with
    // SincronizarFechas before the date queries can find a match.
    for (CNXDate& d : m_aFechasJornada)
        d.Clear();
    return true;
}

// Copies each matchday's date to its matches. m_aFechasJornada is the source, so call this after
// changing it or the match dates fall out of step.
void CLigaArgentina::SincronizarFechas()
{
    for (int i = 0; i < m_nNumJornadas && i < kJornadas; ++i)
        for (int j = 0; j < m_nPorJornada; ++j)
            if (CNXDate* d = FechaPartido(i, j))
                *d = m_aFechasJornada[i];
}

bool CLigaArgentina::GenerarCalendarioDesdeEquipos()
{
    if (!m_bEquipos || m_nNumEquipos < 2 || m_aEquipos.GetNum() != m_nNumEquipos)
        return false;
    m_aOrden.SetSize(m_nNumEquipos);
    for (int i = 0; i < m_nNumEquipos; ++i)
        m_aOrden[i] = m_aEquipos[i];
    // The generator receives a pointer to the first match of each matchday and fills that matchday
    // from there, so a matchday's records have to lie one after another.
    CLista<CPartido*> jornadas(m_nNumJornadas);
    for (int i = 0; i < m_nNumJornadas; ++i)
        jornadas[i] = Partido(i, 0);
    if (!GenerarCalendario(m_nNumEquipos, m_aEquipos.GetDatos(), jornadas.GetDatos(), nullptr, false))
        return false;
    SincronizarFechas();
    return true;
}

// ---- Calendar ----

CNXDate CLigaArgentina::GetFechaJornadaArg(int indice) const
{
    // Out of range gives an empty date, unlike GetFechaJornada, which moves the index to the
    // nearest matchday.
    if (indice < 0 || indice >= m_nNumJornadas || indice >= kJornadas)
        return CNXDate();
    return m_aFechasJornada[indice];
}

int CLigaArgentina::UltimaJornadaJugada() const
{
    return GetPrimeraJornadaPendiente();
}

int CLigaArgentina::JornadaDeFecha(const CNXDate& fecha) const
{
    // The matchday in progress on a date: the one before the first matchday dated later. On and
    // after the last matchday's date that is the last matchday (the season's last day is still
    // its last matchday, and what counts the matchdays played must not fall back to none).
    const int n = m_nNumJornadas < kJornadas ? m_nNumJornadas : kJornadas;
    // The dates must rise from one matchday to the next. For a date between those of indexes 3 and
    // 4, the first later one is 4 and the answer is 3.
    for (int i = 0; i < n; ++i)
        if (fecha < m_aFechasJornada[i])
            return i - 1;  // -1 before the first matchday
    return n - 1;
}

// Collects pointers to the matches of matchdays desde to hasta and returns how many there are. The
// pointers look into the league's own records, so they are valid only while those records stay in
// place.
int CLigaArgentina::ReunirPartidos(CLista<CPartido*>& lista, int desde, int hasta, bool soloCompletas)
{
    lista.RemoveAll();
    // The matchdays taken are counted first, so that the list is sized once.
    int tomadas = 0;
    // With soloCompletas an unfinished matchday is left out and the later ones are still taken.
    // For matchdays 0 to 4 with ten matches each and matchday 3 unfinished, the list holds 40.
    for (int i = desde; i <= hasta && i < m_nNumJornadas; ++i)
        if (i >= 0 && (!soloCompletas || JornadaCompleta(i)))
            ++tomadas;
    if (tomadas == 0 || m_nPorJornada <= 0)
        return 0;
    lista.SetSize(tomadas * m_nPorJornada);
    int k = 0;
    for (int i = desde; i <= hasta && i < m_nNumJornadas; ++i) {
        if (i < 0 || (soloCompletas && !JornadaCompleta(i)))
            continue;
        for (int j = 0; j < m_nPorJornada; ++j)
            lista[k++] = Partido(i, j);
    }
    return lista.GetNum();
}

// Gives the table of the half that the matchday belongs to, counting finished matchdays up to and
// including it. With an invalid matchday orden is left as it was.
void CLigaArgentina::OrdenClasificacion(CListaIdsEquipo& orden, int jornada)
{
    if (m_aPartidos.GetNum() == 0 || jornada < 0 || jornada >= m_nNumJornadas)
        return;
    // First matchday of the half in question. With 38 matchdays, 0 to 18 start from 0 and 19 to 37
    // start from 19, so the Clausura starts its points afresh.
    const int s = jornada >= m_nNumJornadas / 2 ? m_nNumJornadas / 2 : 0;
    CLista<CPartido*> partidos;
    if (ReunirPartidos(partidos, s, jornada, true) == 0) {
        if (s > 0) {
            // With no finished matchday in the Clausura the final Apertura table is shown.
            // Matchday s - 1 lies in the first half, where s is 0, so the call cannot repeat
            // itself again.
            OrdenClasificacion(orden, s - 1);
            return;
        }
        orden.SetSize(m_nNumEquipos);
        for (int i = 0; i < m_nNumEquipos; ++i)
            orden[i] = m_aEquipos[i];
        return;
    }
    CClasificacionArg c(m_nNumEquipos, static_cast<uint16_t>(partidos.GetNum()));
    c.SetDatos(m_aEquipos.GetDatos(), m_aAzar.GetDatos(), partidos.GetDatos());
    UsarTotales(c, partidos);
    // The list gets its size first because Ordenar writes straight into its storage.
    orden.SetSize(m_nNumEquipos);
    c.Ordenar(orden.GetDatos());
}

// Gives the points a club had before the matchday, so the range ends at jornada - 1, whereas
// OrdenClasificacion includes the matchday itself. For jornada 5 it counts 0 to 4, and for jornada
// 0 the answer is 0.
int CLigaArgentina::ClasificacionHastaJornada(uint32_t equipo, int jornada)
{
    if (m_aPartidos.GetNum() == 0 || jornada < 0 || jornada >= m_nNumJornadas)
        return 0;
    const int s = jornada >= m_nNumJornadas / 2 ? m_nNumJornadas / 2 : 0;
    CLista<CPartido*> partidos;
    // Nothing of the Clausura played yet: the points of every Apertura matchday.
    if (ReunirPartidos(partidos, s, jornada - 1, true) == 0 && (s == 0 || ReunirPartidos(partidos, 0, s - 1, true) == 0))
        return 0;
    CClasificacionArg c(m_nNumEquipos, static_cast<uint16_t>(partidos.GetNum()));
    c.SetDatos(m_aEquipos.GetDatos(), m_aAzar.GetDatos(), partidos.GetDatos());
    return c.Puntos(equipo);
}

// Gives the order by relegation average, sorting again only when something it depends on has
// changed. The last order is kept together with a record of its inputs, and the running totals
// tell whether a result has moved.
void CLigaArgentina::OrdenPromedios(CListaIdsEquipo& orden, int numJornadas)
{
    if (m_nNumEquipos == 0 || m_aEquipos.GetNum() != m_nNumEquipos)
        return;
    // The records ReunirPartidos(0, numJornadas - 1, false) takes, read in place: each record of
    // the matchdays up to that one (the calendar's records from the first on, a place past the
    // records' end as none), in calendar order.
    const int jornadas = std::min(numJornadas, m_nNumJornadas);
    // The number of records that count, taken from the front of the calendar. With ten matches a
    // matchday, 38 matchdays make 380.
    const int tomados = jornadas > 0 && m_nPorJornada > 0 ? jornadas * m_nPorJornada : 0;
    // What the order is sorted from besides the records: the matchdays, the teams and their draw
    // numbers, the history.
    std::vector<uint64_t> fuentes;
    fuentes.reserve(static_cast<size_t>(4 + m_nNumEquipos + 2 * kNumHistorial));
    fuentes.push_back(static_cast<uint64_t>(static_cast<uint32_t>(numJornadas)));
    fuentes.push_back(static_cast<uint64_t>(tomados));
    // The address and size of the match records are part of the key, so an order made from records
    // since moved or resized is not used again.
    fuentes.push_back(reinterpret_cast<uintptr_t>(m_aPartidos.GetDatos()));
    fuentes.push_back(static_cast<uint64_t>(m_aPartidos.GetNum()));
    for (int i = 0; i < m_nNumEquipos; ++i)
        fuentes.push_back(static_cast<uint64_t>(m_aEquipos[i]) << 16 |
                          (i < m_aAzar.GetNum() ? m_aAzar[i] : uint64_t{0x1FFFF}));
    // Four fields of 16 bits fill one 64-bit value, so the fifth, m_nPuntos2, goes in a loop of
    // its own. A field added to the history has to be added here too if it affects the average.
    for (const CHistorialPromedio& h : m_aHistorial)
        fuentes.push_back(static_cast<uint64_t>(h.m_nEquipo) << 48 | static_cast<uint64_t>(h.m_nPartidos1) << 32 |
                          static_cast<uint64_t>(h.m_nPuntos1) << 16 | h.m_nPartidos2);
    for (const CHistorialPromedio& h : m_aHistorial)
        fuentes.push_back(h.m_nPuntos2);
    // The records' results are what the running totals count: brought up to date from them,
    // they tell whether any result the order was sorted from changed since (a record's sides,
    // whether it is played and its goals; nothing else of a record bears on the order).
    CClasificacionEsp c(m_nNumEquipos, 0);
    // This update has to run before CambiosUltimaVez is read below, since that count describes the
    // latest update. Records past tomados are kept out by the function passed in.
    const bool conTotales = m_aEquipos.GetNum() == m_nNumEquipos &&
                            m_TotalesPromedios.ActualizarRegistros(m_aEquipos.GetDatos(), m_nNumEquipos, m_aPartidos.GetDatos(),
                                                                   m_aPartidos.GetNum(), c.m_anPuntos,
                                                                   [tomados](int k) { return k < tomados; });
    // The kept order is used again only if it came from the running totals, no counted result has
    // changed, the inputs are the same and its size fits. If one of these fails, it is sorted
    // again.
    const bool vigente = conTotales && m_bPromediosDeTotales && m_TotalesPromedios.CambiosUltimaVez() == 0 &&
                         fuentes == m_aFuentesPromedios && m_aOrdenPromedios.size() == static_cast<size_t>(m_nNumEquipos);
    if (!vigente) {
        CListaIdsEquipo nuevo;
        nuevo.SetSize(m_nNumEquipos);
        for (int i = 0; i < m_nNumEquipos; ++i)
            nuevo[i] = m_aEquipos[i];
        // The totals already hold the results, so the table receives no match pointers here. The
        // other branch counts the records one by one when the totals cannot be used.
        if (conTotales) {
            c.SetHistorial(m_aHistorial, kNumHistorial);
            c.SetDatos(m_aEquipos.GetDatos(), m_aAzar.GetDatos(), nullptr);
            c.UsarTotalesCorrientes(&m_TotalesPromedios);
            c.OrdenarPorPromedio(nuevo.GetDatos());
        } else {
            CLista<CPartido*> partidos;
            ReunirPartidos(partidos, 0, numJornadas - 1, false);
            CClasificacionEsp t(m_nNumEquipos, static_cast<uint16_t>(partidos.GetNum()));
            t.SetHistorial(m_aHistorial, kNumHistorial);
            t.SetDatos(m_aEquipos.GetDatos(), m_aAzar.GetDatos(), partidos.GetDatos());
            t.OrdenarPorPromedio(nuevo.GetDatos());
        }
        m_aOrdenPromedios.assign(nuevo.begin(), nuevo.end());
        m_aFuentesPromedios = std::move(fuentes);
        // An order made without the totals has no way to notice a changed result, so the false
        // stored here makes the next call sort again.
        m_bPromediosDeTotales = conTotales;
    }
    orden.SetSize(m_nNumEquipos);
    for (int i = 0; i < m_nNumEquipos; ++i)
        orden[i] = m_aOrdenPromedios[static_cast<size_t>(i)];
}

// Counts the whole calendar and the history again at each call, without the order kept by
// OrdenPromedios. Unfinished matchdays are included.
float CLigaArgentina::Promedio(uint32_t equipo)
{
    CLista<CPartido*> partidos;
    ReunirPartidos(partidos, 0, m_nNumJornadas - 1, false);
    CClasificacionEsp c(m_nNumEquipos, static_cast<uint16_t>(partidos.GetNum()));
    c.SetHistorial(m_aHistorial, kNumHistorial);
    c.SetDatos(m_aEquipos.GetDatos(), m_aAzar.GetDatos(), partidos.GetDatos());
    return c.Promedio(equipo, true);
}

// Rewrites the team list in order of relegation average and puts the four incoming clubs in the
// places of those leaving. If the order has fewer than four clubs or does not match the list's
// size, nothing changes.
void CLigaArgentina::IntercambiarEquipos(uint16_t a, uint16_t b, uint16_t c, uint16_t d, const uint16_t* salientes)
{
    CListaIdsEquipo orden;
    OrdenPromedios(orden, m_nNumJornadas);
    const int n = orden.GetNum();
    if (n < 4 || n != m_aEquipos.GetNum())
        return;
    for (int i = 0; i < n; ++i)
        m_aEquipos[i] = orden[i];
    // The order may have moved since the play-off was drawn from it, so the clubs going out need
    // not be its last four: their places are looked up.
    int sitios[4] = {n - 4, n - 3, n - 2, n - 1};
    if (salientes) {
        int hallados[4];
        // The given clubs are used only if all four are nonzero, found and different. If one
        // fails, the last four places by average are taken, so no place is overwritten twice.
        bool todos = true;
        for (int k = 0; k < 4 && todos; ++k) {
            hallados[k] = salientes[k] ? orden.Buscar(salientes[k]) : -1;
            for (int j = 0; j < k && todos; ++j)
                todos = hallados[j] != hallados[k];
            todos = todos && hallados[k] >= 0;
        }
        if (todos) {
            // Sorted so that the first incoming club takes the best of the vacated places. Places
            // found as 17, 15, 19 and 18 become 15, 17, 18 and 19, and club a goes to 15.
            std::sort(hallados, hallados + 4);
            std::copy(hallados, hallados + 4, sitios);
        }
    }
    const uint16_t nuevos[4] = {a, b, c, d};
    for (int k = 0; k < 4; ++k)
        if (nuevos[k])
            m_aEquipos[sitios[k]] = nuevos[k];
}

// Moves the history on by a season: the newer figures become the older ones and this season's take
// their place. lista says which clubs get new figures, but with no finished matchday it is filled
// with the league's teams and the history stays as it was.
void CLigaArgentina::ActualizarHistorial(CListaIdsEquipo& lista, int ultimaJornada)
{
    CLista<CPartido*> partidos;
    if (ReunirPartidos(partidos, 0, ultimaJornada, true) == 0) {
        lista.SetSize(m_nNumEquipos);
        for (int i = 0; i < m_nNumEquipos; ++i)
            lista[i] = m_aEquipos[i];
        return;
    }
    CClasificacionEsp c(m_nNumEquipos, static_cast<uint16_t>(partidos.GetNum()));
    c.SetDatos(m_aEquipos.GetDatos(), m_aAzar.GetDatos(), partidos.GetDatos());
    const int n = lista.GetNum() < 20 ? lista.GetNum() : 20;
    for (CHistorialPromedio& h : m_aHistorial) {
        // The older pair is written before the newer one is replaced; the other way round, the
        // previous season would be lost. An entry with 38 matches and 50 points as its newer pair
        // now has them as its older pair.
        h.m_nPartidos1 = h.m_nPartidos2;
        h.m_nPuntos1 = h.m_nPuntos2;
        bool esta = false;
        for (int i = 0; i < n; ++i)
            esta = esta || lista[i] == h.m_nEquipo;
        // A club not in the list gets zeros for this season, so after two such calls nothing of
        // its earlier figures remains. The table above was given no history, so these are the
        // season's points alone.
        h.m_nPartidos2 = esta ? static_cast<uint16_t>(c.PartidosJugados(h.m_nEquipo)) : 0;
        h.m_nPuntos2 = esta ? static_cast<uint16_t>(c.Puntos(h.m_nEquipo)) : 0;
    }
}

// ---- Positions ----

int CLigaArgentina::PosicionEquipo(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return -1;
    // Looks the club up in the stored order without working out a table, so the answer is as
    // recent as m_aOrden. Positions count from 0.
    return m_aOrden.Buscar(static_cast<uint16_t>(equipo));
}

int CLigaArgentina::PosicionPromedio(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return -1;
    CListaIdsEquipo orden;
    OrdenPromedios(orden, m_nNumJornadas);
    return orden.Buscar(static_cast<uint16_t>(equipo));
}

int CLigaArgentina::GetPosicion(uint32_t equipo)
{
    return PosicionEquipo(equipo);
}

int CLigaArgentina::GetPosicionPromedio(uint32_t equipo)
{
    return PosicionPromedio(equipo);
}

// Works out the table for that matchday at each call. With an invalid matchday the list stays
// empty and the club is not found in it.
int CLigaArgentina::GetPosicionEnJornada(uint32_t equipo, int jornada)
{
    CListaIdsEquipo orden;
    OrdenClasificacion(orden, jornada);
    return orden.Buscar(static_cast<uint16_t>(equipo));
}

void CLigaArgentina::GetOrdenEnJornada(int grupo, CListaIdsEquipo& lista, int jornada)
{
    // The league has a single group; for another number the caller's list is left untouched.
    if (grupo == 0)
        OrdenClasificacion(lista, jornada);
}

int CLigaArgentina::GetPuntosEnJornada(int, uint32_t equipo, int jornada)
{
    return ClasificacionHastaJornada(equipo, jornada);
}

CNXDate& CLigaArgentina::GetFechaJornada(int, CNXDate& fecha, int jornada)
{
    // Brings an index out of range to the nearest end: -3 gives the first matchday, and kJornadas
    // or more gives the last.
    const int i = jornada < 0 ? 0 : (jornada >= kJornadas ? kJornadas - 1 : jornada);
    return fecha = m_aFechasJornada[i];
}

int CLigaArgentina::GetJornadaDeFecha(int, const CNXDate& fecha)
{
    return JornadaDeFecha(fecha);
}

int CLigaArgentina::GetNumJornadas(int)
{
    return kJornadas;
}

// ---- The promotion tournament's block ----

void CLigaArgentina::PonerDescendidos(uint16_t a, uint16_t b, uint16_t c, uint16_t d)
{
    m_anDescendidos[0] = a;
    m_anDescendidos[1] = b;
    m_anDescendidos[2] = c;
    m_anDescendidos[3] = d;
}

void CLigaArgentina::GetDescendidosEn(uint16_t out[4]) const
{
    for (int i = 0; i < 4; ++i)
        out[i] = m_anDescendidos[i];
}

void CLigaArgentina::PonerAscienden(uint16_t a, uint16_t b, uint16_t c, uint16_t d)
{
    m_anAscienden[0] = a;
    m_anAscienden[1] = b;
    m_anAscienden[2] = c;
    m_anAscienden[3] = d;
}

void CLigaArgentina::PonerDescienden(uint16_t a, uint16_t b, uint16_t c, uint16_t d)
{
    m_anDescienden[0] = a;
    m_anDescienden[1] = b;
    m_anDescienden[2] = c;
    m_anDescienden[3] = d;
}

void CLigaArgentina::GetClasificados(CListaIdsEquipo& a, CListaIdsEquipo& b) const
{
    a = m_ClasificadosA.GetIds();
    b = m_ClasificadosB.GetIds();
}

// Adds to what the list already holds and skips empty slots. GetPlazasContinentales, by contrast,
// empties its list first.
void CLigaArgentina::GetDescendidos(CListaIdsEquipo& lista)
{
    for (uint16_t t : m_anDescendidos)
        if (t)
            lista.Anadir(t);
}

void CLigaArgentina::GetPlazasContinentales(CListaIdsEquipo& lista)
{
    lista.RemoveAll();
    // The clubs of the first list go before those of the second, so the order of the result tells
    // the two kinds of place apart.
    for (uint16_t t : m_ClasificadosA.GetIds())
        lista.Anadir(t);
    for (uint16_t t : m_ClasificadosB.GetIds())
        lista.Anadir(t);
}

// ---- Dates and teams ----

bool CLigaArgentina::EsFechaTorneo(const CTorneo& t, const CNXDate& fecha) const
{
    // The final's date counts only while the match exists, and the tie-break dates only while
    // there are tied clubs, so dates merely set aside are not reported.
    if (t.m_pFinal && t.m_FechaFinal == fecha)
        return true;
    if (t.m_aEmpatados.GetNum() > 0)
        for (const CNXDate& d : t.m_aFechasLiguilla)
            if (d == fecha)
                return true;
    return false;
}

// Looks for the club's tie-break match in a half, the final first. Match k is played on date k, so
// both lists have to be kept in the same order. The pointer belongs to the half and ends with
// LiberarTorneo.
CPartido* CLigaArgentina::PartidoTorneoEn(CTorneo& t, const CNXDate& fecha, uint32_t equipo)
{
    if (t.m_pFinal && t.m_FechaFinal == fecha && JuegaPartidoLiga(*t.m_pFinal, equipo))
        return t.m_pFinal;
    for (int k = 0; k < t.m_aLiguilla.GetNum() && k < t.m_aFechasLiguilla.GetNum(); ++k)
        if (t.m_aFechasLiguilla[k] == fecha && JuegaPartidoLiga(t.m_aLiguilla[k], equipo))
            return &t.m_aLiguilla[k];
    return nullptr;
}

CNXDate& CLigaArgentina::FechaExtrema(CNXDate& fecha, bool ultima)
{
    // Starts from the first or last matchday and widens from there, because tie-breaks can fall
    // outside the matchdays. If the last matchday is the 10th and a final is on the 14th, the last
    // date is the 14th.
    fecha = m_aFechasJornada[ultima ? kJornadas - 1 : 0];
    auto ampliar = [&](const CNXDate& d) {
        if (ultima ? fecha < d : d < fecha)
            fecha = d;
    };
    for (const CTorneo* t : {&m_Apertura, &m_Clausura}) {
        if (t->m_pFinal)
            ampliar(t->m_FechaFinal);
        if (t->m_aEmpatados.GetNum() > 0)
            for (const CNXDate& d : t->m_aFechasLiguilla)
                ampliar(d);
    }
    if (m_pDesempate)
        ampliar(m_FechaDesempate);
    return fecha;
}

CNXDate& CLigaArgentina::GetPrimeraFecha(CNXDate& fecha)
{
    return FechaExtrema(fecha, false);
}

CNXDate& CLigaArgentina::GetUltimaFecha(CNXDate& fecha)
{
    return FechaExtrema(fecha, true);
}

int CLigaArgentina::GetNumFechas()
{
    // One more than the matchdays for the play-off's date, which GetFecha gives at index kJornadas
    // even when no play-off match exists.
    return kJornadas + 1;
}

const CNXDate* CLigaArgentina::GetFecha(int indice)
{
    if (indice >= 0 && indice < kJornadas)
        return &m_aFechasJornada[indice];
    if (indice == kJornadas)
        return &m_FechaDesempate;
    return nullptr;
}

bool CLigaArgentina::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    if (!m_bEquipos)
        return false;
    // Empty sides are tested before asking, so a match without clubs does not count as one of the
    // consulted teams playing.
    auto juega = [&](const CPartido& p) {
        return (p.m_nLocal && equipos.Contiene(p.m_nLocal)) || (p.m_nVisitante && equipos.Contiene(p.m_nVisitante));
    };
    for (int i = 0; i < kJornadas && i < m_nNumJornadas; ++i)
        if (m_aFechasJornada[i] == fecha)
            for (int j = 0; j < m_nPorJornada; ++j)
                if (juega(*Partido(i, j)))
                    return true;
    for (const CTorneo* t : {&m_Apertura, &m_Clausura}) {
        if (t->m_pFinal && t->m_FechaFinal == fecha && juega(*t->m_pFinal))
            return true;
        for (int k = 0; k < t->m_aLiguilla.GetNum() && k < t->m_aFechasLiguilla.GetNum(); ++k)
            if (t->m_aFechasLiguilla[k] == fecha && juega(t->m_aLiguilla[k]))
                return true;
    }
    return m_pDesempate && m_FechaDesempate == fecha && juega(*m_pDesempate);
}

bool CLigaArgentina::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    if (!m_bEquipos)
        return false;
    // A matchday on this date without the club does not end the search: its tie-break or play-off
    // may fall on the same day, so those are looked at afterwards.
    for (int i = 0; i < kJornadas && i < m_nNumJornadas; ++i)
        if (m_aFechasJornada[i] == fecha)
            for (int j = 0; j < m_nPorJornada; ++j)
                if (JuegaPartidoLiga(*Partido(i, j), equipo))
                    return true;
    if (PartidoTorneoEn(m_Apertura, fecha, equipo) || PartidoTorneoEn(m_Clausura, fecha, equipo))
        return true;
    return m_pDesempate && m_FechaDesempate == fecha && JuegaPartidoLiga(*m_pDesempate, equipo);
}

char* CLigaArgentina::DescribirFecha(int32_t bandera, const CNXDate& fecha, char* buffer, int tam)
{
    if (!m_bEquipos || bandera != 0)
        return nullptr;
    for (int i = 0; i < kJornadas && i < m_nNumJornadas; ++i)
        if (m_aFechasJornada[i] == fecha) {
            char texto[128];
            // Each half numbers its matchdays from 1. If a half has 19 matchdays, index 4 is
            // Apertura 5 and index 19 is Clausura 1.
            const bool apertura = i < kJornadasMitad;
            std::snprintf(texto, sizeof texto, "%s %u", apertura ? tx_comp_ar::TEXT_FECHAAPER : tx_comp_ar::TEXT_FECHACLAU,
                          static_cast<unsigned>(apertura ? i + 1 : i + 1 - kJornadasMitad));
            return CopiarNombre(texto, buffer, tam);
        }
    // Comes after the matchdays, so a date shared with a matchday takes the matchday's text. The
    // tie-breaks of both halves and the play-off have the same text.
    if (EsFechaTorneo(m_Apertura, fecha) || EsFechaTorneo(m_Clausura, fecha) || (m_pDesempate && m_FechaDesempate == fecha))
        return CopiarNombre(tx_comp_ar::TEXT_DESEMPATE, buffer, tam);
    return nullptr;
}

bool CLigaArgentina::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    if (!m_bEquipos)
        return false;
    for (int i = 0; i < kJornadas && i < m_nNumJornadas; ++i)
        if (m_aFechasJornada[i] == fecha)
            for (int j = 0; j < m_nPorJornada; ++j)
                if (JuegaPartidoLiga(*Partido(i, j), equipo)) {
                    // The text is made before pPartido is written, so if no text can be given the
                    // caller's pointer stays as it was. The same holds when no match is found.
                    if (!DescribirFecha(0, fecha, texto, tam))
                        return false;
                    pPartido = Partido(i, j);
                    return true;
                }
    // The tie-breaks are tried in order, Apertura, Clausura and then the play-off, and the first
    // match found is the answer.
    CPartido* p = PartidoTorneoEn(m_Apertura, fecha, equipo);
    if (!p)
        p = PartidoTorneoEn(m_Clausura, fecha, equipo);
    if (!p && m_pDesempate && m_FechaDesempate == fecha && JuegaPartidoLiga(*m_pDesempate, equipo))
        p = m_pDesempate;
    if (!p)
        return false;
    DescribirFecha(0, fecha, texto, tam);
    pPartido = p;
    return true;
}

// ---- Names, limits, pictures ----

const CDescriptorCompeticion& CLigaArgentina::GetDescriptor() const
{
    static const CDescriptorCompeticion d{2, 4, 3, 1, 0, 1};
    return d;
}

char* CLigaArgentina::GetNombreGrupo(int grupo, char* buffer, int tam)
{
    return grupo == 0 ? GetNombre(buffer, tam) : nullptr;
}

uint16_t CLigaArgentina::GetCampeon()
{
    // The season has a champion for each half. This call gives the Apertura's and GetSubcampeon
    // the Clausura's, so the latter is a second champion and not a runner-up.
    return m_Apertura.m_nCampeon;
}

uint16_t CLigaArgentina::GetSubcampeon()
{
    return m_Clausura.m_nCampeon;
}

const char* CLigaArgentina::GetImagenCampeon(int)
{
    // The picture follows the state of the season: the Clausura's once it is closed, the
    // Apertura's before that.
    return TemporadaCerrada() ? "graficos\\campeon\\clausura_es_fon.jpg" : "graficos\\campeon\\apertura_es_fon.jpg";
}

CPaginaBase* CLigaArgentina::CrearPaginaFinTemporada(int grupo)
{
    // The end-of-season page exists only once the season is closed, so until then callers receive
    // null.
    if (!TemporadaCerrada())
        return nullptr;
    return CCompeticion::CrearPaginaFinTemporada(grupo);
}

void CLigaArgentina::AnadirEstado(char* texto, int32_t, int32_t)
{
    if (!texto)
        return;
    const int n = m_nJornadaActual;
    char extra[96];
    std::snprintf(extra, sizeof extra, " %s %s = %d", n < kJornadasMitad ? "APERTURA" : "CLAUSURA",
                  n < kJornadas ? "JORNADA" : "JORFIN", n);
    // Leaves the text at no more than 255 characters plus the terminator, cutting what does not
    // fit. texto must have room for 256 bytes and hold at most 255 characters on entry, because
    // the subtraction is unsigned.
    std::strncat(texto, extra, 255 - std::strlen(texto));
    if (m_bDesempateActual) {
        std::snprintf(extra, sizeof extra, " DESEMPATE_LIBERTADORES = %d", n);
        std::strncat(texto, extra, 255 - std::strlen(texto));
    }
}
