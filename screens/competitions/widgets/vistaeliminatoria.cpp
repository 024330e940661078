// The tie view shared by the rows of the round list and of the eight-tie board.
#include "screens/competitions/widgets/vistaeliminatoria.h"

#include "core/partido.h"

namespace {

// Goals less the extra-time goals: the score after normal time (never below 0 on a damaged record).
unsigned VistaEliminatoriaSinProrroga(uint8_t goles, uint8_t prorroga)
{
    return goles > prorroga ? static_cast<unsigned>(goles - prorroga) : 0u;
}

}  // namespace

SVistaEliminatoria VerEliminatoria(const CPartido& ida, const CPartido& vuelta, bool soloIda, bool repetir)
{
    SVistaEliminatoria v;
    const bool vueltaConEquipos = !soloIda && vuelta.m_nLocal != 0 && vuelta.m_nVisitante != 0;
    const bool prorroga = ida.m_bProrrogaJugada != 0;
    // A leg short of a club (a place left empty, a walkover) has no score to show, whatever its flag says.
    v.jugadaIda = ida.m_bJugado != 0 && ida.m_nLocal != 0 && ida.m_nVisitante != 0;
    v.segunda = soloIda ? v.jugadaIda : vueltaConEquipos && vuelta.m_bJugado != 0;
    v.decidida = vueltaConEquipos ? v.jugadaIda && vuelta.m_bJugado != 0 : v.jugadaIda;
    if (v.decidida) {
        if (vueltaConEquipos) {
            // The second leg is written as played: its home side is the right team.
            const int g = vuelta.Ganador();
            v.ganador = g == 2 ? kLadoIzquierdo : g == 1 ? kLadoDerecho : kLadoNinguno;
        } else {
            const int g = ida.Ganador();
            v.ganador = g == 1 ? kLadoIzquierdo : g == 2 ? kLadoDerecho : kLadoNinguno;
        }
    }
    v.guion[0] = v.jugadaIda;
    v.guion[1] = v.segunda;
    v.guion[2] = v.decidida;

    auto anadirTercera = [&v](unsigned izq, unsigned der, ELadoEliminatoria lado, int posicion) {
        if (v.numTercera < 2)
            v.tercera[v.numTercera++] = SNumerosEliminatoria{izq, der, lado, posicion};
    };

    if (v.jugadaIda) {
        v.numeros1 = true;
        v.columna1.izquierdo =
            soloIda ? VistaEliminatoriaSinProrroga(ida.m_nGolesLocal, ida.m_nGolesProrrogaLocal) : ida.m_nGolesLocal;
        v.columna1.derecho = soloIda ? VistaEliminatoriaSinProrroga(ida.m_nGolesVisitante, ida.m_nGolesProrrogaVisitante)
                                     : ida.m_nGolesVisitante;
        if (!v.segunda && repetir)
            anadirTercera(v.columna1.izquierdo, v.columna1.derecho, kLadoIzquierdo, kTerceraRepiteIda);
    }
    if (v.segunda) {
        if (!soloIda) {
            v.numeros2 = true;
            v.columna2 = SNumerosEliminatoria{vuelta.m_nGolesLocal, vuelta.m_nGolesVisitante, kLadoDerecho,
                                              kTerceraPropia};
        } else if (prorroga) {
            v.numeros2 = true;
            v.columna2 = SNumerosEliminatoria{ida.m_nGolesProrrogaLocal, ida.m_nGolesProrrogaVisitante, kLadoIzquierdo,
                                              kTerceraPropia};
            if (repetir)
                anadirTercera(v.columna2.izquierdo, v.columna2.derecho, kLadoIzquierdo, kTerceraRepiteProrroga);
        }
    }
    if (v.decidida && !(soloIda && repetir)) {
        if (!soloIda)
            anadirTercera(static_cast<unsigned>(ida.m_nGolesLocal) + vuelta.m_nGolesVisitante,
                          static_cast<unsigned>(ida.m_nGolesVisitante) + vuelta.m_nGolesLocal, kLadoIzquierdo,
                          kTerceraPropia);
        else if (prorroga)
            anadirTercera(ida.m_nGolesLocal, ida.m_nGolesVisitante, kLadoIzquierdo, kTerceraPropia);
    }
    return v;
}
