// The radar: its index pattern, the pitch quads and every mark placed in the pitch frame of the
// bottom-right corner on 640 x 480, in the order side 0, side 1, ball, officials; and when a drawn
// match shows it (open play, every replay) with its marks where the step shown has the men.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "entorno_menus.h"
#include "entorno_simulador.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "simulator/presentation/menuspartido.h"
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

// A mark's colour on the radar's ground: its own where it contrasts 3:1 with the ground and stands
// 150 (red, green, blue) from the colours taken, else the first stand-in that does, else the stand-in
// furthest from its nearest colour taken. The ground is
// the sample sheet's green under the veil, (16, 66, 26); grey 130 contrasts 3.01:1 with it, 129
// 2.97:1.
TEST(Radar, ColorDeLasMarcasSobreElSuelo)
{
    const uint32_t suelo = SueloRadar(nullptr, CRadar::kEsquinasSimulador[CRadar::kCampo]);
    EXPECT_EQ(suelo, 0x10421Au);
    struct Caso {
        const char* que;
        uint32_t propio;
        std::vector<uint32_t> tomados;
        uint32_t color;
    };
    const Caso casos[] = {
        {"a white kit reads", 0xFFFFFF, {}, 0xFFFFFF},
        {"a red kit does not: white", 0xC81020, {}, 0xFFFFFF},
        {"a green kit on the green ground: white", 0x00823C, {}, 0xFFFFFF},
        {"red with white taken: yellow", 0xC81020, {0xFFFFFF}, 0xFFE000},
        {"sky blue reads, 170 from white", 0x6EAAE6, {0xFFFFFF}, 0x6EAAE6},
        {"light grey reads, too near white: yellow", 0xC8C8C8, {0xFFFFFF}, 0xFFE000},
        {"grey 130, at 3:1", 0x828282, {}, 0x828282},
        {"grey 129, just under: white", 0x818181, {}, 0xFFFFFF},
        {"150 from white stands apart", 0xFFFF69, {0xFFFFFF}, 0xFFFF69},
        {"149 from white does not", 0xFFFF6A, {0xFFFFFF}, 0xFFE000},
        {"white and yellow taken: cyan", 0x202060, {0xFFFFFF, 0xFFE000}, 0x40E0FF},
        // The officials beside a side in white, one in orange and the cyan ball: pink is 145 from
        // that orange, grey 137 from white.
        {"the officials' black beside white, orange and cyan: magenta", 0x101010, {0xFFFFFF, 0xF2963A, 0x40E0FF},
         0xFF40FF},
        {"none stands apart: the one furthest from the colours taken, not a side's white", 0x101010,
         {0xFFFFFF, 0xFFE000, 0x40E0FF, 0xFF8000, 0xFF40FF}, 0xB0B0B0},
        {"the alpha byte is no colour", 0xFF6EAAE6, {}, 0x6EAAE6},
    };
    for (const Caso& c : casos) {
        const uint32_t color =
            ColorMarcaRadar(c.propio, suelo, c.tomados.data(), static_cast<int>(c.tomados.size()));
        EXPECT_EQ(color, c.color) << c.que;
        EXPECT_GE(GFXContraste(CColor(color), CColor(suelo)), kContrasteMinimo) << c.que;
    }
    // The sides together: the one whose own colour reads keeps it.
    struct Lados {
        const char* que;
        uint32_t kit0, kit1, color0, color1;
    };
    const Lados lados[] = {
        {"both read and stand apart", 0xFFFFFF, 0x6EAAE6, 0xFFFFFF, 0x6EAAE6},
        {"neither reads: white, then yellow", 0x64288C, 0xC81020, 0xFFFFFF, 0xFFE000},
        {"only the away kit reads: it keeps its white", 0x64288C, 0xF0F0F0, 0xFFE000, 0xF0F0F0},
        {"only the home kit reads", 0xF0F0F0, 0x64288C, 0xF0F0F0, 0xFFE000},
        {"both read, too near: the away side gives way", 0xFFFFFF, 0xF0F0F0, 0xFFFFFF, 0xFFE000},
    };
    for (const Lados& c : lados) {
        uint32_t colores[2] = {0, 0};
        ColoresLadosRadar(c.kit0, c.kit1, suelo, colores);
        EXPECT_EQ(colores[0], c.color0) << c.que;
        EXPECT_EQ(colores[1], c.color1) << c.que;
    }
    // The ground of a sheet is its pitch area's mean under the veil: a white sheet gives 159.
    CGFX3DTexture blanca;
    ASSERT_TRUE(blanca.Create(16, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            blanca.SetPixel(x, y, 0xFFFFFFFFu);
    EXPECT_EQ(SueloRadar(&blanca, CRadar::kEsquinasSimulador[CRadar::kCampo]), 0x9F9F9Fu);
}

// The marks are plain squares in the colours set: each side's, the ball's, the officials'.
TEST(Radar, LasMarcasLlevanElColorDeSuLado)
{
    CRadar r;
    r.Configurar(nullptr, SMarcoRadar{0, 0, 100, 60}, SMarcoRadar{}, SMarcoRadar{}, CRadar::kEsquinasSimulador);
    r.PonerColores(0xFFFFFF, 0xFFE000, 0x40E0FF, 0xFF8000);
    const SMarcaRadar uno[1] = {{0.5f, 0.5f, 4.0f, 6.0f}};
    const SMarcaRadar oficiales[3] = {{0.2f, 0.4f, 4.0f, 6.0f}, {0.2f, 0.0f, 4.0f, 6.0f}, {0.2f, 1.0f, 4.0f, 6.0f}};
    const auto& q = r.Componer(uno, 1, uno, 1, uno[0], oficiales);
    ASSERT_EQ(q.size(), 8u);
    EXPECT_TRUE(q[0].textura) << "the sheet's pitch";
    EXPECT_FALSE(q[1].textura) << "the veil";
    const uint32_t colores[6] = {0xFFFFFFFFu, 0xFFFFE000u, 0xFF40E0FFu, 0xFFFF8000u, 0xFFFF8000u, 0xFFFF8000u};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(q[2 + i].color, colores[i]) << i;
        EXPECT_FALSE(q[2 + i].textura) << i;
    }
}

class RadarEnPartido : public simtest::PruebaMenus {
protected:
    void TearDown() override
    {
        VaciarRadarPartido();
        simtest::PruebaMenus::TearDown();
    }
};

// A replay shows the radar whatever the live match stopped for (the goal's stoppage under its
// instant replay, a foul, the kick-off after the goal, the end of a period), with each mark where
// the recorded step has its man, not where the live match left him, and none for a man beyond the
// radar's frame; live, only open play shows it.
TEST_F(RadarEnPartido, CadaRepeticionMuestraElRadarConLasMarcasGrabadas)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(800, 600)) << "no OpenGL context: " << d.Error();
    auto control = simtest::Control();
    control->m_Opciones.m_nRenderizador = 2;
    control->m_Opciones.m_nAncho = 800;
    control->m_Opciones.m_nAlto = 600;
    simtest::CPartidoPrueba p(std::move(control), 7);
    CSimulador& s = *p.sim;
    s.m_nAnchoPantalla = 800;
    s.m_nAltoPantalla = 600;
    s.PonerEsquinaRadar(3);
    CrearMenusPartido(s);
    // The recorded step: home's first man near the far corner of the +x half, his second 40 m
    // beyond the +x goal line (off the radar's frame, whose margin is some 26 m there), the ball
    // at the -x penalty spot. Live, every man and the ball stand on the centre spot.
    CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[0];
    s.BorrarGrabacion();
    j.PonerPosicion(C3DPoint(40.0f, -25.0f, 0.0f));
    s.m_aEquipos[0].m_aJugadores[1].PonerPosicion(C3DPoint(s.m_fMitadLargo + 40.0f, 0.0f, 0.0f));
    s.m_Balon.m_vPos = C3DPoint(-41.5f, 0.0f, 0.0f);
    s.GrabarPaso();
    for (CEquipoSim& e : s.m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores; ++i)
            e.m_aJugadores[i].PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
    s.m_Balon.m_vPos = C3DPoint(0.0f, 0.0f, 0.0f);
    // Where a pitch point's mark centres in the radar's pitch frame.
    const int* in = s.m_anMarcoInteriorRadar;
    auto centro = [&](float x, float y) {
        const float L = 2.0f * s.m_fMitadLargo, W = 2.0f * s.m_fMitadAncho;
        return std::pair{static_cast<float>(in[0]) + static_cast<float>(in[2] - in[0]) * (x + L / 2) / L,
                         static_cast<float>(in[1]) + static_cast<float>(in[3] - in[1]) * (W / 2 - y) / W};
    };
    const int n0 = s.m_aEquipos[0].m_nNumJugadores, n1 = s.m_aEquipos[1].m_nNumJugadores;
    ASSERT_GT(n0, 2);
    const uint32_t estados[] = {CSimulador::kJuego,     CSimulador::kSecGol,   CSimulador::kSaqueCentro,
                                CSimulador::kSecFalta,  CSimulador::kFinPeriodo, CSimulador::kPenalti};
    for (const uint32_t estado : estados) {
        SCOPED_TRACE("the live match in state " + std::to_string(estado));
        s.m_nEstado = estado;
        s.m_bRepeticion = 1;
        s.IrAlInicio();
        ASSERT_TRUE(s.DibujarFrame(d));
        ASSERT_TRUE(s.m_bRadarDibujado) << "no radar in the replay";
        const std::vector<SCuadroRadar>& q = RadarPartido().Cuadros();
        ASSERT_EQ(q.size(), static_cast<std::size_t>(2 + (n0 - 1) + n1 + 1 + 3)) << "a mark for the man off the frame";
        const auto [jx, jy] = centro(40.0f, -25.0f);
        EXPECT_NEAR((q[2].x0 + q[2].x1) / 2, jx, 0.01f) << "home's first man";
        EXPECT_NEAR((q[2].y0 + q[2].y1) / 2, jy, 0.01f) << "home's first man";
        const SCuadroRadar& balon = q[static_cast<std::size_t>(2 + (n0 - 1) + n1)];
        const auto [bx, by] = centro(-41.5f, 0.0f);
        EXPECT_NEAR((balon.x0 + balon.x1) / 2, bx, 0.01f) << "the ball";
        EXPECT_NEAR((balon.y0 + balon.y1) / 2, by, 0.01f) << "the ball";
        // The marks stand inside the radar's frame.
        for (std::size_t i = 2; i < 2 + static_cast<std::size_t>(n0 - 1 + n1); ++i) {
            EXPECT_GT((q[i].x0 + q[i].x1) / 2, static_cast<float>(s.m_anMarcoRadar[0])) << i;
            EXPECT_LT((q[i].x0 + q[i].x1) / 2, static_cast<float>(s.m_anMarcoRadar[2])) << i;
        }
        // The live match after the replay: the radar in open play only.
        s.m_bRepeticion = 0;
        ASSERT_TRUE(s.DibujarFrame(d));
        EXPECT_EQ(s.m_bRadarDibujado != 0, estado == CSimulador::kJuego) << "live";
    }
}

}  // namespace
