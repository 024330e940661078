// makeworld: writes the fictional sample world into a game folder.
//
//     makeworld <game folder> [seed] [--small] [--pictures]
//
// With --pictures only the screens' pictures are written again, leaving the database (and whatever
// the team editor changed in it) as it is: the way a game folder catches up with a newer program.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/win/rutas.h"
#include "tools/makeworld/graficospantallas.h"
#include "tools/makeworld/mundo.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "use: makeworld <game folder> [seed] [--small] [--pictures]\n");
        return 2;
    }
    COpcionesMundo opciones;
    bool soloGraficos = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--small") == 0)
            opciones.m_bPequeno = true;
        else if (std::strcmp(argv[i], "--pictures") == 0)
            soloGraficos = true;
        else
            opciones.m_nSemilla = static_cast<uint32_t>(std::strtoul(argv[i], nullptr, 10));
    }
    std::error_code error;
    std::filesystem::create_directories(argv[1], error);
    SetCarpetaJuego(std::filesystem::absolute(argv[1]).string());
    CResumenMundo resumen;
    if (!soloGraficos && !GenerarMundo(opciones, &resumen)) {
        std::fprintf(stderr, "makeworld: the world could not be written into %s\n", argv[1]);
        return 1;
    }
    if (!EscribirGraficosPantallasMundo()) {
        std::fprintf(stderr, "makeworld: the screen pictures could not be written into %s\n", argv[1]);
        return 1;
    }
    std::printf("makeworld: %d screen pictures\n", NumGraficosPantallasMundo());
    if (soloGraficos)
        return 0;
    std::printf("makeworld: %d teams, %d players (%d with a photo, %d with a biography), %d coaches, %d stadiums in %s\n",
                resumen.m_nEquipos, resumen.m_nJugadores, resumen.m_nFotos, resumen.m_nBiografias,
                resumen.m_nEntrenadores, resumen.m_nEstadios, argv[1]);
    return 0;
}
