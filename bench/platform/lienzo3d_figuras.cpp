// Speed of one match tick of the figures: 25 figures of 700 triangles posed from a clip and skinned on the CPU.
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/lienzo/3d/animacion.h"
#include "platform/lienzo/3d/esqueleto.h"
#include "platform/lienzo/3d/malla.h"

namespace {
constexpr int kFigurasBanco = 25;
constexpr int kLadosTuboBanco = 8;

// A figure of 700 triangles on the reference skeleton: a tube of 8 sides and
// 3 rings (32 triangles) along each of the 21 bones, and a fan of 28 at the pelvis.
void MallaBanco(const SHuesoDef* h, CGFX3DMallaElastica& m)
{
    C3DPoint reposo[CEsqHum::kNumHuesos];
    reposo[0] = C3DPoint(0, 0, CEsqHum::kAlturaPelvis);
    for (int pasada = 0; pasada < 2; ++pasada)  // the toes come before their feet
        for (int i = 1; i < CEsqHum::kNumHuesos; ++i)
            reposo[i] = reposo[h[i].nPadre] + h[i].vOffset;
    std::vector<SVerticePiel> v;
    std::vector<uint32_t> t;
    for (int i = 1; i < CEsqHum::kNumHuesos; ++i) {
        const int p = h[i].nPadre;
        const uint32_t base = static_cast<uint32_t>(v.size());
        for (int anillo = 0; anillo < 3; ++anillo) {
            const C3DPoint centro = reposo[p] + (reposo[i] - reposo[p]) * (0.5f * static_cast<float>(anillo));
            for (int k = 0; k < kLadosTuboBanco; ++k) {
                const float a = kDosPi3D * static_cast<float>(k) / kLadosTuboBanco;
                SVerticePiel x;
                x.vNormal = C3DPoint(std::cos(a), std::sin(a), 0);
                x.vPos = centro + x.vNormal * 5.0f;
                x.nHueso[0] = static_cast<uint8_t>(anillo == 2 ? i : p);
                x.nHueso[1] = static_cast<uint8_t>(i);
                x.fPeso = anillo == 1 ? 0.5f : 1.0f;
                v.push_back(x);
            }
        }
        for (int anillo = 0; anillo < 2; ++anillo)
            for (int k = 0; k < kLadosTuboBanco; ++k) {
                const uint32_t a = base + static_cast<uint32_t>(anillo * kLadosTuboBanco + k);
                const uint32_t b = base + static_cast<uint32_t>(anillo * kLadosTuboBanco + (k + 1) % kLadosTuboBanco);
                t.insert(t.end(), {a, b, a + kLadosTuboBanco, b, b + kLadosTuboBanco, a + kLadosTuboBanco});
            }
    }
    const uint32_t centro = static_cast<uint32_t>(v.size());
    SVerticePiel c;
    c.vPos = reposo[0];
    v.push_back(c);
    for (int k = 0; k < 28; ++k) {
        SVerticePiel x;
        const float a = kDosPi3D * static_cast<float>(k) / 28.0f;
        x.vPos = reposo[0] + C3DPoint(std::cos(a), std::sin(a), 0) * 15.0f;
        v.push_back(x);
    }
    for (uint32_t k = 0; k < 28; ++k)
        t.insert(t.end(), {centro, centro + 1 + k, centro + 1 + (k + 1) % 28});
    SSubmodelo s;
    s.nNum = static_cast<uint32_t>(t.size() / 3);
    m.CreateDesdeDatos(v.data(), static_cast<int>(v.size()), t.data(), static_cast<int>(t.size() / 3), &s, 1,
                       reposo[0]);
}

// A running clip of 24 frames: every bone swings on a sine, the pelvis travels along -y.
void ClipBanco(CAnimacion& a)
{
    const int frames = 24;
    std::vector<C3DPoint> pelvis;
    std::vector<Quat> rot;
    for (int f = 0; f < frames; ++f) {
        const float fase = kDosPi3D * static_cast<float>(f) / frames;
        pelvis.emplace_back(0.0f, -18.0f * f, CEsqHum::kAlturaPelvis + 3.0f * std::sin(2 * fase));
        for (int i = 0; i < CEsqHum::kNumHuesos; ++i)
            rot.push_back(Quat::DesdeEje(C3DPoint(1, 0, 0), 0.5f * std::sin(fase + 0.3f * static_cast<float>(i))));
    }
    a.CreateDesdeDatos(frames, CEsqHum::kNumHuesos, pelvis.data(), rot.data(), -1, -1, nullptr);
    a.PrepararPistas();
    a.AnguloCalibracion();
}
}  // namespace

// One tick: every figure poses its skeleton at its frame, computes the bones
// and skins its mesh into the vertex array the renderer draws.
void BM_PosarYDeformar25Figuras(benchmark::State& estado)
{
    SHuesoDef h[CEsqHum::kNumHuesos];
    CEsqHum::HuesosReferencia(h);
    CEsqHum comun;
    comun.CreateDesdeHuesos(h, CEsqHum::kNumHuesos, 30, 500, 6);
    CGFX3DMallaElastica mallaComun;
    MallaBanco(h, mallaComun);
    CAnimacion clip;
    ClipBanco(clip);
    std::vector<std::unique_ptr<CEsqHum>> esq;
    std::vector<std::unique_ptr<CGFX3DMallaElastica>> mallas;
    for (int i = 0; i < kFigurasBanco; ++i) {
        esq.push_back(std::make_unique<CEsqHum>());
        esq.back()->Create(comun);
        mallas.push_back(std::make_unique<CGFX3DMallaElastica>());
        mallas.back()->Create(mallaComun);
        mallas.back()->SetEsqueleto(esq.back().get());
    }
    int tick = 0;
    for (auto _ : estado) {
        for (int i = 0; i < kFigurasBanco; ++i) {
            CEsqHum& e = *esq[static_cast<std::size_t>(i)];
            e.PonPose(clip, tick + i);
            e.AnimaHuesos();
            e.CalcVPosQuatAbs();
            mallas[static_cast<std::size_t>(i)]->Deforma();
            benchmark::DoNotOptimize(mallas[static_cast<std::size_t>(i)]->GetVertices().data());
        }
        ++tick;
    }
    estado.counters["triangulos"] = static_cast<double>(mallaComun.GetIndices().size() / 3);
}
BENCHMARK(BM_PosarYDeformar25Figuras)->Unit(benchmark::kMicrosecond);
