// The computer ball holder's decisions: a shot from a shooting position, a long ball out of his own
// end, a run when he is through, the cross from out wide, the pass of his dribbling plan (the
// receiver chosen by where the plan sends him and checked for a free lane) and the plan's dribbles
// and evasions, one step a tick.
#include <algorithm>
#include <cmath>

#include "platform/lienzo/aleatorio.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

constexpr float kPiPlanPoseedor = 3.14159265358979f;
constexpr float kCarreraConduccionPoseedor = 0.203588f;
constexpr float kCarreraVivaPoseedor = 0.254485f;
constexpr float kCarreraRapidaPoseedor = 0.305382f;
constexpr float kGiroEsquiva = 1.2217305f;  // 70 degrees off his heading
// The touch that brings a ball won under control, and his look up before he plays it: under two
// seconds, as long as a man keeps the ball in real football, and long enough for the rivals to
// close him down (60 ticks brought penalties and bookings above their bands once a ball taken at
// his feet was played in his next decision step). A match shorter than the default keeps the 60:
// its goals, fewer with the first decision a tick later, fell under their band with 55, and so do
// the fouls and penalties of the strongest club against the weakest (with 57 as well), though 60
// leaves the bookings between equals at their band's top.
constexpr int kTicksControlPoseedor = 55;
constexpr int kTicksControlPoseedorCorto = 60;
// A right-hand zone and the left-hand one it mirrors.
constexpr int kEspejoZona[CEquipoSim::kNumZonas] = {16, 17, 18, 19, 10, 11, 12, 13, 14, 15,
                                                    4,  5,  6,  7,  8,  9,  0,  1,  2,  3};

float DistanciaSueloDecision(const C3DPoint& a, const C3DPoint& b)
{
    return C3DPoint(a.x - b.x, a.y - b.y, 0.0f).ModuloXY();
}

C3DPoint AlRumbo(const C3DPoint& p, float rumbo, float metros)
{
    return C3DPoint(p.x + std::cos(rumbo) * metros, p.y + std::sin(rumbo) * metros, 0.0f);
}

}  // namespace

C3DPoint CJugadorSim::PuntoAdelante() const
{
    return C3DPoint(m_fX + EnSentidoAtaque(20.0f), m_fY, 0.0f);
}

C3DPoint CJugadorSim::PuntoBanda() const
{
    const CSimulador* s = Simulador();
    const float mitadAncho = s ? s->m_fMitadAncho : 34.0f;
    const C3DPoint p = PuntoAdelante();
    return C3DPoint(p.x, p.y + (m_fY < 0.0f ? -mitadAncho : mitadAncho), 0.0f);
}

void CJugadorSim::Conducir(const C3DPoint& p)
{
    m_vDestino = p;
    m_bConduccion = 1;
    m_fCercaConduccion = kCarreraConduccionPoseedor;
    m_fLejosConduccion = kCarreraVivaPoseedor;
}

void CJugadorSim::ConducirRapido(const C3DPoint& p)
{
    m_vDestino = p;
    m_bConduccion = 1;
    m_fCercaConduccion = kCarreraVivaPoseedor;
    m_fLejosConduccion = kCarreraRapidaPoseedor;
}

CJugadorSim* CJugadorSim::CompaneroLibreMasCercano(const C3DPoint& p) const
{
    if (!m_pEquipo)
        return nullptr;
    CJugadorSim* mejor = nullptr;
    float d = 1000.0f;
    for (int i = 1; i < m_pEquipo->m_nNumJugadores; ++i) {
        CJugadorSim& j = m_pEquipo->m_aJugadores[i];
        if (&j == this || j.m_bFueraPartido || j.EnFueraDeJuego())
            continue;
        const float dj = j.Posicion().Distancia(p);
        if (dj < d) {
            mejor = &j;
            d = dj;
        }
    }
    return mejor;
}

CJugadorSim* CJugadorSim::CompaneroMasAbierto() const
{
    if (!m_pEquipo)
        return nullptr;
    CJugadorSim* mejor = nullptr;
    float abierto = -1.0f;
    for (int i = 1; i < m_pEquipo->m_nNumJugadores; ++i) {
        CJugadorSim& j = m_pEquipo->m_aJugadores[i];
        if (&j == this || j.m_bFueraPartido || j.EnFueraDeJuego() || EnCampoPropio(j.Posicion()))
            continue;
        const float a = std::fabs(j.m_fX) * std::fabs(j.m_fY);
        if (a > abierto) {
            mejor = &j;
            abierto = a;
        }
    }
    return mejor;
}

void CJugadorSim::PasoPoseedor()
{
    switch (m_nAccion) {
    case 29:
    case 33:
    case 34:
    case 35:
    case 36:
    case 40:
    case 41:
    case 42:
        break;
    default:
        PonerAccion(29, 15);
        break;
    }
    m_bConduccion = 0;
    const CSimulador* sim = Simulador();
    const int control =
        sim && sim->m_nTicksMitad < CSimulador::kTicksMitadDefecto ? kTicksControlPoseedorCorto : kTicksControlPoseedor;
    if (m_nAccion == 29 && m_nTicksBalon < control)
        Conducir(PuntoAdelante());  // the ball still being brought under control: no decision yet
    else
        EjecutarAccion();
    const CSimulador* s = Simulador();
    if (m_bConduccion && s && s->m_Balon.m_pPoseedor == this) {
        // Never out over a line with the ball: the dribble keeps 2 m inside the pitch.
        C3DPoint p = m_vDestino;
        p.x = std::clamp(p.x, -s->m_fMitadLargo + 2.0f, s->m_fMitadLargo - 2.0f);
        p.y = std::clamp(p.y, -s->m_fMitadAncho + 2.0f, s->m_fMitadAncho - 2.0f);
        IrAPunto(p, 0, m_fCercaConduccion, m_fLejosConduccion, 6.0f);
    }
    m_bConduccion = 0;
}

void CJugadorSim::DecidirPoseedor()
{
    const CSimulador* s = Simulador();
    if (!s || s->m_Balon.m_pPoseedor != this) {
        PonerAccion(28, 15);
        return;
    }
    const C3DPoint p = Posicion();
    if (s->m_pJugadorEnSuelo) {
        // A player lies hurt: the ball goes out.
        PonerAccion(41, 60);
    } else if (m_bSaqueInicial) {
        // The kick-off tapped to him: the pass back.
        PonerAccion(42, 150);
    } else if (PosicionDeTiro()) {
        PonerAccion(35, 15);
    } else if (EnAreaPenalti(p, s->m_fMitadLargo, s->m_fMitadAncho) && !EnCampoPropio(p) && m_pCercanoRival &&
               m_fDistCercanoRival < 2.0f && Random() % 1000 < 200) {
        // In their penalty area with an opponent on him, now and then he lets himself fall.
        PonerAccion(36, 15);
    } else {
        PlanPoseedor();
    }
    // The commentary on his side's attack: once his way to goal is all open (danger 5, the most the
    // measure gives), a dangerous attack, once for each ball he holds.
    if (!m_bAtaqueComentado && VozEquipoEnComentario() && Peligro() >= 5) {
        m_bAtaqueComentado = 1;
        InformarComentarioEquipo(3);
    } else {
        ComentarioPoseedor();
    }
}

void CJugadorSim::ComentarioPoseedor()
{
    if (!VozEquipoEnComentario())
        return;
    // Two draws at every decision; a third for kind 5 once its other terms hold, two more for kind
    // 6 when neither of the others is given.
    const int primero = AleatorioEntre(0, 999);
    const int segundo = AleatorioEntre(0, 999);
    const bool encima = m_fDistCercanoRival < 2.0f;
    const float meta = m_fDistPorteriaRival;
    if (primero <= 39 && segundo <= 7 && encima) {
        // A rival right on him.
        InformarComentarioEquipo(4);
    } else if ((primero > 39 || meta >= 50.0f) && (segundo > 7 || !encima) && AleatorioEntre(0, 999) <= 39 &&
               meta < 25.0f) {
        // Within 25 m of their goal.
        InformarComentarioEquipo(5);
    } else if (Random() % 1000 <= 7 && Random() % 1000 <= 7 && m_fDistCercanoRival < 3.0f && ClaseDireccionRival() == 0 &&
               meta < 50.0f && std::fabs(m_fY) < 20.0f) {
        // A rival straight before him, in the middle of their half.
        InformarComentarioEquipo(6);
    }
}

void CJugadorSim::PlanPoseedor()
{
    const CSimulador* s = Simulador();
    if (!s || !m_pEquipo)
        return;
    const C3DPoint meta = PorteriaRival();
    const C3DPoint p = Posicion();
    if (DistanciaSueloDecision(p, PropiaPorteria()) < 20.0f && DespejeProfundo())
        return;
    if (SoloAnteRival() && DecidirDisparo())
        return;
    // Out wide near their goal line: on towards the line, then the cross, else in towards the goal.
    const bool perdiendo = m_pEquipo->Perdiendo();
    const float fondo = std::fabs(meta.x - m_fX);
    if (fondo < (perdiendo ? 15.0f : 20.0f) && std::fabs(m_fY) > (perdiendo ? 10.0f : 7.0f)) {
        m_pRivalAnterior = m_pRivalActual;
        m_pRivalActual = m_pCercanoRival;
        bool regate = false;
        if (fondo > 15.0f)
            regate = m_pCercanoRival && RegatearPortero(*m_pCercanoRival);
        else
            Conducir(C3DPoint(meta.x, m_fY, 0.0f));
        if (!regate && !Centrar())
            Conducir(C3DPoint(meta.x, meta.y, 0.0f));
        return;
    }
    if (ElegirPase())
        return;
    CJugadorSim* o = m_pCercanoRival;
    m_pRivalAnterior = m_pRivalActual;
    m_pRivalActual = o;
    if (!o) {
        Conducir(PuntoAdelante());
        return;
    }
    if (o->m_nTipoAnimacion == 20 || o->m_nTipoAnimacion == 46)
        m_nJugadaPrevista = 5;
    m_nJugadaPrevista = PasoPlan(m_nJugadaPrevista, *o, m_fDistCercanoRival, ClaseDireccionRival());
}

int CJugadorSim::PasoPlan(int plan, CJugadorSim& o, float d, int a)
{
    const C3DPoint meta = PorteriaRival();
    const C3DPoint centro(meta.x, meta.y, 0.0f);
    const bool cansado = m_fEnergia <= 0.5f * m_fEnergiaMax;
    switch (plan) {
    case 0:
        return 8;
    case 1:
        if (cansado)
            return 4;
        if (d >= 2.0f || o.m_nVelocidad >= m_nVelocidad) {
            Conducir(PuntoAdelante());
            return 8;
        }
        ConducirRapido(centro);
        return 3;
    case 2:
        if (!SoloAnteRival())
            return 8;
        ConducirRapido(centro);
        return 3;
    case 3:
        if (cansado)
            return 4;
        ConducirRapido(PuntoAdelante());
        return 3;
    case 4:
        Esquivar(o);
        return a == 0 || a == 1 ? 4 : 8;
    case 5:
        if (SoloAnteRival()) {
            ConducirRapido(centro);
            return 3;
        }
        Conducir(PuntoBanda());
        return 1;
    case 8:
        if (d < 4.0f && a >= 0 && a <= 2)
            return 4;
        Conducir(PuntoAdelante());
        return 8;
    default:
        return 0;
    }
}

bool CJugadorSim::RegatearPortero(const CJugadorSim& o)
{
    CSimulador* s = Simulador();
    if (!s || m_nJugadaPrevista == 5)
        return false;
    const C3DPoint meta = PorteriaRival();
    if (o.m_nTipoAnimacion == 20) {
        Conducir(C3DPoint(meta.x, meta.y, 0.0f));
        return true;
    }
    if (m_nTipoAnimacion == 14 || DistanciaSueloDecision(o.Posicion(), Posicion()) >= 1.5f ||
        s->m_Balon.m_pPoseedor != this)
        return false;
    if (std::fabs(m_fY) <= std::fabs(o.m_fY) || o.m_nAnimacion != 3 || std::fabs(m_fX) >= std::fabs(o.m_fX))
        return false;
    // He holds the ball where he stands and lets the opponent commit himself.
    s->m_vGolpePlaneado.valido = 0;
    m_vPuntoPase = Posicion();
    Conducir(Posicion());
    PonerAccion(28, 15);
    return true;
}

C3DPoint CJugadorSim::PuntoAdelantado(const CJugadorSim& r) const
{
    int k = m_nZonaJugador;
    m_bZonaEspejo = 0;
    if (k >= 10 && k < CEquipoSim::kNumZonas) {
        k = kEspejoZona[k];
        m_bZonaEspejo = 1;
    }
    const C3DPoint meta = PorteriaRival();
    const C3DPoint centro(meta.x, meta.y, 0.0f);
    const C3DPoint rp(r.m_fX, r.m_fY, 0.0f);
    if (ControladoPorHumano()) {
        C3DPoint u = centro - rp;
        if (u.ModuloXY() < 1e-4f)
            return rp;
        u.Normaliza();
        return rp + u * 7.0f;
    }
    switch (k) {
    case 3:
        return C3DPoint(0.3f * meta.x + 0.7f * r.m_fX, r.m_fY, 0.0f);
    case 6:
    case 7: {
        const CSimulador* s = Simulador();
        if (s && s->m_Balon.AlturaMaxima() > 1.0f)
            return centro * 0.3f + C3DPoint(m_fX, m_fY, 0.0f) * 0.7f;
        return rp;
    }
    case 8:
        return (rp + r.PuntoAdelante()) * 0.5f;
    case 9: {
        const float d = DistanciaSueloDecision(centro, rp);
        const float f = std::clamp(0.7f - (d - 5.0f) * (0.4f / 15.0f), 0.3f, 0.7f);
        return rp + (centro - rp) * f;
    }
    default:
        return rp;
    }
}

bool CJugadorSim::DecidirDisparo()
{
    const C3DPoint meta = PorteriaRival();
    const C3DPoint p = Posicion();
    if (std::fabs(meta.x - m_fX) < 15.0f && DistanciaSueloDecision(p, meta) > 15.0f)
        return false;
    PonerAccion(35, 15);
    m_vDestino = DistanciaSueloDecision(p, PropiaPorteria()) >= 40.0f ? C3DPoint(meta.x, meta.y, 0.0f) : PuntoAdelante();
    return true;
}

bool CJugadorSim::DespejeProfundo()
{
    const C3DPoint meta = PorteriaRival();
    const C3DPoint centro(meta.x, meta.y, 0.0f);
    const CJugadorSim* c = CompaneroMasCercano(centro);
    const C3DPoint t = c ? centro * 0.3f + C3DPoint(c->m_fX, c->m_fY, 0.0f) * 0.7f : centro;
    m_vDestino = t;
    if ((LineaCortadaRival(3.0f, t) && LineaCortadaPropia(3.0f, t)) || !m_pEquipo || !m_pEquipo->Ganando()) {
        Conducir(PuntoAdelante());
        return false;
    }
    C3DPoint u(t.x - m_fX, t.y - m_fY, 0.0f);
    if (u.ModuloXY() > 1e-4f)
        u.Normaliza();
    if (u.x * std::cos(m_fRumbo) + u.y * std::sin(m_fRumbo) > 0.4f) {
        m_bBalonLargo = 1;
        PonerAccion(40, 30);
        m_vDestino = t;
        return true;
    }
    Conducir(PuntoBanda());
    return false;
}

void CJugadorSim::Esquivar(const CJugadorSim& o)
{
    const CSimulador* s = Simulador();
    if (!s)
        return;
    if (std::fabs(m_fX) >= std::fabs(o.m_fX) || o.EsPortero()) {
        // Past him already, or their goalkeeper: away to the touchline.
        Conducir(PuntoBanda());
        m_fCercaConduccion = 0.0f;
        m_fLejosConduccion = kCarreraConduccionPoseedor;
        return;
    }
    const C3DPoint p = Posicion();
    C3DPoint k = AlRumbo(p, m_fRumbo + kGiroEsquiva, 10.0f);
    if (s->m_nTickPartido % 5 == 0 && m_fVelocidad >= kCarreraConduccionPoseedor)
        k = DistanciaSueloDecision(m_vDestino, p) > 4.0f ? AlRumbo(p, m_fRumbo - kGiroEsquiva, 4.0f)
                                                         : AlRumbo(p, m_fRumbo + kGiroEsquiva, 10.0f);
    if (JuntoALaBanda()) {
        C3DPoint v(-p.x, -p.y, 0.0f);
        if (v.ModuloXY() > 1e-4f)
            v.Normaliza();
        k = C3DPoint(p.x + v.x * 3.0f, p.y + v.y * 3.0f, 0.0f);
    }
    PonerAccion(33, 30);
    k.x = std::clamp(k.x, -s->m_fMitadLargo + 4.0f, s->m_fMitadLargo - 4.0f);
    k.y = std::clamp(k.y, -s->m_fMitadAncho + 4.0f, s->m_fMitadAncho - 4.0f);
    m_vDestino = k;
}

bool CJugadorSim::PaseAceptable(CJugadorSim& r)
{
    if (r.EnFueraDeJuego())
        return false;
    const float haciaEl = AnguloDesdeVector(r.m_fX - m_fX, r.m_fY - m_fY);
    if (static_cast<int>(DiferenciaAngular(haciaEl, m_fRumbo) * 180.0f / kPiPlanPoseedor) >= 140)
        return false;
    CalcularPuntoPase(r, m_vPuntoPase);
    const int k = r.m_nZonaJugador;
    if (!PaseSeguro(r, MitadAnguloPase(k), EspacioPase(k)))
        return false;
    const float limite = m_pEquipo && m_pEquipo->Perdiendo() ? 2.0f : 4.0f;
    return !LineaCortadaRival(limite, m_vPuntoPase) && !LineaCortadaPropia(limite, m_vPuntoPase);
}

bool CJugadorSim::ElegirPase()
{
    const CSimulador* s = Simulador();
    if (!s || !m_pEquipo)
        return false;
    const C3DPoint p = Posicion();
    const C3DPoint alFrente = AlRumbo(p, m_fRumbo, 10.0f);
    CJugadorSim* candidato = nullptr;
    bool sinComprobar = false;
    if (m_nJugadaPrevista == 4) {
        if (m_nTicksBalon < 121) {
            CJugadorSim* p1 = CompaneroLibreMasCercano(PuntoBanda());
            // Late in the period and behind, the reference is well on towards their goal.
            const int minuto = s->m_nTicksMitad > 0 ? static_cast<int>(s->m_nTicksPeriodo * 45 / s->m_nTicksMitad) : 0;
            const C3DPoint referencia =
                m_pEquipo->Perdiendo() && minuto > 35 ? PorteriaRival() * 0.6f + p * 0.4f : alFrente;
            CJugadorSim* k = CompaneroLibreMasCercano(referencia);
            if (p1 && k)
                candidato = p1 == k || k->m_fDistCercanoRival >= p1->m_fDistCercanoRival ? k : p1;
            else
                candidato = p1 ? p1 : k;
        } else {
            // Held too long: out to the most open team-mate, whatever the lane.
            candidato = CompaneroMasAbierto();
            sinComprobar = true;
        }
    } else {
        CJugadorSim* p4 = CompaneroLibreMasCercano(alFrente);
        CJugadorSim* pr = CompaneroLibreMasCercano(std::fabs(m_fY) >= 10.0f ? PuntoAdelante() : PuntoBanda());
        if (!p4 || !pr)
            return false;
        candidato = p4 != pr && pr->m_fDistCercanoRival < p4->m_fDistCercanoRival ? p4 : pr;
    }
    if (!candidato)
        return false;
    if (!sinComprobar) {
        const int k = candidato->m_nTipoAnimacion;
        if (candidato == this || k == 21 || k == 27 || k == 28 || !PaseAceptable(*candidato))
            return false;
    }
    m_pReceptor = candidato;
    PonerAccion(34, 30);
    return true;
}

void CJugadorSim::PasarA(CJugadorSim& r, bool elevado)
{
    if (!elevado && DistanciaSueloDecision(r.Posicion(), PorteriaRival()) < 20.0f && Random() % 1000 < 600)
        elevado = true;
    PasarAJugador(r, elevado);
}

CJugadorSim* CJugadorSim::BuscarCompaneroPrimera() const
{
    const CSimulador* s = Simulador();
    if (!s || EsPortero())
        return nullptr;
    int k = m_nZonaJugador;
    if (k >= 10 && k < CEquipoSim::kNumZonas)
        k = kEspejoZona[k];
    const C3DPoint meta = PorteriaRival();
    const C3DPoint p = Posicion();
    switch (k) {
    case 3:
        return CompaneroLibreMasCercano(p);
    case 6:
        if (s->m_Balon.AlturaMaxima() > 1.0f && UltimoToqueRival())
            return CompaneroLibreMasCercano(C3DPoint(meta.x, meta.y, 0.0f) * 0.3f + p * 0.7f);
        return nullptr;
    case 8: {
        CJugadorSim* r = CompaneroLibreMasCercano(PuntoBanda());
        return r && std::fabs(std::fabs(r->m_fX) - std::fabs(m_fX)) < 5.0f ? r : nullptr;
    }
    case 9:
        if (std::fabs(meta.x - m_fX) > 5.0f && std::fabs(m_fY) > 2.5f)
            return CompaneroLibreMasCercano(PuntoPenaltiRival());
        return nullptr;
    default:
        return nullptr;
    }
}

float CJugadorSim::AlcanceBalonLargo(int cualidad10)
{
    return std::clamp(0.36231884f * static_cast<float>(cualidad10) + 9.130435f, 20.0f, 45.0f);
}

int CJugadorSim::PlanearBalonLargo(const C3DPoint& v, const CJugadorSim* designado, SBalonLargo& plan) const
{
    plan = SBalonLargo{};
    plan.objetivo = v;
    const C3DPoint meta = PorteriaRival();
    const C3DPoint p = Posicion();
    if (std::fabs(meta.x - m_fX) < 20.0f && std::fabs(m_fY) > 7.0f) {
        // A cross: towards the middle of their penalty spot and goal line, to the team-mate facing
        // their goal nearest it, else onto the penalty spot.
        const C3DPoint medio = (PuntoPenaltiRival() + C3DPoint(meta.x, meta.y, 0.0f)) * 0.5f;
        plan.receptor = CompaneroDeCara(medio);
        C3DPoint t = plan.receptor ? C3DPoint((plan.receptor->m_fX + meta.x) * 0.5f, plan.receptor->m_fY, 0.5f)
                                   : PuntoPenaltiRival();
        const float c = m_fY >= 0.0f ? -1.0f : 1.0f;
        const float e = m_fX >= 0.0f ? 1.0f : -1.0f;
        C3DPoint u(t.x - m_fX, t.y - m_fY, 0.0f);
        const float du = u.ModuloXY();
        const float k = du < 1e-4f || std::cos(m_fRumbo) * u.x + std::sin(m_fRumbo) * u.y >= 0.0f ? 1.0f : -1.0f;
        const CSimulador* s = Simulador();
        if (s && EnAreaPenalti(p, s->m_fMitadLargo, s->m_fMitadAncho) && !EnCampoPropio(p)) {
            plan.elevacion = 1.4660766f;
            plan.curva = 0.0f;
            t = C3DPoint(p.x + 0.7f * (t.x - p.x), p.y + 0.7f * (t.y - p.y), p.z + 0.7f * (t.z - p.z));
        } else {
            plan.elevacion = 1.134464f;
            const float v = static_cast<float>(AleatorioEntre(0, 32000)) * 0.00003125f;
            plan.curva = k * (v * 0.09f + 0.06f) * c * e;
        }
        plan.objetivo = t;
        plan.planeado = true;
        return kBalonCentro;
    }
    if (DiferenciaAngular(AnguloDesdeVector(v.x - m_fX, v.y - m_fY), m_fRumbo) >= 2.443461f) {
        // Behind him: a touch on along his run.
        plan.objetivo = C3DPoint(m_fX + std::cos(m_fRumbo) * 5.0f, m_fY + std::sin(m_fRumbo) * 5.0f, v.z);
        plan.elevacion = 1.43117f;
        plan.planeado = true;
        return kBalonVuelta;
    }
    if (DistanciaSueloDecision(v, p) < 30.0f) {
        if (designado) {
            const float lead = designado->m_fVelocidad * AlcanceBalonLargo(m_nCualidad10);
            plan.objetivo.x += std::cos(designado->m_fRumbo) * lead;
            plan.objetivo.y += std::sin(designado->m_fRumbo) * lead;
        }
        plan.objetivo.z = 0.0f;
        return kBalonAdelantado;
    }
    plan.objetivo.z = 0.0f;
    const float u = static_cast<float>(Random() % 32001) * 0.00003125f;
    plan.curva = u * (m_fY >= 0.0f ? -1.0f : 1.0f) * (m_fX >= 0.0f ? 1.0f : -1.0f) * 0.15f;
    plan.elevacion = 1.2217305f;
    plan.planeado = true;
    return kBalonElevado;
}
