// CAnimacionCatalogo: one record of the animation catalogue (file, kind, pace, feet, turn, follow-up
// and flags), and the catalogue the simulator's animation set registers when a match loads.
#pragma once
#include <cstdint>

// One movement of a figure. The fields keep the order and widths of the compiled-in table.
struct CAnimacionCatalogo {
    int32_t nIndice = 0;        // the record's own number, its position in the table
    int32_t nSiguiente = 0;     // the record that follows when it has played out (itself: looping)
    char szFichero[256] = {};   // "simuldat\esquelanim\" + name + ".asq"
    int32_t nTipo = 0;          // animation kind 0..71
    int32_t nRitmo = 0;         // pace class 0, 1, 2, 3 or 5
    int32_t nPies = 0;          // foot flags: 1 (chain B), 16 (chain A), 17 both, 0 none
    int32_t bGiro = 0;          // 1 when it turns the body (only the low byte is read)
    float fGiroGrados = 0.0f;   // turn of the body in degrees
    uint8_t bFundido = 0;       // flag 0: cross-fade allowed
    uint8_t bInterrumpible = 0; // flag 1: a strike may be queued behind it
    uint8_t bMezcla = 0;        // flag 2: blend flag of its own queue entry
    uint8_t bPrecargar = 0;     // flag 3: read when the match starts (0: on first use)
    uint8_t bMarcaGolpeo4 = 0;  // flag 4: strike-selection mark
    uint8_t bMarcaGolpeo5 = 0;  // flag 5: strike-selection mark
};

constexpr int kNumAnimacionesCatalogo = 459;

// The table the loader registers, record by record in table order. Empty until the program
// installs its table; tests install small ones. Returns the previous table.
struct SCatalogoAnimaciones {
    const CAnimacionCatalogo* pRegistros = nullptr;
    int nNum = 0;
};
SCatalogoAnimaciones PonerCatalogoAnimaciones(SCatalogoAnimaciones catalogo);
SCatalogoAnimaciones CatalogoAnimaciones();
