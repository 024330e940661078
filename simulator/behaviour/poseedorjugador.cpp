// What the ball holder makes of where he stands: whether he is in a shooting position, where his
// nearest opponent stands from him, whether he is through on goal and how much room he has
// towards it.
#include <algorithm>
#include <cmath>

#include "platform/lienzo/aleatorio.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "competitions/controlpartido.h"
#include "simulator/simulador.h"
#include "simulator/sound/sonidopartido.h"

namespace {

constexpr float kPiPoseedor = 3.14159265358979f;
constexpr float kConoPeligro = 0.87266463f;  // 50 degrees either side of the line to the goal
constexpr float kAlturaTiro = 1.5f;          // a shot's aim height, give or take the ball's top

float DiferenciaRumboPoseedor(float a, float b)
{
    float d = std::fmod(std::fabs(a - b), 2.0f * kPiPoseedor);
    return d > kPiPoseedor ? 2.0f * kPiPoseedor - d : d;
}

}  // namespace

bool CJugadorSim::PosicionDeTiro()
{
    const CSimulador* s = Simulador();
    if (!s)
        return false;
    const C3DPoint meta = PorteriaRival();
    const float p = m_fDistPorteriaRival;
    const float e = std::fabs(meta.x - m_fX);
    const CEquipoSim& otro = s->m_aEquipos[1 - m_nEquipo];
    bool tiro = false;
    // Their goalkeeper far off his line: a shot from anywhere in range.
    if (otro.m_nNumJugadores > 0 && !otro.m_aJugadores[0].m_bFueraPartido &&
        otro.m_aJugadores[0].Posicion().DistanciaXY(meta) > 15.0f && p < 55.0f && e > 10.0f)
        tiro = true;
    else if (p < 7.0f)
        tiro = true;
    else if (p >= 25.0f)
        tiro = false;
    else if (e > 10.0f && m_fDistCercanoRival < 4.0f)
        tiro = true;
    else
        tiro = p < 15.0f && e > 5.0f;
    if (tiro)
        m_vDestino = C3DPoint(meta.x, meta.y, 0.0f);
    return tiro;
}

int CJugadorSim::ClaseDireccionRival() const
{
    if (!m_pCercanoRival)
        return 3;
    // Turned round for a side attacking towards -x, so that 0 is always straight towards the goal.
    const float a = AnguloSegunAtaque(AnguloDesdeVector(m_pCercanoRival->m_fX - m_fX, m_pCercanoRival->m_fY - m_fY));
    const int v = static_cast<int>(a * 180.0f / kPiPoseedor);
    const int m = std::abs(v);
    if (m < 30)
        return 0;
    if (m < 90)
        return v < 1 ? 1 : 2;
    if (m >= 150)
        return 3;
    return v < 1 ? 4 : 5;
}

bool CJugadorSim::SoloAnteRival() const
{
    const CSimulador* s = Simulador();
    if (!s || EnCampoPropio(Posicion()))
        return false;
    const CEquipoSim& otro = s->m_aEquipos[1 - m_nEquipo];
    int masAtras = 0;
    for (int i = 1; i < otro.m_nNumJugadores; ++i) {
        const CJugadorSim& o = otro.m_aJugadores[i];
        if (!o.m_bFueraPartido && std::fabs(o.m_fX) > std::fabs(m_fX))
            ++masAtras;
    }
    return masAtras <= 1;
}

int CJugadorSim::Peligro() const
{
    const CSimulador* s = Simulador();
    if (!s || s->m_nEstado != CSimulador::kJuego)
        return 0;
    const C3DPoint meta = PorteriaRival();
    const float sentido = AtacaHaciaMasX() ? 1.0f : -1.0f;
    const float fondo = std::fabs(meta.x - m_fX);
    const float q = fondo >= 30.0f ? 1.5f : 2.5f;
    float m = fondo * 2.0f / 3.0f;
    // The opponents from the deepest towards him, while they stand deeper than he does less q.
    const CEquipoSim& otro = s->m_aEquipos[1 - m_nEquipo];
    const CJugadorSim* orden[CEquipoSim::kMaxJugadores] = {};
    int n = 0;
    for (int i = 0; i < otro.m_nNumJugadores && n < CEquipoSim::kMaxJugadores; ++i)
        if (!otro.m_aJugadores[i].m_bFueraPartido)
            orden[n++] = &otro.m_aJugadores[i];
    std::stable_sort(orden, orden + n,
                     [sentido](const CJugadorSim* a, const CJugadorSim* b) { return a->m_fX * sentido > b->m_fX * sentido; });
    const float haciaMeta = AnguloDesdeVector(meta.x - m_fX, meta.y - m_fY);
    for (int i = 0; i < n; ++i) {
        const CJugadorSim& o = *orden[i];
        if (o.m_fX * sentido <= m_fX * sentido - q)
            break;
        const float dx = o.m_fX - m_fX, dy = o.m_fY - m_fY;
        if (DiferenciaRumboPoseedor(AnguloDesdeVector(dx, dy), haciaMeta) < kConoPeligro)
            m = std::min(m, std::fabs(dy) / 2.0f + std::fabs(dx) / 2.0f);
    }
    return static_cast<int>(std::clamp(m - 3.0f, 0.0f, 5.0f));
}

bool CJugadorSim::VozEnComentario() const
{
    const CSimulador* s = Simulador();
    if (!s || !s->m_pControl || m_nIndice < 0 || m_nIndice >= CEquipoControl::kNumJugadores)
        return false;
    return s->m_pControl->m_aEquipos[m_nEquipo & 1].m_aJugadores[m_nIndice].m_nNacionalidad == CSonidoPartido::kPaisVoces;
}

bool CJugadorSim::VozEquipoEnComentario() const
{
    const CSimulador* s = Simulador();
    return s && s->m_pControl && s->m_pControl->m_aEquipos[m_nEquipo & 1].m_nPais == CSonidoPartido::kPaisVoces;
}

void CJugadorSim::InformarComentario(int tipo) const
{
    CSimulador* s = Simulador();
    if (s && VozEnComentario())
        s->ReproducirSonido(static_cast<int>(m_Entrada.m_nId), tipo, CSonidoPartido::kPaisVoces);
}

void CJugadorSim::InformarComentarioEquipo(int tipo) const
{
    CSimulador* s = Simulador();
    if (s && VozEquipoEnComentario())
        s->ReproducirSonido(-1 - (m_nEquipo & 1), tipo, CSonidoPartido::kPaisVoces);
}

float CJugadorSim::DispersionTiro(int nivel, int remate)
{
    float e;
    switch (nivel) {
    case 0: e = 0.17453294f; break;
    case 1: e = 0.2617994f; break;
    case 2:
    case 3: e = 0.43633232f; break;
    default: return 0.0f;
    }
    return e * static_cast<float>(100 - 2 * remate / 3) * 0.01f;
}

C3DPoint CJugadorSim::PuntoDeTiro(int nivel) const
{
    const CSimulador* s = Simulador();
    const C3DPoint g = PorteriaRival();
    const C3DPoint p = Posicion();
    if (!s)
        return g;
    const C3DPoint propia = PropiaPorteria();
    if (p.DistanciaXY(propia) <= 35.0f) {
        // A clearance: away from his own goal, up to 20 degrees either side, 30 m out.
        const float a = AnguloDesdeVector(p.x - propia.x, p.y - propia.y) +
                        (static_cast<float>(AleatorioEntre(0, 32000)) * 0.00003125f * 2.0f - 1.0f) * 0.34906587f;
        return C3DPoint(p.x + std::cos(a) * 30.0f, p.y + std::sin(a) * 30.0f, 0.0f);
    }
    const float aCentro = AnguloDesdeVector(g.x - p.x, g.y - p.y);
    // Two thirds of the way towards the post further, by direction, from their goalkeeper.
    const C3DPoint poste1(g.x, g.y + 3.6f, 0.0f), poste2(g.x, g.y - 3.6f, 0.0f);
    const float a1 = AnguloDesdeVector(poste1.x - p.x, poste1.y - p.y);
    const float a2 = AnguloDesdeVector(poste2.x - p.x, poste2.y - p.y);
    const CEquipoSim& otro = s->m_aEquipos[1 - (m_nEquipo & 1)];
    float aPoste = a1;
    if (otro.m_nNumJugadores > 0) {
        const CJugadorSim& portero = otro.m_aJugadores[0];
        const float aPortero = AnguloDesdeVector(portero.m_fX - p.x, portero.m_fY - p.y);
        aPoste = DiferenciaAngular(a2, aPortero) > DiferenciaAngular(a1, aPortero) ? a2 : a1;
    }
    const float base = aCentro + NormalizarAnguloJugador(aPoste - aCentro) * (2.0f / 3.0f);
    const float distancia = p.DistanciaXY(g);
    float e = DispersionTiro(nivel, m_nCualidad13);
    if (distancia < 15.0f)
        e *= 0.5f;
    const float a = static_cast<float>(AleatorioEntre(0, 32000)) * 0.00003125f * 2.0f * e + base - e;
    // Its height: 1 to 2 m in the 3D match the user plays; in any other, 1.5 m give or take the
    // ball's highest point (its own height at his feet, the top of its flight when he meets it in
    // the air).
    const float u = static_cast<float>(AleatorioEntre(0, 32000)) / 32000.0f;
    float z = 1.0f + u;
    if (nivel >= 0) {
        const float h = s->m_Balon.AlturaMaxima();
        z = kAlturaTiro - h + 2.0f * h * u;
    }
    C3DPoint objetivo(p.x + std::cos(a) * distancia, p.y + std::sin(a) * distancia, z);
    if (distancia < 5.0f)
        objetivo = C3DPoint(objetivo.x, g.y, 0.0f);
    return objetivo;
}

CJugadorSim* CJugadorSim::ReceptorSaquePortero() const
{
    const CSimulador* s = Simulador();
    if (!s || !m_pEquipo)
        return nullptr;
    const CEquipoSim& otro = s->m_aEquipos[1 - (m_nEquipo & 1)];
    CJugadorSim* mejor = nullptr;
    int mejorPuntos = -10000;
    for (int i = 1; i < m_pEquipo->m_nNumJugadores; ++i) {
        CJugadorSim& j = m_pEquipo->m_aJugadores[i];
        if (&j == this || j.m_bFueraPartido)
            continue;
        const float d = Posicion().DistanciaXY(j.Posicion());
        const float haciaEl = AnguloDesdeVector(j.m_fX - m_fX, j.m_fY - m_fY);
        if (d < 10.0f || d > 30.0f || DiferenciaAngular(haciaEl, m_fRumbo) > kPiPoseedor / 2.0f)
            continue;
        // The widest angle any opponent leaves between him and the team-mate.
        float g = kPiPoseedor;
        for (int k = 0; k < otro.m_nNumJugadores; ++k) {
            const CJugadorSim& o = otro.m_aJugadores[k];
            if (o.m_bFueraPartido)
                continue;
            g = std::min(g, DiferenciaAngular(haciaEl, AnguloDesdeVector(o.m_fX - m_fX, o.m_fY - m_fY)));
        }
        const int puntos = 5 * static_cast<int>(g * 180.0f / kPiPoseedor) + static_cast<int>(2.0f * j.m_fDistCercanoRival);
        if (puntos > mejorPuntos) {
            mejorPuntos = puntos;
            mejor = &j;
        }
    }
    return mejor;
}

C3DPoint CJugadorSim::PuntoPatadaPortero() const
{
    return PorteriaRival() * 0.6f + PropiaPorteria() * 0.4f;
}

namespace {

// The goalkeeper's kick out of his hands: from where the ball lies to `objetivo` at an elevation
// (radians), with `receptor` to meet it (the kick becomes the planned one), launched as any strike
// (LanzarGolpe: the speed cap, TrasGolpeo); both sides react to the ball in the air.
void GolpeoDesdeLasManos(CJugadorSim& portero, const C3DPoint& objetivo, float elevacion, CJugadorSim* receptor)
{
    CSimulador* s = portero.Simulador();
    CBalon& b = s->m_Balon;
    b.SoltarPoseedor();
    b.m_pReceptorDesignado = receptor;
    C3DPoint paso = objetivo - b.m_vPos;
    paso.z = 0.0f;
    paso.Normaliza();
    b.ChutarA(objetivo, 0.0f, elevacion, static_cast<float>(portero.m_nCualidad13), paso);
    b.PonerUltimoJugador(&portero);
    // Through the one launch of every strike: in play its speed is capped as any man's kick. (His
    // wait after it is his caller's.)
    portero.LanzarGolpe(0.0f);
    portero.m_nEspera = 0;
    for (CEquipoSim& e : s->m_aEquipos)
        e.ReaccionarBalonAlArea();
}

constexpr float kElevacionPatada = 1.0472f;        // 60 degrees from the vertical
constexpr float kElevacionSaqueCorto = 1.4835299f;  // 85 degrees: along the ground

}  // namespace

void CJugadorSim::PatadaPortero()
{
    CSimulador* s = Simulador();
    if (!s || !m_pEquipo)
        return;
    m_nEspera = 0;
    const C3DPoint t = PuntoPatadaPortero();
    m_pDestinatario = nullptr;
    GolpeoDesdeLasManos(*this, t, kElevacionPatada, CompaneroMasCercano(t));
}

void CJugadorSim::SaquePortero(bool largo)
{
    CSimulador* s = Simulador();
    if (!s || !m_pEquipo)
        return;
    m_nEspera = 0;
    m_pDestinatario = nullptr;
    C3DPoint objetivo;
    if (ControladoPorHumano()) {
        const float giro = static_cast<float>(static_cast<int>(Random() % 7) - 3) * (kPiPoseedor / 180.0f);
        const float rumbo = m_fRumbo + giro;
        const float alcance = largo ? 25.0f : 15.0f;
        objetivo = C3DPoint(m_fX + std::cos(rumbo) * alcance, m_fY + std::sin(rumbo) * alcance, 0.0f);
        CJugadorSim* mejor = nullptr;
        float cerca = 1000.0f;
        for (int i = 1; i < m_pEquipo->m_nNumJugadores; ++i) {
            CJugadorSim& j = m_pEquipo->m_aJugadores[i];
            if (&j == this || j.m_bFueraPartido)
                continue;
            if (DiferenciaAngular(AnguloDesdeVector(j.m_fX - m_fX, j.m_fY - m_fY), m_fRumbo) > kPiPoseedor / 6.0f)
                continue;
            const float d = C3DPoint(j.m_fX - objetivo.x, j.m_fY - objetivo.y, 0.0f).ModuloXY();
            if (d < cerca) {
                cerca = d;
                mejor = &j;
            }
        }
        if (mejor && (largo || cerca <= 20.0f))
            m_pDestinatario = mejor;
    } else {
        m_pDestinatario = ReceptorSaquePortero();
    }
    if (m_pDestinatario)
        objetivo = C3DPoint(m_pDestinatario->m_fX, m_pDestinatario->m_fY, 0.0f);
    const float d = C3DPoint(objetivo.x - m_fX, objetivo.y - m_fY, 0.0f).ModuloXY();
    CJugadorSim* receptor = m_pDestinatario;
    if (!ControladoPorHumano() && (!receptor || d > 20.0f)) {
        PatadaPortero();
        return;
    }
    m_pDestinatario = nullptr;
    GolpeoDesdeLasManos(*this, objetivo, d > 20.0f ? kElevacionPatada : kElevacionSaqueCorto, receptor);
}

CJugadorSim* CJugadorSim::CompaneroDeCara(const C3DPoint& p) const
{
    if (!m_pEquipo)
        return nullptr;
    CJugadorSim* mejor = nullptr;
    float d = 1000.0f;
    for (int i = 1; i < m_pEquipo->m_nNumJugadores; ++i) {
        CJugadorSim& j = m_pEquipo->m_aJugadores[i];
        if (&j == this || j.m_bFueraPartido || j.EnFueraDeJuego())
            continue;
        const C3DPoint meta = j.PorteriaRival();
        if (DiferenciaAngular(j.m_fRumbo, AnguloDesdeVector(meta.x - j.m_fX, meta.y - j.m_fY)) >= kPiPoseedor / 2.0f)
            continue;
        const float dj = j.Posicion().Distancia(p);
        if (dj < d) {
            mejor = &j;
            d = dj;
        }
    }
    return mejor;
}

CJugadorSim* CJugadorSim::PlanCentro(SCentro& c) const
{
    const CSimulador* s = Simulador();
    if (!s)
        return nullptr;
    const C3DPoint meta = PorteriaRival();
    const C3DPoint penalti = PuntoPenaltiRival();
    CJugadorSim* r = CompaneroDeCara((meta + penalti) * 0.5f);
    if (!r || std::fabs(meta.x - r->m_fX) > 20.0f)
        return nullptr;
    // Further from the goal line the better he crosses: 0.6 of the way out to the receiver below
    // 40, 0.4 above 100.
    const float f = std::clamp(0.6f - (static_cast<float>(m_nCualidad10) - 40.0f) * (0.2f / 60.0f), 0.4f, 0.6f);
    c.objetivo = C3DPoint((1.0f - f) * meta.x + f * r->m_fX, r->m_fY, 0.5f);
    c.objetivo.x = std::clamp(c.objetivo.x, -s->m_fMitadLargo + 4.0f, s->m_fMitadLargo - 4.0f);
    c.objetivo.y = std::clamp(c.objetivo.y, -s->m_fMitadAncho + 4.0f, s->m_fMitadAncho - 4.0f);
    const C3DPoint p = Posicion();
    const float d = c.objetivo.Distancia(p);
    c.curva = 0.0f;
    c.elevado = false;
    if (d > 16.0f && EnAreaPenalti(p, s->m_fMitadLargo, s->m_fMitadAncho)) {
        c.elevacion = 1.3962635f;
        c.objetivo = p + (c.objetivo - p) * 0.5f;
        c.objetivo.z = 0.0f;
    } else if (d > 16.0f) {
        c.elevacion = 1.134464f;
        const float u = static_cast<float>(AleatorioEntre(0, 32000)) * 0.00003125f;
        const float haciaMeta = C3DPoint(std::cos(m_fRumbo), std::sin(m_fRumbo), 0.0f).x * (meta.x - m_fX) >= 0.0f ? 1.0f : -1.0f;
        c.curva = (u * 0.09f + 0.06f) * (m_fY >= 0.0f ? -1.0f : 1.0f) * (m_fX >= 0.0f ? 1.0f : -1.0f) * haciaMeta;
        c.elevado = true;
    } else {
        // Close in: along the ground to where he will be in a second.
        c.objetivo = p + (r->PosicionExtrapolada(30) - p) * 0.8f;
        c.objetivo.z = 0.0f;
        c.elevacion = 1.3089969f;
    }
    return r;
}
