// The full sample world of the benchmarks (see mundobanco.h).
#include "bench/mundobanco.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/win/rutas.h"
#include "tools/makeworld/mundo.h"

bool PonerMundo(const std::string& carpeta)
{
    namespace fs = std::filesystem;
    const char* guardado = std::getenv("KLB_BENCH_MUNDO");
    std::error_code ec;
    // An unset or empty variable, a path that is no folder and an empty folder all lead to
    // generation below.
    if (guardado && *guardado && fs::is_directory(guardado, ec) && !fs::is_empty(guardado, ec)) {
        fs::copy(guardado, carpeta, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        return !ec;
    }
    COpcionesMundo opciones;
    // GenerarMundo is passed no folder, so `carpeta` must already be the game folder when this
    // runs.
    if (!GenerarMundo(opciones))
        return false;
    if (guardado && *guardado) {
        fs::create_directories(guardado, ec);
        fs::copy(carpeta, guardado, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    }
    return true;
}

CMundoBanco::CMundoBanco(const char* prefijo) : m_sAnterior(GetCarpetaJuego())
{
    std::string plantilla = (std::filesystem::temp_directory_path() / (std::string(prefijo) + "-XXXXXX")).string();
    // mkdtemp fills in the X's in place; on failure m_sCarpeta stays empty, which tells the
    // destructor there is nothing to undo.
    if (!::mkdtemp(plantilla.data()))
        return;
    m_sCarpeta = plantilla;
    SetCarpetaJuego(m_sCarpeta);
    // m_sCarpeta is already set, so a half-written world is removed too.
    m_bListo = PonerMundo(m_sCarpeta);
}

CMundoBanco::~CMundoBanco()
{
    if (m_sCarpeta.empty())
        return;
    SetCarpetaJuego(m_sAnterior);
    std::error_code ec;
    std::filesystem::remove_all(m_sCarpeta, ec);
}
