// The catalogue of every text key, for tests and tools, and for the notices, which keep a word by
// its key's name so that it reads in the language in force (the game otherwise names keys directly).
#pragma once
#include <cstddef>
#include <cstdint>

#include "texts/tablas.h"

namespace textos {

struct SEntradaCatalogo {
    ETabla eTabla;
    const char* pszContexto;        // "" for the product name, which has no context
    const char* pszClave;
    bool bLista;                    // a list key: nElementos consecutive pointers
    size_t nElementos;              // 1 for a plain key
    const char* const* ppTextos;    // the key's pointer, or its list's first pointer
    // The conversion letters of the arguments the callers pass after each Spanish text's own
    // ("dd": two whole numbers), which translations take by their places ("%6$d"); "" for none.
    const char* pszMasArgumentos;
};

extern const SEntradaCatalogo g_aCatalogo[];
extern const size_t g_nCatalogo;

// A text that reads as the Spanish one on purpose in a language (a proper name, a word both share,
// the sheet's flag "same"), or that the language leaves empty on purpose (flag "none").
struct SIgualEspanol {
    size_t nEntrada;   // place in g_aCatalogo
    size_t nElemento;  // list element (0 for a plain key)
    int32_t nIdioma;   // language code 2..7
};
// g_nIguales of them, from g_aIguales[1] on (the first entry only keeps the array from being empty).
extern const SIgualEspanol g_aIguales[];
extern const size_t g_nIguales;

}  // namespace textos
