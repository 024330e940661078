// The root's default operations, the participants index and the ideal eleven.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "competitions/esquemacolores.h"
#include "competitions/francia/textosfrancia.h"
#include "competitions/inglaterra/premierbase.h"
#include "competitions/indiceequipos.h"
#include "comun/carpeta_juego_mientras.h"
#include "comun/niveles_liga.h"
#include "core/partido.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"
#include "prueba_comun.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_uk.h"

namespace {

// Calls the competition base class through small test doubles and checks its answers against fixed
// values: percentage bands, two-leg ties, matchdays by date, status text, place texts and the
// ideal eleven. Most tests fill the public fields of a test competition (teams, dates, match
// lists) and then ask questions that read those fields back. Calls written with the class name,
// such as CCompeticion::GetNombre, skip virtual dispatch, so the root's own version answers. The
// last test turns to the team index, checking its buckets in memory and then its saved bytes.
TEST(Raiz, NivelPorPorcentaje)
{
    CCompeticionPrueba c(1000);
    // Pairs of percentage and expected level, set on the edges of each band. Bands are four points
    // wide from 79 down to 56, so 79 and 76 give 1 and 75 gives 2. Then come two bands of two
    // points, 55-54 and 53-52, and from 51 down, negatives included, the level stays at 9.
    ComprobarNivelesPorcentaje(c, {{100, 0}, {80, 0}, {79, 1}, {76, 1}, {75, 2}, {72, 2}, {71, 3},
                                   {68, 3}, {67, 4}, {64, 4}, {63, 5}, {60, 5}, {59, 6}, {56, 6},
                                   {55, 7}, {54, 7}, {53, 8}, {52, 8}, {51, 9}, {0, 9}, {-5, 9}});
}

// A second leg takes its first leg's score as its own home side saw it (that side played away
// then), so the aggregate and the away goals pick the right winner, and it must be decided.
TEST(Raiz, LaVueltaLlevaLaIdaVistaDesdeSuLocalYSeDecide)
{
    // Third row traced: the first leg ended 2-1, so today's home side scored 1 away and let in 2.
    // Winning 1-0 today makes it 2-2 on aggregate, and its one away goal beats none, hence 1. In
    // the fourth row 1-0 and then 2-1 also give 2-2, but only today's away side has an away goal,
    // hence 2.
    const struct {
        const char* que;
        uint8_t idaLocal, idaVisitante;  // the first leg, as played
        uint8_t local, visitante;        // the second leg
        int ganador;                     // 1 the second leg's home side, 2 its away side
    } casos[] = {
        {"the first leg's home side keeps its lead", 2, 0, 1, 0, 2},
        {"today's home side won away by more", 0, 3, 0, 2, 1},
        {"level on aggregate: today's home side scored more away", 2, 1, 1, 0, 1},
        {"level on aggregate: today's away side scored more away", 1, 0, 2, 1, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        CPartido ida;
        ida.m_nGolesLocal = c.idaLocal;
        ida.m_nGolesVisitante = c.idaVisitante;
        CPartido vuelta;
        CCompeticion::PrepararVuelta(vuelta, ida);
        // The two sides swap grounds between legs, so the scores cross over: a first leg of 2-0 is
        // stored as 0-2.
        EXPECT_EQ(vuelta.m_nIdaLocal, c.idaVisitante);
        EXPECT_EQ(vuelta.m_nIdaVisitante, c.idaLocal);
        EXPECT_EQ(vuelta.m_bProrroga, 1);
        EXPECT_EQ(vuelta.m_bPenaltis, 1);
        EXPECT_EQ(ida.m_nIdaLocal, CPartido::kSinIda) << "the first leg is left as it was";
        vuelta.m_nGolesLocal = c.local;
        vuelta.m_nGolesVisitante = c.visitante;
        // The winner is asked for only after both legs' goals are in place, since it depends on
        // the sum of the two.
        EXPECT_EQ(vuelta.Ganador(), c.ganador);
    }
}

TEST(Raiz, RespuestasPorDefecto)
{
    CCompeticionPrueba c(1000);
    // Starts non-empty so that the empty name below proves the call wrote the terminator.
    char buffer[16] = "xx";
    EXPECT_EQ(c.CCompeticion::GetNombre(buffer, sizeof buffer), buffer);
    EXPECT_STREQ(buffer, "");
    // With no room even for a terminator the answer is null instead of the buffer.
    EXPECT_EQ(c.CCompeticion::GetNombre(buffer, 0), nullptr);
    EXPECT_EQ(c.GetNombreGrupo(1, buffer, sizeof buffer), nullptr);
    EXPECT_EQ(c.CCompeticion::GetTextoNombre(), nullptr);
    EXPECT_EQ(c.DescribirFecha(0, CNXDate(1, 9, 2000), buffer, sizeof buffer), nullptr);
    EXPECT_EQ(c.GetLimiteExtranjerosPlantilla(), 6);
    EXPECT_EQ(c.GetLimiteExtranjerosAlineacion(), 3);
    EXPECT_STREQ(c.GetTextoLimitePlantilla(), tx_comp::TX_ERROR_EXTR_6);
    EXPECT_STREQ(c.GetTextoLimiteAlineacion(), tx_comp::TX_ERROR_EXTR_ALI3);
    EXPECT_STREQ(c.GetTextoIntervaloArticulo(0), "la");
    EXPECT_STREQ(c.GetTextoIntervaloArticuloPlural(0), "la");
    EXPECT_STREQ(c.GetTextoIntervalo(0), "");
    EXPECT_EQ(c.GetNumEquiposTotal(), c.GetNumEquipos());
    EXPECT_EQ(c.GetExpectativa(1, 0), 99);
    EXPECT_EQ(c.GetRondasSuperadas(1), -1);
    EXPECT_EQ(c.GetPosicion(1), -1);
    EXPECT_EQ(c.GetPosicionEnJornada(1, 0), -1);
    EXPECT_EQ(c.GetConstante1(), 3);
    EXPECT_EQ(c.GetConstante2(), 1);
    EXPECT_EQ(c.GetUno(), 1);
    EXPECT_FALSE(c.EsCopaInternacional());
    EXPECT_TRUE(c.TieneTablaJornadas());
    EXPECT_STREQ(c.GetImagenCampeon(0), "graficos\\campeon\\generico.bmp");
    EXPECT_STREQ(c.GetImagenTrofeoMedia(0), "");
    CListaIdsEquipo lista;
    // One team is put in first, so an empty list afterwards shows that the call clears what the
    // caller passed in.
    lista.Anadir(5);
    c.GetAscendidos(lista);
    EXPECT_TRUE(lista.IsEmpty());
    CNXDate f(3, 3, 2003);
    EXPECT_EQ(c.CCompeticion::GetFechaJornada(0, f, 2), CNXDate());
    // The default colour scheme, word by word.
    CEsquemaColores e;
    c.GetEsquemaColores(e);
    const uint32_t esperado[14] = {0xC0C0C0, 0x505050, 0x505050, 0xC0C0C0, 0xC0C0C0, 0, 0x505050,
                                   0,        0x505050, 0,        0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0x505050};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(e.m_anColor[i], esperado[i]) << i;
    // The root's descriptor is all zeros.
    const CDescriptorCompeticion& d = CCompeticion::DescriptorRaiz();
    // The fields are joined with OR, so the result is 0 only when each of them is 0.
    EXPECT_EQ(d.m_nArea | d.m_nRegion | d.m_nPais | d.m_bLiga | d.m_bEliminatoria | d.m_nNivel, 0);
    // Addresses are compared, not contents: the root hands out the one shared descriptor, not a
    // copy.
    EXPECT_EQ(&c.CCompeticion::GetDescriptor(), &d);
}

TEST(Raiz, FechasYJornadas)
{
    CCompeticionPrueba c(1000);
    c.m_equipos = {1, 2};
    c.m_primera = CNXDate(27, 8, 2000);
    c.m_ultima = CNXDate(17, 6, 2001);
    // The comparison is strict: the day before the first match counts as before the start, the
    // first match day does not.
    EXPECT_TRUE(c.AntesDeEmpezar(CNXDate(26, 8, 2000)));
    EXPECT_FALSE(c.AntesDeEmpezar(CNXDate(27, 8, 2000)));
    EXPECT_FALSE(c.TerminadaEn(CNXDate(17, 6, 2001))) << "the last match date itself";
    EXPECT_TRUE(c.TerminadaEn(CNXDate(18, 6, 2001)));
    EXPECT_FALSE(c.TerminadaEn(CNXDate(1, 1, 2001)));

    CPartido p[4];
    c.m_fechasJornada = {CNXDate(27, 8, 2000), CNXDate(3, 9, 2000), CNXDate(10, 9, 2000)};
    // Matchday 0 has two matches, matchday 1 has one and matchday 2 has none.
    c.m_partidosJornada = {{&p[0], &p[1]}, {&p[2]}, {}};
    // A matchday lasts from its own date to the day before the next one: 2 September still belongs
    // to matchday 0, and 3 September opens matchday 1. Before the first date the answer is -1, and
    // after the last date the last matchday holds.
    const struct {
        CNXDate fecha;
        int jornada;
    } casos[] = {{CNXDate(26, 8, 2000), -1}, {CNXDate(27, 8, 2000), 0}, {CNXDate(2, 9, 2000), 0},
                 {CNXDate(3, 9, 2000), 1},   {CNXDate(9, 9, 2000), 1},  {CNXDate(1, 5, 2001), 2}};
    for (const auto& k : casos)
        EXPECT_EQ(c.GetJornadaDeFecha(0, k.fecha), k.jornada) << k.fecha.GetDay() << "/" << k.fecha.GetMonth();

    EXPECT_FALSE(c.JornadaJugada(0, 0));
    EXPECT_FALSE(c.HayJornadaJugada(0));
    p[0].m_bJugado = p[1].m_bJugado = 1;
    EXPECT_TRUE(c.JornadaJugada(0, 0));
    EXPECT_TRUE(c.JornadaJugada(0, -4)) << "clamped to the first matchday";
    EXPECT_TRUE(c.JornadaJugada(7, 0)) << "clamped to the last group";
    EXPECT_FALSE(c.JornadaJugada(0, 9)) << "clamped to the last matchday, which has no records";
    EXPECT_TRUE(c.HayJornadaJugada(0));
    EXPECT_TRUE(c.TieneJornadas(0));
    // Only the dates are emptied. The match lists still hold matchday 0 with both matches played,
    // so the false answer comes from having no dates to clamp to.
    c.m_fechasJornada.clear();
    EXPECT_FALSE(c.JornadaJugada(0, 0)) << "no matchdays";
    EXPECT_EQ(c.GetGrupoDeEquipo(2), 0);
    // Group 0 is a valid answer, so a team in no group needs -1.
    EXPECT_EQ(c.GetGrupoDeEquipo(99), -1);
}

TEST(Raiz, TextoDeEstado)
{
    char texto[256] = "Partido";
    CCompeticion::AnadirValorTexto(texto, "JORNADA", 12345);
    // The label and value are appended in place after a space, and the number gets a dot between
    // thousands.
    EXPECT_STREQ(texto, "Partido JORNADA = 12.345");
    // A null label adds nothing, not even the value.
    CCompeticion::AnadirValorTexto(texto, nullptr, 3);
    EXPECT_STREQ(texto, "Partido JORNADA = 12.345");
    // A text near its 256 bytes is cut, never overrun.
    char lleno[256];
    // 250 letters leave room for five more characters and the terminator, so " JORFIN = 38" is cut
    // to " JORF".
    std::memset(lleno, 'a', 250);
    lleno[250] = '\0';
    CCompeticion::AnadirValorTexto(lleno, "JORFIN", 38);
    EXPECT_EQ(std::strlen(lleno), 255u);
    EXPECT_EQ(std::string(lleno + 250), " JORF");
    CCompeticionPrueba c(1000);
    char intacto[256] = "x";
    c.CCompeticion::AnadirEstado(intacto, 0, 0);
    EXPECT_STREQ(intacto, "x");
}

TEST(Raiz, TextosDePuesto)
{
    const char* const primero = tx_comp::TX_OBJPOS0;
    const char* const ultimo = tx_comp::TX_OBJPOS21;
    struct Caso {
        const char* texto;
        const char* esperado;
        const char* que;
    };
    // The second argument differs between the two functions. For TextoPuesto it is a count, so 18
    // of 18 is already outside and gives null. For TextoPuestoAcotado it is the highest place
    // allowed, so 30 with limit 10 gives place 10 itself. The French and English versions take a
    // count but clamp: 30 of 23 gives index 22. Places count from 0, and the French texts stop at
    // index 19 even when the count is 30.
    const Caso casos[] = {
        {CCompeticion::TextoPuesto(0), primero, "the first place"},
        {CCompeticion::TextoPuesto(4), tx_comp::TX_OBJPOS4, "a place"},
        {CCompeticion::TextoPuesto(21), ultimo, "the last text"},
        {CCompeticion::TextoPuesto(22), nullptr, "past the texts"},
        {CCompeticion::TextoPuesto(-1), nullptr, "before the first"},
        {CCompeticion::TextoPuesto(17, 18), tx_comp::TX_OBJPOS17, "the last of 18"},
        {CCompeticion::TextoPuesto(18, 18), nullptr, "past 18"},
        {CCompeticion::TextoPuesto(21, 40), ultimo, "a count past the texts"},
        {CCompeticion::TextoPuesto(22, 40), nullptr, "a count past the texts, past them"},
        {CCompeticion::TextoPuestoAcotado(-3, 10), primero, "clamped up"},
        {CCompeticion::TextoPuestoAcotado(30, 10), tx_comp::TX_OBJPOS10, "clamped down"},
        {CCompeticion::TextoPuestoAcotado(30, 40), ultimo, "a limit past the texts"},
        {CCompeticion::TextoPuestoAcotado(5, -1), primero, "a negative limit"},
        {TextosFrancia::Posicion(25, 30), tx_comp::TX_OBJPOS19, "the French twenty"},
        {TextosFrancia::Posicion(3, -1), primero, "the French with a negative limit"},
        {CPremierBase::TextoPosicion(23, 30), tx_comp_uk::TX_OBJPOS23, "the English 24th"},
        {CPremierBase::TextoPosicion(30, 23), tx_comp_uk::TX_OBJPOS22, "the English 23rd of 23"},
        {CPremierBase::TextoPosicion(30, 20), tx_comp::TX_OBJPOS19, "the English 20th of 20"},
        {CPremierBase::TextoPosicion(-2, 20), primero, "the English before the first"},
    };
    // Both sides are char pointers, so this compares addresses: the function must return that very
    // constant, and a null result can be checked the same way.
    for (const Caso& c : casos)
        EXPECT_EQ(c.texto, c.esperado) << c.que;
}

TEST(Raiz, ObjetivoDePrimeraDuranteLaTemporada)
{
    // Level 0 the first place, then the first 8, 12 and 16 places; no place before the first.
    struct Caso {
        int nivel, puesto;
        bool cumplido;
    };
    // Places count from 0, so the first 8 are 0 to 7 and place 8 already fails. Levels outside 0
    // to 3 are never met in these rows, even from first place.
    const Caso casos[] = {{0, 0, true},  {0, 1, false},  {0, -1, false}, {1, 7, true},  {1, 8, false},
                          {2, 11, true}, {2, 12, false}, {3, 15, true},  {3, 16, false}, {4, 0, false},
                          {-1, 0, false}};
    for (const Caso& c : casos)
        EXPECT_EQ(CCompeticion::ObjetivoPrimeraEnCurso(c.nivel, c.puesto), c.cumplido)
            << "level " << c.nivel << ", place " << c.puesto;
}

TEST(Raiz, ExtranjerosYOnceIdeal)
{
    CFuenteEquiposPrueba equipos;
    equipos.Anadir(1).pais = 22;
    equipos.Anadir(2).pais = 47;
    CCompeticionPrueba c(1000);  // foreign: every country other than 22
    c.m_equipos = {1, 2};
    EXPECT_FALSE(c.EsEquipoExtranjero(1));
    EXPECT_TRUE(c.EsEquipoExtranjero(2));

    // Place 0 (goalkeeper): team 1's keeper scores 50/70, team 2's 50/70 too: the earlier stays.
    // Place 1: team 2's player has the higher score. Place 2: equal scores, team 2's higher value.
    equipos.AnadirJugador(101, 1, 0, 50, 70);
    equipos.AnadirJugador(201, 2, 0, 50, 70, 3);
    equipos.AnadirJugador(102, 1, 1, 40, 90);
    // A score of 41 beats 40 although the value is only 10 against 90: value matters only when
    // scores are equal.
    equipos.AnadirJugador(202, 2, 1, 41, 10);
    equipos.AnadirJugador(103, 1, 2, 40, 60);
    equipos.AnadirJugador(203, 2, 2, 40, 61);
    // The eleven is worked out here and merely read afterwards, so it must be recalculated when
    // teams or players change.
    c.CalcularOnceIdeal(0);
    EXPECT_EQ(c.GetOnceIdeal(0, 0), 101);
    EXPECT_EQ(c.GetOnceIdeal(0, 1), 202);
    EXPECT_EQ(c.GetOnceIdeal(0, 2), 203);
    EXPECT_EQ(c.GetOnceIdeal(0, 3), 0) << "no player for the place";
    // Places run from 0 to 10, and an index past them answers 0, like an empty place.
    EXPECT_EQ(c.GetOnceIdeal(0, 11), 0);
    EXPECT_FALSE(c.EsJugadorIdExtranjero(101));
    EXPECT_TRUE(c.EsJugadorIdExtranjero(201));
    EXPECT_FALSE(c.EsJugadorIdExtranjero(999)) << "no such player";
    // A group without teams clears the eleven.
    c.m_equipos.clear();
    c.CalcularOnceIdeal(0);
    // This place held 101 before, so 0 shows that the recalculation wipes the earlier result.
    EXPECT_EQ(c.GetOnceIdeal(0, 0), 0);
}

// A competition with set teams of the month.
class CConEquipoDelMes : public CCompeticionPrueba {
public:
    CConEquipoDelMes() : CCompeticionPrueba(1000) {}
    std::map<std::pair<int, int>, uint16_t> m_equipoDelMes;  // (month, year) -> team
    // A month with no entry answers 0, which stands for no winner. The group argument is ignored.
    uint16_t GetEquipoDelMes(int, int mes, int ano) override
    {
        auto it = m_equipoDelMes.find({mes, ano});
        return it == m_equipoDelMes.end() ? 0 : it->second;
    }
};

class MejorEquipoAnual : public PruebaConContexto {};

TEST_F(MejorEquipoAnual, MesesDeLaTemporadaYEmpates)
{
    CConEquipoDelMes c;
    // The order matters: ties go to the team later in this list, which is also why team 3 comes
    // out when all have zero months.
    c.m_equipos = {1, 2, 3};
    EXPECT_EQ(c.GetMejorEquipoAnual(0, 2001), 3) << "no monthly winners: the last team";
    // The year passed is the one in which the season ends, so autumn months carry 2000. Team 1
    // counts September and October, two in all; team 2 counts only March, so team 1 leads 2 to 1.
    c.m_equipoDelMes = {{{9, 2000}, 1}, {{10, 2000}, 1}, {{3, 2001}, 2}, {{12, 2000}, 2}, {{6, 2001}, 2}, {{7, 2001}, 2}};
    EXPECT_EQ(c.GetMejorEquipoAnual(0, 2001), 1) << "December, June and July do not count";
    // April brings team 2 level at two months each.
    c.m_equipoDelMes[{4, 2001}] = 2;
    EXPECT_EQ(c.GetMejorEquipoAnual(0, 2001), 2) << "a tie goes to the later team";
    CCompeticionPrueba sinEquipos(1001);
    EXPECT_EQ(sinEquipos.GetMejorEquipoAnual(0, 2001), 0);
}

TEST(IndiceEquipos, CubetasValoresYRegistro)
{
    CIndiceEquipos indice;
    indice.SetValor(100, 1);
    // The bucket is the id modulo 375, and 475 - 375 = 100, so both ids share bucket 100 and must
    // be told apart by the full id.
    indice.SetValor(475, 1);
    EXPECT_TRUE(indice.TieneValor(100 % 375, 100));
    EXPECT_TRUE(indice.TieneValor(475));
    EXPECT_EQ(indice.GetNumEntradas(100), 2);
    // Setting 0 makes the id answer false but leaves its entry in the bucket, so the count below
    // stays at 2.
    indice.SetValor(475, 0);
    EXPECT_FALSE(indice.TieneValor(475));
    EXPECT_TRUE(indice.TieneValor(100));
    EXPECT_EQ(indice.GetNumEntradas(100), 2) << "setting again keeps one entry";
    EXPECT_FALSE(indice.TieneValor(375, 100)) << "a bucket out of range";

    std::filesystem::path carpeta = std::filesystem::temp_directory_path() / "klb_indice";
    std::filesystem::create_directories(carpeta);
    {
        const CCarpetaJuegoMientras juego(carpeta.string());
        // Saves an index under a relative name, which lands in the temporary folder while juego is
        // alive, and returns the file's raw bytes.
        auto guardar = [&](const CIndiceEquipos& i) {
            CNXWriteBinaryFile f;
            EXPECT_TRUE(f.Open("indice.dat"));
            EXPECT_TRUE(i.Guardar(f));
            // Closed before its size is taken, so that all written bytes are in the file.
            EXPECT_TRUE(f.Close());
            std::vector<uint8_t> bytes(std::filesystem::file_size(carpeta / "indice.dat"));
            FILE* fp = std::fopen((carpeta / "indice.dat").c_str(), "rb");
            EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), fp), bytes.size());
            std::fclose(fp);
            return bytes;
        };
        // An empty index is 375 buckets with a four-byte count each: 1500 zero bytes.
        EXPECT_EQ(guardar(CIndiceEquipos()), std::vector<uint8_t>(1500, 0));
        CIndiceEquipos uno;
        uno.SetValor(376, 1);
        std::vector<uint8_t> bytes = guardar(uno);
        // One entry adds five bytes: four for the id and one for the value.
        ASSERT_EQ(bytes.size(), 1505u);
        // 376 % 375 = 1, so the entry is in bucket 1, whose data starts after the four-byte count
        // of bucket 0. It reads count 1, id 0x178 (376) with the low byte first, then value 1.
        const std::vector<uint8_t> cubeta1 = {1, 0, 0, 0, 0x78, 1, 0, 0, 1};
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 13), cubeta1);
        CIndiceEquipos leido;
        CNXReadBinaryFile f;
        ASSERT_TRUE(f.OpenMemory(bytes.data(), static_cast<int32_t>(bytes.size())));
        ASSERT_TRUE(leido.Cargar(f));
        EXPECT_TRUE(leido.TieneValor(376));
        // A short record, and a count the data cannot hold, answer false.
        CNXReadBinaryFile corto;
        ASSERT_TRUE(corto.OpenMemory(bytes.data(), 100));
        EXPECT_FALSE(leido.Cargar(corto));
        // Turns bucket 1's count from 1 into 255. Those entries would take 1275 of the 1497 bytes
        // that follow, leaving 222 for the 373 remaining counts, which need 1492.
        bytes[4] = 0xFF;
        CNXReadBinaryFile malo;
        ASSERT_TRUE(malo.OpenMemory(bytes.data(), static_cast<int32_t>(bytes.size())));
        EXPECT_FALSE(leido.Cargar(malo));
    }
    // The inner block has ended, so juego is destroyed before its folder is deleted.
    std::filesystem::remove_all(carpeta);
}

}  // namespace
