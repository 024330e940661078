// The sound device manager on the sound library's silent output with a fake clock: the event codes,
// the music tracks and the match pauses, the spoken messages, the worker's cycles and five-second
// check, the switches, the device probe, a second start, and the stop within its bound.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "comun/carpeta_temporal.h"
#include "platform/tq4/tq4.h"
#include "simulator/sound/gestorsonido.h"
#include "texts/tablas.h"

namespace {

// Every sound of the test bank lasts its id x 10 samples, so the silent
// output's record of a start tells which sound it was.
constexpr uint32_t kMuestrasPorIdSonido = 10;
// Nominal volumes of the music and of the transition that may share channel 2.
constexpr int kVolumen535 = 90, kVolumen533 = 80, kVolumen532 = 60, kVolumen552 = 70;
// Spoken messages left out of the bank: group 0's first, group 3's first nine
// and the whole group 7.
bool FaltaEnBancoSonido(int id) { return id == 529 || (id >= 494 && id <= 502) || (id >= 462 && id <= 467); }

bool EscribirBancoSonido()
{
    CTQ4EscritorBanco w;
    for (int id = 451; id <= 563; ++id) {
        if (FaltaEnBancoSonido(id) || (id > 529 && id < 532) || id == 534)
            continue;
        TQ4Pcm pcm(static_cast<size_t>(id) * kMuestrasPorIdSonido, 1000);
        const uint32_t clip = w.AniadirClip(pcm, ETQ4Codec::Pcm16);
        int volumen = 100;
        if (id == 535) volumen = kVolumen535;
        if (id == 533) volumen = kVolumen533;
        if (id == 532) volumen = kVolumen532;
        if (id == 552) volumen = kVolumen552;
        const uint8_t control = id <= 529 ? 3 : (id <= 535 ? 4 : 5);
        w.AniadirClipEntrada(id, clip, static_cast<uint8_t>(volumen), 0, control);
    }
    return w.Escribir("SFX.dat");
}

// A manager whose worker the test drives: its clock is the test's, sleeping
// moves that clock, and the worker runs a cycle when the test asks. Asked to
// stop, it ends at its next sleep (unless told to hang).
class CGestorSonidoPrueba : public CGestorSonido {
public:
    explicit CGestorSonidoPrueba(std::atomic<uint32_t>& reloj) : m_Reloj(reloj) {}
    using CGestorSonido::CicloHilo;

    bool m_bHiloReal = false;      // a real worker thread on the real clock
    bool m_bHiloCuelga = false;    // the driven worker never ends
    bool m_bRelojParado = false;   // sleeping does not move the clock
    int m_nDispositivosFalsos = 0;  // devices of a made-up probe (0: the library's)
    int m_nDispositivoFalla = -1;  // the made-up device that does not open
    int m_nCanales3D = 16;
    int m_nSondeos = 0;
    int m_nArranquesHilo = 0;
    uint32_t m_nDormido = 0;       // ms slept in all

protected:
    uint32_t Ahora() const override { return m_bHiloReal ? CGestorSonido::Ahora() : m_Reloj.load(); }
    void Dormir(uint32_t ms) override
    {
        if (m_bHiloReal)
            return CGestorSonido::Dormir(ms);
        m_nDormido += ms;
        if (!m_bRelojParado)
            m_Reloj += ms;
        if (m_bPararHilo && !m_bHiloCuelga && !m_bHiloTerminado && !m_bEnFin) {
            m_bEnFin = true;
            FinHilo();
            m_bEnFin = false;
        }
    }
    bool ArrancarHilo() override
    {
        ++m_nArranquesHilo;
        return m_bHiloReal ? CGestorSonido::ArrancarHilo() : true;
    }
    int ContarDispositivos(CRORIridow* v) override
    {
        return m_nDispositivosFalsos ? m_nDispositivosFalsos : CGestorSonido::ContarDispositivos(v);
    }
    bool ProbarDispositivo(CRORIridow* v, int i, CEntradaDispositivoSonido& e) override
    {
        ++m_nSondeos;
        if (!m_nDispositivosFalsos)
            return CGestorSonido::ProbarDispositivo(v, i, e);
        if (i == m_nDispositivoFalla)
            return false;
        e.nCanales3DHardware = m_nCanales3D + i;
        e.bMezclaSoftware = e.nCanales3DHardware < 24;
        return true;
    }

private:
    std::atomic<uint32_t>& m_Reloj;
    bool m_bEnFin = false;
};

struct SInicioSonido {
    int nCanal;
    int nId;
    bool bBucle;
    bool operator==(const SInicioSonido&) const = default;
};

class GestorSonido : public CarpetaJuegoTemporal {
protected:
    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        ASSERT_TRUE(EscribirBancoSonido());
        m_pGestor = std::make_unique<CGestorSonidoPrueba>(m_nAhora);
    }
    void TearDown() override
    {
        // Stopped here, while the test's clock and sleep still stand in.
        G().Terminar();
        m_pGestor.reset();
        CarpetaJuegoTemporal::TearDown();
    }
    static int Silencioso() { return TQ4_NDevices() - 1; }
    // Starts the manager on the silent output and puts the library on the fake clock.
    void Arrancar()
    {
        ASSERT_TRUE(G().Iniciar(nullptr, Silencioso(), -1));
        TQ4_Man()->SetClock([this] { return m_nAhora.load(); });
        Olvidar();
    }
    CGestorSonidoPrueba& G() { return *m_pGestor; }
    CTQ4SoundManager& Lib() { return *TQ4_Man(); }
    CTQ4SalidaNula& Nula() { return *const_cast<CTQ4SalidaNula*>(dynamic_cast<const CTQ4SalidaNula*>(Lib().Output())); }
    void Olvidar() { Nula().OlvidarLlamadas(); }
    int C(int n) { return static_cast<int>(G().Canal(n)); }
    // Queues an event and runs one cycle of the worker.
    void Evento(int codigo, int d1 = -1, int d2 = -1, int d3 = -1)
    {
        ASSERT_TRUE(G().EncolarEventoDatos(codigo, d1, d2, d3));
        G().CicloHilo();
    }
    // The sounds started since the last Olvidar: (channel, id, looped).
    std::vector<SInicioSonido> Iniciados()
    {
        std::vector<SInicioSonido> v;
        for (const auto& l : Nula().Llamadas())
            if (l.eTipo == CTQ4SalidaNula::ELlamada::Reproducir)
                v.push_back({l.nCanal, static_cast<int>(l.nMuestras / kMuestrasPorIdSonido), l.bBucle});
        return v;
    }
    std::vector<int> IdsIniciados()
    {
        std::vector<int> v;
        for (const SInicioSonido& s : Iniciados())
            v.push_back(s.nId);
        return v;
    }
    // Ramp times asked of a channel since the last Olvidar; stops counted apart.
    std::vector<uint32_t> Rampas(int canal)
    {
        std::vector<uint32_t> v;
        for (const auto& l : Nula().Llamadas())
            if (l.eTipo == CTQ4SalidaNula::ELlamada::Rampa && l.nCanal == canal)
                v.push_back(l.nMs);
        return v;
    }
    int Paradas(int canal)
    {
        int n = 0;
        for (const auto& l : Nula().Llamadas())
            n += l.eTipo == CTQ4SalidaNula::ELlamada::Parar && l.nCanal == canal;
        return n;
    }
    // The volume a channel is sliding to, and where it is now.
    int Destino(int canal)
    {
        const uint32_t ahora = m_nAhora;
        m_nAhora += 100000;
        TSoundProperties p;
        Lib().GetChannelProperties(&p, static_cast<uint32_t>(canal));
        m_nAhora = ahora;
        return p.nVolumen;
    }
    // Sets a channel's volume at once, as a finished fade leaves it.
    void PonerVolumenCanal(int canal, int volumen)
    {
        TSoundProperties p;
        ASSERT_TRUE(Lib().GetChannelProperties(&p, static_cast<uint32_t>(canal)));
        p.nVolumen = volumen;
        Lib().SetChannelProperties(p, static_cast<uint32_t>(canal));
    }

    std::atomic<uint32_t> m_nAhora{1000};
    std::unique_ptr<CGestorSonidoPrueba> m_pGestor;
};

TEST_F(GestorSonido, TablaDeCodigosPorNivel)
{
    // Each row: the sound played at level 1, level 2, level 3 without
    // transition sounds, level 3 with them (0: nothing).
    struct Fila {
        std::vector<int> codigos;
        int nivel1, nivel2, nivel3, transiciones;
    };
    const Fila filas[] = {
        {{25, 29}, 0, 541, 541, 541},
        {{26, 30}, 0, 540, 540, 540},
        {{27}, 0, 539, 539, 539},
        {{28}, 0, 538, 538, 538},
        {{31, 33, 35}, 0, 557, 557, 557},
        {{46}, 0, 546, 546, 546},
        {{47}, 0, 0, 0, 542},
        {{48}, 0, 0, 0, 555},
        {{54}, 0, 544, 544, 553},
        {{55}, 0, 543, 543, 549},
        {{71}, 0, 0, 560, 560},
        {{74}, 0, 544, 544, 544},
        {{75}, 0, 543, 543, 543},
        {{76}, 0, 562, 562, 562},
        {{77}, 0, 561, 561, 561},
        {{78}, 0, 0, 536, 536},
        {{79}, 0, 0, 537, 537},
        {{80}, 0, 0, 548, 548},
        {{81}, 0, 544, 548, 548},
        {{60, 61, 32, 34, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 66, 67, 68, 69, 70, 0, 24, 82, 100, -1, -1000, -1001},
         0, 0, 0, 0},
    };
    Arrancar();
    for (const Fila& f : filas) {
        for (int codigo : f.codigos) {
            const std::pair<int, bool> ajustes[4] = {{1, false}, {2, false}, {3, false}, {3, true}};
            const int esperados[4] = {f.nivel1, f.nivel2, f.nivel3, f.transiciones};
            for (int i = 0; i < 4; ++i) {
                G().PonerModoEfectos(ajustes[i].first);
                G().PonerTransiciones(ajustes[i].second);
                m_nAhora += 1000;  // whatever played before has ended
                Olvidar();
                Evento(codigo);
                const std::vector<int> ids = IdsIniciados();
                if (esperados[i] == 0) {
                    EXPECT_TRUE(ids.empty()) << "code " << codigo << " setting " << i << " played " << ids[0];
                } else {
                    ASSERT_EQ(ids, std::vector<int>{esperados[i]}) << "code " << codigo << " setting " << i;
                    EXPECT_GT(Iniciados()[0].nCanal, C(5)) << "on a free channel, not on the manager's";
                }
            }
        }
    }
    EXPECT_EQ(G().GetNumEncolados(), 0);

    // The master switch off silences every effect whatever the level.
    G().PonerSonidoActivo(false);
    G().CicloHilo();
    m_nAhora += 500;
    G().CicloHilo();
    Olvidar();
    for (int codigo : {25, 47, 54, 71, 81})
        Evento(codigo);
    EXPECT_TRUE(IdsIniciados().empty());
}

TEST_F(GestorSonido, TransicionesEnElCanal2YCanal4)
{
    Arrancar();
    // 49 stops channel 2, then plays its transition there (level 3 with transitions).
    Evento(51);
    Olvidar();
    Evento(49);
    EXPECT_EQ(Paradas(C(2)), 1);
    EXPECT_EQ(Iniciados(), (std::vector<SInicioSonido>{{C(2), 552, false}}));
    G().PonerTransiciones(false);
    Olvidar();
    Evento(49);
    EXPECT_EQ(Paradas(C(2)), 1);
    EXPECT_EQ(Iniciados(), (std::vector<SInicioSonido>{{C(2), 535, true}}))
        << "no transition: the same cycle's music restart puts the track back, looped";

    // 50 fades a playing channel 2 over 4 s even at level 1, where its own sound is not heard.
    Evento(51);
    G().PonerModoEfectos(1);
    Olvidar();
    Evento(50);
    EXPECT_TRUE(Iniciados().empty());
    EXPECT_EQ(Rampas(C(2)), std::vector<uint32_t>{4000});
    EXPECT_EQ(Destino(C(2)), 0);
    G().PonerModoEfectos(3);
    G().PonerTransiciones(true);
    m_nAhora += 5000;  // channel 2 has ended: only the sound now
    Olvidar();
    Evento(50);
    EXPECT_EQ(Iniciados(), (std::vector<SInicioSonido>{{C(5) + 1, 551, false}, {C(2), 535, true}}))
        << "551 on a free channel, then the music restart";
    EXPECT_TRUE(Rampas(C(2)).empty());

    // 62 to 65 stop channel 4 at level 3 only.
    TSoundSource bucle;
    bucle.nId = 533;
    for (int codigo : {62, 63, 64, 65}) {
        G().PonerModoEfectos(2);
        ASSERT_EQ(Lib().Play(bucle, C(4), true), C(4));
        Olvidar();
        Evento(codigo);
        EXPECT_EQ(Paradas(C(4)), 0) << codigo;
        G().PonerModoEfectos(3);
        Evento(codigo);
        EXPECT_EQ(Paradas(C(4)), 1) << codigo;
    }
}

TEST_F(GestorSonido, PistasDeMusica)
{
    Arrancar();
    // 51: track 0, sound 535 on channel 2, once, brought to its own volume over 2 s.
    Evento(51);
    EXPECT_EQ(Iniciados(), (std::vector<SInicioSonido>{{C(2), 535, false}}));
    EXPECT_EQ(Rampas(C(2)), std::vector<uint32_t>{2000});
    EXPECT_EQ(Destino(C(2)), kVolumen535);
    EXPECT_EQ(G().PistaActiva(), 0);
    EXPECT_EQ(G().LongitudListaMusica(), 1);

    // 52: channel 3 stopped, channel 2 faded out over 2 s, sound 533 looped on channel 3.
    Olvidar();
    Evento(52);
    EXPECT_EQ(Rampas(C(2)), std::vector<uint32_t>{2000});
    EXPECT_EQ(Destino(C(2)), 0);
    EXPECT_EQ(Iniciados(), (std::vector<SInicioSonido>{{C(3), 533, true}}));
    EXPECT_EQ(Destino(C(3)), kVolumen533);
    EXPECT_EQ(G().PistaActiva(), 1);

    // 53: sound 532, and still brought to 533's volume.
    Olvidar();
    Evento(53);
    EXPECT_EQ(Paradas(C(3)), 1) << "channel 3 stopped first";
    EXPECT_EQ(Iniciados(), (std::vector<SInicioSonido>{{C(3), 532, true}}));
    EXPECT_EQ(Destino(C(3)), kVolumen533);

    // 51 again: channel 3 (playing) faded over 2 s; a playing channel 2 below
    // 552's volume is stopped first.
    m_nAhora += 1000;  // 535 has ended; channel 3 loops
    Evento(51);
    Olvidar();
    PonerVolumenCanal(C(2), kVolumen552 - 1);
    Evento(51);
    EXPECT_EQ(Paradas(C(2)), 1) << "channel 2 at 69, below 552's 70";
    EXPECT_EQ(Rampas(C(3)), std::vector<uint32_t>{2000});
    EXPECT_EQ(Iniciados(), (std::vector<SInicioSonido>{{C(2), 535, false}}));
    Olvidar();
    Evento(51);
    EXPECT_EQ(Paradas(C(2)), 0) << "at 90 it is not stopped";

    // Music off: the track is chosen but not played.
    G().PonerFondoActivo(false);
    Olvidar();
    Evento(53);
    EXPECT_TRUE(Iniciados().empty());
    EXPECT_EQ(G().PistaActiva(), 1);
    EXPECT_EQ(G().LongitudListaMusica(), 1);
}

TEST_F(GestorSonido, PausasDelPartidoYCiclos)
{
    Arrancar();
    EXPECT_EQ(G().CicloHilo(), 50u) << "cycles of 50 ms while the music plays";
    Evento(52);
    // 56 and 59: both music channels faded over 2 s, cycles of a second.
    for (int codigo : {56, 59}) {
        Evento(58);
        Evento(52);
        Olvidar();
        ASSERT_TRUE(G().EncolarEvento(codigo));
        EXPECT_EQ(G().CicloHilo(), 1000u) << codigo;
        EXPECT_TRUE(G().MusicaPausada());
        EXPECT_EQ(Rampas(C(3)), std::vector<uint32_t>{2000}) << codigo;
        EXPECT_EQ(Destino(C(3)), 0);
    }
    // Paused, a silent music channel is not restarted.
    m_nAhora += 3000;
    Lib().Stop(G().Canal(3));
    Olvidar();
    G().CicloHilo();
    EXPECT_TRUE(Iniciados().empty());

    // 57: the track again on channel 3, from silence, looped, up to 533's volume over 2 s.
    ASSERT_TRUE(G().EncolarEvento(57));
    EXPECT_EQ(G().CicloHilo(), 50u);
    EXPECT_FALSE(G().MusicaPausada());
    ASSERT_EQ(Iniciados(), (std::vector<SInicioSonido>{{C(3), 533, true}}));
    EXPECT_EQ(Nula().Llamadas()[0].g.fIzquierda, 0.0f) << "started silent";
    EXPECT_EQ(Rampas(C(3)), std::vector<uint32_t>{2000});
    EXPECT_EQ(Destino(C(3)), kVolumen533);

    // 58 ends the pause; a track that ended is played again, looped.
    Evento(59);
    Evento(51);  // track 0 plays once
    Evento(58);
    m_nAhora += 10000;
    Olvidar();
    EXPECT_EQ(G().CicloHilo(), 50u);
    EXPECT_EQ(Iniciados(), (std::vector<SInicioSonido>{{C(2), 535, true}}));
}

TEST_F(GestorSonido, ComprobacionCadaCincoSegundos)
{
    Arrancar();
    Evento(52);  // channel 3 loops
    auto silenciar = [&] {
        PonerVolumenCanal(C(3), 0);
        Olvidar();
    };
    // Playing: the check comes every 100 cycles of 50 ms.
    silenciar();
    for (int i = 1; i < 100; ++i)
        G().CicloHilo();
    EXPECT_EQ(Paradas(C(3)), 0);
    G().CicloHilo();
    EXPECT_EQ(Paradas(C(3)), 1);
    // Paused: every 5 cycles of a second.
    Evento(56);  // this cycle counts 1,000
    Evento(52);
    silenciar();
    for (int i = 3; i < 5; ++i)
        G().CicloHilo();
    EXPECT_EQ(Paradas(C(3)), 0);
    G().CicloHilo();
    EXPECT_EQ(Paradas(C(3)), 1);
    // A channel still heard is left alone.
    Evento(58);
    Evento(52);
    Olvidar();
    for (int i = 0; i < 100; ++i)
        G().CicloHilo();
    EXPECT_EQ(Paradas(C(3)), 0);
}

TEST_F(GestorSonido, PrimerCicloCompruebaEnSeguida)
{
    Arrancar();
    // The counter starts full: the very first cycle stops a silent channel.
    TSoundSource f;
    f.nId = 533;
    Lib().Play(f, C(5), true);
    PonerVolumenCanal(C(5), 0);
    Olvidar();
    G().CicloHilo();
    EXPECT_EQ(Paradas(C(5)), 1);
}

TEST_F(GestorSonido, MensajesHablados)
{
    Arrancar();
    struct Caso {
        int grupo, voz, variante, sonido;  // sonido 0: nothing
        const char* que;
    };
    const Caso casos[] = {
        {12, 3, 1, 461, "group 12 is group 8"},
        {-4, 3, 2, 528, "a negative group is group 0"},
        {4, 1, 0, 490, "variant 0 is variant 1"},
        {3, 1, 2, 493, "the variants tried in turn up to the tenth, the only one in the bank"},
        {5, 1, 9, 482, "group 5 has no variant 9: variant 1"},
        {5, 1, 3, 480, "the preferred variant"},
        {6, 1, 15, 476, "variant 15 is variant 12, empty: variant 1"},
        {0, 2, 1, 528, "a sample missing from the bank: the next variant"},
        {7, 2, 1, 0, "no variant of the group in the bank"},
    };
    for (const Caso& c : casos) {
        m_nAhora += 10000;
        Olvidar();
        Evento(72, c.grupo, c.voz, c.variante);
        if (c.sonido == 0) {
            EXPECT_TRUE(Iniciados().empty()) << c.que;
        } else {
            EXPECT_EQ(Iniciados(), (std::vector<SInicioSonido>{{C(5), c.sonido, false}})) << c.que;
        }
    }
    // With no variant at all, the message playing is stopped all the same.
    Evento(72, 8, 1, 1);
    Olvidar();
    Evento(72, 7, 1, 4);
    EXPECT_EQ(Paradas(C(5)), 1);
    EXPECT_TRUE(Iniciados().empty());

    // A message still playing is faded out over 750 ms, waited for, then replaced.
    Evento(72, 8, 1, 11);
    Olvidar();
    const uint32_t dormido = G().m_nDormido;
    Evento(72, 8, 1, 10);
    EXPECT_EQ(Rampas(C(5)), std::vector<uint32_t>{750});
    EXPECT_EQ(G().m_nDormido - dormido, 750u) << "three sleeps of 250 ms";
    EXPECT_EQ(IdsIniciados(), std::vector<int>{452});

    // Messages switched off, or all sound off: nothing plays; off also fades
    // the message playing over 1.5 s.
    Evento(72, 8, 1, 11);
    Olvidar();
    G().PonerMensajesActivo(false);
    EXPECT_EQ(Rampas(C(5)), std::vector<uint32_t>{1500});
    m_nAhora += 10000;
    Evento(72, 1, 1, 1);
    EXPECT_TRUE(Iniciados().empty());
    G().PonerMensajesActivo(true);
    G().PonerSonidoActivo(false);
    G().CicloHilo();
    m_nAhora += 500;
    G().CicloHilo();
    Olvidar();
    Evento(72, 1, 1, 1);
    EXPECT_TRUE(Iniciados().empty());
}

TEST_F(GestorSonido, EsperaDeDeslizarAcotada)
{
    Arrancar();
    Evento(72, 8, 1, 1);
    // The clock stands still: the slide of 73 never ends, the wait gives up after 5 s.
    G().m_bRelojParado = true;
    const uint32_t dormido = G().m_nDormido;
    Evento(73);
    EXPECT_EQ(G().m_nDormido - dormido, CGestorSonido::kEsperaMaxima_ms);
    EXPECT_EQ(Rampas(C(5)), std::vector<uint32_t>{750});
}

TEST_F(GestorSonido, InterruptoresSiguenLaCola)
{
    Arrancar();
    // The switch's click queued before it is heard; the switch takes effect
    // half a second later, on the worker.
    ASSERT_TRUE(G().EncolarEvento(79));
    G().PonerSonidoActivo(false);
    EXPECT_FALSE(G().ObtenerSonidoActivo()) << "asked for at once";
    G().CicloHilo();
    EXPECT_EQ(IdsIniciados(), std::vector<int>{537});
    EXPECT_TRUE(G().NivelPermite(3));
    m_nAhora += 499;
    G().CicloHilo();
    EXPECT_TRUE(G().NivelPermite(3));
    m_nAhora += 1;
    G().CicloHilo();
    EXPECT_FALSE(G().NivelPermite(3));
    EXPECT_FALSE(G().NivelPermite(2));
    EXPECT_EQ(G().m_nDormido, 0u) << "the caller never sleeps";
    G().PonerSonidoActivo(true);
    G().CicloHilo();
    m_nAhora += 500;
    G().CicloHilo();
    EXPECT_TRUE(G().NivelPermite(3));

    // Music off fades the track over a second and keeps its playlist; on
    // again queues 52 for track 1, so 53's track comes back as 533; what is
    // queued after waits three seconds.
    Evento(53);
    Olvidar();
    G().PonerFondoActivo(false);
    EXPECT_EQ(Rampas(C(3)), std::vector<uint32_t>{1000});
    EXPECT_EQ(G().LongitudListaMusica(), 1);
    G().PonerFondoActivo(true);
    ASSERT_TRUE(G().EncolarEvento(25));
    Olvidar();
    G().CicloHilo();
    EXPECT_EQ(IdsIniciados(), std::vector<int>{533});
    m_nAhora += 2999;
    G().CicloHilo();
    EXPECT_EQ(IdsIniciados(), std::vector<int>{533});
    m_nAhora += 1;
    G().CicloHilo();
    EXPECT_EQ(IdsIniciados(), (std::vector<int>{533, 541}));

    // Levels: 1 only at level 1; 2 and 3 need the master switch.
    const int casos[][4] = {{1, 1, 0, 0}, {2, 0, 1, 0}, {3, 0, 1, 1}};
    for (const auto& c : casos) {
        G().PonerModoEfectos(c[0]);
        EXPECT_EQ(G().NivelPermite(1), c[1] == 1) << c[0];
        EXPECT_EQ(G().NivelPermite(2), c[2] == 1) << c[0];
        EXPECT_EQ(G().NivelPermite(3), c[3] == 1) << c[0];
        EXPECT_FALSE(G().NivelPermite(4));
        EXPECT_FALSE(G().NivelPermite(0));
    }
}

TEST_F(GestorSonido, MusicaDelMenuYVolumenes)
{
    Arrancar();
    // The start menu: 49 before 51, so the transition starts on channel 2 just before the music.
    G().MusicaPantalla(20030);
    EXPECT_EQ(G().GetNumEncolados(), 2);
    G().CicloHilo();
    EXPECT_EQ(Iniciados(), (std::vector<SInicioSonido>{{C(2), 552, false}, {C(2), 535, false}}));
    Olvidar();
    G().MusicaPantalla(995);
    G().CicloHilo();
    EXPECT_EQ(IdsIniciados(), std::vector<int>{532});

    // The volumes are the library's controls and its global volume.
    G().PonerVolumen3(31);
    G().PonerVolumen4(42);
    G().PonerVolumen5(53);
    G().PonerVolumenGlobal(64);
    EXPECT_EQ(Lib().GetControlVolume(3), 31);
    EXPECT_EQ(Lib().GetControlVolume(4), 42);
    EXPECT_EQ(Lib().GetControlVolume(5), 53);
    EXPECT_EQ(Lib().GetGlobalVolume(), 64);
    EXPECT_EQ(G().ObtenerVolumen4(), 42);
    EXPECT_EQ(G().ObtenerVolumenGlobal(), 64);
    G().PonerVolumen5(140);
    EXPECT_EQ(G().ObtenerVolumen5(), 100);
}

// The library's silent device and the system's unnamed default output read in the player's language;
// a device the system names keeps its own name.
TEST_F(GestorSonido, LosDispositivosSinNombrePropioSeLeenEnElIdiomaDelJugador)
{
    const int32_t idioma = textos::principal::g_nIdioma;
    textos::principal::AplicarIdioma(textos::kIdiomaIngles);
    const std::string silencioso = G().DescripcionDispositivo(Silencioso());
    std::vector<std::pair<std::string, std::string>> otros;  // (the library's name, the one shown)
    for (int i = 0; i < Silencioso(); ++i)
        otros.emplace_back(CTQ4SoundManager::DeviceName(i), G().DescripcionDispositivo(i));
    const std::string fuera = G().DescripcionDispositivo(Silencioso() + 1);
    textos::principal::AplicarIdioma(idioma);

    EXPECT_EQ(silencioso, "No sound");
    EXPECT_EQ(fuera, "");
    for (const auto& [propio, mostrado] : otros)
        EXPECT_EQ(mostrado, propio == kTQ4SalidaSistema ? std::string("System audio output") : propio);
}

TEST_F(GestorSonido, SondeoDeDispositivos)
{
    // A device that does not open empties the table; the next start probes again.
    G().m_nDispositivosFalsos = 3;
    G().m_nDispositivoFalla = 1;
    EXPECT_TRUE(G().Iniciar(nullptr, Silencioso(), -1));
    EXPECT_EQ(G().m_nSondeos, 3);
    EXPECT_EQ(G().NumEntradasDispositivo(), 0);
    CEntradaDispositivoSonido e;
    e.nCanalesHardware = 7;
    EXPECT_FALSE(G().EntradaDispositivo(0, e));
    EXPECT_EQ(e.nCanalesHardware, 7) << "left as it was";
    // Running with an empty table: a start answers false and changes nothing.
    EXPECT_FALSE(G().Iniciar(nullptr, Silencioso(), -1));
    EXPECT_EQ(G().m_nSondeos, 3);
    EXPECT_TRUE(G().EstaActivo());
    G().Terminar();
    G().m_nDispositivoFalla = -1;
    G().m_nCanales3D = 23;
    EXPECT_TRUE(G().Iniciar(nullptr, Silencioso(), -1));
    EXPECT_EQ(G().m_nSondeos, 6);
    ASSERT_EQ(G().NumEntradasDispositivo(), 3);
    ASSERT_TRUE(G().EntradaDispositivo(0, e));
    EXPECT_EQ(e.bMezclaSoftware, 1) << "23 hardware 3D channels";
    ASSERT_TRUE(G().EntradaDispositivo(1, e));
    EXPECT_EQ(e.bMezclaSoftware, 0) << "24 hardware 3D channels";
    EXPECT_FALSE(G().EntradaDispositivo(3, e));
    // A table already made is not probed again.
    G().Terminar();
    EXPECT_TRUE(G().Iniciar(nullptr, Silencioso(), -1));
    EXPECT_EQ(G().m_nSondeos, 6);
}

TEST_F(GestorSonido, SegundoArranqueReabreSinOtroHilo)
{
    G().m_bHiloReal = true;
    G().m_nDispositivosFalsos = 2;
    EXPECT_TRUE(G().DispositivosCambiados());
    ASSERT_TRUE(G().Iniciar(nullptr, Silencioso(), -1));
    EXPECT_TRUE(G().EstaActivo());
    EXPECT_FALSE(G().DispositivosCambiados());
    const std::thread::id hilo = G().IdHilo();
    EXPECT_NE(hilo, std::thread::id());
    uint32_t canales[5];
    for (int n = 1; n <= 5; ++n)
        canales[n - 1] = G().Canal(n);
    EXPECT_EQ(canales[4], 4u) << "five channels reserved at the start";

    // The device changes: the library opens the other one, the worker, the
    // channels and the prepared set stay, and the changed flag is left set.
    const int otro = Silencioso() > 0 ? 0 : Silencioso();
    G().PonerDispositivo(otro == Silencioso() ? otro + 1 : otro);
    G().PonerDispositivo(otro);
    EXPECT_TRUE(G().DispositivosCambiados());
    ASSERT_TRUE(G().Iniciar(nullptr, otro, -1));
    EXPECT_EQ(Lib().m_nDispositivo, otro);
    EXPECT_EQ(G().IdHilo(), hilo);
    EXPECT_EQ(G().m_nArranquesHilo, 1);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(G().Canal(n), canales[n - 1]) << n;
    uint32_t conjunto = 0;
    Lib().PushPrepared(&conjunto);
    EXPECT_EQ(conjunto, 1u) << "one prepared set only";
    Lib().PopPrepared(conjunto);
    EXPECT_TRUE(G().DispositivosCambiados());

    // The real worker carries out what is queued.
    ASSERT_TRUE(G().EncolarEvento(25));
    for (int i = 0; i < 200 && G().GetNumEncolados() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(G().GetNumEncolados(), 0);

    EXPECT_TRUE(G().Terminar());
    EXPECT_EQ(G().IdHilo(), std::thread::id()) << "the worker has ended";
    EXPECT_EQ(TQ4_Man(), nullptr);
    EXPECT_FALSE(G().EncolarEvento(25));
}

TEST_F(GestorSonido, TerminarDentroDeSuLimite)
{
    Arrancar();
    // The music fades out over 2 s before the worker is asked to end.
    Evento(52);
    G().Terminar();
    EXPECT_GE(G().m_nDormido, 2000u + 500u);
    EXPECT_LT(G().m_nDormido, 2000u + 500u + 500u);
    EXPECT_EQ(TQ4_Man(), nullptr);
    EXPECT_EQ(G().Canal(1), static_cast<uint32_t>(-1));

    // A worker that never ends and fades that never finish: each wait gives up after 5 s.
    m_pGestor = std::make_unique<CGestorSonidoPrueba>(m_nAhora);
    Arrancar();
    Evento(52);
    G().m_bHiloCuelga = true;
    G().m_bRelojParado = true;
    EXPECT_TRUE(G().Terminar());
    EXPECT_EQ(G().m_nDormido, CGestorSonido::kEsperaMaxima_ms + 500 + CGestorSonido::kEsperaMaxima_ms);
    EXPECT_EQ(TQ4_Man(), nullptr);
    EXPECT_FALSE(G().EstaActivo());
}

}  // namespace
