// The hosted game's file: what it keeps comes back whole, a damaged or foreign file is refused
// before anything is taken from it, and a write that fails leaves the last file as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "comun/escritura_fallida.h"
#include "core/crc32.h"
#include "online/guardadoservidor.h"

namespace {

// The game the tests compose, spoil and read back. Its values are picked so that a field written
// too narrow or swapped with another shows on reading: club 300 does not fit in one byte, the
// season's numbers differ from one another, and of its flags only one is set. Tests that need a
// variant change their own copy.
SPartidaServidorGuardada PartidaDeEjemplo()
{
    SPartidaServidorGuardada p;
    for (int i = 0; i < 16; ++i)
        p.m_aGuid[i] = static_cast<uint8_t>(0x10 + i);
    p.m_Temporada.m_nEstado = 2;
    p.m_Temporada.m_nDias = 41;
    p.m_Temporada.m_nTemporadas = 1;
    p.m_Temporada.m_bEntreTemporadas = true;
    p.m_Temporada.m_Primera = CNXDate(27, 8, 2001);
    CUsuarioPartida a;
    a.m_nEquipo = 12;
    // Set to something other than 0 on purpose: the reader has to give 0 back, which would prove
    // nothing if it were 0 here.
    a.m_nPropietario = 7;
    std::strcpy(a.m_szUsuario, "rita");
    std::strcpy(a.m_szManager, "Rita Sol");
    std::strcpy(a.m_szTextoDirectorio, "rita");
    a.m_bEnTemporada = 1;
    // The same account holds both clubs, 12 and 300, so the file must allow one user name twice.
    // Only the club, the manager and the season flag differ from the first entry.
    CUsuarioPartida b = a;
    b.m_nEquipo = 300;
    std::strcpy(b.m_szManager, "Rita B");
    b.m_bEnTemporada = 0;
    p.m_aUsuarios = {a, b};
    // Raw bytes with a 0 and a 255 among them: a reader that took the game as text would stop at
    // the 0 and lose the last byte.
    p.m_aPartida = {'P', 'A', 'R', 'T', 1, 2, 3, 0, 255};
    return p;
}

TEST(GuardadoServidor, LoQueGuardaVuelveEntero)
{
    const SPartidaServidorGuardada p = PartidaDeEjemplo();
    SPartidaServidorGuardada l;
    ASSERT_EQ(LeerPartidaServidor(ComponerPartidaServidor(p), p.m_aGuid, l), kGuardadoServidorBien);
    EXPECT_EQ(std::memcmp(l.m_aGuid, p.m_aGuid, 16), 0);
    EXPECT_EQ(l.m_Temporada.m_nEstado, 2);
    EXPECT_EQ(l.m_Temporada.m_nDias, 41u);
    EXPECT_EQ(l.m_Temporada.m_nTemporadas, 1u);
    EXPECT_TRUE(l.m_Temporada.m_bEntreTemporadas);
    EXPECT_FALSE(l.m_Temporada.m_bFin);
    EXPECT_TRUE(l.m_Temporada.m_Primera == CNXDate(27, 8, 2001));
    // Stops the test here if the count is wrong, as the loop below indexes both entries.
    ASSERT_EQ(l.m_aUsuarios.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(l.m_aUsuarios[i].m_nEquipo, p.m_aUsuarios[i].m_nEquipo);
        EXPECT_STREQ(l.m_aUsuarios[i].m_szUsuario, "rita");
        EXPECT_STREQ(l.m_aUsuarios[i].m_szManager, p.m_aUsuarios[i].m_szManager);
        EXPECT_STREQ(l.m_aUsuarios[i].m_szTextoDirectorio, "rita");
        EXPECT_EQ(l.m_aUsuarios[i].m_bEnTemporada, p.m_aUsuarios[i].m_bEnTemporada);
        // The owner was a link of the process that wrote the file: not kept.
        EXPECT_EQ(l.m_aUsuarios[i].m_nPropietario, 0u);
    }
    EXPECT_EQ(l.m_aPartida, p.m_aPartida);
}

// Puts a little-endian u32 at `pos` (14, the CRC itself: nothing) and makes the header's CRC right again.
void PonerCampoConCrc(std::vector<uint8_t>& b, size_t pos, uint32_t v);

TEST(GuardadoServidor, UnFicheroDanadoOAjenoSeRechazaSinTomarNada)
{
    const SPartidaServidorGuardada p = PartidaDeEjemplo();
    const std::vector<uint8_t> bien = ComponerPartidaServidor(p);
    // The magic takes bytes 0 to 7, the format starts at 8 and the CRC fills 14 to 17. What
    // follows, from byte 18, is the body the CRC is taken over, and it opens with the game's
    // 16-byte identifier.
    constexpr size_t kCabecera = 18;  // magic, format, length, CRC
    uint8_t otroGuid[16];
    std::memcpy(otroGuid, p.m_aGuid, 16);
    // One bit of the last byte differs, so a comparison that stopped short of 16 bytes would take
    // this for the same game.
    otroGuid[15] ^= 1;
    // Each case spoils its own copy of the good bytes, and the result tells how far the reader
    // got: a bad or short header is not a server file at all, a body at odds with its header or
    // its own rules is damaged, and a sound file with another identifier belongs to another game.
    const struct {
        const char* caso;
        std::vector<uint8_t> bytes;
        const uint8_t* guid;
        EGuardadoServidor esperado;
    } casos[] = {
        {"empty", {}, p.m_aGuid, kGuardadoServidorNoEs},
        {"another magic", [&] { auto b = bien; b[0] = 'X'; return b; }(), p.m_aGuid, kGuardadoServidorNoEs},
        {"another format", [&] { auto b = bien; b[8] = 9; return b; }(), p.m_aGuid, kGuardadoServidorNoEs},
        {"cut in the header", std::vector<uint8_t>(bien.begin(), bien.begin() + 12), p.m_aGuid, kGuardadoServidorNoEs},
        {"cut short", std::vector<uint8_t>(bien.begin(), bien.end() - 1), p.m_aGuid, kGuardadoServidorDanado},
        {"a byte more", [&] { auto b = bien; b.push_back(0); return b; }(), p.m_aGuid, kGuardadoServidorDanado},
        {"a byte flipped", [&] { auto b = bien; b[kCabecera + 20] ^= 0x40; return b; }(), p.m_aGuid,
         kGuardadoServidorDanado},
        {"another game's", bien, otroGuid, kGuardadoServidorOtraPartida},
        // Counts and lengths out of bounds, their CRC made right: refused before room is made.
        {"users past the file", [&] { auto b = bien; PonerCampoConCrc(b, kCabecera + 16 + 1 + 4 + 4 + 2 + 4, 4000); return b; }(),
         p.m_aGuid, kGuardadoServidorDanado},
        {"users past the cap", [&] { auto b = bien; PonerCampoConCrc(b, kCabecera + 16 + 1 + 4 + 4 + 2 + 4, 0xFFFFFFFFu); return b; }(),
         p.m_aGuid, kGuardadoServidorDanado},
        {"a user name past its field", [&] {
             auto b = bien;
             // The user count is at 18 + 31 = 49. Past its 4 bytes and the first user's 4-byte
             // club comes the name's length, at 57, low byte first: 40 and 0 claim a name of 40
             // characters.
             const size_t pos = kCabecera + 16 + 1 + 4 + 4 + 2 + 4 + 4 + 4;
             b[pos] = 40;
             b[pos + 1] = 0;
             // Position 14 leaves the body as it was just edited and only renews the CRC, so the
             // refusal must come from the length and not from the checksum.
             PonerCampoConCrc(b, 14, 0);
             return b;
         }(), p.m_aGuid, kGuardadoServidorDanado},
        {"a game past the file", [&] { auto b = bien; PonerCampoConCrc(b, b.size() - p.m_aPartida.size() - 4, 1000); return b; }(),
         p.m_aGuid, kGuardadoServidorDanado},
        {"a state no season has", [&] { auto b = bien; b[kCabecera + 16] = 5; PonerCampoConCrc(b, 14, 0); return b; }(),
         p.m_aGuid, kGuardadoServidorDanado},
        // Whole and sound to its CRC, users as the server never writes them.
        {"a club of two users", [&] {
             SPartidaServidorGuardada q = p;
             // A different account first, since one account with two clubs is legitimate; then
             // both entries are given club 12, which is what has to be refused.
             std::strcpy(q.m_aUsuarios[1].m_szUsuario, "otra");
             q.m_aUsuarios[1].m_nEquipo = q.m_aUsuarios[0].m_nEquipo;
             return ComponerPartidaServidor(q);
         }(), p.m_aGuid, kGuardadoServidorDanado},
        {"a user of no account", [&] {
             SPartidaServidorGuardada q = p;
             q.m_aUsuarios[1].m_szUsuario[0] = '\0';
             return ComponerPartidaServidor(q);
         }(), p.m_aGuid, kGuardadoServidorDanado},
    };
    for (const auto& c : casos) {
        SPartidaServidorGuardada l;
        // A mark to find again afterwards: had the reader filled the season before refusing, 77
        // would be gone.
        l.m_Temporada.m_nDias = 77;
        EXPECT_EQ(LeerPartidaServidor(c.bytes, c.guid, l), c.esperado) << c.caso;
        EXPECT_EQ(l.m_Temporada.m_nDias, 77u) << c.caso;
        EXPECT_TRUE(l.m_aUsuarios.empty() && l.m_aPartida.empty()) << c.caso;
    }
}

// For example 1000 (0x3E8) goes in as E8 03 00 00. The buffer must be longer than the 18-byte
// header, or the unsigned subtraction for the CRC's length would wrap round; `pos` must leave room
// for four bytes.
void PonerCampoConCrc(std::vector<uint8_t>& b, size_t pos, uint32_t v)
{
    if (pos != 14)
        for (int i = 0; i < 4; ++i)
            b[pos + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    // Taken after the field is in place, because the field is part of the body being summed.
    const uint32_t crc = Crc32(b.data() + 18, b.size() - 18);
    for (int i = 0; i < 4; ++i)
        b[14 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (8 * i));
}

// Gives each test an empty folder of its own, so that counting the folder's entries shows whether
// a write left a temporary behind.
class GuardadoServidorFichero : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number keeps test programs running at the same time apart; the removal that
        // follows clears what an earlier run with the same number may have left.
        m_Carpeta = std::filesystem::temp_directory_path() / ("klb_guardado_servidor_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_Carpeta);
        std::filesystem::create_directories(m_Carpeta);
        m_sRuta = (m_Carpeta / "servidor.partida").string();
    }
    void TearDown() override { std::filesystem::remove_all(m_Carpeta); }
    std::filesystem::path m_Carpeta;
    std::string m_sRuta;
};

TEST_F(GuardadoServidorFichero, SeEscribeEnteroYUnaEscrituraFallidaDejaElAnterior)
{
    SPartidaServidorGuardada p = PartidaDeEjemplo();
    SPartidaServidorGuardada l;
    // A missing file has its own result, distinct from an unreadable one, so the caller can tell a
    // first start from a game it must not overwrite.
    EXPECT_EQ(LeerFicheroPartidaServidor(m_sRuta, p.m_aGuid, l), kGuardadoServidorNoExiste);
    std::string error;
    ASSERT_TRUE(EscribirFicheroPartidaServidor(m_sRuta, ComponerPartidaServidor(p), error)) << error;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_Carpeta), std::filesystem::directory_iterator()), 1);
    // Read and write for the owner and nothing for anyone else, compared over all the permission
    // bits so that an extra one fails too.
    EXPECT_EQ(std::filesystem::status(m_sRuta).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_EQ(LeerFicheroPartidaServidor(m_sRuta, p.m_aGuid, l), kGuardadoServidorBien);
    EXPECT_EQ(l.m_Temporada.m_nDias, 41u);

    // A write cut short (files limited to a few bytes, as a disk without room): it fails, said
    // naming the file, and the last file stays with no temporary beside it.
    p.m_Temporada.m_nDias = 42;
    error.clear();
    // Starts as true so that the false expected below can only come from the call.
    bool escrito = true;
    // 16 bytes is less than the header alone, so no complete file can be written under this limit.
    // Day 42 in the new data against 41 on disk then tells which of the two survived.
    escritura_fallida::ConDiscoLleno(16, [&] { escrito = EscribirFicheroPartidaServidor(m_sRuta, ComponerPartidaServidor(p), error); });
    EXPECT_FALSE(escrito);
    EXPECT_NE(error.find(m_sRuta), std::string::npos) << error;
    ASSERT_EQ(LeerFicheroPartidaServidor(m_sRuta, p.m_aGuid, l), kGuardadoServidorBien);
    EXPECT_EQ(l.m_Temporada.m_nDias, 41u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_Carpeta), std::filesystem::directory_iterator()), 1);

    // A folder in the file's place cannot be read: no new game over it.
    std::filesystem::remove(m_sRuta);
    // The file has to be removed first, since a folder cannot be created under a name already
    // taken by a file.
    std::filesystem::create_directory(m_sRuta);
    EXPECT_EQ(LeerFicheroPartidaServidor(m_sRuta, p.m_aGuid, l), kGuardadoServidorIlegible);
}

}  // namespace
