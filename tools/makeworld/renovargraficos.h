// Bringing a game folder's generated pictures up to a newer generator's: the pictures made afresh in
// a folder of their own are moved in one by one, and a list in the game folder remembers what the
// generator wrote, so that a picture the user has edited since is told apart and kept.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The list of the generated pictures in the game folder: one line per file, its digest and its path.
constexpr const char* kListaGraficosMundo = ".makeworld-pictures";

struct SRenovacionGraficos {
    int nuevos = 0;      // files the folder lacked
    int renovados = 0;   // files replaced, the previous one kept beside as NAME.anterior
    int conservados = 0; // files the user edited: kept, the new one left beside as NAME.nuevo
    int iguales = 0;     // files already as the generator makes them
};

// Finds files of the game folder as the game's paths find them (each component matched ignoring
// case, the first in byte order when several match; a name not found keeps its spelling), reading
// each folder once: moving thousands of photos into one folder would otherwise read the whole
// growing folder again for each of them.
class CBuscadorRutasMundo {
public:
    // The real path of a program path ("dbdat\\minifoto\\j9800001.bmp"), relative to the game folder.
    // False when the path is refused.
    bool Resolver(const std::string& ruta, std::string& real);
    // A file has been made at `real` (as Resolver gave it): later look-ups in its folder find it.
    void Anadido(const std::string& real);

private:
    // The entries of a real folder: upper-cased program name -> name on disk.
    std::map<std::string, std::string>& Listado(const std::string& carpeta);

    std::map<std::string, std::string> m_aCarpetas;                          // program folder -> real
    std::map<std::string, std::map<std::string, std::string>> m_aListados;  // real folder -> entries
};

// A file's path relative to the fresh folder, as read from the disk (UTF-8, slashes), as the program
// names it ("graficos\\comps\\jugadores_del_año\\fondo_jugadores.jpg", Windows-1252): the form
// CBuscadorRutasMundo::Resolver takes. A name read from the disk handed over as it is would be
// encoded a second time on the way back ("aÃ±o"), where the game never looks.
std::string RutaProgramaDeRelativa(const std::filesystem::path& rel);

// Whether a file of the fresh folder is a picture (by its extension).
bool EsGraficoMundo(const std::filesystem::path& ruta);
// Whether a file of the fresh folder, by its path relative to it, is one of the help or online news
// pages (ayuda/, web/): they are brought up to date with the pictures, so that a folder made by an
// older generator gets the pages of new screens and languages and their corrections.
bool EsPaginaMundo(const std::filesystem::path& rel);

// Moves every picture and page of `nuevo` into the game folder `juego` (each looked up as the game looks it
// up): a missing one is written; one equal to the new one stays; one that is still what the generator
// wrote last time (by the list), or that no list knows of, is replaced and kept beside as
// NAME.anterior; one the user has changed since the list was written is kept, the new picture beside
// it as NAME.nuevo. The list is written again afterwards. False (with a message naming the file on
// `error`) when a file cannot be written; what was done until then stays done and listed.
bool RenovarGraficosMundo(const std::filesystem::path& nuevo, const std::string& juego, SRenovacionGraficos& r,
                          std::string& error);

// Bringing the club and ground names of a folder's database up to a newer generator's.
struct SRenovacionNombres {
    int renovados = 0;      // archives written again, the previous one kept beside as NAME.anterior
    bool otroMundo = false; // the folder's players or coaches are not the fresh world's: nothing done
    std::vector<std::string> partidas;  // the games kept in the folder (their paths) that held it back
};

// The archives of names the catch-up writes (program paths): the clubs, the grounds and the
// players' index of clubs.
extern const char* const kArchivosNombresMundo[3];

// Where the game folder's players and coaches (jug00022.fdi, ent00022.fdi) are byte for byte those
// of the fresh world in `nuevo` (the same generator's, of the same seed), each archive of
// kArchivosNombresMundo that differs from the fresh one is replaced, the previous one kept beside as
// NAME.anterior: a world made before no longer gives two clubs of a country names one letter
// apart. A saved game in save/ or an online server's kept game (online/*.partida) was made with
// the archives as they are and loads only with them: while the folder holds one, nothing is
// written and they are listed in `r.partidas`. False (with a message naming the file on `error`)
// when a file cannot be written.
bool RenovarNombresMundo(const std::filesystem::path& nuevo, const std::string& juego, SRenovacionNombres& r,
                         std::string& error);
