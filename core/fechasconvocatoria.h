// CFechasConvocatoria: the national-team call-up dates of the game: the
// national teams' names and a chain of dated entries with the teams called,
// read from "dbdat\FECHCONV.22", advanced by the team table's call-up pass
// and moved on by whole four-year cycles when they run out.
//
// File (little-endian): u8 n names, each u8 L and L bytes of text (no
// terminator); u16 m date entries, each the date (u8 day, u8 month, u16
// year), u8 k and k x {u8 country code, u8 name index}; then the date of the
// current entry (same form: the entry with exactly that date, or none).
#pragma once
#include <cstdint>

#include "core/fecha.h"
#include "platform/lienzo/lista.h"

class CNXInputStream;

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

    static constexpr int kNumero = 22;           // the database number of the file
    static constexpr int kConvocadosPorSeleccion = 15;  // best available players taken per national team
    static constexpr int kMaxConvocadosEquipo = 2;      // a club gives at most two players

    // Frees every entry and name; counts 0; no current entry.
    void Liberar();
    // Frees the object and reads "dbdat\FECHCONV.22"; false when it cannot be
    // opened or was not read to its end. A file that is there and does not
    // read whole (a count past its end, an invalid date, bytes beyond its
    // current date) is said damaged and nothing of it stays: the game goes on
    // without call-up dates. A national team whose name index names no name
    // is skipped.
    bool Cargar();
    // The same from any stream (the reader of the file).
    bool Leer(CNXInputStream& f);
    // The record in the file's form, as it stands now (the dates a new cycle moved, the teams it
    // exchanged and the current entry), so that Leer gives it back; a saved game keeps it.
    void Escribir(CNXOutputStream& f) const;
    // Exchanges the whole record with another.
    void Intercambiar(CFechasConvocatoria& otra);
    // The first entry whose date equals the date, or none.
    CFechaConvocatoria* BuscarFecha(const CNXDate& fecha) const;
    // The call-up step: the next entry past the dates already gone, with its
    // call-ups; at the end of the list a new cycle and the first entry.
    void Avanzar();
    // The call-ups of the current entry.
    void Convocar();
    // Every entry four years on, on its old weekday, with pairs of national
    // teams of the same name exchanged at random between neighbouring entries.
    void NuevoCiclo();
    // The name of a national team (its index), "" when it names none.
    const char* GetNombre(int indice) const;
};
