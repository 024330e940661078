// The crowd's layers on the sound library's silent output with a fake clock: how many and where by
// attendance, whose supporters they are, the moods a goal gives, the walk-out's priority, a mood
// wanted too long turning into mood 15, and the volumes of a losing side's chants and a small crowd.
#include <gtest/gtest.h>

#include <functional>

#include "biblioteca_sonido_prueba.h"
#include "simulator/sound/publico.h"
#include "simulator/sound/sonidopartido.h"

namespace {

// Tests that follow one match call Iniciar and drive m_S. Those that compare several cases build a
// local CSonidoPartido per case instead, so no layer or mood carries over from one case to the
// next, while m_Datos and the clock are still shared.
class Publico : public BibliotecaSonidoPrueba {
protected:
    void Banco() override
    {
        m_nMuestras = kTQ4FrecuenciaBanco * 60;  // a minute: moods end by the table, not by their sample
        // This 90 is the nominal volume from which the figures in the chant volume test are worked
        // out.
        for (int id : {98, 99, 430, 436, 437, 438, 439, 440, 441, 442, 443, 444, 445, 446, 447, 448, 449, 450})
            m_Planos[id] = 90;
        // The keys 100 and 200 match the team ids the volume test puts in anEquipos, and 100 is
        // also the m_nEquipoCanto expected after a home goal.
        for (int id = 431; id <= 435; ++id)
            m_Tablas[id] = {100, 200};
    }
    // A failed ASSERT here leaves only this helper, not the test that called it. The away share is
    // what the home share leaves of 100, so 90 gives 90 and 10.
    void Iniciar(int espectadores, int aficionLocal)
    {
        sonidoprueba::PonerLadosPrueba(m_Datos);
        m_Datos.fLargoCampo = 105.0f;
        m_Datos.fAnchoCampo = 68.0f;
        m_Datos.nAforo = 60000;
        m_Datos.nEspectadores = espectadores;
        m_Datos.anAficion[0] = aficionLocal;
        m_Datos.anAficion[1] = 100 - aficionLocal;
        m_S.PonerDatos(m_Datos, m_Ajustes);
        ASSERT_TRUE(m_S.Iniciar());
        Olvidar();
    }
    void Actualizacion(const std::function<void(CSonidoPartido&)>& feed = {}) { ActualizacionSonido(m_S, feed); }
    CCapaPublico& Capa(int i) { return *m_S.Capa(i); }

    SDatosSonidoPartido m_Datos;
    AjustesSonidoPartido m_Ajustes;
    CSonidoPartido m_S;
};

TEST_F(Publico, CapasYLugaresPorAsistencia)
{
    // The y fields are pitch coordinates and are compared with component 2 of the position;
    // component 1 is the height, 10 for the layers checked.
    struct Caso {
        int espectadores, capas;
        float x0, y0, xUltima, yUltima;
    };
    // L = 105, W = 68, q = L / 4 = 26.25: the ends at 52.5 + 26.25 = 78.75, the sides at
    // 34 + 26.25 = 60.25.
    const Caso casos[] = {
        {9999, 2, -78.75f, 0.0f, 78.75f, 0.0f},
        {10000, 4, -78.75f, -60.25f, 78.75f, 60.25f},
        {34999, 4, -78.75f, -60.25f, 78.75f, 60.25f},
        {35000, 6, -78.75f, -60.25f, 0.0f, -60.25f},
    };
    // The attendances sit on both sides of each threshold: 9999 and 10000 for two or four layers,
    // 34999 and 35000 for four or six. Iniciar is not used here, so the 105 x 68 pitch comes from
    // the defaults of SDatosSonidoPartido, and changing those moves the expected places.
    for (const Caso& c : casos) {
        CSonidoPartido s;
        m_Datos.nEspectadores = c.espectadores;
        s.PonerDatos(m_Datos, m_Ajustes);
        ASSERT_TRUE(s.Iniciar());
        // This has to be fatal, because the count is used next to index the last layer.
        ASSERT_EQ(s.NumCapas(), c.capas) << c.espectadores;
        const CCapaPublico& a = *s.Capa(0);
        const CCapaPublico& z = *s.Capa(c.capas - 1);
        EXPECT_FLOAT_EQ(a.m_vPosicion[0], c.x0);
        EXPECT_FLOAT_EQ(a.m_vPosicion[1], 10.0f);
        EXPECT_FLOAT_EQ(a.m_vPosicion[2], c.y0);
        EXPECT_FLOAT_EQ(z.m_vPosicion[0], c.xUltima);
        EXPECT_FLOAT_EQ(z.m_vPosicion[2], c.yUltima);
        for (int i = 0; i < c.capas; ++i)
            for (uint32_t canal : s.Capa(i)->m_nCanales)
                EXPECT_NE(canal, static_cast<uint32_t>(-1)) << "four channels per layer";
    }
}

TEST_F(Publico, LadosDeLasCapasPorAficionLocal)
{
    // In lados, 1 is a home layer, 2 an away one and 0 a neutral one, in layer order. With 20000
    // spectators and 80 per cent at home, three of the four layers are home and the last is
    // neutral.
    struct Caso {
        int espectadores, aficion;
        std::vector<int> lados;
    };
    const Caso casos[] = {
        {5000, 90, {1, 1}},
        {20000, 80, {1, 1, 1, 0}},
        {40000, 60, {1, 1, 1, 2, 0, 2}},
        {40000, 30, {1, 1, 0, 2, 2, 2}},
        {20000, 15, {0, 2, 2, 2}},
        {5000, 5, {2, 2}},
    };
    for (const Caso& c : casos) {
        CSonidoPartido s;
        m_Datos.nEspectadores = c.espectadores;
        m_Datos.anAficion[0] = c.aficion;
        m_Datos.anAficion[1] = 100 - c.aficion;
        s.PonerDatos(m_Datos, m_Ajustes);
        ASSERT_TRUE(s.Iniciar());
        std::vector<int> lados;
        for (int i = 0; i < s.NumCapas(); ++i)
            lados.push_back(s.Capa(i)->m_nLado);
        // Comparing whole vectors checks the number of layers as well as the side of each.
        EXPECT_EQ(lados, c.lados) << c.aficion;
    }
}

TEST_F(Publico, UnGolLocalConNoventaPorCientoDaElEstadoCatorceEnTodas)
{
    Iniciar(20000, 90);
    Actualizacion();
    // Starts recorded before the goal are dropped, so the count of 443 below covers only the
    // goal's update.
    Olvidar();
    Actualizacion([](CSonidoPartido& s) { s.m_nGolEquipo = 1; });
    for (int i = 0; i < m_S.NumCapas(); ++i) {
        EXPECT_EQ(Capa(i).m_nLado, 1);
        EXPECT_EQ(Capa(i).m_nEstado, 14) << i;
        EXPECT_EQ(Capa(i).m_nEquipoCanto, 100u);
    }
    int aplausos = 0;
    for (const auto& i : m_Inicios)
        aplausos += i.nId == 443;
    EXPECT_EQ(aplausos, m_S.NumCapas()) << "each layer cheers once";
}

TEST_F(Publico, UnaCapaNeutralCelebraElGolDeCualquiera)
{
    for (int equipo : {1, 2}) {
        CSonidoPartido s;
        m_Datos.nEspectadores = 5000;
        // At 80 per cent a crowd of 5000 has one home layer and one neutral, which lets a single
        // run compare both reactions.
        m_Datos.anAficion[0] = 80;
        m_Datos.anAficion[1] = 20;
        s.PonerDatos(m_Datos, m_Ajustes);
        ASSERT_TRUE(s.Iniciar());
        ASSERT_EQ(s.Capa(1)->m_nLado, 0);
        // The first turn is an update without a goal; the second brings the goal, 200 ms later on
        // the fake clock.
        for (int k = 0; k < 2; ++k) {
            m_nAhora += 200;
            s.m_nGoles[0] = s.m_nGoles[1] = 0;
            s.m_nPeriodo = 1;
            if (k == 1)
                s.m_nGolEquipo = equipo;
            for (int i = 0; i < 6; ++i)
                s.Actualizar();
        }
        EXPECT_EQ(s.Capa(1)->m_nEstado, 14) << equipo;
        EXPECT_EQ(s.Capa(0)->m_nEstado, equipo == 1 ? 14 : 25) << "the home layer groans at an away goal";
    }
}

TEST_F(Publico, LaSalidaDeLosEquiposDesplazaAlEstadoPresenteEntreUnoYTresSegundos)
{
    Iniciar(5000, 90);
    Actualizacion();
    Actualizacion([](CSonidoPartido& s) { s.m_nGolEquipo = 1; });
    ASSERT_EQ(Capa(0).m_nEstado, 14);
    int deseado = -1;
    // Reading the wanted time after every update leaves in deseado its value at the update that
    // made the switch. The limit of 40 only stops a run in which mood 1 never comes.
    for (int i = 0; i < 40 && Capa(0).m_nEstado != 1; ++i) {
        Actualizacion([](CSonidoPartido& s) { s.m_bSalidaJugadores = 1; });
        deseado = Capa(0).m_nTiempoDeseado;
    }
    ASSERT_EQ(Capa(0).m_nEstado, 1) << "priority 0 wins over the goal's cheer";
    EXPECT_GE(deseado, 1000);
    EXPECT_LE(deseado, 3000);
}

TEST_F(Publico, UnEstadoQueridoMasDeVeinteSegundosPasaAlQuince)
{
    Iniciar(5000, 90);
    auto balonLocal = [](CSonidoPartido& s) { s.m_nEquipoPoseedor = 1; };
    int tiempo = 0;
    // The home side keeps the ball: its layers want mood 3 and soon have it.
    for (; tiempo < 10000 && Capa(0).m_nEstado != 3; tiempo += 200)
        Actualizacion(balonLocal);
    ASSERT_EQ(Capa(0).m_nEstado, 3);
    // The wanted mood is checked before each update, so it must still be 3 at exactly 20000 ms.
    // Once the time is beyond that, one more update must turn it into 15.
    for (; Capa(0).m_nTiempoDeseado <= 20000; tiempo += 200) {
        EXPECT_EQ(Capa(0).m_nDeseado, 3);
        Actualizacion(balonLocal);
    }
    Actualizacion(balonLocal);
    EXPECT_EQ(Capa(0).m_nDeseado, 15);
    // Wanting mood 15 is not yet being in it, so the layer gets up to 100 more updates to change.
    for (int i = 0; i < 100 && Capa(0).m_nEstado != 15; ++i)
        Actualizacion(balonLocal);
    EXPECT_EQ(Capa(0).m_nEstado, 15);
}

TEST_F(Publico, CantosADosTerciosPerdiendoYMitadDeVolumenConMilEspectadores)
{
    // The volumes are cut to whole numbers at every step: 100 x 2/3 gives 66, 90 per cent of that
    // 59, and 2/3 of that 39. Rounding only at the end would give 40.
    struct Caso {
        int espectadores, golesLocal, golesVisitante;
        int volumen;  // the first channel's start: 2/3 of the target
    };
    // Nominal 90. Level or winning: target 90, start 60. Losing: 100 x 2/3 = 66, target 59, start
    // 39. A thousand spectators: k = max(0.5, 100 x 0.002) = 0.5, target 45, start 30.
    const Caso casos[] = {{6000, 0, 0, 60}, {6000, 1, 0, 60}, {6000, 0, 1, 39}, {1000, 0, 0, 30}};
    for (const Caso& c : casos) {
        CSonidoPartido s;
        m_Datos.anEquipos[0] = 100;
        m_Datos.anEquipos[1] = 200;
        m_Datos.nEspectadores = c.espectadores;
        m_Datos.anAficion[0] = 90;
        m_Datos.anAficion[1] = 10;
        s.PonerDatos(m_Datos, m_Ajustes);
        ASSERT_TRUE(s.Iniciar());
        // Each step sets the score, period and possession again before updating, so the silent
        // steps and the audible one differ only in m_bPublico.
        auto paso = [&](bool publico) {
            m_nAhora += 200;
            s.m_nTicks += 6;
            s.m_nGoles[0] = c.golesLocal;
            s.m_nGoles[1] = c.golesVisitante;
            s.m_nPeriodo = 1;
            s.m_nEquipoPoseedor = 1;
            s.m_bPublico = publico;
            for (int i = 0; i < 6; ++i)
                s.Actualizar();
        };
        // Off long enough for every channel to fade out; then on, the wanted mood starts at once.
        for (int i = 0; i < 20; ++i)
            paso(false);
        // With the earlier starts dropped, the search below finds the volume given as the crowd
        // comes back, not one from before the fade.
        Olvidar();
        paso(true);
        const CCapaPublico& capa = *s.Capa(0);
        ASSERT_EQ(capa.m_nEstado, 3) << c.espectadores;
        // Without this flag the case would pass unchecked if no recorded start were on the layer's
        // current channel.
        bool visto = false;
        for (const auto& i : m_Inicios)
            if (static_cast<uint32_t>(i.nCanal) == capa.m_nCanalActual) {
                EXPECT_TRUE(i.nId == 435 || i.nId == 436 || i.nId == 430) << i.nId;
                EXPECT_EQ(i.nVolumen, c.volumen) << c.espectadores << " " << c.golesVisitante;
                visto = true;
                break;
            }
        EXPECT_TRUE(visto);
    }
}

TEST_F(Publico, ApagadoFundeYOlvidaElEstado)
{
    Iniciar(5000, 90);
    Actualizacion();
    // The channel is kept from before the switch-off, since the checks follow that same channel
    // through its fade.
    const uint32_t canal = Capa(0).m_nCanalActual;
    ASSERT_TRUE(m_Lib.ChannelPlaying(canal));
    Actualizacion([](CSonidoPartido& s) { s.m_bPublico = 0; });
    // A single update is enough to set the channel's target to 0 and the mood to 0; the stop is
    // checked only after 15 more, which leave time for the fade.
    EXPECT_EQ(Destino(canal), 0);
    EXPECT_EQ(Capa(0).m_nEstado, 0);
    for (int i = 0; i < 15; ++i)
        Actualizacion([](CSonidoPartido& s) { s.m_bPublico = 0; });
    EXPECT_FALSE(m_Lib.ChannelPlaying(canal)) << "a faded channel is stopped";
}

}  // namespace
