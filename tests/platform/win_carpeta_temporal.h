// A temporary game folder for the tests of the Windows services: created empty, made the game folder, removed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win/rutas.h"

class CarpetaJuegoTemporal : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string plantilla = std::string(tmp && *tmp ? tmp : "/tmp") + "/klb_win_XXXXXX";
        ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
        m_sRaiz = std::filesystem::canonical(plantilla).string();
        m_sAnterior = GetCarpetaJuego();
        SetCarpetaJuego(m_sRaiz);
    }

    void TearDown() override
    {
        SetCarpetaJuego(m_sAnterior);
        std::error_code ec;
        std::filesystem::remove_all(m_sRaiz, ec);
    }

    // Real path of a path below the folder, written with slashes.
    std::string Real(const std::string& relativa) const
    {
        return relativa.empty() ? m_sRaiz : m_sRaiz + "/" + relativa;
    }

    void CrearCarpeta(const std::string& relativa) const
    {
        std::filesystem::create_directories(Real(relativa));
    }

    void CrearFichero(const std::string& relativa, const std::string& contenido) const
    {
        std::ofstream f(Real(relativa), std::ios::binary);
        f << contenido;
    }

    std::string Leer(const std::string& relativa) const
    {
        std::ifstream f(Real(relativa), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }

    std::string m_sRaiz;
    std::string m_sAnterior;
};
