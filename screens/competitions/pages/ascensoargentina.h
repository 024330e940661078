// CVentanaAscensoArgentina: the results page of the Argentine promotion tournament, one of the play-off
// pages: its eight two-legged rounds, one at a time as a round list (one row per tie) under the round
// header, whose arrows step through the rounds played so far.
#pragma once
#include <cstdint>

#include "screens/competitions/cups/paginacopa.h"

class CAscensoArgentina;

// The header: the tournament's title, the round's caption (fixed strings for rounds 1 to 7, the
// localized promotion play-off's for round 8) and the two round arrows.
class CCabeceraAscenso : public CCabeceraRondas {
public:
    using CCabeceraRondas::CCabeceraRondas;
    // Round r (1 to 8; the finished tournament's 9 shows round 8): the previous arrow from round 2 on,
    // the next one while the tournament's phase is past the round (so also on round 8 once finished,
    // where a press only turns it off). Another value empties the caption and shows nothing.
    void SetRonda(int r) override;
    // The caption of round r, or "" for a round outside 1 to 8.
    static const char* NombreDeRonda(int r);
};

class CVentanaAscensoArgentina : public CVentanaResultadosCopa {
public:
    static const CConfigCabeceraRondas kCabecera;
    static constexpr int kRondaPromocion = 8;
    static constexpr int kFaseTerminada = 9;

    CVentanaAscensoArgentina();
    // The ties of a round list as first and second legs: tie i has its legs at i and i + count / 2 (an
    // odd last record is left out); the number of ties.
    static int Eliminatorias(CAscensoArgentina& torneo, int r, CPartido** idas, CPartido** vueltas, int maximo);

    CCabeceraAscenso& CabeceraAscenso() { return static_cast<CCabeceraAscenso&>(Cabecera()); }

    static void Instalar();

protected:
    bool TomarCopa(CCompeticion* competicion) override;
    int Fase() const override;
    int FaseInactiva() const override { return 0; }
    void ConstruirRonda(int r) override;

private:
    CAscensoArgentina* m_pTorneo = nullptr;
};
