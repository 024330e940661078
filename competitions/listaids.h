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

// Sized to n places, every one of them 0 (not yet known).
inline void PonerPlazasVacias(CLista<uint16_t>& lista, int n)
{
    lista.SetSize(n);
    for (uint16_t& t : lista)
        t = 0;
}

// A cup's rounds emptied and, unless `soloLiberar`, made again all together: round r with
// `tamEquipos[r]` places of 0 and `tamPartidos[r]` new match records. A round that does not take its
// size leaves every round empty and answers false.
template <class Equipos, class Partidos>
bool DimensionarRondas(Equipos* equipos, Partidos* partidos, const int* tamEquipos, const int* tamPartidos,
                       int numRondas, bool soloLiberar)
{
    for (int r = 0; r < numRondas; ++r) {
        equipos[r].RemoveAll();
        partidos[r].RemoveAll();
    }
    if (soloLiberar)
        return true;
    for (int r = 0; r < numRondas; ++r) {
        PonerPlazasVacias(equipos[r], tamEquipos[r]);
        partidos[r].SetSize(tamPartidos[r]);
        if (equipos[r].GetNum() != tamEquipos[r] || partidos[r].GetNum() != tamPartidos[r]) {
            DimensionarRondas(equipos, partidos, tamEquipos, tamPartidos, numRondas, true);
            return false;
        }
    }
    return true;
}
