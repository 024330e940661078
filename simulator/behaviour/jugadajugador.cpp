// A player's part in his team's scripted move: his action of the current step, carried out once.
#include <algorithm>
#include <cmath>

#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadaequipo.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

// The go-to paces of the move's run codes 1 to 4, metres a tick.
constexpr float kRitmoJugada[5] = {0.0f, 0.06f, 0.14f, 0.203588f, 0.356279f};
constexpr float kLlegadaJugada = 1.0f;  // at his point within a metre on each axis

}  // namespace

bool CJugadorSim::EnJugadaEquipo() const
{
    return m_bEnJugada && m_pEquipo && m_pEquipo->JugadaActiva();
}

bool CJugadorSim::PasoJugadaEquipo()
{
    CSimulador* s = Simulador();
    if (!s || !EnJugadaEquipo())
        return false;
    CJugadaEquipo& jugada = *m_pEquipo->m_pJugada;
    const uint32_t estado = s->m_nEstado;
    // Not while he is busy with a strike, except at a corner or a throw-in.
    if (m_nEspera > 0 && estado != CSimulador::kSaqueCorner && estado != CSimulador::kSaqueBanda)
        return true;
    CPasoJugada* paso = jugada.Paso(jugada.m_nPaso);
    CAccionJugada* a = paso ? CJugadaEquipo::BuscarPorJugador(*paso, m_nIndice) : nullptr;
    if (!a)
        return false;  // the move gives him nothing this step: his usual play
    if (a->m_bHecha)
        return true;
    const C3DPoint T = GirarSegunAtaque(C3DPoint(a->m_fX, a->m_fY, 0.0f));
    const int codigo = a->m_nCodigo;
    CBalon& b = s->m_Balon;
    if (codigo >= CAccionJugada::kComoSiempre && codigo <= CAccionJugada::kEsprintar &&
        std::fabs(m_fX - T.x) <= kLlegadaJugada && std::fabs(m_fY - T.y) <= kLlegadaJugada) {
        m_fVelocidad = m_fVelocidadDeseada = 0.0f;
        m_nMarcha = 0;
        a->m_bHecha = 1;
        return true;
    }
    switch (codigo) {
    case CAccionJugada::kComoSiempre:
    case CAccionJugada::kPoseedorComoSiempre:
        a->m_bHecha = 1;
        return false;
    case CAccionJugada::kAndar:
    case CAccionJugada::kTrotar:
    case CAccionJugada::kCorrer:
    case CAccionJugada::kEsprintar: {
        const float v = kRitmoJugada[codigo];
        IrAPunto(T, 0, v, v, 6.0f);
        return true;
    }
    case CAccionJugada::kBalonAPunto:
    case CAccionJugada::kBalonAPunto + 1:
        if (b.m_pPoseedor == this)
            JugarBalonAPunto(T);
        a->m_bHecha = 1;
        return true;
    case 7:
    case 8:
    case 9:
    case 10:
    case CAccionJugada::kUltimoPase: {
        CAccionJugada* otra = CJugadaEquipo::BuscarPorOrden(*paso, a->m_nOrdenReceptor);
        const int k = otra ? otra->m_nJugador : -1;
        if (k < 0 || k >= m_pEquipo->m_nNumJugadores || &m_pEquipo->m_aJugadores[k] == this)
            return false;  // a receiver the move does not have: his usual play
        if (b.m_pPoseedor == this)
            PasarAJugador(m_pEquipo->m_aJugadores[k], false);
        a->m_bHecha = 1;
        return true;
    }
    case CAccionJugada::kTiro:
        // The move's shot is struck in its own style (class 7).
        if (b.m_pPoseedor == this) {
            m_bTipoDisparo = 1;
            Golpear(true);
        }
        a->m_bHecha = 1;
        return true;
    case CAccionJugada::kNada:
    case CAccionJugada::kNada + 1:
        a->m_bHecha = 1;
        return true;
    case CAccionJugada::kEsperarPase:
    case CAccionJugada::kEsperarPase + 1:
    case 18: {
        if (b.m_pPoseedor == this || PuedeJugarBalon()) {
            a->m_bHecha = 1;
            return true;
        }
        b.m_pReceptorDesignado = this;
        // He stands facing the ball while its holder is not yet striking it (or strikes it at a
        // target of his own); else he goes for it.
        const CJugadorSim* h = b.m_pPoseedor;
        if (h && h != this && (!EsTipoGolpeo(h->m_nTipoAnimacion) || !EsPuntoCero(h->m_vObjetivoBalon))) {
            m_fVelocidadDeseada = 0.0f;
            m_fRumbo = AnguloDesdeVector(b.m_vPos.x - m_fX, b.m_vPos.y - m_fY);
        } else {
            BuscarBalon();
        }
        return true;
    }
    default:
        return false;  // a code no move uses: his usual play
    }
}
