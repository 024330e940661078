// The link text of a player or a club in the game's texts: "<J>name|id</>" or "<E>name|id</>".
#pragma once
#include <charconv>
#include <cstddef>
#include <cstring>

// Writes "<" marca ">" nombre "|" id "</>" into a buffer of `tam` bytes, cut to tam - 1 characters
// and terminated, as a bounded formatted print of that pattern would; without its cost, since every
// player and club read from the database builds its links.
inline void ComponerEnlace(char* destino, std::size_t tam, char marca, const char* nombre, int id)
{
    if (!destino || tam == 0)
        return;
    const std::size_t largo = nombre ? std::strlen(nombre) : 0;
    // An id of one to five digits (every player's and club's) is written straight into its place
    // when the whole link fits, two digits at a time: the same characters as the general way below,
    // which cuts.
    if (id >= 0 && id < 100000) {
        const unsigned v = static_cast<unsigned>(id);
        const std::size_t cifras = 1 + (v >= 10) + (v >= 100) + (v >= 1000) + (v >= 10000);
        if (3 + largo + 1 + cifras + 3 < tam) {
            static constexpr char kPares[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                             "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                             "8081828384858687888990919293949596979899";
            destino[0] = '<';
            destino[1] = marca;
            destino[2] = '>';
            if (largo > 0)
                std::memcpy(destino + 3, nombre, largo);
            char* p = destino + 3 + largo;
            *p++ = '|';
            char* fin = p + cifras;
            std::memcpy(fin, "</>", 4);
            unsigned resto = v;
            while (resto >= 100) {
                const unsigned par = resto % 100;
                resto /= 100;
                fin -= 2;
                std::memcpy(fin, kPares + 2 * par, 2);
            }
            if (resto >= 10)
                std::memcpy(fin - 2, kPares + 2 * resto, 2);
            else
                fin[-1] = static_cast<char>('0' + resto);
            return;
        }
    }
    std::size_t n = 0;
    auto poner = [&](const char* texto, std::size_t cuantos) {
        const std::size_t cabe = tam - 1 - n;
        const std::size_t k = cuantos < cabe ? cuantos : cabe;
        std::memcpy(destino + n, texto, k);
        n += k;
    };
    const char apertura[3] = {'<', marca, '>'};
    poner(apertura, sizeof(apertura));
    if (largo > 0)
        poner(nombre, largo);
    char cifras[16];
    cifras[0] = '|';
    const char* fin = std::to_chars(cifras + 1, cifras + sizeof(cifras), id).ptr;
    poner(cifras, static_cast<std::size_t>(fin - cifras));
    poner("</>", 3);
    destino[n] = '\0';
}
