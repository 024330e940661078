// The European places a first division hands on at its season change, into the continental cups
// that the game has, and the country's qualifier list that the champions' cup keeps.
#pragma once
#include <cstdint>
#include <initializer_list>

namespace PlazasLiga {

// `campeones` go to the champions' cup (the first two to its group stage, the others to its second
// qualifying round), `uefa` to the UEFA cup and `intertoto` to the Intertoto cup (the first to its
// first list, the second to its second); a cup that is not in the game only misses its clubs. Then
// the country's qualifier list goes to the champions' cup: every place that is set, in the order
// campeones, uefa, `listados` (places listed that enter no cup from here), intertoto.
void Entregar(int pais, std::initializer_list<uint16_t> campeones, std::initializer_list<uint16_t> uefa,
              std::initializer_list<uint16_t> intertoto, std::initializer_list<uint16_t> listados = {});

}  // namespace PlazasLiga
