// The zone grid: 18-metre end strips and four inner strips either side of the long axis within
// 22 m of it, and quarters of the two wide bands towards the touchlines.
#include "simulator/zonacampo.h"

#include <algorithm>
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
// The zones' widened spans along one axis cut at every span end: the zones that hold a value at each
// cut, and the zones that hold the values between a cut and the next (a span holds all of such a
// gap or none of it, its ends being cuts).
struct SEjeZonas {
    float afCorte[2 * CZonaCampo::kNumZonas] = {};
    uint32_t anEnCorte[2 * CZonaCampo::kNumZonas] = {};
    uint32_t anTrasCorte[2 * CZonaCampo::kNumZonas] = {};  // 0 after the last cut
    int n = 0;
};
SEjeZonas g_EjeZonasX, g_EjeZonasY;
float g_fLargoZonas = 0.0f;
float g_fAnchoZonas = 0.0f;
bool g_bZonasHechas = false;

void HacerEjeZonas(SEjeZonas& eje, const float* desde, const float* hasta)
{
    eje.n = 0;
    for (int i = 0; i < CZonaCampo::kNumZonas; ++i)
        for (float v : {desde[i], hasta[i]}) {
            bool esta = false;
            for (int k = 0; k < eje.n && !esta; ++k)
                esta = eje.afCorte[k] == v;
            if (!esta)
                eje.afCorte[eje.n++] = v;
        }
    std::sort(eje.afCorte, eje.afCorte + eje.n);
    for (int k = 0; k < eje.n; ++k) {
        const float c = eje.afCorte[k];
        eje.anEnCorte[k] = eje.anTrasCorte[k] = 0;
        for (int i = 0; i < CZonaCampo::kNumZonas; ++i) {
            if (desde[i] <= c && c <= hasta[i])
                eje.anEnCorte[k] |= 1u << i;
            if (k + 1 < eje.n && desde[i] <= c && eje.afCorte[k + 1] <= hasta[i])
                eje.anTrasCorte[k] |= 1u << i;
        }
    }
}

// The zones of the gap below the first cut above v, `lo` that cut's index.
uint32_t ZonasDelTramo(const SEjeZonas& eje, float v, int lo)
{
    if (lo == 0)
        return 0;
    return v == eje.afCorte[lo - 1] ? eje.anEnCorte[lo - 1] : eje.anTrasCorte[lo - 1];
}

// The index of the first cut above v (every cut for a value that is no number).
int PrimerCorteSobre(const SEjeZonas& eje, float v)
{
    int lo = 0, hi = eje.n;
    while (lo < hi) {
        const int m = (lo + hi) / 2;
        if (v < eje.afCorte[m])
            hi = m;
        else
            lo = m + 1;
    }
    return lo;
}

uint32_t ZonasDelEje(const SEjeZonas& eje, float v)
{
    return ZonasDelTramo(eje, v, PrimerCorteSobre(eje, v));
}

// Each build of the tables has its own number (0 never), which a kept gap carries.
uint32_t g_nConstruccion = 0;

// The cuts searched for v; the gap from the cut at or below v to the next one kept (below the
// first cut or from the last on nothing is kept).
[[gnu::noinline]] uint32_t BuscarTramo(const SEjeZonas& eje, float v, CZonaCampo::STramo& tramo)
{
    const int lo = PrimerCorteSobre(eje, v);
    if (lo >= 1 && lo < eje.n)
        tramo = {eje.afCorte[lo - 1], eje.afCorte[lo], eje.anTrasCorte[lo - 1], g_nConstruccion};
    return ZonasDelTramo(eje, v, lo);
}

// ZonasDelEje with the gap kept from the last search: a value strictly inside it is held by the
// zones that hold the gap, the search's own answer there.
[[gnu::always_inline]] inline uint32_t ZonasDelEje(const SEjeZonas& eje, float v, CZonaCampo::STramo& tramo)
{
    if (tramo.nConstruccion == g_nConstruccion && tramo.fDesde < v && v < tramo.fHasta)
        return tramo.nZonas;
    return BuscarTramo(eje, v, tramo);
}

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
    HacerEjeZonas(g_EjeZonasX, g_afZonaX0, g_afZonaX1);
    HacerEjeZonas(g_EjeZonasY, g_afZonaY0, g_afZonaY1);
    g_fLargoZonas = L;
    g_fAnchoZonas = W;
    g_nConstruccion = g_nConstruccion == UINT32_MAX ? 1 : g_nConstruccion + 1;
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
    // The first zone in order that holds it.
    const uint32_t zonas = ZonasQueContienen(x, y);
    m_nZona = zonas != 0 ? std::countr_zero(zonas) : kNinguna;
    return *this;
}

uint32_t CZonaCampo::ZonasQueContienen(float x, float y)
{
    static_assert(kNumZonas <= 32, "one bit a zone");
    if (!g_bZonasHechas)
        Construir(52.5f, 35.0f);
    const uint32_t zonas = ZonasDelEje(g_EjeZonasX, x);
    return zonas != 0 ? zonas & ZonasDelEje(g_EjeZonasY, y) : 0;
}

namespace {
// ZonaYZonas once the zones the point lies in are known.
int ZonaDeZonas(float x, float y, uint32_t zonas)
{
    if (!(std::fabs(x) > g_fLargoZonas) && !(std::fabs(y) > g_fAnchoZonas))
        return zonas != 0 ? std::countr_zero(zonas) : CZonaCampo::kNinguna;
    CZonaCampo z;
    return z.Buscar(x, y).m_nZona;
}
}  // namespace

int CZonaCampo::ZonaYZonas(float x, float y, uint32_t& zonas)
{
    zonas = ZonasQueContienen(x, y);
    return ZonaDeZonas(x, y, zonas);
}

int CZonaCampo::ZonaYZonas(float x, float y, uint32_t& zonas, STramos& tramos)
{
    if (!g_bZonasHechas)
        Construir(52.5f, 35.0f);
    const uint32_t enX = ZonasDelEje(g_EjeZonasX, x, tramos.x);
    zonas = enX != 0 ? enX & ZonasDelEje(g_EjeZonasY, y, tramos.y) : 0;
    return ZonaDeZonas(x, y, zonas);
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
