// Headless seasons on the small sample world of every country, with the club layer's steps
// installed: the fixture of the club tests that play a season of every competition of a new game.
#pragma once
#include "club/instalarclub.h"
#include "comun/temporadas_mundo.h"

class PruebaTemporadasTodosLosPaises : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override
    {
        TodosLosPaises(opciones);
    }
    void SetUp() override
    {
        PruebaTemporadasMundo::SetUp();
        InstalarClub();
    }
};
