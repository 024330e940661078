// Tests of the match record: defaults, independent copies, the event and
// statistics operations, the counts of incidents and the winner of a tie.
#include <vector>

#include <gtest/gtest.h>

#include "core/estadisticasjugador.h"
#include "core/estadisticaslado.h"
#include "core/partido.h"

namespace {

TEST(PartidoRegistro, ANewRecordAndACopyStartFromTheirDefaults)
{
    const CPartido p;
    // 255 marks a tie without a first leg (CPartido::kSinIda). Zero could not serve, as it is a
    // valid number of goals.
    EXPECT_EQ(p.m_nIdaLocal, 255);
    EXPECT_EQ(p.m_nIdaVisitante, 255);
    EXPECT_EQ(p.m_nIdaLocal2, 255);
    EXPECT_EQ(p.m_nIdaVisitante2, 255);
    EXPECT_EQ(p.m_nNocheForzada, 255);
    // Snow and rain start at -1, which keeps "not decided yet" apart from a real zero, whereas the
    // temperature simply starts at 0.
    EXPECT_EQ(p.m_nNieve, -1);
    EXPECT_EQ(p.m_nLluvia, -1);
    EXPECT_EQ(p.m_nTemperatura, 0);
    EXPECT_EQ(p.m_nSuplentes, 7);
    EXPECT_EQ(p.m_anReglas[0], 3);
    EXPECT_EQ(p.m_anReglas[1], 1);
    EXPECT_EQ(p.m_anReglas[2], 3);
    EXPECT_EQ(p.m_anReglas[3], 1);
    EXPECT_EQ(p.m_anTaquilla[2], -1);
    EXPECT_EQ(p.GetNumEventos(), 0);
    EXPECT_EQ(p.Ganador(), 0);
}

TEST(PartidoRegistro, ACopyOwnsItsOwnLists)
{
    // Allocated on the heap so that it can be destroyed before the copies are examined. A copy
    // that shared its lists would then be reading freed memory.
    auto* original = new CPartido();
    original->m_nNumero = 9;
    original->m_nTemperatura = 17;
    // The scorer comes first and the event type fourth: player 5, type 1.
    CEventoPartido e{5, 101, 6, 1, 10, 0};
    original->SetEventos(&e, 1);
    original->m_aIncidencias.Anadir({1, 20, 101, 5});
    CEstadisticasJugador s;
    s.m_anContador[4] = 1;
    original->SetEstadisticasLocal(s, 5);

    CPartido copia(*original);
    // Built empty and assigned afterwards, so that the assignment operator is tested and not the
    // copy constructor a second time.
    CPartido asignada;
    asignada = *original;
    // Changed after the copies were taken. They must still give scorer 5, which shows that the
    // events were duplicated even before the deletion puts it to a harder test.
    original->m_aEventos[0].m_nGoleador = 77;
    delete original;  // the copies keep their data

    for (const CPartido* p : {&copia, &asignada}) {
        EXPECT_EQ(p->m_nNumero, 9);
        EXPECT_EQ(p->m_nTemperatura, 17);
        // The counts are asserted before any element is read, since an empty list would make the
        // accesses that follow invalid.
        ASSERT_EQ(p->GetNumEventos(), 1);
        EXPECT_EQ(p->GetEvento(0).m_nGoleador, 5);
        ASSERT_EQ(p->m_aIncidencias.GetNum(), 1);
        EXPECT_EQ(p->m_aIncidencias[0].m_nMinuto, 20);
        ASSERT_NE(p->BuscarJugador(5), nullptr);
        EXPECT_EQ(p->BuscarJugador(5)->m_Estadisticas.m_anContador[4], 1u);
    }
}

// A list of played records made new for a season: each record reads as a new one, its lists empty
// with their blocks kept for the matches it will hold; the list takes the new count.
TEST(PartidoRegistro, RecordsMadeNewReadAsNewAndKeepTheirListsRoom)
{
    // From three played records: the same count, a longer list, a shorter one and none at all.
    for (const int n : {3, 5, 2, 0}) {
        SCOPED_TRACE(n);
        CLista<CPartido> partidos;
        partidos.SetSize(3);
        // The fields are given values different from their defaults, so one that RehacerPartidos
        // forgot to reset would be noticed.
        for (CPartido& p : partidos) {
            p.m_nLocal = 4;
            p.m_nVisitante = 9;
            p.m_nGolesLocal = 2;
            p.m_bJugado = 1;
            p.m_nTemperatura = 21;
            p.m_nSuplentes = 5;
            p.m_nIdaLocal = 1;
            p.m_anReglas[0] = 9;
            p.m_nPosesionLocal = 61;
            const CEventoPartido e[2] = {{5, 101, 6, 1, 10, 0}, {7, 102, 8, 1, 80, 0}};
            p.SetEventos(e, 2);
            p.m_aIncidencias.Anadir({1, 20, 101, 5});
            CEstadisticasJugador s;
            s.m_anContador[4] = 1;
            p.SetEstadisticasLocal(s, 5);
            p.SetEstadisticasVisitante(s, 6);
        }
        // Kept only to compare addresses later. With n = 0 the records are gone and these pointers
        // must not be used, hence the guard on n below.
        const CEventoPartido* eventos = partidos[0].m_aEventos.GetDatos();
        const CEstadisticasPartidoJugador* locales = partidos[0].m_aEstadisticasLocal.GetDatos();
        RehacerPartidos(partidos, n);
        ASSERT_EQ(partidos.GetNum(), n);
        // Serves as the reference for several defaults, so that a changed default in CPartido
        // needs no change here.
        const CPartido nuevo;
        for (int i = 0; i < n; ++i) {
            const CPartido& p = partidos[i];
            EXPECT_EQ(p.m_nLocal, 0);
            EXPECT_EQ(p.m_nVisitante, 0);
            EXPECT_EQ(p.m_nGolesLocal, 0);
            EXPECT_EQ(p.m_bJugado, 0);
            EXPECT_EQ(p.m_nTemperatura, nuevo.m_nTemperatura);
            EXPECT_EQ(p.m_nSuplentes, nuevo.m_nSuplentes);
            EXPECT_EQ(p.m_nIdaLocal, CPartido::kSinIda);
            EXPECT_EQ(p.m_anReglas[0], nuevo.m_anReglas[0]);
            EXPECT_EQ(p.m_nPosesionLocal, -1);
            EXPECT_EQ(p.GetNumEventos(), 0);
            EXPECT_TRUE(p.m_aIncidencias.IsEmpty());
            EXPECT_TRUE(p.m_aEstadisticasLocal.IsEmpty());
            EXPECT_TRUE(p.m_aEstadisticasVisitante.IsEmpty());
            // The home list held player 5 before the call, so the lookup must not reach an entry
            // still sitting in the kept block.
            EXPECT_EQ(p.BuscarJugador(5), nullptr);
        }
        if (n > 0) {
            // Holds for n = 5 too: growing the outer list must carry each record's blocks along
            // instead of allocating new ones.
            EXPECT_EQ(partidos[0].m_aEventos.GetDatos(), eventos) << "the events' block is kept";
            EXPECT_EQ(partidos[0].m_aEstadisticasLocal.GetDatos(), locales);
            // Played again, the record holds only what the new match gave.
            CPartido& p = partidos[0];
            const CEventoPartido e{9, 103, 2, 1, 33, 0};
            ASSERT_TRUE(p.SetEventos(&e, 1));
            // One event, not three: the two old ones still had room in the block but no longer
            // count.
            ASSERT_EQ(p.GetNumEventos(), 1);
            EXPECT_EQ(p.GetEvento(0).m_nGoleador, 9);
            CEstadisticasJugador s;
            s.m_anContador[2] = 3;
            p.SetEstadisticasLocal(s, 8);
            ASSERT_EQ(p.m_aEstadisticasLocal.GetNum(), 1);
            ASSERT_NE(p.BuscarJugador(8), nullptr);
            EXPECT_EQ(p.BuscarJugador(8)->m_Estadisticas.m_anContador[2], 3u);
            // Player 5's old entry, first in this same block, had 1 in counter 4. A zero here
            // shows that player 8's entry was written whole over it.
            EXPECT_EQ(p.BuscarJugador(8)->m_Estadisticas.m_anContador[4], 0u);
        }
        // True only for n = 5. Index 4 did not exist among the original three, so it has no block
        // to keep.
        if (n > 3) {
            EXPECT_EQ(partidos[4].m_aEventos.GetDatos(), nullptr) << "a record past the old count is new";
        }
    }
}

TEST(PartidoRegistro, EventsAreReplacedAppendedAndFreed)
{
    CPartido p;
    CEventoPartido ev[3] = {{1, 10, 0, 1, 5, 0}, {2, 20, 0, 2, 50, 0}, {3, 10, 0, 5, 0, 0}};
    // Empty, null and negative input is refused, and so is deleting when there is nothing to
    // delete. These calls return false and leave the record empty, as the appends that follow rely
    // on.
    EXPECT_FALSE(p.SetEventos(ev, 0));
    EXPECT_FALSE(p.SetEventos(nullptr, 2));
    EXPECT_FALSE(p.AnadirEventos(ev, -1));
    EXPECT_FALSE(p.BorrarEventos());
    EXPECT_TRUE(p.AnadirEventos(ev, 2));  // like SetEventos on an empty record
    EXPECT_TRUE(p.AnadirEventos(ev + 2, 1));
    ASSERT_EQ(p.GetNumEventos(), 3);
    EXPECT_EQ(p.GetEvento(2).m_nTipo, 5);
    // Out of range gives the zero event.
    for (int i : {-1, 3, 1000}) {
        const CEventoPartido z = p.GetEvento(i);
        EXPECT_EQ(z.m_nGoleador, 0);
        EXPECT_EQ(z.m_nTipo, 0);
    }
    // Replacing with its own events works.
    EXPECT_TRUE(p.SetEventos(p.m_aEventos.GetDatos() + 1, 2));
    EXPECT_EQ(p.GetNumEventos(), 2);
    EXPECT_EQ(p.GetEvento(0).m_nGoleador, 2);
    EXPECT_EQ(p.GetEvento(1).m_nGoleador, 3);
    EXPECT_TRUE(p.SetEventos(ev, 2));
    EXPECT_TRUE(p.SetEventos(ev + 1, 2));
    EXPECT_TRUE(p.BorrarEventos());
    EXPECT_EQ(p.GetNumEventos(), 0);
    // The stream counts events in 16 bits: the record never holds more.
    CListaEventosPartido muchos(CPartido::kMaxEventos);
    // The full count itself is accepted; it is the next event that is refused. The refused append
    // must leave the stored events as they were, not cut or partly extended.
    EXPECT_TRUE(p.SetEventos(muchos.GetDatos(), CPartido::kMaxEventos));
    EXPECT_FALSE(p.AnadirEventos(ev, 1));
    EXPECT_EQ(p.GetNumEventos(), CPartido::kMaxEventos);
}

TEST(PartidoRegistro, StatisticsAreOverwrittenOrAppendedAndFoundHomeFirst)
{
    CPartido p;
    CEstadisticasJugador s;
    s.m_anContador[1] = 90;
    p.SetEstadisticasLocal(s, 7);
    p.SetEstadisticasVisitante(s, 8);
    s.m_anContador[1] = 45;
    // The second call for player 7 replaces his entry, so the home list stays at one. The away
    // list gains its own entry for 7 beside player 8, because ids are matched within one side.
    p.SetEstadisticasLocal(s, 7);
    p.SetEstadisticasVisitante(s, 7);  // the same id on the other side
    EXPECT_EQ(p.m_aEstadisticasLocal.GetNum(), 1);
    EXPECT_EQ(p.m_aEstadisticasVisitante.GetNum(), 2);
    ASSERT_NE(p.BuscarJugador(7), nullptr);
    // Compares addresses: the lookup returns the stored entry itself, and the home one wins when
    // both sides hold the id.
    EXPECT_EQ(p.BuscarJugador(7), &p.m_aEstadisticasLocal[0]);
    // Still 90 although s was changed to 45 after player 8 was stored, so the statistics were
    // copied in.
    EXPECT_EQ(p.BuscarJugador(8)->m_Estadisticas.m_anContador[1], 90u);
    EXPECT_EQ(p.BuscarJugador(9), nullptr);
}

// `n` ids spread over the range; `repetido` >= 0: the last one repeats that entry's id.
std::vector<uint16_t> Muchos(int n, int repetido)
{
    std::vector<uint16_t> ids;
    // The largest id for forty players is 1637 * 39 + 3 = 63846, which fits in 16 bits, so the
    // cast does not wrap and the ids are distinct. From n = 42 the values would wrap.
    for (int i = 0; i < n; ++i)
        ids.push_back(static_cast<uint16_t>(1637 * i + 3));
    if (repetido >= 0)
        ids.back() = ids[static_cast<size_t>(repetido)];
    return ids;
}

// A whole side stored at once leaves the lists exactly as one Set call per entry does: sized in
// one step when the side starts empty and names each player once, entry by entry otherwise (a
// repeated id overwrites, an entry already there is updated in place).
TEST(PartidoRegistro, ASideStoredAtOnceMatchesOneEntryAtATime)
{
    struct Caso {
        const char* nombre;
        std::vector<uint16_t> antes;  // ids already in the home list (minutes 1)
        std::vector<uint16_t> lado;   // the side's ids, in order (minutes 10, 11, ...)
    };
    const Caso casos[] = {
        {"empty list, distinct ids", {}, {4, 9, 2, 30}},
        {"empty list, a repeated id", {}, {4, 9, 4, 2}},
        {"an entry already there", {9, 77}, {4, 9, 2}},
        {"a single player", {}, {12}},
        {"nobody", {5}, {}},
        // The repeated id anywhere (the first again last, two in a row), the ends of the id range,
        // and the same lists again (nothing is left marked from an earlier side).
        {"the first id again last", {}, {7, 8, 9, 10, 7}},
        {"two in a row", {}, {7, 8, 8, 9}},
        {"ids 0 and 65535", {}, {0, 65535, 1, 65534}},
        {"ids 0 and 65535 twice", {}, {65535, 0, 65535}},
        {"empty list, distinct ids again", {}, {4, 9, 2, 30}},
        {"the first id again last, again", {}, {7, 8, 9, 10, 7}},
        {"forty players", {}, Muchos(40, -1)},
        {"forty players, the 39th again 40th", {}, Muchos(40, 38)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Both sides run the same cases, with the earlier ids loaded into the side under test, so
        // the other list must remain empty.
        for (const bool local : {true, false}) {
            // `uno` receives one Set call per entry and is the reference; `bloque` receives the
            // whole side in a single call. They start from the same earlier entries.
            CPartido uno, bloque;
            CEstadisticasJugador s;
            s.m_anContador[1] = 1;
            for (uint16_t id : c.antes) {
                (local ? uno.SetEstadisticasLocal(s, id) : uno.SetEstadisticasVisitante(s, id));
                (local ? bloque.SetEstadisticasLocal(s, id) : bloque.SetEstadisticasVisitante(s, id));
            }
            std::vector<CEstadisticasPartidoJugador> entradas(c.lado.size());
            for (size_t i = 0; i < c.lado.size(); ++i) {
                entradas[i].m_nIdJugador = c.lado[i];
                // The value tells which entry was kept. For ids 4, 9, 4, 2 the result is 4 with
                // 12, 9 with 11 and 2 with 13: the later entry wins but stays in the first one's
                // place.
                entradas[i].m_Estadisticas.m_anContador[1] = static_cast<uint32_t>(10 + i);
                // The last counter is filled as well, so a copy that stopped short of the end of
                // the array would be caught.
                entradas[i].m_Estadisticas.m_anContador[CEstadisticasJugador::kNumContadores - 1] = static_cast<uint32_t>(i);
                (local ? uno.SetEstadisticasLocal(entradas[i].m_Estadisticas, c.lado[i])
                       : uno.SetEstadisticasVisitante(entradas[i].m_Estadisticas, c.lado[i]));
            }
            // In the "nobody" case the count is 0 and data() may be null; the call must then leave
            // the entry for player 5 untouched.
            GuardarEstadisticasLado(bloque, local, entradas.data(), static_cast<int>(entradas.size()));
            const CListaEstadisticasJugador& a = local ? uno.m_aEstadisticasLocal : uno.m_aEstadisticasVisitante;
            const CListaEstadisticasJugador& b = local ? bloque.m_aEstadisticasLocal : bloque.m_aEstadisticasVisitante;
            const CListaEstadisticasJugador& otra = local ? bloque.m_aEstadisticasVisitante : bloque.m_aEstadisticasLocal;
            EXPECT_TRUE(otra.IsEmpty());
            // Equal lengths are required before going on, as the loop indexes both lists. Entries
            // are compared by position, so their order counts too.
            ASSERT_EQ(a.GetNum(), b.GetNum());
            for (int i = 0; i < a.GetNum(); ++i) {
                EXPECT_EQ(a[i].m_nIdJugador, b[i].m_nIdJugador) << "entry " << i;
                for (int k = 0; k < CEstadisticasJugador::kNumContadores; ++k)
                    EXPECT_EQ(a[i].m_Estadisticas.m_anContador[k], b[i].m_Estadisticas.m_anContador[k])
                        << "entry " << i << ", counter " << k;
            }
        }
    }
}

TEST(PartidoRegistro, IncidentsAreCountedPerSideAndKind)
{
    CPartido p;
    p.m_nLocal = 101;
    p.m_nVisitante = 202;
    p.m_aIncidencias.Anadir({1, 10, 101, 1});
    p.m_aIncidencias.Anadir({1, 20, 101, 1});
    p.m_aIncidencias.Anadir({2, 30, 101, 2});
    p.m_aIncidencias.Anadir({1, 40, 202, 3});
    p.m_aIncidencias.Anadir({3, 50, 202, 4});  // carried only
    // The second argument picks the side, false for home and true for away, and an incident
    // belongs to the side whose club id it carries. Kind 1 gives two for club 101 and one for club
    // 202.
    EXPECT_EQ(p.ContarIncidencias(1, false), 2);
    EXPECT_EQ(p.ContarIncidencias(1, true), 1);
    EXPECT_EQ(p.ContarIncidencias(2, false), 1);
    EXPECT_EQ(p.ContarIncidencias(0, true), 0);
}

// The first-leg goals are given from today's point of view: idaL belongs to the side at home
// today, which was the visitor then. They are therefore its away goals.
struct CasoGanador {
    const char* que;
    uint8_t penaltis, neutral, idaL, idaV, h, a, jugados, pl, pv;
    int ganador;
    // Zero by default, so rows that leave these out follow the plain rule, in which away goals
    // count without waiting for extra time.
    uint8_t fueraTrasProrroga = 0, prorrogaJugada = 0;
};

TEST(PartidoRegistro, TheWinnerOfAMatchOrTie)
{
    // Order of decision in a tie: aggregate, then away goals unless the venue is neutral, then the
    // shoot-out. With a first leg of 2-3 and 1-0 today it is 3-3, and the home side wins with 2
    // away goals against 0. With m_bPenaltis clear, today's score alone counts, even if a first
    // leg is recorded.
    const CasoGanador casos[] = {
        {"league win", 0, 0, 255, 255, 2, 1, 0, 0, 0, 1},
        {"league draw", 0, 0, 255, 255, 1, 1, 0, 0, 0, 0},
        {"league away win ignores a first leg", 0, 0, 3, 0, 0, 1, 0, 0, 0, 2},
        {"single match won", 1, 0, 255, 255, 0, 2, 0, 0, 0, 2},
        {"single match level, no shoot-out yet", 1, 0, 255, 255, 1, 1, 0, 0, 0, 0},
        {"single match, 4-3 shoot-out", 1, 0, 255, 255, 1, 1, 1, 4, 3, 1},
        {"single match, 2-4 shoot-out", 1, 0, 255, 255, 0, 0, 1, 2, 4, 2},
        {"single match, level shoot-out", 1, 0, 255, 255, 0, 0, 1, 3, 3, 0},
        {"second leg, aggregate home", 1, 0, 1, 0, 1, 1, 0, 0, 0, 1},
        {"second leg, aggregate away", 1, 0, 0, 2, 1, 0, 0, 0, 0, 2},
        {"second leg, away goals of the home side", 1, 0, 2, 3, 1, 0, 0, 0, 0, 1},
        {"second leg, away goals of the away side", 1, 0, 0, 1, 2, 1, 0, 0, 0, 2},
        {"second leg, 1-0 then 1-0: the shoot-out decides", 1, 0, 0, 1, 1, 0, 0, 0, 0, 0},
        {"second leg, 1-0 then 1-0 after a 5-4 shoot-out", 1, 0, 0, 1, 1, 0, 1, 4, 5, 2},
        {"neutral venue: no away goals", 1, 1, 2, 3, 1, 0, 0, 0, 0, 0},
        {"neutral venue, 1-0 then 1-0: the shoot-out", 1, 1, 0, 1, 1, 0, 1, 3, 1, 1},
        {"neutral venue, aggregate", 1, 1, 2, 0, 0, 1, 0, 0, 0, 1},
        // Away goals only after extra time. First leg 2-1 for today's away side, today 1-0: 2-2
        // on aggregate, and the home side scored 1 away against none.
        {"after extra time: level at full time goes to extra time", 1, 0, 1, 2, 1, 0, 0, 0, 0, 0, 1, 0},
        {"after extra time: then the home side's away goal", 1, 0, 1, 2, 1, 0, 0, 0, 0, 1, 1, 1},
        // First leg 1-1, today 2-2 after extra time: the away side scored 2 away, the home side 1.
        {"after extra time: 1-1 then 2-2, the away side", 1, 0, 1, 1, 2, 2, 0, 0, 0, 2, 1, 1},
        {"after extra time: 1-1 then 1-1, no shoot-out yet", 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1},
        {"after extra time: 1-1 then 1-1, 3-4 shoot-out", 1, 0, 1, 1, 1, 1, 1, 3, 4, 2, 1, 1},
        {"after extra time at a neutral venue: still no away goals", 1, 1, 1, 1, 2, 2, 0, 0, 0, 0, 1, 1},
        {"extra time played, plain rule: the away goals as ever", 1, 0, 1, 2, 1, 0, 0, 0, 0, 1, 0, 1},
    };
    for (const CasoGanador& c : casos) {
        // A new record for each row, so nothing carries over. Ganador works from the fields set
        // here and needs no events or statistics.
        CPartido p;
        p.m_bPenaltis = c.penaltis;
        p.m_bCampoNeutral = c.neutral;
        p.m_bGolesFueraTrasProrroga = c.fueraTrasProrroga;
        p.m_bProrrogaJugada = c.prorrogaJugada;
        p.m_nIdaLocal = c.idaL;
        p.m_nIdaVisitante = c.idaV;
        p.m_nGolesLocal = c.h;
        p.m_nGolesVisitante = c.a;
        p.m_bPenaltisJugados = c.jugados;
        p.m_nPenaltisLocal = c.pl;
        p.m_nPenaltisVisitante = c.pv;
        // 1 is the home side, 2 the away side, and 0 means undecided, which covers both a league
        // draw and a tie still waiting for extra time or a shoot-out.
        EXPECT_EQ(p.Ganador(), c.ganador) << c.que;
    }
}

}  // namespace
