// Articles and prepositions joined to the name put after them, as Catalan, Italian and French join
// them; the other languages' texts stay as they are.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/articulos.h"
#include "texts/tablas.h"

namespace {

// The text with a name put at the end of `antes`, its junction where the name begins.
std::string Unido(int32_t idioma, const std::string& antes, const std::string& nombre, const std::string& despues = "")
{
    std::string texto = antes + nombre + despues;
    UnirArticuloAlNombre(texto, antes.size(), idioma);
    return texto;
}

// A name beginning with a vowel, an h and a consonant (and the forms each language tells apart)
// after every article form the templates write before a club.
TEST(ArticulosAlNombre, CadaIdiomaEliseYContraeAnteElNombre)
{
    using namespace textos;
    struct Caso {
        int32_t idioma;
        const char* antes;
        const char* nombre;
        const char* esperado;
    };
    const Caso casos[] = {
        // Catalan: "l'" before a vowel or an h, "de l'", "a l'", "per l'"; the contracted forms stay
        // before a consonant and a semivowel i or u; the feminine keeps "la" before i and u.
        {kIdiomaCatalan, "El ", "Olympique", "L'Olympique"},
        {kIdiomaCatalan, "guanya el ", "Hèrcules", "guanya l'Hèrcules"},
        {kIdiomaCatalan, "guanya el ", "Obersstadt", "guanya l'Obersstadt"},
        {kIdiomaCatalan, "guanya el ", "Bergheim", "guanya el Bergheim"},
        {kIdiomaCatalan, "jugador del ", "Atlètic", "jugador de l'Atlètic"},
        {kIdiomaCatalan, "jugador del ", "Huelva", "jugador del Huelva"},
        {kIdiomaCatalan, "jugador del ", "Sporting", "jugador del Sporting"},
        {kIdiomaCatalan, "cedit al ", "Elche", "cedit a l'Elche"},
        {kIdiomaCatalan, "golejat pel ", "Hamburg", "golejat per l'Hamburg"},
        {kIdiomaCatalan, "golejat pel ", "Racing", "golejat pel Racing"},
        {kIdiomaCatalan, "Del ", "Olympique", "De l'Olympique"},
        {kIdiomaCatalan, "de la ", "Eurocopa", "de l'Eurocopa"},
        {kIdiomaCatalan, "de la ", "Unió", "de la Unió"},
        {kIdiomaCatalan, "de la ", "Hispània", "de la Hispània"},
        {kIdiomaCatalan, "de la ", "Acadèmica", "de l'Acadèmica"},
        {kIdiomaCatalan, "Xut de ", "Aubert", "Xut d'Aubert"},
        {kIdiomaCatalan, "Xut de ", "Hèctor", "Xut d'Hèctor"},
        {kIdiomaCatalan, "Xut de ", "Martí", "Xut de Martí"},
        // Italian: "l'" before a vowel or an h, "lo" before s and a consonant or z, and every
        // preposition's contracted form with them.
        {kIdiomaItaliano, "Il ", "Olympique", "L'Olympique"},
        {kIdiomaItaliano, "batte il ", "Hertha", "batte l'Hertha"},
        {kIdiomaItaliano, "batte il ", "Sporting", "batte lo Sporting"},
        {kIdiomaItaliano, "batte il ", "Zenit", "batte lo Zenit"},
        {kIdiomaItaliano, "batte il ", "Sampdoria", "batte il Sampdoria"},
        {kIdiomaItaliano, "batte il ", "SV Werder", "batte il SV Werder"},
        {kIdiomaItaliano, "batte il ", "Bergheim", "batte il Bergheim"},
        {kIdiomaItaliano, "giocatore del ", "Atletico", "giocatore dell'Atletico"},
        {kIdiomaItaliano, "giocatore del ", "Sporting", "giocatore dello Sporting"},
        {kIdiomaItaliano, "giocatore del ", "Hellas", "giocatore dell'Hellas"},
        {kIdiomaItaliano, "prestito al ", "Olympique", "prestito all'Olympique"},
        {kIdiomaItaliano, "travolto dal ", "Ulm", "travolto dall'Ulm"},
        {kIdiomaItaliano, "giocherà nel ", "Stade", "giocherà nello Stade"},
        {kIdiomaItaliano, "sulle tracce sul ", "Atletico", "sulle tracce sull'Atletico"},
        {kIdiomaItaliano, "offerta della ", "Unione Sportiva", "offerta dell'Unione Sportiva"},
        {kIdiomaItaliano, "offerta della ", "Società", "offerta della Società"},
        {kIdiomaItaliano, "Lo ", "Bergheim", "Il Bergheim"},
        {kIdiomaItaliano, "Tiro di ", "Aubert", "Tiro di Aubert"},
        // French: "l'" before a vowel, "de l'" and "à l'" for "du" and "au"; an h stays aspirated.
        {kIdiomaFrances, "Le ", "Olympique", "L'Olympique"},
        {kIdiomaFrances, "bat le ", "AS Monaco", "bat l'AS Monaco"},
        {kIdiomaFrances, "bat le ", "Hertha", "bat le Hertha"},
        {kIdiomaFrances, "bat le ", "Stade", "bat le Stade"},
        {kIdiomaFrances, "joueur du ", "Olympique", "joueur de l'Olympique"},
        {kIdiomaFrances, "joueur du ", "Havre", "joueur du Havre"},
        {kIdiomaFrances, "prêté au ", "Étoile", "prêté à l'Étoile"},
        {kIdiomaFrances, "Au ", "Olympique", "À l'Olympique"},
        {kIdiomaFrances, "prêté au ", "Racing", "prêté au Racing"},
        {kIdiomaFrances, "de la ", "Europa League", "de l'Europa League"},
        {kIdiomaFrances, "Tir de ", "Aubert", "Tir d'Aubert"},
        {kIdiomaFrances, "Tir de ", "Hugues", "Tir de Hugues"},
        {kIdiomaFrances, "DU ", "OLYMPIQUE", "DE L'OLYMPIQUE"},
        {kIdiomaFrances, "BUTEURS DU MOIS DE ", "AVRIL", "BUTEURS DU MOIS D'AVRIL"},
        {kIdiomaFrances, "But de ", "Édouard", "But d'Édouard"},
        {kIdiomaFrances, "plus fort que ", "Ashden", "plus fort qu'Ashden"},
        {kIdiomaFrances, "PLUS FORT QUE ", "ASHDEN", "PLUS FORT QU'ASHDEN"},
        {kIdiomaFrances, "jusque ", "Olympique", "jusqu'Olympique"},
        {kIdiomaFrances, "lorsque ", "Aubert", "lorsqu'Aubert"},
        {kIdiomaFrances, "plus fort que ", "Hertha", "plus fort que Hertha"},
        {kIdiomaFrances, "plus fort que ", "Bergheim", "plus fort que Bergheim"},
        {kIdiomaFrances, "presque ", "Olympique", "presque Olympique"},
        {kIdiomaCatalan, "GOLEJADORS DEL MES DE ", "OCTUBRE", "GOLEJADORS DEL MES D'OCTUBRE"},
        {kIdiomaCatalan, "millor que ", "Aubert", "millor que Aubert"},
        {kIdiomaItaliano, "meglio che ", "Aubert", "meglio che Aubert"},
        {kIdiomaItaliano, "DEL MESE DI ", "APRILE", "DEL MESE DI APRILE"},
        // A club's or a player's link is read from its name.
        {kIdiomaCatalan, "jugador del ", "<E>Olympique|4</>", "jugador de l'<E>Olympique|4</>"},
        {kIdiomaFrances, "Tir de ", "<J>Aubert|7</>", "Tir d'<J>Aubert|7</>"},
        {kIdiomaItaliano, "giocatore del ", "<E>Sporting|9</>", "giocatore dello <E>Sporting|9</>"},
        // The other languages keep their words (the Spanish texts are written with their articles).
        {kIdiomaEspanol, "El ", "Olympique", "El Olympique"},
        {kIdiomaEspanol, "jugador del ", "Atlético", "jugador del Atlético"},
        {kIdiomaIngles, "the ", "Olympique", "the Olympique"},
        {kIdiomaAleman, "von ", "Olympique", "von Olympique"},
        // Words that only end like an article, and a name after no space, stay.
        {kIdiomaFrances, "Pele ", "Olympique", "Pele Olympique"},
        {kIdiomaCatalan, "model ", "Olympique", "model Olympique"},
        {kIdiomaItaliano, "un'", "Atletico", "un'Atletico"},
        {kIdiomaItaliano, "il ", "1-0", "il 1-0"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Unido(c.idioma, c.antes, c.nombre, " ha vinto."), std::string(c.esperado) + " ha vinto.")
            << "language " << c.idioma << ": \"" << c.antes << c.nombre << "\"";
}

// An article the code puts before a name contracts with the preposition before it; a name that
// only begins with the same word does not.
TEST(ArticulosAlNombre, UnArticuloPuestoSeContraeConSuPreposicion)
{
    using namespace textos;
    struct Caso {
        int32_t idioma;
        const char* antes;
        const char* articulo;
        const char* nombre;
        const char* esperado;
    };
    const Caso casos[] = {
        {kIdiomaCatalan, "novetats de ", "el ", "Bergheim", "novetats del Bergheim"},
        {kIdiomaCatalan, "novetats de ", "el ", "Olympique", "novetats de l'Olympique"},
        {kIdiomaCatalan, "negociant per ", "el ", "Racing", "negociant pel Racing"},
        {kIdiomaCatalan, "cedit a ", "el ", "Elche", "cedit a l'Elche"},
        {kIdiomaCatalan, "novetats de ", "la ", "Unió", "novetats de la Unió"},
        {kIdiomaItaliano, "novità di ", "il ", "Bergheim", "novità del Bergheim"},
        {kIdiomaItaliano, "novità di ", "il ", "Sporting", "novità dello Sporting"},
        {kIdiomaItaliano, "novità di ", "il ", "Olympique", "novità dell'Olympique"},
        {kIdiomaItaliano, "prestito a ", "la ", "Società", "prestito alla Società"},
        {kIdiomaItaliano, "in prestito da ", "la ", "Unione", "in prestito dall'Unione"},
        {kIdiomaItaliano, "gioca in ", "il ", "Bergheim", "gioca nel Bergheim"},
        {kIdiomaFrances, "nouvelles de ", "le ", "Stade", "nouvelles du Stade"},
        {kIdiomaFrances, "nouvelles de ", "le ", "Olympique", "nouvelles de l'Olympique"},
        {kIdiomaFrances, "prêté \xE0 ", "le ", "Racing", "prêté au Racing"},
        {kIdiomaFrances, "De ", "le ", "Racing", "Du Racing"},
        {kIdiomaFrances, "nouvelles de ", "la ", "Jeunesse", "nouvelles de la Jeunesse"},
    };
    for (const Caso& c : casos) {
        const std::string antes = c.antes;
        std::string texto = antes + c.articulo + c.nombre;
        const std::vector<CJuntaTexto> juntas = {{antes.size(), true}, {antes.size() + std::string(c.articulo).size(), false}};
        UnirArticulosAlNombre(texto, juntas, c.idioma);
        EXPECT_EQ(texto, c.esperado) << "language " << c.idioma;
    }
    // A name that begins with an article's word is a name: "de Le Sommer", "a La Rosa".
    for (const auto& [idioma, antes, nombre] :
         std::vector<std::tuple<int32_t, std::string, std::string>>{{kIdiomaFrances, "Tir de ", "Le Sommer"},
                                                                    {kIdiomaItaliano, "Tiro a ", "La Rosa"},
                                                                    {kIdiomaCatalan, "Xut de ", "La Fuente"}}) {
        std::string texto = antes + nombre;
        UnirArticulosAlNombre(texto, {{antes.size(), false}}, idioma);
        EXPECT_EQ(texto, antes + nombre) << "language " << idioma;
    }
}

// Several names in one text, each with its own article, from the last to the first.
TEST(ArticulosAlNombre, VariasJuntasEnUnTexto)
{
    std::string texto = "El Olympique ha derrotat el Bergheim al partit del Elche.";
    const std::vector<CJuntaTexto> juntas = {{3, false}, {28, false}, {51, false}};
    UnirArticulosAlNombre(texto, juntas, textos::kIdiomaCatalan);
    EXPECT_EQ(texto, "L'Olympique ha derrotat el Bergheim al partit de l'Elche.");
    // A junction past the text's end or at its start changes nothing.
    std::string corto = "el ";
    EXPECT_EQ(UnirArticuloAlNombre(corto, 3, textos::kIdiomaCatalan), 3u);
    EXPECT_EQ(UnirArticuloAlNombre(corto, 99, textos::kIdiomaCatalan), 99u);
    EXPECT_EQ(UnirArticuloAlNombre(corto, 0, textos::kIdiomaCatalan), 0u);
    EXPECT_EQ(corto, "el ");
}

}  // namespace
