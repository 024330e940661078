// Asynchronous key state: whether a key is down at the moment of the call.
// Virtual-key codes are those of the original platform ('0'..'9' are 48..57,
// the numeric keypad digits 96..105).
#pragma once
#include <cstdint>

// Bit 15 set when the key is down now. With a display the X11 keyboard is
// asked; without one the digits listed in the environment variable KLB_KEYS
// (for example "3" or "37") count as held, other keys never.
int16_t GetAsyncKeyState(int vk);
