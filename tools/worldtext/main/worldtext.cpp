// worldtext: writes the text lists of the sample world (country names, first
// names and surnames per country) below a game folder.
#include <cstdio>

#include "platform/win/rutas.h"
#include "tools/comun/argumentos.h"
#include "tools/worldtext/textosmundo.h"

int main(int argc, char** argv)
{
    constexpr const char* kUso = "usage: worldtext [game folder]\n";
    if (const int estado = argumentos::Revisar(argc, argv, "worldtext", kUso); estado != argumentos::kSeguir)
        return estado;
    if (argc > 2) {
        std::fputs(kUso, stderr);
        return 2;
    }
    if (argc == 2)
        SetCarpetaJuego(argv[1]);
    if (!EscribirTextosMundo()) {
        std::fprintf(stderr, "worldtext: the text lists could not be written below %s\n", GetCarpetaJuego().c_str());
        return 1;
    }
    std::printf("worldtext: %u countries written below %s\n", kNumPaisesMundo, GetCarpetaJuego().c_str());
    return 0;
}
