// The "L3D" container of every 3D asset: the one reader and writer, shared by the game and the tools.
//
// Layout (little-endian): the magic "L3D1", u16 kind, u16 flags, u32 length of
// everything after these 12 bytes; an animation then holds its 16-byte
// skeleton name; then chunks, each a 4-byte tag, a u32 length and the data. A
// reader skips chunks with tags it does not know. Every count read from a chunk
// is checked against the bytes left before anything is reserved for it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class C3DPoint;
class Quat;

// Asset kinds of the header.
enum : uint16_t {
    kL3DEsqueleto = 1,
    kL3DAnimacion = 2,
    kL3DMalla = 3,
    kL3DModelo = 4,
    kL3DMapa = 5,
    kL3DGestos = 6,
};

constexpr int kL3DCabecera = 12;         // magic, kind, flags, length
constexpr int kL3DNombreEsqueleto = 16;  // the skeleton name of an animation
// Largest asset file accepted (the largest generated stadium is a few MB).
constexpr std::size_t kL3DTamanoMaximo = 64u * 1024u * 1024u;

// Largest coordinate size accepted in an asset (centimetres of model space or
// metres of a scene): far beyond any stadium, small enough that sums and
// differences of coordinates stay finite.
constexpr float kL3DCoordenadaMaxima = 1.0e6f;
// A point read from an asset: finite and within the coordinate limit.
bool PuntoValidoL3D(const C3DPoint& p);

// Builds one asset in memory; the tools and the tests write their assets with it.
class CEscritorL3D {
public:
    explicit CEscritorL3D(uint16_t tipo, uint16_t flags = 0);

    // The 16-byte skeleton name of an animation (cut to 15 characters and a
    // terminator). Call once, before the first chunk.
    void NombreEsqueleto(const char* nombre);
    // Opens a chunk with a 4-character tag; values written go into it until
    // CierraBloque. Chunks do not nest.
    void AbreBloque(const char* etiqueta);
    void CierraBloque();

    void U8(uint8_t v);
    void U16(uint16_t v);
    void U32(uint32_t v);
    void I32(int32_t v);
    void F32(float v);
    void Punto(const C3DPoint& p);
    void Cuaternion(const Quat& q);
    // A fixed-width text: `ancho` bytes, the text cut to ancho - 1 and zero-filled.
    void Texto(const char* texto, int ancho);

    // The finished bytes (the header's length filled in).
    const std::vector<uint8_t>& Datos();
    // Writes the finished bytes to a file of the program (Windows-form path):
    // the file is replaced only when the whole asset was written.
    bool Guarda(const char* ruta);

private:
    std::vector<uint8_t> m_aDatos;
    std::size_t m_nInicioBloque = 0;  // offset of the open chunk's length field, 0 = none
};

// An asset of kind `tipo` put together by its own Guardar and written to a file of the program
// (CEscritorL3D::Guarda).
template <class Asset>
bool GuardarFicheroL3D(const Asset& asset, uint16_t tipo, const char* ruta)
{
    CEscritorL3D w(tipo);
    asset.Guardar(w);
    return w.Guarda(ruta);
}

// Reads one chunk's data with bounds: every read answers false (and reads
// nothing) when fewer bytes are left than it needs.
class CBloqueL3D {
public:
    CBloqueL3D() = default;
    CBloqueL3D(const uint8_t* datos, std::size_t tamano) : m_pDatos(datos), m_nTamano(tamano) {}

    std::size_t Quedan() const { return m_nTamano - m_nPos; }
    bool U8(uint8_t& v);
    bool U16(uint16_t& v);
    bool U32(uint32_t& v);
    bool I32(int32_t& v);
    bool F32(float& v);
    bool Punto(C3DPoint& p);
    bool Cuaternion(Quat& q);
    // A fixed-width text into `destino` (capacity ancho + 1 or more is not
    // needed: the copy is cut to `capacidad` - 1 and always terminated).
    bool Texto(char* destino, int capacidad, int ancho);
    bool Salta(std::size_t bytes);
    // Reads a u32 count and checks that `n` elements of `tamElemento` bytes
    // each still fit in the chunk and that n is at most `maximo`.
    bool Cuenta(uint32_t& n, std::size_t tamElemento, uint32_t maximo);
    // Checks without reading that n elements of `tamElemento` bytes fit.
    bool Caben(uint64_t n, std::size_t tamElemento) const;

private:
    bool Bytes(void* destino, std::size_t n);

    const uint8_t* m_pDatos = nullptr;
    std::size_t m_nTamano = 0;
    std::size_t m_nPos = 0;
};

// Walks the header and the chunks of one asset held in memory.
class CLectorL3D {
public:
    // Checks the header: magic, the expected kind (0 accepts any) and a length
    // that matches the bytes given. For an animation the 16-byte skeleton name
    // follows the header. False when any of it is wrong.
    bool Abre(const uint8_t* datos, std::size_t tamano, uint16_t tipoEsperado);
    // Opens bytes that start after the header (and after an animation's
    // skeleton name): the data that CAnimacion::LoadBinary reads.
    bool AbreBloques(const uint8_t* datos, std::size_t tamano);

    uint16_t Tipo() const { return m_nTipo; }
    uint16_t Flags() const { return m_nFlags; }
    const char* NombreEsqueleto() const { return m_szEsqueleto; }

    // The next chunk: false at the end, or, with Error() set, when a chunk's
    // length runs past the data.
    bool Siguiente(char etiqueta[5], CBloqueL3D& bloque);
    bool Error() const { return m_bError; }

private:
    const uint8_t* m_pDatos = nullptr;
    std::size_t m_nTamano = 0;
    std::size_t m_nPos = 0;
    uint16_t m_nTipo = 0;
    uint16_t m_nFlags = 0;
    char m_szEsqueleto[kL3DNombreEsqueleto + 1] = {};
    bool m_bError = false;
};

// Reads a whole asset file of the program (Windows-form path) into memory.
// False when it is missing, unreadable or larger than kL3DTamanoMaximo.
bool LeeFicheroL3D(const char* ruta, std::vector<uint8_t>& datos);
