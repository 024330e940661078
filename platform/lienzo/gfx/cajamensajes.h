// The engine's message-box button kinds: ids, flag bits, captions and accelerators per language.
#pragma once
#include <cstdint>

// Six button kinds, in table order. A kind's id is what a message box gives
// back when its button is pressed; its bit in a message box's flags asks for
// that button: bit = 1 << (id - 1).
constexpr int GFX_MB_TIPOS = 6;
enum : uint32_t {
    GFX_MB_ACEPTAR = 1,   // bit 0x01
    GFX_MB_SI = 2,        // bit 0x02
    GFX_MB_NO = 3,        // bit 0x04
    GFX_MB_CANCELAR = 4,  // bit 0x08
    GFX_MB_REINTENTAR = 5,  // bit 0x10
    GFX_MB_IGNORAR = 6,   // bit 0x20
};
constexpr uint32_t GFXBitTipoMensaje(uint32_t id) { return id >= 1 && id <= 32 ? 1u << (id - 1) : 0u; }

// Number of languages of the engine (CRORIridow::language: 0 Spanish,
// 1 English, 2 Italian, 3 Catalan, 4 Argentine Spanish, 5 French, 6 German).
constexpr int GFX_IDIOMAS = 7;

// The kinds in table order.
extern const uint32_t gfx_MBIds[GFX_MB_TIPOS];
// Button captions per language and table position (Windows-1252).
extern const char* const gfx_MBTxs[GFX_IDIOMAS][GFX_MB_TIPOS];
// Accelerator character per language and table position.
extern const unsigned char gfx_MBAccs[GFX_IDIOMAS][GFX_MB_TIPOS];
