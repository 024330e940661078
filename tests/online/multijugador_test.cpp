// Tests of what the multiplayer set-up, its dialogs and the lobby share: the players file's bytes,
// the address book's round trip and its malformed files, the local players record, the version
// tag, the lobby's messages, cycles and kick rule, and the team choice's messages.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <optional>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "comun/bytes_le.h"
#include "comun/carpeta_juego_mientras.h"
#include "core/opcionespartido.h"
#include "core/ficherodanado.h"
#include "online/netplay/multijugador.h"
#include "platform/win/rutas.h"

namespace {

// Each case built on this fixture gets an empty game folder of its own, writes files through the
// game's functions and compares the raw bytes on disk with images built by hand. Paths given to
// the game are relative and may use backslashes, while Leer and Escribir go to the same folder
// directly, so a wrong path mapping shows up as missing bytes. The plain TEST cases further down
// need no folder: they encode messages in memory, decode them, and then feed broken copies to the
// same readers. Most readers are held to one rule: refuse the whole input and leave the caller's
// object as it was.
class CarpetaMulti : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id, random seed and case name together keep cases that run at the same time in
        // separate processes out of each other's folder.
        m_Carpeta = std::filesystem::temp_directory_path() /
                    ("klb_multi_" + std::to_string(::getpid()) + "_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before TearDown may have left a folder of the same name; its old files
        // would otherwise be read as this case's output.
        std::filesystem::remove_all(m_Carpeta);
        std::filesystem::create_directories(m_Carpeta / "save");
        // Built only now, through the optional, because the path is known and the folder exists
        // only at this point of SetUp.
        m_CarpetaJuego.emplace(m_Carpeta.string());
    }
    void TearDown() override
    {
        // The game folder setting ends before the directory is deleted, so it never refers to a
        // folder that is gone.
        m_CarpetaJuego.reset();
        std::filesystem::remove_all(m_Carpeta);
    }
    std::vector<uint8_t> Leer(const char* nombre) const
    {
        // A file that does not exist gives an empty vector, not an error, so a comparison of two
        // files also needs a check that they are not empty.
        std::ifstream f(m_Carpeta / nombre, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    void Escribir(const char* nombre, const std::vector<uint8_t>& b) const
    {
        std::ofstream f(m_Carpeta / nombre, std::ios::binary);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }

    std::optional<CCarpetaJuegoMientras> m_CarpetaJuego;  // the game folder while the case runs
    std::filesystem::path m_Carpeta;
};

// Puts a text at an offset of a golden byte image.
void Texto(std::vector<uint8_t>& b, size_t pos, const char* t)
{
    // The terminator is not copied: the image is filled with zeros beforehand, and the byte after
    // the text already ends it.
    std::memcpy(b.data() + pos, t, std::strlen(t));
}

}  // namespace

// The layout is 8 header bytes, a 256-byte machine name, then three records of one switch byte and
// a 256-byte name: 8 + 256 + 3 * 257 = 1035. The records therefore start at 264, 521 and 778.
TEST_F(CarpetaMulti, JugadoresMultiSonLos1035BytesDelFichero)
{
    const bool activos[3] = {true, false, true};
    const std::string largo(300, 'L');  // a machine name longer than its field is cut, terminated
    const char* const nombres[3] = {"Ana", "Bruno (apagado)", "Carla"};
    ASSERT_TRUE(GrabarJugadoresMulti("save\\jugadoresmulti.dat", kConexionModem, largo.c_str(), activos, nombres));

    std::vector<uint8_t> oro(1035, 0);
    const uint8_t cabecera[8] = {0xAC, 0x76, 0x31, 0x2E, 0x35, 0xAE, 0x00, 0x01};
    std::memcpy(oro.data(), cabecera, 8);
    // The 300 letters are cut to 255, at offsets 8 to 262; offset 263 stays zero as the
    // terminator.
    std::memset(oro.data() + 8, 'L', 255);
    oro[264] = 1;
    Texto(oro, 265, "Ana");
    // A switched-off player still has his name stored, so switching him on later does not lose it.
    oro[521] = 0;
    Texto(oro, 522, "Bruno (apagado)");
    oro[778] = 1;
    Texto(oro, 779, "Carla");
    EXPECT_EQ(Leer("save/jugadoresmulti.dat"), oro);
    EXPECT_FALSE(std::filesystem::exists(m_Carpeta / "save/jugadoresmulti.dat.tmp"));
    SJugadoresMultiLeidos l;
    ASSERT_TRUE(LeerJugadoresMulti(oro.data(), oro.size(), l));
    EXPECT_EQ(l.m_nTipo, kConexionModem);
    EXPECT_EQ(l.m_sMaquina, std::string(255, 'L'));
    EXPECT_TRUE(l.m_abActivos[2]);
    EXPECT_FALSE(l.m_abActivos[1]);
    EXPECT_EQ(l.m_asNombres[2], "Carla");
    // Read back only whole and sound: each broken copy is refused and nothing is taken.
    struct SRoto {
        const char* nombre;
        size_t pos;
        uint8_t valor;
    };
    // Each entry breaks one rule only. Offset 263 needs a single byte changed, since the 255 bytes
    // before it are already letters and the field is then left without any zero.
    for (const SRoto& r : {SRoto{"tag", 2, 0x32}, {"zero after the tag", 6, 1}, {"kind 4", 7, 4}, {"switch 2", 521, 2},
                           {"machine name without its end", 263, 'L'}, {"last name without its end", 1034, 'x'}}) {
        std::vector<uint8_t> roto = oro;
        // Changing offset 1034 alone would break nothing, because "Carla" is followed by zeros
        // earlier in the field. The whole field, 779 to 1034, is filled so that no terminator
        // remains.
        if (r.pos == 1034)
            std::memset(roto.data() + 779, 'x', 256);
        else
            roto[r.pos] = r.valor;
        // A new object for each copy, so the check on m_nTipo cannot be met or spoiled by what an
        // earlier decode left.
        SJugadoresMultiLeidos x;
        EXPECT_FALSE(LeerJugadoresMulti(roto.data(), roto.size(), x)) << r.nombre;
        EXPECT_EQ(x.m_nTipo, kConexionNinguna) << r.nombre;
    }
    // The length must match exactly: 1034 bytes are refused even though every byte present is
    // sound.
    EXPECT_FALSE(LeerJugadoresMulti(oro.data(), oro.size() - 1, l));

    // A folder that is missing fails the write and leaves nothing behind.
    EXPECT_FALSE(GrabarJugadoresMulti("nocarpeta\\jugadoresmulti.dat", 0, "m", activos, nombres));
}

TEST_F(CarpetaMulti, PartidoMultiEnElFormatoDePartidoDat)
{
    COpcionesPartido op;
    op.PorDefecto();
    // Set by hand after the defaults, so the compared files carry a value that was put into this
    // object.
    op.m_anControles[3][1] = 77;
    ASSERT_TRUE(GrabarPartidoMulti("save\\partidomulti.dat", op));
    ASSERT_TRUE(op.GuardarFichero("save\\partido.dat"));
    EXPECT_EQ(Leer("save/partidomulti.dat"), Leer("save/partido.dat"));
    // Two files that were never written would both read as empty and pass the comparison above.
    EXPECT_FALSE(Leer("save/partidomulti.dat").empty());
}

TEST(JugadoresLocales, LosEncendidosLlenanLosPrimerosHuecos)
{
    SJugadoresLocales r;
    // Leftover text in the slot that the two active players will not reach; Rellenar has to clear
    // it.
    std::strcpy(r.m_aszNombres[2], "viejo");
    const bool activos[3] = {true, false, true};
    const std::string largo(40, 'x');
    const char* const nombres[3] = {"Uno", "Dos", largo.c_str()};
    // Players 0 and 2 are on, so they move up into slots 0 and 1: a slot number is not the
    // player's number in the dialog.
    r.Rellenar("MAQUINA", activos, nombres);
    EXPECT_EQ(r.m_nJugadores, 2u);
    EXPECT_STREQ(r.m_aszNombres[0], "Uno");
    EXPECT_EQ(std::string(r.m_aszNombres[1]), std::string(31, 'x')) << "a name is cut to 31 characters";
    EXPECT_STREQ(r.m_aszNombres[2], "") << "a switched-off slot is emptied";
    EXPECT_STREQ(r.m_szMaquina, "MAQUINA");
}

TEST_F(CarpetaMulti, AgendaIdaYVuelta)
{
    CAgendaModem a;
    ASSERT_TRUE(a.Poner(0, "Casa", "912345678"));
    // Index 31 is the last of the 32 entries; the two calls below try the first index past each
    // end.
    ASSERT_TRUE(a.Poner(31, std::string(300, 'n').c_str(), "600"));
    EXPECT_FALSE(a.Poner(32, "fuera", "1"));
    EXPECT_FALSE(a.Poner(-1, "fuera", "1"));
    ASSERT_TRUE(a.Grabar("agenda.agd"));
    const std::vector<uint8_t> bytes = Leer("agenda.agd");
    // 32 entries of 512 bytes, each a 256-byte name followed by a 256-byte number: 32 * 512 =
    // 16384.
    ASSERT_EQ(bytes.size(), 16384u);
    // The lengths 5 and 10 take in the terminator, so garbage right after either text would fail
    // too.
    EXPECT_EQ(std::memcmp(bytes.data(), "Casa\0", 5), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 256, "912345678\0", 10), 0);
    // Entry 31 starts at 31 * 512 = 15872, and its name field ends at 15872 + 255 = 16127.
    EXPECT_EQ(bytes[31 * 512 + 255], 0) << "a long name is terminated inside its 256 bytes";

    CAgendaModem b;
    ASSERT_EQ(b.Leer("agenda.agd"), CAgendaModem::kLeida);
    for (int i = 0; i < CAgendaModem::kEntradas; ++i) {
        EXPECT_STREQ(b.Entrada(i).m_szNombre, a.Entrada(i).m_szNombre) << i;
        EXPECT_STREQ(b.Entrada(i).m_szNumero, a.Entrada(i).m_szNumero) << i;
    }
    // Deleting an entry empties both texts and the whole book is written again.
    ASSERT_TRUE(b.Borrar(0));
    ASSERT_TRUE(b.Grabar("agenda.agd"));
    CAgendaModem c;
    ASSERT_EQ(c.Leer("agenda.agd"), CAgendaModem::kLeida);
    EXPECT_STREQ(c.Entrada(0).m_szNombre, "");
    EXPECT_STREQ(c.Entrada(0).m_szNumero, "");
    EXPECT_EQ(std::string(c.Entrada(31).m_szNombre), std::string(255, 'n'));
}

// A book the game may not read is said and left when the dialog opens (it shows empty); the next
// write keeps it beside as agenda.agd.ilegible, whole, before the new book takes its place.
TEST_F(CarpetaMulti, UnaAgendaQueNoSePuedeLeerSeApartaAntesDeGrabar)
{
    CAgendaModem a;
    a.Poner(0, "Casa de Ana", "911111111");
    ASSERT_TRUE(a.Grabar("agenda.agd"));
    // Taken before the permissions are removed, to compare later with the copy set aside.
    const std::vector<uint8_t> antes = Leer("agenda.agd");
    const std::string ruta = (m_Carpeta / "agenda.agd").string();
    ASSERT_EQ(::chmod(ruta.c_str(), 0), 0);
    // As root, whom permission bits do not stop, the dialog's steps run as the user nobody.
    const bool root = ::geteuid() == 0;
    if (root) {
        ::chmod(m_Carpeta.c_str(), 0777);
        // Only the effective user changes; the real one stays root, which is what allows the way
        // back below. From here until then no ASSERT may run: it would return from the case and
        // leave the whole process as this user.
        ASSERT_EQ(::seteuid(65534), 0);
    }
    OlvidarFicherosDanados();
    testing::internal::CaptureStderr();
    CAgendaModem b;
    const CAgendaModem::EResultado leida = b.Leer("agenda.agd");
    b.Poner(1, "Club", "922222222");
    const bool grabada = b.Grabar("agenda.agd");
    // This also ends the capture, so it comes before the checks, whose own messages must not be
    // swallowed.
    const std::string dicho = testing::internal::GetCapturedStderr();
    if (root)
        ASSERT_EQ(::seteuid(0), 0);
    EXPECT_NE(leida, CAgendaModem::kLeida);
    EXPECT_TRUE(grabada);
    EXPECT_NE(dicho.find("agenda.agd.ilegible"), std::string::npos) << dicho;
    EXPECT_EQ(Leer("agenda.agd.ilegible"), antes) << "the book that could not be read is kept whole";
    CAgendaModem c;
    // The book written in its place must be a complete one that loads normally, holding the entry
    // added after the failed read.
    ASSERT_EQ(c.Leer("agenda.agd"), CAgendaModem::kLeida);
    EXPECT_STREQ(c.Entrada(1).m_szNombre, "Club");
    OlvidarFicherosDanados();
}

TEST_F(CarpetaMulti, AgendasMalFormadasNoSeLeen)
{
    CAgendaModem bueno;
    bueno.Poner(3, "Oficina", "931112233");
    // Encoded in memory with entry 3 filled in. Every broken copy except the empty and the
    // all-zero one still carries that entry, which makes a partial load visible.
    const std::vector<uint8_t> base = bueno.Codificar();
    struct SCaso {
        const char* nombre;
        std::vector<uint8_t> bytes;
        CAgendaModem::EResultado resultado;
    };
    std::vector<SCaso> casos;
    casos.push_back({"empty", {}, CAgendaModem::kTamanoMalo});
    casos.push_back({"one byte short", std::vector<uint8_t>(base.begin(), base.end() - 1), CAgendaModem::kTamanoMalo});
    std::vector<uint8_t> mas = base;
    mas.push_back(0);
    casos.push_back({"one byte more", mas, CAgendaModem::kTamanoMalo});
    // All zeros, so each text in it would be valid and the size is the only thing wrong.
    casos.push_back({"twice the size", std::vector<uint8_t>(2 * base.size(), 0), CAgendaModem::kTamanoMalo});
    std::vector<uint8_t> nombre = base;
    // Entry 7 starts at 3584; its name loses every zero, and a reader without a limit would run on
    // into the number field.
    std::memset(nombre.data() + 7 * 512, 'a', 256);
    casos.push_back({"a name without its end", nombre, CAgendaModem::kTextoSinFin});
    std::vector<uint8_t> numero = base;
    // This field is the last 256 bytes of the file, 16128 to 16383. A search for its end that is
    // not bounded would leave the buffer, and a check that skips the last entry would miss it.
    std::memset(numero.data() + 31 * 512 + 256, '9', 256);
    casos.push_back({"the last number without its end", numero, CAgendaModem::kTextoSinFin});
    for (const SCaso& c : casos) {
        Escribir("agenda.agd", c.bytes);
        CAgendaModem a;
        // Something already in the book before the read, to show that a refusal does not clear it.
        a.Poner(0, "conservado", "1");
        EXPECT_EQ(a.Leer("agenda.agd"), c.resultado) << c.nombre;
        EXPECT_STREQ(a.Entrada(0).m_szNombre, "conservado") << c.nombre << ": the book is left as it was";
        EXPECT_STREQ(a.Entrada(3).m_szNombre, "") << c.nombre;
    }
    CAgendaModem a;
    // A missing file has its own result, apart from the empty file above, which counts as a bad
    // size.
    EXPECT_EQ(a.Leer("no_existe.agd"), CAgendaModem::kNoExiste);
}

TEST(EtiquetaVersion, SoloLosNombresQueTerminanEnLaEtiqueta)
{
    const std::string buena = NombreSesionConEtiqueta("Liga del barrio");
    // The name has 15 characters and the tag adds 6.
    ASSERT_EQ(buena.size(), 15u + 6u);
    EXPECT_TRUE(EtiquetaVersionCorrecta(buena.c_str()));
    // An empty name leaves the tag alone, which is still a correct name.
    EXPECT_TRUE(EtiquetaVersionCorrecta(NombreSesionConEtiqueta("").c_str()));
    std::string otra = buena;
    otra[otra.size() - 2] = '6';  // v1.6
    // The tag without its first byte: five characters, too short to hold it.
    const std::string corta(reinterpret_cast<const char*>(kEtiquetaVersionRed) + 1, 5);
    // The last case contains the whole tag but goes on after it, so finding the tag somewhere in
    // the name is not enough.
    for (const std::string& s : {otra, std::string("Liga del barrio"), corta, buena + "x"})
        EXPECT_FALSE(EtiquetaVersionCorrecta(s.c_str())) << s;
    EXPECT_FALSE(EtiquetaVersionCorrecta(nullptr));
}

TEST(MensajesSala, CodificadoresYTamanos)
{
    SEstadoSala e;
    e.m_nLocal = 40;
    e.m_nVisitante = 77;
    e.m_aParticipantes = {{"Host", 1, 40}, {"Invitado", 9, 77}, {"Invitado 2", 9, 0}};
    const std::vector<uint8_t> r = CodificarRosterSala(e);
    // The roster has a fixed size whatever the number of participants: type word at 0, four
    // 32-byte names at 4, four ids at 132, four teams at 148, then the count at 164 and the two
    // teams of the match at 168 and 172, which ends at 176.
    ASSERT_EQ(r.size(), 176u);
    auto palabra = [](const std::vector<uint8_t>& b, size_t p) { return LeerU32(b.data() + p); };
    EXPECT_EQ(palabra(r, 0), 0u);
    EXPECT_STREQ(reinterpret_cast<const char*>(r.data() + 4 + 32), "Invitado");
    EXPECT_EQ(palabra(r, 132 + 4), 9u);
    EXPECT_EQ(palabra(r, 148), 40u);
    EXPECT_EQ(palabra(r, 164), 3u);
    EXPECT_EQ(palabra(r, 168), 40u);
    EXPECT_EQ(palabra(r, 172), 77u);
    EXPECT_EQ(r[4 + 3 * 32], 0) << "the fourth slot is empty";

    struct SCaso {
        uint32_t tipo;
        size_t bytes;
    };
    for (const SCaso& c : {SCaso{2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}, {9, 8}, {17, 8}, {18, 8}}) {
        // Type 4 needs a value of its own because the reader checks ranges: a length state goes
        // from 114 to 117, and 1 would be refused.
        const std::vector<uint8_t> m = CodificarValorSala(c.tipo, c.tipo == 4 ? 116 : 1);
        ASSERT_EQ(m.size(), c.bytes) << c.tipo;
        EXPECT_EQ(palabra(m, 0) & 0x1F, c.tipo);
        SMensajeSala leido;
        ASSERT_TRUE(LeerMensajeSala(m.data(), m.size(), leido)) << c.tipo;
        EXPECT_EQ(leido.m_nTipo, c.tipo);
    }
    for (uint32_t tipo : {7u, 8u}) {
        // These two types are the type word alone, with no value after it.
        const std::vector<uint8_t> m = CodificarAvisoSala(tipo);
        ASSERT_EQ(m.size(), 4u);
        SMensajeSala leido;
        ASSERT_TRUE(LeerMensajeSala(m.data(), m.size(), leido));
        EXPECT_EQ(leido.m_nTipo, tipo);
    }
    // The bits above the low five carry no meaning.
    std::vector<uint8_t> alto = CodificarValorSala(5 | 0xFFFFFF00u, 4);
    // The word sent is 0xFFFFFF05, and 0xFFFFFF05 & 0x1F is 5, so it must read as a plain type 5
    // message.
    SMensajeSala leido;
    ASSERT_TRUE(LeerMensajeSala(alto.data(), alto.size(), leido));
    EXPECT_EQ(leido.m_nTipo, 5u);
    EXPECT_EQ(leido.m_nValor, 4u);
    // A roster read back.
    ASSERT_TRUE(LeerMensajeSala(r.data(), r.size(), leido));
    ASSERT_EQ(leido.m_Roster.m_aParticipantes.size(), 3u);
    EXPECT_STREQ(leido.m_Roster.m_aParticipantes[2].m_szNombre, "Invitado 2");
    EXPECT_EQ(leido.m_Roster.m_aParticipantes[1].m_nEquipo, 77u);
    EXPECT_EQ(leido.m_Roster.m_nVisitante, 77u);
}

TEST(MensajesSala, MensajesMalosSeRechazan)
{
    SEstadoSala e;
    e.m_aParticipantes = {{"Host", 1, 0}, {"Otro", 2, 0}};
    const std::vector<uint8_t> roster = CodificarRosterSala(e);
    struct SCaso {
        const char* nombre;
        std::vector<uint8_t> bytes;
    };
    std::vector<SCaso> casos;
    casos.push_back({"nothing", {}});
    casos.push_back({"three bytes", {5, 0, 0}});
    casos.push_back({"roster one byte short", std::vector<uint8_t>(roster.begin(), roster.end() - 1)});
    std::vector<uint8_t> largo = roster;
    largo.push_back(0);
    casos.push_back({"roster one byte more", largo});
    std::vector<uint8_t> cuenta = roster;
    // The low byte of the count becomes 5, one more than the four slots; trusting it would index
    // past them.
    cuenta[164] = 5;
    casos.push_back({"five participants", cuenta});
    std::vector<uint8_t> cuentaEnorme = roster;
    // The top byte turns the count 2 into 0x80000002, which is negative if taken as signed and
    // would pass a bare "not more than 4" check.
    cuentaEnorme[167] = 0x80;
    casos.push_back({"a huge count", cuentaEnorme});
    std::vector<uint8_t> sinFin = roster;
    std::memset(sinFin.data() + 4 + 32, 'z', 32);
    casos.push_back({"a name without its end", sinFin});
    std::vector<uint8_t> sobra = roster;
    // The count is 2, so slots 2 and 3 must be empty; this puts a letter in slot 3, at offset 100.
    sobra[4 + 3 * 32] = 'x';
    casos.push_back({"a name past the count", sobra});
    std::vector<uint8_t> corto = CodificarValorSala(kSalaLocal, 40);
    corto.pop_back();
    casos.push_back({"a value message short", corto});
    std::vector<uint8_t> aviso = CodificarAvisoSala(kSalaEmpezar);
    aviso.push_back(0);
    casos.push_back({"a start with a body", aviso});
    // Its size is that of a valid value message, so only the type can be the reason to refuse it.
    // Type 31, next, is the largest that five bits hold.
    casos.push_back({"unknown type 1", CodificarValorSala(1, 0)});
    casos.push_back({"unknown type 31", CodificarAvisoSala(31)});
    // 113 and 118 are the neighbours of the valid range on each side.
    casos.push_back({"length state 113", CodificarValorSala(kSalaDuracion, 113)});
    casos.push_back({"length state 118", CodificarValorSala(kSalaDuracion, 118)});
    // Weather takes the values 0, 1, 2 and 4, so 3 is a gap inside the range that a simple upper
    // limit would let through.
    casos.push_back({"weather 3", CodificarValorSala(kSalaClima, 3)});
    casos.push_back({"row 4", CodificarValorSala(kSalaPideLocal, 4)});
    casos.push_back({"join of 0 players", CodificarValorSala(kSalaUnion, 0)});
    casos.push_back({"join of 4 players", CodificarValorSala(kSalaUnion, 4)});
    for (const SCaso& c : casos) {
        SMensajeSala m;
        // 99 does not fit in the five type bits, so no decoded message could leave this value by
        // chance.
        m.m_nTipo = 99;
        EXPECT_FALSE(LeerMensajeSala(c.bytes.data(), c.bytes.size(), m)) << c.nombre;
        EXPECT_EQ(m.m_nTipo, 99u) << c.nombre << ": nothing is taken from a bad message";
    }
}

TEST(ReglasSala, CiclosDeDuracionClimaYNoche)
{
    EXPECT_EQ(DuracionAnterior(114), 117u) << "4 min goes back to 20 min";
    // d is carried through both loops: forward from 114 it comes round to 114 again, and backward
    // from there it passes 117, 116 and 115 to return to the start.
    uint32_t d = 114;
    const uint32_t adelante[4] = {115, 116, 117, 114};
    for (uint32_t esperado : adelante)
        EXPECT_EQ(d = DuracionSiguiente(d), esperado);
    for (uint32_t esperado : {117u, 116u, 115u, 114u})
        EXPECT_EQ(d = DuracionAnterior(d), esperado);
    EXPECT_EQ(IndiceDuracion(116), 2u);
    uint32_t c = 0;
    // The step after 2 is 4 and not 3, and 4 goes back to 0.
    const uint32_t climas[5] = {1, 2, 4, 0, 1};
    for (uint32_t esperado : climas)
        EXPECT_EQ(c = ClimaSiguiente(c), esperado);
    EXPECT_EQ(c, 1u) << "five presses from dry end at normal";
    SMensajeSala m;
    // The value 0x0100 is not zero as a whole, yet its low byte is, so it reads as no night.
    const std::vector<uint8_t> noche = CodificarValorSala(kSalaNoche, 0x0100);
    ASSERT_TRUE(LeerMensajeSala(noche.data(), noche.size(), m));
    EXPECT_EQ(m.m_nValor, 0u) << "only the low byte tells night";
}

TEST(ReglasSala, UnMensajePorMaquinaYExpulsiones)
{
    // A machine with two local players (participants 1 and 2) gets each host message once.
    const std::vector<SParticipanteSala> p = {{"Host", 1, 0}, {"A", 7, 0}, {"B", 7, 0}, {"C", 9, 0}};
    // The host's id 1 is left out and 7 appears once although two participants share it; a
    // repeated id would send that machine every message twice.
    EXPECT_EQ(DestinosSala(p), (std::vector<uint32_t>{7, 9}));
    EXPECT_TRUE(DestinosSala({{"Host", 1, 0}}).empty());

    struct SCaso {
        bool pulsados[4];
        uint32_t esperado;
    };
    // The result is the id of a machine, not a row: pressing row 1 or row 2 gives 7 in both cases,
    // and 0 means that nobody is to be removed.
    const SCaso casos[] = {
        {{false, false, false, false}, 0},
        {{true, false, false, false}, 0},   // the host's own row sends nothing
        {{false, true, false, false}, 7},
        {{false, true, false, true}, 9},    // the last pressed row
        {{true, false, true, false}, 7},
    };
    for (const SCaso& c : casos)
        EXPECT_EQ(ObjetivoExpulsion(p, c.pulsados, 1), c.esperado);
    const bool fuera[4] = {false, false, true, false};
    EXPECT_EQ(ObjetivoExpulsion({{"Host", 1, 0}, {"A", 7, 0}}, fuera, 1), 0u) << "a row with no participant";
}

TEST(EleccionEquipo, PeticionesYRespuestas)
{
    const std::vector<uint8_t> p = CodificarPeticionEquipo(kEquipoReclamo, 0x1234);
    // Two 32-bit words with the low byte first: the type 6, then 0x1234 stored as 0x34, 0x12, 0,
    // 0.
    EXPECT_EQ(p, (std::vector<uint8_t>{6, 0, 0, 0, 0x34, 0x12, 0, 0}));
    SRespuestaEquipo r;
    // The reply names the team asked for and the team given. Equal numbers, 40 and 40, grant it;
    // 40 and 3 below do not, though that reply is still well formed and must be read.
    const std::vector<uint8_t> si = CodificarRespuestaEquipo(kEquipoPregunta, 40, 40);
    ASSERT_TRUE(LeerRespuestaEquipo(si.data(), si.size(), r));
    EXPECT_TRUE(r.Concede());
    const std::vector<uint8_t> no = CodificarRespuestaEquipo(kEquipoReclamo, 40, 3);
    ASSERT_TRUE(LeerRespuestaEquipo(no.data(), no.size(), r));
    EXPECT_EQ(r.m_nTipo, 6u);
    EXPECT_FALSE(r.Concede());
    std::vector<uint8_t> larga = si;
    larga.push_back(0);
    // A byte missing, a byte too many, a type that is not one of the team messages, and nothing at
    // all.
    for (const std::vector<uint8_t>& mala :
         {std::vector<uint8_t>(si.begin(), si.end() - 1), larga, CodificarRespuestaEquipo(7, 40, 40),
          std::vector<uint8_t>{}}) {
        SRespuestaEquipo x;
        EXPECT_FALSE(LeerRespuestaEquipo(mala.data(), mala.size(), x)) << mala.size();
    }
}

TEST(DireccionTcpMulti, PuertoPorDefectoYTodasLasInterfaces)
{
    const struct {
        const char* escrita;
        std::string esperada;
    } casos[] = {
        {nullptr, "0.0.0.0:" + std::to_string(kPuertoRedMulti)},
        {"", "0.0.0.0:" + std::to_string(kPuertoRedMulti)},
        {"192.168.1.20", "192.168.1.20:" + std::to_string(kPuertoRedMulti)},
        {"192.168.1.20:7000", "192.168.1.20:7000"},
        {"servidor.local", "servidor.local:" + std::to_string(kPuertoRedMulti)},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DireccionTcpMulti(c.escrita), c.esperada) << (c.escrita ? c.escrita : "(null)");
}
