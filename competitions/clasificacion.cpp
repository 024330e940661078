// The base standings table: its arrays, the statistics over the match records and the base sort.
#include "competitions/clasificacion.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "competitions/entorno.h"
#include "competitions/totalescorrientes.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/memoria.h"
#include "platform/win/cadenas.h"

namespace {
// The cards counter of a player's match entry: booked plus sent off, so 2 for a player sent off
// (his second card). The entry's injury counters say nothing of discipline.
constexpr int kClasificacionContadorTarjetas = 12;

// A count of zero gives null rather than an empty block, which is why SetDatos and EsValida test
// the arrays before they use them. Nothing here sets the elements: they hold no usable values
// until SetDatos fills them.
template <class T>
T* ReservarArray(int n)
{
    if (n <= 0)
        return nullptr;
    T* p = static_cast<T*>(MemAllocFun(sizeof(T) * static_cast<std::size_t>(n)));
    if (!p)
        CGFXException::SinMemoria();
    return p;
}

// Goals of the team's side and of the rival's side in a match it played.
struct Marcador {
    int propios;
    int ajenos;
};

// The null test comes first because the match array may hold empty places. The statistics loops
// rely on it and dereference the record only after this has answered true.
bool Juega(const CPartido* p, uint32_t equipo)
{
    return p && p->m_bJugado && (p->m_nLocal == equipo || p->m_nVisitante == equipo);
}

// The team must be one of the two in the match: any id that is not the home side is read as the
// away side. A 2-1 result gives {2, 1} for the home team and {1, 2} for the visitors.
Marcador MarcadorDe(const CPartido& p, uint32_t equipo)
{
    if (p.m_nLocal == equipo)
        return {p.m_nGolesLocal, p.m_nGolesVisitante};
    return {p.m_nGolesVisitante, p.m_nGolesLocal};
}

uint32_t Rival(const CPartido& p, uint32_t equipo)
{
    return p.m_nLocal == equipo ? p.m_nVisitante : p.m_nLocal;
}

bool EnLista(uint32_t equipo, const uint16_t* lista, int n)
{
    for (int i = 0; i < n; ++i)
        if (lista[i] == equipo)
            return true;
    return false;
}

// The array holds the points for a win, a draw and a loss in that order. The caller chooses
// between the general set and the head-to-head one, so the two may differ.
int PuntosDe(const int16_t (&puntos)[3], const Marcador& m)
{
    return m.propios > m.ajenos ? puntos[0] : (m.propios == m.ajenos ? puntos[1] : puntos[2]);
}

// The home-and-away value of a match with the team's score `m` and its stadium.
int ValorMediaInglesaEn(const CPartido& p, const Marcador& m, uint16_t estadio)
{
    // A match at a neutral venue counts as away for both teams.
    if (p.m_nEstadio == estadio && p.m_nEstadio != 0)
        return m.propios > m.ajenos ? 0 : (m.propios == m.ajenos ? -2 : -3);
    // A home side whose stadium is 0 also ends here, since two zeros would otherwise pass for a
    // match at its own ground. An away win (+2) makes up for a home draw (-2).
    return m.propios > m.ajenos ? 2 : (m.propios == m.ajenos ? 0 : -1);
}

// Looks the stadium up again for each match. ContarTotales avoids that by taking each team's
// stadium once and calling ValorMediaInglesaEn directly.
int ValorMediaInglesa(const CPartido& p, uint32_t equipo)
{
    return ValorMediaInglesaEn(p, MarcadorDe(p, equipo), Entorno::EstadioDeEquipo(equipo));
}
}  // namespace

CClasificacion::CClasificacion(uint16_t nEquipos, uint16_t nPartidos) : m_nEquipos(nEquipos), m_nPartidos(nPartidos)
{
    // The destructor does not run when a constructor throws, so the arrays already obtained are
    // released here. Those not reached are still null from their initialisers, and the third needs
    // no release because nothing that can throw follows it.
    try {
        m_apPartidos = ReservarArray<CPartido*>(nPartidos);
        m_anEquipos = ReservarArray<uint16_t>(nEquipos);
        m_anValoresOrden = ReservarArray<uint16_t>(nEquipos);
    } catch (...) {
        MemFreeFun(m_apPartidos);
        MemFreeFun(m_anEquipos);
        throw;
    }
}

// Only the array of pointers is released; the match records themselves belong to the caller. The
// totals come from new[] and so go through SoltarTotales instead of MemFreeFun.
CClasificacion::~CClasificacion()
{
    MemFreeFun(m_apPartidos);
    MemFreeFun(m_anEquipos);
    MemFreeFun(m_anValoresOrden);
    SoltarTotales();
}

// The sort counter goes up even when running totals make a count unnecessary, so that the
// destructor's decrement always has its pair.
CClasificacion::CTotalesDuranteOrden::CTotalesDuranteOrden(CClasificacion& tabla) : m_Tabla(tabla)
{
    // Running totals, when the table has them, are read instead of a count.
    if (m_Tabla.m_nOrdenes++ == 0 && !m_Tabla.m_pCorrientes)
        m_Tabla.ContarTotales();
}

// Only the outermost sort drops the totals. From then on the statistics go back to the match
// records, so a result written after the sort is seen by the next question.
CClasificacion::CTotalesDuranteOrden::~CTotalesDuranteOrden()
{
    if (--m_Tabla.m_nOrdenes == 0)
        m_Tabla.SoltarTotales();
}

// Nulling m_aTotales is what sends Totales back to the running totals or to a count. Calling this
// with nothing held is harmless, and ContarTotales does so before it starts.
void CClasificacion::SoltarTotales()
{
    delete[] m_aTotales;
    m_aTotales = nullptr;
    delete[] m_aIndiceTotales;
    m_aIndiceTotales = nullptr;
    delete[] m_aPosicionPorId;
    m_aPosicionPorId = nullptr;
    m_nIdsCubiertos = 0;
}

// Needs the index filled and sorted by id and then position. The lower bound is the first entry of
// the id's run, hence the team's first position in the table.
int CClasificacion::PosicionEnIndice(uint32_t equipo) const
{
    const CPosicionId* inicio = m_aIndiceTotales;
    const CPosicionId* fin = inicio + m_nEquipos;
    const CPosicionId* it = std::lower_bound(inicio, fin, equipo,
                                             [](const CPosicionId& e, uint32_t id) { return e.id < id; });
    return it != fin && it->id == equipo ? it->posicion : -1;
}

void CClasificacion::ContarTotales()
{
    SoltarTotales();
    // The id range further down reads the first and last index entries, so at least one team is
    // required.
    if (!EsValida() || m_nEquipos == 0)
        return;
    // Without the room the statistics count over the matches, as outside a sort.
    m_aTotales = new (std::nothrow) CTotalesEquipo[m_nEquipos]();
    m_aIndiceTotales = new (std::nothrow) CPosicionId[m_nEquipos];
    std::unique_ptr<uint16_t[]> estadios(new (std::nothrow) uint16_t[m_nEquipos]);
    // Any of the three may have failed alone; releasing whatever was obtained keeps the totals
    // either complete or absent, never half built.
    if (!m_aTotales || !m_aIndiceTotales || !estadios) {
        SoltarTotales();
        return;
    }
    // A team listed twice is found at its first position, as a search of the team array finds it.
    for (int i = 0; i < m_nEquipos; ++i) {
        m_aIndiceTotales[i] = {m_anEquipos[i], static_cast<uint16_t>(i)};
        estadios[i] = Entorno::EstadioDeEquipo(m_anEquipos[i]);
    }
    std::sort(m_aIndiceTotales, m_aIndiceTotales + m_nEquipos, [](const CPosicionId& a, const CPosicionId& b) {
        return a.id != b.id ? a.id < b.id : a.posicion < b.posicion;
    });
    // Ids close together (a division's clubs) are found by a table read: the first position of an
    // id is the first of its run in the sorted index.
    const uint32_t minimo = m_aIndiceTotales[0].id;
    const uint32_t cubiertos = static_cast<uint32_t>(m_aIndiceTotales[m_nEquipos - 1].id) - minimo + 1;
    // The limit keeps the direct table in proportion to the number of teams. With 20 teams it is
    // 224 entries: ids 5 to 228 just fit, while ids 5 to 229 are left to the search of the sorted
    // index. A failed allocation also falls back to that search.
    if (cubiertos <= 8u * m_nEquipos + 64u) {
        m_aPosicionPorId = new (std::nothrow) int32_t[cubiertos];
        if (m_aPosicionPorId) {
            std::fill(m_aPosicionPorId, m_aPosicionPorId + cubiertos, -1);
            // Walking backwards lets the lowest position of a repeated id be written last and
            // stay.
            for (int i = m_nEquipos - 1; i >= 0; --i)
                m_aPosicionPorId[m_aIndiceTotales[i].id - minimo] = m_aIndiceTotales[i].posicion;
            m_nIdMinimo = minimo;
            m_nIdsCubiertos = cubiertos;
        }
    }
    // Adds one match to the totals of the team at position i, seen from that team's side. The
    // comparisons add 0 or 1, so exactly one of won, drawn and lost grows with each match.
    auto sumar = [&](int i, const CPartido& p, uint32_t equipo) {
        CTotalesEquipo& t = m_aTotales[i];
        const Marcador m = MarcadorDe(p, equipo);
        ++t.jugados;
        t.ganados += m.propios > m.ajenos;
        t.empatados += m.propios == m.ajenos;
        t.perdidos += m.propios < m.ajenos;
        t.puntos += PuntosDe(m_anPuntos, m);
        t.mediaInglesa += ValorMediaInglesaEn(p, m, estadios[i]);
        t.favor += m.propios;
        t.contra += m.ajenos;
    };
    for (int k = 0; k < m_nPartidos; ++k) {
        const CPartido* p = m_apPartidos[k];
        if (!p || !p->m_bJugado)
            continue;
        if (const int i = PosicionEnTotales(p->m_nLocal); i >= 0)
            sumar(i, *p, p->m_nLocal);
        // A match of a team against itself counts once, as its home side.
        if (const int i = PosicionEnTotales(p->m_nVisitante); i >= 0 && p->m_nVisitante != p->m_nLocal)
            sumar(i, *p, p->m_nVisitante);
    }
}

// Totales calls this only after testing that there are running totals; the pointer is not tested
// again.
const CClasificacion::CTotalesEquipo* CClasificacion::TotalesDeCorrientes(uint32_t equipo) const
{
    return m_pCorrientes->Totales(equipo);
}

// The pointers are copied but the records are not, so results written to them later show up in the
// statistics, and the records must outlive their use by the table. Without order values every team
// gets 0 and the last tie-break decides nothing.
void CClasificacion::SetDatos(const uint16_t* equipos, const uint16_t* valoresOrden, CPartido* const* partidos)
{
    if (!m_anEquipos || !equipos)
        return;
    std::memcpy(m_anEquipos, equipos, sizeof(uint16_t) * m_nEquipos);
    if (valoresOrden)
        std::memcpy(m_anValoresOrden, valoresOrden, sizeof(uint16_t) * m_nEquipos);
    else
        std::memset(m_anValoresOrden, 0, sizeof(uint16_t) * m_nEquipos);
    if (m_apPartidos) {
        if (partidos)
            std::memcpy(m_apPartidos, partidos, sizeof(CPartido*) * m_nPartidos);
        else
            std::memset(m_apPartidos, 0, sizeof(CPartido*) * m_nPartidos);
    }
    m_bValida = true;
}

// The match array is not required: a table made for zero matches has none and is still valid, with
// its loops running no turns.
bool CClasificacion::EsValida() const
{
    return m_bValida && m_anEquipos && m_anValoresOrden;
}

int CClasificacion::PosicionEquipo(uint32_t equipo) const
{
    if (!EsValida())
        return 0;
    for (int i = 0; i < m_nEquipos; ++i)
        if (m_anEquipos[i] == equipo)
            return i;
    return 0;
}

int CClasificacion::ValorOrden(uint32_t equipo) const
{
    if (!EsValida())
        return 0;
    for (int i = 0; i < m_nEquipos; ++i)
        if (m_anEquipos[i] == equipo)
            return m_anValoresOrden[i];
    return 0;
}

// Null from Totales means that no totals are held or that they lack this team; the count over the
// matches then answers. The other statistics of one team follow the same two paths, and testing
// validity in the loop condition gives 0 for an invalid table.
int CClasificacion::Puntos(uint32_t equipo) const
{
    if (const CTotalesEquipo* t = Totales(equipo))
        return t->puntos;
    int total = 0;
    for (int i = 0; EsValida() && i < m_nPartidos; ++i)
        if (Juega(m_apPartidos[i], equipo))
            total += PuntosDe(m_anPuntos, MarcadorDe(*m_apPartidos[i], equipo));
    return total;
}

int CClasificacion::PartidosJugados(uint32_t equipo) const
{
    if (const CTotalesEquipo* t = Totales(equipo))
        return t->jugados;
    int total = 0;
    for (int i = 0; EsValida() && i < m_nPartidos; ++i)
        if (Juega(m_apPartidos[i], equipo))
            ++total;
    return total;
}

int CClasificacion::PartidosGanados(uint32_t equipo) const
{
    if (const CTotalesEquipo* t = Totales(equipo))
        return t->ganados;
    int total = 0;
    for (int i = 0; EsValida() && i < m_nPartidos; ++i)
        if (Juega(m_apPartidos[i], equipo)) {
            const Marcador m = MarcadorDe(*m_apPartidos[i], equipo);
            total += m.propios > m.ajenos;
        }
    return total;
}

int CClasificacion::PartidosEmpatados(uint32_t equipo) const
{
    if (const CTotalesEquipo* t = Totales(equipo))
        return t->empatados;
    int total = 0;
    for (int i = 0; EsValida() && i < m_nPartidos; ++i)
        if (Juega(m_apPartidos[i], equipo)) {
            const Marcador m = MarcadorDe(*m_apPartidos[i], equipo);
            total += m.propios == m.ajenos;
        }
    return total;
}

int CClasificacion::PartidosPerdidos(uint32_t equipo) const
{
    if (const CTotalesEquipo* t = Totales(equipo))
        return t->perdidos;
    int total = 0;
    for (int i = 0; EsValida() && i < m_nPartidos; ++i)
        if (Juega(m_apPartidos[i], equipo)) {
            const Marcador m = MarcadorDe(*m_apPartidos[i], equipo);
            total += m.propios < m.ajenos;
        }
    return total;
}

uint32_t CClasificacion::GolesFavor(uint32_t equipo) const
{
    if (const CTotalesEquipo* t = Totales(equipo))
        return t->favor;
    uint32_t total = 0;
    for (int i = 0; EsValida() && i < m_nPartidos; ++i)
        if (Juega(m_apPartidos[i], equipo))
            total += MarcadorDe(*m_apPartidos[i], equipo).propios;
    return total;
}

uint32_t CClasificacion::GolesContra(uint32_t equipo) const
{
    if (const CTotalesEquipo* t = Totales(equipo))
        return t->contra;
    uint32_t total = 0;
    for (int i = 0; EsValida() && i < m_nPartidos; ++i)
        if (Juega(m_apPartidos[i], equipo))
            total += MarcadorDe(*m_apPartidos[i], equipo).ajenos;
    return total;
}

int CClasificacion::DiferenciaGoles(uint32_t equipo) const
{
    // Both counts are unsigned, so they are converted before subtracting: 10 for and 12 against
    // must give -2, not a huge positive number.
    if (const CTotalesEquipo* t = Totales(equipo))
        return static_cast<int>(t->favor) - static_cast<int>(t->contra);
    return static_cast<int>(GolesFavor(equipo)) - static_cast<int>(GolesContra(equipo));
}

uint32_t CClasificacion::GolesFavorContra(uint32_t equipo, uint32_t rival) const
{
    const uint16_t lista[1] = {static_cast<uint16_t>(rival)};
    return GolesFavorContraLista(equipo, lista, 1);
}

// The totals are not split by rival, so the list forms walk the matches even during a sort. A
// group of tied teams can be passed whole, including the team asked about, because only its rival
// is looked up in the list.
uint32_t CClasificacion::GolesFavorContraLista(uint32_t equipo, const uint16_t* lista, int n) const
{
    uint32_t total = 0;
    for (int i = 0; EsValida() && lista && i < m_nPartidos; ++i)
        if (Juega(m_apPartidos[i], equipo) && EnLista(Rival(*m_apPartidos[i], equipo), lista, n))
            total += MarcadorDe(*m_apPartidos[i], equipo).propios;
    return total;
}

uint32_t CClasificacion::GolesContraContra(uint32_t equipo, uint32_t rival) const
{
    const uint16_t lista[1] = {static_cast<uint16_t>(rival)};
    return GolesContraContraLista(equipo, lista, 1);
}

uint32_t CClasificacion::GolesContraContraLista(uint32_t equipo, const uint16_t* lista, int n) const
{
    uint32_t total = 0;
    for (int i = 0; EsValida() && lista && i < m_nPartidos; ++i)
        if (Juega(m_apPartidos[i], equipo) && EnLista(Rival(*m_apPartidos[i], equipo), lista, n))
            total += MarcadorDe(*m_apPartidos[i], equipo).ajenos;
    return total;
}

int CClasificacion::PuntosContraLista(uint32_t equipo, const uint16_t* lista, int n) const
{
    int total = 0;
    for (int i = 0; EsValida() && lista && i < m_nPartidos; ++i)
        if (Juega(m_apPartidos[i], equipo) && EnLista(Rival(*m_apPartidos[i], equipo), lista, n))
            total += PuntosDe(m_anPuntos, MarcadorDe(*m_apPartidos[i], equipo));
    return total;
}

// Gives one side's points only. To compare two teams, Precede asks twice with the arguments
// exchanged.
int CClasificacion::PuntosDirectos(uint32_t equipo, uint32_t rival) const
{
    int total = 0;
    for (int i = 0; EsValida() && i < m_nPartidos; ++i)
        if (Juega(m_apPartidos[i], equipo) && Rival(*m_apPartidos[i], equipo) == rival)
            total += PuntosDe(m_anPuntosDirectos, MarcadorDe(*m_apPartidos[i], equipo));
    return total;
}

// Goals at home or at a neutral listing do not enter: the team must be the record's visitor and
// the rival its home side. The opposite figure comes from exchanging the arguments.
uint32_t CClasificacion::GolesFueraEn(uint32_t equipo, uint32_t rival) const
{
    uint32_t total = 0;
    for (int i = 0; EsValida() && i < m_nPartidos; ++i) {
        const CPartido* p = m_apPartidos[i];
        if (p && p->m_bJugado && p->m_nVisitante == equipo && p->m_nLocal == rival)
            total += p->m_nGolesVisitante;
    }
    return total;
}

int CClasificacion::NumPartidosEntre(uint32_t a, uint32_t b) const
{
    int total = 0;
    for (int i = 0; EsValida() && i < m_nPartidos; ++i) {
        const CPartido* p = m_apPartidos[i];
        if (p && ((p->m_nLocal == a && p->m_nVisitante == b) || (p->m_nLocal == b && p->m_nVisitante == a)))
            ++total;
    }
    return total;
}

int CClasificacion::MediaInglesa(uint32_t equipo) const
{
    // Running totals keep the value only when asked to; the counted ones always do.
    if (const CTotalesEquipo* t = m_pCorrientes && !m_pCorrientes->ConMediaInglesa() ? nullptr : Totales(equipo))
        return t->mediaInglesa;
    int total = 0;
    for (int i = 0; EsValida() && i < m_nPartidos; ++i)
        if (Juega(m_apPartidos[i], equipo))
            total += ValorMediaInglesa(*m_apPartidos[i], equipo);
    return total;
}

int CClasificacion::MediaInglesaLista(uint32_t equipo, const uint16_t* lista, int n) const
{
    int total = 0;
    for (int i = 0; EsValida() && lista && i < m_nPartidos; ++i)
        if (Juega(m_apPartidos[i], equipo) && EnLista(Rival(*m_apPartidos[i], equipo), lista, n))
            total += ValorMediaInglesa(*m_apPartidos[i], equipo);
    return total;
}

// The result points into the caller's array, which SetHistorial does not copy, so that array must
// stay alive while averages are asked for.
const CHistorialPromedio* CClasificacion::BuscarHistorial(uint32_t equipo) const
{
    for (int i = 0; i < m_nHistorial; ++i)
        if (m_pHistorial[i].m_nEquipo == equipo)
            return &m_pHistorial[i];
    return nullptr;
}

// Points and matches are pooled before dividing, so longer seasons weigh more. Seasons of 50
// points in 38 matches and 60 in 38, plus 10 in 4 now, give 120 / 80 = 1.5. A team without history
// is rated on the current season alone.
float CClasificacion::Promedio(uint32_t equipo, bool conTemporadaActual) const
{
    const CHistorialPromedio* h = BuscarHistorial(equipo);
    int puntos = 0, partidos = 0;
    if (h) {
        puntos = h->m_nPuntos1 + h->m_nPuntos2;
        partidos = h->m_nPartidos1 + h->m_nPartidos2;
    }
    if (conTemporadaActual) {
        puntos += Puntos(equipo);
        partidos += PartidosJugados(equipo);
    } else if (!h) {
        return 0.0f;
    }
    if (partidos == 0)
        return 0.0f;
    return static_cast<float>(puntos) / static_cast<float>(partidos);
}

uint32_t CClasificacion::PuntosDisciplina(uint32_t equipo) const
{
    uint32_t primera = 0, segunda = 0;
    for (int i = 0; EsValida() && i < m_nPartidos; ++i) {
        const CPartido* p = m_apPartidos[i];
        if (!Juega(p, equipo))
            continue;
        const CListaEstadisticasJugador& lado = p->m_nLocal == equipo ? p->m_aEstadisticasLocal : p->m_aEstadisticasVisitante;
        for (const CEstadisticasPartidoJugador& e : lado) {
            const uint32_t tarjetas = e.m_Estadisticas.m_anContador[kClasificacionContadorTarjetas];
            primera += tarjetas;
            // The test is made per player and match, so bookings in two different matches never
            // add up to a sending-off. One player booked and another sent off give 3 cards and 1
            // sending-off: with weights 1 and 2, 3 + 2 = 5 points.
            segunda += tarjetas >= 2 ? 1u : 0u;
        }
    }
    return primera * static_cast<uint32_t>(m_anPesosTarjetas[0]) + segunda * static_cast<uint32_t>(m_anPesosTarjetas[1]);
}

int CClasificacion::CompararNombres(uint32_t a, uint32_t b)
{
    return CompararTextosNombre(Entorno::NombreDeEquipo(a), Entorno::NombreDeEquipo(b));
}

// Both texts must be non-null and zero-terminated. The terminator is lower than any letter, so a
// name goes before a longer one that begins with it. Unsigned characters keep accented letters
// above the plain ones instead of turning negative.
int CClasificacion::CompararTextosNombre(const char* na, const char* nb)
{
    for (;; ++na, ++nb) {
        const unsigned char ca = MayusculaAnsi(static_cast<unsigned char>(*na));
        const unsigned char cb = MayusculaAnsi(static_cast<unsigned char>(*nb));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

bool CClasificacion::Ordenar(uint16_t* orden)
{
    if (!orden || !EsValida())
        return false;
    // The holder needs a name so that it lives until the function returns; an unnamed temporary
    // would drop the totals before the first comparison.
    const CTotalesDuranteOrden totales(*this);
    // Insertion accepts an order that is not transitive, which head-to-head results can produce: A
    // beats B, B beats C, C beats A. std::sort requires a consistent order and must not be given
    // this comparison. In such a cycle the outcome depends on the team list's order.
    OrdenarPorInsercion(orden, [this](uint32_t a, uint32_t b) { return Precede(a, b); });
    return true;
}

bool CClasificacion::OrdenarPorPromedio(uint16_t*)
{
    return true;
}

bool CClasificacion::Precede(uint32_t a, uint32_t b)
{
    const int pa = Puntos(a), pb = Puntos(b);
    if (pa != pb)
        return pa > pb;
    // Reached only when level on points. If a wins 1-0 at home and loses 2-1 at b, both have 3
    // direct points and overall goals decide next; if those and the goal difference are level too,
    // a's one away goal against none puts it first.
    const int da = PuntosDirectos(a, b), db = PuntosDirectos(b, a);
    if (da != db)
        return da > db;
    const uint32_t ga = GolesFavor(a), gb = GolesFavor(b);
    if (ga != gb)
        return ga > gb;
    const int dga = DiferenciaGoles(a), dgb = DiferenciaGoles(b);
    if (dga != dgb)
        return dga > dgb;
    const uint32_t fa = GolesFueraEn(a, b), fb = GolesFueraEn(b, a);
    if (fa != fb)
        return fa > fb;
    // The strict comparison answers false both ways on a complete tie, so the insertion leaves the
    // two teams in the order of the team list.
    return ValorOrden(a) > ValorOrden(b);
}
