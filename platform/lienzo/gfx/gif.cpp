// The engine's GIF writer: header, colour table, image block and the LZW coder.
#include "platform/lienzo/gfx/gif.h"

#include <algorithm>

#include "platform/lienzo/flujo.h"

namespace {

constexpr int kBitsMinimos = 8;                         // 8 bits per pixel
constexpr int kCodigoBorrar = 1 << kBitsMinimos;        // 256: the table starts again
constexpr int kCodigoFin = kCodigoBorrar + 1;           // 257: end of the data
constexpr int kPrimerLibre = kCodigoFin + 1;            // 258: first string code
constexpr int kMaxBits = 12;
// The table restarts when this code would be given out: decoders differ on
// whether code 4095 may be defined, so it never is.
constexpr int kLimiteTabla = (1 << kMaxBits) - 1;

// Packs codes of varying width, least significant bit first.
class CEmpaquetador {
public:
    explicit CEmpaquetador(std::vector<uint8_t>& salida) : m_aSalida(salida) {}

    void Poner(int codigo, int bits)
    {
        m_nAcumulado |= static_cast<uint32_t>(codigo) << m_nBits;
        m_nBits += bits;
        while (m_nBits >= 8) {
            m_aSalida.push_back(static_cast<uint8_t>(m_nAcumulado & 0xFF));
            m_nAcumulado >>= 8;
            m_nBits -= 8;
        }
    }
    void Terminar()
    {
        if (m_nBits > 0)
            m_aSalida.push_back(static_cast<uint8_t>(m_nAcumulado & 0xFF));
        m_nAcumulado = 0;
        m_nBits = 0;
    }

private:
    std::vector<uint8_t>& m_aSalida;
    uint32_t m_nAcumulado = 0;  // bits not yet written, lowest first
    int m_nBits = 0;            // how many
};

// Codes of the strings in the table by their key (prefix code x 256 + byte + 1;
// 0 marks a free slot), with linear probing.
struct CTablaCadenas {
    static constexpr size_t kHuecos = 1 << 13;

    std::vector<uint32_t> m_aClaves = std::vector<uint32_t>(kHuecos, 0);
    std::vector<uint16_t> m_aCodigos = std::vector<uint16_t>(kHuecos, 0);

    // The slot of the key, or the free slot where it would go.
    size_t Buscar(uint32_t clave) const
    {
        size_t h = (clave * 2654435761u) >> 19 & (kHuecos - 1);
        while (m_aClaves[h] != 0 && m_aClaves[h] != clave)
            h = (h + 1) & (kHuecos - 1);
        return h;
    }
    void Vaciar() { std::fill(m_aClaves.begin(), m_aClaves.end(), 0u); }
};

}  // namespace

std::vector<uint8_t> ComprimirLZWGIF(const uint8_t* indices, int ancho, int alto, int paso)
{
    std::vector<uint8_t> salida;
    if (!indices || ancho < 1 || alto < 1)
        return salida;
    // The string table: the code of each string "code + byte" in an open
    // hash (at most 4096 strings in 8192 slots), cleared whenever the table
    // restarts.
    CTablaCadenas tabla;
    CEmpaquetador bits(salida);
    int anchoCodigo = kBitsMinimos + 1;
    int siguiente = kPrimerLibre;
    bits.Poner(kCodigoBorrar, anchoCodigo);

    int prefijo = indices[0];
    for (int y = 0; y < alto; ++y) {
        const uint8_t* fila = indices + static_cast<size_t>(y) * static_cast<size_t>(paso);
        for (int x = (y == 0 ? 1 : 0); x < ancho; ++x) {
            const uint8_t c = fila[x];
            const uint32_t clave = (static_cast<uint32_t>(prefijo) << 8 | c) + 1;
            const size_t hueco = tabla.Buscar(clave);
            if (tabla.m_aClaves[hueco] == clave) {
                prefijo = tabla.m_aCodigos[hueco];
                continue;
            }
            bits.Poner(prefijo, anchoCodigo);
            // The reader widens its codes once the code it will define next
            // no longer fits; it defines that code one step after us, so we
            // widen when the code about to be defined reaches the limit.
            if (siguiente >= (1 << anchoCodigo) && anchoCodigo < kMaxBits)
                ++anchoCodigo;
            if (siguiente >= kLimiteTabla) {
                bits.Poner(kCodigoBorrar, anchoCodigo);
                tabla.Vaciar();
                anchoCodigo = kBitsMinimos + 1;
                siguiente = kPrimerLibre;
            } else {
                tabla.m_aClaves[hueco] = clave;
                tabla.m_aCodigos[hueco] = static_cast<uint16_t>(siguiente++);
            }
            prefijo = c;
        }
    }
    bits.Poner(prefijo, anchoCodigo);
    if (siguiente >= (1 << anchoCodigo) && anchoCodigo < kMaxBits)
        ++anchoCodigo;
    bits.Poner(kCodigoFin, anchoCodigo);
    bits.Terminar();
    return salida;
}

bool EscribirGIF(CNXOutputStream& f, const uint8_t* indices, int ancho, int alto, int paso, const CColor* paleta)
{
    if (!indices || !paleta || ancho < 1 || alto < 1 || ancho > 0xFFFF || alto > 0xFFFF || paso < ancho)
        return false;
    const std::vector<uint8_t> datos = ComprimirLZWGIF(indices, ancho, alto, paso);
    try {
        f.WriteOrThrow("GIF89a", 6);
        // Logical screen: the picture's size; a global table of 2^(7+1)
        // entries with 8 bits per primary; background 0; no aspect ratio.
        f.WriteOrThrow(static_cast<uint16_t>(ancho));
        f.WriteOrThrow(static_cast<uint16_t>(alto));
        f.WriteOrThrow(static_cast<uint8_t>(0xF7));
        f.WriteOrThrow(static_cast<uint8_t>(0));
        f.WriteOrThrow(static_cast<uint8_t>(0));
        uint8_t tabla[256 * 3];
        for (int i = 0; i < 256; ++i) {
            const CColor c = paleta[i].EsNinguno() ? CColor(0, 0, 0) : paleta[i];
            tabla[i * 3] = c.R();
            tabla[i * 3 + 1] = c.G();
            tabla[i * 3 + 2] = c.B();
        }
        f.WriteOrThrow(tabla, static_cast<int>(sizeof tabla));
        // The image: at (0, 0), the whole screen, no local table, not interlaced.
        f.WriteOrThrow(static_cast<uint8_t>(0x2C));
        f.WriteOrThrow(static_cast<uint16_t>(0));
        f.WriteOrThrow(static_cast<uint16_t>(0));
        f.WriteOrThrow(static_cast<uint16_t>(ancho));
        f.WriteOrThrow(static_cast<uint16_t>(alto));
        f.WriteOrThrow(static_cast<uint8_t>(0));
        f.WriteOrThrow(static_cast<uint8_t>(kBitsMinimos));
        for (size_t i = 0; i < datos.size(); i += 255) {
            const size_t n = datos.size() - i < 255 ? datos.size() - i : 255;
            f.WriteOrThrow(static_cast<uint8_t>(n));
            f.WriteOrThrow(datos.data() + i, static_cast<int>(n));
        }
        f.WriteOrThrow(static_cast<uint8_t>(0));     // no more sub-blocks
        f.WriteOrThrow(static_cast<uint8_t>(0x3B));  // trailer
    } catch (int) {
        return false;
    }
    return !f.HasError();
}
