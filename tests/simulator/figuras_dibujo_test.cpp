// A watched match's figure drawn through the match's drawing: posed by its animation on the shared
// player mesh, in its side's kit colours where the camera projects it, and its shadow darkening the
// ground once where two shadows overlap (160x120, headless OpenGL context).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "../comun/carpeta_temporal.h"
#include "entorno_simulador.h"
#include "esqueleto_prueba.h"
#include "pies_apoyados.h"
#include "platform/lienzo/aleatorio.h"
#include "platform/lienzo/3d/mapa.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "simulator/animacionessim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/presentation/catalogoanimaciones.h"
#include "simulator/presentation/directortv.h"
#include "tools/simgen/imagen.h"
#include "tools/simgen/simgen.h"

namespace {

uint32_t CanalFigura(uint32_t argb, int desplazamiento)
{
    return (argb >> desplazamiento) & 255;
}

// A game folder with the generated skeleton, the standing, jogging and running records and a home
// kit in pure red; a headless match loaded on it, the generated player mesh as the shared one.
class FiguraDibujada : public CarpetaConEsqueleto {
protected:
    void SetUp() override
    {
        CarpetaConEsqueleto::SetUp();
        m_Previo = PonerCatalogoAnimaciones({});
        for (int r : {0, 1, 2, 3}) {
            EscribirClipGenerado(r);
            if (HasFatalFailure()) {
                return;
            }
        }
        m_pControl = simtest::Control();
        EscribirKitLocal(static_cast<int>(m_pControl->m_aEquipos[0].m_nId));
        if (HasFatalFailure())
            return;
        m_pControl->m_Opciones.m_nRenderizador = 2;
        m_pControl->m_Opciones.m_nSombras = 2;
        simtest::g_nReloj = 0;
        m_pSim = std::make_unique<CSimulador>(m_pControl.get());
        CSimulador& s = *m_pSim;
        s.m_pReloj = &simtest::Reloj;
        s.m_bSinVentana = 1;
        s.m_nSemillaPartido = 7;
        ASSERT_TRUE(s.Cargar());
        s.PasoLocal();
        CGFX3DMallaElastica malla;
        ASSERT_GE(MallaFiguraSimgen(false, malla), 0);
        ASSERT_TRUE(s.m_Figuras.CargarMalla(malla));
        for (int k = 0; k < 2; ++k)
            s.PrepararFigura(s.m_aFiguras[0][k], 0);
        ASSERT_TRUE(s.m_aFiguras[0][0].m_bAnimada);
        ASSERT_NE(s.m_aFiguras[0][0].m_pKit, nullptr);
        s.m_bIndicadores = 0;
        s.m_aEquipos[1].m_nNumJugadores = 0;
        s.m_Balon.m_vPos = C3DPoint(0, 0, -50);
        // Eight metres in front of the figure at the height of its middle.
        s.m_Camara.Motor().SetZoom(10.0f);
        s.m_Camara.Motor().SetEye(C3DPoint(0.0f, -8.0f, 1.0f));
        s.m_Camara.Motor().SetTarget(C3DPoint(0.0f, 0.0f, 1.0f));
    }
    void TearDown() override
    {
        m_pSim.reset();
        PonerCatalogoAnimaciones(m_Previo);
        CarpetaConEsqueleto::TearDown();
    }
    // The home team's kit files: pure red all over (a fixture of its own may write another).
    virtual void EscribirKitLocal(int equipo)
    {
        COpcionesSimgen o;
        o.m_Kits.push_back({equipo, 0xFF0000, 0xFF0000});
        CResumenSimgen res;
        ASSERT_TRUE(GeneraKitsSimgen(o, false, res));
    }
    // Writes the clips of every record of the kinds.
    static void ClipsDeTipos(std::initializer_list<int> tipos)
    {
        for (int tipo : tipos)
            for (int r = g_RangosAnimacion[tipo].primero; r <= g_RangosAnimacion[tipo].ultimo; ++r)
                if (CatalogoAnimaciones().pRegistros[r].nTipo == tipo) {
                    EscribirClipGenerado(r);
                    if (HasFatalFailure())
                        return;
                }
    }
    // Places the first n home players (the others off the picture), facing the camera.
    void Colocar(int n, float x0, float separacion)
    {
        CEquipoSim& e = m_pSim->m_aEquipos[0];
        e.m_nNumJugadores = n;
        for (int k = 0; k < n; ++k) {
            e.m_aJugadores[k].m_fX = x0 + separacion * static_cast<float>(k);
            e.m_aJugadores[k].m_fY = 0.0f;
            e.m_aJugadores[k].m_fRumbo = -1.5707964f;
        }
    }
    SCatalogoAnimaciones m_Previo;
    std::unique_ptr<CControlPartido> m_pControl;
    std::unique_ptr<CSimulador> m_pSim;
};

uint32_t BrilloFigura(uint32_t argb)
{
    return CanalFigura(argb, 16) + CanalFigura(argb, 8) + CanalFigura(argb, 0);
}

// The brightest pixel of the figure in a block of rows about column 80, the grass left out. The
// figure stands 3 m from the halfway line, the camera in front of him (the line would be the
// brightest thing behind his legs).
uint32_t BrilloSinCesped(const CGFX3DDevice& d, int y0, int y1)
{
    uint32_t maximo = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = 70; x <= 90; ++x) {
            const uint32_t p = d.GetPixel(x, y);
            const uint32_t r = CanalFigura(p, 16), g = CanalFigura(p, 8), b = CanalFigura(p, 0);
            if (!(g > r && g > b))
                maximo = std::max(maximo, BrilloFigura(p));
        }
    return maximo;
}

// The figure 3 m right of the halfway line, the camera 8 m in front of him.
void ApartarDeLaLinea(CSimulador& s)
{
    s.m_aEquipos[0].m_aJugadores[0].m_fX = 3.0f;
    s.m_Camara.Motor().SetEye(C3DPoint(3.0f, -8.0f, 1.0f));
    s.m_Camara.Motor().SetTarget(C3DPoint(3.0f, 0.0f, 1.0f));
}

// The figure 8 m in front of the camera (zoom 10: 60 rows span 3.2 m at its distance, so the
// head reaches row 43, the feet row 79, the shirt rows 49 to 62 about column 80). Its shadow
// falls from a light high beyond the pitch towards the camera and +x: standing 0.3 m left of the
// halfway line it crosses the line just in front of the feet (rows 80 and 81), halving the line's
// brightness there; a second figure 4 cm beside it casts an overlapping shadow, and the ground
// there darkens once, not twice.
TEST_F(FiguraDibujada, EnSusColoresDondeLaProyectaLaCamaraConSuSombra)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    Colocar(1, 0.0f, 0.0f);
    ASSERT_TRUE(m_pSim->DibujarFrame(d));
    d.Finish();
    const uint32_t fondo = d.GetPixel(0, 0) & 0xFFFFFF;
    for (int y : {50, 52, 54, 60}) {
        const uint32_t p = d.GetPixel(80, y);
        EXPECT_GT(CanalFigura(p, 16), CanalFigura(p, 8) + 100) << "shirt row " << y;
        EXPECT_GT(CanalFigura(p, 16), CanalFigura(p, 0) + 100) << "shirt row " << y;
    }
    for (int y : {20, 38}) {
        EXPECT_EQ(d.GetPixel(80, y) & 0xFFFFFF, fondo) << "above the head, row " << y;
    }
    for (int x : {60, 100}) {
        EXPECT_EQ(d.GetPixel(x, 55) & 0xFFFFFF, fondo) << "beside the figure, column " << x;
    }
    const CFiguraSim& f = m_pSim->m_aFiguras[0][0];
    EXPECT_EQ(f.m_Malla.GetEsqueleto(), &f.m_Humano.m_Esq);
    EXPECT_EQ(f.m_Humano.RegistroActual(), 0);

    Colocar(1, -0.3f, 0.0f);
    ASSERT_TRUE(m_pSim->DibujarFrame(d));
    d.Finish();
    const uint32_t linea = BrilloFigura(d.GetPixel(79, 92));
    const uint32_t sombra = d.GetPixel(79, 80);
    ASSERT_GT(linea, 150u) << "the halfway line";
    EXPECT_GT(BrilloFigura(sombra), linea * 3 / 10);
    EXPECT_LT(BrilloFigura(sombra), linea * 7 / 10);
    EXPECT_EQ(BrilloFigura(d.GetPixel(79, 88)), linea) << "no shadow further towards the camera";

    Colocar(2, -0.3f, 0.04f);
    ASSERT_TRUE(m_pSim->DibujarFrame(d));
    d.Finish();
    EXPECT_EQ(d.GetPixel(79, 80), sombra) << "two shadows darken the ground once";
}

// A home kit with its shirt red, its shorts blue and its socks yellow (the first template, each
// part's three slots in one colour), and the boots black, drawn on it where they are worn.
class FiguraConKitPorPartes : public FiguraDibujada {
protected:
    void EscribirKitLocal(int equipo) override
    {
        SKitSimgen kit;
        const uint32_t partes[3] = {0xFF0000, 0x0000FF, 0xFFFF00};
        for (int s = 0; s < 9; ++s)
            kit.aColores[s] = partes[s / 3];
        const std::vector<std::string> rutas = RutasKitSimgen(equipo, false);  // a\ca, a\da, ...
        CResumenSimgen res;
        ASSERT_TRUE(EscribeFicheroSimgen(rutas[0].c_str(), GifKitSimgen(kit, false), res));
        ASSERT_TRUE(EscribeFicheroSimgen(rutas[1].c_str(), GifKitSimgen(kit, true), res));
        ASSERT_TRUE(EscribeFicheroSimgen(kRutaBota, CImagenSim(32, 16, 0x101010).Bmp(), res));
    }
};

// The figure wears each part of the kit where it belongs: read through the generated mesh's
// texture coordinates, the shirt's colour covers the torso, the shorts' the hips and thighs below
// it and the socks' the shins down to the boots (the figure 8 m away: head at row 43, feet at 79;
// the shirt comes to rows 49 to 58, the shorts to 59 to 68, the socks to 69 to 77).
TEST_F(FiguraConKitPorPartes, CadaParteDelKitVisteSuParteDelCuerpo)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    Colocar(1, 0.0f, 0.0f);
    ASSERT_TRUE(m_pSim->DibujarFrame(d));
    d.Finish();
    const auto es = [](uint32_t p, int color) {
        const int r = static_cast<int>(CanalFigura(p, 16)), g = static_cast<int>(CanalFigura(p, 8)),
                  b = static_cast<int>(CanalFigura(p, 0));
        switch (color) {
        case 0: return r > g + 80 && r > b + 80;           // red
        case 1: return b > r + 80 && b > g + 80;           // blue
        default: return r > b + 80 && g > b + 80 && r > 120 && std::abs(r - g) < 60;  // yellow
        }
    };
    std::vector<int> filas[3];
    for (int y = 30; y < 100; ++y)
        for (int x = 60; x <= 100; ++x)
            for (int color = 0; color < 3; ++color)
                if (es(d.GetPixel(x, y), color))
                    filas[color].push_back(y);
    const char* nombres[3] = {"shirt", "shorts", "socks"};
    int medianas[3] = {0, 0, 0};
    for (int color = 0; color < 3; ++color) {
        ASSERT_GE(filas[color].size(), 8u) << nombres[color] << " not seen";
        medianas[color] = filas[color][filas[color].size() / 2];
    }
    EXPECT_LT(medianas[0], medianas[1]) << "the shirt above the shorts";
    EXPECT_LT(medianas[1], medianas[2]) << "the shorts above the socks";
    // The torso is all shirt, the shins all socks.
    for (int y : filas[1])
        EXPECT_GT(y, 56) << "shorts' colour on the torso";
    for (int y : filas[2])
        EXPECT_GT(y, 66) << "socks' colour above the knees";
    for (int y : filas[0])
        EXPECT_LT(y, 68) << "shirt's colour below the knees";
}

// The ball and the figures share the depth of the scene, and the body is closed at the waist: a
// ball 0.4 m behind a standing figure, at the height of his waist (between the shirt and the tops
// of the thighs), is hidden by him; the same ball 0.4 m in front of him is seen over his kit.
TEST_F(FiguraDibujada, ElBalonDetrasDeLaFiguraQuedaOculto)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    CResumenSimgen r;
    ASSERT_TRUE(GeneraModelosSimgen(COpcionesSimgen(), r));
    CGFX3DModelo& balon = m_pSim->m_Escena.balon;
    ASSERT_TRUE(balon.Create("simuldat\\modelos\\balon0.o3d"));
    balon.SetScale(1.1f, 1.1f, 1.1f);
    Colocar(1, 0.0f, 0.0f);
    struct Caso {
        float y;
        bool visto;
    };
    // The white pixels of the picture without the ball (the far touchline runs behind him, a pixel
    // and a half wide) are not the ball's.
    const auto blanco = [&](int x, int y) {
        const uint32_t p = d.GetPixel(x, y);
        return CanalFigura(p, 8) > 150 && CanalFigura(p, 0) > 150;
    };
    m_pSim->m_Balon.m_vPos = C3DPoint(0.0f, 0.0f, -50.0f);
    ASSERT_TRUE(m_pSim->DibujarFrame(d));
    d.Finish();
    bool sinBalon[11][9];
    for (int y = 56; y <= 66; ++y)
        for (int x = 76; x <= 84; ++x)
            sinBalon[y - 56][x - 76] = blanco(x, y);
    for (const Caso& c : {Caso{-0.4f, true}, Caso{0.4f, false}}) {
        m_pSim->m_Balon.m_vPos = C3DPoint(0.0f, c.y, 0.95f);
        ASSERT_TRUE(m_pSim->DibujarFrame(d));
        d.Finish();
        int blancos = 0;
        for (int y = 56; y <= 66; ++y)
            for (int x = 76; x <= 84; ++x)
                blancos += blanco(x, y) && !sinBalon[y - 56][x - 76];
        if (c.visto) {
            EXPECT_GT(blancos, 4) << "the ball in front of him";
        } else {
            EXPECT_EQ(blancos, 0) << "the ball behind him";
        }
    }
}

// The shadows follow the match's shadow option; a figure standing in the stadium's shade casts a
// deeper one (lighter by day than at night outside it); a figure well beyond what the camera looks
// at casts none.
TEST_F(FiguraDibujada, LaSombraSegunLaOpcionLaSombraDelEstadioYLaDistancia)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    CSimulador& s = *m_pSim;
    Colocar(1, -0.3f, 0.0f);
    m_pControl->m_Opciones.m_nSombras = 0;
    ASSERT_TRUE(s.DibujarFrame(d));
    d.Finish();
    const uint32_t linea = BrilloFigura(d.GetPixel(79, 92));
    ASSERT_GT(linea, 150u) << "the halfway line";
    EXPECT_EQ(BrilloFigura(d.GetPixel(79, 80)), linea) << "shadows off: the line in front of the feet is lit";
    m_pControl->m_Opciones.m_nSombras = 2;
    ASSERT_TRUE(s.DibujarFrame(d));
    d.Finish();
    EXPECT_LT(BrilloFigura(d.GetPixel(79, 80)), linea * 7 / 10) << "shadows on";

    // The shade: a square about the centre spot holds the figure; one beyond it does not.
    CFiguraSim& f = s.m_aFiguras[0][0];
    CDibujoHumanos& lista = s.m_DibujoHumanos;
    Bsp_Map dentro, fuera;
    dentro.Nuevo();
    fuera.Nuevo();
    const C3DPoint cerca[4] = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
    const C3DPoint lejos[4] = {{10, 10, 0}, {14, 10, 0}, {14, 14, 0}, {10, 14, 0}};
    ASSERT_TRUE(dentro.AnyadePoligono(cerca, nullptr, 4, -1, Bsp_Map::kSombra));
    ASSERT_TRUE(fuera.AnyadePoligono(lejos, nullptr, 4, -1, Bsp_Map::kSombra));
    const struct {
        const Bsp_Map* mapa;
        bool noche;
        uint8_t enSombra;
        float opacidad;
    } casos[] = {{&dentro, false, 1, 0.95f}, {&dentro, true, 1, 0.95f}, {&fuera, false, 0, 0.5f},
                 {&fuera, true, 0, 0.6f},    {nullptr, false, 0, 0.5f},  {nullptr, true, 0, 0.6f}};
    for (const auto& c : casos) {
        lista.ActualizarZonaSombra(c.mapa);
        EXPECT_EQ(f.m_Humano.m_bEnSombra, c.enSombra) << (c.mapa == &dentro) << c.noche;
        lista.DibujarSombras(c.noche);
        EXPECT_FLOAT_EQ(f.m_Malla.OpacidadSombra(), c.opacidad) << (c.mapa == &dentro) << c.noche;
    }

    // The figure 8 m along the view: his shadow is cut only when the camera looks at a point
    // nearer than a tenth of that.
    const struct {
        float mira;
        bool sombra;
    } distancias[] = {{8.0f, true}, {1.0f, true}, {0.7f, false}, {0.3f, false}};
    for (const auto& c : distancias) {
        s.m_Camara.Motor().SetTarget(C3DPoint(0.0f, -8.0f + c.mira, 1.0f));
        lista.PonerCamara(s.m_Camara.Motor(), 4.0f / 3.0f, 0);
        EXPECT_EQ(lista.SombraVisible(f), c.sombra) << c.mira;
    }
}

// The figure plays the gait of the pace its player moves at: standing, walking, jogging, running.
// The gait changes on a foot's contact, within a cycle.
TEST_F(FiguraDibujada, ElPasoDelJugadorEligeLaMarcha)
{
    CFiguraSim& f = m_pSim->m_aFiguras[0][1];
    struct Caso {
        float porTick;
        int registro;
    };
    uint32_t tick = 100;
    float x = 0.0f;
    for (const Caso& k : {Caso{0.0f, 0}, Caso{0.06f, 1}, Caso{0.10f, 2}, Caso{0.25f, 3}, Caso{0.005f, 0}}) {
        for (int i = 0; i < 60; ++i) {
            CFigurasSim::Animar(f, x, 0.0f, 0.0f, tick);
            x += k.porTick;
            ++tick;
        }
        EXPECT_EQ(f.m_Humano.RegistroActual(), k.registro) << k.porTick;
        EXPECT_FLOAT_EQ(f.m_Humano.m_Malla.Posicion().x, x - k.porTick) << "the match places it";
    }
}

// A player moving as his own figure: in his gait the drawn figure shows that figure's record and
// frame with its heading (not a gait guessed from his speed), and follows it tick by tick.
TEST_F(FiguraDibujada, EnSuMarchaMuestraLaFiguraPropiaDeSuJugador)
{
    CFiguraSim& f = m_pSim->m_aFiguras[0][1];
    CHumanoSim propia(0, 1);
    ASSERT_TRUE(propia.Iniciar(m_pSim->m_pAnimaciones.get(), 0));
    propia.m_Malla.Escala(C3DPoint(0.01f, 0.01f, 0.01f), C3DPoint(100.0f, 100.0f, 100.0f));
    propia.PonerOrientacion(1.2f);
    propia.m_fVelocidad = 0.2f;
    propia.PedirCarrera(3, true, false);
    propia.AvanzarAnimacion(false, true);
    ASSERT_EQ(propia.RegistroActual(), 3);
    CAnimacionSim* carrera = m_pSim->m_pAnimaciones->ObtenerAnimacion(3);
    ASSERT_NE(carrera, nullptr);
    f.m_pPropia = &propia;
    uint32_t tick = 500;
    for (int i = 0; i < 6; ++i) {
        propia.AvanzarAnimacion(true, false);
        // Still: a speed-guessed gait would be the standing record.
        CFigurasSim::Animar(f, 1.0f, 2.0f, 0.5f, tick++);
        EXPECT_EQ(f.m_Humano.RegistroActual(), 3) << i;
        EXPECT_EQ(f.m_Humano.m_Esq.GetFrameCnt(), propia.m_Esq.GetFrameCnt() % carrera->GetNumFrames()) << i;
        EXPECT_NEAR(f.m_Humano.AnguloOrientacion(), propia.AnguloOrientacion(), 1e-4f) << i;
        EXPECT_FLOAT_EQ(f.m_Humano.m_Malla.Posicion().x, 1.0f) << "the match places it";
    }
    // Without his own figure the drawn one goes back to the gait of the speed it sees.
    f.m_pPropia = nullptr;
    for (int i = 0; i < 30; ++i)
        CFigurasSim::Animar(f, 1.0f, 2.0f, 0.5f, tick++);
    EXPECT_EQ(f.m_Humano.RegistroActual(), 0);
}

// A walk and a jog turn over by the ground the match moves the figure, so that a planted foot
// stays where it was put down: over each time a foot is down (its ankle within 1.5 cm of its
// lowest, at least three ticks running) it drifts over the ground by less than one step of its
// clip's frame on the drawn figure (whole frames a tick make the error), at the walk-out's walk and
// jog and between them. A jog's clip turned over a frame a tick at a walk would drift some 40 cm;
// turned over by its displacement alone (the foot goes back 204 / 190 of it a frame) the walk's
// planted foot slides 7 % of the ground it covers, some 7 cm a step.
TEST_F(FiguraDibujada, LaMarchaNoResbala)
{
    for (float porTick : {0.05f, 0.06f, 0.10f, 0.11f}) {
        CFiguraSim& f = m_pSim->m_aFiguras[0][1];
        uint32_t tick = 1000;
        float x = 0.0f;
        // Settled into the gait first.
        for (int i = 0; i < 60; ++i) {
            CFigurasSim::Animar(f, x, 0.0f, 0.0f, tick++);
            x += porTick;
        }
        const int registro = porTick < CFigurasSim::kVelocidadAndar ? 1 : 2;
        ASSERT_EQ(f.m_Humano.RegistroActual(), registro) << porTick;
        CAnimacionSim* clip = m_pSim->m_pAnimaciones->ObtenerAnimacion(registro);
        ASSERT_NE(clip, nullptr);
        // One frame's step of the clip on the drawn figure (its model scale over the clip's own
        // metres, times the foot's 204 / 190 of the displacement).
        const float unFrame = std::fabs(clip->GetVelocidad()) * 204.0f / 190.0f * 204.0f / 190.0f;
        constexpr int kTicks = 150;
        CPiesAnotados pies;
        for (int i = 0; i <= kTicks; ++i) {
            CFigurasSim::Animar(f, x, 0.0f, 0.0f, tick++);
            x += porTick;
            pies.Anotar(f.m_Humano);
        }
        for (int pie = 0; pie < 2; ++pie) {
            const SResbalon r = ResbalonPorTramo(pies.pies[pie]);
            EXPECT_GT(r.apoyos, 0) << porTick << " foot " << pie;
            EXPECT_LT(r.peor, unFrame) << porTick << " foot " << pie;
        }
    }
}

// The walk-out's records through the figure: a standing wait named by its player plays at his
// frame round and round; a kick-off movement shows until its end, then the gait; a phase from the
// player starts the walk that many frames on, once.
TEST_F(FiguraDibujada, LosRegistrosDeLaSalida)
{
    ClipsDeTipos({63, 64});
    ASSERT_FALSE(HasFatalFailure());
    CFiguraSim& f = m_pSim->m_aFiguras[0][1];
    CHumanoSim& h = f.m_Humano;
    uint32_t tick = 100;
    // {record, frame asked, the record shown (-1: the gait's standing record), its frame}
    struct Caso {
        int registro, frame;
        bool vuelve;  // past its end it goes round (a standing wait)
    };
    for (const Caso& c : {Caso{22, 5, true}, Caso{20, 0, true}, Caso{453, 3, false}}) {
        CAnimacionSim* a = m_pSim->m_pAnimaciones->ObtenerAnimacion(c.registro);
        ASSERT_NE(a, nullptr) << c.registro;
        const int n = a->GetNumFrames();
        f.m_nRegistroJugada = c.registro;
        f.m_nFrameJugada = c.frame;
        CFigurasSim::Animar(f, 0.0f, 0.0f, 0.0f, tick++);
        EXPECT_EQ(h.RegistroActual(), c.registro);
        EXPECT_EQ(h.m_Esq.GetFrameCnt(), c.frame);
        f.m_nFrameJugada = n + c.frame;
        CFigurasSim::Animar(f, 0.0f, 0.0f, 0.0f, tick++);
        if (c.vuelve) {
            EXPECT_EQ(h.RegistroActual(), c.registro);
            EXPECT_EQ(h.m_Esq.GetFrameCnt(), c.frame) << "round again";
        } else {
            for (int i = 0; i < n + 10; ++i)
                CFigurasSim::Animar(f, 0.0f, 0.0f, 0.0f, tick++);
            EXPECT_EQ(h.RegistroActual(), 0) << "the gait after its end";
        }
    }
    f.m_nRegistroJugada = -1;
    // Two figures walking side by side, one given a phase of 7: 7 frames further apart, once.
    CFiguraSim& g = m_pSim->m_aFiguras[0][0];
    float x = 0.0f;
    for (CFiguraSim* k : {&f, &g}) {
        k->m_nFaseMarcha = k->m_nFaseVista = 0;
        CFigurasSim::Animar(*k, 0.0f, 0.0f, 0.0f, tick);
    }
    ++tick;
    for (int i = 0; i < 50; ++i, ++tick) {
        x += 0.043f;
        for (CFiguraSim* k : {&f, &g})
            CFigurasSim::Animar(*k, x, 0.0f, 0.0f, tick);
    }
    ASSERT_EQ(f.m_Humano.RegistroActual(), 1);
    ASSERT_EQ(g.m_Humano.RegistroActual(), 1);
    const int antes = (g.m_Humano.m_Esq.GetFrameCnt() - f.m_Humano.m_Esq.GetFrameCnt());
    g.m_nFaseMarcha = 7;
    for (int i = 0; i < 3; ++i, ++tick) {
        x += 0.043f;
        for (CFiguraSim* k : {&f, &g})
            CFigurasSim::Animar(*k, x, 0.0f, 0.0f, tick);
    }
    CAnimacionSim* andar = m_pSim->m_pAnimaciones->ObtenerAnimacion(1);
    ASSERT_NE(andar, nullptr);
    const int ciclo = andar->GetNumFrames();
    const int despues = g.m_Humano.m_Esq.GetFrameCnt() - f.m_Humano.m_Esq.GetFrameCnt();
    // Seven frames on (eight when the loop's end falls between).
    const int desfase = ((despues - antes) % ciclo + ciclo) % ciclo;
    EXPECT_TRUE(desfase == 7 || desfase == 8) << desfase;
    // Once: it keeps that distance while both walk on.
    for (int i = 0; i < 20; ++i, ++tick) {
        x += 0.043f;
        for (CFiguraSim* k : {&f, &g})
            CFigurasSim::Animar(*k, x, 0.0f, 0.0f, tick);
    }
    const int luego = g.m_Humano.m_Esq.GetFrameCnt() - f.m_Humano.m_Esq.GetFrameCnt();
    const int sigue = ((luego - despues) % ciclo + ciclo) % ciclo;
    EXPECT_TRUE(sigue <= 1 || sigue >= ciclo - 1) << sigue;
}

// Besides its gait the figure shows what its player plays: the kind's record at his pace at the
// player's own frame, or counted by the figure from when the kind began and held on the last frame
// (a fall), then its gait again.
TEST_F(FiguraDibujada, LaFiguraMuestraLaJugadaDeSuJugador)
{
    CFiguraSim& f = m_pSim->m_aFiguras[0][1];
    CHumanoSim& h = f.m_Humano;
    // The clips of every record of the two kinds.
    int framesCaida = 0;
    for (int tipo : {13, 21})
        for (int r = g_RangosAnimacion[tipo].primero; r <= g_RangosAnimacion[tipo].ultimo; ++r) {
            if (CatalogoAnimaciones().pRegistros[r].nTipo != tipo)
                continue;
            EscribirClipGenerado(r);
            ASSERT_FALSE(HasFatalFailure());
            CAnimacionSim* a = m_pSim->m_pAnimaciones->ObtenerAnimacion(r);
            ASSERT_NE(a, nullptr);
            if (tipo == 21)
                framesCaida = std::max(framesCaida, a->GetNumFrames());
        }
    uint32_t tick = 100;
    CFigurasSim::Animar(f, 0.0f, 0.0f, 0.0f, tick++);
    // The player's shot at its frame 5, standing.
    f.m_nTipoJugada = 13;
    f.m_nFrameJugada = 5;
    CFigurasSim::Animar(f, 0.0f, 0.0f, 0.0f, tick++);
    EXPECT_EQ(h.TipoActual(), 13);
    EXPECT_EQ(h.m_Esq.GetFrameCnt(), 5);
    // A fall: the figure counts its frames, then holds the last one.
    f.m_nTipoJugada = 21;
    f.m_nFrameJugada = -1;
    for (int i = 0; i < 3; ++i)
        CFigurasSim::Animar(f, 0.0f, 0.0f, 0.0f, tick++);
    EXPECT_EQ(h.TipoActual(), 21);
    EXPECT_EQ(h.m_Esq.GetFrameCnt(), 2);
    for (int i = 0; i < framesCaida + 10; ++i)
        CFigurasSim::Animar(f, 0.0f, 0.0f, 0.0f, tick++);
    CAnimacionSim* a = m_pSim->m_pAnimaciones->ObtenerAnimacion(h.RegistroActual());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(h.m_Esq.GetFrameCnt(), a->GetNumFrames() - 1) << "held on the last frame";
    // Up again: the standing gait.
    f.m_nTipoJugada = 0;
    for (int i = 0; i < 10; ++i)
        CFigurasSim::Animar(f, 0.0f, 0.0f, 0.0f, tick++);
    EXPECT_EQ(h.RegistroActual(), 0);
}

// The gesture kind on a figure's face.
int GestoEnCara(const CHumanoSim& h)
{
    return h.m_nGesto >= 0 && h.m_nGesto < kNumGestosCatalogo ? g_aCatalogoGestos[h.m_nGesto].nTipo : -1;
}

// The face follows what the player plays (pain when down or hurt, joy, anger at a kick, a shout),
// keeps its gesture through kinds without a face, goes back to the neutral face in the gait; and
// none of it draws from the thread's generator.
TEST_F(FiguraDibujada, LaCaraSigueLaJugadaConSuPropioAzar)
{
    ClipsDeTipos({11, 13, 21, 27, 35, 37, 38, 39, 55});
    ASSERT_FALSE(HasFatalFailure());
    CFiguraSim& f = m_pSim->m_aFiguras[0][1];
    CHumanoSim& h = f.m_Humano;
    const uint32_t azar = klb_rand_estado();
    struct Caso {
        int tipo;
        int antes;  // the gesture kind on the face before
        int cara;   // the kind after one step
    } casos[] = {
        {27, 3, 1},  // lying hurt: pain
        {38, 3, 1},  // a stoppage gesture of pain
        {37, 3, 2},  // joy
        {39, 3, 0},  // anger
        {13, 3, 0},  // a shot: anger
        {11, 2, 0},  // a pass
        {35, 3, 4},  // a shout
        {21, 1, 1},  // a fall keeps what it had
        {55, 2, 2},  // nor does the ball in the hands change it
    };
    uint32_t tick = 100;
    CFigurasSim::Animar(f, 0.0f, 0.0f, 0.0f, tick++);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        f.m_nTipoJugada = c.tipo;
        f.m_nFrameJugada = -1;
        h.m_nGesto = c.antes;  // each kind holds the one gesture of its number
        CFigurasSim::Animar(f, 0.0f, 0.0f, 0.0f, tick++);
        ASSERT_EQ(h.TipoActual(), c.tipo) << "posed at its kind";
        EXPECT_EQ(GestoEnCara(h), c.cara);
    }
    // A shot or a pass his own figure plays by its record (no kind named by the player) shows the
    // same face as when it is named: anger at the kick. (The drawn figure copying the record showed
    // the neutral face only, and a match whose strikes all went through records drew no face.)
    f.m_nTipoJugada = 0;
    CHumanoSim& propia = m_pSim->m_aFiguras[0][0].m_Humano;
    for (int tipo : {13, 11}) {
        SCOPED_TRACE(tipo);
        propia.PonerPose(g_RangosAnimacion[tipo].primero, 0);
        ASSERT_EQ(propia.TipoActual(), tipo);
        f.m_pPropia = &propia;
        h.m_nGesto = 3;
        CFigurasSim::Animar(f, 0.0f, 0.0f, 0.0f, tick++);
        f.m_pPropia = nullptr;
        ASSERT_EQ(h.RegistroActual(), propia.RegistroActual()) << "posed at his figure's record";
        EXPECT_EQ(GestoEnCara(h), 0);
    }
    // Back in the gait, the face of pain gives way to the neutral one within a few hundred steps.
    f.m_nTipoJugada = 27;
    CFigurasSim::Animar(f, 0.0f, 0.0f, 0.0f, tick++);
    ASSERT_EQ(GestoEnCara(h), 1);
    f.m_nTipoJugada = 0;
    int pasos = 0;
    while (GestoEnCara(h) != 3 && pasos < 3000) {
        CFigurasSim::Animar(f, 0.0f, 0.0f, 0.0f, tick++);
        ++pasos;
    }
    EXPECT_EQ(GestoEnCara(h), 3);
    EXPECT_GT(pasos, 1) << "now and then, not at once";
    EXPECT_EQ(klb_rand_estado(), azar) << "the faces drew from the thread's generator";
}

// A whole match drawn frame by frame (headless device), its players' figures posed and making
// faces, ends as the same match played without drawing: the same events, score and generator. The
// figures play the generator's clips (every one the game loads): with only some of them in the
// folder, each figure's ask for a missing one read the folder again, nine tenths of the case's time.
TEST_F(FiguraDibujada, ConCarasElPartidoEsElMismoQueSinDibujar)
{
    InstalarAnimacionesSimgen(true);
    CGFX3DMallaElastica malla;
    ASSERT_GE(MallaFiguraSimgen(false, malla), 0);
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(32, 32)) << "no OpenGL context: " << d.Error();
    const uint32_t previo = klb_rand_estado();
    int caras = 0;  // figures whose own generator drew
    const auto jugar = [&](bool dibujada) {
        klb_srand(4321u);
        simtest::g_nReloj = 0;
        std::unique_ptr<CControlPartido> control = simtest::Control();
        CSimulador s(control.get());
        s.m_pReloj = &simtest::Reloj;
        s.m_bSinVentana = 1;
        s.m_nSemillaPartido = 23;
        EXPECT_TRUE(s.Cargar());
        s.PasoLocal();
        EXPECT_TRUE(s.m_Figuras.CargarMalla(malla));
        uint32_t semillas[2][CEquipoSim::kMaxJugadores] = {};
        for (int lado = 0; lado < 2; ++lado)
            for (int k = 0; k < s.m_aEquipos[lado].m_nNumJugadores; ++k) {
                s.PrepararFigura(s.m_aFiguras[lado][k], lado, k);
                semillas[lado][k] = s.m_aFiguras[lado][k].m_Humano.m_nSemillaCaras;
            }
        if (dibujada)
            s.m_pDispositivoSinVentana = &d;
        simtest::JugarHastaElFinal(s);
        EXPECT_TRUE(s.m_bPartidoTerminado);
        if (dibujada) {
            EXPECT_GT(s.m_nFramesDibujados, 500);
            s.m_pDispositivoSinVentana = nullptr;
            for (int lado = 0; lado < 2; ++lado)
                for (int k = 0; k < s.m_aEquipos[lado].m_nNumJugadores; ++k)
                    caras += s.m_aFiguras[lado][k].m_Humano.m_nSemillaCaras != semillas[lado][k];
        }
        return simtest::Registro(*control) + std::to_string(s.m_aEquipos[0].m_nGoles) + "-" +
               std::to_string(s.m_aEquipos[1].m_nGoles) + " r" + std::to_string(klb_rand_estado());
    };
    const std::string sin = jugar(false);
    const std::string con = jugar(true);
    klb_srand(previo);
    EXPECT_GT(caras, 0) << "the figures drew their faces";
    EXPECT_EQ(con, sin);
}

// What a player's figure is to show, from his state.
TEST_F(FiguraDibujada, LaJugadaVisibleDelJugador)
{
    struct Caso {
        const char* nombre;
        int entrada, frameEntrada, frameTiro, framePase, gesto, tipoAnimacion;
        int tipo, frame;
    };
    const int gesto = CJugadorSim::FramesGesto(37);
    const Caso casos[] = {
        {"nothing: the gait", 0, 0, 0, 0, 0, 0, 0, -1},
        {"a slide at its frame", 20, 4, 0, 0, 0, 0, 20, 4},
        {"a shot at its frame", 0, 0, 7, 0, 0, 0, 13, 7},
        {"a pass at its frame", 0, 0, 0, 3, 0, 0, 11, 3},
        {"a celebration two ticks in", 0, 0, 0, 0, gesto - 2, 37, 37, 2},
        {"a fall, counted by the figure", 0, 0, 0, 0, 0, 21, 21, -1},
        {"lying hurt", 0, 0, 0, 0, 0, 27, 27, -1},
        {"the ball in his hands", 0, 0, 0, 0, 0, 55, 55, -1},
        {"a free kick's run-up is not shown", 0, 0, 0, 0, 0, 41, 0, -1},
    };
    for (const Caso& c : casos) {
        CJugadorSim j;
        j.m_nTipoEntrada = c.entrada;
        j.m_nFrameEntrada = c.frameEntrada;
        j.m_nFrameTiro = c.frameTiro;
        j.m_nFramePase = c.framePase;
        j.m_nFramesGesto = c.gesto;
        j.m_nTipoAnimacion = c.tipoAnimacion;
        int tipo = -5, frame = -5;
        j.JugadaVisible(tipo, frame);
        EXPECT_EQ(tipo, c.tipo) << c.nombre;
        EXPECT_EQ(frame, c.frame) << c.nombre;
    }
}

// An official's signal poses his figure in its record and frame: with the flag raised (436) a hand
// stands above the head, where a card or the flag is drawn; walking, the gait's pose keeps both
// hands below the shoulders.
TEST_F(FiguraDibujada, LaSenalDelOficialPosaSuFiguraYLevantaLaMano)
{
    EscribirClipGenerado(436);
    if (HasFatalFailure())
        return;
    CFiguraSim& f = m_pSim->m_aFiguras[0][1];
    const CHumanoSim& h = f.m_Humano;
    C3DPoint mano;
    EXPECT_FALSE(CFigurasSim::PuntoMano(CFiguraSim(), mano)) << "no mesh, no hand";
    CDibujoHumanos lista;
    lista.Anyadir(f, 1.0f, 0.0f, 0.0f);
    lista.PonerCamara(m_pSim->m_Camara.Motor(), 4.0f / 3.0f, 10);
    ASSERT_TRUE(CFigurasSim::PuntoMano(f, mano));
    const float hombros = h.m_Malla.ModeloAMundo(h.m_Esq.GetHueso(4)).z;
    EXPECT_LT(mano.z, hombros) << "standing: the hands hang";
    EXPECT_LT(mano.Distancia(C3DPoint(1.0f, 0.0f, 1.0f)), 1.0f) << "at his side";

    lista.Vaciar();
    lista.AnyadirPose(f, 1.0f, 0.0f, 0.0f, 436, 20);
    lista.PonerCamara(m_pSim->m_Camara.Motor(), 4.0f / 3.0f, 11);
    EXPECT_EQ(h.RegistroActual(), 436);
    EXPECT_EQ(h.m_Esq.GetFrameCnt(), 20);
    ASSERT_TRUE(CFigurasSim::PuntoMano(f, mano));
    const float cabeza = h.m_Malla.ModeloAMundo(h.m_Esq.GetHueso(CEsqHum::kCabeza)).z;
    EXPECT_GT(mano.z, cabeza) << "the flag raised";
    EXPECT_LT(std::hypot(mano.x - 1.0f, mano.y), 1.0f) << "above him";
}

// The referee holds his card up past his fist with its face turned to his left: the booking's shot of
// him and the offender (its camera on his left of the line between them, wherever it points) sees
// the face at more than half its width, and so does the offender in front of him; more than half
// the card stands past his fingertips, nearby. (Held in the hand, the card was hidden in his fist.)
TEST_F(FiguraDibujada, ElArbitroEnsenaLaTarjetaDeCaraAlPlanoYAlInfractor)
{
    struct Caso {
        int registro, frame, que;
        float rumbo;  // the way from the referee to the offender
    } casos[] = {
        {446, 50, CArbitroSim::kEnManoAmarilla, 0.0f},
        {447, 70, CArbitroSim::kEnManoAmarilla, 2.0f},
        {448, 90, CArbitroSim::kEnManoRoja, -1.2f},
        {449, 100, CArbitroSim::kEnManoRoja, 3.0f},
    };
    CGFX3DModelo tarjeta;
    ASSERT_TRUE(ModeloTarjetaSimgen(tarjeta));
    CSimulador& s = *m_pSim;
    CFiguraSim& f = s.m_aFiguras[0][1];
    CJugadorSim& infractor = s.m_aEquipos[0].m_aJugadores[6];
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.registro);
        EscribirClipGenerado(c.registro);
        if (HasFatalFailure())
            return;
        ASSERT_EQ(CArbitroSim::TarjetaEnMano(c.registro, c.frame), c.que) << "a frame the card is shown at";
        // Everybody else far off; the referee walks up to the offender and stops 1.2 m from him.
        for (int i = 0; i < s.m_aEquipos[0].m_nNumJugadores; ++i) {
            CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[i];
            j.m_fX = -40.0f + 2.0f * static_cast<float>(i);
            j.m_fY = -25.0f;
        }
        for (CLinierSim& l : s.m_aLinieres)
            l.m_vPos = C3DPoint(-30.0f, 30.0f, 0.0f);
        const C3DPoint u(std::cos(c.rumbo), std::sin(c.rumbo), 0.0f);
        const C3DPoint o(20.0f, 10.0f, 0.0f);
        infractor.m_fX = o.x, infractor.m_fY = o.y;
        CArbitroSim& arbitro = s.m_Arbitro;
        arbitro.m_vPos = o - u * 12.0f;
        CDirectorTV& d = s.m_Camara.Director;
        s.m_Camara.Motor().SetEye(C3DPoint(-30.0f, -40.0f, 15.0f));
        s.m_Camara.Motor().SetTarget(C3DPoint(0.0f, 0.0f, 0.0f));
        d.Enlazar(&s);
        d.Empezar(&s.m_Camara.Motor());
        SParametrosPlano p;
        p.sujeto = CSujetoPlano::De(&arbitro);
        p.sujeto2 = CSujetoPlano::De(&infractor);
        d.AnadirPlano(-1, CPlanoTV::kDosSujetos, p);
        for (int paso = 0; paso < 150; ++paso) {
            if ((o - arbitro.m_vPos).Modulo() > 1.2f)
                arbitro.m_vPos = arbitro.m_vPos + u * 0.15f;
            d.Avanzar(33);
        }
        const C3DPoint ojo = s.m_Camara.Motor().m_vOjo;
        // His figure posed at that frame where he stands, the card in his hand.
        CDibujoHumanos lista;
        lista.AnyadirPose(f, arbitro.m_vPos.x, arbitro.m_vPos.y, c.rumbo, c.registro, c.frame);
        lista.PonerCamara(s.m_Camara.Motor(), 4.0f / 3.0f, 20);
        ASSERT_TRUE(CSimulador::ColocarEnManoDeFigura(tarjeta, c.que, f, c.rumbo));
        C3DPoint mano, antebrazo;
        ASSERT_TRUE(CFigurasSim::PuntoMano(f, mano, &antebrazo));
        // The card's face: its normal is the way across its thickness, from a corner to its nearest.
        std::vector<C3DPoint> v;
        C3DPoint medio(0.0f, 0.0f, 0.0f);
        for (int i = 0; i < tarjeta.GetNumVertices(); ++i) {
            v.push_back(tarjeta.VerticeMundo(i));
            medio = medio + v.back() * (1.0f / static_cast<float>(tarjeta.GetNumVertices()));
        }
        ASSERT_EQ(v.size(), 8u);
        std::size_t cerca = 1;
        for (std::size_t i = 2; i < v.size(); ++i)
            if ((v[i] - v[0]).Modulo() < (v[cerca] - v[0]).Modulo())
                cerca = i;
        C3DPoint normal = v[cerca] - v[0];
        normal = normal * (1.0f / normal.Modulo());
        C3DPoint vista = medio - ojo;
        vista = vista * (1.0f / vista.Modulo());
        EXPECT_GT(std::fabs(normal.Dot(vista)), 0.5f) << "the camera at (" << ojo.x << ", " << ojo.y << ")";
        C3DPoint hastaInfractor = C3DPoint(o.x, o.y, 1.6f) - medio;
        hastaInfractor = hastaInfractor * (1.0f / hastaInfractor.Modulo());
        EXPECT_GT(std::fabs(normal.Dot(hastaInfractor)), 0.5f) << "the offender";
        // Past his fist: the figure's farthest point along the forearm are its fingertips.
        f.m_Malla.Deforma();
        float dedos = -1e9f;
        for (const SVertice3D& w : f.m_Malla.GetVertices())
            dedos = std::max(dedos, (f.m_Malla.ModeloAMundo(C3DPoint(w.x, w.y, w.z)) - mano).Dot(antebrazo));
        float arriba = -1e9f, abajo = 1e9f;
        for (const C3DPoint& w : v) {
            arriba = std::max(arriba, (w - mano).Dot(antebrazo));
            abajo = std::min(abajo, (w - mano).Dot(antebrazo));
        }
        EXPECT_GT(arriba - dedos, 0.5f * (arriba - abajo)) << "fingertips " << dedos << ", card " << abajo << " to " << arriba;
        EXPECT_LT((medio - mano).Modulo(), 0.3f) << "in his hand";
        EXPECT_GT(mano.z, 1.9f) << "held up";
    }
}

// The away side's first kit (a pink shirt, red shorts) stands near the home red one, and its second
// (a red shirt, pink shorts) no further: it keeps its first kit, read through the match's files.
TEST_F(FiguraDibujada, ElVisitanteConservaSuPrimerKitSiElSegundoNoSeAleja)
{
    const int visitante = static_cast<int>(m_pControl->m_aEquipos[1].m_nId);
    COpcionesSimgen o;
    o.m_Kits.push_back({visitante, 0xFF8080, 0xFF0000});
    CResumenSimgen res;
    ASSERT_TRUE(GeneraKitsSimgen(o, false, res));
    CFiguraSim& f = m_pSim->m_aFiguras[1][0];
    m_pSim->PrepararFigura(f, 1);
    ASSERT_NE(f.m_pKit, nullptr);
    const std::vector<std::string> rutas = RutasKitSimgen(visitante, false);  // a\ca, a\da, b\cb, b\db
    CGFX3DTexture primera, segunda;
    ASSERT_TRUE(primera.Create(rutas[0].c_str()));
    ASSERT_TRUE(segunda.Create(rutas[2].c_str()));
    const CGFX3DTexture& casa = *m_pSim->m_aFiguras[0][0].m_pKit;
    const int d1 = primera.ComparaColorMedio(casa, 120);
    ASSERT_LT(d1, 150);
    ASSERT_LT(segunda.ComparaColorMedio(casa, 120), d1);
    // The figure's shirt is the first kit's picture.
    EXPECT_EQ(f.m_pKit->ComparaColorMedio(primera, 120), 0);
    EXPECT_GT(f.m_pKit->ComparaColorMedio(segunda, 120), 0);
}

// The hidden drawing mode (a team called "GLOW TRICK"): the figure is its wire skeleton in its
// side's colour (home cyan) with no body: where the red shirt stood only the thin red x axes of the
// bones, cyan lines down the figure's middle; without the mode no cyan at all.
TEST_F(FiguraDibujada, ElModoOcultoDibujaElEsqueletoEnElColorDelLado)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    Colocar(1, 0.0f, 0.0f);
    auto contar = [&](int x0, int x1, int y0, int y1, auto cumple) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += cumple(d.GetPixel(x, y)) ? 1 : 0;
        return n;
    };
    auto rojo = [](uint32_t p) { return CanalFigura(p, 16) > CanalFigura(p, 8) + 100 && CanalFigura(p, 16) > CanalFigura(p, 0) + 100; };
    auto cian = [](uint32_t p) { return CanalFigura(p, 16) < 90 && CanalFigura(p, 8) > 160 && CanalFigura(p, 0) > 160; };
    int rojosCuerpo = 0;
    for (uint8_t oculto : {0, 1}) {
        m_pSim->m_bDibujoOculto = oculto;
        ASSERT_TRUE(m_pSim->DibujarFrame(d));
        d.Finish();
        const int rojos = contar(70, 90, 48, 62, rojo);
        const int cianes = contar(60, 100, 40, 80, cian);
        if (oculto) {
            // Only the bones' red x axes, one pixel wide, where the shirt filled the rows.
            EXPECT_LT(rojos * 4, rojosCuerpo) << "no body is drawn";
            EXPECT_GE(cianes, 20) << "the bones' lines";
            int filas = 0;
            for (int y = 44; y <= 78; ++y)
                filas += contar(74, 86, y, y, cian) > 0 ? 1 : 0;
            EXPECT_GE(filas, 25) << "the lines run from the head to the feet";
        } else {
            rojosCuerpo = rojos;
            EXPECT_GT(rojos, 50) << "the shirt";
            EXPECT_EQ(cianes, 0);
        }
    }
}

// The skeleton's lines: a circle of 15 segments 0.2 above the head bone, a line from each of the
// 21 bones' parents, three axes 0.1 long on each of the 22 bones; the side colours.
TEST_F(FiguraDibujada, LasLineasDelEsqueleto)
{
    const CFiguraSim& f = m_pSim->m_aFiguras[0][0];
    const CHumanoSim& h = f.m_Humano;
    std::vector<C3DPoint> lado, ejes[3];
    h.LineasEsqueleto(lado, ejes);
    ASSERT_EQ(lado.size(), static_cast<std::size_t>(2 * (15 + 21)));
    const C3DPoint cabeza = h.m_Malla.ModeloAMundo(h.m_Esq.GetHueso(5));
    for (int k = 0; k < 15; ++k) {
        const C3DPoint& p = lado[static_cast<std::size_t>(2 * k)];
        EXPECT_NEAR(std::hypot(p.x - cabeza.x, p.y - cabeza.y), 0.1f, 1e-4f) << "segment " << k;
        EXPECT_NEAR(p.z, cabeza.z + 0.2f, 1e-4f) << "segment " << k;
    }
    EXPECT_NEAR(lado[0].x, cabeza.x + 0.1f, 1e-4f);
    EXPECT_NEAR(lado[29].x, lado[0].x, 1e-4f) << "the circle closes";
    EXPECT_NEAR(lado[29].y, lado[0].y, 1e-4f) << "the circle closes";
    for (int hueso = 1; hueso < 22; ++hueso) {
        const std::size_t i = static_cast<std::size_t>(30 + 2 * (hueso - 1));
        const C3DPoint padre = h.m_Malla.ModeloAMundo(h.m_Esq.GetHueso(h.m_Esq.GetDefHueso(hueso).nPadre));
        const C3DPoint propio = h.m_Malla.ModeloAMundo(h.m_Esq.GetHueso(hueso));
        EXPECT_NEAR(lado[i].Distancia(padre), 0.0f, 1e-4f) << "bone " << hueso;
        EXPECT_NEAR(lado[i + 1].Distancia(propio), 0.0f, 1e-4f) << "bone " << hueso;
    }
    for (int e = 0; e < 3; ++e) {
        ASSERT_EQ(ejes[e].size(), static_cast<std::size_t>(2 * 22)) << "axis " << e;
        for (std::size_t i = 0; i < ejes[e].size(); i += 2)
            EXPECT_NEAR(ejes[e][i].Distancia(ejes[e][i + 1]), 0.1f, 1e-4f) << "axis " << e << " bone " << i / 2;
    }
    // The three axes of a bone stand square to each other.
    const C3DPoint x = ejes[0][3] - ejes[0][2], y = ejes[1][3] - ejes[1][2], z = ejes[2][3] - ejes[2][2];
    EXPECT_NEAR(x.x * y.x + x.y * y.y + x.z * y.z, 0.0f, 1e-4f);
    EXPECT_NEAR(x.x * z.x + x.y * z.y + x.z * z.z, 0.0f, 1e-4f);

    const struct {
        int aspecto, bando;
        uint32_t color;
    } casos[] = {{-1, 2, 0xFF0000}, {0, 0, 0x00FFFF}, {10, 0, 0x00FFFF}, {11, 1, 0xFFFFFF}, {21, 1, 0xFFFFFF}};
    for (const auto& c : casos) {
        CFiguraSim g;
        g.m_nAspecto = c.aspecto;
        EXPECT_EQ(CFigurasSim::BandoFigura(g), c.bando) << c.aspecto;
        EXPECT_EQ(CHumanoSim::ColorEsqueleto(c.bando), c.color) << c.aspecto;
    }
}

}  // namespace

namespace {
// A picture written as a GIF at a path of the game folder.
void GuardarGif(CGFXSurface& s, const std::string& ruta)
{
    std::string r = ruta;
    std::replace(r.begin(), r.end(), '\\', '/');
    ASSERT_TRUE(s.SaveGIF(r.c_str())) << r;
}

// A plain picture of one colour written as a GIF at a path of the game folder.
void EscribirGifLiso(const std::string& ruta, int ancho, int alto, uint32_t color)
{
    CGFXSurface s;
    ASSERT_TRUE(s.Create(ancho, alto, 8));  // every pixel palette entry 0
    const CColor paleta[1] = {CColor(color)};
    s.SetPalette(paleta, 1);
    GuardarGif(s, ruta);
}
}  // namespace

// Each figure wears what its line-up slot makes it: the goalkeeper his side's keeper kit, every
// player the drawn scale of his build and his own back with his number written on it; an official
// the officials' kit of the match and their build.
TEST_F(FiguraDibujada, CadaFiguraLlevaSuComplexionSuKitYSuEspalda)
{
    CSimulador& s = *m_pSim;
    CJugadorControl* e = m_pControl->m_aEquipos[0].m_aJugadores;
    ASSERT_TRUE(e[0].Presente());
    ASSERT_TRUE(e[1].Presente());
    e[0].m_nAltura = 180;
    e[0].m_nPeso = 90;
    e[1].m_nAltura = 170;
    e[1].m_nPeso = 80;
    e[1].m_nDorsal = 17;
    const int local = static_cast<int>(m_pControl->m_aEquipos[0].m_nId);
    EscribirGifLiso(KitPortero(local, 0).sCamiseta, 64, 64, 0x00C000);
    ASSERT_GT(s.m_Figuras.m_nKitOficial, 0);
    EscribirGifLiso(KitOficial(s.m_Figuras.m_nKitOficial).sCamiseta, 64, 64, 0xE0E000);
    CFiguraSim& portero = s.m_aFiguras[0][0];
    CFiguraSim& jugador = s.m_aFiguras[0][1];
    CFiguraSim& oficial = s.m_aFigurasOficiales[0];
    s.PrepararFigura(portero, 0, 0);
    s.PrepararFigura(jugador, 0, 1);
    s.PrepararFigura(oficial, 2);
    ASSERT_NE(portero.m_pKit, nullptr);
    ASSERT_NE(jugador.m_pKit, nullptr);
    ASSERT_NE(oficial.m_pKit, nullptr);
    EXPECT_EQ(portero.m_pKit->GetPixel(10, 10) & 0xFFFFFF, 0x00C000u);
    EXPECT_EQ(oficial.m_pKit->GetPixel(10, 10) & 0xFFFFFF, 0xE0E000u);
    EXPECT_GT(CanalFigura(jugador.m_pKit->GetPixel(128, 100), 16), 200u) << "the home red";
    struct Caso {
        const CFiguraSim* f;
        SEscalasFigura escalas;
    };
    for (const Caso& k : {Caso{&portero, EscalasFigura(180, 90)}, Caso{&jugador, EscalasFigura(170, 80)},
                          Caso{&oficial, EscalasOficial()}}) {
        const C3DPoint esperada = EscalaMallaFigura(k.escalas);
        EXPECT_FLOAT_EQ(k.f->m_Malla.Escala().x, esperada.x);
        EXPECT_FLOAT_EQ(k.f->m_Malla.Escala().z, esperada.z);
    }
    EXPECT_GT(portero.m_Malla.Escala().z, jugador.m_Malla.Escala().z);
    // The player's back is his own picture: the side's back with his 17 written in its boxes.
    const int dorsal = jugador.m_Malla.NumeroSubmodelo("Dorsal");
    ASSERT_GE(dorsal, 0);
    EXPECT_EQ(jugador.m_Malla.TexturaSubmodelo(dorsal), &jugador.m_Dorsal);
    const SKitFigura ropa = KitLocal(local, [](const char* r) { return CGFXSurface().Create(r); });
    CGFX3DTexture base;
    ASSERT_TRUE(base.Create(ropa.sDorsal.c_str()));
    ASSERT_EQ(jugador.m_Dorsal.Width(), base.Width());
    int cambiados[2] = {0, 0};
    for (int y = 27; y < 62; ++y)
        for (int x = 20; x < 76; ++x)
            if (jugador.m_Dorsal.GetPixel(x, y) != base.GetPixel(x, y))
                ++cambiados[x < 48 ? 0 : 1];
    EXPECT_GT(cambiados[0], 15) << "the tens";
    EXPECT_GT(cambiados[1], 15) << "the units";
}

namespace {
// A black and white GIF (a mask): white where `blanco` holds.
template <class F>
void EscribirMascara(const std::string& ruta, int ancho, int alto, F blanco)
{
    CGFXSurface s;
    ASSERT_TRUE(s.Create(ancho, alto, 8));  // grey levels, saved with a grey palette
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x)
            if (blanco(x, y))
                s.SetPixel(x, y, CColor(255, 255, 255));
    GuardarGif(s, ruta);
}
}  // namespace

// A composed face: the base picture with the hair mixed on where its mask is white (the top half)
// and the beard where its own is (the bottom-left quarter); a part whose files are missing is left
// out, a missing base composes nothing. A player's figure wears his composed face on its head.
TEST_F(FiguraDibujada, LaCaraSeComponeDeBasePeloYBarba)
{
    CrearCarpeta("simuldat/texturas/caras/genericas");
    const SCaraGenerica c = CaraGenerica(2, 4, 2, 3, 0);  // 'N' skin, 'B' hair, style 'C', beard 'P'
    ASSERT_FALSE(c.sPelo.empty());
    ASSERT_FALSE(c.sBarba.empty());
    EscribirGifLiso(c.sBase, 32, 32, 0x604020);
    EscribirGifLiso(c.sPelo, 32, 32, 0x101010);
    EscribirMascara(c.sMascaraPelo, 32, 32, [](int, int y) { return y < 16; });
    EscribirGifLiso(c.sBarba, 32, 32, 0x803000);
    EscribirMascara(c.sMascaraBarba, 32, 32, [](int x, int y) { return x < 16 && y >= 16; });
    CGFXSurface cara;
    ASSERT_TRUE(ComponerCara(c, cara));
    EXPECT_EQ(cara.GetPixel(20, 4), 0x101010u) << "hair";
    EXPECT_EQ(cara.GetPixel(4, 28), 0x803000u) << "beard";
    EXPECT_EQ(cara.GetPixel(28, 28), 0x604020u) << "skin";
    SCaraGenerica sinBarba = c;
    sinBarba.sBarba += ".falta";
    ASSERT_TRUE(ComponerCara(sinBarba, cara));
    EXPECT_EQ(cara.GetPixel(4, 28), 0x604020u) << "a missing beard is left out";
    SCaraGenerica sinBase = c;
    sinBase.sBase += ".falta";
    EXPECT_FALSE(ComponerCara(sinBase, cara));

    CSimulador& s = *m_pSim;
    CJugadorControl& e = m_pControl->m_aEquipos[0].m_aJugadores[1];
    e.m_nPiel = 2;
    e.m_nColorPelo = 4;
    e.m_nTipoPelo = 2;
    e.m_nTipoBarba = 3;
    s.m_Figuras.m_nCaras = 0;
    CFiguraSim& f = s.m_aFiguras[0][1];
    s.PrepararFigura(f, 0, 1);
    EXPECT_EQ(s.m_Figuras.m_nCaras, 1);
    const int cabeza = f.m_Malla.NumeroSubmodelo("Cabeza");
    ASSERT_GE(cabeza, 0);
    EXPECT_EQ(f.m_Malla.TexturaSubmodelo(cabeza), &f.m_Cara);
    EXPECT_EQ(f.m_Cara.GetPixel(20, 4) & 0xFFFFFF, 0x101010u);
    EXPECT_EQ(f.m_Cara.GetPixel(4, 28) & 0xFFFFFF, 0x803000u);
}

namespace {
// The vertices of a posed mesh that differ between two poses, by more than a tenth of a millimetre.
int VerticesDistintos(const std::vector<SVertice3D>& a, const std::vector<SVertice3D>& b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i].x - b[i].x) + std::fabs(a[i].y - b[i].y) + std::fabs(a[i].z - b[i].z) > 1e-4f)
            ++n;
    return n;
}
}  // namespace

// The goalkeepers wear their own mesh (long sleeves and gloves in the kit, less bare skin); the
// outfield players and the officials the players' one. Without the goalkeepers' mesh the keeper
// wears the players'.
TEST_F(FiguraDibujada, LosPorterosLlevanSuPropiaMalla)
{
    CSimulador& s = *m_pSim;
    CGFX3DMallaElastica portero;
    ASSERT_GE(MallaFiguraSimgen(true, portero), 0);
    CFiguraSim& guardameta = s.m_aFiguras[0][0];
    s.PrepararFigura(guardameta, 0, 0);
    EXPECT_FALSE(guardameta.m_bPortero) << "no goalkeepers' mesh loaded yet";
    ASSERT_TRUE(s.m_Figuras.CargarMallaPortero(portero));
    CFiguraSim& jugador = s.m_aFiguras[0][1];
    CFiguraSim& oficial = s.m_aFigurasOficiales[0];
    CFiguraSim& rival = s.m_aFiguras[1][0];
    s.PrepararFigura(guardameta, 0, 0);
    s.PrepararFigura(jugador, 0, 1);
    s.PrepararFigura(oficial, 2);
    s.PrepararFigura(rival, 1, 0);
    EXPECT_TRUE(guardameta.m_bPortero);
    EXPECT_TRUE(rival.m_bPortero);
    EXPECT_FALSE(jugador.m_bPortero);
    EXPECT_FALSE(oficial.m_bPortero);
    EXPECT_EQ(guardameta.m_Malla.GetNumVertices(), portero.GetNumVertices());
    const auto triangulos = [](const CGFX3DMallaElastica& m, const char* sub) {
        const int i = m.NumeroSubmodelo(sub);
        return i < 0 ? -1 : m.GetSubmodelo(i).nNum;
    };
    EXPECT_LT(triangulos(guardameta.m_Malla, "Piel "), triangulos(jugador.m_Malla, "Piel "));
    EXPECT_GT(triangulos(guardameta.m_Malla, "Ropa"), triangulos(jugador.m_Malla, "Ropa"));
    // Still animated, and still in his side's keeper kit.
    EXPECT_TRUE(guardameta.m_bAnimada);
    EXPECT_EQ(guardameta.m_Malla.GetEsqueleto(), &guardameta.m_Humano.m_Esq);
    EXPECT_EQ(guardameta.m_Malla.TexturaSubmodelo(guardameta.m_Malla.NumeroSubmodelo("Ropa")), guardameta.m_pKit);
}

// The match's light on the figures: the skin's material and the clothes' by day and under
// floodlights or a grey sky, each submodel drawn in its own.
TEST(MaterialesFigura, PorLaLuzDelPartido)
{
    const struct {
        bool noche, malTiempo;
        float emisivoPiel, especularRopa, potenciaRopa;
    } casos[] = {{false, false, 0.3f, 0.3f, 50.0f},
                 {true, false, 0.65f, 0.5f, 40.0f},
                 {false, true, 0.65f, 0.5f, 40.0f},
                 {true, true, 0.65f, 0.5f, 40.0f}};
    for (const auto& c : casos) {
        const SMaterialesFigura m = MaterialesFigura(c.noche, c.malTiempo);
        const std::string caso = std::to_string(c.noche) + std::to_string(c.malTiempo);
        EXPECT_FLOAT_EQ(m.piel.ambiente.r, 0.0f) << caso;
        EXPECT_FLOAT_EQ(m.piel.difuso.g, 0.5f) << caso;
        EXPECT_FLOAT_EQ(m.piel.especular.b, 0.0f) << caso;
        EXPECT_FLOAT_EQ(m.piel.emisivo.r, c.emisivoPiel) << caso;
        EXPECT_FLOAT_EQ(m.piel.fPotencia, 0.0f) << caso;
        EXPECT_FLOAT_EQ(m.ropa.ambiente.g, 0.0f) << caso;
        EXPECT_FLOAT_EQ(m.ropa.difuso.r, 1.0f) << caso;
        EXPECT_FLOAT_EQ(m.ropa.especular.g, c.especularRopa) << caso;
        EXPECT_FLOAT_EQ(m.ropa.emisivo.b, 0.5f) << caso;
        EXPECT_FLOAT_EQ(m.ropa.fPotencia, c.potenciaRopa) << caso;
    }
}

// Drawn lit, the skin and head take the skin's material and the clothes and back the clothes'; at
// night the skin glows more (a brighter face: the shins wear the socks), and the materials go with
// the match.
TEST_F(FiguraDibujada, LaPielYLaRopaEnSusMaterialesDeLaLuzDelPartido)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    Colocar(1, 0.0f, 0.0f);
    ApartarDeLaLinea(*m_pSim);
    d.Estados().ambiente = SColor3D{0.5f, 0.5f, 0.5f};
    // The light from behind the figure: the side the camera sees shows the materials' own glow.
    d.SetLuz(1, C3DPoint(0.0f, -1.0f, 0.0f), SColor3D{1.0f, 1.0f, 1.0f}, true);
    d.SetEstado(kEstIluminacion, true);
    CFiguraSim& f = m_pSim->m_aFiguras[0][0];
    const auto brilloCara = [&](bool noche) {
        m_pSim->m_Figuras.CrearMateriales(noche, false);
        EXPECT_TRUE(m_pSim->DibujarFrame(d));
        d.Finish();
        return BrilloSinCesped(d, 43, 47);
    };
    const uint32_t dia = brilloCara(false);
    struct Caso {
        const char* sub;
        bool piel;
    };
    for (const Caso& c : {Caso{"Piel ", true}, Caso{"Cabeza", true}, Caso{"Ropa", false}, Caso{"Dorsal", false}}) {
        const int i = f.m_Malla.NumeroSubmodelo(c.sub);
        ASSERT_GE(i, 0) << c.sub;
        const SMaterial3D* m = d.GetMaterial(f.m_Malla.MaterialSubmodelo(i));
        ASSERT_NE(m, nullptr) << c.sub;
        const SMaterial3D& esperado = c.piel ? m_pSim->m_Figuras.Materiales().piel : m_pSim->m_Figuras.Materiales().ropa;
        EXPECT_FLOAT_EQ(m->emisivo.r, esperado.emisivo.r) << c.sub;
        EXPECT_FLOAT_EQ(m->fPotencia, esperado.fPotencia) << c.sub;
    }
    const uint32_t noche = brilloCara(true);
    EXPECT_GT(dia, 60u) << "the face is drawn";
    EXPECT_GT(noche, dia + 60) << "the skin glows more under floodlights";
    const int numero = f.m_Malla.MaterialSubmodelo(f.m_Malla.NumeroSubmodelo("Piel "));
    EXPECT_FLOAT_EQ(d.GetMaterial(numero)->emisivo.r, 0.65f);
    gDeviceActual = &d;
    m_pSim->m_Figuras.RestaurarEstadosDispositivo();
    EXPECT_EQ(d.GetMaterial(numero), nullptr) << "released with the match";
}

// The scene light shapes the figure: the skin and the kit facing it are brighter than when the
// light comes from behind the figure, and the side away from it keeps the materials' own glow.
TEST_F(FiguraDibujada, LaLuzDeLaEscenaDaVolumenALaFigura)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    Colocar(1, 0.0f, 0.0f);
    ApartarDeLaLinea(*m_pSim);
    d.Estados().ambiente = SColor3D{1.0f, 1.0f, 1.0f};
    d.SetEstado(kEstIluminacion, true);
    m_pSim->m_Figuras.CrearMateriales(false, false);
    // The figure faces the camera (-y); the light travels along +y (onto his front) or -y.
    const auto brillo = [&](float sentido, int y0, int y1) {
        d.SetLuz(1, C3DPoint(0.0f, sentido, 0.0f), SColor3D{1.984375f, 1.9921875f, 1.640625f},
                 SColor3D{0.8f, 0.8f, 0.8f}, SColor3D{0.4f, 0.4f, 0.4f}, true);
        EXPECT_TRUE(m_pSim->DibujarFrame(d));
        d.Finish();
        return BrilloSinCesped(d, y0, y1);
    };
    struct SCaso {
        const char* que;
        int y0, y1;
    };
    for (const SCaso& c : {SCaso{"shin (skin)", 72, 78}, SCaso{"shirt (clothes)", 49, 62}}) {
        const uint32_t delante = brillo(1.0f, c.y0, c.y1), detras = brillo(-1.0f, c.y0, c.y1);
        EXPECT_GT(detras, 30u) << c.que << ": the side away from the light is not black";
        EXPECT_GT(delante, detras + 60) << c.que;
    }
    gDeviceActual = &d;
    m_pSim->m_Figuras.RestaurarEstadosDispositivo();
}

// The level of detail by the distance seen: whole within 5 m, none beyond 27 m, evenly between.
TEST(DetalleFigura, PorLaDistanciaVista)
{
    const struct {
        float d, v;
    } casos[] = {{0.0f, 1.0f}, {4.99f, 1.0f}, {5.0f, 1.0f}, {15.0f, 0.6f}, {26.0f, 0.16f}, {27.0f, 0.12f},
                 {27.01f, 0.0f}, {200.0f, 0.0f}};
    for (const auto& c : casos)
        EXPECT_NEAR(DetalleFigura(c.d), c.v, 1e-5f) << c.d;
}

// The draw list places every figure for the camera, keeps its distance seen and detail, and draws
// only those the camera sees: one in front, one behind the camera, one far off to the side. A zoom
// narrower than the camera's lens brings the figures nearer.
TEST_F(FiguraDibujada, LaListaDibujaLasQueVeLaCamaraConSuDetalle)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    CSimulador& s = *m_pSim;
    s.PrepararFigura(s.m_aFiguras[0][2], 0, 2);
    CEquipoSim& e = s.m_aEquipos[0];
    e.m_nNumJugadores = 3;
    const float pos[3][2] = {{0.0f, 0.0f}, {0.0f, -20.0f}, {60.0f, 0.0f}};
    for (int k = 0; k < 3; ++k) {
        e.m_aJugadores[k].m_fX = pos[k][0];
        e.m_aJugadores[k].m_fY = pos[k][1];
        e.m_aJugadores[k].m_fRumbo = -1.5707964f;
    }
    ASSERT_TRUE(s.DibujarFrame(d));
    d.Finish();
    const std::vector<bool>& vistas = s.m_DibujoHumanos.Visibles();
    ASSERT_EQ(vistas.size(), 3u);
    EXPECT_TRUE(vistas[0]);
    EXPECT_FALSE(vistas[1]) << "behind the camera";
    EXPECT_FALSE(vistas[2]) << "out of the view";
    const float distancia = std::sqrt(8.0f * 8.0f + 1.0f);
    EXPECT_NEAR(s.m_aFiguras[0][0].m_Humano.m_fDistanciaCamara, distancia, 1e-3f);
    EXPECT_NEAR(s.m_aFiguras[0][0].m_Malla.Detalle(), DetalleFigura(distancia), 1e-5f);
    EXPECT_NEAR(s.m_aFiguras[0][2].m_Malla.Detalle(), 0.0f, 1e-6f) << "60 m off";
    EXPECT_GT(CanalFigura(d.GetPixel(80, 55), 16), 150u) << "the one in front is drawn";
    // The camera's zoom: half its lens's span brings the figure twice as near.
    CGFX3DCamera& c = s.m_Camara.Motor();
    c.m_bLente = 0;
    c.SetZoom(8.0f * std::tan(CGFX3DCamera::kCampoLente * 0.5f));
    ASSERT_TRUE(s.DibujarFrame(d));
    EXPECT_NEAR(s.m_aFiguras[0][0].m_Humano.m_fDistanciaCamara, distancia * 0.5f, 1e-2f);
}

// The head plays the face's gestures: the gesture's offsets move the head's vertices alone, not
// where the head cannot be made out (no detail left); a frame of the animation is a frame of the
// gesture, which gives way to the neutral face at its end.
TEST_F(FiguraDibujada, LaCabezaHaceLosGestosDeLaCara)
{
    CSimulador& s = *m_pSim;
    CGFX3DMallaElastica malla;
    const int cabeza = MallaFiguraSimgen(false, malla);
    ASSERT_GT(cabeza, 0);
    constexpr int kFrames = 4;
    CGFX3DAnimacionPieza gestos;
    for (int g = 0; g < kNumGestosCatalogo; ++g) {
        std::vector<C3DPoint> off(static_cast<std::size_t>(kFrames * cabeza));
        for (int fr = 0; fr < kFrames; ++fr)
            for (int v = 0; v < cabeza; ++v)
                off[static_cast<std::size_t>(fr * cabeza + v)] = C3DPoint(0.0f, 0.0f, 2.0f * fr * (g + 1));
        ASSERT_TRUE(gestos.AnyadeAnimacionDesdeDatos(1, kFrames, cabeza, off.data()));
    }
    s.m_Figuras.PonerGestos(&gestos);
    CFiguraSim& f = s.m_aFiguras[0][1];
    s.PrepararFigura(f, 0, 1);
    CHumanoSim& h = f.m_Humano;
    ASSERT_EQ(h.m_pPiezaGestos, &gestos);
    EXPECT_EQ(h.m_nGesto, 3) << "the neutral face, without a draw";
    EXPECT_FLOAT_EQ(f.m_Malla.ValorPieza(), 0.75f);
    const auto pose = [&](int gesto, int frame, float lejos) {
        CFigurasSim::Colocar(f, 0.0f, 0.0f, 0.0f, 0.0f, 500, C3DPoint(0.0f, -lejos, 1.0f), 1.0f);
        h.m_nGesto = gesto;
        h.m_nFrameGesto = frame;
        CFigurasSim::DibujarCuerpo(f, false);
        return f.m_Malla.GetVertices();
    };
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(32, 32)) << "no OpenGL context: " << d.Error();
    const std::vector<SVertice3D> quieta = pose(3, 0, 8.0f);
    const std::vector<SVertice3D> gesto = pose(3, 3, 8.0f);
    EXPECT_EQ(VerticesDistintos(quieta, gesto), cabeza);
    // 0.75 of the gesture's 24 centimetres up (the posed vertices are in the model's centimetres).
    float subida = 0.0f;
    for (std::size_t i = 0; i < quieta.size(); ++i)
        subida = std::max(subida, gesto[i].z - quieta[i].z);
    EXPECT_NEAR(subida, 0.75f * 24.0f, 1e-3f);
    EXPECT_EQ(VerticesDistintos(quieta, pose(3, 3, 40.0f)), 0) << "too far to be made out";
    // The gesture step: the frames run on with the animation; the last frame gives way to the
    // neutral face's first.
    h.m_nGesto = 4;
    h.m_nFrameGesto = kFrames - 2;
    h.AvanzarAnimacion(true, false);
    EXPECT_EQ(h.m_nFrameGesto, kFrames - 1);
    EXPECT_EQ(h.m_nGesto, 4);
    h.AvanzarAnimacion(true, false);
    EXPECT_EQ(h.m_nFrameGesto, 0);
    EXPECT_EQ(h.m_nGesto, 3);
    s.m_Figuras.PonerGestos(nullptr);
}

// A player's photograph: "H" + his id in five digits, then the base mesh (0 to 4) and a letter A
// to C; any other photograph, or his edited file, gives the composed face.
TEST_F(FiguraDibujada, LaFotoDelJugadorEnLaCara)
{
    CrearCarpeta("simuldat/texturas/caras");
    CrearCarpeta("dbdat/editor");
    const std::string caras = "simuldat\\texturas\\caras\\", editor = "dbdat\\editor\\";
    const struct {
        int id;
        const char* fichero;  // nullptr: none
        bool editado;
        bool hallada;
        int base;
    } casos[] = {
        {123, "H001232B.gif", false, true, 2}, {124, "h001241c.gif", false, true, 1},
        {125, "H001255A.gif", false, false, 0}, {126, "H001262D.gif", false, false, 0},
        {127, "H00127.gif", false, false, 0},  {128, "H001284A.gif", true, false, 0},
        {129, nullptr, false, false, 0},       {130, "H001310A.gif", false, false, 0},
    };
    for (const auto& c : casos) {
        if (c.fichero)
            EscribirGifLiso(caras + c.fichero, 8, 8, 0x3060A0);
        if (c.editado)
            CrearFichero("dbdat/editor/j" + std::string(c.fichero).substr(1, 5) + ".dbc", "x");
        std::string ruta;
        int base = -1;
        EXPECT_EQ(BuscarCaraFoto(c.id, caras.c_str(), editor.c_str(), ruta, base), c.hallada) << c.id;
        if (c.hallada) {
            EXPECT_EQ(ruta, caras + c.fichero) << c.id;
            EXPECT_EQ(base, c.base) << c.id;
        }
    }
    // A player with a photograph wears it, and its base mesh; the one beside him a composed face.
    CSimulador& s = *m_pSim;
    CJugadorControl* e = m_pControl->m_aEquipos[0].m_aJugadores;
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "H%05u3A.gif", static_cast<unsigned>(e[1].m_nId));
    EscribirGifLiso(caras + nombre, 16, 16, 0xA03010);
    CFiguraSim& f = s.m_aFiguras[0][1];
    s.PrepararFigura(f, 0, 1);
    const int cabeza = f.m_Malla.NumeroSubmodelo("Cabeza");
    ASSERT_GE(cabeza, 0);
    EXPECT_EQ(f.m_Malla.TexturaSubmodelo(cabeza), &f.m_Cara);
    EXPECT_EQ(f.m_Cara.Width(), 16);
    EXPECT_EQ(f.m_Cara.GetPixel(5, 5) & 0xFFFFFF, 0xA03010u);
    EXPECT_EQ(f.m_Humano.m_nMallaBase, 3);
    CFiguraSim& g = s.m_aFiguras[0][2];
    s.PrepararFigura(g, 0, 2);
    EXPECT_NE(g.m_Cara.Width(), 16) << "no photograph: no face or a composed one";
}

// A substitute's figure wears his own look (build, back number, id) from the moment the line-up
// changes, and dressing it draws nothing from the match's generator.
TEST_F(FiguraDibujada, ElSustitutoLlevaSuPropioAspecto)
{
    CSimulador& s = *m_pSim;
    CJugadorControl* e = m_pControl->m_aEquipos[0].m_aJugadores;
    e[1].m_nAltura = 170;
    e[1].m_nPeso = 80;
    CFiguraSim& f = s.m_aFiguras[0][1];
    CFiguraSim& otro = s.m_aFiguras[0][0];
    s.PrepararFigura(otro, 0, 0);
    s.PrepararFigura(f, 0, 1);
    ASSERT_EQ(f.m_nIdJugador, static_cast<int>(e[1].m_nId));
    const float antes = f.m_Malla.Escala().z;
    // The bench's player comes on in slot 1: another id, another build, another number.
    e[1].m_nId = static_cast<uint16_t>(e[1].m_nId + 500);
    e[1].m_nAltura = 180;
    e[1].m_nPeso = 90;
    e[1].m_nDorsal = 8;
    klb_srand(77);
    const int esperado = Random();
    klb_srand(77);
    const int caras = s.m_Figuras.m_nCaras;
    s.VestirSustitutos();
    EXPECT_EQ(Random(), esperado) << "no draw";
    EXPECT_EQ(s.m_Figuras.m_nCaras, caras + 1) << "only the substitute dressed again";
    EXPECT_EQ(f.m_nIdJugador, static_cast<int>(e[1].m_nId));
    EXPECT_FLOAT_EQ(f.m_Malla.Escala().z, EscalaMallaFigura(EscalasFigura(180, 90)).z);
    EXPECT_GT(f.m_Malla.Escala().z, antes);
    EXPECT_TRUE(f.m_bAnimada);
    // Nothing changed since: nobody is dressed again.
    s.VestirSustitutos();
    EXPECT_EQ(s.m_Figuras.m_nCaras, caras + 1);
    EXPECT_EQ(otro.m_nIdJugador, static_cast<int>(e[0].m_nId));
    // Through the line-up's change in the match.
    e[1].m_nId = static_cast<uint16_t>(e[1].m_nId + 1);
    s.AplicarCambiosAlineacion();
    EXPECT_EQ(f.m_nIdJugador, static_cast<int>(e[1].m_nId));
}

// A shirt as worn: the kit darkened by the shadows and lit by the highlights, the boot at
// (166, 174); a back by its own two pictures; a missing shading picture is left out, a missing kit
// gives nothing. The match's goalkeeper wears his kit so made.
TEST_F(FiguraDibujada, LaCamisetaLlevaSusSombrasSusBrillosYLaBota)
{
    CrearCarpeta("simuldat/texturas/otros");
    const std::string kit = "simuldat\\texturas\\camisetas\\prueba.gif";
    EscribirGifLiso(kit, 200, 200, 0xC08040);
    EscribirGifLiso(kRutaSombrasCamiseta, 200, 200, 0x808080);
    EscribirGifLiso(kRutaBrillosCamiseta, 200, 200, 0x404040);
    EscribirGifLiso(kRutaBota, 4, 4, 0x0000FF);
    const auto mezcla = [](uint32_t c, int sombra, int brillo) {
        uint32_t r = 0;
        for (int d : {16, 8, 0}) {
            const int a = static_cast<int>((c >> d) & 255) * sombra / 255;
            r |= static_cast<uint32_t>(255 - (255 - a) * (255 - brillo) / 255) << d;
        }
        return r;
    };
    CGFXSurface s;
    ASSERT_TRUE(ComponerCamiseta(kit.c_str(), s));
    EXPECT_EQ(s.GetPixel(10, 10), mezcla(0xC08040, 128, 64));
    EXPECT_EQ(s.GetPixel(166, 174), 0x0000FFu) << "the boot";
    EXPECT_EQ(s.GetPixel(169, 177), 0x0000FFu);
    EXPECT_EQ(s.GetPixel(170, 178), mezcla(0xC08040, 128, 64)) << "past the boot";
    // The back: its own shading pictures, no boot.
    EscribirGifLiso(kRutaSombrasDorsal, 200, 200, 0xFFFFFF);
    EscribirGifLiso(kRutaBrillosDorsal, 200, 200, 0x202020);
    ASSERT_TRUE(ComponerDorsal(kit.c_str(), s));
    EXPECT_EQ(s.GetPixel(10, 10), mezcla(0xC08040, 255, 32));
    EXPECT_EQ(s.GetPixel(166, 174), mezcla(0xC08040, 255, 32));
    // Without the highlights only the shadows.
    std::filesystem::remove(Real("simuldat/texturas/camisetas/brillos.gif"));
    ASSERT_TRUE(ComponerCamiseta(kit.c_str(), s));
    EXPECT_EQ(s.GetPixel(10, 10), mezcla(0xC08040, 128, 0));
    EXPECT_FALSE(ComponerCamiseta("simuldat\\texturas\\camisetas\\falta.gif", s));
    EXPECT_FALSE(ComponerDorsal(nullptr, s));

    // The goalkeeper's kit, made once for the match and shared.
    CSimulador& s2 = *m_pSim;
    const int local = static_cast<int>(m_pControl->m_aEquipos[0].m_nId);
    EscribirGifLiso(KitPortero(local, 0).sCamiseta, 200, 200, 0x00C000);
    CFiguraSim& portero = s2.m_aFiguras[0][0];
    s2.PrepararFigura(portero, 0, 0);
    ASSERT_NE(portero.m_pKit, nullptr);
    EXPECT_EQ(portero.m_pKit->GetPixel(10, 10) & 0xFFFFFF, mezcla(0x00C000, 128, 0));
    EXPECT_EQ(portero.m_pKit->GetPixel(167, 175) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(s2.m_Figuras.Camiseta(KitPortero(local, 0).sCamiseta.c_str()), portero.m_pKit);
}

// The goalkeeper's held ball in matches played with the generator's clips (the ones the game
// loads) and the generated player and goalkeeper meshes, each held tick drawn: where the drawn ball
// lies from the keeper's drawn body along the way he faces. It is never behind his back (its
// centre behind his axis), and nearly always out in front of his chest; the shares are printed.
class BalonEnManosDibujado : public CarpetaConEsqueleto {};

TEST_F(BalonEnManosDibujado, ElBalonQueSujetaElPorteroQuedaDelanteDeSuCuerpo)
{
    InstalarAnimacionesSimgen(true);
    CGFX3DMallaElastica malla, mallaPortero;
    ASSERT_GE(MallaFiguraSimgen(false, malla), 0);
    ASSERT_GE(MallaFiguraSimgen(true, mallaPortero), 0);
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(32, 32)) << "no OpenGL context: " << d.Error();
    const uint32_t previo = klb_rand_estado();
    int sujetos = 0, detras = 0, pegados = 0, entreManos = 0;
    // Seeds in turn until the keepers have held the ball a good while: a first half sees a catch or
    // two, and which seeds see one moves with any change to the play.
    for (uint32_t semilla = 1; semilla <= 30 && sujetos < 600; ++semilla) {
        simtest::g_nReloj = 0;
        std::unique_ptr<CControlPartido> control = simtest::Control();
        CSimulador s(control.get());
        s.m_pReloj = &simtest::Reloj;
        s.m_bSinVentana = 1;
        s.m_nSemillaPartido = semilla;
        ASSERT_TRUE(s.Cargar());
        s.PasoLocal();
        ASSERT_TRUE(s.m_Figuras.CargarMalla(malla));
        ASSERT_TRUE(s.m_Figuras.CargarMallaPortero(mallaPortero));
        for (int lado = 0; lado < 2; ++lado)
            for (int k = 0; k < s.m_aEquipos[lado].m_nNumJugadores; ++k)
                s.PrepararFigura(s.m_aFiguras[lado][k], lado, k);
        for (int t = 0; t < 9000 && s.m_nPeriodo == 0; ++t) {
            s.PasoLocal();
            const CJugadorSim* j = s.m_Balon.m_pPoseedor;
            if (!s.m_Balon.m_bEnManos || !j || !j->EsPortero())
                continue;
            ASSERT_TRUE(s.DibujarFrame(d));
            const CFiguraSim& f = s.m_aFiguras[j->m_nEquipo][j->m_nIndice];
            ASSERT_TRUE(f.m_bPortero && f.m_bAnimada);
            const C3DPoint centro = f.m_Malla.Posicion();
            const float rumbo = f.m_Humano.AnguloOrientacion();
            const C3DPoint p = s.PuntoBalonDibujado();
            const float delante = (p.x - centro.x) * std::cos(rumbo) + (p.y - centro.y) * std::sin(rumbo);
            C3DPoint manos;
            entreManos += CFigurasSim::PuntoBalonEntreManos(f, manos) && manos.Distancia(p) < 1e-4f ? 1 : 0;
            ++sujetos;
            detras += delante < 0.0f ? 1 : 0;
            pegados += delante < 0.11f ? 1 : 0;  // less than a ball's radius in front of his axis
        }
    }
    klb_srand(previo);
    std::printf("held-ball ticks drawn: %d; between his hands %d (%.1f %%); behind his axis %d (%.1f %%); "
                "within a ball's radius in front of it %d (%.1f %%)\n",
                sujetos, entreManos, 100.0 * entreManos / std::max(1, sujetos), detras,
                100.0 * detras / std::max(1, sujetos), pegados, 100.0 * pegados / std::max(1, sujetos));
    ASSERT_GT(sujetos, 100) << "the keepers held the ball";
    EXPECT_EQ(detras, 0);
    EXPECT_LE(pegados * 50, sujetos) << "at most 2 % of the held ticks with the ball against his body";
}
