// CMarcaManager: who set one of a manager's records and when: his club at the
// time, the opponent or transfer counterpart, and the season's year.
#pragma once
#include <cstdint>

class CEquipo;
class CNXInputStream;
class CNXOutputStream;

class CMarcaManager {
public:
    CEquipo* m_pEquipo = nullptr;  // the manager's club when the record was set; in the team table
    CEquipo* m_pOtro = nullptr;    // opponent or transfer counterpart, or none
    uint32_t m_nAno = 0;           // season's year, u32 on disk

    // Sets the club and the year; the other team is left as it was.
    void Iniciar(CEquipo* equipo, uint32_t ano)
    {
        m_pEquipo = equipo;
        m_nAno = ano;
    }
    void Limpiar() { *this = CMarcaManager(); }

    // Stream form: u8 1 when the club is set, else u8 0 and nothing more; with
    // the club: club id u32, year u32, then u8 1 and the other team's id u32
    // when it is set, else u8 0. Both throw an int on a short transfer (the
    // enclosing record catches). Reading a first byte other than 1 clears the
    // reference; ids are looked up in the team table (an id it does not hold
    // reads as none).
    void Escribir(CNXOutputStream& f) const;
    void Leer(CNXInputStream& f);
};
