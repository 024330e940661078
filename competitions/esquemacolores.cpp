// The colour schemes shared by several competitions.
#include "competitions/esquemacolores.h"

namespace {

// The framework's schemes, one row each, in the order of their accessors.
enum { kEsquemaPorDefecto, kEsquemaCopa, kEsquemaCopaLigaInglesa, kEsquemaPlata, kEsquemaLigas, kEsquemaContinentales };
// Rows are picked by the enum above, so the two orders must change together. The array takes its
// length from the rows, so the compiler does not notice a missing or swapped one. A row with fewer
// than 14 colours would be filled up with zeros.
constexpr CEsquemaColores kEsquemas[] = {
    {{0xC0C0C0, 0x505050, 0x505050, 0xC0C0C0, 0xC0C0C0, 0, 0x505050, 0, 0x505050, 0, 0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0x505050}},
    {{0xFFFFAA, 0, 0x808000, 0xFFFFFF, 0xFFFFAA, 0, 0xD4BF00, 0x555F00, 0xFFDF55, 0x808000, 0xFFFFFF, 0xFFFFFF, 0xFFFF55, 0x808000}},
    {{0xA0A0C8, 0, 0x7878A0, 0xFFFFFF, 0xA0A0C8, 0, 0x7878A0, 0x3C3C64, 0x8C8CB4, 0x3C3C64, 0xFFFFFF, 0xFFFFFF, 0xA0A0C8, 0x7878A0}},
    {{0xC0C0C0, 0, 0x505050, 0xFFFFFF, 0xC0C0C0, 0, 0x505050, 0, 0x505050, 0, 0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0x505050}},
    {{0xA6CAF0, 0, 0x000080, 0xFFFFFF, 0xC8DCF0, 0, 0x7593BB, 0x1E3462, 0xA0B4C8, 0x3B5582, 0xFFFFFF, 0xFFFFFF, 0x7593BB, 0x000080}},
    {{0xAAFFAA, 0, 0x115A22, 0xFFFFFF, 0xC0E3C0, 0, 0x7F9F55, 0x324600, 0x7FBF55, 0x3C5A00, 0xFFFFFF, 0xFFFFFF, 0xB4D232, 0x115A22}},
};

}  // namespace

namespace EsquemasColores {

// Like the other accessors, it returns a reference to a constant row that lives as long as the
// program; a caller that wants to alter colours needs its own copy.
const CEsquemaColores& PorDefecto() { return kEsquemas[kEsquemaPorDefecto]; }
const CEsquemaColores& Copa() { return kEsquemas[kEsquemaCopa]; }
const CEsquemaColores& CopaLigaInglesa() { return kEsquemas[kEsquemaCopaLigaInglesa]; }
// Differs from the default scheme only in the second and fourth colours, 0 and 0xFFFFFF here.
const CEsquemaColores& Plata() { return kEsquemas[kEsquemaPlata]; }
const CEsquemaColores& Ligas() { return kEsquemas[kEsquemaLigas]; }
const CEsquemaColores& Continentales() { return kEsquemas[kEsquemaContinentales]; }

}  // namespace EsquemasColores
