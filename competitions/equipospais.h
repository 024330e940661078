// The clubs of each country and the countries of the world as the team pools and the continental
// places read them: the real clubs that the table of teams lists per country (ids up to 9899,
// without the special teams), the number of countries, and which of them are European.
//
// The answers come from the game context's team and country tables; a test may install a source
// of hand-made countries in their place.
#pragma once
#include <cstdint>

class CFuentePaises {
public:
    virtual ~CFuentePaises() = default;
    // Number of real clubs of a country, in the order of the table of teams (0 for a country that
    // is not in the table).
    virtual int NumEquiposPais(int pais) = 0;
    // The id of the j-th club of that country (j below NumEquiposPais).
    virtual uint16_t EquipoPais(int pais, int j) = 0;
    // Number of countries of the country table (country numbers 0 .. count - 1).
    virtual int NumPaises() = 0;
    virtual bool EsPaisEuropeo(int pais) = 0;
};

namespace EquiposPais {
// Installs the source (null: the game context's tables); answers the previous one.
CFuentePaises* InstalarFuente(CFuentePaises* pFuente);

int NumEquipos(int pais);
uint16_t Equipo(int pais, int j);  // 0 outside the country's list
int NumPaises();
bool EsEuropeo(int pais);
}  // namespace EquiposPais
