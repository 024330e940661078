// Result records of the manager: classification and replacement rules.
#include <gtest/gtest.h>

#include "club/marcador.h"

namespace {

using R = ERegistroResultado;

TEST(MarcadorManager, ClasificaYReemplaza)
{
    // enCasa and local are separate: the ground decides between a home and an away record, while
    // the side of the fixture decides whose goals are the team's own.
    struct Caso {
        const char* nombre;
        uint8_t l, v;
        bool enCasa;  // at the team's own ground
        bool local;   // the team is the home side of the fixture
        uint8_t rl, rv;  // the standing record
        R tipo;
        bool reemplaza;
    };
    // The bigger margin wins, and at an equal margin the higher score: 5-1 beats 4-0 with 5
    // against 4, and 5-0 beats 5-1 with margin 5 against 4. The neutral 3-1 win has the same
    // margin and goals as a 1-3 away win, so it does not replace it, but it beats 0-2 with 3
    // against 2.
    const Caso casos[] = {
        {"4-0 at home does not replace 5-1", 4, 0, true, true, 5, 1, R::VictoriaLocal, false},
        {"5-1 at home replaces 4-0", 5, 1, true, true, 4, 0, R::VictoriaLocal, true},
        {"5-0 at home replaces 5-1", 5, 0, true, true, 5, 1, R::VictoriaLocal, true},
        {"first home win replaces the empty record", 1, 0, true, true, 0, 0, R::VictoriaLocal, true},
        {"draw is no record", 2, 2, true, true, 0, 0, R::Ninguno, false},
        {"draw away is no record", 0, 0, false, false, 0, 0, R::Ninguno, false},
        {"home defeat 1-5 replaces 0-4", 1, 5, true, true, 0, 4, R::DerrotaLocal, true},
        {"home defeat 0-4 does not replace 1-5", 0, 4, true, true, 1, 5, R::DerrotaLocal, false},
        {"away win 1-5 replaces 0-4", 1, 5, false, false, 0, 4, R::VictoriaVisitante, true},
        {"away win 0-3 does not replace 0-4", 0, 3, false, false, 0, 4, R::VictoriaVisitante, false},
        {"away defeat 5-1 replaces 4-0", 5, 1, false, false, 4, 0, R::DerrotaVisitante, true},
        {"away defeat 4-0 does not replace 5-1", 4, 0, false, false, 5, 1, R::DerrotaVisitante, false},
        {"equal score does not replace", 3, 1, true, true, 3, 1, R::VictoriaLocal, false},
        // The home side at a neutral ground plays away: its own goals decide.
        {"home side beaten 0-3 at a neutral ground: away defeat", 0, 3, false, true, 0, 0, R::DerrotaVisitante, true},
        {"home side winning 2-0 at a neutral ground: away win", 2, 0, false, true, 0, 0, R::VictoriaVisitante, true},
        {"neutral 3-1 win does not replace a 1-3 away win", 3, 1, false, true, 1, 3, R::VictoriaVisitante, false},
        {"neutral 3-1 win replaces a 0-2 away win", 3, 1, false, true, 0, 2, R::VictoriaVisitante, true},
        // The away side at the ground it shares with its opponent plays at home.
        {"away side winning 1-3 at its shared ground: home win", 1, 3, true, false, 0, 0, R::VictoriaLocal, true},
        {"away side beaten 2-0 at its shared ground: home defeat", 2, 0, true, false, 0, 0, R::DerrotaLocal, true},
        {"shared-ground 1-3 win does not replace a 4-2 home win", 1, 3, true, false, 4, 2, R::VictoriaLocal, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const CMarcador partido{c.l, c.v};
        // An empty record is 0-0 with margin 0, so a first win or defeat beats it.
        const CMarcador record{c.rl, c.rv};
        const R tipo = ClasificarResultado(partido, c.enCasa, c.local);
        EXPECT_EQ(tipo, c.tipo);
        // A draw comes here as Ninguno, for which no record is replaced.
        EXPECT_EQ(SuperaRecord(tipo, partido, record), c.reemplaza);
    }
    // The difference has no sign: 1-4 gives 3 and not -3. The extra parentheses keep the macro
    // from splitting the braces at the comma.
    EXPECT_EQ((CMarcador{1, 4}).Diferencia(), 3);
}

}  // namespace
