// Small, valid 3D assets of every kind, written to their container: the starting point of
// the damaged-asset tests and of the asset fuzz target's seeds. Each function returns the
// file's bytes, or nothing when the engine refused to build the asset.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/lienzo/3d/animacion.h"
#include "platform/lienzo/3d/contenedor.h"
#include "platform/lienzo/3d/esqueleto.h"
#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/3d/mapa.h"
#include "platform/lienzo/3d/modelo.h"

namespace muestras3d {

// The reference skeleton that every sample animation and mesh is posed on.
inline bool Esqueleto(CEsqHum& e)
{
    SHuesoDef h[CEsqHum::kNumHuesos];
    CEsqHum::HuesosReferencia(h);
    return e.CreateDesdeHuesos(h, CEsqHum::kNumHuesos, 30, 500, 6);
}

inline std::vector<uint8_t> EsqueletoL3D(const CEsqHum& e)
{
    CEscritorL3D w(kL3DEsqueleto);
    e.Guardar(w);
    return w.Datos();
}

// Eight still frames with a contact window from frame 2 to 5 on the first foot.
inline std::vector<uint8_t> AnimacionL3D(const CEsqHum& e)
{
    std::vector<C3DPoint> pelvis(8, C3DPoint(0, 0, 100));
    std::vector<Quat> rot(8 * CEsqHum::kNumHuesos);
    CAnimacion a;
    if (!a.CreateDesdeDatos(8, CEsqHum::kNumHuesos, pelvis.data(), rot.data(), -1, -1, nullptr)
        || !a.PonVentana(2, 5, e, CEsqHum::kPieA, C3DPoint(0, -11, 0)))
        return {};
    CEscritorL3D w(kL3DAnimacion);
    w.NombreEsqueleto("esq.fsq");
    a.Guardar(w);
    return w.Datos();
}

// Two triangles over six vertices, each weighed between two bones.
inline std::vector<uint8_t> MallaL3D()
{
    std::vector<SVerticePiel> v(6);
    for (std::size_t i = 0; i < v.size(); ++i) {
        v[i].vPos = C3DPoint(static_cast<float>(i), 0, 100);
        v[i].nHueso[0] = static_cast<uint8_t>(i * 3);
        v[i].nHueso[1] = static_cast<uint8_t>(i);
        v[i].fPeso = 0.5f;
    }
    const uint32_t tris[6] = {0, 1, 2, 3, 4, 5};
    SSubmodelo s;
    s.nNum = 2;
    CGFX3DMallaElastica m;
    if (!m.CreateDesdeDatos(v.data(), 6, tris, 2, &s, 1, C3DPoint(0, 0, 100)))
        return {};
    CEscritorL3D w(kL3DMalla);
    m.Guardar(w);
    return w.Datos();
}

// One frame of a standing quad.
inline std::vector<uint8_t> ModeloL3D()
{
    std::vector<C3DPoint> p = {{0, -1, 0}, {0, 1, 0}, {0, 1, 2}, {0, -1, 2}};
    const uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
    CGFX3DModelo mod;
    if (!mod.CreateDesdeDatos(1, 4, p.data(), quad, 2) || !mod.PonUV({0, 0, 1, 0, 1, 1, 0, 1}))
        return {};
    CEscritorL3D w(kL3DModelo);
    mod.Guardar(w);
    return w.Datos();
}

// One solid, shadow-casting wall and one reference point.
inline std::vector<uint8_t> MapaL3D()
{
    Bsp_Map mapa;
    mapa.Nuevo();
    const int t = mapa.AnyadeTextura("a101.gif");
    const C3DPoint pared[4] = {{10, -5, 0}, {10, 5, 0}, {10, 5, 4}, {10, -5, 4}};
    if (!mapa.AnyadePoligono(pared, nullptr, 4, t, Bsp_Map::kSolido | Bsp_Map::kSombra))
        return {};
    mapa.AnyadePtRef(1, 1, C3DPoint(0, 34, 0));
    CEscritorL3D w(kL3DMapa);
    mapa.Guardar(w);
    return w.Datos();
}

// One head gesture: two bases of three frames over four vertices.
inline std::vector<uint8_t> GestosL3D()
{
    CGFX3DAnimacionPieza pieza;
    const std::vector<C3DPoint> off(2 * 3 * 4, C3DPoint(1, 2, 3));
    CEscritorL3D w(kL3DGestos);
    if (!pieza.AnyadeAnimacionDesdeDatos(2, 3, 4, off.data()) || !pieza.GuardaGesto(0, w))
        return {};
    return w.Datos();
}

}  // namespace muestras3d
