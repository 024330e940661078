// Sets of buttons of which one is checked at a time: the buttons of a window that carry the style
// bit 0x20000, a set starting at a button with the bit 0x10000 and running to the next such button.
#pragma once
#include <cstdint>

class CGFXButtonControl;

constexpr uint32_t kEstiloConjunto = 0x20000;       // the button belongs to a set
constexpr uint32_t kEstiloPrimeroConjunto = 0x10000;  // it starts a set

// Checks the button and clears the check of the others of its set.
void MarcarEnConjunto(CGFXButtonControl& boton);
