// The small sample world of the application tests, written once per test program.
#pragma once
#include <string>

// The folder of the small sample world (removed when the program ends).
const std::string& MundoPequenoApp();
// Copies the small world into a game folder.
void CopiarMundoPequeno(const std::string& carpeta);
