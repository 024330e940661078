// One thing, one word: texts that name the same thing read alike in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "idiomas_prueba.h"
#include "texts/catalogo.h"
#include "texts/tablas.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_ar.h"
#include "texts/tx_comp_eu.h"
#include "texts/tx_klbwincaja.h"
#include "texts/tx_klbwinselecjug.h"
#include "texts/tx_klbwinfichaj_ofertas.h"
#include "texts/tx_klbwininfotvmerchandising.h"
#include "texts/tx_pantallascompinfo.h"

namespace {

// Windows-1252 text in small letters (the ASCII and the accented capitals), to compare words written
// in either case.
std::string Minusculas(const char* s)
{
    std::string r = s ? s : "";
    for (char& c : r) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
            c = static_cast<char>(u + 32);
    }
    return r;
}

bool TerminaEn(const char* s, const char* fin)
{
    const size_t n = std::strlen(s), m = std::strlen(fin);
    return n >= m && std::strcmp(s + n - m, fin) == 0;
}

// The kind of a competition's name key: "_SHORTNAME", "_NAME", or "" for a key that names none.
const char* ClaseDeNombre(const textos::SEntradaCatalogo& e)
{
    if (e.eTabla != textos::ETabla::Principal || std::strncmp(e.pszContexto, "tx_comp", 7) != 0 || e.bLista)
        return "";
    if (TerminaEn(e.pszClave, "_SHORTNAME"))
        return "_SHORTNAME";
    if (TerminaEn(e.pszClave, "_NAME"))
        return "_NAME";
    return "";
}

TEST(Terminos, LasLigasQueElEspanolLlamaIgualSeLlamanIgualEnCadaIdioma)
{
    // Leagues of several countries share a Spanish name ("Primera División" is Spain's, Holland's
    // and Belgium's first division): a language that gives one of them its own words gives them to
    // all, so that no country's division is left in Spanish.
    std::map<std::pair<std::string, std::string>, std::vector<size_t>> grupos;
    idiomas_prueba::Aplicar(textos::kIdiomaEspanol);
    for (size_t i = 0; i < textos::g_nCatalogo; ++i) {
        const char* clase = ClaseDeNombre(textos::g_aCatalogo[i]);
        if (*clase)
            grupos[{clase, *textos::g_aCatalogo[i].ppTextos}].push_back(i);
    }
    int compartidos = 0;
    for (int32_t idioma = textos::kIdiomaIngles; idioma <= textos::kIdiomaAleman; ++idioma) {
        idiomas_prueba::Aplicar(idioma);
        for (const auto& [clave, entradas] : grupos) {
            if (entradas.size() < 2)
                continue;
            ++compartidos;
            const char* primero = *textos::g_aCatalogo[entradas[0]].ppTextos;
            for (size_t k = 1; k < entradas.size(); ++k)
                EXPECT_STREQ(*textos::g_aCatalogo[entradas[k]].ppTextos, primero)
                    << "code " << idioma << ": " << textos::g_aCatalogo[entradas[k]].pszClave << " and "
                    << textos::g_aCatalogo[entradas[0]].pszClave << " are both \"" << clave.second << "\" in Spanish";
        }
    }
    idiomas_prueba::Restaurar();
    EXPECT_GT(compartidos, 0) << "no two competitions share a Spanish name: the check checks nothing";
}

TEST(Terminos, LaLeyendaDeLasOfertasNombraLasPrimasComoElFormulario)
{
    // The offers page's legend beside each clause icon and the offer form's boxes name the cup
    // bonuses by one term (the Spanish legend keeps its own wording).
    const struct {
        const char* const& leyenda;
        const char* const& formulario;
    } pares[] = {
        {tx_klbwinfichaj_ofertas::TX_ICONO_DESCRIPCION[7], tx_MIXED::TX_BONUS_CDOMESTICA},
        {tx_klbwinfichaj_ofertas::TX_ICONO_DESCRIPCION[8], tx_MIXED::TX_BONUS_CEUROPEA},
    };
    for (int32_t idioma = textos::kIdiomaIngles; idioma <= textos::kIdiomaAleman; ++idioma) {
        idiomas_prueba::Aplicar(idioma);
        for (const auto& p : pares)
            EXPECT_STREQ(p.leyenda, p.formulario) << "code " << idioma;
    }
    idiomas_prueba::Restaurar();
}

TEST(Terminos, LasTiendasYElCateringSeLlamanComoEnLaInformacionComercial)
{
    // The merchandising and catering screens' titles (and their finance menu entries) are the words
    // the commercial information screen heads their figures with: Catalan read "MERCHANDISING" and
    // "CATERING" there beside "INFO MARXANDATGE" and "INFO CÀTERING", French and German
    // "MERCHANDISING" beside "INFO PRODUITS DÉRIVÉS" and "FANARTIKEL-INFO".
    for (int32_t idioma = textos::kIdiomaEspanol; idioma <= textos::kIdiomaAleman; ++idioma) {
        idiomas_prueba::Aplicar(idioma);
        EXPECT_NE(std::strstr(tx_klbwininfotvmerchandising::TX_INFOMERCHAN, tx_MIXED::TX_MERCHANDISING), nullptr)
            << "code " << idioma << ": " << tx_MIXED::TX_MERCHANDISING << " beside "
            << tx_klbwininfotvmerchandising::TX_INFOMERCHAN;
        EXPECT_NE(std::strstr(tx_MIXED::TX_INFOCATERING, tx_MIXED::TX_CATERING), nullptr)
            << "code " << idioma << ": " << tx_MIXED::TX_CATERING << " beside " << tx_MIXED::TX_INFOCATERING;
    }
    idiomas_prueba::Restaurar();
}

TEST(Terminos, CadaCopaContinentalSeLlamaIgualEnTodasLasPantallas)
{
    // The heads and rows that name a continental cup (the end of a league's European places, the
    // cup's own pages, the cash book) use the cup's own name, in capitals or not: Catalan headed the
    // end-of-league screen's column "L. CAMPIONS" and the cup's pages "COPA D'EUROPA". The Spanish
    // captions keep their shorter wordings ("L. CAMPEONES", "INGRESOS COPA EUROPA").
    const struct {
        const char* const& nombre;
        std::vector<const char* const*> textos;
    } copas[] = {
        {tx_comp_eu::CEUROPA_NAME,
         {&tx_MIXED::TX_COPAEUR, &tx_comp::TX_JUEGANEUROPA, &tx_klbwincaja::TEXTO_INGRESOSCOPAEUROPA}},
        {tx_comp_eu::CUEFA_NAME, {&tx_comp::TX_JUEGANUEFA}},
        {tx_comp_eu::SCEUR_NAME, {&tx_MIXED::TX_SUPERCOPAEUROPA}},
    };
    for (int32_t idioma = textos::kIdiomaIngles; idioma <= textos::kIdiomaAleman; ++idioma) {
        idiomas_prueba::Aplicar(idioma);
        for (const auto& c : copas) {
            const std::string nombre = Minusculas(c.nombre);
            for (const char* const* pp : c.textos)
                EXPECT_NE(Minusculas(*pp).find(nombre), std::string::npos)
                    << "code " << idioma << ": \"" << *pp << "\" names no \"" << c.nombre << "\"";
        }
    }
    idiomas_prueba::Restaurar();
}

// The words of a text: its runs of letters (ASCII or accented), in small letters.
std::vector<std::string> Palabras(const char* s)
{
    std::vector<std::string> r;
    std::string actual;
    for (const char c : Minusculas(s) + ' ') {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || u >= 0xC0) {
            actual += c;
        } else if (!actual.empty()) {
            r.push_back(actual);
            actual.clear();
        }
    }
    return r;
}

TEST(Terminos, LosTitulosAlemanesDeLaInformacionDeCompeticionesNoTomanPalabrasInglesas)
{
    // The German titles of the competition information screens are German words ("GESAMTTABELLE",
    // "LIGAENDE"): the teams-in-competitions screen read "TEAMS IN WETTBEWERBEN". A word of three
    // letters or more that the English title has and the Spanish one lacks is English in German;
    // the names both languages take from Spanish ("BUNDESLIGA", "MANAGER") pass.
    int titulos = 0;
    for (size_t i = 0; i < textos::g_nCatalogo; ++i) {
        const textos::SEntradaCatalogo& e = textos::g_aCatalogo[i];
        if (e.eTabla != textos::ETabla::Principal || std::strcmp(e.pszContexto, "tx_pantallascompinfo") != 0 ||
            e.bLista)
            continue;
        idiomas_prueba::Aplicar(textos::kIdiomaEspanol);
        const std::vector<std::string> espanol = Palabras(*e.ppTextos);
        idiomas_prueba::Aplicar(textos::kIdiomaIngles);
        const std::vector<std::string> ingles = Palabras(*e.ppTextos);
        idiomas_prueba::Aplicar(textos::kIdiomaAleman);
        const std::string aleman = *e.ppTextos;
        ++titulos;
        for (const std::string& palabra : Palabras(aleman.c_str())) {
            const auto tiene = [&palabra](const std::vector<std::string>& v) {
                return std::find(v.begin(), v.end(), palabra) != v.end();
            };
            EXPECT_FALSE(palabra.size() >= 3 && tiene(ingles) && !tiene(espanol))
                << e.pszClave << ": \"" << palabra << "\" in \"" << aleman << "\"";
        }
    }
    idiomas_prueba::Restaurar();
    EXPECT_GT(titulos, 5) << "the competition information texts were not found";
}

// Two things, two words: the mid-table objective the board sets (its bonus on the board screen, the
// manager's history) is no name of the midfield line; German called both "Mittelfeld".
TEST(Terminos, ElObjetivoDeMitadDeTablaNoSeLlamaComoLaLineaDeMedios)
{
    for (int32_t idioma = textos::kIdiomaEspanol; idioma <= textos::kIdiomaAleman; ++idioma) {
        idiomas_prueba::Aplicar(idioma);
        const std::string medios = Minusculas(tx_klbwinselecjug::TX_MEDIOS);
        for (const char* objetivo :
             {tx_comp::TX_OBJETIVO_1[2], tx_comp::TX_OBJETIVO_2[1], tx_comp_ar::TEXTO_OBJETIVO_3[1]}) {
            EXPECT_NE(Minusculas(objetivo), medios) << "code " << idioma << ": " << objetivo;
        }
    }
    idiomas_prueba::Restaurar();
}

// The Argentine sheet names some things its own way (the "computadora", the "arquero", the "fecha"
// of a tournament, the "hinchas", the "plantel"): a text it takes from Spanish does not bring Spain's
// word back beside them. The gallery's note on a machine without 3D, the fans' dismissal, the empty
// scorers' chart ("jornada a jornada") and the second division's matchdays ("JORNADA 1" where the
// first division's read "FECHA 1") did. The contexts the sheet reads whole in Spanish (the
// online and multiplayer windows, the general options) and the texts listed keep their wording as
// the sheet has always had it.
TEST(Terminos, ElArgentinoNoVuelveALasPalabrasDeEspana)
{
    const std::vector<std::string> espana = {"ordenador", "ordenadores", "portero",   "porteros", "jornada",
                                             "jornadas",  "afici\xf3n",   "plantilla", "encajados", "encaja"};
    const std::vector<std::string> enEspanol = {"tx_Online", "tx_KLBWinMultiJugador", "tx_KLBWinMainOption"};
    const std::vector<std::string> comoSiempre = {"TX_PLANTILLAJOVENES",   "TX_GESTIONPLANTILLA",
                                                  "TX_AYUDAALINEACIONESAUTOMATICAS", "TX_AYUDAMANAGER",
                                                  "TX_AYUDAPRESIDENTE",    "TF_TitRuedaDP_Bocazas",
                                                  "TF_TxtRuedaDP_Moderado"};
    const auto esta = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    idiomas_prueba::Aplicar(textos::kIdiomaArgentino);
    size_t vistos = 0;
    for (size_t i = 0; i < textos::g_nCatalogo; ++i) {
        const textos::SEntradaCatalogo& e = textos::g_aCatalogo[i];
        if (e.eTabla != textos::ETabla::Principal || esta(enEspanol, e.pszContexto) || esta(comoSiempre, e.pszClave))
            continue;
        for (size_t k = 0; k < e.nElementos; ++k) {
            const char* texto = e.ppTextos[k];
            if (!texto)
                continue;
            ++vistos;
            for (const std::string& palabra : Palabras(texto))
                EXPECT_FALSE(esta(espana, palabra)) << e.pszContexto << "::" << e.pszClave << "[" << k << "]: \""
                                                    << palabra << "\" in \"" << texto << "\"";
        }
    }
    idiomas_prueba::Restaurar();
    EXPECT_GT(vistos, 1000u) << "the catalogue's texts were not found";
}

}  // namespace
