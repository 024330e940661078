// CEstadisticas: the player statistics store of option 20: for every player
// (entries sorted by id) the records of the matches he played for a human
// manager's club and, each time he leaves a club, the season totals of his
// time there (all matches, and split by the match's 0x40 flag), which the
// player card's history shows. The records are held in memory from the match
// to the player's departure; the totals for the rest of the game.
#pragma once
#include <cstdint>

#include "platform/lienzo/lista.h"

class CEquipo;
class CJugador;
class CNXInputStream;
class CNXOutputStream;
struct CEstadisticasPartidoJugador;

// One match of a player. Counter values are the low bytes of the match's
// counters c0..c16 (Part of the match record's per-player entry).
struct CPartidoJugador {
    // Flag bits.
    static constexpr uint16_t kJugado = 0x0001;        // c0 = 1
    static constexpr uint16_t kC3 = 0x0002;            // c3 = 1
    static constexpr uint16_t kSuplente = 0x0004;      // his slot was on the bench (12 <= s < 11 + bench)
    static constexpr uint16_t kConEstado = 0x0008;     // he had a competition state
    static constexpr uint16_t kLesionado = 0x0010;
    static constexpr uint16_t kMarcado = 0x0020;       // the match record's 0x40 flag
    static constexpr uint16_t kEnCasa = 0x0040;        // his team played at home
    static constexpr uint16_t kGanado = 0x0080;        // the match's 0x2000 flag and his team won
    static constexpr uint16_t kC13 = 0x0100;           // bits 8..11: c13..c16 = 1
    static constexpr int kNumContadoresByte = 8;       // c5..c12

    uint16_t m_nFlags = 0;
    uint16_t m_nCompeticion = 0;   // the competition the match belonged to
    uint16_t m_nEquipo = 0;        // his team
    uint16_t m_nRival = 0;         // the other team
    CLista<uint8_t> m_aMinutosGoles;  // minute of each goal he scored, in the match's order
    uint8_t m_nMoral = 0;          // his morale (GetMedia) at the time, 30..99
    uint8_t m_nValoracion = 0;     // the rating the team's post-match step passed
    uint8_t m_nC1 = 0;             // minutes
    uint8_t m_nC2 = 0;
    uint8_t m_aC5[kNumContadoresByte] = {};  // c5..c12
    uint8_t m_nGolesFavor = 0;     // his team's goals
    uint8_t m_nGolesContra = 0;    // the opponent's

    int GetGoles() const { return m_aMinutosGoles.GetNum(); }
};

// A result kept by goal difference.
struct CResultadoEstadistica {
    uint8_t m_nFavor = 0;
    uint8_t m_nContra = 0;
    int Diferencia() const { return m_nFavor - m_nContra; }
};

// The totals of a player's time at one club in one season. Byte counters wrap.
struct CTotalesEstadistica {
    static constexpr int kNumPeriodos = 7;  // goals by 15-minute band, the last open-ended
    static constexpr int kNumC5 = 7;        // c5..c11

    uint16_t m_nTemporada = 0;     // year of the competition's first match date minus 2000
    uint16_t m_nEquipo = 0;
    uint16_t m_nCompeticion = 0;
    uint16_t m_nMinutos = 0;       // sum of c1
    uint16_t m_nC2 = 0;
    uint8_t m_nJugados = 0;        // records with flag bit 0
    uint8_t m_nSuplente = 0;       // bit 2
    uint8_t m_nConEstado = 0;      // bit 3
    uint8_t m_nLesionado = 0;      // bit 4
    uint8_t m_nC3 = 0;             // bit 1
    uint8_t m_nMoral = 0;          // average morale of the records (0 without records)
    uint8_t m_nPosicion = 0;       // final league position of the team (0 outside a league)
    uint8_t m_nGoles = 0;          // goals he scored
    uint16_t m_aC5[kNumC5] = {};   // sums of c5..c11
    uint8_t m_nC12 = 0;
    uint8_t m_aBits[3] = {};       // records with flag bits 8, 9, 10
    uint8_t m_nTitulos = 0;        // competitions the team won
    uint8_t m_aGolesPeriodo[kNumPeriodos] = {};
    CResultadoEstadistica m_MejorCasa, m_MejorFuera, m_PeorCasa, m_PeorFuera;
    uint8_t m_nGolesFavor = 0;     // his team's goals
    uint8_t m_nGolesContra = 0;
    uint8_t m_nGolesCasa = 0;      // his goals at home
    uint8_t m_nGolesFuera = 0;     // his goals away
    uint8_t m_nContraCasa = 0;     // goals against at home
    uint8_t m_nContraFuera = 0;    // goals against away

    void Limpiar() { *this = CTotalesEstadistica(); }
    // Fills the totals from the records of a team: mode 0 the marked matches,
    // 1 the unmarked ones, 2 all. Best and worst results start at 0-0 and
    // change only for a strictly better (worse) goal difference.
    void Sumar(const CLista<CPartidoJugador>& partidos, const CEquipo& equipo, int modo);
    // Adds another's sums and counts; each best or worst result is replaced by
    // the other's when its goal difference is larger in size; the morale
    // becomes the truncated mean of the two.
    void Acumular(const CTotalesEstadistica& otra);
    // Adds one match record (the player card's running totals); the best and
    // worst results are not touched.
    void AcumularPartido(const CPartidoJugador& partido);
};

// A player's entry.
struct CEstadisticasEntrada {
    static constexpr uint32_t kVacia = 4294967295u;  // player id of an empty place

    uint32_t m_nJugador = kVacia;
    CLista<CPartidoJugador> m_aPartidos;             // in the order played
    CLista<CTotalesEstadistica> m_aTotales;          // all matches
    CLista<CTotalesEstadistica> m_aTotalesMarcados;  // matches with the 0x40 flag
    CLista<CTotalesEstadistica> m_aTotalesSinMarcar; // the other matches
};

class CEstadisticas {
public:
    static constexpr int kCapacidadInicial = 9000;  // places made ready with option 20
    static constexpr int kPasoCapacidad = 100;      // places added to a full array
    static constexpr const char* kFicheroPartidos = "save\\actual\\estpart.dat";
    static constexpr const char* kFicheroTemporadas = "save\\actual\\esttemp.dat";

    CLista<CEstadisticasEntrada> m_aEntradas;  // capacity; the first m_nNum in use, sorted by player id
    uint32_t m_nNum = 0;                       // entries in use

    CEstadisticas() = default;
    CEstadisticas(const CEstadisticas&) = delete;
    CEstadisticas& operator=(const CEstadisticas&) = delete;

    // Empties the store; with option 20 makes 9,000 places ready.
    void Iniciar();
    // Destroys every entry with its records and totals and deletes the two
    // working files of the store.
    void Vaciar();
    // Appends a match record to the player's entry (created at its place).
    void AnadirPartido(uint32_t jugador, const CPartidoJugador& partido);
    // The player leaves his club: his records become the season totals of
    // that club (marked, unmarked and all) and are dropped.
    void CerrarEtapa(const CJugador& jugador);
    // An entry with at least one match record or one all-matches total.
    bool TieneDatos(uint32_t jugador) const;
    const CLista<CPartidoJugador>* GetPartidos(uint32_t jugador) const;
    const CLista<CTotalesEstadistica>* GetTotales(uint32_t jugador) const;
    const CLista<CTotalesEstadistica>* GetTotalesMarcados(uint32_t jugador) const;
    const CLista<CTotalesEstadistica>* GetTotalesSinMarcar(uint32_t jugador) const;

    // The store in a saved game: the entries in use with their records and
    // totals, every field written on its own. Reading replaces the store only
    // when every entry read (ids strictly rising, every count within the bytes
    // left); otherwise it answers false and the store is as it was. The places
    // made ready follow option 20 as `Iniciar` makes them.
    bool Escribir(CNXOutputStream& f) const;
    bool Leer(CNXInputStream& f);

private:
    int Buscar(uint32_t jugador) const;  // index among the used entries, or -(place) - 1
    CEstadisticasEntrada& Entrada(uint32_t jugador);  // found or inserted
    // One of the player's lists, null when he has no entry.
    template <class T>
    const CLista<T>* ListaDe(uint32_t jugador, CLista<T> CEstadisticasEntrada::*lista) const;
};

// The record of a match built from the player's entry in the current match,
// his team and the rating the team passes.
CPartidoJugador CrearRegistroPartido(const CJugador& jugador, const CEquipo& equipo,
                                     const CEstadisticasPartidoJugador& entrada, int valoracion);
