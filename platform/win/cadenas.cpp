// Windows-1252 case conversion, alphabetical comparison and bounded copies.
#include "platform/win/cadenas.h"

#include <cstdint>
#include <cstring>
#include <vector>

unsigned char MayusculaAnsi(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 0x20);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)  // à..þ except ÷
        return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return c;
    }
}

unsigned char MinusculaAnsi(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 0x20);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)  // À..Þ except ×
        return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

char* CharUpperA(char* texto)
{
    if (texto)
        for (char* p = texto; *p; ++p)
            *p = static_cast<char>(MayusculaAnsi(static_cast<unsigned char>(*p)));
    return texto;
}

char* CharLowerA(char* texto)
{
    if (texto)
        for (char* p = texto; *p; ++p)
            *p = static_cast<char>(MinusculaAnsi(static_cast<unsigned char>(*p)));
    return texto;
}

std::string MayusculasAnsi(const char* texto)
{
    std::string s = texto ? texto : "";
    for (char& c : s)
        c = static_cast<char>(MayusculaAnsi(static_cast<unsigned char>(c)));
    return s;
}

namespace {

// Code points of 0x80..0x9F in Windows-1252 (U+FFFD where the code page has none).
constexpr unsigned kAlto1252Cadenas[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// Decodes UTF-8 into Windows-1252. With `exacto` the first malformed sequence
// or character outside the code page fails; without, such bytes are dropped.
bool DecodificarUtf8(const char* texto, std::string& r, bool exacto)
{
    r.clear();
    if (!texto)
        return true;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(texto);
    while (*p) {
        unsigned u = *p++;
        int resto = 0;
        unsigned minimo = 0;
        if (u >= 0xF8) {
            if (exacto)
                return false;
            continue;
        } else if (u >= 0xF0) {
            u &= 0x07, resto = 3, minimo = 0x10000;
        } else if (u >= 0xE0) {
            u &= 0x0F, resto = 2, minimo = 0x800;
        } else if (u >= 0xC0) {
            u &= 0x1F, resto = 1, minimo = 0x80;
        } else if (u >= 0x80) {  // a stray continuation byte
            if (exacto)
                return false;
            continue;
        }
        for (; resto > 0 && (*p & 0xC0) == 0x80; --resto, ++p)
            u = (u << 6) | (*p & 0x3F);
        const unsigned char c = resto == 0 && u >= minimo ? UnicodeAAnsi(u) : 0;
        if (c)
            r += static_cast<char>(c);
        else if (exacto)
            return false;
    }
    return true;
}

}  // namespace

unsigned AnsiAUnicode(unsigned char c)
{
    return c >= 0x80 && c < 0xA0 ? kAlto1252Cadenas[c - 0x80] : c;
}

unsigned char UnicodeAAnsi(unsigned u)
{
    if (u != 0 && (u < 0x80 || (u >= 0xA0 && u <= 0xFF)))
        return static_cast<unsigned char>(u);
    for (int i = 0; i < 32; ++i)
        if (kAlto1252Cadenas[i] == u && u != 0xFFFD)
            return static_cast<unsigned char>(0x80 + i);
    return 0;
}

std::string AnsiAUtf8(const char* texto)
{
    std::string r;
    if (!texto)
        return r;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(texto); *p; ++p) {
        const unsigned u = AnsiAUnicode(*p);
        if (u < 0x80) {
            r += static_cast<char>(u);
        } else if (u < 0x800) {
            r += static_cast<char>(0xC0 | (u >> 6));
            r += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            r += static_cast<char>(0xE0 | (u >> 12));
            r += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return r;
}

std::string Utf8AAnsi(const char* texto)
{
    std::string r;
    DecodificarUtf8(texto, r, false);
    return r;
}

bool Utf8AAnsiExacto(const char* texto, std::string& ansi)
{
    std::string r;
    if (!DecodificarUtf8(texto, r, true))
        return false;
    ansi = std::move(r);
    return true;
}

int lstrlenA(const char* texto)
{
    return texto ? static_cast<int>(std::strlen(texto)) : 0;
}

char* lstrcpynA(char* destino, const char* origen, int tamano)
{
    if (!destino || tamano <= 0)
        return destino;
    if (!origen)
        origen = "";
    int i = 0;
    for (; i < tamano - 1 && origen[i]; ++i)
        destino[i] = origen[i];
    destino[i] = '\0';
    return destino;
}

namespace {

// Sort weights of one character: groups symbols (0) < digits (1) < letters (2);
// within a group the primary weight orders; the accent weight separates
// accented forms of one letter (0 plain) and the case weight lower (0) from
// upper (1).
struct Peso {
    uint16_t primario;  // group * 1024 + weight in the group
    uint8_t acento;
    uint8_t caso;
};

constexpr uint16_t kSimbolo = 0;
constexpr uint16_t kDigito = 1024;
constexpr uint16_t kLetra = 2048;

// Weight of a letter given as its plain upper-case form; Ñ sits between N and O.
uint16_t PesoLetra(char base)
{
    const uint16_t orden = static_cast<uint16_t>((base - 'A') * 2);
    return static_cast<uint16_t>(kLetra + orden);
}

// Hyphens and apostrophes take part only when the rest is equal.
bool EsIgnorable(unsigned char c)
{
    return c == '-' || c == '\'' || c == 0xAD || c == 0x92;
}

// Plain upper-case letter behind an accented Windows-1252 letter, or 0.
char LetraBase(unsigned char c)
{
    const unsigned char m = MayusculaAnsi(c);
    if (m >= 'A' && m <= 'Z')
        return static_cast<char>(m);
    if (m >= 0xC0 && m <= 0xC5) return 'A';
    if (m == 0xC7) return 'C';
    if (m >= 0xC8 && m <= 0xCB) return 'E';
    if (m >= 0xCC && m <= 0xCF) return 'I';
    if (m == 0xD0) return 'D';
    if ((m >= 0xD2 && m <= 0xD6) || m == 0xD8) return 'O';
    if (m >= 0xD9 && m <= 0xDC) return 'U';
    if (m == 0xDD || m == 0x9F) return 'Y';
    if (m == 0x8A) return 'S';
    if (m == 0x8E) return 'Z';
    if (m == 0x83) return 'F';  // ƒ
    if (m == 0xAA) return 'A';  // ª
    if (m == 0xBA) return 'O';  // º
    return 0;
}

// Weights of one character (two for Æ, Œ and ß) into w; returns how many.
int PesosDe(unsigned char c, Peso w[2])
{
    const uint8_t caso = (MinusculaAnsi(c) != c) ? 1 : 0;
    const unsigned char m = MayusculaAnsi(c);
    const uint8_t acento = (m >= 'A' && m <= 'Z') ? 0 : static_cast<uint8_t>(m);
    auto dos = [&](char a, char b) {
        w[0] = {PesoLetra(a), acento, caso};
        w[1] = {PesoLetra(b), acento, caso};
        return 2;
    };
    if (m == 0xC6) return dos('A', 'E');          // Æ
    if (m == 0x8C) return dos('O', 'E');          // Œ
    if (c == 0xDF) return dos('S', 'S');          // ß
    if (m == 0xD1) {                              // Ñ, a letter of its own after N
        w[0] = {static_cast<uint16_t>(PesoLetra('N') + 1), 0, caso};
        return 1;
    }
    if (const char base = LetraBase(c)) {
        w[0] = {PesoLetra(base), acento, caso};
        return 1;
    }
    if (c >= '0' && c <= '9') {
        w[0] = {static_cast<uint16_t>(kDigito + (c - '0')), 0, 0};
        return 1;
    }
    if (c == 0xB9 || c == 0xB2 || c == 0xB3) {  // superscript one, two, three
        const int d = c == 0xB9 ? 1 : c - 0xB0;
        w[0] = {static_cast<uint16_t>(kDigito + d), c, 0};
        return 1;
    }
    w[0] = {static_cast<uint16_t>(kSimbolo + c), 0, 0};
    return 1;
}

// Walks a text's weights one at a time, hyphens and apostrophes left out,
// without building the whole list (names are compared by the thousand when
// the leagues sort their clubs).
class CursorPesos {
public:
    explicit CursorPesos(const unsigned char* t) : m_t(t) {}
    // The next weight, or false at the text's end.
    bool Siguiente(Peso& p)
    {
        if (m_pos < m_num) {
            p = m_w[m_pos++];
            return true;
        }
        for (;;) {
            const unsigned char c = *m_t;
            if (!c)
                return false;
            ++m_t;
            if (EsIgnorable(c))
                continue;
            m_num = PesosDe(c, m_w);
            m_pos = 1;
            p = m_w[0];
            return true;
        }
    }

private:
    const unsigned char* m_t;
    Peso m_w[2] = {};
    int m_num = 0;
    int m_pos = 0;
};

int Signo(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// Compares two texts' weights on one level; a list that is a prefix of the
// other sorts first.
template <class Campo>
int CompararNivel(const unsigned char* a, const unsigned char* b, Campo campo)
{
    CursorPesos ca(a), cb(b);
    for (;;) {
        Peso pa, pb;
        const bool ha = ca.Siguiente(pa), hb = cb.Siguiente(pb);
        if (!ha || !hb)
            return ha == hb ? 0 : (ha ? 1 : -1);
        if (campo(pa) != campo(pb))
            return campo(pa) < campo(pb) ? -1 : 1;
    }
}

int Comparar(const char* a, const char* b, bool conCaso)
{
    const auto* ua = reinterpret_cast<const unsigned char*>(a ? a : "");
    const auto* ub = reinterpret_cast<const unsigned char*>(b ? b : "");
    if (int r = CompararNivel(ua, ub, [](const Peso& p) { return p.primario; }))
        return r;
    if (int r = CompararNivel(ua, ub, [](const Peso& p) { return p.acento; }))
        return r;
    if (conCaso)
        if (int r = CompararNivel(ua, ub, [](const Peso& p) { return p.caso; }))
            return r;
    // Equal but for hyphens and apostrophes (or identical): byte order, on the
    // upper-cased bytes when case does not count.
    for (;; ++ua, ++ub) {
        const unsigned char ca = conCaso ? *ua : MayusculaAnsi(*ua);
        const unsigned char cb = conCaso ? *ub : MayusculaAnsi(*ub);
        if (ca != cb)
            return Signo(static_cast<int>(ca) - static_cast<int>(cb));
        if (!ca)
            return 0;
    }
}

}  // namespace

int lstrcmpA(const char* a, const char* b) { return Comparar(a, b, true); }

int lstrcmpiA(const char* a, const char* b) { return Comparar(a, b, false); }
