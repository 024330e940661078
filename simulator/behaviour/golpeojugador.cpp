// The numbers of a player's strike: the speed cap by distance, the error of a planned kick by the
// kicker's accuracy, and the power shot's aim.
#include <cmath>

#include "platform/lienzo/aleatorio.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/presentation/camarapartido.h"
#include "simulator/simulador.h"

namespace {

constexpr float kGradoGolpe = 3.14159265358979f / 180.0f;

// km/h to metres per tick.
float KmhATick(float kmh)
{
    return kmh * 1000.0f / 3600.0f / 30.0f;
}

// A draw in [0, 1] on the 32,000 steps of the match's generator.
float FraccionGolpe()
{
    return static_cast<float>(AleatorioEntre(0, 32000)) / 32000.0f;
}

}  // namespace

float CJugadorSim::TopeVelocidadGolpe(float distancia, int registro)
{
    float kmh = 150.0f;
    if (distancia >= 50.0f || (registro >= 164 && registro <= 180) || (registro >= 185 && registro <= 188))
        kmh = 100.0f;
    else if (distancia >= 40.0f)
        kmh = 120.0f;
    else if (distancia >= 30.0f)
        kmh = 140.0f;
    return KmhATick(kmh);
}

C3DPoint CJugadorSim::LimitarGolpe(const C3DPoint& v, float distancia, int registro)
{
    const float tope = TopeVelocidadGolpe(distancia, registro);
    const float m = v.Modulo();
    return m > tope ? v * (tope / m) : v;
}

float CJugadorSim::ErrorGolpe(float distancia)
{
    if (distancia <= 7.0f)
        return 0.1f;
    if (distancia >= 50.0f)
        return 4.0f;
    return 0.1f + (distancia - 7.0f) * (3.9f / 43.0f);
}

void CJugadorSim::FallarGolpe(C3DPoint& objetivo, float& elevacion, float distancia) const
{
    if (EsPortero())
        return;
    const float e = ErrorGolpe(distancia);
    const float k = 1.0f - static_cast<float>(m_nCualidad13) * 0.01f;
    const float lado = (-2.0f * k + 4.0f * k * FraccionGolpe()) * e;
    objetivo.x += lado;
    objetivo.y += lado;
    objetivo.z += ((1.0f - k) + 2.0f * k * FraccionGolpe()) * e * 0.2f;
    elevacion += (-k + 2.0f * k * FraccionGolpe()) * kGradoGolpe;
}

C3DPoint CJugadorSim::ObjetivoDisparoFuerte() const
{
    return PorteriaRival() + C3DPoint(0.0f, static_cast<float>(Random() % 7 - 3), 1.5f);
}

void CJugadorSim::PasoTiro()
{
    CSimulador* s = Simulador();
    if (!s || s->m_Balon.m_pPoseedor != this) {
        m_nFrameTiro = 0;
        return;
    }
    if (m_nFrameTiro == 0)
        m_nTipoAnimacion = kTipoTiro;
    // He runs on with the ball as he shapes to shoot, and strikes it at the record's contact frame.
    if (++m_nFrameTiro < kFrameContactoTiro) {
        Conducir(m_vDestino);
        return;
    }
    m_nFrameTiro = 0;
    if (m_nTipoAnimacion == kTipoTiro)
        m_nTipoAnimacion = 0;
    Tirar();
}
