// Headless seasons on the small sample world of every country, with the club layer's steps
// installed: the fixture of the club tests that play a season of every competition of a new game,
// and their human manager's club.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>

#include "club/instalarclub.h"
#include "comun/opciones_temporadas.h"
#include "comun/temporadas_mundo.h"
#include "competitions/competicion.h"
#include "competitions/listacompeticiones.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/fechasconvocatoria.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "core/plantillasavisos.h"
#include "platform/win/crt.h"
#include "tools/notices/avisosmuestra.h"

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

    // A first-season probe's new game from `semilla`: the database, the call-up dates and the
    // notices' templates loaded, the season screens off, the automatic line-up on (the hub would
    // not go on with a line-up that holds a player who cannot play), the first manager the current
    // one, coach mode as `entrenador` and, with `carrera`, the career on; the game's competitions
    // made. Answers the club at `indice` of the league `idLiga`, the league in `liga`; null, the
    // failure said, where there is none.
    CEquipo* NuevaPartidaDeSonda(uint32_t semilla, int32_t idLiga, int indice, bool entrenador, bool carrera,
                                 CCompeticion*& liga)
    {
        klb_srand(semilla);
        EXPECT_TRUE(CargarBaseDatos());
        EXPECT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
        CrearPlantillasMuestra(*CContextoJuego::m_pPlantillasAvisos);
        OpcionesTemporadasSinVer();
        COpciones& o = *CContextoJuego::m_pOpciones;
        if (carrera)
            o.SetOpcion(OPCION_CARRERA, 1);
        o.SetOpcion(OPCION_MODO_ENTRENADOR, entrenador ? 1 : 0);
        o.SetOpcion(OPCION_ALINEACION_AUTOMATICA, 1);
        o.m_nManagerActual = 0;
        Lista().CrearCompeticionesPartida();
        liga = Lista().Buscar(idLiga);
        EXPECT_NE(liga, nullptr);
        if (!liga)
            return nullptr;
        CEquipo* club = CContextoJuego::m_pListaEquipos->GetEquipo(liga->GetEquipo(indice));
        EXPECT_NE(club, nullptr);
        return club;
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
