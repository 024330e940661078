// The bounded template filler: typed arguments, positional placeholders, and the language's
// articles joined to the texts put in.
#include "core/componertexto.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/articulos.h"
#include "texts/tablas.h"

namespace {

// Collects the composed text, the places where the arguments' texts begin, and writes it into a
// bounded buffer once the articles before them are joined as the language joins them.
class CSalidaCompuesta {
public:
    CSalidaCompuesta(char* destino, size_t tam) : m_pDestino(destino), m_nTam(tam) {}

    void Caracter(char c)
    {
        // Nothing past what the buffer can hold is kept (the joins only shorten or lengthen a few
        // bytes before a name, so a little room past the end keeps a cut text's last join right).
        if (m_sTexto.size() < m_nTam + 16)
            m_sTexto += c;
    }
    void Relleno(char c, int n)
    {
        for (int i = 0; i < n; ++i)
            Caracter(c);
    }
    void Texto(const char* texto, size_t largo)
    {
        for (size_t i = 0; i < largo; ++i)
            Caracter(texto[i]);
    }
    void Junta() { m_aJuntas.push_back({m_sTexto.size(), false}); }
    void Terminar()
    {
        if (m_nTam == 0)
            return;
        UnirArticulosAlNombre(m_sTexto, m_aJuntas, textos::principal::g_nIdioma);
        const size_t largo = std::min(m_sTexto.size(), m_nTam - 1);
        std::memcpy(m_pDestino, m_sTexto.data(), largo);
        m_pDestino[largo] = '\0';
    }

private:
    char* m_pDestino;
    size_t m_nTam;
    std::string m_sTexto;
    std::vector<CJuntaTexto> m_aJuntas;
};

// One argument written as its placeholder asks: width pads on the left (or
// on the right with '-'), '0' pads numbers with zeros. A text's start is a junction.
void EscribirArgumento(CSalidaCompuesta& salida, const CArgTexto& arg, char conversion, bool izquierda, bool ceros, int ancho)
{
    char numero[16];
    const char* texto = arg.m_pszTexto ? arg.m_pszTexto : "";
    if (arg.m_bEsNumero) {
        if (conversion == 'u')
            std::snprintf(numero, sizeof numero, "%u", static_cast<uint32_t>(arg.m_nNumero));
        else
            std::snprintf(numero, sizeof numero, "%d", static_cast<int>(arg.m_nNumero));
        texto = numero;
    }
    const size_t largo = std::strlen(texto);
    const int relleno = ancho > static_cast<int>(largo) ? ancho - static_cast<int>(largo) : 0;
    if (!izquierda) {
        if (ceros && arg.m_bEsNumero && texto[0] == '-') {
            salida.Caracter('-');
            salida.Relleno('0', relleno);
            salida.Texto(texto + 1, largo - 1);
            return;
        }
        salida.Relleno(ceros && arg.m_bEsNumero ? '0' : ' ', relleno);
    }
    if (!arg.m_bEsNumero)
        salida.Junta();
    salida.Texto(texto, largo);
    if (izquierda)
        salida.Relleno(' ', relleno);
}

}  // namespace

char* ComponerTexto(char* destino, size_t tam, const char* plantilla, const CArgTexto* args, int numArgs)
{
    CSalidaCompuesta salida(destino, tam);
    int siguiente = 0;
    const char* p = plantilla ? plantilla : "";
    while (*p) {
        if (*p != '%') {
            salida.Caracter(*p++);
            continue;
        }
        const char* inicio = p++;
        if (*p == '%') {
            salida.Caracter('%');
            ++p;
            continue;
        }
        // "%N$": the argument at place N (from 1), which lets a language take them in its own order.
        int plaza = 0;
        {
            const char* q = p;
            int n = 0;
            if (*q >= '1' && *q <= '9')
                while (*q >= '0' && *q <= '9' && n < 100)
                    n = n * 10 + (*q++ - '0');
            if (q != p && *q == '$' && n < 100) {
                plaza = n;
                p = q + 1;
            }
        }
        bool izquierda = false, ceros = false;
        while (*p == '-' || *p == '0') {
            if (*p == '-')
                izquierda = true;
            else
                ceros = true;
            ++p;
        }
        int ancho = 0;
        while (*p >= '0' && *p <= '9') {
            if (ancho < 1000)
                ancho = ancho * 10 + (*p - '0');
            ++p;
        }
        while (*p == 'l')
            ++p;
        const char conversion = *p;
        if (conversion == 's' || conversion == 'd' || conversion == 'i' || conversion == 'u') {
            ++p;
            const int indice = plaza ? plaza - 1 : siguiente++;
            if (args && indice < numArgs)
                EscribirArgumento(salida, args[indice], conversion, izquierda, ceros, ancho);
            continue;
        }
        // Not a placeholder that the templates use: kept as it stands.
        salida.Texto(inicio, static_cast<size_t>(p - inicio));
    }
    salida.Terminar();
    return destino;
}

char* AnexarTextoCompuesto(char* salida, size_t capacidad, const char* plantilla, const CArgTexto* args, int numArgs)
{
    if (capacidad == 0)
        return salida;
    const size_t largo = strnlen(salida, capacidad);
    if (largo + 1 >= capacidad)
        return salida;
    ComponerTexto(salida + largo, capacidad - largo, plantilla, args, numArgs);
    return salida;
}
