// The results pages of the two European knock-out cups of the summer and the season: the Intertoto cup
// (three rounds in round lists, the six semi-finals on their board and three parallel finals with the
// three qualifiers) and the UEFA cup (48 ties in a scrolling first round, two more round lists, the
// eight-tie board, the quarter-final panels, the semi-finals with the finalists and the final).
#pragma once

#include "competitions/europa/copauefa.h"
#include "competitions/europa/intertoto.h"
#include "platform/lienzo/gfx/control.h"
#include "screens/competitions/cups/paginacopa.h"

class CResultadosIntertoto : public CPaginaDeCopa<CVentanaResultadosCopa, CCopaIntertoto, CCopaIntertoto::kFaseEspera> {
public:
    static const CConfigCabeceraRondas kCabecera;
    static constexpr int kTitulos = 4;

    CResultadosIntertoto();
    ~CResultadosIntertoto() override;
    static void Instalar();

    // Round 0 is out of reach while it has no clubs.
    int PrimeraRondaCopa() const override;
    CMarcadorIntertoto& MarcadorSeis() { return m_marcadorSeis; }
    CGFXStaticControl& TituloFinales(int i) { return m_aTitulos[i]; }

protected:
    void ConstruirRonda(int r) override;
    void CerrarPropios() override;
    int PropiosAbiertos() const override;

private:
    void Finales(CPartido* const* R);

    CMarcadorIntertoto m_marcadorSeis;
    CGFXStaticControl m_aTitulos[kTitulos];
};

class CResultadosUEFA : public CPaginaDeCopa<CVentanaResultadosCopa, CCopaUEFA, CCopaUEFA::kFaseEspera> {
public:
    static const CConfigCabeceraRondas kCabecera;

    CResultadosUEFA();
    static void Instalar();

protected:
    void ConstruirRonda(int r) override;
    // The cup's phase, or the round paired by place after it once its ties are made: the first four
    // rounds are paired days or weeks before their first legs (the fourth in December for February),
    // and the page shows the tie its draw screen showed from then on.
    int Fase() const override;

private:
    void Semifinales(CPartido* const* R);
};
