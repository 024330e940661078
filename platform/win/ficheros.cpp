// File and folder services through the path resolver.
#include "platform/win/ficheros.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/win/rutas.h"

namespace {

bool Estado(const char* ruta, std::string& real, struct stat& st)
{
    return ResolverRuta(ruta, real) && ::stat(real.c_str(), &st) == 0;
}

// Writes the whole buffer, going on after short writes and interruptions.
bool EscribirTodo(int fd, const char* datos, std::size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, datos, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w == 0)
            errno = ENOSPC;  // nothing taken: no room
        if (w <= 0)
            return false;
        datos += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

bool CopiarContenido(int origen, int destino)
{
    char bloque[65536];
    for (;;) {
        const ssize_t r = ::read(origen, bloque, sizeof bloque);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (r == 0)
            return true;
        if (!EscribirTodo(destino, bloque, static_cast<std::size_t>(r)))
            return false;
    }
}

// Distinguishes the temporary names of writers open at the same time in this process.
std::atomic<unsigned> g_nTemporales{0};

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

// The temporaries in the folder `carpeta` whose process is gone, of the file `prefijo` names
// ("partida01.sav.~") or of any. They are incomplete copies, the file they were to replace is
// untouched, and nothing else would ever take them away.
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

// The folder a host path's file is in ("." for a bare name, "/" for one at the root).
std::string CarpetaDe(const std::string& ruta)
{
    const std::string::size_type barra = ruta.rfind('/');
    return barra == std::string::npos ? "." : barra == 0 ? "/" : ruta.substr(0, barra);
}

}  // namespace

int CrearTemporalJunto(const std::string& destino, std::string& temporal, unsigned modo)
{
    for (int intento = 0; intento < 100; ++intento) {
        char sufijo[48];
        std::snprintf(sufijo, sizeof sufijo, ".~%ld.%u", static_cast<long>(::getpid()), g_nTemporales.fetch_add(1));
        temporal = destino + sufijo;
        const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              static_cast<mode_t>(modo));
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

int BorrarTemporalesHuerfanosDe(const std::string& destino)
{
    const std::string::size_type barra = destino.rfind('/');
    return BorrarTemporalesHuerfanos(CarpetaDe(destino),
                                     destino.substr(barra == std::string::npos ? 0 : barra + 1) + ".~");
}

int BorrarTemporalesHuerfanosCarpeta(const std::string& carpeta)
{
    return BorrarTemporalesHuerfanos(carpeta, "");
}

bool DeleteFileA(const char* ruta)
{
    std::string real;
    struct stat st;
    if (!Estado(ruta, real, st) || S_ISDIR(st.st_mode))
        return false;
    return ::unlink(real.c_str()) == 0;
}

bool CreateDirectoryA(const char* ruta)
{
    std::string real;
    if (!ResolverRuta(ruta, real))
        return false;
    return ::mkdir(real.c_str(), 0777) == 0;
}

bool RemoveDirectoryA(const char* ruta)
{
    std::string real;
    struct stat st;
    if (!Estado(ruta, real, st) || !S_ISDIR(st.st_mode))
        return false;
    // The game folder itself is never removed.
    if (real == GetCarpetaJuego())
        return false;
    return ::rmdir(real.c_str()) == 0;
}

namespace {

// CopyFileA's work on host paths.
bool CopiarReal(const std::string& realOrigen, const std::string& realDestino, bool fallarSiExiste)
{
    struct stat st;
    if (::stat(realOrigen.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    struct stat stDestino;
    const bool existe = ::stat(realDestino.c_str(), &stDestino) == 0;
    if (existe && (fallarSiExiste || S_ISDIR(stDestino.st_mode)))
        return false;
    if (existe && stDestino.st_dev == st.st_dev && stDestino.st_ino == st.st_ino)
        return true;  // a file copied onto itself is already its copy

    const int fdOrigen = ::open(realOrigen.c_str(), O_RDONLY | O_CLOEXEC);
    if (fdOrigen < 0)
        return false;
    std::string temporal;
    const int fdTemporal = CrearTemporalJunto(realDestino, temporal, 0600);
    if (fdTemporal < 0) {
        ::close(fdOrigen);
        return false;
    }
    bool bien = CopiarContenido(fdOrigen, fdTemporal);
    bien = ::fchmod(fdTemporal, st.st_mode & 0777) == 0 && bien;
    bien = bien && ::fsync(fdTemporal) == 0;
    bien = ::close(fdTemporal) == 0 && bien;
    ::close(fdOrigen);
    if (bien && fallarSiExiste) {
        // link() refuses an existing name, so a destination that appeared
        // meanwhile is not replaced.
        if (::link(temporal.c_str(), realDestino.c_str()) == 0) {
            ::unlink(temporal.c_str());
            return true;
        }
        // Folders without hard links: test and rename.
        bien = errno != EEXIST && ::access(realDestino.c_str(), F_OK) != 0;
    }
    if (bien)
        bien = ::rename(temporal.c_str(), realDestino.c_str()) == 0;
    if (!bien) {
        const int causa = errno;  // what failed, for the caller's message
        ::unlink(temporal.c_str());
        errno = causa;
    }
    return bien;
}

}  // namespace

bool CopyFileA(const char* origen, const char* destino, bool fallarSiExiste)
{
    std::string realOrigen, realDestino;
    struct stat st;
    if (!Estado(origen, realOrigen, st) || !S_ISREG(st.st_mode))
        return false;
    if (!ResolverRuta(destino, realDestino))
        return false;
    return CopiarReal(realOrigen, realDestino, fallarSiExiste);
}

bool CopiarFicheroReal(const std::string& origen, const std::string& destino)
{
    return CopiarReal(origen, destino, false);
}

bool ExisteRuta(const char* ruta)
{
    std::string real;
    struct stat st;
    return Estado(ruta, real, st);
}

bool EsCarpeta(const char* ruta)
{
    std::string real;
    struct stat st;
    return Estado(ruta, real, st) && S_ISDIR(st.st_mode);
}

namespace {

// Replaces the file at the host path `ruta` by way of a temporary of its own: with permissions 0600,
// or with those the file had (a new one as the process makes files; its owner always reading and
// writing it) when `privado` is false.
bool ReemplazarFichero(const std::string& ruta, const void* datos, std::size_t bytes, bool alDisco,
                       std::string* error, bool privado)
{
    BorrarTemporalesHuerfanosDe(ruta);
    std::string temporal;
    const int fd = CrearTemporalJunto(ruta, temporal, privado ? 0600 : 0666);
    if (fd < 0) {
        if (error)
            *error = std::string("no se puede escribir ") + ruta + ": " + std::strerror(errno);
        return false;  // nothing of this write is there to take away
    }
    auto fallo = [&](const char* que, const std::string& fichero) {
        if (error)
            *error = std::string("no se puede ") + que + " " + fichero + ": " + std::strerror(errno);
        ::unlink(temporal.c_str());
        return false;
    };
    struct stat antes {};
    const bool conservar = !privado && ::stat(ruta.c_str(), &antes) == 0 && S_ISREG(antes.st_mode);
    const bool permisos = privado ? ::fchmod(fd, 0600) == 0 : !conservar || ::fchmod(fd, (antes.st_mode & 07777) | S_IRUSR | S_IWUSR) == 0;
    if (!permisos || !EscribirTodo(fd, static_cast<const char*>(datos), bytes) || (alDisco && ::fsync(fd) != 0)) {
        const int causa = errno;
        ::close(fd);
        errno = causa;
        return fallo("escribir", ruta);
    }
    if (::close(fd) != 0)
        return fallo("escribir", ruta);
    if (std::rename(temporal.c_str(), ruta.c_str()) != 0)
        return fallo("renombrar", temporal + " a " + ruta);
    if (alDisco) {
        // The rename itself on the disk.
        const int dir = ::open(CarpetaDe(ruta).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return true;
}

}  // namespace

bool EscribirFicheroPrivado(const std::string& ruta, const void* datos, std::size_t bytes, bool alDisco,
                            std::string* error)
{
    return ReemplazarFichero(ruta, datos, bytes, alDisco, error, true);
}

bool EscribirFicheroConPermisos(const std::string& ruta, const void* datos, std::size_t bytes, bool alDisco,
                                std::string* error)
{
    return ReemplazarFichero(ruta, datos, bytes, alDisco, error, false);
}
