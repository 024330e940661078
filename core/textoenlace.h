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
    std::size_t n = 0;
    auto poner = [&](const char* texto, std::size_t largo) {
        const std::size_t cabe = tam - 1 - n;
        const std::size_t k = largo < cabe ? largo : cabe;
        std::memcpy(destino + n, texto, k);
        n += k;
    };
    const char apertura[3] = {'<', marca, '>'};
    poner(apertura, sizeof(apertura));
    if (nombre)
        poner(nombre, std::strlen(nombre));
    char cifras[16];
    cifras[0] = '|';
    const char* fin = std::to_chars(cifras + 1, cifras + sizeof(cifras), id).ptr;
    poner(cifras, static_cast<std::size_t>(fin - cifras));
    poner("</>", 3);
    destino[n] = '\0';
}
