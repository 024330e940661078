// Headless seasons on the small sample world of every country, with the club layer's steps
// installed: the fixture of the club tests that play a season of every competition of a new game.
#pragma once
#include "club/instalarclub.h"
#include "comun/temporadas_mundo.h"

class PruebaTemporadasTodosLosPaises : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override
    {
        opciones.m_bInglaterra = true;
        opciones.m_bFrancia = true;
        opciones.m_bItalia = true;
        opciones.m_bPequenos = true;
        opciones.m_bAlemania = true;
        opciones.m_bEspanaCompleta = true;
        opciones.m_bArgentina = true;
    }
    void SetUp() override
    {
        PruebaTemporadasMundo::SetUp();
        InstalarClub();
    }
};
