// The standings' running totals: after every change to the records (results entered, changed,
// postponed, settled as walkovers, sides swapped, records dropped off the list's end, a game
// loaded, the teams replaced) they equal a plain count over the same records, and a league's
// standings sorted on them (calendar leagues, English, league base, Italian and Argentine tables)
// equal the standings of a table that counts everything again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "competitions/argentina/ligaargentina.h"
#include "competitions/argentina/ligaargentinab.h"
#include "competitions/clasificacion.h"
#include "competitions/inglaterra/premierleague.h"
#include "comun/partido_prueba.h"
#include "comun/serie_abierta.h"
#include "competitions/italia/seriexbase.h"
#include "competitions/totalescorrientes.h"
#include "comun/pasos_prueba.h"
#include "core/partido.h"
#include "espana_comun.h"

namespace {

using CTotales = CClasificacion::CTotalesEquipo;
using CPar = CTotalesCorrientes::CPar;

// What the running totals should hold, counted plainly over the records: the totals read from a
// table that counts over the matches, the pairs by a loop of their own.
void CompararConRecuento(const CTotalesCorrientes& c, const std::vector<uint16_t>& equipos,
                         const std::vector<CPartido*>& partidos, const int16_t (&puntos)[3], const std::string& paso)
{
    // The trace puts the step's name into the failures reported below. An ASSERT here leaves this
    // helper only, so the calling test carries on with its next step.
    SCOPED_TRACE(paso);
    ASSERT_TRUE(c.Vigentes());
    ASSERT_EQ(c.NumEquipos(), static_cast<int>(equipos.size()));
    // A fresh table for each call, so nothing counted in an earlier step can leak into the
    // expected values. The null is the tie-break list: it has no part here because the totals are
    // read team by team and no order is asked for.
    CClasificacion tabla(static_cast<uint16_t>(equipos.size()), static_cast<uint16_t>(partidos.size()));
    tabla.SetDatos(equipos.data(), nullptr, partidos.data());
    // The table must weigh results as the running totals do. One step lowers a win from 3 points
    // to 2, and without this copy the two sides would be counting with different rules.
    std::copy(puntos, puntos + 3, tabla.m_anPuntos);
    for (size_t i = 0; i < equipos.size(); ++i) {
        const uint16_t e = equipos[i];
        // A team's position is its index in the list handed to the update, whatever its id. Par()
        // is addressed by these positions further down, while Totales() takes the id itself.
        ASSERT_EQ(c.Posicion(e), static_cast<int>(i));
        const CTotales* t = c.Totales(e);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->jugados, tabla.PartidosJugados(e)) << e;
        EXPECT_EQ(t->ganados, tabla.PartidosGanados(e)) << e;
        EXPECT_EQ(t->empatados, tabla.PartidosEmpatados(e)) << e;
        EXPECT_EQ(t->perdidos, tabla.PartidosPerdidos(e)) << e;
        EXPECT_EQ(t->puntos, tabla.Puntos(e)) << e;
        EXPECT_EQ(t->favor, tabla.GolesFavor(e)) << e;
        EXPECT_EQ(t->contra, tabla.GolesContra(e)) << e;
    }
    // The update's records and played ones, whatever their sides.
    int registros = 0, jugados = 0;
    // Null entries do not count as records, but unplayed ones do. Records whose sides are outside
    // the team list count too, so these two numbers can be higher than what the teams' own totals
    // add up to.
    for (const CPartido* p : partidos) {
        registros += p != nullptr;
        jugados += p && p->m_bJugado;
    }
    EXPECT_EQ(c.NumRegistros(), registros);
    EXPECT_EQ(c.NumJugados(), jugados);
    // Points for the side that scored a, against b. With {3, 1, 0} a 2-1 gives pts(2, 1) = 3 to
    // the home side and pts(1, 2) = 0 to the visitor.
    auto pts = [&](int a, int b) { return a > b ? puntos[0] : a == b ? puntos[1] : puntos[2]; };
    for (size_t l = 0; l < equipos.size(); ++l)
        for (size_t v = 0; v < equipos.size(); ++v) {
            // One value per ordered pair, so A at home to B and B at home to A are counted apart.
            // The case l == v is included, because the records may hold a club playing against
            // itself.
            CPar esperado;
            for (const CPartido* p : partidos) {
                if (!p || p->m_nLocal != equipos[l] || p->m_nVisitante != equipos[v])
                    continue;
                // Counted before the played check: an unplayed match raises the pair's number of
                // matches but adds no goals or points, even if goals are still written in its
                // record.
                ++esperado.partidos;
                if (!p->m_bJugado)
                    continue;
                esperado.golesLocal += p->m_nGolesLocal;
                esperado.golesVisitante += p->m_nGolesVisitante;
                esperado.puntosLocal += pts(p->m_nGolesLocal, p->m_nGolesVisitante);
                esperado.puntosVisitante += pts(p->m_nGolesVisitante, p->m_nGolesLocal);
            }
            const CPar& par = c.Par(static_cast<int>(l), static_cast<int>(v));
            // The pair is compared as a whole below, so the home-and-away values, which this
            // helper does not count, are copied from the pair under test. When they are not being
            // kept nothing is copied, and the pair must then hold the values of a newly made one.
            if (c.ConMediaInglesa()) {
                // The home-and-away values are checked apart, against the teams' grounds.
                esperado.mediaLocal = par.mediaLocal;
                esperado.mediaVisitante = par.mediaVisitante;
            }
            EXPECT_TRUE(par == esperado)
                << equipos[l] << " at home to " << equipos[v];
        }
}

// Applies a chain of edits to one set of records and, after each edit, compares the totals with a
// plain recount. The steps build on each other, so their order matters: the match played in the
// third edit is the one postponed in the second, and the records given back are those taken out
// just before.
TEST(TotalesCorrientes, IgualesAUnRecuentoTrasCadaCambio)
{
    // Ids close together and over a span of a few thousand (read from a table), and far apart
    // (searched).
    for (const std::vector<uint16_t>& equipos :
         {std::vector<uint16_t>{31, 32, 33, 34}, std::vector<uint16_t>{5779, 16, 2000, 1000},
          std::vector<uint16_t>{7, 40000, 1200, 65535}}) {
        // The edits use these four letters, so the same steps run on all three id lists. The
        // records, points and totals are made inside the loop, so each list starts from the same
        // state.
        const uint16_t A = equipos[0], B = equipos[1], C = equipos[2], D = equipos[3];
        constexpr uint16_t kFuera = 999;  // no team of the table
        // The set covers the odd cases from the start: two unplayed matches, one against a team
        // outside the table and one of a club against itself. The vector must not grow after this,
        // because `lista` holds pointers into it.
        std::vector<CPartido> r = {PartidoPrueba(A, B, 2, 1, true), PartidoPrueba(C, D, 0, 0, true),
                                   PartidoPrueba(B, A, 1, 3, true), PartidoPrueba(D, C, 2, 2, false),
                                   PartidoPrueba(A, kFuera, 4, 0, true), PartidoPrueba(C, C, 1, 0, true),
                                   PartidoPrueba(B, D, 0, 1, true), PartidoPrueba(D, A, 0, 0, false)};
        std::vector<CPartido*> lista;
        for (CPartido& p : r)
            lista.push_back(&p);
        // Not const, as a later step changes the win to 2 points. That changes what every record
        // is worth although no record was edited, which is why that step expects all 8 to be
        // counted again.
        int16_t puntos[3] = {3, 1, 0};
        CTotalesCorrientes c;
        // Each step changes the records, then the totals are brought up to date and checked;
        // `cambios` is how many records the update must count again (-1: not checked).
        struct Paso {
            const char* nombre;
            std::function<void()> cambiar;
            // The number shows that the update is incremental and not a full count each time.
            // Dropping r[7] and putting a null over r[4] makes 2, and giving both back makes 2
            // again. In the last step r[5] already stands at 1-1, so not all eight records change
            // there.
            int cambios;
        };
        const std::vector<Paso> pasos = {
            {"first count", [] {}, 8},
            {"nothing changed", [] {}, 0},
            {"a result changed", [&] { r[0].m_nGolesVisitante = 2; }, 1},
            {"a match postponed (its goals left behind)", [&] { r[1].m_bJugado = 0; r[1].m_nGolesLocal = 5; }, 1},
            {"the postponed match played", [&] { r[1].m_bJugado = 1; r[1].m_nGolesLocal = 1; }, 1},
            {"an unplayed match settled as a walkover", [&] { r[3].m_bJugado = 1; r[3].m_nGolesLocal = 3; r[3].m_nGolesVisitante = 0; }, 1},
            {"sides swapped", [&] { std::swap(r[6].m_nLocal, r[6].m_nVisitante); }, 1},
            {"a record given to a team outside the table", [&] { r[2].m_nVisitante = kFuera; }, 1},
            {"a record dropped and a null one", [&] { lista.pop_back(); lista[4] = nullptr; }, 2},
            {"records given back", [&] { lista[4] = &r[4]; lista.push_back(&r[7]); }, 2},
            {"a club against itself changed", [&] { r[5].m_nGolesVisitante = 1; }, 1},
            {"the points of a result changed", [&] { puntos[0] = 2; }, 8},
            {"several results at once", [&] { for (CPartido& p : r) { p.m_bJugado = 1; p.m_nGolesLocal = 1; p.m_nGolesVisitante = 1; } }, -1},
        };
        // The edit comes first and the update second: the totals learn of a change by looking at
        // the records again, since the edits write straight into them and tell nobody.
        for (const Paso& p : pasos) {
            p.cambiar();
            // The size is read again for each step because some steps shorten or lengthen the
            // list. A failed update ends the test, as the later steps would have no valid totals
            // to start from.
            ASSERT_TRUE(c.Actualizar(equipos.data(), 4, lista.data(), static_cast<int>(lista.size()), puntos)) << p.nombre;
            if (p.cambios >= 0) {
                EXPECT_EQ(c.CambiosUltimaVez(), p.cambios) << p.nombre;
            }
            CompararConRecuento(c, equipos, lista, puntos, p.nombre);
        }
        // Another team list starts them again.
        const std::vector<uint16_t> otros = {B, A, D, C};
        // The same four teams in another order move every position, so pairs kept under the old
        // positions would be wrong. For example, B goes from position 1 to 0.
        ASSERT_TRUE(c.Actualizar(otros.data(), 4, lista.data(), static_cast<int>(lista.size()), puntos));
        CompararConRecuento(c, otros, lista, puntos, "teams reordered");
    }
}

// The inputs for which no totals can be kept. A refused update must also drop the totals of the
// last good one, so that a caller cannot go on reading old figures, and a later good update must
// work again.
TEST(TotalesCorrientes, SinTotalesCuandoNoPuedenLlevarse)
{
    // One match, won 1-0 by team 1. At 3 points a win this gives the value read back at the end of
    // the test.
    std::vector<CPartido> r = {PartidoPrueba(1, 2, 1, 0, true)};
    CPartido* lista[] = {&r[0]};
    const int16_t puntos[3] = {3, 1, 0};
    CTotalesCorrientes c;
    const uint16_t buenos[] = {1, 2};
    ASSERT_TRUE(c.Actualizar(buenos, 2, lista, 1, puntos));
    // With team 1 at positions 0 and 2, an id would no longer name a single position, so the
    // update refuses the list.
    const uint16_t repetidos[] = {1, 2, 1};
    EXPECT_FALSE(c.Actualizar(repetidos, 3, lista, 1, puntos)) << "a team listed twice";
    EXPECT_FALSE(c.Vigentes());
    EXPECT_EQ(c.Totales(1), nullptr);
    EXPECT_FALSE(c.Actualizar(buenos, 0, lista, 1, puntos)) << "no teams";
    EXPECT_FALSE(c.Actualizar(buenos, 2, nullptr, 1, puntos)) << "records missing";
    // The good list once more after three refusals: the object recovers by itself and needs no
    // reset from outside.
    ASSERT_TRUE(c.Actualizar(buenos, 2, lista, 1, puntos));
    EXPECT_EQ(c.Totales(1)->puntos, 3);
    EXPECT_EQ(c.Totales(3), nullptr);
    // Cut to 16 bits, 0x10001 would become 1, a team of the table at position 0. The answer -1
    // shows that the lookup keeps the full width of its argument.
    EXPECT_EQ(c.Posicion(0x10001), -1);
}

// Running totals over some records of a calendar, given in any order, with the home-and-away
// values kept: after every change they equal a count over the list, and only the records whose
// result, ground or taking changed are counted again.
TEST(TotalesCorrientes, EnCalendarioConMediaInglesa)
{
    // The source answers which ground a club has. It is filled before the first update because the
    // home-and-away values depend on comparing a match's ground with its club's ground.
    CFuenteEquiposPrueba fuente;
    const std::vector<uint16_t> equipos = {41, 42, 43, 44};
    for (uint16_t e : equipos)
        fuente.Anadir(e);  // each club's ground is its id
    constexpr uint16_t kFuera = 77;
    fuente.Anadir(kFuera);
    // The calendar is one block of 8 records and the list below points into it. This lets the
    // update recognise a record by its place in the calendar, whatever its place in the list.
    CLista<CPartido> calendario(8);
    const CPartido base[8] = {PartidoPrueba(41, 42, 2, 1, true), PartidoPrueba(43, 44, 0, 0, true),
                              PartidoPrueba(42, 41, 1, 3, true), PartidoPrueba(44, 43, 2, 2, true),
                              PartidoPrueba(41, kFuera, 4, 0, true), PartidoPrueba(43, 43, 1, 0, true),
                              PartidoPrueba(42, 44, 0, 1, true), PartidoPrueba(44, 41, 0, 0, false)};
    for (int k = 0; k < 8; ++k) {
        calendario[k] = base[k];
        // Every match starts at the home side's ground, which here has the same number as the
        // club. The two lines that follow make the exceptions.
        calendario[k].m_nEstadio = base[k].m_nLocal;
    }
    calendario[3].m_nEstadio = 0;   // a neutral ground: away for both
    calendario[6].m_nEstadio = 44;  // at the visitor's ground
    auto r = [&](int k) -> CPartido& { return calendario[k]; };
    // Record 7 is left out on purpose, so that a later step can take into the list a calendar
    // record that was not counted before.
    std::vector<CPartido*> lista = {&r(0), &r(1), &r(2), &r(3), &r(4), &r(5), &r(6)};
    const int16_t puntos[3] = {3, 1, 0};
    CTotalesCorrientes c;
    // The home-and-away values counted plainly: the table's own, and each pair's by a loop.
    auto comparar = [&](const std::string& paso) {
        SCOPED_TRACE(paso);
        ASSERT_TRUE(c.ConMediaInglesa());
        CompararConRecuento(c, equipos, lista, puntos, paso);
        CClasificacion tabla(4, static_cast<uint16_t>(lista.size()));
        tabla.SetDatos(equipos.data(), nullptr, lista.data());
        // A match's home-and-away value is its points at 3-1-0 less 3 at home or less 1 away. At
        // home a win, draw and loss give 0, -2 and -3; away they give 2, 0 and -1. Record 0, a 2-1
        // at ground 41, gives 0 to club 41 and -1 to club 42.
        auto media = [&](const CPartido& p, uint16_t e, int propios, int ajenos) {
            // The ground decides who is at home, not the side in the record. Record 6 is 42
            // against 44, 0-1, at ground 44: the visitor 44 wins at home for 0 and the home side
            // 42 loses away for -1. Ground 0 is home to nobody.
            const bool enCasa = p.m_nEstadio != 0 && p.m_nEstadio == Entorno::EstadioDeEquipo(e);
            return enCasa ? (propios > ajenos ? 0 : propios == ajenos ? -2 : -3) : (propios > ajenos ? 2 : propios == ajenos ? 0 : -1);
        };
        for (size_t l = 0; l < equipos.size(); ++l) {
            EXPECT_EQ(c.Totales(equipos[l])->mediaInglesa, tabla.MediaInglesa(equipos[l])) << equipos[l];
            for (size_t v = 0; v < equipos.size(); ++v) {
                // The two sums are kept apart per ordered pair, as each side of a match gets its
                // own value. Unplayed matches and null entries add nothing.
                int ml = 0, mv = 0;
                for (const CPartido* p : lista)
                    if (p && p->m_bJugado && p->m_nLocal == equipos[l] && p->m_nVisitante == equipos[v]) {
                        ml += media(*p, p->m_nLocal, p->m_nGolesLocal, p->m_nGolesVisitante);
                        mv += media(*p, p->m_nVisitante, p->m_nGolesVisitante, p->m_nGolesLocal);
                    }
                // These are the two fields that the general comparison above copies instead of
                // checking, so this loop is where they are really tested.
                const CPar& par = c.Par(static_cast<int>(l), static_cast<int>(v));
                EXPECT_EQ(par.mediaLocal, ml) << equipos[l] << " at home to " << equipos[v];
                EXPECT_EQ(par.mediaVisitante, mv) << equipos[l] << " at home to " << equipos[v];
            }
        }
    };
    struct Paso {
        const char* nombre;
        std::function<void()> cambiar;
        int cambios;  // records counted again
    };
    // Reversing the list costs 0 because the same calendar records are still in it. After that the
    // third entry is record 4, the one that is left out. Moving club 41 costs 7: no record
    // changed, but the worth of a match depends on the ground of its club.
    const std::vector<Paso> pasos = {
        {"first count", [] {}, 7},
        {"the list given in another order", [&] { std::reverse(lista.begin(), lista.end()); }, 0},
        {"a record left out of the list", [&] { lista.erase(lista.begin() + 2); }, 1},
        {"a record taken into the list", [&] { lista.push_back(&r(7)); }, 1},
        {"the record taken in played", [&] { r(7).m_bJugado = 1; r(7).m_nGolesLocal = 2; }, 1},
        {"a null entry", [&] { lista.push_back(nullptr); }, 0},
        {"a match moved to a neutral ground", [&] { r(0).m_nEstadio = 0; }, 1},
        {"a match moved to the visitor's ground", [&] { r(1).m_nEstadio = 44; }, 1},
        {"a club against itself at its ground, its result changed", [&] { r(5).m_nGolesVisitante = 3; }, 1},
        {"a club moved to another ground: everything counted again", [&] { fuente.Anadir(41).estadio = 900; }, 7},
        {"the match at the new ground", [&] { r(0).m_nEstadio = 900; }, 1},
    };
    for (const Paso& p : pasos) {
        p.cambiar();
        // The last argument asks for the home-and-away values. The null entry that one step adds
        // stays in the list until the end, so the later updates must also pass over it.
        ASSERT_TRUE(c.ActualizarEnCalendario(equipos.data(), 4, calendario.GetDatos(), 8, lista.data(),
                                             static_cast<int>(lista.size()), puntos, true))
            << p.nombre;
        // Checked after every step here, as each edit touches a known number of records. A right
        // total with too high a count would mean that the update did needless work.
        EXPECT_EQ(c.CambiosUltimaVez(), p.cambios) << p.nombre;
        comparar(p.nombre);
    }
    // Without the values asked for they start again and read 0.
    ASSERT_TRUE(c.ActualizarEnCalendario(equipos.data(), 4, calendario.GetDatos(), 8, lista.data(),
                                         static_cast<int>(lista.size()), puntos));
    // The call above leaves out the last argument, and the values kept until now must not survive
    // it: a reader would otherwise get figures that are no longer brought up to date.
    EXPECT_FALSE(c.ConMediaInglesa());
    EXPECT_EQ(c.Totales(42)->mediaInglesa, 0);
    CompararConRecuento(c, equipos, lista, puntos, "without the home-and-away values");
    // A record outside the calendar, or one listed twice, leaves the table to count by itself.
    CPartido ajeno = PartidoPrueba(41, 42, 1, 0, true);
    // A copy, so the good list stays as it was. The stray record is a sound match of two listed
    // clubs; what rules it out is its address, which lies outside the calendar block.
    std::vector<CPartido*> mala = lista;
    mala.push_back(&ajeno);
    EXPECT_FALSE(c.ActualizarEnCalendario(equipos.data(), 4, calendario.GetDatos(), 8, mala.data(),
                                          static_cast<int>(mala.size()), puntos));
    EXPECT_FALSE(c.Vigentes());
    // Record 0 twice would count one match twice. The update has to refuse the list and not merely
    // skip the second entry.
    mala = {&r(0), &r(1), &r(0)};
    EXPECT_FALSE(c.ActualizarEnCalendario(equipos.data(), 4, calendario.GetDatos(), 8, mala.data(), 3, puntos));
    EXPECT_FALSE(c.Vigentes());
    // The valid places are 0 to 7, so the address at 8 is the first one outside. It checks the
    // edge of the range test; the pointer is only formed here and not read through.
    mala = {&r(0), &calendario[0] + 8};
    EXPECT_FALSE(c.ActualizarEnCalendario(equipos.data(), 4, calendario.GetDatos(), 8, mala.data(), 2, puntos))
        << "just past the calendar's end";
}

// A calendar league whose standings, read after every change for every matchday in both
// directions, equal those of a table that counts over the same records.
class TotalesCorrientesLiga : public PruebaConContexto {
protected:
    // The clubs go into the source before the league is made and given its teams. Both groups of
    // ids are entered now, as the last step changes the league over to the second one.
    void SetUp() override
    {
        PruebaConContexto::SetUp();
        // For ids 301 to 308 this gives 2, 4, 1, 3, 0, 2, 4, 1, so for instance 301 and 306 share
        // ranking 2.
        for (uint16_t t = kPrimero; t < kPrimero + kEquipos; ++t)
            m_fuente.Anadir(t).ranking = (t * 7) % 5;  // repeated rankings: names decide some ties
        for (uint16_t t = kOtros; t < kOtros + kEquipos; ++t)
            m_fuente.Anadir(t);
        m_pLiga = std::make_unique<CLiga1>();
        PonerEquipos(kPrimero);
    }
    void TearDown() override
    {
        // The league goes first, while the test context is still standing; the base class takes
        // that down next.
        m_pLiga.reset();
        PruebaConContexto::TearDown();
    }
    // Gives the league eight clubs with consecutive ids and then builds the calendar over them.
    // The order matters because the matches are made from the clubs. The last step calls it again
    // to replace both.
    void PonerEquipos(uint16_t primero)
    {
        std::vector<uint16_t> ids;
        for (uint16_t t = primero; t < primero + kEquipos; ++t)
            ids.push_back(t);
        ASSERT_TRUE(m_pLiga->PonerEquipos(kEquipos, ids.data(), 0, nullptr));
        ASSERT_TRUE(m_pLiga->GenerarCalendarioInicial());
    }
    // Plays the matchdays [desde, hasta) with results from a small range (many ties).
    void Jugar(int desde, int hasta)
    {
        for (int j = desde; j < hasta; ++j)
            for (int i = 0; i < m_pLiga->PartidosPorJornadaLiga(); ++i) {
                CPartido* p = m_pLiga->Partido(j, i);
                // Goals run from 0 to 2. With so few possible scores many clubs end level, which
                // makes the tie-break rules decide the order and not points alone.
                p->m_nGolesLocal = static_cast<uint8_t>(Siguiente() % 3);
                p->m_nGolesVisitante = static_cast<uint8_t>(Siguiente() % 3);
                p->m_bJugado = 1;
            }
    }
    // A small generator of its own, so a run gives the same results each time and does not depend
    // on other users of random numbers. The product wraps at 32 bits, which unsigned arithmetic
    // allows, and bits 16 to 30 are returned, 0 to 32767. The seed carries on between steps, so
    // playing a matchday again gives new scores.
    uint32_t Siguiente()
    {
        m_nSemilla = m_nSemilla * 1103515245u + 12345u;
        return (m_nSemilla >> 16) & 0x7FFF;
    }
    // Every matchday's standings and points against a table that counts everything again, read
    // from the first matchday to the last and back.
    void Comparar(const std::string& paso)
    {
        SCOPED_TRACE(paso);
        CLiga1& liga = *m_pLiga;
        const int n = liga.GetNumEquipos();
        std::vector<int> jornadas;
        for (int j = 0; j < liga.NumJornadas(); ++j)
            jornadas.push_back(j);
        // Going back makes records leave the counted set, several matchdays at a time, while the
        // first loop only adds them one matchday at a time. Both directions must reach the same
        // standings.
        for (int j = liga.NumJornadas() - 1; j >= 0; j -= 3)
            jornadas.push_back(j);
        for (int j : jornadas) {
            // All records up to the matchday go in, played or not, and it is left to the table to
            // pass over the unplayed ones. `alguno` remembers whether at least one was played.
            std::vector<CPartido*> partidos;
            bool alguno = false;
            for (int k = 0; k <= j; ++k)
                for (int i = 0; i < liga.PartidosPorJornadaLiga(); ++i) {
                    partidos.push_back(liga.Partido(k, i));
                    alguno = alguno || partidos.back()->m_bJugado;
                }
            std::vector<uint16_t> ids(n), desempate(n), esperado(n), orden(n);
            for (int i = 0; i < n; ++i) {
                ids[i] = liga.GetEquipoFijo(i);
                desempate[i] = liga.GetDesempate(i);
            }
            // The league makes its own kind of table, so the expected order follows the same
            // sorting rules as the one under test. The caller owns the table, hence the
            // unique_ptr.
            std::unique_ptr<CClasificacion> tabla(
                liga.CrearClasificacion(static_cast<uint16_t>(n), static_cast<uint16_t>(partidos.size())));
            tabla->SetDatos(ids.data(), desempate.data(), partidos.data());
            // With no match played there is nothing to sort by: the league is expected to show its
            // fixed team list and 0 points for each club. This also arises after the first half is
            // cleared, although later matches are played.
            if (alguno) {
                ASSERT_TRUE(tabla->Ordenar(esperado.data()));
            } else {
                esperado = ids;
            }
            // This is the call under test. It works on the same league object through all the
            // steps, so totals left from the previous read must be corrected and not reused as
            // they are.
            liga.ClasificacionEnJornada(orden.data(), j);
            EXPECT_EQ(orden, esperado) << "matchday " << j;
            for (uint16_t e : ids)
                EXPECT_EQ(liga.ClasificacionHastaJornada(e, j), alguno ? tabla->Puntos(e) : 0)
                    << "matchday " << j << ", club " << e;
        }
    }

    static constexpr uint16_t kEquipos = 8;
    static constexpr uint16_t kPrimero = 301;
    static constexpr uint16_t kOtros = 401;
    CFuenteEquiposPrueba m_fuente;
    std::unique_ptr<CLiga1> m_pLiga;
    uint32_t m_nSemilla = 12345;
};

// The steps edit the league's records directly, and after each one the standings of the whole
// season are compared. They form one chain: the game saved in one step is loaded in a later one,
// after other edits.
TEST_F(TotalesCorrientesLiga, LaClasificacionIgualAUnRecuentoTrasCadaCambio)
{
    // Declared outside the steps because one fills it and another reads it; both hold it by
    // reference.
    std::vector<uint8_t> guardado;
    const std::vector<SPasoPrueba> pasos = {
        {"nothing played", [] {}},
        {"the first five matchdays", [&] { Jugar(0, 5); }},
        {"a result of the second matchday changed", [&] {
             CPartido* p = m_pLiga->Partido(1, 0);
             // Two goals more than the visitors makes a home win whatever was drawn before, for
             // example 1 to the visitors gives 3-1.
             p->m_nGolesLocal = static_cast<uint8_t>(p->m_nGolesVisitante + 2);
         }},
        {"a match of the third matchday postponed", [&] { m_pLiga->Partido(2, 1)->m_bJugado = 0; }},
        {"the game saved, then two more matchdays", [&] {
             // Saved before playing on, so that matchdays 5 and 6 are in the league but not in the
             // saved bytes. The loading step relies on that difference.
             guardado = RegistroEnBytes(*m_pLiga, m_carpeta, "liga.dat");
             Jugar(5, 7);
         }},
        {"the postponed match played later", [&] {
             CPartido* p = m_pLiga->Partido(2, 1);
             p->m_nGolesLocal = 0;
             p->m_nGolesVisitante = 4;
             p->m_bJugado = 1;
         }},
        {"a match settled as a walkover (its club is missing)", [&] {
             // Matchday 7 has not been played yet, since the steps so far stop at 6. The goals are
             // cleared first and the match is then settled by its own method instead of by writing
             // the fields.
             CPartido* p = m_pLiga->Partido(7, 2);
             p->m_nGolesLocal = p->m_nGolesVisitante = 0;
             p->Jugar(true, false, 3);
             ASSERT_TRUE(p->m_bJugado);
         }},
        {"the saved game loaded again", [&] {
             // Loading changes many records at once behind the totals: the two later matchdays and
             // the walkover go back to unplayed, and the match put off in the third matchday is
             // unplayed again.
             ASSERT_NO_FATAL_FAILURE(CargarRegistro(*m_pLiga, m_carpeta, "liga.dat", guardado));
             ASSERT_FALSE(m_pLiga->Partido(5, 0)->m_bJugado) << "the loaded game is the saved one";
         }},
        {"every match drawn 1-1 (all level on points)", [&] {
             for (int j = 0; j < m_pLiga->NumJornadas(); ++j)
                 for (int i = 0; i < m_pLiga->PartidosPorJornadaLiga(); ++i) {
                     CPartido* p = m_pLiga->Partido(j, i);
                     p->m_nGolesLocal = p->m_nGolesVisitante = 1;
                     p->m_bJugado = 1;
                 }
         }},
        {"the season played out", [&] { Jugar(0, m_pLiga->NumJornadas()); }},
        {"the results of the first half cleared", [&] {
             for (int j = 0; j < m_pLiga->NumJornadas() / 2; ++j)
                 for (int i = 0; i < m_pLiga->PartidosPorJornadaLiga(); ++i)
                     m_pLiga->Partido(j, i)->m_bJugado = 0;
         }},
        {"other clubs and a new calendar", [&] {
             // New ids and new matches in the same league object: nothing counted for the first
             // eight clubs may show up for these.
             PonerEquipos(kOtros);
             Jugar(0, 4);
         }},
    };
    RecorrerPasos(pasos, [this](const std::string& paso) { Comparar(paso); });
}

// The English league's standings up to a date, read after every change for every date of the
// season's first half, equal those of a table that counts the same records again (played ones
// dated before the limit).
class TotalesCorrientesIng : public PruebaConContexto {
protected:
    // Here the league is added through the competition list, which holds it, so the test keeps a
    // plain pointer and does not delete it. The clubs are entered beforehand with rankings 0, 1
    // and 2 in turn, giving repeated rankings.
    void SetUp() override
    {
        PruebaConContexto::SetUp();
        for (int i = 0; i < CPremierLeague::kNumEquipos; ++i)
            m_fuente.Anadir(CPremierLeague::kEquiposIniciales[i]).ranking = i % 3;
        SetOpcion(8, true);
        ASSERT_TRUE(Lista().AnadirPorId(CPremierLeague::kId));
        m_pLiga = dynamic_cast<CPremierLeague*>(Lista().Buscar(CPremierLeague::kId));
        ASSERT_NE(m_pLiga, nullptr);
        // The steps play matches up to index 99 and look at match 80, so a shorter calendar would
        // take them out of range.
        ASSERT_GT(m_pLiga->GetNumPartidos(), 100);
    }
    void Jugar(int desde, int hasta)
    {
        for (int i = desde; i < hasta; ++i) {
            CPartido& p = m_pLiga->PartidoLiga(i);
            // One draw serves both sides, read from different bit positions. Each remainder by 3
            // gives 0, 1 or 2 goals.
            m_nSemilla = m_nSemilla * 1103515245u + 12345u;
            p.m_nGolesLocal = static_cast<uint8_t>((m_nSemilla >> 16) % 3);
            p.m_nGolesVisitante = static_cast<uint8_t>((m_nSemilla >> 20) % 3);
            p.m_bJugado = 1;
        }
    }
    void Comparar(const std::string& paso)
    {
        SCOPED_TRACE(paso);
        CPremierLeague& liga = *m_pLiga;
        const int n = liga.GetNumEquipos();
        std::vector<uint16_t> ids(liga.Entrantes().GetDatos(), liga.Entrantes().GetDatos() + n), desempate(n);
        for (int i = 0; i < n; ++i)
            desempate[i] = liga.GetDesempate(i);
        // Half the dates is enough for these steps, which mostly edit the first hundred matches;
        // each date costs a full recount.
        const int fechas = liga.GetNumFechasLiga() / 2;
        for (int f = 0; f < fechas; ++f) {
            CNXDate limite = liga.GetFechaLiga(f);
            // The limit is exclusive, so it is set to the day after. For a date on the 10th the
            // limit is the 11th, and matches on the 10th itself are counted.
            limite.SumarDias(1);
            std::vector<CPartido*> partidos;
            for (int i = 0; i < liga.GetNumPartidos(); ++i)
                if (liga.PartidoLiga(i).m_bJugado && liga.FechaPartido(i) < limite)
                    partidos.push_back(&liga.PartidoLiga(i));
            // Starts as the entrants' order, which is what the league should answer when no match
            // was played before the limit. Sorting replaces it otherwise.
            std::vector<uint16_t> esperado = ids, orden(n);
            CClasificacionIng tabla(static_cast<uint16_t>(n), static_cast<uint16_t>(partidos.size()));
            tabla.SetDatos(ids.data(), desempate.data(), partidos.data());
            if (!partidos.empty()) {
                ASSERT_TRUE(tabla.Ordenar(esperado.data()));
            }
            ASSERT_TRUE(liga.ClasificacionHastaFecha(orden.data(), limite));
            EXPECT_EQ(orden, esperado) << "date " << f;
            // Points by date are compared only up to the last date played, and for three clubs as
            // a sample: the first, the eighth and the last of the list.
            if (f <= liga.UltimaFechaJugada()) {
                for (uint16_t e : {ids[0], ids[7], ids[n - 1]}) {
                    EXPECT_EQ(liga.PuntosEnFecha(e, f), tabla.Puntos(e)) << "date " << f << ", club " << e;
                }
            }
        }
    }

    CFuenteEquiposPrueba m_fuente;
    CPremierLeague* m_pLiga = nullptr;
    uint32_t m_nSemilla = 777;
};

// The same idea as for the calendar league, but matches are reached by one running index and the
// standings are cut by date. Save, edit and load again depend on their order.
TEST_F(TotalesCorrientesIng, LaClasificacionIgualAUnRecuentoTrasCadaCambio)
{
    std::vector<uint8_t> guardado;
    const std::vector<SPasoPrueba> pasos = {
        {"nothing played", [] {}},
        {"the first sixty matches", [&] { Jugar(0, 60); }},
        {"a result changed", [&] { m_pLiga->PartidoLiga(3).m_nGolesLocal = 5; }},
        {"a match postponed", [&] { m_pLiga->PartidoLiga(12).m_bJugado = 0; }},
        {"the game saved, then forty more", [&] {
             guardado = RegistroEnBytes(*m_pLiga, m_carpeta, "premier.dat");
             Jugar(60, 100);
         }},
        {"the postponed match played", [&] {
             // The home goals drawn earlier are still in the record and are at most 2, so 3 for
             // the visitors makes this an away win.
             m_pLiga->PartidoLiga(12).m_nGolesVisitante = 3;
             m_pLiga->PartidoLiga(12).m_bJugado = 1;
         }},
        {"the saved game loaded again", [&] {
             // Match 80 was played after the save, so finding it unplayed proves that the saved
             // state came back. Match 12 returns to postponed as well.
             ASSERT_NO_FATAL_FAILURE(CargarRegistro(*m_pLiga, m_carpeta, "premier.dat", guardado));
             ASSERT_FALSE(m_pLiga->PartidoLiga(80).m_bJugado);
         }},
        {"every match drawn 1-1", [&] {
             for (int i = 0; i < m_pLiga->GetNumPartidos(); ++i) {
                 CPartido& p = m_pLiga->PartidoLiga(i);
                 p.m_nGolesLocal = p.m_nGolesVisitante = 1;
                 p.m_bJugado = 1;
             }
         }},
    };
    RecorrerPasos(pasos, [this](const std::string& paso) { Comparar(paso); });
}

}  // namespace

// ---- The double round-robin leagues: league base, Italian and Argentine tables ----

namespace {

// The Italian league base with its calendar open to the test.
using CSerieFamilia = CSerieXAbierta;

// The Argentine first division with its lists open to the test.
class CArgentinaFamilia : public CLigaArgentina {
public:
    using CLigaArgentina::m_aAzar;
    using CLigaArgentina::m_aEquipos;
    using CLigaArgentina::m_aPartidos;
};

// Writes a double round robin (circle method, the second half with home and away exchanged) into
// a league's records, each home side at its ground but every fifth match at a neutral one, and a
// date per matchday (one matchday every two days from 1 October 2000).
void FamiliaCalendario(CLigaDobleVuelta& liga, CLista<CPartido>& partidos, const std::vector<uint16_t>& equipos)
{
    const int n = static_cast<int>(equipos.size());
    const int jornadas = liga.GetNumJornadasLiga(), porJornada = liga.GetPartidosPorJornada();
    // Both asserts tie the league's sizes to a full double round robin. Eight clubs give 14
    // matchdays of 4 matches, 56 records, and the index used below stays within them.
    ASSERT_EQ(jornadas, 2 * (n - 1));
    ASSERT_EQ(partidos.GetNum(), jornadas * porJornada);
    for (int j = 0; j < jornadas; ++j) {
        CNXDate fecha(1, 10, 2000);
        fecha.SumarDias(2 * j);
        for (int i = 0; i < porJornada; ++i) {
            const CCruceDobleVuelta c = CruceDobleVuelta(n, j, i);
            CPartido& p = partidos[j * porJornada + i];
            // The record is made new before it is filled, so goals or a played flag from an
            // earlier set of clubs do not carry over into the new calendar.
            p = CPartido();
            p.m_nLocal = equipos[static_cast<size_t>(c.local)];
            p.m_nVisitante = equipos[static_cast<size_t>(c.visitante)];
            // Ground 0 stands for a neutral one. Counting through the season, the indexes 4, 9, 14
            // and so on up to 54 get it, which makes 11 of 56 matches and spreads them over the
            // clubs.
            p.m_nEstadio = (j * porJornada + i) % 5 == 4 ? 0 : p.m_nLocal;
            *liga.FechaPartido(j, i) = fecha;
        }
    }
}

// The league base, the Italian and the Argentine standings read after every change to a
// league's records, in both directions over the season, equal those of a table of the league's
// kind that counts the same records again.
class TotalesCorrientesFamilias : public PruebaConContexto {
protected:
    // Only the clubs are entered here; each test makes its own kind of league and fills it. The
    // rankings repeat every three ids, so 501 and 504 both have 0.
    void SetUp() override
    {
        PruebaConContexto::SetUp();
        for (uint16_t t = kPrimero; t < kPrimero + kEquipos; ++t)
            m_fuente.Anadir(t).ranking = t % 3;
        for (uint16_t t = kOtros; t < kOtros + kEquipos; ++t)
            m_fuente.Anadir(t);
    }
    static std::vector<uint16_t> Equipos(uint16_t primero)
    {
        std::vector<uint16_t> ids;
        for (uint16_t t = primero; t < primero + kEquipos; ++t)
            ids.push_back(t);
        return ids;
    }
    // The league's clubs from `primero` on, then the family's calendar over them.
    template <class TLiga>
    static void PonerFamilia(TLiga& liga, uint16_t primero)
    {
        const std::vector<uint16_t> ids = Equipos(primero);
        // The clubs are set before the calendar is written, as the calendar checks the league's
        // sizes against the number of clubs. It is a template because the list of records is
        // reached through the concrete league type.
        ASSERT_TRUE(liga.PonerEquipos(kEquipos, ids.data()));
        FamiliaCalendario(liga, liga.m_aPartidos, ids);
    }
    // Plays the matchdays [desde, hasta) with results from a small range (many ties).
    void Jugar(CLigaDobleVuelta& liga, int desde, int hasta)
    {
        for (int j = desde; j < hasta; ++j)
            for (int i = 0; i < liga.GetPartidosPorJornada(); ++i) {
                CPartido* p = liga.Partido(j, i);
                m_nSemilla = m_nSemilla * 1103515245u + 12345u;
                p->m_nGolesLocal = static_cast<uint8_t>((m_nSemilla >> 16) % 3);
                p->m_nGolesVisitante = static_cast<uint8_t>((m_nSemilla >> 20) % 3);
                p->m_bJugado = 1;
            }
    }
    // The steps, the game kept as the league's saved record in the game folder's file `fichero`.
    void RecorrerConRegistro(CLigaDobleVuelta& liga, const char* fichero,
                             const std::function<void(const std::string&)>& comparar,
                             const std::function<void()>& otrosEquipos)
    {
        // This buffer is shared by the saving and the loading callback. They hold it by reference,
        // which works because Recorrer runs all the steps before this method returns.
        std::vector<uint8_t> guardado;
        Recorrer(
            liga, [&] { guardado = RegistroEnBytes(liga, m_carpeta, fichero); },
            [&] { CargarRegistro(liga, m_carpeta, fichero, guardado); },
            comparar, otrosEquipos);
    }
    // The steps every league goes through: `guardar` and `cargar` keep and bring back the game,
    // `comparar` checks the standings.
    void Recorrer(CLigaDobleVuelta& liga, const std::function<void()>& guardar, const std::function<void()>& cargar,
                  const std::function<void(const std::string&)>& comparar, const std::function<void()>& otrosEquipos)
    {
        const int jornadas = liga.GetNumJornadasLiga(), porJornada = liga.GetPartidosPorJornada();
        // Runs a function over every match of the season, both halves. The sizes are read once
        // above and still hold after the change of clubs, as both groups have eight.
        auto todos = [&](const std::function<void(CPartido&)>& fn) {
            for (int j = 0; j < jornadas; ++j)
                for (int i = 0; i < porJornada; ++i)
                    fn(*liga.Partido(j, i));
        };
        const std::vector<SPasoPrueba> pasos = {
            {"nothing played", [] {}},
            {"the first five matchdays", [&] { Jugar(liga, 0, 5); }},
            {"a result of the second matchday changed", [&] {
                 CPartido* p = liga.Partido(1, 0);
                 p->m_nGolesLocal = static_cast<uint8_t>(p->m_nGolesVisitante + 2);
             }},
            {"a match of the third matchday postponed", [&] { liga.Partido(2, 1)->m_bJugado = 0; }},
            {"the game saved, then two more matchdays", [&] {
                 // The save must come before the two matchdays. Loading is later recognised by
                 // match 0 of matchday 5 being unplayed again.
                 guardar();
                 Jugar(liga, 5, 7);
             }},
            {"the postponed match played later", [&] {
                 CPartido* p = liga.Partido(2, 1);
                 p->m_nGolesLocal = 0;
                 p->m_nGolesVisitante = 4;
                 p->m_bJugado = 1;
             }},
            {"a match settled as a walkover (its club is missing)", [&] {
                 CPartido* p = liga.Partido(7, 2);
                 p->m_nGolesLocal = p->m_nGolesVisitante = 0;
                 p->Jugar(true, false, 3);
                 ASSERT_TRUE(p->m_bJugado);
             }},
            {"a club moved to another ground", [&] { m_fuente.Anadir(kPrimero + 2).estadio = 4321; }},
            {"a match moved to the visitor's ground", [&] {
                 CPartido* p = liga.Partido(3, 0);
                 // The sides stay as they are and only the ground changes. A count that tells home
                 // from away by the ground has to notice this although the score is the same.
                 p->m_nEstadio = p->m_nVisitante;
             }},
            {"the saved game loaded again", [&] {
                 // A club's ground is kept in the clubs' source and not in the league's saved
                 // game, so loading would not undo the move made two steps before. The club is
                 // entered again first.
                 m_fuente.Anadir(kPrimero + 2);
                 cargar();
                 ASSERT_FALSE(liga.Partido(5, 0)->m_bJugado) << "the loaded game is the saved one";
             }},
            {"every match drawn 1-1 (all level on points)", [&] {
                 todos([](CPartido& p) {
                     p.m_nGolesLocal = p.m_nGolesVisitante = 1;
                     p.m_bJugado = 1;
                 });
             }},
            {"the season played out", [&] { Jugar(liga, 0, jornadas); }},
            {"the season's last match alone changed", [&] {
                 // A change at the far end of the season: the tables of earlier matchdays stay as
                 // they were, and only a count that reaches the last match can show it.
                 CPartido* p = liga.Partido(jornadas - 1, porJornada - 1);
                 p->m_nGolesLocal = static_cast<uint8_t>(p->m_nGolesVisitante + 3);
             }},
            {"every match 0-0 but two (level on points and goals)", [&] {
                 // The played flags are not touched, as an earlier step has already played the
                 // whole season. The two exceptions are a 1-0 home win and a 0-1 away win; the
                 // clubs without either have identical records.
                 todos([](CPartido& p) { p.m_nGolesLocal = p.m_nGolesVisitante = 0; });
                 liga.Partido(0, 0)->m_nGolesLocal = 1;
                 liga.Partido(1, 1)->m_nGolesVisitante = 1;
             }},
            {"three clubs level on points, apart only by their away wins among themselves", [&] {
                 todos([](CPartido& p) {
                     p.m_nGolesLocal = p.m_nGolesVisitante = 0;
                     p.m_bJugado = 1;
                 });
                 // x wins 3-0 at y, y wins 2-0 at z and z wins 1-0 at x. Each has one away win,
                 // one home defeat and twelve draws: 15 points at three a win, against 14 for the
                 // other five clubs. Their goals are 3-1, 2-3 and 1-2, so y and z even share the
                 // same difference.
                 const uint16_t x = kPrimero, y = kPrimero + 1, z = kPrimero + 2;
                 const struct {
                     uint16_t local, visitante;
                     int goles;
                 } victorias[] = {{y, x, 3}, {z, y, 2}, {x, z, 1}};
                 for (const auto& v : victorias) {
                     int hechos = 0;
                     todos([&](CPartido& p) {
                         if (p.m_nLocal == v.local && p.m_nVisitante == v.visitante) {
                             p.m_nGolesVisitante = static_cast<uint8_t>(v.goles);
                             ++hechos;
                         }
                     });
                     // In a double round robin a given home side meets a given visitor once. Any
                     // other count would mean that the calendar is not the one the step builds on.
                     ASSERT_EQ(hechos, 1);
                 }
             }},
            {"the results of the first half cleared", [&] {
                 for (int j = 0; j < jornadas / 2; ++j)
                     for (int i = 0; i < porJornada; ++i)
                         liga.Partido(j, i)->m_bJugado = 0;
             }},
            {"other clubs and a new calendar", [&] {
                 // The callback sets the clubs and calendar in the way each league needs. The
                 // records start unplayed again, and four matchdays are played on top.
                 otrosEquipos();
                 Jugar(liga, 0, 4);
             }},
        };
        RecorrerPasos(pasos, comparar);
    }
    // The matchdays read: first to last, then back every third one.
    static std::vector<int> Jornadas(int n)
    {
        // For 14 matchdays this gives 0 to 13 and then 13, 10, 7, 4, 1. Matchday 13 is thus read
        // twice in a row, the second time with nothing changed in between.
        std::vector<int> j;
        for (int i = 0; i < n; ++i)
            j.push_back(i);
        for (int i = n - 1; i >= 0; i -= 3)
            j.push_back(i);
        return j;
    }
    // The played records dated before `antes` (every record, played or not, with `todos`), in
    // calendar order.
    static std::vector<CPartido*> Hasta(CLigaDobleVuelta& liga, const CNXDate* antes, bool todos = false)
    {
        std::vector<CPartido*> r;
        for (int j = 0; j < liga.GetNumJornadasLiga(); ++j)
            for (int i = 0; i < liga.GetPartidosPorJornada(); ++i) {
                CPartido* p = liga.Partido(j, i);
                if ((todos && !antes) || (p->m_bJugado && (!antes || *liga.FechaPartido(j, i) < *antes)))
                    r.push_back(p);
            }
        return r;
    }
    // A table of type T over the league's teams and those records, its order by `ordenar`.
    template <class T, class FnOrdenar>
    static std::vector<uint16_t> Esperado(const CLista<uint16_t>& equipos, const CLista<uint16_t>& azar,
                                          const std::vector<CPartido*>& partidos, FnOrdenar ordenar)
    {
        // The team list is the answer when there are no records, and otherwise the array that
        // `ordenar` overwrites. The table type is chosen by the caller, so each family is compared
        // under its own sorting rules.
        std::vector<uint16_t> orden(equipos.GetDatos(), equipos.GetDatos() + equipos.GetNum());
        if (partidos.empty())
            return orden;
        T tabla(static_cast<uint16_t>(equipos.GetNum()), static_cast<uint16_t>(partidos.size()));
        tabla.SetDatos(equipos.GetDatos(), azar.GetDatos(), partidos.data());
        ordenar(tabla, orden.data());
        return orden;
    }
    static std::vector<uint16_t> Vector(const CListaIdsEquipo& l)
    {
        return std::vector<uint16_t>(l.GetDatos(), l.GetDatos() + l.GetNum());
    }

    static constexpr uint16_t kEquipos = 8;
    static constexpr uint16_t kPrimero = 501;
    static constexpr uint16_t kOtros = 601;
    CFuenteEquiposPrueba m_fuente;
    uint32_t m_nSemilla = 4242;
};

TEST_F(TotalesCorrientesFamilias, BaseDeLigasIgualAUnRecuento)
{
    // The league base is tested through this group class, whose lists the test can reach directly.
    // The object lives through all the steps, so what it has kept from one read is there at the
    // next.
    CGrupoArgentinaB liga;
    PonerFamilia(liga, kPrimero);
    auto comparar = [&](const std::string& paso) {
        SCOPED_TRACE(paso);
        auto ordenar = [](CClasificacionLiga& t, uint16_t* o) { ASSERT_TRUE(t.Ordenar(o)); };
        for (int j : Jornadas(liga.GetNumJornadasLiga())) {
            // The limit comes from the league itself and is used for both sides of the comparison,
            // so they agree on which matches count as before the date.
            const CNXDate limite = liga.GetFechaJornadaLiga(j);
            const std::vector<CPartido*> partidos = Hasta(liga, &limite);
            CListaIdsEquipo orden;
            liga.CalcularClasificacion(orden, limite);
            EXPECT_EQ(Vector(orden), Esperado<CClasificacionLiga>(liga.m_aEquipos, liga.m_aAzar, partidos, ordenar))
                << "matchday " << j;
        }
        // The final order and points count every record, played or not.
        const std::vector<CPartido*> todos = Hasta(liga, nullptr, true);
        // Here the unplayed records are handed over too, so the table has all 56 whatever has been
        // played. The early steps, with little or nothing played, therefore also check the final
        // order.
        CListaIdsEquipo final;
        liga.OrdenFinal(final);
        EXPECT_EQ(Vector(final), Esperado<CClasificacionLiga>(liga.m_aEquipos, liga.m_aAzar, todos, ordenar));
        CClasificacionLiga tabla(kEquipos, static_cast<uint16_t>(todos.size()));
        tabla.SetDatos(liga.m_aEquipos.GetDatos(), liga.m_aAzar.GetDatos(), todos.data());
        for (int i = 0; i < kEquipos; ++i)
            EXPECT_EQ(liga.PuntosFinales(liga.m_aEquipos[i]), tabla.Puntos(liga.m_aEquipos[i])) << liga.m_aEquipos[i];
    };
    RecorrerConRegistro(liga, "base.dat", comparar, [&] { PonerFamilia(liga, kOtros); });
}

// Reads the Italian standings by date, the final table and the final points. The way of sorting
// changes once the last match is in, so the steps that postpone or clear matches also test the
// change from one way to the other.
TEST_F(TotalesCorrientesFamilias, ItalianaIgualAUnRecuento)
{
    CSerieFamilia liga;
    PonerFamilia(liga, kPrimero);
    auto comparar = [&](const std::string& paso) {
        SCOPED_TRACE(paso);
        const int total = liga.GetNumJornadasLiga() * liga.GetPartidosPorJornada();
        for (int j : Jornadas(liga.GetNumJornadasLiga())) {
            const CNXDate limite = liga.GetFechaJornadaLiga(j);
            const std::vector<CPartido*> partidos = Hasta(liga, &limite);
            // The whole season in, the runs level on points are ordered by their own matches.
            const bool completa = static_cast<int>(partidos.size()) == total;
            CListaIdsEquipo orden;
            liga.CalcularClasificacion(orden, limite);
            EXPECT_EQ(Vector(orden), Esperado<CClasificacionIta>(liga.m_aEquipos, liga.m_aAzar, partidos,
                                                                 [&](CClasificacionIta& t, uint16_t* o) {
                                                                     ASSERT_TRUE(completa ? t.OrdenarMiniLiga(o) : t.Ordenar(o));
                                                                 }))
                << "matchday " << j << (completa ? " (whole season)" : "");
        }
        const std::vector<CPartido*> jugados = Hasta(liga, nullptr);
        CListaIdsEquipo final;
        // The league may answer that it has no final table; the order is then not compared. The
        // points below are checked in both cases.
        if (liga.TablaFinal(final)) {
            EXPECT_EQ(Vector(final), Esperado<CClasificacionIta>(liga.m_aEquipos, liga.m_aAzar, jugados,
                                                                 [](CClasificacionIta& t, uint16_t* o) {
                                                                     ASSERT_TRUE(t.OrdenarMiniLiga(o));
                                                                 }));
        }
        CClasificacionIta tabla(kEquipos, static_cast<uint16_t>(jugados.size()));
        tabla.SetDatos(liga.m_aEquipos.GetDatos(), liga.m_aAzar.GetDatos(), jugados.data());
        // With nothing played the expected value is plainly 0, and the table, made here with no
        // records, is not asked.
        for (int i = 0; i < kEquipos; ++i)
            EXPECT_EQ(liga.PuntosFinales(liga.m_aEquipos[i]), jugados.empty() ? 0 : tabla.Puntos(liga.m_aEquipos[i]))
                << liga.m_aEquipos[i];
    };
    RecorrerConRegistro(liga, "serie.dat", comparar, [&] { PonerFamilia(liga, kOtros); });
}

TEST_F(TotalesCorrientesFamilias, ArgentinaIgualAUnRecuento)
{
    CArgentinaFamilia liga;
    // This league takes its clubs through a method of its own, so it cannot use the common helper.
    // The order is the same: clubs first, then the calendar over them.
    auto poner = [&](uint16_t primero) {
        const std::vector<uint16_t> ids = Equipos(primero);
        ASSERT_TRUE(liga.PonerEquiposArg(kEquipos, ids.data(), 0, 0));
        FamiliaCalendario(liga, liga.m_aPartidos, ids);
    };
    poner(kPrimero);
    // Copies of the records, not pointers. Loading writes them back over the same places, so the
    // league gets its old results without any call that tells it so. Dates are not kept, as no
    // step before the loading changes them.
    std::vector<CPartido> guardado;
    auto comparar = [&](const std::string& paso) {
        SCOPED_TRACE(paso);
        const int jornadas = liga.GetNumJornadasLiga(), porJornada = liga.GetPartidosPorJornada();
        // A matchday enters the table only as a whole. With one of its four matches postponed, the
        // other three do not count either.
        auto completa = [&](int j) {
            for (int i = 0; i < porJornada; ++i)
                if (!liga.Partido(j, i)->m_bJugado)
                    return false;
            return true;
        };
        // Each half's table over its complete matchdays up to the one asked; a half with none
        // shows the other half's table, or the team list.
        std::function<std::vector<uint16_t>(int)> esperado = [&](int j) {
            // With 14 matchdays the halves start at 0 and 7. Asking for matchday 9 counts 7 to 9,
            // and asking for 5 counts 0 to 5.
            const int s = j >= jornadas / 2 ? jornadas / 2 : 0;
            std::vector<CPartido*> partidos;
            for (int k = s; k <= j; ++k)
                for (int i = 0; completa(k) && i < porJornada; ++i)
                    partidos.push_back(liga.Partido(k, i));
            // If the second half has no complete matchday yet, the call for matchday 6 gives the
            // first half's table. That call starts from 0, so it cannot go back any further and
            // ends with the team list at worst.
            if (partidos.empty())
                return s > 0 ? esperado(s - 1) : Vector(liga.m_aEquipos);
            return Esperado<CClasificacionArg>(liga.m_aEquipos, liga.m_aAzar, partidos,
                                               [](CClasificacionArg& t, uint16_t* o) { ASSERT_TRUE(t.Ordenar(o)); });
        };
        for (int j : Jornadas(jornadas)) {
            CListaIdsEquipo orden;
            liga.OrdenClasificacion(orden, j);
            EXPECT_EQ(Vector(orden), esperado(j)) << "matchday " << j;
        }
        // The relegation averages over every record of the season, played or not.
        const std::vector<CPartido*> todos = Hasta(liga, nullptr, true);
        // The averages are read once per step and not per matchday, as they take in the season as
        // a whole.
        CListaIdsEquipo promedios;
        liga.OrdenPromedios(promedios, jornadas);
        EXPECT_EQ(Vector(promedios), Esperado<CClasificacionEsp>(liga.m_aEquipos, liga.m_aAzar, todos,
                                                                 [&](CClasificacionEsp& t, uint16_t* o) {
                                                                     // The history has to be in the table before it
                                                                     // sorts, since the average is taken over it together
                                                                     // with this season's records. Both sides use the
                                                                     // league's own history.
                                                                     t.SetHistorial(liga.Historial(), CLigaArgentina::kNumHistorial);
                                                                     ASSERT_TRUE(t.OrdenarPorPromedio(o));
                                                                 }));
    };
    // The game kept and brought back as the records themselves.
    Recorrer(
        liga, [&] { guardado.assign(liga.m_aPartidos.begin(), liga.m_aPartidos.end()); },
        [&] { std::copy(guardado.begin(), guardado.end(), liga.m_aPartidos.begin()); }, comparar,
        [&] { poner(kOtros); });
}

}  // namespace
