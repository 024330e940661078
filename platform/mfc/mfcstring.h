// CString: the class library's growable byte string (Windows-1252 texts).
//
// Window texts of the edit fields and the texts of the hypertext control are
// CStrings. Positions and lengths are in bytes (ints, as the class library
// has them); positions outside the text are clamped instead of reaching past
// it: Left, Mid and Right take what exists, GetAt answers 0 and SetAt does
// nothing. A CString is not passed through "..." (Format arguments): pass its
// const char* instead.
#pragma once
#include <string>

class CString {
public:
    CString() = default;
    CString(const char* texto);  // null gives an empty string
    CString(const char* texto, int longitud);
    explicit CString(char c, int repeticiones = 1);
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* texto);
    CString& operator=(char c);

    // Size and contents.
    int GetLength() const { return static_cast<int>(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    operator const char*() const { return m_s.c_str(); }
    const char* GetString() const { return m_s.c_str(); }
    char GetAt(int indice) const;
    char operator[](int indice) const { return GetAt(indice); }
    void SetAt(int indice, char c);

    // Concatenation.
    CString& operator+=(const CString& otra);
    CString& operator+=(const char* texto);
    CString& operator+=(char c);
    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, const char* b);
    friend CString operator+(const char* a, const CString& b);
    friend CString operator+(const CString& a, char c);
    friend CString operator+(char c, const CString& b);

    // Comparison: byte by byte (Compare, the operators), ignoring Windows-1252
    // case (CompareNoCase), or in alphabetical order (Collate, as lstrcmpA).
    // Results are negative, 0 or positive.
    int Compare(const char* texto) const;
    int CompareNoCase(const char* texto) const;
    int Collate(const char* texto) const;

    // Parts of the text.
    CString Left(int n) const;
    CString Mid(int inicio) const;
    CString Mid(int inicio, int n) const;
    CString Right(int n) const;

    // Searching: the position of the first occurrence at or after `inicio`,
    // -1 when there is none.
    int Find(char c, int inicio = 0) const;
    int Find(const char* texto, int inicio = 0) const;
    int ReverseFind(char c) const;
    int FindOneOf(const char* caracteres) const;

    // Editing; each answers the new length (Replace and Remove: the count of
    // replacements or removals).
    int Insert(int indice, char c);
    int Insert(int indice, const char* texto);
    int Delete(int indice, int n = 1);
    int Replace(char antiguo, char nuevo);
    int Replace(const char* antiguo, const char* nuevo);
    int Remove(char c);

    // Case (Windows-1252) and white space.
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim(const char* caracteres);
    CString& TrimLeft(const char* caracteres);
    CString& TrimRight(const char* caracteres);

    // printf-style formatting, replacing the text or appended to it.
    void Format(const char* formato, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(const char* formato, ...) __attribute__((format(printf, 2, 3)));

    // Direct writing: GetBuffer gives room for at least `minimo` bytes plus
    // the terminator (the text's bytes come first); ReleaseBuffer ends the
    // writing and sets the length to `longitud`, or to the position of the
    // first zero when it is -1 (never beyond the room given).
    char* GetBuffer(int minimo = 0);
    char* GetBufferSetLength(int longitud);
    void ReleaseBuffer(int longitud = -1);

private:
    std::string m_s;
};

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator!=(const char* a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, const char* b);
bool operator<(const char* a, const CString& b);
bool operator>(const CString& a, const CString& b);
bool operator>(const CString& a, const char* b);
bool operator>(const char* a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator>=(const CString& a, const CString& b);
