// CEstadio: a stadium of the database: name, capacity, country, latitude and
// pitch size, read from its entry of the stadium archive.
//
// Record in the archive (little-endian):
//   encoded text  name (at most 255 characters)
//   2 bytes       skipped
//   i8            latitude, -90..90 degrees (anything else reads as 40)
//   u8            country code
//   2 bytes       skipped
//   u32, u32      capacity in two parts, added (0 in all: drawn at random)
#pragma once
#include <cstdint>

class CEstadioEquipo;
class CNXInputStream;
class CNXOutputStream;

class CEstadio {
public:
    static constexpr uint32_t kIdDefecto = 9955;  // the default stadium
    static constexpr int kTamNombre = 256;
    static constexpr int8_t kLatitudDefecto = 40;

    uint32_t m_nId;              // stadium id, the archive entry's id
    uint32_t m_nAforo;           // seats
    uint32_t m_nAforoExtra;      // extra seats; 0 when read
    char m_szNombre[kTamNombre];  // name
    uint8_t m_nAncho;            // pitch width, metres (70 when read)
    uint8_t m_nLargo;            // pitch length, metres (105 when read)
    uint8_t m_nPais;             // country code
    int8_t m_nLatitud;           // -90..90 degrees
    CEstadioEquipo* m_pEstadioEquipo;  // modular stadium of the club playing here, not owned; null for most

    // Reads the record from its archive entry. True when the stream reports no
    // error; a name longer than the buffer is refused before anything is kept.
    bool Leer(CNXInputStream& f);
    // Writes the record in the archive form: the name, the latitude, the
    // country and the capacity as its first part (the second part is 0).
    bool Escribir(CNXOutputStream& f) const;

    // Usable capacity: while the club's stand works are under way, 500 seats
    // fewer for every whole 10,000.
    uint32_t GetAforoUtil() const;
};
