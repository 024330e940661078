// The sound bank "SFX.dat": its records, the checked reader, the writer, IMA ADPCM and the composition of sources.
//
// Layout (every number little-endian):
//   header, 32 bytes: "TQ4D", u16 version (1), u16 0, u32 sample rate (22050),
//     u32 clips, u32 entries, u32 table rows, u32 recipe parts, u32 0;
//   clips, 16 bytes each: u32 offset of the data from the file's start,
//     u32 bytes, u8 codec (0 PCM16, 1 IMA ADPCM), 3 bytes 0, u32 samples;
//   entries, 16 bytes each, sorted by id without repeats: i32 id, u8 kind
//     (0 clip, 1 table, 2 recipe), u8 nominal volume 0..100, u8 flags (1 loop,
//     2 3D), u8 volume control 0..5, u32 first, u32 count (a clip: its clip
//     index and 1; a table: its first row and row count; a recipe: its first
//     part and part count);
//   table rows, 8 bytes each, sorted by key within a table: u16 key (the
//     source's first parameter, as 16 bits), u16 0, u32 clip index;
//   recipe parts, 16 bytes each: u8 kind (0 clip, 1 keyed: the row of table
//     entry `ref` for the source's first parameter, 2 silence of `ref` ms),
//     u8 placement (0 after the previous part, 1 mixed in at `offset` ms from
//     the start), u16 gain in 1/1000, i32 ref, i32 offset ms, u16 speed in
//     1/1000 (1000 plays the clip as it is), u16 0;
//   then the clips' data. PCM16 is mono 16-bit; an IMA ADPCM clip holds
//   i16 first predictor, u8 step index (0..88), u8 0 and then two samples a
//   byte, low nibble first.
// Every count, index and offset is checked when the bank is read: a damaged
// file is refused as a whole.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

constexpr uint32_t kTQ4FrecuenciaBanco = 22050;
constexpr uint16_t kTQ4VersionBanco = 1;
// Longest sound that a recipe or a list may compose: two minutes.
constexpr uint32_t kTQ4MuestrasMaximas = kTQ4FrecuenciaBanco * 120;

enum class ETQ4Codec : uint8_t { Pcm16 = 0, Adpcm = 1 };
enum class ETQ4Tipo : uint8_t { Clip = 0, Tabla = 1, Receta = 2 };
enum class ETQ4Pieza : uint8_t { Clip = 0, Clave = 1, Silencio = 2 };

constexpr uint8_t kTQ4Bucle = 1;
constexpr uint8_t kTQ4Posicional = 2;

struct STQ4Clip {
    uint32_t nOffset = 0;
    uint32_t nBytes = 0;
    ETQ4Codec eCodec = ETQ4Codec::Pcm16;
    uint32_t nMuestras = 0;
};

struct STQ4Entrada {
    int32_t nId = 0;
    ETQ4Tipo eTipo = ETQ4Tipo::Clip;
    uint8_t nVolumen = 100;
    uint8_t nBanderas = 0;
    uint8_t nControl = 0;
    uint32_t nPrimero = 0;
    uint32_t nCuenta = 0;
};

struct STQ4Fila {
    uint16_t nClave = 0;
    uint32_t nClip = 0;
};

struct STQ4PiezaReceta {
    ETQ4Pieza eTipo = ETQ4Pieza::Clip;
    uint8_t bMezcla = 0;       // 1: mixed in at nDesfaseMs from the start
    uint16_t nGanancia = 1000; // 1/1000
    int32_t nRef = 0;          // clip index, table entry id, or silence in ms
    int32_t nDesfaseMs = 0;
    uint16_t nVelocidad = 1000;
};

using TQ4Pcm = std::vector<int16_t>;

// IMA ADPCM of a mono clip: the clip's bytes (4-byte head and nibbles) and back.
std::vector<uint8_t> TQ4CodificarAdpcm(const int16_t* muestras, uint32_t num);
// False when the bytes do not hold `num` samples or the head is bad.
bool TQ4DecodificarAdpcm(const uint8_t* datos, uint32_t bytes, uint32_t num, TQ4Pcm& salida);

// A bank read from its bytes. The bytes are kept; clips are decoded on demand.
class CTQ4Banco {
public:
    CTQ4Banco() = default;
    CTQ4Banco(const CTQ4Banco&) = delete;
    CTQ4Banco& operator=(const CTQ4Banco&) = delete;
    ~CTQ4Banco();

    // Reads and checks a whole bank. False (and the bank left empty) on any
    // fault, with a text saying which. A file is mapped rather than read: its
    // clips' pages come in from the disk as they are played, and the system
    // may let them go again, so a bank of tens of megabytes does not stay in
    // the game's memory.
    bool Cargar(std::vector<uint8_t> bytes);
    bool CargarFichero(const char* ruta);
    void Vaciar();
    const std::string& Error() const { return m_sError; }
    bool Cargado() const { return m_bCargado; }

    int NumClips() const { return static_cast<int>(m_Clips.size()); }
    int NumEntradas() const { return static_cast<int>(m_Entradas.size()); }
    const STQ4Entrada* Buscar(int32_t id) const;
    const STQ4Entrada& EntradaN(int i) const { return m_Entradas[static_cast<size_t>(i)]; }

    // The clip index that a source resolves to through a table, -1 when the
    // key has no row.
    int FilaTabla(const STQ4Entrada& tabla, int16_t clave) const;
    // Every part of the source resolves (its entry exists; a table has a row
    // for the key; a recipe's keyed parts all have one).
    bool Tiene(int32_t id, int16_t clave) const;
    // The mono samples of a source, composed when it is a recipe; false when
    // it does not resolve or a clip does not decode.
    bool Componer(int32_t id, int16_t clave, TQ4Pcm& salida) const;
    bool DecodificarClip(uint32_t indice, TQ4Pcm& salida) const;

private:
    bool Fallo(const char* texto);
    // Checks the bank's bytes and takes its directory; the bytes stay where they are.
    bool Leer(const uint8_t* datos, uint64_t tam);
    void SoltarMapa();

    std::vector<uint8_t> m_Bytes;     // a bank given in memory
    void* m_pMapa = nullptr;          // or a file mapped read-only
    size_t m_nMapa = 0;
    const uint8_t* m_pDatos = nullptr;  // the bank's bytes, in one or the other
    std::vector<STQ4Clip> m_Clips;
    std::vector<STQ4Entrada> m_Entradas;
    std::vector<STQ4Fila> m_Filas;
    std::vector<STQ4PiezaReceta> m_Piezas;
    std::string m_sError;
    bool m_bCargado = false;
};

// Builds a bank in memory: clips are added as samples, entries refer to them
// by index. Bytes() gives the file, entries sorted by id.
class CTQ4EscritorBanco {
public:
    // Returns the clip's index.
    uint32_t AniadirClip(const TQ4Pcm& muestras, ETQ4Codec codec = ETQ4Codec::Adpcm);
    void AniadirClipEntrada(int32_t id, uint32_t clip, uint8_t volumen, uint8_t banderas, uint8_t control);
    // A table: rows {key, clip}; they are sorted by key here.
    void AniadirTabla(int32_t id, std::vector<STQ4Fila> filas, uint8_t volumen, uint8_t banderas, uint8_t control);
    void AniadirReceta(int32_t id, const std::vector<STQ4PiezaReceta>& piezas, uint8_t volumen, uint8_t banderas,
                       uint8_t control);
    std::vector<uint8_t> Bytes() const;
    bool Escribir(const char* ruta) const;
    size_t NumClips() const { return m_Clips.size(); }

private:
    struct SClipEscrito {
        ETQ4Codec eCodec;
        uint32_t nMuestras;
        std::vector<uint8_t> datos;
    };
    struct SEntradaEscrita {
        STQ4Entrada e;
        std::vector<STQ4Fila> filas;
        std::vector<STQ4PiezaReceta> piezas;
    };
    std::vector<SClipEscrito> m_Clips;
    std::map<int32_t, SEntradaEscrita> m_Entradas;
};
