// The sample world's notice texts in the other languages, by their Spanish text.
#pragma once
#include <cstdint>

// The translation of a Spanish template text into a language (the text tables'
// language codes, texts/tablas.h); null when the language reads it as the
// Spanish does (Argentine Spanish mostly), for Spanish and for a text with no
// translation.
const char* TraduccionAviso(const char* espanol, int32_t idioma);
