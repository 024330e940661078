// The board's judgement of a human manager at his hub: the dismissal and the low-confidence
// warnings.
#include "club/juiciodirectiva.h"

#include <cstdint>

#include "club/humanoequipoclub.h"
#include "core/aviso.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/entrenador.h"
#include "core/equipo.h"
#include "core/manager.h"
#include "core/opciones.h"

int MotivoDespidoDirectiva(const CEquipo& equipo)
{
    if (OpcionActiva(OPCION_AMISTOSO))
        return 0;
    if (OpcionActiva(OPCION_MODO_ENTRENADOR))
        return equipo.m_pEntrenador && equipo.m_pEntrenador->m_bDespedido ? 1 : 0;
    const auto* oficina = dynamic_cast<const CHumanoEquipoClub*>(equipo.m_pOficina);
    if (oficina && oficina->m_nSemanasNegativo >= 4)
        return 1012;
    if (equipo.GetNumJugadores() < 16)
        return 1015;
    if (OpcionActiva(OPCION_CARRERA) && equipo.m_pOficina && equipo.m_pOficina->m_nObjetivosFallados >= 6)
        return 1014;
    // A low confidence dismisses the manager only once the board has warned him about it on an
    // earlier visit: one heavy defeat, or a week deep in the red, takes a confidence from over the
    // warning line to under 2 between two visits, and he went without a word. Such a visit warns
    // him (AvisarConfianzasBajas) and the next one dismisses him if it is still under 2.
    const CManager* manager = equipo.GetManager();
    const auto avisada = [oficina](uint8_t marca) { return !oficina || (oficina->m_nConfianzasAvisadas & marca) != 0; };
    if (manager && manager->m_nConfianzaPublico < 2 && avisada(CHumanoEquipoClub::kConfianzaAficion))
        return 1014;
    if (manager && manager->m_nConfianzaDirectiva < 2 && avisada(CHumanoEquipoClub::kConfianzaDirectiva))
        return 1012;
    return 0;
}

bool AvisarConfianzasBajas(CEquipo& equipo)
{
    // In coach mode the board dismisses by the coach's own judgement, never by these confidences:
    // a warning that it will act on them would not be true.
    const CManager* manager = equipo.GetManager();
    if (!manager || OpcionActiva(OPCION_MODO_ENTRENADOR))
        return false;
    // A confidence under 10 is warned about every third week, and also in the week it falls
    // under the line: one or two bad results take it from there to a dismissal, which would
    // otherwise often come before any third week.
    auto* oficina = dynamic_cast<CHumanoEquipoClub*>(equipo.m_pOficina);
    bool avisado = false;
    const bool terceraSemana = CContextoJuego::m_nSemana % 3 == 0;
    struct Aviso {
        int32_t confianza;
        uint32_t tipo;
        uint8_t marca;
    };
    const Aviso avisos[] = {{manager->m_nConfianzaPublico, 1521, CHumanoEquipoClub::kConfianzaAficion},
                            {manager->m_nConfianzaDirectiva, 1522, CHumanoEquipoClub::kConfianzaDirectiva}};
    for (const Aviso& a : avisos) {
        if (a.confianza >= 10) {
            if (oficina)
                oficina->m_nConfianzasAvisadas &= static_cast<uint8_t>(~a.marca);
            continue;
        }
        const bool nueva = oficina && !(oficina->m_nConfianzasAvisadas & a.marca);
        if (!terceraSemana && !nueva)
            continue;
        equipo.EnviarAviso(CNXAviso(a.tipo));
        avisado = true;
        if (oficina)
            oficina->m_nConfianzasAvisadas |= a.marca;
    }
    return avisado;
}
