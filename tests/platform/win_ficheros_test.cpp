// Directory search, file and folder operations and memory-mapped files, all through the path resolver.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/win/busqueda.h"
#include "platform/win/ficheros.h"
#include "platform/win/mapeo.h"
#include "comun/escritura_fallida.h"
#include "comun/proceso_acabado.h"
#include "win_carpeta_temporal.h"

namespace {

// Runs file search, file and folder operations, replacing writers and mapped files on real files
// in a temporary game folder. The Windows-style functions get paths with backslashes and mixed
// case, and the outcome is then read back through Real and Leer. FicherosTest lays out the same
// small tree before each of its tests, and the search tests depend on its exact names and sizes.
// The replacing writers take host paths instead, and RestosDe shows what they leave beside their
// target.
TEST(CoincidePatron, WildcardsIgnoringCase)
{
    struct Caso {
        const char* patron;
        const char* nombre;
        bool coincide;
    };
    // A pattern has to account for the whole name: "beq0123.dbc" has a letter too many in front
    // and "klb00000.rpl2" one at the end. Each ? takes exactly one character, so five of them fit
    // "00001" but not "0001". The last row has seven stars over a long run of a's that ends in c;
    // a matcher that tried every way of sharing the letters among the stars would hardly finish.
    const Caso casos[] = {
        {"*", "cualquiera.txt", true},
        {"*.*", "README", true},            // "*.*" takes names without an extension too
        {"*.*", "a.b.c", true},
        {"eq*.dbc", "EQ0123.DBC", true},
        {"eq*.dbc", "beq0123.dbc", false},
        {"j*.dbc", "j00001.dbc.bak", false},
        {"J?????.DBC", "j00001.dbc", true},
        {"J?????.DBC", "j0001.dbc", false},
        {"H00123*.gif", "h00123_4c.GIF", true},
        {"H00123*.gif", "H00124_4c.gif", false},
        {"*.rpl", "klb00000.rpl", true},
        {"*.rpl", "klb00000.rpl2", false},
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "aXbYd", false},
        {"?", "", false},
        {"*", "", true},
        {"año*.txt", "AÑO2000.TXT", true},  // Windows-1252 letters fold too
        {"*a*a*a*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CoincidePatron(c.patron, c.nombre), c.coincide) << c.patron << " / " << c.nombre;
    EXPECT_FALSE(CoincidePatron(nullptr, "x"));
}

class FicherosTest : public CarpetaJuegoTemporal {
protected:
    // The names are picked for the searches: "beq0001.dbc" catches a pattern not tied to the
    // start, and "EQ0002.DBC" shows that case is ignored while the name keeps its spelling on
    // disk. The different lengths let a size be traced to its file. The base SetUp has to be
    // called by hand because this one overrides it.
    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        CrearCarpeta("dbdat/editor/sub");
        CrearFichero("dbdat/editor/eq0001.dbc", "0123456789");
        CrearFichero("dbdat/editor/EQ0002.DBC", "abc");
        CrearFichero("dbdat/editor/beq0001.dbc", "b");
        CrearFichero("dbdat/editor/j00001.dbc", "");
        CrearFichero("dbdat/editor/README", "leeme");
        CrearFichero("klb00003.rpl", "r");
    }

    // Keeps the order in which BuscarFicheros returns the entries, so comparing with a Lista
    // checks the order as well as the contents.
    static std::vector<std::pair<std::string, uint64_t>> Nombres(const char* patron)
    {
        std::vector<std::pair<std::string, uint64_t>> r;
        for (const SFicheroEncontrado& f : BuscarFicheros(patron))
            r.emplace_back(f.nombre, f.tamano);
        return r;
    }
};

using Lista = std::vector<std::pair<std::string, uint64_t>>;

TEST_F(FicherosTest, SearchListsMatchingEntriesWithSizesInNameOrder)
{
    // The order ignores case: by plain byte values "EQ0002.DBC" would come before "eq0001.dbc".
    EXPECT_EQ(Nombres("DBDAT\\Editor\\eq*.dbc"), (Lista{{"eq0001.dbc", 10}, {"EQ0002.DBC", 3}}));
    EXPECT_EQ(Nombres("dbdat\\editor\\j*.dbc"), (Lista{{"j00001.dbc", 0}}));
    // The folder "sub" is listed too, with size 0, while "." and ".." are not.
    EXPECT_EQ(Nombres("dbdat\\editor\\*.*"),
              (Lista{{"beq0001.dbc", 1}, {"eq0001.dbc", 10}, {"EQ0002.DBC", 3}, {"j00001.dbc", 0},
                     {"README", 5}, {"sub", 0}}));
    EXPECT_EQ(Nombres("*.rpl"), (Lista{{"klb00003.rpl", 1}}));
    // A drive letter with no backslash after it still leads to the game folder.
    EXPECT_EQ(Nombres("C:*.rpl"), (Lista{{"klb00003.rpl", 1}}));
    EXPECT_EQ(Nombres("dbdat/editor/readme"), (Lista{{"README", 5}}));
}

TEST_F(FicherosTest, SearchFindsNothingWhereItMustNot)
{
    const char* patrones[] = {
        "dbdat\\editor\\nada*.x",
        "falta\\*.*",
        "..\\*.*",
        "d*\\editor\\*.dbc",  // wildcards only in the name part
        "dbdat\\editor\\",
        "",
    };
    for (const char* p : patrones)
        EXPECT_TRUE(BuscarFicheros(p).empty()) << p;
    EXPECT_TRUE(BuscarFicheros(nullptr).empty());
}

TEST_F(FicherosTest, FirstNextLoopWalksTheSameEntries)
{
    CBusquedaFicheros b;
    Lista vistos;
    std::vector<bool> carpetas;
    // Nombre, Tamano and EsCarpeta speak of the current entry, so they are read before Siguiente
    // moves on.
    for (bool hay = b.Primero("dbdat\\editor\\*"); hay; hay = b.Siguiente()) {
        vistos.emplace_back(b.Nombre(), b.Tamano());
        carpetas.push_back(b.EsCarpeta());
    }
    EXPECT_EQ(vistos, Nombres("dbdat\\editor\\*"));
    EXPECT_EQ(carpetas, (std::vector<bool>{false, false, false, false, false, true}));
    // Past the end the name is empty rather than the last one found, and asking for another entry
    // keeps failing. A Primero that finds nothing leaves the search in the same state.
    EXPECT_STREQ(b.Nombre(), "");
    EXPECT_FALSE(b.Siguiente());
    EXPECT_FALSE(b.Primero("dbdat\\editor\\*.zzz"));
    EXPECT_STREQ(b.Nombre(), "");
}

TEST_F(FicherosTest, DeleteFileRemovesFilesOnly)
{
    EXPECT_TRUE(DeleteFileA("DBDAT\\EDITOR\\EQ0001.DBC"));
    EXPECT_FALSE(std::filesystem::exists(Real("dbdat/editor/eq0001.dbc")));
    EXPECT_FALSE(DeleteFileA("dbdat\\editor\\eq0001.dbc"));  // already gone
    EXPECT_FALSE(DeleteFileA("dbdat\\editor\\sub"));          // a folder
    EXPECT_FALSE(DeleteFileA("..\\algo"));
}

TEST_F(FicherosTest, CreateAndRemoveFolders)
{
    EXPECT_TRUE(CreateDirectoryA("simuldat"));
    // The parent is found under another spelling; the check on the real path would fail if a
    // second folder "SIMULDAT" had been made for it.
    EXPECT_TRUE(CreateDirectoryA("SIMULDAT\\texturas"));
    EXPECT_TRUE(std::filesystem::is_directory(Real("simuldat/texturas")));
    EXPECT_FALSE(CreateDirectoryA("simuldat\\texturas"));    // exists
    EXPECT_FALSE(CreateDirectoryA("falta\\hija"));           // no parent
    EXPECT_FALSE(CreateDirectoryA("..\\fuera"));
    EXPECT_TRUE(EsCarpeta("Simuldat\\Texturas"));
    EXPECT_TRUE(ExisteRuta("dbdat\\editor\\readme"));
    EXPECT_FALSE(EsCarpeta("dbdat\\editor\\readme"));
    EXPECT_FALSE(ExisteRuta("dbdat\\editor\\nada"));

    // A folder goes only once it is empty, so the child has to be removed before the parent.
    EXPECT_FALSE(RemoveDirectoryA("simuldat"));               // not empty
    EXPECT_TRUE(RemoveDirectoryA("simuldat\\texturas"));
    EXPECT_TRUE(RemoveDirectoryA("SimulDat"));
    EXPECT_FALSE(std::filesystem::exists(Real("simuldat")));
    EXPECT_FALSE(RemoveDirectoryA("dbdat\\editor\\readme"));  // a file
    EXPECT_FALSE(RemoveDirectoryA("falta"));
    CrearCarpeta("vacia");
    // With an empty folder as the game folder, "not empty" cannot be the reason for the two
    // refusals that follow.
    SetCarpetaJuego(Real("vacia"));
    EXPECT_FALSE(RemoveDirectoryA("C:\\"));                   // never the game folder itself
    EXPECT_FALSE(RemoveDirectoryA("."));
    SetCarpetaJuego(m_sRaiz);
}

TEST_F(FicherosTest, CopyFileReplacesOrRefusesAndLeavesNoTemporaries)
{
    CrearCarpeta("backup/a");
    CrearFichero("backup/a/ca0001.gif", "limpia");
    CrearCarpeta("a");
    CrearFichero("a/ca0001.gif", "sucia");

    // With true as the last argument an existing destination is refused, and "A\\CA0001.GIF"
    // counts as existing although the file on disk is in lower case.
    EXPECT_FALSE(CopyFileA("backup\\a\\ca0001.gif", "A\\CA0001.GIF", true));
    EXPECT_EQ(Leer("a/ca0001.gif"), "sucia");
    EXPECT_TRUE(CopyFileA("BACKUP\\A\\CA0001.GIF", "a\\ca0001.gif", false));
    EXPECT_EQ(Leer("a/ca0001.gif"), "limpia");
    EXPECT_TRUE(CopyFileA("backup\\a\\ca0001.gif", "a\\cb0002.gif", true));
    EXPECT_EQ(Leer("a/cb0002.gif"), "limpia");
    // A copy that emptied its destination before reading the source would lose the contents here.
    EXPECT_TRUE(CopyFileA("a\\cb0002.gif", "a\\cb0002.gif", false));  // onto itself
    EXPECT_EQ(Leer("a/cb0002.gif"), "limpia");

    EXPECT_FALSE(CopyFileA("backup\\a\\falta.gif", "a\\x.gif", false));
    EXPECT_FALSE(CopyFileA("backup\\a\\ca0001.gif", "falta\\x.gif", false));
    EXPECT_FALSE(CopyFileA("backup\\a\\ca0001.gif", "..\\x.gif", false));
    EXPECT_FALSE(CopyFileA("backup\\a", "a\\carpeta", false));          // a folder is no source
    EXPECT_FALSE(CopyFileA("backup\\a\\ca0001.gif", "backup", false));  // nor a destination

    // The exact listing shows several things at once: no temporary was left, the refused copies
    // created neither "x.gif" nor "carpeta", and the upper-case destination made no second file.
    std::vector<std::string> nombres;
    for (const auto& e : std::filesystem::directory_iterator(Real("a")))
        nombres.push_back(e.path().filename().string());
    // directory_iterator gives its entries in no particular order.
    std::sort(nombres.begin(), nombres.end());
    EXPECT_EQ(nombres, (std::vector<std::string>{"ca0001.gif", "cb0002.gif"}));
}

// The names in the folder `carpeta` that begin with `nombre` + "." (the temporaries a write of
// `nombre` may leave).
std::vector<std::string> RestosDe(const std::string& carpeta, const std::string& nombre)
{
    std::vector<std::string> restos;
    // rfind from position 0 can match only at the start, so this tests a prefix. The added dot
    // keeps the file itself out of the list.
    for (const auto& e : std::filesystem::directory_iterator(carpeta))
        if (e.path().filename().string().rfind(nombre + ".", 0) == 0)
            restos.push_back(e.path().filename().string());
    return restos;
}

// The two replacing writers of host paths: the private one leaves the file 0600 whatever it had,
// the other keeps the permissions a user gave the file (a new one gets the process's own); both
// leave no temporary behind, and a link planted under the name the writers once used is neither
// written through nor in the way.
TEST_F(FicherosTest, ReplacingWritersKeepOrSetThePermissionsAndFollowNoLink)
{
    // The mask belongs to the whole process, so the old one is kept to be put back after the loop.
    // With 022 a new file asked for as 0666 ends up as 0644, which the "kept, new" row expects.
    const mode_t mascara = ::umask(022);
    // In the last row the file starts at 0040, with nothing for its owner. The group's bit is kept
    // and the owner's read and write are added: 0040 | 0600 = 0640.
    const struct {
        const char* caso;
        bool privado;
        // A signed int, so that -1 stays apart from every real mode.
        int antes;  // -1: no file yet
        mode_t despues;
    } kCasos[] = {
        {"private, new", true, -1, 0600},
        {"private over a file open to all", true, 0644, 0600},
        {"kept, new", false, -1, 0644},
        {"kept, a file of its owner's only", false, 0600, 0600},
        {"kept, a file its group reads", false, 0640, 0640},
        {"kept, its owner still reading and writing it", false, 0040, 0640},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        const std::string ruta = Real("pins.txt");
        // Takes away the file of the row before; otherwise a "new" row would start with one.
        std::filesystem::remove(ruta);
        if (c.antes >= 0) {
            CrearFichero("pins.txt", "viejo\n");
            ASSERT_EQ(::chmod(ruta.c_str(), static_cast<mode_t>(c.antes)), 0);
        }
        std::string error;
        // The conditional picks one of two functions, so both writers have to keep the same
        // signature.
        const auto Escribir = c.privado ? EscribirFicheroPrivado : EscribirFicheroConPermisos;
        ASSERT_TRUE(Escribir(ruta, "nuevo\n", 6, true, &error)) << error;
        EXPECT_EQ(Leer("pins.txt"), "nuevo\n");
        struct stat st {};
        ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
        // The mask drops the file type from st_mode and leaves the permissions with the setuid,
        // setgid and sticky bits.
        EXPECT_EQ(st.st_mode & 07777, c.despues);
        EXPECT_TRUE(RestosDe(Real(""), "pins.txt").empty());

        CrearFichero("ajeno.txt", "del usuario");
        // Writing through this link would change "ajeno.txt", which is why its text is checked
        // after the write.
        std::filesystem::create_symlink(Real("ajeno.txt"), ruta + ".nuevo");
        EXPECT_TRUE(Escribir(ruta, "otro\n", 5, false, &error)) << error;
        EXPECT_EQ(Leer("ajeno.txt"), "del usuario");
        EXPECT_EQ(Leer("pins.txt"), "otro\n");
        // The planted link must be the only name left. It is removed next so that the following
        // row's check for leftovers starts from none.
        EXPECT_EQ(RestosDe(Real(""), "pins.txt"), std::vector<std::string>{"pins.txt.nuevo"});
        std::filesystem::remove(ruta + ".nuevo");
    }
    ::umask(mascara);
}

// Two writers of one file at the same time (two servers, a game and a tool): every write succeeds
// and puts one whole file in place, never a mixture or a file cut short, and no temporary stays.
TEST_F(FicherosTest, ReplacingWritersOfOneFileAtOnceEachPutAWholeFileInPlace)
{
    const std::string ruta = Real("partida.servidor");
    constexpr std::size_t kBytes = 96 * 1024;
    constexpr int kVeces = 150;
    // The two contents differ in every byte, so a file with parts of both, or one cut short,
    // equals neither.
    const std::string a(kBytes, 'a'), b(kBytes, 'b');
    std::atomic<int> fallos{0};
    std::string primerError;
    std::mutex m;
    // Each thread uses one of the writers, so the private one and the one that keeps permissions
    // also run against each other. fetch_add returns 0 to a single failing write, so only the
    // first error is kept; it is read after both threads have been joined.
    auto escritor = [&](const std::string& contenido, bool privado) {
        for (int i = 0; i < kVeces; ++i) {
            std::string error;
            const bool ok = privado ? EscribirFicheroPrivado(ruta, contenido.data(), contenido.size(), false, &error)
                                    : EscribirFicheroConPermisos(ruta, contenido.data(), contenido.size(), false, &error);
            if (!ok && fallos.fetch_add(1) == 0) {
                std::lock_guard<std::mutex> l(m);
                primerError = error;
            }
        }
    };
    std::atomic<bool> fin{false};
    std::atomic<int> mezclas{0};
    // An empty reading is let pass because the file does not exist until the first write puts it
    // in place. Anything else seen while the writers run has to be one of the two whole contents.
    std::thread lector([&] {
        while (!fin.load()) {
            const std::string visto = LeerFicheroEntero(ruta);
            if (!visto.empty() && visto != a && visto != b)
                ++mezclas;
        }
    });
    std::thread t1(escritor, a, true), t2(escritor, b, false);
    t1.join();
    t2.join();
    // Set only after both writers have ended, so the reader watches through the last replacement;
    // joining it before this would never return.
    fin = true;
    lector.join();
    EXPECT_EQ(fallos.load(), 0) << primerError;
    EXPECT_EQ(mezclas.load(), 0);
    const std::string final = Leer("partida.servidor");
    EXPECT_TRUE(final == a || final == b) << final.size() << " bytes";
    EXPECT_TRUE(RestosDe(Real(""), "partida.servidor").empty());
}

// A write that fails part-way (here the file-size limit a disk without room would give) names the
// file and why, takes its temporary away and leaves the file that was there whole.
TEST_F(FicherosTest, AFailedReplacingWriteLeavesTheOldFileAndNoTemporary)
{
    const std::string ruta = Real("partida.servidor");
    const std::string viejo(4096, 'v');
    CrearFichero("partida.servidor", viejo);
    const std::string nuevo(64 * 1024, 'n');
    std::string error, errorPermisos;
    // These start as true so that the test fails if the writers are never run.
    bool privado = true, conPermisos = true;
    // The limit of 8192 bytes lies above the old file's 4096 and below the new contents' 65536, so
    // a write can begin but not finish.
    escritura_fallida::ConDiscoLleno(8192, [&] {
        privado = EscribirFicheroPrivado(ruta, nuevo.data(), nuevo.size(), true, &error);
        conPermisos = EscribirFicheroConPermisos(ruta, nuevo.data(), nuevo.size(), false, &errorPermisos);
    });
    EXPECT_FALSE(privado);
    EXPECT_FALSE(conPermisos);
    for (const std::string& e : {error, errorPermisos}) {
        EXPECT_NE(e.find(ruta), std::string::npos) << e;
        // EFBIG is the error a write gives at the file-size limit; its text in the message shows
        // that the system's reason reaches the caller.
        EXPECT_NE(e.find(std::strerror(EFBIG)), std::string::npos) << e;
    }
    EXPECT_EQ(Leer("partida.servidor"), viejo);
    EXPECT_TRUE(RestosDe(Real(""), "partida.servidor").empty());
}

// The temporary a writer killed while it wrote left beside the file (its process gone) is taken
// away by the next write of that file; one of a process still running, and another file's, stay.
TEST_F(FicherosTest, AReplacingWriteTakesAwayTheTemporariesOfWritesThatDied)
{
    const pid_t hijo = ProcesoAcabado();
    ASSERT_GT(hijo, 0);
    // The parent process serves as the writer still running: it is alive during the test and is
    // not this process.
    const std::string muerto = std::to_string(hijo), vivo = std::to_string(::getppid());
    const std::string ruta = Real("partida.servidor");
    // A temporary is named after its file, then ".~", the writer's process id and a number. The
    // first has the right file and a dead process, the second the right file and a live one, the
    // third a dead process but another file. Only the first may go.
    CrearFichero("partida.servidor.~" + muerto + ".3", "a medias");
    CrearFichero("partida.servidor.~" + vivo + ".0", "de otro que escribe");
    CrearFichero("otra.partida.~" + muerto + ".0", "de otro fichero");
    std::string error;
    ASSERT_TRUE(EscribirFicheroPrivado(ruta, "nueva", 5, true, &error)) << error;
    EXPECT_EQ(Leer("partida.servidor"), "nueva");
    EXPECT_EQ(RestosDe(Real(""), "partida.servidor"), std::vector<std::string>{"partida.servidor.~" + vivo + ".0"});
    EXPECT_EQ(Leer("otra.partida.~" + muerto + ".0"), "de otro fichero");
}

TEST_F(FicherosTest, CopyFileCopiesLargeFilesWhole)
{
    // The bytes step by 7, which alone would repeat every 256; adding i / 251 makes each stretch
    // differ from the one before. Byte 0 is 0 and byte 256 is 1792 + 1, which is 1 once cut to a
    // char. A block copied twice or to the wrong place therefore shows.
    std::string grande(300000, '\0');
    for (std::size_t i = 0; i < grande.size(); ++i)
        grande[i] = static_cast<char>(i * 7 + i / 251);
    CrearFichero("grande.bin", grande);
    ASSERT_TRUE(CopyFileA("grande.bin", "copia.bin", true));
    EXPECT_EQ(Leer("copia.bin"), grande);
}

TEST_F(FicherosTest, MappedFileShowsTheBytes)
{
    CFicheroMapeado m;
    ASSERT_TRUE(m.Abrir("DBDAT\\EDITOR\\EQ0001.DBC"));
    EXPECT_TRUE(m.EstaAbierto());
    ASSERT_EQ(m.Tamano(), 10u);
    EXPECT_EQ(std::memcmp(m.Datos(), "0123456789", 10), 0);

    // The mapping passes to the new object, and the old one is left closed with a null pointer, as
    // if never opened. The bytes stay readable through the new owner.
    CFicheroMapeado movido(std::move(m));
    EXPECT_FALSE(m.EstaAbierto());
    EXPECT_EQ(m.Datos(), nullptr);
    ASSERT_EQ(movido.Tamano(), 10u);
    EXPECT_EQ(movido.Datos()[9], '9');

    // Reopening another file closes the first one.
    ASSERT_TRUE(movido.Abrir("dbdat\\editor\\EQ0002.dbc"));
    ASSERT_EQ(movido.Tamano(), 3u);
    EXPECT_EQ(std::memcmp(movido.Datos(), "abc", 3), 0);
    // After closing, the size goes back to 0 along with the open state.
    movido.Cerrar();
    EXPECT_FALSE(movido.EstaAbierto());
    EXPECT_EQ(movido.Tamano(), 0u);
}

TEST_F(FicherosTest, MappedFileEmptyMissingOrFolder)
{
    CFicheroMapeado m;
    // An empty file is a success with a null pointer, so EstaAbierto, not Datos, tells it from a
    // failed open.
    ASSERT_TRUE(m.Abrir("dbdat\\editor\\j00001.dbc"));  // empty: open, nothing mapped
    EXPECT_TRUE(m.EstaAbierto());
    EXPECT_EQ(m.Tamano(), 0u);
    EXPECT_EQ(m.Datos(), nullptr);

    // The object was open on the empty file until here; a failed Abrir leaves it closed instead of
    // keeping the earlier file.
    EXPECT_FALSE(m.Abrir("dbdat\\editor\\falta.fdi"));
    EXPECT_FALSE(m.EstaAbierto());
    EXPECT_FALSE(m.Abrir("dbdat\\editor"));
    EXPECT_FALSE(m.Abrir("..\\x"));
    EXPECT_FALSE(m.Abrir(nullptr));
}

}  // namespace
