// CIndiceEquiposUEFA: the UEFA cup's index of the matches it schedules, by calendar day and team,
// so that the cup can tell quickly which match a team plays on a day and under which stage name.
// Each tie gives two entries (home and away team), each with the stage name and a copy of the
// match record.
#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "core/partido.h"
#include "platform/lienzo/excepcion.h"

class CNXDate;
class CNXInputStream;
class CNXOutputStream;

// One entry. Record: u16 team, i32 key, i32 text length L (0..255), the L characters without a
// terminator, then the match record.
class CEntradaIndiceUEFA {
public:
    static constexpr int kTamTexto = 256;  // the stage name with its terminator

    // Team 0, key 0, empty text, a match as newly constructed.
    CEntradaIndiceUEFA() = default;
    // The text is cut to 255 characters.
    CEntradaIndiceUEFA(uint16_t equipo, int32_t clave, const char* texto, const CPartido& partido);

    uint16_t GetEquipo() const { return m_nEquipo; }
    int32_t GetClave() const { return m_nClave; }
    const char* GetTexto() const { return m_szTexto; }
    // A copy of the entry's match.
    CPartido GetPartido() const { return m_Partido; }

    // True only when the team, key, length, every character and the match were written in full.
    bool Guardar(CNXOutputStream& fichero) const;
    // True only when every field and the match were read in full and the length fits the text
    // (0..255 and no more than the stream holds). Restores no position.
    bool Cargar(CNXInputStream& fichero);

private:
    void PonerTexto(const char* texto);

    uint16_t m_nEquipo = 0;        // the club this entry is filed for
    char m_szTexto[kTamTexto] = {};  // stage name
    int32_t m_nClave = 0;          // calendar-day key: month x 31 + day
    CPartido m_Partido;            // owned copy of the match
};

// One bucket: its entries in filing order. Its room at least doubles when it runs out, so a bucket
// of a busy day (dozens of entries of some 470 bytes) moves its entries now and then rather than at
// every entry filed; emptied, it keeps its room for the next season's entries.
class CListaEntradasUEFA {
public:
    // Files one more entry, made from the arguments, at the end and answers it; throws the
    // failed-allocation exception.
    template <class... Args>
    CEntradaIndiceUEFA* Anadir(Args&&... args)
    {
        try {
            return &m_aEntradas.emplace_back(std::forward<Args>(args)...);
        } catch (const std::bad_alloc&) {
            CGFXException::SinMemoria();
        }
    }
    void RemoveAll() { m_aEntradas.clear(); }
    int GetNum() const { return static_cast<int>(m_aEntradas.size()); }
    const CEntradaIndiceUEFA& operator[](int i) const { return m_aEntradas[static_cast<std::size_t>(i)]; }
    const CEntradaIndiceUEFA* begin() const { return m_aEntradas.data(); }
    const CEntradaIndiceUEFA* end() const { return m_aEntradas.data() + m_aEntradas.size(); }

private:
    std::vector<CEntradaIndiceUEFA> m_aEntradas;
};

class CIndiceEquiposUEFA {
public:
    static constexpr int kNumCubetas = 375;

    // The calendar-day key of a date (month x 31 + day, the bytes taken as signed) and its bucket.
    static int32_t Clave(const CNXDate& fecha);
    static int Cubeta(int32_t clave);
    static int Cubeta(const CNXDate& fecha) { return Cubeta(Clave(fecha)); }

    // Files one more entry {team, text, key of the date, copy of the match}; entries are never
    // merged.
    void Anadir(const CNXDate& fecha, uint16_t equipo, const char* texto, const CPartido& partido);
    // The team's first entry in the bucket: its stage name goes into `texto` (a buffer of `tam`
    // bytes, cut to fit), `encontrado` is set and a copy of its match is returned. Without one,
    // `encontrado` is false, the text is left as it was and the result is a new match record.
    CPartido Buscar(int cubeta, uint16_t equipo, char* texto, int tam, bool& encontrado) const;
    // Destroys every entry of every bucket.
    void Vaciar();
    int GetNumEntradas(int cubeta) const;
    const CEntradaIndiceUEFA* GetEntrada(int cubeta, int i) const;

    // Record: per bucket an i32 count and that many entry records. A short count write or read
    // answers false at once (no position restored); a load replaces each bucket it reads. A count
    // that the rest of the stream cannot hold, or an entry that cannot be written or read whole,
    // also answers false.
    bool Guardar(CNXOutputStream& fichero) const;
    bool Cargar(CNXInputStream& fichero);

private:
    CListaEntradasUEFA m_aCubetas[kNumCubetas];
};
