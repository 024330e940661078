// Defending close to his own goal: while the rivals have the ball near it, a second man closes
// down a rival carrying it there (the chaser alone let carriers run through the box unchallenged),
// and the player who marks a rival standing there keeps to that rival's goal side instead of his
// place in the shape, where a ball played to the rival meets him first.
#include <algorithm>
#include <cmath>

#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

float DistanciaMarca(const C3DPoint& a, const C3DPoint& b)
{
    return C3DPoint(a.x - b.x, a.y - b.y, 0.0f).ModuloXY();
}

}  // namespace

int CJugadorSim::SitioMarcaCerca(C3DPoint& sitio) const
{
    const CSimulador* s = Simulador();
    if (!s || !m_pEquipo || EsPortero() || m_bFueraPartido || s->m_nEstado != CSimulador::kJuego)
        return kNada;
    const CBalon& b = s->m_Balon;
    const int rivales = 1 - (m_nEquipo & 1);
    if (b.m_nUltimoEquipo != rivales)
        return kNada;
    const C3DPoint g = PropiaPorteria();
    const C3DPoint meta(g.x, g.y, 0.0f);
    if (DistanciaMarca(b.m_vPos, meta) >= kBalonCercaMarca)
        return kNada;
    // The carrier: the outfield player nearest him from his goal side (nearer the goal line than
    // he is), else the nearest from anywhere, the chaser apart, steps into his way to the goal.
    const CJugadorSim* h = b.m_pPoseedor;
    const float dh = h ? DistanciaMarca(h->Posicion(), meta) : 1e9f;
    if (h && h->m_nEquipo == rivales && !b.m_bEnManos && dh < kRivalCercaMarca) {
        const CJugadorSim* cercano = nullptr;
        bool delante = false;
        float d = 1e9f;
        for (int i = 1; i < m_pEquipo->m_nNumJugadores; ++i) {
            const CJugadorSim& j = m_pEquipo->m_aJugadores[i];
            if (j.m_bFueraPartido || &j == m_pEquipo->m_pPerseguidor)
                continue;
            const bool dj_delante = std::fabs(j.m_fX - g.x) < std::fabs(h->m_fX - g.x);
            const float dj = DistanciaMarca(j.Posicion(), h->Posicion());
            if ((dj_delante && !delante) || (dj_delante == delante && dj < d)) {
                d = dj;
                delante = dj_delante;
                cercano = &j;
            }
        }
        if (cercano == this) {
            const float paso = std::min(kLadoPorteriaMarca, dh);
            sitio = C3DPoint(h->m_fX, h->m_fY, 0.0f) + (meta - C3DPoint(h->m_fX, h->m_fY, 0.0f)) * (paso / std::max(dh, 0.01f));
            return kCerrar;
        }
    }
    // The rival he marks, from his goal side.
    const CJugadorSim* o = m_pMarcado;
    if (!o || o->m_bFueraPartido || o->m_nEquipo != rivales)
        return kNada;
    const C3DPoint rival(o->m_fX, o->m_fY, 0.0f);
    C3DPoint haciaMeta = meta - rival;
    const float d = haciaMeta.ModuloXY();
    if (d >= kRivalCercaMarca)
        return kNada;
    sitio = d < kLadoPorteriaMarca ? rival : rival + haciaMeta * (kLadoPorteriaMarca / d);
    return kMarcar;
}
