// A headless season of one human-managed club office with no matches: every
// week opens on the team table's Monday step, trains every day and closes on
// its Sunday pass; the balance always equals the sum of the week's bookings,
// the money available goes on from week to week, and the 52 statements are
// written and read back.
#include <cmath>

#include "club/cajaequipo.h"
#include "club/entrenamientoclub.h"
#include "club/estadioequipoclub.h"
#include "comun.h"
#include "core/jugador.h"

namespace {

using C = CContextoJuego;

TEST_F(CPruebaClub, CincuentaYDosSemanasSinPartidos)
{
    Opcion(OPCION_EMPLEADOS_INICIALES, true);
    DarOficina(2, 30000);
    CHumanoEquipoClub& o = Oficina();
    o.m_bCateringAutomatico = 1;
    o.m_bTiendaAutomatica = 1;
    for (uint32_t id = 1; id <= 22; ++id) {
        CJugador* j = AnadirJugador(id, 20000000.0f + 1000000.0f * static_cast<float>(id));
        j->m_nNivelSeguro = static_cast<uint8_t>(id % 4);
        for (int i = 0; i < NUM_CUALIDADES; ++i) {
            j->m_aOriginales[i] = 60;
            j->SetCualidad(i, 60);
        }
        if (id % 7 == 0) {
            j->m_Lesion.m_nSemanas = 3;
            j->m_Lesion.m_nTotal = 3;
        }
        for (int s = 0; s < 21; s += 2)
            o.GetEntrenamiento()->AsignarJugador(id, s, 1 + id % 13);
    }
    auto* estadio = dynamic_cast<CEstadioEquipoClub*>(Equipo().m_pEstadioEquipo);
    ASSERT_NE(estadio, nullptr);
    estadio->m_nOrden3 = 451 + 4 * 4;  // a services work of kind 4
    estadio->AvanzarObras(Equipo(), true, 3);
    CCajaEquipo caja(Equipo());
    CListaEquipos& equipos = *C::m_pListaEquipos;
    CNXDate lunes(3, 7, 2000);
    C::m_nSemana = 0;
    // Money available set in the first week and raised by a sale in week 20;
    // every Monday carries the week before's, capped at the new balance (the
    // balance sinks below it, and below 0, late in the season).
    constexpr float kDisponible = 40000000.0f;
    constexpr float kVenta = 15000000.0f;
    bool topado = false;
    bool negativo = false;
    for (int semana = 0; semana < 52; ++semana) {
        ASSERT_EQ(C::m_nSemana, static_cast<uint32_t>(semana));
        *C::m_pFechaActual = lunes;
        equipos.PasoLunes();
        const CBalanceSemanal& b = o.m_aBalances[semana];
        ASSERT_EQ(b.m_Fecha, lunes) << semana;
        const double apertura = b.m_dSaldo;
        if (semana == 0) {
            caja.SetDineroDisponible(kDisponible);
            EXPECT_FLOAT_EQ(b.m_fDisponible, kDisponible);
        } else {
            const float antes = o.m_aBalances[semana - 1].m_fDisponible;
            float esperado = antes;
            if (!(apertura > antes))
                esperado = antes >= 0.0f ? static_cast<float>(apertura) : 0.0f;
            EXPECT_FLOAT_EQ(b.m_fDisponible, esperado) << semana;
            if (semana <= 20) {
                EXPECT_FLOAT_EQ(b.m_fDisponible, kDisponible) << semana;
            } else if (semana == 21) {
                EXPECT_FLOAT_EQ(b.m_fDisponible, kDisponible + kVenta);
            }
            topado = topado || esperado != antes;
            negativo = negativo || apertura < 0.0;
        }
        if (semana == 20)
            caja.SetDineroDisponible(static_cast<double>(caja.GetValorSemana(semana)) + kVenta);
        if (semana == 5) {
            caja.SetPrestamo(1, 300000000.0f);
            caja.SetPlazoPrestamo(1, 20);
        }
        for (int dia = 0; dia < 7; ++dia)
            o.GetEntrenamiento()->PasoDiario(dia, &Equipo());
        for (int dias = 0; dias < 6; ++dias)
            C::m_pFechaActual->DiaSiguiente();
        ASSERT_TRUE(C::m_pFechaActual->EsDomingo());
        // Sunday: the team table's weekly pass closes the week and moves the week counter on.
        equipos.PasoSemanal();
        const double cierre = b.m_dSaldo;
        EXPECT_NEAR(cierre - apertura, b.TotalIngresos() - b.TotalGastos(), 1.0 + std::fabs(cierre) * 1e-6) << semana;
        EXPECT_DOUBLE_EQ(Equipo().m_dPresupuesto, cierre) << semana;
        for (int dias = 0; dias < 7; ++dias)
            lunes.DiaSiguiente();
    }
    EXPECT_TRUE(topado && negativo) << "the cap was reached, with the balance below 0";
    // The loan ran its course over the season: 20 instalments less the last.
    EXPECT_EQ(o.m_aBalances[51].m_anSemanasPrestamo[1], 0);
    EXPECT_GT(o.m_aBalances[10].m_afPagoCredito[1], 0.0f);
    EXPECT_GT(o.m_aBalances[20].m_fSalarios, 0.0f);
    EXPECT_GT(o.m_aBalances[20].m_fSalariosEmpleados, 0.0f);
    EXPECT_EQ(estadio->m_anServicios[4], 2u);  // the services work completed
    // The 52 statements and the rest of the office survive a write and read.
    CFlujoMemoria f;
    ASSERT_TRUE(o.Escribir(f));
    CLectorPrueba l(f.Bytes());
    CHumanoEquipoClub leida(2);
    ASSERT_TRUE(leida.Leer(kIdEquipo, l));
    for (int semana = 0; semana < 52; ++semana) {
        const CBalanceSemanal& a = o.m_aBalances[semana];
        const CBalanceSemanal& r = leida.m_aBalances[semana];
        EXPECT_EQ(r.m_Fecha, a.m_Fecha) << semana;
        EXPECT_EQ(r.m_dSaldo, a.m_dSaldo) << semana;
        EXPECT_EQ(r.TotalIngresos(), a.TotalIngresos()) << semana;
        EXPECT_EQ(r.TotalGastos(), a.TotalGastos()) << semana;
        EXPECT_EQ(r.m_nAsistencia, a.m_nAsistencia) << semana;
    }
    EXPECT_EQ(leida.m_nSemanasTras3, o.m_nSemanasTras3);
    EXPECT_EQ(leida.GetNumEmpleados(), o.GetNumEmpleados());
    EXPECT_EQ(leida.m_Colas.ContarAvisos(), o.m_Colas.ContarAvisos());
    CFlujoMemoria g;
    ASSERT_TRUE(leida.Escribir(g));
    EXPECT_EQ(f.Bytes(), g.Bytes());
}

TEST_F(CPruebaClub, CambioDeTemporadaDeLaOficina)
{
    DarOficina(2, 30000);
    CHumanoEquipoClub& o = Oficina();
    o.m_anPosiciones[7] = 3;
    o.m_nSemanasNegativo = 2;
    o.ContarPartidoCompeticion(1);
    o.m_Catering.m_aFilas[0].Comprar(10);
    Fecha(5, 7, 2000);  // a Wednesday of the first season
    o.CambioTemporada(Equipo());
    EXPECT_EQ(o.m_anPosiciones[7], 0);
    EXPECT_EQ(o.m_nSemanasNegativo, 0u);
    EXPECT_EQ(o.GetPartidosCompeticion(1), 0);
    EXPECT_EQ(o.m_Catering.m_aFilas[0].m_aLotes.GetNum(), 0);
    EXPECT_NE(o.m_pVallas, nullptr);
    EXPECT_NE(o.GetEntrenamiento(), nullptr);
    EXPECT_EQ(o.BalanceActual().m_Fecha, CNXDate(3, 7, 2000));  // the Monday before
    EXPECT_GE(o.m_Colas.ContarAvisos(), 4);  // 1087 to 1090
    EXPECT_FLOAT_EQ(o.BalanceActual().m_fDisponible, static_cast<float>(Equipo().m_dPresupuesto * 0.7));
    // Season start of the statements: the first season takes the base budget.
    Equipo().m_fPresupuesto = 2000000.0f;
    Equipo().m_nPrimaPartido = 3000000;
    Equipo().m_nSegundaPrima = 9000000;
    Equipo().m_nPrecioEntrada = 4200;
    CCajaEquipo(Equipo()).IniciarBalances();
    EXPECT_DOUBLE_EQ(o.BalanceActual().m_dSaldo, 2000000.0);
    // The season starts with no bonus and the ticket at its start price.
    EXPECT_EQ(Equipo().m_nPrimaPartido, 0u);
    EXPECT_EQ(Equipo().m_nSegundaPrima, 0u);
    EXPECT_EQ(Equipo().m_nPrecioEntrada, 1500u);
}

}  // namespace
