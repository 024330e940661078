// The installed operations of the match day (one set for the program), and
// the team steps that fall back on the team records' own.
#include "competitions/enlacepartido.h"

#include "core/aviso.h"
#include "core/equipo.h"
#include "core/jugador.h"

CEnlacePartido& EnlacePartido()
{
    static CEnlacePartido enlace;
    return enlace;
}

void PrepararPartidoEquipo(CEquipo* equipo)
{
    if (EnlacePartido().m_pPrepararPartido)
        EnlacePartido().m_pPrepararPartido(equipo);
    else
        equipo->PrepararPartido();
}

void ProcesarResultadoEquipo(CEquipo* equipo)
{
    if (EnlacePartido().m_pProcesarResultado)
        EnlacePartido().m_pProcesarResultado(equipo);
    else
        equipo->ProcesarResultado();
}

void ProcesarResultadoPropio(CEquipo* equipo)
{
    equipo->ProcesarResultado();
}

void SustitucionesAutomaticasEquipo(CEquipo* equipo)
{
    if (EnlacePartido().m_pSustitucionesAutomaticas)
        EnlacePartido().m_pSustitucionesAutomaticas(equipo);
    else
        equipo->SustitucionesAutomaticas();
}

void LesionarJugadorPartido(CJugador* jugador)
{
    if (EnlacePartido().m_pLesionar)
        EnlacePartido().m_pLesionar(jugador);
    else
        jugador->Lesionar();
}

void CambioTacticaEquipo(CEquipo* equipo, int tipo, int indiceHueco, int minuto)
{
    if (EnlacePartido().m_pCambioTactica)
        EnlacePartido().m_pCambioTactica(equipo, tipo, indiceHueco, minuto);
    else
        equipo->CambioTacticoPartido(tipo, indiceHueco, minuto);
}

void EnviarAvisoEquipo(CEquipo* equipo, uint32_t tipo)
{
    if (EnlacePartido().m_pEnviarAviso)
        EnlacePartido().m_pEnviarAviso(equipo, tipo);
    else
        equipo->EnviarAviso(CNXAviso(tipo));
}

void AnotarIngresoEquipo(CEquipo* equipo, uint32_t competicion, float importe)
{
    if (equipo && EnlacePartido().m_pAnotarIngreso)
        EnlacePartido().m_pAnotarIngreso(equipo, competicion, importe);
}
