// Expected coverage of the languages 3 to 7 for the sheets club_noticias, estadio_catering,
// entrenamiento_ajustes and cartera_directiva: own, Spanish and empty texts per context.
#include "cobertura.h"

namespace {

using textos::ETabla;

// Codes: 3 English, 4 Italian, 5 French, 6 Catalan, 7 German.
const cobertura::SFila aFilas[] = {
    // cartera_directiva: transfer portfolio, board, shirt numbers, marking pairs and offer status
    {ETabla::Principal, "tx_klbwincartera", 3, 6, 0, 0},
    {ETabla::Principal, "tx_klbwincartera", 4, 6, 0, 0},
    {ETabla::Principal, "tx_klbwincartera", 5, 0, 0, 6},
    {ETabla::Principal, "tx_klbwincartera", 6, 0, 6, 0},
    {ETabla::Principal, "tx_klbwincartera", 7, 6, 0, 0},
    {ETabla::Principal, "tx_klbwindirectiva", 3, 18, 1, 2},
    {ETabla::Principal, "tx_klbwindirectiva", 4, 19, 2, 0},
    {ETabla::Principal, "tx_klbwindirectiva", 5, 0, 0, 21},
    {ETabla::Principal, "tx_klbwindirectiva", 6, 2, 8, 11},
    {ETabla::Principal, "tx_klbwindirectiva", 7, 19, 1, 1},
    {ETabla::Principal, "tx_klbwindorsales", 3, 2, 0, 0},
    {ETabla::Principal, "tx_klbwindorsales", 4, 2, 0, 0},
    {ETabla::Principal, "tx_klbwindorsales", 5, 0, 0, 2},
    {ETabla::Principal, "tx_klbwindorsales", 6, 0, 2, 0},
    {ETabla::Principal, "tx_klbwindorsales", 7, 2, 0, 0},
    {ETabla::Principal, "tx_klbwineditorequi", 3, 2, 0, 1},
    {ETabla::Principal, "tx_klbwineditorequi", 4, 3, 0, 0},
    {ETabla::Principal, "tx_klbwineditorequi", 5, 0, 0, 3},
    {ETabla::Principal, "tx_klbwineditorequi", 6, 1, 0, 2},
    {ETabla::Principal, "tx_klbwineditorequi", 7, 2, 0, 1},
    {ETabla::Principal, "tx_klbwinemparejamientos", 3, 2, 2, 0},
    {ETabla::Principal, "tx_klbwinemparejamientos", 4, 2, 2, 0},
    {ETabla::Principal, "tx_klbwinemparejamientos", 5, 0, 0, 4},
    {ETabla::Principal, "tx_klbwinemparejamientos", 6, 0, 2, 2},
    {ETabla::Principal, "tx_klbwinemparejamientos", 7, 3, 1, 0},
    {ETabla::Principal, "tx_klbwinestadoofertas", 3, 5, 0, 1},
    {ETabla::Principal, "tx_klbwinestadoofertas", 4, 6, 0, 0},
    {ETabla::Principal, "tx_klbwinestadoofertas", 5, 0, 0, 6},
    {ETabla::Principal, "tx_klbwinestadoofertas", 6, 1, 4, 1},
    {ETabla::Principal, "tx_klbwinestadoofertas", 7, 5, 0, 1},
};

const cobertura::SRegistro registro(aFilas, sizeof aFilas / sizeof aFilas[0]);

}  // namespace
