// The tables of the engine's message-box button kinds.
#include "platform/lienzo/gfx/cajamensajes.h"

// This order fixes the columns of the two tables below. An id is its column plus one:
// GFX_MB_CANCELAR is 4, in column 3, with flag bit 0x08.
const uint32_t gfx_MBIds[GFX_MB_TIPOS] = {GFX_MB_ACEPTAR, GFX_MB_SI, GFX_MB_NO, GFX_MB_CANCELAR, GFX_MB_REINTENTAR, GFX_MB_IGNORAR};

const char* const gfx_MBTxs[GFX_IDIOMAS][GFX_MB_TIPOS] = {
    {"ACEPTAR", "SÍ", "NO", "CANCELAR", "REINTENTAR", "IGNORAR"},
    {"OK", "YES", "NO", "CANCEL", "RETRY", "IGNORE"},
    {"OK", "SÌ", "NO", "ANNULLA", "RIPROVA", "IGNORA"},
    {"ACCEPTAR", "SÍ", "NO", "CANCEL·LAR", "TORNA-HI", "IGNORA"},
    {"ACEPTAR", "SÍ", "NO", "CANCELAR", "REINTENTAR", "IGNORAR"},
    {"OK", "OUI", "NON", "ANNULER", "RÉESSAYER", "IGNORER"},
    {"OK", "JA", "NEIN", "ABBRECHEN", "WIEDERHOLEN", "IGNORIEREN"},
};

// Each entry is the first letter of the caption at the same row and column of gfx_MBTxs, so a
// changed caption may need its letter changed here.
const unsigned char gfx_MBAccs[GFX_IDIOMAS][GFX_MB_TIPOS] = {
    {'A', 'S', 'N', 'C', 'R', 'I'},
    {'O', 'Y', 'N', 'C', 'R', 'I'},
    {'O', 'S', 'N', 'A', 'R', 'I'},
    {'A', 'S', 'N', 'C', 'T', 'I'},
    {'A', 'S', 'N', 'C', 'R', 'I'},
    {'O', 'O', 'N', 'A', 'R', 'I'},
    {'O', 'J', 'N', 'A', 'W', 'I'},
};
