// CLineaComandos: the program's command line split into arguments once at
// start-up: blanks separate words, a double quote toggles a quoted part
// (whose blanks stay in the word, and the quotes stay too), at most 1,024
// characters are scanned and at most 64 arguments kept.
#pragma once
#include <cstdint>

class CLineaComandos {
public:
    static constexpr int kMaxArgumentos = 64;
    static constexpr int kMaxCaracteres = 1024;

    // Splits a text (null: no arguments); the count starts again at 0.
    void Dividir(const char* texto);
    uint32_t GetNumArgumentos() const { return m_nNum; }
    // Argument i, 1..count; "" outside that range.
    const char* GetArgumento(uint32_t i) const;

private:
    uint32_t m_nNum = 0;
    const char* m_apArgumentos[kMaxArgumentos] = {};
    // Every scanned character and one terminator per argument fit.
    char m_szBuffer[2 * kMaxCaracteres + 2] = {};
};
