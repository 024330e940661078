// CStrBase: the engine's short text (up to 255 characters) with case conversion and number layout.
//
// Numbers are laid out with "." between groups of three digits and "," before
// the decimals, whatever the language: 1234567 gives "1.234.567" and -1234.5
// with two decimals gives "-1.234,50".
#pragma once
#include <concepts>
#include <cstdint>
#include <type_traits>

class CStrBase {
public:
    static constexpr int kCapacidad = 256;  // bytes, terminator included

    CStrBase() { m_szTexto[0] = '\0'; }
    // A copy of the text, cut to 255 characters; null gives "".
    CStrBase(const char* texto) { Set(texto); }  // NOLINT: converts like the engine's string

    void Set(const char* texto);
    const char* Get() const { return m_szTexto; }
    operator const char*() const { return m_szTexto; }
    int GetLength() const;

    // Windows-1252 case conversion in place; returns the text.
    const char* Upper();
    const char* Lower();

    // Sets the text to the whole number laid out with thousands separators and
    // returns it. Any integer type; the engine's (long) form is among them.
    template <std::integral T>
    const char* FormatNumber(T valor)
    {
        if constexpr (std::is_signed_v<T>)
            return FormatoEntero(valor < 0, valor < 0 ? 0u - static_cast<uint64_t>(valor) : static_cast<uint64_t>(valor));
        else
            return FormatoEntero(false, static_cast<uint64_t>(valor));
    }
    // Sets the text to the number rounded to `decimales` decimals (0..20; 0
    // writes no decimal comma) and returns it. A number that rounds to zero has
    // no sign; a non-finite number is written as 0. A number too long for 255
    // characters is cut.
    const char* FormatNumber(double valor, int decimales);
    const char* FormatNumber(bool, int) = delete;

private:
    const char* FormatoEntero(bool negativo, uint64_t magnitud);
    // Writes the sign, `digitos` (a run of decimal digits) grouped by threes and
    // the optional decimal part after a comma.
    const char* Componer(bool negativo, const char* digitos, const char* decimales);

    char m_szTexto[kCapacidad];
};
