// The engine's binary file writer: a temporary file renamed over the destination on Close.
#include "platform/lienzo/escritorbinario.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/win/ficheros.h"
#include "platform/win/rutas.h"

namespace {
constexpr std::size_t kTamanoMaximo = 0x7FFFFFFF;  // positions are 32-bit

thread_local int t_nErrorUltimaEscritura = 0;

bool EscribirTodo(int fd, const uint8_t* datos, std::size_t bytes)
{
    std::size_t hecho = 0;
    while (hecho < bytes) {
        const ssize_t n = ::write(fd, datos + hecho, bytes - hecho);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;  // nothing taken: no room
        if (n <= 0)
            return false;
        hecho += static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

CNXWriteBinaryFile::~CNXWriteBinaryFile()
{
    Close();
}

bool CNXWriteBinaryFile::Open(const char* ruta)
{
    return OpenEx(ruta, kModoBinario, 0);
}

bool CNXWriteBinaryFile::OpenEx(const char* ruta, int /*modo*/, int /*bufferBytes*/)
{
    if (IsOpen())
        Close();
    ReiniciarError();
    m_nErrno = 0;
    t_nErrorUltimaEscritura = 0;
    std::string real;
    if (!ruta || !ResolverRuta(ruta, real))
        return false;
    struct stat st {};
    const bool existe = ::stat(real.c_str(), &st) == 0;
    if (existe && S_ISDIR(st.st_mode)) {
        m_nErrno = t_nErrorUltimaEscritura = EISDIR;
        return false;
    }
    // Nor is a pipe, a device or a socket in the file's place: the rename would throw it away.
    if (existe && !S_ISREG(st.st_mode)) {
        m_nErrno = t_nErrorUltimaEscritura = EINVAL;
        return false;
    }
    BorrarTemporalesHuerfanosDe(real);
    const int fd = CrearTemporalJunto(real, m_sTemporal);
    if (fd < 0) {
        m_nErrno = t_nErrorUltimaEscritura = errno;
        return false;
    }
    // The new file keeps the permissions the user gave the one it replaces; its owner may always
    // read it again and write it.
    if (existe && S_ISREG(st.st_mode))
        ::fchmod(fd, (st.st_mode & 07777) | S_IRUSR | S_IWUSR);
    m_nFd = fd;
    m_sDestino = real;
    m_aContenido.clear();
    m_nPos = 0;
    return true;
}

bool CNXWriteBinaryFile::Close()
{
    if (!IsOpen())
        return true;
    // The first step that fails gives the error number: a short write or a flush on a full disk.
    int error = 0;
    bool ok = !HasError();
    if (ok && !(EscribirTodo(m_nFd, m_aContenido.data(), m_aContenido.size()) && ::fsync(m_nFd) == 0)) {
        error = errno;
        ok = false;
    }
    if (::close(m_nFd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    m_nFd = -1;
    if (ok && ::rename(m_sTemporal.c_str(), m_sDestino.c_str()) != 0) {
        error = errno;
        ok = false;
    }
    if (!ok)
        ::unlink(m_sTemporal.c_str());
    Descartar();
    m_nErrno = t_nErrorUltimaEscritura = error;
    return ok;
}

int BorrarTemporalesHuerfanosEn(const char* carpeta)
{
    std::string real;
    if (!carpeta)
        return 0;
    if (!*carpeta)
        real = GetCarpetaJuego();
    else if (!ResolverRuta(carpeta, real))
        return 0;
    return BorrarTemporalesHuerfanosCarpeta(real);
}

int ErrorUltimaEscritura()
{
    return t_nErrorUltimaEscritura;
}

void CNXWriteBinaryFile::Descartar()
{
    m_aContenido.clear();
    m_aContenido.shrink_to_fit();
    m_nPos = 0;
    m_sDestino.clear();
    m_sTemporal.clear();
}

bool CNXWriteBinaryFile::Seek(int32_t posicion)
{
    if (!IsOpen() || posicion < 0 || static_cast<std::size_t>(posicion) > m_aContenido.size())
        return false;
    m_nPos = posicion;
    return true;
}

int CNXWriteBinaryFile::EscribirBytes(const void* origen, int bytes)
{
    if (!IsOpen() || bytes <= 0)
        return 0;
    const std::size_t pos = static_cast<std::size_t>(m_nPos);
    std::size_t n = static_cast<std::size_t>(bytes);
    if (n > kTamanoMaximo - pos)
        n = kTamanoMaximo - pos;
    if (pos + n > m_aContenido.size()) {
        try {
            m_aContenido.resize(pos + n);
        } catch (...) {
            return 0;
        }
    }
    if (n > 0)
        std::memcpy(m_aContenido.data() + pos, origen, n);
    m_nPos += static_cast<int32_t>(n);
    return static_cast<int>(n);
}
