// Each squad player's entry in a match's player statistics, through this thread's index of player
// ids (a byte for every id), or for a match of very many entries a small table of their ids: a
// match names some forty players and a squad asks for twenty or so.
#include "core/entradaspartido.h"

#include <algorithm>
#include <vector>

#include "core/jugador.h"

namespace {

// Open addressing, never more than half full: the table's size in bits for a match's entries.
int BitsTablaEntradas(int total)
{
    int bits = 6;
    while ((1 << bits) < 2 * total)
        ++bits;
    return bits;
}

thread_local CEntradasCompartidas* s_pEntradasAbiertas = nullptr;

// This thread's index of player ids for the entries' tables (made at its first use), and whether
// a table holds it.
struct CIndiceIdsEntradas {
    std::vector<uint8_t> m_aNumero;
    bool m_bEnUso = false;
};
thread_local CIndiceIdsEntradas s_IndiceIdsEntradas;

// The index's bytes, at the thread's first table.
[[gnu::cold, gnu::noinline]] void CrearIndiceIdsEntradas(CIndiceIdsEntradas& indice)
{
    indice.m_aNumero.resize(size_t{1} << 16);
}

// Whether a table of a match of `total` entries goes through the index: no other table holds it,
// and a byte numbers them all.
bool TablaPorIndice(int total)
{
    return total <= CTablaEntradasPartido::kMaxPorIndice && !s_IndiceIdsEntradas.m_bEnUso;
}

}  // namespace

CTablaEntradasPartido::CTablaEntradasPartido(const CPartido& partido)
    : m_pPartido(&partido),
      m_apDatos{partido.m_aEstadisticasLocal.GetDatos(), partido.m_aEstadisticasVisitante.GetDatos()},
      m_anNum{partido.m_aEstadisticasLocal.GetNum(), partido.m_aEstadisticasVisitante.GetNum()},
      m_aCeldas(TablaPorIndice(m_anNum[0] + m_anNum[1]) ? 0 : 1 << BitsTablaEntradas(m_anNum[0] + m_anNum[1]))
{
    const int total = m_anNum[0] + m_anNum[1];
    CIndiceIdsEntradas& indice = s_IndiceIdsEntradas;
    if (TablaPorIndice(total)) {
        // Numbered in order, each id's first entry keeps its number: a look-up is one read of the
        // index and one of the numbers' table.
        if (indice.m_aNumero.empty()) [[unlikely]]
            CrearIndiceIdsEntradas(indice);
        indice.m_bEnUso = true;
        // Locals, as a byte written through the index could be any field to the compiler.
        uint8_t* const numeros = indice.m_aNumero.data();
        const CEstadisticasPartidoJugador** porNumero = m_apPorNumero;
        uint16_t* marcado = m_anMarcados;
        *porNumero = nullptr;
        int numero = 0;
        for (int lado = 0; lado < 2; ++lado) {
            const CEstadisticasPartidoJugador* e = m_apDatos[lado];
            for (const CEstadisticasPartidoJugador* fin = e + m_anNum[lado]; e != fin; ++e) {
                *++porNumero = e;
                ++numero;
                const uint16_t id = e->m_nIdJugador;
                if (numeros[id] == 0) {
                    numeros[id] = static_cast<uint8_t>(numero);
                    *marcado++ = id;
                }
            }
        }
        m_nMarcados = static_cast<int>(marcado - m_anMarcados);
        m_pIndice = numeros;
        return;
    }

    LlenarCeldas(total);
}

// Out of line: a table goes through the index unless another holds it or the match names very many
// players.
[[gnu::cold, gnu::noinline]] void CTablaEntradasPartido::LlenarCeldas(int total)
{
    m_nBits = BitsTablaEntradas(total);
    m_nMascara = (1u << m_nBits) - 1;
    // An id's cell holds its first entry, and a search ends at that cell or at an empty one. An
    // empty cell holds the stand-in entry, which is given the id searched for before each search:
    // the probe stops at a cell whose entry names the id, and whether it is a real one is a
    // choice, not a jump (half the squad has no entry).
    std::fill_n(m_aCeldas.Datos(), m_nMascara + 1, &m_Vacia);
    for (int lado = 0; lado < 2; ++lado) {
        const CEstadisticasPartidoJugador* e = m_apDatos[lado];
        for (const CEstadisticasPartidoJugador* fin = e + m_anNum[lado]; e != fin; ++e) {
            const int c = Celda(e->m_nIdJugador);
            if (m_aCeldas[c] == &m_Vacia)
                m_aCeldas[c] = e;
        }
    }
}

CTablaEntradasPartido::~CTablaEntradasPartido()
{
    if (!m_pIndice)
        return;
    uint8_t* const numeros = m_pIndice;
    for (const uint16_t* id = m_anMarcados, *fin = m_anMarcados + m_nMarcados; id != fin; ++id)
        numeros[*id] = 0;
    s_IndiceIdsEntradas.m_bEnUso = false;
}

int CTablaEntradasPartido::Celda(uint16_t id)
{
    m_Vacia.m_nIdJugador = id;
    uint32_t c = (static_cast<uint32_t>(id) * 2654435761u) >> (32 - m_nBits);
    while (m_aCeldas[static_cast<int>(c)]->m_nIdJugador != id)
        c = (c + 1) & m_nMascara;
    return static_cast<int>(c);
}

const CEstadisticasPartidoJugador* CTablaEntradasPartido::BuscarEnCeldas(uint16_t id)
{
    const CEstadisticasPartidoJugador* e = m_aCeldas[Celda(id)];
    // Null for the stand-in, by a mask (a compiler makes a jump of the plain choice).
    const uintptr_t real = static_cast<uintptr_t>(0) - static_cast<uintptr_t>(e != &m_Vacia);
    return reinterpret_cast<const CEstadisticasPartidoJugador*>(reinterpret_cast<uintptr_t>(e) & real);
}

void CTablaEntradasPartido::BuscarPlantilla(const CLista<CJugador*>& plantilla,
                                            const CEstadisticasPartidoJugador** entradas)
{
    // The way of the table chosen once for the squad rather than at each player.
    CJugador* const* j = plantilla.GetDatos();
    const int n = plantilla.GetNum();
    if (const uint8_t* const indice = m_pIndice) {
        const CEstadisticasPartidoJugador* const* porNumero = m_apPorNumero;
        for (int i = 0; i < n; ++i)
            entradas[i] = porNumero[indice[static_cast<uint16_t>(j[i]->m_nId)]];
        return;
    }
    for (int i = 0; i < n; ++i)
        entradas[i] = BuscarEnCeldas(static_cast<uint16_t>(j[i]->m_nId));
}

bool CTablaEntradasPartido::De(const CPartido& partido) const
{
    return m_pPartido == &partido && m_apDatos[0] == partido.m_aEstadisticasLocal.GetDatos() &&
           m_anNum[0] == partido.m_aEstadisticasLocal.GetNum() &&
           m_apDatos[1] == partido.m_aEstadisticasVisitante.GetDatos() &&
           m_anNum[1] == partido.m_aEstadisticasVisitante.GetNum();
}

CEntradasCompartidas::CEntradasCompartidas(const CPartido& partido)
    : m_pAnterior(s_pEntradasAbiertas), m_Tabla(partido)
{
    s_pEntradasAbiertas = this;
}

CEntradasCompartidas::~CEntradasCompartidas()
{
    s_pEntradasAbiertas = m_pAnterior;
}

CTablaEntradasPartido* CEntradasCompartidas::Para(const CPartido& partido)
{
    CEntradasCompartidas* abiertas = s_pEntradasAbiertas;
    return abiertas && abiertas->m_Tabla.De(partido) ? &abiertas->m_Tabla : nullptr;
}

CEntradasPartido::CEntradasPartido(const CPartido& partido, const CLista<CJugador*>& plantilla)
    : m_aEntradas(plantilla.GetNum())
{
    if (CTablaEntradasPartido* abierta = CEntradasCompartidas::Para(partido)) {
        Llenar(*abierta, plantilla);
        return;
    }
    CTablaEntradasPartido propia(partido);
    Llenar(propia, plantilla);
}

void CEntradasPartido::Llenar(CTablaEntradasPartido& tabla, const CLista<CJugador*>& plantilla)
{
    tabla.BuscarPlantilla(plantilla, m_aEntradas.Datos());
}
