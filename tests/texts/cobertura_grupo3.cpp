// Expected coverage of the languages 3 to 7 in the competition texts, the competition
// screens, the player card and the team editor: own, Spanish and empty texts per context.
#include "cobertura.h"

namespace {

using textos::ETabla;

// Columns: table, context, language code, own texts, Spanish texts, empty texts
// (list elements counted one by one).
const cobertura::SFila aFilas[] = {
    // Argentine, German, Spanish and European competitions, Spanish summer tournaments.
    {ETabla::Principal, "tx_comp_ar", 3, 15, 7, 1},
    {ETabla::Principal, "tx_comp_ar", 4, 18, 5, 0},
    {ETabla::Principal, "tx_comp_ar", 5, 0, 4, 19},
    {ETabla::Principal, "tx_comp_ar", 6, 3, 2, 18},
    {ETabla::Principal, "tx_comp_ar", 7, 16, 6, 1},
    {ETabla::Principal, "tx_comp_de", 3, 14, 3, 0},
    {ETabla::Principal, "tx_comp_de", 4, 11, 6, 0},
    {ETabla::Principal, "tx_comp_de", 5, 2, 5, 10},
    {ETabla::Principal, "tx_comp_de", 6, 2, 11, 4},
    {ETabla::Principal, "tx_comp_de", 7, 17, 0, 0},
    {ETabla::Principal, "tx_comp_es", 3, 14, 5, 0},
    {ETabla::Principal, "tx_comp_es", 4, 17, 2, 0},
    {ETabla::Principal, "tx_comp_es", 5, 3, 13, 3},
    {ETabla::Principal, "tx_comp_es", 6, 15, 2, 2},
    {ETabla::Principal, "tx_comp_es", 7, 15, 4, 0},
    {ETabla::Principal, "tx_comp_es_t", 3, 28, 0, 0},
    {ETabla::Principal, "tx_comp_es_t", 4, 3, 25, 0},
    {ETabla::Principal, "tx_comp_es_t", 5, 0, 26, 2},
    {ETabla::Principal, "tx_comp_es_t", 6, 2, 25, 1},
    {ETabla::Principal, "tx_comp_es_t", 7, 26, 2, 0},
    {ETabla::Principal, "tx_comp_eu", 3, 26, 0, 0},
    {ETabla::Principal, "tx_comp_eu", 4, 24, 2, 0},
    {ETabla::Principal, "tx_comp_eu", 5, 0, 21, 5},
    {ETabla::Principal, "tx_comp_eu", 6, 11, 3, 12},
    {ETabla::Principal, "tx_comp_eu", 7, 26, 0, 0},

    // French, Italian, world and English competitions, competition utilities.
    {ETabla::Principal, "tx_comp_fr", 3, 11, 1, 0},
    {ETabla::Principal, "tx_comp_fr", 4, 11, 1, 0},
    {ETabla::Principal, "tx_comp_fr", 5, 10, 2, 0},
    {ETabla::Principal, "tx_comp_fr", 6, 1, 9, 2},
    {ETabla::Principal, "tx_comp_fr", 7, 12, 0, 0},
    {ETabla::Principal, "tx_comp_it", 3, 36, 9, 0},
    {ETabla::Principal, "tx_comp_it", 4, 32, 13, 0},
    {ETabla::Principal, "tx_comp_it", 5, 6, 15, 24},
    {ETabla::Principal, "tx_comp_it", 6, 7, 12, 26},
    {ETabla::Principal, "tx_comp_it", 7, 41, 4, 0},
    {ETabla::Principal, "tx_comp_mundo", 3, 21, 1, 0},
    {ETabla::Principal, "tx_comp_mundo", 4, 18, 4, 0},
    {ETabla::Principal, "tx_comp_mundo", 5, 0, 11, 11},
    {ETabla::Principal, "tx_comp_mundo", 6, 6, 5, 11},
    {ETabla::Principal, "tx_comp_mundo", 7, 22, 0, 0},
    {ETabla::Principal, "tx_comp_uk", 3, 25, 9, 0},
    {ETabla::Principal, "tx_comp_uk", 4, 19, 15, 0},
    {ETabla::Principal, "tx_comp_uk", 5, 0, 24, 10},
    {ETabla::Principal, "tx_comp_uk", 6, 0, 24, 10},
    {ETabla::Principal, "tx_comp_uk", 7, 29, 5, 0},
    {ETabla::Principal, "tx_gfxcompeticionutil", 3, 2, 1, 0},
    {ETabla::Principal, "tx_gfxcompeticionutil", 4, 3, 0, 0},
    {ETabla::Principal, "tx_gfxcompeticionutil", 5, 0, 0, 3},
    {ETabla::Principal, "tx_gfxcompeticionutil", 6, 0, 0, 3},
    {ETabla::Principal, "tx_gfxcompeticionutil", 7, 3, 0, 0},
    {ETabla::Principal, "tx_liga2bpromres", 3, 1, 0, 0},
    {ETabla::Principal, "tx_liga2bpromres", 4, 1, 0, 0},
    {ETabla::Principal, "tx_liga2bpromres", 5, 0, 1, 0},
    {ETabla::Principal, "tx_liga2bpromres", 6, 1, 0, 0},
    {ETabla::Principal, "tx_liga2bpromres", 7, 1, 0, 0},
    {ETabla::Principal, "tx_liga2bresult", 3, 2, 0, 0},
    {ETabla::Principal, "tx_liga2bresult", 4, 2, 0, 0},
    {ETabla::Principal, "tx_liga2bresult", 5, 0, 2, 0},
    {ETabla::Principal, "tx_liga2bresult", 6, 2, 0, 0},
    {ETabla::Principal, "tx_liga2bresult", 7, 2, 0, 0},
};

const cobertura::SRegistro registro(aFilas, sizeof aFilas / sizeof aFilas[0]);

}  // namespace
