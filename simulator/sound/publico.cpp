// The crowd's layers: the mood each wants, the change of mood by priorities and timings, the
// sample of each mood and the cross-fade of its two channel pairs.
#include "simulator/sound/publico.h"

#include <algorithm>
#include <cstring>

#include "simulator/sound/sonidopartido.h"

namespace {

// Sample id that murmullo plays, looped and faded in. The mood picks its volume, as a percentage.
constexpr int kMurmullo = 440;
// Value of m_nPaises that unlocks samples 436 and 448 for the supporters of that side's team.
constexpr int kPaisCantosPropios = 22;
// From this many playing channels on, the layer adds no loose noises. The limit covers the
// library's channels as a whole, not just the layer's four.
constexpr int kCanalesOcupados = 12;

// Null until the library exists and is initialised. Callers test for it, so a layer may be started
// and updated without sound.
CTQ4SoundManager* BibliotecaPublico()
{
    CTQ4SoundManager* m = TQ4_Man();
    return m && m->m_bIniciado ? m : nullptr;
}

// The side (0, 1) whose team id is t, -1 none.
int LadoDeEquipo(const CSonidoPartido& s, uint32_t t)
{
    // Id 0 means no team. Without this test it would match a side whose own id is still 0.
    if (t == 0)
        return -1;
    return t == s.m_nEquipos[0] ? 0 : (t == s.m_nEquipos[1] ? 1 : -1);
}

// +1 the team is winning, -1 losing, 0 level or no team.
int Marcha(const CSonidoPartido& s, uint32_t t)
{
    // Goals are compared from the team's own side: at 2-1, side 0's team gives 1 and side 1's team
    // gives -1.
    const int lado = LadoDeEquipo(s, t);
    if (lado < 0)
        return 0;
    const int a = s.m_nGoles[lado], b = s.m_nGoles[1 - lado];
    return a > b ? 1 : (a < b ? -1 : 0);
}

}  // namespace

// The row index is the mood number. Columns run wait, fade, hold, limit, priority, so row 2 {5, 3,
// 2, 0, 24} waits at least 5 s, fades over 3 s, holds 2 s, has no limit (0) and yields to nearly
// every other mood. Row 0 is the state without a mood.
const CCapaPublico::SFilaEstado CCapaPublico::kEstados[kNumEstados] = {
    {0, 0, 0, 0, 65535}, {1, 2, 15, 30, 0}, {5, 3, 2, 0, 24}, {3, 6, 9, 0, 12}, {4, 4, 3, 0, 11},
    {0, 2, 6, 0, 10},    {0, 1, 12, 0, 9},  {0, 1, 12, 0, 8}, {0, 3, 6, 0, 7},  {0, 1, 15, 0, 5},
    {0, 4, 15, 0, 22},   {0, 1, 9, 0, 4},   {0, 1, 3, 3, 3},  {0, 1, 3, 0, 13}, {0, 1, 30, 0, 1},
    {3, 8, 9, 0, 14},    {4, 4, 6, 0, 23},  {0, 2, 6, 0, 21}, {0, 1, 12, 0, 20}, {0, 1, 12, 0, 19},
    {0, 3, 6, 0, 18},    {0, 2, 9, 0, 17},  {0, 1, 15, 0, 6}, {0, 4, 15, 0, 16}, {0, 1, 9, 0, 15},
    {0, 1, 30, 0, 2},
};

void CCapaPublico::PonerPosicion(float x, float altura, float y)
{
    m_vPosicion[0] = x;
    m_vPosicion[1] = altura;
    m_vPosicion[2] = y;
}

void CCapaPublico::PonerFilaEstado(int estado)
{
    // A number outside the table takes the nearest end row. Seconds become milliseconds here,
    // because the update compares them with match time.
    const SFilaEstado& f = kEstados[std::clamp(estado, 0, kNumEstados - 1)];
    m_nDuracionA = f.nEspera * 1000;
    m_nDuracionB = f.nFundido * 1000;
    m_nDuracionC = f.nMantener * 1000;
    m_nDuracionD = f.nLimite * 1000;
    m_nPrioridad = f.nPrioridad;
}

bool CCapaPublico::Iniciar(CSonidoPartido& s)
{
    m_bActiva = 1;
    m_nEquipos[0] = s.m_nEquipos[0];
    m_nEquipos[1] = s.m_nEquipos[1];
    m_Muestra = TSoundSource{};
    // Mood 4 is set as current with start and present time equal, which is how Actualizar
    // recognises a mood that still has to be played. The first update therefore begins it, unless
    // it switches mood first.
    m_nEstado = 4;
    PonerFilaEstado(4);
    m_nInicio = m_nAhora = 0;
    m_nDeseado = m_nTiempoDeseado = 0;
    // Without an initialised library the channels keep their old value and the result is still
    // true. The handles are overwritten here, so Terminar must have released earlier ones.
    if (CTQ4SoundManager* m = BibliotecaPublico())
        for (uint32_t& c : m_nCanales)
            c = m->ChannelAlloc();
    m_nUltimoPoseedor = 0;
    return true;
}

void CCapaPublico::Terminar()
{
    // Takes the library directly, not through BibliotecaPublico, so channels are handed back even
    // when it is no longer marked initialised. Resetting each handle to -1 makes a second call do
    // nothing.
    CTQ4SoundManager* m = TQ4_Man();
    for (uint32_t& c : m_nCanales) {
        if (m && c != static_cast<uint32_t>(-1)) {
            m->Stop(c);
            m->ChannelFree(c);
        }
        c = static_cast<uint32_t>(-1);
    }
}

int CCapaPublico::Volumen(CTQ4SoundManager& m, uint32_t canal) const
{
    TSoundProperties p;
    // Properties that cannot be read count as volume 0, so such a channel passes for silent.
    return m.AsyncGetChannelProperties(&p, canal) ? p.nVolumen : 0;
}

bool CCapaPublico::Silencioso(CTQ4SoundManager& m, uint32_t canal) const
{
    return !m.AsyncChannelPlaying(canal) || Volumen(m, canal) < 1;
}

// Ends the mood without touching the channels: a loop goes on sounding until the next Tocar fades
// its pair out. With state 0 the next wanted mood starts without its wait or priority test.
void CCapaPublico::Limpiar()
{
    m_nEstado = 0;
    m_nDuracionA = m_nDuracionB = m_nDuracionC = m_nDuracionD = 0;
    m_nInicio = m_nAhora = 0;
}

// Tests run from most to least important and the first match wins. The result is the mood number;
// T receives the id of the team whose chants suit it. Sides in the match data are 1 and 2, with 0
// for nobody.
int CCapaPublico::EstadoDeseado(CSonidoPartido& s, uint32_t& T, bool& sinCambio)
{
    // Maps side 1 to index 0 and side 2 to index 1; otro gives the opposite index, so an event
    // against the layer names the layer's own team.
    auto equipo = [&](int x) { return s.m_nEquipos[(x - 1) & 1]; };
    auto otro = [&](int x) { return s.m_nEquipos[(2 - x) & 1]; };
    sinCambio = false;
    T = 0;
    // 1 to 3.
    if (s.m_bSalidaJugadores)
        return 1;
    if (Concierne(s.m_nGolEquipo)) {
        T = equipo(s.m_nGolEquipo);
        return 14;
    }
    const int jugada = static_cast<int>(s.m_nJugadaEquipo);
    if ((s.m_nJugadaTipo == 1 || s.m_nJugadaTipo == 3) && Concierne(jugada)) {
        T = equipo(jugada);
        return 12;
    }
    // 4. A lost ball.
    const int H = s.m_nEquipoPoseedor, V = m_nUltimoPoseedor;
    // The last possessor is kept while the ball is loose, so a loss shows when the other side
    // gains it, and for that one update only, since Actualizar then stores the new possessor.
    if (H != 0 && V != 0 && V != H && Concierne(V)) {
        T = equipo(V);
        if (Concierne(H)) {
            // Both sides concern the layer only when m_nLado is 0. Its team becomes the one that
            // gained the ball and no mood 13 is drawn.
            T = equipo(H);
        } else {
            bool trece = false;
            // Two draws in a row: a ball lost in the loser's attacking half gives mood 13 about 55
            // times in 100 (50, then 10 in 100 of the rest), and elsewhere about 10 in 100.
            if (s.m_nPeriodo >= 1 && s.m_nPeriodo <= 4 && s.BalonEnMitadAtaque(V - 1))
                trece = s.AleatorioSonido(0, 100) < 50;
            if (!trece)
                trece = s.AleatorioSonido(0, 100) < 10;
            if (trece)
                return 13;
        }
    }
    // 5 to 9 for the layer's side, then 10 to 15 against it: the first event of the side names
    // the state and T its team (a touch of another kind names the team and goes on down).
    struct SPeldanos {
        int gol, d, e, falta, toque1, toque34, b, c, ultimo, posee;  // 0: no such step
    };
    // One ladder serves both views: delLado decides whether a side counts, equipoDe which team to
    // name, and k which mood each step gives. A layer with m_nLado 0 finds each event in the first
    // pass, so the second pass adds nothing for it.
    const auto escalera = [&](auto delLado, auto equipoDe, const SPeldanos& k) {
        const auto toma = [&](bool si, int x) {
            if (!si || !delLado(x))
                return false;
            T = equipoDe(x);
            return true;
        };
        if (k.gol && toma(true, s.m_nGolEquipo))
            return k.gol;
        if (toma(true, s.m_nBloque35D))
            return k.d;
        if (toma(true, s.m_nBloque35E))
            return k.e;
        if (k.falta && toma(s.m_bFaltaEquipo != 0, s.m_nFaltaEquipo))
            return k.falta;
        if (toma(true, s.m_nToqueEquipo)) {
            if (s.m_nToqueTipo == 1)
                return k.toque1;
            if (s.m_nToqueTipo == 3 || s.m_nToqueTipo == 4)
                return k.toque34;
        }
        if (toma(s.m_bBloque35B != 0, s.m_nBloque35Equipo)) {
            // Kept for ElegirMuestra, which reads it when mood 6 or 18 is played, possibly several
            // updates later.
            m_nValorBloque35 = s.m_nBloque35Valor;
            return k.b;
        }
        if (toma(s.m_bBloque35C != 0, s.m_nBloque35Equipo))
            return k.c;
        if (toma(true, s.m_nEquipoUltimoToque))
            return k.ultimo;
        if (toma(true, H))
            return k.posee;
        return 0;
    };
    // (A goal of the layer's side has named its state already.)
    if (const int e = escalera([&](int x) { return Concierne(x); }, equipo, {0, 11, 10, 9, 8, 7, 6, 5, 4, 3}))
        return e;
    if (const int e = escalera([&](int x) { return EnContra(x); }, otro, {25, 24, 23, 0, 20, 19, 18, 17, 16, 15}))
        return e;
    if (H != 0) {
        sinCambio = true;
        return 0;
    }
    // Reached when no event applies and nobody has the ball or touched it last.
    return 2;
}

// Fills e with sample, volume percentage, loop and fade for the mood. It may also change
// m_nDuracionB, m_nDuracionD and m_nCantos, so it must run after PonerFilaEstado and before the
// fade times are read.
bool CCapaPublico::ElegirMuestra(CSonidoPartido& s, int estado, SEleccion& e)
{
    CTQ4SoundManager* m = BibliotecaPublico();
    const uint32_t T = m_nEquipoCanto;
    // Each call draws anew, so chained tests are independent. In mood 1, 445 comes about 90 times
    // in 100, and the following test gives 438 to about 85 in 100 of what is left, some 8.5 in 100
    // overall.
    auto R = [&] { return s.AleatorioSonido(0, 100); };
    auto tiene = [&](int id) {
        return T != 0 && m && m->HaveSource(TSoundSource{id, 0, {static_cast<int16_t>(T), -1, -1, -1}});
    };
    // If the library lacks this team's version, e.fuente is left as it was and only the loop flag
    // changes.
    auto canto = [&](int id, bool bucle) {
        if (tiene(id))
            e.fuente = TSoundSource{id, 0, {static_cast<int16_t>(T), -1, -1, -1}};
        e.bBucle = bucle;
    };
    auto plano = [&](int id, bool bucle = false, bool fundido = false) {
        e.fuente = TSoundSource{id};
        e.bBucle = bucle;
        e.bFundido = fundido;
    };
    auto murmullo = [&](int v) {
        plano(kMurmullo, true, true);
        e.nVolumen = v;
    };
    const int lado = LadoDeEquipo(s, T);
    const bool espanol = lado >= 0 && s.m_nPaises[lado] == kPaisCantosPropios;
    const int marcha = Marcha(s, T);
    const bool ganando = marcha > 0;
    const bool perdiendo = marcha < 0;
    auto como3 = [&] {
        if (T && R() > 49)
            canto(435, true);
        else if (espanol && R() < 75)
            plano(436);
        else
            plano(430);
    };
    // Needs a team that is not losing and has at least one of the two chants; with both, each
    // comes about half the time. Otherwise the murmur is 55 at a level score and 40 when the team
    // leads or trails.
    auto como8 = [&] {
        const bool t433 = tiene(433), t431 = tiene(431);
        if (T && R() > 49 && !perdiendo && (t433 || t431)) {
            int id = t433 ? 433 : 431;
            if (t433 && t431 && R() > 49)
                id = 431;
            canto(id, R() < 50);
        } else {
            murmullo(marcha == 0 ? 55 : 40);
        }
    };
    // m_nCantos makes repeats sourer: the first time gives a murmur or chant, the second mostly
    // 438, later ones 438. With no team or a winning one, about three repeats in four start over
    // as a first time. Mood 16 arrives with the count already cleared by Tocar.
    auto como15 = [&] {
        if (m_nCantos < 1 || ((!T || ganando) && R() > 24)) {
            if (!T) {
                murmullo(55);
            } else if (R() < 10) {
                canto(433, true);
            } else if (R() < 25) {
                canto(432, true);
            } else {
                murmullo(55);
            }
        } else if (R() < 75 || m_nCantos > 1) {
            plano(438, false, true);
        } else {
            plano(449);
        }
        m_nCantos += 1;
    };
    auto como17 = [&] {
        if (T && R() > 49)
            canto(431, true);
        else
            plano(439);
    };
    // A block of 35 with its value: the short cheer three times in four, else `resto`.
    auto bloque35 = [&](auto resto) {
        if (R() < 75 && m_nValorBloque35) {
            plano(441);
            // A fade of 0 selects the fixed times of a one-second fade (500, 750, 1000 and 1250
            // ms) wherever m_nDuracionB is read.
            m_nDuracionB = 0;
        } else {
            resto();
        }
    };
    switch (estado) {
    case 0: murmullo(40); break;
    case 1:
        if (R() <= 89)
            plano(445);
        else if (R() <= 84)
            plano(438);
        else if (R() > 79)
            plano(450);
        else
            plano(449);
        break;
    case 2:
        // The count rises with each playing of mood 2 or 15 in a row: first a chant or murmur,
        // then mostly 450, and from the third time the looped 437.
        if (m_nCantos == 0) {
            if (T && R() > 49) {
                canto(433, true);
            } else {
                murmullo(!T || ganando ? 40 : 55);
            }
        } else if (R() > 24 && m_nCantos == 1) {
            plano(450);
        } else {
            plano(437, true, true);
        }
        m_nCantos += 1;
        break;
    case 3:
    case 5: como3(); break;
    case 4: {
        const int r1 = R();
        // A winning team passes with r1 above 9, any other with r1 above 89. So r1 = 50 leads to
        // chants or applause when winning, but to the murmur at a level score.
        const bool pasa = r1 > 9 && (r1 > 19 || !T || ganando) && (ganando || r1 > 89);
        if (pasa && ((lado >= 0 && s.BalonEnMitadAtaque(lado)) || R() > 24)) {
            const bool t432 = tiene(432), t431 = tiene(431), t434 = tiene(434);
            if (R() > 49 && (t432 || t431 || t434)) {
                int id;
                if (R() < 25 || (!t432 && !t434))
                    id = 431;
                else if (R() > 49 && t434)
                    id = 434;
                else
                    id = 432;
                canto(id, true);
            } else if (espanol && R() < 75) {
                plano(448);
            } else {
                plano(447);
            }
        } else {
            murmullo(55);
            // Replaces the table's missing limit with 2.5 to 5 s, so the murmur ends soon and the
            // mood is drawn again.
            m_nDuracionD = s.AleatorioSonido(0, 2500) + 2500;
            if (R() <= 24 && m && m->NChannelsPlaying() < kCanalesOcupados)
                e.nVolumen = -e.nVolumen;  // marks the extra whistle (446) below
        }
        break;
    }
    case 6: bloque35(como3); break;
    case 7:
        if (s.m_nToqueTipo == 3) {
            plano(R() > 74 ? 441 : 445);
        } else if (s.m_nToqueTipo == 4) {
            if (R() > 74) {
                plano(445);
            } else {
                plano(441);
                m_nDuracionB = 0;
            }
        } else if (T && R() > 24) {
            canto(434, true);
        } else {
            plano(445);
        }
        break;
    case 8: como8(); break;
    case 9:
        if (R() > 34)
            plano(449);
        else
            plano(438, false, true);
        break;
    case 10:
        if (T && R() > 49)
            canto(432, true);
        else
            murmullo(55);
        break;
    case 11: murmullo(55); break;
    case 12:
        if (R() <= 24)
            plano(445);
        else if (R() <= 24)
            plano(espanol && R() < 75 ? 448 : 447);
        break;
    case 13: {
        plano(R() > 49 ? 450 : 449);
        const bool suyo = lado >= 0 && s.BalonEnMitadAtaque(lado);
        // The volume follows where the ball is when the sound starts: 60 in the attacking half of
        // the layer's team, 40 otherwise.
        e.nVolumen = suyo ? 60 : 40;
        break;
    }
    case 14: plano(443); break;
    case 15: como15(); break;
    case 16:
        if (R() > 74)
            como15();
        else
            como8();
        break;
    case 17: como17(); break;
    case 18: bloque35(como17); break;
    case 19:
    case 20:
        if (T && R() > 49) {
            canto(435, true);
        } else {
            plano(441);
            m_nDuracionB = 0;
        }
        break;
    case 21:
    case 22:
    case 23:
        if (R() > 49)
            plano(R() > 74 ? 450 : 449);
        else
            plano(438, false, true);
        break;
    case 24:
        if (R() > 49)
            plano(438, false, true);
        else
            murmullo(55);
        break;
    case 25:
        if (R() <= 49)
            plano(444);
        else if (R() > 24)
            murmullo(40);
        else
            plano(449);
        break;
    default: break;
    }
    // False when nothing was chosen or the library has no such sample. Tocar then drops the mood.
    return e.fuente.nId >= 0 && m && m->HaveSource(e.fuente);
}

// Starts m_Muestra on one channel of the pair. The first channel aims at two thirds of the target
// volume and the second at all of it: a target of 55 gives 36 and 55.
void CCapaPublico::Reproducir(CTQ4SoundManager& m, uint32_t canal, bool segundo)
{
    TSoundProperties p;
    if (!m.GetSourceProperties(m_Muestra, &p))
        return;
    const int objetivo = static_cast<int>(m_nVolumenObjetivo);
    const int F = m_nDuracionB;
    const uint32_t mitad = static_cast<uint32_t>(F ? F / 2 : 500);
    const int tope = segundo ? objetivo : objetivo * 2 / 3;
    // A fade starts at 1, not 0, because Actualizar stops playing channels whose volume is 0 and
    // would cut it off.
    p.nVolumen = m_bFundido ? 1 : tope;
    p.b3D = p.bPosicion = 1;
    std::memcpy(p.fPosicion, m_vPosicion, sizeof p.fPosicion);
    m.AsyncStop(canal);
    m.AsyncPlay(m_Muestra, p, static_cast<int>(canal), m_bBucle != 0);
    if (m_bFundido)
        m.AsyncSlideVolume(canal, tope, mitad);
}

void CCapaPublico::RuidoSuelto(CTQ4SoundManager& m, int id, float k)
{
    TSoundProperties p;
    if (!m.GetSourceProperties(TSoundSource{id}, &p))
        return;
    p.nVolumen = static_cast<int>(static_cast<float>(p.nVolumen) * k);
    p.b3D = p.bPosicion = 1;
    std::memcpy(p.fPosicion, m_vPosicion, sizeof p.fPosicion);
    // Channel -1 names none of the layer's own channels, so a loose noise leaves the cross-fade
    // alone.
    m.AsyncPlay(TSoundSource{id}, p, -1);
}

// Begins a mood: picks the sample, fades out the pair in use, and starts the other pair. m_nPar
// then points to the pair for the next mood, which Actualizar checks for silence. Pairs are
// channels 0 and 2, and 1 and 3.
void CCapaPublico::Tocar(CTQ4SoundManager& m, int estado, float k, CSonidoPartido& s)
{
    if (estado != 2 && estado != 15)
        m_nCantos = 0;
    m_nBorrado = 0;
    SEleccion e;
    // On failure the pairs are not swapped and nothing is faded, so what was sounding continues.
    // State 0 lets the next update try again.
    if (!ElegirMuestra(s, estado, e)) {
        m_nEstado = 0;
        return;
    }
    const bool silbidos = e.nVolumen < 0;
    int volumen = silbidos ? -e.nVolumen : e.nVolumen;
    const int id = e.fuente.nId;
    // Supporters of a losing team sing their chants and applause at two thirds of the volume;
    // murmurs and whistles keep theirs.
    if (Marcha(s, m_nEquipoCanto) < 0 &&
        ((id >= 431 && id <= 435) || id == 436 || id == 430 || id == 447 || id == 448))
        volumen = volumen * 2 / 3;
    volumen = static_cast<int>(static_cast<float>(volumen) * k);
    const int F = m_nDuracionB;
    const uint32_t tresCuartos = static_cast<uint32_t>(F ? 3 * F / 4 : 750);
    const int otro = 1 - m_nPar;
    m.AsyncSlideVolume(m_nCanales[otro], 0, tresCuartos);
    m.AsyncSlideVolume(m_nCanales[otro + 2], 0, tresCuartos);
    m_nCanalActual = m_nCanales[m_nPar];
    m_nCanalSegundo = m_nCanales[m_nPar + 2];
    m_nPar = otro;
    TSoundProperties p;
    m.GetSourceProperties(e.fuente, &p);
    // Sample volume times mood percentage: a sample at 80 with a murmur of 55 and k = 1 gives a
    // target of 44.
    m_nVolumenObjetivo = static_cast<uint32_t>(std::max(0, p.nVolumen * volumen / 100));
    m_Muestra = e.fuente;
    m_bBucle = e.bBucle;
    m_bFundido = e.bFundido;
    Reproducir(m, m_nCanalActual, false);
    // A goal may take a pair whose second channel still sounds. That channel is faded so the step
    // that starts it later finds it free.
    if (m.AsyncChannelPlaying(m_nCanalSegundo))
        m.AsyncSlideVolume(m_nCanalSegundo, 0, tresCuartos);
    if (silbidos)
        RuidoSuelto(m, 446, k);
}

// One step of the layer. The timing assumes a call about every 200 ms of match time, the amount
// added to m_nTiempoDeseado and m_nAhora.
void CCapaPublico::Actualizar(CSonidoPartido& s)
{
    CTQ4SoundManager* pm = BibliotecaPublico();
    if (!pm)
        return;
    CTQ4SoundManager& m = *pm;
    const bool activo = s.m_bPublico != 0;
    // 1, 2.
    if (m_bActiva && !activo)
        for (uint32_t c : m_nCanales)
            m.AsyncSlideVolume(c, 0, 2500);
    m_bActiva = activo;
    if (!activo) {
        for (uint32_t c : m_nCanales)
            if (m.AsyncChannelPlaying(c) && Volumen(m, c) == 0)
                m.AsyncStop(c);
        Limpiar();
        return;
    }
    // 3.
    float k = 1.0f;
    // Small crowds are quieter: 3,000 spectators give 0.6, and below 2,500 the floor of 0.5 holds.
    if (s.m_nEspectadores < 5000)
        k = std::max(0.5f, static_cast<float>(s.m_nEspectadores / 10) * 0.002f);
    // 4 to 6.
    uint32_t T = 0;
    bool sinCambio = false;
    int o = EstadoDeseado(s, T, sinCambio);
    if (!sinCambio) {
        // A wish that lasts 20 to 40 s turns into mood 15. Once mood 15 is playing, only less
        // urgent wishes are still turned: mood 2 (priority 24 against 14) is, mood 3 (12) is not.
        // m_nDeseado changes along with o so the time keeps counting.
        if (m_nDeseado != 0 && m_nTiempoDeseado > 20000 && m_nTiempoDeseado < 40000 &&
            (m_nEstado != 15 || m_nPrioridad < kEstados[o].nPrioridad)) {
            o = 15;
            m_nDeseado = 15;
        }
        if (o == m_nDeseado) {
            m_nTiempoDeseado += 200;
        } else {
            m_nDeseado = o;
            m_nTiempoDeseado = 0;
        }
        // 7.
        const bool repetir = o == 15 && (m_nTiempoDeseado / 200 == 125 || m_nTiempoDeseado / 200 == 175);
        if (o != 0 && (o != m_nEstado || repetir)) {
            const bool primeroCallado = Silencioso(m, m_nCanales[m_nPar]);
            const bool segundoCallado = Silencioso(m, m_nCanales[m_nPar + 2]);
            // The next pair must be silent before a mood may start, or its sound would be cut off.
            // A goal (14) does not wait.
            const bool permitido = primeroCallado ? (segundoCallado || o == 14) : o == 14;
            if (permitido) {
                const int w = kEstados[o].nEspera, p = kEstados[o].nPrioridad;
                bool cambia = m_nEstado == 0;
                if (!cambia) {
                    const int r = s.AleatorioSonido(0, w * 200);
                    // The wish must last between w and about 3w seconds, drawn anew at each
                    // update: 5 to 15 s for mood 2, no time for a mood with w = 0.
                    if (m_nTiempoDeseado >= r * 10 + w * 1000)
                        cambia = m_nPrioridad >= p || (s.AleatorioSonido(0, (p - m_nPrioridad) * 1000) < 1000 &&
                                                        m_nAhora - m_nInicio >= m_nDuracionC);
                }
                if (cambia) {
                    m_nEstado = o;
                    m_nEquipoCanto = T;
                    PonerFilaEstado(o);
                    // Equal times mark the mood as new for step 8 below. They differ from the next
                    // update on, so Tocar runs once per mood.
                    m_nInicio = m_nAhora = s.TiempoMs();
                }
            }
        }
    }
    // 8. Playing.
    if (m_nEstado != 0 && m_nInicio == m_nAhora) {
        Tocar(m, m_nEstado, k, s);
    } else if (m_nEstado != 0) {
        const int F = m_nDuracionB;
        // Points of the cross-fade as parts of F: for 4,000 ms they are 2,000, 3,000, 4,000 and
        // 5,000 ms.
        const int mitad = F ? F / 2 : 500, tres = F ? 3 * F / 4 : 750, entero = F ? F : 1000,
                  cinco = F ? 5 * F / 4 : 1250;
        const int t = m_nAhora, I = m_nInicio;
        const int objetivo = static_cast<int>(m_nVolumenObjetivo);
        if (t < I + mitad || t >= I + tres) {
            const bool segundoSuena = m.AsyncChannelPlaying(m_nCanalSegundo);
            // The second channel starts at the first update that finds it stopped, often the one
            // right after Tocar. Between three quarters of F and F, one that plays at volume 0 is
            // also restarted.
            if (((t >= I + tres && t < I + entero) || (!segundoSuena && t < I + cinco)) &&
                Silencioso(m, m_nCanalSegundo)) {
                Reproducir(m, m_nCanalSegundo, true);
            } else if (t >= I + entero && t < I + cinco && Volumen(m, m_nCanalActual) == objetivo * 2 / 3) {
                TSoundProperties p;
                if (m.AsyncGetChannelProperties(&p, m_nCanalActual)) {
                    // One below two thirds makes the equality test above fail at the next update,
                    // so the slide to 0 is not ordered over and over.
                    p.nVolumen = std::max(0, objetivo * 2 / 3 - 1);
                    m.SetChannelProperties(p, m_nCanalActual);
                    m.AsyncSlideVolume(m_nCanalActual, 0, static_cast<uint32_t>(mitad));
                }
            } else if (t >= I + cinco && Volumen(m, m_nCanalActual) == 0) {
                m.AsyncStop(m_nCanalActual);
            }
        }
    }
    // 9. Tidy. A mood's limit counts from its start.
    for (uint32_t c : m_nCanales)
        if (m.AsyncChannelPlaying(c) && Volumen(m, c) == 0)
            m.AsyncStop(c);
    // A mood ends when both channels have finished or its limit, if not 0, has passed. The same
    // mood can then be chosen again, which is how samples without a loop get repeated.
    if (m_nEstado != 0 &&
        ((!m.AsyncChannelPlaying(m_nCanalActual) && !m.AsyncChannelPlaying(m_nCanalSegundo)) ||
         (m_nDuracionD && m_nAhora - m_nInicio > m_nDuracionD)))
        Limpiar();
    // 10. Loose noises.
    if (m.NChannelsPlaying() < kCanalesOcupados) {
        // Loose noises are a quarter louder than the crowd factor, up to full volume: 0.6 becomes
        // 0.75.
        const float kr = std::min(k * 1.25f, 1.0f);
        if (s.AleatorioSonido(0, 2000) == 0)
            RuidoSuelto(m, 99, kr);
        if (s.AleatorioSonido(0, 4000) == 0)
            RuidoSuelto(m, 98, kr);
        if (m_nEstado == 2 || m_nEstado == 14) {
            const int r = s.AleatorioSonido(0, m_nEstado == 2 ? 80 : 120);
            if (r == 0)
                RuidoSuelto(m, 99, kr);
            else if (r == 1)
                RuidoSuelto(m, 98, kr);
        }
    }
    // 11.
    m_nAhora = s.TiempoMs() + 200;
    if (s.m_nEquipoPoseedor != 0)
        m_nUltimoPoseedor = s.m_nEquipoPoseedor;
}
