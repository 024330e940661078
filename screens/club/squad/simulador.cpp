// The summary simulator: the line-ups on their tactic spots and the minute-by-minute reveal of the
// periods the quick simulation has drawn.
#include "screens/club/squad/simulador.h"

#include <algorithm>
#include <cstdio>

#include "competitions/controlpartido.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/tactica.h"
#include "platform/lienzo/gfx/sistema.h"
#include "screens/club/squad/klbwinhighlights.h"

// ---- CSimuladorResumen ----

CSimuladorResumen::CSimuladorResumen(CControlPartido& control) : CSimulador(nullptr), m_Control(control)
{
    // Places both sides before the first stretch arrives; until AnadirTramo supplies one, Paso
    // returns false at once.
    CargarEquipos();
}

// Whole ticks in the elapsed time, held between 1 and kMaxTicksPaso: 100 ms gives 3, 10 ms gives
// 1, and a one-second stall gives 16 instead of 30, so a pause cannot skip far ahead.
int CSimuladorResumen::TicksPaso(uint32_t transcurrido_ms)
{
    const uint32_t ticks = transcurrido_ms / kTick_ms;
    if (ticks < 1)
        return 1;
    // Compared while still unsigned, so a huge elapsed time is capped before the cast to int.
    return ticks > static_cast<uint32_t>(kMaxTicksPaso) ? kMaxTicksPaso : static_cast<int>(ticks);
}

// The home rating's share of the sum, rounded down: 70 against 65 gives 51. Negative ratings count
// as 0, and two zeros give 50 instead of a division by zero.
int CSimuladorResumen::Posesion(int mediaLocal, int mediaVisitante)
{
    if (mediaLocal < 0)
        mediaLocal = 0;
    if (mediaVisitante < 0)
        mediaVisitante = 0;
    const int total = mediaLocal + mediaVisitante;
    return total > 0 ? 100 * mediaLocal / total : 50;
}

void CSimuladorResumen::ColocarEquipo(int lado, const CEquipo* club)
{
    CEquipoSim& equipo = m_aEquipos[lado];
    equipo.m_nNumJugadores = 0;
    if (!club)
        return;
    const int largo = m_Control.m_Datos.m_nLargo > 0 ? m_Control.m_Datos.m_nLargo : 105;
    const int ancho = m_Control.m_Datos.m_nAncho > 0 ? m_Control.m_Datos.m_nAncho : 70;
    // An index outside the club's list falls back to its first tactic; with no tactics at all the
    // slots keep their default positions.
    const CTactica* tactica = club->m_nTactica < static_cast<uint32_t>(club->m_aTacticas.GetNum())
                                  ? &club->m_aTacticas[static_cast<int>(club->m_nTactica)]
                                  : (club->m_aTacticas.GetNum() > 0 ? &club->m_aTacticas[0] : nullptr);
    // Slots go by shirt number, so shirt n is always at index n - 1, in the control's line-up and
    // the tactic's entries too.
    for (int hueco = 1; hueco <= CEquipoSim::kMaxJugadores; ++hueco) {
        CJugadorSim& j = equipo.m_aJugadores[hueco - 1];
        j = CJugadorSim();
        const CJugador* jugador = club->BuscarJugadorPorDorsal(hueco);
        if (jugador) {
            j.m_Entrada.m_nCamiseta = jugador->m_nDorsal;
            j.m_Entrada.m_nId = jugador->m_nId;
            std::snprintf(j.m_Entrada.m_szNombre, sizeof j.m_Entrada.m_szNombre, "%s", jugador->GetNombre());
            const CJugadorControl& e = m_Control.m_aEquipos[lado].m_aJugadores[hueco - 1];
            // The control's availability counts only if its slot holds this same player; otherwise
            // he is taken as on the pitch.
            j.m_bEnCampo = e.m_nId == jugador->m_nId ? (e.Disponible() ? 1 : 0) : 1;
        }
        if (tactica) {
            // The middle of the slot's two points on the 454 by 275 board, own goal at x 0.
            const CEntradaTactica& t = tactica->m_aEntradas[hueco - 1];
            const float bx = (static_cast<float>(t.m_nAtaqueX) + static_cast<float>(t.m_nDefensaX)) / 2.0f;
            const float by = (static_cast<float>(t.m_nAtaqueY) + static_cast<float>(t.m_nDefensaY)) / 2.0f;
            // Board to metres from the centre spot: a quarter of the way along a 105 m pitch gives
            // (0.25 - 0.5) * 105 = -26.25.
            float x = (bx / static_cast<float>(CTactica::kAnchoTablero) - 0.5f) * static_cast<float>(largo);
            float y = (by / static_cast<float>(CTactica::kAltoTablero) - 0.5f) * static_cast<float>(ancho);
            // Both axes flip for the away side, a half turn that puts its own goal at the opposite
            // end.
            if (lado == 1) {
                x = -x;
                y = -y;
            }
            j.m_fX = j.m_fXSitio = x;
            j.m_fY = j.m_fYSitio = y;
        }
    }
    // Counts every slot, including those whose shirt nobody wears.
    equipo.m_nNumJugadores = CEquipoSim::kMaxJugadores;
    equipo.m_nTactica = static_cast<int>(club->m_nTactica > 3 ? 0 : club->m_nTactica);
}

void CSimuladorResumen::CargarEquipos()
{
    for (int lado = 0; lado < 2; ++lado)
        ColocarEquipo(lado, m_Control.Club(lado));
    m_fBalonX = m_fBalonY = m_fBalonAltura = 0.0f;
    m_pJugadorActual = nullptr;
}

void CSimuladorResumen::AnadirTramo(std::vector<CSucesoResumen> sucesos, int minutoFin, bool parada)
{
    // Stable, so incidents of the same minute keep the order they were handed in.
    std::stable_sort(sucesos.begin(), sucesos.end(),
                     [](const CSucesoResumen& a, const CSucesoResumen& b) { return a.m_nMinuto < b.m_nMinuto; });
    m_aPendientes = std::move(sucesos);
    m_nSiguiente = 0;
    // The end never lies before the minute already shown, so the clock cannot run backwards. Goals
    // and minute carry over from the previous stretch.
    m_nMinutoFin = minutoFin < m_nMinuto ? m_nMinuto : minutoFin;
    m_bParadaFin = parada;
    m_bFinMostrado = false;
    m_nTicks = 0;
    m_bParado = 0;
    // Reloaded so that line-up or tactic changes made since the last stretch show.
    CargarEquipos();
}

bool CSimuladorResumen::TramoAgotado() const
{
    return m_bFinMostrado;
}

void CSimuladorResumen::InformarPosesion(KLBWinHighlights& pantalla)
{
    int inicio = 0;
    // Strict comparisons keep minute 45 in the first half: 45 shows as 45, 46 as 1, and 106 as 1
    // again.
    if (m_nMinuto > 105)
        inicio = 105;
    else if (m_nMinuto > 90)
        inicio = 90;
    else if (m_nMinuto > 45)
        inicio = 45;
    pantalla.PonerMinuto(m_nMinuto, m_nMinuto - inicio, true);
    pantalla.PonerMarcador(m_anGoles[0], m_anGoles[1], true);
    pantalla.PonerPosesion(Posesion(m_Control.m_aEquipos[0].MediaPresentes(), m_Control.m_aEquipos[1].MediaPresentes()),
                           true);
}

bool CSimuladorResumen::Paso(KLBWinHighlights& pantalla)
{
    if (m_bFinMostrado)
        return false;
    const uint32_t ahora = CGFXSistema::Ahora();
    // The first step has no earlier time to measure from, so it counts one tick.
    const int ticks = m_bReloj ? TicksPaso(ahora - m_nUltimo_ms) : 1;
    m_bReloj = true;
    m_nUltimo_ms = ahora;
    // A background speed of 4 is the plain rate, about 2.1 seconds a minute; 3 ticks at speed 8
    // add 6.
    m_nTicks += ticks * static_cast<int>(m_nVelocidadFondo) / 4;

    auto revelar = [&](int hasta) {
        while (m_nSiguiente < m_aPendientes.size() && m_aPendientes[m_nSiguiente].m_nMinuto <= hasta) {
            const CSucesoResumen& s = m_aPendientes[m_nSiguiente++];
            // Kind 7 scores for the incident's side, kind 8 for the other. The score is updated
            // before the report, so the screen has it when the event is added.
            if (s.m_nTipo == 7)
                ++m_anGoles[s.m_nLado & 1];
            else if (s.m_nTipo == 8)
                ++m_anGoles[1 - (s.m_nLado & 1)];
            InformarPosesion(pantalla);
            pantalla.AnadirEvento(s.m_nTipo, s.m_nLado, static_cast<int>(s.m_nJugador));
        }
    };
    // Ticks beyond a full minute carry over to the next step.
    while (m_nTicks >= kTicksMinuto && m_nMinuto < m_nMinutoFin) {
        m_nTicks -= kTicksMinuto;
        ++m_nMinuto;
        InformarPosesion(pantalla);
        revelar(m_nMinuto);
    }
    if (m_nMinuto < m_nMinutoFin)
        return true;
    // Flushes incidents timed past the end, which appear under the last minute: one at 47 in a
    // stretch ending at 45 shows at 45.
    revelar(m_nMinutoFin + 1000);
    m_bFinMostrado = true;
    m_nTicks = 0;
    if (m_bParadaFin) {
        m_bParado = 1;
        return false;
    }
    // Without a stop this step still reports play going on, though TramoAgotado is now true; the
    // next step returns false unless a new stretch was added.
    return true;
}
