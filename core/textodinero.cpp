// One way of writing money.
#include "core/textodinero.h"

#include <cctype>
#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/dinero.h"
#include "core/formato.h"
#include "platform/lienzo/cadena.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "texts/tx_dinero.h"

namespace {

bool Cifra(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The millions of an amount to `decimales` decimals (rounded to the nearest; a decimal of 0 left
// out) and the unit, in the game's layout.
char* Millones(char* buffer, double pesetas, int decimales, const char* unidad)
{
    const double escala = decimales > 0 ? 10.0 : 1.0;
    const double m = std::round(pesetas / 1000000.0 * escala) / escala;
    if (unidad == tx_dinero::TX_UNIDAD_MILLONES && std::fabs(m) == 1.0)
        unidad = tx_dinero::TX_UNIDAD_MILLON;
    CStrBase s;
    s.FormatNumber(m, std::floor(m) != m ? decimales : 0);
    std::snprintf(buffer, kTamTexto, "%s%s", static_cast<const char*>(s), unidad);
    return buffer;
}

}  // namespace

char* SeparadoresIdioma(char* texto)
{
    if (!texto)
        return texto;
    const char* miles = tx_dinero::TX_SEPARADOR_MILES;
    const char* decimales = tx_dinero::TX_SEPARADOR_DECIMALES;
    // A language without its texts keeps the game's own layout.
    if (!miles || !*miles)
        miles = ".";
    if (!decimales || !*decimales)
        decimales = ",";
    std::string salida;
    const std::size_t n = std::strlen(texto);
    for (std::size_t i = 0; i < n; ++i) {
        const char c = texto[i];
        const bool entreCifras = i > 0 && i + 1 < n && Cifra(texto[i - 1]) && Cifra(texto[i + 1]);
        if (entreCifras && c == '.')
            salida += miles;
        else if (entreCifras && c == ',')
            salida += decimales;
        else
            salida += c;
    }
    if (salida.size() > static_cast<std::size_t>(kTamTexto - 1))
        salida.resize(kTamTexto - 1);
    std::memcpy(texto, salida.c_str(), salida.size() + 1);
    return texto;
}

char* TextoDinero(char* buffer, double pesetas, const CGFXFontInfo* fuente, int ancho)
{
    FormatoDineroPts(buffer, pesetas);
    SeparadoresIdioma(buffer);
    if (!fuente || ancho <= 0)
        return buffer;
    // The whole figure without its unit, then in millions from the longest way of writing them to
    // the shortest.
    using Forma = char* (*)(char*, double);
    const bool fraccion = !DineroEnEuros() && std::fabs(pesetas) >= 1000000.0 && std::fmod(pesetas, 1000000.0) != 0.0;
    if (!fraccion) {
        for (Forma forma : {FormatoDinero, FormatoDineroLargo, FormatoDineroCorto, FormatoDineroM}) {
            if (fuente->TextWidth(buffer) <= ancho)
                break;
            forma(buffer, pesetas);
            SeparadoresIdioma(buffer);
        }
        return buffer;
    }
    // Millions and a part: rounded up to whole millions they read as another figure (1.916.667 as
    // "2 millones", 1.100.000 as "2 mill."). They keep their first decimal ("1,9 millones", "1,9
    // mill.", "1,9 M"), and only where none of those fits are they the nearest whole millions.
    if (fuente->TextWidth(buffer) <= ancho)
        return buffer;
    FormatoDinero(buffer, pesetas);
    SeparadoresIdioma(buffer);
    for (const char* unidad : {tx_dinero::TX_UNIDAD_MILLONES, tx_dinero::TX_UNIDAD_MILL, tx_dinero::TX_UNIDAD_M}) {
        if (fuente->TextWidth(buffer) <= ancho)
            return buffer;
        Millones(buffer, pesetas, 1, unidad);
        SeparadoresIdioma(buffer);
    }
    if (fuente->TextWidth(buffer) > ancho) {
        Millones(buffer, pesetas, 0, tx_dinero::TX_UNIDAD_M);
        SeparadoresIdioma(buffer);
    }
    return buffer;
}

char* TextoDinero(char* buffer, double pesetas, const CGFXStaticControl& caja)
{
    const CGFXFontInfo* fuente = caja.GetFont() ? caja.GetFont() : GFXGetFontInfo(nullptr);
    return TextoDinero(buffer, pesetas, fuente, caja.Width());
}

char* TextoDineroFrase(char* buffer, double pesetas)
{
    FormatoDineroLargo(buffer, pesetas);
    return SeparadoresIdioma(buffer);
}

double ImporteSinRuido(float pesetas)
{
    const double x = pesetas;
    if (!std::isfinite(pesetas))
        return x;
    const float magnitud = std::fabs(pesetas);
    const double paso = static_cast<double>(std::nextafter(magnitud, INFINITY)) - magnitud;
    if (!(paso > 1.0))
        return x;
    const double potencia = std::pow(10.0, std::ceil(std::log10(paso)));
    return std::round(x / potencia) * potencia;
}

char* TextoDinero(char* buffer, float pesetas, const CGFXFontInfo* fuente, int ancho)
{
    return TextoDinero(buffer, ImporteSinRuido(pesetas), fuente, ancho);
}

char* TextoDinero(char* buffer, float pesetas, const CGFXStaticControl& caja)
{
    return TextoDinero(buffer, ImporteSinRuido(pesetas), caja);
}
