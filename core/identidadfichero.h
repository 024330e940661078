// A file of the game folder as the system knows it, for what keeps something read from files
// while they stay as they were: where it lies, and whether and as what it was there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A file replaced or written again since has another size, time or number: its change time, which
// no program sets, moves on any write.
struct SIdentidadFichero {
    std::string real;
    bool bExiste = false;
    int64_t nTam = 0, nModificado = 0, nCambiado = 0;
    uint64_t nDispositivo = 0, nNodo = 0;
    bool operator==(const SIdentidadFichero&) const = default;
};

// The regular file at a real path (not there, or not a regular file: bExiste false).
SIdentidadFichero IdentidadFicheroReal(std::string real);
// The file of a program path in the game folder; a path that does not resolve: no path either.
SIdentidadFichero IdentidadFichero(const char* ruta);

// The system's clock in nanoseconds since 1970.
int64_t AhoraNanosegundos();
// Whether any of the files was written within the two seconds before `ahora` (by its modification
// time): a file's times are only as fine as the system's clock tick, so one written again within
// the same tick at the same size would look unchanged. What was read from such a file is not to be
// kept.
bool AlgunoReciente(const std::vector<SIdentidadFichero>& ids, int64_t ahora);
