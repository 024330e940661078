// CListaPaises: the country table. Per country number its name, its two flag
// pictures (loaded when first asked for), the ids of its teams and the table
// of first names and surnames that generated people of that country are
// named from; and whether a country is a member of the European Union or
// European at all.
//
// Countries are numbered; the competitions' countries are 2 Germany,
// 3 Argentina, 12 Belgium, 19 Scotland, 22 Spain, 24 France, 27 Netherlands,
// 30 England, 36 Italy and 47 Portugal. The game context owns the one table
// (CContextoJuego::m_pListaPaises); the main window loads it at start-up.
#pragma once
#include <cstdint>

#include "core/listacadenas.h"
#include "core/nombres.h"
#include "platform/lienzo/lista.h"

class CGFXSurface;

// The ids of a country's teams (16-bit ids held in 32 bits).
using CListaIdsEquipos = CLista<uint32_t>;

class CListaPaises {
public:
    // The number that the country-name file carries: "dbdat\textos\paises.22".
    static constexpr uint32_t kFicheroPaises = 22;
    // That file, a part of the world's database: the players' and clubs' nationalities, the
    // European Union's members and the club choice's countries stand on it.
    static constexpr const char* kArchivoNombres = "dbdat\\textos\\paises.22";
    // The country whose flag stands in for a missing one.
    static constexpr int kPaisBanderaPorDefecto = 0;
    // Highest country number the table grows to; records keep a country in
    // one byte, so anything above this is a fault of the caller and is
    // answered like a negative number instead of growing the arrays.
    static constexpr int kMaxPais = 0xFFFF;

    CListaPaises() = default;
    CListaPaises(const CListaPaises&) = delete;
    CListaPaises& operator=(const CListaPaises&) = delete;
    ~CListaPaises() { Liberar(); }

    // Liberar, then loads the country names, sizes the flag and name-table
    // arrays to the number of names (all empty), empties the team lists and
    // fills the two membership tables. A missing or malformed name file
    // leaves no countries.
    void Cargar();
    // Frees names, flags, name tables, team lists and the membership tables.
    void Liberar();

    // The country's name: "" when no names are loaded or for a negative
    // number; the first name for a number beyond the list.
    const char* GetNombre(int pais) const;
    // Number of country names; country numbers run from 0 to this minus 1.
    int GetNumPaises() const { return m_Nombres.GetNum(); }

    // The country's big and small flag pictures, owned by the table. Both
    // pictures of a country are loaded the first time either is asked for
    // ("dbdat\banderas\ba96%04u.bmp" and "dbdat\miniband\ba96%04u.bmp"), a
    // missing file replaced by country 0's. Null for a negative country (or
    // one above kMaxPais).
    // Throws the engine's failed-allocation exception when memory runs out.
    CGFXSurface* GetBandera(int pais);
    CGFXSurface* GetBanderaMini(int pais);

    // Replaces the country's team list by a copy of `equipos` (the array
    // grows as needed; a negative country, or one above kMaxPais, is ignored).
    void SetEquipos(int pais, const CListaIdsEquipos& equipos);
    // Length of the country's team list; -1 outside the array.
    int GetNumEquipos(int pais) const;
    // The i-th team id of the country; 0 outside the array or beyond the list.
    uint32_t GetEquipo(int pais, int i) const;

    // Membership: false for numbers outside the membership tables.
    bool EsPaisComunitario(int pais) const;
    bool EsPaisEuropeo(int pais) const;

    // The country's name table, created empty on first use (the array grows
    // as needed) and loaded from that country's name files; when either file
    // fails, from country 22's. Null for a negative country (or one above
    // kMaxPais). Throws the
    // engine's failed-allocation exception when memory runs out.
    CTablaNombres* GetTabla(int pais);
    // The country's name table when it was made already, else null; and the
    // length of the table array (one above the highest country asked for).
    CTablaNombres* GetTablaCargada(int pais) const
    {
        return pais >= 0 && pais < m_aNombres.GetNum() ? m_aNombres[pais] : nullptr;
    }
    int GetNumTablas() const { return m_aNombres.GetNum(); }

private:
    void CargarBanderas(int pais);
    static void Crecer(int pais, CLista<CGFXSurface*>& lista);

    CLista<CGFXSurface*> m_aBanderas;      // per country: owned big flag or null
    CLista<CGFXSurface*> m_aBanderasMini;  // per country: owned small flag or null
    CLista<CTablaNombres*> m_aNombres;     // per country: owned name table or null, created on demand
    CLista<CListaIdsEquipos> m_aEquipos;   // per country: team ids
    CListaCadenas m_Nombres;               // country names, indexed by country number
    CLista<uint8_t> m_aComunitarios;       // per country: 1 member of the European Union
    CLista<uint8_t> m_aEuropeos;           // per country: 1 European
};

// Membership of a country in this thread's country table (false without one).
bool EsPaisComunitario(int pais);
bool EsPaisEuropeo(int pais);
