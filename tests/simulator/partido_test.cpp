// Whole matches headless: they end at their length through both periods, settle into the live
// match object, and one seed twice plays the same match, with clips made afresh or copied.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "entorno_simulador.h"
#include "platform/win/rutas.h"
#include "simulator/animacionessim.h"

namespace {

using simtest::CPartidoPrueba;

using simtest::JugarHastaElFinal;
using simtest::Registro;

TEST(PartidoSimulador, TerminaASuDuracionPorAmbosPeriodos)
{
    CPartidoPrueba p;
    JugarHastaElFinal(*p.sim);
    ASSERT_TRUE(p.sim->m_bPartidoTerminado);
    EXPECT_EQ(p.sim->m_nPeriodo, 1);
    EXPECT_GE(p.sim->m_nTicksPrevios, p.sim->m_nTicksMitad);
    EXPECT_GE(p.sim->m_nTicksPrevios + p.sim->m_nTicksPeriodo, 2 * p.sim->m_nTicksMitad);
    EXPECT_EQ(p.control->GolesLocal(), p.sim->m_aEquipos[0].m_nGoles);
    EXPECT_EQ(p.control->GolesVisitante(), p.sim->m_aEquipos[1].m_nGoles);
}

TEST(PartidoSimulador, UnaSemillaDosVecesDaElMismoRegistro)
{
    std::string registros[2];
    for (std::string& r : registros) {
        CPartidoPrueba p(COpcionesPartido::kModoVer3D, 0, 4242);
        JugarHastaElFinal(*p.sim);
        r = Registro(*p.control) + std::to_string(p.sim->m_nTickPartido);
    }
    EXPECT_EQ(registros[0], registros[1]);
}

// The ball and every player where each tick leaves them, folded into one value.
struct SHuella {
    uint64_t valor = 1469598103934665603ull;
    uint32_t ticks = 0;
    void Mezclar(float f)
    {
        uint32_t x = 0;
        std::memcpy(&x, &f, sizeof x);
        for (int k = 0; k < 4; ++k) {
            valor ^= (x >> (8 * k)) & 0xFFu;
            valor *= 1099511628211ull;
        }
    }
};

void TrasTick(const CSimulador& s, void* datos)
{
    auto& h = *static_cast<SHuella*>(datos);
    ++h.ticks;
    h.Mezclar(s.m_Balon.m_vPos.x);
    h.Mezclar(s.m_Balon.m_vPos.y);
    h.Mezclar(s.m_Balon.m_vPos.z);
    for (const CEquipoSim& e : s.m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores && i < CEquipoSim::kMaxJugadores; ++i) {
            h.Mezclar(e.m_aJugadores[i].m_fX);
            h.Mezclar(e.m_aJugadores[i].m_fY);
            h.Mezclar(e.m_aJugadores[i].m_fRumbo);
        }
}

// The clips the in-memory maker made for one match are copied for the next: a seed plays the same
// match, tick by tick, on clips made afresh and on a copy, with another seed's match played on a
// copy between them (its figures stepping its own clips); two matches at once hold clips and
// skeletons of their own; another game folder (one with a simuldat folder) makes its clips again.
TEST(PartidoSimulador, UnaSemillaJuegaIgualConClipsHechosOCopiados)
{
    auto jugar = [](uint32_t semilla, SHuella& h, std::string& r) {
        CPartidoPrueba p(COpcionesPartido::kModoVer3D, 0, semilla);
        p.sim->m_pTrasTick = &TrasTick;
        p.sim->m_pDatosTrasTick = &h;
        JugarHastaElFinal(*p.sim);
        ASSERT_TRUE(p.sim->m_bPartidoTerminado);
        r = Registro(*p.control) + std::to_string(p.sim->m_nTickPartido);
    };
    OlvidarAnimacionesHechas();
    const int copiadas = NumAnimacionesCopiadas();
    SHuella nueva, otra, copia;
    std::string rNueva, rOtra, rCopia;
    jugar(31, nueva, rNueva);
    EXPECT_EQ(NumAnimacionesCopiadas(), copiadas) << "the first match makes its clips";
    jugar(32, otra, rOtra);
    jugar(31, copia, rCopia);
    EXPECT_EQ(NumAnimacionesCopiadas(), copiadas + 2);
    EXPECT_GT(nueva.ticks, 1000u);
    EXPECT_EQ(nueva.ticks, copia.ticks);
    EXPECT_EQ(nueva.valor, copia.valor) << "the same match tick by tick";
    EXPECT_EQ(rNueva, rCopia);
    EXPECT_NE(nueva.valor, otra.valor) << "another seed, another match";

    {
        CPartidoPrueba a, b;
        const CAnimacionesSim& ca = *a.sim->m_pAnimaciones;
        const CAnimacionesSim& cb = *b.sim->m_pAnimaciones;
        ASSERT_GT(ca.NumAnimaciones(), 0);
        ASSERT_EQ(ca.NumAnimaciones(), cb.NumAnimaciones());
        EXPECT_EQ(ca.NumCargadas(), cb.NumCargadas());
        EXPECT_NE(ca.Esqueleto(), cb.Esqueleto());
        for (int i = 0; i < ca.NumAnimaciones(); ++i) {
            ASSERT_NE(ca.Animacion(i), cb.Animacion(i)) << "clip " << i;
            EXPECT_EQ(ca.Animacion(i)->GetNumFrames(), cb.Animacion(i)->GetNumFrames()) << "clip " << i;
            EXPECT_EQ(ca.Animacion(i)->m_nApoyoPieA, cb.Animacion(i)->m_nApoyoPieA) << "clip " << i;
        }
    }

    const std::string anterior = GetCarpetaJuego();
    const std::filesystem::path carpeta =
        std::filesystem::temp_directory_path() / ("klb_clips_copiados_" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta / "SimulDat");
    SetCarpetaJuego(carpeta.string());
    const int antes = NumAnimacionesCopiadas();
    {
        CPartidoPrueba p;
        EXPECT_GT(p.sim->m_pAnimaciones->NumCargadas(), 0) << "made in memory, the folder holding no clip";
    }
    EXPECT_EQ(NumAnimacionesCopiadas(), antes) << "another game folder: the clips are made again";
    SetCarpetaJuego(anterior);
    std::filesystem::remove_all(carpeta);
}

}  // namespace
