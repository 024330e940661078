// The user's player in open play: eight buttons (four directions relative to the camera, pass,
// shot, lofted pass, sprint) turned into running, passing, lobbing, shooting, tackling and the
// switch of the controlled player; the shot and lob buttons aim the planned kick while held.
#include <algorithm>
#include <cmath>

#include "competitions/controlpartido.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/mensajesred.h"
#include "simulator/simulador.h"

namespace {

// Turns the state of the buttons into runs, takes and kicks, with ControlHumano as the hub that
// picks one branch per call. A held shot or lob button adds to sums kept in the team, from which
// ApuntarDisparo or ApuntarBalonAlto rewrites the simulator's planned kick; letting go sends that
// plan through GolpearPlaneado, which strikes it and clears the sums. Ball targets stored while he
// waits for the ball serve as a second path, struck at first contact. The team-mate picked by his
// facing is kept on the player, used by the pass button and sent over the network when it changes.
constexpr float kPiMando = 3.14159265358979f;
constexpr float kGradoMando = kPiMando / 180.0f;
// Tested with exact equality. It cannot be mistaken for a heading, because the headings here are
// multiples of 45 degrees and -1 radian is not one.
constexpr float kSinDireccionMando = -1.0f;
// The direction buttons' headings before the camera turn, indexed by b0 + 2 b1 + 4 b2 + 8 b3 (0 right,
// 1 up, 2 left, 3 down on the screen); opposite buttons give none.
constexpr float kDireccionBotones[16] = {
    kSinDireccionMando, 0.0f,           kPiMando / 2.0f,  kPiMando / 4.0f,    kPiMando,           kSinDireccionMando,
    3.0f * kPiMando / 4.0f, kPiMando / 2.0f, -kPiMando / 2.0f, -kPiMando / 4.0f,   kSinDireccionMando, 0.0f,
    -3.0f * kPiMando / 4.0f, -kPiMando / 2.0f, kPiMando,       kSinDireccionMando,
};
constexpr float kRitmoMando = 0.254485f;        // his running pace, metres a tick
constexpr float kGiroLibreMando = 100.0f * kGradoMando;   // within this of his heading the run turns him itself
constexpr float kLejosSeleccion = 15.0f;        // a selected team-mate further off is far
constexpr float kMarcaSeleccion = 4.0f;         // an opponent this near him marks him
constexpr float kAlcanceSeleccion = 30.0f;      // the facing search looks this far
// Two team-mates whose angles off his heading differ by less than this count as level, and then
// the nearer can win.
constexpr float kEmpateSeleccion = 9.0f * kGradoMando;

// The eight relative directions of the aims, in the order they are matched.
constexpr float kRelativasMando[8] = {0.0f, kPiMando / 4.0f, kPiMando / 2.0f, 3.0f * kPiMando / 4.0f, kPiMando, -3.0f * kPiMando / 4.0f,
                                 -kPiMando / 2.0f, -kPiMando / 4.0f};

// Finds which of the eight relative directions r stands for, or -1 if none. Callers pass the
// difference of two headings already rounded to 45 degrees, so the tolerance only has to absorb
// float error. Comparing the normalised difference lets -pi match the entry for pi.
int RelativaMando(float r)
{
    for (int i = 0; i < 8; ++i)
        if (std::fabs(NormalizarAnguloJugador(r - kRelativasMando[i])) < 0.01f)
            return i;
    return -1;
}

}  // namespace

// Rounds a heading to the nearest multiple of 45 degrees. Each sector reaches pi/8 to either side
// of its centre: 0.5 rad lies between pi/8 (0.393) and 3 pi/8 (1.178), so it becomes pi/4.
float RedondearAOctante(float a)
{
    a = NormalizarAnguloJugador(a);
    const float o = kPiMando / 8.0f;
    float r = kPiMando;
    if (a < -7.0f * o)
        r = -kPiMando;
    else if (a < -5.0f * o)
        r = -3.0f * kPiMando / 4.0f;
    else if (a < -3.0f * o)
        r = -kPiMando / 2.0f;
    else if (a < -o)
        r = -kPiMando / 4.0f;
    else if (a < o)
        r = 0.0f;
    else if (a < 3.0f * o)
        r = kPiMando / 4.0f;
    else if (a < 5.0f * o)
        r = kPiMando / 2.0f;
    else if (a < 7.0f * o)
        r = 3.0f * kPiMando / 4.0f;
    return NormalizarAnguloJugador(r);
}

// Clears what the aiming calls have added up. Power goes back to 1 because it multiplies the
// distance to the shot point, while the others are offsets or loads that start from nothing.
void CEquipoSim::ReiniciarJugada()
{
    m_fEfectoMando = 0.0f;
    m_fElevacionMando = 0.0f;
    m_fPotenciaMando = 1.0f;
    m_fReservaMando = 0.0f;
    m_fAnguloBalonAlto = 0.0f;
    m_fCargaBalonAlto = 0.0f;
}

// Counts the calls in a row in which no controller assigned to this side has a button down. One
// press on any of them puts the count back to 0, and a side with no controller just keeps
// counting.
void CEquipoSim::ContarInactividad()
{
    if (!m_pSim)
        return;
    bool pulsado = false;
    for (int i = 0; i < 4 && !pulsado; ++i) {
        if (m_pSim->m_abEquipoMando[i] != m_nLado)
            continue;
        for (int j = 0; j < 8; ++j)
            pulsado = pulsado || m_pSim->m_abTeclas[i][j] != 0;
    }
    // The cap stops the counter from overflowing during a long idle spell.
    m_nTicksInactivo = pulsado ? 0 : std::min(m_nTicksInactivo + 1, 1 << 30);
}

// The idle count is part of the answer: at kTicksSinMandoMax the player stops counting as
// user-controlled, and the next press, once counted, brings him back.
bool CJugadorSim::BajoControlUsuario() const
{
    return EquipoControlable() && ControladoPorHumano() && m_pEquipo->m_nTicksInactivo < CEquipoSim::kTicksSinMandoMax;
}

// Each button is one bit of the table index. Right and up give 1 + 2 = 3, which is pi/4; right, up
// and left give 7, where the opposites cancel and up remains, pi/2.
float CJugadorSim::AnguloBotones(bool b0, bool b1, bool b2, bool b3)
{
    return kDireccionBotones[(b0 ? 1 : 0) + (b1 ? 2 : 0) + (b2 ? 4 : 0) + (b3 ? 8 : 0)];
}

// Gives the held direction as a heading on the pitch, or kSinDireccionMando when nothing is held
// or the buttons cancel out. It also records on the player whether a direction button is down,
// which is 1 even when they cancel.
float CJugadorSim::DireccionMando()
{
    const bool b0 = BotonControl(0), b1 = BotonControl(1), b2 = BotonControl(2), b3 = BotonControl(3);
    m_bDireccionPulsada = (b0 || b1 || b2 || b3) ? 1 : 0;
    const float w = AnguloBotones(b0, b1, b2, b3);
    if (w == kSinDireccionMando)
        return kSinDireccionMando;
    const CSimulador* s = Simulador();
    const float camara = s ? s->m_fRumboCamara : 0.0f;
    // Screen up is pi/2 in the table, so taking pi/2 away makes up mean along the camera. The
    // camera is rounded first to keep the result on a 45 degree step: with the camera at 0.5 rad,
    // up gives pi/2 + pi/4 - pi/2 = pi/4.
    return NormalizarAnguloJugador(w + RedondearAOctante(camara) - kPiMando / 2.0f);
}

// Rewrites the planned kick as a lob on every call while the button is held. The load survives
// between calls, but the side angle starts again at 0, so letting go of the direction aims
// straight ahead at the length already reached.
void CJugadorSim::ApuntarBalonAlto()
{
    CSimulador* s = Simulador();
    if (!s || !m_pEquipo)
        return;
    CEquipoSim& e = *m_pEquipo;
    CGolpePlaneado& g = s->m_vGolpePlaneado;
    g.valido = 1;
    g.elevacion = 60.0f * kGradoMando;
    g.curva = 0.0f;
    e.m_fAnguloBalonAlto = 0.0f;
    const float w = DireccionMando();
    if (w != kSinDireccionMando) {
        e.m_fCargaBalonAlto += 0.015f;
        // Both headings are rounded only to find the relative direction; the aim is then laid off
        // from his exact heading. Facing 10 degrees with 90 held, the rounded difference is 90 and
        // the lob goes towards 100.
        const int k = RelativaMando(RedondearAOctante(w) - RedondearAOctante(m_fRumbo));
        if (k >= 0)
            e.m_fAnguloBalonAlto = kRelativasMando[k];
    }
    const float a = e.m_fAnguloBalonAlto;
    // The length starts at 15 * 0.7 = 10.5 m. Twenty calls with a direction held bring the load to
    // 0.3 and the length to 15 * 1.45 = 21.75 m. There is no upper limit here; GolpearPlaneado
    // bounds the target to the pitch.
    const float largo = 15.0f * (0.7f + 2.5f * e.m_fCargaBalonAlto);
    const float rumbo = m_fRumbo + a;
    g.objetivo = C3DPoint(m_fX + largo * std::cos(rumbo), m_fY + largo * std::sin(rumbo), 0.0f);
}

// Adds the held direction to the team's curl, elevation and power, then rebuilds the planned shot
// from those sums. With no direction held the sums stay put, and the plan still follows his
// movement.
void CJugadorSim::ApuntarDisparo()
{
    CSimulador* s = Simulador();
    if (!s || !m_pEquipo)
        return;
    CEquipoSim& e = *m_pEquipo;
    const C3DPoint q = PuntoDeTiro(-1);
    // Near means inside the opposing area or under 20 m from the shot point. It decides whether
    // holding back prepares a chip or merely takes pace off the shot.
    const bool cerca = EnAreaRival(Posicion()) || DistanciaSuelo(q, Posicion()) < 20.0f;
    const float w = DireccionMando();
    if (w != kSinDireccionMando) {
        // {curl, elevation offset in degrees, power} by the direction held, from his run.
        struct Cambio {
            float k, o, p;
        };
        static const Cambio kCambios[8] = {
            {0.0f, 1.0f, 0.02f},       // ahead
            {-0.01f, -0.1f, 0.01f},    // ahead-left
            {0.01f, -1.0f, 0.0f},      // left
            {-0.01f, -1.0f, -0.005f},  // back-left
            {0.0f, -1.0f, -0.005f},    // back (far from goal)
            {0.01f, -1.0f, -0.005f},   // back-right
            {0.01f, -1.0f, 0.0f},      // right
            {0.005f, -0.1f, 0.01f},    // ahead-right
        };
        const int k = RelativaMando(RedondearAOctante(w) - RedondearAOctante(m_fRumbo));
        // Back near the goal turns the shot into a chip. The mark stays set through later calls,
        // whatever direction is held then, until the kick is struck or the aim is abandoned.
        if (k == 4 && cerca) {
            e.m_fElevacionMando -= 3.0f * kGradoMando;
            e.m_fPotenciaMando -= 0.12f;
            m_bVaselina = 1;
        } else if (k >= 0) {
            e.m_fEfectoMando += kCambios[k].k;
            e.m_fElevacionMando += kCambios[k].o * kGradoMando;
            e.m_fPotenciaMando += kCambios[k].p;
        }
    }
    CGolpePlaneado& g = s->m_vGolpePlaneado;
    g.valido = 1;
    g.elevacion = 70.0f * kGradoMando + e.m_fElevacionMando;
    g.curva = e.m_fEfectoMando;
    float potencia = e.m_fPotenciaMando;
    // A negative multiplier would put the target behind him, so it is replaced for this plan. The
    // team's own sum is left as it was.
    if (potencia < 0.0f)
        potencia = 0.1f;
    C3DPoint v = q - Posicion();
    v = v * potencia;
    // Within 20 m of the halfway line the target is brought to half the distance: with power 1 and
    // the shot point 40 m off, he aims 20 m ahead.
    if (std::fabs(m_fX) < 20.0f)
        v = v * 0.5f;
    g.objetivo = Posicion() + v;
    // A chip drops the power-scaled target and goes for the goal itself at a height of 1.5 m,
    // keeping the elevation and curl from the sums. It needs him to be near still, so moving out
    // of range returns the target to the ordinary shot.
    if (cerca && m_bVaselina) {
        const C3DPoint meta = PorteriaRival();
        g.objetivo = C3DPoint(meta.x, meta.y, 1.5f);
    }
    // The limits apply to the plan and not to the sums, so an excess has to be worked off with the
    // opposite direction. Holding ahead for 15 calls gives 70 + 15 = 85 degrees, which is cut to
    // 84 with the target put on the ground.
    if (g.elevacion > 84.0f * kGradoMando) {
        g.elevacion = 84.0f * kGradoMando;
        g.objetivo.z = 0.0f;
    } else if (g.elevacion < 40.0f * kGradoMando) {
        g.elevacion = 40.0f * kGradoMando;
    }
    g.curva = std::clamp(g.curva, -0.3f, 0.3f);
}

// Picks the team-mate within 30 m who lies closest to the given heading, the goalkeeper included.
// There is no limit on the angle, so someone behind him is returned if nobody better placed is in
// range; null means nobody is in range.
CJugadorSim* CJugadorSim::ReceptorEnDireccion(float rumbo) const
{
    if (!m_pEquipo)
        return nullptr;
    CJugadorSim* mejor = nullptr;
    float mejorDif = 0.0f, mejorDist = 0.0f;
    for (int i = 0; i < m_pEquipo->m_nNumJugadores; ++i) {
        CJugadorSim& j = m_pEquipo->m_aJugadores[i];
        if (&j == this || j.m_bFueraPartido)
            continue;
        const float dist = DistanciaSuelo(j.Posicion(), Posicion());
        if (dist > kAlcanceSeleccion)
            continue;
        const float dif = DiferenciaAngular(AnguloDesdeVector(j.m_fX - m_fX, j.m_fY - m_fY), rumbo);
        // A wider angle can still win by being nearer. With the current best 5 degrees off at 20
        // m, a later team-mate 12 degrees off at 10 m replaces him, since the gap of 7 is under 9.
        if (!mejor || dif < mejorDif || (dist < mejorDist && std::fabs(dif - mejorDif) < kEmpateSeleccion)) {
            mejor = &j;
            mejorDif = dif;
            mejorDist = dist;
        }
    }
    return mejor;
}

// Picks, among the farthest team-mates, the one closest to the heading. It returns the player
// himself when there is no candidate, so a caller may use the result without a null test.
CJugadorSim* CJugadorSim::BuscarReceptoresLejanos(float rumbo) const
{
    if (!m_pEquipo)
        return const_cast<CJugadorSim*>(this);
    // The five farthest outfield team-mates, farthest first.
    CJugadorSim* lejanos[5] = {};
    // Empty places hold distance 0, so any team-mate at a positive distance can enter the list.
    float dist[5] = {};
    for (int i = 1; i < m_pEquipo->m_nNumJugadores; ++i) {
        CJugadorSim& j = m_pEquipo->m_aJugadores[i];
        if (&j == this || j.m_bFueraPartido)
            continue;
        const float d = j.Posicion().Distancia(Posicion());
        for (int k = 0; k < 5; ++k) {
            if (dist[k] < d) {
                // Later entries move down a place and the last drops out: 25 entering {30, 20, 10,
                // 0, 0} leaves {30, 25, 20, 10, 0}.
                for (int m = 4; m > k; --m) {
                    lejanos[m] = lejanos[m - 1];
                    dist[m] = dist[m - 1];
                }
                lejanos[k] = &j;
                dist[k] = d;
                break;
            }
        }
    }
    CJugadorSim* mejor = nullptr;
    float mejorDif = 0.0f;
    for (CJugadorSim* j : lejanos) {
        if (!j)
            continue;
        const float dif = DiferenciaAngular(AnguloDesdeVector(j->m_fX - m_fX, j->m_fY - m_fY), rumbo);
        if (!mejor || dif < mejorDif) {
            mejor = j;
            mejorDif = dif;
        }
    }
    return mejor ? mejor : const_cast<CJugadorSim*>(this);
}

// Takes over a pass selection received from the network. A message without a pair clears the
// selection of both teams; one with a pair touches only the player it names first.
void CSimulador::AplicarSeleccionRed(const red::SParejaRed& r)
{
    if (!r.bHay) {
        for (CEquipoSim& e : m_aEquipos)
            for (int i = 0; i < e.m_nNumJugadores; ++i)
                e.m_aJugadores[i].m_pSeleccionado = nullptr;
        return;
    }
    // The numbers come from a message, so the team is checked before it is used to index the
    // teams, and the player before he is used to index the squad.
    if (r.anEquipo[0] < 0 || r.anEquipo[0] > 1 || r.anJugador[0] < 0 ||
        r.anJugador[0] >= m_aEquipos[r.anEquipo[0]].m_nNumJugadores)
        return;
    CJugadorSim& j = m_aEquipos[r.anEquipo[0]].m_aJugadores[r.anJugador[0]];
    j.m_pSeleccionado = nullptr;
    j.m_nCalidadSeleccion = r.nTipo;
    // The test for the same team has to come first: the first team is already known to be 0 or 1,
    // so equality also makes the second one a valid index. If this half is refused, the player
    // keeps the new quality with nobody selected.
    if (r.anEquipo[1] != r.anEquipo[0] || r.anJugador[1] < 0 || r.anJugador[1] >= m_aEquipos[r.anEquipo[1]].m_nNumJugadores ||
        r.anJugador[1] == r.anJugador[0])
        return;
    j.m_pSeleccionado = &m_aEquipos[r.anEquipo[1]].m_aJugadores[r.anJugador[1]];
    j.m_fAnguloSeleccion = AnguloDesdeVector(j.m_pSeleccionado->m_fX - j.m_fX, j.m_pSeleccionado->m_fY - j.m_fY);
}

// Sends the selection only in network role 1, and only when the team-mate or his quality differs
// from what was last sent, so holding the same choice costs no traffic. Losing the selection is a
// change too and goes out once.
void CJugadorSim::EnviarSeleccion()
{
    CSimulador* s = Simulador();
    if (!s || s->m_nRolRed != 1)
        return;
    if (m_pSeleccionado == m_pSeleccionEnviada && m_nCalidadSeleccion == m_nCalidadEnviada)
        return;
    m_pSeleccionEnviada = m_pSeleccionado;
    m_nCalidadEnviada = m_nCalidadSeleccion;
    red::SParejaRed r;
    if (m_pSeleccionado) {
        r.bHay = true;
        r.nTipo = m_nCalidadSeleccion;
        r.anEquipo[0] = m_nEquipo;
        r.anJugador[0] = m_nIndice;
        r.anEquipo[1] = m_pSeleccionado->m_nEquipo;
        r.anJugador[1] = m_pSeleccionado->m_nIndice;
    }
    uint8_t d[4];
    red::EscribirU32(d, red::PalabraPareja(r));
    s->EnviarRed(d, 4);
}

// Tries to take the ball and settles the counts that depend on who had it. The simulator and team
// must exist, which ControlHumano has checked.
void CJugadorSim::RecibirBalonMando()
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    // Read before the take, so that the comparison is with whoever touched the ball before him.
    CJugadorSim* anterior = b.m_pUltimoToque;
    const bool deRival = anterior && anterior->m_nEquipo != m_nEquipo;
    // Taken at his feet as anybody's take (his figure given a record that reaches for it).
    TomarBalonAlPie(anterior);
    // The take can fail, and then nothing is counted.
    if (b.m_pPoseedor != this)
        return;
    if (m_pEquipo->m_bPaseEnCurso) {
        // His own pass coming back to him untouched is not a completed one. The pass in progress
        // ends either way.
        if (!deRival && anterior != this)
            ++m_pEquipo->m_nPasesCompletos;
        m_pEquipo->m_bPaseEnCurso = 0;
    }
    if (deRival) {
        ++m_pEquipo->m_nEntradas;
        // The opponents' pass is over once he has the ball; left set, it could be counted as
        // completed at their next take.
        s->m_aEquipos[1 - m_nEquipo].m_bPaseEnCurso = 0;
    }
    b.PonerUltimoJugador(this);
}

// Strikes the kick in m_vGolpePlaneado. The point `apuntado` serves only to class and report the
// kick; the ball goes to the plan's target. It may refer to one of his stored ball targets, so it
// must be read before those are cleared further down.
void CJugadorSim::GolpearPlaneado(bool tiro, CJugadorSim* receptor, const C3DPoint& apuntado)
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    const CGolpePlaneado& g = s->m_vGolpePlaneado;
    // His kick's class, as any kick's (for nobody, the shot's style mark spent with it), gives its
    // sound and reports it on the target he struck at, on or beyond a goal line, before the planned
    // kick takes its place. A shot not so reported is named by the sound's refresh by its rise.
    const SSituacionGolpe situacion = SituacionGolpe(m_bBalonAlto != 0, receptor == this);
    const int clase = receptor ? ClaseGolpeoConReceptor(situacion) : ClaseSinReceptor(situacion);
    if (GolpeAMeta(clase, apuntado))
        InformarGolpe(clase, apuntado);
    b.SoltarPoseedor();
    const C3DPoint bp = b.m_vPos;
    C3DPoint objetivo = g.objetivo;
    // The target may lie at most 5 m beyond the lines. The clamp works on a copy and leaves the
    // plan untouched.
    objetivo.x = std::clamp(objetivo.x, -s->m_fMitadLargo - 5.0f, s->m_fMitadLargo + 5.0f);
    objetivo.y = std::clamp(objetivo.y, -s->m_fMitadAncho - 5.0f, s->m_fMitadAncho + 5.0f);
    if (tiro) {
        b.m_pTirador = this;
        ++m_pEquipo->m_nTiros;
        // 3.66 m is half the width of a goal. On target is judged by where the shot is aimed, not
        // by where it ends.
        if (std::fabs(objetivo.y) < 3.66f)
            ++m_pEquipo->m_nTirosPuerta;
        ++m_anEstadisticas[kEstTirosPuerta];
        receptor = nullptr;
    }
    b.m_pReceptorDesignado = receptor;
    C3DPoint paso = objetivo - bp;
    paso.z = 0.0f;
    paso.Normaliza();
    // A shot has at least 85 power: a player with 60 shoots with 85 but passes and lobs with 60.
    const float potencia = tiro ? std::max(static_cast<float>(m_nPotencia), 85.0f) : static_cast<float>(m_nPotencia);
    b.ChutarA(objetivo, g.curva, g.elevacion, potencia, paso);
    b.m_pPasador = this;
    b.PonerUltimoJugador(this);
    LanzarGolpe(g.curva, ClaseGolpeo(clase).sonido);
    // A target left here would make ControlHumano strike first time again at his next contact with
    // a loose ball.
    m_vObjetivoBalon = m_vObjetivoBalon2 = C3DPoint();
    m_bVaselina = 0;
    // The aim is spent with the kick.
    m_pEquipo->ReiniciarJugada();
}

// Runs one step of the user's player. The order matters: meeting a loose ball comes first, then
// the buttons, the switch of player, the run and the choice of team-mate. Kicks return early, so
// the later steps do not run on a call that has already sent the ball away.
void CJugadorSim::ControlHumano()
{
    CSimulador* s = Simulador();
    if (!s || !m_pEquipo)
        return;
    CBalon& b = s->m_Balon;
    // He can act only when he is not waiting, tackling or falling. The switch of player further
    // down does not ask for this.
    const bool libre = m_nEspera == 0 && m_nTipoEntrada == 0 && m_nTipoAnimacion != kTipoCaida;
    bool contacto = PuedeJugarBalon();
    const bool receptor = b.m_pReceptorDesignado == this;
    const bool b4 = BotonControl(4), b5 = BotonControl(5), b6 = BotonControl(6), b7 = BotonControl(7);
    // A loose ball in his reach: met first time at a target set while it came, else taken at his feet.
    if (libre && contacto && b.m_pPoseedor != this) {
        // The origin stands for no target. When both are set the shot is preferred to the lob.
        if (!EsPuntoCero(m_vObjetivoBalon) || !EsPuntoCero(m_vObjetivoBalon2)) {
            CGolpePlaneado& g = s->m_vGolpePlaneado;
            const bool tiro = !EsPuntoCero(m_vObjetivoBalon);
            g.objetivo = tiro ? m_vObjetivoBalon : m_vObjetivoBalon2;
            g.elevacion = (tiro ? 82.0f : 60.0f) * kGradoMando;
            g.curva = 0.0f;
            g.valido = 1;
            CJugadorSim* r = tiro ? nullptr : CompaneroMasCercano(g.objetivo);
            // If he is himself the nearest to the target, nobody is named, so the ball is not
            // addressed to its own kicker.
            GolpearPlaneado(tiro, r == this ? nullptr : r, g.objetivo);
            return;
        }
        RecibirBalonMando();
        if (b.m_pPoseedor != this)
            return;
    }
    // Up to here contact meant within reach; from here on it means that he holds the ball.
    contacto = contacto && b.m_pPoseedor == this;
    const bool conObjetivo = !EsPuntoCero(m_vObjetivoBalon);
    const int tipo = m_nTipoAnimacion;
    if (libre) {
        if (!receptor || contacto) {
            if (contacto) {
                if ((!m_bApuntandoDisparo && !b5) || ((tipo == 13 || tipo == 15) && conObjetivo)) {
                    if (b4 && (!EsTipoGolpeo(tipo) || conObjetivo)) {
                        CJugadorSim* sel = m_pSeleccionado;
                        // The selection was made on an earlier call, so it is checked again: the
                        // team-mate may have left the match since.
                        if (sel && (sel->m_bFueraPartido || sel->m_pEquipo != m_pEquipo || sel == this))
                            sel = nullptr;
                        if (sel)
                            PasarAJugador(*sel, false);
                        else
                            ElegirReceptorYPasar();
                        MarcadorPorteria();
                        // Naming himself sends the following calls to the receiver branch, where
                        // he goes after the ball.
                        if (!b.m_pReceptorDesignado)
                            b.m_pReceptorDesignado = this;
                        return;
                    }
                    if ((m_bApuntandoAlto || b6) && !(EsTipoGolpeo(tipo) && !conObjetivo)) {
                        // The aiming mark remembers that the button was down. Holding aims and
                        // keeps him moving 2 m ahead; the first call with the mark set and the
                        // button up strikes the lob.
                        if (b6) {
                            m_bApuntandoAlto = 1;
                            ApuntarBalonAlto();
                            m_vObjetivo = C3DPoint(m_fX + 2.0f * std::cos(m_fRumbo), m_fY + 2.0f * std::sin(m_fRumbo), 0.0f);
                        } else {
                            m_vObjetivoBalon2 = s->m_vGolpePlaneado.objetivo;
                            CJugadorSim* r = CompaneroMasCercano(m_vObjetivoBalon2);
                            m_bApuntandoAlto = 0;
                            GolpearPlaneado(false, r == this ? nullptr : r, m_vObjetivoBalon2);
                            return;
                        }
                    }
                } else if (b5) {
                    m_bApuntandoDisparo = 1;
                    ApuntarDisparo();
                    m_vObjetivo = C3DPoint(m_fX + 2.0f * std::cos(m_fRumbo), m_fY + 2.0f * std::sin(m_fRumbo), 0.0f);
                } else {
                    // Reached with the shot button up and the aiming mark still set, which is the
                    // moment of release.
                    m_bApuntandoDisparo = 0;
                    // A kick needs a plan, so one is made now if none stands.
                    if (!s->m_vGolpePlaneado.valido)
                        ApuntarDisparo();
                    // His shot, struck in its own style at the shot point.
                    m_bTipoDisparo = 1;
                    GolpearPlaneado(true, nullptr, PuntoDeTiro(-1));
                    return;
                }
            } else {
                CJugadorSim* h = b.m_pPoseedor;
                if (b6) {
                    // Closing down the opposing holder.
                    if (h && h->m_nEquipo != m_nEquipo)
                        CorrerHacia(h->PosicionExtrapolada(10), m_fVelocidadMax);
                } else if (b5) {
                    if (h) {
                        if (h->m_nEquipo != m_nEquipo)
                            EntradaDirecta();
                    } else {
                        // Clearing the shot target means that reaching the ball does not shoot it
                        // first time on account of an earlier press.
                        m_vObjetivoBalon = C3DPoint();
                        CorrerHacia(PuntoDeEncuentro(m_fVelocidadMax), m_fVelocidadMax);
                    }
                }
            }
        } else {
            // Named as the ball's receiver: he goes for it, ready to shoot or lob it on first time.
            // The shot button strikes it first time as it comes (a shot, or a clearance near his
            // own goal, or the pass with the pass button down too).
            BuscarBalon();
            if (b5) {
                m_vObjetivoBalon2 = C3DPoint();
                m_vObjetivoBalon = PuntoDeTiro(-1);
                GolpeoDePrimera();
            } else if (!b4 || b.m_pPoseedor) {
                if (b6) {
                    m_vObjetivoBalon2 = BuscarReceptoresLejanos(m_fRumbo)->Posicion();
                    // A team-mate standing exactly on the centre spot would read as no target, so
                    // the point is shifted by a millimetre.
                    if (EsPuntoCero(m_vObjetivoBalon2))
                        m_vObjetivoBalon2 = C3DPoint(0.001f, 0.0f, 0.0f);
                    MarcadorPorteria();
                } else if (b7 && !EsPortero()) {
                    m_bSprint = 1;
                }
            }
        }
        // Losing the ball while aiming throws the aim away; otherwise the next one would start
        // with the old curl, power and load.
        if (!contacto && (m_bApuntandoAlto || m_bApuntandoDisparo)) {
            m_bApuntandoAlto = m_bApuntandoDisparo = 0;
            m_bVaselina = 0;
            m_pEquipo->ReiniciarJugada();
        }
    }
    // The switch: the pass button held without the ball and let go hands his input to a team-mate.
    if (!contacto) {
        // The mark is also set after a pass if the button is still down once the ball has gone, so
        // letting go then switches player as well.
        if (b4) {
            m_bCambioPendiente = 1;
        } else if (m_bCambioPendiente) {
            m_bCambioPendiente = 0;
            m_pEquipo->RepartirFunciones(IndiceControlHumano());
            return;
        }
    }
    // With pass, shot or lob held, the direction buttons do not steer the run on this call.
    if (b4 || b5 || b6)
        return;
    // Running by the direction buttons.
    if (libre && !m_bApuntandoAlto && !m_bApuntandoDisparo && !receptor) {
        float w = DireccionMando();
        if (w == kSinDireccionMando) {
            m_fVelocidadDeseada = 0.0f;
            GirarHaciaAngulo(m_fRumbo);
        } else {
            // A loose ball roughly his way draws his run to it.
            if (!b.m_pPoseedor) {
                const float aBalon = AnguloDesdeVector(b.m_vPos.x - m_fX, b.m_vPos.y - m_fY);
                if (DiferenciaAngular(aBalon, w) < kPiMando / 2.0f)
                    w = aBalon;
            }
            const float d = NormalizarAnguloJugador(w - m_fRumbo);
            // Within 100 degrees his heading closes an eighth of the gap per call: 80 degrees off,
            // he turns 10, then 8.75. Beyond that the heading is left alone here and
            // GirarHaciaAngulo is given the wanted direction instead.
            if (std::fabs(d) <= kGiroLibreMando)
                m_fRumbo = std::fabs(d) <= kGiroExacto ? w : NormalizarAnguloJugador(m_fRumbo + d / 8.0f);
            if (!EsPortero())
                m_bSprint = b7 ? 1 : 0;
            m_fVelocidadDeseada = std::min(kRitmoMando, m_fVelocidadMax);
            GirarHaciaAngulo(std::fabs(d) <= kGiroLibreMando ? m_fRumbo : w);
            m_vObjetivo = C3DPoint(m_fX + 5.0f * std::cos(w), m_fY + 5.0f * std::sin(w), 0.0f);
        }
    }
    // The team-mate his facing picks for a pass.
    if (contacto) {
        // A user who has been idle too long has no team-mate selected, and EnviarSeleccion below
        // passes that on.
        m_pSeleccionado = m_pEquipo->m_nTicksInactivo >= CEquipoSim::kTicksSinMandoMax ? nullptr : ReceptorEnDireccion(m_fRumbo);
        if (m_pSeleccionado) {
            const CJugadorSim& sel = *m_pSeleccionado;
            m_fAnguloSeleccion = AnguloDesdeVector(sel.m_fX - m_fX, sel.m_fY - m_fY);
            bool marcado = false;
            const CEquipoSim& rival = s->m_aEquipos[1 - m_nEquipo];
            for (int i = 0; i < rival.m_nNumJugadores; ++i) {
                const CJugadorSim& o = rival.m_aJugadores[i];
                if (!o.m_bFueraPartido && DistanciaSuelo(o.Posicion(), sel.Posicion()) < kMarcaSeleccion)
                    marcado = true;
            }
            // Being marked outweighs distance: a team-mate 20 m away with an opponent 3 m from him
            // gets 2, not 1.
            m_nCalidadSeleccion = marcado ? 2 : (DistanciaSuelo(sel.Posicion(), Posicion()) > kLejosSeleccion ? 1 : 0);
        }
        EnviarSeleccion();
    }
}

// From (0.5, 0.5) along (0.25, 1) the x edge is reached at 2 and the y edge at 0.5, so the answer
// is 0.5. With no movement, or with the crossing already behind, it answers 10000.
float CJugadorSim::SalidaCuadroPantalla(float x, float y, float dx, float dy)
{
    // The first parameter ahead at which either coordinate crosses 0 or 1 in its direction.
    float t = 10000.0f;
    auto eje = [&t](float p, float d) {
        if (d > 0.0f)
            t = std::min(t, (1.0f - p) / d);
        else if (d < 0.0f)
            t = std::min(t, -p / d);
    };
    eje(x, dx);
    eje(y, dy);
    return t < 0.0f ? 10000.0f : t;
}

// Places this team's goal marker on the screen, on the line from the ball holder towards the
// opposing goal. With no holder, or if either point cannot be projected, the earlier marker is
// left as it was.
void CJugadorSim::MarcadorPorteria()
{
    CSimulador* s = Simulador();
    if (!s || m_nEquipo < 0 || m_nEquipo > 1)
        return;
    const CJugadorSim* poseedor = s->m_Balon.m_pPoseedor;
    if (!poseedor)
        return;
    float hx = 0.0f, hy = 0.0f, gx = 0.0f, gy = 0.0f;
    if (!s->PuntoEnPantalla(poseedor->Posicion(), hx, hy) || !s->PuntoEnPantalla(PorteriaRival(), gx, gy))
        return;
    // The screen edge fixes the distance, not the goal, and 0.9 keeps the mark inside the picture.
    // From (0.5, 0.5) with the goal at (1.5, 0.5) the edge is at 0.5, so the mark sits at x =
    // 0.95.
    const float t = 0.9f * SalidaCuadroPantalla(hx, hy, gx - hx, gy - hy);
    CSimulador::SMarcaPorteria& m = s->m_aMarcaPorteria[m_nEquipo];
    m.x = hx + t * (gx - hx);
    m.y = hy + t * (gy - hy);
    m.bVisible = 1;
}
