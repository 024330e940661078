// CSerieNacional: what the two national Italian divisions (Serie A and Serie B) keep and answer
// alike: three deciding matches at the most, one league group and the four relegated clubs. Each
// division keeps its clubs, calendar, season's settlement, objectives, record and season change.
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

protected:
    bool EsDescendido(uint32_t equipo) const;

    uint16_t m_anDescendidos[4] = {};  // last, second last, third last, the fourth relegated
};
