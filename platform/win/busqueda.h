// Directory search by pattern: the names and sizes of the entries of a folder that match "*" and "?" wildcards.
//
// The program searches with patterns such as "dbdat\editor\j*.dbc",
// "goles\*.rpl", "save\actual\*.*" or "simuldat\texturas\caras\H00123*.gif":
// a folder (resolved by the path resolver, platform/win/rutas.h) and a name
// pattern for its entries. The loop mirrors the platform's first/next search:
//
//     CBusquedaFicheros b;
//     for (bool hay = b.Primero("goles\\*.rpl"); hay; hay = b.Siguiente())
//         Usar(b.Nombre(), b.Tamano());
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One entry found.
struct SFicheroEncontrado {
    std::string nombre;    // the name without the folder, in Windows-1252 (see NombreEnPrograma)
    uint64_t tamano = 0;   // bytes; 0 for a folder
    bool carpeta = false;  // a sub-folder
};

// Whether `nombre` matches `patron`: '*' stands for any run of characters
// (also none), '?' for exactly one; letters compare ignoring case
// (Windows-1252). As on the platform, a pattern ending in ".*" also matches
// names without an extension, so "*.*" matches every name.
bool CoincidePatron(const char* patron, const char* nombre);

// Every entry of the pattern's folder whose name matches, files and sub-folders
// alike, sorted by name ignoring case (the folder's own "." and ".." entries
// are never listed). Empty when the folder is missing or refused, or when
// wildcards appear in the folder part.
std::vector<SFicheroEncontrado> BuscarFicheros(const char* patron);

// The first/next form of the same search.
class CBusquedaFicheros {
public:
    // Starts a search; true when something matched, the first entry then being current.
    bool Primero(const char* patron);
    // Moves to the next entry; false when there is none left.
    bool Siguiente();
    // Ends the search (also done by the next Primero).
    void Cerrar();

    // The current entry; "" and 0 when there is none.
    const char* Nombre() const;
    uint64_t Tamano() const;
    bool EsCarpeta() const;

private:
    std::vector<SFicheroEncontrado> m_aEntradas;
    std::size_t m_nActual = 0;
};
