// The radar: its index pattern, the pitch quads and every mark placed in the pitch frame of the
// bottom-right corner on 640 x 480, in the order side 0, side 1, ball, officials.
#include <gtest/gtest.h>

#include "entorno_simulador.h"
#include "simulator/presentation/radar.h"

namespace {

using simtest::CPartidoPrueba;

TEST(Radar, MarcasEnElMarcoDeLaEsquina3)
{
    // The bottom-right corner on 640 x 480: the frame from 0.78 to 0.98 of each side, the pitch
    // inside it 0.0355 and 0.0245 in from the top left and 0.033 and 0.03 from the bottom right.
    CPartidoPrueba p;
    p.sim->m_nAnchoPantalla = 640;
    p.sim->m_nAltoPantalla = 480;
    p.sim->PonerEsquinaRadar(3);
    const int* in = p.sim->m_anMarcoInteriorRadar;
    EXPECT_EQ(in[0], 521);  // 640 x 0.8155 = 521.92
    EXPECT_EQ(in[1], 386);  // 480 x 0.8045 = 386.16
    EXPECT_EQ(in[2], 606);  // 640 x 0.947 = 606.08
    EXPECT_EQ(in[3], 456);  // 480 x 0.95
    CRadar r;
    EXPECT_FALSE(r.Listo());
    r.Configurar(nullptr, SMarcoRadar{in[0], in[1], in[2], in[3]}, SMarcoRadar{}, SMarcoRadar{},
                 CRadar::kEsquinasSimulador);
    ASSERT_TRUE(r.Listo());
    ASSERT_EQ(r.Indices().size(), 26u * 6u);
    const uint32_t primeros[12] = {0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(r.Indices()[static_cast<std::size_t>(i)], primeros[i]) << i;
    // Eleven a side, the ball and three officials: 26 marks after the two pitch quads.
    SMarcaRadar lado0[11], lado1[11];
    for (int i = 0; i < 11; ++i) {
        lado0[i] = {0.0f, 0.0f, 4.0f, 6.0f};
        lado1[i] = {1.0f, 1.0f, 4.0f, 6.0f};
    }
    const SMarcaRadar balon{0.5f, 0.5f, 3.0f, 3.0f};
    const SMarcaRadar oficiales[3] = {{0.2f, 0.4f, 4.0f, 6.0f}, {0.2f, 0.0f, 4.0f, 6.0f}, {0.2f, 1.0f, 4.0f, 6.0f}};
    const auto& q = r.Componer(lado0, 11, lado1, 11, balon, oficiales);
    ASSERT_EQ(q.size(), 28u);
    // The pitch, then its veil, over the frame 85 x 70 with the corners moved in by a texel.
    EXPECT_FLOAT_EQ(q[0].x0, 521.0f);
    EXPECT_FLOAT_EQ(q[0].y1, 456.0f);
    EXPECT_FLOAT_EQ(q[0].uv.u0, 0.01171875f + 1.0f / 256);
    EXPECT_EQ(q[1].color, 0x60000000u);
    // Side 0's first mark centred on the frame's top-left corner, side 1's on the bottom right.
    EXPECT_FLOAT_EQ(q[2].x0, 519.0f);
    EXPECT_FLOAT_EQ(q[2].y0, 383.0f);
    EXPECT_FLOAT_EQ(q[2].x1, 523.0f);
    EXPECT_FLOAT_EQ(q[2].y1, 389.0f);
    EXPECT_FLOAT_EQ(q[2].uv.u0, 0.03125f);
    EXPECT_FLOAT_EQ(q[13].x0, 604.0f);
    EXPECT_FLOAT_EQ(q[13].uv.u0, 0.08984375f);
    // The ball at the centre (563.5, 421), then the referee at (538, 414) in the officials' look.
    EXPECT_FLOAT_EQ(q[24].x0, 562.0f);
    EXPECT_FLOAT_EQ(q[24].y0, 419.5f);
    EXPECT_FLOAT_EQ(q[24].uv.u0, 0.15234375f);
    EXPECT_FLOAT_EQ(q[25].x0, 536.0f);
    EXPECT_FLOAT_EQ(q[25].y0, 411.0f);
    EXPECT_FLOAT_EQ(q[27].uv.u0, 0.20703125f);
    r.Vaciar();
    EXPECT_FALSE(r.Listo());
    EXPECT_TRUE(r.Indices().empty());
}

}  // namespace
