// A tackle's outcome at its contact frame: how far it reaches, whether it wins the ball, whether
// the carrier is brought down, whether it is a foul with or without a card, and where the free
// kick or penalty is taken.
#include <algorithm>
#include <cmath>

#include "platform/lienzo/aleatorio.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/presentation/camarapartido.h"
#include "simulator/simulador.h"

namespace {

constexpr float kGradoEntrada = 3.14159265358979f / 180.0f;

float MitadCampo(const CJugadorSim& j, bool largo)
{
    const CSimulador* s = j.Simulador();
    if (largo)
        return s ? s->m_fMitadLargo : 52.5f;
    return s ? s->m_fMitadAncho : 34.0f;
}

}  // namespace

bool CJugadorSim::EnCampoPropio(const C3DPoint& p) const
{
    return p.x * PropiaPorteria().x > 0.0f;
}

float CJugadorSim::AlcanceEntrada(bool dePie, const CJugadorSim& victima) const
{
    float r = 1.3f;
    if (dePie && ControladoPorHumano())
        r = EnCampoPropio(Posicion()) ? 1.2f : 0.6f;
    if (victima.ControladoPorHumano())
        r = 1.6f;
    return r;
}

bool CJugadorSim::EntradaGanada(float distancia, float alcance, const CJugadorSim& victima) const
{
    return distancia < alcance && (victima.m_nCualidad11 < m_nCualidad9 || AleatorioEntre(0, 999) < 500);
}

bool CJugadorSim::ContactoEntrada(bool dePie, bool& derribo) const
{
    derribo = false;
    if (!EsPortero() && (dePie || AleatorioEntre(0, 999) >= 600))
        return false;
    derribo = EsPortero() || Random() % 1000 < 150;
    return true;
}

bool CJugadorSim::DecidirFalta(float angulo, bool contacto, bool& tarjeta) const
{
    tarjeta = false;
    const float limite = (25.0f + 0.15f * static_cast<float>(m_nCualidad3)) * kGradoEntrada;
    bool falta = false;
    if (std::fabs(NormalizarAnguloJugador(angulo)) >= limite) {
        falta = contacto && Random() % 1000 < 200;
        tarjeta = falta && Random() % 1000 < 200;
    } else if (contacto) {
        if (Random() % 1000 < 300) {
            falta = true;
        } else if (Random() % 1000 < 300) {
            falta = true;
            tarjeta = true;
        } else if (Random() % 1000 < 400) {
            falta = true;
        }
    }
    // No card in a networked match, nor for a player already booked when he came on.
    const CSimulador* s = Simulador();
    if ((s && s->m_nRolRed != 0) || m_bDatoFichaB)
        tarjeta = false;
    return falta;
}

C3DPoint CJugadorSim::PuntoDeFalta(const C3DPoint& contacto, const CJugadorSim& victima, bool& penalti) const
{
    const float L2 = MitadCampo(*this, true), W2 = MitadCampo(*this, false);
    C3DPoint p(std::clamp(contacto.x, -L2 + 0.1f, L2 - 0.1f), std::clamp(contacto.y, -W2 + 0.1f, W2 - 0.1f), 0.0f);
    const C3DPoint v = victima.Posicion();
    penalti = EnAreaPropia(p) || (EnAreaPenalti(v, L2, W2) && EnCampoPropio(v));
    return penalti ? PropioPuntoPenalti() : p;
}
