// A temporary game folder for tests: created empty, made the game folder for the
// test's lifetime, removed with its contents afterwards. Tests write only here. With it, a new
// temporary folder of a test's own and a file read whole.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/win/rutas.h"

// A new empty folder below the temporary one (TMPDIR, else /tmp), named from `prefijo`; "" when it
// cannot be made.
inline std::string CarpetaTemporalNueva(const char* prefijo)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string plantilla = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefijo + "_XXXXXX";
    return ::mkdtemp(plantilla.data()) ? plantilla : std::string();
}

// The bytes of a file ("" when it cannot be read).
inline std::string LeerFicheroEntero(const std::filesystem::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

class CarpetaJuegoTemporal : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string carpeta = CarpetaTemporalNueva("klb_prueba");
        ASSERT_FALSE(carpeta.empty());
        m_sRaiz = std::filesystem::canonical(carpeta).string();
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
    std::string Leer(const std::string& relativa) const { return LeerFicheroEntero(Real(relativa)); }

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
        carpeta = CarpetaTemporalNueva(prefijo);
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
