// The eight regions of the world map: their picture stems, the top of their map in the picker and
// their fixed country lists, with PaisEnRegion and PaisDeRegion, which other screens query.
// Header only, so that the sample-world generator draws the same regions.
#pragma once
#include <cstdint>

constexpr int kNumRegionesMapa = 8;

struct CRegionMapa {
    const char* raiz;        // stem of the region's pictures in "Graficos\mapamundi\region\"
    int arriba;              // top of its map in the picker
    const uint8_t* paises;   // country numbers in list order, ended by 0
};

inline constexpr uint8_t kPaisesRegion0[] = {2,  75, 5,  12, 18, 19, 22, 24, 27, 30, 31,
                                             32, 33, 34, 36, 77, 38, 40, 45, 47, 54, 0};
inline constexpr uint8_t kPaisesRegion1[] = {1,  7,  9,  11, 17, 20, 21, 90, 23, 26, 29, 112,
                                             37, 39, 42, 44, 46, 48, 49, 50, 53, 55, 56, 58, 0};
inline constexpr uint8_t kPaisesRegion2[] = {61, 83, 0};
inline constexpr uint8_t kPaisesRegion3[] = {3, 8, 10, 14, 16, 89, 64, 59, 57, 72, 0};
inline constexpr uint8_t kPaisesRegion4[] = {114, 6, 15, 62, 119, 35, 0};
inline constexpr uint8_t kPaisesRegion5[] = {193, 157, 65, 0};
inline constexpr uint8_t kPaisesRegion6[] = {4, 0};
inline constexpr uint8_t kPaisesRegion7[] = {66, 41, 43, 52, 121, 0};

inline constexpr CRegionMapa kRegionesMapa[kNumRegionesMapa] = {
    {"europaocc", 90, kPaisesRegion0},  {"europaori", 88, kPaisesRegion1}, {"noramerica", 145, kPaisesRegion2},
    {"sudamerica", 100, kPaisesRegion3}, {"asiaocc", 115, kPaisesRegion4},  {"asiaori", 76, kPaisesRegion5},
    {"oceania", 176, kPaisesRegion6},    {"africa", 100, kPaisesRegion7},
};

// True when the low byte of the country number is in the region's list;
// false for a region above 7.
inline bool PaisEnRegion(uint32_t pais, uint32_t region)
{
    if (region >= kNumRegionesMapa)
        return false;
    for (const uint8_t* p = kRegionesMapa[region].paises; *p; ++p)
        if (*p == (pais & 0xFF))
            return true;
    return false;
}

// The n-th country (from 0, low byte of n) of the region's list; 0 past its
// end or for a region above 7.
inline uint32_t PaisDeRegion(uint32_t n, uint32_t region)
{
    if (region >= kNumRegionesMapa)
        return 0;
    n &= 0xFF;
    const uint8_t* p = kRegionesMapa[region].paises;
    for (uint32_t i = 0; p[i]; ++i)
        if (i == n)
            return p[i];
    return 0;
}

inline const char* RaizRegionMapa(int region)
{
    return region >= 0 && region < kNumRegionesMapa ? kRegionesMapa[region].raiz : "";
}

inline int ArribaRegionMapa(int region)
{
    return region >= 0 && region < kNumRegionesMapa ? kRegionesMapa[region].arriba : 0;
}
