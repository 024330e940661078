// How far a figure's planted feet slide over the ground: its ankles (bones 17 and 21) taken in the
// world tick by tick, a foot counted down where it is within 1.5 cm of its lowest height there.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "simulator/presentation/humanosim.h"

struct CPiesAnotados {
    std::vector<C3DPoint> pies[2];

    void Anotar(const CHumanoSim& h)
    {
        pies[0].push_back(h.m_Malla.ModeloAMundo(h.m_Esq.GetHueso(17)));
        pies[1].push_back(h.m_Malla.ModeloAMundo(h.m_Esq.GetHueso(21)));
    }
};

// How often a foot was planted and the most it moved over the ground meanwhile (metres).
struct SResbalon {
    int apoyos = 0;
    float peor = 0.0f;
};

inline float SueloDelPie(const std::vector<C3DPoint>& p)
{
    float suelo = p[0].z;
    for (const C3DPoint& q : p)
        suelo = std::min(suelo, q.z);
    return suelo;
}

// Tick by tick: each tick at whose both ends the foot is down, its move over that tick.
inline SResbalon ResbalonPorTick(const std::vector<C3DPoint>& p)
{
    const float suelo = SueloDelPie(p);
    SResbalon r;
    for (std::size_t i = 1; i < p.size(); ++i) {
        if (p[i - 1].z > suelo + 0.015f || p[i].z > suelo + 0.015f)
            continue;
        ++r.apoyos;
        r.peor = std::max(r.peor, std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y));
    }
    return r;
}

// Stretch by stretch: each run of at least three ticks the foot stays down, its drift from the
// run's first tick to its last.
inline SResbalon ResbalonPorTramo(const std::vector<C3DPoint>& p)
{
    const float suelo = SueloDelPie(p);
    SResbalon r;
    for (std::size_t i = 0; i < p.size();) {
        if (p[i].z > suelo + 0.015f) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j + 1 < p.size() && p[j + 1].z <= suelo + 0.015f)
            ++j;
        if (j - i >= 2) {
            ++r.apoyos;
            r.peor = std::max(r.peor, std::hypot(p[j].x - p[i].x, p[j].y - p[i].y));
        }
        i = j + 1;
    }
    return r;
}
