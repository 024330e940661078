// Linked into the walks' build of the game: the shoot-out rule is in place before main runs.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/programajuego.h"
#include "competitions/controlpartido.h"
#include "core/partido.h"
#include "screens/club/squad/partidovivo.h"
#include "simulator/presentation/marcador.h"
#include "simulator/simulador.h"

namespace {

// Every watched match needs a winner on the day, without extra time: a level score at full time
// goes to the shoot-out.
// (The record's rules too: the live match reads them again from it as play goes on.) With
// KLB_PASEO_TANDA_YA=1 the match starts at its shoot-out, as one whose extra time was played before
// it was left: the walks' opening pictures then show the kicks. With KLB_PASEO_TANDA_GOLES=1 as
// well it was level at a goal each: each side's last man of the eleven scored, on the record and on
// the board, which shows them in its scorers' boxes over the strip's ends at the whistle after the
// kicks, the shoot-out board still up above them.
bool Activado(const char* nombre)
{
    const char* v = std::getenv(nombre);
    return v && std::strcmp(v, "1") == 0;
}

void GolDeCadaLado(CSimulador& s)
{
    static constexpr int kMinutos[2] = {23, 71};
    for (int lado = 0; lado < 2; ++lado) {
        CEquipoSim& equipo = s.m_aEquipos[lado];
        if (equipo.m_nNumJugadores <= 0)
            continue;
        CJugadorSim& goleador = equipo.m_aJugadores[equipo.m_nNumJugadores - 1];
        const CEquipoSim& otro = s.m_aEquipos[1 - lado];
        const CJugadorSim* portero = otro.m_nNumJugadores > 0 ? &otro.m_aJugadores[0] : nullptr;
        ++equipo.m_nGoles;
        s.m_anMarcadorVisto[lado] = equipo.m_nGoles;
        ++goleador.m_anEstadisticas[kEstGoles];
        char linea[64];
        std::snprintf(linea, sizeof linea, "%s %d'", goleador.m_Entrada.m_szNombre, kMinutos[lado]);
        if (lado == 0)
            ObtenerMarcador().AniadirGoleadorLocal(linea);
        else
            ObtenerMarcador().AniadirGoleadorVisitante(linea);
        if (s.m_pControl)
            s.m_pControl->AnadirEvento(kMinutos[lado] < 45 ? 0 : 1, kMinutos[lado] % 45, 0,
                                       s.m_pControl->m_aEquipos[lado].m_nId,
                                       static_cast<uint16_t>(goleador.m_Entrada.m_nId),
                                       portero ? static_cast<uint16_t>(portero->m_Entrada.m_nId) : 0);
    }
}

void ReglasDeTanda(CSimulador& s)
{
    if (Activado("KLB_PASEO_TANDA_YA") && s.m_nPeriodo == 0 && s.m_nEstado == CSimulador::kSecInicio) {
        if (CPartido* p = CControlPartido::Partido())
            p->m_bProrrogaJugada = 1;
        if (s.m_pControl)
            s.m_pControl->m_bProrrogaJugada = 1;
        s.m_nPeriodo = 4;
        if (Activado("KLB_PASEO_TANDA_GOLES"))
            GolDeCadaLado(s);
    }
    if (CPartido* p = CControlPartido::Partido()) {
        p->m_bPenaltis = 1;
        p->m_bProrroga = 0;
        p->m_bGolDeOro = 0;
    }
    if (CControlPartido* c = s.m_pControl) {
        c->m_bPenaltis = 1;
        c->m_bProrroga = 0;
        c->m_bGolDeOro = 0;
    }
}

[[maybe_unused]] const bool g_bInstalado =
    (CBuclePartidoVivo::s_pPrepararSimulador = &ReglasDeTanda,
     ProgramaJuego() = {"klb_tanda", "The game as the match walk runs it to picture a shoot-out: every watched match needs "
                                     "a winner on the day, without extra time (KLB_PASEO_TANDA_YA=1: it starts at its kicks; "
                                     "KLB_PASEO_TANDA_GOLES=1 as well: level at a goal each)."},
     true);

}  // namespace
