// CListaCadenas: a list of texts read from a text-list file (country names,
// first names, surnames).
//
// Text-list file, little-endian:
//   magic   4 bytes   "NXLT"
//   size    u32       bytes of all texts with their terminators
//   count   u32       number of entries
//   entries count x encoded text (u16 N, then N bytes: the text and its zero)
// An entry that begins with "(" is dropped. All texts live in one block of
// size + 1 bytes, one behind the other.
#pragma once
#include <cstdint>

class CNXReadBinaryFile;

class CListaCadenas {
public:
    // Results of Cargar.
    static constexpr int kCargada = 0;
    static constexpr int kNoAbre = 1;      // the file could not be opened
    static constexpr int kMalFormada = 2;  // wrong magic, bad header, or entries running past the file

    CListaCadenas() = default;
    CListaCadenas(const CListaCadenas&) = delete;
    CListaCadenas& operator=(const CListaCadenas&) = delete;
    ~CListaCadenas() { Liberar(); }

    // Replaces the list by the texts of the file at `ruta` (a path of the
    // program). On any result but kCargada the list is empty. Throws the
    // engine's failed-allocation exception when memory runs out. A file that
    // is there but malformed (an empty one among them) is said damaged.
    int Cargar(const char* ruta);
    // Frees the block and the array; the list is empty.
    void Liberar();

    // The list from a file open at its first byte, as Cargar reads it but saying nothing of one
    // that does not read (kCargada or kMalFormada): for a check that names the file in its own words.
    int Leer(CNXReadBinaryFile& f);

    int GetNum() const { return m_nNum; }
    // Text i (0..GetNum() - 1); "" for any other index.
    const char* GetCadena(int i) const;

private:
    char** m_ppCadenas = nullptr;  // GetNum() pointers into m_pBloque
    int m_nNum = 0;                // number of texts
    char* m_pBloque = nullptr;     // every text with its terminator, one behind the other
};
