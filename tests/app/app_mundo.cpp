// The small sample world of the application tests.
#include "app_mundo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/win/rutas.h"
#include "tools/makeworld/mundo.h"

namespace {

class CEntornoMundo : public ::testing::Environment {
public:
    void TearDown() override
    {
        std::error_code ec;
        if (!m_sCarpeta.empty())
            std::filesystem::remove_all(m_sCarpeta, ec);
    }
    std::string m_sCarpeta;
};

CEntornoMundo* const g_pEntorno = static_cast<CEntornoMundo*>(::testing::AddGlobalTestEnvironment(new CEntornoMundo()));

}  // namespace

const std::string& MundoPequenoApp()
{
    static const std::string carpeta = [] {
        std::string plantilla = (std::filesystem::temp_directory_path() / "klb-app-mundo-XXXXXX").string();
        if (!::mkdtemp(plantilla.data()))
            return std::string();
        g_pEntorno->m_sCarpeta = plantilla;
        const std::string anterior = GetCarpetaJuego();
        SetCarpetaJuego(plantilla);
        COpcionesMundo opciones;
        opciones.m_bPequeno = true;
        opciones.m_bFotosSoloPrimera = true;
        const bool ok = GenerarMundo(opciones);
        SetCarpetaJuego(anterior);
        EXPECT_TRUE(ok) << "the sample world could not be written";
        return plantilla;
    }();
    return carpeta;
}

void CopiarMundoPequeno(const std::string& carpeta)
{
    std::filesystem::copy(MundoPequenoApp(), carpeta,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}
