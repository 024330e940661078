// Installs the team records' match steps into the match day's installed
// operations (competitions/enlacepartido.h): the pre-match and post-match
// steps of both clubs, a computer club's automatic substitutions, a player's
// match injury and the in-match reports to a computer club. Included and
// called once at start-up by a part of the program that links the
// competitions (the application, tests of whole seasons), never from the
// database code itself.
#pragma once
#include "competitions/enlacepartido.h"
#include "core/equipo.h"
#include "core/jugador.h"

inline void InstalarPasosEquipoPartido()
{
    CEnlacePartido& e = EnlacePartido();
    e.m_pPrepararPartido = [](CEquipo* equipo) { equipo->PrepararPartido(); };
    e.m_pProcesarResultado = &ProcesarResultadoPropio;
    e.m_pSustitucionesAutomaticas = [](CEquipo* equipo) { equipo->SustitucionesAutomaticas(); };
    e.m_pLesionar = [](CJugador* jugador) { jugador->Lesionar(); };
    e.m_pCambioTactica = [](CEquipo* equipo, int tipo, int indiceHueco, int minuto) {
        equipo->CambioTacticoPartido(tipo, indiceHueco, minuto);
    };
}
