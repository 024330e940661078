// A probe's list of numbers from the environment: "7,19,2000" in the variable named, or the
// defaults when it is unset, empty or holds no number (the seeds, clubs or league a measuring test
// plays, chosen at run time).
#pragma once
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<int> ListaDelEntorno(const char* nombre, std::vector<int> porDefecto)
{
    const char* texto = std::getenv(nombre);
    if (!texto || !*texto)
        return porDefecto;
    std::vector<int> v;
    std::stringstream s(texto);
    for (std::string parte; std::getline(s, parte, ',');)
        if (!parte.empty())
            v.push_back(std::atoi(parte.c_str()));
    return v.empty() ? porDefecto : v;
}
