// The one-byte key that scrambles the coach names of the coach archive and the
// texts of the biography archive: every byte on disk is the text's byte XORed
// with it. The readers and the sample-world generator share this definition.
#pragma once
#include <cstdint>

constexpr uint8_t kClaveTextosArchivo = 0xA7;

// XORs `bytes` bytes in place with the key (the same call scrambles and
// unscrambles).
inline void AplicarClaveTextos(char* texto, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        texto[i] = static_cast<char>(static_cast<uint8_t>(texto[i]) ^ kClaveTextosArchivo);
}
