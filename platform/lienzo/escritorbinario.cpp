// The engine's binary file writer: a temporary file renamed over the destination on Close.
#include "platform/lienzo/escritorbinario.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/win/rutas.h"

namespace {
constexpr std::size_t kTamanoMaximo = 0x7FFFFFFF;  // positions are 32-bit

// Distinguishes the temporary names of writers open at the same time.
std::atomic<unsigned> g_nTemporales{0};

thread_local int t_nErrorUltimaEscritura = 0;

// Whether `nombre` is a temporary file's name of a writer whose process is gone: "BASE.~PID.N",
// with `prefijo` ("BASE.~") when one is given, else any BASE that is not empty. A temporary of a
// process still running (this one, or a server writing into the same folder) is not one.
bool EsTemporalHuerfano(const char* nombre, const std::string& prefijo)
{
    const char* p = nullptr;
    if (!prefijo.empty()) {
        if (std::strncmp(nombre, prefijo.c_str(), prefijo.size()) != 0)
            return false;
        p = nombre + prefijo.size();
    } else {
        const char* marca = std::strstr(nombre, ".~");
        if (!marca || marca == nombre)
            return false;
        // The last ".~" that is followed by the number pair: a base may hold one of its own.
        for (const char* otra = marca; (otra = std::strstr(otra + 1, ".~")) != nullptr;)
            marca = otra;
        p = marca + 2;
    }
    if (*p < '0' || *p > '9')
        return false;
    char* fin = nullptr;
    errno = 0;
    const long pid = std::strtol(p, &fin, 10);
    if (fin == p || *fin != '.' || errno != 0 || pid <= 0 || pid == static_cast<long>(::getpid()))
        return false;
    const char* n = fin + 1;
    if (*n < '0' || *n > '9')
        return false;
    std::strtoul(n, &fin, 10);
    if (fin == n || *fin != '\0')
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes the regular file `ruta` of this user when no process holds the lock its writer took on
// it (a writer in another process namespace, whose number says nothing here, still holds it).
bool BorrarSiNadieLoTiene(const std::string& ruta)
{
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {}, enRuta {};
    bool borrar = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                  ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    // Still the file that was opened: nothing put another in its place meanwhile.
    borrar = borrar && ::lstat(ruta.c_str(), &enRuta) == 0 && enRuta.st_dev == st.st_dev && enRuta.st_ino == st.st_ino;
    borrar = borrar && ::unlink(ruta.c_str()) == 0;
    ::close(fd);
    return borrar;
}

// The temporary files of earlier writes in the folder `carpeta` (real path) whose process is gone
// (a game killed while it saved): "partida01.sav.~4711.3" beside "partida01.sav", of the file
// `prefijo` names ("partida01.sav.~") or of any. They are incomplete copies, the file they were to
// replace is untouched, and nothing else would ever take them away. Returns how many went.
int BorrarTemporalesHuerfanos(const std::string& carpeta, const std::string& prefijo)
{
    DIR* d = ::opendir(carpeta.c_str());
    if (!d)
        return 0;
    int borrados = 0;
    while (const dirent* e = ::readdir(d))
        if (EsTemporalHuerfano(e->d_name, prefijo) && BorrarSiNadieLoTiene(carpeta + "/" + e->d_name))
            ++borrados;
    ::closedir(d);
    return borrados;
}

void BorrarTemporalesHuerfanos(const std::string& destino)
{
    const size_t barra = destino.rfind('/');
    const std::string carpeta = barra == std::string::npos ? "." : destino.substr(0, barra == 0 ? 1 : barra);
    BorrarTemporalesHuerfanos(carpeta, destino.substr(barra == std::string::npos ? 0 : barra + 1) + ".~");
}

// Creates a new temporary file beside `destino`; returns its descriptor (-1
// when the folder does not take it) and its name.
int CrearTemporal(const std::string& destino, std::string& temporal)
{
    for (int intento = 0; intento < 100; ++intento) {
        char sufijo[48];
        std::snprintf(sufijo, sizeof sufijo, ".~%ld.%u", static_cast<long>(::getpid()), g_nTemporales.fetch_add(1));
        temporal = destino + sufijo;
        const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // Held while it is written, so that a start-up sweeping the folder leaves it alone.
            ::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST)
            break;
    }
    const int error = errno;
    temporal.clear();
    errno = error;
    return -1;
}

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
    BorrarTemporalesHuerfanos(real);
    const int fd = CrearTemporal(real, m_sTemporal);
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
    return BorrarTemporalesHuerfanos(real, "");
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
