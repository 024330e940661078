// Tests of a team's season and weekly steps: the budgets of the first season
// by level, the season change's resets and notices, the board's criteria of
// the weekly step, the Monday clean-up of negotiations and the week's
// statement check.
#include "core/negociacion.h"
#include "core/opciones.h"
#include "platform/win/crt.h"
#include "temporada_comun.h"

namespace {

class Temporada : public PruebaTemporada {
protected:
    void SetUp() override
    {
        PruebaTemporada::SetUp();
        // Descriptor levels 1 (team level 0) to 9 (team level 8).
        Competiciones({Comp(1000, true, 22, {10}, 1), Comp(1001, true, 22, {20}, 2), Comp(1002, true, 22, {30}, 3),
                       Comp(1005, true, 22, {40}, 6), Comp(1008, true, 22, {50}, 9)});
        Equipos({10, 20, 30, 40, 50, 60});
        for (uint32_t id : {10u, 20u, 30u, 40u, 50u, 60u})
            for (int i = 0; i < 3; ++i)
                Jugador(id, 2, 9, 60);
    }
    // The mean fed to a criterion of a team's board evaluation.
    uint32_t Criterio(uint32_t equipo, int criterio) { return E(equipo).m_Evaluacion.GetMedia(criterio); }
    uint32_t Cuenta(uint32_t equipo, int criterio) { return E(equipo).m_Evaluacion.m_aCuenta[criterio]; }
};

}  // namespace

TEST_F(Temporada, PresupuestoInicialPorNivel)
{
    for (uint32_t semilla = 1; semilla <= 12; ++semilla) {
        klb_srand(semilla);
        // A level-2 league team below 75,000,000 gets 90 % to 100 % of its 4e9.
        E(30).SetPresupuesto(50000000.0);
        E(30).IniciarTemporada();
        ASSERT_EQ(E(30).m_nNivel, 2u);
        EXPECT_GE(E(30).m_dPresupuesto, 3.6e9);
        EXPECT_LE(E(30).m_dPresupuesto, 4e9);
        EXPECT_FLOAT_EQ(E(30).m_fPresupuesto, static_cast<float>(E(30).m_dPresupuesto));
        // With 80,000,000 it keeps its budget.
        E(30).SetPresupuesto(80000000.0);
        E(30).IniciarTemporada();
        EXPECT_DOUBLE_EQ(E(30).m_dPresupuesto, 80000000.0);
        // Level 5 far above twice its 8e8: 8e8 less 0 to 10 times 20,000,000.
        E(40).SetPresupuesto(3e9);
        E(40).IniciarTemporada();
        ASSERT_EQ(E(40).m_nNivel, 5u);
        EXPECT_GE(E(40).m_dPresupuesto, 8e8 - 10 * 2e7);
        EXPECT_LE(E(40).m_dPresupuesto, 8e8);
        // Level 8 above twice its 2e8: 75,000,000 to 84,000,000.
        E(50).SetPresupuesto(5e8);
        E(50).IniciarTemporada();
        ASSERT_EQ(E(50).m_nNivel, 8u);
        EXPECT_GE(E(50).m_dPresupuesto, 75e6);
        EXPECT_LE(E(50).m_dPresupuesto, 84e6);
        // In no league a budget above the reference stays, one below rises to it.
        E(60).SetPresupuesto(9e9);
        E(60).IniciarTemporada();
        EXPECT_EQ(E(60).m_bLiga, 0);
        EXPECT_DOUBLE_EQ(E(60).m_dPresupuesto, 9e9);
        E(60).SetPresupuesto(1000.0);
        E(60).IniciarTemporada();
        EXPECT_DOUBLE_EQ(E(60).m_dPresupuesto, E(60).GetPresupuestoDivision());
    }
    // The first season makes every contract afresh and marks computer clubs.
    for (CJugador* j : E(30).m_aPlantilla) {
        EXPECT_EQ(j->m_Contrato.m_nEquipo, 30);
        EXPECT_GT(j->m_Contrato.m_fSueldo, 0.0f);
        EXPECT_EQ(j->m_nForma, 99);
    }
    EXPECT_EQ(E(30).m_bComputador, 1);
}

TEST_F(Temporada, CambioDeTemporada)
{
    COficinaPrueba& oficina = Oficina(10);
    CJugador* j = E(10).m_aPlantilla[0];
    E(10).IniciarTemporada();
    j->m_Contrato.m_fClausula = 123.0f;
    j->m_Contrato.m_nAnosRestantes = 3;
    j->m_nSemanasLesionado = 4;
    j->SetAmonestaciones(2, 1000);
    j->m_aOfertasJugador.Add()->m_nEquipo = 20;
    j->m_Estadisticas.m_anContador[0] = 7;
    j->SetTransferible(true);
    E(10).m_nPartidos = 12;
    // The first season change (2000) starts the players' season and touches no contract.
    *CContextoJuego::m_pFechaActual = CNXDate(1, 7, 2000);
    E(10).NuevaTemporada();
    EXPECT_FLOAT_EQ(j->m_Contrato.m_fClausula, 123.0f);
    EXPECT_EQ(j->m_Contrato.m_nAnosRestantes, 3);
    EXPECT_EQ(j->m_nSemanasLesionado, 0);
    EXPECT_TRUE(j->m_aTarjetas.IsEmpty());
    EXPECT_TRUE(j->m_aOfertasJugador.IsEmpty());
    EXPECT_FALSE(j->EsTransferible());
    EXPECT_EQ(j->m_Estadisticas.m_anContador[0], 7u);  // counters are kept in 2000
    EXPECT_GE(j->m_nForma, 40);
    EXPECT_LE(j->m_nForma, 50);
    EXPECT_EQ(E(10).m_nPartidos, 0u);
    EXPECT_EQ(oficina.Cuenta(1161), 0);
    // Later seasons renew the clause, age the contract, clear the counters and,
    // in a main league from 2002, tell the manager.
    Datos(1000).principal = true;
    *CContextoJuego::m_pFechaActual = CNXDate(1, 7, 2002);
    E(10).NuevaTemporada();
    EXPECT_NE(j->m_Contrato.m_fClausula, 123.0f);
    EXPECT_EQ(j->m_Contrato.m_nAnosRestantes, 2);
    EXPECT_EQ(j->m_Estadisticas.m_anContador[0], 0u);
    EXPECT_EQ(oficina.Cuenta(1161), 1);
}

TEST_F(Temporada, LaCanteraSigueEntrenandoTrasElCambioDeTemporada)
{
    // The youth players the manager put into youth training stay in it at the season change; those
    // out of it stay out, and the squad's byte is cleared as before.
    Oficina(10);
    E(10).IniciarTemporada();
    CJugador* entrena = Jugador(10, 2, 9, 40);
    CJugador* noEntrena = Jugador(10, 3, 8, 40);
    for (CJugador* j : {entrena, noEntrena}) {
        E(10).m_aPlantilla.RemoveAt(E(10).m_aPlantilla.GetNum() - 1);
        E(10).m_aJuveniles.Anadir(j);
    }
    ASSERT_TRUE(E(10).EstaEnSegundaLista(entrena->m_nId));
    entrena->m_nReservado = 1;
    noEntrena->m_nReservado = 0;
    CJugador* primero = E(10).m_aPlantilla[0];
    primero->m_nReservado = 1;
    for (int ano : {2001, 2002, 2003}) {
        SCOPED_TRACE(ano);
        entrena->m_nAnimo4 = 10;
        *CContextoJuego::m_pFechaActual = CNXDate(1, 7, ano);
        E(10).NuevaTemporada();
        EXPECT_EQ(entrena->m_nReservado, 1);
        EXPECT_EQ(noEntrena->m_nReservado, 0);
        EXPECT_EQ(primero->m_nReservado, 0);
        // The rest of his season change is made all the same.
        EXPECT_EQ(entrena->m_nAnimo4, 99);
    }
}

TEST_F(Temporada, AscensoConPocoAforo)
{
    Datos(1000).equipos = {10, 20};
    Estadio(20, 24999);
    COficinaPrueba& oficina = Oficina(20);
    *CContextoJuego::m_pFechaActual = CNXDate(1, 7, 2001);
    // Promoted from the second division into the first with 24,999 seats.
    E(20).m_aInscripciones.Anadir({1001, 0});
    E(20).NuevaTemporada();
    EXPECT_EQ(E(20).m_nCompeticion, 1000u);
    EXPECT_EQ(oficina.Cuenta(9003), 1);
    // With stand works under way no notice comes.
    E(20).m_pEstadioEquipo->m_bObrasGradas = 1;
    E(20).m_aInscripciones.Anadir({1001, 0});
    E(20).NuevaTemporada();
    EXPECT_EQ(oficina.Cuenta(9003), 1);
}

TEST_F(Temporada, CriterioFinanzasSemanal)
{
    COficinaPrueba& oficina = Oficina(10);
    E(10).m_bLiga = 0;
    struct Caso {
        int semana;
        double anterior, actual;
        uint32_t valor;
    };
    const Caso casos[] = {
        {5, 100.0, 200.0, 255},  // positive and higher than last week
        {5, 300.0, 200.0, 128},  // positive but lower
        {5, -300.0, -200.0, 128},  // negative but rising
        {5, -100.0, -200.0, 0},    // negative and falling
        {0, 0.0, 50.0, 255},       // the first week counts as rising
    };
    for (const Caso& c : casos) {
        CContextoJuego::m_nSemana = static_cast<uint32_t>(c.semana);
        if (c.semana > 0)
            oficina.m_aSaldos[c.semana - 1] = c.anterior;
        oficina.m_aSaldos[c.semana] = c.actual;
        E(10).m_Evaluacion.Reiniciar();
        E(10).PasoSemanal();
        EXPECT_EQ(Cuenta(10, 11), 1u);
        EXPECT_EQ(Criterio(10, 11), c.valor) << c.anterior << " -> " << c.actual;
    }
}

TEST_F(Temporada, CriteriosDePosicionYPersonal)
{
    // Criterion 1: 255 for the leader of the top division, 2 x level for the last.
    Datos(1008).equipos = {50, 60, 70};
    Datos(1008).posiciones = {{50, 2}, {60, 0}};
    Datos(1000).equipos = {10, 20, 30};
    Datos(1000).posiciones = {{10, 0}};
    E(10).IniciarTemporada();
    E(50).IniciarTemporada();
    E(10).m_Evaluacion.Reiniciar();
    E(50).m_Evaluacion.Reiniciar();
    E(10).PasoSemanal();
    E(50).PasoSemanal();
    EXPECT_EQ(Criterio(10, 1), 255u);
    EXPECT_EQ(Criterio(50, 1), 2u * E(50).m_nNivel);
    // Criterion 2: the share of the squad within ten points of its mean.
    EXPECT_EQ(Criterio(10, 2), 255u);
    // A league of one team has only its leader: 255, not a division by zero.
    Datos(1005).equipos = {40};
    E(40).IniciarTemporada();
    E(40).m_Evaluacion.Reiniciar();
    E(40).PasoSemanal();
    EXPECT_EQ(Criterio(40, 1), 255u);
    // A computer club's other criteria are drawn: one value each.
    for (int c : {5, 6, 8, 9, 10, 11, 12, 13, 14})
        EXPECT_EQ(Cuenta(50, c), c == 10 ? 2u : 1u) << c;

    // Criterion 8 of a human club whose squad mean is 0: a member of level 0
    // counts 0 (the quotient is not taken), one of level 3 counts 255.
    COficinaPrueba& oficina = Oficina(60);
    for (CJugador* j : E(60).m_aPlantilla)
        j->m_nVelocidad = j->m_nResistencia = j->m_nAgresividad = j->m_nCalidad = 0;
    ASSERT_EQ(E(60).GetMediaPlantilla(), 0);
    oficina.m_apEmpleados[0] = new CEmpleado();
    oficina.m_apEmpleados[1] = new CEmpleado();
    oficina.m_apEmpleados[1]->m_nNivel = 3;
    E(60).m_Evaluacion.Reiniciar();
    E(60).PasoSemanal();
    EXPECT_EQ(Criterio(60, 8), 255u / 11);
}

TEST_F(Temporada, CriteriosDeEquilibrioYSeguroEnSusLimites)
{
    // Criterion 2 of a league team: 60, 60, 60, 50 and 70 give a squad mean of
    // 60; 50 and 70 lie exactly ten points off it and are not balanced, so 3 of
    // 5 count: 255 x 3 / 5 = 153.
    Datos(1001).equipos = {20};
    E(20).IniciarTemporada();
    Jugador(20, 2, 9, 50);
    Jugador(20, 2, 9, 70);
    ASSERT_EQ(E(20).GetMediaPlantilla(), 60);
    E(20).m_Evaluacion.Reiniciar();
    E(20).PasoSemanal();
    EXPECT_EQ(Cuenta(20, 2), 1u);
    EXPECT_EQ(Criterio(20, 2), 153u);

    // Criterion 10 of a club with an office: 60, 60, 60, 74 and 73 give a
    // mean of 65 (327 / 5). 74 is above 65 + 8 and brings his insurance level
    // 2 x 85 = 170; 73 is not above it. From the reset's 1 (count 1) the
    // running mean becomes (1 + 170) / 2 = 85 with a count of 2.
    Oficina(30);
    E(30).m_bLiga = 0;
    Jugador(30, 2, 9, 74)->SetNivelSeguro(2);
    Jugador(30, 2, 9, 73)->SetNivelSeguro(3);
    ASSERT_EQ(E(30).GetMediaPlantilla(), 65);
    E(30).m_Evaluacion.Reiniciar();
    E(30).PasoSemanal();
    EXPECT_EQ(Cuenta(30, 10), 2u);
    EXPECT_EQ(Criterio(30, 10), 85u);
}

TEST_F(Temporada, LunesLimpiaNegociaciones)
{
    CEquipo& e = E(10);
    CJugador* vivo = Jugador(20, 2, 9, 60);
    CJugador* ido = Jugador(20, 2, 9, 60);
    const uint32_t idIdo = ido->m_nId;
    ASSERT_NE(e.AbrirNegociacion(vivo->m_nId, 1), nullptr);
    ASSERT_NE(e.AbrirNegociacion(idIdo, 1), nullptr);
    // A thread whose player id is 0 (damaged) and one whose player left the table.
    CNegociacion* roto = e.AbrirNegociacion(0, 1);
    ASSERT_NE(roto, nullptr);
    CNXAviso aviso(1128);
    roto->AnadirAviso(aviso);
    CContextoJuego::m_pListaJugadores->Eliminar(idIdo);
    E(20).m_aPlantilla.RemoveAt(E(20).m_aPlantilla.Buscar(ido));
    delete ido;
    e.PasoLunes();
    EXPECT_EQ(e.GetNumNegociaciones(), 1);
    EXPECT_NE(e.BuscarNegociacion(vivo->m_nId), nullptr);
    EXPECT_EQ(e.BuscarNegociacion(idIdo), nullptr);
    for (int i = 0; i < CNegociacion::kNumPorEquipo; ++i)
        EXPECT_TRUE(e.m_pNegociaciones[i].m_nJugador != 0 || e.m_pNegociaciones[i].m_aAvisos.IsEmpty());
    // A full set of four opens no fifth thread.
    for (uint32_t id : {901u, 902u, 903u})
        e.AbrirNegociacion(id, 0);
    EXPECT_EQ(e.AbrirNegociacion(904, 0), nullptr);
    EXPECT_EQ(e.GetNumNegociaciones(), 4);
}

TEST_F(Temporada, SemanaDelBalance)
{
    COficinaPrueba& oficina = Oficina(10);
    CContextoJuego::m_nSemana = 3;
    oficina.m_aMinimos[2] = 500.0;
    oficina.m_aSaldos[3] = 300.0;
    // A new week takes last week's lowest balance, capped at its opening balance.
    E(10).ComprobarSemana();
    EXPECT_DOUBLE_EQ(oficina.m_aMinimos[3], 300.0);
    oficina.m_aMinimos[2] = 100.0;
    E(10).ComprobarSemana();
    EXPECT_DOUBLE_EQ(oficina.m_aMinimos[3], 100.0);
}

// Criterion 2 of a computer league club weighs its players, as the week leaves them, against the
// squad's mean as it was before the players' week: a recovering player whose week gives him a
// point back on each basic skill (six weeks in ten) lifts the mean past a whole point, and the
// count of balanced players differs between the two means. Both ways of taking the mean: the
// whole squad, and an English club's best four fifths.
TEST_F(Temporada, ElEquilibrioPesaLaMediaDeAntesDeLaSemana)
{
    struct Caso {
        const char* nombre;
        uint32_t paisLiga;
        std::vector<int> otros;  // the basic skills of the players beside the three at 60
    };
    // Whole squad: 60, 60, 60, 42 and the recovering 42 give 1,056 / 20 = 52; with his point back
    // 1,060 / 20 = 53, and 42 is balanced against neither while 43 is only against 52.
    // Best four fifths of six: 60, 60, 60 and 47 give 908 / 16 = 56; with 48, 912 / 16 = 57.
    const Caso casos[] = {{"whole squad", 22, {42, 42}}, {"best four fifths", 30, {40, 47, 47}}};
    struct AzarIntacto {
        uint32_t estado = klb_rand_estado();
        ~AzarIntacto() { klb_srand(estado); }
    } azar;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CEquipo& e = E(20);
        ASSERT_EQ(e.m_pOficina, nullptr);
        while (e.GetNumJugadores() > 3)
            e.m_aPlantilla.RemoveAt(e.GetNumJugadores() - 1);
        Datos(1001).equipos = {20};
        e.IniciarTemporada();
        e.m_nPaisLiga = c.paisLiga;
        CJugador* recupera = nullptr;
        for (int m : c.otros)
            recupera = Jugador(20, 2, 9, m);
        int distinguidos = 0;
        for (uint32_t semilla = 1; semilla <= 12; ++semilla) {
            recupera->m_nVelocidad = recupera->m_nResistencia = recupera->m_nAgresividad = recupera->m_nCalidad =
                static_cast<uint8_t>(c.otros.back());
            for (int q = CUALIDAD_VELOCIDAD; q <= CUALIDAD_CALIDAD; ++q)
                recupera->m_aOriginales[q] = 99;
            recupera->m_bRecuperacion = 1;
            const int antes = e.GetMediaPlantilla();
            e.m_Evaluacion.Reiniciar();
            // Seeds far apart: the first draws after a small seed are all small.
            klb_srand(semilla * 2654435761u);
            e.PasoSemanal();
            ASSERT_EQ(e.GetNumJugadores(), static_cast<int>(3 + c.otros.size()));
            const int despues = e.GetMediaPlantilla();
            auto equilibrados = [&e](int media) {
                int n = 0;
                for (const CJugador* j : e.m_aPlantilla)
                    if (j->MediaBasicas() > media - 10 && j->MediaBasicas() < media + 10)
                        ++n;
                return n;
            };
            EXPECT_EQ(Criterio(20, 2), static_cast<uint32_t>(255 * equilibrados(antes) / e.GetNumJugadores()))
                << "seed " << semilla << ", mean " << antes << " before the week, " << despues << " after";
            if (equilibrados(antes) != equilibrados(despues))
                ++distinguidos;
        }
        // Some weeks gave the point back and some did not.
        EXPECT_GT(distinguidos, 0);
        EXPECT_LT(distinguidos, 12);
    }
}

// Criterion 2 of a computer league club counts the players within 9 of the squad's mean either way:
// squads of mean 50 exactly, with two players at 50 - d and 50 + d for distances on both sides of
// the limit and out to the ends of the skills, each week counted as the plain rule counts them.
TEST_F(Temporada, ElEquilibrioCuentaHastaNueveDeLaMediaACadaLado)
{
    struct AzarIntacto {
        uint32_t estado = klb_rand_estado();
        ~AzarIntacto() { klb_srand(estado); }
    } azar;
    CEquipo& e = E(20);
    ASSERT_EQ(e.m_pOficina, nullptr);
    Datos(1001).equipos = {20};
    e.IniciarTemporada();
    ASSERT_TRUE(e.m_bLiga);
    struct Caso {
        int distancia;
        int equilibrados;  // of the six: the four at the mean, and the two when within 9
    };
    const Caso casos[] = {{0, 6}, {1, 6}, {8, 6}, {9, 6}, {10, 4}, {11, 4}, {30, 4}, {49, 4}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "50 - " << c.distancia << " and 50 + " << c.distancia);
        e.m_aPlantilla.RemoveAll();
        for (int i = 0; i < 4; ++i)
            Jugador(20, 2, 9, 50);
        Jugador(20, 2, 9, 50 - c.distancia);
        Jugador(20, 2, 9, 50 + c.distancia);
        ASSERT_EQ(e.GetMediaPlantilla(), 50);
        int llano = 0;
        for (const CJugador* j : e.m_aPlantilla)
            if (j->MediaBasicas() > 50 - 10 && j->MediaBasicas() < 50 + 10)
                ++llano;
        ASSERT_EQ(llano, c.equilibrados);
        e.m_Evaluacion.Reiniciar();
        klb_srand(static_cast<uint32_t>(c.distancia + 1) * 2654435761u);
        e.PasoSemanal();
        ASSERT_EQ(e.GetNumJugadores(), 6);
        EXPECT_EQ(Cuenta(20, 2), 1u);
        EXPECT_EQ(Criterio(20, 2), static_cast<uint32_t>(255 * c.equilibrados / 6));
    }
}
