// Spain's first two divisions as stub divisions that answer for their entrants
// as a played league does (a stub of an inactive league has none), so that
// the clubs of a headless season find their league and division.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "competitions/competicionstub.h"
#include "competitions/fabrica.h"
#include "competitions/listacompeticiones.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/listajugadores.h"
#include "comun/sin_creadores.h"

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

// A new game's competitions made into `lista` as the game makes them, with these two divisions in
// place of Spain's first two (the factory's makers put back after).
inline void CrearCompeticionesConDivisiones(CListaCompeticiones& lista)
{
    const CConCreador primera(1000, &CrearPrimeraConEquipos);
    const CConCreador segunda(1001, &CrearSegundaConEquipos);
    lista.CrearCompeticionesPartida();
}

// The game folder's world loaded as the program prepares a new game (the players without a club
// dropped) and its competitions made into `lista` with these two divisions.
inline void CargarMundoConDivisiones(CListaCompeticiones& lista)
{
    ASSERT_TRUE(CargarBaseDatos());
    CContextoJuego::m_pListaJugadores->EliminarSinEquipo();
    CrearCompeticionesConDivisiones(lista);
    ASSERT_GT(lista.GetNum(), 0);
}
