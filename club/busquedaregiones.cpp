// The country lists of the world-map regions.
#include "club/busquedaregiones.h"

namespace {

// Each list ends with 0; the numbers are those of the country table.
const uint8_t kRegion0[] = {2, 75, 5, 12, 18, 19, 22, 24, 27, 30, 31, 32, 33, 34, 36, 77, 38, 40, 45, 47, 54, 0};
const uint8_t kRegion1[] = {1, 7, 9, 11, 17, 20, 21, 90, 23, 26, 29, 112, 37, 39, 42, 44, 46, 48, 49, 50, 53, 55, 56, 58, 0};
const uint8_t kRegion2[] = {61, 83, 0};
const uint8_t kRegion3[] = {3, 8, 10, 14, 16, 89, 64, 59, 57, 72, 0};
const uint8_t kRegion4[] = {114, 6, 15, 62, 119, 35, 0};
const uint8_t kRegion5[] = {193, 157, 65, 0};
const uint8_t kRegion6[] = {4, 0};
const uint8_t kRegion7[] = {66, 41, 43, 52, 121, 0};

// The position in this table is the region number, so the lists must stay in order and number
// kNumRegiones.
const uint8_t* const kRegiones[kNumRegiones] = {kRegion0, kRegion1, kRegion2, kRegion3,
                                                kRegion4, kRegion5, kRegion6, kRegion7};

}  // namespace

uint32_t PaisDeRegion(uint32_t n, uint32_t region)
{
    if (region >= kNumRegiones)
        return 0;
    // The list is walked up to its closing 0 instead of being indexed directly, so a large n
    // cannot read past the end. Region 2 gives 61 for n = 0, 83 for n = 1 and 0 for n = 2.
    const uint8_t* lista = kRegiones[region];
    const uint32_t indice = n & 0xFF;
    for (uint32_t i = 0; lista[i] != 0; ++i)
        if (i == indice)
            return lista[i];
    return 0;
}

bool PaisEnRegion(uint32_t pais, uint32_t region)
{
    if (region >= kNumRegiones)
        return false;
    // Country 0 is never found, since the loop stops at the closing 0 before comparing it.
    const uint8_t buscado = static_cast<uint8_t>(pais & 0xFF);
    for (const uint8_t* p = kRegiones[region]; *p != 0; ++p)
        if (*p == buscado)
            return true;
    return false;
}
