// The help pages the screens point to, in every language of the game.
#pragma once
#include <string>
#include <vector>

// Writes the pages into the world's "ayuda" folder: the Spanish page beside the others (where
// another part of the world's pictures does not write it) and each other language's page in the
// folder of its language ("ayuda\en\", "it", "fr", "ca", "de"). False when one cannot be written.
bool EscribirPaginasAyudaMundo();
// The number of pages written by the last call.
int NumPaginasAyudaMundo();
// The program paths of the pages in a language (0 Spanish, 1 English, 2 Italian, 3 French,
// 4 Catalan, 5 German) that the world holds: those of this table and those the other parts write.
std::vector<std::string> PaginasAyudaMundo(int idioma);
