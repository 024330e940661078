// Walking the strings of a multi-string text.
#include "core/enesimacadena.h"

#include <cstring>

const char* EnesimaCadena(const char* pszLista, int n)
{
    if (!pszLista)
        return "";
    const char* p = pszLista;
    for (int i = 0; i < n; ++i) {
        if (*p == '\0')
            return pszLista;  // the empty text, or the list ended: the first string
        p += std::strlen(p) + 1;
        if (*p == '\0')
            return pszLista;  // the empty string that ends the list
    }
    return p;
}
