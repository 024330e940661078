// Reading and writing the online message bodies' counted texts and counts, every length checked against the bytes left.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/lienzo/flujo.h"

// Bytes the stream still holds.
inline int64_t BytesRestantesVTDA(const CNXInputStream& f)
{
    return static_cast<int64_t>(f.GetSize()) - f.GetPosition();
}
// Marks the stream failed: a length or count beyond the bytes it holds.
inline void RechazarVTDA(CNXInputStream& f)
{
    f.Skip(-1);
}

// A 32-bit count of elements of at least `minimo` bytes each (0 counts as 1);
// false, the stream failed, when that many cannot follow.
bool LeerCuentaVTDA(CNXInputStream& f, uint32_t& n, uint32_t minimo);
// A 16-bit counted text appended to a fixed field of `campo` bytes: the whole
// text is consumed, what does not fit (the field keeps a terminator) is cut.
bool LeerTexto16VTDA(CNXInputStream& f, char* campo, size_t tamCampo);
// A 32-bit counted text, at most `maximo` characters kept (the rest consumed).
bool LeerTexto32VTDA(CNXInputStream& f, std::string& texto, size_t maximo);
// Writers: the text's length (65,535 at most) and its bytes.
void EscribirTexto16VTDA(CNXOutputStream& f, const char* texto);
void EscribirTexto32VTDA(CNXOutputStream& f, const std::string& texto);
// A date: day, month (u8 each), year (u16).
struct SFechaVTDA {
    uint8_t m_nDia = 0;
    uint8_t m_nMes = 0;
    uint16_t m_nAno = 0;
    bool operator==(const SFechaVTDA&) const = default;
};
bool LeerFechaVTDA(CNXInputStream& f, SFechaVTDA& fecha);
void EscribirFechaVTDA(CNXOutputStream& f, const SFechaVTDA& fecha);
inline bool LeerBanderaVTDA(CNXInputStream& f, bool& b)
{
    uint8_t v = 0;
    const bool ok = f.Read(v) == 1;
    b = v != 0;
    return ok;
}
inline void EscribirBanderaVTDA(CNXOutputStream& f, bool b)
{
    f.WriteByte(b ? 1 : 0);
}
