// Result records of the manager: classification and replacement rules.
#include <gtest/gtest.h>

#include "club/marcador.h"

namespace {

using R = ERegistroResultado;

TEST(MarcadorManager, ClasificaYReemplaza)
{
    struct Caso {
        const char* nombre;
        uint8_t l, v;
        bool enCasa;
        uint8_t rl, rv;  // the standing record
        R tipo;
        bool reemplaza;
    };
    const Caso casos[] = {
        {"4-0 at home does not replace 5-1", 4, 0, true, 5, 1, R::VictoriaLocal, false},
        {"5-1 at home replaces 4-0", 5, 1, true, 4, 0, R::VictoriaLocal, true},
        {"5-0 at home replaces 5-1", 5, 0, true, 5, 1, R::VictoriaLocal, true},
        {"first home win replaces the empty record", 1, 0, true, 0, 0, R::VictoriaLocal, true},
        {"draw is no record", 2, 2, true, 0, 0, R::Ninguno, false},
        {"draw away is no record", 0, 0, false, 0, 0, R::Ninguno, false},
        {"home defeat 1-5 replaces 0-4", 1, 5, true, 0, 4, R::DerrotaLocal, true},
        {"home defeat 0-4 does not replace 1-5", 0, 4, true, 1, 5, R::DerrotaLocal, false},
        {"away win 1-5 replaces 0-4", 1, 5, false, 0, 4, R::VictoriaVisitante, true},
        {"away win 0-3 does not replace 0-4", 0, 3, false, 0, 4, R::VictoriaVisitante, false},
        {"away defeat 5-1 replaces 4-0", 5, 1, false, 4, 0, R::DerrotaVisitante, true},
        {"away defeat 4-0 does not replace 5-1", 4, 0, false, 5, 1, R::DerrotaVisitante, false},
        {"equal score does not replace", 3, 1, true, 3, 1, R::VictoriaLocal, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const CMarcador partido{c.l, c.v};
        const CMarcador record{c.rl, c.rv};
        const R tipo = ClasificarResultado(partido, c.enCasa);
        EXPECT_EQ(tipo, c.tipo);
        EXPECT_EQ(SuperaRecord(tipo, partido, record), c.reemplaza);
    }
    EXPECT_EQ((CMarcador{1, 4}).Diferencia(), 3);
}

}  // namespace
