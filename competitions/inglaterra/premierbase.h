// CPremierBase: the league machinery of the four English divisions: the entrants and their name
// order, the calendar copied from a fixed fixture list, the calendar weeks (Sunday to Saturday)
// that serve as the divisions' matchdays, the distinct match dates, the English standings, the
// processing of a date's league matches, the season's awards, the per-player hooks and the
// "PREMIERBASE" part of the saved record. Each division adds its places and its season change.
#pragma once
#include <cstdint>
#include <memory>

#include "competitions/arrayscompeticion.h"
#include "competitions/buscarfecha.h"
#include "competitions/competicionungrupo.h"
#include "competitions/imagenescompeticion.h"
#include "competitions/totalescorrientes.h"
#include "core/fecha.h"
#include "platform/lienzo/lista.h"

struct CEntradaCalendario;
class CClasificacion;

// The record a division builds in the first pass of its season change and installs in the second:
// the final table order and the clubs that change division (each division gives their order).
struct CCambioDivision {
    CLista<uint16_t> m_aOrden;
    uint16_t m_anIds[14] = {};
};

// The English per-player hooks of the match day, shared by the leagues and the cups: the states
// recorded for the competition being processed (`propia` outside the match day) and the
// disciplinary points kept per competition.
namespace JugadoresIng {
int32_t CompeticionActual(int32_t propia);
void Amonestado(CJugador* pJugador, int32_t propia);
void Expulsado(CJugador* pJugador, int32_t propia);
void Lesionado(CJugador* pJugador, int32_t propia);
void Tarjetas(CJugador* pJugador, int amarillas, int rojas, int32_t competicion);
}  // namespace JugadoresIng

class CPremierBase : public CCompeticionUnGrupo {
public:
    CPremierBase(const int32_t& id, const CEntradaCalendario* tabla, int numTabla);
    ~CPremierBase() override;

    // File number, counts, flags, champion and runner-up back to a new object's.
    void Reiniciar(uint16_t numeroFichero);

    // ---- Season data ----
    // Whether the division's season is settled (the base: the calendar's last match is played).
    virtual bool TemporadaCerrada();
    // Takes the entrants: prepares the season, draws the tie-break numbers, builds the name order
    // and copies the entrants into both stored tables. False (ready flag clear) for fewer than two
    // clubs or lists that do not come out at the sizes asked.
    bool PonerEquipos(uint16_t n, const uint16_t* ids);
    bool EquiposPuestos() const { return m_bEquiposPuestos; }
    // Release (true) empties the season's lists; prepare (false) sizes them for the team count
    // (n(n-1) fresh match records). False, everything released, when that fails.
    virtual bool PrepararTemporada(bool liberar);
    // The calendar from the fixed list (the season under way's dates), then the weeks.
    bool CopiarCalendarioFijo();
    // The fixed list's dates moved to the season under way; then the weeks.
    void FechasDeTemporada();
    // The weeks from the match dates: from the Sunday on or before the earliest date to the first
    // Sunday after the latest one.
    void CalcularSemanas();
    // The last match of the calendar (in calendar order) is played.
    bool LigaJugada() const;

    // ---- Weeks and dates ----
    int GetNumPartidos() const { return m_nNumPartidos; }
    int GetNumSemanas() const { return m_aFinSemana.GetNum(); }
    // The end (the following Sunday) of week i; a zero date outside the weeks.
    CNXDate GetFinSemana(int i) const;
    // The first week whose end is after the date; the last week when none is.
    int SemanaDeFecha(const CNXDate& fecha) const;
    // The week before the one that holds the first unplayed match; -1 while that lies in week 0;
    // the last week once every match is played.
    int UltimaSemanaCompleta() const;
    // The distinct match dates, ascending (built on first use).
    int GetNumFechasLiga();
    CNXDate GetFechaLiga(int i);
    // The last distinct date not after the date; 0 when none.
    int IndiceFecha(const CNXDate& fecha);
    // The distinct date just before the first unplayed match's; the last once all are played; -1
    // while the first date is unplayed.
    int UltimaFechaJugada();
    CPartido& PartidoLiga(int i) { return m_aPartidos[i]; }
    const CNXDate& FechaPartido(int i) const { return m_aFechasPartido[i]; }

    // ---- Standings ----
    // The English standings of every entrant over the played matches dated before `fecha`
    // (out: n ids). The entrant order when nothing of them is played.
    bool ClasificacionHastaFecha(uint16_t* salida, const CNXDate& fecha);
    bool ClasificacionEnFecha(uint16_t* salida, int i);
    // Answers the week used (lowered to the last completed one); with a list, the standings.
    int ClasificacionEnSemana(uint16_t* salida, int i);
    // The standings over every match of the calendar; false when it cannot be built.
    bool TablaFinal(CLista<uint16_t>& orden);
    int PosicionActual(uint32_t equipo) const;   // latest table; -1 no entrant
    int PosicionSemanal(uint32_t equipo) const;  // weekly table; -1 no entrant
    int PosicionEnFecha(uint32_t equipo, int i);
    int PosicionEnSemana(uint32_t equipo, int i);
    // Each club's points (in name order) up to the last completed week.
    void PuntosActuales(CLista<int>& puntos);
    int PuntosEnFecha(uint32_t equipo, int i);
    int PuntosEnSemana(uint32_t equipo, int i);
    const CLista<uint16_t>& Entrantes() const { return m_aEquipos; }
    const CLista<uint16_t>& TablaSemanal() const { return m_aTablaSemanal; }
    const CLista<uint16_t>& TablaUltima() const { return m_aTablaUltima; }
    uint16_t GetDesempate(int i) const { return i >= 0 && i < m_aDesempate.GetNum() ? m_aDesempate[i] : 0; }

    // ---- Awards ----
    uint16_t EquipoDelMes(int mes, int ano);
    uint16_t JugadorDelMesEquipo(uint32_t equipo, int mes, int ano);
    uint16_t JugadorTemporadaEquipo(uint32_t equipo);
    uint16_t MaximoGoleador(int& goles);
    uint16_t PorteroMenosGoleado(int& goles);
    int PartidosComoPortero(uint32_t jugador);

    // ---- Root answers ----
    char* DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam) override;
    // The one group is the division itself: its name.
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override;
    bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos) override;
    KLB_RESPUESTAS_ENTRANTES
    uint16_t GetJugadorDelMesEquipo(int grupo, uint32_t equipo, int mes, int ano) override;
    KLB_RESPUESTAS_FECHAS
    int GetLimiteExtranjerosPlantilla() override;
    int GetNivelObjetivo(uint32_t equipo) override;
    int GetPosicion(uint32_t equipo) override;
    int GetPosicionEnJornada(uint32_t equipo, int jornada) override;
    bool TerminadaEn(const CNXDate& fecha) override;
    int GetPuestoActual(uint32_t equipo) override;
    int ValorResultado(int nivelLocal, int nivelVisitante, uint32_t equipo) override;
    int GetExpectativa(uint32_t equipo, int nivel) override;
    const char* GetTextoIntervalo(int32_t nIgnorado) override;
    const char* GetTextoIntervaloPlural(int32_t nIgnorado) override;
    int GetNumJornadas(int grupo) override;
    KLB_RESPUESTAS_JORNADAS
    bool JornadaJugada(int grupo, int jornada) override;
    KLB_RESPUESTAS_MEJORES
    KLB_RESPUESTAS_SANCIONES
    void AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t nIgnorado) override;
    void AnadirEstado(char* texto, int32_t nIgnorado1, int32_t nIgnorado2) override;
    CPaginaBase* CrearPaginaClasificacion(int grupo) override;
    CPaginaBase* CrearPaginaFinTemporada(int grupo) override;
    bool EsLiga(int grupo) override;
    const CImagenesCompeticion* Imagenes() const override { return ImagenesCompeticion(GetId()); }

    // The disciplinary points a player reaches with y bookings and r sendings-off from `antes`,
    // and the matches of the suspension that total brings (0 none).
    static int PuntosDisciplinaTras(int antes, int amarillas, int rojas);
    static int PartidosSancion(int antes, int despues);
    // The importance of a league match in week w of W.
    static int32_t Importancia(int semana, int numSemanas);

    // The text of a position (0-based) "POS n", clamped to the division's positions.
    static const char* TextoPosicion(int i, int numPosiciones);

protected:
    // The league matches of the date, prepared or played (true when there were any); after the
    // play pass the stored tables follow.
    bool ProcesarLiga(const CNXDate& fecha, bool preparar);
    // The first fixture from `desde` on dated on the date (-1 for none).
    int SiguienteEnFecha(const CNXDate& fecha, int desde) const;
    // The base record's fields (inside a whole-record read or write; throws when short or bad).
    void EscribirBase(CNXOutputStream& f);
    void LeerBase(CNXInputStream& f);
    // `n` reserved bytes of a record, for both directions (CEscrituraCompeticion,
    // CLecturaCompeticion): written 0; read, a 1 there (a match or flag the game never sets)
    // refuses the record.
    template <class Paso>
    static void CamposReservados(Paso r, int n)
    {
        for (int i = 0; i < n; ++i) {
            uint8_t reservado = 0;
            r.Campo(reservado);
            if (reservado == 1)
                throw 1;
        }
    }
    // Second pass of a season change, after the exchanges in the record: the old name order is
    // noted, the record's order becomes the entrants and every match is rebuilt on the new
    // season's dates with the club at the old name-order position's index. False when a match
    // names a club that was no entrant.
    bool InstalarTemporada(const CLista<uint16_t>& nuevos);
    // The final table's ids in a new season-change record (null when it cannot be built).
    CCambioDivision* NuevoCambio();
    // Replaces every occurrence of `de` in the list by `a`, when both are set.
    static void Sustituir(CLista<uint16_t>& lista, uint16_t de, uint16_t a);
    // Update file (prefix such as "PREMI"): read once at a new game.
    bool LeerActualizacionIng(const char* prefijo);
    bool EscribirActualizacionIng(const char* prefijo);
    // The competition being processed (this one outside the match day).
    int32_t IdCompeticionActual() const;
    // The commentary keyword of the match being played: "JORNADA" or "JORFIN".
    void AnadirJornada(char* texto) const;

    bool m_bEquiposPuestos = false;
    uint16_t m_nNumEquipos = 0;
    CLista<uint16_t> m_aEquipos;       // entrants in the order given
    CLista<uint16_t> m_aOrdenNombre;   // entrants by upper-cased name
    CLista<uint16_t> m_aDesempate;     // tie-break numbers, entrant order
    CLista<uint16_t> m_aReservada;     // saved and loaded only
    CLista<uint16_t> m_aTablaSemanal;  // table after the last completed week
    CLista<uint16_t> m_aTablaUltima;   // table after the last played date
    int32_t m_nNumPartidos = 0;
    int32_t m_nNumFechas = -1;
    CLista<CNXDate> m_aFechasDistintas;
    int32_t m_nNumSemanas = -1;
    CLista<CNXDate> m_aFinSemana;
    CArrayPartidos m_aPartidos;
    CLista<CNXDate> m_aFechasPartido;
    // The standings' running totals over the records the last sort took (every record, the ones
    // not taken as none): each sort counts again only the records whose result or taking changed.
    CTotalesCorrientes m_Totales;
    bool m_bJugando = false;
    int32_t m_nJornadaActual = 0;

    const CEntradaCalendario* m_pTabla;
    int m_nTabla;

private:
    // The base record's fields for both directions (CEscrituraCompeticion, CLecturaCompeticion):
    // read, the counts are held against the divisions' limits and the season is sized for the
    // clubs' count before the lists are read into it.
    template <class Paso>
    void CamposBase(Paso r);
    // The standings over the played matches dated before `limite` (all of them with a zero date
    // and `todos`); the entrant order when none is selected. False without season data.
    bool Ordenar(uint16_t* salida, const CNXDate* limite, bool todos, CClasificacion** pTabla = nullptr);
    // The same standings handed out (null when they cannot be made).
    std::unique_ptr<CClasificacion> Tabla(uint16_t* salida, const CNXDate* limite, bool todos);
    // A club's points in the standings over the played matches dated before `limite`; 0 without them.
    int PuntosHasta(uint32_t equipo, const CNXDate& limite);
    // A matchday's or a week's index `i` taken into 0..n-1, then to the last one played at the
    // most; -1 when none is played.
    static int IndiceJugado(int i, int n, int ultima);
    int Estadistica(uint32_t equipo, int tipo) override;
};
