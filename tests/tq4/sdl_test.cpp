// The sound library on SDL2_mixer with SDL's dummy audio driver: the device opens and its channels start and stop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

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

}  // namespace
