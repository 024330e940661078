// The saved records of the four divisions: a record read back writes the same bytes, and a bad
// record (another tag, a short stream, a wrong match count, a reserved field set) is refused with
// the stream back where the record began. Also the update file read once at a new game.
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "competitions/flujos_prueba.h"
#include "core/flujomemoria.h"
#include "inglaterra_comun.h"

namespace {

class RegistroIng : public PruebaIng {};

std::vector<uint8_t> Bytes(CCompeticion& c)
{
    CFlujoMemoria f;
    EXPECT_TRUE(c.Guardar(f));
    return f.Bytes();
}

// Some results, the places and the play-offs set up, so that every block holds data.
void Avanzar(CPremierBase& liga)
{
    JugarPorOrden(liga, 2);
    CNXDate ultima;
    liga.GetUltimaFecha(ultima);
    ultima.SumarDias(1);
    liga.ProcesarFecha(ultima, true);
}

TEST_F(RegistroIng, IdaYVuelta)
{
    for (int32_t id : {1003, 1004, 1005, 1006}) {
        SCOPED_TRACE(id);
        auto* liga = Anadir<CPremierBase>(id);
        ASSERT_NE(liga, nullptr);
        Avanzar(*liga);
        const std::vector<uint8_t> bytes = Bytes(*liga);
        std::unique_ptr<CCompeticion> copia(CrearCompeticion(&id));
        ASSERT_NE(copia, nullptr);
        CLectorBytes lector(bytes);
        ASSERT_TRUE(copia->Cargar(lector));
        EXPECT_EQ(lector.GetPosition(), static_cast<int32_t>(bytes.size()));
        EXPECT_EQ(Bytes(*copia), bytes);
        auto* l = dynamic_cast<CPremierBase*>(copia.get());
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->GetCampeon(), liga->GetCampeon());
        EXPECT_EQ(l->GetNumSemanas(), liga->GetNumSemanas());
        EXPECT_EQ(l->GetNumFechasLiga(), liga->GetNumFechasLiga()) << "the distinct dates are rebuilt";
        EXPECT_TRUE(l->PartidoLiga(l->GetNumPartidos() - 1).m_bJugado);
    }
}

TEST_F(RegistroIng, RegistroMaloSeRechaza)
{
    auto* premier = Anadir<CPremierLeague>(1003);
    auto* third = Anadir<CThirdDivision>(1006);
    ASSERT_TRUE(premier && third);
    Avanzar(*premier);
    Avanzar(*third);
    const std::vector<uint8_t> p = Bytes(*premier), t = Bytes(*third);
    // Premier League: 14 tag bytes, the base's 12, ready flag, count, six lists of 20 ids: the
    // match count lies at 14 + 15 + 12 * 20 = 269.
    ASSERT_GT(p.size(), 300u);
    EXPECT_EQ(p[13], 0x1A);
    EXPECT_EQ(p[14 + 11], 0x1A);
    EXPECT_EQ(p[269] | (p[270] << 8), 380);
    EsperarRegistrosRechazados<CPremierLeague>({
        {"another tag", ConByte(p, 0, 'Q'), SIZE_MAX},
        {"tag without its end byte", ConByte(p, 13, 0), SIZE_MAX},
        {"base tag changed", ConByte(p, 14 + 3, 'X'), SIZE_MAX},
        {"wrong match count", ConByte(p, 269, 0x7D), SIZE_MAX},
        {"too many clubs", ConByte(p, 27, 0xFF), SIZE_MAX},
        {"short by one byte", p, p.size() - 1},
        {"cut in the matches", p, 400},
        {"reserved byte set", ConByte(p, p.size() - 1, 1), SIZE_MAX},
    });
    // The Third Division: its reserved byte, then the play-off block, flag set with lists.
    ASSERT_EQ(third->EstadoPlayOff(), 1);
    {
        CThirdDivision copia;
        CLectorBytes lector(t, t.size() - 4);
        EXPECT_FALSE(copia.Cargar(lector)) << "the play-off dates cut short";
        EXPECT_EQ(lector.GetPosition(), 0);
    }
    {
        CThirdDivision copia;
        CLectorBytes lector(t);
        EXPECT_TRUE(copia.Cargar(lector));
        EXPECT_EQ(copia.GetAscendido(0), 324);
        EXPECT_EQ(copia.GetPlazaPlayOff(3), 369);
    }
    // A closed stream answers false at once.
    CNXReadBinaryFile cerrado;
    CThirdDivision copia;
    EXPECT_FALSE(copia.Cargar(cerrado));
}

// The bytes a record keeps as flags or reserved read as the game writes them: only a 1 sets a flag
// (another byte reads as clear and is written again as 0), and a reserved byte refuses the record
// only when it is 1 (another is taken and written again as 0). The Premier League's cup entrant
// flag stands 17 bytes from its end (the four UEFA places, the three relegated and the two reserved
// bytes after it); a division whose play-offs are not set up ends in the play-off block's flag.
TEST_F(RegistroIng, BanderasYReservadosSeLeenPorSuByte)
{
    auto* premier = Anadir<CPremierLeague>(1003);
    auto* third = Anadir<CThirdDivision>(1006);
    ASSERT_TRUE(premier && third);
    Avanzar(*premier);
    ASSERT_EQ(third->EstadoPlayOff(), 0);
    const std::vector<uint8_t> p = Bytes(*premier), t = Bytes(*third);
    ASSERT_GT(p.size(), 17u);
    ASSERT_EQ(t.back(), 0) << "the play-off block's flag, clear";
    struct Caso {
        const char* nombre;
        bool premier;
        size_t desdeElFinal;  // the byte's place, counted back from the record's end (1 the last)
        uint8_t valor;
        bool leido;
        uint8_t reescrito;  // the byte where the record read is written again
    };
    const Caso casos[] = {
        {"reserved byte 2", true, 1, 2, true, 0},
        {"reserved byte 0xFF", true, 2, 0xFF, true, 0},
        {"reserved byte 1", true, 1, 1, false, 0},
        {"cup entrant flag 1", true, 17, 1, true, 1},
        {"cup entrant flag 2", true, 17, 2, true, 0},
        {"cup entrant flag 0", true, 17, 0, true, 0},
        {"play-off flag 2", false, 1, 2, true, 0},
        {"play-off flag 1 without its block", false, 1, 1, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::vector<uint8_t>& bien = c.premier ? p : t;
        const size_t pos = bien.size() - c.desdeElFinal;
        const std::vector<uint8_t> bytes = ConByte(bien, pos, c.valor);
        std::unique_ptr<CPremierBase> copia;
        if (c.premier)
            copia = std::make_unique<CPremierLeague>();
        else
            copia = std::make_unique<CThirdDivision>();
        CLectorBytes lector(bytes);
        ASSERT_EQ(copia->Cargar(lector), c.leido);
        if (!c.leido) {
            EXPECT_EQ(lector.GetPosition(), 0) << "the stream back where the record began";
            continue;
        }
        EXPECT_EQ(lector.GetPosition(), static_cast<int32_t>(bytes.size()));
        const std::vector<uint8_t> otra = Bytes(*copia);
        ASSERT_EQ(otra.size(), bien.size());
        EXPECT_EQ(otra[pos], c.reescrito);
        EXPECT_EQ(ConByte(otra, pos, bien[pos]), bien) << "every other byte as it was";
        if (!c.premier) {
            EXPECT_EQ(static_cast<CThirdDivision*>(copia.get())->EstadoPlayOff(), 0);
        }
    }
}

TEST_F(RegistroIng, FicheroDeActualizacion)
{
    auto* first = Anadir<CFirstDivision>(1004);
    ASSERT_NE(first, nullptr);
    first->SetNumeroFichero(7);
    Avanzar(*first);
    ASSERT_TRUE(first->EscribirActualizacion());
    const auto ruta = m_carpeta / "actliga" / "FIRST007.CPT";
    ASSERT_TRUE(std::filesystem::exists(ruta));
    CFirstDivision nueva;
    nueva.Iniciar();
    nueva.SetNumeroFichero(7);
    EXPECT_TRUE(nueva.LeerActualizacion());
    EXPECT_FALSE(std::filesystem::exists(ruta)) << "read once, then deleted";
    EXPECT_EQ(nueva.GetAscendido(0), 301);
    EXPECT_EQ(nueva.GetNumSemanas(), 40);
    // A damaged file is kept and the read answers false.
    {
        std::vector<uint8_t> malo = {'F', 'I', 'R', 'S', 'T'};
        std::ofstream f(ruta, std::ios::binary);
        f.write(reinterpret_cast<const char*>(malo.data()), static_cast<std::streamsize>(malo.size()));
    }
    CFirstDivision otra;
    otra.Iniciar();
    otra.SetNumeroFichero(7);
    EXPECT_FALSE(otra.LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(ruta));
    // Without a file the fixed calendar stays.
    std::filesystem::remove(ruta);
    CFirstDivision sinFichero;
    sinFichero.Iniciar();
    sinFichero.SetNumeroFichero(7);
    EXPECT_TRUE(sinFichero.LeerActualizacion());
    EXPECT_EQ(sinFichero.PartidoLiga(0).m_nLocal, 331);
}

}  // namespace
