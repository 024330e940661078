// The Charity Shield: a fresh edition, the league side when the champion did the double, the
// match's flags, the season change from the Premier League's places and the FA Cup's winner, and
// its record.
#include "comun/lista_cargada.h"
#include "competitions/flujos_prueba.h"
#include "competitions/inglaterra/charity.h"
#include "core/flujomemoria.h"
#include "inglaterra_comun.h"

namespace {

// Checks the one-match cup on its own and inside the game's list. Side 0 is the league's club and
// side 1 the FA Cup winner's. Most tests use a loose object: the preparation pass of ProcesarFecha
// sets the match up, and a result written by hand feeds the counters. The season change instead
// needs the league and the cup in the list, with the league's places settled first.
class CharityIng : public PruebaIng {};

TEST_F(CharityIng, EdicionNueva)
{
    CSupercopaInglesa c;
    EXPECT_EQ(c.GetEquipo(0), 303);
    EXPECT_EQ(c.GetEquipo(1), 312);
    // The match has two sides, so index 2 answers 0 rather than a club.
    EXPECT_EQ(c.GetEquipo(2), 0);
    EXPECT_EQ(c.Fecha(), CNXDate(13, 8, 2000));
    EXPECT_EQ(c.Partido().m_nEstadio, 9956);
    EXPECT_EQ(c.GetCampeon(), 0);
    EXPECT_EQ(c.GetSubcampeon(), 0);
    EXPECT_TRUE(c.TienePartido(CNXDate(13, 8, 2000), 312));
    EXPECT_FALSE(c.TienePartido(CNXDate(14, 8, 2000), 312));
    char texto[32];
    EXPECT_NE(c.DescribirFecha(0, CNXDate(13, 8, 2000), texto, sizeof texto), nullptr);
    EXPECT_EQ(c.DescribirFecha(1, CNXDate(13, 8, 2000), texto, sizeof texto), nullptr);
    EXPECT_EQ(c.DescribirFecha(0, CNXDate(12, 8, 2000), texto, sizeof texto), nullptr);
    // The cup is not over on the match's own day, only from the day after, and here that holds
    // although no result was written.
    EXPECT_FALSE(c.TerminadaEn(CNXDate(13, 8, 2000)));
    EXPECT_TRUE(c.TerminadaEn(CNXDate(14, 8, 2000)));
}

TEST(CharityEquipoLiga, CampeonOSubcampeon)
{
    EXPECT_EQ(CSupercopaInglesa::EquipoLiga(302, 303, 309), 302);
    EXPECT_EQ(CSupercopaInglesa::EquipoLiga(302, 303, 302), 303) << "the champion did the double";
    // A cup winner of 0 equals no club, so the champion keeps its place.
    EXPECT_EQ(CSupercopaInglesa::EquipoLiga(302, 303, 0), 302);
}

TEST_F(CharityIng, PreparacionDelPartido)
{
    CSupercopaInglesa c;
    // The day's change bits live in shared static state, so they are cleared for the check below
    // to see only what these calls set.
    CContextoJuego::m_nCambiosDia = 0;
    EXPECT_FALSE(c.ProcesarFecha(CNXDate(12, 8, 2000), true));
    EXPECT_TRUE(c.ProcesarFecha(CNXDate(13, 8, 2000), true));
    EXPECT_EQ(c.Partido().m_bProrroga, 0) << "no extra time";
    EXPECT_EQ(c.Partido().m_bPenaltis, 1) << "a draw goes to penalties";
    EXPECT_EQ(CContextoJuego::m_nCambiosDia & 0x22000u, 0x22000u);
    // Played level, decided on penalties: one win and one defeat, no draw.
    Jugado(c.Partido(), 1, 1);
    // The shoot-out's 5-4 turns the 1-1 into a win for 303, while its kicks stay out of the goal
    // counters: 312 still has one goal.
    c.Partido().m_bPenaltisJugados = 1;
    c.Partido().m_nPenaltisLocal = 5;
    c.Partido().m_nPenaltisVisitante = 4;
    EXPECT_EQ(c.GetPartidosGanados(303), 1);
    EXPECT_EQ(c.GetPartidosPerdidos(312), 1);
    EXPECT_EQ(c.GetPartidosEmpatados(303), 0);
    EXPECT_EQ(c.GetGolesFavor(312), 1);
    EXPECT_EQ(c.GetPartidosJugados(302), 0);
    EXPECT_FALSE(c.ProcesarFecha(CNXDate(13, 8, 2000), false)) << "a played match is not played again";
}

TEST_F(CharityIng, CambioDeTemporada)
{
    auto* premier = Anadir<CPremierLeague>(1003);
    auto* charity = Anadir<CSupercopaInglesa>(4001);
    ASSERT_TRUE(premier && charity);
    void* traspaso = nullptr;
    // A failed first pass leaves the hand-over pointer null; the second pass then fails too and
    // the old pairing stays.
    EXPECT_FALSE(charity->CambioTemporada(0, true, &traspaso)) << "no FA Cup in the game";
    EXPECT_EQ(traspaso, nullptr);
    EXPECT_FALSE(charity->CambioTemporada(0, false, &traspaso));
    EXPECT_EQ(charity->GetEquipo(0), 303);

    auto* copa = new CCompeticionPrueba(3001);
    AnadirCargada(*copa, Lista());
    // The final table follows the entrant order, so 302 is champion and 303 runner-up once the
    // next pass settles the places.
    JugarPorOrden(*premier);
    premier->ProcesarFecha(CNXDate(20, 5, 2001), true);
    ASSERT_EQ(premier->GetPlazaCampeones(0), 302);
    struct {
        uint16_t campeonCopa, local;
    } casos[] = {{309, 302}, {302, 303}};
    Lista().SetTemporada(1);
    for (const auto& caso : casos) {
        copa->m_nCampeon = caso.campeonCopa;
        // The first pass fills the pointer and the second consumes it and sets it back to null, so
        // the order matters.
        ASSERT_TRUE(charity->CambioTemporada(0, true, &traspaso));
        ASSERT_NE(traspaso, nullptr);
        ASSERT_TRUE(charity->CambioTemporada(0, false, &traspaso));
        EXPECT_EQ(traspaso, nullptr);
        EXPECT_EQ(charity->GetEquipo(0), caso.local);
        EXPECT_EQ(charity->GetEquipo(1), caso.campeonCopa);
        EXPECT_EQ(charity->Partido().m_nEstadio, 9956);
        EXPECT_FALSE(charity->Partido().m_bJugado);
        // 12 August 2001 is 364 days, or 52 whole weeks, after 13 August 2000.
        EXPECT_EQ(charity->Fecha(), CNXDate(12, 8, 2001)) << "the same Sunday of the next season";
    }
}

TEST_F(CharityIng, Registro)
{
    CSupercopaInglesa c;
    // A club other than the default 303 shows that the copy's side came from the record.
    c.m_nEquipoLocal = 305;
    Jugado(c.Partido(), 2, 0);
    CFlujoMemoria f;
    ASSERT_TRUE(c.Guardar(f));
    const std::vector<uint8_t> bytes = f.Bytes();
    ASSERT_GT(bytes.size(), 20u);
    EXPECT_EQ(bytes[7], 0x1A);
    CSupercopaInglesa copia;
    {
        CLectorBytes lector(bytes);
        ASSERT_TRUE(copia.Cargar(lector));
        EXPECT_EQ(copia.GetEquipo(0), 305);
        EXPECT_TRUE(copia.Partido().m_bJugado);
        CFlujoMemoria g;
        ASSERT_TRUE(copia.Guardar(g));
        EXPECT_EQ(g.Bytes(), bytes);
    }
    std::vector<uint8_t> malo = bytes;
    malo[7] = 0;
    // One record has its full length but a changed byte 7; the other is intact but two bytes
    // short.
    for (auto [datos, largo] : {std::pair{malo, malo.size()}, std::pair{bytes, bytes.size() - 2}}) {
        CSupercopaInglesa otra;
        CLectorBytes lector(datos, largo);
        EXPECT_FALSE(otra.Cargar(lector));
        // A refusal also puts the reader back where it started.
        EXPECT_EQ(lector.GetPosition(), 0);
        EXPECT_EQ(otra.GetEquipo(0), 303) << "a refused record changes nothing";
    }
}

}  // namespace
