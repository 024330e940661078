// The display library's scan codes translated to the engine's key codes (PC set 1, extended keys + 256).
#include "platform/lienzo/gfx/teclas.h"

#include <SDL_scancode.h>

int GFXTeclaDesdeSDL(int scancodeSDL)
{
    const auto s = static_cast<SDL_Scancode>(scancodeSDL);
    // Letters in alphabetical order and their positions on the PC keyboard.
    static constexpr int kLetras[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                        49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    // SDL numbers the letters consecutively from A to Z, so the difference indexes the table: A
    // gives 30 and Q, at index 16, gives 16. The codes themselves follow the keyboard's rows and
    // cannot be computed.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return kLetras[s - SDL_SCANCODE_A];
    // SDL places 0 after 9, as the PC codes do, so the range runs from 1 to 0 and 0 gives 2 + 9 =
    // 11.
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_0)
        return 2 + (s - SDL_SCANCODE_1);  // 1..9 then 0: codes 2..11
    // Stops at F10, code 68: 69 and 70 belong to Num Lock and Scroll Lock, so F11 and F12 have
    // their own cases below.
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F10)
        return 59 + (s - SDL_SCANCODE_F1);
    switch (s) {
    case SDL_SCANCODE_ESCAPE: return 1;
    case SDL_SCANCODE_MINUS: return 12;
    case SDL_SCANCODE_EQUALS: return 13;
    case SDL_SCANCODE_BACKSPACE: return 14;
    case SDL_SCANCODE_TAB: return 15;
    case SDL_SCANCODE_LEFTBRACKET: return 26;
    case SDL_SCANCODE_RIGHTBRACKET: return 27;
    case SDL_SCANCODE_RETURN: return 28;
    case SDL_SCANCODE_LCTRL: return 29;
    case SDL_SCANCODE_SEMICOLON: return 39;
    case SDL_SCANCODE_APOSTROPHE: return 40;
    case SDL_SCANCODE_GRAVE: return 41;
    case SDL_SCANCODE_LSHIFT: return 42;
    case SDL_SCANCODE_BACKSLASH: return 43;
    case SDL_SCANCODE_COMMA: return 51;
    case SDL_SCANCODE_PERIOD: return 52;
    case SDL_SCANCODE_SLASH: return 53;
    case SDL_SCANCODE_RSHIFT: return 54;
    case SDL_SCANCODE_KP_MULTIPLY: return 55;
    case SDL_SCANCODE_LALT: return 56;
    case SDL_SCANCODE_SPACE: return 57;
    case SDL_SCANCODE_CAPSLOCK: return 58;
    case SDL_SCANCODE_NUMLOCKCLEAR: return 69;
    case SDL_SCANCODE_SCROLLLOCK: return 70;
    // The keypad codes run row by row from 7 down to the point, with minus at 74 and plus at 78 in
    // between, so each key is listed.
    case SDL_SCANCODE_KP_7: return 71;
    case SDL_SCANCODE_KP_8: return 72;
    case SDL_SCANCODE_KP_9: return 73;
    case SDL_SCANCODE_KP_MINUS: return 74;
    case SDL_SCANCODE_KP_4: return 75;
    case SDL_SCANCODE_KP_5: return 76;
    case SDL_SCANCODE_KP_6: return 77;
    case SDL_SCANCODE_KP_PLUS: return 78;
    case SDL_SCANCODE_KP_1: return 79;
    case SDL_SCANCODE_KP_2: return 80;
    case SDL_SCANCODE_KP_3: return 81;
    case SDL_SCANCODE_KP_0: return 82;
    case SDL_SCANCODE_KP_PERIOD: return 83;
    case SDL_SCANCODE_NONUSBACKSLASH: return 86;
    case SDL_SCANCODE_F11: return 87;
    case SDL_SCANCODE_F12: return 88;
    // From here on, the extended keys: each shares its low byte with a main or keypad key where
    // one exists. Keypad Enter is 284, and GFXTeclaBase turns it back into 28, the main Enter.
    case SDL_SCANCODE_KP_ENTER: return 256 + 28;
    case SDL_SCANCODE_RCTRL: return 256 + 29;
    case SDL_SCANCODE_KP_DIVIDE: return 256 + 53;
    case SDL_SCANCODE_PRINTSCREEN: return 256 + 55;
    case SDL_SCANCODE_RALT: return 256 + 56;
    // The grey block repeats the keypad codes with 256 added: Home is 327, whose base 71 is keypad
    // 7.
    case SDL_SCANCODE_HOME: return 256 + 71;
    case SDL_SCANCODE_UP: return 256 + 72;
    case SDL_SCANCODE_PAGEUP: return 256 + 73;
    case SDL_SCANCODE_LEFT: return 256 + 75;
    case SDL_SCANCODE_RIGHT: return 256 + 77;
    case SDL_SCANCODE_END: return 256 + 79;
    case SDL_SCANCODE_DOWN: return 256 + 80;
    case SDL_SCANCODE_PAGEDOWN: return 256 + 81;
    case SDL_SCANCODE_INSERT: return 256 + 82;
    case SDL_SCANCODE_DELETE: return 256 + 83;
    case SDL_SCANCODE_LGUI: return 256 + 91;
    case SDL_SCANCODE_RGUI: return 256 + 92;
    case SDL_SCANCODE_APPLICATION: return 256 + 93;
    // No case above returns 0, so callers can take it as "no code". Numbers that are not SDL scan
    // codes also end here.
    default: return 0;
    }
}
