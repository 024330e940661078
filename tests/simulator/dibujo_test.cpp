// The drawing of a watched match: head-up texts, the loading bar, pixels of the scene at 160x120
// where the camera projects them, and a drawn match playing the same football as a headless one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../comun/carpeta_temporal.h"
#include "entorno_simulador.h"
#include "platform/lienzo/3d/clima.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/menu3d.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "texts/tx_menuspartido.h"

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
    CSimulador::TextoRelojTanda(m, sizeof m, true);
    EXPECT_STREQ(m, "120:00");
    CSimulador::TextoRelojTanda(m, sizeof m, false);
    EXPECT_STREQ(m, "90:00");
    CSimulador::TextoTanda(m, sizeof m, "PENALTIES", 4, 3);
    EXPECT_STREQ(m, "PENALTIES 4 - 3");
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

std::unique_ptr<CControlPartido> ControlDibujado()
{
    std::unique_ptr<CControlPartido> c = simtest::Control();
    c->m_Opciones.m_nRenderizador = 2;
    return c;
}

// The loading screen's bar: from a quarter of the width, as long as its pieces, never past three
// quarters whatever the width of its picture (the sample's is 256 pixels: drawn whole at each piece
// a full bar reached 856 of 800 pixels).
TEST(DibujoSimulador, LaBarraDeCargaCubreLaMitadCentral)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(800, 600)) << "no OpenGL context: " << d.Error();
    auto control = ControlDibujado();
    simtest::CPartidoPrueba p(std::move(control), 7);
    CSimulador& s = *p.sim;
    CGFX3DTexture& barra = s.m_Escena.barraCarga;
    barra.Destroy();
    ASSERT_TRUE(barra.Create(256, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 256; ++x)
            barra.SetPixel(x, y, 0xFF40A0F0u);
    s.m_szPasoCarga[0] = '\0';
    const int fila = 600 / 4 * 3 - 8 + 8;
    for (const auto& [progreso, fin] : {std::pair{0, 200}, std::pair{50, 400}, std::pair{100, 600}}) {
        s.m_nProgresoCarga = static_cast<uint8_t>(progreso);
        s.PintarCarga(d);
        // The screen is black around the bar (the test has no background picture).
        auto barraEn = [&](int x) { return (d.GetPixel(x, fila) & 0xFFFFFFu) != 0; };
        if (fin > 200) {
            EXPECT_TRUE(barraEn(201)) << progreso;
            EXPECT_TRUE(barraEn(fin - 2)) << progreso;
        }
        EXPECT_FALSE(barraEn(199)) << progreso;
        EXPECT_FALSE(barraEn(fin + 1)) << progreso;
        EXPECT_FALSE(barraEn(780)) << progreso;
    }
    barra.Destroy();
}

// A loaded headless match in hardware rendering, without simulator data.
struct CPartidoDibujado : simtest::CPartidoPrueba {
    explicit CPartidoDibujado(uint32_t semilla = 7) : CPartidoPrueba(ControlDibujado(), semilla) {}
    // Only the pitch and the goals left to draw: no head-up texts, no players, the ball buried.
    void VaciarCampo()
    {
        sim->m_bIndicadores = 0;
        for (CEquipoSim& e : sim->m_aEquipos)
            e.m_nNumJugadores = 0;
        sim->m_Balon.m_vPos = C3DPoint(0, 0, -50);
    }
};

// A level match played on to its shoot-out, with extra time and without: all through the kicks
// the head-up lines keep the score and the time play ended, and a line of its own counts each
// side's kicks scored.
TEST(DibujoSimulador, LaTandaGuardaElMarcadorYLaHoraDelPartido)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    for (bool prorroga : {true, false}) {
        SCOPED_TRACE(prorroga ? "after extra time" : "after 90 minutes");
        CPartidoDibujado p;
        CSimulador& s = *p.sim;
        p.control->m_bProrroga = prorroga ? 1 : 0;
        p.control->m_bPenaltis = 1;
        s.m_aEquipos[0].m_nGoles = s.m_aEquipos[1].m_nGoles = 1;
        p.control->AnadirEvento(CEventoControl::kPrimeraParte, 10, 0, p.control->m_aEquipos[0].m_nId, 1009, 2000);
        p.control->AnadirEvento(CEventoControl::kSegundaParte, 20, 0, p.control->m_aEquipos[1].m_nId, 2009, 1000);
        // Each period ends as the clock runs out with the ball in midfield.
        for (int k = 0; k < 4 && s.m_nPeriodo < 4; ++k) {
            s.m_nTicksPeriodo = s.m_nTicksMitad;
            s.m_Balon.m_vPos = C3DPoint(0, 0, 0);
            s.ComprobarFinPeriodo();
            s.m_nCodigoFin = 0;
            s.MostrarMenu(CSimulador::kIncTiempo);
            s.PasoFlujo();
        }
        ASSERT_EQ(s.m_nPeriodo, 4);
        s.m_nTicksPeriodo = 500;  // well into the shoot-out
        s.m_aEquipos[0].m_nGolesTanda = 2;
        s.m_aEquipos[1].m_nGolesTanda = 1;
        ASSERT_TRUE(s.DibujarFrame(d));
        EXPECT_NE(std::string(s.m_szTextoMarcador).find(" 1 - 1 "), std::string::npos) << s.m_szTextoMarcador;
        EXPECT_STREQ(s.m_szTextoReloj, prorroga ? "120:00" : "90:00");
        EXPECT_EQ(std::string(s.m_szTextoTanda), std::string(tx_menuspartido::TX_TITULO_TANDA) + " 2 - 1");
    }
}

// The scoreboard's line keeps to two fifths of the picture's width: two clubs' whole names ran it
// over 640 of 800 pixels and its box covered the far-side players at the kick-off. A line too wide
// takes the clubs' short names from the game's world; one that fits, or a club the world does not
// know, keeps the names the match has.
TEST(DibujoSimulador, ElMarcadorNoPasaDeDosQuintosDelAncho)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(800, 600)) << "no OpenGL context: " << d.Error();
    if (CGFX3DFont("helncb18").Medida("Club Deportivo Aramora").cx <= 0)
        GTEST_SKIP() << "no font faces: texts have no width";
    CListaEquipos* antes = CContextoJuego::m_pListaEquipos;
    CListaEquipos mundo;
    CContextoJuego::m_pListaEquipos = &mundo;
    struct Caso {
        const char *local, *visitante;
        const char *cortoLocal, *cortoVisitante;  // null: no club of that id in the world
        const char* linea;
    };
    const Caso casos[] = {
        {"Club Deportivo Aramora", "Club Deportivo Corrrada", "Aramora", "Corrrada", "Aramora 0 - 0 Corrrada"},
        {"Aramora CF", "Corrrada CF", "Aramora", "Corrrada", "Aramora CF 0 - 0 Corrrada CF"},
        {"Real Arollano Club de Futbol", "Club Deportivo Torarllano", nullptr, "Torarllano",
         "Real Arollano Club de Futbol 0 - 0 Torarllano"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        CPartidoDibujado p;
        CSimulador& s = *p.sim;
        s.m_nEstado = CSimulador::kJuego;
        mundo.m_aEquipos.SetSize(0);
        const char* cortos[2] = {c.cortoLocal, c.cortoVisitante};
        for (int lado = 0; lado < 2; ++lado) {
            p.control->m_aEquipos[lado].SetNombre(lado == 0 ? c.local : c.visitante);
            if (!cortos[lado])
                continue;
            CEquipo* e = mundo.m_aEquipos.Add();
            e->m_nId = p.control->m_aEquipos[lado].m_nId;
            e->SetNombre(lado == 0 ? c.local : c.visitante);
            e->SetNombreCorto(cortos[lado]);
        }
        ASSERT_TRUE(s.DibujarFrame(d));
        EXPECT_STREQ(s.m_szTextoMarcador, c.linea);
        if (c.cortoLocal && c.cortoVisitante) {
            EXPECT_LE(CGFX3DFont("helncb18").Medida(s.m_szTextoMarcador).cx, 800 * 2 / 5);
        }
    }
    mundo.m_aEquipos.SetSize(0);
    CContextoJuego::m_pListaEquipos = antes;
}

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
    p.VaciarCampo();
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

// Where a point of the pitch lands in a picture (160x120 unless given) seen through the camera's own
// lens (a vertical field whose half-angle has tangent 0.4).
struct SPixel {
    float x, y;
};
SPixel Proyectar(const C3DPoint& ojo, const C3DPoint& objetivo, const C3DPoint& p, int ancho = 160, int alto = 120)
{
    const C3DPoint f = (objetivo - ojo) * (1.0f / (objetivo - ojo).Modulo());
    C3DPoint r(f.y, -f.x, 0.0f);  // forward x up
    r = r * (1.0f / r.Modulo());
    const C3DPoint u(r.y * f.z - r.z * f.y, r.z * f.x - r.x * f.z, r.x * f.y - r.y * f.x);
    const C3DPoint q = p - ojo;
    const float z = q.x * f.x + q.y * f.y + q.z * f.z;
    const float x = (q.x * r.x + q.y * r.y + q.z * r.z) / z, y = (q.x * u.x + q.y * u.y + q.z * u.z) / z;
    const float mx = 0.5f * static_cast<float>(ancho), my = 0.5f * static_cast<float>(alto);
    return {mx + x / 0.4f * my, my - y / 0.4f * my};
}

TEST(DibujoSimulador, LasLineasLejanasSeVenSinCortes)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    CPartidoDibujado p;
    CSimulador& s = *p.sim;
    p.VaciarCampo();
    s.m_nEstado = CSimulador::kJuego;  // no cinema bars
    // The broadcast camera's place: the far touchline is 110 m away, where a pixel spans 73 cm,
    // and the halfway line runs away from the eye.
    const C3DPoint ojo(0.0f, -69.0f, 36.0f), objetivo(0.0f, 0.0f, 0.0f);
    s.m_Camara.Motor().m_bLente = 1;
    s.m_Camara.Motor().SetEye(ojo);
    s.m_Camara.Motor().SetTarget(objetivo);
    ASSERT_TRUE(s.DibujarFrame(d));
    d.Finish();
    const auto brillo = [&](int x, int y) { return x < 0 || y < 0 || x >= 160 || y >= 120 ? 0u : Brillo(d.GetPixel(x, y)); };
    const float W = s.m_fMitadAncho;
    // Every column along the far touchline from x -40 to 40 has line within a row of where it lies.
    const SPixel a = Proyectar(ojo, objetivo, C3DPoint(-40.0f, W, 0.0f)), b = Proyectar(ojo, objetivo, C3DPoint(40.0f, W, 0.0f));
    int huecos = 0;
    for (int x = static_cast<int>(std::ceil(a.x)); x <= static_cast<int>(b.x); ++x) {
        const int y = static_cast<int>(std::lround(a.y + (b.y - a.y) * (static_cast<float>(x) - a.x) / (b.x - a.x)));
        if (std::max({brillo(x, y - 1), brillo(x, y), brillo(x, y + 1)}) < 150u) {
            ++huecos;
            ADD_FAILURE() << "no line at column " << x << " near row " << y;
        }
    }
    EXPECT_GT(b.x - a.x, 60.0f);
    // Every row along the halfway line from y -30 to 30 has line within a column of it.
    const SPixel c = Proyectar(ojo, objetivo, C3DPoint(0.0f, -30.0f, 0.0f)), e = Proyectar(ojo, objetivo, C3DPoint(0.0f, 30.0f, 0.0f));
    for (int y = static_cast<int>(std::ceil(e.y)); y <= static_cast<int>(c.y); ++y) {
        const int x = static_cast<int>(std::lround(e.x + (c.x - e.x) * (static_cast<float>(y) - e.y) / (c.y - e.y)));
        EXPECT_GE(std::max({brillo(x - 1, y), brillo(x, y), brillo(x + 1, y)}), 150u) << "no line at row " << y;
    }
    // The grass between the lines stays dark: widening never floods the picture.
    const SPixel m = Proyectar(ojo, objetivo, C3DPoint(-25.0f, 20.0f, 0.0f));
    EXPECT_LT(brillo(static_cast<int>(m.x), static_cast<int>(m.y)), 150u);
    EXPECT_EQ(huecos, 0);
}

// From an eye near the ground the far lines lie across the view almost edge-on: a 6 cm band 50 m
// away seen from 1 m up covers a hundredth of a pixel's height and showed as dashes (the goal kick
// seen from behind the goal line, the kick-off's low eye). Every pixel a line projects to inside the
// picture has line within a pixel of it, whichever way it runs.
TEST(DibujoSimulador, LasLineasLejanasSeVenSinCortesDesdeUnOjoBajo)
{
    // The game's own size of picture: what a pixel spans decides how wide a far band is drawn.
    constexpr int kAncho = 640, kAlto = 480;
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(kAncho, kAlto)) << "no OpenGL context: " << d.Error();
    CPartidoDibujado p;
    CSimulador& s = *p.sim;
    p.VaciarCampo();
    s.m_nEstado = CSimulador::kJuego;  // no cinema bars
    const float L = s.m_fMitadLargo, W = s.m_fMitadAncho;
    struct Tramo {
        C3DPoint a, b;
    };
    struct Caso {
        const char* que;
        C3DPoint ojo, objetivo;
        std::vector<Tramo> lineas;
        C3DPoint cesped;  // grass between the lines, which stays dark: no band floods the picture
    };
    const Caso casos[] = {
        {"behind the goal line, a metre up, looking out",
         C3DPoint(L + 1.0f, 9.0f, 1.0f),
         C3DPoint(L - 5.5f, 9.0f, 2.0f),
         {{C3DPoint(L - 16.5f, 2.0f, 0.0f), C3DPoint(L - 16.5f, 16.0f, 0.0f)},      // the near box's front
          {C3DPoint(0.0f, -15.0f, 0.0f), C3DPoint(0.0f, 30.0f, 0.0f)},             // halfway
          {C3DPoint(-L + 16.5f, -15.0f, 0.0f), C3DPoint(-L + 16.5f, 15.0f, 0.0f)}},  // the far box's front
         C3DPoint(L - 10.0f, 5.0f, 0.0f)},
        {"the kick-off's eye, 3 m up",
         C3DPoint(-14.14f, -14.14f, 3.0f),
         C3DPoint(0.0f, 0.0f, 0.0f),
         {{C3DPoint(-L, W, 0.0f), C3DPoint(L, W, 0.0f)},                          // the far touchline
          {C3DPoint(0.0f, -W, 0.0f), C3DPoint(0.0f, W, 0.0f)}},                     // halfway
         C3DPoint(-3.0f, -3.0f, 0.0f)},
        {"half a metre up by the penalty spot, looking up the pitch",
         C3DPoint(L - 11.0f, -3.0f, 0.5f),
         C3DPoint(0.0f, 0.0f, 0.5f),
         {{C3DPoint(0.0f, -W, 0.0f), C3DPoint(0.0f, W, 0.0f)},
          {C3DPoint(-L + 16.5f, -20.16f, 0.0f), C3DPoint(-L + 16.5f, 20.16f, 0.0f)}},
         C3DPoint(L - 20.0f, -5.0f, 0.0f)},
    };
    const auto brillo = [&](int x, int y) {
        return x < 0 || y < 0 || x >= kAncho || y >= kAlto ? 0u : Brillo(d.GetPixel(x, y));
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        s.m_Camara.Motor().m_bLente = 1;
        s.m_Camara.Motor().SetEye(c.ojo);
        s.m_Camara.Motor().SetTarget(c.objetivo);
        ASSERT_TRUE(s.DibujarFrame(d));
        d.Finish();
        // Projected through the view as drawn (which keeps a target on the ground half a metre up).
        const C3DPoint ojo = s.CamaraDibujo().m_vOjo, objetivo = s.CamaraDibujo().m_vObjetivo;
        for (const Tramo& t : c.lineas) {
            int vistos = 0, huecos = 0;
            for (int k = 0; k <= 2000; ++k) {
                const float u = static_cast<float>(k) / 2000.0f;
                const SPixel q = Proyectar(ojo, objetivo, t.a + (t.b - t.a) * u, kAncho, kAlto);
                const int x = static_cast<int>(std::lround(q.x)), y = static_cast<int>(std::lround(q.y));
                if (x < 1 || y < 1 || x > kAncho - 2 || y > kAlto - 2)
                    continue;
                ++vistos;
                uint32_t mas = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        mas = std::max(mas, brillo(x + dx, y + dy));
                huecos += mas < 150u;
            }
            EXPECT_GT(vistos, 100) << "the line from (" << t.a.x << ", " << t.a.y << ") lies in the picture";
            EXPECT_EQ(huecos, 0) << "points of the line from (" << t.a.x << ", " << t.a.y << ") to (" << t.b.x << ", "
                                 << t.b.y << ") with no line near";
        }
        const SPixel g = Proyectar(ojo, objetivo, c.cesped, kAncho, kAlto);
        EXPECT_LT(brillo(static_cast<int>(g.x), static_cast<int>(g.y)), 150u) << "the grass between the lines";
    }
}

TEST(DibujoSimulador, BandasDeCineSegunElEstado)
{
    using S = CSimulador;
    struct SCaso {
        uint32_t estado;
        bool menu, repeticion, aviso;
        int cambio;
    };
    const SCaso casos[] = {
        {S::kSecInicio, false, false, false, S::kCinePoner},   {S::kSecGol, false, false, false, S::kCinePoner},
        {S::kSecInicio, false, false, true, S::kCineQuitarYa}, {S::kSecGol, true, false, false, S::kCineQuitarYa},
        {S::kSecGol, false, true, false, S::kCineQuitarYa},    {S::kJuego, false, false, false, S::kCineQuitar},
        {S::kSaqueCentro, false, false, false, S::kCineQuitar}, {S::kPenalti, false, false, false, S::kCineQuitar},
        {S::kSecCorner, false, false, false, S::kCineIgual},   {S::kFinPeriodo, false, false, false, S::kCineIgual},
        {S::kJuego, false, true, false, S::kCineQuitarYa},
    };
    for (const SCaso& c : casos)
        EXPECT_EQ(S::CambioModoCine(c.estado, c.menu, c.repeticion, c.aviso), c.cambio)
            << c.estado << " " << c.menu << c.repeticion << c.aviso;

    // Applied on a frame: a goal sequence puts them on, a corner sequence keeps them, play removes them.
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    CPartidoDibujado p;
    CSimulador& s = *p.sim;
    for (const auto& [estado, bandas] : {std::pair{S::kSecGol, 1}, std::pair{S::kSecCorner, 1}, std::pair{S::kJuego, 0}}) {
        s.m_nEstado = estado;
        ASSERT_TRUE(s.DibujarFrame(d));
        EXPECT_EQ(s.m_bModoCine, bandas) << estado;
    }

    // The bands are decided before the scene is drawn (the device draws nothing under them): the
    // first frame of play after a sequence shows the scene in the rows the bands covered, as any
    // later frame of play does. From 3 m in front of a goal at the height of its centre, its roof
    // net fills the top 38 rows.
    p.VaciarCampo();
    s.m_Camara.Motor().SetZoom(10.0f);
    s.m_Camara.Motor().SetEye(C3DPoint(s.m_fMitadLargo - 3.0f, 0.0f, 1.22f));
    s.m_Camara.Motor().SetTarget(C3DPoint(s.m_fMitadLargo, 0.0f, 1.22f));
    std::vector<uint32_t> imagen[2];
    for (int i = 0; i < 2; ++i) {
        s.m_nEstado = S::kSecGol;
        ASSERT_TRUE(s.DibujarFrame(d));
        s.m_nEstado = S::kJuego;
        for (int frame = 0; frame <= i; ++frame)  // the second time, a frame of play before
            ASSERT_TRUE(s.DibujarFrame(d));
        d.LeePixeles(imagen[i]);
    }
    ASSERT_EQ(imagen[0].size(), 160u * 120u);
    // The colour the picture is cleared to, which the top rows would keep were the scene cut off.
    const uint32_t fondo = s.m_Escena.cesped.Creado() || s.m_Estadio.Creado() ? 0xFF000000u
                                                                             : 0xFF000000u | s.m_Escena.aPaleta[41];
    int arriba = 0;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 160; ++x)
            arriba += imagen[0][static_cast<std::size_t>(y) * 160 + x] != fondo;
    EXPECT_GT(arriba, 0) << "nothing of the scene in the top rows";
    EXPECT_TRUE(imagen[0] == imagen[1]) << "the first frame of play differs from a later one";
}

TEST(DibujoSimulador, PanelesDeTandaEnergiaYEleccion)
{
    struct SCaso {
        uint8_t tanda[10];
        int tiros;
        const char *local, *visitante;
    };
    const SCaso casos[] = {
        {{}, 0, "", ""},
        {{1, 0, 1}, 3, "OO", "X"},
        {{1, 1, 0, 1, 1, 0, 1, 1, 0, 0}, 10, "OXOOX", "OOXOX"},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 14, "OOOOO", "OOOOO"},
    };
    for (const SCaso& c : casos) {
        char l[16], v[16];
        CSimulador::FilasTanda(c.tanda, c.tiros, l, v, sizeof l);
        EXPECT_STREQ(l, c.local) << c.tiros;
        EXPECT_STREQ(v, c.visitante) << c.tiros;
    }
    char corta[3], otra[3];
    const uint8_t cinco[10] = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
    CSimulador::FilasTanda(cinco, 10, corta, otra, sizeof corta);
    EXPECT_STREQ(corta, "OO");
    EXPECT_STREQ(otra, "XX");

    for (const auto& [estamina, ancho] : {std::pair{100, 100}, std::pair{0, 0}, std::pair{37, 37}, std::pair{150, 100}, std::pair{-5, 0}})
        EXPECT_EQ(CSimulador::AnchoBarraEnergia(estamina, 100), ancho) << estamina;
    EXPECT_EQ(CSimulador::AnchoBarraEnergia(50, 80), 40);

    EXPECT_STREQ(CSimulador::TituloEleccion(1), "CHOOSE PLAYER");
    EXPECT_STREQ(CSimulador::TituloEleccion(6), "SPIELER AUSWÄHLEN");
    EXPECT_STREQ(CSimulador::TituloEleccion(9), "ELIGE JUGADOR");
    EXPECT_STREQ(CSimulador::TituloEleccion(3), "TRIA JUGADOR");
    EXPECT_STREQ(CSimulador::TituloEleccion(5), "CHOISIS UN JOUEUR");

    // A player's line: his number, two spaces, his name from the line-up and a space. The number is
    // the squad's one his shirt shows; a slot without one (or with none a shirt can carry) gives
    // the slot's.
    CPartidoDibujado p;
    char linea[64];
    for (const auto& [dorsal, esperada] : {std::pair{0, "4  J2003 "}, std::pair{17, "17  J2003 "},
                                           std::pair{2, "2  J2003 "}, std::pair{100, "4  J2003 "}}) {
        p.control->m_aEquipos[1].m_aJugadores[3].m_nDorsal = static_cast<uint8_t>(dorsal);
        p.sim->LineaJugadorHUD(&p.sim->m_aEquipos[1].m_aJugadores[3], linea, sizeof linea);
        EXPECT_STREQ(linea, esperada) << dorsal;
    }
}

TEST(DibujoSimulador, LluviaYNieveSegunElTiempoYLasOpciones)
{
    struct SCaso {
        bool hardware, niebla, lluvia, nieve;
        int tipo;
    };
    const SCaso casos[] = {
        {true, true, true, false, CGFX3DEfectoAtmosferico::kLluvia}, {true, true, false, true, CGFX3DEfectoAtmosferico::kNieve},
        {true, true, true, true, CGFX3DEfectoAtmosferico::kLluvia},  {true, true, false, false, 0},
        {true, false, true, false, 0},                                {false, true, true, false, 0},
        {false, true, false, true, 0},
    };
    for (const SCaso& c : casos)
        EXPECT_EQ(CSimulador::TipoClimaCarga(c.hardware, c.niebla, c.lluvia, c.nieve), c.tipo)
            << c.hardware << c.niebla << c.lluvia << c.nieve;

    // A rainy match draws its drops over an empty black picture; a dry one draws nothing there.
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    int encendidos[2] = {};
    for (int lluvia = 0; lluvia < 2; ++lluvia) {
        auto control = simtest::Control();
        control->m_Opciones.m_nRenderizador = 2;
        control->m_Opciones.m_bNiebla = 1;
        control->m_nLluvia = lluvia;
        CSimulador s(control.get());
        s.m_pReloj = &simtest::Reloj;
        s.m_bSinVentana = 1;
        s.Cargar();
        EXPECT_EQ(s.m_Escena.clima.Creado(), lluvia == 1);
        s.m_bIndicadores = 0;
        s.m_nEstado = CSimulador::kJuego;
        // Looking up into the sky over the pitch: nothing but the weather lies there.
        s.m_Camara.Motor().SetEye(C3DPoint(0.0f, -30.0f, 20.0f));
        s.m_Camara.Motor().SetTarget(C3DPoint(0.0f, 0.0f, 45.0f));
        ASSERT_TRUE(s.DibujarFrame(d));
        d.Finish();
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x)
                encendidos[lluvia] += Brillo(d.GetPixel(x, y)) > 60u ? 1 : 0;
    }
    EXPECT_EQ(encendidos[0], 0);
    EXPECT_GT(encendidos[1], 20);
}

// The puddles' own spreading: refused arguments, places inside the rectangle, sizes between a
// quarter of the largest and the largest, each starting within the spreading time and full one
// spreading time later; one seed gives the same puddles.
TEST(Charcos, CrecenDesdeNadaHastaSuTamanoDentroDelRectangulo)
{
    CGFX3DCharco c;
    struct SMal {
        int tiempo, diametro;
        float x1, y1;
        int n;
    };
    for (const SMal& m : {SMal{0, 600, 60, 50, 24}, SMal{3000, 0, 60, 50, 24}, SMal{3000, 600, -60, 50, 24},
                          SMal{3000, 600, 60, -50, 24}, SMal{3000, 600, 60, 50, 0}, SMal{3000, 600, 60, 50, 65}}) {
        EXPECT_FALSE(c.Create(m.tiempo, m.diametro, -60.0f, -50.0f, m.x1, m.y1, 7, m.n)) << m.tiempo << " " << m.n;
        EXPECT_FALSE(c.Creado());
    }
    ASSERT_TRUE(c.Create(3000, 600, -60.0f, -50.0f, 60.0f, 50.0f, 7));
    ASSERT_EQ(c.Charcos().size(), static_cast<size_t>(CGFX3DCharco::kCharcos));
    for (const CGFX3DCharco::SCharco& p : c.Charcos()) {
        EXPECT_GE(p.x, -60.0f);
        EXPECT_LT(p.x, 60.0f);
        EXPECT_GE(p.y, -50.0f);
        EXPECT_LT(p.y, 50.0f);
        EXPECT_GE(p.fDiametro, 1.5f);
        EXPECT_LE(p.fDiametro, 6.0f);
        EXPECT_GE(p.nRetraso, 0);
        EXPECT_LT(p.nRetraso, 3000);
    }
    for (int i = 0; i < CGFX3DCharco::kCharcos; ++i)
        EXPECT_EQ(c.Diametro(i), 0.0f) << "no rain yet";
    // Puddle 0 worked by its own delay: half spread 1,500 ms after it starts, full at 3,000.
    const int r = c.Charcos()[0].nRetraso;
    c.Paso(r + 1500);
    EXPECT_NEAR(c.Diametro(0), c.Charcos()[0].fDiametro / 2.0f, 1e-4f);
    c.Paso(1500);
    EXPECT_FLOAT_EQ(c.Diametro(0), c.Charcos()[0].fDiametro);
    c.Paso(1000000);
    for (int i = 0; i < CGFX3DCharco::kCharcos; ++i)
        EXPECT_FLOAT_EQ(c.Diametro(i), c.Charcos()[static_cast<size_t>(i)].fDiametro) << i;
    EXPECT_EQ(c.Diametro(-1), 0.0f);
    EXPECT_EQ(c.Diametro(CGFX3DCharco::kCharcos), 0.0f);
    CGFX3DCharco otro;
    ASSERT_TRUE(otro.Create(3000, 600, -60.0f, -50.0f, 60.0f, 50.0f, 7));
    EXPECT_EQ(otro.Charcos()[5].x, c.Charcos()[5].x);
    EXPECT_EQ(otro.Charcos()[5].fRumbo, c.Charcos()[5].fRumbo);
}

// A rainy match in hardware mode with the fog option lays the puddles' texture on the ground,
// spreading as the frames go by; snow, no texture file or the option off: no puddles. The unloader
// gives their texture back.
class CharcosPartido : public CarpetaJuegoTemporal {
protected:
    void EscribirTextura()
    {
        CrearCarpeta("simuldat/cespedes");
        // White water in the middle 4 x 4 of 8 x 8, on black.
        CGFXSurface img;
        ASSERT_TRUE(img.Create(8, 8, 8));  // every pixel entry 0
        const CColor paleta[2] = {CColor(0, 0, 0), CColor(255, 255, 255)};
        img.SetPalette(paleta, 2);
        for (int y = 2; y < 6; ++y)
            for (int x = 2; x < 6; ++x)
                img.SetPixel(x, y, CColor(1, 1, 1));  // an 8-bit picture takes the grey as its entry: 1, white
        ASSERT_TRUE(img.SaveGIF("simuldat\\cespedes\\charco.gif"));
    }
    void TearDown() override
    {
        gfxTextureList.Vacia();
        CarpetaJuegoTemporal::TearDown();
    }
};

TEST_F(CharcosPartido, LaLluviaDejaCharcosQueCrecenSobreElSuelo)
{
    struct SCaso {
        bool textura, niebla;
        int lluvia, nieve;
        bool charcos;
    };
    const SCaso casos[] = {
        {false, true, 1, 0, false}, {true, true, 1, 0, true}, {true, true, 0, 1, false},
        {true, false, 1, 0, false}, {true, true, 0, 0, false},
    };
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    for (const SCaso& c : casos) {
        SCOPED_TRACE(testing::Message() << "texture " << c.textura << " fog " << c.niebla << " rain " << c.lluvia
                                        << " snow " << c.nieve);
        if (c.textura)
            EscribirTextura();
        auto control = simtest::Control();
        control->m_Opciones.m_nRenderizador = 2;
        control->m_Opciones.m_bNiebla = c.niebla ? 1 : 0;
        control->m_nLluvia = c.lluvia;
        control->m_nNieve = c.nieve;
        CSimulador s(control.get());
        s.m_pReloj = &simtest::Reloj;
        s.m_bSinVentana = 1;
        s.Cargar();
        EXPECT_EQ(s.m_Escena.charcos.Creado(), c.charcos);
        EXPECT_EQ(s.m_Escena.pTexturaCharco != nullptr, c.charcos);
        if (!c.charcos)
            continue;
        // From 4 m above the first puddle's centre, looking down on a black picture.
        const CGFX3DCharco::SCharco p = s.m_Escena.charcos.Charcos()[0];
        d.SetView(C3DPoint(p.x, p.y - 0.5f, 4.0f), C3DPoint(p.x, p.y, 0.0f));
        d.Clear(0xFF000000);
        s.DibujarCharcos(d, 0);
        d.Finish();
        EXPECT_EQ(d.GetPixel(80, 60) & 0xFFFFFF, 0u) << "not spread before the rain has fallen";
        d.Clear(0xFF000000);
        s.DibujarCharcos(d, 6000);
        d.Finish();
        EXPECT_GT(Brillo(d.GetPixel(80, 60)), 300u) << "the white water at the puddle's centre";
        // On grey ground the black round the water is clear: nothing of the picture darkens.
        d.Clear(0xFF606060);
        s.DibujarCharcos(d, 6000);
        d.Finish();
        int oscuros = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x)
                oscuros += Brillo(d.GetPixel(x, y)) + 6 < 3u * 0x60u;
        EXPECT_EQ(oscuros, 0) << "pixels the puddle darkened";
        EXPECT_GT(Brillo(d.GetPixel(80, 60)), 3u * 0x60u + 60u) << "the water still shows on grey";
        s.Descargar();
        EXPECT_FALSE(s.m_Escena.charcos.Creado());
        EXPECT_EQ(s.m_Escena.pTexturaCharco, nullptr);
        EXPECT_EQ(gfxTextureList.Busca("charco.gif"), nullptr) << "the texture is given back";
    }
}

TEST(DibujoSimulador, MarcoDelRadarPorEsquinaYPantalla)
{
    struct SCaso {
        int ancho, alto, esquina;
        int exterior[4], interior[4];
        float escala[2];
    };
    // Worked from the corner fractions and the margins 0.0355, 0.0245, 0.033 and 0.03:
    // 800 x 0.8155 = 652.4, 600 x 0.8045 = 482.7, 800 x 0.947 = 757.6, 600 x 0.95 = 570;
    // 640 x 0.0555 = 35.5, 480 x 0.0995 = 47.8, 640 x 0.187 = 119.7, 480 x 0.245 = 117.6.
    const SCaso casos[] = {
        {800, 600, 3, {624, 468, 784, 588}, {652, 482, 757, 570}, {5.0f, 6.6666675f}},
        {640, 480, 0, {12, 36, 140, 132}, {35, 47, 119, 117}, {4.0f, 5.3333335f}},
        {640, 480, 2, {12, 374, 140, 470}, {35, 386, 119, 456}, {4.0f, 5.3333335f}},
    };
    for (const SCaso& c : casos) {
        CSimulador s(nullptr);
        s.m_nAnchoPantalla = c.ancho;
        s.m_nAltoPantalla = c.alto;
        s.PonerEsquinaRadar(c.esquina);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(s.m_anMarcoRadar[i], c.exterior[i]) << c.esquina << " " << i;
            EXPECT_EQ(s.m_anMarcoInteriorRadar[i], c.interior[i]) << c.esquina << " " << i;
        }
        EXPECT_FLOAT_EQ(s.m_afEscalaRadar[0], c.escala[0]);
        EXPECT_FLOAT_EQ(s.m_afEscalaRadar[1], c.escala[1]);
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

// A goalkeeper's held ball is drawn in front of his body whichever way he faces, even where the
// match holds it behind him (as it does for some of his records); a loose ball or one an outfield
// player has at his feet is drawn where it is, and so is a held ball in a replay.
TEST(DibujoSimulador, ElBalonEnManosDelPorteroSeDibujaDelanteDeEl)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    CJugadorSim& portero = s.m_aEquipos[0].m_aJugadores[0];
    CJugadorSim& otro = s.m_aEquipos[0].m_aJugadores[5];
    ASSERT_TRUE(portero.EsPortero());
    portero.m_fX = -45.0f, portero.m_fY = 3.0f;
    struct SCaso {
        float rumbo;
        float atras, lado;  // the match's ball from his centre: behind him, to his left (metres)
    };
    const SCaso casos[] = {{0.0f, 0.3f, 0.0f}, {1.6f, 0.2f, 0.1f}, {3.1f, 0.05f, -0.1f}, {-2.2f, -0.1f, 0.0f},
                           {0.7f, -0.5f, 0.2f}};
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.rumbo);
        portero.m_fRumbo = c.rumbo;
        const C3DPoint f(std::cos(c.rumbo), std::sin(c.rumbo), 0.0f), i(-f.y, f.x, 0.0f);
        const C3DPoint balon = portero.Posicion() - f * c.atras + i * c.lado + C3DPoint(0.0f, 0.0f, 1.1f);
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.ColocarEn(balon);
        s.m_Balon.PonerPoseedor(&portero);
        s.m_Balon.m_bEnManos = 1;
        s.m_Balon.m_vPos = balon;
        const C3DPoint d = s.PuntoBalonDibujado();
        const C3DPoint v = d - portero.Posicion();
        EXPECT_GE(v.x * f.x + v.y * f.y, CSimulador::kDelanteBalonEnManos - 1e-4f) << "in front of him";
        EXPECT_NEAR(v.x * i.x + v.y * i.y, c.lado, 1e-4f) << "on his side as held";
        EXPECT_NEAR(d.z, balon.z, 1e-4f);
        if (-c.atras >= CSimulador::kDelanteBalonEnManos) {
            EXPECT_NEAR(d.Distancia(balon), 0.0f, 1e-4f) << "already in front: where it is";
        }
        s.m_bRepeticion = 1;
        EXPECT_NEAR(s.PuntoBalonDibujado().Distancia(balon), 0.0f, 1e-4f) << "a replay draws its track";
        s.m_bRepeticion = 0;
        s.m_Balon.m_bEnManos = 0;
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.PonerPoseedor(&otro);
        s.m_Balon.m_vPos = balon;
        EXPECT_NEAR(s.PuntoBalonDibujado().Distancia(balon), 0.0f, 1e-4f) << "at an outfield player's feet";
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.m_vPos = balon;
        EXPECT_NEAR(s.PuntoBalonDibujado().Distancia(balon), 0.0f, 1e-4f) << "loose";
    }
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
