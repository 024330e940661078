// Windows-style paths of the program mapped to the game folder.
//
// Every path the program builds in the original form ("dbdat\eq00022.fdi",
// "save\partido.dat", "C:actliga\X.CPT") goes through ResolverRuta: backslashes
// become slashes, each component is matched case-insensitively against what is
// on disk (a component not found keeps its spelling, so new files can be
// created), a drive letter maps to the game folder, and nothing outside the
// game folder is reached ("..", absolute paths).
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

// The drive letter the program runs from ('C'); the drive letters of paths all
// map to the game folder.
char LetraUnidadActual();
