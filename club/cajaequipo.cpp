// CCajaEquipo: bookings, loans, money available and the weekly and season
// steps of a team's money.
#include "club/cajaequipo.h"

#include "club/balancesemanal.h"
#include "club/cateringestadio.h"
#include "club/contratosponsor.h"
#include "club/contratotv.h"
#include "club/estadioequipoclub.h"
#include "club/humanoequipoclub.h"
#include "core/ajustespaises.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"

namespace {

// Keeps a percentage within 0..100: -5 becomes 0 and 130 becomes 100.
int32_t Acotar100(int32_t v)
{
    return v < 0 ? 0 : (v > 100 ? 100 : v);
}

// Without an options object, every option reads as off.
bool Opcion(int n)
{
    return CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(n);
}

// Turns the running week number into a slot of the office's balance array. Slots are reused once
// the number passes kNumSemanas.
int Semana()
{
    return static_cast<int>(CContextoJuego::m_nSemana % CHumanoEquipoClub::kNumSemanas);
}

}  // namespace

// The two changes are signed and are added before clamping: a confidence of 95 raised by 10 ends
// at 100. A team without a manager is left alone.
void AjustarConfianzas(CEquipo& equipo, int directiva, int publico)
{
    if (CManager* m = equipo.GetManager()) {
        m->m_nConfianzaDirectiva = Acotar100(m->m_nConfianzaDirectiva + directiva);
        m->m_nConfianzaPublico = Acotar100(m->m_nConfianzaPublico + publico);
    }
}

// Holds a reference to the team and a plain pointer to its office, so neither may go away while
// this object is used. The office may be null, and then only the team's own budget can move.
CCajaEquipo::CCajaEquipo(CEquipo& equipo) : m_Equipo(equipo), m_pOficina(OficinaClub(equipo)) {}

// The slot is worked out again at each call, so bookings follow the current week. Null means that
// the team has no office.
CBalanceSemanal* CCajaEquipo::Actual() const
{
    return m_pOficina ? &m_pOficina->m_aBalances[Semana()] : nullptr;
}

// The balance lives in two places, the week's sheet and the team's m_dPresupuesto, and both move
// by the same signed amount. Without an office the team's budget still moves.
void CCajaEquipo::AnotarSaldo(double x)
{
    if (x == 0.0)
        return;
    if (CBalanceSemanal* b = Actual())
        b->m_dSaldo += x;
    m_Equipo.m_dPresupuesto += x;
}

// Replaces both copies of the balance outright, so they agree afterwards whatever they held
// before.
void CCajaEquipo::SetSaldo(double x)
{
    if (CBalanceSemanal* b = Actual())
        b->m_dSaldo = x;
    m_Equipo.m_dPresupuesto = x;
}

// Common path of the simple bookings: campo picks the sheet's field to add to, and ingreso decides
// whether the cash goes through Ingreso or Gasto. The cash step also runs without an office, when
// there is no sheet to write on.
void CCajaEquipo::Anotar(float CBalanceSemanal::*campo, int contador, float x, bool ingreso)
{
    if (CBalanceSemanal* b = Actual()) {
        b->*campo += x;
        // A negative contador means that the field has no counter. Otherwise one is added per call
        // whatever the amount, so a booking of 0 still counts.
        if (contador >= 0)
            ++b->m_anContadores[contador];
    }
    if (ingreso)
        Ingreso(x);
    else
        Gasto(x);
}

void CCajaEquipo::AnotarFichaje(float x)
{
    Anotar(&CBalanceSemanal::m_fFichajes, CONTADOR_FICHAJES, x, false);
}

void CCajaEquipo::AnotarRescision(float x)
{
    Anotar(&CBalanceSemanal::m_fRescisiones, CONTADOR_RESCISIONES, x, false);
}

void CCajaEquipo::AnotarVentaCesion(float x)
{
    Anotar(&CBalanceSemanal::m_fVentas, CONTADOR_VENTAS, x, true);
}

void CCajaEquipo::AnotarSalarioJugadores(float x)
{
    Anotar(&CBalanceSemanal::m_fSalarios, CONTADOR_SALARIOS, x, false);
}

void CCajaEquipo::AnotarSalarioReembolsado(float x)
{
    Anotar(&CBalanceSemanal::m_fReembolsos, CONTADOR_REEMBOLSOS, x, true);
}

void CCajaEquipo::AnotarBonus(float x)
{
    Anotar(&CBalanceSemanal::m_fBonus, CONTADOR_BONUS, x, false);
}

void CCajaEquipo::AnotarPrima(float x)
{
    Anotar(&CBalanceSemanal::m_fPrimas, CONTADOR_PRIMAS, x, false);
}

void CCajaEquipo::AnotarSeguro(float x)
{
    Anotar(&CBalanceSemanal::m_fSeguros, CONTADOR_SEGUROS, x, false);
}

// Takes the full cost of treatment. What the insurance returns is booked apart as income, so the
// sheet shows both sides.
void CCajaEquipo::AnotarHospital(float x)
{
    Anotar(&CBalanceSemanal::m_fHospitales, kSinContador, x, false);
}

void CCajaEquipo::AnotarCoberturaMedia(float x)
{
    Anotar(&CBalanceSemanal::m_fCoberturaMedia, kSinContador, x, true);
}

void CCajaEquipo::AnotarCoberturaTotal(float x)
{
    Anotar(&CBalanceSemanal::m_fCoberturaTotal, kSinContador, x, true);
}

void CCajaEquipo::AnotarIndemnizacion(float x)
{
    Anotar(&CBalanceSemanal::m_fIndemnizaciones, CONTADOR_INDEMNIZACIONES, x, true);
}

void CCajaEquipo::AnotarSalarioEmpleados(float x)
{
    Anotar(&CBalanceSemanal::m_fSalariosEmpleados, CONTADOR_SALARIOS_EMPLEADOS, x, false);
}

void CCajaEquipo::AnotarIndemnizacionEmpleado(float x)
{
    // Compensation is added to the same field as staff wages, but the -1 leaves the wage counter
    // alone, so that counter tells wage payments only.
    Anotar(&CBalanceSemanal::m_fSalariosEmpleados, -1, x, false);
}

void CCajaEquipo::AnotarMulta(float x)
{
    Anotar(&CBalanceSemanal::m_fMultas, CONTADOR_MULTAS, x, false);
}

void CCajaEquipo::AnotarComprasCafeterias(float x)
{
    Anotar(&CBalanceSemanal::m_fComprasCafeterias, kSinContador, x, false);
}

void CCajaEquipo::AnotarNacionalizacion(float x)
{
    Anotar(&CBalanceSemanal::m_fNacionalizacion, kSinContador, x, false);
}

void CCajaEquipo::AnotarVentasCafeterias(float x)
{
    Anotar(&CBalanceSemanal::m_fVentasCafeterias, kSinContador, x, true);
}

void CCajaEquipo::AnotarComprasTienda(float x)
{
    Anotar(&CBalanceSemanal::m_fComprasTienda, kSinContador, x, false);
}

void CCajaEquipo::AnotarVentasTienda(float x)
{
    Anotar(&CBalanceSemanal::m_fVentasTienda, kSinContador, x, true);
}

void CCajaEquipo::AnotarPagoCredito(int ranura, float x)
{
    // A slot out of range stops the booking before any cash moves, so sheet and balance stay in
    // step.
    if (ranura < 0 || ranura >= CBalanceSemanal::kNumPrestamos)
        return;
    // Records the payment only; the outstanding loan is not reduced here.
    if (CBalanceSemanal* b = Actual())
        b->m_afPagoCredito[ranura] += x;
    Gasto(x);
}

// Interest has its own array beside the repayments, so the two parts of a loan's weekly cost can
// be told apart.
void CCajaEquipo::AnotarIntereses(int ranura, float x)
{
    if (ranura < 0 || ranura >= CBalanceSemanal::kNumPrestamos)
        return;
    if (CBalanceSemanal* b = Actual())
        b->m_afIntereses[ranura] += x;
    Gasto(x);
}

// Each call counts one match for the competition, so a match's gate money must be booked in a
// single call. The advertising, television and sponsor bookings leave that count alone.
void CCajaEquipo::AnotarTaquilla(uint32_t competicion, float x)
{
    if (CBalanceSemanal* b = Actual()) {
        CIngresosCompeticion& e = b->GetEntradaCompeticion(competicion);
        e.m_fTaquilla += x;
        ++e.m_nPartidos;
    }
    Ingreso(x);
}

void CCajaEquipo::AnotarVallas(uint32_t competicion, float x)
{
    if (CBalanceSemanal* b = Actual())
        b->GetEntradaCompeticion(competicion).m_fVallas += x;
    Ingreso(x);
}

// The amount goes into the competition's television field; IniciarBalances books the season's
// television contract through here.
void CCajaEquipo::AnotarIngreso(uint32_t competicion, float x)
{
    if (CBalanceSemanal* b = Actual())
        b->GetEntradaCompeticion(competicion).m_fTelevision += x;
    Ingreso(x);
}

void CCajaEquipo::AnotarSponsor(uint32_t competicion, float x)
{
    if (CBalanceSemanal* b = Actual())
        b->GetEntradaCompeticion(competicion).m_fSponsor += x;
    Ingreso(x);
}

// Slots count from 1, so slot 4 is stored at index 3. The amount replaces what was there and no
// cash moves: the caller must call Gasto itself and, if two costs share a slot, pass their sum.
void CCajaEquipo::SetPagoObra(int ranura, float x)
{
    if (CBalanceSemanal* b = Actual())
        if (ranura >= 1 && ranura <= CBalanceSemanal::kNumObras)
            b->m_afObras[ranura - 1] = x;
}

// The sheet has room for one id of this kind, so a later call in the same week replaces the
// earlier one.
void CCajaEquipo::SetUltimoFichaje(uint16_t id)
{
    if (CBalanceSemanal* b = Actual())
        b->m_nUltimoFichaje = id;
}

void CCajaEquipo::SetUltimoDespido(uint16_t id)
{
    if (CBalanceSemanal* b = Actual())
        b->m_nUltimoDespido = id;
}

void CCajaEquipo::SetUltimaVenta(uint16_t id)
{
    if (CBalanceSemanal* b = Actual())
        b->m_nUltimaVenta = id;
}

void CCajaEquipo::SetLocalPrima(uint16_t id)
{
    if (CBalanceSemanal* b = Actual())
        b->m_nLocalPrima = id;
}

void CCajaEquipo::SetVisitantePrima(uint16_t id)
{
    if (CBalanceSemanal* b = Actual())
        b->m_nVisitantePrima = id;
}

void CCajaEquipo::SetJugadorIndemnizado(uint16_t id)
{
    if (CBalanceSemanal* b = Actual())
        b->m_nJugadorIndemnizado = id;
}

// Reasons pile up as bits: 1 and then 4 leaves 5. Passing 0 wipes them all.
void CCajaEquipo::MarcarMulta(uint16_t bit)
{
    if (CBalanceSemanal* b = Actual())
        b->m_nMotivosMulta = bit ? static_cast<uint16_t>(b->m_nMotivosMulta | bit) : 0;
}

// The club ids sit in the competition's own entry, apart from the sheet-wide pair that
// SetLocalPrima and SetVisitantePrima write.
void CCajaEquipo::SetLocalEntrada(uint32_t competicion, uint16_t id)
{
    if (CBalanceSemanal* b = Actual())
        b->GetEntradaCompeticion(competicion).m_nLocal = id;
}

void CCajaEquipo::SetVisitanteEntrada(uint32_t competicion, uint16_t id)
{
    if (CBalanceSemanal* b = Actual())
        b->GetEntradaCompeticion(competicion).m_nVisitante = id;
}

// Sets the outstanding amount of a slot and pays x in as cash. Passing 0 clears the loan without
// moving money. The term is set apart, through SetPlazoPrestamo.
void CCajaEquipo::SetPrestamo(int ranura, float x)
{
    if (ranura < 0 || ranura >= CBalanceSemanal::kNumPrestamos)
        return;
    if (CBalanceSemanal* b = Actual()) {
        // Credit received adds up over the week, while the outstanding amount is replaced, both on
        // the sheet and in the office. The office pointer needs no test of its own, since a sheet
        // exists only with an office.
        b->m_afCreditoRecibido[ranura] += x;
        b->m_afPrestamo[ranura] = x;
        m_pOficina->m_afPrestamos[ranura] = x;
    }
    if (x != 0.0f)
        Ingreso(x);
}

void CCajaEquipo::SetPlazoPrestamo(int ranura, uint32_t semanas)
{
    if (ranura < 0 || ranura >= CBalanceSemanal::kNumPrestamos || !m_pOficina)
        return;
    m_pOficina->SetPlazoPrestamo(ranura, semanas);
}

// Early repayment: the whole outstanding amount plus 12 percent of it. A loan of 100,000 costs
// 100,000 and 12,000 of interest, whatever time was left.
void CCajaEquipo::CancelarPrestamo(int ranura)
{
    if (ranura < 0 || ranura >= CBalanceSemanal::kNumPrestamos)
        return;
    if (CBalanceSemanal* b = Actual()) {
        // The amount must be read before SetPrestamo puts the slot at 0, or there would be nothing
        // to charge.
        const float f = b->m_afPrestamo[ranura];
        if (f != 0.0f) {
            AnotarPagoCredito(ranura, f);
            AnotarIntereses(ranura, f * 0.12f);
        }
    }
    // Both resets also run when nothing is owed, which leaves the slot empty with no term.
    SetPrestamo(ranura, 0.0f);
    SetPlazoPrestamo(ranura, 0);
}

void CCajaEquipo::SetSemanasPrestamo(int ranura, int n)
{
    if (m_pOficina)
        m_pOficina->SetSemanasPrestamo(ranura, n);
}

float CCajaEquipo::GetPrestamoSemana(int semana, int ranura) const
{
    return m_pOficina ? m_pOficina->GetPrestamoSemana(semana, ranura) : 0.0f;
}

int CCajaEquipo::GetSemanasPrestamo(int semana, int ranura) const
{
    return m_pOficina ? m_pOficina->GetSemanasPrestamo(semana, ranura) : 0;
}

// Reads the office's own copy of the loan, whereas GetPrestamoSemana asks for a given week.
// Without an office, or with a slot out of range, the answer is 0.
float CCajaEquipo::GetPrestamoActual(int ranura) const
{
    return (m_pOficina && ranura >= 0 && ranura < CBalanceSemanal::kNumPrestamos) ? m_pOficina->m_afPrestamos[ranura]
                                                                                  : 0.0f;
}

// This is the office's m_anPlazos, not the week count on the sheet that FinanzasSemana divides by.
uint32_t CCajaEquipo::GetPlazoPrestamo(int ranura) const
{
    return (m_pOficina && ranura >= 0 && ranura < CBalanceSemanal::kNumPrestamos) ? m_pOficina->m_anPlazos[ranura] : 0;
}

// Limits the money on offer to what the balance can cover. With a balance of 500, a target of 300
// gives 300; with a balance of 200, the same target gives 200.
void CCajaEquipo::SetDineroDisponible(double objetivo)
{
    CBalanceSemanal* b = Actual();
    if (!b)
        return;
    if (b->m_dSaldo > objetivo)
        b->m_fDisponible = static_cast<float>(objetivo);
    else if (objetivo >= 0.0)
        b->m_fDisponible = static_cast<float>(b->m_dSaldo);
    else
        b->m_fDisponible = 0.0f;
}

float CCajaEquipo::GetValorSemana(int semana) const
{
    const CBalanceSemanal* b = GetBalanceSemana(semana);
    return b ? b->m_fDisponible : 0.0f;
}

// Accepts a running week number as well as a slot, since it wraps at kNumSemanas. A week that far
// back therefore returns the newer sheet in its slot. The getters below turn the null of a
// negative week or a team without an office into 0 or null.
CBalanceSemanal* CCajaEquipo::GetBalanceSemana(int semana) const
{
    if (!m_pOficina || semana < 0)
        return nullptr;
    return &m_pOficina->m_aBalances[semana % CHumanoEquipoClub::kNumSemanas];
}

double CCajaEquipo::GetSaldoSemana(int semana) const
{
    const CBalanceSemanal* b = GetBalanceSemana(semana);
    return b ? b->m_dSaldo : 0.0;
}

// The date returned lies inside the sheet, so it changes when the slot is reused; copy it to keep
// it.
const CNXDate* CCajaEquipo::GetDatosSemana(int semana) const
{
    const CBalanceSemanal* b = GetBalanceSemana(semana);
    return b ? &b->m_Fecha : nullptr;
}

double CCajaEquipo::TotalIngresosSemana(int semana) const
{
    const CBalanceSemanal* b = GetBalanceSemana(semana);
    return b ? b->TotalIngresos() : 0.0;
}

double CCajaEquipo::TotalGastosSemana(int semana) const
{
    const CBalanceSemanal* b = GetBalanceSemana(semana);
    return b ? b->TotalGastos() : 0.0;
}

// Two percent of m_fPresupuesto, the team's base budget, not of the running m_dPresupuesto: a base
// of 10,000,000 gives 200,000.
double CCajaEquipo::GetIngresoInicial() const
{
    return static_cast<double>(m_Equipo.m_fPresupuesto) * 0.02;
}

// Books one whole week on the current sheet. Nothing here guards against a second call, which
// would charge the week again, so it must run once a week and before the week number moves on.
// Teams without an office are skipped.
void CCajaEquipo::FinanzasSemana()
{
    CHumanoEquipoClub* oficina = m_pOficina;
    if (!oficina)
        return;
    CBalanceSemanal& b = *Actual();
    // 1. Loans: interest and the week's repayment; the outstanding amount
    // falls when the next week opens.
    for (int r = 0; r < CBalanceSemanal::kNumPrestamos; ++r) {
        // For 120,000 with 12 weeks left, interest is 120,000 x 0.12 / 12 = 1,200 and the
        // repayment is 10,000. The n != 0 test also protects both divisions.
        const float f = b.m_afPrestamo[r];
        const uint32_t n = b.m_anSemanasPrestamo[r];
        if (f > 0.0f && n != 0) {
            AnotarIntereses(r, f * 0.12f / static_cast<float>(n));
            const float pago = f / static_cast<float>(n);
            AnotarPagoCredito(r, pago < f ? pago : f);
        }
    }
    // Null when the team has no stadium or has one of another type; works, pitch, catering and
    // shop sales are then skipped, while wages are still paid.
    auto* estadio = dynamic_cast<CEstadioEquipoClub*>(m_Equipo.m_pEstadioEquipo);
    if (estadio) {
        // 2. Works instalments of slots 1..4.
        const float costes[4] = {estadio->m_fCoste1, estadio->m_fCoste2, estadio->m_fCoste3, estadio->m_fCoste4};
        const uint32_t semanas[4] = {estadio->m_nSemanas1, estadio->m_nSemanas2, estadio->m_nSemanas3,
                                     estadio->m_nSemanas4};
        for (int s = 0; s < 4; ++s) {
            if (semanas[s] == 0)
                continue;
            SetPagoObra(s + 1, costes[s]);
            Gasto(costes[s]);
            if (semanas[s] == 1) {
                // Slots 1 to 3 send 1007, 1008 and 1009. Slot 4 sends 1010 for types 1 and 3, and
                // shares 1009 with slot 3 for its other types.
                uint32_t aviso = 1007 + static_cast<uint32_t>(s);
                if (s == 3 && estadio->m_nTipo4 != 1 && estadio->m_nTipo4 != 3)
                    aviso = 1009;
                EnviarAvisoEquipo(m_Equipo, aviso);
            }
        }
        // The catering outlet under construction pays its own instalment,
        // booked with slot 4's works payment and beside its work.
        if (const float cuota = estadio->CuotaPuestoEnObras(); cuota > 0.0f) {
            // SetPagoObra replaces the slot's amount, so slot 4's instalment is added in again,
            // but only cuota is charged because the loop has already paid the rest. With 20,000
            // and 5,000 the sheet shows 25,000 and this Gasto takes 5,000.
            SetPagoObra(4, (semanas[3] != 0 ? costes[3] : 0.0f) + cuota);
            Gasto(cuota);
        }
        // 3. Pitch repair.
        if (estadio->m_nCesped == 0) {
            const float pago = estadio->m_bActivo3 ? estadio->m_fCoste3 : 0.0f;
            SetPagoObra(3, pago);
            Gasto(pago);
            EnviarAvisoEquipo(m_Equipo, 1006);
        }
        // 4. Groundsman.
        const CEmpleado* jardinero = oficina->GetEmpleado(EMPLEADO_JARDINERO);
        // Without a groundsman the pitch's ceiling is 50.
        const uint32_t v = jardinero ? jardinero->GetEfecto() : 50;
        if (v != estadio->m_nCespedMaximo) {
            // The old ceiling is needed after the new one is stored, to rescale the grass in
            // proportion: 40 out of 50 becomes 64 when the ceiling rises to 80. From a ceiling of
            // 0 there is no proportion, so the grass starts at the new ceiling.
            const uint32_t antiguo = estadio->m_nCespedMaximo;
            estadio->m_nCespedMaximo = static_cast<uint8_t>(v);
            estadio->m_nCesped =
                static_cast<uint8_t>(antiguo ? static_cast<uint32_t>(estadio->m_nCesped) * v / antiguo : v);
        }
        // 5. Works progress.
        estadio->AvanzarObras(m_Equipo, false, 0);
        // 6.
        if (!Opcion(OPCION_FINANZAS_AUTOMATICAS) && !jardinero && estadio->m_nCesped == v / 2)
            EnviarAvisoEquipo(m_Equipo, 1086);
    }
    // 7. Staff wages: millions a year, paid by the week. The product is taken
    // wide, since a 16-bit wage times a million does not fit 32 bits.
    for (int k = 0; k < CHumanoEquipoClub::kNumEmpleados; ++k)
        if (const CEmpleado* e = oficina->GetEmpleado(k))
            AnotarSalarioEmpleados(static_cast<float>(static_cast<uint64_t>(e->m_nSueldo) * 1000000u / 52u));
    // 8. Squad wages, insurance and injuries.
    for (int i = 0; i < m_Equipo.GetNumJugadores(); ++i) {
        CJugador* j = m_Equipo.GetJugador(i);
        if (!j)
            continue;
        const float sueldo = j->m_Contrato.m_fSueldo;
        // One fifty-second of the yearly wage: 52,000 a year is about 1,000 a week.
        const float f = sueldo * 0.01923077f;
        AnotarSalarioJugadores(f);
        // Insurance level, with 0 for none. The premium is worked out on a twelfth of the yearly
        // wage and then spread from months to weeks. The multiplication by 12 has to come before
        // the division, as 12u / 52u alone is 0.
        const int L = j->m_nNivelSeguro;
        if (L != 0)
            AnotarSeguro(static_cast<float>(PrimaSeguro(L, sueldo * 0.083333336f) * 12u / 52u));
        const uint32_t d = j->m_Lesion.m_nSemanas;
        if (d != 0) {
            // The injury's cost, spread over what is left of it.
            const float m = j->m_Lesion.GetCoste() / static_cast<float>(d);
            // The hospital is charged whether or not he is insured. Any insurance level then
            // returns the week's wage, and levels 2 and 3 also return a percentage of this cost.
            AnotarHospital(m);
            if (L != 0) {
                AnotarSalarioReembolsado(f);
                if (L == 2)
                    AnotarCoberturaMedia(static_cast<float>(CoberturaSeguro(2)) * m * 0.01f);
                if (L == 3) {
                    AnotarCoberturaTotal(static_cast<float>(CoberturaSeguro(3)) * m * 0.01f);
                    // On top of the wage already refunded, level 3 pays ExtraSeguro and the week's
                    // wage once more. With several such players, the sheet keeps the id of the
                    // last one in squad order.
                    AnotarIndemnizacion(static_cast<float>(ExtraSeguro(*j)) + f);
                    SetJugadorIndemnizado(static_cast<uint16_t>(j->m_nId));
                }
            }
        }
    }
    // 9. The second player list.
    for (CJugador* j : m_Equipo.m_aJuveniles)
        if (j)
            AnotarSalarioJugadores(j->m_Contrato.m_fSueldo * 0.01923077f);
    const uint32_t semana = static_cast<uint32_t>(Semana());
    // 10. Catering.
    if (estadio) {
        // The week is simulated first, and its sales and purchases are read afterwards. The
        // automatic orders must stay below those readings: placed earlier, they would be in
        // GastoCompras and be charged twice.
        oficina->m_Catering.SimularSemana(m_Equipo, semana, m_Equipo.GetAforo(), estadio->m_Catering, 3, 0);
        AnotarVentasCafeterias(static_cast<float>(oficina->m_Catering.IngresoVentas(semana, 0, CCatering::kTodosProductos)));
        AnotarComprasCafeterias(static_cast<float>(oficina->m_Catering.GastoCompras(semana, 0, CCatering::kTodosProductos)));
        oficina->m_Catering.AvisosSemana(semana, m_Equipo);
        if (oficina->m_bCateringAutomatico) {
            // The automatic orders are charged now: their batches carry this
            // week's key, whose purchases have just been booked.
            AnotarComprasCafeterias(oficina->m_Catering.PedidosAutomaticos(semana, estadio->m_Catering, m_Equipo));
        }
        // 11. Shop.
        if (estadio->GetNumTiendas() >= 1) {
            // Vender both runs the week's sales and returns the amount booked as purchases, so it
            // has to come before the week's income is read.
            AnotarComprasTienda(oficina->m_Merchandising.Vender(m_Equipo, static_cast<int>(estadio->GetNumTiendas()), false));
            AnotarVentasTienda(static_cast<float>(oficina->m_Merchandising.IngresosSemana(static_cast<int>(semana))));
        }
    }
    // 12. Automatic shop.
    if (oficina->m_bTiendaAutomatica)
        oficina->m_Merchandising.Automatico(static_cast<int>(m_Equipo.m_nNivel));
}

// Opens a season's accounts. In 2000, or with no current date, the club starts from its base
// budget; in later years it carries over its most recent sheet.
void CCajaEquipo::IniciarBalances()
{
    const int ano = CContextoJuego::m_pFechaActual ? CContextoJuego::m_pFechaActual->GetYear() : 2000;
    if (CHumanoEquipoClub* oficina = m_pOficina) {
        if (ano == 2000) {
            SetSaldo(static_cast<double>(m_Equipo.m_fPresupuesto));
        } else {
            // Looks for the sheet with the latest date. Between equal dates the higher slot wins,
            // because the test is "not earlier".
            int ultima = 0;
            for (int i = 1; i < CHumanoEquipoClub::kNumSemanas; ++i)
                if (!(oficina->m_aBalances[i].m_Fecha < oficina->m_aBalances[ultima].m_Fecha))
                    ultima = i;
            const int actual = Semana();
            // The whole sheet is copied, loans included. This must come before the later slots are
            // cleared, since the newest sheet may be one of them.
            if (ultima != actual)
                oficina->m_aBalances[actual] = oficina->m_aBalances[ultima];
            // The team's budget is brought level with the carried sheet before the season's income
            // is added, because AnotarSaldo adds to both copies.
            m_Equipo.m_dPresupuesto = oficina->m_aBalances[actual].m_dSaldo;
            for (int i = actual + 1; i < CHumanoEquipoClub::kNumSemanas; ++i)
                oficina->m_aBalances[i].Limpiar();
            AnotarSaldo(GetIngresoInicial());
            // The television contract is held in millions, so 3 pays 3,000,000; the sponsor's
            // league amount is booked as it stands.
            if (oficina->m_pContratoTV)
                AnotarIngreso(m_Equipo.m_nCompeticion, static_cast<float>(oficina->m_pContratoTV->m_nTodos) * 1000000.0f);
            if (oficina->m_pSponsor)
                AnotarSponsor(m_Equipo.m_nCompeticion, oficina->m_pSponsor->m_fLiga);
        }
    } else {
        // A team without an office has no sheets to carry over. After 2000 it gets the average of
        // its base budget and its division's: 4,000,000 and 6,000,000 give 5,000,000.
        m_Equipo.m_dPresupuesto = ano == 2000 ? static_cast<double>(m_Equipo.m_fPresupuesto)
                                              : (static_cast<double>(m_Equipo.m_fPresupuesto) +
                                                 m_Equipo.GetPresupuestoDivision()) * 0.5;
    }
    // This part applies with or without an office: the stadium takes its category from the team's
    // level, and its four prices go back to 0.
    if (auto* estadio = dynamic_cast<CEstadioEquipoClub*>(m_Equipo.m_pEstadioEquipo)) {
        estadio->m_nCategoria = static_cast<uint8_t>(m_Equipo.m_nNivel);
        for (int i = 0; i < 4; ++i)
            estadio->m_anPrecios[i] = 0;
    }
    // The season's three values: no squad bonus, no win bonus, and the ticket price back to its
    // start. The win bonus had been given the ticket's 1,500, which the board's arrows, stepping by
    // a million, could not take down to nothing.
    m_Equipo.m_nSegundaPrima = 0;
    m_Equipo.m_nPrimaPartido = 0;
    m_Equipo.m_nPrecioEntrada = 1500;
}
