// The online links' log: one line per refused message or dropped peer.
#include "online/red/registrored.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <mutex>

#include "online/red/relojred.h"

namespace {

std::mutex g_MutexRegistro;
CRelojRed g_Reloj;
uint32_t g_nInicioSegundo = 0;
size_t g_nEnSegundo = 0;
size_t g_nCallados = 0;
bool g_bEmpezado = false;

void RegistroRedPorDefecto(const char* linea)
{
    std::lock_guard<std::mutex> cerrojo(g_MutexRegistro);
    const uint32_t ahora = g_Reloj.Ahora();
    if (!g_bEmpezado || ahora - g_nInicioSegundo >= 1000) {
        g_bEmpezado = true;
        g_nInicioSegundo = ahora;
        g_nEnSegundo = 0;
    }
    if (g_nEnSegundo >= kMaxLineasRegistroRedSegundo) {
        ++g_nCallados;
        return;
    }
    if (g_nCallados > 0) {
        std::fprintf(stderr, "red: %zu lineas mas no se escribieron (mas de %zu en un segundo)\n", g_nCallados,
                     kMaxLineasRegistroRedSegundo);
        g_nCallados = 0;
        ++g_nEnSegundo;
    }
    std::fprintf(stderr, "%s\n", linea);
    ++g_nEnSegundo;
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

void PonerRelojRegistroRed(const CRelojRed* reloj)
{
    std::lock_guard<std::mutex> cerrojo(g_MutexRegistro);
    g_Reloj = reloj ? *reloj : CRelojRed();
    g_bEmpezado = false;
    g_nCallados = 0;
}
