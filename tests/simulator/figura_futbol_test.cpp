// The generated gaits played on a human figure at football's pace: a jog, a sprint at the top
// gait, a half turn while running, and feet that stay where they are planted. The generator's
// clips are made in memory and written into a temporary game folder under the game's catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "entorno_simulador.h"
#include "esqueleto_prueba.h"
#include "pies_apoyados.h"
#include "simulator/animacionessim.h"
#include "simulator/presentation/catalogoanimaciones.h"
#include "simulator/presentation/humanosim.h"
#include "simulator/simulador.h"
#include "tools/simgen/simgen.h"

namespace {

constexpr float kPiFut = 3.14159265358979f;
constexpr float kTicksSegundoFut = 30.0f;

// A figure of the height every player moves as (190 cm) with the speed attribute the test picks.
class FiguraCampo : public CHumanoSim {
public:
    explicit FiguraCampo(int velocidad) : CHumanoSim(0, 5), m_nVelocidadAtributo(velocidad) {}
    int Altura() const override { return 190; }
    int Velocidad() const override { return m_nVelocidadAtributo; }
    int m_nVelocidadAtributo;
};

// The game's catalogue with the generator's clips of every gait and turn record (kinds 0 to 9).
class FiguraFutbol : public CarpetaConEsqueleto {
protected:
    void SetUp() override
    {
        CarpetaConEsqueleto::SetUp();
        m_Previo = CatalogoAnimaciones();
        PonerCatalogoAnimaciones({});
        std::set<std::string> hechos;
        for (const CAnimacionCatalogo& r : g_aCatalogoAnimaciones) {
            if (r.nTipo > 9 || !hechos.insert(r.szFichero).second)
                continue;
            EscribirClipGenerado(r.nIndice);
        }
        m_pControl = simtest::Control();
        m_pSim = std::make_unique<CSimulador>(m_pControl.get());
        m_pSim->CargarAnimaciones();
        ASSERT_NE(m_pSim->m_pAnimaciones, nullptr);
    }
    void TearDown() override
    {
        m_pSim.reset();
        PonerCatalogoAnimaciones(m_Previo);
        CarpetaConEsqueleto::TearDown();
    }
    // A figure standing at the centre spot facing +x, its mesh at the reference build (cm to m).
    std::unique_ptr<FiguraCampo> Figura(int velocidad)
    {
        auto f = std::make_unique<FiguraCampo>(velocidad);
        EXPECT_TRUE(f->Iniciar(m_pSim->m_pAnimaciones.get(), 0));
        f->m_Malla.Escala(C3DPoint(0.01f, 0.01f, 0.01f), C3DPoint(100.0f, 100.0f, 100.0f));
        f->PonerOrientacion(0.0f);
        f->PonerPosicion(C3DPoint());
        return f;
    }
    // Puts the figure on a gait record (at once) and gives it the ground speed of the gait.
    static void Correr(FiguraCampo& f, int ritmo, float velocidad)
    {
        f.m_fVelocidad = velocidad;
        f.PedirCarrera(ritmo, true, false);
        f.AvanzarAnimacion(false, true);
    }
    // Ground speed in metres per second over `ticks` ticks, after `previos` ticks to settle.
    static float Rapidez(FiguraCampo& f, int previos, int ticks)
    {
        for (int i = 0; i < previos; ++i)
            f.AvanzarAnimacion(true, false);
        const C3DPoint a = f.m_Malla.Posicion();
        for (int i = 0; i < ticks; ++i)
            f.AvanzarAnimacion(true, false);
        const C3DPoint b = f.m_Malla.Posicion();
        return std::hypot(b.x - a.x, b.y - a.y) * kTicksSegundoFut / static_cast<float>(ticks);
    }
    SCatalogoAnimaciones m_Previo;
    std::unique_ptr<CControlPartido> m_pControl;
    std::unique_ptr<CSimulador> m_pSim;
};

// The jog (gait 2, record 2 one frame a tick) runs 2.5 to 4 m/s, whatever the speed attribute's
// running factor (0.9 to 1.1) makes of it.
TEST_F(FiguraFutbol, ElTroteVaDeDosYMedioACuatroMetrosPorSegundo)
{
    for (int atributo : {20, 70, 99}) {
        auto f = Figura(atributo);
        Correr(*f, 2, 0.14f);
        ASSERT_EQ(f->RegistroActual(), 2);
        const float v = Rapidez(*f, 15, 90);
        RecordProperty("jog_" + std::to_string(atributo), std::to_string(v));
        EXPECT_GE(v, 2.5f) << "speed attribute " << atributo;
        EXPECT_LE(v, 4.0f) << "speed attribute " << atributo;
    }
}

// The top gait: the running record at six step lengths a tick (gait 5 with full energy) advances
// five frames, then six for good (an odd frame counter stays odd), and covers 7 to 9.5 m/s; the
// running gait (four step lengths, four frames) stays well under it.
TEST_F(FiguraFutbol, LaPuntaDeVelocidadVaDeSieteANueveYMedio)
{
    for (int atributo : {20, 70, 99}) {
        auto f = Figura(atributo);
        ASSERT_GT(f->m_fPasoCarrera, 0.0f);
        Correr(*f, 5, 6.0f * f->m_fPasoCarrera);
        ASSERT_EQ(f->RegistroActual(), 3);
        const float punta = Rapidez(*f, 15, 90);
        RecordProperty("sprint_" + std::to_string(atributo), std::to_string(punta));
        EXPECT_GE(punta, 7.0f) << "speed attribute " << atributo;
        EXPECT_LE(punta, 9.5f) << "speed attribute " << atributo;

        auto g = Figura(atributo);
        Correr(*g, 3, 4.0f * g->m_fPasoCarrera);
        const float carrera = Rapidez(*g, 15, 90);
        RecordProperty("run_" + std::to_string(atributo), std::to_string(carrera));
        EXPECT_GT(carrera, 4.0f) << "speed attribute " << atributo;
        EXPECT_LT(carrera, punta * 0.8f) << "speed attribute " << atributo;
    }
}

// A half turn asked of a figure running at pace 3 is done (the heading within 10 degrees of the
// turned one) in 0.4 to 1 s.
TEST_F(FiguraFutbol, MedioGiroCorriendoTardaDeCuatroDecimasAUnSegundo)
{
    for (float lado : {1.0f, -1.0f}) {
        auto f = Figura(70);
        Correr(*f, 3, 4.0f * f->m_fPasoCarrera);
        Rapidez(*f, 10, 1);
        const float inicio = f->m_Malla.OrientacionZ();
        f->ElegirGiro(lado * (kPiFut - 0.01f), false);
        int ticks = 0;
        auto hecho = [&] {
            float d = f->m_Malla.OrientacionZ() - (inicio + lado * kPiFut);
            d = std::atan2(std::sin(d), std::cos(d));
            return std::fabs(d) < 10.0f * kPiFut / 180.0f;
        };
        while (ticks < 60 && !hecho()) {
            f->AvanzarAnimacion(true, false);
            ++ticks;
        }
        const float segundos = static_cast<float>(ticks) / kTicksSegundoFut;
        RecordProperty(lado > 0 ? "half_turn_left" : "half_turn_right", std::to_string(segundos));
        EXPECT_GE(segundos, 0.4f) << "side " << lado;
        EXPECT_LE(segundos, 1.0f) << "side " << lado;
    }
}

// A planted foot: over every tick at whose both ends a foot is down (its ankle within 1.5 cm of
// its lowest height on the gait), it moves less than 2 cm over the ground. Walk, jog, run and
// sprint, each with both feet planted some time.
TEST_F(FiguraFutbol, ElPieApoyadoNoResbala)
{
    struct Caso {
        int ritmo;
        float pasos;  // ground speed in step lengths a tick (the running record), else a fixed speed
        const char* nombre;
    };
    const Caso casos[] = {{1, 0.0f, "walk"}, {2, 0.0f, "jog"}, {3, 4.0f, "run"}, {5, 6.0f, "sprint"}};
    for (const Caso& c : casos) {
        auto f = Figura(70);
        Correr(*f, c.ritmo, c.pasos > 0.0f ? c.pasos * f->m_fPasoCarrera : 0.06f * c.ritmo);
        Rapidez(*f, 10, 1);
        constexpr int kTicks = 120;
        CPiesAnotados pies;
        for (int i = 0; i <= kTicks; ++i) {
            if (i > 0)
                f->AvanzarAnimacion(true, false);
            pies.Anotar(*f);
        }
        for (int pie = 0; pie < 2; ++pie) {
            const SResbalon r = ResbalonPorTick(pies.pies[pie]);
            RecordProperty(std::string("slide_") + c.nombre + "_" + std::to_string(pie), std::to_string(r.peor));
            EXPECT_GT(r.apoyos, 0) << c.nombre << " foot " << pie;
            EXPECT_LT(r.peor, 0.02f) << c.nombre << " foot " << pie;
        }
    }
}

}  // namespace
