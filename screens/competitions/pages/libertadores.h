// CVentanaLibertadores: the South American club cup's results page, the twin of the champions' cup page:
// the group stage (four group tables with the chosen matchday's matches, groups A to D or E to H), the
// round of 16 on the eight-tie board, the quarter-final panels, the semi-finals with the finalists and
// the two-legged final with the champion.
#pragma once

#include "competitions/argentina/copalibertadores.h"
#include "competitions/idscompeticion.h"
#include "screens/competitions/pages/copaeuropa.h"

class CVentanaLibertadores : public CPaginaDeCopa<CVentanaResultadosLiguillas, CCopaLibertadores,
                                                  CCopaLibertadores::kFaseEspera, IdComp::kCopaLibertadores> {
public:
    static const CConfigCabeceraRondas kCabecera;
    static const CDisposicionCabeceraGrupos kDisposicion;

    CVentanaLibertadores();

    static void Instalar();

protected:
    void ConstruirRonda(int r) override;
    bool Fuente(int etapa, CFuenteLiguilla& f) override;
    int RondaDeEtapa(int etapa) const override { return etapa == 0 ? 0 : -1; }
};
