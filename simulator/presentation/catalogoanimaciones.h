// CAnimacionCatalogo: one record of the animation catalogue (file, kind, pace, feet, turn, follow-up
// and flags); the game's catalogue and the face gestures' one, and the per-kind index over each.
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
constexpr int kNumTiposAnimacion = 72;  // animation kinds 0..71

// The game's catalogue: record i is movement number i.
extern const CAnimacionCatalogo g_aCatalogoAnimaciones[kNumAnimacionesCatalogo];

// One face gesture played on the head piece; its kind is its number (0 anger, 1 pain, 2 joy,
// 3 neutral face, 4 shout).
struct CGestoCatalogo {
    int32_t nIndice = 0;
    int32_t nSiguiente = 0;    // every gesture gives way to the neutral face, which loops
    char szFichero[256] = {};  // "simuldat\gestos\" + name + ".pma"
    int32_t nTipo = 0;
};

constexpr int kNumGestosCatalogo = 5;
extern const CGestoCatalogo g_aCatalogoGestos[kNumGestosCatalogo];

// The first and last record of one kind. A kind whose records form several runs keeps its last
// run; a kind without records keeps 0..0.
struct RangoTipo {
    int32_t primero = 0;
    int32_t ultimo = 0;
};

// Per-kind index of the catalogue in use, rebuilt when a match loads its animations.
extern RangoTipo g_RangosAnimacion[kNumTiposAnimacion];
// The same over the gestures: gesture kind g gives g..g.
extern RangoTipo g_RangosGesto[kNumGestosCatalogo];
void IndexarCatalogoAnimaciones();
void IndexarCatalogoGestos();

// The table the loader registers, record by record in table order: the game's catalogue unless
// another is installed (tests install small ones; installing an empty one brings the game's
// back). Returns the previous table.
struct SCatalogoAnimaciones {
    const CAnimacionCatalogo* pRegistros = nullptr;
    int nNum = 0;
};
SCatalogoAnimaciones PonerCatalogoAnimaciones(SCatalogoAnimaciones catalogo);
SCatalogoAnimaciones CatalogoAnimaciones();
// Record `r` of the table in use; null outside it.
const CAnimacionCatalogo* RegistroCatalogo(int r);
