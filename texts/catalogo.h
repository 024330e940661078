// The catalogue of every text key, for tests and tools (the game itself names keys directly).
#pragma once
#include <cstddef>

#include "texts/tablas.h"

namespace textos {

struct SEntradaCatalogo {
    ETabla eTabla;
    const char* pszContexto;        // "" for the product name, which has no context
    const char* pszClave;
    bool bLista;                    // a list key: nElementos consecutive pointers
    size_t nElementos;              // 1 for a plain key
    const char* const* ppTextos;    // the key's pointer, or its list's first pointer
};

extern const SEntradaCatalogo g_aCatalogo[];
extern const size_t g_nCatalogo;

}  // namespace textos
