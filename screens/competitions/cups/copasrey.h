// CResultadosCopaRey: the results page of the Spanish cup: single-match first and second rounds in a
// round list, two-legged last sixteen on the eight-tie board, quarter-final panels, the two-legged
// semi-finals with the finalists' cards and the one-match final, under a header with its own arrows.
#pragma once
#include <cstdint>

#include "competitions/espana/coparey.h"
#include "screens/competitions/cups/paginacopa.h"

// The Spanish cup's header: the previous arrow from round 1 on, the next one while the phase is ahead
// of the round shown (so it stays on over a played final, where a click only turns it off).
class CCabeceraRondasRey : public CCabeceraRondas {
public:
    using CCabeceraRondas::CCabeceraRondas;
    void SetRonda(int r) override;
    void RondaAnterior(CRORIridow* control = nullptr) override;
    void RondaSiguiente(CRORIridow* control = nullptr) override;
};

class CResultadosCopaRey : public CPaginaDeCopa<CVentanaResultadosCopa, CCopaRey, CCopaRey::kFaseNueva> {
public:
    static const CConfigCabeceraRondas kCabecera;

    CResultadosCopaRey();
    static void Instalar();

protected:
    void ConstruirRonda(int r) override;
};
