// Weekly statements, bookings, loans, money available, the week's opening,
// the office economy, insurance rates, per-country settings and the board.
#include <iterator>

#include "club/balancesemanal.h"
#include "club/cajaequipo.h"
#include "comun.h"
#include "competitions/enlacepartido.h"
#include "core/ajustespaises.h"
#include "core/evaluacionmanager.h"
#include "core/jugador.h"

namespace {

using C = CContextoJuego;

// A loan is followed from the week it is taken through two week openings. FinanzasSemana only
// books the week's charges in the statement; the debt and the weeks left go down when PasoLunes
// opens the next week, so both calls are needed, in this order.
TEST_F(CPruebaClub, PrestamoDeUnMillonEnDiezSemanas)
{
    DarOficina();
    CCajaEquipo caja(Equipo());
    const double inicio = caja.GetSaldoSemana(0);
    caja.SetPrestamo(0, 1000000.0f);
    caja.SetPlazoPrestamo(0, 10);
    // SetPrestamo credits the principal to the week's balance at once; setting the term leaves the
    // balance alone.
    EXPECT_DOUBLE_EQ(caja.GetSaldoSemana(0), inicio + 1000000.0);
    caja.FinanzasSemana();
    const CBalanceSemanal& b = *caja.GetBalanceSemana(0);
    // Interest is 1.2% of 1,000,000 and the repayment is 1,000,000 / 10 weeks.
    EXPECT_FLOAT_EQ(b.m_afIntereses[0], 12000.0f);
    EXPECT_FLOAT_EQ(b.m_afPagoCredito[0], 100000.0f);
    EXPECT_FLOAT_EQ(b.m_afPrestamo[0], 1000000.0f);  // lowered only when the week opens
    // Monday of week 1: the team's Monday step opens the week.
    C::m_nSemana = 1;
    // Week number and date move together before PasoLunes, which reads them from the shared
    // context: 10 July 2000 is a Monday.
    Fecha(10, 7, 2000);
    Equipo().PasoLunes();
    EXPECT_FLOAT_EQ(caja.GetPrestamoSemana(1, 0), 900000.0f);
    EXPECT_EQ(caja.GetSemanasPrestamo(1, 0), 9);
    // The week's charges were already taken from week 0, so opening week 1 carries the balance
    // over unchanged.
    EXPECT_DOUBLE_EQ(caja.GetSaldoSemana(1), caja.GetSaldoSemana(0));
    // A slot with one week left is cleared when the next week opens.
    caja.SetSemanasPrestamo(0, 1);
    C::m_nSemana = 2;
    Fecha(17, 7, 2000);
    Equipo().PasoLunes();
    EXPECT_FLOAT_EQ(caja.GetPrestamoSemana(2, 0), 0.0f);
    EXPECT_EQ(caja.GetSemanasPrestamo(2, 0), 0);
    // The term goes back to 0 with the debt, which leaves the slot empty.
    EXPECT_EQ(caja.GetPlazoPrestamo(0), 0u);
    EXPECT_FLOAT_EQ(caja.GetPrestamoActual(0), 0.0f);
}

// A competition's prize money reaches the club's accounts as that competition's income, only for a
// club with an office.
TEST_F(CPruebaClub, PremioDeCompeticionEnLasCuentas)
{
    const double sinOficina = Equipo().m_dPresupuesto;
    // With no office yet, the call must leave the cash as it was, which gives the later bookings a
    // contrast.
    AnotarIngresoEquipo(&Equipo(), 5000, 2500000.0f);
    EXPECT_DOUBLE_EQ(Equipo().m_dPresupuesto, sinOficina) << "a computer-managed club books nothing";
    DarOficina();
    CCajaEquipo caja(Equipo());
    const double antes = caja.GetSaldoSemana(0);
    AnotarIngresoEquipo(&Equipo(), 5000, 2500000.0f);
    AnotarIngresoEquipo(&Equipo(), 5000, 500000.0f);
    EXPECT_DOUBLE_EQ(caja.GetSaldoSemana(0), antes + 3000000.0);
    CBalanceSemanal& b = *caja.GetBalanceSemana(0);
    // Both payments add up in one entry: 2,500,000 + 500,000.
    EXPECT_FLOAT_EQ(b.GetEntradaCompeticion(5000).m_fTelevision, 3000000.0f);
    EXPECT_FLOAT_EQ(b.GetEntradaCompeticion(1000).m_fTelevision, 0.0f);
}

// Paying a loan off early charges the outstanding principal and the interest in the current week
// and empties the slot without waiting for the next Monday.
TEST_F(CPruebaClub, CancelarPrestamo)
{
    DarOficina();
    CCajaEquipo caja(Equipo());
    caja.SetPrestamo(2, 500000.0f);
    caja.SetPlazoPrestamo(2, 5);
    const double antes = caja.GetSaldoSemana(0);
    caja.CancelarPrestamo(2);
    const CBalanceSemanal& b = *caja.GetBalanceSemana(0);
    EXPECT_FLOAT_EQ(b.m_afPagoCredito[2], 500000.0f);
    // This is 12% of 500,000. The ten-week loan above pays 12,000 a week on 1,000,000, which over
    // ten such weeks is also 12%.
    EXPECT_FLOAT_EQ(b.m_afIntereses[2], 60000.0f);
    // 500,000 of principal plus 60,000 of interest.
    EXPECT_DOUBLE_EQ(caja.GetSaldoSemana(0), antes - 560000.0);
    EXPECT_FLOAT_EQ(b.m_afPrestamo[2], 0.0f);
    EXPECT_EQ(caja.GetPlazoPrestamo(2), 0u);
}

// The money available is a request limited by the week's balance, and it can be negative when the
// balance is.
TEST_F(CPruebaClub, DineroDisponible)
{
    DarOficina();
    CCajaEquipo caja(Equipo());
    struct Caso {
        double saldo, objetivo;
        float esperado;
    };
    // The smaller of balance and request is stored: 2,000,000 against 3,000,000 gives 2,000,000.
    // The third row is the exception: the request itself is negative, so 0 is stored and not
    // -1,000,000.
    const Caso casos[] = {{2000000, 3000000, 2000000},
                          {-1000000, 3000000, -1000000},
                          {-1000000, -500000, 0},
                          {5000000, 3000000, 3000000}};
    for (const Caso& c : casos) {
        caja.SetSaldo(c.saldo);
        caja.SetDineroDisponible(c.objetivo);
        EXPECT_FLOAT_EQ(caja.GetValorSemana(0), c.esperado) << c.saldo << " " << c.objetivo;
    }
    // Without an office nothing is stored and only the cash moves.
    delete Equipo().m_pOficina;
    // The pointer is cleared after the delete because the absence of an office is recognised by
    // null; a dangling one would be used as an office.
    Equipo().m_pOficina = nullptr;
    CCajaEquipo sin(Equipo());
    const double cash = Equipo().m_dPresupuesto;
    sin.AnotarFichaje(1000.0f);
    EXPECT_DOUBLE_EQ(Equipo().m_dPresupuesto, cash - 1000.0);
    EXPECT_EQ(sin.GetPrestamoActual(0), 0.0f);
    // With no office there is no statement to point to, so callers must check for null before
    // reading one.
    EXPECT_EQ(sin.GetBalanceSemana(0), nullptr);
}

// The team's Monday step carries the previous week's money available into
// the new week, capped at the new balance (as the money available is set).
TEST_F(CPruebaClub, DineroDisponibleSeArrastraCadaLunes)
{
    DarOficina();
    CHumanoEquipoClub& o = Oficina();
    CCajaEquipo caja(Equipo());
    struct Caso {
        double saldo;      // balance carried into the new week
        float anterior;    // money available of the week before
        float esperado;
    };
    // Same rule as for a direct request, with last week's figure as the request: 5,000,000 and
    // 3,000,000 give 3,000,000. A previous figure of 0 stays 0 however large the balance.
    const Caso casos[] = {{5000000, 3000000, 3000000},
                          {2000000, 3000000, 2000000},
                          {-1000000, 3000000, -1000000},
                          {-1000000, -500000, 0},
                          {4000000, 0, 0}};
    CNXDate lunes(10, 7, 2000);
    for (int i = 0; i < static_cast<int>(std::size(casos)); ++i) {
        const Caso& c = casos[i];
        // Weeks start at 1 so that semana - 1 is a valid index for the statement being carried
        // over.
        const int semana = 1 + i;
        o.m_aBalances[semana - 1].m_dSaldo = c.saldo;
        o.m_aBalances[semana - 1].m_fDisponible = c.anterior;
        C::m_nSemana = static_cast<uint32_t>(semana);
        *C::m_pFechaActual = lunes;
        Equipo().PasoLunes();
        EXPECT_DOUBLE_EQ(caja.GetSaldoSemana(semana), c.saldo) << semana;
        EXPECT_FLOAT_EQ(caja.GetValorSemana(semana), c.esperado) << semana;
        // A week already opened today is not opened again.
        o.m_aBalances[semana - 1].m_fDisponible = 1.0f;
        Equipo().PasoLunes();
        EXPECT_FLOAT_EQ(caja.GetValorSemana(semana), c.esperado) << semana;
        // The next case needs a new Monday, since a repeated date would count as already opened.
        lunes.SumarDias(7);
    }
    // Week 0 of a later season carries week 51's.
    o.m_aBalances[51].m_dSaldo = 9000000.0;
    o.m_aBalances[51].m_fDisponible = 2500000.0f;
    C::m_nSemana = 0;
    // The year matters: in the first season week 0 has no earlier week 51 to take from, as
    // SaldoDeLaSemanaCero checks.
    Fecha(2, 7, 2001);
    Equipo().PasoLunes();
    EXPECT_DOUBLE_EQ(caja.GetSaldoSemana(0), 9000000.0);
    EXPECT_FLOAT_EQ(caja.GetValorSemana(0), 2500000.0f);
}

// EconomiaSemanal works out the upkeep from division, capacity and home matches, and turns the
// summed attendance into an average per home match.
TEST_F(CPruebaClub, MantenimientoDelEstadio)
{
    struct Caso {
        int division;
        uint32_t aforo;
        int casa;
        float esperado;
    };
    // The last factor is home matches plus one, so a week without any still costs the base amount.
    // Small grounds pay 25 a seat; larger ones pay 5 a seat plus a fixed sum. In division 8 the
    // change falls between 20,000 and 20,001 seats, and the base hardly moves: 1,000,000 against
    // 1,000,010.
    const Caso casos[] = {{5, 50000, 2, 6300000.0f},  // 2 x (5 x 50,000 + 800,000) x 3
                          {2, 50000, 0, 2500000.0f},  // 2 x 25 x 50,000
                          {8, 20000, 1, 2000000.0f},  // 2 x 25 x 20,000 x 2
                          {8, 20001, 0, 1000010.0f}}; // 2 x (5 x 20,001 + 400,000)
    for (const Caso& c : casos) {
        DarOficina(c.division, c.aforo);
        m_Estadio.m_nAforo = c.aforo;
        // Cleared so that the expected figures depend on m_nAforo alone.
        m_Estadio.m_nAforoExtra = 0;
        CHumanoEquipoClub& o = Oficina();
        o.m_nPartidosCasa = static_cast<uint8_t>(c.casa);
        o.BalanceActual().m_nAsistencia = 30000;
        o.EconomiaSemanal(Equipo());
        EXPECT_FLOAT_EQ(o.BalanceActual().m_fMantenimiento, c.esperado) << c.division << " " << c.aforo;
        // 30,000 over 2 matches is 15,000; with no home match the result is 0, with no division by
        // zero.
        EXPECT_EQ(o.BalanceActual().m_nAsistencia, c.casa ? 30000u / static_cast<uint32_t>(c.casa) : 0u);
        delete Equipo().m_pOficina;
        Equipo().m_pOficina = nullptr;
    }
}

// A club given to a manager by the new game's pick (no coach hired) gets the club's own office, with
// its statements and cash, as a hired coach's club does; released, it has none; given again, a fresh
// one. The budget is 1,000 M, so the week's balance is 1,000 M and the money available 700 M.
TEST_F(CPruebaClub, ClubElegidoTieneOficinaConCuentas)
{
    (*C::m_pListaManagers)[0].m_nEquipo = kIdEquipo;
    // The second round shows that releasing the club leaves nothing behind: the new office starts
    // again from the club's cash.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        Equipo().SetIndiceManager(0);
        ASSERT_NE(OficinaClub(Equipo()), nullptr) << "round " << vuelta;
        EXPECT_EQ(Equipo().GetIndiceManager(), 0u);
        CCajaEquipo caja(Equipo());
        ASSERT_NE(caja.GetBalanceSemana(0), nullptr);
        EXPECT_DOUBLE_EQ(caja.GetSaldoSemana(0), 1000000000.0);
        EXPECT_FLOAT_EQ(caja.GetValorSemana(0), 700000000.0f);
        Equipo().SetIndiceManager(CEquipo::kSinManager);
        EXPECT_EQ(Equipo().m_pOficina, nullptr);
    }
}

// Opening week 0 depends on the season: the first has no previous week to carry, later ones
// continue from week 51.
TEST_F(CPruebaClub, SaldoDeLaSemanaCero)
{
    DarOficina();
    CHumanoEquipoClub& o = Oficina();
    CCajaEquipo caja(Equipo());
    // First season: week 0 keeps its own balance.
    caja.SetSaldo(777.0);
    // A different figure in week 51 shows which source was used.
    o.m_aBalances[51].m_dSaldo = 111.0;
    // Without a date, week 0 looks unopened, so AbrirSemana has work to do.
    o.m_aBalances[0].m_Fecha.Clear();
    o.AbrirSemana(Equipo());
    EXPECT_DOUBLE_EQ(o.m_aBalances[0].m_dSaldo, 777.0);
    // The opening also brings the club's cash into line with the week's balance.
    EXPECT_DOUBLE_EQ(Equipo().m_dPresupuesto, 777.0);
    // A later season: week 0 takes week 51's.
    Fecha(2, 7, 2001);
    o.AbrirSemana(Equipo());
    EXPECT_DOUBLE_EQ(o.m_aBalances[0].m_dSaldo, 111.0);
    // The opening stamps the statement with the current date.
    EXPECT_EQ(o.m_aBalances[0].m_Fecha, CNXDate(2, 7, 2001));
}

// Opening a week with a negative balance raises the count of weeks in the red, and the board's
// confidence falls by more as the count grows.
TEST_F(CPruebaClub, SemanasEnRojo)
{
    DarOficina();
    CHumanoEquipoClub& o = Oficina();
    CManager& m = (*C::m_pListaManagers)[0];
    m.m_nConfianzaDirectiva = 50;
    Opcion(OPCION_ENTRE_TEMPORADAS, true);
    CCajaEquipo caja(Equipo());
    // Set once: the negative balance is carried from week to week by the openings below.
    caja.SetSaldo(-10.0);
    for (int semana = 1; semana <= 3; ++semana) {
        C::m_nSemana = static_cast<uint32_t>(semana);
        o.AbrirSemana(Equipo());
        EXPECT_EQ(o.m_nSemanasNegativo, static_cast<uint32_t>(semana));
    }
    // The loss is 5 times the count: 5, 10, then 15, leaving 20.
    EXPECT_EQ(m.m_nConfianzaDirectiva, 50 - 5 - 10 - 15);
    EXPECT_GE(o.m_Colas[3].BuscarPrimero(5001), 0);
    EXPECT_GE(o.m_Colas[3].BuscarPrimero(1011), 0);
    // BuscarPrimero returns -1 when the queue holds no such notice.
    EXPECT_EQ(o.m_Colas[3].BuscarPrimero(1114), -1);
    // The balance is corrected while week 3 is still current, so that week 4 opens with a positive
    // one and the count returns to 0.
    caja.SetSaldo(10.0);
    C::m_nSemana = 4;
    o.AbrirSemana(Equipo());
    EXPECT_EQ(o.m_nSemanasNegativo, 0u);
}

// Covers the per-competition entries and the stored form of a statement, which is shorter when it
// has no date.
TEST_F(CPruebaClub, BalanceSinFechaYEntradas)
{
    CBalanceSemanal b;
    b.GetEntradaCompeticion(3000).m_fTaquilla = 5.0f;
    b.GetEntradaCompeticion(1).m_fTelevision = 7.0f;
    b.GetEntradaCompeticion(5002).m_fTelevision = 11.0f;
    b.GetEntradaCompeticion(5002).m_fSponsor = 13.0f;
    // GetEntradaCompeticion creates an entry on first use and returns the same one afterwards, so
    // 5002 counts once. Entries are ordered by competition, not by arrival: 1 comes first though
    // 3000 was asked for earlier.
    ASSERT_EQ(b.m_aEntradas.GetNum(), 3);
    EXPECT_EQ(b.m_aEntradas[0].m_nCompeticion, 1u);
    EXPECT_EQ(b.TotalTelevision(), 7.0);
    // The television money of 5002 counts here and not in TotalTelevision, and its sponsor money
    // is in neither this total nor TotalSponsor.
    EXPECT_EQ(b.TotalEuropa(), 11.0);
    EXPECT_EQ(b.TotalSponsor(), 0.0);
    b.m_dSaldo = 42.0;
    CFlujoMemoria f;
    b.Escribir(f);
    // Date (4), count (4), three entries; no fields for a zero date.
    EXPECT_EQ(f.Bytes().size(), 4u + 4u + 3u * 23u);
    CLectorPrueba l(f.Bytes());
    CBalanceSemanal leido;
    // A value to be overwritten: reading an undated statement must reset the fields it does not
    // find.
    leido.m_dSaldo = 9.0;
    leido.Leer(l);
    EXPECT_EQ(leido.m_dSaldo, 0.0);
    EXPECT_FALSE(leido.m_Fecha.EsValida());
    EXPECT_EQ(leido.m_aEntradas.GetNum(), 3);
    EXPECT_EQ(leido.TotalTaquilla(), 5.0);
    // A dated statement carries every field.
    b.m_Fecha = CNXDate(3, 7, 2000);
    b.m_fSalarios = 3.0f;
    b.m_anSemanasPrestamo[3] = 4;
    CFlujoMemoria g;
    b.Escribir(g);
    CLectorPrueba l2(g.Bytes());
    CBalanceSemanal otro;
    otro.Leer(l2);
    EXPECT_EQ(otro.m_dSaldo, 42.0);
    EXPECT_EQ(otro.m_fSalarios, 3.0f);
    EXPECT_EQ(otro.m_anSemanasPrestamo[3], 4);
    // Reading must end exactly at the last byte, or a record stored after this one would be
    // misread.
    EXPECT_EQ(l2.GetPosition(), l2.GetSize());
}

// Two players on the same wage, one fit and uninsured, one injured and insured, separate what the
// squad costs from what the insurance pays back.
TEST_F(CPruebaClub, FinanzasDeLaPlantillaYSeguros)
{
    DarOficina();
    CJugador* sano = AnadirJugador(1, 5200000.0f);
    CJugador* asegurado = AnadirJugador(2, 5200000.0f);
    asegurado->m_nNivelSeguro = 3;
    asegurado->m_Lesion.m_nSemanas = 2;
    asegurado->m_Lesion.m_nTotal = 3;
    (void)sano;
    CCajaEquipo caja(Equipo());
    caja.FinanzasSemana();
    const CBalanceSemanal& b = *caja.GetBalanceSemana(0);
    // The factor is 1/52: 5,200,000 a year is about 100,000 a week, twice.
    EXPECT_FLOAT_EQ(b.m_fSalarios, 2 * 5200000.0f * 0.01923077f);
    EXPECT_EQ(b.m_anContadores[CONTADOR_SALARIOS], 2);
    // Premium: PrimaSeguro(3, 433,333) = 300,000, x 12 / 52.
    EXPECT_FLOAT_EQ(b.m_fSeguros, static_cast<float>(300000u * 12u / 52u));
    const float m = asegurado->m_Lesion.GetCoste() / 2;
    EXPECT_FLOAT_EQ(b.m_fHospitales, m);
    // Level 3 covers 100%, so the cover equals the hospital bill.
    EXPECT_FLOAT_EQ(b.m_fCoberturaTotal, m);
    // A fixed 100,000 plus one week's wage, about 200,000 in total.
    EXPECT_FLOAT_EQ(b.m_fIndemnizaciones, 100000.0f + 5200000.0f * 0.01923077f);
    EXPECT_EQ(b.m_nJugadorIndemnizado, 2);
}

// Premiums are a percentage of the amount with a minimum per level; levels outside 1 to 3 pay
// nothing.
TEST(Seguros, PrimasYCoberturas)
{
    struct Caso {
        int nivel;
        float importe;
        uint32_t prima;
    };
    // The rows fit 3%, 5% and 8% for levels 1 to 3, with minimums of 100,000, 200,000 and 300,000.
    // Level 1 on 2,000,000 gives 60,000, raised to 100,000. Level 3 on 12,345,678 gives 987,654,
    // cut down to whole thousands.
    const Caso casos[] = {{1, 2000000.0f, 100000},     {3, 12345678.0f, 987000}, {3, 600000000.0f, 48000000},
                          {4, 1e9f, 0},                {2, 10000000.0f, 500000}, {2, 1.0f, 200000},
                          {1, 4.0e9f, 120000000},      {0, 5e6f, 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(PrimaSeguro(c.nivel, c.importe), c.prima) << c.nivel << " " << c.importe;
    EXPECT_EQ(CoberturaSeguro(2), 50u);
    EXPECT_EQ(CoberturaSeguro(3), 100u);
    // Level 1 has a premium but no percentage cover.
    EXPECT_EQ(CoberturaSeguro(1), 0u);
}

// Which countries are active depends on the foreign-leagues option, then on the per-country
// settings, and on there being a human manager.
TEST_F(CPruebaClub, PaisesActivos)
{
    CAjustesPaises& a = *C::m_pAjustesPaises;
    EXPECT_TRUE(a.PaisActivo(22));
    EXPECT_FALSE(a.PaisActivo(30));
    Opcion(OPCION_LIGAS_EXTRANJERAS, true);
    for (uint8_t p : CAjustesPaises::kPaises)
        EXPECT_TRUE(a.PaisActivo(p)) << int(p);
    EXPECT_FALSE(a.PaisActivo(10));
    // Element 0 switches the per-country settings on. From then on only marked countries count, so
    // 22 is refused even with the option still set.
    a.m_aAjustes[0] = 1;
    a.m_aAjustes[CAjustesPaises::IndicePais(30)] = 1;
    EXPECT_TRUE(a.PaisActivo(30));
    EXPECT_FALSE(a.PaisActivo(22));
    C::m_pListaManagers->SetSize(0);  // no human managers yet: the ten again
    EXPECT_TRUE(a.PaisActivo(22));
}

// Marks from 0 to 255 are kept as a running mean per criterion and scaled to points that add up to
// at most 100.
TEST(Evaluacion, EjemplosDeLaDirectiva)
{
    CEvaluacionManager e;
    e.Acumular(0, 200);
    EXPECT_EQ(e.m_aValor[0], 200);
    EXPECT_EQ(e.Valor(0), 21);
    CEvaluacionManager f;
    // Whole-number means: (255 + 0) / 2 = 127, then (127 x 2 + 255) / 3 = 169.
    const uint8_t esperado[3] = {255, 127, 169};
    const uint8_t notas[3] = {255, 0, 255};
    for (int i = 0; i < 3; ++i) {
        f.Acumular(3, notas[i]);
        EXPECT_EQ(f.m_aValor[3], esperado[i]);
    }
    f.Acumular(10, 99);
    EXPECT_EQ(f.m_aValor[10], 50);  // (1 + 99) / 2
    CEvaluacionManager g;
    // Criteria outside the range are ignored; without that check these calls would write outside
    // the arrays.
    g.Acumular(15, 200);
    g.Acumular(-1, 200);
    EXPECT_EQ(g.Total(), 0);
    for (int i = 0; i < CEvaluacionManager::kNumCriterios; ++i)
        g.m_aValor[i] = 255;
    EXPECT_EQ(g.Total(), 100);
    // A count of 255 restarts: the next mark replaces the value.
    CEvaluacionManager h;
    // A plain mean would barely move: (10 x 255 + 90) / 256 = 10.
    h.m_aCuenta[2] = 255;
    h.m_aValor[2] = 10;
    h.Acumular(2, 90);
    EXPECT_EQ(h.m_aValor[2], 90);
    EXPECT_EQ(h.m_aCuenta[2], 1);
    CEvaluacionManager r;
    // A failed ASSERT inside Releer only leaves Releer; the wrapper stops this test too, before it
    // checks a record that was not read.
    ASSERT_NO_FATAL_FAILURE(Releer(h, 30u, r));
    EXPECT_EQ(r.m_aValor[2], 90);
}

}  // namespace
