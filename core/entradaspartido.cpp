// Each squad player's entry in a match's player statistics, through a small table of the entries'
// player ids: a match names some forty players and a squad asks for twenty or so.
#include "core/entradaspartido.h"

#include <cstdint>

#include "core/jugador.h"
#include "core/partido.h"

CEntradasPartido::CEntradasPartido(const CPartido& partido, const CLista<CJugador*>& plantilla)
    : m_aEntradas(plantilla.GetNum())
{
    const int local = partido.m_aEstadisticasLocal.GetNum();
    const int total = local + partido.m_aEstadisticasVisitante.GetNum();
    // Open addressing, never more than half full: an id's cell holds its first entry, and a search
    // ends at that cell or at an empty one. An empty cell holds the stand-in entry, which is given
    // the id searched for before each search: the probe stops at a cell whose entry names the id,
    // and whether it is a real one is a choice, not a jump (half the squad has no entry).
    int bits = 6;
    while ((1 << bits) < 2 * total)
        ++bits;
    const uint32_t mascara = (1u << bits) - 1;
    CEstadisticasPartidoJugador vacia;
    CBufferPila<const CEstadisticasPartidoJugador*, 64> celdas(1 << bits);
    for (uint32_t c = 0; c <= mascara; ++c)
        celdas[static_cast<int>(c)] = &vacia;
    auto buscar = [&](uint16_t id) {
        vacia.m_nIdJugador = id;
        uint32_t c = (static_cast<uint32_t>(id) * 2654435761u) >> (32 - bits);
        while (celdas[static_cast<int>(c)]->m_nIdJugador != id)
            c = (c + 1) & mascara;
        return static_cast<int>(c);
    };
    for (int k = 0; k < total; ++k) {
        const CEstadisticasPartidoJugador& e =
            k < local ? partido.m_aEstadisticasLocal[k] : partido.m_aEstadisticasVisitante[k - local];
        const int c = buscar(e.m_nIdJugador);
        if (celdas[c] == &vacia)
            celdas[c] = &e;
    }
    for (int i = 0; i < plantilla.GetNum(); ++i) {
        const CEstadisticasPartidoJugador* e = celdas[buscar(static_cast<uint16_t>(plantilla[i]->m_nId))];
        // Null for the stand-in, by a mask (a compiler makes a jump of the plain choice).
        const uintptr_t real = static_cast<uintptr_t>(0) - static_cast<uintptr_t>(e != &vacia);
        m_aEntradas[i] = reinterpret_cast<const CEstadisticasPartidoJugador*>(reinterpret_cast<uintptr_t>(e) & real);
    }
}
