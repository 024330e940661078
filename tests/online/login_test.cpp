// The login key, login.dat and the birth-date reader of the LOGIN and REGISTRO windows.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "comun/carpeta_temporal.h"
#include "core/ficherodanado.h"
#include "online/red/clavelogin.h"
#include "online/screens/datoslogin.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/win/rutas.h"

namespace {

// Derives a key and returns it as a string. The buffer has one place more than the key's length
// for the closing zero that the conversion to a string needs.
std::string Clave(const char* cuenta, const char* contrasena)
{
    char c[kLongClaveLogin + 1];
    EXPECT_TRUE(ClaveLogin(cuenta, contrasena, c));
    return c;
}

TEST(ClaveLogin, Argon2idDeterministaSaladaPorCuentaSinLaContrasena)
{
    // The program's own settings: the key is what the directory checks, so it must not vary.
    const std::string a = Clave("ana", "secreto-1");
    EXPECT_EQ(a.size(), kLongClaveLogin);
    EXPECT_TRUE(EsClaveLogin(a.c_str()));
    // Derived a second time from the same pair: the result must depend on nothing random, or no
    // later login could match the key already held.
    EXPECT_EQ(Clave("ana", "secreto-1"), a);
    EXPECT_EQ(a.find("secreto"), std::string::npos);
    EXPECT_NE(Clave("bea", "secreto-1"), a) << "the identifier salts the key";

    // Switches the whole process to the quick settings, not just one call. It has to be switched
    // off at the end, or other tests would get keys that differ from the normal ones, as the next
    // comparison shows.
    ClaveLoginRapida(true);
    const std::string rapida = Clave("ana", "secreto-1");
    EXPECT_NE(rapida, a);
    EXPECT_NE(Clave("ana", "secreto-2"), rapida);
    // An empty password is accepted too and gives a repeatable key.
    EXPECT_EQ(Clave("ana", ""), Clave("ana", ""));
    ClaveLoginRapida(false);
}

TEST(ClaveLogin, FormaDeClave)
{
    // A key is exactly 43 characters of letters, digits, '+' and '/'. The first two rows cover
    // that alphabet between them, the next two miss the length by one either way, and the '=' row
    // has the right length but a padding sign.
    const struct {
        const char* texto;
        bool clave;
    } casos[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopq", true},
        {"0123456789+/0123456789+/0123456789+/0123456", true},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnop", false},    // 42
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqr", false},  // 44
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnop=", false},
        {"", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(EsClaveLogin(c.texto), c.clave) << c.texto;
    EXPECT_FALSE(EsClaveLogin(nullptr));
}

// Has the shape of a key without being derived from anything: 26 capitals and 17 small letters
// make 43. It starts with 'A' and ends with 'q', the two ends checked after masking.
const char kClaveFichero[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopq";

TEST(FicheroLogin, BytesConYSinLaCasilla)
{
    SDatosLogin d;
    d.m_sCuenta = "ana";
    d.m_sClave = kClaveFichero;
    d.m_bRecordar = false;
    // With the box unmarked the key is dropped even though one was given: the account line, then a
    // length of 0 in two bytes, and no mask.
    EXPECT_EQ(BytesFicheroLogin(d, 300), (std::vector<uint8_t>{'a', 'n', 'a', '\n', 0, 0}));

    d.m_bRecordar = true;
    const std::vector<uint8_t> b = BytesFicheroLogin(d, 300);  // mask 300 % 255 + 1 = 46
    // 4 bytes for the account and its line end, 4 for the key's length and the mask at two bytes
    // each, low byte first, then the 43 masked characters: 51 in all.
    ASSERT_EQ(b.size(), 4u + 4u + kLongClaveLogin);
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 8), (std::vector<uint8_t>{'a', 'n', 'a', '\n', 43, 0, 46, 0}));
    EXPECT_EQ(b[8], 0x6F);   // 'A' ^ 46
    EXPECT_EQ(b[50], 0x5F);  // 'q' ^ 46
    // The mask is never 0, and XOR with anything but 0 changes a byte, so no character of the key
    // may stand in the file as it was.
    for (size_t i = 0; i < kLongClaveLogin; ++i)
        EXPECT_NE(b[8 + i], static_cast<uint8_t>(kClaveFichero[i])) << i;

    // A random value of 254 would give mask 0 without the + 1: every byte is still masked.
    const std::vector<uint8_t> c = BytesFicheroLogin(d, 254);
    // 254 % 255 + 1 = 255, the largest mask there is, so its high byte stays 0.
    EXPECT_EQ(c[6], 255);
    SDatosLogin leido;
    ASSERT_TRUE(LeerBytesFicheroLogin(c.data(), c.size(), leido));
    EXPECT_EQ(leido.m_sCuenta, "ana");
    EXPECT_TRUE(leido.m_bRecordar);
    EXPECT_EQ(leido.m_sClave, kClaveFichero);

    // Marked with no key: the line, n = 0 and the mask; the box comes back marked.
    d.m_sClave.clear();
    // A random value of 0 gives the smallest mask, 1. Its presence after a length of 0 is what
    // sets this apart from the unmarked box, whose file ends at the length.
    const std::vector<uint8_t> v = BytesFicheroLogin(d, 0);
    EXPECT_EQ(v, (std::vector<uint8_t>{'a', 'n', 'a', '\n', 0, 0, 1, 0}));
    ASSERT_TRUE(LeerBytesFicheroLogin(v.data(), v.size(), leido));
    EXPECT_TRUE(leido.m_bRecordar);
    EXPECT_TRUE(leido.m_sClave.empty());
}

TEST(FicheroLogin, FicherosMalFormadosSeLeenComoAusentes)
{
    // Takes a string, so cases with zero bytes inside must pass their length explicitly; a plain
    // literal would end at the first zero.
    auto con = [](std::string s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    // The sound file the others are spoiled from. After the 4 bytes of the account line, index 4
    // is the low byte of the key's length and index 6 that of the mask.
    std::vector<uint8_t> bueno = BytesFicheroLogin({"ana", true, kClaveFichero}, 7);
    std::vector<uint8_t> clave42 = bueno;
    // One byte is also taken off the end, so length and contents agree and only the rule of 43
    // characters can refuse it.
    clave42[4] = 42;
    clave42.pop_back();
    std::vector<uint8_t> largo = bueno;
    largo[4] = 200;
    std::vector<uint8_t> corto = bueno;
    corto.pop_back();
    std::vector<uint8_t> sobra = bueno;
    sobra.push_back(0);
    // The writer does not check the key's shape, so this file is well formed and has the right
    // length; the reader must find that the unmasked text is no key.
    std::vector<uint8_t> noClave = BytesFicheroLogin({"ana", true, std::string(43, '*')}, 7);
    // The account's limit from both sides: 40 characters are refused and 39 taken. The two zero
    // bytes added after the line are a length of 0, making each a file with no key.
    std::vector<uint8_t> cuenta40 = con(std::string(40, 'x') + "\n");
    cuenta40.insert(cuenta40.end(), {0, 0});
    std::vector<uint8_t> cuenta39 = con(std::string(39, 'x') + "\n");
    cuenta39.insert(cuenta39.end(), {0, 0});
    std::vector<uint8_t> mascara0 = bueno;
    mascara0[6] = 0;
    const struct {
        const char* caso;
        std::vector<uint8_t> bytes;
        bool vale;
    } casos[] = {
        {"bueno", bueno, true},
        {"identificador de 39", cuenta39, true},
        {"vacio", {}, false},
        {"sin fin de linea", con("ana"), false},
        {"sin longitud", con("ana\n"), false},
        {"media longitud", con(std::string("ana\n\0", 5)), false},
        {"sin mascara", con(std::string("ana\n\x2B\0", 6)), false},
        {"longitud sobre el campo", largo, false},
        {"clave de 42", clave42, false},
        {"cortado", corto, false},
        {"bytes de mas", sobra, false},
        {"no es una clave", noClave, false},
        {"identificador de 40", cuenta40, false},
        {"mascara 0", mascara0, false},
        {"control en la cuenta", con(std::string("a\tb\n\0\0", 6)), false},
    };
    for (const auto& c : casos) {
        // Filled beforehand with plausible data, so that a refusal has to empty all three fields
        // and the previous login cannot pass for the one read.
        SDatosLogin d{"previo", true, kClaveFichero};
        EXPECT_EQ(LeerBytesFicheroLogin(c.bytes.data(), c.bytes.size(), d), c.vale) << c.caso;
        if (!c.vale) {
            EXPECT_TRUE(d.m_sCuenta.empty()) << c.caso;
            EXPECT_FALSE(d.m_bRecordar) << c.caso;
            EXPECT_TRUE(d.m_sClave.empty()) << c.caso;
        }
    }
}

TEST(FicheroLogin, SeEscribeSoloParaElUsuarioYSeReemplaza)
{
    const std::filesystem::path carpeta =
        std::filesystem::temp_directory_path() / ("klb_login_" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    const std::string ruta = (carpeta / "login.dat").string();
    {
        // In a block of its own so the stream is closed, and its text on disk, before the file is
        // read.
        std::ofstream viejo(ruta);
        viejo << "viejo contenido que no es un fichero de login";
    }
    ::chmod(ruta.c_str(), 0644);
    SDatosLogin d;
    // The old text has no line end, so no account can be taken from it.
    EXPECT_FALSE(CargarFicheroLogin(ruta.c_str(), d));

    ASSERT_TRUE(GuardarFicheroLogin(ruta.c_str(), {"ana", true, kClaveFichero}, 300));
    struct stat st {};
    ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
    // The file was readable by everyone before this write, so its old permissions must not be
    // carried over to the new one, which holds a key.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(ruta + ".nuevo"));
    ASSERT_TRUE(CargarFicheroLogin(ruta.c_str(), d));
    EXPECT_EQ(d.m_sCuenta, "ana");
    EXPECT_EQ(d.m_sClave, kClaveFichero);
    EXPECT_EQ(std::filesystem::file_size(ruta), 4u + 4u + kLongClaveLogin);

    // Replaces a longer file by a shorter one. Anything left of the old 51 bytes would be refused
    // as surplus, so the load that follows also checks that.
    ASSERT_TRUE(GuardarFicheroLogin(ruta.c_str(), {"bea", false, kClaveFichero}, 300));
    ASSERT_TRUE(CargarFicheroLogin(ruta.c_str(), d));
    EXPECT_EQ(d.m_sCuenta, "bea");
    EXPECT_FALSE(d.m_bRecordar);
    EXPECT_TRUE(d.m_sClave.empty());

    // The folder `no` does not exist: the writer reports failure and does not create it.
    EXPECT_FALSE(GuardarFicheroLogin((carpeta / "no" / "login.dat").string().c_str(), d, 1));
    EXPECT_FALSE(CargarFicheroLogin((carpeta / "falta.dat").string().c_str(), d));
    std::filesystem::remove_all(carpeta);
}

// login.dat in the game folder as a user's disk may leave it: a pipe, a folder, a file the game may
// not read, one far longer than any login file. Read at once (a pipe never waits for a writer),
// nothing taken, each said naming the file and why; the pipe, the folder and the unreadable file
// stay where they are (nothing of the user's is lost), the long one is kept beside as damaged. A
// login written after it keeps the unreadable file aside first, whole.
TEST(FicheroLogin, UnFicheroQueNoSeLeeSeDiceYNoSePierde)
{
    namespace fs = std::filesystem;
    // A folder of its own, set as the game's folder during the test; the previous one is kept in
    // `carpetaAntes` and put back at the end.
    const fs::path carpeta = fs::temp_directory_path() / ("klb_login_malo_" + std::to_string(::getpid()));
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    const std::string carpetaAntes = GetCarpetaJuego();
    SetCarpetaJuego(carpeta.string());
    const std::string ruta = (carpeta / "login.dat").string();
    const std::vector<uint8_t> bueno = BytesFicheroLogin({"ana", true, kClaveFichero}, 7);
    auto escribir = [&](const std::string& bytes) { std::ofstream(ruta, std::ios::binary) << bytes; };
    enum EMalo { kTubo, kCarpeta, kSinPermiso, kLargo };
    const struct {
        const char* caso;
        EMalo malo;
        EMotivoIlegible motivo;  // what is said
        bool queda;              // left where it is
    } kCasos[] = {
        {"a pipe", kTubo, EMotivoIlegible::kNoRegular, true},
        {"a folder", kCarpeta, EMotivoIlegible::kCarpeta, true},
        {"no permission to read it", kSinPermiso, EMotivoIlegible::kSinPermiso, true},
        {"longer than any login file", kLargo, EMotivoIlegible::kDanado, false},
    };
    // Permission bits do not hold root back, so the unreadable case needs to know whether the test
    // runs as root.
    const bool root = ::geteuid() == 0;
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        fs::remove_all(ruta);
        // Also clears the copies set aside by the case before, which would otherwise be mistaken
        // for this one's.
        for (const auto& e : fs::directory_iterator(carpeta))
            fs::remove_all(e.path());
        switch (c.malo) {
        case kTubo: ASSERT_EQ(::mkfifo(ruta.c_str(), 0600), 0); break;
        case kCarpeta: fs::create_directory(ruta); break;
        case kSinPermiso:
            escribir(std::string(bueno.begin(), bueno.end()));
            ::chmod(ruta.c_str(), 0);
            break;
        // It opens with a complete, valid login, so a reader that took the start and ignored the
        // rest would accept it.
        case kLargo: escribir(std::string(bueno.begin(), bueno.end()) + std::string(4096, 'x')); break;
        }
        // Kept for comparing with the copy set aside. The pipe is left out because reading it here
        // would block, and the folder has no bytes to read. As root this must come before the
        // change of user below.
        const std::string antes = c.malo == kSinPermiso || c.malo == kLargo ? LeerFicheroEntero(ruta) : "";
        OlvidarFicherosDanados();
        // As root, whom permission bits do not stop, the unreadable case runs as the user nobody.
        if (c.malo == kSinPermiso && root) {
            ::chmod(carpeta.c_str(), 0777);
            // Changes the effective user of the process, so everything up to the change back runs
            // without root's rights. The folder has just been opened to all, because this user
            // must create and rename files in it.
            ASSERT_EQ(::seteuid(65534), 0);
        }
        testing::internal::CaptureStderr();
        SDatosLogin d{"previo", true, kClaveFichero};
        // Runs in another thread so that a read stuck on the pipe becomes a failed check and not a
        // test that hangs. It writes `d` by reference, so `d` must not be touched until get()
        // returns.
        auto leido = std::async(std::launch::async, [&] { return CargarFicheroLogin(ruta.c_str(), d); });
        const bool aTiempo = leido.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        if (!aTiempo) {
            // Let the reader that waits on the pipe go before failing.
            const int fd = ::open(ruta.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        // Waits for the thread to end, which must happen before the captured output is collected
        // and `d` is examined.
        const bool leidoBien = leido.get();
        const std::string dicho = testing::internal::GetCapturedStderr();
        bool grabado = false, releido = false;
        SDatosLogin nuevo;
        if (c.malo == kSinPermiso) {
            // The next login keeps it aside first: nothing of it is lost.
            grabado = GuardarFicheroLogin(ruta.c_str(), {"bea", false, ""}, 3);
            releido = CargarFicheroLogin(ruta.c_str(), nuevo);
        }
        // Back to root before the checks, so the clean-up of the next case and of the test has the
        // rights it needs.
        if (c.malo == kSinPermiso && root)
            ASSERT_EQ(::seteuid(0), 0);
        EXPECT_TRUE(aTiempo) << "it waited on the pipe";
        EXPECT_FALSE(leidoBien);
        EXPECT_TRUE(d.m_sCuenta.empty());
        EXPECT_NE(dicho.find("login.dat"), std::string::npos) << dicho;
        // The message text is built in the ANSI code page while standard error gets UTF-8, so it
        // is converted before searching. The damaged case is checked further down by the name of
        // its copy.
        if (c.motivo != EMotivoIlegible::kDanado)
            EXPECT_NE(dicho.find(GFXAnsiAUtf8(TextoFicheroIlegible(ruta.c_str(), c.motivo).c_str())), std::string::npos)
                << dicho;
        if (c.malo == kSinPermiso) {
            EXPECT_TRUE(grabado);
            EXPECT_EQ(LeerFicheroEntero(ruta + ".ilegible"), antes);
            EXPECT_TRUE(releido);
            EXPECT_EQ(nuevo.m_sCuenta, "bea");
        } else {
            // Asks only about the directory entry and does not open it, so the pipe cannot block
            // this check.
            EXPECT_EQ(fs::exists(fs::symlink_status(ruta)), c.queda);
        }
        if (!c.queda) {
            EXPECT_NE(dicho.find("login.dat.danado"), std::string::npos) << dicho;
            EXPECT_EQ(LeerFicheroEntero(ruta + ".danado"), antes) << "kept whole beside it";
        }
    }
    OlvidarFicherosDanados();
    SetCarpetaJuego(carpetaAntes);
    fs::remove_all(carpeta);
}

TEST(LeerFecha, Tabla)
{
    // The three parts are judged separately, and a bad one comes back as -1 without spoiling the
    // others: "1-13-1990" gives 1, -1, 1990. Days and months start at 1 and years run from 1900 to
    // 2100, both included. A foreign character such as '/' or a space also loses what follows it,
    // while an empty month between two dashes does not.
    const struct {
        const char* texto;
        bool vale;
        int dia, mes, anio;
    } casos[] = {
        {"31-2-1990", true, 31, 2, 1990},     // no month-length test
        {"1-5-1990-xyz", true, 1, 5, 1990},  // a third '-' ends the reading
        {"01-05-2100", true, 1, 5, 2100},
        {"1-5-1900", true, 1, 5, 1900},
        {"1-13-1990", false, 1, -1, 1990},
        {"0-5-1990", false, -1, 5, 1990},
        {"1-5-1899", false, 1, 5, -1},
        {"1-5-2101", false, 1, 5, -1},
        {"1/5/1990", false, 1, -1, -1},
        {"1- 5-1990", false, 1, -1, -1},
        {"1--1990", false, 1, -1, 1990},
        {"", false, -1, -1, -1},
        {"1-5-00001990", false, 1, 5, -1},   // more than four digits
        {"1-5-99999999999", false, 1, 5, -1},
    };
    for (const auto& c : casos) {
        // Started at 0, a value no row expects, so both the numbers read and the -1 of a failed
        // part must have been written by the call.
        int d = 0, m = 0, a = 0;
        EXPECT_EQ(LeerFecha(c.texto, d, m, a), c.vale) << c.texto;
        EXPECT_EQ(d, c.dia) << c.texto;
        EXPECT_EQ(m, c.mes) << c.texto;
        EXPECT_EQ(a, c.anio) << c.texto;
    }
}

}  // namespace
