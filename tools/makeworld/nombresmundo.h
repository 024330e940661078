// Fictional names of the sample world: towns, clubs, grounds and people, in
// the naming style of each country.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tools/makeworld/azarmundo.h"

// Naming styles of the countries.
enum EEstiloMundo : int {
    ESTILO_ESPANOL = 0,
    ESTILO_PORTUGUES,
    ESTILO_ITALIANO,
    ESTILO_INGLES,
    ESTILO_GERMANICO,
    ESTILO_FRANCES,
    ESTILO_OTRO,
    NUM_ESTILOS_MUNDO
};

EEstiloMundo EstiloMundo(uint8_t pais);

// Whether two names read alike: the same, or one letter added, dropped or changed (compared in upper
// case), such as "Pontlac" and "Pontilac" or "Maremont" and "Marimont".
bool CercanosMundo(const std::string& a, const std::string& b);

class CNombresMundo {
public:
    // A town name in the style of the country, never handed out before (compared in upper case) and
    // not one letter away from a town of the same country (CercanosMundo), at most 14 characters.
    // Where the first name drawn is that close, another comes from a sequence of the town's own, so
    // that `azar` draws what it drew before and every other name of the world stays as it was.
    std::string Ciudad(CAzarMundo& azar, uint8_t pais);
    // A club's full and short name for its town. `articulo` is the grammar
    // group of the team's id (0 feminine, 1 no article, 2 masculine) so that
    // the article written before the name fits it.
    void Club(CAzarMundo& azar, uint8_t pais, int articulo, const std::string& ciudad, std::string& nombre,
              std::string& corto);
    // A ground's name for a club of that town.
    std::string Estadio(CAzarMundo& azar, uint8_t pais, const std::string& ciudad);
    // A person of that nationality: the name lists show and the full name. With `usados`, a full
    // name not in it (when the lists have one left), which is then added: the draws are the same
    // either way, and a full name already taken gives way to the next pair of the lists.
    void Persona(CAzarMundo& azar, uint8_t pais, std::string& nombre, std::string& completo,
                 std::set<std::string>* usados = nullptr);

private:
    const std::vector<std::string>& Nombres(uint8_t pais);
    const std::vector<std::string>& Apellidos(uint8_t pais);
    void CargarPais(uint8_t pais);

    bool Libre(uint8_t pais, const std::string& mayusculas) const;

    std::set<std::string> m_aUsadas;                // towns drawn from the world's sequence, upper case
    std::set<std::string> m_aDadas;                 // towns handed out, upper case
    std::vector<std::string> m_aDadasPais[256];     // the same, by country
    std::vector<std::string> m_aNombres[256];
    std::vector<std::string> m_aApellidos[256];
    bool m_aCargado[256] = {};
};
