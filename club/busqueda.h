// CBusqueda: a player search that a club office sends a staff member on. It
// waits some weeks, runs once and keeps a short list of player ids; the
// technical secretary's and the youth scout's searches derive from it. Also
// the captions of the search criteria and the playing-position compatibility.
//
// Stream form (little-endian), the common part: u16 searching team; u8
// countdown; u32 result count; that many u16 player ids; then the criteria of
// the derived search. The staff level is not kept: it is 0 after reading and
// the run refreshes it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class CEquipo;
class CJugador;
class CNXInputStream;
class CNXOutputStream;

class CBusqueda {
public:
    static constexpr uint8_t kInactiva = 255;   // countdown of a search not started
    static constexpr uint8_t kTerminada = 0;    // countdown of a search whose results are ready
    static constexpr uint8_t kCualquiera = 255; // a byte criterion that accepts anyone
    // No stored list can hold more results than there are player ids.
    static constexpr uint32_t kMaxResultados = 65536;

    uint16_t m_nEquipo = 0;               // the searching club
    uint8_t m_nNivel = 0;                 // level 0..10 of the staff member who searches (0: none)
    uint8_t m_nSemanas = kInactiva;       // weeks until the search runs; 0 done, 255 idle
    std::vector<uint16_t> m_aResultados;  // player ids found

    explicit CBusqueda(uint32_t equipo = 0) : m_nEquipo(static_cast<uint16_t>(equipo)) {}
    virtual ~CBusqueda() = default;

    // True when the player matches the criteria (null never does).
    virtual bool CumpleCriterios(const CJugador* jugador) const = 0;
    // Runs the search when its countdown is 0: the results are replaced.
    virtual void Ejecutar() = 0;
    // Refreshes the level from the searching club's staff.
    virtual void ActualizarNivel() = 0;

    // Weekly tick: a countdown that is neither idle nor done falls by one and
    // the search runs when it reaches 0. True when it ran this week.
    bool Avanzar();
    // Drops the results who no longer exist, play for the searching club,
    // are under contract with it or have agreed their next contract with it.
    // In an online game each result's data is fetched first (see
    // SetPedirJugadorOnline). Only when the countdown is 0.
    void RefrescarResultados();
    int GetNumResultados() const { return static_cast<int>(m_aResultados.size()); }
    // Result i through the player table; null past the end or for a player
    // who is not in the table.
    CJugador* GetResultado(int i) const;

    // The online client installs the request that fetches a player's data
    // from the server and waits for it; null outside an online game.
    static void SetPedirJugadorOnline(void (*pedir)(uint32_t jugador));

    // Stream (form above). Escribir: false when the stream fails. Leer: false
    // on a short stream or an impossible count; the search is then left as
    // the parts read so far made it.
    bool Escribir(CNXOutputStream& flujo) const;
    bool Leer(CNXInputStream& flujo);

protected:
    // The derived search's criteria; both throw the stream's short-transfer
    // code, and Leer answers false for an impossible value.
    virtual void EscribirCriterios(CNXOutputStream& flujo) const = 0;
    virtual bool LeerCriterios(CNXInputStream& flujo) = 0;

    // The searching club, or null.
    CEquipo* EquipoBuscador() const;
    // The level of the searching club's staff member of a kind (0 without one).
    uint8_t NivelEmpleado(int tipo) const;
    // Keeps `cuantos` of the candidates drawn at random without repetition,
    // in drawing order; all of them, in their order, when they are not more.
    void ElegirResultados(const std::vector<uint16_t>& candidatos, size_t cuantos);
};

// Captions of the criteria ("" for a value out of range).
const char* TextoRangoEdad(int i);      // "17-22", "23-26", "27-30", "31-33", "+33"
const char* TextoRangoPrecio(int i);    // the price ranges 0..9
const char* TextoDemarcacion(int i);    // position groups 0..3
const char* TextoRol(int i);            // positions 0..17

// Position codes are the positions + 1 (1 goalkeeper .. 18): true when b is a
// or one of a's six alternatives; codes outside 1..18 match only themselves.
bool PosicionCompatible(int a, int b);
