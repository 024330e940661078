// CResultadosSimuMundi: the results page of the world simulator's knock-out cup of 2 to 64 clubs, from
// the round its number of clubs starts at, every tie one match or two legs as the user chose: round
// lists, the eight-tie board, the quarter-final panels, the semi-finals with the finalists' cards and
// the final.
#pragma once

#include "competitions/mundial/simumundi.h"
#include "screens/competitions/cups/paginacopa.h"

class CResultadosSimuMundi
    : public CPaginaDeCopa<CVentanaResultadosCopa, CSimuMundiRondas, CSimuMundiRondas::kFaseSinEmpezar> {
public:
    static const CConfigCabeceraRondas kCabecera;

    CResultadosSimuMundi();
    static void Instalar();

    int PrimeraRondaCopa() const override;

protected:
    void ConstruirRonda(int r) override;

private:
    void Semifinales(CPartido* const* R, bool soloIda);
    void Final(CPartido* const* R, bool soloIda);

};
