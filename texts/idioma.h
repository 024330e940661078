// The language choice at start-up: the digit key held down, else the user's locale.
#pragma once
#include <cstdint>

namespace textos {

// Asks pfnEstadoTecla (the asynchronous key state: bit 15 set while the key is
// down) for the digit keys 0 to 7 of the main keyboard (virtual keys 48 to 55),
// in this order, and returns the digit of the first one down; 1 (Spanish) when
// none is. Keys after the first one found are not asked; 8, 9 and the numeric
// keypad never are.
int32_t CodigoIdiomaTeclas(int16_t (*pfnEstadoTecla)(int nTeclaVirtual));
// The same, but -1 when no digit key is down.
int32_t DigitoIdiomaTeclas(int16_t (*pfnEstadoTecla)(int nTeclaVirtual));

// The language code of a locale setting as the C library names it ("de_DE.UTF-8", "es_AR",
// "ca_ES@valencia", "fr"): 7 German, 3 English, 4 Italian, 5 French, 6 Catalan, 2 for Spanish of
// Argentina, 1 for any other Spanish; -1 for a null or empty setting, "C", "POSIX" or another language.
int32_t CodigoIdiomaLocale(const char* pszLocale);
// The language at start-up: the digit held (pfnEstadoTecla); with none held and no key list in the
// environment (KLB_KEYS, which names the keys held, wins whenever it is set), the language of the
// first locale setting that is set (LC_ALL, then LC_MESSAGES, then LANG) when it is one of the
// seven; otherwise Spanish. pfnEntorno reads the environment (getenv).
int32_t CodigoIdiomaArranque(int16_t (*pfnEstadoTecla)(int nTeclaVirtual), const char* (*pfnEntorno)(const char*));

// The engine's language index (0 Spanish, 1 English, 2 Italian, 3 Catalan, 4 Argentine Spanish,
// 5 French, 6 German) of a language code of the text tables; the key display (0) and codes
// outside the tables give Spanish.
int IdiomaMotor(int32_t nCodigo);

}  // namespace textos
