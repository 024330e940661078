// A temporary game folder for the engine tests: created empty, made the game
// folder for the test's lifetime, removed with its contents afterwards.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/win/rutas.h"

class CarpetaMotorTemporal : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string plantilla = (std::filesystem::temp_directory_path() / "klb-lienzo-XXXXXX").string();
        ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
        m_sCarpeta = plantilla;
        m_sAnterior = GetCarpetaJuego();
        SetCarpetaJuego(m_sCarpeta);
    }
    void TearDown() override
    {
        SetCarpetaJuego(m_sAnterior);
        std::error_code ec;
        std::filesystem::remove_all(m_sCarpeta, ec);
    }

    // Real path of a file name inside the folder.
    std::string Real(const std::string& nombre) const { return m_sCarpeta + "/" + nombre; }

    // The bytes of a file inside the folder ("" when missing).
    std::string Contenido(const std::string& nombre) const
    {
        std::ifstream f(Real(nombre), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    void Escribir(const std::string& nombre, const std::string& bytes) const
    {
        std::ofstream f(Real(nombre), std::ios::binary);
        f << bytes;
    }
    // Names of the entries of the folder (to find stray temporary files).
    int NumEntradas(const std::string& sub = "") const
    {
        int n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Real(sub)))
            ++n;
        return n;
    }

    std::string m_sCarpeta;
    std::string m_sAnterior;
};
