// A probe's list of numbers from the environment: "7,19,2000" in the variable named, or the
// defaults when it is unset, empty or holds no number (the seeds, clubs or league a measuring test
// plays, chosen at run time).
#pragma once
#include <cstdint>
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

// A measured season of a first-season probe: its seed, the club (its index in the league's clubs)
// and the league, from KLB_SONDA_SEMILLAS, KLB_SONDA_CLUBES and KLB_SONDA_LIGA or the defaults given.
struct CCasoSonda {
    uint32_t semilla;
    int club;
    int32_t liga;
};

inline std::vector<CCasoSonda> CasosSonda(int32_t liga, int semilla, int club)
{
    std::vector<CCasoSonda> casos;
    const int32_t l = ListaDelEntorno("KLB_SONDA_LIGA", {liga}).front();
    for (int s : ListaDelEntorno("KLB_SONDA_SEMILLAS", {semilla}))
        for (int c : ListaDelEntorno("KLB_SONDA_CLUBES", {club}))
            casos.push_back({static_cast<uint32_t>(s), c, l});
    return casos;
}

// The test's name for a measured season: semillaN_clubM.
inline std::string NombreCasoSonda(const CCasoSonda& c)
{
    return "semilla" + std::to_string(c.semilla) + "_club" + std::to_string(c.club);
}
