// Fixture of the competition widget tests: the engine in its test state, a screen dialog of 800 x 600,
// a game context with a small team table, and a competition whose group count the test chooses.
#pragma once
#include <gtest/gtest.h>

#include "competitions/competicionstub.h"
#include "competitions/paginacompeticion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/win/rutas.h"

#include <filesystem>
#include <string>

class CCompeticionFalsa : public CCompeticionStub {
public:
    explicit CCompeticionFalsa(int32_t id = 1000) : CCompeticionStub(id) {}
    int GetNumGrupos() override { return m_nGrupos; }
    const CDescriptorCompeticion& GetDescriptor() const override { return m_descriptor; }
    int m_nGrupos = 1;
    CDescriptorCompeticion m_descriptor;
};

class PruebaPantallas : public ::testing::Test {
protected:
    // Clubs 10 "Norte", 20 "Sur", 30 "Este" and 40 "Oeste" (club 40 human-managed).
    void SetUp() override
    {
        GFXIniciarPruebas();
        m_sCarpetaAntes = GetCarpetaJuego();
        m_Carpeta = std::filesystem::path(::testing::TempDir()) / "pantallas_comp";
        std::filesystem::remove_all(m_Carpeta);
        std::filesystem::create_directories(m_Carpeta);
        SetCarpetaJuego(m_Carpeta.string());
        CrearContextoJuego();
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        static const char* const nombres[] = {"Norte", "Sur", "Este", "Oeste"};
        equipos.m_aEquipos.SetSize(4);
        for (int i = 0; i < 4; ++i) {
            equipos.m_aEquipos[i].m_nId = static_cast<uint16_t>(10 * (i + 1));
            equipos.m_aEquipos[i].SetNombreCorto(nombres[i]);
        }
        ASSERT_NE(m_Pantalla.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0, 1), 0);
    }
    void TearDown() override
    {
        m_Pantalla.Close();
        FabricaPaginas::Vaciar();
        DestruirContextoJuego();
        SetCarpetaJuego(m_sCarpetaAntes);
        std::filesystem::remove_all(m_Carpeta);
    }

    CGFXDialog m_Pantalla;
    std::string m_sCarpetaAntes;
    std::filesystem::path m_Carpeta;  // the game folder of the test
};
