// The human figure: its queue, frame advance, running factor and scale, turns baked at a switch,
// forced steps, glides to a received state, ball points and replay track. Clips are made in memory
// and written into a temporary game folder under a small catalogue of the test's own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "../comun/carpeta_temporal.h"
#include "entorno_simulador.h"
#include "esqueleto_prueba.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/win/crt.h"
#include "simulator/animacionessim.h"
#include "simulator/balon.h"
#include "simulator/presentation/catalogoanimaciones.h"
#include "simulator/presentation/humanosim.h"
#include "tools/simgen/simgen.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kGrado = kPi / 180.0f;

// A figure whose speed and height the test chooses.
class FiguraPrueba : public CHumanoSim {
public:
    FiguraPrueba() : CHumanoSim(0, 5) {}
    int Altura() const override { return m_nAltura; }
    int Velocidad() const override { return m_nVelocidadAtributo; }
    bool EnVentanaContacto() override { return m_bConBalon || CHumanoSim::EnVentanaContacto(); }
    bool GiroDirectoEnPersecucion() const override { return m_bPersecucion; }
    int m_nAltura = 190;
    bool m_bPersecucion = false;
    int m_nVelocidadAtributo = 70;
    bool m_bConBalon = false;
};

// One clip of the test's catalogue: frames, the pelvis step per frame along -y (cm, the figure's
// forward), the root's turn reached at the last frame, a contact window over every frame with its
// hook (cm, model space) or none.
struct SClipPrueba {
    int frames = 10;
    float paso = 0.0f;
    float giroFinal = 0.0f;
    bool ventana = false;
    C3DPoint hook;
};

SClipPrueba Clip(int frames, float paso = 0.0f, float giroFinal = 0.0f)
{
    SClipPrueba c;
    c.frames = frames;
    c.paso = paso;
    c.giroFinal = giroFinal;
    return c;
}

void HacerClip(const SClipPrueba& c, CAnimacion& a)
{
    const int huesos = CEsqHum::kNumHuesos;
    std::vector<C3DPoint> pelvis(static_cast<std::size_t>(c.frames));
    std::vector<Quat> rot(static_cast<std::size_t>(c.frames * huesos));
    for (int k = 0; k < c.frames; ++k) {
        pelvis[static_cast<std::size_t>(k)] = C3DPoint(0.0f, -c.paso * static_cast<float>(k), CEsqHum::kAlturaPelvis);
        const float g = c.frames > 1 ? c.giroFinal * static_cast<float>(k) / static_cast<float>(c.frames - 1) : 0.0f;
        rot[static_cast<std::size_t>(k * huesos)] = Quat::DesdeEje(C3DPoint(0, 0, 1), g);
    }
    std::vector<C3DPoint> hooks(static_cast<std::size_t>(c.frames), c.hook);
    ASSERT_TRUE(a.CreateDesdeDatos(c.frames, huesos, pelvis.data(), rot.data(), c.ventana ? 0 : -1,
                                   c.ventana ? c.frames - 1 : -1, c.ventana ? hooks.data() : nullptr));
}

CAnimacionCatalogo FilaPrueba(int indice, int siguiente, int tipo, int ritmo, const char* nombre)
{
    CAnimacionCatalogo r;
    r.nIndice = indice;
    r.nSiguiente = siguiente;
    r.nTipo = tipo;
    r.nRitmo = ritmo;
    r.nPies = 17;
    std::snprintf(r.szFichero, sizeof r.szFichero, "simuldat\\esquelanim\\%s.asq", nombre);
    r.bFundido = 0;
    r.bInterrumpible = 1;
    r.bMezcla = 1;
    r.bPrecargar = 1;
    return r;
}

// A game folder with the reference skeleton, a catalogue installed by the test and a simulator
// whose animation set the figures play.
class FiguraHumana : public CarpetaConEsqueleto {
protected:
    void SetUp() override
    {
        CarpetaConEsqueleto::SetUp();
        m_Previo = CatalogoAnimaciones();
        m_pControl = simtest::Control();
        m_pSim = std::make_unique<CSimulador>(m_pControl.get());
    }
    void TearDown() override
    {
        m_pSim.reset();
        PonerCatalogoAnimaciones(m_Previo);
        CarpetaConEsqueleto::TearDown();
    }
    void Escribir(const CAnimacionCatalogo& r, const SClipPrueba& c)
    {
        CAnimacion a;
        HacerClip(c, a);
        ASSERT_TRUE(a.GuardaFichero(r.szFichero, kEsqueletoSimgen));
    }
    // The test's catalogue: 0 standing (kind 5, looping), 1 a run (kind 0, pace 3, looping,
    // 5 cm a frame), 2 a 90-degree turn whose frames reach 85 degrees, 3 one whose frames reach
    // 70 degrees, 4 a plain clip that cross-fades, 5 standing with the ball (kind 6, hook ahead of
    // the feet), 6 a record whose file is missing, 7 a plain walk of 3 cm a frame.
    void CatalogoPrueba()
    {
        m_Cat = {FilaPrueba(0, 0, 5, 0, "quieto"),   FilaPrueba(1, 1, 0, 3, "carrera"),
                 FilaPrueba(2, 0, 7, 0, "giro85"),   FilaPrueba(3, 0, 7, 0, "giro70"),
                 FilaPrueba(4, 0, 10, 0, "fundido"), FilaPrueba(5, 5, 6, 0, "conbalon"),
                 FilaPrueba(6, 0, 10, 0, "falta"),   FilaPrueba(7, 0, 10, 0, "paseo")};
        for (int i : {2, 3}) {
            m_Cat[static_cast<std::size_t>(i)].bGiro = 1;
            m_Cat[static_cast<std::size_t>(i)].fGiroGrados = 90.0f;
        }
        m_Cat[4].bFundido = 1;
        m_Cat[6].bPrecargar = 0;
        Escribir(m_Cat[0], Clip(10));
        Escribir(m_Cat[1], Clip(20, 5.0f));
        Escribir(m_Cat[2], Clip(12, 0.0f, 85.0f * kGrado));
        Escribir(m_Cat[3], Clip(12, 0.0f, 70.0f * kGrado));
        Escribir(m_Cat[4], Clip(12));
        SClipPrueba conBalon = Clip(10);
        conBalon.ventana = true;
        conBalon.hook = C3DPoint(0.0f, -20.0f, 10.0f);
        Escribir(m_Cat[5], conBalon);
        Escribir(m_Cat[7], Clip(12, 3.0f));
        PonerCatalogoAnimaciones({m_Cat.data(), static_cast<int>(m_Cat.size())});
        m_pSim->CargarAnimaciones();
        ASSERT_NE(m_pSim->m_pAnimaciones, nullptr);
    }
    // A figure standing at the centre spot facing +x, its mesh in metres.
    void Preparar(FiguraPrueba& f, int registro = 0)
    {
        ASSERT_TRUE(f.Iniciar(m_pSim->m_pAnimaciones.get(), registro));
        f.m_Malla.Escala(C3DPoint(0.01f, 0.01f, 0.01f), C3DPoint(100.0f, 100.0f, 100.0f));
        f.PonerOrientacion(0.0f);
        f.PonerPosicion(C3DPoint());
    }
    SCatalogoAnimaciones m_Previo;
    std::vector<CAnimacionCatalogo> m_Cat;
    std::unique_ptr<CControlPartido> m_pControl;
    std::unique_ptr<CSimulador> m_pSim;
};

void CercaPunto(const C3DPoint& p, float x, float y, float z, const std::string& donde)
{
    EXPECT_NEAR(p.x, x, 1e-4f) << donde;
    EXPECT_NEAR(p.y, y, 1e-4f) << donde;
    EXPECT_NEAR(p.z, z, 1e-4f) << donde;
}

// ---- speed and scale ----------------------------------------------------------------------------

TEST(FiguraHumanaEscalas, FactorDeCarreraYEscalaDelDesplazamiento)
{
    struct Caso {
        int velocidad;
        float factor;
    };
    // 0.9 + (speed - 40) x 0.0033898314, kept within 0.9 .. 1.1.
    const Caso casos[] = {{20, 0.9f}, {40, 0.9f}, {70, 1.0016949f}, {99, 1.1f}, {120, 1.1f}};
    for (const Caso& k : casos) {
        FiguraPrueba f;
        f.m_nVelocidadAtributo = k.velocidad;
        f.CalcularFactorCarrera();
        EXPECT_NEAR(f.FactorCarrera(), k.factor, 1e-6f) << k.velocidad;
    }
    struct CasoAltura {
        int altura;
        float escala;
    };
    // 204 / height.
    for (const CasoAltura& k : {CasoAltura{190, 1.0736842f}, CasoAltura{180, 1.1333333f}, CasoAltura{204, 1.0f}}) {
        FiguraPrueba f;
        f.m_nAltura = k.altura;
        f.CalcularEscala();
        EXPECT_NEAR(f.EscalaDesplazamiento(), k.escala, 1e-6f) << k.altura;
    }
}

// ---- queue and frame advance --------------------------------------------------------------------

TEST_F(FiguraHumana, LaColaGuardaUnaVezCadaEntradaYElReinicioLaVacia)
{
    CatalogoPrueba();
    FiguraPrueba f;
    Preparar(f);
    EXPECT_TRUE(f.PonerAnimacion(0, false, true));  // what it plays, with nothing queued
    EXPECT_TRUE(f.m_Esq.IsEmpty());
    EXPECT_TRUE(f.PonerAnimacion(4, false, true));
    EXPECT_TRUE(f.PonerAnimacion(4, false, true));
    EXPECT_EQ(f.m_Esq.GetNumCola(), 1);
    EXPECT_TRUE(f.PonerAnimacion(7, false, true));
    EXPECT_EQ(f.m_Esq.GetNumCola(), 2);
    EXPECT_TRUE(f.PonerAnimacion(1, true, true));
    ASSERT_EQ(f.m_Esq.GetNumCola(), 1);
    const ColaInfo& e = *f.m_Esq.Edit();
    EXPECT_EQ(e.nAnimacion, 1);
    EXPECT_EQ(e.nTipoEnlace, 1);  // a looping record
    // A record whose file is missing answers false and leaves the queue and the figure alone.
    EXPECT_FALSE(f.PonerAnimacion(6, true, true));
    EXPECT_EQ(f.m_Esq.GetNumCola(), 1);
    EXPECT_EQ(f.RegistroActual(), 0);
}

// What a request queues: the record's own turn from its catalogue entry (or the turn asked), its
// cross-fade flag, its feet, its turning flag and the blend flag asked; one for a record out of the
// catalogue queues nothing.
TEST_F(FiguraHumana, LaPeticionEncolaElGiroYLasMarcasDeSuRegistro)
{
    CatalogoPrueba();
    struct Caso {
        int registro;
        bool conGiro;  // PonerAnimacionGiro with `giro`, else PonerAnimacion
        float giro;
        bool mezcla;
        bool encola;
        float giroEsperado;
        uint8_t fundido, bGiro;
        int enlace;
        const char* donde;
    };
    const Caso casos[] = {
        {2, false, 0.0f, true, true, 90.0f * kGrado, 0, 1, 3, "a turn record's own 90 degrees"},
        {2, true, -0.3f, false, true, -0.3f, 0, 1, 3, "the same record at the turn asked"},
        {4, false, 0.0f, false, true, 0.0f, 1, 0, 2, "a record that cross-fades"},
        {1, true, 0.25f, true, true, 0.25f, 0, 0, 1, "a looping run"},
        {99, false, 0.0f, true, false, 0.0f, 0, 0, 0, "out of the catalogue"},
        {-1, true, 0.5f, true, false, 0.0f, 0, 0, 0, "no record"},
    };
    for (const Caso& c : casos) {
        FiguraPrueba f;
        Preparar(f);
        const bool puesto = c.conGiro ? f.PonerAnimacionGiro(c.registro, true, c.mezcla, c.giro)
                                      : f.PonerAnimacion(c.registro, true, c.mezcla);
        EXPECT_EQ(puesto, c.encola) << c.donde;
        if (!c.encola) {
            EXPECT_TRUE(f.m_Esq.IsEmpty()) << c.donde;
            continue;
        }
        ASSERT_EQ(f.m_Esq.GetNumCola(), 1) << c.donde;
        const ColaInfo& e = *f.m_Esq.EditLast();
        EXPECT_EQ(e.nAnimacion, c.registro) << c.donde;
        EXPECT_NEAR(e.fGiro, c.giroEsperado, 1e-6f) << c.donde;
        EXPECT_EQ(e.bFundido, c.fundido) << c.donde;
        EXPECT_EQ(e.bGiro, c.bGiro) << c.donde;
        EXPECT_EQ(e.bMezcla, c.mezcla ? 1 : 0) << c.donde;
        EXPECT_EQ(e.nPies, 17) << c.donde;
        EXPECT_EQ(e.nTipoEnlace, c.enlace) << c.donde;
    }
}
TEST_F(FiguraHumana, FramesPorPasoSegunVelocidadYPasoDeCarrera)
{
    CatalogoPrueba();
    struct Caso {
        int registro;
        float velocidad, paso;
        int frameCnt;
        int frames;
    };
    const Caso casos[] = {
        {1, 0.72f, 0.1f, 4, 5},   // 7.2: more than 5, an even counter gives 5
        {1, 0.72f, 0.1f, 7, 6},   // and an odd one 6
        {1, 0.23f, 0.1f, 4, 3},   // 2.3 rounds up to 3
        {1, 0.5f, 0.1f, 3, 5},    // exactly 5
        {0, 0.72f, 0.1f, 4, 1},   // not a running record
        {7, 0.72f, 0.1f, 4, 1},
    };
    for (const Caso& k : casos) {
        FiguraPrueba f;
        Preparar(f, k.registro);
        f.m_fVelocidad = k.velocidad;
        f.m_fPasoCarrera = k.paso;
        f.m_Esq.SetFrameCnt(k.frameCnt);
        EXPECT_EQ(f.FramesPorPaso(), k.frames) << k.registro << " " << k.velocidad << " " << k.frameCnt;
        // A step moves the frame counter on by as many, the record staying.
        f.AvanzarAnimacion(true, false);
        EXPECT_EQ(f.RegistroActual(), k.registro);
        EXPECT_EQ(f.m_Esq.GetFrameCnt(), k.frameCnt + k.frames) << k.registro;
    }
}

// A side or backward step keeps the pace asked of it by its own stride, as a run does by the run's:
// as many frames a tick as that pace over the stride a frame, rounded up, from 1 (at no pace) to
// 3; a record of another kind steps a frame whatever the pace. (Played a frame a tick, a backward
// step fell behind a point moving on at a brisk walk.)
TEST_F(FiguraHumana, ElPasoLateralYAtrasLlevaElRitmoPedido)
{
    m_Cat = {FilaPrueba(0, 0, 5, 0, "quieto"), FilaPrueba(1, 1, 4, 5, "atras"), FilaPrueba(2, 2, 2, 5, "lateral_izq"),
             FilaPrueba(3, 3, 3, 5, "lateral_der"), FilaPrueba(4, 4, 10, 0, "paseo")};
    Escribir(m_Cat[0], Clip(10));
    for (int i = 1; i <= 4; ++i)
        Escribir(m_Cat[static_cast<std::size_t>(i)], Clip(24, 4.0f));
    PonerCatalogoAnimaciones({m_Cat.data(), static_cast<int>(m_Cat.size())});
    m_pSim->CargarAnimaciones();
    ASSERT_NE(m_pSim->m_pAnimaciones, nullptr);
    struct Caso {
        int registro;
        float zancadas;  // the pace asked, in strides a frame of the record
        int frames;
    };
    const Caso casos[] = {
        {1, 0.0f, 1}, {1, 0.5f, 1}, {1, 1.0f, 1}, {1, 1.5f, 2}, {1, 2.5f, 3}, {1, 6.0f, 3},
        {2, 1.5f, 2}, {3, 2.2f, 3}, {4, 2.5f, 1},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << "record " << k.registro << ", " << k.zancadas << " strides");
        const CAnimacionSim* a = m_pSim->m_pAnimaciones->ObtenerAnimacion(k.registro);
        ASSERT_NE(a, nullptr);
        const float zancada = std::fabs(a->GetVelocidad());
        ASSERT_GT(zancada, 0.0f);
        FiguraPrueba f;
        Preparar(f, k.registro);
        f.m_fPasoCarrera = 1000.0f;  // the run's stride plays no part
        f.m_fVelocidad = k.zancadas * zancada;
        f.m_Esq.SetFrameCnt(2);
        EXPECT_EQ(f.FramesPorPaso(), k.frames);
        f.AvanzarAnimacion(true, false);
        EXPECT_EQ(f.RegistroActual(), k.registro);
        EXPECT_EQ(f.m_Esq.GetFrameCnt(), 2 + k.frames);
    }
}

// The frame counter some steps on at the pace of now: a fast run's steps alternate by the counter
// each reaches (five from an even one, six from an odd), a slow run's all round up alike, and a
// record that does not run at its pace steps one frame. The counter the steps really reach is the
// same.
TEST_F(FiguraHumana, FotogramaTrasPasosEsDondeLlevanLosPasos)
{
    CatalogoPrueba();
    struct Caso {
        int registro;
        float velocidad;
        int frameCnt, pasos, esperado;
    };
    const Caso casos[] = {
        {1, 0.72f, 4, 3, 21},  // 4 +5 (even) = 9, then +6 twice from odd counters
        {1, 0.72f, 7, 2, 19},  // from an odd counter every step is six
        {1, 0.23f, 4, 4, 16},  // 2.3 rounds up to 3 each step
        {1, 0.0f, 4, 3, 7},    // a running record at no speed still steps one frame
        {0, 0.72f, 4, 3, 7},   // not a running record
        {1, 0.72f, 4, 0, 4},   // no step, no move
    };
    for (const Caso& c : casos) {
        FiguraPrueba f;
        Preparar(f, c.registro);
        f.m_fVelocidad = c.velocidad;
        f.m_fPasoCarrera = 0.1f;
        f.m_Esq.SetFrameCnt(c.frameCnt);
        EXPECT_EQ(f.FotogramaTrasPasos(c.pasos), c.esperado) << c.registro << " " << c.velocidad << " " << c.frameCnt;
        for (int i = 0; i < c.pasos; ++i)
            f.AvanzarAnimacion(true, false);
        EXPECT_EQ(f.RegistroActual(), c.registro);
        EXPECT_EQ(f.m_Esq.GetFrameCnt(), c.esperado) << c.registro << " " << c.velocidad << " stepped";
    }
}

// The run moves the figure by its own displacement: 5 cm a frame, times 204 / 190 and the running
// factor of speed 70, in a mesh of 1 cm a unit: heading +x.
TEST_F(FiguraHumana, LaCarreraDesplazaPorSuPropioPaso)
{
    CatalogoPrueba();
    FiguraPrueba f;
    Preparar(f, 1);
    f.m_fPasoCarrera = 0.05f;
    f.m_fVelocidad = 0.05f;  // one frame a tick
    f.AvanzarAnimacion(true, false);  // the first step takes the frame's displacement
    const C3DPoint p0 = f.m_Malla.Posicion();
    for (int i = 0; i < 10; ++i)
        f.AvanzarAnimacion(true, false);
    const C3DPoint p1 = f.m_Malla.Posicion();
    const float porTick = 0.05f * 1.0736842f * 1.0016949f;
    EXPECT_NEAR(p1.x - p0.x, 10 * porTick, 1e-4f);
    EXPECT_NEAR(p1.y - p0.y, 0.0f, 1e-5f);
    EXPECT_EQ(p1.z, 0.0f);
    // Without displacement it stays.
    f.m_bSinDesplazamiento = 1;
    f.AvanzarAnimacion(true, false);
    EXPECT_EQ(f.m_Malla.Posicion().x, p1.x);
}

// The first step of a record taken over from another carries no more frames than a step of the new
// record advances: a run at five frames a tick giving way to the walk (one a tick) moves the figure
// one walk frame, not five, and so does each walk step after it. The walk giving way to the run
// moves it one run frame (the run's first frame played), then five a step. Heading +x, speed 0.25 m
// a tick over a 5 cm run stride.
TEST_F(FiguraHumana, ElPrimerPasoDeUnRegistroNuevoNoLlevaLosFramesDelAnterior)
{
    CatalogoPrueba();
    const float escala = 1.0736842f, factorCarrera = 1.0016949f;
    const float marcoPaseo = 0.03f * escala, marcoCarrera = 0.05f * escala * factorCarrera;
    struct Caso {
        int desde, hacia;
        float primero, despues;  // the ground its first step and each later one carry
    };
    const Caso casos[] = {
        {1, 7, marcoPaseo, marcoPaseo},        // run -> walk
        {7, 1, marcoCarrera, 5 * marcoCarrera},  // walk -> run
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.desde << " -> " << c.hacia);
        FiguraPrueba f;
        Preparar(f, c.desde);
        f.m_fPasoCarrera = 0.05f;
        f.m_fVelocidad = 0.25f;
        for (int i = 0; i < 3; ++i)
            f.AvanzarAnimacion(true, false);
        ASSERT_TRUE(f.PonerAnimacion(c.hacia, true, false));  // a direct cut
        f.AvanzarAnimacion(true, false);
        ASSERT_EQ(f.RegistroActual(), c.hacia);
        for (int paso = 0; paso < 3; ++paso) {
            const C3DPoint antes = f.m_Malla.Posicion();
            f.AvanzarAnimacion(true, false);
            ASSERT_EQ(f.RegistroActual(), c.hacia);
            const C3DPoint p = f.m_Malla.Posicion();
            EXPECT_NEAR(p.x - antes.x, paso == 0 ? c.primero : c.despues, 1e-4f) << "step " << paso;
            EXPECT_NEAR(p.y - antes.y, 0.0f, 1e-5f) << "step " << paso;
        }
    }
}

// ---- turns --------------------------------------------------------------------------------------

// A 90-degree turn record whose last frame reaches 85 degrees bakes exactly 90 degrees into the
// heading when it gives way; one that reaches 70 degrees bakes its own 70.
TEST_F(FiguraHumana, ElGiroDentroDeDiezGradosSeFijaExacto)
{
    CatalogoPrueba();
    struct Caso {
        int registro;
        float rumbo;
    };
    for (const Caso& k : {Caso{2, 90.0f * kGrado}, Caso{3, 70.0f * kGrado}}) {
        FiguraPrueba f;
        Preparar(f);
        ASSERT_TRUE(f.PonerAnimacion(k.registro, true, false));  // no blend: a direct cut
        f.AvanzarAnimacion(true, false);
        ASSERT_EQ(f.RegistroActual(), k.registro);
        EXPECT_EQ(f.TipoEnlace(), 3);
        EXPECT_NEAR(f.AnguloOrientacion(), 0.0f, 1e-6f);  // the clip turns the body, not the mesh
        int ticks = 0;
        while (f.RegistroActual() == k.registro && ticks++ < 40)
            f.AvanzarAnimacion(true, false);
        ASSERT_EQ(f.RegistroActual(), 0) << k.registro;
        EXPECT_NEAR(f.AnguloOrientacion(), k.rumbo, 1e-5f) << k.registro;
        EXPECT_EQ(f.m_fGiroAcumulado, 0.0f);
    }
}

// ---- cross-fade and forced steps ----------------------------------------------------------------

// A forced step during a cross-fade finishes the cross-fade at once, moves the figure by nothing
// and leaves no entry of its own in the track.
TEST_F(FiguraHumana, ElPasoForzadoTerminaElFundidoSinDesplazar)
{
    CatalogoPrueba();
    m_Cat[7].bFundido = 1;  // the walk cross-fades in
    FiguraPrueba f;
    Preparar(f, 4);  // a plain record
    f.m_fPasoCarrera = 0.05f;
    ASSERT_TRUE(f.PonerAnimacion(7, true, false));
    f.AvanzarAnimacion(true, false);
    ASSERT_EQ(f.RegistroActual(), 7);
    ASSERT_EQ(f.TipoEnlace(), 4);  // cross-fading
    const C3DPoint p = f.m_Malla.Posicion();
    const int entradas = f.Pista().GetNum();
    f.AvanzarAnimacion(false, true);
    EXPECT_EQ(f.TipoEnlace(), 2);
    EXPECT_EQ(f.RegistroActual(), 7);
    EXPECT_EQ(f.m_Malla.Posicion().x, p.x);
    EXPECT_EQ(f.m_Malla.Posicion().y, p.y);
    EXPECT_EQ(f.Pista().GetNum(), entradas);
    // The shared clip keeps its own link type: the cross-fade was the figure's.
    EXPECT_EQ(m_pSim->m_pAnimaciones->ObtenerAnimacion(7)->m_Cola.nTipoEnlace, 2);
}

// The normal steps of a cross-fade: six, then the clip's own link type.
TEST_F(FiguraHumana, ElFundidoDuraSeisPasos)
{
    CatalogoPrueba();
    m_Cat[7].bFundido = 1;
    FiguraPrueba f;
    Preparar(f, 4);
    ASSERT_TRUE(f.PonerAnimacion(7, true, false));
    int pasos = 0;
    f.AvanzarAnimacion(true, false);
    while (f.TipoEnlace() == 4 && pasos < 20) {
        ++pasos;
        f.AvanzarAnimacion(true, false);
    }
    EXPECT_EQ(pasos + 1, CAnimacionesSim::kLongFundido);
    EXPECT_TRUE(f.m_Esq.IsEmpty());
}

// A record put while a cross-fade runs is the next to play once the fade is over, whether it was
// queued behind or put with the queue emptied first: the fade's end takes nothing off the queue.
TEST_F(FiguraHumana, ElFinDelFundidoNoQuitaLoEncolado)
{
    for (const bool reiniciar : {false, true}) {
        SCOPED_TRACE(reiniciar ? "queue emptied" : "queued behind");
        CatalogoPrueba();
        m_Cat[7].bFundido = 1;
        FiguraPrueba f;
        Preparar(f, 4);
        ASSERT_TRUE(f.PonerAnimacion(7, true, false));
        f.AvanzarAnimacion(true, false);
        ASSERT_EQ(f.TipoEnlace(), 4);
        f.AvanzarAnimacion(true, false);
        ASSERT_EQ(f.TipoEnlace(), 4);
        ASSERT_TRUE(f.PonerAnimacion(2, reiniciar, false));
        ASSERT_FALSE(f.m_Esq.IsEmpty());
        int pasos = 0;
        while (f.TipoEnlace() == 4 && pasos++ < 20)
            f.AvanzarAnimacion(true, false);
        ASSERT_EQ(f.RegistroActual(), 7);
        EXPECT_FALSE(f.m_Esq.IsEmpty()) << "the record put during the fade was dropped";
        pasos = 0;
        while (f.RegistroActual() == 7 && pasos++ < 60)
            f.AvanzarAnimacion(true, false);
        EXPECT_EQ(f.RegistroActual(), 2);
    }
}

// The cross-fade's link type 4 is the figure's own: a second figure on the same clip, and the
// shared animation object, keep theirs while the first cross-fades.
TEST_F(FiguraHumana, ElFundidoEsDeCadaFigura)
{
    CatalogoPrueba();
    m_Cat[7].bFundido = 1;
    FiguraPrueba a, b;
    Preparar(a, 4);
    Preparar(b, 4);
    CAnimacionSim* compartida = m_pSim->m_pAnimaciones->ObtenerAnimacion(4);
    ASSERT_NE(compartida, nullptr);
    const int propio = compartida->m_Cola.nTipoEnlace;
    ASSERT_NE(propio, 4);
    ASSERT_TRUE(a.PonerAnimacion(7, true, false));
    a.AvanzarAnimacion(true, false);
    ASSERT_EQ(a.TipoEnlace(), 4);
    EXPECT_EQ(b.TipoEnlace(), propio);
    EXPECT_EQ(compartida->m_Cola.nTipoEnlace, propio);
    b.AvanzarAnimacion(true, false);
    EXPECT_EQ(b.RegistroActual(), 4);
    EXPECT_NE(b.TipoEnlace(), 4);
}

// ---- glides -------------------------------------------------------------------------------------

TEST_F(FiguraHumana, DeslizamientoHaciaUnEstadoRecibido)
{
    CatalogoPrueba();
    CEstadoHumano e;
    e.vPos[0] = 3.0f;
    e.vPos[1] = -1.5f;
    e.fRumbo = 0.6f;
    e.nAnimacion = 1;
    e.nFrame = 9;
    {
        // An arrival before now does nothing.
        FiguraPrueba f;
        Preparar(f);
        f.IniciarTransicion(5, 7, e);
        CercaPunto(f.m_Malla.Posicion(), 0, 0, 0, "before now");
        EXPECT_EQ(f.m_nTicksTransicion, 0);
        EXPECT_EQ(f.RegistroActual(), 0);
    }
    {
        // Arrival now: the figure jumps to the state.
        FiguraPrueba f;
        Preparar(f);
        f.IniciarTransicion(7, 7, e);
        CercaPunto(f.m_Malla.Posicion(), 3.0f, -1.5f, 0, "now");
        EXPECT_NEAR(f.AnguloOrientacion(), 0.6f, 1e-6f);
        EXPECT_EQ(f.RegistroActual(), 1);
        EXPECT_EQ(f.m_Esq.GetFrameCnt(), 9);
    }
    for (int n : {1, 3, 8}) {
        FiguraPrueba f;
        Preparar(f);
        f.IniciarTransicion(10 + n, 10, e);
        EXPECT_EQ(f.m_nTicksTransicion, n);
        for (int i = 0; i < n; ++i) {
            f.PasoTransicion();
            const float t = static_cast<float>(i + 1) / static_cast<float>(n);
            CercaPunto(f.m_Malla.Posicion(), 3.0f * t, -1.5f * t, 0, "tick " + std::to_string(i + 1));
        }
        EXPECT_EQ(f.m_nTicksTransicion, 0);
        EXPECT_NEAR(f.AnguloOrientacion(), 0.6f, 1e-5f) << n;
        EXPECT_EQ(f.RegistroActual(), 1) << n;
        EXPECT_EQ(f.m_Esq.GetFrameCnt(), 9) << n;
    }
    {
        // An arrival far ahead (a damaged message) is taken without stepping through every tick.
        FiguraPrueba f;
        Preparar(f, 1);
        f.IniciarTransicion(1 << 30, 0, e);
        EXPECT_EQ(f.m_nTicksTransicion, 1 << 30);
        f.TerminarTransicion(1 << 30);
        CercaPunto(f.m_Malla.Posicion(), 3.0f, -1.5f, 0, "far arrival");
        EXPECT_EQ(f.m_Esq.GetFrameCnt(), 9);
    }
    {
        // The rest of a glide done at once.
        FiguraPrueba f;
        Preparar(f);
        f.IniciarTransicion(16, 10, e);
        f.PasoTransicion();
        f.TerminarTransicion(50);
        CercaPunto(f.m_Malla.Posicion(), 3.0f, -1.5f, 0, "finished");
        EXPECT_EQ(f.m_Esq.GetFrameCnt(), 9);
        EXPECT_NEAR(f.AnguloOrientacion(), 0.6f, 1e-6f);
    }
}

// ---- ball points --------------------------------------------------------------------------------

// Standing with the ball (kind 6): the hook 20 cm ahead of the pelvis and 10 cm up, in a mesh of
// 1 cm a unit facing +x, is (0.2, 0, 0.1); lowered by the ball's radius it would go below the
// ground and stays at 0; the ball sits 0.2 m further along the heading.
TEST_F(FiguraHumana, PuntoDelBalonConElBalonEnLosPies)
{
    CatalogoPrueba();
    FiguraPrueba f;
    Preparar(f, 5);
    f.PonerPosicion(C3DPoint(10.0f, 5.0f, 0.0f));
    f.AvanzarAnimacion(true, false);
    ASSERT_TRUE(f.m_Esq.m_bHook);
    CercaPunto(f.PuntoBalonActual(), 10.4f, 5.0f, 0.0f, "at the feet");
    // Facing +y the same point turns with the body.
    f.PonerOrientacion(kPi / 2.0f);
    CercaPunto(f.PuntoBalonActual(), 10.0f, 5.4f, 0.0f, "facing +y");
}

// A looping record's frame counter runs on past its length lap after lap: the hook of frame k is
// the one of the frame k poses (k modulo the 10 frames), at the feet as above, never the body's
// origin that a frame outside the window would give.
TEST_F(FiguraHumana, PuntoDeGolpeoDeUnRegistroQueSeRepitePasadaSuLongitud)
{
    CatalogoPrueba();
    FiguraPrueba f;
    Preparar(f, 5);
    f.PonerPosicion(C3DPoint(10.0f, 5.0f, 0.0f));
    struct Caso {
        int contador, k;
        const char* donde;
    };
    const Caso casos[] = {{4, 4, "first lap"}, {14, 14, "a lap on"}, {27, 27, "two laps on"},
                          {8, 12, "two frames on, into the next lap"}, {10, 10, "at the length"}};
    for (const Caso& c : casos) {
        f.m_Esq.SetFrameCnt(c.contador);
        CercaPunto(f.PuntoDeGolpeoActual(c.k), 10.4f, 5.0f, 0.0f, c.donde);
    }
}

// Along the run (kind 0, no window): frame k of the current clip adds the frames from the current
// one up to k, or takes away those from k up to it; k equal to the current frame adds nothing.
TEST_F(FiguraHumana, PuntoDeGolpeoAlrededorDelFrameActual)
{
    CatalogoPrueba();
    FiguraPrueba f;
    Preparar(f, 1);
    f.m_Esq.SetFrameCnt(4);
    const float porFrame = 0.05f * 1.0736842f * 1.0016949f;
    CercaPunto(f.PuntoDeGolpeoActual(4), 0.0f, 0.0f, 0.0f, "k = frame");
    CercaPunto(f.PuntoDeGolpeoActual(6), 2 * porFrame, 0.0f, 0.0f, "two frames on");
    CercaPunto(f.PuntoDeGolpeoActual(1), -3 * porFrame, 0.0f, 0.0f, "three frames back");
}

// Frame 0 of another record: its hook seen from the figure turned by the skeleton's present turn
// (85 degrees at the last frame of the turn record): the 20 cm ahead of the pelvis turned by
// 90 + 85 degrees is (20 sin 175, -20 cos 175) cm; the ball 0.2 m along the heading (+x).
TEST_F(FiguraHumana, PuntoDeGolpeoDeOtroRegistroDesdeElGiroActual)
{
    CatalogoPrueba();
    FiguraPrueba f;
    Preparar(f, 2);
    f.PonerPose(2, 11);
    ASSERT_NEAR(f.m_Esq.GetAngXY(), 85.0f * kGrado, 1e-5f);
    const float x = 0.2f * std::sin(175.0f * kGrado) + 0.2f;
    const float y = -0.2f * std::cos(175.0f * kGrado);
    CercaPunto(f.PuntoDeGolpeo(5, 0), x, y, 0.0f, "record 5 at k = 0");
    EXPECT_NEAR(f.AnguloOrientacion(), 0.0f, 1e-6f);  // the mesh is turned back
}

// Frame k of another record adds its frames 1 .. k, each scaled by the figure's height and, for a
// run, by its running factor as they stand at the ask: the run's 5 cm a frame and the walk's 3 cm
// (no running factor), asked out of order, and again after the factor and the scale change and
// come back.
TEST_F(FiguraHumana, PuntoDeGolpeoDeOtroRegistroSumaSusFramesConLaEscalaDeAhora)
{
    CatalogoPrueba();
    FiguraPrueba f;
    Preparar(f, 0);
    const float escala = f.EscalaDesplazamiento(), factor = f.FactorCarrera();
    ASSERT_NEAR(escala, 1.0736842f, 1e-6f);
    ASSERT_NEAR(factor, 1.0016949f, 1e-6f);
    for (int k : {3, 1, 6, 6, 0, 9})
        CercaPunto(f.PuntoDeGolpeo(1, k), k * 0.05f * escala * factor, 0.0f, 0.0f, "run, frame " + std::to_string(k));
    for (int k : {4, 2})
        CercaPunto(f.PuntoDeGolpeo(7, k), k * 0.03f * escala, 0.0f, 0.0f, "walk, frame " + std::to_string(k));
    f.m_fFactorCarrera = 1.1f;
    CercaPunto(f.PuntoDeGolpeo(1, 6), 6 * 0.05f * escala * 1.1f, 0.0f, 0.0f, "run, a faster runner");
    CercaPunto(f.PuntoDeGolpeo(7, 4), 4 * 0.03f * escala, 0.0f, 0.0f, "walk, a faster runner");
    f.m_fEscalaDesplazamiento = 2.0f;
    CercaPunto(f.PuntoDeGolpeo(1, 6), 6 * 0.05f * 2.0f * 1.1f, 0.0f, 0.0f, "run, twice the scale");
    CercaPunto(f.PuntoDeGolpeo(7, 4), 4 * 0.03f * 2.0f, 0.0f, 0.0f, "walk, twice the scale");
    // Back to its own height and pace.
    f.CalcularEscala();
    f.CalcularFactorCarrera();
    CercaPunto(f.PuntoDeGolpeo(1, 9), 9 * 0.05f * escala * factor, 0.0f, 0.0f, "run, its own scale again");
}

// ---- replay track -------------------------------------------------------------------------------

TEST(PistaHumana, ElMasRecienteTrasQuitarloDeUnAnilloLleno)
{
    CPistaHumano pista;
    pista.Redimensionar(500);
    // Empty: slot 0, the empty state.
    EXPECT_EQ(&pista.Ultima(), &pista.Slot(0));
    EXPECT_EQ(pista.Ultima().nAnimacion, -1);
    for (int i = 0; i < 500; ++i) {
        CEstadoHumano e;
        e.nFrame = i;
        pista.Aniadir(e);
    }
    // Full with the write index at 0: the newest goes, 499 remain, the write index at 499.
    EXPECT_EQ(pista.GetEscritura(), 0);
    EXPECT_EQ(pista.Ultima().nFrame, 499);
    pista.QuitarUltimo();
    EXPECT_EQ(pista.GetNum(), 499);
    EXPECT_EQ(pista.GetEscritura(), 499);
    EXPECT_EQ(pista.Ultima().nFrame, 498);
    // Full with the write index at 1: after the newest goes, the newest is the entry written just
    // before it, in the last slot.
    CEstadoHumano e;
    e.nFrame = 1000;
    pista.Aniadir(e);
    e.nFrame = 1001;
    pista.Aniadir(e);
    ASSERT_EQ(pista.GetEscritura(), 1);
    pista.QuitarUltimo();
    EXPECT_EQ(pista.GetEscritura(), 0);
    EXPECT_EQ(pista.Ultima().nFrame, 1000);
    EXPECT_EQ(&pista.Ultima(), &pista.Slot(499));
}

int32_t EnteroEn(const std::string& b, std::size_t pos)
{
    int32_t v = 0;
    std::memcpy(&v, b.data() + pos, 4);
    return v;
}

TEST_F(FiguraHumana, LaPistaEscribeQuinientasEntradasYReproduce)
{
    CatalogoPrueba();
    FiguraPrueba f;
    Preparar(f, 1);
    f.m_fPasoCarrera = 0.05f;
    f.m_fVelocidad = 0.05f;
    for (int i = 0; i < 3; ++i) {
        f.AvanzarAnimacion(true, false);
        f.GrabarPaso();
    }
    ASSERT_EQ(f.Pista().GetNum(), 3);
    CNXWriteBinaryFile w;
    ASSERT_TRUE(w.Open("pista.bin"));
    ASSERT_TRUE(f.EscribirPista(w));
    ASSERT_TRUE(w.Close());
    const std::string b = Leer("pista.bin");
    ASSERT_EQ(b.size(), 12u + 500u * 92u);
    EXPECT_EQ(EnteroEn(b, 0), 3);
    EXPECT_EQ(EnteroEn(b, 4), 0);
    EXPECT_EQ(EnteroEn(b, 8), 3);
    // The third entry holds the run at its frame; the fourth was never written and is empty.
    const std::size_t tercera = 12 + 2 * 92, cuarta = 12 + 3 * 92;
    EXPECT_EQ(EnteroEn(b, tercera + 48), 1);
    EXPECT_EQ(EnteroEn(b, tercera + 52), f.m_Esq.GetFrameCnt());
    float x = 0.0f;
    std::memcpy(&x, b.data() + tercera + 28, 4);
    EXPECT_FLOAT_EQ(x, f.m_Malla.Posicion().x);
    for (std::size_t off : {4u, 8u, 12u, 16u, 44u, 48u, 52u, 56u, 60u})
        EXPECT_EQ(EnteroEn(b, cuarta + off), -1) << off;
    EXPECT_EQ(b[cuarta], 0);

    // Playing back an entry with a negative frame uses the clip's last frame; one naming a record
    // outside the catalogue, or a frame the clip lacks, poses nothing.
    CEstadoHumano e;
    e.nAnimacion = 1;
    e.nFrame = -1;
    e.vPos[0] = 7.0f;
    f.Pista().Aniadir(e);
    f.AplicarPasoGrabado();
    EXPECT_EQ(f.m_Esq.GetFrameCnt(), 19);
    EXPECT_FLOAT_EQ(f.m_Malla.Posicion().x, 7.0f);
    for (int reg : {999, -1}) {
        e.nAnimacion = reg;
        e.nFrame = 3;
        e.vPos[0] = 9.0f;
        f.Pista().Aniadir(e);
        f.AplicarPasoGrabado();
        EXPECT_FLOAT_EQ(f.m_Malla.Posicion().x, 7.0f) << reg;
    }
    e.nAnimacion = 1;
    e.nFrame = 20;
    f.Pista().Aniadir(e);
    f.AplicarPasoGrabado();
    EXPECT_FLOAT_EQ(f.m_Malla.Posicion().x, 7.0f);
    EXPECT_EQ(f.m_Esq.GetFrameCnt(), 19);
}

}  // namespace

namespace {

// The game's catalogue, with a still clip of ten frames behind every record up to 90 (the gaits,
// turns and the keeper's ball-in-hands family that steering asks for).
class DireccionHumana : public FiguraHumana {
protected:
    void CatalogoJuego()
    {
        PonerCatalogoAnimaciones({});
        for (int i = 0; i <= 90; ++i)
            Escribir(g_aCatalogoAnimaciones[i], Clip(10));
        m_pSim->CargarAnimaciones();
        ASSERT_NE(m_pSim->m_pAnimaciones, nullptr);
    }
    static int Ultimo(CHumanoSim& f)
    {
        const ColaInfo* e = f.m_Esq.EditLast();
        return e ? e->nAnimacion : -1;
    }
};

// The turn records by size and pace: a standing figure takes its requested pace; one dribbling
// (in its contact window) at pace 1 or 2 turns +180 with record 66 from any pace, -180 with 65
// from standing pace and 63 otherwise.
TEST_F(DireccionHumana, RegistroDeGiroPorTamanoYRitmo)
{
    CatalogoJuego();
    struct Caso {
        int actual;       // record playing
        int pedida;       // pace last asked
        bool balon;
        float grados;
        int registro;     // queued; -1 none
    };
    const Caso casos[] = {
        {0, 3, false, 45.0f, 36},     // exactly 45 degrees: a 90-degree record
        {0, 3, false, -90.0f, 35},
        {0, 3, false, 180.0f, 40},    // the second variant of the half turn
        {0, 3, false, -179.0f, 39},
        {0, 0, false, 180.0f, 28},
        {0, 0, false, -180.0f, 27},   // -pi stays -pi
        {0, 1, false, -170.0f, 33},
        {0, 5, false, 100.0f, 42},
        {1, 0, false, 170.0f, 34},    // pace of the record playing: 1
        {6, 0, false, -170.0f, 45},   // pace 5
        {17, 0, true, 170.0f, 66},    // dribbling at pace 1
        {17, 0, true, -170.0f, 63},
        {16, 1, true, 170.0f, 66},    // standing with the ball, pace 1 asked
        {16, 1, true, -170.0f, 65},
        {16, 0, true, 90.0f, 58},
        {19, 0, true, -170.0f, 69},   // pace 3
        {79, 0, false, 90.0f, 84},    // keeper with the ball in his hands
        {81, 0, false, -170.0f, 89},
        {79, 3, false, 90.0f, -1},    // at pace 3 or more: nothing
    };
    for (const Caso& k : casos) {
        FiguraPrueba f;
        Preparar(f, k.actual);
        f.m_bConBalon = k.balon;
        f.m_nMarchaPedida = k.pedida;
        f.ElegirGiro(k.grados * kGrado, true);
        EXPECT_EQ(Ultimo(f), k.registro) << "record " << k.actual << " pace " << k.pedida << " turn " << k.grados;
    }
}

// Just under 45 degrees: the queue is emptied and the mesh takes the turn at once.
TEST_F(DireccionHumana, BajoCuarentaYCincoGradosGiraLaMallaAlMomento)
{
    CatalogoJuego();
    FiguraPrueba f;
    Preparar(f);
    ASSERT_TRUE(f.PonerAnimacion(7, false, true));
    f.ElegirGiro(44.0f * kGrado, true);
    EXPECT_TRUE(f.m_Esq.IsEmpty());
    EXPECT_NEAR(f.AnguloOrientacion(), 44.0f * kGrado, 1e-5f);
    EXPECT_EQ(f.m_fGiroAcumulado, 0.0f);
}

// The direct turn closes a 90-degree gap by a sixth of what is left each tick, and snaps once
// less than 15 degrees are left: 90 x (5/6)^n is 14.53 after ten ticks.
TEST_F(DireccionHumana, ElGiroDirectoCierraUnSextoPorTick)
{
    CatalogoJuego();
    FiguraPrueba f;
    Preparar(f);
    const float objetivo = 90.0f * kGrado;
    float queda = 90.0f;
    for (int n = 1; n <= 10; ++n) {
        f.GirarYAvanzar(ANGLE::Normalizar(objetivo - f.AnguloOrientacion()), 0, false);
        queda *= 5.0f / 6.0f;
        EXPECT_NEAR(f.AnguloOrientacion(), (90.0f - queda) * kGrado, 1e-4f) << n;
    }
    f.GirarYAvanzar(ANGLE::Normalizar(objetivo - f.AnguloOrientacion()), 0, false);
    EXPECT_NEAR(f.AnguloOrientacion(), objetivo, 1e-6f);
    EXPECT_EQ(Ultimo(f), -1);  // standing: what it plays already
}

// A figure chasing a low ball turns straight onto its way however wide the turn: a sixth of it,
// or all of it under 15 degrees, and no turn record. Out of a chase a turn wider than a quarter
// queues its record (the run asked after it) and leaves the heading to it.
TEST_F(DireccionHumana, EnPersecucionGiraDirectoPorAmplioQueSea)
{
    CatalogoJuego();
    struct Caso {
        bool persecucion;
        float grados;
        float rumbo;  // the heading after the step, degrees
        bool giro;    // left to a turn record
    };
    const Caso casos[] = {
        {true, 170.0f, 170.0f / 6.0f, false},
        {true, -179.0f, -179.0f / 6.0f, false},
        {true, 91.0f, 91.0f / 6.0f, false},
        {true, 14.9f, 14.9f, false},
        {false, 89.0f, 89.0f / 6.0f, false},  // within a quarter: direct in any case
        {false, 91.0f, 0.0f, true},
        {false, -170.0f, 0.0f, true},
    };
    for (const Caso& k : casos) {
        FiguraPrueba f;
        Preparar(f);
        f.m_bPersecucion = k.persecucion;
        f.GirarYAvanzar(k.grados * kGrado, 3, false);
        EXPECT_NEAR(f.AnguloOrientacion(), k.rumbo * kGrado, 1e-4f) << k.persecucion << " " << k.grados;
        EXPECT_NEAR(f.m_fGiroAcumulado, k.giro ? k.grados * kGrado : 0.0f, 1e-6f) << k.persecucion << " " << k.grados;
        EXPECT_EQ(Ultimo(f), 3) << k.persecucion << " " << k.grados;  // the run asked after it
    }
}

TEST_F(DireccionHumana, SeguirPorDistancia)
{
    CatalogoJuego();
    struct Caso {
        float distancia;
        int ritmo;
    };
    for (const Caso& k : {Caso{0.4f, 0}, Caso{0.5f, 0}, Caso{0.6f, 2}, Caso{20.0f, 2}, Caso{20.5f, 3}}) {
        FiguraPrueba f;
        Preparar(f);
        f.m_vSeguido = C3DPoint(k.distancia, 0.0f, 0.0f);
        f.Seguir(false);
        EXPECT_EQ(f.m_nMarcha, k.ritmo) << k.distancia;
        EXPECT_EQ(Ultimo(f), k.ritmo == 0 ? -1 : k.ritmo == 2 ? 2 : 3) << k.distancia;
    }
    // Inside the band it stands; closer than its near edge the goal point moves out to it, away
    // from the figure.
    FiguraPrueba f;
    Preparar(f);
    f.m_fDistanciaMinima = 5.0f;
    f.m_fDistanciaMaxima = 10.0f;
    f.m_vSeguido = C3DPoint(7.0f, 0.0f, 0.0f);
    f.Seguir(false);
    EXPECT_EQ(f.m_nMarcha, 0);
    f.m_vSeguido = C3DPoint(0.0f, 2.0f, 0.0f);
    f.Seguir(false);
    EXPECT_EQ(f.m_nMarcha, 2);
    CercaPunto(f.m_vObjetivo, 0.0f, 5.0f, 0.0f, "goal point moved out");
}

TEST_F(DireccionHumana, LateralYAtrasPorRitmo)
{
    CatalogoJuego();
    struct Caso {
        bool lateral;
        int ritmo, lado;
        bool pide;
        int registro;
    };
    const Caso casos[] = {
        {true, 2, 1, true, 12},  {true, 2, 0, true, 9},  {true, 7, 1, true, 12}, {true, 0, 1, false, -1},
        {false, 1, 0, false, -1}, {false, 2, 0, true, 13}, {false, 3, 0, true, 14}, {false, 4, 0, true, 14},
        {false, 6, 0, true, 15},  {false, 0, 0, false, -1},
    };
    for (const Caso& k : casos) {
        FiguraPrueba f;
        Preparar(f);
        const bool pide = k.lateral ? f.PedirLateral(k.ritmo, k.lado, true) : f.PedirAtras(k.ritmo, true);
        EXPECT_EQ(pide, k.pide) << k.lateral << " " << k.ritmo;
        EXPECT_EQ(Ultimo(f), k.registro) << k.lateral << " " << k.ritmo;
    }
}

// The approach speed: the floor near the point, the top beyond the slowing distance, a straight
// line between (worked: lo 0.1, top 0.3, distance 14, t = 2; at 8 m, 0.1 + 0.2 x 6 / 12 = 0.2).
TEST_F(DireccionHumana, VelocidadDeAproximacion)
{
    CatalogoJuego();
    FiguraPrueba f;
    Preparar(f);
    struct Caso {
        float x, vmin, vmax, dist, v;
    };
    const Caso casos[] = {
        {1.0f, 0.1f, 0.3f, 14.0f, 0.1f}, {8.0f, 0.1f, 0.3f, 14.0f, 0.2f}, {20.0f, 0.1f, 0.3f, 14.0f, 0.3f},
        {0.6f, 0.0f, 0.3f, 10.0f, 0.06f},  // lo 0: t = 0.5, the raw 0.0032 raised to 0.06
        {0.3f, 0.0f, 0.3f, 10.0f, 0.0f},
    };
    for (const Caso& k : casos)
        EXPECT_NEAR(f.VelocidadAproximacion(C3DPoint(k.x, 0, 0), k.vmin, k.vmax, k.dist), k.v, 1e-5f) << k.x;
}

// ---- motion by animation kind -------------------------------------------------------------------

// A figure that may own the ball (the test says so) and counts its kicks; a kick lets the ball go.
class FiguraConBalon : public FiguraPrueba {
public:
    bool PoseeBalon() const override { return m_bPosee; }
    void TrasGolpeo() override
    {
        ++m_nGolpes;
        m_bPosee = false;
    }
    bool m_bPosee = false;
    int m_nGolpes = 0;
};

// The game's catalogue with still clips up to 90, and clips with a contact window over all their
// ten frames behind the dribbles (17 to 19), a kind-15 strike (164), a kind-18 kick (227) and a
// dive (243); plain clips behind the records that the requests below name.
class MovimientoHumano : public DireccionHumana {
protected:
    void CatalogoConVentanas()
    {
        SClipPrueba ventana = Clip(10);
        ventana.ventana = true;
        ventana.hook = C3DPoint(0.0f, -30.0f, 11.0f);
        for (int r : {17, 18, 19, 164, 227, 243})
            Escribir(g_aCatalogoAnimaciones[r], ventana);
        for (int r : {218, 219, 220, 326, 327, 328, 346})
            Escribir(g_aCatalogoAnimaciones[r], Clip(10));
        CatalogoJuego();
        m_pSim->m_Balon.Crear(0, 1);
    }
    void PrepararConBalon(FiguraConBalon& f, int registro)
    {
        Preparar(f, registro);
        f.m_pBalon = &m_pSim->m_Balon;
    }
};

// A dribble whose take fails turns into the plain run of its pace (records 1 to 3); one that owns
// the ball keeps dribbling.
TEST_F(MovimientoHumano, UnaConduccionPerdidaPasaALaCarreraDeSuRitmo)
{
    CatalogoConVentanas();
    const int casos[][2] = {{17, 1}, {18, 2}, {19, 3}};
    for (const auto& c : casos) {
        FiguraConBalon f;
        PrepararConBalon(f, c[0]);
        f.Move();
        EXPECT_EQ(Ultimo(f), c[1]) << "dribble " << c[0];
        FiguraConBalon g;
        PrepararConBalon(g, c[0]);
        g.m_bPosee = true;
        g.Move();
        EXPECT_EQ(Ultimo(g), -1) << "dribble " << c[0] << " with the ball";
    }
}

// Every frame of a ten-frame window in turn (first 0, last 9): a kind-18 kick goes at frame 5
// (last - 4) and blocks the ball 5 ticks, even with a strike pending; a kind-15 strike at frame 8
// (last - 1), blocking it at least 15.
TEST_F(MovimientoHumano, CadaGolpeEnSuFotogramaConSuBloqueo)
{
    CatalogoConVentanas();
    struct Caso {
        int registro;
        bool pendiente;
        int fotograma;
        int bloqueo;
    };
    const Caso casos[] = {{227, true, 5, 5}, {227, false, 5, 5}, {164, true, 8, 15}, {164, false, 8, 15}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "record " << c.registro << " pending " << c.pendiente);
        FiguraConBalon f;
        PrepararConBalon(f, c.registro);
        f.m_bPosee = true;
        f.m_bGolpePendiente = c.pendiente ? 1 : 0;
        f.m_vGolpeo = C3DPoint(20.0f, 0.0f, 0.0f);
        m_pSim->m_Balon.ColocarEn(C3DPoint(0.3f, 0.0f, 0.11f));
        m_pSim->m_Balon.Lanzar(C3DPoint(), 0.0f);
        m_pSim->m_Balon.m_nTicksBloqueo = 0;
        int golpeEn = -1;
        for (int k = 0; k < 10; ++k) {
            f.m_Esq.SetFrameCnt(k);
            const int antes = f.m_nGolpes;
            f.Move();
            if (f.m_nGolpes != antes) {
                EXPECT_EQ(golpeEn, -1) << "a second kick at frame " << k;
                golpeEn = k;
            }
        }
        EXPECT_EQ(golpeEn, c.fotograma);
        EXPECT_EQ(m_pSim->m_Balon.m_nTicksBloqueo, c.bloqueo);
        EXPECT_EQ(f.m_bGolpePendiente, 0);
        EXPECT_GT(m_pSim->m_Balon.GetVelocity().x, 0.0f) << "towards the target";
        EXPECT_EQ(m_pSim->m_Balon.m_vObjetivoGolpe.x, 20.0f);
        EXPECT_EQ(f.m_vObjetivoBalon.x, 0.0f) << "cleared after the kick";
    }
}

// A keeper still holding the ball at the dive's last frame goes on with record 79 and the ball is
// in his hands; without it he gets up with record 4 and the mark is cleared.
TEST_F(MovimientoHumano, AlFinalDeLaEstiradaConOSinBalon)
{
    CatalogoConVentanas();
    for (bool conBalon : {true, false}) {
        FiguraConBalon f;
        PrepararConBalon(f, 243);
        f.m_bPosee = conBalon;
        m_pSim->m_Balon.m_bEnManos = conBalon ? 0 : 1;
        f.m_Esq.SetFrameCnt(9);
        f.Move();
        EXPECT_EQ(Ultimo(f), conBalon ? 79 : 4) << conBalon;
        EXPECT_EQ(m_pSim->m_Balon.m_bEnManos, conBalon ? 1 : 0) << conBalon;
    }
}

// Outside the contact window (not owning the ball, or a record with no window) the kick changes
// nothing: the ball keeps still, the strike copies stay.
TEST_F(MovimientoHumano, GolpearFueraDeLaVentanaNoHaceNada)
{
    CatalogoConVentanas();
    struct Caso {
        int registro;
        bool posee;
    };
    for (const Caso& c : {Caso{227, false}, Caso{0, true}}) {
        FiguraConBalon f;
        PrepararConBalon(f, c.registro);
        f.m_bPosee = c.posee;
        f.m_vGolpeo = C3DPoint(20.0f, 5.0f, 0.0f);
        f.m_vObjetivoBalon = C3DPoint(1.0f, 2.0f, 3.0f);
        m_pSim->m_Balon.ColocarEn(C3DPoint(0.3f, 0.0f, 0.11f));
        m_pSim->m_Balon.Lanzar(C3DPoint(), 0.0f);
        f.GolpearAhora();
        EXPECT_EQ(f.m_nGolpes, 0) << c.registro;
        EXPECT_EQ(m_pSim->m_Balon.GetVelocity().ModuloXY(), 0.0f) << c.registro;
        EXPECT_EQ(f.m_vObjetivoBalon.y, 2.0f) << c.registro;
    }
}

// The two-way records come evenly: 218 and 219 (kind 66 with `a`), 326 and 327 (kind 44 without);
// the other flag gives the single record.
TEST_F(MovimientoHumano, RegistrosAPartesIguales)
{
    CatalogoConVentanas();
    FiguraConBalon f;
    PrepararConBalon(f, 0);
    klb_srand(12345);
    int cuenta[2][2] = {};
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(f.AnimarTipo66(true));
        cuenta[0][Ultimo(f) == 219 ? 1 : 0] += Ultimo(f) == 218 || Ultimo(f) == 219;
        ASSERT_TRUE(f.AnimarTipo44(false));
        cuenta[1][Ultimo(f) == 327 ? 1 : 0] += Ultimo(f) == 326 || Ultimo(f) == 327;
    }
    for (const auto& c : cuenta) {
        EXPECT_EQ(c[0] + c[1], 2000);
        EXPECT_GT(c[0], 900);
        EXPECT_GT(c[1], 900);
    }
    ASSERT_TRUE(f.AnimarTipo66(false));
    EXPECT_EQ(Ultimo(f), 220);
    ASSERT_TRUE(f.AnimarTipo44(true));
    EXPECT_EQ(Ultimo(f), 328);
    // Kinds 25 and 26 on the ground become 29 and 30, which have no records: nothing queued.
    f.m_Esq.VaciaCola();
    EXPECT_FALSE(f.AnimarSeguimientoSuelo(25));
    EXPECT_FALSE(f.AnimarSeguimientoSuelo(26));
    EXPECT_EQ(Ultimo(f), -1);
}

// A request that waits for its record to play gives up after 16 steps when the record never shows
// the kind asked (here record 224, its kind changed to 9, asked for as kind 10).
TEST_F(MovimientoHumano, LaEsperaDelRegistroActualTieneTope)
{
    m_Cat.assign(g_aCatalogoAnimaciones, g_aCatalogoAnimaciones + kNumAnimacionesCatalogo);
    m_Cat[224].nTipo = 9;
    Escribir(m_Cat[0], Clip(10));
    Escribir(m_Cat[224], Clip(40));
    PonerCatalogoAnimaciones({m_Cat.data(), static_cast<int>(m_Cat.size())});
    m_pSim->CargarAnimaciones();
    ASSERT_NE(m_pSim->m_pAnimaciones, nullptr);
    FiguraConBalon f;
    PrepararConBalon(f, 0);
    EXPECT_TRUE(f.AnimarTipo10(0.0f, 0.0f, 0.0f, false));
    EXPECT_EQ(f.RegistroActual(), 224);
    EXPECT_LE(f.m_Esq.GetFrameCnt(), CHumanoSim::kPasosHastaActual);
    EXPECT_GE(f.m_Esq.GetFrameCnt(), CHumanoSim::kPasosHastaActual - 2);
}

// ---- strike searches ----------------------------------------------------------------------------

// The game's catalogue with strike clips (a contact window over all ten frames, the body stepping
// 5 cm a frame forward, so the foot goes the way the figure faces) behind kind-11 records 99 (pace
// 0), 101 (pace 0, long), 108 (pace 2), 123 (pace 3), 127 and 128 (pace 5, long, lofted) and
// kind-13 record 93 (pace 3, long); the lofted records 121 and 122 step backwards.
class GolpeoHumano : public DireccionHumana {
protected:
    void CatalogoGolpeo()
    {
        SClipPrueba adelante = Clip(10, 5.0f);
        adelante.ventana = true;
        adelante.hook = C3DPoint(0.0f, -30.0f, 11.0f);
        SClipPrueba atras = adelante;
        atras.paso = -5.0f;
        for (int r : {99, 101, 108, 123, 127, 128, 93})
            Escribir(g_aCatalogoAnimaciones[r], adelante);
        for (int r : {121, 122})
            Escribir(g_aCatalogoAnimaciones[r], atras);
        CatalogoJuego();
        m_pSim->m_Balon.Crear(0, 1);
    }
    void PrepararGolpeo(FiguraPrueba& f, int registro, int marcha)
    {
        Preparar(f, registro);
        f.m_pBalon = &m_pSim->m_Balon;
        f.m_bConBalon = true;
        f.m_nMarcha = marcha;
    }
};

// The reach of a search by the arrival tick: 0.5 m up to 5 ticks, then straight to 7 m at 60 and
// on; 0.5 m for a blocked ball unless the search says otherwise, and for a ball another holds.
TEST_F(GolpeoHumano, AlcancePorLlegada)
{
    CatalogoGolpeo();
    FiguraPrueba f;
    PrepararGolpeo(f, 0, 0);
    CBalon& b = m_pSim->m_Balon;
    const struct {
        int n;
        float alcance;
    } casos[] = {{0, 0.5f}, {5, 0.5f}, {6, 0.5f + 6.5f / 55.0f}, {32, 0.5f + 6.5f * 27.0f / 55.0f}, {60, 7.0f}, {200, 7.0f}};
    for (const auto& c : casos)
        EXPECT_NEAR(f.AlcanceGolpeo(c.n, false), c.alcance, 1e-4f) << c.n;
    b.m_nTicksBloqueo = 3;
    EXPECT_NEAR(f.AlcanceGolpeo(60, false), 0.5f, 1e-6f) << "blocked";
    EXPECT_NEAR(f.AlcanceGolpeo(60, true), 7.0f, 1e-6f) << "blocked, but the search may";
    b.m_nTicksBloqueo = 0;
    b.m_pPoseedor = &m_pSim->m_aEquipos[0].m_aJugadores[1];
    EXPECT_NEAR(f.AlcanceGolpeo(60, true), 0.5f, 1e-6f) << "another holds it";
    b.m_pPoseedor = nullptr;
}

// The kind-11 strike from the feet: the record of his pace, long or not by the target's distance
// (over 35 m), whose foot goes within 45 degrees of the way to the target; a pace without such a
// record falls back; a target behind him finds none. A planned lofted ball draws among its own
// records within 70 degrees; when 11 draws fail the plan is dropped and the regular search runs in
// the same call.
TEST_F(GolpeoHumano, GolpeoDesdeLosPies)
{
    CatalogoGolpeo();
    struct Caso {
        const char* nombre;
        int marcha;
        C3DPoint t;
        bool elevado;
        int registro;  // -1 none; 127 stands for 127 or 128
        bool planSigue;
    };
    const float c60 = std::cos(60.0f * kGrado), s60 = std::sin(60.0f * kGrado);
    const Caso casos[] = {
        {"standing, 20 m ahead", 0, {20.0f, 0.0f, 0.0f}, false, 99, false},
        {"35 m: not long", 0, {35.0f, 0.0f, 0.0f}, false, 99, false},
        {"36 m: long", 0, {36.0f, 0.0f, 0.0f}, false, 101, false},
        {"pace 2", 2, {20.0f, 0.0f, 0.0f}, false, 108, false},
        {"pace 3", 3, {20.0f, 0.0f, 0.0f}, false, 123, false},
        {"pace 1 falls back to 0", 1, {20.0f, 0.0f, 0.0f}, false, 99, false},
        {"60 degrees off: too wide", 0, {20.0f * c60, 20.0f * s60, 0.0f}, false, -1, false},
        {"behind him", 3, {-20.0f, 0.0f, 0.0f}, false, -1, false},
        {"lofted, long, 60 degrees off", 0, {40.0f * c60, 40.0f * s60, 0.0f}, true, 127, true},
        {"lofted, short: its records step back", 3, {20.0f, 0.0f, 0.0f}, true, 123, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        klb_srand(7);
        FiguraPrueba f;
        PrepararGolpeo(f, 0, c.marcha);
        f.m_bPaseLargoPlaneado = c.elevado ? 1 : 0;
        const bool elegido = f.ElegirGolpeo(c.t);
        EXPECT_EQ(elegido, c.registro >= 0);
        EXPECT_FLOAT_EQ(f.m_vGolpeo.x, c.t.x) << "the target is kept";
        if (c.registro == 127)
            EXPECT_TRUE(f.RegistroActual() == 127 || f.RegistroActual() == 128) << f.RegistroActual();
        else if (c.registro >= 0)
            EXPECT_EQ(f.RegistroActual(), c.registro);
        else
            EXPECT_EQ(f.RegistroActual(), 0) << "nothing started";
        EXPECT_EQ(f.m_bPaseLargoPlaneado != 0, c.planSigue);
    }
    // Outside the contact window nothing is searched.
    FiguraPrueba fuera;
    PrepararGolpeo(fuera, 0, 0);
    fuera.m_bConBalon = false;
    EXPECT_FALSE(fuera.ElegirGolpeo(C3DPoint(20.0f, 0.0f, 0.0f)));
    EXPECT_EQ(fuera.RegistroActual(), 0);
}

// Kind 13 tries the pace playing only (long beyond 25 m); a request does nothing more while a
// strike plays and otherwise makes one pass over both kinds, always answering true; a try answers
// false while a strike plays and takes kind 13 before kind 11.
TEST_F(GolpeoHumano, Tipo13PeticionesEIntentos)
{
    CatalogoGolpeo();
    {
        SCOPED_TRACE("kind 13 at the pace of the record playing");
        FiguraPrueba f;
        PrepararGolpeo(f, 3, 0);  // a pace-3 run
        EXPECT_TRUE(f.ElegirGolpeoTipo13(C3DPoint(30.0f, 0.0f, 0.0f)));
        EXPECT_EQ(f.RegistroActual(), 93);
        FiguraPrueba g;
        PrepararGolpeo(g, 3, 0);
        EXPECT_FALSE(g.ElegirGolpeoTipo13(C3DPoint(20.0f, 0.0f, 0.0f))) << "25 m or less: no long record";
        FiguraPrueba h;
        PrepararGolpeo(h, 0, 3);  // standing: pace 0 has no kind-13 record, and no fall-back
        EXPECT_FALSE(h.ElegirGolpeoTipo13(C3DPoint(30.0f, 0.0f, 0.0f)));
    }
    {
        SCOPED_TRACE("a try: kind 13 first");
        FiguraPrueba f;
        PrepararGolpeo(f, 3, 3);
        EXPECT_TRUE(f.IntentarGolpeo(C3DPoint(30.0f, 0.0f, 0.0f)));
        EXPECT_EQ(f.RegistroActual(), 93);
        EXPECT_FALSE(f.IntentarGolpeo(C3DPoint(30.0f, 0.0f, 0.0f))) << "a strike plays";
        EXPECT_TRUE(f.PedirGolpeo(C3DPoint(-30.0f, 0.0f, 0.0f)));
        EXPECT_EQ(f.RegistroActual(), 93) << "the request leaves the strike playing";
    }
    {
        SCOPED_TRACE("a request that cannot be met");
        FiguraPrueba f;
        PrepararGolpeo(f, 0, 0);
        EXPECT_TRUE(f.PedirGolpeo(C3DPoint(-30.0f, 0.0f, 0.0f)));
        EXPECT_EQ(f.RegistroActual(), 0);
        EXPECT_TRUE(f.PedirGolpeo(C3DPoint(20.0f, 0.0f, 0.0f)));
        EXPECT_EQ(f.RegistroActual(), 99);
    }
    {
        // The readying may move the target, and the try aims where it leaves it: 20 m ahead has no
        // long kind-13 record, the 30 m it is moved to has.
        SCOPED_TRACE("a try aims at the target as readied");
        struct FiguraQueApunta : FiguraPrueba {
            void PrepararGolpeo(C3DPoint& objetivo) override { objetivo.x += 10.0f; }
        };
        FiguraQueApunta f;
        PrepararGolpeo(f, 3, 3);
        EXPECT_TRUE(f.IntentarGolpeo(C3DPoint(20.0f, 0.0f, 0.0f)));
        EXPECT_EQ(f.RegistroActual(), 93);
        EXPECT_FLOAT_EQ(f.m_vGolpeo.x, 30.0f);
    }
}

// A strike of a ball in flight: a clip of ten frames whose body stands still while the contact
// point sweeps forward 5 cm a frame, 30 cm to the side, reaching the ball's place ahead of the feet
// at frame 8 (one before the last contact frame, 9; the window opens at 7); the kick then goes on
// forward.
class RecepcionHumana : public GolpeoHumano {
protected:
    void EscribirBarrido(int registro)
    {
        const int huesos = CEsqHum::kNumHuesos;
        const int frames = 10;
        std::vector<C3DPoint> pelvis(frames, C3DPoint(0.0f, 0.0f, CEsqHum::kAlturaPelvis));
        std::vector<Quat> rot(static_cast<std::size_t>(frames * huesos));
        for (int k = 0; k < frames; ++k)
            rot[static_cast<std::size_t>(k * huesos)] = Quat::DesdeEje(C3DPoint(0, 0, 1), 0.0f);
        std::vector<C3DPoint> hooks;  // the window's frames, 7 to 9
        for (int k = 7; k < frames; ++k)
            hooks.emplace_back(30.0f, -5.0f * static_cast<float>(k - 8), 11.0f);
        CAnimacion a;
        ASSERT_TRUE(a.CreateDesdeDatos(frames, huesos, pelvis.data(), rot.data(), 7, frames - 1, hooks.data()));
        ASSERT_TRUE(a.GuardaFichero(g_aCatalogoAnimaciones[registro].szFichero, kEsqueletoSimgen));
    }
    // Kind 11: 99 (pace 0) and the kind's last record, 130 (pace 5); kind 15: 172 (pace 0, special),
    // 178 (pace 3, special but allowed), 101 (kind 11, pace 0, long).
    void Catalogo()
    {
        for (int r : {99, 101, 130, 172, 178})
            EscribirBarrido(r);
        CatalogoJuego();
        m_pSim->m_Balon.Crear(0, 1);
    }
    // A rolling ball along the figure's forward line that passes its contact point `llegada`
    // ticks from now: the figure is moved so that its contact point at frame 8 of `registro`
    // lies where the ball will be then.
    void Balon(FiguraPrueba& f, int registro, int llegada, float x0 = 0.0f)
    {
        CBalon& b = m_pSim->m_Balon;
        b.ColocarEn(C3DPoint(x0, 10.0f, 0.12f));
        b.Lanzar(C3DPoint(0.4f, 0.0f, 0.0f), 0.0f);
        b.Recalcular();
        const C3DPoint q = b.PosicionPrevista(llegada);
        const C3DPoint k = f.PuntoDeGolpeo(registro, 8);
        f.PonerPosicion(C3DPoint(q.x - k.x, q.y - k.y, 0.0f));
    }
};

class FiguraRematadora : public FiguraPrueba {
public:
    int CualidadRemate() const override { return m_nRemate; }
    int m_nRemate = 50;
};

// The record of the kind at the pace playing whose last contact frame is one after the ball's
// nearest tick and whose contact point meets it there, the kick towards the target; none when
// the ball comes at another tick, beyond the records' reach in time or the target lies behind;
// the kind's last record never (a lower pace's record is taken instead); with the mark only long,
// unspecial records; special records need a striker of 70 (but 178 to 180, which the pace
// fall-back finds for a weaker one).
TEST_F(RecepcionHumana, GolpeoDelBalonEnVuelo)
{
    Catalogo();
    struct Caso {
        const char* nombre;
        int registroActual;  // the record playing: its pace
        int tipo;
        int llegada;          // the ball passes the contact point of this record at frame 8 ...
        int registroBalon;
        C3DPoint t;
        bool marcado;
        int remate;
        int elegido;  // -1 none
    };
    const C3DPoint delante(40.0f, 10.0f, 0.0f);
    const Caso casos[] = {
        {"in time, towards the target", 0, 11, 8, 99, delante, false, 50, 99},
        {"a tick early", 0, 11, 7, 99, delante, false, 50, -1},
        {"long after the window", 0, 11, 20, 99, delante, false, 50, -1},
        {"target behind", 0, 11, 8, 99, C3DPoint(-40.0f, 10.0f, 0.0f), false, 50, -1},
        {"pace 5: the last record is skipped, pace 0 falls back", 6, 11, 8, 99, delante, false, 50, 99},
        {"marked: long records only", 0, 11, 8, 101, delante, true, 50, 101},
        {"special record, weak striker: the fall-back finds 178", 0, 15, 8, 172, delante, false, 50, 178},
        {"special record, strong striker", 0, 15, 8, 172, delante, false, 80, 172},
        {"178 for anyone", 3, 15, 8, 178, delante, false, 50, 178},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        FiguraRematadora f;
        PrepararGolpeo(f, c.registroActual, 0);
        f.m_nRemate = c.remate;
        Balon(f, c.registroBalon, c.llegada);
        const bool elegido = f.ElegirGolpeoRecepcion(c.t, c.tipo, c.marcado);
        EXPECT_EQ(elegido, c.elegido >= 0);
        EXPECT_EQ(f.m_bGolpePendiente != 0, c.elegido >= 0);
        if (c.elegido >= 0) {
            EXPECT_EQ(f.RegistroActual(), c.elegido);
            EXPECT_FLOAT_EQ(f.m_vGolpeo.x, c.t.x);
        } else {
            EXPECT_EQ(f.RegistroActual(), c.registroActual);
        }
    }
    // Without a target the clearance goes 28 m on (turned by up to 30 degrees), never towards the
    // end on the ball's side: from the -x half it goes on towards +x, in the +x half it is refused.
    for (int semilla = 1; semilla <= 20; ++semilla) {
        klb_srand(static_cast<unsigned>(semilla) * 7919u);
        FiguraRematadora f;
        PrepararGolpeo(f, 0, 0);
        Balon(f, 99, 8, -30.0f);
        ASSERT_TRUE(f.ElegirGolpeoRecepcion(C3DPoint(), 11, false));
        const C3DPoint k = f.PuntoDeGolpeo(99, 8);
        const C3DPoint d(f.m_vGolpeo.x - k.x, f.m_vGolpeo.y - k.y, 0.0f);
        EXPECT_NEAR(d.ModuloXY(), 28.0f, 0.5f);
        EXPECT_LE(std::fabs(std::atan2(d.y, d.x)), 30.0f * kGrado + 0.05f);
    }
    FiguraRematadora f;
    PrepararGolpeo(f, 0, 0);
    Balon(f, 99, 8, 10.0f);
    EXPECT_FALSE(f.ElegirGolpeoRecepcion(C3DPoint(), 11, false));
}

// The last record of kinds 13, 15 and 20 (96, 188, 325) is never the in-flight strike, though its
// clip meets the ball as well as any: with it alone at the pace playing (and at every pace the
// fall-back tries) the search finds nothing; the record before it, of the same pace and the same
// clip, is then taken. (A striker of 80, so that the special records of kinds 15 and 20 are his.)
TEST_F(RecepcionHumana, ElUltimoRegistroDeSuTipoNoSeElige)
{
    struct Caso {
        const char* nombre;
        int tipo;
        int registroActual;  // of the last record's pace
        int ultimo, anterior;
    };
    const Caso casos[] = {
        {"kind 13, pace 5", 13, 6, 96, 95},
        {"kind 15, pace 0", 15, 0, 188, 187},
        {"kind 20, pace 3", 20, 3, 325, 324},
    };
    const C3DPoint delante(40.0f, 10.0f, 0.0f);
    for (const Caso& c : casos) {
        ASSERT_EQ(g_aCatalogoAnimaciones[c.ultimo].nTipo, c.tipo);
        ASSERT_EQ(g_aCatalogoAnimaciones[c.anterior].nRitmo, g_aCatalogoAnimaciones[c.ultimo].nRitmo);
        ASSERT_EQ(g_aCatalogoAnimaciones[c.registroActual].nRitmo, g_aCatalogoAnimaciones[c.ultimo].nRitmo);
    }
    for (int conAnterior = 0; conAnterior < 2; ++conAnterior) {
        for (const Caso& c : casos) {
            EscribirBarrido(c.ultimo);
            if (conAnterior)
                EscribirBarrido(c.anterior);
        }
        CatalogoJuego();
        m_pSim->m_Balon.Crear(0, 1);
        for (const Caso& c : casos)
            ASSERT_EQ(g_RangosAnimacion[c.tipo].ultimo, c.ultimo) << c.nombre;
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << c.nombre << (conAnterior ? ", with the record before it" : ", alone"));
            FiguraRematadora f;
            PrepararGolpeo(f, c.registroActual, 0);
            f.m_nRemate = 80;
            Balon(f, c.ultimo, 8);
            const bool elegido = f.ElegirGolpeoRecepcion(delante, c.tipo, false);
            EXPECT_EQ(elegido, conAnterior == 1);
            EXPECT_EQ(f.RegistroActual(), conAnterior ? c.anterior : c.registroActual);
        }
    }
}

}  // namespace
