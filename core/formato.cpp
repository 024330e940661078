// Small text, number and folder helpers: numbers, ordinals, random draws,
// text copies, capitalised texts, emptying folders.
#include "core/formato.h"

#include <cstdio>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "core/contrato.h"
#include "core/enlacecompeticiones.h"
#include "core/productoscatering.h"
#include "core/textodinero.h"
#include "platform/lienzo/cadena.h"
#include "platform/win/busqueda.h"
#include "platform/win/cadenas.h"
#include "platform/win/crt.h"
#include "platform/win/ficheros.h"
#include "texts/catalogo.h"
#include "texts/tx_dinero.h"
#include "texts/tx_noticias.h"

const char* FormatoComprobado(const char* formato, const char* conversiones, const char* porDefecto)
{
    if (!formato)
        return porDefecto;
    const std::size_t esperadas = std::strlen(conversiones);
    std::size_t n = 0;
    for (const char* c = formato; *c; ++c) {
        if (*c != '%')
            continue;
        ++c;
        if (*c == '%')
            continue;
        if (n >= esperadas || *c != conversiones[n])
            return porDefecto;
        ++n;
    }
    return n == esperadas ? formato : porDefecto;
}

char* NumeroATexto(char* buffer, uint32_t n)
{
    std::snprintf(buffer, kTamTexto, "%u", n);
    return buffer;
}

char* NumeroConSignoATexto(char* buffer, int32_t n)
{
    std::snprintf(buffer, kTamTexto, "%d", n);
    return buffer;
}

char* FormatoPeso(char* buffer, uint32_t kg)
{
    std::snprintf(buffer, kTamTexto, "%u kg", kg);
    return buffer;
}

char* FormatoAltura(char* buffer, uint32_t cm)
{
    std::snprintf(buffer, kTamTexto, "%u,%02u m", cm / 100, cm % 100);
    return buffer;
}

char* FormatoOrdinal(char* buffer, uint32_t n)
{
    // The language's forms: the numbers 1 to 4 themselves, then a last digit of 1 to 3 outside
    // the teens, then any number; a form the language leaves empty gives way to the next.
    const char* const* formas = tx_dinero::TX_ORDINAL;
    const char* forma = nullptr;
    auto tomar = [&](int i) {
        if (!forma && formas[i] && *formas[i])
            forma = formas[i];
    };
    if (n >= 1 && n <= 4)
        tomar(3 + static_cast<int>(n));
    if (n % 10 >= 1 && n % 10 <= 3 && n % 100 / 10 != 1)
        tomar(static_cast<int>(n % 10));
    tomar(0);
    std::snprintf(buffer, kTamTexto, forma ? forma : "%u\xBA", n);
    return buffer;
}

namespace {

// A letter of Windows-1252: the ASCII ones and the accented ones from 0xC0 (but the signs x and ÷).
bool EsLetra1252(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= 0xC0 && u != 0xD7 && u != 0xF7);
}

}  // namespace

char* MayusculasConOrdinales(char* texto)
{
    if (!texto)
        return texto;
    const std::string original = texto;
    CharUpperA(texto);
    for (size_t i = 1; i < original.size(); ++i) {
        if (original[i - 1] < '0' || original[i - 1] > '9')
            continue;
        size_t fin = i;
        while (fin < original.size() && EsLetra1252(original[fin]))
            ++fin;
        const size_t letras = fin - i;
        if (letras == 0 || letras > 2)
            continue;
        bool minusculas = true;
        for (size_t k = i; k < fin; ++k)
            minusculas = minusculas && original[k] != texto[k];
        if (minusculas)
            for (size_t k = i; k < fin; ++k)
                texto[k] = original[k];
    }
    return texto;
}

std::string CopiaMayusculasConOrdinales(const char* texto)
{
    std::string r = texto ? texto : "";
    MayusculasConOrdinales(r.data());
    return r;
}

char* FormatoMinuto(char* buffer, uint32_t minuto)
{
    std::snprintf(buffer, kTamTexto, FormatoComprobado(tx_dinero::TX_MINUTO, "u", "%u'"), minuto);
    return buffer;
}

char* EtiquetaConValor(char* buffer, const char* etiqueta, const char* valor)
{
    const char* dosPuntos = tx_dinero::TX_DOS_PUNTOS && *tx_dinero::TX_DOS_PUNTOS ? tx_dinero::TX_DOS_PUNTOS : ":";
    if (valor && *valor)
        std::snprintf(buffer, kTamTexto, "%s%s %s", etiqueta ? etiqueta : "", dosPuntos, valor);
    else
        std::snprintf(buffer, kTamTexto, "%s%s", etiqueta ? etiqueta : "", dosPuntos);
    return buffer;
}

char* CifraAviso(char* buffer, ECifraAviso tipo, int64_t valor)
{
    std::snprintf(buffer, kTamTexto, "%c%c%lld", kMarcaCifraAviso, static_cast<char>(tipo),
                  static_cast<long long>(valor));
    return buffer;
}

namespace {

// Largest element number a kept key may give (far above any table's size).
constexpr uint64_t kMaxElementoClave = 1000000;

// A whole decimal number from `texto` to `fin`: digits only (after a minus sign when `conSigno`),
// at least one, from -maximo-1 to `maximo`; false for anything else.
bool LeerDecimal(const char* texto, const char* fin, bool conSigno, uint64_t maximo, int64_t& valor)
{
    const bool negativo = conSigno && texto < fin && *texto == '-';
    if (negativo) {
        ++texto;
        ++maximo;
    }
    if (texto == fin)
        return false;
    uint64_t n = 0;
    for (; texto < fin; ++texto) {
        if (*texto < '0' || *texto > '9')
            return false;
        const uint64_t cifra = static_cast<uint64_t>(*texto - '0');
        if (n > (maximo - cifra) / 10)
            return false;
        n = n * 10 + cifra;
    }
    valor = static_cast<int64_t>(negativo ? 0 - n : n);
    return true;
}

// The catalogue's entry and element of a key of the tables, by the key's own pointer; false for a
// pointer that is no key.
bool EntradaDeClave(const char* const* clave, const textos::SEntradaCatalogo*& entrada, size_t& elemento)
{
    const std::less<const char* const*> antes;
    for (size_t i = 0; i < textos::g_nCatalogo; ++i) {
        const textos::SEntradaCatalogo& e = textos::g_aCatalogo[i];
        if (!e.ppTextos || antes(clave, e.ppTextos) || !antes(clave, e.ppTextos + e.nElementos))
            continue;
        entrada = &e;
        elemento = static_cast<size_t>(clave - e.ppTextos);
        return true;
    }
    return false;
}

// The text a kept key names now ("tx_lesion.Texto_NombreLesion.3"), null when no key has that name.
const char* TextoDeClaveGuardada(const std::string& nombre)
{
    const size_t p1 = nombre.find('.');
    const size_t p2 = p1 == std::string::npos ? p1 : nombre.find('.', p1 + 1);
    if (p2 == std::string::npos || p2 + 1 >= nombre.size())
        return nullptr;
    const std::string contexto = nombre.substr(0, p1), clave = nombre.substr(p1 + 1, p2 - p1 - 1);
    int64_t numero = 0;
    if (!LeerDecimal(nombre.c_str() + p2 + 1, nombre.c_str() + nombre.size(), false, kMaxElementoClave, numero))
        return nullptr;
    const size_t elemento = static_cast<size_t>(numero);
    for (size_t i = 0; i < textos::g_nCatalogo; ++i) {
        const textos::SEntradaCatalogo& e = textos::g_aCatalogo[i];
        if (e.ppTextos && elemento < e.nElementos && contexto == e.pszContexto && clave == e.pszClave)
            return e.ppTextos[elemento] ? e.ppTextos[elemento] : "";
    }
    return nullptr;
}

// A noun as the language in force writes it inside a sentence (TX_SUSTANTIVO_EN_FRASE): in lower
// case, or with its first letter a capital (German).
char* SustantivoEnFrase(char* texto)
{
    CharLowerA(texto);
    const char* forma = tx_dinero::TX_SUSTANTIVO_EN_FRASE;
    if (forma && forma[0] == 'A')
        texto[0] = static_cast<char>(MayusculaAnsi(static_cast<unsigned char>(texto[0])));
    return texto;
}

// The kept form "mark, kind, reference, separator, text" into the buffer, the text cut to fit.
char* FormaGuardada(char* buffer, char tipo, const std::string& referencia, const char* texto)
{
    std::string forma{kMarcaCifraAviso, tipo};
    forma += referencia;
    forma += kSeparadorAviso;
    forma += texto ? texto : "";
    lstrcpynA(buffer, forma.c_str(), kTamTexto);
    return buffer;
}

// Whether a kept form's kind is a word, a competition, contract terms or the catering's products (the
// rest are figures).
bool EsFormaDePalabra(char tipo)
{
    return tipo == 'T' || tipo == 't' || tipo == 'K' || tipo == 'C' || tipo == 'B';
}

// A kept word or competition as it reads now; null for a text that is no such kept form.
const char* PalabraMostrada(char* buffer, const char* texto)
{
    const char tipo = texto[1];
    if (!EsFormaDePalabra(tipo))
        return nullptr;
    const char* separador = std::strchr(texto + 2, kSeparadorAviso);
    if (!separador || separador == texto + 2)
        return nullptr;
    const std::string referencia(texto + 2, separador);
    const char* ahora = nullptr;
    char terminos[kTamTexto];
    if (tipo == 'K') {
        int64_t id = 0;
        if (referencia.size() > 9 ||
            !LeerDecimal(referencia.c_str(), referencia.c_str() + referencia.size(), false, UINT32_MAX, id))
            return nullptr;
        // A notice names it inside a sentence: as running text writes it.
        CCompeticion* c = BuscarCompeticionPorId(static_cast<uint32_t>(id));
        ahora = c ? NombreDeCompeticion(c) : nullptr;
        if (const char* enFrase = c ? CompeticionEnFrase(static_cast<uint32_t>(id)) : nullptr)
            ahora = enFrase;
    } else if (tipo == 'C') {
        // Contract terms worded now (a malformed reference reads as it was kept).
        ahora = TextoContratoGuardado(terminos, referencia.c_str());
    } else if (tipo == 'B') {
        // The catering's products named now (a malformed reference reads as it was kept).
        ahora = TextoProductosGuardados(terminos, referencia.c_str());
    } else {
        ahora = TextoDeClaveGuardada(referencia);
    }
    // The text kept beside stands for a key or a competition this game does not have.
    lstrcpynA(buffer, ahora && *ahora ? ahora : separador + 1, kTamTexto);
    if (tipo == 't' && ahora && *ahora)
        SustantivoEnFrase(buffer);
    return buffer;
}

}  // namespace

char* PalabraAviso(char* buffer, const char* const& texto, bool minusculas)
{
    const textos::SEntradaCatalogo* entrada = nullptr;
    size_t elemento = 0;
    char ahora[kTamTexto];
    lstrcpynA(ahora, texto ? texto : "", kTamTexto);
    if (minusculas)
        SustantivoEnFrase(ahora);
    if (!EntradaDeClave(&texto, entrada, elemento)) {
        std::snprintf(buffer, kTamTexto, "%s", ahora);
        return buffer;
    }
    const std::string referencia =
        std::string(entrada->pszContexto) + "." + entrada->pszClave + "." + std::to_string(elemento);
    return FormaGuardada(buffer, minusculas ? 't' : 'T', referencia, ahora);
}

char* CompeticionAviso(char* buffer, uint32_t id, const char* nombre)
{
    return FormaGuardada(buffer, 'K', std::to_string(id), nombre);
}

const char* CompeticionEnFrase(uint32_t id)
{
    // TF_NOMBRES_EN_FRASE: the four cups of Portugal, Scotland, the Netherlands and Belgium, then
    // the summer tournaments 8001 to 8012.
    int i = -1;
    if (id >= 3007 && id <= 3010)
        i = static_cast<int>(id - 3007);
    else if (id >= 8001 && id <= 8012)
        i = static_cast<int>(id - 8001) + 4;
    if (i < 0)
        return nullptr;
    const char* t = tx_noticias::TF_NOMBRES_EN_FRASE[i];
    return t && *t ? t : nullptr;
}

const char* TextoAvisoMostrado(char* buffer, const char* texto)
{
    if (!texto || texto[0] != kMarcaCifraAviso || !texto[1] || !texto[2])
        return texto;
    // A word's form is read as a word or kept as it is; only a figure's form is read as a number.
    if (EsFormaDePalabra(texto[1])) {
        const char* palabra = PalabraMostrada(buffer, texto);
        return palabra ? palabra : texto;
    }
    const char* cifras = texto + 2;
    int64_t valor = 0;
    if (!LeerDecimal(cifras, cifras + std::strlen(cifras), true, INT64_MAX, valor))
        return texto;
    switch (static_cast<ECifraAviso>(texto[1])) {
    case ECifraAviso::Ordinal:
        if (valor < 0 || valor > UINT32_MAX)
            return texto;
        return FormatoOrdinal(buffer, static_cast<uint32_t>(valor));
    case ECifraAviso::Numero: {
        if (valor < 0 || valor > UINT32_MAX)
            return texto;
        // The game's grouping, then the language's separators (as a notice's {F1}).
        std::snprintf(buffer, kTamTexto, "%s", CStrBase().FormatNumber(static_cast<uint32_t>(valor)));
        return SeparadoresIdioma(buffer);
    }
    case ECifraAviso::Pesetas:
        return TextoDineroFrase(buffer, static_cast<double>(valor));
    }
    return texto;
}

char* CopiarCadena256(char* destino, const char* origen)
{
    int n = 0;
    if (origen) {
        // Up to and including the empty string that ends the list.
        while (n < kTamTexto) {
            const char c = origen[n];
            destino[n++] = c;
            if (c == '\0' && (n == 1 || origen[n - 2] == '\0'))
                break;
        }
    }
    if (n < kTamTexto)
        std::memset(destino + n, 0, static_cast<std::size_t>(kTamTexto - n));
    return destino;
}

char* Capitalizar(char* buffer, const char* texto)
{
    lstrcpynA(buffer, texto ? texto : "", kTamTexto);
    CharLowerA(buffer);
    buffer[0] = static_cast<char>(MayusculaAnsi(static_cast<unsigned char>(buffer[0])));
    return buffer;
}

bool VaciarCarpeta(const char* ruta)
{
    const std::string carpeta = ruta ? ruta : "";
    bool resultado = true;
    for (const SFicheroEncontrado& f : BuscarFicheros((carpeta + "\\*.*").c_str())) {
        if (f.carpeta || f.nombre.empty() || f.nombre[0] == '.')
            continue;
        resultado = DeleteFileA((carpeta + "\\" + f.nombre).c_str());
    }
    return resultado;
}

bool BorrarCarpeta(const char* ruta)
{
    const bool vaciada = VaciarCarpeta(ruta);
    return RemoveDirectoryA(ruta) && vaciada;
}
