// Writer of text-list files through the engine's binary writer.
#include "tools/worldtext/escritorlistas.h"

#include <cstdint>

#include "platform/lienzo/escritorbinario.h"

namespace {
// Longest text that an encoded entry holds (its u16 length counts the zero).
constexpr std::size_t kMaxTexto = 65534;
}  // namespace

bool EscribirListaTextos(const char* ruta, const std::vector<std::string>& textos)
{
    // Everything is checked before the file is touched, so that only a
    // failing disk can stop the writing half-way.
    uint64_t bytes = 0;
    for (const std::string& t : textos) {
        // A text holding a zero would not read back as written.
        if (t.size() > kMaxTexto || t.find('\0') != std::string::npos)
            return false;
        bytes += t.size() + 1;
    }
    if (bytes > 0x7FFFFFFF || textos.size() > 0x7FFFFFFF)
        return false;

    CNXWriteBinaryFile f;
    if (!f.Open(ruta))
        return false;
    try {
        f.WriteOrThrow("NXLT", 4);
        f.WriteOrThrow(static_cast<uint32_t>(bytes));
        f.WriteOrThrow(static_cast<uint32_t>(textos.size()));
        for (const std::string& t : textos)
            f.EncodeOrThrow(t.c_str());
    } catch (int) {
        // The writer's error flag is set: closing it keeps the old file.
        f.Close();
        return false;
    }
    return f.Close();
}
