// The online identity settings read from manager.ini: values taken, bad ones leaving the built-in ones.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "online/canal.h"
#include "online/red/ajustesred.h"

namespace {

TEST(AjustesRed, LineasValidasYMalas)
{
    // The process id in the name keeps test processes running at the same time from sharing the
    // file.
    const auto ruta = std::filesystem::temp_directory_path() /
                      ("klb_ajustesred_" + std::to_string(::getpid()) + "_" +
                       std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".ini");
    // The rows cover hexadecimal (0x10 gives 16), a control string that is too short, a number
    // with trailing letters, one above the 32-bit maximum of 4294967295, and 4000000000, which
    // fits only when read as unsigned. A rejected value leaves its default.
    struct {
        const char* contenido;
        const char* cadena;
        uint32_t auth;
    } casos[] = {
        {"NETCHECK: 0123456789abcdef0123456789ABCDEF-x\r\nNETAUTH: 0x10\r\n", "0123456789abcdef0123456789ABCDEF-x", 16},
        {"NETCHECK: corta\r\nNETAUTH: 12abc\r\n", kCadenaControlTCP, CVTDAAuth::kValorPorDefecto},
        {"NETAUTH: 99999999999\r\nIPSERVER: 1.2.3.4\r\n", kCadenaControlTCP, CVTDAAuth::kValorPorDefecto},
        {"NETAUTH: 4000000000\n", kCadenaControlTCP, 4000000000u},
    };
    for (const auto& c : casos) {
        {
            // The inner block closes the stream, so the text is on disk before it is read. Binary
            // mode keeps the line endings exactly as each row writes them.
            std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
            f << c.contenido;
        }
        SAjustesRed a;
        // True here means the file was read; it is returned for rows with bad values too.
        ASSERT_TRUE(LeerAjustesRed(a, ruta.string().c_str()));
        EXPECT_EQ(a.m_sCadenaControl, c.cadena) << c.contenido;
        EXPECT_EQ(a.m_nValorAuth, c.auth) << c.contenido;
    }
    // With the file gone, the same path serves as the missing file case.
    std::filesystem::remove(ruta);
    SAjustesRed falta;
    EXPECT_FALSE(LeerAjustesRed(falta, ruta.string().c_str()));
    EXPECT_EQ(falta.m_nValorAuth, CVTDAAuth::kValorPorDefecto);

    SAjustesRed otro;
    otro.m_nValorAuth = 77;
    // Applying settings changes the value that later default-built CVTDAAuth objects start with.
    // That outlives the test, so default settings are applied afterwards to put it back.
    AplicarAjustesRed(otro);
    EXPECT_EQ(CVTDAAuth().m_nValor, 77u);
    AplicarAjustesRed(SAjustesRed());
    EXPECT_EQ(CVTDAAuth().m_nValor, CVTDAAuth::kValorPorDefecto);
}

// "host:port" as the settings, the environment and the command lines give it.
TEST(AjustesRed, PartirDireccion)
{
    struct {
        const char* texto;
        bool bien;
        const char* host;
        uint32_t puerto;
    } casos[] = {
        {"127.0.0.1:7778", true, "127.0.0.1", 7778},
        {"servidor.lan:1", true, "servidor.lan", 1},
        {"::1:65535", true, "::1", 65535},  // the last colon splits
        {"host:65536", false, "", 0},
        {"host:0", false, "", 0},
        {"host:", false, "", 0},
        {":7778", false, "", 0},
        {"host", false, "", 0},
        {"host:77a", false, "", 0},
        {"host:-5", false, "", 0},
        {"host:+5", false, "", 0},
        {"host:000007778", false, "", 0},
    };
    for (const auto& c : casos) {
        // Recognisable starting values show that a refused text leaves both outputs untouched.
        std::string host = "antes";
        uint32_t puerto = 9;
        EXPECT_EQ(PartirDireccionRed(c.texto, host, puerto), c.bien) << c.texto;
        EXPECT_EQ(host, c.bien ? c.host : "antes") << c.texto;
        EXPECT_EQ(puerto, c.bien ? c.puerto : 9u) << c.texto;
    }
    // A host of more than 255 characters.
    std::string largo(256, 'h');
    std::string host;
    uint32_t puerto = 0;
    // 256 characters are refused, and dropping one to leave 255 is accepted, which pins the limit
    // from both sides.
    EXPECT_FALSE(PartirDireccionRed(largo + ":80", host, puerto));
    EXPECT_TRUE(PartirDireccionRed(largo.substr(1) + ":80", host, puerto));
}

}  // namespace
