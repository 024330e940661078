// notices <game folder>: writes the sample world's notice templates,
// "dbdat\aviso022.022", and each language's texts beside it into the game folder.
#include <cstdio>
#include <string>

#include "tools/comun/argumentos.h"
#include "tools/notices/avisosmuestra.h"

int main(int argc, char** argv)
{
    constexpr const char* kUso = "uso: notices <carpeta del juego>\n";
    if (const int estado = argumentos::Revisar(argc, argv, "notices", kUso); estado != argumentos::kSeguir)
        return estado;
    if (argc < 2) {
        std::fputs(kUso, stderr);
        return 2;
    }
    std::string error;
    if (!GrabarPlantillasMuestra(argv[1], &error)) {
        std::fprintf(stderr, "notices: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
