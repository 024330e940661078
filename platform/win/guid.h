// New globally unique identifiers (random, version 4).
#pragma once
#include <cstdint>

// Fills 16 bytes with a new identifier; false when the system's random source failed.
bool CrearGuid(uint8_t guid[16]);
