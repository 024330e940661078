// Database archives (".fdi"): a header, a table of entries keyed by id and the
// entries' record bytes. CArchivoFDI maps one archive read-only and reads its
// entry table; the table loaders parse each record straight from the mapped
// bytes. The game context's cache keeps the archives open during a database
// load, sorted by their upper-cased names. The entry table is parsed in one
// pass over the archive's bytes, every length checked against what is left.
// The entries' names, which the loaders do not read, are upper-cased into one
// block of the archive when the first is asked for, or when the archive is
// closed.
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
#include <cstddef>
#include <cstdint>

#include "platform/lienzo/lista.h"
#include "platform/win/mapeo.h"

// An entry in memory. The table writes every field of every entry it holds (it is not cleared
// before being filled); its name is asked of the archive (CArchivoFDI::GetNombreEntrada).
struct CEntradaFDI {
    uint32_t m_nId;           // team, player, coach or stadium id
    uint32_t m_nTamano;       // record bytes; 0 when it lies outside the file
    const uint8_t* m_pDatos;  // the record in the mapped file; null when it lies outside the file
    uint32_t m_nNombre;       // where the name lies: in the file until the archive's names are made,
                              // then in its block of names
    uint8_t m_nLargoNombre;   // the name's bytes in the file; 0 when the entry has no name
};

class CArchivoFDI {
public:
    static constexpr uint32_t kTamCabecera = 20;     // bytes before the entry table
    static constexpr uint32_t kTamEntradaMinimo = 13;  // an entry without a name

    uint32_t m_nPalabra1 = 0;  // header words kept and not read
    uint32_t m_nPalabra2 = 0;
    uint32_t m_nVersion = 0;   // the four version bytes as a little-endian word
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

    int GetNumEntradas() const { return m_nNumEntradas; }
    const CEntradaFDI& GetEntrada(int i) const { return m_pEntradas[i]; }
    // The entry's name, upper-cased, in the archive's block of names (valid until the archive
    // opens again or is destroyed); null when the entry has no name. The first ask makes the
    // names of every entry.
    const char* GetNombreEntrada(int i) const;

    // Replaces the name (copied and upper-cased).
    void SetNombre(const char* nombre);

private:
    bool LeerTabla(const uint8_t* datos, uint64_t tamano);
    void VaciarEntradas();
    // Cerrar, the names left unmade (the entries are then emptied).
    void CerrarSinNombres();
    // The entries' names into their block, while the bytes are there.
    void HacerNombres() const;

    CFicheroMapeado m_Mapeo;          // the game folder's file
    uint8_t* m_pCopia = nullptr;      // the bytes of a file read from the alternative folder
    const uint8_t* m_pDatos = nullptr;  // the open file's bytes
    CEntradaFDI* m_pEntradas = nullptr;  // owned (new[]), in file order
    int m_nNumEntradas = 0;
    std::size_t m_nBytesNombres = 0;  // the names' bytes with their terminators
    mutable char* m_pNombresEntradas = nullptr;  // the entries' names, each with its terminator, once made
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
