// One way of writing an amount of money wherever the game shows one (its screens, its news and
// notices), in the game's language.
#pragma once
#include <type_traits>

#include "core/formato.h"

class CGFXFontInfo;
class CGFXStaticControl;

// The whole amount with its unit ("5.000.000 pts.", "5,000,000 pta.", "€30,050" with the euro
// option), its digits grouped and its decimals marked as the language writes them; a negative
// amount keeps its sign. With a face and a width, an amount that would be wider than that in the
// face loses its unit ("12.345.678"), and where that is still too wide it is given in millions, in
// the longest of the language's ways that fits ("13 millones", then its abbreviation of a million,
// "13 mill.", which the two shortest ways share; "13 million", "13 m" in English, "13 Millionen",
// "13 Mio." in German; the shortest when none fits). Writes into the caller's buffer of kTamTexto
// (256) bytes and returns it.
char* TextoDinero(char* buffer, double pesetas, const CGFXFontInfo* fuente = nullptr, int ancho = 0);
// The same for a label: in the label's face (the default face when it has none) and its width.
char* TextoDinero(char* buffer, double pesetas, const CGFXStaticControl& caja);
// The same, but never without its unit: a box with no money heading of its own beside it (a price
// standing alone) goes from the whole amount with its unit straight to millions ("500 millones",
// "500 million"), never to the bare figure.
char* TextoDineroConUnidad(char* buffer, double pesetas, const CGFXFontInfo* fuente, int ancho);
// The same for an amount held in single precision (contracts, offers, fees): the digits below the
// precision it holds are rounded off, so that a clause of 2.207.000.000, stored as 2.207.000.064,
// reads as it was set.
char* TextoDinero(char* buffer, float pesetas, const CGFXFontInfo* fuente = nullptr, int ancho = 0);
char* TextoDinero(char* buffer, float pesetas, const CGFXStaticControl& caja);
// A whole count of pesetas (prices, premiums, costs), exact as it is.
template <class Entero, std::enable_if_t<std::is_integral_v<Entero>, int> = 0>
char* TextoDinero(char* buffer, Entero pesetas, const CGFXFontInfo* fuente = nullptr, int ancho = 0)
{
    return TextoDinero(buffer, static_cast<double>(pesetas), fuente, ancho);
}
template <class Entero, std::enable_if_t<std::is_integral_v<Entero>, int> = 0>
char* TextoDinero(char* buffer, Entero pesetas, const CGFXStaticControl& caja)
{
    return TextoDinero(buffer, static_cast<double>(pesetas), caja);
}
// The ways of writing an amount that TextoDinero tries, from the longest to the shortest: 0 whole
// with its unit, 1 without it, 2 to 4 in millions (2 in words, "13 millones"; 3 and 4 with the
// language's abbreviation, "13 mill."; millions and a part with their first decimal, "1,9 mill."),
// 5 the shortest (millions and a part as the nearest whole ones, "2 mill.").
inline constexpr int kFormasDinero = 6;
// The amount in way `forma` (held to 0 .. kFormasDinero - 1), whatever its width.
char* TextoDineroEnForma(char* buffer, double pesetas, int forma);

// A column of amounts (a list's rows, a box's lines): every amount written the one way, so that
// "5 millones" never stands over "10 mill.". The way is the longest in which every amount added
// fits its width in the face, as TextoDinero picks it for one amount; where none of the longer ways
// fits them all, the abbreviated millions ("13 mill."), in which each amount keeps its decimal where
// it fits the column's narrowest room ("1,9 mill." over "1.252 mill.").
class CColumnaDinero {
public:
    explicit CColumnaDinero(const CGFXFontInfo* fuente) : m_pFuente(fuente) {}
    // An amount the column must hold in `ancho` pixels (a face-less column or a width of 0 adds
    // nothing: the column is written whole).
    void Anadir(double pesetas, int ancho);
    void Anadir(float pesetas, int ancho);
    template <class Entero, std::enable_if_t<std::is_integral_v<Entero>, int> = 0>
    void Anadir(Entero pesetas, int ancho)
    {
        Anadir(static_cast<double>(pesetas), ancho);
    }
    // The column's way: 0 (whole) for a column without amounts; at most kFormasDinero - 2, the
    // shortest unit, whose amounts Texto gives as whole millions where their decimal does not fit.
    int Forma() const;
    // An amount in the column's way, into a buffer of kTamTexto bytes.
    char* Texto(char* buffer, double pesetas) const;
    char* Texto(char* buffer, float pesetas) const;
    template <class Entero, std::enable_if_t<std::is_integral_v<Entero>, int> = 0>
    char* Texto(char* buffer, Entero pesetas) const
    {
        return Texto(buffer, static_cast<double>(pesetas));
    }

private:
    const CGFXFontInfo* m_pFuente;
    unsigned m_nCaben = (1u << kFormasDinero) - 1;  // the ways every amount so far fits in
    int m_nAnchoMinimo = 0;                         // the narrowest room of an amount added
    bool m_bConImportes = false;
};

// A single-precision amount with the digits below its precision rounded off: to the power of ten
// at or above the spacing of single-precision numbers at its size (none below 16.777.216).
double ImporteSinRuido(float pesetas);

// An amount as a sentence of the news and notices quotes it: from a million on in millions, in
// words ("250 millones", "250 million"), below a million whole with the unit in full ("500.000
// pesetas"), so that no abbreviation's stop meets the sentence's; the language's separators.
char* TextoDineroFrase(char* buffer, double pesetas);

// The game's layout of numbers ("1.234.567,50") rewritten with the language's separators (its
// texts TX_SEPARADOR_MILES and TX_SEPARADOR_DECIMALES): every '.' that stands between two digits
// groups thousands, every ',' between two digits marks the decimals. Other characters stay.
// In place; the text grows by no more than the separators' extra bytes and is cut to kTamTexto - 1.
char* SeparadoresIdioma(char* texto);
