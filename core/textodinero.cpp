// One way of writing money.
#include "core/textodinero.h"

#include <algorithm>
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

namespace {

// Whether an amount is millions and a part (1.916.667, 1.100.000): rounded up to whole millions
// it would read as another figure ("2 millones", "2 mill."), so its millions keep their first
// decimal ("1,9 millones", "1,9 mill."), and only in the last way are they the nearest whole
// millions ("2 mill."). Euro amounts have their own millions.
bool MillonesYParte(double pesetas)
{
    return !DineroEnEuros() && std::fabs(pesetas) >= 1000000.0 && std::fmod(pesetas, 1000000.0) != 0.0;
}

// Whether an amount is a part of a million and not nothing (400.000, 999): in whole millions
// rounded up it would read as a million ("1 mill."), so in the short ways with a decimal its
// tenths of a million stand, rounded up ("0,4 mill.", "0,1 mill."); the last way, whole millions,
// and the long one, which writes it whole, keep the written forms.
bool ParteDeMillon(double pesetas)
{
    return !DineroEnEuros() && pesetas != 0.0 && std::fabs(pesetas) < 1000000.0;
}

// The amount in way `forma` (0 .. kFormasDinero - 1), from the longest to the shortest.
char* EnForma(char* buffer, double pesetas, int forma)
{
    using Forma = char* (*)(char*, double);
    static const Forma kEnteras[kFormasDinero] = {FormatoDineroPts, FormatoDinero, FormatoDineroLargo,
                                                  FormatoDineroCorto, FormatoDineroM, FormatoDineroM};
    if (forma < 0)
        forma = 0;
    if (forma >= kFormasDinero)
        forma = kFormasDinero - 1;
    const bool parte = forma >= 3 && forma < kFormasDinero - 1 && ParteDeMillon(pesetas);
    if (forma < 2 || (!parte && !MillonesYParte(pesetas))) {
        kEnteras[forma](buffer, pesetas);
    } else {
        static const char* const* const kUnidades[] = {&tx_dinero::TX_UNIDAD_MILLONES, &tx_dinero::TX_UNIDAD_MILL,
                                                       &tx_dinero::TX_UNIDAD_M, &tx_dinero::TX_UNIDAD_M};
        // A part of a million goes by its tenths rounded up, which the one decimal then writes exactly.
        const double millones =
            parte ? std::copysign(std::ceil(std::fabs(pesetas) / 100000.0) * 100000.0, pesetas) : pesetas;
        Millones(buffer, millones, forma == kFormasDinero - 1 ? 0 : 1, *kUnidades[forma - 2]);
    }
    return SeparadoresIdioma(buffer);
}

// Of the ways `candidatas` (one bit each, bit i for way i), those in which the amount fits
// `ancho` pixels in the face.
unsigned FormasQueCaben(double pesetas, const CGFXFontInfo& fuente, int ancho, unsigned candidatas)
{
    unsigned caben = 0;
    char texto[kTamTexto];
    for (int f = 0; f < kFormasDinero; ++f)
        if ((candidatas & (1u << f)) && fuente.TextWidth(EnForma(texto, pesetas, f)) <= ancho)
            caben |= 1u << f;
    return caben;
}

// The first way of the bits, the last way when there is none.
int PrimeraForma(unsigned caben)
{
    for (int f = 0; f < kFormasDinero; ++f)
        if (caben & (1u << f))
            return f;
    return kFormasDinero - 1;
}

}  // namespace

char* TextoDinero(char* buffer, double pesetas, const CGFXFontInfo* fuente, int ancho)
{
    if (!fuente || ancho <= 0)
        return EnForma(buffer, pesetas, 0);
    for (int f = 0; f < kFormasDinero - 1; ++f)
        if (fuente->TextWidth(EnForma(buffer, pesetas, f)) <= ancho)
            return buffer;
    return EnForma(buffer, pesetas, kFormasDinero - 1);
}

char* TextoDineroConUnidad(char* buffer, double pesetas, const CGFXFontInfo* fuente, int ancho)
{
    if (!fuente || ancho <= 0)
        return EnForma(buffer, pesetas, 0);
    // Way 1 is the figure without its unit.
    for (int f = 0; f < kFormasDinero - 1; ++f)
        if (f != 1 && fuente->TextWidth(EnForma(buffer, pesetas, f)) <= ancho)
            return buffer;
    return EnForma(buffer, pesetas, kFormasDinero - 1);
}

char* TextoDineroEnForma(char* buffer, double pesetas, int forma)
{
    return EnForma(buffer, pesetas, forma);
}

void CColumnaDinero::Anadir(double pesetas, int ancho)
{
    if (!m_pFuente || ancho <= 0)
        return;
    m_nCaben = FormasQueCaben(pesetas, *m_pFuente, ancho, m_nCaben);
    m_nAnchoMinimo = m_bConImportes ? std::min(m_nAnchoMinimo, ancho) : ancho;
    m_bConImportes = true;
}

void CColumnaDinero::Anadir(float pesetas, int ancho)
{
    Anadir(ImporteSinRuido(pesetas), ancho);
}

int CColumnaDinero::Forma() const
{
    // The shortest unit's two ways (millions and a part with their decimal, and as whole millions)
    // are one way for the column: each amount takes the first that fits (Texto).
    constexpr int kUltimaUnidad = kFormasDinero - 2;
    if (!m_bConImportes)
        return 0;
    const int f = PrimeraForma(m_nCaben & ((1u << kUltimaUnidad) - 1));
    return f < kUltimaUnidad ? f : kUltimaUnidad;
}

char* CColumnaDinero::Texto(char* buffer, double pesetas) const
{
    const int forma = Forma();
    EnForma(buffer, pesetas, forma);
    if (forma == kFormasDinero - 2 && m_pFuente && m_pFuente->TextWidth(buffer) > m_nAnchoMinimo)
        EnForma(buffer, pesetas, kFormasDinero - 1);
    return buffer;
}

char* CColumnaDinero::Texto(char* buffer, float pesetas) const
{
    return Texto(buffer, ImporteSinRuido(pesetas));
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
