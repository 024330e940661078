// The FA Cup: the reset's pools, first round and dates, the semi-finals' neutral grounds on a world
// without large grounds, the European place with its play-off, and its record.
#include <set>

#include "competitions/flujos_prueba.h"
#include "competitions/inglaterra/copafa.h"
#include "core/contexto.h"
#include "core/flujomemoria.h"
#include "inglaterra_comun.h"
#include "texts/tx_comp.h"

namespace {

class CopaFAIng : public PruebaIng {};

TEST_F(CopaFAIng, ReinicioConLasListasFijas)
{
    CCopaInglesa c;
    ComprobarEdicionNueva(c, 124, {80, 40, 64, 32, 16, 8, 4, 2});
    // Round 1: the Third Division, the Second Division, then the non-league clubs.
    EXPECT_EQ(c.Equipos(0)[0], 324);
    EXPECT_EQ(c.Equipos(0)[24], 330);
    EXPECT_EQ(c.Equipos(0)[48], 377);
    EXPECT_EQ(c.Equipos(0)[79], 3330);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(c.FechaPartido(0, i), CNXDate(28, 10, 2000));
        EXPECT_EQ(c.FechaRepeticion(0, i), CNXDate(3, 11, 2000));
    }
    EXPECT_EQ(c.FechaPartido(7, 0), CNXDate(12, 5, 2001));
    EXPECT_EQ(c.GetNumFechas(), 246);
    EXPECT_EQ(*c.GetFecha(245), CNXDate(19, 5, 2001));
    EXPECT_EQ(c.GetFecha(246), nullptr);
    // Every pool's numbers differ.
    for (int b = 0; b < 5; ++b) {
        const CBomboNumerado& p = c.Bombo(b);
        std::set<uint16_t> numeros(p.m_aNumeros.begin(), p.m_aNumeros.end());
        EXPECT_EQ(static_cast<int>(numeros.size()), p.GetNum()) << b;
    }
    EXPECT_STREQ(c.GetTextoNivel(-1), tx_comp::TX_OBJ0);
    EXPECT_STREQ(c.GetTextoNivel(8), tx_comp::TX_OBJ8);
    EXPECT_EQ(c.GetNivelObjetivo(377), 8);
    EXPECT_EQ(c.GetNivelObjetivo(999), -1);
    char texto[64];
    ASSERT_NE(c.DescribirFecha(0, CNXDate(28, 10, 2000), texto, sizeof texto), nullptr);
    EXPECT_EQ(std::string(texto), "Ronda 1");
    EXPECT_TRUE(c.TienePartido(CNXDate(9, 12, 2000), 302)) << "the Premier League enters round 3";
    EXPECT_FALSE(c.TienePartido(CNXDate(28, 10, 2000), 302));
}

// A ground for a semi-final: never a semi-finalist's, large enough; on a world without a large
// ground the draw ends with the largest ground it met.
TEST_F(CopaFAIng, EstadioDeSemifinal)
{
    auto* premier = Anadir<CPremierLeague>(1003);
    ASSERT_NE(premier, nullptr);
    for (uint16_t id : CPremierLeague::kEquiposIniciales)
        m_Fuente.m_equipos[id].aforo = 20000;
    m_Fuente.m_equipos[305].aforo = 29000;
    m_Fuente.m_equipos[306].aforo = 29999;
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(CCopaInglesa::EstadioSemifinal(*premier, 302, 303, 0), 306) << "the largest ground met";
    EXPECT_EQ(CCopaInglesa::EstadioSemifinal(*premier, 306, 303, 0), 305);
    m_Fuente.m_equipos[310].aforo = 45000;
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(CCopaInglesa::EstadioSemifinal(*premier, 302, 303, 0), 310);
    EXPECT_NE(CCopaInglesa::EstadioSemifinal(*premier, 302, 303, 310), 310) << "the replay's ground differs";
    // No ground at all: the neutral play-off ground.
    for (uint16_t id : CPremierLeague::kEquiposIniciales)
        m_Fuente.m_equipos[id].estadio = 0;
    EXPECT_EQ(CCopaInglesa::EstadioSemifinal(*premier, 302, 303, 0), 9956);
}

struct CasoPlaza {
    uint16_t campeon, subcampeon, plaza;
    bool playOff;
};

TEST_F(CopaFAIng, PlazaEuropea)
{
    auto* premier = Anadir<CPremierLeague>(1003);
    ASSERT_NE(premier, nullptr);
    JugarPorOrden(*premier);
    premier->ProcesarFecha(CNXDate(20, 5, 2001), true);
    ASSERT_EQ(premier->GetPlazaCampeones(0), 302);
    ASSERT_EQ(premier->GetPlazaCampeones(2), 305);
    const CasoPlaza casos[] = {
        {310, 302, 310, false},  // the winner plays in no European cup
        {302, 310, 310, false},  // the winner already does: the runner-up
        {302, 305, 0, true},     // both do: the losing semi-finalists play off
    };
    for (const CasoPlaza& caso : casos) {
        CCopaInglesa c;
        c.m_nFase = 7;
        c.m_nCampeon = caso.campeon;
        c.m_nSubcampeon = caso.subcampeon;
        c.Equipos(6)[0] = caso.campeon;
        c.Equipos(6)[1] = 311;
        c.Equipos(6)[2] = caso.subcampeon;
        c.Equipos(6)[3] = 312;
        const CNXDate hoy(21, 5, 2001);
        *CContextoJuego::m_pFechaActual = hoy;
        c.ProcesarFecha(hoy, true);
        c.ProcesarFecha(hoy, false);
        EXPECT_EQ(c.HayPlayOff(), caso.playOff);
        if (!caso.playOff) {
            EXPECT_EQ(c.m_idPlazaUEFA, caso.plaza);
            EXPECT_EQ(c.m_nFase, CCopaInglesa::kFaseTerminada);
            continue;
        }
        EXPECT_EQ(c.m_idPlazaUEFA, 0);
        EXPECT_EQ(c.m_nFase, 7);
        EXPECT_EQ(c.PlayOff().m_nLocal, 311);
        EXPECT_EQ(c.PlayOff().m_nVisitante, 312);
        EXPECT_EQ(c.PlayOff().m_nEstadio, 9956);
        EXPECT_EQ(c.FechaPlayOff(), CNXDate(24, 5, 2001)) << "three days on";
        EXPECT_FALSE(c.TerminadaEn(CNXDate(25, 5, 2001)));
        const CNXDate dia(24, 5, 2001);
        c.ProcesarFecha(dia, true);
        EXPECT_EQ(c.PlayOff().m_bPenaltis, 1);
        EXPECT_EQ(c.PlayOff().m_bProrroga, 1);
        Jugado(c.PlayOff(), 1, 2);
        c.ProcesarFecha(dia, false);
        EXPECT_EQ(c.m_idPlazaUEFA, 312) << "the play-off's winner";
        EXPECT_EQ(c.m_nFase, CCopaInglesa::kFaseTerminada);
        EXPECT_TRUE(c.TerminadaEn(CNXDate(25, 5, 2001)));
    }
}

TEST_F(CopaFAIng, Registro)
{
    CCopaInglesa c;
    c.ProcesarFecha(CNXDate(28, 10, 2000), true);
    EXPECT_EQ(c.m_nFase, 0);
    CFlujoMemoria f;
    ASSERT_TRUE(c.Guardar(f));
    const std::vector<uint8_t> bytes = f.Bytes();
    CCopaInglesa copia;
    ASSERT_NO_FATAL_FAILURE(ReleerIgual(copia, bytes));
    EsperarRegistrosRechazados<CCopaInglesa>({
        {"phase code 10", ConByte(bytes, 6, 10), SIZE_MAX},
        {"tag", ConByte(bytes, 0, 'X'), SIZE_MAX},
        {"pool count", ConByte(bytes, 8, 25), SIZE_MAX},
        {"short", bytes, bytes.size() - 1},
    });
}

TEST_F(CopaFAIng, UnByteDePlayOffQueNoEsUnoSeLeeComoSinPlayOff)
{
    CCopaInglesa c;
    c.ProcesarFecha(CNXDate(28, 10, 2000), true);
    ASSERT_FALSE(c.HayPlayOff());
    CFlujoMemoria f;
    ASSERT_TRUE(c.Guardar(f));
    const std::vector<uint8_t> bytes = f.Bytes();
    // The play-off's flag byte, then its date (four bytes) end the record when there is none.
    const size_t marca = bytes.size() - 5;
    ASSERT_EQ(bytes[marca], 0);
    for (uint8_t valor : {uint8_t{2}, uint8_t{0xFF}}) {
        SCOPED_TRACE(int{valor});
        CCopaInglesa copia;
        const std::vector<uint8_t> cambiado = ConByte(bytes, marca, valor);
        CLectorBytes lector(cambiado);
        ASSERT_TRUE(copia.Cargar(lector));
        EXPECT_EQ(lector.GetPosition(), static_cast<int32_t>(cambiado.size())) << "no match read after it";
        EXPECT_FALSE(copia.HayPlayOff());
        CFlujoMemoria g;
        ASSERT_TRUE(copia.Guardar(g));
        EXPECT_EQ(g.Bytes(), bytes) << "written back as no play-off";
    }
    // A flag byte of 1 wants a match where the record holds only the date: refused.
    EsperarRegistrosRechazados<CCopaInglesa>({{"play-off set", ConByte(bytes, marca, 1), SIZE_MAX}});
}

}  // namespace
