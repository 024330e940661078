// CLigaCalendario: a league of one group played as a double round robin on a fixed list of matchday
// dates: the entrants in a fixed order, one tie-break number per entrant, the standings after each
// matchday, the matchday's matches prepared and played on their date, the matchday views of the
// screens and the season's awards read from the calendar. The leagues of a country derive from it
// and add their settlement, their places and their saved record.
#pragma once
#include <cstdint>

#include "competitions/arrayscompeticion.h"
#include "competitions/competicion.h"
#include "competitions/totalescorrientes.h"
#include "core/fecha.h"
#include "platform/lienzo/lista.h"

class CClasificacion;

class CLigaCalendario : public CCompeticion {
public:
    // The league's id and its built-in matchday dates (count and array, kept by the caller).
    CLigaCalendario(const int32_t& id, const CNXDate* fechasBase, int numFechasBase);
    ~CLigaCalendario() override;

    // ---- Season data ----
    // Sets the entrants: refuses (false, nothing changed) a count of 0 or an odd count; otherwise
    // stores the counts, allocates the season data when there is none, copies the ids, draws the
    // tie-break numbers and marks the teams set.
    bool PonerEquiposBase(uint16_t n, const uint16_t* ids);
    // Frees the matchdays, the dates and the id arrays; without the release flag allocates them
    // again for the current counts (fresh match records, zero dates). Answers true.
    virtual bool PrepararTemporada(bool liberar);
    bool HayDatos() const { return m_bDatos; }
    bool EquiposPuestos() const { return m_bEquiposPuestos; }
    // The calendar from the entrant order: the first matchday pairs entrant 1 at home to 2, 3 to
    // 4 and so on, the rest by the fixture generator; the current order becomes the entrant order.
    bool GenerarCalendarioInicial();
    // The built-in dates of the season under way.
    void PonerFechasTemporada();

    // ---- Standings ----
    // The team ids in standings order after a 0-based matchday (every played match up to it);
    // the entrant order while nothing is played; nothing for a matchday out of range.
    void ClasificacionEnJornada(uint16_t* salida, int jornada);
    // The standings over every match of the calendar.
    void ClasificacionFinal(uint16_t* salida);
    // The team's points after a matchday; 0 out of range or with nothing played.
    int16_t ClasificacionHastaJornada(uint32_t equipo, int jornada);
    // 0-based position in the current order; -1 for a team that is no entrant.
    int PosicionActual(uint32_t equipo) const;
    int PosicionEnJornada(uint32_t equipo, int jornada);
    // Standings table of the league's own rules over a list of matches (the caller deletes it).
    virtual CClasificacion* CrearClasificacion(uint16_t equipos, uint16_t partidos);

    // ---- Calendar ----
    int NumJornadas() const { return m_nNumJornadas; }
    int PartidosPorJornadaLiga() const { return m_nPorJornada; }
    CPartido* Partido(int jornada, int indice);
    const CNXDate& FechaJornada(int jornada) const;
    // 0-based matchday of a date (the first equal date); -1 none.
    int JornadaDeFecha(const CNXDate& fecha) const;
    bool TodosJugados() const;
    uint16_t GetEquipoFijo(int i) const { return i >= 0 && i < m_aEquipos.GetNum() ? m_aEquipos[i] : 0; }
    uint16_t GetDesempate(int i) const { return i >= 0 && i < m_aDesempate.GetNum() ? m_aDesempate[i] : 0; }
    const CLista<uint16_t>& Desempates() const { return m_aDesempate; }
    const CLista<uint16_t>& Orden() const { return m_aOrden; }
    // The entrants in their fixed order.
    const CLista<uint16_t>& EquiposFijos() const { return m_aEquipos; }
    // A stamp of the entrants' list: a new one, never given before to any league, whenever the
    // list may have changed.
    uint64_t SelloEquipos() const { return m_nSelloEquipos; }
    // A count that moves whenever any calendar's entrants take a new stamp: while it stands, no
    // calendar's stamp has changed.
    static uint64_t SellosEquiposDados();

    // ---- The awards, read from the calendar ----
    uint16_t EquipoDelMes(int mes, int ano);
    uint16_t JugadorDelMes(uint32_t equipo, int mes, int ano);
    uint16_t JugadorTemporada(uint32_t equipo);
    uint16_t MaximoGoleador(int& goles);
    uint16_t PorteroMenosGoleado(int& goles);
    // Matchday matches in which the player is stored as the home or the away goalkeeper.
    int PartidosComoPortero(uint32_t jugador);
    // The goalkeepers stored in a match record (the players wearing shirt number 1).
    static uint16_t PorteroLocal(const CPartido& p) { return p.m_nDato1; }
    static uint16_t PorteroVisitante(const CPartido& p) { return p.m_nDato2; }

    // ---- Root answers shared by the leagues ----
    uint16_t SetNumeroFichero(uint16_t numero) override;
    KLB_RESPUESTAS_ENTRANTES
    KLB_RESPUESTAS_GRUPOS
    bool EsEquipoDeGrupo(int grupo, uint32_t equipo) override;
    uint16_t GetJugadorDelMesEquipo(int grupo, uint32_t equipo, int mes, int ano) override;
    int GetNumFechas() override;
    const CNXDate* GetFecha(int indice) override;
    int GetPosicion(uint32_t equipo) override;
    int GetPosicionEnJornada(uint32_t equipo, int jornada) override;
    CNXDate& GetPrimeraFecha(CNXDate& fecha) override;
    int GetPuestoActual(uint32_t equipo) override;
    int GetNumJornadas(int grupo) override;
    KLB_RESPUESTAS_JORNADAS
    KLB_RESPUESTAS_MEJORES
    bool EsLiga(int grupo) override;

protected:
    // The matchday part of a date: when the date is a matchday date, prepares or plays its
    // unplayed matches in record order and, after the play pass, updates the current order.
    // Answers whether the date was a matchday date.
    bool ProcesarJornada(const CNXDate& fecha, bool preparar);
    // The first scheduling value of a matchday's matches (0-based matchday).
    virtual int32_t ValorProgramacion(int jornada) const;
    // The day-change bits of a prepared matchday.
    virtual uint32_t BitsDia() const { return 0x50; }
    // Statistic of a team over the played matchday matches.
    int Estadistica(uint32_t equipo, int tipo) override;

    // Record pieces shared by the leagues' own records (inside IntentarRegistro).
    void EscribirPartidosYFechas(CNXOutputStream& f) const;
    void LeerPartidosYFechas(CNXInputStream& f);
    // Reads a team count from a record and refuses (throws) one the calendar cannot hold.
    static uint16_t LeerNumEquipos(CNXInputStream& f, uint16_t maximo);
    // Sets the counts that follow from the team count and reallocates the season data when they
    // changed or there is none.
    void AjustarNumEquipos(uint16_t n);
    // Every write to m_aEquipos comes with it. The calendar is then no longer known to be of the
    // teams listed (see m_bCalendarioDeEquipos).
    void TocarEquipos()
    {
        m_nSelloEquipos = NuevoSelloEquipos();
        m_bCalendarioDeEquipos = false;
    }
    // A calendar made in full from the teams listed: set by its generation, until the teams or the
    // matches are written otherwise.
    void CalendarioHechoDeEquipos(bool hecho) { m_bCalendarioDeEquipos = hecho; }

    uint16_t m_nNumeroFichero = 0;
    uint16_t m_nNumJornadas = 0;
    uint16_t m_nNumEquipos = 0;
    uint16_t m_nPorJornada = 0;
    uint16_t m_anPorVuelta[2] = {};
    CLista<uint16_t> m_aEquipos;     // entrants in their fixed order
    CLista<uint16_t> m_aDesempate;   // tie-break number per entrant
    CLista<uint16_t> m_aOrden;       // current standings order
    CArrayPartidos m_aPartidos;      // matchday after matchday, m_nPorJornada records each
    CLista<CNXDate> m_aFechas;       // one date per matchday
    // The records of a season let go, kept for the next one the league makes: made new, their
    // lists' blocks hold the new season's events and statistics. Read by nothing else.
    CArrayPartidos m_aPartidosAnteriores;
    bool m_bDatos = false;
    bool m_bEquiposPuestos = false;
    // Every match of the calendar is between two of the teams listed: a club not listed has none
    // (its figures need no walk over the matches). False after the teams are written, a game's
    // matches read, or a calendar left half made.
    bool m_bCalendarioDeEquipos = false;
    uint32_t m_nJornadaEnJuego = 0xFFFF;  // 1-based matchday being played; 0xFFFF outside it
    // The standings' running totals over the matchdays of the last sort: each sort takes off
    // and counts again only the records whose result changed since the one before.
    CTotalesCorrientes m_Totales;

    const CNXDate* m_pFechasBase;
    int m_nFechasBase;

private:
    static uint64_t NuevoSelloEquipos();
    uint64_t m_nSelloEquipos = NuevoSelloEquipos();
};
