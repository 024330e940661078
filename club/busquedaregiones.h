// The eight world-map regions as fixed lists of country numbers, which the
// technical secretary's search and the screens that pick a country use.
#pragma once
#include <cstdint>

constexpr int kNumRegiones = 8;

// The country at index n (from 0, low byte of n) of a region's list; 0 when the
// list is shorter or the region is not 0..7. Callers walk a region with
// n = 0, 1, 2 ... until 0.
uint32_t PaisDeRegion(uint32_t n, uint32_t region);
// True when the low byte of the country number is in the region's list; false
// for a region above 7.
bool PaisEnRegion(uint32_t pais, uint32_t region);
