// An engine camera that keeps every call it is given (then does what the engine does), for the
// match camera's tests.
#pragma once
#include <vector>

#include "platform/lienzo/3d/camara.h"

namespace simtest {

class CCamaraGrabadora : public CGFX3DCamera {
public:
    enum ELlamada { kOjo, kOjoA, kObjetivo, kObjetivoA, kZoom, kZoomA, kAngular, kTick };
    struct SLlamada {
        ELlamada tipo;
        C3DPoint p;
        float valor = 0.0f;
    };

    void SetEye(const C3DPoint& p) override { Anota(kOjo, p), CGFX3DCamera::SetEye(p); }
    void SetEyeTo(const C3DPoint& p) override { Anota(kOjoA, p), CGFX3DCamera::SetEyeTo(p); }
    void SetTarget(const C3DPoint& p) override { Anota(kObjetivo, p), CGFX3DCamera::SetTarget(p); }
    void SetTargetTo(const C3DPoint& p) override { Anota(kObjetivoA, p), CGFX3DCamera::SetTargetTo(p); }
    void SetZoom(float z) override { Anota(kZoom, {}, z), CGFX3DCamera::SetZoom(z); }
    void SetZoomTo(float z) override { Anota(kZoomA, {}, z), CGFX3DCamera::SetZoomTo(z); }
    void SetAngular(float v) override { Anota(kAngular, {}, v), CGFX3DCamera::SetAngular(v); }
    void Tick(int ms) override { Anota(kTick, {}, static_cast<float>(ms)), CGFX3DCamera::Tick(ms); }

    int Cuenta(ELlamada t) const
    {
        int n = 0;
        for (const SLlamada& l : llamadas)
            n += l.tipo == t;
        return n;
    }
    // The last call of a kind (null when none).
    const SLlamada* Ultima(ELlamada t) const
    {
        for (auto it = llamadas.rbegin(); it != llamadas.rend(); ++it)
            if (it->tipo == t)
                return &*it;
        return nullptr;
    }
    // Milliseconds ticked in all.
    float MsTotales() const
    {
        float ms = 0.0f;
        for (const SLlamada& l : llamadas)
            if (l.tipo == kTick)
                ms += l.valor;
        return ms;
    }

    std::vector<SLlamada> llamadas;

private:
    void Anota(ELlamada t, const C3DPoint& p, float v = 0.0f) { llamadas.push_back({t, p, v}); }
};

}  // namespace simtest
