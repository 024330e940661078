// Database archives: opening, the entry table and the context's cache of open archives.
#include "core/archivofdi.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/contexto.h"
#include "platform/lienzo/camposle.h"
#include "platform/lienzo/fichero.h"
#include "platform/win/cadenas.h"
#include "platform/win/ficherodatos.h"
#include "platform/win/rutas.h"

namespace {

// A new upper-cased copy of the text (new[]).
char* CopiaMayusculas(const char* texto, std::size_t largo)
{
    char* copia = new char[largo + 1];
    std::memcpy(copia, texto, largo);
    copia[largo] = '\0';
    CharUpperA(copia);
    return copia;
}

// MayusculaAnsi of every byte, worked out once: the entry names are upper-cased through it.
struct CTablaMayusculas {
    unsigned char m_aMayuscula[256];
    CTablaMayusculas()
    {
        for (int c = 0; c < 256; ++c)
            m_aMayuscula[c] = MayusculaAnsi(static_cast<unsigned char>(c));
    }
};

// Copies `largo` bytes of an entry's name and ends them with a terminator, upper-casing them as
// CharUpperA does the copy (up to a zero byte inside the name; what follows it is copied as it is).
// Eight bytes go at once while none is zero or above 0x7F: of those the table changes 'a'..'z'
// alone, each down by 0x20, which is worked out on the eight together. The last one to seven
// bytes go the same way as one word, the bytes past the name left out of the tests and the
// change: the caller lets eight bytes be read from any place of the name and written at any place
// of the copy (an entry's name is followed by its record's offset and size, and the block of
// names has eight spare bytes at its end), and the bytes written past the terminator are the next
// name's, which is copied after it. A name whose last bytes hold a zero or a byte above 0x7F
// takes them one by one.
void CopiarNombreMayusculas(char* destino, const uint8_t* origen, uint32_t largo)
{
    static const CTablaMayusculas tabla;
    constexpr uint64_t kUnos = 0x0101010101010101ull;
    constexpr uint64_t kAltos = 0x8080808080808080ull;
    // The 'a'..'z' bytes of x among the bytes `altos` marks (their top bit), as their top bits.
    // Each byte tested is below 0x80, so neither sum carries into a byte tested above it: the top
    // bit says "from 'a' on" and "past 'z'" for each byte.
    auto minusculas = [](uint64_t x, uint64_t altos) {
        const uint64_t desdeA = x + kUnos * (0x80 - 'a');
        const uint64_t trasZ = x + kUnos * (0x80 - 'z' - 1);
        return desdeA & ~trasZ & altos;
    };
    // Whether a byte among those `altos` marks is zero or above 0x7F. A borrow only runs upwards,
    // so a false zero is only ever seen above a true one.
    auto raro = [](uint64_t x, uint64_t altos) { return ((x & altos) | ((x - kUnos) & ~x & altos)) != 0; };
    uint32_t i = 0;
    for (; largo - i >= 8; i += 8) {
        uint64_t x;
        std::memcpy(&x, origen + i, 8);
        if (raro(x, kAltos))
            break;
        x -= minusculas(x, kAltos) >> 2;
        std::memcpy(destino + i, &x, 8);
    }
    if (largo - i < 8 && i < largo) {
        uint64_t x;
        std::memcpy(&x, origen + i, 8);
        const uint64_t altos = kAltos & ((uint64_t{1} << (8 * (largo - i))) - 1);
        if (!raro(x, altos)) {
            x -= minusculas(x, altos) >> 2;
            std::memcpy(destino + i, &x, 8);
            i = largo;
        }
    }
    for (; i < largo && origen[i] != 0; ++i)
        destino[i] = static_cast<char>(tabla.m_aMayuscula[origen[i]]);
    for (; i < largo; ++i)
        destino[i] = static_cast<char>(origen[i]);
    destino[largo] = '\0';
}

// Room at the end of the block of names for the last name's word (see CopiarNombreMayusculas).
constexpr std::size_t kHolguraNombres = 8;
static_assert(CArchivoFDI::kTamEntradaMinimo - 5 >= 8, "an entry's name is followed by eight bytes of it");

constexpr char kMagia[4] = {'N', 'X', 'F', 'I'};
constexpr char kVersion[4] = {'v', '1', '.', '0'};

}  // namespace

const char* CarpetaDatosAlternativa()
{
    const char* carpeta = std::getenv("KLB_ALTPATH");
    return carpeta && *carpeta ? carpeta : nullptr;
}

CArchivoFDI::~CArchivoFDI()
{
    CerrarSinNombres();
    VaciarEntradas();
    delete[] m_pszNombre;
}

void CArchivoFDI::VaciarEntradas()
{
    delete[] m_pEntradas;
    m_pEntradas = nullptr;
    m_nNumEntradas = 0;
    m_nBytesNombres = 0;
    delete[] m_pNombresEntradas;
    m_pNombresEntradas = nullptr;
}

void CArchivoFDI::SetNombre(const char* nombre)
{
    delete[] m_pszNombre;
    m_pszNombre = nullptr;
    if (nombre)
        m_pszNombre = CopiaMayusculas(nombre, std::strlen(nombre));
}

void CArchivoFDI::Cerrar()
{
    // The names stay when the bytes go.
    if (m_bAbierto && !m_pNombresEntradas && m_nBytesNombres > 0)
        HacerNombres();
    CerrarSinNombres();
}

void CArchivoFDI::CerrarSinNombres()
{
    m_Mapeo.Cerrar();
    delete[] m_pCopia;
    m_pCopia = nullptr;
    m_pDatos = nullptr;
    m_bAbierto = false;
}

const char* CArchivoFDI::GetNombreEntrada(int i) const
{
    const CEntradaFDI& entrada = m_pEntradas[i];
    if (entrada.m_nLargoNombre == 0)
        return nullptr;
    if (!m_pNombresEntradas)
        HacerNombres();
    return m_pNombresEntradas + entrada.m_nNombre;
}

void CArchivoFDI::HacerNombres() const
{
    // Only an open archive has names still unmade (Cerrar makes them first), and each lies whole in
    // the file, followed by its record's offset and size (see CopiarNombreMayusculas).
    char* const bloque = new char[m_nBytesNombres + kHolguraNombres];
    char* nombre = bloque;
    for (int i = 0; i < m_nNumEntradas; ++i) {
        CEntradaFDI& entrada = m_pEntradas[i];
        if (entrada.m_nLargoNombre == 0)
            continue;
        CopiarNombreMayusculas(nombre, m_pDatos + entrada.m_nNombre, entrada.m_nLargoNombre);
        entrada.m_nNombre = static_cast<uint32_t>(nombre - bloque);
        nombre += entrada.m_nLargoNombre + 1;
    }
    m_pNombresEntradas = bloque;
}

bool CArchivoFDI::Abrir(const char* ruta)
{
    CerrarSinNombres();
    VaciarEntradas();
    m_nTamanoFichero = 0;
    if (!ruta)
        return false;

    const uint8_t* datos = nullptr;
    uint64_t tamano = 0;
    if (CNXFile::ExisteFichero(ruta)) {
        if (!m_Mapeo.Abrir(ruta))
            return false;
        datos = m_Mapeo.Datos();
        tamano = m_Mapeo.Tamano();
    } else {
        // The installation medium: the same path below the alternative folder.
        // It is read whole, as a mapping of a file outside the game folder is
        // not offered by the platform layer.
        const char* alternativa = CarpetaDatosAlternativa();
        std::string real;
        if (!alternativa || !ResolverRutaEn(alternativa, ruta, real))
            return false;
        std::vector<uint8_t> bytes;
        if (!LeerFicheroDatosEn(real, bytes, nullptr, 1, INT32_MAX - 1))
            return false;
        m_pCopia = new uint8_t[bytes.size()];
        std::memcpy(m_pCopia, bytes.data(), bytes.size());
        datos = m_pCopia;
        tamano = bytes.size();
    }
    if (tamano == 0 || tamano >= static_cast<uint64_t>(INT32_MAX) || !LeerTabla(datos, tamano)) {
        CerrarSinNombres();
        VaciarEntradas();
        return false;
    }
    m_pDatos = datos;
    m_nTamanoFichero = tamano;
    m_bAbierto = true;
    return true;
}

bool CArchivoFDI::LeerTabla(const uint8_t* datos, uint64_t tamano)
{
    // The header, each field checked against the bytes there are.
    CCamposLE campos(datos, static_cast<std::size_t>(tamano));
    if (!campos.Igual(0, kMagia, 4) || !campos.Igual(4, kVersion, 4))
        return false;
    m_nVersion = campos.U32(4);
    if (campos.Caben(8, 4))
        m_nPalabra1 = campos.U32(8);
    if (campos.Caben(12, 4))
        m_nPalabra2 = campos.U32(12);
    if (tamano < kTamCabecera)
        return false;
    const uint32_t num = campos.U32(16);
    // The count comes from the file: a table that cannot fit in what follows
    // the header is refused before anything is allocated for it.
    const uint64_t resto = tamano - kTamCabecera;
    if (static_cast<uint64_t>(num) * kTamEntradaMinimo > resto)
        return false;
    // An entry is its id, its name length L, L name bytes (no terminator),
    // then the record's offset and size. First every entry is checked to lie
    // whole in the file and the room of the names is counted; then the table
    // and the one block of names are sized once and filled.
    uint64_t quedan = resto;
    uint64_t bytesNombres = 0;
    std::size_t p = kTamCabecera;
    for (uint32_t i = 0; i < num; ++i) {
        if (quedan < 5)
            return false;
        const uint32_t largo = campos.U8(p + 4);
        const uint64_t bytesEntrada = uint64_t{kTamEntradaMinimo} + largo;
        if (quedan < bytesEntrada)
            return false;
        if (largo > 0)
            bytesNombres += largo + 1;
        p += bytesEntrada;
        quedan -= bytesEntrada;
    }
    // Every field of every entry is written here: the table is not cleared first. A name is only
    // placed (its upper-cased copy is made when a name is asked for).
    m_pEntradas = new CEntradaFDI[num];
    m_nNumEntradas = static_cast<int>(num);
    m_nBytesNombres = static_cast<std::size_t>(bytesNombres);
    p = kTamCabecera;
    for (uint32_t i = 0; i < num; ++i) {
        CEntradaFDI& entrada = m_pEntradas[i];
        entrada.m_nId = campos.U32(p);
        const uint32_t largo = campos.U8(p + 4);
        entrada.m_nLargoNombre = static_cast<uint8_t>(largo);
        entrada.m_nNombre = static_cast<uint32_t>(p + 5);
        const uint32_t desplazamiento = campos.U32(p + 5 + largo);
        const uint32_t bytes = campos.U32(p + 9 + largo);
        // A record must lie wholly inside the file; one that does not keeps no
        // bytes, and its loader's reader then fails on it.
        const bool dentro = static_cast<uint64_t>(desplazamiento) + bytes <= tamano;
        entrada.m_pDatos = dentro ? datos + desplazamiento : nullptr;
        entrada.m_nTamano = dentro ? bytes : 0;
        p += kTamEntradaMinimo + largo;
    }
    return true;
}

CCacheArchivos::~CCacheArchivos()
{
    for (CArchivoFDI* archivo : m_aArchivos)
        delete archivo;
    m_aArchivos.RemoveAll();
}

int CCacheArchivos::Buscar(const char* nombre) const
{
    int bajo = 0;
    int alto = m_aArchivos.GetNum() - 1;
    while (bajo <= alto) {
        const int medio = (bajo + alto) / 2;
        const int c = std::strcmp(m_aArchivos[medio]->m_pszNombre, nombre);
        if (c == 0)
            return medio;
        if (c < 0)
            bajo = medio + 1;
        else
            alto = medio - 1;
    }
    return -bajo - 1;
}

void CrearCacheArchivos()
{
    if (!CContextoJuego::m_pCacheArchivos)
        CContextoJuego::m_pCacheArchivos = new CCacheArchivos();
}

void DestruirCacheArchivos()
{
    delete CContextoJuego::m_pCacheArchivos;
    CContextoJuego::m_pCacheArchivos = nullptr;
}

CArchivoFDI* AbrirArchivoFDI(const char* ruta)
{
    CCacheArchivos* cache = CContextoJuego::m_pCacheArchivos;
    if (!cache || !ruta)
        return nullptr;
    cache->m_Busqueda.SetNombre(ruta);
    const int i = cache->Buscar(cache->m_Busqueda.m_pszNombre);
    if (i >= 0)
        return cache->m_aArchivos[i];
    const int sitio = -i - 1;
    CArchivoFDI* archivo = new CArchivoFDI();
    archivo->SetNombre(ruta);
    try {
        cache->m_aArchivos.Insert(sitio, archivo);
    } catch (...) {
        delete archivo;
        throw;
    }
    if (!archivo->Abrir(ruta)) {
        cache->m_aArchivos.RemoveAt(sitio);
        delete archivo;
        return nullptr;
    }
    return archivo;
}

void CerrarArchivoFDI(const char* ruta)
{
    CCacheArchivos* cache = CContextoJuego::m_pCacheArchivos;
    if (!cache || !ruta)
        return;
    cache->m_Busqueda.SetNombre(ruta);
    const int i = cache->Buscar(cache->m_Busqueda.m_pszNombre);
    if (i < 0)
        return;
    CArchivoFDI* archivo = cache->m_aArchivos[i];
    cache->m_aArchivos.RemoveAt(i);
    delete archivo;
}
