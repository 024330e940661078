// The sample worlds of the database tests, each built once per test program.
#include "db_comun.h"

#include "tools/makeworld/mundo.h"

namespace {

// Removes the worlds when the program ends.
class CEntornoMundos : public ::testing::Environment {
public:
    void TearDown() override
    {
        std::error_code ec;
        for (const std::string& carpeta : m_aCarpetas)
            std::filesystem::remove_all(carpeta, ec);
    }
    std::vector<std::string> m_aCarpetas;
};

CEntornoMundos* const g_pEntorno =
    static_cast<CEntornoMundos*>(::testing::AddGlobalTestEnvironment(new CEntornoMundos()));

std::string Construir(bool pequeno)
{
    std::string carpeta = bd::NuevaCarpetaTemporal(pequeno ? "klb-mundo-pequeno" : "klb-mundo");
    g_pEntorno->m_aCarpetas.push_back(carpeta);
    const std::string anterior = GetCarpetaJuego();
    SetCarpetaJuego(carpeta);
    COpcionesMundo opciones;
    opciones.m_bPequeno = pequeno;
    // The whole world's tests read the database: the lower divisions' photos are left out.
    opciones.m_bFotosSoloPrimera = !pequeno;
    const bool ok = GenerarMundo(opciones);
    SetCarpetaJuego(anterior);
    EXPECT_TRUE(ok) << "the sample world could not be written";
    return carpeta;
}

}  // namespace

const std::string& bd::MundoPequeno()
{
    static const std::string carpeta = Construir(true);
    return carpeta;
}

const std::string& bd::MundoCompleto()
{
    static const std::string carpeta = Construir(false);
    return carpeta;
}
