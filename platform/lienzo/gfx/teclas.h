// The engine's key codes: PC keyboard scan codes (set 1), with 256 added for the extended keys.
#pragma once

// The codes the program names; every other key has its scan code too
// (letters and digits of the main block: 2..11 and 16..50).
enum : int {
    GFX_TECLA_ESC = 1,
    GFX_TECLA_1 = 2,
    GFX_TECLA_0 = 11,
    GFX_TECLA_BORRAR = 14,  // Backspace
    GFX_TECLA_TAB = 15,
    GFX_TECLA_Q = 16,
    GFX_TECLA_W = 17,
    GFX_TECLA_ENTER = 28,
    GFX_TECLA_CTRL = 29,
    GFX_TECLA_A = 30,
    GFX_TECLA_S = 31,
    GFX_TECLA_D = 32,
    GFX_TECLA_MAYUSCULAS = 42,
    GFX_TECLA_MAYUSCULAS_DER = 54,
    GFX_TECLA_ALT = 56,
    GFX_TECLA_ESPACIO = 57,
    GFX_TECLA_F1 = 59,
    GFX_TECLA_F10 = 68,
    GFX_TECLA_KP_INICIO = 71,   // keypad 7 / Home
    GFX_TECLA_KP_ARRIBA = 72,
    GFX_TECLA_KP_REPAG = 73,
    GFX_TECLA_KP_IZQUIERDA = 75,
    GFX_TECLA_KP_DERECHA = 77,
    GFX_TECLA_KP_FIN = 79,
    GFX_TECLA_KP_ABAJO = 80,
    GFX_TECLA_KP_AVPAG = 81,
    GFX_TECLA_KP_INSERTAR = 82,
    GFX_TECLA_KP_SUPRIMIR = 83,
    GFX_TECLA_F11 = 87,
    GFX_TECLA_F12 = 88,
    GFX_TECLA_EXTENDIDA = 256,  // added to the code of an extended key
    GFX_TECLA_ENTER_KP = 256 + 28,
    GFX_TECLA_CTRL_DER = 256 + 29,
    GFX_TECLA_ALT_DER = 256 + 56,
    GFX_TECLA_INICIO = 256 + 71,
    GFX_TECLA_ARRIBA = 256 + 72,
    GFX_TECLA_REPAG = 256 + 73,
    GFX_TECLA_IZQUIERDA = 256 + 75,
    GFX_TECLA_DERECHA = 256 + 77,
    GFX_TECLA_FIN = 256 + 79,
    GFX_TECLA_ABAJO = 256 + 80,
    GFX_TECLA_AVPAG = 256 + 81,
    GFX_TECLA_INSERTAR = 256 + 82,
    GFX_TECLA_SUPRIMIR = 256 + 83,
};

// The scan code without the extended mark: Home, the arrows, End and Delete
// of the grey block give the codes of their keypad twins (71, 75, 77, 79, 83).
constexpr int GFXTeclaBase(int tecla) { return tecla & 0xFF; }

// The engine code of a key of the display library (an SDL scan code); 0 for
// a key without one.
int GFXTeclaDesdeSDL(int scancodeSDL);
