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
