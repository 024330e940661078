// The damages a test puts a good file through to see it refused by name: cut in half, every third
// byte flipped, emptied; then the cuts at the file's edges (kCortesFichero), where a reader that
// checks only a header or only what it has read so far lets a short file through.
#pragma once
#include <cstddef>
#include <string>

struct SDanoFichero {
    const char* nombre;
    std::string (*Aplicar)(const std::string&);
};

inline const SDanoFichero kDanosFichero[] = {
    {"cut in half", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
    {"bytes flipped",
     [](const std::string& b) {
         std::string r = b;
         for (size_t i = 1; i < r.size(); i += 3)
             r[i] = static_cast<char>(r[i] ^ 0xA5);
         return r;
     }},
    {"emptied", [](const std::string&) { return std::string(); }},
};

// A file cut at other places: after its first byte, and without its last one (for a binary form,
// whose last byte always belongs to its content).
inline const SDanoFichero kCortesFichero[] = {
    {"cut after its first byte", [](const std::string& b) { return b.substr(0, 1); }},
    {"last byte cut off", [](const std::string& b) { return b.substr(0, b.empty() ? 0 : b.size() - 1); }},
};
