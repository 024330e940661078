// Windows-1252 character case conversion, string comparison and bounded string copies.
//
// The game's texts are single-byte Windows-1252; these are the platform's string
// services that it relies on: upper-casing team and competition names for
// display and sorting (CharUpperA), the alphabetical comparison of names
// (lstrcmpA, lstrcmpiA) and the copies into fixed character buffers
// (lstrcpynA and the array forms of lstrcpyA and lstrcatA, which never write
// beyond the destination array).
#pragma once
#include <cstddef>
#include <string>

// Upper and lower case of one Windows-1252 byte: a-z and the accented letters
// à..þ (not ÷) map to A-Z and À..Þ (not ×); š œ ž ÿ map to Š Œ Ž Ÿ. Every other
// byte (ß, µ, digits, signs) stays.
unsigned char MayusculaAnsi(unsigned char c);
unsigned char MinusculaAnsi(unsigned char c);

// Upper-cases (lower-cases) the zero-terminated text in place and returns it.
// Null is accepted and returned.
char* CharUpperA(char* texto);
char* CharLowerA(char* texto);

// The text upper-cased by MayusculaAnsi, as a new string; null gives "".
// Every upper-casing of game text for display goes through it or CharUpperA.
std::string MayusculasAnsi(const char* texto);

// The Unicode code point of one Windows-1252 byte (U+FFFD for the five bytes
// the code page leaves undefined).
unsigned AnsiAUnicode(unsigned char c);
// The Windows-1252 byte of a code point, 0 when the code page has none.
unsigned char UnicodeAAnsi(unsigned u);
// Windows-1252 text as UTF-8 ("Ñ" 0xD1 -> U+00D1, "€" 0x80 -> U+20AC).
std::string AnsiAUtf8(const char* texto);
// UTF-8 text as Windows-1252; characters the code page lacks and malformed
// bytes are dropped.
std::string Utf8AAnsi(const char* texto);
// The same, strict: false (and `ansi` untouched) when the text is not
// well-formed UTF-8 or holds a character the code page lacks.
bool Utf8AAnsiExacto(const char* texto, std::string& ansi);

// Length of a zero-terminated text; 0 for null.
int lstrlenA(const char* texto);

// Alphabetical comparison as the platform's sort order: symbols before digits
// before letters; an accented letter sorts with its plain letter (Ñ after N, as
// in Spanish; Æ, Œ and ß as two letters); hyphens and apostrophes count only
// when the texts are otherwise equal; then accents, then case (lower before
// upper); texts equal so far are ordered byte by byte, so only identical texts
// compare equal. Result -1, 0 or 1. Null reads as "".
int lstrcmpA(const char* a, const char* b);
// The same ignoring case: texts that differ only in case compare equal.
int lstrcmpiA(const char* a, const char* b);

// Copies at most `tamano` - 1 bytes of `origen` into `destino` and always ends
// it with a zero (when `tamano` > 0); `tamano` is the size of the destination
// buffer. Returns `destino`; a null `origen` copies "".
char* lstrcpynA(char* destino, const char* origen, int tamano);

// lstrcpyA and lstrcatA exist only for destinations that are arrays, so that the
// size is known and the copy is bounded: the text is cut to fit and always
// terminated.
template <std::size_t N>
char* lstrcpyA(char (&destino)[N], const char* origen)
{
    return lstrcpynA(destino, origen, static_cast<int>(N));
}

template <std::size_t N>
char* lstrcatA(char (&destino)[N], const char* origen)
{
    const int usado = lstrlenA(destino);
    if (usado < static_cast<int>(N) - 1)
        lstrcpynA(destino + usado, origen, static_cast<int>(N) - usado);
    return destino;
}
