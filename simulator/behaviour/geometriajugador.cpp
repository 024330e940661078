// The player's view of the pitch: the goal his side attacks this period, the areas, the attack
// frame, and the human-control queries. The attack rule is read afresh from the period each time.
#include <algorithm>
#include <cmath>

#include "competitions/controlpartido.h"
#include "platform/lienzo/aleatorio.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"
#include "simulator/zonacampo.h"

namespace {

constexpr float kPiGeo = 3.1415927f;
constexpr float kDosPiGeo = 6.2831855f;

// Without a simulator the 52.5 by 34 half sizes stand in, so the geometry queries still answer for
// a 105 by 68 pitch.
float MitadLargoDe(const CJugadorSim& j)
{
    const CSimulador* s = j.Simulador();
    return s ? s->m_fMitadLargo : 52.5f;
}

float MitadAnchoDe(const CJugadorSim& j)
{
    const CSimulador* s = j.Simulador();
    return s ? s->m_fMitadAncho : 34.0f;
}

// The edges count as inside. The height limits are so wide that in practice only x and y decide.
bool EnCajaCampo(const C3DPoint& p, float L2, float W2)
{
    return p.x >= -L2 && p.x <= L2 && p.y >= -W2 && p.y <= W2 && p.z >= -1000.0f && p.z <= 1000.0f;
}

}  // namespace

// Brings an angle into -pi..pi and leaves both ends as they are. fmod keeps the sign and leaves
// less than one turn, so a single correction is enough: 4.0 becomes about -2.28.
float NormalizarAnguloJugador(float a)
{
    if (std::fabs(a) > kPiGeo) {
        if (std::fabs(a) > kDosPiGeo)
            a = std::fmod(a, kDosPiGeo);
        if (std::fabs(a) > kPiGeo)
            a = a > 0.0f ? a - kDosPiGeo : a + kDosPiGeo;
    }
    return a;
}

float DiferenciaAngular(float a, float b)
{
    const float d = std::fabs(b - a);
    return NormalizarAnguloJugador(std::fmin(d, kDosPiGeo - d));
}

// True for the area at either end; callers add the side by the sign of x. On a 52.5 half length, x
// must be beyond 36 and still on the pitch.
bool EnAreaPenalti(const C3DPoint& p, float mitadLargo, float mitadAncho)
{
    // Most points asked lie short of either area: that test goes first.
    return std::fabs(p.x) > mitadLargo - 16.5f && std::fabs(p.y) < 20.0f && EnCajaCampo(p, mitadLargo, mitadAncho);
}

// Side 0 attacks towards +X in even periods and side 1 in odd ones. XPorteriaRival repeats this
// rule inline, so the two must change together.
bool CJugadorSim::AtacaHaciaMasX() const
{
    const CSimulador* s = Simulador();
    const int periodo = s ? s->m_nPeriodo : 0;
    return m_nEquipo == (periodo & 1);
}

float CJugadorSim::MitadLargoCampo() const
{
    return MitadLargoDe(*this);
}

float CJugadorSim::XPorteriaRival() const
{
    const CSimulador* s = Simulador();
    const float l = s ? s->m_fMitadLargo : 52.5f;
    return m_nEquipo == ((s ? s->m_nPeriodo : 0) & 1) ? l : -l;
}

// The area test is on the player himself, while the band is measured on p. With a 52.5 half length
// the centre handed to EnSentidoAtaque is -33.25, and the band reaches 5.25 either side of it.
bool CJugadorSim::EnZonaFrontalPropia(const C3DPoint& p) const
{
    return !EnAreaPropia(Posicion()) && std::fabs(p.x - EnSentidoAtaque(19.25f - MitadLargoDe(*this))) < 5.25f &&
           std::fabs(p.y) < 26.16f && std::fabs(p.z) < 100.0f;
}

C3DPoint CJugadorSim::PuntoPenaltiRival() const
{
    return GirarSegunAtaque(C3DPoint(MitadLargoDe(*this) - 11.0f, 0.0f, 0.0f));
}

C3DPoint CJugadorSim::PropioPuntoPenalti() const
{
    return GirarSegunAtaque(C3DPoint(11.0f - MitadLargoDe(*this), 0.0f, 0.0f));
}

// A half turn about the centre spot, not a mirror: x and y both change sign, so left and right
// hold for either side. Applying it twice gives the point back.
C3DPoint CJugadorSim::GirarSegunAtaque(const C3DPoint& p) const
{
    return AtacaHaciaMasX() ? p : C3DPoint(-p.x, -p.y, p.z);
}

float CJugadorSim::AnguloSegunAtaque(float a) const
{
    return AtacaHaciaMasX() ? a : NormalizarAnguloJugador(a + kPiGeo);
}

bool CJugadorSim::EnAreaPequena(const C3DPoint& p) const
{
    const float L2 = MitadLargoDe(*this);
    return EnCajaCampo(p, L2, MitadAnchoDe(*this)) && std::fabs(p.x) > L2 - 5.5f && std::fabs(p.y) < 9.16f;
}

// The strips outside the area's width at both ends. There is no pitch check here, so points over
// the touchline or goal line also pass.
bool CJugadorSim::JuntoAlAreaPenalti(const C3DPoint& p) const
{
    return std::fabs(p.x) > MitadLargoDe(*this) - 22.0f && std::fabs(p.y) > 20.16f;
}

bool CJugadorSim::EnAreaPropia(const C3DPoint& p) const
{
    if (!EnAreaPenalti(p, MitadLargoDe(*this), MitadAnchoDe(*this)))
        return false;
    const bool propiaPositiva = PropiaPorteria().x >= 0.0f;
    return (p.x >= 0.0f) == propiaPositiva;
}

bool CJugadorSim::EnAreaRival(const C3DPoint& p) const
{
    return EnAreaPenalti(p, MitadLargoDe(*this), MitadAnchoDe(*this)) && (p.x > 0.0f) != (m_fPorteriaPropiaX > 0.0f);
}

bool CJugadorSim::EnAreaPropiaORival(const C3DPoint& p) const
{
    // Either side's test holds only inside a penalty area: outside both, neither is asked.
    return EnAreaPenalti(p, MitadLargoDe(*this), MitadAnchoDe(*this)) && (EnAreaPropia(p) || EnAreaRival(p));
}

bool CJugadorSim::EnAreaPequenaRival(const C3DPoint& p) const
{
    return EnAreaPequena(p) && (p.x > 0.0f) != (m_fPorteriaPropiaX > 0.0f);
}

// Points off the pitch are clamped to its edge, so they get a border zone. The lookup uses raw
// pitch coordinates, whereas EnZona turns the player into the attack frame; the numbers correspond
// directly only for a side attacking +X.
int CJugadorSim::ZonaDePunto(const C3DPoint& p) const
{
    const float L2 = MitadLargoDe(*this), W2 = MitadAnchoDe(*this);
    CZonaCampo z;
    return z.Buscar(std::clamp(p.x, -L2, L2), std::clamp(p.y, -W2, W2)).m_nZona;
}

bool CJugadorSim::EnZona(int zona) const
{
    CZonaCampo z;
    z.m_nZona = zona;
    return z.Contiene(AtacaHaciaMasX() ? C3DPoint(m_fX, m_fY, 0.0f) : C3DPoint(-m_fX, -m_fY, 0.0f));
}

// The longer leg plus half the shorter, which avoids a square root. It never falls below the true
// distance and exceeds it by at most about 12%: legs 3 and 4 give 5.5, not 5.
float CJugadorSim::DistanciaAproximada(const C3DPoint& p) const
{
    const float a = std::fabs(p.x - m_fX), b = std::fabs(p.y - m_fY);
    return a + b - std::min(a, b) * 0.5f;
}

float AnguloAleatorio(float centro, float amplitud)
{
    const float u = static_cast<float>(Random() % 32001) * 0.00003125f;
    const float a = NormalizarAnguloJugador(u * 2.0f * amplitud + (centro - amplitud));
    // Folds the lower end onto +pi, so that direction has a single value.
    return a <= -kPiGeo ? a + kDosPiGeo : a;
}

bool CJugadorSim::FueraDelCampoInterior(const C3DPoint& p) const
{
    return !EnCajaCampo(p, MitadLargoDe(*this) - 3.0f, MitadAnchoDe(*this) - 3.0f);
}

bool CJugadorSim::EsUltimoPoseedor() const
{
    const CSimulador* s = Simulador();
    return s && s->m_Balon.m_pUltimoJugador == this;
}

bool CJugadorSim::UltimoToqueRival() const
{
    const CSimulador* s = Simulador();
    return s && s->m_Balon.m_nUltimoEquipo == 1 - m_nEquipo;
}

// With a figure, its contact window decides and possession is not consulted; possession counts
// only when there is no figure. A goalkeeper also has to be under user control and outside both
// small areas.
bool CJugadorSim::PuedeGolpearAhora() const
{
    const CSimulador* s = Simulador();
    if (!s || s->m_nEstado != CSimulador::kJuego)
        return false;
    CFiguraJugador* f = Figura();
    if (!(f ? f->EnVentanaContacto() : s->m_Balon.m_pPoseedor == this))
        return false;
    return !EsPortero() || (BajoControlUsuario() && !EnAreaPequena(Posicion()));
}

bool CJugadorSim::EsJugadorDesignado() const
{
    return m_pEquipo && m_pEquipo->m_pDesignado == this;
}

// Counts opponents strictly nearer their own goal line than he is; a level one is left out, as are
// those out of the match. With the line at 52.5 and him at 40, opponents at 51, 45 and 40 give 2.
int CJugadorSim::RivalesMasAdelantados() const
{
    const CSimulador* s = Simulador();
    if (!s)
        return 0;
    const float meta = PorteriaRival().x;  // the opponents' own goal line
    const float mia = std::fabs(m_fX - meta);
    const CEquipoSim& otro = s->m_aEquipos[1 - (m_nEquipo & 1)];
    int n = 0;
    for (int i = 0; i < otro.m_nNumJugadores; ++i) {
        const CJugadorSim& r = otro.m_aJugadores[i];
        if (!r.m_bFueraPartido && std::fabs(r.m_fX - meta) < mia)
            ++n;
    }
    return n;
}

bool CJugadorSim::EquipoGestionadoPorHumano() const
{
    return m_pEquipo && m_pEquipo->m_bHumano;
}

bool CJugadorSim::EquipoControlable() const
{
    const CSimulador* s = Simulador();
    return EquipoGestionadoPorHumano() && s && s->Control() && s->Control()->m_Opciones.m_nModo == 0;
}

// Returns his slot among the side's controllers, or -1; if he fills several slots, the last one
// wins.
int CJugadorSim::IndiceControlHumano() const
{
    if (!m_pEquipo)
        return -1;
    int k = -1;
    for (int i = 0; i < m_pEquipo->m_nControladores && i < CEquipoSim::kMaxControladores; ++i)
        if (m_pEquipo->m_apControlado[i] == this)
            k = i;
    return k;
}

int CJugadorSim::IndiceMando() const
{
    const int k = IndiceControlHumano();
    const CSimulador* s = Simulador();
    // A device given to him outside the side's slots (a taker's choice) still counts.
    if (k < 0 || !s)
        return m_nMando;
    // Slot k maps to the k-th device assigned to his side, in device order. If the four devices
    // belong to sides 1, 0, 1, 0, slot 1 of side 1 is device 2. With fewer devices than slots the
    // result is -1, which BotonControl reads as not pressed.
    int vistos = 0;
    for (int i = 0; i < 4; ++i) {
        if (s->m_abEquipoMando[i] != m_nEquipo)
            continue;
        if (vistos == k)
            return i;
        ++vistos;
    }
    return -1;
}

bool CJugadorSim::BotonControl(int n) const
{
    if (!ControladoPorHumano())
        return false;
    const int mando = IndiceMando();
    const CSimulador* s = Simulador();
    if (mando < 0 || !s || n < 0 || n > 7)
        return false;
    return s->m_abTeclas[mando][n] != 0;
}
