// The competition reference and the day protocol over a whole list of competitions, with the stubs
// of the inactive leagues among them.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "competitions/arrayscompeticion.h"
#include "competitions/competicionstub.h"
#include "competitions/fabrica.h"
#include "core/contexto.h"
#include "core/fecha.h"
#include "core/idcompeticion.h"
#include "core/listacompeticiones.h"
#include "prueba_comun.h"

namespace {

class ReferenciaCompeticion : public PruebaConContexto {
protected:
    void SetUp() override
    {
        PruebaConContexto::SetUp();
        for (int32_t id : {1000, 1001, 3000})
            Lista().m_aCompeticiones.Anadir(new CCompeticionPrueba(id));
    }
};

TEST_F(ReferenciaCompeticion, ValoresYPosiciones)
{
    const struct {
        int32_t valor, guardado;
    } casos[] = {{0, 1000},      {2, 3000},      {3, 0xFFFD},    {999, 0xFFFD}, {-1, 0xFFFE},
                 {-2, 0xFFFE},   {1001, 1001},   {9999, 9999},   {0xFFFF, 0xFFFF}};
    for (const auto& c : casos)
        EXPECT_EQ(CIdCompeticion(c.valor).m_nValor, c.guardado) << c.valor;
    EXPECT_EQ(CIdCompeticion().m_nValor, 0xFFFF);

    // Normalizar: an id (or a special value) stays; a position becomes its id or none.
    CIdCompeticion posicion;
    const struct {
        int32_t valor, normal;
    } normales[] = {{1, 1001}, {5, 0xFFFF}, {-3, 0xFFFF}, {9999, 9999}, {0xFFFE, 0xFFFE}};
    for (const auto& n : normales) {
        posicion.m_nValor = n.valor;
        EXPECT_EQ(CIdCompeticion::Normalizar(posicion).m_nValor, n.normal) << n.valor;
    }

    // Comparisons by list position.
    const CIdCompeticion antes(-2), despues(3), segunda(1001), ajena(9999), ninguna;
    EXPECT_FALSE(antes >= 0);
    EXPECT_TRUE(antes >= -1);
    EXPECT_TRUE(antes <= 0);
    for (int v = -1; v <= 3; ++v)
        EXPECT_TRUE(despues >= v) << v;
    EXPECT_FALSE(despues >= 4);
    EXPECT_TRUE(segunda >= 1000) << "position 1 against the id at position 0";
    EXPECT_TRUE(segunda <= 3000);
    EXPECT_FALSE(segunda >= 3000);
    EXPECT_TRUE(segunda >= 1026) << "an id not in the list is position -1";
    EXPECT_TRUE(ajena <= 0);
    EXPECT_FALSE(ajena >= 0);
    EXPECT_EQ(ninguna.Posicion(), -1);
    EXPECT_EQ(despues.Posicion(), 3);
}

// A parameterised test's game folder lies one level under the temporary folder, as any other's,
// so that removing it leaves nothing of it behind.
class CarpetaConParametro : public PruebaConContexto, public testing::WithParamInterface<int> {};

TEST_P(CarpetaConParametro, UnNivelBajoLaTemporal)
{
    EXPECT_EQ(m_carpeta.parent_path(), std::filesystem::temp_directory_path());
    EXPECT_TRUE(std::filesystem::is_directory(m_carpeta / "actliga"));
}

INSTANTIATE_TEST_SUITE_P(Casos, CarpetaConParametro, testing::Values(0, 1));

class DiaConStubs : public PruebaConContexto {};

// Where a calendar starts: the earliest date among the competitions that have dates; a
// competition without dates (a stub's empty date) is skipped; with none, the date given.
TEST_F(DiaConStubs, PrimeraFechaJugadaSaltaLasSinFechas)
{
    const CNXDate vacia, hoy(3, 7, 2000);
    const struct {
        std::vector<CNXDate> primeras;
        CNXDate esperada;
    } casos[] = {
        {{}, hoy},
        {{vacia, vacia}, hoy},
        {{CNXDate(6, 9, 2000)}, CNXDate(6, 9, 2000)},
        {{vacia, CNXDate(6, 9, 2000), CNXDate(1, 8, 2000), vacia}, CNXDate(1, 8, 2000)},
        {{CNXDate(27, 8, 2000), vacia, CNXDate(28, 8, 2000)}, CNXDate(27, 8, 2000)},
        {{CNXDate(1, 6, 2001)}, CNXDate(1, 6, 2001)},  // later than the fallback: still the date
    };
    for (size_t k = 0; k < std::size(casos); ++k) {
        Lista().m_aCompeticiones.RemoveAll();
        std::vector<std::unique_ptr<CCompeticionPrueba>> duenas;
        for (const CNXDate& f : casos[k].primeras) {
            duenas.push_back(std::make_unique<CCompeticionPrueba>(3000 + static_cast<int32_t>(duenas.size())));
            duenas.back()->m_primera = f;
            Lista().m_aCompeticiones.Anadir(duenas.back().get());
        }
        EXPECT_EQ(Lista().PrimeraFechaJugada(hoy), casos[k].esperada) << k;
        // The game's own: the current date stands for none.
        *CContextoJuego::m_pFechaActual = hoy;
        EXPECT_EQ(CListaCompeticiones::PrimeraFechaJuego(), casos[k].esperada) << k;
        Lista().m_aCompeticiones.RemoveAll();
    }
}

TEST_F(DiaConStubs, ListaEnteraConStubs)
{
    // A real competition between the stubs of leagues.
    auto* copa = new CCompeticionPrueba(3000);
    copa->m_primera = CNXDate(6, 9, 2000);
    copa->m_ultima = CNXDate(1, 5, 2001);
    ASSERT_TRUE(AnadirPorIds({1003, 1004, 1002}));
    Lista().m_aCompeticiones.Anadir(copa);
    ASSERT_TRUE(Lista().AnadirPorId(1026));
    ASSERT_TRUE(Lista().Inicializar());
    for (int i = 0; i < Lista().GetNum(); ++i)
        EXPECT_EQ(Lista().EstaCargada(i), 1) << i;
    EXPECT_EQ(Lista().Buscar(1003)->GetNumEquipos(), 20) << "started with its roster";
    EXPECT_EQ(Lista().Buscar(1026)->GetEquipoGrupo(16, 0), 5759);

    // The stubs are finished on every date: the end of the season is the real competition's.
    EXPECT_FALSE(Lista().TodasTerminadas(CNXDate(1, 5, 2001)));
    EXPECT_TRUE(Lista().TodasTerminadas(CNXDate(2, 5, 2001)));
    // With Spain the only active country and its first division a stub, the stubs have no dates.
    CNXDate f;
    EXPECT_EQ(Lista().Buscar(1003)->GetPrimeraFecha(f), CNXDate());
    EXPECT_EQ(Lista().PrimeraFecha(f), CNXDate()) << "the stubs' empty date is the earliest";
    EXPECT_EQ(Lista().UltimaFecha(f), CNXDate(1, 5, 2001));

    // A stub answers true to the day passes (doing nothing); the reference ends at the first.
    EXPECT_TRUE(Lista().PrepararFecha(CNXDate(6, 9, 2000)));
    EXPECT_TRUE(Lista().JugarFecha(CNXDate(6, 9, 2000)));
    EXPECT_EQ(CContextoJuego::m_pIdCompeticionActual->m_nValor, 1003);
    EXPECT_EQ(CContextoJuego::m_pCompeticionActual, nullptr);
    EXPECT_EQ(Lista().Buscar(1002)->ContarGrupos(), 4);
}

TEST(ArraysCompeticion, TamanoYEstadoInicial)
{
    const CArrayInt enteros(3), ninguno(0), negativo(-4);
    EXPECT_EQ(enteros.GetNum(), 3);
    EXPECT_EQ(enteros[2], 0);
    EXPECT_EQ(ninguno.GetNum(), 0);
    EXPECT_EQ(negativo.GetNum(), 0);
    const CArrayPartidos partidos(2);
    ASSERT_EQ(partidos.GetNum(), 2);
    EXPECT_EQ(partidos[1].m_nIdaLocal, 255) << "a new match record: no first leg";
    EXPECT_EQ(partidos[1].m_nNieve, -1);
}

}  // namespace
