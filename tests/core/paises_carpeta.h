// A temporary game folder for the tests of the country table, names, text lists and folder helpers.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/win/rutas.h"

class CarpetaPaises : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string plantilla = std::string(tmp && *tmp ? tmp : "/tmp") + "/klb_paises_XXXXXX";
        ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
        m_sRaiz = std::filesystem::canonical(plantilla).string();
        m_sAnterior = GetCarpetaJuego();
        SetCarpetaJuego(m_sRaiz);
        std::filesystem::create_directories(Real("dbdat/textos"));
    }

    void TearDown() override
    {
        SetCarpetaJuego(m_sAnterior);
        std::error_code ec;
        std::filesystem::remove_all(m_sRaiz, ec);
    }

    std::string Real(const std::string& relativa) const { return m_sRaiz + "/" + relativa; }

    void CrearFichero(const std::string& relativa, const std::string& contenido) const
    {
        std::filesystem::create_directories(std::filesystem::path(Real(relativa)).parent_path());
        std::ofstream f(Real(relativa), std::ios::binary);
        f << contenido;
    }

    std::string m_sRaiz;
    std::string m_sAnterior;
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
