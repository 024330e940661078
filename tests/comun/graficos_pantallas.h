// The sample world's screen and club pictures for the test cases that draw screens: drawn once per
// test run (once per program where it runs outside CTest; the drawing and the picture encoding are
// most of the cost), then written into each case's game folder from memory, through the same path
// resolver as the world's own writers, so that a case finds exactly the files that writing them
// there would have given it.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/win/rutas.h"
#include "tools/makeworld/graficosclub.h"
#include "tools/makeworld/graficospantallas.h"
#include "tools/makeworld/imagenmundo.h"

namespace graficos_prueba {

// The pictures of one folder: its path in the program's form, then each file's name and bytes.
struct SCarpetaGraficos {
    std::string ruta;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> ficheros;
};

struct SGraficosMemoria {
    bool ok = false;
    std::vector<SCarpetaGraficos> carpetas;
};

// The pictures below a folder, read into memory.
inline SGraficosMemoria LeerCarpetaGraficos(const std::string& raiz)
{
    namespace fs = std::filesystem;
    SGraficosMemoria g;
    std::error_code ec;
    std::vector<fs::path> carpetas{fs::path(raiz)};
    for (const auto& e : fs::recursive_directory_iterator(raiz, ec))
        if (e.is_directory())
            carpetas.push_back(e.path());
    for (const fs::path& c : carpetas) {
        SCarpetaGraficos carpeta;
        std::string relativa = fs::relative(c, raiz).generic_string();
        if (relativa == ".")
            relativa.clear();
        for (char& ch : relativa)
            if (ch == '/')
                ch = '\\';
        // Names on disk are UTF-8; the program's paths are in its code page.
        carpeta.ruta = relativa.empty() ? relativa : NombreEnPrograma(relativa.c_str());
        for (const auto& e : fs::directory_iterator(c, ec)) {
            if (!e.is_regular_file())
                continue;
            std::ifstream f(e.path(), std::ios::binary);
            if (!f)
                return g;
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            carpeta.ficheros.emplace_back(NombreEnPrograma(e.path().filename().string().c_str()), std::move(bytes));
        }
        g.carpetas.push_back(std::move(carpeta));
    }
    g.ok = !ec;
    return g;
}

// A writer's pictures: those the test run drew once (KLB_GRAFICOS_PRUEBA names the folder that
// tests/graficos_prueba/preparar_graficos filled, `nombre` its subfolder) where they are complete;
// otherwise drawn here into a folder of its own, read back, and the folder removed.
inline SGraficosMemoria DibujarGraficosUnaVez(const char* nombre, bool (*escribir)())
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (const char* preparados = std::getenv("KLB_GRAFICOS_PRUEBA"); preparados && *preparados) {
        const fs::path raiz(preparados);
        if (fs::is_regular_file(raiz / (std::string(nombre) + ".listo"), ec)) {
            SGraficosMemoria g = LeerCarpetaGraficos((raiz / nombre).string());
            if (g.ok)
                return g;
        }
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string plantilla = std::string(tmp && *tmp ? tmp : "/tmp") + "/klb_graficos_XXXXXX";
    if (!::mkdtemp(plantilla.data()))
        return SGraficosMemoria{};
    const std::string anterior = GetCarpetaJuego();
    SetCarpetaJuego(plantilla);
    const bool ok = escribir();
    SetCarpetaJuego(anterior);
    SGraficosMemoria g = LeerCarpetaGraficos(plantilla);
    fs::remove_all(plantilla, ec);
    g.ok = ok && g.ok && !ec;
    return g;
}

// Writes the pictures into the current game folder; false when one could not be written (or they
// could not be drawn).
inline bool GrabarGraficosMemoria(const SGraficosMemoria& g)
{
    if (!g.ok)
        return false;
    for (const SCarpetaGraficos& c : g.carpetas) {
        if (c.ficheros.empty())
            continue;
        if (c.ruta.empty()) {
            for (const auto& [nombre, bytes] : c.ficheros)
                if (!GrabarFicheroMundo(nombre.c_str(), bytes))
                    return false;
            continue;
        }
        CCarpetaMundo carpeta;
        if (!carpeta.Abrir(c.ruta.c_str()))
            return false;
        for (const auto& [nombre, bytes] : c.ficheros)
            if (!carpeta.Grabar(nombre.c_str(), bytes))
                return false;
    }
    return true;
}

}  // namespace graficos_prueba

// The screens' pictures (EscribirGraficosPantallasMundo) in the current game folder.
inline bool GraficosPantallasPrueba()
{
    static const graficos_prueba::SGraficosMemoria g = graficos_prueba::DibujarGraficosUnaVez("pantallas", EscribirGraficosPantallasMundo);
    return graficos_prueba::GrabarGraficosMemoria(g);
}

// The club pictures (EscribirGraficosClubMundo) in the current game folder.
inline bool GraficosClubPrueba()
{
    static const graficos_prueba::SGraficosMemoria g = graficos_prueba::DibujarGraficosUnaVez("club", EscribirGraficosClubMundo);
    return graficos_prueba::GrabarGraficosMemoria(g);
}
