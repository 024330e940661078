// Expected coverage of the languages 3 to 7 in the contexts of the sheets
// pantallas_club, marco_pantallas.
#include "cobertura.h"

namespace {

using textos::ETabla;

// Own / Spanish / empty texts of each context under English (3), Italian (4),
// French (5), Catalan (6) and German (7); list elements count one by one.
const cobertura::SFila aFilas[] = {
    // pantallas_club.tsv
    {ETabla::Principal, "tx_klbwingaleriagoles", 3, 7, 0, 0},
    {ETabla::Principal, "tx_klbwingaleriagoles", 4, 6, 1, 0},
    {ETabla::Principal, "tx_klbwingaleriagoles", 5, 0, 4, 3},
    {ETabla::Principal, "tx_klbwingaleriagoles", 6, 1, 4, 2},
    {ETabla::Principal, "tx_klbwingaleriagoles", 7, 7, 0, 0},
    {ETabla::Principal, "tx_klbwingraficaaforo", 3, 1, 0, 0},
    {ETabla::Principal, "tx_klbwingraficaaforo", 4, 1, 0, 0},
    {ETabla::Principal, "tx_klbwingraficaaforo", 5, 0, 0, 1},
    {ETabla::Principal, "tx_klbwingraficaaforo", 6, 0, 1, 0},
    {ETabla::Principal, "tx_klbwingraficaaforo", 7, 1, 0, 0},
    {ETabla::Principal, "tx_klbwinhighlights", 3, 44, 0, 0},
    {ETabla::Principal, "tx_klbwinhighlights", 4, 44, 0, 0},
    {ETabla::Principal, "tx_klbwinhighlights", 5, 0, 0, 44},
    {ETabla::Principal, "tx_klbwinhighlights", 6, 38, 6, 0},
    {ETabla::Principal, "tx_klbwinhighlights", 7, 44, 0, 0},
    {ETabla::Principal, "tx_klbwinhistorialmanager", 3, 8, 2, 0},
    {ETabla::Principal, "tx_klbwinhistorialmanager", 4, 7, 3, 0},
    {ETabla::Principal, "tx_klbwinhistorialmanager", 5, 0, 0, 10},
    {ETabla::Principal, "tx_klbwinhistorialmanager", 6, 0, 7, 3},
    {ETabla::Principal, "tx_klbwinhistorialmanager", 7, 10, 0, 0},
    {ETabla::Principal, "tx_klbwininfotvmerchandising", 3, 11, 0, 0},
    {ETabla::Principal, "tx_klbwininfotvmerchandising", 4, 10, 1, 0},
    {ETabla::Principal, "tx_klbwininfotvmerchandising", 5, 0, 0, 11},
    {ETabla::Principal, "tx_klbwininfotvmerchandising", 6, 0, 7, 4},
    {ETabla::Principal, "tx_klbwininfotvmerchandising", 7, 11, 0, 0},
    {ETabla::Principal, "tx_klbwinjuveniles", 3, 17, 1, 0},
    {ETabla::Principal, "tx_klbwinjuveniles", 4, 15, 3, 0},
    {ETabla::Principal, "tx_klbwinjuveniles", 5, 0, 0, 18},
    {ETabla::Principal, "tx_klbwinjuveniles", 6, 2, 5, 11},
    {ETabla::Principal, "tx_klbwinjuveniles", 7, 18, 0, 0},
    {ETabla::Principal, "tx_klbwinlesionados", 3, 1, 0, 0},
    {ETabla::Principal, "tx_klbwinlesionados", 4, 1, 0, 0},
    {ETabla::Principal, "tx_klbwinlesionados", 5, 0, 0, 1},
    {ETabla::Principal, "tx_klbwinlesionados", 6, 0, 0, 1},
    {ETabla::Principal, "tx_klbwinlesionados", 7, 1, 0, 0},
    {ETabla::Principal, "tx_klbwinmenuprincipal", 3, 2, 0, 0},
    {ETabla::Principal, "tx_klbwinmenuprincipal", 4, 2, 0, 0},
    {ETabla::Principal, "tx_klbwinmenuprincipal", 5, 0, 0, 2},
    {ETabla::Principal, "tx_klbwinmenuprincipal", 6, 2, 0, 0},
    {ETabla::Principal, "tx_klbwinmenuprincipal", 7, 2, 0, 0},
    {ETabla::Principal, "tx_klbwinmenuprincipal2", 3, 0, 0, 6},
    {ETabla::Principal, "tx_klbwinmenuprincipal2", 4, 6, 0, 0},
    {ETabla::Principal, "tx_klbwinmenuprincipal2", 5, 0, 0, 6},
    {ETabla::Principal, "tx_klbwinmenuprincipal2", 6, 0, 0, 6},
    {ETabla::Principal, "tx_klbwinmenuprincipal2", 7, 0, 0, 6},
    {ETabla::Principal, "tx_klbwinmerchandising", 3, 3, 0, 0},
    {ETabla::Principal, "tx_klbwinmerchandising", 4, 3, 0, 0},
    {ETabla::Principal, "tx_klbwinmerchandising", 5, 0, 0, 3},
    {ETabla::Principal, "tx_klbwinmerchandising", 6, 0, 1, 2},
    {ETabla::Principal, "tx_klbwinmerchandising", 7, 3, 0, 0},
    {ETabla::Principal, "tx_cklbwinmerchandising", 3, 0, 0, 2},
    {ETabla::Principal, "tx_cklbwinmerchandising", 4, 2, 0, 0},
    {ETabla::Principal, "tx_cklbwinmerchandising", 5, 0, 0, 2},
    {ETabla::Principal, "tx_cklbwinmerchandising", 6, 0, 0, 2},
    {ETabla::Principal, "tx_cklbwinmerchandising", 7, 0, 0, 2},
    // marco_pantallas.tsv
    {ETabla::Principal, "tx_klb8dlgordenacion", 3, 73, 1, 0},
    {ETabla::Principal, "tx_klb8dlgordenacion", 4, 71, 3, 0},
    {ETabla::Principal, "tx_klb8dlgordenacion", 5, 0, 10, 64},
    {ETabla::Principal, "tx_klb8dlgordenacion", 6, 4, 29, 41},
    {ETabla::Principal, "tx_klb8dlgordenacion", 7, 73, 1, 0},
    {ETabla::Principal, "tx_klbgfx_dialog", 3, 27, 1, 0},
    {ETabla::Principal, "tx_klbgfx_dialog", 4, 26, 2, 0},
    {ETabla::Principal, "tx_klbgfx_dialog", 5, 1, 1, 26},
    {ETabla::Principal, "tx_klbgfx_dialog", 6, 6, 21, 1},
    {ETabla::Principal, "tx_klbgfx_dialog", 7, 27, 1, 0},
};

// The names aFilas and registro also occur in another coverage file; the unnamed namespace gives
// each file its own pair, so they don't clash when linked. Moving a text from empty to translated
// means editing two numbers in its row: if one of the 44 French texts of tx_klbwinhighlights were
// filled in with its own wording, 0, 0, 44 would become 1, 0, 43. If the new text equalled the
// Spanish one, the row would be 0, 1, 43. The total of 44 stays the same under each code.
const cobertura::SRegistro registro(aFilas, sizeof aFilas / sizeof aFilas[0]);

}  // namespace
