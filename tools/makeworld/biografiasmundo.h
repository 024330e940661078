// The sample world's biography archive "dbdat\jug99022.fdi": short fictional
// biographies of the best players, built from sentence templates with the
// player's name, birth year, nationality, club and position.
//
// The archive has the database archives' layout; each entry carries the
// player's id and short name, and its record is the biography as the player
// record's biography reader takes it at the record's offset: u16 length n,
// then n text bytes XORed with the archive key, no terminator. Paragraphs are
// separated by a carriage return, which the reader turns into a line feed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What a biography tells of a player.
struct SBiografiaMundo {
    uint32_t id = 0;
    std::string nombre;     // short name (the archive entry's name)
    std::string completo;   // full name
    std::string club;       // the club's full name
    std::string pais;       // the name of his nationality
    int demarcacion = 0;    // 0 goalkeeper, 1 defender, 2 midfielder, 3 forward
    int ano = 0;            // year of birth
    int dorsal = 0;         // shirt number, 0 for none
    bool extranjero = false; // he plays outside his own country
};

// The biography text (Windows-1252, paragraphs separated by '\r'), the same
// for the same seed and player.
std::string TextoBiografiaMundo(uint32_t semilla, const SBiografiaMundo& b);

// The position word the biographies use for a line (0..3).
const char* PuestoBiografiaMundo(int demarcacion);

// Writes the archive with one entry per biography, in ascending id (the
// caller's order is not relied on). False when it cannot be written.
bool EscribirBiografiasMundo(uint32_t semilla, std::vector<SBiografiaMundo> biografias);
