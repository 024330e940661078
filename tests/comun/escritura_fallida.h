// Writes that fail as they do on a user's machine, for the tests of what the game says and keeps
// then: a folder the process may not write into, and a disk that takes no more bytes.
#pragma once
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace escritura_fallida {

// Runs `f` while the process may not create files in `carpeta` (a real path): its write bits taken
// away and, as root (whom they do not stop), `f` run as the user nobody, with the folders from
// `abierta` (a test's own folder) down to it opened to that user to pass through and read, and
// left so. False, `f` not run, when the folder cannot be closed to the process.
inline bool SinEscrituraEn(const std::string& carpeta, const std::string& abierta, const std::function<void()>& f)
{
    struct stat antes {};
    if (::stat(carpeta.c_str(), &antes) != 0)
        return false;
    const bool root = ::geteuid() == 0;
    if (root)
        for (std::filesystem::path c = carpeta; !c.empty(); c = c.parent_path()) {
            struct stat st {};
            if (::stat(c.c_str(), &st) == 0)
                ::chmod(c.c_str(), (st.st_mode & 07777) | 0555);
            if (c == std::filesystem::path(abierta) || c == c.parent_path())
                break;
        }
    ::chmod(carpeta.c_str(), 0555);
    if (root && ::seteuid(65534) != 0) {
        ::chmod(carpeta.c_str(), antes.st_mode & 07777);
        return false;
    }
    const bool cerrada = ::faccessat(AT_FDCWD, carpeta.c_str(), W_OK, AT_EACCESS) != 0;
    if (cerrada)
        f();
    if (root && ::seteuid(0) != 0)
        std::abort();  // the rest of the tests would run as another user
    ::chmod(carpeta.c_str(), antes.st_mode & 07777);
    return cerrada;
}

// Runs `f` while no file of the process may grow past `bytes`, as on a disk that is full: a write
// past it takes what fits and then fails (EFBIG) instead of stopping the program.
inline void ConDiscoLleno(rlim_t bytes, const std::function<void()>& f)
{
    struct rlimit antes {};
    ::getrlimit(RLIMIT_FSIZE, &antes);
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit lleno = antes;
    lleno.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lleno);
    f();
    ::setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, senal);
}

// A failed write as a test's table of cases holds it: its name, the way it fails (running a step
// under it; false when it cannot be set up), and the reason the game must give for it.
struct SCaso {
    const char* caso;
    std::function<bool(const std::function<void()>&)> Fallar;
    std::string motivo;
};

// The two failures a save meets on a user's machine: the folder `carpeta` closed to the process
// (`abierta` as for SinEscrituraEn) and a disk that takes `bytes` more, with the reasons the game
// gives for each.
inline std::vector<SCaso> CarpetaCerradaYDiscoLleno(const std::string& carpeta, const std::string& abierta,
                                                    rlim_t bytes, const std::string& motivoCarpeta,
                                                    const std::string& motivoLleno)
{
    return {
        {"the folder closed",
         [carpeta, abierta](const std::function<void()>& f) { return SinEscrituraEn(carpeta, abierta, f); },
         motivoCarpeta},
        {"the disk full",
         [bytes](const std::function<void()>& f) {
             ConDiscoLleno(bytes, f);
             return true;
         },
         motivoLleno},
    };
}

}  // namespace escritura_fallida
