// CCajaEquipo: the money of a team: every booking of income and expense
// (each moves the current week's statement of the club office and the team's
// cash together; without an office only the cash moves), the four loan
// slots, the money available for transfers, the statement reads, the Sunday
// finances and the season start of the statements (the office opens the
// week on the team's Monday step). A short-lived view over the team record:
// CCajaEquipo(equipo).
#pragma once
#include <cstdint>

class CBalanceSemanal;
class CEquipo;
class CHumanoEquipoClub;
class CNXDate;

class CCajaEquipo {
public:
    explicit CCajaEquipo(CEquipo& equipo);

    // ---- Bookings (pesetas; an expense is given positive) ----
    void AnotarSaldo(double x);  // nothing for exactly 0
    void SetSaldo(double x);     // balance and cash set to x
    void AnotarPagoCredito(int ranura, float x);
    void AnotarIntereses(int ranura, float x);
    void AnotarFichaje(float x);
    void AnotarRescision(float x);
    void AnotarVentaCesion(float x);
    void AnotarSalarioJugadores(float x);
    void AnotarSalarioReembolsado(float x);
    void AnotarBonus(float x);
    void AnotarPrima(float x);
    void AnotarSeguro(float x);
    void AnotarHospital(float x);
    void AnotarCoberturaMedia(float x);
    void AnotarCoberturaTotal(float x);
    void AnotarIndemnizacion(float x);
    void AnotarSalarioEmpleados(float x);
    // A dismissed staff member's compensation, a staff cost: with the staff wages, counting no one
    // paid (the contract terminations' row counts and names players).
    void AnotarIndemnizacionEmpleado(float x);
    void AnotarMulta(float x);
    void AnotarComprasCafeterias(float x);
    void AnotarNacionalizacion(float x);
    void AnotarVentasCafeterias(float x);
    void AnotarComprasTienda(float x);
    void AnotarVentasTienda(float x);
    void AnotarTaquilla(uint32_t competicion, float x);
    void AnotarVallas(uint32_t competicion, float x);
    void AnotarIngreso(uint32_t competicion, float x);  // TV income
    void AnotarSponsor(uint32_t competicion, float x);
    // Fields set without booking.
    void SetPagoObra(int ranura, float x);  // works slot 1..4
    void SetUltimoFichaje(uint16_t id);
    void SetUltimoDespido(uint16_t id);
    void SetUltimaVenta(uint16_t id);
    void SetLocalPrima(uint16_t id);
    void SetVisitantePrima(uint16_t id);
    void SetJugadorIndemnizado(uint16_t id);
    void MarcarMulta(uint16_t bit);  // 0 clears the reasons
    void SetLocalEntrada(uint32_t competicion, uint16_t id);
    void SetVisitanteEntrada(uint32_t competicion, uint16_t id);

    // ---- Loans (slots 0..3) ----
    void SetPrestamo(int ranura, float x);
    void SetPlazoPrestamo(int ranura, uint32_t semanas);
    void CancelarPrestamo(int ranura);
    void SetSemanasPrestamo(int ranura, int n);
    float GetPrestamoSemana(int semana, int ranura) const;
    int GetSemanasPrestamo(int semana, int ranura) const;
    float GetPrestamoActual(int ranura) const;  // 0 without an office
    uint32_t GetPlazoPrestamo(int ranura) const;

    // ---- Money available for transfers ----
    // The target when the balance is above it; else the balance when the
    // target is 0 or more; else 0.
    void SetDineroDisponible(double objetivo);
    float GetValorSemana(int semana) const;

    // ---- Reads (an office is required) ----
    CBalanceSemanal* GetBalanceSemana(int semana) const;
    double GetSaldoSemana(int semana) const;
    const CNXDate* GetDatosSemana(int semana) const;
    double TotalIngresosSemana(int semana) const;
    double TotalGastosSemana(int semana) const;

    // ---- Steps ----
    // Sunday: loans, works, pitch, staff and player wages, insurance,
    // catering and shop (nothing without an office).
    void FinanzasSemana();
    // Season start: re-bases the statements and the cash.
    void IniciarBalances();
    double GetIngresoInicial() const;

private:
    static constexpr int kSinContador = -1;  // a category without a booking counter

    CBalanceSemanal* Actual() const;
    // Adds x to a category of the current statement (and to its counter),
    // then moves the balance and the cash.
    void Anotar(float CBalanceSemanal::*campo, int contador, float x, bool ingreso);
    void Gasto(float x) { AnotarSaldo(-static_cast<double>(x)); }
    void Ingreso(float x) { AnotarSaldo(static_cast<double>(x)); }

    CEquipo& m_Equipo;
    CHumanoEquipoClub* m_pOficina;
};

// Changes the board's and the public's confidence in the team's manager
// (each kept within 0..100); nothing without a manager.
void AjustarConfianzas(CEquipo& equipo, int directiva, int publico);
