// CString on a std::string of Windows-1252 bytes.
#include "platform/mfc/mfcstring.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/win/cadenas.h"

namespace {

// A null text is read as an empty one by the members that go through here, so comparing with null
// is comparing with "" and appending null adds nothing.
const char* NoNulo(const char* t)
{
    return t ? t : "";
}

// Both texts are read up to their first zero byte, so bytes after a zero inside `a` do not count.
// The sign of strcmp, which compares unsigned bytes, is reduced to -1, 0 or 1.
int CompararBytes(const std::string& a, const char* b)
{
    const int r = std::strcmp(a.c_str(), NoNulo(b));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Appends printf-style output to `s`.
void AnadirFormato(std::string& s, const char* formato, va_list args)
{
    if (!formato)
        return;
    // The measuring call uses up the argument list it is given, so it works on a copy and `args`
    // stays fresh for the call that writes.
    va_list copia;
    va_copy(copia, args);
    const int n = std::vsnprintf(nullptr, 0, formato, copia);
    va_end(copia);
    // A formatting error (negative) and an empty result both leave the text as it was.
    if (n <= 0)
        return;
    const std::size_t inicio = s.size();
    // The extra byte takes the terminator that vsnprintf writes; the last resize drops it again.
    // Appending 3 bytes to "ab" takes the size from 2 to 6 and then to 5.
    s.resize(inicio + static_cast<std::size_t>(n) + 1);
    std::vsnprintf(&s[inicio], static_cast<std::size_t>(n) + 1, formato, args);
    s.resize(inicio + static_cast<std::size_t>(n));
}

// A fixed set, independent of the locale; unlike isspace it can be given a negative char, as
// Windows-1252 letters above 127 may be.
bool EsBlanco(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

CString::CString(const char* texto) : m_s(NoNulo(texto)) {}

CString::CString(const char* texto, int longitud)
{
    // Takes exactly `longitud` bytes, zeros included, so `texto` needs no terminator but must hold
    // that many.
    if (texto && longitud > 0)
        m_s.assign(texto, static_cast<std::size_t>(longitud));
}

CString::CString(char c, int repeticiones)
{
    if (repeticiones > 0)
        m_s.assign(static_cast<std::size_t>(repeticiones), c);
}

CString& CString::operator=(const char* texto)
{
    m_s = NoNulo(texto);
    return *this;
}

CString& CString::operator=(char c)
{
    m_s.assign(1, c);
    return *this;
}

char CString::GetAt(int indice) const
{
    return indice >= 0 && indice < GetLength() ? m_s[static_cast<std::size_t>(indice)] : '\0';
}

// The position just after the last character is outside too, so the terminator cannot be
// overwritten.
void CString::SetAt(int indice, char c)
{
    if (indice >= 0 && indice < GetLength())
        m_s[static_cast<std::size_t>(indice)] = c;
}

CString& CString::operator+=(const CString& otra)
{
    m_s += otra.m_s;
    return *this;
}

CString& CString::operator+=(const char* texto)
{
    m_s += NoNulo(texto);
    return *this;
}

CString& CString::operator+=(char c)
{
    m_s += c;
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, const char* b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const char* a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, char c)
{
    CString r(a);
    r += c;
    return r;
}

CString operator+(char c, const CString& b)
{
    CString r(c);
    r += b;
    return r;
}

int CString::Compare(const char* texto) const
{
    return CompararBytes(m_s, texto);
}

// Both sides are folded with MayusculaAnsi and compared as unsigned bytes. The terminator takes
// part in the comparison, so a shorter text sorts first: "ab" against "ABC" ends at 0 against 'C'
// and gives -1.
int CString::CompareNoCase(const char* texto) const
{
    const auto* a = reinterpret_cast<const unsigned char*>(m_s.c_str());
    const auto* b = reinterpret_cast<const unsigned char*>(NoNulo(texto));
    for (;; ++a, ++b) {
        const unsigned char x = MayusculaAnsi(*a), y = MayusculaAnsi(*b);
        if (x != y)
            return x < y ? -1 : 1;
        if (!x)
            return 0;
    }
}

int CString::Collate(const char* texto) const
{
    return lstrcmpA(m_s.c_str(), texto);
}

CString CString::Left(int n) const
{
    return Mid(0, n);
}

CString CString::Mid(int inicio) const
{
    // The whole length is at least what remains after `inicio`; the other Mid cuts it down.
    return Mid(inicio, GetLength());
}

CString CString::Mid(int inicio, int n) const
{
    // The start is clamped first because the limit of `n` depends on it. On "abcdef", Mid(4, 10)
    // becomes 4 and 2 and gives "ef"; Mid(-2, 3) starts at 0 and still takes 3, "abc".
    inicio = std::clamp(inicio, 0, GetLength());
    n = std::clamp(n, 0, GetLength() - inicio);
    return CString(m_s.data() + inicio, n);
}

CString CString::Right(int n) const
{
    // Clamping before the subtraction keeps the start from going negative: Right(5) of "abc" is
    // the whole text.
    n = std::clamp(n, 0, GetLength());
    return Mid(GetLength() - n, n);
}

int CString::Find(char c, int inicio) const
{
    if (inicio < 0 || inicio >= GetLength())
        return -1;
    const std::size_t p = m_s.find(c, static_cast<std::size_t>(inicio));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Find(const char* texto, int inicio) const
{
    // Unlike the search for one character, a start equal to the length is accepted, so an empty
    // text is found there: Find("", 3) on "abc" gives 3.
    if (inicio < 0 || inicio > GetLength())
        return -1;
    const std::size_t p = m_s.find(NoNulo(texto), static_cast<std::size_t>(inicio));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(char c) const
{
    const std::size_t p = m_s.rfind(c);
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::FindOneOf(const char* caracteres) const
{
    const std::size_t p = m_s.find_first_of(NoNulo(caracteres));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Insert(int indice, char c)
{
    // A zero is not inserted, as whoever reads the text through its const char* would see it end
    // there.
    if (c == '\0')
        return GetLength();
    m_s.insert(static_cast<std::size_t>(std::clamp(indice, 0, GetLength())), 1, c);
    return GetLength();
}

int CString::Insert(int indice, const char* texto)
{
    // A position outside the text moves to the nearer end, so inserting at 10 in "abc" appends.
    indice = std::clamp(indice, 0, GetLength());
    m_s.insert(static_cast<std::size_t>(indice), NoNulo(texto));
    return GetLength();
}

int CString::Delete(int indice, int n)
{
    // The count is cut to what remains: Delete(1, 10) on "abc" leaves "a". A start outside the
    // text deletes nothing.
    if (indice >= 0 && indice < GetLength() && n > 0)
        m_s.erase(static_cast<std::size_t>(indice), static_cast<std::size_t>(std::min(n, GetLength() - indice)));
    return GetLength();
}

int CString::Replace(char antiguo, char nuevo)
{
    int veces = 0;
    for (char& c : m_s)
        if (c == antiguo) {
            c = nuevo;
            ++veces;
        }
    return veces;
}

int CString::Replace(const char* antiguo, const char* nuevo)
{
    // Copies, because either pointer may point into m_s, which the loop rewrites.
    const std::string a = NoNulo(antiguo), b = NoNulo(nuevo);
    // An empty search text would be found at every position, and the loop might never end.
    if (a.empty())
        return 0;
    int veces = 0;
    // The search goes on after the inserted text, so a replacement that contains the searched text
    // is not replaced again: "a" by "aa" in "aba" gives "aabaa" and 2.
    for (std::size_t p = m_s.find(a); p != std::string::npos; p = m_s.find(a, p + b.size())) {
        m_s.replace(p, a.size(), b);
        ++veces;
    }
    return veces;
}

int CString::Remove(char c)
{
    const std::size_t antes = m_s.size();
    // std::remove only moves the kept bytes to the front; the erase cuts off the leftover tail.
    m_s.erase(std::remove(m_s.begin(), m_s.end(), c), m_s.end());
    return static_cast<int>(antes - m_s.size());
}

CString& CString::MakeUpper()
{
    for (char& c : m_s)
        c = static_cast<char>(MayusculaAnsi(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeLower()
{
    for (char& c : m_s)
        c = static_cast<char>(MinusculaAnsi(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_s.begin(), m_s.end());
    return *this;
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::TrimLeft()
{
    std::size_t i = 0;
    while (i < m_s.size() && EsBlanco(m_s[i]))
        ++i;
    m_s.erase(0, i);
    return *this;
}

CString& CString::TrimRight()
{
    while (!m_s.empty() && EsBlanco(m_s.back()))
        m_s.pop_back();
    return *this;
}

CString& CString::Trim(const char* caracteres)
{
    return TrimRight(caracteres).TrimLeft(caracteres);
}

CString& CString::TrimLeft(const char* caracteres)
{
    const std::size_t p = m_s.find_first_not_of(NoNulo(caracteres));
    // No position found means that the whole text consists of the given characters, so all of it
    // goes. An empty or null set matches nothing and removes nothing.
    m_s.erase(0, p == std::string::npos ? m_s.size() : p);
    return *this;
}

CString& CString::TrimRight(const char* caracteres)
{
    const std::size_t p = m_s.find_last_not_of(NoNulo(caracteres));
    // Keeps up to and including the last character outside the set; when there is none, the text
    // becomes empty.
    m_s.erase(p == std::string::npos ? 0 : p + 1);
    return *this;
}

void CString::Format(const char* formato, ...)
{
    m_s.clear();
    va_list args;
    va_start(args, formato);
    AnadirFormato(m_s, formato, args);
    va_end(args);
}

void CString::AppendFormat(const char* formato, ...)
{
    va_list args;
    va_start(args, formato);
    AnadirFormato(m_s, formato, args);
    va_end(args);
}

char* CString::GetBuffer(int minimo)
{
    // Grows but never shrinks. Until ReleaseBuffer is called, GetLength counts the added zeros
    // too, and the pointer holds only until the text is next resized.
    if (minimo > GetLength())
        m_s.resize(static_cast<std::size_t>(minimo), '\0');
    return m_s.data();
}

char* CString::GetBufferSetLength(int longitud)
{
    // Sets the exact length, so a longer text is cut here; a negative length counts as 0.
    m_s.resize(static_cast<std::size_t>(std::max(longitud, 0)), '\0');
    return m_s.data();
}

// After GetBuffer(100) and writing "hola", the default -1 measures 4 and drops the other 96 bytes.
void CString::ReleaseBuffer(int longitud)
{
    // The room given is the current size; the written text may be shorter.
    const std::size_t n = longitud < 0 ? std::strlen(m_s.c_str())
                                       : std::min(static_cast<std::size_t>(longitud), m_s.size());
    m_s.resize(n);
}

bool operator==(const CString& a, const CString& b)
{
    // `b` turns into a const char* here, so even two CStrings are compared only up to their first
    // zero.
    return a.Compare(b) == 0;
}
bool operator==(const CString& a, const char* b)
{
    return a.Compare(b) == 0;
}
bool operator==(const char* a, const CString& b)
{
    return b.Compare(a) == 0;
}
bool operator!=(const CString& a, const CString& b)
{
    return !(a == b);
}
bool operator!=(const CString& a, const char* b)
{
    return !(a == b);
}
bool operator!=(const char* a, const CString& b)
{
    return !(a == b);
}
bool operator<(const CString& a, const CString& b)
{
    return a.Compare(b) < 0;
}
bool operator<(const CString& a, const char* b)
{
    return a.Compare(b) < 0;
}
bool operator<(const char* a, const CString& b)
{
    // The operands are swapped, so the sign is turned round: a < b holds when b compares greater
    // than a.
    return b.Compare(a) > 0;
}
bool operator>(const CString& a, const CString& b)
{
    return a.Compare(b) > 0;
}
bool operator>(const CString& a, const char* b)
{
    return a.Compare(b) > 0;
}
bool operator>(const char* a, const CString& b)
{
    return b.Compare(a) < 0;
}
bool operator<=(const CString& a, const CString& b)
{
    return a.Compare(b) <= 0;
}
bool operator>=(const CString& a, const CString& b)
{
    return a.Compare(b) >= 0;
}
