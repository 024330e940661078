// Money texts in pesetas or euros, with their rounding rules.
#include "core/dinero.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "core/contexto.h"
#include "core/formato.h"
#include "platform/lienzo/cadena.h"
#include "texts/tx_dinero.h"

namespace {

const char kEuro[] = "\x80";

// x truncated toward zero as a whole number; values beyond 64 bits are held
// at the limit and a value that is not a number gives 0.
int64_t Truncar(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 9.2e18)
        return INT64_MAX;
    if (x <= -9.2e18)
        return INT64_MIN;
    return static_cast<int64_t>(x);
}

// The rounded-up count of millions of an amount.
int64_t MillonesArriba(double pesetas)
{
    return Truncar(std::ceil(pesetas / 1000000.0));
}

// Joins up to three texts into the caller's buffer, cut to kTamTexto - 1 characters.
char* Escribir(char* buffer, const char* a, const char* b = "", const char* c = "")
{
    std::size_t n = 0;
    for (const char* t : {a, b, c})
        for (; *t && n < kTamTexto - 1; ++t)
            buffer[n++] = *t;
    buffer[n] = '\0';
    return buffer;
}

// The euro form of x euros: two decimals when below 1000 and not whole,
// otherwise the whole number truncated toward zero; `unidad` follows.
template <class Real>
char* FormaEuro(char* buffer, Real x, const char* unidad = "")
{
    CStrBase s;
    if (x < 1000 && std::floor(x) < x)
        s.FormatNumber(static_cast<double>(x), 2);
    else
        s.FormatNumber(Truncar(static_cast<double>(x)));
    return Escribir(buffer, kEuro, s, unidad);
}

// The euro millions forms: above a million euros the millions (two decimals
// when below 1000 and not whole, else none) and the unit; otherwise the euro
// form.
char* MillonesEuro(char* buffer, double pesetas, const char* unidad)
{
    const double x = pesetas * kFactorEuro;
    if (std::fabs(x) <= 1000000.0)
        return FormaEuro(buffer, x);
    const double y = x / 1000000.0;
    CStrBase s;
    s.FormatNumber(y, y < 1000 && std::floor(y) < y ? 2 : 0);
    return Escribir(buffer, kEuro, s, unidad);
}

// The millions of pesetas rounded up and the unit.
char* MillonesPesetas(char* buffer, double pesetas, const char* unidad)
{
    CStrBase s;
    return Escribir(buffer, s.FormatNumber(MillonesArriba(pesetas)), unidad);
}

char* Pesetas(char* buffer, double pesetas, const char* unidad)
{
    CStrBase s;
    return Escribir(buffer, s.FormatNumber(pesetas, 0), unidad);
}

}  // namespace

bool DineroEnEuros()
{
    const COpciones* opciones = CContextoJuego::m_pOpciones;
    return opciones && opciones->GetOpcion(OPCION_EUROS) != 0;
}

char* FormatoDineroEntero(char* buffer, uint32_t pesetas)
{
    if (DineroEnEuros())
        return FormaEuro(buffer, static_cast<float>(pesetas) * kFactorEuroSimple);
    CStrBase s;
    return Escribir(buffer, s.FormatNumber(pesetas));
}

char* FormatoDinero(char* buffer, double pesetas)
{
    if (DineroEnEuros())
        return FormaEuro(buffer, pesetas * kFactorEuro);
    return Pesetas(buffer, pesetas, "");
}

char* FormatoDineroPts(char* buffer, double pesetas)
{
    if (DineroEnEuros())
        return FormaEuro(buffer, pesetas * kFactorEuro);
    return Pesetas(buffer, pesetas, tx_dinero::TX_UNIDAD_PTS);
}

char* FormatoDineroPesetas(char* buffer, double pesetas)
{
    if (DineroEnEuros())
        return FormaEuro(buffer, pesetas * kFactorEuro);
    return Pesetas(buffer, pesetas, tx_dinero::TX_UNIDAD_PESETAS);
}

char* FormatoDineroLargo(char* buffer, double pesetas)
{
    if (DineroEnEuros())
        return MillonesEuro(buffer, pesetas, tx_dinero::TX_UNIDAD_MILLONES);
    if (std::fabs(pesetas) < 1000000.0)
        return Pesetas(buffer, pesetas, tx_dinero::TX_UNIDAD_PESETAS);
    const int64_t m = MillonesArriba(pesetas);
    return MillonesPesetas(buffer, pesetas, m == 1 || m == -1 ? tx_dinero::TX_UNIDAD_MILLON : tx_dinero::TX_UNIDAD_MILLONES);
}

char* FormatoDineroM(char* buffer, double pesetas)
{
    if (DineroEnEuros())
        return MillonesEuro(buffer, pesetas, tx_dinero::TX_UNIDAD_M);
    return MillonesPesetas(buffer, pesetas, tx_dinero::TX_UNIDAD_M);
}

char* FormatoDineroCorto(char* buffer, double pesetas)
{
    if (DineroEnEuros())
        return MillonesEuro(buffer, pesetas, tx_dinero::TX_UNIDAD_MILL);
    return MillonesPesetas(buffer, pesetas, tx_dinero::TX_UNIDAD_MILL);
}

char* FormatoMillones(char* buffer, uint32_t pesetas)
{
    if (DineroEnEuros())
        return FormatoDineroCorto(buffer, pesetas);
    if (pesetas < 100000) {
        CStrBase s;
        return Escribir(buffer, s.FormatNumber(pesetas));
    }
    // The whole millions as NumeroATexto writes them, then the tenths digit.
    std::snprintf(buffer, kTamTexto, "%u,%ld%s", pesetas / 1000000, static_cast<long>((pesetas / 100000) % 10),
                  tx_dinero::TX_UNIDAD_MILL);
    return buffer;
}

char* FormatoNumeroDinero(char* buffer, double pesetas)
{
    CStrBase s;
    if (DineroEnEuros())
        return Escribir(buffer, s.FormatNumber(Truncar(pesetas * kFactorEuro)));
    return Escribir(buffer, s.FormatNumber(pesetas, 0));
}
