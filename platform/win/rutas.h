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

// The game folder; by default the working directory at the first call.
void SetCarpetaJuego(const std::string& carpeta);
const std::string& GetCarpetaJuego();

// Writes the real path of `ruta` into `real`. False (real left empty) when the
// path is refused: empty, escaping the game folder, or holding a NUL-free but
// invalid component.
bool ResolverRuta(const char* ruta, std::string& real);
