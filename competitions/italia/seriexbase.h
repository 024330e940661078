// CSerieXBase: the league base of the Italian divisions: a double round robin of a fixed team list
// whose fixtures a derived division fills, the Italian standings order (running and final), the
// season's awards read from the calendar, the evaluation tables, the disciplinary counts, the
// deciding matches a division keeps, the update file and the saved part "SERIEXBASE".
#pragma once
#include <cstdint>

#include "competitions/competicion.h"
#include "core/fecha.h"
#include "core/partido.h"
#include "platform/lienzo/lista.h"

class CSerieXBase : public CCompeticion {
public:
    // A deciding match the division may keep: the record (owned, null while there is none) and its
    // date (saved whether the match exists or not).
    struct CDesempate {
        CPartido* m_pPartido = nullptr;
        CNXDate m_Fecha;
    };

    explicit CSerieXBase(const int32_t& id);
    ~CSerieXBase() override;

    // ---- Set-up ----
    // Sets the update-file number and clears the counts, the calendar flag, champion and runner-up.
    void Reiniciar(uint16_t numeroFichero);
    // Sizes (or, with the release flag, frees) the calendar for the team count; what exists within
    // the new sizes is kept. False (calendar released) with fewer than 2 teams.
    bool PrepararCalendario(bool liberar);
    // The division's own preparation (its deciders go first); the base sizes the calendar.
    virtual bool PrepararTemporada(bool liberar);
    // Sets the teams in entry order, draws the random keys and builds the name order; the division
    // then fills the fixtures. False with no ids or fewer than 2 teams.
    bool PonerEquipos(int n, const uint16_t* ids);
    bool CalendarioCreado() const { return m_bCalendario; }
    uint16_t GetEquipoEntrada(int i) const { return i >= 0 && i < m_aEquipos.GetNum() ? m_aEquipos[i] : 0; }

    // ---- Calendar ----
    int GetNumJornadasLiga() const { return m_nNumJornadas; }
    int GetPartidosPorJornada() const { return m_nPorJornada; }
    CPartido* Partido(int jornada, int j);
    CNXDate* FechaPartido(int jornada, int j);
    // The day after the latest date among the matchday's matches; the zero date without one.
    CNXDate GetFechaJornadaLiga(int jornada) const;
    // The first matchday whose closing date lies after the date; the last one otherwise.
    int GetJornadaDeFechaLiga(const CNXDate& fecha) const;
    // The matchday before the first one holding an unplayed match (-1 .. last).
    int GetPrimeraJornadaPendiente() const;
    // Every match of the last matchday is played (true as well without matches).
    bool CalendarioTerminado() const;
    // Whether the division's season is settled; the base answers CalendarioTerminado.
    virtual bool TemporadaTerminada();

    // ---- Standings ----
    // The entry order sorted over the played matches dated before the date: the running order, or
    // the final order (mini-leagues of the teams level on points) once every match is in.
    void CalcularClasificacion(CListaIdsEquipo& lista, const CNXDate& fecha);
    // The standings after a matchday (at most the last complete one); entry order before any.
    void GetOrdenJornada(CListaIdsEquipo& lista, int jornada);
    // The final order over every match record of the season; false (list untouched) while the
    // calendar is not complete and consistent.
    bool TablaFinal(CListaIdsEquipo& lista);
    // Points of a team over every played match of the season.
    int PuntosFinales(uint32_t equipo);
    int IndiceEquipo(uint32_t equipo) const;
    void GetOrdenTabla(CListaIdsEquipo& lista);
    int GetPosicionJornada(uint32_t equipo, int jornada);
    // 0-based place in the standings after a matchday; -1 for no entrant or a matchday out of range.
    int GetPosicionEquipoEnJornada(uint32_t equipo, int jornada);

    // ---- Awards ----
    uint16_t GetDatoTemporada(int mes, int ano);
    uint16_t GetDatoEquipo(uint32_t equipo, int mes, int ano);
    uint16_t GetDatoTemporadaEquipo(uint32_t equipo);
    uint16_t GetMaximoGoleadorLiga(int& goles);
    uint16_t GetMejorPorteroLiga(int& goles);
    int PartidosDeEquipo(uint32_t jugador) const;

    // ---- Deciding matches ----
    int NumDesempates() const { return m_nNumDesempates; }
    CDesempate& Desempate(int i) { return m_aDesempates[i]; }
    const CNXDate& GetFechaReserva() const { return m_FechaReserva; }

    // ---- What the Italian divisions read of each other ----
    // The four promoted and the four relegated clubs of a division (0 while unknown or none).
    virtual void GetAscendidosSerie(uint16_t (&equipos)[4]) { equipos[0] = equipos[1] = equipos[2] = equipos[3] = 0; }
    virtual void GetDescendidosSerie(uint16_t (&equipos)[4]) { equipos[0] = equipos[1] = equipos[2] = equipos[3] = 0; }
    // The text of a 0-based league position, clamped into 0..maximo.
    static const char* TextoPosicion(int posicion, int maximo);

    // ---- Root answers ----
    char* GetNombreGrupo(int grupo, char* buffer, int tam) override;
    char* DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam) override;
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
    uint16_t SetNumeroFichero(uint16_t numero) override;
    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override;
    bool TienePartido(const CNXDate& fecha, uint32_t equipo) override;
    int GetNumEquipos() override;
    uint16_t GetEquipo(int indice) override;
    bool EsParticipante(uint32_t equipo) override;
    int GetNumGrupos() override;
    int GetNumEquiposGrupo(int grupo) override;
    uint16_t GetEquipoGrupo(int grupo, int indice) override;
    bool EsEquipoDeGrupo(int grupo, uint32_t equipo) override;
    uint16_t GetJugadorDelMesEquipo(int grupo, uint32_t equipo, int mes, int ano) override;
    bool JuegaEnCalendario(uint32_t equipo) override;
    int GetNumFechas() override;
    const CNXDate* GetFecha(int indice) override;
    int GetPosicion(uint32_t equipo) override;
    int GetPosicionEnJornada(uint32_t equipo, int jornada) override;
    bool EsPaisExtranjero(uint32_t pais) override;
    bool EstaLista() override;
    uint16_t GetCampeon() override;
    uint16_t GetSubcampeon() override;
    CNXDate& GetPrimeraFecha(CNXDate& fecha) override;
    CNXDate& GetUltimaFecha(CNXDate& fecha) override;
    bool TerminadaEn(const CNXDate& fecha) override;
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    bool ObjetivoFallado(uint32_t equipo) override;
    int GetPuestoActual(uint32_t equipo) override;
    int ValorResultado(int nivelLocal, int nivelVisitante, uint32_t equipo) override;
    int GetExpectativa(uint32_t equipo, int nivel) override;
    const char* GetTextoIntervalo(int32_t nIgnorado) override;
    const char* GetTextoIntervaloPlural(int32_t nIgnorado) override;
    int GetNumJornadas(int grupo) override;
    int GetPosicionGrupo(int grupo, uint32_t equipo) override;
    int GetPosicionGrupoEnJornada(int grupo, uint32_t equipo, int jornada) override;
    void GetEquiposGrupoLista(int grupo, CListaIdsEquipo& lista) override;
    void GetOrdenEnJornada(int grupo, CListaIdsEquipo& lista, int jornada) override;
    int GetPuntosEnJornada(int grupo, uint32_t equipo, int jornada) override;
    void GetPartidosJornada(int grupo, CListaPunterosPartido& lista, int jornada) override;
    CNXDate& GetFechaJornada(int grupo, CNXDate& fecha, int jornada) override;
    int GetPartidosJugados(uint32_t equipo) override;
    int GetPartidosGanados(uint32_t equipo) override;
    int GetPartidosEmpatados(uint32_t equipo) override;
    int GetPartidosPerdidos(uint32_t equipo) override;
    int GetGolesFavor(uint32_t equipo) override;
    int GetGolesContra(uint32_t equipo) override;
    uint16_t GetEquipoDelMes(int grupo, int mes, int ano) override;
    uint16_t GetJugadorTemporadaEquipo(int grupo, uint32_t equipo) override;
    uint16_t GetMejorGoleador(int grupo, int& cuenta) override;
    uint16_t GetMejorPortero(int grupo, int& valor) override;
    void AlAmonestar(CJugador* pJugador) override;
    void AlExpulsar(CJugador* pJugador) override;
    void AlLesionar(CJugador* pJugador) override;
    void AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t nIgnorado) override;
    void AnadirEstado(char* texto, int32_t nIgnorado1, int32_t nIgnorado2) override;
    bool LeerActualizacion() override;
    bool EscribirActualizacion() override;
    const char* GetImagenTrofeoMedia(int grupo) override;
    const char* GetImagenTrofeoMini(int grupo) override;
    const char* GetImagenTrofeoGrande(int grupo) override;
    const char* GetImagenCalendarioMini(int grupo) override;
    const char* GetImagenCalendarioGrande(int grupo) override;
    const char* GetImagenResultados(int grupo) override;
    const char* GetImagenCampeon(int grupo) override;

    // The league's objective: still acceptable (the divisions give their tables).
    virtual bool ObjetivoAceptable(uint32_t equipo) = 0;
    // The team's board-objective level from its record; -1 without one.
    static int NivelDeEquipo(uint32_t equipo);
    // Whether the booking count reached by one more booking means a ban (5, 9, 12, 14, 15 and on).
    static bool SancionPorAmonestaciones(int cuenta);
    // Whether a team is in a list of n ids.
    static bool EnLista(uint16_t t, const uint16_t* lista, int n);

protected:
    // The division's record tag (its letters) and update-file prefix, and a new empty division of
    // its kind (the update file is tried on it first, so that a damaged file changes nothing).
    virtual const char* Etiqueta() const = 0;
    virtual const char* Prefijo() const = 0;
    virtual CSerieXBase* CrearVacia() const = 0;
    // The id the per-player hooks record under: the competition being processed, else this one.
    int32_t IdCompeticionActual() const;

    // Deciders: deletes every one; creates decider i between two teams with its venue drawn among
    // this division's clubs with at least `aforoMinimo` usable seats (neither team's ground; the
    // last of at most 10,000 draws taken whatever it is; a club without a ground ends the search),
    // dated on the reserve date while it lies ahead, else the day after the date.
    void BorrarDesempates();
    CPartido* NuevoDesempate(int i, uint16_t local, uint16_t visitante, int32_t aforoMinimo, const CNXDate& fecha);
    // Plays decider i on its date (prepare pass: importance 100, match kind 7, bits 0x48); in the
    // play pass the winner is returned (0 otherwise) with the loser and the record is deleted.
    uint16_t JugarDesempateSiToca(int i, const CNXDate& fecha, bool preparar, bool& jugado, uint16_t& perdedor);
    void EscribirDesempate(CNXOutputStream& f, int i) const;
    void LeerDesempate(CNXInputStream& f, int i);
    // The deciders' dates widen the first and last dates and answer their teams' queries.
    bool DesempateEnFecha(const CNXDate& fecha, uint32_t equipo, CPartido** ppPartido) const;

    // Re-pairs every match of the calendar for a new team list: each new team takes the fixtures of
    // the team that held its index in the old name order; the records become fresh unplayed ones.
    bool RepartirCalendario(const CListaIdsEquipo& nuevo, const CListaIdsEquipo& nombresAnteriores);
    // Whether every team of the calendar is in the old name order and the new list is as long:
    // checked before a season change touches anything.
    bool CalendarioRepartible(const CListaIdsEquipo& nuevo, const CListaIdsEquipo& nombresAnteriores) const;
    // The old name order (the entrants in GetEquipo order).
    void NombresActuales(CListaIdsEquipo& lista);
    // Moves every fixture date to the season under way from the same dates of the season 2000/01.
    void FechasDeTemporada(const CLista<CNXDate>& fechasBase);

    // The status while the base plays a date: matchday number of the last match handed to play.
    int32_t m_nEstadoJornada = 0;
    uint16_t m_nEstadoLocal = 0, m_nEstadoVisitante = 0;  // last match handed to play (not saved)

    uint16_t m_nNumeroFichero = 0;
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
    uint16_t m_nCampeon = 0;
    uint16_t m_nSubcampeon = 0;

    static constexpr int kMaxDesempates = 3;
    CDesempate m_aDesempates[kMaxDesempates];
    int m_nNumDesempates = 0;
    CNXDate m_FechaReserva;

private:
    // Fills a table with the played matches dated before the date, or every played record
    // without a date; the answer is the number of matches taken.
    int PartidosHasta(CLista<CPartido*>& lista, const CNXDate* antes);
    void Ordenar(CListaIdsEquipo& lista, CLista<CPartido*>& partidos, bool final);
    int Estadistica(uint32_t equipo, int tipo);
};
