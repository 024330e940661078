// The competition factory: the one place that knows which class stands behind each competition id
// and which countries' competitions exist in the game.
#pragma once
#include <cstdint>

class CCompeticion;

// A new competition of that id, owned by the caller; null when the id has no class, or names a
// country-bound cup, super cup or promotion tournament of an inactive country. A league of an
// inactive country becomes its light stub. A failed allocation throws CGFXException -65534.
CCompeticion* CrearCompeticion(const int32_t* pId);

namespace FabricaCompeticiones {
// What the factory does with an id.
enum class Tipo {
    kLiga,          // league division: stub when its country is inactive
    kCopaDePais,    // cup, super cup or promotion tournament of a country: none when inactive
    kSinPais,       // always created
};

using FnCrear = CCompeticion* (*)();

struct CEntrada {
    int32_t m_nId;
    int m_nPais;          // country tested, 0 none
    Tipo m_tipo;
    const char* m_szEtiqueta;  // save tag of the class
    FnCrear m_pfnCrear;   // the class's constructor; null while the class is not part of the game
};

// The factory's table, in id order of the competition groups.
const CEntrada* Tabla(int& cuenta);
const CEntrada* Buscar(int32_t id);

// Replaces the constructor of an id (tests and set-up code); answers the previous one.
FnCrear SetCreador(int32_t id, FnCrear fn);
}  // namespace FabricaCompeticiones
