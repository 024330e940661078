// CFechasConvocatoria: the national-team call-up dates of the game: the
// national teams' names and a chain of dated entries with the teams called.
#pragma once
#include <cstdint>

#include "core/fecha.h"
#include "platform/lienzo/lista.h"

// A national team called on a date.
struct CSeleccionConvocada {
    uint8_t m_nPais = 0;   // country code whose players are called up
    uint8_t m_nNombre = 0; // index into the names
};

// One call-up date; its teams are listed in the reverse of their file order.
struct CFechaConvocatoria {
    CNXDate m_Fecha;                              // the match date
    uint8_t m_nNumSelecciones = 0;                // number of national teams
    CLista<CSeleccionConvocada> m_aSelecciones;   // the national teams
    CFechaConvocatoria* m_pSiguiente = nullptr;   // next entry, in file order
};

class CFechasConvocatoria {
public:
    char** m_ppszNombres = nullptr;               // owned names of the national teams
    uint8_t m_nNumNombres = 0;                    // number of names
    uint16_t m_nNumFechas = 0;                    // number of date entries
    CFechaConvocatoria* m_pPrimera = nullptr;     // head of the chain, in file order
    CFechaConvocatoria* m_pActual = nullptr;      // entry called up last; none before the first

    CFechasConvocatoria() = default;
    CFechasConvocatoria(const CFechasConvocatoria&) = delete;
    CFechasConvocatoria& operator=(const CFechasConvocatoria&) = delete;
    ~CFechasConvocatoria() { Liberar(); }

    // Frees every entry and name; counts 0; no current entry.
    void Liberar();
};
