// The three-team summer tournaments: the host and two invited clubs meet once each on three
// consecutive days at the host's ground, and a small table over the three matches names the
// champion.
#include "competitions/enlacepantallascomp.h"
#include "competitions/verano/torneoverano.h"
#include "core/contexto.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_es_t.h"

namespace {
// A side's goals in a match including its shoot-out goals, as a byte.
uint8_t GolesConPenaltisTres(const CPartido& p, uint16_t equipo)
{
    // A club that is on neither side keeps 0. A 1-1 draw with a 4-3 shoot-out gives 5 for the home
    // side and 4 for the visitor.
    int g = 0;
    if (p.m_nLocal == equipo)
        g = p.m_nGolesLocal + (p.m_bPenaltisJugados ? p.m_nPenaltisLocal : 0);
    else if (p.m_nVisitante == equipo)
        g = p.m_nGolesVisitante + (p.m_bPenaltisJugados ? p.m_nPenaltisVisitante : 0);
    // The cap keeps a large sum from wrapping in the byte: 300 would become 44, but gives 254. The
    // value 255 is never returned.
    return static_cast<uint8_t>(g > 254 ? 254 : g);
}

// One club's row while Lider goes through the entrants. Shoot-out goals have a column of their
// own, so they don't alter the goal difference.
struct CFilaTres {
    uint16_t equipo = 0;
    int ganados = 0, favor = 0, contra = 0, penaltis = 0;
};
}  // namespace

// The matches are H-I1, I1-I2 and H-I2, so each club plays twice and rests on one day, the host on
// the second. ProcesarFecha relies on this order when it fills the first-leg goals of the last
// match.
void CTorneoTres::PonerFixtures()
{
    const uint16_t H = Anfitrion();
    const uint16_t locales[3] = {H, m_anInvitados[0], H};
    const uint16_t visitantes[3] = {m_anInvitados[0], m_anInvitados[1], m_anInvitados[1]};
    for (int i = 0; i < kNumPartidos; ++i) {
        m_aPartidos[i].m_nLocal = locales[i];
        m_aPartidos[i].m_nVisitante = visitantes[i];
        m_aPartidos[i].m_nEstadio = H;
    }
}

// Builds a row for each entrant and keeps only the best so far, with no sorting. Rows are compared
// by wins, goal difference, goals scored and shoot-out goals, in that order. With H-I1 1-0, I1-I2
// 2-0 and H-I2 0-1 each club has one win; the differences are 0 for H, +1 for I1 and -1 for I2, so
// I1 leads. With no entrants the answer is 0.
uint16_t CTorneoTres::Lider(const CPartido* partidos, int nPartidos, const uint16_t* entrantes, int nEntrantes)
{
    CFilaTres lider;
    for (int e = 0; e < nEntrantes; ++e) {
        CFilaTres f;
        f.equipo = entrantes[e];
        for (int i = 0; i < nPartidos; ++i) {
            const CPartido& p = partidos[i];
            if (p.m_nLocal != f.equipo && p.m_nVisitante != f.equipo)
                continue;
            const bool local = p.m_nLocal == f.equipo;
            // Ganador() gives 1 for the home side and 2 for the visitor, so the code to look for
            // depends on where the club played.
            f.ganados += p.Ganador() == (local ? 1 : 2) ? 1 : 0;
            f.favor += local ? p.m_nGolesLocal : p.m_nGolesVisitante;
            f.contra += local ? p.m_nGolesVisitante : p.m_nGolesLocal;
            if (p.m_bPenaltisJugados)
                f.penaltis += local ? p.m_nPenaltisLocal : p.m_nPenaltisVisitante;
        }
        // The first entrant becomes the leader without a comparison, so the blank starting row
        // never competes.
        if (e == 0) {
            lider = f;
            continue;
        }
        bool mejor;
        if (f.ganados != lider.ganados)
            mejor = f.ganados > lider.ganados;
        else if (f.favor - f.contra != lider.favor - lider.contra)
            mejor = f.favor - f.contra > lider.favor - lider.contra;
        else if (f.favor != lider.favor)
            mejor = f.favor > lider.favor;
        else
            mejor = f.penaltis > lider.penaltis;
        // Each comparison is strict, so a club level on everything does not displace an earlier
        // one. The order of the entrants is therefore the last tie-break.
        if (mejor)
            lider = f;
    }
    return lider.equipo;
}

bool CTorneoTres::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    if (!m_bPartidos)
        return false;
    // There is no draw here: the first preparing call fills the fixed list, and an empty home club
    // in the first match shows that it is still to be done.
    if (preparar && !m_aPartidos[0].m_nLocal)
        PonerFixtures();
    if (preparar) {
        // A club of the day's matches that plays another competition that day sends that day
        // and the later ones on to the first day its clubs are free.
        const CPartido* delDia[kNumPartidos] = {};
        for (int i = 0; i < kNumPartidos; ++i)
            delDia[i] = fecha == m_aFechas[i] ? &m_aPartidos[i] : nullptr;
        if (AplazarDia(fecha, delDia, kNumPartidos, m_aFechas, 3))
            return false;
    }
    bool alguno = false;
    for (int i = 0; i < kNumPartidos; ++i) {
        CPartido& p = m_aPartidos[i];
        // A match already played is passed over, so calling again for the same date neither
        // replays it nor names the champion twice.
        if (!(fecha == m_aFechas[i]) || p.m_bJugado)
            continue;
        alguno = true;
        if (preparar) {
            p.CalcularTaquilla(100, -1, -1, -1);
            p.m_bPenaltis = 1;
            p.m_bProrroga = 0;
            CContextoJuego::m_nCambiosDia |= 0x4000;
            if (i == 2) {
                // The earlier matches count as the first leg of the last one.
                p.m_nIdaLocal = GolesConPenaltisTres(m_aPartidos[0], Anfitrion());
                // The last match is H against the second invited club, whose earlier match was the
                // second one, while the host's was the first. If I1-I2 ended 1-1 and I2 won the
                // shoot-out 4-3, the visitor's figure here is 5.
                p.m_nIdaVisitante = GolesConPenaltisTres(m_aPartidos[1], m_anInvitados[1]);
            }
        }
        JugarPartido(p, preparar);
        // The table is read only once the last match has a result. No runner-up is stored for this
        // kind of tournament.
        if (!preparar && i == 2 && p.m_bJugado) {
            // Three places are enough: GetNumEquipos counts the host and at most two invited
            // clubs.
            uint16_t entrantes[3];
            const int n = GetNumEquipos();
            for (int e = 0; e < n; ++e)
                entrantes[e] = GetEquipo(e);
            // GetEquipo(0) is the host, so a complete tie in Lider goes to the host first and then
            // to the first invited club.
            m_nCampeon = Lider(m_aPartidos, kNumPartidos, entrantes, n);
            PantallasComp::MostrarPantallaCompeticion(IdActual(), m_nCampeon);
        }
    }
    return alguno;
}

char* CTorneoTres::DescribirFecha(int32_t, const CNXDate& fecha, char* buffer, int tam)
{
    if (fecha == m_aFechas[1])
        return MiembrosComunes::CopiarTexto(tx_comp::TX_PART2, buffer, tam);
    if (fecha == m_aFechas[2])
        return MiembrosComunes::CopiarTexto(tx_comp::TX_PART3, buffer, tam);
    // The first day's text also serves for any date that is neither the second nor the third day.
    return MiembrosComunes::CopiarTexto(tx_comp::TX_PART1, buffer, tam);
}

bool CTorneoTres::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    if (!m_bPartidos || !equipo)
        return false;
    for (int i = 0; i < kNumPartidos; ++i) {
        CPartido& p = m_aPartidos[i];
        // The date alone is not enough, since one of the three clubs rests each day and must get
        // no match.
        if (fecha == m_aFechas[i] && (p.m_nLocal == equipo || p.m_nVisitante == equipo)) {
            pPartido = &p;
            DescribirFecha(0, fecha, texto, tam);
            return true;
        }
    }
    return false;
}

// The level is ignored: whatever the result, the objective has the same text.
const char* CTorneoTres::GetTextoNivel(int) { return tx_comp_es_t::TEXTO_PARTICIPAR; }
