// CBalanceSemanal: entries, totals and stream of a weekly statement.
#include "club/balancesemanal.h"

#include <utility>

#include "core/busquedaordenada.h"
#include "core/registroflujo.h"
#include "core/suma.h"
#include "platform/lienzo/flujo.h"

// Holds one week's figures and sums them on demand; no total is stored, so a changed amount shows
// in the next call. The income per competition lies in a list ordered by id, and both lookups
// search it by that order, so an insertion must keep it. Saving and loading walk the same field
// templates, which keeps the two directions in step: a change of order there changes the stream.
void CBalanceSemanal::Limpiar()
{
    *this = CBalanceSemanal();
}

float* CBalanceSemanal::Importe(int i)
{
    // The row order is the stream order, because CamposUsado walks the indices 0 to 25. The works
    // slots take 13 to 16. The table holds addresses inside this object, so it is built on each
    // call, and i is not checked.
    float* const kCampos[kNumImportes] = {
        &m_fFichajes,        &m_fRescisiones,       &m_fVentas,          &m_fSalarios,
        &m_fReembolsos,      &m_fBonus,             &m_fPrimas,          &m_fSeguros,
        &m_fHospitales,      &m_fCoberturaMedia,    &m_fCoberturaTotal,  &m_fIndemnizaciones,
        &m_fSalariosEmpleados, &m_afObras[0],       &m_afObras[1],       &m_afObras[2],
        &m_afObras[3],       &m_fMultas,            &m_fCartera,         &m_fMantenimiento,
        &m_fCargoCaja,       &m_fComprasTienda,     &m_fVentasTienda,    &m_fComprasCafeterias,
        &m_fNacionalizacion, &m_fVentasCafeterias,
    };
    return kCampos[i];
}

int CBalanceSemanal::BuscarEntrada(uint32_t competicion) const
{
    const int i =
        BuscarOrdenado(m_aEntradas.GetNum(), competicion, [&](int k) { return m_aEntradas[k].m_nCompeticion; });
    // Callers get exactly -1 for a miss, whichever negative value the search gives.
    return i >= 0 ? i : -1;
}

// The index is taken as given: it must be the sorted place of the id, or later searches can miss
// entries.
CIngresosCompeticion& CBalanceSemanal::InsertarEntrada(int i, uint32_t competicion)
{
    CIngresosCompeticion nueva;
    nueva.m_nCompeticion = competicion;
    m_aEntradas.Insert(i, nueva);
    // Use the reference before the next insertion, which shifts the entries behind it.
    return m_aEntradas[i];
}

CIngresosCompeticion& CBalanceSemanal::GetEntradaCompeticion(uint32_t competicion)
{
    // One search gives both answers: the entry itself, or the place where it belongs. With 5000
    // and 5004 stored, asking for 5002 gives index 1, and inserting there keeps the order.
    const int bajo =
        PrimeroQueCumple(m_aEntradas.GetNum(), [&](int i) { return m_aEntradas[i].m_nCompeticion >= competicion; });
    if (bajo < m_aEntradas.GetNum() && m_aEntradas[bajo].m_nCompeticion == competicion)
        return m_aEntradas[bajo];
    return InsertarEntrada(bajo, competicion);
}

double CBalanceSemanal::TotalTaquilla() const
{
    return SumaDe<double>(m_aEntradas, &CIngresosCompeticion::m_fTaquilla);
}

double CBalanceSemanal::TotalVallas() const
{
    return SumaDe<double>(m_aEntradas, &CIngresosCompeticion::m_fVallas);
}

double CBalanceSemanal::TotalTelevision() const
{
    // This filter is the exact opposite of the one in TotalEuropa, so the two rows together count
    // each entry's TV income once.
    return SumaDe<double>(m_aEntradas, &CIngresosCompeticion::m_fTelevision,
                          [](const CIngresosCompeticion& e) { return !EsCopaContinental(e.m_nCompeticion); });
}

double CBalanceSemanal::TotalSponsor() const
{
    return SumaDe<double>(m_aEntradas, &CIngresosCompeticion::m_fSponsor, [](const CIngresosCompeticion& e) {
        // 5004 stays in this row, so EsCopaContinental does not fit here. TotalIngresos applies no
        // such filter and adds the sponsor income of every entry.
        return e.m_nCompeticion != 5000 && e.m_nCompeticion != 5002;
    });
}

double CBalanceSemanal::TotalEuropa() const
{
    return SumaDe<double>(m_aEntradas, &CIngresosCompeticion::m_fTelevision,
                          [](const CIngresosCompeticion& e) { return EsCopaContinental(e.m_nCompeticion); });
}

double CBalanceSemanal::TotalPrestamos() const
{
    return SumaDe<double>(m_afCreditoRecibido, std::identity());
}

double CBalanceSemanal::TotalObras() const
{
    return SumaDe<double>(m_afObras, std::identity());
}

double CBalanceSemanal::TotalCreditos() const
{
    double t = 0.0;
    // The cast makes the sum run in double. In float, 16777216 + 1 stays 16777216.
    for (int i = 0; i < kNumPrestamos; ++i)
        t += static_cast<double>(m_afPagoCredito[i]) + m_afIntereses[i];
    return t;
}

// These five amounts are also part of TotalGastos, so adding this row to that total would count
// them twice.
double CBalanceSemanal::TotalVarios() const
{
    return static_cast<double>(m_fCartera) + m_fMantenimiento + m_fCargoCaja + m_fComprasTienda +
           m_fComprasCafeterias;
}

double CBalanceSemanal::TotalIngresos() const
{
    double t = static_cast<double>(m_fVentas) + m_fIndemnizaciones + TotalPrestamos();
    // All competitions count here, the continental cups included, so the TV and Europe rows must
    // not be added on top.
    for (const CIngresosCompeticion& e : m_aEntradas)
        t += static_cast<double>(e.m_fTaquilla) + e.m_fVallas + e.m_fTelevision + e.m_fSponsor;
    return t + m_fVentasCafeterias + m_fVentasTienda;
}

double CBalanceSemanal::TotalGastos() const
{
    double t = static_cast<double>(m_fSalariosEmpleados) + TotalObras() + m_fMultas + m_fCartera + m_fMantenimiento +
               m_fCargoCaja + m_fComprasTienda + m_fComprasCafeterias + m_fNacionalizacion + m_fSeguros + m_fPrimas +
               m_fBonus + m_fHospitales + m_fSalarios + m_fRescisiones + m_fFichajes + TotalCreditos();
    // Wage refunds and medical cover lower the expenses instead of raising the income, and
    // TotalIngresos leaves them out for that reason. Wages of 100 with a refund of 30 count as 70.
    return t - m_fReembolsos - m_fCoberturaMedia - m_fCoberturaTotal;
}

// The statement's fields while its date is valid, for its save and its load.
template <class Paso, class Balance>
void CBalanceSemanal::CamposUsado(Paso paso, Balance& b)
{
    paso.Campo(b.m_dSaldo);
    for (int i = 0; i < kNumImportes; ++i)
        paso.Campo(*b.Importe(i));
    paso.Campo(b.m_anContadores);
    paso.Campo(b.m_nAsistencia);
    paso.Campo(b.m_nUltimoFichaje);
    paso.Campo(b.m_nUltimoDespido);
    paso.Campo(b.m_nUltimaVenta);
    paso.Campo(b.m_nLocalPrima);
    paso.Campo(b.m_nVisitantePrima);
    paso.Campo(b.m_nMotivosMulta);
    paso.Campo(b.m_nJugadorIndemnizado);
    paso.Campo(b.m_fDisponible);
    // The loan data goes slot by slot, not array by array: all five values of slot 0 come before
    // those of slot 1.
    for (int i = 0; i < kNumPrestamos; ++i) {
        paso.Campo(b.m_afPrestamo[i]);
        paso.Campo(b.m_afPagoCredito[i]);
        paso.Campo(b.m_afIntereses[i]);
        paso.Campo(b.m_afCreditoRecibido[i]);
        paso.Campo(b.m_anSemanasPrestamo[i]);
    }
}

namespace {

// A competition's income after its id (16 bits on disk, written and read beside this).
template <class Paso, class Entrada>
void CamposIngresosCompeticion(Paso paso, Entrada& e)
{
    // These fields take 21 bytes, 1 + 2 + 2 + 4 * 4. With the 2 of the id they make the 23 that
    // Leer divides by, so a new field must change that number too.
    paso.Campo(e.m_nPartidos);
    paso.Campo(e.m_nLocal);
    paso.Campo(e.m_nVisitante);
    paso.Campo(e.m_fTaquilla);
    paso.Campo(e.m_fVallas);
    paso.Campo(e.m_fTelevision);
    paso.Campo(e.m_fSponsor);
}

}  // namespace

void CBalanceSemanal::Escribir(CNXOutputStream& f) const
{
    CEscrituraCampos paso(f);
    // The date goes first because the reader decides by it whether the amounts follow.
    m_Fecha.Escribir(f);
    if (m_Fecha.EsValida())
        CamposUsado(paso, *this);
    f.WriteOrThrow(static_cast<uint32_t>(m_aEntradas.GetNum()));
    for (const CIngresosCompeticion& e : m_aEntradas) {
        f.WriteOrThrow(static_cast<uint16_t>(e.m_nCompeticion));
        CamposIngresosCompeticion(paso, e);
    }
}

void CBalanceSemanal::Leer(CNXInputStream& f)
{
    CLecturaCampos paso(f);
    // The date is read into a local because Limpiar would wipe the member. A throw at this point
    // leaves the old statement whole; a later one leaves it partly filled.
    CNXDate fecha;
    fecha.Leer(f);
    Limpiar();
    m_Fecha = fecha;
    if (fecha.EsValida()) {
        CamposUsado(paso, *this);
    } else {
        // An unused statement keeps no date of its own: it reads back cleared.
        m_Fecha.Clear();
    }
    uint32_t n = 0;
    f.ReadOrThrow(n);
    // Each entry takes 23 bytes: a count beyond the data is damage, refused
    // before anything is allocated.
    if (n > static_cast<uint32_t>(f.GetSize() - f.GetPosition()) / 23)
        throw CNXStream::kErrorCorto;
    // With 50 bytes left, 50 / 23 allows at most 2 entries. They keep the order of the stream and
    // are not sorted here, so the searches count on the writer's order.
    m_aEntradas.SetSize(static_cast<int>(n));
    for (CIngresosCompeticion& e : m_aEntradas) {
        uint16_t id = 0;
        f.ReadOrThrow(id);
        e.m_nCompeticion = id;
        CamposIngresosCompeticion(paso, e);
    }
}
