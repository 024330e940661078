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

    // Record: u16 count, then the u16 ids. A short write or read moves the stream back to where it
    // started and answers false; a load adds through Anadir (admission test and duplicate check).
    bool Guardar(CNXOutputStream& fichero) const;
    bool Cargar(CNXInputStream& fichero);

private:
    CLista<uint16_t> m_aIds;            // in insertion order
    FnAdmision m_pfnAdmision = nullptr;  // none: every id is admitted
};
