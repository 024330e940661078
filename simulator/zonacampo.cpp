// The zone grid: 18-metre end strips and four inner strips either side of the long axis within
// 22 m of it, and quarters of the two wide bands towards the touchlines.
#include "simulator/zonacampo.h"

#include <bit>
#include <cmath>

namespace {

C3DPoint g_aCentrosZona[CZonaCampo::kNumZonas];
C3DPoint g_aMitadesZona[CZonaCampo::kNumZonas];
// Each zone widened by the margin: x from, x to, y from, y to (one table each, tested side by side).
float g_afZonaX0[CZonaCampo::kNumZonas];
float g_afZonaX1[CZonaCampo::kNumZonas];
float g_afZonaY0[CZonaCampo::kNumZonas];
float g_afZonaY1[CZonaCampo::kNumZonas];
// The zones' distinct widened spans along x and along y, each with the zones that have it: a point
// lies in the zones of the x spans that hold its x and the y spans that hold its y.
struct STramoZonas {
    float a = 0.0f, b = 0.0f;
    uint32_t zonas = 0;
};
STramoZonas g_aTramosX[CZonaCampo::kNumZonas];
STramoZonas g_aTramosY[CZonaCampo::kNumZonas];
int g_nTramosX = 0;
int g_nTramosY = 0;

void AnadirTramo(STramoZonas* tramos, int& n, float a, float b, int zona)
{
    for (int k = 0; k < n; ++k)
        if (std::bit_cast<uint32_t>(tramos[k].a) == std::bit_cast<uint32_t>(a) &&
            std::bit_cast<uint32_t>(tramos[k].b) == std::bit_cast<uint32_t>(b)) {
            tramos[k].zonas |= 1u << zona;
            return;
        }
    tramos[n++] = {a, b, 1u << zona};
}

uint32_t ZonasDelTramo(const STramoZonas* tramos, int n, float v)
{
    uint32_t zonas = 0;
    for (int k = 0; k < n; ++k)
        if (tramos[k].a <= v && v <= tramos[k].b)
            zonas |= tramos[k].zonas;
    return zonas;
}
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
    g_afZonaX0[i] = c.x - mx;
    g_afZonaX1[i] = c.x + mx;
    g_afZonaY0[i] = c.y - my;
    g_afZonaY1[i] = c.y + my;
}

bool DentroZona(int i, float x, float y)
{
    return g_afZonaX0[i] <= x && x <= g_afZonaX1[i] && g_afZonaY0[i] <= y && y <= g_afZonaY1[i];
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
    g_nTramosX = g_nTramosY = 0;
    for (int i = 0; i < kNumZonas; ++i) {
        AnadirTramo(g_aTramosX, g_nTramosX, g_afZonaX0[i], g_afZonaX1[i], i);
        AnadirTramo(g_aTramosY, g_nTramosY, g_afZonaY0[i], g_afZonaY1[i], i);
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
    static_assert(kNumZonas <= 32, "one bit a zone");
    if (!g_bZonasHechas)
        Construir(52.5f, 35.0f);
    const uint32_t zonas = ZonasDelTramo(g_aTramosX, g_nTramosX, x);
    return zonas != 0 ? zonas & ZonasDelTramo(g_aTramosY, g_nTramosY, y) : 0;
}

bool CZonaCampo::Contiene(const float* punto) const
{
    if (m_nZona < 0 || m_nZona >= kNumZonas || !punto)
        return false;
    if (!g_bZonasHechas)
        Construir(52.5f, 35.0f);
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
