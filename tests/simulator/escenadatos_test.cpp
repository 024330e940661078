// The scene a load builds from generated simulator data in a temporary game folder: the shot
// trail and the attack sprites of the last loading step, and the control cursors drawn under the
// players the input devices control, only while a user plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "comun/carpeta_temporal.h"
#include "entorno_simulador.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "simulator/presentation/dialogogol.h"
#include "simulator/presentation/elementospartido.h"
#include "simulator/presentation/marcador.h"
#include "simulator/presentation/marcador3d.h"
#include "simulator/presentation/menuspartido.h"
#include "tools/simgen/simgen.h"

namespace {

class EscenaDatos : public CarpetaJuegoTemporal {
protected:
    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        COpcionesSimgen o;
        CResumenSimgen r;
        ASSERT_TRUE(GeneraModelosSimgen(o, r));
        ASSERT_TRUE(GeneraImagenesSimgen(o, r));
    }

    std::unique_ptr<CSimulador> Cargar(CControlPartido& control)
    {
        auto s = std::make_unique<CSimulador>(&control);
        s->m_pReloj = &simtest::Reloj;
        s->m_bSinVentana = 1;
        s->m_nSemillaPartido = 7;
        EXPECT_TRUE(s->Cargar());
        return s;
    }
    // A loaded match in open play (no cinema bands) with its drawn board, shown or not, the menus'
    // clock standing still, and an 800 x 600 device to draw it on; TearDown takes it down.
    std::pair<CMarcador3D*, CSimulador*> MarcadorEnJuego(CGFX3DDevice& d, bool visible)
    {
        EXPECT_TRUE(d.Create(800, 600)) << "no OpenGL context: " << d.Error();
        m_pControlMarcador = simtest::Control();
        m_pControlMarcador->m_Opciones.m_nRenderizador = 2;
        m_pSimMarcador = Cargar(*m_pControlMarcador);
        g_pRelojMenusPartido = [] { return 1000u; };
        CargarRecursosMenus();
        CMarcador3D* g = ObtenerMarcador3D(*m_pSimMarcador);
        m_pSimMarcador->m_bIndicadores = 1;
        m_pSimMarcador->m_nEstado = CSimulador::kJuego;
        ObtenerMarcador().m_bVisible = visible ? 1 : 0;
        return {g, m_pSimMarcador.get()};
    }
    void TearDown() override
    {
        if (m_pSimMarcador) {
            ObtenerMarcador().m_bVisible = 0;
            ListaMenus.DestruyeTodosMenus();
            LiberarRecursosMenus();
            g_pRelojMenusPartido = nullptr;
            m_pSimMarcador.reset();
        }
        CarpetaJuegoTemporal::TearDown();
    }
    std::unique_ptr<CControlPartido> m_pControlMarcador;
    std::unique_ptr<CSimulador> m_pSimMarcador;
};

TEST_F(EscenaDatos, ElUltimoPasoCargaLaEstelaYLosSpritesDeAtaque)
{
    auto control = simtest::Control();
    control->m_Opciones.m_nRenderizador = 2;
    auto s = Cargar(*control);
    EXPECT_TRUE(s->m_Estela.Malla().Creada());
    for (const char* nombre : {"AzulAtaque.gif", "RojaAtaque.gif"}) {
        const CGFX3DTexture* t = gfxTextureList.GetTexture(nombre, nullptr);
        ASSERT_NE(t, nullptr) << nombre;
        EXPECT_FALSE(t->IsEmpty()) << nombre;
    }
    // Unloading gives the trail back.
    s->Descargar();
    EXPECT_FALSE(s->m_Estela.Malla().Creada());
}

TEST_F(EscenaDatos, ElCursorDelMandoBajoSuJugadorSoloAlJugar)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    // Near a player, with the grass off so that the picture is the plain background but for
    // what stands there.
    struct SCaso {
        int modo;
        uint32_t estado;
        int mando;
        bool cursor;
    };
    // The first case has no cursor: the others are compared with its picture (the figure and the
    // halfway line under him show in every one).
    const SCaso casos[] = {
        {COpcionesPartido::kModo3D, CSimulador::kJuego, -1, false},
        {COpcionesPartido::kModo3D, CSimulador::kJuego, 0, true},
        {COpcionesPartido::kModo3D, CSimulador::kJuego, 3, true},
        {COpcionesPartido::kModo3D, CSimulador::kSecCorner, 0, false},
        {COpcionesPartido::kModoVer3D, CSimulador::kJuego, 0, false},
    };
    // One load; the mode, the state and the device change between frames.
    auto control = simtest::Control(COpcionesPartido::kModo3D);
    control->m_Opciones.m_nRenderizador = 2;
    control->m_Opciones.m_bCesped = 0;
    control->m_Opciones.m_nDetalleEstadio = 2;
    // The figures stand unanimated, as without clips: the frames compare their pixels.
    struct SSinClipsEnMemoria {
        SSinClipsEnMemoria() { InstalarAnimacionesSimgen(false); }
        ~SSinClipsEnMemoria() { InstalarAnimacionesSimgen(true); }
    } sinClips;
    auto s = Cargar(*control);
    s->m_bIndicadores = 0;
    s->m_Balon.m_vPos = C3DPoint(0, 0, -50);
    for (CEquipoSim& e : s->m_aEquipos)
        for (int k = 0; k < e.m_nNumJugadores; ++k) {
            e.m_aJugadores[k].m_fX = 40.0f;  // everyone else out of sight
            e.m_aJugadores[k].m_nMando = -1;
        }
    s->m_aEquipos[0].m_bHumano = 1;
    CJugadorSim& j = s->m_aEquipos[0].m_aJugadores[5];
    j.m_fX = 0.0f;
    j.m_fY = 0.0f;
    // From in front and above: the ring's near half lies before his feet.
    s->m_Camara.Motor().SetEye(C3DPoint(0.0f, -3.0f, 1.5f));
    s->m_Camara.Motor().SetTarget(C3DPoint(0.0f, 0.0f, 0.3f));
    int base = -1;
    for (const SCaso& c : casos) {
        control->m_Opciones.m_nModo = c.modo;
        s->m_nEstado = c.estado;
        j.m_nMando = c.mando;
        ASSERT_TRUE(s->DibujarFrame(d));
        d.Finish();
        const uint32_t fondo = d.GetPixel(0, 0);
        int encendidos = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x)
                encendidos += d.GetPixel(x, y) != fondo ? 1 : 0;
        if (base < 0) {
            base = encendidos;
            continue;
        }
        if (c.cursor) {
            EXPECT_GT(encendidos, base + 20) << c.modo << " " << c.estado << " " << c.mando;
        } else {
            EXPECT_EQ(encendidos, base) << c.modo << " " << c.estado << " " << c.mando;
        }
    }
}

// The goal nets drawn blended after the solid scene: from afar, where a thread is much thinner than a
// pixel, the net still lightens what lies behind it as a veil (an alpha test at a half dropped every
// thread there once the smaller mip levels averaged it with the holes); close by, the holes show what
// lies behind as it is and the threads stand out. Each picture is compared with the same one drawn
// once the nets are gone.
TEST_F(EscenaDatos, UnaRedLejanaEsUnVeloClaroYDeCercaSeVenSusHuecos)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    auto control = simtest::Control(COpcionesPartido::kModo3D);
    control->m_Opciones.m_nRenderizador = 2;
    control->m_Opciones.m_bCesped = 0;
    control->m_Opciones.m_nDetalleEstadio = 2;
    control->m_Opciones.m_bArbitros = 0;
    auto s = Cargar(*control);
    // Mip-mapped textures, as a match on a device that has the texture memory draws them.
    d.SetFiltro(kFiltroTrilineal);
    CPorteriaSim& porteria = s->m_aPorterias[1];
    ASSERT_TRUE(porteria.Cargada());
    s->m_bIndicadores = 0;
    s->m_nEstado = CSimulador::kJuego;
    s->m_Balon.m_vPos = C3DPoint(0, 0, -50);
    for (CEquipoSim& e : s->m_aEquipos)
        e.m_nNumJugadores = 0;
    const float L = s->m_fMitadLargo;
    // The eye 1 m up, looking level at the back net of the goal at +x (2 m behind the goal line) from
    // a distance, inside the goal for the nearest; the lens's half-angle has tangent 0.4 over 60 rows.
    const float distancias[] = {1.5f, 17.0f, 32.0f};
    auto dibujar = [&](float distancia) {
        s->m_Camara.Motor().SetZoom(10.0f);
        s->m_Camara.Motor().SetEye(C3DPoint(L + 2.0f - distancia, 0.0f, 1.0f));
        s->m_Camara.Motor().SetTarget(C3DPoint(L + 2.0f, 0.0f, 1.0f));
        EXPECT_TRUE(s->DibujarFrame(d));
        d.Finish();
        std::vector<uint32_t> v(160 * 120);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x)
                v[static_cast<std::size_t>(y) * 160 + x] = d.GetPixel(x, y);
        return v;
    };
    std::vector<std::vector<uint32_t>> conRed;
    for (float dist : distancias)
        conRed.push_back(dibujar(dist));
    for (int r = 0; r < 4; ++r)
        porteria.Red(r).Destruir();
    auto brillo = [](uint32_t p) { return static_cast<int>(((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255)); };
    for (std::size_t k = 0; k < std::size(distancias); ++k) {
        const float dist = distancias[k];
        SCOPED_TRACE(dist);
        const std::vector<uint32_t> sinRed = dibujar(dist);
        // The inner part of the back net, 7.32 m wide and up to 1.9 m high, above the eye's height (the
        // posts, the bar and the lines on the ground stay outside it).
        const float escala = 60.0f / (0.4f * dist);
        const int x0 = static_cast<int>(std::ceil(80.0f - 2.8f * escala)), x1 = static_cast<int>(80.0f + 2.8f * escala);
        const int y0 = static_cast<int>(std::ceil(60.0f - 0.8f * escala)), y1 = 59;
        int cambiados = 0, n = 0, subida = 0, claros = 0, fondo = 0;
        for (int y = std::max(y0, 0); y < y1; ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, 160); ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * 160 + x;
                const int a = brillo(conRed[k][i]), b = brillo(sinRed[i]);
                cambiados += conRed[k][i] != sinRed[i] ? 1 : 0;
                subida += a - b;
                fondo += b;
                claros += a >= b + 100 ? 1 : 0;
                ++n;
            }
        ASSERT_GT(n, 8);
        if (dist > 10.0f) {
            // A veil over every pixel: lighter than what lies behind, far from a thread's whole colour.
            EXPECT_EQ(cambiados, n);
            EXPECT_GE(subida / n, 30);
            EXPECT_LE(subida / n, (720 - fondo / n) / 2);
        } else {
            // Holes that leave what lies behind as it is, threads that stand out.
            EXPECT_GT(n - cambiados, n / 4);
            EXPECT_GT(claros, n / 50);
        }
    }
}

}  // namespace

// The board after a goal along the bottom, over the generated sheet: the scene is not drawn under
// its opaque strip, and the picture stays what it was drawn whole but at the strip's filtered edges
// (which mix in a little of what lies under them). One texel of the strip a hair from opaque makes
// the frame draw the scene whole, to compare with.
TEST_F(EscenaDatos, LaEscenaNoSeDibujaBajoLaTiraOpacaDelMarcador)
{
    CGFX3DDevice d;
    const auto [g, s] = MarcadorEnJuego(d, false);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(s->DibujarFrame(d));
    EXPECT_EQ(g->FilasTapadas(d), 0) << "hidden";
    ObtenerMarcador().m_bVisible = 1;
    ASSERT_TRUE(s->DibujarFrame(d));
    // Its top edge at 0.8375 of the height: the rows whose middles lie below it.
    EXPECT_EQ(g->FilasTapadas(d), 97);
    std::vector<uint32_t> cortada, entera;
    d.LeePixeles(cortada);
    CGFX3DDevice estrecha;
    ASSERT_TRUE(estrecha.Create(639, 480));
    EXPECT_EQ(g->FilasTapadas(estrecha), 0) << "not drawn below 640 wide";
    CGFX3DTexture* hoja = gfxTextureList.Busca("Simuldat\\menus\\marcador.gif");
    ASSERT_NE(hoja, nullptr);
    const uint32_t texel = hoja->GetPixel(100, 40);
    hoja->SetPixel(100, 40, (texel & 0xFFFFFFu) | 0xFE000000u);
    EXPECT_EQ(g->FilasTapadas(d), 0) << "a texel not quite opaque";
    ASSERT_TRUE(s->DibujarFrame(d));
    d.LeePixeles(entera);
    hoja->SetPixel(100, 40, texel);
    int arriba = 0, bordes = 0, dentro = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const uint32_t a = cortada[static_cast<std::size_t>(y) * 800 + x], b = entera[static_cast<std::size_t>(y) * 800 + x];
            int dif = 0;
            for (int k : {0, 8, 16})
                dif = std::max(dif, std::abs(static_cast<int>((a >> k) & 0xFF) - static_cast<int>((b >> k) & 0xFF)));
            if (dif == 0)
                continue;
            if (y < 503)
                ++arriba;
            else if (y == 599 || x == 640 || x == 799)
                bordes += dif <= 32 ? 1 : 1000;
            else
                dentro += dif > 1 ? 1 : 0;  // the texel a hair from opaque shows the scene a 255th
        }
    EXPECT_EQ(arriba, 0) << "the scene above the strip";
    EXPECT_EQ(dentro, 0) << "inside the strip";
    EXPECT_LT(bordes, 1000) << "its edges a little darker at most";
    // The cut lasts the frame: a quad over the view drawn after it reaches the bottom rows.
    d.Estados().material.difuso = SColor3D{1.0f, 0.0f, 0.0f};
    d.Estados().material.fAlfa = 1.0f;
    d.Estados().bIluminacion = d.Estados().bNiebla = d.Estados().bProfundidad = false;
    d.Estados().bTranslucido = d.Estados().bTransparente = false;
    d.SetView(C3DPoint(0, -10, 0), C3DPoint(0, 0, 0));
    SVertice3D v[4] = {};
    const float esquinas[4][2] = {{-50, 50}, {50, 50}, {50, -50}, {-50, -50}};
    for (int i = 0; i < 4; ++i) {
        v[i].x = esquinas[i][0];
        v[i].z = esquinas[i][1];
        v[i].ny = -1.0f;
    }
    const uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    d.DrawTriangulos(v, 4, indices, 6, nullptr, C3DMatrix());
    EXPECT_EQ(d.GetPixel(400, 590) & 0xFFFFFFu, 0xFF0000u);
}

// The board's rows that the device keeps from frame to frame: copied while nothing on them changes,
// drawn anew when the score, a name or the sheet under them does; every frame the one a device
// that keeps nothing draws.
TEST_F(EscenaDatos, LasFilasGuardadasDelMarcadorSiguenAlTanteoLosNombresYLaHoja)
{
    CGFX3DDevice d;
    const auto [g, s] = MarcadorEnJuego(d, true);
    ASSERT_NE(g, nullptr);
    CGFX3DTexture* hoja = gfxTextureList.Busca("Simuldat\\menus\\marcador.gif");
    ASSERT_NE(hoja, nullptr);
    const uint32_t texel = hoja->GetPixel(60, 20);
    struct SCambio {
        const char* nombre;
        std::function<void()> cambia;
    };
    const std::vector<SCambio> cambios = {
        {"the first frame", [] {}},
        {"a home goal", [&] { s->m_aEquipos[0].m_nGoles = 1; }},
        {"an away goal", [&] { s->m_aEquipos[1].m_nGoles = 3; }},
        {"the away name", [&] { g->m_aTextos[1].PonTexto("OTROS"); }},
        {"a texel of the sheet", [&] { hoja->SetPixel(60, 20, texel ^ 0x00FFFFFFu); }},
        {"the board made again", [&] {
             hoja->SetPixel(60, 20, texel);
             g->Preparar();
         }},
    };
    std::vector<uint32_t> antes, guardada, entera;
    for (const SCambio& c : cambios) {
        SCOPED_TRACE(c.nombre);
        c.cambia();
        ASSERT_TRUE(s->DibujarFrame(d));
        EXPECT_EQ(d.Cuentas().nPixelesCopiados, 0) << "drawn anew";
        d.LeePixeles(guardada);
        if (!antes.empty()) {
            EXPECT_NE(guardada, antes);
        }
        CGFX3DDevice nuevo;
        ASSERT_TRUE(nuevo.Create(800, 600));
        nuevo.PonActual();  // the scene's pieces draw on the current device
        ASSERT_TRUE(s->DibujarFrame(nuevo));
        nuevo.LeePixeles(entera);
        ASSERT_EQ(guardada, entera);
        // The next frame, nothing changed: the strip's rows copied, the same picture.
        d.PonActual();
        ASSERT_TRUE(s->DibujarFrame(d));
        EXPECT_EQ(d.Cuentas().nPixelesCopiados, 800 * 97);
        d.LeePixeles(antes);
        ASSERT_EQ(antes, entera);
    }
}

// While the board after a goal stands along the bottom, what else lives at the bottom of the picture
// keeps clear of it: the incident box ("GOAL", the scorer) stands above the strip between its scorer
// boxes, and the radar of a bottom corner, which would stand half under the strip, is not drawn until
// the board goes (drawn or not, the rows of its frame above the strip are the same picture).
TEST_F(EscenaDatos, LaCajaDeIncidenciaYElRadarDejanSitioAlMarcador)
{
    CGFX3DDevice d;
    const auto [g, s] = MarcadorEnJuego(d, true);
    ASSERT_NE(g, nullptr);
    // The radar is drawn on a picture of the match's own size.
    s->m_nAnchoPantalla = 800;
    s->m_nAltoPantalla = 600;
    s->CalcularMarcoRadar();
    const int arriba = s->m_anMarcoRadar[1], izquierda = s->m_anMarcoRadar[0], derecha = s->m_anMarcoRadar[2];
    ASSERT_GT(arriba, 300) << "the radar in a bottom corner";
    // The radar's rows above the strip, as drawn with the radar shown and hidden.
    const auto filasRadar = [&](bool radar) {
        s->m_bRadarVisible = radar ? 1 : 0;
        EXPECT_TRUE(s->DibujarFrame(d));
        std::vector<uint32_t> todo, parte;
        d.LeePixeles(todo);
        for (int y = arriba; y < 600 - 97; ++y)
            for (int x = izquierda; x < derecha; ++x)
                parte.push_back(todo[static_cast<std::size_t>(y) * 800 + x]);
        return parte;
    };
    struct SCaso {
        const char* nombre;
        bool marcador;
    };
    for (const SCaso& c : {SCaso{"the board up", true}, SCaso{"no board", false}}) {
        SCOPED_TRACE(c.nombre);
        ObtenerMarcador().m_bVisible = c.marcador ? 1 : 0;
        MostrarIncidencia(*s, 3, "9 Delantero", "GOL");
        const std::vector<uint32_t> con = filasRadar(true), sin = filasRadar(false);
        ASSERT_FALSE(con.empty());
        EXPECT_EQ(con == sin, c.marcador) << "the radar drawn only without the board";
        auto* j = dynamic_cast<CMensajeIncidencia*>(ListaMenus.ObtenerMenu("j"));
        ASSERT_NE(j, nullptr);
        EXPECT_EQ(g->FilasTapadas(d), c.marcador ? 97 : 0);
        if (c.marcador) {
            EXPECT_LE(j->Y() + j->Alto(), 600 - 97) << "above the strip";
            EXPECT_EQ(j->X(), (800 - j->Ancho()) / 2) << "between the scorer boxes";
        } else {
            EXPECT_EQ(j->X(), 5);
            EXPECT_EQ(j->Y(), 600 - j->Alto() - 6) << "its own bottom-left place";
        }
    }
}
