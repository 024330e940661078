// CSerieNacional: what the two national Italian divisions (Serie A and Serie B) keep and answer
// alike: three deciding matches at the most, one league group and the four relegated clubs with
// the deciding match for the fourth, and the record's frame (its head and the deciders). Each
// division keeps its clubs, calendar, season's settlement, objectives, its record's own fields and
// season change.
#pragma once
#include <cstdint>

#include "competitions/italia/seriexbase.h"

class CSerieNacional : public CSerieXBase {
public:
    explicit CSerieNacional(int32_t id);
    ~CSerieNacional() override;

    void GetDescendidosSerie(uint16_t (&equipos)[4]) override;
    void GetDescendidos(CListaIdsEquipo& lista) override;
    bool EsLiga(int grupo) override;
    // The division's record: its tag (six letters) and the league's saved part, its own fields
    // (CamposPropios), then the three deciders.
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;

protected:
    bool EsDescendido(uint32_t equipo) const;
    // The relegated clubs once the final table of at least `minimo` clubs is known: the last three
    // and the fourth from the bottom or, when the fourth and fifth from the bottom are level on
    // points, the loser of deciding match `desempate` on a ground for `aforo`. True when that
    // match was played today.
    bool DecidirDescendidos(const CNXDate& fecha, bool preparar, int minimo, int desempate, int32_t aforo);
    // A decider played today sets the day's decider state: the division's kind of that decider.
    void AlJugarDesempate(int i, bool preparar) override;
    virtual int EstadoDesempate(int desempate) const = 0;
    // The division's own fields of its record, after the head, named once for both directions.
    virtual void CamposPropios(CEscrituraCompeticion r) const = 0;
    virtual void CamposPropios(CLecturaCompeticion r) = 0;

    uint16_t m_anDescendidos[4] = {};  // last, second last, third last, the fourth relegated
    int32_t m_nEstadoDesempate = 0;    // the deciding match played today, by the division's kinds (not saved)

private:
    // The whole record, for both directions: the head, the division's own fields, the deciders.
    template <class Paso>
    void CamposRegistro(Paso r);
};
