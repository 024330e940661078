// CListaTransferibles: the players on the transfer list or on the loan list,
// as {id, player} pairs sorted by id in the first places of an array that
// grows in steps of 64 (the rest holds empty pairs); the players belong to the
// player table.
#pragma once
#include <cstdint>
#include <vector>

#include "core/listajugadores.h"
#include "platform/lienzo/lista.h"

class CNXInputStream;
class CNXOutputStream;

class CListaTransferibles {
public:
    static constexpr int kPasoCapacidad = 64;  // the pair array grows in steps of 64

    CLista<CParJugador> m_aPares;  // capacity; places from m_nNum on hold CParJugador::kVacio
    uint32_t m_nNum = 0;           // pairs in use

    CListaTransferibles() = default;
    CListaTransferibles(const CListaTransferibles&) = delete;
    CListaTransferibles& operator=(const CListaTransferibles&) = delete;

    // Lists a player once, at his sorted place.
    void Anadir(CJugador* jugador);
    // Takes a listed player off the list.
    void Quitar(CJugador* jugador);
    bool Contiene(uint32_t id) const;
    // The (n+1)-th listed player whose contract belongs to that team, or null.
    CJugador* GetJugadorDeEquipo(int n, uint32_t equipo) const;
    // How many listed players' contracts belong to that team: every team's count is made in one
    // pass over the list and kept while neither the list nor any contract's team has changed.
    int ContarDeEquipo(uint32_t equipo) const;
    int GetNum() const { return static_cast<int>(m_nNum); }
    CJugador* GetJugador(int i) const;
    // Frees the pairs; the players stay in the player table.
    void Vaciar()
    {
        m_aPares.RemoveAll();
        m_nNum = 0;
        Cambiado();
    }
    // A stamp that changes with every change made through this class, unique among all lists of
    // the thread: what is built from the list's players stays valid while the stamp is equal.
    uint64_t GetSello() const { return m_nSello; }
    // Saved form: u16 count, then the u16 id of each pair.
    bool Escribir(CNXOutputStream& f) const;
    // Reads the saved form; 65535 gives an empty pair, another id the table's
    // player (none when absent). False on a short read (list unchanged).
    bool Leer(CNXInputStream& f);

private:
    // Each team's count of listed players, at the team's id (a contract's team is 16 bits; ids
    // past the end count 0), the teams given a count since the last recount, so that a recount
    // clears only those, and the team each pair was counted in (kSinJugador for an empty pair).
    // The pairs are those counted while the stamp, the pair array and the length are those the
    // counts were made with; the teams, while the thread's count of contract team changes is too.
    static constexpr int32_t kSinJugador = -1;
    struct CCuentas {
        bool valida = false;
        uint64_t sello = 0;
        const CParJugador* pares = nullptr;
        uint32_t num = 0;
        uint64_t cambios = 0;
        std::vector<int> porEquipo;
        std::vector<uint16_t> contados;
        std::vector<int32_t> equipos;
    };
    // The count of a team, made room for (and noted) when the team has none yet.
    static int& CuentaDe(CCuentas& c, uint16_t equipo);
    mutable CCuentas m_Cuentas;
    bool ParesContados() const;
    void ContarEquipos() const;
    // With the pairs those counted and some contract's team changed since: each pair whose
    // player's team is not the one he was counted in moves to his team's count. A list's players
    // are a few of those whose contracts change, and the walk reads only their teams.
    void ContarCambiosDeEquipo() const;
    // After the player at `sitio` was added, or the one there taken off, while the pairs were those
    // counted: the counts follow, for the list as it is now.
    void AjustarCuentasAnadido(int sitio, const CJugador* jugador);
    void AjustarCuentasQuitado(int sitio);
    int Buscar(uint32_t id) const;
    void Cambiado();
    uint64_t m_nSello = NuevoSello();
    static uint64_t NuevoSello();  // index among the used pairs, or -(insertion point) - 1
};
