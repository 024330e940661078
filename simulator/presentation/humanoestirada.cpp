// The goalkeeper's save searches: the dive (kind 16) and the parry (kind 19) whose hands, followed
// frame by frame with the record's own displacement, meet the ball where its predicted flight
// passes him, and the save request that tries the dive first.
#include <algorithm>
#include <cmath>

#include "simulator/animacionessim.h"
#include "simulator/balon.h"
#include "simulator/presentation/catalogoanimaciones.h"
#include "simulator/presentation/humanosim.h"

namespace {

constexpr float kPiEstirada = 3.14159265358979f;
constexpr int kTipoEstiradaHum = 16;
constexpr int kTipoParadaHum = 19;
constexpr int kTipoEntradaHum = 20;
// The hands go the ball's way within 85 degrees.
constexpr float kDireccionEstirada = 85.0f * kPiEstirada / 180.0f;
// A ball coming faster than this (metres a tick, 30 km/h) may be parried.
constexpr float kRapidezParada = 0.2777778f;

bool MismaDireccionEstirada(const C3DPoint& u, const C3DPoint& v)
{
    const float a = std::atan2(u.y, u.x), b = std::atan2(v.y, v.x);
    return std::fabs(std::remainder(a - b, 2.0f * kPiEstirada)) <= kDireccionEstirada;
}

bool HayPuntoEstirada(const C3DPoint& p)
{
    return p.x != 0.0f || p.y != 0.0f || p.z != 0.0f;
}

}  // namespace

bool CHumanoSim::ElegirEstirada()
{
    if (!PuedeIntervenir() || !m_pBalon || !m_pAnimaciones)
        return false;
    CBalon& b = *m_pBalon;
    const float h = b.AlturaMaxima();
    const RangoTipo& rango = g_RangosAnimacion[kTipoEstiradaHum];
    int m = -1;
    for (int r = rango.primero; r <= rango.ultimo; ++r) {
        const CAnimacionCatalogo* c = Registro(r);
        CAnimacionSim* a = c && c->nTipo == kTipoEstiradaHum ? m_pAnimaciones->ObtenerAnimacion(r) : nullptr;
        if (a && a->TieneVentana())
            m = std::max(m, a->GetPrimerContacto() + 1);
    }
    C3DPoint cerca;
    const int n = b.TickMasCercano(m_Malla.Posicion(), cerca);
    if (m < 0 || m < n)
        return false;
    const C3DPoint q = b.PosicionPrevista(n);
    const bool sujeto = b.m_pPoseedor != nullptr;
    float alcance = AlcanceGolpeo(n, true);
    float alto = 0.35f;
    if ((b.Parado() || b.Raso()) && !sujeto) {
        alcance = alto = 0.5f;
    } else {
        if (sujeto)
            alcance = 0.5f;
        if (h >= 0.8f && b.m_vVel.z >= 0.0f)
            alto = std::max(0.3f, alcance / 3.0f);
    }
    const bool conObjetivo = HayPuntoEstirada(m_vGolpeo);
    for (int r = rango.ultimo; r >= rango.primero; --r) {
        const CAnimacionCatalogo* c = Registro(r);
        if (!c || c->nTipo != kTipoEstiradaHum)
            continue;
        CAnimacionSim* a = m_pAnimaciones->ObtenerAnimacion(r);
        if (!a || !a->TieneVentana())
            continue;
        const int o = a->GetPrimerContacto();
        if (n != 0 && n != o + 1)
            continue;
        const C3DPoint k = PuntoDeGolpeo(r, o + 1);
        const C3DPoint punto = n == 0 ? b.PosicionPrevista(o + 1) : q;
        const C3DPoint meta = conObjetivo ? m_vGolpeo : punto;
        if (meta.Distancia(k) >= alcance)
            continue;
        const C3DPoint desde = conObjetivo ? m_vGolpeo : b.PosicionPrevista(o);
        const C3DPoint u = k - PuntoDeGolpeo(r, o);
        C3DPoint v = meta - desde;
        if (v.ModuloXY() < 1e-6f)
            v = u;
        if (!MismaDireccionEstirada(u, v) || std::fabs(k.z - meta.z) >= alto)
            continue;
        bool dentro = true;
        for (int f = o; f <= a->GetUltimoContacto() && dentro; ++f) {
            const C3DPoint p = PuntoDeGolpeo(r, f);
            dentro = EnAreaPropiaHumano(p) && !DentroDePorteriaHumano(p);
        }
        if (!dentro)
            continue;
        const bool puesto = PonerHastaActual(r, kTipoEstiradaHum);
        m_vGolpeo = C3DPoint();
        return puesto;
    }
    return false;
}

bool CHumanoSim::ElegirParada()
{
    if (!PuedeIntervenir() || !m_pBalon || !m_pAnimaciones)
        return false;
    CBalon& b = *m_pBalon;
    const float h = b.AlturaMaxima();
    const C3DPoint yo = m_Malla.Posicion();
    const bool deFrente = ((b.m_vVel.x >= 0.0f) == (yo.x >= 0.0f)) && !b.m_pReceptorDesignado;
    C3DPoint cerca;
    const int n = b.TickMasCercano(yo, cerca);
    const C3DPoint q = b.PosicionPrevista(n);
    const C3DPoint d = b.PosicionPrevista(n + 1);
    // Where the ball's line crosses the upright plane through him across his motion heading.
    const C3DPoint normal(std::cos(m_fRumbo), std::sin(m_fRumbo), 0.0f);
    const C3DPoint dir = d - q;
    C3DPoint cruce = q;
    const float den = dir.x * normal.x + dir.y * normal.y;
    if (std::fabs(den) > 1e-6f) {
        const float t = ((yo.x - q.x) * normal.x + (yo.y - q.y) * normal.y) / den;
        cruce = q + dir * t;
    }
    const RangoTipo& rango = g_RangosAnimacion[kTipoParadaHum];
    int m1 = 1 << 30, m2 = -1;
    for (int r = rango.primero; r <= rango.ultimo; ++r) {
        const CAnimacionCatalogo* c = Registro(r);
        CAnimacionSim* a = c && c->nTipo == kTipoParadaHum ? m_pAnimaciones->ObtenerAnimacion(r) : nullptr;
        if (!a || !a->TieneVentana())
            continue;
        m1 = std::min(m1, a->GetPrimerContacto() + 1);
        m2 = std::max(m2, a->GetPrimerContacto() + 1);
    }
    if (m2 < n || n == 0)
        return false;
    float alcance = AlcanceGolpeo(n, true);
    float alto = 0.5f;
    if ((b.Parado() || b.Raso()) && !b.m_pPoseedor) {
        alcance = 0.6f;
    } else {
        if (b.m_pPoseedor)
            alcance = 0.5f;
        if (h >= 0.6f && b.m_vVel.z >= 0.0f)
            alto = std::max(0.4f, alcance / 3.0f);
    }
    const bool conObjetivo = HayPuntoEstirada(m_vGolpeo);
    const bool intercepta = deFrente && ((n > 0 && n < m1) || conObjetivo);
    if (intercepta) {
        alto = 1.0f;
        alcance = 5.0f;
    }
    for (int r = rango.ultimo; r >= rango.primero; --r) {
        const CAnimacionCatalogo* c = Registro(r);
        if (!c || c->nTipo != kTipoParadaHum)
            continue;
        CAnimacionSim* a = m_pAnimaciones->ObtenerAnimacion(r);
        if (!a || !a->TieneVentana())
            continue;
        const int o = a->GetPrimerContacto() + 1;
        if (!intercepta && n != o)
            continue;
        const C3DPoint punto = intercepta ? b.PosicionPrevista(o) : q;
        const C3DPoint k = PuntoDeGolpeo(r, o);
        const C3DPoint meta = conObjetivo ? m_vGolpeo : punto;
        if (meta.Distancia(k) >= alcance)
            continue;
        if (!intercepta) {
            const C3DPoint desde = conObjetivo ? m_vGolpeo : b.PosicionPrevista(o - 1);
            const C3DPoint u = k - PuntoDeGolpeo(r, a->GetPrimerContacto());
            C3DPoint v = meta - desde;
            if (v.ModuloXY() < 1e-6f)
                v = u;
            if (!MismaDireccionEstirada(u, v))
                continue;
        }
        if (std::fabs(k.z - meta.z) >= alto)
            continue;
        const int u = a->GetUltimoContacto();
        C3DPoint w = PuntoDeGolpeo(r, u) - PuntoDeGolpeo(r, u - 1);
        const float lw = w.Modulo();
        w = lw > 1e-6f ? w * (1.0f / lw) : C3DPoint();
        w.z *= 0.5f;
        m_vGolpeo = PuntoDeGolpeo(r, u - 1) + w * (intercepta ? 5.0f : 7.0f);
        if ((cruce.x - yo.x) * (k.x - yo.x) + (cruce.y - yo.y) * (k.y - yo.y) <= 0.0f)
            continue;
        if (TipoActual() != kTipoParadaHum) {
            if (!PonerAnimacion(r, true, false))
                return false;
            for (int paso = 0; paso < kPasosHastaActual && TipoActual() != kTipoParadaHum; ++paso) {
                m_bSinDesplazamiento = 0;
                AvanzarAnimacion(false, true);
            }
        }
        return true;
    }
    return false;
}

bool CHumanoSim::IntentarParada()
{
    const int tipo = TipoActual();
    if (tipo == kTipoEstiradaHum || tipo == kTipoParadaHum || tipo == kTipoEntradaHum)
        return false;
    if (const ColaInfo* cola = m_Esq.EditLast(); cola && !cola->bInterrumpible)
        return false;
    if (ElegirEstirada())
        return true;
    if (!m_pBalon || m_pBalon->m_vVel.ModuloXY() <= kRapidezParada || m_pBalon->Raso())
        return false;
    return ElegirParada();
}

bool CHumanoSim::IntentarParadaSinObjetivo()
{
    m_vGolpeo = C3DPoint();
    return IntentarParada();
}
