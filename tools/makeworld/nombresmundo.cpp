// Fictional names of the sample world: syllable tables per naming style and the patterns of club and ground names.
#include "tools/makeworld/nombresmundo.h"

#include <cstdio>
#include <algorithm>
#include <cstring>

#include "platform/win/cadenas.h"
#include "tools/worldtext/textosmundo.h"

namespace {

// One naming style's syllables: a town name is one entry of each list joined in this order. An
// empty string among the middles lets the first and last syllable meet directly.
struct Silabas {
    std::vector<const char*> inicios;
    std::vector<const char*> medios;
    std::vector<const char*> finales;
};

// The style's numeric value is the row index, so the rows must stand in the enum's order. The
// table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Adding, removing or moving a syllable changes which one a draw picks, and with it
// the names a seed gives.
const Silabas& SilabasDe(EEstiloMundo estilo)
{
    static const Silabas kTablas[NUM_ESTILOS_MUNDO] = {
        {{"Val", "Mon", "San", "Cas", "Vill", "Al", "Bar", "Tor", "Ri", "Cor", "Mar", "Lin", "Gua", "Sol", "Pe",
          "Fuen", "Ro", "Ar", "Mel", "Or", "Bena", "Ca", "Es", "La"},
         {"a", "e", "o", "i", "ar", "er", "ol", ""},
         {"dena", "nosa", "tilla", "guera", "cedo", "mora", "varra", "lejo", "dares", "rrada", "bira", "llano",
          "drid", "jal", "marca", "zares"}},
        {{"Vila", "Porto", "Cas", "Ri", "Sa", "Fer", "Mon", "Al", "Bra", "Tor", "Gui", "Vi", "Co", "Ma", "Pe",
          "Lo", "Ca", "Va", "Be", "So"},
         {"", "a", "o", "e"},
         {"ção", "rinha", "deira", "lhão", "mar", "nde", "teiro", "zelo", "rães", "bral", "linhos", "moura"}},
        {{"Val", "Mon", "Cas", "Ro", "Ve", "Pi", "Fer", "Lu", "Sa", "Tor", "Bre", "Co", "Ca", "Mar", "Pe", "Li",
          "Ma", "Gro", "Ter", "Ra"},
         {"re", "la", "ri", "ce", "na", "mo", "te", ""},
         {"vento", "lengo", "sano", "gallo", "nara", "tella", "rino", "lago", "diano", "cerno", "ssina", "manno"}},
        {{"Ash", "Brad", "Ches", "Dun", "Elm", "Fal", "Glen", "Hal", "Kings", "Lang", "Mar", "North", "Oak",
          "Pen", "Red", "Stan", "Thorn", "Wel", "Whit", "Brig", "Cal", "Hart"},
         {"", "er", "ing", "ley", "s"},
         {"ford", "bury", "ton", "field", "ham", "wick", "mouth", "dale", "port", "borough", "stead", "by"}},
        {{"Alt", "Bad", "Berg", "Dorn", "Eichen", "Frei", "Gross", "Hoch", "Kirch", "Laut", "Mittel", "Neu",
          "Ober", "Rosen", "Stein", "Wald", "Wein", "Wolfs", "Zell", "Ahl", "Hol", "Zuid"},
         {"", "en", "er", "s"},
         {"burg", "dorf", "hausen", "heim", "stadt", "feld", "bach", "hof", "ingen", "dam", "dijk", "hoven",
          "veen", "wijk", "horst"}},
        {{"Beau", "Bel", "Bour", "Chat", "Clair", "Font", "Mont", "Mar", "Ro", "Sain", "Val", "Vill", "Lor", "Cha",
          "Mor", "Neu", "Pont", "Sau", "Ver", "Ar"},
         {"", "e", "a", "i"},
         {"ville", "mont", "court", "lac", "bourg", "val", "mer", "lieu", "gny", "ac", "rieux", "sac"}},
        {{"Bor", "Dra", "Kra", "Lev", "Mir", "Nov", "Ost", "Pol", "Rad", "Slav", "Tar", "Vel", "Zag", "Kos", "Bel",
          "Var", "Gor", "Dub", "Pet", "Sok", "Hel", "Tam"},
         {"o", "a", "i", "e", ""},
         {"grad", "vo", "ice", "ov", "sk", "nik", "ava", "ets", "ino", "polje", "ska", "lin", "ara", "ek"}},
    };
    return kTablas[estilo];
}

// Works on a copy, as CharUpperA changes the text in place. The result serves as a key for
// comparing names without regard to case; the names handed out keep their own case.
std::string Mayusculas(const std::string& texto)
{
    std::string s = texto;
    CharUpperA(s.data());
    return s;
}

// The pattern is used as a printf format, so it must hold exactly one %s and no other conversion.
// A result longer than 127 bytes is cut to fit.
std::string Formato(const char* patron, const std::string& ciudad)
{
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), patron, ciudad.c_str());
    return buffer;
}

// N is deduced from the array, so a list can grow without a count to update. Each call takes one
// draw from the sequence.
template <std::size_t N>
const char* Elegir(CAzarMundo& azar, const char* const (&lista)[N])
{
    return lista[azar.Entero(N)];
}

}  // namespace

// The style decides the syllables of towns, the patterns of clubs and grounds, and whether a
// person gets a second surname. Moving a country to another style therefore changes all of these,
// and also how many draws its names take.
EEstiloMundo EstiloMundo(uint8_t pais)
{
    switch (pais) {
    case 22: case 3: case 8: case 14: case 16: case 25: case 43: case 57: case 59: case 64: case 83: case 89:
        return ESTILO_ESPANOL;
    case 47: case 10:
        return ESTILO_PORTUGUES;
    case 36:
        return ESTILO_ITALIANO;
    case 30: case 19: case 31: case 32: case 45: case 52: case 4:
        return ESTILO_INGLES;
    case 2: case 5: case 54: case 27: case 18: case 44: case 53: case 33: case 23: case 38:
        return ESTILO_GERMANICO;
    case 24: case 12:
        return ESTILO_FRANCES;
    default:
        return ESTILO_OTRO;
    }
}

// True when the names, ignoring case, are equal or differ by one letter changed, added or dropped.
bool CercanosMundo(const std::string& a, const std::string& b)
{
    const std::string x = Mayusculas(a), y = Mayusculas(b);
    const std::string& corta = x.size() <= y.size() ? x : y;
    const std::string& larga = x.size() <= y.size() ? y : x;
    // The longer size comes first, so the unsigned subtraction cannot wrap below zero.
    if (larga.size() - corta.size() > 1)
        return false;
    std::size_t i = 0;
    while (i < corta.size() && corta[i] == larga[i])
        ++i;
    // Here i is the first difference, and the rest after it must match. MARDALE and MARDAKE part
    // at 5, and both end in E from 6, so they are close.
    if (corta.size() == larga.size())  // at most one letter changed
        return i == corta.size() || corta.compare(i + 1, std::string::npos, larga, i + 1, std::string::npos) == 0;
    // Skips the extra letter in the longer name only: for MARTON and MARSTON i is 3, and TON from
    // 3 equals TON from 4. When the short name is a whole prefix of the other, both rests are
    // empty and also match.
    return corta.compare(i, std::string::npos, larga, i + 1, std::string::npos) == 0;  // one letter more
}

// A name must be new among the towns of every country, but it is held apart from near matches only
// within its own. The argument must already be upper case, as the stored names are.
bool CNombresMundo::Libre(uint8_t pais, const std::string& mayusculas) const
{
    if (m_aDadas.count(mayusculas))
        return false;
    for (const std::string& otra : m_aDadasPais[pais])
        if (CercanosMundo(otra, mayusculas))
            return false;
    return true;
}

// Works in two stages. The shared sequence draws until a short name it has not accepted before
// appears; if that is too like a town already given, a private sequence finds a replacement. The
// rejected name stays in m_aUsadas, while m_aDadas and m_aDadasPais hold only the names really
// handed out.
std::string CNombresMundo::Ciudad(CAzarMundo& azar, uint8_t pais)
{
    const Silabas& s = SilabasDe(EstiloMundo(pais));
    // Takes three draws per try, whichever generator is passed. The try number matters only past
    // 200.
    auto dibujar = [&](CAzarMundo& fuente, int intento) {
        std::string ciudad = s.inicios[fuente.Entero(static_cast<uint32_t>(s.inicios.size()))];
        ciudad += s.medios[fuente.Entero(static_cast<uint32_t>(s.medios.size()))];
        ciudad += s.finales[fuente.Entero(static_cast<uint32_t>(s.finales.size()))];
        // After many tries a number keeps the name new (and short).
        if (intento > 200) {
            // Nine characters, a space and at most four digits make 14, the longest length both
            // loops accept. At try 201 "Casartilla" becomes "Casartill 201".
            ciudad.resize(std::min<std::size_t>(ciudad.size(), 9));
            ciudad += ' ';
            ciudad += std::to_string(intento % 10000);
        }
        return ciudad;
    };
    std::string ciudad;
    for (int intento = 0;; ++intento) {
        ciudad = dibujar(azar, intento);
        // The length is tested first, so a name that is too long never enters the used set. A
        // repeat makes insert return false and the loop draws again.
        if (ciudad.size() <= 14 && m_aUsadas.insert(Mayusculas(ciudad)).second)
            break;
    }
    if (!Libre(pais, Mayusculas(ciudad))) {
        // The town's own sequence, from its name and country: the same world gives the same one.
        uint64_t semilla = 0xCBF29CE484222325ull ^ pais;
        // Reading the bytes as unsigned keeps accented letters from being sign-extended into the
        // high bits of the seed.
        for (unsigned char c : ciudad)
            semilla = (semilla ^ c) * 0x100000001B3ull;
        // Drawing the replacement from its own generator leaves azar where it was, so a clash here
        // does not shift the draws made after this call.
        CAzarMundo propio(semilla);
        for (int intento = 0;; ++intento) {
            std::string otra = dibujar(propio, intento);
            if (otra.size() <= 14 && Libre(pais, Mayusculas(otra))) {
                ciudad = otra;
                break;
            }
        }
    }
    // Both records are needed: the set catches exact repeats across countries, the country's list
    // catches near ones.
    m_aDadas.insert(Mayusculas(ciudad));
    m_aDadasPais[pais].push_back(Mayusculas(ciudad));
    return ciudad;
}

// The short name is the bare town and the full name puts it into a pattern of the country's style.
// Only the Spanish and Italian styles look at articulo, where 0 picks the feminine patterns.
void CNombresMundo::Club(CAzarMundo& azar, uint8_t pais, int articulo, const std::string& ciudad,
                         std::string& nombre, std::string& corto)
{
    corto = ciudad;
    switch (EstiloMundo(pais)) {
    case ESTILO_ESPANOL: {
        static const char* const kFemeninos[] = {"Unión Deportiva %s", "Sociedad Deportiva %s", "Cultural %s",
                                                  "Gimnástica %s", "Unión Popular %s"};
        static const char* const kMasculinos[] = {"Club Deportivo %s", "Real %s Club de Fútbol", "Atlético %s",
                                                   "Deportivo %s", "Racing Club %s", "Sporting %s",
                                                   "Club Atlético %s", "Real Club %s"};
        // With articulo 1 the club is called just like the town and no draw is taken; the other
        // branch takes one.
        if (articulo == 1)
            nombre = ciudad;
        else
            nombre = Formato(articulo == 0 ? Elegir(azar, kFemeninos) : Elegir(azar, kMasculinos), ciudad);
        break;
    }
    case ESTILO_PORTUGUES: {
        static const char* const k[] = {"Sporting Clube de %s", "Futebol Clube de %s", "Clube Desportivo %s",
                                         "Académica de %s", "União %s", "Sport %s"};
        nombre = Formato(Elegir(azar, k), ciudad);
        break;
    }
    case ESTILO_ITALIANO: {
        static const char* const kFemeninos[] = {"Unione Sportiva %s", "Società Sportiva %s", "Associazione %s"};
        static const char* const kMasculinos[] = {"Associazione Calcio %s", "%s Calcio", "Sporting Club %s",
                                                   "Football Club %s", "Atletico %s"};
        // Unlike the Spanish case, articulo 1 has no special meaning here and falls to the
        // masculine patterns.
        nombre = Formato(articulo == 0 ? Elegir(azar, kFemeninos) : Elegir(azar, kMasculinos), ciudad);
        break;
    }
    case ESTILO_INGLES: {
        static const char* const k[] = {"%s United", "%s City", "%s Town", "%s Rovers", "%s Athletic",
                                         "%s Wanderers", "%s Albion", "%s Football Club", "%s County"};
        nombre = Formato(Elegir(azar, k), ciudad);
        break;
    }
    case ESTILO_GERMANICO: {
        static const char* const k[] = {"FC %s", "SV %s", "VfB %s", "TSV %s", "Borussia %s", "Eintracht %s",
                                         "Sportclub %s", "Viktoria %s"};
        nombre = Formato(Elegir(azar, k), ciudad);
        break;
    }
    case ESTILO_FRANCES: {
        static const char* const k[] = {"Olympique %s", "Football Club de %s", "Stade %s", "AS %s",
                                         "Racing Club %s", "US %s", "Sporting %s"};
        nombre = Formato(Elegir(azar, k), ciudad);
        break;
    }
    default: {
        static const char* const k[] = {"FK %s", "Dinamo %s", "Sporting %s", "%s FC", "Lokomotiv %s",
                                         "Olimpija %s", "Spartak %s", "Slavia %s"};
        nombre = Formato(Elegir(azar, k), ciudad);
        break;
    }
    }
}

// Only the Spanish, Italian and English styles draw from azar. Giving another style a second
// pattern would add a draw and so change what follows in the sequence.
std::string CNombresMundo::Estadio(CAzarMundo& azar, uint8_t pais, const std::string& ciudad)
{
    switch (EstiloMundo(pais)) {
    case ESTILO_ESPANOL: {
        static const char* const k[] = {"Estadio %s", "Campo de %s", "Estadio Municipal de %s", "Nuevo Estadio %s"};
        return Formato(Elegir(azar, k), ciudad);
    }
    case ESTILO_PORTUGUES:
        return Formato("Estádio de %s", ciudad);
    case ESTILO_ITALIANO: {
        static const char* const k[] = {"Stadio %s", "Stadio Comunale di %s"};
        return Formato(Elegir(azar, k), ciudad);
    }
    case ESTILO_INGLES: {
        static const char* const k[] = {"%s Park", "%s Road", "%s Lane", "%s Ground"};
        return Formato(Elegir(azar, k), ciudad);
    }
    case ESTILO_GERMANICO:
        return Formato("%s Stadion", ciudad);
    case ESTILO_FRANCES:
        return Formato("Stade de %s", ciudad);
    default:
        return Formato("Stadion %s", ciudad);
    }
}

// Loads a country's two lists on first use and leaves them alone afterwards, so references handed
// out by Nombres and Apellidos are not disturbed by later calls.
void CNombresMundo::CargarPais(uint8_t pais)
{
    if (m_aCargado[pais])
        return;
    NombresPaisMundo(pais, m_aNombres[pais], m_aApellidos[pais]);
    // A country without lists of its own takes those of country 22.
    if (m_aNombres[pais].empty() || m_aApellidos[pais].empty())
        NombresPaisMundo(22, m_aNombres[pais], m_aApellidos[pais]);
    m_aCargado[pais] = true;
}

const std::vector<std::string>& CNombresMundo::Nombres(uint8_t pais)
{
    CargarPais(pais);
    return m_aNombres[pais];
}

const std::vector<std::string>& CNombresMundo::Apellidos(uint8_t pais)
{
    CargarPais(pais);
    return m_aApellidos[pais];
}

// Gives the full name in completo and the form for lists in nombre. With usados null, repeated
// full names are allowed; otherwise the set is read and then extended.
void CNombresMundo::Persona(CAzarMundo& azar, uint8_t pais, std::string& nombre, std::string& completo,
                            std::set<std::string>* usados)
{
    const std::vector<std::string>& nombres = Nombres(pais);
    const std::vector<std::string>& apellidos = Apellidos(pais);
    std::size_t iPropio = azar.Entero(static_cast<uint32_t>(nombres.size()));
    std::size_t iApellido = azar.Entero(static_cast<uint32_t>(apellidos.size()));
    // Spanish and Portuguese names carry two surnames.
    const EEstiloMundo estilo = EstiloMundo(pais);
    std::string segundo;
    if (estilo == ESTILO_ESPANOL || estilo == ESTILO_PORTUGUES)
        segundo = " " + apellidos[azar.Entero(static_cast<uint32_t>(apellidos.size()))];
    // Captures the indices by reference, so each call composes the name from their current values.
    auto componer = [&] { return nombres[iPropio] + " " + apellidos[iApellido] + segundo; };
    completo = componer();
    if (usados) {
        // The pairs of first name and surname in turn from the one drawn, the second surname kept.
        const std::size_t pares = nombres.size() * apellidos.size();
        // Numbers the pairs with the surname running fastest. With 20 surnames, first name 3 and
        // surname 7 give 67; the next pair, 68, is first name 3 and surname 8, and pair 80 is
        // first name 4 and surname 0.
        const std::size_t desde = iPropio * apellidos.size() + iApellido;
        // The search takes no draws, so a clash does not move the sequence. It visits every other
        // pair once at most; if all are taken, the last one tried is kept although it repeats.
        for (std::size_t k = 1; k < pares && usados->count(completo); ++k) {
            const std::size_t par = (desde + k) % pares;
            iPropio = par / apellidos.size();
            iApellido = par % apellidos.size();
            completo = componer();
        }
        usados->insert(completo);
    }
    // Read only after the search, which may have moved both indices, so that the short form
    // belongs to the same person as the full name.
    const std::string& propio = nombres[iPropio];
    const std::string& apellido = apellidos[iApellido];
    // Lists show the surname, or the initial and the surname, or a short
    // first name alone.
    const int forma = static_cast<int>(azar.Entero(10));
    if (forma < 6)
        nombre = apellido;
    else if (forma < 9)
        nombre = propio.substr(0, 1) + ". " + apellido;
    else
        nombre = propio;
}
