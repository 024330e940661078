// The engine's own picture block ("-FGP"), used where a small picture travels inside another file
// (the goal files' thumbnails).
#include <cstring>

#include "platform/lienzo/camposle.h"
#include "platform/lienzo/gfx/superficie.h"

namespace {

constexpr uint32_t kMarcaPgf = 0x5047462D;  // "-FGP" in the file's byte order
constexpr size_t kCabeceraPgf = 28;
// The limit on each side also keeps ancho * 3 in LoadPGF far from overflowing 32 bits.
constexpr int kLadoMaximoPgf = 16384;

void PonerPalabraPgf(std::vector<uint8_t>& v, size_t off, uint32_t valor)
{
    // Lowest byte first whatever the machine's own order: the mark is stored as 2D 46 47 50.
    for (int i = 0; i < 4; ++i)
        v[off + i] = static_cast<uint8_t>(valor >> (8 * i));
}

}  // namespace

std::vector<uint8_t> CGFXSurface::SavePGF() const
{
    std::vector<uint8_t> v;
    if (IsEmpty())
        return v;
    // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and are stored in 16.
    const size_t paso = (static_cast<size_t>(m_nAncho) * 3 + 3) & ~static_cast<size_t>(3);
    v.assign(kCabeceraPgf + paso * static_cast<size_t>(m_nAlto), 0);
    PonerPalabraPgf(v, 0, kMarcaPgf);
    PonerPalabraPgf(v, 4, static_cast<uint32_t>(m_nAncho));
    PonerPalabraPgf(v, 8, static_cast<uint32_t>(m_nAlto));
    // Bits per pixel. The header words at 16 and 24 keep the zeros of the assign above.
    PonerPalabraPgf(v, 12, 24);
    PonerPalabraPgf(v, 20, static_cast<uint32_t>(paso));
    for (int y = 0; y < m_nAlto; ++y) {
        uint8_t* fila = v.data() + kCabeceraPgf + paso * static_cast<size_t>(y);
        for (int x = 0; x < m_nAncho; ++x) {
            const uint32_t c = ColorVisible(x, y);
            // Blue, green, red; the alpha is not stored.
            fila[3 * x] = static_cast<uint8_t>(c);
            fila[3 * x + 1] = static_cast<uint8_t>(c >> 8);
            fila[3 * x + 2] = static_cast<uint8_t>(c >> 16);
        }
    }
    return v;
}

bool CGFXSurface::LoadPGF(const uint8_t* datos, size_t tam)
{
    CCamposLE campos(datos, tam);
    // The size is tested first, so the header fields are read only when all 28 bytes are there.
    if (!campos.Caben(0, kCabeceraPgf) || campos.U32(0) != kMarcaPgf)
        return false;
    const uint32_t ancho = campos.U32(4), alto = campos.U32(8);
    const uint32_t paso = campos.U32(20);
    if (ancho < 1 || alto < 1 || ancho > kLadoMaximoPgf || alto > kLadoMaximoPgf || paso < ancho * 3)
        return false;
    // The last row needs only its pixels, not its padding.
    const uint64_t necesario = kCabeceraPgf + static_cast<uint64_t>(paso) * (alto - 1) + ancho * 3;
    // Counted in 64 bits, as a large pitch times the height would not fit in 32. For 5 by 2 pixels
    // at pitch 16, 28 + 16 + 15 = 59 bytes are enough, though SavePGF writes 60.
    if (necesario > tam)
        return false;
    // Filled apart and moved in at the end, so a failed load leaves the current picture as it was.
    CGFXSurface nueva;
    if (!nueva.Create(static_cast<int>(ancho), static_cast<int>(alto), 32))
        return false;
    for (uint32_t y = 0; y < alto; ++y) {
        const uint8_t* fila = datos + kCabeceraPgf + static_cast<size_t>(paso) * y;
        for (uint32_t x = 0; x < ancho; ++x)
            nueva.SetPixel(static_cast<int>(x), static_cast<int>(y),
                           CColor(fila[3 * x + 2], fila[3 * x + 1], fila[3 * x]));
    }
    *this = std::move(nueva);
    return true;
}
