// What a 3D asset that its reader accepted must keep, and the uses of it that must stay in
// bounds: one function a kind of asset, shared by the damaged-asset tests and the asset fuzz
// target. Each reads the bytes, checks the invariants the engine relies on in order and uses the
// asset only once they hold; its answer says whether the reader took the file and, if an
// invariant did not hold, which one.
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lienzo/3d/animacion.h"
#include "platform/lienzo/3d/esqueleto.h"
#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/3d/mapa.h"
#include "platform/lienzo/3d/modelo.h"

namespace muestras3d {

struct SUsoActivo {
    bool aceptado = false;  // the reader took the bytes
    std::string fallo;      // the first invariant that did not hold; empty when all held
};

// Reads the bytes into a new T with `leer`; once the reader took them, `usar` checks and uses
// the asset and answers the first invariant that did not hold ("" when all held).
template <class T, class FnLeer, class FnUsar>
SUsoActivo Leido(FnLeer leer, FnUsar usar)
{
    SUsoActivo r;
    T x;
    r.aceptado = leer(x);
    if (r.aceptado)
        r.fallo = usar(x);
    return r;
}

// Triangles whose corners are all among the vertices.
inline std::string FalloIndices(const std::vector<uint32_t>& indices, int vertices)
{
    for (uint32_t i : indices)
        if (i >= static_cast<uint32_t>(vertices))
            return "index " + std::to_string(i) + " past the vertices";
    return "";
}

// The steps that make a loaded or built clip ready to play, in the order the engine runs them.
inline void PrepararClip(CAnimacion& a)
{
    a.PrepararPistas();
    a.AnguloCalibracion();
}

// A skeleton: every bone is posed once, parents first.
inline SUsoActivo UsarEsqueleto(const std::vector<uint8_t>& d)
{
    return Leido<CEsqHum>([&](CEsqHum& x) { return x.CreateMemoria(d.data(), d.size(), 30, 500, 6); },
                          [](CEsqHum& x) -> std::string {
                              if (x.Orden().size() != static_cast<std::size_t>(x.GetNumHuesos()))
                                  return "the pose order does not hold every bone once";
                              for (int k = 1; k < x.GetNumHuesos(); ++k) {
                                  const int i = x.Orden()[static_cast<std::size_t>(k)];
                                  const int p = x.GetDefHueso(i).nPadre;
                                  if (p < 0 || p >= x.GetNumHuesos())
                                      return "bone " + std::to_string(i) + " has parent " + std::to_string(p);
                              }
                              x.CalcVPosQuatAbs();
                              return "";
                          });
}

// An animation of the reference skeleton: its contact window inside its frames with a hook a
// frame of it, a finite speed once prepared, and a pose past its last frame on `esqueleto`.
inline SUsoActivo UsarAnimacion(const std::vector<uint8_t>& d, const CEsqHum& esqueleto)
{
    return Leido<CAnimacion>(
        [&](CAnimacion& x) {
            x.SetNumHuesos(CEsqHum::kNumHuesos);
            return x.LoadMemoria(d.data(), d.size());
        },
        [&](CAnimacion& x) -> std::string {
            if (x.GetNumFrames() < 1 || x.GetNumHuesos() != CEsqHum::kNumHuesos)
                return "frames " + std::to_string(x.GetNumFrames()) + ", bones " + std::to_string(x.GetNumHuesos());
            if (x.TieneVentana() && x.GetUltimoContacto() > x.GetNumFrames() - 1)
                return "the contact window ends past the last frame";
            if (x.TieneVentana() && x.GetNumHooks() != x.GetUltimoContacto() - x.GetPrimerContacto() + 1)
                return "the hooks are not one a frame of the contact window";
            PrepararClip(x);
            if (!std::isfinite(x.GetVelocidad()))
                return "the prepared speed is not finite";
            CEsqHum f;
            f.Create(esqueleto);
            f.PonPose(x, x.GetNumFrames() + 3);
            f.CalcVPosQuatAbs();
            return "";
        });
}

// A skinned mesh: its triangles and submodels inside its vertices, deformed on `esqueleto`
// into as many vertices as it has.
inline SUsoActivo UsarMalla(const std::vector<uint8_t>& d, const CEsqHum& esqueleto)
{
    return Leido<CGFX3DMallaElastica>(
        [&](CGFX3DMallaElastica& x) { return x.CreateMemoria(d.data(), d.size()); },
        [&](CGFX3DMallaElastica& x) -> std::string {
            const std::string indices = FalloIndices(x.GetIndices(), x.GetNumVertices());
            if (!indices.empty())
                return indices;
            for (int k = 0; k < x.GetNumSubmodelos(); ++k)
                if (x.GetSubmodelo(k).nPrimero + x.GetSubmodelo(k).nNum > x.GetIndices().size() / 3)
                    return "submodel " + std::to_string(k) + " past the triangles";
            CEsqHum f;
            f.Create(esqueleto);
            f.CalcVPosQuatAbs();
            x.SetEsqueleto(&f);
            x.Deforma();
            if (x.GetVertices().size() != static_cast<std::size_t>(x.GetNumVertices()))
                return "the deformed vertices are not the mesh's count";
            return "";
        });
}

// A model: its triangles inside its vertices; a collision, a frame past the last and a wave.
inline SUsoActivo UsarModelo(const std::vector<uint8_t>& d)
{
    return Leido<CGFX3DModelo>([&](CGFX3DModelo& x) { return x.CreateMemoria(d.data(), d.size()); },
                               [](CGFX3DModelo& x) -> std::string {
                                   const std::string indices = FalloIndices(x.GetIndices(), x.GetNumVertices());
                                   if (!indices.empty())
                                       return indices;
                                   C3DPoint pos(-1, 0, 1), vel(2, 0, 0);
                                   x.CheckCrash(pos, 0.12f, vel, 0.72f, 0);
                                   x.SetFrame(5);
                                   const std::vector<float> tabla(200, 0.1f);
                                   x.AplicarFuncionOnda(0, tabla.data(), 10, 200, C3DPoint(1, 0, 0));
                                   return "";
                               });
}

// A scene map: polygons of three corners at least with a texture it has; a collision, a point
// test and a finite reference point.
inline SUsoActivo UsarMapa(const std::vector<uint8_t>& d)
{
    return Leido<Bsp_Map>([&](Bsp_Map& x) { return x.CreateMemoria(d.data(), d.size()); },
                          [](Bsp_Map& x) -> std::string {
                              for (int i = 0; i < x.GetNumPoligonos(); ++i) {
                                  const Bsp_Map::SPoligono& pol = x.GetPoligono(i);
                                  if (pol.nNum < 3u || pol.nTextura >= x.GetNumTexturas())
                                      return "polygon " + std::to_string(i) + " has " + std::to_string(pol.nNum) +
                                             " corners, texture " + std::to_string(pol.nTextura);
                              }
                              C3DPoint pos(9, 0, 1), vel(2, 0, 0), ref;
                              x.Choca(pos, 0.12f, vel, 0.3f);
                              x.PuntoDentroPoligono(C3DPoint(10, 0, 0));
                              x.PtRef(1, 1, ref);
                              if (!std::isfinite(ref.x) || !std::isfinite(ref.y) || !std::isfinite(ref.z))
                                  return "the reference point is not finite";
                              return "";
                          });
}

// Head gestures: the one gesture of the sample, its offsets read for every vertex at bases
// below, inside and past the range.
inline SUsoActivo UsarGestos(const std::vector<uint8_t>& d)
{
    return Leido<CGFX3DAnimacionPieza>(
        [&](CGFX3DAnimacionPieza& x) { return x.AnyadeAnimacionMemoria(d.data(), d.size()); },
        [](CGFX3DAnimacionPieza& x) -> std::string {
            if (x.GetNumGestos() != 1)
                return "gestures: " + std::to_string(x.GetNumGestos());
            for (int b = -1; b <= 17; b += 6) {
                x.SetEstado(b, 0, -7);
                for (int i = 0; i < x.GetNumVertices(); ++i)
                    x.Offset(i);
            }
            return "";
        });
}

}  // namespace muestras3d
