// A bounded printf-like filler for the localized templates (the news, the notices and the
// messages that name clubs and players), whose arguments are typed so that a template with a
// placeholder of another kind, or more placeholders than arguments, can never read a wrong argument.
#pragma once
#include <cstddef>
#include <cstdint>

// One argument of a template: a text (null reads as "") or a whole number.
struct CArgTexto {
    const char* m_pszTexto = nullptr;
    int32_t m_nNumero = 0;
    bool m_bEsNumero = false;

    CArgTexto(const char* texto) : m_pszTexto(texto) {}  // NOLINT: a text argument reads naturally
    CArgTexto(int32_t numero) : m_nNumero(numero), m_bEsNumero(true) {}  // NOLINT
};

// Writes the template into `destino` (capacity `tam` bytes, always
// terminated when tam > 0), replacing its placeholders in order by the
// arguments: %s, %d, %i and %u (with optional '-' and '0' flags, a width and an
// 'l' length), and %% for a percent sign. A placeholder may name its argument's
// place, "%3$d" (from 1), as translations that order the arguments otherwise do. A text placeholder given a number
// writes the number; a number placeholder given a text writes the text; a
// placeholder without an argument left writes nothing; any other conversion
// is copied as it stands. The words before each text argument are joined to it as the
// language of the text tables joins articles and prepositions to a name (UnirArticuloAlNombre:
// "el %s" with "Olympique" reads "l'Olympique" in Catalan). Text that does not fit is cut.
// Returns destino.
char* ComponerTexto(char* destino, size_t tam, const char* plantilla, const CArgTexto* args, int numArgs);

// The same with an argument list in braces.
template <size_t N>
char* ComponerTexto(char* destino, size_t tam, const char* plantilla, const CArgTexto (&args)[N])
{
    return ComponerTexto(destino, tam, plantilla, args, static_cast<int>(N));
}

// ComponerTexto put after the text already in `salida` (a buffer of `capacidad` bytes, terminated):
// cut to fit, and nothing once the text fills the buffer. Returns salida.
char* AnexarTextoCompuesto(char* salida, size_t capacidad, const char* plantilla, const CArgTexto* args, int numArgs);

template <size_t N>
char* AnexarTextoCompuesto(char* salida, size_t capacidad, const char* plantilla, const CArgTexto (&args)[N])
{
    return AnexarTextoCompuesto(salida, capacidad, plantilla, args, static_cast<int>(N));
}
