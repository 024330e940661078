// CBalon: motion (carried, guided, free), the trajectory prediction, kicks, touches and queries.
#include "simulator/balon.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "simulator/behaviour/jugadorsim.h"
#include "simulator/porteria.h"
#include "simulator/simulador.h"

namespace {

// One tick is 1/30 s, so 100 km/h is 100 / 3.6 / 30 = 0.9259 m per tick. It caps the velocity
// reported for a guided or carried ball, and is the lowest limit ChutarA gives a kick.
constexpr float kVelocidadGuiada = 0.9259259f;   // 100 km/h in metres per tick
constexpr float kVelocidadMaximaBalon = 1.3888888f;  // 150 km/h
constexpr float kVelocidadBote = 1.0f / 36.0f;   // below it a landing ball rolls
constexpr float kVelocidadRodar = 0.001f;        // below it a landing ball rests
constexpr float kElevacionRaso = 1.4835299f;     // 85 degrees from the vertical: a ground pass
// The clock of a curved flight runs at 0.9 of tick time, so an arc of 18 units takes 20 ticks.
constexpr float kEscalaCurva = 0.9f;

// Scales the whole vector, so the direction is kept and only the length comes down to maximo.
C3DPoint LimitarBalon(const C3DPoint& v, float maximo)
{
    const float m = v.Modulo();
    return m > maximo && m > 0.0f ? v * (maximo / m) : v;
}

}  // namespace

CBalon* CBalon::s_pGlobal = nullptr;

CBalon::CBalon(CSimulador* sim) : m_pSim(sim)
{
    m_Fisica = FisicaCampo(1);
    // The newest ball takes the global pointer; the destructor clears it only if it still points
    // at the ball being destroyed.
    s_pGlobal = this;
    Recalcular();
}

CBalon::~CBalon()
{
    if (s_pGlobal == this)
        s_pGlobal = nullptr;
}

// Accelerations are divided by 900 to turn m/s² into metres per tick squared at 30 ticks a second.
// The vertical bounce factor is negative because it turns a falling speed into a rising one.
SFisicaCampo CBalon::FisicaCampo(int condicion)
{
    switch (condicion) {
    case 0: return {0.8f * 0.9f, -0.6f, 9.8f / 900.0f, 10.0f / 900.0f};
    case 2: return {0.77f * 0.9f, -0.45f, 10.0f / 900.0f, 10.5f / 900.0f};
    case 3:
    case 4: return {0.6f * 0.9f, -0.4f, 10.0f / 900.0f, 12.5f / 900.0f};
    default: return {0.77f * 0.9f, -0.55f, 9.8f / 900.0f, 10.5f / 900.0f};
    }
}

void CBalon::Crear(int /*modo*/, int condicion)
{
    m_Fisica = FisicaCampo(condicion);
    Recalcular();
}

// ---- prediction ----

CBalon::SSegmento CBalon::Segmento(const C3DPoint& p, const C3DPoint& v, float t0, float curva) const
{
    SSegmento s;
    s.p0 = p;
    s.v0 = v;
    s.t0 = t0;
    C3DPoint h(v.x, v.y, 0.0f);
    s.u = h.Normalizado();
    // Both tests are needed: a ball at ground level with upward speed is starting a flight.
    // Landings therefore pass a height and vertical speed of exactly zero when the ball is to roll
    // or rest.
    if (p.z <= 0.0f && v.z == 0.0f)
        s.fase = h.Modulo() > 0.0f ? kFaseRodando : kFaseParado;
    else
        s.fase = kFaseVuelo;
    // The sideways bow is proportional to the distance covered in the time T the ball takes to
    // return to launch height. With T = 20, 0.5 m per tick and curva 0.1, s.curva is 10 * 0.1 = 1
    // m. Evaluar then gives no offset at either end and 0.5 m at mid-flight, on the side opposite
    // s.lateral for a positive curva.
    if (s.fase == kFaseVuelo && curva != 0.0f && v.z > 0.0f) {
        const float T = 2.0f * v.z / m_Fisica.g;
        s.duracion = T;
        s.curva = std::sqrt((v.y * T) * (v.y * T) + (v.x * T) * (v.x * T)) * curva;
        s.lateral = C3DPoint(-s.u.y, s.u.x, 0.0f);
    }
    return s;
}

// Throws the prediction away and restarts it with the present state as tick 0. It has to run after
// a change of position, velocity or curve made outside the prediction, or later ticks would still
// come from the old trajectory.
void CBalon::Recalcular()
{
    if (m_vPos.z < 0.0f)
        m_vPos.z = 0.0f;
    // A ball on the ground and still moving down bounces at once; kv is negative, so it leaves
    // upwards and the segment begins as a flight.
    if (m_vPos.z <= 0.0f && m_vVel.z < 0.0f)
        m_vVel = C3DPoint(m_Fisica.kh * m_vVel.x, m_Fisica.kh * m_vVel.y, m_Fisica.kv * m_vVel.z);
    m_Seg = Segmento(m_vPos, m_vVel, 0.0f, m_fCurva);
    m_nFase = m_Seg.fase;
    m_nInicio = 0;
    m_nBase = 0;
    m_nPrevistos = 1;
    m_nBotes = m_nBotesPasados = 0;
    // These ticks count from this restart, as m_nBase does; -1 means that the moment has not been
    // reached by the prediction yet.
    m_nTickRodar = m_nFase == kFaseRodando ? 0 : -1;
    m_nTickParada = m_nFase == kFaseParado ? 0 : -1;
    m_aPrevision[0] = {m_vPos, m_nFase == kFaseParado ? C3DPoint() : m_vVel, m_nFase};
}

// Evaluates a segment t ticks after its own start. If the segment ends before t, s is replaced by
// the one that follows, cambio is set and the returned state is not usable: the caller must ask
// again with t measured from the new s.t0.
SEstadoBalon CBalon::Evaluar(SSegmento& s, float t, bool& cambio)
{
    cambio = false;
    SEstadoBalon e;
    e.fase = s.fase;
    if (s.fase == kFaseParado) {
        e.pos = s.p0;
        return e;
    }
    if (s.fase == kFaseRodando) {
        const C3DPoint v = s.v0 - s.u * (m_Fisica.dr * t);
        // The deceleration formula would send the ball backwards after it stops, so a velocity no
        // longer along v0 marks the end of the roll. At 0.35 m per tick and dr = 10.5 / 900, it
        // stops after 30 ticks and 5.25 m.
        if (v.Dot(s.v0) <= 0.0f) {
            const float ts = s.v0.Modulo() / m_Fisica.dr;
            const C3DPoint p = s.p0 + s.v0 * ts - s.u * (m_Fisica.dr * ts * ts / 2.0f);
            const float t0 = s.t0 + ts;
            s = SSegmento();
            s.p0 = p;
            s.t0 = t0;
            s.fase = kFaseParado;
            // Events fall between ticks; rounding up gives the first whole tick at which the new
            // phase holds.
            m_nTickParada = static_cast<int>(std::ceil(t0));
            cambio = true;
            return e;
        }
        e.pos = s.p0 + s.v0 * t - s.u * (m_Fisica.dr * t * t / 2.0f);
        e.vel = v;
        return e;
    }
    // Flight.
    const bool curvo = s.curva != 0.0f;
    const float tt = curvo ? t * kEscalaCurva : t;
    const float g = m_Fisica.g;
    C3DPoint p = s.p0 + s.v0 * tt - C3DPoint(0, 0, g * tt * tt / 2.0f);
    if (p.z < 0.0f) {
        // The landing moment, then a bounce, a roll or rest from there.
        const float tc = (s.v0.z + std::sqrt(std::max(0.0f, s.v0.z * s.v0.z + 2.0f * g * s.p0.z))) / g;
        // tc is the later root of the height equation. A ball dropped from rest at 0.5444 m with g
        // = 9.8 / 900 lands after 10 ticks. The bend must be added here too, or the next segment
        // would start off the curved path.
        C3DPoint c = s.p0 + s.v0 * tc - C3DPoint(0, 0, g * tc * tc / 2.0f);
        if (curvo)
            c += s.lateral * (2.0f * s.curva * tc * (tc - s.duracion) / (s.duracion * s.duracion));
        c.z = 0.0f;
        const float vz = s.v0.z - g * tc;
        const C3DPoint vh(s.v0.x, s.v0.y, 0.0f);
        // tc is in the slowed clock of a curved flight, so it is turned back into ticks before it
        // dates the next segment.
        const float t0 = s.t0 + (curvo ? tc / kEscalaCurva : tc);
        // The landing speed, not the rebound, decides. With kv = -0.55, successive landings at
        // 0.1, 0.055 and 0.030 m per tick all bounce, and the next at 0.017 is below 1/36 and
        // rolls. A bounce carries no curve, so only the first arc bends.
        if (std::fabs(vz) >= kVelocidadBote) {
            s = Segmento(c, C3DPoint(m_Fisica.kh * s.v0.x, m_Fisica.kh * s.v0.y, m_Fisica.kv * vz), t0, 0.0f);
            if (m_nBotes < kTicksPrediccion)
                m_anBotes[m_nBotes++] = static_cast<int>(std::ceil(t0));
        } else if (vh.Modulo() >= kVelocidadRodar) {
            // A ball that starts to roll keeps its full horizontal speed; kh applies to bounces
            // only.
            s = Segmento(c, vh, t0, 0.0f);
            m_nTickRodar = static_cast<int>(std::ceil(t0));
        } else {
            s = Segmento(c, C3DPoint(), t0, 0.0f);
            m_nTickParada = static_cast<int>(std::ceil(t0));
        }
        cambio = true;
        return e;
    }
    C3DPoint v(s.v0.x, s.v0.y, s.v0.z - g * tt);
    if (curvo) {
        const float T2 = s.duracion * s.duracion;
        p += s.lateral * (2.0f * s.curva * tt * (tt - s.duracion) / T2);
        // This is the derivative of the sideways offset with respect to tt: outward at first, zero
        // at half the duration, then back towards the line.
        v += s.lateral * (2.0f * s.curva * (2.0f * tt - s.duracion) / T2);
    }
    e.pos = p;
    e.vel = v;
    return e;
}

// Fills the ring in order up to tick hasta, counted from now. m_Seg only moves forward and belongs
// to the last tick filled, so ticks cannot be skipped or recomputed without Recalcular.
void CBalon::ExtenderHasta(int hasta)
{
    if (hasta >= kTicksPrediccion)
        hasta = kTicksPrediccion - 1;
    while (m_nPrevistos <= hasta) {
        const SEstadoBalon& ultimo = Previsto(m_nPrevistos - 1);
        if (ultimo.fase == kFaseParado)
            return;  // never past the rest tick
        const float t = static_cast<float>(m_nBase + m_nPrevistos);
        SEstadoBalon e;
        bool cambio = true;
        // One tick may cross several segments, such as a last bounce, a short roll and the stop.
        // Each pass measures the time from the current segment's start, and eight passes bound the
        // work.
        for (int vueltas = 0; cambio && vueltas < 8; ++vueltas)
            e = Evaluar(m_Seg, t - m_Seg.t0, cambio);
        // Set directly from the segment, so the rest state is complete even if the last allowed
        // pass was the one that changed to rest.
        if (m_Seg.fase == kFaseParado) {
            e.pos = m_Seg.p0;
            e.vel = C3DPoint();
            e.fase = kFaseParado;
        }
        Previsto(m_nPrevistos) = e;
        ++m_nPrevistos;
    }
}

// Makes tick 1 the new tick 0 by moving the ring's start, with nothing recomputed. At rest there
// is only one tick held, so neither the ring nor m_nBase moves.
void CBalon::AvanzarPrediccion()
{
    Extender(1);
    if (m_nPrevistos > 1) {
        m_nInicio = (m_nInicio + 1) % kTicksPrediccion;
        ++m_nBase;
        --m_nPrevistos;
    }
    // Bounce ticks count from the last restart; those at or before m_nBase are behind the ball.
    // AlturaMaxima and PuntoDeBote depend on this count.
    while (m_nBotesPasados < m_nBotes && m_anBotes[m_nBotesPasados] <= m_nBase)
        ++m_nBotesPasados;
}

// Adds the guided path to the prediction: while a path is being followed its points come first,
// and only ticks past its end come from EstadoPrevisto.
C3DPoint CBalon::PosicionPrevistaCompleta(int n)
{
    if (n < 0)
        n = 0;
    if (m_nCaminoTick < m_nCamino) {
        // m_nCaminoTick is the next point to be used, so n = 1 reads exactly that one. For n = 0
        // the index would be one too low, hence the early return of the present position.
        const int i = m_nCaminoTick + n - 1;
        if (n == 0)
            return m_vPos;
        if (i < m_nCamino)
            return m_aCamino[i];
    }
    return EstadoPrevisto(n).pos;
}

// Displacement per tick of the ball's holder; m_pPoseedor must not be null.
C3DPoint CBalon::PasoLlevado() const
{
    const CJugadorSim& j = *m_pPoseedor;
    // A holder who moves as his figure goes on as its last step took him (its records' pace: a
    // jog's record carries him 0.12 m a tick whatever speed he wants).
    if (j.MarchaPorFigura())
        return j.m_vPasoFigura;
    return C3DPoint(std::cos(j.m_fRumbo) * j.m_fVelocidad, std::sin(j.m_fRumbo) * j.m_fVelocidad, 0.0f);
}

// Tick 0 is where the ball really is. Later ticks come from the figure's record when it can give
// them, else from the contact point moved on by n equal steps.
SEstadoBalon CBalon::EstadoLlevado(int n) const
{
    const C3DPoint paso = PasoLlevado();
    SEstadoBalon e;
    if (n == 0)
        e.pos = m_vPos;
    else if (!m_pPoseedor->BalonPrevistoSegunRegistro(n, e.pos))
        e.pos = m_pPoseedor->PuntoContacto() + paso * static_cast<float>(n);
    e.vel = paso;
    e.fase = kFaseRodando;
    return e;
}

// Negative ticks read as now, and ticks past the last one held give that last state, whether the
// ball rests there or the ring is full. It does not look at a guided path.
SEstadoBalon CBalon::EstadoPrevisto(int n)
{
    if (n < 0)
        n = 0;
    if (AlPie())
        return EstadoLlevado(n);
    Extender(n);
    if (n >= m_nPrevistos) {
        SEstadoBalon e = Previsto(m_nPrevistos - 1);
        if (e.fase == kFaseParado)
            e.vel = C3DPoint();
        return e;
    }
    return Previsto(n);
}

// Gives the i-th bounce still to come, counted from 0. With fewer bounces left it falls back to
// where the roll starts, then to the last predicted tick. Each round predicts a few more ticks, so
// the loop ends at the latest when the ball rests or the ring is full.
C3DPoint CBalon::PuntoDeBote(int i)
{
    if (AlPie())
        return m_vPos;  // at his feet: no bounce to come
    for (;;) {
        const int quedan = m_nBotes - m_nBotesPasados;
        if (quedan > i)
            return EstadoPrevisto(m_anBotes[m_nBotesPasados + i] - m_nBase).pos;
        if (m_nTickRodar >= 0)
            return EstadoPrevisto(std::max(0, m_nTickRodar - m_nBase)).pos;
        if (m_nTickParada >= 0 || m_nPrevistos >= kTicksPrediccion)
            return EstadoPrevisto(m_nPrevistos - 1).pos;
        Extender(m_nPrevistos + 4);
    }
}

namespace {

// Whether a point at squared distance d2 lies no nearer than one at squared distance a2, as their
// distances' comparison has it: two squares just apart may have one rounded root, which counts as
// no nearer (the nearest tick is the first whose distance no longer falls).
bool NoMasCerca(float d2, float a2)
{
    if (d2 >= a2)
        return true;
    // The cheap product test comes first, so the two square roots are taken only for near ties.
    return d2 >= a2 * 0.999999f && std::sqrt(d2) == std::sqrt(a2);
}

float Distancia2XY(const C3DPoint& a, const C3DPoint& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

// Finds the first tick after which the ball's distance to p in the ground plane stops falling, and
// writes the ball's place then. It is the first minimum, not the overall one: distances 5, 3, 2,
// 2, 1 give tick 2. Height is ignored.
int CBalon::TickMasCercano(const C3DPoint& p, C3DPoint& pos)
{
    if (Parado() || (AlPie() && m_pPoseedor == m_pUltimoToque)) {
        pos = m_vPos;
        return 0;
    }
    if (!AlPie()) {
        // A free ball's predicted ticks read in place, extended as far as the search reaches, as
        // EstadoPrevisto would: past a rest tick every tick is the rest tick. The ring's slot of
        // tick n follows the search (the prediction always holds tick 0).
        Extender(0);
        int ranura = m_nInicio;
        int siguiente = ranura + 1 == kTicksPrediccion ? 0 : ranura + 1;  // tick n + 1's slot
        float anterior = Distancia2XY(m_aPrevision[ranura].pos, p);
        int n = 0;
        while (n + 1 < kTicksPrediccion) {
            if (n + 1 >= m_nPrevistos) {
                Extender(n + 1);
                if (n + 1 >= m_nPrevistos) {
                    // At rest from tick n on: no later tick is nearer.
                    pos = m_aPrevision[ranura].pos;
                    return n;
                }
            }
            // The ticks held from n + 1 on, up to the array's end, walked without asking for more
            // or wrapping (at least one: tick n + 1 is held and lies within the search).
            const int tramo = std::min({m_nPrevistos - 1 - n, kTicksPrediccion - 1 - n, kTicksPrediccion - siguiente});
            // Throughout the walk, ranura is the slot of tick n, siguiente that of tick n + 1 and
            // anterior the squared distance at tick n; they must advance together.
            for (const int fin = n + tramo; n < fin; ++n) {
                const float d = Distancia2XY(m_aPrevision[siguiente].pos, p);
                if (NoMasCerca(d, anterior)) {
                    pos = m_aPrevision[ranura].pos;
                    return n;
                }
                anterior = d;
                ranura = siguiente++;
            }
            if (siguiente == kTicksPrediccion)
                siguiente = 0;
        }
        // The distance fell right up to the horizon, so the last tick is the answer.
        pos = Previsto(std::min(kTicksPrediccion - 1, m_nPrevistos - 1)).pos;
        return kTicksPrediccion - 1;
    }
    // At his feet the ball moves on from his contact point by his run's step each tick: the step
    // and the point are the same for every tick asked.
    const C3DPoint paso = PasoLlevado();
    const C3DPoint contacto = m_pPoseedor->PuntoContacto();
    const auto llevado = [&](int n) { return n == 0 ? m_vPos : contacto + paso * static_cast<float>(n); };
    float anterior = Distancia2XY(m_vPos, p);
    for (int n = 0; n + 1 < kTicksPrediccion; ++n) {
        const float d = Distancia2XY(llevado(n + 1), p);
        if (NoMasCerca(d, anterior)) {
            pos = llevado(n);
            return n;
        }
        anterior = d;
    }
    pos = llevado(kTicksPrediccion - 1);
    return kTicksPrediccion - 1;
}

// ---- motion ----

void CBalon::Move()
{
    // Kept before anything moves: the spin below uses the step from here, and ChocarConPlanos
    // tests the line from this point to the new position.
    m_vAntes = m_vPos;
    m_nUltimoEquipoPrevio = m_nUltimoEquipo;
    if (m_nTicksBloqueo > 0)
        --m_nTicksBloqueo;
    if (m_nSujeto > 0)
        --m_nSujeto;
    if (!m_pPoseedor)
        ++m_nTicksSinPoseedor;
    else
        m_nTicksSinPoseedor = 0;
    // Past the contact frames of the record its holder plays the ball runs on its own way, still
    // his: nobody else may take it, and his next record keeps it or lets it escape.
    m_bSueltoSuyo = m_pPoseedor && m_pPoseedor->BalonSueltoTrasVentana() ? 1 : 0;

    // One source moves the ball each tick, and a guided path goes before both the holder and free
    // motion.
    if (m_nCaminoTick < m_nCamino) {
        const C3DPoint p = m_aCamino[m_nCaminoTick++];
        // Only the velocity is capped; the position takes the path's point in full.
        m_vVel = LimitarBalon(p - m_vPos, kVelocidadGuiada);
        m_vPos = p;
        if (m_nCaminoTick >= m_nCamino) {
            m_nCamino = m_nCaminoTick = 0;
            // The prediction did not advance along the path, so it restarts from the final point
            // with the velocity of the last step.
            Recalcular();
        }
    } else if (AlPie()) {
        Llevado();
    } else {
        Libre();
    }
    // A kick's flight ends in a goalkeeper's hands.
    if (m_bEnManos)
        m_bBalonEnVuelo = 0;
    // Spin: rolling without slipping on the ground, a turn in the air.
    const C3DPoint d = m_vPos - m_vAntes;
    if (d.ModuloXY() > 0.0f)
        SetAngle(d.AngleXY());
    // 8.333334 is 1 / 0.12, so 0.12 m along the ground changes m_fGiro by 1.
    if (m_vPos.z < kRadioBalon)
        m_fGiro -= d.ModuloXY() * 8.333334f;
    else
        m_fGiro += m_vVel.Modulo() * (m_fCurva != 0.0f ? 6.0f : 4.0f);
    m_bDentroDelCampo = DentroDelCampo() ? 1 : 0;
}

void CBalon::Llevado()
{
    // Where his figure's record has it, else at his feet half a metre ahead along his heading.
    const C3DPoint objetivo = m_pPoseedor->PuntoBalonLlevado(m_vPos);
    m_vVel = LimitarBalon(objetivo - m_vPos, kVelocidadGuiada);
    m_vPos = objetivo;
    // A carried ball reports itself as rolling even when its holder stands still; m_Seg keeps the
    // phase its position and velocity really give, for the run after a release.
    m_nFase = kFaseRodando;
    // The trajectory starts again from here each tick: whatever ends the carry without a kick
    // finds the ball running on from his feet, never the flight it came in on.
    m_Seg = Segmento(m_vPos, m_vVel, 0.0f, 0.0f);
    m_nInicio = 0;
    m_nBase = 0;
    m_nPrevistos = 1;
    m_nBotes = m_nBotesPasados = 0;
    m_nTickRodar = m_Seg.fase == kFaseRodando ? 0 : -1;
    m_nTickParada = m_Seg.fase == kFaseParado ? 0 : -1;
    m_aPrevision[0] = {m_vPos, m_vVel, kFaseRodando};
}

void CBalon::Libre()
{
    bool choque = false;
    if (m_pSim) {
        const int largo = static_cast<int>(m_pSim->m_fMitadLargo * 2.0f + 0.5f);
        // The goals are tested only when the next step comes near an end line. With a half length
        // of 52.5, largo is 105, the integer half is 52 and the test starts beyond 51.5 m.
        if (std::fabs(m_vPos.x + m_vVel.x) > static_cast<float>(largo / 2) - 0.5f) {
            CPorteriaSim& p = m_pSim->m_aPorterias[m_vPos.x <= 0.0f ? 0 : 1];
            // m_vPos is the ball's lowest point, while the collision works on its centre; the
            // radius is added here and taken off afterwards.
            C3DPoint centro = m_vPos + C3DPoint(0, 0, kRadioBalon);
            C3DPoint vel = m_vVel;
            if (p.Cargada() && p.ChocarBalon(centro, kRadioBalon, vel)) {
                choque = true;
                m_vPos = centro - C3DPoint(0, 0, kRadioBalon);
                m_vVel = vel;
                if (p.GolpePostes()) {
                    // Along the goal's width, contacts at 3.42 m or more from the middle count as
                    // a post, nearer ones as the crossbar.
                    const bool poste = std::fabs(m_vPos.y) >= 3.42f;
                    // After the rebound the ball counts as going out if it still moves away from
                    // midfield, has passed the end line, is off the field, or the match state is
                    // not 0.
                    const bool fuera = m_vVel.x * m_vPos.x > 0.0f || std::fabs(m_vPos.x) > m_pSim->m_fMitadLargo ||
                                       !DentroDelCampo() || m_pSim->m_nEstado != 0;
                    m_nContacto = fuera ? (poste ? kContactoPosteFuera : kContactoLargueroFuera)
                                        : (poste ? kContactoPosteDentro : kContactoLargueroDentro);
                    m_pSim->m_Sonido.m_nGolpePoste = p.Postes().Fuerza();
                    // The woodwork: the stadium's knock, and the shot that hit it.
                    m_pSim->SonidoGolpeEstadio();
                    if (m_pTirador && m_pSim->m_bTiroEnCurso) {
                        m_pSim->PonerDatosEntrada(m_pTirador->m_nEquipo + 1,
                                                  static_cast<int>(m_pTirador->m_Entrada.m_nId), 2, 0);
                        // Clearing the flag reports a shot against the woodwork once, even if it
                        // hits again.
                        m_pSim->m_bTiroEnCurso = 0;
                    }
                } else {
                    m_pSim->m_Sonido.m_bGolpeRed = 1;
                    m_pSim->SonidoRed();
                }
            }
        }
    }
    // EstadoPrevisto reads the stored prediction, so without this the ball would carry on through
    // the goal frame along its old path.
    if (choque)
        Recalcular();
    const bool enAire = m_vPos.z > 0.0f;
    const SEstadoBalon e = EstadoPrevisto(1);
    m_vPos = e.pos;
    m_vVel = e.vel;
    m_nFase = e.fase;
    // The position is tested at whole ticks. A bounce between two ticks usually leaves the ball
    // above the ground again at the next one, so this normally happens when it starts to roll or
    // rests.
    if (enAire && m_vPos.z <= 0.0f) {
        m_nContacto = kContactoNinguno;
        m_bTiroA = m_bTiroB = 0;
        m_fCurva = 0.0f;
    }
    // Must follow the reading of tick 1: from here on that tick is the present one.
    AvanzarPrediccion();
}

void CBalon::ResetPosition()
{
    m_bOculto = 0;
    m_nAnimacion = kSinAnimacionBalon;
    m_nTicksBloqueo = 0;
    const uint32_t estado = m_pSim ? m_pSim->m_nEstado : 0;
    if (estado == 11)
        m_vPuntoSaque = C3DPoint();
    if (m_pPoseedor)
        SoltarPoseedor();
    // In state 1 the ball keeps its place, and in state 7 its velocity; the other states put it
    // still on the restart point.
    if (estado != 1)
        m_vPos = m_vPuntoSaque;
    if (estado != 7)
        m_vVel = C3DPoint();
    m_nCamino = m_nCaminoTick = 0;
    m_nSujeto = 0;
    m_bSueltoSuyo = 0;
    OlvidarToques();
    // No team has these numbers, so the first touch after a reset counts as a change of
    // possession. The two values differ so that the last and previous team do not compare equal.
    m_nUltimoEquipo = m_nEquipoJugador = -1;
    m_nUltimoEquipoPrevio = m_nEquipoB = -2;
    m_bCabezazo = m_bEnManos = m_bTiroA = m_bTiroB = m_bGolpeLejano = m_bBalonEnVuelo = 0;
    m_nContacto = kContactoNinguno;
    m_fCurva = 0.0f;
    Recalcular();
}

void CBalon::OlvidarToques()
{
    m_pUltimoToque = m_pUltimoJugador = m_pUltimoTomado = nullptr;
    m_pReceptorDesignado = nullptr;
    m_pPasador = nullptr;
    m_pGolpeador = nullptr;
}

// Sends the ball off from where it is, cancelling a guided path or hold. It leaves m_pPoseedor
// alone. The start point and velocity stored here are what AlturaMaxima works from.
void CBalon::Lanzar(const C3DPoint& vel, float curva)
{
    m_nCamino = m_nCaminoTick = 0;
    m_nSujeto = 0;
    m_vVel = vel;
    m_vInicioChute = m_vPos;
    ++m_nLanzamientos;
    m_bBalonEnVuelo = vel.Modulo2() > 0.0f ? 1 : 0;
    // The flight's start: its highest point is worked out from this velocity, whoever sent it.
    m_vUltimoChute = vel;
    if (vel.ModuloXY() > 0.0f)
        SetAngle(std::atan2(vel.y, vel.x));
    m_fCurva = curva;
    Recalcular();
    // Comes after Recalcular because the trail is drawn from the new prediction.
    MostrarEstela();
}

void CBalon::MostrarEstela()
{
    if (!m_pSim)
        return;
    CEstelaTiro& estela = m_pSim->m_Estela;
    const int huesos = estela.GetNumHuesos();
    if (huesos == 0)
        return;
    std::vector<C3DPoint> puntos;
    // A chain of n bones needs n + 1 points, taken three ticks apart: 10 bones cover ticks 0 to
    // 30.
    for (int i = 0; i <= huesos; ++i)
        puntos.push_back(PosicionPrevista(3 * i));
    estela.Mostrar(puntos);
}

// Works in metres and seconds and divides by 30 at the end to give metres per tick. The elevation
// is measured from the vertical, so larger angles are flatter.
C3DPoint CBalon::CalcularVelocidadPase(const C3DPoint& objetivo, float elevacion) const
{
    const float a = ANGLE::Normalizar(elevacion);
    const C3DPoint d = objetivo - m_vPos;
    C3DPoint v;
    if (a >= kElevacionRaso && m_vPos.z == 0.0f) {
        // Rolling: the deceleration stops the ball on the target.
        const float largo = d.Modulo();
        // From v² = 2 * distance * deceleration: 10 m at 10.5 m/s² needs 14.5 m/s, or 0.483 m per
        // tick.
        const float rapidez = std::sqrt(2.0f * largo * m_Fisica.dr * 900.0f);
        v = d.Normalizado() * rapidez;
    } else {
        const float h = d.ModuloXY();
        const float G = m_Fisica.g * 900.0f;
        // For a target level with the ball this gives the launch angle asked: 45 degrees over 20 m
        // with G = 9.8 gives T = 2.02 s and 9.9 m/s both forwards and upwards. T may be zero,
        // hence the guards on the divisions below.
        const float T = std::sqrt(2.0f * std::fabs(d.z + h / std::tan(a)) / G);
        C3DPoint horizontal(d.x, d.y, 0.0f);
        horizontal.Normaliza();
        v = T > 0.0f ? horizontal * (h / T) : C3DPoint();
        v.z = T > 0.0f ? d.z / T + G * T / 2.0f : 0.0f;
        if ((std::fabs(d.x) < 1.0f || std::fabs(d.y) < 1.0f) && v.z > 15.0f)
            v.z = 15.0f;
    }
    return LimitarBalon(v / 30.0f, kVelocidadMaximaBalon);
}

// Plans a kick without launching it: the target, elevation and curve are left in the simulator's
// m_vGolpePlaneado, and the ball is stopped and blocked for 12 ticks.
void CBalon::ChutarA(const C3DPoint& objetivo, float curva, float elevacion, float potencia, const C3DPoint& paso)
{
    // A power of 100 allows 1.2037 m per tick, about 130 km/h; below roughly 77 the limit stays at
    // 100 km/h.
    const float tope = std::max(potencia * 0.012037038f, kVelocidadGuiada);
    C3DPoint destino = objetivo;
    C3DPoint v = CalcularVelocidadPase(destino, elevacion);
    // Out of reach: the target comes back along the step until the kick fits.
    for (int i = 0; v.Modulo() > tope && i < 1000 && paso.Modulo2() > 0.0f; ++i) {
        destino -= paso;
        v = CalcularVelocidadPase(destino, elevacion);
    }
    if (m_pSim) {
        m_pSim->m_vGolpePlaneado.objetivo = destino;
        m_pSim->m_vGolpePlaneado.elevacion = elevacion;
        m_pSim->m_vGolpePlaneado.curva = curva;
        m_pSim->m_vGolpePlaneado.valido = 1;
    }
    // PonerBloqueo clears m_vVel but not this, so the planned velocity outlasts the block.
    m_vUltimoChute = v;
    m_vObjetivoGolpe = destino;
    PonerBloqueo(12);
}

// Moves the ball but keeps its velocity and curve, so a moving ball goes on from the new place.
void CBalon::ColocarEn(const C3DPoint& p)
{
    m_vPos = p;
    if (m_vPos.z < 0.0f)
        m_vPos.z = 0.0f;
    m_nCamino = m_nCaminoTick = 0;
    m_nSujeto = 0;
    Recalcular();
}

void CBalon::PonerBloqueo(int ticks)
{
    m_vVel = C3DPoint();
    m_nCamino = m_nCaminoTick = 0;
    m_nSujeto = 0;
    // A shorter block never cuts a running one: asking for 5 ticks with 12 left keeps 12.
    m_nTicksBloqueo = std::max(m_nTicksBloqueo, ticks);
    m_fCurva = 0.0f;
    Recalcular();
}

void CBalon::PonerSujeto(int n)
{
    m_nCamino = m_nCaminoTick = 0;
    m_nSujeto = n;
    m_bSueltoSuyo = 0;
    Recalcular();
}

// Bends the coming n ticks so that the ball ends desfase away from its predicted place. A path
// already set is not replaced.
void CBalon::GuiarHacia(int n, const C3DPoint& desfase)
{
    if (m_nCamino > 0 || n <= 0)
        return;
    n = std::min(n, kTicksPrediccion);
    for (int i = 1; i <= n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        // The square brings the offset in gently: for 1 m over 10 ticks, 0.25 m at tick 5 and the
        // full metre at tick 10.
        C3DPoint p = PosicionPrevista(i) + desfase * (k * k);
        if (p.z < 0.0f)
            p.z = 0.0f;
        m_aCamino[i - 1] = p;
    }
    // Set only once the points are filled, because a non-zero count makes PosicionPrevistaCompleta
    // read from the array.
    m_nCamino = n;
    m_nCaminoTick = 0;
}

// Tests the ball's last step against a box of planes and rebounds it on a hit. Both ends of the
// step must be above h, with a ball on the ground counted at the height of its radius.
bool CBalon::ChocarConPlanos(CCajaPlanos* caja, float s, float h)
{
    if (!caja)
        return false;
    C3DPoint a = m_vAntes, b = m_vPos;
    const float za = a.z <= 0.0f ? kRadioBalon : a.z;
    const float zb = b.z <= 0.0f ? kRadioBalon : b.z;
    if (za <= h || zb <= h)
        return false;
    if (!caja->Interseca(a, b))
        return false;
    if (m_nCamino > 0 && m_pPoseedor)
        m_pPoseedor->PerderPosesion();
    const C3DPoint n = caja->m_aPlanos[caja->m_nPlanoCruzado].Normal();
    const float v = m_vVel.Modulo();
    const C3DPoint u = v > 0.0f ? m_vVel * (-1.0f / v) : C3DPoint();
    // u points back along the ball's path. Weighting the normal double turns the rebound mostly
    // away from the surface: a head-on ball returns along the normal, and one sliding along the
    // plane leaves about 27 degrees from it.
    const C3DPoint dir = (n * 2.0f + u).Normalizado();
    // A fifth of the combined speed remains, never less than 0.2 m per tick: v = 0.8 and s = 0.4
    // give 0.24.
    const C3DPoint nueva = dir * std::max(0.2f, (v + s) * 0.2f);
    const C3DPoint medio = (a + b) * 0.5f;
    m_vPos = C3DPoint(medio.x, medio.y, std::max(0.0f, medio.z - kRadioBalon));
    m_vVel = nueva;
    m_vInicioChute = m_vPos;
    ++m_nLanzamientos;
    m_vUltimoChute = nueva;
    m_fCurva = 0.0f;
    Recalcular();
    // The kind of body hit for the match sound, decided by the new velocity.
    if (m_pSim) {
        CSonidoPartido& sonido = m_pSim->m_Sonido;
        int tipo;
        if (n.z > 0.5f && sonido.AleatorioSonido(0, 999) < 500)
            tipo = 1;
        else if (n.x > 0.5f && sonido.AleatorioSonido(0, 999) < 500)
            tipo = v > 1.0f ? 2 : 3;
        else if (std::fabs(nueva.x) < 0.5f && std::fabs(nueva.y) < 0.5f && std::fabs(nueva.z) < 0.5f)
            tipo = 7;
        else if (std::fabs(nueva.x) < 1.3f && std::fabs(nueva.y) < 1.3f && std::fabs(nueva.z) < 1.3f)
            tipo = 6;
        else
            tipo = sonido.AleatorioSonido(0, 999) < 500 ? 4 : 5;
        sonido.m_nGolpeCuerpo = tipo;
    }
    return true;
}

// ---- holder and touches ----

void CBalon::PonerPoseedor(CJugadorSim* j)
{
    if (j == m_pPoseedor)
        return;
    // Has to come before SoltarPoseedor, which clears the holder being recorded. With neither a
    // holder nor a last player, the new holder is recorded as his own predecessor.
    if (j)
        j->m_pPoseedorPrevio = m_pPoseedor ? m_pPoseedor : (m_pUltimoJugador ? m_pUltimoJugador : j);
    SoltarPoseedor();
    m_pPoseedor = j;
    if (m_pGolpeador != j)
        m_pGolpeador = nullptr;
    if (j) {
        // Taking the ball sets the last player but not m_pUltimoToque; touches are recorded by
        // PonerUltimoToque.
        m_pUltimoJugador = m_pUltimoTomado = j;
        m_nEquipoJugador = j->m_nEquipo;
        j->TomarPosesion();
    }
}

void CBalon::SoltarPoseedor(bool avisar)
{
    if (!m_pPoseedor)
        return;
    CJugadorSim* antes = m_pPoseedor;
    // Cleared before the player is told, so a call back into SoltarPoseedor from PerderPosesion
    // finds no holder and returns at once.
    m_pPoseedor = nullptr;
    if (avisar)
        antes->PerderPosesion();
    m_nCamino = m_nCaminoTick = 0;
    m_nSujeto = 0;
    m_bSueltoSuyo = 0;
    m_bEnManos = 0;
    Recalcular();
}

// Returns whoever holds the ball afterwards, so null also when it was already free.
CJugadorSim* CBalon::SoltarSiPoseedor(CJugadorSim* j)
{
    if (j && j == m_pPoseedor) {
        SoltarPoseedor();
        return nullptr;
    }
    return m_pPoseedor;
}

void CBalon::PonerUltimoToque(CJugadorSim* j)
{
    // Repeated touches by the same player change nothing, so possession changes are counted only
    // when the toucher's team differs from the last one.
    if (!j || j == m_pUltimoToque)
        return;
    m_nUltimoEquipoPrevio = m_nUltimoEquipo;
    m_pUltimoToque = j;
    const bool cambio = m_nUltimoEquipo != j->m_nEquipo;
    m_nUltimoEquipo = m_nEquipoB = j->m_nEquipo;
    if (cambio)
        ++m_nCambiosPosesion;
}

void CBalon::PonerUltimoJugador(CJugadorSim* j)
{
    if (!j)
        return;
    m_pUltimoJugador = m_pUltimoTomado = j;
    m_nEquipoJugador = j->m_nEquipo;
    PonerUltimoToque(j);
}

// ---- queries ----

bool CBalon::Raso() const
{
    return m_nFase == kFaseRodando || AlturaMaxima() < 0.35f;
}

// Keeps the last power computed, keyed by the exact bits of kv and by k, so a change of ground or
// another bounce recomputes it. With kv = -0.55, two bounces give 0.3025.
float CBalon::RestitucionTrasBotes(int k) const
{
    const uint32_t kv = std::bit_cast<uint32_t>(m_Fisica.kv);
    SRestitucion& r = m_Restitucion;
    if (!r.hecha || r.kv != kv || r.k != k)
        r = {kv, k, std::pow(std::fabs(m_Fisica.kv), static_cast<float>(k)), true};
    return r.potencia;
}

float CBalon::AlturaMaxima() const
{
    if (m_pPoseedor || Parado())
        return m_vPos.z;
    // The bounces already made, not those foreseen: a look ahead must not lower the arc it is in.
    const int k = m_nBotesPasados;
    const float z0 = k > 0 ? 0.0f : m_vInicioChute.z;
    const float vz = RestitucionTrasBotes(k) * m_vUltimoChute.z;
    // The height is vz² / 2g above the arc's start. A kick rising at 0.3267 m per tick with g =
    // 9.8 / 900 reaches 4.9 m, and after one bounce at 0.55 about 1.48 m. Later arcs start from
    // the ground, so z0 is then 0.
    return vz * vz / (2.0f * m_Fisica.g) + z0;
}

bool CBalon::DentroDelCampo() const
{
    if (!m_pSim)
        return true;
    // The margin of one radius keeps the ball in play until all of it has crossed the line.
    return std::fabs(m_vPos.x) <= m_pSim->m_fMitadLargo + kRadioBalon &&
           std::fabs(m_vPos.y) <= m_pSim->m_fMitadAncho + kRadioBalon;
}

bool CBalon::CercaDelBorde() const
{
    if (!m_pSim || !DentroDelCampo())
        return false;
    return std::fabs(m_vPos.x) > m_pSim->m_fMitadLargo - 3.0f || std::fabs(m_vPos.y) > m_pSim->m_fMitadAncho - 3.0f;
}

bool CBalon::EnCampoDe(int equipo) const
{
    if (m_bEnManos)
        return false;
    const int periodo = m_pSim ? m_pSim->m_nPeriodo : 0;
    // The team whose number equals the period's parity attacks +x.
    const bool haciaMas = equipo == (periodo & 1);
    // In period 0, team 0 gets true for x >= 0 and team 1 for x < 0; the sides swap with each
    // period. The halfway line counts as +x, so exactly one of the two gets true unless the ball
    // is in a keeper's hands.
    return haciaMas ? m_vPos.x >= 0.0f : m_vPos.x < 0.0f;
}

int CBalon::EstiloParada(int registro)
{
    // The first matching group wins, so the order matters for a record that belongs to more than
    // one; 1 is the style when none matches.
    if (CJugadorSim::AnimacionEnGrupo172(registro))
        return 4;
    if (CJugadorSim::AnimacionEnBloque164(registro))
        return 2;
    if (CJugadorSim::AnimacionEnGrupo185(registro))
        return 3;
    if (CJugadorSim::AnimacionEnGrupo164(registro))
        return 5;
    return 1;
}

int CBalon::CodigoContactoParada(int contacto)
{
    // Codes are the contact plus one, except that no contact shares the code of
    // kContactoFueraLinea.
    return contacto == kContactoNinguno ? kContactoFueraLinea + 1 : contacto + 1;
}

void CBalon::AnunciarParada()
{
    // The save is credited to the last player on the ball, and nothing is announced unless he is a
    // goalkeeper.
    const CJugadorSim* portero = m_pUltimoJugador;
    if (!m_pSim || !portero || !portero->EsPortero())
        return;
    m_pSim->AnunciarParada(portero->m_nEquipo + 1, EstiloParada(portero->RegistroAnimacion()),
                           CodigoContactoParada(m_nContacto));
}
