// A temporary game folder for tests: created empty, made the game folder for the
// test's lifetime, removed with its contents afterwards. Tests write only here.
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
        std::string plantilla = std::string(tmp && *tmp ? tmp : "/tmp") + "/klb_prueba_XXXXXX";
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

    void CrearCarpeta(const std::string& relativa) const { std::filesystem::create_directories(Real(relativa)); }

    // Writes a file below the folder, making its folders first.
    void CrearFichero(const std::string& relativa, const std::string& contenido) const
    {
        std::filesystem::create_directories(std::filesystem::path(Real(relativa)).parent_path());
        std::ofstream f(Real(relativa), std::ios::binary);
        f << contenido;
    }

    // The bytes of a file below the folder ("" when missing).
    std::string Leer(const std::string& relativa) const
    {
        std::ifstream f(Real(relativa), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }

    // Number of entries of a folder below the folder (to find stray temporary files).
    int NumEntradas(const std::string& sub = "") const
    {
        int n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Real(sub)))
            ++n;
        return n;
    }

    std::string m_sRaiz;
    std::string m_sAnterior;
};

// The same for a fixture that is not a test class (a match's stadium loaded from files, say): a
// folder of its own, named from `prefijo`, made the game folder while the object lives.
struct SCarpetaJuegoPropia {
    std::string carpeta, anterior;
    explicit SCarpetaJuegoPropia(const char* prefijo)
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string plantilla = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefijo + "_XXXXXX";
        if (::mkdtemp(plantilla.data()))
            carpeta = plantilla;
        anterior = GetCarpetaJuego();
        SetCarpetaJuego(carpeta);
    }
    ~SCarpetaJuegoPropia()
    {
        SetCarpetaJuego(anterior);
        std::error_code ec;
        std::filesystem::remove_all(carpeta, ec);
    }
    SCarpetaJuegoPropia(const SCarpetaJuegoPropia&) = delete;
    SCarpetaJuegoPropia& operator=(const SCarpetaJuegoPropia&) = delete;
};
