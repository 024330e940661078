// The tools' command line, looked over before a tool reads it: --help or -h anywhere prints the
// tool's usage on standard output and ends it; an option the tool does not know, or one that takes a
// value and is the last argument, is refused on standard error with the usage, so that no tool takes
// an option for a folder, a file or a number.
#pragma once
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace argumentos {

// An option a tool takes, and whether the next argument is its value.
struct SOpcion {
    const char* nombre;
    bool conValor;
};

// What the look over the command line says: go on reading it, or end with this status.
constexpr int kSeguir = -1;
constexpr int kEstadoAyuda = 0;
constexpr int kEstadoMal = 2;

// Whether an argument is written as an option: a dash and then no digit nor point ("-5" and "-.5"
// are numbers, "-" a name).
inline bool EsOpcion(const char* a)
{
    return a[0] == '-' && a[1] != '\0' && !(a[1] >= '0' && a[1] <= '9') && a[1] != '.';
}

inline bool EsAyuda(const char* a)
{
    return std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0;
}

// Looks over argv[1..argc-1]. `uso` is the whole usage text, ending with a line end. kSeguir when
// the tool may read its command line; otherwise the status the tool ends with: kEstadoAyuda after
// the usage was printed (the help asked anywhere wins over a wrong option), kEstadoMal after the
// first wrong option was said. A value that follows its option is never taken for an option itself,
// nor for the help.
inline int Revisar(int argc, char** argv, const char* herramienta, const char* uso,
                   std::initializer_list<SOpcion> opciones = {})
{
    const char* mal = nullptr;
    bool sinValor = false;
    for (int i = 1; i < argc; ++i) {
        if (EsAyuda(argv[i])) {
            std::fputs(uso, stdout);
            return kEstadoAyuda;
        }
        if (!EsOpcion(argv[i]))
            continue;
        const SOpcion* opcion = nullptr;
        for (const SOpcion& o : opciones)
            if (std::strcmp(o.nombre, argv[i]) == 0)
                opcion = &o;
        if (!opcion || (opcion->conValor && i + 1 >= argc)) {
            if (!mal) {
                mal = argv[i];
                sinValor = opcion != nullptr;
            }
        } else if (opcion->conValor) {
            ++i;
        }
    }
    if (!mal)
        return kSeguir;
    if (sinValor)
        std::fprintf(stderr, "%s: %s needs a value\n%s", herramienta, mal, uso);
    else
        std::fprintf(stderr, "%s: unknown option '%s'\n%s", herramienta, mal, uso);
    return kEstadoMal;
}

}  // namespace argumentos
