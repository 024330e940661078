// Each squad player's entry in a match's player statistics, through a small table of the entries'
// player ids: a match names some forty players and a squad asks for twenty or so.
#include "core/entradaspartido.h"

#include "core/jugador.h"

namespace {

// Open addressing, never more than half full: the table's size in bits for a match's entries.
int BitsTablaEntradas(const CPartido& partido)
{
    const int total = partido.m_aEstadisticasLocal.GetNum() + partido.m_aEstadisticasVisitante.GetNum();
    int bits = 6;
    while ((1 << bits) < 2 * total)
        ++bits;
    return bits;
}

thread_local CEntradasCompartidas* s_pEntradasAbiertas = nullptr;

}  // namespace

CTablaEntradasPartido::CTablaEntradasPartido(const CPartido& partido)
    : m_pPartido(&partido),
      m_apDatos{partido.m_aEstadisticasLocal.GetDatos(), partido.m_aEstadisticasVisitante.GetDatos()},
      m_anNum{partido.m_aEstadisticasLocal.GetNum(), partido.m_aEstadisticasVisitante.GetNum()},
      m_nBits(BitsTablaEntradas(partido)),
      m_nMascara((1u << m_nBits) - 1),
      m_aCeldas(1 << m_nBits)
{
    // An id's cell holds its first entry, and a search ends at that cell or at an empty one. An
    // empty cell holds the stand-in entry, which is given the id searched for before each search:
    // the probe stops at a cell whose entry names the id, and whether it is a real one is a
    // choice, not a jump (half the squad has no entry).
    for (uint32_t c = 0; c <= m_nMascara; ++c)
        m_aCeldas[static_cast<int>(c)] = &m_Vacia;
    const int local = m_anNum[0];
    const int total = local + m_anNum[1];
    for (int k = 0; k < total; ++k) {
        const CEstadisticasPartidoJugador& e =
            k < local ? partido.m_aEstadisticasLocal[k] : partido.m_aEstadisticasVisitante[k - local];
        const int c = Celda(e.m_nIdJugador);
        if (m_aCeldas[c] == &m_Vacia)
            m_aCeldas[c] = &e;
    }
}

int CTablaEntradasPartido::Celda(uint16_t id)
{
    m_Vacia.m_nIdJugador = id;
    uint32_t c = (static_cast<uint32_t>(id) * 2654435761u) >> (32 - m_nBits);
    while (m_aCeldas[static_cast<int>(c)]->m_nIdJugador != id)
        c = (c + 1) & m_nMascara;
    return static_cast<int>(c);
}

const CEstadisticasPartidoJugador* CTablaEntradasPartido::Buscar(uint16_t id)
{
    const CEstadisticasPartidoJugador* e = m_aCeldas[Celda(id)];
    // Null for the stand-in, by a mask (a compiler makes a jump of the plain choice).
    const uintptr_t real = static_cast<uintptr_t>(0) - static_cast<uintptr_t>(e != &m_Vacia);
    return reinterpret_cast<const CEstadisticasPartidoJugador*>(reinterpret_cast<uintptr_t>(e) & real);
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
    for (int i = 0; i < plantilla.GetNum(); ++i)
        m_aEntradas[i] = tabla.Buscar(static_cast<uint16_t>(plantilla[i]->m_nId));
}
