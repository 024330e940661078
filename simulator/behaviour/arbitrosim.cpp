// The officials: where they stand for each match state, how they follow play, and their stoppage
// sequences (whistle, cards, penalty spot, flags, the walk off at the end of a period).
#include "simulator/behaviour/arbitrosim.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/aleatorio.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/presentation/marcador.h"
#include "simulator/simulador.h"

namespace {

constexpr float kPiOficial = 3.14159265f;
constexpr float kCercaOficial = 1.5f;          // "near" the offender or the spot
constexpr float kZonaBandaArbitro = 26.66f;    // the throw-in zones start this far from the middle
constexpr float kLlegadaLinier = 0.5f;         // a linesman walking to his restart place is there
// The guard of a stoppage in which the referee books a player: long enough for him to walk the
// length of the pitch to the spot and to the offender and to show the card (a minute).
constexpr int kTicksSecuenciaTarjeta = 1800;

float FraccionOficial()
{
    return static_cast<float>(Random() % 32001) / 32000.0f;
}

float NormalizarOficial(float a)
{
    while (a > kPiOficial)
        a -= 2.0f * kPiOficial;
    while (a <= -kPiOficial)
        a += 2.0f * kPiOficial;
    return a;
}

float RumboOficial(const C3DPoint& desde, const C3DPoint& hacia)
{
    return NormalizarOficial(std::atan2(hacia.y - desde.y, hacia.x - desde.x));
}

float Signo15Oficial(float v)
{
    return v > 0.0f ? 15.0f : (v < 0.0f ? -15.0f : 0.0f);
}

// The referee's throw-in zones: rows 3 (+y band) and 4 (-y band), columns 1..4 along the pitch;
// lower bounds included, upper bounds excluded.
bool EnZonaArbitro(const C3DPoint& p, int fila, int columna, float L2, float W2)
{
    const float x0 = -L2 + (columna - 1) * L2 / 2.0f;
    const float x1 = x0 + L2 / 2.0f;
    const float y0 = fila == 3 ? kZonaBandaArbitro : -W2;
    const float y1 = fila == 3 ? W2 : -kZonaBandaArbitro;
    return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1 && p.z >= -1.0f && p.z < 4.0f;
}






// The referee's place in open play. He reads the ball and the players some ticks ahead (the ball
// by its last step, a player by his pace and heading), and weighs each place he might make for
// (rings of 6 and 9 m about the middle of play, in 16 headings, where he stands and the place he
// was already making for) by its costs: off his diagonal, outside the 6 to 14 m he keeps from the
// middle of play (the ball's place two thirds of a second ahead), on the ball's way to the goal
// its side attacks, in a player's path, near the lines, the metres to walk there and a way there
// that crosses the ball. So he stands while play stays within that band of him, and when it
// leaves it he makes for the nearest good place: a pass to and fro does not send him after it. He
// changes place only for one clearly better.
constexpr int kTicksPrevisionJuego = 20;    // the ball's place ahead he follows
// A ball running free faster than this (metres a tick), its kick's target ahead of it within this
// reach and within some 30 degrees of its way, is read at that target.
constexpr float kRapidezDestino = 0.15f;
constexpr float kAlcanceDestino = 70.0f;
constexpr float kCosenoDestino = 0.87f;
constexpr int kTicksCaminoBalon = 20;       // the ball's way he keeps off
constexpr int kTicksPrevisionJugador = 20;  // a player's path he keeps out of
constexpr float kAnillosJuego[2] = {6.0f, 9.0f};
constexpr int kRumbosJuego = 16;
constexpr float kDistanciaJuego = 10.0f;
constexpr float kHolguraDistancia = 4.0f;  // 6 to 14 m are as good
constexpr float kPesoDistanciaJuego = 1.5f;
// Off his diagonal: three times its weight of 0.04 with a metre's walk at 0.4, so that, walking no
// further than his band needs, he still goes round to the ball's side of it.
constexpr float kPesoDiagonal = 0.12f;
constexpr float kTopeDiagonal = 12.0f;
constexpr float kHolguraLinea = 5.0f;    // metres off the ball's way to goal
constexpr float kTramoPorteria = 25.0f;  // how much of the way to goal he keeps off
constexpr float kPesoLinea = 4.0f;
constexpr float kHolguraJugador = 4.0f;  // metres off a player's path
constexpr float kPesoJugador = 2.0f;
constexpr float kMargenCampo = 2.0f;     // he keeps this far inside the lines
constexpr float kPesoCampo = 10.0f;
constexpr float kPesoCamino = 1.6f;      // a metre to walk
constexpr float kHolguraCruce = 3.0f;    // his way there passes this near the ball
constexpr float kPesoCruce = 5.0f;
constexpr float kHolguraPaso = 2.0f;     // his way there passes this near a player
constexpr float kPesoPaso = 3.0f;
constexpr float kMejoraCambio = 1.0f;    // how much better a new place must be
constexpr float kLlegadaJuego = 0.5f;
// His pace: he walks to a place within 5 m, jogs to one farther, and runs only when play has got
// away from him (his place over 25 m off), running on until he is within 15 m of it; with the ball
// within 4 m of him he jogs out of its way, within 2.5 m he runs.
constexpr float kTroteJuego = 5.0f;
constexpr float kCarreraJuego = 25.0f;
constexpr float kFinCarreraJuego = 15.0f;
constexpr float kApuroJuego = 4.0f;
constexpr float kApuroCarrera = 2.5f;
constexpr int kTicksEleccion = 8;        // he weighs his place again this often
constexpr float kGiroJuego = 0.25f;      // radians a tick he turns on the move
constexpr float kGiroLibreJuego = 2.0f;  // nearer his place than this he turns at once
// His diagonal runs between these two points and on through them: the ends lie at the corners the
// linesmen do not watch (the first runs the -y touchline in the +x half, the second the +y one in
// the -x half), so that play lies between him and the linesman of its half.
constexpr float kDiagonalFondo = 16.5f;  // in from the goal lines
constexpr float kDiagonalBanda = 10.0f;  // in from the touchlines

// The ground distance from p to the segment a-b, and its square.
inline float DistanciaSegmento2Oficial(const C3DPoint& p, const C3DPoint& a, const C3DPoint& b)
{
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float l2 = dx * dx + dy * dy;
    const float t = l2 > 1e-8f ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0f, 1.0f) : 0.0f;
    const float ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return ex * ex + ey * ey;
}

inline float DistanciaSegmentoOficial(const C3DPoint& p, const C3DPoint& a, const C3DPoint& b)
{
    return std::sqrt(DistanciaSegmento2Oficial(p, a, b));
}

// What standing within `h` of the segment a-b costs: `peso` times the square of how far within.
// Only a place within it needs the distance's root: the root of a square of h*h or more is h or
// more (h*h exact for the whole metres weighed), which costs nothing.
inline float HolguraSegmentoOficial(const C3DPoint& p, const C3DPoint& a, const C3DPoint& b, float h, float peso)
{
    const float d2 = DistanciaSegmento2Oficial(p, a, b);
    if (d2 >= h * h)
        return 0.0f;
    const float d = std::sqrt(d2);
    return d < h ? peso * (h - d) * (h - d) : 0.0f;
}

// The outfield player of a side (index 1 on, sent-off players left out) nearest its own goal line;
// none with fewer than two players.
CJugadorSim* MasRetrasadoOficial(CSimulador& s, int lado)
{
    if (lado < 0 || lado > 1)
        return nullptr;
    CEquipoSim& e = s.m_aEquipos[lado];
    if (e.m_nNumJugadores < 2)
        return nullptr;
    CJugadorSim* mejor = nullptr;
    float dist = 1000.0f;
    for (int i = 1; i < e.m_nNumJugadores && i < CEquipoSim::kMaxJugadores; ++i) {
        CJugadorSim& j = e.m_aJugadores[i];
        if (j.m_bFueraPartido)
            continue;
        const float linea = j.m_fPorteriaPropiaX >= 0.0f ? s.m_fMitadLargo : -s.m_fMitadLargo;
        const float d = std::fabs(linea - j.m_fX);
        if (d < dist) {
            dist = d;
            mejor = &j;
        }
    }
    return mejor;
}

}  // namespace

// ---- gestures and walking -------------------------------------------------------------------

float CArbitroSim::VelocidadRitmo(int ritmo)
{
    // Walk 1.4 m/s, jog 3.25 m/s, run 5.5 m/s.
    switch (ritmo) {
    case 1: return 1.4f * 0.033f;
    case 2: return 3.25f * 0.033f;
    case 3: return 5.5f * 0.033f;
    default: return 0.0f;
    }
}

int CArbitroSim::FotogramasRegistro(int registro)
{
    if (registro >= 446 && registro <= 449)
        return 149;  // the cards: held up long enough for their windows
    if (registro >= 435 && registro <= 445)
        return 33;
    return 0;
}

int CArbitroSim::TarjetaEnMano(int registro, int fotograma)
{
    // {record, card, first frame shown, last frame shown}
    static const int kVentanas[4][4] = {{446, 1, 21, 90}, {447, 1, 15, 100}, {448, 2, 27, 130}, {449, 2, 30, 145}};
    for (const auto& v : kVentanas)
        if (v[0] == registro && fotograma > v[2] - 1 && fotograma <= v[3])
            return v[1];
    return 0;
}

void CArbitroSim::Animar(int tipo)
{
    int registro = 0;
    switch (tipo) {
    case kTipoFinal: registro = 440 + static_cast<int>(Random() % 2); break;
    case kTipoSilbato: registro = 442; break;
    case kTipoRoja: registro = 448 + static_cast<int>(Random() % 2); break;
    case kTipoAmarilla: registro = 446 + static_cast<int>(Random() % 2); break;
    case kTipoPenalti: registro = 443 + static_cast<int>(Random() % 3); break;
    case kTipoCornerBandera: registro = 435; break;
    case kTipoBanderaAlta: registro = 436; break;
    case kTipoBandaUno: registro = 437; break;
    case kTipoBandaOtro: registro = 438; break;
    default: return;
    }
    m_nTipo = tipo;
    m_nRegistro = registro;
    m_nFotogramas = FotogramasRegistro(registro);
    m_nFrame = 0;
    m_nRitmo = 0;
    if (m_pSim) {
        if (tipo == kTipoAmarilla || tipo == kTipoRoja)
            m_pSim->AnotarPaseo(tipo == kTipoAmarilla ? "tarjeta_amarilla" : "tarjeta_roja");
        else if (tipo == kTipoCornerBandera || tipo == kTipoBanderaAlta || tipo == kTipoBandaUno || tipo == kTipoBandaOtro)
            m_pSim->AnotarPaseo("bandera");
    }
}

bool CArbitroSim::PedirHastaActual(int tipo)
{
    if (m_nTipo == tipo)
        return true;
    // A signal playing is not cut: the next one waits for its end.
    if (m_nTipo != kTipoReposo && m_nTipo != kTipoMarcha)
        return false;
    Animar(tipo);
    return m_nTipo == tipo;
}

void CArbitroSim::PonerReposo(bool reemplazar)
{
    if (reemplazar || m_nTipo == kTipoMarcha) {
        if (m_nTipo != kTipoReposo)
            m_nFrame = 0;
        m_nTipo = kTipoReposo;
        m_nRegistro = 0;
        m_nFotogramas = 0;
    }
    m_nRitmo = 0;
}

void CArbitroSim::AvanzarAnimacion()
{
    ++m_nFrame;
    if (m_nTipo != kTipoReposo && m_nTipo != kTipoMarcha && m_nFrame >= m_nFotogramas)
        PonerReposo(true);
}

void CArbitroSim::PonerRumbo(float r)
{
    m_fRumbo = NormalizarOficial(r);
}

void CArbitroSim::IrA(const C3DPoint& punto, int ritmo)
{
    const C3DPoint d(punto.x - m_vPos.x, punto.y - m_vPos.y, 0.0f);
    const float dist = d.ModuloXY();
    const float v = VelocidadRitmo(ritmo);
    if (dist <= 1e-4f || v <= 0.0f) {
        Detenerse();
        return;
    }
    if (m_nTipo != kTipoMarcha) {
        m_nTipo = kTipoMarcha;
        m_nRegistro = 0;
        m_nFotogramas = 0;
    }
    m_nRitmo = ritmo;
    m_fRumbo = NormalizarOficial(std::atan2(d.y, d.x));
    const float paso = std::min(v, dist);
    m_vPos.x += d.x * (paso / dist);
    m_vPos.y += d.y * (paso / dist);
    m_vPos.z = 0.0f;
}

void CArbitroSim::Seguir(const C3DPoint& punto, float min, float max, bool mirar)
{
    C3DPoint objetivo(punto.x, punto.y, 0.0f);
    const float d = m_vPos.Distancia(punto);
    int ritmo = d > 20.0f ? 3 : (d > 0.5f ? 2 : 0);
    if (d <= min) {
        // Too close: the goal is the point at the band's inner edge, away from the target.
        C3DPoint lejos = m_vPos;
        lejos.z = 0.0f;
        lejos.DoPutAwayFrom(objetivo, min);
        objetivo = lejos;
    }
    if (d >= min && d <= max)
        ritmo = 0;
    if (ritmo == 0)
        Detenerse();
    else
        IrA(objetivo, ritmo);
    if (mirar && m_pSim)
        m_fRumbo = RumboOficial(m_vPos, m_pSim->m_Balon.m_vPos);
}

// ---- the referee ----------------------------------------------------------------------------

float CArbitroSim::MitadLargo() const
{
    return m_pSim ? m_pSim->m_fMitadLargo : 52.5f;
}

float CArbitroSim::MitadAncho() const
{
    return m_pSim ? m_pSim->m_fMitadAncho : 34.0f;
}

int CArbitroSim::EstadoSim() const
{
    return m_pSim ? static_cast<int>(m_pSim->m_nEstado) : 0;
}

void CArbitroSim::ContarSenal()
{
    if (!m_pSim || !m_pSim->EnSecuencia()) {
        m_nTicksSenal = 0;
        m_bSenal = 0;  // a cue no shot took does not carry over into the next stoppage
        return;
    }
    if (++m_nTicksSenal == kTicksSecuencia)
        m_bSenal = 1;
}

CArbitroSim::SJuegoVisto CArbitroSim::LeerJuego(bool jugadores) const
{
    SJuegoVisto v;
    if (!m_pSim)
        return v;
    const CBalon& balon = m_pSim->m_Balon;
    const float L2 = MitadLargo(), W2 = MitadAncho();
    v.balon = C3DPoint(balon.m_vPos.x, balon.m_vPos.y, 0.0f);
    // The ball's last step (one too long for a step is a placing, not a kick).
    C3DPoint paso(balon.m_vPos.x - balon.m_vAntes.x, balon.m_vPos.y - balon.m_vAntes.y, 0.0f);
    if (paso.ModuloXY() > 1.5f)
        paso = C3DPoint();
    v.prevista = C3DPoint(std::clamp(v.balon.x + paso.x * kTicksPrevisionJuego, -L2, L2),
                          std::clamp(v.balon.y + paso.y * kTicksPrevisionJuego, -W2, W2), 0.0f);
    // A ball running free to the target of the kick that sent it (ahead of it along its way, and
    // farther than its last step carries it in those ticks) is read at that target: he makes for
    // where the pass or the long ball will be met rather than chasing the ball down the pitch.
    const C3DPoint meta(balon.m_vObjetivoGolpe.x, balon.m_vObjetivoGolpe.y, 0.0f);
    const C3DPoint falta(meta.x - v.balon.x, meta.y - v.balon.y, 0.0f);
    const float rapidez = paso.ModuloXY(), hastaMeta = falta.ModuloXY();
    if (!balon.m_pPoseedor && rapidez > kRapidezDestino && hastaMeta < kAlcanceDestino &&
        hastaMeta > rapidez * kTicksPrevisionJuego &&
        falta.x * paso.x + falta.y * paso.y > kCosenoDestino * hastaMeta * rapidez)
        v.prevista = C3DPoint(std::clamp(meta.x, -L2, L2), std::clamp(meta.y, -W2, W2), 0.0f);
    v.juego = v.prevista;
    v.camino = C3DPoint(std::clamp(v.balon.x + paso.x * kTicksCaminoBalon, -L2, L2),
                        std::clamp(v.balon.y + paso.y * kTicksCaminoBalon, -W2, W2), 0.0f);
    const CJugadorSim* lado = balon.m_pPoseedor ? balon.m_pPoseedor : balon.m_pUltimoToque;
    v.porteria = lado ? (lado->m_fPorteriaPropiaX >= 0.0f ? -L2 : L2) : 0.0f;
    // The stretch of its way to that goal that play goes through next.
    C3DPoint hacia(v.porteria - v.balon.x, -v.balon.y, 0.0f);
    const float largo = hacia.ModuloXY();
    if (largo > kTramoPorteria)
        hacia = hacia * (kTramoPorteria / largo);
    v.haciaPorteria = C3DPoint(v.balon.x + hacia.x, v.balon.y + hacia.y, 0.0f);
    if (!jugadores)
        return v;
    // The places he weighs lie on the rings about the ball's place ahead, where he is and where he
    // was making for; his ways there within the rings' reach of his way to the ball's place.
    const C3DPoint aqui(m_vPos.x, m_vPos.y, 0.0f);
    const float anillo = kAnillosJuego[std::size(kAnillosJuego) - 1];
    for (const CEquipoSim& e : m_pSim->m_aEquipos)
        for (int k = 0; k < e.m_nNumJugadores && k < CEquipoSim::kMaxJugadores; ++k) {
            const CJugadorSim& j = e.m_aJugadores[k];
            if (j.m_bFueraPartido || v.nJugadores >= SJuegoVisto::kMaxCaminos)
                continue;
            const C3DPoint desde(j.m_fX, j.m_fY, 0.0f);
            if (DistanciaSegmentoOficial(desde, aqui, v.juego) < anillo + kHolguraPaso ||
                (m_bSitioJuego && DistanciaSegmentoOficial(desde, aqui, m_vSitioJuego) < kHolguraPaso))
                v.enCamino[v.nEnCamino++] = desde;
            const float l = std::fabs(j.m_fVelocidad) * static_cast<float>(kTicksPrevisionJugador);
            // His path's circle lies within half his path of where he stands: one standing farther
            // than the whole of it (and a centimetre over, for the sums' rounding) from every place
            // weighed is left out without working out his path's end.
            const float lejos = l + kHolguraJugador + 0.01f;
            if (desde.DistanciaXY(v.juego) > anillo + lejos && desde.DistanciaXY(aqui) > lejos &&
                (!m_bSitioJuego || desde.DistanciaXY(m_vSitioJuego) > lejos))
                continue;
            const C3DPoint hasta(j.m_fX + l * std::cos(j.m_fRumbo), j.m_fY + l * std::sin(j.m_fRumbo), 0.0f);
            const C3DPoint centro((desde.x + hasta.x) * 0.5f, (desde.y + hasta.y) * 0.5f, 0.0f);
            const float r = 0.5f * l + kHolguraJugador;
            if (centro.DistanciaXY(v.juego) >= anillo + r && centro.DistanciaXY(aqui) >= r &&
                (!m_bSitioJuego || centro.DistanciaXY(m_vSitioJuego) >= r))
                continue;
            const int n = v.nJugadores++;
            v.desde[n] = desde;
            v.hasta[n] = hasta;
            v.centro[n] = centro;
            v.radio2[n] = r * r;
        }
    return v;
}

float CArbitroSim::CosteSitio(const C3DPoint& p, const SJuegoVisto& v, float limite, float cola) const
{
    const float L2 = MitadLargo(), W2 = MitadAncho();
    float coste = 0.0f;
    // Off his diagonal (no further than a place beside the ball far off it costs: there he goes to
    // the ball's side).
    const float dx = std::max(1.0f, L2 - kDiagonalFondo), dy = std::max(1.0f, W2 - kDiagonalBanda);
    const float fuera = std::min(kTopeDiagonal, std::fabs(p.x * dy - p.y * dx) / std::sqrt(dx * dx + dy * dy));
    coste += kPesoDiagonal * fuera * fuera;
    // Off the distance he keeps from the middle of play.
    const float banda = std::max(0.0f, std::fabs(p.DistanciaXY(v.juego) - kDistanciaJuego) - kHolguraDistancia);
    coste += kPesoDistanciaJuego * banda * banda;
    // Every term adds to the sum, which then only grows (a float sum of terms of 0 or more never
    // falls, and a larger sum so far never gives a smaller one with the same terms after it): once
    // the sum so far with the caller's own term after it is past the limit, the rest cannot bring
    // the whole back under, and that is told.
    if (coste + cola > limite)
        return coste + cola;
    // On the ball's way: the one it is on, and the one to the goal its side attacks.
    coste += HolguraSegmentoOficial(p, v.balon, v.camino, kHolguraLinea, kPesoLinea);
    if (v.porteria != 0.0f)
        coste += HolguraSegmentoOficial(p, v.balon, v.haciaPorteria, kHolguraLinea, kPesoLinea);
    // Near the lines, or over them.
    const float ex = std::max(0.0f, std::fabs(p.x) - (L2 - kMargenCampo));
    const float ey = std::max(0.0f, std::fabs(p.y) - (W2 - kMargenCampo));
    coste += kPesoCampo * (ex * ex + ey * ey);
    // In a player's path.
    for (int k = 0; k < v.nJugadores; ++k) {
        if (coste + cola > limite)
            return coste + cola;
        const float cx = p.x - v.centro[k].x, cy = p.y - v.centro[k].y;
        if (cx * cx + cy * cy < v.radio2[k])
            coste += HolguraSegmentoOficial(p, v.desde[k], v.hasta[k], kHolguraJugador, kPesoJugador);
    }
    return coste;
}

void CArbitroSim::SeguirJuego()
{
    const C3DPoint aqui(m_vPos.x, m_vPos.y, 0.0f);
    const SJuegoVisto balon = LeerJuego(false);
    // With the ball on him he gets out of its way, whatever the distance, choosing his way every tick.
    const float cercania = std::min(aqui.DistanciaXY(balon.balon), aqui.DistanciaXY(balon.prevista));
    const bool apuro = cercania < kApuroJuego;
    if (!m_bSitioJuego || apuro || ++m_nTicksEleccion >= kTicksEleccion)
        ElegirSitioJuego();
    const float d = aqui.DistanciaXY(m_vSitioJuego);
    if (d <= kLlegadaJuego) {
        Detenerse();
        m_fRumbo = RumboOficial(m_vPos, balon.balon);
        return;
    }
    // On the move he turns a little each tick towards his place rather than at once (near it, or
    // starting from a stand, he turns on the spot).
    C3DPoint hacia = m_vSitioJuego;
    if (m_nTipo == kTipoMarcha && d > kGiroLibreJuego) {
        const float giro = NormalizarOficial(RumboOficial(m_vPos, m_vSitioJuego) - m_fRumbo);
        if (std::fabs(giro) > kGiroJuego) {
            const float r = m_fRumbo + (giro > 0.0f ? kGiroJuego : -kGiroJuego);
            hacia = C3DPoint(aqui.x + d * std::cos(r), aqui.y + d * std::sin(r), 0.0f);
        }
    }
    int ritmo = d > kCarreraJuego ? 3 : (d > kTroteJuego ? 2 : 1);
    if (ritmo < 3 && m_nTipo == kTipoMarcha && m_nRitmo == 3 && d > kFinCarreraJuego)
        ritmo = 3;
    if (apuro)
        ritmo = std::max(ritmo, cercania < kApuroCarrera ? 3 : 2);
    IrA(hacia, ritmo);
}

void CArbitroSim::ElegirSitioJuego()
{
    m_nTicksEleccion = 0;
    const SJuegoVisto v = LeerJuego(true);
    const C3DPoint aqui(m_vPos.x, m_vPos.y, 0.0f);
    // A place's cost, weighed against a limit as CosteSitio is: past it, the cost so far is told.
    auto coste = [&](const C3DPoint& p, float limite) {
        const float hasta = aqui.DistanciaXY(p);
        const float camino = kPesoCamino * hasta;
        float c = CosteSitio(p, v, limite, camino) + camino;
        if (c > limite)
            return c;
        // A way there across the ball or through a player.
        const float cruce2 =
            std::min(DistanciaSegmento2Oficial(v.prevista, aqui, p), DistanciaSegmento2Oficial(v.balon, aqui, p));
        if (cruce2 < kHolguraCruce * kHolguraCruce) {
            const float cruce = std::sqrt(cruce2);
            if (cruce < kHolguraCruce)
                c += kPesoCruce * (kHolguraCruce - cruce) * (kHolguraCruce - cruce);
        }
        const float mx = 0.5f * (aqui.x + p.x), my = 0.5f * (aqui.y + p.y);
        const float r = 0.5f * hasta + kHolguraPaso;
        for (int k = 0; k < v.nEnCamino; ++k) {
            if (c > limite)
                return c;
            const float cx = v.enCamino[k].x - mx, cy = v.enCamino[k].y - my;
            if (cx * cx + cy * cy >= r * r)
                continue;
            c += HolguraSegmentoOficial(v.enCamino[k], aqui, p, kHolguraPaso, kPesoPaso);
        }
        return c;
    };
    constexpr float kSinLimite = std::numeric_limits<float>::infinity();
    C3DPoint mejor = aqui;
    float costeMejor = coste(aqui, kSinLimite);
    // The headings of the rings, worked out once.
    static const auto rumbos = [] {
        std::array<C3DPoint, kRumbosJuego> r;
        for (int k = 0; k < kRumbosJuego; ++k) {
            const float a = 2.0f * kPiOficial * static_cast<float>(k) / kRumbosJuego;
            r[k] = C3DPoint(std::cos(a), std::sin(a), 0.0f);
        }
        return r;
    }();
    for (const float r : kAnillosJuego)
        for (const C3DPoint& u : rumbos) {
            const C3DPoint p(v.juego.x + r * u.x, v.juego.y + r * u.y, 0.0f);
            // A place is taken only for a cost under the best so far.
            const float c = coste(p, costeMejor);
            if (c < costeMejor) {
                costeMejor = c;
                mejor = p;
            }
        }
    // The place he was making for stays his unless another is clearly better.
    if (m_bSitioJuego) {
        const float tope = costeMejor + kMejoraCambio;
        if (coste(m_vSitioJuego, tope) <= tope)
            mejor = m_vSitioJuego;
    }
    m_vSitioJuego = mejor;
    m_bSitioJuego = 1;
}

void CArbitroSim::ResetPosition(uint32_t estado)
{
    m_nTicksSecuencia = 0;
    m_bSitioJuego = 0;
    m_nTicksEleccion = 0;
    m_bParadaB = 0;
    m_nPasoParada = 0;
    m_bOculto = estado == CSimulador::kSecInicio ? 1 : 0;
    if (estado == CSimulador::kFinPeriodo)
        m_bHaSalido = 1;
    PonerReposo(true);
    if (!m_pSim)
        return;
    const CSimulador& s = *m_pSim;
    const C3DPoint balon = s.m_Balon.m_vPos;
    const C3DPoint spot = s.m_Balon.m_vPuntoSaque;
    const CJugadorSim* ejecutor = s.m_pEjecutor;
    bool mirarBalon = false;
    switch (estado) {
    case CSimulador::kSecInicio: m_vPos = C3DPoint(s.m_vPuntoSalida.x, s.m_vPuntoSalida.y, 0.0f); break;
    case CSimulador::kSecPuerta: {
        const float x = balon.x >= 0.0f ? 2.0f : -2.0f;
        m_vPos = C3DPoint(x, balon.y >= 0.0f ? 5.0f : -5.0f, 0.0f);
        break;
    }
    case CSimulador::kSaqueCentro:
        m_vPos = ejecutor && ejecutor->m_fPorteriaPropiaX >= 0.0f ? C3DPoint(-3.0f, -8.0f, 0.0f) : C3DPoint(3.0f, 8.0f, 0.0f);
        m_fRumbo = NormalizarOficial(std::atan2(-m_vPos.y, -m_vPos.x));
        break;
    case CSimulador::kSaqueBanda:
        ColocarBanda();
        mirarBalon = true;
        break;
    case CSimulador::kSaqueCorner:
        m_vPos = C3DPoint(m_vPos.x, balon.y >= 0.0f ? -20.0f : 20.0f, 0.0f);
        mirarBalon = true;
        break;
    case CSimulador::kTiroLibre: {
        // 10 m from the spot towards the centre spot (along +x when they coincide).
        C3DPoint d(-spot.x, -spot.y, 0.0f);
        const float l = d.ModuloXY();
        d = l > 1e-4f ? d * (10.0f / l) : C3DPoint(10.0f, 0.0f, 0.0f);
        m_vPos = C3DPoint(spot.x + d.x, spot.y + d.y, 0.0f);
        if (s.m_nTamanoBarrera >= 2) {
            const float sx = m_vPos.x >= 0.0f ? 1.0f : -1.0f;
            m_vPos = C3DPoint(15.0f * sx, 30.0f * FraccionOficial() - 15.0f, 0.0f);
        }
        mirarBalon = true;
        break;
    }
    case CSimulador::kSaquePuerta: mirarBalon = true; break;
    case CSimulador::kPenalti: {
        const float medio = static_cast<float>(static_cast<int>(std::lround(2.0f * s.m_fMitadLargo)) / 2);
        m_vPos = spot.x >= 0.0f ? C3DPoint(medio - 5.5f, 8.6f, 0.0f) : C3DPoint(5.5f - medio, -8.6f, 0.0f);
        mirarBalon = true;
        break;
    }
    default: break;
    }
    m_vPos.z = 0.0f;
    if (mirarBalon)
        m_fRumbo = RumboOficial(m_vPos, balon);
}

void CArbitroSim::ColocarBanda()
{
    const CSimulador& s = *m_pSim;
    const float L2 = s.m_fMitadLargo, W2 = s.m_fMitadAncho;
    C3DPoint p = s.m_Balon.m_vPos;
    p.y = p.y > 0.0f ? W2 - 1.0f : 1.0f - W2;
    const CJugadorSim* ejecutor = s.m_pEjecutor;
    const float sg = ejecutor && ejecutor->m_fPorteriaPropiaX >= 0.0f ? -1.0f : 1.0f;
    const int lejana = sg > 0.0f ? 4 : 1;
    const int orden[2][4] = {{1, 2, 3, 4}, {4, 2, 3, 1}};
    const int* columnas = orden[sg > 0.0f ? 0 : 1];
    for (int fila = 3; fila <= 4; ++fila)
        for (int k = 0; k < 4; ++k) {
            const int c = columnas[k];
            if (!EnZonaArbitro(p, fila, c, L2, W2))
                continue;
            const float u = FraccionOficial();
            if (c != lejana) {
                const float y = fila == 3 ? W2 - (10.0f + 5.0f * u) : 10.0f + 5.0f * u - W2;
                m_vPos = C3DPoint(p.x + 10.0f * sg, y, 0.0f);
            } else {
                const float u2 = FraccionOficial();
                const float y = fila == 3 ? W2 / 2.0f - 5.0f + 10.0f * u : 10.0f * u - 5.0f - W2 / 2.0f;
                m_vPos = C3DPoint(sg * (L2 - 17.0f - 3.0f * u2), y, 0.0f);
            }
            return;
        }
}

void CArbitroSim::Move()
{
    if (!m_pSim)
        return;
    CSimulador& s = *m_pSim;
    switch (s.m_nEstado) {
    case CSimulador::kJuego: SeguirJuego(); break;
    case CSimulador::kSecFalta: ParadaFalta(); break;
    case CSimulador::kSecInicio:
    case CSimulador::kSaqueCorner:
    case CSimulador::kTiroLibre: PonerReposo(false); break;
    case CSimulador::kSecBanda: ParadaBanda(); break;
    case CSimulador::kFinPeriodo: ParadaFinPeriodo(); break;
    case CSimulador::kSecCorner:
    case CSimulador::kSecPuerta:
        if (m_nPasoParada == 0) {
            Animar(kTipoSilbato);
            s.PitarSilbato();
            m_nPasoParada = 1;
        }
        break;
    case CSimulador::kSecGol:
    case CSimulador::kSecFueraJuego: Detenerse(); break;
    case CSimulador::kSecPenalti: ParadaPenalti(); break;
    case CSimulador::kSaqueBanda: ReanudarBanda(); break;
    case CSimulador::kSaquePuerta:
        if (std::fabs(m_vPos.x) > 10.0f)
            Seguir(C3DPoint(), 5.0f, 10.0f, false);
        else
            Detenerse();
        break;
    case CSimulador::kPenalti:
        Detenerse();
        m_fRumbo = s.m_Balon.m_vPuntoSaque.x >= 0.0f ? -kPiOficial / 2.0f : kPiOficial / 2.0f;
        break;
    default: break;
    }
    ContarSenal();
    // A goal without a scorer ends after a while; the others wait for the officials', the scorer's
    // or the takers' sequences (the walk-out for its kick-off taker), with a guard in case none ends
    // them. A card's guard is longer: it is not cut short while he walks up and shows the card, nor
    // while a man sent off walks towards the tunnel (whose arrival ends a sending-off's stoppage).
    if (s.EnSecuencia() && s.m_nEstado != CSimulador::kFinPeriodo) {
        const bool sinSecuencia = s.m_nEstado == CSimulador::kSecGol && !s.m_pGoleador;
        const bool tarjeta = (s.m_nEstado == CSimulador::kSecFalta || s.m_nEstado == CSimulador::kSecPenalti) &&
                             (s.m_bAmonestacion || s.m_bExpulsion) && s.m_pImplicado;
        const int limite = s.m_nEstado == CSimulador::kSecInicio
                               ? kTicksSalidaMaxima
                               : (sinSecuencia ? kTicksSecuencia : (tarjeta ? kTicksSecuenciaTarjeta : kTicksSecuenciaEjecutor));
        if (++m_nTicksSecuencia >= limite)
            s.m_bParadaTerminada = 1;
    } else {
        m_nTicksSecuencia = 0;
    }
}

void CArbitroSim::ParadaFalta()
{
    CSimulador& s = *m_pSim;
    const CJugadorSim* inf = s.m_pImplicado;
    const bool tarjeta = s.TarjetaEnParada();
    switch (m_nPasoParada) {
    case 0:
        if (inf) {
            const C3DPoint p = inf->Posicion();
            if (std::fabs(m_vPos.x - p.x) <= kCercaOficial && std::fabs(m_vPos.y - p.y) <= kCercaOficial &&
                std::fabs(m_vPos.z - p.z) <= kCercaOficial) {
                m_vPos.DoPutAwayFrom(p, 3.0f);
                m_vPos.z = 0.0f;
            }
        }
        m_nPasoParada = 1;
        break;
    case 1:
        if (!PedirHastaActual(kTipoSilbato))
            break;
        // (The card report went out with the foul, CSimulador::InformarTarjeta.)
        s.PitarSilbato();
        // Without an offender there is nobody to book: the sequence ends with the whistle. A man who
        // leaves injured is shown no card, and his walk off ends the stoppage, as a man sent off's does.
        m_nPasoParada = tarjeta && inf ? 2 : (s.m_bLesionParada && inf ? 5 : 6);
        break;
    case 2:
        if (!inf) {
            m_nPasoParada = 6;
            break;
        }
        Seguir(inf->Posicion(), 1.0f, 1.2f, false);
        if (m_vPos.Distancia(inf->Posicion()) < kCercaOficial) {
            m_fRumbo = RumboOficial(m_vPos, inf->Posicion());
            m_nPasoParada = s.m_bAmonestacion ? 3 : 4;
        }
        break;
    case 3:
        if (PedirHastaActual(kTipoAmarilla))
            m_nPasoParada = s.m_bExpulsion ? 4 : 6;
        break;
    case 4:
        if (PedirHastaActual(kTipoRoja))
            m_nPasoParada = 5;
        break;
    case 5:
        if (m_nTipo != kTipoRoja)
            m_bParadaB = 1;
        break;
    case 6:
        if (m_nTipo != kTipoSilbato && m_nTipo != kTipoRoja && m_nTipo != kTipoAmarilla) {
            m_bParadaB = 1;
            s.m_bParadaTerminada = 1;
        }
        break;
    default: break;
    }
}

void CArbitroSim::ParadaPenalti()
{
    CSimulador& s = *m_pSim;
    const CJugadorSim* inf = s.m_pImplicado;
    switch (m_nPasoParada) {
    case 0:
        if (PedirHastaActual(kTipoSilbato)) {
            s.PitarSilbato();
            m_nPasoParada = 1;
        }
        break;
    case 1: {
        if (m_nTipo == kTipoSilbato)
            break;
        if (!inf) {
            m_nPasoParada = 7;
            break;
        }
        const C3DPoint punto = inf->PropioPuntoPenalti();
        Seguir(punto, 1.0f, 1.0f, false);
        if (m_vPos.Distancia(C3DPoint(punto.x, punto.y, 0.0f)) < kCercaOficial) {
            m_fRumbo = RumboOficial(m_vPos, punto);
            m_nPasoParada = 2;
        }
        break;
    }
    case 2:
        if (PedirHastaActual(kTipoPenalti))
            m_nPasoParada = s.m_bAmonestacion || s.m_bExpulsion ? 3 : 7;
        break;
    case 3:
        if (!inf) {
            m_nPasoParada = 7;
            break;
        }
        if (m_nTipo == kTipoPenalti)
            break;  // he points until the gesture ends
        Seguir(inf->Posicion(), 1.0f, 1.0f, false);
        if (m_vPos.Distancia(inf->Posicion()) < kCercaOficial) {
            m_fRumbo = RumboOficial(m_vPos, inf->Posicion());
            m_nPasoParada = s.m_bAmonestacion ? 4 : 5;
        }
        break;
    case 4:
        if (PedirHastaActual(kTipoAmarilla))
            m_nPasoParada = s.m_bExpulsion ? 5 : 7;
        break;
    case 5:
        if (PedirHastaActual(kTipoRoja))
            m_nPasoParada = 6;
        break;
    case 6:
        if (m_nTipo != kTipoRoja)
            m_bParadaB = 1;
        break;
    case 7:
        if (m_nTipo != kTipoRoja && m_nTipo != kTipoAmarilla && m_nTipo != kTipoPenalti) {
            m_bParadaB = 1;
            s.m_bParadaTerminada = 1;
        }
        break;
    default: break;
    }
}

void CArbitroSim::ParadaBanda()
{
    CSimulador& s = *m_pSim;
    if (m_nPasoParada == 0) {
        Animar(kTipoSilbato);
        s.PitarSilbato();
        m_nPasoParada = 1;
        return;
    }
    if (m_vPos.Distancia(s.m_Balon.m_vPos) < 5.0f)
        Seguir(C3DPoint(), 5.0f, 10.0f, false);
    else
        PonerReposo(false);
}

void CArbitroSim::ReanudarBanda()
{
    if (m_vPos.Distancia(m_pSim->m_Balon.m_vPos) < 5.0f)
        m_vPos = C3DPoint(m_vPos.x, m_vPos.y >= 0.0f ? 5.0f : -5.0f, 0.0f);
    PonerReposo(false);
}

void CArbitroSim::ParadaFinPeriodo()
{
    CSimulador& s = *m_pSim;
    const C3DPoint T(s.m_vPuntoSalida.x, s.m_vPuntoSalida.y, 0.0f);
    switch (m_nPasoParada) {
    case 0:
        m_fRumbo = RumboOficial(m_vPos, T);
        m_nPasoParada = 1;
        break;
    case 1:
        // The long whistle with both arms up.
        PonerReposo(true);
        Animar(kTipoFinal);
        s.SonidoArbitro90();
        m_nPasoParada = 2;
        break;
    case 2:
        m_vPuntoEspera = C3DPoint(Signo15Oficial(T.x), Signo15Oficial(T.y), 0.0f);
        if (m_nTipo == kTipoFinal || m_nTipo == kTipoSilbato)
            break;
        m_bParadaB = 1;
        m_nPasoParada = 3;
        break;
    case 3:
        m_bOculto = 1;
        m_vPos = m_vPuntoEspera;
        PonerReposo(false);
        m_fRumbo = RumboOficial(m_vPos, T);
        m_nPasoParada = 4;
        break;
    case 4:
        if (!s.m_bSenalOficial)
            break;
        if (!s.m_pControl || s.m_pControl->m_Opciones.m_nModo != COpcionesPartido::kModoRapido)
            ObtenerMarcador().m_bVisible = 1;
        m_bOculto = 0;
        IrA(T, 1);
        m_nPasoParada = 5;
        break;
    case 5: {
        // Some extra steps so that the officials' strides do not match.
        const int n = static_cast<int>(Random() % 30);
        for (int i = 0; i < n; ++i)
            AvanzarAnimacion();
        m_nPasoParada = 6;
        break;
    }
    case 6:
        IrA(T, 1);
        if (m_vPos.Distancia(T) < 5.0f) {
            m_vPos = C3DPoint();
            m_bHaSalido = 0;
            m_bOculto = 1;
            PonerReposo(true);
            m_nPasoParada = 7;
        }
        break;
    default: break;
    }
}

// ---- the linesmen ---------------------------------------------------------------------------

float CLinierSim::LineaY() const
{
    return m_nNumero == 1 ? -(MitadAncho() + 1.0f) : MitadAncho() + 1.0f;
}

C3DPoint CLinierSim::Acotar(const C3DPoint& p) const
{
    return C3DPoint(std::clamp(p.x, MinX(), MaxX()), LineaY(), 0.0f);
}

bool CLinierSim::EnSuMitad() const
{
    const float x = m_pSim ? m_pSim->m_Balon.m_vPuntoSaque.x : 0.0f;
    return m_nNumero == 1 ? x > 0.0f : x < 0.0f;
}

bool CLinierSim::EnSuBanda() const
{
    const float y = m_pSim ? m_pSim->m_Balon.m_vPuntoSaque.y : 0.0f;
    return m_nNumero == 1 ? y < 0.0f : y > 0.0f;
}

int CLinierSim::LadoDefensor() const
{
    const int periodo = m_pSim ? m_pSim->m_nPeriodo : 0;
    return (periodo & 1) ^ (2 - m_nNumero);
}

float CLinierSim::RumboCampo() const
{
    return m_nNumero == 1 ? kPiOficial / 2.0f : -kPiOficial / 2.0f;
}

void CLinierSim::SeguirMasRetrasado()
{
    CJugadorSim* j = MasRetrasadoOficial(*m_pSim, LadoDefensor());
    // Nobody to follow: level with the ball inside his half.
    const C3DPoint p = j ? j->Posicion() : m_pSim->m_Balon.m_vPos;
    Seguir(Acotar(p), 0.0f, 2.0f, false);
}

void CLinierSim::IrAlDestino(const C3DPoint& p)
{
    m_vDestino = Acotar(p);
    m_bYendo = 1;
}

bool CLinierSim::PasoHaciaDestino()
{
    if (!m_bYendo)
        return false;
    if (std::fabs(m_vPos.x - m_vDestino.x) <= kLlegadaLinier && std::fabs(m_vPos.y - m_vDestino.y) <= kLlegadaLinier) {
        m_bYendo = 0;
        return false;
    }
    Seguir(m_vDestino, 0.0f, kLlegadaLinier, false);
    return true;
}

void CLinierSim::ResetPosition(uint32_t estado)
{
    m_nTicksSecuencia = 0;
    m_bYendo = 0;
    m_bSenalHecha = m_bParadaB = 0;
    m_nPasoParada = 0;
    m_bOculto = estado == CSimulador::kSecInicio ? 1 : 0;
    m_bSinCaja = estado == CSimulador::kFinPeriodo;
    if (!m_bSinCaja)
        m_vPos = Acotar(m_vPos);
    PonerReposo(true);
    if (!m_pSim)
        return;
    const CSimulador& s = *m_pSim;
    const C3DPoint spot = s.m_Balon.m_vPuntoSaque;
    const float L2 = s.m_fMitadLargo;
    const C3DPoint centro((MinX() + MaxX()) / 2.0f, LineaY(), 0.0f);
    switch (estado) {
    case CSimulador::kSecFalta:
        m_vPos = centro;
        SeguirMasRetrasado();
        break;
    case CSimulador::kTiroLibre:
    case CSimulador::kSaquePuerta:
        // From where the stoppage left him (his flag raised at an offside or a goal kick) he goes
        // after the defending side's deepest man.
        SeguirMasRetrasado();
        break;
    case CSimulador::kSecInicio: m_vPos = centro; break;
    case CSimulador::kSecBanda: m_bEnPosicion = 0; break;
    case CSimulador::kFinPeriodo: m_bHaSalido = 1; break;
    case CSimulador::kSecCorner:
        if (EnSuMitad()) {
            if (EnSuBanda())
                m_vPos = C3DPoint(m_nNumero == 1 ? L2 - 3.0f : 3.0f - L2, LineaY(), 0.0f);
            m_fRumbo = RumboCampo();
            Animar(kTipoCornerBandera);
        }
        break;
    case CSimulador::kSecPuerta:
        if (EnSuMitad()) {
            const float X = m_nNumero == 1 ? L2 : -L2;
            m_fRumbo = NormalizarOficial(std::atan2(-m_vPos.y, X - m_vPos.x));
            Animar(kTipoBanderaAlta);
        }
        break;
    case CSimulador::kSaqueCentro: m_vPos = C3DPoint(m_nNumero == 1 ? 1.0f : -1.0f, LineaY(), 0.0f); break;
    case CSimulador::kSaqueBanda:
        if (const CJugadorSim* t = s.m_pEjecutor)
            if (std::fabs(m_vPos.x - t->m_fX) < 5.0f) {
                // Out of the taker's way along his line, towards the side with room.
                float x = m_vPos.x >= t->m_fX ? t->m_fX + 10.0f : t->m_fX - 10.0f;
                if (x < MinX() || x > MaxX())
                    x = m_vPos.x >= t->m_fX ? t->m_fX - 10.0f : t->m_fX + 10.0f;
                IrAlDestino(C3DPoint(x, 0.0f, 0.0f));
            }
        break;
    case CSimulador::kSaqueCorner:
        if (const CJugadorSim* t = s.m_pEjecutor)
            if (std::fabs(m_vPos.x - t->m_fX) < 5.0f)
                IrAlDestino(centro);
        break;
    case CSimulador::kPenalti:
        if (EnSuMitad())
            IrAlDestino(spot.x >= 0.0f ? C3DPoint(L2 - 3.0f, -(s.m_fMitadAncho + 1.0f), 0.0f)
                                       : C3DPoint(3.0f - L2, s.m_fMitadAncho + 1.0f, 0.0f));
        break;
    default: break;
    }
}

void CLinierSim::Move()
{
    if (!m_pSim)
        return;
    CSimulador& s = *m_pSim;
    switch (s.m_nEstado) {
    case CSimulador::kJuego:
        SeguirDefensa();
        m_vPos = Acotar(m_vPos);
        break;
    case CSimulador::kSecFalta:
    case CSimulador::kSecPenalti: Detenerse(); break;
    case CSimulador::kPenalti:
        if (!PasoHaciaDestino())
            Detenerse();
        break;
    case CSimulador::kSecInicio: PonerReposo(false); break;
    case CSimulador::kSecBanda: ParadaBanda(); break;
    case CSimulador::kFinPeriodo: ParadaFinPeriodo(); break;
    case CSimulador::kSecCorner:
        if (m_nTipo != kTipoCornerBandera)
            PonerReposo(false);
        break;
    case CSimulador::kSecPuerta:
        if (EnSuMitad() && m_nTipo != kTipoBanderaAlta) {
            PonerReposo(false);
            m_bParadaB = 1;
            s.m_bParadaTerminada = 1;
        }
        break;
    case CSimulador::kSecGol: Seguir(Acotar(C3DPoint()), 0.0f, 2.0f, false); break;
    case CSimulador::kSecFueraJuego: ParadaFueraJuego(); break;
    case CSimulador::kSaqueCentro:
    case CSimulador::kTiroLibre:
    case CSimulador::kSaquePuerta: SeguirMasRetrasado(); break;
    case CSimulador::kSaqueBanda:
        if (PasoHaciaDestino())
            break;
        Detenerse();
        m_fRumbo = m_vPos.x > s.m_Balon.m_vPuntoSaque.x ? kPiOficial : 0.0f;
        break;
    case CSimulador::kSaqueCorner: PasoHaciaDestino(); break;
    default: break;
    }
    ContarSenal();
}

void CLinierSim::SeguirDefensa()
{
    CSimulador& s = *m_pSim;
    const int lado = ((m_vPos.x >= 0.0f) ? 1 : 0) ^ (s.m_nPeriodo & 1);
    const CEquipoSim& e = s.m_aEquipos[lado];
    const CJugadorSim* mejor = nullptr;
    float dist = 1000.0f;
    for (int i = 1; i < CEquipoSim::kMaxJugadores; ++i) {
        const CJugadorSim* j = e.m_pPorEntrada[i];
        if (!j || j->m_bFueraPartido)
            continue;
        const float G = j->m_fPorteriaPropiaX >= 0.0f ? s.m_fMitadLargo : -s.m_fMitadLargo;
        const float d = std::fabs(G - j->m_fX);
        if (d < dist) {
            dist = d;
            mejor = j;
        }
    }
    // Nobody to follow: level with the ball inside his half.
    const C3DPoint p = mejor ? mejor->Posicion() : s.m_Balon.m_vPos;
    Seguir(Acotar(p), 0.0f, 1.0f, true);
}

void CLinierSim::ParadaBanda()
{
    CSimulador& s = *m_pSim;
    if (!EnSuBanda())
        return;
    const C3DPoint spot = s.m_Balon.m_vPuntoSaque;
    if (!m_bSenalHecha) {
        m_fRumbo = RumboCampo();
        if (m_nTipo == kTipoBandaUno || m_nTipo == kTipoBandaOtro) {
            if (m_nFrame >= m_nFotogramas - 1)
                m_bSenalHecha = 1;
            return;
        }
        // The flag points the way the throw goes: towards the goal the thrower's side attacks.
        float propia;
        if (const CJugadorSim* t = s.m_pEjecutor)
            propia = t->m_fPorteriaPropiaX;
        else
            propia = (s.m_nLadoSaque & 1) == (s.m_nPeriodo & 1) ? -1.0f : 1.0f;
        const bool uno = (propia >= 0.0f) == (m_nNumero == 1);
        Animar(uno ? kTipoBandaUno : kTipoBandaOtro);
        AvanzarAnimacion();
        return;
    }
    m_bParadaB = 1;
    if (m_bEnPosicion) {
        m_fRumbo = RumboCampo();
        Detenerse();
        return;
    }
    // Within 3 m of the spot he steps 4 m along his line, and walks there to the end.
    const bool cerca = std::fabs(m_vPos.x - spot.x) <= 3.0f && std::fabs(m_vPos.y - spot.y) <= 3.0f &&
                       std::fabs(m_vPos.z - spot.z) <= 3.0f;
    if (!cerca && m_nPasoParada == 0)
        return;
    m_nPasoParada = 1;
    const float L2 = s.m_fMitadLargo;
    float e;
    if (m_nNumero == 1)
        e = L2 - spot.x < 4.0f ? spot.x - 4.0f : spot.x + 4.0f;
    else
        e = std::fabs(-L2 - spot.x) < 4.0f ? spot.x + 4.0f : spot.x - 4.0f;
    const C3DPoint destino = Acotar(C3DPoint(e, 0.0f, 0.0f));
    Seguir(destino, 0.5f, 0.5f, false);
    if (std::fabs(m_vPos.x - destino.x) <= 1.0f && std::fabs(m_vPos.y - destino.y) <= 1.0f && std::fabs(m_vPos.z) < 1.0f) {
        m_bEnPosicion = 1;
        m_fRumbo = RumboCampo();
        Detenerse();
    }
}

void CLinierSim::ParadaFueraJuego()
{
    switch (m_nPasoParada) {
    case 0: m_nPasoParada = EnSuMitad() ? 1 : 2; break;
    case 1:
        m_fRumbo = RumboCampo();
        if (m_nTipo != kTipoBanderaAlta)
            Animar(kTipoBanderaAlta);
        m_nPasoParada = 3;
        break;
    case 3:
        if (m_nTipo != kTipoBanderaAlta) {
            m_bParadaB = 1;
            m_pSim->m_bParadaTerminada = 1;
        }
        break;
    default: break;
    }
}

void CLinierSim::ParadaFinPeriodo()
{
    CSimulador& s = *m_pSim;
    const C3DPoint T(s.m_vPuntoSalida.x, s.m_vPuntoSalida.y, 0.0f);
    switch (m_nPasoParada) {
    case 0: {
        C3DPoint P(Signo15Oficial(T.x), Signo15Oficial(T.y), 0.0f);
        const float sx = P.x < 0.0f ? -1.0f : 1.0f, sy = P.y < 0.0f ? -1.0f : 1.0f;
        if (std::fabs(T.y) >= 15.0f)
            P.x += m_nNumero == 1 ? 2.0f : -2.0f;
        if (std::fabs(T.x) >= 15.0f) {
            const bool mas = (m_nNumero == 1 && sx != sy) || (m_nNumero == 2 && sx == sy);
            P.y += mas ? 2.0f : -2.0f;
        }
        m_vPuntoEspera = P;
        m_nPasoParada = 1;
        break;
    }
    case 1:
        if (!s.m_Arbitro.m_bOculto)
            break;
        m_vPos = m_vPuntoEspera;
        m_fRumbo = RumboOficial(m_vPos, T);
        m_bOculto = 1;
        m_nPasoParada = 2;
        break;
    case 2:
        if (!s.m_bSenalOficial)
            break;
        m_bOculto = 0;
        IrA(T, 1);
        m_nPasoParada = 3;
        break;
    case 3: {
        const int n = static_cast<int>(Random() % 30);
        for (int i = 0; i < n; ++i)
            AvanzarAnimacion();
        m_nPasoParada = 4;
        break;
    }
    case 4:
        IrA(T, 1);
        if (m_vPos.Distancia(T) < 0.9f) {
            m_vPos = C3DPoint();
            m_bHaSalido = 0;
            m_bOculto = 1;
            PonerReposo(true);
            m_nPasoParada = 5;
        }
        break;
    default: break;
    }
}
