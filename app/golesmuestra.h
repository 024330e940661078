// The sample goals that the world's tools write into "goles" for the goal gallery: the two made-up
// sides of each and the mark that tells a sample's file from a goal the player saved.
#pragma once
#include <string>

// The sample goals, in the order of the gallery's text lists of them (tx_klbwingaleriagoles
// TX_MUESTRA_TITULO and its kin): the names of the two sides each match is played between.
struct SLadosGolMuestra {
    const char* equipo1;
    const char* equipo2;
};
constexpr int kNumGolesMuestra = 5;
constexpr SLadosGolMuestra kLadosGolesMuestra[kNumGolesMuestra] = {
    {"Sporting Norte", "Real Sur"},      {"Atletico Este", "Union Oeste"}, {"Deportivo Lago", "Racing Monte"},
    {"Sporting Norte", "Atletico Este"}, {"Real Sur", "Union Oeste"},
};

// A sample's file carries in its title field this byte and the sample's number ('1' to '5') in
// place of a title: the gallery shows the sample's title, description, competition and round from
// the text tables, in the player's language. No title typed when a goal is saved holds the byte.
constexpr char kMarcaGolMuestra = '\x01';
inline std::string TituloGolMuestra(int indice)
{
    return std::string(1, kMarcaGolMuestra) + static_cast<char>('1' + indice);
}

// The sample (0 to kNumGolesMuestra - 1) that a goal's title and sides are, or -1 for a goal of the
// player's: the mark, or, in a file the tools wrote before they marked them, the Spanish title of a
// sample over that sample's two sides.
int IndiceGolMuestra(const std::string& titulo, const std::string& equipo1, const std::string& equipo2);
