// The data files' opener: what stands at a path (a file, nothing, a folder, a pipe, a device, a file
// cut below or grown past what the reader takes, one that may not be read) and what the reading and
// the mapping of a database archive make of it, with the reason for a refusal.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/win/ficherodatos.h"
#include "platform/win/mapeo.h"
#include "win_carpeta_temporal.h"

namespace {

using FicheroDatos = CarpetaJuegoTemporal;

// Runs `f` as the user nobody when the process is root (whom permission bits do not stop), with the
// game folder open to pass through. False when that cannot be set up.
bool ComoUsuarioSinPrivilegios(const std::string& raiz, const std::function<void()>& f)
{
    const bool root = ::geteuid() == 0;
    if (root) {
        ::chmod(raiz.c_str(), 0755);
        if (::seteuid(65534) != 0)
            return false;
    }
    f();
    if (root && ::seteuid(0) != 0)
        std::abort();  // the rest of the tests would run as another user
    return true;
}

TEST_F(FicheroDatos, EachThingAtAPathIsTakenOrRefusedWithItsReason)
{
    CrearCarpeta("dbdat/carpeta.fdi");
    CrearFichero("dbdat/bueno.fdi", "0123456789");
    CrearFichero("dbdat/vacio.fdi", "");
    ASSERT_EQ(::mkfifo(Real("dbdat/tubo.fdi").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", Real("dbdat/cero.fdi"));
    std::filesystem::create_symlink(Real("dbdat/bueno.fdi"), Real("dbdat/enlace.fdi"));

    struct Caso {
        const char* ruta;
        uint64_t minimo, maximo;
        EMotivoIlegible motivo;
        const char* bytes;  // what is taken, for a file taken
    };
    const Caso kCasos[] = {
        {"dbdat\\bueno.fdi", 0, kMaxBytesFicheroDatos, EMotivoIlegible::kNinguno, "0123456789"},
        {"dbdat\\bueno.fdi", 10, 10, EMotivoIlegible::kNinguno, "0123456789"},
        {"dbdat\\enlace.fdi", 1, 64, EMotivoIlegible::kNinguno, "0123456789"},  // a link to a file is the file
        {"dbdat\\vacio.fdi", 0, 64, EMotivoIlegible::kNinguno, ""},
        {"dbdat\\vacio.fdi", 1, 64, EMotivoIlegible::kVacio, nullptr},
        {"dbdat\\bueno.fdi", 11, 64, EMotivoIlegible::kCorto, nullptr},
        {"dbdat\\bueno.fdi", 0, 9, EMotivoIlegible::kGrande, nullptr},
        {"dbdat\\falta.fdi", 0, 64, EMotivoIlegible::kFalta, nullptr},
        {"..\\fuera.fdi", 0, 64, EMotivoIlegible::kFalta, nullptr},  // a path the resolver refuses
        {"dbdat\\carpeta.fdi", 0, 64, EMotivoIlegible::kCarpeta, nullptr},
        // Neither waited on nor read for ever: refused at once.
        {"dbdat\\tubo.fdi", 0, 64, EMotivoIlegible::kNoRegular, nullptr},
        {"dbdat\\cero.fdi", 0, 64, EMotivoIlegible::kNoRegular, nullptr},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.ruta) + " " + std::to_string(c.minimo) + ".." + std::to_string(c.maximo));
        std::vector<uint8_t> bytes = {1, 2, 3};
        EMotivoIlegible motivo = EMotivoIlegible::kDanado;
        EXPECT_EQ(LeerFicheroDatos(c.ruta, bytes, &motivo, c.minimo, c.maximo), c.bytes != nullptr);
        EXPECT_EQ(motivo, c.motivo);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes ? c.bytes : "") << "nothing taken of a refusal";
        // The text readers (settings, lists) open theirs alike.
        std::string real;
        if (c.minimo == 0 && ResolverRuta(c.ruta, real)) {
            std::string texto = "antes";
            EMotivoIlegible motivoTexto = EMotivoIlegible::kDanado;
            EXPECT_EQ(LeerTextoDatosEn(real, texto, &motivoTexto, c.maximo), c.bytes != nullptr);
            EXPECT_EQ(motivoTexto, c.motivo);
            EXPECT_EQ(texto, c.bytes ? c.bytes : "");
        }
    }
    // Each reason says something of its own on a terminal's line.
    const EMotivoIlegible kMotivos[] = {EMotivoIlegible::kNinguno, EMotivoIlegible::kFalta,     EMotivoIlegible::kCarpeta,
                                        EMotivoIlegible::kNoRegular, EMotivoIlegible::kSinPermiso, EMotivoIlegible::kVacio,
                                        EMotivoIlegible::kCorto,   EMotivoIlegible::kGrande,    EMotivoIlegible::kDanado};
    std::set<std::string> frases;
    for (EMotivoIlegible m : kMotivos)
        EXPECT_TRUE(frases.insert(TextoMotivoIlegible(m)).second) << TextoMotivoIlegible(m);
    // What stands there, for a reader that refused a file it read.
    const struct {
        const char* ruta;
        EMotivoIlegible motivo;
    } kRutas[] = {
        {"dbdat/bueno.fdi", EMotivoIlegible::kDanado},     {"dbdat/vacio.fdi", EMotivoIlegible::kVacio},
        {"dbdat/falta.fdi", EMotivoIlegible::kFalta},      {"dbdat/carpeta.fdi", EMotivoIlegible::kCarpeta},
        {"dbdat/tubo.fdi", EMotivoIlegible::kNoRegular}, {"dbdat/cero.fdi", EMotivoIlegible::kNoRegular},
    };
    for (const auto& r : kRutas)
        EXPECT_EQ(MotivoSegunRuta(Real(r.ruta)), r.motivo) << r.ruta;
}

// A database archive is mapped, not read, through the same opener: a pipe in its place is refused
// at once (the mapping's own open waited for a writer), with the reason.
TEST_F(FicheroDatos, TheMappingOfAnArchiveGoesThroughTheOpener)
{
    CrearFichero("dbdat/bueno.fdi", "0123456789");
    CrearCarpeta("dbdat/carpeta.fdi");
    ASSERT_EQ(::mkfifo(Real("dbdat/tubo.fdi").c_str(), 0644), 0);
    const struct {
        const char* ruta;
        EMotivoIlegible motivo;
    } kCasos[] = {
        {"dbdat\\bueno.fdi", EMotivoIlegible::kNinguno},
        {"dbdat\\falta.fdi", EMotivoIlegible::kFalta},
        {"dbdat\\carpeta.fdi", EMotivoIlegible::kCarpeta},
        {"dbdat\\tubo.fdi", EMotivoIlegible::kNoRegular},
    };
    for (const auto& c : kCasos) {
        CFicheroMapeado m;
        EXPECT_EQ(m.Abrir(c.ruta), c.motivo == EMotivoIlegible::kNinguno) << c.ruta;
        EXPECT_EQ(m.Motivo(), c.motivo) << c.ruta;
    }
    CFicheroMapeado m;
    ASSERT_TRUE(m.Abrir("dbdat\\bueno.fdi"));
    EXPECT_EQ(std::memcmp(m.Datos(), "0123456789", 10), 0);
}

// A file the process may not read is said as such, not as missing nor damaged; as root it is read as
// the user nobody.
TEST_F(FicheroDatos, AFileThatMayNotBeReadGivesThatReason)
{
    CrearCarpeta("dbdat");
    CrearFichero("dbdat/cerrado.fdi", "0123456789");
    ASSERT_EQ(::chmod(Real("dbdat/cerrado.fdi").c_str(), 0), 0);
    ::chmod(Real("dbdat").c_str(), 0755);
    bool leido = true;
    EMotivoIlegible motivo = EMotivoIlegible::kNinguno, segunRuta = EMotivoIlegible::kNinguno;
    CFicheroMapeado m;
    bool mapeado = true;
    ASSERT_TRUE(ComoUsuarioSinPrivilegios(m_sRaiz, [&] {
        std::vector<uint8_t> bytes;
        leido = LeerFicheroDatos("dbdat\\cerrado.fdi", bytes, &motivo);
        segunRuta = MotivoSegunRuta(Real("dbdat/cerrado.fdi"));
        mapeado = m.Abrir("dbdat\\cerrado.fdi");
    }));
    ::chmod(Real("dbdat/cerrado.fdi").c_str(), 0644);
    EXPECT_FALSE(leido);
    EXPECT_EQ(motivo, EMotivoIlegible::kSinPermiso);
    EXPECT_EQ(segunRuta, EMotivoIlegible::kSinPermiso);
    EXPECT_FALSE(mapeado);
    EXPECT_EQ(m.Motivo(), EMotivoIlegible::kSinPermiso);
}

}  // namespace
