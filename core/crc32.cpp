#include "core/crc32.h"

#include <zlib.h>

// zlib's is the same CRC, and far quicker over a saved game's megabytes than a table read a byte
// at a time.
uint32_t Crc32(const void* datos, size_t bytes, uint32_t anterior)
{
    // zlib answers its initial value for a null block, which would lose `anterior`.
    if (bytes == 0)
        return anterior;
    return static_cast<uint32_t>(crc32_z(anterior, static_cast<const Bytef*>(datos), bytes));
}
