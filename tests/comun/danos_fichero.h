// The damages a test puts a good file through to see it refused by name: cut in half, every third
// byte flipped, emptied.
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
