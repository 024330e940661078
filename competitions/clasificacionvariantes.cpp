// The sort variants of the standings table: Spanish head-to-head, English, Italian with its
// mini-league, relegation averages and the league-base precedence.
#include "competitions/clasificacion.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "competitions/entorno.h"
#include "competitions/totalescorrientes.h"
#include "core/partido.h"
#include "platform/lienzo/lista.h"

// ---- Shared comparisons of the Spanish, English and Italian tables ----

// The comparisons below give each team a key of criteria in order, each higher-first (a criterion
// where lower goes first enters negated); the first criterion on which two teams differ decides,
// and a full tie goes to the names.

bool CClasificacionEsp::CompararGeneral(uint32_t a, uint32_t b, int puntosA, int puntosB)
{
    auto clave = [this](uint32_t t, int puntos) {
        return std::tuple(puntos == -1 ? Puntos(t) : puntos, DiferenciaGoles(t), GolesFavor(t),
                          -Entorno::RankingDeEquipo(t));
    };
    const auto ka = clave(a, puntosA), kb = clave(b, puntosB);
    return ka != kb ? ka > kb : CompararNombres(a, b) < 0;
}

int CClasificacionEsp::CompararBasico(uint32_t a, uint32_t b, int puntosA, int puntosB)
{
    if (puntosA == -1)
        puntosA = Puntos(a);
    if (puntosB == -1)
        puntosB = Puntos(b);
    if (puntosA != puntosB)
        return puntosA > puntosB ? 1 : 2;
    const int da = DiferenciaGoles(a), db = DiferenciaGoles(b);
    if (da != db)
        return da > db ? 1 : 2;
    return GolesFavor(a) >= GolesFavor(b) ? 1 : 2;
}

namespace {
// Goal difference of a in its matches against b.
int DiferenciaDirecta(const CClasificacion& t, uint32_t a, uint32_t b)
{
    return static_cast<int>(t.GolesFavorContra(a, b)) - static_cast<int>(t.GolesContraContra(a, b));
}

// Goal difference of a in its matches against the teams of a list.
int DiferenciaContraLista(const CClasificacion& t, uint32_t a, const uint16_t* lista, int n)
{
    return static_cast<int>(t.GolesFavorContraLista(a, lista, n)) -
           static_cast<int>(t.GolesContraContraLista(a, lista, n));
}

// Room for n values of T, zeroed: on the stack up to N of them (a table's runs and teams), on the
// heap beyond.
template <class T, std::size_t N>
class CEspacio {
public:
    explicit CEspacio(std::size_t n) : m_p(n <= N ? m_aLocal : Monton(n))
    {
        std::fill(m_p, m_p + n, T{});
    }
    CEspacio(const CEspacio&) = delete;
    CEspacio& operator=(const CEspacio&) = delete;
    T& operator[](std::size_t i) { return m_p[i]; }
    const T& operator[](std::size_t i) const { return m_p[i]; }
    T* data() { return m_p; }

private:
    T* Monton(std::size_t n)
    {
        m_aMonton.resize(n);
        return m_aMonton.data();
    }
    T m_aLocal[N];
    std::vector<T> m_aMonton;
    T* m_p;
};

// What the general comparison reads of a team (points, goal difference, goals for, ranking),
// taken once per sort; the name is looked up only for a full tie.
struct CClaveGeneralEquipo {
    int puntos, diferencia;
    uint32_t favor;
    int32_t ranking;
    const char* nombre;

    // The criteria in order, each higher-first (the ranking goes lower-first).
    auto Criterios() const { return std::tuple(puntos, diferencia, favor, -ranking); }
};

// A team's key from its totals when the table holds them (`t`, one read, the values the
// statistics give), from the statistics otherwise.
CClaveGeneralEquipo ClaveGeneralDe(const CClasificacion& tabla, const CClasificacion::CTotalesEquipo* t, uint32_t equipo)
{
    if (t)
        return {t->puntos, static_cast<int>(t->favor) - static_cast<int>(t->contra), t->favor,
                Entorno::RankingDeEquipo(equipo), nullptr};
    return {tabla.Puntos(equipo), tabla.DiferenciaGoles(equipo), tabla.GolesFavor(equipo),
            Entorno::RankingDeEquipo(equipo), nullptr};
}
}  // namespace

bool CClasificacionEsp::CompararDirecto(uint32_t a, uint32_t b)
{
    const int pa = Puntos(a), pb = Puntos(b);
    if (pa != pb)
        return pa > pb;
    const int da = DiferenciaDirecta(*this, a, b), db = DiferenciaDirecta(*this, b, a);
    if (da != db)
        return da > db;
    return CompararGeneral(a, b, -1, -1);
}

int CClasificacionEsp::CompararDirectoCodigo(uint32_t a, uint32_t b)
{
    const int pa = Puntos(a), pb = Puntos(b);
    if (pa != pb)
        return pa > pb ? 1 : 2;
    const int da = DiferenciaDirecta(*this, a, b), db = DiferenciaDirecta(*this, b, a);
    if (da != db)
        return da > db ? 1 : 2;
    return CompararBasico(a, b, pa, pb);
}

bool CClasificacionEsp::MejorEnEmpate(uint32_t a, uint32_t b, const uint16_t* lista, int n)
{
    auto clave = [&](uint32_t t, uint32_t rival) {
        return std::tuple(PuntosContraLista(t, lista, n), DiferenciaDirecta(*this, t, rival), DiferenciaGoles(t),
                          -Entorno::RankingDeEquipo(t));
    };
    const auto ka = clave(a, b), kb = clave(b, a);
    return ka != kb ? ka > kb : CompararNombres(a, b) < 0;
}

namespace {
// What the tie-break of a run reads of the matches among its teams, gathered in one pass over the
// matches instead of one pass per comparison: how many times each pair met (played or not), the
// goals each scored against each, and each team's points against the run.
class CTablaTramo {
public:
    CTablaTramo(const CTablaTramo&) = delete;
    CTablaTramo& operator=(const CTablaTramo&) = delete;
    CTablaTramo(const uint16_t* tramo, int n, CPartido* const* partidos, int nPartidos, const int16_t (&puntos)[3])
        : m_n(n), m_anEquipos(static_cast<std::size_t>(n)),
          m_anPartidos(static_cast<std::size_t>(n) * n), m_anGoles(static_cast<std::size_t>(n) * n),
          m_anPuntos(static_cast<std::size_t>(n))
    {
        for (int i = 0; i < n; ++i) {
            m_anEquipos[static_cast<std::size_t>(i)] = tramo[i];
            m_anFiltro[Bloque(tramo[i])] |= Bit(tramo[i]);
        }
        for (int i = 0; i < nPartidos; ++i) {
            const CPartido* p = partidos[i];
            if (!p)
                continue;
            const int l = Indice(p->m_nLocal), v = Indice(p->m_nVisitante);
            if (l < 0 || v < 0)
                continue;
            ++m_anPartidos[Celda(l, v)];
            if (!p->m_bJugado)
                continue;
            m_anGoles[Celda(l, v)] += p->m_nGolesLocal;
            m_anPuntos[l] += PuntosPorMarcador(puntos, p->m_nGolesLocal, p->m_nGolesVisitante);
            if (l == v)
                continue;  // a match against itself counts once, from the home side
            m_anGoles[Celda(v, l)] += p->m_nGolesVisitante;
            m_anPuntos[v] += PuntosPorMarcador(puntos, p->m_nGolesVisitante, p->m_nGolesLocal);
        }
    }

    // The same read from running totals kept over the table's teams and matches: the pairs of
    // the run's teams give what their matches gave.
    CTablaTramo(const uint16_t* tramo, int n, const CTotalesCorrientes& corrientes)
        : m_n(n), m_anEquipos(static_cast<std::size_t>(n)),
          m_anPartidos(static_cast<std::size_t>(n) * n), m_anGoles(static_cast<std::size_t>(n) * n),
          m_anPuntos(static_cast<std::size_t>(n))
    {
        CEspacio<int, kLado> posiciones(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            m_anEquipos[static_cast<std::size_t>(i)] = tramo[i];
            m_anFiltro[Bloque(tramo[i])] |= Bit(tramo[i]);
            posiciones[static_cast<std::size_t>(i)] = corrientes.Posicion(tramo[i]);
        }
        for (int l = 0; l < n; ++l) {
            const int pl = posiciones[static_cast<std::size_t>(l)];
            for (int v = 0; v < n && pl >= 0; ++v) {
                const int pv = posiciones[static_cast<std::size_t>(v)];
                if (pv < 0)
                    continue;
                const CTotalesCorrientes::CPar& par = corrientes.Par(pl, pv);
                m_anPartidos[Celda(l, v)] += par.partidos;
                m_anGoles[Celda(l, v)] += par.golesLocal;
                m_anPuntos[static_cast<std::size_t>(l)] += par.puntosLocal;
                if (l == v)
                    continue;  // a match against itself counts once, from the home side
                m_anGoles[Celda(v, l)] += par.golesVisitante;
                m_anPuntos[static_cast<std::size_t>(v)] += par.puntosVisitante;
            }
        }
    }

    // The team's place in the run as it was given (its first place for a team listed twice); -1
    // for a team outside the run. The run is reordered while the table is read: the comparisons
    // below take these places.
    // Most of the matches searched are of teams outside the run: the filter of the run's ids' low
    // bytes turns nearly all of them away before the run is searched.
    int Indice(uint32_t equipo) const
    {
        if (!(m_anFiltro[Bloque(equipo)] & Bit(equipo)))
            return -1;
        for (int i = 0; i < m_n; ++i)
            if (m_anEquipos[static_cast<std::size_t>(i)] == equipo)
                return i;
        return -1;
    }
    // Matches between the teams at places i and k, either way round.
    int PartidosEntre(int i, int k) const
    {
        return m_anPartidos[Celda(i, k)] + (i == k ? 0 : m_anPartidos[Celda(k, i)]);
    }
    // The goal difference of the team at place i in its matches against the one at place k.
    int DiferenciaDirecta(int i, int k) const { return m_anGoles[Celda(i, k)] - m_anGoles[Celda(k, i)]; }
    int PuntosContraTramo(int i) const { return m_anPuntos[static_cast<std::size_t>(i)]; }
    uint32_t Equipo(int i) const { return m_anEquipos[static_cast<std::size_t>(i)]; }

private:
    static int PuntosPorMarcador(const int16_t (&puntos)[3], int propios, int ajenos)
    {
        return propios > ajenos ? puntos[0] : propios == ajenos ? puntos[1] : puntos[2];
    }
    std::size_t Celda(int i, int k) const { return static_cast<std::size_t>(i) * m_n + k; }
    static std::size_t Bloque(uint32_t equipo) { return (equipo & 255u) >> 6; }
    static uint64_t Bit(uint32_t equipo) { return uint64_t{1} << (equipo & 63u); }

    // Runs of up to kLado teams are kept on the stack.
    static constexpr std::size_t kLado = 24;
    uint64_t m_anFiltro[4] = {};  // bit (id mod 256) of every team of the run
    int m_n;
    CEspacio<uint32_t, kLado> m_anEquipos;
    CEspacio<int, kLado * kLado> m_anPartidos, m_anGoles;
    CEspacio<int, kLado> m_anPuntos;
};
}  // namespace

void CClasificacionEsp::OrdenarTramo(uint16_t* tramo, int n)
{
    if (n < 2)
        return;
    const CTablaTramo tabla = m_pCorrientes ? CTablaTramo(tramo, n, *m_pCorrientes)
                                            : CTablaTramo(tramo, n, EsValida() ? m_apPartidos : nullptr,
                                                          EsValida() ? m_nPartidos : 0, m_anPuntos);
    // What the comparisons read of each team, taken once for the run, by the team's place in the
    // run's table; `lugar` follows the teams while they are reordered.
    CEspacio<CClaveGeneralEquipo, 24> datos(static_cast<std::size_t>(n));
    CEspacio<int, 24> lugar(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const uint16_t t = tramo[i];
        datos[static_cast<std::size_t>(i)] = ClaveGeneralDe(*this, Totales(t), t);
        lugar[static_cast<std::size_t>(i)] = tabla.Indice(t);
    }
    auto dato = [&](int i) -> CClaveGeneralEquipo& { return datos[static_cast<std::size_t>(i)]; };
    auto nombresAntes = [&](int a, int b) {
        for (const int i : {a, b})
            if (!dato(i).nombre)
                dato(i).nombre = Entorno::NombreDeEquipo(tabla.Equipo(i));
        return CompararTextosNombre(dato(a).nombre, dato(b).nombre) < 0;
    };
    // The comparisons of CompararGeneral, MejorEnEmpate and CompararDirecto, read from the run's
    // table and the teams' data.
    auto general = [&](int a, int b) {
        const auto ka = dato(a).Criterios(), kb = dato(b).Criterios();
        return ka != kb ? ka > kb : nombresAntes(a, b);
    };
    auto mejorEnEmpate = [&](int a, int b) {
        auto clave = [&](int t, int rival) {
            return std::tuple(tabla.PuntosContraTramo(t), tabla.DiferenciaDirecta(t, rival), dato(t).diferencia,
                              -dato(t).ranking);
        };
        const auto ka = clave(a, b), kb = clave(b, a);
        return ka != kb ? ka > kb : nombresAntes(a, b);
    };
    auto directo = [&](int a, int b) {
        const int pa = dato(a).puntos, pb = dato(b).puntos;
        if (pa != pb)
            return pa > pb;
        const int da = tabla.DiferenciaDirecta(a, b), db = tabla.DiferenciaDirecta(b, a);
        if (da != db)
            return da > db;
        return general(a, b);
    };
    // Whether every pair of the run met at least twice (both directions, played or not).
    bool todosDosVeces = n >= 3;
    for (int i = 0; i < n && todosDosVeces; ++i)
        for (int k = i + 1; k < n && todosDosVeces; ++k)
            todosDosVeces = tabla.PartidosEntre(lugar[static_cast<std::size_t>(i)], lugar[static_cast<std::size_t>(k)]) >= 2;
    // Bubble passes walking from the run's end towards its start.
    for (int pasada = 0; pasada < n; ++pasada)
        for (int i = n - 1; i >= 1; --i) {
            const int a = lugar[static_cast<std::size_t>(i)], b = lugar[static_cast<std::size_t>(i - 1)];
            bool antes;
            if (todosDosVeces)
                antes = mejorEnEmpate(a, b);
            else if (tabla.PartidosEntre(a, b) > 1)
                antes = directo(a, b);
            else
                antes = general(a, b);
            if (antes) {
                std::swap(tramo[i], tramo[i - 1]);
                std::swap(lugar[static_cast<std::size_t>(i)], lugar[static_cast<std::size_t>(i - 1)]);
            }
        }
}

template <class T, class FnClave>
bool CClasificacionEsp::OrdenarPorClave(uint16_t* orden, FnClave clave)
{
    if (!orden || !EsValida())
        return false;
    const CTotalesDuranteOrden totales(*this);
    // The key of each team, computed once for the insertion and the runs, by the team's place in
    // the team list (a function of the team: a team listed twice has one key).
    CEspacio<T, 32> claves(static_cast<std::size_t>(m_nEquipos));
    for (int i = 0; i < m_nEquipos; ++i)
        claves[static_cast<std::size_t>(i)] = clave(m_anEquipos[i]);
    CEspacio<int, 32> lugares(static_cast<std::size_t>(m_nEquipos));
    OrdenarLugaresPorInsercion(orden, lugares.data(), [&](int a, int b) {
        return claves[static_cast<std::size_t>(a)] > claves[static_cast<std::size_t>(b)];
    });
    // Each run of teams level on the key, ordered by OrdenarTramo.
    auto claveEn = [&](int j) { return claves[static_cast<std::size_t>(lugares[static_cast<std::size_t>(j)])]; };
    for (int inicio = 0; inicio < m_nEquipos;) {
        int fin = inicio + 1;
        while (fin < m_nEquipos && claveEn(fin) == claveEn(inicio))
            ++fin;
        OrdenarTramo(orden + inicio, fin - inicio);
        inicio = fin;
    }
    return true;
}

bool CClasificacionEsp::Ordenar(uint16_t* orden)
{
    return OrdenarPorClave<int>(orden, [this](uint32_t equipo) { return Puntos(equipo); });
}

bool CClasificacionEsp::OrdenarPorPromedio(uint16_t* orden)
{
    return OrdenarPorClave<float>(orden, [this](uint32_t equipo) { return Promedio(equipo, true); });
}

// ---- English table ----

bool CClasificacionIng::Ordenar(uint16_t* orden)
{
    if (!orden || !EsValida())
        return false;
    const CTotalesDuranteOrden totales(*this);
    // What CompararGeneral reads of each team, taken once per sort by the team's place in the
    // team list.
    CEspacio<CClaveGeneralEquipo, 32> datos(static_cast<std::size_t>(m_nEquipos));
    for (int i = 0; i < m_nEquipos; ++i) {
        const uint16_t t = m_anEquipos[i];
        datos[static_cast<std::size_t>(i)] = ClaveGeneralDe(*this, Totales(t), t);
    }
    auto antes = [&](int a, int b) {
        CClaveGeneralEquipo &da = datos[static_cast<std::size_t>(a)], &db = datos[static_cast<std::size_t>(b)];
        const auto ka = da.Criterios(), kb = db.Criterios();
        if (ka != kb)
            return ka > kb;
        for (CClaveGeneralEquipo* d : {&da, &db})
            if (!d->nombre)
                d->nombre = Entorno::NombreDeEquipo(m_anEquipos[d == &da ? a : b]);
        return CompararTextosNombre(da.nombre, db.nombre) < 0;
    };
    CEspacio<int, 32> lugares(static_cast<std::size_t>(m_nEquipos));
    OrdenarLugaresPorInsercion(orden, lugares.data(), antes);
    return true;
}

// ---- Italian table ----

CClasificacionIta::CClaveMiniLiga CClasificacionIta::ClaveMiniLiga(uint32_t t, const uint16_t* tramo, int n) const
{
    const int pt = m_pCorrientes && m_pCorrientes->ConMediaInglesa() ? m_pCorrientes->Posicion(t) : -1;
    if (pt < 0)
        return {PuntosContraLista(t, tramo, n), DiferenciaContraLista(*this, t, tramo, n),
                GolesFavorContraLista(t, tramo, n), MediaInglesaLista(t, tramo, n)};
    // From the running pairs: the team's matches at home to each member of the run and away at
    // it; a match against itself counts once, from the home side, as the lists count it.
    int puntos = 0, favor = 0, contra = 0, media = 0;
    // The run's members are different teams: running totals are kept only for a table whose
    // teams are all different.
    for (int i = 0; i < n; ++i) {
        const int pr = m_pCorrientes->Posicion(tramo[i]);
        if (pr < 0)
            continue;
        const CTotalesCorrientes::CPar& casa = m_pCorrientes->Par(pt, pr);
        puntos += casa.puntosLocal;
        favor += casa.golesLocal;
        contra += casa.golesVisitante;
        media += casa.mediaLocal;
        if (pr == pt)
            continue;
        const CTotalesCorrientes::CPar& fuera = m_pCorrientes->Par(pr, pt);
        puntos += fuera.puntosVisitante;
        favor += fuera.golesVisitante;
        contra += fuera.golesLocal;
        media += fuera.mediaVisitante;
    }
    return {puntos, favor - contra, static_cast<uint32_t>(favor), media};
}

bool CClasificacionIta::Ordenar(uint16_t* orden)
{
    if (!orden || !EsValida())
        return false;
    const CTotalesDuranteOrden totales(*this);
    // Points, goal difference, goals for, home-and-away value (higher first), then the names: each
    // team's key taken once per sort, by its place in the team list; the name only for a full tie.
    using CClaveIta = std::tuple<int, int, uint32_t, int>;
    std::vector<CClaveIta> claves(static_cast<std::size_t>(m_nEquipos));
    std::vector<const char*> nombres(static_cast<std::size_t>(m_nEquipos), nullptr);
    for (int i = 0; i < m_nEquipos; ++i) {
        const uint16_t t = m_anEquipos[i];
        claves[static_cast<std::size_t>(i)] = CClaveIta(Puntos(t), DiferenciaGoles(t), GolesFavor(t), MediaInglesa(t));
    }
    std::vector<int> lugares(static_cast<std::size_t>(m_nEquipos));
    OrdenarLugaresPorInsercion(orden, lugares.data(), [&](int a, int b) {
        const CClaveIta &ka = claves[static_cast<std::size_t>(a)], &kb = claves[static_cast<std::size_t>(b)];
        if (ka != kb)
            return ka > kb;
        for (const int i : {a, b})
            if (!nombres[static_cast<std::size_t>(i)])
                nombres[static_cast<std::size_t>(i)] = Entorno::NombreDeEquipo(m_anEquipos[i]);
        return CompararTextosNombre(nombres[static_cast<std::size_t>(a)], nombres[static_cast<std::size_t>(b)]) < 0;
    });
    return true;
}

bool CClasificacionIta::OrdenarMiniLiga(uint16_t* orden)
{
    const CTotalesDuranteOrden totales(*this);
    if (!Ordenar(orden))
        return false;
    RecorrerTramos(orden, [this](uint32_t equipo) { return Puntos(equipo); }, [this](uint16_t* t, int n) {
        if (n < 2)
            return;
        // The run's own members are the list its matches are counted against; the run keeps
        // its members while they are reordered, so the list is a copy taken before.
        CLista<uint16_t> tramo;
        tramo.Append(t, n);
        // Each member's key over the run, taken once; `lugar` follows the members as they move.
        std::vector<CClaveMiniLiga> claves(static_cast<std::size_t>(n));
        std::vector<int> lugar(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            claves[static_cast<std::size_t>(i)] = ClaveMiniLiga(tramo[i], tramo.GetDatos(), n);
            lugar[static_cast<std::size_t>(i)] = i;
        }
        auto antes = [&](int a, int b) {
            const CClaveMiniLiga &ka = claves[static_cast<std::size_t>(a)], &kb = claves[static_cast<std::size_t>(b)];
            return ka != kb ? ka > kb : CompararNombres(tramo[a], tramo[b]) < 0;
        };
        for (int i = 1; i < n; ++i) {
            const uint16_t equipo = t[i];
            const int l = lugar[static_cast<std::size_t>(i)];
            int k = i;
            while (k > 0 && antes(l, lugar[static_cast<std::size_t>(k - 1)])) {
                t[k] = t[k - 1];
                lugar[static_cast<std::size_t>(k)] = lugar[static_cast<std::size_t>(k - 1)];
                --k;
            }
            t[k] = equipo;
            lugar[static_cast<std::size_t>(k)] = l;
        }
    });
    return true;
}

// ---- League-base table ----

bool CClasificacionLiga::Ordenar(uint16_t* orden)
{
    if (!orden || !EsValida())
        return false;
    const CTotalesDuranteOrden totales(*this);
    // Each place's points and goals for, read while the same totals stand as Precede reads. Where
    // the two teams' points differ, or their goals for, Precede answers from them alone; the
    // places' insertion asks its comparisons in the order the teams' insertion does.
    struct CClave {
        int puntos;
        uint32_t goles;
    };
    const std::size_t n = static_cast<std::size_t>(m_nEquipos);
    std::vector<CClave> claves(n);
    std::vector<int> lugares(n);
    for (std::size_t i = 0; i < n; ++i) {
        const uint16_t t = m_anEquipos[i];
        claves[i] = {Puntos(t), GolesFavor(t)};
    }
    OrdenarLugaresPorInsercion(orden, lugares.data(), [&](int a, int b) {
        const CClave &ka = claves[static_cast<std::size_t>(a)], &kb = claves[static_cast<std::size_t>(b)];
        if (ka.puntos != kb.puntos)
            return ka.puntos > kb.puntos;
        if (ka.goles != kb.goles)
            return ka.goles > kb.goles;
        return Precede(m_anEquipos[a], m_anEquipos[b]);
    });
    return true;
}

bool CClasificacionLiga::Precede(uint32_t a, uint32_t b)
{
    const int pa = Puntos(a), pb = Puntos(b);
    if (pa != pb)
        return pa > pb;
    const uint32_t ga = GolesFavor(a), gb = GolesFavor(b);
    if (ga != gb)
        return ga > gb;
    // The other teams level with both on points and goals for form a mini-table.
    CLista<uint16_t> empatados;
    for (int i = 0; i < m_nEquipos; ++i) {
        const uint16_t t = m_anEquipos[i];
        if (t != a && t != b && Puntos(t) == pa && GolesFavor(t) == ga)
            empatados.Anadir(t);
    }
    CLista<uint16_t> listaA(empatados), listaB(empatados);
    listaA.Anadir(static_cast<uint16_t>(b));
    listaB.Anadir(static_cast<uint16_t>(a));
    const int da = DiferenciaContraLista(*this, a, listaA.GetDatos(), listaA.GetNum());
    const int db = DiferenciaContraLista(*this, b, listaB.GetDatos(), listaB.GetNum());
    if (da != db)
        return da > db;
    const uint32_t disA = PuntosDisciplina(a), disB = PuntosDisciplina(b);
    if (disA != disB)
        return disA < disB;
    return ValorOrden(a) > ValorOrden(b);
}
