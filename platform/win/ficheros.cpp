// File and folder services through the path resolver.
#include "platform/win/ficheros.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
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

}  // namespace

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

bool CopyFileA(const char* origen, const char* destino, bool fallarSiExiste)
{
    std::string realOrigen, realDestino;
    struct stat st;
    if (!Estado(origen, realOrigen, st) || !S_ISREG(st.st_mode))
        return false;
    if (!ResolverRuta(destino, realDestino))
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
    std::string temporal = realDestino + ".tmpXXXXXX";
    const int fdTemporal = ::mkstemp(temporal.data());
    if (fdTemporal < 0) {
        ::close(fdOrigen);
        return false;
    }
    bool bien = CopiarContenido(fdOrigen, fdTemporal);
    bien = ::fchmod(fdTemporal, st.st_mode & 0777) == 0 && bien;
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
    if (!bien)
        ::unlink(temporal.c_str());
    return bien;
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

// Replaces the file at the host path `ruta` by way of `ruta` + ".nuevo": with permissions 0600, or
// with those the file had (a new one as the process makes files; its owner always reading and
// writing it) when `privado` is false.
bool ReemplazarFichero(const std::string& ruta, const void* datos, std::size_t bytes, bool alDisco,
                       std::string* error, bool privado)
{
    const std::string temporal = ruta + ".nuevo";
    auto fallo = [&](const char* que, const std::string& fichero) {
        if (error)
            *error = std::string("no se puede ") + que + " " + fichero + ": " + std::strerror(errno);
        std::remove(temporal.c_str());
        return false;
    };
    // A link left under the temporary's name is not followed to write into what it names.
    const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, privado ? 0600 : 0666);
    if (fd < 0) {
        if (error)
            *error = std::string("no se puede crear ") + temporal + ": " + std::strerror(errno);
        return false;  // nothing of this write is there to take away
    }
    struct stat antes {};
    const bool conservar = !privado && ::stat(ruta.c_str(), &antes) == 0 && S_ISREG(antes.st_mode);
    const bool permisos = privado ? ::fchmod(fd, 0600) == 0 : !conservar || ::fchmod(fd, (antes.st_mode & 07777) | S_IRUSR | S_IWUSR) == 0;
    if (!permisos || !EscribirTodo(fd, static_cast<const char*>(datos), bytes) || (alDisco && ::fsync(fd) != 0)) {
        const int causa = errno;
        ::close(fd);
        errno = causa;
        return fallo("escribir", temporal);
    }
    if (::close(fd) != 0)
        return fallo("escribir", temporal);
    if (std::rename(temporal.c_str(), ruta.c_str()) != 0)
        return fallo("renombrar", temporal + " a " + ruta);
    if (alDisco) {
        // The rename itself on the disk.
        const std::string::size_type barra = ruta.rfind('/');
        const std::string carpeta = barra == std::string::npos ? "." : barra == 0 ? "/" : ruta.substr(0, barra);
        const int dir = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
