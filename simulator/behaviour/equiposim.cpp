// CEquipoSim: the side's players from the live match object, their spots in a four-four-two shape,
// restart takers and the team's tick.
#include "simulator/behaviour/equiposim.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "competitions/controlpartido.h"
#include "simulator/simulador.h"

namespace {

// Spots of a side attacking +x, as fractions of the half-length and half-width.
constexpr float kSitiosEquipo[11][2] = {
    {-0.96f, 0.0f},
    {-0.62f, -0.62f}, {-0.68f, -0.22f}, {-0.68f, 0.22f}, {-0.62f, 0.62f},
    {-0.32f, -0.66f}, {-0.36f, -0.2f}, {-0.36f, 0.2f}, {-0.32f, 0.66f},
    {-0.1f, -0.22f}, {-0.06f, 0.18f},
};

}  // namespace

void CEquipoSim::SeleccionarTactica(int n)
{
    m_nTactica = n < 0 ? 0 : (n > 3 ? 3 : n);
}

void CEquipoSim::ReiniciarJugadores()
{
    for (int i = 0; i < m_nNumJugadores && i < kMaxJugadores; ++i)
        m_aJugadores[i].Reiniciar();
}

void CEquipoSim::CrearJugadores()
{
    const float L2 = m_pSim ? m_pSim->m_fMitadLargo : 52.5f;
    const float W2 = m_pSim ? m_pSim->m_fMitadAncho : 34.0f;
    m_nNumJugadores = kMaxJugadores;
    m_aTiradores.clear();
    m_pPerseguidor = nullptr;
    for (int k = 0; k < kMaxJugadores; ++k) {
        CJugadorSim& j = m_aJugadores[k];
        j = CJugadorSim();
        j.m_pEquipo = this;
        j.m_nEquipo = m_nLado;
        j.m_nIndice = k;
        j.m_Entrada.m_nCamiseta = static_cast<uint8_t>(k + 1);
        j.m_fXSitio = kSitiosEquipo[k][0] * L2;
        j.m_fYSitio = kSitiosEquipo[k][1] * W2;
        j.m_nDemarcacion = k == 0 ? 0 : (k < 5 ? 1 : (k < 9 ? 2 : 3));
        if (!m_pBloque) {
            j.m_bEnCampo = 1;
            continue;
        }
        const CJugadorControl& e = m_pBloque->m_aJugadores[k];
        if (!e.Presente()) {
            j.m_bFueraPartido = 1;
            continue;
        }
        j.m_Entrada.m_nId = e.m_nId;
        // The counters so far (a rebuilt side keeps what its players did).
        for (int c = 0; c < kNumEstadisticasSim; ++c)
            j.m_anEstadisticas[c] = e.m_Estadisticas.m_anContador[c];
        std::snprintf(j.m_Entrada.m_szNombre, sizeof j.m_Entrada.m_szNombre, "%s",
                      e.m_pszNombre ? e.m_pszNombre : "");
        j.m_nDemarcacion = e.m_nDemarcacion;
        j.m_bFueraPartido = e.Disponible() ? 0 : 1;
        j.m_bEnCampo = j.m_bFueraPartido ? 0 : 1;
        j.m_nPotencia = std::clamp(e.m_anExtra[5] > 0 ? e.m_anExtra[5] : 70, 30, 100);
        // A goalkeeper's shooting rating is low, but his goal kicks and throws carry: his power
        // value is his kicking, at least 75.
        if (k == 0)
            j.m_nPotencia = std::max(j.m_nPotencia, 75);
        j.m_nCentro = std::clamp(e.m_anExtra[2] > 0 ? e.m_anExtra[2] : 70, 30, 100);
        j.m_nCalidad = std::clamp(e.m_nMedia > 0 ? e.m_nMedia : 70, 30, 100);
        // 5.5 to 8 m/s by the pace rating, per tick.
        const int ritmo = std::clamp(e.m_anCualidades[0] > 0 ? e.m_anCualidades[0] : 70, 0, 100);
        j.m_fVelocidadMax = (5.5f + 2.5f * static_cast<float>(ritmo) / 100.0f) / 30.0f;
    }
    ColocarJugadores();
}

void CEquipoSim::DevolverEstadisticas(int minuto)
{
    const int jugados = std::max(0, minuto - m_nMinutoEstadisticas);
    m_nMinutoEstadisticas = std::max(m_nMinutoEstadisticas, minuto);
    if (!m_pBloque)
        return;
    for (int k = 0; k < m_nNumJugadores && k < CEquipoControl::kNumJugadores; ++k) {
        CJugadorSim& j = m_aJugadores[k];
        CJugadorControl& e = m_pBloque->m_aJugadores[k];
        if (!e.Presente() || e.m_nId != j.m_Entrada.m_nId)
            continue;
        if (!j.m_bFueraPartido)
            j.m_anEstadisticas[1] += static_cast<uint32_t>(jugados);
        j.m_anEstadisticas[12] = static_cast<uint32_t>(e.m_bAmonestado + e.m_bExpulsado);
        j.m_anEstadisticas[kEstLesionado] = e.m_bLesionado;
        j.m_anEstadisticas[kEstRetirado] = static_cast<uint32_t>(e.m_bExpulsado + e.m_bLesionado);
        for (int c = 1; c < kNumEstadisticasSim; ++c)
            e.m_Estadisticas.m_anContador[c] = j.m_anEstadisticas[c];
    }
}

void CEquipoSim::ColocarJugadores()
{
    CSimulador* s = m_pSim;
    const uint32_t estado = s ? s->m_nEstado : 0;
    const int periodo = s ? s->m_nPeriodo : 0;
    const float sentido = m_nLado == (periodo & 1) ? 1.0f : -1.0f;
    for (int i = 0; i < m_nNumJugadores; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        j.ResetPosition(estado);
        j.m_fX = j.m_fXSitio * sentido;
        j.m_fY = j.m_fYSitio * sentido;
        j.m_fRumbo = sentido > 0.0f ? 0.0f : 3.14159265f;
    }
    if (!s)
        return;
    // The taker at the ball.
    if (CJugadorSim* t = s->m_pEjecutor; t && t->m_pEquipo == this) {
        const C3DPoint p = s->m_Balon.m_vPuntoSaque;
        if (!(t->EsPortero() && s->m_Balon.m_pPoseedor == t)) {
            t->m_fX = p.x - sentido * 0.3f;
            t->m_fY = p.y;
        }
    }
}

void CEquipoSim::RecalcularTactica()
{
    // The player who goes for the ball: the nearest outfield player to where it will be.
    if (!m_pSim)
        return;
    const C3DPoint meta = m_pSim->m_Balon.PosicionPrevista(8);
    m_pPerseguidor = MasCercano(meta, false);
}

void CEquipoSim::ReiniciarObjetivos()
{
    m_pPerseguidor = nullptr;
    m_bPaseEnCurso = 0;
    m_pAdelantado = nullptr;
}

CJugadorSim* CEquipoSim::MasCercano(const C3DPoint& p, bool conPortero) const
{
    CJugadorSim* mejor = nullptr;
    float d = 0.0f;
    for (int i = conPortero ? 0 : 1; i < m_nNumJugadores; ++i) {
        CJugadorSim& j = const_cast<CJugadorSim&>(m_aJugadores[i]);
        if (j.m_bFueraPartido)
            continue;
        const float dj = C3DPoint(p.x - j.m_fX, p.y - j.m_fY, 0.0f).ModuloXY();
        if (!mejor || dj < d) {
            mejor = &j;
            d = dj;
        }
    }
    return mejor;
}

void CEquipoSim::PonerEncargado(int mando, CJugadorSim* jugador)
{
    for (int i = 0; i < m_nNumJugadores; ++i)
        if (m_aJugadores[i].m_nMando == mando)
            m_aJugadores[i].m_nMando = -1;
    if (jugador)
        jugador->m_nMando = mando;
}

CJugadorSim* CEquipoSim::ElegirEjecutor()
{
    if (m_nNumJugadores <= 0)
        return nullptr;
    CSimulador* s = m_pSim;
    const uint32_t estado = s ? s->m_nEstado : 0;
    auto disponible = [](const CJugadorSim& j) { return !j.m_bFueraPartido; };
    if (estado == CSimulador::kPenalti) {
        if (m_aTiradores.empty()) {
            // The five designated takers, the forwards first, then every other player.
            for (int i = m_nNumJugadores - 1; i >= 0; --i)
                m_aTiradores.push_back(&m_aJugadores[i]);
        }
        const bool tanda = s && s->m_nPeriodo == 4;
        for (CJugadorSim* j : m_aTiradores)
            if (disponible(*j) && (!tanda || j->m_nOrdenTanda == 0)) {
                if (tanda)
                    j->m_nOrdenTanda = 1;
                return j;
            }
        // Everyone has kicked: the round starts again.
        for (CJugadorSim* j : m_aTiradores)
            j->m_nOrdenTanda = 0;
        for (CJugadorSim* j : m_aTiradores)
            if (disponible(*j)) {
                if (tanda)
                    j->m_nOrdenTanda = 1;
                return j;
            }
    } else if (estado == CSimulador::kSaquePuerta || estado == CSimulador::kSecPuerta) {
        // The goalkeeper takes the goal kick (chosen already in the stoppage before it).
        if (disponible(m_aJugadores[0]))
            return &m_aJugadores[0];
    } else if (estado == CSimulador::kSaqueCentro || estado == CSimulador::kSecInicio || estado == CSimulador::kSecGol) {
        for (int i = m_nNumJugadores - 1; i > 0; --i)
            if (disponible(m_aJugadores[i]))
                return &m_aJugadores[i];
    } else if (s) {
        if (CJugadorSim* j = MasCercano(s->m_Balon.m_vPuntoSaque, false))
            return j;
    }
    return m_nNumJugadores > 1 ? &m_aJugadores[1] : &m_aJugadores[0];
}

void CEquipoSim::Actualizar()
{
    for (int i = 0; i < m_nNumJugadores; ++i)
        m_aJugadores[i].Mover();
}
