// The figure's strike searches from the feet: the catalogue records of a kind whose contact point,
// followed frame by frame with the record's own displacement, sends the ball the way it should go,
// with the pace falling back when none fits; a planned lofted ball draws among its own records.
#include <algorithm>
#include <cmath>

#include "platform/lienzo/aleatorio.h"
#include "simulator/animacionessim.h"
#include "simulator/balon.h"
#include "simulator/presentation/catalogoanimaciones.h"
#include "simulator/presentation/humanosim.h"

namespace {

constexpr float kPiGolpeo = 3.14159265358979f;
constexpr float kGradoGolpeo = kPiGolpeo / 180.0f;
constexpr int kTipoPase = 11;
constexpr int kTipoTiro = 13;

float AnguloSuelo(const C3DPoint& v)
{
    return std::atan2(v.y, v.x);
}

// Whether two ground directions agree within `limite` radians.
bool DentroDe(float a, float b, float limite)
{
    return std::fabs(std::remainder(a - b, 2.0f * kPiGolpeo)) <= limite;
}

}  // namespace

float CHumanoSim::AlcanceGolpeo(int n, bool bloqueado)
{
    const bool otro = m_pBalon && m_pBalon->m_pPoseedor && !PoseeBalon();
    const float tope = (!bloqueado && m_pBalon && m_pBalon->m_nTicksBloqueo > 0) || otro ? 0.5f : 7.0f;
    const float d = std::max(0.5f, (tope - 0.5f) * static_cast<float>(n - 5) * 0.018181818f + 0.5f);
    return std::min(tope, d);
}

namespace {

// The record's foot, from its last contact frame but one to the last, goes within `limite` of
// the way from that point to `t`.
bool PieHacia(CHumanoSim& h, CAnimacionesSim* set, int r, const C3DPoint& t, float limite)
{
    CAnimacionSim* a = set ? set->ObtenerAnimacion(r) : nullptr;
    if (!a || a->GetUltimoContacto() < 1)
        return false;
    const int u = a->GetUltimoContacto();
    const C3DPoint antes = h.PuntoDeGolpeo(r, u - 1);
    const C3DPoint pie = h.PuntoDeGolpeo(r, u) - antes;
    const C3DPoint hacia = t - antes;
    if (pie.ModuloXY() < 1e-6f)
        return false;
    return DentroDe(AnguloSuelo(pie), AnguloSuelo(hacia), limite);
}

}  // namespace

bool CHumanoSim::ElegirGolpeo(const C3DPoint& t)
{
    m_vGolpeo = t;
    if (!EnVentanaContacto())
        return false;
    const bool largo = m_Malla.Posicion().Distancia(t) > 35.0f;
    if (m_bPaseLargoPlaneado) {
        for (int intento = 0; intento < 11; ++intento) {
            const int r = kRegistrosElevados[largo ? Random() % 4 : Random() % 2];
            if (PieHacia(*this, m_pAnimaciones, r, t, 70.0f * kGradoGolpeo))
                return PonerHastaActual(r, kTipoPase);
        }
        m_bPaseLargoPlaneado = 0;
    }
    const RangoTipo& rango = g_RangosAnimacion[kTipoPase];
    const int actual = RitmoActual();
    // From his pace down to 0; then, unless he plays pace 5, from 5 down to the pace playing.
    bool segunda = false;
    for (int p = m_nMarcha;;) {
        for (int r = rango.ultimo; r >= rango.primero; --r) {
            const CAnimacionCatalogo* c = Registro(r);
            if (c && c->nTipo == kTipoPase && c->nRitmo == p && (c->bMarcaGolpeo5 != 0) == largo &&
                PieHacia(*this, m_pAnimaciones, r, t, 45.0f * kGradoGolpeo))
                return PonerHastaActual(r, kTipoPase);
        }
        --p;
        if (p < 0 && !segunda) {
            if (actual == 5)
                return false;
            segunda = true;
            p = 5;
        }
        if (segunda && p < actual)
            return false;
    }
}

bool CHumanoSim::ElegirGolpeoTipo13(const C3DPoint& t)
{
    m_vGolpeo = t;
    if (!EnVentanaContacto())
        return false;
    const bool largo = m_Malla.Posicion().Distancia(t) > 25.0f;
    const RangoTipo& rango = g_RangosAnimacion[kTipoTiro];
    const int p = RitmoActual();
    for (int r = rango.ultimo; r >= rango.primero; --r) {
        const CAnimacionCatalogo* c = Registro(r);
        if (c && c->nTipo == kTipoTiro && c->nRitmo == p && (c->bMarcaGolpeo5 != 0) == largo &&
            PieHacia(*this, m_pAnimaciones, r, t, 45.0f * kGradoGolpeo))
            return PonerHastaActual(r, kTipoTiro);
    }
    return false;
}

namespace {

// A strike already under way or asked for: a kind-11 or 13 record playing or last queued, a
// computer figure's kind 8, a kind 14 with the ball at least 0.24 m up.
bool GolpeEnCurso(CHumanoSim& h, const CAnimacionCatalogo* ultimo)
{
    const int tipo = h.TipoActual();
    if (tipo == kTipoPase || tipo == kTipoTiro || (tipo == 8 && !h.BajoControlUsuario()))
        return true;
    if (ultimo && (ultimo->nTipo == kTipoPase || ultimo->nTipo == kTipoTiro))
        return true;
    return tipo == 14 && h.m_pBalon && h.m_pBalon->m_vPos.z >= 0.24f;
}

}  // namespace

bool CHumanoSim::PedirGolpeo(const C3DPoint& t)
{
    const ColaInfo* e = m_Esq.EditLast();
    if (GolpeEnCurso(*this, e ? Registro(e->nAnimacion) : nullptr))
        return true;
    if (!ElegirGolpeo(t) && TipoActual() != kTipoPase && TipoActual() != kTipoTiro)
        ElegirGolpeoTipo13(t);
    return true;
}

bool CHumanoSim::IntentarGolpeo(const C3DPoint& t)
{
    PrepararGolpeo(t);
    const ColaInfo* e = m_Esq.EditLast();
    if (GolpeEnCurso(*this, e ? Registro(e->nAnimacion) : nullptr))
        return false;
    return ElegirGolpeoTipo13(t) || ElegirGolpeo(t);
}
