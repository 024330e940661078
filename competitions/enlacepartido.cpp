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

namespace {
// The installed operation on the record, or the record's own step where none is installed.
template <class T>
void EnlaceOPropio(void (*enlace)(T*), void (T::*propio)(), T* objeto)
{
    if (enlace)
        enlace(objeto);
    else
        (objeto->*propio)();
}
}  // namespace

void PrepararPartidoEquipo(CEquipo* equipo)
{
    EnlaceOPropio(EnlacePartido().m_pPrepararPartido, &CEquipo::PrepararPartido, equipo);
}

void ProcesarResultadoEquipo(CEquipo* equipo)
{
    EnlaceOPropio(EnlacePartido().m_pProcesarResultado, &CEquipo::ProcesarResultado, equipo);
}

void ProcesarResultadoPropio(CEquipo* equipo)
{
    equipo->ProcesarResultado();
}

void SustitucionesAutomaticasEquipo(CEquipo* equipo)
{
    EnlaceOPropio(EnlacePartido().m_pSustitucionesAutomaticas, &CEquipo::SustitucionesAutomaticas, equipo);
}

void LesionarJugadorPartido(CJugador* jugador)
{
    EnlaceOPropio(EnlacePartido().m_pLesionar, &CJugador::Lesionar, jugador);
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
