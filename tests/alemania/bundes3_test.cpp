// The German third-division groups: their fixed calendars and the rules of their fixtures, the
// promoted pair and the title decider at a neutral ground, the objectives' cascade, the saved
// records and the update file shared by name with the second division.
#include <map>

#include "inferiores_comun.h"
#include "comun/niveles_liga.h"
#include "competitions/flujos_prueba.h"
#include "core/partido.h"
#include "platform/win/crt.h"
#include "texts/tx_comp.h"

namespace {

// Builds real division objects and checks their fixed fixtures, then plays seasons whose table
// follows the entry order and compares what the two groups report. Each test makes its own groups,
// so results, promoted pairs and deciders don't carry over between tests. Within a season the
// order of steps matters: scores are altered after the games are filled in, the last matchday
// settles the promoted pair, and the following day names a champion or sets up the decider. Both
// groups are mostly handled through their common base CBundes3, with tables of cases holding what
// differs between them.
class Bundes3 : public PruebaInferiores {};

// Checks a few given rows and dates first, then the rules that must hold over the whole calendar,
// so a wrong club in a row that isn't listed still breaks a count.
TEST_F(Bundes3, CalendariosDeLosDosGrupos)
{
    CGrupoAbierto<CBundes3A> norte;
    CGrupoAbierto<CBundes3B> sur;
    // Matchdays are counted from 0 here: {4, 23 August} is the fifth matchday.
    struct Fila {
        int jornada;
        CNXDate fecha;
    };
    struct {
        CBundes3* grupo;
        // The number of dates is one per match plus the reserve date: 38 x 9 + 1 = 343 in the
        // north, 34 x 9 + 1 = 307 in the south.
        int equipos, jornadas, fechas;
        CNXDate primera, ultima;
        std::vector<std::pair<uint16_t, uint16_t>> jornada1;
        std::vector<Fila> filas;
    } casos[] = {
        {&norte, 19, 38, 343, {28, 7, 2000}, {9, 6, 2001},
         {{433, 472}, {425, 470}, {467, 458}, {473, 471}, {432, 431}, {455, 443}, {475, 414}, {468, 446}, {469, 476}},
         {{4, {23, 8, 2000}}, {18, {1, 12, 2000}}, {19, {8, 12, 2000}}, {20, {27, 1, 2001}}, {30, {16, 4, 2001}},
          {37, {9, 6, 2001}}}},
        {&sur, 18, 34, 307, {28, 7, 2000}, {27, 5, 2001},
         {{478, 477}, {480, 441}, {407, 448}, {484, 485}, {460, 439}, {483, 482}, {481, 462}, {449, 486}, {479, 464}},
         {{3, {15, 8, 2000}}, {17, {24, 11, 2000}}, {19, {8, 12, 2000}}, {20, {24, 2, 2001}}, {32, {24, 5, 2001}},
          {33, {27, 5, 2001}}}},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.equipos);
        CBundes3& l = *c.grupo;
        // With 19 clubs a half takes 19 matchdays, because one club rests on each; with 18 clubs
        // it takes 17.
        const int mitad = c.jornadas / 2;
        // These three must stop the test on failure, since the loops below index matchdays,
        // matches and entries with the expected sizes.
        ASSERT_EQ(l.GetNumEquipos(), c.equipos);
        ASSERT_EQ(l.GetNumJornadasLiga(), c.jornadas);
        ASSERT_EQ(l.GetPartidosPorJornada(), 9);
        EXPECT_EQ(l.GetNumFechas(), c.fechas);
        ASSERT_NE(l.GetFecha(c.fechas - 1), nullptr);
        // The reserve date lies before the opening matchday, yet the first date below is still 28
        // July: the reserve date must stay out of the search for the first and last dates.
        EXPECT_EQ(*l.GetFecha(c.fechas - 1), CNXDate(21, 6, 2000)) << "the reserve date";
        EXPECT_EQ(l.GetFecha(c.fechas), nullptr);
        CNXDate f;
        EXPECT_EQ(l.GetPrimeraFecha(f), c.primera);
        EXPECT_EQ(l.GetUltimaFecha(f), c.ultima);
        for (int j = 0; j < 9; ++j) {
            EXPECT_EQ(l.Partido(0, j)->m_nLocal, c.jornada1[static_cast<size_t>(j)].first) << j;
            EXPECT_EQ(l.Partido(0, j)->m_nVisitante, c.jornada1[static_cast<size_t>(j)].second) << j;
        }
        for (const Fila& fila : c.filas)
            for (int j = 0; j < 9; ++j)
                EXPECT_EQ(*l.FechaPartido(fila.jornada, j), fila.fecha) << fila.jornada;
        // Each half: every club at most once a matchday, every pair once; the second half holds the
        // first half's matchdays reversed; in the north every club rests once in each half.
        std::set<std::pair<uint16_t, uint16_t>> todos;
        // The set of ordered pairs spans both halves, while the unordered pairs and the rests
        // start afresh in each half.
        for (int h = 0; h < 2; ++h) {
            std::set<std::pair<uint16_t, uint16_t>> parejas;
            std::map<uint16_t, int> descansos;
            for (int jd = h * mitad; jd < (h + 1) * mitad; ++jd) {
                std::set<uint16_t> juegan;
                for (int j = 0; j < 9; ++j) {
                    const CPartido* p = l.Partido(jd, j);
                    // The insertion fails if the club is already in the set, which catches a club
                    // drawn twice on one matchday.
                    EXPECT_TRUE(juegan.insert(p->m_nLocal).second);
                    EXPECT_TRUE(juegan.insert(p->m_nVisitante).second);
                    // Sorting the two ids makes A-B and B-A the same pair, so a return match
                    // placed in the wrong half leaves the count short. The other set keeps home
                    // and away apart.
                    parejas.insert({std::min(p->m_nLocal, p->m_nVisitante), std::max(p->m_nLocal, p->m_nVisitante)});
                    todos.insert({p->m_nLocal, p->m_nVisitante});
                    EXPECT_EQ(p->m_nEstadio, p->m_nLocal);
                }
                // A club of the group that is missing from the matchday's set rested that day.
                for (int i = 0; i < c.equipos; ++i)
                    if (!juegan.count(l.GetEquipoEntrada(i)))
                        ++descansos[l.GetEquipoEntrada(i)];
            }
            // For 19 clubs 19 x 18 / 2 = 171 pairs, exactly the 19 x 9 matches of a half; for 18
            // clubs 153, or 17 x 9. The full count therefore means that no pair is repeated.
            EXPECT_EQ(static_cast<int>(parejas.size()), c.equipos * (c.equipos - 1) / 2);
            EXPECT_EQ(static_cast<int>(descansos.size()), c.equipos % 2 ? c.equipos : 0);
            for (const auto& [equipo, n] : descansos)
                EXPECT_EQ(n, 1) << equipo;
        }
        EXPECT_EQ(static_cast<int>(todos.size()), c.equipos * (c.equipos - 1));
        for (int jd = 0; jd < mitad; ++jd) {
            // Sets are compared because the order of the matches inside a mirrored matchday may
            // differ: the north opens with 433-472, but its matchday 20 has 472-433 in eighth
            // place.
            std::set<std::pair<uint16_t, uint16_t>> ida, vuelta;
            for (int j = 0; j < 9; ++j) {
                ida.insert({l.Partido(jd, j)->m_nVisitante, l.Partido(jd, j)->m_nLocal});
                vuelta.insert({l.Partido(jd + mitad, j)->m_nLocal, l.Partido(jd + mitad, j)->m_nVisitante});
            }
            EXPECT_EQ(ida, vuelta) << jd;
        }
    }
    // The north's matchday 20 in its own order, 474 resting again.
    const uint16_t md20[9][2] = {{414, 475}, {431, 432}, {443, 455}, {446, 468}, {470, 425},
                                 {458, 467}, {471, 473}, {472, 433}, {476, 469}};
    for (int j = 0; j < 9; ++j) {
        EXPECT_EQ(norte.Partido(19, j)->m_nLocal, md20[j][0]);
        EXPECT_EQ(norte.Partido(19, j)->m_nVisitante, md20[j][1]);
    }
}

// Follows the end of a season from the last matchday to the decider, with the north both clear and
// level at the top and the south level.
TEST_F(Bundes3, ParejaDeAscensoYDesempateDelTitulo)
{
    struct {
        bool norte;
        bool empate;
        CNXDate ultima, creado, fecha;
    } casos[] = {
        {true, false, {9, 6, 2001}, {10, 6, 2001}, {}},
        {true, true, {9, 6, 2001}, {10, 6, 2001}, {11, 6, 2001}},
        {false, true, {27, 5, 2001}, {28, 5, 2001}, {29, 5, 2001}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.norte << c.empate);
        CGrupoAbierto<CBundes3A> norte;
        CGrupoAbierto<CBundes3B> sur;
        // Both branches are cast to the base because the conditional needs one common type.
        CBundes3& l = c.norte ? static_cast<CBundes3&>(norte) : static_cast<CBundes3&>(sur);
        const uint16_t* e = c.norte ? CBundes3A::kEquiposDefecto : CBundes3B::kEquiposDefecto;
        const int n = l.GetNumEquipos();
        // One ground of 25,000 beyond the first two; the first's big ground never serves them.
        m_paises.m_equipos.m_equipos[e[6]].aforo = 25000;
        m_paises.m_equipos.m_equipos[e[0]].aforo = 70000;
        JugarPorOrdenDeEntrada(l);
        // The extra goals keep the first club ahead on goals when the points are level, so it
        // stays first in the table and is the home side of the decider.
        Entre(l, e[0], e[n - 1])->m_nGolesLocal = 3;
        // The first club loses one leg to the second. In the south this turns 102 and 96 points
        // into 99 each; in the north, with 36 matches per club, 108 and 102 become 105 each.
        if (c.empate)
            Entre(l, e[0], e[1])->m_nGolesVisitante = 2;
        // The play pass of the last matchday settles the promoted pair, not the champion.
        EXPECT_TRUE(DiaUltimaJornada(l, c.ultima));
        EXPECT_EQ(l.GetAscendidoGrupo(0), e[0]);
        EXPECT_EQ(l.GetAscendidoGrupo(1), e[1]);
        // The season counts as finished once the promoted pair is known, even with the title open.
        // Code that needs the champion can't rely on this alone.
        EXPECT_TRUE(l.TemporadaTerminada());
        EXPECT_EQ(l.GetCampeon(), 0);
        // A fixed seed makes any random draw for the neutral ground repeat from run to run.
        klb_srand(11);
        Dia(l, c.creado);
        CPartido* p = l.Desempate(0).m_pPartido;
        char texto[32];
        // Without a tie there is no match to look at, so this case ends here and its decider date
        // is left unset in the table.
        if (!c.empate) {
            EXPECT_EQ(p, nullptr);
            EXPECT_EQ(l.GetCampeon(), e[0]);
            EXPECT_EQ(l.GetSubcampeon(), e[1]);
            EXPECT_EQ(l.DescribirFecha(0, c.creado, texto, sizeof texto), nullptr);
            EXPECT_TRUE(l.TerminadaEn(c.creado));
            continue;
        }
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_nLocal, e[0]);
        EXPECT_EQ(p->m_nVisitante, e[1]);
        EXPECT_EQ(p->m_nEstadio, e[6]);
        EXPECT_EQ(l.Desempate(0).m_Fecha, c.fecha) << "the day after it is set up";
        EXPECT_EQ(l.GetCampeon(), 0);
        CNXDate f;
        EXPECT_EQ(l.GetUltimaFecha(f), c.fecha);
        // Unlike the finished flag above, this test by date takes the pending decider into
        // account.
        EXPECT_FALSE(l.TerminadaEn(c.creado));
        EXPECT_STREQ(l.DescribirFecha(0, c.fecha, texto, sizeof texto), tx_comp::TX_DESEMPATE);
        EXPECT_TRUE(l.TienePartido(c.fecha, e[1]));
        CPartido* encontrado = nullptr;
        EXPECT_TRUE(l.BuscarPartido(encontrado, c.fecha, e[0], texto, sizeof texto));
        EXPECT_EQ(encontrado, p);
        // The second wins it: champion, while the promoted pair keeps the table's order.
        EXPECT_TRUE(Dia(l, c.fecha, [&] { p->m_nGolesVisitante = 3; }));
        EXPECT_EQ(l.GetCampeon(), e[1]);
        EXPECT_EQ(l.GetSubcampeon(), e[0]);
        EXPECT_EQ(l.GetAscendidoGrupo(0), e[0]);
        EXPECT_EQ(l.Desempate(0).m_pPartido, nullptr);
        CNXDate despues = c.fecha;
        despues.DiaSiguiente();
        EXPECT_TRUE(l.TerminadaEn(despues));
    }
}

// Judges the same clubs twice, before and after the promoted pair is settled, since the same
// position can meet an objective in an open season and miss it in a settled one.
TEST_F(Bundes3, ObjetivosEnCascada)
{
    CGrupoAbierto<CBundes3A> norte;
    CGrupoAbierto<CBundes3B> sur;
    const uint16_t* en = CBundes3A::kEquiposDefecto;
    const uint16_t* es = CBundes3B::kEquiposDefecto;
    struct {
        bool norte;
        // Positions count from 0. A level-7 club at position 2 in the north meets its objective
        // while the season is open; once settled, only positions 0 and 1 are promoted, so it
        // misses the objective but stays acceptable.
        int posicion, nivel;
        bool cumplidoAbierta, aceptableAbierta, cumplidoCerrada, aceptableCerrada;
    } casos[] = {
        {true, 0, 7, true, true, true, true},      {true, 2, 7, true, true, false, true},
        {true, 8, 7, false, false, false, false},  {true, 12, 9, true, true, true, true},
        {true, 13, 9, true, true, true, true},     {true, 14, 9, true, true, false, true},
        {true, 15, 8, false, true, false, true},   {true, 17, 9, true, true, false, false},
        {true, 18, 8, false, false, false, false}, {false, 1, 7, true, true, true, true},
        {false, 3, 7, false, true, false, true},   {false, 7, 7, false, true, false, true},
        {false, 13, 8, true, true, true, true},    {false, 14, 8, true, true, false, true},
        {false, 16, 9, true, true, false, true},   {false, 5, 4, false, false, false, false},
    };
    std::vector<std::pair<uint16_t, int>> niveles;
    for (const auto& c : casos)
        niveles.push_back({(c.norte ? en : es)[c.posicion], c.nivel});
    Registros(niveles);
    JugarPorOrdenDeEntrada(norte);
    JugarPorOrdenDeEntrada(sur);
    // The open pass has to come first, because playing the last matchday can't be undone on these
    // objects.
    for (int cerrada = 0; cerrada < 2; ++cerrada) {
        if (cerrada) {
            DiaUltimaJornada(norte, CNXDate(9, 6, 2001));
            DiaUltimaJornada(sur, CNXDate(27, 5, 2001));
        }
        ASSERT_EQ(norte.TemporadaTerminada(), cerrada == 1);
        for (const auto& c : casos) {
            CBundes3& l = c.norte ? static_cast<CBundes3&>(norte) : static_cast<CBundes3&>(sur);
            const uint16_t t = (c.norte ? en : es)[c.posicion];
            // The expected values hold only at the listed position, so a table in another order
            // stops the test here.
            ASSERT_EQ(l.GetPosicion(t), c.posicion);
            EXPECT_EQ(l.ObjetivoCumplido(t), cerrada ? c.cumplidoCerrada : c.cumplidoAbierta)
                << c.norte << " " << c.posicion << " " << cerrada;
            EXPECT_EQ(l.ObjetivoAceptable(t), cerrada ? c.aceptableCerrada : c.aceptableAbierta)
                << c.norte << " " << c.posicion << " " << cerrada;
        }
    }
    EXPECT_FALSE(norte.ObjetivoCumplido(es[0])) << "not a participant";
    // The percentages sit on both sides of each limit: 54 still gives level 7, 53 and 52 give
    // level 8, and 51 gives level 9.
    ComprobarNivelesPorcentaje(sur, {{80, 7}, {54, 7}, {53, 8}, {52, 8}, {51, 9}});
    EXPECT_STREQ(norte.GetTextoNivelObjetivo(3), tx_comp::TX_OBJETIVO_2[0]);
    EXPECT_STREQ(norte.GetTextoNivelObjetivo(8), tx_comp::TX_OBJETIVO_2[1]);
    // A level beyond the last text gets the last one.
    EXPECT_STREQ(norte.GetTextoNivel(25), tx_comp::TX_OBJPOS19);
    EXPECT_STREQ(norte.GetTextoNombre(), "Regional Norte");
    EXPECT_STREQ(sur.GetTextoNombreCorto(), "Reg. S.");
    EXPECT_EQ(sur.GetDescriptor().m_nNivel, 3);
    // Both groups are settled by now, so the list isn't empty for want of promoted clubs; they are
    // obtained through GetAscendidoGrupo.
    CListaIdsEquipo lista;
    norte.GetAscendidos(lista);
    EXPECT_EQ(lista.GetNum(), 0) << "the root's list stays empty for the groups";
}

// Saves the north with its decider pending, so that the record has to carry the match and its date
// as well as the promoted pair.
TEST_F(Bundes3, RegistrosYFicheroDeActualizacion)
{
    CGrupoAbierto<CBundes3A> norte;
    JugarPorOrdenDeEntrada(norte);
    Entre(norte, CBundes3A::kEquiposDefecto[0], CBundes3A::kEquiposDefecto[1])->m_nGolesVisitante = 2;
    Entre(norte, CBundes3A::kEquiposDefecto[0], CBundes3A::kEquiposDefecto[18])->m_nGolesLocal = 3;
    DiaUltimaJornada(norte, CNXDate(9, 6, 2001));
    Dia(norte, CNXDate(10, 6, 2001));
    ASSERT_NE(norte.Desempate(0).m_pPartido, nullptr);
    const auto bytes = Registro(norte, "n.sav");
    ASSERT_GT(bytes.size(), 9u);
    EXPECT_TRUE(EtiquetaDeRegistro(bytes, "BUNDES3A"));
    CGrupoAbierto<CBundes3A> copia;
    ASSERT_TRUE(RegistroLeido(copia, "n.sav"));
    ASSERT_NE(copia.Desempate(0).m_pPartido, nullptr);
    EXPECT_EQ(copia.Desempate(0).m_Fecha, CNXDate(11, 6, 2001));
    EXPECT_EQ(copia.GetAscendidoGrupo(1), CBundes3A::kEquiposDefecto[1]);
    // Saving the copy again also covers fields that have no check of their own above.
    EXPECT_EQ(Registro(copia, "n2.sav"), bytes) << "byte for byte";

    // A fresh south group: the pair, the reserve date, then a flag of 0 and a date twice.
    CGrupoAbierto<CBundes3B> sur;
    const auto sin = Registro(sur, "s.sav");
    EXPECT_EQ(std::string(sin.begin(), sin.begin() + 8), "BUNDES3B");
    ASSERT_GT(sin.size(), 18u);
    // The last 18 bytes are two 2-byte ids, a 4-byte date, then twice a flag and a 4-byte date.
    // The first nine end at the first flag; 0xD0, 0x07 is 2000 with the low byte first. The second
    // flag is fifth from the end, and the dates after the flags aren't compared.
    const std::vector<uint8_t> cola(sin.end() - 18, sin.end() - 9);
    EXPECT_EQ(cola, std::vector<uint8_t>({0, 0, 0, 0, 21, 6, 0xD0, 0x07, 0}));
    EXPECT_EQ(sin[sin.size() - 5], 0);

    // The south's record, a tag ending in NUL, a short record: refused, the stream where it was.
    const std::vector<uint8_t> corto = PrimerosBytes(bytes, bytes.size() - 2);
    // The south's record is complete and fails only by its tag. Index 8 is the byte right after
    // the eight letters of BUNDES3A.
    for (const auto& mala : {sin, ConByte(bytes, 8, 0), corto}) {
        Escribir("mala.sav", mala);
        CGrupoAbierto<CBundes3A> otro;
        EXPECT_TRUE(RegistroRechazado(otro, "mala.sav"));
    }

    // The update file: the south group leaves the north's record; the north reads and deletes it.
    Escribir("actliga/FRAN2000.CPT", bytes);
    const auto ruta = m_carpeta / "actliga" / "FRAN2000.CPT";
    CGrupoAbierto<CBundes3B> otroSur;
    // True here doesn't mean that a record was loaded: another group's file also gives true and
    // stays on disk. The south must try first, because the north's reading deletes the file.
    EXPECT_TRUE(otroSur.LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(ruta));
    CGrupoAbierto<CBundes3A> leido;
    EXPECT_TRUE(leido.LeerActualizacion());
    EXPECT_FALSE(std::filesystem::exists(ruta));
    EXPECT_NE(leido.Desempate(0).m_pPartido, nullptr);
    // The file has to be written again, since the successful reading removed it.
    Escribir("actliga/FRAN2000.CPT", corto);
    CGrupoAbierto<CBundes3A> danado;
    EXPECT_FALSE(danado.LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(ruta)) << "a damaged file is kept";
    EXPECT_EQ(danado.GetAscendidoGrupo(0), 0);
}

}  // namespace
