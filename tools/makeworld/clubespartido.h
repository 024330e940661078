// Two clubs of a loaded world for a match between them (the simulator's tools and tests).
#pragma once
#include <cstdint>

class CEquipo;

// A club that can field its eleven: shirt numbers 1 to 11 in its squad.
bool ClubCompleto(CEquipo& e);

// The clubs of country `pais` that can field their eleven: the first two of the club list unless
// given (a given id is kept when the club can field its eleven). False when there are not two.
bool ElegirClubesPartido(int pais, uint16_t& local, uint16_t& visitante);
