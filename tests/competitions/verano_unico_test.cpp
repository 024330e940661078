// The one-match summer trophies: the member constants, the pairing and the preparation of the
// match, the champion on the day, the totals of a match settled on penalties, the season change,
// the record and the update files shared by several members.
#include <filesystem>

#include "competitions/fabrica.h"
#include "competitions/verano/torneoverano.h"
#include "core/contexto.h"
#include "core/flujomemoria.h"
#include "flujos_prueba.h"
#include "texts/tx_comp.h"
#include "verano_comun.h"

namespace {

// Adds nothing of its own. The base set-up empties the list of opened screens and zeroes the day's
// change bits before each test, and the size and mask checks below depend on that.
class UnicoVerano : public PruebaVerano {};

// Builds each one-match member by its id and checks its constants. EstaLista is what brings in the
// guest, so the number of clubs goes from 1 to 2 across that call.
TEST_F(UnicoVerano, MiembrosDeLaFabrica)
{
    struct Caso {
        int32_t id;
        uint16_t anfitrion, invitado;
        CNXDate fecha;
        uint8_t nivel;
    } casos[] = {
        {8001, 1, 804, CNXDate(22, 8, 2000), 3},  {8002, 4, 2807, CNXDate(5, 9, 2000), 2},
        {8009, 18, 307, CNXDate(13, 8, 2000), 2}, {8010, 15, 601, CNXDate(30, 8, 2000), 2},
        {8011, 12, 2800, CNXDate(26, 8, 2000), 2}, {8012, 14, 3, CNXDate(26, 8, 2000), 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        CCompeticion* comp = CrearCompeticion(&c.id);
        auto* t = dynamic_cast<CTorneoPartidoUnico*>(comp);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetNumEquipos(), 1) << "no guest before the list asks whether it is ready";
        EXPECT_TRUE(t->EstaLista());
        EXPECT_EQ(t->GetNumEquipos(), 2);
        EXPECT_EQ(t->GetEquipo(0), c.anfitrion);
        EXPECT_EQ(t->GetEquipo(1), c.invitado);
        // An index past the last club gives 0, not a failure.
        EXPECT_EQ(t->GetEquipo(2), 0);
        EXPECT_EQ(t->Fecha(), c.fecha);
        EXPECT_EQ(t->GetDescriptor().m_nNivel, c.nivel);
        EXPECT_EQ(t->GetDescriptor().m_nPais, 22);
        EXPECT_EQ(t->Partido().m_nEstadio, c.anfitrion);
        // No match is played here, so the date alone decides: not finished on the match's own day,
        // finished from the day after.
        EXPECT_FALSE(t->TerminadaEn(c.fecha));
        EXPECT_TRUE(t->TerminadaEn(CNXDate(c.fecha).SumarDias(1)));
        // The factory's object belongs to the caller.
        delete comp;
    }
}

// Follows the two calls of a match day: ProcesarFecha with true prepares the match, the test
// writes a score into it, and ProcesarFecha with false settles it and names the champion.
TEST_F(UnicoVerano, PreparaYJuegaElDia)
{
    CTrofeoTorvel t;
    t.EstaLista();
    const CNXDate dia(22, 8, 2000);
    EXPECT_FALSE(t.ProcesarFecha(CNXDate(21, 8, 2000), true));
    EXPECT_EQ(t.Partido().m_nLocal, 1);
    EXPECT_EQ(t.Partido().m_nVisitante, 804) << "the day before, the pairing is filled in";
    // Filling in the pairing early must leave the day's change bits alone; they are raised on the
    // match's day.
    EXPECT_EQ(CContextoJuego::m_nCambiosDia, 0u);
    ASSERT_TRUE(t.ProcesarFecha(dia, true));
    const CPartido& p = t.Partido();
    // The mask makes the check demand both bits, 0x20000 and 0x2000, while ignoring whatever
    // others are set.
    EXPECT_EQ(CContextoJuego::m_nCambiosDia & 0x22000u, 0x22000u);
    EXPECT_EQ(p.m_bProrroga, 1);
    EXPECT_EQ(p.m_bPenaltis, 1);
    EXPECT_EQ(p.m_nPrecio, 5000);
    EXPECT_EQ(p.m_nIdaLocal, CPartido::kSinIda);
    EXPECT_EQ(p.m_nSuplentes, 7) << "this trophy keeps the record's substitutions";
    EXPECT_EQ(p.m_anReglas[0], 3);
    EXPECT_FALSE(p.m_bJugado);
    // Preparing alone decides nothing; the champion appears after the settling call.
    EXPECT_EQ(t.GetCampeon(), 0);
    // Level after extra time, the guest wins the shoot-out.
    Marcador(t.Partido(), 2, 2, 3, 4);
    ASSERT_TRUE(t.ProcesarFecha(dia, false));
    EXPECT_EQ(t.GetCampeon(), 804);
    EXPECT_EQ(t.GetSubcampeon(), 1);
    ASSERT_EQ(PantallasVerano().size(), 1u);
    EXPECT_EQ(PantallasVerano()[0], (std::pair<int32_t, uint32_t>{8001, 804}));
    // The totals read the goals alone.
    for (uint16_t club : {1, 804}) {
        EXPECT_EQ(t.GetPartidosJugados(club), 1);
        // The 2-2 counts as a draw for both clubs although the 3-4 shoot-out made 804 champion.
        // The four-team tournament differs: there a semi-final won on penalties counts as won.
        EXPECT_EQ(t.GetPartidosEmpatados(club), 1);
        EXPECT_EQ(t.GetPartidosGanados(club), 0);
        EXPECT_EQ(t.GetGolesFavor(club), 2);
    }
    EXPECT_EQ(t.GetPartidosJugados(5), 0);
    // Levels count downwards in merit: 0 for the champion, 1 for the beaten finalist.
    EXPECT_EQ(t.GetNivelObjetivo(804), 0);
    EXPECT_EQ(t.GetNivelObjetivo(1), 1);
    EXPECT_FALSE(t.ProcesarFecha(dia, false)) << "a played match is not played again";
    EXPECT_EQ(t.GetCampeon(), 804);
    // The refused second call must not open the competition screen again.
    EXPECT_EQ(PantallasVerano().size(), 1u);
}

// On the match's day a club of it finds the match, with the final's name as the day's text; any
// other club or day finds none.
TEST_F(UnicoVerano, ElPartidoDelDiaYSuTexto)
{
    CTrofeoTorvel t;
    // No ProcesarFecha call comes first, so the search has to find the match before the day is
    // prepared.
    t.EstaLista();
    const CNXDate dia(22, 8, 2000);
    const struct {
        uint16_t equipo;
        CNXDate fecha;
        // Club 0 is tried on the right day because an empty club number must not match anything.
        bool juega;
    } casos[] = {{1, dia, true}, {804, dia, true}, {5, dia, false}, {0, dia, false}, {1, CNXDate(21, 8, 2000), false}};
    for (const auto& c : casos) {
        CPartido* p = nullptr;
        char texto[64] = "";
        EXPECT_EQ(t.BuscarPartido(p, c.fecha, c.equipo, texto, sizeof texto), c.juega) << c.equipo;
        EXPECT_EQ(p, c.juega ? &t.Partido() : nullptr) << c.equipo;
        EXPECT_STREQ(texto, c.juega ? tx_comp::TX_FINAL : "") << c.equipo;
    }
    CPartido* p = nullptr;
    EXPECT_TRUE(t.BuscarPartido(p, dia, 804, nullptr, 0)) << "without a buffer";
    EXPECT_EQ(p, &t.Partido());
    char texto[64];
    EXPECT_EQ(t.DescribirFecha(1, dia, texto, sizeof texto), nullptr) << "another index";
    // Room for one character and the terminator; the text is refused whole, not cut.
    char corto[2];
    EXPECT_EQ(t.DescribirFecha(0, dia, corto, sizeof corto), nullptr) << "a text that does not fit";
}

// The counterpart of the trophy that keeps 7 substitutions: this one's preparation writes 6 and
// its own set of rules.
TEST_F(UnicoVerano, SeisCambiosYTextos)
{
    CTrofeoSolvante s;
    s.EstaLista();
    ASSERT_TRUE(s.ProcesarFecha(CNXDate(5, 9, 2000), true));
    EXPECT_EQ(s.Partido().m_nSuplentes, 6);
    EXPECT_EQ(s.Partido().m_anReglas[0], 6);
    EXPECT_EQ(s.Partido().m_anReglas[1], 1);
    EXPECT_EQ(s.Partido().m_anReglas[2], 6);
    EXPECT_EQ(s.Partido().m_anReglas[3], 2);
    CTrofeoTorvel t;
    EXPECT_STRNE(s.GetTextoNivel(1), t.GetTextoNivel(1)) << "one trophy names the runner-up";
    EXPECT_STREQ(s.GetTextoNivel(0), t.GetTextoNivel(0));
    char corto[4];
    EXPECT_EQ(s.GetNombre(corto, sizeof corto), nullptr) << "a name that does not fit is not copied";
    char largo[64];
    // There is a single group, so index 1 is refused even with a large enough buffer.
    EXPECT_EQ(s.GetNombreGrupo(1, largo, sizeof largo), nullptr);
    EXPECT_NE(s.GetNombreGrupo(0, largo, sizeof largo), nullptr);
    EXPECT_STREQ(s.GetImagenCampeon(0), "graficos\\campeon\\solvante_es_fon.jpg");
    // The buffer is ample and the index valid, so the refusal comes from the date, one day before
    // the match.
    EXPECT_FALSE(s.DescribirFecha(0, CNXDate(4, 9, 2000), largo, sizeof largo));
}

// The season change takes two passes joined by a token: the first, with true, creates it, and the
// second, with false, consumes it and sets it back to null.
TEST_F(UnicoVerano, CambioDeTemporada)
{
    CTrofeoVigo v;
    v.EstaLista();
    v.ProcesarFecha(CNXDate(30, 8, 2000), true);
    Marcador(v.Partido(), 3, 1);
    v.ProcesarFecha(CNXDate(30, 8, 2000), false);
    ASSERT_EQ(v.GetCampeon(), 15);
    void* token = nullptr;
    EXPECT_FALSE(v.CambioTemporada(0, false, &token)) << "no token, no second pass";
    ASSERT_TRUE(v.CambioTemporada(0, true, &token));
    ASSERT_NE(token, nullptr);
    // The season moves on between the passes, so the second one works out the match's date for
    // 2001.
    Lista().SetTemporada(1);
    ASSERT_TRUE(v.CambioTemporada(0, false, &token));
    EXPECT_EQ(token, nullptr);
    // The old pairing is cleared but the invited club is kept, which lets the next preparing call
    // fill the match in again.
    EXPECT_EQ(v.Partido().m_nVisitante, 0);
    EXPECT_FALSE(v.Partido().m_bJugado);
    EXPECT_EQ(v.GetCampeon(), 15) << "the last champion is still reported";
    EXPECT_EQ(v.GetEquipo(1), 601);
    EXPECT_EQ(v.Fecha().GetYear(), 2001);
    // Any preparing call does this, even one on a day when no match is due.
    v.ProcesarFecha(CNXDate(1, 8, 2001), true);
    EXPECT_EQ(v.Partido().m_nVisitante, 601);
}

TEST_F(UnicoVerano, RegistroYEtiqueta)
{
    CTrofeoTorvel t;
    // A guest unlike the trophy's usual 804 shows that the record carries the stored value, not
    // the default.
    t.m_nInvitado = 333;
    t.ProcesarFecha(CNXDate(22, 8, 2000), true);
    Marcador(t.Partido(), 1, 0);
    t.ProcesarFecha(CNXDate(22, 8, 2000), false);
    CFlujoMemoria f;
    ASSERT_TRUE(t.Guardar(f));
    const std::vector<uint8_t> bytes = f.Bytes();
    ASSERT_GT(bytes.size(), 17u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 7),
              (std::vector<uint8_t>{'T', 'O', 'R', 'V', 'E', 'L', 0x1A}));
    // Numbers are stored low byte first: 333 is 77 + 1 * 256, so the bytes are 77 and 1. They
    // follow the six letters and the end byte of the tag.
    EXPECT_EQ(bytes[7] | bytes[8] << 8, 333);
    // champion and runner-up close the record
    const size_t n = bytes.size();
    EXPECT_EQ(bytes[n - 4] | bytes[n - 3] << 8, 1);
    EXPECT_EQ(bytes[n - 2] | bytes[n - 1] << 8, 333);
    {
        CTrofeoTorvel copia;
        ASSERT_NO_FATAL_FAILURE(ReleerIgual(copia, bytes));
    }
    struct Caso {
        const char* que;
        // The short record lacks just its last byte, the high half of the runner-up, so the guest
        // has already gone by when the failure shows. It must still not be kept in the object.
        std::vector<uint8_t> datos;
    } casos[] = {{"short", PrimerosBytes(bytes, bytes.size() - 1)}, {"tag without its end byte", ConByte(bytes, 6, 0)}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CTrofeoTorvel otra;
        CLectorBytes lector(c.datos);
        EXPECT_FALSE(otra.Cargar(lector));
        // The reader goes back to the start, so a refused record is left unconsumed.
        EXPECT_EQ(lector.GetPosition(), 0);
        EXPECT_EQ(otra.m_nInvitado, 0) << "a refused record changes nothing";
    }
    CTrofeoSolvante otroMiembro;
    CLectorBytes lector(bytes);
    EXPECT_FALSE(otroMiembro.Cargar(lector)) << "another member's tag";
    EXPECT_EQ(lector.GetPosition(), 0);
}

TEST_F(UnicoVerano, FicheroDeActualizacionCompartido)
{
    CTrofeoTorvel t;
    t.m_nInvitado = 444;
    ASSERT_TRUE(t.EscribirActualizacion());
    // Counts the entries in the update folder; the test follows the file's life through this
    // number.
    auto ficheros = [&] {
        int n = 0;
        for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(m_carpeta / "actliga"))
            ++n;
        return n;
    };
    ASSERT_EQ(ficheros(), 1);
    CTrofeoSolvante s;
    // Gives this member its own guest, 2807, so that a wrongly accepted 444 would show.
    s.EstaLista();
    s.LeerActualizacion();
    EXPECT_EQ(ficheros(), 1) << "the file of another member with the same prefix stays";
    EXPECT_EQ(s.m_nInvitado, 2807);
    CTrofeoTorvel lector;
    // Sets the default guest first, so the 444 read afterwards has something to replace.
    lector.EstaLista();
    EXPECT_TRUE(lector.LeerActualizacion());
    EXPECT_EQ(lector.m_nInvitado, 444) << "the file's values win";
    EXPECT_EQ(ficheros(), 0) << "read once, then deleted";
    EXPECT_TRUE(lector.LeerActualizacion()) << "no file: nothing happens";
    EXPECT_EQ(lector.m_nInvitado, 444);
}

}  // namespace
