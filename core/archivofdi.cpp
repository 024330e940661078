// Database archives: opening, the entry table and the context's cache of open archives.
#include "core/archivofdi.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "core/contexto.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/lectorbinario.h"
#include "platform/win/cadenas.h"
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

constexpr char kMagia[4] = {'N', 'X', 'F', 'I'};
constexpr char kVersion[4] = {'v', '1', '.', '0'};

}  // namespace

CEntradaFDI::CEntradaFDI(CEntradaFDI&& otra) noexcept
    : m_nId(otra.m_nId), m_pszNombre(otra.m_pszNombre), m_pDatos(otra.m_pDatos), m_nTamano(otra.m_nTamano)
{
    otra.m_pszNombre = nullptr;
}

CEntradaFDI& CEntradaFDI::operator=(CEntradaFDI&& otra) noexcept
{
    if (this != &otra) {
        delete[] m_pszNombre;
        m_nId = otra.m_nId;
        m_pszNombre = otra.m_pszNombre;
        m_pDatos = otra.m_pDatos;
        m_nTamano = otra.m_nTamano;
        otra.m_pszNombre = nullptr;
    }
    return *this;
}

const char* CarpetaDatosAlternativa()
{
    const char* carpeta = std::getenv("KLB_ALTPATH");
    return carpeta && *carpeta ? carpeta : nullptr;
}

CArchivoFDI::~CArchivoFDI()
{
    Cerrar();
    delete[] m_pszNombre;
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
    m_Mapeo.Cerrar();
    delete[] m_pCopia;
    m_pCopia = nullptr;
    m_bAbierto = false;
}

bool CArchivoFDI::Abrir(const char* ruta)
{
    Cerrar();
    m_aEntradas.RemoveAll();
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
        std::ifstream f(real, std::ios::binary | std::ios::ate);
        if (!f)
            return false;
        const std::streamoff largo = f.tellg();
        if (largo <= 0 || largo >= INT32_MAX)
            return false;
        m_pCopia = new uint8_t[static_cast<std::size_t>(largo)];
        f.seekg(0);
        if (!f.read(reinterpret_cast<char*>(m_pCopia), largo)) {
            Cerrar();
            return false;
        }
        datos = m_pCopia;
        tamano = static_cast<uint64_t>(largo);
    }
    if (tamano == 0 || tamano >= static_cast<uint64_t>(INT32_MAX) || !LeerTabla(datos, tamano)) {
        Cerrar();
        m_aEntradas.RemoveAll();
        return false;
    }
    m_nTamanoFichero = tamano;
    m_bAbierto = true;
    return true;
}

bool CArchivoFDI::LeerTabla(const uint8_t* datos, uint64_t tamano)
{
    CNXReadBinaryFile lector;
    lector.OpenMemory(datos, static_cast<int32_t>(tamano));
    char magia[4];
    char version[4];
    if (lector.Read(magia, 4) != 4 || std::memcmp(magia, kMagia, 4) != 0)
        return false;
    if (lector.Read(version, 4) != 4 || std::memcmp(version, kVersion, 4) != 0)
        return false;
    m_nVersion = static_cast<uint32_t>(static_cast<uint8_t>(version[0])) |
                 static_cast<uint32_t>(static_cast<uint8_t>(version[1])) << 8 |
                 static_cast<uint32_t>(static_cast<uint8_t>(version[2])) << 16 |
                 static_cast<uint32_t>(static_cast<uint8_t>(version[3])) << 24;
    uint32_t num = 0;
    lector.Read(m_nPalabra1);
    lector.Read(m_nPalabra2);
    lector.Read(num);
    if (lector.HasError())
        return false;
    // The count comes from the file: a table that cannot fit in what follows
    // the header is refused before anything is allocated for it.
    const uint64_t resto = tamano - kTamCabecera;
    if (static_cast<uint64_t>(num) * kTamEntradaMinimo > resto)
        return false;
    m_aEntradas.SetSize(static_cast<int>(num));
    for (uint32_t i = 0; i < num; ++i) {
        CEntradaFDI& entrada = m_aEntradas[static_cast<int>(i)];
        // id and name length, the name, then offset and size.
        uint8_t cabeza[5];
        char nombre[256];
        uint8_t cola[8];
        if (lector.Read(cabeza, 5) != 5)
            return false;
        const uint8_t largo = cabeza[4];
        if ((largo > 0 && lector.Read(nombre, largo) != largo) || lector.Read(cola, 8) != 8)
            return false;
        auto u32 = [](const uint8_t* p) {
            return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
                   static_cast<uint32_t>(p[3]) << 24;
        };
        entrada.m_nId = u32(cabeza);
        const uint32_t desplazamiento = u32(cola);
        const uint32_t bytes = u32(cola + 4);
        if (largo > 0)
            entrada.m_pszNombre = CopiaMayusculas(nombre, largo);
        // A record must lie wholly inside the file; one that does not keeps no
        // bytes, and its loader's reader then fails on it.
        if (static_cast<uint64_t>(desplazamiento) + bytes <= tamano) {
            entrada.m_pDatos = datos + desplazamiento;
            entrada.m_nTamano = bytes;
        }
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
