// CTotalesCorrientes: the running totals of a league table. They hold each team's totals and, for
// every ordered pair of its teams, what the matches of the one at home to the other gave, over a
// list of match records; between sorts they are kept, and each sort brings them up to date from
// the records whose result changed since the last one. A record's result is read again on every
// update (whether it is played, its sides and its goals) and compared with what was counted for
// it, so every way a result can change (a matchday played, a postponed match played later, a
// decider or a walkover settled, a result taken from elsewhere, a game loaded) reaches the totals.
// Asked for, they keep the English home-and-away value too, against the teams' grounds of the
// update (a club that changes ground starts them again).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "competitions/clasificacion.h"
#include "core/partido.h"

class CTotalesCorrientes {
public:
    // What the records of one team at home to another gave: how many there are (played or not)
    // and, over the played ones, each side's goals and points.
    struct CPar {
        int partidos = 0;
        int golesLocal = 0, golesVisitante = 0;
        int puntosLocal = 0, puntosVisitante = 0;
        // Each side's home-and-away value, when the totals keep it (0 otherwise).
        int mediaLocal = 0, mediaVisitante = 0;
        bool operator==(const CPar&) const = default;
    };

    // Brings the totals to exactly these teams, these points for a win, a draw and a loss and
    // these records (null entries count nothing): a change of the teams or of the points starts
    // them again; otherwise only the records whose result changed are taken off and counted
    // again, and records past the list's end are taken off. False, with nothing kept, for no
    // teams, a team listed twice or no room: the caller then counts over the matches.
    // With `conMediaInglesa` they keep each team's home-and-away value as well.
    bool Actualizar(const uint16_t* equipos, int nEquipos, CPartido* const* partidos, int nPartidos,
                    const int16_t (&puntos)[3], bool conMediaInglesa = false);
    // The same over a table's records given as a list of some of the `nRegistros` records from
    // `registros` on (a league's calendar), in any order: each is counted at its place in the
    // calendar, the calendar's other records as null, so that a record that leaves the list or
    // comes into it is the only one counted again. False, with nothing kept, when an entry lies
    // outside the calendar or comes twice (the caller then counts over the list).
    bool ActualizarEnCalendario(const uint16_t* equipos, int nEquipos, CPartido* registros, int nRegistros,
                                CPartido* const* tomados, int nTomados, const int16_t (&puntos)[3],
                                bool conMediaInglesa = false);
    // The same over the records `registros[0..nRegistros)` where they lie, no list of them made:
    // record k counts when `tomado(k)` and as none otherwise.
    template <class FnTomado>
    bool ActualizarRegistros(const uint16_t* equipos, int nEquipos, const CPartido* registros, int nRegistros,
                             const int16_t (&puntos)[3], FnTomado tomado, bool conMediaInglesa = false);
    // Drops everything; the next update counts every record.
    void Olvidar();
    bool Vigentes() const { return m_bVigentes; }
    // Whether the teams' totals and the pairs hold the home-and-away values.
    bool ConMediaInglesa() const { return m_bVigentes && m_bMediaInglesa; }
    int NumEquipos() const { return static_cast<int>(m_anEquipos.size()); }
    // Records whose result was counted again by the last update.
    int CambiosUltimaVez() const { return m_nCambios; }
    // Of the records of the last update: how many there were (non-null, taken) and how many of
    // them were played, whatever their sides.
    int NumRegistros() const { return m_nRegistros; }
    int NumJugados() const { return m_nJugados; }

    // The team's position in the team list; -1 when it is no team of the list.
    int Posicion(uint32_t equipo) const
    {
        if (!m_anPosicionPorId.empty()) {
            const uint32_t d = equipo - m_nIdMinimo;
            return d < m_anPosicionPorId.size() ? m_anPosicionPorId[d] : -1;
        }
        return PosicionEnOrdenados(equipo);
    }
    // The team's totals (the home-and-away value reads 0 unless it is kept); null when absent.
    const CClasificacion::CTotalesEquipo* Totales(uint32_t equipo) const
    {
        const int i = Posicion(equipo);
        return i >= 0 ? &m_aTotales[static_cast<std::size_t>(i)] : nullptr;
    }
    // The pair of the teams at these positions, the first one at home.
    const CPar& Par(int local, int visitante) const
    {
        return m_aPares[static_cast<std::size_t>(local) * m_anEquipos.size() + static_cast<std::size_t>(visitante)];
    }

private:
    // What a record counts without the grounds: its sides, whether it is played and its goals.
    static uint64_t ClaveSimple(const CPartido* p) { return p ? ClaveRegistro(*p) : 0; }
    static uint64_t ClaveRegistro(const CPartido& p)
    {
        const uint64_t clave = kHay | static_cast<uint64_t>(p.m_nLocal) << 16 | p.m_nVisitante;
        if (!p.m_bJugado)
            return clave;
        return clave | kJugado | static_cast<uint64_t>(p.m_nGolesLocal) << 48 |
               static_cast<uint64_t>(p.m_nGolesVisitante) << 40;
    }
    // Brings the teams, points and room of an update in: false, with nothing kept, when the
    // totals cannot be kept.
    bool Preparar(const uint16_t* equipos, int nEquipos, int nPartidos, const int16_t (&puntos)[3],
                  bool conMediaInglesa);
    // Record k now counts what `clave` says. The counts of records and played ones follow the
    // keys that change (after an update every key past its records is none).
    void Poner(std::size_t k, uint64_t clave)
    {
        if (clave == m_anClaves[k])
            return;
        m_nRegistros += static_cast<int>((clave & kHay) != 0) - static_cast<int>((m_anClaves[k] & kHay) != 0);
        m_nJugados += static_cast<int>((clave & kJugado) != 0) - static_cast<int>((m_anClaves[k] & kJugado) != 0);
        Aplicar(m_anClaves[k], -1);
        Aplicar(clave, 1);
        m_anClaves[k] = clave;
        ++m_nCambios;
    }
    // Takes off the records past an update's `n` and keeps the totals.
    void Terminar(std::size_t n);

    static constexpr uint64_t kHay = uint64_t{1} << 63;
    static constexpr uint64_t kJugado = uint64_t{1} << 56;

    // What a record counts: 0 for none (no record); otherwise its sides, whether it is played
    // and, when played, its goals and (home-and-away values kept) whether each side played at
    // its own ground.
    uint64_t Clave(const CPartido* p) const;
    // Adds (signo 1) or takes off (-1) what a record of that key counts.
    void Aplicar(uint64_t clave, int signo);
    bool Empezar(const uint16_t* equipos, int nEquipos, const int16_t (&puntos)[3], bool conMediaInglesa);
    // Reads the teams' grounds into `estadios`, by team position.
    void LeerEstadios(std::vector<uint16_t>& estadios) const;
    // Posicion by a search of the sorted ids (ids far apart).
    int PosicionEnOrdenados(uint32_t equipo) const;

    std::vector<uint16_t> m_anEquipos;
    int16_t m_anPuntos[3] = {};
    std::vector<CClasificacion::CTotalesEquipo> m_aTotales;  // per team position
    std::vector<CPar> m_aPares;                             // local position * teams + visitor position
    std::vector<uint64_t> m_anClaves;                       // per record, what is counted for it
    // The position of each id from m_nIdMinimo on (-1 for none) when the ids lie close together
    // (within some eight ids a team, or a span of up to kMaxTablaPosiciones ids: the groups of a
    // third division, and the leagues a season of promotions mixes from far parts of the id range);
    // otherwise the ids sorted with their positions, searched.
    static constexpr uint32_t kMaxTablaPosiciones = 8192;
    std::vector<int16_t> m_anPosicionPorId;
    uint32_t m_nIdMinimo = 0;
    std::vector<uint32_t> m_anIdsOrdenados;  // id << 16 | position
    std::vector<uint16_t> m_anEstadios;     // per team position, home-and-away values kept
    std::vector<CPartido*> m_apEnCalendario;  // ActualizarEnCalendario's list, by calendar place
    int m_nCambios = 0;
    int m_nRegistros = 0, m_nJugados = 0;
    bool m_bVigentes = false;
    bool m_bMediaInglesa = false;
};

template <class FnTomado>
bool CTotalesCorrientes::ActualizarRegistros(const uint16_t* equipos, int nEquipos, const CPartido* registros,
                                             int nRegistros, const int16_t (&puntos)[3], FnTomado tomado,
                                             bool conMediaInglesa)
{
    if ((nRegistros > 0 && !registros) || !Preparar(equipos, nEquipos, nRegistros, puntos, conMediaInglesa)) {
        Olvidar();
        return false;
    }
    const std::size_t n = static_cast<std::size_t>(nRegistros);
    // The grounds asked about only when the home-and-away values are kept.
    if (m_bMediaInglesa)
        for (std::size_t k = 0; k < n; ++k)
            Poner(k, tomado(static_cast<int>(k)) ? Clave(&registros[k]) : 0);
    else
        for (std::size_t k = 0; k < n; ++k)
            Poner(k, tomado(static_cast<int>(k)) ? ClaveRegistro(registros[k]) : 0);
    Terminar(n);
    return true;
}
