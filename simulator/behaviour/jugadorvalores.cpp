// The player's values from his match entry, his energy and gait, the time counters handed back to
// the entry, and the crowding step.
#include <algorithm>
#include <cmath>

#include "competitions/controlpartido.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"
#include "simulator/zonacampo.h"

// Turns a player's match entry into his working values, drives his gait and energy from them, and
// writes condition and minutes back. Loading derives the energy maximum, recovery and cost that
// GastarEnergia later applies to the gait chosen by ElegirMarcha. Play ticks pile up until
// GuardarEnFicha turns them into whole minutes. For the formation, CargarPuntosZona has to run
// before CargarPuntosBase, which gives up unless zone points were found, and PuntoFormacion then
// blends those points by the ball's place. The remaining steps push crowded players apart and keep
// them out of the goals.
int HabilidadFicha(const CJugadorControl& e, int n)
{
    switch (n) {
    case 0: return e.m_nCondicion;
    case 1: case 2: case 3: case 4: return e.m_anCualidades[n - 1];  // speed, stamina, aggression, quality
    case 5: return e.m_nForma;
    case 6: return e.m_nNoventaYNueve;
    case 7: return e.m_nMedia;
    case 8: case 9: case 10: case 11: case 12: case 13: return e.m_anExtra[n - 8];
    default: return 0;
    }
}

namespace {

// v moved towards 100 for halves shorter than 18,000 ticks (away from it for longer ones).
int AjusteDuracion(int v, int ticksMitad)
{
    // At 18,000 ticks v is unchanged. At 3,600 the factor is 14400/28800, so v covers half the gap
    // to 100: 60 becomes 80. The multiplication comes before the integer division to keep the
    // fraction.
    return v + (18000 - ticksMitad) * (100 - v) / 28800;
}

}  // namespace

// Estimates the energy of a player whose values are loaded part-way through a period, as a
// straight-line loss of three quarters of the maximum over the period's nominal length.
float CJugadorSim::EnergiaInicial(float energiaMax, const SContextoValores& c)
{
    // Minutes gone in this period, rounded down; a half length of zero counts as no time gone,
    // which also avoids the division. With 18,000 ticks a half, 12,000 ticks give 30 minutes, and
    // a 45-minute period then leaves half the maximum.
    const int m = c.ticksMitad > 0 ? c.ticksPeriodo * 45 / c.ticksMitad : 0;
    if (m <= 0)
        return energiaMax;
    const float D = c.periodo <= 1 ? 45.0f : 15.0f;
    return energiaMax - static_cast<float>(m) / D * (0.75f * energiaMax);
}

void CJugadorSim::CargarValores(const CJugadorControl& e, const SContextoValores& c)
{
    int s[14];
    for (int i = 0; i < 14; ++i)
        s[i] = HabilidadFicha(e, i);
    // Value 5 of the entry serves as the ceiling for most of the others when the values are not
    // taken whole.
    const int tope = s[5];
    m_nIdFicha = e.m_nId;
    if (c.completas) {
        m_fCondicion = static_cast<float>(s[0]);
        m_nVelocidad = s[1];
        m_fResistencia = static_cast<float>(s[2]);
        m_nCualidad3 = s[3];
        m_nCualidad4 = s[4];
        m_nCualidad7 = s[7];
        m_nCualidad8 = s[8];
        m_nCualidad9 = s[9];
        m_nCualidad10 = s[10];
        m_nCualidad11 = s[11];
        m_nCualidad12 = s[12];
        m_nCualidad13 = s[13];
    } else {
        auto capar = [tope](int v) { return std::min(v, tope); };
        // Here the ceiling acts as a floor: with a ceiling of 85, a condition of 70 is raised to
        // 85, while 99 stays 99.
        m_fCondicion = static_cast<float>(std::max(std::min(s[0], 100), tope));
        // Capped like the rest but never under 40, even when the ceiling itself is lower.
        m_fResistencia = static_cast<float>(std::max(std::min(s[2], tope), 40));
        m_nVelocidad = capar(s[1]);
        m_nCualidad3 = capar(s[3]);
        m_nCualidad4 = capar(s[4]);
        m_nCualidad7 = capar(s[7]);
        // This one escapes the ceiling in both branches.
        m_nCualidad8 = s[8];
        m_nCualidad9 = capar(s[9]);
        m_nCualidad10 = capar(s[10]);
        m_nCualidad11 = capar(s[11]);
        m_nCualidad12 = capar(s[12]);
        m_nCualidad13 = capar(s[13]);
    }
    m_nTope = tope;
    m_nAjusteEquipo = c.ajusteEquipo;
    // Setting 0 moves the value halfway to 50 and setting 2 halfway to 100; other settings leave
    // it. A 60 becomes 55 or 80.
    if (c.ajusteEquipo == 0)
        m_nCualidad3 = (m_nCualidad3 + 50) / 2;
    else if (c.ajusteEquipo == 2)
        m_nCualidad3 = (m_nCualidad3 + 100) / 2;
    // In period 4 the value goes a quarter of the way to 100: 60 becomes 70.
    if (c.periodo == 4)
        m_nCualidad8 = (3 * m_nCualidad8 + 100) / 4;
    // A goalkeeper gets two thirds of the way to 100 in these two values, so 70 becomes 90. This
    // runs after the capping, so the ceiling does not hold him back.
    if (EsPortero()) {
        m_nCualidad10 = (m_nCualidad10 + 200) / 3;
        m_nVelocidad = (m_nVelocidad + 200) / 3;
    }
    // Both rates hang on the final m_fResistencia, so they follow the capping above. Higher
    // resistance means faster recovery and cheaper running; at 100 the running cost is zero.
    m_fRecuperacion = m_fResistencia * kEnergiaPlena * 0.00004f;
    m_fGasto = (100.0f - m_fResistencia) * kEnergiaPlena * 0.000005f;
    // Condition 0 gives 144,000 and condition 100 gives 288,000. The maximum must be set before
    // EnergiaInicial takes its share of it.
    m_fEnergiaMax = m_fCondicion * 0.01f * 144000.0f + 144000.0f;
    m_fEnergia = EnergiaInicial(m_fEnergiaMax, c);
    // The half-length adjustment comes last, on values already capped and raised for goalkeepers.
    m_nCualidad13 = AjusteDuracion(m_nCualidad13, c.ticksMitad);
    m_nCualidad12 = AjusteDuracion(m_nCualidad12, c.ticksMitad);
    m_nCualidad4 = AjusteDuracion(m_nCualidad4, c.ticksMitad);
    m_nVelocidad = AjusteDuracion(m_nVelocidad, c.ticksMitad);
    m_bSprint = 0;
    m_nBloqueoMarcha = 0;
}

// Picks the gait, 0 for standing up to 6 for sprinting, from the wanted speed and the present
// gait. Changes between walking and running pass through intermediate gaits, each held for some
// calls by m_nBloqueoMarcha.
int CJugadorSim::ElegirMarcha(float v)
{
    // While the hold lasts the wanted speed is ignored, even a zero one, so a stop can be delayed
    // by up to 20 calls.
    if (m_nBloqueoMarcha > 0) {
        --m_nBloqueoMarcha;
        return m_nMarcha;
    }
    int g;
    if (v == 0.0f) {
        g = 0;
    } else if (v < 0.14f) {
        g = 1;
    } else if (v < kUmbralCarrera) {
        if (m_nMarcha <= 3) {
            g = 2;
        } else {
            // Slowing from gait 4 or more drops one gait at a time, each held for 5 calls: from 6
            // it goes 5, 4, 3 and then 2.
            g = m_nMarcha - 1;
            m_nBloqueoMarcha = 5;
        }
    } else if (m_bSprint) {
        // A sprint is taken up at once from any gait, with no hold set.
        g = 6;
    } else if (m_nMarcha <= 1) {
        // Starting to run from standing takes gait 2 with a hold of 5 calls, then gait 3 with a
        // hold of 20, before speed decides.
        g = 2;
        m_nBloqueoMarcha = 5;
    } else if (m_nMarcha == 2) {
        g = 3;
        m_nBloqueoMarcha = 20;
    } else {
        // Speed in units of m_fPasoCarrera, cut to 4..6, gives gaits 3..5; gait 6 is left to the
        // sprint flag. At 5.5 units n is 5 and the gait 4, which GastarEnergia runs at 5 units.
        const int n = std::clamp(static_cast<int>(v / m_fPasoCarrera), 4, 6);
        g = n - 1;
    }
    m_nMarcha = g;
    return g;
}

// Turns the gait into this tick's speed and energy change. Gaits 0 to 2 recover energy up to the
// maximum, less the faster he moves; the rest spend it, down to zero at the lowest.
void CJugadorSim::GastarEnergia()
{
    m_bEnergiaHecha = 1;
    const CSimulador* s = Simulador();
    const int periodo = s ? s->m_nPeriodo : 0;
    const int T = TicksMitad(s);
    const int m = s ? s->m_nTicksPeriodo * 45 / T : 0;
    // Share of the recovery allowed, falling from 1 at the start of a period to 0 at its nominal
    // end: minute 30 of 45 leaves a third. Period 4 recovers in full, and periods outside 0..4 not
    // at all.
    float f = 0.0f;
    if (periodo == 0 || periodo == 1)
        f = std::clamp(1.0f - static_cast<float>(m) / 45.0f, 0.0f, 1.0f);
    else if (periodo == 2 || periodo == 3)
        f = std::clamp(1.0f - static_cast<float>(m) / 15.0f, 0.0f, 1.0f);
    else if (periodo == 4)
        f = 1.0f;
    const float S = m_fPasoCarrera, E = m_fEnergia, M = m_fEnergiaMax, R = m_fRecuperacion, G = m_fGasto;
    const float H = M / 2.0f;
    // Where E stands between half and full energy, 0..1.
    const float t = E < H ? 0.0f : (E > M ? 1.0f : (M > H ? (E - H) / (M - H) : 1.0f));
    switch (m_nMarcha) {
    case 0:
        m_fVelocidad = 0.0f;
        m_fEnergia = std::min(E + f * R * 0.25f, M);
        break;
    case 1:
        m_fVelocidad = 0.06f;
        m_fEnergia = std::min(E + f * R * 0.125f, M);
        break;
    case 2:
        m_fVelocidad = 0.14f;
        m_fEnergia = std::min(E + f * R * 0.0625f, M);
        break;
    case 3:
        m_fVelocidad = 4.0f * S;
        m_fEnergia = std::max(E - G, 0.0f);
        break;
    case 4:
        m_fVelocidad = 5.0f * S;
        m_fEnergia = std::max(E - 2.0f * G, 0.0f);
        break;
    case 5: {
        // Speed runs from 4 units when tired to the wanted n when fresh, and the cost from a third
        // of G to all of G. With t at 0.5 and n at 6 he runs at 5 units for two thirds of G.
        const int n = std::clamp(static_cast<int>(m_fVelocidadDeseada / S), 4, 6);
        const float k = 4.0f + t * static_cast<float>(n - 4);
        const float w = 3.0f + 2.0f * t;
        m_fVelocidad = k * S;
        m_fEnergia = std::max(E - (w - 2.0f) * G / 3.0f, 0.0f);
        break;
    }
    default:
        // A full sprint needs more than half the maximum energy.
        if (M > 0.0f && E / M > 0.5f) {
            const float Q = M / 4.0f;
            // Sprinting costs more the fresher he is. At three quarters of the maximum, o is about
            // 1.67, so a tick costs about 2.33 G at 5.5 units of speed.
            const float o = E < Q ? 1.0f : (E > M ? 2.0f : 1.0f + (E - Q) / (M - Q));
            m_fVelocidad = (4.0f + 3.0f * t) * S;
            m_fEnergia = std::clamp(E - G * o * 1.4f, 0.0f, M);
        } else {
            // At half energy or less the sprint falls to the running threshold and costs only a
            // third of G.
            m_fVelocidad = kUmbralCarrera;
            m_fEnergia = std::clamp(E - G / 3.0f, 0.0f, M);
        }
        break;
    }
}

void CJugadorSim::ContarTiempos()
{
    const CSimulador* s = Simulador();
    if (!s || s->m_nEstado != CSimulador::kJuego)
        return;
    ++m_nTicksJugados;
    // Possession goes to the last player on the ball, so his own and his team's counts keep
    // growing while it rolls loose, until another player takes that place.
    if (s->m_Balon.m_pUltimoJugador == this) {
        ++m_nTicksUltimoJugador;
        ++m_nTicksBalon;
        ++m_pEquipo->m_nPosesion;
    }
}

// Never below 1, because callers divide by the result.
int CJugadorSim::TicksMitad(const CSimulador* s)
{
    return s ? std::max(1, s->m_nTicksMitad) : 18000;
}

void CJugadorSim::ContarParada(bool entraba)
{
    if (!entraba)
        return;
    ++m_pEquipo->m_nParadas;
    ++m_anEstadisticas[kEstParadas];
}

// Credits the player who had the ball before: a pass received if this player is a team-mate, a
// ball lost if he is an opponent. Touches by a goalkeeper, or by the same player again, count for
// nothing.
void CJugadorSim::ContarToqueRecibido(CJugadorSim* anterior)
{
    if (!anterior || anterior == this || EsPortero())
        return;
    ++anterior->m_anEstadisticas[anterior->m_nEquipo == m_nEquipo ? kEstPasesRecibidos : kEstBalonesPerdidos];
}

// Takes back what ContarToqueRecibido added, so its conditions and choice of counter must stay the
// same as there.
void CJugadorSim::DescontarToqueRecibido(CJugadorSim* anterior)
{
    if (!anterior || anterior == this || EsPortero())
        return;
    // The counter is unsigned: taking one from zero would wrap to a huge number.
    uint32_t& n = anterior->m_anEstadisticas[anterior->m_nEquipo == m_nEquipo ? kEstPasesRecibidos : kEstBalonesPerdidos];
    if (n > 0)
        --n;
}

// Moves whole minutes out of the tick counters and leaves the remainder in them, so repeated calls
// neither lose nor double any time.
void CJugadorSim::GuardarEnFicha(CJugadorControl& e, int32_t arrastre[3])
{
    const CSimulador* s = Simulador();
    const int periodo = s ? s->m_nPeriodo : 0;
    const int L = TicksMitad(s);
    if (periodo < 4) {
        // With 18,000 ticks a half a minute is 400 ticks: 1,000 ticks give 2 minutes, 800 are
        // taken off below and 200 wait for the next call.
        const int minutosUltimo = m_nTicksUltimoJugador * 45 / L;
        const int minutosJugados = m_nTicksJugados * 45 / L;
        m_nMinutosBalon += minutosUltimo;
        m_anEstadisticas[kEstMinutosBalon] += static_cast<uint32_t>(minutosUltimo);
        m_nMinutosJugados += minutosJugados;
        m_nTicksUltimoJugador -= minutosUltimo * L / 45;
        m_nTicksJugados -= minutosJugados * L / 45;
    }
    // Energy goes back as a percentage of kEnergiaPlena, rounded down. CargarValores reads this
    // same field, so it shapes the maximum energy at the next load.
    e.m_nCondicion = static_cast<int32_t>(m_fEnergia * 100.0f / kEnergiaPlena);
    arrastre[0] = m_nIdFicha;
    // Ticks not yet turned into minutes: under a minute's worth after the conversion above, the
    // whole counters in period 4 or later.
    arrastre[1] = m_nTicksUltimoJugador;
    arrastre[2] = m_nTicksJugados;
}

void CJugadorSim::SepararJugadores()
{
    const CSimulador* s = Simulador();
    if (!s || EsPortero() || m_bFueraPartido)
        return;
    if (s->m_nEstado == CSimulador::kSecInicio || s->m_nEstado == CSimulador::kFinPeriodo)
        return;
    CFiguraJugador* f = Figura();
    // Players jumping in a wall stand close together on purpose of the animation, so they are not
    // pushed apart.
    if (m_nTipoAnimacion == kTipoSaltoBarrera || (f && f->TipoActual() == kTipoSaltoBarrera))
        return;
    auto separar = [this](CJugadorSim* otro, float dist) {
        if (!otro || otro->m_bFueraPartido || dist >= 0.6f)
            return false;
        // A tackle record carries its player into the man for the ball: neither is pushed aside
        // meanwhile (the record's foot is to meet the ball where the search saw it).
        if (m_nRegistroEntradaFigura >= 0 || otro->m_nRegistroEntradaFigura >= 0)
            return false;
        C3DPoint yo = Posicion(), el = otro->Posicion();
        yo.z = el.z = 0.0f;
        C3DPoint d = yo - el;
        // The kept distance may be a few ticks old: two who have moved apart since are left alone
        // (else the step would pull them back together).
        if (d.ModuloXY() >= 0.6f)
            return false;
        // Two players on the same spot have no direction between them, so this one is moved back
        // against his own heading.
        if (d.ModuloXY() < 1e-4f)
            d = C3DPoint(std::cos(m_fRumbo), std::sin(m_fRumbo), 0.0f) * -1.0f;
        d.Normaliza();
        // He is set half a metre from the other's old place, then the other 0.6 m from him. If
        // they stood at 0.2 and 0, they end at 0.5 and -0.1.
        yo = el + d * 0.5f;
        PonerPosicion(C3DPoint(yo.x, yo.y, m_fZ));
        // A goalkeeper holds his ground, and only the outfield player moves.
        if (!otro->EsPortero()) {
            const C3DPoint nuevo = yo - d * 0.6f;
            otro->PonerPosicion(C3DPoint(nuevo.x, nuevo.y, otro->m_fZ));
        }
        return true;
    };
    separar(m_pCercanoPropio, m_fDistCercanoPropio);
    // Pushed off the opposing goalkeeper, a carrier loses the ball, unless his figure is outside
    // its contact window. The push is tested first because it returns true only for a rival that
    // exists.
    if (separar(m_pCercanoRival, m_fDistCercanoRival) && m_pCercanoRival->EsPortero() &&
        s->m_Balon.m_pPoseedor == this && (!f || f->EnVentanaContacto()))
        SoltarBalon();
}

void CJugadorSim::RespetarPorterias()
{
    CSimulador* s = Simulador();
    if (!s || EsPortero() || m_bFueraPartido)
        return;
    // Only beyond a goal line, where the goal at that end stands.
    if (m_fX <= s->m_fMitadLargo && m_fX >= -s->m_fMitadLargo)
        return;
    // His step of this tick: his velocity's length along his body heading (the ground his figure
    // carried him over last; as a point, his ground speed).
    const bool figura = MarchaPorFigura();
    const float a = figura ? Figura()->AnguloOrientacion() : m_fRumbo;
    const C3DPoint rumbo(std::cos(a), std::sin(a), 0.0f);
    const C3DPoint v = figura ? m_vPasoFigura : rumbo * m_fVelocidad;
    const C3DPoint paso = rumbo * (v.x * rumbo.x + v.y * rumbo.y);
    const C3DPoint desde(m_fX, m_fY, 1.0f);
    // The step is tested at a height of 1 m, against the goal at the end where he stands: index 1
    // for positive x, 0 for negative.
    if (!s->m_aPorterias[m_fX > 0.0f ? 1 : 0].CruzaRedes(desde, desde + paso))
        return;
    // Against the goal: back by a step and a half, standing, his target where he stands.
    m_fX -= 1.5f * paso.x;
    m_fY -= 1.5f * paso.y;
    m_fVelocidad = m_fVelocidadDeseada = 0.0f;
    m_nRitmoFigura = -1;
    // The figure has to be halted as well, since its animation can supply the step that moves him.
    if (CFiguraJugador* f = Figura()) {
        f->m_pJugador = this;
        f->Detenerse(true, false);
        f->AvanzarAnimacion(false, true);
    }
    // The clamp puts the target on the pitch's edge when he stands beyond it: at x 54 with a half
    // length of 52.5 the target is 52.5.
    m_vObjetivo = C3DPoint(std::clamp(m_fX, -s->m_fMitadLargo, s->m_fMitadLargo),
                           std::clamp(m_fY, -s->m_fMitadAncho, s->m_fMitadAncho), 0.0f);
    // A scorer celebrating beyond the goal line stops there too: his run would take him into the net.
    if (m_bObjetivo)
        m_vPuntoCelebracion = m_vObjetivo;
}

// Reads the zone tables, in 16.16 fixed point, into metres: 655,360 is 10 m. Points are kept half
// a metre inside the pitch.
void CJugadorSim::CargarPuntosZona(const CJugadorControl& e)
{
    const CSimulador* s = Simulador();
    const float L2 = s ? s->m_fMitadLargo : 52.5f, W2 = s ? s->m_fMitadAncho : 34.0f;
    for (int t = 0; t < CJugadorControl::kNumTacticas; ++t)
        for (int z = 0; z < CZonaCampo::kNumZonas; ++z) {
            // One block of zones per tactic; CargarPuntosBase and PuntoFormacion index the points
            // in the same way.
            const int i = CZonaCampo::kNumZonas * t + z;
            C3DPoint* destino[2] = {&m_vPuntosZonaA[i], &m_vPuntosZonaB[i]};
            for (int k = 0; k < 2; ++k) {
                // Each tactic has two tables, the even one for set A and the odd one for set B. An
                // absent table reads as zeros.
                const CPuntoFijo* tabla = e.m_apPosiciones[2 * t + k];
                const float x = tabla ? static_cast<float>(tabla[z].x) / 65536.0f : 0.0f;
                const float y = tabla ? static_cast<float>(tabla[z].y) / 65536.0f : 0.0f;
                // One point off the origin is enough to mark the tables as present; all zeros
                // leave the flag as it was.
                if (x != 0.0f || y != 0.0f)
                    m_bPuntosZona = 1;
                *destino[k] = C3DPoint(std::clamp(x, -L2 + 0.5f, L2 - 0.5f), std::clamp(y, -W2 + 0.5f, W2 - 0.5f), 0.0f);
            }
        }
}

void CJugadorSim::CargarPuntosBase(const CJugadorControl& e)
{
    m_bPuntosBase = 0;
    if (!m_bPuntosZona)
        return;
    const CSimulador* s = Simulador();
    const float L2 = s ? s->m_fMitadLargo : 52.5f, W2 = s ? s->m_fMitadAncho : 34.0f;
    auto metros = [&](float x, float y) {
        // Cut to whole metres towards the centre: -12.7 becomes -12.
        return C3DPoint(std::trunc(std::clamp(x, -L2 + 0.5f, L2 - 0.5f)), std::trunc(std::clamp(y, -W2 + 0.5f, W2 - 0.5f)),
                        0.0f);
    };
    auto media = [&](const C3DPoint* puntos, int t) {
        C3DPoint m;
        for (int z = 0; z < CZonaCampo::kNumZonas; ++z)
            m += puntos[CZonaCampo::kNumZonas * t + z];
        return m * (1.0f / static_cast<float>(CZonaCampo::kNumZonas));
    };
    for (int t = 0; t < CJugadorControl::kNumTacticas; ++t) {
        const CPuntoFijo& inicio = e.m_aInicio[t];
        // A starting point of exactly (0, 0) counts as not given, and the mean of the tactic's set
        // B points replaces it.
        const C3DPoint base = inicio.x != 0 || inicio.y != 0
                                  ? C3DPoint(static_cast<float>(inicio.x) / 65536.0f, static_cast<float>(inicio.y) / 65536.0f, 0.0f)
                                  : media(m_vPuntosZonaB, t);
        const C3DPoint base2 = media(m_vPuntosZonaA, t);
        m_vPuntosBase[t] = metros(base.x, base.y);
        m_vPuntosBase2[t] = metros(base2.x, base2.y);
    }
    m_bPuntosBase = 1;
}

// Finds his place in the shape by blending the points of the ball's zone and up to three
// neighbours, so that he moves smoothly as the ball crosses from zone to zone.
C3DPoint CJugadorSim::PuntoFormacion(const C3DPoint* puntos) const
{
    const CSimulador* s = Simulador();
    if (!s)
        return C3DPoint();
    const float L2 = s->m_fMitadLargo, W2 = s->m_fMitadAncho;
    const CBalon& b = s->m_Balon;
    C3DPoint R = b.m_vPos;
    // A ball nobody has is judged by its bounce point instead of its present position.
    if (!b.m_pPoseedor && !b.m_nSujeto)
        R = const_cast<CBalon&>(b).PuntoDeBote(0);
    if (!m_bPuntosZona) {
        // Without tables of his own: his place in the shape (the attacking one for set A), moved
        // with the ball by half its x and a fifth of its y.
        const C3DPoint base = puntos == m_vPuntosZonaA ? m_vPosicionBase2 : m_vPosicionBase;
        return C3DPoint(std::clamp(base.x + R.x * 0.5f, -L2 + 2.0f, L2 - 2.0f),
                        std::clamp(base.y * 0.9f + R.y * 0.2f, -W2 + 2.0f, W2 - 2.0f), 0.0f);
    }
    // The points are laid out for a team attacking towards positive x. For the other direction the
    // ball is turned half round here and the result turned back at the end.
    const float espejo = AtacaHaciaMasX() ? 1.0f : -1.0f;
    R.x = std::clamp(R.x * espejo, -L2, L2);
    R.y = std::clamp(R.y * espejo, -W2, W2);
    const int tactica = m_pEquipo ? std::clamp(m_pEquipo->m_nTactica, 0, 3) : 0;
    auto zonaDe = [&](float x, float y) { return ZonaDePunto(C3DPoint(x, y, 0.0f)); };
    auto peso = [](float v, float centro, float mitad) {
        // The weight is 1 at a zone's centre and 0.5 at its edge, where the neighbour gets the
        // other half.
        return mitad > 0.0f ? 1.0f - std::fabs(v - centro) / mitad * 0.5f : 1.0f;
    };
    const int z = zonaDe(R.x, R.y);
    const C3DPoint c = CZonaCampo::Centro(z), h = CZonaCampo::Mitad(z);
    const float wx = peso(R.x, c.x, h.x), wy = peso(R.y, c.y, h.y);
    C3DPoint suma;
    float total = 0.0f;
    auto sumar = [&](int zona, float w) {
        if (zona < 0 || zona >= CZonaCampo::kNumZonas || w <= 0.0f)
            return;
        suma += puntos[CZonaCampo::kNumZonas * tactica + zona] * w;
        total += w;
    };
    // Two half-widths from the centre, on the ball's side, lands in the neighbouring zone; past
    // the pitch edge there is none and its share stays with the ball's own zone.
    const float xVecino = c.x + 2.0f * h.x * (R.x >= c.x ? 1.0f : -1.0f);
    const float yVecino = c.y + 2.0f * h.y * (R.y >= c.y ? 1.0f : -1.0f);
    const bool hayX = std::fabs(xVecino) < L2, hayY = std::fabs(yVecino) < W2;
    if (hayX)
        sumar(zonaDe(xVecino, R.y), (1.0f - wx) * wy);
    if (hayY) {
        const int zy = zonaDe(R.x, yVecino);
        const C3DPoint cy = CZonaCampo::Centro(zy), hy = CZonaCampo::Mitad(zy);
        // The zone across may have another centre and width in x, so its weight in x is worked out
        // afresh.
        sumar(zy, peso(R.x, cy.x, hy.x) * (1.0f - wy));
    }
    if (hayX && hayY)
        sumar(zonaDe(xVecino, yVecino), (1.0f - wx) * (1.0f - wy));
    // The ball's own zone takes what is left to make the weights one.
    sumar(z, std::max(0.0f, 1.0f - total));
    return C3DPoint(suma.x * espejo, suma.y * espejo, 0.0f);
}
