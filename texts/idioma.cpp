// The language choice at start-up: the digit keys 0 to 7 of the main keyboard, else the user's locale.
#include "texts/idioma.h"

#include <cctype>
#include <string>

#include "texts/tablas.h"

// Turns the keyboard state and the environment into a language code, and a language code into the
// engine's index. CodigoIdiomaArranque asks DigitoIdiomaTeclas first and reads the locale
// variables only when no digit is down, passing the deciding one to CodigoIdiomaLocale. Both
// helpers answer -1 for "no choice", because 0 is itself a valid code.
int32_t textos::DigitoIdiomaTeclas(int16_t (*pfnEstadoTecla)(int nTeclaVirtual))
{
    constexpr int kTecla0 = '0';  // virtual keys '0'..'7' are 48..55
    // The lowest digit wins: with 3 and 5 held, this returns 3.
    for (int32_t nDigito = 0; nDigito <= 7; ++nDigito)
        if (static_cast<uint16_t>(pfnEstadoTecla(kTecla0 + nDigito)) & 0x8000u)
            return nDigito;
    return -1;
}

int32_t textos::CodigoIdiomaTeclas(int16_t (*pfnEstadoTecla)(int nTeclaVirtual))
{
    const int32_t nDigito = DigitoIdiomaTeclas(pfnEstadoTecla);
    return nDigito < 0 ? kIdiomaEspanol : nDigito;
}

int32_t textos::CodigoIdiomaLocale(const char* pszLocale)
{
    if (!pszLocale)
        return -1;
    // The language is the part before '_', '.', '@'; the territory follows '_'.
    std::string sIdioma, sTerritorio;
    const char* p = pszLocale;
    // "de_DE.UTF-8" splits into "de" and "DE"; the unsigned char cast keeps bytes above 127 from
    // reaching tolower as negative values, which is undefined.
    while (*p && *p != '_' && *p != '.' && *p != '@')
        sIdioma += static_cast<char>(std::tolower(static_cast<unsigned char>(*p++)));
    if (*p == '_')
        for (++p; *p && *p != '.' && *p != '@'; ++p)
            sTerritorio += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    // Spanish stays out of the table because only here does the territory matter: "es_AR" gives 2,
    // "es_MX" gives 1.
    if (sIdioma == "es")
        return sTerritorio == "AR" ? kIdiomaArgentino : kIdiomaEspanol;
    static const struct {
        const char* psz;
        int32_t nCodigo;
    } kIdiomas[] = {{"en", kIdiomaIngles}, {"it", kIdiomaItaliano}, {"fr", kIdiomaFrances},
                    {"ca", kIdiomaCatalan}, {"de", kIdiomaAleman}};
    for (const auto& i : kIdiomas)
        if (sIdioma == i.psz)
            return i.nCodigo;
    return -1;
}

int32_t textos::CodigoIdiomaArranque(int16_t (*pfnEstadoTecla)(int nTeclaVirtual), const char* (*pfnEntorno)(const char*))
{
    const int32_t nDigito = DigitoIdiomaTeclas(pfnEstadoTecla);
    if (nDigito >= 0)
        return nDigito;
    // Presence alone counts, so even an empty KLB_KEYS skips the locale.
    if (pfnEntorno("KLB_KEYS"))
        return kIdiomaEspanol;
    // The first setting that is set decides, as the C library takes them.
    for (const char* pszVariable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* pszValor = pfnEntorno(pszVariable);
        if (pszValor && *pszValor) {
            // An unsupported language ends the search too: LC_ALL "pt_BR" with LANG "de_DE" gives
            // Spanish, not German.
            const int32_t nCodigo = CodigoIdiomaLocale(pszValor);
            return nCodigo < 0 ? kIdiomaEspanol : nCodigo;
        }
    }
    return kIdiomaEspanol;
}

int textos::IdiomaMotor(int32_t nCodigo)
{
    // The two numberings differ, so codes can't be passed through unchanged: Catalan is 6 in the
    // tables but 3 here.
    switch (nCodigo) {
    case kIdiomaIngles: return 1;
    case kIdiomaItaliano: return 2;
    case kIdiomaCatalan: return 3;
    case kIdiomaArgentino: return 4;
    case kIdiomaFrances: return 5;
    case kIdiomaAleman: return 6;
    default: return 0;
    }
}
