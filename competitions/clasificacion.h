// CClasificacion: a league table computed from a list of team ids and a list of match records, and
// its sort variants with each country's tie-break rules. Between calls nothing is stored: every
// statistic is recomputed from the played matches, and a sort writes the team order into an array
// that the caller supplies. While a sort runs, each team's totals (played, won, drawn, lost, goals,
// points, home-and-away value) are counted once over the matches and read by its comparisons; the
// tie-breaks over the tied teams' own matches are still counted when two teams are level.
// A league that keeps running totals of its table (CTotalesCorrientes) hands them to the table,
// which then reads the totals and the tied teams' own matches from them instead of counting.
#pragma once
#include <cstdint>
#include <tuple>

class CPartido;
class CTotalesCorrientes;

// One entry of the Argentine first division's history of the two previous seasons (10 bytes on
// disk: u16 team, u16 matches and u16 points of the season before last, the same of last season).
struct CHistorialPromedio {
    uint16_t m_nEquipo;
    uint16_t m_nPartidos1, m_nPuntos1;  // season before last
    uint16_t m_nPartidos2, m_nPuntos2;  // last season
};

class CClasificacion {
public:
    // Allocates the three arrays for that many teams and matches. Throws -65534 when it cannot.
    CClasificacion(uint16_t nEquipos, uint16_t nPartidos);
    virtual ~CClasificacion();
    CClasificacion(const CClasificacion&) = delete;
    CClasificacion& operator=(const CClasificacion&) = delete;

    // Copies the team ids, their order values (the last tie-break, higher first) and the match
    // pointers in and makes the table valid; nothing happens without teams.
    void SetDatos(const uint16_t* equipos, const uint16_t* valoresOrden, CPartido* const* partidos);
    bool EsValida() const;
    int GetNumEquipos() const { return m_nEquipos; }
    // Index of the team in the team array; 0 when absent (as for the first team).
    int PosicionEquipo(uint32_t equipo) const;
    // Two clubs' names compared upper-case, letter by letter: negative when a's goes first.
    static int CompararNombres(uint32_t a, uint32_t b);
    static int CompararTextosNombre(const char* na, const char* nb);

    // Writes the team order into `orden` (GetNumEquipos entries). False without an array or for an
    // invalid table.
    virtual bool Ordenar(uint16_t* orden);
    // Order by relegation averages; the base answers true and writes nothing.
    virtual bool OrdenarPorPromedio(uint16_t* orden);
    // Whether team a goes before team b.
    virtual bool Precede(uint32_t a, uint32_t b);

    // Statistics of one team over the played matches of the table (0 for an invalid table).
    int Puntos(uint32_t equipo) const;
    int PartidosJugados(uint32_t equipo) const;
    int PartidosGanados(uint32_t equipo) const;
    int PartidosEmpatados(uint32_t equipo) const;
    int PartidosPerdidos(uint32_t equipo) const;
    uint32_t GolesFavor(uint32_t equipo) const;
    uint32_t GolesContra(uint32_t equipo) const;
    int DiferenciaGoles(uint32_t equipo) const;

    // Against one rival or a list of rivals (played matches).
    uint32_t GolesFavorContra(uint32_t equipo, uint32_t rival) const;
    uint32_t GolesFavorContraLista(uint32_t equipo, const uint16_t* lista, int n) const;
    uint32_t GolesContraContra(uint32_t equipo, uint32_t rival) const;
    uint32_t GolesContraContraLista(uint32_t equipo, const uint16_t* lista, int n) const;
    int PuntosContraLista(uint32_t equipo, const uint16_t* lista, int n) const;  // first points set
    int PuntosDirectos(uint32_t equipo, uint32_t rival) const;                   // head-to-head set
    uint32_t GolesFueraEn(uint32_t equipo, uint32_t rival) const;  // scored as the away side at the rival
    // Match records between two teams, in both directions, played or not.
    int NumPartidosEntre(uint32_t a, uint32_t b) const;

    // The English "home and away" value over the team's played matches: at its own stadium win 0,
    // draw -2, loss -3; elsewhere win +2, draw 0, loss -1. The list form counts the team's played
    // matches against members of the list only.
    int MediaInglesa(uint32_t equipo) const;
    int MediaInglesaLista(uint32_t equipo, const uint16_t* lista, int n) const;
    // Relegation average (points per match) with the history of the two previous seasons set by
    // SetHistorial; with the current season it counts this table's played matches too.
    float Promedio(uint32_t equipo, bool conTemporadaActual) const;
    // Disciplinary points over the team's match records: every card of its players times the first
    // card weight, plus every sending-off (a player's second card of a match) times the second.
    uint32_t PuntosDisciplina(uint32_t equipo) const;

    void SetHistorial(const CHistorialPromedio* historial, int n)
    {
        m_pHistorial = historial;
        m_nHistorial = historial ? n : 0;
    }
    void SetPesosTarjetas(int16_t amarilla, int16_t roja)
    {
        m_anPesosTarjetas[0] = amarilla;
        m_anPesosTarjetas[1] = roja;
    }

    // Points for a win, a draw and a loss (both sets start at 3, 1, 0).
    int16_t m_anPuntos[3] = {3, 1, 0};
    int16_t m_anPuntosDirectos[3] = {3, 1, 0};

    // One team's totals over the table's played matches.
    struct CTotalesEquipo {
        int jugados, ganados, empatados, perdidos, puntos, mediaInglesa;
        uint32_t favor, contra;
    };
    // Running totals kept over exactly this table's teams, points for a result and match records
    // (null: everything is counted over the matches). The caller keeps them up to date while the
    // table reads them. MediaInglesa counts over the matches unless they keep the values too.
    void UsarTotalesCorrientes(const CTotalesCorrientes* totales) { m_pCorrientes = totales; }

protected:
    // Counts every team's totals for the length of a sort (nested sorts share them); the
    // statistics read them while they are held, and count over the matches otherwise.
    class CTotalesDuranteOrden {
    public:
        explicit CTotalesDuranteOrden(CClasificacion& tabla);
        ~CTotalesDuranteOrden();
        CTotalesDuranteOrden(const CTotalesDuranteOrden&) = delete;
        CTotalesDuranteOrden& operator=(const CTotalesDuranteOrden&) = delete;

    private:
        CClasificacion& m_Tabla;
    };
    // The totals of a team of the table while a sort holds them or the table has running totals;
    // null otherwise. The counted totals go first: a table with running totals counts none.
    const CTotalesEquipo* Totales(uint32_t equipo) const
    {
        if (m_aTotales) {
            const int i = PosicionEnTotales(equipo);
            return i >= 0 ? &m_aTotales[i] : nullptr;
        }
        return m_pCorrientes ? TotalesDeCorrientes(equipo) : nullptr;
    }

    int ValorOrden(uint32_t equipo) const;
    const CHistorialPromedio* BuscarHistorial(uint32_t equipo) const;
    // Insertion in team order: each team before the first placed team it precedes.
    template <class FnPrecede>
    void OrdenarPorInsercion(uint16_t* orden, FnPrecede precede) const;
    // The same insertion over the teams' places in the team list: antes(i, k) tells whether the
    // team at place i goes before the one at place k; lugares[j] gets the place of orden[j].
    template <class FnAntes>
    void OrdenarLugaresPorInsercion(uint16_t* orden, int* lugares, FnAntes antes) const;
    // Calls hacer(start, length) for each run of consecutive teams of a full order whose keys
    // are equal.
    template <class FnClave, class FnTramo>
    void RecorrerTramos(uint16_t* orden, FnClave clave, FnTramo hacer) const;

    uint16_t m_nEquipos;
    uint16_t m_nPartidos;
    bool m_bValida = false;
    CPartido** m_apPartidos = nullptr;
    uint16_t* m_anEquipos = nullptr;
    uint16_t* m_anValoresOrden = nullptr;
    // Weights of the cards and of the sendings-off in the disciplinary tie-break: a booking weighs
    // 1 and the card that sends a player off 1 + 2, three bookings.
    int16_t m_anPesosTarjetas[2] = {1, 2};
    const CHistorialPromedio* m_pHistorial = nullptr;
    int m_nHistorial = 0;
    const CTotalesCorrientes* m_pCorrientes = nullptr;

private:
    // A team id and its position in the team array.
    struct CPosicionId {
        uint16_t id, posicion;
    };
    void ContarTotales();
    void SoltarTotales();
    // Totales read from the running totals (out of line: Totales stays small enough to inline).
    const CTotalesEquipo* TotalesDeCorrientes(uint32_t equipo) const;
    // The first position of a team in the index of the totals; -1 when absent. The table read is
    // written here so that the count over a table's matches does not call out for it.
    int PosicionEnTotales(uint32_t equipo) const
    {
        if (m_aPosicionPorId) {
            const uint32_t d = equipo - m_nIdMinimo;
            return d < m_nIdsCubiertos ? m_aPosicionPorId[d] : -1;
        }
        return PosicionEnIndice(equipo);
    }
    // The same by a search of the sorted index.
    int PosicionEnIndice(uint32_t equipo) const;
    CTotalesEquipo* m_aTotales = nullptr;     // per team position, while m_nOrdenes > 0
    CPosicionId* m_aIndiceTotales = nullptr;  // every team by id (then position), while m_nOrdenes > 0
    // While m_nOrdenes > 0 and the table's ids lie close together: the first position of each id
    // from m_nIdMinimo on (-1 for an id not in the table), read instead of the sorted index.
    int32_t* m_aPosicionPorId = nullptr;
    uint32_t m_nIdMinimo = 0;
    uint32_t m_nIdsCubiertos = 0;
    int m_nOrdenes = 0;                       // sorts running on the table
};

// Head-to-head table of the Spanish and Argentine divisions; base of the English and Italian ones,
// which share its comparisons.
class CClasificacionEsp : public CClasificacion {
public:
    using CClasificacion::CClasificacion;

    bool Ordenar(uint16_t* orden) override;
    bool OrdenarPorPromedio(uint16_t* orden) override;
    // Points (computed when given as -1), goal difference, goals for, ranking number (lower
    // first), names; a full tie does not precede.
    virtual bool CompararGeneral(uint32_t a, uint32_t b, int puntosA, int puntosB);
    // 1 when a goes first, 2 when b does: points, goal difference, goals for (equal: 1).
    virtual int CompararBasico(uint32_t a, uint32_t b, int puntosA, int puntosB);
    // Points, then the mutual goal difference, then CompararGeneral.
    virtual bool CompararDirecto(uint32_t a, uint32_t b);
    virtual int CompararDirectoCodigo(uint32_t a, uint32_t b);
    // a and b level on points within a list of tied teams: points against the list, mutual goal
    // difference, overall goal difference, ranking number, names.
    virtual bool MejorEnEmpate(uint32_t a, uint32_t b, const uint16_t* lista, int n);

protected:
    // Orders a run of teams level on the sort key (steps 2 to 4 of the Spanish sort).
    void OrdenarTramo(uint16_t* tramo, int n);
    // The Spanish sort over a key of type T computed once per team (higher first): insertion by
    // the key, then each run level on it ordered by OrdenarTramo.
    template <class T, class FnClave>
    bool OrdenarPorClave(uint16_t* orden, FnClave clave);
};

class CClasificacionIng : public CClasificacionEsp {
public:
    using CClasificacionEsp::CClasificacionEsp;
    bool Ordenar(uint16_t* orden) override;
};

class CClasificacionIta : public CClasificacionEsp {
public:
    using CClasificacionEsp::CClasificacionEsp;
    bool Ordenar(uint16_t* orden) override;
    // The Italian order, then each run level on points reordered by their matches among themselves.
    bool OrdenarMiniLiga(uint16_t* orden);

private:
    // A team's points, goal difference, goals for and home-and-away value over its matches
    // against the members of a run (higher first).
    using CClaveMiniLiga = std::tuple<int, int, uint32_t, int>;
    // Read from the running pairs when the table has them with the home-and-away values.
    CClaveMiniLiga ClaveMiniLiga(uint32_t t, const uint16_t* tramo, int n) const;
};

// League-base table (French, German, Portuguese, Scottish, Dutch and Belgian divisions and the
// world simulator's league).
class CClasificacionLiga final : public CClasificacion {
public:
    using CClasificacion::CClasificacion;
    // Points, goals for, the goal difference among the teams level on both, fewer disciplinary
    // points, then the order value.
    bool Precede(uint32_t a, uint32_t b) override;
    // The insertion of CClasificacion::Ordenar, each comparison decided by the two teams' points
    // and goals for taken once a team, and by Precede only where both are level.
    bool Ordenar(uint16_t* orden) override;
};

template <class FnPrecede>
void CClasificacion::OrdenarPorInsercion(uint16_t* orden, FnPrecede precede) const
{
    int colocados = 0;
    for (int i = 0; i < m_nEquipos; ++i) {
        const uint16_t equipo = m_anEquipos[i];
        int pos = colocados;
        for (int k = 0; k < colocados; ++k)
            if (precede(equipo, orden[k])) {
                pos = k;
                break;
            }
        for (int k = colocados; k > pos; --k)
            orden[k] = orden[k - 1];
        orden[pos] = equipo;
        ++colocados;
    }
}

template <class FnAntes>
void CClasificacion::OrdenarLugaresPorInsercion(uint16_t* orden, int* lugares, FnAntes antes) const
{
    for (int i = 0; i < m_nEquipos; ++i) {
        int pos = i;
        for (int k = 0; k < i; ++k)
            if (antes(i, lugares[k])) {
                pos = k;
                break;
            }
        for (int k = i; k > pos; --k) {
            orden[k] = orden[k - 1];
            lugares[k] = lugares[k - 1];
        }
        orden[pos] = m_anEquipos[i];
        lugares[pos] = i;
    }
}

template <class FnClave, class FnTramo>
void CClasificacion::RecorrerTramos(uint16_t* orden, FnClave clave, FnTramo hacer) const
{
    for (int inicio = 0; inicio < m_nEquipos;) {
        int fin = inicio + 1;
        while (fin < m_nEquipos && clave(orden[fin]) == clave(orden[inicio]))
            ++fin;
        hacer(orden + inicio, fin - inicio);
        inicio = fin;
    }
}
