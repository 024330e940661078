// Expected coverage of the languages 3 to 7 in the shared texts, the competition texts,
// the main window, the multiplayer screens and the edition table: own, Spanish and
// empty texts per context.
#include "cobertura.h"

namespace {

using textos::ETabla;

// Columns: table, context ("" for the product name, which has none), language code,
// own texts, Spanish texts, empty texts (list elements counted one by one).
const cobertura::SFila aFilas[] = {
    // Shared texts, player search price ranges and notice senders.
    {ETabla::Principal, "tx_MIXED", 3, 270, 28, 0},
    {ETabla::Principal, "tx_MIXED", 4, 260, 38, 0},
    {ETabla::Principal, "tx_MIXED", 5, 149, 48, 101},
    {ETabla::Principal, "tx_MIXED", 6, 134, 125, 39},
    {ETabla::Principal, "tx_MIXED", 7, 280, 18, 0},
    {ETabla::Principal, "tx_busqueda", 3, 10, 0, 0},
    {ETabla::Principal, "tx_busqueda", 4, 10, 0, 0},
    {ETabla::Principal, "tx_busqueda", 5, 0, 0, 10},
    {ETabla::Principal, "tx_busqueda", 6, 0, 10, 0},
    {ETabla::Principal, "tx_busqueda", 7, 10, 0, 0},
    {ETabla::Principal, "tx_cnxaviso", 3, 2, 0, 0},
    {ETabla::Principal, "tx_cnxaviso", 4, 2, 0, 0},
    {ETabla::Principal, "tx_cnxaviso", 5, 0, 0, 2},
    {ETabla::Principal, "tx_cnxaviso", 6, 0, 2, 0},
    {ETabla::Principal, "tx_cnxaviso", 7, 2, 0, 0},
    // The units of money texts.
    {ETabla::Principal, "tx_dinero", 3, 5, 1, 0},
    {ETabla::Principal, "tx_dinero", 4, 3, 3, 0},
    {ETabla::Principal, "tx_dinero", 5, 3, 3, 0},
    {ETabla::Principal, "tx_dinero", 6, 5, 1, 0},
    {ETabla::Principal, "tx_dinero", 7, 6, 0, 0},
    // Texts shared by all competitions.
    {ETabla::Principal, "tx_comp", 3, 166, 66, 0},
    {ETabla::Principal, "tx_comp", 4, 152, 80, 0},
    {ETabla::Principal, "tx_comp", 5, 17, 124, 91},
    {ETabla::Principal, "tx_comp", 6, 40, 129, 63},
    {ETabla::Principal, "tx_comp", 7, 204, 28, 0},
    // Main window: database loading progress and settings-file line names.
    {ETabla::Principal, "tx_gfxklbmainwnd", 3, 32, 0, 0},
    {ETabla::Principal, "tx_gfxklbmainwnd", 4, 31, 1, 0},
    {ETabla::Principal, "tx_gfxklbmainwnd", 5, 6, 5, 21},
    {ETabla::Principal, "tx_gfxklbmainwnd", 6, 12, 11, 9},
    {ETabla::Principal, "tx_gfxklbmainwnd", 7, 32, 0, 0},
    // The save and load windows.
    {ETabla::Principal, "tx_partidas", 3, 18, 2, 0},
    {ETabla::Principal, "tx_partidas", 4, 18, 2, 0},
    {ETabla::Principal, "tx_partidas", 5, 18, 2, 0},
    {ETabla::Principal, "tx_partidas", 6, 17, 3, 0},
    {ETabla::Principal, "tx_partidas", 7, 19, 1, 0},
    // Multiplayer and online screens: only Italian translates nearly all of them.
    {ETabla::Principal, "tx_KLBWinMultiJugador", 3, 17, 2, 0},
    {ETabla::Principal, "tx_KLBWinMultiJugador", 4, 17, 2, 0},
    {ETabla::Principal, "tx_KLBWinMultiJugador", 5, 0, 0, 19},
    {ETabla::Principal, "tx_KLBWinMultiJugador", 6, 0, 0, 19},
    {ETabla::Principal, "tx_KLBWinMultiJugador", 7, 17, 2, 0},
    {ETabla::Principal, "tx_KLBWinCrearPartida", 3, 3, 0, 0},
    {ETabla::Principal, "tx_KLBWinCrearPartida", 4, 3, 0, 0},
    {ETabla::Principal, "tx_KLBWinCrearPartida", 5, 0, 0, 3},
    {ETabla::Principal, "tx_KLBWinCrearPartida", 6, 0, 0, 3},
    {ETabla::Principal, "tx_KLBWinCrearPartida", 7, 3, 0, 0},
    {ETabla::Principal, "tx_KLBWinControlesMultijugador", 3, 2, 0, 0},
    {ETabla::Principal, "tx_KLBWinControlesMultijugador", 4, 2, 0, 0},
    {ETabla::Principal, "tx_KLBWinControlesMultijugador", 5, 0, 0, 2},
    {ETabla::Principal, "tx_KLBWinControlesMultijugador", 6, 0, 0, 2},
    {ETabla::Principal, "tx_KLBWinControlesMultijugador", 7, 2, 0, 0},
    // The two help texts, and the option dialogs' titles and box labels in Spanish and English.
    {ETabla::Principal, "tx_KLBWinMainOption", 3, 25, 0, 0},
    {ETabla::Principal, "tx_KLBWinMainOption", 4, 25, 0, 0},
    {ETabla::Principal, "tx_KLBWinMainOption", 5, 1, 22, 2},
    {ETabla::Principal, "tx_KLBWinMainOption", 6, 1, 22, 2},
    {ETabla::Principal, "tx_KLBWinMainOption", 7, 25, 0, 0},
    {ETabla::Principal, "tx_KLBWinPartidaCreada", 3, 0, 4, 0},
    {ETabla::Principal, "tx_KLBWinPartidaCreada", 4, 0, 4, 0},
    {ETabla::Principal, "tx_KLBWinPartidaCreada", 5, 0, 0, 4},
    {ETabla::Principal, "tx_KLBWinPartidaCreada", 6, 0, 0, 4},
    {ETabla::Principal, "tx_KLBWinPartidaCreada", 7, 4, 0, 0},
    {ETabla::Principal, "tx_Online", 3, 37, 3, 0},
    {ETabla::Principal, "tx_Online", 4, 37, 3, 0},
    {ETabla::Principal, "tx_Online", 5, 1, 0, 39},
    {ETabla::Principal, "tx_Online", 6, 1, 0, 39},
    {ETabla::Principal, "tx_Online", 7, 39, 1, 0},
    // The edition table: product name (no context), variant message, virtual league, statistics heading, news templates.
    {ETabla::Edicion, "", 3, 0, 1, 0},
    {ETabla::Edicion, "", 4, 0, 1, 0},
    {ETabla::Edicion, "", 5, 0, 1, 0},
    {ETabla::Edicion, "", 6, 0, 1, 0},
    {ETabla::Edicion, "", 7, 0, 1, 0},
    {ETabla::Edicion, "tx_PRODUCTO", 3, 1, 0, 0},
    {ETabla::Edicion, "tx_PRODUCTO", 4, 1, 0, 0},
    {ETabla::Edicion, "tx_PRODUCTO", 5, 0, 0, 1},
    {ETabla::Edicion, "tx_PRODUCTO", 6, 1, 0, 0},
    {ETabla::Edicion, "tx_PRODUCTO", 7, 1, 0, 0},
    {ETabla::Edicion, "tx_comp", 3, 1, 0, 0},
    {ETabla::Edicion, "tx_comp", 4, 1, 0, 0},
    {ETabla::Edicion, "tx_comp", 5, 0, 1, 0},
    {ETabla::Edicion, "tx_comp", 6, 0, 1, 0},
    {ETabla::Edicion, "tx_comp", 7, 1, 0, 0},
    {ETabla::Edicion, "tx_pantallaestadisticas", 3, 1, 0, 0},
    {ETabla::Edicion, "tx_pantallaestadisticas", 4, 1, 0, 0},
    {ETabla::Edicion, "tx_pantallaestadisticas", 5, 1, 0, 0},
    {ETabla::Edicion, "tx_pantallaestadisticas", 6, 1, 0, 0},
    {ETabla::Edicion, "tx_pantallaestadisticas", 7, 1, 0, 0},
    {ETabla::Edicion, "tx_noticias", 3, 10, 0, 0},
    {ETabla::Edicion, "tx_noticias", 4, 10, 0, 0},
    {ETabla::Edicion, "tx_noticias", 5, 0, 0, 10},
    {ETabla::Edicion, "tx_noticias", 6, 0, 0, 10},
    {ETabla::Edicion, "tx_noticias", 7, 10, 0, 0},
};

const cobertura::SRegistro registro(aFilas, sizeof aFilas / sizeof aFilas[0]);

}  // namespace
