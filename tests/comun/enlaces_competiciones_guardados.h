// The competitions' hooks a test found, put back when the keeper goes: for a fixture that installs
// hooks of its own for its cases.
#pragma once
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"

class CEnlacesCompeticionesGuardados {
public:
    CEnlacesCompeticionesGuardados() : m_Competiciones(EnlaceCompeticiones()), m_Equipo(EnlaceCompeticionesEquipo()) {}
    ~CEnlacesCompeticionesGuardados()
    {
        EnlaceCompeticiones() = m_Competiciones;
        EnlaceCompeticionesEquipo() = m_Equipo;
    }
    CEnlacesCompeticionesGuardados(const CEnlacesCompeticionesGuardados&) = delete;
    CEnlacesCompeticionesGuardados& operator=(const CEnlacesCompeticionesGuardados&) = delete;

private:
    const CEnlaceCompeticiones m_Competiciones;
    const CEnlaceCompeticionesEquipo m_Equipo;
};
