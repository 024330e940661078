// The team ids of the sample world that the competitions fix, grouped as the
// generator needs them: the divisions of the league countries, the European
// clubs of countries whose leagues are not played, the places the European
// cups draw per country, and the South American clubs by country.
#pragma once
#include <cstdint>

// A division (or a group of one) of a league country. Tier 0 is the top
// division; the highest tier of a country holds its clubs outside the leagues
// (cup-only clubs).
struct SDivisionMundo {
    uint8_t pais;         // country code
    uint8_t nivel;        // tier 0 (top) .. 4
    uint8_t grupo;        // group number 1.. within a divided tier, 0 otherwise
    const uint16_t* ids;  // team ids in the competition's order
    int num;
};
extern const SDivisionMundo kDivisionesMundo[];
extern const int kNumDivisionesMundo;

// European clubs the cups name, of countries whose leagues are not played.
// They lie in blocks of 50 ids, one country per block.
extern const uint16_t kEuropeosMundo[];
extern const int kNumEuropeosMundo;

// The clubs a country may have to send to the European cups in one season.
struct SPlazasPais {
    uint8_t pais;
    uint8_t plazas;
};
extern const SPlazasPais kPlazasEuropaMundo[];
extern const int kNumPlazasEuropaMundo;

// South American clubs of one country.
struct SClubesPais {
    uint8_t pais;
    uint16_t ids[12];
    int num;
};
extern const SClubesPais kSudamericaMundo[];
extern const int kNumSudamericaMundo;
