// sfxgen: writes the sound bank into the game folder (the working directory), with the names of its database.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tools/comun/argumentos.h"
#include "tools/sfxgen/sfxgen.h"

// Reads the options, fetches the team and player names, has the bank generated and written, and
// prints its totals. The file defaults to SFX.dat, and without a second argument the seed stays as
// COpcionesSfx sets it. Failing to read the names only leaves them out of the bank, while failing
// to make or write the bank ends the run with code 1.
int main(int argc, char** argv)
{
    constexpr const char* kUso = "usage: sfxgen [bank file] [seed]\n";
    if (const int estado = argumentos::Revisar(argc, argv, "sfxgen", kUso); estado != argumentos::kSeguir)
        return estado;
    const char* ruta = argc > 1 ? argv[1] : "SFX.dat";
    COpcionesSfx opciones;
    if (argc > 2)
        opciones.m_nSemilla = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
    if (!LeerNombresSfx(opciones))
        std::fprintf(stderr, "sfxgen: no database in this folder; the bank will name no team or player\n");
    const auto inicio = std::chrono::steady_clock::now();
    CResumenSfx r;
    // Asking for the summary makes GenerarSfx load the bank back and decode its clips, so the time
    // printed includes that work too.
    if (!GenerarSfx(opciones, ruta, &r)) {
        std::fprintf(stderr, "sfxgen: %s cannot be made or written\n", ruta);
        return 1;
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("sfxgen: %s: %d sounds, %d clips (%d teams, %d players named), %.0f s of sound, %.1f MB, made in %.1f s\n",
                ruta, r.m_nEntradas, r.m_nClips, static_cast<int>(opciones.m_Equipos.size()),
                static_cast<int>(opciones.m_Jugadores.size()), r.m_fSegundos, r.m_nBytes / 1048576.0, s);
    return 0;
}
