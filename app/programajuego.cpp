// The game program's usage and the look over its command line.
#include "app/programajuego.h"

#include <cstdio>
#include <cstring>

// The object is a function-local static, built at the first call, so code that sets another name
// or description always finds it ready. It keeps the pointers only: texts assigned to it must stay
// alive as long as the usage can be printed.
SProgramaJuego& ProgramaJuego()
{
    static SProgramaJuego programa{"klb", "The football club-management game."};
    return programa;
}

std::string UsoProgramaJuego()
{
    const SProgramaJuego& p = ProgramaJuego();
    const std::string n = p.nombre ? p.nombre : "klb";
    std::string uso = "usage: " + n + " [0] [LAUNCHER]\n";
    uso += "       " + n + " --server SETTINGS [--certificado]\n";
    // The description in lines of at most 79 characters, broken at spaces.
    std::string linea;
    // Greedy wrap: with 75 characters in linea, a 3-letter word makes 75 + 1 + 3 = 79 and stays,
    // while a 4-letter one makes 80 and starts a new line. A word over 79 characters is not cut.
    for (const char* c = p.descripcion ? p.descripcion : ""; *c;) {
        const char* fin = std::strchr(c, ' ');
        const std::string palabra(c, fin ? static_cast<std::size_t>(fin - c) : std::strlen(c));
        if (!linea.empty() && linea.size() + 1 + palabra.size() > 79) {
            uso += linea + "\n";
            linea.clear();
        }
        linea += (linea.empty() ? "" : " ") + palabra;
        c = fin ? fin + 1 : c + palabra.size();
    }
    // The loop writes a line only when the next word does not fit, so the last one is still
    // pending here.
    uso += linea + "\n";
    uso += "  0                  start without the presentation picture\n";
    uso += "  LAUNCHER           the program the game hands over to when it ends (the last argument)\n";
    uso += "  --server SETTINGS  run the online game's server from its settings file, with no window\n";
    uso += "  --certificado      with --server: print the server certificate's fingerprint and end\n";
    uso += "  -h, --help         print this usage and end\n";
    return uso;
}

int RevisarLineaProgramaJuego(int argc, char** argv)
{
    // The help asked anywhere wins over a wrong option.
    for (int i = 1; i < argc && argv[i]; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(UsoProgramaJuego().c_str(), stdout);
            return kSalidaAyudaProgramaJuego;
        }
    // The server's arguments are its own; the 3D check comes alone.
    if (argc >= 2 && argv[1] && std::strcmp(argv[1], "--server") == 0)
        return kSeguirProgramaJuego;
    // Followed by another argument, this option reaches the loop below and is refused as unknown.
    if (argc == 2 && argv[1] && std::strcmp(argv[1], "--comprobar-3d") == 0)
        return kSeguirProgramaJuego;
    for (int i = 1; i < argc && argv[i]; ++i) {
        const char* a = argv[i];
        // Words, an empty argument and a lone "-" pass.
        if (a[0] != '-' || a[1] == '\0')
            continue;
        const std::string uso = UsoProgramaJuego();
        std::fprintf(stderr, "%s: unknown option '%s'\n%s", ProgramaJuego().nombre, a, uso.c_str());
        return kSalidaMalaLineaProgramaJuego;
    }
    return kSeguirProgramaJuego;
}
