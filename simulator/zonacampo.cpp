// The zone grid: 18-metre end strips and four inner strips either side of the long axis within
// 22 m of it, and quarters of the two wide bands towards the touchlines.
#include "simulator/zonacampo.h"

#include <cmath>

namespace {

C3DPoint g_aCentrosZona[CZonaCampo::kNumZonas];
C3DPoint g_aMitadesZona[CZonaCampo::kNumZonas];
// Each zone widened by the margin: x from, x to, y from, y to.
struct SLimitesZona {
    float x0, x1, y0, y1;
};
SLimitesZona g_aLimitesZona[CZonaCampo::kNumZonas];
float g_fLargoZonas = 0.0f;
float g_fAnchoZonas = 0.0f;
bool g_bZonasHechas = false;

void PonerZona(int i, float x0, float x1, float y0, float y1)
{
    g_aCentrosZona[i] = C3DPoint((x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0.0f);
    g_aMitadesZona[i] = C3DPoint((x1 - x0) * 0.5f, (y1 - y0) * 0.5f, 0.0f);
    const C3DPoint& c = g_aCentrosZona[i];
    const C3DPoint& m = g_aMitadesZona[i];
    const float mx = m.x + CZonaCampo::kMargen, my = m.y + CZonaCampo::kMargen;
    g_aLimitesZona[i] = {c.x - mx, c.x + mx, c.y - my, c.y + my};
}

bool DentroZona(int i, float x, float y)
{
    const SLimitesZona& l = g_aLimitesZona[i];
    return l.x0 <= x && x <= l.x1 && l.y0 <= y && y <= l.y1;
}

}  // namespace

void CZonaCampo::Inicializar(float L, float W)
{
    g_bZonasHechas = false;
    Construir(L, W);
}

void CZonaCampo::Construir(float L, float W)
{
    if (g_bZonasHechas)
        return;
    const float cuartos[5] = {-L, -L / 2.0f, 0.0f, L / 2.0f, L};
    const float sextos[7] = {-L, -L + 18.0f, -L / 2.0f + 9.0f, 0.0f, L / 2.0f - 9.0f, L - 18.0f, L};
    for (int k = 0; k < 4; ++k) {
        PonerZona(k, cuartos[k], cuartos[k + 1], 22.0f, W);
        PonerZona(16 + k, cuartos[k], cuartos[k + 1], -W, -22.0f);
    }
    for (int k = 0; k < 6; ++k) {
        PonerZona(4 + k, sextos[k], sextos[k + 1], 0.0f, 22.0f);
        PonerZona(10 + k, sextos[k], sextos[k + 1], -22.0f, 0.0f);
    }
    g_fLargoZonas = L;
    g_fAnchoZonas = W;
    g_bZonasHechas = true;
}

CZonaCampo& CZonaCampo::Buscar(float x, float y)
{
    if (!g_bZonasHechas)
        Construir(52.5f, 35.0f);
    const float L = g_fLargoZonas, W = g_fAnchoZonas;
    if (std::fabs(x) > L)
        x = x > 0.0f ? L : -L;
    if (std::fabs(y) > W)
        y = y > 0.0f ? W : -W;
    m_nZona = kNinguna;
    for (int i = 0; i < kNumZonas; ++i)
        if (DentroZona(i, x, y)) {
            m_nZona = i;
            break;
        }
    return *this;
}

uint32_t CZonaCampo::ZonasQueContienen(float x, float y)
{
    uint32_t zonas = 0;
    for (int i = 0; i < kNumZonas; ++i)
        if (DentroZona(i, x, y))
            zonas |= 1u << i;
    return zonas;
}

bool CZonaCampo::Contiene(const float* punto) const
{
    if (m_nZona < 0 || m_nZona >= kNumZonas || !punto)
        return false;
    return DentroZona(m_nZona, punto[0], punto[1]);
}

C3DPoint CZonaCampo::Centro(int zona)
{
    return g_aCentrosZona[zona >= 0 && zona < kNumZonas ? zona : 0];
}

C3DPoint CZonaCampo::Mitad(int zona)
{
    return g_aMitadesZona[zona >= 0 && zona < kNumZonas ? zona : 0];
}
