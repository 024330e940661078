/*
 * Takes a snapshot of a file through stat; file times and the clock share one conversion to
 * nanoseconds, so the recency test can compare them directly.
 */
#include "core/identidadfichero.h"

#include <sys/stat.h>
#include <time.h>

#include <utility>

#include "platform/win/rutas.h"

namespace {

int64_t NanosegundosDe(const struct timespec& t)
{
    // Widened before the product, which is then computed in 64 bits: 5 s and 20 ns give
    // 5000000020.
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

constexpr int64_t kMargenReciente = 2000000000;  // 2 s

}  // namespace

SIdentidadFichero IdentidadFicheroReal(std::string real)
{
    SIdentidadFichero id;
    // Set before stat, so a missing file still compares by its path.
    id.real = std::move(real);
    struct stat st {};
    if (id.real.empty() || ::stat(id.real.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return id;
    id.bExiste = true;
    id.nTam = static_cast<int64_t>(st.st_size);
    id.nModificado = NanosegundosDe(st.st_mtim);
    id.nCambiado = NanosegundosDe(st.st_ctim);
    id.nDispositivo = static_cast<uint64_t>(st.st_dev);
    id.nNodo = static_cast<uint64_t>(st.st_ino);
    return id;
}

SIdentidadFichero IdentidadFichero(const char* ruta)
{
    std::string real;
    if (!ruta || !*ruta || !ResolverRuta(ruta, real))
        return SIdentidadFichero{};
    return IdentidadFicheroReal(std::move(real));
}

int64_t AhoraNanosegundos()
{
    struct timespec ahora {};
    ::clock_gettime(CLOCK_REALTIME, &ahora);
    return NanosegundosDe(ahora);
}

bool AlgunoReciente(const std::vector<SIdentidadFichero>& ids, int64_t ahora)
{
    // With the clock at 10 s the limit is 8 s: a file modified at exactly 8 s is not recent, one
    // dated ahead of the clock is.
    const int64_t limite = ahora - kMargenReciente;
    for (const SIdentidadFichero& id : ids)
        if (id.bExiste && id.nModificado > limite)
            return true;
    return false;
}
