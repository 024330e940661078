// CRC-32 (the polynomial 0xEDB88320, reflected, initial and final XOR
// 0xFFFFFFFF) over a block of bytes, continued across calls by passing the
// previous result back in.
#pragma once
#include <cstddef>
#include <cstdint>

// The CRC-32 of `bytes` bytes, continuing from `anterior` (0 for a new one).
uint32_t Crc32(const void* datos, size_t bytes, uint32_t anterior = 0);
