// Expected coverage of the languages 3 to 7 for the sheets club_noticias, estadio_catering,
// entrenamiento_ajustes and cartera_directiva: own, Spanish and empty texts per context.
#include "cobertura.h"

namespace {

using textos::ETabla;

// Codes: 3 English, 4 Italian, 5 French, 6 Catalan, 7 German.
const cobertura::SFila aFilas[] = {
    // estadio_catering: stadium pages and the catering screen
    {ETabla::Principal, "tx_klbwincatering", 3, 32, 4, 2},
    {ETabla::Principal, "tx_klbwincatering", 4, 28, 10, 0},
    {ETabla::Principal, "tx_klbwincatering", 5, 30, 6, 2},
    {ETabla::Principal, "tx_klbwincatering", 6, 25, 11, 2},
    {ETabla::Principal, "tx_klbwincatering", 7, 34, 2, 2},
    {ETabla::Principal, "tx_klbwinestadioneo", 3, 12, 0, 2},
    {ETabla::Principal, "tx_klbwinestadioneo", 4, 14, 0, 0},
    {ETabla::Principal, "tx_klbwinestadioneo", 5, 0, 0, 14},
    {ETabla::Principal, "tx_klbwinestadioneo", 6, 1, 10, 3},
    {ETabla::Principal, "tx_klbwinestadioneo", 7, 12, 0, 2},
    {ETabla::Principal, "tx_klbwinestdiapartido", 3, 10, 0, 0},
    {ETabla::Principal, "tx_klbwinestdiapartido", 4, 7, 3, 0},
    {ETabla::Principal, "tx_klbwinestdiapartido", 5, 0, 0, 10},
    {ETabla::Principal, "tx_klbwinestdiapartido", 6, 0, 0, 10},
    {ETabla::Principal, "tx_klbwinestdiapartido", 7, 9, 1, 0},
    {ETabla::Principal, "tx_klbwinestobras", 3, 12, 0, 0},
    {ETabla::Principal, "tx_klbwinestobras", 4, 12, 0, 0},
    {ETabla::Principal, "tx_klbwinestobras", 5, 0, 0, 12},
    {ETabla::Principal, "tx_klbwinestobras", 6, 1, 9, 2},
    {ETabla::Principal, "tx_klbwinestobras", 7, 12, 0, 0},
    {ETabla::Principal, "tx_klbwinestremodelar", 3, 22, 0, 4},
    {ETabla::Principal, "tx_klbwinestremodelar", 4, 26, 0, 0},
    {ETabla::Principal, "tx_klbwinestremodelar", 5, 0, 0, 26},
    {ETabla::Principal, "tx_klbwinestremodelar", 6, 5, 9, 12},
    {ETabla::Principal, "tx_klbwinestremodelar", 7, 22, 0, 4},
    {ETabla::Principal, "tx_klbwinestresumen", 3, 55, 9, 0},
    {ETabla::Principal, "tx_klbwinestresumen", 4, 53, 11, 0},
    {ETabla::Principal, "tx_klbwinestresumen", 5, 3, 23, 38},
    {ETabla::Principal, "tx_klbwinestresumen", 6, 20, 6, 38},
    {ETabla::Principal, "tx_klbwinestresumen", 7, 60, 4, 0},
    {ETabla::Principal, "tx_klbwinestvallas", 3, 14, 0, 10},
    {ETabla::Principal, "tx_klbwinestvallas", 4, 24, 0, 0},
    {ETabla::Principal, "tx_klbwinestvallas", 5, 0, 4, 20},
    {ETabla::Principal, "tx_klbwinestvallas", 6, 0, 4, 20},
    {ETabla::Principal, "tx_klbwinestvallas", 7, 14, 0, 10},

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

// The element count comes from sizeof, so a row added to aFilas is counted without editing this
// line; that works only while aFilas is a true array and not a pointer. The test that checks the
// rows puts each text of a context into exactly one of the three counts, so the last three numbers
// must add up to the same total under all five codes. For tx_klbwincatering, 32+4+2, 28+10+0,
// 30+6+2, 25+11+2 and 34+2+2 each give 38. When a translation changes, one count goes up and
// another goes down; when a text is added, all five rows grow.
const cobertura::SRegistro registro(aFilas, sizeof aFilas / sizeof aFilas[0]);

}  // namespace
