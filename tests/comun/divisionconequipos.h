// Spain's first two divisions as stub divisions that answer for their entrants
// as a played league does (a stub of an inactive league has none), so that
// the clubs of a headless season find their league and division.
#pragma once
#include <cstdint>

#include "competitions/competicionstub.h"

class CDivisionConEquipos : public CStubLiga {
public:
    using CStubLiga::CStubLiga;
    bool EsParticipante(uint32_t equipo) override
    {
        for (int i = 0; i < GetNumEquipos(); ++i)
            if (GetEquipo(i) == equipo)
                return true;
        return false;
    }
};

inline CCompeticion* CrearPrimeraConEquipos()
{
    return new CDivisionConEquipos(1000);
}

inline CCompeticion* CrearSegundaConEquipos()
{
    return new CDivisionConEquipos(1001);
}
