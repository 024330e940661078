#include "tools/paseopenalti/penaltipaseo.h"

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "simulator/simulador.h"

bool PenaltiDePaseo(const CSimulador& s, const CJugadorSim& infractor, const C3DPoint& lugar)
{
    if (s.m_bSinVentana || !s.m_pControl || s.m_nAmonestaciones != 0)
        return false;
    const int modo = s.m_pControl->m_Opciones.m_nModo;
    if (modo != COpcionesPartido::kModo3D && modo != COpcionesPartido::kModoVer3D)
        return false;
    // Wherever the foul was: the kick is taken from the offender's own penalty spot. The short
    // matches the walks watch have few fouls, and one in his own half may never come.
    (void)infractor;
    (void)lugar;
    return true;
}

void FaltaDePaseo(CSimulador& s, const CJugadorSim& infractor, const C3DPoint& lugar)
{
    if (!PenaltiDePaseo(s, infractor, lugar))
        return;
    s.m_bFaltaPenalti = 1;
    s.m_bFaltaAmonestacion = 1;
}

void InstalarPenaltiPaseo()
{
    CSimulador::s_pAntesDeFalta = &FaltaDePaseo;
}
