// CBombo: a team pool, a small set of 16-bit ids without repetition in insertion order, with an
// optional admission test for the additions that go through it.
#pragma once
#include <cstdint>

#include "platform/lienzo/lista.h"

class CNXInputStream;
class CNXOutputStream;

class CBombo {
public:
    using FnAdmision = bool (*)(uint16_t id);

    // An empty pool without admission test.
    CBombo() = default;
    explicit CBombo(FnAdmision admision) : m_pfnAdmision(admision) {}

    int GetNum() const { return m_aIds.GetNum(); }
    uint16_t GetId(int i) const { return i >= 0 && i < m_aIds.GetNum() ? m_aIds[i] : 0; }
    // The ids themselves, for callers that fill or walk the list directly (no test, no check).
    CLista<uint16_t>& GetIds() { return m_aIds; }
    const CLista<uint16_t>& GetIds() const { return m_aIds; }
    bool Contiene(uint16_t id) const { return m_aIds.Buscar(id) >= 0; }
    // Appends the id when it is not in the pool yet; the admission test is not asked.
    void AnadirSinFiltro(uint16_t id);
    // True at once when the id is in the pool; false when the admission test refuses it;
    // otherwise appends it and answers true.
    bool Anadir(uint16_t id);
    // Removes every occurrence of the id; the others keep their order.
    void Quitar(uint16_t id);
    void Vaciar() { m_aIds.RemoveAll(); }
    void SetAdmision(FnAdmision admision) { m_pfnAdmision = admision; }
    // Whether the admission test (if any) accepts the id.
    bool Admite(uint16_t id) const { return !m_pfnAdmision || m_pfnAdmision(id); }

    // On a pool of country numbers: appends, in country-number order from 1 up, every European
    // country of the country table that is not in the pool yet (no admission test).
    void ListaPaisesEuropeos();
    // Adds, country by country in the order of `paises` and club by club in the order of the table
    // of teams, every club that is neither in this pool nor in `excluidos` and that the admission
    // test accepts.
    void AnadirEquiposDePaises(const CBombo& paises, const CBombo& excluidos);
    // Draws n clubs at random, each from a different country of `paises`; nothing when fewer than
    // n countries have a club that could be drawn (not in this pool, admitted, not excluded).
    // Each attempt takes one generator value for the country and, for a country not used yet in
    // this draw that has clubs, one for the club.
    void Sortear(const CBombo& paises, int n, const CBombo& excluidos);

    // Record: u16 count, then the u16 ids. A short write or read moves the stream back to where it
    // started and answers false; a load adds through Anadir (admission test and duplicate check).
    bool Guardar(CNXOutputStream& fichero) const;
    bool Cargar(CNXInputStream& fichero);

private:
    CLista<uint16_t> m_aIds;            // in insertion order
    FnAdmision m_pfnAdmision = nullptr;  // none: every id is admitted
};
