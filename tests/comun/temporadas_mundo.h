// Headless seasons on a generated sample world: the world written into the test's game folder, the
// game's competition, team and match hooks installed for the test's lifetime, and the days of a
// season played the way the game plays them, every match by the quick simulation.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <vector>

#include "competitions/enlacecompeticionesequipojuego.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "competitions/enlacepartidoequipo.h"
#include "competitions/fabrica.h"
#include "competitions/listacompeticiones.h"
#include "competitions/prueba_comun.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/fechasconvocatoria.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "platform/win/crt.h"
#include "tools/paginaclasif/diajuego.h"
#include "comun/mundo_prueba.h"
#include "comun/enlaces_temporada.h"

class PruebaTemporadasMundo : public PruebaConContexto {
protected:
    // The countries of the world to generate; the small world is always used.
    virtual void ElegirMundo(COpcionesMundo& opciones) = 0;
    // Called after every Sunday's weekly step.
    virtual void AlDomingo(const CNXDate&) {}

    void SetUp() override
    {
        PruebaConContexto::SetUp();
        COpcionesMundo opciones;
        opciones.m_bPequeno = true;
        // The seasons never show a player's card: no photo is drawn.
        opciones.m_bSinFotos = true;
        ElegirMundo(opciones);
        ASSERT_TRUE(GenerarMundoPrueba(opciones));
        // The country table, as the game loads it at start-up: which countries count as EU
        // members decides who is foreign in a league's line-up limits.
        CContextoJuego::m_pListaPaises->Cargar();
        ASSERT_GT(CContextoJuego::m_pListaPaises->GetNumPaises(), 0);
        m_Enlaces.Instalar();
    }
    void TearDown() override
    {
        m_Enlaces.Restaurar();
        PruebaConContexto::TearDown();
    }

    // A new game's start as the game makes it, from the random seed `semilla`: the database and the
    // call-up dates loaded, foreign leagues and monthly awards on, no match watched, the game's
    // competitions made, the season started and the current date at its first match date.
    void EmpezarPartida(uint32_t semilla)
    {
        klb_srand(semilla);
        ASSERT_TRUE(CargarBaseDatos());
        ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
        COpciones& o = *CContextoJuego::m_pOpciones;
        o.SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
        o.SetOpcion(OPCION_PREMIOS_MENSUALES, 1);
        CContextoJuego::m_bMostrarPartidos = 0;
        Lista().CrearCompeticionesPartida();
        EmpezarTemporada();
    }

    // The clubs' season begun and the game's date (which the answer is) at the competitions' first
    // match date.
    CNXDate& EmpezarTemporada()
    {
        CContextoJuego::m_pListaEquipos->IniciarTemporada();
        CNXDate& fecha = *CContextoJuego::m_pFechaActual;
        Lista().PrimeraFecha(fecha);
        return fecha;
    }

    // The days of one season, from the given date (its first match date) to the day its last
    // competition finishes, where `fecha` is left; answers the number of days played. Gives up
    // after 400 days, which no season lasts.
    int JugarTemporada(CNXDate& fecha)
    {
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        equipos.NuevaTemporada();
        equipos.m_bTemporadaEnCurso = 1;
        int dias = 0;
        for (bool sigue = true; sigue && dias < 400; ++dias) {
            JugarDiaComoElJuego(fecha);
            if (fecha.EsDomingo())
                AlDomingo(fecha);
            sigue = !Lista().TodasTerminadas(fecha);
            if (sigue)
                fecha.SumarDias(1);
        }
        return dias;
    }

    // The start of headless seasons with a chosen set of competitions: the random seed `semilla`,
    // the database and the call-up dates loaded, the big foreign leagues' clubs allowed, and the
    // competitions added as AnadirCompeticiones adds them.
    void EmpezarCon(uint32_t semilla, const std::vector<int32_t>& ids, const std::vector<int32_t>& stubs = {})
    {
        klb_srand(semilla);
        ASSERT_TRUE(CargarBaseDatos());
        ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
        SetOpcion(OPCION_LIGAS_EXTRANJERAS, true);
        AnadirCompeticiones(ids, stubs);
    }

    // Every match of a league's calendar played.
    template <class Liga>
    static void ComprobarLigaJugada(Liga& l)
    {
        for (int j = 0; j < l.GetNumJornadasLiga(); ++j)
            for (int i = 0; i < l.GetPartidosPorJornada(); ++i)
                ASSERT_TRUE(l.Partido(j, i)->m_bJugado) << j << " " << i;
    }

    // The clubs a competition holds now.
    static std::set<uint16_t> EquiposDe(CCompeticion* c)
    {
        std::set<uint16_t> ids;
        for (int i = 0; i < c->GetNumEquipos(); ++i)
            ids.insert(c->GetEquipo(i));
        return ids;
    }

    CEnlacesTemporada m_Enlaces;
};
