// notices <game folder>: writes the sample world's notice templates,
// "dbdat\aviso022.022", into the game folder.
#include <cstdio>

#include "tools/notices/avisosmuestra.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "uso: notices <carpeta del juego>\n");
        return 2;
    }
    if (!GrabarPlantillasMuestra(argv[1])) {
        std::fprintf(stderr, "notices: no se pudo escribir %s/dbdat/aviso022.022\n", argv[1]);
        return 1;
    }
    return 0;
}
