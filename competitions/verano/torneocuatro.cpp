// The four-team summer tournaments: the host and three invited clubs, semi-finals paired by two
// random bits, then the third place and the final, all at the host's ground.
#include "competitions/enlacepantallascomp.h"
#include "competitions/verano/torneoverano.h"
#include "core/contexto.h"
#include "platform/lienzo/flujo.h"
#include "platform/win/crt.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_es_t.h"

namespace {
// Positions in m_aPartidos. The order matters: ProcesarFecha walks the matches by index, so the
// semi-finals come before the two matches filled from their results, and a test such as i <=
// kCuatroSemi2 picks out the semi-finals.
constexpr int kCuatroSemi1 = 0, kCuatroSemi2 = 1, kCuatroTercero = 2, kCuatroFinal = 3;
}  // namespace

// The first bit chooses the host's opponent: the third invited club on 1, the second on 0. The
// first invited club meets whichever is left. The second bit changes which semi-final the host
// plays and whether it is listed as home or visitor. With bits 1 and 0 the draw is H-I3, then
// I2-I1; with 1 and 1 it is I1-I2, then I3-H.
void CTorneoCuatro::Emparejar(int primerBit, int segundoBit)
{
    const uint16_t H = Anfitrion(), I1 = m_anInvitados[0], I2 = m_anInvitados[1], I3 = m_anInvitados[2];
    struct Pareja {
        uint16_t l1, v1, l2, v2;
    };
    const Pareja p = primerBit ? (segundoBit ? Pareja{I1, I2, I3, H} : Pareja{H, I3, I2, I1})
                               : (segundoBit ? Pareja{I2, H, I3, I1} : Pareja{I3, I1, H, I2});
    m_aPartidos[kCuatroSemi1].m_nLocal = p.l1;
    m_aPartidos[kCuatroSemi1].m_nVisitante = p.v1;
    m_aPartidos[kCuatroSemi2].m_nLocal = p.l2;
    m_aPartidos[kCuatroSemi2].m_nVisitante = p.v2;
    // The ground is given by the host's club number and has to be set apart from the home side,
    // since the host may be the visitor or not play in that semi-final at all.
    m_aPartidos[kCuatroSemi1].m_nEstadio = m_aPartidos[kCuatroSemi2].m_nEstadio = H;
}

// Runs in two passes for a date: with preparar true it draws, postpones and sets up the day's
// matches, and with false it takes their results. It returns true when at least one unplayed match
// falls on the date.
bool CTorneoCuatro::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    if (!m_bPartidos)
        return false;
    // A home club of 0 means that no draw has been made. The draw happens on the first preparing
    // call, whatever its date, and is then kept until RenovarPartidos puts blank matches back.
    // EstaLista must have filled m_anInvitados before this.
    if (preparar && !m_aPartidos[kCuatroSemi1].m_nLocal) {
        // Two statements fix the order of the random calls. As arguments of a single call their
        // order would be unspecified in C++, and the same seed could give another draw.
        const int primero = klb_rand() % 2;
        const int segundo = klb_rand() % 2;
        Emparejar(primero, segundo);
    }
    if (preparar) {
        // A club of the day's matches that plays another competition that day sends that day
        // and the later ones on to the first day its clubs are free.
        const CPartido* delDia[kNumPartidos] = {};
        for (int i = 0; i < kNumPartidos; ++i)
            delDia[i] = fecha == FechaIndice(i) ? &m_aPartidos[i] : nullptr;
        // When the day has been moved on, its dates no longer equal fecha, so there is nothing
        // left to prepare here and the caller is told so.
        if (AplazarDia(fecha, delDia, kNumPartidos, m_aFechas, 3))
            return false;
    }
    bool alguno = false;
    // The loop does not stop at the first match found, because one date can hold two of them, as
    // the third place and the final do.
    for (int i = 0; i < kNumPartidos; ++i) {
        CPartido& p = m_aPartidos[i];
        if (!(fecha == FechaIndice(i)) || p.m_bJugado)
            continue;
        alguno = true;
        if (preparar) {
            p.CalcularTaquilla(100, -1, -1, i == kCuatroFinal ? 100 : -1);
            if (i == kCuatroFinal)
                p.m_nNocheForzada = 1;
            // A draw goes straight to penalties with no extra time. Each match has to yield a
            // winner, for the results below fill the next matches and name the champion.
            p.m_bPenaltis = 1;
            p.m_bProrroga = 0;
            // The bits are added to a mask shared by the whole day. A semi-final gives 0x5000, the
            // third place 0x4000 and the final 0x6000, so the last day ends with 0x6000 from this
            // tournament.
            uint32_t bits = 0x4000;
            if (i <= kCuatroSemi2)
                bits |= 0x1000;
            if (i == kCuatroFinal)
                bits |= 0x2000;
            CContextoJuego::m_nCambiosDia |= bits;
        }
        JugarPartido(p, preparar);
        if (preparar || !p.m_bJugado)
            continue;
        // The last two matches can only be filled once both semi-finals are played. When both fall
        // on one day, the index order has the first one settled before this test is reached.
        if (i == kCuatroSemi2 && m_aPartidos[kCuatroSemi1].m_bJugado) {
            const CPartido& a = m_aPartidos[kCuatroSemi1];
            const CPartido& b = m_aPartidos[kCuatroSemi2];
            // Ganador() gives 1 for the home side; any other answer is taken here as a win for the
            // visitor.
            const bool ganaA = a.Ganador() == 1, ganaB = b.Ganador() == 1;
            CPartido& fin = m_aPartidos[kCuatroFinal];
            CPartido& tercero = m_aPartidos[kCuatroTercero];
            fin.m_nLocal = ganaA ? a.m_nLocal : a.m_nVisitante;
            fin.m_nVisitante = ganaB ? b.m_nLocal : b.m_nVisitante;
            // The losers meet for third place. If H-I3 is won by I3 and I2-I1 by I2, the final is
            // I3-I2 and the third place H-I1.
            tercero.m_nLocal = ganaA ? a.m_nVisitante : a.m_nLocal;
            tercero.m_nVisitante = ganaB ? b.m_nVisitante : b.m_nLocal;
            fin.m_nEstadio = tercero.m_nEstadio = Anfitrion();
        } else if (i == kCuatroFinal) {
            const bool ganaLocal = p.Ganador() == 1;
            m_nCampeon = ganaLocal ? p.m_nLocal : p.m_nVisitante;
            m_nSubcampeon = ganaLocal ? p.m_nVisitante : p.m_nLocal;
            // The screen is given m_nCampeon, so the champion has to be stored first.
            PantallasComp::MostrarPantallaCompeticion(IdActual(), m_nCampeon);
        }
    }
    return alguno;
}

// The first two dates are the semi-finals and share one text. Any other date gets the final's text
// unless the match in play turns out to be the third place.
char* CTorneoCuatro::DescribirFecha(int32_t, const CNXDate& fecha, char* buffer, int tam)
{
    if (fecha == m_aFechas[0] || fecha == m_aFechas[1])
        return MiembrosComunes::CopiarTexto(tx_comp::TX_1_2, buffer, tam);
    // The last day's caption is the third place's for its match: the match in play is told by its two
    // clubs, for it may be a copy of the record (an online game's client plays the one it received).
    const CPartido* actual = CContextoJuego::m_pPartidoActual;
    const CPartido& tercero = m_aPartidos[kCuatroTercero];
    // The test for a non-zero home club keeps an unfilled third place, with 0 on both sides, from
    // being taken as equal to a match in play that has no clubs either.
    if (fecha == m_aFechas[2] && m_bPartidos && actual &&
        (actual == &tercero || (tercero.m_nLocal != 0 && actual->m_nLocal == tercero.m_nLocal &&
                                actual->m_nVisitante == tercero.m_nVisitante)))
        return MiembrosComunes::CopiarTexto(tx_comp_es_t::TEXTO_3_4, buffer, tam);
    return MiembrosComunes::CopiarTexto(tx_comp::TX_FINAL, buffer, tam);
}

bool CTorneoCuatro::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    // Club 0 is turned away because unfilled matches hold 0 on both sides and would otherwise be
    // found.
    if (!m_bPartidos || !equipo)
        return false;
    auto juega = [&](int i) { return m_aPartidos[i].m_nLocal == equipo || m_aPartidos[i].m_nVisitante == equipo; };
    for (int i = kCuatroSemi1; i <= kCuatroSemi2; ++i)
        if (fecha == m_aFechas[i] && juega(i)) {
            // The caller gets a pointer into this object's own array, not a copy, and pPartido is
            // left untouched when nothing is found.
            pPartido = &m_aPartidos[i];
            DescribirFecha(0, fecha, texto, tam);
            return true;
        }
    if (!(fecha == m_aFechas[2]))
        return false;
    // Both matches share the last date, so the club tells them apart. The text is chosen from the
    // index, since DescribirFecha would go by the match in play, which may be the other one.
    for (int i : {kCuatroTercero, kCuatroFinal})
        if (juega(i)) {
            pPartido = &m_aPartidos[i];
            const char* ronda = i == kCuatroFinal ? tx_comp::TX_FINAL : tx_comp_es_t::TEXTO_3_4;
            return MiembrosComunes::CopiarTexto(ronda, texto, tam) != nullptr;
        }
    return false;
}

// Gives 0 for the champion, 1 for the other finalist and 2 for everyone else, the scale
// GetTextoNivel reads. The champion is tested first because it is a finalist too.
int CTorneoCuatro::GetNivelObjetivo(uint32_t equipo)
{
    if (equipo && equipo == m_nCampeon)
        return 0;
    // The finalists are known as soon as the second semi-final is settled, so a club can reach
    // level 1 before the final is played.
    const CPartido& fin = m_aPartidos[kCuatroFinal];
    if (equipo && (fin.m_nLocal == equipo || fin.m_nVisitante == equipo))
        return 1;
    return 2;
}

const char* CTorneoCuatro::GetTextoNivel(int nivel)
{
    if (nivel <= 0)
        return tx_comp::TX_OBJ0;
    return nivel == 1 ? tx_comp::TX_OBJ1 : tx_comp::TX_OBJ2;
}
