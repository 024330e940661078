// The passer's lane checks: where a player will be in a few ticks, whether the lane to a team-mate
// is free of opponents (by the receiver's zone), and whether a player stands on the line of a ball
// about to be played.
#include <algorithm>
#include <cmath>

#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

constexpr float kGradoPase = 3.14159265358979f / 180.0f;
constexpr float kPiPase = 3.14159265358979f;

// By the receiver's zone: the lane's half-angle (degrees) and the free space around him (metres
// before the factor 1.7).
constexpr int kMitadAnguloPase[CEquipoSim::kNumZonas] = {11, 11, 11, 8, 15, 15, 13, 10, 8, 7,
                                                          15, 15, 13, 10, 8, 7,  11, 11, 11, 8};
constexpr int kEspacioPase[CEquipoSim::kNumZonas] = {3, 2, 2, 2, 5, 4, 4, 3, 2, 1, 5, 4, 4, 3, 2, 1, 3, 2, 2, 2};

float DiferenciaRumboPase(float a, float b)
{
    float d = std::fabs(a - b);
    while (d > 2.0f * kPiPase)
        d -= 2.0f * kPiPase;
    return d > kPiPase ? 2.0f * kPiPase - d : d;
}

}  // namespace

C3DPoint CJugadorSim::PosicionExtrapolada(int ticks) const
{
    const float paso = m_fVelocidad * static_cast<float>(ticks);
    return C3DPoint(m_fX + std::cos(m_fRumbo) * paso, m_fY + std::sin(m_fRumbo) * paso, m_fZ);
}

float CJugadorSim::MitadAnguloPase(int zona)
{
    return zona >= 0 && zona < CEquipoSim::kNumZonas ? static_cast<float>(kMitadAnguloPase[zona]) * kGradoPase
                                                      : 10.0f * kGradoPase;
}

float CJugadorSim::EspacioPase(int zona)
{
    return zona >= 0 && zona < CEquipoSim::kNumZonas ? static_cast<float>(kEspacioPase[zona]) * 1.7f : 1.7f;
}

bool CJugadorSim::PaseSeguro(const CJugadorSim& r, float mitadAngulo, float espacio) const
{
    const CSimulador* s = Simulador();
    if (!s)
        return false;
    const C3DPoint rival = PorteriaRival();
    if (C3DPoint(rival.x - r.m_fX, rival.y - r.m_fY, 0.0f).ModuloXY() < 20.0f)
        mitadAngulo = 0.5f;
    // Far behind him (towards his own goal line) is no pass.
    if (std::fabs(rival.x - r.m_fX) > std::fabs(rival.x - m_fX) + 15.0f)
        return false;
    const float d = C3DPoint(r.m_fX - m_fX, r.m_fY - m_fY, 0.0f).ModuloXY();
    const float haciaReceptor = AnguloDesdeVector(r.m_fX - m_fX, r.m_fY - m_fY);
    const CEquipoSim& otro = s->m_aEquipos[1 - m_nEquipo];
    for (int i = 0; i < otro.m_nNumJugadores; ++i) {
        const CJugadorSim& o = otro.m_aJugadores[i];
        if (o.m_bFueraPartido)
            continue;
        if (C3DPoint(o.m_fX - r.m_fX, o.m_fY - r.m_fY, 0.0f).ModuloXY() < espacio)
            return false;
        const float dO = C3DPoint(o.m_fX - m_fX, o.m_fY - m_fY, 0.0f).ModuloXY();
        if (dO < d && DiferenciaRumboPase(AnguloDesdeVector(o.m_fX - m_fX, o.m_fY - m_fY), haciaReceptor) < mitadAngulo)
            return false;
    }
    return true;
}

bool CJugadorSim::LineaCortada(const CEquipoSim& equipo, float limite, const C3DPoint& objetivo) const
{
    const C3DPoint p = PosicionExtrapolada(15);
    C3DPoint u(objetivo.x - m_fX, objetivo.y - m_fY, 0.0f);
    if (u.ModuloXY() < 1e-4f)
        return false;
    u.Normaliza();
    for (int i = 0; i < equipo.m_nNumJugadores; ++i) {
        const CJugadorSim& o = equipo.m_aJugadores[i];
        if (&o == this || o.m_bFueraPartido)
            continue;
        const C3DPoint q = o.PosicionExtrapolada(15);
        const float dx = q.x - p.x, dy = q.y - p.y;
        const float largo = std::sqrt(dx * dx + dy * dy);
        if (largo >= limite)
            continue;
        // Its distance from the line through p along u.
        if (std::fabs(u.x * dy - u.y * dx) < 0.5f)
            return true;
    }
    return false;
}

bool CJugadorSim::LineaCortadaRival(float limite, const C3DPoint& objetivo) const
{
    const CSimulador* s = Simulador();
    return s && LineaCortada(s->m_aEquipos[1 - m_nEquipo], limite, objetivo);
}

bool CJugadorSim::LineaCortadaPropia(float limite, const C3DPoint& objetivo) const
{
    return m_pEquipo && LineaCortada(*m_pEquipo, limite, objetivo);
}

C3DPoint CJugadorSim::PuntoAlHueco(const CJugadorSim& r, bool* largo, SHuecoPase* hueco) const
{
    const float w = 10.0f * r.m_fVelocidad;
    const float adelanto = 2.0f * std::max(w, 3.0f);
    const C3DPoint p(r.m_fX + EnSentidoAtaque(adelanto), r.m_fY, 0.0f);
    if (largo)
        *largo = p.DistanciaXY(Posicion()) > 35.0f;
    if (hueco) {
        // From the far point back towards him a metre a step: the first point no opponent stands
        // nearer to than he does is the space he gets to first.
        *hueco = SHuecoPase{};
        const CSimulador* s = Simulador();
        const CEquipoSim* otro = s ? &s->m_aEquipos[1 - (m_nEquipo & 1)] : nullptr;
        for (float d = adelanto; d >= 0.0f; d -= 1.0f) {
            const C3DPoint q(r.m_fX + EnSentidoAtaque(d), r.m_fY, 0.0f);
            float libre = 1000.0f;
            for (int i = 0; otro && i < otro->m_nNumJugadores; ++i) {
                const CJugadorSim& o = otro->m_aJugadores[i];
                if (!o.m_bFueraPartido)
                    libre = std::min(libre, C3DPoint(o.m_fX - q.x, o.m_fY - q.y, 0.0f).ModuloXY());
            }
            if (libre >= d) {
                hueco->punto = q;
                hueco->adelanto = d;
                hueco->libre = libre;
                hueco->hallado = true;
                break;
            }
        }
    }
    return p;
}

int CJugadorSim::CalcularPuntoPase(const CJugadorSim& r, C3DPoint& punto) const
{
    const CSimulador* s = Simulador();
    punto = C3DPoint(r.m_fX, r.m_fY, 0.0f);
    if (!s)
        return 0;
    // Met first time while looking for his man: the lead point by his zone.
    if (m_bMarcaHecha && s->m_Balon.m_pPoseedor != this)
        punto = PuntoAdelantado(r);
    int clase = 0;
    const float linea = s->m_aEquipos[1 - (m_nEquipo & 1)].m_fLineaFueraJuego;
    if (std::fabs(m_fY) < 10.0f && std::fabs(m_fX - linea) < 7.0f && std::fabs(punto.x - linea) < 5.0f) {
        // Along the offside line: into the space beyond it.
        punto = C3DPoint(punto.x + EnSentidoAtaque(10.0f), punto.y + 5.0f, 0.0f);
        clase = 20;
    } else if (r.m_nZonaJugador == 2 || r.m_nZonaJugador == 18) {
        // Out wide near their goal: on 7 m towards the goal line.
        const C3DPoint g = PorteriaRival();
        punto = C3DPoint(r.m_fX + (g.x > 0.0f ? 7.0f : -7.0f), r.m_fY, 0.0f);
        clase = 10;
    } else {
        punto = PuntoAlHueco(r, nullptr);
    }
    punto.x = std::clamp(punto.x, -s->m_fMitadLargo + 5.0f, s->m_fMitadLargo - 5.0f);
    punto.y = std::clamp(punto.y, -s->m_fMitadAncho + 5.0f, s->m_fMitadAncho - 5.0f);
    return clase;
}

CJugadorSim* CJugadorSim::ReceptorCentro() const
{
    const CSimulador* s = Simulador();
    if (!s || !m_pEquipo)
        return const_cast<CJugadorSim*>(this);
    // Along his heading; a human-controlled player crosses towards the pitch's long axis.
    const float d = ControladoPorHumano() ? (m_fY > 0.0f ? -kPiPase / 2.0f : kPiPase / 2.0f) : m_fRumbo;
    const C3DPoint ref(m_fX + std::cos(d) * 10.0f, m_fY + std::sin(d) * 10.0f, 0.0f);
    const bool todos = s->m_nEstado == CSimulador::kSaqueCentro;
    constexpr int kConos = 5;
    constexpr float kCono = 7.0f * kGradoPase;
    CJugadorSim* guardado[kConos] = {};
    float cerca[kConos] = {500.0f, 500.0f, 500.0f, 500.0f, 500.0f};
    for (int i = 0; i < m_pEquipo->m_nNumJugadores; ++i) {
        CJugadorSim& j = m_pEquipo->m_aJugadores[i];
        if (&j == this || j.m_bFueraPartido)
            continue;
        const float desvio = DiferenciaRumboPase(AnguloDesdeVector(j.m_fX - m_fX, j.m_fY - m_fY), d);
        if (!todos && desvio >= 5.0f * kCono)
            continue;
        const float f = C3DPoint(j.m_fX - ref.x, j.m_fY - ref.y, 0.0f).ModuloXY();
        for (int k = 0; k < kConos; ++k) {
            if ((todos || desvio < static_cast<float>(k + 1) * kCono) && f < cerca[k]) {
                cerca[k] = f;
                guardado[k] = &j;
            }
        }
    }
    auto primero = [&]() -> CJugadorSim* {
        for (CJugadorSim* g : guardado)
            if (g)
                return g;
        return const_cast<CJugadorSim*>(this);
    };
    if (ControladoPorHumano() && m_bBalonAlto)
        return primero();
    for (int r = 11; r <= 44; r += 11) {
        for (int k = r / 11; k >= 0; --k)
            if (guardado[k] && cerca[k] < static_cast<float>(r))
                return guardado[k];
    }
    return primero();
}

CJugadorSim* CJugadorSim::ReceptorReanudacion() const
{
    const CSimulador* s = Simulador();
    if (!s || !m_pEquipo)
        return nullptr;
    if (s->m_nEstado == CSimulador::kSaqueCentro) {
        // At the kick-off the team-mate nearest him on the ground.
        CJugadorSim* mejor = nullptr;
        float d = 1000.0f;
        for (int i = 0; i < m_pEquipo->m_nNumJugadores; ++i) {
            CJugadorSim& j = m_pEquipo->m_aJugadores[i];
            if (&j == this || j.m_bFueraPartido)
                continue;
            const float dj = C3DPoint(j.m_fX - m_fX, j.m_fY - m_fY, 0.0f).ModuloXY();
            if (dj < d) {
                mejor = &j;
                d = dj;
            }
        }
        return mejor;
    }
    return BuscarReceptores(m_fRumbo);
}
