// Text lists of the sample world: the country names and, per country, the
// fictional first names and surnames that generated people are given.
#pragma once
#include <string>
#include <vector>

// Country numbers that the sample world names: 0 to kNumPaisesMundo - 1.
// Every number that a competition, a club or a nationality uses lies below it.
constexpr unsigned kNumPaisesMundo = 115;

// The number that the country-name file carries in its name ("paises.22").
constexpr unsigned kFicheroPaises = 22;

// The Spanish name of a country of the sample world (Windows-1252 text), or
// null for a number at or beyond kNumPaisesMundo.
const char* NombrePaisMundo(unsigned pais);

// The first names and surnames of one country of the sample world. The same
// country always gives the same lists, in the same order, without repeats.
void NombresPaisMundo(unsigned pais, std::vector<std::string>& nombres, std::vector<std::string>& apellidos);

// Writes every text list of the sample world below the game folder (the path
// resolver's): "dbdat\textos\paises.22" with the country names and
// "dbdat\textos\nombres.%u" and "dbdat\textos\apellido.%u" for every country
// number. The folders are created when missing. False when a file cannot be
// written (the files written before it stay).
bool EscribirTextosMundo();
