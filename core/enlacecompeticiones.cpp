// The database records' questions to the competitions, through the installed operations.
#include "core/enlacecompeticiones.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/contexto.h"
#include "core/listacompeticiones.h"

CEnlaceCompeticiones& EnlaceCompeticiones()
{
    static CEnlaceCompeticiones enlace;
    return enlace;
}

namespace {
const CEnlaceCompeticiones& E()
{
    return EnlaceCompeticiones();
}
}  // namespace

int NumCompeticiones()
{
    const CListaCompeticiones* lista = CContextoJuego::m_pCompeticiones;
    return lista ? lista->m_aCompeticiones.GetNum() : 0;
}

CCompeticion* CompeticionEnPosicion(int posicion)
{
    const CListaCompeticiones* lista = CContextoJuego::m_pCompeticiones;
    if (!lista || posicion < 0 || posicion >= lista->m_aCompeticiones.GetNum())
        return nullptr;
    return lista->m_aCompeticiones[posicion];
}

uint32_t IdDeCompeticion(const CCompeticion* competicion)
{
    return competicion && E().m_pId ? E().m_pId(competicion) : 0xFFFF;
}

namespace {

// The list's competitions by id, with what it was built from: the list, its stamp, the id
// operation and the list's array (where it lies and its length). Thread's own, as the game context.
// The ids from the smallest on, over a span of at most kSpanTabla, answer by a direct table; any
// id beyond it (ids far apart) is kept in a short list ordered by id.
struct CIndiceCompeticiones {
    static constexpr uint32_t kSpanTabla = 1u << 16;
    const CListaCompeticiones* lista = nullptr;
    uint64_t sello = 0;
    uint32_t (*fnId)(const CCompeticion*) = nullptr;
    CCompeticion* const* datos = nullptr;
    int num = 0;
    uint32_t base = 0;                             // the smallest id
    std::vector<int32_t> posiciones;               // id - base -> first position with that id, -1 none
    std::vector<std::pair<uint32_t, int>> resto;   // (id, first position) beyond the table, by id
};
thread_local CIndiceCompeticiones t_IndiceCompeticiones;

int BuscarPosicionLineal(const CListaCompeticiones& lista, uint32_t id)
{
    // The id operation and the array, taken once: asking a competition its id changes neither.
    uint32_t (*const fnId)(const CCompeticion*) = E().m_pId;
    CCompeticion* const* datos = lista.m_aCompeticiones.begin();
    const int num = lista.m_aCompeticiones.GetNum();
    for (int p = 0; p < num; ++p) {
        const CCompeticion* competicion = datos[p];
        if (competicion && (fnId ? fnId(competicion) : 0xFFFFu) == id)
            return p;
    }
    return -1;
}

void ConstruirIndice(CIndiceCompeticiones& x, const CListaCompeticiones& lista)
{
    const int num = lista.m_aCompeticiones.GetNum();
    x.lista = &lista;
    x.sello = lista.GetSello();
    x.fnId = E().m_pId;
    x.datos = lista.m_aCompeticiones.begin();
    x.num = num;
    x.posiciones.clear();
    x.resto.clear();
    std::vector<std::pair<uint32_t, int>> ids;
    ids.reserve(static_cast<std::size_t>(num));
    for (int p = 0; p < num; ++p)
        if (const CCompeticion* c = lista.m_aCompeticiones[p])
            ids.emplace_back(IdDeCompeticion(c), p);
    if (ids.empty())
        return;
    std::stable_sort(ids.begin(), ids.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    x.base = ids.front().first;
    const uint32_t span = std::min(ids.back().first - x.base, CIndiceCompeticiones::kSpanTabla - 1) + 1;
    x.posiciones.assign(span, -1);
    for (const auto& [id, p] : ids) {
        const uint32_t i = id - x.base;
        if (i >= span) {
            if (x.resto.empty() || x.resto.back().first != id)
                x.resto.emplace_back(id, p);
        } else if (x.posiciones[i] < 0) {
            x.posiciones[i] = p;
        }
    }
}

// Whether the index was built from that list as it is now (as far as can be seen without reading
// the competitions).
bool IndiceAlDia(const CIndiceCompeticiones& x, const CListaCompeticiones& lista)
{
    return x.lista == &lista && x.sello == lista.GetSello() && x.fnId == E().m_pId &&
           x.num == lista.m_aCompeticiones.GetNum() && x.datos == lista.m_aCompeticiones.begin();
}

// The first position of that id in the index; -1 when it holds none.
int PosicionEnIndice(const CIndiceCompeticiones& indice, uint32_t id)
{
    const uint32_t i = id - indice.base;
    if (i < indice.posiciones.size())
        return indice.posiciones[i];
    const auto it = std::lower_bound(indice.resto.begin(), indice.resto.end(), id,
                                     [](const std::pair<uint32_t, int>& e, uint32_t v) { return e.first < v; });
    return it != indice.resto.end() && it->first == id ? it->second : -1;
}

// The competition at that position when it has that id now, or null.
CCompeticion* SiTieneId(const CListaCompeticiones& lista, int p, uint32_t id)
{
    CCompeticion* c = p >= 0 ? lista.m_aCompeticiones[p] : nullptr;
    return c && IdDeCompeticion(c) == id ? c : nullptr;
}

// The search of whatever the table of an index in step does not answer: the index built again
// when out of step, an id beyond the table, and a miss or a hit that no longer holds (the array
// changed in place, a competition deleted and another made at its address, an id operation whose
// answers changed), searched for through the list.
[[gnu::cold, gnu::noinline]] CCompeticion* BuscarFueraDeLaTabla(const CListaCompeticiones& lista, uint32_t id)
{
    CIndiceCompeticiones& x = t_IndiceCompeticiones;
    if (!IndiceAlDia(x, lista))
        ConstruirIndice(x, lista);
    if (CCompeticion* c = SiTieneId(lista, PosicionEnIndice(x, id), id))
        return c;
    const int p = BuscarPosicionLineal(lista, id);
    if (p < 0)
        return nullptr;
    x.lista = nullptr;  // out of step: built again on the next search
    return lista.m_aCompeticiones[p];
}

// An id that an index in step holds no competition for: none unless the list says
// otherwise (an id operation whose answers changed), searched for through it as above.
[[gnu::noinline]] CCompeticion* BuscarAusente(const CListaCompeticiones& lista, uint32_t id)
{
    const int p = BuscarPosicionLineal(lista, id);
    if (p < 0)
        return nullptr;
    t_IndiceCompeticiones.lista = nullptr;  // out of step: built again on the next search
    return lista.m_aCompeticiones[p];
}

}  // namespace

CCompeticion* BuscarCompeticionPorId(uint32_t id)
{
    const CListaCompeticiones* lista = CContextoJuego::m_pCompeticiones;
    if (!lista)
        return nullptr;
    // An id of an index in step: its position, checked against the competition there; an id the
    // index holds no competition for goes straight to the search through the list.
    const CIndiceCompeticiones& x = t_IndiceCompeticiones;
    if (IndiceAlDia(x, *lista)) {
        const int p = PosicionEnIndice(x, id);
        if (p < 0)
            return BuscarAusente(*lista, id);
        if (CCompeticion* c = SiTieneId(*lista, p, id))
            return c;
    }
    return BuscarFueraDeLaTabla(*lista, id);
}

bool EsLigaCompeticion(CCompeticion* c)
{
    return c && E().m_pEsLiga && E().m_pEsLiga(c);
}

uint16_t PaisDeCompeticion(CCompeticion* c)
{
    return c && E().m_pPais ? E().m_pPais(c) : 0;
}

bool TieneParticipante(CCompeticion* c, uint32_t equipo)
{
    return c && E().m_pEsParticipante && E().m_pEsParticipante(c, equipo);
}

int NivelPorPorcentaje(CCompeticion* c, int porcentaje)
{
    return c && E().m_pNivelPorPorcentaje ? E().m_pNivelPorPorcentaje(c, porcentaje) : 0;
}

int PuestoActualEnCompeticion(uint32_t idCompeticion, uint32_t equipo)
{
    CCompeticion* c = BuscarCompeticionPorId(idCompeticion);
    return c && E().m_pPuestoActual ? E().m_pPuestoActual(c, equipo) : 0;
}

int PosicionEnCompeticion(CCompeticion* c, uint32_t equipo)
{
    return c && E().m_pPosicion ? E().m_pPosicion(c, equipo) : 0;
}

int PosicionPromedioEnCompeticion(CCompeticion* c, uint32_t equipo)
{
    return c && E().m_pPosicionPromedio ? E().m_pPosicionPromedio(c, equipo) : 0;
}

bool ObjetivoCumplidoEnCompeticion(CCompeticion* c, uint32_t equipo)
{
    return !c || !E().m_pObjetivoCumplido || E().m_pObjetivoCumplido(c, equipo);
}

bool ObjetivoFalladoEnCompeticion(CCompeticion* c, uint32_t equipo)
{
    return c && E().m_pObjetivoFallado && E().m_pObjetivoFallado(c, equipo);
}

int PuestoActual(CCompeticion* c, uint32_t equipo)
{
    return c && E().m_pPuestoActual ? E().m_pPuestoActual(c, equipo) : 0;
}

const char* NombreDeCompeticion(CCompeticion* c)
{
    const char* nombre = c && E().m_pNombre ? E().m_pNombre(c) : nullptr;
    return nombre ? nombre : "";
}

int GolesContraEnCompeticion(uint32_t idCompeticion, uint32_t equipo)
{
    CCompeticion* c = BuscarCompeticionPorId(idCompeticion);
    return c && E().m_pGolesContra ? E().m_pGolesContra(c, equipo) : 0;
}

bool EsPaisExtranjeroEnCompeticion(CCompeticion* c, uint32_t pais)
{
    return c && E().m_pEsPaisExtranjero && E().m_pEsPaisExtranjero(c, pais);
}

int JornadaDeFechaEnCompeticion(CCompeticion* c, const CNXDate& fecha)
{
    return c && E().m_pJornadaDeFecha ? E().m_pJornadaDeFecha(c, fecha) : -1;
}

bool FechasDeCompeticion(CCompeticion* c, CNXDate& primera, CNXDate& ultima)
{
    if (!c || !E().m_pFechas)
        return false;
    E().m_pFechas(c, primera, ultima);
    return true;
}
