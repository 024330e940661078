// Writer of text-list files, the files that CListaCadenas reads: magic
// "NXLT", u32 bytes of all texts with their terminators, u32 count, then each
// text encoded (u16 N, then the text and its zero).
#pragma once
#include <string>
#include <vector>

// Writes the texts, in order, to the file at `ruta` (a path of the program,
// through the path resolver; its folder must exist). The file is replaced
// only when it is written whole. False when it cannot be written or a text
// is too long to be encoded.
bool EscribirListaTextos(const char* ruta, const std::vector<std::string>& textos);
