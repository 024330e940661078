// Replays every fuzz target's inputs through the same entry points as the
// fuzzers, under this build's sanitizers: the seeds made from the sample
// world, then every file kept in the target's corpus folder (the inputs of
// faults found so far among them). A broken promise names the input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/fuzz/entradas/comun.h"
#include "tests/fuzz/entradas/objetivos.h"

// As in the pictures' fuzz target: a huge request from the picture library
// fails as it does in the game.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

namespace {

struct CFalloReplay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void LanzarFalloReplay(const char* mensaje)
{
    throw CFalloReplay(mensaje);
}

std::vector<uint8_t> LeerReplay(const std::filesystem::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::filesystem::path CarpetaCorpus(const char* objetivo)
{
    const char* raiz = std::getenv("KLB_SOURCE_DIR");
    return std::filesystem::path(raiz ? raiz : ".") / "tests" / "fuzz" / "corpus" / objetivo;
}

// Runs one input; answers the broken promise, or "".
std::string Ejecutar(const fuzzklb::SObjetivoFuzz& o, const std::vector<uint8_t>& bytes)
{
    try {
        o.m_pfnProbar(bytes.data(), bytes.size());
    } catch (const CFalloReplay& e) {
        return e.what();
    }
    return "";
}

class ReplayFuzz : public ::testing::TestWithParam<fuzzklb::SObjetivoFuzz> {
protected:
    static void SetUpTestSuite()
    {
        fuzzklb::InstalarManejadorFallo(LanzarFalloReplay);
        fuzzklb::PrepararEntorno();
    }
};

TEST_P(ReplayFuzz, SemillasYCorpus)
{
    const fuzzklb::SObjetivoFuzz& o = GetParam();
    fuzzklb::CSemillas semillas;
    o.m_pfnSemillas(semillas);
    EXPECT_FALSE(semillas.empty()) << o.m_szNombre << " makes no seeds";
    for (size_t i = 0; i < semillas.size(); ++i)
        EXPECT_EQ(Ejecutar(o, semillas[i]), "") << o.m_szNombre << " seed " << i;

    // Every whole prefix of each seed too: a record cut anywhere.
    for (size_t i = 0; i < semillas.size(); ++i)
        for (size_t largo = 0; largo < semillas[i].size(); largo += 1 + semillas[i].size() / 64) {
            std::vector<uint8_t> corto(semillas[i].begin(), semillas[i].begin() + static_cast<std::ptrdiff_t>(largo));
            EXPECT_EQ(Ejecutar(o, corto), "") << o.m_szNombre << " seed " << i << " cut at " << largo;
        }

    const std::filesystem::path carpeta = CarpetaCorpus(o.m_szNombre);
    std::error_code ec;
    if (!std::filesystem::is_directory(carpeta, ec))
        return;
    for (const auto& e : std::filesystem::directory_iterator(carpeta)) {
        if (!e.is_regular_file())
            continue;
        EXPECT_EQ(Ejecutar(o, LeerReplay(e.path())), "") << o.m_szNombre << " " << e.path().filename();
    }
}

// The competition records' and the update files' targets read each input into a competition they
// keep for its class (an update file's record tried first in another one kept for the class), and
// the online whole game's into a game it keeps: a record, whole, cut or with a byte changed, gives
// the same answer and the same competition (or game) there, whatever the records read before it,
// as in a competition (or game) made for it alone (and tried in a new one).
struct SLecturaGuardada {
    const char* m_szObjetivo;
    std::vector<uint8_t> (*m_pfnLeer)(const uint8_t*, size_t, bool nueva);
    int m_nMinimoTomadas;  // whole seeds taken, so that the comparison covers competitions
};

class ReplayFuzzGuardadas : public ::testing::TestWithParam<SLecturaGuardada> {};

TEST_P(ReplayFuzzGuardadas, UnRegistroLeeLoMismoTrasCualquierOtro)
{
    const SLecturaGuardada& p = GetParam();
    fuzzklb::InstalarManejadorFallo(LanzarFalloReplay);
    fuzzklb::PrepararEntorno();
    const fuzzklb::SObjetivoFuzz* o = fuzzklb::BuscarObjetivo(p.m_szObjetivo);
    ASSERT_NE(o, nullptr);
    fuzzklb::CSemillas semillas;
    o->m_pfnSemillas(semillas);
    std::vector<std::vector<uint8_t>> entradas;
    for (const std::vector<uint8_t>& s : semillas) {
        if (p.m_pfnLeer(s.data(), s.size(), true).empty())
            continue;
        entradas.push_back(s);
        // Cut in the middle and near the end, and a byte changed at every eighth of the record.
        for (size_t largo : {s.size() / 2, s.size() - 1})
            entradas.emplace_back(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(largo));
        for (size_t octavo = 1; octavo < 8; ++octavo) {
            const size_t donde = s.size() * octavo / 8;
            if (donde <= 2)
                continue;
            std::vector<uint8_t> cambiada = s;
            cambiada[donde] ^= 0x5A;
            entradas.push_back(cambiada);
        }
    }
    std::vector<std::vector<uint8_t>> esperado;
    int tomadas = 0;
    for (const std::vector<uint8_t>& e : entradas) {
        esperado.push_back(p.m_pfnLeer(e.data(), e.size(), true));
        tomadas += !esperado.back().empty() && esperado.back()[0] == 1;
    }
    EXPECT_GE(tomadas, p.m_nMinimoTomadas);
    // In order, backwards and interleaved: each record after others of its class, whole or cut.
    std::vector<size_t> recorrido;
    for (size_t i = 0; i < entradas.size(); ++i)
        recorrido.push_back(i);
    for (size_t i = entradas.size(); i-- > 0;)
        recorrido.push_back(i);
    for (size_t i = 0; i < entradas.size(); ++i)
        recorrido.push_back((i * 7) % entradas.size());
    for (size_t i : recorrido)
        EXPECT_EQ(p.m_pfnLeer(entradas[i].data(), entradas[i].size(), false), esperado[i])
            << p.m_szObjetivo << " input " << i << " of " << entradas.size();
}

INSTANTIATE_TEST_SUITE_P(Guardadas, ReplayFuzzGuardadas,
                         ::testing::Values(SLecturaGuardada{"competiciones", fuzzklb::LecturaClaseCompeticionFuzz, 20},
                                           SLecturaGuardada{"actualizaciones", fuzzklb::LecturaActualizacionFuzz, 5},
                                           SLecturaGuardada{"partida_online", fuzzklb::LecturaPartidaOnlineFuzz, 3}),
                         [](const ::testing::TestParamInfo<SLecturaGuardada>& info) {
                             return std::string(info.param.m_szObjetivo);
                         });

INSTANTIATE_TEST_SUITE_P(Objetivos, ReplayFuzz, ::testing::ValuesIn(fuzzklb::Objetivos()),
                         [](const ::testing::TestParamInfo<fuzzklb::SObjetivoFuzz>& info) {
                             return std::string(info.param.m_szNombre);
                         });

}  // namespace
