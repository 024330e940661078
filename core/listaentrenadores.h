// CListaEntrenadores: the coach table of the game context: the archive's
// coaches sorted by id, the market of those without a club, and the coaches
// created during the game for human managers. Loaded from "dbdat\ent00022.fdi".
#pragma once
#include <cstdint>

#include "core/entrenador.h"
#include "platform/lienzo/lista.h"

class CEquipo;

class CListaEntrenadores {
public:
    static constexpr const char* kArchivo = "dbdat\\ent00022.fdi";

    CLista<CEntrenador> m_aEntrenadores;   // the archive's coaches, by id
    CLista<CEntrenador*> m_aMercado;       // references to archive coaches without a club
    CLista<CEntrenador*> m_aCreados;       // owned coaches created during the game
    uint32_t m_nReservado = 0;             // a word kept with the table

    CListaEntrenadores() = default;
    CListaEntrenadores(const CListaEntrenadores&) = delete;
    CListaEntrenadores& operator=(const CListaEntrenadores&) = delete;
    ~CListaEntrenadores() { Liberar(); }

    // Empties the table and loads the archive's coaches (through the context's
    // archive cache, closed when done). False, table empty, when the archive
    // cannot be opened or an entry fails.
    bool Cargar();
    // Frees every name and the array, then every created coach and that list.
    void Liberar();

    int GetNum() const { return m_aEntrenadores.GetNum(); }
    // The name of the archive coach with that id, or "X".
    const char* GetNombre(uint32_t id) const;
    // The archive coach with that id, else the created coach with that id, else null.
    CEntrenador* Buscar(uint32_t id);
    // Appends an owned created coach; one with id 0 gets the new count as id.
    void AnadirCreado(CEntrenador* entrenador);
    // Takes the created coach with that id out of the list (not destroyed).
    void QuitarCreado(uint32_t id);
    // Rebuilds the market from the archive coaches without a club.
    void ActualizarMercado();
    int GetNumMercado() const { return m_aMercado.GetNum(); }
    // The team ids of the archive coaches with a club, warned, whose team plays
    // a league of a country.
    void EquiposEnPeligro(CLista<uint32_t>& lista);
    // Gives the team a coach drawn from the market; false when it is empty.
    bool ContratarAleatorio(CEquipo* equipo);
    // The start of a season: from the second one on, a season of the contract of every coach with
    // a club has gone by (CorrerContratos); with option 24, the season change of every coach of
    // both lists.
    void FinTemporada();
    // A season of every contract of a coach with a club goes by. An archive coach whose contract
    // runs out signs on again at his club for as many years as before; a human manager's record
    // keeps its run-out contract, which leaves him free to move and his club to offer a new one.
    void CorrerContratos();
    // Created coaches without a club.
    int NumManagersLibres() const;
    // On Mondays, while a created coach has no club: every human manager
    // without a club goes through the coach-market screen.
    void OfrecerEquiposManagersLibres();
};
