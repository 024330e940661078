// The base of the German league tests: a game with the foreign leagues on and 60 countries, in which
// the clubs a test lists stand as German hand-made teams.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "../comun/prueba_liga_pais.h"

class PruebaClubesAlemanes : public PruebaClubesDePais<2> {
protected:
    // The German clubs, in the order they were made.
    const std::vector<uint16_t>& Alemanes() { return ClubesDelPais(); }
};
