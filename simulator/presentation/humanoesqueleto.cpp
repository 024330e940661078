// The hidden drawing mode of a human figure: its skeleton as wire lines in the side's colour, with
// each bone's axes.
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/lienzo/gl/dispositivo3d.h"
#include "simulator/presentation/humanosim.h"

namespace {
// Tied to kPasoCabeza: 15 steps of 0.41887903 make 6.2831855, one full turn, so changing either
// alone leaves the circle open or overlapping.
constexpr int kSegmentosCabeza = 15;
constexpr float kPasoCabeza = 0.41887903f;  // a fifteenth of a turn
constexpr float kRadioCabeza = 0.1f;
constexpr float kAlturaCabeza = 0.2f;
constexpr float kLargoEje = 0.1f;
constexpr int kHuesoCabeza = 5;
}  // namespace

uint32_t CHumanoSim::ColorEsqueleto(int bando)
{
    switch (bando) {
    case 0: return 0x00FFFF;
    case 1: return 0xFFFFFF;
    default: return 0xFF0000;
    }
}

// Fills lists of point pairs, two consecutive points per segment: `lado` takes the head circle and
// the bones, `ejes[e]` the bones' axis e. Old contents are dropped first, so without bones all
// four come back empty.
void CHumanoSim::LineasEsqueleto(std::vector<C3DPoint>& lado, std::vector<C3DPoint> ejes[3]) const
{
    lado.clear();
    for (int e = 0; e < 3; ++e)
        ejes[e].clear();
    const int n = m_Esq.GetNumHuesos();
    if (n <= 0)
        return;
    auto mundo = [&](int h) { return m_Malla.ModeloAMundo(m_Esq.GetHueso(h)); };
    if (kHuesoCabeza < n) {
        // The offset is added after the change to world space, so the circle stays level and 0.2
        // up in world z however the figure leans.
        const C3DPoint c = mundo(kHuesoCabeza) + C3DPoint(0.0f, 0.0f, kAlturaCabeza);
        for (int k = 0; k < kSegmentosCabeza; ++k) {
            const float a0 = kPasoCabeza * static_cast<float>(k), a1 = kPasoCabeza * static_cast<float>(k + 1);
            lado.push_back(c + C3DPoint(std::cos(a0), std::sin(a0), 0.0f) * kRadioCabeza);
            lado.push_back(c + C3DPoint(std::cos(a1), std::sin(a1), 0.0f) * kRadioCabeza);
        }
    }
    const C3DPoint unidades[3] = {C3DPoint(1, 0, 0), C3DPoint(0, 1, 0), C3DPoint(0, 0, 1)};
    for (int h = 0; h < n; ++h) {
        const C3DPoint p = mundo(h);
        const int padre = m_Esq.GetDefHueso(h).nPadre;
        // A bone whose parent index is outside 0 to n - 1 adds no line, yet still gets its axes.
        if (padre >= 0 && padre < n) {
            lado.push_back(mundo(padre));
            lado.push_back(p);
        }
        for (int e = 0; e < 3; ++e) {
            // The axis turned by the bone, then taken into the world by the mesh.
            C3DPoint d = m_Malla.ModeloAMundo(m_Esq.GetHueso(h) + m_Esq.GetQuatAbs(h).Rota(unidades[e])) - p;
            const float largo = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
            // A mesh that flattens this axis to nothing would otherwise cause a division by zero
            // below.
            if (largo <= 0.0f)
                continue;
            // Undoes any mesh scale: a difference of length 2 is multiplied by 0.05, giving 0.1.
            d = d * (kLargoEje / largo);
            ejes[e].push_back(p);
            ejes[e].push_back(p + d);
        }
    }
}

void CHumanoSim::DibujarEsqueleto(uint32_t colorLado) const
{
    if (!gDeviceActual)
        return;
    std::vector<C3DPoint> lado, ejes[3];
    LineasEsqueleto(lado, ejes);
    // The count passed is of points, not segments: the head circle alone contributes 30.
    gDeviceActual->DrawLineas3D(lado.data(), static_cast<int>(lado.size()), colorLado);
    const uint32_t colores[3] = {0xFF0000, 0x00FF00, 0x0000FF};
    for (int e = 0; e < 3; ++e)
        gDeviceActual->DrawLineas3D(ejes[e].data(), static_cast<int>(ejes[e].size()), colores[e]);
}
