// makeworld: writes the fictional sample world into a game folder.
//
//     makeworld <game folder> [seed] [--small] [--pictures | --missing]
//
// With --pictures only the pictures and the help and news pages are written again, leaving the
// database (and whatever the team editor changed in it) as it is: the way a game folder catches up
// with a newer program. A file replaced is kept beside as NAME.anterior, and one the user has edited
// is kept (see renovargraficos.h). The database's clubs' and grounds' names catch up too, where its
// players and coaches are the fresh world's and no kept game was made with the old ones
// (RenovarNombresMundo).
// With --missing the world is made in a folder of its own inside the game folder, and only the files
// the game folder lacks are moved into it: no file that exists is written.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/win/ficheros.h"
#include "platform/win/rutas.h"
#include "tools/makeworld/graficospantallas.h"
#include "tools/makeworld/mundo.h"
#include "tools/makeworld/renovargraficos.h"

namespace {

// Moves every file of `nuevo` that the game folder lacks into it (a file is looked up as the game
// looks it up, whatever the case of its folders on disk) and prints each one. False when a file
// cannot be moved.
bool MoverLoQueFalta(const std::filesystem::path& nuevo, const std::string& juego)
{
    SetCarpetaJuego(juego);
    std::vector<std::filesystem::path> ficheros;
    for (const auto& e : std::filesystem::recursive_directory_iterator(nuevo))
        if (e.is_regular_file())
            ficheros.push_back(std::filesystem::relative(e.path(), nuevo));
    std::sort(ficheros.begin(), ficheros.end());
    int movidos = 0;
    CBuscadorRutasMundo buscador;
    for (const std::filesystem::path& rel : ficheros) {
        const std::string ruta = RutaProgramaDeRelativa(rel);
        std::string real;
        std::error_code existe;
        if (!buscador.Resolver(ruta, real) || std::filesystem::symlink_status(real, existe).type() != std::filesystem::file_type::not_found)
            continue;
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(real).parent_path(), error);
        std::filesystem::rename(nuevo / rel, real, error);
        if (error) {
            std::fprintf(stderr, "makeworld: %s cannot be written: %s\n", real.c_str(), error.message().c_str());
            return false;
        }
        buscador.Anadido(real);
        if (++movidos <= 20)
            std::printf("makeworld: wrote the missing %s\n", rel.generic_string().c_str());
    }
    if (movidos > 20)
        std::printf("makeworld: ... %d missing files written in all\n", movidos);
    return true;
}

constexpr const char* kUsoMakeworld = "use: makeworld <game folder> [seed] [--small] [--pictures | --missing]\n";

// A seed as the command line gives it: decimal digits only, within 32 bits.
bool LeerSemilla(const char* texto, uint32_t& semilla)
{
    if (*texto == '\0')
        return false;
    uint64_t valor = 0;
    for (const char* c = texto; *c; ++c) {
        if (*c < '0' || *c > '9')
            return false;
        valor = valor * 10 + static_cast<uint64_t>(*c - '0');
        if (valor > UINT32_MAX)
            return false;
    }
    semilla = static_cast<uint32_t>(valor);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("%s", kUsoMakeworld);
            return 0;
        }
    // The game folder comes first: an option in its place would become a folder of that name.
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "%s", kUsoMakeworld);
        return 2;
    }
    COpcionesMundo opciones;
    bool soloGraficos = false;
    bool soloQueFalta = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--small") == 0)
            opciones.m_bPequeno = true;
        else if (std::strcmp(argv[i], "--pictures") == 0)
            soloGraficos = true;
        else if (std::strcmp(argv[i], "--missing") == 0)
            soloQueFalta = true;
        else if (!LeerSemilla(argv[i], opciones.m_nSemilla)) {
            std::fprintf(stderr, "makeworld: '%s' is neither an option nor a seed\n%s", argv[i], kUsoMakeworld);
            return 2;
        }
    }
    if (soloGraficos && soloQueFalta) {
        std::fprintf(stderr, "makeworld: --pictures and --missing cannot go together\n%s", kUsoMakeworld);
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(argv[1], error);
    const std::string juego = std::filesystem::absolute(argv[1]).string();
    if (soloQueFalta) {
        // A hidden folder of the game folder, so that the files move by a rename.
        const std::filesystem::path nuevo = std::filesystem::path(juego) / ".makeworld-nuevo";
        std::filesystem::remove_all(nuevo, error);
        std::filesystem::create_directories(nuevo, error);
        SetCarpetaJuego(nuevo.string());
        const bool hecho = GenerarMundo(opciones) && EscribirGraficosPantallasMundo();
        const bool movido = hecho && MoverLoQueFalta(nuevo, juego);
        std::filesystem::remove_all(nuevo, error);
        if (!hecho)
            std::fprintf(stderr, "makeworld: the world could not be made for %s\n", argv[1]);
        return movido ? 0 : 1;
    }
    if (soloGraficos) {
        // The whole world is made aside (the badges, flags and photos come with the database) and only
        // its pictures are taken, each as the refresh's rules say.
        const std::filesystem::path nuevo = std::filesystem::path(juego) / ".makeworld-nuevo";
        std::filesystem::remove_all(nuevo, error);
        std::filesystem::create_directories(nuevo, error);
        SetCarpetaJuego(nuevo.string());
        const bool hecho = GenerarMundo(opciones) && EscribirGraficosPantallasMundo();
        SRenovacionGraficos r;
        SRenovacionNombres n;
        std::string fallo;
        const bool renovado = hecho && RenovarGraficosMundo(nuevo, juego, r, fallo) && RenovarNombresMundo(nuevo, juego, n, fallo);
        std::filesystem::remove_all(nuevo, error);
        if (renovado && n.renovados > 0)
            std::printf("makeworld: the clubs' and grounds' names made again (%d database files; the previous ones kept "
                        "as *.anterior)\n",
                        n.renovados);
        if (renovado && !n.partidas.empty())
            std::printf("makeworld: the clubs' and grounds' names stay as they are: the kept games were made with them "
                        "and load only with them (%s%s); with those moved out of the folder, --pictures again takes the new ones\n",
                        n.partidas.front().c_str(),
                        n.partidas.size() > 1 ? (" and " + std::to_string(n.partidas.size() - 1) + " more").c_str() : "");
        if (!hecho)
            std::fprintf(stderr, "makeworld: the pictures could not be made for %s\n", argv[1]);
        else if (!renovado)
            std::fprintf(stderr, "makeworld: %s\n", fallo.c_str());
        else
            std::printf("makeworld: pictures: %d new, %d replaced (the previous ones kept as *.anterior), %d edited ones "
                        "kept (the new ones beside as *.nuevo), %d unchanged\n",
                        r.nuevos, r.renovados, r.conservados, r.iguales);
        return renovado ? 0 : 1;
    }
    SetCarpetaJuego(juego);
    CResumenMundo resumen;
    if (!GenerarMundo(opciones, &resumen)) {
        std::fprintf(stderr, "makeworld: the world could not be written into %s\n", argv[1]);
        return 1;
    }
    if (!EscribirGraficosPantallasMundo()) {
        std::fprintf(stderr, "makeworld: the screen pictures could not be written into %s\n", argv[1]);
        return 1;
    }
    std::printf("makeworld: %d screen pictures\n", NumGraficosPantallasMundo());
    std::printf("makeworld: %d teams, %d players (%d with a photo, %d with a biography), %d coaches, %d stadiums in %s\n",
                resumen.m_nEquipos, resumen.m_nJugadores, resumen.m_nFotos, resumen.m_nBiografias,
                resumen.m_nEntrenadores, resumen.m_nEstadios, argv[1]);
    return 0;
}
