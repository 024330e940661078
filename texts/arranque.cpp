// Start-up of the text tables: the language choice of each table and the order in which they are set.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/win/teclado.h"
#include "texts/catalogo.h"
#include "texts/idioma.h"
#include "texts/tablas.h"
#include "texts/textos.h"

// One empty string, then the list's end.
const char textos::g_szTextoVacio[2] = {'\0', '\0'};
const char textos::g_szTextoDesconocido[5] = {'<', '?', '>', '\0', '\0'};

// Spanish until the choice: the pointers are constant-initialized to it too.
int32_t textos::principal::g_nIdioma = textos::kIdiomaEspanol;
int32_t textos::edicion::g_nIdioma = textos::kIdiomaEspanol;

namespace {

// Constant-initialized, so valid whenever the first start-up step runs.
bool s_bPrincipalHecha = false;
bool s_bEdicionHecha = false;

}  // namespace

namespace {

const char* Entorno(const char* pszNombre)
{
    return std::getenv(pszNombre);
}

}  // namespace

void textos::principal::SeleccionarIdioma()
{
    g_nIdioma = CodigoIdiomaArranque(&GetAsyncKeyState, &Entorno);
}

void textos::principal::Inicializar()
{
    if (s_bPrincipalHecha)
        return;
    s_bPrincipalHecha = true;
    SeleccionarIdioma();
    AplicarIdiomaJuego(g_nIdioma);
}

void textos::principal::AplicarIdiomaJuego(int32_t nIdioma)
{
    // The Spanish texts of the contexts a language may leave empty (the competitions' names, the
    // sponsor window and its terms, the shop's tooltips), then the language over them.
    auto conRespaldo = [](const SEntradaCatalogo& e) {
        if (e.eTabla != ETabla::Principal)
            return false;
        if (std::strncmp(e.pszContexto, "tx_comp", 7) == 0)
            return true;
        static const char* const aContextos[] = {"tx_KLBWinOfertasSponsors", "tx_KLBSponsors",
                                                 "tx_cklbwinmerchandising"};
        for (const char* pszContexto : aContextos)
            if (std::strcmp(e.pszContexto, pszContexto) == 0)
                return true;
        return false;
    };
    std::vector<const char*> espanol;
    AplicarIdioma(kIdiomaEspanol);
    for (size_t i = 0; i < g_nCatalogo; ++i)
        if (conRespaldo(g_aCatalogo[i]))
            espanol.insert(espanol.end(), g_aCatalogo[i].ppTextos, g_aCatalogo[i].ppTextos + g_aCatalogo[i].nElementos);
    AplicarIdioma(nIdioma);
    size_t k = 0;
    for (size_t i = 0; i < g_nCatalogo; ++i) {
        const SEntradaCatalogo& e = g_aCatalogo[i];
        if (!conRespaldo(e))
            continue;
        // The table's pointers are the texts' own variables, which the tables set.
        auto** textos = const_cast<const char**>(e.ppTextos);
        for (size_t j = 0; j < e.nElementos; ++j, ++k)
            if (textos[j] && textos[j][0] == '\0' && espanol[k] && espanol[k][0] != '\0')
                textos[j] = espanol[k];
    }
}

void textos::edicion::SeleccionarIdioma()
{
    // The edition table asks the keys again: a key released in between leaves
    // the edition texts in another language than the rest.
    g_nIdioma = CodigoIdiomaArranque(&GetAsyncKeyState, &Entorno);
}

void textos::edicion::Inicializar()
{
    if (s_bEdicionHecha)
        return;
    s_bEdicionHecha = true;
    SeleccionarIdioma();
    AplicarIdioma(g_nIdioma);
}

void textos::ArrancarTextos()
{
    principal::Inicializar();
    edicion::Inicializar();
}

bool textos::TextosArrancados()
{
    return s_bPrincipalHecha && s_bEdicionHecha;
}

namespace {

struct CArranquePrincipal {
    CArranquePrincipal() { textos::principal::Inicializar(); }
};
struct CArranqueEdicion {
    CArranqueEdicion() { textos::edicion::Inicializar(); }
};

// Lower priorities are built first, and all before the objects of default
// priority; 102 is left to the number-and-unit formatters.
__attribute__((init_priority(101))) const CArranquePrincipal s_arranquePrincipal;
__attribute__((init_priority(103))) const CArranqueEdicion s_arranqueEdicion;

}  // namespace
