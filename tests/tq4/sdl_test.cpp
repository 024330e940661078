// The sound library on SDL2_mixer with SDL's dummy audio driver: the device opens and its channels start and stop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

#include <chrono>
#include <thread>

#include "comun/carpeta_temporal.h"
#include "platform/tq4/tq4.h"
#include "tq4/banco_prueba.h"

namespace {

using namespace banco_prueba;

class SalidaSdlTQ4 : public CarpetaJuegoTemporal {
protected:
    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        if (!driver || std::strcmp(driver, "dummy") != 0)
            GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy";
        ASSERT_TRUE(Escritor().Escribir("SFX.dat"));
        TQ4_CheckDevices(nullptr);
        m_Gestor.SetClock([this] { return m_nAhora; });
        m_Gestor.Create();
    }
    uint32_t m_nAhora = 5000;
    CTQ4SoundManager m_Gestor;
};

TEST_F(SalidaSdlTQ4, DummyDriverOpensAsTheFirstDeviceAndPlays)
{
    ASSERT_GE(TQ4_NDevices(), 2);  // the dummy driver's output, then the silent one
    EXPECT_STREQ(CTQ4SoundManager::DeviceName(TQ4_NDevices() - 1), "Sin sonido");
    EXPECT_TRUE(TQ4_Init(nullptr, 0));
    TQ4_End();
    ASSERT_TRUE(m_Gestor.Init(CTQ4File("SFX.dat"), nullptr, 0, 0, 2, "{app}"));
    ASSERT_NE(m_Gestor.Output(), nullptr);
    EXPECT_FALSE(m_Gestor.Output()->EsNula());
    EXPECT_EQ(m_Gestor.m_nDispositivo, 0);

    const uint32_t canal = m_Gestor.ChannelAlloc();
    TSoundSource f;
    f.nId = kCoro;
    f.nParam[0] = 5;
    ASSERT_EQ(m_Gestor.Play(f, static_cast<int>(canal), true), static_cast<int>(canal));
    EXPECT_TRUE(m_Gestor.ChannelPlaying(canal));
    TSoundProperties p;
    ASSERT_TRUE(m_Gestor.GetChannelProperties(&p, canal));
    EXPECT_EQ(p.nVolumen, 70);
    p.nVolumen = 0;
    ASSERT_TRUE(m_Gestor.SlideChannelProperties(p, canal, 400));
    m_nAhora += 200;
    ASSERT_TRUE(m_Gestor.GetChannelProperties(&p, canal));
    EXPECT_EQ(p.nVolumen, 35);
    m_Gestor.Stop(canal);
    EXPECT_FALSE(m_Gestor.ChannelPlaying(canal));
    // The same device again keeps the output; the silent one replaces it.
    const CTQ4Salida* sdl = m_Gestor.Output();
    ASSERT_TRUE(m_Gestor.Init(CTQ4File("SFX.dat"), nullptr, 0, 0, 2, "{app}"));
    EXPECT_EQ(m_Gestor.Output(), sdl);
    ASSERT_TRUE(m_Gestor.Init(CTQ4File("SFX.dat"), nullptr, TQ4_NDevices() - 1, 0, 2, "{app}"));
    EXPECT_TRUE(m_Gestor.Output()->EsNula());
    m_Gestor.Destroy();
}

// SDL's disk driver writes what the mixer made: a sound placed on the left is
// heard on the left loudspeaker only, and a slide from silence ramps it up
// sample by sample.
TEST_F(SalidaSdlTQ4, DiskDriverShowsPanningAndThePerSampleRamp)
{
    const std::string salida = Real("captura.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", salida.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "20", 1);
    TQ4_CheckDevices(nullptr);
    bool abierto = false, termino = false;
    {
        CTQ4SoundManager gestor;
        gestor.Create();
        abierto = gestor.Init(CTQ4File("SFX.dat"), nullptr, 0, 0, 2, "{app}") && !gestor.Output()->EsNula();
        if (abierto) {
            TSoundSource f;
            f.nId = kSegundo;
            TSoundProperties p;
            gestor.GetSourceProperties(f, &p);
            p.bPosicion = 1;
            p.fPosicion[2] = 5;  // 5 m to the left
            p.nVolumen = 0;
            const int canal = gestor.Play(f, p, -1, false);
            p.nVolumen = 100;
            gestor.SlideChannelProperties(p, static_cast<uint32_t>(canal), 1000);
            for (int i = 0; i < 30000 && gestor.ChannelPlaying(static_cast<uint32_t>(canal)); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            termino = !gestor.ChannelPlaying(static_cast<uint32_t>(canal));
        }
        gestor.Destroy();
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    TQ4_CheckDevices(nullptr);
    ASSERT_TRUE(abierto);
    EXPECT_TRUE(termino);

    std::ifstream fichero(salida, std::ios::binary);
    std::vector<int16_t> m;
    int16_t x;
    while (fichero.read(reinterpret_cast<char*>(&x), 2))
        m.push_back(x);
    size_t primero = m.size(), ultimo = 0;
    int maxDerecha = 0;
    for (size_t i = 0; i + 1 < m.size(); i += 2) {
        if (m[i] != 0) {
            primero = std::min(primero, i / 2);
            ultimo = i / 2;
        }
        maxDerecha = std::max(maxDerecha, std::abs(static_cast<int>(m[i + 1])));
    }
    ASSERT_LT(primero, ultimo);
    EXPECT_EQ(maxDerecha, 0);
    // The one-second tone (sample 220 Hz) is heard for about a second...
    EXPECT_GT(ultimo - primero, 20000u);
    EXPECT_LT(ultimo - primero, 23000u);
    // ...and grows along it: its first tenth is much quieter than its last.
    auto rms = [&m](size_t desde, size_t hasta) {
        double e = 0;
        for (size_t k = desde; k < hasta; ++k)
            e += double(m[2 * k]) * m[2 * k];
        return std::sqrt(e / double(hasta - desde));
    };
    const size_t decimo = (ultimo - primero) / 10;
    EXPECT_LT(rms(primero, primero + decimo) * 4, rms(ultimo - decimo, ultimo));
}

}  // namespace
