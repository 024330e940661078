// A season's test on the small sample world without photos: a game context, a game folder of its own
// (named after the test suite) holding the world, and the season's hooks installed for the case; all
// put back and removed at its end.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "comun/carpeta_juego_mientras.h"
#include "core/contexto.h"
#include "competitions/listacompeticiones.h"
#include "comun/enlaces_temporada.h"
#include "comun/mundo_prueba.h"
#include "platform/win/rutas.h"

class PruebaTemporadaMundoPequeno : public ::testing::Test {
protected:
    void SetUp() override
    {
        CrearContextoJuego();
        const std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        m_Carpeta = std::filesystem::temp_directory_path() / ("klb_" + suite + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_Carpeta);
        std::filesystem::create_directories(m_Carpeta / "actliga");
        m_CarpetaJuego.emplace(m_Carpeta.string());
        COpcionesMundo opciones;
        opciones.m_bPequeno = true;
        opciones.m_bSinFotos = true;
        ASSERT_TRUE(GenerarMundoPrueba(opciones));
        m_Enlaces.Instalar();
    }
    void TearDown() override
    {
        m_Enlaces.Restaurar();
        if (CContextoJuego::m_pCompeticiones)
            CContextoJuego::m_pCompeticiones->BorrarTodas();
        DestruirContextoJuego();
        m_CarpetaJuego.reset();
        std::filesystem::remove_all(m_Carpeta);
    }

    std::filesystem::path m_Carpeta;
    std::optional<CCarpetaJuegoMientras> m_CarpetaJuego;  // the game folder while the case runs
    CEnlacesTemporada m_Enlaces;
};
