// CVentanaCopaLiga: the results page of the German league cup (six clubs: a first round of two
// matches whose winners join the semi-finals, two semi-finals and the final), one stage at a time
// under the round header: the first round and the semi-finals with their two match boxes and the two
// cards of the clubs they send on, the final with its winner, trophy and match. The page follows the
// cup's own phase: 0 first round, 1 semi-finals, 2 final, 3 finished, 4 not under way.
#pragma once
#include <cstdint>

#include "competitions/alemania/supercopaalemana.h"
#include "competitions/idscompeticion.h"
#include "screens/competitions/cups/paginacopa.h"

class CVentanaCopaLiga : public CPaginaDeCopa<CVentanaResultadosCopa, CSupercopaAlemana,
                                              CSupercopaAlemana::kFaseSinEmpezar, IdComp::kSupercopaAlemania> {
public:
    static const CConfigCabeceraRondas kCabecera;

    CVentanaCopaLiga();

    // The clubs the cards of a stage show: the first round's winners once both its matches are played,
    // the finalists (the one of semi-final 1 first, whatever order the cup keeps them in) once both
    // semi-finals are; 0 before.
    static void EquiposFichas(CSupercopaAlemana& copa, int etapa, uint16_t equipos[2]);

    static void Instalar();

protected:
    void ConstruirRonda(int r) override;
};
