// Windows-style paths of the program mapped to the game folder.
//
// Every path the program builds in the original form ("dbdat\eq00022.fdi",
// "save\partido.dat", "C:actliga\X.CPT") goes through ResolverRuta: backslashes
// become slashes, each component is matched case-insensitively against what is
// on disk (a component not found keeps its spelling, so new files can be
// created), a drive letter maps to the game folder, and nothing outside the
// game folder is reached ("..", absolute paths).
//
// Names on disk are UTF-8: the program's Windows-1252 names ("jugadores_del_año"
// with 0xF1) are written and looked for as their UTF-8 spelling, and names
// read from a folder are handed to the program in Windows-1252. Whatever
// writes or reads a file goes through these rules, so every writer and reader
// agree on a name.
#pragma once
#include <string>

// The game folder; by default the working directory at the first call. It is
// set once at start-up (and by tests), before other threads run; a relative
// folder is taken from the working directory.
void SetCarpetaJuego(const std::string& carpeta);
const std::string& GetCarpetaJuego();

// Writes the real path of `ruta` into `real`. False (real left empty) when the
// path is refused: empty, escaping the game folder, or holding an invalid
// component (a ':' other than the drive's).
//
// Accepted forms: relative paths ("dbdat\Editor\EQ0001.DBC"), a drive letter
// with or without a backslash ("C:actliga\X.CPT", "C:\save"), both mapping to
// the game folder, and absolute paths that already lie inside the game folder.
// "." components are dropped and ".." goes up one component, as long as it
// stays inside the game folder. A path naming the game folder itself ("C:",
// ".") gives the game folder.
bool ResolverRuta(const char* ruta, std::string& real);

// The same rules with another base folder in place of the game folder (the
// alternative data folder, for instance). An empty base fails.
bool ResolverRutaEn(const std::string& base, const char* ruta, std::string& real);

// A program path ("dbdat\jug00022.fdi") as a user reads it in a message: relative to the game
// folder, with slashes ("dbdat/jug00022.fdi"), a drive letter dropped ("C:actliga\X.CPT" gives
// "actliga/X.CPT"); null gives "".
std::string RutaParaUsuario(const char* ruta);

// The name on disk of one component of the program's Windows-1252 name: its
// UTF-8 spelling ("año" 61 F1 6F -> 61 C3 B1 6F); plain ASCII stays as it is.
std::string NombreEnDisco(const char* nombre);
// The program's name for a name read from a folder: its Windows-1252 spelling
// when the name is UTF-8 that the code page can hold, otherwise its bytes
// unchanged (so a name written in Windows-1252 by another program still
// matches).
std::string NombreEnPrograma(const char* nombre);

// The drive letter the program runs from ('C'); the drive letters of paths all
// map to the game folder.
char LetraUnidadActual();
