// The League Cup: the reset's pools and first round, the round texts and dates, the draw of the
// first round, the objective levels, and its record.
#include <set>

#include "competitions/flujos_prueba.h"
#include "competitions/inglaterra/copafa.h"
#include "competitions/inglaterra/copaliga.h"
#include "core/flujomemoria.h"
#include "inglaterra_comun.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_uk.h"

namespace {

class CopaLigaIng : public PruebaIng {};

TEST_F(CopaLigaIng, ReinicioConLasListasFijas)
{
    CCopaLigaInglesa c;
    ComprobarEdicionNueva(c, 92, {70, 50, 32, 16, 8, 4, 2});
    EXPECT_EQ(c.GetEquipo(0), 302) << "pool 1 first";
    EXPECT_EQ(c.GetEquipo(13), 301) << "then pool 2";
    EXPECT_EQ(c.GetEquipo(91), 308) << "pool 6 last";
    EXPECT_EQ(c.GetEquipo(500), 308) << "an index past the end is the last entrant";
    const int ties[] = {35, 25, 16, 8, 4, 2, 1};
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(c.PartidosVuelta(r).GetNum(), ties[r]) << r << ": a second leg for every tie";
    // Round 1: the Second Division, the Third Division, then First Division places 3 to 24.
    EXPECT_EQ(c.Equipos(0)[0], 330);
    EXPECT_EQ(c.Equipos(0)[24], 324);
    EXPECT_EQ(c.Equipos(0)[48], 301);
    EXPECT_EQ(c.Equipos(0)[69], 379);
    EXPECT_EQ(c.Equipos(1)[0], 0) << "later rounds start empty";
    EXPECT_EQ(c.FechaIda(0), CNXDate(10, 8, 2000));
    EXPECT_EQ(c.FechaVuelta(6), CNXDate(28, 2, 2001));
    EXPECT_EQ(*c.GetFecha(3), CNXDate(23, 9, 2000));
    EXPECT_EQ(c.GetFecha(14), nullptr);
    CNXDate f;
    EXPECT_EQ(c.GetPrimeraFecha(f), CNXDate(10, 8, 2000));
    EXPECT_EQ(c.GetUltimaFecha(f), CNXDate(27, 2, 2001)) << "no replay yet";
    EXPECT_TRUE(c.EsParticipante(3311));
    EXPECT_FALSE(c.EsParticipante(377));
    EXPECT_EQ(c.GetNivelObjetivo(330), 7);
    EXPECT_EQ(c.GetNivelObjetivo(377), -1);
    EXPECT_STREQ(c.GetTextoNivel(-1), tx_comp::TX_OBJ0);
    EXPECT_STREQ(c.GetTextoNivel(9), tx_comp::TX_OBJ8);
}

// Each level's text in both knock-out cups, a level outside them taking the nearest one: the League
// Cup has no level of its own for the FA Cup's fifth round.
TEST_F(CopaLigaIng, TextosDeNivelDeLasDosCopas)
{
    CCopaInglesa fa;
    CCopaLigaInglesa liga;
    const struct {
        int nivel;
        const char* fa;
        const char* liga;
    } casos[] = {
        {-3, tx_comp::TX_OBJ0, tx_comp::TX_OBJ0},
        {0, tx_comp::TX_OBJ0, tx_comp::TX_OBJ0},
        {1, tx_comp::TX_OBJ1, tx_comp::TX_OBJ1},
        {2, tx_comp::TX_OBJ2, tx_comp::TX_OBJ2},
        {3, tx_comp::TX_1_4, tx_comp::TX_1_4},
        {4, tx_comp::TX_OBJ4, tx_comp_uk::TEXTO_OBJ5},
        {5, tx_comp_uk::TEXTO_OBJ5, tx_comp::TX_OBJ6},
        {6, tx_comp::TX_OBJ6, tx_comp::TX_OBJ7},
        {7, tx_comp::TX_OBJ7, tx_comp::TX_OBJ8},
        {8, tx_comp::TX_OBJ8, tx_comp::TX_OBJ8},
        {40, tx_comp::TX_OBJ8, tx_comp::TX_OBJ8},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(fa.GetTextoNivel(c.nivel), c.fa) << c.nivel;
        EXPECT_EQ(liga.GetTextoNivel(c.nivel), c.liga) << c.nivel;
    }
}

TEST_F(CopaLigaIng, ListaConRepetidosNoValida)
{
    CCopaLigaInglesa c;
    uint16_t repetida[13];
    for (int i = 0; i < 13; ++i)
        repetida[i] = CCopaLigaInglesa::kBombosDefecto[0][i];
    repetida[12] = repetida[0];
    const uint16_t* listas[6] = {repetida,
                                 CCopaLigaInglesa::kBombosDefecto[1],
                                 CCopaLigaInglesa::kBombosDefecto[2],
                                 CCopaLigaInglesa::kBombosDefecto[3],
                                 CCopaLigaInglesa::kBombosDefecto[4],
                                 CCopaLigaInglesa::kBombosDefecto[5]};
    EXPECT_FALSE(c.PonerBombos(listas));
    EXPECT_EQ(c.GetNumEquipos(), 0) << "every pool emptied";
    EXPECT_FALSE(c.PrepararRondas(false)) << "no round can be sized without entrants";
}

TEST_F(CopaLigaIng, SorteoDeLaPrimeraRondaYTextos)
{
    CCopaLigaInglesa c;
    EXPECT_FALSE(c.ProcesarFecha(CNXDate(9, 8, 2000), true));
    EXPECT_EQ(c.m_nFase, CCopaLigaInglesa::kFaseNueva);
    EXPECT_TRUE(c.ProcesarFecha(CNXDate(10, 8, 2000), true));
    EXPECT_EQ(c.m_nFase, 0);
    std::set<uint16_t> sorteados;
    for (int i = 0; i < 35; ++i) {
        const CPartido& ida = c.Partidos(0)[i];
        const CPartido& vuelta = c.PartidosVuelta(0)[i];
        sorteados.insert(ida.m_nLocal);
        sorteados.insert(ida.m_nVisitante);
        EXPECT_EQ(vuelta.m_nLocal, ida.m_nVisitante);
        EXPECT_EQ(vuelta.m_nVisitante, ida.m_nLocal);
        EXPECT_EQ(ida.m_nEstadio, ida.m_nLocal);
    }
    EXPECT_EQ(sorteados.size(), 70u);
    EXPECT_EQ(sorteados, std::set<uint16_t>(c.Equipos(0).begin(), c.Equipos(0).end()));
    char texto[64];
    const uint16_t club = c.Partidos(0)[0].m_nLocal;
    CPartido* p = nullptr;
    ASSERT_TRUE(c.BuscarPartido(p, CNXDate(25, 8, 2000), club, texto, sizeof texto));
    EXPECT_EQ(std::string(texto), "Ronda 1 - VUELTA");
    EXPECT_EQ(p, &c.PartidosVuelta(0)[0]);
    ASSERT_TRUE(c.BuscarPartido(p, CNXDate(10, 8, 2000), club, texto, sizeof texto));
    EXPECT_EQ(std::string(texto), "Ronda 1 - IDA");
    // A Premier League club of pool 1 has no match before round 2's first date.
    EXPECT_FALSE(c.TienePartido(CNXDate(10, 8, 2000), 302));
    EXPECT_TRUE(c.TienePartido(CNXDate(14, 9, 2000), 302));
    EXPECT_TRUE(c.TienePartido(CNXDate(12, 10, 2000), 305)) << "pool 6 enters round 3";
}

// A two-legged round: a level aggregate goes to extra time, then to the goals scored away, then
// to penalties; never to the away goals at full time.
TEST_F(CopaLigaIng, GolesFueraSoloTrasLaProrroga)
{
    CCopaLigaInglesa c;
    ASSERT_TRUE(c.ProcesarFecha(CNXDate(10, 8, 2000), true));
    for (CPartido& ida : c.Partidos(0))
        Jugado(ida, 1, 1);
    c.ProcesarFecha(CNXDate(25, 8, 2000), true);
    CPartido vuelta = c.PartidosVuelta(0)[0];
    EXPECT_EQ(vuelta.m_bGolesFueraTrasProrroga, 1);
    EXPECT_EQ(vuelta.m_bCampoNeutral, 0);
    EXPECT_EQ(vuelta.m_nIdaLocal, 1);
    EXPECT_EQ(vuelta.m_nIdaVisitante, 1);
    // 1-1, then 2-2 at full time: level, away goals 1 against 2 not counted yet.
    Jugado(vuelta, 2, 2);
    EXPECT_EQ(vuelta.Ganador(), 0);
    // Still 2-2 after extra time: the away club scored two goals away, the home club one.
    vuelta.m_bProrrogaJugada = 1;
    EXPECT_EQ(vuelta.Ganador(), 2);
    // 1-1 after extra time: one goal away each, and penalties decide.
    Jugado(vuelta, 1, 1);
    EXPECT_EQ(vuelta.Ganador(), 0);
    vuelta.m_bPenaltisJugados = 1;
    vuelta.m_nPenaltisLocal = 5;
    vuelta.m_nPenaltisVisitante = 4;
    EXPECT_EQ(vuelta.Ganador(), 1);
}

TEST_F(CopaLigaIng, Registro)
{
    CCopaLigaInglesa c;
    c.ProcesarFecha(CNXDate(10, 8, 2000), true);
    CFlujoMemoria f;
    ASSERT_TRUE(c.Guardar(f));
    const std::vector<uint8_t> bytes = f.Bytes();
    EXPECT_EQ(bytes[6], 1) << "phase 0 written as 1";
    CCopaLigaInglesa copia;
    ASSERT_NO_FATAL_FAILURE(ReleerIgual(copia, bytes));
    EXPECT_EQ(copia.m_nFase, 0);
    CFlujoMemoria nueva;
    CCopaLigaInglesa fresca;
    ASSERT_TRUE(fresca.Guardar(nueva));
    EXPECT_EQ(nueva.Bytes()[6], 0) << "an idle cup's phase code";
    EsperarRegistrosRechazados<CCopaLigaInglesa>({
        {"phase code 9", ConByte(bytes, 6, 9), SIZE_MAX},
        {"tag end byte", ConByte(bytes, 5, 0), SIZE_MAX},
        {"a pool with a repeated id", ConByte(ConByte(bytes, 10, bytes[12]), 11, bytes[13]), SIZE_MAX},
        {"short", bytes, bytes.size() - 3},
    });
}

}  // namespace
