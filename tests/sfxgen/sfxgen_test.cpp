// The sound bank's generator: one seed gives one bank byte for byte, clips made in memory, the ids the game plays, and a bank heard through SDL's disk driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "comun/carpeta_temporal.h"
#include "platform/tq4/tq4.h"
#include "platform/win/reloj.h"
#include "tools/makeworld/mundo.h"
#include "tools/sfxgen/sfxgen.h"

namespace {

COpcionesSfx OpcionesPequenas(uint32_t semilla)
{
    COpcionesSfx o;
    o.m_nSemilla = semilla;
    o.m_Equipos = {{5, "Almansa"}, {7, "Torvel"}, {5, "Repetido"}};
    o.m_Jugadores = {{1201, "Martínez"}};
    o.m_Solo = {95, 440, 216, 409, 425, 431, 218};
    return o;
}

TSoundSource Fuente(int32_t id, int16_t clave = -1)
{
    TSoundSource f;
    f.nId = id;
    f.nParam[0] = clave;
    return f;
}

int Pico(const TQ4Pcm& pcm)
{
    int p = 0;
    for (int16_t m : pcm)
        p = std::max(p, std::abs(static_cast<int>(m)));
    return p;
}

// The bank of a run of the generator, made in a child process so that the
// speech engine starts afresh, as it does in every run of the tool.
std::vector<uint8_t> BancoDeUnaEjecucion(uint32_t semilla, const std::string& ruta)
{
    const pid_t hijo = fork();
    if (hijo == 0) {
        CTQ4EscritorBanco w;
        GenerarBancoSfx(OpcionesPequenas(semilla), w);
        const std::vector<uint8_t> bytes = w.Bytes();
        std::ofstream f(ruta, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        f.close();
        _exit(f ? 0 : 1);
    }
    int estado = -1;
    if (hijo < 0 || waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
        return {};
    std::ifstream f(ruta, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

class GeneradorSfxCarpeta : public CarpetaJuegoTemporal {};

// First in this program: no speech has been made in the process yet.
TEST_F(GeneradorSfxCarpeta, TwoRunsWithOneSeedGiveOneBankByteForByte)
{
    const std::vector<uint8_t> ba = BancoDeUnaEjecucion(7, Real("a.dat"));
    const std::vector<uint8_t> bb = BancoDeUnaEjecucion(7, Real("b.dat"));
    ASSERT_FALSE(ba.empty());
    EXPECT_EQ(ba.size(), bb.size());
    EXPECT_TRUE(ba == bb);
    // The synthesised sounds follow the seed.
    TQ4Pcm s7, s7otra, s8;
    ASSERT_TRUE(ClipSfx(95, 7, s7) && ClipSfx(95, 7, s7otra) && ClipSfx(95, 8, s8));
    EXPECT_EQ(s7, s7otra);
    EXPECT_NE(s7, s8);

    CTQ4Banco banco;
    ASSERT_TRUE(banco.Cargar(ba)) << banco.Error();
    struct Caso {
        int32_t id;
        int16_t clave;
        bool tiene;
    };
    const Caso casos[] = {
        {95, -1, true},   {440, -1, true},  {216, 5, true},  {216, 7, true},   {216, 6, false},
        {409, 7, true},   {431, 5, true},   {431, 9, false}, {425, 1201, true}, {425, 1202, false},
        {218, 0, true},   {218, 99, true},  {218, 100, false}, {91, -1, false},  // not asked for
    };
    for (const Caso& k : casos)
        EXPECT_EQ(banco.Tiene(k.id, k.clave), k.tiene) << k.id << " " << k.clave;
    // The first name given for a key is the one kept.
    TQ4Pcm almansa, otro;
    ASSERT_TRUE(banco.Componer(216, 5, almansa));
    ASSERT_TRUE(banco.Componer(216, 7, otro));
    EXPECT_NE(almansa, otro);
    // The chant holds its bed and the name: louder than the bed alone where the voices come in.
    TQ4Pcm canto;
    ASSERT_TRUE(banco.Componer(431, 5, canto));
    EXPECT_GE(canto.size(), kTQ4FrecuenciaBanco * 5u);
    EXPECT_GT(Pico(canto), 2000);
    const STQ4Entrada* e = banco.Buscar(440);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->nBanderas & kTQ4Bucle, kTQ4Bucle);
    EXPECT_EQ(e->nControl, 1);
}

TEST(GeneradorSfx, TwentyClipsAreMadeInMemory)
{
    const int32_t ids[20] = {0, 41, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 440, 445, 450, 101, 232, 529, 536};
    for (int32_t id : ids) {
        TQ4Pcm pcm;
        ASSERT_TRUE(ClipSfx(id, 2000, pcm)) << id;
        EXPECT_GT(pcm.size(), kTQ4FrecuenciaBanco / 100) << id;  // over 10 ms
        EXPECT_LT(pcm.size(), kTQ4FrecuenciaBanco * 10u) << id;  // under 10 s
        EXPECT_GT(Pico(pcm), 3000) << id;                         // not silent
    }
    TQ4Pcm pcm;
    EXPECT_FALSE(ClipSfx(216, 2000, pcm));   // a recipe, not a clip
    EXPECT_FALSE(ClipSfx(9999, 2000, pcm));
    EXPECT_FALSE(ClipSfx(-1, 2000, pcm));
}

TEST(GeneradorSfx, EveryIdTheGamePlaysAsAPlainSoundIsAClip)
{
    const std::vector<int32_t> ids = IdsClipsSfx();
    auto tiene = [&ids](int32_t id) { return std::binary_search(ids.begin(), ids.end(), id); };
    ASSERT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    for (int32_t id = 0; id <= 99; ++id)
        EXPECT_TRUE(tiene(id)) << id;  // shouts, effects, crowd noises
    for (int32_t id = 536; id <= 563; ++id)
        EXPECT_TRUE(tiene(id)) << id;  // interface effects
    for (int32_t id : {532, 533, 535, 430, 436, 440, 445, 450})
        EXPECT_TRUE(tiene(id)) << id;
    // The staff messages of every group and variant.
    const int grupos[9][2] = {{522, 529}, {513, 519}, {505, 510}, {493, 502}, {485, 490},
                              {479, 482}, {470, 476}, {462, 467}, {451, 461}};
    for (const auto& g : grupos)
        for (int32_t id = g[0]; id <= g[1]; ++id)
            EXPECT_TRUE(tiene(id)) << id;
    for (int32_t id : {520, 521, 511, 512, 503, 504, 491, 492})
        EXPECT_FALSE(tiene(id)) << id;
    // Team, player, number and chant sounds are tables or recipes, never plain.
    for (int32_t id : {216, 217, 218, 219, 225, 226, 409, 410, 422, 429, 431, 435, 358})
        EXPECT_FALSE(tiene(id)) << id;
}

// SDL's disk driver writes what the mixer plays: an effect, a crowd bed and a
// phrase with a team's name, one after the other, are heard in the file.
class CapturaSfx : public CarpetaJuegoTemporal {};

TEST_F(CapturaSfx, DiskDriverHearsAScriptedSequence)
{
    COpcionesSfx o = OpcionesPequenas(3);
    o.m_Solo = {95, 442, 409};
    ASSERT_TRUE(GenerarSfx(o, "SFX.dat"));
    const std::string salida = Real("captura.raw");
    const char* antes = std::getenv("SDL_AUDIODRIVER");
    const std::string guardado = antes ? antes : "";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", salida.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    TQ4_CheckDevices(nullptr);

    bool iniciado = false, nula = true, sonaron = true;
    int duraciones[3] = {0, 0, 0};
    {
        CTQ4SoundManager gestor;
        gestor.Create();
        iniciado = gestor.Init(CTQ4File("SFX.dat"), nullptr, 0, 0, 2, "{captura}");
        nula = !gestor.Output() || gestor.Output()->EsNula();
        const TSoundSource guion[3] = {Fuente(95), Fuente(442), Fuente(409, 7)};
        for (int i = 0; i < 3 && iniciado && !nula; ++i) {
            const int canal = gestor.Play(guion[i], -1, false);
            sonaron = sonaron && canal >= 0;
            // The disk driver runs far ahead of real time; the wait is bounded
            // only so that a stuck device cannot hang the test.
            const uint32_t inicio = GetTickCount();
            while (canal >= 0 && gestor.ChannelPlaying(static_cast<uint32_t>(canal)) &&
                   GetTickCount() - inicio < 60000)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            duraciones[i] = static_cast<int>(GetTickCount() - inicio);
            sonaron = sonaron && !gestor.ChannelPlaying(static_cast<uint32_t>(canal));
        }
        gestor.Destroy();
    }
    if (antes)
        setenv("SDL_AUDIODRIVER", guardado.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    TQ4_CheckDevices(nullptr);

    ASSERT_TRUE(iniciado);
    ASSERT_FALSE(nula) << "SDL's disk driver did not open";
    EXPECT_TRUE(sonaron) << duraciones[0] << " " << duraciones[1] << " " << duraciones[2];
    std::ifstream f(salida, std::ios::binary);
    std::vector<int16_t> muestras;
    int16_t m;
    while (f.read(reinterpret_cast<char*>(&m), 2))
        muestras.push_back(m);
    // Stereo at the bank's rate: at least the three sounds' length, and loud
    // blocks of 100 ms at least that long in all.
    ASSERT_GT(muestras.size(), 2u * kTQ4FrecuenciaBanco * 6);
    int bloquesFuertes = 0;
    const size_t bloque = 2 * kTQ4FrecuenciaBanco / 10;
    for (size_t i = 0; i + bloque <= muestras.size(); i += bloque) {
        double e = 0;
        for (size_t k = i; k < i + bloque; ++k)
            e += double(muestras[k]) * muestras[k];
        if (std::sqrt(e / bloque) > 300)
            ++bloquesFuertes;
    }
    EXPECT_GE(bloquesFuertes, 50);  // 442 is six seconds of crowd
}

}  // namespace

namespace {

// The names come from the database of the game folder: every team, and the
// players of the top divisions only.
TEST_F(GeneradorSfxCarpeta, NamesAreTheTeamsAndTheTopDivisionsPlayers)
{
    COpcionesMundo mundo;
    mundo.m_bPequeno = true;
    mundo.m_bFotosSoloPrimera = true;
    CResumenMundo resumen;
    ASSERT_TRUE(GenerarMundo(mundo, &resumen));
    COpcionesSfx o;
    ASSERT_TRUE(LeerNombresSfx(o));
    EXPECT_EQ(static_cast<int>(o.m_Equipos.size()), resumen.m_nEquipos);
    // The small world plays two top divisions (Spain's and England's, 20 clubs
    // each) besides Spain's second division and the reserve sides.
    EXPECT_GE(o.m_Jugadores.size(), 40u * 16u);
    EXPECT_LE(o.m_Jugadores.size(), 40u * 40u);
    // Spain's second division (22 clubs of 16 players or more) is left out.
    EXPECT_LE(static_cast<int>(o.m_Jugadores.size()) + 22 * 16, resumen.m_nJugadores);
    std::set<uint16_t> claves;
    for (const SNombreSfx& j : o.m_Jugadores) {
        EXPECT_FALSE(j.sNombre.empty());
        EXPECT_TRUE(claves.insert(j.nClave).second) << j.nClave;
    }
    // Without a database there is nothing to name.
    std::filesystem::remove_all(Real("dbdat"));
    EXPECT_FALSE(LeerNombresSfx(o));
}

}  // namespace
