// The match sound on the sound library's silent output with a fake clock: the work every sixth tick,
// the switches, the ball's bounce, the shouts with their country rule, the rain loop, the
// listener's axes and the end that gives the library back its volume.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "biblioteca_sonido_prueba.h"
#include "platform/lienzo/3d/camara.h"
#include "simulator/sound/sonidopartido.h"

namespace {

class SonidoPartido : public BibliotecaSonidoPrueba {
protected:
    void Banco() override
    {
        for (int id = 0; id <= 99; ++id)
            m_Planos[id] = 90;
        m_Banderas[94] = kTQ4Bucle;
    }
    void SetUp() override
    {
        BibliotecaSonidoPrueba::SetUp();
        sonidoprueba::PonerLadosPrueba(m_Datos);
        m_Datos.nAforo = 20000;
        m_Datos.nEspectadores = 15000;
    }
    void Iniciar()
    {
        m_S.PonerDatos(m_Datos, m_Ajustes);
        ASSERT_TRUE(m_S.Iniciar());
        Olvidar();
    }
    // One update: the clock moves 200 ms, the feed runs, and the ticks go by until the work is done.
    void Actualizacion(const std::function<void(CSonidoPartido&)>& feed = {})
    {
        const int antes = m_S.Actualizaciones();
        ActualizacionSonido(m_S, feed);
        ASSERT_EQ(m_S.Actualizaciones(), antes + 1);
    }

    SDatosSonidoPartido m_Datos;
    AjustesSonidoPartido m_Ajustes;
    CSonidoPartido m_S;
};

TEST_F(SonidoPartido, TrabajaCadaSeisTicksOCadaTickEnSilencio)
{
    Iniciar();
    for (int i = 0; i < 12; ++i)
        m_S.Actualizar();
    EXPECT_EQ(m_S.Actualizaciones(), 2);
    m_S.m_bSilencio = 1;
    for (int i = 0; i < 6; ++i)
        m_S.Actualizar();
    EXPECT_EQ(m_S.Actualizaciones(), 8);
    EXPECT_EQ(m_S.m_bPublico | m_S.m_bEfectos | m_S.m_bComentarios, 0) << "silence clears the three switches";
}

TEST_F(SonidoPartido, SinInterruptorGeneralCallaTodoAunqueSeAlimente)
{
    m_Ajustes.bSonido = 0;
    Iniciar();
    Actualizacion([](CSonidoPartido& s) { s.m_bPublico = s.m_bEfectos = s.m_bComentarios = 1; });
    EXPECT_EQ(m_S.m_bPublico, 0);
    EXPECT_EQ(m_S.m_bEfectos, 0);
    EXPECT_EQ(m_S.m_bComentarios, 0);
}

TEST_F(SonidoPartido, SinBibliotecaNoTrabajaNiEncolaGritos)
{
    Iniciar();
    TQ4_Manager() = nullptr;
    EXPECT_FALSE(m_S.Actualizar()) << "the first tick's work finds no library";
    for (int i = 0; i < 11; ++i)
        m_S.Actualizar();
    EXPECT_EQ(m_S.Actualizaciones(), 0);
    EXPECT_FALSE(m_S.EncolarSonido(7, 10, 22));
    TQ4_Manager() = &m_Lib;
}

TEST_F(SonidoPartido, ElBoteSuenaPorSuVelocidadYNoTrasUnSalto)
{
    struct Caso {
        float z2, z1, z0, dx;
        int id;       // -1: nothing
        int volumen;  // of the sound started
    };
    // v = |z0 - z2| / 0.2 s: 12 m/s > 2.5 plays 97; 2.25 plays 96 at its volume; 1.5 plays 96 at
    // 90 x 1.5 x 0.5 = 67; a ball 5 m away from two updates ago has jumped and makes no sound.
    const Caso casos[] = {
        {2.9f, 0.1f, 0.5f, 0.0f, 97, 90},
        {2.9f, 0.1f, 0.5f, 5.0f, -1, 0},
        {0.55f, 0.05f, 0.1f, 0.0f, 96, 90},
        {0.4f, 0.05f, 0.1f, 0.0f, 96, 67},
        {3.2f, 0.1f, 0.5f, 0.0f, -1, 0},  // dropped from above 3 m
        {2.9f, 0.3f, 0.5f, 0.0f, -1, 0},  // never came within 0.25 m of the grass
    };
    for (const Caso& c : casos) {
        CSonidoPartido s;
        s.PonerDatos(m_Datos, m_Ajustes);
        ASSERT_TRUE(s.Iniciar());
        const float zs[3] = {c.z2, c.z1, c.z0};
        for (int k = 0; k < 3; ++k) {
            if (k == 2)
                Olvidar();
            m_nAhora += 200;
            s.m_vBalon[0] = k == 2 ? 10.0f + c.dx : 10.0f;
            s.m_vBalon[1] = -4.0f;
            s.m_vBalon[2] = zs[k];
            for (int i = 0; i < 6; ++i)
                s.Actualizar();
        }
        std::vector<int> ids;
        for (const auto& i : m_Inicios)
            if (i.nId == 96 || i.nId == 97)
                ids.push_back(i.nId);
        if (c.id < 0) {
            EXPECT_TRUE(ids.empty()) << c.z2 << " " << c.dx;
            continue;
        }
        ASSERT_EQ(ids, std::vector<int>{c.id}) << c.z2;
        EXPECT_EQ(m_Inicios[0].nVolumen, c.volumen) << c.z2;
    }
}

TEST_F(SonidoPartido, GritosPorTipoDesdeSuBase)
{
    // base(kind) of the table, by hand: kind 1 80, 2 36, 15 0, 22 20.
    const std::pair<int, int> bases[] = {{1, 80}, {2, 36}, {15, 0}, {22, 20}, {8, 48}};
    for (const auto& [tipo, base] : bases)
        EXPECT_EQ(CSonidoPartido::BaseGrito(tipo), base) << tipo;
    EXPECT_EQ(CSonidoPartido::BaseGrito(23), -1);
    Iniciar();
    ASSERT_TRUE(m_S.EncolarSonido(7, 15, 22));
    m_S.ActualizarSonido(7, 12.0f, -3.0f, 1.5f);
    Actualizacion();
    ASSERT_EQ(m_Inicios.size(), 1u);
    EXPECT_GE(m_Inicios[0].nId, 0);
    EXPECT_LE(m_Inicios[0].nId, 3);
    EXPECT_EQ(static_cast<uint32_t>(m_Inicios[0].nCanal), m_S.VocesSonando()[0].nCanal);
    EXPECT_TRUE(m_S.ColaVoces().IsEmpty());
    // a = R(1, 4) gives 4 (the base itself) only for the generator's top value: over forty
    // shouts the other three recordings of the kind are heard.
    std::set<int> oidos;
    for (int i = 0; i < 40; ++i) {
        m_nAhora += 2000;
        Olvidar();
        Actualizacion();
        ASSERT_TRUE(m_S.EncolarSonido(100 + i, 1, 22));
        Actualizacion();
        ASSERT_EQ(m_Inicios.size(), 1u);
        oidos.insert(m_Inicios[0].nId);
    }
    EXPECT_EQ(oidos, (std::set<int>{81, 82, 83}));
}

TEST_F(SonidoPartido, SoloGritanLasVocesEspanolasYUnaVezPorClave)
{
    struct Caso {
        int clave, pais;
        bool aceptado;
    };
    // Side 0 is Spanish (22), side 1 Argentine (3).
    const Caso casos[] = {
        {7, 22, true}, {8, 3, false}, {-1, 0, true}, {-2, 0, false}, {-2, 22, true}, {9, 0, false},
    };
    Iniciar();
    for (const Caso& c : casos)
        EXPECT_EQ(m_S.EncolarSonido(c.clave, 10, c.pais), c.aceptado) << c.clave << " " << c.pais;
    EXPECT_FALSE(m_S.EncolarSonido(7, 10, 22)) << "a key already queued";
    Actualizacion();
    EXPECT_FALSE(m_S.SonidoLibre(7));
    EXPECT_FALSE(m_S.EncolarSonido(7, 10, 22)) << "a key still playing";
    m_nAhora += 1500;
    Actualizacion();
    EXPECT_TRUE(m_S.SonidoLibre(7)) << "a shout that ended frees its key";
    EXPECT_TRUE(m_S.EncolarSonido(7, 10, 22));
}

// No voice while none is queued or sounding: not before a shout, not while it waits for the next
// update or sounds after it (a team's as a player's), again once it has ended.
TEST_F(SonidoPartido, SinVocesSoloCuandoNingunaEsperaNiSuena)
{
    Iniciar();
    for (const int clave : {7, -1}) {
        SCOPED_TRACE(clave);
        EXPECT_TRUE(m_S.SinVoces());
        ASSERT_TRUE(m_S.EncolarSonido(clave, 10, 22));
        EXPECT_FALSE(m_S.SinVoces()) << "queued";
        Actualizacion();
        EXPECT_FALSE(m_S.SonidoLibre(clave));
        EXPECT_FALSE(m_S.SinVoces()) << "sounding";
        m_nAhora += 1500;
        Actualizacion();
        EXPECT_TRUE(m_S.SonidoLibre(clave));
        EXPECT_TRUE(m_S.SinVoces()) << "ended";
    }
}

TEST_F(SonidoPartido, ConEfectosApagadosLaColaSeVaciaSinSonar)
{
    m_Ajustes.bEfectos = 0;
    Iniciar();
    ASSERT_TRUE(m_S.EncolarSonido(7, 10, 22));
    Actualizacion();
    EXPECT_TRUE(m_Inicios.empty());
    EXPECT_TRUE(m_S.SonidoLibre(7));
}

TEST_F(SonidoPartido, LaLluviaDeFuerzaDiezSuenaAVolumenUnoYParaSinLluvia)
{
    Iniciar();
    const uint32_t canal = m_S.CanalAmbiente();
    ASSERT_NE(canal, static_cast<uint32_t>(-1));
    for (int i = 0; i < 20; ++i)
        Actualizacion([](CSonidoPartido& s) { s.m_nLluvia = 10; });
    ASSERT_FALSE(m_Inicios.empty());
    EXPECT_EQ(m_Inicios[0].nId, 94);
    EXPECT_EQ(static_cast<uint32_t>(m_Inicios[0].nCanal), canal);
    EXPECT_TRUE(m_Inicios[0].bBucle);
    EXPECT_EQ(VolumenAhora(canal), 1) << "10 x 15 / 100 is 1";
    for (int i = 0; i < 20; ++i)
        Actualizacion();
    EXPECT_FALSE(m_Lib.ChannelPlaying(canal));
    // Strength 80 plays at 12.
    for (int i = 0; i < 20; ++i)
        Actualizacion([](CSonidoPartido& s) { s.m_nLluvia = 80; });
    EXPECT_EQ(VolumenAhora(canal), 12);
}

TEST_F(SonidoPartido, ElOyenteRecibeSusEjesComoXZY)
{
    struct Caso {
        C3DPoint ojo, objetivo;
        float pos[3], frente[3], arriba[3];
    };
    const float r = std::sqrt(0.5f);
    const Caso casos[] = {
        // Looking along +y from (1, 2, 3): the front (0, 1, 0) goes as (0, 0, 1), up (0, 0, 1) as (0, 1, 0).
        {C3DPoint(1, 2, 3), C3DPoint(1, 12, 3), {1, 3, 2}, {0, 0, 1}, {0, 1, 0}},
        // Along +x and 45 degrees up: front (r, 0, r), up (-r, 0, r).
        {C3DPoint(0, 0, 0), C3DPoint(10, 0, 10), {0, 0, 0}, {r, r, 0}, {-r, r, 0}},
    };
    Iniciar();
    for (const Caso& c : casos) {
        CGFX3DCamera camara;
        camara.m_vOjo = c.ojo;
        camara.m_vObjetivo = c.objetivo;
        Actualizacion([&](CSonidoPartido& s) { s.m_pCamara = &camara; });
        float p[3], f[3], u[3];
        m_Lib.GetListener3D(p, f, u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(p[i], c.pos[i], 1e-4) << i;
            EXPECT_NEAR(f[i], c.frente[i], 1e-4) << i;
            EXPECT_NEAR(u[i], c.arriba[i], 1e-4) << i;
        }
    }
}

TEST_F(SonidoPartido, AficionesCeroSonMitadYMitad)
{
    m_Datos.anAficion[0] = m_Datos.anAficion[1] = 0;
    Iniciar();
    EXPECT_EQ(m_S.m_nAficion[0], 50);
    EXPECT_EQ(m_S.m_nAficion[1], 50);
    CSonidoPartido s;
    m_Datos.anAficion[0] = 30;
    m_Datos.anAficion[1] = 10;
    s.PonerDatos(m_Datos, m_Ajustes);
    ASSERT_TRUE(s.Iniciar());
    EXPECT_EQ(s.m_nAficion[0], 75);
    EXPECT_EQ(s.m_nAficion[1], 25);
}

TEST_F(SonidoPartido, TerminarDevuelveElVolumenAnteriorUnaVez)
{
    CTQ4SoundManager::SetGlobalVolume(70);
    m_Ajustes.nVolumen = 40;
    Iniciar();
    EXPECT_EQ(m_Lib.GetGlobalVolume(), 40);
    EXPECT_TRUE(m_S.Terminar());
    EXPECT_EQ(m_Lib.GetGlobalVolume(), 70);
    EXPECT_FALSE(m_S.Terminar());
}

TEST_F(SonidoPartido, ElAzarDelSonidoCubreSuIntervalo)
{
    // a + r (b - a) / 32,767: b comes out only for r = 32,767, so rarely; a and the middle often.
    CSonidoPartido s;
    int bajos = 0, altos = 0;
    for (int i = 0; i < 20000; ++i) {
        const int v = s.AleatorioSonido(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 4);
        bajos += v == 0;
        altos += v == 4;
    }
    EXPECT_GT(bajos, 3000);
    EXPECT_LT(altos, 50);
}

}  // namespace
