// Linked into the walks' build of the game: the shoot-out rule is in place before main runs.
#include <cstdlib>
#include <cstring>

#include "app/programajuego.h"
#include "competitions/controlpartido.h"
#include "core/partido.h"
#include "screens/club/squad/partidovivo.h"
#include "simulator/simulador.h"

namespace {

// Every watched match needs a winner on the day, without extra time: a level score at full time
// goes to the shoot-out.
// (The record's rules too: the live match reads them again from it as play goes on.) With
// KLB_PASEO_TANDA_YA=1 the match starts at its shoot-out, as one whose extra time was played before
// it was left: the walks' opening pictures then show the kicks.
void ReglasDeTanda(CSimulador& s)
{
    const char* ya = std::getenv("KLB_PASEO_TANDA_YA");
    if (ya && std::strcmp(ya, "1") == 0 && s.m_nPeriodo == 0 && s.m_nEstado == CSimulador::kSecInicio) {
        if (CPartido* p = CControlPartido::Partido())
            p->m_bProrrogaJugada = 1;
        if (s.m_pControl)
            s.m_pControl->m_bProrrogaJugada = 1;
        s.m_nPeriodo = 4;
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
                                     "a winner on the day, without extra time (KLB_PASEO_TANDA_YA=1: it starts at its kicks)."},
     true);

}  // namespace
