// What the online windows' tests open them on: the game's context, a game folder of the case's own
// (removed afterwards) and the 800 x 600 root window, in the interface's test mode.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "comun/carpeta_juego_mientras.h"
#include "core/contexto.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/win/rutas.h"

// A fixture's part (beside ::testing::Test or another fixture): AbrirEntorno in its SetUp, under
// ASSERT_NO_FATAL_FAILURE, CerrarEntorno last in its TearDown.
class CEntornoVentanasOnline {
protected:
    // The folder is named from `prefijo`, the process and the case; `subcarpeta`, when given, is made
    // inside it.
    void AbrirEntorno(const char* prefijo, const char* subcarpeta = nullptr)
    {
        GFXIniciarPruebas();
        CrearContextoJuego();
        m_Carpeta = std::filesystem::temp_directory_path() /
                    (std::string(prefijo) + "_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_Carpeta);
        std::filesystem::create_directories(subcarpeta ? m_Carpeta / subcarpeta : m_Carpeta);
        m_CarpetaJuego.emplace(m_Carpeta.string());
        ASSERT_TRUE(m_Raiz.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0, 0));
    }
    void CerrarEntorno()
    {
        m_Raiz.Close();
        m_CarpetaJuego.reset();
        std::filesystem::remove_all(m_Carpeta);
        DestruirContextoJuego();
        GFXIniciarPruebas();
    }

    std::optional<CCarpetaJuegoMientras> m_CarpetaJuego;  // the game folder while the case runs
    std::filesystem::path m_Carpeta;
    CGFXDialog m_Raiz;
};
