// The sample world a test program makes once for all of its cases: generated into a new temporary
// folder of its own, removed with the folder when the program ends.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "comun/carpeta_temporal.h"
#include "platform/win/rutas.h"
#include "tools/makeworld/mundo.h"

namespace mundo_del_programa {

// Removes the folders it was given when the program's cases are over.
class CEntornoCarpetas : public ::testing::Environment {
public:
    void TearDown() override
    {
        std::error_code ec;
        for (const std::string& carpeta : m_aCarpetas)
            std::filesystem::remove_all(carpeta, ec);
    }
    std::vector<std::string> m_aCarpetas;
};

inline CEntornoCarpetas* const g_pEntorno =
    static_cast<CEntornoCarpetas*>(::testing::AddGlobalTestEnvironment(new CEntornoCarpetas()));

}  // namespace mundo_del_programa

// A new temporary folder named from `prefijo` holding the world `opciones` give (a failed generation
// fails the case that asked for it); `ademas`, when given, then writes more into it, the folder being
// the game folder for both. "" when no folder could be made.
inline std::string MundoDelPrograma(const char* prefijo, const COpcionesMundo& opciones,
                                    const std::function<void(const std::string&)>& ademas = {})
{
    const std::string carpeta = CarpetaTemporalNueva(prefijo);
    if (carpeta.empty())
        return carpeta;
    mundo_del_programa::g_pEntorno->m_aCarpetas.push_back(carpeta);
    const std::string anterior = GetCarpetaJuego();
    SetCarpetaJuego(carpeta);
    EXPECT_TRUE(GenerarMundo(opciones)) << "the sample world could not be written";
    if (ademas)
        ademas(carpeta);
    SetCarpetaJuego(anterior);
    return carpeta;
}
