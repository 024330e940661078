// CTactica: the type scaling of a block, the shift of a slot's positions and
// the reorganisation of a computer team's tactic after a sending-off.
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/partido.h"
#include "core/tactica.h"

namespace {

constexpr int kAncho = 454;   // board length
constexpr int kAlto = 275;    // board width
constexpr int kPuntosTacticaCPU = 20;   // ball zones
constexpr int kSinHuecoTacticaCPU = 11;
constexpr int kYLateral = 265;

// The four arrays of a slot's entry: attack x, attack y, defence x, defence y.
int16_t* Array(CEntradaTactica& e, int k)
{
    return e.m_aValores + k * kPuntosTacticaCPU;
}

// The squad player in line-up slot i + 1 of a team, or null.
const CJugador* JugadorDeHueco(uint32_t equipo, int indice)
{
    const CEquipo* e = EquipoPorId(equipo);
    return e ? e->BuscarJugadorPorDorsal(indice + 1) : nullptr;
}

int Criterio(const CJugador* j, int criterio)
{
    if (!j)
        return -1;
    switch (criterio) {
    case 0: return j->m_nTiro;
    case 1: return j->m_nPase;
    case 2: return j->m_nEntrada;
    default: return j->m_nPortero;
    }
}

// Moves a slot's attack or defence point (px, py) to (x, y) and its two arrays (the x array at
// `primerArray`, the y array after it) by the same shift.
void DesplazarPunto(CEntradaTactica& e, int16_t& px, int16_t& py, int primerArray, int x, int y)
{
    // px and py refer to the entry's own fields, so the shift is taken before they are
    // overwritten. Moving the point from 200 to 230 gives a dx of 30 for its 20 x values.
    const int dx = x - px;
    const int dy = y - py;
    px = static_cast<int16_t>(x);
    py = static_cast<int16_t>(y);
    CTactica::DesplazarPuntos(dx, dy, Array(e, primerArray), Array(e, primerArray + 1), kAncho, kAlto);
}

}  // namespace

// Scales the x values as they stand, not from a kept base, so calls add up: type 4 turns 200 into
// 230, and type 0 after it gives 196, not 200. A type outside 0..4 is stored and scales by 0
// percent, though the limits still apply. Slot 0 is passed over.
void CTactica::PonerTipo(int tipo)
{
    m_nTipo = static_cast<uint8_t>(tipo);
    static const int kPorcentaje[5] = {-15, -6, 0, 6, 15};
    const int pct = tipo >= 0 && tipo < 5 ? kPorcentaje[tipo] : 0;
    for (int s = 1; s < kNumEntradas; ++s) {
        for (int k : {0, 2}) {
            int16_t* v = Array(m_aEntradas[s], k);
            for (int i = 0; i < kPuntosTacticaCPU; ++i) {
                // Integer division drops the fraction: 6 percent of 10 adds nothing. 400 with 15
                // percent reaches 460 and is held at 430.
                int x = v[i] + v[i] * pct / 100;
                x = x < 1 ? 1 : (x > 430 ? 430 : x);
                v[i] = static_cast<int16_t>(x);
            }
        }
    }
}

void CTactica::CopiarBloque(int a, int b)
{
    if (a < 0 || a >= kNumEntradas || b < 0 || b >= kNumEntradas)
        return;
    // The entry goes whole, both points included, so an outfield slot that takes another's entry
    // also takes its line in GetLinea.
    m_aEntradas[a] = m_aEntradas[b];
}

void CTactica::DesplazarAtaque(int indice, int x, int y)
{
    CEntradaTactica& e = m_aEntradas[indice];
    DesplazarPunto(e, e.m_nAtaqueX, e.m_nAtaqueY, 0, x, y);
}

void CTactica::DesplazarDefensa(int indice, int x, int y)
{
    CEntradaTactica& e = m_aEntradas[indice];
    DesplazarPunto(e, e.m_nDefensaX, e.m_nDefensaY, 2, x, y);
}

// The line is worked out from the slot's points, so moving an entry can change it. The defending x
// is tested first: at 91 the slot is a defender even with an attacking x of 400. From 92 up, an
// attacking x of 370 makes a midfielder and 371 a forward.
int CTactica::GetLinea(int indice) const
{
    if (indice == 0)
        return 3;
    const CEntradaTactica& e = m_aEntradas[indice];
    if (e.m_nDefensaX < 92)
        return 2;
    return e.m_nAtaqueX < 371 ? 1 : 0;
}

int CTactica::BuscarSustituto(int linea, int criterio, uint32_t equipo) const
{
    int elegido = kSinHuecoTacticaCPU;
    for (int i = 0; i < kNumEntradas; ++i) {
        if (g_aExpulsados[i] || GetLinea(i) != linea)
            continue;
        // The first free slot of the line is taken whatever its skill; later ones must be strictly
        // better, so a tie stays with the lowest slot.
        if (elegido == kSinHuecoTacticaCPU ||
            Criterio(JugadorDeHueco(equipo, i), criterio) > Criterio(JugadorDeHueco(equipo, elegido), criterio))
            elegido = i;
    }
    return elegido;
}

void CTactica::RedistribuirLinea(int linea)
{
    int huecos[kNumEntradas];
    int n = 0;
    for (int i = 0; i < kNumEntradas; ++i)
        if (!g_aExpulsados[i] && GetLinea(i) == linea)
            huecos[n++] = i;
    if (n == 0)
        return;
    if (n == 1) {
        CEntradaTactica& e = m_aEntradas[huecos[0]];
        DesplazarDefensa(huecos[0], e.m_nDefensaX, kYLateral);
        DesplazarAtaque(huecos[0], e.m_nAtaqueX, kYLateral);
        return;
    }
    // The lowest slot's depths serve the whole line. Three players then get y 68, 137 and 206: the
    // width is split into n + 1 gaps, so nobody stands on a touchline.
    const int defensaX = m_aEntradas[huecos[0]].m_nDefensaX;
    const int ataqueX = m_aEntradas[huecos[0]].m_nAtaqueX;
    for (int k = 0; k < n; ++k) {
        // Evenly across the pitch, in slot order.
        const int y = kAlto * (k + 1) / (n + 1);
        DesplazarDefensa(huecos[k], defensaX, y);
        DesplazarAtaque(huecos[k], ataqueX, y);
    }
}

// Needs g_aExpulsados[s] set beforehand, or the slot sent off would still get a share when its own
// line is spread. Its entry stays in place, as the block a substitute copies.
void CTactica::AjustarCPU(int s, uint32_t equipo)
{
    if (s < 0 || s >= kNumEntradas)
        return;
    // Stays false with no current match, and a draw is not losing either: both take the branches
    // of a team that is not behind.
    bool perdiendo = false;
    if (const CPartido* partido = PartidoActual()) {
        const bool local = partido->m_nLocal == equipo;
        const int propios = local ? partido->m_nGolesLocal : partido->m_nGolesVisitante;
        const int ajenos = local ? partido->m_nGolesVisitante : partido->m_nGolesLocal;
        perdiendo = propios < ajenos;
    }
    // Moves the best player of a line by a criterion over the sent-off
    // player's block; true when one moved.
    auto mover = [&](int linea, int criterio) {
        const int r = BuscarSustituto(linea, criterio, equipo);
        if (r == kSinHuecoTacticaCPU)
            return false;
        CopiarBloque(r, s);
        return true;
    };
    constexpr int kDelantero = 0, kMedio = 1, kDefensa = 2;
    constexpr int kTiro = 0, kPase = 1, kEntrada = 2, kParada = 3;
    switch (GetLinea(s)) {
    case kDelantero:
        // When losing, a midfielder fills the forward's place and midfield closes its gap; if
        // midfield has nobody, the forwards left are spread instead.
        if (perdiendo)
            RedistribuirLinea(mover(kMedio, kTiro) ? kMedio : kDelantero);
        else
            RedistribuirLinea(kDelantero);
        break;
    case kMedio:
        if (perdiendo) {
            RedistribuirLinea(mover(kDefensa, kPase) ? kDefensa : kMedio);
        } else if (mover(kDelantero, kPase)) {
            // A forward has dropped into midfield, so both lines changed; with no forward to move,
            // neither is spread.
            RedistribuirLinea(kMedio);
            RedistribuirLinea(kDelantero);
        }
        break;
    case kDefensa:
        if (perdiendo) {
            RedistribuirLinea(kDefensa);
        } else {
            if (!mover(kMedio, kEntrada))
                mover(kDelantero, kEntrada);
            if (mover(kDelantero, kPase)) {
                RedistribuirLinea(kMedio);
                RedistribuirLinea(kDelantero);
            }
        }
        break;
    default:
        // The score sets who gives up a player for the goal: midfield, defence, then attack when
        // losing; attack, midfield, then defence otherwise. The first line that has one ends the
        // search.
        if (perdiendo) {
            if (mover(kMedio, kParada))
                RedistribuirLinea(kMedio);
            else if (mover(kDefensa, kParada))
                RedistribuirLinea(kDefensa);
            else if (mover(kDelantero, kParada))
                RedistribuirLinea(kDelantero);
        } else if (mover(kDelantero, kParada) || mover(kMedio, kParada) || mover(kDefensa, kParada)) {
            RedistribuirLinea(kDelantero);
        }
        break;
    }
}
