// The fields of bytes read from a file: little- and big-endian words by their place, each read
// refused when the field runs past the bytes, and a BMP's headers.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/lienzo/camposle.h"
#include "comun/bytes_le.h"

namespace {

// Checks two layers of reading from raw bytes: CCamposLE, which fetches single fields by position
// and remembers a failed read, and LeerCabeceraBMP, which accepts or refuses a BMP's headers. The
// field tests use small literal arrays. The header tests start from two builders, one for each
// header form, then change a field or shorten the bytes and compare the answer. A refusal must
// also leave the caller's header as it was.
TEST(CamposLE, FieldsReadInPlaceOrRefusedPastTheEnd)
{
    // The last byte has its top bit set, so the signed read at place 1 is negative; cast back to
    // unsigned it must give 0x85040302 again.
    const std::vector<uint8_t> bytes = {0x01, 0x02, 0x03, 0x04, 0x85};
    // Adding a width of 4 to this place wraps round to 2, and a width of 2 gives 0. A bounds check
    // written as place plus width against the size would therefore let both reads through.
    constexpr std::size_t kLejos = std::numeric_limits<std::size_t>::max() - 1;
    const struct {
        const char* que;
        char tipo;  // 'b' byte, 'h' 16 bits, 'w' 32 bits, 'i' signed 32, 'H' and 'W' big-endian
        std::size_t pos;
        uint32_t valor;  // 0 when refused
        bool fallo;
    } casos[] = {
        {"a word at the start", 'w', 0, 0x04030201u, false},
        {"a word ending at the last byte", 'w', 1, 0x85040302u, false},
        {"a signed word", 'i', 1, 0x85040302u, false},
        {"a word one byte short", 'w', 2, 0, true},
        {"a half word ending at the last byte", 'h', 3, 0x8504u, false},
        {"a half word past the end", 'h', 4, 0, true},
        {"the last byte", 'b', 4, 0x85u, false},
        {"a byte at the end", 'b', 5, 0, true},
        {"a big-endian word", 'W', 0, 0x01020304u, false},
        {"a big-endian half word", 'H', 3, 0x0485u, false},
        {"a big-endian word one byte short", 'W', 2, 0, true},
        {"a place whose sum with the width wraps round", 'w', kLejos, 0, true},
        {"a half word at a place that wraps round", 'h', kLejos, 0, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        // Each row needs its own reader, because a failure stays set and would spoil the rows
        // after a refused one.
        CCamposLE campos(bytes);
        uint32_t v = 0;
        switch (c.tipo) {
        case 'b': v = campos.U8(c.pos); break;
        case 'h': v = campos.U16(c.pos); break;
        case 'w': v = campos.U32(c.pos); break;
        case 'i': v = static_cast<uint32_t>(campos.I32(c.pos)); break;
        case 'H': v = campos.BE16(c.pos); break;
        case 'W': v = campos.BE32(c.pos); break;
        }
        EXPECT_EQ(v, c.valor);
        EXPECT_EQ(campos.Fallo(), c.fallo);
    }
}

TEST(CamposLE, AFailedReadStaysAFailureAndNoBytesReadNothing)
{
    const std::vector<uint8_t> bytes = {'N', 'X', 'F', 'I', 7, 0};
    CCamposLE campos(bytes);
    EXPECT_TRUE(campos.Igual(0, "NXFI", 4));
    EXPECT_FALSE(campos.Igual(1, "NXFI", 4)) << "a mark in the wrong place";
    EXPECT_FALSE(campos.Fallo()) << "a mark that differs is no short read";
    // Only two bytes are left at place 4, so the four-byte read gives 0 and sets the failure.
    EXPECT_EQ(campos.U32(4), 0u);
    EXPECT_TRUE(campos.Fallo());
    EXPECT_EQ(campos.U16(4), 7u) << "a field within the bytes is still read";
    EXPECT_TRUE(campos.Fallo()) << "the failure before is kept";

    // A second reader is needed: the first has already failed, so it could not show that this
    // comparison sets the failure.
    CCamposLE corta(bytes);
    EXPECT_FALSE(corta.Igual(4, "NXFI", 4)) << "a mark running past the end";
    EXPECT_TRUE(corta.Fallo());

    // No bytes: a null pointer counts as none whatever size comes with it.
    CCamposLE nada(nullptr, 16);
    EXPECT_EQ(nada.Tamano(), 0u);
    EXPECT_EQ(nada.U8(0), 0u);
    EXPECT_TRUE(nada.Fallo());
    // Zero bytes at place 0 fit even in an empty reader, so asking for nothing is no failure.
    EXPECT_TRUE(nada.Caben(0, 0));
    EXPECT_FALSE(nada.Caben(1, 0));
}

// A BMP file header and a 40-byte information header of a 3 x 2 picture of 8 bits, rows from the
// top, followed by a palette entry and the pixels.
std::vector<uint8_t> CabeceraBmp()
{
    // 66 bytes in all: a 14-byte file header, the 40-byte information header, one 4-byte palette
    // entry and two rows of 3 pixels, each padded to 4 bytes. The offsets and lengths in the
    // refusal table depend on this size.
    std::vector<uint8_t> b(14 + 40 + 4 + 2 * 4, 0);
    b[0] = 'B';
    b[1] = 'M';
    PonerU32(b, 2, static_cast<uint32_t>(b.size()));
    PonerU32(b, 10, 14 + 40 + 4);
    PonerU32(b, 14, 40);
    PonerU32(b, 18, 3);
    // A negative height marks rows stored from the top; it is written as its 32-bit pattern,
    // 0xFFFFFFFE.
    PonerU32(b, 22, static_cast<uint32_t>(-2));
    PonerLE(b, 26, 1, 2);
    PonerLE(b, 28, 8, 2);
    return b;
}

// The same picture with the old 12-byte information header (16-bit sides, no compression field).
std::vector<uint8_t> CabeceraBmpAntigua()
{
    // 37 bytes: the palette entry takes 3 bytes here, not 4, so the pixels start at 29. The file
    // size at place 2 stays 0, and the header is still expected to be accepted.
    std::vector<uint8_t> b(14 + 12 + 3 + 2 * 4, 0);
    b[0] = 'B';
    b[1] = 'M';
    PonerU32(b, 10, 14 + 12 + 3);
    PonerU32(b, 14, 12);
    PonerLE(b, 18, 3, 2);
    PonerLE(b, 20, 2, 2);
    PonerLE(b, 22, 1, 2);
    PonerLE(b, 24, 8, 2);
    return b;
}

TEST(CabeceraBMP, HeadersReadOrRefused)
{
    // Rows sit on both sides of each limit. With 66 bytes, an information header at 14 may claim
    // 52 bytes but not 53. A claim of 0xFFFFFFF8 plus 14 wraps to 6 in 32 bits, so it would look
    // short enough if added that way.
    const struct {
        const char* que;
        std::vector<uint8_t> (*base)();
        std::size_t pos;  // the field changed (0: none)
        uint32_t valor;
        int ancho;        // how many bytes of the field
        std::size_t largo;  // the bytes kept (0: all)
        bool bien;
    } casos[] = {
        {"the picture as written", CabeceraBmp, 0, 0, 0, 0, true},
        {"the old header", CabeceraBmpAntigua, 0, 0, 0, 0, true},
        {"the headers alone, no pixels", CabeceraBmp, 0, 0, 0, 54, true},
        {"the old headers alone", CabeceraBmpAntigua, 0, 0, 0, 26, true},
        {"an empty file", CabeceraBmp, 0, 0, 0, 1, false},
        {"the file header cut short", CabeceraBmp, 0, 0, 0, 13, false},
        {"the information header's size cut short", CabeceraBmp, 0, 0, 0, 16, false},
        {"the information header cut short", CabeceraBmp, 0, 0, 0, 53, false},
        {"the old information header cut short", CabeceraBmpAntigua, 0, 0, 0, 25, false},
        {"another mark", CabeceraBmp, 1, 'N', 1, 0, false},
        {"a mark in lower case", CabeceraBmp, 0, 'b', 1, 0, false},
        {"an information header longer than the file", CabeceraBmp, 14, 200, 4, 0, false},
        {"an information header of the whole file", CabeceraBmp, 14, 66 - 14, 4, 0, true},
        {"an information header a byte past the file", CabeceraBmp, 14, 66 - 13, 4, 0, false},
        {"an information header's size that wraps round", CabeceraBmp, 14, 0xFFFFFFF8u, 4, 0, false},
        {"an information header of no size a BMP has", CabeceraBmp, 14, 20, 4, 0, false},
        {"no bits a pixel", CabeceraBmp, 28, 0, 2, 0, false},
        {"3 bits a pixel", CabeceraBmp, 28, 3, 2, 0, false},
        {"7 bits a pixel", CabeceraBmp, 28, 7, 2, 0, false},
        {"64 bits a pixel", CabeceraBmp, 28, 64, 2, 0, false},
        {"2 bits a pixel", CabeceraBmp, 28, 2, 2, 0, true},
        {"24 bits a pixel", CabeceraBmp, 28, 24, 2, 0, true},
        {"32 bits a pixel", CabeceraBmp, 28, 32, 2, 0, true},
        {"the old header's 5 bits a pixel", CabeceraBmpAntigua, 24, 5, 2, 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        std::vector<uint8_t> b = c.base();
        // The width decides whether a field is changed, not the place: the lower-case mark row
        // writes one byte at place 0.
        if (c.ancho > 0)
            PonerLE(b, c.pos, c.valor, c.ancho);
        // The cut comes after the change and keeps the first bytes. Lengths 54 and 26 are exactly
        // the two headers with nothing after them; one byte less must be refused.
        if (c.largo > 0)
            b.resize(c.largo);
        SCabeceraBMP h;
        // 99 is a depth that no row writes, so finding it afterwards shows that the refused read
        // did not touch the field.
        h.bits = 99;
        EXPECT_EQ(LeerCabeceraBMP(b.data(), b.size(), h), c.bien);
        if (!c.bien) {
            EXPECT_EQ(h.bits, 99) << "a refused header leaves what it was given alone";
        }
    }
    SCabeceraBMP h;
    // The length alone would be enough for both headers, so it is the null pointer that must cause
    // the refusal.
    EXPECT_FALSE(LeerCabeceraBMP(nullptr, 54, h));
}

TEST(CabeceraBMP, FieldsOfBothHeaders)
{
    std::vector<uint8_t> b = CabeceraBmp();
    // The builder leaves this field at 0; a value of 3 shows that it is really read.
    PonerU32(b, 30, 3);  // bit fields
    SCabeceraBMP h;
    ASSERT_TRUE(LeerCabeceraBMP(b.data(), b.size(), h));
    EXPECT_EQ(h.pixeles, 58u);
    EXPECT_EQ(h.info, 40u);
    EXPECT_EQ(h.ancho, 3);
    EXPECT_EQ(h.alto, -2) << "rows from the top";
    EXPECT_EQ(h.bits, 8);
    EXPECT_EQ(h.compresion, 3u);

    // The same h is used again and still holds compression 3 from the first read. The old header
    // has no such field, so the 0 expected at the end shows that the reader sets it itself.
    b = CabeceraBmpAntigua();
    // Read as a signed 16-bit number, 0xFFFE would give a width of -2 instead of 65534.
    PonerLE(b, 18, 0xFFFE, 2);  // the old header's sides are unsigned
    ASSERT_TRUE(LeerCabeceraBMP(b.data(), b.size(), h));
    EXPECT_EQ(h.pixeles, 29u);
    EXPECT_EQ(h.info, 12u);
    EXPECT_EQ(h.ancho, 0xFFFE);
    EXPECT_EQ(h.alto, 2);
    EXPECT_EQ(h.bits, 8);
    EXPECT_EQ(h.compresion, 0u);
}

}  // namespace
