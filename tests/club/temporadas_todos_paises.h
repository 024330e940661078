// Headless seasons on the small sample world of every country, with the club layer's steps
// installed: the fixture of the club tests that play a season of every competition of a new game,
// and their human manager's club.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>

#include "club/instalarclub.h"
#include "comun/temporadas_mundo.h"
#include "competitions/competicion.h"
#include "competitions/listacompeticiones.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/manager.h"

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

// The game's one human manager, `nombre`, takes the Spanish first division's first club (`club`),
// with its office. Called under ASSERT_NO_FATAL_FAILURE.
inline void ManagerEnLaPrimeraDivision(const char* nombre, CEquipo*& club)
{
    CCompeticion* liga = CContextoJuego::m_pListaCompeticiones->Buscar(1000);
    ASSERT_NE(liga, nullptr);
    club = CContextoJuego::m_pListaEquipos->GetEquipo(liga->GetEquipo(0));
    ASSERT_NE(club, nullptr);
    CManager* manager = CContextoJuego::m_pListaManagers->Add();
    manager->m_nEquipo = club->m_nId;
    std::snprintf(manager->m_szNombre, sizeof manager->m_szNombre, "%s", nombre);
    club->AsignarManager(0);
    ASSERT_TRUE(PrepararOficinaClub(*club, 0));
}
