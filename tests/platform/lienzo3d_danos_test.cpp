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
#include "tests/comun/activos3d_usos.h"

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

// A damaged copy the reader took keeps every invariant of its kind; counts as accepted.
bool AceptadoSano(const muestras3d::SUsoActivo& uso)
{
    EXPECT_EQ(uso.fallo, "");
    return uso.aceptado;
}

}  // namespace

TEST(Danos3D, EsqueletoYAnimacionAceptadosSiguenSanos)
{
    CEsqHum e;
    ASSERT_TRUE(muestras3d::Esqueleto(e));
    const int aceptados = ProbarDanosL3D(muestras3d::EsqueletoL3D(e), 11, [](const std::vector<uint8_t>& d) {
        return AceptadoSano(muestras3d::UsarEsqueleto(d));
    });
    EXPECT_LT(aceptados, kDanosPorActivo);  // the damage did reach the checks

    const std::vector<uint8_t> animacion = muestras3d::AnimacionL3D(e);
    ASSERT_FALSE(animacion.empty());
    ProbarDanosL3D(animacion, 12, [&e](const std::vector<uint8_t>& d) {
        return AceptadoSano(muestras3d::UsarAnimacion(d, e));
    });
}

TEST(Danos3D, MallaModeloYMapaAceptadosSiguenSanos)
{
    CEsqHum e;
    ASSERT_TRUE(muestras3d::Esqueleto(e));
    const std::vector<uint8_t> malla = muestras3d::MallaL3D();
    ASSERT_FALSE(malla.empty());
    ProbarDanosL3D(malla, 21, [&e](const std::vector<uint8_t>& d) {
        return AceptadoSano(muestras3d::UsarMalla(d, e));
    });

    const std::vector<uint8_t> modelo = muestras3d::ModeloL3D();
    ASSERT_FALSE(modelo.empty());
    ProbarDanosL3D(modelo, 22, [](const std::vector<uint8_t>& d) { return AceptadoSano(muestras3d::UsarModelo(d)); });

    const std::vector<uint8_t> mapa = muestras3d::MapaL3D();
    ASSERT_FALSE(mapa.empty());
    ProbarDanosL3D(mapa, 23, [](const std::vector<uint8_t>& d) { return AceptadoSano(muestras3d::UsarMapa(d)); });

    const std::vector<uint8_t> gestos = muestras3d::GestosL3D();
    ASSERT_FALSE(gestos.empty());
    ProbarDanosL3D(gestos, 24, [](const std::vector<uint8_t>& d) { return AceptadoSano(muestras3d::UsarGestos(d)); });
}
