// A competition's record as bytes in a test: a file's bytes, bytes written to a file, and the record
// a competition saves, through a file of the game folder.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "competitions/competicion.h"
#include "platform/lienzo/escritorbinario.h"

inline std::vector<uint8_t> BytesDe(const std::filesystem::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void EscribirBytesEn(const std::filesystem::path& ruta, const std::vector<uint8_t>& bytes)
{
    std::ofstream f(ruta, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The record of a competition as bytes, through a file of the game folder.
inline std::vector<uint8_t> RegistroEnBytes(CCompeticion& c, const std::filesystem::path& carpeta, const char* nombre)
{
    CNXWriteBinaryFile f;
    EXPECT_TRUE(f.Open(nombre));
    EXPECT_TRUE(c.Guardar(f));
    EXPECT_TRUE(f.Close());
    return BytesDe(carpeta / nombre);
}
