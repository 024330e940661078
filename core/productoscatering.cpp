// The catering's product names and the product lists the notices keep.
#include "core/productoscatering.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/aviso.h"
#include "core/formato.h"
#include "platform/win/cadenas.h"
#include "texts/tx_klbwincatering.h"

namespace {

// Names the catering products and keeps lists of them in notices in two forms at once: the product
// numbers and the finished sentence. ProductosCateringAviso writes both, and
// TextoProductosGuardados parses the numbers to build the sentence again in the language in force.
// A product's number is its index here, so reordering the entries would change what stored notices
// say.
const char* const (*const kNombresCatering[kProductosCatering])[2] = {
    &tx_klbwincatering::TX_CFT_REFRESCO,  &tx_klbwincatering::TX_CFT_AGUA,       &tx_klbwincatering::TX_CFT_CAFE,
    &tx_klbwincatering::TX_CFT_TE,        &tx_klbwincatering::TX_CFT_SANDWICH,   &tx_klbwincatering::TX_CFT_PERRITO,
    &tx_klbwincatering::TX_CFT_FISHCHIPS, &tx_klbwincatering::TX_CFT_FRUTOSECOS, &tx_klbwincatering::TX_CFT_PTTFRITAS,
    &tx_klbwincatering::TX_CFT_HAMBURGUESA, &tx_klbwincatering::TX_CFT_PIZZA,    &tx_klbwincatering::TX_CFT_TARTA,
    &tx_klbwincatering::TX_CFT_ENSALADA,  &tx_klbwincatering::TX_CFT_PESCADO,    &tx_klbwincatering::TX_CFT_CARNE,
    &tx_klbwincatering::TX_CFT_PASTA,
};

// The names of a list in the language in force, as the notice's sentence takes them.
std::string ListaProductos(const int* productos, int n, bool puntos)
{
    std::string texto;
    int puestos = 0;
    for (int i = 0; i < n; ++i) {
        const char* nombre = NombreProductoCatering(productos[i], true);
        // Depends on the names put so far, not on i, so a skipped first name leaves no comma at
        // the start.
        const char* separador = puestos ? ", " : "";
        // A longer language's names may not all fit the notice's text.
        if (!*nombre || texto.size() + std::strlen(separador) + std::strlen(nombre) > CNXAviso::kMaxTexto)
            continue;
        texto += separador;
        texto += nombre;
        ++puestos;
    }
    if (puntos && texto.size() + 3 <= CNXAviso::kMaxTexto)
        texto += "...";
    if (!texto.empty())
        texto[0] = static_cast<char>(MayusculaAnsi(static_cast<unsigned char>(texto[0])));
    return texto;
}

}  // namespace

const char* NombreProductoCatering(int p, bool enFrase)
{
    if (p < 0 || p >= kProductosCatering)
        return "";
    // Index 1 is the form used inside a sentence, 0 the other. A missing name becomes "", so
    // callers can measure the result without a null test.
    const char* nombre = (*kNombresCatering[p])[enFrase ? 1 : 0];
    return nombre ? nombre : "";
}

char* ProductosCateringAviso(char* buffer, const int* productos, int n, bool puntos)
{
    std::string referencia;
    for (int i = 0; i < n; ++i) {
        if (productos[i] < 0 || productos[i] >= kProductosCatering)
            continue;
        if (!referencia.empty())
            referencia += ',';
        referencia += std::to_string(productos[i]);
    }
    if (puntos)
        referencia += '+';
    // Products 0 and 5 with puntos give the reference "0,5+", followed by the separator and the
    // sentence. As the sentence comes last, the cut to kMaxTexto shortens it before it touches the
    // numbers.
    std::string forma{kMarcaCifraAviso, 'B'};
    forma += referencia;
    forma += kSeparadorAviso;
    forma += ListaProductos(productos, n, puntos);
    lstrcpynA(buffer, forma.c_str(), CNXAviso::kMaxTexto + 1);
    return buffer;
}

const char* TextoProductosGuardados(char* buffer, const char* referencia)
{
    if (!referencia)
        return nullptr;
    int productos[kProductosCatering];
    int n = 0;
    bool puntos = false;
    const char* p = referencia;
    while (*p) {
        if (*p == '+' && p[1] == '\0') {
            puntos = true;
            break;
        }
        int valor = 0, cifras = 0;
        // Three digits at most keep valor below 1000, so it cannot overflow; a fourth digit is
        // refused below as a bad separator.
        while (*p >= '0' && *p <= '9' && cifras < 3) {
            valor = valor * 10 + (*p++ - '0');
            ++cifras;
        }
        // The test on n comes before the store and keeps the array within bounds. "3,12+" gives 3
        // and 12 with puntos set, while "3+5" fails here, because a "+" before the end is not a
        // digit.
        if (cifras == 0 || valor >= kProductosCatering || n == kProductosCatering)
            return nullptr;
        productos[n++] = valor;
        if (*p == ',')
            ++p;
        else if (*p && *p != '+')
            return nullptr;
    }
    if (n == 0)
        return nullptr;
    const std::string texto = ListaProductos(productos, n, puntos);
    lstrcpynA(buffer, texto.c_str(), kTamTexto);
    return buffer;
}
