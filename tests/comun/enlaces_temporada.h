// The game's hooks a headless season needs: the competitions', the team-in-competition ones and the
// match steps, installed over whatever a test had and put back at its end.
#pragma once
#include "competitions/enlacecompeticionesequipojuego.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "competitions/enlacepartidoequipo.h"

struct CEnlacesTemporada {
    // Keeps the present hooks and installs the game's.
    void Instalar()
    {
        m_Competiciones = EnlaceCompeticiones();
        m_Equipos = EnlaceCompeticionesEquipo();
        m_Partido = EnlacePartido();
        InstalarEnlaceCompeticiones();
        InstalarEnlaceCompeticionesEquipo();
        InstalarPasosEquipoPartido();
    }
    // Puts back the hooks Instalar found.
    void Restaurar()
    {
        EnlaceCompeticiones() = m_Competiciones;
        EnlaceCompeticionesEquipo() = m_Equipos;
        EnlacePartido() = m_Partido;
    }

    CEnlaceCompeticiones m_Competiciones;
    CEnlaceCompeticionesEquipo m_Equipos;
    CEnlacePartido m_Partido;
};
