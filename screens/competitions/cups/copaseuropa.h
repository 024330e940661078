// The results pages of the two European knock-out cups of the summer and the season: the Intertoto cup
// (three rounds in round lists, the six semi-finals on their board and three parallel finals with the
// three qualifiers) and the UEFA cup (48 ties in a scrolling first round, two more round lists, the
// eight-tie board, the quarter-final panels, the semi-finals with the finalists and the final).
#pragma once

#include "platform/lienzo/gfx/control.h"
#include "screens/competitions/cups/paginacopa.h"

class CCopaIntertoto;
class CCopaUEFA;

class CResultadosIntertoto : public CVentanaResultadosCopa {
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
    bool TomarCopa(CCompeticion* competicion) override;
    int Fase() const override;
    int FaseInactiva() const override;
    void ConstruirRonda(int r) override;
    void CerrarPropios() override;
    int PropiosAbiertos() const override;

private:
    void Finales(CPartido* const* R);

    CCopaIntertoto* m_pCopa = nullptr;
    CMarcadorIntertoto m_marcadorSeis;
    CGFXStaticControl m_aTitulos[kTitulos];
};

class CResultadosUEFA : public CVentanaResultadosCopa {
public:
    static const CConfigCabeceraRondas kCabecera;

    CResultadosUEFA();
    static void Instalar();

protected:
    bool TomarCopa(CCompeticion* competicion) override;
    int Fase() const override;
    int FaseInactiva() const override;
    void ConstruirRonda(int r) override;

private:
    void Semifinales(CPartido* const* R);

    CCopaUEFA* m_pCopa = nullptr;
};
