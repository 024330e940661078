// The Portuguese, Scottish, Dutch and Belgian divisions: the factory, identity, the fixed calendars
// against their rules, dates and matchdays, the table order, the deciders with their dates and
// grounds, the European allocation, objectives, evaluation tables and bans.
#include "pequenos_comun.h"
#include "comun/enlace_competiciones_juego.h"

#include <functional>
#include <map>

#include "comun/partido_prueba.h"
#include "core/jugador.h"
#include "platform/win/crt.h"
#include "texts/tx_comp.h"

namespace {

// The fixture adds nothing of its own; it gives these tests a suite name, and the shared helpers
// and club data come from PruebaPequenos.
class LigasPequenos : public PruebaPequenos {};

TEST_F(LigasPequenos, LaFabricaCreaOchoDivisionesYCuatroCopas)
{
    // The key is the id handed to the factory and the value is the label the created division must
    // carry, so one row ties an id to its country and tier.
    const std::map<int32_t, const char*> clases = {
        {1018, "PORTUG1"}, {1019, "PORTUG2"}, {1020, "ESCOCI1"}, {1021, "ESCOCI2"},
        {1022, "HOLAND1"}, {1023, "HOLAND2"}, {1024, "BELGIC1"}, {1025, "BELGIC2"}};
    for (const auto& [id, etiqueta] : clases) {
        // The factory takes the id by address and hands back an object that the unique_ptr
        // deletes. The cast checks the real type behind the base pointer, and the assertion has to
        // stop the test on null because the next lines dereference the result.
        std::unique_ptr<CCompeticion> c(CrearCompeticion(&id));
        auto* liga = dynamic_cast<CLigaPais*>(c.get());
        ASSERT_NE(liga, nullptr) << id;
        EXPECT_EQ(liga->GetId(), id);
        EXPECT_STREQ(liga->Datos().m_szEtiqueta, etiqueta);
        EXPECT_TRUE(liga->EsLiga(0));
    }
    for (int32_t id : {3007, 3008, 3009, 3010}) {
        std::unique_ptr<CCompeticion> c(CrearCompeticion(&id));
        ASSERT_NE(dynamic_cast<CCopaPais*>(c.get()), nullptr) << id;
        EXPECT_EQ(c->GetId(), id);
    }
    std::unique_ptr<CCompeticion> e1(CrearCompeticion(&CEscoci1::kId));
    EXPECT_NE(dynamic_cast<CEscociBase*>(e1.get()), nullptr);
    // The countries not played: the leagues are stubs, the cups do not exist.
    ComprobarStubSinLigasExtranjeras<CLigaPais>(CPortug1::kId, CCopaPortug::kId);
}

TEST_F(LigasPequenos, IdentidadLimitesYNombres)
{
    // The eight divisions are built directly, without the factory. The table below keeps raw
    // pointers to them, so they must be declared before it and outlive the loop.
    CPortug1 p1;
    CPortug2 p2;
    CEscoci1 e1;
    CEscoci2 e2;
    CHoland1 h1;
    CHoland2 h2;
    CBelgic1 b1;
    CBelgic2 b2;
    struct {
        CLigaPais* liga;
        int pais, nivel, equipos;
        // The squad limit and the line-up limit are separate values. Only the two Portuguese rows
        // differ here: 6 and 5 foreigners in the squad, with 4 in the line-up for both.
        int limitePlantilla, limiteAlineacion;
        const char* textoPlantilla;
        const char* nombre;
        const char* campeon;
    } casos[] = {
        {&p1, 47, 1, 18, 6, 4, tx_comp::TX_ERROR_EXTR_6, tx_comp::TX_PORTUGAL1_NAME, "graficos\\campeon\\ligapor_es_fon.jpg"},
        {&p2, 47, 2, 18, 5, 4, tx_comp::TX_ERROR_EXTR_5, tx_comp::TX_PORTUGAL2_NAME, "graficos\\campeon\\ligapor_es_fon.jpg"},
        {&e1, 19, 1, 12, 0xFFFF, 0xFFFF, tx_comp::TX_ERROR_EXTR_4, tx_comp::TX_ESCOCIA1_NAME, "graficos\\campeon\\ligaesc_es_fon.jpg"},
        {&e2, 19, 2, 10, 0xFFFF, 0xFFFF, tx_comp::TX_ERROR_EXTR_4, tx_comp::TX_ESCOCIA2_NAME, "graficos\\campeon\\ligaesc_es_fon.jpg"},
        {&h1, 27, 1, 18, 0xFFFF, 0xFFFF, tx_comp::TX_ERROR_EXTR_4, tx_comp::TX_HOLANDA1_NAME, "graficos\\campeon\\ligahol_es_fon.jpg"},
        {&h2, 27, 2, 18, 0xFFFF, 0xFFFF, tx_comp::TX_ERROR_EXTR_4, tx_comp::TX_HOLANDA2_NAME, "graficos\\campeon\\ligahol_es_fon.jpg"},
        {&b1, 12, 1, 18, 0xFFFF, 0xFFFF, tx_comp::TX_ERROR_EXTR_4, tx_comp::TX_BELGICA1_NAME, "graficos\\campeon\\ligabel_es_fon.jpg"},
        {&b2, 12, 2, 18, 0xFFFF, 0xFFFF, tx_comp::TX_ERROR_EXTR_4, tx_comp::TX_BELGICA2_NAME, "graficos\\campeon\\ligabel_es_fon.jpg"},
    };
    for (auto& c : casos) {
        CLigaPais& l = *c.liga;
        SCOPED_TRACE(l.GetId());
        const CDescriptorCompeticion& d = l.GetDescriptor();
        EXPECT_EQ(d.m_nArea, 8);
        EXPECT_EQ(d.m_nRegion, 16);
        EXPECT_EQ(d.m_nPais, c.pais);
        EXPECT_EQ(d.m_bLiga, 1);
        EXPECT_EQ(d.m_bEliminatoria, 0);
        EXPECT_EQ(d.m_nNivel, c.nivel);
        EXPECT_EQ(l.GetNumEquipos(), c.equipos);
        EXPECT_EQ(l.GetLimiteExtranjerosPlantilla(), c.limitePlantilla);
        EXPECT_EQ(l.GetLimiteExtranjerosAlineacion(), c.limiteAlineacion);
        EXPECT_EQ(l.GetTextoLimitePlantilla(), c.textoPlantilla);
        // The line-up text is the same constant for all eight divisions, while the squad text
        // varies by row, so only the latter needs a column in the table.
        EXPECT_EQ(l.GetTextoLimiteAlineacion(), tx_comp::TX_ERROR_EXTR_ALI4);
        EXPECT_EQ(l.GetTextoNombre(), c.nombre);
        EXPECT_STREQ(l.GetImagenCampeon(0), c.campeon);
        EXPECT_EQ(l.CrearPaginaClasificacion(0), nullptr) << "the league pages come later";
        EXPECT_EQ(l.CrearPaginaPrincipal(0), nullptr);
        // After construction the table is the list order; the name order sorts "CLUB nnn".
        EXPECT_EQ(l.GetPosicion(l.Datos().m_pEquipos[0]), 0);
        // Ids within one division have the same number of digits, so name order and id order
        // coincide and ascending ids prove the sort. The strict comparison also catches a club
        // listed twice.
        for (int i = 1; i < l.GetNumEquipos(); ++i)
            EXPECT_LT(l.GetEquipo(i - 1), l.GetEquipo(i));
        CEsquemaColores esquema;
        l.GetEsquemaColores(esquema);
        EXPECT_EQ(esquema.m_anColor[0], 0xA6CAF0u);
        EXPECT_EQ(esquema.m_anColor[13], 0x80u);
    }
    EXPECT_STREQ(p1.GetImagenTrofeoMedia(0), "Graficos\\copas\\med\\liga_Portugal.bmp");
    EXPECT_STREQ(h2.GetImagenCalendarioGrande(0), "Graficos\\copas\\calendario\\big\\liga_Holandesa_big.bmp");
    // A name that does not fit (no room for the terminator) is not copied.
    const size_t largo = std::strlen(tx_comp::TX_ESCOCIA1_NAME);
    // The buffer starts as "x" so that a refused copy can be told from one that wrote an empty or
    // cut text.
    char buffer[64] = "x";
    // The size passed equals the text length, one byte short of what the terminator needs. One
    // more, as in the last call, is the smallest size that succeeds.
    EXPECT_EQ(e1.GetNombre(buffer, static_cast<int>(largo)), nullptr);
    EXPECT_STREQ(buffer, "x");
    EXPECT_STREQ(e1.GetNombre(buffer, static_cast<int>(largo) + 1), tx_comp::TX_ESCOCIA1_NAME);
}

// The rotation that builds the first half of an 18-club list from a team order q.
std::vector<std::vector<std::pair<uint16_t, uint16_t>>> Rotacion(const std::vector<uint16_t>& q)
{
    // For n clubs (n must be even) there are h = n/2 matches on each of M = n - 1 matchdays: 9 and
    // 17 for 18 clubs. H holds the home clubs and A the visitors. Both are indexed from 1, which
    // is why they are one row and one column larger and index 0 stays unused.
    const int n = static_cast<int>(q.size()), h = n / 2, M = n - 1;
    std::vector<std::vector<uint16_t>> H(M + 1, std::vector<uint16_t>(h + 1)), A = H;
    // Matchday 1 pairs neighbours in q: q[0] at home to q[1], q[2] to q[3], up to q[16] against
    // q[17]. For CPortug1 that starts with 608 v 613 and ends with 609 v 604.
    for (int j = 1; j <= h; ++j) {
        H[1][j] = q[2 * j - 2];
        A[1][j] = q[2 * j - 1];
    }
    for (int m = 2; m <= M; ++m) {
        // On even matchdays the previous visitors play at home in the same column, and the
        // previous home clubs move one column on, the last wrapping round to the first. For
        // CPortug1, matchday 2 is 613 v 609, 606 v 608 and so on, ending with 604 v 602.
        if (m % 2 == 0) {
            for (int j = 1; j <= h; ++j)
                H[m][j] = A[m - 1][j];
            A[m][1] = H[m - 1][h];
            for (int j = 2; j <= h; ++j)
                A[m][j] = H[m - 1][j - 1];
        } else {
            // On odd matchdays the first home club and the last visitor keep their places while
            // the rest shift. For CPortug1, matchday 3 opens with 613 v 606, then 608 v 603, and
            // closes with 609 v 602.
            H[m][1] = H[m - 1][1];
            for (int j = 2; j <= h - 1; ++j)
                H[m][j] = A[m - 1][j];
            H[m][h] = A[m - 1][1];
            for (int j = 1; j <= h - 1; ++j)
                A[m][j] = H[m - 1][j + 1];
            A[m][h] = A[m - 1][h];
        }
    }
    // Two matches change ground at the end: the first of matchday M - 1 and the last of matchday
    // M. This has to wait until the loop is done, because matchday M is derived from M - 1 and
    // would otherwise inherit the first swap.
    std::swap(H[M - 1][1], A[M - 1][1]);
    std::swap(H[M][h], A[M][h]);
    // The result goes back to counting from 0: r[0] is matchday 1, and each pair is home club,
    // then visitor.
    std::vector<std::vector<std::pair<uint16_t, uint16_t>>> r(M);
    for (int m = 1; m <= M; ++m)
        for (int j = 1; j <= h; ++j)
            r[m - 1].push_back({H[m][j], A[m][j]});
    return r;
}

TEST_F(LigasPequenos, LasListasDe18SiguenLaRotacion)
{
    CPortug1 p1;
    CPortug2 p2;
    CHoland1 h1;
    CHoland2 h2;
    CBelgic1 b1;
    CBelgic2 b2;
    struct {
        CLigaPais* liga;
        // The order q is read off matchday 1, home club and visitor in turn, and is all that
        // Rotacion needs to rebuild the other 16 matchdays of the half.
        std::vector<uint16_t> q;
        std::vector<std::pair<uint16_t, uint16_t>> excepciones;  // matchday 15, home first
    } casos[] = {
        {&p1, {608, 613, 622, 606, 601, 603, 625, 607, 612, 624, 611, 621, 623, 610, 602, 605, 609, 604}, {}},
        {&p2, {632, 631, 618, 615, 629, 616, 634, 626, 628, 633, 630, 635, 636, 627, 619, 614, 617, 637}, {}},
        {&h1, {805, 815, 803, 813, 812, 814, 804, 810, 817, 822, 806, 811, 801, 808, 802, 818, 807, 809},
         {{818, 808}, {803, 807}}},
        {&h2, {825, 833, 816, 831, 823, 835, 821, 830, 827, 829, 837, 826, 832, 836, 834, 820, 828, 824},
         {{816, 828}, {820, 836}}},
        {&b1, {870, 859, 872, 863, 865, 851, 874, 854, 861, 867, 852, 864, 856, 866, 873, 871, 862, 853}, {}},
        {&b2, {886, 879, 860, 887, 888, 857, 885, 875, 858, 880, 876, 878, 877, 868, 883, 882, 884, 881}, {}},
    };
    for (auto& c : casos) {
        CLigaPais& l = *c.liga;
        SCOPED_TRACE(l.GetId());
        // These counts must hold before the loops, which read 17 + 17 matchdays of 9 matches by
        // index.
        ASSERT_EQ(l.GetNumJornadasLiga(), 34);
        ASSERT_EQ(l.GetPartidosPorJornada(), 9);
        auto regla = Rotacion(c.q);
        // Index 14 is matchday 15. The rule must contain the pair the other way round, and it is
        // replaced by the listed one: for CHoland1 the rule gives 808 v 818 and the calendar has
        // 818 at home.
        for (const auto& [local, visitante] : c.excepciones) {
            auto& dia = regla[14];
            auto it = std::find(dia.begin(), dia.end(), std::make_pair(visitante, local));
            ASSERT_NE(it, dia.end()) << "the rule gives the other way round";
            *it = {local, visitante};
        }
        std::set<std::pair<uint16_t, uint16_t>> pares;
        // Matchdays are compared as sets, so the order of the matches within a day does not
        // matter. The second half is collected visitor first, which lets the same expected set
        // serve for matchday m and for its mirror 17 later.
        for (int m = 0; m < 17; ++m) {
            std::set<std::pair<uint16_t, uint16_t>> esperado(regla[m].begin(), regla[m].end()), ida, vuelta;
            for (int j = 0; j < 9; ++j) {
                ida.insert({l.Partido(m, j)->m_nLocal, l.Partido(m, j)->m_nVisitante});
                vuelta.insert({l.Partido(m + 17, j)->m_nVisitante, l.Partido(m + 17, j)->m_nLocal});
                pares.insert(std::minmax(l.Partido(m, j)->m_nLocal, l.Partido(m, j)->m_nVisitante));
                // The second half: one date for the whole matchday, the home club's ground.
                EXPECT_EQ(*l.FechaPartido(m + 17, j), *l.FechaPartido(m + 17, 0));
                EXPECT_EQ(l.Partido(m + 17, j)->m_nEstadio, l.Partido(m + 17, j)->m_nLocal);
            }
            EXPECT_EQ(ida, esperado) << "matchday " << m + 1;
            EXPECT_EQ(vuelta, esperado) << "matchday " << m + 18 << " mirrors " << m + 1;
        }
        // The first half has 17 x 9 = 153 matches, and 18 clubs form 18 x 17 / 2 = 153 pairs.
        // Pairs are stored smaller id first, so a repeated meeting at either ground would leave
        // the set short.
        EXPECT_EQ(pares.size(), 153u) << "each pair once a half";
    }
    // Portugal's second division lists its matches in place order.
    EXPECT_EQ(p2.Partido(0, 0)->m_nLocal, 632);
    // The first home club and the last visitor of q sit in the first and last match, so here the
    // position within the matchday is checked too, which the set comparison above cannot do.
    EXPECT_EQ(p2.Partido(0, 8)->m_nVisitante, 637);
    // The exceptions come back mirrored on matchday 32.
    std::set<std::pair<uint16_t, uint16_t>> md32;
    // Matchday 15 + 17 = 32 is index 31. The exception 818 v 808 therefore returns as 808 v 818.
    for (int j = 0; j < 9; ++j)
        md32.insert({h1.Partido(31, j)->m_nLocal, h1.Partido(31, j)->m_nVisitante});
    EXPECT_TRUE(md32.count({808, 818}) && md32.count({807, 803}));
}

TEST_F(LigasPequenos, LasListasEscocesasSiguenSusPatrones)
{
    CEscoci1 e1;
    CEscoci2 e2;
    // Matchdays 1 and 2 as listed.
    const std::set<std::pair<uint16_t, uint16_t>> md1 = {{1259, 1252}, {1260, 1255}, {1251, 1261},
                                                         {1256, 1254}, {1253, 1262}, {1263, 1258}};
    const std::set<std::pair<uint16_t, uint16_t>> md2e2 = {{1271, 1257}, {1269, 1265}, {1267, 1268},
                                                           {1264, 1272}, {1270, 1266}};
    // Collects one matchday as a set of pairs. With invertida the visitor goes first, so a
    // matchday and its return with the grounds exchanged give equal sets.
    auto jornada = [](CLigaPais& l, int m, bool invertida) {
        std::set<std::pair<uint16_t, uint16_t>> s;
        for (int j = 0; j < l.GetPartidosPorJornada(); ++j) {
            const CPartido& p = *l.Partido(m, j);
            s.insert(invertida ? std::make_pair(p.m_nVisitante, p.m_nLocal) : std::make_pair(p.m_nLocal, p.m_nVisitante));
        }
        return s;
    };
    EXPECT_EQ(jornada(e1, 0, false), md1);
    EXPECT_EQ(jornada(e2, 1, false), md2e2);
    // Twelve clubs need 11 matchdays to meet once, and three rounds make 33. Ten clubs need 9, and
    // four rounds make 36.
    ASSERT_EQ(e1.GetNumJornadasLiga(), 33);
    ASSERT_EQ(e2.GetNumJornadasLiga(), 36);
    // First division: 11 + k is base k the other way round, 22 + k base k as it stands.
    for (int k = 0; k < 11; ++k) {
        // For k = 0, index 11 (matchday 12) is matchday 1 with the grounds exchanged, and index 22
        // (matchday 23) is matchday 1 again as it was.
        EXPECT_EQ(jornada(e1, 11 + k, true), jornada(e1, k, false)) << k;
        EXPECT_EQ(jornada(e1, 22 + k, false), jornada(e1, k, false)) << k;
    }
    // Second division: the three later blocks by their patterns.
    const int vuelta2[9] = {1, 2, 4, 5, 7, 6, 9, 8, 3}, vuelta3[9] = {1, 5, 4, 6, 7, 8, 9, 3, 2},
              vuelta4[9] = {4, 5, 7, 6, 9, 1, 2, 3, 8};
    // The patterns hold matchday numbers from 1, hence the - 1, and each is a permutation of 1 to
    // 9, so a block repeats the whole first round. For k = 2, vuelta2 gives 4: index 11, matchday
    // 12, is matchday 4 with the grounds exchanged.
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(jornada(e2, 9 + k, true), jornada(e2, vuelta2[k] - 1, false)) << k;
        // This block keeps the grounds of the first round while the second and fourth exchange
        // them; that is what gives each pair two matches at either ground.
        EXPECT_EQ(jornada(e2, 18 + k, false), jornada(e2, vuelta3[k] - 1, false)) << k;
        EXPECT_EQ(jornada(e2, 27 + k, true), jornada(e2, vuelta4[k] - 1, false)) << k;
    }
    // Every pair three times (first division) or four times, twice at each ground (second); home
    // counts 16 and 17 (six clubs each) and 18.
    struct {
        CLigaPais* liga;
        int veces;
        // The home counts are kept without saying which club has which. They must add up to the
        // matches played: 6 x 16 + 6 x 17 = 198 = 33 x 6 for the first division, and 10 x 18 = 180
        // = 36 x 5 for the second.
        std::multiset<int> casa;
    } casos[] = {{&e1, 3, {16, 16, 16, 16, 16, 16, 17, 17, 17, 17, 17, 17}},
                 {&e2, 4, {18, 18, 18, 18, 18, 18, 18, 18, 18, 18}}};
    for (auto& c : casos) {
        CLigaPais& l = *c.liga;
        // The first map ignores who is at home (smaller id first) and counts meetings; the second
        // is keyed by home club and visitor and counts matches at one ground.
        std::map<std::pair<uint16_t, uint16_t>, int> pares, sentido;
        std::map<uint16_t, int> casa;
        for (int m = 0; m < l.GetNumJornadasLiga(); ++m) {
            std::set<uint16_t> dia;
            for (int j = 0; j < l.GetPartidosPorJornada(); ++j) {
                const CPartido& p = *l.Partido(m, j);
                dia.insert(p.m_nLocal);
                dia.insert(p.m_nVisitante);
                ++pares[std::minmax(p.m_nLocal, p.m_nVisitante)];
                ++sentido[{p.m_nLocal, p.m_nVisitante}];
                ++casa[p.m_nLocal];
            }
            // A matchday has exactly two places for every two clubs, so as many different ids as
            // clubs means that nobody plays twice or rests.
            EXPECT_EQ(static_cast<int>(dia.size()), l.GetNumEquipos()) << m;
        }
        // Only pairs that occur are in the map, but none can be missing: 198 matches at three a
        // pair make 66 = 12 x 11 / 2 pairs, and 180 at four make 45 = 10 x 9 / 2.
        for (const auto& [par, n] : pares)
            EXPECT_EQ(n, c.veces) << par.first << "-" << par.second;
        // The split by ground is checked only with four meetings, since three cannot be divided
        // evenly between two grounds.
        if (c.veces == 4) {
            for (const auto& [par, n] : sentido)
                EXPECT_EQ(n, 2) << par.first << "-" << par.second;
        }
        std::multiset<int> cuentas;
        for (const auto& [t, n] : casa)
            cuentas.insert(n);
        EXPECT_EQ(cuentas, c.casa);
    }
}

TEST_F(LigasPequenos, FechasYJornadas)
{
    CPortug1 p1;
    CEscoci1 e1;
    CEscoci2 e2;
    CHoland1 h1;
    CBelgic2 b2;
    // The day after the matchday's date.
    EXPECT_EQ(p1.GetFechaJornadaLiga(0), CNXDate(21, 8, 2000));
    struct {
        CLigaPais* liga;
        // The number of dates is one per match plus the tie-break date: 34 x 9 + 1 = 307, 33 x 6 +
        // 1 = 199 and 36 x 5 + 1 = 181.
        int fechas;
        CNXDate primera, ultima, desempate;
    } casos[] = {
        {&p1, 307, {20, 8, 2000}, {27, 5, 2001}, {3, 6, 2001}},
        {&e1, 199, {29, 7, 2000}, {7, 4, 2001}, {14, 4, 2001}},
        {&e2, 181, {5, 8, 2000}, {12, 5, 2001}, {19, 5, 2001}},
        {&h1, 307, {11, 8, 2000}, {19, 5, 2001}, {31, 5, 1999}},
        {&b2, 307, {23, 8, 2000}, {6, 5, 2001}, {13, 5, 2001}},
    };
    for (auto& c : casos) {
        CLigaPais& l = *c.liga;
        SCOPED_TRACE(l.GetId());
        EXPECT_EQ(l.GetNumFechas(), c.fechas);
        CNXDate f;
        // The Dutch row has a tie-break date in 1999, before its season, and still expects 11
        // August 2000 here, so the first date comes from the matches alone.
        EXPECT_EQ(l.GetPrimeraFecha(f), c.primera);
        EXPECT_EQ(l.GetUltimaFecha(f), c.ultima) << "never the tie-break date itself";
        ASSERT_NE(l.GetFecha(c.fechas - 1), nullptr);
        // The tie-break date takes the last index, after the dates of all the matches. One index
        // further, or a negative one, must give null.
        EXPECT_EQ(*l.GetFecha(c.fechas - 1), c.desempate);
        EXPECT_EQ(l.GetFecha(c.fechas), nullptr);
        EXPECT_EQ(l.GetFecha(-1), nullptr);
        // With no match played there is no completed matchday to point at, and the answer is -1,
        // as index 0 would mean matchday 1.
        EXPECT_EQ(l.GetPrimeraJornadaPendiente(), -1);
    }
    // Belgium's second division plays matchdays 20 and 21 on Tuesdays after 22 to 24.
    struct {
        CNXDate desde, hasta;
        // Matchdays are indices from 0 here: 19 and 20 are matchdays 20 and 21, and 25 is matchday
        // 26.
        int jornada;
    } belgas[] = {{{14, 1, 2001}, {20, 2, 2001}, 19}, {{21, 2, 2001}, {27, 2, 2001}, 20}, {{28, 2, 2001}, {3, 3, 2001}, 25}};
    // Both ends of a span are included: the loop stops only once hasta lies before d. DiaSiguiente
    // moves d itself on by a day.
    for (auto& c : belgas)
        for (CNXDate d = c.desde; !(c.hasta < d); d.DiaSiguiente())
            EXPECT_EQ(b2.GetJornadaDeFechaLiga(d), c.jornada) << d.GetDay() << "/" << d.GetMonth();
    // Dates outside the season are clamped: before it the answer is the first matchday, after it
    // the last, index 33.
    EXPECT_EQ(b2.GetJornadaDeFechaLiga(CNXDate(1, 7, 2000)), 0);
    EXPECT_EQ(b2.GetJornadaDeFechaLiga(CNXDate(1, 7, 2001)), 33);
    // 18 February 2001 with matchdays 22 to 24 played and 20 and 21 not: the last complete run ends
    // at matchday 19.
    {
        Abierta<CBelgic2> b;
        for (int m = 0; m < 34; ++m)
            if (m < 19 || (m >= 21 && m <= 23))
                for (int j = 0; j < 9; ++j)
                    b.Partido(m, j)->m_bJugado = 1;
        EXPECT_EQ(b.GetPrimeraJornadaPendiente(), 18);
    }
    char texto[64];
    EXPECT_STREQ(p1.DescribirFecha(0, CNXDate(20, 8, 2000), texto, sizeof texto), "Jornada 1");
    // "Jornada 1" needs 10 bytes with its terminator; with 5 the call returns null.
    EXPECT_EQ(p1.DescribirFecha(0, CNXDate(20, 8, 2000), texto, 5), nullptr);
    // Too small a buffer for the matchday text: no text and no match although the club plays.
    CPartido* partido = reinterpret_cast<CPartido*>(&texto);
    const uint16_t local = p1.Partido(0, 0)->m_nLocal;
    // The pointer enters as a non-null marker that is never dereferenced. That separates two kinds
    // of failure: a text that does not fit sets it to null, while a day without a match leaves it
    // untouched.
    EXPECT_FALSE(p1.BuscarPartido(partido, CNXDate(20, 8, 2000), local, texto, 5));
    EXPECT_EQ(partido, nullptr);
    // The marker has to be set again because the previous call cleared the pointer.
    partido = reinterpret_cast<CPartido*>(&texto);
    EXPECT_FALSE(p1.BuscarPartido(partido, CNXDate(21, 8, 2000), local, texto, sizeof texto));
    EXPECT_EQ(partido, reinterpret_cast<CPartido*>(&texto)) << "left as it was";
    // The same date and club with a large enough buffer succeed, which shows that only the size
    // made the first call fail.
    EXPECT_TRUE(p1.BuscarPartido(partido, CNXDate(20, 8, 2000), local, texto, sizeof texto));
    EXPECT_EQ(partido, p1.Partido(0, 0));
    EXPECT_FALSE(p1.TienePartido(CNXDate(20, 8, 2000), 9999));
    // The status while matchday 5 of 34 is played, then at the end.
    p1.ProcesarFecha(*p1.FechaPartido(4, 0), false);
    char estado[256] = "";
    p1.AnadirEstado(estado, 0, 0);
    EXPECT_STREQ(estado, " JORNADA = 5");
    // Released: the tie-break date alone.
    p1.PrepararTemporada(true);
    // After the release the matches no longer count towards the dates, so 307 falls to 1. The
    // queries must cope with this empty state: a default date and -1 in place of an index. It
    // comes last in the test because p1 has no calendar from here on.
    EXPECT_EQ(p1.GetNumFechas(), 1);
    CNXDate f;
    EXPECT_EQ(p1.GetPrimeraFecha(f), CNXDate());
    EXPECT_EQ(p1.GetJornadaDeFechaLiga(CNXDate(1, 1, 2001)), -1);
    EXPECT_EQ(p1.GetPrimeraJornadaPendiente(), -1);
}

TEST_F(LigasPequenos, OrdenDeLaTabla)
{
    Abierta<CPortug1> l;
    const uint16_t a = 601, b = 602, c = 603;
    // Builds every score as a pair of int, so that the branches of the conditional expressions and
    // the returns of a lambda share one type.
    auto par = [](int x, int y) { return std::make_pair(x, y); };
    ComprobarOrdenTabla(l, {a, b, c}, {
        // a and b win all their home matches, a 1-0, b 3-2: level on points, b more goals, a better difference.
        {"goals scored before goal difference",
         [&](uint16_t h, uint16_t) { return h == a ? par(1, 0) : (h == b ? par(3, 2) : par(0, 0)); }, {1, 0, -1}},
        // a, b, c win at home 2-1, except that b beats a 4-1 and a beats b 1-0 ... only the mutual
        // matches separate them: b's difference against a is +2 at home, a's +1.
        {"mutual goal difference",
         [&](uint16_t h, uint16_t v) {
             // The two mutual matches end 3-0 and 2-1, both won by the home side, so points stay
             // level and b leads 4-2 over the two. Against the other clubs a and b have identical
             // results.
             if (h == b && v == a)
                 return par(3, 0);
             if (h == a && v == b)
                 return par(2, 1);
             if (h == a || h == b)
                 return par(2, 1);
             return par(0, 0);
         },
         {1, 0, -1}},
    });
    // All level: the higher drawn number first, and the numbers are all different.
    JugarLiga(l, [](uint16_t, uint16_t) { return std::make_pair(0, 0); });
    CListaIdsEquipo t;
    l.OrdenFinal(t);
    // The drawn numbers are stored in entry order, not in table order, so they are first mapped to
    // their clubs before the table is walked.
    std::map<uint16_t, int> clave;
    for (int i = 0; i < 18; ++i)
        clave[l.GetEquipoEntrada(i)] = l.m_aAzar[i];
    EXPECT_EQ(std::set<int>({clave[601], clave[602]}).size(), 2u);
    // The strict comparison between neighbours proves both things at once: the table descends by
    // drawn number, and no two of the 18 numbers are equal.
    for (int i = 1; i < t.GetNum(); ++i)
        EXPECT_GT(clave[t[i - 1]], clave[t[i]]) << i;
}

TEST_F(LigasPequenos, DesempatesConSusFechasYEstadios)
{
    // Two grounds large enough in each division.
    for (uint16_t t : {606, 607})
        m_paises.m_equipos.m_equipos[t].aforo = 45000;
    // Capacities must be set before a decider is created, since that is when its ground is chosen.
    // 45,000 meets the 40,000 wanted in a first division, and 26,000 meets the 25,000 of the
    // second.
    for (uint16_t t : {627, 628})
        m_paises.m_equipos.m_equipos[t].aforo = 26000;
    Abierta<CPortug1> l;
    JugarLiga(l, [](uint16_t, uint16_t) { return std::make_pair(1, 1); });
    CListaIdsEquipo t;
    l.OrdenFinal(t);
    // All level: the title decider first v second and the relegation decider 16th v 15th, for the
    // tie-break date since the season ends before it.
    klb_srand(5);
    const CNXDate despues(28, 5, 2001), desempate(3, 6, 2001);
    *CContextoJuego::m_pFechaActual = despues;
    EXPECT_TRUE(l.ProcesarFecha(despues, true));
    // In this test slot 0 carries the decider for the title or the runner-up, slot 1 the one for
    // promotion and slot 2 the one for relegation.
    CPartido* titulo = l.Desempate(0).m_pPartido;
    CPartido* descenso = l.Desempate(2).m_pPartido;
    ASSERT_TRUE(titulo && descenso);
    EXPECT_EQ(titulo->m_nLocal, t[0]);
    EXPECT_EQ(titulo->m_nVisitante, t[1]);
    EXPECT_EQ(descenso->m_nLocal, t[15]);
    EXPECT_EQ(descenso->m_nVisitante, t[14]);
    // The ground must be neutral. Two grounds are made large enough so that one is left when the
    // club of the other is itself in the match.
    for (CPartido* p : {titulo, descenso}) {
        EXPECT_TRUE(p->m_nEstadio == 606 || p->m_nEstadio == 607) << p->m_nEstadio;
        EXPECT_NE(p->m_nEstadio, p->m_nLocal);
        EXPECT_NE(p->m_nEstadio, p->m_nVisitante);
    }
    EXPECT_EQ(l.Desempate(0).m_Fecha, desempate);
    EXPECT_EQ(l.Desempate(2).m_Fecha, desempate);
    CNXDate f;
    // Without a decider the last date was 27 May 2001, that of the last matchday. Once a decider
    // exists, its date becomes the last one.
    EXPECT_EQ(l.GetUltimaFecha(f), desempate);
    char texto[64];
    EXPECT_STREQ(l.DescribirFecha(0, desempate, texto, sizeof texto), tx_comp::TX_DESEMPATE);
    EXPECT_TRUE(l.TienePartido(desempate, t[14]));
    // Both deciders on their day, title first: the visitors win the title decider, the home side
    // of the relegation decider wins, so its visitor goes down with the last two.
    const uint16_t titLocal = titulo->m_nLocal, titVisitante = titulo->m_nVisitante;
    // The ids are copied now because the slots are emptied once the deciders are played, and the
    // match pointers must not be read after that.
    const uint16_t desVisitante = descenso->m_nVisitante;
    EXPECT_TRUE(Dia(l, desempate, [&] {
        titulo->m_nGolesVisitante = 2;
        descenso->m_nGolesLocal = 1;
    }));
    // The decider overrides the table: t[1] wins away and becomes champion, and t[0] drops to
    // runner-up.
    EXPECT_EQ(l.GetCampeon(), titVisitante);
    EXPECT_EQ(l.GetSubcampeon(), titLocal);
    EXPECT_TRUE(l.TituloDecidido());
    EXPECT_EQ(l.GetPlazasUEFA(), 2);
    // Relegated clubs are entered from the bottom up: 18th, 17th, then the loser of the decider.
    // Here that is t[14], the club that finished 15th, although the table had it above t[15].
    EXPECT_EQ(l.GetDescendido(0), t[17]);
    EXPECT_EQ(l.GetDescendido(1), t[16]);
    EXPECT_EQ(l.GetDescendido(2), desVisitante);
    EXPECT_EQ(l.Desempate(0).m_pPartido, nullptr);
    EXPECT_EQ(l.Desempate(2).m_pPartido, nullptr);
    // A clear champion with the second and third level: the runner-up decider, second v third,
    // created on the same pass as the champion is set; the Dutch date falls the next day.
    Abierta<CHoland1> h;
    // 805 wins its 17 home matches and draws the rest, while the other clubs draw among themselves
    // and lose once. That leaves one clear champion and 17 clubs level behind it.
    JugarLiga(h, [&](uint16_t a, uint16_t) { return std::make_pair(a == 805 ? 1 : 0, 0); });
    CListaIdsEquipo th;
    h.OrdenFinal(th);
    ASSERT_EQ(th[0], 805);
    h.ProcesarFecha(despues, true);
    EXPECT_EQ(h.GetCampeon(), 805);
    // An id of 0 stands for a place not yet settled; it stays so until the decider has been
    // played.
    EXPECT_EQ(h.GetSubcampeon(), 0);
    EXPECT_FALSE(h.TituloDecidido()) << "announced only once the runner-up is known";
    ASSERT_NE(h.Desempate(0).m_pPartido, nullptr);
    EXPECT_EQ(h.Desempate(0).m_pPartido->m_nLocal, th[1]);
    EXPECT_EQ(h.Desempate(0).m_pPartido->m_nVisitante, th[2]);
    // The Dutch tie-break date, 31 May 1999, has already passed on 28 May 2001, so the match is
    // set for the day after the current date.
    EXPECT_EQ(h.Desempate(0).m_Fecha, CNXDate(29, 5, 2001));
    // No ground of the division reaches 40,000: 10,000 draws, the last one taken whatever it is.
    EXPECT_NE(h.Desempate(0).m_pPartido->m_nEstadio, 0);
    // Second division: a clear first and second, and the third and fourth level: the promotion
    // decider third v fourth at a ground of at least 25,000.
    Abierta<CPortug2> s;
    // 632 wins its 17 home matches and also at 631, 18 in all; 631 wins 16; the others win none
    // and draw among themselves. The first two places are clear and everything from third down is
    // level.
    JugarLiga(s, [&](uint16_t a, uint16_t b) {
        if (a == 631 && b == 632)
            return std::make_pair(0, 1);
        return std::make_pair(a == 632 ? 3 : (a == 631 ? 2 : 0), 0);
    });
    CListaIdsEquipo ts;
    s.OrdenFinal(ts);
    EXPECT_FALSE(s.ProcesarFecha(despues, true)) << "setting a decider up plays nothing";
    EXPECT_EQ(s.GetCampeon(), 632);
    EXPECT_EQ(s.GetSubcampeon(), 631);
    ASSERT_NE(s.Desempate(1).m_pPartido, nullptr);
    EXPECT_EQ(s.Desempate(1).m_pPartido->m_nLocal, ts[2]);
    EXPECT_EQ(s.Desempate(1).m_pPartido->m_nVisitante, ts[3]);
    EXPECT_TRUE(s.Desempate(1).m_pPartido->m_nEstadio == 627 || s.Desempate(1).m_pPartido->m_nEstadio == 628);
    // The first two promotions do not depend on the decider, but the third entry stays 0 until it
    // has a winner.
    EXPECT_EQ(s.GetAscendido(2), 0);
    // The home side of the decider, third in the table, wins 1-0 and takes the last promotion
    // place. With that nothing is left open, and the season counts as finished.
    Dia(s, desempate, [&] { s.Desempate(1).m_pPartido->m_nGolesLocal = 1; });
    EXPECT_EQ(s.GetAscendido(0), 632);
    EXPECT_EQ(s.GetAscendido(1), 631);
    EXPECT_EQ(s.GetAscendido(2), ts[2]);
    EXPECT_TRUE(s.TemporadaTerminada());
}

TEST_F(LigasPequenos, AscensosYDescensosSinDesempate)
{
    // Scotland and Belgium relegate the last two, Belgium's second division promotes the first two
    // on the pass that finds the season over, whatever the points.
    Abierta<CEscoci1> e;
    Abierta<CBelgic2> b;
    JugarLiga(e, [](uint16_t, uint16_t) { return std::make_pair(0, 0); });
    JugarLiga(b, [](uint16_t, uint16_t) { return std::make_pair(0, 0); });
    CListaIdsEquipo te, tb;
    e.OrdenFinal(te);
    b.OrdenFinal(tb);
    const CNXDate d(8, 4, 2001);
    // Belgium's calendar runs until 6 May, yet a pass on 8 April settles it: what counts is that
    // JugarLiga has filled in all the matches, not the date.
    e.ProcesarFecha(d, false);
    b.ProcesarFecha(d, false);
    // The table counts from 0, so index 11 is the last of twelve. The last club fills the first
    // entry, and the third entry stays 0 because only two go down.
    EXPECT_EQ(e.GetDescendido(0), te[11]);
    EXPECT_EQ(e.GetDescendido(1), te[10]);
    EXPECT_EQ(e.GetDescendido(2), 0);
    EXPECT_EQ(b.GetAscendido(0), tb[0]);
    EXPECT_EQ(b.GetAscendido(1), tb[1]);
    EXPECT_EQ(b.GetAscendido(2), 0);
    CListaIdsEquipo lista;
    b.GetAscendidos(lista);
    EXPECT_EQ(lista.GetNum(), 2);
    // The list is reused on purpose: the count is 2 again, not 4, so the call starts the list
    // afresh instead of appending to it.
    e.GetDescendidos(lista);
    EXPECT_EQ(lista.GetNum(), 2);
}

TEST_F(LigasPequenos, PlazasEuropeas)
{
    // Builds a made-up final table with consecutive ids. Starting at 701, a club's place can be
    // read from its id: 705 is fifth, 709 ninth.
    auto orden = [](uint16_t primero) {
        CListaIdsEquipo t;
        for (int i = 0; i < 18; ++i)
            t.Anadir(static_cast<uint16_t>(primero + i));
        return t;
    };
    struct {
        const char* que;
        int32_t id;
        // In order: the winner of the European cup, the winner of the national cup and its losing
        // finalist; 0 means there is none.
        uint16_t cl, cw, cr;
        // Rows are traced by place. In the first, 705 takes the second UEFA place as cup winner,
        // so 704 is passed over and gets the Intertoto place. In the third, both finalists already
        // hold places, and the UEFA place goes to 705, the next free club.
        std::vector<uint16_t> campeones, uefa, intertoto;
    } casos[] = {
        {"foreign winner, cup won by the 5th, lost by the champion", 1018, 9000, 705, 701,
         {701, 702}, {703, 705}, {704}},
        {"a Dutch winner that is also league champion", 1022, 701, 0, 0, {701, 702, 703}, {704, 705, 706}, {707, 708}},
        {"cup finalists both placed: the next free club", 1024, 0, 701, 702, {701}, {702, 703, 704, 705}, {706, 707}},
        {"a Scottish winner from the 9th place", 1020, 709, 701, 703, {709}, {701, 702, 703}, {704}},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.que);
        // 9000 belongs to another country than the divisions tested, so as European winner it must
        // not use up one of their places.
        Club(9000, 22);
        // The rows share the ids 701 to 718, so the country left by the previous row is cleared
        // before the next division is created.
        for (int i = 0; i < 18; ++i)
            m_paises.m_equipos.m_equipos[static_cast<uint16_t>(701 + i)].pais = 0;
        const int32_t id = c.id;
        std::unique_ptr<CCompeticion> comp(CrearCompeticion(&id));
        auto* l = dynamic_cast<CLigaPais*>(comp.get());
        ASSERT_NE(l, nullptr);
        // The clubs need the country of the division before the allocation runs, so that a winner
        // from among them counts as one of its own, as 709 does in the Scottish row.
        for (int i = 0; i < 18; ++i)
            m_paises.m_equipos.m_equipos[static_cast<uint16_t>(701 + i)].pais = l->Datos().m_nPais;
        ASSERT_TRUE(l->RepartirPlazasEuropa(c.cl, c.cw, c.cr, orden(701)));
        // Entries beyond the expected ones must be 0, so a place too many is caught as well as one
        // missing.
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(l->GetPlazaCampeones(static_cast<int>(i)), i < c.campeones.size() ? c.campeones[i] : 0) << i;
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(l->GetClasificadoEuropa(static_cast<int>(i)), i < c.uefa.size() ? c.uefa[i] : 0) << i;
        for (size_t i = 0; i < c.intertoto.size(); ++i)
            EXPECT_EQ(l->GetPlazaIntertoto(static_cast<int>(i)), c.intertoto[i]) << i;
        // Only the UEFA places are counted in this list: in the Scottish row it holds three clubs,
        // without 709, which has the champions place.
        CListaIdsEquipo lista;
        l->GetPlazasContinentales(lista);
        EXPECT_EQ(lista.GetNum(), static_cast<int>(c.uefa.size()));
    }
}

TEST_F(LigasPequenos, ElRepartoEsperaALaCopaYALaCopaDeEuropa)
{
    // The division with its cup in the game: no allocation until the cup has a champion.
    ASSERT_TRUE(AnadirPorIds({1018, 1019, 3007}));
    // The competitions are initialised together after all three have been added, and looked up in
    // the list only then.
    Lista().Inicializar();
    auto* l = dynamic_cast<CLigaPais*>(Lista().Buscar(1018));
    auto* copa = dynamic_cast<CCopaPortug*>(Lista().Buscar(3007));
    ASSERT_TRUE(l && copa);
    ASSERT_TRUE(copa->EstaLista());
    ASSERT_TRUE(copa->EntrantesValidos());
    for (int i = 0; i < l->GetNumJornadasLiga(); ++i)
        for (int j = 0; j < l->GetPartidosPorJornada(); ++j) {
            CPartido& p = *l->Partido(i, j);
            // 601 wins all its home matches; 602 wins its own except against 601, which ends 0-0.
            // That is 17 wins against 16 and none for the others, so champion and runner-up are
            // clear and the title needs no decider.
            const bool gana602 = p.m_nLocal == 602 && p.m_nVisitante != 601;
            p.m_nGolesLocal = static_cast<uint8_t>(p.m_nLocal == 601 ? 3 : (gana602 ? 2 : 0));
            p.m_nGolesVisitante = 0;
            p.m_bJugado = 1;
        }
    const CNXDate d(28, 5, 2001);
    *CContextoJuego::m_pFechaActual = d;
    l->ProcesarFecha(d, true);
    l->ProcesarFecha(d, false);
    EXPECT_TRUE(l->TituloDecidido());
    EXPECT_EQ(l->GetCampeon(), 601);
    EXPECT_EQ(l->GetPlazaCampeones(0), 0) << "the cup has no champion yet";
    // Open European places keep the season unfinished, and a date well past the last match does
    // not change that.
    EXPECT_FALSE(l->TemporadaTerminada());
    EXPECT_FALSE(l->TerminadaEn(CNXDate(1, 7, 2001)));
    // The cup played through its round dates: the allocation on the division's next pass.
    for (const CNXDate& f : {CNXDate(31, 10, 2000), CNXDate(28, 11, 2000), CNXDate(19, 12, 2000), CNXDate(7, 2, 2001),
                             CNXDate(26, 5, 2001)})
        Dia(*copa, f);
    // The cup must have reached its end, or there would be no winner for the division to wait for.
    ASSERT_EQ(copa->GetFase(), CCopaNacional::kFaseTerminada);
    const uint16_t cw = copa->GetCampeon(), cr = copa->GetSubcampeon();
    ASSERT_TRUE(cw && cr);
    l->ProcesarFecha(CNXDate(29, 5, 2001), true);
    ASSERT_NE(l->GetPlazaCampeones(0), 0);
    // The cup's outcome is not fixed by the test, so the expected club is worked out from it.
    // These three are the clubs placed by league position; the cup place goes to the winner if it
    // is not among them, otherwise to the losing finalist, and otherwise to a club not yet placed.
    const std::set<uint16_t> antes = {l->GetPlazaCampeones(0), l->GetPlazaCampeones(1), l->GetClasificadoEuropa(0)};
    if (!antes.count(cw))
        EXPECT_EQ(l->GetClasificadoEuropa(1), cw);
    else if (!antes.count(cr))
        EXPECT_EQ(l->GetClasificadoEuropa(1), cr);
    else
        EXPECT_FALSE(antes.count(l->GetClasificadoEuropa(1)));
    EXPECT_NE(l->GetPlazaIntertoto(0), 0);
}

TEST_F(LigasPequenos, ObjetivosYNiveles)
{
    Abierta<CPortug1> l;
    Abierta<CEscoci1> e;
    Abierta<CPortug2> s;
    // Starting levels differ by tier because the scales do: 0 to 3 for a first division and 4 to 6
    // for a second. The calls are nested so that one set of records covers the three divisions.
    Registros(ConNivel(EquiposFijos<CPortug2>(), 4,
                       ConNivel(EquiposFijos<CEscoci1>(), 0, ConNivel(EquiposFijos<CPortug1>(), 0))));
    // While the season runs (Portugal: A 11, B 4, D 15, E 7).
    ComprobarObjetivos(l, {{0, 0, true, true},   {0, 2, false, true},  {0, 3, false, false}, {1, 4, true, true},
                           {1, 5, false, true},  {1, 7, false, true},  {1, 8, false, false}, {2, 10, true, true},
                           {2, 11, false, true}, {2, 15, false, false}, {3, 14, true, true},  {3, 15, false, true},
                           {3, 17, false, true}, {7, 0, false, false}});
    // Settled: a level-1 fifth meets it only with a UEFA place; a level-2 club relegated in the
    // third entry misses the objective but stays within the margin.
    l.m_nCampeon = l.m_aOrden[0];
    // The outcome is written by hand, without playing. m_aOrden[i] is the club in place i + 1, so
    // the second UEFA place goes to the sixth club and the fifth is left without one.
    l.m_nSubcampeon = l.m_aOrden[1];
    l.m_aPlazasCampeones[0] = l.m_aOrden[0];
    l.m_aPlazasCampeones[1] = l.m_aOrden[1];
    l.m_aPlazasUEFA[0] = l.m_aOrden[2];
    l.m_aPlazasUEFA[1] = l.m_aOrden[5];
    l.m_aDescendidos[0] = l.m_aOrden[17];
    l.m_aDescendidos[1] = l.m_aOrden[16];
    l.m_aDescendidos[2] = l.m_aOrden[15];
    ASSERT_TRUE(l.TemporadaTerminada());
    // A row reads: level, place from 0, objective met, still within the margin. {1, 4} is the
    // fifth club, not met for lack of a European place, whereas {1, 5} is the sixth, met because
    // it has one.
    ComprobarObjetivos(l, {{1, 4, false, true}, {1, 5, true, true}, {1, 8, false, false}, {2, 15, false, true},
                           {3, 15, false, false}, {3, 14, true, true}, {0, 0, true, true}, {0, 3, false, true}});
    // Any missing place keeps the season unsettled (the Intertoto places never count).
    l.m_aPlazasUEFA[1] = 0;
    EXPECT_FALSE(l.TemporadaTerminada());
    // Scotland: a relegated level-2 club is outside the margin (only two relegated entries).
    e.m_nCampeon = e.m_aOrden[0];
    e.m_nSubcampeon = e.m_aOrden[1];
    e.m_aPlazasCampeones[0] = e.m_aOrden[0];
    // Scotland is given one champions place and three UEFA places, from second to fourth, and two
    // relegated clubs. The season must count as finished with the entries beyond these left empty.
    for (int i = 0; i < 3; ++i)
        e.m_aPlazasUEFA[i] = e.m_aOrden[1 + i];
    e.m_aDescendidos[0] = e.m_aOrden[11];
    e.m_aDescendidos[1] = e.m_aOrden[10];
    ASSERT_TRUE(e.TemporadaTerminada());
    PonerNivel(e.m_aOrden[10], 2);
    EXPECT_TRUE(e.ObjetivoFallado(e.m_aOrden[10]));
    // Second division, running.
    ComprobarObjetivos(s, {{4, 2, true, true},   {4, 3, false, true}, {4, 7, false, false}, {5, 14, true, true},
                           {5, 15, false, true}, {5, 17, false, true}, {6, 17, true, true}});
    // A club that is not in the division has neither met nor missed its objective: both questions
    // answer false.
    EXPECT_FALSE(l.ObjetivoCumplido(999));
    EXPECT_FALSE(l.ObjetivoFallado(999));
    // A row gives the percentage, the first-division level and the second-division level. The
    // values sit on both sides of the limits: 76 is still level 1 and 75 is level 2, 64 is still 4
    // and 63 is 5. A negative percentage falls into the lowest level.
    ComprobarNivelesPorPorcentaje(l, s, {{80, 0, 4}, {79, 1, 4}, {76, 1, 4}, {75, 2, 4}, {72, 2, 4}, {71, 3, 4},
                                         {64, 3, 4}, {63, 3, 5}, {60, 3, 5}, {59, 3, 6}, {-5, 3, 6}});
    // Levels outside the division's scale are clamped: 5 takes the last text of the first
    // division, and 0 the first of the second.
    EXPECT_EQ(l.GetTextoNivelObjetivo(5), tx_comp::TX_OBJETIVO_1[3]);
    EXPECT_EQ(s.GetTextoNivelObjetivo(0), tx_comp::TX_OBJETIVO_2[0]);
    EXPECT_EQ(l.GetTextoNivel(-1), tx_comp::TX_OBJPOS0);
    EXPECT_EQ(e.GetTextoNivel(15), tx_comp::TX_OBJPOS11);
    CEscoci2 e2;
    EXPECT_EQ(e2.GetTextoNivel(19), tx_comp::TX_OBJPOS19);
}

TEST_F(LigasPequenos, TablasDeEvaluacionYSanciones)
{
    // In the game's list: the player's competition states find the league there.
    ASSERT_TRUE(Lista().AnadirPorId(1024));
    Lista().Inicializar();
    // Casting to a reference throws std::bad_cast on a wrong type, so no null check of the cast is
    // needed.
    auto& l = dynamic_cast<CBelgic1&>(*Lista().Buscar(1024));
    // From the third field on, a row reads: club judged, home goals, visitor's goals, expected
    // value. With 0 and 3 in front, a 0-1 gives -24 to 851 at home and 20 to 852 as visitor.
    ComprobarValoresResultado(l, 851, 852, {
        {0, 3, 851, 1, 0, 1},  {0, 3, 851, 0, 0, -8}, {0, 3, 851, 0, 1, -24}, {0, 3, 852, 0, 1, 20},
        {0, 3, 852, 0, 0, 10}, {0, 3, 852, 1, 0, -1}, {2, 5, 851, 1, 0, 8},   {2, 5, 851, 0, 0, -2},
        {2, 5, 851, 0, 1, -10}, {2, 5, 852, 0, 1, 15}, {2, 5, 852, 1, 1, 0},  {2, 5, 852, 1, 0, -4},
        {10, 0, 851, 1, 0, 0},
    });
    *CContextoJuego::m_pFechaActual = CNXDate(1, 7, 2000);
    // The club at index 16 is chosen because the same query gives 10 once the season has begun, as
    // the table below expects; the date alone makes it 99 here.
    EXPECT_EQ(l.GetExpectativa(l.Datos().m_pEquipos[16], 0), 99) << "before the first match";
    *CContextoJuego::m_pFechaActual = CNXDate(1, 9, 2000);
    ComprobarExpectativas(l, l.Datos().m_pEquipos, {
        {2, 0, 99}, {3, 0, 70}, {16, 0, 10}, {17, 3, 99},
    });
    // Bans at the 4th, 8th, 11th, 13th and from the 15th booking on.
    const CEnlaceCompeticionesJuego enlaceJuego;
    CJugador j;
    j.m_nId = 4343;
    EXPECT_EQ(CuentasSancionadas(l, 1024, j, [](int) { return 2; }, 2), (std::vector<int>{4, 8, 11, 13, 15, 16}));
    // The bans recorded so far are removed, so that the counts below show only what the next calls
    // add.
    j.m_aEstados.RemoveAll();
    l.AlAmonestacionesPartido(&j, 0, 1);
    l.AlLesionar(&j);
    // Still 16: neither the match notification nor the injury changed the number of bookings.
    EXPECT_EQ(j.GetAmonestaciones(1024), 16);
    EXPECT_EQ(j.m_aEstados.GetNum(), 0) << "an injury never records a ban";
    // One more booking goes beyond the 15th, so it records a ban at once, in contrast to the
    // injury before it.
    l.AlAmonestar(&j);
    ASSERT_EQ(j.m_aEstados.GetNum(), 1);
    EXPECT_EQ(j.m_aEstados[0].m_nEstado, 6);
}

}  // namespace

namespace {

class PremiosPequenos : public PruebaPequenos {
protected:
    // Appends one goal event to the list; nothing reaches a match until SetEventos is called with
    // it. A goalkeeper of 0 means that none is charged with the goal, which the scorer checks use.
    void Gol(std::vector<CEventoPartido>& ev, uint16_t goleador, uint16_t portero, int tipo = 1, bool propia = false)
    {
        ev.push_back(GolPrueba(goleador, portero, tipo, propia));
    }
};

TEST_F(PremiosPequenos, MaximoGoleadorYMejorPortero)
{
    CPortug1 l;
    // Starting from -1 shows that the call writes 0 when there are no goals, and does not leave
    // the variable as it was.
    int goles = -1;
    EXPECT_EQ(l.GetMejorGoleador(0, goles), 0);
    EXPECT_EQ(goles, 0);
    EXPECT_EQ(l.GetMejorPortero(0, goles), 0);
    // Scorers in first-goal order: 1 with 3, 2 with 1, 3 with 3: the third is the answer; a
    // shoot-out kick and an own goal are nobody's goals.
    std::vector<CEventoPartido> ev;
    for (int i = 0; i < 3; ++i)
        Gol(ev, 9001, 0);
    Gol(ev, 9002, 0);
    for (int i = 0; i < 3; ++i)
        Gol(ev, 9003, 0);
    // If the shoot-out kick and the own goal counted, 9002 would also reach 3 and join the tie.
    Gol(ev, 9002, 0, CEventoPartido::kPenalti);
    Gol(ev, 9002, 0, 1, true);
    ASSERT_TRUE(l.Partido(0, 0)->SetEventos(ev.data(), static_cast<int>(ev.size())));
    EXPECT_EQ(l.GetMejorGoleador(0, goles), 9003);
    EXPECT_EQ(goles, 3);
    ev.clear();
    // The same 3-3 tie, now without 9002 in between, goes to 9001. So neither "first to score" nor
    // "last to score" describes how ties fall; the result depends on the whole list of scorers.
    for (uint16_t s : {9001, 9001, 9001, 9003, 9003, 9003})
        Gol(ev, s, 0);
    ASSERT_TRUE(l.Partido(0, 0)->SetEventos(ev.data(), static_cast<int>(ev.size())));
    EXPECT_EQ(l.GetMejorGoleador(0, goles), 9001);
    // Goalkeepers by goals conceded, those with 20 matches or more moved ahead.
    struct {
        // Goals conceded and matches played by 9101 and 9102. In the first row both have 20
        // matches, so the 3 conceded beat the 5. In the second 9102 has only 10, and 9101 comes
        // first in spite of conceding more.
        int golesK1, partidosK1, golesK2, partidosK2;
        uint16_t mejor;
        int goles;
    } casos[] = {{5, 25, 3, 22, 9102, 3}, {5, 25, 3, 10, 9101, 5}, {2, 10, 3, 25, 9101, 2}};
    for (auto& c : casos) {
        SCOPED_TRACE(c.golesK1 * 100 + c.golesK2);
        ev.clear();
        for (int i = 0; i < c.golesK1; ++i)
            Gol(ev, 9001, 9101);
        for (int i = 0; i < c.golesK2; ++i)
            Gol(ev, 9002, 9102);
        // The new events replace those of the previous row; if they were added up, the second row
        // would show 10 conceded by 9101 and not 5.
        ASSERT_TRUE(l.Partido(0, 0)->SetEventos(ev.data(), static_cast<int>(ev.size())));
        for (int j = 0; j < 34; ++j) {
            // Appearances are read from the two data fields of a match, so one goalkeeper is
            // entered through the first field and the other through the second, in different
            // matches of the day. The zeros matter: they erase the previous row, as when 9102 goes
            // from 22 matches to 10.
            l.Partido(j, 1)->m_nDato1 = j < c.partidosK1 ? 9101 : 0;
            l.Partido(j, 2)->m_nDato2 = j < c.partidosK2 ? 9102 : 0;
        }
        EXPECT_EQ(l.GetMejorPortero(0, goles), c.mejor);
        EXPECT_EQ(goles, c.goles);
    }
}

}  // namespace
