// CSerieXBase: the league base of the Italian divisions: on top of the shared double round-robin
// league, the Italian standings order (running and final), the goalkeeper award, the disciplinary
// counts, the deciding matches a division keeps, the update file and the saved part "SERIEXBASE".
#pragma once
#include <cstdint>

#include "competitions/desempateliga.h"
#include "competitions/imagenescompeticion.h"
#include "competitions/ligadoblevuelta.h"

struct CPartidoFijoIt;

class CSerieXBase : public CLigaDobleVuelta {
public:
    // A deciding match the division may keep: the record (owned, null while there is none) and its
    // date (saved whether the match exists or not).
    using CDesempate = CDesempateLiga;
    // A division's fixed calendar of the season 2000/01: the first half's fixtures with their dates
    // (matchday by matchday) and one date per matchday of the second half, which replays the first
    // with home and away exchanged.
    struct CCalendarioFijo {
        const CPartidoFijoIt* m_pIda;
        int m_nIda;
        const CNXDate* m_pVuelta;
        int m_nJornadasVuelta;
    };

    explicit CSerieXBase(const int32_t& id);
    ~CSerieXBase() override;

    // ---- Set-up ----
    // Deletes the deciders, then sizes the calendar (released again when that fails).
    bool PrepararTemporada(bool liberar) override;

    // ---- Standings ----
    // The final order over every match record of the season; false (list untouched) while the
    // calendar is not complete and consistent.
    bool TablaFinal(CListaIdsEquipo& lista);
    // Points of a team over every played match of the season.
    int PuntosFinales(uint32_t equipo);
    // The season over, the settled champion and runner-up lead whatever the table says.
    int IndiceEquipo(uint32_t equipo) const override;
    int GetPosicionEquipoEnJornada(uint32_t equipo, int jornada) override;

    // ---- Awards ----
    // Fewest goals against among the goalkeepers of 15 matches or more.
    uint16_t GetMejorPorteroLiga(int& goles) override;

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
    char* DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam) override;
    // The descriptor of a division: its league entry.
    const CDescriptorCompeticion& GetDescriptor() const override;
    KLB_RESPUESTAS_REGISTRO
    KLB_RESPUESTAS_PARTIDOS
    bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos) override;
    KLB_RESPUESTAS_FECHAS
    bool TerminadaEn(const CNXDate& fecha) override;
    void AlExpulsar(CJugador* pJugador) override;
    void AlLesionar(CJugador* pJugador) override;
    void AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t nIgnorado) override;
    void AnadirEstado(char* texto, int32_t nIgnorado1, int32_t nIgnorado2) override;
    const CImagenesCompeticion* Imagenes() const override { return ImagenesCompeticion(GetId()); }

    // Whether the booking count reached by one more booking means a ban (5, 9, 12, 14, 15 and on).
    static bool SancionPorAmonestaciones(int cuenta);

protected:
    // The head of a division's own record (inside IntentarRegistro): its tag of `letras` letters and
    // the league's saved part; reading it prepares the season first. Throws when the part fails.
    void EscribirCabeceraSerie(CNXOutputStream& f, const char* etiqueta, int letras);
    void LeerCabeceraSerie(CNXInputStream& f, const char* etiqueta, int letras);
    // The division's record tag (its letters) and update-file prefix, and a new empty division of
    // its kind (the update file is tried on it first, so that a damaged file changes nothing).
    virtual const char* Etiqueta() const = 0;
    virtual const char* Prefijo() const = 0;
    virtual CSerieXBase* CrearVacia() const = 0;

    // The Italian order; once every match is in, the teams level on points are ordered by their
    // mini-league.
    void OrdenarTabla(CListaIdsEquipo& lista, CLista<CPartido*>& partidos, bool completa) override;
    // Every league match is played under the league's rules (match kind 7).
    void PrepararPartidoLiga(CPartido& p) override;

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

    // As the shared check, and the new list holds no team twice.
    bool CalendarioRepartible(const CListaIdsEquipo& nuevo, const CListaIdsEquipo& nombresAnteriores) const override;
    // Moves every fixture date to the season under way from the same dates of the season 2000/01.
    void FechasDeTemporada(const CLista<CNXDate>& fechasBase);

    // The dates of a fixed calendar, one per match record.
    static void FechasFijas(CLista<CNXDate>& fechas, const CCalendarioFijo& calendario);
    // Fills the fixtures and dates from a fixed calendar when the calendar is created at its size.
    void PonerCalendarioFijo(const CCalendarioFijo& calendario);
    // At a season change: the fixed calendar's dates moved to the season under way when the
    // calendar has its size.
    void FechasFijasDeTemporada(const CCalendarioFijo& calendario);

    static constexpr int kMaxDesempates = 3;
    CDesempate m_aDesempates[kMaxDesempates];
    int m_nNumDesempates = 0;
    CNXDate m_FechaReserva;
};
