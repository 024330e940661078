// Damaged 3D assets: thousands of seeded byte changes to each kind of asset; every file a reader
// still accepts keeps the invariants that the engine relies on, and every use of it stays in bounds.
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/lienzo/3d/animacion.h"
#include "platform/lienzo/3d/contenedor.h"
#include "platform/lienzo/3d/esqueleto.h"
#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/3d/mapa.h"
#include "platform/lienzo/3d/modelo.h"

namespace {
// The seeded changes: 1 to 3 bytes of the asset replaced by others.
class DanosL3D {
public:
    explicit DanosL3D(uint32_t semilla) : m_nEstado(semilla) {}
    std::vector<uint8_t> Dana(const std::vector<uint8_t>& bien)
    {
        std::vector<uint8_t> d = bien;
        const int n = 1 + static_cast<int>(Siguiente() % 3);
        for (int i = 0; i < n; ++i)
            d[Siguiente() % d.size()] = static_cast<uint8_t>(Siguiente());
        return d;
    }

private:
    uint32_t Siguiente()
    {
        m_nEstado ^= m_nEstado << 13;
        m_nEstado ^= m_nEstado >> 17;
        m_nEstado ^= m_nEstado << 5;
        return m_nEstado;
    }
    uint32_t m_nEstado;
};

constexpr int kDanosPorActivo = 1000;

// Tries the damaged copies; counts how many a reader still accepted.
int ProbarDanosL3D(const std::vector<uint8_t>& bien, uint32_t semilla, const std::function<bool(const std::vector<uint8_t>&)>& f)
{
    DanosL3D danos(semilla);
    int aceptados = 0;
    for (int i = 0; i < kDanosPorActivo; ++i)
        aceptados += f(danos.Dana(bien)) ? 1 : 0;
    return aceptados;
}

void EsqueletoDanos(CEsqHum& e)
{
    SHuesoDef h[CEsqHum::kNumHuesos];
    CEsqHum::HuesosReferencia(h);
    ASSERT_TRUE(e.CreateDesdeHuesos(h, CEsqHum::kNumHuesos, 30, 500, 6));
}
}  // namespace

TEST(Danos3D, EsqueletoYAnimacionAceptadosSiguenSanos)
{
    CEsqHum e;
    EsqueletoDanos(e);
    CEscritorL3D we(kL3DEsqueleto);
    e.Guardar(we);
    const int aceptados = ProbarDanosL3D(we.Datos(), 11, [](const std::vector<uint8_t>& d) {
        CEsqHum x;
        if (!x.CreateMemoria(d.data(), d.size(), 30, 500, 6))
            return false;
        // Every bone is posed once, parents first.
        EXPECT_EQ(x.Orden().size(), static_cast<std::size_t>(x.GetNumHuesos()));
        for (int k = 1; k < x.GetNumHuesos(); ++k) {
            const int i = x.Orden()[static_cast<std::size_t>(k)];
            const int p = x.GetDefHueso(i).nPadre;
            EXPECT_GE(p, 0);
            EXPECT_LT(p, x.GetNumHuesos());
        }
        x.CalcVPosQuatAbs();
        return true;
    });
    EXPECT_LT(aceptados, kDanosPorActivo);  // the damage did reach the checks

    std::vector<C3DPoint> pelvis(8, C3DPoint(0, 0, 100));
    std::vector<Quat> rot(8 * CEsqHum::kNumHuesos);
    CAnimacion a;
    ASSERT_TRUE(a.CreateDesdeDatos(8, CEsqHum::kNumHuesos, pelvis.data(), rot.data(), -1, -1, nullptr));
    ASSERT_TRUE(a.PonVentana(2, 5, e, CEsqHum::kPieA, C3DPoint(0, -11, 0)));
    CEscritorL3D wa(kL3DAnimacion);
    wa.NombreEsqueleto("esq.fsq");
    a.Guardar(wa);
    ProbarDanosL3D(wa.Datos(), 12, [&e](const std::vector<uint8_t>& d) {
        CAnimacion x;
        x.SetNumHuesos(CEsqHum::kNumHuesos);
        if (!x.LoadMemoria(d.data(), d.size()))
            return false;
        EXPECT_GE(x.GetNumFrames(), 1);
        EXPECT_EQ(x.GetNumHuesos(), CEsqHum::kNumHuesos);
        if (x.TieneVentana()) {
            EXPECT_LE(x.GetUltimoContacto(), x.GetNumFrames() - 1);
            EXPECT_EQ(x.GetNumHooks(), x.GetUltimoContacto() - x.GetPrimerContacto() + 1);
        }
        x.CentraHook();
        x.OffSetCero();
        x.CalcSpeed();
        x.CalcDesp();
        x.CentraTrayectoria();
        x.AnguloCalibracion();
        EXPECT_TRUE(std::isfinite(x.GetVelocidad()));
        CEsqHum f;
        f.Create(e);
        f.PonPose(x, x.GetNumFrames() + 3);
        f.CalcVPosQuatAbs();
        return true;
    });
}

TEST(Danos3D, MallaModeloYMapaAceptadosSiguenSanos)
{
    CEsqHum e;
    EsqueletoDanos(e);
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
    ASSERT_TRUE(m.CreateDesdeDatos(v.data(), 6, tris, 2, &s, 1, C3DPoint(0, 0, 100)));
    CEscritorL3D wm(kL3DMalla);
    m.Guardar(wm);
    ProbarDanosL3D(wm.Datos(), 21, [&e](const std::vector<uint8_t>& d) {
        CGFX3DMallaElastica x;
        if (!x.CreateMemoria(d.data(), d.size()))
            return false;
        for (uint32_t i : x.GetIndices())
            EXPECT_LT(i, static_cast<uint32_t>(x.GetNumVertices()));
        for (int k = 0; k < x.GetNumSubmodelos(); ++k)
            EXPECT_LE(x.GetSubmodelo(k).nPrimero + x.GetSubmodelo(k).nNum, x.GetIndices().size() / 3);
        CEsqHum f;
        f.Create(e);
        f.CalcVPosQuatAbs();
        x.SetEsqueleto(&f);
        x.Deforma();
        EXPECT_EQ(x.GetVertices().size(), static_cast<std::size_t>(x.GetNumVertices()));
        return true;
    });

    std::vector<C3DPoint> p = {{0, -1, 0}, {0, 1, 0}, {0, 1, 2}, {0, -1, 2}};
    const uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
    CGFX3DModelo mod;
    ASSERT_TRUE(mod.CreateDesdeDatos(1, 4, p.data(), quad, 2));
    CEscritorL3D wo(kL3DModelo);
    mod.Guardar(wo);
    ProbarDanosL3D(wo.Datos(), 22, [](const std::vector<uint8_t>& d) {
        CGFX3DModelo x;
        if (!x.CreateMemoria(d.data(), d.size()))
            return false;
        for (uint32_t i : x.GetIndices())
            EXPECT_LT(i, static_cast<uint32_t>(x.GetNumVertices()));
        C3DPoint pos(-1, 0, 1), vel(2, 0, 0);
        x.CheckCrash(pos, 0.12f, vel, 0.72f, 0);
        x.SetFrame(5);
        const std::vector<float> tabla(200, 0.1f);
        x.AplicarFuncionOnda(0, tabla.data(), 10, 200, C3DPoint(1, 0, 0));
        return true;
    });

    Bsp_Map mapa;
    mapa.Nuevo();
    const int t = mapa.AnyadeTextura("a101.gif");
    const C3DPoint pared[4] = {{10, -5, 0}, {10, 5, 0}, {10, 5, 4}, {10, -5, 4}};
    ASSERT_TRUE(mapa.AnyadePoligono(pared, nullptr, 4, t, Bsp_Map::kSolido | Bsp_Map::kSombra));
    mapa.AnyadePtRef(1, 1, C3DPoint(0, 34, 0));
    CEscritorL3D wb(kL3DMapa);
    mapa.Guardar(wb);
    ProbarDanosL3D(wb.Datos(), 23, [](const std::vector<uint8_t>& d) {
        Bsp_Map x;
        if (!x.CreateMemoria(d.data(), d.size()))
            return false;
        for (int i = 0; i < x.GetNumPoligonos(); ++i) {
            const Bsp_Map::SPoligono& pol = x.GetPoligono(i);
            EXPECT_GE(pol.nNum, 3u);
            EXPECT_LT(pol.nTextura, x.GetNumTexturas());
        }
        C3DPoint pos(9, 0, 1), vel(2, 0, 0), ref;
        x.Choca(pos, 0.12f, vel, 0.3f);
        x.PuntoDentroPoligono(C3DPoint(10, 0, 0));
        x.PtRef(1, 1, ref);
        EXPECT_TRUE(std::isfinite(ref.x) && std::isfinite(ref.y) && std::isfinite(ref.z));
        return true;
    });

    CGFX3DAnimacionPieza pieza;
    const std::vector<C3DPoint> off(2 * 3 * 4, C3DPoint(1, 2, 3));
    ASSERT_TRUE(pieza.AnyadeAnimacionDesdeDatos(2, 3, 4, off.data()));
    CEscritorL3D wg(kL3DGestos);
    ASSERT_TRUE(pieza.GuardaGesto(0, wg));
    ProbarDanosL3D(wg.Datos(), 24, [](const std::vector<uint8_t>& d) {
        CGFX3DAnimacionPieza x;
        if (!x.AnyadeAnimacionMemoria(d.data(), d.size()))
            return false;
        EXPECT_EQ(x.GetNumGestos(), 1);
        for (int b = -1; b <= 17; b += 6) {
            x.SetEstado(b, 0, -7);
            for (int i = 0; i < x.GetNumVertices(); ++i)
                x.Offset(i);
        }
        return true;
    });
}
