// The player's contact with the ball: the goals' net boxes, how far the ball may stray from him
// before it escapes, and when he can meet a moving point.
#include <algorithm>
#include <cmath>

#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

constexpr float kPiContacto = 3.14159265358979f;
constexpr float kCarreraContacto = 0.203588f;  // a run, for a point off his heading
constexpr float kSprintContacto = 0.356279f;   // a sprint, for one ahead of him

}  // namespace

bool CJugadorSim::DentroDePorteria(const C3DPoint& p) const
{
    const CSimulador* s = Simulador();
    const float l = s ? s->m_fMitadLargo : 52.5f;
    if (!(p.z > -0.0000153f && p.z < 2.28f))
        return false;
    if (p.x >= 0.0f)
        return p.x > l && p.x < l + 1.9f && p.y > -3.7f && p.y < 3.8f;
    return p.x > -l - 1.9f && p.x < -l && p.y > -3.85f && p.y < 3.7f;
}

float CJugadorSim::RadioSujecion() const
{
    const int tipo = m_nTipoAnimacion;
    if (tipo == 16 || tipo == 19 || tipo == 20) {
        if (!EquipoGestionadoPorHumano())
            return 1.3f;
        const float q = static_cast<float>(m_nCualidad8);
        if (q < 40.0f)
            return 0.3f;
        if (q > 100.0f)
            return 1.2f;
        return 0.3f + (q - 40.0f) * (0.9f / 60.0f);
    }
    return ControladoPorHumano() ? 2.0f : 1.3f;
}

int CJugadorSim::TiempoInterceptacion(C3DPoint& p, const C3DPoint& v) const
{
    const CSimulador* s = Simulador();
    const float mitadLargo = s ? s->m_fMitadLargo : 52.5f;
    const float mitadAncho = s ? s->m_fMitadAncho : 34.0f;
    const float rapidez = std::max(0.0f, m_fVelocidad);
    // His next step: his speed along the way to where he is going (his heading when he is there).
    float rumboPaso = m_fRumbo;
    const C3DPoint haciaDestino(m_vDestino.x - m_fX, m_vDestino.y - m_fY, 0.0f);
    if (haciaDestino.ModuloXY() > 1e-4f)
        rumboPaso = AnguloDesdeVector(haciaDestino.x, haciaDestino.y);
    const C3DPoint u(std::cos(rumboPaso) * rapidez, std::sin(rumboPaso) * rapidez, 0.0f);
    const float f = rapidez > 0.0f ? 1.0f : 0.0f;
    float mejor = 100000000.0f;
    int hallado = 0;
    int n = 10000;
    C3DPoint encuentro = p;
    for (int t = 0; t < 100; ++t) {
        const C3DPoint q = p + v * static_cast<float>(t);
        const float ex = q.x - m_fX - u.x;
        const float ey = q.y - m_fY - u.y;
        const float d2 = ex * ex + ey * ey;
        if (d2 >= mejor || std::fabs(q.x) > mitadLargo || std::fabs(q.y) > mitadAncho)
            break;
        const float giro = DiferenciaAngular(AnguloDesdeVector(q.x - m_fX, q.y - m_fY), m_fRumbo);
        n = static_cast<int>(f + std::sqrt(d2) / (giro >= kPiContacto / 4.0f ? kCarreraContacto : kSprintContacto));
        if (n <= t || rapidez == 0.0f) {
            hallado = n <= t ? n : t;
            mejor = d2;
            encuentro = q;
        }
    }
    if (hallado != 0) {
        p = encuentro;
        return hallado;
    }
    return n;
}
