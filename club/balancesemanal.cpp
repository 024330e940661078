// CBalanceSemanal: entries, totals and stream of a weekly statement.
#include "club/balancesemanal.h"

#include <utility>

#include "core/busquedaordenada.h"
#include "platform/lienzo/flujo.h"

void CBalanceSemanal::Limpiar()
{
    *this = CBalanceSemanal();
}

float* CBalanceSemanal::Importe(int i)
{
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
    return i >= 0 ? i : -1;
}

CIngresosCompeticion& CBalanceSemanal::InsertarEntrada(int i, uint32_t competicion)
{
    CIngresosCompeticion nueva;
    nueva.m_nCompeticion = competicion;
    m_aEntradas.Insert(i, nueva);
    return m_aEntradas[i];
}

CIngresosCompeticion& CBalanceSemanal::GetEntradaCompeticion(uint32_t competicion)
{
    const int bajo =
        PrimeroQueCumple(m_aEntradas.GetNum(), [&](int i) { return m_aEntradas[i].m_nCompeticion >= competicion; });
    if (bajo < m_aEntradas.GetNum() && m_aEntradas[bajo].m_nCompeticion == competicion)
        return m_aEntradas[bajo];
    return InsertarEntrada(bajo, competicion);
}

double CBalanceSemanal::TotalTaquilla() const
{
    double t = 0.0;
    for (const CIngresosCompeticion& e : m_aEntradas)
        t += e.m_fTaquilla;
    return t;
}

double CBalanceSemanal::TotalVallas() const
{
    double t = 0.0;
    for (const CIngresosCompeticion& e : m_aEntradas)
        t += e.m_fVallas;
    return t;
}

double CBalanceSemanal::TotalTelevision() const
{
    double t = 0.0;
    for (const CIngresosCompeticion& e : m_aEntradas)
        if (!EsCopaContinental(e.m_nCompeticion))
            t += e.m_fTelevision;
    return t;
}

double CBalanceSemanal::TotalSponsor() const
{
    double t = 0.0;
    for (const CIngresosCompeticion& e : m_aEntradas)
        if (e.m_nCompeticion != 5000 && e.m_nCompeticion != 5002)
            t += e.m_fSponsor;
    return t;
}

double CBalanceSemanal::TotalEuropa() const
{
    double t = 0.0;
    for (const CIngresosCompeticion& e : m_aEntradas)
        if (EsCopaContinental(e.m_nCompeticion))
            t += e.m_fTelevision;
    return t;
}

double CBalanceSemanal::TotalPrestamos() const
{
    double t = 0.0;
    for (float x : m_afCreditoRecibido)
        t += x;
    return t;
}

double CBalanceSemanal::TotalObras() const
{
    double t = 0.0;
    for (float x : m_afObras)
        t += x;
    return t;
}

double CBalanceSemanal::TotalCreditos() const
{
    double t = 0.0;
    for (int i = 0; i < kNumPrestamos; ++i)
        t += static_cast<double>(m_afPagoCredito[i]) + m_afIntereses[i];
    return t;
}

double CBalanceSemanal::TotalVarios() const
{
    return static_cast<double>(m_fCartera) + m_fMantenimiento + m_fCargoCaja + m_fComprasTienda +
           m_fComprasCafeterias;
}

double CBalanceSemanal::TotalIngresos() const
{
    double t = static_cast<double>(m_fVentas) + m_fIndemnizaciones + TotalPrestamos();
    for (const CIngresosCompeticion& e : m_aEntradas)
        t += static_cast<double>(e.m_fTaquilla) + e.m_fVallas + e.m_fTelevision + e.m_fSponsor;
    return t + m_fVentasCafeterias + m_fVentasTienda;
}

double CBalanceSemanal::TotalGastos() const
{
    double t = static_cast<double>(m_fSalariosEmpleados) + TotalObras() + m_fMultas + m_fCartera + m_fMantenimiento +
               m_fCargoCaja + m_fComprasTienda + m_fComprasCafeterias + m_fNacionalizacion + m_fSeguros + m_fPrimas +
               m_fBonus + m_fHospitales + m_fSalarios + m_fRescisiones + m_fFichajes + TotalCreditos();
    return t - m_fReembolsos - m_fCoberturaMedia - m_fCoberturaTotal;
}

void CBalanceSemanal::Escribir(CNXOutputStream& f) const
{
    m_Fecha.Escribir(f);
    if (m_Fecha.EsValida()) {
        f.WriteOrThrow(m_dSaldo);
        for (int i = 0; i < kNumImportes; ++i)
            f.WriteOrThrow(*Importe(i));
        for (uint8_t c : m_anContadores)
            f.WriteOrThrow(c);
        f.WriteOrThrow(m_nAsistencia);
        for (uint16_t id : {m_nUltimoFichaje, m_nUltimoDespido, m_nUltimaVenta, m_nLocalPrima, m_nVisitantePrima,
                            m_nMotivosMulta, m_nJugadorIndemnizado})
            f.WriteOrThrow(id);
        f.WriteOrThrow(m_fDisponible);
        for (int i = 0; i < kNumPrestamos; ++i) {
            f.WriteOrThrow(m_afPrestamo[i]);
            f.WriteOrThrow(m_afPagoCredito[i]);
            f.WriteOrThrow(m_afIntereses[i]);
            f.WriteOrThrow(m_afCreditoRecibido[i]);
            f.WriteOrThrow(m_anSemanasPrestamo[i]);
        }
    }
    f.WriteOrThrow(static_cast<uint32_t>(m_aEntradas.GetNum()));
    for (const CIngresosCompeticion& e : m_aEntradas) {
        f.WriteOrThrow(static_cast<uint16_t>(e.m_nCompeticion));
        f.WriteOrThrow(e.m_nPartidos);
        f.WriteOrThrow(e.m_nLocal);
        f.WriteOrThrow(e.m_nVisitante);
        f.WriteOrThrow(e.m_fTaquilla);
        f.WriteOrThrow(e.m_fVallas);
        f.WriteOrThrow(e.m_fTelevision);
        f.WriteOrThrow(e.m_fSponsor);
    }
}

void CBalanceSemanal::Leer(CNXInputStream& f)
{
    CNXDate fecha;
    fecha.Leer(f);
    Limpiar();
    m_Fecha = fecha;
    if (fecha.EsValida()) {
        f.ReadOrThrow(m_dSaldo);
        for (int i = 0; i < kNumImportes; ++i)
            f.ReadOrThrow(*Importe(i));
        for (uint8_t& c : m_anContadores)
            f.ReadOrThrow(c);
        f.ReadOrThrow(m_nAsistencia);
        for (uint16_t* id : {&m_nUltimoFichaje, &m_nUltimoDespido, &m_nUltimaVenta, &m_nLocalPrima,
                             &m_nVisitantePrima, &m_nMotivosMulta, &m_nJugadorIndemnizado})
            f.ReadOrThrow(*id);
        f.ReadOrThrow(m_fDisponible);
        for (int i = 0; i < kNumPrestamos; ++i) {
            f.ReadOrThrow(m_afPrestamo[i]);
            f.ReadOrThrow(m_afPagoCredito[i]);
            f.ReadOrThrow(m_afIntereses[i]);
            f.ReadOrThrow(m_afCreditoRecibido[i]);
            f.ReadOrThrow(m_anSemanasPrestamo[i]);
        }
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
    m_aEntradas.SetSize(static_cast<int>(n));
    for (CIngresosCompeticion& e : m_aEntradas) {
        uint16_t id = 0;
        f.ReadOrThrow(id);
        e.m_nCompeticion = id;
        f.ReadOrThrow(e.m_nPartidos);
        f.ReadOrThrow(e.m_nLocal);
        f.ReadOrThrow(e.m_nVisitante);
        f.ReadOrThrow(e.m_fTaquilla);
        f.ReadOrThrow(e.m_fVallas);
        f.ReadOrThrow(e.m_fTelevision);
        f.ReadOrThrow(e.m_fSponsor);
    }
}
