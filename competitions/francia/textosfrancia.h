// Texts the French competitions share: the league positions as objective levels.
#pragma once

namespace TextosFrancia {
// The text of a 0-based league position, clamped into 0..maximo.
const char* Posicion(int posicion, int maximo);
}  // namespace TextosFrancia
