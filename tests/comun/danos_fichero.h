// The damages a test puts a good file through to see it refused by name: cut in half, every third
// byte flipped, emptied; then the cuts at the file's edges (kCortesFichero), where a reader that
// checks only a header or only what it has read so far lets a short file through; and huge values
// written over its counts (ValoresEnormes).
#pragma once
#include <cstddef>
#include <string>
#include <vector>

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

// Cuts inside a file's content, past its head: a reader that checks its counts only against the
// head, or trusts a list it has begun to read, lets them through.
inline const SDanoFichero kCortesInteriores[] = {
    {"cut after its first eight bytes", [](const std::string& b) { return b.substr(0, 8); }},
    {"cut to a quarter", [](const std::string& b) { return b.substr(0, b.size() / 4); }},
    {"cut to three quarters", [](const std::string& b) { return b.substr(0, b.size() * 3 / 4); }},
};

// A huge value over a file's bytes at one place: FF FF FF 7F (a one-byte 255, a two-byte 65535, a
// four-byte 2^31 - 1) or FF FF FF FF (a four-byte -1), as much of it as the file holds there. A
// reader that sizes a list or a read by a length or a count it did not check against what the file
// holds asks for gigabytes, or reads past its buffer.
struct SValorEnorme {
    std::string nombre;
    std::string bytes;
};

// The places: every byte of the file's first `cabecera` (where the formats keep their counts), then
// `repartidos` more spread evenly over the rest.
inline std::vector<SValorEnorme> ValoresEnormes(const std::string& b, std::size_t cabecera = 48, std::size_t repartidos = 16)
{
    static const unsigned char kValores[][4] = {{0xFF, 0xFF, 0xFF, 0x7F}, {0xFF, 0xFF, 0xFF, 0xFF}};
    std::vector<std::size_t> lugares;
    for (std::size_t p = 0; p < b.size() && p < cabecera; ++p)
        lugares.push_back(p);
    if (b.size() > cabecera)
        for (std::size_t i = 0; i < repartidos; ++i)
            lugares.push_back(cabecera + (b.size() - cabecera) * i / repartidos);
    std::vector<SValorEnorme> r;
    for (std::size_t p : lugares)
        for (const auto& v : kValores) {
            std::string d = b;
            for (std::size_t i = 0; i < 4 && p + i < d.size(); ++i)
                d[p + i] = static_cast<char>(v[i]);
            r.push_back({"FF FF FF " + std::string(v[3] == 0x7F ? "7F" : "FF") + " at byte " + std::to_string(p), d});
        }
    return r;
}
