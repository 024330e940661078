// The Spanish third division on hand-made clubs: the seventeen groups from the built-in table,
// the odd groups with a resting club, the later end of the larger groups, the promotion groups by
// blocks, the promoted clubs with affiliated candidates refused, the texts and the saved record.
#include <map>
#include <set>
#include <vector>

#include "../competitions/espana_comun.h"
#include "comun/niveles_liga.h"
#include "competitions/espana/liga2b.h"
#include "competitions/espana/liga3a.h"
#include "competitions/enlacepantallascomp.h"
#include "core/contexto.h"

namespace {

// A test that needs a finished season writes the league results with JugarTodasPorOrden and then
// runs just the calendar days it needs with DiasHasta. Promotion results are written by PorRango
// once the promotion groups have been formed, and before the days of those matches are run.
class Tercera : public PruebaLigasEsp {
protected:
    void SetUp() override
    {
        PruebaLigasEsp::SetUp();
        for (const auto& fila : CLiga2B::kEquiposDefecto)
            for (uint16_t t : fila)
                m_fuente.Anadir(t);
        // The row length comes from kTamGrupos because the groups differ in size: 19 clubs in
        // group 2, for instance, and 22 in group 12.
        for (int g = 0; g < CLiga3A::kNumGrupos; ++g)
            for (int i = 0; i < CLiga3A::kTamGrupos[g]; ++i)
                m_fuente.Anadir(CLiga3A::EquiposDefecto()[g][i]);
        ASSERT_TRUE(AnadirPorIds({1000, 1001, 1002, 1026, 3000}));
        Lista().CargarTodas();
        m_pLiga1 = dynamic_cast<CLiga1*>(Lista().Buscar(1000));
        m_pLiga2 = dynamic_cast<CLiga2*>(Lista().Buscar(1001));
        m_p2B = dynamic_cast<CLiga2B*>(Lista().Buscar(1002));
        m_p3 = dynamic_cast<CLiga3A*>(Lista().Buscar(1026));
        auto* copa = dynamic_cast<CCopaRey*>(Lista().Buscar(3000));
        // dynamic_cast gives null for an object of another class, so a wrong id stops SetUp here,
        // before copa is used below.
        ASSERT_TRUE(m_pLiga1 && m_pLiga2 && m_p2B && m_p3 && copa);
        // The cup is put straight into its decided state, with champion 25 and beaten finalist 23,
        // so its result can be read without playing the tournament.
        copa->m_nFase = CCopaRey::kFaseDecidida;
        copa->m_nCampeon = 25;
        copa->Final().m_nLocal = 25;
        copa->Final().m_nVisitante = 23;
    }
    // The promotion tests count on the third division groups ending in the order of the built-in
    // table, so that Equipo(g, 0) is the winner of group g and Equipo(g, 3) its fourth.
    void JugarTodasPorOrden()
    {
        JugarPorOrden(*m_pLiga1);
        JugarPorOrden(*m_pLiga2);
        for (int g = 0; g < 4; ++g)
            JugarPorOrden(*m_p2B->Grupo(g));
        for (int g = 0; g < CLiga3A::kNumGrupos; ++g)
            JugarPorOrden(*m_p3->Grupo(g));
    }
    // Both ends are included: equal dates run one day, and an end before the start runs none. The
    // start is taken by value because the loop advances it.
    void DiasHasta(CNXDate desde, const CNXDate& hasta)
    {
        // The current date is set before the list prepares and plays the day, so code that reads
        // the context sees the same day as the one passed in.
        for (; !(hasta < desde); desde.SumarDias(1)) {
            *CContextoJuego::m_pFechaActual = desde;
            Lista().PrepararFecha(desde);
            Lista().JugarFecha(desde);
        }
    }
    // Promotion matches of both divisions won 2-0 by the club better placed in its own group.
    static void PorRango(CLigaGruposEsp& liga)
    {
        // A lower value is better. One place weighs 32, more than the distance between any two of
        // the seventeen groups, so the place decides and the group only breaks ties: a club one
        // place higher in the last group still ranks 32 - 16 = 16 ahead of one in the first.
        auto rango = [&](uint16_t t) { return liga.PosicionActual(t) * 32 + liga.GrupoDe(t); };
        for (int p = 0; p < liga.NumGruposAscenso(); ++p)
            for (int j = 0; j < 6; ++j)
                for (int i = 0; i < 2; ++i) {
                    CPartido* x = liga.PartidoAscenso(p, j, i);
                    // Two clubs cannot share both place and group, so the values differ and there
                    // is no draw. In a promotion group the best club wins six matches, the next
                    // four, the third two and the last none, which leaves no tie on points.
                    const bool local = rango(x->m_nLocal) < rango(x->m_nVisitante);
                    x->m_nGolesLocal = local ? 2 : 0;
                    x->m_nGolesVisitante = local ? 0 : 2;
                }
    }
    // Both indexes count from 0, so Equipo(5, 1) is the second club of group VI.
    uint16_t Equipo(int grupo, int puesto) const { return CLiga3A::EquiposDefecto()[grupo][puesto]; }

    // These point to objects held by the list. Each SetUp looks them up again, which matters to
    // the test that repeats TearDown and SetUp within its body.
    CLiga1* m_pLiga1 = nullptr;
    CLiga2* m_pLiga2 = nullptr;
    CLiga2B* m_p2B = nullptr;
    CLiga3A* m_p3 = nullptr;
};

TEST_F(Tercera, GruposDeLaTablaFija)
{
    // An even group of n clubs needs 2(n - 1) matchdays and an odd one 2n, because of the resting
    // club: 20 and 19 clubs both take 38, while 22 and 21 both take 42. Matches per day are n / 2
    // rounded down.
    struct Caso {
        int grupo, equipos, porJornada, jornadas;
        uint16_t primero, ultimo;
        CNXDate ultimaFecha;
    };
    const std::vector<Caso> casos = {
        {0, 20, 10, 38, 102, 5512, {13, 5, 2001}},  {2, 19, 9, 38, 5530, 5543, {13, 5, 2001}},
        {11, 20, 10, 38, 124, 5691, {13, 5, 2001}}, {12, 22, 11, 42, 70, 5709, {11, 6, 2001}},
        {15, 21, 10, 42, 90, 5779, {11, 6, 2001}},  {16, 20, 10, 38, 5759, 5778, {13, 5, 2001}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grupo);
        CGrupoLigaEsp* g = m_p3->Grupo(c.grupo);
        EXPECT_EQ(m_p3->GetNumEquiposGrupo(c.grupo), c.equipos);
        EXPECT_EQ(g->PartidosPorJornadaLiga(), c.porJornada);
        EXPECT_EQ(g->NumJornadas(), c.jornadas);
        EXPECT_EQ(m_p3->GetEquipoGrupo(c.grupo, 0), c.primero);
        EXPECT_EQ(m_p3->GetEquipoGrupo(c.grupo, c.equipos - 1), c.ultimo);
        EXPECT_EQ(g->FechaJornada(c.jornadas - 1), c.ultimaFecha);
        // Every club meets every other at home and away; an odd group rests one club a day.
        std::map<uint16_t, int> partidos;
        std::set<std::pair<uint16_t, uint16_t>> cruces;
        for (int j = 0; j < c.jornadas; ++j)
            for (int i = 0; i < c.porJornada; ++i) {
                const CPartido* p = g->Partido(j, i);
                EXPECT_NE(p->m_nLocal, CGrupoLigaEsp::kEquipoDescanso);
                EXPECT_NE(p->m_nVisitante, CGrupoLigaEsp::kEquipoDescanso);
                ++partidos[p->m_nLocal];
                ++partidos[p->m_nVisitante];
                cruces.insert({p->m_nLocal, p->m_nVisitante});
            }
        // The pairs are ordered (home, away) and the set drops repeats, so n(n - 1) distinct ones
        // fill the calendar exactly: 19 clubs give 342 = 38 x 9, and 21 give 420 = 42 x 10.
        EXPECT_EQ(static_cast<int>(cruces.size()), c.equipos * (c.equipos - 1));
        for (auto [equipo, n] : partidos)
            EXPECT_EQ(n, 2 * (c.equipos - 1)) << equipo;
        if (c.equipos % 2) {
            EXPECT_EQ(static_cast<int>(partidos.size()), c.equipos) << "each club rests twice";
        }
    }
    // The real entrant count, not the largest group's size.
    EXPECT_EQ(m_p3->GetNumEquipos(), 342);
    // Positions run from 0 to 341 across the groups, and the one past the end answers 0, meaning
    // no club. Counting 22 places for every group would have given 374.
    EXPECT_NE(m_p3->GetEquipo(341), 0);
    EXPECT_EQ(m_p3->GetEquipo(342), 0);
    EXPECT_EQ(m_p3->GetNumGrupos(), 17);
    const std::vector<CNXDate> ascenso = {{17, 6, 2001}, {24, 6, 2001}, {1, 7, 2001},
                                          {8, 7, 2001},  {15, 7, 2001}, {22, 7, 2001}};
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(m_p3->FechaAscenso(j), ascenso[static_cast<size_t>(j)]) << j;
}

TEST_F(Tercera, ValorDeProgramacion)
{
    // 75 for the first two thirds of the group's own matchdays, 95 only on the 42nd date.
    struct Caso {
        int grupo, jornada, indice;
        int32_t valor;
    };
    // The two-thirds limit is taken from the group's own length: 38 x 2 / 3 rounds down to 25, so
    // index 24 is worth 75 and index 25 is worth 85, while with 42 matchdays the change comes at
    // index 28. Group 0 ends at index 37 and so never reaches 95.
    for (Caso c : {Caso{0, 24, 0, 75}, Caso{0, 25, 0, 85}, Caso{0, 37, 0, 85}, Caso{12, 27, 0, 75},
                   Caso{12, 28, 0, 85}, Caso{12, 40, 0, 85}, Caso{12, 41, 10, 95}, Caso{15, 41, 9, 95}}) {
        // The value is read after its day has been prepared; the matches need not be played.
        Lista().PrepararFecha(CLiga3A::kFechas[c.jornada]);
        EXPECT_EQ(m_p3->Grupo(c.grupo)->Partido(c.jornada, c.indice)->m_anTaquilla[0], c.valor)
            << c.grupo << " " << c.jornada;
    }
}

TEST_F(Tercera, BloquesDeAscenso)
{
    JugarTodasPorOrden();
    // 12 June is the day after the last matchday of the 42-day groups, when the final places of
    // all seventeen are known.
    DiasHasta(CNXDate(12, 6, 2001), CNXDate(12, 6, 2001));
    ASSERT_TRUE(m_p3->AscensoFormado());
    struct Caso {
        int grupo;
        int origen[4][2];  // {league group, place} of places 1 to 4
    };
    // League groups work in blocks of four, such as 0, 1, 6 and 7, and the place taken moves on by
    // one along the block. Promotion group 6 is third in its block, so it starts at place index 2
    // and takes 2, 3, 0, 1. Group 11 stands alone and keeps its own first four.
    const std::vector<Caso> casos = {
        {0, {{0, 0}, {1, 1}, {6, 2}, {7, 3}}},    {1, {{0, 1}, {1, 2}, {6, 3}, {7, 0}}},
        {6, {{0, 2}, {1, 3}, {6, 0}, {7, 1}}},    {11, {{11, 0}, {11, 1}, {11, 2}, {11, 3}}},
        {4, {{4, 0}, {5, 1}, {10, 2}, {12, 3}}},  {16, {{8, 3}, {9, 0}, {13, 1}, {16, 2}}},
        {15, {{2, 3}, {3, 0}, {14, 1}, {15, 2}}},
    };
    for (const Caso& c : casos)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(m_p3->EquipoAscenso(c.grupo, k), Equipo(c.origen[k][0], c.origen[k][1]))
                << "promotion group " << c.grupo << " place " << k + 1;
    // A club placed in two promotion groups would shrink the set below 17 x 4 = 68.
    std::set<uint16_t> todos;
    for (int p = 0; p < 17; ++p)
        for (int k = 0; k < 4; ++k)
            todos.insert(m_p3->EquipoAscenso(p, k));
    EXPECT_EQ(todos.size(), 68u);
}

TEST_F(Tercera, AscendidosConFiliales)
{
    // Promotion group 4's winner is the 1st of V (33); its runners-up the 2nd of VI, the 3rd of
    // XI and the 4th of XIII.
    struct Caso {
        const char* nombre;
        // Maps an affiliated club to its parent. The candidate is refused when the parent will
        // play in segunda B next season, and the next of the promotion group is tried; a parent
        // leaving that division upwards does not block it.
        std::map<uint16_t, uint16_t> filiales;
        int ganador[2];  // {league group, place}
    };
    const std::vector<Caso> casos = {
        {"sin filiales", {}, {4, 0}},
        {"filial de un club que baja de segunda", {{33, 6}}, {5, 1}},
        {"filial de un club que sigue en segunda B", {{33, 44}}, {5, 1}},
        {"filial de un club que sube de segunda B", {{33, 174}}, {4, 0}},
        {"tres rechazados", {{33, 44}, {Equipo(5, 1), 6}, {Equipo(10, 2), 117}}, {12, 3}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The framework prepares the fixture once per test, so each case rebuilds it by hand to
        // start from an undecided season.
        TearDown();
        SetUp();
        m_fuente.PonerFiliales(c.filiales);
        JugarTodasPorOrden();
        DiasHasta(CNXDate(14, 5, 2001), CNXDate(14, 5, 2001));
        PorRango(*m_p2B);
        // These days take in the last matchday of the longer groups, 11 June, and the forming of
        // the promotion groups on the 12th, which PorRango needs next.
        DiasHasta(CNXDate(15, 5, 2001), CNXDate(12, 6, 2001));
        PorRango(*m_p3);
        CListaIdsEquipo antes;
        m_p3->GetAscendidos(antes);
        EXPECT_EQ(antes.GetNum(), 17) << "zeros included before the decision";
        // A page hook that answers a token for an end-of-season window.
        EnlacePantallasComp().m_pCrearPagina = [](CCompeticion*, ETipoPaginaComp tipo, int g) -> CPaginaBase* {
            // The token is only compared with null and never dereferenced; adding 16 keeps it
            // non-null for group 0.
            return tipo == ETipoPaginaComp::kFinTemporada ? reinterpret_cast<CPaginaBase*>(static_cast<uintptr_t>(16 + g))
                                                          : nullptr;
        };
        EXPECT_EQ(m_p3->CrearPaginaFinTemporada(0), nullptr) << "no window before the decision";
        // The last promotion date is 22 July, so the run goes one day further for the season to be
        // decided.
        DiasHasta(CNXDate(13, 6, 2001), CNXDate(23, 7, 2001));
        EXPECT_NE(m_p3->CrearPaginaFinTemporada(0), nullptr);
        // The hook is global, so it is cleared before the ASSERTs below, which could leave the
        // test early.
        EnlacePantallasComp().m_pCrearPagina = nullptr;
        ASSERT_TRUE(m_p2B->TemporadaDecidida());
        ASSERT_TRUE(m_p3->TemporadaDecidida());
        EXPECT_EQ(m_p3->Ascendido(4), Equipo(c.ganador[0], c.ganador[1]));
        EXPECT_EQ(m_p3->Ascendido(11), Equipo(11, 0));
        EXPECT_TRUE(m_p3->TerminadaEn(CNXDate(23, 7, 2001)));
    }
}

TEST_F(Tercera, TextosYObjetivos)
{
    char b[64];
    EXPECT_STREQ(m_p3->GetNombreGrupo(16, b, sizeof b), "3ª XVII");
    EXPECT_EQ(m_p3->GetNombreGrupo(17, b, sizeof b), nullptr);
    EXPECT_STREQ(m_p3->DescribirFecha(12, CNXDate(11, 6, 2001), b, sizeof b), "Jornada 42");
    EXPECT_STREQ(m_p3->DescribirFecha(0, CNXDate(17, 6, 2001), b, sizeof b), "Ascenso");
    EXPECT_EQ(m_p3->DescribirFecha(17, CNXDate(3, 9, 2000), b, sizeof b), nullptr);
    // Pairs of percentage and expected level: 49 and 48 share level 11, with 50 and 47 just
    // outside it on either side.
    ComprobarNivelesPorcentaje(*m_p3, {{50, 10}, {49, 11}, {48, 11}, {47, 12}});
    EXPECT_STREQ(m_p3->GetTextoNivelObjetivo(11), "Zona tranquila");
    EXPECT_STREQ(m_p3->GetTextoNivel(25), "POS 20") << "clamped";
    CPartido partido;
    partido.m_nLocal = 102;
    partido.m_nVisitante = 103;
    partido.m_nGolesLocal = 2;
    // ValorResultado takes the match from the context. It points to a local here, so it must be
    // set back to null before the test returns.
    CContextoJuego::m_pPartidoActual = &partido;
    EXPECT_EQ(m_p3->ValorResultado(10, 10, 102), 0) << "the division's own levels are worth nothing";
    EXPECT_EQ(m_p3->ValorResultado(0, 1, 102), 4);
    EXPECT_EQ(m_p3->ValorResultado(3, 0, 103), -10);
    CContextoJuego::m_pPartidoActual = nullptr;
}

TEST_F(Tercera, RegistroIdaYVuelta)
{
    JugarTodasPorOrden();
    // Running 12 June forms the promotion groups, so the saved record holds them too.
    DiasHasta(CNXDate(12, 6, 2001), CNXDate(12, 6, 2001));
    const std::vector<uint8_t> bytes = RegistroEnBytes(*m_p3, m_carpeta, "l3.bin");
    ASSERT_GT(bytes.size(), 200u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 7),
              (std::vector<uint8_t>{'L', 'I', 'G', 'A', '3', 'A', 0x1A}));
    EXPECT_EQ(bytes[8] | bytes[9] << 8, 22);
    // Counts are 16-bit values, low byte first, starting at offset 10; group III has index 2 and
    // so sits at 14 and 15.
    EXPECT_EQ(bytes[10 + 2 * 2] | bytes[11 + 2 * 2] << 8, 19) << "group III's count";
    // The tail: the five values 33, 45, 59, 153, 159 and five zeros.
    const std::vector<uint8_t> cola(bytes.end() - 20, bytes.end());
    EXPECT_EQ(cola, (std::vector<uint8_t>{33, 0, 45, 0, 59, 0, 153, 0, 159, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    CLiga3A copia;
    ASSERT_TRUE(RegistroLeido(copia, "l3.bin"));
    // Saving the copy again and comparing bytes covers the whole record without naming its fields.
    EXPECT_EQ(RegistroEnBytes(copia, m_carpeta, "l3_copia.bin"), bytes);
    CNXDate a, b2;
    EXPECT_EQ(copia.GetPrimeraFecha(a), m_p3->GetPrimeraFecha(b2));
    EXPECT_EQ(copia.GetUltimaFecha(a), m_p3->GetUltimaFecha(b2));

    // One byte is overwritten in a fresh copy of the good record, so a rejection can be put down
    // to that field alone. The per-group tables hold seventeen 16-bit values, 34 bytes each, which
    // gives the steps from 10 to 44, 78, 112 and 146.
    struct Dano {
        const char* nombre;
        size_t posicion;
        uint8_t valor;
    };
    // Offsets: 10 the counts, 44 and 78 the matches per half, 112 per matchday, 146 matchdays.
    for (Dano d : {Dano{"etiqueta", 0, 'X'}, Dano{"cuenta de grupo", 10, 23}, Dano{"vueltas", 44, 7},
                   Dano{"segunda copia", 78 + 4, 9}, Dano{"jornadas", 146, 40}, Dano{"mayor", 8, 1}}) {
        SCOPED_TRACE(d.nombre);
        std::vector<uint8_t> r = bytes;
        r[d.posicion] = d.valor;
        EscribirBytesEn(m_carpeta / "dano.bin", r);
        CLiga3A otra;
        EXPECT_TRUE(RegistroRechazado(otra, "dano.bin"));
    }
    // A record just one byte short must be refused as well.
    EscribirBytesEn(m_carpeta / "corto.bin", std::vector<uint8_t>(bytes.begin(), bytes.end() - 1));
    CLiga3A otra;
    EXPECT_TRUE(RegistroRechazado(otra, "corto.bin"));
}

}  // namespace
