// simgen: writes the simulator data into a game folder, checks it and prints the coverage of its records.
// With --kits it writes only the kit pictures that are missing: the teams' (working, clean copy and
// as shipped) and the goalkeepers' (working and as shipped).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/win/rutas.h"
#include "tools/comun/argumentos.h"
#include "tools/makeworld/mundo.h"
#include "tools/simgen/simgen.h"

int main(int argc, char** argv)
{
    constexpr const char* kUso = "usage: simgen [--seed N] [--sheet contact.png] [--kits] DIR | [--seed N] --record R | [--seed N] --coverage\n";
    const int estado = argumentos::Revisar(argc, argv, "simgen", kUso,
                                           {{"--seed", true}, {"--record", true}, {"--coverage", false}, {"--sheet", true}, {"--kits", false}});
    if (estado != argumentos::kSeguir)
        return estado;
    COpcionesSimgen opciones;
    const char* carpeta = nullptr;
    const char* hoja = nullptr;
    bool soloKits = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
            opciones.m_nSemilla = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (std::strcmp(argv[i], "--record") == 0 && i + 1 < argc) {
            // Prints one record's contact points (metres, the figure at the origin facing -y).
            const std::string s = VolcadoRegistroSimgen(std::atoi(argv[++i]), opciones.m_nSemilla);
            std::fputs(s.c_str(), stdout);
            return s.empty() ? 1 : 0;
        } else if (std::strcmp(argv[i], "--coverage") == 0) {
            // Prints the searches' coverage of the records, writing nothing.
            for (const SCoberturaSim& c : CoberturaSimgen(opciones.m_nSemilla))
                std::printf("  %-58s %5.1f %% of %d\n", c.sNombre.c_str(), 100.0 * c.Parte(), c.nMuestras);
            return 0;
        } else if (std::strcmp(argv[i], "--sheet") == 0 && i + 1 < argc)
            hoja = argv[++i];
        else if (std::strcmp(argv[i], "--kits") == 0)
            soloKits = true;
        else
            carpeta = argv[i];
    }
    if (!carpeta) {
        std::fputs(kUso, stderr);
        return 2;
    }
    // Kits for every team of the sample world (the leagues' clubs, the other European and the South
    // American clubs the cups bring, the special sides), in its badge's colours.
    for (const SColoresKitMundo& c : ColoresKitsMundo(COpcionesMundo{})) {
        COpcionesSimgen::SKit kit;
        kit.nEquipo = c.id;
        kit.nColor1 = c.primero;
        kit.nColor2 = c.segundo;
        opciones.m_Kits.push_back(kit);
    }
    SetCarpetaJuego(carpeta);
    if (soloKits) {
        CResumenSimgen r;
        if (!GeneraKitsSimgen(opciones, true, r) || !GeneraKitsPorteroSimgen(true, r)) {
            std::fprintf(stderr, "simgen: the kits cannot be written into %s\n", carpeta);
            return 1;
        }
        std::printf("simgen: %d missing kit pictures written\n", r.m_nFicheros);
        return 0;
    }
    const auto inicio = std::chrono::steady_clock::now();
    CResumenSimgen r;
    if (!GeneraSimgen(opciones, &r)) {
        std::fprintf(stderr, "simgen: the data cannot be written into %s\n", carpeta);
        return 1;
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("simgen: %d files, %.1f MB, %d kits, made in %.1f s\n", r.m_nFicheros, r.m_nBytes / 1048576.0,
                static_cast<int>(opciones.m_Kits.size()), s);
    for (const SCoberturaSim& c : CoberturaSimgen(opciones.m_nSemilla))
        std::printf("  %-58s %5.1f %% of %d\n", c.sNombre.c_str(), 100.0 * c.Parte(), c.nMuestras);
    if (hoja && !HojaContactosSimgen(opciones.m_nSemilla, hoja))
        std::fprintf(stderr, "simgen: the contact sheet %s cannot be written\n", hoja);
    for (const std::string& e : r.m_Errores)
        std::fprintf(stderr, "simgen: check failed: %s\n", e.c_str());
    return r.m_Errores.empty() ? 0 : 3;
}
