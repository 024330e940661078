// Shared pieces of the summer tournament tests: a context without club records (so that the match
// day keeps a score written into a prepared match), the competition screen's calls, and results.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "comun/partido_prueba.h"
#include "competitions/enlacepantallascomp.h"
#include "core/partido.h"
#include "prueba_comun.h"

// The competition screens opened by the tournaments, as (competition, club).
inline std::vector<std::pair<int32_t, uint32_t>>& PantallasVerano()
{
    static std::vector<std::pair<int32_t, uint32_t>> pantallas;
    return pantallas;
}

class PruebaVerano : public PruebaConContexto {
protected:
    void SetUp() override
    {
        PruebaConContexto::SetUp();
        PantallasVerano().clear();
        m_anterior = EnlacePantallasComp().m_pMostrarPantallaCompeticion;
        EnlacePantallasComp().m_pMostrarPantallaCompeticion = [](int32_t c, uint32_t e) {
            PantallasVerano().emplace_back(c, e);
        };
        CContextoJuego::m_nCambiosDia = 0;
    }
    void TearDown() override
    {
        EnlacePantallasComp().m_pMostrarPantallaCompeticion = m_anterior;
        PruebaConContexto::TearDown();
    }
    void (*m_anterior)(int32_t, uint32_t) = nullptr;
};

// A damaged update record (the text `registro`) written over the update file `fichero`: refused,
// and the file kept.
inline void ComprobarActualizacionDanada(CCompeticion& c, const std::filesystem::path& fichero, const char* registro)
{
    {
        std::ofstream f(fichero, std::ios::binary);
        ASSERT_TRUE(f) << fichero;
        f << registro;
    }
    EXPECT_FALSE(c.LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(fichero)) << "a damaged file is kept";
}
