// CBalanceSemanal: one weekly statement of a club office (its running balance
// and every income and expense booked in the week, by category, with the
// per-competition income entries CIngresosCompeticion). The statement of the
// current week is the club's cash book; the other 51 are its history.
//
// Stream form (little-endian): u8 day, u8 month, u16 year of the date; when
// the date is valid: f64 balance, the 26 f32 amounts from transfer fees to
// catering sales in field order, the 11 u8 counters, u32 home attendance, the
// 7 u16 ids, f32 money available, and per loan slot 0..3 f32 outstanding,
// f32 repayment, f32 interest, f32 received, u8 weeks left; then always u32
// entry count and per entry u16 competition id, u8 matches booked, u16 home
// and u16 away team id, f32 gate, hoardings, TV and sponsor income.
#pragma once
#include <cstdint>

#include "core/fecha.h"
#include "platform/lienzo/lista.h"

class CNXInputStream;
class CNXOutputStream;

// The weekly tax on a positive closing balance, in hundredths of it (the cash charge).
constexpr unsigned kPorcentajeCargoCaja = 1;

// Income of one competition in one week (pesetas).
struct CIngresosCompeticion {
    uint32_t m_nCompeticion = 0;  // competition id (16 bits on disk)
    float m_fTaquilla = 0.0f;     // gate receipts
    float m_fVallas = 0.0f;       // hoarding income
    float m_fTelevision = 0.0f;   // TV income
    float m_fSponsor = 0.0f;      // sponsor income
    uint16_t m_nLocal = 0;        // home team of the last match booked
    uint16_t m_nVisitante = 0;    // away team of that match
    uint8_t m_nPartidos = 0;      // matches booked (each gate-receipt booking)
};

// The counters of a statement, in stream order.
enum EContadorBalance : int {
    CONTADOR_FICHAJES = 0,
    CONTADOR_RESCISIONES,
    CONTADOR_VENTAS,
    CONTADOR_SALARIOS,
    CONTADOR_REEMBOLSOS,
    CONTADOR_BONUS,
    CONTADOR_PRIMAS,
    CONTADOR_SEGUROS,
    CONTADOR_SALARIOS_EMPLEADOS,
    CONTADOR_MULTAS,
    CONTADOR_INDEMNIZACIONES,
    NUM_CONTADORES
};

class CBalanceSemanal {
public:
    static constexpr int kNumPrestamos = 4;
    static constexpr int kNumObras = 4;
    static constexpr int kNumImportes = 26;  // streamed f32 amounts, fichajes .. ventas cafeterias
    static constexpr int kNumIds = 7;
    // The continental club cups, whose TV income the statements show apart.
    static bool EsCopaContinental(uint32_t competicion)
    {
        return competicion == 5000 || competicion == 5002 || competicion == 5004;
    }

    double m_dSaldo = 0.0;                            // balance, pesetas
    float m_afPrestamo[kNumPrestamos] = {};            // outstanding per loan slot
    float m_afPagoCredito[kNumPrestamos] = {};         // repayments this week (expense)
    float m_afIntereses[kNumPrestamos] = {};           // interest this week (expense)
    float m_afCreditoRecibido[kNumPrestamos] = {};     // loans received this week (income)
    // The 26 streamed amounts, in stream order.
    float m_fFichajes = 0.0f;            // transfer fees paid (expense)
    float m_fRescisiones = 0.0f;         // contract compensations (expense)
    float m_fVentas = 0.0f;              // sales and loan fees (income)
    float m_fSalarios = 0.0f;            // player wages (expense)
    float m_fReembolsos = 0.0f;          // wages refunded by insurance (income)
    float m_fBonus = 0.0f;               // player bonuses (expense)
    float m_fPrimas = 0.0f;              // match premiums (expense)
    float m_fSeguros = 0.0f;             // insurance premiums (expense)
    float m_fHospitales = 0.0f;          // medical costs (expense)
    float m_fCoberturaMedia = 0.0f;      // medical cover, level 2 (income)
    float m_fCoberturaTotal = 0.0f;      // medical cover, level 3 (income)
    float m_fIndemnizaciones = 0.0f;     // insurance payouts (income)
    float m_fSalariosEmpleados = 0.0f;   // staff wages (expense)
    float m_afObras[kNumObras] = {};     // works instalments of slots 1..4 (set, not added)
    float m_fMultas = 0.0f;              // fines (expense)
    float m_fCartera = 0.0f;             // transfer portfolio (expense)
    float m_fMantenimiento = 0.0f;       // stadium maintenance (expense)
    float m_fCargoCaja = 0.0f;           // kPorcentajeCargoCaja % of a positive balance (expense)
    float m_fComprasTienda = 0.0f;       // shop stock (expense)
    float m_fVentasTienda = 0.0f;        // shop sales (income)
    float m_fComprasCafeterias = 0.0f;   // catering purchases (expense)
    float m_fNacionalizacion = 0.0f;     // nationalization costs (expense)
    float m_fVentasCafeterias = 0.0f;    // catering sales (income)
    float m_fDisponible = 0.0f;          // money available for transfers
    uint32_t m_nAsistencia = 0;          // home spectators of the week, then their average
    uint16_t m_nUltimoFichaje = 0;       // last player bought
    uint16_t m_nUltimoDespido = 0;       // last player released
    uint16_t m_nUltimaVenta = 0;         // last player sold
    uint16_t m_nLocalPrima = 0;          // home team of the match whose win premium was paid
    uint16_t m_nVisitantePrima = 0;      // away team of that match
    uint16_t m_nMotivosMulta = 0;        // one bit per fine reason (1, 2, 4, 8, 16)
    uint16_t m_nJugadorIndemnizado = 0;  // last player whose top insurance paid out
    uint8_t m_anSemanasPrestamo[kNumPrestamos] = {};  // instalments left per loan slot
    uint8_t m_anContadores[NUM_CONTADORES] = {};      // bookings this week per category
    CNXDate m_Fecha;                     // the week's Monday; zero while unused
    CLista<CIngresosCompeticion> m_aEntradas;  // sorted by competition id

    // Clears every amount, counter, id, loan field, the date and the entries.
    void Limpiar();
    // The entry of a competition, inserted zeroed at its sorted place when missing.
    CIngresosCompeticion& GetEntradaCompeticion(uint32_t competicion);
    // Index of a competition's entry, or -1.
    int BuscarEntrada(uint32_t competicion) const;
    // Opens a zeroed entry at index i.
    CIngresosCompeticion& InsertarEntrada(int i, uint32_t competicion);
    // Cuts the entries or extends them with zeroed ones.
    void SetNumEntradas(int n) { m_aEntradas.SetSize(n); }

    // Row sums of the cash screens.
    double TotalTaquilla() const;
    double TotalVallas() const;
    double TotalTelevision() const;  // every competition but 5000, 5002, 5004
    double TotalSponsor() const;     // every competition but 5000 and 5002
    double TotalEuropa() const;      // TV income of 5000, 5002 and 5004
    double TotalPrestamos() const;   // loans received
    double TotalObras() const;
    double TotalCreditos() const;    // repayments and interest
    double TotalVarios() const;      // portfolio, maintenance, cash charge, shop and catering purchases
    double TotalIngresos() const;
    double TotalGastos() const;

    // Throws the stream's integer on a short transfer (the office's Save and
    // Load catch it).
    void Escribir(CNXOutputStream& f) const;
    void Leer(CNXInputStream& f);

private:
    // The 26 streamed amounts in stream order.
    float* Importe(int i);
    const float* Importe(int i) const { return const_cast<CBalanceSemanal*>(this)->Importe(i); }
    // The fields of a statement in use, named once for its save and its load (`Balance` is
    // `const CBalanceSemanal` to write, `CBalanceSemanal` to read).
    template <class Paso, class Balance>
    static void CamposUsado(Paso paso, Balance& b);
};
