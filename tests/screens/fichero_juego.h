// Whether a path as the game names its files (its folders, any case of the letters) leads to a file: a
// generated world has the pictures a screen loads.
#pragma once
#include <filesystem>
#include <string>

#include "platform/win/rutas.h"

inline bool HayFicheroJuego(const std::string& ruta)
{
    std::string real;
    return ResolverRuta(ruta.c_str(), real) && std::filesystem::is_regular_file(real);
}
