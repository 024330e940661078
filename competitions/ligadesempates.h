// CLigaDesempates: a league base whose divisions keep deciding matches beside the calendar (the
// French and German ones): the deciders, their dates and captions, the update file and the pages;
// each country adds the tag of the saved part, the pictures and the colours.
#pragma once
#include <cstdint>

#include "competitions/desempateliga.h"
#include "competitions/ligabase.h"

class CLigaDesempates : public CLigaBase {
public:
    // A deciding match the division may keep.
    using CDesempate = CDesempateLiga;

    explicit CLigaDesempates(const int32_t& id);
    ~CLigaDesempates() override;

    // ---- Root answers shared by the divisions ----
    char* DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam) override;
    KLB_RESPUESTAS_PARTIDOS
    bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos) override;
    KLB_RESPUESTAS_FECHAS
    bool TerminadaEn(const CNXDate& fecha) override;
    // Reads the update file when there is one: another competition's record is left alone
    // (true), a damaged one keeps the file and the league unchanged (false).
    bool LeerActualizacion() override;
    bool EscribirActualizacion() override;
    bool PrepararTemporada(bool liberar) override;
    // The division's record: its tag and the league's saved part, then its own fields
    // (EscribirPropio, LeerPropio).
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
    CPaginaBase* CrearPaginaClasificacion(int grupo) override;
    CPaginaBase* CrearPaginaFinTemporada(int grupo) override;

    int NumDesempates() const { return m_nNumDesempates; }
    CDesempate& Desempate(int i) { return m_aDesempates[i]; }
    // The date a deciding match set up after the last matchday takes while it lies ahead.
    const CNXDate& GetFechaReserva() const { return m_FechaReserva; }

protected:
    // The division's tag and update-file prefix, and a new division of its kind (the update file is
    // tried on it first, so that a damaged file changes nothing).
    virtual const char* Etiqueta() const = 0;
    virtual const char* Prefijo() const = 0;
    virtual CLigaDesempates* CrearVacia() const = 0;
    // The letters of the tag at the head of the division's record.
    virtual int LetrasEtiqueta() const { return 7; }
    // The division's own fields of its record, after the head.
    virtual void EscribirPropio(CNXOutputStream& f) = 0;
    virtual void LeerPropio(CNXInputStream& f) = 0;
    void BorrarDesempates();
    // Whether decider i outlives the release of the season data; such a decider is also left out
    // of the date queries.
    virtual bool ConservaDesempate(int) const { return false; }
    // Creates decider i (an old one is deleted) between two teams, its venue among the clubs of
    // this division with at least `aforoMinimo` usable seats.
    CPartido* NuevoDesempate(int i, uint16_t local, uint16_t visitante, int32_t aforoMinimo, const CNXDate& fecha);
    // Plays decider i on its date; in the play pass the winner is returned (0 otherwise) and the
    // record deleted. `jugado` tells whether it was the decider's date.
    uint16_t JugarDesempateSiToca(int i, const CNXDate& fecha, bool preparar, bool& jugado, uint16_t& perdedor);
    // The final table once the calendar is played whole by at least `minimo` teams; false before.
    bool TablaFinalCompleta(CListaIdsEquipo& t, int minimo);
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
    // Three promoted from the final table `t`: the first two, and the third unless he is level on
    // points with the fourth, when decider i (as above) gives the place to its winner. The places
    // are filled together once the third is known. Answers whether a decider was played.
    bool DecidirTresAscensos(int i, int32_t aforo, const CListaIdsEquipo& t, const CNXDate& fecha, bool preparar,
                             uint16_t (&ascendidos)[3]);
    // The same once the final table is complete (TablaFinalCompleta with `minimo`); nothing once
    // the three are known.
    bool DecidirTresAscensosTablaFinal(int i, int32_t aforo, int minimo, const CNXDate& fecha, bool preparar,
                                       uint16_t (&ascendidos)[3]);
    // Three relegated from the final table `t` of n clubs: the last two, and the third from the
    // bottom unless he is level on points with the fourth from the bottom, when decider i (as
    // above) sends its loser down. The places are filled together once the third is known.
    // Answers whether a decider was played.
    bool DecidirTresDescensos(int i, int32_t aforo, const CListaIdsEquipo& t, int n, const CNXDate& fecha,
                              bool preparar, uint16_t (&descendidos)[3]);
    // The board objectives of a second division whose three promoted clubs are `ascendidos` (set
    // once the season is over): level 4 asks for promotion (a place among the first three while
    // the season runs), level 5 for a place clear of the bottom (among the first 14 at the end, or
    // promotion; among the first 15 while it runs), level 6 for nothing; other levels are none of
    // the division's. The acceptable results are wider: the first seven, or the first 18.
    bool ObjetivoCumplidoSegunda(uint32_t equipo, const uint16_t (&ascendidos)[3]);
    bool ObjetivoAceptableSegunda(uint32_t equipo, const uint16_t (&ascendidos)[3]);
    static int NivelPorPorcentajeSegunda(int porcentaje) { return porcentaje >= 64 ? 4 : (porcentaje >= 60 ? 5 : 6); }
    // Saved form of decider i: flag byte, the match when present, the date.
    void EscribirDesempate(CNXOutputStream& f, int i) const;
    void LeerDesempate(CNXInputStream& f, int i);

    // The most deciders a division keeps.
    static constexpr int kMaxDesempates = 4;
    CDesempate m_aDesempates[kMaxDesempates];
    int m_nNumDesempates = 0;
    CNXDate m_FechaReserva;
};
