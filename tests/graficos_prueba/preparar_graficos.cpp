// Draws the sample world's screen and club pictures once for a whole test run: into
// FOLDER/pantallas and FOLDER/club, each marked finished by a file beside it (pantallas.listo,
// club.listo) written last. The test
// programs that need the pictures read them from there (tests/comun/graficos_pantallas.h) instead of
// each drawing them again.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/win/rutas.h"
#include "tools/makeworld/graficosclub.h"
#include "tools/makeworld/graficospantallas.h"

namespace {

bool Preparar(const std::filesystem::path& raiz, const char* nombre, bool (*escribir)())
{
    const std::filesystem::path carpeta = raiz / nombre;
    const std::filesystem::path marca = raiz / (std::string(nombre) + ".listo");
    std::error_code ec;
    std::filesystem::remove(marca, ec);
    std::filesystem::remove_all(carpeta, ec);
    std::filesystem::create_directories(carpeta, ec);
    if (ec) {
        std::fprintf(stderr, "%s: %s\n", carpeta.c_str(), ec.message().c_str());
        return false;
    }
    SetCarpetaJuego(carpeta.string());
    if (!escribir()) {
        std::fprintf(stderr, "%s: the pictures could not be written\n", carpeta.c_str());
        return false;
    }
    std::ofstream listo(marca);
    return static_cast<bool>(listo);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path raiz = argv[1];
    const bool ok = Preparar(raiz, "pantallas", EscribirGraficosPantallasMundo) &&
                    Preparar(raiz, "club", EscribirGraficosClubMundo);
    return ok ? 0 : 1;
}
