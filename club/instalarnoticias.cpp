// The news store's operations installed for the team, player and weekly steps.
#include "club/instalarnoticias.h"

#include <algorithm>

#include "club/noticias.h"
#include "core/contexto.h"
#include "core/enlaceclub.h"
#include "core/enlaceequipo.h"
#include "core/partido.h"

namespace {

uint16_t Corto(int32_t v) { return static_cast<uint16_t>(v < 0 ? 0 : (v > 0xFFFF ? 0xFFFF : v)); }

// Whether the match being processed, between these two clubs, is the first leg of its tie: it
// carries the final's mark with the first leg's and need not end with a winner. It settles nothing,
// however it ends (a two-legged final's first leg named its winner the champion a week early).
bool EsPrimeraPierna(uint32_t equipoA, uint32_t equipoB)
{
    const CPartido* p = CContextoJuego::m_pPartidoActual;
    if (!p || !((p->m_nLocal == equipoA && p->m_nVisitante == equipoB) ||
                (p->m_nLocal == equipoB && p->m_nVisitante == equipoA)))
        return false;
    return p->EsPrimeraPierna();
}

// How a won tie (a final's news, type 0) was decided, from the match being processed, which the
// team's step files it for: E and F are the two sides' goals over the tie. A level tie went to the
// shoot-out or, with none played, to the away goals. 0 when the match is not this tie's.
uint32_t DesenlaceEliminatoria(uint32_t equipoA, uint32_t equipoB, int32_t e, int32_t f)
{
    using E = CEventoNoticia;
    const CPartido* p = CContextoJuego::m_pPartidoActual;
    if (!p || !((p->m_nLocal == equipoA && p->m_nVisitante == equipoB) ||
                (p->m_nLocal == equipoB && p->m_nVisitante == equipoA)))
        return 0;
    if (e == f) {
        if (!p->m_bPenaltisJugados)
            return E::DesenlaceFinal(E::kPorGolesFuera);
        const int local = p->m_nPenaltisLocal, visitante = p->m_nPenaltisVisitante;
        return E::DesenlaceFinal(E::kEnLosPenaltis, std::max(local, visitante), std::min(local, visitante));
    }
    return E::DesenlaceFinal(p->m_bProrrogaJugada ? E::kEnLaProrroga : E::kEnElTiempo);
}

// A match result's news (type 2) from the match being processed: the step gives the two sides'
// totals with the shoot-out's kicks added, and the news tells the match's own score and how a
// level one was settled. Leaves E and F as given and answers 0 when the match is not this one.
uint32_t DesenlaceResultado(uint32_t local, uint32_t visitante, int32_t& e, int32_t& f)
{
    using E = CEventoNoticia;
    const CPartido* p = CContextoJuego::m_pPartidoActual;
    if (!p || p->m_nLocal != local || p->m_nVisitante != visitante || !p->m_bJugado)
        return 0;
    e = p->m_nGolesLocal;
    f = p->m_nGolesVisitante;
    // A shoot-out after a level match is told; one after a second leg the other side won only
    // settled the tie, and the match is told by its score.
    if (p->m_bPenaltisJugados && e == f && p->m_nPenaltisLocal != p->m_nPenaltisVisitante)
        return E::DesenlaceFinal(E::kEnLosPenaltis, p->m_nPenaltisLocal, p->m_nPenaltisVisitante);
    if (p->m_bProrrogaJugada && e != f)
        return E::DesenlaceFinal(E::kEnLaProrroga);
    return 0;
}

// The steps give the player as "valor" and then the fee, E and F; a final names no player, and its
// player field carries how the tie was won.
void Noticia(uint32_t competicion, int tipo, uint32_t equipoA, uint32_t equipoB, uint32_t jugador, float valor,
             int32_t e, int32_t f)
{
    if (tipo == 0) {
        // A won tie is told by the match that settles it.
        if (EsPrimeraPierna(equipoA, equipoB))
            return;
        jugador = DesenlaceEliminatoria(equipoA, equipoB, e, f);
    }
    else if (tipo == 2)
        jugador = DesenlaceResultado(equipoA, equipoB, e, f);
    if (CContextoJuego::m_pNoticias && tipo >= 0)
        CContextoJuego::m_pNoticias->Anadir(competicion, static_cast<uint32_t>(tipo), equipoA, equipoB, jugador,
                                            valor, Corto(e), Corto(f));
}

void BorrarNoticiasGrupo(uint32_t competicion, int grupo, int tipo)
{
    if (CContextoJuego::m_pNoticias && tipo >= 0)
        CContextoJuego::m_pNoticias->BorrarTipo(competicion, grupo, static_cast<uint32_t>(tipo));
}

// A coach change: E is the new coach, F the dismissed one.
void NoticiaCambioEntrenador(uint32_t competicion, uint32_t equipo, uint32_t nuevo, uint32_t viejo)
{
    if (CContextoJuego::m_pNoticias)
        CContextoJuego::m_pNoticias->Anadir(competicion, 5, equipo, 0xFFFF, 0, 0.0f, Corto(static_cast<int32_t>(nuevo)),
                                            Corto(static_cast<int32_t>(viejo)));
}

void NoticiasSemanal()
{
    if (CContextoJuego::m_pNoticias)
        CContextoJuego::m_pNoticias->AvanzarSemana();
}

}  // namespace

void InstalarNoticias()
{
    EnlaceEquipo().m_pNoticia = Noticia;
    EnlaceEquipo().m_pBorrarNoticiasGrupo = BorrarNoticiasGrupo;
    EnlaceClub().m_pNoticiasSemanal = NoticiasSemanal;
    EnlaceClub().m_pNoticiaCambioEntrenador = NoticiaCambioEntrenador;
}
