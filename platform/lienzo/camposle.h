// The fields of bytes read from a file: little-endian words (and the big-endian ones some picture
// formats hold) by their place, and a BMP's headers. Every read is checked against the bytes there
// are: a field that does not lie whole in them is an error, never a read past their end.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

// The fields of `tam` bytes at `datos`, which outlive it. A read of a field that does not lie whole
// in the bytes gives 0 and leaves the reader failed (Fallo), so that a run of reads is checked once.
class CCamposLE {
public:
    CCamposLE(const uint8_t* datos, std::size_t tam) : m_pDatos(datos), m_nTam(datos ? tam : 0) {}
    // A byte container's bytes (a vector, a string of bytes).
    template <class Bytes>
    explicit CCamposLE(const Bytes& b) : CCamposLE(reinterpret_cast<const uint8_t*>(b.data()), b.size())
    {
    }

    std::size_t Tamano() const { return m_nTam; }
    // Whether `n` bytes from `pos` lie within the bytes.
    bool Caben(std::size_t pos, std::size_t n) const { return pos <= m_nTam && n <= m_nTam - pos; }
    // Whether a read has failed so far.
    bool Fallo() const { return m_bFallo; }

    uint8_t U8(std::size_t pos) { return static_cast<uint8_t>(Leer(pos, 1, false)); }
    uint16_t U16(std::size_t pos) { return static_cast<uint16_t>(Leer(pos, 2, false)); }
    uint32_t U32(std::size_t pos) { return Leer(pos, 4, false); }
    int32_t I32(std::size_t pos) { return static_cast<int32_t>(Leer(pos, 4, false)); }
    uint16_t BE16(std::size_t pos) { return static_cast<uint16_t>(Leer(pos, 2, true)); }
    uint32_t BE32(std::size_t pos) { return Leer(pos, 4, true); }

    // Whether the `n` bytes at `pos` are those of `marca`; false, the reader failed, when they do not
    // lie within the bytes.
    bool Igual(std::size_t pos, const void* marca, std::size_t n)
    {
        if (!Caben(pos, n)) {
            m_bFallo = true;
            return false;
        }
        return n == 0 || std::memcmp(m_pDatos + pos, marca, n) == 0;
    }

private:
    uint32_t Leer(std::size_t pos, std::size_t n, bool alReves)
    {
        if (!Caben(pos, n)) {
            m_bFallo = true;
            return 0;
        }
        uint32_t v = 0;
        for (std::size_t i = 0; i < n; ++i)
            v |= static_cast<uint32_t>(m_pDatos[pos + (alReves ? n - 1 - i : i)]) << (8 * i);
        return v;
    }

    const uint8_t* m_pDatos;
    std::size_t m_nTam;
    bool m_bFallo = false;
};

// What a BMP file's two headers say: the file header's pixel offset, the information header's size
// (12 for the old header of 16-bit sides, 40 or more for the later ones), the sides (a negative
// height: rows from the top), the bits of a pixel and the compression (0 for the old header).
struct SCabeceraBMP {
    uint32_t pixeles = 0;
    uint32_t info = 0;
    int32_t ancho = 0, alto = 0;
    uint16_t bits = 0;
    uint32_t compresion = 0;
};

// The headers of the BMP file in `n` bytes at `b`. False when the bytes do not start with "BM" and a
// file header, when the information header is of no size a BMP has or runs past the bytes, or when a
// pixel is of a bit depth no BMP has (1, 2, 4, 8, 16, 24 and 32 are). The sides and the pixels'
// place are the caller's to check against what it reads.
inline bool LeerCabeceraBMP(const uint8_t* b, std::size_t n, SCabeceraBMP& c)
{
    constexpr std::size_t kFichero = 14;
    CCamposLE campos(b, n);
    if (!campos.Caben(0, kFichero + 4) || !campos.Igual(0, "BM", 2))
        return false;
    SCabeceraBMP leida;
    leida.pixeles = campos.U32(10);
    leida.info = campos.U32(14);
    if ((leida.info != 12 && leida.info < 40) || !campos.Caben(kFichero, leida.info))
        return false;
    if (leida.info == 12) {
        leida.ancho = campos.U16(18);
        leida.alto = campos.U16(20);
        leida.bits = campos.U16(24);
    } else {
        leida.ancho = campos.I32(18);
        leida.alto = campos.I32(22);
        leida.bits = campos.U16(28);
        leida.compresion = campos.U32(30);
    }
    switch (leida.bits) {
    case 1: case 2: case 4: case 8: case 16: case 24: case 32: break;
    default: return false;
    }
    if (campos.Fallo())
        return false;
    c = leida;
    return true;
}
