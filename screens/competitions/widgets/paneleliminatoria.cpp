// The tie panel of the quarter-final screens.
#include "screens/competitions/widgets/paneleliminatoria.h"

#include <cstdio>

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/paises.h"
#include "platform/lienzo/gfx/contexto.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"

namespace {

// Builds the panel of one knock-out tie and draws it from the panel's own copies of two matches.
// Crear stores the copies and clears the played flag of a match that may not be shown, so
// PaintWindow hides a result by that flag alone. PaintWindow takes the left and right teams from
// the first match, works out from the flags and the mode which columns are filled, then the
// winner, and from the winner the colours. The second match is read with its sides swapped, its
// home side being the right team.
CGFXSurface* PanelEliminatoriaBandera(const CEquipo* e)
{
    // A club that was not found or a null country list gives no flag, and PaintWindow then skips
    // the drawing.
    if (!e || !CContextoJuego::m_pListaPaises)
        return nullptr;
    return CContextoJuego::m_pListaPaises->GetBandera(e->m_nPais);
}

unsigned PanelEliminatoriaSinProrroga(uint8_t goles, uint8_t prorroga)
{
    // The goal count includes those of extra time: 3 goals with 1 in extra time give 2. The
    // comparison keeps odd input at 0, since 1 minus 2 cast to unsigned would print as 4294967295.
    return goles > prorroga ? static_cast<unsigned>(goles - prorroga) : 0u;
}

}  // namespace

bool CPanelEliminatoria::Crear(CRORIridow* padre, const CPunto& pos, const CPartido* primero,
                               const CPartido* segundo, bool mostrarPrimero, bool mostrarSegundo, bool replay,
                               bool soloPartido)
{
    if (!Create(padre, CRectangulo(pos, CTamano(458, 72)), "", 0x800, 0))
        return false;
    const CPartido vacio;
    // Copies are needed because the played flags are changed just below, which must not reach the
    // caller's records. Later changes to those records do not show until Crear runs again.
    m_primero.Copiar(primero ? *primero : vacio);
    m_segundo.Copiar(segundo ? *segundo : vacio);
    m_primero.m_bJugado = mostrarPrimero && m_primero.m_bJugado ? 1 : 0;
    m_segundo.m_bJugado = mostrarSegundo && m_segundo.m_bJugado ? 1 : 0;
    m_bReplay = replay;
    m_bSoloPartido = soloPartido;
    return true;
}

void CPanelEliminatoria::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    // The first match fixes the sides for the whole panel. A club that is not found loses its
    // badge, flag and name, but the figures are still drawn.
    CEquipo* izq = ClubPorId(m_primero.m_nLocal);
    CEquipo* der = ClubPorId(m_primero.m_nVisitante);

    // 1. Badges and flags.
    if (CGFXSurface* s = der ? der->GetEscudoMini() : nullptr; s && !s->IsEmpty())
        dc.DrawBitmapEx(*s, 393, 9, 16, 0, 0, 256);
    if (CGFXSurface* s = izq ? izq->GetEscudoMini() : nullptr; s && !s->IsEmpty())
        dc.DrawBitmapEx(*s, 5, 9, 16, 0, 0, 256);
    if (CGFXSurface* s = PanelEliminatoriaBandera(izq); s && !s->IsEmpty())
        dc.DrawBitmapEx(*s, 58, 12, 16, 0, 0, 256);
    if (CGFXSurface* s = PanelEliminatoriaBandera(der); s && !s->IsEmpty())
        dc.DrawBitmapEx(*s, 355, 12, 16, 0, 0, 256);

    // 2. Which columns show.
    const bool p1 = m_primero.m_bJugado != 0;
    // In replay mode a second match with both team ids set means that a replay has been arranged;
    // a zero id means there is none.
    const bool segundoConEquipos = m_segundo.m_nLocal != 0 && m_segundo.m_nVisitante != 0;
    bool s = false;
    bool d = false;
    if (m_bReplay) {
        s = segundoConEquipos && m_segundo.m_bJugado;
        // The total waits for an arranged replay. With a first match played and no replay arranged
        // it shows at once; with one arranged but unplayed or hidden, the tie stays open and no
        // winner is marked.
        d = p1 && (!segundoConEquipos || m_segundo.m_bJugado);
    } else if (m_bSoloPartido) {
        // A single match fills all three columns from the same record, so they appear together.
        s = d = p1;
    } else {
        s = m_segundo.m_bJugado != 0;
        d = p1 && s;
    }

    // 3. Captions.
    dc.SetFont("helneb11");
    const char* titulos[3] = {tx_MIXED::TX_IDA, tx_MIXED::TX_VUELTA, tx_MIXED::TX_TOTAL};
    if (m_bSoloPartido) {
        titulos[0] = tx_MIXED::TX_RESU_ABRE;
        titulos[1] = tx_MIXED::TX_PRORR;
    } else if (m_bReplay) {
        titulos[0] = tx_MIXED::TX_RESU_ABRE;
        titulos[1] = tx_MIXED::TX_REPLAY;
    }
    const int xTitulo[3][2] = {{55, 164}, {169, 278}, {282, 391}};
    for (int i = 0; i < 3; ++i) {
        dc.SetColorFG(CColor(i < 2 ? 0xFFFFFFu : kColorTotal));
        dc.Text(CRectangulo(xTitulo[i][0], 42, xTitulo[i][1], 55), titulos[i], 0);
    }

    // 4. The winner: 0 none, 1 the left team, 2 the right team.
    int ganador = 0;
    if (d) {
        if (m_bReplay) {
            // A decisive first match settles the tie. Otherwise the replay does, with sides
            // swapped: its winner 1 is the right team, so ganador becomes 2, and any other answer
            // gives 1.
            const int g = m_primero.Ganador();
            if (g == 1 || g == 2)
                ganador = g;
            else if (s)
                ganador = m_segundo.Ganador() == 1 ? 2 : 1;
        } else if (m_bSoloPartido) {
            ganador = m_primero.Ganador() == 1 ? 1 : 2;
        } else {
            // Over two legs the second match's Ganador names the winner of the tie; the sums
            // written in step 10 are not compared. Its side 2 is the left team, hence the swap,
            // and any other answer leaves both sides in the neutral colour.
            const int g = m_segundo.Ganador();
            ganador = g == 2 ? 1 : g == 1 ? 2 : 0;
        }
    }

    // 5. Colours of the names and of the numbers of each side.
    CColor nombre[3] = {CColor(kColorTexto), CColor(kColorTexto), CColor(kColorTexto)};  // by side 1, 2
    CColor cifras[3] = {CColor(kColorTexto), CColor(kColorTexto), CColor(kColorTexto)};
    if (ganador) {
        // Sides are 1 and 2, so 3 minus the winner is the other one; entry 0 of the colour arrays
        // is never read.
        const int perdedor = 3 - ganador;
        nombre[ganador] = CColor(0);
        // In a single match only the winner's name changes colour; the figures and the loser's
        // name keep the text colour.
        if (!m_bSoloPartido) {
            cifras[ganador] = CColor(0);
            nombre[perdedor] = cifras[perdedor] = CColor(kColorPerdedor);
        }
    }

    // Names, dashes and figures in their colours where those read on what lies beneath (a page's
    // background may carry no light panel for them: the sample world's are dark), else in black or
    // white; the human club's orange gives way to its dark form on a light panel.
    auto texto = [&dc](const CRectangulo& rc, int flags, CColor c, const char* t) {
        CColor legible = dc.ColorLegible(rc, c);
        // A result different from the colour asked for means the orange was refused here. The dark
        // form goes through the same test, so it too may end as black or white.
        if (c == CColor(kColorHumano) && legible != c)
            legible = dc.ColorLegible(rc, CColor(kColorHumanoOscuro));
        dc.SetColorFG(legible);
        dc.Text(rc, t, flags);
    };

    // 6. Names.
    if (izq)
        texto(CRectangulo(92, 9, 222, 36), 0, izq->EsHumano() ? CColor(kColorHumano) : nombre[1], izq->GetNombreCorto());
    if (der)
        texto(CRectangulo(225, 9, 355, 36), 0, der->EsHumano() ? CColor(kColorHumano) : nombre[2], der->GetNombreCorto());

    // 7. Dashes.
    if (p1)
        texto(CRectangulo(103, 55, 113, 78), 0, CColor(kColorPerdedor), "-");
    if (s)
        texto(CRectangulo(214, 55, 224, 78), 0, CColor(kColorPerdedor), "-");
    if (d)
        texto(CRectangulo(328, 55, 338, 78), 0, CColor(kColorPerdedor), "-");

    auto numero = [&texto](const CRectangulo& rc, int flags, CColor c, unsigned n) {
        // Room for the longest 32-bit unsigned value, ten digits, and the terminator.
        char cifra[12];
        std::snprintf(cifra, sizeof(cifra), "%u", n);
        texto(rc, flags, c, cifra);
    };
    const CRectangulo totalIzq(303, 55, 328, 78);
    const CRectangulo totalDer(340, 55, 365, 78);

    // 8. First column.
    if (p1) {
        // A single match shows the score before extra time here, as extra time has the second
        // column to itself.
        const unsigned a = m_bSoloPartido ? PanelEliminatoriaSinProrroga(m_primero.m_nGolesLocal, m_primero.m_nGolesProrrogaLocal)
                                          : m_primero.m_nGolesLocal;
        const unsigned b = m_bSoloPartido
                               ? PanelEliminatoriaSinProrroga(m_primero.m_nGolesVisitante, m_primero.m_nGolesProrrogaVisitante)
                               : m_primero.m_nGolesVisitante;
        numero(CRectangulo(79, 55, 104, 78), GFX_TXT_DERECHA, cifras[1], a);
        numero(CRectangulo(115, 55, 140, 78), GFX_TXT_IZQUIERDA, cifras[2], b);
        if (m_bReplay && !s) {
            // Settled by the first match: its score is the total.
            if (ganador) {
                // With a replay still awaited ganador is 0, so the total stays blank and only the
                // first score is seen.
                numero(totalIzq, GFX_TXT_DERECHA, cifras[1], a);
                numero(totalDer, GFX_TXT_IZQUIERDA, cifras[2], b);
            }
            return;
        }
    }

    // 9. Second column.
    if (s) {
        if (!m_bSoloPartido) {
            // Written as played: the second match's home side is the right team.
            numero(CRectangulo(204, 55, 229, 78), GFX_TXT_IZQUIERDA, cifras[2], m_segundo.m_nGolesLocal);
            // The two fields overlap, but each figure is set against its outer edge, which leaves
            // the middle to the dash.
            numero(CRectangulo(209, 55, 234, 78), GFX_TXT_DERECHA, cifras[1], m_segundo.m_nGolesVisitante);
        } else if (m_primero.m_bProrrogaJugada) {
            // Here both figures come from the first match, so the home side is the left team and
            // the colours are not swapped as they are above. Without extra time the column keeps
            // only its dash.
            numero(CRectangulo(204, 55, 229, 78), GFX_TXT_IZQUIERDA, cifras[1], m_primero.m_nGolesProrrogaLocal);
            numero(CRectangulo(209, 55, 234, 78), GFX_TXT_DERECHA, cifras[2], m_primero.m_nGolesProrrogaVisitante);
        }
        if (m_bReplay) {
            // The replay's score is the total, each team on its own side.
            if (ganador) {
                numero(totalIzq, GFX_TXT_DERECHA, cifras[1], m_segundo.m_nGolesVisitante);
                numero(totalDer, GFX_TXT_IZQUIERDA, cifras[2], m_segundo.m_nGolesLocal);
            }
            return;
        }
    }
    if (m_bReplay)
        return;

    // 10. Total.
    if (d && (!m_bSoloPartido || m_primero.m_bProrrogaJugada)) {
        // The stored goals of a single match are already the total: 2 goals with 1 in extra time
        // read 1, 1 and 2 across the columns. Two legs are added crosswise: 1-0 and then 2-1 give
        // 1+1=2 on the left and 0+2=2 on the right.
        const unsigned a = m_bSoloPartido ? m_primero.m_nGolesLocal
                                          : static_cast<unsigned>(m_primero.m_nGolesLocal) + m_segundo.m_nGolesVisitante;
        const unsigned b = m_bSoloPartido ? m_primero.m_nGolesVisitante
                                          : static_cast<unsigned>(m_primero.m_nGolesVisitante) + m_segundo.m_nGolesLocal;
        numero(totalIzq, GFX_TXT_DERECHA, cifras[1], a);
        numero(totalDer, GFX_TXT_IZQUIERDA, cifras[2], b);
    }
}
