// The names of the keys in the key definition windows, in the player's language.
#pragma once
#include <cstdint>

// The name of a key by its PC scan code (set 1; the extended keys' high bit ignored), as the
// windows that define the keys show it: a key that is no character (the arrows, Enter, Space, the
// shifts ...) by its name in the language of the texts, a character key by its character; null for
// a code that names no key.
const char* NombreTeclaIdioma(uint32_t codigo);
