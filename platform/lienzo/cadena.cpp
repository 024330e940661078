// The engine's short text: bounded copies, Windows-1252 case and the number layout "1.234.567,50".
#include "platform/lienzo/cadena.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/win/cadenas.h"

namespace {
constexpr char kSeparadorMiles = '.';
constexpr char kSeparadorDecimal = ',';
constexpr int kDecimalesMax = 20;
}  // namespace

void CStrBase::Set(const char* texto)
{
    // lstrcpynA counts the terminator in its limit, so at most 255 characters are kept and the
    // text is always ended.
    lstrcpynA(m_szTexto, texto ? texto : "", kCapacidad);
}

int CStrBase::GetLength() const
{
    return static_cast<int>(std::strlen(m_szTexto));
}

const char* CStrBase::Upper()
{
    // The cast keeps bytes above 127, such as accented letters, from being passed as negative
    // values.
    for (char* p = m_szTexto; *p; ++p)
        *p = static_cast<char>(MayusculaAnsi(static_cast<unsigned char>(*p)));
    return m_szTexto;
}

const char* CStrBase::Lower()
{
    for (char* p = m_szTexto; *p; ++p)
        *p = static_cast<char>(MinusculaAnsi(static_cast<unsigned char>(*p)));
    return m_szTexto;
}

const char* CStrBase::FormatoEntero(bool negativo, uint64_t magnitud)
{
    // The largest 64-bit value has 20 digits, so it fits with its terminator.
    char digitos[24];
    std::snprintf(digitos, sizeof digitos, "%llu", static_cast<unsigned long long>(magnitud));
    return Componer(negativo && magnitud != 0, digitos, nullptr);
}

const char* CStrBase::FormatNumber(double valor, int decimales)
{
    if (decimales < 0)
        decimales = 0;
    if (decimales > kDecimalesMax)
        decimales = kDecimalesMax;
    if (!std::isfinite(valor))
        valor = 0.0;
    // The largest double has 309 integer digits; with the decimals and the
    // point this fits.
    char cifras[400];
    // The sign is left out here and passed on separately, so that Componer groups digits only.
    std::snprintf(cifras, sizeof cifras, "%.*f", decimales, std::fabs(valor));
    char* punto = std::strchr(cifras, '.');
    const char* parteDecimal = nullptr;
    if (punto) {
        *punto = '\0';
        parteDecimal = punto + 1;
    }
    // Zero is judged on the rounded digits, not on the value: -0.004 with two decimals prints as
    // 0.00 and so loses its sign.
    bool cero = true;
    for (const char* p = cifras; *p && cero; ++p)
        cero = *p == '0';
    for (const char* p = parteDecimal; p && *p && cero; ++p)
        cero = *p == '0';
    return Componer(std::signbit(valor) && !cero, cifras, parteDecimal);
}

const char* CStrBase::Componer(bool negativo, const char* digitos, const char* decimales)
{
    int n = 0;
    auto poner = [&](char c) {
        // Characters past the 255th are dropped, which keeps the last byte free for the
        // terminator.
        if (n < kCapacidad - 1)
            m_szTexto[n++] = c;
    };
    if (negativo)
        poner('-');
    const int largo = static_cast<int>(std::strlen(digitos));
    for (int i = 0; i < largo; ++i) {
        // A separator goes in wherever a multiple of three digits remains: with 7 digits, before i
        // = 1 and i = 4, giving "1.234.567". The test on i keeps "123" from starting with one.
        if (i > 0 && (largo - i) % 3 == 0)
            poner(kSeparadorMiles);
        poner(digitos[i]);
    }
    // With no decimals, null or empty, the comma is left out too.
    if (decimales && *decimales) {
        poner(kSeparadorDecimal);
        for (const char* p = decimales; *p; ++p)
            poner(*p);
    }
    m_szTexto[n] = '\0';
    return m_szTexto;
}
