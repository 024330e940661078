// The drawing of a watched match: head-up texts, the loading bar, pixels of the scene at 160x120
// where the camera projects them, and a drawn match playing the same football as a headless one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "entorno_simulador.h"
#include "platform/lienzo/gl/dispositivo3d.h"

namespace {

TEST(DibujoSimulador, TextosDelReloj)
{
    struct SCaso {
        int ticks, mitad, periodo;
        const char* texto;
    };
    const SCaso casos[] = {
        {0, 7200, 0, "0:00"},       {40, 7200, 0, "0:15"},     {3600, 7200, 0, "22:30"},
        {0, 7200, 1, "45:00"},      {7199, 7200, 1, "89:45"},  {0, 3600, 2, "90:00"},
        {2400, 7200, 3, "120:00"},  {100, 3600, 1, "46:15"},    {18000, 18000, 0, "45:00"},
    };
    for (const SCaso& c : casos) {
        char t[32];
        CSimulador::TextoReloj(t, sizeof t, c.ticks, c.mitad, c.periodo);
        EXPECT_STREQ(t, c.texto) << c.ticks << " of " << c.mitad << " in period " << c.periodo;
    }
    char m[64];
    CSimulador::TextoMarcador(m, sizeof m, "ROJOS", 2, 0, "AZULES");
    EXPECT_STREQ(m, "ROJOS 2 - 0 AZULES");
}

TEST(DibujoSimulador, PiezasDeLaBarraDeCarga)
{
    struct SCaso {
        int ancho, progreso, piezas;
    };
    for (const SCaso& c : {SCaso{800, 0, 0}, SCaso{800, 100, 400}, SCaso{800, 50, 200}, SCaso{160, 13, 10},
                           SCaso{801, 100, 400}, SCaso{640, 8, 25}, SCaso{800, 120, 400}}) {
        EXPECT_EQ(CSimulador::PiezasBarraCarga(c.ancho, c.progreso), c.piezas) << c.ancho << " " << c.progreso;
    }
}

// A loaded headless match in hardware rendering, without simulator data.
struct CPartidoDibujado {
    std::unique_ptr<CControlPartido> control = simtest::Control();
    std::unique_ptr<CSimulador> sim;

    explicit CPartidoDibujado(uint32_t semilla = 7)
    {
        control->m_Opciones.m_nRenderizador = 2;
        simtest::g_nReloj = 0;
        sim = std::make_unique<CSimulador>(control.get());
        sim->m_pReloj = &simtest::Reloj;
        sim->m_bSinVentana = 1;
        sim->m_nSemillaPartido = semilla;
        sim->Cargar();
        sim->PasoLocal();
    }
};

uint32_t Brillo(uint32_t argb)
{
    return ((argb >> 16) & 255) + ((argb >> 8) & 255) + (argb & 255);
}

TEST(DibujoSimulador, LaPorteriaYLasLineasDondeLasProyectaLaCamara)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    CPartidoDibujado p;
    CSimulador& s = *p.sim;
    s.m_bIndicadores = 0;
    for (CEquipoSim& e : s.m_aEquipos)
        e.m_nNumJugadores = 0;
    s.m_Balon.m_vPos = C3DPoint(0, 0, -50);
    const float L = s.m_fMitadLargo;

    // 20 m in front of the goal at +x at the height of its centre. A zoom of 10 sees 0.4 of the
    // distance above and below the centre over 60 rows: 7.5 rows a metre at the goal line, 6.8 at
    // the back net 2 m further. The roof net (2.44 m at the line down to 1.95 m at the back) fills
    // rows 51 to 55, the back net rows 55 to 68 between columns 55 and 105; nothing lies above,
    // beside, or on the ground in front (no grass without the data).
    s.m_Camara.Motor().SetZoom(10.0f);
    s.m_Camara.Motor().SetEye(C3DPoint(L - 20.0f, 0.0f, 1.22f));
    s.m_Camara.Motor().SetTarget(C3DPoint(L, 0.0f, 1.22f));
    ASSERT_TRUE(s.DibujarFrame(d));
    d.Finish();
    const uint32_t fondo = d.GetPixel(80, 10);
    EXPECT_NE(d.GetPixel(80, 53), fondo) << "roof net";
    EXPECT_NE(d.GetPixel(80, 64), fondo) << "back net";
    EXPECT_NE(d.GetPixel(62, 64), fondo) << "back net, left";
    EXPECT_NE(d.GetPixel(98, 64), fondo) << "back net, right";
    EXPECT_EQ(d.GetPixel(80, 40), fondo) << "above the goal";
    EXPECT_EQ(d.GetPixel(45, 64), fondo) << "beside the goal";
    EXPECT_EQ(d.GetPixel(115, 64), fondo) << "beside the goal";
    EXPECT_EQ(d.GetPixel(80, 76), fondo) << "the ground in front";

    // From 2 m behind and 4 m above the centre spot: 33.5 columns a metre at the spot, so the
    // 6 cm halfway line covers the two middle columns down the picture and nothing else lies
    // 30 cm to either side.
    s.m_Camara.Motor().SetEye(C3DPoint(0.0f, -2.0f, 4.0f));
    s.m_Camara.Motor().SetTarget(C3DPoint(0.0f, 0.0f, 0.0f));
    ASSERT_TRUE(s.DibujarFrame(d));
    d.Finish();
    for (int fila : {30, 60, 90}) {
        const uint32_t linea = std::max(Brillo(d.GetPixel(79, fila)), Brillo(d.GetPixel(80, fila)));
        EXPECT_GT(linea, Brillo(d.GetPixel(70, fila)) + 200) << fila;
        EXPECT_GT(linea, Brillo(d.GetPixel(90, fila)) + 200) << fila;
    }
}

TEST(DibujoSimulador, LaPantallaDeCargaLlenaLaBarraSegunElProgreso)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    CSimulador s(nullptr);
    s.m_bCargando = 1;
    // Half the progress: 40 pieces from column 40 on row 82.
    s.m_nProgresoCarga = 50;
    ASSERT_TRUE(s.DibujarFrame(d));
    d.Finish();
    EXPECT_NE(d.GetPixel(45, 84), 0xFF000000u);
    EXPECT_NE(d.GetPixel(79, 84), 0xFF000000u);
    EXPECT_EQ(d.GetPixel(81, 84), 0xFF000000u);
    EXPECT_EQ(d.GetPixel(39, 84), 0xFF000000u);
    s.m_nProgresoCarga = 0;
    ASSERT_TRUE(s.DibujarFrame(d));
    d.Finish();
    EXPECT_EQ(d.GetPixel(45, 84), 0xFF000000u);
}

std::string RegistroPartido(const CSimulador& s, const CControlPartido& c)
{
    std::string r;
    for (const CEventoControl& e : c.m_aEventos)
        r += std::to_string(e.m_nTipo) + ":" + std::to_string(e.m_nMinuto) + ":" + std::to_string(e.m_nGoleador) + " ";
    for (int a : s.m_anAvisos)
        r += std::to_string(a) + ",";
    for (const CEquipoSim& e : s.m_aEquipos)
        r += " " + std::to_string(e.m_nGoles) + "/" + std::to_string(e.m_nTiros) + "/" + std::to_string(e.m_nPases) +
             "/" + std::to_string(e.m_nParadas) + "/" + std::to_string(e.m_nFaltas);
    return r + " t" + std::to_string(s.m_nTickPartido);
}

TEST(DibujoSimulador, DibujadoYSinDibujarJueganElMismoPartido)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    std::string registros[2];
    int frames[2] = {};
    for (int dibujado = 0; dibujado < 2; ++dibujado) {
        CPartidoDibujado p;
        if (dibujado)
            p.sim->m_pDispositivoSinVentana = &d;
        for (int runs = 0; runs < 50 && !p.sim->m_bPartidoTerminado; ++runs)
            p.sim->Jugar();
        ASSERT_TRUE(p.sim->m_bPartidoTerminado);
        registros[dibujado] = RegistroPartido(*p.sim, *p.control);
        frames[dibujado] = p.sim->m_nFramesDibujados;
    }
    EXPECT_EQ(registros[0], registros[1]);
    EXPECT_EQ(frames[0], 0);
    EXPECT_GT(frames[1], 100);
}

}  // namespace
