// The files the online game, its server and the stand-in directory read from disk, each one bad in
// the ways a user's disk has them: missing, empty, cut short, of another kind, a folder or a pipe in
// its place. Each reader refuses it at once (a pipe once held the reader waiting for a writer), says
// why, naming the file where its caller does not, and leaves it as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "comun/carpeta_temporal.h"
#include "core/ficherodanado.h"
#include "online/guardadoservidor.h"
#include "online/netplay/multijugador.h"
#include "online/red/ajustesred.h"
#include "online/red/enlacetls.h"
#include "online/servidor.h"
#include "tools/directorio/cuentas.h"
#include "tools/directorio/directorio.h"

namespace {

namespace fs = std::filesystem;

// Filled through the installed notice hook. Only the modem book's reader looks here, because its
// Leer hands back a result code and no text.
std::vector<std::string> g_DichosIlegibles;

// The hook is installed by address, so this is a plain function writing to a namespace variable;
// it drops the first argument.
void OirIlegibleOnline(const char*, const std::string& texto)
{
    g_DichosIlegibles.push_back(texto);
}

// How the file is bad.
enum class ETipoMalo { kBueno, kFalta, kVacio, kCorto, kOtraCosa, kCarpeta, kTubo };

// Used only in the trace of a failing case. The switch has no default, so a compiler can warn when
// a new kind is left out; "?" answers a value outside the enum.
const char* NombreTipoMalo(ETipoMalo t)
{
    switch (t) {
    case ETipoMalo::kBueno: return "sound";
    case ETipoMalo::kFalta: return "missing";
    case ETipoMalo::kVacio: return "empty";
    case ETipoMalo::kCorto: return "cut short";
    case ETipoMalo::kOtraCosa: return "of another kind";
    case ETipoMalo::kCarpeta: return "a folder";
    case ETipoMalo::kTubo: return "a pipe";
    }
    return "?";
}

// A reader: what it takes its file from (sound, and cut short), where the file goes in the game
// folder, and its reading, answering whether it took the file and what it said.
struct SLectorOnline {
    const char* nombre;
    // A bare pointer: for the server's key it points into a string built in the test, which must
    // outlive the table.
    const char* fichero;  // below the game folder
    // Called anew for each case, so the sound bytes never come from the file an earlier case
    // damaged.
    std::function<std::string()> bueno;
    // Gets the full path, but the modem book and the server's key ignore it: the first opens its
    // bare name, the second is looked for in its TLS folder.
    std::function<std::pair<bool, std::string>(const std::string& real)> leer;
};

// Adds the notice hook to the temporary game folder, and a way to put any kind of bad file in it.
// Each test starts and ends with no message kept and no file remembered as already reported.
class FicherosIlegiblesOnline : public CarpetaJuegoTemporal {
protected:
    void SetUp() override
    {
        // The base goes first here and last in TearDown, so the folder is there for as long as the
        // hook is installed.
        CarpetaJuegoTemporal::SetUp();
        InstalarAvisoFicheroDanado(&OirIlegibleOnline);
        OlvidarFicherosDanados();
        g_DichosIlegibles.clear();
    }
    void TearDown() override
    {
        // Unhooked before the list is emptied, so that nothing can be added to it afterwards.
        InstalarAvisoFicheroDanado(nullptr);
        OlvidarFicherosDanados();
        g_DichosIlegibles.clear();
        CarpetaJuegoTemporal::TearDown();
    }

    // Puts the file of `tipo` at `relativa`; the bytes there afterwards ("" for a folder or a pipe).
    void Poner(const std::string& relativa, ETipoMalo tipo, const std::string& bueno)
    {
        const std::string real = Real(relativa);
        // The case before may have left a folder, a pipe or a file at the same path. mkfifo fails
        // on an existing name, and a folder there could not be written as a file.
        fs::remove_all(real);
        fs::create_directories(fs::path(real).parent_path());
        switch (tipo) {
        case ETipoMalo::kBueno: CrearFichero(relativa, bueno); break;
        // The removal above has already done the work.
        case ETipoMalo::kFalta: break;
        case ETipoMalo::kVacio: CrearFichero(relativa, ""); break;
        // Integer division: 7 bytes would leave 3. Any sound content that is not empty comes out
        // strictly shorter.
        case ETipoMalo::kCorto: CrearFichero(relativa, bueno.substr(0, bueno.size() / 2)); break;
        // 308 bytes in all, an image's signature and 300 bytes of value 1, so a refusal cannot be
        // put down to an empty file.
        case ETipoMalo::kOtraCosa: CrearFichero(relativa, std::string("\x89PNG\r\n\x1a\n", 8) + std::string(300, '\x01')); break;
        case ETipoMalo::kCarpeta: fs::create_directories(real); break;
        // Nobody opens the writing end, so a reader that opened the pipe in the ordinary blocking
        // way would hang the test. The ASSERT returns from Poner alone, hence the
        // ASSERT_NO_FATAL_FAILURE round its call.
        case ETipoMalo::kTubo: ASSERT_EQ(::mkfifo(real.c_str(), 0600), 0); break;
        }
    }
};

// Two tables drive this: the readers, and the cases that pair a reader with a kind of file, a
// verdict and a piece of the message. Each case puts the file down, notes its type and bytes,
// reads it, then checks the verdict, the text and what is left on disk.
TEST_F(FicherosIlegiblesOnline, CadaLectorRechazaSuFicheroMaloDiciendoPorQue)
{
    const std::string cabecera = "# ajustes\n";
    SPartidaServidorGuardada partida;
    // Bytes 1 to 16, all different and none zero; the reader in the table is handed this same
    // array.
    for (int i = 0; i < 16; ++i)
        partida.m_aGuid[i] = static_cast<uint8_t>(i + 1);
    partida.m_aPartida = {'P', 'A', 'R', 'T', 1, 2, 3};
    // Composed by the program's own writer, so the sound case follows the format without its bytes
    // being spelled out here.
    const std::vector<uint8_t> partidaBytes = ComponerPartidaServidor(partida);
    // A server's key and certificate made once, to put a bad key beside the sound certificate.
    const std::string carpetaTLS = Real("tls");
    fs::create_directories(carpetaTLS);
    std::string error;
    // Called for the files it makes in the folder; the context it returns is dropped at once.
    ASSERT_NE(CContextoTLS::Servidor(carpetaTLS, error), nullptr) << error;
    // Kept in memory because the cases overwrite or remove the key on disk. The certificate is not
    // touched by them.
    const std::string claveBuena = LeerFicheroEntero(fs::path(carpetaTLS) / kFicheroClaveTLS);
    // With an empty key the sound and the empty case would be the same file.
    ASSERT_FALSE(claveBuena.empty());

    // Named rather than built inside the table, which keeps only its c_str().
    const std::string rutaClave = std::string("tls/") + kFicheroClaveTLS;
    // The order must match the enum below, whose values index this array.
    const SLectorOnline lectores[] = {
        {"the online identity settings", "manager.ini", [] { return std::string("NETAUTH: 5\n"); },
         [](const std::string& real) {
             SAjustesRed a;
             std::string e;
             const bool ok = LeerAjustesRed(a, real.c_str(), &e);
             return std::pair{ok, e};
         }},
        {"the server's settings", "servidor.ini", [&] { return cabecera + "puerto=7000\nnombre=Liga\n"; },
         [](const std::string& real) {
             SAjustesServidor a;
             std::string e;
             const bool ok = LeerAjustesServidor(real.c_str(), a, e);
             return std::pair{ok, e};
         }},
        {"the hosted game", "servidor.partida", [&] { return std::string(partidaBytes.begin(), partidaBytes.end()); },
         [&](const std::string& real) {
             // The text goes out on success too, which is why the sound case of the hosted game
             // expects "leida" and not silence.
             SPartidaServidorGuardada p;
             const EGuardadoServidor r = LeerFicheroPartidaServidor(real, partida.m_aGuid, p);
             return std::pair{r == kGuardadoServidorBien, std::string(TextoGuardadoServidor(r))};
         }},
        {"the modem book", "agenda.agd", [] { return std::string(CAgendaModem::kBytesFichero, '\0'); },
         [](const std::string&) {
             // What the reading said arrives through the hook, so the list must be empty before
             // the call; several messages would be joined into one.
             CAgendaModem a;
             const bool ok = a.Leer("agenda.agd") == CAgendaModem::kLeida;
             std::string dicho;
             for (const std::string& t : g_DichosIlegibles)
                 dicho += t;
             return std::pair{ok, dicho};
         }},
        {"the server's key", rutaClave.c_str(), [&] { return claveBuena; },
         [&](const std::string&) {
             // With the certificate in place and the key gone, a refusal naming the key is
             // expected, not a new pair made in silence.
             std::string e;
             const bool ok = CContextoTLS::Servidor(carpetaTLS, e) != nullptr;
             return std::pair{ok, e};
         }},
        {"the directory's accounts", "cuentas.txt", [] { return std::string("rita:$argon2id$v=19$x\n"); },
         [](const std::string& real) {
             // The reason is turned into text only after a failed load; a good one answers with an
             // empty message.
             CCuentasDirectorio c(real, true);
             const bool ok = c.Cargar();
             return std::pair{ok, std::string(ok ? "" : TextoMotivoIlegible(c.Motivo()))};
         }},
        {"the directory's settings", "directorio.ini", [] { return std::string("puerto=7001\ncuentas=c.txt\n"); },
         [](const std::string& real) {
             SAjustesDirectorio a;
             std::string e;
             const bool ok = LeerAjustesDirectorio(real.c_str(), a, &e);
             return std::pair{ok, e};
         }},
    };
    // Indices into the readers' table: kRed is 0 and kDirectorio is 6. A reader added to one must
    // be added at the same place in the other.
    enum { kRed, kServidor, kPartida, kAgenda, kClave, kCuentas, kDirectorio };
    // Asked of the program instead of copied, so rewording a reason does not break the cases.
    const std::string carpeta = TextoMotivoIlegible(EMotivoIlegible::kCarpeta);
    const std::string tubo = TextoMotivoIlegible(EMotivoIlegible::kNoRegular);
    struct SCaso {
        int lector;
        ETipoMalo tipo;
        bool bien;
        std::string dice;  // what the message holds ("": nothing said)
    };
    // The hosted game, the modem book and the key meet all seven kinds; the other four readers
    // skip the cut file and the one of another kind. An empty file is not bad for everyone: the
    // identity settings, the accounts and the directory's settings take it, while the server's
    // settings refuse it for lacking the port.
    const SCaso casos[] = {
        {kRed, ETipoMalo::kBueno, true, ""},
        {kRed, ETipoMalo::kFalta, false, ""},  // a missing file keeps the built-in values, unsaid
        {kRed, ETipoMalo::kVacio, true, ""},
        {kRed, ETipoMalo::kCarpeta, false, "manager.ini: " + carpeta},
        {kRed, ETipoMalo::kTubo, false, "manager.ini: " + tubo},
        {kServidor, ETipoMalo::kBueno, true, ""},
        {kServidor, ETipoMalo::kFalta, false, TextoMotivoIlegible(EMotivoIlegible::kFalta)},
        {kServidor, ETipoMalo::kVacio, false, "falta el puerto"},
        {kServidor, ETipoMalo::kCarpeta, false, carpeta},
        {kServidor, ETipoMalo::kTubo, false, tubo},
        {kPartida, ETipoMalo::kBueno, true, "leida"},
        {kPartida, ETipoMalo::kFalta, false, "no existe"},
        {kPartida, ETipoMalo::kVacio, false, "no es una partida"},
        {kPartida, ETipoMalo::kCorto, false, "esta danada"},
        {kPartida, ETipoMalo::kOtraCosa, false, "no es una partida"},
        {kPartida, ETipoMalo::kCarpeta, false, "no se puede leer"},
        {kPartida, ETipoMalo::kTubo, false, "no se puede leer"},
        {kAgenda, ETipoMalo::kBueno, true, ""},
        {kAgenda, ETipoMalo::kFalta, false, ""},
        {kAgenda, ETipoMalo::kVacio, false, "agenda.agd"},
        {kAgenda, ETipoMalo::kCorto, false, "agenda.agd"},
        {kAgenda, ETipoMalo::kOtraCosa, false, "agenda.agd"},
        {kAgenda, ETipoMalo::kCarpeta, false, TextoFicheroIlegible("agenda.agd", EMotivoIlegible::kCarpeta)},
        {kAgenda, ETipoMalo::kTubo, false, TextoFicheroIlegible("agenda.agd", EMotivoIlegible::kNoRegular)},
        {kClave, ETipoMalo::kBueno, true, ""},
        {kClave, ETipoMalo::kFalta, false, std::string("falta ") + Real(rutaClave)},
        {kClave, ETipoMalo::kVacio, false, Real(rutaClave) + " no se puede leer: " + TextoMotivoIlegible(EMotivoIlegible::kVacio)},
        {kClave, ETipoMalo::kCorto, false, Real(rutaClave) + " no se puede leer: " + TextoMotivoIlegible(EMotivoIlegible::kDanado)},
        {kClave, ETipoMalo::kOtraCosa, false, Real(rutaClave) + " no se puede leer: " + TextoMotivoIlegible(EMotivoIlegible::kDanado)},
        {kClave, ETipoMalo::kCarpeta, false, Real(rutaClave) + " no se puede leer: " + carpeta},
        {kClave, ETipoMalo::kTubo, false, Real(rutaClave) + " no se puede leer: " + tubo},
        {kCuentas, ETipoMalo::kBueno, true, ""},
        {kCuentas, ETipoMalo::kFalta, true, ""},  // no accounts yet
        {kCuentas, ETipoMalo::kVacio, true, ""},
        {kCuentas, ETipoMalo::kCarpeta, false, carpeta},
        {kCuentas, ETipoMalo::kTubo, false, tubo},
        {kDirectorio, ETipoMalo::kBueno, true, ""},
        {kDirectorio, ETipoMalo::kFalta, false, TextoMotivoIlegible(EMotivoIlegible::kFalta)},
        {kDirectorio, ETipoMalo::kVacio, true, ""},
        {kDirectorio, ETipoMalo::kCarpeta, false, carpeta},
        {kDirectorio, ETipoMalo::kTubo, false, tubo},
    };
    for (const SCaso& c : casos) {
        const SLectorOnline& l = lectores[c.lector];
        SCOPED_TRACE(std::string(l.nombre) + ", " + NombreTipoMalo(c.tipo));
        const std::string bueno = l.bueno();
        ASSERT_NO_FATAL_FAILURE(Poner(l.fichero, c.tipo, bueno));
        const std::string real = Real(l.fichero);
        // symlink_status asks for the type without opening anything, so it does not block on a
        // pipe, and it answers not_found for a missing file instead of throwing.
        const fs::file_type tipo = fs::symlink_status(real).type();
        // Only a regular file is read here; opening the pipe would wait for a writer.
        const std::string antes = tipo == fs::file_type::regular ? LeerFicheroEntero(real) : "";
        // Several cases in a row damage the same path. A file is reported once until forgotten, so
        // without this the second bad modem book would be refused with no message.
        OlvidarFicherosDanados();
        g_DichosIlegibles.clear();
        const auto [bien, dicho] = l.leer(real);
        EXPECT_EQ(bien, c.bien);
        // When no text is expected, a refusal must be silent, but a file that was taken may come
        // with any text.
        if (c.dice.empty())
            EXPECT_TRUE(dicho.empty() || c.bien) << dicho;
        else
            EXPECT_NE(dicho.find(c.dice), std::string::npos) << "said: '" << dicho << "', not: '" << c.dice << "'";
        // Left where it was: a folder or a pipe as it is, a file's bytes whole (the modem book's
        // beside its place, as the book is written again later).
        EXPECT_EQ(fs::symlink_status(real).type(), c.lector == kAgenda && !c.bien && tipo == fs::file_type::regular
                                                        ? fs::file_type::not_found
                                                        : tipo);
        // A refused modem book is looked for under its set-aside name, any other file under its
        // own. The bytes must equal those noted before the reading.
        if (tipo == fs::file_type::regular)
            EXPECT_EQ(LeerFicheroEntero(c.lector == kAgenda && !c.bien ? real + kSufijoDanado : real), antes);
        // Frees the set-aside name for the next modem book case; remove just answers false when
        // there is nothing there.
        fs::remove(real + kSufijoDanado);
    }
}

}  // namespace
