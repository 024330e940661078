// CListaEstadios: the stadium table of the game context, in archive order
// (ascending id), loaded from "dbdat\est00022.fdi" and searched by halving.
#pragma once
#include <cstdint>

#include "core/estadio.h"
#include "core/indicesvistos.h"
#include "platform/lienzo/lista.h"

class CListaEstadios : public CLista<CEstadio> {
public:
    static constexpr const char* kArchivo = "dbdat\\est00022.fdi";

    // Empties the table and loads every stadium of the archive. False when the
    // archive cannot be opened or a record fails: the table is then empty.
    // Uses the context's archive cache and closes the archive when done.
    bool Cargar();
    // Empties the table.
    void Liberar() { RemoveAll(); }

    // The stadium with this id; else, taking the id as a team id, that team's
    // stadium; else the default stadium 9955; else null.
    CEstadio* Buscar(uint32_t id);
    // The stadium with exactly this id, or null.
    CEstadio* BuscarId(uint32_t id);
    const CEstadio* BuscarId(uint32_t id) const;

    const char* GetNombre(uint32_t id) const;   // "X" when absent
    uint32_t GetAforo(uint32_t id) const;       // 0 when absent
    int GetLatitud(uint32_t id) const;          // 0 when absent

private:
    // The place where each 16-bit id was last found by the search, used while it still holds that
    // id (the table may have been loaded again or changed since): every match asks for its
    // ground's capacity, and the search's probes each fall on another record.
    CIndicesVistos m_Vistos;
};
