// New globally unique identifiers from the system's random source.
#include "platform/win/guid.h"

#include <sys/random.h>

#include <cerrno>

bool CrearGuid(uint8_t guid[16])
{
    size_t hechos = 0;
    while (hechos < 16) {
        const ssize_t n = getrandom(guid + hechos, 16 - hechos, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        hechos += static_cast<size_t>(n);
    }
    guid[6] = static_cast<uint8_t>((guid[6] & 0x0F) | 0x40);  // version 4
    guid[8] = static_cast<uint8_t>((guid[8] & 0x3F) | 0x80);  // variant
    return true;
}
