// What a team works out for all its players at once: distances and headings between everyone, the
// nearest opponent and team-mate, the designated player, the order along the attack, the offside
// line, the advance factor, the zones, a computer team's offside trap and the marking.
#include <algorithm>
#include <bit>
#include <cmath>

#include "simulator/behaviour/equiposim.h"
#include "simulator/simulador.h"
#include "simulator/zonacampo.h"

namespace {

// Builds a team's view of the match in stages that feed one another. CalcularRelaciones fills the
// distance and heading tables and derives from them the nearest players, the attacking order and
// the offside line; ActualizarZonas has to follow it, because it uses the attacking sense and that
// line. Side 0 writes the distances between the two teams for both, so it must be worked out
// before side 1. AsignarMarcas later reads the stored distances, ranks the opponents by danger and
// shares out the markers.
constexpr float kPiDecision = 3.1415927f;

// Height is left out, so a ball high above a player counts as being at his feet.
float DistanciaPlano(const C3DPoint& a, const C3DPoint& b)
{
    return C3DPoint(a.x - b.x, a.y - b.y, 0.0f).ModuloXY();
}

float RumboPlano(const C3DPoint& desde, const C3DPoint& hasta)
{
    return AnguloDesdeVector(hasta.x - desde.x, hasta.y - desde.y);
}

// The heading from `desde` to `hasta` kept for later (RumboPlano when asked).
CJugadorSim::SRumboGuardado RumboPlanoGuardado(const C3DPoint& desde, const C3DPoint& hasta)
{
    CJugadorSim::SRumboGuardado r;
    r.dx = hasta.x - desde.x;
    r.dy = hasta.y - desde.y;
    r.nModo = 1;
    return r;
}

// The same pair seen from the other end: that heading turned by a half turn.
CJugadorSim::SRumboGuardado RumboInverso(CJugadorSim::SRumboGuardado r)
{
    // The stored difference keeps its sign; the mode alone tells Angulo to add the half turn. It
    // therefore expects a heading in mode 1, and applying it twice would not give the first one
    // back.
    r.nModo = 2;
    return r;
}

bool JuegaPartido(const CJugadorSim& j)
{
    return !j.m_bFueraPartido;
}

// Index of a player in the 22-entry tables.
int IndiceGlobal(const CJugadorSim& j)
{
    // Side 0 takes the first half of the table and side 1 the second: with eleven to a side,
    // player 4 of side 1 is at 11 + 4 = 15.
    return (j.m_nEquipo & 1) * CEquipoSim::kMaxJugadores + j.m_nIndice;
}

// A side's places, table indices and who plays, read once: the tables the pairs write are
// otherwise taken to reach them and read them again at every pair.
struct SLado {
    C3DPoint pos[CEquipoSim::kMaxJugadores];
    int indice[CEquipoSim::kMaxJugadores];
    bool juega[CEquipoSim::kMaxJugadores];

    // Reads the side's players and answers how many there are.
    int Leer(const CEquipoSim& e)
    {
        // The arrays here have a fixed size, so a larger squad count is cut to fit.
        const int n = std::min(e.m_nNumJugadores, static_cast<int>(CEquipoSim::kMaxJugadores));
        for (int i = 0; i < n; ++i) {
            pos[i] = e.m_aJugadores[i].Posicion();
            indice[i] = IndiceGlobal(e.m_aJugadores[i]);
            juega[i] = JuegaPartido(e.m_aJugadores[i]);
        }
        return n;
    }
};

}  // namespace

// Ties both ends of a marking pair. Without `fija` the order number tells how many now mark that
// opponent, so a second marker gets 2; a fixed marker gets 1 whatever the count. The opponent
// remembers only his latest marker, and a man marked before by this player is not released here.
void CJugadorSim::Marcar(CJugadorSim* o, bool fija)
{
    if (!o)
        return;
    o->m_pMarcador = this;
    ++o->m_nMarcadores;
    m_pMarcado = o;
    m_nOrdenMarca = fija ? 1 : o->m_nMarcadores;
}

void CJugadorSim::ReiniciarAccion()
{
    m_nTicksBalon = 0;
    m_nZonaJugador = 4;
    m_nJugadaPrevista = 4;
    m_bVolverPorteria = 0;
    m_nDuracionAccion = 0;
    m_nTicksAccion = 0;
}

// Uses m_pSim without testing it, so callers must know that the team belongs to a simulator.
CEquipoSim& CEquipoSim::EquipoContrario() const
{
    return m_pSim->m_aEquipos[1 - (m_nLado & 1)];
}

// Goes by the ball's last team and not by its holder, so it can be true while the ball is loose.
bool CEquipoSim::TieneBalon() const
{
    return m_pSim && m_pSim->m_Balon.m_nUltimoEquipo == m_nLado;
}

bool CEquipoSim::Ganando() const
{
    return m_nGoles > EquipoContrario().m_nGoles;
}

bool CEquipoSim::Perdiendo() const
{
    return m_nGoles < EquipoContrario().m_nGoles;
}

bool CEquipoSim::Empatando() const
{
    return m_nGoles == EquipoContrario().m_nGoles;
}

// Does the arctangent put off when the pair was stored, so headings that nobody asks for cost
// nothing. Mode 0 is an entry not filled in and reads as 0; mode 2 is the pair seen from the other
// end.
float CJugadorSim::SRumboGuardado::Angulo() const
{
    if (nModo == 0)
        return 0.0f;
    const float h = AnguloDesdeVector(dx, dy);
    return nModo == 1 ? h : NormalizarAnguloJugador(h + kPiDecision);
}

void CEquipoSim::RecalcularTactica()
{
    if (!m_pSim)
        return;
    CalcularRelaciones();
    ActualizarZonas();
}

// Works out the relations of this team's players with the ball, the goals and everyone else.
// Players off the pitch get distances too, but are left out of the nearest searches and of the
// order along the attack.
void CEquipoSim::CalcularRelaciones()
{
    if (!m_pSim || m_nNumJugadores <= 0)
        return;
    CSimulador& s = *m_pSim;
    CBalon& balon = s.m_Balon;
    const CJugadorSim& primero = m_aJugadores[0];
    const C3DPoint gRival = primero.PorteriaRival(), gPropia = primero.PropiaPorteria();
    const C3DPoint B = balon.m_vPos;
    // For a ball that rises above 1 m, the designated player is sought near where the kick is
    // aimed and not near where the ball is now.
    const C3DPoint B2 = balon.AlturaMaxima() > 1.0f ? balon.m_vObjetivoGolpe : B;
    float mejor = 100000.0f;
    m_pDesignado = nullptr;
    CEquipoSim& otro = EquipoContrario();
    SLado yo, ellos;
    const int propios = yo.Leer(*this);
    const int rivales = ellos.Leer(otro);
    for (int i = 0; i < propios; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        const C3DPoint p = yo.pos[i];
        const int gj = yo.indice[i];
        j.m_fDistBalon = DistanciaPlano(B, p);
        j.m_RumboBalon = RumboPlanoGuardado(p, B);
        const float d2 = DistanciaPlano(B2, p);
        // The player in m_pUltimoEjecutor is passed over, however near he is. The choice is
        // provisional: ElegirReferencias replaces it when somebody holds the ball.
        if (yo.juega[i] && d2 < mejor && &j != s.m_pUltimoEjecutor) {
            mejor = d2;
            m_pDesignado = &j;
        }
        j.m_fDistPorteriaPropia = DistanciaPlano(gPropia, p);
        j.m_RumboPorteriaPropia = RumboPlanoGuardado(p, gPropia);
        j.m_fDistPorteriaRival = DistanciaPlano(gRival, p);
        j.m_RumboPorteriaRival = RumboPlanoGuardado(p, gRival);
        // Team-mates: once per pair, written to both.
        for (int k = i + 1; k < propios; ++k) {
            CJugadorSim& o = m_aJugadores[k];
            const int go = yo.indice[k];
            const float d = DistanciaPlano(p, yo.pos[k]);
            const CJugadorSim::SRumboGuardado h = RumboPlanoGuardado(p, yo.pos[k]);
            j.m_aDistancias[go] = d;
            o.m_aDistancias[gj] = d;
            j.m_aRumbos[go] = h;
            o.m_aRumbos[gj] = RumboInverso(h);
        }
        // Opponents: side 0 works the cross pairs out, side 1 reads them.
        j.m_pCercanoRival = nullptr;
        // The distance that stands when no opponent qualifies, together with a null pointer.
        j.m_fDistCercanoRival = 1000.0f;
        float cerca = m_nLado == 0 ? 1000000.0f : 999999.0f;
        for (int k = 0; k < rivales; ++k) {
            CJugadorSim& o = otro.m_aJugadores[k];
            const int go = ellos.indice[k];
            float d;
            if (m_nLado == 0) {
                d = DistanciaPlano(p, ellos.pos[k]);
                const CJugadorSim::SRumboGuardado h = RumboPlanoGuardado(p, ellos.pos[k]);
                j.m_aDistancias[go] = d;
                o.m_aDistancias[gj] = d;
                j.m_aRumbos[go] = h;
                o.m_aRumbos[gj] = RumboInverso(h);
            } else {
                // Side 0 has written this entry from its own loop. Working out side 1 first would
                // read the distances of the previous pass.
                d = j.m_aDistancias[go];
            }
            if (ellos.juega[k] && yo.juega[i] && d < cerca) {
                cerca = d;
                j.m_pCercanoRival = &o;
                j.m_fDistCercanoRival = d;
            }
        }
    }
    for (int i = 0; i < propios; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        j.m_pCercanoPropio = nullptr;
        j.m_fDistCercanoPropio = 1000.0f;
        if (!yo.juega[i])
            continue;  // off the pitch: no team-mate nearest
        float cerca = 999999.0f;
        for (int k = 0; k < propios; ++k) {
            if (k == i || !yo.juega[k])
                continue;
            const float d = j.m_aDistancias[yo.indice[k]];
            // On equal distances the later team-mate wins, unlike the search for opponents, which
            // keeps the first.
            if (d <= cerca) {
                cerca = d;
                j.m_pCercanoPropio = &m_aJugadores[k];
                j.m_fDistCercanoPropio = d;
            }
        }
    }
    ElegirReferencias();
    // Along the attack, rearmost first (players off the pitch left out).
    m_nSentido = gRival.x > 0.0f ? 1 : -1;
    m_nOrdenX = 0;
    for (int i = 0; i < m_nNumJugadores; ++i)
        if (JuegaPartido(m_aJugadores[i]))
            m_pOrdenX[m_nOrdenX++] = &m_aJugadores[i];
    const float sentido = static_cast<float>(m_nSentido);
    for (int i = 0; m_nOrdenX >= 2 && i < m_nOrdenX; ++i)
        for (int k = i + 1; k < m_nOrdenX; ++k)
            if (sentido * m_pOrdenX[k]->m_fX < sentido * m_pOrdenX[i]->m_fX)
                std::swap(m_pOrdenX[i], m_pOrdenX[k]);
    // The offside line: the second rearmost, or the ball when deeper, never in the attacking half.
    if (m_nOrdenX >= 2) {
        float linea = m_pOrdenX[1]->m_fX;
        if (sentido * B.x < sentido * linea)
            linea = B.x;
        if (sentido * linea > 0.0f)
            linea = 0.0f;
        m_fLineaFueraJuego = linea;
    }
    const CJugadorSim* poseedor = balon.m_pPoseedor;
    // Runs from 0 with the ball 45 m behind halfway to 1 with it 45 m beyond, and is fixed at one
    // half while either goalkeeper holds it. A ball 18 m into the attack gives 63 / 90 = 0.7, then
    // 0.8 or 0.6 by possession; the result is not clamped.
    m_fAvance = poseedor && poseedor->EsPortero() ? 0.5f : (45.0f + sentido * B.x) / 90.0f;
    m_fAvance += TieneBalon() ? 0.1f : -0.1f;
}

// Chooses the players the team refers to. A held ball overrides the designated player with the
// holder, or with nobody when the opponents have it. The most advanced and the rearmost are
// renewed only while the ball is loose and otherwise keep their last value.
void CEquipoSim::ElegirReferencias()
{
    CBalon& balon = m_pSim->m_Balon;
    float umbral;
    if (balon.m_pPoseedor) {
        m_pDesignado = balon.m_pPoseedor->m_pEquipo == this ? balon.m_pPoseedor : nullptr;
        umbral = 10000.0f;
    } else {
        const float propia = m_nNumJugadores > 0 ? m_aJugadores[0].PropiaPorteria().x : 0.0f;
        float mas = 0.0f, menos = 10000.0f;
        for (int i = 1; i < m_nNumJugadores; ++i) {
            CJugadorSim& j = m_aJugadores[i];
            if (!JuegaPartido(j))
                continue;
            // Measured along the length of the pitch only, so a player out on the wing is not
            // taken as more advanced.
            const float e = std::fabs(j.m_fX - propia);
            if (e > mas) {
                mas = e;
                m_pMasAdelantado = &j;
            }
            if (e < menos) {
                menos = e;
                m_pMasRetrasado = &j;
            }
        }
        umbral = menos;
    }
    if (!m_bHumano)
        return;
    float mejor = umbral;
    for (int i = 1; i < m_nNumJugadores; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        // Players already in a user's hands are left out, so the result is somebody else.
        if (!JuegaPartido(j) || j.ControladoPorHumano())
            continue;
        const float d = j.Posicion().Distancia(balon.m_vPos);
        if (d < mejor) {
            mejor = d;
            m_pMasCercanoBalon = &j;
        }
    }
}

// Files the players by zone and then decides whether a computer team springs its offside trap. The
// zone lists are rebuilt from empty on each call.
void CEquipoSim::ActualizarZonas()
{
    if (!m_pSim)
        return;
    for (int z = 0; z < kNumZonas; ++z)
        m_nZona[z] = 0;
    // Changing the sign of both coordinates gives the pitch a half turn, so zones read as if the
    // team attacked towards positive x: attacking the other way, (-30, 10) is looked up as (30,
    // -10).
    const float espejo = m_nSentido < 1 ? -1.0f : 1.0f;
    CZonaCampo zona;
    uint32_t aZonas[kMaxJugadores] = {};
    for (int i = 0; i < m_nNumJugadores && i < kMaxJugadores; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        j.m_nZonaJugador = CZonaCampo::ZonaYZonas(espejo * j.m_fX, espejo * j.m_fY, aZonas[i], m_aTramosZona[i]);
    }
    const C3DPoint& b = m_pSim->m_Balon.m_vPos;
    m_nZonaBalon = zona.Buscar(espejo * b.x, espejo * b.y).m_nZona;
    // Each player on the pitch in every zone that holds him (zones overlap), in his order.
    static_assert(kNumZonas == CZonaCampo::kNumZonas && kNumZonas <= 32, "one bit a zone");
    for (int i = 0; i < m_nNumJugadores && i < kMaxJugadores; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        if (!JuegaPartido(j))
            continue;
        // Clearing the lowest set bit each time visits just the zones that hold him: binary 10100
        // gives zone 2, then zone 4.
        for (uint32_t zonas = aZonas[i]; zonas != 0; zonas &= zonas - 1) {
            const int z = std::countr_zero(zonas);
            m_pZona[z][m_nZona[z]++] = &j;
        }
    }
    // The offside trap of a computer team while an opponent holds the ball.
    CBalon& balon = m_pSim->m_Balon;
    if (m_bHumano || !balon.m_pPoseedor || balon.m_pPoseedor->m_pEquipo == this)
        return;
    // One player still on action 27 means the trap is already under way, and it is not started
    // again.
    for (int i = 1; i < m_nNumJugadores; ++i)
        if (m_aJugadores[i].m_nAccion == 27)
            return;
    const float L = m_fLineaFueraJuego;
    // The trap needs a line between 30 and 45 m from halfway.
    if (std::fabs(L) < 30.0f || std::fabs(L) > 45.0f)
        return;
    const float sentido = static_cast<float>(m_nSentido);
    // The new line is 10 m further up: attacking towards positive x, -38 becomes -28.
    const float L2 = L + 10.0f * sentido;
    if ((b.x >= 0.0f) != (L >= 0.0f))
        return;
    // The ball must be ahead of the new line by no more than 30 m. With the line at -28 and the
    // ball in the same half, that means between -28 and halfway.
    if (std::fabs(b.x) < std::fabs(L2) - 30.0f || std::fabs(b.x) > std::fabs(L2))
        return;
    CEquipoSim& otro = EquipoContrario();
    const CJugadorSim* punta = nullptr;
    // Read from the end because the order runs rearmost first, which gives the opponents' most
    // advanced player. The holder is skipped.
    for (int k = otro.m_nOrdenX - 1; k >= 0; --k)
        if (otro.m_pOrdenX[k] != balon.m_pPoseedor) {
            punta = otro.m_pOrdenX[k];
            break;
        }
    // Stepping up pays only if it leaves that forward behind the line: at -33 with the new line at
    // -28 he is 5 m beyond it, while at -25 the trap is given up.
    if (!punta || (L2 - punta->m_fX) * sentido <= 0.0f)
        return;
    for (int i = 1; i < m_nNumJugadores; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        // Only outfield players deeper than the new line move, each straight up the pitch at his
        // own width.
        if (JuegaPartido(j) && (L2 - j.m_fX) * sentido > 0.0f) {
            j.m_vDestino = C3DPoint(L2, j.m_fY, 0.0f);
            j.PonerAccion(27, 90);
        }
    }
}

void CEquipoSim::BorrarMarcas()
{
    for (int i = 1; i < m_nNumJugadores; ++i)
        m_aJugadores[i].BorrarMarca();
}

// Fills `orden` with the opponents on the pitch, most dangerous first, and returns how many. It
// also stores the danger on each of them, which AsignarMarcas compares with its thresholds.
int CEquipoSim::OrdenarPeligro(CJugadorSim* orden[kMaxJugadores]) const
{
    CEquipoSim& otro = EquipoContrario();
    const CBalon& balon = m_pSim->m_Balon;
    int n = 0;
    for (int i = 0; i < otro.m_nNumJugadores; ++i) {
        CJugadorSim& o = otro.m_aJugadores[i];
        if (!JuegaPartido(o))
            continue;
        o.m_fPeligro = 0.0f;
        // The goalkeeper keeps danger 0, below the thresholds for being marked.
        if (i != 0) {
            // An opponent's rival goal is ours, so the weight grows as he nears it. At 20 m from
            // our goal and 15 m from the ball he scores 10 * 80 + 25 = 825; holding the ball adds
            // enough to pass the thresholds from anywhere on a normal pitch.
            o.m_fPeligro = (balon.m_pPoseedor == &o ? 1500.0f : 0.0f) + (balon.m_pReceptorDesignado == &o ? 30.0f : 0.0f) +
                           10.0f * (100.0f - o.m_fDistPorteriaRival) + (40.0f - o.m_fDistBalon);
        }
        int k = 0;
        // Equal dangers stay in squad order, since a newcomer goes after those that match him.
        while (k < n && orden[k]->m_fPeligro >= o.m_fPeligro)
            ++k;
        for (int m = n; m > k; --m)
            orden[m] = orden[m - 1];
        orden[k] = &o;
        ++n;
    }
    return n;
}

// Shares out markers in falling urgency: the man with the ball, the dangerous opponents, an extra
// press when losing, and last the idle defenders near the play. Old marks are wiped only when the
// opponents hold or await the ball; otherwise they stay and the later steps add to them.
void CEquipoSim::AsignarMarcas()
{
    if (!m_pSim)
        return;
    CBalon& balon = m_pSim->m_Balon;
    CEquipoSim& otro = EquipoContrario();
    CJugadorSim* H = balon.m_pPoseedor ? balon.m_pPoseedor : balon.m_pReceptorDesignado;
    if (H && H->m_pEquipo == &otro) {
        const C3DPoint gPropia = m_aJugadores[0].PropiaPorteria();
        const float h = RumboPlano(H->Posicion(), gPropia);
        // A point 5 m from him towards our goal. Looking for the player nearest to it favours one
        // standing in his way over one equally close behind him.
        const C3DPoint P = H->Posicion() + C3DPoint(std::cos(h), std::sin(h), 0.0f) * 5.0f;
        // A mark is written on both players, so both squads are cleared before new pairs are made.
        for (int i = 0; i < otro.m_nNumJugadores; ++i)
            otro.m_aJugadores[i].BorrarMarca();
        BorrarMarcas();
        CJugadorSim* mejor = nullptr;
        float puntos = -10000.0f;
        for (int i = 1; i < m_nNumJugadores; ++i) {
            CJugadorSim& j = m_aJugadores[i];
            if (!JuegaPartido(j))
                continue;
            // With the ball still loose, our designated player near his own goal is kept out of
            // this choice and of the fixed marks handled just below.
            if (!balon.m_pPoseedor && j.EsJugadorDesignado() && j.m_fDistPorteriaPropia < 30.0f)
                continue;
            if (j.m_pMarcaFija) {
                j.Marcar(j.m_pMarcaFija, true);
                continue;
            }
            const float p = 100.0f - DistanciaPlano(P, j.Posicion());
            if (p > puntos) {
                puntos = p;
                mejor = &j;
            }
        }
        if (mejor)
            mejor->Marcar(H, false);
    }
    CJugadorSim* orden[kMaxJugadores];
    const int n = OrdenarPeligro(orden);
    int nuestros = 0;
    for (int i = 0; i < m_nNumJugadores; ++i)
        nuestros += JuegaPartido(m_aJugadores[i]) ? 1 : 0;
    for (int r = 0; r < n; ++r) {
        CJugadorSim* O = orden[r];
        // Whoever already has a marker, from the steps above or from an earlier call, gets no
        // second one here.
        if (O->m_pMarcador)
            continue;
        CJugadorSim* elegido = nullptr;
        // The nearest of our free outfield players; `cubre`: only one goal-side of him.
        auto libreMasCercano = [&](bool cubre) {
            CJugadorSim* mejor = nullptr;
            float cerca = 9999.0f;
            for (int i = 1; i < m_nNumJugadores; ++i) {
                CJugadorSim& j = m_aJugadores[i];
                // Somebody who already marks an opponent is not free, which keeps each defender to
                // one man in this search.
                if (!JuegaPartido(j) || j.m_pMarcado)
                    continue;
                const float d = DistanciaPlano(j.Posicion(), O->Posicion());
                // Goal-side allows 2.5 m of slack, and he must be closer to the opponent than the
                // opponent is to goal, by over 2 m. For an opponent 18 m out, that means under
                // 20.5 m from our goal and under 16 m from him.
                if (cubre && !(j.m_fDistPorteriaPropia - 2.5f < O->m_fDistPorteriaRival && d < O->m_fDistPorteriaRival - 2.0f))
                    continue;
                if (d < cerca) {
                    cerca = d;
                    mejor = &j;
                }
            }
            return mejor;
        };
        if (O->m_fPeligro > 900.0f && nuestros > 1)
            elegido = libreMasCercano(true);
        // The looser rule also catches those above 900 for whom no goal-side player was found. The
        // nearest of ours is tried first; if he is busy, designated or the goalkeeper, any free
        // outfield player may be taken.
        if (!elegido && O->m_fPeligro > 700.0f) {
            CJugadorSim* c = O->m_pCercanoRival;
            if (c && c->m_pEquipo == this && !c->m_pMarcado && !c->EsJugadorDesignado() && !c->EsPortero()) {
                elegido = c;
            } else {
                elegido = libreMasCercano(false);
            }
        }
        if (elegido)
            elegido->Marcar(O, false);
    }
    // A team that is losing also presses a holder more than 50 m from its goal, provided that the
    // steps above left him unmarked.
    if (Perdiendo() && H && H->m_pEquipo == &otro && !H->EsPortero() && !H->m_pMarcador &&
        H->m_fDistPorteriaRival > 50.0f) {
        CJugadorSim* c = H->m_pCercanoRival;
        if (c && c->m_pEquipo == this && !c->m_pMarcado && !c->EsPortero())
            c->Marcar(H, false);
    }
    const C3DPoint b = balon.m_vPos;
    for (int i = 1; i < m_nNumJugadores; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        CJugadorSim* c = j.m_pCercanoRival;
        if (!JuegaPartido(j) || j.m_pMarcado || !c)
            continue;
        // A free defender takes his nearest opponent when ball and own goal are both within 30 m
        // and that opponent is within 5 m of his formation point, so he is not drawn out of place.
        // The opponent may already have a marker; this one then gets the next order number.
        if (DistanciaPlano(j.Posicion(), b) < 30.0f && j.m_fDistPorteriaPropia < 30.0f &&
            DistanciaPlano(c->Posicion(), j.m_vPuntoFormacion) < 5.0f)
            j.Marcar(c, false);
    }
}

// Clears the mark on the whole squad first, so at most one player carries it. Null, an opponent or
// the goalkeeper just leaves it cleared.
void CEquipoSim::MarcarSaqueInicial(CJugadorSim* j)
{
    for (int i = 0; i < m_nNumJugadores; ++i)
        m_aJugadores[i].m_bSaqueInicial = 0;
    if (j && j->m_pEquipo == this && !j->EsPortero())
        j->m_bSaqueInicial = 1;
}

CJugadorSim* CEquipoSim::CompaneroSaqueCentro()
{
    for (int i = 1; i < m_nNumJugadores; ++i)
        if (m_aJugadores[i].m_bSacaJunto && !m_aJugadores[i].m_bFueraPartido)
            return &m_aJugadores[i];
    return nullptr;
}

// Reacts to a ball played towards the area. If this team touched it last, the designated receiver
// is put on action 28; otherwise, when it will bounce in our own area, the most advanced player on
// the pitch is sent on action 24.
void CEquipoSim::ReaccionarBalonAlArea()
{
    if (!m_pSim || m_nNumJugadores <= 0)
        return;
    CBalon& balon = m_pSim->m_Balon;
    if (balon.m_pUltimoJugador && balon.m_pUltimoJugador->m_pEquipo == this) {
        if (balon.m_pReceptorDesignado)
            balon.m_pReceptorDesignado->PonerAccion(28, 150);
        return;
    }
    if (!m_aJugadores[0].EnAreaPropia(balon.PuntoDeBote(0)))
        return;
    CJugadorSim* mejor = nullptr;
    for (int i = 0; i < m_nNumJugadores; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        // The distances come from the last CalcularRelaciones, so the choice is as recent as that
        // pass. On a tie the earlier player stays.
        if (JuegaPartido(j) && (!mejor || j.m_fDistPorteriaRival < mejor->m_fDistPorteriaRival))
            mejor = &j;
    }
    if (mejor) {
        mejor->m_bVolverPorteria = 1;
        mejor->PonerAccion(24, 150);
    }
}
