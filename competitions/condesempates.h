// CConDesempates: a double round-robin league that keeps deciding matches beside its calendar (when
// places are level on points), built over the league base that gives its table order: the
// deciders, their dates, captions and queries, the reserve date listed after the calendar, the
// update file tried on a fresh league of the kind first, and the steps that settle a title, the
// promoted and the relegated clubs from the final table. The French and German divisions build it
// on CLigaBase, the Italian ones on CLigaDobleVuelta; each division gives its numbers (how many
// deciders, which one settles what, the grounds' seats) and what it records of a decider played.
#pragma once
#include <cstdint>

#include "competitions/desempateliga.h"
#include "competitions/ligadoblevuelta.h"
#include "competitions/registrocampos.h"

template <class TLiga>
class CConDesempates : public TLiga {
public:
    // A deciding match the division may keep.
    using CDesempate = CDesempateLiga;

    explicit CConDesempates(const int32_t& id) : TLiga(id) {}
    ~CConDesempates() override;

    // ---- Root answers: the calendar's, then the deciders' ----
    // A date with no caption of the calendar names a decider on it.
    char* DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam) override;
    KLB_RESPUESTAS_PARTIDOS
    bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos) override;
    // A division that keeps deciders lists their reserve date after the calendar's dates; the
    // deciders' dates widen the first and last dates.
    KLB_RESPUESTAS_FECHAS
    bool TerminadaEn(const CNXDate& fecha) override;
    // Reads the update file when there is one: another competition's record is left alone
    // (true), a damaged one keeps the file and the league unchanged (false).
    bool LeerActualizacion() override;
    bool EscribirActualizacion() override;
    // Deletes the deciders (but those kept over the release), then sizes the calendar (released
    // again when that fails).
    bool PrepararTemporada(bool liberar) override;

    int NumDesempates() const { return m_nNumDesempates; }
    CDesempate& Desempate(int i) { return m_aDesempates[i]; }
    // The date a deciding match set up after the last matchday takes while it lies ahead.
    const CNXDate& GetFechaReserva() const { return m_FechaReserva; }

    // A team's points over the season's final table, which the deciders settle ties of.
    virtual int PuntosFinales(uint32_t equipo) = 0;

protected:
    // The division's tag and update-file prefix, and a new division of its kind (the update file is
    // tried on it first, so that a damaged file changes nothing).
    virtual const char* Etiqueta() const = 0;
    virtual const char* Prefijo() const = 0;
    virtual CConDesempates* CrearVacia() const = 0;
    // The final table once the calendar is played whole by at least `minimo` teams; false before.
    virtual bool TablaFinalCompleta(CListaIdsEquipo& t, int minimo) = 0;

    void BorrarDesempates();
    // Whether decider i outlives the release of the season data; such a decider is also left out
    // of the date queries.
    virtual bool ConservaDesempate(int) const { return false; }
    // Decider i was on the date (`preparar`: the prepare pass, else the play pass): what the
    // division shows of it.
    virtual void AlJugarDesempate(int, bool) {}
    // Creates decider i (an old one is deleted) between two teams, its venue among the clubs of
    // this division with at least `aforoMinimo` usable seats (neither team's ground; the last of at
    // most 10,000 draws taken whatever it is; a club without a ground ends the search), dated on
    // the reserve date while it lies ahead, else the day after the date.
    CPartido* NuevoDesempate(int i, uint16_t local, uint16_t visitante, int32_t aforoMinimo, const CNXDate& fecha);
    // Plays decider i on its date (prepare pass: importance 100, match kind 7, bits 0x48); in the
    // play pass the winner is returned (0 otherwise) with the loser and the record deleted.
    // `jugado` tells whether it was the decider's date.
    uint16_t JugarDesempateSiToca(int i, const CNXDate& fecha, bool preparar, bool& jugado, uint16_t& perdedor);

    // ---- Settling the season from the final table ----
    // The title from the final table `t`: the first is champion and the second runner-up, unless the
    // first two are level on points, when decider i (a venue of `aforo` seats or more) gives the
    // title to its winner and second place to its loser. With `segundoPorDesempate`, a second
    // level on points with the third plays decider i against him for second place (in the same
    // pass as the title decider when it follows it). Answers whether a decider was played on the
    // date.
    bool DecidirTituloDesempate(int i, int32_t aforo, const CListaIdsEquipo& t, const CNXDate& fecha, bool preparar,
                                bool segundoPorDesempate);
    // The title once the final table is complete (TablaFinalCompleta with `minimo`), as
    // DecidirTituloDesempate gives it without a second-place decider; nothing once champion and
    // runner-up are known.
    bool DecidirTituloTablaFinal(int i, int32_t aforo, int minimo, const CNXDate& fecha, bool preparar);
    // The n promoted from the final table `t`: the first n - 1, and the n-th unless he is level on
    // points with the next, when decider i (as above) gives the place to its winner. The places
    // are filled together once the last is known. Answers whether a decider was played.
    bool DecidirAscensos(int i, int32_t aforo, const CListaIdsEquipo& t, const CNXDate& fecha, bool preparar,
                         uint16_t* ascendidos, int n);
    template <int N>
    bool DecidirAscensos(int i, int32_t aforo, const CListaIdsEquipo& t, const CNXDate& fecha, bool preparar,
                         uint16_t (&ascendidos)[N])
    {
        return DecidirAscensos(i, aforo, t, fecha, preparar, ascendidos, N);
    }
    // The same once the final table is complete (TablaFinalCompleta with `minimo`); nothing once
    // the N are known.
    template <int N>
    bool DecidirAscensosTablaFinal(int i, int32_t aforo, int minimo, const CNXDate& fecha, bool preparar,
                                   uint16_t (&ascendidos)[N])
    {
        return DecidirAscensosTablaFinal(i, aforo, minimo, fecha, preparar, ascendidos, N);
    }
    bool DecidirAscensosTablaFinal(int i, int32_t aforo, int minimo, const CNXDate& fecha, bool preparar,
                                   uint16_t* ascendidos, int n);
    // The m relegated from the final table `t` of n clubs: the last m - 1, and the m-th from the
    // bottom unless he is level on points with the next one up, when decider i (as above) sends
    // its loser down. The places are filled together once the last is known (a known one is kept).
    // Answers whether a decider was played.
    bool DecidirDescensos(int i, int32_t aforo, const CListaIdsEquipo& t, int n, const CNXDate& fecha, bool preparar,
                          uint16_t* descendidos, int m);
    template <int M>
    bool DecidirDescensos(int i, int32_t aforo, const CListaIdsEquipo& t, int n, const CNXDate& fecha, bool preparar,
                          uint16_t (&descendidos)[M])
    {
        return DecidirDescensos(i, aforo, t, n, fecha, preparar, descendidos, M);
    }

    // The first time champion and runner-up are both known: `decidido` set, the division's
    // season-end stage `etapa` put at `valor` and the champion's screen shown.
    void AnunciarTitulo(bool& decidido, int32_t& etapa, int32_t valor);

    // The most deciders a division keeps.
    static constexpr int kMaxDesempates = 4;
    CDesempate m_aDesempates[kMaxDesempates];
    int m_nNumDesempates = 0;
    CNXDate m_FechaReserva;

private:
    // Decider i counts for the date queries: it exists, it is on the date and it is not kept aside.
    bool DesempateEnFecha(int i, const CNXDate& fecha) const
    {
        return !ConservaDesempate(i) && m_aDesempates[i].m_pPartido && m_aDesempates[i].m_Fecha == fecha;
    }
};

// Built in condesempates.cpp over CLigaBase and CLigaDobleVuelta.
