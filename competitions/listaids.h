// CListaIds: a plain list of 16-bit team ids that competitions keep and save.
#pragma once
#include <cstdint>

#include "platform/lienzo/lista.h"

class CNXInputStream;
class CNXOutputStream;

class CListaIds : public CLista<uint16_t> {
public:
    bool Contiene(uint16_t id) const { return Buscar(id) >= 0; }
    // Whether the list has places and every one of them is known (no 0).
    bool Completa() const { return !IsEmpty() && !Contiene(0); }

    // Record: u16 count (low 16 bits of the list's count), then the u16 ids. A short write moves
    // the stream back to where it started and answers false.
    bool Guardar(CNXOutputStream& fichero) const;
    // Empties the list and reads a record; a short read moves the stream back and answers false
    // (the ids read so far stay in the list).
    bool Cargar(CNXInputStream& fichero);

    // Partial shuffle: n/2 draws of an index put the drawn ids first, in drawing order; the ids
    // never drawn follow in their old order.
    void Mezclar();
};
