// The sound library's manager on the silent output with a fake clock: slides, volumes, channels, sources, 3D placement, devices and threads.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

#include "comun/carpeta_temporal.h"
#include "platform/tq4/tq4.h"
#include "tq4/banco_prueba.h"

namespace {

using namespace banco_prueba;

TSoundSource Fuente(int32_t id, int16_t clave = -1)
{
    TSoundSource f;
    f.nId = id;
    f.nParam[0] = clave;
    return f;
}

class GestorTQ4 : public CarpetaJuegoTemporal {
protected:
    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        ASSERT_TRUE(Escritor().Escribir("SFX.dat"));
        m_Gestor.SetClock([this] { return m_nAhora.load(); });
        ASSERT_TRUE(m_Gestor.Create());
        ASSERT_TRUE(m_Gestor.Init(CTQ4File("SFX.dat"), nullptr, Silencioso(), 0, 2, kApp));
    }
    void TearDown() override
    {
        m_Gestor.Destroy();
        CarpetaJuegoTemporal::TearDown();
    }

    static int Silencioso() { return TQ4_NDevices() - 1; }
    const CTQ4SalidaNula& Nula() const
    {
        auto* n = dynamic_cast<const CTQ4SalidaNula*>(m_Gestor.Output());
        EXPECT_NE(n, nullptr);
        return *n;
    }
    // The gains of the last sound started.
    STQ4Ganancia UltimoInicio() const
    {
        const auto& ll = Nula().Llamadas();
        for (auto it = ll.rbegin(); it != ll.rend(); ++it)
            if (it->eTipo == CTQ4SalidaNula::ELlamada::Reproducir)
                return it->g;
        ADD_FAILURE() << "no sound was started";
        return {};
    }

    static constexpr const char* kApp = "{5B0C1D2E-3F40-4152-8364-75869708A9BA}";
    std::atomic<uint32_t> m_nAhora{100000};
    CTQ4SoundManager m_Gestor;
};

TEST_F(GestorTQ4, SlideIsReadAtNowWithItsMidpointAndEnd)
{
    const uint32_t canal = m_Gestor.ChannelAlloc();
    ASSERT_EQ(m_Gestor.Play(Fuente(kSegundo), static_cast<int>(canal), true), static_cast<int>(canal));
    TSoundProperties p;
    ASSERT_TRUE(m_Gestor.GetChannelProperties(&p, canal));
    EXPECT_EQ(p.nVolumen, 100);  // the sound's nominal volume

    p.nVolumen = 20;
    ASSERT_TRUE(m_Gestor.SlideChannelProperties(p, canal, 2000));
    m_nAhora += 1000;
    ASSERT_TRUE(m_Gestor.GetChannelProperties(&p, canal));
    EXPECT_EQ(p.nVolumen, 60);  // halfway from 100 to 20
    EXPECT_FALSE(m_Gestor.SlideFinished(canal));
    m_nAhora += 500;
    ASSERT_TRUE(m_Gestor.GetChannelProperties(&p, canal));
    EXPECT_EQ(p.nVolumen, 40);
    m_nAhora += 500;
    ASSERT_TRUE(m_Gestor.GetChannelProperties(&p, canal));
    EXPECT_EQ(p.nVolumen, 20);
    EXPECT_TRUE(m_Gestor.SlideFinished(canal));

    // The output was asked to ramp to the target over the whole time.
    const auto& ultima = Nula().Llamadas().back();
    EXPECT_EQ(ultima.eTipo, CTQ4SalidaNula::ELlamada::Rampa);
    EXPECT_EQ(ultima.nMs, 2000u);
    EXPECT_FLOAT_EQ(ultima.g.fIzquierda, 0.2f);

    // A slide started halfway through another starts from the volume read then.
    p.nVolumen = 100;
    m_Gestor.SlideChannelProperties(p, canal, 1000);
    m_nAhora += 500;
    p.nVolumen = 0;
    m_Gestor.SlideChannelProperties(p, canal, 600);
    m_nAhora += 300;
    m_Gestor.GetChannelProperties(&p, canal);
    EXPECT_EQ(p.nVolumen, 30);  // from 60 towards 0, half way
}

TEST_F(GestorTQ4, HeardVolumeIsTheProductOfChannelControlAndGlobalVolumes)
{
    struct Caso {
        int volumen, control, global;
        float esperado;
    };
    const Caso casos[] = {
        {100, 100, 100, 1.0f}, {50, 100, 100, 0.5f}, {80, 50, 100, 0.4f},
        {80, 50, 25, 0.1f},    {100, 0, 100, 0.0f},  {100, 100, 0, 0.0f},
    };
    for (const Caso& c : casos) {
        m_Gestor.SetControlVolume(c.control, 1);
        m_Gestor.SetControlVolume(100, 0);
        m_Gestor.m_nVolumenGlobal = c.global;
        TSoundProperties p;
        ASSERT_TRUE(m_Gestor.GetSourceProperties(Fuente(kBucle), &p));
        p.nVolumen = c.volumen;
        ASSERT_GE(m_Gestor.Play(Fuente(kBucle), p, -1), 0);
        const STQ4Ganancia g = UltimoInicio();
        EXPECT_NEAR(g.fIzquierda, c.esperado, 1e-5) << c.volumen << " " << c.control << " " << c.global;
        EXPECT_NEAR(g.fDerecha, c.esperado, 1e-5);
    }
    // A plain play takes the sound's nominal volume (80) and its own control (0).
    m_Gestor.m_nVolumenGlobal = 50;
    m_Gestor.SetControlVolume(100, 0);
    m_Gestor.SetControlVolume(10, 1);
    ASSERT_GE(m_Gestor.Play(Fuente(kCorto)), 0);
    EXPECT_NEAR(UltimoInicio().fIzquierda, 0.4f, 1e-5);
    // A change of a control volume moves the playing sounds of that control.
    const int canal = m_Gestor.Play(Fuente(kBucle), -1, true);
    ASSERT_GE(canal, 0);
    m_Gestor.SetControlVolume(100, 1);
    bool visto = false;
    for (const auto& l : Nula().Llamadas())
        if (l.eTipo == CTQ4SalidaNula::ELlamada::Rampa && l.nCanal == canal)
            visto = std::abs(l.g.fIzquierda - 0.3f) < 1e-5;  // 60 x 100 x 50
    EXPECT_TRUE(visto);
}

TEST_F(GestorTQ4, PlayOnAnyChannelSkipsReservedAndPlayingChannels)
{
    const uint32_t a = m_Gestor.ChannelAlloc(), b = m_Gestor.ChannelAlloc(), c = m_Gestor.ChannelAlloc();
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(b, 1u);
    EXPECT_EQ(c, 2u);
    EXPECT_EQ(m_Gestor.Play(Fuente(kSegundo)), 3);
    EXPECT_EQ(m_Gestor.Play(Fuente(kSegundo)), 4);  // 3 still plays
    m_Gestor.ChannelFree(b);
    EXPECT_EQ(m_Gestor.Play(Fuente(kCorto)), 1);
    // The short sound (1,000 samples, 45.4 ms) ends: its channel is free again.
    m_nAhora += 45;
    EXPECT_TRUE(m_Gestor.ChannelPlaying(1));
    m_nAhora += 1;
    EXPECT_FALSE(m_Gestor.ChannelPlaying(1));
    EXPECT_EQ(m_Gestor.Play(Fuente(kCorto)), 1);
    // A reserved channel plays when named.
    EXPECT_EQ(m_Gestor.Play(Fuente(kCorto), static_cast<int>(c)), static_cast<int>(c));
    // Every channel busy: nothing starts.
    int ultimo = 0;
    while (ultimo >= 0)
        ultimo = m_Gestor.Play(Fuente(kBucle), -1, true);
    EXPECT_EQ(m_Gestor.NChannelsPlaying(), kTQ4Canales - 1);  // channel 0 is reserved and silent
    EXPECT_EQ(m_Gestor.ChannelAlloc(), 0xFFFFFFFFu);
    m_Gestor.Stop(10);
    EXPECT_FALSE(m_Gestor.ChannelPlaying(10));
    EXPECT_EQ(m_Gestor.Play(Fuente(kCorto)), 10);
    // A missing sound starts nothing.
    m_Gestor.Stop(10);
    EXPECT_EQ(m_Gestor.Play(Fuente(9999)), -1);
    EXPECT_EQ(m_Gestor.Play(Fuente(kNombre, 6)), -1);
}

TEST_F(GestorTQ4, HaveSourceNeedsEveryPartOfTheSound)
{
    struct Caso {
        int32_t id;
        int16_t clave;
        bool tiene;
    };
    const Caso casos[] = {
        {kCorto, -1, true},    {kCorto, 1234, true},      // a plain clip ignores the parameter
        {kNombre, 5, true},    {kNombre, 7, true},        {kNombre, 6, false}, {kNombre, -1, false},
        {kFrase, 5, true},     {kFrase, 8, false},        // the recipe's keyed part
        {kCoro, 5, true},      {kCoro, 7, false},         // 217 has no row for 7
        {9999, -1, false},     {-1, -1, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(m_Gestor.HaveSource(Fuente(c.id, c.clave)), c.tiene) << c.id << " " << c.clave;
    // A recipe plays for as long as its parts: 2,205 + 2,205 (100 ms) + 1,000 samples.
    ASSERT_EQ(m_Gestor.Play(Fuente(kFrase, 5), 20), 20);
    EXPECT_EQ(Nula().Llamadas().back().nMuestras, 5410u);
}

TEST_F(GestorTQ4, ListPlaysItsSoundsInTurnAndMayStartSilent)
{
    CLista<TSoundSource> lista;
    lista.Anadir(Fuente(kNombre, 7));
    lista.Anadir(Fuente(9999));  // missing: left out
    lista.Anadir(Fuente(kCorto));
    ASSERT_EQ(m_Gestor.Play(lista, 5, true, false), 5);
    EXPECT_EQ(Nula().Llamadas().back().nMuestras, 5410u);
    TSoundProperties p;
    m_Gestor.GetChannelProperties(&p, 5);
    EXPECT_EQ(p.nVolumen, 0);
    EXPECT_EQ(Nula().Llamadas().back().g.fIzquierda, 0.0f);
    TSoundProperties nominal;
    m_Gestor.GetSourceProperties(Fuente(kNombre, 7), &nominal);
    m_Gestor.SlideChannelProperties(nominal, 5, 2000);
    m_nAhora += 100;
    m_Gestor.GetChannelProperties(&p, 5);
    EXPECT_EQ(p.nVolumen, 5);
    // The loop flag keeps the list playing past its length.
    ASSERT_EQ(m_Gestor.Play(lista, 6, false, true), 6);
    m_nAhora += 10000;
    EXPECT_TRUE(m_Gestor.ChannelPlaying(6));
    EXPECT_FALSE(m_Gestor.ChannelPlaying(5));
}

TEST_F(GestorTQ4, PointsArePannedByAzimuthAndFadedByDistance)
{
    const float kRaiz = std::sqrt(0.5f);
    struct Caso {
        const char* donde;
        float punto[3];  // (x, z, y)
        float izq, der;
    };
    const Caso casos[] = {
        {"left", {0, 0, 10}, 1, 0},
        {"right", {0, 0, -10}, 0, 1},
        {"behind", {-10, 0, 0}, kRaiz, kRaiz},
        {"ahead 10 m", {10, 0, 0}, kRaiz, kRaiz},
        {"ahead 40 m", {40, 0, 0}, 0.25f * kRaiz, 0.25f * kRaiz},
        {"left 20 m, 1.5 m up", {0, 1.5f, 20}, 10 / std::sqrt(402.25f), 0},
        {"at the listener", {0, 0, 0}, kRaiz, kRaiz},
    };
    for (const Caso& c : casos) {
        ASSERT_GE(m_Gestor.AsyncPlay3D(Fuente(kSegundo), c.punto, 30), 0);
        const STQ4Ganancia g = UltimoInicio();
        EXPECT_NEAR(g.fIzquierda, c.izq, 1e-4) << c.donde;
        EXPECT_NEAR(g.fDerecha, c.der, 1e-4) << c.donde;
    }
    // A listener at (100, 0, 0) looking back along -x hears +y on its right.
    const float pos[3] = {100, 0, 0}, frente[3] = {-1, 0, 0}, arriba[3] = {0, 1, 0}, vel[3] = {0, 0, 0};
    m_Gestor.SetListener3D(pos, frente, arriba, vel);
    const float punto[3] = {100, 0, 10};
    ASSERT_GE(m_Gestor.AsyncPlay3D(Fuente(kSegundo), punto, 30), 0);
    EXPECT_NEAR(UltimoInicio().fIzquierda, 0, 1e-4);
    EXPECT_NEAR(UltimoInicio().fDerecha, 1, 1e-4);
    // Properties may name a longer reference distance: 100 m hears a point 50 m away whole.
    TSoundProperties p;
    m_Gestor.GetSourceProperties(Fuente(kSegundo), &p);
    p.bPosicion = 1;
    p.nDistancia = 100;
    p.fPosicion[0] = 50;
    ASSERT_GE(m_Gestor.Play(Fuente(kSegundo), p, 31), 0);
    EXPECT_NEAR(UltimoInicio().fIzquierda, kRaiz, 1e-4);  // (50, 0, 0): 50 m ahead of the listener
    // A sound not marked 3D is not placed.
    const float lejos[3] = {0, 0, 500};
    TSoundProperties plano;
    m_Gestor.GetSourceProperties(Fuente(kCorto), &plano);
    std::copy(lejos, lejos + 3, plano.fPosicion);
    plano.bPosicion = 1;
    ASSERT_GE(m_Gestor.Play(Fuente(kCorto), plano, 32), 0);
    EXPECT_NEAR(UltimoInicio().fIzquierda, 0.8f, 1e-5);
}

TEST_F(GestorTQ4, PreparedSoundsStayComposedUntilTheirSetCloses)
{
    uint32_t conjunto = 99;
    m_Gestor.PushPrepared(&conjunto);
    EXPECT_EQ(conjunto, 0u);
    EXPECT_TRUE(m_Gestor.Prepare(Fuente(kFrase, 5)));
    EXPECT_FALSE(m_Gestor.Prepare(Fuente(kFrase, 8)));
    uint32_t segundo = 0;
    m_Gestor.PushPrepared(&segundo);
    EXPECT_EQ(segundo, 1u);
    m_Gestor.PopPrepared(conjunto);  // closes both
    EXPECT_FALSE(m_Gestor.Prepare(Fuente(kCorto)));  // no set open
    EXPECT_GE(m_Gestor.Play(Fuente(kFrase, 5)), 0);
}

TEST_F(GestorTQ4, SecondInitOnTheOpenDeviceKeepsItAndAnotherReopens)
{
    const CTQ4Salida* antes = m_Gestor.Output();
    ASSERT_GE(m_Gestor.Play(Fuente(kBucle), 3, true), 0);
    EXPECT_TRUE(m_Gestor.Init(CTQ4File("SFX.dat"), nullptr, Silencioso(), 1, 2, kApp));
    EXPECT_EQ(m_Gestor.Output(), antes);
    EXPECT_TRUE(m_Gestor.ChannelPlaying(3));
    EXPECT_EQ(m_Gestor.GetQuality(), 1);
    EXPECT_EQ(m_Gestor.m_nDispositivo, Silencioso());
    // A device index past the list also gives the silent device, opened anew.
    EXPECT_TRUE(m_Gestor.Init(CTQ4File("SFX.dat"), nullptr, Silencioso() + 5, 1, 2, kApp));
    EXPECT_TRUE(m_Gestor.Output()->EsNula());
    EXPECT_FALSE(m_Gestor.ChannelPlaying(3));
    EXPECT_EQ(m_Gestor.m_nDispositivo, Silencioso());
}

TEST_F(GestorTQ4, DamagedBankMakesInitFalseAndTheGameSilent)
{
    std::vector<uint8_t> bytes = Bytes();
    bytes[12] = 0xff;  // clip count
    CrearFichero("roto.dat", std::string(bytes.begin(), bytes.end()));
    EXPECT_FALSE(m_Gestor.Init(CTQ4File("roto.dat"), nullptr, Silencioso(), 0, 2, kApp));
    EXPECT_EQ(m_Gestor.m_bIniciado, 0);
    EXPECT_EQ(m_Gestor.Play(Fuente(kCorto)), -1);
    EXPECT_FALSE(m_Gestor.HaveSource(Fuente(kCorto)));
    EXPECT_FALSE(m_Gestor.ChannelPlaying(0));
    EXPECT_FALSE(m_Gestor.Init(CTQ4File("falta.dat"), nullptr, Silencioso(), 0, 2, kApp));
    // The good bank opens again.
    EXPECT_TRUE(m_Gestor.Init(CTQ4File("SFX.dat"), nullptr, Silencioso(), 0, 2, kApp));
    EXPECT_GE(m_Gestor.Play(Fuente(kCorto)), 0);
}

TEST_F(GestorTQ4, TwoThreadsCallAtOnce)
{
    std::set<uint32_t> reservados[2];
    std::atomic<int> listos{0};
    auto trabajo = [this, &reservados, &listos](int hilo) {
        for (int i = 0; i < 20; ++i)
            reservados[hilo].insert(m_Gestor.ChannelAlloc());
        // Both reserve before either plays, so that free channels remain.
        listos += 1;
        while (listos.load() < 2)
            std::this_thread::yield();
        for (int i = 0; i < 400; ++i) {
            const int canal = m_Gestor.Play(Fuente(hilo ? kFrase : kCoro, 5), -1, false);
            if (canal >= 0) {
                TSoundProperties p;
                m_Gestor.GetChannelProperties(&p, static_cast<uint32_t>(canal));
                p.nVolumen = i % 100;
                m_Gestor.SlideChannelProperties(p, static_cast<uint32_t>(canal), 50);
                m_Gestor.HaveSource(Fuente(kNombre, static_cast<int16_t>(i % 9)));
                if (i % 3 == 0)
                    m_Gestor.Stop(static_cast<uint32_t>(canal));
            }
            m_Gestor.SetControlVolume(i % 101, hilo);
            CLockStub bloqueo(m_Gestor.GetMutex());  // the program's own access to the manager's words
            m_Gestor.m_nVolumenGlobal = 50 + hilo;
            m_nAhora += 3;
        }
    };
    std::thread a(trabajo, 0), b(trabajo, 1);
    a.join();
    b.join();
    // Every reservation went to one thread only.
    std::set<uint32_t> todos(reservados[0].begin(), reservados[0].end());
    todos.insert(reservados[1].begin(), reservados[1].end());
    EXPECT_EQ(reservados[0].size(), 20u);
    EXPECT_EQ(reservados[1].size(), 20u);
    EXPECT_EQ(todos.size(), 40u);
    EXPECT_EQ(todos.count(0xFFFFFFFFu), 0u);
}

// Devices are SDL's, then the silent one; when SDL's audio does not start at all
// the silent device is the only one and Init still succeeds on it.
TEST_F(GestorTQ4, NoAudioDriverFallsBackToTheSilentDevice)
{
    m_Gestor.Destroy();
    const char* antes = std::getenv("SDL_AUDIODRIVER");
    const std::string guardado = antes ? antes : "";
    setenv("SDL_AUDIODRIVER", "ninguno_que_exista", 1);
    TQ4_CheckDevices(nullptr);
    EXPECT_EQ(TQ4_NDevices(), 1);
    EXPECT_STREQ(CTQ4SoundManager::DeviceName(0), "Sin sonido");
    EXPECT_TRUE(TQ4_Init(nullptr, 0));
    TQ4_End();
    EXPECT_FALSE(TQ4_Init(nullptr, 1));
    const bool iniciado = m_Gestor.Init(CTQ4File("SFX.dat"), nullptr, 0, 0, 2, kApp);
    const bool nula = m_Gestor.Output() && m_Gestor.Output()->EsNula();
    const int dispositivo = m_Gestor.m_nDispositivo;
    const int jugado = m_Gestor.Play(Fuente(kCorto));
    if (antes)
        setenv("SDL_AUDIODRIVER", guardado.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    TQ4_CheckDevices(nullptr);
    EXPECT_TRUE(iniciado);
    EXPECT_TRUE(nula);
    EXPECT_EQ(dispositivo, 0);
    EXPECT_GE(jugado, 0);
    EXPECT_FALSE(_TQ4_HaveEAX());
    EXPECT_EQ(_TQ4_NHardware3DChannels(), 0);
}

TEST(SingletonTQ4, TheSlotForgetsAManagerThatGoes)
{
    auto* m = new CTQ4SoundManager;
    TQ4_Manager() = m;
    EXPECT_EQ(TQ4_Man(), m);
    CTQ4SoundManager::SetGlobalVolume(140);
    EXPECT_EQ(m->GetGlobalVolume(), 100);
    CTQ4SoundManager::SetGlobalVolume(35);
    EXPECT_EQ(m->m_nVolumenGlobal, 35);
    delete m;
    EXPECT_EQ(TQ4_Man(), nullptr);
    CTQ4SoundManager::SetGlobalVolume(10);  // no manager: nothing to do
}

}  // namespace
