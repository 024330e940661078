// Database archives (".fdi"): a header, a table of entries keyed by id and the
// entries' record bytes. CArchivoFDI maps one archive read-only and reads its
// entry table; the table loaders parse each record straight from the mapped
// bytes. The game context's cache keeps the archives open during a database
// load, sorted by their upper-cased names. The entry table is parsed in one
// pass over the archive's bytes, every length checked against what is left,
// and the entries' names are kept together in one block of the archive.
//
// File layout (little-endian):
//   0  "NXFI"            magic
//   4  "v1.0"            version
//   8  u32, u32          two words, kept and not read
//   16 u32 n             entry count
//   20 n entries         u32 id, u8 name length L, L name bytes (no
//                        terminator), u32 record offset from the start of
//                        the file, u32 record size
#pragma once
#include <cstdint>

#include "platform/lienzo/lista.h"
#include "platform/win/mapeo.h"

// An entry in memory.
struct CEntradaFDI {
    uint32_t m_nId = 0;               // team, player, coach or stadium id
    const char* m_pszNombre = nullptr;  // upper-cased, in the archive's name block (valid until the
                                        // archive opens again or is destroyed); null when the entry has no name
    const uint8_t* m_pDatos = nullptr;  // the record in the mapped file; null when it lies outside the file
    uint32_t m_nTamano = 0;           // record bytes; 0 when it lies outside the file
};

class CArchivoFDI {
public:
    static constexpr uint32_t kTamCabecera = 20;     // bytes before the entry table
    static constexpr uint32_t kTamEntradaMinimo = 13;  // an entry without a name

    uint32_t m_nPalabra1 = 0;  // header words kept and not read
    uint32_t m_nPalabra2 = 0;
    uint32_t m_nVersion = 0;   // the four version bytes as a little-endian word
    CLista<CEntradaFDI> m_aEntradas;  // in file order
    uint64_t m_nTamanoFichero = 0;
    char* m_pszNombre = nullptr;      // owned, upper-cased path

    CArchivoFDI() = default;
    CArchivoFDI(const CArchivoFDI&) = delete;
    CArchivoFDI& operator=(const CArchivoFDI&) = delete;
    ~CArchivoFDI();

    // Opens and maps the file and reads its header and entry table. Whatever
    // was open is closed first. A path missing in the game folder is looked
    // for under the alternative data folder. False when the file is missing or
    // empty, the magic or version is wrong, or the header or the entry table
    // runs past the end of the file; an archive of zero entries opens. An
    // entry whose record lies outside the file keeps no record (null, size 0),
    // so its loader refuses it.
    bool Abrir(const char* ruta);
    // Unmaps the bytes; the entries and their names stay (their record
    // pointers become invalid).
    void Cerrar();
    bool EstaAbierto() const { return m_bAbierto; }

    int GetNumEntradas() const { return m_aEntradas.GetNum(); }
    const CEntradaFDI& GetEntrada(int i) const { return m_aEntradas[i]; }

    // Replaces the name (copied and upper-cased).
    void SetNombre(const char* nombre);

private:
    bool LeerTabla(const uint8_t* datos, uint64_t tamano);
    void VaciarEntradas();

    CFicheroMapeado m_Mapeo;          // the game folder's file
    uint8_t* m_pCopia = nullptr;      // the bytes of a file read from the alternative folder
    char* m_pNombresEntradas = nullptr;  // the entries' names, each with its terminator
    bool m_bAbierto = false;
};

// The context's cache of open archives.
class CCacheArchivos {
public:
    CArchivoFDI m_Busqueda;               // holds only the name being looked up
    CLista<CArchivoFDI*> m_aArchivos;     // owned, sorted by name (byte order)

    CCacheArchivos() = default;
    CCacheArchivos(const CCacheArchivos&) = delete;
    CCacheArchivos& operator=(const CCacheArchivos&) = delete;
    ~CCacheArchivos();

    // Index of the archive with that (upper-cased) name, or -(insertion point) - 1.
    int Buscar(const char* nombre) const;
};

// Creates the context's cache unless one exists.
void CrearCacheArchivos();
// Closes and deletes every cached archive and the cache; clears the context field.
void DestruirCacheArchivos();
// The cached archive with this path (case does not matter), opening it on
// first use; null when it cannot be opened (it is then not kept) or when the
// context has no cache.
CArchivoFDI* AbrirArchivoFDI(const char* ruta);
// Closes the cached archive of that path and removes it from the cache; a path
// that is not cached changes nothing.
void CerrarArchivoFDI(const char* ruta);

// The alternative data folder of the engine: the folder named by the
// environment variable KLB_ALTPATH, or null.
const char* CarpetaDatosAlternativa();
