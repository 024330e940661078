// The sample world for test cases that each want one in their game folder: the generator is
// deterministic (one seed and set of options, one world byte for byte), so each set of options is
// generated once a program, into a folder of its own, and copied into the game folder of every case
// that asks for it. Drawing the players' photos was most of a short case's time.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <tuple>

#include "platform/win/rutas.h"
#include "tools/makeworld/mundo.h"

// England, France and Italy beside Spain: the countries whose clubs the European cups' season tests
// follow.
inline void InglaterraFranciaItalia(COpcionesMundo& opciones)
{
    opciones.m_bInglaterra = true;
    opciones.m_bFrancia = true;
    opciones.m_bItalia = true;
}

// Every country's competitions in the generated world.
inline void TodosLosPaises(COpcionesMundo& opciones)
{
    InglaterraFranciaItalia(opciones);
    opciones.m_bPequenos = true;
    opciones.m_bAlemania = true;
    opciones.m_bEspanaCompleta = true;
    opciones.m_bArgentina = true;
}

namespace mundo_prueba {

struct SMundoHecho {
    bool ok = false;
    std::string carpeta;  // the world as generated
    CResumenMundo resumen;
};

using ClaveMundo = std::tuple<uint32_t, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool>;

inline ClaveMundo Clave(const COpcionesMundo& o)
{
    return {o.m_nSemilla,  o.m_bPequeno,  o.m_bInglaterra,     o.m_bFrancia,  o.m_bItalia,
            o.m_bPequenos, o.m_bAlemania, o.m_bEspanaCompleta, o.m_bArgentina, o.m_bFotosSoloPrimera,
            o.m_bSinFotos};
}

// The worlds generated so far, removed when the program ends.
struct SMundosHechos {
    std::map<ClaveMundo, SMundoHecho> mundos;
    ~SMundosHechos()
    {
        std::error_code ec;
        for (const auto& [clave, m] : mundos)
            if (!m.carpeta.empty())
                std::filesystem::remove_all(m.carpeta, ec);
    }
};

inline SMundosHechos& Hechos()
{
    static SMundosHechos h;
    return h;
}

// True when a name below `destino` matches one of the world's only by letter case: the game's paths
// would reach the folder's spelling where a copy would add the world's beside it, so the world is
// generated there instead.
inline bool ChocaPorMayusculas(const std::filesystem::path& mundo, const std::filesystem::path& destino)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    auto minusculas = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return s;
    };
    std::map<std::string, std::string> nombres;
    for (const auto& e : fs::directory_iterator(mundo, ec))
        nombres[minusculas(e.path().filename().string())] = e.path().filename().string();
    for (const auto& e : fs::directory_iterator(destino, ec)) {
        const std::string nombre = e.path().filename().string();
        const auto it = nombres.find(minusculas(nombre));
        if (it == nombres.end())
            continue;
        if (it->second != nombre)
            return true;
        if (e.is_directory(ec) && fs::is_directory(mundo / nombre, ec) && ChocaPorMayusculas(mundo / nombre, e.path()))
            return true;
    }
    return false;
}

}  // namespace mundo_prueba

// GenerarMundo for a test case: the same files in the current game folder, copied from the world
// this program generated for these options the first time one was asked for.
inline bool GenerarMundoPrueba(const COpcionesMundo& opciones, CResumenMundo* resumen = nullptr)
{
    namespace fs = std::filesystem;
    using namespace mundo_prueba;
    std::string juego;
    if (!ResolverRuta(".", juego))
        return false;
    SMundoHecho& m = Hechos().mundos[Clave(opciones)];
    if (m.carpeta.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string plantilla = std::string(tmp && *tmp ? tmp : "/tmp") + "/klb_mundo_XXXXXX";
        if (!::mkdtemp(plantilla.data()))
            return GenerarMundo(opciones, resumen);
        m.carpeta = plantilla;
        const std::string anterior = GetCarpetaJuego();
        SetCarpetaJuego(plantilla);
        m.ok = GenerarMundo(opciones, &m.resumen);
        SetCarpetaJuego(anterior);
    }
    if (!m.ok)
        return false;
    std::error_code ec;
    if (ChocaPorMayusculas(m.carpeta, juego))
        return GenerarMundo(opciones, resumen);
    fs::copy(m.carpeta, juego, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec)
        return false;
    if (resumen)
        *resumen = m.resumen;
    return true;
}
