// UTF-8 to Windows-1252: ASCII and Latin-1 map to themselves, plus the 27 extra
// characters that the code page places in 0x80..0x9F.
#include "cp1252.h"

#include <cstdint>
#include <cstdio>

namespace textgen {

namespace {

// Code points of the bytes 0x80..0x9F; 0 where the code page has no character.
constexpr uint32_t kAlto[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Reads one code point at s[i]; advances i. False on a malformed sequence.
bool LeerCodigo(const std::string& s, size_t& i, uint32_t& cp)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    int nSiguientes;
    uint32_t minimo;
    if (b0 < 0x80) {
        cp = b0;
        ++i;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
        cp = b0 & 0x1F;
        nSiguientes = 1;
        minimo = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        cp = b0 & 0x0F;
        nSiguientes = 2;
        minimo = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        cp = b0 & 0x07;
        nSiguientes = 3;
        minimo = 0x10000;
    } else {
        return false;
    }
    if (i + nSiguientes >= s.size())
        return false;  // sequence cut short by the end of the text
    for (int k = 1; k <= nSiguientes; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return false;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;  // overlong forms and surrogates are malformed
    i += nSiguientes + 1;
    return true;
}

}  // namespace

bool Utf8ACp1252(const std::string& sUtf8, std::string& sBytes, std::string& sError)
{
    sBytes.clear();
    size_t i = 0;
    while (i < sUtf8.size()) {
        const size_t inicio = i;
        uint32_t cp = 0;
        if (!LeerCodigo(sUtf8, i, cp)) {
            sError = "malformed UTF-8 at byte " + std::to_string(inicio);
            return false;
        }
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) {
            // Line breaks and string ends are written as escapes, never raw.
            char buf[16];
            std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
            sError = std::string("control character ") + buf + " (use an escape)";
            return false;
        }
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            sBytes.push_back(static_cast<char>(cp));
            continue;
        }
        int byte = -1;
        for (int k = 0; k < 32; ++k)
            if (kAlto[k] == cp)
                byte = 0x80 + k;
        if (byte < 0) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
            sError = std::string("character ") + buf + " has no Windows-1252 byte";
            return false;
        }
        sBytes.push_back(static_cast<char>(byte));
    }
    return true;
}

}  // namespace textgen
