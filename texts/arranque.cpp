// Start-up of the text tables: the language choice of each table and the order in which they are set.
#include "platform/win/teclado.h"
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

void textos::principal::SeleccionarIdioma()
{
    g_nIdioma = CodigoIdiomaTeclas(&GetAsyncKeyState);
}

void textos::principal::Inicializar()
{
    if (s_bPrincipalHecha)
        return;
    s_bPrincipalHecha = true;
    SeleccionarIdioma();
    AplicarIdioma(g_nIdioma);
}

void textos::edicion::SeleccionarIdioma()
{
    // The edition table asks the keys again: a key released in between leaves
    // the edition texts in another language than the rest.
    g_nIdioma = CodigoIdiomaTeclas(&GetAsyncKeyState);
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
