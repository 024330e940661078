// Tests of the database's checksum that a save carries: kept between saves, it is summed again
// whenever one of the files it sums is not as it was, so that it is always what a sum of the files
// as they stand gives.
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "club/partidaguardada.h"
#include "comun/carpeta_temporal.h"

namespace {

// A minute ahead of the system's clock: every file made by the test has changed long enough ago
// for its sum to be kept.
int64_t RelojAdelantado()
{
    struct timespec t {};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return (static_cast<int64_t>(t.tv_sec) + 60) * 1000000000 + t.tv_nsec;
}

class ChecksumBaseDatosCarpeta : public CarpetaJuegoTemporal {
public:
    using CarpetaJuegoTemporal::CrearFichero;
    using CarpetaJuegoTemporal::Real;

protected:
    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        SetRelojChecksumBaseDatos(&RelojAdelantado);
    }
    void TearDown() override
    {
        SetRelojChecksumBaseDatos(nullptr);
        CarpetaJuegoTemporal::TearDown();
    }

    // The sum of a thread that has summed nothing before, so keeps nothing.
    static uint32_t SumaNueva()
    {
        uint32_t crc = 0;
        std::thread([&crc] { crc = ChecksumBaseDatos(); }).join();
        return crc;
    }

public:
    // The file's modification time put back to what it was (its change time still moves).
    void PonerModificado(const std::string& relativa, const struct timespec& modificado) const
    {
        const struct timespec tiempos[2] = {modificado, modificado};
        ASSERT_EQ(::utimensat(AT_FDCWD, Real(relativa).c_str(), tiempos, 0), 0) << relativa;
    }
    struct timespec Modificado(const std::string& relativa) const
    {
        struct stat st {};
        EXPECT_EQ(::stat(Real(relativa).c_str(), &st), 0) << relativa;
        return st.st_mtim;
    }
};

TEST_F(ChecksumBaseDatosCarpeta, EsLaSumaDeLosFicherosComoEstanTrasCadaCambio)
{
    CrearFichero("dbdat/est00022.fdi", "estadios");
    CrearFichero("dbdat/ent00022.fdi", "entrenadores");
    CrearFichero("dbdat/jug00022.fdi", "jugadores uno");
    CrearFichero("dbdat/eq00022.fdi", "equipos");
    CrearFichero("dbdat/editor/j00007.dbc", "siete");
    CrearFichero("dbdat/editor/e00003.dbc", "tres");

    struct Cambio {
        const char* caso;
        bool cambiaLaSuma;  // whether the bytes summed change
        void (*hacer)(const ChecksumBaseDatosCarpeta&);
    };
    const Cambio cambios[] = {
        {"nothing changed", false, [](const ChecksumBaseDatosCarpeta&) {}},
        {"an archive rewritten in place, same size and modification time", true,
         [](const ChecksumBaseDatosCarpeta& t) {
             const struct timespec antes = t.Modificado("dbdat/jug00022.fdi");
             t.CrearFichero("dbdat/jug00022.fdi", "jugadores dos");
             t.PonerModificado("dbdat/jug00022.fdi", antes);
         }},
        {"an archive replaced by another file of its size and time", true,
         [](const ChecksumBaseDatosCarpeta& t) {
             const struct timespec antes = t.Modificado("dbdat/eq00022.fdi");
             t.CrearFichero("dbdat/otro.tmp", "EQUIPOS");
             t.PonerModificado("dbdat/otro.tmp", antes);
             std::filesystem::rename(t.Real("dbdat/otro.tmp"), t.Real("dbdat/eq00022.fdi"));
         }},
        {"an editor file added", true,
         [](const ChecksumBaseDatosCarpeta& t) { t.CrearFichero("dbdat/editor/j00009.dbc", "nueve"); }},
        {"an editor file renamed", true,
         [](const ChecksumBaseDatosCarpeta& t) {
             std::filesystem::rename(t.Real("dbdat/editor/e00003.dbc"), t.Real("dbdat/editor/e00004.dbc"));
         }},
        {"an editor file removed", true,
         [](const ChecksumBaseDatosCarpeta& t) { std::filesystem::remove(t.Real("dbdat/editor/j00007.dbc")); }},
        {"an archive removed", true,
         [](const ChecksumBaseDatosCarpeta& t) { std::filesystem::remove(t.Real("dbdat/est00022.fdi")); }},
        {"the archive back", true,
         [](const ChecksumBaseDatosCarpeta& t) { t.CrearFichero("dbdat/est00022.fdi", "estadios"); }},
        {"the editor folder removed", true,
         [](const ChecksumBaseDatosCarpeta& t) { std::filesystem::remove_all(t.Real("dbdat/editor")); }},
    };
    uint32_t anterior = ChecksumBaseDatos();
    EXPECT_EQ(anterior, SumaNueva());
    for (const Cambio& c : cambios) {
        c.hacer(*this);
        const uint32_t suma = ChecksumBaseDatos();
        EXPECT_EQ(suma, SumaNueva()) << c.caso;
        EXPECT_EQ(suma != anterior, c.cambiaLaSuma) << c.caso;
        // Asked again with nothing changed, the same.
        EXPECT_EQ(ChecksumBaseDatos(), suma) << c.caso;
        anterior = suma;
    }
}

}  // namespace
