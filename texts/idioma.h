// The language choice from the digit key held down at start-up.
#pragma once
#include <cstdint>

namespace textos {

// Asks pfnEstadoTecla (the asynchronous key state: bit 15 set while the key is
// down) for the digit keys 0 to 7 of the main keyboard (virtual keys 48 to 55),
// in this order, and returns the digit of the first one down; 1 (Spanish) when
// none is. Keys after the first one found are not asked; 8, 9 and the numeric
// keypad never are.
int32_t CodigoIdiomaTeclas(int16_t (*pfnEstadoTecla)(int nTeclaVirtual));

// The engine's language index (0 Spanish, 1 English, 2 Italian, 3 Catalan, 4 Argentine Spanish,
// 5 French, 6 German) of a language code of the text tables; the key display (0) and codes
// outside the tables give Spanish.
int IdiomaMotor(int32_t nCodigo);

}  // namespace textos
