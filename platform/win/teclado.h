// Asynchronous key state: whether a key is down at the moment of the call.
// Virtual-key codes are those of the original platform ('0'..'9' are 48..57,
// 'A'..'Z' 65..90, the numeric keypad digits 96..105).
#pragma once
#include <cstdint>

// Bit 15 set (the value is negative) when the key is down now, otherwise 0.
//
// With a display (DISPLAY set and the X11 library present and answering) the
// X11 keyboard is asked: digits, letters, the keypad digits, space, Enter,
// Escape, Tab, Backspace, the arrows, Home/End/PgUp/PgDn/Insert/Delete, F1-F12,
// Shift, Control and Alt (either side, or one side by its own code). The X11
// library is loaded when first needed, so the program runs without it.
//
// When the environment variable KLB_KEYS is set, the main-keyboard digits it
// lists (for example "3" or "37") count as held and the other digits as up,
// with or without a display: the variable wins over the keyboard. Without a
// display every other key, the keypad digits included, is up. This is how the
// language is chosen at start-up: by the digit held on the X11 keyboard, or by
// the variable when it is set or no keyboard can be asked.
//
// Safe to call from static initializers and from any thread.
int16_t GetAsyncKeyState(int vk);
