// The zone of a line-up player in his club's current tactic.
#include "competitions/zonajugador.h"

#include "core/equipo.h"
#include "core/jugador.h"
#include "core/tactica.h"

namespace {

constexpr int kFinTercioPropio = 151;  // a third of the 454-unit grid
constexpr int kFinTercioMedio = 303;

}  // namespace

int ZonaJugador(const CEquipo* club, const CJugador* j)
{
    if (!club || !j || j->m_nHueco < 1 || j->m_nHueco > CTactica::kNumEntradas || club->m_aTacticas.IsEmpty())
        return 0;
    const int n = club->m_aTacticas.GetNum();
    const int t = club->m_nTactica < static_cast<uint32_t>(n) ? static_cast<int>(club->m_nTactica) : 0;
    const CEntradaTactica& e = club->m_aTacticas[t].m_aEntradas[j->m_nHueco - 1];
    const int x = (e.m_nDefensaX + e.m_nAtaqueX) / 2;
    return x < kFinTercioPropio ? 1 : (x < kFinTercioMedio ? 2 : 3);
}
