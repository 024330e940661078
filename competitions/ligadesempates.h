// CLigaDesempates: the league base of the French and German divisions: the deciding matches over
// their league base, the division's record (its tag, then its own fields), the pages, the board
// objectives of a second division and the status line's matchday cleared by a decider; each country
// adds the tag of the saved part, the pictures and the colours.
#pragma once
#include <cstdint>

#include "competitions/condesempates.h"
#include "competitions/ligabase.h"
#include "competitions/registrocampos.h"

class CLigaDesempates : public CConDesempates<CLigaBase> {
public:
    explicit CLigaDesempates(const int32_t& id);
    ~CLigaDesempates() override;

    // The division's record: its tag and the league's saved part, then its own fields
    // (CamposPropios).
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
    CPaginaBase* CrearPaginaClasificacion(int grupo) override;
    CPaginaBase* CrearPaginaFinTemporada(int grupo) override;

    int PuntosFinales(uint32_t equipo) override { return CLigaBase::PuntosFinales(equipo); }

protected:
    CLigaDesempates* CrearVacia() const override = 0;
    // The letters of the tag at the head of the division's record.
    virtual int LetrasEtiqueta() const { return 7; }
    // The division's own fields of its record, after the head, named once for both directions
    // (written from a const division, read into one).
    virtual void CamposPropios(CEscrituraCompeticion r) const = 0;
    virtual void CamposPropios(CLecturaCompeticion r) = 0;
    // A decider played ends the status line's matchday.
    void AlJugarDesempate(int, bool) override { m_nJornadaEnJuego = -1; }
    bool TablaFinalCompleta(CListaIdsEquipo& t, int minimo) override { return CLigaBase::TablaFinalCompleta(t, minimo); }
    // The board objectives of a second division whose three promoted clubs are `ascendidos` (set
    // once the season is over): level 4 asks for promotion (a place among the first three while
    // the season runs), level 5 for a place clear of the bottom (among the first 14 at the end, or
    // promotion; among the first 15 while it runs), level 6 for nothing; other levels are none of
    // the division's. The acceptable results are wider: the first seven, or the first 18.
    bool ObjetivoCumplidoSegunda(uint32_t equipo, const uint16_t (&ascendidos)[3]);
    bool ObjetivoAceptableSegunda(uint32_t equipo, const uint16_t (&ascendidos)[3]);
    static int NivelPorPorcentajeSegunda(int porcentaje) { return porcentaje >= 64 ? 4 : (porcentaje >= 60 ? 5 : 6); }

private:
    // The whole record, for both directions: the head, then the division's own fields.
    template <class Paso>
    void CamposRegistro(Paso r);
};
