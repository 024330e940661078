// CPlayOffIng: the promotion play-offs of an English division: two semi-finals over two legs
// between the four clubs after the directly promoted ones and a one-match final at the neutral
// ground; their dates are searched in the common calendar once the league is over.
#pragma once
#include <cstdint>

#include "competitions/arrayscompeticion.h"
#include "core/fecha.h"

class CNXInputStream;
class CNXOutputStream;

class CPlayOffIng {
public:
    static constexpr uint16_t kEstadioFinal = 9956;
    // A date search gives up after this many days and takes the candidate it reached.
    static constexpr int kMaxDiasBusqueda = 366;

    // The first Wednesday or Saturday on or after `inicio` on which none of the clubs plays a
    // match of any competition on that day or the next.
    static CNXDate BuscarFecha(const CNXDate& inicio, const uint16_t* equipos, int n);

    // Destroys the records and zeroes the dates; with `crear` gives the lists 2, 1 and 2 fresh
    // records (false unless they come out so).
    bool Preparar(bool crear);
    bool Listas() const { return m_aIda.GetNum() == 2 && m_aFinal.GetNum() == 1 && m_aVuelta.GetNum() == 2; }

    // One date of the play-offs: `plazas` the four clubs in table order (the semi-finals are
    // plazas[0] against plazas[3] and plazas[1] against plazas[2]); with `fueraTrasProrroga` a
    // level aggregate goes to extra time and only then to the goals scored away, else away goals
    // decide it at full time. The final's winner goes into *ganador in the play pass.
    // True when a play-off match was prepared or played.
    bool Jugar(const CNXDate& fecha, bool preparar, const uint16_t* plazas, bool fueraTrasProrroga,
               uint16_t* ganador);
    // 0 not set up, 1 set up, 2 both finalists known, 3 final played.
    int Estado() const;

    // The play-off matches' share of a division's lookups (after the league's own answer).
    bool EsFecha(const CNXDate& fecha) const;
    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo);
    // Widens a date range with the play-off dates that are set.
    void AmpliarFechas(CNXDate& primera, CNXDate& ultima) const;

    // The record's block, for both directions (CEscrituraCompeticion, CLecturaCompeticion): the
    // set-up flag (read, only a 1 sets it), then when set the five records and three dates. A set-up
    // play-off without its whole lists writes no more; read, it refuses the record.
    template <class Paso>
    void Campos(Paso r)
    {
        r.BanderaUno(m_bPreparado);
        if (!m_bPreparado)
            return;
        if (!Listas()) {
            if constexpr (Paso::kLee)
                throw 1;
            return;
        }
        for (CArrayPartidos* partidos : {&m_aIda, &m_aFinal, &m_aVuelta})
            for (CPartido& p : *partidos)
                r.Partido(p);
        for (CNXDate* d : {&m_FechaIda, &m_FechaFinal, &m_FechaVuelta})
            r.Fecha(*d);
    }

    bool m_bPreparado = false;
    CArrayPartidos m_aIda;     // semi-final A and B first legs
    CArrayPartidos m_aFinal;   // the final
    CArrayPartidos m_aVuelta;  // semi-final A and B second legs
    CNXDate m_FechaIda;
    CNXDate m_FechaFinal;
    CNXDate m_FechaVuelta;
};
