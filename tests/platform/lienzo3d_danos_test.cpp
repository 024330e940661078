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
#include "tests/comun/activos3d_muestra.h"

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

}  // namespace

TEST(Danos3D, EsqueletoYAnimacionAceptadosSiguenSanos)
{
    CEsqHum e;
    ASSERT_TRUE(muestras3d::Esqueleto(e));
    const int aceptados = ProbarDanosL3D(muestras3d::EsqueletoL3D(e), 11, [](const std::vector<uint8_t>& d) {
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

    const std::vector<uint8_t> animacion = muestras3d::AnimacionL3D(e);
    ASSERT_FALSE(animacion.empty());
    ProbarDanosL3D(animacion, 12, [&e](const std::vector<uint8_t>& d) {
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
    ASSERT_TRUE(muestras3d::Esqueleto(e));
    const std::vector<uint8_t> malla = muestras3d::MallaL3D();
    ASSERT_FALSE(malla.empty());
    ProbarDanosL3D(malla, 21, [&e](const std::vector<uint8_t>& d) {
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

    const std::vector<uint8_t> modelo = muestras3d::ModeloL3D();
    ASSERT_FALSE(modelo.empty());
    ProbarDanosL3D(modelo, 22, [](const std::vector<uint8_t>& d) {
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

    const std::vector<uint8_t> mapa = muestras3d::MapaL3D();
    ASSERT_FALSE(mapa.empty());
    ProbarDanosL3D(mapa, 23, [](const std::vector<uint8_t>& d) {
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

    const std::vector<uint8_t> gestos = muestras3d::GestosL3D();
    ASSERT_FALSE(gestos.empty());
    ProbarDanosL3D(gestos, 24, [](const std::vector<uint8_t>& d) {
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
