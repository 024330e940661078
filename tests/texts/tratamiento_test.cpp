// One way of addressing the manager in each language: every text of the tables and every notice
// and answer of the sample templates speaks to him in the form most of the language's screens
// take (German "Sie", French "vous", Italian and Catalan "tu", both Spanishes "tú"), so that no
// screen reads as if another game had been stitched in.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/plantillasavisos.h"
#include "idiomas_prueba.h"
#include "texts/catalogo.h"
#include "texts/tablas.h"
#include "tools/notices/avisosmuestra.h"

namespace {

// A Windows-1252 letter: the ASCII ones and the accented ones (0xC0 to 0xFF but the signs of
// multiplication and division), plus the sharp s.
bool EsLetra(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7) ||
           c == 0x8A || c == 0x9A || c == 0x8C || c == 0x9C;
}

char Minuscula(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<char>(c + 32);
    return static_cast<char>(c);
}

// A word of a text, with what touches it: whether it starts a sentence, and the sign after it.
struct SPalabra {
    std::string sTal;        // as written
    std::string sMinusculas;
    bool bInicio;            // first of the text, or after '.', '!', '?', ':', a line break
    char cSiguiente;         // the byte right after the word ('\0' at the end)
};

std::vector<SPalabra> Palabras(const std::string& texto)
{
    std::vector<SPalabra> r;
    bool inicio = true;
    for (size_t i = 0; i < texto.size();) {
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        if (!EsLetra(c)) {
            if (std::strchr(".!?:\n", static_cast<char>(c)) || c == 0xBF || c == 0xA1)
                inicio = true;
            ++i;
            continue;
        }
        SPalabra p;
        p.bInicio = inicio;
        while (i < texto.size() && EsLetra(static_cast<unsigned char>(texto[i]))) {
            p.sTal += texto[i];
            p.sMinusculas += Minuscula(static_cast<unsigned char>(texto[i]));
            ++i;
        }
        p.cSiguiente = i < texto.size() ? texto[i] : '\0';
        r.push_back(p);
        inicio = false;
    }
    return r;
}

// The words that give away the other form of address in a language (small letters, Windows-1252),
// and the form the language keeps.
struct SRegistro {
    int32_t nIdioma;
    const char* pszForma;
    std::set<std::string> aPalabras;     // in any case
    std::set<std::string> aMayusculas;   // only so written and inside a sentence (Italian "Lei")
    bool bImperativoConPronombre;        // French: a verb joined to its pronoun not in "-ez"/"-ons"
};

// Spanish and Argentine take "tú", as the screens' own texts do: no "vos" and none of its verb forms.
const std::set<std::string> kVoseo = {
    "vos", "sos", "pod\xE9s", "ten\xE9s", "quer\xE9s", "sab\xE9s", "deb\xE9s", "hac\xE9s", "pon\xE9s",
    "volv\xE9s", "eleg\xEDs", "dec\xEDs", "prefer\xEDs", "ven\xEDs", "sal\xEDs", "segu\xEDs",
    "contrat\xE1", "revis\xE1", "prepar\xE1", "hac\xE9", "mejor\xE1", "pag\xE1", "retir\xE1", "acept\xE1",
    "rechaz\xE1", "insist\xED", "encarg\xE1", "rescind\xED", "ampli\xE1", "cubr\xED", "busc\xE1", "volv\xE9",
    "eleg\xED", "ten\xE9", "pon\xE9", "ven\xED", "sal\xED", "dec\xED", "mir\xE1", "and\xE1", "fijate",
    "borralo", "ponelo", "ofrecele", "subile", "bajale", "aseguralo", "olvidalo"};

const std::vector<SRegistro> kRegistros = {
    {textos::kIdiomaEspanol, "t\xFA", kVoseo, {}, false},
    {textos::kIdiomaArgentino, "t\xFA", kVoseo, {}, false},
    {textos::kIdiomaAleman, "Sie",
     {"du", "dich", "dir", "dein", "deine", "deinen", "deinem", "deiner", "deines", "euch", "euer", "eure",
      "euren", "eurem", "eurer", "eures", "kannst", "hast", "bist", "willst", "musst", "sollst", "darfst",
      "wirst", "m\xF6" "chtest", "wei\xDF" "t"},
     {}, false},
    {textos::kIdiomaFrances, "vous", {"tu", "toi", "ton", "ta", "tes", "te"}, {}, true},
    {textos::kIdiomaItaliano, "tu",
     {"voi", "vostro", "vostra", "vostri", "vostre"}, {"Lei", "Suo", "Sua", "Suoi", "Sue"}, false},
    {textos::kIdiomaCatalan, "tu",
     {"vost\xE8", "vost\xE8s", "v\xF3s", "us", "vosaltres", "vostre", "vostra", "vostres"}, {}, false},
};

// The words of `texto` that break the language's form, for the message; empty when it keeps it.
std::string Faltas(const SRegistro& r, const std::string& texto)
{
    std::string faltas;
    const std::vector<SPalabra> palabras = Palabras(texto);
    // A text of one word is a label or an abbreviation (the French "TA" of a coach's role).
    if (palabras.size() == 1)
        return faltas;
    for (size_t i = 0; i < palabras.size(); ++i) {
        const SPalabra& p = palabras[i];
        bool falta = r.aPalabras.count(p.sMinusculas) > 0 || (!p.bInicio && r.aMayusculas.count(p.sTal) > 0);
        // French "t'" before a vowel ("t'a fait"): the elided "te".
        const bool apostrofo = p.cSiguiente == '\'' || p.cSiguiente == '\x92';
        if (r.nIdioma == textos::kIdiomaFrances && p.sMinusculas == "t" && apostrofo)
            falta = true;
        // A French verb joined to its object in the "tu" imperative ("Offre-lui", "Mets-le"), not
        // "Offrez-lui" nor "Allons-y".
        if (r.bImperativoConPronombre && p.cSiguiente == '-' && i + 1 < palabras.size()) {
            static const std::set<std::string> kPronombres = {"lui", "le", "la", "les", "moi", "nous", "en", "y"};
            const std::string& v = p.sMinusculas;
            const bool formal = v == "faites" || v == "dites" ||
                                (v.size() >= 2 && v.compare(v.size() - 2, 2, "ez") == 0) ||
                                (v.size() >= 3 && v.compare(v.size() - 3, 3, "ons") == 0);
            if (kPronombres.count(palabras[i + 1].sMinusculas) && !formal && v != "t" && v != "est")
                falta = true;
        }
        if (falta)
            faltas += (faltas.empty() ? "" : ", ") + p.sTal;
    }
    return faltas;
}

}  // namespace

// The cases of the check itself: what it must catch and what it must let pass in each language.
TEST(Tratamiento, LaComprobacionDistingueLasFormas)
{
    const struct {
        int32_t nIdioma;
        const char* pszTexto;
        bool bFalta;
    } kCasos[] = {
        {textos::kIdiomaAleman, "Der Vorstand entl\xE4sst dich. Du bist gefeuert.", true},
        {textos::kIdiomaAleman, "Die Fans sind mit deiner Arbeit unzufrieden.", true},
        {textos::kIdiomaAleman, "Sie haben das Spiel verlassen, mit Ihrem Verein.", false},
        // "ihr" of a team or of a woman is no address.
        {textos::kIdiomaAleman, "Die Spieler und ihr Trainer.", false},
        {textos::kIdiomaFrances, "{LE} t'a fait une offre d'emploi.", true},
        {textos::kIdiomaFrances, "Offre-lui 10 % de salaire en plus.", true},
        {textos::kIdiomaFrances, "Tu es renvoy\xE9.", true},
        {textos::kIdiomaFrances, "Offrez-lui 10 % de salaire en plus. Allons-y. Faites-en une.", false},
        {textos::kIdiomaFrances, "Est-ce que le joueur a-t-il sign\xE9 ?", false},
        {textos::kIdiomaItaliano, "Il giocatore non ti ha risposto: la tua squadra.", false},
        {textos::kIdiomaItaliano, "Il direttore Le mostrer\xE0 la Sua squadra.", true},
        {textos::kIdiomaItaliano, "Lei ha vinto.", false},
        {textos::kIdiomaCatalan, "Un observador us mostrar\xE0 la t\xE0" "ctica.", true},
        {textos::kIdiomaCatalan, "Un observador et mostrar\xE0 la t\xE0" "ctica.", false},
        {textos::kIdiomaArgentino, "Pod\xE9s gestionar vos mismo los carteles.", true},
        {textos::kIdiomaArgentino, "Borralo y volv\xE9 a arrancar el juego.", true},
        {textos::kIdiomaArgentino, "Puedes gestionar t\xFA mismo los carteles. Est\xE1s despedido.", false},
    };
    for (const auto& c : kCasos) {
        const SRegistro* r = nullptr;
        for (const SRegistro& x : kRegistros)
            if (x.nIdioma == c.nIdioma)
                r = &x;
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(!Faltas(*r, c.pszTexto).empty(), c.bFalta) << c.pszTexto;
    }
}

// Every text of both tables, in every language that has a form to keep.
TEST(Tratamiento, CadaTextoDeLasTablasTrataAlManagerComoSuIdioma)
{
    size_t vistos = 0;
    for (const SRegistro& r : kRegistros) {
        idiomas_prueba::Aplicar(r.nIdioma);
        for (size_t i = 0; i < textos::g_nCatalogo; ++i) {
            const textos::SEntradaCatalogo& e = textos::g_aCatalogo[i];
            for (size_t k = 0; k < e.nElementos; ++k) {
                const std::string texto = idiomas_prueba::Lista(e.ppTextos[k]);
                ++vistos;
                const std::string faltas = Faltas(r, texto);
                const std::string elemento = e.bLista ? "#" + std::to_string(k) : "";
                EXPECT_EQ(faltas, "") << "code " << r.nIdioma << " speaks as \"" << r.pszForma << "\": "
                                      << e.pszContexto << "::" << e.pszClave << elemento << " reads \"" << texto
                                      << "\"";
            }
        }
    }
    idiomas_prueba::Restaurar();
    EXPECT_GT(vistos, 10000u);
}

// Every notice and answer of the sample templates, in Spanish and in each language's own file.
TEST(Tratamiento, CadaAvisoYRespuestaTrataAlManagerComoSuIdioma)
{
    for (const SRegistro& r : kRegistros) {
        CPlantillasAvisos tabla;
        if (r.nIdioma == textos::kIdiomaEspanol)
            CrearPlantillasMuestra(tabla);
        else
            ASSERT_TRUE(CrearPlantillasMuestraIdioma(tabla, r.nIdioma)) << "code " << r.nIdioma;
        // Argentine Spanish gives only the texts that read otherwise there; the others gave all.
        EXPECT_GT(tabla.GetNum(), r.nIdioma == textos::kIdiomaArgentino ? 5 : 100) << "code " << r.nIdioma;
        for (const CPlantillaAviso& p : tabla)
            for (const char* variante : p.m_aVariantes)
                EXPECT_EQ(Faltas(r, variante), "") << "code " << r.nIdioma << " speaks as \"" << r.pszForma
                                                   << "\": notice " << p.m_nTipo << " reads \"" << variante << "\"";
    }
}
