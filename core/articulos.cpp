// The articles that go before team names in sentences.
#include "core/articulos.h"

#include <cstring>

#include "core/formato.h"
#include "platform/win/cadenas.h"
#include "texts/tablas.h"
#include "texts/tx_equipo.h"

int GrupoArticuloEquipo(uint32_t equipo)
{
    static const uint32_t grupo0[] = {11,  109, 110, 117, 202, 203, 204, 207, 210, 214, 215,
                                      223, 237, 238, 244, 256, 263, 264, 269, 270, 272, 274};
    static const uint32_t grupo1[] = {23, 43, 108, 2900, 2901, 9001, 9002, 9003, 9011, 9012, 9013};
    for (uint32_t id : grupo0)
        if (id == equipo)
            return 0;
    for (uint32_t id : grupo1)
        if (id == equipo)
            return 1;
    return 2;
}

const char* ArticuloEquipo(uint32_t equipo, bool mayuscula, bool deForma)
{
    return tx_equipo::TEXT_ARTICULOS[GrupoArticuloEquipo(equipo) * 4 + (mayuscula ? 1 : 0) + (deForma ? 2 : 0)];
}


// ---- Articles joined to the word after them ----------------------------------------------

namespace {

unsigned char Minuscula(char c) { return MinusculaAnsi(static_cast<unsigned char>(c)); }

bool EsLetraUnion(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'))
        return true;
    if (u >= 0xC0)
        return u != 0xD7 && u != 0xF7;
    return u == 0x8A || u == 0x8C || u == 0x8E || u == 0x9A || u == 0x9C || u == 0x9E || u == 0x9F;
}

bool EsMayusculaUnion(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return EsLetraUnion(c) && MinusculaAnsi(u) != u;
}

// A vowel in lower case, accented ones and the ligatures among them.
bool EsVocalUnion(unsigned char c)
{
    if (std::strchr("aeiou", c) && c != '\0')
        return true;
    static const unsigned char kAcentuadas[] = {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE8, 0xE9, 0xEA, 0xEB,
                                                0xEC, 0xED, 0xEE, 0xEF, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF8, 0xF9,
                                                0xFA, 0xFB, 0xFC, 0x9C};
    for (unsigned char a : kAcentuadas)
        if (a == c)
            return true;
    return false;
}

// How an article stands before a word: elided ("l'"), Italian's "lo", or its plain form.
enum class EFormaArticulo { Elidida, Lo, Plena };

// The form a masculine (or a feminine) article takes before the word at `p` in a language.
EFormaArticulo FormaAnte(const char* p, int32_t idioma, bool femenino)
{
    const unsigned char c0 = Minuscula(p[0]);
    const unsigned char c1 = p[0] ? Minuscula(p[1]) : 0;
    const bool segundaMinuscula = p[0] && p[1] && EsLetraUnion(p[1]) && !EsMayusculaUnion(p[1]);
    switch (idioma) {
    case textos::kIdiomaCatalan: {
        // A silent h is passed over; an unaccented i or u before a vowel is a consonant (el iogurt,
        // el Huelva), and the feminine does not elide before an unaccented i or u at all (la Unió).
        const char* v = c0 == 'h' ? p + 1 : p;
        const unsigned char a = Minuscula(v[0]);
        const unsigned char b = v[0] ? Minuscula(v[1]) : 0;
        if (!EsVocalUnion(a))
            return EFormaArticulo::Plena;
        if ((a == 'i' || a == 'u') && (femenino || EsVocalUnion(b)))
            return EFormaArticulo::Plena;
        return EFormaArticulo::Elidida;
    }
    case textos::kIdiomaItaliano: {
        const char* v = c0 == 'h' ? p + 1 : p;
        const unsigned char a = Minuscula(v[0]);
        const unsigned char b = v[0] ? Minuscula(v[1]) : 0;
        if (EsVocalUnion(a) && !(a == 'i' && EsVocalUnion(b) && c0 != 'h'))
            return EFormaArticulo::Elidida;
        if (femenino)
            return EFormaArticulo::Plena;
        // lo before s and a consonant, z, x, y, gn, ps, pn and a semivowel i (lo Sporting, lo Zenit);
        // an acronym read letter by letter takes il.
        if (c0 == 'i' || c0 == 'z' || c0 == 'x' || c0 == 'y')
            return EFormaArticulo::Lo;
        if (segundaMinuscula && ((c0 == 's' && !EsVocalUnion(c1)) || (c0 == 'g' && c1 == 'n') ||
                                 (c0 == 'p' && (c1 == 's' || c1 == 'n'))))
            return EFormaArticulo::Lo;
        return EFormaArticulo::Plena;
    }
    case textos::kIdiomaFrances:
        // An h is taken as aspirated, as the clubs' names read (le Havre, le Hertha); a y before a
        // consonant is a vowel (l'Yverdon).
        if (EsVocalUnion(c0) || (c0 == 'y' && p[1] && EsLetraUnion(p[1]) && !EsVocalUnion(c1)))
            return EFormaArticulo::Elidida;
        return EFormaArticulo::Plena;
    default:
        return EFormaArticulo::Plena;
    }
}

// An article as written, contracted with a preposition or alone: the preposition's key ("" alone)
// and whether it is feminine.
struct CArticuloEscrito {
    const char* m_pszForma;
    const char* m_pszPreposicion;
    bool m_bFemenino;
};

const CArticuloEscrito kArticulosCatalan[] = {
    {"el", "", false}, {"la", "", true}, {"del", "de", false}, {"al", "a", false}, {"pel", "per", false},
};
const CArticuloEscrito kArticulosItaliano[] = {
    {"il", "", false},     {"lo", "", false},      {"la", "", true},        {"del", "di", false},
    {"dello", "di", false}, {"della", "di", true},  {"al", "a", false},      {"allo", "a", false},
    {"alla", "a", true},   {"dal", "da", false},   {"dallo", "da", false},  {"dalla", "da", true},
    {"nel", "in", false},  {"nello", "in", false}, {"nella", "in", true},   {"sul", "su", false},
    {"sullo", "su", false}, {"sulla", "su", true},
};
const CArticuloEscrito kArticulosFrances[] = {
    {"le", "", false}, {"la", "", true}, {"du", "de", false}, {"au", "\xE0", false},
};

template <size_t N>
const CArticuloEscrito* BuscarArticulo(const CArticuloEscrito (&tabla)[N], const std::string& palabra)
{
    for (const CArticuloEscrito& a : tabla)
        if (palabra == a.m_pszForma)
            return &a;
    return nullptr;
}

const CArticuloEscrito* ArticuloEscrito(int32_t idioma, const std::string& palabra)
{
    switch (idioma) {
    case textos::kIdiomaCatalan:
        return BuscarArticulo(kArticulosCatalan, palabra);
    case textos::kIdiomaItaliano:
        return BuscarArticulo(kArticulosItaliano, palabra);
    case textos::kIdiomaFrances:
        return BuscarArticulo(kArticulosFrances, palabra);
    default:
        return nullptr;
    }
}

// The Italian preposition's stem before the article's tail (del, nello, sull').
const char* RaizItaliana(const std::string& preposicion)
{
    if (preposicion == "di")
        return "de";
    if (preposicion == "in")
        return "ne";
    return preposicion.c_str();  // a, da, su
}

// The words an article (with its preposition) is written as before a word of the form given:
// "l'" and "de l'" end without a space, the others with one.
std::string ArticuloComo(int32_t idioma, const std::string& preposicion, bool femenino, EFormaArticulo forma)
{
    if (idioma == textos::kIdiomaItaliano) {
        const char* cola = forma == EFormaArticulo::Elidida ? "ll'" : femenino ? "lla " : forma == EFormaArticulo::Lo ? "llo " : "l ";
        if (preposicion.empty())
            return forma == EFormaArticulo::Elidida ? "l'" : femenino ? "la " : forma == EFormaArticulo::Lo ? "lo " : "il ";
        return std::string(RaizItaliana(preposicion)) + cola;
    }
    const std::string antes = preposicion.empty() ? "" : preposicion + " ";
    if (forma == EFormaArticulo::Elidida)
        return antes + "l'";
    if (femenino)
        return antes + "la ";
    if (idioma == textos::kIdiomaCatalan) {
        if (preposicion.empty())
            return "el ";
        return (preposicion == "de" ? "del" : preposicion == "a" ? "al" : "pel") + std::string(" ");
    }
    if (preposicion.empty())
        return "le ";
    return preposicion == "de" ? "du " : "au ";
}

// A preposition and the article after it, contracted; "" where the language keeps them apart.
std::string Contraccion(int32_t idioma, const std::string& preposicion, const std::string& articulo, bool elidido)
{
    switch (idioma) {
    case textos::kIdiomaCatalan:
        if (elidido || (articulo != "el" && articulo != "els"))
            return "";
        if (preposicion == "de" || preposicion == "a" || preposicion == "per")
            return (preposicion == "de" ? "de" : preposicion == "a" ? "a" : "pe") + articulo.substr(1);
        return "";
    case textos::kIdiomaItaliano: {
        if (preposicion != "di" && preposicion != "a" && preposicion != "da" && preposicion != "in" &&
            preposicion != "su")
            return "";
        const std::string raiz = RaizItaliana(preposicion);
        if (elidido && articulo == "l")
            return raiz + "ll";
        if (articulo == "il")
            return raiz + "l";
        if (articulo == "lo" || articulo == "la")
            return raiz + "l" + articulo;
        return "";
    }
    case textos::kIdiomaFrances:
        if (elidido || (articulo != "le" && articulo != "les"))
            return "";
        if (preposicion == "de")
            return articulo == "le" ? "du" : "des";
        if (preposicion == "\xE0")
            return articulo == "le" ? "au" : "aux";
        return "";
    default:
        return "";
    }
}

bool EsArticuloSuelto(int32_t idioma, const std::string& palabra, bool elidido)
{
    if (elidido)
        return palabra == "l";
    switch (idioma) {
    case textos::kIdiomaCatalan:
        return palabra == "el" || palabra == "la" || palabra == "els" || palabra == "les";
    case textos::kIdiomaItaliano:
        return palabra == "il" || palabra == "lo" || palabra == "la";
    case textos::kIdiomaFrances:
        return palabra == "le" || palabra == "la" || palabra == "les";
    default:
        return false;
    }
}

// A word that drops its last vowel for an apostrophe before a word that begins with a vowel.
bool EsPalabraQueElide(int32_t idioma, const std::string& palabra)
{
    if (idioma == textos::kIdiomaCatalan)
        return palabra == "de";
    if (idioma != textos::kIdiomaFrances)
        return false;
    static const char* const kFrances[] = {"de", "que", "jusque", "lorsque", "puisque", "quoique"};
    for (const char* p : kFrances)
        if (palabra == p)
            return true;
    return false;
}

std::string EnMinusculas(const std::string& s)
{
    std::string r(s);
    for (char& c : r)
        c = static_cast<char>(Minuscula(c));
    return r;
}

// The new words written with the case of the words they replace: a capital first letter, or all
// in capitals when those were.
std::string ConMayusculas(std::string nuevo, const std::string& original)
{
    bool todas = original.size() >= 2;
    for (char c : original)
        if (EsLetraUnion(c) && !EsMayusculaUnion(c))
            todas = false;
    const bool primera = !original.empty() && EsMayusculaUnion(original[0]);
    for (size_t i = 0; i < nuevo.size(); ++i)
        if (todas || (i == 0 && primera))
            nuevo[i] = static_cast<char>(MayusculaAnsi(static_cast<unsigned char>(nuevo[i])));
    return nuevo;
}

}  // namespace

size_t UnirArticuloAlNombre(std::string& texto, size_t junta, int32_t idioma, bool articulo)
{
    if (idioma != textos::kIdiomaCatalan && idioma != textos::kIdiomaItaliano && idioma != textos::kIdiomaFrances)
        return junta;
    if (junta < 2 || junta >= texto.size() || texto[junta - 1] != ' ')
        return junta;
    // A link to a club or a player ("<E>name|id</>") is read from its name.
    size_t nombre = junta;
    if (texto.size() > junta + 3 && texto[junta] == '<' && texto[junta + 1] >= 'A' && texto[junta + 1] <= 'Z' &&
        texto[junta + 2] == '>')
        nombre = junta + 3;
    if (!EsLetraUnion(texto[nombre]))
        return junta;
    // The word before the space.
    size_t inicio = junta - 1;
    while (inicio > 0 && EsLetraUnion(texto[inicio - 1]))
        --inicio;
    if (inicio == junta - 1 || (inicio > 0 && texto[inicio - 1] == '\''))
        return junta;
    const std::string previa = texto.substr(inicio, junta - 1 - inicio);
    const std::string previaMin = EnMinusculas(previa);

    // The piece's first word, and whether it is an article itself ("el Prat", "l'Hospitalet").
    size_t fin = nombre;
    while (fin < texto.size() && EsLetraUnion(texto[fin]))
        ++fin;
    const std::string primera = EnMinusculas(texto.substr(nombre, fin - nombre));
    const bool elidida = fin < texto.size() && texto[fin] == '\'';
    const bool suelta = elidida || (fin < texto.size() && texto[fin] == ' ');
    if (articulo) {
        if (!suelta || !EsArticuloSuelto(idioma, primera, elidida))
            return junta;
        const std::string unida = Contraccion(idioma, previaMin, primera, elidida);
        if (unida.empty() || nombre != junta)
            return junta;
        texto.replace(inicio, fin - inicio, ConMayusculas(unida, previa));
        return inicio;
    }

    if (const CArticuloEscrito* escrito = ArticuloEscrito(idioma, previaMin)) {
        const EFormaArticulo forma = FormaAnte(texto.c_str() + nombre, idioma, escrito->m_bFemenino);
        const std::string nuevo =
            ConMayusculas(ArticuloComo(idioma, escrito->m_pszPreposicion, escrito->m_bFemenino, forma), previa);
        if (nuevo == previa + " ")
            return junta;
        texto.replace(inicio, junta - inicio, nuevo);
        return inicio;
    }

    // The Catalan and French "de", and the French "que" and the words made with it, before a vowel
    // lose their e ("d'Aubert", "qu'Aubert", "lorsqu'Olympique").
    if (EsPalabraQueElide(idioma, previaMin) &&
        FormaAnte(texto.c_str() + nombre, idioma, false) == EFormaArticulo::Elidida) {
        texto.replace(inicio, junta - inicio, previa.substr(0, previa.size() - 1) + "'");
        return inicio;
    }
    return junta;
}

void UnirArticulosAlNombre(std::string& texto, const std::vector<CJuntaTexto>& juntas, int32_t idioma)
{
    size_t limite = texto.size();
    for (size_t i = juntas.size(); i-- > 0;) {
        // A junction inside words a later one rewrote is gone; one right at their start stays.
        if (juntas[i].m_nPos > limite)
            continue;
        const size_t desde = UnirArticuloAlNombre(texto, juntas[i].m_nPos, idioma, juntas[i].m_bArticulo);
        if (desde < limite)
            limite = desde;
    }
}
