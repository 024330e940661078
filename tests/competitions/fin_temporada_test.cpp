// What a first division's European places wait for: its own title and places, the country's cup
// and the champions' cup, and what the cups let it know once neither is waited for.
#include <gtest/gtest.h>

#include "competitions/fintemporada.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "core/contexto.h"
#include "prueba_comun.h"

namespace {

// The test's cup and the wait's parameters share this id, so the wait finds the cup whenever a row
// adds one.
constexpr int32_t kCopa = 3005;

// A cup whose end the test sets, with both finalists.
class CCopaEsperaPrueba : public CCompeticionPrueba {
public:
    CCopaEsperaPrueba() : CCompeticionPrueba(kCopa) {}
    uint16_t m_nSubcampeon = 0;
    bool m_bTerminada = false;
    uint16_t GetSubcampeon() override { return m_nSubcampeon; }
};

bool CopaEsperaTerminada(CCompeticion& c)
{
    // The cast is unchecked: it holds because the object registered under kCopa is a
    // CCopaEsperaPrueba.
    return static_cast<CCopaEsperaPrueba&>(c).m_bTerminada;
}

class EsperaPlazasEuropeas : public PruebaConContexto {};

TEST_F(EsperaPlazasEuropeas, EsperaLaLigaYLasCopas)
{
    *CContextoJuego::m_pFechaActual = CNXDate(1, 6, 2001);
    struct Caso {
        const char* que;
        bool decidido;
        uint16_t campeon, subcampeon;
        uint16_t primeros[2];
        // A 0 is a place still to fill: {5, 6, 0} can give true, while {5, 6, 7} leaves nothing to
        // wait for and gives false.
        uint16_t plazas[3];
        // With copa2 at 0, exigir decides the answer: true makes the missing runner-up block it,
        // false lets the wait succeed.
        bool conCopa, copaTerminada, exigir;
        uint16_t copa1, copa2;
        int europa;  // 0 no champions' cup, 1 over with its champion 701, 2 not over yet
        bool listo;
        // What f must hold even when the answer is false: a cup without runner-up still gives 11,
        // and an unfinished champions' cup leaves 11 and 12 with 0 for Europe.
        uint16_t esperaCopa1, esperaCopa2, esperaEuropa;
    };
    const Caso casos[] = {
        {"everything known", true, 1, 2, {1, 2}, {0, 0, 0}, true, true, true, 11, 12, 1, true, 11, 12, 701},
        {"no cups in the game", true, 1, 2, {1, 2}, {0, 0, 0}, false, false, true, 0, 0, 0, true, 0, 0, 0},
        {"title not decided", false, 1, 2, {1, 2}, {0, 0, 0}, true, true, true, 11, 12, 1, false, 0, 0, 0},
        {"no runner-up", true, 1, 0, {1, 2}, {0, 0, 0}, true, true, true, 11, 12, 1, false, 0, 0, 0},
        {"second top place empty", true, 1, 2, {1, 0}, {0, 0, 0}, true, true, true, 11, 12, 1, false, 0, 0, 0},
        {"places all given", true, 1, 2, {1, 2}, {5, 6, 7}, true, true, true, 11, 12, 1, false, 0, 0, 0},
        {"one place still free", true, 1, 2, {1, 2}, {5, 6, 0}, true, true, true, 11, 12, 1, true, 11, 12, 701},
        {"cup still played", true, 1, 2, {1, 2}, {0, 0, 0}, true, false, true, 11, 12, 1, false, 0, 0, 0},
        {"cup without runner-up", true, 1, 2, {1, 2}, {0, 0, 0}, true, true, true, 11, 0, 1, false, 11, 0, 0},
        {"runner-up not asked for", true, 1, 2, {1, 2}, {0, 0, 0}, true, true, false, 11, 0, 1, true, 11, 0, 701},
        {"champions' cup still played", true, 1, 2, {1, 2}, {0, 0, 0}, true, true, true, 11, 12, 2, false, 11, 12, 0},
    };
    for (const Caso& c : casos) {
        // Each row starts from an empty list; a cup left by the row before would be found in "no
        // cups in the game".
        Lista().BorrarTodas();
        if (c.conCopa) {
            auto* copa = new CCopaEsperaPrueba();
            copa->m_bTerminada = c.copaTerminada;
            copa->m_nCampeon = c.copa1;
            copa->m_nSubcampeon = c.copa2;
            Lista().m_aCompeticiones.Anadir(copa);
        }
        if (c.europa) {
            auto* europa = new CCompeticionPrueba(IdComp::kCopaEuropa);
            europa->m_nCampeon = 701;
            // The current date is 1 June 2001, so a last date of 20 May means over and 10 June
            // means still played. The champion is 701 either way, so only the date can hold it
            // back.
            europa->m_ultima = c.europa == 1 ? CNXDate(20, 5, 2001) : CNXDate(10, 6, 2001);
            Lista().m_aCompeticiones.Anadir(europa);
        }
        // New for each row, so no finalist carries over from the row before.
        FinTemporada::CFinalistasEuropa f;
        const bool listo = FinTemporada::EsperaPlazasEuropeas(c.decidido, c.campeon, c.subcampeon, c.primeros, c.plazas,
                                                              {kCopa, CopaEsperaTerminada, c.exigir, false}, f);
        EXPECT_EQ(listo, c.listo) << c.que;
        EXPECT_EQ(f.campeonCopa, c.esperaCopa1) << c.que;
        EXPECT_EQ(f.subcampeonCopa, c.esperaCopa2) << c.que;
        EXPECT_EQ(f.campeonEuropa, c.esperaEuropa) << c.que;
    }
}

}  // namespace
