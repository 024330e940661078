// CLigaDobleVuelta: the part every double round-robin league of a fixed team list shares: the team
// lists, the calendar with one date per match, the standings after each complete matchday, the
// per-date play, the awards read from the calendar, the evaluation tables, the root answers and the
// saved lists. A league base adds its table order, disciplinary counts, deciders and record tag.
#pragma once
#include <cstdint>
#include <cstring>

#include "competitions/competicionungrupo.h"
#include "competitions/desempateliga.h"
#include "competitions/fintemporada.h"
#include "competitions/jornadascalendario.h"
#include "competitions/buscarfecha.h"
#include "competitions/totalescorrientes.h"
#include "core/fecha.h"
#include "core/partido.h"
#include "platform/lienzo/lista.h"

class CLigaDobleVuelta : public CCompeticionUnGrupo {
public:
    explicit CLigaDobleVuelta(const int32_t& id);
    ~CLigaDobleVuelta() override;

    // ---- Set-up ----
    // Sets the update-file number and clears the counts, the calendar flag, champion and runner-up.
    void Reiniciar(uint16_t numeroFichero);
    // Sizes (or, with the release flag, frees) the calendar for the team count; what exists within
    // the new sizes is kept. False (calendar released) with fewer than 2 teams.
    bool PrepararCalendario(bool liberar);
    // The same for a league of `numJornadas` matchdays (read only when not releasing).
    bool PrepararCalendario(bool liberar, int numJornadas);
    // The division's own preparation (its deciders go first); the base sizes the calendar.
    virtual bool PrepararTemporada(bool liberar);
    // Sets the teams in entry order, draws the random keys and builds the name order; the division
    // then fills the fixtures. False with no ids or fewer than 2 teams.
    bool PonerEquipos(int n, const uint16_t* ids);
    bool CalendarioCreado() const { return m_bCalendario; }
    // Entry i of the entry order (0 outside it).
    uint16_t GetEquipoEntrada(int i) const { return i >= 0 && i < m_aEquipos.GetNum() ? m_aEquipos[i] : 0; }

    // ---- Calendar ----
    int GetNumJornadasLiga() const { return m_nNumJornadas; }
    int GetPartidosPorJornada() const { return m_nPorJornada; }
    // Match j of a matchday and its date (null outside the calendar).
    CPartido* Partido(int jornada, int j)
    {
        const int k = PlazaCalendario(jornada, j);
        return k >= 0 && k < m_aPartidos.GetNum() ? &m_aPartidos[k] : nullptr;
    }
    CNXDate* FechaPartido(int jornada, int j)
    {
        const int k = PlazaCalendario(jornada, j);
        return k >= 0 && k < m_aFechas.GetNum() ? &m_aFechas[k] : nullptr;
    }
    // The day after the latest date among the matchday's matches; the zero date without one.
    CNXDate GetFechaJornadaLiga(int jornada) const;
    // The first matchday whose closing date lies after the date; the last one otherwise.
    int GetJornadaDeFechaLiga(const CNXDate& fecha) const;
    // The matchday before the first one holding an unplayed match (-1 .. last).
    int GetPrimeraJornadaPendiente() const;
    // Every match of a 0-based matchday is played; false for a matchday out of range.
    bool JornadaCompleta(int jornada) const { return Jornadas().JornadaCompleta(jornada); }
    // Every match of the last matchday is played (true as well without matches).
    bool CalendarioTerminado() const;
    // Whether the division's season is settled; the base answers CalendarioTerminado.
    virtual bool TemporadaTerminada();

    // ---- Standings ----
    // The entry order sorted over the played matches dated before the date (the league's table
    // order, told whether every match of the season is in).
    void CalcularClasificacion(CListaIdsEquipo& lista, const CNXDate& fecha);
    // The standings after a matchday (at most the last complete one); entry order before any.
    void GetOrdenJornada(CListaIdsEquipo& lista, int jornada);
    // 0-based place in the standings after the latest complete matchday; -1 for none.
    virtual int IndiceEquipo(uint32_t equipo) const;
    void GetOrdenTabla(CListaIdsEquipo& lista);
    // Points after a matchday (at most the last complete one); 0 for no entrant or none played.
    int GetPosicionJornada(uint32_t equipo, int jornada);
    // 0-based place in the standings after a matchday; -1 for no entrant or a matchday out of range.
    virtual int GetPosicionEquipoEnJornada(uint32_t equipo, int jornada);

    // ---- Awards ----
    uint16_t GetDatoTemporada(int mes, int ano);
    uint16_t GetDatoEquipo(uint32_t equipo, int mes, int ano);
    uint16_t GetDatoTemporadaEquipo(uint32_t equipo);
    uint16_t GetMaximoGoleadorLiga(int& goles);
    // The league's goalkeeper award (each base sets how many matches count).
    virtual uint16_t GetMejorPorteroLiga(int& goles) = 0;
    int PartidosDeEquipo(uint32_t jugador) const;

    // ---- Root answers (the names and the group answers are the one group's) ----
    char* DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam) override;
    KLB_RESPUESTAS_PARTIDOS
    bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos) override;
    KLB_RESPUESTAS_ENTRANTES
    uint16_t GetJugadorDelMesEquipo(int grupo, uint32_t equipo, int mes, int ano) override;
    KLB_RESPUESTAS_FECHAS
    int GetPosicion(uint32_t equipo) override;
    int GetPosicionEnJornada(uint32_t equipo, int jornada) override;
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    bool ObjetivoFallado(uint32_t equipo) override;
    int GetPuestoActual(uint32_t equipo) override;
    int ValorResultado(int nivelLocal, int nivelVisitante, uint32_t equipo) override;
    int GetExpectativa(uint32_t equipo, int nivel) override;
    const char* GetTextoIntervalo(int32_t nIgnorado) override;
    const char* GetTextoIntervaloPlural(int32_t nIgnorado) override;
    int GetNumJornadas(int grupo) override;
    KLB_RESPUESTAS_JORNADAS
    KLB_RESPUESTAS_MEJORES
    void AlAmonestar(CJugador* pJugador) override;

    // The league's objective: still acceptable (the divisions give their tables).
    virtual bool ObjetivoAceptable(uint32_t equipo) = 0;
    // A new deciding match between two teams: both knock-out flags set, the venue drawn among the
    // clubs of competition `sede` (a usable capacity of at least `aforoMinimo`, neither team's
    // ground; the last of at most 10,000 draws taken whatever it is; a club without a ground ends
    // the search), dated on `reserva` when the date lies before it, else the day after the date.
    static CPartido* CrearDesempate(uint16_t local, uint16_t visitante, CCompeticion* sede, int32_t aforoMinimo,
                                    const CNXDate& fecha, const CNXDate& reserva, CNXDate& fechaPartido);

protected:
    // The league's update file (its file number): the season data prepared before a record is read
    // (on `prueba` as well, a fresh league of its kind read first so that a damaged file changes
    // nothing) and released once it is written; a record under another tag stays on disk.
    bool LeerActualizacionLiga(const char* etiqueta, const char* prefijo, CLigaDobleVuelta* prueba);
    bool EscribirActualizacionLiga(const char* prefijo);
    // The id the per-player hooks record under: the competition being processed, else this one.
    int32_t IdCompeticionActual() const;
    // Schedules (prepare pass: importance 100, match kind 7, bits 0x48) and plays a decider on its
    // date; true when it was that date.
    static bool JugarDesempate(CPartido& p, const CNXDate& fechaPartido, const CNXDate& fecha, bool preparar);
    // A decider's new match (its old one deleted) between two teams at a ground of this league's
    // clubs, as CrearDesempate makes it.
    CPartido* NuevoDesempateEn(CDesempateLiga& d, uint16_t local, uint16_t visitante, int32_t aforoMinimo,
                               const CNXDate& fecha, const CNXDate& reserva);
    // A decider played when the date is its date (`jugado`): on the play pass the winner is
    // answered, its loser in `perdedor`, and the record deleted; 0 otherwise.
    static uint16_t JugarDesempateDe(CDesempateLiga& d, const CNXDate& fecha, bool preparar, bool& jugado,
                                     uint16_t& perdedor);
    // Re-pairs every match of the calendar for a new team list: each new team takes the fixtures of
    // the team that held its index in the old name order; the records become fresh unplayed ones.
    // False at the first match whose team is not in the old order.
    bool RepartirCalendario(const CListaIdsEquipo& nuevo, const CListaIdsEquipo& nombresAnteriores);
    // Whether every team of the calendar is in the old name order and the new list is as long:
    // checked before a season change touches anything.
    virtual bool CalendarioRepartible(const CListaIdsEquipo& nuevo, const CListaIdsEquipo& nombresAnteriores) const;
    // The old name order: the entrants in GetEquipo order.
    void NombresActuales(CListaIdsEquipo& lista);
    // The next season's clubs put in place: the list is checked against the current clubs before
    // anything changes (false, with nothing changed, when it is refused); then `limpiar` clears the
    // season-end fields, the teams are set and the old fixtures are dealt to the new clubs.
    template <class Limpiar>
    bool InstalarEquiposTemporada(const CListaIdsEquipo& nuevo, Limpiar&& limpiar)
    {
        CListaIdsEquipo anteriores;
        NombresActuales(anteriores);
        if (!CalendarioRepartible(nuevo, anteriores))
            return false;
        limpiar();
        m_bCalendario = false;
        return PonerEquipos(nuevo.GetNum(), nuevo.GetDatos()) && RepartirCalendario(nuevo, anteriores);
    }
    // The team list after a season in which `n` clubs go down from a division whose final table is
    // `tabla`: the others keep the table's order and close up, and each place among the last n goes
    // to the club promoted in the stead of the relegated one (who keeps it when either is missing).
    static void ListaConRelevo(CListaIdsEquipo& nuevo, const CListaIdsEquipo& tabla, const uint16_t* bajan,
                               const uint16_t* suben, int n);
    // A first division's part of its hand-over record: the final table (the standings after the last
    // matchday) and its relegated clubs.
    template <int N>
    void TablaDeRelevo(FinTemporada::CRelevoDivisiones<N>& r, const uint16_t (&descendidos)[N])
    {
        GetOrdenJornada(r.m_aEquipos, m_nNumJornadas - 1);
        for (int i = 0; i < N; ++i)
            r.m_anDescendidos[i] = descendidos[i];
    }
    // The next season of a first division from its hand-over record (see ListaConRelevo and
    // InstalarEquiposTemporada).
    template <int N, class Limpiar>
    bool InstalarRelevo(const FinTemporada::CRelevoDivisiones<N>& r, Limpiar&& limpiar)
    {
        CListaIdsEquipo nuevo;
        ListaConRelevo(nuevo, r.m_aEquipos, r.m_anDescendidos, r.m_anAscendidos, N);
        return InstalarEquiposTemporada(nuevo, limpiar);
    }
    // Home, away, ground and date of the first n matches from a fixed calendar (entries with
    // m_nLocal, m_nVisitante and m_Fecha, match by match), once the calendar exists.
    template <class Entrada>
    void PonerPartidosFijos(const Entrada* calendario, int n)
    {
        if (!CalendarioCreado())
            return;
        for (int k = 0; k < n && k < m_aPartidos.GetNum(); ++k)
            PonerPartidoFijo(k, calendario[k].m_nLocal, calendario[k].m_nVisitante, calendario[k].m_Fecha);
    }
    // Match record k: home and away, the home club's ground, the date.
    void PonerPartidoFijo(int k, uint16_t local, uint16_t visitante, const CNXDate& fecha);
    // Moves every fixture date of the calendar to the season under way, from a table of dates of
    // the season 2000/01 (one per match, matchday by matchday); in a late season change that has
    // already passed the opening days, past the day of the change by whole weeks all together
    // (gaps and weekdays kept): matches dated before the change would never be played.
    void FechasDeTemporada(const CNXDate* fechasBase, int n);
    // A date of the season 2000/01 (a decider's reserve day, say) in the season under way, moved on
    // as far as the calendar was in this season change.
    CNXDate FechaConCalendario(const CNXDate& fechaBase) const;
    // The same from a fixed calendar of the season 2000/01 (entries with their date, m_Fecha).
    template <class Entrada>
    void FechasDeCalendarioFijo(const Entrada* calendario, int n)
    {
        CLista<CNXDate> fechas(n);
        for (int k = 0; k < n; ++k)
            fechas[k] = calendario[k].m_Fecha;
        FechasDeTemporada(fechas.GetDatos(), fechas.GetNum());
    }

    // Fills a table with the played matches dated before the date; without a date, every played
    // record, or every record at all with `tambienSinJugar`. The answer is the number taken.
    int PartidosHasta(CLista<CPartido*>& lista, const CNXDate* antes, bool tambienSinJugar = false);
    // A team's points over a table of matches (0 with none).
    int PuntosEnPartidos(uint32_t equipo, CLista<CPartido*>& partidos);
    // Hands a table made over the entry order and `partidos` the league's running totals of
    // those records, brought up to date, so that a sort counts again only the records whose
    // result changed; without them (records not of the calendar, teams not in order) the table
    // counts by itself. The table reads them until the league's next sort.
    void UsarTotales(CClasificacion& tabla, const CLista<CPartido*>& partidos, bool conMediaInglesa = false)
    {
        UsarTotales(m_Totales, tabla, partidos, conMediaInglesa);
    }
    // The same with running totals of the league's own (a sort over other records than the
    // standings', kept apart so that the two do not count each other's records again).
    void UsarTotales(CTotalesCorrientes& totales, CClasificacion& tabla, const CLista<CPartido*>& partidos,
                     bool conMediaInglesa = false);
    // The entry order sorted over a table of matches; `completa` when it holds the whole season.
    // The base order: points, goals for, the goal difference among the teams level on both, fewer
    // disciplinary points, then the random key.
    virtual void OrdenarTabla(CListaIdsEquipo& lista, CLista<CPartido*>& partidos, bool completa);
    // One more booking of a player in this league (a match with `amonestaciones` > 0): his count
    // goes up, and a count that `sancion` names carries a ban for the next match.
    void ContarAmonestacion(CJugador* pJugador, int amonestaciones, bool (*sancion)(int));
    // A league match being scheduled on its date (after its gate is worked out).
    virtual void PrepararPartidoLiga(CPartido&) {}
    // Whether a calendar match falls on the date; the record index of the team's match on the
    // date (-1 without one).
    bool EsFechaDeLiga(const CNXDate& fecha) const;
    // The first calendar record from `desde` on dated on the date (-1 for none).
    int SiguienteEnFecha(const CNXDate& fecha, int desde) const;
    int IndicePartidoEnFecha(const CNXDate& fecha, uint32_t equipo) const;
    // Whether a calendar match on the date is played by any team of the set (one pass).
    bool CalendarioTieneAlguno(const CNXDate& fecha, const CEquiposConsulta& equipos) const;
    // The saved lists and calendar behind a tag (its letters; the byte 0x1A follows on disk).
    bool GuardarLiga(CNXOutputStream& fichero, const char* etiqueta);
    bool CargarLiga(CNXInputStream& fichero, const char* etiqueta);
    // The league's saved part, for both directions (CEscrituraCompeticion, CLecturaCompeticion).
    template <class Paso>
    void CamposLiga(Paso r, const char* etiqueta);
    // The head of a division's own record (inside IntentarRegistro), for both directions: its tag of
    // `letras` letters, then the league's saved part behind its tag `etiquetaBase`; reading it
    // prepares the season first. Throws when the part fails.
    template <class Paso>
    void CamposCabeceraLiga(Paso r, const char* etiqueta, int letras, const char* etiquetaBase)
    {
        r.Etiqueta(etiqueta, letras);
        bool bien = false;
        if constexpr (Paso::kLee)
            bien = PrepararTemporada(false) && CargarLiga(r.Flujo(), etiquetaBase);
        else
            bien = GuardarLiga(r.Flujo(), etiquetaBase);
        if (!bien)
            throw 1;
    }
    // A league record's head: its tag, a flag kept as a byte (read, only 1 sets it) and the team
    // count, which the caller installs. Read, a count outside 2..`maximo`, or one whose lists
    // (`bytesEquipo` a team) and `resto` bytes more the record does not hold, refuses the record
    // before anything is sized for it.
    template <class Paso>
    static void CabeceraRegistro(Paso r, const char* etiqueta, bool& bandera, uint16_t& n, int maximo,
                                 int bytesEquipo, int resto)
    {
        r.Etiqueta(etiqueta, static_cast<int>(std::strlen(etiqueta)));
        r.BanderaUno(bandera);
        r.Campo(n);
        if constexpr (Paso::kLee)
            if (n < 2 || n > maximo || r.Flujo().GetSize() - r.Flujo().GetPosition() < n * bytesEquipo + resto)
                throw 1;
    }

    // The status shown while the base plays a date: the last matchday handed to play (the
    // league base starts it at -1) and the last match's teams (not saved).
    int32_t m_nJornadaEnJuego = -1;
    uint16_t m_nUltimoLocal = 0, m_nUltimoVisitante = 0;

    bool m_bCalendario = false;
    uint16_t m_nNumEquipos = 0;
    CLista<uint16_t> m_aEquipos;    // entry order
    CLista<uint16_t> m_aNombres;    // name order
    CLista<uint16_t> m_aAzar;       // random keys, one per entrant, all different
    CLista<uint16_t> m_aReservado;  // sized with the teams, saved, never used
    CLista<uint16_t> m_aOrden;      // standings order after the latest complete matchday
    int32_t m_nNumJornadas = 0;
    int32_t m_nPorJornada = 0;
    CLista<CPartido> m_aPartidos;  // matchday by matchday, m_nPorJornada records each
    CLista<CNXDate> m_aFechas;     // one date per match record
    // The running totals of the standings' sorts over the calendar (not saved).
    CTotalesCorrientes m_Totales;
    // The day of the season change that last moved the calendar on, and by how many weeks (not
    // saved: read within that change only).
    CNXDate m_FechaCambioSolape;
    int m_nSemanasSolape = 0;

private:
    // The calendar place of match j of a matchday; -1 outside the calendar.
    int PlazaCalendario(int jornada, int j) const
    {
        if (jornada < 0 || jornada >= m_nNumJornadas || j < 0 || j >= m_nPorJornada)
            return -1;
        return jornada * m_nPorJornada + j;
    }
    // The matchday queries over the calendar; a match not yet dated is passed over.
    CJornadasCalendario Jornadas() const { return {m_aPartidos, m_aFechas, m_nNumJornadas, m_nPorJornada, false}; }
    int Estadistica(uint32_t equipo, int tipo) override;
};
