// A temporary game folder for the tests of the country table, names, text lists and folder helpers.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "comun/carpeta_temporal.h"

class CarpetaPaises : public CarpetaJuegoTemporal {
protected:
    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        CrearCarpeta("dbdat/textos");
    }
};

// Bytes of a text-list file built by hand, for damaged files.
inline std::string U16(uint16_t v)
{
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

inline std::string U32(uint32_t v)
{
    return U16(static_cast<uint16_t>(v & 0xFFFF)) + U16(static_cast<uint16_t>(v >> 16));
}

// One encoded entry: u16 N, the text and its zero.
inline std::string Entrada(const std::string& texto)
{
    return U16(static_cast<uint16_t>(texto.size() + 1)) + texto + std::string(1, '\0');
}
