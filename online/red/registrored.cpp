// The online links' log: one line per refused message or dropped peer.
#include "online/red/registrored.h"

#include <cstdarg>
#include <cstdio>

namespace {

void RegistroRedPorDefecto(const char* linea)
{
    std::fprintf(stderr, "%s\n", linea);
}

FnRegistroRed g_pfnRegistroRed = RegistroRedPorDefecto;

}  // namespace

void RegistrarRed(const char* formato, ...)
{
    char linea[512];
    va_list args;
    va_start(args, formato);
    std::vsnprintf(linea, sizeof linea, formato, args);
    va_end(args);
    // The lines carry texts peers chose (names, addresses): a control character of theirs would
    // start a line of its own, or drive the terminal.
    for (char* c = linea; *c; ++c)
        if (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7F)
            *c = '?';
    g_pfnRegistroRed(linea);
}

void PonerRegistroRed(FnRegistroRed fn)
{
    g_pfnRegistroRed = fn ? fn : RegistroRedPorDefecto;
}
