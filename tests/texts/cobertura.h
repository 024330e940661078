// Expected coverage of the languages 3 to 7 per text context: how many texts a
// language has of its own, shares with Spanish or leaves empty. Each group of
// sheets registers its rows from a file of its own (cobertura_<group>.cpp);
// cobertura_idiomas_test.cpp checks every registered row against the tables.
#pragma once
#include <cstddef>
#include <vector>

#include "texts/tablas.h"

namespace cobertura {

struct SFila {
    textos::ETabla eTabla;
    const char* pszContexto;
    int nIdioma;                           // 3 English, 4 Italian, 5 French, 6 Catalan, 7 German
    int nPropios, nEspanol, nVacios;
};

std::vector<SFila>& Filas();

// Registers the rows of one group of sheets at start-up.
struct SRegistro {
    SRegistro(const SFila* filas, std::size_t n) { Filas().insert(Filas().end(), filas, filas + n); }
};

}  // namespace cobertura
