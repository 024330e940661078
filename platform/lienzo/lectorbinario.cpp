// The engine's binary reader: files read whole, memory blocks read in place.
#include "platform/lienzo/lectorbinario.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/win/ficherodatos.h"
#include "platform/win/rutas.h"

namespace {
constexpr int64_t kTamanoMaximoLectura = 0x7FFFFFFF;  // positions are 32-bit
// Largest file the reader takes whole when it opens: the game's own are a few MB at most (a whole
// world's saved game some 12 MB); something far larger in a data file's place is refused before it
// is taken into memory.
constexpr uint64_t kTamanoMaximoAbierto = uint64_t{256} << 20;
}  // namespace

bool LeerFicheroRealEntero(const std::string& real, std::vector<uint8_t>& contenido)
{
    // Through the data files' opener: a pipe or a device in the file's place is refused at once,
    // not waited on, and positions are 32-bit.
    return LeerFicheroDatosEn(real, contenido, nullptr, 0, kTamanoMaximoLectura - 1);
}

CNXReadBinaryFile::~CNXReadBinaryFile()
{
    Close();
}

bool CNXReadBinaryFile::OpenEx(const char* ruta, int modo, int /*bufferBytes*/)
{
    Close();
    ReiniciarError();
    std::string real;
    if (!ruta || !ResolverRuta(ruta, real))
        return false;
    if (!LeerFicheroDatosEn(real, m_aContenido, nullptr, 0, kTamanoMaximoAbierto))
        return false;
    m_pDatos = m_aContenido.data();
    m_nTamano = static_cast<int32_t>(m_aContenido.size());
    Situar(0);
    m_bTexto = (modo & kModoTexto) != 0;
    m_bAbierto = true;
    return true;
}

bool CNXReadBinaryFile::OpenMemory(const void* bloque, int32_t bytes)
{
    Close();
    ReiniciarError();
    if (bytes < 0 || (!bloque && bytes != 0))
        return false;
    m_pDatos = static_cast<const uint8_t*>(bloque);
    m_nTamano = bytes;
    Situar(0);
    m_bTexto = false;
    m_bAbierto = true;
    return true;
}

void CNXReadBinaryFile::Close()
{
    m_aContenido.clear();
    m_aContenido.shrink_to_fit();
    m_pDatos = nullptr;
    m_nTamano = 0;
    m_pVentana = m_pFinVentana = nullptr;
    m_bAbierto = false;
    m_bTexto = false;
}

void CNXReadBinaryFile::Situar(int32_t posicion)
{
    // An empty block may have no address: the window is then empty at null.
    m_pVentana = m_pDatos ? m_pDatos + posicion : nullptr;
    m_pFinVentana = m_pDatos ? m_pDatos + m_nTamano : nullptr;
}

bool CNXReadBinaryFile::Seek(int32_t posicion)
{
    if (!m_bAbierto || posicion < 0 || posicion > m_nTamano)
        return false;
    Situar(posicion);
    return true;
}

int CNXReadBinaryFile::LeerBytes(void* destino, int bytes)
{
    // Only a read longer than what is left comes here: it takes the rest.
    if (!m_bAbierto || bytes <= 0)
        return 0;
    const int32_t quedan = m_nTamano - Posicion();
    const int n = bytes < quedan ? bytes : static_cast<int>(quedan);
    if (n > 0) {
        std::memcpy(destino, m_pVentana, static_cast<std::size_t>(n));
        m_pVentana += n;
    }
    return n;
}

int CNXReadBinaryFile::ReadString(char* buffer, int capacidad)
{
    if (!buffer || capacidad <= 0)
        return 0;
    int n = 0;
    while (m_bAbierto && n < capacidad - 1 && m_pVentana < m_pFinVentana) {
        char c = static_cast<char>(*m_pVentana++);
        if (c == '\r' && m_bTexto && m_pVentana < m_pFinVentana && *m_pVentana == '\n') {
            ++m_pVentana;
            c = '\n';
        }
        buffer[n++] = c;
        if (c == '\n')
            break;
    }
    buffer[n] = '\0';
    return n;
}
