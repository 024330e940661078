// CSerieXBase: the league base of the Italian divisions: on top of the shared double round-robin
// league with deciding matches, the Italian standings order (running and final), the goalkeeper
// award, the disciplinary counts, the fixed calendars and the saved part "SERIEXBASE".
#pragma once
#include <cstdint>

#include "competitions/condesempates.h"
#include "competitions/imagenescompeticion.h"
#include "competitions/ligadoblevuelta.h"

struct CPartidoFijoIt;

class CSerieXBase : public CConDesempates<CLigaDobleVuelta> {
public:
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

    // ---- Standings ----
    // The final order over every match record of the season; false (list untouched) while the
    // calendar is not complete and consistent.
    bool TablaFinal(CListaIdsEquipo& lista);
    // Points of a team over every played match of the season.
    int PuntosFinales(uint32_t equipo) override;
    // The season over, the settled champion and runner-up lead whatever the table says.
    int IndiceEquipo(uint32_t equipo) const override;
    int GetPosicionEquipoEnJornada(uint32_t equipo, int jornada) override;

    // ---- Awards ----
    // Fewest goals against among the goalkeepers of 15 matches or more.
    uint16_t GetMejorPorteroLiga(int& goles) override;

    // ---- What the Italian divisions read of each other ----
    // The four promoted and the four relegated clubs of a division (0 while unknown or none).
    virtual void GetAscendidosSerie(uint16_t (&equipos)[4]) { equipos[0] = equipos[1] = equipos[2] = equipos[3] = 0; }
    virtual void GetDescendidosSerie(uint16_t (&equipos)[4]) { equipos[0] = equipos[1] = equipos[2] = equipos[3] = 0; }
    // The text of a 0-based league position, clamped into 0..maximo.
    static const char* TextoPosicion(int posicion, int maximo);

    // ---- Root answers ----
    // The descriptor of a division: its league entry.
    const CDescriptorCompeticion& GetDescriptor() const override;
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
    void AlExpulsar(CJugador* pJugador) override;
    void AlLesionar(CJugador* pJugador) override;
    void AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t nIgnorado) override;
    void AnadirEstado(char* texto, int32_t nIgnorado1, int32_t nIgnorado2) override;
    const CImagenesCompeticion* Imagenes() const override { return ImagenesCompeticion(GetId()); }

    // Whether the booking count reached by one more booking means a ban (5, 9, 12, 14, 15 and on).
    static bool SancionPorAmonestaciones(int cuenta);

protected:
    // The tag of the league's saved part (its letters; the byte 0x1A follows on disk).
    static constexpr char kEtiquetaBase[] = "SERIEXBASE";
    CSerieXBase* CrearVacia() const override = 0;
    // The final table of a division of at least `minimo` clubs (see TablaFinal).
    bool TablaFinalCompleta(CListaIdsEquipo& t, int minimo) override
    {
        return m_nNumEquipos >= minimo && TablaFinal(t);
    }

    // The Italian order; once every match is in, the teams level on points are ordered by their
    // mini-league.
    void OrdenarTabla(CListaIdsEquipo& lista, CLista<CPartido*>& partidos, bool completa) override;
    // Every league match is played under the league's rules (match kind 7).
    void PrepararPartidoLiga(CPartido& p) override;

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
};
