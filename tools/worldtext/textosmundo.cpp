// Text lists of the sample world: country names, and fictional names per
// country built from the syllables of a naming style.
#include "tools/worldtext/textosmundo.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>

#include "platform/win/rutas.h"
#include "tools/worldtext/escritorlistas.h"

namespace {

// Country names by number (Spanish, as the game shows them). The numbers of
// the ten league countries, the European and South American countries, the
// membership tables of the country list and the world map's regions (North
// America 61 and 83, eastern Asia 65, Africa 41, 43, 52 and 66, western Asia
// 6, 15, 35, 62 and 114) fix where each one stands.
const char* const kPaises[kNumPaisesMundo] = {
    "Otros",              // 0
    "Albania",            // 1
    "Alemania",           // 2
    "Argentina",          // 3
    "Australia",          // 4
    "Austria",            // 5
    "Georgia",            // 6
    "Bosnia",             // 7
    "Bolivia",            // 8
    "Azerbaiyán",         // 9
    "Brasil",             // 10
    "Bielorrusia",        // 11
    "Bélgica",            // 12
    "Camerún",            // 13
    "Chile",              // 14
    "Armenia",            // 15
    "Colombia",           // 16
    "Bulgaria",           // 17
    "Dinamarca",          // 18
    "Escocia",            // 19
    "Croacia",            // 20
    "Chipre",             // 21
    "España",             // 22
    "Finlandia",          // 23
    "Francia",            // 24
    "Costa Rica",         // 25
    "Grecia",             // 26
    "Holanda",            // 27
    "Ghana",              // 28
    "Hungría",            // 29
    "Inglaterra",         // 30
    "Irlanda",            // 31
    "Irlanda del Norte",  // 32
    "Islandia",           // 33
    "Malta",              // 34
    "Arabia Saudí",       // 35
    "Italia",             // 36
    "Letonia",            // 37
    "Luxemburgo",         // 38
    "Lituania",           // 39
    "San Marino",         // 40
    "Marruecos",          // 41
    "Estonia",            // 42
    "Nigeria",            // 43
    "Noruega",            // 44
    "Gales",              // 45
    "Eslovaquia",         // 46
    "Portugal",           // 47
    "Polonia",            // 48
    "República Checa",    // 49
    "Rumanía",            // 50
    "Rusia",              // 51
    "Sudáfrica",          // 52
    "Suecia",             // 53
    "Suiza",              // 54
    "Turquía",            // 55
    "Ucrania",            // 56
    "Paraguay",           // 57
    "Yugoslavia",         // 58
    "Perú",               // 59
    "Canadá",             // 60
    "Estados Unidos",     // 61
    "Irán",               // 62
    "Corea del Sur",      // 63
    "Ecuador",            // 64
    "Japón",              // 65
    "Egipto",             // 66
    "Túnez",              // 67
    "Argelia",            // 68
    "Senegal",            // 69
    "Costa de Marfil",    // 70
    "China",              // 71
    "Uruguay",            // 72
    "Jamaica",            // 73
    "Honduras",           // 74
    "Islas Feroe",        // 75
    "Andorra",            // 76
    "Liechtenstein",      // 77
    "Eslovenia",          // 78
    "Angola",             // 79
    "Nueva Zelanda",      // 80
    "Liberia",            // 81
    "Guinea",             // 82
    "México",             // 83
    "Zambia",             // 84
    "Mali",               // 85
    "Togo",               // 86
    "Guatemala",          // 87
    "El Salvador",        // 88
    "Venezuela",          // 89
    "Moldavia",           // 90
    "Panamá",             // 91
    "Trinidad y Tobago",  // 92
    "Kenia",              // 93
    "Zimbabue",           // 94
    "Catar",              // 95
    "Emiratos Árabes",    // 96
    "Kuwait",             // 97
    "Irak",               // 98
    "Uzbekistán",         // 99
    "Kazajistán",         // 100
    "India",              // 101
    "Tailandia",          // 102
    "Indonesia",          // 103
    "Cuba",               // 104
    "Haití",              // 105
    "Burkina Faso",       // 106
    "Gabón",              // 107
    "Congo",              // 108
    "Sierra Leona",       // 109
    "Namibia",            // 110
    "Mozambique",         // 111
    "Macedonia",          // 112
    "Etiopía",            // 113
    "Israel",             // 114
};

// A naming style: common first names, and the first and last parts that
// surnames are made of (so that no surname is taken from a real person).
struct Estilo {
    // The lists feed NombresPaisMundo, which only shuffles these and does not look for repeats, so
    // a name entered twice here would come out twice for every country of the style.
    std::vector<const char*> nombres;
    // A first part is joined to a last part with nothing in between, so any space or capital
    // letter a surname needs must already be here: "de Bo" with "stra" gives "de Bostra".
    std::vector<const char*> inicios;
    // Any of these may follow any entry of inicios, so both lists must read well in all pairings.
    std::vector<const char*> finales;
};

// The values are the row numbers of the table in GetEstilo, so both must keep the same order. A
// new style goes before kNumEstilos, which sizes the table and is also the divisor of the fallback
// in EstiloDePais. kHispano being 0 is what gives country 0 its style.
enum EstiloId {
    kHispano, kPortugues, kIngles, kItaliano, kAleman, kFrances, kHolandes, kNordico,
    kEslavo, kEuropaEste, kAfricano, kArabe, kAsiatico, kNumEstilos
};

// Hands out a reference into one shared table, so callers pay nothing for a copy and may hold it
// for as long as the program runs. The id is used as an index without a check and must lie in 0 to
// kNumEstilos - 1, which EstiloDePais guarantees.
const Estilo& GetEstilo(int id)
{
    // Built once, on the first call. The length of every list is part of the result: a draw is
    // scaled by the list's size, so adding or removing a single entry changes the names of each
    // country that uses the style, not just the ones with that entry. A row left out at the end
    // would be an empty style, giving empty lists.
    static const Estilo estilos[kNumEstilos] = {
        // kHispano
        {{"Juan", "Pedro", "Luis", "Carlos", "Javier", "Miguel", "Andrés", "Pablo", "Diego", "Sergio", "Raúl",
          "Fernando", "Alberto", "Óscar", "Rubén", "Iván", "Jorge", "Víctor", "Mario", "Álvaro", "Ignacio",
          "Ramón", "Tomás", "Gonzalo", "Héctor", "Julián", "Marcos", "Santiago", "Emilio", "Joaquín"},
         {"Garr", "Mend", "Lor", "Cast", "Riv", "Sal", "Vald", "Orte", "Bar", "Carr", "Esc", "Gal", "Ib",
          "Lar", "Mar", "Nav", "Pin", "Quir", "Rob", "Sot", "Tell", "Urr", "Vel", "Zam", "Alc"},
         {"ido", "ez", "ano", "illo", "ado", "ales", "ena", "ón", "eta", "ino", "uela", "arte"}},
        // kPortugues
        {{"João", "Pedro", "Rui", "Nuno", "Tiago", "Paulo", "Bruno", "Hugo", "Sérgio", "Fábio", "Ricardo",
          "Vítor", "André", "Marco", "Luís", "Jorge", "Renato", "Márcio", "Rogério", "Gilberto", "Cláudio",
          "Edson", "Wagner", "Fernando", "Duarte"},
         {"Carv", "Mour", "Tav", "Brag", "Fons", "Ferr", "Pimen", "Queir", "Rib", "Sampa", "Teix", "Vasc",
          "Alm", "Cout", "Godin", "Lob", "Maced", "Nogu", "Pais", "Rosm"},
         {"alho", "eira", "ares", "anha", "eca", "ão", "ito", "ado", "inho", "oso", "ela", "ém"}},
        // kIngles
        {{"John", "David", "Michael", "Paul", "Mark", "Steven", "Gary", "Peter", "James", "Richard", "Andrew",
          "Neil", "Simon", "Martin", "Lee", "Craig", "Darren", "Stuart", "Kevin", "Ian", "Robert", "Thomas",
          "Anthony", "Graham", "Colin", "Wayne"},
         {"Ash", "Brad", "Cart", "Dun", "Fair", "Hal", "Kel", "Lang", "Mor", "Nor", "Pem", "Rad", "Shel",
          "Thorn", "Wal", "Whit", "Brom", "Cran", "Ever", "Hart", "Pen", "Stan"},
         {"ley", "ton", "worth", "field", "by", "wick", "well", "more", "ford", "ridge", "ham", "den"}},
        // kItaliano
        {{"Marco", "Luca", "Paolo", "Andrea", "Giuseppe", "Francesco", "Roberto", "Alessandro", "Stefano",
          "Massimo", "Fabio", "Davide", "Simone", "Matteo", "Daniele", "Alberto", "Claudio", "Giorgio",
          "Enrico", "Filippo", "Gianluca", "Riccardo", "Salvatore", "Vincenzo"},
         {"Bel", "Cald", "Ferr", "Gall", "Lomb", "Marc", "Pell", "Ross", "Sant", "Tor", "Vent", "Barb",
          "Cas", "Dell", "Grim", "Manc", "Nard", "Orl", "Serr", "Zan"},
         {"etti", "ini", "ano", "oni", "ucci", "elli", "ara", "ozzi", "iero", "ale", "izzi", "one"}},
        // kAleman
        {{"Thomas", "Michael", "Stefan", "Andreas", "Jürgen", "Markus", "Frank", "Uwe", "Dieter", "Klaus",
          "Matthias", "Oliver", "Jens", "Sven", "Bernd", "Holger", "Karsten", "Lars", "Ralf", "Torsten",
          "Wolfgang", "Günter", "Heiko", "Jörg"},
         {"Brand", "Eich", "Hoff", "Kast", "Lind", "Mark", "Rein", "Schön", "Stein", "Weid", "Zimm", "Baum",
          "Fried", "Grün", "Hell", "Kess", "Lauf", "Roth", "Walt", "Wolf"},
         {"mann", "ner", "hardt", "berger", "ler", "feld", "bach", "stedt", "mayer", "inger", "hold", "ert"}},
        // kFrances
        {{"Jean", "Pierre", "Michel", "Philippe", "Alain", "Patrick", "Nicolas", "Christophe", "Laurent",
          "Stéphane", "Frédéric", "Olivier", "Thierry", "Sébastien", "Julien", "Didier", "Éric", "Fabien",
          "Lionel", "Mickaël", "Yannick", "Jérôme", "Franck", "Bruno"},
         {"Beau", "Char", "Dela", "Four", "Gir", "Lacr", "Mar", "Ment", "Perr", "Roch", "Tess", "Vaill",
          "Bonn", "Clém", "Dub", "Garn", "Lem", "Mor", "Renn", "Vign"},
         {"ier", "ault", "oux", "elle", "and", "on", "et", "ard", "eau", "in", "ois", "ane"}},
        // kHolandes
        {{"Jan", "Pieter", "Dirk", "Marco", "Erik", "Frank", "Ronald", "Patrick", "Bert", "Wim", "Arjan",
          "Jaap", "Kees", "Ruud", "Sjaak", "Bas", "Joris", "Koen", "Niels", "Sander", "Stijn", "Tom",
          "Wouter", "Jeroen"},
         {"van der Berg", "de Bo", "Hof", "Kamp", "Mol", "Smed", "Vos", "Brou", "Drie", "Groen", "Jans",
          "Kle", "Meer", "Roos", "Stam", "Veld", "Wijn", "Zand", "de Wit", "van Ho"},
         {"huis", "ink", "stra", "man", "ing", "kens", "endijk", "hout", "sma", "broek", "veen", "sen"}},
        // kNordico
        {{"Lars", "Anders", "Erik", "Jens", "Henrik", "Morten", "Ole", "Per", "Niklas", "Magnus", "Jonas",
          "Thomas", "Kim", "Mikael", "Jari", "Tore", "Stig", "Bjarne", "Rune", "Sami", "Kari", "Mats",
          "Fredrik", "Gunnar"},
         {"Ander", "Berg", "Dahl", "Ek", "Holm", "Lind", "Nord", "Ström", "Sund", "Vik", "Lund", "Sand",
          "Fjell", "Haug", "Kvist", "Mykk", "Sorr", "Thor", "Aal", "Rask"},
         {"sen", "son", "gren", "qvist", "berg", "ström", "lund", "nen", "dal", "by", "heim", "stad"}},
        // kEslavo
        {{"Ivan", "Dmitri", "Sergei", "Andrei", "Pavel", "Aleksandr", "Nikolai", "Vladimir", "Oleg", "Igor",
          "Tomas", "Marek", "Piotr", "Jan", "Milan", "Zoran", "Dragan", "Goran", "Petr", "Jiri", "Robert",
          "Dariusz", "Stanislav", "Bogdan"},
         {"Kov", "Pet", "Nov", "Mar", "Zel", "Bor", "Dob", "Kral", "Lub", "Mil", "Rad", "Sok", "Vol", "Jel",
          "Kuz", "Pop", "Stoj", "Tom", "Grab", "Hor"},
         {"ac", "ov", "ovic", "enko", "ski", "ek", "in", "ar", "chuk", "anov", "ich", "ev"}},
        // kEuropaEste
        {{"Giorgos", "Nikos", "Dimitris", "Mehmet", "Emre", "Hakan", "Gabor", "Laszlo", "Zoltan", "Ion",
          "Gheorghe", "Adrian", "Andrus", "Mart", "Aivars", "Arturas", "Levan", "Giorgi", "Aram", "Artur",
          "Besnik", "Ilir", "Yossi", "Eyal"},
         {"Papa", "Kara", "Nagy", "Popes", "Tamm", "Kalni", "Vaitk", "Gogo", "Sark", "Hox", "Konst", "Yil",
          "Demir", "Szab", "Ionit", "Ozol", "Beridz", "Petros", "Levi", "Cela"},
         {"dopoulos", "kis", "oglu", "escu", "ste", "ins", "us", "adze", "yan", "a", "idis", "ay"}},
        // kAfricano
        {{"Samuel", "Emmanuel", "Joseph", "Daniel", "Moussa", "Ibrahim", "Kofi", "Kwame", "Sunday", "Victor",
          "Patrick", "Amadou", "Jean-Paul", "Lucas", "Thabo", "Sipho", "Didier", "Yaya", "Michael", "Peter",
          "Augustin", "Benedict", "Felix", "Godwin"},
         {"Ake", "Bam", "Diom", "Ess", "Kon", "Mbo", "Ndi", "Okon", "Sow", "Tou", "Ade", "Ban", "Kam", "Mens",
          "Odu", "Sal", "Tra", "Zulu", "Nkw", "Osei"},
         {"ye", "ou", "ara", "ambo", "ike", "ane", "oko", "eni", "ulu", "ah", "ogo", "elo"}},
        // kArabe
        {{"Ahmed", "Mohamed", "Ali", "Hassan", "Karim", "Youssef", "Khaled", "Omar", "Samir", "Nabil",
          "Tarek", "Walid", "Hamza", "Rachid", "Mustafa", "Said", "Adel", "Hossam", "Majid", "Faisal",
          "Reza", "Ali Reza", "Sami", "Bilal"},
         {"Al-Ham", "Ben Al", "El Ha", "Kar", "Man", "Nas", "Qad", "Sha", "Zah", "Bou", "Far", "Jab", "Mus",
          "Rah", "Tah", "Yas", "Dar", "Hab", "Sal", "Ama"},
         {"adi", "oud", "iri", "ani", "ari", "ed", "ib", "ouni", "ami", "ir", "awi", "oum"}},
        // kAsiatico
        {{"Hiroshi", "Takashi", "Kenji", "Yuki", "Shinji", "Min-ho", "Ji-sung", "Dong-gook", "Wei", "Jun",
          "Lei", "Hao", "Rahul", "Sunil", "Anan", "Somchai", "Budi", "Agus", "Timur", "Rustam", "Nurlan",
          "Daisuke", "Tae-young", "Bambang"},
         {"Naka", "Yama", "Taka", "Kawa", "Mori", "Par", "Kim", "Lee", "Zhang", "Wang", "Sing", "Rao",
          "Suwan", "Sant", "Hadi", "Abdu", "Kur", "Sato", "Ishi", "Hoshi"},
         {"mura", "moto", "da", "ta", "shi", "ng", "ho", "wei", "h", "pong", "o", "kawa"}},
    };
    return estilos[id];
}

// The naming style of a country of the sample world.
int EstiloDePais(unsigned pais)
{
    // The numbers are indexes into kPaises, so moving a country there means moving its number here
    // too. Numbers 1 to 114 each have a case of their own; a number put in two cases would not
    // compile.
    switch (pais) {
    case 3: case 8: case 14: case 16: case 22: case 25: case 57: case 59: case 64: case 72: case 74:
    case 76: case 83: case 87: case 88: case 89: case 91: case 104:
        return kHispano;
    // The grouping goes by language rather than by continent: Angola (79) and Mozambique (111)
    // share this style with Brazil and Portugal, just as Haiti (105) falls under the French one.
    case 10: case 47: case 79: case 111:
        return kPortugues;
    case 4: case 19: case 30: case 31: case 32: case 45: case 60: case 61: case 73: case 80: case 92:
        return kIngles;
    case 34: case 36: case 40:
        return kItaliano;
    case 2: case 5: case 54: case 77:
        return kAleman;
    case 24: case 38: case 105:
        return kFrances;
    case 12: case 27:
        return kHolandes;
    case 18: case 23: case 33: case 44: case 53: case 75:
        return kNordico;
    case 7: case 11: case 17: case 20: case 46: case 48: case 49: case 51: case 56: case 58: case 78:
    case 90: case 112:
        return kEslavo;
    // This style mixes the name parts of several languages in one row, and the draws do not keep
    // them apart: "Papa" may meet "oglu" as readily as "dopoulos".
    case 1: case 6: case 9: case 15: case 21: case 26: case 29: case 37: case 39: case 42: case 50:
    case 55: case 114:
        return kEuropaEste;
    case 13: case 28: case 43: case 52: case 69: case 70: case 81: case 82: case 84: case 85: case 86:
    case 93: case 94: case 106: case 107: case 108: case 109: case 110: case 113:
        return kAfricano;
    case 35: case 41: case 62: case 66: case 67: case 68: case 95: case 96: case 97: case 98:
        return kArabe;
    case 63: case 65: case 71: case 99: case 100: case 101: case 102: case 103:
        return kAsiatico;
    default:
        // Of the sample world's numbers only 0 ("Otros") gets here, and 0 % 13 picks kHispano.
        // Larger numbers still get a valid style instead of an index outside the table: 115 % 13
        // is 11, kArabe.
        return static_cast<int>(pais % kNumEstilos);
    }
}

// A small generator of our own, so that the lists do not depend on the
// run-time library's sequence.
struct Generador {
    // The whole state of the sequence. Any value is a valid seed, and equal seeds give equal
    // sequences.
    uint32_t estado;
    // Returns a number from 0 to n - 1, and 0 when n is 0. Each call moves the state on by one
    // step, so the number and order of calls decide every later result.
    uint32_t Siguiente(uint32_t n)
    {
        // The arithmetic wraps at 32 bits on purpose, which unsigned types define exactly. With
        // these two constants the state runs through all 2^32 values before it repeats.
        estado = estado * 1664525u + 1013904223u;
        // The low 8 bits are dropped because they repeat with short periods in this kind of
        // generator. The remaining 24 bits are taken as a fraction of 2^24 and scaled by n; the
        // product needs up to 56 bits, hence the 64-bit cast. From the state 12345 with n = 30,
        // the new state is 87628868, shifted 342300, times 30 is 10269000, which is below 2^24, so
        // the result is 0.
        return static_cast<uint32_t>((static_cast<uint64_t>(estado >> 8) * n) >> 24);
    }
};

// Must stay well below the number of different surnames that the smallest style can form, or the
// drawing loop in NombresPaisMundo would spend most of its draws on repeats.
constexpr int kApellidosPorPais = 60;

// The pattern must hold exactly one %u, which takes the number. The result tells whether the whole
// list was written.
bool EscribirFichero(const char* patron, unsigned numero, const std::vector<std::string>& textos)
{
    // The longest path built here, "dbdat\textos\apellido.114", takes 25 characters and the zero.
    // snprintf would cut a longer one short without any sign of it here, and the list would go to
    // another name.
    char ruta[64];
    std::snprintf(ruta, sizeof ruta, patron, numero);
    return EscribirListaTextos(ruta, textos);
}

}  // namespace

const char* NombrePaisMundo(unsigned pais)
{
    // The number is unsigned, so this one comparison covers the whole range: 114 gives "Israel",
    // 115 gives null. The pointer refers to a literal and is never to be freed.
    return pais < kNumPaisesMundo ? kPaises[pais] : nullptr;
}

// Replaces the contents of both vectors. One generator serves first the shuffle and then the
// surnames, so the two parts are tied: a style with 30 first names uses 29 draws before the first
// surname, and one more name would shift all the surnames too.
void NombresPaisMundo(unsigned pais, std::vector<std::string>& nombres, std::vector<std::string>& apellidos)
{
    const Estilo& e = GetEstilo(EstiloDePais(pais));
    // Multiplying by an odd number modulo 2^32 never maps two countries to the same seed, so
    // countries that share a style still start at different points of the sequence. Country 0
    // starts from 12345.
    Generador g{pais * 2654435761u + 12345u};

    // Every first name of the style, in an order of the country's own.
    nombres.assign(e.nombres.begin(), e.nombres.end());
    // Walks down from the end, swapping the last open place with any place up to and including
    // itself, so nothing is lost or doubled. It stops at i = 1, where no choice is left. For
    // country 0 the first draw is 0 out of 30, which swaps "Joaquín" with "Juan".
    for (std::size_t i = nombres.size(); i > 1; --i)
        std::swap(nombres[i - 1], nombres[g.Siguiente(static_cast<uint32_t>(i))]);

    // Surnames: distinct pairs of a first and a last part.
    apellidos.clear();
    // Serves only to recognise repeats. The surnames are kept in apellidos as well because the set
    // would sort them and lose the order of drawing.
    std::set<std::string> vistos;
    // Counts pairs, not different spellings: 25 x 12 = 300 for kHispano, 240 for the smallest
    // styles.
    const std::size_t posibles = e.inicios.size() * e.finales.size();
    // In the present styles the limit of 60 is what ends the loop. The second condition matters
    // for an empty style: posibles is then 0 and the loop never indexes an empty list.
    while (apellidos.size() < kApellidosPorPais && vistos.size() < posibles) {
        std::string s = e.inicios[g.Siguiente(static_cast<uint32_t>(e.inicios.size()))];
        // Drawn in a statement of its own, after the first part. In a single expression the
        // compiler could choose which of the two draws comes first, and the lists could differ
        // between builds.
        s += e.finales[g.Siguiente(static_cast<uint32_t>(e.finales.size()))];
        // A repeated surname is skipped, but its two draws stay used up.
        if (vistos.insert(s).second)
            apellidos.push_back(s);
    }
}

// Stops at the first failure, so the order of writing decides which files exist afterwards: the
// country names first, then the two lists of each country in rising number.
bool EscribirTextosMundo()
{
    std::string carpeta;
    // The final "x" only stands in for a file name, so that parent_path below yields the textos
    // folder itself. No file of that name is made.
    if (!ResolverRuta("dbdat\\textos\\x", carpeta))
        return false;
    std::error_code error;
    // Has to come before the first list, since the list writer needs an existing folder. With the
    // error argument a failure does not throw, and a folder that is already there is no error; if
    // the folder is still missing, the first EscribirFichero reports it.
    std::filesystem::create_directories(std::filesystem::path(carpeta).parent_path(), error);

    std::vector<std::string> paises(kPaises, kPaises + kNumPaisesMundo);
    if (!EscribirFichero("dbdat\\textos\\paises.%u", kFicheroPaises, paises))
        return false;
    // Kept outside the loop so that their storage is reused; NombresPaisMundo clears what the
    // previous country left.
    std::vector<std::string> nombres, apellidos;
    for (unsigned pais = 0; pais < kNumPaisesMundo; ++pais) {
        NombresPaisMundo(pais, nombres, apellidos);
        // When the first names fail, the surnames of that country are not tried.
        if (!EscribirFichero("dbdat\\textos\\nombres.%u", pais, nombres) ||
            !EscribirFichero("dbdat\\textos\\apellido.%u", pais, apellidos))
            return false;
    }
    // Reached only after 231 files: one of country names and two for each of the 115 countries,
    // "Otros" included.
    return true;
}
