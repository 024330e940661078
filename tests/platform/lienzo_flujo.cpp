// Engine binary streams: value and text round trips, short reads, encoded-text
// refusals, memory bounds, file replacement and line reading.
#include <algorithm>
#include <chrono>
#include <future>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "comun/escritura_fallida.h"
#include "comun/proceso_acabado.h"
#include "lienzo_carpetatemporal.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/lectorbinario.h"

namespace {

// One value of every width, written and read back in this order.
struct Valores {
    uint8_t u8;
    int8_t i8;
    char c;
    uint16_t u16;
    int16_t i16;
    uint32_t u32;
    int32_t i32;
    uint64_t u64;
    int64_t i64;
    float f32;
    double f64;
};

void EscribirValores(CNXWriteBinaryFile& f, const Valores& v)
{
    EXPECT_EQ(f.Write(v.u8), 1);
    EXPECT_EQ(f.Write(v.i8), 1);
    EXPECT_EQ(f.Write(v.c), 1);
    EXPECT_EQ(f.Write(v.u16), 2);
    EXPECT_EQ(f.Write(v.i16), 2);
    EXPECT_EQ(f.Write(v.u32), 4);
    EXPECT_EQ(f.Write(v.i32), 4);
    EXPECT_EQ(f.Write(v.u64), 8);
    EXPECT_EQ(f.Write(v.i64), 8);
    EXPECT_EQ(f.Write(v.f32), 4);
    EXPECT_EQ(f.Write(v.f64), 8);
}

Valores LeerValores(CNXReadBinaryFile& f)
{
    Valores v{};
    EXPECT_EQ(f.Read(v.u8), 1);
    EXPECT_EQ(f.Read(v.i8), 1);
    EXPECT_EQ(f.Read(v.c), 1);
    EXPECT_EQ(f.Read(v.u16), 2);
    EXPECT_EQ(f.Read(v.i16), 2);
    EXPECT_EQ(f.Read(v.u32), 4);
    EXPECT_EQ(f.Read(v.i32), 4);
    EXPECT_EQ(f.Read(v.u64), 8);
    EXPECT_EQ(f.Read(v.i64), 8);
    EXPECT_EQ(f.Read(v.f32), 4);
    EXPECT_EQ(f.Read(v.f64), 8);
    return v;
}

constexpr int kBytesValores = 1 + 1 + 1 + 2 + 2 + 4 + 4 + 8 + 8 + 4 + 8;

template <class T>
bool MismosBits(T a, T b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// A record reader in the engine's convention: a short read throws inside, the
// reader goes back to where it started and answers false; the fields change
// only when the whole record was read.
struct Registro {
    uint8_t dia = 0;
    uint8_t mes = 0;
    uint16_t anio = 0;
    char nombre[8] = "";

    bool Cargar(CNXInputStream& f)
    {
        if (!f.IsOpen())
            return false;
        const int32_t inicio = f.GetPosition();
        try {
            uint8_t d, m;
            uint16_t a;
            char n[sizeof nombre];
            f.ReadOrThrow(d);
            f.ReadOrThrow(m);
            f.ReadOrThrow(a);
            f.DecodeOrThrow(n, sizeof n);
            dia = d;
            mes = m;
            anio = a;
            std::memcpy(nombre, n, sizeof n);
            return true;
        } catch (int) {
            f.Seek(inicio);
            return false;
        }
    }
    bool Guardar(CNXOutputStream& f) const
    {
        if (!f.IsOpen())
            return false;
        const int32_t inicio = f.GetPosition();
        try {
            f.WriteOrThrow(dia);
            f.WriteOrThrow(mes);
            f.WriteOrThrow(anio);
            f.EncodeOrThrow(nombre);
            return true;
        } catch (int) {
            f.Seek(inicio);
            return false;
        }
    }
};

// Bytes of an encoded text with a given length word and body.
std::vector<uint8_t> Codificado(uint16_t n, const std::string& cuerpo)
{
    std::vector<uint8_t> b = {static_cast<uint8_t>(n & 0xFF), static_cast<uint8_t>(n >> 8)};
    b.insert(b.end(), cuerpo.begin(), cuerpo.end());
    return b;
}

// An exactly sized heap copy, so that a read past its end is caught by the
// address sanitizer.
std::unique_ptr<uint8_t[]> Bloque(const std::vector<uint8_t>& bytes)
{
    auto p = std::make_unique<uint8_t[]>(bytes.size() ? bytes.size() : 1);
    if (!bytes.empty())
        std::memcpy(p.get(), bytes.data(), bytes.size());
    return p;
}

}  // namespace

class FlujoFichero : public CarpetaMotorTemporal {};

TEST_F(FlujoFichero, EveryValueTypeRoundTripsAtItsLimits)
{
    const Valores casos[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0f, 0.0},
        {255, 127, 'z', 65535, 32767, 0xFFFFFFFFu, std::numeric_limits<int32_t>::max(),
         std::numeric_limits<uint64_t>::max(), std::numeric_limits<int64_t>::max(), std::numeric_limits<float>::max(),
         std::numeric_limits<double>::max()},
        {128, -128, static_cast<char>(0xD1), 0x8000, -32768, 0x80000000u, std::numeric_limits<int32_t>::min(),
         0x8000000000000000ull, std::numeric_limits<int64_t>::min(), -0.0f, -std::numeric_limits<double>::infinity()},
        {1, -1, '\n', 0x1234, -2, 0x12345678u, -123456789, 0x0102030405060708ull, -1, 1.5e-40f /* subnormal */,
         std::numeric_limits<double>::quiet_NaN()},
    };
    CNXWriteBinaryFile w;
    ASSERT_TRUE(w.Open("valores.dat"));
    for (const Valores& v : casos)
        EscribirValores(w, v);
    EXPECT_EQ(w.GetPosition(), 4 * kBytesValores);
    EXPECT_FALSE(w.HasError());
    ASSERT_TRUE(w.Close());

    CNXReadBinaryFile r;
    ASSERT_TRUE(r.OpenEx("VALORES.DAT"));
    EXPECT_EQ(r.GetSize(), 4 * kBytesValores);
    for (const Valores& esperado : casos) {
        const Valores v = LeerValores(r);
        EXPECT_EQ(v.u8, esperado.u8);
        EXPECT_EQ(v.i8, esperado.i8);
        EXPECT_EQ(v.c, esperado.c);
        EXPECT_EQ(v.u16, esperado.u16);
        EXPECT_EQ(v.i16, esperado.i16);
        EXPECT_EQ(v.u32, esperado.u32);
        EXPECT_EQ(v.i32, esperado.i32);
        EXPECT_EQ(v.u64, esperado.u64);
        EXPECT_EQ(v.i64, esperado.i64);
        EXPECT_TRUE(MismosBits(v.f32, esperado.f32));
        EXPECT_TRUE(MismosBits(v.f64, esperado.f64));
    }
    EXPECT_TRUE(r.IsEOF());
    EXPECT_FALSE(r.HasError());
}

TEST_F(FlujoFichero, ValuesAreLittleEndianFieldByField)
{
    CNXWriteBinaryFile w;
    ASSERT_TRUE(w.Open("orden.dat"));
    w.WriteWord(0x1234);
    w.Write(int32_t{-2});
    w.WriteFloat(1.0f);
    w.WriteByte(0xAB);
    w.Write(uint64_t{0x0102030405060708ull});
    ASSERT_TRUE(w.Close());
    const std::string esperado("\x34\x12"
                               "\xFE\xFF\xFF\xFF"
                               "\x00\x00\x80\x3F"
                               "\xAB"
                               "\x08\x07\x06\x05\x04\x03\x02\x01",
                               19);
    EXPECT_EQ(Leer("orden.dat"), esperado);

    CNXReadBinaryFile r;
    ASSERT_TRUE(r.OpenEx("orden.dat"));
    EXPECT_EQ(r.ReadWord(), 0x1234);
    EXPECT_EQ(static_cast<int32_t>(r.ReadDWord()), -2);
    EXPECT_EQ(r.ReadFloat(), 1.0f);
    EXPECT_EQ(r.ReadByte(), 0xAB);
}

TEST_F(FlujoFichero, EncodedTextsRoundTripAndReportTheirLength)
{
    const std::string largo(65534, 'x');
    const std::string textos[] = {"", "a", "Ñandú Peñarol", std::string(255, 'q'), largo};
    CNXWriteBinaryFile w;
    ASSERT_TRUE(w.Open("textos.dat"));
    for (const std::string& t : textos)
        EXPECT_EQ(w.Encode(t.c_str()), static_cast<int>(t.size()) + 1);
    EXPECT_EQ(w.Encode(nullptr), 1);  // an absent text is stored empty
    EXPECT_FALSE(w.HasError());
    ASSERT_TRUE(w.Close());

    CNXReadBinaryFile r;
    ASSERT_TRUE(r.OpenEx("textos.dat"));
    std::vector<char> buffer(65535);
    for (const std::string& t : textos) {
        const int n = r.Decode(buffer.data(), static_cast<int>(t.size()) + 1);  // exactly the room needed
        EXPECT_EQ(n, static_cast<int>(t.size()) + 1);
        EXPECT_EQ(std::string(buffer.data()), t);
    }
    EXPECT_EQ(r.Decode(buffer.data(), 1), 1);
    EXPECT_STREQ(buffer.data(), "");
    EXPECT_TRUE(r.IsEOF());
    EXPECT_FALSE(r.HasError());
}

TEST_F(FlujoFichero, EncodeRefusesATextTooLongForItsLengthWord)
{
    const std::string demasiado(65535, 'x');
    CNXWriteBinaryFile w;
    ASSERT_TRUE(w.Open("largo.dat"));
    EXPECT_EQ(w.Encode(demasiado.c_str()), 0);
    EXPECT_EQ(w.GetSize(), 0);
    EXPECT_TRUE(w.HasError());
    EXPECT_THROW(w.EncodeOrThrow(demasiado.c_str(), 7), int);
}

TEST_F(FlujoFichero, ReplacingAFileKeepsTheOldOneUntilASuccessfulClose)
{
    CrearFichero("partido.dat", "viejo");
    {
        CNXWriteBinaryFile w;
        ASSERT_TRUE(w.Open("Partido.dat"));
        w.WriteString("nuevo contenido");
        EXPECT_EQ(Leer("partido.dat"), "viejo");  // nothing replaced while open
        ASSERT_TRUE(w.Seek(0));
        w.WriteString("N");
        ASSERT_TRUE(w.Close());
    }
    EXPECT_EQ(Leer("partido.dat"), "Nuevo contenido");
    EXPECT_EQ(NumEntradas(), 1);

    // A writer that failed on the way leaves the saved file as it was.
    {
        CNXWriteBinaryFile w;
        ASSERT_TRUE(w.Open("partido.dat"));
        w.WriteString("a medias");
        w.Encode(std::string(70000, 'x').c_str());
        EXPECT_TRUE(w.HasError());
        EXPECT_FALSE(w.Close());
    }
    EXPECT_EQ(Leer("partido.dat"), "Nuevo contenido");
    EXPECT_EQ(NumEntradas(), 1);  // no temporary file left behind

    // The destructor closes as Close does.
    {
        CNXWriteBinaryFile w;
        ASSERT_TRUE(w.Open("partido.dat"));
        w.WriteString("del destructor");
    }
    EXPECT_EQ(Leer("partido.dat"), "del destructor");
}

TEST_F(FlujoFichero, WriterOpenFailsWhereNoFileCanBeMade)
{
    std::filesystem::create_directory(Real("carpeta"));
    CNXWriteBinaryFile w;
    EXPECT_FALSE(w.Open("no_existe\\x.dat"));  // missing folder
    EXPECT_FALSE(w.Open("carpeta"));           // a folder is not replaced
    EXPECT_FALSE(w.Open("..\\fuera.dat"));      // outside the game folder
    EXPECT_FALSE(w.Open(nullptr));
    EXPECT_FALSE(w.IsOpen());
    EXPECT_EQ(w.Write(uint32_t{1}), 0);  // writes to a closed writer move nothing
    EXPECT_TRUE(w.HasError());
    EXPECT_THROW(w.WriteOrThrow(uint8_t{1}), int);
    EXPECT_TRUE(w.Close());  // nothing to close
}

// A game killed while it saved leaves its temporary file beside the slot. The next write of that
// file takes away the temporaries of processes that are gone. It keeps those of a process still
// running (this one, or a server sharing the folder), those of another file, and any other name.
TEST_F(FlujoFichero, AWriteTakesAwayTheTemporariesOfAKilledWriteOfTheSameFile)
{
    const pid_t hijo = ProcesoAcabado();  // reaped: its number names no process now
    ASSERT_GT(hijo, 0);
    const std::string muerto = std::to_string(hijo), vivo = std::to_string(::getppid());
    CrearFichero("save/partida01.sav", "vieja");
    const std::vector<std::string> huerfanos = {"save/partida01.sav.~" + muerto + ".0",
                                                "save/partida01.sav.~" + muerto + ".17"};
    const std::vector<std::string> ajenos = {
        "save/partida01.sav.~" + vivo + ".0",          // a process still running
        "save/partida02.sav.~" + muerto + ".0",        // another file's
        "save/partida01.sav.~" + muerto + ".0.copia",  // not a temporary's name
        "save/partida01.sav.~" + muerto,
        "save/partida01.sav.~x.0"};
    for (const auto& f : huerfanos)
        CrearFichero(f, "a medias");
    for (const auto& f : ajenos)
        CrearFichero(f, "otro");
    CNXWriteBinaryFile w;
    ASSERT_TRUE(w.Open("save\\partida01.sav"));
    w.Write(uint32_t{7});
    ASSERT_TRUE(w.Close());
    for (const auto& f : huerfanos)
        EXPECT_FALSE(std::filesystem::exists(Real(f))) << f;
    for (const auto& f : ajenos)
        EXPECT_TRUE(std::filesystem::exists(Real(f))) << f;
    EXPECT_EQ(std::filesystem::file_size(Real("save/partida01.sav")), 4u);
}

// A file written again keeps the permissions its user gave it (a save kept from others' eyes stays
// so), its owner still reading and writing it; a new one gets those the process gives its files.
TEST_F(FlujoFichero, AFileWrittenAgainKeepsItsPermissions)
{
    const mode_t mascara = ::umask(022);
    const struct {
        const char* caso;
        int antes;  // -1: no file yet
        mode_t despues;
    } kCasos[] = {{"new", -1, 0644}, {"its owner's only", 0600, 0600}, {"its group's too", 0640, 0640},
                   {"read-only", 0444, 0644}, {"its owner kept out", 0044, 0644}};
    std::filesystem::create_directory(Real("save"));
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        std::filesystem::remove(Real("save/partida03.sav"));
        if (c.antes >= 0) {
            CrearFichero("save/partida03.sav", "vieja");
            ASSERT_EQ(::chmod(Real("save/partida03.sav").c_str(), static_cast<mode_t>(c.antes)), 0);
        }
        CNXWriteBinaryFile w;
        ASSERT_TRUE(w.Open("save\\partida03.sav"));
        w.WriteString("nueva");
        ASSERT_TRUE(w.Close());
        struct stat st {};
        ASSERT_EQ(::stat(Real("save/partida03.sav").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.despues);
    }
    ::umask(mascara);
}

// The start-up's sweep of a folder takes away every file of a writer's temporary name whose process
// is gone, whatever file it was to replace, and nothing else: a temporary of a process still running,
// one a writer still holds (its lock taken, as a writer in another process namespace would), a
// folder, a link under such a name, and every name of another form stay; so does a writer open now.
TEST_F(FlujoFichero, TheStartUpSweepTakesAwayOnlyTheTemporariesOfWritesThatDied)
{
    const pid_t hijo = ProcesoAcabado();  // reaped: its number names no process now
    ASSERT_GT(hijo, 0);
    const std::string muerto = std::to_string(hijo), vivo = std::to_string(::getppid());
    CrearFichero("save/partido.dat", "viejo");
    CrearFichero("save/destino_de_enlace", "del usuario");
    const struct {
        const char* caso;
        std::string ruta;
        bool borrado;
    } kCasos[] = {
        {"the match settings' temporary", "save/partido.dat.~" + muerto + ".0", true},
        {"a save slot's whose slot was never written", "save/partida07.sav.~" + muerto + ".12", true},
        {"a base holding a mark of its own", "save/a.~b.sav.~" + muerto + ".3", true},
        {"one in the game folder", "manager.ini.~" + muerto + ".1", true},
        {"a process still running", "save/partido.dat.~" + vivo + ".0", false},
        {"held by a writer", "save/ruv.ini.~" + muerto + ".4", false},
        {"no base", "save/.~" + muerto + ".0", false},
        {"a name going on", "save/partido.dat.~" + muerto + ".0.copia", false},
        {"no counter", "save/partido.dat.~" + muerto, false},
        {"no number", "save/partido.dat.~x.0", false},
        {"a signed number", "save/partido.dat.~+" + muerto + ".0", false},
        {"a user's file", "save/partido.dat.copia", false},
    };
    for (const auto& c : kCasos)
        CrearFichero(c.ruta, "a medias");
    const std::string carpetaNombrada = "save/carpeta.~" + muerto + ".0";
    const std::string enlace = "save/enlace.~" + muerto + ".0";
    std::filesystem::create_directory(Real(carpetaNombrada));
    std::filesystem::create_symlink(Real("save/destino_de_enlace"), Real(enlace));
    const int retenido = ::open(Real("save/ruv.ini.~" + muerto + ".4").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(retenido, 0);
    ASSERT_EQ(::flock(retenido, LOCK_EX), 0);
    CNXWriteBinaryFile abierto;  // of a file with no temporaries of its own to take away
    ASSERT_TRUE(abierto.Open("save\\sound.ini"));
    abierto.WriteString("nuevo");

    EXPECT_EQ(BorrarTemporalesHuerfanosEn("") + BorrarTemporalesHuerfanosEn("save"), 4);
    for (const auto& c : kCasos)
        EXPECT_EQ(std::filesystem::exists(Real(c.ruta)), !c.borrado) << c.caso;
    EXPECT_TRUE(std::filesystem::is_directory(Real(carpetaNombrada)));
    EXPECT_TRUE(std::filesystem::is_symlink(Real(enlace)));
    EXPECT_EQ(Leer("save/destino_de_enlace"), "del usuario");
    ::close(retenido);
    EXPECT_EQ(BorrarTemporalesHuerfanosEn("save"), 1) << "the lock let go, nobody holds it";
    ASSERT_TRUE(abierto.Close()) << "the open writer's own temporary stayed";
    EXPECT_EQ(Leer("save/sound.ini"), "nuevo");
    EXPECT_EQ(Leer("save/partido.dat"), "viejo");
    EXPECT_EQ(BorrarTemporalesHuerfanosEn("no_existe"), 0);
    EXPECT_EQ(BorrarTemporalesHuerfanosEn(nullptr), 0);
}

// What stopped a writer is kept as the system's error number, for the message that says why: a
// missing folder, a folder in the file's place, a folder the process may not write into at the open;
// a disk that takes no more at the close, the old file left whole; 0 once a writer succeeds, and for
// a writer that gave up of itself.
TEST_F(FlujoFichero, AWriterThatFailsKeepsTheSystemsReason)
{
    std::filesystem::create_directories(Real("carpeta/cerrada"));
    CrearFichero("partido.dat", "viejo");
    const struct {
        const char* caso;
        const char* ruta;
        std::function<bool(const std::function<void()>&)> Fallar;
        int error;
    } kCasos[] = {
        {"a missing folder", "no_existe\\x.dat", nullptr, ENOENT},
        {"a folder in its place", "carpeta", nullptr, EISDIR},
        {"a folder closed to the process", "carpeta\\cerrada\\x.dat",
         [&](const std::function<void()>& f) { return escritura_fallida::SinEscrituraEn(Real("carpeta/cerrada"), Real(""), f); },
         EACCES},
        {"a full disk", "partido.dat",
         [](const std::function<void()>& f) {
             escritura_fallida::ConDiscoLleno(16, f);
             return true;
         },
         EFBIG},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        bool hecho = true;
        int error = 0, ultima = 0;
        auto escribir = [&] {
            CNXWriteBinaryFile w;
            hecho = w.Open(c.ruta);
            if (hecho) {
                w.WriteString(std::string(200, 'n').c_str());
                hecho = w.Close();
            }
            error = w.ErrorSistema();
            ultima = ErrorUltimaEscritura();
        };
        if (c.Fallar)
            ASSERT_TRUE(c.Fallar(escribir));
        else
            escribir();
        EXPECT_FALSE(hecho);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(ultima, c.error);
        EXPECT_EQ(Leer("partido.dat"), "viejo");
    }
    EXPECT_EQ(NumEntradas(), 2) << "no temporary file left beside the old one";
    CNXWriteBinaryFile w;
    ASSERT_TRUE(w.Open("partido.dat"));
    w.Encode(std::string(70000, 'x').c_str());
    EXPECT_FALSE(w.Close()) << "a record that gave up";
    EXPECT_EQ(w.ErrorSistema(), 0);
    EXPECT_EQ(ErrorUltimaEscritura(), 0);
    ASSERT_TRUE(w.Open("partido.dat"));
    w.WriteString("nuevo");
    EXPECT_TRUE(w.Close());
    EXPECT_EQ(w.ErrorSistema(), 0);
    EXPECT_EQ(Leer("partido.dat"), "nuevo");
}

TEST_F(FlujoFichero, SeekStaysWithinTheWrittenBytes)
{
    CNXWriteBinaryFile w;
    ASSERT_TRUE(w.Open("s.dat"));
    w.Write(uint32_t{0x11111111});
    EXPECT_FALSE(w.Seek(5));
    EXPECT_FALSE(w.Seek(-1));
    EXPECT_TRUE(w.Seek(4));
    ASSERT_TRUE(w.Seek(1));
    w.Write(uint16_t{0x2222});
    EXPECT_EQ(w.GetPosition(), 3);
    EXPECT_EQ(w.GetSize(), 4);
    ASSERT_TRUE(w.Close());
    EXPECT_EQ(Leer("s.dat"), std::string("\x11\x22\x22\x11", 4));
}

TEST_F(FlujoFichero, RecordSavedAndLoadedThroughTheConvention)
{
    Registro original;
    original.dia = 29;
    original.mes = 2;
    original.anio = 2000;
    std::strcpy(original.nombre, "Liga");
    CNXWriteBinaryFile w;
    ASSERT_TRUE(w.Open("registro.dat"));
    ASSERT_TRUE(original.Guardar(w));
    ASSERT_TRUE(w.Close());

    CNXReadBinaryFile r;
    ASSERT_TRUE(r.OpenEx("registro.dat"));
    Registro leido;
    ASSERT_TRUE(leido.Cargar(r));
    EXPECT_EQ(leido.dia, 29);
    EXPECT_EQ(leido.mes, 2);
    EXPECT_EQ(leido.anio, 2000);
    EXPECT_STREQ(leido.nombre, "Liga");
    // A second record is not there: false, position back where it was.
    EXPECT_FALSE(leido.Cargar(r));
    EXPECT_EQ(r.GetPosition(), r.GetSize());
    EXPECT_EQ(leido.anio, 2000);

    // A closed stream answers false at once.
    CNXReadBinaryFile cerrado;
    EXPECT_FALSE(leido.Cargar(cerrado));
    CNXWriteBinaryFile sinAbrir;
    EXPECT_FALSE(original.Guardar(sinAbrir));
}

TEST_F(FlujoFichero, ReaderOpensByTheProgramsPathsOnly)
{
    std::filesystem::create_directories(Real("dbdat/textos"));
    CrearFichero("dbdat/textos/paises.22", "abc");
    CNXReadBinaryFile r;
    EXPECT_TRUE(r.OpenEx("DBDAT\\Textos\\PAISES.22"));
    EXPECT_EQ(r.GetSize(), 3);
    EXPECT_FALSE(r.OpenEx("dbdat\\textos\\paises.23"));
    EXPECT_FALSE(r.IsOpen());
    EXPECT_FALSE(r.OpenEx("dbdat\\textos"));  // a folder
    EXPECT_FALSE(r.OpenEx("..\\..\\etc\\passwd"));
    EXPECT_FALSE(r.OpenEx(nullptr));
    // Reopening clears an old error.
    uint32_t v;
    EXPECT_EQ(r.Read(v), 0);
    EXPECT_TRUE(r.HasError());
    EXPECT_TRUE(r.OpenEx("dbdat\\textos\\paises.22"));
    EXPECT_FALSE(r.HasError());
    EXPECT_TRUE(r.IsOK());
}

// A pipe in a file's place is refused at once, as a folder is: opening it to read waited for a
// writer that never comes, and the game hung (listing the saved games, reading a settings file).
TEST_F(FlujoFichero, APipeInAFilesPlaceIsRefusedWithoutWaiting)
{
    const std::string tubo = Real("partida03.sav");
    ASSERT_EQ(::mkfifo(tubo.c_str(), 0644), 0);
    auto lectura = std::async(std::launch::async, [] {
        CNXReadBinaryFile r;
        return r.OpenEx("partida03.sav");
    });
    if (lectura.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Let the waiting open go, so that the test ends.
        const int escritor = ::open(tubo.c_str(), O_WRONLY | O_NONBLOCK);
        if (escritor >= 0)
            ::close(escritor);
        FAIL() << "the reader waited on the pipe";
    }
    EXPECT_FALSE(lectura.get());
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(LeerFicheroRealEntero(tubo, bytes));
    EXPECT_TRUE(bytes.empty());
    // Nor is a writer's file put in its place: renamed over it, the pipe would be gone.
    CNXWriteBinaryFile w;
    EXPECT_FALSE(w.Open("partida03.sav"));
    EXPECT_EQ(w.ErrorSistema(), EINVAL);
    EXPECT_TRUE(std::filesystem::is_fifo(tubo)) << "left where it is";
}

TEST_F(FlujoFichero, ExisteFicheroFindsFilesOnly)
{
    std::filesystem::create_directories(Real("graficos/campeon"));
    CrearFichero("graficos/campeon/generico.bmp", "BM");
    EXPECT_TRUE(CNXFile::ExisteFichero("graficos\\campeon\\generico.bmp"));
    EXPECT_TRUE(CNXFile::ExisteFichero("Graficos\\CAMPEON\\Generico.BMP"));
    EXPECT_FALSE(CNXFile::ExisteFichero("graficos\\campeon"));
    EXPECT_FALSE(CNXFile::ExisteFichero("graficos\\campeon\\otro.bmp"));
    EXPECT_FALSE(CNXFile::ExisteFichero(""));
    EXPECT_FALSE(CNXFile::ExisteFichero(nullptr));
}

struct CasoLinea {
    const char* contenido;
    int modo;
    int capacidad;
    std::vector<std::string> lineas;  // what successive ReadString calls give
};

TEST_F(FlujoFichero, ReadStringGivesLinesWithTheirEnds)
{
    const CasoLinea casos[] = {
        {"uno\ndos\n", CNXReadBinaryFile::kModoBinario, 256, {"uno\n", "dos\n"}},
        {"uno\r\ndos", CNXReadBinaryFile::kModoTexto, 256, {"uno\n", "dos"}},
        {"uno\r\ndos", CNXReadBinaryFile::kModoBinario, 256, {"uno\r\n", "dos"}},
        {"a\rb\n", CNXReadBinaryFile::kModoTexto, 256, {"a\rb\n"}},
        {"abcdefgh\n", CNXReadBinaryFile::kModoBinario, 4, {"abc", "def", "gh\n"}},
        {"\n\n", CNXReadBinaryFile::kModoBinario, 256, {"\n", "\n"}},
        {"", CNXReadBinaryFile::kModoTexto, 256, {}},
    };
    for (const CasoLinea& c : casos) {
        SCOPED_TRACE(c.contenido);
        CrearFichero("lineas.ini", c.contenido);
        CNXReadBinaryFile r;
        ASSERT_TRUE(r.OpenEx("lineas.ini", c.modo));
        std::vector<char> buffer(c.capacidad, '#');
        for (const std::string& esperada : c.lineas) {
            EXPECT_EQ(r.ReadString(buffer.data(), c.capacidad), static_cast<int>(esperada.size()));
            EXPECT_EQ(std::string(buffer.data()), esperada);
        }
        EXPECT_EQ(r.ReadString(buffer.data(), c.capacidad), 0);
        EXPECT_STREQ(buffer.data(), "");
        EXPECT_FALSE(r.HasError());  // the end of the lines is not an error
    }
}

// ---- memory reader ---------------------------------------------------------

struct CasoCorto {
    const char* tipo;
    int ancho;
    int (*leer)(CNXReadBinaryFile&);  // reads one value, returns the count
};

template <class T>
int LeerUno(CNXReadBinaryFile& f)
{
    T v = static_cast<T>(0x5A);
    const int n = f.Read(v);
    EXPECT_EQ(v, static_cast<T>(0x5A)) << "a short read must leave the value as it was";
    return n;
}

TEST(FlujoMemoria, AShortReadReportsTheCountAndLeavesTheValue)
{
    const CasoCorto casos[] = {
        {"u8", 1, LeerUno<uint8_t>},    {"i8", 1, LeerUno<int8_t>},     {"u16", 2, LeerUno<uint16_t>},
        {"i16", 2, LeerUno<int16_t>},   {"u32", 4, LeerUno<uint32_t>},  {"i32", 4, LeerUno<int32_t>},
        {"u64", 8, LeerUno<uint64_t>},  {"i64", 8, LeerUno<int64_t>},   {"f32", 4, LeerUno<float>},
        {"f64", 8, LeerUno<double>},
    };
    for (const CasoCorto& c : casos) {
        SCOPED_TRACE(c.tipo);
        const std::vector<uint8_t> bytes(c.ancho - 1, 0xEE);
        auto bloque = Bloque(bytes);
        CNXReadBinaryFile f;
        ASSERT_TRUE(f.OpenMemory(bloque.get(), c.ancho - 1));
        EXPECT_EQ(c.leer(f), c.ancho - 1);
        EXPECT_TRUE(f.HasError());
        EXPECT_EQ(f.GetPosition(), c.ancho - 1);
        f.ClearError();
        EXPECT_EQ(c.leer(f), 0);  // at the end
        EXPECT_TRUE(f.HasError());
    }
}

TEST(FlujoMemoria, ShortReadsThrowForRecordReaders)
{
    const std::vector<uint8_t> bytes = {1, 2, 3};
    auto bloque = Bloque(bytes);
    CNXReadBinaryFile f;
    ASSERT_TRUE(f.OpenMemory(bloque.get(), 3));
    uint16_t w = 0;
    f.ReadOrThrow(w);
    EXPECT_EQ(w, 0x0201);
    try {
        uint32_t d;
        f.ReadOrThrow(d, 1);
        FAIL() << "no exception";
    } catch (int codigo) {
        EXPECT_EQ(codigo, 1);
    }
    ASSERT_TRUE(f.Seek(0));
    EXPECT_THROW(f.SkipOrThrow(4), int);
    ASSERT_TRUE(f.Seek(0));
    char raw[4];
    EXPECT_THROW(f.ReadOrThrow(raw, 4), int);
    try {
        ASSERT_TRUE(f.Seek(3));
        uint8_t b;
        f.ReadOrThrow(b);
        FAIL() << "no exception";
    } catch (int codigo) {
        EXPECT_EQ(codigo, CNXStream::kErrorCorto);
    }
    // The date-like record gives false and goes back to its start.
    ASSERT_TRUE(f.Seek(1));
    Registro r;
    EXPECT_FALSE(r.Cargar(f));
    EXPECT_EQ(f.GetPosition(), 1);
    EXPECT_EQ(r.anio, 0);
}

struct CasoDecode {
    const char* caso;
    std::vector<uint8_t> bytes;
    int capacidad;
};

TEST(FlujoMemoria, DecodeRefusesBadTextsAndKeepsThePosition)
{
    auto mas = [](std::vector<uint8_t> a, std::initializer_list<uint8_t> b) {
        a.insert(a.end(), b);
        return a;
    };
    const CasoDecode casos[] = {
        {"zero length", Codificado(0, std::string("abc\0", 4)), 16},
        {"longer than the buffer", Codificado(5, std::string("abcd\0", 5)), 4},
        {"no terminator", Codificado(4, "abcd"), 16},
        {"terminator not last", Codificado(4, std::string("ab\0d", 4)), 16},
        {"text cut short", Codificado(6, std::string("abc\0", 4)), 16},
        {"length word cut short", {3}, 16},
        {"nothing at all", {}, 16},
        {"no buffer room", Codificado(1, std::string("\0", 1)), 0},
        {"huge length", mas(Codificado(0xFFFF, "abc"), {0}), 70000},
    };
    for (const CasoDecode& c : casos) {
        SCOPED_TRACE(c.caso);
        std::vector<uint8_t> bytes = {0xC3};  // one byte before the text
        bytes.insert(bytes.end(), c.bytes.begin(), c.bytes.end());
        auto bloque = Bloque(bytes);
        CNXReadBinaryFile f;
        ASSERT_TRUE(f.OpenMemory(bloque.get(), static_cast<int32_t>(bytes.size())));
        ASSERT_EQ(f.ReadByte(), 0xC3);
        std::vector<char> buffer(c.capacidad > 0 ? c.capacidad : 1, 'x');
        EXPECT_EQ(f.Decode(buffer.data(), c.capacidad), 0);
        EXPECT_EQ(f.GetPosition(), 1);
        EXPECT_TRUE(f.HasError());
        if (c.capacidad > 0) {
            EXPECT_STREQ(buffer.data(), "");
        }
        EXPECT_THROW(f.DecodeOrThrow(buffer.data(), c.capacidad), int);
        EXPECT_EQ(f.GetPosition(), 1);
    }
}

TEST(FlujoMemoria, OpenMemoryNeverReadsPastItsBlock)
{
    // The block is the middle of a larger array; the bytes after it must never
    // show up in anything read.
    const uint8_t todo[] = {1, 2, 3, 4, 5, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    CNXReadBinaryFile f;
    ASSERT_TRUE(f.OpenMemory(todo, 5));
    EXPECT_EQ(f.GetSize(), 5);
    uint8_t buffer[16] = {};
    EXPECT_EQ(f.Read(buffer, 16), 5);
    EXPECT_EQ(buffer[4], 5);
    EXPECT_EQ(buffer[5], 0);
    EXPECT_TRUE(f.HasError());
    EXPECT_FALSE(f.Seek(6));
    EXPECT_TRUE(f.Seek(5));
    EXPECT_TRUE(f.IsEOF());
    ASSERT_TRUE(f.Seek(2));
    uint64_t q = 0;
    EXPECT_EQ(f.Read(q), 3);
    EXPECT_EQ(q, 0u);
    ASSERT_TRUE(f.Seek(2));
    EXPECT_EQ(f.Skip(10), 3);
    EXPECT_EQ(f.GetPosition(), 5);
    ASSERT_TRUE(f.Seek(2));
    EXPECT_EQ(f.Read(), 3);  // read-and-drop passes 4 bytes, only 3 are left
    ASSERT_TRUE(f.Seek(0));
    f.ClearError();
    EXPECT_EQ(f.Read(), 4);
    EXPECT_EQ(f.GetPosition(), 4);
    EXPECT_FALSE(f.HasError());
    EXPECT_EQ(f.Skip(-1), 0);
    EXPECT_TRUE(f.HasError());
    EXPECT_EQ(f.GetPosition(), 4);
    char linea[32];
    EXPECT_EQ(f.ReadString(linea, 32), 1);
    EXPECT_EQ(linea[0], 5);

    // Exact heap blocks of every size up to 9: reading 8 bytes at a time
    // never runs past them.
    for (int n = 0; n <= 9; ++n) {
        auto bloque = Bloque(std::vector<uint8_t>(n, 0x33));
        CNXReadBinaryFile g;
        ASSERT_TRUE(g.OpenMemory(bloque.get(), n));
        int total = 0;
        uint64_t v;
        for (int i = 0; i < 3; ++i)
            total += g.Read(v);
        EXPECT_EQ(total, n > 24 ? 24 : n);
        char t[8];
        ASSERT_TRUE(g.Seek(0));
        EXPECT_EQ(g.Decode(t, 8), 0);
    }
}

TEST(FlujoMemoria, OpenMemoryChecksItsArguments)
{
    CNXReadBinaryFile f;
    EXPECT_TRUE(f.OpenMemory(nullptr, 0));
    EXPECT_TRUE(f.IsEOF());
    uint8_t b;
    EXPECT_EQ(f.Read(b), 0);
    EXPECT_FALSE(f.OpenMemory(nullptr, 4));
    const uint8_t x[2] = {};
    EXPECT_FALSE(f.OpenMemory(x, -1));
    EXPECT_FALSE(f.IsOpen());
    EXPECT_EQ(f.Read(b), 0);
    EXPECT_TRUE(f.HasError());
    EXPECT_FALSE(f.IsOK());
    EXPECT_FALSE(f.Seek(0));
    f.Close();
    f.Close();  // harmless twice
}

// ---- a stream that reads and writes (as a network message stream does) ----

namespace {
// Both sides over one growing byte array, with one position and one error flag.
class FlujoDuplex : public CNXInputStream, public CNXOutputStream {
public:
    bool IsOpen() const override { return true; }
    int32_t GetPosition() const override { return m_nPos; }
    int32_t GetSize() const override { return static_cast<int32_t>(m_aBytes.size()); }
    bool Seek(int32_t p) override
    {
        if (p < 0 || p > GetSize())
            return false;
        m_nPos = p;
        return true;
    }

protected:
    int LeerBytes(void* destino, int bytes) override
    {
        const int n = std::min<int>(bytes, GetSize() - m_nPos);
        std::memcpy(destino, m_aBytes.data() + m_nPos, n);
        m_nPos += n;
        return n;
    }
    int EscribirBytes(const void* origen, int bytes) override
    {
        if (m_nPos + bytes > GetSize())
            m_aBytes.resize(m_nPos + bytes);
        std::memcpy(m_aBytes.data() + m_nPos, origen, bytes);
        m_nPos += bytes;
        return bytes;
    }

private:
    std::vector<uint8_t> m_aBytes;
    int32_t m_nPos = 0;
};
}  // namespace

TEST(FlujoDuplex, ARecordGoesThroughAStreamThatReadsAndWrites)
{
    FlujoDuplex f;
    Registro original;
    original.dia = 31;
    original.mes = 12;
    original.anio = 2002;
    std::strcpy(original.nombre, "Copa");
    ASSERT_TRUE(original.Guardar(f));
    EXPECT_EQ(f.GetSize(), 4 + 2 + 5);
    ASSERT_TRUE(f.Seek(0));
    Registro leido;
    ASSERT_TRUE(leido.Cargar(f));
    EXPECT_EQ(leido.anio, 2002);
    EXPECT_STREQ(leido.nombre, "Copa");
    // One error flag for both sides.
    EXPECT_FALSE(f.HasError());
    EXPECT_EQ(f.ReadByte(), 0);
    EXPECT_TRUE(f.HasError());
    EXPECT_FALSE(f.IsOK());
}
